// The Word report of the non-frame method: the driver's chapters by print
// item and selection, the shared values worked out at its start, the cover,
// outline and design conditions, and a whole document from its template.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/stage/report/nnf_missing_basis.h"
#include "tests/stage/report/stage2_job.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using word_stage1_fixture::ExpectBlocksInOrder;
using word_stage1_fixture::ExpectTextsInOrder;

// The reinforced slope of the member tests as a non-frame case with one
// trial in the stage-2 results, and a writer joined to its stage-2 object.
struct NnfWord : stage2_test::Stage2Job {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CStagePrintWord writer;

  explicit NnfWord(bool withPattern = true) : Stage2Job(withPattern) {
    c->SetKohoType(6);
    if (withPattern) AddResults(1);
    writer.SetCase(c);
    writer.SetStage(nullptr, nullptr, &stage, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
    writer.m_nStage = 2;
  }
  void Quake() {
    c->GetStg1EnginePtr()->Quake = 1;
    c->GetStg1EnginePtr()->Kh = 0.15;
  }
  // The driver on the recording module, as the report run starts it.
  WordCallLog Run(int selection) {
    ScopedWordRecorder rec;
    {
      CWordOutModule word;
      EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
      writer.m_pWord = &word;
      writer.m_nLine = 0;
      writer.m_nOrient = -1;
      writer.m_nModel = selection;
      writer.WordStage2Nnf();
      writer.m_pWord = nullptr;
    }
    return std::move(rec.log);
  }
};

// One chapter at a time on the recording module, after the data preset.
struct NnfChapter {
  ScopedWordRecorder rec;
  CWordOutModule word;
  NnfWord& w;
  NnfChapter(NnfWord& owner, int selection) : w(owner) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.writer.m_pWord = &word;
    w.writer.m_nModel = selection;
    w.writer.m_nLine = 0;
    w.writer.WordStage2NnfDataPreset();
  }
  ~NnfChapter() { w.writer.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  size_t Count(const char* block) const {
    size_t n = 0;
    for (const CString& b : Blocks()) n += b == block ? 1 : 0;
    return n;
  }
  size_t Find(const char* block) const { return word_stage1_fixture::IndexOf(Blocks(), block); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

const char* const kNnfTensile = "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ";

}  // namespace

// An earthquake check printed with selection 0: the report chapters run with
// both cases (ＦｓｐＱ set, tensile values for normal then earthquake), the
// selection is 0 again afterwards; the closing section and the end block
// come last and the shared values are dropped.
TEST(WordNnf, EarthquakeCheckReportsBothCases) {
  NnfWord w;
  w.Quake();
  w.c->SetPFs(1.2, 0);
  w.c->SetPFs(1.0, 1);
  stage2_test::Stage2Job::Tick({18});
  const WordCallLog log = w.Run(0);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＮＮＦ＿ＯＵＴＬＩＮＥ", "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ",
                               "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＤＡＮＭＥＮ",
                               kNnfTensile, kNnfTensile, "ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ＿ＧＲＡＰＨ", "ＺＰ＿ＮＮＦ＿ＯＴＨＥＲ",
                               "ＺＰ＿ＮＮＦ＿ＲＥＦＥＲＥＮＣＥ", "Ｅｎｄ"});
  const size_t nq = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ");
  ASSERT_NE(nq, std::string::npos);
  EXPECT_EQ(log.FieldAtBlock(nq, "ＦｓｐＮ"), CStagePrintWord::SetWordDbl(1.2, 14));
  EXPECT_EQ(log.FieldAtBlock(nq, "ＦｓｐＱ"), CStagePrintWord::SetWordDbl(1.0, 14));
  std::vector<CString> modes;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == kNnfTensile) modes.push_back(log.FieldAtBlock(i, "Ｍｏｄｅ"));
  EXPECT_EQ(modes, (std::vector<CString>{"(常時)", "(地震時)"}));
  EXPECT_EQ(w.writer.m_nModel, 0);
  EXPECT_FALSE(w.writer.m_nnf.HasArrays());
  EXPECT_EQ(blocks.back(), "Ｅｎｄ");
  EXPECT_EQ(log.Of(WordCall::OpenTemplate)[0].name, (w.dir.Path() / "TAL_HOUKOKU_NNF.docx").string());
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU_NNF");
}

