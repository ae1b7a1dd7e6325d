/*
 * Lets a person set up to ten slope ranges for placing reinforcement, and their priorities in a
 * second, modal dialog. OnInitDialog copies the engine's ranges into m_Area, and the controls show
 * the one at m_nCurrent. Handlers write edits into that copy, while ShowCurrent goes the other way
 * and fills the controls from it, so pending check boxes have to be stored before it runs. Clicks
 * in the view arrive through OnViewLButtonDown and set the end point marked in the grid. The
 * engine gets the ranges only in OnAreaOk, after the checks there pass; cancelling drops the copy.
 */
#include "stage/arrangement/area_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_messages.h"

namespace area_layout {
using D = CStage2_AreaDlg;
constexpr NumSettings kJogaiNum = {.decimals = 3, .lo = 0, .hi = 99.999};
constexpr NumSettings kFixedNum = {.decimals = 3, .lo = 0, .hi = 9.999};
// The lower limit is 0.01, not 0 as for the fixed lengths: these values multiply the vertical
// spacing.
constexpr NumSettings kTimesNum = {.decimals = 2, .lo = 0.01, .hi = 9.99};
constexpr NumSettings kCountNum = {.decimals = 0, .lo = 1, .hi = 99, .integer = true};
constexpr double kCoordLimit = 9999.999;

// Texts are given as column, row, text, with row 0 and column 0 as the headers. MarkTargetRow
// later rewrites the two row headers to show which end is being set.
const GridDesign kEndsGrid = {
    .rows = 2,
    .columns = {{"X座標", 8.0, GRID_TYPE_NUMBER, 4, -kCoordLimit, kCoordLimit},
                {"Y座標", 8.0, GRID_TYPE_NUMBER, 4, -kCoordLimit, kCoordLimit}},
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = {{0, 0, "ﾏｳｽ可"}, {0, 1, "上端点"}, {0, 2, "下端点"}},
};

// Builds both variants from one list. For SERAC some controls are left out altogether (the maximum
// count, the lower exclusion, the frame extension), while others are made but hidden. The hidden
// start-type buttons have to exist: DDX_Radio numbers the buttons by their place in the group, so
// types 0 to 4 mean the same in both dialogs.
DialogTemplate MakeAreaTemplate(bool serac) {
  DialogTemplate t = {serac ? UINT{CStage2_AreaSeracDlg::IDD} : UINT{D::IDD}, "配置のり面の選択", 420, 312, {}};
  const UINT s3 = serac ? UINT{WS_HIDDEN} : 0u;  // what the SERAC dialog does not offer
  auto& c = t.controls;
  c = {
      {CtlKind::ComboList, D::IDC_RANGE, "", 7, 7, 70, 120, WS_TABSTOP},
      {CtlKind::Static, -1, "優先順位", 84, 9, 34, 9},
      {CtlKind::Static, D::IDC_PRIORITY, "", 120, 9, 16, 9},
      {CtlKind::PushButton, D::IDC_PRIORITY_CHANGE, "優先順位変更", 140, 6, 56, 14, WS_TABSTOP},
      {CtlKind::PushButton, D::IDC_CLEAR, "クリア", 200, 6, 36, 14, WS_TABSTOP},
      {CtlKind::Grid, D::IDC_ENDS, "", 7, 24, 136, 48, WS_TABSTOP, {}, &kEndsGrid},
      {CtlKind::Static, -1, "のり長 = ", 7, 76, 36, 9},
      {CtlKind::Static, D::IDC_NORI_LEN, "", 45, 76, 40, 9},
      {CtlKind::Static, -1, "（m）", 87, 76, 20, 9},
      {CtlKind::RadioButton, D::IDC_LINE_SINGLE, "単線", 130, 75, 40, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, D::IDC_LINE_GROUND, "連続線", 172, 75, 50, 10},
  };
  if (!serac) {
    c.push_back({CtlKind::Static, D::IDC_MAX_LABEL, "配置制限     最大", 7, 90, 66, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_MAX_COUNT, "", 75, 88, 24, 12, WS_TABSTOP | WS_GROUP, kCountNum});
    c.push_back({CtlKind::Static, D::IDC_MAX_UNIT, "本まで", 102, 90, 30, 9});
  }
  // WS_GROUP on the check box ends the line-type radio group when the maximum-count field, which
  // otherwise ends it, is left out.
  const std::vector<ControlItem> middle = {
      {CtlKind::CheckBox, D::IDC_JOGAI, "指定した範囲内で除外区間を設ける", 7, 106, 200, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::Static, D::IDC_JOGAI_TOP_LABEL, "上端点から", 18, 122, 44, 9},
      {CtlKind::NumEdit, D::IDC_JOGAI_TOP, "", 64, 120, 36, 12, WS_TABSTOP, kJogaiNum},
      {CtlKind::Static, D::IDC_JOGAI_TOP_UNIT, "（m）まで除外", 102, 122, 56, 9},
  };
  c.insert(c.end(), middle.begin(), middle.end());
  if (!serac) {
    c.push_back({CtlKind::Static, D::IDC_JOGAI_BOTTOM_LABEL, "下端点から", 18, 138, 44, 9});
    c.push_back({CtlKind::NumEdit, D::IDC_JOGAI_BOTTOM, "", 64, 136, 36, 12, WS_TABSTOP, kJogaiNum});
    c.push_back({CtlKind::Static, D::IDC_JOGAI_BOTTOM_UNIT, "（m）まで除外", 102, 138, 56, 9});
  }
  // The five start-type buttons must stay adjacent and in this order, since their position is the
  // value stored as StartType. WS_GROUP on the first opens the group and on the first value field
  // closes it.
  const std::vector<ControlItem> rest = {
      {CtlKind::Static, -1, "メモ", 7, 156, 20, 9},
      {CtlKind::Edit, D::IDC_MEMO, "", 30, 154, 206, 12, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "指定方法 （ 補強材の配置開始位置 ）", 7, 172, 230, 84},
      {CtlKind::RadioButton, D::IDC_START0, "範囲内で中央割付", 14, 184, 80, 10, WS_TABSTOP | WS_GROUP | s3},
      {CtlKind::RadioButton, D::IDC_START1, "上端側から割付", 14, 198, 80, 10},
      {CtlKind::RadioButton, D::IDC_START2, "下端側から割付", 14, 212, 80, 10},
      {CtlKind::RadioButton, D::IDC_START3, "上端側から割付", 14, 226, 80, 10, s3},
      {CtlKind::RadioButton, D::IDC_START4, "下端側から割付", 14, 240, 80, 10, s3},
      {CtlKind::Static, -1, "固定長 =", 100, 198, 38, 9},
      {CtlKind::NumEdit, D::IDC_START_VALUE1, "", 140, 196, 36, 12, WS_TABSTOP | WS_GROUP, kFixedNum},
      {CtlKind::Static, -1, "(m)", 178, 198, 16, 9},
      {CtlKind::Static, -1, "固定長 =", 100, 212, 38, 9},
      {CtlKind::NumEdit, D::IDC_START_VALUE2, "", 140, 210, 36, 12, WS_TABSTOP, kFixedNum},
      {CtlKind::Static, -1, "(m)", 178, 212, 16, 9},
      {CtlKind::Static, D::IDC_START3_LABEL, "縦間隔×", 100, 226, 38, 9, s3},
      {CtlKind::NumEdit, D::IDC_START_VALUE3, "", 140, 224, 36, 12, WS_TABSTOP | s3, kTimesNum},
      {CtlKind::Static, D::IDC_START3_UNIT, "倍", 178, 226, 16, 9, s3},
      {CtlKind::Static, D::IDC_START4_LABEL, "縦間隔×", 100, 240, 38, 9, s3},
      {CtlKind::NumEdit, D::IDC_START_VALUE4, "", 140, 238, 36, 12, WS_TABSTOP | s3, kTimesNum},
      {CtlKind::Static, D::IDC_START4_UNIT, "倍", 178, 240, 16, 9, s3},
      {CtlKind::Picture, D::IDC_PICTURE_RANGE, "", 244, 7, 170, 100},
      {CtlKind::Picture, D::IDC_PICTURE_START, "", 244, 112, 170, 100},
      {CtlKind::CheckBox, D::IDC_AUTO_GROUND, "地表面を自動設定(手入力のみ有効)", 244, 220, 170, 10, WS_TABSTOP},
      {CtlKind::CheckBox, D::IDC_MOUSE, "ﾏｳｽ入力", 244, 236, 50, 10, WS_TABSTOP},
      {CtlKind::Static, -1, "(+Shiftで節点選択、+Ctrlで線上選択)", 244, 248, 170, 9},
      {CtlKind::PushButton, D::IDC_OK, "OK", 308, 290, 50, 14, WS_TABSTOP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 364, 290, 50, 14, WS_TABSTOP},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  if (!serac) {
    c.push_back({CtlKind::GroupBox, D::IDC_ENCHOU_GROUP, "のり枠の延長", 7, 262, 230, 36});
    c.push_back({CtlKind::CheckBox, D::IDC_ENCHOU, "配置範囲まで延長する", 14, 276, 90, 10, WS_TABSTOP});
    c.push_back({CtlKind::Static, D::IDC_ENCHOU_NOTE1, "※[のり枠工、台形ﾌﾚｰﾑ、RTﾌﾚｰﾑ", 106, 274, 128, 9});
    c.push_back({CtlKind::Static, D::IDC_ENCHOU_NOTE2, "GTF受圧板工法] のみ適用", 112, 284, 120, 9});
  }
  return t;
}
// The templates are built at program start, in the order written here. They hold the address of
// kEndsGrid and are handed to the registrars below, so the grid must stay above them and the
// registrars after them.
const DialogTemplate kAreaTemplate = MakeAreaTemplate(false);
const DialogTemplate kAreaSeracTemplate = MakeAreaTemplate(true);
const plat::DialogTemplateRegistrar kAreaRegistered(kAreaTemplate);
const plat::DialogTemplateRegistrar kAreaSeracRegistered(kAreaSeracTemplate);

// The priority column admits -99 to 99, wider than the 1 to 10 that is accepted; OnPriorityChanged
// makes the narrower check and gives the message.
const GridDesign kPriorityGrid = {
    .rows = 10,
    .columns = {{"優先順位", 8.0, GRID_TYPE_NUMBER, 0, -99, 99}, {"のり長(m)", 9.0, GRID_TYPE_STATIC, 3, 0, 0, 0, true}},
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = {{0, 1, "範囲 1"}, {0, 2, "範囲 2"}, {0, 3, "範囲 3"}, {0, 4, "範囲 4"}, {0, 5, "範囲 5"},
              {0, 6, "範囲 6"}, {0, 7, "範囲 7"}, {0, 8, "範囲 8"}, {0, 9, "範囲 9"}, {0, 10, "範囲10"}},
};
const DialogTemplate kPriorityTemplate = {
    CStage2_AreaPriorityDlg::IDD, "優先順位の設定", 170, 200,
    {
        {CtlKind::Static, -1, "優先順位の数値が小さい方から補強材を配置していきます。", 7, 7, 156, 18},
        {CtlKind::Grid, CStage2_AreaPriorityDlg::IDC_GRID, "", 7, 28, 156, 144, WS_TABSTOP, {}, &kPriorityGrid},
        {CtlKind::PushButton, CStage2_AreaPriorityDlg::IDC_OK, "OK", 57, 180, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 113, 180, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPriorityRegistered(kPriorityTemplate);

constexpr COLORREF kTargetColour = RGB(0xFF, 0xFF, 0xC0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
}  // namespace area_layout

// ---- 11050 / 11415 ----

CStage2_AreaDlg::CStage2_AreaDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  using D = CStage2_AreaDlg;
  On(CBN_SELCHANGE, IDC_RANGE, &D::OnRangeChange);
  On(BN_CLICKED, IDC_LINE_SINGLE, &D::OnLineType);
  On(BN_CLICKED, IDC_LINE_GROUND, &D::OnLineType);
  for (int id : {IDC_START0, IDC_START1, IDC_START2, IDC_START3, IDC_START4}) On(BN_CLICKED, id, &D::OnStartType);
  On(BN_CLICKED, IDC_JOGAI, &D::OnJogai);
  On(BN_CLICKED, IDC_CLEAR, &D::OnClear);
  On(BN_CLICKED, IDC_PRIORITY_CHANGE, &D::OnPriority);
  On(BN_CLICKED, IDC_OK, &D::OnAreaOk);
  On(BN_CLICKED, IDC_AUTO_GROUND, [this] { UpdateData(TRUE); });
  On(BN_CLICKED, IDC_MOUSE, [this] { UpdateData(TRUE); });
  // The fields below reach the range when they lose the focus. Apart from the upper exclusion on
  // SERAC, StoreChecks does not read them again, so these handlers are what saves them. m_nCurrent
  // is looked up when the handler runs, so it must still be the range the text was typed for.
  On(EN_KILLFOCUS, IDC_MAX_COUNT, [this] { m_Area[m_nCurrent].MaxCount = arrange::EditInt(*this, IDC_MAX_COUNT); });
  On(EN_KILLFOCUS, IDC_JOGAI_TOP, [this] { m_Area[m_nCurrent].JogaiUpper = arrange::EditValue(*this, IDC_JOGAI_TOP); });
  On(EN_KILLFOCUS, IDC_JOGAI_BOTTOM,
     [this] { m_Area[m_nCurrent].JogaiLower = arrange::EditValue(*this, IDC_JOGAI_BOTTOM); });
  On(EN_KILLFOCUS, IDC_MEMO, [this] { m_Area[m_nCurrent].Memo = GetDlgItemText(IDC_MEMO); });
  const int values[4] = {IDC_START_VALUE1, IDC_START_VALUE2, IDC_START_VALUE3, IDC_START_VALUE4};
  for (int i = 0; i < 4; ++i) {
    // i and id are captured by value, because the handler runs long after the loop has ended.
    const int id = values[i];
    On(EN_KILLFOCUS, id, [this, i, id] { m_Area[m_nCurrent].StartValue[i] = arrange::EditValue(*this, id); });
  }
}

// Must come before the window is made, as OnInitDialog reads the case and the engine. Either may
// be null: the combo then gets default names and m_Area keeps its initial contents.
void CStage2_AreaDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2* stage) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pStage = stage;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

// The control is dereferenced without a test, so call this only while the window exists;
// OnViewLButtonDown checks IsCreated first for that reason.
CSpreadSheet60& CStage2_AreaDlg::Ends() const { return *Item<CSpreadSheet60>(IDC_ENDS); }

// UpdateData(TRUE) reads every control listed here at once. A member changed in code must
// therefore be shown with UpdateData(FALSE) before the next read, or the old state of the control
// replaces it.
void CStage2_AreaDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_MOUSE, m_bMouse);
  DDX_Radio(pDX, IDC_LINE_SINGLE, m_nLineType);
  DDX_Radio(pDX, IDC_START0, m_nStartType);
  DDX_Check(pDX, IDC_JOGAI, m_bJogai);
  // The SERAC template has no such check box to exchange with.
  if (!IsSerac()) DDX_Check(pDX, IDC_ENCHOU, m_bEnchou);
  DDX_Check(pDX, IDC_AUTO_GROUND, m_bAutoGround);
}

BOOL CStage2_AreaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_RANGE);
  for (int i = 0; i < 10; ++i) {
    // A range the engine does not have still gets an entry, so the combo index always equals the
    // index into m_Area; index 0 without an engine range reads "範囲 1".
    CHokyoArea* a = m_pEngine ? m_pEngine->GetAreaPtrFromID(i) : nullptr;
    combo->AddString(a ? a->Name : Format("範囲 %d", i + 1));
    if (a) m_Area[i] = *a;
  }
  Item<CEdit>(IDC_MEMO)->SetLimitText(255);
  m_pGround = m_pCase ? m_pCase->GetShape(1, 0) : nullptr;
  m_nCurrent = 0;
  ShowCurrent();
  // ShowCurrent has already pushed the members to the controls, so this later value needs an
  // UpdateData(FALSE) of its own.
  m_bAutoGround = m_pEngine ? m_pEngine->AutoGround : 0;
  UpdateData(FALSE);
  MarkTargetRow(1);
  const int type = m_pCase ? m_pCase->GetKohoType() : 0;
  // For type 6 neither the exclusion nor the maximum count is offered.
  if (type == 6)
    arrange::ShowIds(*this,
                     {IDC_JOGAI, IDC_MAX_LABEL, IDC_MAX_UNIT, IDC_JOGAI_TOP_LABEL, IDC_JOGAI_TOP_UNIT, IDC_JOGAI_BOTTOM_LABEL,
                      IDC_JOGAI_BOTTOM_UNIT, IDC_MAX_COUNT, IDC_JOGAI_TOP, IDC_JOGAI_BOTTOM},
                     false);
  if (!IsSerac())
    arrange::ShowIds(*this, {IDC_ENCHOU_GROUP, IDC_ENCHOU, IDC_ENCHOU_NOTE1, IDC_ENCHOU_NOTE2},
                     type == 0 || type == 4 || type == 10);
  // The grid's events are attached only after the first fill, so nothing written during the set-up
  // can reach the handlers.
  CSpreadSheet60& g = Ends();
  GridEvents& e = g.Events();
  e.change = [this](long col, long row) { OnEndChanged(col, row); };
  e.click = [this](long, long row) { MarkTargetRow(row); };
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow >= 1) MarkTargetRow(newRow);
  };
  e.keyDown = [this](short* key, short) {
    // Delete empties the active cell, and the key is set to 0 so that it counts as dealt with.
    // Both ends are then read back from the grid; if one is no longer a valid point, the length
    // becomes NO_VALUE and its text goes blank.
    if (*key != VK_DELETE) return;
    *key = 0;
    CSpreadSheet60& grid = Ends();
    sheet::SetText(grid, grid.GetActiveCol(), grid.GetActiveRow(), CString());
    ReadEnds();
    UpdateNoriLength();
    WriteEnds();
    Redraw();
  };
  UpdatePictures();
  Redraw();
  return TRUE;
}

