/*
 * Registers a dialog of one picture, one text and a close button, and paints the picture when
 * Windows asks for the owner-drawn item.
 */
#include "input/shapes/kaisetu_suii_dlg.h"

#include "input/shapes/input_pictures.h"
#include "platform/core/ui.h"

namespace {
const DialogTemplate kTemplate = {
    CKaisetuSuiiDlg::IDD,
    "解説 ： 水位線",
    300,
    236,
    {
        {CtlKind::Picture, CKaisetuSuiiDlg::IDC_PICTURE, "", 7, 7, 286, 150},
        {CtlKind::Static, CKaisetuSuiiDlg::IDC_TEXT,
         "水位線が地形より上にある場合、スライスの重量には地表面より下の土の部分（斜線部）の飽和重量だけを"
         "用い、地表面より上の水の重量は含めません。間隙水圧は、すべり面から水位線までの水頭で求めます。"
         "安全率は修正フェレニウス式で計算します。",
         7, 163, 286, 44},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 243, 214, 50, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace

// Only the picture is painted here; other ids go to the base class so that its own handling still
// applies to them.
void CKaisetuSuiiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) inp::DrawInputPicture(dis->pDC, dis->rcItem, inp::PIC_WATER_ABOVE);
  else CDialog::OnDrawItem(id, dis);
}
