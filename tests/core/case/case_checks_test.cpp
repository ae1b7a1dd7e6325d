// The design case's checks before a stability calculation, its method names
// and its predicates and calculation aids.
#include <gtest/gtest.h>

#include <iomanip>
#include <functional>

#include "core/geometry/unit_filter.h"
#include "core/stability/slice_list.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg4_dan_info.h"
#include "platform/core/no_value.h"
#include "tests/core/case/case_fixture.h"
#include "tests/support/rounding_rules.h"

namespace {

using casefix::Planned;
using casefix::Prop;
using casefix::ReadyCase;
using casefix::SetPoints;
using casefix::Slip;

// Code 5 also stands for a missing unit weight, which shows text(2), so this text is what tells
// the two refusals apart in the table below.
const char kTpOnlyCrossed[] =
    "τpのみの地層に対してすべり面が通過しているため計算できません。\n共通情報で[土質定数設定]を確認してください。";

// One refusal: what to break in a ready case, the code and the text shown.
struct Refusal {
  const char* what;
  // Runs once on a newly built ready case, so a row may break several things at once without
  // affecting the rows after it.
  std::function<void(CCase&)> spoil;
  // 0 means the check accepts the case; the text of such a row is not compared.
  int code;
  CString text;
};

// The earthquake examined without Kh, the case at a stage.
void QuakeWithoutKhAt(CCase& c, int stage) {
  // Static because the case keeps the address and reads the stage through it later, after this
  // function has returned. Each element equals its index, so &stages[3] points to a 3.
  static int stages[5] = {0, 1, 2, 3, 4};
  c.AttachCurStage(&stages[stage]);
  c.SetQuake(1);
  c.SetKh(NO_VALUE);
}

// Both checks have the same signature, so one loop serves the specified slip and the repeated
// search through a pointer to member. A refusal must give the expected code and exactly one
// message box with the expected text.
void ExpectRefusals(const std::vector<Refusal>& rows, int (CCase::*check)()) {
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.what);
    // Created anew for each row, so the count of boxes below concerns this row alone.
    plat::ScopedHeadlessUi ui;
    auto c = ReadyCase();
    row.spoil(*c);
    EXPECT_EQ(((*c).*check)(), row.code);
    // An accepted case must also be silent: a return of 0 with a box on the screen fails here.
    if (row.code == 0) {
      EXPECT_TRUE(ui->Shown().empty());
      continue;
    }
    // The lines below index the first box, so this has to be an ASSERT. When it fails it leaves
    // the function, and the remaining rows are not run.
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, row.text);
    // The mask keeps the button part of the type, so an icon flag added to the box would not fail
    // the row.
    EXPECT_EQ(ui->Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  }
}

TEST(CaseChecks, ErrorTexts) {
  EXPECT_EQ(CCase::GetErrorText(0), CString("共通情報の [地形座標の入力] で計画地形を入力してください"));
  EXPECT_EQ(CCase::GetErrorText(3),
            CString("地形または地層が変更されています。\n共通情報で [地層認識] を行ってください。"));
  EXPECT_EQ(CCase::GetErrorText(7), CString("ノンフレーム工法では、計画安全率を入力する必要があります。\n"
                                            "[安定計算の条件]を確認してください。"));
  // An index outside the table, on either side, gives an empty string instead of reading past the
  // texts.
  EXPECT_TRUE(CCase::GetErrorText(8).IsEmpty());
  EXPECT_TRUE(CCase::GetErrorText(-1).IsEmpty());
}

// The order of the checks is pinned by rows with two faults. A slip of one point together with an
// empty planned ground gives 1, the slip's code; the same damage in repeated-search mode gives 2,
// because the slip is then passed over. Return codes and text indexes are separate numberings:
// code 1 goes with text 4, code 2 with text 0.
TEST(CaseChecks, SpecifiedSlipRefusalsInOrder) {
  const CString t = "";
  auto text = [](int i) { return CCase::GetErrorText(i); };
  std::vector<Refusal> rows = {
      {"ready", [](CCase&) {}, 0, t},
      {"non-frame without Fsp", [](CCase& c) { c.SetKohoType(6); }, 11, text(7)},
      {"non-frame with Fsp", [](CCase& c) { c.SetKohoType(6); c.SetPFs(1.2, 0); }, 0, t},
      {"non-frame, earthquake Fsp missing",
       [](CCase& c) { c.SetKohoType(6); c.SetPFs(1.2, 0); c.SetQuake(1); c.SetKh(0.15); }, 11, text(7)},
      {"non-frame temporary needs its own Fsp",
       [](CCase& c) { c.SetKohoType(6); c.SetPFs(1.2, 0); c.SetModel(1); }, 11, text(7)},
      {"non-frame temporary with Fsp", [](CCase& c) { c.SetKohoType(6); c.SetModel(1); c.SetPFs(1.05, 2); }, 0, t},
      {"slip of one point, before the ground is looked at",
       [](CCase& c) { SetPoints(Slip(c), {{2, 10}}); SetPoints(Planned(c), {}); }, 1, text(4)},
      {"repeated search skips the slip",
       [](CCase& c) { SetPoints(Slip(c), {{2, 10}}); SetPoints(Planned(c), {}); c.SetRepeatCase(1); }, 2, text(0)},
      {"planned ground of one point", [](CCase& c) { SetPoints(Planned(c), {{0, 10}}); }, 2, text(0)},
      {"no strata", [](CCase& c) { Planned(c)->EmptyTisoPoly(); }, 3, text(1)},
      {"ground changed", [](CCase& c) { c.SetModify1(1); }, 3, text(3)},
      {"specified strength 1 unset",
       [](CCase& c) { Slip(c)->SetStrengthType(0, 4); }, 9, text(5)},
      {"specified strength 2 with negative φ",
       [](CCase& c) { Slip(c)->SetStrengthType(1, 5); Ccf cf; cf.C = 5; cf.Fai = -1; c.SetFixCF(1, &cf); }, 9,
       text(5)},
      {"specified strength 1 set",
       [](CCase& c) { Slip(c)->SetStrengthType(0, 4); Ccf cf; cf.C = 0; cf.Fai = 0; c.SetFixCF(0, &cf); }, 0, t},
      {"crossed τp-only stratum", [](CCase& c) { Prop(c, 0).m_bNoPass = 1; }, 5, kTpOnlyCrossed},
      {"τp-only stratum not crossed needs no unit weights",
       [](CCase& c) { Prop(c, 1).m_bNoPass = 1; Prop(c, 1).m_gammaT = NO_VALUE; }, 0, t},
      {"γsat missing", [](CCase& c) { Prop(c, 1).m_gammaSat = NO_VALUE; }, 5, text(2)},
      {"c missing with stratum strengths", [](CCase& c) { Prop(c, 1).m_c = NO_VALUE; }, 6, text(2)},
      {"c missing without stratum strengths",
       [](CCase& c) {
         Prop(c, 1).m_c = NO_VALUE;
         // Type 0 takes no strength from the strata, so with every vertex set to it the missing c
         // is not asked for. The row before, with the slip as the fixture makes it, is refused
         // with 6 for the same gap.
         for (int i = 0; i < 3; ++i) Slip(c)->SetStrengthType(i, 0);
       },
       0, t},
      {"strength increase without its elevation",
       [](CCase& c) { Prop(c, 0).m_bUseCoef = 1; Prop(c, 0).m_coefK = 2.0; }, 6, text(2)},
      {"strength increase complete",
       [](CCase& c) { Prop(c, 0).m_bUseCoef = 1; Prop(c, 0).m_coefK = 2.0; Prop(c, 0).m_baseLevel = 5; }, 0, t},
      {"earthquake without Kh", [](CCase& c) { c.SetQuake(1); }, 10, text(6)},
      {"temporary earthquake needs no Kh", [](CCase& c) { c.SetQuake(1); c.SetModel(1); }, 0, t},
  };
  ExpectRefusals(rows, &CCase::CheckCalcStabSitei);
}

