/*
 * Checks how CRepEngine sets up, stores, reads, copies and clears its settings and results.
 * Populate fills an engine with telltale values, and the tests then store, load, copy or clear it
 * and look for them. Expected streams are joined from the output of the nested parts' own writers,
 * so what is pinned down here is the order of the parts and the engine's own fields. A DocVersion
 * has to exist before any bytes are made or read. SetRepType has to come before Populate or Load,
 * since the stream carries no type and the key, mesh and points depend on it.
 */
#include "core/stability/rep_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/geometry/library_globals.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using testutil::DocVersion;
using testutil::Hex;
using testutil::Load;
using testutil::Store;
using testutil::StoredWith;
using testutil::ToHex;

// Stored ints are four bytes, lowest first, so 1 is 01 00 00 00 and -1 is four FF bytes.
const std::string I0 = Hex("00 00 00 00");
const std::string I1 = Hex("01 00 00 00");
const std::string I2 = Hex("02 00 00 00");
const std::string IM1 = Hex("FF FF FF FF");
const std::string DNV = Hex("DA 1B A6 6B CC 2F C6 C6");  // NO_VALUE
const std::string D1 = Hex("00 00 00 00 00 00 F0 3F");   // 1.0
const std::string D2 = Hex("00 00 00 00 00 00 00 40");   // 2.0

// Built from the iterator pair, so the zero bytes that fill these layouts are kept and do not end
// the string.
std::string Str(const testutil::Bytes& b) { return std::string(b.begin(), b.end()); }

// The bytes of nested parts produced by their own (separately tested) writers.
std::string MultiBytes(bool init2, int version) {
  // The layout version goes in as an argument here, whereas the key and setting helpers below rely
  // on the DocVersion in force. init2 picks the second set of defaults, which the engine uses for
  // its two line sets.
  CMultiPointSet m;
  if (init2) m.Init2();
  return StoredWith([&](CArchive& ar) { m.Serialize(ar, version); });
}
// The factory returns a raw pointer that the caller owns, so it is held in a unique_ptr for the
// length of the call.
std::string DefaultKeyBytes(int kind) {
  std::unique_ptr<CRepKey> k(CRepKey::CreateRepKey(kind));
  return Store(*k);
}
std::string DefaultSettingBytes(int kind) {
  std::unique_ptr<CArcSetRadius> s(CArcSetRadius::CreateArcSet(kind));
  return Store(*s);
}

// An engine with something in every stored part, results included.
void Populate(CRepEngine& e) {
  // Flags 0 and 2 make a list of three, 1 0 1, because growing fills the gap with 0. The
  // hostile-stream test counts on exactly three flags when it works out where the flag list ends.
  e.SetSelArcSet(2);
  e.SetFutuukaSou(0, 1);
  e.SetFutuukaSou(2, 1);
  e.m_Limit.m_bUseX = 1;
  e.m_Limit.m_dXMin = 1.0;
  e.m_Limit.m_dXMax = 2.0;
  e.m_nStrenType = 5;
  e.SetSortNum(7);
  e.SetSortFlg(1);
  e.m_nTotalSize = 12;
  // One local set is reused with a new pitch before each setter, so this works because the engine
  // keeps its own copy. Three different pitches make a mix-up of the sets visible after a load or
  // copy.
  CMultiPointSet m;
  m.m_pitch = 0.5;
  e.SetEnkoMulti(m);
  m.m_pitch = 1.5;
  e.SetLineLastMulti(m);
  m.m_pitch = 2.5;
  e.SetLineHeadMulti(m);
  e.GetRepKey()->m_bExclOverhang = 1;
  e.GetArcSet(0)->m_dRadStart = 3.0;
  // The casts are unchecked: they hold because slot i contains the setting of kind i, which the
  // defaults test verifies.
  static_cast<CArcSetPass1*>(e.GetArcSet(2))->m_ptPass = CDPoint(4.0, 5.0);
  static_cast<CArcSetLine1*>(e.GetArcSet(6))->m_nChoice[1] = 1;
  auto* line = new CShape;
  line->Add(0.0, 0.0);
  line->Add(10.0, 2.0);
  e.m_PassLine.m_Lines.Add(line);
  e.m_PassLine.m_nAllMode = 1;

  // Mesh and points take their type from the engine, so a caller that wants another type sets it
  // before calling Populate. Of the two cells just (0, 0) gets a point, which makes storing and
  // copying deal with an unset cell as well.
  auto* mesh = new CRepMesh(2, 1);
  mesh->SetRepType(e.GetRepType());
  CRepPoint* p = CRepPoint::CreateRepPoint(e.GetRepType());
  p->SetPoint(CDPoint(1.0, 2.0));
  p->SetSerial(3);
  mesh->SetRepPoint(0, 0, p);
  e.SetResultMesh(mesh);
  auto* children = new CRepArray;
  // The child is a setting of kind 1 tied to this engine and carrying a mesh of its own. That
  // gives the deep-copy and reload tests a second level of results to follow.
  CArcSetRadius* child = CRepEngine::CreateArcSet(1, &e);
  child->m_dRadEnd = 9.0;
  auto* childMesh = new CRepMesh(1, 1);
  childMesh->SetRepType(e.GetRepType());
  childMesh->SetRepPoint(0, 0, CRepPoint::CreateRepPoint(e.GetRepType()));
  child->SetResultMesh(childMesh);
  children->Add(child);
  e.SetChildMesh(children);
}

