/*
 * Lets the user pick the movie compressor and its quality. ChooseMovieCompressor copies the
 * caller's settings into the dialog, OnInitDialog shows them, and OnOK writes the controls back
 * into the dialog's copy, which reaches the caller only after OK.
 */
#include "stage/controller/movie_compressor_dlg.h"

#include <algorithm>
#include <cmath>

#include "platform/core/controls.h"
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"

namespace {
using D = CMovieCompressorDlg;
constexpr NumSettings kQuality = {.decimals = 0, .lo = 1, .hi = 100, .integer = true};
const DialogTemplate kTemplate = {
    D::IDD, "ビデオの圧縮", 186, 74,
    {
        {CtlKind::Static, -1, "圧縮プログラム:", 7, 9, 62, 8},
        {CtlKind::ComboList, D::IDC_COMPRESSOR, "", 72, 7, 107, 40, WS_TABSTOP},
        {CtlKind::Static, D::IDC_QUALITY_LABEL, "圧縮の品質:", 7, 28, 62, 8},
        {CtlKind::NumEdit, D::IDC_QUALITY, "", 72, 26, 30, 12, WS_TABSTOP, kQuality},
        {CtlKind::Static, -1, "(1～100)", 106, 28, 40, 8},
        {CtlKind::DefPushButton, IDOK, "OK", 75, 52, 50, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "キャンセル", 129, 52, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
// The compressors in the order of the list.
constexpr DWORD kHandlers[2] = {kAviUncompressed, kAviMotionJpeg};
}  // namespace

CMovieCompressorDlg::CMovieCompressorDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_COMPRESSOR, &D::OnCompressor);
}

BOOL CMovieCompressorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = Item<CComboBox>(IDC_COMPRESSOR);
  list->AddString("全フレーム (非圧縮)");
  list->AddString("Motion JPEG");
  list->SetCurSel(m_settings.handler == kAviMotionJpeg ? 1 : 0);
  // A stored quality outside 1 to 100 is brought to the nearest limit before it is shown.
  Item<CZ_Edit>(IDC_QUALITY)->SetValue(std::clamp(m_settings.quality, 1, 100));
  // SetCurSel sends no CBN_SELCHANGE, so the quality controls are enabled or disabled by a direct
  // call.
  OnCompressor();
  return TRUE;
}

void CMovieCompressorDlg::OnCompressor() {
  const bool jpeg = Item<CComboBox>(IDC_COMPRESSOR)->GetCurSel() == 1;
  GetDlgItem(IDC_QUALITY)->EnableWindow(jpeg);
  GetDlgItem(IDC_QUALITY_LABEL)->EnableWindow(jpeg);
}

void CMovieCompressorDlg::OnOK() {
  const int sel = Item<CComboBox>(IDC_COMPRESSOR)->GetCurSel();
  // No selection (-1) counts as uncompressed, which also keeps the index inside kHandlers.
  m_settings.handler = kHandlers[sel == 1 ? 1 : 0];
  const double q = Item<CZ_Edit>(IDC_QUALITY)->GetValue();
  // An empty or out-of-range entry keeps the former quality. The value is taken over even for
  // uncompressed frames, so it is there when Motion JPEG is chosen again.
  if (std::isfinite(q) && q >= 1 && q <= 100) m_settings.quality = static_cast<int>(std::lround(q));
  CDialog::OnOK();
}

namespace stage {
int ChooseMovieCompressor(AviCompressorSettings& settings) {
  CMovieCompressorDlg dlg;
  dlg.m_settings = settings;
  // Cancel returns before the copy back, leaving the caller's settings untouched.
  if (dlg.DoModal() != IDOK) return 0;
  settings = dlg.m_settings;
  return 1;
}
}  // namespace stage
