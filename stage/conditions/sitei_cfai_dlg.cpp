/*
 * Two dialogs manage entries of c, tanφ, φ and a remark. The list dialog works directly on the
 * array behind m_pList, without a working copy, and refills its grid after each change. For adding
 * and editing it opens the entry dialog, which keeps its values in its own m_kyoudo, recalculates
 * tanφ and φ from each other as they are typed, and is read back when it closes with IDOK. The
 * array holds pointers to heap objects: CreateKyoudo makes the added ones and OnDelete frees those
 * removed.
 */
#include "stage/conditions/sitei_cfai_dlg.h"

#include <cmath>

#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/controller/stage_messages.h"

namespace {
using L = CStage1_SiteiCFaiListDlg;
const GridDesign kList = {
    .rows = 0,
    .columns =
        {
            {.heading = "粘着力\nC(kN/m2)", .width = 10, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
            {.heading = "tanφ", .width = 10, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
            {.heading = "内部摩擦角\nφ(°)", .width = 10, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
            {.heading = "備考", .width = 20, .type = GRID_TYPE_STATIC, .locked = true},
        },
};
const DialogTemplate kListTemplate = {
    L::IDD, "指定 C、φの参照", 290, 200,
    {
        {CtlKind::Static, -1, "指定 C、φﾘｽﾄ", 7, 7, 80, 9},
        {CtlKind::Grid, L::IDC_GRID, "", 7, 18, 220, 175, WS_TABSTOP, {}, &kList},
        {CtlKind::PushButton, L::IDC_ADD, "追加", 233, 18, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, L::IDC_DELETE, "削除", 233, 37, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, L::IDC_EDIT, "編集", 233, 56, 50, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 233, 159, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 233, 178, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kListRegistered(kListTemplate);

using R = CStage1_SiteiCFaiTourokuDlg;
constexpr NumSettings kC = {.decimals = 3, .lo = 0, .hi = 9999};
constexpr NumSettings kTan = {.decimals = 6, .lo = 0, .hi = 99};
// Stops short of 90°, where the tangent has no finite value.
constexpr NumSettings kFai = {.decimals = 4, .lo = 0, .hi = 89.9999};
const DialogTemplate kRegister = {
    R::IDD, "指定C･φの登録", 200, 128,
    {
        {CtlKind::GroupBox, -1, "指定C･φ", 7, 7, 186, 62},
        {CtlKind::Static, -1, "C =", 14, 21, 30, 9},
        {CtlKind::NumEdit, R::IDC_C, "", 46, 19, 60, 12, WS_TABSTOP, kC},
        {CtlKind::Label, R::IDC_C_UNIT, "(kN/m{^2})", 110, 21, 50, 9},
        {CtlKind::Static, -1, "tanφ =", 14, 37, 30, 9},
        {CtlKind::NumEdit, R::IDC_TANFAI, "", 46, 35, 60, 12, WS_TABSTOP, kTan},
        {CtlKind::Static, -1, "φ =", 14, 53, 30, 9},
        {CtlKind::NumEdit, R::IDC_FAI, "", 46, 51, 60, 12, WS_TABSTOP, kFai},
        {CtlKind::Static, -1, "(°)", 110, 53, 20, 9},
        {CtlKind::Static, -1, "備考", 7, 78, 20, 9},
        {CtlKind::Edit, R::IDC_BIKOU, "", 30, 76, 163, 12, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 85, 104, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 143, 104, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegisterRegistered(kRegister);

constexpr double kPi = 3.1415926536;
}  // namespace

// ---- The list ----

CStage1_SiteiCFaiListDlg::CStage1_SiteiCFaiListDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_ADD, &L::OnAdd);
  On(BN_CLICKED, IDC_DELETE, &L::OnDelete);
  On(BN_CLICKED, IDC_EDIT, &L::OnEdit);
}

void CStage1_SiteiCFaiListDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CStage1_SiteiCFaiListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The 1-based row that Fill makes active again; -1 stands for an empty list.
  m_nSelect = 1;
  Fill();
  // Follows the cursor, so that a refill returns to the row last moved to.
  m_grid.Events().leaveRow = [this](long, long newRow, BOOL*) { m_nSelect = static_cast<int>(newRow); };
  return TRUE;
}

void CStage1_SiteiCFaiListDlg::Fill() {
  const int count = m_pList ? m_pList->GetSize() : 0;
  m_grid.SetMaxRows(count);
  for (int i = 0; i < count; ++i) {
    const CKyoudo* k = m_pList->GetKyoudo(i);
    const long r = i + 1;
    sheet::SetText(m_grid, 1, r, k->GetC(), 3);
    sheet::SetText(m_grid, 2, r, k->GetTanFai(), 6);
    sheet::SetText(m_grid, 3, r, k->GetFai(), 4);
    sheet::SetText(m_grid, 4, r, k->GetBikou());
  }
  // m_nSelect has to lie within 1 to count here, which is why OnAdd and OnDelete adjust it before
  // they call Fill.
  if (count > 0) m_grid.SetActiveCell(1, m_nSelect);
  else m_nSelect = -1;
}

void CStage1_SiteiCFaiListDlg::OnAdd() {
  if (!m_pList) return;
  CStage1_SiteiCFaiTourokuDlg dlg;
  if (dlg.DoModal() != IDOK) return;
  // dlg is a local object, so the array is given a heap copy that outlives it.
  m_pList->Add(dlg.CreateKyoudo());
  m_nSelect = m_pList->GetSize();
  Fill();
}

void CStage1_SiteiCFaiListDlg::OnDelete() {
  const long row = m_grid.GetActiveRow();
  if (!m_pList || row < 1 || row > m_pList->GetSize()) return;
  const int index = static_cast<int>(row - 1);
  CKyoudo* k = m_pList->GetKyoudo(index);
  m_pList->RemoveAt(index);
  delete k;
  // The selection keeps its row number unless that row is gone: deleting row 5 of 5 moves it to 4.
  // When the list becomes empty it is 0 here, and Fill turns that into -1.
  if (m_nSelect > m_pList->GetSize()) m_nSelect = m_pList->GetSize();
  Fill();
}

void CStage1_SiteiCFaiListDlg::OnEdit() {
  const long row = m_grid.GetActiveRow();
  if (!m_pList || row < 1 || row > m_pList->GetSize()) return;
  CKyoudo* k = m_pList->GetKyoudo(static_cast<int>(row - 1));
  CStage1_SiteiCFaiTourokuDlg dlg;
  // Has to precede DoModal, since OnInitDialog loads the fields from m_kyoudo.
  dlg.SetKyoudo(k->GetC(), k->GetTanFai(), k->GetFai(), k->GetBikou());
  if (dlg.DoModal() != IDOK) return;
  // Overwritten in place, so the entry keeps its position in the array and pointers to it remain
  // valid.
  k->Copy(&dlg.GetKyoudo());
  Fill();
}

// ---- One pair ----

CStage1_SiteiCFaiTourokuDlg::CStage1_SiteiCFaiTourokuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(EN_CHANGE, IDC_FAI, &R::OnFaiChange);
  On(EN_CHANGE, IDC_TANFAI, &R::OnTanFaiChange);
}

void CStage1_SiteiCFaiTourokuDlg::SetKyoudo(double c, double tanFai, double fai, const CString& bikou) {
  m_kyoudo.SetC(c);
  m_kyoudo.SetTanFai(tanFai);
  m_kyoudo.SetFai(fai);
  m_kyoudo.SetBikou(bikou);
}

// Compares c, φ and the remark for exact equality; tanφ is left out. At the first match the user
// decides, and that answer is returned without looking further. A null list counts as having no
// duplicate.
bool CStage1_SiteiCFaiTourokuDlg::IsAddable(const CKyoudoArray* list) const {
  if (!list) return true;
  for (int i = 0; i < list->GetSize(); ++i) {
    const CKyoudo* k = list->GetKyoudo(i);
    if (k->GetC() == m_kyoudo.GetC() && k->GetFai() == m_kyoudo.GetFai() && k->GetBikou() == m_kyoudo.GetBikou())
      return AfxMessageBox("すでに同じ値が登録されています。\n追加登録しますか？", MB_YESNO) == IDYES;
  }
  return true;
}

// Ownership of the new object passes to the caller; OnAdd hands it on to the array.
CKyoudo* CStage1_SiteiCFaiTourokuDlg::CreateKyoudo() const {
  auto* k = new CKyoudo;
  k->Copy(&m_kyoudo);
  return k;
}

BOOL CStage1_SiteiCFaiTourokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Item<CZ_Edit>(IDC_C)->SetValue(m_kyoudo.GetC());
  Item<CZ_Edit>(IDC_TANFAI)->SetValue(m_kyoudo.GetTanFai());
  Item<CZ_Edit>(IDC_FAI)->SetValue(m_kyoudo.GetFai());
  SetDlgItemText(IDC_BIKOU, m_kyoudo.GetBikou());
  return TRUE;
}

void CStage1_SiteiCFaiTourokuDlg::OnFaiChange() {
  const double fai = Item<CZ_Edit>(IDC_FAI)->GetValue();
  // Degrees become radians first: φ = 30 gives tan(0.5236) = 0.577350. A blank φ leaves tanφ as it
  // is.
  if (fai != NO_VALUE) Item<CZ_Edit>(IDC_TANFAI)->SetValue(std::tan(fai * kPi / 180));
}

void CStage1_SiteiCFaiTourokuDlg::OnTanFaiChange() {
  const double tanFai = Item<CZ_Edit>(IDC_TANFAI)->GetValue();
  // The reverse way: tanφ = 0.5 gives 0.46365 rad, which is 26.5651° to four decimals.
  if (tanFai != NO_VALUE) Item<CZ_Edit>(IDC_FAI)->SetValue(std::atan(tanFai) / kPi * 180);
}

void CStage1_SiteiCFaiTourokuDlg::OnOK() {
  const double c = Item<CZ_Edit>(IDC_C)->GetValue();
  const double tanFai = Item<CZ_Edit>(IDC_TANFAI)->GetValue();
  const double fai = Item<CZ_Edit>(IDC_FAI)->GetValue();
  // Zero is a valid entry, since a blank is recognised by NO_VALUE. With a blank number the dialog
  // stays open and m_kyoudo is unchanged; the remark may be empty.
  if (c == NO_VALUE || tanFai == NO_VALUE || fai == NO_VALUE) {
    AfxMessageBox("データが入力されていません", MB_OK);
    return;
  }
  SetKyoudo(c, tanFai, fai, GetDlgItemText(IDC_BIKOU));
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_SiteiCFaiTourokuDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }
