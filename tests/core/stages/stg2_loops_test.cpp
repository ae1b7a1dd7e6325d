// The stage-2 design loops' rules: facing spans and thickness candidates, the
// thickness trials of one arrangement trial, the non-frame effect coefficient
// and six trial spacings, the SERAC and net trial walks, the LL spacing rule
// and the text of the result list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_han_span.h"
#include "core/stages/stg2_thickness_trials.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"

// ---- Facing spans ----

TEST(Stg2Loops, SpansOfAFrameExtendedToItsArea) {
  struct Case {
    int n;
    double upper, lower, SV, width;
    int spansBefore;
    int spans;
    double hariU, hariD;
  };
  const Case cases[] = {
      // n 0, overhangs 3.2 / 0.4, SV 1.5, width 0.3: half 0.15; up 3.05 gives
      // two spans and 0.05 left, down 0.25 none: 2 spans, 0.15 + 0.05 = 0.2
      // and 0.15 + 0.25 = 0.4.
      {0, 3.2, 0.4, 1.5, 0.3, -1, 2, 0.2, 0.4},
      // n 4 (3 spans between the members) with short overhangs: 3 spans stay.
      {4, 0.5, 0.5, 1.5, 0.3, 3, 3, 0.5, 0.5},
      // No width: no half width; 1.5 above gives one more span, 0 left.
      {2, 1.5, 0.2, 1.5, NO_VALUE, 1, 2, 0.0, 0.2},
      // A spacing that is not positive adds nothing (and ends).
      {2, 3.0, 3.0, 0.0, 0.0, 1, 1, 3.0, 3.0},
  };
  for (const Case& k : cases) {
    int spans = k.spansBefore;
    double u = NO_VALUE, d = NO_VALUE;
    HanSpanExtended(k.n, k.upper, k.lower, k.SV, k.width, spans, u, d);
    EXPECT_EQ(spans, k.spans) << k.upper;
    EXPECT_NEAR(u, k.hariU, 1e-12) << k.upper;
    EXPECT_NEAR(d, k.hariD, 1e-12) << k.upper;
  }
}

TEST(Stg2Loops, DrawingOffsetSizesAndThicknessMatch) {
  EXPECT_EQ(HanDrawOffset(1.0004, 1.0), 0.0);  // 0.0004 below 0.001: 0
  EXPECT_NEAR(HanDrawOffset(1.002, 1.0), 0.002, 1e-12);
  EXPECT_NEAR(HanDrawOffset(0.999, 1.0), -0.001, 1e-12);  // 0.001 in size stays
  EXPECT_EQ(HanDrawOffset(NO_VALUE, 1.0), 0.0);
  EXPECT_NEAR(HanMillimetres(150.2), 0.151, 1e-12);  // 0.1502 up to 0.001
  EXPECT_NEAR(HanMillimetres(200.0), 0.2, 1e-12);    // a whole size is not raised
  EXPECT_EQ(HanMillimetres(NO_VALUE), NO_VALUE);
  EXPECT_TRUE(HanAtusaMatches(0.2, 0.2000000005));  // 5e-10 within 1e-9
  EXPECT_FALSE(HanAtusaMatches(0.2, 0.201));
}

// ---- Thickness trials of one arrangement trial ----

namespace {

struct Built {
  int j;
  explicit Built(int jj) : j(jj) {}
  virtual ~Built() = default;
};

// Runs the trials: `pass` names the candidates whose facing passes, `fail`
// the one whose build gives nothing (-1 none). Returns the kept candidate
// (-1 none) and fills the candidates built and deleted.
int Trial(int count, std::vector<int> pass, int fail, std::vector<int>& built, int& deleted) {
  built.clear();
  deleted = 0;
  struct Counting : Built {
    Counting(int j, int* d) : Built(j), del(d) {}
    ~Counting() override { ++*del; }
    int* del;
  };
  int deletes = 0;
  Built* kept = TryThicknessCandidates<Built>(
      count,
      [&](int j) -> Built* {
        built.push_back(j);
        return j == fail ? nullptr : new Counting(j, &deletes);
      },
      [&](Built* b) {
        for (int p : pass)
          if (p == b->j) return true;
        return false;
      });
  deleted = deletes;
  const int j = kept ? kept->j : -1;
  delete kept;
  return j;
}

}  // namespace