// Overwrites the members and controls with the current range. Callers that want to keep ticks not
// yet stored call StoreChecks first, as OnRangeChange and OnPriority do.
void CStage2_AreaDlg::ShowCurrent() {
  CHokyoArea& a = m_Area[m_nCurrent];
  Item<CComboBox>(IDC_RANGE)->SetCurSel(m_nCurrent);
  SetDlgItemText(IDC_PRIORITY, Format("%d", a.Priority));
  // Mouse input is switched on again whenever a range is shown, even if the person had turned it
  // off.
  m_bMouse = 1;
  WriteEnds();
  m_nLineType = a.LineType;
  m_bEnchou = a.ExtendFrame;
  m_bJogai = a.Jogai;
  if (!IsSerac()) arrange::SetEditInt(*this, IDC_MAX_COUNT, a.MaxCount);
  arrange::SetEditValue(*this, IDC_JOGAI_TOP, a.JogaiUpper);
  arrange::SetEditValue(*this, IDC_JOGAI_BOTTOM, a.JogaiLower);
  SetDlgItemText(IDC_MEMO, a.Memo);
  m_nStartType = a.StartType;
  const int values[4] = {IDC_START_VALUE1, IDC_START_VALUE2, IDC_START_VALUE3, IDC_START_VALUE4};
  for (int i = 0; i < 4; ++i) arrange::SetEditValue(*this, values[i], a.StartValue[i]);
  // The assignments above change members only; this puts them on the screen. Without it the next
  // UpdateData(TRUE) would carry the previous range's choices into this one.
  UpdateData(FALSE);
  EnableJogai();
  EnableStartValues();
  ShowSeracJogai();
}

