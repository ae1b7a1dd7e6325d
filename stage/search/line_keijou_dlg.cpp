/*
 * Edits the trial sets of straight-line slips, the set in slot 6 of a CRepEngine, in a grid of
 * many rows or, in stage 4, as one single row. Row edits pass through GetRowData and
 * StoreLineArray into the engine while the window is still open, so SetStagePtr and OnInitDialog
 * take backups for OnCancel. OnOK first builds the settings it would keep in a scratch engine and
 * compares them with those of the opening. The modeless sub windows hide this one and report back
 * by messages. SetStagePtr has to run before the window is created, as OnInitDialog asks for the
 * stage.
 */
#include "stage/search/line_keijou_dlg.h"

#include <algorithm>
#include <string>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/clipboard.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/kaisetu_dlg.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"
#include "stage/output/sekkei_point_dlg.h"
#include "stage/search/hokyozai_dainyu_dlg.h"
#include "stage/search/kyoudo_sitei_dlg.h"
#include "stage/search/line_head_list_dlg.h"
#include "stage/search/line_ikkatu_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/pitch_refusal.h"
#include "stage/search/range_common.h"
#include "stage/search/point_fill.h"
#include "stage/search/search_results_question.h"
#include "stage/search/tuuka_sen_dlg.h"

namespace line_keijou_detail {
using D = CStage1_LineKeijouDlg;
struct KyoudoFace {
  const char* text;
  COLORREF colour;
};
// The index is the strength kind. KyoudoKind finds a kind by its text, so the texts from index 3
// on have to stay distinct.
const KyoudoFace kKyoudoFaces[8] = {
    {"逆算", RGB(0, 0, 128)},   {"逆算C=0", RGB(0, 0, 128)}, {"地層値", RGB(0, 128, 0)},   {"地層C=0", RGB(0, 128, 0)},
    {"指定１", RGB(255, 255, 0)}, {"指定２", RGB(255, 255, 0)},  {"指定ﾘｽﾄ", RGB(0, 128, 0)}, {"指定C=0", RGB(0, 128, 0)},
};
// The second title line of the clipboard text, in grid order. The entry of the shape column is
// empty because its title stands on the first line.
const char* const kColumnTitles[D::kCols] = {
    "X座標(m)", "Y座標(m)", "傾斜角開始(°)", "～", "終了(°)", "ピッチ(°)", "", "X座標(m)", "Y座標(m)",
    "傾斜角(°)", "すべり強度", "頭部有効範囲(m)考慮", "開始X(m)", "～", "終了X(m)",
};
const COLORREF kLockedBack = RGB(176, 176, 176);
const COLORREF kMarkBack = RGB(255, 255, 192);
// The question's first line before OK keeps other settings than the results rest on.
constexpr const char* kRangeChanged = "直線範囲の設定が変更されました。";

double Cell(CSpreadSheet60& g, long col, long row) { return search::CellNumber(g, col, row); }

}  // namespace line_keijou_detail

using namespace line_keijou_detail;

// The second engine may be null. OnOK compares the back analysis with it and then gives it a copy
// of the kept settings.
CStage1_LineKeijouDlg::CStage1_LineKeijouDlg(CRepEngine* engine, CRepEngine* second, CWnd* parent)
    : CDialog(IDD, parent), m_pEngine(engine), m_pSecond(second) {
  On(BN_CLICKED, IDC_MOUSE, [this] { m_bMouse = m_bMouse ? 0 : 1; });
  On(BN_CLICKED, IDC_COPY_PREVIOUS, &CStage1_LineKeijouDlg::OnCopyPrevious);
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(1); });
  On(BN_CLICKED, IDC_KAISETU, [this] {
    CKaisetuLineDlg dlg(this);
    dlg.DoModal();
  });
  // Both line buttons open the same window through the message; wParam 0 stands for the pass
  // lines, 1 for the no-pass lines.
  On(BN_CLICKED, IDC_PASS_LINES, [this] { SendMessage(search::UM_OPEN_TUUKASEN_DLG, 0, 0); });
  On(BN_CLICKED, IDC_NOPASS_LINES, [this] { SendMessage(search::UM_OPEN_TUUKASEN_DLG, 1, 0); });
  On(BN_CLICKED, IDC_INSERT, &CStage1_LineKeijouDlg::OnInsertRows);
  On(BN_CLICKED, IDC_DUPLICATE, &CStage1_LineKeijouDlg::OnDuplicateRow);
  On(BN_CLICKED, IDC_DELETE, &CStage1_LineKeijouDlg::OnDeleteRows);
  On(BN_CLICKED, IDC_PITCH, &CStage1_LineKeijouDlg::OnOpenPitch);
  On(BN_CLICKED, IDC_MEMBERS, &CStage1_LineKeijouDlg::OnFillByMembers);
  On(BN_CLICKED, IDC_BATCH_SHAPE, &CStage1_LineKeijouDlg::OnBatchShape);
  On(BN_CLICKED, IDC_BATCH_HEAD, &CStage1_LineKeijouDlg::OnOpenHeadIkkatu);
  On(BN_CLICKED, IDC_HEAD_INPUT, [this] { SendMessage(search::UM_OPEN_HEADLIST_DLG, 0, 0); });
  On(BN_CLICKED, IDC_COPY, [this] { plat::PutClipboardText(MakeClipboardText()); });
  On(BN_CLICKED, IDC_KATAN, [this] {
    ApplySingleMode();
    search::Redraw();
  });
  for (int id : {int(IDC_HEAD_CHANGE), int(IDC_HEAD_LIST)})
    On(BN_CLICKED, id, [this, id] {
      // The mode is held in the window only; it reaches the set as m_nHeadSource in SaveInto. Mode
      // 1 takes the heads from the list, so only then is the button for the list enabled.
      m_nHeadMode = id == IDC_HEAD_LIST ? 1 : 0;
      GetDlgItem(IDC_HEAD_INPUT)->EnableWindow(m_nHeadMode == 1);
      UpdatePicture();
      SetTempPoint(m_nRow, m_nCol);
      search::Redraw();
    });
  OnMessage(search::UM_OPEN_TUUKASEN_DLG, &CStage1_LineKeijouDlg::OnOpenTuukaSen);
  OnMessage(search::UM_CLOSE_TUUKASEN_DLG, &CStage1_LineKeijouDlg::OnCloseTuukaSen);
  OnMessage(search::UM_CLOSE_PITCH_DLG, &CStage1_LineKeijouDlg::OnClosePitch);
  OnMessage(search::UM_CLOSE_HEADIKKATU_DLG, &CStage1_LineKeijouDlg::OnCloseHeadIkkatu);
  OnMessage(search::UM_OPEN_HEADLIST_DLG, &CStage1_LineKeijouDlg::OnOpenHeadList);
  OnMessage(search::UM_CLOSE_HEADLIST_DLG, &CStage1_LineKeijouDlg::OnCloseHeadList);
  m_resize.Bind(this);
}

// The sub windows go first, because they were made with this window as parent and owner. The case
// must not keep a pointer to m_ptMarker, which dies with this object; after Finish m_pCase is null
// and the case is not touched here.
CStage1_LineKeijouDlg::~CStage1_LineKeijouDlg() {
  m_pPitchDlg.reset();
  m_pTuukaSenDlg.reset();
  m_pHeadIkkatuDlg.reset();
  m_pHeadListDlg.reset();
  m_closed.Clear();
  if (m_pCase && m_pCase->m_tmpPoint == &m_ptMarker) m_pCase->m_tmpPoint = nullptr;
  if (IsCreated()) DestroyWindow();
}