TEST(Stg2Loops, ThicknessCandidatesKeepOneArrangementPerTrial) {
  struct Case {
    const char* what;
    int count;
    std::vector<int> pass;
    int fail;
    int kept;
    std::vector<int> built;
    int deleted;
  };
  const Case cases[] = {
      {"first matches", 2, {0}, -1, 0, {0}, 0},
      {"none matches: the last is kept", 2, {}, -1, 1, {0, 1}, 1},
      {"second of three passes, third never built", 3, {1}, -1, 1, {0, 1}, 1},
      // No candidates (facing check on or off): one pass, kept whatever it shows.
      {"empty list", 0, {}, -1, 0, {0}, 0},
      {"build fails: nothing kept", 3, {}, 1, -1, {0, 1}, 1},
  };
  for (const Case& k : cases) {
    std::vector<int> built;
    int deleted = 0;
    EXPECT_EQ(Trial(k.count, k.pass, k.fail, built, deleted), k.kept) << k.what;
    EXPECT_EQ(built, k.built) << k.what;
    EXPECT_EQ(deleted, k.deleted) << k.what;
  }
}

// ---- Non-frame effect coefficient ----

TEST(Stg2Loops, NonFrameEffectCoefficient) {
  CStg2Engine e;
  e.NnfTableSet = 0;
  e.NnfSoilType = 0;
  e.NnfFaiIndex = 2;  // ignored for sandy soil
  // Set 0, sandy, L 1, N 10: 56.5 * 10^-0.8 = 56.5 * 0.1584893 = 8.954647.
  EXPECT_NEAR(e.GetHokyoKokaAlpha(10, 1.0), 8.954647, 1e-6);
  EXPECT_DOUBLE_EQ(CStg2Engine::NnfAlphaStep(8.954647), 8.5);  // trunc(17.9) / 2
  EXPECT_DOUBLE_EQ(CStg2Engine::NnfAlphaStep(7.8), 7.5);
  EXPECT_DOUBLE_EQ(CStg2Engine::NnfAlphaStep(8.0), 8.0);
  // D 90 mm: 8.5 * 65 / 90 = 6.1389 -> 6.14; 65 mm leaves it.
  EXPECT_NEAR(CStg2Engine::NnfAlphaForDiameter(8.5, 90.0), 6.14, 1e-12);
  EXPECT_DOUBLE_EQ(CStg2Engine::NnfAlphaForDiameter(8.5, 65.0), 8.5);
  EXPECT_EQ(CStg2Engine::NnfAlphaForDiameter(NO_VALUE, 90.0), NO_VALUE);

  double a1, b1, a2, b2;
  // L 1.5: half of columns 0 and 1 (56.5 / 2, 34.0 / 2).
  e.GetHokyoKokaFunction(a1, b1, a2, b2, 1.5);
  EXPECT_DOUBLE_EQ(a1, 28.25);
  EXPECT_DOUBLE_EQ(b1, 0.80);
  EXPECT_DOUBLE_EQ(a2, 17.0);
  EXPECT_DOUBLE_EQ(b2, 0.80);
  // L 3.5: t 0.5 extrapolates: -0.5 * 34.0 and 1.5 * 22.3.
  e.GetHokyoKokaFunction(a1, b1, a2, b2, 3.5);
  EXPECT_DOUBLE_EQ(a1, -17.0);
  EXPECT_NEAR(a2, 33.45, 1e-12);
  EXPECT_DOUBLE_EQ(b2, 0.76);
  // L 4.0: t 0, the 3 m column: 22.3 * 10^-0.76.
  EXPECT_NEAR(e.GetHokyoKokaAlpha(10, 4.0), 22.3 * std::pow(10.0, -0.76), 1e-9);
  // L 0.4: column 0 alone.
  e.GetHokyoKokaFunction(a1, b1, a2, b2, 0.4);
  EXPECT_DOUBLE_EQ(a1, 56.5);
  EXPECT_DOUBLE_EQ(a2, 0.0);
  // N below 5 (and not a number) counts as 5.
  EXPECT_DOUBLE_EQ(e.GetHokyoKokaAlpha(3, 1.0), e.GetHokyoKokaAlpha(5, 1.0));
  EXPECT_DOUBLE_EQ(e.GetHokyoKokaAlpha(56.5, 0.8, 0, 0, std::nan("")), e.GetHokyoKokaAlpha(5, 1.0));
  // Cohesive φ 10° (row 2) of set 1, L 2: 18.5 * 12^-0.70.
  e.NnfTableSet = 1;
  e.NnfSoilType = 1;
  e.NnfFaiIndex = 1;
  EXPECT_NEAR(e.GetHokyoKokaAlpha(12, 2.0), 18.5 * std::pow(12.0, -0.70), 1e-9);
}

