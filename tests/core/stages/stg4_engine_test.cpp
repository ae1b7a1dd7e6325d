#include "core/stages/stg4_engine.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/section/ground_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/support/doc_version.h"
#include "tests/support/old_search_blocks.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::Bytes;
using testutil::DocVersion;
using testutil::Int;
using testutil::kNoValue;
using testutil::kOne;
using testutil::kThree;
using testutil::kTwo;
using testutil::StoredWith;
using testutil::ToHex;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }
std::string I(int v) { return Str(Int(v)); }
const std::string NV = Str(kNoValue);
const std::string D1 = Str(kOne);
const std::string D2 = Str(kTwo);
const std::string D3 = Str(kThree);

std::string StoreEngine(CStg4Engine& e) {
  return StoredWith([&](CArchive& ar) { e.Serialize(ar); });
}

void LoadEngine(CStg4Engine& e, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  e.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// The search engine of construction results as a fresh stage-4 engine holds
// it, at the version in force.
std::string FreshSekouBytes() {
  CRepEngine r;
  r.SetRepType(REPTYPE_SEKOU);
  return StoredWith([&](CArchive& ar) { r.Serialize(ar); });
}

// A search record of construction results that the search engine reads at
// version 1142: its own writer keeps the current form of the display key, so
// the key is cut back to the form of that version (two filter groups of four
// items, no average-height switch) as the search engine's own tests do.
std::string ReadableSekouBytes1142() {
  DocVersion v(1142);
  CRepEngine r;
  r.SetRepType(REPTYPE_SEKOU);
  const std::string all = StoredWith([&](CArchive& ar) { r.Serialize(ar); });
  const std::string beforeKey =
      I(0) + I(0) + StoredWith([&](CArchive& ar) { r.m_Limit.Store(ar); }) + I(2) + I(-1) + I(0) + I(0) +
      StoredWith([&](CArchive& ar) { r.GetEnkoMulti().Serialize(ar, 1142); });
  const std::string key = testutil::Store(*r.GetRepKey());
  std::string readKey;
  for (int j = 0; j < 2; ++j) {
    const std::string group = key.substr(j * 60, 60);
    readKey += group.substr(0, 16) + group.substr(20, 32);
  }
  readKey += key.substr(120, key.size() - 120 - 4);
  EXPECT_EQ(all.substr(0, beforeKey.size()), beforeKey);
  return beforeKey + readKey + all.substr(beforeKey.size() + key.size());
}

// The engine's own fields at their defaults, as the version writes them.
std::string OwnDefaultBytes(int version) {
  std::string b = I(-1) + NV + NV + NV + NV + NV + I(1);
  if (version >= 1120) b += I(1);
  b += I(0);
  if (version >= 807) b += I(0);
  b += NV + I(0) + NV + NV + I(0) + NV + NV + I(0) + NV + NV + NV + NV + I(0) + I(1) + I(1) + I(1) + NV + NV + NV + NV +
       I(0) + I(0) + I(0) + I(0);
  if (version >= 1020) b += I(0) + I(1) + I(0) + I(0);
  return b;
}

// A step with distinct values and no meshes.
CStg4DanInfo* MakeStep(double level, int members) {
  auto* s = new CStg4DanInfo;
  s->Hyoukou = level;
  s->MinFs = 1.25;
  s->HkCount = members;
  s->DigStage = 2;
  s->Hide = 1;
  s->ExcludeHk.Add(1);
  s->ExcludeHk.Add(4);
  s->CenterX = 1.0;
  s->CenterY = 2.0;
  s->Radius = 3.0;
  s->Title = "1段掘削直後";
  return s;
}

// Settings that differ from the defaults.
void ChangeSettings(CStg4Engine& e) {
  e.SetSckId(7);
  e.SetFsa(0, 2.0);
  e.SetFsa(2, 1.5);
  e.SetMyu(0.7);
  e.SetRamda(0.8);
  e.SetPfs(1.2);
  e.SetSuiatu(0);
  e.SetKyodo(24.0);
  e.SetFutyaku(0, 0.8);
  e.SetFutyaku(2, 1.2);
  e.SetKasetu(0);
  e.SetKatan(1);
  e.SetHikinukiType(1);
  e.SetFusyoku(0);
  e.SetCurSyousa(2);
  e.SetTypeKussaku(1, 1);
  e.SetHikou(0, 1.5);
  e.SetSyanaga(1, 2.5);
  e.SetPitch4(0.5);
  e.SetfirstLev(10.0);
  e.EnKeepAllResult(0);
  e.EnLimitTopLevel(0);
  e.SetHideN(3);
  e.GetRepEngine()->SetSelArcSet(2);
}

// The engine's record bytes of every settings field, compared as values.
void ExpectSameSettings(CStg4Engine& a, CStg4Engine& b) {
  EXPECT_EQ(a.GetSckId(), b.GetSckId());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.GetFsa(i), b.GetFsa(i));
    EXPECT_EQ(a.GetFutyaku(i), b.GetFutyaku(i));
    EXPECT_EQ(a.GetTypeKussaku(i), b.GetTypeKussaku(i));
    EXPECT_EQ(a.GetHikou(i), b.GetHikou(i));
    EXPECT_EQ(a.GetSyanaga(i), b.GetSyanaga(i));
  }
  EXPECT_EQ(a.GetMyu(true), b.GetMyu(true));
  EXPECT_EQ(a.GetKasetu(), b.GetKasetu());
  EXPECT_EQ(a.GetHikinukiType(), b.GetHikinukiType());
  EXPECT_EQ(a.GetCurSyousa(), b.GetCurSyousa());
  EXPECT_EQ(a.GetHideN(), b.GetHideN());
}

}  // namespace