// Copies the pass lines, the no-pass lines and the limit before anything can edit them. m_pOpening
// holds the other conditions in case OnCopyPrevious replaces them. Without an engine only the
// stage is set.
void CStage1_LineKeijouDlg::SetStagePtr(CStage1* stage) {
  m_pStage = stage;
  if (!m_pEngine) return;
  m_PassLine.Copy(&m_pEngine->m_PassLine);
  m_NotLine.Copy(&m_pEngine->m_NotLine);
  m_Limit.Copy(&m_pEngine->m_Limit);
  m_pOpening = std::make_unique<CRepEngine>();
  m_pOpening->CopyOtherCondition(m_pEngine);
}

// Without a stage the window acts as in stage 1.
int CStage1_LineKeijouDlg::GetStageNum() const { return m_pStage ? m_pStage->GetStageNum() : 1; }

// The cast gives null when slot 6 holds another type of set, so callers have to test the result.
CArcSetLine1* CStage1_LineKeijouDlg::GetLineSet() const {
  return m_pEngine ? dynamic_cast<CArcSetLine1*>(m_pEngine->GetArcSet(6)) : nullptr;
}

// Reads the check box and not the stage 4 engine, which gets the new state only on OK. Before the
// window exists the answer is false.
bool CStage1_LineKeijouDlg::IsSingleMode() const {
  return GetStageNum() == 4 && IsCreated() && IsDlgButtonChecked(IDC_KATAN) != 0;
}

CSpreadSheet60& CStage1_LineKeijouDlg::Sets() const { return *Item<CSpreadSheet60>(IDC_SETS); }
CSpreadSheet60& CStage1_LineKeijouDlg::Single() const { return *Item<CSpreadSheet60>(IDC_SINGLE); }
CSpreadSheet60& CStage1_LineKeijouDlg::Strata() const { return *Item<CSpreadSheet60>(IDC_STRATA); }

CString CStage1_LineKeijouDlg::KyoudoText(int kind) {
  return kind >= 0 && kind < 8 ? CString(kKyoudoFaces[kind].text) : CString(kKyoudoFaces[2].text);
}

// The search starts at kind 3; an unknown text and the texts of kinds 0 to 2 all give 2.
int CStage1_LineKeijouDlg::KyoudoKind(const CString& text) {
  for (int kind = 3; kind < 8; ++kind)
    if (text == kKyoudoFaces[kind].text) return kind;
  return 2;
}

int CStage1_LineKeijouDlg::DefaultKyoudo() const { return m_pCase && m_pCase->GetRepKyoudo() == 6 ? 6 : 2; }

void CStage1_LineKeijouDlg::SetKyoudoButton(CSpreadSheet60& g, long row, int kind) {
  // An unset kind such as -1 would index outside the eight faces.
  if (kind < 0 || kind > 7) kind = 2;
  sheet::SetButtonTextAndColor(g, COL_STRENGTH, row, kKyoudoFaces[kind].colour, kKyoudoFaces[kind].text);
}

// The slip shape decides which head columns are open. Shape 0 locks them all; shape 1 opens the
// head angle, the strength and the range check, and the two limits once the check is on; shape 2
// opens the head point, its angle and the strength. Locked cells keep their contents, and
// GetRowData still reads them.
void CStage1_LineKeijouDlg::UpdateRowLock(CSpreadSheet60& g, long row) {
  const int shape = std::max(0, sheet::GetValueCombo(g, COL_SHAPE, row));
  const bool range = sheet::GetTextInt(g, COL_RANGE_ON, row, 0) == 1;
  for (long col = COL_HEAD_X; col <= COL_RANGE_TO; ++col) {
    bool lock = true;
    if (shape == 1) lock = col == COL_HEAD_X || col == COL_HEAD_Y || (col >= COL_RANGE_FROM && !range);
    if (shape == 2) lock = col >= COL_RANGE_ON;
    // For shape 1 with the range on, the tilde column lies between the open limits and has to be
    // locked again.
    if (col == COL_RANGE_TILDE) lock = true;
    sheet::SetLock(g, col, row, lock);
    if (col != COL_STRENGTH) sheet::SetBackColor(g, col, row, lock ? kLockedBack : RGB(255, 255, 255));
  }
  sheet::SetButtonColor(g, COL_STRENGTH, row, shape == 0 ? RGB(128, 128, 128) : RGB(192, 192, 192));
  // The single row has no slip end of its own, as StoreLineArrayInto stores it without one; X and
  // Y stay locked whatever the shape.
  if (&g == &Single() && IsCreated()) {
    sheet::SetLock(g, COL_X, row, true);
    sheet::SetLock(g, COL_Y, row, true);
  }
}

// Resets the shape, the tildes, the locks and, if asked, the strength. The number cells keep their
// text, so a caller that wants an empty row clears them itself.
void CStage1_LineKeijouDlg::BlankRow(CSpreadSheet60& g, long row, bool withStrength) {
  sheet::SetValueCombo(g, COL_SHAPE, row, 0);
  sheet::SetText(g, COL_TILDE, row, "～");
  sheet::SetText(g, COL_RANGE_TILDE, row, "～");
  if (withStrength) SetKyoudoButton(g, row, DefaultKyoudo());
  UpdateRowLock(g, row);
}

// Reads a row without refusing anything; whether it is usable is left to IsValid. A point with
// only one coordinate counts as no point.
CLineRepeatSet CStage1_LineKeijouDlg::GetRowData(CSpreadSheet60& g, long row) {
  CLineRepeatSet s;
  s.m_ptLast = CDPoint(Cell(g, COL_X, row), Cell(g, COL_Y, row));
  if (s.m_ptLast.x == NO_VALUE || s.m_ptLast.y == NO_VALUE) s.m_ptLast = CDPoint();
  const double from = Cell(g, COL_FROM, row), to = Cell(g, COL_TO, row);
  // Angles typed as 60 and 30 are kept as 30 to 60. One angle alone becomes the start, whichever
  // cell it stands in.
  if (from != NO_VALUE && to != NO_VALUE) {
    s.m_dAngleFrom = std::min(from, to);
    s.m_dAngleTo = std::max(from, to);
  } else {
    s.m_dAngleFrom = from != NO_VALUE ? from : to;
  }
  s.m_dAnglePitch = Cell(g, COL_PITCH, row);
  s.m_nLineType = std::max(0, sheet::GetValueCombo(g, COL_SHAPE, row));
  s.m_ptHead = CDPoint(Cell(g, COL_HEAD_X, row), Cell(g, COL_HEAD_Y, row));
  if (s.m_ptHead.x == NO_VALUE || s.m_ptHead.y == NO_VALUE) s.m_ptHead = CDPoint();
  s.m_dAngle2 = Cell(g, COL_HEAD_ANGLE, row);
  const double hFrom = Cell(g, COL_RANGE_FROM, row), hTo = Cell(g, COL_RANGE_TO, row);
  if (hFrom != NO_VALUE && hTo != NO_VALUE) {
    s.m_dHeadXFrom = std::min(hFrom, hTo);
    // A start limit alone stays the start. An end limit alone stays the end if the case is
    // IsRightUpper, but otherwise becomes the start: 12.5 in the end cell is then stored as
    // m_dHeadXFrom = 12.5.
    s.m_dHeadXTo = std::max(hFrom, hTo);
  } else if ((m_pCase && m_pCase->IsRightUpper()) || hTo == NO_VALUE) {
    s.m_dHeadXFrom = hFrom;
    s.m_dHeadXTo = hTo;
  } else {
    s.m_dHeadXFrom = hTo;
  }
  s.m_bHeadRange = sheet::GetTextInt(g, COL_RANGE_ON, row, 0) == 1 ? 1 : 0;
  s.m_nStrengthType = KyoudoKind(sheet::GetButtonTextStr(g, COL_STRENGTH, row));
  return s;
}