TEST(Stg2Loops, NonFrameTableSetByFirstRange) {
  struct Case {
    const char* first;
    double D;
    int set;
  };
  const Case cases[] = {{"D22", 50.0, 2}, {"D22", 65.0, 1}, {"D19", 90.0, 0}, {"SD D22", 40.0, 2}};
  for (const Case& k : cases) {
    CStg2Engine e;
    e.AddMatName("異形棒鋼", "SD345", k.first, "D25");
    e.SetSakukouVal(k.D);
    e.NnfTableSet = 9;
    e.ApplyNnfTableSet();
    EXPECT_EQ(e.NnfTableSet, k.set) << k.first << " " << k.D;
  }
  CStg2Engine none;
  none.NnfTableSet = 9;
  none.ApplyNnfTableSet();
  EXPECT_EQ(none.NnfTableSet, 0);
}

TEST(Stg2Loops, NonFrameSixTrialsAndTheEarlyStop) {
  CStg2Engine e;
  for (int k = 0; k < 6; ++k) {
    e.NnfDansuu[k] = 10 + k;
    e.NnfIdoatu[k] = 1.0 + k;
  }
  e.NnfKakudo = 60.0;
  e.ResetPattern(6, 0);
  double sp = 0;
  int rows = 0;
  double angle = 0;
  for (int k = 0; k < 6; ++k) {
    ASSERT_TRUE(e.GetNextPatternNonFrame(&sp, &rows, &angle)) << k;
    EXPECT_DOUBLE_EQ(sp, CStg2Engine::NnfTrialSpacing[k]);
    EXPECT_EQ(rows, 10 + k);
    EXPECT_DOUBLE_EQ(e.NnfCurIdoatu, 1.0 + k);
  }
  EXPECT_FALSE(e.GetNextPatternNonFrame(&sp, &rows, &angle));
  EXPECT_DOUBLE_EQ(e.NnfCurIdoatu, 1.0);  // the ending call makes trial 0 current
  // The stop sets the counter to 6: the next advance carries and ends.
  e.ResetPattern(6, 0);
  ASSERT_TRUE(e.GetNextPatternNonFrame(&sp, &rows, &angle));
  e.KankakuIdx = 6;
  EXPECT_FALSE(e.GetNextPatternNonFrame(&sp, &rows, &angle));
}

// ---- SERAC and net trial walks ----