void CStage2_AreaDlg::WriteEnds() {
  CSpreadSheet60& g = Ends();
  const CHokyoArea& a = m_Area[m_nCurrent];
  const CDPoint ends[2] = {a.UpperPt, a.LowerPt};
  for (int r = 0; r < 2; ++r) {
    sheet::SetText(g, 1, r + 1, ends[r].x, 4);
    sheet::SetText(g, 2, r + 1, ends[r].y, 4);
  }
  SetDlgItemText(IDC_NORI_LEN, a.NoriLength == NO_VALUE ? CString() : Format("%.3lf", a.NoriLength));
}

// Takes both ends from the cell texts, so the points become what the grid displays, not the values
// they held before.
void CStage2_AreaDlg::ReadEnds() {
  CSpreadSheet60& g = Ends();
  CHokyoArea& a = m_Area[m_nCurrent];
  a.UpperPt = CDPoint(sheet::GetText(g, 1, 1), sheet::GetText(g, 2, 1));
  a.LowerPt = CDPoint(sheet::GetText(g, 1, 2), sheet::GetText(g, 2, 2));
}

// Works out the length for the current range but does not show it; WriteEnds has to follow. If
// either end is not a valid point the length is NO_VALUE. With no ground line, line type 0 gives
// the straight distance, for example 5 for (0, 3) and (4, 0), and line type 1 gives NO_VALUE.
void CStage2_AreaDlg::UpdateNoriLength() {
  CHokyoArea& a = m_Area[m_nCurrent];
  if (!a.UpperPt.IsValidPoint() || !a.LowerPt.IsValidPoint()) {
    a.NoriLength = NO_VALUE;
    return;
  }
  if (!m_pGround) {
    // Without a ground line only the straight distance can be measured.
    a.NoriLength = a.LineType == 0 ? std::hypot(a.UpperPt.x - a.LowerPt.x, a.UpperPt.y - a.LowerPt.y) : NO_VALUE;
    return;
  }
  // Copies are passed by pointer, so the range's own ends stay as entered whatever the call does
  // with them.
  CDPoint top = a.UpperPt;
  CDPoint bottom = a.LowerPt;
  a.NoriLength = m_pGround->GetKukanlength(&top, &bottom, a.LineType);
}

