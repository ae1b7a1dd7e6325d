// The material pages of the steel and parts dialogs (4170, 4301): the
// thirteen roles in three grids, a pick from the material list per row.
#include "estimate/dialogs/tanka_editor.h"
#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/dialogs/zairyou_itiran_dlg.h"
#include "estimate/master/tanka.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
// The first role of each grid and its row count.
struct MaterialGridPlace {
  int grid;
  int firstRole;
  int rows;
};
// The ranges follow on without gap or overlap and cover roles 0-12 once each. PlaceOfRole and
// RoleAt both read this table, which keeps them inverse to each other.
constexpr MaterialGridPlace kMaterialGridPlaces[3] = {
    {CTankaMaterialPageDlg::IDC_BOLT_GRID, 0, 5},
    {CTankaMaterialPageDlg::IDC_SIMETUKE_GRID, 5, 6},
    {CTankaMaterialPageDlg::IDC_TOUBU_GRID, 11, 2},
};
// The material-list kind of each role's "選択": both bits the bit list.
constexpr int kMaterialRoleKinds[CTankaKouzai::kFuzokuCount] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr COLORREF kPartsOffGrey = RGB(208, 208, 208);
constexpr COLORREF kPartsRolePaleBlue = RGB(241, 240, 255);
}  // namespace

// ---- shared ----

CTankaMaterialPageDlg::CTankaMaterialPageDlg(UINT idd, CWnd* parent, long firstCol)
    : CTankaDataPageDlg(idd, parent), m_firstCol(firstCol) {
  On(BN_CLICKED, IDC_PICTURES, [] { ZairyouPictureDlgShow(); });
}

// Role 7 falls in the range starting at 5 and gives row 7 - 5 + 1 = 3 of the second grid. A role
// outside 0-12 leaves grid and row at 0.
void CTankaMaterialPageDlg::PlaceOfRole(int role, int* grid, long* row) {
  *grid = 0;
  *row = 0;
  for (const MaterialGridPlace& p : kMaterialGridPlaces)
    if (role >= p.firstRole && role < p.firstRole + p.rows) {
      *grid = p.grid;
      *row = role - p.firstRole + 1;
    }
}

// Row 2 of the third grid gives 11 + 2 - 1 = 12. Heading rows and rows past the end give -1, which
// the click handler ignores.
int CTankaMaterialPageDlg::RoleAt(int grid, long row) {
  for (const MaterialGridPlace& p : kMaterialGridPlaces)
    if (p.grid == grid && row >= 1 && row <= p.rows) return p.firstRole + static_cast<int>(row) - 1;
  return -1;
}

// Roles 0 and 1 share kind 1, so from role 1 on the kind equals the role number; 0 means no such
// role.
int CTankaMaterialPageDlg::KindOfRole(int role) {
  return role >= 0 && role < CTankaKouzai::kFuzokuCount ? kMaterialRoleKinds[role] : 0;
}

BOOL CTankaMaterialPageDlg::OnInitDialog() {
  CTankaDataPageDlg::OnInitDialog();
  for (const MaterialGridPlace& p : kMaterialGridPlaces) {
    auto* g = Item<CSpreadSheet60>(p.grid);
    if (!g) continue;
    tankaed::BindItemGrid(*this, p.grid);
    for (long r = 1; r <= p.rows; ++r) sheet::SetButtonTextAndColor(*g, ButtonColumn(), r, RGB(0, 0, 0), "選択");
    // The id is copied because the handler outlives the loop variable.
    const int grid = p.grid;
    // On the steel page column 1 is the name, not a check box; a click reported there ends in the
    // empty base OnCheckClicked.
    g->Events().buttonClicked = [this, grid](long col, long row, short) {
      const int role = RoleAt(grid, row);
      if (role < 0) return;
      if (col == ButtonColumn()) OnPick(role);
      else if (col == 1) OnCheckClicked(role);
    };
  }
  return TRUE;
}

void CTankaMaterialPageDlg::ShowRole(int role) {
  int grid = 0;
  long row = 0;
  PlaceOfRole(role, &grid, &row);
  auto* g = Item<CSpreadSheet60>(grid);
  if (!g) return;
  const Fields f = RoleFields(role);
  sheet::SetText(*g, m_firstCol, row, *f.name);
  sheet::SetText(*g, m_firstCol + 1, row, *f.spec);
  sheet::SetText(*g, m_firstCol + 2, row, *f.unit);
  sheet::SetText(*g, m_firstCol + 3, row, *f.price, -1);
}

void CTankaMaterialPageDlg::ReadRole(int role) {
  int grid = 0;
  long row = 0;
  PlaceOfRole(role, &grid, &row);
  auto* g = Item<CSpreadSheet60>(grid);
  if (!g) return;
  // The fields point into the derived page's working copy, so the assignments below change that
  // copy and not yet the edited list.
  const Fields f = RoleFields(role);
  *f.name = sheet::GetTextStr(*g, m_firstCol, row);
  *f.spec = sheet::GetTextStr(*g, m_firstCol + 1, row);
  *f.unit = sheet::GetTextStr(*g, m_firstCol + 2, row);
  *f.price = sheet::GetTextInt(*g, m_firstCol + 3, row, -1);
}