// The counterpart of GetRowData. UpdateRowLock comes last because it reads the shape and the range
// check written just before.
void CStage1_LineKeijouDlg::SetRowData(CSpreadSheet60& g, long row, const CLineRepeatSet& s) {
  search::PutNumber(g, COL_X, row, s.m_ptLast.IsValidPoint() ? s.m_ptLast.x : NO_VALUE, 3);
  search::PutNumber(g, COL_Y, row, s.m_ptLast.IsValidPoint() ? s.m_ptLast.y : NO_VALUE, 3);
  search::PutNumber(g, COL_FROM, row, s.m_dAngleFrom, 2);
  search::PutNumber(g, COL_TO, row, s.m_dAngleTo, 2);
  search::PutNumber(g, COL_PITCH, row, s.m_dAnglePitch, 2);
  sheet::SetValueCombo(g, COL_SHAPE, row, std::clamp(s.m_nLineType, 0, 2));
  search::PutNumber(g, COL_HEAD_X, row, s.m_ptHead.IsValidPoint() ? s.m_ptHead.x : NO_VALUE, 3);
  search::PutNumber(g, COL_HEAD_Y, row, s.m_ptHead.IsValidPoint() ? s.m_ptHead.y : NO_VALUE, 3);
  search::PutNumber(g, COL_HEAD_ANGLE, row, s.m_dAngle2, 2);
  SetKyoudoButton(g, row, s.m_nStrengthType);
  sheet::SetText(g, COL_RANGE_ON, row, s.m_bHeadRange == 1 ? "1" : "0");
  search::PutNumber(g, COL_RANGE_FROM, row, s.m_dHeadXFrom, 3);
  search::PutNumber(g, COL_RANGE_TO, row, s.m_dHeadXTo, 3);
  UpdateRowLock(g, row);
}

void CStage1_LineKeijouDlg::StoreLineArray() {
  if (CArcSetLine1* set = GetLineSet()) StoreLineArrayInto(set);
}

// Rebuilds the array from the grid, in grid order. Rows that IsValid refuses are left out, so
// index and row number can drift apart: with row 2 empty, row 3 becomes index 1.
void CStage1_LineKeijouDlg::StoreLineArrayInto(CArcSetLine1* set) {
  if (!set || !IsCreated()) return;
  set->m_aryLine.Init();
  CSpreadSheet60& g = Sets();
  for (long row = 1; row <= g.GetMaxRows(); ++row) {
    CLineRepeatSet s = GetRowData(g, row);
    if (s.IsValid()) set->m_aryLine.Add(new CLineRepeatSet(s));
  }
  if (GetStageNum() == 4) {
    CLineRepeatSet s = GetRowData(Single(), 1);
    s.m_ptLast = CDPoint();
    set->m_SingleSet.Copy(&s);
  }
}

void CStage1_LineKeijouDlg::ShowCounts(CRepEngine* engine) {
  SetDlgItemText(IDC_PASS_COUNT, search::LineCountText(engine->m_PassLine));
  SetDlgItemText(IDC_NOPASS_COUNT, search::LineCountText(engine->m_NotLine));
}

// Fills the window from the given engine: its own at the opening, that of the earlier stage in
// OnCopyPrevious. The rows are only shown here; a caller that wants them in m_pEngine has to call
// StoreLineArray afterwards.
void CStage1_LineKeijouDlg::LoadFromEngine(CRepEngine* engine) {
  auto* set = engine ? dynamic_cast<CArcSetLine1*>(engine->GetArcSet(6)) : nullptr;
  if (!set) return;
  for (CSpreadSheet60* g : {&Sets(), &Single()}) {
    for (long row = 1; row <= g->GetMaxRows(); ++row) {
      // These are the number columns. BlankRow resets the tildes, the shape and the strength, and
      // the range check needs "0" instead of an empty text.
      for (long col : {1L, 2L, 3L, 5L, 6L, 8L, 9L, 10L, 13L, 15L}) sheet::SetText(*g, col, row, CString());
      sheet::SetText(*g, COL_RANGE_ON, row, "0");
      BlankRow(*g, row, true);
    }
  }
  CSpreadSheet60& g = Sets();
  for (int i = 0; i < set->m_aryLine.GetSize() && i < g.GetMaxRows(); ++i) SetRowData(g, i + 1, *set->m_aryLine.GetSet(i));
  if (GetStageNum() == 4) SetRowData(Single(), 1, set->m_SingleSet);
  ShowCounts(engine);

  search::FillNoPassStrata(Strata(), m_pCase, engine, engine == m_pEngine);
  m_nHeadMode = set->m_nHeadSource == 1 ? 1 : 0;
  CheckRadioButton(IDC_HEAD_CHANGE, IDC_HEAD_LIST, m_nHeadMode ? IDC_HEAD_LIST : IDC_HEAD_CHANGE);
  GetDlgItem(IDC_HEAD_INPUT)->EnableWindow(m_nHeadMode == 1);
  if (GetStageNum() == 4 && m_pCase) {
    // The box has to be set before ApplySingleMode, which reads it to choose the grid.
    CheckDlgButton(IDC_KATAN, m_pCase->GetStg4EnginePtr()->GetKatan() ? 1 : 0);
    ApplySingleMode();
  }
}