// The model selection of the report chapters by selection and earthquake
// flag: raised to 2 only with the flag and never for the temporary slope.
TEST(WordNnf, SelectionOfTheReportChapters) {
  struct {
    bool quake;
    int selection;
    const char* planBlock;
    size_t tensiles;
  } cases[] = {
      {false, 0, "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 1},
      {true, 0, "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", 2},
      {true, 1, "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", 2},
      {true, 3, "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 1},
  };
  for (const auto& k : cases) {
    NnfWord w;
    if (k.quake) w.Quake();
    w.c->SetPFs(1.5, 2);
    stage2_test::Stage2Job::Tick({18});
    const WordCallLog log = w.Run(k.selection);
    const auto blocks = log.Blocks();
    const size_t plan = word_stage1_fixture::IndexOf(blocks, k.planBlock);
    ASSERT_NE(plan, std::string::npos) << k.selection;
    size_t tensiles = 0;
    for (const CString& b : blocks) tensiles += b == kNnfTensile ? 1 : 0;
    EXPECT_EQ(tensiles, k.tensiles) << k.selection;
    // The temporary slope's planned safety factor is its own.
    if (k.selection == 3) {
      EXPECT_EQ(log.FieldAtBlock(plan, "ＦｓｐＮ"), CStagePrintWord::SetWordDbl(1.5, 14));
    }
    EXPECT_EQ(w.writer.m_nModel, k.selection);
  }
}

// The shared values: Pr by analysis kind and selection (the registered arc A
// for a repeated search, the temporary case for selection 3), the design
// tension of each, and the member rows' earthquake values only with the
// earthquake flag; a second report forgets the first one's values.
TEST(WordNnf, DataPresetTakesPrByKindAndSelection) {
  struct {
    bool repeat;
    int selection;
    bool quake;
    double prNormal, prQuake;
  } cases[] = {
      {false, 0, false, 11, 22},
      {false, 3, false, 33, 22},
      {true, 0, true, 44, 55},
      {true, 3, true, 66, 55},
  };
  for (const auto& k : cases) {
    NnfWord w;
    if (k.quake) w.Quake();
    w.c->SetSiteiPr(11, 0);
    w.c->SetSiteiPr(22, 1);
    w.c->SetSiteiPr(33, 2);
    w.c->SetRegPr(44, 0, 0);
    w.c->SetRegPr(55, 1, 0);
    w.c->SetRegPr(66, 2, 0);
    w.c->GetStg1EnginePtr()->Repeat = k.repeat ? 1 : 0;
    w.writer.m_nModel = k.selection;
    w.writer.WordStage2NnfDataPreset();
    const CStageCommonNNF& d = w.writer.m_nnf;
    EXPECT_EQ(d.GetPattern(), w.pattern);
    EXPECT_EQ(d.GetSlipIndex(), 0);
    EXPECT_EQ(d.GetPr(0), k.prNormal);
    EXPECT_EQ(d.GetPr(1), k.prQuake);
    EXPECT_EQ(d.IsQuake(), k.quake);
    EXPECT_EQ(d.GetTr(0), w.pattern->Calc_Tr_Need(k.prNormal, 0, w.c));
    EXPECT_EQ(d.GetTr(1), w.pattern->Calc_Tr_Need(k.prQuake, 0, w.c));
    ASSERT_EQ(d.GetSize(), 3);
    // The rows' values as the row and a copy of the pattern give them; the
    // earthquake ones only with the flag.
    std::unique_ptr<CHokyoPattern> copy(w.pattern->CopyObject(true));
    for (int i = 0; i < 3; ++i) {
      const double pri = w.pattern->GetHokyozaiPtr(i)->Calc_Pri(0, w.c, d.GetTr(0));
      EXPECT_EQ(d.GetPri(i, 0), pri);
      EXPECT_EQ(d.GetLca(i, 0), copy->Calc_Lca(i, pri, 0, 0, w.c));
      EXPECT_EQ(d.GetLpa(i, 0), copy->Calc_Lpa(i, pri, 0, 0, w.c));
      const double priQ = k.quake ? w.pattern->GetHokyozaiPtr(i)->Calc_Pri(0, w.c, d.GetTr(1)) : NO_VALUE;
      EXPECT_EQ(d.GetPri(i, 1), priQ);
      EXPECT_EQ(d.GetLca(i, 1), k.quake ? copy->Calc_Lca(i, priQ, 0, 1, w.c) : NO_VALUE);
    }
    // Without a pattern the next report keeps nothing of this one.
    w.c->SetHkPattern(nullptr, true);
    w.pattern = nullptr;
    w.writer.WordStage2NnfDataPreset();
    EXPECT_EQ(w.writer.m_nnf.GetPattern(), nullptr);
    EXPECT_FALSE(w.writer.m_nnf.HasArrays());
    EXPECT_EQ(w.writer.m_nnf.GetPri(0, 0), NO_VALUE);
  }
}

// Without an arrangement the report chapters are the cover and the outline.
TEST(WordNnf, WithoutAPatternCoverAndOutlineOnly) {
  NnfWord w(false);
  w.c->SetGenba("現場<A&B>");
  w.c->SetName("ケース1");
  w.c->SetBikou("");
  // No results without a pattern: item 18 is asked of the chapters directly.
  NnfChapter ch(w, 0);
  w.writer.WordStage2NnfReport();
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＣＯＶＥＲ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＮＮＦ＿ＯＵＴＬＩＮＥ"}));
  EXPECT_EQ(ch.At(0, "ＣＯＶＥＲ"), "ノンフレーム工法 報告書");
  EXPECT_EQ(ch.At(0, "Ｓｉｔｅ"), "現場&lt;A&amp;B&gt;");
  EXPECT_EQ(ch.At(0, "Ｃａｓｅ"), "ケース1");
  EXPECT_EQ(w.writer.m_nLine, 46);
}

// The soil table: a name of 23 CP932 bytes costs 2 lines, 22 bytes 1; the
// strength-increase rows are numbered by their place among all strata.
TEST(WordNnf, SoilRowsAndStrengthIncrease) {
  NnfWord w;
  // The recognised strata of the case: one.
  ASSERT_EQ(w.c->GetTisoPropCount(), 1);
  CTisoProp* p = w.c->GetTisoProp(0);
  ASSERT_NE(p, nullptr);
  NnfChapter ch(w, 0);
  struct {
    const char* name;
    int lines;
  } names[] = {{"あいうえおかきくけこさ", 1}, {"あいうえおかきくけこさa", 2}};  // 22 and 23 bytes
  for (const auto& n : names) {
    p->m_name = n.name;
    p->m_soilName = "砂質土";
    p->m_bUseCoef = 0;
    w.writer.m_nLine = 0;
    w.writer.WordStage2NnfDesignSoil();
    // 20 (section) + 4 (head) + the row + 1 (water)
    EXPECT_EQ(w.writer.m_nLine, 20 + 4 + n.lines + 1) << n.name;
  }
  p->m_bUseCoef = 1;
  p->m_coefK = 2.5;
  p->m_baseLevel = 10;
  const size_t before = ch.Blocks().size();
  w.writer.WordStage2NnfDesignSoil();
  const auto blocks = ch.Blocks();
  size_t row = std::string::npos;
  for (size_t i = before; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ") row = i;
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(blocks[row - 1], "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ");
  EXPECT_EQ(blocks[row + 1], "ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ");
  EXPECT_EQ(ch.At(row, "Ｎｏ"), CStagePrintWord::SetWordDbl(1, 61));
  EXPECT_EQ(ch.At(row, "Ｋ"), CStagePrintWord::SetWordDbl(2.5, 64));
}

// The effect coefficient: the notes on L below 1.00 and on N below 5 (a
// negative N printed "-"), the diameter's block only above 65 mm.
TEST(WordNnf, EffectNotesAndDiameterRatio) {
  struct {
    double L;
    int N;
    double D;
    bool noteL, noteN, ratio;
    const char* nText;
  } cases[] = {
      {1.0, 5, 65.0, false, false, false, "5"},
      {0.99, 4, 90.0, true, true, true, "4"},
      {2.0, -1, 65.0, false, true, false, "-"},
  };
  for (const auto& k : cases) {
    NnfWord w;
    w.pattern->SetDirectPatternIdoatuHokyokoka(k.L, 1.5, 1.2);
    w.c->GetStg2EnginePtr()->NnfNValue = k.N;
    w.pattern->GetKikakuPacPtr(0)->Kei.m_dSakkou = k.D;
    NnfChapter ch(w, 0);
    w.writer.WordStage2NnfDesignEffect();
    const size_t effect = ch.Find("ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ");
    ASSERT_NE(effect, std::string::npos);
    EXPECT_EQ(ch.At(effect, "Ｎ"), CString(k.nText));
    EXPECT_EQ(ch.At(effect, "ＣｏｍｍｅｎｔＬ").IsEmpty(), !k.noteL) << k.L;
    EXPECT_EQ(ch.At(effect, "ＣｏｍｍｅｎｔＮ").IsEmpty(), !k.noteN) << k.N;
    if (k.noteL) {
      EXPECT_EQ(ch.At(effect, "ＣｏｍｍｅｎｔＬ"), "平均不安定表層土厚  L = 1.00 以下の場合は 1.00の値とする。");
    }
    if (k.noteN) {
      EXPECT_EQ(ch.At(effect, "ＣｏｍｍｅｎｔＮ"), "移動層の N値 = 5 以下の場合は N値 = 5 の値とする。");
    }
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ＿ＲＡＴＩＯ"), k.ratio ? 1u : 0u) << k.D;
    // page break + 11 + (4) + 13
    EXPECT_EQ(w.writer.m_nLine, 11 + (k.ratio ? 4 : 0) + 13);
    EXPECT_EQ(ch.rec.log.Of(WordCall::InsertPicture).size(), 1u);
  }
}

// The skin friction of the stable ground: one stratum the single block;
// several the first, middle and last blocks; two no middle one. Several
// member specifications list σsa, then τsa.
TEST(WordNnf, TensileRowsOfStrataAndSpecifications) {
  for (int strata : {1, 2, 4}) {
    NnfWord w;
    w.c->SetSyuttenTauP(1);
    NnfChapter ch(w, 0);
    for (int i = 1; i < strata; ++i)
      w.slope.c.Strata()->Add(slope_test::Polygon({{0, -10.0 - i}, {30, -10.0 - i}, {30, -11.0 - i}}, {}));
    ASSERT_EQ(w.c->GetBaseTisoPropCount(), strata);
    w.writer.WordStage2NnfDesignTensileSub(0);
    std::vector<std::string> tp;
    for (const CString& b : ch.Blocks())
      if (b.str().rfind("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＰ", 0) == 0) tp.push_back(b.str().substr(b.str().rfind("＿") + 3));
    const std::vector<std::vector<std::string>> wanted = {
        {}, {"ＳＩＮＧＬＥ"}, {"ＭＵＬＴＩ１", "ＭＵＬＴＩ３"}, {}, {"ＭＵＬＴＩ１", "ＭＵＬＴＩ２", "ＭＵＬＴＩ２", "ＭＵＬＴＩ３"}};
    EXPECT_EQ(tp, wanted[strata]) << strata;
  }
}

// The length table and the list follow the selection as it stands: 1 is the
// earthquake case only, 2 both with a page break between.
TEST(WordNnf, LengthAndListFollowTheSelection) {
  struct {
    int selection;
    std::vector<CString> modes;
  } cases[] = {
      {0, {"常時"}}, {1, {"地震時"}}, {2, {"常時", "地震時"}}, {3, {"仮設"}}, {4, {}},
  };
  for (const auto& k : cases) {
    NnfWord w;
    w.Quake();
    NnfChapter ch(w, k.selection);
    w.writer.WordStage2NnfLength();
    w.writer.WordStage2NnfList();
    std::vector<CString> lengths, lists;
    const auto blocks = ch.Blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ") lengths.push_back(ch.At(i, "Ｍｏｄｅ"));
      if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ") lists.push_back(ch.At(i, "Ｍｏｄｅ"));
    }
    EXPECT_EQ(lengths, k.modes) << k.selection;
    EXPECT_EQ(lists, k.modes) << k.selection;
  }
}

// The length table of a row: its head, a line per run of intervals in one
// stratum (two intervals merged into one line, their lengths added), the
// row's totals; three intervals in one stratum print as two lines.
TEST(WordNnf, LengthLinesMergeIntervalsOfOneStratum) {
  NnfWord w;
  NnfChapter ch(w, 0);
  CHokyozai* row = w.pattern->GetHokyozaiPtr(0);
  CHkKukanArray* list = row->GetKukanList(0);
  ASSERT_NE(list, nullptr);
  list->DeleteAll();
  // Three pieces along the row in stratum 0: 1 m, 2 m and 3 m long.
  const double ends[4] = {0, 1, 3, 6};
  for (int i = 0; i < 3; ++i) {
    auto* piece = new CHkKukan;
    piece->m_ptStart = CDPoint(11 - 0.8 * ends[i], 9 - 0.6 * ends[i]);
    piece->m_ptEnd = CDPoint(11 - 0.8 * ends[i + 1], 9 - 0.6 * ends[i + 1]);
    piece->m_nSide = i == 0 ? 0 : 1;
    piece->m_nTiso = 0;
    piece->m_dTauP = 0.1;
    list->Add(piece);
  }
  ASSERT_EQ(row->GetKukanSize(0), 3);
  w.writer.WordStage2NnfLengthSub(0);
  const auto blocks = ch.Blocks();
  const size_t head = ch.Find("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ");
  ASSERT_NE(head, std::string::npos);
  ASSERT_LT(head + 3, blocks.size());
  EXPECT_EQ(ch.At(head, "Ｎｏ"), "1");
  EXPECT_EQ(blocks[head + 1], "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ");
  EXPECT_EQ(blocks[head + 2], "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ");
  EXPECT_EQ(blocks[head + 3], "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ");
  // 1 + 2 = 3 m on the first line, 3 m alone on the second.
  EXPECT_EQ(ch.At(head + 1, "ＬＢ"), CStagePrintWord::SetWordDbl(3.0, 57));
  EXPECT_EQ(ch.At(head + 2, "ＬＢ"), CStagePrintWord::SetWordDbl(3.0, 57));
  EXPECT_EQ(blocks.back(), "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ");
}

// The list without the estimate item: the plain head and row blocks, the
// registered candidate marked, the specified slip named; no cost field.
TEST(WordNnf, ListWithoutEstimate) {
  NnfWord w;
  w.c->SetSiteiFs(1.05, 0);
  NnfChapter ch(w, 0);
  w.writer.WordStage2NnfListSub(0);
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[0], "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ");
  EXPECT_EQ(blocks[1], "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＨＥＡＤ");
  EXPECT_EQ(blocks[2], "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＤＡＴＡ");
  EXPECT_EQ(blocks[3], "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ");
  EXPECT_EQ(ch.At(1, "Ａｒｃ１"), "指定すべり");
  EXPECT_EQ(ch.At(1, "Ｆ１"), CStagePrintWord::SetWordDbl(1.05, 13));
  EXPECT_EQ(ch.At(2, "Ｎｏ"), "1");
  EXPECT_EQ(ch.At(2, "Ｒｅｇ"), "○");
  EXPECT_EQ(ch.At(2, "ＳＨ"), CStagePrintWord::SetWordDbl(1.5, 38));
  for (const WordCall& c : ch.rec.log.Of(WordCall::SetField)) EXPECT_NE(c.name, "Ｅｓｔｙ３");
  EXPECT_EQ(w.writer.m_nLine, 2 + 5 + 1 + 2);
}

// The driver with the length and list items: the list after the landscape
// section block, the portrait section and the end block last.
TEST(WordNnf, DriverLengthAndListChapters) {
  NnfWord w;
  stage2_test::Stage2Job::Tick({10, 2});
  const WordCallLog log = w.Run(0);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ",
                               "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１", "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ",
                               "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１", "Ｅｎｄ"});
  EXPECT_EQ(word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＣＯＶＥＲ"), std::string::npos);
  ASSERT_GE(blocks.size(), 2u);
  EXPECT_EQ(blocks[blocks.size() - 2], "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１");
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU_NNF");
}