// Marks the end that the next click in the view will set, with an asterisk and a background
// colour, and makes its row the active one. OnViewLButtonDown goes by the active row, so mark and
// active row have to agree.
void CStage2_AreaDlg::MarkTargetRow(long row) {
  if (row != 1 && row != 2) return;
  m_nTargetRow = row;
  CSpreadSheet60& g = Ends();
  sheet::SetText(g, 0, 1, row == 1 ? "上端 *" : "上端点");
  sheet::SetText(g, 0, 2, row == 2 ? "下端 *" : "下端点");
  sheet::SetBackColorBlock(g, 1, 1, 2, 1, row == 1 ? area_layout::kTargetColour : area_layout::kWhite);
  sheet::SetBackColorBlock(g, 1, 2, 2, 2, row == 2 ? area_layout::kTargetColour : area_layout::kWhite);
  // Moves only when the row differs, which keeps a leaveCell event that leads here from causing
  // another move. The column is kept, or set to 1 when a header is active.
  if (g.GetActiveRow() != row) g.SetActiveCell(g.GetActiveCol() >= 1 ? g.GetActiveCol() : 1, row);
}

// Type n from 1 to 4 uses StartValue[n - 1], so only that field is enabled: type 2 opens the
// second field. Type 0, centred in the range, needs no value and disables all four.
void CStage2_AreaDlg::EnableStartValues() {
  const int values[4] = {IDC_START_VALUE1, IDC_START_VALUE2, IDC_START_VALUE3, IDC_START_VALUE4};
  for (int i = 0; i < 4; ++i) arrange::EnableIds(*this, {values[i]}, m_nStartType == i + 1);
}

