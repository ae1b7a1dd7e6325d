/*
 * Checks a stage-2 engine on its own, without a design case around it. The settings tests fill
 * engines with the shared sample or a few values, then reset, copy, assign or look up. Where whole
 * engines are compared, their serialized bytes stand for the stored settings and separate checks
 * cover what the record does not hold. Material ranges drive a walk through a small catalogue,
 * which ResetKikakuCount starts and GetNextKikaku advances one size at a time. The trial tests set
 * from, to and pitch values, count one dimension with GetPatternSize and then the combined
 * dimensions with GetPatternSizeTotal. Each test builds its own engines, so no state passes
 * between tests.
 */
#include "core/stages/stg2_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/stages/stg2_sample.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::DocVersion;
using testutil::StoredWith;

namespace {

// The stored settings as one byte string, so that two engines can be compared in a single check.
// The version is held at 1209 while writing, because the layout depends on it. Anything outside
// the record goes unnoticed here and needs a check of its own.
std::string Record(CStg2Engine& e) {
  DocVersion v(1209);
  return StoredWith([&](CArchive& ar) { e.Serialize(ar); });
}

// One row of the defaults table. The getter returns double so that switches, counts and lengths
// fit the same table; the small integers used here convert exactly, so comparing with == loses
// nothing.
struct Default {
  const char* name;
  std::function<double(CStg2Engine&)> get;
  double value;
};

}  // namespace

