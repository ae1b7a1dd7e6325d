/*
 * Moves catalogue data between the caller's CKikaku and the dialog's combos and grids. SetCtrlData
 * fills from the top down (kinds, materials, then the shown material), and GetYobiKeiData takes
 * the shown material back. m_nKind and m_nMaterial say which material the controls stand for, so a
 * handler that switches material takes the grids back before it changes either index. Typed cells
 * reach the catalogue only at such a take-back, while remarks and method ticks are also stored as
 * they are edited. The backup is renewed after a save, a load or a reset, and OnCancel compares
 * the catalogue with it and then restores it.
 */
#include "stage/members/kikaku_dlg.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku.h"
#include "estimate/master/tanka.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/reference_openers.h"
#include "stage/members/catalogue_layout.h"
#include "stage/members/catalogue_values.h"
#include "stage/members/kikaku_sub_dlgs.h"

namespace kikaku_dlg_detail {
using D = CStage2_KikakuDlg;
const char* const kSameName = "呼び径に同じ名前は設定できません。";
const char* const kFilter = "補強材の規格ファイル (*.kkk)|*.kkk|All Files (*.*)|*.*|";
// The decimals of the size columns 2-7 as the grid shows them.
constexpr int kKeiDecimals[8] = {0, 0, 2, 1, 3, 1, 3, 0};
constexpr COLORREF kLockedGrey = RGB(128, 128, 128);

// The pointer serves both for showing a column and for storing it, so the two directions can't
// disagree on which field a column means. Columns other than 2 to 6 fall through to m_dSakkou;
// callers must keep to KEI_W..KEI_SAKKOU, or the name or price column would overwrite that field.
double* KeiValue(CKikakuKei* kei, long col) {
  switch (col) {
    case D::KEI_W: return &kei->m_dW;
    case D::KEI_D: return &kei->m_dD;
    case D::KEI_AS: return &kei->m_dAs;
    case D::KEI_DC: return &kei->m_dDFushoku;
    case D::KEI_ASC: return &kei->m_dAsFushoku;
    default: return &kei->m_dSakkou;
  }
}

// Another size of the material with that name (not skip).
bool KikakuNameTaken(const CKikakuZai* zai, const CString& name, const CKikakuKei* skip) {
  // The size being edited is left out by its address, so keeping its own name is no clash. With a
  // null skip no size is left out, which is what a row not yet stored as a size needs.
  for (int i = 0; i < zai->GetSize(); ++i)
    if (zai->GetAt(i) != skip && zai->GetAt(i)->m_strName == name) return true;
  return false;
}

// Searches by address because positions shift as sizes are removed. The size is unlinked before it
// is deleted, so the material never holds a dangling pointer, and the loop ends there because its
// index no longer fits the shortened list.
void RemoveKei(CKikakuZai* zai, CKikakuKei* kei) {
  for (int i = 0; i < zai->GetSize(); ++i)
    if (zai->GetAt(i) == kei) {
      zai->RemoveAt(i);
      delete kei;
      return;
    }
}
}  // namespace kikaku_dlg_detail

namespace kikaku_dd = kikaku_dlg_detail;

CStage2_KikakuDlg::CStage2_KikakuDlg(CWnd* parent) : CMyDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_KIND, [this] { OnKindChanged(); });
  On(CBN_SELCHANGE, IDC_MATERIAL, [this] { OnMaterialChanged(); });
  On(EN_KILLFOCUS, IDC_REMARKS, [this] {
    if (CKikakuZai* zai = Zai()) zai->m_strBikou = GetDlgItemText(IDC_REMARKS);
  });
  // Only the dialog's flag and the two corrosion columns change here. The material's m_nUseFushoku
  // follows at the next GetYobiKeiData.
  On(BN_CLICKED, IDC_CORROSION, [this] {
    m_nCorrosion = IsDlgButtonChecked(IDC_CORROSION) ? 1 : 0;
    EnableCorrosion(m_nCorrosion != 0);
  });
  On(BN_CLICKED, IDC_CALC, [this] { OnCalc(); });
  On(BN_CLICKED, IDC_ADD_KIND, [this] { OnAddKind(); });
  On(BN_CLICKED, IDC_ADD_MATERIAL, [this] { OnAddMaterial(); });
  On(BN_CLICKED, IDC_KAISETU, [] { cond::ShowKaisetuTensile(); });
  On(BN_CLICKED, IDC_DEFAULT, [this] { OnDefault(); });
  On(BN_CLICKED, IDC_SAVE, [this] { OnSave(); });
  On(BN_CLICKED, IDC_OPEN, [this] { OnOpen(); });
}