TEST(Stg4EngineTest, FreshEngineHoldsTheDefaults) {
  CStg4Engine e;
  EXPECT_EQ(e.GetStageNum(), 4);
  EXPECT_EQ(e.GetRepEngine()->GetRepType(), REPTYPE_SEKOU);
  EXPECT_EQ(e.GetWorkHkPattern(), nullptr);
  EXPECT_EQ(e.IsKeepAllResult(), 1);
  EXPECT_EQ(e.IsLimitTopLevel(), 1);
  EXPECT_EQ(e.IsShowDlg(), 0);
  EXPECT_EQ(e.GetTikeiBackup(), nullptr);
  EXPECT_EQ(e.GetSckId(), -1);
  EXPECT_EQ(e.IsSuiatu(), 1);
  EXPECT_EQ(e.GetKasetu(), 1);
  EXPECT_EQ(e.GetKatan(), 0);
  EXPECT_EQ(e.GetFusyoku(), 1);
  EXPECT_EQ(e.GetHideN(), 1);
  EXPECT_EQ(e.GetMyu(true), NO_VALUE);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(e.IsResultEmpty(m), 1);

  // μ is taken as 1.0 when the pull-out resistance is not considered.
  e.SetMyu(0.7);
  e.SetHikinukiType(1);
  EXPECT_EQ(e.GetMyu(false), 1.0);
  EXPECT_EQ(e.GetMyu(true), 0.7);

  // Init drops the steps and the settings, and the search keeps its type.
  e.AddDanInfo(1, MakeStep(5.0, 2));
  e.SetSuiatu(0);
  e.SetShowDlg(1);
  e.Init();
  EXPECT_EQ(e.IsResultEmpty(1), 1);
  EXPECT_EQ(e.IsSuiatu(), 1);
  EXPECT_EQ(e.IsShowDlg(), 0);
  EXPECT_EQ(e.GetRepEngine()->GetRepType(), REPTYPE_SEKOU);
}

TEST(Stg4EngineTest, DefaultRecordIsByteExact) {
  DocVersion v(1209);
  CStg4Engine e;
  const std::string expected =
      I(-1) +                           // SckId
      NV + NV + NV + NV + NV +          // Fsa[0..2], μ, λ
      I(1) + I(1) +                     // Kasetu, Fusyoku
      I(0) + I(0) +                     // Katan, HikinukiType
      NV +                              // Fsp
      I(0) + NV + NV + I(0) + NV + NV + I(0) + NV + NV +  // per mode: type, H, L
      NV + NV +                         // Pitch4, firstLev
      I(0) + I(1) +                     // CurSyousa, KeepAllResult
      I(1) + I(1) +                     // LimitTopLevel, Suiatu
      NV + NV + NV + NV +               // σck, Futyaku[0..2]
      I(0) + I(0) + I(0) + I(0) +       // four empty step lists
      I(0) + I(1) + I(0) + I(0) +       // HideDan, HideN, HideKussaku, HideSounyuu
      FreshSekouBytes();
  EXPECT_EQ(ToHex(StoreEngine(e)), ToHex(expected));
}