void CTankaMaterialPageDlg::OnPick(int role) {
  const int kind = KindOfRole(role);
  CZairyouItiranDlg dlg;
  dlg.SetZairyouList(m_pTanka, kind, 0);
  if (dlg.DoModal() != IDOK) return;
  const int pick = dlg.GetSelectNo();
  const Fields f = RoleFields(role);
  const int list = CZairyouItiranDlg::ListOfKind(kind);
  // A pick of -1 means "未使用": the row is emptied and its price set to the no-price value.
  // Cancelling the list has already returned above and keeps the row.
  if (pick == -1) {
    f.name->Empty();
    f.spec->Empty();
    f.unit->Empty();
    *f.price = -1;
  } else if (m_pTanka && list >= 0 && pick >= 0 && pick < CTankaZairyou::kRecords) {
    // The four values are copied, so later edits on the row do not reach the unit-price table.
    const CDataZairyou& z = m_pTanka->Zairyou.ZairyouList[list][pick];
    *f.name = z.Meisyou;
    *f.spec = z.Kikaku;
    *f.unit = z.Tani;
    *f.price = z.Tanka;
  } else {
    return;
  }
  // The grid must be refreshed as well as the working copy: saving reads the cells again through
  // ReadRole, and old cell texts would overwrite the pick.
  ShowRole(role);
}

// ---- 4170 ----

BOOL CTankaKouzaiZairyouPage::OnInitDialog() {
  CTankaMaterialPageDlg::OnInitDialog();
  TransferData(false);
  return TRUE;
}

CTankaMaterialPageDlg::Fields CTankaKouzaiZairyouPage::RoleFields(int role) {
  CDataZairyou& z = m_work[role];
  return {&z.Meisyou, &z.Kikaku, &z.Tani, &z.Tanka};
}

void CTankaKouzaiZairyouPage::TransferData(bool toTable) {
  if (!m_pKouzai) return;
  if (!toTable) {
    for (int i = 0; i < CTankaKouzai::kFuzokuCount; ++i) {
      m_work[i] = m_pKouzai->Fuzoku[i];
      ShowRole(i);
    }
    return;
  }
  for (int i = 0; i < CTankaKouzai::kFuzokuCount; ++i) {
    ReadRole(i);
    // Quantity and remarks have no column on this page and are reset at every save, whatever was
    // loaded.
    m_work[i].Suuti = NO_VALUE;
    m_work[i].Bikou.Empty();
    m_pKouzai->Fuzoku[i] = m_work[i];
  }
}

// ---- 4301 ----

CTankaPartsZairyouPage::CTankaPartsZairyouPage(CWnd* parent) : CTankaMaterialPageDlg(IDD, parent, 3) {}

CTankaMaterialPageDlg::Fields CTankaPartsZairyouPage::RoleFields(int role) {
  CDataParts& p = m_work[role];
  return {&p.Meisyou, &p.Kikaku, &p.Tani, &p.Tanka};
}

void CTankaPartsZairyouPage::ShowRole(int role) {
  CTankaMaterialPageDlg::ShowRole(role);
  // Needs the flag already in m_work, since the look is chosen from there and not from the check
  // box.
  ApplyLook(role);
}

void CTankaPartsZairyouPage::OnCheckClicked(int role) {
  int grid = 0;
  long row = 0;
  PlaceOfRole(role, &grid, &row);
  // Only the flag is read; texts typed on the row stay in the grid until the transfer.
  if (auto* g = Item<CSpreadSheet60>(grid)) m_work[role].Tekiyou = sheet::GetTextInt(*g, 1, row, 0);
  ApplyLook(role);
}

void CTankaPartsZairyouPage::ApplyLook(int role) {
  int grid = 0;
  long row = 0;
  PlaceOfRole(role, &grid, &row);
  auto* g = Item<CSpreadSheet60>(grid);
  if (!g) return;
  if (m_work[role].Tekiyou == 0) {
    // The lock covers the fields and the "選択" button but leaves out column 1, so the flag can be
    // switched on again.
    sheet::SetLock(*g, 3, row, 7, row, true);
    sheet::SetBackColorBlock(*g, 2, row, 7, row, kPartsOffGrey);
    return;
  }
  sheet::SetLock(*g, 3, row, 7, row, false);
  sheet::SetBackColorBlock(*g, 2, row, 7, row, RGB(255, 255, 255));
  // Must follow the white block, which also covers column 2 and would wipe out the blue.
  sheet::SetBackColor(*g, 2, row, kPartsRolePaleBlue);
}

void CTankaPartsZairyouPage::TransferData(bool toTable) {
  if (!m_pParts) return;
  for (int i = 0; i < CTankaParts::kPartsCount; ++i) {
    int grid = 0;
    long row = 0;
    PlaceOfRole(i, &grid, &row);
    auto* g = Item<CSpreadSheet60>(grid);
    if (!g) continue;
    if (!toTable) {
      // The whole record is loaded before ShowRole, which needs both its texts and its flag.
      m_work[i] = m_pParts->Parts[i];
      sheet::SetText(*g, 1, row, m_work[i].Tekiyou);
      ShowRole(i);
      continue;
    }
    m_work[i].Tekiyou = sheet::GetTextInt(*g, 1, row, 0);
    // Rows with the flag off are read and stored too, so their texts survive switching off. If a
    // grid is absent, its roles keep their old list entries.
    ReadRole(i);
    m_work[i].Bikou.Empty();
    m_pParts->Parts[i] = m_work[i];
  }
}
