// The view of one case: draws the case's section at the current stage,
// zooms and scrolls, turns the mouse into model points for the stage
// controller, carries the display switches of the menu "表示(&V)", routes the
// stage commands of menus, toolbar and flow chart to the stage controller,
// and prints (report jobs, the screen print).
#pragma once

#include <memory>
#include <vector>

#include "core/case/marked_picture.h"
#include "core/case/show_info.h"
#include "core/case/view_inf.h"
#include "platform/core/view.h"

class CCase;
class CInsAll3;
class CMainFrame;
class CStageManage;
class CTaluskDoc;

class CTaluskView : public CScrollView {
 public:
  // Display and zoom commands of the view.
  enum : UINT {
    ID_ZOOM_IN = 32772,
    ID_ZOOM_ALL = 32773,
    ID_SHOW_TISO_NAME = 32791,
    ID_SHOW_NUMBER = 32792,
    ID_SHOW_ABC = 32833,
    ID_SHOW_HANRYOKU = 32891,
    ID_SHOW_ASIBA = 32898,
    ID_SHOW_DOSITU = 32907,
    ID_SHOW_CARTOON = 32908,
    ID_SHOW_SLICE = 32790,
    ID_SLICE_INFO = 32793,
    ID_PRINT = 32838,
    ID_PRINT_PREVIEW = 57609,
    ID_WORD = 32900,
    ID_SCREEN_PRINT = 32836,
  };

  explicit CTaluskView(CTaluskDoc* doc);
  ~CTaluskView() override;

  CTaluskDoc* GetDocument() const { return m_pDocument; }
  CCase* GetCase() const;
  CStageManage* GetStageManage() const { return m_pStageManage; }
  // The frame of the view's child window (null while the view has none).
  CMainFrame* GetMainFrame() const;

  // The framework's first update: the whole section, then the stage controller.
  void OnInitialUpdate();
  // Runs a stage command: stage check, view record to the stage objects,
  // (stage, command), UM_SHOW_FLOW, the stage object's command.
  void StageCommand(int stage, int command);
  // Makes a stage current with command 0 (after the stage check).
  void SelectStage(int stage);
  // UM_SELECT_STAGE from the main frame: (stage, 0), redraw; 0.
  LRESULT OnSelectStage(int stage);

  // ---- Drawing, zoom and mouse ----
  // A window paint: the whole section, or, when only the marked result
  // changed since the last (RedrawMark) and the stage draws its mark alone,
  // the picture kept under the mark with the new mark over it.
  void OnDraw(CDC* dc) override;
  // Every change the view shows: the whole section is drawn again.
  void Invalidate(BOOL erase = TRUE) override;
  // UM_REDRAW_MARK: only the marked result changed (another row of a result list).
  void RedrawMark();
  void OnZoomAll();
  void OnZoomIn();
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  void OnContextMenu(CPoint pt) override;
  CursorKind GetCursorKind() override;
  // The model point of a window pixel rounded to 0.001 m (0.5 added, then truncated toward zero).
  static double RoundMillimetre(double v);

  // ---- Printing ----
  // UM_PRINT: a report of the kind with its parameter on the printer; UM_WORD likewise to Word.
  LRESULT OnUmPrint(int kind, int param);
  LRESULT OnUmWord(int kind, int param);
  // The menu's print and preview (after the print selection), the screen print.
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnWordOutput();
  void OnScreenPrint();
  // Draws the section into a rectangle of a printer context (in its current
  // logical units), switching it to MM_LOMETRIC: the screen print's page.
  void DrawToRect(CDC* dc, CRect rc);

  // The fields the display switches, zoom and printing work on.
  ViewInf m_ViewInf;
  CRect m_rcZoom{0, 0, 0, 0};
  bool m_bZoomPick = false;
  bool m_bDragScroll = false;
  bool m_bCanZoomIn = true;
  double m_dZoomFactor = 4.0;
  CPoint m_ptDragOrg{0, 0};
  SHOWINFO m_ShowInfo;
  int m_bShowTisoName = 1;
  int m_bShowNumber = 1;
  int m_bShowABC = 1;
  int m_bShowHanryoku = 1;
  int m_bShowAsiba = 1;
  int m_bShowDositu = 0;
  int m_bShowCartoon = 1;
  int m_nPrnKind = 0;
  int m_nPrnParam = 0;
  CInsAll3* m_pInsAll = nullptr;

 private:
  void BindCommands();
  void BindToggle(UINT id, int* flag);
  void DrawSection(ViewInf* view, bool withTable);
  // What is drawn over the stage's mark: the slice information, the table.
  void DrawOverMark(ViewInf* view, bool withTable);
  // What the kept picture was drawn with: the view's layout and switches.
  std::vector<double> PictureLayout() const;
  // The view record for paper: the case's area, print mapping, margins of
  // 100 logical units, the given size and centre, its scale.
  void LayOutOnPaper(CDC* dc, CSize size, CPoint centre);
  void ZoomAt(CPoint pt);
  void RubberBand(CPoint pt);
  // The view record with the scroll position and a window context; the model point of pt.
  CDPoint TakePoint(CPoint pt, bool round);
  void Snap(UINT flags, CDPoint& p);
  void ReleaseRecordDC();
  // A print job of m_nPrnKind on the printer or in the preview.
  bool RunPrintJob(bool preview);
  bool OnBeginPrinting();
  // The stand-in page of a stage report that has no pages yet.
  void OnPrint(CDC* dc, int page);
  void OnEndPrinting();
  int WordOutput();

  CTaluskDoc* m_pDocument;
  CStageManage* m_pStageManage = nullptr;
  CDC* m_pWindowDC = nullptr;
  CMarkedPicture m_picture;
};