TEST(Stg4EngineTest, StepRecordIsByteExactAndRoundTrips) {
  DocVersion v(1209);
  CStg4DanInfo s;
  s.Hyoukou = 2.0;
  s.MinFs = 1.0;
  s.HkCount = 3;
  s.CenterX = 1.0;
  s.CenterY = 2.0;
  s.Radius = 3.0;
  s.DigStage = 2;
  s.Hide = 1;
  s.ExcludeHk.Add(1);
  s.ExcludeHk.Add(4);
  s.Title = "not stored";
  const std::string expected = D2 + D1 + I(3) + D1 + D2 + D3 + I(2) + I(1) + I(2) + I(1) + I(4) +
                               I(0) +  // no result mesh
                               I(0);   // no extension settings
  const std::string bytes = testutil::Store(s);
  EXPECT_EQ(ToHex(bytes), ToHex(expected));

  CStg4DanInfo back;
  testutil::Load(back, bytes);
  EXPECT_EQ(back.Hyoukou, 2.0);
  EXPECT_EQ(back.HkCount, 3);
  EXPECT_EQ(back.Radius, 3.0);
  EXPECT_EQ(back.Hide, 1);
  ASSERT_EQ(back.ExcludeHk.GetSize(), 2);
  EXPECT_EQ(back.ExcludeHk.GetAt(1), 4u);
  EXPECT_TRUE(back.Title.IsEmpty());
  EXPECT_EQ(back.IsKekka(), 1);

  // Older steps: before 733 no circle, before 1140 no stage/hide/exclusions,
  // before 700 nothing at all.
  struct Case {
    int version;
    std::string bytes;
  };
  const Case cases[] = {{1141, D2 + D1 + I(3) + D1 + D2 + D3 + I(2) + I(1) + I(2) + I(1) + I(4)},
                        {1139, D2 + D1 + I(3) + D1 + D2 + D3},
                        {732, D2 + D1 + I(3)},
                        {699, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    DocVersion old(c.version);
    EXPECT_EQ(ToHex(testutil::Store(s)), ToHex(c.bytes));
  }
}

TEST(Stg4EngineTest, StepMeshesRoundTrip) {
  DocVersion v(1209);
  CStg4DanInfo s;
  s.Hyoukou = 4.0;
  s.ResultMesh = new CRepMesh(2, 1);
  s.ResultMesh->SetRepType(REPTYPE_SEKOU);
  s.ChildMesh = new CRepArray;
  CArcSetRadius* child = CRepEngine::CreateArcSet(1, nullptr);
  ASSERT_NE(child, nullptr);
  child->m_dRadStart = 3.5;
  child->SetResultMesh(new CRepMesh(1, 1));
  child->GetResultMesh()->SetRepType(REPTYPE_SEKOU);
  s.ChildMesh->Add(child);
  const std::string bytes = testutil::Store(s);

  CStg4DanInfo back;
  testutil::Load(back, bytes);
  ASSERT_NE(back.ResultMesh, nullptr);
  EXPECT_EQ(back.ResultMesh->GetRepType(), REPTYPE_SEKOU);
  ASSERT_NE(back.ChildMesh, nullptr);
  ASSERT_EQ(back.ChildMesh->GetSize(), 1);
  EXPECT_EQ(back.ChildMesh->GetChild(0)->WhatKind(), 1);
  EXPECT_EQ(back.ChildMesh->GetChild(0)->m_dRadStart, 3.5);
  ASSERT_NE(back.ChildMesh->GetChild(0)->GetResultMesh(), nullptr);
  // The extension meshes take the main mesh's result type.
  EXPECT_EQ(back.ChildMesh->GetChild(0)->GetResultMesh()->GetRepType(), REPTYPE_SEKOU);
  EXPECT_EQ(ToHex(testutil::Store(back)), ToHex(bytes));
}

TEST(Stg4EngineTest, EngineRoundTripsSettingsAndSteps) {
  // The version gates of the engine's own items, written by hand.
  for (int version : {1209, 1200, 1119, 1019, 806, 752}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CStg4Engine e;
    EXPECT_EQ(ToHex(StoreEngine(e).substr(0, OwnDefaultBytes(version).size())), ToHex(OwnDefaultBytes(version)));
  }
  // The search engine's writer keeps the current form of its parts, so a
  // whole record reads back where that form is the version's.
  for (int version : {1209, 1203}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CStg4Engine src;
    ChangeSettings(src);
    src.AddDanInfo(0, MakeStep(9.0, 0));
    src.AddDanInfo(3, MakeStep(8.0, 2));
    src.AddDanInfo(3, MakeStep(7.0, 4));
    const std::string bytes = StoreEngine(src);

    CStg4Engine back;
    LoadEngine(back, bytes);
    EXPECT_EQ(ToHex(StoreEngine(back)), ToHex(bytes));
    EXPECT_EQ(back.GetSckId(), 7);
    EXPECT_EQ(back.GetHikinukiType(), 1);
    EXPECT_EQ(back.GetFusyoku(), 0);
    EXPECT_EQ(back.GetDanSize(0), 1);
    EXPECT_EQ(back.GetDanSize(3), 2);
    EXPECT_EQ(back.IsResultEmpty(1), 1);
    ASSERT_NE(back.GetDanInfo(1, 3), nullptr);
    EXPECT_EQ(back.GetDanInfo(1, 3)->Hyoukou, 7.0);
    EXPECT_EQ(back.GetDanInfo(2, 3), nullptr);
    // Terrain, water line and slip copy are rebuilt later, not read.
    EXPECT_EQ(back.GetDanInfo(1, 3)->Tikei, nullptr);
    EXPECT_EQ(back.GetDanInfo(1, 3)->MinSlip, nullptr);
    EXPECT_EQ(back.GetRepEngine()->GetSelArcSet(), 2);
    EXPECT_EQ(back.GetRepEngine()->GetRepType(), REPTYPE_SEKOU);
  }
}

TEST(Stg4EngineTest, OldLayoutsWriteAndReadTheirFields) {
  // Version 751: no TypeKussaku, no Syanaga; 731 has no Fsa[2] and no
  // Futyaku[2]. (Written by hand; the search block that follows is the
  // search engine's.)
  for (int version : {751, 731, 749}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CStg4Engine e;
    ChangeSettings(e);
    e.AddDanInfo(0, MakeStep(9.0, 0));
    const bool has732 = version >= 732;
    const std::string own = I(7) + Str(kTwo) + NV + (has732 ? Str(testutil::Cat({{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}})) : "") +
                            StoredWith([](CArchive& ar) { ar << 0.7 << 0.8; }) + I(0) +
                            (version >= 750 ? I(1) : "") +
                            StoredWith([](CArchive& ar) { ar << 1.2 << 1.5 << -9e32 << 0.5 << 10.0; }) +
                            I(2) + I(0) + I(0) + I(0) +
                            StoredWith([](CArchive& ar) { ar << 24.0 << 0.8 << -9e32; }) +
                            (has732 ? StoredWith([](CArchive& ar) { ar << 1.2; }) : "") +
                            I(1) + StoredWith([](CArchive& ar) { ar << 9.0 << 1.25; }) + I(0) + (version >= 733 ? D1 + D2 + D3 : "") +
                            I(0) + I(0) + I(0);
    const std::string bytes = StoreEngine(e);
    EXPECT_EQ(ToHex(bytes.substr(0, own.size())), ToHex(own));

    // A search block the search engine refuses leaves everything as it was.
    CStg4Engine target;
    target.SetSckId(3);
    const std::string before = StoreEngine(target);
    CMemFile f(own + I(99));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException);
    EXPECT_EQ(ToHex(StoreEngine(target)), ToHex(before));
  }

  // Before 700: Fsa[1] stays unset; the reader starts from the defaults.
  {
    DocVersion v(650);
    const std::string myu = StoredWith([](CArchive& ar) { ar << 0.5; });  // within its range 0 to 1
    const std::string bytes = I(5) + D1 + D2 + myu + D1 + I(0) +  // SckId, Fsa[0], Fsa[2], μ, λ, Kasetu
                              D2 + NV + D3 + D1 + D2 + D3 +      // Fsp, skipped, Hikou[0..1], pitch, first
                              I(1) + I(0) + I(0) + I(0) +        // CurSyousa, Keep, Limit, Suiatu
                              D1 + D2 + D3;                      // σck, Futyaku[0], Futyaku[2]
    CStg4Engine e;
    e.SetTypeKussaku(0, 1);
    e.AddDanInfo(0, MakeStep(9.0, 0));
    LoadEngine(e, bytes + oldblocks::OldestSearchEngine(650, 0));
    EXPECT_EQ(e.GetSckId(), 5);
    EXPECT_EQ(e.GetFsa(0), 1.0);
    EXPECT_EQ(e.GetFsa(1), NO_VALUE);
    EXPECT_EQ(e.GetFsa(2), 2.0);
    EXPECT_EQ(e.GetMyu(true), 0.5);
    EXPECT_EQ(e.GetKasetu(), 0);
    EXPECT_EQ(e.GetPfs(), 2.0);
    EXPECT_EQ(e.GetHikou(0), 3.0);
    EXPECT_EQ(e.GetHikou(1), 1.0);
    EXPECT_EQ(e.GetfirstLev(), 3.0);
    EXPECT_EQ(e.GetCurSyousa(), 1);
    EXPECT_EQ(e.IsKeepAllResult(), 0);
    EXPECT_EQ(e.IsLimitTopLevel(), 0);
    EXPECT_EQ(e.IsSuiatu(), 0);
    EXPECT_EQ(e.GetKyodo(), 1.0);
    EXPECT_EQ(e.GetFutyaku(1), NO_VALUE);
    EXPECT_EQ(e.GetFutyaku(2), 3.0);
    EXPECT_EQ(e.GetTypeKussaku(0), 0);
    EXPECT_EQ(e.IsResultEmpty(0), 1);
    EXPECT_EQ(e.GetRepEngine()->GetRepType(), REPTYPE_SEKOU);
    // The same fields written back in that layout (the skipped double as 0).
    EXPECT_EQ(ToHex(StoreEngine(e).substr(0, bytes.size())), ToHex(bytes.substr(0, 48) + Str(Bytes(8, 0)) + bytes.substr(56)));
  }
}