// Compared with the specified slip, the search ignores the slip itself and lets a τp-only stratum
// pass even where the slip crosses it. The codes and texts that remain are the same, so callers
// can treat both checks alike.
TEST(CaseChecks, RepeatedSearchRefusalsInOrder) {
  const CString t = "";
  auto text = [](int i) { return CCase::GetErrorText(i); };
  std::vector<Refusal> rows = {
      {"ready", [](CCase&) {}, 0, t},
      {"no slip surface is needed", [](CCase& c) { SetPoints(Slip(c), {}); }, 0, t},
      {"no planned ground", [](CCase& c) { SetPoints(Planned(c), {}); }, 2, text(0)},
      {"no strata", [](CCase& c) { Planned(c)->EmptyTisoPoly(); }, 3, text(1)},
      {"ground changed", [](CCase& c) { c.SetModify1(1); }, 3, text(3)},
      {"γt missing", [](CCase& c) { Prop(c, 0).m_gammaT = NO_VALUE; }, 5, text(2)},
      {"τp-only stratum, even a crossed one",
       [](CCase& c) {
         // The flag alone gives code 5 in the specified-slip table. Here the stratum is left out
         // of the property checks altogether, which is why the missing γt and c set next do not
         // matter either.
         Prop(c, 0).m_bNoPass = 1;
         Prop(c, 0).m_gammaT = Prop(c, 0).m_c = NO_VALUE;
       },
       0, t},
      {"φ missing with strata strengths", [](CCase& c) { Prop(c, 1).m_phi = NO_VALUE; }, 6, text(2)},
      {"φ missing with a specified strength",
       [](CCase& c) { Prop(c, 1).m_phi = NO_VALUE; c.SetRepKyoudo(6); }, 0, t},
      {"strength increase without its coefficient",
       [](CCase& c) { Prop(c, 1).m_bUseCoef = 1; Prop(c, 1).m_baseLevel = 0; }, 6, text(2)},
      // With the back-analysis by strata the base strata are tested, and a
      // back-analysed stratum needs no strength of its own.
      {"back-analysed stratum without c",
       [](CCase& c) {
         Prop(c, 1).m_c = NO_VALUE;
         c.GetStg1EnginePtr()->GyakuRepeat = 1;
         // This call and the one in the next row, with 0 as first argument, are the only
         // difference between the two cases, and they turn the result from 0 to 6.
         c.GetStg1EnginePtr()->SetSouGyaku(1, 1);
       },
       0, t},
      {"stratum without c, not back-analysed",
       [](CCase& c) {
         Prop(c, 1).m_c = NO_VALUE;
         c.GetStg1EnginePtr()->GyakuRepeat = 1;
         c.GetStg1EnginePtr()->SetSouGyaku(0, 1);
       },
       6, text(2)},
      {"back-analysed stratum still needs its strength increase",
       [](CCase& c) {
         // Neither the coefficient nor its elevation is entered. Back-analysis excuses a missing
         // c, but not an increase that is switched on and left incomplete.
         Prop(c, 1).m_bUseCoef = 1;
         c.GetStg1EnginePtr()->GyakuRepeat = 1;
         c.GetStg1EnginePtr()->SetSouGyaku(1, 1);
       },
       6, text(2)},
      {"existing-ground strata are the base strata",
       [](CCase& c) {
         // The planned ground keeps its complete strata, so the refusal can only come from the φ
         // removed in the existing ground. It proves which set of strata is read once an existing
         // ground is present.
         SetPoints(casefix::Existing(c), {{0, 12}, {30, 2}});
         casefix::Existing(c)->SetPolyArray(casefix::TwoStrata());
         // The array hands out general shapes; the cast holds because the array was just filled
         // with strata.
         static_cast<CSpTisoPoly*>(casefix::Existing(c)->GetPolyArray()->GetAt(0))->GetPropPtr()->m_phi = NO_VALUE;
         c.GetStg1EnginePtr()->GyakuRepeat = 1;
       },
       6, text(2)},
      // A search works the earthquake sums with Kh: without it, refused with
      // the specified slip's text; the temporary state and the construction
      // stage work none and are not asked.
      {"earthquake without Kh", [](CCase& c) { c.SetQuake(1); c.SetKh(NO_VALUE); }, 10, text(6)},
      {"no earthquake, no Kh", [](CCase& c) { c.SetQuake(0); c.SetKh(NO_VALUE); }, 0, t},
      {"earthquake without Kh, temporary state",
       [](CCase& c) { c.SetModel(1); c.SetQuake(1); c.SetKh(NO_VALUE); }, 0, t},
      {"earthquake without Kh, construction stage", [](CCase& c) { QuakeWithoutKhAt(c, 4); }, 0, t},
      {"earthquake without Kh, stage-3 search", [](CCase& c) { QuakeWithoutKhAt(c, 3); }, 10, text(6)},
  };
  ExpectRefusals(rows, &CCase::CheckCalcStabRep);
}

