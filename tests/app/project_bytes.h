// Project files written out by hand from the file's layout tables: the
// head, the settings block and the specified-strength list; the case block
// comes from the case array's writer or the hand-made case records.
#pragma once

#include <string>

#include "core/case/case_array.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace projbytes {

using oldblocks::D;
using oldblocks::I;

// "TALUSK_DOC" and "Version 13.03" with their length bytes.
inline const std::string kMagic = testutil::Hex("0A 54 41 4C 55 53 4B 5F 44 4F 43");
inline const std::string kVersionText = testutil::Hex("0D 56 65 72 73 69 6F 6E 20 31 33 2E 30 33");
// "切土補強土工法" and "報告書" in CP932.
inline const std::string kDefaultTitle = testutil::Hex("0E 90 D8 93 79 95 E2 8B AD 93 79 8D 48 96 40");
inline const std::string kOtherTitle = testutil::Hex("06 95 F1 8D 90 8F 91");

inline std::string Head(int version) {
  std::string s = I(version) + kMagic;
  if (version >= 402) s += kVersionText;
  return s;
}

// The values of a settings block, the layout table's defaults unless changed.
struct Config {
  int prnForm[5][21] = {};
  int siteiZai[3] = {0, 0, 0};
  int prnZai[3] = {-1, -1, -1};
  std::string title = kDefaultTitle;
  int common[10] = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
  int nu0 = 0, bunbo = 0, souMaxh = 1;
  double gammaW = 10.0;
  int si = 1, round = 1, roundType = 2, coef = -1, fs = 3, pr = 1, c = 2, fai = 4, roundFs = 2, roundPr = 0,
      mesh = 0, kh = 2;
  int strengthTail = -1, strengthHead = -1, typeTail = -1, typeHead = -1;
  double angleTail = 0.0, angleHead = 90.0;
  int showABC = 1;
  double regDist = 2.0;
  int enRegDist = 1;
  int showNum = 1;
};

// A set of values unlike the defaults, every field changed.
inline Config Changed() {
  Config c;
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 21; ++i) c.prnForm[s][i] = (s + i) % 2;
  c.siteiZai[0] = 1, c.siteiZai[2] = 1;
  c.prnZai[0] = 3, c.prnZai[1] = 0, c.prnZai[2] = 7;
  c.title = kOtherTitle;
  for (int i = 0; i < 10; ++i) c.common[i] = i % 3;
  c.nu0 = 1, c.bunbo = 1, c.souMaxh = 0, c.gammaW = 9.81;
  c.si = 1, c.round = 0, c.roundType = 1, c.coef = 2, c.fs = 2, c.pr = 0, c.c = 1, c.fai = 3, c.roundFs = 1,
  c.roundPr = 2, c.mesh = 1, c.kh = 3;
  c.strengthTail = 1, c.strengthHead = 0, c.typeTail = 2, c.typeHead = 1, c.angleTail = 30, c.angleHead = 60;
  c.showABC = 0, c.regDist = 1.5, c.enRegDist = 2, c.showNum = 0;
  return c;
}

// The block in the layout of the version: 20 print items per stage before
// 905, the digits of Kh from 1020.
inline std::string ConfigBlock(const Config& c, int version = 1209) {
  std::string s;
  const int items = version < 905 ? 20 : 21;
  for (int st = 0; st < 5; ++st)
    for (int i = 0; i < items; ++i) s += I(c.prnForm[st][i]);
  for (int i = 0; i < 3; ++i) s += I(c.siteiZai[i]) + I(c.prnZai[i]);
  s += c.title;
  for (int f : c.common) s += I(f);
  s += I(0) + I(c.nu0) + I(c.bunbo) + I(c.souMaxh) + D(c.gammaW);
  s += I(c.si) + I(c.round) + I(c.roundType) + I(c.coef) + I(c.fs) + I(c.pr) + I(c.c) + I(c.fai) + I(c.roundFs) +
       I(c.roundPr) + I(c.mesh);
  if (version >= 1020) s += I(c.kh);
  s += I(c.strengthTail) + I(c.strengthHead) + I(c.typeTail) + I(c.typeHead) + D(c.angleTail) + D(c.angleHead) +
       I(c.showABC);
  s += D(c.regDist) + I(c.enRegDist);
  s += I(c.showNum);
  return s;
}

// Two specified strengths: (C 10, tan φ 0.5, φ 26.565, "備考") and (C 0, tan φ 1, φ 45, "").
inline std::string Kyoudo() {
  return I(2) + D(10) + D(0.5) + D(26.565) + testutil::Hex("04 94 F5 8D 6C") + D(0) + D(1) + D(45) + std::string(1, '\0');
}

// prefix followed by the case block of ten new cases as the case array
// writes it at the version (its table of case starts holds positions in
// the file, so the block is written after the prefix).
inline std::string WithNewCases(const std::string& prefix, int version) {
  testutil::DocVersion v(version);
  CCaseArray cases;
  CMemFile f(prefix);
  f.Seek(prefix.size());
  {
    CArchive ar(&f, CArchive::store);
    cases.Serialize(ar, nullptr);
  }
  return f.GetBytes();
}

}  // namespace projbytes