void CStage2_AreaDlg::EnableJogai() {
  arrange::EnableIds(*this, {IDC_JOGAI_TOP, IDC_JOGAI_BOTTOM}, m_bJogai != 0);
}

// In the SERAC dialog the exclusion from the upper end is offered only when placing starts from
// the lower end (type 2).
void CStage2_AreaDlg::ShowSeracJogai() {
  if (!IsSerac()) return;
  arrange::ShowIds(*this, {IDC_JOGAI, IDC_JOGAI_TOP_LABEL, IDC_JOGAI_TOP, IDC_JOGAI_TOP_UNIT}, m_nStartType == 2);
}

// Chooses both pictures from the members, not from the controls, so UpdateData(TRUE) or
// ShowCurrent has to come first. For example, type 7 with a continuous line, exclusion ticked and
// start type 3 gives range picture 11364 and start picture 11361.
void CStage2_AreaDlg::UpdatePictures() {
  const int type = m_pCase ? m_pCase->GetKohoType() : 0;
  const CHokyoArea& a = m_Area[m_nCurrent];
  const bool ground = m_nLineType == 1;
  int range = 0;
  int start = 0;
  // DDX_Radio yields -1 when no button is checked; anything outside 0 to 4 falls back to 0 so that
  // the tables below are not read out of bounds.
  const int s = m_nStartType >= 0 && m_nStartType <= 4 ? m_nStartType : 0;
  if (IsSerac()) {
    const bool fromLower = s == 2;
    range = ground ? (fromLower ? 11429 : 11428) : (fromLower ? 11427 : 11426);
    static const int kStart[5] = {11176, 11424, 11425, 11242, 11241};
    start = kStart[s];
  } else {
    const bool netGroup = type == 6 || type == 7 || type == 8 || type == 11 || type == 12;
    const bool jogai = m_bJogai != 0;
    if (netGroup)
      range = ground ? (jogai ? 11364 : 11365) : (jogai ? 11362 : 11363);
    else
      range = ground ? (jogai ? 11182 : 11181) : (jogai ? 11180 : 11179);
    static const int kNet[5] = {11358, 11359, 11360, 11361, 11357};
    static const int kOther[5] = {11176, 11177, 11178, 11242, 11241};
    start = netGroup ? kNet[s] : kOther[s];
  }
  (void)a;
  ChangePic(this, IDC_PICTURE_RANGE, range, 2, true);
  ChangePic(this, IDC_PICTURE_START, start, 2, true);
}

