// The stage-3 search chapters of the Word reports: the output conditions
// after reinforcement, the slope-face works of the search input (cast
// frame, SERAC panels, another product) and the result lists with their
// marks, "-" for T = 0 and a missing Td, the stage-3 slip's "○", the page
// break, and the facing list on landscape pages with To and the judgement.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/faced_slope.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/stage3_list_mesh.h"
#include "tests/support/word_docs.h"

namespace {
using word_stage1_fixture::ChapterWord;
using word_stage1_fixture::Stage1Word;

// A writer of the stage-3 report on the recording module.
struct AfterWord {
  Stage1Word w;
  ChapterWord ch;
  explicit AfterWord(CCase* c) : w(c), ch(w) {
    w.writer.m_nStage = 3;
    w.writer.m_nOrient = 1;
  }
  CStagePrintWord& writer() { return w.writer; }
};

// The faced slope with its pattern handed to the case as the stage-3 one.
struct AfterFacedCase {
  faced::FacedSlope slope;
  CHokyoPattern* pattern = slope.p.get();
  AfterFacedCase() { slope.c->SetArea(0, 30, 30, -10); }
  CCase* Bind() {
    if (slope.p) slope.c->SetHkPattern(slope.p.release(), true);
    return slope.get();
  }
};
}  // namespace

// The output conditions after reinforcement: "Ｃｈａｐ", the four filter
// texts with FsA in place of Pr, the circle or line block, six lines.
TEST(WordSearchAfter, OutputConditions) {
  stage_figures::StageCase sc;
  CRepEngine* e = sc.c->GetStg3RepEng();
  auto* key = dynamic_cast<CRepKeyHokyo*>(e->GetRepKey());
  ASSERT_NE(key, nullptr);
  key->m_afterFlag[0] = 1;
  key->m_afterRange[0] = 1.0;
  key->m_afterRange[1] = 1.5;
  struct Row {
    int repeatCase;
    const char* block;
  };
  for (const Row& r : {Row{0, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ"}, Row{1, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ＿ＬＩＮＥ"}}) {
    SCOPED_TRACE(r.block);
    sc.c->SetRepeatStyleCase(r.repeatCase);
    AfterWord a(sc.c);
    a.writer().m_nRepChap = 5;
    a.writer().WordRepeatInpOutputAfter(e);
    ASSERT_EQ(a.ch.Blocks(), std::vector<CString>{r.block});
    EXPECT_EQ(a.ch.At(0, "Ｃｈａｐ"), "5");
    EXPECT_EQ(a.ch.At(0, "ＯｕｔｐｕｔＦｓ"), "全て出力");
    EXPECT_EQ(a.ch.At(0, "ＯｕｔｐｕｔＦｓＡ"), key->GetPrintMoji_FsAfter());
    EXPECT_NE(a.ch.At(0, "ＯｕｔｐｕｔＦｓＡ"), "全て出力");
    EXPECT_EQ(a.ch.At(0, "ＯｕｔｐｕｔＤ"), r.repeatCase ? key->GetPrintMoji_AveH() : key->GetPrintMoji_Depth());
    EXPECT_EQ(a.writer().m_nRepChap, 6);
    EXPECT_EQ(a.writer().m_nLine, 6);
    worddocs::ExpectAllInTemplate(a.ch.rec.log, "TAL_ANTEI");
  }
}