// Pins the values of an engine nobody has touched. Other tests rely on them, both for what a reset
// must restore and for what a copy or an assignment must leave alone.
TEST(Stg2EngineSettings, FreshEngineHoldsTheDefaults) {
  CStg2Engine e;
  const double NV = NO_VALUE;
  const Default table[] = {
      {"KankakuFrom", [](CStg2Engine& x) { return x.KankakuFrom; }, NV},
      {"KankakuTo", [](CStg2Engine& x) { return x.KankakuTo; }, NV},
      {"KankakuPitch", [](CStg2Engine& x) { return x.KankakuPitch; }, NV},
      {"KankakuNini", [](CStg2Engine& x) { return x.KankakuNini; }, 0},
      {"KankakuList[0]", [](CStg2Engine& x) { return x.KankakuList[0]; }, 1.0},
      {"KankakuList[1]", [](CStg2Engine& x) { return x.KankakuList[1]; }, 1.2},
      {"KankakuList[2]", [](CStg2Engine& x) { return x.KankakuList[2]; }, 1.5},
      {"KankakuList[3]", [](CStg2Engine& x) { return x.KankakuList[3]; }, NV},
      {"KankakuList[4]", [](CStg2Engine& x) { return x.KankakuList[4]; }, NV},
      {"DanFrom", [](CStg2Engine& x) { return x.DanFrom; }, -1},
      {"DanTo", [](CStg2Engine& x) { return x.DanTo; }, -1},
      {"DanPitch", [](CStg2Engine& x) { return x.DanPitch; }, -1},
      {"KakudoFrom", [](CStg2Engine& x) { return x.KakudoFrom; }, NV},
      {"KakudoTo", [](CStg2Engine& x) { return x.KakudoTo; }, NV},
      {"KakudoPitch", [](CStg2Engine& x) { return x.KakudoPitch; }, NV},
      {"KakudoChokkaku", [](CStg2Engine& x) { return x.KakudoChokkaku; }, 0},
      {"UtnKatamuki", [](CStg2Engine& x) { return x.UtnKatamuki; }, 0},
      {"UtnKatamukiKakudo", [](CStg2Engine& x) { return x.UtnKatamukiKakudo; }, 15.0},
      {"UtnKakudoMin", [](CStg2Engine& x) { return x.UtnKakudoMin; }, 5.0},
      {"TateMode", [](CStg2Engine& x) { return x.TateMode; }, 0},
      {"TateBairitu", [](CStg2Engine& x) { return x.TateBairitu; }, 1.0},
      {"TateKotei", [](CStg2Engine& x) { return x.TateKotei; }, NV},
      {"NagasaMode", [](CStg2Engine& x) { return x.NagasaMode; }, 0},
      {"NagasaOld", [](CStg2Engine& x) { return x.NagasaOld; }, NV},
      {"MarumeOn", [](CStg2Engine& x) { return x.MarumeOn; }, 1},
      {"MarumeTani", [](CStg2Engine& x) { return x.MarumeTani; }, 0.5},
      {"YochoVal", [](CStg2Engine& x) { return x.YochoVal; }, 0.1},
      {"YochoOn", [](CStg2Engine& x) { return x.YochoOn; }, 0},
      {"TaisyoSuberi[0]", [](CStg2Engine& x) { return x.TaisyoSuberi[0]; }, 1},
      {"TaisyoSuberi[1]", [](CStg2Engine& x) { return x.TaisyoSuberi[1]; }, 1},
      {"TaisyoSuberi[2]", [](CStg2Engine& x) { return x.TaisyoSuberi[2]; }, 1},
      {"L2Saiteki", [](CStg2Engine& x) { return x.L2Saiteki; }, 0},
      {"LFrom", [](CStg2Engine& x) { return x.LFrom; }, NV},
      {"LTo", [](CStg2Engine& x) { return x.LTo; }, NV},
      {"LPitch", [](CStg2Engine& x) { return x.LPitch; }, NV},
      {"Lmin", [](CStg2Engine& x) { return x.Lmin; }, 2.0},
      {"L2From", [](CStg2Engine& x) { return x.L2From; }, NV},
      {"L2To", [](CStg2Engine& x) { return x.L2To; }, NV},
      {"L2Pitch", [](CStg2Engine& x) { return x.L2Pitch; }, NV},
      {"L2min", [](CStg2Engine& x) { return x.L2min; }, NV},
      {"HaitiKousei", [](CStg2Engine& x) { return x.HaitiKousei; }, 0},
      {"material ranges", [](CStg2Engine& x) { return x.GetKikakuHaniSize(); }, 0},
      {"GetUseFushoku", [](CStg2Engine& x) { return x.GetUseFushoku(); }, 0},
      {"GetSakukouSelect", [](CStg2Engine& x) { return x.GetSakukouSelect(); }, 1},
      {"GetSakukouVal", [](CStg2Engine& x) { return x.GetSakukouVal(); }, NV},
      {"GetKyodo", [](CStg2Engine& x) { return x.GetKyodo(); }, NV},
      {"GetFutyaku(0)", [](CStg2Engine& x) { return x.GetFutyaku(0); }, NV},
      {"GetFutyaku(1)", [](CStg2Engine& x) { return x.GetFutyaku(1); }, NV},
      {"GetFutyaku(2)", [](CStg2Engine& x) { return x.GetFutyaku(2); }, NV},
      {"GetUseParts", [](CStg2Engine& x) { return x.GetUseParts(); }, 0},
      {"GetPartsSelect", [](CStg2Engine& x) { return x.GetPartsSelect(); }, -1},
      {"GetPartsHani", [](CStg2Engine& x) { return x.GetPartsHani(); }, 0},
      {"GetPartsHaniY1", [](CStg2Engine& x) { return x.GetPartsHaniY1(); }, NV},
      {"GetPartsHaniY2", [](CStg2Engine& x) { return x.GetPartsHaniY2(); }, NV},
      {"GetSckId", [](CStg2Engine& x) { return x.GetSckId(); }, -1},
      {"GetFsa(0)", [](CStg2Engine& x) { return x.GetFsa(0); }, NV},
      {"GetFsa(1)", [](CStg2Engine& x) { return x.GetFsa(1); }, NV},
      {"GetFsa(2)", [](CStg2Engine& x) { return x.GetFsa(2); }, NV},
      {"GetMyu(true)", [](CStg2Engine& x) { return x.GetMyu(true); }, NV},
      {"GetRamda", [](CStg2Engine& x) { return x.GetRamda(); }, NV},
      {"GetTypeSendan", [](CStg2Engine& x) { return x.GetTypeSendan(); }, 1},
      {"GetAlfaType", [](CStg2Engine& x) { return x.GetAlfaType(); }, 0},
      {"GetTeikoType", [](CStg2Engine& x) { return x.GetTeikoType(); }, 0},
      {"GetHikitomeType", [](CStg2Engine& x) { return x.GetHikitomeType(); }, 1},
      {"GetHikinukiType", [](CStg2Engine& x) { return x.GetHikinukiType(); }, 0},
      {"GetFixedAlfa", [](CStg2Engine& x) { return x.GetFixedAlfa(); }, NV},
      {"GetFixedAlfaCenterSlide", [](CStg2Engine& x) { return x.GetFixedAlfaCenterSlide(); }, NV},
      {"NnfKokaAlpha", [](CStg2Engine& x) { return x.NnfKokaAlpha; }, NV},
      {"NnfNValue", [](CStg2Engine& x) { return x.NnfNValue; }, -1},
      {"NnfSoilType", [](CStg2Engine& x) { return x.NnfSoilType; }, 0},
      {"NnfTableSet", [](CStg2Engine& x) { return x.NnfTableSet; }, 0},
      {"NnfFaiIndex", [](CStg2Engine& x) { return x.NnfFaiIndex; }, 0},
      {"Lmax", [](CStg2Engine& x) { return x.Lmax; }, 99.9},
      {"NnfSiteiKeisu", [](CStg2Engine& x) { return x.NnfSiteiKeisu; }, 0},
      {"NnfUseFixedAlfa", [](CStg2Engine& x) { return x.NnfUseFixedAlfa; }, 0},
      {"GetHokyoHosei", [](CStg2Engine& x) { return x.GetHokyoHosei(); }, 0},
      {"GetHoseiAngle", [](CStg2Engine& x) { return x.GetHoseiAngle(); }, -10.0},
      {"NnfChokkaku", [](CStg2Engine& x) { return x.NnfChokkaku; }, 1},
      {"NnfKakudo", [](CStg2Engine& x) { return x.NnfKakudo; }, NV},
      {"NnfIdoatu[0]", [](CStg2Engine& x) { return x.NnfIdoatu[0]; }, NV},
      {"NnfIdoatu[5]", [](CStg2Engine& x) { return x.NnfIdoatu[5]; }, NV},
      {"NnfChokkakuKakudo", [](CStg2Engine& x) { return x.NnfChokkakuKakudo; }, NV},
      {"NnfDansuu[0]", [](CStg2Engine& x) { return x.NnfDansuu[0]; }, 0},
      {"NnfDansuu[5]", [](CStg2Engine& x) { return x.NnfDansuu[5]; }, 0},
      {"NnfAlphaAdj[5]", [](CStg2Engine& x) { return x.NnfAlphaAdj[5]; }, NV},
      {"NnfAlpha[5]", [](CStg2Engine& x) { return x.NnfAlpha[5]; }, NV},
      {"NnfCurIdoatu", [](CStg2Engine& x) { return x.NnfCurIdoatu; }, NV},
      {"NnfCurAlphaAdj", [](CStg2Engine& x) { return x.NnfCurAlphaAdj; }, NV},
      {"NnfCurAlpha", [](CStg2Engine& x) { return x.NnfCurAlpha; }, NV},
      {"NnfChanged", [](CStg2Engine& x) { return x.NnfChanged; }, 0},
      {"NnfTryAll", [](CStg2Engine& x) { return x.NnfTryAll; }, 0},
      {"ResultFilterFs", [](CStg2Engine& x) { return x.ResultFilterFs; }, 1},
      {"ResultFilterHan", [](CStg2Engine& x) { return x.ResultFilterHan; }, 1},
      {"SortKey[0]", [](CStg2Engine& x) { return x.SortKey[0]; }, 0},
      {"SortKey[1]", [](CStg2Engine& x) { return x.SortKey[1]; }, 0},
      {"SortKey[2]", [](CStg2Engine& x) { return x.SortKey[2]; }, 0},
      {"thickness candidates", [](CStg2Engine& x) { return x.HanAtumiList.GetSize(); }, 0},
      {"Incident.SeracRule", [](CStg2Engine& x) { return x.Incident.SeracRule; }, 0},
      {"Incident.PatternGTF[0].x", [](CStg2Engine& x) { return x.Incident.PatternGTF[0].x; }, 2.0},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports each wrong
  // default by its name.
  for (const Default& d : table) EXPECT_EQ(d.get(e), d.value) << d.name;

  EXPECT_EQ(e.GetStageNum(), 2);
  EXPECT_TRUE(e.IsResultEmpty());
  // Without a result list the accessor gives null, so callers must test it before use.
  EXPECT_EQ(e.GetHokyoResArray(), nullptr);
  EXPECT_EQ(e.GetSelectedHkPattern(), nullptr);
  // Names and priorities count from 1 while the index counts from 0: Area[0] is "範囲 1" with
  // priority 1, and Area[9] is "範囲 10" with priority 10.
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) {
    EXPECT_EQ(e.Area[i].Name, Format("範囲 %d", i + 1)) << i;
    EXPECT_EQ(e.Area[i].Priority, i + 1) << i;
    EXPECT_EQ(e.Area[i].NoriLength, NV) << i;
    EXPECT_EQ(e.Area[i].ExtendFrame, 1) << i;
    EXPECT_EQ(e.HanArea[i].m_nHokyoNum, -1) << i;
  }
}

