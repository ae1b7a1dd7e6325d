/*
 * Writes a movie as provisional headers, then one chunk a frame, then an index, after which the
 * headers are rewritten over the first ones with the final counts. Open lays the headers down,
 * AddFrame appends and keeps the offsets and sizes, and Close writes the index and the second
 * headers. The compressor choice has to be made before Open, which fixes the kind of frame for the
 * whole movie. File errors caught on the way end in Fail, after which the object is closed and can
 * be opened again. The chooser and the remembered choice are shared by all writers.
 */
#include "core/case/make_avi.h"

#include <algorithm>
#include <climits>

#include "platform/core/file.h"
#include "platform/core/jpeg.h"
#include "platform/core/ui.h"

namespace {

constexpr DWORD kAvifHasIndex = 0x10;
constexpr DWORD kAviifKeyFrame = 0x10;
constexpr int kLargestSide = 32767;  // the stream's frame rectangle holds 16-bit sides
const char kCannotCreate[] = "AVI動画ファイルを作成できません";

// Little-endian byte sink for the headers.
class Bytes {
 public:
  void U32(DWORD v) {
    for (int i = 0; i < 4; ++i) b_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { U32(static_cast<DWORD>(v)); }
  void U16(WORD v) {
    b_.push_back(static_cast<std::uint8_t>(v));
    b_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void I16(std::int16_t v) { U16(static_cast<WORD>(v)); }
  void Raw(const void* p, size_t n) {
    auto* c = static_cast<const std::uint8_t*>(p);
    b_.insert(b_.end(), c, c + n);
  }
  size_t Size() const { return b_.size(); }
  // Writes a 32-bit value over bytes already put.
  void PatchU32(size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) b_[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::vector<std::uint8_t>& Data() { return b_; }

 private:
  std::vector<std::uint8_t> b_;
};

// The product is taken in 64 bits, so sides too large for a movie still give a true size to
// compare with the limit.
std::uint64_t ImageBytes(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return static_cast<std::uint64_t>(CMakeAvi::Stride(width)) * static_cast<std::uint64_t>(height);
}

// Bytes one frame adds to the file: its chunk and its index entry.
std::uint64_t BytesPerFrame(int imageSize) { return 8 + static_cast<std::uint64_t>(imageSize) + 16; }

// Empty until a chooser is installed; SelectCompressor then takes the remembered choice unasked.
CMakeAvi::CompressorChooser g_chooser;
DWORD g_rememberedHandler = kAviUncompressed;
int g_rememberedQuality = 75;

}  // namespace

void CMakeAvi::SetCompressorChooser(CompressorChooser chooser) { g_chooser = std::move(chooser); }

void CMakeAvi::SetRememberedCompressor(DWORD handler, int quality) {
  // Any handler but Motion JPEG is remembered as uncompressed, so a stray stored value cannot name
  // a compressor the writer lacks.
  g_rememberedHandler = handler == kAviMotionJpeg ? kAviMotionJpeg : kAviUncompressed;
  g_rememberedQuality = std::clamp(quality, 1, 100);
}

DWORD CMakeAvi::RememberedHandler() { return g_rememberedHandler; }
int CMakeAvi::RememberedQuality() { return g_rememberedQuality; }

CMakeAvi::CMakeAvi() = default;

CMakeAvi::~CMakeAvi() = default;

int CMakeAvi::Stride(int width) {
  if (width <= 0) return 0;
  // Rounds the row's bits up to whole 32-bit words: width 5 gives 120 + 31 = 151, cut to 128 bits,
  // 16 bytes for 15 of pixels. In 64 bits, as width x 24 could overflow an int.
  std::int64_t bits = static_cast<std::int64_t>(width) * 24 + 31;
  std::int64_t stride = (bits & ~static_cast<std::int64_t>(31)) / 8;
  return stride > INT_MAX ? INT_MAX : static_cast<int>(stride);
}

void CMakeAvi::BuildFormat(int width, int height) {
  std::uint64_t image = ImageBytes(width, height);
  // A size cut to INT_MAX still fails the size check in Open, since the frame's overhead takes it
  // past kMaxFileBytes.
  m_imageSize = image > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(image);
  m_format = AviFrameFormat{};
  m_format.size = 40;
  m_format.width = width;
  m_format.height = height;
  m_format.planes = 1;
  m_format.bitCount = 24;
  m_format.compression = 0;
  m_format.sizeImage = static_cast<DWORD>(m_imageSize);
}

int CMakeAvi::ChooseCompressor(int ask, int width, int height) {
  if (ask == 0) {
    // The old settings may stay in m_compVars: MotionJpeg asks for this flag as well as the
    // handler.
    m_bCompressor = 0;
    return 0;
  }
  BuildFormat(width, height);
  m_bCompressor = SelectCompressor(&m_compVars, &m_format);
  return m_bCompressor;
}

int CMakeAvi::SelectCompressor(AviCompressorSettings* settings, AviFrameFormat*) {
  *settings = AviCompressorSettings{};
  settings->size = 64;
  settings->flags = AviCompressorSettings::kValid;
  settings->handler = AviFourCC('D', 'I', 'B', ' ');
  settings->quality = -1;
  // The chooser works on a copy, so a cancelled choice changes neither the settings nor what is
  // remembered.
  AviCompressorSettings offer = *settings;
  offer.handler = g_rememberedHandler;
  offer.quality = g_rememberedQuality;
  // A cancelled choice leaves the frames uncompressed.
  if (g_chooser && g_chooser(offer) != 1) return 0;
  // The choice is read back after this call because it brings the values into range: a quality of
  // 0 comes back as 1. Choosing uncompressed is remembered too, though it returns 0 like a cancel.
  SetRememberedCompressor(offer.handler, offer.quality);
  if (g_rememberedHandler != kAviMotionJpeg) return 0;
  settings->handler = kAviMotionJpeg;
  settings->quality = g_rememberedQuality;
  return 1;
}

void CMakeAvi::ReleaseCompresser() {
  if (m_bCompressor == 1) {
    m_compVars = AviCompressorSettings{};
    m_bCompressor = 0;
  }
}

// Called by Open with no frames and by Close with the final counts. Both calls must give the same
// number of bytes, or the second headers would run into the first frame or leave a gap before it.
// Only values of fixed width change between them.
std::vector<std::uint8_t> CMakeAvi::Headers() const {
  const DWORD frames = static_cast<DWORD>(m_frameCount);
  Bytes b;
  b.Raw("RIFF", 4);
  b.U32(0);  // patched below
  b.Raw("AVI ", 4);

  b.Raw("LIST", 4);
  // The place of the size field, not a size; it is patched once the list's end is known.
  size_t hdrlSize = b.Size();
  b.U32(0);
  b.Raw("hdrl", 4);

  b.Raw("avih", 4);
  b.U32(56);
  b.U32(kMicroSecPerFrame);
  // Reckoned from the uncompressed frame size, for Motion JPEG as well, and held at the 32-bit
  // maximum.
  std::uint64_t perSecond = static_cast<std::uint64_t>(m_imageSize) * kFramesPerSecond;
  b.U32(perSecond > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(perSecond));  // max bytes per second
  b.U32(0);                                                                          // padding granularity
  b.U32(kAvifHasIndex);
  b.U32(frames);  // total frames
  b.U32(0);       // initial frames
  b.U32(1);       // streams
  b.U32(0);       // suggested buffer size
  b.U32(static_cast<DWORD>(m_width));
  b.U32(static_cast<DWORD>(m_height));
  for (int i = 0; i < 4; ++i) b.U32(0);

  b.Raw("LIST", 4);
  size_t strlSize = b.Size();
  b.U32(0);
  b.Raw("strl", 4);

  b.Raw("strh", 4);
  b.U32(56);
  b.U32(m_stream.type);
  b.U32(m_stream.handler);
  b.U32(m_stream.flags);
  b.U16(m_stream.priority);
  b.U16(m_stream.language);
  b.U32(m_stream.initialFrames);
  b.U32(m_stream.scale);
  b.U32(m_stream.rate);
  b.U32(m_stream.start);
  b.U32(frames);  // length: the frames written
  b.U32(m_stream.suggestedBufferSize);
  b.I32(m_stream.quality);
  b.U32(m_stream.sampleSize);
  for (std::int16_t side : m_stream.frame) b.I16(side);

  b.Raw("strf", 4);
  b.U32(40);
  b.U32(m_format.size);
  b.I32(m_format.width);
  b.I32(m_format.height);
  b.U16(m_format.planes);
  b.U16(m_format.bitCount);
  b.U32(m_format.compression);
  b.U32(m_format.sizeImage);
  b.I32(m_format.xPelsPerMeter);
  b.I32(m_format.yPelsPerMeter);
  b.U32(m_format.clrUsed);
  b.U32(m_format.clrImportant);

  b.Raw("strn", 4);
  const std::string& name = m_stream.name.str();
  // Counts the closing zero but not the pad byte, which only brings the next chunk to an even
  // offset.
  b.U32(static_cast<DWORD>(name.size() + 1));
  b.Raw(name.c_str(), name.size() + 1);
  if (b.Size() % 2) b.Raw("", 1);

  // A RIFF size leaves out its own four bytes and the code before it. The stream list's size field
  // stands at 92 and the list ends at 230, so 134 is written.
  b.PatchU32(strlSize, static_cast<DWORD>(b.Size() - strlSize - 4));
  b.PatchU32(hdrlSize, static_cast<DWORD>(b.Size() - hdrlSize - 4));

  b.Raw("LIST", 4);
  b.U32(static_cast<DWORD>(4 + m_moviBytes));
  b.Raw("movi", 4);

  // Counts the index ahead, an 8-byte head and 16 bytes a frame, though it is not part of these
  // bytes. With no frames that is 242 + 8 = 250, and 242 goes into the RIFF size.
  std::uint64_t total = b.Size() + m_moviBytes + 8 + 16ull * frames;
  b.PatchU32(4, static_cast<DWORD>(total - 8));
  return std::move(b.Data());
}

// Clearing m_file makes later AddFrame and Close calls do nothing to the file, so the user is told
// once for a movie.
void CMakeAvi::Fail() {
  if (m_file) m_file->Abort();
  m_file.reset();
  m_compressedStream = nullptr;
  m_index.clear();
  AfxMessageBox(kCannotCreate, MB_OK | MB_ICONERROR);
}

int CMakeAvi::Open(int width, int height, int maxFrames, const char* fileName, const char* /*fileName2*/) {
  if (m_file) Close();
  m_width = width;
  m_height = height;
  m_frameCount = 0;
  m_maxFrames = maxFrames > 0 ? maxFrames : 0;
  m_index.clear();
  m_sizes.clear();
  m_moviBytes = 0;
  BuildFormat(width, height);
  // Must follow BuildFormat, which sets the compression back to 0. The kind is kept apart from the
  // settings because Close clears those before it writes the index.
  m_jpegFrames = MotionJpeg();
  if (m_jpegFrames) m_format.compression = kAviMotionJpeg;

  m_stream = AviStreamInfo{};
  m_stream.type = AviFourCC('v', 'i', 'd', 's');
  m_stream.handler = m_jpegFrames ? kAviMotionJpeg : kAviUncompressed;
  m_stream.scale = 1;
  m_stream.rate = kFramesPerSecond;
  // Holds the most frames accepted; Headers writes the count of frames written instead.
  m_stream.length = static_cast<DWORD>(m_maxFrames);
  m_stream.quality = -1;
  m_stream.name = "KORVENTA";

  // A frame must fit the 16-bit frame rectangle and the file; a name must be given.
  bool sizeOk = width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
                BytesPerFrame(m_imageSize) + 1024 <= kMaxFileBytes;
  if (!sizeOk || !fileName || !*fileName) {
    AfxMessageBox(kCannotCreate, MB_OK | MB_ICONERROR);
    return 0;
  }
  // The check above keeps both sides within 16 bits, so the casts lose nothing.
  m_stream.frame[2] = static_cast<std::int16_t>(width);
  m_stream.frame[3] = static_cast<std::int16_t>(height);

  try {
    m_file = std::make_unique<CSafeOutFile>(CString(fileName));
    std::vector<std::uint8_t> head = Headers();
    m_file->Write(head.data(), head.size());
    m_fileBytes = head.size();
    // The end of the headers is kept because the index offsets are reckoned from it.
    m_headerBytes = head.size();
  } catch (const CFileException&) {
    Fail();
    return 0;
  }
  m_compressedStream = &m_stream;
  return 1;
}

// The chunk of a Motion-JPEG frame: "00dc", the picture's size, the JPEG
// picture (rows top-down), a pad byte to an even size.
std::vector<std::uint8_t> CMakeAvi::JpegChunk(const CBitmap& bitmap) const {
  const std::vector<std::uint8_t> jpeg = plat::EncodeJpeg(bitmap, m_width, m_height, m_compVars.quality);
  // The size field leaves out the pad: a picture of 1001 bytes makes a chunk of 1010, with 1001 in
  // its head.
  std::vector<std::uint8_t> chunk(8 + jpeg.size() + jpeg.size() % 2, 0);
  std::copy_n("00dc", 4, chunk.begin());
  for (int i = 0; i < 4; ++i) chunk[4 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(jpeg.size() >> (8 * i));
  std::copy(jpeg.begin(), jpeg.end(), chunk.begin() + 8);
  return chunk;
}

void CMakeAvi::AddFrame(const CBitmap& bitmap) {
  if (!m_file || m_frameCount >= m_maxFrames) return;
  // The index entry and the closing 'idx1' header must still fit after this frame.
  if (!m_jpegFrames && m_fileBytes + BytesPerFrame(m_imageSize) + 16ull * m_index.size() + 8 > kMaxFileBytes) return;
  std::vector<std::uint8_t> chunk;
  DWORD dataBytes = static_cast<DWORD>(m_imageSize);
  if (m_jpegFrames) {
    chunk = JpegChunk(bitmap);
    // The picture's size without the pad byte, as the index needs it. The file limit can be
    // checked only now, since a JPEG's size is unknown until it is encoded.
    dataBytes = U32Of(chunk, 4);
    if (m_fileBytes + chunk.size() + 16 + 16ull * m_index.size() + 8 > kMaxFileBytes) return;
  } else {
    chunk = RawChunk(bitmap);
  }
  try {
    // Written before anything is counted, so the index and totals cover only chunks that reached
    // the file.
    m_file->Write(chunk.data(), chunk.size());
  } catch (const CFileException&) {
    Fail();
    return;
  }
  // Index offsets count from the 'movi' code, the last four bytes of the headers.
  m_index.push_back(static_cast<DWORD>(m_fileBytes - (m_headerBytes - 4)));
  // Goes in step with m_index: Close reads both by the same place. Uncompressed frames of 2 x 2
  // take 24 bytes a chunk, so their offsets run 4, 28, 52.
  m_sizes.push_back(dataBytes);
  m_fileBytes += chunk.size();
  m_moviBytes += chunk.size();
  ++m_frameCount;
}

// The chunk of an uncompressed frame: "00db", the image size, the rows
// bottom-up, blue, green, red.
std::vector<std::uint8_t> CMakeAvi::RawChunk(const CBitmap& bitmap) const {
  const int stride = Stride(m_width);
  // Starts as zeros, which leaves black whatever the picture does not cover and zeros the padding
  // at the row ends.
  std::vector<std::uint8_t> chunk(8 + static_cast<size_t>(m_imageSize), 0);
  std::copy_n("00db", 4, chunk.begin());
  for (int i = 0; i < 4; ++i) chunk[4 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(m_imageSize >> (8 * i));
  const int w = std::min(m_width, bitmap.Width());
  const int h = std::min(m_height, bitmap.Height());
  const auto& rgb = bitmap.Rgb();
  for (int y = 0; y < h; ++y) {
    // Rows of the frame run bottom-up: picture row y is frame row (height - 1 - y).
    size_t out = 8 + static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(stride);
    // The picture's rows are packed without padding and stepped by its own width, which may differ
    // from the frame's.
    size_t in = static_cast<size_t>(y) * static_cast<size_t>(bitmap.Width()) * 3;
    for (int x = 0; x < w; ++x, out += 3, in += 3) {
      // The picture holds red, green, blue; the frame wants the reverse.
      chunk[out] = rgb[in + 2];
      chunk[out + 1] = rgb[in + 1];
      chunk[out + 2] = rgb[in];
    }
  }
  return chunk;
}

void CMakeAvi::CaptureFrame(CWnd* wnd) {
  if (!wnd || !m_file) return;
  AddFrame(wnd->CaptureClient());
}

void CMakeAvi::Close() {
  // Done even when no movie is open, so a choice of compressor does not outlast Close.
  if (m_bCompressor == 1) ReleaseCompresser();
  if (!m_file) return;
  try {
    Bytes idx;
    idx.Raw("idx1", 4);
    idx.U32(static_cast<DWORD>(16 * m_index.size()));
    for (size_t i = 0; i < m_index.size(); ++i) {
      idx.Raw(m_jpegFrames ? "00dc" : "00db", 4);
      idx.U32(kAviifKeyFrame);
      idx.U32(m_index[i]);
      idx.U32(m_sizes[i]);
    }
    // The index must be written before the Seek, while the file still stands at the end of the
    // last frame.
    m_file->Write(idx.Data().data(), idx.Size());
    std::vector<std::uint8_t> head = Headers();
    m_file->Seek(0);
    m_file->Write(head.data(), head.size());
    // Comes last, so the target is replaced only once index and headers are both written.
    m_file->Commit();
  } catch (const CFileException&) {
    Fail();
    return;
  } catch (...) {
    // Out of memory: the unfinished movie is discarded, the target left as
    // it was, and the failure goes on to be told.
    m_file.reset();
    m_compressedStream = nullptr;
    m_index.clear();
    throw;
  }
  m_file.reset();
  m_compressedStream = nullptr;
  m_index.clear();
}
