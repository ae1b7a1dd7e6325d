// The circle search range of a stage (dialog 11021 "円弧範囲の設定"): which of
// the six search methods the stage's search engine uses, each method's own
// ranges on its tab page, and the restrictions of all methods: the valid
// range in X and Y, the strata circles must not pass, the pass and no-pass
// lines. The window is modeless and edits the engine in place, so that the
// view always shows the current settings; OK keeps the edits (and in stage 1
// copies them into the back-analysis engine), Cancel puts back what was there
// when it opened. Points picked in the view go to the current page or to the
// open sub-window (centre polygon, pass-point list, pass lines). In stage 3
// "前の条件をｺﾋﾟｰ" that changes the conditions of stored results asks first
// whether they go; they go with OK, and Cancel keeps them. An OK that would
// keep other settings than the stage's stored search was run with asks the
// same question first, with ｷｬﾝｾﾙ: Yes keeps them and clears the results, No
// puts back the settings of the opening (the results' own) and closes, ｷｬﾝｾﾙ
// goes back to the window.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/geometry/dpoint.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_not_line.h"
#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"
#include "stage/search/search_common.h"

class CArcSetRadius;
class CCase;
class CRepEngine;
class CSpreadSheet60;
class CStage1;
class CStage1_ArcSetPage;
class CStage1_KiseiRyouikiDlg;
class CStage1_TuukaSenDlg;
class CStage1_TuukatenItiranDlg;
class ViewInf;

class CStage1_EnkoKeijouDlg : public CDialog {
 public:
  enum { IDD = 11021 };
  enum {
    IDC_TAB = 11062, IDC_FRAME = 11171, IDC_LIMIT = 11105, IDC_STRATA = 11104, IDC_PASS_LINES = 11220,
    IDC_NOPASS_LINES = 11221, IDC_PASS_COUNT = 11996, IDC_NOPASS_COUNT = 11997, IDC_MOUSE = 11206,
    IDC_COPY_PREVIOUS = 11219, IDC_POINT = 11077,
  };
  static constexpr int kPages = 6;

  CStage1_EnkoKeijouDlg(CRepEngine* engine, CRepEngine* second, CWnd* parent = nullptr);
  ~CStage1_EnkoKeijouDlg() override;

  // The stage (its number decides the buttons and the source of the copy);
  // takes the working copies Cancel puts back.
  void SetStagePtr(CStage1* stage);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }

  void OnViewLButtonDown(ViewInf* view, CDPoint* point);
  void OnViewMouseMove(ViewInf* view, CDPoint* point);
  // What the view shows of the settings on top of the stage's drawing.
  void Draw(ViewInf* view);
  // The stage's search results, given up (a Yes to the question) for a
  // change of its secondary tracking, go once the change is kept: at once,
  // or with OK after "前の条件をｺﾋﾟｰ", whose Cancel puts the opening's
  // tracking back and keeps them.
  void ClearWhenKept(int stage);

  CArcSetRadius* GetArcSet(int kind) const;
  void SetMouseMode(int mode);
  int GetMouseMode() const { return m_nMouseMode; }
  void LoadFromEngine(CRepEngine* engine);
  // The valid-range grid into the engine (start and end ordered).
  void ReadValidRange();

  static int KindToTab(int kind);
  static int TabToKind(int tab);
  CStage1_ArcSetPage* GetPage(int tab) const;
  int GetCurrentTab() const;
  int GetStageNum() const;
  CRepEngine* GetEngine() const { return m_pEngine; }
  // The open sub-windows (null while closed).
  CStage1_KiseiRyouikiDlg* GetKiseiDlg() const { return m_pKiseiDlg.get(); }
  CStage1_TuukatenItiranDlg* GetTuukatenDlg() const { return m_pTuukatenDlg.get(); }
  CStage1_TuukaSenDlg* GetTuukaSenDlg() const { return m_pTuukaSenDlg.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& LimitGrid() const;
  void ShowCurrentPage();
  void ShowCounts();
  void LockLimitRows();
  void OnTabChange();
  void OnCopyPrevious();
  void OnLimitKey(short* key);
  void ShowToe();
  // The valid-range grid into a range (start and end ordered).
  void ReadValidRangeInto(CArcLimit& limit);
  // What OK writes of the window into an engine: every page's grids, the
  // valid range and the no-pass strata.
  void SaveInto(CRepEngine* engine);
  // The settings the engine would have after an OK now, worked out on a
  // copy (kept, a new engine): the engine is not touched.
  void KeptOnOK(CRepEngine& kept);
  // Their circle settings (SearchSettingBytes).
  std::string SettingsOnOK();
  // In stage 4: whether OK would give the steps' slips another end, the
  // toe of each excavation face or none ("掘削面の下端部").
  bool ChangesToe() const;
  LRESULT OnOpenKisei(WPARAM kind, LPARAM);
  LRESULT OnOpenTuukaten(WPARAM kind, LPARAM);
  LRESULT OnOpenTuukaSen(WPARAM noPass, LPARAM);
  LRESULT OnCloseSub(UINT message, LPARAM lParam);
  void CloseSubDialogs();
  // Ends the window: the stage forgets it, and it is redrawn without it.
  void Finish();

  CStage1* m_pStage = nullptr;
  CCase* m_pCase = nullptr;
  CRepEngine* m_pEngine;
  CRepEngine* m_pSecond;
  CArcNotLine m_PassLine;
  CArcNotLine m_NotLine;
  CArcLimit m_Limit;
  // The tracking, straight-line and fill settings as they were at opening,
  // for a Cancel after "前の条件をｺﾋﾟｰ".
  std::unique_ptr<CRepEngine> m_pOpening;
  bool m_bCopied = false;
  // The stage whose search results OK clears (0 none): a Yes given to a
  // question whose change Cancel would take back.
  int m_nClearOnOK = 0;
  // The circle settings an OK would keep as the window opened: those of the
  // results stored then.
  std::string m_strOpeningSettings;
  int m_nKindAtOpening = 0;
  std::array<std::unique_ptr<CStage1_ArcSetPage>, kPages> m_pages;
  std::unique_ptr<CStage1_KiseiRyouikiDlg> m_pKiseiDlg;
  std::unique_ptr<CStage1_TuukatenItiranDlg> m_pTuukatenDlg;
  std::unique_ptr<CStage1_TuukaSenDlg> m_pTuukaSenDlg;
  search::ClosedWindows m_closed;
  int m_bMouse = 1;
  int m_nMouseMode = 0;
  int m_bLoading = 1;
  CDPoint m_ptPrevious;
  CDPoint m_ptMiddle;
  CDPoint m_ptNext;
  CColorTextButton m_btnPoint;
};