TEST(RepEngineTest, DefaultsOfConstructionAndInit) {
  CRepEngine e;
  EXPECT_EQ(e.GetRepType(), 0);
  EXPECT_EQ(e.GetSelArcSet(), 0);
  EXPECT_EQ(e.GetSortNum(), -1);
  EXPECT_EQ(e.GetSortFlg(), 0);
  EXPECT_EQ(e.GetStrenType(), 2);
  EXPECT_EQ(e.GetTotalSize(), 0);
  ASSERT_NE(e.GetRepKey(), nullptr);
  EXPECT_EQ(e.GetRepKey()->WhatKind(), 0);
  // Slot number and kind must agree: other tests cast a slot to its concrete class by index alone.
  // Each setting also points back at its engine.
  for (int i = 0; i < CRepEngine::ARCSET_COUNT; ++i) {
    ASSERT_NE(e.GetArcSet(i), nullptr);
    EXPECT_EQ(e.GetArcSet(i)->WhatKind(), i);
    EXPECT_EQ(e.GetArcSet(i)->m_pRepEngine, &e);
  }
  EXPECT_EQ(e.m_PassLine.m_crColor, RGB(0, 100, 100));
  EXPECT_EQ(e.m_NotLine.m_crColor, RGB(175, 100, 100));
  // Compared with fresh sets and not with literals, so a change of the set's own defaults does not
  // break this test. The arc set starts as constructed, the two line sets as after Init2.
  CMultiPointSet init, init2;
  init2.Init2();
  EXPECT_EQ(e.GetEnkoMulti().m_rangeKind, init.m_rangeKind);
  EXPECT_EQ(e.GetLineHeadMulti().m_rangeKind, init2.m_rangeKind);
  EXPECT_EQ(e.GetLineLastMulti().m_allocStart, init2.m_allocStart);

  // Changing the type replaces the key by one of the same kind, and exactly one of the four type
  // questions answers yes.
  for (int type = 0; type <= 3; ++type) {
    e.SetRepType(type);
    EXPECT_EQ(e.GetRepKey()->WhatKind(), type);
    EXPECT_EQ(e.IsTypeArc(), type == 0);
    EXPECT_EQ(e.IsTypeGyaku(), type == 1);
    EXPECT_EQ(e.IsTypeHokyo(), type == 2);
    EXPECT_EQ(e.IsTypeSekou(), type == 3);
  }

  // The engine is filled first so that Init has something to clear; on a fresh engine these checks
  // would prove nothing.
  Populate(e);
  e.Init();
  EXPECT_EQ(e.GetSelArcSet(), 0);
  EXPECT_EQ(e.GetResultMesh(), nullptr);
  EXPECT_EQ(e.GetChildMesh(), nullptr);
  EXPECT_EQ(e.m_PassLine.GetLineSize(), 0);
  EXPECT_EQ(e.m_PassLine.m_nAllMode, 0);
  EXPECT_EQ(e.GetEnkoMulti().m_pitch, NO_VALUE);
  EXPECT_EQ(e.GetStrenType(), 2);
}

// Writing past the end grows the list: flag 3 on an empty list gives four flags, 0 0 0 1. Resizing
// keeps what fits and fills new places with 0, and a negative size counts as 0.
TEST(RepEngineTest, NonPassingFlagsGrowAndResize) {
  CRepEngine e;
  e.SetFutuukaSou(3, 1);
  ASSERT_EQ(e.GetAryFutuukaSou()->GetSize(), 4);
  EXPECT_EQ(e.GetFutuukaSou(0), 0);
  EXPECT_EQ(e.GetFutuukaSou(3), 1);
  e.SetAryFutuukaSouSize(6);
  EXPECT_EQ(e.GetAryFutuukaSou()->GetSize(), 6);
  EXPECT_EQ(e.GetFutuukaSou(3), 1);
  EXPECT_EQ(e.GetFutuukaSou(5), 0);
  e.SetAryFutuukaSouSize(2);
  EXPECT_EQ(e.GetAryFutuukaSou()->GetSize(), 2);
  e.SetAryFutuukaSouSize(-1);
  EXPECT_EQ(e.GetAryFutuukaSou()->GetSize(), 0);
}

