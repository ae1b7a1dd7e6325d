// Every project the program saved opens again: each condition a dialog
// keeps in a range (the planned safety factors, Kh, the two Fs0, the members'
// Fsa, μ, λ, σck and τc of stage 2, the construction stages' Fsp, Fsa, μ, λ,
// σck and τc) is saved at either end of its range through every rounding
// setting and opened as that end; a file the program wrote with a value past
// its range (a terrain file's Fsp of 100.5, a Kh of 1 rounded to
// 1.0000000000000002, a damaged file's 1e308 or NaN read before) opens, by
// File > Open and by the case copy, with the value as no value, the user told
// which they were and the results worked with them cleared, and everything
// else as it was.
#include <iomanip>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/case_dialogs/case_file_read.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "tests/app/app_fixture.h"
#include "tests/support/back_analysis_result.h"

namespace {
using apptest::AppTest;

// A condition of a case, its dialog's range and how it is set and read.
struct Condition {
  const char* what;
  double lo, hi;
  void (*set)(CCase&, double);
  double (*get)(CCase&);
};

const Condition kConditions[] = {
    {"Kh", 0, 1, [](CCase& c, double v) { c.SetKh(v); }, [](CCase& c) { return c.GetKh(); }},
    {"Fsp normal", 0, 99, [](CCase& c, double v) { c.SetPFs(v, 0); }, [](CCase& c) { return c.GetPFs(0); }},
    {"Fsp earthquake", 0, 99, [](CCase& c, double v) { c.SetPFs(v, 1); }, [](CCase& c) { return c.GetPFs(1); }},
    {"Fsp temporary", 0, 99, [](CCase& c, double v) { c.SetPFs(v, 2); }, [](CCase& c) { return c.GetPFs(2); }},
    {"Fs0 of the specified slip", 0, 99, [](CCase& c, double v) { c.GetStg1EnginePtr()->SiteiFs0 = v; },
     [](CCase& c) { return c.GetStg1EnginePtr()->SiteiFs0; }},
    {"Fs0 of the repeated back-analysis", 0, 99, [](CCase& c, double v) { c.GetStg1EnginePtr()->GyakuRepFs = v; },
     [](CCase& c) { return c.GetStg1EnginePtr()->GyakuRepFs; }},
    {"drill diameter", 1.0, 999.9, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetSakukouVal(v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetSakukouVal(); }},
    {"stage-2 Fsa normal", 0, 9.99, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFsa(0, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFsa(0); }},
    {"stage-2 Fsa earthquake", 0, 9.99, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFsa(1, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFsa(1); }},
    {"stage-2 Fsa temporary", 0, 9.99, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFsa(2, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFsa(2); }},
    {"stage-2 μ", 0, 1, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetMyu(v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetMyu(true); }},
    {"stage-2 λ", 0, 1, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetRamda(v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetRamda(); }},
    {"stage-2 σck", 0, 99, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetKyodo(v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetKyodo(); }},
    {"stage-2 τc normal", 0.1, 9.9, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFutyaku(0, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFutyaku(0); }},
    {"stage-2 τc earthquake", 0.1, 9.9, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFutyaku(1, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFutyaku(1); }},
    {"stage-2 τc temporary", 0.1, 9.9, [](CCase& c, double v) { c.GetStg2EnginePtr()->SetFutyaku(2, v); },
     [](CCase& c) { return c.GetStg2EnginePtr()->GetFutyaku(2); }},
    {"stage-4 Fsp", 0, 9.99, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetPfs(v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetPfs(); }},
    {"stage-4 Fsa normal", 0, 9.99, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(0, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(0); }},
    {"stage-4 Fsa earthquake", 0, 9.99, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(1, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(1); }},
    {"stage-4 Fsa temporary", 0, 9.99, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(2, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(2); }},
    {"stage-4 μ", 0, 1, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetMyu(v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetMyu(true); }},
    {"stage-4 λ", 0, 1, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetRamda(v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetRamda(); }},
    {"stage-4 σck", 0, 99, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetKyodo(v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetKyodo(); }},
    {"stage-4 τc normal", 0.1, 9.9, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFutyaku(0, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFutyaku(0); }},
    {"stage-4 τc earthquake", 0.1, 9.9, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFutyaku(1, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFutyaku(1); }},
    {"stage-4 τc temporary", 0.1, 9.9, [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFutyaku(2, v); },
     [](CCase& c) { return c.GetStg4EnginePtr()->GetFutyaku(2); }},
};

// What the read of a file with every condition of the first case past its
// range tells, case and dialog by dialog in the order read, with what it
// says of the results. The construction stage's check of the first case
// works the temporary load case with T1pa: of its Fsa and τc only the
// temporary ones are named (the normal ones are not used, the earthquake
// ones no dialog shows).
std::string UnsetNamed(const CString& caseName) {
  return std::string("次の条件は範囲外の値のため未設定にしました。\n\n") + caseName.GetString() +
         "\n　[安定計算の条件設定] 設計水平震度 Kh、常時 Fsp、地震時 Fsp、仮設 Fsp"
         "\n　[指定すべり安定計算] 逆算の安全率 Fs0"
         "\n　[繰り返し計算による逆算] 仮定安全率"
         "\n　[補強材の規格・条件] 削孔径、常時 Fsa、地震時 Fsa、仮設 Fsa、μ、λ、σck、常時 τc、地震時 τc、仮設 τc"
         "\n　[施工時の照査　設定] 仮設 Fsa、μ、λ、Fsp、σck、仮設 τc"
         "\n　これらの値で計算された結果はクリアしました。\n\n条件を設定して再計算してください。";
}

class StoredConditionRanges : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
    // The example without its searches' trials, which are most of it.
    ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
    for (int i = 0; i < Cases().GetSize(); ++i) {
      CCase* c = Cases().GetCase(i);
      c->GetStg1RepEng()->DeleteResultAll();
      c->GetStg3RepEng()->DeleteResultAll();
      c->GetStg4EnginePtr()->DeleteResultAll();
    }
    ui_->ClearShown();
  }
  CCaseArray& Cases() { return app_->GetCaseArray(); }
  CCase& First() { return *Cases().GetCase(0); }
  // The names of the ten cases.
  std::vector<CString> Names() {
    std::vector<CString> names;
    for (int i = 0; i < Cases().GetSize(); ++i) names.push_back(Cases().GetCase(i)->GetName());
    return names;
  }
  // The project saved under name and opened again by File > Open's reader:
  // whether it opened without a message.
  bool SavedAndOpened(const std::string& name) {
    const std::string path = dir_.File(name);
    if (!app_->WriteProjectFile(path.c_str())) return false;
    ui_->ClearShown();
    const bool read = app_->ReadProjectFile(path.c_str());
    EXPECT_TRUE(ui_->Shown().empty()) << Texts();
    return read;
  }
};

