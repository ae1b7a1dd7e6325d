// The reinforcement chapter of the complete Word report (報告書) on the
// recording module and as a written document: the stability before
// reinforcement on the specified slip surface (results, formulas,
// back-calculation), on the registered surfaces of a repeated search, and
// the SERAC method's bodies; every block and field used is in the template's
// source, each block as high as the writer counts it.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/hokyo_area.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stability/slice_list.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg1_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage0_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using slope_test::SlopeCase;

// A writer on a case of the straight slope with the reinforcement chapter's
// settings.
struct ReinfWord : word_stage0_fixture::Stage0WordBase {
  explicit ReinfWord(const slope_test::Section& section = slope_test::Straight()) : Stage0WordBase(section) {
    c->SetKohoType(1);
    c->SetQuake(0);
    c->SetModel(0);
    c->SetPFs(1.2, 0);
    c->SetPFs(1.1, 1);
    c->SetPFs(1.05, 2);
    c->SetKh(0.15);
    CCase::SetSikiBunbo(0);
  }
  // A repeated search over circles (or lines) with copies of the case's
  // slip surface registered in the slots asked for; circle k has its centre
  // at (10 + k, 20 + k) and radius 15 + k.
  void Register(std::initializer_list<int> slots, bool circles = true) {
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(circles ? 0 : 1);
    for (int k : slots) {
      auto* s = new CSpSuberi;
      s->Add(4, 10);
      s->Add(16, 4);
      s->SetOR(10 + k, 20 + k, 15 + k);
      c->SetSuberiST1(k, s, true);
    }
  }
};

using ReinfChapter = word_stage0_fixture::Stage0ChapterRun<ReinfWord>;

const char* const kReinfBreak = "ＳｅｔＲｅｔｕｒｎ";

// The sum of the template heights of the blocks (page breaks restart it):
// what the line counter must read after the blocks were written.
int ReinfLinesSinceBreak(const std::vector<CString>& blocks) {
  static const worddocs::TemplateBlocks tpl("TAL_HOUKOKU");
  int lines = 0;
  for (const CString& b : blocks) {
    if (b == kReinfBreak) {
      lines = 0;
      continue;
    }
    if (b == "ＳｐａｃｅＬｉｎｅ２") {  // the module's own blank line
      ++lines;
      continue;
    }
    const auto it = tpl.blockLines.find(b.str());
    EXPECT_NE(it, tpl.blockLines.end()) << b.str();
    if (it != tpl.blockLines.end()) lines += it->second;
  }
  return lines;
}

// The recorded calls played into the template and written out: the
// document's XML in doc.
bool ReinfWritten(ReinfWord& w, const WordCallLog& log, pugi::xml_document& doc) {
  return worddocs::WriteRecorded(log, "TAL_HOUKOKU", w.dir.Path(), doc);
}

// The section headings of the chapter stand in the driver's order.
void ExpectReinfSectionsInOrder(const std::vector<CString>& blocks) {
  const char* const heads[] = {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ",
                               "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳＩＳＴＡＮＣＥ", "ＺＰ＿ＲＥＳＩＳＴ", "ＺＰ＿ＳＨＥＡＲ"};
  size_t at = 0;
  for (const char* h : heads) {
    while (at < blocks.size() && blocks[at] != h) ++at;
    EXPECT_LT(at, blocks.size()) << "missing or out of order: " << h;
  }
}

}  // namespace

// ---- Stability before reinforcement: dispatch ----

// The section heading, then by method and analysis: the specified surface
// (with the back-calculation, which writes nothing here), the repeated
// search's table, and for SERAC the specified surface, the formulas and the
// SERAC calculation, or the SERAC repeated body alone.
TEST(WordStage0Before, DispatchByMethodAndAnalysis) {
  struct Row {
    int type;
    bool repeat;
    std::vector<const char*> blocks;
  };
  const Row rows[] = {
      {1, false, {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ"}},
      {1, true, {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１"}},
      {3, false, {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", kReinfBreak,
                  "ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ",
                  "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
                  "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ",
                  "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
                  "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"}},
      {3, true, {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１", kReinfBreak,
                 "ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ",
                 "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
                 "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ",
                 "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
                 "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"}},
  };
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetKohoType(r.type);
    if (r.repeat) w.Register({0});
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFs();
    std::vector<CString> expected = {kReinfBreak};
    for (const char* b : r.blocks) expected.push_back(b);
    EXPECT_EQ(ch.Blocks(), expected) << r.type << r.repeat;
    // The SERAC calculation counts its parameter block at 8 lines, the
    // template (and the formula chapter) at 9.
    EXPECT_EQ(w.writer.m_nLine + (r.type == 3 ? 1 : 0), ReinfLinesSinceBreak(ch.Blocks())) << r.type << r.repeat;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// ---- Specified slip surface ----

// The load-case selector picks the blocks and the model index: a temporary
// design reads "仮設", the one-condition block and Fsp of index 2 even with
// the earthquake; the earthquake alone the two-condition block. Pr follows
// Fsp·ΣT − ΣS of the totals written beside it (Fsp in the numerator).
TEST(WordStage0Before, SpecifiedSurfaceResultsByLoadCase) {
  struct Row {
    int model;
    int quake;
    const char* block;
    const char* mode;
    const char* fsp;
    double fspValue;
  };
  const Row rows[] = {
      {0, 0, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", "常時", "Ｆｓｐ", 1.2},
      {1, 1, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", "仮設", "Ｆｓｐ", 1.05},
      {0, 1, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", "常時", "ＦｓｐＮ", 1.2},
  };
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetModel(r.model);
    w.c->SetQuake(r.quake);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsSitei();
    ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", r.block})) << r.model << r.quake;
    EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), r.mode);
    EXPECT_EQ(ch.At(1, "Ｍｅｔｈｏｄ"), "Fellenius法(u･l)");
    EXPECT_EQ(ch.At(1, r.fsp), CStagePrintWord::SetWordDbl(r.fspValue, 13));
    slope_test::Calc calc(w.c, r.fspValue, 1.1);
    const bool both = r.quake && !r.model;
    const double s = calc.list.GetTotalS();
    const double t = calc.list.GetTotalT(0);
    ASSERT_GT(t, 0.0);
    // Pr = Fsp·ΣT − ΣS, the unrounded totals.
    EXPECT_EQ(ch.At(1, both ? "ＰｒＮ" : "Ｐｒ"), CStagePrintWord::SetWordDbl(r.fspValue * t - s, 25));
    EXPECT_EQ(ch.At(1, both ? "ＳＮ" : "Ｓ"), CStagePrintWord::SetWordDbl(s, 28));
    EXPECT_EQ(ch.At(1, both ? "ＦｓＮ" : "Ｆｓ"), CStagePrintWord::SetWordDbl(calc.fs, 13));
    EXPECT_EQ(ch.At(1, "Ｌ"), CStagePrintWord::SetWordDbl(calc.list.GetTotalL(), 22));
    if (both) {
      EXPECT_EQ(ch.At(1, "ＦｓｐＱ"), CStagePrintWord::SetWordDbl(1.1, 13));
      EXPECT_EQ(ch.At(1, "ＰｒＱ"), CStagePrintWord::SetWordDbl(calc.pre, 25));
      EXPECT_EQ(ch.At(1, "Ｋｈ"), CStagePrintWord::SetWordDbl(0.15, 21));
    }
    EXPECT_EQ(w.writer.m_nLine, ReinfLinesSinceBreak(ch.Blocks()));
  }
}

// The entered analysis writes the case's values and no slice totals, and no
// formula blocks follow; a case whose slices cannot be built still gets its
// blocks with empty values.
TEST(WordStage0Before, EnteredAnalysisAndNoSlices) {
  for (int quake : {0, 1}) {
    ReinfWord w;
    w.c->SetQuake(quake);
    w.c->SetInpKaiseki(1);
    w.c->SetSiteiFs(0.95, 0);
    w.c->SetSiteiPr(120.5, 0);
    w.c->SetKaisekiS(0, 800.0);
    w.c->SetKaisekiT(0, 842.1);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsSitei();
    w.writer.WordStage0BeforeFormula();
    const char* block = quake ? "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ" : "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ";
    ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", block}));
    EXPECT_EQ(ch.At(1, quake ? "ＴＮ" : "Ｔ"), "842.10");
    EXPECT_EQ(ch.At(1, quake ? "ＳＮ" : "Ｓ"), "800.00");
    for (const char* f : {"Ｎ", "Ｕ", "Ｌ", "Ａ", "ＮＮ"}) EXPECT_EQ(ch.At(1, f), CString()) << f;
    EXPECT_EQ(w.writer.m_nLine, quake ? 21 + 9 : 21 + 8);
  }
  slope_test::Section none = slope_test::Straight();
  none.slip.clear();
  ReinfWord w(none);
  ReinfChapter ch(w);
  w.writer.WordStage0BeforeFsSitei();
  ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ"}));
  EXPECT_EQ(ch.At(1, "Ｆｓ"), CString());
  EXPECT_EQ(ch.At(1, "Ｐｒ"), CString());
}

// The formula groups by condition, each with the required-force form that
// the case's setting chooses; the parameters of the last condition.
TEST(WordStage0Before, FormulaGroupsByCondition) {
  struct Row {
    int model;
    int quake;
    int bunbo;
    std::vector<const char*> blocks;
    std::vector<const char*> modes;
  };
  const Row rows[] = {
      {0, 0, 0, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ"}, {"常時"}},
      {0, 1, 1,
       {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＤＥＮＯＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"},
       {"常時", "地震時"}},
      {1, 1, 1, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ"}, {"仮設"}},
  };
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetModel(r.model);
    w.c->SetQuake(r.quake);
    CCase::SetSikiBunbo(r.bunbo);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFormula();
    std::vector<CString> got;
    std::vector<CString> modes;
    const auto b = ch.Blocks();
    for (size_t i = 0; i < b.size(); ++i) {
      if (b[i] == "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ") modes.push_back(ch.At(i, "Ｍｏｄｅ"));
      if (b[i].str().find("＿ＦＳ＿") != std::string::npos || b[i].str().find("＿ＰＲ＿") != std::string::npos ||
          b[i] == "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ")
        got.push_back(b[i]);
    }
    EXPECT_EQ(got, std::vector<CString>(r.blocks.begin(), r.blocks.end())) << r.model << r.quake;
    EXPECT_EQ(modes, std::vector<CString>(r.modes.begin(), r.modes.end()));
    EXPECT_EQ(ch.At(1, "Ｍｅｔｈｏｄ"), "Fellenius法");
    EXPECT_EQ(w.writer.m_bKasetu, r.model);
    EXPECT_EQ(w.writer.m_bQuake, r.quake);
    EXPECT_EQ(w.writer.m_nLine, ReinfLinesSinceBreak(b));
  }
}

// ---- Back-calculation ----

// A whole back-calculated surface of one strength: the "ＡＬＬ" equation and
// calculation blocks, no sum block; with the earthquake the numerator form
// of the whole surface takes 5 lines. A partly back-calculated surface (its
// second segment of known strength) takes the "ＰＡＲＴ" blocks and the sum
// block after each parameter group. The earthquake back-calculation names
// its condition "地震時" and uses the "Ｑ" equation blocks.
TEST(WordStage0Before, BackCalculationBlocks) {
  struct Row {
    bool partial;
    int condition;
    int type;
    std::vector<const char*> blocks;
  };
  const Row rows[] = {
      {false, 0, 2,
       {kReinfBreak, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿φＮ",
        "ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ",
        "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ",
        "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ", "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"}},
      {true, 1, 1,
       {kReinfBreak, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｑ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿ＣＱ",
        "ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｎ",
        "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ",
        kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｑ", "ＺＰ＿ＣＡＬＣ＿ＰＲ",
        "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｑ＿ＭＯＬＥＣ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"}},
  };
  for (const Row& r : rows) {
    slope_test::Section s = slope_test::Straight();
    s.slip = {{4, 10}, {10, 7}, {16, 4}};
    s.strength = 0;  // back-calculated
    ReinfWord w(s);
    if (r.partial) static_cast<CSpSuberi*>(w.c->GetActiveShape(SHAPE_SLIP))->SetStrengthType(1, 2);
    w.c->SetQuake(1);
    w.c->SetGyakuType(r.type, r.condition);
    w.c->SetGyakuC(5.0, 0);
    w.c->SetGyakuFai(30.0, 0);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsGyaku();
    EXPECT_EQ(ch.Blocks(), std::vector<CString>(r.blocks.begin(), r.blocks.end())) << r.partial;
    EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), r.condition == 1 ? "地震時" : "常時");
    EXPECT_EQ(ch.At(1, "Ｃ"), "5.00");
    const size_t diagram = ch.Find("ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ");
    EXPECT_EQ(ch.At(diagram, "φ"), CStagePrintWord::SetWordDbl(30.0, 10));
    const size_t quake = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ", 1);
    EXPECT_EQ(ch.At(quake, "Ｍｏｄｅ"), "地震時");
    const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name, "DIAGRAM_SPECIF_CFAI");
    EXPECT_EQ(pictures[0].ints, (std::vector<int>{500, 450}));
    // The counter counts 8 for the parameter blocks here (the template holds
    // them at 9 for the formula chapter): one less per parameter group.
    const int groups = 2;
    EXPECT_EQ(w.writer.m_nLine + groups, ReinfLinesSinceBreak(ch.Blocks()));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  // No back-calculation, or no back-calculated part: nothing.
  for (int type : {0, 1}) {
    ReinfWord w;
    w.c->SetGyakuType(type, 0);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsGyaku();
    EXPECT_TRUE(ch.Blocks().empty()) << type;
  }
}

// ---- Repeated search ----

// Only B registered: column 1 is "円弧B" with its circle; three lines take
// the three-column line block of 21 lines; normal and earthquake: a page
// break and the earthquake figure and table with its Fsp.
TEST(WordStage0Before, RegisteredSurfaceTables) {
  {
    ReinfWord w;
    w.Register({1});
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsEnko();
    ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１"}));
    EXPECT_EQ(ch.At(1, "Ａｒｃ１"), "円弧B");
    EXPECT_EQ(ch.At(1, "Ｘ１"), "11.000");
    EXPECT_EQ(ch.At(1, "ｒ１"), "16.000");
    EXPECT_EQ(ch.At(1, "ＸＭ１"), "-");
    EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), "常時");
    EXPECT_EQ(w.writer.m_nLine, 21 + 16);
  }
  {
    ReinfWord w;
    w.Register({0, 1, 2}, false);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsEnko();
    ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ３＿ＬＩＮＥ"}));
    EXPECT_EQ(ch.At(1, "Ａｒｃ３"), "直線C");
    // No search result behind the lines: the geometry stays "-" or unset.
    EXPECT_EQ(ch.At(1, "ｒＡＨ３"), "-");
    EXPECT_EQ(ch.At(1, "Ｘ２"), CString());
    EXPECT_EQ(w.writer.m_nLine, 21 + 20);
  }
  {
    ReinfWord w;
    w.Register({0, 2});
    w.c->SetQuake(1);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsEnko();
    ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２", kReinfBreak,
                                                "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ２"}));
    EXPECT_EQ(ch.At(1, "Ａｒｃ２"), "円弧C");
    EXPECT_EQ(ch.At(1, "Ｆｓｐ２"), CStagePrintWord::SetWordDbl(1.2, 13));
    EXPECT_EQ(ch.At(4, "Ｆｓｐ２"), CStagePrintWord::SetWordDbl(1.1, 13));
    EXPECT_EQ(ch.At(4, "Ｋｈ"), CStagePrintWord::SetWordDbl(0.15, 21));
    const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].name, "DANMEN_REPEAT_Q");
    EXPECT_EQ(w.writer.m_nLine, 21 + 16);
  }
  // No registered surface: the figure and the mode, no table.
  ReinfWord w;
  w.Register({});
  w.c->SetModel(1);
  ReinfChapter ch(w);
  w.writer.WordStage0BeforeFsEnko();
  ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｋ"}));
}