BOOL CStage1_LineKeijouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Taken before any handler can run, because StoreLineArray replaces the contents of m_aryLine
  // during editing.
  if (CArcSetLine1* set = GetLineSet()) {
    m_SetsBackup.Copy(&set->m_aryLine);
    m_HeadBackup.CopyPoints(&set->m_HeadList);
  }
  m_nRow = m_nCol = 1;
  CheckDlgButton(IDC_MOUSE, m_bMouse);
  for (CSpreadSheet60* g : {&Sets(), &Single()})
    for (long row = 1; row <= g->GetMaxRows(); ++row) BlankRow(*g, row, true);
  const int stage = GetStageNum();
  if (stage == 1) {
    GetDlgItem(IDC_COPY_PREVIOUS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_MEMBERS)->ShowWindow(SW_HIDE);
    m_btnPoint.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  } else {
    GetDlgItem(IDC_POINT)->ShowWindow(SW_HIDE);
  }
  GetDlgItem(IDC_KATAN)->ShowWindow(stage == 4 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_SINGLE)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");

  GridEvents& e = Sets().Events();
  e.change = [this](long col, long row) { OnCellChange(Sets(), col, row); };
  e.click = [this](long col, long row) { OnSetsClick(col, row); };
  e.keyDown = [this](short* key, short) { OnSetsKey(key, false); };
  e.buttonClicked = [this](long col, long row, short) {
    if (m_bInitialising || row < 1) return;
    if (col == COL_STRENGTH) OnStrengthButton(Sets(), row);
    if (col == COL_RANGE_ON) OnCellChange(Sets(), col, row);
  };
  // The cell to be entered comes from the arguments; a row or column below 1 is no cell, and the
  // last one stays current.
  e.leaveCell = [this](long, long, long newCol, long newRow, BOOL*) {
    if (newRow < 1 || newCol < 1) return;
    m_nRow = newRow;
    m_nCol = newCol;
    UpdatePicture();
    SetTempPoint(m_nRow, m_nCol);
    UpdateCellMark(true);
    search::Redraw();
  };
  GridEvents& s = Single().Events();
  s.change = [this](long col, long row) { OnCellChange(Single(), col, row); };
  s.keyDown = [this](short* key, short) { OnSetsKey(key, true); };
  s.buttonClicked = [this](long col, long row, short) {
    if (m_bInitialising || row < 1) return;
    if (col == COL_STRENGTH) OnStrengthButton(Single(), row);
    if (col == COL_RANGE_ON) OnCellChange(Single(), col, row);
  };
  // Only the column is followed here: m_nRow belongs to the trial-set grid and must still be right
  // when the single mode is switched off.
  s.leaveCell = [this](long, long, long newCol, long, BOOL*) {
    if (newCol >= 1) m_nCol = newCol;
  };

  LoadFromEngine(m_pEngine);
  // Taken after the rows are loaded and by the same path OnOK uses. Numbers rounded to the
  // decimals of the cells and rows left out by IsValid are then equal on both sides and do not
  // pass for a change by the user.
  m_strOpeningSettings = SettingsOnOK();
  SetTempPoint(1, 1);
  UpdatePicture();
  UpdateCellMark(true);
  m_bInitialising = 0;
  SetupResize();
  search::Redraw();
  return TRUE;
}

// The window only grows taller: the trial-set grid takes the height, the
// row of buttons below it keeps to the bottom edge.
void CStage1_LineKeijouDlg::SetupResize() {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height(), rc.Width(), 9999);
  m_resize.AddCtrl(this, GetDlgItem(IDC_SETS), false, false, false, true, true);
  for (int id : {int(IDC_HINT), int(IDC_COPY), int(IDC_MEMBERS), int(IDC_COPY_PREVIOUS), int(IDC_MOUSE), int(IDOK), int(IDCANCEL)})
    m_resize.AddCtrl(this, GetDlgItem(id), false, true, false, false, false);
  if (GetStageNum() == 1) m_resize.AddCtrl(this, GetDlgItem(IDC_POINT), false, true, false, false, false);
}

// Swaps the two grids and disables the commands that work on the rows of the hidden one. Called
// after the check box has changed, since IsSingleMode reads it.
void CStage1_LineKeijouDlg::ApplySingleMode() {
  const bool single = IsSingleMode();
  GetDlgItem(IDC_SETS)->ShowWindow(single ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_SINGLE)->ShowWindow(single ? SW_SHOW : SW_HIDE);
  for (int id : {int(IDC_PITCH), int(IDC_BATCH_SHAPE), int(IDC_BATCH_HEAD), int(IDC_INSERT), int(IDC_DUPLICATE),
                 int(IDC_DELETE), int(IDC_MEMBERS), int(IDC_COPY)})
    GetDlgItem(id)->EnableWindow(!single);
  UpdatePicture();
  UpdateCellMark(true);
  if (single) SetTempPoint(1, std::max(1L, Single().GetActiveCol()));
  else SetTempPoint(m_nRow, m_nCol);
}

void CStage1_LineKeijouDlg::UpdatePicture() {
  // The explanation picture follows the current row's slip shape.
  CSpreadSheet60& g = IsSingleMode() ? Single() : Sets();
  const long row = IsSingleMode() ? 1 : m_nRow;
  const int shape = row >= 1 ? std::max(0, sheet::GetValueCombo(g, COL_SHAPE, row)) : 0;
  static const char* const kNames[] = {"直線", "2直線：頭部複数（地形変化点）", "2直線：頭部1点", "2直線：頭部複数（頭部座標）"};
  // Only shape 1 has a second picture, for heads taken from the list: with m_nHeadMode 1 it shows
  // entry 3, while shapes 0 and 2 show their own entry in both modes.
  const int picture = shape == 1 && m_nHeadMode == 1 ? 3 : shape;
  SetDlgItemText(IDC_PICTURE, kNames[picture]);
}

// The case gets the address of m_ptMarker, so the marker follows each new value of the member, and
// Finish or the destructor has to take the address back. The single mode, a row outside the grid
// or a half-typed slip end gives an unset point.
void CStage1_LineKeijouDlg::SetTempPoint(long row, long) {
  if (!m_pCase) return;
  m_pCase->m_tmpPoint = &m_ptMarker;
  if (IsSingleMode() || row < 1 || row > Sets().GetMaxRows()) {
    m_ptMarker = CDPoint();
    return;
  }
  const double x = Cell(Sets(), COL_X, row), y = Cell(Sets(), COL_Y, row);
  m_ptMarker = x != NO_VALUE && y != NO_VALUE ? CDPoint(x, y) : CDPoint();
}

void CStage1_LineKeijouDlg::UpdateCellMark(bool on) {
  const bool single = IsSingleMode();
  CSpreadSheet60& g = single ? Single() : Sets();
  const long row = single ? 1 : m_nRow;
  const long col = single ? Single().GetActiveCol() : m_nCol;
  if (row < 1 || row > g.GetMaxRows()) return;
  for (long c = 1; c <= kCols; ++c)
    if (!sheet::GetLock(g, c, row) && c != COL_STRENGTH) sheet::SetBackColor(g, c, row, RGB(255, 255, 255));
  search::PutText(g, COL_X, 0, "すべり末端");
  search::PutText(g, COL_HEAD_X, 0, "すべり頭部");
  if (!on || col < 1) return;
  auto mark = [&](long c, long header, const char* text) {
    sheet::SetBackColor(g, c, row, kMarkBack);
    search::PutText(g, header, 0, text);
  };
  if (col <= COL_PITCH) {
    mark(COL_X, COL_X, "すべり末端 *");
    mark(COL_Y, COL_X, "すべり末端 *");
  } else if ((col == COL_HEAD_X || col == COL_HEAD_Y) && !sheet::GetLock(g, COL_HEAD_X, row)) {
    mark(COL_HEAD_X, COL_HEAD_X, "すべり頭部 *");
    mark(COL_HEAD_Y, COL_HEAD_X, "すべり頭部 *");
  } else if (col == COL_RANGE_FROM || col == COL_RANGE_TO) {
    mark(col, COL_HEAD_X, "すべり頭部 *");
  }
}

// The order counts: the locks follow the new shape, then the head is moved onto the ground, and
// only then are the rows stored, so the engine receives the corrected point.
void CStage1_LineKeijouDlg::OnCellChange(CSpreadSheet60& g, long col, long row) {
  if (row < 1) return;
  if (col == COL_SHAPE || col == COL_RANGE_ON) UpdateRowLock(g, row);
  if (col == COL_HEAD_X || col == COL_HEAD_Y) PutHeadOnGround(g, col, row);
  // An edit of the end angle or the pitch is not stored at once. The next store reads the whole
  // grid and takes it along, and OnOK does such a store.
  if (col != COL_TO && col != COL_PITCH) {
    StoreLineArray();
    SetTempPoint(m_nRow, m_nCol);
  }
  if (col == COL_SHAPE) UpdatePicture();
  search::Redraw();
}