// The argument of GetMyu asks for the stored value. With false, pull-out type 1 replaces the
// stored 0.6 by 1.0; with true, 0.6 comes back whatever the type, so the setting survives the
// switch.
TEST(Stg2EngineSettings, MyuIsOneWhenPullOutIsNotConsidered) {
  CStg2Engine e;
  e.SetMyu(0.6);
  EXPECT_EQ(e.GetMyu(false), 0.6);
  e.SetHikinukiType(1);
  EXPECT_EQ(e.GetMyu(false), 1.0);
  EXPECT_EQ(e.GetMyu(true), 0.6);
}

// Separates what a reset restores from what it must keep. The counters, the trial thickness and
// the facing records get values unlike their defaults first, so a reset that touched them would
// show.
TEST(Stg2EngineSettings, ClearResetsTheSettingsButKeepsTheWorkingCounters) {
  CStg2Engine e;
  stg2_test::Fill(e);
  e.KankakuIdx = 3;
  e.DanIdx = 4;
  e.KakudoIdx = 5;
  e.NagasaIdx = 6;
  e.ExtraIdx = 7;
  e.HaniIdx = 1;
  e.KeiIdx = 2;
  e.HanAtusaTrial = 0.2;
  e.HanAtumiList.Add(new HanAtumiItem{2, 0.15, 0.3});
  e.HanArea[2].m_nHokyoNum = 4;
  e.Reserved = 1;
  e.Init();

  CStg2Engine fresh;
  // Given the same value by hand, the two engines cannot differ in this flag when their records
  // are compared.
  fresh.SetZeroHosei(1);  // Clear leaves it alone
  // Covers the stored settings in one go. The checks after it are for the ranges, lists, counters
  // and flags that deserve a message of their own or are not in the record.
  EXPECT_EQ(Record(e), Record(fresh));
  EXPECT_EQ(e.GetKikakuHaniSize(), 0);
  EXPECT_EQ(e.HanAtumiList.GetSize(), 0);
  EXPECT_EQ(e.TaisyoSuberi[0], 1);
  EXPECT_EQ(e.SortKey[2], 0);
  EXPECT_EQ(e.NnfDansuu[3], 0);
  EXPECT_EQ(e.Area[3].Name, "範囲 4");
  EXPECT_EQ(e.GetZeroHosei(), 1);
  EXPECT_EQ(e.KankakuIdx, 3);
  EXPECT_EQ(e.DanIdx, 4);
  EXPECT_EQ(e.KakudoIdx, 5);
  EXPECT_EQ(e.NagasaIdx, 6);
  EXPECT_EQ(e.ExtraIdx, 7);
  EXPECT_EQ(e.HaniIdx, 1);
  EXPECT_EQ(e.KeiIdx, 2);
  EXPECT_EQ(e.HanAtusaTrial, 0.2);
  EXPECT_EQ(e.HanArea[2].m_nHokyoNum, 4);
  EXPECT_EQ(e.Reserved, 1);
}

// IsResultEmpty tells whether a list exists, not whether it has entries. Both ways of dropping the
// list are tried, and the list is made again in between so that the second has something to drop.
TEST(Stg2EngineSettings, ClearAndDeleteResultAllDropTheResultList) {
  CStg2Engine e;
  // Source and target are the same engine, which has no list, and none is created by the call.
  e.CopyHokyoResArray(&e);  // the list itself is not copied onto itself
  EXPECT_TRUE(e.IsResultEmpty());
  CStg2Engine other;
  e.CopyHokyoResArray(&other);  // a source without a list leaves an empty list
  ASSERT_FALSE(e.IsResultEmpty());
  // The list exists now but holds nothing, so the count is 0 although IsResultEmpty is false.
  EXPECT_EQ(e.GetResultCount(), 0);
  EXPECT_EQ(e.GetSelectedHkPattern(), nullptr);
  e.HanAtumiList.Add(new HanAtumiItem);
  e.DeleteResultAll();
  EXPECT_TRUE(e.IsResultEmpty());
  // Dropping the results also empties the thickness candidates, which were added separately.
  EXPECT_EQ(e.HanAtumiList.GetSize(), 0);
  e.CopyHokyoResArray(&other);
  e.Clear();
  EXPECT_TRUE(e.IsResultEmpty());
}