TEST(Stg4EngineTest, OldDisplayFilterBecomesStepFlags) {
  DocVersion v(1199);
  CStg4Engine src;
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 4; ++k) {
      CStg4DanInfo* s = MakeStep(10.0 - k, k);
      s->Hide = 0;
      src.AddDanInfo(m, s);
    }
  src.SetHideKussaku(1);
  // The engine's own part as written at 1142, then a search record that
  // reads at that version.
  DocVersion v1142(1142);
  auto record = [&] {
    CRepEngine r;
    r.SetRepType(REPTYPE_SEKOU);
    const size_t repSize = StoredWith([&](CArchive& ar) { r.Serialize(ar); }).size();
    const std::string all = StoreEngine(src);
    return all.substr(0, all.size() - repSize) + ReadableSekouBytes1142();
  };
  CStg4Engine e;
  LoadEngine(e, record());
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(m * 10 + k);
      EXPECT_EQ(e.GetDanInfo(k, m)->Hide, (m < 2 && k % 2 == 0) ? 1 : 0);
    }
  EXPECT_EQ(e.IsHideKussaku(), 0);

  // HideDan with HideN 1 hides the first two rows; the filter is reset.
  src.SetHideKussaku(0);
  src.SetHideDan(1);
  LoadEngine(e, record());
  EXPECT_EQ(e.GetDanInfo(0, 1)->Hide, 1);
  EXPECT_EQ(e.GetDanInfo(1, 1)->Hide, 1);
  EXPECT_EQ(e.GetDanInfo(2, 1)->Hide, 0);
  EXPECT_EQ(e.IsHideDan(), 0);
  EXPECT_EQ(e.GetHideN(), 1);
}

