/*
 * Shows one grid row per soil entry of the case and lets the user choose the class it is priced
 * by. The class sits in two combo columns with different lists, of which one is visible. InitGrid
 * and SaveJouken both ask ClassColumn which one, so the value saved is the one the user saw.
 * OnShowPage decides the notes and the locking each time the tab is shown, because they depend on
 * KikaiSelect, which the site page changes while the dialog is open.
 */
#include "estimate/dialogs/jouken_dositu_dlg.h"

#include <algorithm>

#include "estimate/model/jouken_gaisan.h"
#include "platform/core/sheet_helpers.h"

namespace {
using DD = CJoukenDosituDlg;
constexpr COLORREF kDosituGrey = RGB(225, 225, 225);
GridColumn DosituCol(const char* heading, double width, long type, const char* items = "") {
  // The lock follows from the type: static cells are closed to input and combo cells start open.
  return {.heading = heading, .width = width, .type = type, .locked = type == GRID_TYPE_STATIC, .comboItems = items};
}
// The position in the combo list is the stored class, 0 for "粘性土・砂質土" up to 4 for "硬岩". The second
// list must keep the order of the first, or the same number would mean another soil.
const GridDesign kDosituGrid = {
    .rows = 0,
    .columns = {DosituCol("地質名", 10, GRID_TYPE_STATIC), DosituCol("土質名", 10, GRID_TYPE_STATIC),
                DosituCol("表示色", 6, GRID_TYPE_STATIC),
                DosituCol("積算用土質分類", 16, GRID_TYPE_COMBO, "粘性土・砂質土\t礫質土\t玉石混じり土\t軟岩\t硬岩"),
                DosituCol("積算用土質分類", 16, GRID_TYPE_COMBO, "粘性土・砂質土\t礫質土\t玉石混じり土\t軟岩")},
};
const DialogTemplate kDosituTemplate = PageTemplate(
    DD::IDD, {
                 {CtlKind::Static, -1, "積算用土質分類", 7, 6, 100, 9},
                 {CtlKind::Grid, DD::IDC_GRID, "", 7, 18, 280, 170, WS_TABSTOP, {}, &kDosituGrid},
                 {CtlKind::Label, DD::IDC_NOTE, "アンカー工（鉄筋挿入工）では、土質による区別はありません。", 7, 194, 280, 9, WS_HIDDEN},
                 {CtlKind::Label, DD::IDC_NOTE2, "土質区分による歩掛の変化はありません。", 7, 206, 280, 9, WS_HIDDEN},
             });
const plat::DialogTemplateRegistrar kDosituRegistered(kDosituTemplate);
}  // namespace

CJoukenDosituDlg::CJoukenDosituDlg(CWnd* parent) : CJoukenPageDlg(IDD, parent) {}

void CJoukenDosituDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CJoukenDosituDlg::OnInitDialog() {
  CJoukenPageDlg::OnInitDialog();
  InitGrid();
  return TRUE;
}

int CJoukenDosituDlg::ClassColumn() const {
  // Without conditions the ordinary class column is used.
  return m_pJouken && m_pJouken->SekisanKijun == 7 ? COL_CLASS_UTN : COL_CLASS;
}

void CJoukenDosituDlg::InitGrid() {
  const int rows = m_pJouken ? m_pJouken->AryDositu.GetSize() : 0;
  m_grid.SetMaxRows(rows);
  const bool utn = ClassColumn() == COL_CLASS_UTN;
  // The two calls are opposites, so exactly one class column stays visible.
  sheet::SetColHidden(m_grid, COL_CLASS, utn);
  sheet::SetColHidden(m_grid, COL_CLASS_UTN, !utn);
  for (int i = 0; i < rows; ++i) {
    const CGaisanDosituData* row = m_pJouken->AryDositu.GetAt(i);
    // A missing entry leaves its grid row blank instead of closing the gap, so grid row i + 1
    // still belongs to entry i when saving.
    if (!row) continue;
    const long r = i + 1;
    sheet::SetText(m_grid, COL_GEOLOGY, r, row->PropName);
    sheet::SetText(m_grid, COL_SOIL, r, row->PropText);
    sheet::SetBackColor(m_grid, COL_GEOLOGY, r, kDosituGrey);
    sheet::SetBackColor(m_grid, COL_SOIL, r, kDosituGrey);
    sheet::SetBackColor(m_grid, COL_COLOR, r, row->PropColor);
    sheet::SetValueCombo(m_grid, COL_CLASS, r, row->DosituKubun);
    // Hard rock has no entry in the unit-net list: that cell shows nothing.
    sheet::SetValueCombo(m_grid, COL_CLASS_UTN, r, row->DosituKubun <= 3 ? row->DosituKubun : -1);
  }
}

