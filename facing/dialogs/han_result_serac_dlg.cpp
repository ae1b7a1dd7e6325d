/*
 * Lists the members of one slip array in a grid, a row per member, and rebuilds the grid whenever
 * another tab is chosen. SetData supplies the arrays and the caller code before the dialog opens;
 * OnInitDialog creates the tabs to suit them and shows the first. The figures are not stored
 * results: SetResult has each member compute them again for every display. It works in two passes,
 * first filling the rows and then merging the range captions.
 */
#include "facing/dialogs/han_result_serac_dlg.h"

#include <algorithm>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using SeracT = CHanResultSeracDlg;

GridColumn SeracColumn(const char* heading, double width, long align = GRID_ALIGN_RIGHT) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// The grid starts without rows because SetResult sizes it. A span reads column, row, columns,
// rows: {2, -1000, 2, 1} joins two columns under one heading, {1, -1000, 1, 2} joins both header
// rows.
const GridDesign kSeracGrid = {
    .rows = 0,
    .columns = {SeracColumn("位置\n(段目)", 5, GRID_ALIGN_CENTER), SeracColumn("結合部の補強材設計\n引張力 To (kN/本)", 7),
                SeracColumn("", 7), SeracColumn("SERAC板の\n設計圧力 Pni(kN/m2)", 7), SeracColumn("", 7),
                SeracColumn("SERAC板\nの種類", 8, GRID_ALIGN_CENTER), SeracColumn("判定", 5, GRID_ALIGN_CENTER)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{2, -999, "常時"}, {3, -999, "地震時"}, {4, -999, "常時"}, {5, -999, "地震時"}, {6, -999, "選定タイプ"}},
    .spans = {{0, -1000, 1, 2}, {1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 2, 1}, {7, -1000, 1, 2}},
    .operationMode = GRID_OP_READ,
};

const DialogTemplate kSeracTemplate = {
    SeracT::IDD, "のり面工の結果情報", 303, 248,
    {
        {CtlKind::Static, -1, "のり面工の配置段別情報", 7, 7, 100, 10},
        {CtlKind::Static, SeracT::IDC_CAPTION, "", 110, 7, 186, 10},
        {CtlKind::Tab, SeracT::IDC_TAB, "", 7, 20, 289, 200, WS_TABSTOP},
        {CtlKind::Grid, SeracT::IDC_GRID, "", 11, 36, 281, 180, WS_TABSTOP, {}, &kSeracGrid},
        {CtlKind::DefPushButton, IDOK, "閉じる", 246, 227, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSeracRegistered(kSeracTemplate);
}  // namespace

CHanResultSeracDlg::CHanResultSeracDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, &SeracT::OnSelChange);
}

void CHanResultSeracDlg::SetData(int caller, int repeat, int repeatStyle, CHanJouken* /*jouken*/, int slip,
                                 CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, CHanTikei* /*tikei*/,
                                 int /*kohoType*/) {
  m_nCaller = caller;
  m_bRepeat = repeat;
  m_nRepeatStyle = repeatStyle;
  m_nSlip = slip;
  m_slips = {a, b, c};
}

void CHanResultSeracDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanResultSeracDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Read before m_nSlip may be reset below, so the caption belongs to the slip the caller named.
  CHanResultArray* cur = Slip(m_nSlip);
  if (cur && cur->m_pJouken) SetDlgItemText(IDC_CAPTION, cur->m_pJouken->GetHanNameGroup("( %s )"));
  sheet::SetText(m_grid, 0, -1000, CString("のり面"));
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  const bool arcs = m_nRepeatStyle == 0;
  if (m_nCaller == 0 || m_nCaller == 1) {
    // The tabs are inserted in slip order, because OnSelChange uses the tab index directly as the
    // slip number.
    if (m_bRepeat) {
      tab->InsertItem(0, arcs ? "円弧Ａ" : "直線Ａ");
      tab->InsertItem(1, arcs ? "円弧Ｂ" : "直線Ｂ");
      tab->InsertItem(2, arcs ? "円弧Ｃ" : "直線Ｃ");
    } else {
      tab->InsertItem(0, "指定すべり面");
    }
  } else if (m_nCaller == 2 || m_nCaller == 3) {
    tab->InsertItem(0, "結果一覧");
  }
  if (m_nCaller == 1 || m_nCaller == 3) m_nSlip = 0;
  tab->SetCurSel(0);
  SetResult(Slip(0), m_nCaller);
  // Slip() gives null for a number outside 0 to 2, such as the initial -1, and then no stage is
  // stored.
  if (CHanResultArray* shown = Slip(m_nSlip)) shown->m_nStage = (m_nCaller == 0 || m_nCaller == 1) ? 2 : 3;
  return TRUE;
}

