// Helpers of the reinforcement tests: archive bytes written out by hand as
// hex, store and load at a document version, and the check that every
// truncation of a record is refused without a change.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/estimate/estimate_test_util.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace hktest {

using testutil::Hex;
using testutil::ToHex;

// Hex pieces, ints and the doubles shared with the estimate tests.
using esttest::H;
using esttest::I;
using esttest::kD0;
using esttest::kD1;
using esttest::kD10;
using esttest::kD1_5;
using esttest::kD2;
using esttest::kD3;
using esttest::kD4;
using esttest::kD5;
using esttest::kD6;
using esttest::kD65;
using esttest::kNV;
using esttest::Rep;

// Further little-endian doubles written out by hand.
inline const std::string kD0_5 = "000000000000E03F";  // 0.5
inline const std::string kD1_8 = "CDCCCCCCCCCCFC3F";  // 1.8
inline const std::string kD25 = "0000000000003940";   // 25.0

// A short text: its one-byte length and its ASCII bytes.
inline std::string S(const std::string& ascii) {
  std::string out = ToHex(std::string(1, static_cast<char>(ascii.size())));
  if (!ascii.empty()) out += " " + ToHex(ascii);
  return out;
}

// The steel price list of a new size (type 0, per metre, spare -1, 21 empty
// steel records, 13 empty materials) in the layout of 700 on.
inline std::string NewSteelList() {
  return "00000000 00000000 FFFFFFFF " + Rep("00 00 00 " + kNV + " FFFFFFFF", 21) +
         Rep("00 00 00 FFFFFFFF " + kNV + " 00", 13);
}

// The parts list of a new head-part size: 13 records of flag 0, empty texts,
// price -1, empty remarks.
inline std::string NewPartsList() { return Rep("00000000 00 00 00 FFFFFFFF 00", 13); }

// The bytes of object.Serialize(ar) at document version v.
template <class T>
std::string StoreAt(T& object, int v) {
  testutil::DocVersion dv(v);
  return testutil::Store(object);
}

// Reads the bytes at version v; the whole stream must be consumed.
template <class T>
void LoadAt(T& object, const std::string& bytes, int v) {
  testutil::DocVersion dv(v);
  testutil::Load(object, bytes);
}

// Every proper prefix of bytes is refused with CArchiveException at version v
// and leaves the object (prepared by make) as state shows it.
template <class T>
void ExpectEveryTruncationRefused(const std::string& bytes, int v, const std::function<void(T&)>& make,
                                  const std::function<std::string(T&)>& state) {
  for (size_t n = 0; n < bytes.size(); ++n) {
    T object;
    make(object);
    const std::string before = state(object);
    {
      testutil::DocVersion dv(v);
      CMemFile f(bytes.substr(0, n));
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(object.Serialize(ar), CArchiveException) << "prefix of " << n << " bytes";
    }
    EXPECT_EQ(state(object), before) << "changed by a prefix of " << n << " bytes";
  }
}

}  // namespace hktest