namespace {
// The whole non-frame document of the ticked items from its template, the
// normal case, written as file in the scratch folder; its path.
std::string WriteNnfDocument(NnfWord& w, const char* file) {
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU_NNF"), w.dir.File("TAL_HOUKOKU_NNF.docx"));
  CWordOutModule word;
  EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  w.writer.m_pWord = &word;
  w.writer.m_nModel = 0;
  w.writer.WordStage2Nnf();
  EXPECT_TRUE(word.HasDocument());
  EXPECT_TRUE(word.SaveAs(w.dir.File(file).c_str()));
  w.writer.m_pWord = nullptr;
  return w.dir.File(file);
}
}  // namespace

// A whole non-frame document from its template: the texts in block order,
// names with markup characters once, and the list in a landscape section.
TEST(WordNnf, WholeDocumentFromTheTemplate) {
  NnfWord w;
  w.c->SetGenba("A<B&C");
  stage2_test::Stage2Job::Tick({18, 10, 2});
  worddocs::Package p = worddocs::ReadPackage(WriteNnfDocument(w, "out.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_NE(part, nullptr);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  ExpectTextsInOrder(texts, {"ノンフレーム工法 報告書", "現場名　A<B&C", "1. ノンフレーム工法の概要", "2. 設計条件",
                             "2.6 補強効果係数", "その他の検討", "参考文献", "各補強材における層ごとの挿入長（常時）",
                             "結果一覧表（常時）"});
  // The list's title stands in a landscape section.
  pugi::xml_node body = doc.child("w:document").child("w:body");
  bool seenList = false, listLandscape = false;
  std::string lastOrient;
  for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling()) {
    pugi::xml_node sect = n.name() == std::string("w:sectPr") ? n : n.child("w:pPr").child("w:sectPr");
    if (!seenList && n.name() == std::string("w:p")) {
      std::string text;
      for (const pugi::xpath_node& t : n.select_nodes(".//w:t")) text += t.node().text().get();
      seenList = text.rfind("結果一覧表", 0) == 0;
      continue;
    }
    if (!sect) continue;
    lastOrient = sect.child("w:pgSz").attribute("w:orient").value();
    if (seenList && !listLandscape && lastOrient == "landscape") listLandscape = true;
  }
  EXPECT_TRUE(seenList);
  EXPECT_TRUE(listLandscape);
  // The list ends the document on its landscape pages: the portrait section
  // asked for at the end would hold nothing and is left out.
  EXPECT_EQ(lastOrient, "landscape");
}