void CHanResultSeracDlg::OnSelChange() { SetResult(Slip(Item<CTabCtrl>(IDC_TAB)->GetCurSel()), m_nCaller); }

// A null array counts as zero members and leaves an empty grid. The grid stays hidden while it is
// rebuilt, so any early return added here would have to show it again.
void CHanResultSeracDlg::SetResult(CHanResultArray* array, int caller) {
  m_pArray = array;
  m_nCaller = caller;
  const long n = array ? array->m_aHokyo.GetSize() : 0;
  m_grid.ShowWindow(SW_HIDE);
  // The old caption spans go while their rows still exist; otherwise a list with other ranges
  // could inherit them.
  for (long k = 1; k <= m_grid.GetMaxRows(); ++k) m_grid.RemoveCellSpan(0, k);
  m_grid.SetMaxRows(0);
  m_grid.SetMaxRows(n);
  // Neither a zero-based range number nor -1, so the first member gets a caption.
  int previous = -2;
  for (long k = 1; k <= n; ++k) {
    CHanHokyo* h = array->m_aHokyo.GetAt(static_cast<int>(k - 1));
    m_grid.RemoveCellSpan(0, k);
    if (!h) continue;
    // Only the first row of a range is captioned: range numbers 0, 0, 1 give "範囲 1", a blank and
    // "範囲 2". The blank is what the second pass recognises as a continuation.
    sheet::SetText(m_grid, 0, k, h->m_nAreaNo != previous ? Format("範囲 %d", h->m_nAreaNo + 1) : CString(" "));
    sheet::SetText(m_grid, 1, k, static_cast<int>(k));
    m_grid.ClearData(2, k, 6, k);
    // The member gets the array's database pointer before it is asked to compute.
    h->m_pDBNiji = array->m_pDBNiji;
    sHanParamSVL p;
    const int ok = h->GetParameterSVL(array->m_pJouken, p);
    // With neither force set, columns 2 to 5 stay empty. With at least one set, each gets a dash
    // first and only existing values replace it, so a missing earthquake value shows as "- ".
    if (h->m_dTd != NO_VALUE || h->m_dTdQuake != NO_VALUE) {
      for (long c = 2; c <= 5; ++c) sheet::SetText(m_grid, c, k, CString("- "));
      if (p.m_dTo != NO_VALUE) sheet::SetText(m_grid, 2, k, p.m_dTo, 3);
      if (p.m_dToQuake != NO_VALUE) sheet::SetText(m_grid, 3, k, p.m_dToQuake, 3);
      if (p.m_dPa != NO_VALUE) sheet::SetText(m_grid, 4, k, p.m_dPa, 2);
      if (p.m_dPaQuake != NO_VALUE) sheet::SetText(m_grid, 5, k, p.m_dPaQuake, 2);
    }
    sheet::SetTextAndColor(m_grid, 6, k, p.m_Color, p.m_strType);
    sheet::SetTextAndColor(m_grid, 7, k, ok ? RGB(0, 0, 255) : RGB(255, 0, 0), CString(ok ? "OK" : "OUT"));
    previous = h->m_nAreaNo;
  }
  // One caption cell per facing range.
  std::vector<long> starts;
  for (long k = 1; k <= n; ++k) {
    CString text = sheet::GetTextStr(m_grid, 0, k);
    text.TrimLeft();
    if (!text.IsEmpty()) starts.push_back(k);
  }
  // An end mark one past the last row closes the last range. With five rows and captions at 1 and
  // 4, starts becomes 1, 4, 6 and the spans cover three and two rows. With no rows it holds only
  // the end mark and nothing is merged.
  starts.push_back(n + 1);
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    const long s = starts[i], t = starts[i + 1];
    m_grid.AddCellSpan(0, s, 1, std::max(t - s, 1L));
  }
  m_grid.ShowWindow(SW_SHOW);
}
