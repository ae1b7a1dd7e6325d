/*
 * Runs the detailed-design dialog of one RT-frame range and its section page. The host's SetData
 * finds the range's result, backs it up and creates both page objects, so it must run before the
 * dialog opens; OnInitDialog then creates their windows and loads them. Both pages work directly
 * on the same CHanResultRtf. An edit in the span, model or section grid goes into that result,
 * then Recompute and FillResult run in that order, because FillResult just reads what was
 * calculated. The unit prices wait for UpdateCtrlData(TRUE), which runs when the second tab is
 * chosen and on OK.
 */
#include "facing/dialogs/han_syousai_rtf_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/ary_rtf.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using RtfPageT = CHanSyousaiRtfDanmenDlg;
using RtfHostT = CHanSyousaiRtfDlg;

// An editable number column; lo and hi are the limits of the cell. RdNum(0, 0, 9999999, 6) gives a
// column of width 6 for whole numbers from 0 to 9999999.
GridColumn RdNum(short decimals, double lo, double hi, double width = 7) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi,
          .hAlign = GRID_ALIGN_RIGHT};
}
// A locked column for values that the page writes itself.
GridColumn RdStatic(double width) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// One data row under two header rows, -1000 (groups) and -999 (single columns). Columns 7 and 14
// get no heading here; OnInitDialog sets theirs, which break over two lines.
GridDesign RdSectionGrid() {
  GridDesign d;
  d.rows = 1;
  d.headerRows = 2;
  d.rowHeaderCols = 0;
  d.columns.push_back({.width = 10, .type = GRID_TYPE_STATIC, .locked = true});
  for (int c = 2; c <= 14; ++c) d.columns.push_back(RdStatic(c == 14 ? 6 : 5));
  // The vector counts from 0 but the grid from 1, so index 8 is grid column 9 and index 11 is grid
  // column 12. These are the two material columns that OnInitDialog fills with choices and
  // OnSectionChanged listens to.
  d.columns[8] = {.width = 7, .type = GRID_TYPE_COMBO};
  d.columns[11] = {.width = 7, .type = GRID_TYPE_COMBO};
  // A span is column, row, columns covered, rows covered: {2, -1000, 6, 1} lays one heading over
  // columns 2 to 7, and {1, -1000, 1, 2} joins both header rows of column 1.
  d.spans = {{1, -1000, 1, 2}, {2, -1000, 6, 1}, {8, -1000, 3, 1}, {11, -1000, 4, 1}};
  d.texts = {{1, -1000, "呼び名"}, {2, -1000, "断面形状 (mm)"}, {2, -999, "上面"}, {3, -999, "下面"}, {4, -999, "枠高"},
             {5, -999, "有効幅"}, {6, -999, "有効高"}, {8, -1000, "主鉄筋"}, {8, -999, "径"}, {9, -999, "材質"},
             {10, -999, "本数"}, {11, -1000, "スターラップ"}, {11, -999, "径"}, {12, -999, "材質"}, {13, -999, "本数"}};
  return d;
}
// The grid designs need static lifetime, since kRdTemplate below takes their addresses.
const GridDesign kRdSectionGrid = RdSectionGrid();
// Grid column c holds m_nTanka[c - 1], so the order of these six headings is tied to the order of
// that array.
const GridDesign kRdPricesGrid = {
    .rows = 1,
    .columns = {RdNum(0, 0, 9999999, 6), RdNum(0, 0, 9999999, 6), RdNum(0, 0, 9999999, 6), RdNum(0, 0, 9999999, 6),
                RdNum(0, 0, 9999999, 6), RdNum(0, 0, 9999999, 6)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .texts = {{1, -1000, "スパン長(m)ごとの価格（円/m2）"}, {1, -999, "1.2×1.2"}, {2, -999, "1.3×1.3"},
              {3, -999, "1.5×1.5"}, {4, -999, "1.7×1.7"}, {5, -999, "2.0×2.0"}, {6, -999, "規格外"}},
    .spans = {{1, -1000, 6, 1}},
};
// Row 1 takes the calculated values and row 2 the limits they are judged against; FillResult
// writes both. Column 5 has just the overall verdict in row 1.
const GridDesign kRdResultGrid = {
    .rows = 2,
    .columns = {RdStatic(9), RdStatic(8), RdStatic(10), RdStatic(8), RdStatic(6)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 7,
    .texts = {{1, -1000, "曲げモーメント"}, {1, -999, "鉄筋比"}, {2, -999, "安全性"}, {3, -1000, "せん断力"},
              {3, -999, "斜め圧縮破壊"}, {4, -999, "安全性"}, {5, -1000, "判定"}, {-1000, 1, "結果"},
              {-1000, 2, "判定条件"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 1}, {5, -1000, 1, 2}},
};
constexpr NumSettings kRdMm = {.decimals = 0, .lo = 0.0, .hi = 9999.0};
// The drawing start may be negative, unlike the diameter above.
constexpr NumSettings kRdM = {.decimals = 3, .lo = -99.0, .hi = 99.0};

// A child page without OK or Cancel, which belong to the host. The result grid has no WS_TABSTOP,
// so the Tab key passes over it.
const DialogTemplate kRdTemplate = {
    RtfPageT::IDD, "", 470, 270,
    {
        {CtlKind::GroupBox, -1, "のり枠工の配置条件", 5, 3, 160, 104},
        {CtlKind::Grid, RtfPageT::IDC_SPAN, "", 10, 14, 150, 74, WS_TABSTOP, {}, &CHanFramePage::SpanGridDesign()},
        {CtlKind::PushButton, RtfPageT::IDC_EXPLAIN_SPAN, "解説", 10, 90, 30, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "梁の計算モデル(M・S算出用)", 5, 110, 160, 116},
        {CtlKind::Grid, RtfPageT::IDC_MODEL, "", 10, 121, 150, 70, WS_TABSTOP, {}, &CHanFramePage::ModelGridDesign()},
        {CtlKind::Picture, RtfPageT::IDC_MODEL_PIC, "", 10, 194, 150, 28},
        {CtlKind::GroupBox, -1, "枠断面", 170, 3, 295, 80},
        {CtlKind::PushButton, RtfPageT::IDC_STANDARD, "標準断面", 405, 11, 55, 13, WS_TABSTOP},
        {CtlKind::Grid, RtfPageT::IDC_SECTION, "", 175, 26, 285, 52, WS_TABSTOP, {}, &kRdSectionGrid},
        {CtlKind::Grid, RtfPageT::IDC_PRICES, "", 175, 88, 220, 44, WS_TABSTOP, {}, &kRdPricesGrid},
        {CtlKind::Picture, RtfPageT::IDC_SECTION_PIC, "", 400, 87, 62, 58},
        {CtlKind::Label, -1, "箱抜き径      D ＝", 175, 138, 70, 9},
        {CtlKind::NumEdit, RtfPageT::IDC_HAKONUKI, "", 247, 136, 35, 12, WS_TABSTOP, kRdMm},
        {CtlKind::Label, -1, "(mm)", 285, 138, 20, 9},
        {CtlKind::PushButton, RtfPageT::IDC_REF_HAKONUKI, "参考値", 307, 135, 35, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "のり枠の描画開始位置", 5, 230, 160, 28},
        {CtlKind::Label, -1, "配置範囲の上から", 10, 243, 70, 9},
        {CtlKind::NumEdit, RtfPageT::IDC_DRAW, "", 82, 241, 35, 12, WS_TABSTOP, kRdM},
        {CtlKind::Label, -1, "(m)", 120, 243, 20, 9},
        {CtlKind::GroupBox, RtfPageT::IDC_RESULT_GROUP, "計算結果", 170, 152, 295, 70},
        {CtlKind::Grid, RtfPageT::IDC_RESULT, "", 175, 163, 250, 54, 0, {}, &kRdResultGrid},
        {CtlKind::PushButton, RtfPageT::IDC_PRINT, "報告書印刷", 360, 226, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, RtfPageT::IDC_WORD, "Word出力", 412, 226, 50, 14, WS_TABSTOP},
    },
    DS_CHILD};
// Objects in one source file are constructed in the order of their definition, so the registrar
// has to stay below the template it is given.
const plat::DialogTemplateRegistrar kRdRegistered(kRdTemplate);
const plat::PictureTitleEntry kRdPictures[] = {{1289, "のり枠の平面（スパン・張出し長）"}, {1277, "RTフレームの断面"}};
const plat::PictureTitles kRdPicturesRegistered(kRdPictures);

// IDC_FRAME is hidden and serves as a placeholder: the host's OnInitDialog reads its rectangle to
// position both pages.
const DialogTemplate kRhTemplate = {
    RtfHostT::IDD, "のり面工の詳細設計", 486, 318,
    {
        {CtlKind::Tab, RtfHostT::IDC_TAB, "", 4, 4, 478, 290, WS_TABSTOP},
        {CtlKind::Static, RtfHostT::IDC_FRAME, "", 6, 20, 472, 272, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 430, 299, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRhRegistered(kRhTemplate);

// The -1 is the same last argument that LoadSection passes to SetText for the prices, so that
// reading and writing a cell agree; change them together.
int RdCount(CSpreadSheet60& g, long col, long row) { return sheet::GetTextInt(g, col, row, -1); }
// Single checks are black or red; the overall verdict in column 5 uses blue or red instead.
COLORREF RdPass(bool pass) { return pass ? RGB(0, 0, 0) : RGB(255, 0, 0); }
}  // namespace

// ---- page 1291

CHanSyousaiRtfDanmenDlg::CHanSyousaiRtfDanmenDlg(CWnd* parent) : CHanFrameSectionPage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN_SPAN, [this] {
    CHanKaisetuWakuSpanDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 7); });
  On(BN_CLICKED, IDC_WORD, [] { hansyousai::SendOutput(UM_WORD, 7); });
  // The diameter is stored as it is typed, without a recalculation. m_bLoading stops
  // UpdateCtrlData's own SetValue from being written back as if the user had typed it.
  On(EN_CHANGE, IDC_HAKONUKI, [this] {
    if (!m_bShown || m_bLoading || !m_pResult) return;
    m_pResult->m_ResRtf.m_dHakonukiD = Item<CZ_Edit>(IDC_HAKONUKI)->GetValue();
  });
  // The selection dialog opens on the section now in use, found by its ID in the table. After OK
  // the new section must be in the result before Recompute, and the calculation must be done
  // before FillResult shows it.
  On(BN_CLICKED, IDC_STANDARD, [this] {
    if (!m_pResult || !m_pResult->m_pDBWaku) return;
    CAryRtf& table = m_pResult->m_pDBWaku->m_AryRtf;
    CHanWakuDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, 3, 2, table.GetID(&m_pResult->m_ResRtf.m_Rtf));
    if (dlg.DoModal() != IDOK) return;
    m_pResult->m_ResRtf.SetDataRtf(&table, dlg.GetSelect());
    Recompute();
    LoadSection();
    FillResult();
  });
  // The chosen outer diameter goes into the result and the field separately, so the stored value
  // does not depend on the field's change event.
  On(BN_CLICKED, IDC_REF_HAKONUKI, [this] {
    if (!m_pResult) return;
    CHanHakonukiDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, TRUE, TRUE);
    if (dlg.DoModal() != IDOK) return;
    m_pResult->m_ResRtf.m_dHakonukiD = dlg.GetOuter();
    Item<CZ_Edit>(IDC_HAKONUKI)->SetValue(dlg.GetOuter());
  });
}

