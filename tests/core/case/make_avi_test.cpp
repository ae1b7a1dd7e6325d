#include "core/case/make_avi.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/keep_movie_compressor.h"

#include <jpeglib.h>
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace fs = std::filesystem;

namespace {

// A fresh folder for the files of one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "talusk_avi_XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    path_ = mkdtemp(buf.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  size_t Count() const {
    size_t n = 0;
    for (auto it = fs::directory_iterator(path_); it != fs::directory_iterator(); ++it) ++n;
    return n;
  }

 private:
  fs::path path_;
};

std::string Bytes(const std::string& path) { return plat::ReadFileBytes(CString(path)); }

DWORD U32At(const std::string& b, size_t at) {
  return static_cast<DWORD>(static_cast<unsigned char>(b[at])) |
         (static_cast<DWORD>(static_cast<unsigned char>(b[at + 1])) << 8) |
         (static_cast<DWORD>(static_cast<unsigned char>(b[at + 2])) << 16) |
         (static_cast<DWORD>(static_cast<unsigned char>(b[at + 3])) << 24);
}

// Expected bytes written out field by field.
struct Expect {
  std::string b;
  Expect& Code(const char* four) { b.append(four, 4); return *this; }
  Expect& U32(DWORD v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Expect& U16(WORD v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
    return *this;
  }
  Expect& Raw(std::initializer_list<int> bytes) {
    for (int v : bytes) b.push_back(static_cast<char>(v));
    return *this;
  }
};

// One node of the RIFF tree: a chunk, or a list with its type and children.
struct Node {
  std::string id;    // "RIFF", "LIST" or the chunk code
  std::string type;  // list type
  size_t dataAt = 0;
  DWORD size = 0;
  std::vector<Node> kids;
};

// Parses chunks in [at, end); fails the test on any size that does not nest.
void ParseChunks(const std::string& b, size_t at, size_t end, std::vector<Node>* out) {
  while (at < end) {
    ASSERT_LE(at + 8, end) << "chunk header past its parent at " << at;
    Node n;
    n.id = b.substr(at, 4);
    n.size = U32At(b, at + 4);
    n.dataAt = at + 8;
    ASSERT_LE(n.dataAt + n.size, end) << n.id << " at " << at << " overruns its parent";
    if (n.id == "RIFF" || n.id == "LIST") {
      ASSERT_GE(n.size, 4u);
      n.type = b.substr(n.dataAt, 4);
      ParseChunks(b, n.dataAt + 4, n.dataAt + n.size, &n.kids);
    }
    at = n.dataAt + n.size + (n.size & 1);
    out->push_back(std::move(n));
  }
}

Node ParseRiff(const std::string& b) {
  std::vector<Node> top;
  ParseChunks(b, 0, b.size(), &top);
  EXPECT_EQ(top.size(), 1u);
  return top.empty() ? Node{} : top[0];
}

const Node* Find(const Node& parent, const std::string& id, const std::string& type = "") {
  for (const auto& k : parent.kids)
    if (k.id == id && (type.empty() || k.type == type)) return &k;
  return nullptr;
}

CBitmap Picture(int w, int h, int seed) {
  CBitmap bmp(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, RGB(seed + x, seed + 10 * y, seed + 100));
  return bmp;
}

// A window whose client area shows a given picture.
class PictureWnd : public CWnd {
 public:
  explicit PictureWnd(CBitmap bmp) : bmp_(std::move(bmp)) { SetClientSize(bmp_.Width(), bmp_.Height()); }
  CBitmap CaptureClient() const override {
    ++captures;
    return bmp_;
  }
  mutable int captures = 0;