// The arrangement chapter when every row crosses the slip: no sub-heading,
// the count of rows both times, the direction of an angled pattern, Tr of
// both cases with selection 2.
TEST(WordNnf, ArrangementOfRowsThatAllCross) {
  NnfWord w;
  w.Quake();
  NnfChapter ch(w, 2);
  w.writer.WordStage2NnfArrangeCond();
  const auto blocks = ch.Blocks();
  EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＳＵＢＨＥＡＤＩＮＧ"), 0u);
  const size_t sv = ch.Find("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ");
  ASSERT_NE(sv, std::string::npos);
  EXPECT_EQ(ch.At(sv, "ｎ"), "3");
  const CString direction = ch.At(sv, "Ｃｏｍｍｅｎｔα");
  EXPECT_TRUE(direction == "のり面に直角に" || direction == "すべり面に直角に" ||
              direction.str().rfind("打設角度 ", 0) == 0)
      << direction.str();
  const size_t n = ch.Find("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＴＲ＿Ｎ");
  const size_t q = ch.Find("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＴＲ＿Ｑ");
  ASSERT_NE(n, std::string::npos);
  ASSERT_NE(q, std::string::npos);
  EXPECT_EQ(ch.At(n, "Ｍｏｄｅ"), "(常時)");
  EXPECT_EQ(ch.At(n, "ｎ"), "3");
  EXPECT_EQ(ch.At(q, "Ｔｒ"), CStagePrintWord::SetWordDbl(w.writer.m_nnf.GetTr(1), 63));
  EXPECT_EQ(blocks.back(), "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ");
  // page break + 4 + 3 + 6 + 4 + 23
  EXPECT_EQ(w.writer.m_nLine, 4 + 3 + 6 + 4 + 23);
}