// The typed coordinate is looked up on the ground and both cells are rewritten with the point
// found, so the former value of the other cell is lost. For a typed Y the last argument of the
// lookup depends on IsRightUpper. An empty cell, a missing ground or no point found leaves the
// cells as they are.
void CStage1_LineKeijouDlg::PutHeadOnGround(CSpreadSheet60& g, long col, long row) {
  CShape* ground = m_pCase ? m_pCase->GetActiveShape(1) : nullptr;
  const double v = Cell(g, col, row);
  if (!ground || v == NO_VALUE) return;
  const bool rightUp = m_pCase->IsRightUpper();
  const CDPoint p = col == COL_HEAD_X ? ground->GetOtherAxis(true, v, true) : ground->GetOtherAxis(false, v, !rightUp);
  if (!p.IsValidPoint()) return;
  search::PutNumber(g, COL_HEAD_X, row, p.x, 4);
  search::PutNumber(g, COL_HEAD_Y, row, p.y, 4);
}

void CStage1_LineKeijouDlg::OnStrengthButton(CSpreadSheet60& g, long row) {
  CStage1_KyoudoSiteiDlg dlg(this);
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() != IDOK) return;
  stage::SendModified();
  // The button has to change before the store, which reads the strength kind back from its text.
  SetKyoudoButton(g, row, dlg.GetKyoudo());
  StoreLineArray();
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnSetsClick(long col, long row) {
  // A click on the header of X or Y sorts by that column. A second click on the same header turns
  // the order round, while the first click on the other header keeps the present direction.
  if (row < 1 && (col == COL_X || col == COL_Y)) {
    CArcSetLine1* set = GetLineSet();
    if (!set) return;
    // The sort works on the array, so the rows typed so far have to be in it first.
    StoreLineArray();
    if (m_nSortedCol == col) m_bSortAscending = m_bSortAscending ? 0 : 1;
    m_nSortedCol = col;
    if (col == COL_X) set->SortLastX(m_bSortAscending);
    else set->SortLastY(m_bSortAscending);
    CSpreadSheet60& g = Sets();
    // Every row is cleared before the sorted sets are written, since the sets close up: those of
    // rows 1, 2 and 5 come back in rows 1 to 3, and row 5 must not keep its old text.
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
      for (long c : {1L, 2L, 3L, 5L, 6L, 8L, 9L, 10L, 13L, 15L}) sheet::SetText(g, c, r, CString());
      sheet::SetText(g, COL_RANGE_ON, r, "0");
      BlankRow(g, r, true);
    }
    for (int i = 0; i < set->m_aryLine.GetSize() && i < g.GetMaxRows(); ++i)
      SetRowData(g, i + 1, *set->m_aryLine.GetSet(i));
    AfterRowCommand();
    return;
  }
  if (row >= 1 && col == COL_RANGE_ON) {
    StoreLineArray();
    SetTempPoint(m_nRow, m_nCol);
  }
}

// Serves both grids, but the multiply key works in the trial sets only. Keys not handled here
// return before the rows are stored.
void CStage1_LineKeijouDlg::OnSetsKey(short* key, bool single) {
  CSpreadSheet60& g = single ? Single() : Sets();
  if (*key == VK_DELETE && !g.GetEditMode()) {
    *key = 0;
    long c1 = g.GetCol(), r1 = g.GetRow(), c2 = g.GetCol2(), r2 = g.GetRow2();
    if (!g.GetBlockMode()) {
      c1 = c2 = g.GetActiveCol();
      r1 = r2 = g.GetActiveRow();
    }
    // A block column or row below 1 stands for whole rows or whole columns; both ends are then
    // replaced by the full extent.
    if (c1 < 1 || c1 == -1) c1 = 1, c2 = kCols;
    if (r1 < 1 || r1 == -1) r1 = 1, r2 = g.GetMaxRows();
    if (c2 < c1) std::swap(c1, c2);
    if (r2 < r1) std::swap(r1, r2);
    for (long r = r1; r <= std::min(r2, g.GetMaxRows()); ++r)
      for (long c = std::max(c1, 1L); c <= std::min(c2, long(kCols)); ++c) {
        // The tildes, the shape and the strength button have no empty state, so Delete passes over
        // them.
        if (c == COL_TILDE || c == COL_SHAPE || c == COL_RANGE_TILDE || c == COL_STRENGTH) continue;
        if (sheet::GetLock(g, c, r)) continue;
        sheet::SetText(g, c, r, c == COL_RANGE_ON ? CString("0") : CString());
        // Switching the range off locks its limits at once. The columns are walked from left to
        // right, so limits further right in the same block are then passed over and keep their
        // numbers.
        if (c == COL_RANGE_ON) UpdateRowLock(g, r);
      }
  } else if (*key == VK_MULTIPLY && !single) {
    *key = 0;
    CShape* ground = m_pCase ? m_pCase->GetShape(1, 0) : nullptr;
    const long c = g.GetActiveCol(), r = g.GetActiveRow();
    if (!ground || r < 1) return;
    // The slip end is completed from the ground: Y from the typed X, X from the typed Y. The value
    // is rounded to the three decimals of the cell, so 12.34567 goes in as 12.346; where the
    // ground has no value the cell stays.
    if (c == COL_Y) {
      const double x = Cell(g, COL_X, r);
      if (x != NO_VALUE) {
        const double y = ground->GetY(x);
        if (y != NO_VALUE) search::PutNumber(g, COL_Y, r, RoundValue(y, 3), 3);
      }
    } else if (c == COL_X) {
      const double y = Cell(g, COL_Y, r);
      if (y != NO_VALUE) {
        const double x = ground->GetX(y);
        if (x != NO_VALUE) search::PutNumber(g, COL_X, r, RoundValue(x, 3), 3);
      }
    }
  } else {
    return;
  }
  StoreLineArray();
  SetTempPoint(m_nRow, m_nCol);
  search::Redraw();
}