// The early return leaves Enter to the keyDown handlers that OnInitDialog installs, which move the
// active cell. Without it the base class would also handle the key and take the focus out of the
// grid.
void CHanSyousaiRtfDanmenDlg::OnEnterKey(CWnd* focus) {
  for (CSpreadSheet60* g : {&m_span, &m_model, &m_section, &m_prices})
    if (focus == g) return;
  CHanFramePage::OnEnterKey(focus);
}

// Keeps plain pointers, so the array and the result must outlive the page. A null result is
// allowed: UpdateCtrlData and the grid change handlers return at once in that case.
void CHanSyousaiRtfDanmenDlg::SetData(CHanResultArray* array, int range, CHanResultRtf* result, double Td,
                                      bool noMember) {
  m_pArray = array;
  m_nRange = range;
  m_pResult = result;
  m_pJouken = result ? result->m_pJouken : nullptr;
  m_dTd = Td;
  m_bNoMember = noMember;
}

void CHanSyousaiRtfDanmenDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SPAN, m_span);
  DDX_Control(pDX, IDC_MODEL, m_model);
  DDX_Control(pDX, IDC_SECTION, m_section);
  DDX_Control(pDX, IDC_PRICES, m_prices);
  DDX_Control(pDX, IDC_RESULT, m_result);
}