TEST(RepEngineTest, DefaultRecordAtCurrentVersionByteExact) {
  DocVersion v(1209);
  CRepEngine e;
  const std::string emptyLines = I0 + I0;  // no shapes, all-lines switch 0
  std::string expected = I0                // selected set
                         + I0              // no non-passing flags
                         + I0 + I0 + DNV + DNV + DNV + DNV  // limits: switches off, no bounds
                         + I2 + IM1 + I0 + I0               // strength 2, sort -1, ascending, total 0
                         + MultiBytes(false, 1209) + MultiBytes(true, 1209) + MultiBytes(true, 1209) +
                         DefaultKeyBytes(0);
  // All seven settings follow in slot order with no kind written between them, so the reader
  // depends on this fixed order.
  for (int k = 0; k < 7; ++k) expected += DefaultSettingBytes(k);
  expected += emptyLines + emptyLines + I0 /* no result mesh */ + I0 /* no children */;
  EXPECT_EQ(ToHex(Store(e)), ToHex(expected));

  // The engine's own fields with values.
  e.SetSelArcSet(4);
  e.SetFutuukaSou(1, 1);
  e.SetSortNum(8);
  e.SetSortFlg(1);
  // Selected set 4, then two flags, 0 and 1: sixteen bytes in all.
  const std::string head = Hex("04 00 00 00") + I2 + I0 + I1;
  const std::string got = Store(e);
  EXPECT_EQ(ToHex(got.substr(0, head.size())), ToHex(head));
  // The limits between head and these fields take 40 bytes, two int switches and four doubles (2 *
  // 4 + 4 * 8). The next 16 bytes are strength 2, sort number 8, sort flag 1 and total 0.
  EXPECT_EQ(ToHex(got.substr(head.size() + 40, 16)), ToHex(I2 + Hex("08 00 00 00") + I1 + I0));
}

TEST(RepEngineTest, RoundTripWithResultsHandsMeshesToTheSelectedSetting) {
  DocVersion v(1209);
  CRepEngine src;
  src.SetRepType(2);
  Populate(src);
  const std::string bytes = Store(src);

  CRepEngine dst;
  // The stream begins with the selected set and holds no type, so the reading engine must be given
  // the same type beforehand to read the key and points correctly.
  dst.SetRepType(2);
  Load(dst, bytes);
  EXPECT_EQ(ToHex(Store(dst)), ToHex(bytes));
  EXPECT_EQ(dst.GetSelArcSet(), 2);
  EXPECT_EQ(dst.GetFutuukaSou(2), 1);
  EXPECT_EQ(dst.GetTotalSize(), 12);  // the stored count
  EXPECT_EQ(dst.GetLineHeadMulti().m_pitch, 2.5);
  EXPECT_EQ(dst.GetRepKey()->m_bExclOverhang, 1);
  EXPECT_EQ(dst.m_PassLine.m_nAllMode, 1);
  EXPECT_EQ(dst.m_PassLine.m_crColor, RGB(0, 100, 100)) << "colour is not stored";
  ASSERT_NE(dst.GetResultMesh(), nullptr);
  EXPECT_EQ(dst.GetResultMesh()->GetRepType(), 2);
  EXPECT_EQ(dst.GetResultMesh()->GetRepPoint(0, 0)->GetSerial(), 3);
  ASSERT_NE(dst.GetChildMesh(), nullptr);
  ASSERT_EQ(dst.GetChildMesh()->GetSize(), 1);
  CArcSetRadius* child = dst.GetChildMesh()->GetChild(0);
  EXPECT_EQ(child->WhatKind(), 1);
  EXPECT_EQ(child->m_dRadEnd, 9.0);
  EXPECT_EQ(child->m_pRepEngine, &dst);
  EXPECT_EQ(child->m_pRepKey, dst.GetRepKey());
  // The engine and its selected setting share the same mesh and children by pointer. A load has to
  // renew these borrowed pointers, or the setting would not show the results just read.
  CArcSetRadius* sel = dst.GetArcSetSelect();
  EXPECT_EQ(sel->GetResultMesh(), dst.GetResultMesh());
  EXPECT_EQ(sel->GetChildMesh(), dst.GetChildMesh());
  EXPECT_EQ(sel->m_pRepKey, dst.GetRepKey());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dst.GetArcSet(i)->m_pRepEngine, &dst);
}