TEST(Stg4EngineTest, ShortOrHostileRecordsLeaveTheEngineAsItWas) {
  for (int version : {1209, 751, 650}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CStg4Engine src;
    ChangeSettings(src);
    if (version >= 700) {
      src.AddDanInfo(0, MakeStep(9.0, 0));
      src.AddDanInfo(2, MakeStep(8.0, 2));
    }
    const std::string full = StoreEngine(src);

    CStg4Engine target;
    target.AddDanInfo(1, MakeStep(3.0, 1));
    target.SetSckId(42);
    const std::string before = StoreEngine(target);
    for (size_t len = 0; len < full.size(); len += (len < 400 ? 1 : 37)) {
      CMemFile f(full.substr(0, len));
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(target.Serialize(ar), CArchiveException) << len;
    }
    EXPECT_EQ(ToHex(StoreEngine(target)), ToHex(before));
  }

  // A huge or negative step count is refused before anything is allocated.
  DocVersion v(1209);
  CStg4Engine e;
  const std::string good = StoreEngine(e);
  const size_t countAt = 4 + 5 * 8 + 4 * 4 + 8 + 3 * 20 + 2 * 8 + 4 * 4 + 4 * 8;
  ASSERT_EQ(good.substr(countAt, 16), I(0) + I(0) + I(0) + I(0));
  for (int count : {0x7FFFFFFF, -1, 1000}) {
    std::string bad = good;
    bad.replace(countAt + 4, 4, I(count));
    CMemFile f(bad);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(e.Serialize(ar), CArchiveException) << count;
  }
  // A step whose exclusion count is hostile.
  CStg4DanInfo s;
  const std::string step = D2 + D1 + I(3) + D1 + D2 + D3 + I(2) + I(1) + I(0x40000000);
  CMemFile f(step);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(s.Serialize(ar), CArchiveException);
  EXPECT_EQ(s.Hyoukou, NO_VALUE);
}