// Defined here, where CKikaku is a complete type: the header only forward-declares it, and the
// unique_ptr holding the backup needs the full class to delete it.
CStage2_KikakuDlg::~CStage2_KikakuDlg() = default;

// To be called before the dialog is shown, since OnInitDialog fills the controls from these
// members. The pointer is set before RenewBackup, which copies from it. The backup therefore holds
// the catalogue as it was handed over.
void CStage2_KikakuDlg::GetKikakuPointer(CKikaku* kikaku, const CString& kind, const CString& material) {
  m_pKikaku = kikaku;
  m_strKind = kind;
  m_strMaterial = material;
  RenewBackup();
}

void CStage2_KikakuDlg::RenewBackup() {
  // Made whole before it replaces the one held: a copy cut short (memory
  // run out) would be put over the catalogue by Cancel.
  auto backup = std::make_unique<CKikaku>();
  if (m_pKikaku) backup->Copy(m_pKikaku);
  m_backup = std::move(backup);
}

CSpreadSheet60& CStage2_KikakuDlg::Grid(int id) const { return *Item<CSpreadSheet60>(id); }

// Looks the material up anew from the two indices on each call, so a caller need not hold a
// pointer across an edit of the lists. Null means no catalogue, no selection (-1) or an index past
// the end, and callers must test for it.
CKikakuZai* CStage2_KikakuDlg::Zai() const {
  if (!m_pKikaku || m_nKind < 0 || m_nKind >= m_pKikaku->GetSize()) return nullptr;
  CKikakuSyu* syu = m_pKikaku->GetAt(m_nKind);
  return m_nMaterial >= 0 && m_nMaterial < syu->GetSize() ? syu->GetAt(m_nMaterial) : nullptr;
}

BOOL CStage2_KikakuDlg::OnInitDialog() {
  CMyDialog::OnInitDialog();
  Item<CEdit>(IDC_SETUMEI)->SetLimitText(255);
  Item<CEdit>(IDC_REMARKS)->SetLimitText(60);
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  // The column is hidden but not dropped: its values are still written to the grid and read back
  // with the others, so its cells must be filled and cleared like the visible ones.
  sheet::SetColHidden(kei, KEI_SAKKOU, true);
  for (long r = 1; r <= kei.GetMaxRows(); ++r) sheet::SetButtonTextAndColor(kei, KEI_PRICE, r, RGB(0, 0, 0), "登録");
  // The row headings: the stress's name, then its symbol and unit.
  Grid(IDC_STRESS_GRID).SetColWidth(GRID_HEADER, 5);
  Grid(IDC_STRESS_GRID).SetColWidth(-999, 11);
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  for (int i = 0; i < catalogue_layout::kMethods; ++i) sheet::SetText(koho, 1, i + 1, CString(catalogue_layout::MethodName(i)));
  // A method tick goes straight into the material, without waiting for the grid to be taken back.
  // Column 2 holds the check box and row r stands for m_nKoho[r - 1].
  koho.Events().buttonClicked = [this](long col, long row, short state) {
    if (CKikakuZai* zai = Zai(); zai && col == 2 && row >= 1 && row <= catalogue_layout::kMethods)
      zai->m_nKoho[row - 1] = state ? 1 : 0;
  };
  kei.Events().leaveCell = [this](long col, long row, long newCol, long newRow, BOOL*) {
    OnLeaveKei(col, row, newCol, newRow);
  };
  kei.Events().buttonClicked = [this](long col, long row, short) { OnKeiButton(col, row); };
  kei.Events().keyDown = [this](short* key, short) { OnKeiKey(key); };
  Grid(IDC_STRESS_GRID).Events().keyDown = [this](short* key, short) {
    catalogue_values::ClearBlockOnDelete(Grid(IDC_STRESS_GRID), key, 3);
  };
  SetCtrlData();
  return TRUE;
}

void CStage2_KikakuDlg::OnEnterKey(CWnd* focus) { CMyDialog::OnEnterKey(focus); }

