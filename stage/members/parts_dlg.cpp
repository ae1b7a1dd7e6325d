/*
 * Runs a modal editor that changes the caller's special-parts catalogue in place. The controls
 * show one part and one bolt type at a time, picked by m_nPart and m_nType; SetYobiKeiData fills
 * them from the catalogue and GetYobiKeiData writes them back, so the write-back must come before
 * either index changes. m_backup holds the content as last handed over, loaded, saved or reset;
 * OnCancel compares with it and copies it back. GetPartsPointer has to run before the dialog
 * opens, since it sets both the catalogue and the backup.
 */
#include "stage/members/parts_dlg.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/parts_peculiar.h"
#include "estimate/master/tanka.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/members/catalogue_layout.h"
#include "stage/members/catalogue_values.h"

namespace parts_dlg_layout {
using D = CStage2_PartsDlg;
const GridDesign kKei = {
    .rows = D::kKeiRows,
    .columns = {{.heading = "補強材の\n公称直径\nd(mm)", .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 1, .min = 0.1,
                 .max = 999.9, .hAlign = GRID_ALIGN_RIGHT},
                {.heading = "", .width = 5, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
                {.heading = "部品単価", .width = 8, .type = GRID_TYPE_BUTTON}},
};
// WS_GROUP on the first type radio opens the group and WS_GROUP on the grid after them closes it.
// The three radio ids must stay consecutive, because CheckRadioButton and TypeOfRadios count
// through them.
const DialogTemplate kTemplate = {
    D::IDD, "特殊部品の規格", 360, 300,
    {
        {CtlKind::Static, -1, "ファイル名", 7, 9, 40, 9},
        {CtlKind::Static, D::IDC_FILE_NAME, "", 50, 9, 270, 9, SS_SUNKEN},
        {CtlKind::PushButton, D::IDC_OPEN, "．．．", 326, 7, 20, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "ファイルの説明", 7, 25, 50, 9},
        {CtlKind::Edit, D::IDC_SETUMEI, "", 60, 23, 286, 12, WS_TABSTOP},
        {CtlKind::Static, -1, "部品名", 7, 45, 30, 9},
        {CtlKind::ComboList, D::IDC_PART, "", 40, 43, 120, 80, WS_TABSTOP},
        {CtlKind::Static, -1, "企業名", 168, 45, 30, 9},
        {CtlKind::Edit, D::IDC_MAKER, "", 200, 43, 146, 12, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "ロックボルト鋼材のタイプ", 7, 62, 160, 50},
        {CtlKind::RadioButton, D::IDC_TYPE_STD, "標準タイプ", 14, 74, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_TYPE_SELF, "自穿孔タイプ", 14, 86, 120, 10},
        {CtlKind::RadioButton, D::IDC_TYPE_OTHER, "その他(概算適用外)", 14, 98, 120, 10},
        {CtlKind::Grid, D::IDC_KEI_GRID, "", 7, 118, 136, 150, WS_TABSTOP | WS_GROUP, {}, &kKei},
        {CtlKind::Grid, D::IDC_KOHO_GRID, "", 214, 62, 138, 206, WS_TABSTOP, {}, &catalogue_layout::MethodGrid()},
        {CtlKind::Label, D::IDC_NOTE, "※データを変更した場合は保存してください。", 74, 281, 170, 9},
        {CtlKind::PushButton, D::IDC_DEFAULT, "初期値に戻す", 7, 278, 60, 15, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_SAVE, "保存", 236, 278, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 298, 278, 54, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

const char* const kSameD = "公称直径に同じ値は設定できません。";
const char* const kFilter = "特殊部品の規格ファイル (*.pats)|*.pats|All Files (*.*)|*.*|";

// Another size of the list with that d (not skip).
bool PartsDTaken(const CPartsPeculiarZai* zai, int type, double d, const CPartsPeculiarKei* skip) {
  // The comparison is exact, so 25.0 and 25.04 count as different sizes although both display as
  // 25.0. A null skip exempts no size, which suits a row that is not in the catalogue yet.
  for (int i = 0; i < zai->GetSizeKei(type); ++i)
    if (zai->GetKei(type, i) != skip && zai->GetKei(type, i)->m_dD == d) return true;
  return false;
}

void DeletePartsKei(CPartsPeculiarZai* zai, int type, CPartsPeculiarKei* kei) {
  // Searches by pointer, because indices shift as sizes are removed. The entry leaves the list
  // before it is deleted, so the list holds no dead pointer, and the loop ends there as its
  // positions have moved. The caller must not use kei afterwards.
  for (int i = 0; i < zai->GetSizeKei(type); ++i)
    if (zai->GetKei(type, i) == kei) {
      zai->RemoveKei(type, i);
      delete kei;
      return;
    }
}
}  // namespace parts_dlg_layout

namespace parts_dd = parts_dlg_layout;

CStage2_PartsDlg::CStage2_PartsDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_PART, [this] { OnPartChanged(); });
  for (int id : {IDC_TYPE_STD, IDC_TYPE_SELF, IDC_TYPE_OTHER}) On(BN_CLICKED, id, [this] { OnTypeClicked(); });
  On(BN_CLICKED, IDC_DEFAULT, [this] { OnDefault(); });
  On(BN_CLICKED, IDC_SAVE, [this] { OnSave(); });
  On(BN_CLICKED, IDC_OPEN, [this] { OnOpen(); });
}

// Defined here, where CPartsPeculiar is complete: the header only declares it, and the unique_ptr
// needs the full type to delete the backup.
CStage2_PartsDlg::~CStage2_PartsDlg() = default;

// Keeps the pointer without owning it, so the catalogue must outlive the dialog. The name selects
// the part shown first; an empty one leads to the first entry of the list.
void CStage2_PartsDlg::GetPartsPointer(CPartsPeculiar* parts, const CString& name) {
  m_pParts = parts;
  m_strName = name;
  RenewBackup();
}

void CStage2_PartsDlg::RenewBackup() {
  // Made whole before it replaces the one held: a copy cut short (memory
  // run out) would be put over the catalogue by Cancel.
  auto backup = std::make_unique<CPartsPeculiar>();
  if (m_pParts) backup->Copy(m_pParts);
  m_backup = std::move(backup);
}

CSpreadSheet60& CStage2_PartsDlg::Grid(int id) const { return *Item<CSpreadSheet60>(id); }

// Follows m_nPart, so it gives the part last put on screen, which during a selection change is not
// yet the one the list shows.
CPartsPeculiarZai* CStage2_PartsDlg::Zai() const { return m_pParts ? m_pParts->GetPartsPeculiarZai(m_nPart) : nullptr; }

BOOL CStage2_PartsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Item<CEdit>(IDC_SETUMEI)->SetLimitText(255);
  Item<CEdit>(IDC_MAKER)->SetLimitText(60);
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  for (int i = 0; i < catalogue_layout::kMethods; ++i)
    sheet::SetText(koho, 1, i + 1, CString(catalogue_layout::MethodName(i)));
  // Both columns are locked, so the method flags are shown but not edited. The fills overlap:
  // column 2 is tinted throughout, then the grey block covers both columns from row 2 down,
  // leaving the tint in row 1 only.
  sheet::SetLock(koho, 1, 1, 2, catalogue_layout::kMethods, true);
  sheet::SetBackColorBlock(koho, 2, 1, 2, catalogue_layout::kMethods, RGB(241, 240, 255));
  sheet::SetForeColorBlock(koho, 1, 2, 1, catalogue_layout::kMethods, RGB(128, 128, 128));
  sheet::SetBackColorBlock(koho, 1, 2, 2, catalogue_layout::kMethods, RGB(192, 192, 192));
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  kei.Events().leaveCell = [this](long col, long row, long, long, BOOL*) { OnLeaveKei(col, row); };
  kei.Events().buttonClicked = [this](long col, long row, short) {
    if (col == KEI_PRICE) OnKeiButton(row);
  };
  kei.Events().keyDown = [this](short* key, short) { OnKeiKey(key); };
  m_nRadio = m_nType = 0;
  SetCtrlData();
  return TRUE;
}

void CStage2_PartsDlg::OnEnterKey(CWnd* focus) { CDialog::OnEnterKey(focus); }

void CStage2_PartsDlg::SetCtrlData() {
  auto* list = Item<CComboBox>(IDC_PART);
  list->ResetContent();
  for (int i = 0; i < CPartsPeculiar::kZaiCount; ++i)
    list->AddString(m_pParts ? m_pParts->GetPartsPeculiarZai(i)->m_strName : CString());
  // The selection is cleared before the search because SelectString leaves the old one standing
  // when nothing matches. It compares the start of each entry, ignoring case.
  if (m_strName.IsEmpty()) {
    list->SetCurSel(0);
  } else {
    list->SetCurSel(-1);
    list->SelectString(-1, m_strName);
  }
  m_nPart = list->GetCurSel();
  SetYobiKeiData();
  SetDlgItemText(IDC_SETUMEI, m_pParts ? m_pParts->m_strSetumei : CString());
  SetDlgItemText(IDC_FILE_NAME, m_pParts ? m_pParts->m_strFileName : CString());
}

void CStage2_PartsDlg::SetYobiKeiData() {
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  CPartsPeculiarZai* zai = Zai();
  const int type = m_nType < 0 ? 0 : m_nType;
  // A type read from a file with more sizes than ten rows gets a row for each.
  const long rows = zai && zai->GetSizeKei(type) > kKeiRows ? zai->GetSizeKei(type) : kKeiRows;
  // 3 sizes give 10 rows, 12 sizes give 12. Clearing covers all three columns, so the loop puts
  // the fixed word and the button caption back into each row.
  kei.SetMaxRows(rows);
  kei.ClearData(KEI_D, 1, KEI_PRICE, rows);
  for (long r = 1; r <= rows; ++r) {
    sheet::SetText(kei, KEI_BELOW, r, CString("以下"));
    sheet::SetButtonTextAndColor(kei, KEI_PRICE, r, RGB(0, 0, 0), "登録");
  }
  kei.EnableWindow(zai ? TRUE : FALSE);
  koho.EnableWindow(zai ? TRUE : FALSE);
  if (zai) {
    SetDlgItemText(IDC_MAKER, zai->m_strMaker);
    for (long r = 1; r <= catalogue_layout::kMethods; ++r)
      sheet::SetText(koho, 2, r, CString(zai->m_nKoho[r - 1] ? "1" : "0"));
    for (int i = 0; i < zai->GetSizeKei(type); ++i) {
      // Size i sits in row i + 1, and an unset diameter shows as an empty cell instead of the
      // NO_VALUE number.
      const double d = zai->GetKei(type, i)->m_dD;
      sheet::SetText(kei, KEI_D, i + 1, d == NO_VALUE ? CString() : Format("%.1f", d));
    }
  } else {
    SetDlgItemText(IDC_MAKER, "");
    for (long r = 1; r <= catalogue_layout::kMethods; ++r) sheet::SetText(koho, 2, r, CString("0"));
  }
  CheckRadioButton(IDC_TYPE_STD, IDC_TYPE_OTHER, IDC_TYPE_STD + (m_nRadio < 0 ? 0 : m_nRadio));
}

int CStage2_PartsDlg::TypeOfRadios() const {
  for (int i = 0; i < 3; ++i)
    if (IsDlgButtonChecked(IDC_TYPE_STD + i)) return i;
  return 0;
}

// Scans down for a value below an empty row: 10, 20, empty passes, as does an empty table, while
// 10, empty, 30 fails at row 3. GetYobikeiSpread stops at the first empty row past the stored
// sizes, so a value below such a gap would not be stored.
bool CStage2_PartsDlg::CheckSpreadKei() {
  CSpreadSheet60& kei = Grid(IDC_KEI_GRID);
  bool gap = false;
  for (long r = 1; r <= kei.GetMaxRows(); ++r) {
    const bool empty = sheet::GetTextStr(kei, KEI_D, r).IsEmpty();
    if (empty) {
      gap = true;
    } else if (gap) {
      AfxMessageBox("行を空けずに、入力を行ってください。", MB_OK);
      return false;
    }
  }
  return true;
}

void CStage2_PartsDlg::GetYobiKeiData() {
  CPartsPeculiarZai* zai = Zai();
  if (!zai) return;
  zai->m_strMaker = GetDlgItemText(IDC_MAKER);
  CSpreadSheet60& koho = Grid(IDC_KOHO_GRID);
  for (long r = 1; r <= catalogue_layout::kMethods; ++r) zai->m_nKoho[r - 1] = sheet::GetTextInt(koho, 2, r, 0) ? 1 : 0;
  GetYobikeiSpread(zai);
}

bool CStage2_PartsDlg::GetYobikeiSpread(CPartsPeculiarZai* zai) {
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  const int type = m_nType < 0 ? 0 : m_nType;
  std::vector<CPartsPeculiarKei*> sizes;
  // The pointers are copied before anything changes, because deletions shift the catalogue's
  // indices while rows still follow the old order. With sizes 10, 20, 30, row 2 emptied and 40
  // typed in row 4, row 3 still meets 30 and the result is 10, 30, 40.
  for (int i = 0; i < zai->GetSizeKei(type); ++i) sizes.push_back(zai->GetKei(type, i));
  const long n = static_cast<long>(sizes.size());
  bool ok = true;
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    const bool empty = sheet::GetTextStr(g, KEI_D, r).IsEmpty();
    if (r <= n) {
      CPartsPeculiarKei* k = sizes[r - 1];
      if (empty) {
        parts_dd::DeletePartsKei(zai, type, k);
        continue;
      }
      const double d = catalogue_values::CellValue(g, KEI_D, r, k->m_dD, 1);
      // k is exempt, or an unchanged row would clash with its own size. On a duplicate the cell
      // returns to the stored value and the walk stops; rows already handled stay stored.
      if (parts_dd::PartsDTaken(zai, type, d, k)) {
        AfxMessageBox(parts_dd::kSameD, MB_OK);
        sheet::SetText(g, KEI_D, r, k->m_dD == NO_VALUE ? CString() : Format("%.1f", k->m_dD));
        ok = false;
        break;
      }
      k->m_dD = d;
      continue;
    }
    if (empty) break;
    const double d = sheet::GetText(g, KEI_D, r);
    if (parts_dd::PartsDTaken(zai, type, d, nullptr)) {
      AfxMessageBox(parts_dd::kSameD, MB_OK);
      sheet::SetText(g, KEI_D, r, CString());
      ok = false;
      break;
    }
    auto* k = new CPartsPeculiarKei;
    k->m_dD = d;
    zai->AddKei(type, k);
  }
  // Also reached after a duplicate, so the stored count agrees with the list even when the walk
  // stopped early.
  zai->m_nKeiCount[type] = zai->GetSizeKei(type);
  return ok;
}