// The planned safety factors the design needs: the temporary one in the
// temporary state, else the normal one and, with the earthquake, both.
TEST(CaseChecks, PlannedSafetyFactorsSet) {
  struct Row {
    int model, quake;
    double normal, quakeFs, temporary;
    bool set;
  } rows[] = {
      {0, 0, 1.2, NO_VALUE, NO_VALUE, true},  {0, 0, NO_VALUE, 1.0, 1.1, false},
      {0, 1, 1.2, 1.0, NO_VALUE, true},       {0, 1, 1.2, NO_VALUE, 1.1, false},
      {0, 1, NO_VALUE, 1.0, 1.1, false},      {1, 1, NO_VALUE, NO_VALUE, 1.1, true},
      {1, 0, 1.2, 1.0, NO_VALUE, false},
  };
  // No factor stands in for another: in the last row the normal and earthquake factors are both
  // set, yet the temporary state still lacks its own.
  for (const Row& r : rows) {
    CCase c;
    c.SetModel(r.model);
    c.SetQuake(r.quake);
    // The second argument is the load case: 0 ordinary, 1 earthquake, 2 temporary. The entered
    // sums and the specified-slip Fs in the tests below use the same numbering.
    c.SetPFs(r.normal, 0);
    c.SetPFs(r.quakeFs, 1);
    c.SetPFs(r.temporary, 2);
    EXPECT_EQ(c.HasPlannedFs(), r.set) << r.model << " " << r.quake << " " << r.normal << " " << r.quakeFs;
  }
}

// Codes outside 0 to 14 fall back to the name and group of code 0, as 15 and -1 show. The groups
// do not form one run of codes: 10 is in group 1 between members of group 2, so a new code needs
// its own entry, not a range test.
TEST(CaseChecks, MethodNamesAndGroups) {
  struct Row {
    int code;
    const char* name;
    int group;
  } rows[] = {{0, "切土補強土工法", 0},         {1, "HDネット工法", 1},       {2, "LL補強土工法", 1},
              {3, "SERAC工法", 1},              {4, "SPソイルネイル工法", 1}, {5, "クモの巣ネット工法", 1},
              {6, "ノンフレーム工法", 2},       {7, "プレストネット工法", 2}, {8, "ユニットネット工法", 2},
              {9, "パワーネット工法", 2},       {10, "ＧＴＦ受圧板工法", 1},  {11, "ESネット工法", 2},
              {12, "イーグルホールド工法", 2},  {13, "ウッド筋工法（鉄筋挿入型）", 1},
              {14, "HALUパネル工法", 1},        {15, "切土補強土工法", 0},    {-1, "切土補強土工法", 0}};
  CCase c;
  for (const Row& r : rows) {
    c.SetKohoType(r.code);
    EXPECT_EQ(c.GetKohoName(), CString(r.name)) << r.code;
    EXPECT_EQ(c.GetKohoGroup(), r.group) << r.code;
  }
}

TEST(CaseChecks, EnteredAnalysisValues) {
  CCase c;
  int stage = 1;
  c.AttachCurStage(&stage);
  c.SetInpKaiseki(1);
  EXPECT_FALSE(c.IsCanCalcKaiseki(0));  // a fresh case is in repeated-search mode
  c.SetRepeatCase(0);
  // Entered values can be used in stages 0 to 2 only. The value -1 asks for the attached stage; -2
  // is simply out of range and refused.
  for (int s : {0, 1, 2}) EXPECT_TRUE(c.IsCanCalcKaiseki(s)) << s;
  for (int s : {3, 4, -2}) EXPECT_FALSE(c.IsCanCalcKaiseki(s)) << s;
  EXPECT_TRUE(c.IsCanCalcKaiseki(-1));  // the attached stage 1
  // Changing the variable is enough, without attaching it again, because the case holds its
  // address.
  stage = 3;
  EXPECT_FALSE(c.IsCanCalcKaiseki(-1));
  c.SetInpKaiseki(0);
  EXPECT_FALSE(c.IsCanCalcKaiseki(1));
}