// The common end of the row commands. The rows have moved under the active cell, so the current
// row and column are read again from the grid, at least 1 each, before the marker is set.
void CStage1_LineKeijouDlg::AfterRowCommand() {
  CSpreadSheet60& g = Sets();
  StoreLineArray();
  m_nRow = std::max(1L, g.GetActiveRow());
  m_nCol = std::max(1L, g.GetActiveCol());
  SetTempPoint(m_nRow, m_nCol);
  UpdateCellMark(true);
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnInsertRows() {
  CSpreadSheet60& g = Sets();
  long first = 0, last = 0;
  search::SelectedRows(g, &first, &last);
  // A first row below 1 means there is no row to work on.
  if (first < 1) return;
  g.InsertRows(first, last - first + 1);
  // New rows need the shape, the tildes, the default strength and the locks of any other blank
  // row.
  for (long r = first; r <= last; ++r) BlankRow(g, r, true);
  AfterRowCommand();
}

void CStage1_LineKeijouDlg::OnDuplicateRow() {
  CSpreadSheet60& g = Sets();
  long first = 0, last = 0;
  search::SelectedRows(g, &first, &last);
  if (first < 1) return;
  g.InsertRows(first, 1);
  // The new row is inserted above its source, which moves down by one: duplicating row 4 copies
  // row 5 into the new row 4.
  const long from = first + 1;
  for (long c : {1L, 2L, 3L, 5L, 6L, 7L, 8L, 9L, 10L, 12L, 13L, 15L}) {
    if (c == COL_SHAPE) sheet::SetValueCombo(g, c, first, std::max(0, sheet::GetValueCombo(g, c, from)));
    else sheet::SetText(g, c, first, sheet::GetTextStr(g, c, from));
  }
  SetKyoudoButton(g, first, KyoudoKind(sheet::GetButtonTextStr(g, COL_STRENGTH, from)));
  // The locks depend on the shape and the range check, so they are set after both are copied.
  UpdateRowLock(g, first);
  AfterRowCommand();
}

void CStage1_LineKeijouDlg::OnDeleteRows() {
  CSpreadSheet60& g = Sets();
  long first = 0, last = 0;
  search::SelectedRows(g, &first, &last);
  if (first < 1) return;
  // The count also tells how many rows to blank at the bottom: after deleting rows 3 to 5 of 100,
  // these are rows 98 to 100.
  const long n = last - first + 1;
  g.DeleteRows(first, n);
  // The new bottom rows show the default strength like every other blank row.
  for (long r = g.GetMaxRows() - n + 1; r <= g.GetMaxRows(); ++r) BlankRow(g, r, true);
  AfterRowCommand();
}

// Builds two title lines and then one line for each row of the grid, blank rows included, with
// tabs between the cells.
CString CStage1_LineKeijouDlg::MakeClipboardText() {
  CString text;
  auto line = [&text](const CString* cells) {
    for (int c = 0; c < kCols; ++c) {
      if (c) text += "\t";
      text += cells[c];
    }
    text += "\n";
  };
  CString cells[kCols];
  cells[0] = "すべり末端";
  cells[6] = "すべり形状";
  cells[7] = "すべり頭部";
  line(cells);
  for (int c = 0; c < kCols; ++c) cells[c] = kColumnTitles[c];
  line(cells);
  CSpreadSheet60& g = Sets();
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    for (long c = 1; c <= kCols; ++c) cells[c - 1] = sheet::GetTextStr(g, c, r);
    // The strength and the range check are not plain text cells: the first is read from the
    // button's face, the second written as ON or OFF.
    cells[COL_STRENGTH - 1] = sheet::GetButtonTextStr(g, COL_STRENGTH, r);
    cells[COL_RANGE_ON - 1] = sheet::GetTextInt(g, COL_RANGE_ON, r, 0) == 1 ? "ON" : "OFF";
    line(cells);
  }
  return text;
}

