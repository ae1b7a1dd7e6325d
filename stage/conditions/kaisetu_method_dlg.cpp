/*
 * Fills the commentaries on driving angle, arrangement, slip inclination and allowable tensile
 * stress, whose templates are registered during static initialisation. The first two choose title,
 * text and picture by the method type; the third prints the limits it holds into gaps left in its
 * sentences. These values are read once in OnInitDialog and so must be set before the dialog
 * opens. The tensile commentary refreshes its citation and picture through one method, both at
 * opening and on a new choice in its list.
 */
#include "stage/conditions/kaisetu_method_dlg.h"

#include "platform/core/ui.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"

namespace {
const plat::PictureTitleEntry kMethodCommentaryPictures[] = {
    {11406, "HDネット工法の打設角度"}, {11405, "SERAC工法の打設角度"}, {11407, "プレストネット工法の打設角度"},
    {11382, "HDネット工法の配置"},     {11385, "LL補強土工法の配置"},  {11384, "クモの巣ネット工法の配置"},
    {11381, "ノンフレーム工法の配置"}, {11387, "プレストネット工法の配置"}, {11448, "パワーネット工法の配置"},
    {11148, "許容引張応力度の表"},
};
const plat::PictureTitles kMethodCommentaryPicturesRegistered(kMethodCommentaryPictures);

// The "(解説)" texts are only placeholders: OnInitDialog overwrites all three for every type, with
// empty text where there is nothing to say.
const DialogTemplate kAngleCommentary = {
    CKaisetuAngleDlg::IDD, "解説： 補強材の打設角度", 214, 250,
    {
        {CtlKind::Picture, CKaisetuAngleDlg::IDC_PICTURE, "", 7, 7, 200, 187},
        {CtlKind::Static, CKaisetuAngleDlg::IDC_TEXT1, "(解説) 1", 7, 199, 200, 9},
        {CtlKind::Static, CKaisetuAngleDlg::IDC_TEXT2, "(解説) 2", 7, 209, 200, 9},
        {CtlKind::Static, CKaisetuAngleDlg::IDC_TEXT3, "(解説) 3", 7, 219, 200, 9},
        {CtlKind::DefPushButton, IDOK, "閉じる", 157, 231, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kAngleCommentaryRegistered(kAngleCommentary);

const DialogTemplate kHaitiCommentary = {
    CKaisetuHaitiDlg::IDD, "解説： 補強材の配置", 314, 288,
    {
        {CtlKind::Picture, CKaisetuHaitiDlg::IDC_PICTURE, "", 7, 7, 300, 233},
        {CtlKind::Static, CKaisetuHaitiDlg::IDC_TEXT1, "(解説) 1", 7, 246, 300, 9},
        {CtlKind::Static, CKaisetuHaitiDlg::IDC_TEXT2, "(解説) 2", 7, 256, 300, 9},
        {CtlKind::DefPushButton, IDOK, "閉じる", 257, 269, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHaitiCommentaryRegistered(kHaitiCommentary);

// The empty controls receive the limits in OnInitDialog. Each sits in a gap of its sentence, for
// example from 166 to 196 between texts that end at 164 and resume at 198, so a longer value needs
// the neighbours moved.
const DialogTemplate kNnfSlopeCalc = {
    CKaisetuNnfSlopeCalcDlg::IDD, "解説 ：すべり面傾斜角の算出方法について (ノンフレーム工法)", 330, 178,
    {
        {CtlKind::Static, -1, "複合すべり面のすべり面傾斜角θは、以下の手順で求めます。", 7, 7, 316, 9},
        {CtlKind::Static, -1, "β ： すべり面全体の平均傾斜角", 14, 21, 300, 9},
        {CtlKind::Static, -1, "有効すべり面", 14, 33, 60, 9},
        {CtlKind::Static, CKaisetuNnfSlopeCalcDlg::IDC_ANGLE, "", 76, 33, 240, 9},
        {CtlKind::Static, -1, "(1) 有効すべり面長 ÷ 全すべり面長 ≧", 14, 51, 150, 9},
        {CtlKind::Static, CKaisetuNnfSlopeCalcDlg::IDC_SHARE, "", 166, 51, 30, 9},
        {CtlKind::Static, -1, "のとき、θ ＝ 有効すべり面の平均傾斜角", 198, 51, 125, 9},
        {CtlKind::Static, -1, "(2) (1) でないとき、β より急な区間の長さの合計 ÷ 全すべり面長 ≧", 14, 69, 250, 9},
        {CtlKind::Static, CKaisetuNnfSlopeCalcDlg::IDC_STEEP1, "", 266, 69, 30, 9},
        {CtlKind::Static, -1, "のとき、θ ＝ β より急な区間の平均傾斜角", 28, 81, 290, 9},
        {CtlKind::Static, -1, "(3) (1)、(2) のいずれでもないとき （急な区間の割合 ＜", 14, 99, 200, 9},
        {CtlKind::Static, CKaisetuNnfSlopeCalcDlg::IDC_STEEP2, "", 216, 99, 30, 9},
        {CtlKind::Static, -1, "）、θ ＝ β", 248, 99, 70, 9},
        {CtlKind::Static, -1, "⊿β ： 各すべり面の傾斜角と β との差", 14, 119, 300, 9},
        {CtlKind::DefPushButton, IDOK, "閉じる", 273, 157, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kNnfSlopeCalcRegistered(kNnfSlopeCalc);

const DialogTemplate kTensileCommentary = {
    CKaisetuTensileDlg::IDD, "解説： 許容引張応力度", 316, 178,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, CKaisetuTensileDlg::IDC_SOURCE, "", 30, 7, 200, 60, WS_TABSTOP},
        {CtlKind::Static, CKaisetuTensileDlg::IDC_CITATION, "", 7, 24, 302, 20},
        {CtlKind::Picture, CKaisetuTensileDlg::IDC_PICTURE, "", 7, 48, 302, 100},
        {CtlKind::DefPushButton, IDOK, "閉じる", 259, 157, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTensileCommentaryRegistered(kTensileCommentary);
}  // namespace

// ---- The driving angle ----

CString CKaisetuAngleDlg::MethodName(int type) {
  switch (type) {
    case 1: return "HDネット工法";
    case 3: return "SERAC工法";
    case 7: return "プレストネット工法";
    default: return "補強材";
  }
}

// Covers the same types as MethodName and the tolerance switch in OnInitDialog. A new method has
// to be added to all three, or it gets the general name, no text or bitmap 0.
int CKaisetuAngleDlg::Bitmap(int type) {
  switch (type) {
    case 1: return 11406;
    case 3: return 11405;
    case 7: return 11407;
    default: return 0;
  }
}

BOOL CKaisetuAngleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText("解説： " + MethodName(m_nKohoType) + "の打設角度");
  // Null also serves as the mark for a type without text. Type 3 shows the ±10° line between the
  // two common lines, while type 2 finds no case and all three are cleared.
  const char* tolerance = nullptr;
  switch (m_nKohoType) {
    case 1: tolerance = "（構造的には直角から±7°は可能ですが、ほどんどの"; break;
    case 3: tolerance = "（構造的には直角から±10°は可能ですが、ほどんどの"; break;
    case 7: tolerance = "（構造的には直角から±15°は可能ですが、ほどんどの"; break;
    default: break;
  }
  SetDlgItemText(IDC_TEXT1, tolerance ? "打設角度はのり面に直角に打設します。" : "");
  SetDlgItemText(IDC_TEXT2, tolerance ? tolerance : "");
  SetDlgItemText(IDC_TEXT3, tolerance ? " 場合のり面に直角に打設します。）" : "");
  ChangePic(this, IDC_PICTURE, Bitmap(m_nKohoType), 0, true);
  return TRUE;
}

// ---- The arrangement ----

CString CKaisetuHaitiDlg::MethodName(int type) {
  switch (type) {
    case 1: return "HDネット工法";
    case 2: return "LL補強土工法";
    case 5: return "クモの巣ネット工法";
    case 6: return "ノンフレーム工法";
    case 7: return "プレストネット工法";
    case 9: return "パワーネット工法";
    default: return "補強材";
  }
}

// The types differ from those of the driving angle: 2, 5, 6 and 9 have a picture here but none
// there, and 3 has one only there.
int CKaisetuHaitiDlg::Bitmap(int type) {
  switch (type) {
    case 1: return 11382;
    case 2: return 11385;
    case 5: return 11384;
    case 6: return 11381;
    case 7: return 11387;
    case 9: return 11448;
    default: return 0;
  }
}

BOOL CKaisetuHaitiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText("解説： " + MethodName(m_nKohoType) + "の配置");
  // Only these types get the two lines on staggered placing. Types 2, 6 and 7 show their picture
  // with both lines empty.
  const bool staggered = m_nKohoType == 1 || m_nKohoType == 5 || m_nKohoType == 9;
  SetDlgItemText(IDC_TEXT1, staggered ? MethodName(m_nKohoType) + "では、補強材を千鳥に配置します。" : CString());
  SetDlgItemText(IDC_TEXT2, staggered ? "また、縦間隔＝水平間隔×２を標準とします。" : "");
  ChangePic(this, IDC_PICTURE, Bitmap(m_nKohoType), 0, true);
  return TRUE;
}

// ---- The slip inclination of the non-frame method ----

BOOL CKaisetuNnfSlopeCalcDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The shares are held in percent, not as fractions: 70 prints as "70%", whereas 0.7 would print
  // as "1%". Decimals are rounded away.
  SetDlgItemText(IDC_SHARE, Format("%.0f%%", m_dShare));
  SetDlgItemText(IDC_STEEP1, Format("%.0f%%", m_dSteepShare));
  // Rule (3) repeats the limit of rule (2) with the opposite comparison, so both controls must
  // show the same member.
  SetDlgItemText(IDC_STEEP2, Format("%.0f%%", m_dSteepShare));
  // A limit of 10 gives "： ⊿β＜±10°となる各すべり面", which completes the label "有効すべり面" to its left.
  SetDlgItemText(IDC_ANGLE, Format("： ⊿β＜±%.0f°となる各すべり面", m_dAngle));
  return TRUE;
}

// ---- The allowable tensile stress ----

CKaisetuTensileDlg::CKaisetuTensileDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, [this] {
    m_nSource = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
    Invalidate();
    ApplySource();
  });
}

BOOL CKaisetuTensileDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  combo->AddString("東・中・西日本高速道路(株)");
  combo->SetCurSel(0);
  // Selecting an entry from code sends no CBN_SELCHANGE, so the first citation and picture have to
  // be applied explicitly.
  ApplySource();
  return TRUE;
}

void CKaisetuTensileDlg::ApplySource() {
  m_strCitation = "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.31";
  SetDlgItemText(IDC_CITATION, m_strCitation);
  ChangePic(this, IDC_PICTURE, 11148, 0, false);
}