void CJoukenDosituDlg::SaveJouken(CJoukenGaisan& into) {
  const int col = ClassColumn();
  // The grid was filled from m_pJouken while the values go into another object, so the smaller row
  // count keeps both indexes in range.
  const int rows = std::min<int>(into.AryDositu.GetSize(), static_cast<int>(m_grid.GetMaxRows()));
  for (int i = 0; i < rows; ++i) {
    CGaisanDosituData* row = into.AryDositu.GetAt(i);
    const int chosen = sheet::GetValueCombo(m_grid, col, i + 1);
    // A cell without a choice keeps the stored class (hard rock under the unit-net list).
    if (row && chosen >= 0) row->DosituKubun = chosen;
  }
}

void CJoukenDosituDlg::OnShowPage() {
  if (!m_pJouken) return;
  const int kijun = m_pJouken->SekisanKijun;
  const int live = m_pJouken->KikaiSelect;
  const char* note = nullptr;
  bool note2 = false;
  // Both stay 0 when a case has nothing to lock or unlock. Each column that can be locked is also
  // unlocked by another branch, which undoes an earlier lock when the machine changes.
  int lockCol = 0;    // the column locked (0 none)
  int unlockCol = 0;  // the column unlocked
  switch (kijun) {
    case 0:
      note = "市場単価の鉄筋挿入工では、土質区分による歩掛の変化はありません。";
      lockCol = COL_CLASS;
      break;
    case 1:
    case 3:
      // Under standard 1 with machine 0 the column is locked and both notes appear. After a change
      // to machine 1, the next display hides the notes and unlocks the column.
      if (live == 0) {
        note = kijun == 1 ? "国土交通省土木工事積算基準のアンカー工（鉄筋挿入工）では、"
                          : "土木工事積算標準単価のアンカー工（鉄筋挿入工）では、";
        note2 = true;
        lockCol = COL_CLASS;
      } else {
        unlockCol = COL_CLASS;
      }
      break;
    case 5:
      note = "エアグラウトドリル工法では、土質区分による歩掛の変化はありません。";
      lockCol = COL_CLASS;
      break;
    case 7:
      // Here the first two choices are priced by soil class and the remaining ones are not, and
      // the lock applies to the unit-net column, the visible one.
      if (live == 0 || live == 1) {
        unlockCol = COL_CLASS_UTN;
      } else {
        note = "市場単価方式の鉄筋挿入工では、土質区分による歩掛の変化はありません。";
        lockCol = COL_CLASS_UTN;
      }
      break;
    case 2:
    case 4:
    case 6:
    case 8: unlockCol = COL_CLASS; break;
    default: return;  // 9, 10: the notes stay hidden, nothing locked
  }
  if (note) SetDlgItemText(IDC_NOTE, note);
  Show(IDC_NOTE, note != nullptr);
  Show(IDC_NOTE2, note2);
  const long rows = m_grid.GetMaxRows();
  // An empty grid would give a block from row 1 to row 0, so locking is skipped.
  if (rows > 0) {
    if (lockCol) sheet::SetLock(m_grid, lockCol, 1, lockCol, rows, true);
    if (unlockCol) sheet::SetLock(m_grid, unlockCol, 1, unlockCol, rows, false);
  }
}