// Saves the ticks whose own handlers do not write them to the range. The line type and start type
// are absent here because OnLineType and OnStartType store them on the click.
void CStage2_AreaDlg::StoreChecks() {
  UpdateData(TRUE);
  CHokyoArea& a = m_Area[m_nCurrent];
  a.Jogai = m_bJogai;
  if (!IsSerac()) a.ExtendFrame = m_bEnchou;
  if (IsSerac()) a.JogaiUpper = arrange::EditValue(*this, IDC_JOGAI_TOP);
}

void CStage2_AreaDlg::Redraw() { stage::SendRedraw(); }

void CStage2_AreaDlg::OnRangeChange() {
  // Has to come before m_nCurrent changes, or the ticks of the old range would be stored in the
  // new one.
  StoreChecks();
  const int sel = Item<CComboBox>(IDC_RANGE)->GetCurSel();
  // With nothing selected the index is -1, and the current range stays.
  if (sel >= 0 && sel < 10) m_nCurrent = sel;
  ShowCurrent();
  UpdatePictures();
  Redraw();
}

void CStage2_AreaDlg::OnLineType() {
  UpdateData(TRUE);
  // The length depends on the line type, so this is stored before UpdateNoriLength, and WriteEnds
  // then shows the result.
  m_Area[m_nCurrent].LineType = m_nLineType;
  Redraw();
  UpdatePictures();
  UpdateNoriLength();
  WriteEnds();
}

void CStage2_AreaDlg::OnStartType() {
  UpdateData(TRUE);
  m_Area[m_nCurrent].StartType = m_nStartType;
  EnableStartValues();
  ShowSeracJogai();
  UpdatePictures();
}

// The tick stays in m_bJogai for now; StoreChecks copies it to the range on a change of range, on
// opening the priorities, or on OK.
void CStage2_AreaDlg::OnJogai() {
  UpdateData(TRUE);
  EnableJogai();
  UpdatePictures();
}