TEST(RepEngineTest, OlderVersionsStoreFewerParts) {
  struct Row {
    int version;
    int settings;
    bool enkoMulti, lineMulti, allModeForced;
  };
  // Neighbouring rows enclose the layout changes: the line sets arrive at 1203, the seventh
  // setting at 1143, the sixth setting and the arc set at 1020.
  const Row rows[] = {{1209, 7, true, true, false}, {1203, 7, true, true, false}, {1202, 7, true, false, false},
                      {1143, 7, true, false, true},  {1142, 6, true, false, true}, {1100, 6, true, false, true},
                      {1020, 6, true, false, true},
                      {1019, 5, false, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    DocVersion v(r.version);
    CRepEngine e;
    std::string expected = I0 + I0 + StoredWith([&](CArchive& ar) { e.m_Limit.Store(ar); }) + I2 + IM1 + I0 + I0;
    if (r.enkoMulti) expected += MultiBytes(false, r.version);
    if (r.lineMulti) expected += MultiBytes(true, r.version) + MultiBytes(true, r.version);
    // Kept apart because the stream for reading has the same front but needs the key and the line
    // lists in their older layouts.
    const std::string beforeKey = expected;
    const std::string key = DefaultKeyBytes(0);
    expected += key;
    std::string settings;
    for (int k = 0; k < r.settings; ++k) settings += DefaultSettingBytes(k);
    expected += settings;
    expected += StoredWith([&](CArchive& ar) {
      e.m_PassLine.Serialize(ar);
      e.m_NotLine.Serialize(ar);
    });
    expected += I0 + I0;
    EXPECT_EQ(ToHex(Store(e)), ToHex(expected));
    // The line sets are read in the layout of the version: empty line lists
    // up to 1140, one unset segment up to 1030.
    std::string noLines = I0 + I0;
    // For example, 1100 gets a single zero count per line set, while 1142 gets a count and an
    // all-lines switch. Both line sets use the same bytes.
    if (r.version <= 1030) noLines = DNV + DNV + DNV + DNV;
    else if (r.version <= 1140) noLines = I0;
    // The key, too, writes only its current layout: from 1032 to 1143 its
    // two filter groups have four items (drop the fifth int and double of
    // each group of 5 ints and 5 doubles) and the last int (average height)
    // is missing; older keys are not rebuilt here.
    std::string readKey = key;
    // Each group is 60 bytes, 5 * 4 + 5 * 8. The first 16 bytes are the four ints kept, bytes 16
    // to 19 the fifth int, and the 32 from byte 20 the four doubles kept, which leaves out the
    // last 8. A key of kind 0 has no part of its own in front, so the groups start at 0 and 60 and
    // the rest at 120.
    if (r.version < 1144) {
      readKey.clear();
      for (int j = 0; j < 2; ++j) {
        const std::string group = key.substr(j * 60, 60);
        readKey += group.substr(0, 16) + group.substr(20, 32);
      }
      readKey += key.substr(120, key.size() - 120 - 4);
    }
    const std::string readStream = beforeKey + readKey + settings + noLines + noLines + I0 + I0;

    // Reading: the straight-line setting beyond the stored ones keeps its
    // values; the pass lines count all lines in files before 1200. (The
    // straight-line setting writes only its current layout, so the stream
    // written here reads back only where that layout is the version's.)
    if (r.settings == 7 && r.version < 1203) continue;
    // With this and the line above, four rows go on to be read: 1209, 1203, 1142 and 1100.
    if (r.version < 1032) continue;
    CRepEngine r2;
    // Marks set before loading tell the two outcomes apart: a setting found in the stream
    // overwrites its mark, one that the stream lacks leaves it. At 1142 the choice stays 1, at
    // 1209 it goes back to 0.
    static_cast<CArcSetLine1*>(r2.GetArcSet(6))->m_nChoice[2] = 1;
    r2.GetArcSet(5)->m_dRadEnd = 4.0;
    Load(r2, readStream);
    EXPECT_EQ(static_cast<CArcSetLine1*>(r2.GetArcSet(6))->m_nChoice[2], r.settings < 7 ? 1 : 0);
    std::unique_ptr<CArcSetRadius> fresh(CArcSetRadius::CreateArcSet(5));
    EXPECT_EQ(r2.GetArcSet(5)->m_dRadEnd, r.settings > 5 ? fresh->m_dRadEnd : 4.0);
    EXPECT_EQ(r2.m_PassLine.m_nAllMode, r.allModeForced ? 1 : 0);
  }
}

TEST(RepEngineTest, OldestLayoutReadsInItsOrder) {
  DocVersion v(600);
  // Key of the layout before 700 (contour item 1, case 0, Fs on, Pr on, depth
  // off, Fs upper 1.25, Pr 50, depth 2, quake, overhang|mode, spare, switches
  // and two dropped pitches).
  const std::string key = Str(testutil::Cat({testutil::Int(1), testutil::Int(0), testutil::Int(1), testutil::Int(1),
                                             testutil::Int(0)})) +
                          Hex("00 00 00 00 00 00 F4 3F") + Hex("00 00 00 00 00 00 49 40") + D2 + I1 +
                          Hex("02 00 01 00") + I0 + I0 + I1 + D1 + D1;
  // This layout has five settings, kinds 0 to 4, and they come straight after the key.
  std::string settings;
  for (int k = 0; k < 5; ++k) settings += DefaultSettingBytes(k);  // writers honour the version
  // Here a line set is one segment, stored as four doubles x, y, x, y. Four unset values mean that
  // there is no line, so notLine below must give an empty list and not a line of NO_VALUE points.
  const std::string pass = D1 + D2 + Hex("00 00 00 00 00 00 24 40") + D2;  // one line (1,2)-(10,2)
  const std::string notLine = DNV + DNV + DNV + DNV;                          // none
  // Two flags, 1 and 0. In this layout the flags and limits come after the lines, not at the
  // front, and the limits are two bare bounds without switches.
  const std::string flags = I2 + I1 + I0;
  const std::string limits = D1 + D2;  // x from 1 to 2
  const std::string bytes = Hex("03 00 00 00") + key + settings + pass + notLine + flags + limits + I0 + I0;

  CRepEngine e;
  // Sort settings have no place in this stream, so they are given other values first: the load
  // must put them back to -1 and 0, not leave the old order standing beside new results.
  e.SetSortNum(5);
  e.SetSortFlg(1);
  Load(e, bytes);
  EXPECT_EQ(e.GetSelArcSet(), 3);
  EXPECT_EQ(e.GetRepKey()->m_nContourItem, 1);
  EXPECT_EQ(e.GetRepKey()->m_filtRange[REPKEY_PR][0], 50.0);
  // The key packs two values in one int: 02 00 01 00 has mode 2 in its low half and overhang 1 in
  // its high half.
  EXPECT_EQ(e.GetRepKey()->m_nShowMode, 2);
  EXPECT_EQ(e.GetRepKey()->m_bExclOverhang, 1);
  EXPECT_EQ(e.m_PassLine.GetLineSize(), 1);
  EXPECT_EQ(e.m_NotLine.GetLineSize(), 0);
  ASSERT_EQ(e.GetAryFutuukaSou()->GetSize(), 2);
  EXPECT_EQ(e.GetFutuukaSou(0), 1);
  EXPECT_EQ(e.m_Limit.m_dXMin, 1.0);
  EXPECT_EQ(e.m_Limit.m_dXMax, 2.0);
  EXPECT_EQ(e.GetSortNum(), -1);
  EXPECT_EQ(e.GetSortFlg(), 0);

  // Before 559 there are no pass lines; before 31 no results.
  DocVersion v2(30);
  CRepEngine old;
  std::string key30 = Str(testutil::Cat({testutil::Int(1), testutil::Int(0), testutil::Int(1), testutil::Int(1),
                                         testutil::Int(0)})) +
                      Hex("00 00 00 00 00 00 F4 3F") + Hex("00 00 00 00 00 00 49 40") + D2 + I1 + Hex("02 00 01 00");
  std::string settings30;
  for (int k = 0; k < 5; ++k) settings30 += DefaultSettingBytes(k);
  // Compared with version 600, the key ends at the overhang and mode word, one line set is gone
  // and nothing follows the limits.
  Load(old, I0 + key30 + settings30 + notLine + flags + limits);
  EXPECT_EQ(old.GetFutuukaSou(0), 1);
  EXPECT_EQ(old.m_PassLine.GetLineSize(), 0);
}

TEST(RepEngineTest, ShortOrHostileStreamsChangeNothing) {
  DocVersion v(1209);
  CRepEngine src;
  Populate(src);
  const std::string bytes = Store(src);

  CRepEngine target;
  target.SetSelArcSet(1);
  target.SetFutuukaSou(4, 1);
  target.GetArcSet(3)->m_dRadStart = 6.0;
  const std::string before = Store(target);
  // Each proper prefix is tried, from the empty stream to one byte short, always on the same
  // target. A load may therefore change the engine no earlier than when everything has been read;
  // a half-taken part would show in the comparison after the loop.
  for (size_t n = 0; n < bytes.size(); ++n) {
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    ASSERT_THROW(target.Serialize(ar), CArchiveException) << "prefix " << n;
  }
  EXPECT_EQ(ToHex(Store(target)), ToHex(before));
  EXPECT_EQ(target.GetArcSet(3)->m_pRepEngine, &target);

  // Hostile counts and codes.
  const std::string huge = Hex("FF FF FF 7F");
  // Skips the selected set, the flag count and Populate's three flags, 20 bytes, so that a false
  // count can be put before an otherwise valid remainder.
  const std::string afterFlags = bytes.substr(4 + 4 + 3 * 4);
  struct Case {
    const char* what;
    std::string stream;
  };
  // The settings are numbered 0 to 6, so 7 is the first value out of range. The huge count is
  // 2147483647, far more flags than the stream holds.
  const Case cases[] = {
      {"selected set out of range", Hex("07 00 00 00") + bytes.substr(4)},
      {"negative selected set", IM1 + bytes.substr(4)},
      {"huge flag count", I0 + huge + afterFlags},
      {"negative flag count", I0 + IM1 + afterFlags},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemFile f(c.stream);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException);
  }
  // The child part: a huge count and an unknown kind.
  CRepEngine plain;
  const std::string plainBytes = Store(plain);
  // An engine without results ends in its child count, a zero int. Cutting those four bytes off
  // lets each tail below take its place.
  const std::string noChildren = plainBytes.substr(0, plainBytes.size() - 4);
  // The last tail announces one child of kind 9 and adds plenty of bytes after it, so that the
  // kind itself is what gets refused and not a stream that is too short.
  for (const std::string& childPart : {huge, IM1, I1 + Hex("09 00 00 00") + bytes}) {
    CMemFile f(noChildren + childPart);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException);
  }
  EXPECT_EQ(ToHex(Store(target)), ToHex(before));
}

