// The stage-2 arrangement list read from its page model: one table per model
// pass, the page fitting of its rows, the template of the estimate and day
// columns, and the tables of a SERAC case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "estimate/model/esty_manager.h"
#include "platform/core/format.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/report/stage2_job.h"

namespace {

using stage2_test::Stage2Job;

CString TrimList(CString s) {
  s.Trim();
  return s;
}

// Three trials on the specified slip, no earthquake: title "0", head "1"
// with the searched length ("11": length mode 0), three rows "2" and the
// closing rule "13" of a one-surface table; the first trial is the
// registered one.
TEST(Stage2List, OneTableOfTheTrials) {
  Stage2Job t;
  t.AddResults(3);
  t.c->SetSiteiFs(1.05, 0);
  t.c->GetStg2EnginePtr()->NagasaMode = 0;
  t.Open(-1, true);
  t.stage.SetInsatu2_3();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.Names("st2_03.gfm"), (std::vector<std::string>{"0", "1", "11", "2", "2", "2", "13"}));
  auto head = t.Blocks("st2_03.gfm", "1");
  EXPECT_EQ(head[0]->SlotText(1), CString("指定すべり"));
  EXPECT_EQ(TrimList(head[0]->SlotText(4)), CString("1.050"));
  EXPECT_EQ(t.Blocks("st2_03.gfm", "0")[0]->SlotText(17), CString("(常時)"));
  auto rows = t.Blocks("st2_03.gfm", "2");
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(rows[r]->SlotText(7), ::Format("%d", r + 1));
    EXPECT_EQ(rows[r]->SlotText(23), CString(r == 0 ? "○" : ""));
    // No angle of its own: perpendicular to the face.
    EXPECT_EQ(rows[r]->SlotText(12), CString("－  "));
    // The longest member, 6 m.
    EXPECT_EQ(TrimList(rows[r]->SlotText(22)), CString("6.00"));
  }
  EXPECT_EQ(t.job.GetPageCount(), 1);
  EXPECT_TRUE(t.job.GetPage(1)->landscape);
}