// The adopted length: the larger of Lca and Lpa ("Lpa≦Lca" when they are
// equal), L2min when that is longer, with its own block.
TEST(WordNnf, AdoptedAnchorageLength) {
  struct {
    double lca, lpa;
    const char* strLL;
    double lmax;
    const char* block;
  } cases[] = {
      {2.0, 2.0, "Lpa≦Lca", 2.0, "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ"},
      {1.0, 2.5, "Lca＜Lpa", 2.5, "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ"},
      {1.2, 0.8, "Lpa≦Lca", 1.2, "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ"},
      {0.5, 0.8, "Lca＜Lpa", 0.8, "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ＿ＭＩＮ"},  // L2min 1.0 governs
  };
  for (const auto& k : cases) {
    NnfWord w;
    w.c->GetStg2EnginePtr()->L2min = 1.0;
    NnfChapter ch(w, 0);
    w.writer.m_nnf.SetLca(0, 0, k.lca);
    w.writer.m_nnf.SetLpa(0, 0, k.lpa);
    w.writer.WordStage2NnfAnchorageSaiyo(0);
    w.writer.WordStage2NnfAnchorageUse(0);
    const auto blocks = ch.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], k.block) << k.lca << " " << k.lpa;
    EXPECT_EQ(ch.At(0, "ＳｔｒＬＬ"), k.strLL);
    EXPECT_EQ(ch.At(0, "ＬＬｍａｘ"), CStagePrintWord::SetWordDbl(k.lmax, 63));
    EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "");
    // The lengths used: L2 = max(Lmax, L2min).
    EXPECT_EQ(ch.At(1, "Ｌ２"), CStagePrintWord::SetWordDbl(k.lmax > 1.0 ? k.lmax : 1.0, 63));
  }
}

// Both cases asked while the earthquake is not checked: the earthquake
// values print empty; the tendon's tension check judges only known forces.
TEST(WordNnf, EarthquakeValuesEmptyWithoutTheCheck) {
  NnfWord w;
  NnfChapter ch(w, 2);
  ASSERT_FALSE(w.writer.m_nnf.IsQuake());
  w.writer.m_nnf.SetPri(0, 0, 10.0);
  w.writer.m_nnf.SetLca(0, 0, 1.5);
  w.writer.WordStage2NnfAnchorageLca(0, 0);
  w.writer.WordStage2NnfAnchorageLca(1, 0);
  EXPECT_EQ(ch.At(0, "Ｌｃａ"), CStagePrintWord::SetWordDbl(1.5, 63));
  EXPECT_EQ(ch.At(0, "Ｐｒｉ"), CStagePrintWord::SetWordDbl(10.0, 47));
  EXPECT_EQ(ch.At(1, "Ｌｃａ"), "");
  EXPECT_EQ(ch.At(1, "Ｐｒｉ"), "");

  // Pa of the row against Pri: a small Pri passes, one above Pa fails, an
  // unknown Pri is not judged.
  const double pa = w.pattern->GetHokyozaiPtr(0)->Calc_Tsa(0, w.c);
  ASSERT_NE(pa, NO_VALUE);
  w.writer.m_nnf.SetPri(0, 0, pa / 2);
  w.writer.WordStage2NnfAnchorageTension1(0, 0);
  w.writer.m_nnf.SetPri(0, 0, pa * 2);
  w.writer.WordStage2NnfAnchorageTension1(0, 0);
  w.writer.WordStage2NnfAnchorageTension1(1, 0);
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[2], "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ＿ＰＡ");
  EXPECT_EQ(ch.At(2, "Ｅｖａ"), "OK");
  EXPECT_EQ(ch.At(2, "≧"), "≧");
  EXPECT_EQ(ch.At(2, "ＳｔｒＰａ"), "長期許容引張り荷重");
  EXPECT_EQ(ch.At(3, "Ｅｖａ"), "OUT");
  EXPECT_EQ(ch.At(3, "≧"), "＜");
  EXPECT_EQ(blocks[4], "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ＿ＰＡ２");
  EXPECT_EQ(ch.At(4, "Ｐｒｉ"), "");
  EXPECT_EQ(ch.At(4, "Ｅｖａ"), "");
  EXPECT_EQ(ch.At(4, "ＳｔｒＰａ"), "");
}

// The report chapters with a pattern: arrangement, tension and anchorage
// follow the stability chapters, each on a new page.
TEST(WordNnf, ArrangementTensionAnchorageInTheReport) {
  NnfWord w;
  stage2_test::Stage2Job::Tick({18});
  const WordCallLog log = w.Run(0);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ＿ＧＲＡＰＨ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ",
                               "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ",
                               "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＩＴＥＭ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ",
                               "ＺＰ＿ＮＮＦ＿ＯＴＨＥＲ"});
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU_NNF");
}

// The resistance table's load cases by selection: 0 the normal one, 3 the
// temporary one, 1 and 2 the normal then the earthquake one on a new page.
TEST(WordNnf, ResistanceTableLoadCases) {
  struct {
    int selection;
    std::vector<std::string> figures;
  } cases[] = {
      {0, {"DANMEN_RESISTANCE_N"}},
      {3, {"DANMEN_RESISTANCE_K"}},
      {1, {"DANMEN_RESISTANCE_N", "DANMEN_RESISTANCE_Q"}},
      {2, {"DANMEN_RESISTANCE_N", "DANMEN_RESISTANCE_Q"}},
  };
  for (const auto& k : cases) {
    NnfWord w;
    w.Quake();
    NnfChapter ch(w, k.selection);
    w.writer.WordStage2NnfResistanceList();
    std::vector<std::string> figures;
    for (const WordCall& c : ch.rec.log.Of(WordCall::InsertPicture)) figures.push_back(c.name.str());
    EXPECT_EQ(figures, k.figures) << k.selection;
    // Three rows and the foot in each table.
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ"), 3 * k.figures.size());
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ"), k.figures.size());
  }
}