TEST(RepEngineTest, CopyIsDeepAndIndependent) {
  CRepEngine src;
  src.SetRepType(1);
  Populate(src);
  src.GetArcSet(5)->m_nOuterCount = 3;
  src.GetArcSet(0)->m_bUsePoly = 1;
  src.GetArcSet(0)->m_Poly.Add(1.0, 1.0);
  static_cast<CArcSetPass4*>(src.GetArcSet(5))->m_PassPoints.Add(2.0, 3.0);
  static_cast<CArcSetLine1*>(src.GetArcSet(6))->m_HeadList.Add(5.0, 6.0);

  // The values added above sit in settings that are not selected, since the selected one is 2:
  // Copy has to take over every setting.
  CRepEngine dst;
  dst.SetRepType(1);
  dst.Copy(&src);
  EXPECT_EQ(dst.GetSelArcSet(), 2);
  EXPECT_EQ(dst.GetStrenType(), 5);
  EXPECT_EQ(dst.GetArcSet(0)->m_dRadStart, 3.0);
  EXPECT_EQ(dst.GetArcSet(5)->m_nOuterCount, 3);
  EXPECT_EQ(static_cast<CArcSetPass4*>(dst.GetArcSet(5))->m_PassPoints.GetSize(), 1);
  EXPECT_EQ(static_cast<CArcSetLine1*>(dst.GetArcSet(6))->m_nChoice[1], 1);
  EXPECT_EQ(static_cast<CArcSetLine1*>(dst.GetArcSet(6))->m_HeadList.GetSize(), 1);
  EXPECT_EQ(dst.GetRepKey()->m_bExclOverhang, 1);
  // Equal contents but a different object: a shared key would be changed through the source
  // further down.
  EXPECT_NE(dst.GetRepKey(), src.GetRepKey());
  EXPECT_EQ(dst.GetFutuukaSou(2), 1);
  EXPECT_EQ(dst.m_Limit.m_dXMax, 2.0);
  EXPECT_EQ(dst.GetLineLastMulti().m_pitch, 1.5);
  EXPECT_EQ(dst.m_PassLine.GetLineSize(), 1);
  EXPECT_EQ(dst.GetResultMesh(), nullptr) << "results are not copied by Copy";
  EXPECT_EQ(dst.GetTotalSize(), 0);

  // Changing or destroying the source leaves the copy alone.
  src.GetArcSet(0)->m_dRadStart = 99.0;
  // The copy must own its shapes and points too. The first point was put at x = 0, so 42 in the
  // copy would mean that both engines hold the same point.
  src.m_PassLine.m_Lines.GetAt(0)->GetAt(0)->x = 42.0;
  src.GetRepKey()->m_bExclOverhang = 0;
  src.Init();
  EXPECT_EQ(dst.GetArcSet(0)->m_dRadStart, 3.0);
  EXPECT_EQ(dst.m_PassLine.m_Lines.GetAt(0)->GetAt(0)->x, 0.0);
  EXPECT_EQ(dst.GetRepKey()->m_bExclOverhang, 1);

  // The area polygon alone, with the node flags rebuilt.
  CRepEngine poly;
  CRepEngine area;
  // The polygon goes into slot 1, and the checks on slots 0 and 1 show that each setting receives
  // the polygon of its own slot.
  area.GetArcSet(1)->m_Poly.Add(7.0, 8.0);
  poly.CopyAreaPoly(&area);
  EXPECT_EQ(poly.GetArcSet(1)->m_Poly.GetSize(), 1);
  EXPECT_EQ(poly.GetArcSet(0)->m_Poly.GetSize(), 0);
}

