// The design flow of the complete Word report after its input box: the
// specified-slip and repeated-search boxes with the arrangement summary, the
// check box and the slope-face box, on the hand-worked reinforced slope of
// reinforced_slope_fixture.h (straight slip (4,10)-(16,4), three rows of 6 m).
//
// Hand values of that slope (the stability and member tests work them):
// ΣS = 301.48, ΣT = 144.90, Fs = 2.080; after reinforcement ΣSr = 70.841,
// FsR = (70.841 + 301.48) / 144.90 = 2.569. With Kh = 0.1: ΣSe = 293.12,
// ΣTq + ΣTe = 173.88, Fse = 1.685, FseR = (94.460 + 293.12) / 173.88 =
// 2.229. Pr for Fsp 2.5 = 2.5 × 144.90 − 301.48 = 60.77 → 60.8 (rounded up);
// for Fspe 2.0 = 2.0 × 173.88 − 293.12 = 54.64 → 54.7.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/desktop.h"
#include "platform/core/print_job.h"
#include "platform/core/print_page.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/registered_search.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

// The boxes of a run without its page breaks, which go by the height the
// flow chart is drawn.
std::vector<CString> FlowBoxes(const WordCallLog& log) {
  std::vector<CString> out;
  for (const CString& b : log.Blocks())
    if (b != "ＳｅｔＲｅｔｕｒｎ") out.push_back(b);
  return out;
}

// The position among a run's blocks of the first one named name.
size_t FlowBoxAt(const WordCallLog& log, const CString& name) {
  const std::vector<CString> blocks = log.Blocks();
  return static_cast<size_t>(std::find(blocks.begin(), blocks.end(), name) - blocks.begin());
}

struct FlowPrintGuard {
  FlowPrintGuard() { CStageManage::ResetPrintSettings(); }
  ~FlowPrintGuard() { CStageManage::ResetPrintSettings(); }
};

struct FlowStage0 : CStage0 {
  int CanPrint(int) override { return 1; }
};

// The reinforced slope with its pattern decided, the planned safety factors
// 2.5 (normal), 2.0 (earthquake), 2.4 (temporary), the specified slip's Fs
// as stored, Kh 0.1; a stage-0 object and a writer on it.
struct FlowCase {
  FlowPrintGuard guard;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  // The product tables outlive the case whose results point at them.
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = nullptr;
  FlowStage0 stage;
  CStagePrintWord writer;