BOOL CHanSyousaiRtfDanmenDlg::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which attaches the grid members used
  // in the rest of this method.
  CDialog::OnInitDialog();
  // The tab separates the list entries. Their positions 0 and 1 are the very numbers stored in
  // m_nTekkinSD and m_nStirrupSD, so the order must not change.
  const CString materials = CHanDBWaku::GetZaisitu(0) + "\t" + CHanDBWaku::GetZaisitu(1);
  for (long c : {9L, 12L}) {
    m_section.SetCol(c);
    // Row -1 addresses the whole column.
    m_section.SetRow(-1);
    m_section.SetTypeComboBoxList(materials);
  }
  sheet::SetText(m_section, 7, -999, CString("最小\nかぶり"));
  sheet::SetText(m_section, 14, -999, CString("間隔\n(mm)"));
  // Span counts are whole numbers from 0 to 100. Row 2 of the model grid is locked, and
  // OnModelChanged accordingly takes up rows 1, 3 and 4.
  for (long c = 1; c <= 2; ++c) {
    sheet::SetTypeNum(m_span, c, 1, 0, 0, 100);
    sheet::SetTypeNum(m_model, c, 1, 0, 0, 100);
    sheet::SetLock(m_model, c, 2, true);
    sheet::SetBackColor(m_model, c, 2, kGreen);
  }
  sheet::SetLock(m_span, 1, 5, true);
  sheet::SetBackColor(m_span, 1, 5, kGreen);
  // For direction 2 this leaves row 2 as the open one.
  for (long r : {1L, 3L, 4L, 5L}) {
    sheet::SetLock(m_span, 2, r, true);
    sheet::SetBackColor(m_span, 2, r, kGrey);
  }
  // Has to follow the loop above, which has just locked rows 3 and 4 of column 2. The lock state
  // of cell (2, 3) is also what UpdateCtrlData later asks to decide whether direction 2's
  // overhangs are read.
  if (Overhangs())
    for (long c = 1; c <= 2; ++c)
      for (long r : {3L, 4L}) {
        sheet::SetLock(m_span, c, r, false);
        sheet::SetBackColor(m_span, c, r, RGB(255, 255, 255));
      }
  m_span.Events().change = [this](long col, long row) { OnSpanChanged(col, row); };
  m_model.Events().change = [this](long col, long row) { OnModelChanged(col, row); };
  m_section.Events().change = [this](long col, long) { OnSectionChanged(col); };
  // One flag serves all four grids. It keeps Delete from clearing, and Enter from leaving, a cell
  // that is still being typed in.
  for (auto* g : {&m_span, &m_model, &m_section, &m_prices})
    g->Events().editMode = [this](long, long, short mode, BOOL) { m_bEditing = mode != 0; };
  // Enter stays in the grids: it moves to the next cell to the right (on to
  // the next row, back to the first), and never on to the next control.
  auto keys = [this](CSpreadSheet60& g, int id) {
    // Capturing g by reference refers to the member grid, not to the lambda's parameter, so it
    // stays valid after keys has returned.
    g.Events().keyDown = [this, &g, id](short* key, short) {
      // The section grid is left out because its columns are locked text or combo boxes, with
      // nothing to blank.
      if (*key == VK_DELETE && id != IDC_SECTION) {
        OnDeleteKey(g, id);
      } else if (*key == VK_RETURN) {
        *key = 0;
        if (!m_bEditing) sheet::MoveActiveCell(g, true);
      }
    };
  };
  keys(m_span, IDC_SPAN);
  keys(m_model, IDC_MODEL);
  keys(m_section, IDC_SECTION);
  keys(m_prices, IDC_PRICES);
  ChangePic(this, IDC_MODEL_PIC, 1289, 0, false);
  ChangePic(this, IDC_SECTION_PIC, 1277, 0, false);
  return TRUE;
}

