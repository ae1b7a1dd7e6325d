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
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "tests/app/app_fixture.h"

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
// range tells, case and dialog by dialog in the order read, before what it
// says of the results.
std::string UnsetNamed(const CString& caseName) {
  return std::string("次の条件は範囲外の値のため未設定にしました。\n\n") + caseName.GetString() +
         "\n　[安定計算の条件設定] 設計水平震度 Kh、常時 Fsp、地震時 Fsp、仮設 Fsp"
         "\n　[指定すべり安定計算] 逆算の安全率 Fs0"
         "\n　[繰り返し計算による逆算] 仮定安全率"
         "\n　[補強材の規格・条件] 常時 Fsa、地震時 Fsa、仮設 Fsa、μ、λ、σck、常時 τc、地震時 τc、仮設 τc"
         "\n　[施工時の照査　設定] 常時 Fsa、地震時 Fsa、仮設 Fsa、μ、λ、Fsp、σck、常時 τc、地震時 τc、仮設 τc\n\n";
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
  const std::string cleared = "これらの値で計算された結果はクリアしました。\n条件を設定して再計算してください。";
  // Each value is set on the project as it opened.
  const std::string pristine = dir_.File("pristine.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(pristine.c_str()));
  for (const Value& v : values) {
    SCOPED_TRACE(v.what);
    const bool unset = v.read(kConditions[0]) == NO_VALUE;
    const std::string told = unset ? UnsetNamed(names[0]) + cleared + "|" : "";
    ASSERT_TRUE(app_->ReadProjectFile(pristine.c_str()));
    for (const Condition& k : kConditions) k.set(First(), v.stored(k));
    const std::string path = dir_.File("past.tl13");
    ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
    ui_->ClearShown();
    ASSERT_TRUE(app_->ReadProjectFile(path.c_str())) << Texts();
    EXPECT_EQ(Texts(), told);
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

}  // namespace