// SERAC with A and B registered and the earthquake: the design section of A,
// the earthquake section of B on the next page, the formulas, then the
// calculation of A and of B (earthquake) from the stored results.
TEST(WordStage0Before, SeracRepeatedSections) {
  ReinfWord w;
  w.c->SetKohoType(3);
  w.c->SetQuake(1);
  w.Register({0, 1});
  w.c->SetRegFs(1.01, 0, 0);
  w.c->SetRegFs(0.91, 1, 1);
  w.c->SetRegPr(33.3, 1, 1);
  ReinfChapter ch(w);
  w.writer.WordStage0BeforeFsEnkoSvl();
  const auto b = ch.Blocks();
  const std::vector<CString> head = {"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１", kReinfBreak,
                                     "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ１", kReinfBreak, "ＺＰ＿ＦＯＲＭＵＬＡ"};
  ASSERT_GE(b.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin()));
  EXPECT_EQ(ch.At(1, "Ａｒｃ１"), "円弧A");
  EXPECT_EQ(ch.At(4, "Ａｒｃ１"), "円弧B");
  EXPECT_EQ(ch.At(4, "Ｆｓｐ１"), CStagePrintWord::SetWordDbl(1.1, 13));
  const size_t a = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ");
  const size_t q = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(q, std::string::npos);
  EXPECT_EQ(ch.At(a, "Ｆｓ"), CStagePrintWord::SetWordDbl(1.01, 13));
  EXPECT_EQ(ch.At(q, "Ｆｓ"), CStagePrintWord::SetWordDbl(0.91, 13));
  EXPECT_EQ(ch.At(q, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(ch.At(q + 2, "Ｐｒ"), CStagePrintWord::SetWordDbl(33.3, 25));
  EXPECT_EQ(b.back(), "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// SERAC on the specified surface: with the entered analysis nothing of its
// own; without back-calculation and one strength, the slices' C and tanφ
// and the whole-surface blocks; a temporary design has no earthquake part.
TEST(WordStage0Before, SeracSpecifiedSurface) {
  {
    ReinfWord w;
    w.c->SetKohoType(3);
    w.c->SetInpKaiseki(1);
    ReinfChapter ch(w);
    w.writer.WordStage0BeforeFsSiteiSvl();
    EXPECT_TRUE(ch.Blocks().empty());
  }
  ReinfWord w;
  w.c->SetKohoType(3);
  w.c->SetQuake(1);
  w.c->SetModel(1);
  ReinfChapter ch(w);
  w.writer.WordStage0BeforeFsSiteiSvl();
  const std::vector<CString> expected = {kReinfBreak,
                                         "ＺＰ＿ＣＡＬＣ＿ＦＳ",
                                         "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ",
                                         "ＺＰ＿ＣＡＬＣ＿ＰＲ",
                                         "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ",
                                         "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
                                         "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
                                         "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"};
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), "常時");
  // The slope's one soil: c = 10 kN/m², φ = 30°, tan 30° = 0.577350.
  EXPECT_EQ(ch.At(2, "Ｃ"), CStagePrintWord::SetWordDbl(10.0, 3));
  EXPECT_EQ(ch.At(2, "ｔａｎφ"), "0.577350");
}

// ---- The chapter in the report ----

// The complete report with the chapter: the reinforcement heading follows
// the design conditions, the sections follow in their order; the written
// document holds the chapter's texts in block order.
TEST(WordStage0Before, CompleteReportWritesTheChapter) {
  ReinfWord w;
  w.c->SetQuake(1);
  w.c->GetStg2EnginePtr()->SetTypeSendan(0);
  CStageManage::SetPrnForm(0, 0, 1);
  const WordCallLog log = w.Record();
  const auto b = log.Blocks();
  const auto at = std::find(b.begin(), b.end(), CString("ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ"));
  ASSERT_NE(at, b.end());
  EXPECT_EQ(*(at - 1), kReinfBreak);
  EXPECT_EQ(*(at + 1), "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ");
  EXPECT_EQ(*(at + 2), "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ");
  EXPECT_LT(at - b.begin(), std::find(b.begin(), b.end(), CString("ＺＰ＿ＷＯＲＫＩＮＧ")) - b.begin());
  // Every section of the chapter is written and nothing is told as not in.
  EXPECT_TRUE(w.ui->Shown().empty());
  ExpectReinfSectionsInOrder(b);
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU");

  ReinfWord d;
  d.c->SetQuake(1);
  d.c->GetStg2EnginePtr()->SetTypeSendan(0);
  CStageManage::SetPrnForm(0, 0, 1);
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), d.dir.File("TAL_HOUKOKU.docx"));
  d.desk->ScriptFile(d.dir.File("out.docx").c_str());
  ASSERT_EQ(d.writer.WordStart(0, 0, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(d.dir.File("out.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_TRUE(part);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  const std::vector<std::string> wanted = {"4. 補強材の設計", "4.1 補強前斜面の安全性評価", "(1) 指定すべり面の安定計算",
                                           "計算式　Fellenius法(u･l)", "検討ケース　常時／地震時 (kh = ", "安全率 Fs = ",
                                           "土塊面積 ΣA = ", "4.2 切土補強土工法の配置検討", "施工段数 n",
                                           "(2) 補強材の配置範囲", "4.3 補強材配置後の安全性評価", "(2) 補強後の安全率の計算（指定すべり）",
                                           "4.4 補強材の配置仕様と各補強材の抵抗力", "4.5 補強材の計算", "4.6 せん断に対する検討"};
  size_t pos = 0;
  for (const std::string& t : wanted) {
    while (pos < texts.size() && texts[pos].rfind(t, 0) != 0) ++pos;
    EXPECT_LT(pos, texts.size()) << "missing or out of order: " << t;
  }
}

// ---- Arrangement conditions and trial lists ----

namespace {
// count trial arrangements in the stage-2 results, spacing 1.0 + j/10;
// the one at registered (if any) is the registered one; Fs after
// reinforcement 1.3 + k/100 on slip k, normal and earthquake alike.
void ReinfTrials(CCase* c, int count, int registered = -1) {
  CStg2Engine* e = c->GetStg2EnginePtr();
  delete e->ResultArray;
  e->ResultArray = new CHokyoResArray;
  e->ResultFilterFs = e->ResultFilterHan = 0;
  for (int j = 0; j < count; ++j) {
    KikakuPac pac;
    pac.Zai.m_strName = "SD345";
    pac.Kei.m_strName = "D19";
    auto* p = new CHokyoPattern;
    p->SetCalcParam(nullptr, &pac, 1.0);
    p->SetTateKankaku(1.5);
    p->SetSuiheiKankaku(1.0 + j / 10.0);
    p->SetDansuu(4);
    p->SetKakudo(20);
    for (int k = 0; k < 3; ++k)
      for (int q = 0; q < 2; ++q) p->SetFs(q, k, 1.3 + k / 100.0);
    p->SetRegist(j == registered ? 1 : 0);
    e->ResultArray->Add(p);
  }
}
}  // namespace

// The condition texts: equal range ends print one value; the unit net
// without a chosen spacing of its form prints the starting 5.00 and 0.00;
// the GTF plate with only its third entry chosen has no leading "、"; SERAC
// prints its own number of rows; L2 ends in "(m) ", LB in "(m)".
TEST(WordStage0Arrange, ConditionTexts) {
  struct Row {
    int type;
    int lengthMode;
    const char* rows;
    const char* angle;
    const char* spacing;
    const char* lengthField;
    const char* length;
  };
  const Row rows[] = {
      {1, 0, "3 (段)", "60.00 (°)", "1.00 ～ 2.50 (m)", "ＴｒｉａｌＬＢ", "4.00 ～ 6.00(m)"},
      {8, 1, "3 (段)", "60.00 (°)", "5.00、0.00 (m)", "ＴｒｉａｌＬ２", "2.00(m) "},
      {10, 0, "3 (段)", "60.00 (°)", "1.75 (m)", "ＴｒｉａｌＬＢ", "4.00 ～ 6.00(m)"},
      {3, 0, "7 (段)", "60.00 (°)", nullptr, "ＴｒｉａｌＬＢ", "4.00 ～ 6.00(m)"},
  };
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetKohoType(r.type);
    CStg2Engine* e = w.c->GetStg2EnginePtr();
    e->DanFrom = e->DanTo = 3;
    e->KakudoChokkaku = 0;
    e->KakudoFrom = e->KakudoTo = 60;
    e->KankakuNini = 0;
    e->KankakuFrom = 1.0;
    e->KankakuTo = 2.5;
    e->HaitiKousei = 1;
    for (CDPoint& p : e->Incident.PatternUTN) p.flag = 0;
    e->Incident.PatternUTN[3].SetData(1.2, 1.2, 1);  // the square form's: not this form's
    for (CDPoint& p : e->Incident.PatternGTF) p.flag = 0;
    e->Incident.PatternGTF[2].SetData(1.75, 1.75, 1);
    e->Incident.SeracEnableRows = 7;
    e->NagasaMode = r.lengthMode;
    e->LFrom = 4;
    e->LTo = 6;
    e->L2From = e->L2To = 2;
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeCond();
    const size_t cond = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ");
    ASSERT_NE(cond, std::string::npos);
    EXPECT_EQ(ch.At(cond, "Ｔｒｉａｌｎ"), r.rows) << r.type;
    EXPECT_EQ(ch.At(cond, "Ｔｒｉａｌα"), r.angle) << r.type;
    if (r.spacing) { EXPECT_EQ(ch.At(cond, "ＴｒｉａｌＳＨ"), r.spacing) << r.type; }
    EXPECT_EQ(ch.At(cond + 1, r.lengthField), r.length) << r.type;
    // No trial arrangement: the conditions and the figure, no list.
    const std::vector<CString> tail = {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＤＵＣＥ", kReinfBreak, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ"};
    const auto b = ch.Blocks();
    ASSERT_GE(b.size(), 3u);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), b.end() - 3)) << r.type;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// An arrangement study never set up (the stage-2 engine as it starts: rows
