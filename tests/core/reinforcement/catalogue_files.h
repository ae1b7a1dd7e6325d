// Hand-made catalogue files of the current and older versions, byte by byte
// from their layouts: the member-spec file "*.kkk" (KikakuFile) and the
// special-parts file "*.pats" (PartsFile). The tests read them; the
// round-trip tests and the fuzzers' seed corpora use them too.
#pragma once

#include <string>

#include "tests/core/reinforcement/reinforcement_test_util.h"

namespace kkkfile {
using namespace hktest;

inline const std::string kMagic = S("KORVENTA_KIKAKU_FILE_TAVIR_DEVELOPMENT_CORP");

// The steel list of a new size with the steel-type code given, in its
// catalogue layout.
inline std::string SteelList(int type) { return I(type) + NewSteelList().substr(8); }

// A material "M" as the spec file holds it, with its method flags as given
// (hex), followed by one size "S" of steel type 1.
inline std::string Material(const std::string& flags) {
  return H({"01000000", S("M"), kD1, kD2, kD3, kD4, kD5, kD6, kD0_5, "00000000", S("r"), flags, S("S"), kD1, kD2,
            kD3, kD4, kD5, kD65, SteelList(1)});
}

// A spec file of that version with one kind "K" holding that material.
inline std::string File(int version, const std::string& material) {
  return H({kMagic, I(version), S("d"), "01000000", "01000000", S("K")}) + material;
}

// The current file (version 106): one kind "K", material "M" with the
// last method flag set, size "S".
inline const std::string& CurrentFile() {
  static const std::string bytes =
      File(106, Material("01000000 " + Rep("00000000", 13) + "01000000"));
  return bytes;
}

}  // namespace kkkfile

namespace patsfile {
using namespace hktest;

inline const std::string kMagic = S("KORVENTA_PARTS_FILE_TAVIR_DEVELOPMENT_CORP");
inline const std::string kNewRecord = "00000000 00 00 00 FFFFFFFF 00";

// The file of FillSmall in the current version, written out by hand.
inline const std::string& CurrentFile() {
  static const std::string bytes = H({
      kMagic, "66000000", S("d"),
      // slot 0
      "01000000 00000000 00000000", "00000000", S("A"), S("m"), S("f"), "01000000", Rep("00000000", 13), "01000000",
      kD2, "01000000", S("n"), S("s"), S("u"), "05000000", S("r"), Rep(kNewRecord, 12),
      // slot 1
      "00000000 01000000 00000000", "01000000", S("B"), "00 00", Rep("00000000", 15), kD3, NewPartsList(),
      // slots 2 and 3
      "00000000 00000000 00000000", "02000000", S("C"), "00 00", Rep("00000000", 15),
      "00000000 00000000 00000000", "03000000", S("D"), "00 00", Rep("00000000", 15)});
  return bytes;
}

// An older file: version 101 (three lists) or 100 (list 0 only), each
// product with 14 flags set, one unused int, and one size per list held.
inline std::string OldFile(int version) {
  std::string hex = kMagic + " " + I(version) + " " + S("old") + " ";
  for (int i = 0; i < 4; ++i) {
    hex += version >= 101 ? "01000000 01000000 00000000 " : "01000000 ";
    hex += I(i) + " " + S("P") + " 00 00 " + Rep("01000000", 14) + "09000000 ";
    hex += kD2 + " " + NewPartsList() + " ";
    if (version >= 101) hex += kD3 + " " + NewPartsList() + " ";
  }
  return Hex(hex);
}

}  // namespace patsfile