TEST(Stg4EngineTest, CopyIsDeepAndKeepsTheRestrictionFlag) {
  CStg4Engine src;
  ChangeSettings(src);  // LimitTopLevel 0
  src.SetHideKussaku(1);
  src.AddDanInfo(2, MakeStep(6.0, 3));
  src.GetDanInfo(0, 2)->ResultMesh = new CRepMesh(1, 1);

  CStg4Engine dst;
  dst.AddDanInfo(0, MakeStep(1.0, 1));
  dst.Copy(&src);
  ExpectSameSettings(src, dst);
  EXPECT_EQ(dst.IsLimitTopLevel(), 1);
  EXPECT_EQ(dst.IsHideKussaku(), 1);
  EXPECT_EQ(dst.IsResultEmpty(0), 1);
  ASSERT_EQ(dst.GetDanSize(2), 1);
  CStg4DanInfo* copy = dst.GetDanInfo(0, 2);
  EXPECT_NE(copy, src.GetDanInfo(0, 2));
  EXPECT_EQ(copy->Hyoukou, 6.0);
  EXPECT_EQ(copy->Title, CString("1段掘削直後"));
  EXPECT_EQ(copy->ExcludeHk.GetSize(), 2);
  EXPECT_EQ(copy->ResultMesh, nullptr);  // results are not copied
  EXPECT_EQ(dst.GetRepEngine()->GetSelArcSet(), 2);

  // Independent: changing or dropping the source leaves the copy alone.
  src.GetDanInfo(0, 2)->Hyoukou = 0.0;
  src.GetDanInfo(0, 2)->ExcludeHk.RemoveAll();
  src.Init();
  EXPECT_EQ(copy->Hyoukou, 6.0);
  EXPECT_EQ(copy->ExcludeHk.GetSize(), 2);
  EXPECT_EQ(dst.GetSckId(), 7);
}

namespace {

// A record written out by hand at version 1209: default settings in the
// basic mode (1), one basic step at 5 m with its stored meshes, the filter
// fields, then a fresh search engine. The step's main mesh holds Fs after
// 1.4 and 1.2 at (0, 0); its one extension (kind 1, centre pitch 2) holds
// 1.0 at (0, 0) too, a centre the main mesh covers, so that result is not
// listed.
std::string RecordWithStepMeshes() {
  std::unique_ptr<CRepMesh> mesh(stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.4, 1.2})}));
  std::unique_ptr<CRepMesh> extMesh(stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.0})}));
  std::unique_ptr<CArcSetRadius> ext(CRepEngine::CreateArcSet(1, nullptr));
  ext->m_CenterMesh.m_dXPitch = 2.0;
  const std::string five = StoredWith([](CArchive& ar) { ar << 5.0 << 1.2; });
  const std::string stepBytes = five + I(2) +                        // H, MinFs, HkCount
                                NV + NV + NV +                       // circle
                                I(0) + I(0) + I(0) +                 // stage, hide, no exclusions
                                I(1) + I(3) +                        // a mesh of construction results
                                StoredWith([&](CArchive& ar) { mesh->Serialize(ar, 1209); }) +
                                I(1) + I(1) + testutil::Store(*ext) +  // one extension of kind 1
                                StoredWith([&](CArchive& ar) { extMesh->Serialize(ar, 1209); });
  return I(-1) + NV + NV + NV + NV + NV +          // SckId, Fsa[0..2], μ, λ
         I(1) + I(1) + I(0) + I(0) + NV +           // Kasetu, Fusyoku, Katan, HikinukiType, Fsp
         I(0) + NV + NV + I(0) + NV + NV + I(0) + NV + NV +  // per mode: type, H, L
         NV + NV + I(1) + I(1) + I(1) + I(1) +      // Pitch4, firstLev, CurSyousa 1, Keep, Limit, Suiatu
         NV + NV + NV + NV +                        // σck, Futyaku[0..2]
         I(0) + I(1) + stepBytes + I(0) + I(0) +    // the four lists
         I(0) + I(1) + I(0) + I(0) +                // HideDan, HideN, HideKussaku, HideSounyuu
         FreshSekouBytes();
}

}  // namespace