  FlowCase() {
    pattern = slope.p.release();
    pattern->SetTateKankaku(1.5);
    c->SetHkPattern(pattern, true);
    c->SetPFs(2.5, 0);
    c->SetPFs(2.0, 1);
    c->SetPFs(2.4, 2);
    c->SetSiteiFs(2.080, 0);
    c->SetSiteiFs(1.685, 1);
    c->SetSiteiFs(1.95, 2);
    c->SetKh(0.1);
    c->SetQuake(0);
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    stage.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(&stage, nullptr, nullptr, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  ~FlowCase() {
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = nullptr;
    han->m_pDBNiji = nullptr;
  }
  // A copy of the case's straight slip (4,10)-(16,4).
  CSpSuberi* Straight() { return static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0))->CopySuberi(); }
  CString Spec() const {
    const KikakuPac* pac = pattern->GetKikakuPacPtr(0);
    return pac->Zai.m_strName + pac->Kei.m_strName;
  }
  // A repeated search by circles (lines: straight lines) with the given
  // arcs registered on the straight slip, as the writer takes them.
  void Repeat(std::initializer_list<int> arcs, int lines = 0) {
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(lines);
    int* counts[3] = {&writer.m_nArcA, &writer.m_nArcB, &writer.m_nArcC};
    for (int a : arcs) {
      c->SetSuberiST1(a, Straight(), true);
      *counts[a] = 1;
    }
  }
  // The whole flow of the document tests: the check on the stage-3 slip (the
  // straight slip), a cast-frame facing range of the check, the flow ticked.
  void CheckedWithFrame() {
    c->GetStg3RepEng()->SetCasePtr(c);
    c->SetSuberiST3(3, Straight());
    Facing(0);
    AddRange<CHanResultWaku>(0)->m_ResWaku.SetDataWaku(&c->GetHanManager()->m_JoukenCalc.m_Waku.m_AryWaku, 2);
    CStageManage::SetPrnForm(0, 1, 1);
  }
  // The facing check done with the calculation conditions of kind.
  CHanJouken& Facing(int kind, int toTd = 0, double myu = 0.7) {
    CHanJouken& j = c->GetHanManager()->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_nKindHan = kind;
    j.m_bToTd = toTd;
    j.m_dMyu = myu;
    if (kind == 0) j.m_Waku.m_Ouryoku = dbWaku.m_Ouryoku[0][1];
    for (int k = 0; k < 3; ++k) {
      CHanResultArray* a = pattern->GetHanResultArray(k);
      a->m_pJouken = &j;
      a->m_pDBWaku = &dbWaku;
      a->m_pDBNiji = &dbNiji;
      a->m_dTdMax = 30.0 + 10.0 * k;
      a->m_dTdMaxQuake = 40.0;
    }
    return j;
  }
  // A range result of the calculation conditions' kind in array k.
  template <class Result>
  Result* AddRange(int k) {
    CHanJouken* j = &c->GetHanManager()->m_JoukenCalc;
    CHanResult* r = CHanResult::CreateHanResult(j->GetHanType());
    r->SetData(j, &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = 1;
    r->m_nAreaNo = pattern->GetHanResultArray(k)->GetSize();
    pattern->GetHanResultArray(k)->Add(r);
    return dynamic_cast<Result*>(r);
  }
};

// The writer on the recording module outside a run, one box at a time.
struct FlowChapter {
  ScopedWordRecorder rec;
  CWordOutModule word;
  FlowCase& w;
  explicit FlowChapter(FlowCase& owner) : w(owner) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.writer.m_pWord = &word;
    w.writer.m_nStage = 0;
    w.writer.m_nLine = 0;
  }
  ~FlowChapter() { w.writer.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  bool Set(const char* field) const {
    return std::any_of(rec.log.calls.begin(), rec.log.calls.end(),
                       [&](const WordCall& k) { return k.kind == WordCall::SetField && k.name == field; });
  }
};

// ---- The specified slip ----

// By load case: the single block with the model's Fsp and Fs (index 2 for a
// temporary design), or the "Ｑ" block with ten fields; Pr and the safety
// factors after reinforcement from the slices of the specified slip.
TEST(WordStage0FlowSpecif, BlockByLoadCase) {
  struct Row {
    const char* what;
    int quake;
    int temporary;
    const char* block;
    int lines;
    std::map<std::string, std::string> fields;
  };
  const Row rows[] = {
      {"normal", 0, 0, "ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ", 9,
       {{"Ｆｓｐ", "2.500"}, {"Ｆｓ", "2.080"}, {"Ｐｒ", "60.8"}, {"ＦｓＡ", "2.569"}}},
      // Pr for Fsp 2.4: 2.4 × 144.90 − 301.48 = 46.28 → 46.3.
      {"temporary", 0, 1, "ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ", 9, {{"Ｆｓｐ", "2.400"}, {"Ｆｓ", "1.950"}, {"Ｐｒ", "46.3"}}},
      {"earthquake", 1, 0, "ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｑ", 10,
       {{"ＦｓｐＮ", "2.500"},
        {"ＦｓｐＱ", "2.000"},
        {"ＰｒＮ", "60.8"},
        {"ＰｒＱ", "54.7"},
        {"ＦｓＮ", "2.080"},
        {"ＦｓＱ", "1.685"},
        {"ＦｓＡＮ", "2.569"},
        {"ＦｓＡＱ", "2.229"}}},
  };
  for (const Row& r : rows) {
    FlowCase w;
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary);
    w.c->SetCurABC(2);
    FlowChapter ch(w);
    w.writer.WordStage0FlowSpecif();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{r.block}) << r.what;
    EXPECT_EQ(w.writer.m_nLine, r.lines) << r.what;
    for (const auto& [field, text] : r.fields) EXPECT_EQ(ch.At(0, field.c_str()), CString(text)) << r.what << field;
    EXPECT_EQ(ch.At(0, "Ａｒｒａｎｇｅ"),
              "[" + w.Spec() + "、全長 6.000m、縦間隔 1.50m、水平間隔 1.50m、施工段数3段]")
        << r.what;
    EXPECT_EQ(w.c->GetCurABC(), 0) << r.what;  // arc A selected and left so
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The arrangement summary: a longer member gives the longest length as
// "全長(最大値)" in three decimals; the SERAC method has no horizontal part.
// Without a decided pattern the box still comes, its fields empty.
TEST(WordStage0FlowSpecif, ArrangementSummary) {
  FlowCase w;
  w.pattern->InsertHk(0, w.c, 0, CDPoint(9, 11), 1.5, 7.25, reinforced::kSita, 65.0);
  w.c->SetKohoType(3);
  {
    FlowChapter ch(w);
    w.writer.WordStage0FlowSpecif();
    EXPECT_EQ(ch.At(0, "Ａｒｒａｎｇｅ"), "[" + w.Spec() + "、全長(最大値) 7.250m、縦間隔 1.50m、施工段数4段]");
  }
  w.c->SetHkPattern(nullptr, true);
  w.c->SetSiteiFs(NO_VALUE, 0);
  FlowChapter ch(w);
  w.writer.WordStage0FlowSpecif();
  ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ"});
  EXPECT_EQ(ch.At(0, "Ａｒｒａｎｇｅ"), CString());
  EXPECT_EQ(ch.At(0, "Ｆｓ"), CString());
  EXPECT_EQ(ch.At(0, "Ｐｒ"), CString("60.8"));  // the slip is still there
}

// ---- The repeated search ----

// The search-results block by load case, then the arc block by the arcs
// listed; SERAC labels its arcs by load case and never lists arc C.
TEST(WordStage0FlowRepeat, ArcBlocksAndLabels) {
  struct Row {
    const char* what;
    int koho;
    int quake;
    int temporary;
    std::vector<int> arcs;  // registered for the writer
    const char* search;
    const char* block;
    int lines;
    std::map<std::string, std::string> fields;
    std::vector<std::string> unset;
  };
  const Row rows[] = {
      // Arcs A and C: C takes position 2.
      {"A and C",
       0,
       0,
       0,
       {0, 2},
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ",
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｎ",
       7 + 10,
       {{"Ａｒｃ１", "円弧A"}, {"Ａｒｃ２", "円弧C"}, {"Ｆｓ２", "2.080"}, {"Ｐｒ２", "60.8"}, {"ＦｓＡ２", "2.569"}},
       {"Ａｒｃ３"}},
      {"three with earthquake",
       0,
       1,
       0,
       {0, 1, 2},
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ",
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ３＿Ｑ",
       8 + 14,
       {{"Ａｒｃ３", "円弧C"},
        {"ＦｓＮ３", "2.080"},
        {"ＰｒＮ３", "60.8"},
        {"ＦｓＡＮ３", "2.569"},
        {"ＦｓＱ３", "1.685"},
        {"ＰｒＱ３", "54.7"},
        {"ＦｓＡＱ３", "2.229"}},
       {}},
      // SERAC with earthquake: A normal, B earthquake; C never.
      {"SERAC earthquake",
       3,
       1,
       0,
       {0, 1, 2},
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ",
       "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２",
       8 + 10,
       {{"Ａｒｃ１", "常時  (円弧A)"},
        {"Ｆｓ１", "2.080"},
        {"ＦｓＡ１", "2.569"},
        {"Ａｒｃ２", "地震時  (円弧B)"},
        {"Ｆｓ２", "1.685"},
        {"Ｐｒ２", "54.7"},
        {"ＦｓＡ２", "2.229"}},
       {"Ａｒｃ３"}},
      // SERAC temporary design: arc B is not reported (the writer's count 0).
      {"SERAC temporary",
       3,
       0,
       1,
       {0},
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ",
       "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１",
       7 + 8,
       {{"Ａｒｃ１", "仮設  (円弧A)"}, {"Ｐｒ１", "46.3"}},
       {"Ａｒｃ２"}},
      // SERAC normal only with A and B: B fits no row, the two-arc block
      // comes with the first arc's fields alone.
      {"SERAC normal, two arcs",
       3,
       0,
       0,
       {0, 1},
       "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ",
       "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２",
       7 + 10,
       {{"Ａｒｃ１", "常時  (円弧A)"}},
       {"Ａｒｃ２", "Ｆｓ２"}},
  };
  for (const Row& r : rows) {
    FlowCase w;
    w.c->SetKohoType(r.koho);
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary);
    w.Repeat({0, 1, 2});
    w.writer.m_nArcA = w.writer.m_nArcB = w.writer.m_nArcC = 0;
    int* counts[3] = {&w.writer.m_nArcA, &w.writer.m_nArcB, &w.writer.m_nArcC};
    for (int a : r.arcs) *counts[a] = 1;
    FlowChapter ch(w);
    w.writer.WordStage0FlowRepeat();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{r.search, r.block})) << r.what;
    EXPECT_EQ(w.writer.m_nLine, r.lines) << r.what;
    for (const auto& [field, text] : r.fields) EXPECT_EQ(ch.At(1, field.c_str()), CString(text)) << r.what << field;
    for (const std::string& field : r.unset) EXPECT_FALSE(ch.Set(field.c_str())) << r.what << field;
    // The summary belongs to the arc block, not to the search results.
    EXPECT_EQ(ch.At(0, "Ａｒｒａｎｇｅ"), CString()) << r.what;
    EXPECT_FALSE(ch.At(1, "Ａｒｒａｎｇｅ").IsEmpty()) << r.what;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// A search by straight lines names its arcs "直線"; a search without results
