// Archive bytes of the slip-surface search records (CRepEngine) and of the
// stage-1 engine record in the layouts of every document version, written out
// by hand; the nested parts whose layout did not change come from their own
// writers, which follow the document version in force, so build these bytes
// with testutil::DocVersion set to the version they are for.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/archive.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/test_util.h"

namespace oldblocks {

inline std::string StoreRep(CRepEngine& r) {
  return testutil::StoredWith([&](CArchive& ar) { r.Serialize(ar); });
}

// A slip surface of three points, shifted along x.
inline std::unique_ptr<CSpSuberi> MakeSurface(double shift) {
  auto s = std::make_unique<CSpSuberi>();
  s->Add(0.0 + shift, 10.0);
  s->Add(5.0 + shift, 4.0);
  s->Add(12.0 + shift, 9.0);
  return s;
}

// A search record with default contents in the layout of an older document
// version (700 to 1142), written out by hand; the nested parts whose layout
// did not change come from their own writers. The key of the result type
// (REPTYPE_ARC, _GYAKU, _HOKYO or _SEKOU) starts with its own filters.
inline std::string OldSearchEngine(int version, int sel, int repType) {
  CRepEngine fresh;
  std::string s = I(sel) + I(0);  // selected setting, no strata flags
  if (version > 1030) s += testutil::StoredWith([&](CArchive& ar) { fresh.m_Limit.Store(ar); });
  else s += NV + NV;               // x range only
  s += I(2) + I(-1) + I(0) + I(0);  // strength type, sort key, order, total
  if (version >= 1020) {
    CMultiPointSet m;
    std::string multi = testutil::StoredWith([&](CArchive& ar) { m.Serialize(ar, version); });
    if (version <= 1021) multi.erase(36, 4);  // no allocation start before 1022
    s += multi;
  }
  if (repType == REPTYPE_GYAKU) {
    // C0 and φ0 filters.
    if (version >= 1032) s += I(0) + I(0) + NV + NV + I(0) + I(0) + NV + NV;
    else s += I(0) + I(0) + NV + NV;
  } else if (repType == REPTYPE_HOKYO || repType == REPTYPE_SEKOU) {
    // Filter of the safety factor after reinforcement.
    if (version >= 1032) s += I(0) + NV + I(0) + NV;
    else s += I(0) + NV;
  }
  // Base key: filters, then the part every layout shares (taken from the
  // current writer, without the trailing average-height switch).
  CRepKey key;
  const std::string current = testutil::StoredWith([&](CArchive& ar) { key.Serialize(ar); });
  std::string tail = current.substr(128, current.size() - 128 - 4);
  if (version >= 1032) {
    for (int j = 0; j < 2; ++j) s += I(0) + I(0) + I(0) + I(0) + NV + NV + NV + NV;
    s += I(1) + I(1);
  } else if (version >= 753) {
    s += I(0) + I(0) + I(0) + I(0) + I(1) + I(1) + NV + NV + NV + NV;
  } else {
    s += I(0) + I(0) + I(0) + I(0) + I(1) + NV + NV + NV + NV;  // no abnormal switch
    if (version < 718) tail.resize(tail.size() - 4);           // nor the listed switch
  }
  s += tail;
  const int settings = version < 1020 ? 5 : 6;
  for (int k = 0; k < settings; ++k)
    s += testutil::StoredWith([&](CArchive& ar) { fresh.GetArcSet(k)->Serialize(ar); });
  const std::string noLines = version <= 1030 ? NV + NV + NV + NV : version <= 1140 ? I(0) : I(0) + I(0);
  s += noLines + noLines + I(0) + I(0);  // pass lines, lines not to pass, no results
  return s;
}

// A search record in the layout before 700: selection, display key of that
// layout (contour item 1, case 0, Fs and Pr filters on at 1.0 and 2.0, depth
// 2.0, earthquake, show mode 2 with the overhang switch, then the items of
// 105 and 401 on), five default settings, one pass line (1,2)-(3,2) from 559
// on, no excluded line, no strata flags, no x limits, no results from 31 on.
// The key has no part of its own then, whatever the result type.
inline std::string OldestSearchEngine(int version, int sel) {
  std::string key = I(1) + I(0) + I(1) + I(1) + I(0) + D(1) + D(2) + D(2) + I(1) + I(0x00010002);
  if (version >= 105) key += I(0);
  if (version >= 401) key += I(0) + I(1) + D(1) + D(1);
  std::string settings;
  for (int k = 0; k < 5; ++k) {
    std::unique_ptr<CArcSetRadius> set(CArcSetRadius::CreateArcSet(k));
    settings += testutil::Store(*set);
  }
  const std::string pass = version >= 559 ? D(1) + D(2) + D(3) + D(2) : "";
  const std::string results = version >= 31 ? I(0) + I(0) : "";
  return I(sel) + key + settings + pass + NV + NV + NV + NV + I(0) + NV + NV + results;
}

// A search record of the result type with default contents at any document
// version but 1143 to 1202: the writer from 1203 on, the hand-made layouts
// below.
inline std::string SearchEngine(int version, int repType, int sel) {
  if (version >= 1203) {
    CRepEngine r;
    r.SetRepType(repType);
    r.SetSelArcSet(sel);
    return StoreRep(r);
  }
  if (version >= 700 && version <= 1142) return OldSearchEngine(version, sel, repType);
  if (version < 700) return OldestSearchEngine(version, sel);
  ADD_FAILURE() << "no search record for version " << version;
  return "";
}

// Fixture of the stage-1 engine record with distinct values, laid out by hand
// for the given document version (700 to 1142, 1203 on). Load-case double k
// (1-15) of load case i is 100 i + k + 0.5, double 0 (Fsp) the conditions'
// fsp[i]; slot A holds a surface, B and C none; Model 1, earthquake on.
// The planned safety factors of the stage-1 fixture: normal, earthquake,
// temporary.
inline constexpr double kStg1RecordFsp[3] = {1.2, 1.05, 1.5};
// The fixture's stored conditions a dialog keeps in a range: Kh, the Fs0 of
// the specified slip, the planned safety factors and the Fs0 of the repeated
// back-analysis.
struct Stg1Conditions {
  double kh = 0.25;
  double fs0 = 1.2;
  double fsp[3] = {kStg1RecordFsp[0], kStg1RecordFsp[1], kStg1RecordFsp[2]};
  double repFs = 1.05;
};
inline std::string Stg1Record(int version, const Stg1Conditions& c = {}) {
  const bool v721 = version >= 721;
  std::string s;
  s += I(1) + I(1) + D(c.kh) + I(2) + I(0) + I(0);  // Model, Quake, Kh, KeisanSiki, Suiatu1, Repeat
  if (v721 && version >= 1143) s += I(1);          // RepeatStyle
  s += I(1) + I(2);                                 // GyakuType, GyakuNQK
  if (v721 && version >= 1008) s += D(c.fs0);       // SiteiFs0
  s += I(1) + I(1) + I(6);                          // InpKaiseki, TypeKaiseki, RepKyoudo
  s += D(10) + D(20);                               // RepCF
  s += D(11) + D(21) + D(12) + D(22);               // FixCF
  // Per load case: Fsp (planned safety factors within their range), then
  // the results and registered values.
  for (int i = 0; i < 3; ++i) {
    s += D(c.fsp[i]);
    for (int k = 1; k < 16; ++k) s += D(100 * i + k + 0.5);
  }
  s += I(1);                                         // GyakuRepeat
  if (v721 && version >= 801) s += I(1);            // GyakuRepNQK
  s += D(c.repFs) + I(0);                           // GyakuRepFs, GyakuKotei
  for (int k = 31; k <= 37; ++k) s += D(k);          // GyakuIn*, GyakuOut*, GyakuMinFs
  s += I(3) + U(1) + U(0) + U(1);                   // SouGyaku
  auto surface = MakeSurface(0.0);
  s += I(1) + testutil::StoredWith([&](CArchive& ar) { surface->Serialize(ar); }) + I(0) + I(0);
  if (v721) s += I(2) + I(3) + I(1);  // CzIndex, Kh0Index, KhFromMap
  if (version >= 1203) {
    CRepEngine enko, gyaku;
    enko.SetSelArcSet(3);
    gyaku.SetRepType(REPTYPE_GYAKU);
    gyaku.SetSelArcSet(2);
    s += StoreRep(enko) + StoreRep(gyaku);
  } else {
    s += OldSearchEngine(version, 3, REPTYPE_ARC) + OldSearchEngine(version, 2, REPTYPE_GYAKU);
  }
  return s;
}

}  // namespace oldblocks
