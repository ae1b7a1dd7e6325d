/*
 * Shows the unit net explanation, a table and two figures, as a tall child page scrolled inside a
 * smaller dialog. The page is 440 units high while the frame shows 200, so the dialog passes its
 * scroll messages to scroller_, which works on the page attached in OnInitDialog. Both templates
 * are registered during static initialisation, before any dialog can be opened.
 */
#include "facing/dialogs/han_niji_una_dlg.h"

#include "platform/core/grid.h"
#include "platform/core/ui.h"

namespace {
GridColumn UnaColumn() { return {.width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT}; }

// Rows by nominal name (net diameter and plate), a column pair A, TA per bar
// spacing SV×SH; the values come with the product literature.
GridDesign UnaGridDesign() {
  // Headings are built in loops. Column 0 is the row heading, and spacing i takes columns 2i+1 and
  // 2i+2, so the last one, i = 3, fills 7 and 8.
  GridDesign d{.rows = 12, .headerRows = 2, .rowHeaderWidth = 9, .operationMode = GRID_OP_READ};
  for (int i = 0; i < 8; ++i) d.columns.push_back(UnaColumn());
  d.texts.push_back({0, -1000, "呼び名"});
  d.spans.push_back({0, -1000, 1, 2});
  const char* spacings[] = {"SV×SH 1.0×2.0", "SV×SH 1.5×1.5", "SV×SH 1.5×2.0", "SV×SH 2.0×2.0"};
  for (int i = 0; i < 4; ++i) {
    d.texts.push_back({2 * i + 1, -1000, spacings[i]});
    d.spans.push_back({2 * i + 1, -1000, 2, 1});
    d.texts.push_back({2 * i + 1, -999, "A(m2)"});
    d.texts.push_back({2 * i + 2, -999, "TA(kN)"});
  }
  const char* names[] = {"φ6.0-φ300", "φ6.0-φ350", "φ6.0-φ400", "φ6.0-φ450", "φ6.0-φ500", "φ6.0-φ600",
                         "φ7.8-φ300", "φ7.8-φ350", "φ7.8-φ400", "φ7.8-φ450", "φ7.8-φ500", "φ7.8-φ600"};
  // Row headings start at row 1. The names must stay in step with .rows and this loop's limit, all
  // twelve.
  for (int r = 0; r < 12; ++r) d.texts.push_back({0, r + 1, names[r]});
  return d;
}
// The page template stores this grid's address, so it must be an object that lasts as long as the
// program.
const GridDesign kUnaGrid = UnaGridDesign();

const DialogTemplate kUnaPageTemplate = {
    CHanNijiUnaPage::IDD, "", 350, 440,
    {
        {CtlKind::Grid, CHanNijiUnaPage::IDC_GRID, "", 4, 4, 340, 172, 0, {}, &kUnaGrid},
        {CtlKind::Picture, CHanNijiUnaPage::IDC_AREA_FIGURE, "", 4, 186, 340, 122},
        {CtlKind::Picture, CHanNijiUnaPage::IDC_LOAD_FIGURE, "", 4, 314, 340, 122},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kUnaPageRegistered(kUnaPageTemplate);

const DialogTemplate kUnaTemplate = {
    CHanKaisetuUnaDlg::IDD, "解説：　ユニットネット工法の受圧面積・許容設計荷重", 376, 234,
    {
        {CtlKind::Static, CHanKaisetuUnaDlg::IDC_FRAME, "", 7, 7, 352, 200, SS_SUNKEN},
        {CtlKind::ScrollBar, CHanKaisetuUnaDlg::IDC_SCROLL, "", 359, 7, 10, 200},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 319, 212, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kUnaRegistered(kUnaTemplate);
}  // namespace

CHanNijiUnaPage::CHanNijiUnaPage()
    : CHanExplainDlg(IDD, nullptr, {{IDC_AREA_FIGURE, "受圧面積 A の求め方"},
                                    {IDC_LOAD_FIGURE, "許容設計荷重 TA の求め方"}}) {}

CHanKaisetuUnaDlg::CHanKaisetuUnaDlg(CWnd* parent) : CHanExplainDlg(IDD, parent) {
  // Scroll bar and mouse wheel go to the same scroller, so both move the page from one shared
  // position.
  OnMessage(WM_VSCROLL, [this](WPARAM w, LPARAM l) { return scroller_.OnVScroll(w, l); });
  OnMessage(WM_MOUSEWHEEL, [this](WPARAM w, LPARAM l) { return scroller_.OnMouseWheel(w, l); });
}

CHanKaisetuUnaDlg::~CHanKaisetuUnaDlg() {
  // The page window exists only if the dialog was opened, hence the check.
  if (page_.IsCreated()) page_.DestroyWindow();
}

BOOL CHanKaisetuUnaDlg::OnInitDialog() {
  CHanExplainDlg::OnInitDialog();
  // Needs the frame and scroll bar controls, so it follows the base class initialisation.
  scroller_.Attach(*this, IDC_FRAME, IDC_SCROLL, page_, CHanNijiUnaPage::IDD);
  return TRUE;
}