namespace {

// One angle and one length.
void OneAngleOneLength(CStg2Engine& e) {
  e.KakudoChokkaku = 0;
  e.KakudoFrom = e.KakudoTo = 20.0;
  e.KakudoPitch = 5.0;
  e.NagasaMode = 0;
  e.LFrom = e.LTo = 5.0;
  e.LPitch = 1.0;
}

std::string SeracWalk(CStg2Engine& e, int stopAfter = -1, bool stopByRule3 = false) {
  std::string walked;
  e.ResetPattern(3, e.Incident.SeracRule);
  int pattern = 0, rows = 0, narrowed = 0;
  double angle = 0, length = 0;
  for (int guard = 0; guard < 50 && e.GetNextPatternSerac(&pattern, &rows, &narrowed, &angle, &length); ++guard) {
    walked += std::to_string(pattern) + "/" + std::to_string(narrowed) + " ";
    if (guard == stopAfter) {
      if (stopByRule3)
        e.KankakuIdx = 2;
      else
        e.ExtraIdx = e.Incident.SeracEnableRows;
    }
  }
  return walked;
}

}  // namespace

TEST(Stg2Loops, SeracTrialWalkByRule) {
  CStg2Engine e;
  OneAngleOneLength(e);
  e.Incident.SeracEnableRows = 4;
  e.Incident.SeracRule = 0;  // 0 to 4 narrowed rows
  EXPECT_EQ(SeracWalk(e), "0/0 0/1 0/2 0/3 0/4 ");
  EXPECT_EQ(SeracWalk(e, 1), "0/0 0/1 ");  // satisfied at 1 narrowed row: the rest is skipped
  e.Incident.SeracRule = 3;  // 1.80 m, then 0.90 m
  EXPECT_EQ(SeracWalk(e), "0/-1 1/-1 ");
  EXPECT_EQ(SeracWalk(e, 0, true), "0/-1 ");  // 1.80 m satisfied: 0.90 m not tried
  e.Incident.SeracRule = 2;  // the ticked boxes
  e.Incident.PatternSerac[0].flag = 0;
  e.Incident.PatternSerac[1].flag = 1;
  EXPECT_EQ(SeracWalk(e), "1/-1 ");
  e.Incident.PatternSerac[1].flag = 0;  // none ticked: no pattern
  EXPECT_EQ(e.GetPatternSize(99, 3), 0);
  e.Incident.SeracRule = 4;
  EXPECT_EQ(SeracWalk(e), "9999/-1 ");
}

TEST(Stg2Loops, NetWalkWithEveryRecordDisabledEndsAtOnce) {
  CStg2Engine e;
  OneAngleOneLength(e);
  e.DanFrom = e.DanTo = 3;
  e.DanPitch = 1;
  int pattern = 0, rows = 0;
  double angle = 0, length = 0;
  e.ResetPattern(10, 0);
  std::string walked;
  while (e.GetNextPatternGTFrame(&pattern, &rows, &angle, &length)) walked += std::to_string(pattern) + " ";
  const int enabled = e.GetPatternSize(99, 10);
  EXPECT_EQ(static_cast<int>(walked.size()) / 2, enabled);  // one trial per enabled record
  for (auto& p : e.Incident.PatternGTF) p.flag = 0;
  e.ResetPattern(10, 0);
  EXPECT_FALSE(e.GetNextPatternGTFrame(&pattern, &rows, &angle, &length));
  EXPECT_EQ(pattern, -1);
}

// ---- LL spacings ----

TEST(Stg2Loops, LlSpacingRule) {
  plat::ScopedHeadlessUi ui;
  CStg2Engine e;
  e.KankakuNini = 0;
  e.KankakuFrom = 1.2;
  e.KankakuTo = 2.0;
  e.KankakuPitch = 0.37;  // the pitch is not checked
  EXPECT_TRUE(e.IsValidSettingLLH(true));
  e.KankakuTo = 1.6;
  EXPECT_FALSE(e.IsValidSettingLLH(false));
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_FALSE(e.IsValidSettingLLH(true));
  EXPECT_EQ(ui->Shown().size(), 1u);
  e.KankakuNini = 1;
  const double list[5] = {1.2, 1.5, 2.0, NO_VALUE, NO_VALUE};  // two empty entries
  for (int i = 0; i < 5; ++i) e.KankakuList[i] = list[i];
  EXPECT_FALSE(e.IsValidSettingLLH(false));
  e.KankakuList[3] = 1.3;
  e.KankakuList[4] = 1.7;
  EXPECT_TRUE(e.IsValidSettingLLH(false));
}