TEST(CaseChecks, AnalysisSumsIntoTheSliceList) {
  struct Row {
    const char* what;
    int model;
    // Indexed by load case. A row whose S and T are not both entered for a load case contributes
    // nothing from it: in the last row 120 has no T and 95 has no S, so every sum is 0.
    double s[3], t[3];
    double S, T, Se, Tq, Te;
  } rows[] = {
      // Te = T(1) - T(0) = 95 - 80.
      {"permanent", 0, {120, 100, NO_VALUE}, {80, 95, NO_VALUE}, 120, 80, 100, 80, 15},
      // The temporary state reads load case 2 in place of 0.
      {"temporary", 1, {1, 100, 130}, {2, 95, 70}, 130, 70, 100, 70, 25},
      {"earthquake only: the ordinary T counts as 0", 0, {NO_VALUE, 100, 0}, {NO_VALUE, 95, 0}, 0, 0, 100, 0, 95},
      {"ordinary S without T", 0, {120, NO_VALUE, 0}, {NO_VALUE, 95, 0}, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CCase c;
    c.SetModel(r.model);
    for (int i = 0; i < 3; ++i) {
      c.SetKaisekiS(i, r.s[i]);
      c.SetKaisekiT(i, r.t[i]);
    }
    CSliceList list;
    // Filled with the unset value first, so a total the method forgot to write would show up
    // instead of passing as a leftover 0.
    list.GetTotal().Fill(NO_VALUE);
    c.KaisekiSigmaST(&list);
    EXPECT_DOUBLE_EQ(list.GetTotalS(), r.S);
    EXPECT_DOUBLE_EQ(list.GetTotalT(0), r.T);
    EXPECT_DOUBLE_EQ(list.GetTotalSe(), r.Se);
    EXPECT_DOUBLE_EQ(list.GetTotal().Tq, r.Tq);
    // Adding the increment back gives the entered earthquake T: 80 + 15 = 95 in the first row, 70
    // + 25 = 95 in the temporary one.
    EXPECT_DOUBLE_EQ(list.GetTotalT(1), r.Tq + r.Te);  // the earthquake driving sum
    EXPECT_DOUBLE_EQ(list.GetTotalTe(), r.Te);
  }
}

CSlice* NewSlice(double c, double fai) {
  auto* s = new CSlice;
  s->m_C = c;
  s->m_Fai = fai;
  return s;
}

TEST(CaseChecks, SameStrengthOverTheSlices) {
  CCase c;
  Ccf cf;
  // Start values that differ from the unset one, so the test sees that an empty list really
  // overwrites the pair. An empty list counts as uniform.
  cf.C = cf.Fai = 1;
  CSliceList list;
  EXPECT_TRUE(c.IsSliceListDouitu(&list, &cf));
  EXPECT_EQ(cf.C, NO_VALUE);
  EXPECT_EQ(cf.Fai, NO_VALUE);

  list.Add(NewSlice(10, 30));
  list.Add(NewSlice(10, 30));
  EXPECT_TRUE(c.IsSliceListDouitu(&list, &cf));
  EXPECT_EQ(cf.C, 10);
  EXPECT_EQ(cf.Fai, 30);
  EXPECT_TRUE(c.IsSliceListDouitu(&list, nullptr));

  // Only φ differs here, and only c in the second list below, so a difference in either one alone
  // has to be noticed.
  list.Add(NewSlice(10, 31));
  EXPECT_FALSE(c.IsSliceListDouitu(&list, &cf));
  EXPECT_EQ(cf.C, 10);  // the reference pair still comes back
  CSliceList other;
  other.Add(NewSlice(10, 30));
  other.Add(NewSlice(11, 30));
  EXPECT_FALSE(c.IsSliceListDouitu(&other, nullptr));
}

// As the rows show, types 0 and 1 are back-calculated, 0 with the c-φ relation, 2 and 3 come from
// the strata, and 4 and 5 are the specified strengths 1 and 2.
TEST(CaseChecks, StrengthTypesOfTheActiveSlip) {
  // Strength types per segment (the last vertex carries none).
  struct Row {
    // The third entry belongs to the last vertex and must be ignored. In {2, 3, 0} the closing 0
    // would otherwise report a back-calculation, and in {0, 0, 7} the 7 would spoil the "only"
    // result.
    std::vector<WORD> types;
    bool rev, revRelation, strata, spec1, spec2, revOnly;
  } rows[] = {
      {{0, 0, 7}, true, true, false, false, false, true},
      {{1, 1, 7}, true, false, false, false, false, true},
      {{2, 3, 0}, false, false, true, false, false, false},
      {{0, 4, 0}, true, true, false, true, false, false},
      {{5, 1, 0}, true, false, false, false, true, false},
  };
  for (const Row& r : rows) {
    auto c = ReadyCase();
    for (size_t i = 0; i < r.types.size(); ++i) Slip(*c)->SetStrengthType(static_cast<int>(i), r.types[i]);
    // Packs the three types into one number for the failure message: {2, 3, 0} prints 230, {0, 4,
    // 0} prints 40.
    SCOPED_TRACE(r.types[0] * 100 + r.types[1] * 10 + r.types[2]);
    EXPECT_EQ(c->IsIncludeRev(), r.rev);
    EXPECT_EQ(c->IsCalcRevRelation(), r.revRelation);
    EXPECT_EQ(c->IsIncludeTisoti(), r.strata);
    EXPECT_EQ(c->IsIncludeSiteiti(0), r.spec1);
    EXPECT_EQ(c->IsIncludeSiteiti(1), r.spec2);
    EXPECT_EQ(c->IsIncludeRevOnly(), r.revOnly);
  }

  auto c = ReadyCase(0);
  c->SetInpKaiseki(1);  // entered analysis values: no back-calculation
  EXPECT_FALSE(c->IsIncludeRev());
  EXPECT_TRUE(c->IsCalcRevRelation());
  SetPoints(Slip(*c), {{2, 10}});
  EXPECT_TRUE(c->IsIncludeRevOnly());  // fewer than two points

  // A missing slip differs from one that is too short: IsIncludeRevOnly is true for the single
  // point above but false here.
  CCase bare;  // no slip surface at all
  EXPECT_FALSE(bare.IsIncludeRev());
  EXPECT_FALSE(bare.IsIncludeTisoti());
  EXPECT_FALSE(bare.IsIncludeSiteiti(0));
  EXPECT_FALSE(bare.IsIncludeRevOnly());
}

TEST(CaseChecks, SkinFrictionData) {
  auto c = ReadyCase();
  struct Row {
    // The valid range is 0 to 999 with both ends included; 999.5 is already refused, so the upper
    // test is not "below 1000".
    double n;
    int expected;
  } rows[] = {{NO_VALUE, 0}, {-1, 0}, {0, 1}, {999, 1}, {999.5, 0}, {1000, 0}};
  for (const Row& r : rows) {
    Prop(*c, 1).m_tauPTable.m_nValue = r.n;
    EXPECT_EQ(c->IsBaseTisoTauPN(), r.expected) << r.n;
  }

  EXPECT_TRUE(c->IsValidTauP(true));
  EXPECT_TRUE(c->IsValidTauP(false));
  // With true, one stratum without τp is enough to fail. With false the case still passes here,
  // and fails once the second stratum has lost its value too.
  Prop(*c, 0).m_tauP = NO_VALUE;
  EXPECT_FALSE(c->IsValidTauP(true));
  EXPECT_TRUE(c->IsValidTauP(false));
  Prop(*c, 1).m_tauP = NO_VALUE;
  EXPECT_FALSE(c->IsValidTauP(false));

  // Without strata the two forms part the other way: true has nothing to object to and passes,
  // false finds no usable value and fails. A case without the ground shape must answer the same.
  Planned(*c)->EmptyTisoPoly();
  EXPECT_FALSE(c->IsValidTauP(false));
  EXPECT_TRUE(c->IsValidTauP(true));
  CCase bare;  // no planned-ground shape
  EXPECT_FALSE(bare.IsValidTauP(false));
  EXPECT_TRUE(bare.IsValidTauP(true));
  EXPECT_EQ(bare.IsBaseTisoTauPN(), 0);
}

TEST(CaseChecks, EmptyCaseAndResults) {
  auto c = ReadyCase();
  EXPECT_EQ(c->IsEmptyCase(), 0);
  // One point does not make a ground. Two points in the existing ground, set next, are enough for
  // the case to count as filled although the planned one is still too short.
  SetPoints(Planned(*c), {{0, 10}});
  EXPECT_EQ(c->IsEmptyCase(), 1);
  SetPoints(casefix::Existing(*c), {{0, 10}, {5, 5}});
  EXPECT_EQ(c->IsEmptyCase(), 0);
  CCase bare;
  EXPECT_EQ(bare.IsEmptyCase(), 1);

  auto r = ReadyCase();
  EXPECT_EQ(r->IsEmptyResult(), 1);
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(r->IsEmptyResult(s), 1) << s;

  // Stage 1 of the specified slip: the Fs of the load cases of the state.
  r->SetSiteiFs(1.1, 1);
  EXPECT_EQ(r->IsEmptyResult(1), 0);
  // The temporary state looks at load case 2 alone, so the Fs stored for load case 1 no longer
  // counts as a result.
  r->SetModel(1);
  EXPECT_EQ(r->IsEmptyResult(1), 1);
  r->SetSiteiFs(1.0, 2);
  EXPECT_EQ(r->IsEmptyResult(1), 0);
  r->SetRepeatCase(1);  // the search has no result
  EXPECT_EQ(r->IsEmptyResult(1), 1);
  EXPECT_EQ(r->IsEmptyResult(), 1);

  // The existence of the array marks a finished run, not its size, so a run that found no
  // arrangement is still a result.
  r->GetStg2EnginePtr()->ResultArray = new CHokyoResArray;  // a run without arrangements
  EXPECT_EQ(r->IsEmptyResult(2), 0);
  EXPECT_EQ(r->IsEmptyResult(), 0);
  // Clears stage 2 again, so that the overall answer after the next step can only come from stage
  // 4.
  r->GetStg2EnginePtr()->DeleteResultAll();

  r->GetStg4EnginePtr()->AddDanInfo(3, new CStg4DanInfo);
  EXPECT_EQ(r->IsEmptyResult(4), 0);
  EXPECT_EQ(r->IsEmptyResult(), 0);
  EXPECT_EQ(r->IsEmptyResult(5), 1);
  // Without strata every stage is empty.
  Planned(*r)->SetPolyArray(new CShapeArray);
  EXPECT_EQ(r->IsEmptyResult(4), 1);
}

TEST(CaseChecks, LoadCaseExamined) {
  struct Row {
    int model, quake, stage4Temporary, stage, expected;
  } rows[] = {{0, 0, 0, 0, 0}, {0, 1, 0, 1, 1}, {1, 1, 0, 3, 2}, {1, 0, 0, 2, 2}, {0, 1, 1, 4, 2},
              {1, 1, 0, 4, 0}, {0, 1, 0, 5, 0}, {0, 1, 0, -1, 0}};
  // Up to stage 3 the temporary state outranks the earthquake: model 1 with quake 1 gives 2. Stage
  // 4 follows its own temporary flag and ignores both, so the same settings give 0 there. Stages 5
  // and -1 give 0.
  for (const Row& r : rows) {
    CCase c;
    c.SetModel(r.model);
    c.SetQuake(r.quake);
    c.GetStg4EnginePtr()->SetKasetu(r.stage4Temporary);
    EXPECT_EQ(c.GetKentouNQK(r.stage), r.expected) << "stage " << r.stage << " model " << r.model;
  }
}

TEST(CaseChecks, PorePressureOfTheStage) {
  CCase c;
  int stage = 4;
  c.AttachCurStage(&stage);
  // The two flags are given different values, so the answer reveals which one was read: the second
  // at stage 4, the first at stage 2.
  c.SetSuiatu1(0);
  c.SetSuiatu4(1);
  EXPECT_EQ(c.IsSuiatuStg(), 1);
  stage = 2;
  EXPECT_EQ(c.IsSuiatuStg(), 0);
}

TEST(CaseChecks, RoundingToDisplayUnits) {
  // The rounding switch is static and shared by the whole process. The numbers below hold only
  // while it is on, so the test stops here if another test left it off.
  ASSERT_EQ(CUnitFilter::IsEnableRoundValue(), 1);
  auto c = ReadyCase();
  Prop(*c, 0).m_phi = 30.123456;  // φ to 4 decimals
  Prop(*c, 0).m_c = 12.3456;      // c to 2 decimals
  // An unset value must come through exactly, not be rounded as a number; the expectation below
  // therefore uses equality.
  Prop(*c, 1).m_phi = NO_VALUE;
  // Kh to 2 decimals after a lift of 1e-10: 0.144999999995 becomes 0.15,
  // where rounding the stored value would give 0.14.
  c->SetKh(0.144999999995);
  c->UnitDataRound();
  EXPECT_NEAR(Prop(*c, 0).m_phi, 30.1235, 1e-9);
  EXPECT_NEAR(Prop(*c, 0).m_c, 12.35, 1e-9);
  EXPECT_EQ(Prop(*c, 1).m_phi, NO_VALUE);
  EXPECT_NEAR(c->GetKh(), 0.15, 1e-12);

  // Without strata nothing is rounded, Kh included.
  auto bare = ReadyCase();
  Planned(*bare)->EmptyTisoPoly();
  bare->SetKh(0.144999999995);
  bare->UnitDataRound();
  // Compared exactly: neither the rounding nor the small lift before it may have touched the
  // value.
  EXPECT_EQ(bare->GetKh(), 0.144999999995);
}

// Kh rounded again stays within what its dialog allows (0 to 1) in every
// rounding setting: a rounding of 1 is a multiple of a step that is not
// exact (100 x 0.010000000000000002 = 1.0000000000000002, and 1000 x
// 0.0010000000000000002 too), and 0.995 rounds up to it at two decimals;
// both are 1. Without rounding Kh stays as it is (the lift of 1e-10 is only
// for the rounding).
TEST(CaseChecks, RoundingKeepsKhWithinItsRange) {
  using U = CUnitFilter;
  // The loop below changes static settings, which would otherwise stay in force for the tests that
  // run afterwards.
  testutil::ScopedRoundingRules kept;
  const struct {
    const char* what;
    int round, mode, digits;
    double kh, expected;
  } cases[] = {
      {"1, up, 2", 1, U::ROUND_UP, 2, 1.0, 1.0},
      {"1, down, 2", 1, U::ROUND_DOWN, 2, 1.0, 1.0},
      {"1, half, 2", 1, U::ROUND_HALF_UP, 2, 1.0, 1.0},
      {"1, up, 3", 1, U::ROUND_UP, 3, 1.0, 1.0},
      {"1, down, 3", 1, U::ROUND_DOWN, 3, 1.0, 1.0},
      {"1, half, 3", 1, U::ROUND_HALF_UP, 3, 1.0, 1.0},
      {"1, no rounding", 0, U::ROUND_HALF_UP, 2, 1.0, 1.0},
      // trunc(99.5 + 0.99999) = 100 steps; trunc(99.9 + 0.5) = 100.
      {"0.995, up, 2", 1, U::ROUND_UP, 2, 0.995, 1.0},
      {"0.999, half, 2", 1, U::ROUND_HALF_UP, 2, 0.999, 1.0},
      {"0.9995, half, 3", 1, U::ROUND_HALF_UP, 3, 0.9995, 1.0},
      {"0, up, 2", 1, U::ROUND_UP, 2, 0.0, 0.0},
      {"0, no rounding", 0, U::ROUND_UP, 3, 0.0, 0.0},
      {"no value", 1, U::ROUND_UP, 2, NO_VALUE, NO_VALUE},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    U::EnableRoundValue(k.round);
    U::SetRoundType(k.mode);
    U::SetValidKh(k.digits);
    // A case with strata is needed, because without them UnitDataRound leaves Kh alone and the
    // rounded rows would prove nothing.
    auto c = ReadyCase();
    c->SetKh(k.kh);
    c->UnitDataRound();
    // Equality on purpose: 1.0000000000000002 must fail against 1. The 17 digits make such a
    // difference visible in the message.
    EXPECT_EQ(c->GetKh(), k.expected) << std::setprecision(17) << c->GetKh();
  }
  // Below the bound the rounding is as before: trunc(99.5 + 0.00001) = 99
  // steps at two decimals, rounded down.
  U::EnableRoundValue(1);
  U::SetRoundType(U::ROUND_DOWN);
  U::SetValidKh(2);
  auto c = ReadyCase();
  c->SetKh(0.995);
  c->UnitDataRound();
  // A tolerance is right here, since 99 steps of an inexact 0.01 need not give exactly the literal
  // 0.99.
  EXPECT_NEAR(c->GetKh(), 0.99, 1e-12);
}

}  // namespace