// Selects the first kind and material, then tries the names given by the caller. SelectString
// matches by prefix and leaves the selection alone when nothing matches, so an unknown name falls
// back to the first entry. m_nKind must be set before FillMaterials reads it, and m_nMaterial
// before SetYobiKeiData. After a load or a reset this returns to the caller's kind and material,
// not to those last shown.
void CStage2_KikakuDlg::SetCtrlData() {
  auto* kinds = Item<CComboBox>(IDC_KIND);
  kinds->ResetContent();
  for (int i = 0; m_pKikaku && i < m_pKikaku->GetSize(); ++i) kinds->AddString(m_pKikaku->GetAt(i)->m_strName);
  kinds->SetCurSel(kinds->GetCount() > 0 ? 0 : -1);
  if (!m_strKind.IsEmpty()) kinds->SelectString(-1, m_strKind);
  m_nKind = kinds->GetCurSel();
  FillMaterials();
  if (!m_strMaterial.IsEmpty()) {
    Item<CComboBox>(IDC_MATERIAL)->SelectString(-1, m_strMaterial);
    m_nMaterial = Item<CComboBox>(IDC_MATERIAL)->GetCurSel();
  }
  SetYobiKeiData();
  SetDlgItemText(IDC_SETUMEI, m_pKikaku ? m_pKikaku->m_strSetumei : CString());
  SetDlgItemText(IDC_FILE_NAME, m_pKikaku ? m_pKikaku->m_strFileName : CString());
}

// Setting a combo's selection from code sends no CBN_SELCHANGE, so m_nMaterial is updated by hand.
// It becomes -1 for a kind without materials, which makes Zai() return null.
void CStage2_KikakuDlg::FillMaterials() {
  auto* materials = Item<CComboBox>(IDC_MATERIAL);
  materials->ResetContent();
  if (m_pKikaku && m_nKind >= 0 && m_nKind < m_pKikaku->GetSize()) {
    CKikakuSyu* syu = m_pKikaku->GetAt(m_nKind);
    for (int i = 0; i < syu->GetSize(); ++i) materials->AddString(syu->GetAt(i)->m_strName);
  }
  materials->SetCurSel(materials->GetCount() > 0 ? 0 : -1);
  m_nMaterial = materials->GetCurSel();
}

// Greys and locks the corroded diameter and area without erasing them, so the figures are still
// there when the box is ticked again.
void CStage2_KikakuDlg::EnableCorrosion(bool on) {
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  GetDlgItem(IDC_CALC)->EnableWindow(on);
  const long rows = kei.GetMaxRows();
  sheet::SetBackColorBlock(kei, KEI_DC, 1, KEI_ASC, rows, on ? RGB(255, 255, 255) : kikaku_dd::kLockedGrey);
  sheet::SetLock(kei, KEI_DC, 1, KEI_ASC, rows, !on);
}

