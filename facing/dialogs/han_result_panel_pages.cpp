/*
 * Fills the pages of the GTF pressure plate and of the HALU panel on top of the shared result
 * page. The plate uses one grid row per range and takes its figures from the result itself. The
 * panel uses two rows per range and combines the result with counts and product data that
 * BeforeRows collects before each fill. Its display mode picks the allowable load shown, and
 * switching it runs the whole fill again with the same array and caller.
 */
#include "facing/dialogs/han_result_panel_pages.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
constexpr int kHaluKind = 37;

GridColumn PanelResultColumn(const char* heading, double width, long align = GRID_ALIGN_RIGHT) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// Eleven columns, matching the count the page passes to be cleared. Only spacing and overhang are
// split in two; the other headings span both heading lines.
const GridDesign kGtfResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {PanelResultColumn("判定", 5, GRID_ALIGN_CENTER), PanelResultColumn("設置数", 5),
                PanelResultColumn("規格", 10, GRID_ALIGN_LEFT), PanelResultColumn("のり枠間隔(m)", 5),
                PanelResultColumn("", 5), PanelResultColumn("張出し長(m)", 5), PanelResultColumn("", 5),
                PanelResultColumn("枠幅\n(mm)", 5), PanelResultColumn("受圧面積\nA(m2)", 7),
                PanelResultColumn("許容荷重\nTA(kN)", 7), PanelResultColumn("中抜照査\n(≦1.0)", 7)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = CHanResultPage::RangeRows({{4, -999, "横枠"}, {5, -999, "縦枠"}, {6, -999, "上側"}, {7, -999, "下側"}}),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 1, 2}, {4, -1000, 2, 1}, {6, -1000, 2, 1},
              {8, -1000, 1, 2}, {9, -1000, 1, 2}, {10, -1000, 1, 2}, {11, -1000, 1, 2}},
    .operationMode = GRID_OP_ROW,
};
const DialogTemplate kGtfResultTemplate =
    CHanResultPage::PageTemplate(CHanResultGtfDlg::IDD, 370, CHanResultGtfDlg::IDC_GRID, CHanResultGtfDlg::IDC_TO,
                                 CHanResultGtfDlg::IDC_NO, &kGtfResultGrid);
const plat::DialogTemplateRegistrar kGtfResultRegistered(kGtfResultTemplate);

// Two rows per range, each range's heading over both.
std::vector<GridText> HaluRangeRows() {
  std::vector<GridText> texts = {{4, -999, "縦 L1"}, {5, -999, "横 L2"}, {6, -999, "厚さ h"}};
  // Range i starts at grid row 2i - 1, so range 3 has its heading on row 5 and covers rows 5 and
  // 6. HaluSpans merges the same pairs and FillRow uses the same formula; the three have to agree.
  for (int i = 1; i <= CHanResultPage::kRanges; ++i)
    texts.push_back({-1000, 2 * i - 1, i < 10 ? Format("範囲 %d", i) : CString("範囲10")});
  return texts;
}
std::vector<GridSpan> HaluSpans() {
  std::vector<GridSpan> spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 1, 2}, {4, -1000, 3, 1},
                                 {7, -1000, 1, 2}, {8, -1000, 1, 2}};
  for (int i = 1; i <= CHanResultPage::kRanges; ++i) spans.push_back({-1000, 2 * i - 1, 1, 2});
  return spans;
}
const GridDesign kHaluResultGrid = {
    .rows = CHanResultHalDlg::kGridRows,
    .columns = {PanelResultColumn("判定", 6, GRID_ALIGN_CENTER), PanelResultColumn("種類", 6, GRID_ALIGN_CENTER),
                PanelResultColumn("設置数", 6), PanelResultColumn("製品寸法(mm)", 6), PanelResultColumn("", 6),
                PanelResultColumn("", 6), PanelResultColumn("受圧面積\nA(m2)", 8),
                PanelResultColumn("許容荷重\nTA(kN)", 8)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = HaluRangeRows(),
    .spans = HaluSpans(),
    .operationMode = GRID_OP_ROW,
};
// Starts from the shared layout and changes it, so the To line and the Td button stay as on the
// other pages.
DialogTemplate HaluResultTemplate() {
  DialogTemplate t =
      CHanResultPage::PageTemplate(CHanResultHalDlg::IDD, 370, CHanResultHalDlg::IDC_GRID, CHanResultHalDlg::IDC_TO,
                                   CHanResultHalDlg::IDC_NO, &kHaluResultGrid);
  // The display mode beside the To line; the grid starts lower.
  t.controls.push_back({CtlKind::OwnerButton, CHanResultHalDlg::IDC_MODE, "", 7, 21, 18, 14, WS_TABSTOP});
  t.controls.push_back({CtlKind::Label, CHanResultHalDlg::IDC_MODE_LABEL, "", 28, 24, 60, 10});
  // The grid is found by its id, not by its place in the list. Moving it from 24 to 38 and cutting
  // the height from 124 to 110 keeps its lower edge at 148.
  for (ControlItem& c : t.controls)
    if (c.id == CHanResultHalDlg::IDC_GRID) {
      c.y = 38;
      c.cy = 110;
    }
  return t;
}
const DialogTemplate kHaluResultTemplate = HaluResultTemplate();
const plat::DialogTemplateRegistrar kHaluResultRegistered(kHaluResultTemplate);

// Gives 0 for a range without an entry, which covers the empty arrays left when BeforeRows returns
// early.
UINT PanelCountAt(const CUIntArray& counts, int range) {
  return range >= 0 && range < counts.GetSize() ? counts.GetAt(range) : 0;
}
}  // namespace