// The table's judgement: "Ｅｖａ" stays empty while Lca or Lpa is unknown,
// even with Pa and Pri known; with both it judges Pa against Pri.
TEST(WordNnf, ResistanceTableJudgesOnlyKnownLengths) {
  NnfWord w;
  NnfChapter ch(w, 0);
  const double pa = w.pattern->GetHokyozaiPtr(0)->Calc_Tsa(0, w.c);
  ASSERT_NE(pa, NO_VALUE);
  w.c->GetStg2EnginePtr()->L2min = 1.0;
  CStageCommonNNF& d = w.writer.m_nnf;
  for (int r = 0; r < 3; ++r) d.SetPri(r, 0, pa / 2);
  d.SetLca(0, 0, NO_VALUE);
  d.SetLpa(0, 0, 2.0);
  d.SetLca(1, 0, 1.5);
  d.SetLpa(1, 0, NO_VALUE);
  d.SetLca(2, 0, 0.5);
  d.SetLpa(2, 0, 0.8);
  w.writer.WordStage2NnfResistanceList(0);
  std::vector<size_t> rows;
  const auto blocks = ch.Blocks();
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ") rows.push_back(i);
  ASSERT_EQ(rows.size(), 3u);
  const CString paText = CString("≦ ") + Format("%.1f", pa);
  for (size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(ch.At(rows[r], "≦"), paText);
    EXPECT_EQ(ch.At(rows[r], "Ｅｖａ"), "") << r;
    EXPECT_EQ(ch.At(rows[r], "ＬＬｍａｘ"), "") << r;
  }
  EXPECT_EQ(ch.At(rows[2], "Ｅｖａ"), "OK");
  EXPECT_EQ(ch.At(rows[2], "ＬＬｍａｘ"), CStagePrintWord::SetWordDbl(1.0, 63));  // max(0.5, 0.8) < L2min 1.0
  EXPECT_EQ(ch.At(rows[2], "ＵＰ"), "以上");
  EXPECT_EQ(ch.At(rows[0], "Ｎｏ"), "[1]");
}

// The list of Tb: a row whose Tb is unknown prints empty and stays out of
// the total, which is the sum of the known ones.
TEST(WordNnf, UnmovedSoilListTotalsKnownForces) {
  NnfWord w;
  NnfChapter ch(w, 0);
  w.writer.WordStage2NnfResistUnmove();
  const auto blocks = ch.Blocks();
  double total = 0;
  size_t rows = 0, foot = std::string::npos;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＴＢ＿ＤＡＴＡ") {
      const double tb = w.pattern->GetHokyozaiPtr(static_cast<int>(rows))->Calc_Tb(0, 0, w.c);
      EXPECT_EQ(ch.At(i, "Ｔｂ"), CStagePrintWord::SetWordDbl(tb, 51));
      if (tb != NO_VALUE) total += tb;
      ++rows;
    }
    if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＴＢ＿ＦＯＯＴ") foot = i;
  }
  EXPECT_EQ(rows, 3u);
  ASSERT_NE(foot, std::string::npos);
  EXPECT_EQ(ch.At(foot, "Ｔｂ"), CStagePrintWord::SetWordDbl(total, 51));
  EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＲＥＳ"), 3u);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU_NNF");
}

namespace {
// A printed number back as a double (the texts are plain C-locale numbers).
double NnfStabilityNumber(const CString& text) { return std::stod(text.str()); }
}  // namespace

