/*
 * Works out a start position from one picked frame line and one picked reinforcement, each chosen
 * in a check grid that behaves like radio buttons. SetData must run before the dialog opens,
 * because OnInitDialog sizes both grids from it and ticks a first choice. Tick then keeps the
 * 0-based choices, and OnOK combines them with the distances from SetData for GetStartPos.
 */
#include "facing/dialogs/han_haiti_tyousei_dlg.h"

#include "facing/check/han_hokyo.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using TyouseiT = CHanHaitiTyouseiDlg;
const GridDesign kTyLines = {
    .rows = 0,
    .columns = {{.heading = "選択", .width = 5, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}},
    .rowHeaderWidth = 8,
    .texts = {{0, 0, "横枠\n(上から)"}},
};
const GridDesign kTyMembers = {
    .rows = 0,
    .columns = {{.heading = "選択", .width = 5, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER},
                {.heading = "のり肩から\nの離れ(m)", .width = 10, .type = GRID_TYPE_STATIC, .locked = true,
                 .hAlign = GRID_ALIGN_RIGHT}},
    .rowHeaderWidth = 7,
    .texts = {{0, 0, "補強材\nNo."}},
};
const DialogTemplate kTyTemplate = {
    TyouseiT::IDD, "配置位置の調整", 250, 190,
    {
        {CtlKind::Static, -1, "上張出し長", 7, 9, 45, 9},
        {CtlKind::Label, TyouseiT::IDC_HARI, "", 55, 9, 35, 9},
        {CtlKind::Static, -1, "(m)", 92, 9, 20, 9},
        {CtlKind::GroupBox, -1, "横枠", 7, 22, 90, 140},
        {CtlKind::Grid, TyouseiT::IDC_LINES, "", 12, 33, 80, 124, WS_TABSTOP, {}, &kTyLines},
        {CtlKind::GroupBox, -1, "補強材", 102, 22, 141, 140},
        {CtlKind::Grid, TyouseiT::IDC_MEMBERS, "", 107, 33, 131, 124, WS_TABSTOP, {}, &kTyMembers},
        {CtlKind::DefPushButton, IDOK, "代入", 139, 168, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 193, 168, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTyRegistered(kTyTemplate);
}  // namespace

CHanHaitiTyouseiDlg::CHanHaitiTyouseiDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanHaitiTyouseiDlg::SetData(CHanResultArray* array, int range, int n, double span, double hariUe) {
  m_pArray = array;
  m_nRange = range;
  m_nLines = n;
  m_dSpan = span;
  m_dHariUe = hariUe;
}

void CHanHaitiTyouseiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_LINES, m_lines);
  DDX_Control(pDX, IDC_MEMBERS, m_members);
}

BOOL CHanHaitiTyouseiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_HARI, m_dHariUe == NO_VALUE ? CString() : Format("%.3lf", m_dHariUe));
  // n counts the gaps between lines: n = 3 gives 4 rows, n = 0 a single one and a negative n none.
  const long lines = m_nLines >= 0 ? m_nLines + 1 : 0;
  m_lines.SetMaxRows(lines);
  for (long r = 1; r <= lines; ++r) {
    sheet::SetText(m_lines, -1000, r, Format("%d段目", static_cast<int>(r)));
    sheet::SetText(m_lines, 1, r, CString("0"));
  }
  if (lines > 0) Tick(m_lines, lines, 1, &m_nLine);
  const long members = m_pArray ? m_pArray->m_aHokyo.GetSize() : 0;
  m_members.SetMaxRows(members);
  long first = 0;
  // Members outside the range are hidden instead of left out. Row r therefore stays member r - 1
  // of m_aHokyo, which OnOK relies on when it looks up m_nMember.
  for (long r = 1; r <= members; ++r) {
    const CHanHokyo* h = m_pArray->m_aHokyo.GetAt(static_cast<int>(r - 1));
    const bool inRange = h && h->m_nAreaNo == m_nRange;
    sheet::SetText(m_members, -1000, r, Format("[%d]", static_cast<int>(r)));
    sheet::SetText(m_members, 1, r, CString("0"));
    if (inRange) sheet::SetText(m_members, 2, r, h->m_dAreaPos, 4);
    sheet::SetRowHidden(m_members, r, !inRange);
    if (inRange && first == 0) first = r;
  }
  // Without a member in the range nothing is ticked and m_nMember keeps its value, -1 in a new
  // dialog.
  if (first > 0) Tick(m_members, members, first, &m_nMember);
  // Both events lead to Tick, so a click in any column picks the row, and a ticked box that is
  // clicked again ends up ticked.
  m_lines.Events().click = [this, lines](long, long row) { Tick(m_lines, lines, row, &m_nLine); };
  m_members.Events().click = [this, members](long, long row) { Tick(m_members, members, row, &m_nMember); };
  m_lines.Events().buttonClicked = [this, lines](long, long row, short) { Tick(m_lines, lines, row, &m_nLine); };
  m_members.Events().buttonClicked = [this, members](long, long row, short) {
    Tick(m_members, members, row, &m_nMember);
  };
  return TRUE;
}

void CHanHaitiTyouseiDlg::Tick(CSpreadSheet60& g, long rows, long row, int* choice) {
  if (row < 1 || row > rows) return;
  for (long r = 1; r <= rows; ++r) sheet::SetText(g, 1, r, CString(r == row ? "1" : "0"));
  *choice = static_cast<int>(row - 1);
}

void CHanHaitiTyouseiDlg::OnOK() {
  // 0.0 remains the result when a pick or a needed distance is missing; the dialog closes with
  // IDOK either way.
  m_dStartPos = 0.0;
  const CHanHokyo* h = m_pArray && m_nMember >= 0 && m_nMember < m_pArray->m_aHokyo.GetSize()
                           ? m_pArray->m_aHokyo.GetAt(m_nMember)
                           : nullptr;
  // The first line needs no spacing, so an unknown span is accepted for it and kept out of the
  // product. Example: a member at 3.5, an overhang of 0.5 and the third line (m_nLine 2) at
  // spacing 1.2 give 3.5 - 0.5 - 2.4 = 0.6.
  if (m_nLine >= 0 && h && h->m_dAreaPos != NO_VALUE && m_dHariUe != NO_VALUE &&
      (m_nLine == 0 || m_dSpan != NO_VALUE))
    m_dStartPos = f8_45(h->m_dAreaPos - m_dHariUe - m_nLine * (m_nLine == 0 ? 0.0 : m_dSpan), 0.001);
  EndDialog(IDOK);
}