// -1, angle, spacing and lengths unset) and no earthquake Fsa: the fields
// are empty instead of "-1 (段)" and -9e32 printed in full, in the recorded
// fields and in the written document.
TEST(WordStage0Arrange, UnsetConditionsPrintEmpty) {
  {
    ReinfWord w;
    w.c->SetQuake(1);
    w.c->GetStg2EnginePtr()->Clear();
    w.c->GetStg2EnginePtr()->Fsa[0] = 2.0;
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeCond();
    w.writer.WordStage0DesignFric();
    const size_t cond = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ");
    ASSERT_NE(cond, std::string::npos);
    for (const char* f : {"Ｔｒｉａｌｎ", "Ｔｒｉａｌα", "ＴｒｉａｌＳＨ"}) EXPECT_EQ(ch.At(cond, f), "") << f;
    EXPECT_EQ(ch.At(cond + 1, "ＴｒｉａｌＬＢ"), "");
    const size_t fsa = ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＳＡ＿ＮＱ");
    ASSERT_NE(fsa, std::string::npos);
    EXPECT_EQ(ch.At(fsa, "ＦｓａＮ"), "2.00");
    EXPECT_EQ(ch.At(fsa, "ＦｓａＱ"), "");
  }

  ReinfWord d;
  d.c->SetQuake(1);
  d.c->GetStg2EnginePtr()->Clear();
  CStageManage::SetPrnForm(0, 0, 1);
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  bool arrangement = false;
  for (const std::string& text : worddocs::ParagraphTexts(doc)) {
    if (text.rfind("施工段数 n", 0) == 0) arrangement = true;
    EXPECT_EQ(text.find("-90000000"), std::string::npos) << text;
    EXPECT_EQ(text.find("-1 "), std::string::npos) << text;
  }
  EXPECT_TRUE(arrangement);
}