// Shows the section held in the result, both on loading and after a standard section was picked.
// It needs a non-null m_pResult, which its callers check.
void CHanSyousaiRtfDanmenDlg::LoadSection() {
  const CDataRtf& d = m_pResult->m_ResRtf.m_Rtf;
  const CHanDBWaku* db = m_pResult->m_pDBWaku;
  // The section stores bars as indexes into the database; an index without a row there gives an
  // empty name.
  auto barName = [db](int index) {
    const CDataTekkin* row = GetTekkinRow(db, index);
    return row ? row->m_strName : CString();
  };
  sheet::SetText(m_section, 1, 1, d.m_strName);
  const double dims[6] = {d.m_dJoumen, d.m_dKamen, d.m_dH, d.m_dYukouHaba, d.m_dYukouTaka, d.m_dKaburiMin};
  // Column 2 shows dims[0] and column 7 dims[5], so the array must keep the order of the headings.
  for (long c = 2; c <= 7; ++c) sheet::SetText(m_section, c, 1, dims[c - 2], 0);
  sheet::SetText(m_section, 8, 1, barName(d.m_nTekkin));
  // A stored material other than 0 or 1 selects nothing.
  sheet::SetValueCombo(m_section, 9, 1, d.m_nTekkinSD == 0 || d.m_nTekkinSD == 1 ? d.m_nTekkinSD : -1);
  sheet::SetText(m_section, 10, 1, d.m_nHonsu, -1);
  // A bar index below 1 counts as no bar, and then there is no material to choose.
  const bool mainLocked = d.m_nTekkin < 1;
  sheet::SetLock(m_section, 9, 1, mainLocked);
  sheet::SetBackColor(m_section, 9, 1, mainLocked ? kGreen : RGB(255, 255, 255));
  const bool stirrups = d.m_Stirrup.m_bUse != 0;
  if (stirrups) {
    sheet::SetText(m_section, 11, 1, barName(d.m_Stirrup.m_nKei));
    sheet::SetValueCombo(m_section, 12, 1, d.m_nStirrupSD == 0 || d.m_nStirrupSD == 1 ? d.m_nStirrupSD : -1);
    sheet::SetText(m_section, 13, 1, d.m_Stirrup.m_nHonsu, -1);
    sheet::SetText(m_section, 14, 1, d.m_Stirrup.m_dKankakuMin, 4);
  } else {
    // Blanking matters when a section with stirrups is replaced by one without; otherwise the old
    // values would stay on view.
    for (long c : {11L, 13L, 14L}) sheet::SetText(m_section, c, 1, CString());
    sheet::SetValueCombo(m_section, 12, 1, -1);
  }
  // Also locked when stirrups are in use but their bar index is below 1.
  const bool stirrupLocked = !stirrups || d.m_Stirrup.m_nKei < 1;
  sheet::SetLock(m_section, 12, 1, stirrupLocked);
  sheet::SetBackColor(m_section, 12, 1, stirrupLocked ? kGreen : RGB(255, 255, 255));
  for (long c = 1; c <= 6; ++c) sheet::SetText(m_prices, c, 1, d.m_nTanka[c - 1], -1);
}

