/*
 * Supplies three facing result pages that share one grid design and one way of filling a row. The
 * common page template lays out the controls, and the constructors pass the same control ids to
 * the base class, so template and constructor have to agree. The templates are registered during
 * static initialisation. The Bask page differs by a notice panel and a button.
 */
#include "facing/dialogs/han_result_spray_pages.h"

#include "facing/check/han_result.h"
#include "platform/core/desktop.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn SprayResultColumn(const char* heading, double width, long align) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// The row count comes from the page class, like the row texts, so both follow one definition. Each
// span stretches a column heading over the two header rows, as no column has a subheading.
const GridDesign kSprayResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {SprayResultColumn("補強材\n本数", 7, GRID_ALIGN_RIGHT), SprayResultColumn("名称", 13, GRID_ALIGN_LEFT),
                SprayResultColumn("吹付のり長\n(m)", 9, GRID_ALIGN_RIGHT)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = CHanResultPage::RangeRows(),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 1, 2}},
    .operationMode = GRID_OP_ROW,
};

const DialogTemplate kFukiResultTemplate =
    CHanResultPage::PageTemplate(CHanResultFukiDlg::IDD, 370, CHanResultFukiDlg::IDC_GRID, CHanResultFukiDlg::IDC_TO,
                                 CHanResultFukiDlg::IDC_NO, &kSprayResultGrid, false, 260);
const plat::DialogTemplateRegistrar kFukiResultRegistered(kFukiResultTemplate);
const DialogTemplate kCjmResultTemplate =
    CHanResultPage::PageTemplate(CHanResultCjmDlg::IDD, 370, CHanResultCjmDlg::IDC_GRID, CHanResultCjmDlg::IDC_TO,
                                 CHanResultCjmDlg::IDC_NO, &kSprayResultGrid, false, 260);
const plat::DialogTemplateRegistrar kCjmResultRegistered(kCjmResultTemplate);

// Takes the common page and appends the notice panel to its control list, which leaves the shared
// controls in their usual order.
DialogTemplate BaskResultTemplate() {
  using B = CHanResultBaskDlg;
  DialogTemplate t = CHanResultPage::PageTemplate(B::IDD, 370, B::IDC_GRID, B::IDC_TO, B::IDC_NO, &kSprayResultGrid,
                                                  false, 200);
  // The first notice is one sentence cut over three labels, the break falling inside a word, so a
  // change of wording has to be spread over all three again.
  const std::vector<ControlItem> side = {
      {CtlKind::GroupBox, -1, "", 212, 22, 151, 126},
      {CtlKind::Label, 5011, "(背面処理工（削孔、注入）は含まれておりま", 218, 32, 142, 9},
      {CtlKind::Label, 5012, "せん。背面に空洞がある場合、別途検討する", 218, 42, 142, 9},
      {CtlKind::Label, 5013, "必要があります。", 218, 52, 142, 9},
      {CtlKind::Static, -1, "工法の詳細につきましては、下記の連絡先まで", 218, 68, 142, 9},
      {CtlKind::Static, -1, "お問合わせください。", 218, 78, 142, 9},
      {CtlKind::Label, B::IDC_CONTACT, "バスク工法協会", 218, 96, 142, 20},
      {CtlKind::PushButton, B::IDC_DETAILS, "詳細はこちら", 250, 124, 70, 16, WS_TABSTOP},
  };
  t.controls.insert(t.controls.end(), side.begin(), side.end());
  return t;
}
// Built before the registrar below uses it; definitions in one source file are initialised in
// order.
const DialogTemplate kBaskResultTemplate = BaskResultTemplate();
const plat::DialogTemplateRegistrar kBaskResultRegistered(kBaskResultTemplate);
}  // namespace

// The column numbers follow kSprayResultGrid: count, name, sprayed length. The result is used
// without a test, so the caller has to pass an existing one.
void CHanResultSprayPage::FillRow(long row, CHanResult* result) {
  sheet::SetText(m_grid, 1, row, result->m_nHokyoNum);
  sheet::SetText(m_grid, 2, row, result->GetHanKikakuName());
  sheet::SetText(m_grid, 3, row, result->m_dAreaL, 3);
}

CHanResultFukiDlg::CHanResultFukiDlg(CWnd* owner)
    : CHanResultSprayPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 3}, owner) {}

CHanResultCjmDlg::CHanResultCjmDlg(CWnd* owner) : CHanResultSprayPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 3}, owner) {}

CHanResultBaskDlg::CHanResultBaskDlg(CWnd* owner)
    : CHanResultSprayPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 3}, owner) {
  // Only this page has a button of its own, so only here is a handler added to what the base class
  // sets up.
  On(BN_CLICKED, IDC_DETAILS, &CHanResultBaskDlg::OnDetails);
}

// The method's information page: no address is known to this program yet, so
// the button opens nothing rather than a guessed one.
void CHanResultBaskDlg::OnDetails() {
  // Tests the first character, so an empty address opens nothing; the pointer itself must not be
  // null.
  if (*kInfoAddress) plat::Desktop().OpenDocument(kInfoAddress);
}