void CStage2_AreaDlg::OnClear() {
  CHokyoArea& a = m_Area[m_nCurrent];
  a.InitData();
  // The defaults depend on the construction type: SERAC always uses 3, the other dialog the case's
  // type, or 0 without a case.
  a.DefaultDataSiteiKoho(IsSerac() ? 3 : (m_pCase ? m_pCase->GetKohoType() : 0));
  ShowCurrent();
  // OnStartType reads the controls back, so it can run only after ShowCurrent has put the defaults
  // into them.
  OnStartType();
  Redraw();
}

void CStage2_AreaDlg::OnPriority() {
  // ShowCurrent reloads the ticks from m_Area after the dialog, so unsaved ones would be lost
  // without this.
  StoreChecks();
  CStage2_AreaPriorityDlg dlg;
  // The priority dialog writes straight into m_Area when it is accepted, and leaves it untouched
  // on cancel.
  dlg.SetAreas(m_Area);
  if (dlg.DoModal() != IDCANCEL) ShowCurrent();
}

// Takes the edited coordinate from the grid and the other from the range. With the automatic
// ground setting on and a ground line present, the other is derived: typing 12.5 as X also sets Y
// to the ground's height at 12.5, and typing Y looks up X. An emptied cell is stored as NO_VALUE
// and derives nothing.
void CStage2_AreaDlg::OnEndChanged(long col, long row) {
  if (row != 1 && row != 2) return;
  CSpreadSheet60& g = Ends();
  const double v = sheet::GetText(g, col, row);
  CHokyoArea& a = m_Area[m_nCurrent];
  CDPoint& end = row == 1 ? a.UpperPt : a.LowerPt;
  // Brings m_bAutoGround up to date before it is tested below.
  UpdateData(TRUE);
  if (col == 1) {
    end.x = v;
    if (m_bAutoGround && m_pGround && v != NO_VALUE) end.y = m_pGround->GetY(v);
  } else if (col == 2) {
    end.y = v;
    if (m_bAutoGround && m_pGround && v != NO_VALUE) end.x = m_pGround->GetX(v);
  }
  WriteEnds();
  UpdateNoriLength();
  WriteEnds();
  Redraw();
}

// Sets the end in the grid's active row to the clicked point as it stands; the automatic ground
// setting plays no part here. A null point, a window not yet made or mouse input switched off
// leaves the range alone.
void CStage2_AreaDlg::OnViewLButtonDown(CDPoint* point) {
  if (!point || !IsCreated()) return;
  UpdateData(TRUE);
  if (!m_bMouse) return;
  CSpreadSheet60& g = Ends();
  const long row = g.GetActiveRow();
  CHokyoArea& a = m_Area[m_nCurrent];
  if (row == 1) {
    a.UpperPt = CDPoint(point->x, point->y);
  } else if (row == 2) {
    a.LowerPt = CDPoint(point->x, point->y);
  } else {
    return;
  }
  WriteEnds();
  UpdateNoriLength();
  WriteEnds();
  // Moves on to the other end, so two clicks in a row set the upper and then the lower point, and
  // a third starts again at the upper.
  MarkTargetRow(row == 1 ? 2 : 1);
  Redraw();
}

// Draws the working copies, so edits show in the view before OK is pressed. The current range
// alone is highlighted.
void CStage2_AreaDlg::Draw(ViewInf* view) {
  CShape* ground = m_pCase ? m_pCase->GetActiveShape(1) : nullptr;
  for (int i = 0; i < 10; ++i) {
    m_Area[i].Highlight = i == m_nCurrent;
    m_Area[i].Draw(view, ground, true);
  }
}

void CStage2_AreaDlg::OnAreaOk() {
  StoreChecks();
  int missing = -1;
  // Indexed by priority directly, 1 to 10; element 0 stays unused.
  bool complete[11] = {};
  for (int i = 0; i < 10; ++i) {
    const CHokyoArea& a = m_Area[i];
    // A value of 0 counts as entered. Written as "not >= 0", the test takes a NaN as missing as
    // well as a negative number. A later range replaces an earlier one: if ranges 3 and 7 both
    // lack a value, the dialog turns to range 7.
    if (a.StartType >= 1 && a.StartType <= 4 && !(a.StartValue[a.StartType - 1] >= 0)) missing = i;
    if (a.Priority >= 1 && a.Priority <= 10 && a.IsValidSetting(true)) complete[a.Priority] = true;
  }
  if (missing >= 0) {
    StoreChecks();
    m_nCurrent = missing;
    ShowCurrent();
    UpdatePictures();
    AfxMessageBox(Format("範囲 %d において、入力されていない値があります。", missing + 1));
    return;
  }
  // Priorities of complete ranges must run from 1 without a hole. With 1, 2 and 4 complete, 3 sets
  // the gap and 4 brings the message; 1 to 3 pass, and so does no complete range at all.
  bool gap = false;
  for (int p = 1; p <= 10; ++p) {
    if (!complete[p]) {
      gap = true;
    } else if (gap) {
      AfxMessageBox("配置のり面の範囲は、優先順位の1番から設定してください。");
      return;
    }
  }
  // The arrangement was worked within the ranges in force: a change asks
  // about its results, and No keeps the window open and the ranges.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) {
    m_pEngine->AutoGround = m_bAutoGround;
    for (int i = 0; i < 10; ++i) {
      m_pEngine->SetAreaSetting(i, &m_Area[i]);
      // Normalizes the engine's range after the hand-over; the copy in m_Area is not touched.
      if (CHokyoArea* a = m_pEngine->GetAreaPtrFromID(i)) a->Normalize();
    }
  }
  if (!kept.Confirm("配置のり面の範囲")) return;
  Close();
  stage::SendRedraw();
  stage::SendModified();
}