// Saving collects the page into the result but does not recalculate; the host's OnOK does that
// afterwards. Loading fills the controls and ends with FillResult.
void CHanSyousaiRtfDanmenDlg::UpdateCtrlData(BOOL save) {
  if (!m_pResult) return;
  CHanResRtf& g = m_pResult->m_ResRtf;
  if (save) {
    // Direction 2's overhangs are taken where their cells are open.
    SaveSpanGrids(m_span, m_model, g, !sheet::GetLock(m_span, 2, 3));
    g.m_dHakonukiD = Item<CZ_Edit>(IDC_HAKONUKI)->GetValue();
    const double draw = Item<CZ_Edit>(IDC_DRAW)->GetValue();
    // An empty field means no shift, so NO_VALUE is turned into 0.0 before it is stored.
    m_pResult->m_dDrawShift = draw == NO_VALUE ? 0.0 : draw;
    g.m_Rtf.m_nTekkinSD = sheet::GetValueCombo(m_section, 9, 1);
    // Without stirrups LoadSection has set this combo to -1; saving it regardless would overwrite
    // the stored material.
    if (g.m_Rtf.m_Stirrup.m_bUse != 0) g.m_Rtf.m_nStirrupSD = sheet::GetValueCombo(m_section, 12, 1);
    // The price grid has no change handler, so this is where typed prices reach the result.
    for (long c = 1; c <= 6; ++c) g.m_Rtf.m_nTanka[c - 1] = RdCount(m_prices, c, 1);
    return;
  }
  // Raised while the fields are filled, so that the diameter's change handler ignores the values
  // being loaded.
  m_bLoading = true;
  // The RT frame has no overhangs of direction 2 to show.
  LoadSpanGrids(m_span, m_model, g, false, false);
  LoadSection();
  Item<CZ_Edit>(IDC_HAKONUKI)->SetValue(g.m_dHakonukiD);
  Item<CZ_Edit>(IDC_DRAW)->SetValue(m_pResult->m_dDrawShift);
  m_bLoading = false;
  FillResult();
}