TEST(RepEngineTest, CopyEnkoResultCopiesTheMeshesDeeply) {
  // Held by pointer so that the source can be destroyed before the last checks.
  auto src = std::make_unique<CRepEngine>();
  src->SetRepType(3);
  Populate(*src.get());
  CRepEngine dst;
  dst.SetRepType(3);
  // Another selection than the source's 2: the copied results must be lent to setting 4, the one
  // selected in the receiving engine.
  dst.SetSelArcSet(4);
  dst.CopyEnkoResult(src.get());
  ASSERT_NE(dst.GetResultMesh(), nullptr);
  EXPECT_NE(dst.GetResultMesh(), src->GetResultMesh());
  EXPECT_NE(dst.GetResultMesh()->GetRepPoint(0, 0), src->GetResultMesh()->GetRepPoint(0, 0));
  ASSERT_NE(dst.GetChildMesh(), nullptr);
  ASSERT_EQ(dst.GetChildMesh()->GetSize(), 1);
  EXPECT_NE(dst.GetChildMesh()->GetChild(0), src->GetChildMesh()->GetChild(0));
  EXPECT_EQ(dst.GetChildMesh()->GetChild(0)->m_dRadEnd, 9.0);
  // Children point to the key of the engine that holds them. Were the source's pointer kept, it
  // would dangle once the source is gone.
  EXPECT_EQ(dst.GetChildMesh()->GetChild(0)->m_pRepKey, dst.GetRepKey());
  EXPECT_EQ(dst.GetArcSet(4)->GetResultMesh(), dst.GetResultMesh());
  // The total is counted again from the copied results (trials: none here).
  EXPECT_EQ(dst.GetTotalSize(), 0);
  EXPECT_EQ(dst.GetSortNum(), 7);
  EXPECT_EQ(dst.GetSortFlg(), 1);
  // From here on the results can be read safely just because they are copies down to the points
  // and the child's own mesh.
  src.reset();
  EXPECT_EQ(dst.GetResultMesh()->GetRepPoint(0, 0)->GetSerial(), 3);
  EXPECT_EQ(dst.GetChildMesh()->GetChild(0)->GetResultMesh()->GetSizeX(), 1);
}