 private:
  CBitmap bmp_;
};

TEST(MakeAvi, StrideIsThreeBytesAPixelRoundedToFour) {
  struct Case {
    int width, stride;
  };
  // ((w * 24 + 31) & ~31) / 8: 1 -> 55 & ~31 = 32 -> 4; 3 -> 103 -> 96 -> 12; 4 -> 127 -> 96 -> 12;
  // 5 -> 151 -> 128 -> 16; 101 -> 2455 -> 2432 -> 304.
  for (auto c : {Case{1, 4}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{101, 304}, Case{0, 0}})
    EXPECT_EQ(CMakeAvi::Stride(c.width), c.stride) << c.width;
}

TEST(MakeAvi, WritesTheAviLayoutByteForByte) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("two.avi");
  CMakeAvi avi;
  EXPECT_EQ(avi.ChooseCompressor(1, 3, 2), 0);
  ASSERT_EQ(avi.Open(3, 2, 5000, path.c_str(), path.c_str()), 1);
  CBitmap first(3, 2);
  first.SetPixel(0, 0, RGB(10, 20, 30));
  first.SetPixel(1, 0, RGB(40, 50, 60));
  first.SetPixel(2, 0, RGB(70, 80, 90));
  first.SetPixel(0, 1, RGB(1, 2, 3));
  first.SetPixel(1, 1, RGB(4, 5, 6));
  first.SetPixel(2, 1, RGB(7, 8, 9));
  avi.AddFrame(first);
  avi.AddFrame(CBitmap(3, 2, RGB(0xAA, 0xBB, 0xCC)));
  EXPECT_EQ(avi.m_frameCount, 2);
  avi.Close();
  EXPECT_TRUE(ui->Shown().empty());

  // 3 x 2 frames: stride 12, image 24 bytes; two frame chunks of 8 + 24 bytes.
  // headers 242 bytes + frames 64 + idx1 8 + 2 x 16 = 346 bytes; RIFF size 338.
  Expect e;
  e.Code("RIFF").U32(338).Code("AVI ");
  e.Code("LIST").U32(210).Code("hdrl");  // 4 + 64 (avih) + 142 (strl list)
  e.Code("avih").U32(56);
  e.U32(50000).U32(480).U32(0).U32(0x10);  // us per frame, 24 x 20 bytes/s, granularity, AVIF_HASINDEX
  e.U32(2).U32(0).U32(1).U32(0);           // total frames, initial, streams, suggested buffer
  e.U32(3).U32(2).U32(0).U32(0).U32(0).U32(0);
  e.Code("LIST").U32(134).Code("strl");  // 4 + 64 (strh) + 48 (strf) + 18 (strn + pad)
  e.Code("strh").U32(56).Code("vids").Code("DIB ");
  e.U32(0).U16(0).U16(0).U32(0);  // flags, priority, language, initial frames
  e.U32(1).U32(20).U32(0).U32(2);  // scale, rate, start, length
  e.U32(0).U32(0xFFFFFFFF).U32(0);  // suggested buffer, quality -1, sample size
  e.U16(0).U16(0).U16(3).U16(2);    // frame rectangle
  e.Code("strf").U32(40);
  e.U32(40).U32(3).U32(2).U16(1).U16(24).U32(0).U32(24).U32(0).U32(0).U32(0).U32(0);
  e.Code("strn").U32(9);
  e.b.append("KORVENTA", 8);
  e.Raw({0, 0});  // terminator and pad byte
  ASSERT_EQ(e.b.size(), 230u);
  e.Code("LIST").U32(68).Code("movi");
  // Frame 1, bottom row first, blue-green-red, each row padded to 12 bytes.
  e.Code("00db").U32(24);
  e.Raw({3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0});
  e.Raw({30, 20, 10, 60, 50, 40, 90, 80, 70, 0, 0, 0});
  e.Code("00db").U32(24);
  for (int row = 0; row < 2; ++row) e.Raw({0xCC, 0xBB, 0xAA, 0xCC, 0xBB, 0xAA, 0xCC, 0xBB, 0xAA, 0, 0, 0});
  // Index: offsets from the 'movi' code at 238: chunks at 242 and 274.
  e.Code("idx1").U32(32);
  e.Code("00db").U32(0x10).U32(4).U32(24);
  e.Code("00db").U32(0x10).U32(36).U32(24);
  ASSERT_EQ(e.b.size(), 346u);

  std::string got = Bytes(path);
  ASSERT_EQ(got.size(), e.b.size());
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(got[i]), static_cast<unsigned char>(e.b[i])) << "byte " << i;
  EXPECT_EQ(dir.Count(), 1u);  // no temporary file left
}

