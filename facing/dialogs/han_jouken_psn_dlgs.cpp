/*
 * Runs two child pages of the facing conditions that edit the net record inside m_pJouken. SetData
 * comes first, then UpdateCtrlData(FALSE) copies the record into the page members and the
 * controls, and UpdateCtrlData(TRUE) takes the same path back. SetEnableControl should follow a
 * load, because enabling depends on the loaded check boxes and loading does not refresh it. The
 * reference buttons open modal dialogs whose result changes only the page until the next save.
 */
#include "facing/dialogs/han_jouken_psn_dlgs.h"

#include "facing/dialogs/han_explain_dlgs.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using PsnDlgT = CHanJoukenPsnDlg;
using UtnDlgT = CHanJoukenUtnDlg;

// Shared by the qa edits of both pages, which keeps their range the same: whole numbers from 1 to
// 9999.
constexpr NumSettings kJoukenQaNum = {.decimals = 0, .lo = 1.0, .hi = 9999.0};

const DialogTemplate kPsnTemplate = {
    PsnDlgT::IDD, "", 400, 250,
    {
        {CtlKind::GroupBox, PsnDlgT::IDC_SEAL_GROUP, "シール材", 7, 5, 386, 50},
        {CtlKind::CheckBox, PsnDlgT::IDC_SEAL, "シール材 （L=1.0m） を考慮する", 16, 18, 150, 10, WS_TABSTOP},
        {CtlKind::PushButton, PsnDlgT::IDC_EXPLAIN_SEAL, "解説", 180, 16, 50, 14, WS_TABSTOP},
        {CtlKind::Label, 5344, "補強材に与える先行荷重  Tpr =", 24, 36, 120, 9},
        {CtlKind::Static, PsnDlgT::IDC_TPR, "", 146, 35, 40, 11, SS_SUNKEN | SS_RIGHT},
        {CtlKind::Label, 5186, "(kN/本)", 190, 36, 30, 9},
        {CtlKind::PushButton, PsnDlgT::IDC_REF_TPR, "参考値", 228, 33, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, PsnDlgT::IDC_JIBAN_GROUP, "地盤の支持力", 7, 60, 386, 50},
        {CtlKind::CheckBox, PsnDlgT::IDC_JIBAN, "地盤の支持力を検討する", 16, 73, 150, 10, WS_TABSTOP},
        {CtlKind::Label, 5345, "地盤の短期許容支持力    qa =", 24, 91, 120, 9},
        {CtlKind::NumEdit, PsnDlgT::IDC_QA, "", 146, 89, 40, 12, WS_TABSTOP, kJoukenQaNum},
        {CtlKind::Label, 5346, "(kN/m{^2})", 190, 91, 36, 9},
        {CtlKind::PushButton, PsnDlgT::IDC_REF_QA, "参考値", 228, 88, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, PsnDlgT::IDC_BAR_GROUP, "連結鋼棒(ワイヤー共通)", 7, 115, 386, 34},
        {CtlKind::Label, 5133, "連結鋼棒にかかる負担率    f =", 24, 131, 120, 9},
        {CtlKind::Static, PsnDlgT::IDC_F, "", 146, 130, 40, 11, SS_SUNKEN | SS_RIGHT},
        {CtlKind::PushButton, PsnDlgT::IDC_REF_F, "参考値", 228, 128, 50, 14, WS_TABSTOP},
        {CtlKind::Label, PsnDlgT::IDC_NOTE_TYPE, "※「シール材」と「地盤の支持力」は鋼棒型を選択した場合のみ有効", 7, 160, 386, 9},
        {CtlKind::Label, PsnDlgT::IDC_NOTE_WIRE1, "※ワイヤー型を選択した場合はフローの [補強材の規格・条件] を開き、", 7, 174, 386, 9},
        {CtlKind::Label, PsnDlgT::IDC_NOTE_WIRE2,
         "　[□T1paを考慮しない] のチェックを外してのり面工低減係数μを 0.8 に変更してください。", 7, 186, 386, 9},
    },
    DS_CHILD};