// Every bound of every condition through every rounding setting (the rules
// set as 数値の丸め設定 sets them, then every case rounded again as its
// Yes does): saved and opened, each condition is its bound again, exactly.
TEST_F(StoredConditionRanges, EveryBoundThroughEveryRoundingSettingIsSavedAndOpened) {
  using U = CUnitFilter;
  struct Rules {
    int round, mode, kh, fs;
  };
  std::vector<Rules> settings = {{0, U::ROUND_HALF_UP, 2, 3}};
  for (int mode : {U::ROUND_UP, U::ROUND_DOWN, U::ROUND_HALF_UP})
    for (int kh : {2, 3})
      for (int fs : {2, 3, 4}) settings.push_back({1, mode, kh, fs});
  const std::vector<CString> names = Names();
  for (const Rules& r : settings) {
    for (bool top : {false, true}) {
      SCOPED_TRACE(testing::Message() << "rounding " << r.round << " mode " << r.mode << " Kh " << r.kh << " Fs "
                                      << r.fs << (top ? " top" : " bottom"));
      for (const Condition& k : kConditions) k.set(First(), top ? k.hi : k.lo);
      U::EnableRoundValue(r.round);
      U::SetRoundType(r.mode);
      U::SetRoundTypeFs(r.mode);
      U::SetValidKh(r.kh);
      U::SetValidFs(r.fs);
      for (int i = 0; i < Cases().GetSize(); ++i) {
        CCase* c = Cases().GetCase(i);
        if (!c->IsEmptyCase()) c->UnitDataRound();
      }
      ASSERT_TRUE(SavedAndOpened("bounds.tl13"));
      for (const Condition& k : kConditions)
        EXPECT_EQ(k.get(First()), top ? k.hi : k.lo) << k.what << " " << std::setprecision(17) << k.get(First());
      EXPECT_EQ(Names(), names);
    }
  }
}