// Loads the shown material and discards what the grids held, so edits worth keeping must be taken
// back first. With 3 sizes the table has 10 rows, with 14 it has 14.
void CStage2_KikakuDlg::SetYobiKeiData() {
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  CSpreadSheet60& stress = Grid(IDC_STRESS_GRID);
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  CKikakuZai* zai = Zai();
  // A material read from a file with more sizes than the table's ten rows
  // gets a row for each, so that none is hidden or lost.
  const long rows = zai && zai->GetSize() > kKeiRows ? zai->GetSize() : kKeiRows;
  if (kei.GetMaxRows() != rows) {
    kei.SetMaxRows(rows);
    for (long r = 1; r <= rows; ++r) sheet::SetButtonTextAndColor(kei, KEI_PRICE, r, RGB(0, 0, 0), "登録");
  }
  // Names left over from the previous material would be read by GetYobikeiSpread as new sizes of
  // this one, so the rows are emptied before filling. The clearing stops short of the price column
  // and its buttons.
  kei.ClearData(KEI_NAME, 1, KEI_SAKKOU, rows);
  GetDlgItem(IDC_ADD_MATERIAL)->EnableWindow(m_nKind >= 0);
  const BOOL on = zai ? TRUE : FALSE;
  GetDlgItem(IDC_REMARKS)->EnableWindow(on);
  GetDlgItem(IDC_CALC)->EnableWindow(on);
  GetDlgItem(IDC_CORROSION)->EnableWindow(on);
  stress.EnableWindow(on);
  koho.EnableWindow(on);
  kei.EnableWindow(on);
  if (!zai) {
    SetDlgItemText(IDC_REMARKS, "");
    stress.ClearData(1, 1, 3, 2);
    for (long r = 1; r <= catalogue_layout::kMethods; ++r) sheet::SetText(koho, 2, r, CString("0"));
    m_nCorrosion = 0;
    EnableCorrosion(false);
  } else {
    SetDlgItemText(IDC_REMARKS, zai->m_strBikou);
    for (long c = 1; c <= 3; ++c) {
      sheet::SetText(stress, c, 1, Format("%.4lf", zai->m_dSigmaSa[c - 1]));
      sheet::SetText(stress, c, 2, Format("%.4lf", zai->m_dTauSa[c - 1]));
      // NO_VALUE is shown as an empty cell, not as a number; the size table below does the same.
      if (zai->m_dSigmaSa[c - 1] == NO_VALUE) sheet::SetText(stress, c, 1, CString());
      if (zai->m_dTauSa[c - 1] == NO_VALUE) sheet::SetText(stress, c, 2, CString());
    }
    for (long r = 1; r <= catalogue_layout::kMethods; ++r)
      sheet::SetText(koho, 2, r, CString(zai->m_nKoho[r - 1] ? "1" : "0"));
    m_nCorrosion = zai->m_nUseFushoku ? 1 : 0;
    // Comes after the general enabling above and has the last word on the calculation button,
    // which stays off for a material that doesn't use corrosion.
    EnableCorrosion(m_nCorrosion != 0);
    for (int i = 0; i < zai->GetSize(); ++i) {
      CKikakuKei* k = zai->GetAt(i);
      sheet::SetText(kei, KEI_NAME, i + 1, k->m_strName);
      for (long c = KEI_W; c <= KEI_SAKKOU; ++c) {
        const double v = *kikaku_dd::KeiValue(k, c);
        sheet::SetText(kei, c, i + 1, v == NO_VALUE ? CString() : Format("%.4lf", v));
      }
    }
  }
  CheckDlgButton(IDC_CORROSION, m_nCorrosion);
}

// Stores the shown material under the present indices. Remarks, stresses, methods and the
// corrosion flag go in before the sizes, so they are kept even if a repeated name stops the size
// table. With no material there is nothing to take and the result is true.
bool CStage2_KikakuDlg::GetYobiKeiData() {
  m_nCorrosion = IsDlgButtonChecked(IDC_CORROSION) ? 1 : 0;
  CKikakuZai* zai = Zai();
  if (!zai) return true;
  zai->m_strBikou = GetDlgItemText(IDC_REMARKS);
  CSpreadSheet60& stress = Grid(IDC_STRESS_GRID);
  for (long c = 1; c <= 3; ++c) {
    zai->m_dSigmaSa[c - 1] = catalogue_values::CellValue(stress, c, 1, zai->m_dSigmaSa[c - 1], 2);
    zai->m_dTauSa[c - 1] = catalogue_values::CellValue(stress, c, 2, zai->m_dTauSa[c - 1], 2);
  }
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  for (long r = 1; r <= catalogue_layout::kMethods; ++r) zai->m_nKoho[r - 1] = sheet::GetTextInt(koho, 2, r, 0) ? 1 : 0;
  zai->m_nUseFushoku = m_nCorrosion;
  return GetYobikeiSpread(zai);
}

