// The straight-line search range of a stage (dialog 13002 "直線範囲"): the
// trial sets of the repeated straight-line search (slip end, inclinations,
// slip shape, head point or head range, strength), the pass and no-pass
// lines, the strata no slip line may cross, the head mode of two-line slips
// and, in stage 4, the slip end at each excavation face. The window is
// modeless and edits the engine's straight-line set in place so that the
// view always shows the current settings; OK keeps the edits (and in stage 1
// copies them into the back-analysis engine), Cancel puts back what was
// there when it opened. An OK that would keep other settings than the
// stage's stored search was run with asks first, with ｷｬﾝｾﾙ: Yes keeps them
// and clears the results, No puts back the settings of the opening (the
// results' own) and closes, ｷｬﾝｾﾙ goes back to the window. Points picked in the view fill the cell marked for
// the next click, or go to the open sub-window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_not_line.h"
#include "core/stability/arc_set_line.h"
#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"
#include "stage/dialogs/resize_ctrl.h"
#include "stage/search/search_common.h"

class CCase;
class CRepEngine;
class CSpreadSheet60;
class CStage1;
class CStage1_LineHeadIkkatuDlg;
class CStage1_LineHeadListDlg;
class CStage1_PitchDainyuDlg;
class CStage1_TuukaSenDlg;
class ViewInf;

class CStage1_LineKeijouDlg : public CDialog {
 public:
  enum { IDD = 13002 };
  enum {
    IDC_PICTURE = 12070, IDC_PASS_LINES = 11220, IDC_PASS_COUNT = 11996, IDC_NOPASS_LINES = 11221,
    IDC_NOPASS_COUNT = 11997, IDC_STRATA = 11104, IDC_KATAN = 11849, IDC_PITCH = 11269, IDC_INSERT = 11260,
    IDC_DUPLICATE = 11261, IDC_DELETE = 11259, IDC_BATCH_SHAPE = 11273, IDC_KAISETU = 11078, IDC_BATCH_HEAD = 11271,
    IDC_HEAD_CHANGE = 12072, IDC_HEAD_LIST = 12073, IDC_HEAD_INPUT = 12074, IDC_SETS = 12067, IDC_SINGLE = 12078,
    IDC_MEMBERS = 11270, IDC_MOUSE = 11206, IDC_HINT = 12069, IDC_COPY_PREVIOUS = 11219, IDC_POINT = 11077,
    IDC_COPY = 6056,
  };
  // Columns of the trial-set grids.
  enum {
    COL_X = 1, COL_Y = 2, COL_FROM = 3, COL_TILDE = 4, COL_TO = 5, COL_PITCH = 6, COL_SHAPE = 7, COL_HEAD_X = 8,
    COL_HEAD_Y = 9, COL_HEAD_ANGLE = 10, COL_STRENGTH = 11, COL_RANGE_ON = 12, COL_RANGE_FROM = 13,
    COL_RANGE_TILDE = 14, COL_RANGE_TO = 15, kCols = 15,
  };
  static constexpr long kRows = 100;

  CStage1_LineKeijouDlg(CRepEngine* engine, CRepEngine* second, CWnd* parent = nullptr);
  ~CStage1_LineKeijouDlg() override;