// Copy must carry over the stored record and some settings outside it, but not the working state.
// The source therefore gets counters and facing data that would show up in the target if they were
// copied.
TEST(Stg2EngineSettings, CopyTakesEveryStoredSettingAndOwnCopiesOfTheRanges) {
  CStg2Engine src;
  stg2_test::Fill(src);
  src.KankakuIdx = 9;
  src.HanAtusaTrial = 0.3;
  src.HanAtumiList.Add(new HanAtumiItem{1, 0.2, NO_VALUE});
  src.HanArea[0].m_nHokyoNum = 3;

  CStg2Engine dst;
  dst.Copy(&src);
  EXPECT_EQ(Record(dst), Record(src));
  // Settings that are not stored come along too.
  EXPECT_EQ(dst.TaisyoSuberi[0], 0);
  EXPECT_EQ(dst.TaisyoSuberi[1], 1);
  EXPECT_EQ(dst.NnfDansuu[5], 7);
  EXPECT_EQ(dst.NnfAlpha[2], 0.375);
  EXPECT_EQ(dst.NnfChokkakuKakudo, 10.0);
  EXPECT_EQ(dst.NnfCurAlpha, 0.75);
  EXPECT_EQ(dst.NnfChanged, 1);
  // Working state, the third sort key and the facing records do not.
  EXPECT_EQ(dst.SortKey[2], 0);
  EXPECT_EQ(dst.KankakuIdx, 0);
  EXPECT_EQ(dst.HanAtusaTrial, NO_VALUE);
  EXPECT_EQ(dst.HanAtumiList.GetSize(), 0);
  EXPECT_EQ(dst.HanArea[0].m_nHokyoNum, -1);

  // The copy is the copy's own.
  const std::string before = Record(src);
  // Changes a range, an area and a pattern in the copy. If one of them were shared with the
  // source, the source's record would change as well.
  dst.GetKikakuHani(0)->SetNames("パイプ", "スーパーダグシム", "D26", "D26");
  dst.Area[0].Memo = "変更";
  dst.Incident.PatternHAL[0].x = 3.0;
  EXPECT_EQ(Record(src), before);
  EXPECT_EQ(src.GetKikakuHani(0)->GetSyubetu(), "ネジ節棒鋼");

  // The ranges are appended; a copy onto itself changes nothing.
  CStg2Engine twice;
  twice.Copy(&src);
  twice.Copy(&src);
  // The sample has two ranges and each Copy appends two, giving 4. A caller who wants a plain
  // replacement has to empty the target's ranges first.
  EXPECT_EQ(twice.GetKikakuHaniSize(), 4);
  // Because ranges are appended, a self-copy that was not held back would take the count from 2 to
  // 4 and change the record.
  src.Copy(&src);
  EXPECT_EQ(Record(src), before);
}

// The assignment operator is not a short form of Copy: it leaves out the material ranges, the L
// and L2 searches, the special parts, the method options and more. Swapping one for the other
// loses or adds settings without any error.
TEST(Stg2EngineSettings, AssignmentCopiesTheNarrowerSet) {
  CStg2Engine src;
  stg2_test::Fill(src);
  CStg2Engine dst;
  dst = src;
  // Copied.
  EXPECT_EQ(dst.KankakuFrom, 1.25);
  EXPECT_EQ(dst.KankakuNini, 1);
  EXPECT_EQ(dst.KankakuList[4], 2.375);
  EXPECT_EQ(dst.DanPitch, 3);
  EXPECT_EQ(dst.KakudoChokkaku, 1);
  EXPECT_EQ(dst.UtnKakudoMin, 3.5);
  EXPECT_EQ(dst.TateKotei, 1.75);
  // Assignment carries the old length value 4.5 along, whereas reading a record clears it.
  EXPECT_EQ(dst.NagasaOld, 4.5);
  EXPECT_EQ(dst.YochoOn, 1);
  EXPECT_EQ(dst.Area[3].Name, "法面 B");
  EXPECT_EQ(dst.GetUseFushoku(), 1);
  EXPECT_EQ(dst.GetSakukouVal(), 65.0);
  EXPECT_EQ(dst.GetKyodo(), 24.0);
  EXPECT_EQ(dst.GetFutyaku(2), 1.0);
  EXPECT_EQ(dst.GetSckId(), 4);
  EXPECT_EQ(dst.GetFsa(2), 1.375);
  EXPECT_EQ(dst.GetMyu(true), 0.7);
  EXPECT_EQ(dst.GetRamda(), 0.8);
  EXPECT_EQ(dst.GetTypeSendan(), 0);
  EXPECT_EQ(dst.GetAlfaType(), 3);
  EXPECT_EQ(dst.GetTeikoType(), 2);
  EXPECT_EQ(dst.GetHikitomeType(), 0);
  EXPECT_EQ(dst.GetHikinukiType(), 1);
  EXPECT_EQ(dst.GetFixedAlfa(), 35.5);
  // Not copied.
  EXPECT_EQ(dst.L2Saiteki, 0);
  // Fields left out keep the target's own values, which are the defaults here because the target
  // is fresh.
  EXPECT_EQ(dst.LFrom, NO_VALUE);
  EXPECT_EQ(dst.L2min, NO_VALUE);
  EXPECT_EQ(dst.TaisyoSuberi[0], 1);
  EXPECT_EQ(dst.HaitiKousei, 0);
  EXPECT_EQ(dst.GetKikakuHaniSize(), 0);
  EXPECT_EQ(dst.GetUseParts(), 0);
  EXPECT_EQ(dst.GetPartsSelect(), -1);
  EXPECT_EQ(dst.GetFixedAlfaCenterSlide(), NO_VALUE);
  EXPECT_EQ(dst.Lmax, 99.9);
  EXPECT_EQ(dst.GetHoseiAngle(), -10.0);
  EXPECT_EQ(dst.ResultFilterFs, 1);
  EXPECT_EQ(dst.SortKey[0], 0);
  EXPECT_EQ(dst.Incident.SeracRule, 0);
}