// ---- Result list text ----

namespace {

const std::string kHeadRepeatArcsFacing =
    "登録\t補強材\t\tトライアル条件\t\t\t\t\t\t補強後安全率 Fs\t\t\tのり面工\t施工10m当たり\t\t\t\t\t\t\n"
    "\t材料名\t呼び径\t縦間隔 SV(m)\t水平間隔 SH(m)\t施工段数 n(段)\t打設角度 α(°)\t長さ条件 (m)\t全長 L(m)\t"
    "円弧A\t円弧B\t円弧C\t"
    "寸法(mm)\t総削孔長 ΣLB(m)\t鉄筋挿入 工費(円)\tのり面工 工費(円)\t概算工事費 合計(円)\t 鉄筋挿入 日数(日)\t"
    "のり面工 日数(日)\t施工日数 合計(日)\n";

struct FsDigits {
  explicit FsDigits(int d) : saved(CUnitFilter::ValidDigit(13)) { CUnitFilter::SetValidFs(d); }
  ~FsDigits() { CUnitFilter::SetValidFs(saved); }
  int saved;
};

}  // namespace

TEST(Stg2Loops, ResultTextHeaders) {
  CStg2Engine e;
  EXPECT_EQ(e.GetStrResult(0, 1, 0, 1, 0).str(), kHeadRepeatArcsFacing);
  EXPECT_EQ(e.GetStrResult(1, 0, 0, 0, 1).str(),
            "登録\t補強材\t\tトライアル条件\t\t\t\t\t\t補強後安全率(常時) Fs\t補強後安全率(地震時) Fs\t施工10m当たり\t\t\n"
            "\t材料名\t呼び径\t縦間隔 SV(m)\t水平間隔 SH(m)\t施工段数 n(段)\t打設角度 α(°)\t長さ条件 (m)\t全長 L(m)\t"
            "指定すべり\t指定すべり\t総削孔長 ΣLB(m)\t鉄筋挿入 工費(円)\t鉄筋挿入 日数(日)\n");
  const std::string lines = e.GetStrResult(1, 1, 1, 0, 0).str();
  EXPECT_NE(lines.find("直線A\t直線B\t直線C\t直線A\t直線B\t直線C\t"), std::string::npos);
}

TEST(Stg2Loops, ResultTextRowOfAnArrangement) {
  FsDigits digits(2);
  CStg2Engine e;
  e.ResultArray = new CHokyoResArray;
  auto* p = new CHokyoPattern;  // no specification: empty name cells
  p->SetRegist(1);
  p->SetTateKankaku(1.5);
  p->SetSuiheiKankaku(2.0);
  p->SetDansuu(4);
  p->SetKentouL(5.0);
  p->SetFs(0, 0, 1.2345);  // 2 digits: 1.23
  e.ResultArray->Add(p);
  const std::string text = e.GetStrResult(0, 0, 0, 0, 0).str();
  const std::string row = text.substr(text.find("指定すべり\t") + std::string("指定すべり\t").size());
  // Registered, names empty, SV SH n, angle "-", length 5.00, total length
  // 0.00 (no members), Fs 1.23, ΣLB empty, no estimate: one empty cost cell.
  EXPECT_EQ(row.substr(row.find('\n') + 1), "○\t\t\t1.50\t2.00\t4\t-\t5.00\t0.00\t1.23\t\t\n");
  e.DeleteResultAll();
}
