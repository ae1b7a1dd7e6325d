// Helpers of the facing tests: archive bytes written out field by field from
// the layout tables (little-endian ints and doubles, strings with their
// one-byte length and CP932 bytes), and storing and loading a record at a
// document version.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"

namespace facingtest {

inline constexpr int kCurrent = 1209;
inline constexpr double NV = -9e32;

// The conditions of the cast frame of the allowable-stress example: the
// database's source 0 row 1 (σca 7.0, τca 0.4, τoa 1.4, σsa 176.0), the
// factory section table, D 48 mm, the factory load rules (method 1, load
// per span, shear at x = 0, coefficient set 2).
struct AllowableCastFrame {
  CHanDBWaku db;
  CHanJouken j;
  AllowableCastFrame() {
    j.m_nKindHan = 0;
    j.m_bToTd = 1;
    j.m_Waku.m_nKeisan = 1;
    j.m_Waku.m_Ouryoku = db.m_Ouryoku[0][1];
    j.m_Waku.m_dHakonukiD = 48.0;
  }
};

// Archive bytes built by hand.
class Bytes {
 public:
  Bytes& I(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) s_ += static_cast<char>((u >> (8 * k)) & 0xFF);
    return *this;
  }
  Bytes& D(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) s_ += static_cast<char>((u >> (8 * k)) & 0xFF);
    return *this;
  }
  // A short string: its CP932 length in one byte, then the bytes.
  Bytes& S(const char* utf8) {
    const std::string b = Utf8ToCp932(utf8);
    s_ += static_cast<char>(b.size());
    s_ += b;
    return *this;
  }
  Bytes& Is(std::initializer_list<int> v) {
    for (int x : v) I(x);
    return *this;
  }
  Bytes& Ds(std::initializer_list<double> v) {
    for (double x : v) D(x);
    return *this;
  }
  Bytes& Repeat(int n, std::int32_t v) {
    for (int i = 0; i < n; ++i) I(v);
    return *this;
  }
  Bytes& RepeatD(int n, double v) {
    for (int i = 0; i < n; ++i) D(v);
    return *this;
  }
  Bytes& Raw(const std::string& bytes) {
    s_ += bytes;
    return *this;
  }
  Bytes& Then(const Bytes& more) {
    s_ += more.s_;
    return *this;
  }
  const std::string& str() const { return s_; }
  size_t size() const { return s_.size(); }

 private:
  std::string s_;
};

template <class T>
std::string Store(T& record, int version) {
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  record.Serialize(ar, version);
  return f.GetBytes();
}

// Loads the whole stream; every byte must be read.
template <class T>
void Load(T& record, const std::string& bytes, int version) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  record.Serialize(ar, version);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

inline std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

// The position of the first difference, for readable failures of long streams.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "equal";
  return "differ at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
         ": " + Hex(a.substr(i, 16)) + " | " + Hex(b.substr(i, 16));
}

#define EXPECT_SAME_BYTES(actual, expected) \
  EXPECT_EQ(::facingtest::FirstDifference((actual), (expected)), "equal")

// A grid of n spans of l in both directions, overhangs la/lb, the beam model
// equal to the layout.
inline void Grid(CHanResFrame& g, int n, double l, double la, double lb) {
  for (int i = 0; i < 2; ++i) {
    g.m_nSpan[i] = n;
    g.m_dSpan[i] = l;
    g.m_dLa[i] = la;
    g.m_dLb[i] = lb;
  }
  g.m_nCompSpan = n;
  g.m_dCompLa = la;
  g.m_dCompLb = lb;
}

// A GTF row with its in-between check on: a slope of 45°, the soil 18, the
// frame 24 and the sprayed base 10 kN/m3 of 50 mm, the factory geogrid.
inline CDataGtf GtfCheckedRow() {
  CDataGtf g;
  g.NakanukeOn = 1;
  g.SoilGamma = 18;
  g.FrameGamma = 24;
  g.BaseGamma = 10;
  g.KoubaiType = 1;
  g.KoubaiTheta = 45;
  g.SprayD = 50;
  return g;
}

// An RT-frame case of one range: "RTⅣ型S" (row 4 of the factory table) on 3
// spans of 2.0 m both ways, To = Td = 40 kN, D 48 mm; the range keeps the
// given member count after its calculation.
inline CHanResultRtf* AddRtfRange(CHanJouken& j, CHanDBWaku& db, CHanResultArray& a, int members = 1) {
  j.m_nKindHan = 23;
  j.m_bToTd = 1;
  j.m_Rtf.m_dHakonukiD = 48.0;
  a.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, 1, 40.0);
  auto* r = new CHanResultRtf;
  r->SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = 1;
  Grid(r->m_ResRtf, 3, 2.0, 0.0, 0.0);
  r->CalcSame(40.0, 40.0, 4);
  r->m_nHokyoNum = members;
  a.Add(r);
  return r;
}

}  // namespace facingtest