// Files the program wrote with a stored condition past its range, each
// value as the earlier programs could hold it in memory and wrote it (the
// writer is the same): File > Open and the case copy read them with every
// such value as no value, a value past a bound by a rounding's error as the
// bound, and the cases and their other values as they were.
TEST_F(StoredConditionRanges, FilesWithValuesPastTheirRangeOpenWithNoValueInTheirPlace) {
  struct Value {
    const char* what;
    double (*stored)(const Condition&);
    double (*read)(const Condition&);
  };
  const Value values[] = {
      {"past the top (a terrain file's Fsp of 100.5)", [](const Condition& k) { return k.hi + 1.5; },
       [](const Condition&) { return NO_VALUE; }},
      {"below the bottom", [](const Condition& k) { return k.lo - 0.05; }, [](const Condition&) { return NO_VALUE; }},
      {"1e308", [](const Condition&) { return 1e308; }, [](const Condition&) { return NO_VALUE; }},
      {"NaN", [](const Condition&) { return std::numeric_limits<double>::quiet_NaN(); },
       [](const Condition&) { return NO_VALUE; }},
      {"+inf", [](const Condition&) { return std::numeric_limits<double>::infinity(); },
       [](const Condition&) { return NO_VALUE; }},
      {"-inf", [](const Condition&) { return -std::numeric_limits<double>::infinity(); },
       [](const Condition&) { return NO_VALUE; }},
      {"the top rounded (Kh 1.0000000000000002)", [](const Condition& k) { return k.hi * (1 + 2.3e-16); },
       [](const Condition& k) { return k.hi; }},
  };
  const std::vector<CString> names = Names();
  // Values beside the conditions, which stay unless they rest on them: the
  // first case's registered slip A with its Pr and its stage-2 list and
  // decided arrangement go with the planned safety factors; the second case
  // is as it was.
  const double prA = First().GetRegPr(0, 0), kyodoOfSecond = Cases().GetCase(1)->GetStg4EnginePtr()->GetKyodo();
  ASSERT_NE(prA, NO_VALUE);
  ASSERT_FALSE(First().GetStg2EnginePtr()->IsResultEmpty());
  ASSERT_NE(First().GetHkPattern(3), nullptr);
  ASSERT_NE(Cases().GetCase(1)->GetHkPattern(3), nullptr);
  // Each value is set on the project as it opened.
  const std::string pristine = dir_.File("pristine.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(pristine.c_str()));
  for (const Value& v : values) {
    SCOPED_TRACE(v.what);
    const bool unset = v.read(kConditions[0]) == NO_VALUE;
    const std::string told = unset ? UnsetNamed(names[0]) + "|" : "";
    ASSERT_TRUE(app_->ReadProjectFile(pristine.c_str()));
    for (const Condition& k : kConditions) k.set(First(), v.stored(k));
    const std::string path = dir_.File("past.tl13");
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    // The windows may paint while the message is up: each document shows
    // a case of the project read by then (they showed the cases it
    // replaced, deleted).
    int away = 0;
    ui_->SetAnswerer([&](const MessageBoxCall&) {
      for (int i = 0; i < app_->GetDocumentCount(); ++i)
        if (Cases().FindMatchPtr(app_->GetDocument(i)->GetCase()) < 0) ++away;
      return IDOK;
    });
    ASSERT_TRUE(app_->ReadProjectFile(path.c_str())) << Texts();
    ui_->SetAnswerer(nullptr);
    EXPECT_EQ(away, 0);
    EXPECT_EQ(Texts(), told);
    // Results the read cleared leave the project unlike its file.
    EXPECT_EQ(g_bProjectModified, unset ? 1 : 0);
    for (const Condition& k : kConditions)
      EXPECT_EQ(k.get(First()), v.read(k)) << k.what << " " << std::setprecision(17) << k.get(First());
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(First().GetRegPr(0, 0), unset ? NO_VALUE : prA);
    EXPECT_EQ(First().GetSuberiST1(0) == nullptr, unset);
    EXPECT_EQ(First().GetStg2EnginePtr()->IsResultEmpty(), unset);
    EXPECT_EQ(First().GetHkPattern(3) == nullptr, unset);
    EXPECT_EQ(Cases().GetCase(1)->GetStg4EnginePtr()->GetKyodo(), kyodoOfSecond);
    EXPECT_NE(Cases().GetCase(1)->GetHkPattern(3), nullptr);

    // The case copy's read of the same file.
    ASSERT_TRUE(app_->ReadProjectFile(pristine.c_str()));
    for (const Condition& k : kConditions) k.set(First(), v.stored(k));
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    auto cases = case_dlg::ReadProjectCases(path.c_str(), &app_->GetEstyFile(), &app_->GetHanFile());
    ASSERT_NE(cases, nullptr) << Texts();
    EXPECT_EQ(Texts(), told);
    for (const Condition& k : kConditions) EXPECT_EQ(k.get(*cases->GetCase(0)), v.read(k)) << k.what;
    EXPECT_EQ(cases->GetCase(0)->GetName(), names[0]);
    EXPECT_EQ(cases->GetCase(0)->GetHkPattern(3) == nullptr, unset);
  }
}

// One stored condition of the example's first case at a time, each as a
// file could hold it, opened again: what the open tells, and which results
// stay. The first case examines the normal and the earthquake load cases;
// its construction stage checks the temporary one with T1pa. The members'
// conditions keep stage 1 and take stage 2 on; the construction stage's
// keep stages 1 and 2 and take its own steps; a construction-stage value
// its check does not use (the normal Fsa, the earthquake Fsa or τc, which
// no dialog shows) is read as no value without a word and clears nothing;
// a Kh, Fsp or drill diameter stored blank beside results worked with a
// value is told and takes what rests on it (Kh stage 1 on, the earthquake
// Fsp and the drill diameter stage 2 on);
// the temporary Fsp, of a load case not examined, clears nothing; the
// repeated back-analysis's assumed Fs takes that analysis's results alone.
TEST_F(StoredConditionRanges, EachConditionClearsOnlyWhatRestsOnIt) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    void (*set)(CCase&, double);
    double (*get)(CCase&);
    double stored;
    const char* told;  // "[dialog] name", "" for nothing told
    bool blank;        // told as stored blank
    int cleared;       // the first stage cleared, 0 for none
    bool back = false;  // the repeated search's back-analysis results made and cleared
  } rows[] = {
      {"members' μ", [](CCase& c, double v) { c.GetStg2EnginePtr()->SetMyu(v); },
       [](CCase& c) { return c.GetStg2EnginePtr()->GetMyu(true); }, 1.5, "[補強材の規格・条件] μ", false, 2},
      {"drill diameter", [](CCase& c, double v) { c.GetStg2EnginePtr()->SetSakukouVal(v); },
       [](CCase& c) { return c.GetStg2EnginePtr()->GetSakukouVal(); }, 1000.0, "[補強材の規格・条件] 削孔径", false, 2},
      {"construction temporary Fsa", [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(2, v); },
       [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(2); }, 12.0, "[施工時の照査　設定] 仮設 Fsa", false, 4},
      {"construction temporary τc", [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFutyaku(2, v); },
       [](CCase& c) { return c.GetStg4EnginePtr()->GetFutyaku(2); }, inf, "[施工時の照査　設定] 仮設 τc", false, 4},
      {"construction normal Fsa, unused", [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(0, v); },
       [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(0); }, 12.0, "", false, 0},
      {"construction earthquake Fsa", [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFsa(1, v); },
       [](CCase& c) { return c.GetStg4EnginePtr()->GetFsa(1); }, 12.0, "", false, 0},
      {"construction earthquake τc", [](CCase& c, double v) { c.GetStg4EnginePtr()->SetFutyaku(1, v); },
       [](CCase& c) { return c.GetStg4EnginePtr()->GetFutyaku(1); }, 99.0, "", false, 0},
      {"Kh stored blank", [](CCase& c, double v) { c.SetKh(v); }, [](CCase& c) { return c.GetKh(); }, NO_VALUE,
       "[安定計算の条件設定] 設計水平震度 Kh", true, 1},
      {"drill diameter stored blank", [](CCase& c, double v) { c.GetStg2EnginePtr()->SetSakukouVal(v); },
       [](CCase& c) { return c.GetStg2EnginePtr()->GetSakukouVal(); }, NO_VALUE, "[補強材の規格・条件] 削孔径", true, 2},
      {"earthquake Fsp stored blank", [](CCase& c, double v) { c.SetPFs(v, 1); },
       [](CCase& c) { return c.GetPFs(1); }, NO_VALUE, "[安定計算の条件設定] 地震時 Fsp", true, 2},
      {"temporary Fsp stored blank, not examined", [](CCase& c, double v) { c.SetPFs(v, 2); },
       [](CCase& c) { return c.GetPFs(2); }, NO_VALUE, "", false, 0},
      {"the repeated back-analysis's assumed Fs",
       [](CCase& c, double v) {
         back_analysis::AddGoverningResult(&c, 0);
         c.GetStg1EnginePtr()->GyakuRepFs = v;
       },
       [](CCase& c) { return c.GetStg1EnginePtr()->GyakuRepFs; }, 1e308, "[繰り返し計算による逆算] 仮定安全率", false, 0,
       true},
  };
  const std::string example = apptest::ExampleProject();
  const std::string path = dir_.File("one.tl13");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(app_->ReadProjectFile(example.c_str()));
    ASSERT_EQ(First().IsQuake(), 1);
    ASSERT_EQ(First().IsKasetu(), 0);
    ASSERT_EQ(First().GetStg4EnginePtr()->GetKasetu(), 1);
    ASSERT_EQ(First().GetStg4EnginePtr()->GetHikinukiType(), 0);
    for (int stage : {1, 2, 4}) ASSERT_EQ(First().IsEmptyResult(stage), 0) << stage;
    r.set(First(), r.stored);
    ASSERT_EQ(First().GetStg1EnginePtr()->IsResultEmptyGyaku(), !r.back);
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    ASSERT_TRUE(app_->ReadProjectFile(path.c_str())) << Texts();
    const std::string head =
        r.blank ? "次の条件は未設定のまま計算結果が保存されていました。" : "次の条件は範囲外の値のため未設定にしました。";
    const std::string told =
        *r.told ? head + "\n\n" + Names()[0].GetString() + "\n　" + r.told +
                      (r.cleared || r.back
                           ? "\n　これらの値で計算された結果はクリアしました。\n\n条件を設定して再計算してください。|"
                           : "\n\n条件を設定してから計算してください。|")
                : "";
    EXPECT_EQ(Texts(), told);
    EXPECT_EQ(r.get(First()), NO_VALUE);
    EXPECT_TRUE(First().GetStg1EnginePtr()->IsResultEmptyGyaku());
    EXPECT_EQ(First().IsEmptyResult(1) != 0, r.cleared == 1);
    EXPECT_EQ(First().IsEmptyResult(2) != 0, r.cleared != 0 && r.cleared <= 2);
    EXPECT_EQ(First().IsEmptyResult(4) != 0, r.cleared != 0);
    EXPECT_EQ(g_bProjectModified, r.cleared != 0 || r.back ? 1 : 0);
  }
}