// Covers setting, finding and resetting areas. Valid indices run from 0 to 9, and the lookup by
// priority takes a number counted from 0, so argument n finds priority n + 1.
TEST(Stg2EngineSettings, Areas) {
  CStg2Engine e;
  CHokyoArea a;
  a.Name = "上段";
  a.Priority = 1;
  a.NoriLength = 8.5;
  // Moves area 0 off priority 1, so that the area set next is the only one that has it.
  e.Area[0].Priority = 5;
  e.SetAreaSetting(4, &a);
  // Indices just outside 0 to 9 are ignored instead of written.
  e.SetAreaSetting(-1, &a);
  e.SetAreaSetting(10, &a);
  EXPECT_EQ(e.Area[4].Name, "上段");
  EXPECT_EQ(e.Area[4].NoriLength, 8.5);
  a.NoriLength = 1.0;
  EXPECT_EQ(e.Area[4].NoriLength, 8.5);  // a copy

  EXPECT_EQ(e.GetAreaPtrFromID(0), &e.Area[0]);
  EXPECT_EQ(e.GetAreaPtrFromID(9), &e.Area[9]);
  EXPECT_EQ(e.GetAreaPtrFromID(-1), nullptr);
  EXPECT_EQ(e.GetAreaPtrFromID(10), nullptr);

  // Priorities now: 5, 2, 3, 4, 1, 6, ...: the first area of each priority.
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(0), 4);
  // Argument 4 asks for priority 5, which area 0 was given above.
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(4), 0);
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(1), 1);
  // Areas 1 and 7 now share priority 2, and the lower index must win. Area 7 gives up priority 8
  // by this, so asking for it finds nothing.
  e.Area[7].Priority = 2;
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(1), 1);
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(7), -1);  // no area has priority 8 now
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(-5), -1);

  e.ClearAreaData();
  EXPECT_EQ(e.Area[4].Name, "範囲 5");
  EXPECT_EQ(e.Area[4].Priority, 5);
  EXPECT_EQ(e.Area[4].NoriLength, NO_VALUE);
  // The reset gave area 7 its priority 8 back, so the lookup that returned -1 above succeeds
  // again.
  EXPECT_EQ(e.GetAreaIdFromPrioryNum(7), 7);
}

// AddMatName returns the index of the new range and accepts a second range of the same kind and
// material. An index outside the list gives null.
TEST(Stg2EngineSettings, MaterialRanges) {
  CStg2Engine e;
  EXPECT_EQ(e.AddMatName("ネジ節棒鋼", "AS345メッキボルト", "D19", "D25"), 0);
  EXPECT_EQ(e.AddMatName("異形棒鋼", "異形棒鋼（SD345）", "D13", "D16"), 1);
  EXPECT_EQ(e.AddMatName("ネジ節棒鋼", "AS345メッキボルト", "D29", "D32"), 2);
  ASSERT_EQ(e.GetKikakuHaniSize(), 3);
  EXPECT_EQ(e.GetKikakuHani(1)->GetYobikei2(), "D16");
  EXPECT_EQ(e.GetKikakuHani(-1), nullptr);
  EXPECT_EQ(e.GetKikakuHani(3), nullptr);

  // The first of two ranges of the same kind and material answers.
  CString first = "x", last = "y";
  EXPECT_EQ(e.IsUseableMatName("ネジ節棒鋼", "AS345メッキボルト", &first, &last), 1);
  EXPECT_EQ(first, "D19");
  EXPECT_EQ(last, "D25");
  first = "x";
  last = "y";
  // The kind comes from range 0 and the material from range 1. Both must match within one range,
  // so the answer is 0 and the output strings keep what the caller had put in them.
  EXPECT_EQ(e.IsUseableMatName("ネジ節棒鋼", "異形棒鋼（SD345）", &first, &last), 0);
  EXPECT_EQ(first, "x");
  EXPECT_EQ(last, "y");

  e.ResetMatName();
  EXPECT_EQ(e.GetKikakuHaniSize(), 0);
  EXPECT_EQ(e.IsUseableMatName("ネジ節棒鋼", "AS345メッキボルト", &first, &last), 0);
}

// Calls with no ranges, an empty catalogue or a null catalogue must end in a plain "nothing
// found". The headless user interface records messages, so the test can tell which call spoke.
TEST(Stg2EngineSettings, CatalogueOperationsAreQuietWithoutRangesOrCatalogue) {
  plat::ScopedHeadlessUi ui;
  CStg2Engine e;
  CKikaku catalogue;
  // Nothing to check and nothing to walk without ranges.
  e.CheckKohoType(3, &catalogue);
  e.ResetKikakuCount();
  EXPECT_EQ(e.HaniIdx, 0);
  // The size index starts one before the first size, since a step advances it before a size is
  // read.
  EXPECT_EQ(e.KeiIdx, -1);
  KikakuPac pack;
  EXPECT_FALSE(e.GetNextKikaku(&catalogue, nullptr, &pack));
  EXPECT_EQ(e.GetKouzaiType(&catalogue, 0), -1);

  // Ranges naming nothing the catalogue holds: kept, and no type.
  e.AddMatName("ネジ節棒鋼", "AS345メッキボルト", "D19", "D25");
  // A material the catalogue does not know cannot be judged against a method, so its range is
  // kept.
  e.CheckKohoType(3, &catalogue);
  e.CheckKohoType(3, nullptr);
  EXPECT_EQ(e.GetKikakuHaniSize(), 1);
  EXPECT_FALSE(e.GetNextKikaku(&catalogue, nullptr, &pack));
  EXPECT_EQ(e.GetKouzaiType(&catalogue, 0), -1);
  EXPECT_EQ(e.GetKouzaiType(nullptr, 0), -1);
  // Only the walk tells the user of the range it could not find.
  ASSERT_EQ(ui->Shown().size(), 1u);
  // Find returns -1 when the text is absent, so this requires the message to name the kind that
  // was not found.
  EXPECT_NE(ui->Shown()[0].text.Find("種別「ネジ節棒鋼」"), -1);
}