TEST(Stg4EngineTest, ReadingRebuildsStepTerrainsSlipsAndContours) {
  DocVersion v(1209);
  auto c = stg4_test::CutCase();
  stg4_test::SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, 8}, {40, 8}});
  CStg4Engine* e = c->GetStg4EnginePtr();
  plat::ScopedHeadlessUi ui;
  LoadEngine(*e, RecordWithStepMeshes());
  EXPECT_GE(ui->WaitCursorCount(), 1);
  EXPECT_EQ(ui->WaitCursorDepth(), 0);

  ASSERT_EQ(e->GetDanSize(1), 1);
  CStg4DanInfo* step = e->GetDanInfo(0, 1);
  // The terrain of the cut at 5 m, from the case: a bench at the level.
  ASSERT_NE(step->Tikei, nullptr);
  EXPECT_NEAR(step->Tikei->GetY(17), 5.0, 1e-9);
  EXPECT_NE(step->Suii, nullptr);
  // The meshes carry the search engine's display key and their contours.
  const CRepKey* key = e->GetRepEngine()->GetRepKey();
  ASSERT_NE(step->ResultMesh, nullptr);
  EXPECT_EQ(step->ResultMesh->GetKey(), key);
  EXPECT_NE(step->ResultMesh->GetContour(), nullptr);
  ASSERT_NE(step->ChildMesh, nullptr);
  CRepMesh* ext = step->ChildMesh->GetChild(0)->GetResultMesh();
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(ext->GetKey(), key);
  // Its centre spacing differs from the selected search's: no contours.
  EXPECT_EQ(ext->GetContour(), nullptr);
  // The slip copy is the listed result of minimum Fs after reinforcement.
  ASSERT_NE(step->MinSlip, nullptr);
  EXPECT_EQ(stg4_test::StartOf(step->MinSlip), 12.0);
  // The step keeps its meshes; the search engine has none of them.
  EXPECT_EQ(e->GetRepEngine()->GetResultMesh(), nullptr);
  EXPECT_EQ(e->GetRepEngine()->GetChildMesh(), nullptr);

  // A record cut short anywhere leaves the engine and its steps as they were.
  const std::string full = RecordWithStepMeshes();
  for (size_t len = 0; len < full.size(); len += 7) {
    CMemFile f(full.substr(0, len));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(e->Serialize(ar), CArchiveException) << len;
  }
  ASSERT_EQ(e->GetDanInfo(0, 1), step);
  EXPECT_NE(step->Tikei, nullptr);
  EXPECT_EQ(stg4_test::StartOf(step->MinSlip), 12.0);
  EXPECT_EQ(step->ResultMesh->GetKey(), key);
}

TEST(Stg4EngineTest, CopiedStepsStandOnTheCaseTerrain) {
  auto c = stg4_test::CutCase();
  CStg4Engine src;
  src.AddDanInfo(0, stg4_test::Step(5.0));
  src.AddDanInfo(1, stg4_test::Step(5.0));
  src.AddDanInfo(1, stg4_test::Step(12.0));
  CStg4Engine* e = c->GetStg4EnginePtr();
  e->Copy(&src);
  ASSERT_NE(e->GetDanInfo(0, 0)->Tikei, nullptr);
  EXPECT_NEAR(e->GetDanInfo(0, 0)->Tikei->GetY(17), 3.0, 1e-9);  // planned
  ASSERT_NE(e->GetDanInfo(0, 1)->Tikei, nullptr);
  EXPECT_NEAR(e->GetDanInfo(0, 1)->Tikei->GetY(17), 5.0, 1e-9);  // the cut at 5 m
  EXPECT_NEAR(e->GetDanInfo(1, 1)->Tikei->GetY(17), 7.0, 1e-9);  // nothing cut yet
  // The source, without a case, has no terrain to give its own steps.
  EXPECT_EQ(src.GetDanInfo(0, 1)->Tikei, nullptr);
}

