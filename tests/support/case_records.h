// Case records of the project file written out by hand in the layouts of
// older document versions (1000 on, 740 to 999, 700 to 739, below 700), the
// nested blocks taken from the shared builders of their versions. The values
// the fixtures hold are listed with them so that the tests can check what was
// read. Build the bytes with testutil::DocVersion set to the record's
// version: the nested writers follow it.
#pragma once

#include <functional>
#include <string>

#include "core/reinforcement/optimize_length.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/old_estimate_blocks.h"
#include "tests/support/old_facing_blocks.h"
#include "tests/support/old_search_blocks.h"
#include "tests/support/test_util.h"

namespace caserec {

using oldblocks::D;
using oldblocks::I;
using oldblocks::NV;

// Texts with their CP932 bytes written out by hand: the length byte, then the bytes.
inline const std::string kName = testutil::Hex("05 90 D8 93 79 41");                     // "切土A"
inline const std::string kGenba = testutil::Hex("05 8C BB 8F EA 31");                    // "現場1"
inline const std::string kBikou = testutil::Hex("04 94 F5 8D 6C");                       // "備考"
inline const std::string kNote = testutil::Hex("04 92 8D 8B 4C");                        // "注記"
inline const std::string kCadTitle = testutil::Hex("0A 95 57 8F 80 92 66 96 CA 90 7D");  // "標準断面図"

// A text of ASCII characters (the same bytes in CP932).
inline std::string Ascii(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// Values of the fixtures: the seven source selections are 1 to 7, the slope
// direction 2, the comments "注記" and "c1" to "c9", the last calculation
// "2024/05/01 10:00", the CAD title "CAD-1", the view rectangle left -5,
// right 45, top 30, bottom -2.5, the grid and label pitches 1, 2, 3, 4, grid
// style 2, automatic range 0, existing ground used, margin 7.5.
inline std::string Syutten(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += I(i);
  return s;
}
inline std::string Comments() {
  std::string s = kNote;
  for (int i = 1; i < 10; ++i) s += Ascii("c" + std::to_string(i));
  return s;
}
inline const std::string kLastCalc = Ascii("2024/05/01 10:00");
inline std::string ViewAndGrid() { return D(-5) + D(45) + D(30) + D(-2.5) + D(1) + D(2) + D(3) + D(4); }

// The seven shape arrays: one water line "W1" from (0, 5) to (30, 4), the
// other kinds empty.
inline std::string ShapeArrays() {
  return I(0) + I(0) + I(0) + I(0) + I(1) + I(4) + Ascii("W1") + I(2) + D(0) + D(5) + D(30) + D(4) + I(0) + I(0);
}

// A slip surface from its own writer.
inline std::string Slip(double shift) {
  auto s = oldblocks::MakeSurface(shift);
  return testutil::Store(*s);
}

// The slope-reduction record: mode 1, then L from 2 to 10 by 0.5, S from 1
// to 3 by 0.25, area 4.
inline std::string SlopeReduction() { return I(1) + D(2) + D(10) + D(0.5) + D(1) + D(3) + D(0.25) + D(4); }

inline std::string Optim() {
  COptimizeLength o;
  return testutil::Store(o);
}

// The stage-2 record from its writer (which writes every version), after set.
inline std::string Stg2(const std::function<void(CStg2Engine&)>& set = {}) {
  CStg2Engine e;
  if (set) set(e);
  return testutil::Store(e);
}

// A default stage-4 record: the engine's own items from its writer, which
// writes every version, then the search record of the version.
inline std::string Stg4(int version) {
  CStg4Engine e;
  const std::string all = testutil::Store(e);
  const std::string search = oldblocks::StoreRep(*e.GetRepEngine());
  return all.substr(0, all.size() - search.size()) + oldblocks::SearchEngine(version, REPTYPE_SEKOU, 0);
}

// The four engines: the stage-1 fixture (Kh 0.25), the given stage-2 record
// (a default one when empty), a stage-3 search with setting 1 selected, a
// default stage 4.
inline std::string Engines(int version, const std::string& stg2) {
  return oldblocks::Stg1Record(version) + (stg2.empty() ? Stg2() : stg2) +
         oldblocks::SearchEngine(version, REPTYPE_HOKYO, 1) + Stg4(version);
}

struct Options {
  int koho = 0;                  // construction method
  int kind = 0;                  // facing kind of the input conditions
  std::string name = kName;      // the case name as stored
  std::string pattern;           // presence flag and pattern record; empty: none
  std::string stg2;              // the stage-2 record; empty: a default one
  std::string cadTitle = Ascii("CAD-1");
};

// The current layout (1000 on): besides the values above, stage-3 slip
// surfaces in entries 0 and 2, no sketches (from 1206), a fixed-ground line
// of two points with type 1 (from 1002) and distance 2.5 (from 1003).
inline std::string CurrentRecord(int version, const Options& o) {
  std::string s = I(o.koho) + Syutten(7) + o.name + kGenba + kBikou + I(2) + Comments();
  if (version >= 1205) s += kLastCalc;
  if (version >= 1021) s += o.cadTitle;
  s += ViewAndGrid() + I(2) + I(0) + I(1) + D(7.5);
  s += ShapeArrays();
  if (version >= 1206) s += I(0);
  s += I(1) + Slip(1.0) + I(0) + I(1) + Slip(2.0);
  s += oldblocks::EstyManager(version) + facingtest::HanManager(version, o.kind).str();
  s += o.pattern.empty() ? I(0) : o.pattern;
  s += Engines(version, o.stg2) + Optim();
  if (version >= 1002) {
    s += Ascii("") + I(2) + D(0) + D(1) + D(10) + D(2) + I(1);
    if (version >= 1003) s += D(2.5);
  }
  return s + SlopeReduction();
}

// The layout of 740 to 999: Kh source from 805, automatic range from 766,
// margin from 803, the stage-3 entries 1 and 2 from 755, the slope reduction
// from 907.
inline std::string Record10(int version, const Options& o) {
  std::string s = I(o.koho) + Syutten(version >= 805 ? 7 : 6) + o.name + kGenba + kBikou + I(2) + Comments();
  s += ViewAndGrid() + I(2);
  if (version >= 766) s += I(0);
  s += I(1);
  if (version >= 803) s += D(7.5);
  s += ShapeArrays();
  s += I(1) + Slip(1.0);
  if (version >= 755) s += I(0) + I(1) + Slip(2.0);
  s += oldblocks::EstyManager(version) + facingtest::HanManager(version, o.kind).str();
  s += o.pattern.empty() ? I(0) : o.pattern;
  s += Engines(version, o.stg2) + Optim();
  if (version >= 907) s += SlopeReduction();
  return s;
}

// The layout of 700 to 739.
inline std::string Record7(int version, const Options& o) {
  std::string s = I(o.koho) + Syutten(6) + o.name + kGenba + kBikou + I(2) + Comments();
  s += ViewAndGrid() + I(2) + I(1);
  s += I(1) + Slip(1.0);
  s += oldblocks::EstyManager(version) + facingtest::HanManager(version, o.kind).str();
  s += o.pattern.empty() ? I(0) : o.pattern;
  return s + ShapeArrays() + Engines(version, o.stg2) + Optim();
}

// The record of the layout the version reads (700 on).
inline std::string Record(int version, const Options& o = {}) {
  if (version >= 1000) return CurrentRecord(version, o);
  if (version >= 740) return Record10(version, o);
  return Record7(version, o);
}

// The stage-2 record of a file below 700 with one member range of the given
// material and the legacy temporary-state int set to temporary (1 or 0).
inline std::string OldStg2(const char* material, int temporary) {
  std::string s = Stg2([&](CStg2Engine& e) {
    e.AddMatName("異形棒鋼", material, "D19", "D25");
    e.Ramda = 0.654321;  // marks the place of the temporary-state int, which follows λ
  });
  const size_t at = s.find(D(0.654321));
  if (at != std::string::npos) s.replace(at + 8, 4, I(temporary));
  return s;
}

// A record of the layout below 700 (300 to 359: no facing conditions, and
// nothing dropped as before 300), stored name given. Stage 1: formula 2,
// earthquake, Kh 0.2, planned Fs 1.2 and 1.05; registered Fs [0][i] 1.31 +
// i/100 and [1][i] 1.11 + i/100; the formula of the restraining force 1; no
// repeated search; existing ground used; representative strength 3; no pore
// pressure; specified-slip Fs 1.4 and 1.2; back-calculated C 12 and 8, φ 30
// and 25; specified strengths (5, 20) and (6, 21), representative (7, 22);
// registered Pr [0][i] 40 + i and [1][i] 20 + i; specified-slip Pr 50 and
// 30; back calculation of type 1 for load case 0. Arc A and stage-3 entry 0
// hold surfaces.
inline std::string Record6(int version, const std::string& name, const std::string& stg2) {
  std::string s = name + kGenba + kBikou + D(-5) + D(45) + D(30) + D(-2.5) + I(0);
  s += I(2) + I(1) + D(0.2) + D(1.2) + D(1.05);
  for (int i = 0; i < 3; ++i) s += D(1.31 + i / 100.0) + D(1.11 + i / 100.0);
  s += I(1) + I(0) + I(1) + I(3) + I(0);
  s += D(1.4) + D(1.2) + D(12) + D(8) + D(30) + D(25);
  s += D(5) + D(20) + D(6) + D(21) + D(7) + D(22);
  for (int i = 0; i < 3; ++i) s += D(40 + i) + D(20 + i);
  s += D(50) + D(30) + I(1) + I(0);
  s += oldblocks::EstyManager(version);
  s += I(1) + Slip(0.0) + I(0) + I(0);  // arcs A, B, C
  s += I(1) + Slip(2.0);                 // stage-3 entry 0
  s += I(0);                             // no pattern
  s += ShapeArrays();
  const std::string search = oldblocks::OldestSearchEngine(version, 0);
  s += search + stg2 + search + Stg4(version);
  return s + Optim();
}

}  // namespace caserec