  // The stage (its number decides the buttons and the source of the copy);
  // takes the working copies Cancel puts back.
  void SetStagePtr(CStage1* stage);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }

  void OnViewLButtonDown(ViewInf* view, CDPoint* point);
  void OnViewMouseMove(ViewInf* view, CDPoint* point);
  // The end points, head points and head range over the stage's drawing.
  void Draw(ViewInf* view);

  CArcSetLine1* GetLineSet() const;
  int GetStageNum() const;
  // Stage 4 with the slip end at each excavation face: grid 12078 only.
  bool IsSingleMode() const;
  long GetCurrentRow() const { return m_nRow; }
  long GetCurrentCol() const { return m_nCol; }
  CStage1_TuukaSenDlg* GetTuukaSenDlg() const { return m_pTuukaSenDlg.get(); }
  CStage1_PitchDainyuDlg* GetPitchDlg() const { return m_pPitchDlg.get(); }
  CStage1_LineHeadIkkatuDlg* GetHeadIkkatuDlg() const { return m_pHeadIkkatuDlg.get(); }
  CStage1_LineHeadListDlg* GetHeadListDlg() const { return m_pHeadListDlg.get(); }
  const CDPoint& GetMarker() const { return m_ptMarker; }

  // Strength kinds and the button texts that stand for them.
  static CString KyoudoText(int kind);
  static int KyoudoKind(const CString& text);

  // The grid's row as a trial set (all fields unset first) and back.
  CLineRepeatSet GetRowData(CSpreadSheet60& g, long row);
  void SetRowData(CSpreadSheet60& g, long row, const CLineRepeatSet& set);
  // The trial sets of the rows that hold an end point, in row order (and
  // in stage 4 the single set without its end point).
  void StoreLineArray();
  void StoreLineArrayInto(CArcSetLine1* set);
  void LoadFromEngine(CRepEngine* engine);
  // The tab-separated text of the trial-set grid.
  CString MakeClipboardText();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void SetupResize();
  CSpreadSheet60& Sets() const;
  CSpreadSheet60& Single() const;
  CSpreadSheet60& Strata() const;
  int DefaultKyoudo() const;
  void SetKyoudoButton(CSpreadSheet60& g, long row, int kind);
  void UpdateRowLock(CSpreadSheet60& g, long row);
  void BlankRow(CSpreadSheet60& g, long row, bool withStrength);
  void ShowCounts(CRepEngine* engine);
  void ApplySingleMode();
  void UpdatePicture();
  void SetTempPoint(long row, long col);
  void UpdateCellMark(bool on);
  void AfterRowCommand();
  void OnInsertRows();
  void OnDuplicateRow();
  void OnDeleteRows();
  void OnSetsClick(long col, long row);
  void OnSetsKey(short* key, bool single);
  void OnCellChange(CSpreadSheet60& g, long col, long row);
  void OnStrengthButton(CSpreadSheet60& g, long row);
  void PutHeadOnGround(CSpreadSheet60& g, long col, long row);
  void OnCopyPrevious();
  void OnFillByMembers();
  void OnOpenPitch();
  LRESULT OnClosePitch(WPARAM result, LPARAM);
  LRESULT OnOpenTuukaSen(WPARAM noPass, LPARAM);
  LRESULT OnCloseTuukaSen(WPARAM, LPARAM lParam);
  void OnBatchShape();
  void OnOpenHeadIkkatu();
  LRESULT OnCloseHeadIkkatu(WPARAM result, LPARAM);
  // The rows that hold an end point, which the batch inputs change.
  std::vector<long> RowsWithEnd();
  LRESULT OnOpenHeadList(WPARAM, LPARAM);
  LRESULT OnCloseHeadList(WPARAM, LPARAM);
  bool SubOpen() const { return m_pPitchDlg || m_pTuukaSenDlg || m_pHeadIkkatuDlg || m_pHeadListDlg; }
  void PickEnd(CSpreadSheet60& g, long row, const CDPoint& p);
  void PickHead(CSpreadSheet60& g, long row, long col, const CDPoint& p);
  void PickRange(CSpreadSheet60& g, long row, long col, const CDPoint& p);
  void MoveTo(long col, long row);
  void DrawHeadRange(ViewInf* view);
  void DrawHeadPoints(ViewInf* view);
  void DrawEndPoints(ViewInf* view);
  void Finish();
  // What OK writes of the window into an engine: the trial sets, the
  // no-pass strata and the head mode.
  void SaveInto(CRepEngine* engine);
  // The settings the engine would have after an OK now, worked out on a
  // copy (kept, a new engine): the engine is not touched.
  void KeptOnOK(CRepEngine& kept);
  // Their straight-line settings (SearchSettingBytes).
  std::string SettingsOnOK();
  // In stage 4: whether OK would switch the single line ending at the toe
  // of each excavation face ("掘削面の下端部") on or off.
  bool ChangesSlipEnd() const;

  CStage1* m_pStage = nullptr;
  CCase* m_pCase = nullptr;
  CRepEngine* m_pEngine;
  CRepEngine* m_pSecond;
  // What Cancel puts back.
  CArcNotLine m_PassLine;
  CArcNotLine m_NotLine;
  CArcLimit m_Limit;
  CLineRepeatArray m_SetsBackup;
  CShape m_HeadBackup;
  // The batch memory, assign flags and fill settings as they were at
  // opening, for a Cancel after "前の条件をｺﾋﾟｰ".
  std::unique_ptr<CRepEngine> m_pOpening;
  bool m_bCopied = false;
  // The straight-line settings an OK would keep as the window opened: those
  // of the results stored then.
  std::string m_strOpeningSettings;

  int m_bMouse = 1;
  int m_nHeadMode = 0;
  long m_nRow = 1;
  long m_nCol = 1;
  int m_bSortAscending = 1;
  long m_nSortedCol = 0;
  int m_bInitialising = 1;
  CDPoint m_ptMarker;
  CDPoint m_ptPrevious;
  CDPoint m_ptMiddle;
  CDPoint m_ptNext;
  CDPoint m_ptGuide;
  bool m_bGuide = false;
  std::unique_ptr<CStage1_PitchDainyuDlg> m_pPitchDlg;
  std::unique_ptr<CStage1_TuukaSenDlg> m_pTuukaSenDlg;
  std::unique_ptr<CStage1_LineHeadIkkatuDlg> m_pHeadIkkatuDlg;
  std::unique_ptr<CStage1_LineHeadListDlg> m_pHeadListDlg;
  search::ClosedWindows m_closed;
  CColorTextButton m_btnPoint;
  CResizeManage m_resize;
};