TEST(MakeAvi, RiffTreeOfAnOddWidthMovieNestsAndIndexesItsFrames) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("odd.avi");
  CMakeAvi avi;
  ASSERT_EQ(avi.Open(101, 7, 5000, path.c_str(), nullptr), 1);
  for (int i = 0; i < 3; ++i) avi.AddFrame(Picture(101, 7, i));
  avi.Close();

  std::string b = Bytes(path);
  Node riff = ParseRiff(b);
  ASSERT_EQ(riff.id, "RIFF");
  EXPECT_EQ(riff.type, "AVI ");
  EXPECT_EQ(riff.dataAt + riff.size, b.size());
  ASSERT_EQ(riff.kids.size(), 3u);
  EXPECT_EQ(riff.kids[0].type, "hdrl");
  EXPECT_EQ(riff.kids[1].type, "movi");
  EXPECT_EQ(riff.kids[2].id, "idx1");

  const Node& hdrl = riff.kids[0];
  const Node* avih = Find(hdrl, "avih");
  const Node* strl = Find(hdrl, "LIST", "strl");
  ASSERT_TRUE(avih && strl);
  EXPECT_EQ(U32At(b, avih->dataAt + 16), 3u);  // total frames
  EXPECT_EQ(U32At(b, avih->dataAt + 32), 101u);
  EXPECT_EQ(U32At(b, avih->dataAt + 36), 7u);
  const Node* strh = Find(*strl, "strh");
  const Node* strf = Find(*strl, "strf");
  ASSERT_TRUE(strh && strf);
  EXPECT_EQ(b.substr(strh->dataAt, 8), "vidsDIB ");
  EXPECT_EQ(U32At(b, strh->dataAt + 32), 3u);  // length
  EXPECT_EQ(U32At(b, strh->dataAt + 52), 101u | (7u << 16));  // right and bottom of the frame
  EXPECT_EQ(U32At(b, strf->dataAt + 20), 304u * 7);  // image size: stride 304 x 7 rows

  const Node& movi = riff.kids[1];
  ASSERT_EQ(movi.kids.size(), 3u);
  const Node& idx1 = riff.kids[2];
  ASSERT_EQ(idx1.size, 48u);
  size_t moviCode = movi.dataAt;  // index offsets count from here
  for (int i = 0; i < 3; ++i) {
    const Node& frame = movi.kids[static_cast<size_t>(i)];
    EXPECT_EQ(frame.id, "00db");
    EXPECT_EQ(frame.size, 304u * 7);
    size_t entry = idx1.dataAt + 16 * static_cast<size_t>(i);
    EXPECT_EQ(b.substr(entry, 4), "00db");
    EXPECT_EQ(U32At(b, entry + 4), 0x10u);
    EXPECT_EQ(U32At(b, entry + 8) + moviCode, frame.dataAt - 8);
    EXPECT_EQ(U32At(b, entry + 12), frame.size);
    // The top-left pixel of picture i is the first pixel of the last stored row.
    size_t topLeft = frame.dataAt + 6 * 304;
    EXPECT_EQ(static_cast<unsigned char>(b[topLeft]), 100 + i);      // blue
    EXPECT_EQ(static_cast<unsigned char>(b[topLeft + 1]), i);        // green
    EXPECT_EQ(static_cast<unsigned char>(b[topLeft + 2]), i);        // red
    // The bottom-right pixel (100, 6) comes first: red 100 + i, green 60 + i; then the row pad.
    size_t bottomRight = frame.dataAt + 100 * 3;
    EXPECT_EQ(static_cast<unsigned char>(b[bottomRight + 1]), 60 + i);
    EXPECT_EQ(static_cast<unsigned char>(b[bottomRight + 2]), 100 + i);
    EXPECT_EQ(b[frame.dataAt + 303], 0);
  }
}

TEST(MakeAvi, FramesBeyondTheMaximumAreDropped) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("full.avi");
  CMakeAvi avi;
  ASSERT_EQ(avi.Open(1, 1, 5000, path.c_str(), path.c_str()), 1);
  CBitmap dot(1, 1, RGB(1, 2, 3));
  for (int i = 0; i < 5001; ++i) avi.AddFrame(dot);
  EXPECT_EQ(avi.m_frameCount, 5000);
  avi.Close();
  std::string b = Bytes(path);
  // 242 + 5000 x (8 + 4) + 8 + 5000 x 16
  ASSERT_EQ(b.size(), 242u + 5000u * 12 + 8 + 5000u * 16);
  EXPECT_EQ(U32At(b, 48), 5000u);   // avih total frames
  EXPECT_EQ(U32At(b, 140), 5000u);  // strh length
  EXPECT_EQ(U32At(b, 242 + 5000 * 12 + 4), 5000u * 16);  // idx1 size
}