// Objects at namespace scope in one file are initialised from top to bottom, so the registrar has
// to stay below its template.
const plat::DialogTemplateRegistrar kPsnRegistered(kPsnTemplate);

const DialogTemplate kUtnTemplate = {
    UtnDlgT::IDD, "", 400, 250,
    {
        {CtlKind::GroupBox, UtnDlgT::IDC_JIBAN_GROUP, "地盤の支持力", 7, 5, 386, 50},
        {CtlKind::CheckBox, UtnDlgT::IDC_JIBAN, "地盤の支持力を検討する", 16, 18, 150, 10, WS_TABSTOP},
        {CtlKind::Label, 5345, "地盤の許容支持力           qa =", 24, 36, 120, 9},
        {CtlKind::NumEdit, UtnDlgT::IDC_QA, "", 146, 34, 40, 12, WS_TABSTOP, kJoukenQaNum},
        {CtlKind::Label, 5346, "(kN/m{^2})", 190, 36, 36, 9},
        {CtlKind::PushButton, UtnDlgT::IDC_REF_QA, "参考値", 228, 33, 50, 14, WS_TABSTOP},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kUtnRegistered(kUtnTemplate);

// NO_VALUE becomes an empty text, so an unset value shows as a blank field and not as a number.
CString PsnValueText(double v, const char* format) { return v == NO_VALUE ? CString() : Format(format, v); }

// The bearing-capacity table in pick mode on a copy of the frame database.
bool PickSijiryoku(CWnd* owner, const CHanDBWaku* db, int table, int nijiId, double& qa) {
  // The dialog works on this local copy, so edits made in it while picking never reach the
  // caller's database. With a null db it gets a default-constructed one. On cancel qa is left
  // untouched.
  CHanDBWaku copy;
  if (db) copy = *db;
  CHanSijiryokuDlg dlg(owner);
  dlg.SetData(&copy, TRUE, table);
  dlg.SetNijiID(nijiId);
  if (dlg.DoModal() != IDOK) return false;
  qa = dlg.GetSijiryoku();
  return true;
}
}  // namespace

// ---- 1252 ----

CHanJoukenPsnDlg::CHanJoukenPsnDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN_SEAL, [this] {
    CHanKaisetuSealDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_REF_TPR, [this] {
    CHanRefSenkouDlg dlg(this);
    // Cancel keeps the present value. Tpr has no edit control, so the member is the page's only
    // copy and ShowValues has to redraw it.
    if (dlg.DoModal() != IDOK) return;
    m_dTpr = dlg.GetValue();
    ShowValues();
  });
  On(BN_CLICKED, IDC_REF_F, [this] {
    CHanRefRenketuDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    m_dF = dlg.GetValue();
    ShowValues();
  });
  On(BN_CLICKED, IDC_REF_QA, [this] {
    double qa = NO_VALUE;
    if (!PickSijiryoku(this, m_pDB, 1, 15, qa)) return;
    // Reads the controls before m_dQa is replaced. The other way round, the old text in the edit
    // would overwrite the picked value; without this read, UpdateData(FALSE) would put back stale
    // check boxes.
    UpdateData(TRUE);
    m_dQa = qa;
    UpdateData(FALSE);
  });
  // Both boxes share one handler. The members must be read from the controls first, since
  // ApplyEnable looks at m_bSeal and m_bJiban and not at the boxes.
  for (int id : {IDC_SEAL, IDC_JIBAN}) On(BN_CLICKED, id, [this] {
      UpdateData(TRUE);
      ApplyEnable();
    });
}

// Tpr and f are missing here on purpose of their display: they sit in static fields that
// ShowValues fills, so UpdateData neither reads nor changes them.
void CHanJoukenPsnDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_SEAL, m_bSeal);
  DDX_Check(pDX, IDC_JIBAN, m_bJiban);
  DDX_Text(pDX, IDC_QA, m_dQa);
}

void CHanJoukenPsnDlg::ShowValues() {
  SetDlgItemText(IDC_TPR, PsnValueText(m_dTpr, "%.1lf"));
  SetDlgItemText(IDC_F, PsnValueText(m_dF, "%.2lf"));
}

void CHanJoukenPsnDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  CHanJoukenNiji& niji = m_pJouken->m_Niji;
  if (save) {
    // Brings only the two check boxes and qa up to date. Tpr and f are saved from the members,
    // where the reference dialogs put them.
    UpdateData(TRUE);
    niji.m_Psn.Seal = m_bSeal;
    niji.m_Psn.Tpr = m_dTpr;
    niji.m_Psn.FutanF = m_dF;
    niji.m_bJiban = m_bJiban;
    niji.m_dQa = m_dQa;
  } else {
    m_bSeal = niji.m_Psn.Seal;
    m_dTpr = niji.m_Psn.Tpr;
    m_dF = niji.m_Psn.FutanF;
    m_bJiban = niji.m_bJiban;
    m_dQa = niji.m_dQa;
    // The members have to be loaded by now, as this call and ShowValues both display them.
    UpdateData(FALSE);
    ShowValues();
  }
}

void CHanJoukenPsnDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  ApplyEnable();
}

// Combines three conditions: the page switch, the wire type and the two check boxes. With the page
// enabled, WireType not 1, m_bSeal 1 and m_bJiban 0, the Tpr row is live and the qa row is grey.
// With WireType 1 both groups go grey whatever the boxes say, but their values are kept and still
// saved.
void CHanJoukenPsnDlg::ApplyEnable() {
  const bool wire = m_pJouken && m_pJouken->m_Niji.m_Psn.WireType == 1;
  const bool groups = m_bEnable && !wire;
  EnableIds({IDC_SEAL_GROUP, IDC_SEAL, IDC_EXPLAIN_SEAL, IDC_JIBAN_GROUP, IDC_JIBAN}, groups);
  EnableIds({5344, 5186, IDC_TPR, IDC_REF_TPR}, groups && m_bSeal != 0);
  EnableIds({5345, 5346, IDC_QA, IDC_REF_QA}, groups && m_bJiban != 0);
  // The share ratio applies to the bar and the wire type alike, so it follows the page switch
  // alone.
  EnableIds({IDC_BAR_GROUP, 5133, IDC_F, IDC_REF_F}, m_bEnable);
  ShowIds({IDC_NOTE_TYPE, IDC_NOTE_WIRE1, IDC_NOTE_WIRE2}, wire);
}

// ---- 1251 ----

CHanJoukenUtnDlg::CHanJoukenUtnDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // Same order as on the 1252 page, pick, read, replace, show, but with another table and net id
  // for the bearing dialog.
  On(BN_CLICKED, IDC_REF_QA, [this] {
    double qa = NO_VALUE;
    if (!PickSijiryoku(this, m_pDB, 0, 16, qa)) return;
    UpdateData(TRUE);
    m_dQa = qa;
    UpdateData(FALSE);
  });
  // The qa row follows this box, so the click is read into m_bJiban before the enabling is worked
  // out.
  On(BN_CLICKED, IDC_JIBAN, [this] {
    UpdateData(TRUE);
    ApplyEnable();
  });
}

void CHanJoukenUtnDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_JIBAN, m_bJiban);
  DDX_Text(pDX, IDC_QA, m_dQa);
}

// Uses the same m_bJiban and m_dQa of the net record as the 1252 page, so a value saved on one
// page is what the other loads next.
void CHanJoukenUtnDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  CHanJoukenNiji& niji = m_pJouken->m_Niji;
  if (save) {
    UpdateData(TRUE);
    niji.m_bJiban = m_bJiban;
    niji.m_dQa = m_dQa;
  } else {
    m_bJiban = niji.m_bJiban;
    m_dQa = niji.m_dQa;
    UpdateData(FALSE);
  }
}

void CHanJoukenUtnDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  ApplyEnable();
}

// No wire condition here: the check box stays usable whenever the page is enabled, and the qa row
// also needs the box checked.
void CHanJoukenUtnDlg::ApplyEnable() {
  EnableIds({IDC_JIBAN_GROUP, IDC_JIBAN}, m_bEnable);
  EnableIds({5345, 5346, IDC_QA, IDC_REF_QA}, m_bEnable && m_bJiban != 0);
}