// One material that is not permitted for the new method empties the whole range list. Ranges that
// the catalogue does not know go with it, though on their own they would stay.
TEST(Stg2EngineSettings, MethodChangeDropsRangesOfAMaterialTheMethodMayNotUse) {
  CKikaku catalogue;
  CKikakuZai* z = cattest::NewZai("AS345メッキボルト", {"D19", "D22"}, 1);
  // Permits the material for method 4; the flag for method 3 is left as the helper made it, and
  // the last step depends on that.
  z->m_nKoho[4] = 1;
  cattest::AddSyu(catalogue, cattest::NewSyu("ネジ節棒鋼", {z}));
  CStg2Engine e;
  e.AddMatName("ネジ節棒鋼", "AS345メッキボルト", "D22", "D22");
  e.AddMatName("other", "other", "", "");
  EXPECT_EQ(e.GetKouzaiType(&catalogue, 0), 1);
  // The second range names nothing in the catalogue and index 2 is past the end; both give -1.
  EXPECT_EQ(e.GetKouzaiType(&catalogue, 1), -1);
  EXPECT_EQ(e.GetKouzaiType(&catalogue, 2), -1);
  for (int method : {0, 4, 15, -1}) {
    e.CheckKohoType(method, &catalogue);
    EXPECT_EQ(e.GetKikakuHaniSize(), 2) << method;
  }
  e.CheckKohoType(3, &catalogue);
  // Both ranges are gone, including "other", which did not itself fail the check.
  EXPECT_EQ(e.GetKikakuHaniSize(), 0);
}

// The walk yields one pack per size: range by range in the order they were added, and within a
// range from the first named size to the last, both included, in the catalogue's order.
TEST(Stg2EngineTrials, SpecificationWalkTakesTheSizesOfEachRangeInCatalogueOrder) {
  CKikaku catalogue;
  CKikakuZai* a = cattest::NewZai("A", {"S0", "S1", "S2", "S3", "S4", "S5"});
  // Makes the corrosion flags of the two materials differ, so the pack shows whether it follows
  // the material it came from.
  a->m_nUseFushoku = 0;
  CKikakuZai* b = cattest::NewZai("B", {"T0", "T1", "T2"});
  cattest::AddSyu(catalogue, cattest::NewSyu("K", {a, b}));

  // Drilling diameter given by the engine: every size counts, and each takes it.
  CStg2Engine e;
  e.SetSakukouSelect(1);
  e.SetSakukouVal(50.0);
  e.AddMatName("K", "A", "S3", "S5");
  e.AddMatName("K", "B", "T0", "T1");
  // Puts the walk before its first step. A walk started without it would go on from whatever the
  // indices hold.
  e.ResetKikakuCount();
  std::string walked;
  KikakuPac pack;
  while (e.GetNextKikaku(&catalogue, nullptr, &pack)) {
    walked += pack.Kei.m_strName.str() + " ";
    EXPECT_EQ(pack.Kei.m_dSakkou, 50.0);
    EXPECT_EQ(pack.Syu.m_strName, CString("K"));
    EXPECT_EQ(pack.Syu.GetSize(), 0);  // copies without children
    EXPECT_EQ(pack.Zai.GetSize(), 0);
    EXPECT_EQ(pack.UseFushoku, pack.Zai.m_nUseFushoku);
  }
  // S3 to S5 gives three sizes and T0 to T1 two, five packs in all, with no gap at the change of
  // range.
  EXPECT_EQ(walked, "S3 S4 S5 T0 T1 ");
  EXPECT_EQ(pack.Kei.m_strName, CString("T1"));  // a finished walk leaves the last pack alone
  // The last pack came from material B, whose flag is 1, although the engine's own corrosion
  // setting is still 0. The pack takes the flag from the material.
  EXPECT_EQ(pack.UseFushoku, 1);

  // Otherwise the sizes keep their own drilling diameters; a range naming a
  // material the catalogue lacks ends the walk (the walk test checks what
  // the user is told).
  plat::ScopedHeadlessUi ui;
  CStg2Engine f;
  f.SetSakukouSelect(0);
  f.AddMatName("K", "A", "S1", "S1");
  f.AddMatName("K", "missing", "S0", "S0");
  // Never reached: the range before it names a missing material and ends the walk, so this valid
  // range yields no pack.
  f.AddMatName("K", "B", "T0", "T0");
  f.ResetKikakuCount();
  ASSERT_TRUE(f.GetNextKikaku(&catalogue, nullptr, &pack));
  EXPECT_EQ(pack.Kei.m_strName, CString("S1"));
  EXPECT_EQ(pack.Kei.m_dSakkou, 65.0);
  EXPECT_EQ(pack.UseFushoku, 0);
  EXPECT_FALSE(f.GetNextKikaku(&catalogue, nullptr, &pack));
  // A last size the material does not hold gives nothing.
  CStg2Engine g;
  // The first size S1 exists but the last does not. The whole range then yields nothing, not even
  // S1.
  g.AddMatName("K", "A", "S1", "none");
  g.ResetKikakuCount();
  EXPECT_FALSE(g.GetNextKikaku(&catalogue, nullptr, &pack));
}