// A stored planned or allowed safety factor, μ, λ, strength or bond stress
// that the construction-stage dialog never allows (an infinity, NaN, 1e308,
// a number past its range) is read as no value, in the current layout and
// the older ones, and the record's other conditions as they were stored; a
// value past a bound by the error of a rounding (1.0000000000000002 for 1)
// is that bound. Each value is found in the writer's record by a distinct
// marker set before writing.
TEST(Stg4EngineTest, StoredConditionsOutsideTheirRangeAreReadAsNoValue) {
  struct Field {
    const char* what;
    void (*set)(CStg4Engine&, double);
    double (*get)(const CStg4Engine&);
    double lo, hi;  // the dialog's range
  };
  const Field fields[] = {
      {"Fsp", [](CStg4Engine& e, double v) { e.SetPfs(v); }, [](const CStg4Engine& e) { return e.GetPfs(); }, 0, 9.99},
      {"Fsa normal", [](CStg4Engine& e, double v) { e.SetFsa(0, v); },
       [](const CStg4Engine& e) { return e.GetFsa(0); }, 0, 9.99},
      {"Fsa earthquake", [](CStg4Engine& e, double v) { e.SetFsa(1, v); },
       [](const CStg4Engine& e) { return e.GetFsa(1); }, 0, 9.99},
      {"Fsa temporary", [](CStg4Engine& e, double v) { e.SetFsa(2, v); },
       [](const CStg4Engine& e) { return e.GetFsa(2); }, 0, 9.99},
      {"μ", [](CStg4Engine& e, double v) { e.SetMyu(v); }, [](const CStg4Engine& e) { return e.GetMyu(true); }, 0, 1},
      {"λ", [](CStg4Engine& e, double v) { e.SetRamda(v); }, [](const CStg4Engine& e) { return e.GetRamda(); }, 0, 1},
      {"σck", [](CStg4Engine& e, double v) { e.SetKyodo(v); }, [](const CStg4Engine& e) { return e.GetKyodo(); }, 0,
       99},
      {"τc normal", [](CStg4Engine& e, double v) { e.SetFutyaku(0, v); },
       [](const CStg4Engine& e) { return e.GetFutyaku(0); }, 0.1, 9.9},
      {"τc earthquake", [](CStg4Engine& e, double v) { e.SetFutyaku(1, v); },
       [](const CStg4Engine& e) { return e.GetFutyaku(1); }, 0.1, 9.9},
      {"τc temporary", [](CStg4Engine& e, double v) { e.SetFutyaku(2, v); },
       [](const CStg4Engine& e) { return e.GetFutyaku(2); }, 0.1, 9.9},
  };
  // Markers within every range, one a field.
  auto marker = [](size_t i) { return 0.5 + 0.01 * static_cast<double>(i + 1); };
  // The stored value and what is read, by the field's range.
  struct Value {
    const char* what;
    double (*stored)(const Field&);
    double (*read)(const Field&);
  };
  static const Value values[] = {
      {"+inf", [](const Field&) { return std::numeric_limits<double>::infinity(); }, [](const Field&) { return NO_VALUE; }},
      {"-inf", [](const Field&) { return -std::numeric_limits<double>::infinity(); }, [](const Field&) { return NO_VALUE; }},
      {"NaN", [](const Field&) { return std::numeric_limits<double>::quiet_NaN(); }, [](const Field&) { return NO_VALUE; }},
      {"1e308", [](const Field&) { return 1e308; }, [](const Field&) { return NO_VALUE; }},
      {"a step past the top", [](const Field& f) { return f.hi + 0.01; }, [](const Field&) { return NO_VALUE; }},
      {"a step below the bottom", [](const Field& f) { return f.lo - 0.01; }, [](const Field&) { return NO_VALUE; }},
      {"the top by a rounding's error", [](const Field& f) { return f.hi * (1 + 2.3e-16); },
       [](const Field& f) { return f.hi; }},
      {"the top", [](const Field& f) { return f.hi; }, [](const Field& f) { return f.hi; }},
      {"the bottom", [](const Field& f) { return f.lo; }, [](const Field& f) { return f.lo; }},
      {"no value", [](const Field&) { return NO_VALUE; }, [](const Field&) { return NO_VALUE; }},
  };
  // The layouts: the current one, 700 to 751 and below 700 (without the
  // earthquake Fsa and τc).
  for (int version : {1209, 756, 600}) {
    DocVersion v(version);
    CStg4Engine written;
    for (size_t i = 0; i < std::size(fields); ++i) fields[i].set(written, marker(i));
    // The engine's own items from its writer, the search record of the
    // version after them.
    const std::string all = StoreEngine(written);
    const std::string search = oldblocks::StoreRep(*written.GetRepEngine());
    const std::string record = all.substr(0, all.size() - search.size()) + oldblocks::SearchEngine(version, REPTYPE_SEKOU, 0);
    // Where each marker is; a field the layout does not hold is read as no
    // value.
    std::vector<size_t> at(std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
      const std::string stored = StoredWith([&](CArchive& ar) { ar << marker(i); });
      at[i] = record.find(stored);
      if (at[i] != std::string::npos) {
        EXPECT_EQ(record.find(stored, at[i] + 1), std::string::npos) << fields[i].what;
      }
    }
    for (size_t i : {size_t{2}, size_t{8}}) EXPECT_EQ(at[i] == std::string::npos, version < 700) << fields[i].what;
    for (size_t i = 0; i < std::size(fields); ++i) {
      const Field& f = fields[i];
      if (at[i] == std::string::npos) continue;
      for (const Value& value : values) {
        SCOPED_TRACE(std::to_string(version) + " " + f.what + " " + value.what);
        std::string bytes = record;
        bytes.replace(at[i], 8, StoredWith([&](CArchive& ar) { ar << value.stored(f); }));
        CStg4Engine back;
        ASSERT_NO_THROW(LoadEngine(back, bytes));
        EXPECT_EQ(f.get(back), value.read(f));
        for (size_t k = 0; k < std::size(fields); ++k) {
          if (k == i) continue;
          EXPECT_EQ(fields[k].get(back), at[k] == std::string::npos ? NO_VALUE : marker(k)) << fields[k].what;
        }
      }
    }
  }
}

}  // namespace TALUSK_UNITY_ID