// The model passes: an earthquake case prints the tables of the models
// chosen, the second after a landscape page break; L2 searched marks "12".
TEST(Stage2List, TablesByModel) {
  struct {
    int choice;
    std::vector<const char*> labels;
  } cases[] = {
      {2, {"(常時)", "(地震時)"}},
      {1, {"(地震時)"}},
      {0, {"(常時)"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.AddResults(2);
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->GetStg2EnginePtr()->NagasaMode = 1;
    t.Open(k.choice, true);
    t.stage.SetInsatu2_3();
    t.job.SetEnd();
    auto titles = t.Blocks("st2_03.gfm", "0");
    ASSERT_EQ(titles.size(), k.labels.size()) << k.choice;
    for (size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(titles[i]->SlotText(17), CString(k.labels[i]));
    EXPECT_EQ(t.Blocks("st2_03.gfm", "12").size(), k.labels.size());
    EXPECT_TRUE(t.Blocks("st2_03.gfm", "11").empty());
    EXPECT_EQ(t.job.GetPageCount(), static_cast<int>(k.labels.size()));
    for (const PrintPage& p : t.job.GetPages()) EXPECT_TRUE(p.landscape);
  }
}

// A list longer than the page: the page closes with the rule, the next
// landscape page repeats the head before the next row, and every trial is
// printed once in order.
TEST(Stage2List, PageBreakRepeatsTheHead) {
  Stage2Job t;
  t.AddResults(60);
  t.Open(-1, true);
  t.stage.SetInsatu2_3();
  t.job.SetEnd();
  ASSERT_GT(t.job.GetPageCount(), 1);
  auto rows = t.Blocks("st2_03.gfm", "2");
  ASSERT_EQ(rows.size(), 60u);
  for (int r = 0; r < 60; ++r) EXPECT_EQ(rows[r]->SlotText(7), ::Format("%d", r + 1));
  for (const PrintPage& p : t.job.GetPages()) {
    EXPECT_TRUE(p.landscape);
    std::vector<std::string> names;
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "st2_03.gfm") names.push_back(b.name.str());
    ASSERT_GE(names.size(), 3u) << p.number;
    EXPECT_EQ(names.back(), "13") << p.number;
    EXPECT_EQ(names[p.number == 1 ? 1 : 0], "1") << p.number;
  }
}

// The estimate columns follow item 13 and the estimate shown; the day
// columns need their own tick (item 20) besides, as the estimate does.
TEST(Stage2List, EstimateAndDayTemplates) {
  struct {
    int gaisan, days, tick13, tick20;
    const char* form;
  } cases[] = {
      {0, 0, 1, 1, "st2_03.gfm"},
      {1, 0, 0, 0, "st2_03.gfm"},
      {1, 0, 1, 0, "st2_03esty.gfm"},
      {1, 1, 1, 0, "st2_03esty.gfm"},
      {1, 1, 1, 1, "st2_03esty_days.gfm"},
      {1, 0, 1, 1, "st2_03esty.gfm"},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.AddResults(1);
    t.c->GetEstyManager()->SetGaisan(k.gaisan);
    t.c->GetEstyManager()->SetDays(k.days);
    CStageManage::SetPrnForm(2, 13, k.tick13);
    CStageManage::SetPrnForm(2, 20, k.tick20);
    t.Open(-1, true);
    t.stage.SetInsatu2_3();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names(k.form).size(), 5u) << k.gaisan << k.days << k.tick13 << k.tick20;
  }
}

// SERAC after a repeated search: arc A serves the normal table, arc B the
// earthquake one; with only arc B the earthquake table prints alone, its
// safety factor before reinforcement that of arc B.
TEST(Stage2List, SeracTablesByRegisteredArc) {
  struct {
    bool a, b;
    std::vector<const char*> labels;
  } cases[] = {
      {true, true, {"(常時)", "(地震時)"}},
      {false, true, {"(地震時)"}},
      {true, false, {"(常時)"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.AddResults(1);
    t.c->SetKohoType(3);
    CStg1Engine* s1 = t.c->GetStg1EnginePtr();
    s1->SetRepeat(1);
    s1->Quake = 1;
    for (int arc = 0; arc < 2; ++arc) {
      if (!(arc == 0 ? k.a : k.b)) continue;
      auto* slip = new CSpSuberi;
      slip->Add(4, 10);
      slip->Add(16, 4);
      s1->SetEnkoABC(arc, slip, true);
    }
    t.c->SetRegFs(1.10, 0, 0);  // arc A, normal
    t.c->SetRegFs(0.95, 1, 1);  // arc B, earthquake
    t.Open(2, true);
    t.stage.SetInsatu2_3();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto titles = t.Blocks("st2_03_SVL.gfm", "0");
    ASSERT_EQ(titles.size(), k.labels.size());
    auto heads = t.Blocks("st2_03_SVL.gfm", "1");
    ASSERT_EQ(heads.size(), k.labels.size());
    for (size_t i = 0; i < titles.size(); ++i) {
      EXPECT_EQ(titles[i]->SlotText(17), CString(k.labels[i]));
      const bool quake = CString(k.labels[i]) == "(地震時)";
      EXPECT_EQ(heads[i]->SlotText(1), t.stage.slideName0(quake ? 1 : 0));
      EXPECT_EQ(TrimList(heads[i]->SlotText(4)), CString(quake ? "0.950" : "1.100"));
      EXPECT_EQ(heads[i]->SlotText(30), CString("n1(0.9m)"));
    }
  }
}

// No results: a title and a head without rows; a case whose list cannot
// print is left out of the sequence by the list's item.
TEST(Stage2List, WithoutResults) {
  Stage2Job t;
  EXPECT_EQ(t.stage.CanPrint(2), 0);
  t.Open(-1, true);
  t.stage.SetInsatu2_3();
  t.job.SetEnd();
  EXPECT_TRUE(t.Blocks("st2_03.gfm", "2").empty());
}

}  // namespace

namespace {

// Two registered arcs of a repeated search: head "4", rows "5" with the
// safety factors after reinforcement of both arcs, closing "14".
TEST(Stage2List, TwoRegisteredArcs) {
  Stage2Job t;
  t.AddResults(2);
  CStg1Engine* s1 = t.c->GetStg1EnginePtr();
  CSpSuberi* own = t.c->GetSuberiST1(0);
  s1->SetRepeat(1);
  for (int arc : {0, 2}) s1->SetEnkoABC(arc, static_cast<CSpSuberi*>(own->Copy()), true);
  t.Open(-1, true);
  t.stage.SetInsatu2_3();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.Names("st2_03.gfm"), (std::vector<std::string>{"0", "4", "11", "5", "5", "14"}));
  const PlacedBlock* head = t.Blocks("st2_03.gfm", "4")[0];
  EXPECT_EQ(head->SlotText(1), t.stage.slideName0(0));
  EXPECT_EQ(head->SlotText(2), t.stage.slideName0(2));
  EXPECT_EQ(head->SlotText(3), CString(""));
}

}  // namespace

namespace {

// The closing rule of a list is as wide as its table, for one, two and
// three registered arcs, also for the unit net, which closes a three-arc
// list with its own block.
TEST(Stage2List, ClosingRuleAsWideAsTheTable) {
  struct Case {
    std::vector<int> arcs;
    bool unitNet;
  };
  const Case cases[] = {{{0}, false}, {{0, 2}, false}, {{0, 1, 2}, false}, {{0}, true}, {{0, 1, 2}, true}};
  for (const Case& k : cases) {
    Stage2Job t;
    t.AddResults(2);
    CStg1Engine* s1 = t.c->GetStg1EnginePtr();
    CSpSuberi* own = t.c->GetSuberiST1(0);
    s1->SetRepeat(1);
    for (int arc : k.arcs) s1->SetEnkoABC(arc, static_cast<CSpSuberi*>(own->Copy()), true);
    if (k.unitNet) t.c->SetKohoType(8);
    t.Open(-1, true);
    t.stage.SetInsatu2_3();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    CRecordingDC dc;
    dc.SetPrinting(true);
    t.job.DrawPage(&dc, 1, 1);
    // The thick rules (pen 10): the head's top and foot, then the closing rule.
    std::vector<DrawOp> rules;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line))
      if (op.pen.width == 10 && op.pts.size() == 2 && op.pts[0].y == op.pts[1].y) rules.push_back(op);
    ASSERT_GE(rules.size(), 3u) << k.arcs.size();
    const int tableRight = rules.front().pts[1].x;
    const DrawOp& closing = rules.back();
    EXPECT_EQ(closing.pts[0].x, rules.front().pts[0].x) << k.arcs.size();
    EXPECT_EQ(closing.pts[1].x, tableRight) << k.arcs.size() << (k.unitNet ? " unit net" : "");
    EXPECT_LT(closing.pts[0].y, rules.front().pts[0].y);
  }
}

// The whole sequence of the ticked chapters in their fixed order, each from
// a new page; the list and the graphs on landscape pages.
TEST(Stage2List, ChapterOrderOfTheWholeReport) {
  Stage2Job t;
  t.AddResults(2);
  t.pattern->SetTypeSendan(0);
  Stage2Job::Tick({0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 19});
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  std::vector<std::string> order;
  for (const std::string& s : t.Sequence()) {
    const size_t a = s.find(':'), b = s.rfind(':');
    const std::string form = s.substr(a + 1, b - a - 1);
    if (form == "st0_01a.gfm" || form == "Komidasi.gfm") continue;
    if (order.empty() || order.back() != form) order.push_back(form);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"st1_03a.gfm", "st2_02.gfm", "st2_03.gfm", "st2_05.gfm", "st2_06.gfm",
                                             "st2_07.gfm", "st2_08.gfm", "st2_09.gfm", "ST2_ItiranKobetu.gfm",
                                             "st2_09.gfm", "st2_Tpa.gfm", "st2_10.gfm", "st2_11.gfm", "st2_07.gfm",
                                             "st2_12.gfm"}));
  for (const PrintPage& p : t.job.GetPages()) {
    bool landscapeForm = false;
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "st2_03.gfm" || b.templateName == "st2_Tpa.gfm") landscapeForm = true;
    EXPECT_EQ(p.landscape, landscapeForm) << p.number;
  }
}

}  // namespace