// Three cases: the open says under each case whether its results were
// cleared: the first's (its normal Fsp past its range) and the second's (its
// Kh stored blank beside them, marked as such since both kinds are told),
// not the third's (a back-analysis Fs0, on which no stored result rests).
TEST_F(StoredConditionRanges, TheOpenSaysCaseByCaseWhatItCleared) {
  const std::vector<CString> names = Names();
  ASSERT_EQ(Cases().GetCase(1)->IsQuake(), 1);
  First().SetPFs(100.5, 0);
  Cases().GetCase(1)->SetKh(NO_VALUE);
  Cases().GetCase(2)->GetStg1EnginePtr()->SiteiFs0 = 1e308;
  const std::string path = dir_.File("three.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
  ui_->ClearShown();
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
  EXPECT_EQ(Texts(), std::string("次の条件は範囲外の値のため未設定にしたか、未設定のまま計算結果が保存されていました（※）。\n\n") +
                         names[0].GetString() +
                         "\n　[安定計算の条件設定] 常時 Fsp\n　これらの値で計算された結果はクリアしました。\n\n" +
                         names[1].GetString() +
                         "\n　[安定計算の条件設定] 設計水平震度 Kh※\n　これらの値で計算された結果はクリアしました。\n\n" +
                         names[2].GetString() + "\n　[指定すべり安定計算] 逆算の安全率 Fs0\n\n条件を設定して再計算してください。|");
  EXPECT_EQ(First().GetHkPattern(3), nullptr);
  EXPECT_EQ(Cases().GetCase(1)->GetHkPattern(3), nullptr);
}

// The display settings of the search's results (the contour dialog's
// pitches and levels, the bounds of the display conditions) are held to what
// their dialogs give, as the conditions are: a pitch stored far finer than
// the dialog's last decimal (1e-12, where painting the contours on opening
// ran 10,000 / pitch levels a cell), NaN or past the range opens at once as
// no value, which draws no contours; the bounds of the ranges open as they
// are. Nothing of it is told: no result rests on how it is shown; a value
// put back marks the project modified, one read as stored does not. The
// view's grid and label pitches likewise.
TEST_F(StoredConditionRanges, DisplayValuesOpenAtOnceHeldToTheirDialogs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    double* (*field)(CRepKey&);
    double stored, read;
  } rows[] = {
      {"Fs pitch 1e-12", [](CRepKey& k) { return &k.m_dPitch[0]; }, 1e-12, NO_VALUE},
      {"Fs pitch NaN", [](CRepKey& k) { return &k.m_dPitch[0]; }, nan, NO_VALUE},
      {"Fs pitch 100.5", [](CRepKey& k) { return &k.m_dPitch[0]; }, 100.5, NO_VALUE},
      {"Fs pitch 0.0009", [](CRepKey& k) { return &k.m_dPitch[0]; }, 0.0009, NO_VALUE},
      {"Fs pitch 0.001", [](CRepKey& k) { return &k.m_dPitch[0]; }, 0.001, 0.001},
      {"Fs pitch 100", [](CRepKey& k) { return &k.m_dPitch[0]; }, 100.0, 100.0},
      {"Fs pitch 0", [](CRepKey& k) { return &k.m_dPitch[0]; }, 0.0, 0.0},
      {"Pr pitch 1e-12", [](CRepKey& k) { return &k.m_dPitch[1]; }, 1e-12, NO_VALUE},
      {"Pr pitch 0.1", [](CRepKey& k) { return &k.m_dPitch[1]; }, 0.1, 0.1},
      {"Pr pitch -99999", [](CRepKey& k) { return &k.m_dPitch[1]; }, -99999.0, -99999.0},
      {"Fs level 3 NaN", [](CRepKey& k) { return &k.m_dLevel[0][2]; }, nan, NO_VALUE},
      {"Fs level 5 100", [](CRepKey& k) { return &k.m_dLevel[0][4]; }, 100.0, 100.0},
      {"Pr level 1 1e6", [](CRepKey& k) { return &k.m_dLevel[1][0]; }, 1e6, NO_VALUE},
      {"Pr level 5 -99999", [](CRepKey& k) { return &k.m_dLevel[1][4]; }, -99999.0, -99999.0},
      {"Fs upper bound NaN", [](CRepKey& k) { return &k.m_filtRange[REPKEY_FS][1]; }, nan, NO_VALUE},
      {"Fs upper bound 1e300", [](CRepKey& k) { return &k.m_filtRange[REPKEY_FS][1]; }, 1e300, 1e300},
  };
  const std::string example = apptest::ExampleProject();
  const std::string path = dir_.File("display.tl13");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(app_->ReadProjectFile(example.c_str()));
    CRepKey& key = *First().GetStg1RepEng()->GetRepKey();
    ASSERT_GT(First().GetStg1RepEng()->GetSerialSize(), 0);
    key.m_bPaint = 1;
    *r.field(key) = r.stored;
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
    EXPECT_EQ(Texts(), "");
    const double read = *r.field(*First().GetStg1RepEng()->GetRepKey());
    EXPECT_EQ(read, r.read) << std::setprecision(17) << read;
    // A value put back differs from the file: closing asks to save it.
    EXPECT_EQ(g_bProjectModified, r.read == r.stored ? 0 : 1);
  }
  // The view's grid and label pitches as the grid dialog gives them (0.1 to
  // 9999.9): any other is the default 10, as a terrain file's is.
  const struct {
    double stored[4], read[4];
  } grids[] = {
      {{1e-12, nan, 9999.9, 0.1}, {10, 10, 9999.9, 0.1}},
      {{0.05, 10000, -1, 2.5}, {10, 10, 10, 2.5}},
      {{0.1, 9999.9, 2.5, 10}, {0.1, 9999.9, 2.5, 10}},
      {{5, 5, nan, 5}, {5, 5, 10, 5}},
  };
  for (const auto& g : grids) {
    ASSERT_TRUE(app_->ReadProjectFile(example.c_str()));
    First().SetGrid(g.stored[0], g.stored[1], g.stored[2], g.stored[3]);
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
    EXPECT_EQ(Texts(), "");
    const double read[4] = {First().GetGridPitchX(), First().GetGridPitchY(), First().GetLabelPitchX(),
                            First().GetLabelPitchY()};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(read[i], g.read[i]) << g.stored[i];
      changed = changed || !(g.stored[i] == g.read[i]);
    }
    EXPECT_EQ(g_bProjectModified, changed ? 1 : 0);
  }
}

}  // namespace