// The default action only moves to the next control. The OK button has an id of its own and goes
// to OnAreaOk, so a stray Enter does not apply the ranges.
void CStage2_AreaDlg::OnOK() { NextDlgCtrl(); }

void CStage2_AreaDlg::OnCancel() {
  Close();
  stage::SendRedraw();
}

// m_pStage is read after DestroyWindow, so destroying the window must not free this object. The
// stage is told last, and both callers use no member afterwards; keep it that way.
void CStage2_AreaDlg::Close() {
  DestroyWindow();
  if (m_pStage) m_pStage->DeleteAreaDlg();
}

// Enter in an edit field moves on, and the loss of focus then stores the typed value through the
// handlers set in the constructor.
void CStage2_AreaDlg::OnEnterKey(CWnd* focus) {
  if (CMyDialog::IsEditWindow(focus)) {
    NextDlgCtrl();
    return;
  }
  CDialog::OnEnterKey(focus);
}

// ---- 11051 ----

CStage2_AreaPriorityDlg::CStage2_AreaPriorityDlg(CWnd* parent) : CMyDialog(IDD, parent) {
  On(BN_CLICKED, IDC_OK, [this] { TakeBack(); });
}

CSpreadSheet60& CStage2_AreaPriorityDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage2_AreaPriorityDlg::OnInitDialog() {
  CMyDialog::OnInitDialog();
  // Works on a copy so that cancelling leaves the caller's ranges as they were. Without areas the
  // dialog shows the copy's initial values and TakeBack writes nothing.
  if (m_pAreas)
    for (int i = 0; i < 10; ++i) m_Copy[i] = m_pAreas[i];
  Fill();
  Grid().Events().change = [this](long col, long row) { OnPriorityChanged(col, row); };
  return TRUE;
}

// Rewrites both columns from m_Copy, which also puts the old number back after a refused entry.
void CStage2_AreaPriorityDlg::Fill() {
  CSpreadSheet60& g = Grid();
  for (int i = 0; i < 10; ++i) {
    sheet::SetText(g, 1, i + 1, Format("%d", m_Copy[i].Priority));
    sheet::SetText(g, 2, i + 1, m_Copy[i].NoriLength == NO_VALUE ? CString() : Format("%.3f", m_Copy[i].NoriLength));
  }
}

void CStage2_AreaPriorityDlg::OnPriorityChanged(long col, long row) {
  if (col != 1 || row < 1 || row > 10) return;
  const double v = sheet::GetText(Grid(), 1, row);
  // An empty cell becomes 0 and is refused below; a fraction is cut off, so 3.7 counts as 3.
  const int number = v == NO_VALUE ? 0 : static_cast<int>(v);
  if (number < 1 || number > 10) {
    AfxMessageBox("1～10の範囲で順位を入力してください。");
  } else {
    CHokyoArea& edited = m_Copy[row - 1];
    // The range that held the number gets the edited range's old one, so distinct priorities stay
    // distinct. If ranges 2 and 5 hold 2 and 5, typing 5 for range 2 gives range 5 the 2. This
    // must run before the new number is assigned, while the old one is still there.
    for (CHokyoArea& other : m_Copy)
      if (&other != &edited && other.Priority == number) other.Priority = edited.Priority;
    edited.Priority = number;
  }
  Fill();
}

void CStage2_AreaPriorityDlg::TakeBack() {
  if (m_pAreas)
    for (int i = 0; i < 10; ++i) m_pAreas[i] = m_Copy[i];
  // The result 0 differs from IDCANCEL, which is how OnPriority knows to show the new priorities.
  EndDialog(0);
}

void CStage2_AreaPriorityDlg::OnOK() { TakeBack(); }