TEST(RepEngineTest, CopyEnkoResultWithoutResultsTakesTheSourcesOrderToo) {
  // A sorted engine receives an engine that has no results: the copy is the
  // source's, order included, not a mix of the two.
  CRepEngine sorted;
  // Leaves sort number 7 and sort flag 1 behind, so -1 and 0 below can come from nowhere but the
  // empty engine.
  Populate(sorted);
  CRepEngine empty;
  sorted.CopyEnkoResult(&empty);
  EXPECT_EQ(sorted.GetResultMesh(), nullptr);
  EXPECT_EQ(sorted.GetSortNum(), -1);
  EXPECT_EQ(sorted.GetSortFlg(), 0);
  EXPECT_EQ(sorted.GetTotalSize(), 0);
}

TEST(RepEngineTest, ClearingLeavesNoBorrowedPointers) {
  CRepEngine e;
  Populate(e);
  CRepMesh* mesh = e.GetResultMesh();
  // Setting 2 is the selected one and 5 is not. Clearing must drop the borrowed pointers in both,
  // not just in the selection.
  for (int i : {2, 5}) {
    e.GetArcSet(i)->SetResultMesh(mesh);
    e.GetArcSet(i)->SetChildMesh(e.GetChildMesh());
  }
  // The serial list and the selected point hold bare pointers into the mesh, so they have to be
  // emptied together with it. An index outside the list, such as -1, gives null.
  e.m_arySerial.Add(mesh->GetRepPoint(0, 0));
  e.SetRepPointSelect(mesh->GetRepPoint(0, 0));
  EXPECT_EQ(e.GetSerialAt(0), mesh->GetRepPoint(0, 0));
  EXPECT_EQ(e.GetSerialAt(-1), nullptr);
  e.DeleteResultAll();
  EXPECT_EQ(e.GetResultMesh(), nullptr);
  EXPECT_EQ(e.GetChildMesh(), nullptr);
  EXPECT_EQ(e.GetSerialSize(), 0);
  EXPECT_EQ(e.GetRepPointSelect(), nullptr);
  EXPECT_EQ(e.GetTotalSize(), 0);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(e.GetArcSet(i)->GetResultMesh(), nullptr);
    EXPECT_EQ(e.GetArcSet(i)->GetChildMesh(), nullptr);
  }

  // A new mesh handed over replaces the old one and everything pointing into it.
  Populate(e);
  e.GetArcSet(2)->SetResultMesh(e.GetResultMesh());
  e.m_arySerial.Add(e.GetResultMesh()->GetRepPoint(0, 0));
  // The engine takes over the new mesh. The setting's pointer becomes null and does not move on to
  // the new mesh, unlike the key below, whose users are switched to its successor.
  e.SetResultMesh(new CRepMesh);
  EXPECT_EQ(e.GetSerialSize(), 0);
  EXPECT_EQ(e.GetArcSet(2)->GetResultMesh(), nullptr);

  // A new key: the settings that used the old one use the new one.
  e.GetArcSet(0)->m_pRepKey = e.GetRepKey();
  e.SetRepType(2);
  EXPECT_EQ(e.GetArcSet(0)->m_pRepKey, e.GetRepKey());
  EXPECT_EQ(e.GetArcSet(0)->m_pRepKey->WhatKind(), 2);
}