void CStage2_PartsDlg::OnLeaveKei(long col, long row) {
  CPartsPeculiarZai* zai = Zai();
  if (!zai || col != KEI_D || row < 1) return;
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  const int type = m_nType < 0 ? 0 : m_nType;
  const long n = zai->GetSizeKei(type);
  const bool empty = sheet::GetTextStr(g, KEI_D, row).IsEmpty();
  // With n sizes stored, row n + 1 takes a new one; it is only tested here and joins the catalogue
  // at the next write-back. For n = 3, row 4 is tested this way, rows 1 to 3 take the branches
  // below, and row 5 is left to CheckSpreadKei.
  if (row == n + 1 && !empty && parts_dd::PartsDTaken(zai, type, sheet::GetText(g, KEI_D, row), nullptr)) {
    AfxMessageBox(parts_dd::kSameD, MB_OK);
    sheet::SetText(g, KEI_D, row, CString());
  } else if (row <= n && empty) {
    // The size goes at once (the rest of the table taken back with it) and
    // the rows below close up.
    GetYobiKeiData();
    SetYobiKeiData();
  } else if (row <= n) {
    CPartsPeculiarKei* k = zai->GetKei(type, static_cast<int>(row - 1));
    const double d = catalogue_values::CellValue(g, KEI_D, row, k->m_dD, 1);
    if (parts_dd::PartsDTaken(zai, type, d, k)) {
      AfxMessageBox(parts_dd::kSameD, MB_OK);
      sheet::SetText(g, KEI_D, row, k->m_dD == NO_VALUE ? CString() : Format("%.1f", k->m_dD));
    }
  }
}