// The stability chapter of a specified slip in the report run: the figure
// and the single-case result, the formulas and the two sheets. Without water
// pressure ΣU prints 0, not empty. Hand check of the Pr sheet against the Fs
// sheet: Pr = ΣT − ΣS / Fsp (denominator form) or Fsp·ΣT − ΣS, within the
// rounding of the printed numbers.
TEST(WordNnf, StabilityBeforeReinforcementOfASpecifiedSlip) {
  NnfWord w;
  w.c->SetPFs(1.2, 0);
  stage2_test::Stage2Job::Tick({18});
  const WordCallLog log = w.Run(0);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ", "ＺＰ＿ＮＮＦ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ",
                               "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ",
                               "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
                               "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿Ｎ",
                               "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
                               "ＺＰ＿ＮＮＦ＿ＯＴＨＥＲ"});
  EXPECT_EQ(word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ"), std::string::npos);
  EXPECT_EQ(word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ"), std::string::npos);
  const size_t res = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ");
  ASSERT_NE(res, std::string::npos);
  EXPECT_EQ(log.FieldAtBlock(res, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(log.FieldAtBlock(res, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(1.2, 14));
  if (!w.c->IsSuiatuStg()) { EXPECT_EQ(log.FieldAtBlock(res, "Ｕ"), CStagePrintWord::SetWordDbl(0.0, 31)); }
  EXPECT_FALSE(log.FieldAtBlock(res, "Ｆｓ").IsEmpty());
  // The sheets of the same slip give the same Fs as the result block.
  size_t sheet = std::string::npos;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ" || blocks[i] == "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｎ") sheet = i;
  ASSERT_NE(sheet, std::string::npos);
  EXPECT_EQ(log.FieldAtBlock(sheet, "Ｆｓ"), log.FieldAtBlock(res, "Ｆｓ"));
  const double s = NnfStabilityNumber(log.FieldAtBlock(sheet, "Ｓ"));
  const double t = NnfStabilityNumber(log.FieldAtBlock(sheet, "Ｔ"));
  const size_t prBlock = sheet + 3;  // title, head, then the formula block
  ASSERT_LT(prBlock, blocks.size());
  const double pr = NnfStabilityNumber(log.FieldAtBlock(prBlock, "Ｐｒ"));
  const double expected = CCase::IsSikiBunbo() ? t - s / 1.2 : 1.2 * t - s;
  EXPECT_NEAR(pr, expected, 0.05 + 0.01 * std::abs(expected));
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU_NNF");
}

// The load cases of the stability chapter: the non-frame earthquake flag
// turns selection 0 into both cases for the result and the formulas but not
// for the sheets; a temporary slope prints "仮設" with Fsp of case 2.
TEST(WordNnf, StabilityLoadCasesBySelectionAndFlag) {
  {
    NnfWord w;
    w.Quake();
    NnfChapter ch(w, 0);
    ASSERT_TRUE(w.writer.m_nnf.IsQuake());
    w.writer.WordStage2NnfBeforeFs();
    w.writer.WordStage2NnfFormula();
    w.writer.WordStage2NnfCalc();
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ"), 1u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ"), 2u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ"), 1u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ"), 1u);
    // The legend of the formulas carries the earthquake terms of the case.
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"), 1u);
    EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ"), "Ｋｈ"), CStagePrintWord::SetWordDbl(0.15, 21));
  }
  {
    NnfWord w;
    w.c->SetPFs(1.05, 2);
    w.writer.m_bKasetu = 1;
    NnfChapter ch(w, 3);
    w.writer.WordStage2NnfBeforeFs();
    w.writer.WordStage2NnfCalc();
    const size_t res = ch.Find("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ");
    ASSERT_NE(res, std::string::npos);
    EXPECT_EQ(ch.At(res, "Ｍｏｄｅ"), "仮設");
    EXPECT_EQ(ch.At(res, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(1.05, 14));
    const size_t pr = ch.Find("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ");
    ASSERT_NE(pr, std::string::npos);
    EXPECT_EQ(ch.At(pr, "Ｍｏｄｅ"), "仮設");
    EXPECT_EQ(ch.At(pr, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(1.05, 14));
  }
  {
    NnfWord w;
    NnfChapter ch(w, 7);
    w.writer.WordStage2NnfBeforeFs();
    w.writer.WordStage2NnfCalc();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＮＮＦ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ"}));
  }
}

// The back-calculation by its type: 1 (C) and 2 (φ) write the head, the
// relation of the load case, the result, the legend, the diagram and the Fs
// check under the non-frame names; any other type writes nothing at all.
TEST(WordNnf, BackCalculationByType) {
  struct {
    int type;
    const char* result;  // null: nothing written
  } cases[] = {{1, "ＣＮ"}, {2, "φＮ"}, {0, nullptr}, {3, nullptr}};
  for (const auto& tc : cases) {
    NnfWord w;
    NnfChapter ch(w, 0);
    w.writer.m_nGyakuType = tc.type;
    w.writer.WordStage2NnfSpecifRev();
    if (!tc.result) {
      EXPECT_TRUE(ch.Blocks().empty()) << tc.type;
      continue;
    }
    const bool whole = w.c->IsIncludeRevOnly();
    const CString part = whole ? "ＡＬＬ" : "ＰＡＲＴ";
    const CString relation = "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿" + part + "＿Ｎ";
    const CString result = "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿" + part + "＿" + tc.result;
    const auto blocks = ch.Blocks();
    ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ", relation.c_str(), result.c_str(),
                                 "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ", "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＤＥＴＡＩＬ",
                                 "ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＤＩＡＧＲＡＭ"});
    EXPECT_EQ(ch.At(ch.Find(relation.c_str()), "Ｍｏｄｅ"), "常時");
    for (const CString& b : blocks) EXPECT_EQ(b.Find("ＺＰ＿ＳＰＥＣＩＦ"), -1) << b.str();
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU_NNF");
  }
}

TEST(WordNnf, StabilityBlocksAreAsHighAsTheirLineCount) {
  const worddocs::TemplateBlocks tpl("TAL_HOUKOKU_NNF");
  const std::pair<const char*, int> heights[] = {
      {"ＺＰ＿ＮＮＦ＿ＢＥＦＯＲＥ＿ＦＳ", 4}, {"ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 18}, {"ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ", 21},
      {"ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 7}, {"ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ", 9}, {"ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", 8},
      {"ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿φＱ", 8}, {"ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＤＩＡＧＲＡＭ", 23},
      {"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｑ２", 5}, {"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ", 4}};
  for (const auto& [name, lines] : heights) {
    ASSERT_TRUE(tpl.blockLines.count(name)) << name;
    EXPECT_EQ(tpl.blockLines.at(name), lines) << name;
  }
}

// The safety factor after reinforcement of a specified slip with both load
// cases: a page per case with its figure, the mode only with the earthquake
// check; the judgement agrees with the printed FsA and Fsp, and the force
// per metre is ΣTr over the horizontal spacing (hand: ΣTr / SH).
TEST(WordNnf, SafetyFactorAfterReinforcement) {
  NnfWord w;
  w.Quake();
  w.c->SetPFs(1.2, 0);
  w.c->SetPFs(1.0, 1);
  NnfChapter ch(w, 2);
  w.writer.WordStage2NnfResistanceAfter();
  const auto blocks = ch.Blocks();
  const char* const kMode = "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＭＯＤＥ";
  const char* const kSpecif = "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＳＰＥＣＩＦ";
  const char* const kFormula = "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＦＯＲＭＵＬＡ";
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ", kMode, "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＴＥＸＴ",
                               "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｎ", kSpecif, kFormula, kMode,
                               "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｑ", kSpecif, kFormula});
  std::vector<size_t> results;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == kSpecif) results.push_back(i);
  ASSERT_EQ(results.size(), 2u);
  const double fsps[2] = {1.2, 1.0};
  const char* const modes[2] = {"常時", "地震時"};
  for (int k = 0; k < 2; ++k) {
    const size_t at = results[k];
    EXPECT_EQ(ch.At(at, "Ｍｏｄｅ"), modes[k]);
    EXPECT_EQ(ch.At(at, "Ｆｓｐ"), CStagePrintWord::SetWordDbl(fsps[k], 13));
    const CString fsA = ch.At(at, "ＦｓＡ");
    const CString eva = ch.At(at, "Ｅｖａ");
    if (fsA.IsEmpty()) {
      EXPECT_EQ(eva, "");
    } else {
      const bool ok = NnfStabilityNumber(fsA) >= fsps[k];
      EXPECT_EQ(eva, ok ? "OK" : "OUT") << fsA.str();
      EXPECT_EQ(ch.At(at, "≧"), ok ? "≧" : "＜");
    }
    const CString tr = ch.At(at, "Ｔｒ"), sh = ch.At(at, "ＳＨ"), trd = ch.At(at, "ＴｒＤ");
    if (!tr.IsEmpty() && !sh.IsEmpty() && !trd.IsEmpty() && NnfStabilityNumber(sh) > 0) {
      EXPECT_NEAR(NnfStabilityNumber(trd), NnfStabilityNumber(tr) / NnfStabilityNumber(sh), 0.1);
    }
    EXPECT_EQ(ch.At(at, "ｎ"), CString(std::to_string(w.writer.m_nnf.GetPattern()->GetSize())));
  }
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU_NNF");
}