TEST(RepEngineTest, KeyTakenAwayIsStoredAsTheTypeDefaults) {
  DocVersion v(1209);
  CRepEngine plain;
  plain.SetRepType(1);
  const std::string expected = Store(plain);
  CRepEngine e;
  e.SetRepType(1);
  e.GetArcSet(0)->m_pRepKey = e.GetRepKey();
  // Ownership moves to the test before the engine lets go: this relies on SetRepKey not deleting
  // the old key, which the unique_ptr frees at the end.
  std::unique_ptr<CRepKey> taken(e.GetRepKey());
  e.SetRepKey(nullptr);
  EXPECT_EQ(e.GetArcSet(0)->m_pRepKey, nullptr);
  // Without a key the writer still fills the key's place, using the defaults of type 1, so the
  // parts behind it stay where a reader expects them. Loading then creates a key again.
  EXPECT_EQ(ToHex(Store(e)), ToHex(expected));
  Load(e, expected);
  ASSERT_NE(e.GetRepKey(), nullptr);
  EXPECT_EQ(e.GetRepKey()->WhatKind(), 1);
}

TEST(RepEngineTest, RangeRectCoversSettingsAndLines) {
  CRepEngine e;
  double l, r, t, b;
  // With nothing placed there is no rectangle, and the call says so by returning false.
  EXPECT_FALSE(e.RangeRect(l, r, t, b));

  // The mesh spans x 2 to 4 and y 10 to 12, inside the final rectangle, so each edge is set by
  // some other part. Slots 2 and 5 are not selected and still count.
  CCenterMesh& g = e.GetArcSet(0)->m_CenterMesh;
  g.m_dXStart = 2.0;
  g.m_dYStart = 10.0;
  g.m_dXEnd = 4.0;
  g.m_dYEnd = 12.0;
  static_cast<CArcSetPass1*>(e.GetArcSet(2))->m_ptPass = CDPoint(1.0, 11.0);
  static_cast<CArcSetPass4*>(e.GetArcSet(5))->m_PassPoints.Add(3.0, 15.0);
  auto* line = new CShape;
  line->Add(6.0, 8.0);
  line->Add(7.0, 9.0);
  e.m_NotLine.m_Lines.Add(line);
  ASSERT_TRUE(e.RangeRect(l, r, t, b));
  // x from the pass point (1) to the no-pass line (7); y from the line (8)
  // to the pass-through point of kind 5 (15).
  EXPECT_EQ(l, 1.0);
  EXPECT_EQ(r, 7.0);
  // The y axis points up: top is the larger value, 15, and bottom the smaller, 8.
  EXPECT_EQ(t, 15.0);
  EXPECT_EQ(b, 8.0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