bool CStage2_KikakuDlg::GetYobikeiSpread(CKikakuZai* zai) {
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  std::vector<CKikakuKei*> sizes;
  // The list as it stood at the start ties grid rows to sizes while sizes are being removed. With
  // A, B and C and row 2 blanked, B is deleted and C moves to index 1 of the material, yet row 3
  // still finds C at sizes[2].
  for (int i = 0; i < zai->GetSize(); ++i) sizes.push_back(zai->GetAt(i));
  const long n = static_cast<long>(sizes.size());
  auto take = [&g](CKikakuKei* k, long row) {
    for (long c = KEI_W; c <= KEI_SAKKOU; ++c)
      *kikaku_dd::KeiValue(k, c) = catalogue_values::CellValue(g, c, row, *kikaku_dd::KeiValue(k, c), kikaku_dd::kKeiDecimals[c]);
  };
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    const CString name = sheet::GetTextStr(g, KEI_NAME, r);
    if (r <= n) {
      CKikakuKei* k = sizes[r - 1];
      if (name.IsEmpty()) {
        kikaku_dd::RemoveKei(zai, k);
        continue;
      }
      // Rows are taken in order, so the comparison sees the new names of the rows above and the
      // still unchanged names of the rows below.
      if (kikaku_dd::KikakuNameTaken(zai, name, k)) {
        AfxMessageBox(kikaku_dd::kSameName, MB_OK);
        sheet::SetText(g, KEI_NAME, r, k->m_strName);
        return false;
      }
      k->m_strName = name;
      take(k, r);
      continue;
    }
    // Below the stored sizes the first row without a name ends the reading. A blank row among the
    // stored ones means a deletion instead, and the loop goes on past it.
    if (name.IsEmpty()) break;
    if (kikaku_dd::KikakuNameTaken(zai, name, nullptr)) {
      AfxMessageBox(kikaku_dd::kSameName, MB_OK);
      sheet::SetText(g, KEI_NAME, r, CString());
      return false;
    }
    // The values are read before the size joins the material. From Add on the material holds it,
    // and RemoveKei is where this dialog deletes one.
    auto* k = new CKikakuKei;
    k->m_strName = name;
    take(k, r);
    zai->Add(k);
  }
  catalogue_values::SyncCounts(m_pKikaku);
  return true;
}

void CStage2_KikakuDlg::OnLeaveKei(long col, long row, long, long) {
  CKikakuZai* zai = Zai();
  if (!zai || row < 1) return;
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  const long n = zai->GetSize();
  const CString name = sheet::GetTextStr(g, KEI_NAME, row);
  if (col == KEI_NAME) {
    if (row > n + 1 && !name.IsEmpty()) {
      AfxMessageBox("行を空けずに、呼び径の入力を行ってください。", MB_OK);
      sheet::SetText(g, KEI_NAME, row, CString());
    } else if (row == n + 1 && !name.IsEmpty() && kikaku_dd::KikakuNameTaken(zai, name, nullptr)) {
      AfxMessageBox(kikaku_dd::kSameName, MB_OK);
      sheet::SetText(g, KEI_NAME, row, CString());
    } else if (row <= n && name.IsEmpty()) {
      // The size goes at once (the rest of the table taken back with it)
      // and the rows below close up.
      GetYobiKeiData();
      // The size is gone from the material but its blank row is still in the grid. Without the
      // reload the rows below would be matched with the wrong sizes at the next take-back.
      SetYobiKeiData();
    } else if (row <= n && kikaku_dd::KikakuNameTaken(zai, name, zai->GetAt(row - 1))) {
      AfxMessageBox(kikaku_dd::kSameName, MB_OK);
      sheet::SetText(g, KEI_NAME, row, zai->GetAt(row - 1)->m_strName);
    }
    return;
  }
  // A figure needs a named row to belong to. Leaving an empty cell is accepted, so moving across
  // unused rows raises no message.
  if (col >= KEI_W && col <= KEI_SAKKOU && name.IsEmpty() && !sheet::GetTextStr(g, col, row).IsEmpty()) {
    AfxMessageBox("呼び径が空白の場合、入力できません。呼び径から入力してください。", MB_OK);
    sheet::SetText(g, col, row, CString());
  }
}

void CStage2_KikakuDlg::OnKeiKey(short* key) {
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  // Enter moves to another cell, and the key is zeroed so that the grid doesn't act on it a second
  // time.
  if (*key == VK_RETURN) {
    sheet::MoveActiveCell(g, true);
    *key = 0;
    return;
  }
  catalogue_values::ClearBlockOnDelete(g, key, KEI_SAKKOU);
}

// Taking the table back first turns a newly typed row into a size, so its prices can be entered at
// once. A row with no size behind it is ignored. The price dialog gets the address of the size's
// own record in the catalogue.
void CStage2_KikakuDlg::OnKeiButton(long, long row) {
  if (!Zai()) return;
  GetYobiKeiData();
  CKikakuZai* zai = Zai();
  if (row < 1 || row > zai->GetSize()) return;
  if (m_pKikaku->m_pTanka) m_pKikaku->m_pTanka->TankaKouzaiDlgShow(&zai->GetAt(row - 1)->m_TankaKouzai);
}