// leaves its values empty and, with no arc registered, writes no arc block.
TEST(WordStage0FlowRepeat, LineNamesAndNoResults) {
  FlowCase w;
  w.Repeat({0}, 1);
  {
    FlowChapter ch(w);
    w.writer.WordStage0FlowRepeat();
    ASSERT_EQ(ch.Blocks().size(), 2u);
    EXPECT_EQ(ch.At(1, "Ａｒｃ１"), CString("直線A"));
    for (const char* f : {"Ｐｒｍａｘ", "Ｆｓ", "Ｐｒ", "Ｆｓｍｉｎ"}) EXPECT_EQ(ch.At(0, f), CString()) << f;
    EXPECT_EQ(ch.At(0, "Ｆｓｐ"), CString("2.500"));
    EXPECT_EQ(w.c->GetCurABC(), 0);
  }
  w.writer.m_nArcA = 0;
  FlowChapter ch(w);
  w.writer.WordStage0FlowRepeat();
  EXPECT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ"});
  EXPECT_EQ(w.writer.m_nLine, 7);
}

// A run search: the search-results block takes Pr and Fs of the engine's
// point of greatest Pr, and Pr and Fs of its point of least Fs (two
// different results here), each pair from its own point.
TEST(WordStage0FlowRepeat, SearchResultsFromTheirPoints) {
  FlowPrintGuard guard;
  registered_search::RunSearch search;
  ASSERT_TRUE(search.ran);
  CCase* c = search.s.c.get();
  c->SetRepeatCase(1);
  c->SetQuake(0);  // the normal state alone
  CRepEngine* e = c->GetStg1RepEng();
  // The fixture's search ran without a planned safety factor: its results
  // get the Pr a run with Fsp 1.2 gives, Pr = 1.2 ΣT - ΣS.
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    if (p->m_S[0] != NO_VALUE && p->m_T[0] != NO_VALUE) p->m_Pr[0] = 1.2 * p->m_T[0] - p->m_S[0];
  }
  CRepPoint* pmax = e->GetPointMaxPr(0, 8);
  CRepPoint* fmin = e->GetPointMinFs(0, 7);
  ASSERT_NE(pmax, nullptr);
  ASSERT_NE(fmin, nullptr);
  ASSERT_NE(pmax, fmin);
  ASSERT_NE(pmax->GetFs(0), fmin->GetFs(0));
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.m_pWord = &word;
  writer.m_nArcA = 1;  // the lowest result, registered as arc A
  writer.WordStage0FlowRepeat();
  writer.m_pWord = nullptr;
  const std::vector<CString> expected = {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１＿Ｎ"};
  ASSERT_EQ(rec.log.Blocks(), expected);
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｐｒｍａｘ"), CStagePrintWord::SetWordDbl(pmax->GetPr(0), 25));
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｆｓ"), CStagePrintWord::SetWordDbl(pmax->GetFs(0), 13));
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｐｒ"), CStagePrintWord::SetWordDbl(fmin->GetPr(0), 25));
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｆｓｍｉｎ"), CStagePrintWord::SetWordDbl(fmin->GetFs(0), 13));
  // Arc A is the search's lowest result: its Fs from its slices is the least.
  EXPECT_EQ(rec.log.FieldAtBlock(1, "Ｆｓ１"), CStagePrintWord::SetWordDbl(search.lowest->GetFs(0), 13));
  worddocs::ExpectAllInTemplate(rec.log, "TAL_HOUKOKU");
}