void CStage2_PartsDlg::OnKeiKey(short* key) {
  CSpreadSheet60& g = Grid(IDC_KEI_GRID);
  if (*key == VK_RETURN) {
    sheet::MoveActiveCell(g, true);
    *key = 0;
    return;
  }
  catalogue_values::ClearBlockOnDelete(g, key, KEI_D);
}

void CStage2_PartsDlg::OnKeiButton(long row) {
  CPartsPeculiarZai* zai = Zai();
  if (!zai || !CheckSpreadKei()) return;
  // The table is written back first so that a size just typed exists as an object whose price can
  // be edited. The gap check before it keeps row r at index r - 1.
  GetYobikeiSpread(zai);
  const int type = m_nType < 0 ? 0 : m_nType;
  CPartsPeculiarKei* k = zai->GetKei(type, static_cast<int>(row - 1));
  if (k && m_pParts->m_pTanka) m_pParts->m_pTanka->TankaPartsDlgShow(&k->m_TankaParts);
}

void CStage2_PartsDlg::OnPartChanged() {
  auto* list = Item<CComboBox>(IDC_PART);
  if (!CheckSpreadKei()) {
    // The list already shows the new part, so a refusal has to set it back; m_nPart still holds
    // the old one.
    list->SetCurSel(m_nPart);
    return;
  }
  GetYobiKeiData();
  m_nPart = list->GetCurSel();
  SetYobiKeiData();
}

