/*
 * Edits how a slip surface is extended at its tail and head, using the parameters that CSpSuberi
 * holds for the program and not for one case. In those parameters a type of -1 stands for no
 * extension and a strength of -1 for keeping the strength; OnInitDialog turns these into check
 * boxes and OnOK turns them back. In between, the UpdateUI methods keep the controls usable to
 * match the choices. Their argument says whether to read the control into its member first: true
 * from a click, false while opening, when the members are the source.
 */
#include "input/settings/slide_stretch_dlg.h"

#include "core/section/suberi.h"
#include "input/dialogs/enter_moves_on.h"
#include "input/shapes/base_dlg.h"
#include "input/strength/strength_texts.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/ui.h"

namespace {
using D = CSlideStretchDlg;
constexpr NumSettings kAngle = {.decimals = 2, .lo = -180.0, .hi = 180.0};

// The radios stand in the order of their type codes. The angle edit after each radio group carries
// WS_GROUP, which ends the group, so the tail and head choices stay independent.
const DialogTemplate kTemplate = {
    D::IDD, "すべり面の延長方法 （指定すべり・繰り返し直線すべり）", 262, 236,
    {
        {CtlKind::CheckBox, D::IDC_STRETCH, "すべり面を延長する", 8, 6, 100, 10, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "末端の延長方法", 8, 20, 246, 98},
        {CtlKind::RadioButton, D::IDC_TAIL_KEEP_SHAPE, "形状を変更しないで延長", 16, 32, 170, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_TAIL_STRAIGHT, "直線", 16, 44, 170, 10},
        {CtlKind::RadioButton, D::IDC_TAIL_ANGLE_TYPE, "直線 （指定角度）", 16, 56, 170, 10},
        {CtlKind::RadioButton, D::IDC_TAIL_PLUS_ANGLE, "直線 （末端の角度+指定角度）", 16, 68, 170, 10},
        {CtlKind::Static, -1, "指定角度", 26, 84, 36, 9},
        {CtlKind::NumEdit, D::IDC_TAIL_ANGLE, "", 64, 82, 44, 12, WS_TABSTOP | WS_GROUP, kAngle},
        {CtlKind::Static, -1, "(゜)", 112, 84, 16, 9},
        {CtlKind::CheckBox, D::IDC_TAIL_KEEP_STRENGTH, "強度を変更しないで延長", 16, 100, 110, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_TAIL_STRENGTH, "末端強度", 130, 98, 50, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_TAIL_STRENGTH_TEXT, "", 186, 101, 64, 9},
        {CtlKind::GroupBox, -1, "頭部の延長方法", 8, 124, 246, 86},
        {CtlKind::RadioButton, D::IDC_HEAD_KEEP_SHAPE, "形状を変更しないで延長", 16, 136, 170, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_HEAD_STRAIGHT, "直線", 16, 148, 170, 10},
        {CtlKind::RadioButton, D::IDC_HEAD_ANGLE_TYPE, "直線 （指定角度）", 16, 160, 170, 10},
        {CtlKind::Static, -1, "指定角度", 26, 176, 36, 9},
        {CtlKind::NumEdit, D::IDC_HEAD_ANGLE, "", 64, 174, 44, 12, WS_TABSTOP | WS_GROUP, kAngle},
        {CtlKind::Static, -1, "(゜)", 112, 176, 16, 9},
        {CtlKind::CheckBox, D::IDC_HEAD_KEEP_STRENGTH, "強度を変更しないで延長", 16, 192, 110, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_HEAD_STRENGTH, "頭部強度", 130, 190, 50, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_HEAD_STRENGTH_TEXT, "", 186, 193, 64, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 148, 216, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 204, 216, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The position in the list is the type code, so the order must match the template and the types 2
// and 3 tested below. The tail has one type more than the head.
const int kTailRadios[4] = {D::IDC_TAIL_KEEP_SHAPE, D::IDC_TAIL_STRAIGHT, D::IDC_TAIL_ANGLE_TYPE, D::IDC_TAIL_PLUS_ANGLE};
const int kHeadRadios[3] = {D::IDC_HEAD_KEEP_SHAPE, D::IDC_HEAD_STRAIGHT, D::IDC_HEAD_ANGLE_TYPE};

// The radio of a type: -1 (no extension) or a type the group has not leaves every radio clear.
int RadioOf(int type, int count) { return type >= 0 && type < count ? type : -1; }
// The checked radio's index, -1 for none.
int CheckedIndex(const CDialog& dlg, const int* ids, int count) {
  // The index of the first checked radio is returned, which in an exclusive group is the sole one.
  for (int i = 0; i < count; ++i)
    if (dlg.IsDlgButtonChecked(ids[i])) return i;
  return -1;
}
}  // namespace

CSlideStretchDlg::CSlideStretchDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_pCase.EndsDialog(*this);
  // The handlers pass the strength member by reference, so a choice is kept in the dialog at once
  // but reaches CSpSuberi on OK. After a cancel neither code nor caption changes.
  On(BN_CLICKED, IDC_HEAD_STRENGTH, [this] {
    if (OnSetStrength(m_strengthHead) == IDOK) UpdateStrengthCaption();
  });
  On(BN_CLICKED, IDC_TAIL_STRENGTH, [this] {
    if (OnSetStrength(m_strengthTail) == IDOK) UpdateStrengthCaption();
  });
  On(BN_CLICKED, IDC_HEAD_KEEP_STRENGTH, [this] { UpdateUIStrengthHead(true); });
  On(BN_CLICKED, IDC_TAIL_KEEP_STRENGTH, [this] { UpdateUIStrengthTail(true); });
  for (int id : kTailRadios) On(BN_CLICKED, id, [this] { UpdateUITypeTail(true); });
  for (int id : kHeadRadios) On(BN_CLICKED, id, [this] { UpdateUITypeHead(true); });
  // Switching the extension on or off affects both ends, so it refreshes the whole dialog.
  On(BN_CLICKED, IDC_STRETCH, [this] { UpdateUIAll(true); });
}

void CSlideStretchDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_STRETCH, m_bStretch);
  DDX_Radio(pDX, IDC_TAIL_KEEP_SHAPE, m_typeTail);
  DDX_Radio(pDX, IDC_HEAD_KEEP_SHAPE, m_typeHead);
  DDX_Text(pDX, IDC_TAIL_ANGLE, m_angleTail);
  DDX_Text(pDX, IDC_HEAD_ANGLE, m_angleHead);
  DDX_Check(pDX, IDC_TAIL_KEEP_STRENGTH, m_bKeepTail);
  DDX_Check(pDX, IDC_HEAD_KEEP_STRENGTH, m_bKeepHead);
}