// ---- 1372: GTF pressure plate ----

CHanResultGtfDlg::CHanResultGtfDlg(CWnd* owner) : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 11}, owner) {}

// A result of another class leaves the row cleared; a result without plate data, or with a span
// count of -1, gets a row of dashes.
void CHanResultGtfDlg::FillRow(long row, CHanResult* result) {
  auto* r = dynamic_cast<CHanResultNiji*>(result);
  if (!r) return;
  const CHanResGtf* gtf = r->m_pResGtf;
  if (!gtf || gtf->SpanTate == -1) {
    DashBlack(1, row);
    for (long c = 2; c <= 11; ++c) Dash(c, row);
    return;
  }
  // Selects which area and allowable load are read below; 25 is used when the conditions are not
  // at hand.
  const int kind = Array() && Array()->m_pJouken ? Array()->m_pJouken->m_nKindHan : 25;
  sheet::SetText(m_grid, 3, row, r->m_Res.Niji.KikakuName);
  sheet::SetText(m_grid, 4, row, r->m_dTateKankaku, 3);
  sheet::SetText(m_grid, 5, row, r->m_dSuiheiKankaku, 3);
  const double width = gtf->GtfRow.FrameB;
  // Metres to millimetres, 0.3 becoming 300. NO_VALUE is passed on unscaled, because multiplied by
  // 1000 it would no longer be recognised as the marker.
  sheet::SetText(m_grid, 8, row, width == NO_VALUE ? NO_VALUE : width * 1000.0, 0);
  // The specification, spacings and frame width are already written and stay; what depends on
  // reinforcement is dashed.
  if (r->m_nHokyoNum < 1) {
    sheet::SetTextAndColor(m_grid, 1, row, kBlack, CString("枠のみ"));
    for (long c : {2, 6, 7, 9, 10, 11}) Dash(c, row);
    return;
  }
  Judge(row, r);
  sheet::SetText(m_grid, 2, row, r->m_nHokyoNum);
  sheet::SetText(m_grid, 6, row, gtf->HariUp, 3);
  sheet::SetText(m_grid, 7, row, gtf->HariDown, 3);
  sheet::SetText(m_grid, 9, row, r->m_Res.GetA(kind), 3);
  sheet::SetText(m_grid, 10, row, r->m_Res.GetTA(kind), 1);
  // A plate without the in-between check gets a black dash; otherwise the ratio is coloured by the
  // stored verdict and not compared again here.
  if (gtf->GtfRow.NakanukeOn == 0) DashBlack(11, row);
  else sheet::SetTextAndColor(m_grid, 11, row, gtf->JudgeRatio ? kBlue : kRed, gtf->GtfNakanuke.RatioSR, 3);
}

// ---- 1471: HALU panel ----

CHanResultHalDlg::CHanResultHalDlg(CWnd* owner) : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 9}, owner) {
  On(BN_CLICKED, IDC_MODE, &CHanResultHalDlg::OnMode);
}

void CHanResultHalDlg::DoDataExchange(CDataExchange* pDX) {
  CHanResultPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MODE_LABEL, m_label);
}