void CStage2_PartsDlg::OnTypeClicked() {
  if (!CheckSpreadKei()) {
    CheckRadioButton(IDC_TYPE_STD, IDC_TYPE_OTHER, IDC_TYPE_STD + (m_nRadio < 0 ? 0 : m_nRadio));
    return;
  }
  // Stored before m_nType changes; in the other order the sizes on screen would be written into
  // the newly chosen type.
  GetYobiKeiData();
  m_nRadio = m_nType = TypeOfRadios();
  SetYobiKeiData();
}

void CStage2_PartsDlg::GetCtrlData() {
  GetYobiKeiData();
  if (!m_pParts) return;
  bool complete = true;
  // Looks at the sizes of every part and type, not just the pair on screen, and stops at the first
  // without a diameter. The caller gets no result; the user gets the message.
  for (int p = 0; complete && p < CPartsPeculiar::kZaiCount; ++p) {
    CPartsPeculiarZai* zai = m_pParts->GetPartsPeculiarZai(p);
    for (int t = 0; complete && t < CPartsPeculiarZai::kTypeCount; ++t)
      for (int i = 0; complete && i < zai->GetSizeKei(t); ++i) complete = zai->GetKei(t, i)->m_dD != NO_VALUE;
  }
  if (!complete) AfxMessageBox("補強材の公称直径は必ず入力してください。", MB_OK);
  // The description typed is kept whether the sizes are complete or not.
  m_pParts->m_strSetumei = GetDlgItemText(IDC_SETUMEI);
}