BOOL CSlideStretchDlg::OnInitDialog() {
  CSpSuberi::GetStretchParam(m_typeHead, m_typeTail, m_angleHead, m_angleTail, m_strengthHead, m_strengthTail);
  m_bKeepHead = m_strengthHead < 0 ? 1 : 0;
  m_bKeepTail = m_strengthTail < 0 ? 1 : 0;
  // Must be decided before RadioOf below, which also gives -1 for a type its group lacks. A head
  // type of 3 with a tail type of -1 counts as extended, though no head radio is then checked.
  m_bStretch = m_typeTail < 0 && m_typeHead < 0 ? 0 : 1;
  m_typeTail = RadioOf(m_typeTail, 4);
  m_typeHead = RadioOf(m_typeHead, 3);
  // Fills the controls from the members, so the -1 markers have to be translated before this call.
  CDialog::OnInitDialog();
  UpdateUITypeTail(false);
  UpdateUITypeHead(false);
  UpdateUIStrengthTail(false);
  UpdateUIStrengthHead(false);
  UpdateStrengthCaption();
  // Comes last because it may overrule the calls above: with the extension off it greys the
  // controls they have just enabled.
  UpdateUIAll(false);
  return TRUE;
}

int CSlideStretchDlg::OnSetStrength(int& code) {
  CSuberiKyoudoDlg dlg(this);
  dlg.SetCase(m_pCase);
  dlg.SetStrengthType(code);
  const int result = static_cast<int>(dlg.DoModal());
  // The code is replaced after OK alone; the caller's member survives a cancel.
  if (result == IDOK) code = dlg.GetStrengthType();
  return result;
}

void CSlideStretchDlg::UpdateStrengthCaption() {
  // A strength of -1 has no strength to name, so its text is left as it was.
  if (m_strengthTail != -1) SetDlgItemText(IDC_TAIL_STRENGTH_TEXT, inp::StrengthText(m_strengthTail));
  if (m_strengthHead != -1) SetDlgItemText(IDC_HEAD_STRENGTH_TEXT, inp::StrengthText(m_strengthHead));
}

void CSlideStretchDlg::UpdateUITypeTail(bool read) {
  if (read) m_typeTail = CheckedIndex(*this, kTailRadios, 4);
  // Types 2 and 3, the given angle and the end's own angle plus the given one, are the two that
  // use the edit.
  GetDlgItem(IDC_TAIL_ANGLE)->EnableWindow(m_typeTail == 2 || m_typeTail == 3);
}

