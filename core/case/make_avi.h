// The movie writer: records the drawing window of a calculation frame by
// frame into an AVI file (RIFF 'AVI '), one video stream at 20 frames per
// second of uncompressed 24-bit frames or, with the Motion-JPEG compressor
// chosen, of JPEG pictures. The file is written beside its
// target under a temporary name and put in place only by Close, so an
// existing movie is replaced only by a finished one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/core/window.h"

class CSafeOutFile;

// A four-character code as it lies in the file: the first character in the lowest byte.
constexpr DWORD AviFourCC(char a, char b, char c, char d) {
  return static_cast<DWORD>(static_cast<BYTE>(a)) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 8) |
         (static_cast<DWORD>(static_cast<BYTE>(c)) << 16) | (static_cast<DWORD>(static_cast<BYTE>(d)) << 24);
}

// The frame format: the 40-byte device-independent bitmap header stored as
// the stream format. Rows run bottom-up (positive height), pixels blue, green, red.
struct AviFrameFormat {
  DWORD size = 0;
  LONG width = 0;
  LONG height = 0;
  WORD planes = 0;
  WORD bitCount = 0;
  DWORD compression = 0;  // 0: uncompressed RGB
  DWORD sizeImage = 0;
  LONG xPelsPerMeter = 0;
  LONG yPelsPerMeter = 0;
  DWORD clrUsed = 0;
  DWORD clrImportant = 0;
};

// The compressors a movie can be written with: none (uncompressed 24-bit
// frames) and Motion JPEG (each frame a JPEG picture, libjpeg-turbo).
inline constexpr DWORD kAviUncompressed = AviFourCC('D', 'I', 'B', ' ');
inline constexpr DWORD kAviMotionJpeg = AviFourCC('M', 'J', 'P', 'G');

// The compressor settings: which compressor (its handler code), its
// key-frame interval, quality (1-100 for Motion JPEG) and data rate.
struct AviCompressorSettings {
  int size = 0;
  DWORD flags = 0;  // kValid once filled in
  DWORD handler = 0;
  int keyFrameEvery = 0;
  int quality = 0;
  int dataRate = 0;
  static constexpr DWORD kValid = 0x1;
};

// The header of the movie's one video stream.
struct AviStreamInfo {
  DWORD type = 0;
  DWORD handler = 0;
  DWORD flags = 0;
  WORD priority = 0;
  WORD language = 0;
  DWORD initialFrames = 0;
  DWORD scale = 0;
  DWORD rate = 0;
  DWORD start = 0;
  DWORD length = 0;
  DWORD suggestedBufferSize = 0;
  std::int32_t quality = 0;
  DWORD sampleSize = 0;
  std::int16_t frame[4] = {0, 0, 0, 0};  // left, top, right, bottom
  CString name;
};

class CMakeAvi {
 public:
  static constexpr int kFramesPerSecond = 20;
  static constexpr DWORD kMicroSecPerFrame = 1000000 / kFramesPerSecond;
  // The largest file written: frames that would take the file beyond it are
  // dropped, as frames beyond the maximum count are. The 32-bit sizes of the
  // RIFF chunks, read as signed by many players, stay valid below it.
  static constexpr std::uint64_t kMaxFileBytes = 0x7FFFFFFF;

  int m_width = 0;
  int m_height = 0;
  int m_imageSize = 0;   // bytes of one frame: height x stride
  int m_maxFrames = 0;   // frames accepted; later ones are dropped
  int m_frameCount = 0;  // frames written so far
  int m_bCompressor = 0; // 1 when a compressor was chosen
  AviFrameFormat m_format;
  AviStreamInfo m_stream;
  AviStreamInfo* m_compressedStream = nullptr;  // the stream frames go through while open
  AviCompressorSettings m_compVars;

  CMakeAvi();
  // Destroyed while open, the unfinished movie is discarded and the target left as it was.
  ~CMakeAvi();
  CMakeAvi(const CMakeAvi&) = delete;
  CMakeAvi& operator=(const CMakeAvi&) = delete;

  // Bytes of one row of a 24-bit frame: width x 3 raised to a multiple of 4.
  static int Stride(int width);

  // ask 0: no compressor. Otherwise the frame format of width x height is
  // built and the compressor choice runs; returns 1 when one was chosen.
  int ChooseCompressor(int ask, int width, int height);

  // The choice of compressor a movie's start offers: given the settings
  // with the remembered choice, it answers 1 when the user chose (the
  // settings then hold the choice) and 0 when the choice was cancelled
  // (uncompressed frames). The program installs its dialog; without one the
  // remembered choice is taken as it is.
  using CompressorChooser = std::function<int(AviCompressorSettings&)>;
  static void SetCompressorChooser(CompressorChooser chooser);
  // The last choice made (the program keeps it in its settings file):
  // kAviUncompressed or kAviMotionJpeg, and the quality 1-100.
  static void SetRememberedCompressor(DWORD handler, int quality);
  static DWORD RememberedHandler();
  static int RememberedQuality();
  // Starts a movie of width x height frames, at most maxFrames of them, to be
  // put at fileName by Close. fileName2 is not used. Returns 1, or 0 after
  // telling the user when the file cannot be created.
  int Open(int width, int height, int maxFrames, const char* fileName, const char* fileName2);
  // Writes the picture as the next key frame: its top-left part of the frame
  // size, the rest black. Nothing once the movie is full or not open.
  void AddFrame(const CBitmap& bitmap);
  // Adds the window's client area as the next frame; nothing for a null window.
  void CaptureFrame(CWnd* wnd);
  // Finishes the movie (index and frame counts) and puts it in place. A file
  // error is told and the movie dropped; running out of memory drops the
  // unfinished movie (the target left as it was) and is thrown on.
  void Close();
  void ReleaseCompresser();

  bool IsOpen() const { return m_file != nullptr; }

 private:
  int SelectCompressor(AviCompressorSettings* settings, AviFrameFormat* format);
  void BuildFormat(int width, int height);
  std::vector<std::uint8_t> Headers() const;
  void Fail();

  std::vector<std::uint8_t> RawChunk(const CBitmap& bitmap) const;
  std::vector<std::uint8_t> JpegChunk(const CBitmap& bitmap) const;
  static DWORD U32Of(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<DWORD>(b[at]) | (static_cast<DWORD>(b[at + 1]) << 8) | (static_cast<DWORD>(b[at + 2]) << 16) |
           (static_cast<DWORD>(b[at + 3]) << 24);
  }
  bool MotionJpeg() const { return m_bCompressor == 1 && m_compVars.handler == kAviMotionJpeg; }

  std::unique_ptr<CSafeOutFile> m_file;
  std::vector<DWORD> m_index;  // offset of each frame chunk from the 'movi' code
  std::vector<DWORD> m_sizes;  // bytes of each frame's data
  bool m_jpegFrames = false;   // the movie open writes Motion-JPEG frames
  std::uint64_t m_moviBytes = 0;  // the frame chunks so far, with their heads and padding
  std::uint64_t m_fileBytes = 0;    // bytes written so far
  std::uint64_t m_headerBytes = 0;  // bytes before the first frame chunk
};