void CStage2_KikakuDlg::OnKindChanged() {
  // The combo already shows the new kind, but m_nKind still names the old one. Taking back after
  // the index changed would write the old material's figures over the new one.
  GetYobiKeiData();
  m_nKind = Item<CComboBox>(IDC_KIND)->GetCurSel();
  FillMaterials();
  SetYobiKeiData();
}

void CStage2_KikakuDlg::OnMaterialChanged() {
  // As with the kind, the grids still belong to the old material until the indices are read from
  // the combos.
  GetYobiKeiData();
  m_nKind = Item<CComboBox>(IDC_KIND)->GetCurSel();
  m_nMaterial = Item<CComboBox>(IDC_MATERIAL)->GetCurSel();
  SetYobiKeiData();
}

// Derives the corroded diameter and area of each size from one corrosion allowance and overwrites
// figures typed there. The table is taken back first so that diameters just typed are used, and
// reloaded at the end to show the results.
void CStage2_KikakuDlg::OnCalc() {
  GetYobiKeiData();
  CKikakuZai* zai = Zai();
  if (!zai) return;
  if (zai->GetSize() == 0) {
    AfxMessageBox("呼び名データが無い為、計算出来ません。", MB_OK);
    return;
  }
  CStage2_FusyokuDlg dlg;
  if (dlg.DoModal() != IDOK) return;
  const double c0 = dlg.GetFusyokusiro();
  zai->m_dFushokuSiro = c0;
  for (int i = 0; i < zai->GetSize(); ++i) {
    CKikakuKei* k = zai->GetAt(i);
    double dc = k->m_dD == NO_VALUE || c0 == NO_VALUE ? NO_VALUE : NumToValidNum(k->m_dD - c0, 3);
    // A diameter of 0.1 or less after the deduction counts as no value, and the area below then
    // has none either. D = 2 with an allowance of 2 leaves 0, so both cells go blank.
    if (dc != NO_VALUE && !(dc > 0.1)) dc = NO_VALUE;
    k->m_dDFushoku = dc;
    // π/400: the areas in mm2 of the diameters to cm2.
    k->m_dAsFushoku = k->m_dAs != NO_VALUE && k->m_dD != NO_VALUE && dc != NO_VALUE
                          ? NumToValidNum(k->m_dAs - (k->m_dD * k->m_dD - dc * dc) * 0.007853981634, 4)
                          : NO_VALUE;
  }
  SetYobiKeiData();
}

void CStage2_KikakuDlg::OnAddKind() {
  if (!m_pKikaku) return;
  GetYobiKeiData();
  CStage2_SyuruiEditDlg dlg;
  dlg.SetKikaku(m_pKikaku);
  if (dlg.DoModal() != IDOK) return;
  // The kinds may have changed in the dialog, so the old index can't be relied on: the combo is
  // refilled and the first kind shown.
  catalogue_values::SyncCounts(m_pKikaku);
  auto* kinds = Item<CComboBox>(IDC_KIND);
  kinds->ResetContent();
  for (int i = 0; i < m_pKikaku->GetSize(); ++i) kinds->AddString(m_pKikaku->GetAt(i)->m_strName);
  kinds->SetCurSel(kinds->GetCount() > 0 ? 0 : -1);
  m_nKind = kinds->GetCurSel();
  FillMaterials();
  SetYobiKeiData();
}

// The kind list is untouched here, so m_nKind stays and only its materials are listed again,
// starting at the first.
void CStage2_KikakuDlg::OnAddMaterial() {
  GetYobiKeiData();
  if (!m_pKikaku || m_nKind < 0 || m_nKind >= m_pKikaku->GetSize()) return;
  CStage2_ZaisituEditDlg dlg;
  dlg.SetSyubetu(m_pKikaku->GetAt(m_nKind));
  if (dlg.DoModal() != IDOK) return;
  catalogue_values::SyncCounts(m_pKikaku);
  FillMaterials();
  SetYobiKeiData();
}