BOOL CHanResultHalDlg::OnInitDialog() {
  CHanResultPage::OnInitDialog();
  // The conditions are read once, while the window is being created, so SetJouken has to be called
  // before CreateOn. Without them both flags keep their earlier values, 0 at first.
  if (m_pJouken) {
    m_bKasetu = m_pJouken->m_bKasetu;
    m_bQuake = m_pJouken->m_bQuake;
  }
  CaptionMode();
  // Switching makes sense only with an earthquake case to switch to, and the temporary case has
  // none to show.
  GetDlgItem(IDC_MODE)->EnableWindow(m_bQuake && !m_bKasetu);
  return TRUE;
}

void CHanResultHalDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_MODE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "表示切替");
  else CHanResultPage::OnDrawItem(id, dis);
}

// The earthquake mode is tested first, so it names the display even when the temporary flag is
// set.
void CHanResultHalDlg::CaptionMode() {
  m_label.SetCaption(m_nDisplayMode == 1 ? "地震時表示" : m_bKasetu ? "仮設表示" : "常時表示");
}

void CHanResultHalDlg::OnMode() {
  // Flips between 0 and 1; the value is also the index into the allowable loads.
  m_nDisplayMode = 1 - m_nDisplayMode;
  CaptionMode();
  SetResult(Array(), Caller());
}

// Old counts and product data are dropped before the first return, so a fill without an array or
// conditions cannot show those of the previous one.
void CHanResultHalDlg::BeforeRows() {
  m_aStandard.RemoveAll();
  m_aHalf.RemoveAll();
  m_panels[0] = CDataNiji();
  m_panels[1] = CDataNiji();
  CHanResultArray* a = Array();
  if (!a || !a->m_pJouken) return;
  CUIntArray other;
  // Members at 1.8 m count as standard panels and those at 0.9 m as half panels; the third list is
  // required by the call but not used.
  a->GetDanCountBySuihei(1.8, 0.9, NO_VALUE, m_aStandard, m_aHalf, other);
  if (a->m_pDBNiji)
    for (int i = 0; i < 2; ++i) m_panels[i] = a->m_pDBNiji->GetNijiData(kHaluKind, i);
}

// The row passed in is a range number, not a grid row: row 3 gives range index 2 and grid rows 5
// and 6.
void CHanResultHalDlg::FillRow(long row, CHanResult* result) {
  const int range = static_cast<int>(row) - 1;
  const long first = 2 * row - 1;
  if (result->m_nHokyoNum < 1) {
    DashBlack(1, first);
    for (long r = first; r <= first + 1; ++r)
      for (long c = 2; c <= 8; ++c) Dash(c, r);
    return;
  }
  CHanResultArray* a = Array();
  if (a->GetTd(0) == NO_VALUE) {
    DashBlack(1, first);
  } else {
    // The area check is asked only when the arrangement fits. The verdict stands on the first of
    // the two rows and does not use the display mode.
    const bool fits = result->CheckInHan(&a->m_aHokyo) != 0;
    if (fits && a->GetJudgeHalArea(range, 1, 1)) sheet::SetTextAndColor(m_grid, 1, first, kBlue, CString("OK"));
    else if (fits) sheet::SetTextAndColor(m_grid, 1, first, kRed, CString("OUT"));
    else sheet::SetTextAndColor(m_grid, 1, first, kRed, CString("配置×"));
  }
  for (int k = 0; k < 2; ++k) {
    const long r = first + k;
    const int count = static_cast<int>(PanelCountAt(k == 0 ? m_aStandard : m_aHalf, range));
    sheet::SetText(m_grid, 2, r, CString(k == 0 ? "標準" : "ハーフ"));
    sheet::SetText(m_grid, 3, r, count);
    // A range may hold only one of the two panel types; the other row then shows the count 0 and
    // dashes instead of product data.
    if (count < 1) {
      for (long c = 4; c <= 8; ++c) Dash(c, r);
      continue;
    }
    const CDataNiji& p = m_panels[k];
    sheet::SetText(m_grid, 4, r, p.Tate, 0);
    sheet::SetText(m_grid, 5, r, p.Yoko, 0);
    sheet::SetText(m_grid, 6, r, p.Atusa, 0);
    sheet::SetText(m_grid, 7, r, p.A, 3);
    // The one column that follows the display mode.
    sheet::SetText(m_grid, 8, r, p.TA[m_nDisplayMode], 1);
  }
}