// A search run before its planned safety factor was set (no Pr on any
// result) with a circle whose mass does not slide (no Fs): the summary's
// "Fs最小" names the least Fs that exists with that circle's own Pr (none),
// and "Pr最大" names no circle at all, where it gave the Fs of the last
// result beside an empty Pr and "Fs最小" took the circle without Fs.
TEST(WordStage0FlowRepeat, SummaryNamesOnlyCirclesThatHaveTheValue) {
  FlowPrintGuard guard;
  registered_search::RunSearch search;
  ASSERT_TRUE(search.ran);
  CCase* c = search.s.c.get();
  c->SetRepeatCase(1);
  c->SetQuake(0);
  CRepEngine* e = c->GetStg1RepEng();
  ASSERT_GE(e->GetSerialSize(), 2);
  for (int i = 0; i < e->GetSerialSize(); ++i) e->GetSerialAt(i)->m_Pr[0] = NO_VALUE;
  CRepPoint* standing = e->GetSerialAt(0) == search.lowest ? e->GetSerialAt(1) : e->GetSerialAt(0);
  standing->m_Fs[0] = NO_VALUE;
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.m_pWord = &word;
  writer.m_nArcA = 1;
  writer.WordStage0FlowRepeat();
  writer.m_pWord = nullptr;
  ASSERT_FALSE(rec.log.Blocks().empty());
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｐｒｍａｘ"), CString());
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｆｓ"), CString());
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｐｒ"), CString());
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｆｓｍｉｎ"), CStagePrintWord::SetWordDbl(search.lowest->GetFs(0), 13));
}

// ---- The check ----

