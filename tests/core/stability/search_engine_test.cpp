// The result engine around a search: sorting the list, the filters of the
// search loops, the non-passing strata, and the calculation of one given
// slip surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "tests/core/stability/search_case.h"
#include "tests/support/test_util.h"

namespace {

using namespace search_test;

// An engine whose result mesh holds one node with a child per value (Fs of
// the normal case), in that order.
void FillList(CRepEngine& e, const std::vector<double>& fs) {
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPoint;
  for (size_t i = 0; i < fs.size(); ++i) {
    auto* child = new CRepPoint;
    child->m_Fs[0] = fs[i];
    child->m_radius = static_cast<double>(i);  // the original position
    node->AddChild(child);
  }
  mesh->SetRepPoint(0, 0, node);
  e.DeleteResultAll();
  e.SetResultMesh(mesh);
  e.SerialResult(&e.m_arySerial, nullptr);
}

std::vector<double> Order(CRepEngine& e) {
  std::vector<double> out;
  for (int i = 0; i < e.GetSerialSize(); ++i) out.push_back(e.GetSerialAt(i)->GetRadius());
  return out;
}

// The exchange sort that orders the list on the dialog's request: for i and
// each later j, exchange when the value at i is greater (ascending) or not
// greater (descending) than the value at j.
std::vector<double> ExchangeSorted(const std::vector<double>& fs, bool descending) {
  std::vector<int> idx(fs.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  for (size_t i = 0; i + 1 < idx.size(); ++i)
    for (size_t j = i + 1; j < idx.size(); ++j) {
      const double a = fs[static_cast<size_t>(idx[i])], b = fs[static_cast<size_t>(idx[j])];
      if (descending ? a <= b : a > b) std::swap(idx[i], idx[j]);
    }
  return std::vector<double>(idx.begin(), idx.end());
}

TEST(RepEngineSort, DistinctValuesTakeTheExchangeSortsOrder) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(0.5, 3.0);
  std::vector<double> fs(400);
  for (double& v : fs) v = d(gen);
  for (int descending : {0, 1}) {
    CRepEngine e;
    FillList(e, fs);
    e.SetSortNum(7);
    e.SetSortFlg(descending);
    e.SortSerial(2);  // condition 2 reads as 0
    EXPECT_EQ(Order(e), ExchangeSorted(fs, descending));
  }
}

TEST(RepEngineSort, EqualValuesAndTheUnsortedOrder) {
  CRepEngine e;
  // Two equal values keep their places ascending and exchange them
  // descending; a run of equal values is reversed descending.
  FillList(e, {1.2, 1.2});
  e.SetSortNum(7);
  e.SortSerial(0);
  EXPECT_EQ(Order(e), (std::vector<double>{0, 1}));
  e.SetSortFlg(1);
  e.SortSerial(0);
  EXPECT_EQ(Order(e), (std::vector<double>{1, 0}));
  FillList(e, {1.1, 1.1, 1.1, 1.1});
  e.SortSerial(0);
  EXPECT_EQ(Order(e), ExchangeSorted({1.1, 1.1, 1.1, 1.1}, true));
  // Mixed ties: equal values keep their order ascending and take the reverse
  // order descending.
  FillList(e, {2, 1, 2, 1, 3});
  e.SetSortFlg(0);
  e.SortSerial(0);
  EXPECT_EQ(Order(e), (std::vector<double>{1, 3, 0, 2, 4}));
  e.SetSortFlg(1);
  e.SortSerial(0);
  EXPECT_EQ(Order(e), (std::vector<double>{4, 2, 0, 3, 1}));
  // Without a sort key the list goes back to mesh order.
  e.SetSortNum(-1);
  e.SortSerial(0);
  EXPECT_EQ(Order(e), (std::vector<double>{0, 1, 2, 3, 4}));
}

TEST(RepEngineExtremes, MinimumOverTheResultsThatHaveAValue) {
  CRepEngine e;
  struct Case {
    std::vector<double> fs;
    double min;
    int at;  // position of the point in the list, -1 none
  };
  const Case cases[] = {
      // A first trial without a value (a sliver whose T rounds to 0) no
      // longer stands as the minimum; neither does +9e32.
      {{NO_VALUE, 1.3, 1.1, 9e32}, 1.1, 2},
      {{1.4, 1.2, 1.2}, 1.2, 1},  // the first of equal minima
      {{NO_VALUE, 9e32}, NO_VALUE, -1},
      {{}, NO_VALUE, -1},
  };
  for (const Case& k : cases) {
    FillList(e, k.fs);
    EXPECT_EQ(e.GetMinVal(7, 0), k.min);
    double v = 0;
    CRepPoint* p = e.GetMinValPoint(7, 0, v);
    EXPECT_EQ(v, k.min);
    EXPECT_EQ(p, k.at < 0 ? nullptr : e.GetSerialAt(k.at));
  }
}

// The summaries of a search (the design flow's "Pr最大" and "Fs最小") name
// the point of the greatest Pr and the point of the least Fs by the values
// they have. A circle without an Fs (its mass does not slide) is not the
// least Fs, and a search run before its planned safety factor was set has
// no Pr anywhere: no point of the greatest Pr then, where the last point
// (Fs 1.495, Pr empty) stood.
TEST(RepEngineExtremes, SummaryPointsHaveTheirValues) {
  CRepEngine e;
  struct Case {
    const char* name;
    std::vector<double> fs, pr;
    int minFsAt, maxPrAt;  // positions in the list, -1 none
  };
  const Case cases[] = {
      {"one circle without Fs", {1.3, NO_VALUE, 1.205, 1.495}, {12, NO_VALUE, 30, 5}, 2, 2},
      {"no Pr (Fsp set after the search)",
       {1.3, NO_VALUE, 1.205, 1.495},
       {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
       2,
       -1},
      {"nothing has a value", {NO_VALUE, 9e32}, {NO_VALUE, NO_VALUE}, -1, -1},
      {"a negative Pr is a value", {1.6, 1.8}, {-4, -2}, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FillList(e, k.fs);
    for (size_t i = 0; i < k.pr.size(); ++i) e.GetSerialAt(static_cast<int>(i))->m_Pr[0] = k.pr[i];
    CRepPoint* minFs = e.GetPointMinFs(0, 7);
    CRepPoint* maxPr = e.GetPointMaxPr(0, 8);
    EXPECT_EQ(minFs, k.minFsAt < 0 ? nullptr : e.GetSerialAt(k.minFsAt));
    EXPECT_EQ(maxPr, k.maxPrAt < 0 ? nullptr : e.GetSerialAt(k.maxPrAt));
  }
}

// A working surface through the points (straight segments).
std::unique_ptr<CSpSuberiWork> Work(std::initializer_list<CDPoint> pts) {
  auto w = std::make_unique<CSpSuberiWork>();
  for (const CDPoint& p : pts) w->AddNewPoint(p, nullptr, 2);
  return w;
}

CShape* Line(double x1, double y1, double x2, double y2) {
  auto* s = new CShape;
  s->Add(x1, y1);
  s->Add(x2, y2);
  return s;
}

TEST(RepEngineFilters, LimitsWithTheirTolerance) {
  CRepEngine e;
  auto s = Work({CDPoint(2, 10), CDPoint(10, 4), CDPoint(18, 2)});
  EXPECT_TRUE(e.CheckXLimit(s.get()));
  e.m_Limit.m_bUseX = 1;
  e.m_Limit.m_dXMin = 2.0000005;  // 0.0000005 beyond the left end: passes
  EXPECT_TRUE(e.CheckXLimit(s.get()));
  e.m_Limit.m_dXMin = 2.00001;
  EXPECT_FALSE(e.CheckXLimit(s.get()));
  e.m_Limit.m_dXMin = NO_VALUE;
  e.m_Limit.m_dXMax = 17.99999;
  EXPECT_FALSE(e.CheckXLimit(s.get()));
  e.m_Limit.m_bUseY = 1;
  e.m_Limit.m_dYMin = 2.5;
  EXPECT_FALSE(e.CheckYLimit(s.get()));
  e.m_Limit.m_dYMin = 1.5;
  e.m_Limit.m_dYMax = 9.9;
  EXPECT_FALSE(e.CheckYLimit(s.get()));
  e.m_Limit.m_dYMax = NO_VALUE;
  EXPECT_TRUE(e.CheckYLimit(s.get()));
}

TEST(RepEngineFilters, PassAndNoPassLines) {
  CRepEngine e;
  auto s = Work({CDPoint(2, 10), CDPoint(10, 4), CDPoint(18, 2)});
  EXPECT_TRUE(e.CheckPassline(s.get()));
  EXPECT_TRUE(e.CheckNotline(s.get()));
  // One line crossed, one only touched within 0.0005 at the last point, one
  // missed; a line of one point takes no part.
  CShape* crossed = Line(6, 0, 6, 20);
  CShape* touched = Line(18.0004, 0, 18.0004, 20);
  CShape* missed = Line(30, 0, 30, 20);
  auto* single = new CShape;
  single->Add(6, 7);
  e.m_PassLine.m_Lines.Add(single);
  e.m_PassLine.m_Lines.Add(crossed);
  e.m_PassLine.m_Lines.Add(touched);
  e.m_PassLine.m_nAllMode = 1;
  EXPECT_TRUE(e.CheckPassline(s.get()));
  e.m_PassLine.m_Lines.Add(missed);
  EXPECT_FALSE(e.CheckPassline(s.get()));  // every line must be met
  e.m_PassLine.m_nAllMode = 0;
  EXPECT_TRUE(e.CheckPassline(s.get()));   // one is enough
  // A surface ending 0.0004 from a no-pass line is refused with mode 0.
  e.m_NotLine.m_Lines.Add(Line(18.0004, 0, 18.0004, 20));
  EXPECT_FALSE(e.CheckNotline(s.get()));
  e.m_NotLine.m_Lines.Add(Line(40, 0, 40, 20));
  e.m_NotLine.m_nAllMode = 1;
  EXPECT_TRUE(e.CheckNotline(s.get()));    // one missed line lets it through
  delete e.m_NotLine.m_Lines.GetAt(1);
  e.m_NotLine.m_Lines.RemoveAt(1);
  EXPECT_FALSE(e.CheckNotline(s.get()));
}

TEST(RepEngineFilters, NonPassingStrataAroundASearch) {
  SearchCase sc;
  CRepEngine* e = sc.Engine();
  // Two strata: the lower one must not be passed.
  slope_test::Soil soil;
  CShapeArray* strata = sc.Strata();
  strata->DeleteAll();
  strata->Add(slope_test::Polygon({{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -2}, {0, -2}}, soil));
  strata->Add(slope_test::Polygon({{0, -2}, {30, -2}, {30, -10}, {0, -10}}, soil));
  e->SetFutuukaSou(1, 1);
  CUIntArray saved;
  e->CopyNotStratumFlags(&saved);
  EXPECT_EQ(sc.Prop(0).m_bNoPass, 0);
  EXPECT_EQ(sc.Prop(1).m_bNoPass, 1);
  // A deep circle reaching the lower stratum is refused, a shallow one kept.
  // The circle about (14, 18) of radius r, from the crest to the slope.
  auto slices = [&](double r) {
    auto list = std::make_unique<CSliceList>();
    auto* slip = static_cast<CSpSuberi*>(sc->GetShape(SHAPE_SLIP, 0));
    slip->DeleteAll();
    slip->Add(14 - std::sqrt(r * r - 64), 10);
    slip->Add(14, 18 - r);
    slip->Add(23, 18 - std::sqrt(r * r - 81));
    slip->SetStyle(0, 1);
    list->CreateSlice(sc.get(), nullptr, nullptr, nullptr);
    return list;
  };
  EXPECT_TRUE(e->CheckNotStratum2(slices(14).get()));
  EXPECT_FALSE(e->CheckNotStratum2(slices(21).get()));
  e->BackNotStratumFlags(&saved);
  // Renumbered strata move their flags: 0 to 2 and 1 to 0.
  e->SetAryFutuukaSouSize(3);
  e->SetFutuukaSou(0, 1);
  e->SetFutuukaSou(1, 0);
  e->SetFutuukaSou(2, 1);
  CUIntArray map;
  map.Add(2);
  map.Add(0);
  e->ResetFutuukasouFromReplaceTiso(&map);
  EXPECT_EQ(e->GetFutuukaSou(0), 0);
  EXPECT_EQ(e->GetFutuukaSou(1), 0);
  EXPECT_EQ(e->GetFutuukaSou(2), 1);
}

TEST(RepEngineSingle, ReinforcedResultsWithoutAPattern) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  ASSERT_TRUE(sc.Run());
  CRepPoint* p = sc.Engine()->GetSerialAt(0);
  std::unique_ptr<CSpSuberi> surface(p->GetSlide()->TransSpSlide(0xFFFFFFFFu));
  // A search after reinforcement asked without its pattern: the safety
  // factor after reinforcement is the one without, and the pattern's sums
  // stay unset.
  CRepEngine hokyo;
  hokyo.SetRepType(2);
  hokyo.SetCasePtr(sc.get());
  CRepPointHokyo out;
  hokyo.KeisanSinglePoint(&out, surface.get(), sc.get(), nullptr, 3, 0);
  EXPECT_EQ(out.GetFs(0), p->GetFs(0));
  EXPECT_EQ(out.GetFsAfter(0), out.GetFs(0));
  EXPECT_EQ(out.GetSr(0), NO_VALUE);
  EXPECT_EQ(out.GetTau(1), NO_VALUE);
  // With an empty pattern every sum of the reinforcement is 0.
  CHokyoPattern pattern;
  hokyo.KeisanSinglePoint(&out, surface.get(), sc.get(), &pattern, 3, 0);
  EXPECT_EQ(out.GetSr(0), 0);
  EXPECT_EQ(out.GetSh(0), 0);
  EXPECT_TRUE(ui->Shown().empty());
  // A surface without centre or arc takes the registered result's centre.
  p->SetABC(0);
  auto straight = std::make_unique<CSpSuberi>();
  straight->Add(2, 10);
  straight->Add(16, 4);
  CRepPoint plain;
  sc.Engine()->KeisanSinglePoint(&plain, straight.get(), sc.get(), nullptr, 1, 0);
  EXPECT_EQ(plain.GetPoint().x, p->GetPoint().x);
  EXPECT_EQ(plain.GetRadius(), p->GetRadius());
  sc.Engine()->KeisanSinglePoint(&plain, straight.get(), sc.get(), nullptr, 1, 2);
  EXPECT_EQ(plain.GetRadius(), NO_VALUE);  // no C registered: the stored values
}

TEST(RepEngineSettings, SearchesThatMakeNoTrialAreRefused) {
  SearchCase sc;
  CRepEngine* e = sc.Engine();
  const CString circle = "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。";
  // No grid entered.
  EXPECT_EQ(e->SettingErrorText(sc.get()), circle);
  struct Row {
    double x0, x1, dx, r0, r1, dr;
    bool refused;
  } rows[] = {
      {8, 22, 2, 6, 24, 2, false},
      {8, 22, 0, 6, 24, 2, true},   // grid pitch 0
      {8, 22, -2, 6, 24, 2, true},  // grid pitch below 0
      {22, 8, 2, 6, 24, 2, true},   // grid start beyond its end
      {8, 22, 2, 6, 24, 0, true},   // radius pitch 0
      {8, 22, 2, 24, 6, 2, true},   // first radius beyond the last
      {8, 22, 2, -1, 6, 2, true},   // negative radius
      {8, 8, 0, 6, 6, 0, true},     // one centre, one radius, no pitch
  };
  for (const Row& r : rows) {
    sc.Grid(r.x0, r.x1, r.dx, 14, 26, 2, r.r0, r.r1, r.dr);
    EXPECT_EQ(e->SettingErrorText(sc.get()).IsEmpty(), !r.refused) << r.x0 << " " << r.dx << " " << r.dr;
  }
  // An unlimited outward tracking stays the user's choice.
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  sc.Radius()->m_nOuterCount = -1;
  EXPECT_TRUE(e->SettingErrorText(sc.get()).IsEmpty());
  // A line case asks for its line settings.
  sc->SetRepeatStyleCase(1);
  EXPECT_EQ(e->SettingErrorText(sc.get()),
            "繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。");
}

TEST(DataResultTest, NineValuesInterleaved) {
  DataResult d;
  EXPECT_EQ(d.m_d2[1], NO_VALUE);
  for (int i = 0; i < 3; ++i) {
    d.m_d1[i] = 1 + i;
    d.m_d2[i] = 4 + i;
    d.m_d3[i] = 7 + i;
  }
  // Index 0 of the three groups, then index 1, then index 2: 1 4 7 2 5 8 3 6 9.
  const std::string bytes = testutil::StoredWith([&](CArchive& ar) { d.Serialize(ar); });
  std::string expected;
  for (double v : {1, 4, 7, 2, 5, 8, 3, 6, 9}) expected += testutil::StoredWith([&](CArchive& ar) { ar << v; });
  EXPECT_EQ(testutil::ToHex(bytes), testutil::ToHex(expected));
  EXPECT_EQ(bytes.substr(0, 8), testutil::Hex("00 00 00 00 00 00 F0 3F"));
  DataResult back;
  testutil::Load(back, bytes);
  EXPECT_EQ(back.m_d3[2], 9);
  EXPECT_EQ(back.m_d1[1], 2);
}

}  // namespace