// Slope-face works of a cast frame: μ with two decimals, the family name,
// one row per valid range named after its area with b × h and the bars; a
// pattern without a facing writes nothing and keeps the section number.
TEST(WordSearchAfter, FrameRowsOfACastFrame) {
  {
    AfterFacedCase bare;
    AfterWord a(bare.Bind());
    a.writer().m_nRepChap = 7;
    a.writer().WordRepeatInpFrame();
    EXPECT_TRUE(a.ch.Blocks().empty());
    EXPECT_EQ(a.writer().m_nRepChap, 7);
  }
  AfterFacedCase f;
  f.slope.Conditions()->m_dMyu = 0.675;
  f.slope.db.m_Tekkin[3].m_strName = "D19";
  CHanResultWaku* frame = f.slope.AddFrame(0);
  frame->m_ResWaku.m_Waku.m_dB = 300;
  frame->m_ResWaku.m_Waku.m_dH = 250;
  frame->GetResTekkin(-1)->m_nTekkin = 3;
  frame->GetResTekkin(-1)->m_nHonsu = 4;
  f.slope.AddFrame(0)->m_nHokyoNum = 0;  // a range without members is not valid
  f.slope.get()->GetStg2EnginePtr()->GetAreaPtrFromID(0)->Name = "上段";
  AfterWord a(f.Bind());
  a.writer().m_nRepChap = 7;
  a.writer().WordRepeatInpFrame();
  ASSERT_EQ(a.ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ＿ＲＡＮＧＥ"}));
  EXPECT_EQ(a.ch.At(0, "Ｃｈａｐ"), "7");
  EXPECT_EQ(a.ch.At(0, "μ"), "0.68");
  EXPECT_EQ(a.ch.At(0, "Ｆｒａｍｅ"), "のり枠工");
  EXPECT_EQ(a.ch.At(1, "Ｒｎｇ"), "上段");
  EXPECT_EQ(a.ch.At(1, "ＦｒｍＴｙｐｅ"), "枠断面: 300×250(mm)");
  EXPECT_EQ(a.ch.At(1, "ＦｒｍＳｉｚｅ"), "主鉄筋: D19-4(本)");
  EXPECT_EQ(a.writer().m_nLine, 3 + 1);
  worddocs::ExpectAllInTemplate(a.ch.rec.log, "TAL_ANTEI");
}

// SERAC panels: the rows at 1.5 m all count under the second panel, so the
// first panel's row (count "0") is left out; another product prints its
// specification and size names.
TEST(WordSearchAfter, FrameRowsOfPanelsAndProducts) {
  {
    AfterFacedCase f;
    CHanDBNiji niji;
    niji.m_dataSvl[0].KikakuName = "パネルS";
    niji.m_dataSvl[1].KikakuName = "パネル<D>";
    niji.m_dataSvl[1].Tate = 1800;
    niji.m_dataSvl[1].Yoko = 900.4;
    niji.m_dataSvl[1].Atusa = 150;
    CHanManager* han = f.slope.get()->GetHanManager();
    han->m_pDBNiji = &niji;
    han->m_JoukenCalc.m_nKindHan = 22;
    f.slope.get()->SetKohoType(3);
    f.slope.get()->GetStg2EnginePtr()->GetIncident()->SeracRule = 0;
    f.pattern->GetHanResultArray(0)->Add(faced::Range(f.slope.Conditions(), nullptr, 3));
    AfterWord a(f.Bind());
    a.writer().WordRepeatInpFrame();
    ASSERT_EQ(a.ch.Count("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ＿ＲＡＮＧＥ"), 1u);
    EXPECT_EQ(a.ch.At(1, "Ｒｎｇ"), "配置3段");
    EXPECT_EQ(a.ch.At(1, "ＦｒｍＴｙｐｅ"), "規格: パネル&lt;D&gt;");
    EXPECT_EQ(a.ch.At(1, "ＦｒｍＳｉｚｅ"), "寸法: 1800×900×150");
    han->m_pDBNiji = nullptr;
  }
  AfterFacedCase f;
  f.slope.Conditions()->m_nKindHan = 5;
  auto* r = dynamic_cast<CHanResultNiji*>(faced::Range(f.slope.Conditions(), nullptr, 3));
  ASSERT_NE(r, nullptr);
  r->m_Res.Niji.KikakuName = "MK-2";
  r->m_Res.Niji.Keijou = 2;
  r->m_Res.Niji.Tate = 1000;
  r->m_Res.Niji.Yoko = 1200;
  f.pattern->GetHanResultArray(0)->Add(r);
  f.slope.get()->GetStg2EnginePtr()->GetAreaPtrFromID(0)->Name = "全体";
  AfterWord a(f.Bind());
  a.writer().WordRepeatInpFrame();
  ASSERT_EQ(a.ch.Count("ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ＿ＲＡＮＧＥ"), 1u);
  EXPECT_EQ(a.ch.At(0, "Ｆｒａｍｅ"), "MK受圧板");
  EXPECT_EQ(a.ch.At(1, "Ｒｎｇ"), "全体");
  EXPECT_EQ(a.ch.At(1, "ＦｒｍＴｙｐｅ"), "規格: MK-2");
  EXPECT_EQ(a.ch.At(1, "ＦｒｍＳｉｚｅ"), "寸法: 1000×1200");
  worddocs::ExpectAllInTemplate(a.ch.rec.log, "TAL_ANTEI");
}

// The portrait list: rows sharing the least Fs are both marked; a row with
// T = 0 prints "-" for Fs and FsA; a missing Td prints "-"; the stage-3
// slip's row (registration 3) gets "○"; the row that finds one line left
// closes the page with the foot and repeats the head; the normal contour
// figure follows.
TEST(WordSearchAfter, ListMarksAndPageBreak) {
  stage_figures::StageCase sc;
  CRepEngine* e = sc.c->GetStg3RepEng();
  e->SetResultMesh(Stage3ListMesh({
      {1.0, 50, 1.25, 10, NO_VALUE, -1, 3},
      {1.4, 0, 1.6, NO_VALUE, 5, 0, -1},
      {1.0, 40, 1.3, 20, 8, 1, -1},
  }));
  e->GetSerial(true);
  ASSERT_EQ(e->GetSerialSize(), 3);
  AfterWord a(sc.c);
  a.writer().m_nLine = 41;  // title 2 + head 3 = 46: the first row breaks the page
  a.writer().WordRepeatListAfterSub(0, 3);
  const std::vector<CString> blocks = a.ch.Blocks();
  const std::vector<CString> head = {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ"};
  ASSERT_GE(blocks.size(), head.size() + 4);
  EXPECT_EQ(std::vector<CString>(blocks.begin(), blocks.begin() + 5), head);
  std::vector<size_t> rows;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ") rows.push_back(i);
  ASSERT_EQ(rows.size(), 3u);
  // The rows in the list's order, found by their T.
  auto rowOfT = [&](const char* t) {
    for (size_t r : rows)
      if (a.ch.At(r, "Ｔ") == t) return r;
    ADD_FAILURE() << t;
    return rows[0];
  };
  const size_t r50 = rowOfT("50.00"), r0 = rowOfT("0.00"), r40 = rowOfT("40.00");
  EXPECT_EQ(a.ch.At(r50, "Ｒｅｇ"), "○");
  EXPECT_EQ(a.ch.At(r40, "Ｒｅｇ"), "");
  EXPECT_EQ(a.ch.At(r50, "ＦｓＭ"), "※");
  EXPECT_EQ(a.ch.At(r40, "ＦｓＭ"), "※");
  EXPECT_EQ(a.ch.At(r0, "ＦｓＭ"), "");
  EXPECT_EQ(a.ch.At(r0, "Ｆｓ"), "-");
  EXPECT_EQ(a.ch.At(r0, "ＦｓＡ"), "-");
  EXPECT_EQ(a.ch.At(r0, "Ｔｄ"), "-");
  EXPECT_EQ(a.ch.At(r0, "ＴｄＭ"), "");
  EXPECT_EQ(a.ch.At(r50, "ＦｓＡＭ"), "※");  // 1.25 the least FsA
  EXPECT_EQ(a.ch.At(r40, "ＴｄＭ"), "※");    // 20 the largest Td
  EXPECT_EQ(a.ch.At(r40, "Ｔｄ"), CStagePrintWord::SetWordDbl(20, 47));
  // head 3 + 3 rows + foot 1 = 7 lines on the new page: a blank line, then
  // the figure.
  EXPECT_EQ(std::vector<CString>(blocks.end() - 3, blocks.end()),
            (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ"}));
  worddocs::ExpectAllInTemplate(a.ch.rec.log, "TAL_ANTEI");
}

// With a facing check the list is landscape: "Td なし" without To ("To なし"
// for the power net), "OK"/"OUT" by the judgement, the largest To marked; in
// the earthquake model To and the judgement read "-"; the figure follows in
// a portrait section.
TEST(WordSearchAfter, FacingListOnLandscapePages) {
  for (int koho : {0, 9}) {
    SCOPED_TRACE(koho);
    stage_figures::StageCase sc;
    sc.c->SetKohoType(koho);
    sc.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
    ASSERT_EQ(sc.c->IsHanCalc(3, 0), 1);
    CRepEngine* e = sc.c->GetStg3RepEng();
    e->SetResultMesh(Stage3ListMesh({
        {1.0, 50, 1.25, 10, NO_VALUE, -1, 3},
        {1.4, 30, 1.6, 20, 5, 0, -1},
        {1.2, 40, 1.25, 20, 8, 1, -1},
    }));
    e->GetSerial(true);
    AfterWord a(sc.c);
    a.writer().WordRepeatListAfterSub(0, 3);
    const std::vector<CString> blocks = a.ch.Blocks();
    const CString pre = koho == 9 ? "ＺＰ＿ＰＷＮ＿" : "ＺＰ＿";
    ASSERT_GE(blocks.size(), 9u);
    EXPECT_EQ(blocks[0], "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
    EXPECT_EQ(blocks[1], "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＴＩＴＬＥ");
    EXPECT_EQ(blocks[2], pre + "ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ");
    const CString data = pre + "ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ";
    std::vector<CString> eva, toMark;
    for (size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i] == data) {
        eva.push_back(a.ch.At(i, "Ｅｖａ"));
        toMark.push_back(a.ch.At(i, "ＴｏＭ"));
      }
    ASSERT_EQ(eva.size(), 3u);
    // The list keeps the mesh's order.
    EXPECT_EQ(eva, (std::vector<CString>{koho == 9 ? "To なし" : "Td なし", "OK", "OUT"}));
    EXPECT_EQ(toMark, (std::vector<CString>{"", "", "※"}));
    EXPECT_EQ(std::vector<CString>(blocks.end() - 4, blocks.end()),
              (std::vector<CString>{pre + "ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１",
                                    "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ"}));
    worddocs::ExpectAllInTemplate(a.ch.rec.log, "TAL_ANTEI");

    // Already on a landscape page with 25 lines used: title 2 + head 3 = 30
    // and the first row breaks the page.
    if (koho == 0) {
      AfterWord l(sc.c);
      l.writer().m_nOrient = 2;
      l.writer().m_nLine = 25;
      l.writer().WordRepeatListAfterSub(0, 3);
      const std::vector<CString> lb = l.ch.Blocks();
      ASSERT_GE(lb.size(), 6u);
      EXPECT_EQ(std::vector<CString>(lb.begin(), lb.begin() + 6),
                (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ",
                                      "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ",
                                      "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ"}));
    }
    // The earthquake model: "-" on every row.
    AfterWord q(sc.c);
    q.writer().WordRepeatListAfterSub(1, 3);
    for (size_t i = 0; i < q.ch.Blocks().size(); ++i)
      if (q.ch.Blocks()[i] == data) {
        EXPECT_EQ(q.ch.At(i, "Ｔｏ"), "-");
        EXPECT_EQ(q.ch.At(i, "Ｅｖａ"), "-");
      }
  }
}

// Both models: the normal list, then (without a facing check) a page break
// or (with one) the landscape section, then the earthquake list; the SERAC
// method marks slip 4 in the normal and slip 5 (or 4 without it) in the
// earthquake list.
TEST(WordSearchAfter, BothModelsAndSeracSlips) {
  stage_figures::StageCase sc;
  CRepEngine* e = sc.c->GetStg3RepEng();
  e->SetResultMesh(Stage3ListMesh({{1.0, 50, 1.25, 10, 4, 0, 4}, {1.2, 40, 1.3, 20, 8, 0, 5}}));
  for (int i = 0; i < 2; ++i) {
    auto* p = static_cast<CRepPointHokyo*>(e->GetResultMesh()->GetRepPoint(i, 0)->GetChild(0));
    p->m_T[1] = 60;
    p->m_Fs[1] = 0.9 + i;
    p->m_FsAfter[1] = 1.1 + i;
  }
  e->GetSerial(true);
  sc.c->SetKohoType(3);
  AfterWord a(sc.c);
  a.writer().m_nModel = 2;
  a.writer().WordRepeatListAfter();
  const std::vector<CString> blocks = a.ch.Blocks();
  const size_t mid = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ");
  ASSERT_NE(mid, std::string::npos);
  EXPECT_EQ(blocks[mid + 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[mid + 2], "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ");
  EXPECT_EQ(a.ch.At(0, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(a.ch.At(mid + 2, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(blocks.back(), "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｑ");
  std::vector<CString> marks;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ") marks.push_back(a.ch.At(i, "Ｒｅｇ"));
  // Without a stage-3 slip 5 the earthquake list marks slip 4 as well.
  ASSERT_EQ(sc.c->GetSuberiST3(5), nullptr);
  EXPECT_EQ(marks, (std::vector<CString>{"○", "", "○", ""}));
  {
    sc.c->SetSuberiST3(5, stage_figures::Slip({{2, 10}, {13, 3}, {23, 0}}));
    AfterWord q(sc.c);
    q.writer().m_nModel = 1;
    q.writer().WordRepeatListAfter();
    std::vector<CString> quake;
    for (size_t i = 0; i < q.ch.Blocks().size(); ++i)
      if (q.ch.Blocks()[i] == "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ") quake.push_back(q.ch.At(i, "Ｒｅｇ"));
    EXPECT_EQ(quake, (std::vector<CString>{"", "○"}));
    EXPECT_EQ(q.ch.At(0, "Ｍｏｄｅ"), "地震時");
  }
  // With a facing check the break is the landscape section of the next list.
  sc.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  AfterWord f(sc.c);
  f.writer().m_nModel = 2;
  f.writer().WordRepeatListAfter();
  const std::vector<CString> fb = f.ch.Blocks();
  const size_t fmid = word_stage1_fixture::IndexOf(fb, "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ");
  ASSERT_NE(fmid, std::string::npos);
  EXPECT_EQ(fb[fmid + 1], "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  EXPECT_EQ(fb[fmid + 2], "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＴＩＴＬＥ");
}

// Each block of these chapters is as high as the lines the writers count.
TEST(WordSearchAfter, BlockHeights) {
  const worddocs::TemplateBlocks tpl("TAL_ANTEI");
  struct Row {
    const char* block;
    int lines;
  };
  const Row rows[] = {
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＴＩＴＬＥ", 2},          {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ", 6},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ＿ＬＩＮＥ", 6}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ", 3},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＦＲＡＭＥ＿ＲＡＮＧＥ", 1}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ", 2},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ", 3},            {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＩＮＥ", 3},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ", 1},            {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", 1},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＴＩＴＬＥ", 2},        {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＬＩＮＥ", 3}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", 1},          {"ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＬＩＮＥ", 3}, {"ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", 1},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(tpl.blockLines.count(r.block)) << r.block;
    EXPECT_EQ(tpl.blockLines.at(r.block), r.lines) << r.block;
  }
}

// A search without results: the title, head and foot, then the figure.
TEST(WordSearchAfter, ListWithoutResults) {
  stage_figures::StageCase sc;
  ASSERT_EQ(sc.c->GetStg3RepEng()->GetSerialSize(), 0);
  AfterWord a(sc.c);
  a.writer().WordRepeatListAfterSub(2, 3);
  EXPECT_EQ(a.ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ",
                                                  "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｋ"}));
  EXPECT_EQ(a.ch.At(4, "Ｉｓｏｌｉｎｅ"), "解析断面図(仮設)");
}

// Written into the template, every column of the list has a head and each
// "※" stands in the column headed as the value it marks, beside that value
// (the marks' columns had no head); a mark never stands beside a "-": in the
// earthquake model the facing list shows no To and marks none (the largest
// To of the normal case was marked beside "-").
TEST(WordSearchAfter, MarksStandUnderTheirValuesHeads) {
  struct Case {
    bool facing;
    int koho;
    int model;
    bool lines;
  };
  for (const Case& k : {Case{false, 0, 0, false}, Case{false, 0, 0, true}, Case{true, 0, 0, false},
                        Case{true, 0, 0, true}, Case{true, 9, 0, false}, Case{true, 0, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "facing " << k.facing << " koho " << k.koho << " model " << k.model
                                      << (k.lines ? " lines" : " circles"));
    stage_figures::StageCase sc;
    sc.c->SetKohoType(k.koho);
    sc.c->SetRepeatStyleCase(k.lines ? 1 : 0);
    sc.c->GetHanManager()->m_JoukenCalc.m_bCalc = k.facing ? 1 : 0;
    CRepEngine* e = sc.c->GetStg3RepEng();
    // Least Fs 1.0 (row 1), least FsA 1.25 (rows 1 and 3), largest Td 20
    // (rows 2 and 3), largest To 8 (row 3); the earthquake values are those
    // of the normal case.
    e->SetResultMesh(Stage3ListMesh({
        {1.0, 50, 1.25, 10, NO_VALUE, -1, 3},
        {1.4, 30, 1.6, 20, 5, 0, -1},
        {1.2, 40, 1.25, 20, 8, 1, -1},
    }));
    Stage3ListQuakeAsNormal(e);
    e->GetSerial(true);
    AfterWord a(sc.c);
    a.writer().WordRepeatListAfterSub(k.model, 3);
    pugi::xml_document doc;
    ASSERT_TRUE(worddocs::WriteRecorded(a.ch.rec.log, "TAL_ANTEI", a.w.dir.Path(), doc));
    const worddocs::HeadedRows list = worddocs::ReadHeadedRows(doc, "No.");
    ASSERT_EQ(list.rows.size(), 3u);
    ASSERT_EQ(list.over.size(), k.facing ? 18u : 15u);
    for (size_t c = 0; c < list.over.size(); ++c) EXPECT_FALSE(list.over[c].empty()) << "column " << c + 1;
    // The value and its mark under one head: Fs, FsA, Td (and To).
    EXPECT_EQ(list.over[9], "Fs");
    EXPECT_EQ(list.over[10], "Fs");
    EXPECT_EQ(list.over[11], "FsA");
    EXPECT_EQ(list.over[12], "FsA");
    EXPECT_EQ(list.over[13], "Td(kN)");
    EXPECT_EQ(list.over[14], "Td(kN)");
    if (k.facing) {
      EXPECT_EQ(list.over[15], "To(kN)");
      EXPECT_EQ(list.over[16], "To(kN)");
    }
    std::vector<std::string> marked;
    for (size_t r = 0; r < list.rows.size(); ++r) {
      const std::vector<std::string>& row = list.rows[r];
      ASSERT_EQ(row.size(), list.over.size());
      for (size_t c = 1; c < row.size(); ++c) {
        if (row[c] != "※") continue;
        EXPECT_EQ(list.over[c], list.over[c - 1]) << "row " << r + 1 << " column " << c + 1;
        EXPECT_NE(row[c - 1], "-") << "row " << r + 1 << " column " << c + 1;
        marked.push_back(std::to_string(r + 1) + " " + list.over[c]);
      }
    }
    std::vector<std::string> want = {"1 Fs", "1 FsA", "2 Td(kN)", "3 FsA", "3 Td(kN)"};
    if (k.facing && k.model == 0) want.push_back("3 To(kN)");
    std::sort(marked.begin(), marked.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(marked, want);
  }
}
