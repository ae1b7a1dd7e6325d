// The choice of the movie's compressor when a calculation is filmed
// ("ビデオの圧縮", dialog 13030): uncompressed frames or Motion JPEG at a
// quality, the last choice offered again.
#pragma once

#include "core/case/make_avi.h"
#include "platform/core/dialog.h"

class CMovieCompressorDlg : public CDialog {
 public:
  enum { IDD = 13030, IDC_COMPRESSOR = 13031, IDC_QUALITY = 13032, IDC_QUALITY_LABEL = 13033 };
  explicit CMovieCompressorDlg(CWnd* parent = nullptr);
  // The settings offered, and after IDOK the choice.
  AviCompressorSettings m_settings;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void OnCompressor();
};

namespace stage {
// The compressor chooser of the movies (CMakeAvi::SetCompressorChooser): the
// dialog, 1 after OK with the choice in the settings, 0 after Cancel.
int ChooseMovieCompressor(AviCompressorSettings& settings);
}  // namespace stage