// The tensile values by load case, the restraining force and angle texts.
TEST(WordStage0Arrange, TensileValuesAndTexts) {
  struct Row {
    int model;
    int quake;
    int teiko;
    int alfa;
    const char* block;
    const char* mode;
    const char* force;
    const char* angle;
  };
  const Row rows[] = {
      {0, 0, 0, 0, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿Ｎ", "常時", "引き止め力 Sh 、締め付け力 Ss 両方考慮", "各補強材で算出"},
      {0, 1, 1, 3, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿ＮＱ", "常時", "引き止め力 Sh のみ考慮", "角度指定 (θ＝12.50°)"},
      {1, 1, 2, 2, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿Ｎ", "仮設", "締め付け力 Ss のみ考慮", "作図平均で算出"},
  };
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetModel(r.model);
    w.c->SetQuake(r.quake);
    CStg2Engine* e = w.c->GetStg2EnginePtr();
    e->Fsa[0] = 2.0;
    e->Fsa[1] = 1.5;
    e->Fsa[2] = 1.8;
    e->Futyaku[0] = 800;
    e->Futyaku[1] = 1200;
    e->Futyaku[2] = 1000;
    e->TeikoType = r.teiko;
    e->AlfaType = r.alfa;
    e->FixedAlfa = 12.5;
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeCond();
    const size_t t = ch.Find(r.block);
    ASSERT_NE(t, std::string::npos) << r.block;
    EXPECT_EQ(ch.At(t, "Ｍｏｄｅ"), r.mode);
    EXPECT_EQ(ch.At(t, "Ｆｓａ"), r.model ? "1.80" : "2.00");
    EXPECT_EQ(ch.At(t, "τｃ"), r.model ? "1000.0" : "800.0");
    EXPECT_EQ(ch.At(t, "Ｆｓａ２"), r.quake && !r.model ? "1.50" : "");
    const size_t reduce = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＤＵＣＥ");
    EXPECT_EQ(ch.At(reduce, "Ｆｏｒｃｅ"), r.force);
    EXPECT_EQ(ch.At(reduce, "Ａｎｇｌｅ"), r.angle);
    // Page, conditions 10, LB 3, bar 4, tensile 3, reduce 5; page, area 24.
    EXPECT_EQ(w.writer.m_nLine, 24);
  }
}

// The lists: A and C registered give the two-column blocks with C's values
// in the second column; normal and earthquake lists apart by a page break;
// the registered arrangement closes a list of more than one.
TEST(WordStage0Arrange, TrialListsColumnsAndRegistered) {
  ReinfWord w;
  w.Register({0, 2});
  w.c->SetQuake(1);
  w.c->SetRegFs(0.95, 0, 0);
  w.c->SetRegFs(0.97, 0, 2);
  ReinfTrials(w.c, 2, 1);
  w.writer.m_nArcA = 1;
  w.writer.m_nArcC = 1;
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeCond();
  const auto b = ch.Blocks();
  const size_t list = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ");
  ASSERT_NE(list, std::string::npos);
  EXPECT_EQ(ch.At(list, "Ｆｒａｍｅ"), "SD345");
  const std::vector<CString> expected = {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ",   "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＨＥＡＤ",
                                         "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ",
                                         "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ",   "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ",
                                         kReinfBreak,                      "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＨＥＡＤ",
                                         "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ",
                                         "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ",   "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ"};
  ASSERT_EQ(std::vector<CString>(b.begin() + static_cast<long>(list), b.end()), expected);
  EXPECT_EQ(ch.At(list + 1, "Ａｒｃ２"), "円弧C");
  EXPECT_EQ(ch.At(list + 1, "Ｆ２"), CStagePrintWord::SetWordDbl(0.97, 13));
  EXPECT_EQ(ch.At(list + 1, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(ch.At(list + 2, "Ｆｓ２"), CStagePrintWord::SetWordDbl(1.32, 13));  // arc C: 1.3 + 2/100
  EXPECT_EQ(ch.At(list + 2, "Ｒｅｇ"), "");
  EXPECT_EQ(ch.At(list + 3, "Ｒｅｇ"), "○");
  EXPECT_EQ(ch.At(list + 3, "ＳＨ"), "1.10");
  EXPECT_EQ(ch.At(list + 3, "ｎ"), "4");
  EXPECT_EQ(ch.At(list + 3, "α"), "20.00");
  EXPECT_EQ(ch.At(list + 5, "ＺＡＩ"), "SD345D19");
  EXPECT_EQ(ch.At(list + 5, "ＴｒｉａｌＳＨ"), "水平間隔 1.10(m)");
  EXPECT_EQ(ch.At(list + 5, "Ｔｒｉａｌｎ"), "4段配置");
  EXPECT_EQ(ch.At(list + 7, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(ch.At(list + 7, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(1.1, 14));
  // Page break, header 5, rows 2, foot 2, select 3.
  EXPECT_EQ(w.writer.m_nLine, 12);
  EXPECT_EQ(w.writer.m_nLine, ReinfLinesSinceBreak(b));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// Page fitting: a row at which 56 − the line count is 2 or less closes the
// page with the foot and starts the next with the header; one arrangement,
// even registered, writes no registered block; no registered surface in a
// repeated search gives no table.
TEST(WordStage0Arrange, TrialListPagesAndEdges) {
  {
    ReinfWord w;
    ReinfTrials(w.c, 3, 0);
    ReinfChapter ch(w);
    w.writer.m_nLine = 47;  // header 5 → 52; rows at 52, 53 fit; the third finds 56 − 54 = 2
    w.writer.WordStage0ArrangeCondList(0);
    const std::vector<CString> expected = {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＨＥＡＤ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＤＡＴＡ",
                                           "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＤＡＴＡ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ",
                                           kReinfBreak,
                                           "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＨＥＡＤ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＤＡＴＡ",
                                           "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ"};
    EXPECT_EQ(ch.Blocks(), expected);
    EXPECT_EQ(ch.At(0, "Ａｒｃ１"), "指定すべり");
    EXPECT_EQ(w.writer.m_nLine, 5 + 1 + 2 + 3);
  }
  {
    ReinfWord w;
    ReinfTrials(w.c, 1, 0);
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeCondList(0);
    EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ"), 0u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＤＡＴＡ"), 1u);
  }
  {
    ReinfWord w;
    w.Register({});
    ReinfTrials(w.c, 2, 0);
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeCondList(0);
    EXPECT_TRUE(ch.Blocks().empty());
  }
  // SERAC with a repeated search and no arc B: the earthquake list writes
  // nothing; the normal list of arc A its one column.
  ReinfWord w;
  w.c->SetKohoType(3);
  w.Register({0});
  ReinfTrials(w.c, 2);
  w.writer.m_nArcA = 1;
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeCondListSvl(1);
  EXPECT_TRUE(ch.Blocks().empty());
  w.writer.WordStage0ArrangeCondListSvl(0);
  const std::vector<CString> expected = {"ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ", "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ",
                                         "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ"};
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(ch.At(0, "Ａｒｃ１"), "円弧A");
  EXPECT_EQ(ch.At(0, "ｎ１Ｈ"), "n1(0.9m)");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// Every trial list of the template, whatever its columns, sets its rows at
// the template's 7 pt with the widest texts the example writes in them (the
// member "ネジ節棒鋼（SD345）", the facing "200×200  D10", costs of seven
// digits): the finishing pass, which sets a cell text wider than its cell
// smaller, finds nothing to shrink. The list with three slip surfaces, the
// facing, the costs and the days was set at 5.5 pt, its members at 5 pt
// and narrowed.
TEST(WordStage0Arrange, EveryTrialListIsSetAtItsOwnSize) {
  const std::map<std::string, std::string> widest = {
      {"Ｎｏ", "60"},       {"Ｒｅｇ", "○"},        {"ＢａｒＭ", "ネジ節棒鋼（SD345）"}, {"ＢａｒＤ", "D19"},
      {"ＳＶ", "1.50"},     {"ＳＨ", "1.50"},       {"ｎ", "5"},                      {"α", "15.00"},
      {"Ｌｐ", "5.00"},     {"Ｌ", "6.30"},         {"Ｆｓ１", "1.594"},               {"Ｆｓ２", "1.584"},
      {"Ｆｓ３", "1.641"},  {"ＦｒｍＴｙｐｅ", "200×200  D10"}, {"ΣＬＢ", "166.667"},  {"Ｅｓｔｙ１", "1,907,504"},
      {"Ｅｓｔｙ２", "5,313,444"}, {"Ｅｓｔｙ３", "7,220,948"}, {"Ｄａｙ１", "7.5"},     {"Ｄａｙ２", "10.2"},
      {"Ｄａｙ３", "17.7"}};
  testutil::ScratchDir dir;
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), dir.File("TAL_HOUKOKU.docx"));
  std::vector<std::string> rows;
  for (const std::string& tag : worddocs::TemplateTags("TAL_HOUKOKU"))
    if (tag.rfind("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ", 0) == 0 && tag.find("＿ＤＡＴＡ") == tag.size() - std::string("＿ＤＡＴＡ").size())
      rows.push_back(tag);
  ASSERT_FALSE(rows.empty());
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    DocxWordOutput out;
    out.OpenTemplate(dir.File("TAL_HOUKOKU.docx").c_str(), TRUE);
    for (const auto& [field, text] : widest) out.SetField(field.c_str(), text.c_str());
    out.InsertBlock(row.c_str());
    ASSERT_EQ(out.SaveAs(dir.File("row.docx").c_str()), 1) << out.Error().str();
    pugi::xml_document doc;
    const worddocs::Package pkg = worddocs::ReadPackage(dir.File("row.docx"));
    ASSERT_TRUE(worddocs::LoadXml(doc, pkg.Part("word/document.xml")->data));
    const pugi::xpath_node_set runs = doc.select_nodes("//w:tc//w:r[w:t]");
    ASSERT_FALSE(runs.empty());
    for (const pugi::xpath_node& r : runs) {
      const std::string text = r.node().child("w:t").text().get();
      EXPECT_EQ(r.node().child("w:rPr").child("w:sz").attribute("w:val").as_int(0), 14) << text;
      EXPECT_FALSE(r.node().child("w:rPr").child("w:w")) << text << " narrowed";
    }
  }
}

// The trial list on paper: a table like the stage-2 report's (head rows
// with the column names, one table row per arrangement, joined), its cost
// columns on the basis of the result list on screen (the members' cost
// without a facing check, not the total that mixes in the facing), and a
// cost that was not worked out marked "未算定" rather than left empty or
// showing the row before's. The list was "｜"-separated text lines.
TEST(WordStage0Arrange, TrialListIsATableWithTheScreensCostBasis) {
  ReinfWord w;
  ReinfTrials(w.c, 2, 0);
  w.c->GetEstyManager()->SetGaisan(1);
  CHokyoPattern* first = w.c->GetStg2EnginePtr()->ResultArray->GetAt(0);
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  ASSERT_TRUE(run->GetGaisan());
  run->GetGaisan()->m_Soukatu.Goukei = 1234567;
  first->SetGaisanRes(run);
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeCondList(0);
  const std::vector<CString> blocks = ch.Blocks();
  ASSERT_EQ(blocks.size(), 5u);  // head, two rows, foot, registered arrangement
  EXPECT_EQ(blocks[0], "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＥＳＴＹ＿ＨＥＡＤ");
  EXPECT_EQ(ch.At(1, "Ｅｓｔｙ１"), "1,234,567");  // the members' cost, as the screen's column
  EXPECT_EQ(ch.At(2, "Ｅｓｔｙ１"), "未算定");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");

  // The same calls into the template: a table whose rows carry the values.
  pugi::xml_document doc;
  ASSERT_TRUE(ReinfWritten(w, ch.rec.log, doc));
  std::vector<std::string> tables;
  for (const std::string& t : worddocs::ParagraphTexts(doc))
    if (!t.empty() && t.front() == '[') tables.push_back(t);
  ASSERT_EQ(tables.size(), 3u);  // the head and one table per row, joined on the page
  EXPECT_EQ(tables[0].rfind("[No|登録|材料名|呼び径|SV", 0), 0u) << tables[0];
  EXPECT_NE(tables[0].find("工事費(円)"), std::string::npos);
  EXPECT_NE(tables[0].find("|補強材]"), std::string::npos) << tables[0];  // the members, as on screen
  EXPECT_EQ(tables[1].rfind("[1|○|SD345|D19|", 0), 0u) << tables[1];
  EXPECT_NE(tables[1].find("|1,234,567]"), std::string::npos) << tables[1];
  EXPECT_NE(tables[2].find("|未算定]"), std::string::npos) << tables[2];
  for (const std::string& t : tables) EXPECT_EQ(t.find("｜"), std::string::npos) << t;
  // Every list table has the head's columns.
  const pugi::xpath_node_set grids = doc.select_nodes("//w:tblGrid");
  ASSERT_EQ(grids.size(), 3u);
  for (const pugi::xpath_node& g : grids)
    EXPECT_EQ(g.node().select_nodes("w:gridCol").size(), grids.first().node().select_nodes("w:gridCol").size());
}

// ---- Restraining force and safety factor after reinforcement ----

namespace {
// A decided arrangement without member rows: its sums are zero.
void ReinfDecided(CCase* c) {
  KikakuPac pac;
  pac.Zai.m_strName = "SD345";
  pac.Kei.m_strName = "D19";
  auto* p = new CHokyoPattern;
  p->SetCalcParam(nullptr, &pac, 1.0);
  c->SetHkPattern(p, true);
}
}  // namespace

// Restraining-force types: on the specified surface a sum that does not
// count reads "-"; in the repeated table ΣSh reads "-" for the normal and
// "－" for the earthquake condition, ΣSs "－" in both; the calculation block
// prints such a sum as 0 with three decimals.
TEST(WordStage0ResistanceRes, SumsThatDoNotCount) {
  for (int teiko : {1, 2}) {
    ReinfWord w;
    w.c->SetQuake(1);
    w.c->GetStg2EnginePtr()->TeikoType = teiko;
    ReinfDecided(w.c);
    ReinfChapter ch(w);
    w.writer.WordStage0ResistanceRes();
    const std::vector<CString> expected = {kReinfBreak,
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ",
                                           kReinfBreak,
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ",
                                           kReinfBreak,
                                           "ＺＰ＿ＣＡＬＣ＿ＦＳＡ",
                                           "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＭＯＤＥ",
                                           "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ",
                                           "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ"};
    ASSERT_EQ(ch.Blocks(), expected) << teiko;
    EXPECT_EQ(ch.At(3, "Ｓｈ"), teiko == 2 ? "-" : "0.000");
    EXPECT_EQ(ch.At(3, "Ｓｓ"), teiko == 1 ? "-" : "0.000");
    EXPECT_EQ(ch.At(3, "Ｓｌｉｄｅ"), "指定すべり");
    EXPECT_EQ(ch.At(6, "Ｍｏｄｅ"), "地震時");
    EXPECT_EQ(ch.At(6, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(1.1, 14));
    EXPECT_EQ(ch.At(8, "Ｓｌｉｄｅ"), "指定すべり");
    EXPECT_EQ(ch.At(10, "Ｓｈ"), "0.000");
    EXPECT_EQ(ch.At(11, "Ｓｓ"), "0.000");
    EXPECT_EQ(w.writer.m_nLine, 2 + 2 + 6 + 6);
    EXPECT_EQ(w.writer.m_nLine, ReinfLinesSinceBreak(ch.Blocks()));

    ReinfWord r;
    r.c->SetQuake(1);
    r.c->GetStg2EnginePtr()->TeikoType = teiko;
    r.Register({1});
    ReinfDecided(r.c);
    r.writer.m_nArcB = 1;
    ReinfChapter rc(r);
    r.writer.WordStage0ResistanceResFsEnko();
    // Each load case's figure and table: 21 + 12 lines, which two of do not
    // fit one page of 46.
    const std::vector<CString> repeated = {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ１",
                                           kReinfBreak, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ１"};
    ASSERT_EQ(rc.Blocks(), repeated) << teiko;
    EXPECT_EQ(rc.At(1, "Ａｒｃ１"), "円弧B");
    EXPECT_EQ(rc.At(1, "ｒ１"), "16.000");
    EXPECT_EQ(rc.At(1, "Ｓｈ１"), teiko == 2 ? "-" : "0.000");
    EXPECT_EQ(rc.At(4, "Ｓｈ１"), teiko == 2 ? "－" : "0.000");
    EXPECT_EQ(rc.At(1, "Ｓｓ１"), teiko == 1 ? "－" : "0.000");
    EXPECT_EQ(rc.At(4, "Ｓｓ１"), teiko == 1 ? "－" : "0.000");
    EXPECT_EQ(rc.At(4, "Ｍｏｄｅ"), "地震時");
    EXPECT_EQ(r.writer.m_nLine, 21 + 12);
    EXPECT_EQ(r.writer.m_nLine, ReinfLinesSinceBreak(rc.Blocks()));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
    worddocs::ExpectAllInTemplate(rc.rec.log, "TAL_HOUKOKU");
  }
}

// SERAC with the repeated search and the earthquake: arc A for the normal
// table, arc B for the earthquake one; the calculation blocks of A normal,
// B earthquake, none of C. Without a decided arrangement only the heading
// and the calculation headings stand.
TEST(WordStage0ResistanceRes, SeracArcsAndNoArrangement) {
  ReinfWord w;
  w.c->SetKohoType(3);
  w.c->SetQuake(1);
  w.Register({0, 1, 2});
  ReinfDecided(w.c);
  w.writer.m_nArcA = w.writer.m_nArcB = w.writer.m_nArcC = 1;
  ReinfChapter ch(w);
  w.writer.WordStage0ResistanceRes();
  const size_t n = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ１");
  const size_t q = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ１", 1);
  ASSERT_NE(q, std::string::npos);
  EXPECT_EQ(ch.At(n, "Ａｒｃ１"), "円弧A");
  EXPECT_EQ(ch.At(q, "Ａｒｃ１"), "円弧B");
  std::vector<CString> calc;
  const auto b = ch.Blocks();
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i] == "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ" || b[i] == "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ" || b[i] == "ＺＰ＿ＣＡＬＣ＿ＦＳＡ")
      calc.push_back(b[i] == "ＺＰ＿ＣＡＬＣ＿ＦＳＡ" ? ch.At(i, "Ｓｌｉｄｅ") : b[i]);
  const std::vector<CString> expected = {"円弧A", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "円弧B", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", "円弧C"};
  EXPECT_EQ(calc, expected);

  ReinfWord none;
  none.Register({0});
  none.writer.m_nArcA = 1;
  none.c->SetHkPattern(nullptr, true);
  ReinfChapter nc(none);
  none.writer.WordStage0ResistanceRes();
  const std::vector<CString> bare = {kReinfBreak, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ", kReinfBreak, "ＺＰ＿ＣＡＬＣ＿ＦＳＡ"};
  EXPECT_EQ(nc.Blocks(), bare);
}

// ---- Arrangement and resistance of the members ----

namespace {
// A decided arrangement of one corrosion-checked spec and rows whose heads
// lie on the slope face (10, 10)-(20, 0) at the given distances from its
// top, each row 5 m long at 30° from head to bottom; the face is area 0
// "上段".
CHokyoPattern* ReinfRows(CCase* c, const std::vector<double>& distances) {
  KikakuPac pac;
  pac.Zai.m_strName = "SD345";
  pac.Zai.m_nUseFushoku = 1;
  pac.Kei.m_strName = "D19";
  pac.Kei.m_dW = 2.25;
  pac.Kei.m_dD = 19.0;
  pac.Kei.m_dAs = 2.865;
  pac.Kei.m_dDFushoku = 17.0;
  pac.Kei.m_dAsFushoku = 2.270;
  auto* p = new CHokyoPattern;
  p->SetCalcParam(nullptr, &pac, 1.0);
  const double step = 1.0 / std::sqrt(2.0);
  for (double d : distances) {
    auto* row = new CHokyozai;
    const CDPoint head(10 + d * step, 10 - d * step);
    const double a = 30.0 * 3.14159265358979323846 / 180.0;
    row->SetTopBottom(head, CDPoint(head.x + 5 * std::cos(a), head.y + 5 * std::sin(a)));
    row->SetSuiheiKankaku(1.5);
    p->Add(row);
  }
  c->SetHkPattern(p, true);
  CStg2Engine* e = c->GetStg2EnginePtr();
  e->Area[0].Name = "上段";
  e->Area[0].UpperPt = CDPoint(10, 10);
  e->Area[0].LowerPt = CDPoint(20, 0);
  e->Area[0].LineType = CHokyoArea::LINE_STRAIGHT;
  return p;
}
}  // namespace

// The member table: the first row's "SV" is "-"; for the HD net two rows
// 0.75 m apart along the face read 1.50, for another method 0.75; a 30°
// row reads 210.00 on a slope falling to the right and -30.00 on one rising
// to the right; the spec table with the corrosive diameter and area.
TEST(WordStage0ArrangeResistance, MemberTable) {
  struct Row {
    int type;
    bool mirrored;
    const char* sv;
    const char* alpha;
  };
  const Row rows[] = {{1, false, "1.50", "210.00"}, {2, false, "0.75", "210.00"}, {1, true, nullptr, "-30.00"}};
  for (const Row& r : rows) {
    ReinfWord w(r.mirrored ? slope_test::Straight().Mirror() : slope_test::Straight());
    w.c->SetKohoType(r.type);
    ReinfRows(w.c, {1.0, 1.75});
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeResistance();
    const size_t spec = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ");
    ASSERT_NE(spec, std::string::npos);
    EXPECT_EQ(ch.At(spec, "ＳｔｄＮｏ"), "材-1");
    EXPECT_EQ(ch.At(spec, "ｄ"), "17.0");
    EXPECT_EQ(ch.At(spec, "Ａｓ"), "2.270");
    EXPECT_EQ(ch.At(spec, "Ｃｏｒ"), "考慮する");
    EXPECT_EQ(ch.Blocks()[spec + 1], "ＳｐａｃｅＬｉｎｅ２");
    const size_t first = ch.Find("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(ch.At(first, "Ｎｏ"), "[1]");
    EXPECT_EQ(ch.At(first, "ＳＶ"), "-");
    EXPECT_EQ(ch.At(first, "α"), r.alpha) << r.type;
    EXPECT_EQ(ch.At(first, "Ｌ"), "5.000");
    if (r.sv) {
      EXPECT_EQ(ch.At(first, "Ｒａｎｇｅ"), "上段");
      EXPECT_EQ(ch.At(first + 1, "ＳＶ"), r.sv) << r.type;
    }
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The section's tables on paper: the spec, member and allowable-force lists
// are Word tables, each row with as many cells as its table has columns (the
// value that governs Tpa marked "*" in its own cell, never an eleventh
// field), their heads table heading rows, and the long member list split by
// a page break takes its head again as heading rows of a table. They were
// lines of text with "｜" between the fields.
TEST(WordStage0ArrangeResistance, TablesAreWordTables) {
  ReinfWord w;
  std::vector<double> distances;
  for (int i = 0; i < 30; ++i) distances.push_back(0.2 + 0.45 * i);
  ReinfRows(w.c, distances);
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeResistance();
  // The figure's page, 3 + 1 spec lines, a blank line and the member head
  // leave 46 - 24 - 4 - 1 - 3 = 14 rows before the break.
  ASSERT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ"), 2u);
  pugi::xml_document doc;
  ASSERT_TRUE(ReinfWritten(w, ch.rec.log, doc));
  for (const std::string& t : worddocs::ParagraphTexts(doc)) EXPECT_EQ(t.find("｜"), std::string::npos) << t;
  std::vector<std::string> heads;  // the texts of the heading rows of each table
  std::vector<std::string> rows;   // the texts of the other rows
  for (const pugi::xpath_node& tn : doc.select_nodes("//w:tbl")) {
    const pugi::xml_node tbl = tn.node();
    const size_t columns = tbl.child("w:tblGrid").select_nodes("w:gridCol").size();
    std::string head;
    for (pugi::xml_node tr = tbl.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
      std::string text;
      size_t cells = 0;
      for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"), ++cells) {
        text += "|";
        for (const pugi::xpath_node& t : tc.select_nodes(".//w:t")) text += t.node().text().get();
      }
      EXPECT_EQ(cells, columns) << text;
      if (tr.child("w:trPr").child("w:tblHeader")) {
        head += text;
      } else {
        rows.push_back(text);
      }
    }
    if (!head.empty()) heads.push_back(head);
  }
  const std::string memberHead = "|No|規格|D|頭部 X|頭部 Y|SH|SV|α|L|LB|配置範囲|||(mm)|(m)|(m)|(m)|(m)|(°)|(m)|(m)|";
  // The member's forces per member (kN/本), T per metre of width, as the
  // printed list heads them.
  const std::string forceHead =
      "|No|β|T1pa|T2pa|Tsa|Tpa|Td|T|Sh|Ss||(°)|(kN/本)|(kN/本)|(kN/本)|(kN/本)|(kN/本)|(kN/m)|(kN/m)|(kN/m)";
  ASSERT_GE(heads.size(), 4u);
  EXPECT_EQ(heads[0], "|規格|材料名|呼び径|w|d|As|腐食しろ||||(kg/m)|(mm)|(cm²)|");
  EXPECT_EQ(heads[1], memberHead);
  EXPECT_EQ(heads[2], memberHead);  // after the page break
  EXPECT_EQ(heads[3], forceHead);
  // Spec: 材-1, SD345, D19, w 2.25, the corrosive d 17.0 and As 2.270.
  ASSERT_GE(rows.size(), 31u);
  EXPECT_EQ(rows[0], "|材-1|SD345|D19|2.25|17.0|2.270|考慮する");
  EXPECT_EQ(rows[1].rfind("|[1]|", 0), 0u) << rows[1];
  EXPECT_NE(rows[1].find("|5.000|"), std::string::npos) << rows[1];  // L
  EXPECT_EQ(rows[1].substr(rows[1].size() - 7), "|上段") << rows[1];
  EXPECT_EQ(rows[30].rfind("|[30]|", 0), 0u) << rows[30];
  EXPECT_EQ(rows[31].rfind("|[1]|", 0), 0u) << rows[31];  // the first allowable-force row
  const auto total = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("|合計|", 0) == 0; });
  ASSERT_NE(total, rows.end());
  EXPECT_EQ(std::count(total->begin(), total->end(), '|'), 10) << *total;
}

// The allowable-force tables: one per slip and load case, named by the
// fields before them; a repeated search over A and C with the earthquake
// writes four; SERAC without a repeated search names both "指定すべり";
// without a decided arrangement only the figure stands.
TEST(WordStage0ArrangeResistance, TablesPerSlipAndLoadCase) {
  {
    ReinfWord w;
    w.c->SetQuake(1);
    w.Register({0, 2});
    w.writer.m_nArcA = w.writer.m_nArcC = 1;
    ReinfRows(w.c, {1.0});
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeResistance();
    std::vector<std::string> tables;
    const auto b = ch.Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ") tables.push_back((ch.At(i, "Ｓｌｉｄｅ") + "/" + ch.At(i, "Ｍｏｄｅ")).str());
    const std::vector<std::string> expected = {"円弧A/常時", "円弧A/地震時", "円弧C/常時", "円弧C/地震時"};
    EXPECT_EQ(tables, expected);
    EXPECT_EQ(ch.Count("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＯＴＡＬ"), 4u);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  {
    ReinfWord w;
    w.c->SetKohoType(3);
    w.c->SetQuake(1);
    ReinfRows(w.c, {1.0});
    ReinfChapter ch(w);
    w.writer.WordStage0ArrangeResistance();
    const size_t second = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(ch.At(second, "Ｓｌｉｄｅ"), "指定すべり");
    EXPECT_EQ(ch.At(second, "Ｍｏｄｅ"), "地震時");
  }
  ReinfWord w;
  w.c->SetHkPattern(nullptr, true);
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeResistance();
  if (w.c->GetHkPattern(3)) GTEST_SKIP() << "the case keeps a default arrangement";
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{kReinfBreak, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳＩＳＴＡＮＣＥ"}));
}

// ---- SERAC member lengths ----

namespace {
// An interval of a member row on slip 0: stratum, side, from x0 to x1 on
// y = 0, with a sealed length.
void ReinfInterval(CHokyozai* row, int stratum, int side, double x0, double x1, double sealed = 0.0) {
  auto* k = new CHkKukan;
  k->m_nTiso = stratum;
  k->m_nSide = side;
  k->m_ptStart = CDPoint(x0, 0);
  k->m_ptEnd = CDPoint(x1, 0);
  k->m_dNoEffect = sealed;
  row->GetKukanList(0)->Add(k);
}
}  // namespace

// A member with a sealed zone starts with the "シール材" row of "-" values;
// the parts of one stratum on either side of the slip surface make one row
// (LB: 2 − 0.5 sealed + 3 = 4.500); a third part of the same stratum makes
// a row of its own; the earthquake block of a specified slip is again
// "指定すべり", each block on a new page.
TEST(WordStage0LengthSvl, StrataRowsAndSealedZone) {
  ReinfWord w;
  w.c->SetKohoType(3);
  w.c->SetQuake(1);
  CHokyoPattern* p = ReinfRows(w.c, {1.0});
  CHokyozai* row = p->GetHokyozaiPtr(0);
  ReinfInterval(row, 0, 0, 0, 2, 0.5);
  ReinfInterval(row, 0, 1, 2, 5);
  ReinfInterval(row, 0, 1, 5, 6);
  ReinfInterval(row, -1, 1, 6, 7);
  w.writer.m_bQuake = 1;
  ReinfChapter ch(w);
  w.writer.WordStage0ArrangeResistanceLengthSvl();
  const std::vector<CString> one = {kReinfBreak,
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ",
                                    "ＳｐａｃｅＬｉｎｅ２",
                                    "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ"};
  std::vector<CString> expected = one;
  expected.insert(expected.end(), one.begin(), one.end());
  ASSERT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(ch.At(1, "Ｓｌｉｄｅ"), "指定すべり");
  EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(ch.At(10, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(ch.At(10, "Ｓｌｉｄｅ"), "指定すべり");
  EXPECT_EQ(ch.At(2, "Ｎｏ"), "1");
  EXPECT_EQ(ch.At(3, "ＧｅｏＮａｍｅ"), "シール材");
  EXPECT_EQ(ch.At(3, "ＬＢ"), "0.500");
  EXPECT_EQ(ch.At(3, "ｔｐａ"), "-");
  EXPECT_EQ(ch.At(3, "Ｌ２ｔｃａ"), "-");
  EXPECT_EQ(ch.At(4, "ＧｅｏＮａｍｅ"), "砂質土層");
  EXPECT_EQ(ch.At(4, "ＬＢ"), "4.500");
  EXPECT_EQ(ch.At(5, "ＬＢ"), "1.000");
  // Page break, length 7, head 2, three rows, foot 2, spacer, parameters 7.
  EXPECT_EQ(w.writer.m_nLine, 7 + 2 + 3 + 2 + 1 + 7);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// ---- Resistance of the members ----

namespace {
// A decided arrangement of one row that crosses slip 0 (when crossing):
// a part in the moving ground, then one in the stable ground.
CHokyoPattern* ReinfCrossingRow(CCase* c, bool crossing = true) {
  CHokyoPattern* p = ReinfRows(c, {1.0});
  for (int slip = 0; slip < 3; ++slip) {
    auto* k0 = new CHkKukan;
    k0->m_nTiso = 0;
    k0->m_ptStart = CDPoint(0, 0);
    k0->m_ptEnd = CDPoint(2, 0);
    p->GetHokyozaiPtr(0)->GetKukanList(slip)->Add(k0);
    auto* k1 = new CHkKukan;
    k1->m_nTiso = 0;
    k1->m_nSide = crossing ? 1 : 0;
    k1->m_ptStart = CDPoint(2, 0);
    k1->m_ptEnd = CDPoint(5, 0);
    p->GetHokyozaiPtr(0)->GetKukanList(slip)->Add(k1);
  }
  return p;
}
}  // namespace

// The specified slip with normal and earthquake: two numbered parts, the
// earthquake one on a new page; pull-out type 1 says T1pa is not taken and
// uses the two-value layout; μ 1.00 with type 0 says T1pa is not computed.
TEST(WordStage0Resist, PartsAndPullOutTexts) {
  struct Row {
    int pullOut;
    double myu;
    const char* text;
  };
  const Row rows[] = {{1, 0.8, "ここで、T1paは考慮しないものとする。"}, {0, 1.0, "ここで、μ=1.00 より T1paは計算しない。"}, {0, 0.8, ""}};
  for (const Row& r : rows) {
    ReinfWord w;
    w.c->SetQuake(1);
    ReinfCrossingRow(w.c);
    CStg2Engine* e = w.c->GetStg2EnginePtr();
    e->HikinukiType = r.pullOut;
    e->Myu = r.myu;
    e->TeikoType = 1;
    ReinfChapter ch(w);
    w.writer.WordStage0Resist();
    const size_t first = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ");
    const size_t second = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(ch.At(first, "Ｓｕｂｓｅｃｔｉｏｎ"), "(1) 補強材による抵抗力の算出(指定すべり－常時)");
    EXPECT_EQ(ch.At(second, "Ｓｕｂｓｅｃｔｉｏｎ"), "(2) 補強材による抵抗力の算出(指定すべり－地震時)");
    EXPECT_EQ(ch.At(second, "Ｍｏｄｅ"), "地震時");
    EXPECT_EQ(ch.At(first, "Ｎｏ"), "1");
    EXPECT_EQ(ch.Blocks()[second - 1], kReinfBreak);
    const size_t tpa = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ");
    EXPECT_EQ(ch.At(tpa + 1, "Ｔ１ｐａＮｏｔ"), r.text) << r.pullOut << r.myu;
    if (r.pullOut == 1) {
      EXPECT_EQ(ch.Blocks()[tpa + 1], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ＿ＮＯＴ");
      EXPECT_EQ(ch.Blocks()[tpa + 3], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ２Ｓ");
    }
    // Restraining-force type 1: the Sh-only closing block.
    EXPECT_EQ(ch.Count("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＨ＿ＯＮＬＹ"), 2u);
    EXPECT_EQ(w.writer.m_nLine, ReinfLinesSinceBreak(ch.Blocks()));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The note under the restraining force says what the calculation does with
// it, as written in the document: Sh always adds to the resistance (never
// taken off the sliding force), and under the negative-restraint rule 1 a
// negative Sh counts as 0.0 (rule 0 keeps it, and there is no note); the
// resistance types only choose the components that count.
TEST(WordStage0Resist, RestraintNoteSaysWhatTheCalculationDoes) {
  const std::string note = "※引き止め力がマイナスの場合は 0.0 とする。";
  for (int hikitome : {0, 1}) {
    for (int teiko : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "hikitome " << hikitome << " teiko " << teiko);
      ReinfWord w;
      ReinfCrossingRow(w.c);
      CStg2Engine* e = w.c->GetStg2EnginePtr();
      e->HikitomeType = hikitome;
      e->TeikoType = teiko;
      ReinfChapter ch(w);
      w.writer.WordStage0Resist();
      ASSERT_NE(ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ"), std::string::npos);
      pugi::xml_document doc;
      ASSERT_TRUE(ReinfWritten(w, ch.rec.log, doc));
      std::string all;
      int notes = 0;
      for (const std::string& t : worddocs::ParagraphTexts(doc)) {
        all += t + "\n";
        if (t == note) ++notes;
      }
      EXPECT_NE(all.find("引き止め力 Sh = T·cosβ = "), std::string::npos) << all;
      EXPECT_EQ(all.find("差し引"), std::string::npos) << all;
      EXPECT_EQ(all.find("滑動力から"), std::string::npos) << all;
      EXPECT_EQ(notes, hikitome == 1 ? 1 : 0) << all;
    }
  }
}
// A repeated search with A and C: parts (1) and (2) named by their slips; a
// row that does not cross gives only the "not" block; SERAC's repeated
// search computes the earthquake part on B, the normal one on A.
TEST(WordStage0Resist, SlipsAndRowsThatDoNotCross) {
  {
    ReinfWord w;
    w.Register({0, 2});
    w.writer.m_nArcA = w.writer.m_nArcC = 1;
    ReinfCrossingRow(w.c, false);
    ReinfChapter ch(w);
    w.writer.WordStage0Resist();
    const std::vector<CString> expected = {kReinfBreak, "ＺＰ＿ＲＥＳＩＳＴ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯＴ",
                                           kReinfBreak, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯＴ"};
    ASSERT_EQ(ch.Blocks(), expected);
    EXPECT_EQ(ch.At(2, "Ｓｕｂｓｅｃｔｉｏｎ"), "(1) 補強材による抵抗力の算出(円弧A－常時)");
    EXPECT_EQ(ch.At(5, "Ｓｕｂｓｅｃｔｉｏｎ"), "(2) 補強材による抵抗力の算出(円弧C－常時)");
    EXPECT_EQ(ch.At(5, "Ｓｌｉｄｅ"), "円弧C");
  }
  ReinfWord w;
  w.c->SetKohoType(3);
  w.c->SetQuake(1);
  w.Register({0});
  ReinfCrossingRow(w.c);
  ReinfChapter ch(w);
  w.writer.WordStage0Resist();
  const size_t second = ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ"), "Ｓｌｉｄｅ"), "円弧A");
  EXPECT_EQ(ch.At(second, "Ｓｌｉｄｅ"), "円弧B");
  EXPECT_EQ(ch.At(second, "Ｓｕｂｓｅｃｔｉｏｎ"), "(2) 補強材による抵抗力の算出(円弧B－地震時)");
}

// ---- Shear and the check after reinforcement ----

// Pr against Στ on the specified slip: normal and earthquake, two blocks
// without a page break; Pr equal to Στ (both 0 here) reads "OK", above it
// "OUT", and a missing Pr "-". The chapter is left out unless the shear
// check applies (shear type 0).
TEST(WordStage0Shear, SpecifiedSlipVerdicts) {
  ReinfWord w;
  w.c->SetQuake(1);
  ReinfDecided(w.c);
  w.c->SetSiteiPr(0.0, 0);
  w.c->SetSiteiPr(NO_VALUE, 1);
  w.c->GetStg2EnginePtr()->SetTypeSendan(0);
  {
    ReinfChapter ch(w);
    w.writer.WordStage0Shear();
    const std::vector<CString> expected = {kReinfBreak, "ＺＰ＿ＳＨＥＡＲ", "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ＿Ｍ", "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ",
                                           "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ"};
    ASSERT_EQ(ch.Blocks(), expected);
    EXPECT_EQ(ch.At(3, "Ｍｏｄｅ"), "常時");
    EXPECT_EQ(ch.At(3, "Ｅｖａ"), "OK");
    EXPECT_EQ(ch.At(3, "τ"), "0.000");
    EXPECT_EQ(ch.At(4, "Ｍｏｄｅ"), "地震時");
    EXPECT_EQ(ch.At(4, "Ｐｒ"), "");
    EXPECT_EQ(ch.At(4, "Ｅｖａ"), "-");
    EXPECT_EQ(w.writer.m_nLine, 12 + 1 + 8 + 8);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  w.c->SetSiteiPr(5.0, 0);
  w.c->SetQuake(0);
  {
    ReinfChapter ch(w);
    w.writer.WordStage0Shear();
    EXPECT_EQ(ch.At(3, "Ｅｖａ"), "OUT");
  }
  w.c->GetStg2EnginePtr()->SetTypeSendan(1);
  ReinfChapter ch(w);
  w.writer.WordStage0Shear();
  EXPECT_TRUE(ch.Blocks().empty());
}

// The repeated search over circles with A and C: slots 1 and 2, the block
// for two; the line fields stay "-".
TEST(WordStage0Shear, RepeatedSlots) {
  ReinfWord w;
  w.Register({0, 2});
  w.writer.m_nArcA = w.writer.m_nArcC = 1;
  ReinfDecided(w.c);
  w.c->GetStg2EnginePtr()->SetTypeSendan(0);
  ReinfChapter ch(w);
  w.writer.WordStage0Shear();
  const std::vector<CString> expected = {kReinfBreak, "ＺＰ＿ＳＨＥＡＲ", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ＿Ｍ", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２"};
  ASSERT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(ch.At(3, "Ａｒｃ１"), "円弧A");
  EXPECT_EQ(ch.At(3, "Ａｒｃ２"), "円弧C");
  EXPECT_EQ(ch.At(3, "Ｘ２"), "12.000");
  EXPECT_EQ(ch.At(3, "ｒＡ２"), "17.00");
  EXPECT_EQ(ch.At(3, "ＸＭ１"), "-");
  EXPECT_EQ(ch.At(3, "ｒＡＨ２"), "-");
  EXPECT_EQ(w.writer.m_nLine, 12 + 1 + 11);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// The check after reinforcement: left out without a stage-3 slip; with it,
// normal and earthquake, each with its figure, the earthquake on a new
// page; printed from the result dialog without a selected point the blocks
// stand with "-" in the line fields.
TEST(WordStage0Check, ConditionsAndResultBlocks) {
  ReinfWord w;
  w.c->SetQuake(1);
  ReinfDecided(w.c);
  {
    ReinfChapter ch(w);
    w.writer.WordStage0Check();
    EXPECT_TRUE(ch.Blocks().empty());
  }
  auto* slip = new CSpSuberi;
  slip->Add(4, 10);
  slip->Add(16, 4);
  w.c->SetSuberiST3(3, slip);
  w.writer.m_bPrnFromDlg = 1;
  ReinfChapter ch(w);
  w.writer.WordStage0Check();
  const std::vector<CString> expected = {kReinfBreak, "ＺＰ＿ＣＨＥＣＫ", "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ",
                                         kReinfBreak, "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ", "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ"};
  ASSERT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(ch.At(5, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(ch.At(3, "ＸＭ"), "-");
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].name, "DANMEN_RESULT_ST3_N");
  EXPECT_EQ(pictures[1].name, "DANMEN_RESULT_ST3_Q");
  EXPECT_EQ(w.writer.m_nLine, 21 + 11);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// The check after reinforcement is 4.7 after the shear section and 4.6
// when the shear section is left out; the contents number it alike.
TEST(WordStage0Check, NumberedAfterTheSectionsWritten) {
  for (int shear : {0, 1}) {
    ReinfWord w;
    ReinfDecided(w.c);
    auto* slip = new CSpSuberi;
    slip->Add(4, 10);
    slip->Add(16, 4);
    w.c->SetSuberiST3(3, slip);
    w.c->GetStg2EnginePtr()->SetTypeSendan(shear == 0 ? 0 : 1);  // 1: no shear check
    ReinfChapter ch(w);
    w.writer.WordStage0Check();
    const size_t check = ch.Find("ＺＰ＿ＣＨＥＣＫ");
    ASSERT_NE(check, std::string::npos) << shear;
    EXPECT_EQ(ch.At(check, "ＳｅｃｔＮｏ"), shear == 0 ? "4.7" : "4.6");
    w.writer.WordStage0IndexSections(3, 8, "4", true);
    std::vector<CString> contents;
    for (const WordCall& call : ch.rec.log.calls)
      if (call.kind == WordCall::SetField && call.name == "Ｓｅｃｔｉｏｎ") contents.push_back(call.text);
    const CString line = shear == 0 ? "4.7 補強後の斜面の安全率" : "4.6 補強後の斜面の安全率";
    ASSERT_EQ(contents.size(), shear == 0 ? 7u : 6u);
    EXPECT_EQ(contents.back().Left(line.GetLength()), line) << contents.back().str();
    for (size_t i = 0; i < contents.size(); ++i)
      EXPECT_EQ(contents[i].Left(4), Format("4.%d ", static_cast<int>(i) + 1)) << contents[i].str();
  }
}

// ---- The template ----

// The chapter's blocks are as high in TAL_HOUKOKU as the writer counts
// them (the families built from a count or a suffix checked for each name).
// The parameter blocks are the formula chapter's 9 lines; the calculation
// blocks and the SERAC one-column line table count them short, as the
// tests of those sections show.
TEST(WordStage0ReinfTemplate, BlockHeights) {
  const worddocs::TemplateBlocks tpl("TAL_HOUKOKU");
  std::vector<std::pair<std::string, int>> rows = {
      {"ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", 5}, {"ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 21}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 14},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 13}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ", 9}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 8},
      {"ＺＰ＿ＦＯＲＭＵＬＡ", 9}, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", 4}, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", 3},
      {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢＣＯＳ", 3}, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢ", 3},
      {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", 9}, {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 9}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", 2},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", 24}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ", 2}, {"ＺＰ＿ＣＡＬＣ＿ＰＲ", 2},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ", 10},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｌ２", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＬＢ", 3},
      {"ＺＰ＿ＰＳＮ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＥＡＬ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＢＡＲ", 4},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿Ｎ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＴＥＮＳＩＬＥ＿ＮＱ", 3},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＤＵＣＥ", 5}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ", 24}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", 5},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ＿ＦＲＡＭＥ", 5}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", 2}, {"ＺＰ＿ＵＴＮ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", 2},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＥＬＥＣＴ", 3}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ", 4},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ", 9}, {"ＺＰ＿ＣＡＬＣ＿ＦＳＡ", 2}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＭＯＤＥ", 2},
      {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", 6}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", 6}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳＩＳＴＡＮＣＥ", 24},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＯＴＡＬ", 1},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", 7},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ", 2}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ", 2}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ", 7},
      {"ＺＰ＿ＲＥＳＩＳＴ", 4}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 5}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯＴ", 2},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ", 2}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ＿ＮＯＴ", 4},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ", 4}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ２Ｓ", 2}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ１２Ｓ", 2},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ", 2}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＭＩＮＵＳ", 1},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＲＥＳ", 16}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＨ＿ＯＮＬＹ", 2},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＳ＿ＯＮＬＹ", 2}, {"ＺＰ＿ＳＨＥＡＲ", 12}, {"ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ＿Ｍ", 1},
      {"ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ＿Ｍ＿ＬＩＮＥ", 1}, {"ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ＿Ｍ", 1}, {"ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ", 8},
      {"ＺＰ＿ＣＨＥＣＫ", 4}, {"ＺＰ＿ＣＨＥＣＫ＿ＳＶＬ", 6}, {"ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ", 11}, {"ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＬＩＮＥ", 16},
  };
  for (const char* mode : {"ＭＯＤＥ", "ＦＳ＿Ｎ", "ＰＲ＿Ｎ＿ＤＥＮＯＭ", "ＰＲ＿Ｎ＿ＭＯＬＥＣ", "ＦＳ＿Ｑ", "ＰＲ＿Ｑ＿ＤＥＮＯＭ", "ＰＲ＿Ｑ＿ＭＯＬＥＣ"})
    rows.push_back({std::string("ＺＰ＿ＦＯＲＭＵＬＡ＿") + mode, 2});
  for (const char* part : {"ＡＬＬ", "ＰＡＲＴ"})
    for (const char* q : {"Ｎ", "Ｑ"}) {
      const std::string p = part, n = q;
      rows.push_back({"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿" + p + "＿" + n, 2});
      rows.push_back({"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿" + p + "＿φ" + n, 8});
      rows.push_back({"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿" + p + "＿Ｃ" + n, 8});
      rows.push_back({"ＺＰ＿ＣＡＬＣ＿ＦＳ＿" + p + "＿" + n, 6});
      rows.push_back({"ＺＰ＿ＣＡＬＣ＿ＰＲ＿" + p + "＿" + n + "＿ＤＥＮＯＭ", 6});
      rows.push_back({"ＺＰ＿ＣＡＬＣ＿ＰＲ＿" + p + "＿" + n + "＿ＭＯＬＥＣ", p == "ＡＬＬ" && n == "Ｑ" ? 5 : 4});
    }
  for (const char* k : {"Ｎ", "Ｑ", "Ｋ"}) {
    rows.push_back({std::string("ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿") + k, 21});
    rows.push_back({std::string("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿") + k, 21});
    rows.push_back({std::string("ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿") + k, 21});
  }
  for (const char* d : {"１", "２", "３"}) {
    const std::string n = d;
    for (const char* q : {"Ｎ", "Ｑ"}) {
      rows.push_back({"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿" + std::string(q) + n, 16});
      rows.push_back({"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿" + std::string(q) + n + "＿ＬＩＮＥ", 20});
    }
    rows.push_back({"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ" + n, 12});
    rows.push_back({"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ" + n + "＿ＬＩＮＥ", 17});
    rows.push_back({"ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ" + n, 11});
    rows.push_back({"ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ" + n + "＿ＬＩＮＥ", 16});
    for (const char* frame : {"", "＿ＦＲＡＭＥ"})
      for (const char* esty : {"", "＿ＥＳＴＹ", "＿ＥＳＴＹ＿ＤＡＹ"}) {
        const std::string name = "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ" + n + frame + esty;
        rows.push_back({name + "＿ＨＥＡＤ", 5});
        rows.push_back({name + "＿ＤＡＴＡ", 1});
      }
  }
  for (const char* governing : {"", "＿ＴＳＡ", "＿Ｔ２ＰＡ", "＿Ｔ１ＰＡ"})
    rows.push_back({std::string("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ") + governing, 1});
  for (const char* custom : {"", "＿ＣＵＳＴＯＭ"}) {
    rows.push_back({std::string("ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ") + custom, 5});
    rows.push_back({std::string("ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ") + custom, 1});
  }
  for (const auto& [name, lines] : rows) {
    ASSERT_TRUE(tpl.blockLines.count(name)) << name;
    EXPECT_EQ(tpl.blockLines.at(name), lines) << name;
  }
  // The pictures the chapter places.
  for (const char* picture : {"DANMEN_SPECIF", "DIAGRAM_SPECIF_CFAI", "DANMEN_REPEAT_N", "DANMEN_REPEAT_Q", "DANMEN_REPEAT_K",
                              "DANMEN_AREA", "DANMEN_RESULT_N", "DANMEN_RESULT_Q", "DANMEN_RESULT_K", "DANMEN_ARRANGE",
                              "DANMEN_RESULT_ST3_N", "DANMEN_RESULT_ST3_Q", "DANMEN_RESULT_ST3_K"})
    EXPECT_TRUE(tpl.tags.count(picture)) << picture;
}

// ---- The whole chapter over the fixtures ----

// The chapter of each fixture, with a decided arrangement, trial
// arrangements, the shear check and a stage-3 slip: the sections in the
// driver's order, every block and field in the template, and the counter
// never above what the blocks since the last page break hold.
TEST(WordStage0ReinfChapter, FixturesWriteEverySection) {
  struct Row {
    const char* name;
    int type;
    std::vector<int> slots;  // registered arcs; none: the specified slip
    bool circles;
    int entered;
    int gyaku;
    int model;
    int quake;
  };
  const Row rows[] = {
      {"specified", 1, {}, true, 0, 0, 0, 0},
      {"specified, back-calculated, earthquake", 1, {}, true, 0, 2, 0, 1},
      {"entered analysis", 1, {}, true, 1, 0, 0, 1},
      {"circles A and C", 1, {0, 2}, true, 0, 0, 0, 1},
      {"lines A and C", 1, {0, 2}, false, 0, 0, 0, 0},
      {"SERAC specified", 3, {}, true, 0, 0, 0, 1},
      {"SERAC repeated", 3, {0, 1}, true, 0, 0, 0, 1},
      {"temporary", 1, {}, true, 0, 0, 1, 1},
  };
  for (const Row& r : rows) {
    slope_test::Section s = slope_test::Straight();
    if (r.gyaku) s.strength = 0;
    ReinfWord w(s);
    w.c->SetKohoType(r.type);
    w.c->SetModel(r.model);
    w.c->SetQuake(r.quake);
    w.c->SetInpKaiseki(r.entered);
    w.c->SetGyakuType(r.gyaku, 0);
    if (!r.slots.empty()) {
      w.Register({}, r.circles);
      for (int k : r.slots) w.Register({k}, r.circles);
    }
    int a = 0, b = 0, cc = 0;
    w.c->GetStg1EnginePtr()->GetEnkoSizeABC(&a, &b, &cc);
    w.writer.m_nArcA = a;
    w.writer.m_nArcB = b;
    w.writer.m_nArcC = cc;
    w.writer.m_bKasetu = w.c->IsKasetu();
    w.writer.m_bQuake = w.c->IsQuake();
    ReinfCrossingRow(w.c);
    ReinfTrials(w.c, 2, 0);
    w.c->GetStg2EnginePtr()->SetTypeSendan(0);
    auto* slip = new CSpSuberi;
    slip->Add(4, 10);
    slip->Add(16, 4);
    w.c->SetSuberiST3(r.type == 3 ? 4 : 3, slip);
    w.writer.m_bPrnFromDlg = 1;
    ReinfChapter ch(w);
    w.writer.WordStage0Reinforcement();
    const auto blocks = ch.Blocks();
    ExpectReinfSectionsInOrder(blocks);
    EXPECT_GT(std::count(blocks.begin(), blocks.end(), CString(r.type == 3 ? "ＺＰ＿ＣＨＥＣＫ＿ＳＶＬ" : "ＺＰ＿ＣＨＥＣＫ")), 0) << r.name;
    if (r.type == 3) { EXPECT_GT(ch.Count("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ"), 0u) << r.name; }
    EXPECT_LE(w.writer.m_nLine, ReinfLinesSinceBreak(blocks)) << r.name;
    // Every page the writer breaks holds what is written on it, the figures
    // by their drawn height (the chapter opens with a page break, so its first
    // page here is empty).
    const std::vector<int> pages = worddocs::PageLines(ch.rec.log, worddocs::TemplateBlocks("TAL_HOUKOKU"));
    for (size_t i = 0; i < pages.size(); ++i)
      EXPECT_LE(pages[i], worddocs::kPortraitPageLines) << r.name << ": page " << i + 1;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}