// Forces derives To and TdDash from m_dTd, and CalcRtf stores its outcome in the result, where
// FillResult picks it up. Callers must have checked m_pResult.
void CHanSyousaiRtfDanmenDlg::Recompute() {
  double To = NO_VALUE, TdDash = NO_VALUE;
  hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
  m_pResult->CalcRtf(To, TdDash, 0, 1);
}

void CHanSyousaiRtfDanmenDlg::FillResult() {
  // Cleared first because the method can return early at two points below; stale figures from the
  // previous calculation would otherwise remain.
  for (long r = 1; r <= 2; ++r)
    for (long c = 1; c <= 5; ++c) sheet::SetText(m_result, c, r, CString());
  const CHanResRtf& g = m_pResult->m_ResRtf;
  const bool members = !m_bNoMember;
  EnableIds({IDC_RESULT, IDC_RESULT_GROUP}, members);
  // Output needs members and a total length in both directions; if either total is NO_VALUE the
  // two buttons are disabled.
  EnableIds({IDC_PRINT, IDC_WORD}, members && g.CalcTotalL(0) != NO_VALUE && g.CalcTotalL(1) != NO_VALUE);
  if (!members) return;
  const CDataSeinouJudge* judge = &m_pResult->m_Judge;
  const bool stirrups = m_pResult->IsUseStirrup() != 0;
  sheet::SetText(m_result, 1, 2, Format("≦ %.5lf", judge->Get_075pb()));
  sheet::SetText(m_result, 2, 2, Format("≦ %.2lf", judge->GetSyousaMud()));
  sheet::SetText(m_result, 3, 2, stirrups ? Format("≦ %.2lf", judge->GetSyousaVwcd()) : CString("－        "));
  sheet::SetText(m_result, 4, 2, Format("≦ %.2lf", judge->GetSyousaVyd()));
  // With another kind of bar result, or fewer than 2 bars, the limits in row 2 stay visible and
  // row 1 stays blank.
  const auto* t = dynamic_cast<const CHanResTekkinRtfSeinou*>(m_pResult->GetResTekkin(-1));
  if (!t || t->m_nHonsu < 2) return;
  const bool p = t->IsJudge_p(judge);
  sheet::SetTextAndColor(m_result, 1, 1, RdPass(p), t->m_M.Get_p(0), 5);
  // The moment's safety value is shown just when the reinforcement ratio has passed; otherwise a
  // dash stands in its place.
  if (p)
    sheet::SetTextAndColor(m_result, 2, 1, RdPass(t->IsJudge_Mud(judge)), t->m_M.Get_syousaMud(0), 2);
  else
    sheet::SetTextAndColor(m_result, 2, 1, RGB(0, 0, 0), CString("－   "));
  // Starts as true so that a section without stirrups, which skips the diagonal compression check,
  // still gets its shear safety in column 4. With stirrups, a failed check replaces that value by
  // a dash.
  bool shear = true;
  if (stirrups) {
    shear = t->IsJudge_Vwcd(judge);
    sheet::SetTextAndColor(m_result, 3, 1, RdPass(shear), t->m_V.Get_Vyd(0), 2);
  } else {
    sheet::SetTextAndColor(m_result, 3, 1, RGB(0, 0, 0), CString("－        "));
  }
  if (shear)
    sheet::SetTextAndColor(m_result, 4, 1, RdPass(t->IsJudge_Vyd(judge)), t->m_V.Get_syousaVyd(0), 2);
  else
    sheet::SetTextAndColor(m_result, 4, 1, RGB(0, 0, 0), CString("－   "));
  // The verdict is the one stored by the calculation; it is not put together from the checks
  // above.
  const bool ok = t->m_nJudge != 0;
  sheet::SetTextAndColor(m_result, 5, 1, ok ? RGB(0, 0, 255) : RGB(255, 0, 0), CString(ok ? "OK" : "OUT"));
}