TEST(MakeAvi, AnExistingMovieIsReplacedOnlyByAFinishedOne) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("movie.avi");
  plat::WriteFileBytes(CString(path), "old movie");
  {
    CMakeAvi avi;
    ASSERT_EQ(avi.Open(4, 4, 10, path.c_str(), path.c_str()), 1);
    avi.AddFrame(CBitmap(4, 4));
    EXPECT_EQ(Bytes(path), "old movie");
    // Destroyed without Close: the unfinished movie is discarded.
  }
  EXPECT_EQ(Bytes(path), "old movie");
  EXPECT_EQ(dir.Count(), 1u);

  CMakeAvi avi;
  ASSERT_EQ(avi.Open(4, 4, 10, path.c_str(), path.c_str()), 1);
  avi.AddFrame(CBitmap(4, 4));
  EXPECT_EQ(Bytes(path), "old movie");
  avi.Close();
  EXPECT_EQ(Bytes(path).substr(0, 4), "RIFF");
  EXPECT_EQ(dir.Count(), 1u);
  avi.Close();  // a second close does nothing
  EXPECT_EQ(Bytes(path).substr(0, 4), "RIFF");
}

TEST(MakeAvi, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
  TempFolder dir;
  struct Case {
    const char* name;
    std::string path;
    int width, height;
  };
  const Case cases[] = {
      {"missing folder", dir.File("no/such/folder/m.avi"), 8, 8},
      {"empty name", "", 8, 8},
      {"no width", dir.File("w.avi"), 0, 8},
      {"height beyond the frame rectangle", dir.File("h.avi"), 8, 40000},
  };
  for (const auto& c : cases) {
    plat::ScopedHeadlessUi ui;
    CMakeAvi avi;
    EXPECT_EQ(avi.Open(c.width, c.height, 5000, c.path.c_str(), c.path.c_str()), 0) << c.name;
    ASSERT_EQ(ui->Shown().size(), 1u) << c.name;
    EXPECT_EQ(ui->Shown()[0].text, "AVI動画ファイルを作成できません");
    EXPECT_EQ(ui->Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(avi.IsOpen());
    PictureWnd wnd(CBitmap(8, 8));
    avi.CaptureFrame(&wnd);
    avi.AddFrame(CBitmap(8, 8));
    EXPECT_EQ(avi.m_frameCount, 0) << c.name;
    avi.Close();
    EXPECT_EQ(ui->Shown().size(), 1u) << c.name;
  }
  EXPECT_EQ(dir.Count(), 0u);
}

TEST(MakeAvi, CapturesTheWindowAndFitsOtherSizesToTheFrame) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("capture.avi");
  CMakeAvi avi;
  ASSERT_EQ(avi.Open(2, 2, 10, path.c_str(), path.c_str()), 1);
  avi.CaptureFrame(nullptr);
  EXPECT_EQ(avi.m_frameCount, 0);
  PictureWnd same(Picture(2, 2, 1));
  avi.CaptureFrame(&same);
  EXPECT_EQ(same.captures, 1);
  PictureWnd larger(Picture(3, 3, 2));   // cropped to its top-left 2 x 2
  avi.CaptureFrame(&larger);
  PictureWnd smaller(Picture(1, 1, 3));  // the rest of the frame black
  avi.CaptureFrame(&smaller);
  avi.Close();

  std::string b = Bytes(path);
  // Stride 8, image 16 bytes; frames at 242 + k x (8 + 16), stored bottom row first.
  // Picture(.., s): pixel (x, y) = RGB(s + x, s + 10y, s + 100).
  auto frame = [&](int k) { return b.substr(242 + 24 * static_cast<size_t>(k) + 8, 16); };
  auto px = [](int r, int g, int bl) { return std::string{static_cast<char>(bl), static_cast<char>(g), static_cast<char>(r)}; };
  const std::string pad(2, '\0');
  EXPECT_EQ(frame(0), px(1, 11, 101) + px(2, 11, 101) + pad + px(1, 1, 101) + px(2, 1, 101) + pad);
  EXPECT_EQ(frame(1), px(2, 12, 102) + px(3, 12, 102) + pad + px(2, 2, 102) + px(3, 2, 102) + pad);
  const std::string black(3, '\0');
  EXPECT_EQ(frame(2), black + black + pad + px(3, 3, 103) + black + pad);
}

