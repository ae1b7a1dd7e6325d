// The main window: the ten case windows as tabs, the menu bar, the toolbars
// "ファイル" and "ケース名" (the case selector), the status bar, the docked
// flow-chart bar; it answers the user messages of all libraries, keeps the
// case selector, flow chart and remarks in step with the active case, and
// carries the commands on the project's cases as a whole. It keeps the
// terrain input dialog and the slope input: when the data of the case they
// show goes they let go of it, and they follow the active case once the
// command that took it is over.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "app/window/docking_wnd.h"
#include "core/case/case_holder.h"
#include "platform/core/controls.h"
#include "platform/core/frame_wnd.h"

class CCase;
class CDPoint;
class CChildFrame;
class CInputShapesDlg;
class CInputSlopeDlg;
class CShape;
class CTaluskApp;
class CTaluskDoc;
class CTaluskView;

class CMainFrame : public CFrameWnd, public CCaseHolder {
 public:
  enum : UINT {
    IDR_MAINFRAME = 59392,      // toolbar "ファイル"
    IDR_CASE_BAR = 59397,       // toolbar "ケース名"
    ID_CASE_SELECTOR_BUTTON = 124,
    IDC_CASE_SELECTOR = 103,
    ID_STATUS_BAR = 59393,
    ID_STATUS_REMARK = 6000,
    ID_STATUS_COORD = 6001,
    ID_FLOW_CHART_BAR = 3856,
    ID_CASE_CLEAR = 32819,
    ID_CASE_COPY = 32820,
    ID_CASE_MOVE = 32906,
    ID_COMPARE_TYPE1 = 32883,
    ID_COMPARE_TYPE2 = 32901,
    ID_VIEW_FLOW_CHART = 32837,
    ID_VIEW_TOOLBAR = 32832,
    ID_HELP_SUPPORT = 32858,
    ID_HELP_CIVIL_INFO = 32859,
    ID_UPDATE_CHECK = 32896,
    ID_APP_EXIT = 57665,
  };
  static constexpr int kRemarkWidth = 370;
  static constexpr int kCoordWidth = 170;

  explicit CMainFrame(CTaluskApp* app);
  ~CMainFrame() override;

  // WM_CREATE: bars, status bar, flow chart, case selector, title; -1 on failure.
  int OnCreate();
  // The window of a document (its child frame and view), in slot order.
  void AddCaseWindow(CTaluskDoc* doc, std::unique_ptr<CChildFrame> child, std::unique_ptr<CTaluskView> view);
  CChildFrame* FindChildOf(const CTaluskDoc* doc) const;

  CTaluskApp* GetApp() const { return m_pApp; }
  CTaluskView* GetActiveChildView() const;
  CCase* GetActiveCase() const;
  CShape* GetActiveShape() const;
  bool IsStageNeeded(int stage) const;
  // The refusal of a stage the active case's method does not need.
  void ShowStageRefusal() const;
  void UpdateFlowChart();
  void RefreshCaseSelector();
  void SetRemarkText(const CString& text);
  void SetCoordText(const CString& text);
  void OnChildActivate(CChildFrame* child);
  // The terrain input dialog is open in its mouse input mode: clicks in the view are points.
  bool IsTerrainMouseInput() const;
  // The terrain input dialog, made on first use and kept with the frame.
  CInputShapesDlg* InputShapesDlg();
  // The terrain input dialog when it has been made; null before.
  CInputShapesDlg* MadeInputShapesDlg() const { return m_pInputDlg.get(); }
  // Opens the terrain input dialog on the active case.
  void ShowInputShapes();
  // The slope input by gradients, made on first use and kept with the frame.
  CInputSlopeDlg* InputSlopeDlg();
  // The menu id of the active view's current (stage, command); 0 when none.
  UINT GetCurrentCommandId() const;

  void OnClose() override;
  // The terrain input or the slope input keeps c (or waits for a case): the
  // frame has them follow the active case once the command is over.
  void LetGoOf(CCase* c) override;
  void OnDropFiles(const std::vector<CString>& paths) override;

  CComboBox& CaseSelector() { return m_wndCaseSelector; }
  CDockingWnd& FlowChart() { return m_wndFlowChart; }
  bool m_bInPrintPreview = false;

  // The menu bar (menu 129) and the toolbar entries.
  static std::vector<MenuItem> BuildMenu();
  static ToolBarDef FileToolBar();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnControlNotify(UINT id, UINT code) override;
  // Every message of the libraries but the queries and redraws starts work
  // or changes the project.
  bool StartsWork(UINT message) const override;
  // 終了 is told as the closing is; the case selector shows the active case again.
  void OnRefusedDuringLongWork(UINT message, WPARAM wParam) override;

 private:
  void BindCommands();
  // The toolbars and the flow chart shown or hidden as the last run left them.
  void RestoreBarState();
  void FillCaseSelector(int index);
  void OnInputTerrain();
  void OnCaseClear();
  void OnCaseCopy();
  void OnCaseMove();
  void OnToolbarSheet();
  void OnUpdateCheck();
  // Opens a web page of the help menu in the default browser, or says it could not.
  static void OpenHelpPage(const char* url);
  void RedrawActiveView();
  LRESULT OnSetPoint(CDPoint* p, LPARAM flags);
  LRESULT OnActivateCase(int slot);
  LRESULT OnSelectStage(int stage, LPARAM lParam);
  LRESULT OnStageChanged(int stage);
  void OnUpdateTitle();
  void OnInputClosed(WPARAM w);
  void OnRedrawCase();

  CTaluskApp* m_pApp;
  CComboBox m_wndCaseSelector;
  CDockingWnd m_wndFlowChart;
  struct CaseWindow {
    CTaluskDoc* doc;
    std::unique_ptr<CChildFrame> child;
    std::unique_ptr<CTaluskView> view;
  };
  std::vector<CaseWindow> m_windows;
  // The application's commands (file, settings, master data, help), handed on.
  class AppCommands;
  std::unique_ptr<AppCommands> m_appCommands;
  std::unique_ptr<CInputShapesDlg> m_pInputDlg;
  std::unique_ptr<CInputSlopeDlg> m_pSlopeDlg;
  void ShowSlopeInput();
  // The slope input on the active case, its start offered anew.
  void RefreshSlopeInput();
  // Posted to the frame itself after a case's data went under the kept windows.
  static constexpr UINT UM_FOLLOW_ACTIVE_CASE = WM_USER + 0x1F0;
  void FollowActiveCase();
  bool m_followPosted = false;
};