// ---- Trial counts ----

TEST(Stg2EngineTrials, ValuesOfTheRanges) {
  struct Range {
    double from, to, pitch;
    int count;
  };
  // The values step from the start by the pitch, and the end closes the range even when the pitch
  // misses it: 1.0 to 1.7 by 0.5 is 1.0, 1.5, 1.7. A step value within 1e-5 of the end merges with
  // it. Equal ends need no pitch, while different ends without one count 0. At 1e20 a pitch of 1.0
  // no longer changes the value, so stepping by addition would never finish.
  const Range ranges[] = {
      {1.0, 2.0, 0.5, 3},       // 1.0, 1.5, 2.0
      {1.0, 1.7, 0.5, 3},       // 1.0, 1.5, 1.7
      {1.0, 2.000005, 0.5, 3},  // 1.0, 1.5, 2.000005: 2.0 lies within 1e-5 of the end
      {1.0, 2.00002, 0.5, 4},   // 2.0 lies farther than 1e-5 below the end
      {1.5, 1.5, 0.0, 1},
      {1.0, 2.0, 0.0, 0},
      {1.0, 2.0, NO_VALUE, 0},
      {0.0, 2.0, 0.5, 0},        // a spacing must be positive
      {1.0, NO_VALUE, 0.5, 0},
      {2.0, 1.0, 0.5, 2},        // not in order: both ends only
      {1.0, 1e30, 1e-10, 2147483647},  // held at the largest count
      {1e20, 2e20, 1.0, 2147483647},   // a pitch lost in the size of the values
  };
  // Spacing, L and L2 must count by the same rules, so each row runs through all three.
  for (const Range& r : ranges) {
    CStg2Engine e;
    e.KankakuFrom = r.from;
    e.KankakuTo = r.to;
    e.KankakuPitch = r.pitch;
    // The first argument picks the dimension: 0 spacing, 1 rows, 2 angle, 3 length and 99 the
    // method's own. The second is the construction method.
    EXPECT_EQ(e.GetPatternSize(0, 0), r.count) << r.from << " " << r.to << " " << r.pitch;
    e.NagasaMode = 0;
    e.LFrom = r.from;
    e.LTo = r.to;
    e.LPitch = r.pitch;
    EXPECT_EQ(e.GetPatternSize(3, 0), r.count) << "L " << r.from;
    // This mode makes L2 the length that is counted. The L range set above must then no longer
    // matter, hence 0 until L2 is set.
    e.NagasaMode = 1;
    EXPECT_EQ(e.GetPatternSize(3, 0), 0) << "L2 not set";
    e.L2From = r.from;
    e.L2To = r.to;
    e.L2Pitch = r.pitch;
    EXPECT_EQ(e.GetPatternSize(3, 0), r.count) << "L2 " << r.from;
  }
}

TEST(Stg2EngineTrials, RowsAnglesAndTheSpacingList) {
  CStg2Engine e;
  EXPECT_EQ(e.GetPatternSize(1, 0), 0);  // rows -1 to -1
  EXPECT_EQ(e.GetPatternSizeTotal(0), 0);
  struct Rows {
    int from, to, pitch, count;
  };
  // Whole-number rows follow the same rule: 3 to 6 by 2 is 3, 5, 6, and 3 to 8 by 2 is 3, 5, 7, 8.
  // A start of 0 counts nothing, a reversed pair counts its two ends, and the last row ends at the
  // largest int, where a loop variable stepped past the end would overflow.
  const Rows rows[] = {{3, 6, 2, 3}, {3, 7, 2, 3}, {3, 8, 2, 4}, {4, 4, 0, 1}, {3, 6, 0, 0}, {0, 6, 1, 0},
                       {6, 3, 1, 2}, {1, 2147483647, 1, 2147483647}};
  for (const Rows& r : rows) {
    e.DanFrom = r.from;
    e.DanTo = r.to;
    e.DanPitch = r.pitch;
    EXPECT_EQ(e.GetPatternSize(1, 0), r.count) << r.from << " " << r.to << " " << r.pitch;
  }

  e.KakudoFrom = e.KakudoTo = 0.0;  // 0 degrees is a valid angle
  EXPECT_EQ(e.GetPatternSize(2, 0), 1);
  // The ends now differ and no pitch has been set, so there is nothing to step by.
  e.KakudoFrom = -5.0;
  EXPECT_EQ(e.GetPatternSize(2, 0), 0);
  // The perpendicular switch replaces the angle range by a single angle, whatever the range holds.
  e.KakudoChokkaku = 1;
  EXPECT_EQ(e.GetPatternSize(2, 0), 1);

  e.KankakuNini = 1;
  // Entries that are 0 or not set are skipped even between valid ones, leaving 1.0, 1.5 and 2.0.
  // The spacing range itself is not set here, so the 3 can only come from the list.
  const double list[5] = {1.0, 0.0, 1.5, NO_VALUE, 2.0};
  for (int i = 0; i < 5; ++i) e.KankakuList[i] = list[i];
  EXPECT_EQ(e.GetPatternSize(0, 0), 3);
  EXPECT_EQ(e.GetPatternSize(4, 0), 0);
  EXPECT_EQ(e.GetPatternSize(99, 0), 0);
}