// Takes one cell into the result, then recalculates and redisplays. The total is refreshed for
// column 1 alone.
void CHanSyousaiRtfDanmenDlg::OnSpanChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2) return;
  CHanResRtf& g = m_pResult->m_ResRtf;
  TakeSpanCell(m_span, m_model, g, col, row);
  if (col == 1) ShowSpanTotal(m_span, g);
  Recompute();
  FillResult();
}

void CHanSyousaiRtfDanmenDlg::OnModelChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2) return;
  CHanResRtf& g = m_pResult->m_ResRtf;
  // Grid columns 1 and 2 are directions 0 and 1 in the result.
  const int i = static_cast<int>(col - 1);
  if (row == 1) g.SetSpan(i, RdCount(m_model, col, 1));
  if (row == 3) g.Setla(i, sheet::GetText(m_model, col, 3));
  if (row == 4) g.Setlb(i, sheet::GetText(m_model, col, 4));
  Recompute();
  FillResult();
}

void CHanSyousaiRtfDanmenDlg::OnSectionChanged(long col) {
  if (!m_pResult) return;
  CDataRtf& d = m_pResult->m_ResRtf.m_Rtf;
  // Columns 9 and 12 are the two that can be edited. A change in another column, or in 12 without
  // stirrups, returns before the recalculation.
  if (col == 9) d.m_nTekkinSD = sheet::GetValueCombo(m_section, 9, 1);
  else if (col == 12 && d.m_Stirrup.m_bUse != 0) d.m_nStirrupSD = sheet::GetValueCombo(m_section, 12, 1);
  else return;
  Recompute();
  FillResult();
}

void CHanSyousaiRtfDanmenDlg::OnDeleteKey(CSpreadSheet60& g, int id) {
  if (m_bEditing) return;
  const long col = g.GetActiveCol(), row = g.GetActiveRow();
  if (sheet::GetLock(g, col, row)) return;
  // These cells may not be emptied although they can be unlocked: row 5 of the spans, row 3 of the
  // model and the first price.
  if ((id == IDC_SPAN && row == 5) || (id == IDC_MODEL && row == 3) || (id == IDC_PRICES && col == 1)) return;
  sheet::SetText(g, col, row, CString());
  // The handlers are called directly so that the emptied cell reaches the result. A deleted price,
  // say in column 3, is just blanked here and read at the next save.
  if (id == IDC_SPAN) OnSpanChanged(col, row);
  if (id == IDC_MODEL) OnModelChanged(col, row);
}

// ---- host 1278

CHanSyousaiRtfDlg::CHanSyousaiRtfDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, &RtfHostT::OnSelchange);
}

CHanSyousaiRtfDlg::~CHanSyousaiRtfDlg() {
  // SetData creates the page objects before they have windows, so IsCreated is tested first. The
  // windows go before the unique_ptrs release their objects.
  for (CDialog* p : {static_cast<CDialog*>(m_pDanmen.get()), static_cast<CDialog*>(m_pSiatu.get())})
    if (p && p->IsCreated()) p->DestroyWindow();
}

void CHanSyousaiRtfDlg::SetData(CHanResultArray* array, int rangeIndex) {
  // A null array, an index outside it or a range of another result type all end as a null
  // m_pResult, which the pages accept.
  m_pResult = array && rangeIndex >= 0 && rangeIndex < array->GetSize()
                  ? dynamic_cast<CHanResultRtf*>(array->GetAt(rangeIndex))
                  : nullptr;
  // Taken before the pages can touch the result, since they edit it in place and Cancel depends on
  // this copy.
  m_backup.Take(m_pResult);
  // Td is read with index 0 whatever rangeIndex is.
  m_dTd = array ? array->GetTd(0) : NO_VALUE;
  m_bNoMember = !m_pResult || m_pResult->m_nHokyoNum == 0;
  m_pDanmen = std::make_unique<CHanSyousaiRtfDanmenDlg>();
  m_pSiatu = std::make_unique<CHanSyousaiRtfSiatuDlg>();
  m_pDanmen->SetData(array, rangeIndex, m_pResult, m_dTd, m_bNoMember);
  m_pSiatu->SetData(array, m_pResult, m_dTd);
}

void CHanSyousaiRtfDlg::UpdateCtrlData(BOOL save) {
  m_pDanmen->UpdateCtrlData(save);
  m_pSiatu->UpdateCtrlData(save);
}

BOOL CHanSyousaiRtfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, "断面形状");
  // Without members the second tab is missing, yet its page is still created below, so
  // UpdateCtrlData can address both pages.
  if (!m_bNoMember) tab->InsertItem(1, "支圧・プレート検討");
  if (m_pDanmen) {
    CRect frame;
    GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
    // GetWindowRect returns screen coordinates, while MoveWindow on a child expects those of the
    // parent's client area.
    ScreenToClient(&frame);
    for (CDialog* p : {static_cast<CDialog*>(m_pDanmen.get()), static_cast<CDialog*>(m_pSiatu.get())}) {
      p->Create(p->GetTemplateId(), this);
      p->MoveWindow(frame);
      p->ShowWindow(p == m_pDanmen.get() ? SW_SHOW : SW_HIDE);
    }
    // Loading needs the windows of both pages. The second page gets its OnShown later, when its
    // tab is chosen.
    UpdateCtrlData(FALSE);
    m_pDanmen->OnShown();
  }
  tab->SetCurSel(0);
  return TRUE;
}

void CHanSyousaiRtfDlg::OnSelchange() {
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  if (!m_pDanmen || sel < 0 || sel > 1) return;
  // Saved before the switch, so that the second page works from the current contents of the first.
  if (sel == 1) m_pDanmen->UpdateCtrlData(TRUE);
  CDialog* pages[2] = {m_pDanmen.get(), m_pSiatu.get()};
  // With two pages, 1 - sel is the other one: choosing tab 1 hides page 0.
  pages[1 - sel]->ShowWindow(SW_HIDE);
  pages[sel]->ShowWindow(SW_SHOW);
  pages[sel]->SetFocus();
  if (sel == 1) m_pSiatu->OnShown();
}

void CHanSyousaiRtfDlg::OnOK() {
  if (m_pResult && m_pDanmen) {
    // Saving must precede the calculation, because fields without a handler of their own enter the
    // result here.
    UpdateCtrlData(TRUE);
    double To = NO_VALUE, TdDash = NO_VALUE;
    hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
    m_pResult->CalcRtf(To, TdDash, 0, 1);
  }
  EndDialog(IDOK);
}

void CHanSyousaiRtfDlg::OnCancel() {
  // Edits were written into the result as they were made, so closing without this would keep them.
  m_backup.Restore();
  EndDialog(IDCANCEL);
}