void CStage1_LineKeijouDlg::OnCopyPrevious() {
  if (!m_pCase || !m_pEngine) return;
  const int stage = GetStageNum();
  // Stage 3 copies from stage 1 and stage 4 from stage 3; any other stage has no source and
  // returns.
  CRepEngine* source = stage == 3 ? m_pCase->GetStg1RepEng() : stage == 4 ? m_pCase->GetStg3RepEng() : nullptr;
  if (!source || source == m_pEngine) return;
  if (stage == 4) {
    // The rows are read as without stage 4's slip ends at each excavation
    // face, which are given back however the copy ends: they are the
    // project's setting.
    struct KatanOff {
      // Members are initialised in the order of declaration, so katan holds the engine's state
      // before SetKatan(0) below changes it.
      CStg4Engine* e;
      int katan = e->GetKatan();
      ~KatanOff() { e->SetKatan(katan); }
    } off{m_pCase->GetStg4EnginePtr()};
    off.e->SetKatan(0);
    // LoadFromEngine overwrites the single row with that of the source, so the row is held here
    // and written back afterwards.
    const CLineRepeatSet single = GetRowData(Single(), 1);
    LoadFromEngine(source);
    SetRowData(Single(), 1, single);
  } else {
    LoadFromEngine(source);
  }
  // These settings are not read from the grid and go straight from engine to engine. m_bCopied
  // tells OnCancel to bring back the conditions of the opening as well.
  m_pEngine->CopyOtherCondition(source);
  m_pEngine->m_PassLine.Copy(&source->m_PassLine);
  m_pEngine->m_NotLine.Copy(&source->m_NotLine);
  m_bCopied = true;
  // LoadFromEngine has only changed the cells; this store brings the copied rows into m_pEngine.
  StoreLineArray();
  SetTempPoint(m_nRow, m_nCol);
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnFillByMembers() {
  CHokyoPattern* pattern = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!pattern) {
    AfxMessageBox("補強材が配置されていません。");
    return;
  }
  CStage1_HokyozaiDainyuDlg dlg(this);
  if (m_pEngine) dlg.m_Set = m_pEngine->GetLineLastMulti();
  if (dlg.DoModal() != IDOK) return;
  CShape points;
  // A pattern without member rows gives no points: the rows stay.
  if (search::MakeMemberPoints(m_pCase, pattern, dlg.m_Set, &points)) {
    CSpreadSheet60& g = Sets();
    // Only the slip ends are replaced. The angles, shape and head of each row stay and go with
    // whatever point lands in that row.
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
      sheet::SetText(g, COL_X, r, CString());
      sheet::SetText(g, COL_Y, r, CString());
    }
    const int n = points.GetSize();
    for (int i = 0; i < n && i < g.GetMaxRows(); ++i) {
      search::PutNumber(g, COL_X, i + 1, points.GetAt(i)->x, 3);
      search::PutNumber(g, COL_Y, i + 1, points.GetAt(i)->y, 3);
    }
    // With 105 points and 100 rows the first 100 are written and the message reports 5.
    if (n > g.GetMaxRows())
      AfxMessageBox(Format("すべり末端の行が足りないため、%d 本の補強材位置は代入されませんでした。", n - int(g.GetMaxRows())));
  }
  // The input is remembered after every OK, even if it gave no points.
  if (m_pEngine) m_pEngine->SetLineLastMulti(dlg.m_Set);
  StoreLineArray();
  SetTempPoint(m_nRow, m_nCol);
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnOpenPitch() {
  if (SubOpen()) return;
  // A sub window ends by a message sent from its own code, so it cannot be deleted while that
  // message is handled. It waits in m_closed until the next sub window is opened.
  m_closed.Clear();
  m_pPitchDlg = std::make_unique<CStage1_PitchDainyuDlg>(this);
  // The owner and the ground are handed over before Create, so they are in place when the window
  // starts.
  m_pPitchDlg->SetOwner(this, m_pCase, m_pCase ? m_pCase->GetActiveShape(1) : nullptr);
  if (m_pEngine) m_pPitchDlg->m_Set = m_pEngine->GetLineLastMulti();
  m_pPitchDlg->Create(CStage1_PitchDainyuDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pPitchDlg->ShowWindow(SW_SHOW);
  search::Redraw();
}

LRESULT CStage1_LineKeijouDlg::OnClosePitch(WPARAM result, LPARAM) {
  if (!m_pPitchDlg) return 0;
  if (result == search::kClosedOk) {
    CShape points;
    m_pPitchDlg->GetPitchPoints(&points);
    // No points (no pitch, an end missing, a ground the ends do not reach):
    // the rows stay as they are, whatever the write mode.
    if (points.GetSize() > 0) {
      CSpreadSheet60& g = Sets();
      long start = 1;
      // Write mode 1 appends below the last filled row; otherwise the old slip ends are emptied
      // and writing begins at row 1. Points beyond the last row of the grid are left out.
      if (m_pPitchDlg->GetWriteMode() == 1) {
        start = search::LastFilledRow(g) + 1;
      } else {
        for (long r = 1; r <= g.GetMaxRows(); ++r) {
          sheet::SetText(g, COL_X, r, CString());
          sheet::SetText(g, COL_Y, r, CString());
        }
      }
      for (int k = 0; k < points.GetSize() && start + k <= g.GetMaxRows(); ++k) {
        search::PutNumber(g, COL_X, start + k, points.GetAt(k)->x, 3);
        search::PutNumber(g, COL_Y, start + k, points.GetAt(k)->y, 3);
      }
      StoreLineArray();
      SetTempPoint(m_nRow, m_nCol);
    }
    // Remembered after OK even without points, but not after Cancel. It has to stand before Keep,
    // which takes the pointer over.
    if (m_pEngine) m_pEngine->SetLineLastMulti(m_pPitchDlg->m_Set);
  }
  m_closed.Keep(std::move(m_pPitchDlg));
  ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

LRESULT CStage1_LineKeijouDlg::OnOpenTuukaSen(WPARAM noPass, LPARAM) {
  if (SubOpen()) return 0;
  m_closed.Clear();
  m_pTuukaSenDlg = std::make_unique<CStage1_TuukaSenDlg>(this);
  // The sub window gets the addresses of three points of this window, so this object has to
  // outlive it. OnCloseTuukaSen resets the points.
  m_pTuukaSenDlg->SetData(m_pCase, m_pEngine, this, &m_ptPrevious, &m_ptMiddle, &m_ptNext, 1, noPass ? 1 : 0);
  m_pTuukaSenDlg->Create(CStage1_TuukaSenDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pTuukaSenDlg->ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

LRESULT CStage1_LineKeijouDlg::OnCloseTuukaSen(WPARAM, LPARAM) {
  m_closed.Keep(std::move(m_pTuukaSenDlg));
  m_ptPrevious = m_ptMiddle = m_ptNext = CDPoint();
  if (m_pEngine) ShowCounts(m_pEngine);
  ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

// The batch inputs go only into rows with both coordinates of the slip end; without this rule they
// would also fill the empty rows of the grid.
std::vector<long> CStage1_LineKeijouDlg::RowsWithEnd() {
  std::vector<long> rows;
  CSpreadSheet60& g = Sets();
  for (long r = 1; r <= g.GetMaxRows(); ++r)
    if (Cell(g, COL_X, r) != NO_VALUE && Cell(g, COL_Y, r) != NO_VALUE) rows.push_back(r);
  return rows;
}

void CStage1_LineKeijouDlg::OnBatchShape() {
  CArcSetLine1* set = GetLineSet();
  if (!set || SubOpen()) return;
  CStage1_LineIkkatuDlg dlg(this);
  dlg.m_Set.Copy(&set->m_DefaultSet);
  // m_nChoice holds the opposite of the "代入しない" flags: 1 means assign. Entry 0 is for the shape, 1
  // for the strength and 2 for the range check.
  dlg.m_bNoShape = set->m_nChoice[0] ? 0 : 1;
  if (dlg.DoModal() != IDOK) return;
  const bool assign = dlg.m_bNoShape == 0;
  const CLineRepeatSet& b = dlg.m_Set;
  CSpreadSheet60& g = Sets();
  for (long r : RowsWithEnd()) {
    // An empty batch cell leaves the rows alone: with only a pitch of 5 given, the angles of the
    // rows stay and their pitch becomes 5.
    if (b.m_dAngleFrom != NO_VALUE) search::PutNumber(g, COL_FROM, r, b.m_dAngleFrom, 2);
    if (b.m_dAngleTo != NO_VALUE) search::PutNumber(g, COL_TO, r, b.m_dAngleTo, 2);
    if (b.m_dAnglePitch != NO_VALUE) search::PutNumber(g, COL_PITCH, r, b.m_dAnglePitch, 2);
    // The shape has no empty state, so the flag decides whether it is assigned.
    if (assign && b.m_nLineType >= 0) sheet::SetValueCombo(g, COL_SHAPE, r, std::clamp(b.m_nLineType, 0, 2));
    UpdateRowLock(g, r);
  }
  set->m_nChoice[0] = assign ? 1 : 0;
  // The batch memory keeps the head fields of the other batch.
  set->m_DefaultSet.m_dAngleFrom = b.m_dAngleFrom;
  set->m_DefaultSet.m_dAngleTo = b.m_dAngleTo;
  set->m_DefaultSet.m_dAnglePitch = b.m_dAnglePitch;
  set->m_DefaultSet.m_nLineType = b.m_nLineType;
  StoreLineArray();
  SetTempPoint(m_nRow, m_nCol);
  UpdatePicture();
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnOpenHeadIkkatu() {
  CArcSetLine1* set = GetLineSet();
  if (!set || SubOpen()) return;
  m_closed.Clear();
  m_pHeadIkkatuDlg = std::make_unique<CStage1_LineHeadIkkatuDlg>(this);
  // The window works on a copy of the batch memory; Cancel drops it and the memory stays
  // unchanged.
  m_pHeadIkkatuDlg->m_Set.Copy(&set->m_DefaultSet);
  m_pHeadIkkatuDlg->m_bNoStrength = set->m_nChoice[1] ? 0 : 1;
  m_pHeadIkkatuDlg->m_bNoRange = set->m_nChoice[2] ? 0 : 1;
  m_pHeadIkkatuDlg->SetData(this, m_pCase ? m_pCase->GetActiveShape(1) : nullptr, m_pCase);
  m_pHeadIkkatuDlg->Create(CStage1_LineHeadIkkatuDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pHeadIkkatuDlg->ShowWindow(SW_SHOW);
  search::Redraw();
}

LRESULT CStage1_LineKeijouDlg::OnCloseHeadIkkatu(WPARAM result, LPARAM) {
  CArcSetLine1* set = GetLineSet();
  if (!m_pHeadIkkatuDlg) return 0;
  if (result == search::kClosedOk && set) {
    const CLineRepeatSet& b = m_pHeadIkkatuDlg->m_Set;
    const bool strength = m_pHeadIkkatuDlg->m_bNoStrength == 0;
    const bool range = m_pHeadIkkatuDlg->m_bNoRange == 0;
    CSpreadSheet60& g = Sets();
    for (long r : RowsWithEnd()) {
      // The head point, the angle and the limits are written whenever they are given. Only the
      // strength and the range check, which have no empty state, obey the flags.
      if (b.m_ptHead.IsValidPoint()) {
        search::PutNumber(g, COL_HEAD_X, r, b.m_ptHead.x, 3);
        search::PutNumber(g, COL_HEAD_Y, r, b.m_ptHead.y, 3);
      }
      if (b.m_dAngle2 != NO_VALUE) search::PutNumber(g, COL_HEAD_ANGLE, r, b.m_dAngle2, 2);
      if (b.m_dHeadXFrom != NO_VALUE) search::PutNumber(g, COL_RANGE_FROM, r, b.m_dHeadXFrom, 3);
      if (b.m_dHeadXTo != NO_VALUE) search::PutNumber(g, COL_RANGE_TO, r, b.m_dHeadXTo, 3);
      if (strength) SetKyoudoButton(g, r, b.m_nStrengthType);
      if (range) sheet::SetText(g, COL_RANGE_ON, r, b.m_bHeadRange == 1 ? "1" : "0");
      // The range check may have changed, and with shape 1 it opens or locks the limits.
      UpdateRowLock(g, r);
    }
    set->m_nChoice[1] = strength ? 1 : 0;
    set->m_nChoice[2] = range ? 1 : 0;
    // Only the head fields are remembered here; the angles and the shape belong to OnBatchShape.
    set->m_DefaultSet.m_ptHead = b.m_ptHead;
    set->m_DefaultSet.m_dAngle2 = b.m_dAngle2;
    set->m_DefaultSet.m_nStrengthType = b.m_nStrengthType;
    set->m_DefaultSet.m_bHeadRange = b.m_bHeadRange;
    set->m_DefaultSet.m_dHeadXFrom = b.m_dHeadXFrom;
    set->m_DefaultSet.m_dHeadXTo = b.m_dHeadXTo;
    StoreLineArray();
    SetTempPoint(m_nRow, m_nCol);
  }
  // The reference b above points into the sub window, so the pointer is handed over only after its
  // last use.
  m_closed.Keep(std::move(m_pHeadIkkatuDlg));
  ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

LRESULT CStage1_LineKeijouDlg::OnOpenHeadList(WPARAM, LPARAM) {
  if (SubOpen()) return 0;
  m_closed.Clear();
  m_pHeadListDlg = std::make_unique<CStage1_LineHeadListDlg>(this);
  // The sub window receives the set itself and not a copy, so its edits reach the engine before
  // this window is confirmed. This is why OnCancel needs m_HeadBackup.
  m_pHeadListDlg->SetData(m_pCase, m_pEngine, GetLineSet(), this, GetStageNum());
  m_pHeadListDlg->Create(CStage1_LineHeadListDlg::IDD, nullptr);
  ShowWindow(SW_HIDE);
  m_pHeadListDlg->ShowWindow(SW_SHOW);
  search::Redraw();
  return 0;
}

// OK and Cancel are treated alike, since the list window has already kept its points or put them
// back.
LRESULT CStage1_LineKeijouDlg::OnCloseHeadList(WPARAM, LPARAM) {
  m_closed.Keep(std::move(m_pHeadListDlg));
  ShowWindow(SW_SHOW);
  SetTempPoint(m_nRow, m_nCol);
  search::Redraw();
  return 0;
}

void CStage1_LineKeijouDlg::OnOK() {
  if (SubOpen()) return;
  // A set of inclinations the search would find nothing in stays open to be mended.
  CSpreadSheet60& g = Sets();
  for (long row = 1; row <= g.GetMaxRows(); ++row) {
    const CLineRepeatSet s = GetRowData(g, row);
    // Rows that IsValid refuses are not tested, as they would not be stored either.
    if (!s.IsValid() || !search::PitchRefused(s.m_dAngleFrom, s.m_dAngleTo, s.m_dAnglePitch)) continue;
    AfxMessageBox(search::PitchRefusalText(Format("%ld行目の傾斜角", row)), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  int clearOnOK = 0;
  // What OK would keep is built in a scratch engine, so the question can be asked before SaveInto
  // writes to m_pEngine.
  CRepEngine kept;
  KeptOnOK(kept);
  const bool changed =
      m_pEngine && (SearchSettingBytes(kept, SearchShape::kLine) != m_strOpeningSettings || ChangesSlipEnd());
  const bool backChanged = m_pEngine && search::ChangesBackAnalysis(m_pSecond, kept, SearchShape::kLine);
  // The window stays open, closes as by Cancel, or goes on to save; clearOnOK returns which
  // results have to go in the last case.
  switch (search::AskAboutKeptSettings(m_pCase, m_pEngine, kRangeChanged, changed, backChanged, clearOnOK)) {
    case search::KeptSettings::kStay: return;
    case search::KeptSettings::kPutBack: OnCancel(); return;
    case search::KeptSettings::kKeep: break;
  }
  SaveInto(m_pEngine);
  if (GetStageNum() == 4 && m_pCase) m_pCase->GetStg4EnginePtr()->SetKatan(IsDlgButtonChecked(IDC_KATAN) ? 1 : 0);
  // The second engine is copied from m_pEngine, so it has to follow SaveInto.
  if (m_pSecond && m_pEngine) m_pSecond->CopyKeijyouSet(m_pEngine);
  // The new settings are kept: the results given up for them go now.
  if (clearOnOK) search::ClearRangeResults(m_pCase, clearOnOK);
  // Finish sets m_pCase to null; every step that needs the case has to stand above it.
  Finish();
  stage::SendModified();
}

// The stage 4 switch is kept in CStg4Engine and not in the CRepEngine whose settings OnOK
// compares, so it needs a test of its own.
bool CStage1_LineKeijouDlg::ChangesSlipEnd() const {
  if (GetStageNum() != 4 || !m_pCase || !IsCreated()) return false;
  return (IsDlgButtonChecked(IDC_KATAN) != 0) != (m_pCase->GetStg4EnginePtr()->GetKatan() != 0);
}

// Serves both the real save and the scratch engine of KeptOnOK, so the comparison covers the same
// fields that OK stores. StoreLineArrayInto does nothing for a null set.
void CStage1_LineKeijouDlg::SaveInto(CRepEngine* engine) {
  if (!engine) return;
  auto* set = dynamic_cast<CArcSetLine1*>(engine->GetArcSet(6));
  StoreLineArrayInto(set);
  search::StoreNoPassStrata(Strata(), engine);
  if (set) set->m_nHeadSource = m_nHeadMode;
}

// The copy comes first, so settings not shown in the window are equal on both sides of the
// comparison; then the contents of the window are laid over them.
void CStage1_LineKeijouDlg::KeptOnOK(CRepEngine& kept) {
  if (!m_pEngine) return;
  kept.CopyKeijyouSet(m_pEngine);
  SaveInto(&kept);
}

// Without an engine the result is empty, and OnOK then makes no comparison.
std::string CStage1_LineKeijouDlg::SettingsOnOK() {
  if (!m_pEngine) return std::string();
  CRepEngine kept;
  KeptOnOK(kept);
  return SearchSettingBytes(kept, SearchShape::kLine);
}

void CStage1_LineKeijouDlg::OnCancel() {
  if (SubOpen()) return;
  if (m_pEngine) {
    // The lines and the limit come from the copies of SetStagePtr, the trial sets and the head
    // list from those of OnInitDialog.
    m_pEngine->m_PassLine.Copy(&m_PassLine);
    m_pEngine->m_NotLine.Copy(&m_NotLine);
    m_pEngine->m_Limit.Copy(&m_Limit);
    if (CArcSetLine1* set = GetLineSet()) {
      set->m_aryLine.Copy(&m_SetsBackup);
      set->m_HeadList.CopyPoints(&m_HeadBackup);
    }
    // What the copy of the previous stage's conditions brought in goes too.
    if (m_bCopied && m_pOpening) m_pEngine->CopyOtherCondition(m_pOpening.get());
  }
  Finish();
}

// The common end of OK and Cancel. The marker is taken out of the case only if it is still this
// window's, whereas m_tmpShape is cleared in any case. The window is hidden and not destroyed, as
// one of its own handlers is still running.
void CStage1_LineKeijouDlg::Finish() {
  if (m_pCase) {
    if (m_pCase->m_tmpPoint == &m_ptMarker) m_pCase->m_tmpPoint = nullptr;
    m_pCase->m_tmpShape = nullptr;
  }
  // The closed window waits for the next one to be deleted and may outlive
  // its case (a project opened meanwhile): it touches the case no more.
  m_pCase = nullptr;
  ShowWindow(SW_HIDE);
  if (m_pStage) m_pStage->ResetLineKeijouDlgHandle();
  search::Redraw();
}

void CStage1_LineKeijouDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }
