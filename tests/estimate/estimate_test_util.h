// Helpers shared by the tests of the estimate library: archive bytes written
// out by hand, store/load round trips with the project-file version, and the
// check that every truncation of a stream is refused without a change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"

namespace esttest {

using testutil::Hex;
using testutil::ToHex;
using testutil::Load;
using testutil::LoadV;
using testutil::Store;
using testutil::StoreV;

// Little-endian doubles written out by hand.
inline const std::string kNV = "DA1BA66BCC2FC6C6";    // -9e32, the no-value mark
inline const std::string kD0 = "0000000000000000";    // 0.0
inline const std::string kD1 = "000000000000F03F";    // 1.0
inline const std::string kD1_25 = "000000000000F43F"; // 1.25
inline const std::string kD1_5 = "000000000000F83F";  // 1.5
inline const std::string kD2 = "0000000000000040";    // 2.0
inline const std::string kD2_5 = "0000000000000440";  // 2.5
inline const std::string kD3 = "0000000000000840";    // 3.0
inline const std::string kD4 = "0000000000001040";    // 4.0
inline const std::string kD5 = "0000000000001440";    // 5.0
inline const std::string kD6 = "0000000000001840";    // 6.0
inline const std::string kD7_5 = "0000000000001E40";  // 7.5
inline const std::string kD10 = "0000000000002440";   // 10.0
inline const std::string kD12 = "0000000000002840";   // 12.0
inline const std::string kD65 = "0000000000405040";   // 65.0

// A 32-bit int as hex, e.g. I(1300) = "14050000".
inline std::string I(std::int32_t v) {
  const testutil::Bytes b = testutil::Int(v);
  return ToHex(std::string(b.begin(), b.end()));
}

// Concatenated hex pieces as bytes.
inline std::string H(std::initializer_list<std::string> pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p + " ";
  return Hex(all);
}

// A piece repeated n times.
inline std::string Rep(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece + " ";
  return out;
}

// Every proper prefix of bytes is refused with CArchiveException, and the
// object (prepared by make) reads back afterwards exactly as before: the
// state function turns it into comparable text.
template <class T>
void ExpectEveryTruncationRefused(const std::string& bytes, int version, const std::function<void(T&)>& make,
                                  const std::function<std::string(T&)>& state) {
  for (size_t n = 0; n < bytes.size(); ++n) {
    T object;
    make(object);
    const std::string before = state(object);
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(object.Serialize(ar, version), CArchiveException) << "prefix of " << n << " bytes";
    EXPECT_EQ(state(object), before) << "changed by a prefix of " << n << " bytes";
  }
}

}  // namespace esttest