TEST(MakeAvi, CompressorChoiceLeavesFramesUncompressed) {
  CMakeAvi avi;
  EXPECT_EQ(avi.m_width, 0);
  EXPECT_EQ(avi.m_height, 0);
  EXPECT_EQ(avi.m_bCompressor, 0);
  EXPECT_EQ(avi.ChooseCompressor(0, 640, 480), 0);
  EXPECT_EQ(avi.m_format.size, 0u);  // not asked: no format built

  EXPECT_EQ(avi.ChooseCompressor(1, 101, 50), 0);
  EXPECT_EQ(avi.m_bCompressor, 0);
  EXPECT_EQ(avi.m_format.size, 40u);
  EXPECT_EQ(avi.m_format.width, 101);
  EXPECT_EQ(avi.m_format.height, 50);
  EXPECT_EQ(avi.m_format.planes, 1);
  EXPECT_EQ(avi.m_format.bitCount, 24);
  EXPECT_EQ(avi.m_format.compression, 0u);
  EXPECT_EQ(avi.m_format.sizeImage, 304u * 50);
  EXPECT_EQ(avi.m_imageSize, 304 * 50);
  EXPECT_EQ(avi.m_compVars.size, 64);
  EXPECT_EQ(avi.m_compVars.flags, AviCompressorSettings::kValid);
  EXPECT_EQ(avi.m_compVars.handler, AviFourCC('D', 'I', 'B', ' '));
  EXPECT_EQ(avi.m_compVars.quality, -1);
}

TEST(MakeAvi, ViewRecordOwnsItsMovieAndCapturesThroughItsWindow) {
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  std::string path = dir.File("view.avi");
  ViewInf view;
  view.MovieCapture();  // nothing to film
  CMakeAvi* movie = view.CreateMovieObject();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(view.m_pMovie, movie);
  ASSERT_EQ(movie->Open(2, 2, 5000, path.c_str(), path.c_str()), 1);

  view.MovieCapture();  // no window yet
  EXPECT_EQ(movie->m_frameCount, 0);
  PictureWnd wnd(Picture(2, 2, 0));
  view.m_pWnd = &wnd;
  view.MovieCapture();
  // A calculation's own record shares the writer.
  ViewInf calc;
  calc = view;
  EXPECT_EQ(calc.m_pMovie, movie);
  calc.MovieCapture();
  EXPECT_EQ(movie->m_frameCount, 2);

  view.DestroyMovieObject();
  EXPECT_EQ(view.m_pMovie, nullptr);
  view.DestroyMovieObject();  // again: nothing
  std::string b = Bytes(path);
  EXPECT_EQ(U32At(b, 48), 2u);
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace

namespace {

// A JPEG picture decoded by libjpeg into rows of RGB, top-down; empty when
// the bytes are no JPEG picture.
struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};
Decoded DecodeJpeg(const std::string& bytes) {
  Decoded out;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = [](j_common_ptr) { throw std::runtime_error("not a JPEG picture"); };
  try {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  } catch (const std::runtime_error&) {
    out = Decoded{};
  }
  jpeg_destroy_decompress(&info);
  return out;
}


}  // namespace