// The check slip of kind 3 (4 for SERAC) decides whether the box is written;
// the earthquake check takes "Ｑ" with the note; SERAC without its
// earthquake slip takes the earthquake value of the normal one (FseR 2.229),
// and notes the reduced τp.
TEST(WordStage0FlowCheck, BySlipAndLoadCase) {
  {
    FlowCase w;
    w.c->SetSuberiST3(4, w.Straight());  // a SERAC slip on a case of another method
    FlowChapter ch(w);
    w.writer.WordStage0FlowCheck();
    EXPECT_TRUE(ch.Blocks().empty());
    EXPECT_TRUE(ch.rec.log.calls.empty());
    EXPECT_EQ(w.writer.m_nLine, 0);
  }
  {
    FlowCase w;
    w.c->SetQuake(1);
    w.c->GetStg3RepEng()->SetCasePtr(w.c);
    w.c->SetSuberiST3(3, w.Straight());
    FlowChapter ch(w);
    w.writer.WordStage0FlowCheck();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｑ"});
    EXPECT_EQ(ch.At(0, "Ｎｏｔｅｓ"), CString("※( )は地震時"));
    EXPECT_EQ(ch.At(0, "ＦｓｍｉｎＮ"), CString("2.569"));
    EXPECT_EQ(ch.At(0, "ＦｓｍｉｎＱ"), CString("2.229"));
    EXPECT_FALSE(ch.At(0, "Ａｒｒａｎｇｅ").IsEmpty());
    EXPECT_EQ(w.writer.m_nLine, 9);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  for (int quake : {1, 0}) {
    FlowCase w;
    w.c->SetKohoType(3);
    w.c->SetQuake(quake);
    w.c->GetStg3RepEng()->SetCasePtr(w.c);
    w.c->SetSuberiST3(4, w.Straight());
    if (!quake) w.pattern->GetHokyozaiPtr(1)->SetTeigen(1);  // τp reduced on one row
    FlowChapter ch(w);
    w.writer.WordStage0FlowCheck();
    if (quake) {
      ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｑ"});
      EXPECT_EQ(ch.At(0, "ＦｓｍｉｎＱ"), CString("2.229"));  // from the normal slip
    } else {
      ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｎ"});
      EXPECT_FALSE(ch.At(0, "Ｆｓｍｉｎ").IsEmpty());
    }
    // SERAC notes the reduced τp, never the brackets of the earthquake.
    EXPECT_EQ(ch.At(0, "Ｎｏｔｅｓ"), CString(quake ? "" : "※一部の補強材ではτpを低減して計算している。"));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// ---- The slope-face works ----

// No facing check, or a sprayed facing: no box.
TEST(WordStage0FlowFrame, NoBoxWithoutAFacingToReport) {
  {
    FlowCase w;
    FlowChapter ch(w);
    w.writer.WordStage0FlowFrame();
    EXPECT_TRUE(ch.rec.log.calls.empty());
  }
  FlowCase w;
  w.Facing(12);  // mortar spraying
  w.AddRange<CHanResult>(0);
  FlowChapter ch(w);
  w.writer.WordStage0FlowFrame();
  EXPECT_TRUE(ch.rec.log.calls.empty());
}

// The facing is named by the family of the last check: after the current
// conditions were changed to a secondary product, the cast frame of the
// results is still named "のり枠工(". Td 30 from arc A's array, μ 0.7:
// To = 0.7 × 30 = 21.000. Ranges of different sizes add the "ＭＡＸ" line.
TEST(WordStage0FlowFrame, FamilyOfTheLastCheck) {
  FlowCase w;
  w.Facing(0);
  w.c->GetHanManager()->m_Jouken.m_nKindHan = 3;  // changed since, not calculated
  CHanResultWaku* big = w.AddRange<CHanResultWaku>(0);
  big->m_ResWaku.SetDataWaku(&w.c->GetHanManager()->m_JoukenCalc.m_Waku.m_AryWaku, 2);
  CHanResultWaku* small = w.AddRange<CHanResultWaku>(0);
  small->m_ResWaku.SetDataWaku(&w.c->GetHanManager()->m_JoukenCalc.m_Waku.m_AryWaku, 0);
  for (CHanResultWaku* r : {big, small}) {  // the bars chosen: bar 0, four of them
    r->m_TekkinSeinou.m_nTekkin = r->m_TekkinKyoyou.m_nTekkin = 0;
    r->m_TekkinSeinou.m_nHonsu = r->m_TekkinKyoyou.m_nHonsu = 4;
  }
  FlowChapter ch(w);
  w.writer.WordStage0FlowFrame();
  const std::vector<CString> expected = {"ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ", "ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿ＭＡＸ"};
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(w.writer.m_nLine, 8 + 1);
  EXPECT_EQ(ch.At(0, "Ｔｄ"), CString("30.000"));
  EXPECT_EQ(ch.At(0, "Ｔｏ"), CString("21.000"));
  EXPECT_EQ(ch.At(0, "μ"), CString("0.70"));
  EXPECT_EQ(ch.At(0, "Ｆｒａｍｅ").str().rfind("のり枠工(", 0), 0u) << ch.At(0, "Ｆｒａｍｅ").str();
  EXPECT_NE(ch.At(0, "Ｆｒａｍｅ").Find("スターラップ"), -1);
  EXPECT_EQ(ch.At(0, "Ｎｏｔｅｓ"), CString());
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// A secondary product: family and product, with its size in brackets only
// when the name does not hold it; "To ＝ Td" takes the plain block; an
// earthquake design without a check slip notes "( )".
TEST(WordStage0FlowFrame, SecondaryProductName) {
  struct Row {
    const char* name;
    const char* expected;
  };
  const Row rows[] = {
      {"KTB-100", "KTB・オクトフレーム(KTB-100、1000×1000)"},
      {"KTB-1000×1000", "KTB・オクトフレーム(KTB-1000×1000)"},
  };
  for (const Row& r : rows) {
    FlowCase w;
    w.c->SetQuake(1);
    w.Facing(2, 1);
    CHanResultNiji* n = w.AddRange<CHanResultNiji>(0);
    n->m_Res.Niji.KikakuName = r.name;
    n->m_Res.Niji.Keijou = 2;
    n->m_Res.Niji.Tate = 1000;
    n->m_Res.Niji.Yoko = 1000;
    FlowChapter ch(w);
    w.writer.WordStage0FlowFrame();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ"});
    EXPECT_EQ(ch.At(0, "Ｆｒａｍｅ"), CString(r.expected));
    EXPECT_EQ(ch.At(0, "Ｔｏ"), CString("30.000"));  // To ＝ Td
    EXPECT_EQ(ch.At(0, "Ｎｏｔｅｓ"), CString("※( )は地震時"));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The power net: To from the array's own To, Pmax of the governing range's
// net, its own block.
TEST(WordStage0FlowFrame, PowerNet) {
  FlowCase w;
  w.c->SetKohoType(9);
  w.Facing(24);
  CHanResultArray* a = w.pattern->GetHanResultArray(0);
  a->m_dToAny = 12.5;
  w.c->GetHanManager()->m_JoukenCalc.SetSenTo(1, 2);
  w.c->GetHanManager()->m_JoukenCalc.SetSenTo(1, 3);
  CHanResultNiji* n = w.AddRange<CHanResultNiji>(0);
  n->m_Res.Niji.KikakuName = "PWN";
  if (!n->m_pResPwn) n->m_pResPwn = new CHanResPwn;
  n->m_pResPwn->PAMax = 7.25;
  n->m_pResPwn->PBMax = 8.5;
  FlowChapter ch(w);
  w.writer.WordStage0FlowFrame();
  ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＰＷＮ＿ＦＬＯＷ＿ＦＲＡＭＥ"});
  EXPECT_EQ(ch.At(0, "Ｔｏ"), CString("12.500"));
  EXPECT_EQ(ch.At(0, "Ｐｍａｘ"), CString("8.500"));  // the larger of 7.25 and 8.5
  EXPECT_FALSE(ch.Set("Ｔｄ"));
  EXPECT_FALSE(ch.Set("μ"));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// SERAC: catalogue panels without rows at 1.8 m read "配置無し、"; the
// user-defined panel leaves "ＦｒａｍｅＤ" empty; "To ＝ Td" takes the plain
// block, and with two arcs with earthquake the two-arc block without μ.
TEST(WordStage0FlowFrame, SeracPanels) {
  {
    FlowCase w;
    w.c->SetKohoType(3);
    w.Facing(22);
    w.AddRange<CHanResultNiji>(0);
    FlowChapter ch(w);
    w.writer.WordStage0FlowFrame();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ１"});
    EXPECT_EQ(w.writer.m_nLine, 9);
    const CDataNiji s = w.dbNiji.GetNijiData(22, 0);
    const CString frameS = ch.At(0, "ＦｒａｍｅＳ");
    EXPECT_EQ(frameS.str().rfind("配置無し、水平間隔1.8m、(" + s.KikakuName.str() + "、", 0), 0u) << frameS.str();
    EXPECT_EQ(ch.At(0, "ＦｒａｍｅＤ").str().rfind("配置3段、水平間隔0.9m、(", 0), 0u) << ch.At(0, "ＦｒａｍｅＤ").str();
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  {
    FlowCase w;
    w.c->SetKohoType(3);
    w.Facing(22, 1);
    w.c->GetStg2EnginePtr()->GetIncident()->SeracRule = 4;
    w.c->GetStg2EnginePtr()->GetIncident()->SeracNini.x = 1.2;
    w.AddRange<CHanResultNiji>(0);
    FlowChapter ch(w);
    w.writer.WordStage0FlowFrame();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ"});
    EXPECT_NE(ch.At(0, "ＦｒａｍｅＳ").Find("水平間隔1.20m、("), -1) << ch.At(0, "ＦｒａｍｅＳ").str();
    EXPECT_EQ(ch.At(0, "ＦｒａｍｅＤ"), CString());
  }
  // Two arcs with earthquake: one line for each, μ beside To only where To =
  // μ·Td ("To ＝ Td ＝" with no μ when To is set equal to Td).
  const struct {
    int toTd;
    const char* block;
    bool myu;
  } twoArcs[] = {{0, "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ２", true}, {1, "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ２", false}};
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((worddocs::TemplateFolder("TAL_HOUKOKU") + "/word/document.xml").c_str()));
  for (const auto& k : twoArcs) {
    SCOPED_TRACE(k.toTd);
    FlowCase w;
    w.c->SetKohoType(3);
    w.c->SetQuake(1);
    w.Repeat({0, 1});
    w.Facing(22, k.toTd);
    w.AddRange<CHanResultNiji>(0);
    FlowChapter ch(w);
    w.writer.WordStage0FlowFrame();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{k.block});
    EXPECT_EQ(w.writer.m_nLine, 10);
    EXPECT_EQ(ch.At(0, "Ｔｄ２"), CString("40.000"));  // arc B's array
    EXPECT_EQ(ch.At(0, "Ｔｏ２"), CString(k.toTd ? "40.000" : "28.000"));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
    // The block's force lines as the document prints them.
    const std::string xpath = std::string("//w:sdt[w:sdtPr/w:tag/@w:val='") + k.block + "']/w:sdtContent/w:p";
    std::vector<std::string> lines;
    for (const pugi::xpath_node& para : doc.select_nodes(xpath.c_str())) {
      std::string text;
      for (const pugi::xpath_node& t : para.node().select_nodes(".//w:t")) text += t.node().text().get();
      if (text.find("Td ＝") != std::string::npos) lines.push_back(text);
    }
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("μ") != std::string::npos, k.myu) << line;
      EXPECT_EQ(line.find("To ＝ Td ＝") != std::string::npos, !k.myu) << line;
    }
  }
}

// ---- Whole runs ----

// Recorded runs of the design flow: the registered arcs come from the
// stage-1 engine when the run starts (a SERAC temporary design drops arc B),
// the boxes follow in order and every name is in the template.
TEST(WordStage0FlowRuns, BoxesByMethodAndLoadCase) {
  struct Row {
    const char* what;
    int koho;
    int quake;
    int temporary;
    int lines;  // 1: a search by straight lines
    int facing;
    std::vector<CString> blocks;
    std::vector<std::pair<const char*, const char*>> arcFields;  // in the arc block
  };
  const Row rows[] = {
      {"SERAC earthquake",
       3,
       1,
       0,
       0,
       22,
       {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ", "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２",
        "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ２", "Ｅｎｄ"},
       {{"Ａｒｃ１", "常時  (円弧A)"}, {"Ａｒｃ２", "地震時  (円弧B)"}}},
      {"SERAC temporary",
       3,
       0,
       1,
       0,
       22,
       {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１",
        "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ１", "Ｅｎｄ"},
       {{"Ａｒｃ１", "仮設  (円弧A)"}}},
      {"lines, earthquake",
       1,
       1,
       0,
       1,
       18,
       {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｑ",
        "ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ", "Ｅｎｄ"},
       {{"Ａｒｃ１", "直線A"}, {"Ａｒｃ２", "直線B"}}},
  };
  for (const Row& r : rows) {
    FlowCase w;
    w.c->SetKohoType(r.koho);
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary);
    w.Repeat({0, 1}, r.lines);
    w.Facing(r.facing);
    w.AddRange<CHanResultNiji>(0);
    w.AddRange<CHanResultNiji>(1);
    CStageManage::SetPrnForm(0, 1, 1);
    ScopedWordRecorder rec;
    w.desk->ScriptFile(w.dir.File("out.docx").c_str());
    ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1) << r.what;
    EXPECT_EQ(FlowBoxes(rec.log), r.blocks) << r.what;
    for (const auto& [field, text] : r.arcFields)
      EXPECT_EQ(rec.log.FieldAtBlock(FlowBoxAt(rec.log, r.blocks[3]), field), CString(text)) << r.what;
    EXPECT_EQ(rec.log.FieldAtBlock(0, "ＲｅｐＴｙｐｅ"), CString(r.lines ? "直線" : "円弧")) << r.what;
    worddocs::ExpectAllInTemplate(rec.log, "TAL_HOUKOKU");
    EXPECT_TRUE(w.ui->Shown().empty()) << r.what;
  }
}

// Every method type on the specified slip: the non-frame method (type 6)
// has no facing check and so no slope-face box; SERAC and the power net take
// their own slope-face blocks.
TEST(WordStage0FlowRuns, EveryMethodType) {
  for (int koho = 0; koho <= 14; ++koho) {
    FlowCase w;
    w.c->SetKohoType(koho);
    w.Facing(koho == 3 ? 22 : koho == 9 ? 24 : 0);
    if (koho == 3 || koho == 9)
      w.AddRange<CHanResultNiji>(0);
    else
      w.AddRange<CHanResultWaku>(0)->m_ResWaku.SetDataWaku(&w.c->GetHanManager()->m_JoukenCalc.m_Waku.m_AryWaku, 2);
    CStageManage::SetPrnForm(0, 1, 1);
    ScopedWordRecorder rec;
    w.desk->ScriptFile(w.dir.File("out.docx").c_str());
    ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1) << koho;
    std::vector<CString> expected = {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ"};
    if (koho == 3)
      expected.push_back("ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ１");
    else if (koho == 9)
      expected.push_back("ＺＰ＿ＰＷＮ＿ＦＬＯＷ＿ＦＲＡＭＥ");
    else if (koho != 6)
      expected.push_back("ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ");
    expected.push_back("Ｅｎｄ");
    EXPECT_EQ(FlowBoxes(rec.log), expected) << koho;
    EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｔｉｔｌｅ"), w.c->GetKohoName() + "設計フロー") << koho;
    worddocs::ExpectAllInTemplate(rec.log, "TAL_HOUKOKU");
    EXPECT_TRUE(w.ui->Shown().empty()) << koho;
  }
}

// ---- Template and document ----

TEST(WordStage0FlowTemplate, BlocksAsHighAsTheyCount) {
  const worddocs::TemplateBlocks t("TAL_HOUKOKU");
  const std::map<std::string, int> expected = {
      {"ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ", 9},
      {"ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｑ", 10},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ", 7},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ", 8},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１＿Ｎ", 8},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｎ", 10},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ３＿Ｎ", 12},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１＿Ｑ", 9},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｑ", 12},
      {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ３＿Ｑ", 14},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１", 8},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２", 10},
      {"ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｎ", 9},
      {"ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｑ", 9},
      {"ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ", 8},
      {"ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ", 8},
      {"ＺＰ＿ＰＷＮ＿ＦＬＯＷ＿ＦＲＡＭＥ", 8},
      {"ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿ＭＡＸ", 1},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ１", 9},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ", 9},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ２", 10},
      {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ２", 10},
  };
  for (const auto& [name, lines] : expected) {
    ASSERT_TRUE(t.blockLines.count(name)) << name;
    EXPECT_EQ(t.blockLines.at(name), lines) << name;
  }
}

