/*
 * Shows one of two explanatory pictures with fixed notes below it. A click on either radio button
 * runs OnRadio, which turns the ticked button into m_nSelect, and ShowPicture turns that into a
 * picture id. OnInitDialog enters the same path with the first choice.
 */
#include "estimate/dialogs/zairyou_dlg.h"

#include "platform/core/dialog_helpers.h"
#include "platform/core/dialog_template.h"
#include "platform/core/picture_standin.h"
#include "platform/core/ui.h"

namespace {
const plat::PictureTitleEntry kZairyouPictures[] = {
    {CZairyouDlg::kKouseiPicture, "補強材の構成材料の概略図"},
    {CZairyouDlg::kSyuruiPicture, "補強材の種類の説明"},
};
const plat::PictureTitles kZairyouPicturesRegistered(kZairyouPictures);

// The pictures are 580 x 340 pixels; the frame holds them with a 2-pixel margin.
constexpr int kZairyouPicCx = 392, kZairyouPicCy = 230;

std::vector<ControlItem> ZairyouDlgControls() {
  std::vector<ControlItem> v = {
      {CtlKind::RadioButton, CZairyouDlg::IDC_KOUSEI, "補強材の構成材料の概略図", 7, 7, 130, 10, WS_GROUP | WS_TABSTOP},
      {CtlKind::RadioButton, CZairyouDlg::IDC_SYURUI, "補強材の種類の説明", 145, 7, 110, 10},
      {CtlKind::Picture, CZairyouDlg::IDC_PICTURE, "", 7, 21, kZairyouPicCx, kZairyouPicCy, SS_SUNKEN},
  };
  // The notes start at 21 + 230 + 5 = 256 and take 11 units per line.
  int y = 21 + kZairyouPicCy + 5;
  for (const char* line :
       {"※ビットは土砂用、岩盤用のいずれかを計上します。削孔区間に積算用土質の軟岩・硬岩が含まれる場合は、",
        "岩盤用を計上します。", "※以下の工法では、概算工事費の算出時に計上されない材料がありますので注意してください。",
        "・HDネット工法　・・・・・・・・　締付材料", "・クモの巣ネット工法　・・・　シース、締付材料",
        "・ESネット工法　・・・・・・・・　頭部プレート", "・パワーネット工法　・・・・・　シース、締付材料",
        "・プレストネット工法　・・・・　シース、締付材料、ヘッドキャップ",
        "・ユニットネット工法　・・・・　シース、締付材料、頭部処理材料"}) {
    v.push_back({CtlKind::Static, -1, line, 7, y, kZairyouPicCx, 9});
    y += 11;
  }
  v.push_back({CtlKind::DefPushButton, IDOK, "OK", 7 + kZairyouPicCx - 50, y + 2, 50, 14, WS_TABSTOP});
  return v;
}
// The 9 is the number of note lines above and has to change with them: the height is 256 + 9 * 11
// + 22 = 377, and the OK button ends at 371.
const DialogTemplate kZairyouTemplate = {CZairyouDlg::IDD, "材料説明図", kZairyouPicCx + 14, 21 + kZairyouPicCy + 5 + 9 * 11 + 22,
                                         ZairyouDlgControls()};
const plat::DialogTemplateRegistrar kZairyouRegistered(kZairyouTemplate);
}  // namespace

CZairyouDlg::CZairyouDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_KOUSEI, [this] { OnRadio(); });
  On(BN_CLICKED, IDC_SYURUI, [this] { OnRadio(); });
}

BOOL CZairyouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Set on every run, so a reused object also starts with the first picture; ShowPicture is then
  // called directly, without waiting for a click.
  m_nSelect = 0;
  CheckRadioButton(IDC_KOUSEI, IDC_SYURUI, IDC_KOUSEI);
  ShowPicture();
  return TRUE;
}

void CZairyouDlg::OnRadio() {
  const int checked = GetCheckedRadioButton(IDC_KOUSEI, IDC_SYURUI);
  // With neither button ticked the choice is -1, for which ShowPicture passes picture id 0.
  m_nSelect = checked == IDC_KOUSEI ? 0 : checked == IDC_SYURUI ? 1 : -1;
  ShowPicture();
}

void CZairyouDlg::ShowPicture() {
  // The frame keeps the picture and draws it at every paint.
  const int bitmap = m_nSelect == 0 ? kKouseiPicture : m_nSelect == 1 ? kSyuruiPicture : 0;
  ChangePic(this, IDC_PICTURE, bitmap, 2, true);
}

void ZairyouPictureDlgShow() {
  CZairyouDlg dlg;
  // The result is dropped, as the dialog only informs and has no choice to hand back.
  dlg.DoModal();
}