// With Motion JPEG chosen the movie is an AVI whose stream and format name
// "MJPG", whose frames are "00dc" chunks of JPEG pictures of the frame size
// (rows top-down), each indexed with its offset and size.
TEST(MakeAvi, MotionJpegMoviesAreWellFormed) {
  KeepMovieCompressor keep;
  TempFolder dir;
  plat::ScopedHeadlessUi ui;
  // The choice offered is the remembered one; the user picks Motion JPEG at 90.
  CMakeAvi::SetRememberedCompressor(kAviUncompressed, 40);
  int offered = 0;
  CMakeAvi::SetCompressorChooser([&](AviCompressorSettings& s) {
    EXPECT_EQ(s.handler, kAviUncompressed);
    EXPECT_EQ(s.quality, 40);
    ++offered;
    s.handler = kAviMotionJpeg;
    s.quality = 90;
    return 1;
  });
  const std::string path = dir.File("mjpeg.avi");
  CMakeAvi avi;
  const int w = 48, h = 32;
  ASSERT_EQ(avi.ChooseCompressor(1, w, h), 1);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(CMakeAvi::RememberedHandler(), kAviMotionJpeg);
  EXPECT_EQ(CMakeAvi::RememberedQuality(), 90);
  ASSERT_EQ(avi.Open(w, h, 5000, path.c_str(), path.c_str()), 1);
  // Two frames of flat colours: red above green, and blue.
  CBitmap first(w, h), second(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      first.SetPixel(x, y, y < h / 2 ? RGB(200, 30, 30) : RGB(30, 200, 30));
      second.SetPixel(x, y, RGB(20, 40, 220));
    }
  avi.AddFrame(first);
  avi.AddFrame(second);
  avi.Close();
  const std::string b = Bytes(path);
  const Node riff = ParseRiff(b);
  EXPECT_EQ(riff.type, "AVI ");
  const Node* hdrl = Find(riff, "LIST", "hdrl");
  ASSERT_NE(hdrl, nullptr);
  const Node* avih = Find(*hdrl, "avih");
  ASSERT_NE(avih, nullptr);
  EXPECT_EQ(U32At(b, avih->dataAt + 16), 2u);  // total frames
  const Node* strl = Find(*hdrl, "LIST", "strl");
  ASSERT_NE(strl, nullptr);
  const Node* strh = Find(*strl, "strh");
  const Node* strf = Find(*strl, "strf");
  ASSERT_TRUE(strh && strf);
  EXPECT_EQ(b.substr(strh->dataAt, 4), "vids");
  EXPECT_EQ(b.substr(strh->dataAt + 4, 4), "MJPG");
  EXPECT_EQ(U32At(b, strh->dataAt + 32), 2u);  // length
  EXPECT_EQ(U32At(b, strf->dataAt + 4), static_cast<DWORD>(w));
  EXPECT_EQ(U32At(b, strf->dataAt + 8), static_cast<DWORD>(h));
  EXPECT_EQ(b.substr(strf->dataAt + 16, 4), "MJPG");  // compression
  const Node* movi = Find(riff, "LIST", "movi");
  const Node* idx1 = Find(riff, "idx1");
  ASSERT_TRUE(movi && idx1);
  ASSERT_EQ(movi->kids.size(), 2u);
  ASSERT_EQ(idx1->size, 32u);
  const COLORREF colours[2][2] = {{RGB(200, 30, 30), RGB(30, 200, 30)}, {RGB(20, 40, 220), RGB(20, 40, 220)}};
  for (size_t f = 0; f < 2; ++f) {
    SCOPED_TRACE(f);
    const Node& chunk = movi->kids[f];
    EXPECT_EQ(chunk.id, "00dc");
    // The index entry: code, key frame, offset from the 'movi' code, size.
    const size_t entry = idx1->dataAt + 16 * f;
    EXPECT_EQ(b.substr(entry, 4), "00dc");
    EXPECT_EQ(U32At(b, entry + 4), 0x10u);
    EXPECT_EQ(U32At(b, entry + 8), chunk.dataAt - 8 - (movi->dataAt));
    EXPECT_EQ(U32At(b, entry + 12), chunk.size);
    const Decoded picture = DecodeJpeg(b.substr(chunk.dataAt, chunk.size));
    ASSERT_EQ(picture.width, w);
    ASSERT_EQ(picture.height, h);
    // The top row and the bottom row: the frame's colours within JPEG's loss.
    for (int half = 0; half < 2; ++half) {
      const int y = half == 0 ? 2 : h - 3;
      const unsigned char* px = &picture.rgb[(static_cast<size_t>(y) * w + w / 2) * 3];
      const COLORREF want = colours[f][half];
      EXPECT_NEAR(px[0], GetRValue(want), 12) << y;
      EXPECT_NEAR(px[1], GetGValue(want), 12) << y;
      EXPECT_NEAR(px[2], GetBValue(want), 12) << y;
    }
  }
  // A cancelled choice records uncompressed frames and keeps the remembered one.
  CMakeAvi::SetCompressorChooser([](AviCompressorSettings&) { return 0; });
  CMakeAvi plain;
  EXPECT_EQ(plain.ChooseCompressor(1, w, h), 0);
  EXPECT_EQ(CMakeAvi::RememberedHandler(), kAviMotionJpeg);
}

}  // namespace TALUSK_UNITY_ID