void CSlideStretchDlg::UpdateUITypeHead(bool read) {
  if (read) m_typeHead = CheckedIndex(*this, kHeadRadios, 3);
  GetDlgItem(IDC_HEAD_ANGLE)->EnableWindow(m_typeHead == 2);
}

void CSlideStretchDlg::UpdateUIStrengthTail(bool read) {
  if (read) m_bKeepTail = IsDlgButtonChecked(IDC_TAIL_KEEP_STRENGTH) ? 1 : 0;
  // Keeping the strength leaves nothing to choose, so the button and the text beside it are
  // greyed.
  GetDlgItem(IDC_TAIL_STRENGTH)->EnableWindow(!m_bKeepTail);
  GetDlgItem(IDC_TAIL_STRENGTH_TEXT)->EnableWindow(!m_bKeepTail);
}

void CSlideStretchDlg::UpdateUIStrengthHead(bool read) {
  if (read) m_bKeepHead = IsDlgButtonChecked(IDC_HEAD_KEEP_STRENGTH) ? 1 : 0;
  GetDlgItem(IDC_HEAD_STRENGTH)->EnableWindow(!m_bKeepHead);
  GetDlgItem(IDC_HEAD_STRENGTH_TEXT)->EnableWindow(!m_bKeepHead);
}

void CSlideStretchDlg::UpdateUIAll(bool read) {
  if (read) m_bStretch = IsDlgButtonChecked(IDC_STRETCH) ? 1 : 0;
  for (int id : kTailRadios) GetDlgItem(id)->EnableWindow(m_bStretch);
  for (int id : kHeadRadios) GetDlgItem(id)->EnableWindow(m_bStretch);
  GetDlgItem(IDC_TAIL_KEEP_STRENGTH)->EnableWindow(m_bStretch);
  GetDlgItem(IDC_HEAD_KEEP_STRENGTH)->EnableWindow(m_bStretch);
  if (m_bStretch) {
    // The four calls set the dependent controls by their own choices; enabling them all here would
    // open an angle edit for a type that has no angle.
    UpdateUITypeTail(read);
    UpdateUITypeHead(read);
    UpdateUIStrengthTail(read);
    UpdateUIStrengthHead(read);
    return;
  }
  // With the extension off the members are not read again, and the greyed controls keep their
  // contents for when it is switched on again.
  for (int id : {IDC_TAIL_ANGLE, IDC_HEAD_ANGLE, IDC_TAIL_STRENGTH, IDC_HEAD_STRENGTH, IDC_TAIL_STRENGTH_TEXT,
                 IDC_HEAD_STRENGTH_TEXT})
    GetDlgItem(id)->EnableWindow(FALSE);
}

void CSlideStretchDlg::OnOK() {
  // Brings in the typed angles, which no click handler reads; the test below depends on them.
  if (!UpdateData(TRUE)) return;
  // A straight extension at a given angle needs the angle.
  if (m_bStretch) {
    // An empty angle is accepted for a type that does not use it: tail type 1 passes, types 2 and
    // 3 do not.
    const bool tailNeeds = (m_typeTail == 2 || m_typeTail == 3) && m_angleTail == NO_VALUE;
    const bool headNeeds = m_typeHead == 2 && m_angleHead == NO_VALUE;
    if (tailNeeds || headNeeds) {
      AfxMessageBox("指定角度を入力してください。", MB_OK | MB_ICONEXCLAMATION);
      // The focus goes to the missing angle, to the tail's first when both are missing.
      GetDlgItem(tailNeeds ? IDC_TAIL_ANGLE : IDC_HEAD_ANGLE)->SetFocus();
      return;
    }
  }
  // The check box wins over a strength chosen earlier in the dialog, whose code is still in the
  // member.
  if (m_bKeepHead) m_strengthHead = -1;
  if (m_bKeepTail) m_strengthTail = -1;
  // Set after the angle test and just before storing, since both types at -1 are what OnInitDialog
  // reads as switched off. The angles are still stored and shown at the next opening.
  if (!m_bStretch) m_typeHead = m_typeTail = -1;
  CSpSuberi::SetStretchParam(m_typeHead, m_typeTail, m_angleHead, m_angleTail, m_strengthHead, m_strengthTail);
  inp::SetModified();
  EndDialog(IDOK);
}

void CSlideStretchDlg::OnEnterKey(CWnd* focus) { inp::EnterPressesButtonOrMovesOn(*this, focus); }