// Without the earthquake check a normal-only selection writes one case and
// no mode block; the temporary selection draws the temporary figure.
TEST(WordNnf, SafetyFactorAfterReinforcementSingleCase) {
  struct {
    int selection;
    const char* figure;
  } cases[] = {{0, "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｎ"}, {3, "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｋ"}};
  for (const auto& tc : cases) {
    NnfWord w;
    NnfChapter ch(w, tc.selection);
    w.writer.WordStage2NnfResistanceAfter();
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＭＯＤＥ"), 0u) << tc.selection;
    EXPECT_EQ(ch.Count(tc.figure), 1u) << tc.selection;
    EXPECT_EQ(ch.Count("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＳＰＥＣＩＦ"), 1u) << tc.selection;
  }
}

// A repeated circle search: arc A (a copy of the specified slip) is lent to
// the case as its working surface and stays there; the circle's centre and
// radius print, the result and after-reinforcement blocks are the circle
// ones, and Fs after reinforcement starts from the registered Fs of arc A.
TEST(WordNnf, RepeatedCircleSearchUsesArcA) {
  NnfWord w;
  CSpSuberi* specified = w.c->GetSuberi(0);
  ASSERT_TRUE(specified);
  w.c->SetRepeatCase(1);
  w.c->SetRepeatStyleCase(0);
  w.c->SetSuberiST1(0, static_cast<CSpSuberi*>(specified->Copy()), true);
  ASSERT_TRUE(w.c->IsRepeatEnkoCase());
  NnfChapter ch(w, 0);
  w.writer.WordStage2NnfBeforeFs();
  w.writer.WordStage2NnfResistanceAfter();
  const auto blocks = ch.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＮＮＦ＿ＢＥＦＯＲＥ＿ＦＳ", "ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ", "ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ",
                               "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＲＥＰＥＡＴ"});
  double x = 0, y = 0, r = 0;
  w.c->GetSuberiST1(0)->GetOR(&x, &y, &r);
  const size_t res = ch.Find("ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ");
  EXPECT_EQ(ch.At(res, "Ｘ"), CStagePrintWord::SetWordDbl(x, 33));
  EXPECT_EQ(ch.At(res, "ｒ"), CStagePrintWord::SetWordDbl(r, 33));
  const size_t after = ch.Find("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＲＥＰＥＡＴ");
  EXPECT_EQ(ch.At(after, "Ｆｓ"), CStagePrintWord::SetWordDbl(w.c->GetRegFs(0, 0), 13));
  EXPECT_NE(w.c->GetSuberiRep(), nullptr);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU_NNF");
}

// The checks of the document with each of their bases missing (Fsp, Pri,
// Tr, Tsa): the value blank, as every unset value is written, and neither a
// sign nor "OK" or "OUT" beside it in the written paragraphs; with every
// value each check is judged. The three members cross the slip: per member
// a tension and a shear line, the fixing lengths compared and L2 adopted
// from them (Lca 0.273 and Lpa 3.089 m, above L2min 1.0 m), and the length
// L2 makes; one line of the safety factor after reinforcement. By hand: Tr
// = Pr × SH / n = 60.774 × 1.5 / 3 = 30.387 kN over the corroded bar's As
// 4.155 cm2 (the material takes its corrosion allowance): τ = 1000 ×
// 30.387 / (10^6 × 4.155 / 10^4) = 73.134 N/mm2.
TEST(WordNnf, ChecksWithoutTheirBasisJudgeNothing) {
  struct Check {
    const char* opening;        // how the line starts, after its indent
    std::regex marks, blank;    // its judgement; the value missing
    size_t count;
    bool judged;
  };
  const std::regex anyMark("≧|＜|≦|＞|OK|OUT");
  for (const nnf_basis::Missing& k : nnf_basis::kCases) {
    SCOPED_TRACE(k.what);
    NnfWord w;
    nnf_basis::SetBase(w);
    k.set(w);
    stage2_test::Stage2Job::Tick({18});
    const std::string file = nnf_basis::DocumentName(k) + ".docx";
    const std::string path = WriteNnfDocument(w, file.c_str());
    worddocs::KeepForLooking(path, file);
    const std::vector<std::string> texts = worddocs::DocumentParagraphs(path);
    const bool tension = k.pri && k.tsa;
    const Check checks[] = {
        {"補強後の安全率 FsA =", std::regex("(≧|＜) Fsp = .*…\\s?(OK|OUT)$"), std::regex("Fsp = 　"), 1, k.fsp},
        {"長期許容引張り荷重　Pa =", std::regex("(≧|＜) Pri = .*…\\s?(OK|OUT)$"), std::regex("Pri =  kN|Pa =  kN"), 3,
         tension},
        {"τ = Tr / As =", std::regex("N/mm2 (≦|＞) τsa = .*…\\s?(OK|OUT)$"), std::regex("Tr / As =  / .* =  N/mm2"), 3,
         k.tr},
        {"(3) 採用定着長（", std::regex("（(Lca＜Lpa|Lpa≦Lca)）　L2 = Lmax = [0-9.]+ m"),
         std::regex("（）　L2 = Lmax =  m（L2min = 1\\.0+ m）"), 3, k.pri},
        {"L = L1 + L2 + LE =", std::regex("= [0-9.]+ \\+ [0-9.]+ \\+ [0-9.]+ →"), std::regex("= [0-9.]+ \\+  \\+ "), 3, k.pri},
    };
    for (const Check& c : checks) {
      SCOPED_TRACE(c.opening);
      std::vector<std::string> lines;
      for (const std::string& t : texts)
        if (t.find(c.opening) != std::string::npos && t.find(c.opening) <= 6) lines.push_back(t);
      ASSERT_EQ(lines.size(), c.count);
      for (const std::string& t : lines) {
        EXPECT_EQ(std::regex_search(t, c.marks), c.judged) << t;
        if (!c.judged) {
          EXPECT_FALSE(std::regex_search(t, anyMark)) << t;
        }
        // The missing basis is blank; a value there is written.
        EXPECT_EQ(std::regex_search(t, c.blank), !c.judged) << t;
      }
    }
    // L2min is adopted by no case: Lca and Lpa exceed it, or are not there.
    for (const std::string& t : texts) {
      EXPECT_EQ(t.find("L2 = L2min"), std::string::npos) << t;
      // The shear stress beside the area it was worked with.
      if (t.find("τ = Tr / As =") != std::string::npos) {
        EXPECT_EQ(t.find("Tr / As = 30.387 / 4.155 = 73.134 N/mm2") != std::string::npos, k.tr) << t;
      }
    }
  }
}
