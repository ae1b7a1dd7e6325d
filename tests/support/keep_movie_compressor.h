// The movies' remembered compressor and chooser, put back after a test.
#pragma once

#include "core/case/make_avi.h"

struct KeepMovieCompressor {
  DWORD handler = CMakeAvi::RememberedHandler();
  int quality = CMakeAvi::RememberedQuality();
  ~KeepMovieCompressor() {
    CMakeAvi::SetRememberedCompressor(handler, quality);
    CMakeAvi::SetCompressorChooser({});
  }
};