// Shows which dimensions each method multiplies. Spacing, rows and angle all count 3 and length
// counts 2, so a change to one of these settings shifts several totals below.
TEST(Stg2EngineTrials, MethodDimensionAndTotals) {
  CStg2Engine e;
  e.KankakuFrom = 1.0;
  e.KankakuTo = 2.0;
  e.KankakuPitch = 0.5;  // 3
  e.DanFrom = 3;
  e.DanTo = 6;
  e.DanPitch = 2;  // 3
  e.KakudoFrom = 10.0;
  e.KakudoTo = 20.0;
  e.KakudoPitch = 5.0;  // 3
  e.LFrom = 3.0;
  e.LTo = 4.0;
  e.LPitch = 0.5;  // 3... then 2 below
  e.LTo = 3.5;     // 3.0, 3.5
  EXPECT_EQ(e.GetPatternSize(3, 0), 2);

  // The method's own dimension from the method options.
  EXPECT_EQ(e.GetPatternSize(99, 8), 2);  // unit net, square: records 3 and 4
  e.HaitiKousei = 1;
  EXPECT_EQ(e.GetPatternSize(99, 8), 3);
  EXPECT_EQ(e.GetPatternSize(99, 11), 3);
  EXPECT_EQ(e.GetPatternSize(99, 12), 3);
  EXPECT_EQ(e.GetPatternSize(99, 14), 1);
  EXPECT_EQ(e.GetPatternSize(99, 10), 2);
  // Switches on a third record of this method, taking its count from 2 to 3.
  e.Incident.PatternGTF[2].flag = 1;
  EXPECT_EQ(e.GetPatternSize(99, 10), 3);
  // Pairs of rule and expected count. Rules 2 and 3 take two records, 0, 1 and 4 take one, and 5,
  // beyond the known rules, takes none.
  const int seracRules[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 0}};
  for (const auto& r : seracRules) {
    e.Incident.SeracRule = r[0];
    EXPECT_EQ(e.GetPatternSize(99, 3), r[1]) << "rule " << r[0];
  }
  e.Incident.SeracRule = 2;
  // With rule 2 a record also needs its flag, so switching one off leaves 1 of 2. The total for
  // method 3 below builds on this count.
  e.Incident.PatternSerac[0].flag = 0;
  EXPECT_EQ(e.GetPatternSize(99, 3), 1);

  EXPECT_EQ(e.GetPatternSizeTotal(0), 3 * 3 * 3 * 2);
  // Three angles, two lengths and one pattern of its own. Spacing and rows do not enter for method
  // 3.
  EXPECT_EQ(e.GetPatternSizeTotal(3), 3 * 2 * 1);
  EXPECT_EQ(e.GetPatternSizeTotal(8), 3 * 3 * 2 * 3);
  EXPECT_EQ(e.GetPatternSizeTotal(14), 3 * 3 * 2 * 1);
  e.KakudoChokkaku = 1;
  e.LFrom = NO_VALUE;  // no length: the methods with a count of their own count it as one
  EXPECT_EQ(e.GetPatternSizeTotal(0), 0);
  EXPECT_EQ(e.GetPatternSizeTotal(3), 1);
  // Method 8 still needs a length and drops to 0, unlike methods 3 and 14 around it, which go on
  // with a factor of 1.
  EXPECT_EQ(e.GetPatternSizeTotal(8), 0);
  EXPECT_EQ(e.GetPatternSizeTotal(14), 3);
  // The dummy total leaves the length out, so it stays usable while the length is not set: 3
  // spacings by 3 rows by 1 angle.
  EXPECT_EQ(e.GetPatternSizeTotalDummy(0), 3 * 3);
  EXPECT_EQ(e.GetPatternSizeTotalDummy(8), 3 * 3);
  EXPECT_EQ(e.GetPatternSizeTotalDummy(3), 1);

  // The non-frame method: six trials when its angle is set.
  EXPECT_EQ(e.GetPatternSizeTotal(6), 0);
  // An angle of 0 counts as set, since only NO_VALUE means missing. The total becomes a fixed six
  // and is not a product of the ranges.
  e.NnfKakudo = 0.0;
  EXPECT_EQ(e.GetPatternSizeTotal(6), 6);
  EXPECT_EQ(e.GetPatternSizeTotalDummy(6), 3 * 3);

  // Counts too large for an int are held at the largest one.
  e.KakudoChokkaku = 0;
  e.LFrom = 1.0;
  e.LTo = 1e30;
  e.LPitch = 1e-10;
  // The length count is already held at the largest int, and multiplying it by 3 * 3 * 3 would
  // overflow. The product must be held as well.
  EXPECT_EQ(e.GetPatternSizeTotal(0), 2147483647);
}

// Swaps the two ends of a range when both are set and the start is the larger. This matters for
// the counts: 2.0 to 1.0 by 0.5 counts only its two ends, but 3 values once in order.
TEST(Stg2EngineTrials, NormalizePutsTheRangesInOrder) {
  CStg2Engine e;
  e.KankakuFrom = 2.0;
  e.KankakuTo = 1.0;
  e.DanFrom = 6;
  e.DanTo = 3;
  e.KakudoFrom = 30.0;
  e.KakudoTo = NO_VALUE;  // not set: left alone
  e.LFrom = 5.0;
  e.LTo = 3.0;
  e.L2From = 1.0;
  e.L2To = 2.0;
  e.Normalize();
  EXPECT_EQ(e.KankakuFrom, 1.0);
  EXPECT_EQ(e.KankakuTo, 2.0);
  EXPECT_EQ(e.DanFrom, 3);
  EXPECT_EQ(e.DanTo, 6);
  EXPECT_EQ(e.KakudoFrom, 30.0);
  // A swap here would move the missing value to the start and lose the side on which 30 was
  // entered.
  EXPECT_EQ(e.KakudoTo, NO_VALUE);
  EXPECT_EQ(e.LFrom, 3.0);
  EXPECT_EQ(e.LTo, 5.0);
  // L2 was already in order and must come through unchanged.
  EXPECT_EQ(e.L2From, 1.0);
  EXPECT_EQ(e.L2To, 2.0);
}

}  // namespace TALUSK_UNITY_ID
