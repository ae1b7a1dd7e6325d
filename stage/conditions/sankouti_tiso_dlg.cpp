/*
 * Edits the application's list of soil types, or chooses from it, through a working copy in
 * m_pWork. OnInitDialog fills the copy and the grid, OnChange puts cell changes into the copy, and
 * OnOK copies it back over the list. Grid row r stands for entry r - 1 throughout, which
 * OnLeaveCell protects by refusing rows that would leave a gap. SetAssignMode has to be called
 * before the dialog opens, since OnInitDialog is where the mode takes effect.
 */
#include "stage/conditions/sankouti_tiso_dlg.h"

#include "core/geometry/unit_filter.h"
#include "core/section/geology.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "platform/core/sheet_helpers.h"
#include "stage/controller/stage_messages.h"

namespace {
using D = CSankoutiTisoDlg;

const GridDesign kSoils = {
    .rows = D::kRows,
    .columns =
        {
            {.heading = "種類", .width = 14, .type = GRID_TYPE_EDIT, .maxLen = 35},
            {.heading = "状態", .width = 14, .type = GRID_TYPE_EDIT, .maxLen = 39},
            {.heading = "湿潤重量\n(kN/m3)", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 2, .min = 0, .max = 99.99},
            {.heading = "飽和重量\n(kN/m3)", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 2, .min = 0, .max = 99.99},
            {.heading = "内部摩擦\n角(°)", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 1, .min = 0, .max = 90},
            {.heading = "粘着力\n(kN/m2)", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 1, .min = 0, .max = 9999.0},
        },
};

const DialogTemplate kTemplate = {
    D::IDD, "参考値：　土質定数", 330, 270,
    {
        {CtlKind::Grid, D::IDC_GRID, "", 7, 7, 316, 220, WS_TABSTOP, {}, &kSoils},
        {CtlKind::Label, D::IDC_NOTE, "※出荷時のデータは、　「設計要領第一集　JH日本道路公団」 によります。", 7, 232, 316, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 248, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 248, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace

CSankoutiTisoDlg::CSankoutiTisoDlg(CWnd* parent) : CDialog(IDD, parent), m_pGeoList(CGeologyArray::GetGeoList()) {}

// Defined here because the header just forward-declares CGeologyArray, and unique_ptr needs the
// complete type to delete it.
CSankoutiTisoDlg::~CSankoutiTisoDlg() = default;

void CSankoutiTisoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CSankoutiTisoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pWork = std::make_unique<CGeologyArray>();
  if (m_pGeoList) m_pWork->Copy(m_pGeoList);
  m_bSI = CUnitFilter::IsEnableSIUnit();
  const char* unit = m_bSI ? "kN" : "tf";
  sheet::SetText(m_grid, COL_MOIST, 0, Format("湿潤重量\n(%s/m3)", unit));
  sheet::SetText(m_grid, COL_SATURATE, 0, Format("飽和重量\n(%s/m3)", unit));
  sheet::SetText(m_grid, COL_C, 0, Format("粘着力\n(%s/m2)", unit));
  sheet::SetDecimal(m_grid, COL_MOIST, CUnitFilter::ValidDigit(16));
  sheet::SetDecimal(m_grid, COL_SATURATE, CUnitFilter::ValidDigit(15));
  sheet::SetDecimal(m_grid, COL_FAI, CUnitFilter::ValidDigit(10));
  sheet::SetDecimal(m_grid, COL_C, CUnitFilter::ValidDigit(3));
  m_strName.Empty();
  // Cleared on opening, so that a cancelled dialog hands back no earlier choice.
  m_dMoist = m_dSaturate = m_dFai = m_dC = NO_VALUE;
  m_grid.SetMaxRows(kRows);
  Fill();
  // 1 while a cell is being typed in, 0 otherwise, and -1 in assign mode, where the editMode
  // handler leaves it alone. OnKeyDown deletes a row in state 0 alone, so Delete inside a cell
  // stays with its text.
  m_nEditMode = 0;
  if (m_bAssign) {
    SetDlgItemText(IDOK, "代入");
    m_grid.SetOperationMode(GRID_OP_SINGLE);
    m_nEditMode = -1;
  }
  GridEvents& e = m_grid.Events();
  e.change = [this](long c, long r) { OnChange(c, r); };
  e.editMode = [this](long, long, short mode, BOOL) {
    if (m_nEditMode >= 0) m_nEditMode = mode ? 1 : 0;
  };
  e.leaveCell = [this](long, long, long, long nr, BOOL* cancel) { OnLeaveCell(nr, cancel); };
  e.keyDown = [this](short* key, short) { OnKeyDown(key); };
  return TRUE;
}

void CSankoutiTisoDlg::Fill() {
  const int count = m_pWork->GetSize();
  // Entries past the grid's 20 rows are not displayed, yet they stay in the copy and go back with
  // it.
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    if (r <= count) {
      const CGeology* g = m_pWork->GetGeology(static_cast<int>(r - 1));
      sheet::SetText(m_grid, COL_NAME, r, g->m_kind);
      sheet::SetText(m_grid, COL_STATE, r, g->m_state);
      sheet::SetText(m_grid, COL_MOIST, r, g->Get_moist(), 4);
      sheet::SetText(m_grid, COL_SATURATE, r, g->Get_saturate(), 4);
      sheet::SetText(m_grid, COL_FAI, r, g->m_phi, 4);
      sheet::SetText(m_grid, COL_C, r, g->Get_c(), 4);
    } else {
      // Clears what a deleted entry leaves behind: going from 5 entries to 4, row 5 would still
      // show its old text.
      for (long c = COL_NAME; c <= COL_C; ++c) sheet::SetText(m_grid, c, r, CString());
    }
  }
}

void CSankoutiTisoDlg::OnChange(long col, long row) {
  if (row < 1) return;
  CGeology* g = nullptr;
  if (row > m_pWork->GetSize()) {
    // Typing in the row below the list creates an entry with its fields unset, and the switch then
    // fills in the one typed. With 5 entries, row 6 becomes index 5.
    g = m_pWork->AddNew("", NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, "");
  } else {
    g = m_pWork->GetGeology(static_cast<int>(row - 1));
  }
  switch (col) {
    case COL_NAME: g->m_kind = sheet::GetTextStr(m_grid, col, row); break;
    case COL_STATE: g->m_state = sheet::GetTextStr(m_grid, col, row); break;
    // Unit weights and c pass through Set_ calls here and Get_ calls in Fill, while the angle is
    // accessed directly in both; reading and writing have to stay paired.
    case COL_MOIST: g->Set_moist(sheet::GetText(m_grid, col, row)); break;
    case COL_SATURATE: g->Set_saturate(sheet::GetText(m_grid, col, row)); break;
    case COL_FAI: g->m_phi = sheet::GetText(m_grid, col, row); break;
    case COL_C: g->Set_c(sheet::GetText(m_grid, col, row)); break;
    default: break;
  }
}

void CSankoutiTisoDlg::OnLeaveCell(long newRow, BOOL* cancel) {
  // New soil types come one row at a time, right below the list.
  if (newRow > m_pWork->GetSize() + 1) *cancel = TRUE;
}

void CSankoutiTisoDlg::OnKeyDown(short* key) {
  if (*key != VK_DELETE || m_nEditMode != 0) return;
  const long row = m_grid.GetActiveRow();
  if (row < 1 || row > m_pWork->GetSize()) return;
  const int index = static_cast<int>(row - 1);
  CGeology* g = m_pWork->GetGeology(index);
  if (AfxMessageBox(Format("\"%s\"を削除してもよろしいですか？", g->m_kind), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  // g was fetched before RemoveAt because afterwards the index no longer stands for this entry.
  // RemoveAt takes it off the list and delete frees it.
  m_pWork->RemoveAt(index);
  delete g;
  Fill();
}

void CSankoutiTisoDlg::OnEnterKey(CWnd* focus) {
  if (focus == GetDlgItem(IDOK) || focus == GetDlgItem(IDCANCEL)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

void CSankoutiTisoDlg::OnOK() {
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  const long row = m_grid.GetActiveRow();
  // The active row may be the blank one below the list; the name is then empty and the four values
  // are NO_VALUE.
  m_strName = sheet::GetTextStr(m_grid, COL_NAME, row);
  m_dMoist = sheet::GetText(m_grid, COL_MOIST, row);
  m_dSaturate = sheet::GetText(m_grid, COL_SATURATE, row);
  m_dFai = sheet::GetText(m_grid, COL_FAI, row);
  m_dC = sheet::GetText(m_grid, COL_C, row);
  if (m_pGeoList) m_pGeoList->Copy(m_pWork.get());
  stage::SendModified();
  EndDialog(IDOK);
}