// The design flow alone, written from the template through a whole run: its
// boxes in order (input, specified slip, check, slope face) with no message.
TEST(WordStage0FlowDocument, TheBoxesInOrder) {
  FlowCase w;
  w.CheckedWithFrame();
  {
    ScopedWordRecorder rec;
    w.desk->ScriptFile(w.dir.File("out.docx").c_str());
    ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1);
    const std::vector<CString> expected = {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ",
                                           "ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｎ", "ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ", "Ｅｎｄ"};
    EXPECT_EQ(FlowBoxes(rec.log), expected);
    worddocs::ExpectAllInTemplate(rec.log, "TAL_HOUKOKU");
  }
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), w.dir.File("TAL_HOUKOKU.docx"));
  w.desk->ScriptFile(w.dir.File("out.docx").c_str());
  ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(w.dir.File("out.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_NE(part, nullptr);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  const std::vector<std::string> wanted = {
      "切土補強土工法設計フロー", "【補強前の安定性評価（既知のすべり面）】", "　現状安全率　　Fs　＝ 2.080",
      "　補強後の安全率　Fs ＝ 2.569", "【補強後の安全性の照査】", "　補強後の最小安全率　Fsmin ＝ 2.569",
      "【のり面工の設計】", "　のり面工に作用する力　To ＝ μ・Td ＝ 21.000 kN"};
  size_t at = 0;
  for (const std::string& t : wanted) {
    while (at < texts.size() && texts[at] != t) ++at;
    EXPECT_LT(at, texts.size()) << "missing or out of order: " << t;
  }
  if (at >= texts.size())
    for (const std::string& t : texts) ADD_FAILURE() << t;
  EXPECT_TRUE(w.ui->Shown().empty());
}


// The design flow appears once in the complete report, as the template's
// boxes: no picture of the printed chart beside them (the document held the
// chart drawn on its first page, then the same flow as boxes on the next
// two), the section figure its only picture, each box's head once.
TEST(WordStage0FlowDocument, TheFlowIsWrittenOnceAsItsBoxes) {
  FlowCase w;
  w.CheckedWithFrame();
  {
    ScopedWordRecorder rec;
    w.desk->ScriptFile(w.dir.File("out.docx").c_str());
    ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1);
    std::vector<CString> pictures;
    for (const WordCall& c : rec.log.Of(WordCall::InsertPicture)) pictures.push_back(c.name);
    EXPECT_EQ(pictures, std::vector<CString>{"DANMEN_FLOW"});
  }
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), w.dir.File("TAL_HOUKOKU.docx"));
  w.desk->ScriptFile(w.dir.File("out.docx").c_str());
  ASSERT_EQ(w.writer.WordStart(0, 0, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(w.dir.File("out.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_NE(part, nullptr);
  const std::string xml(part->data.begin(), part->data.end());
  size_t drawings = 0;
  for (size_t at = xml.find("<w:drawing"); at != std::string::npos; at = xml.find("<w:drawing", at + 1)) ++drawings;
  EXPECT_EQ(drawings, 1u);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, xml));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  for (const char* head : {"切土補強土工法設計フロー", "【補強前の安定性評価（既知のすべり面）】", "【補強後の安全性の照査】",
                           "【のり面工の設計】"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(head)), 1) << head;
}

}  // namespace