CString CStage2_PartsDlg::ProposedPath() const {
  if (m_pParts && !m_pParts->m_strFilePath.IsEmpty()) return m_pParts->m_strFilePath;
  return _GetSystemFilePath() + "tlParts";
}

void CStage2_PartsDlg::OnDefault() {
  if (!m_pParts) return;
  if (AfxMessageBox("特殊部品の規格を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) != IDOK) return;
  m_pParts->DeleteZaiData();
  m_pParts->Default();
  // The backup follows, so the restored defaults count as unchanged and closing keeps them.
  RenewBackup();
  SetCtrlData();
}

void CStage2_PartsDlg::OnSave() {
  if (!m_pParts || !CheckSpreadKei()) return;
  // Cancelling the file dialog afterwards leaves these edits in the catalogue but not in the
  // backup, so closing still asks about them.
  GetCtrlData();
  CFileDialog dlg(FALSE, "pats", ProposedPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, parts_dd::kFilter, this);
  if (dlg.DoModal() != IDOK) return;
  const CString oldName = m_pParts->m_strFileName, oldPath = m_pParts->m_strFilePath;
  // WriteParts takes no path argument, so the new name and path go in first and are put back if it
  // fails.
  m_pParts->m_strFileName = dlg.GetFileName();
  m_pParts->m_strFilePath = dlg.GetPathName();
  if (!m_pParts->WriteParts()) {
    m_pParts->m_strFileName = oldName;
    m_pParts->m_strFilePath = oldPath;
    return;
  }
  RenewBackup();
  SetDlgItemText(IDC_FILE_NAME, m_pParts->m_strFileName);
}

void CStage2_PartsDlg::OnOpen() {
  if (!m_pParts) return;
  CFileDialog dlg(TRUE, "pats", ProposedPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, parts_dd::kFilter, this);
  if (dlg.DoModal() != IDOK) return;
  const CString oldName = m_pParts->m_strFileName, oldPath = m_pParts->m_strFilePath;
  m_pParts->m_strFileName = dlg.GetFileName();
  m_pParts->m_strFilePath = dlg.GetPathName();
  if (!m_pParts->ReadParts()) {
    // The reader told why; the catalogue keeps its content and its own name and path.
    m_pParts->m_strFileName = oldName;
    m_pParts->m_strFilePath = oldPath;
    return;
  }
  RenewBackup();
  SetCtrlData();
}

void CStage2_PartsDlg::OnCancel() {
  // Edits still in the controls go into the catalogue first, or the comparison below would miss
  // them.
  GetCtrlData();
  if (m_pParts && m_backup && !m_pParts->IsSame(m_backup.get()) &&
      AfxMessageBox("特殊部品の規格データが変更されてます、このまま保存せずに終了しますか?", MB_OKCANCEL) != IDOK)
    return;
  // Reached when nothing differs or the user agreed to drop the changes. After a save the backup
  // equals the saved content, so that content survives closing.
  if (m_pParts && m_backup) {
    m_pParts->DeleteZaiData();
    m_pParts->Copy(m_backup.get());
  }
  m_backup.reset();
  EndDialog(IDCANCEL);
}