// Checks the sizes of the whole catalogue, not just the shown material, and stops all three loops
// at the first incomplete one, so a single message appears. The message is a warning: the caller
// carries on either way.
void CStage2_KikakuDlg::GetCtrlData() {
  GetYobiKeiData();
  if (!m_pKikaku) return;
  bool complete = true;
  for (int s = 0; complete && s < m_pKikaku->GetSize(); ++s) {
    CKikakuSyu* syu = m_pKikaku->GetAt(s);
    for (int z = 0; complete && z < syu->GetSize(); ++z) {
      CKikakuZai* zai = syu->GetAt(z);
      for (int k = 0; complete && k < zai->GetSize(); ++k) complete = zai->GetAt(k)->DataCheck(zai->m_nUseFushoku) != 0;
    }
  }
  if (!complete) AfxMessageBox("呼び径データの公称直径、公称断面積は必ず入力してください。", MB_OK);
  // The description typed is kept whether the sizes are complete or not:
  // the save that follows writes it.
  m_pKikaku->m_strSetumei = GetDlgItemText(IDC_SETUMEI);
}

CString CStage2_KikakuDlg::ProposedPath() const {
  if (m_pKikaku && !m_pKikaku->m_strFilePath.IsEmpty()) return m_pKikaku->m_strFilePath;
  return _GetSystemFilePath() + "tlZai";
}

void CStage2_KikakuDlg::OnDefault() {
  if (!m_pKikaku) return;
  if (AfxMessageBox("補強材の規格を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) != IDOK) return;
  m_pKikaku->Default();
  // The factory content becomes the new baseline, so closing keeps it. The grids are reloaded
  // without being taken back, which drops what was typed in them.
  RenewBackup();
  SetCtrlData();
  m_bKikakuUpdated = true;
}

void CStage2_KikakuDlg::OnSave() {
  if (!m_pKikaku) return;
  // Brings the controls into the catalogue before the file is chosen. If the file dialog is
  // cancelled the edits remain there, still unsaved against the backup.
  GetCtrlData();
  CFileDialog dlg(FALSE, "kkk", ProposedPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kikaku_dd::kFilter, this);
  if (dlg.DoModal() != IDOK) return;
  const CString oldName = m_pKikaku->m_strFileName, oldPath = m_pKikaku->m_strFilePath;
  // WriteKikaku takes no argument, so the chosen name and path are put into the catalogue
  // beforehand and must be undone on failure.
  m_pKikaku->m_strFileName = dlg.GetFileName();
  m_pKikaku->m_strFilePath = dlg.GetPathName();
  if (!m_pKikaku->WriteKikaku()) {
    // Nothing was written: the catalogue still names the file it came from.
    m_pKikaku->m_strFileName = oldName;
    m_pKikaku->m_strFilePath = oldPath;
    return;
  }
  RenewBackup();
  SetDlgItemText(IDC_FILE_NAME, m_pKikaku->m_strFileName);
  m_bKikakuUpdated = true;
}

void CStage2_KikakuDlg::OnOpen() {
  if (!m_pKikaku) return;
  CFileDialog dlg(TRUE, "kkk", ProposedPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kikaku_dd::kFilter, this);
  if (dlg.DoModal() != IDOK) return;
  const CString oldName = m_pKikaku->m_strFileName, oldPath = m_pKikaku->m_strFilePath;
  m_pKikaku->m_strFileName = dlg.GetFileName();
  m_pKikaku->m_strFilePath = dlg.GetPathName();
  if (!m_pKikaku->ReadKikaku()) {
    // The reader told why; the catalogue keeps its content and its own name
    // and path, and the edits not saved stay unsaved.
    m_pKikaku->m_strFileName = oldName;
    m_pKikaku->m_strFilePath = oldPath;
    return;
  }
  // The loaded catalogue becomes what closing restores. Edits not saved before the load are not
  // taken back from the controls.
  RenewBackup();
  SetCtrlData();
  m_bKikakuUpdated = true;
}

// The last edits are taken in first, or the comparison would miss them. If the user declines to
// leave, the dialog stays open with those edits in the catalogue. Otherwise the backup goes back
// even when nothing differs. The result is IDCANCEL also after a save, so a caller learns of a
// lasting change from m_bKikakuUpdated.
void CStage2_KikakuDlg::OnCancel() {
  GetCtrlData();
  if (m_pKikaku && m_backup && !m_pKikaku->IsSame(m_backup.get()) &&
      AfxMessageBox("規格データが変更されてます、このまま保存せずに終了しますか?", MB_OKCANCEL) != IDOK)
    return;
  if (m_pKikaku && m_backup) {
    m_pKikaku->DeleteSyuData();
    m_pKikaku->Copy(m_backup.get());
  }
  m_backup.reset();
  EndDialog(IDCANCEL);
}
