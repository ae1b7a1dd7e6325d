// The search-input chapters and the search-result lists of the Word
// reports: the circle range with its secondary tracking, the pass-point
// list three to a row, the pass and no-pass sections, the crack, the "※"
// marks of the lists and their page breaks, and a whole stage-1 report of
// the run search in block order and as a written document.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/crack.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/word_docs.h"

namespace {
using namespace word_stage1_fixture;

// The text a field was last given in a recorded run.
CString SearchTestLastField(const WordCallLog& log, const char* field) {
  CString text;
  for (const WordCall& c : log.Of(WordCall::SetField))
    if (c.name == field) text = c.text;
  return text;
}
}  // namespace

// The run search's range (centres x 24-32 by 2, y 24-44 by 2, radii 14-26
// by 3, half pitch and two outer trackings): "Ｃｈａｐ" 1, the grid, the
// radii and the tracking text; the section number then stands at 2.
TEST(WordSearchInput, CircleRangeAndTracking) {
  SearchCase s(false, false);
  Stage1Word w(s.get());
  ChapterWord ch(w);
  CRepEngine* e = s.get()->GetStg1RepEng();
  w.writer.WordRepeatInpTitle();
  w.writer.WordRepeatInpArcSet(e);
  ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＲＡＤＩＵＳ"}));
  EXPECT_EQ(ch.At(1, "Ｃｈａｐ"), "1");
  EXPECT_EQ(ch.At(1, "Ｘ１"), "24.000");
  EXPECT_EQ(ch.At(1, "Ｙ２"), "44.000");
  EXPECT_EQ(ch.At(1, "ｒｐ"), "3.000");
  EXPECT_EQ(ch.At(1, "Ｃｈａｓｅ"), "ピッチ1/2のメッシュ作成、外周追跡する(2回)");
  EXPECT_EQ(w.writer.m_nRepChap, 2);
  EXPECT_EQ(w.writer.m_nLine, 2 + 8);
  // The tracking text by half pitch and outer count.
  struct Row {
    int half, count;
    const char* text;
  };
  const Row rows[] = {{0, 0, "なし"}, {1, 0, "ピッチ1/2のメッシュ作成"}, {0, -1, "外周追跡する(回数制限なし)"}, {0, -2, ""}};
  CArcSetRadius* r = e->GetArcSet(0);
  for (const Row& row : rows) {
    r->m_bInnerMesh = row.half;
    r->m_nOuterCount = row.count;
    w.writer.WordRepeatInpChase(r);
    EXPECT_EQ(SearchTestLastField(ch.rec.log, "Ｃｈａｓｅ"), row.text);
  }
  // A kind without a range: only the number, which still advances.
  e->SetSelArcSet(5);
  CArcSetRadius* saved = e->m_pArcSet[5];
  e->m_pArcSet[5] = nullptr;
  w.writer.WordRepeatInpArcSet(e);
  e->m_pArcSet[5] = saved;
  EXPECT_EQ(ch.Blocks().size(), 2u);
  EXPECT_EQ(w.writer.m_nRepChap, 3);
  // A stage-2 report stage inserts no title, yet the number is back at 1.
  w.writer.m_nStage = 2;
  w.writer.WordRepeatInpTitle();
  EXPECT_EQ(ch.Blocks().size(), 2u);
  EXPECT_EQ(w.writer.m_nRepChap, 1);
}

// Four pass points give two rows: the second holds the fourth point in
// "Ｘｐ１"/"Ｙｐ１" and "-" in the other four; a blank line closes the list.
TEST(WordSearchInput, PassPointsThreeToARow) {
  SearchCase s(false, false);
  Stage1Word w(s.get());
  ChapterWord ch(w);
  CRepEngine* e = s.get()->GetStg1RepEng();
  e->SetSelArcSet(5);
  auto* r = dynamic_cast<CArcSetPass4*>(e->GetArcSet(5));
  ASSERT_TRUE(r);
  r->m_PassPoints.DeleteAll();
  for (int i = 1; i <= 4; ++i) r->m_PassPoints.Add(10.0 * i, 5.0 * i);
  w.writer.WordRepeatInpArcSet(e);
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＰＡＳＳ４", "ＺＰ＿ＲＥＰＥＡＴ＿ＰＡＳＳＰＯＩＮＴ＿ＬＩＳＴ",
                                                "ＺＰ＿ＲＥＰＥＡＴ＿ＰＡＳＳＰＯＩＮＴ＿ＬＩＳＴ", "ＳｐａｃｅＬｉｎｅ２"}));
  EXPECT_EQ(ch.At(1, "Ｘｐ３"), "30.000");
  EXPECT_EQ(ch.At(2, "Ｘｐ１"), "40.000");
  EXPECT_EQ(ch.At(2, "Ｙｐ１"), "20.000");
  for (const char* f : {"Ｘｐ２", "Ｙｐ２", "Ｘｐ３", "Ｙｐ３"}) EXPECT_EQ(ch.At(2, f), "-") << f;
  EXPECT_EQ(w.writer.m_nLine, 6 + 2 + 1);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// No pass or no-pass lines: the no-pass strata follow without a blank line
// and read "なし"; a pass line crossing the page closes it with the foot,
// repeats the head and its number. The crack of a strength kind outside 3-5
// inserts no block and takes no lines (it used to count five).
TEST(WordSearchInput, PassSectionsAndCrack) {
  SearchCase s(false, false);
  Stage1Word w(s.get());
  CRepEngine* e = s.get()->GetStg1RepEng();
  {
    ChapterWord ch(w);
    w.writer.WordRepeatInpPass(e);
    EXPECT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＳＴＲＡＴＵＭ＿ＮＯ"});
    EXPECT_EQ(ch.At(0, "Ｌａｙｅｒ"), "なし");
  }
  {
    ChapterWord ch(w);
    auto* line = new CShape;
    for (int i = 0; i < 4; ++i) line->Add(i, 10.0 + i);
    e->m_PassLine.m_Lines.Add(line);
    w.writer.m_nLine = 42;
    w.writer.WordRepeatInpPass(e);
    // 42 + 1 + 1 = 44; rows at 45, 46; the third row finds the page full.
    const std::vector<CString> want = {"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＨＥＡＤ",
                                       "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ",
                                       "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ",
                                       "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ",
                                       "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＰＡＳＳ＿ＣＯＮＴＩ＿ＤＡＴＡ２", "ＳｐａｃｅＬｉｎｅ２",
                                       "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＳＴＲＡＴＵＭ＿ＮＯ"};
    EXPECT_EQ(ch.Blocks(), want);
    EXPECT_EQ(ch.At(0, "ＡｎｄＯｒ"), "(条件：1本でも通過したすべりを採用)");
    EXPECT_EQ(ch.At(2, "ＬＮｏ"), "No.1");
    EXPECT_EQ(ch.At(3, "ＬＮｏ"), "");
    EXPECT_EQ(ch.At(7, "ＬＮｏ"), "No.1");  // again on the new page
    EXPECT_EQ(ch.At(7, "Ｎｏ"), "3");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
    e->m_PassLine.m_Lines.RemoveAll();
    delete line;
  }
  auto* crack = static_cast<CSpKiretu*>(s.get()->GetShape(SHAPE_CRACK, 0));
  crack->m_top = CDPoint(30, 20);
  crack->m_angle = 90;
  crack->m_depth = 2;
  crack->m_bUse = 1;
  crack->CalcBottomPos(0);
  ASSERT_TRUE(crack->IsValidSetting());
  struct Row {
    int kind;
    std::vector<CString> blocks;
    int lines;
  };
  const Row rows[] = {{3, {"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＲＡＣＫ＿ＶＡＬＵＥ"}, 5}, {5, {"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＲＡＣＫ＿Ｃφ"}, 5}, {2, {}, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    ChapterWord ch(w);
    w.writer.m_nLine = 0;
    w.writer.m_nRepChap = 4;
    crack->m_strengthType = r.kind;
    w.writer.WordRepeatInpCrack();
    EXPECT_EQ(ch.Blocks(), r.blocks);
    EXPECT_EQ(w.writer.m_nLine, r.lines);
    EXPECT_EQ(w.writer.m_nRepChap, 5);
    if (r.kind == 3) { EXPECT_EQ(ch.At(0, "Ｓｔｒｅｎｇｔｈ"), "地層値 C = 0.0"); }
  }
}

// Rows sharing the minimum Fs all get "※"; the row that finds one line left
// closes the page with the foot and repeats the head.
TEST(WordSearchList, MinimumMarksAndPageBreak) {
  SearchCase s(false, false);
  CRepEngine* e = s.get()->GetStg1RepEng();
  ASSERT_GE(e->GetSerialSize(), 3);
  const double minFs = e->GetMinVal(7, 0);
  // A second row takes the least Fs exactly.
  CRepPoint* twin = e->GetSerialAt(0) == s.search.lowest ? e->GetSerialAt(1) : e->GetSerialAt(0);
  twin->m_Fs[0] = minFs;
  Stage1Word w(s.get());
  ChapterWord ch(w);
  w.writer.m_nLine = 40;  // title 2 + head 3 = 45: the first row breaks the page
  w.writer.WordRepeatListSub(0);
  const auto blocks = ch.Blocks();
  ASSERT_GE(blocks.size(), 6u);
  EXPECT_EQ(blocks[0], "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＴＩＴＬＥ");
  EXPECT_EQ(blocks[2], "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ");
  EXPECT_EQ(blocks[3], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[4], "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＨＥＡＤ");
  size_t marks = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] != "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ") continue;
    if (ch.At(i, "ＦｓＭ") == "※") {
      ++marks;
      EXPECT_EQ(ch.At(i, "Ｆｓ"), CStagePrintWord::SetWordDbl(minFs, 13));
    }
  }
  EXPECT_EQ(marks, 2u);
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ"), "Ｒｅｇ"), s.search.lowest == e->GetSerialAt(0) ? "A" : "");
  // The list ends with its foot and the contour figure of the normal case.
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, "DANMEN_ISOLINE_N");
  EXPECT_EQ(blocks.back(), "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ");
  EXPECT_EQ(ch.At(blocks.size() - 1, "Ｉｓｏｌｉｎｅ"), "解析断面図(常時)");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// A search run before its planned safety factor was set has no Pr on any
// row: no row is marked as the greatest Pr (every row was, the greatest of
// nothing being the no-value mark), and a circle without Fs is not marked
// the least; a value that does not exist reads "－", as printed.
TEST(WordSearchList, NoMarkWithoutTheValue) {
  SearchCase s(false, false);
  CRepEngine* e = s.get()->GetStg1RepEng();
  ASSERT_GE(e->GetSerialSize(), 3);
  for (int i = 0; i < e->GetSerialSize(); ++i) e->GetSerialAt(i)->m_Pr[0] = NO_VALUE;
  e->GetSerialAt(1)->m_Fs[0] = NO_VALUE;  // a mass that does not slide
  const double minFs = e->GetMinVal(7, 0);
  ASSERT_NE(minFs, NO_VALUE);
  Stage1Word w(s.get());
  ChapterWord ch(w);
  w.writer.WordRepeatListSub(0);
  const auto blocks = ch.Blocks();
  size_t rows = 0, fsMarks = 0, prMarks = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] != "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ") continue;
    ++rows;
    if (ch.At(i, "ＦｓＭ") == "※") {
      ++fsMarks;
      EXPECT_EQ(ch.At(i, "Ｆｓ"), CStagePrintWord::SetWordDbl(minFs, 13));
    }
    if (ch.At(i, "ＰｒＭ") == "※") ++prMarks;
    EXPECT_EQ(ch.At(i, "Ｐｒ"), "－");  // no Pr, as the printed list shows it
    if (ch.At(i, "Ｎｏ") == "2") {
      EXPECT_EQ(ch.At(i, "Ｆｓ"), "－");
    }
  }
  EXPECT_EQ(rows, static_cast<size_t>(e->GetSerialSize()));
  EXPECT_EQ(fsMarks, 1u);
  EXPECT_EQ(prMarks, 0u);
}

// The whole search chapter of a stage-1 report (item 2) in block order, and
// the written document's texts in that order.
TEST(WordSearchList, Stage1ReportInBlockOrder) {
  SearchCase s(false, false);
  Stage1Word w(s.get());
  Stage1Word::Tick({2});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(), {"ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＩＲＣＬＥ＿ＲＡＤＩＵＳ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＳＴＲＡＴＵＭ＿ＮＯ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿ＮＱ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿ＶＡＬＵＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＯＵＴＰＵＴ", "ＳｅｔＲｅｔｕｒｎ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＴＩＴＬＥ",
                                     "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｑ", "Ｅｎｄ"});
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  EXPECT_TRUE(w.ui->Shown().empty());

  CStageManage::ResetPrintSettings();
  Stage1Word d(s.get());
  Stage1Word::Tick({2});
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"繰り返し円弧計算 入力条件", "(1) 探索範囲　中心と半径", "(2) 非通過層", "(3) 計算条件", "(4) 出力条件",
                      "繰り返し円弧計算 計算結果一覧【常時】", "解析断面図(常時)", "繰り返し円弧計算 計算結果一覧【地震時】",
                      "解析断面図(地震時)"});
  EXPECT_EQ(doc.select_nodes("//w:drawing").size(), 2u);
}

// A cancelled search says so in the titles of its lists (the flag as a
// cancel leaves it on the result mesh).
TEST(WordSearchList, ACancelledSearchSaysSoInTheTitles) {
  SearchCase s(false, false);
  s.get()->GetStg1RepEng()->GetResultMesh()->SetInterrupt(true);
  CStageManage::ResetPrintSettings();
  Stage1Word d(s.get());
  Stage1Word::Tick({2});
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc), {"繰り返し円弧計算 計算結果一覧【常時 ※計算中断：途中までの結果】",
                                                     "繰り返し円弧計算 計算結果一覧【地震時 ※計算中断：途中までの結果】"});
  worddocs::KeepForLooking(d.dir.File("out.docx"), "stage1_cancelled_search.docx");
}

// The head of the result list stands three lines high with no empty table
// row under its titles: a row without any text is only the continuation of
// cells merged downwards, for the circle and the straight-line lists. Nor
// has it a column without a heading: as on the printed list, where the
// least Fs and the greatest Pr are marked in their own value's cell, the
// marks' columns stand under the "Fs" and "Pr(kN/m)" headings (the heading
// spans the value and its mark).
TEST(WordSearchList, HeadHasNoEmptyRowsOrColumns) {
  for (bool lines : {false, true}) {
    SCOPED_TRACE(lines ? "lines" : "circles");
    SearchCase s(false, false);
    s.get()->SetRepeatStyleCase(lines ? 1 : 0);
    Stage1Word d(s.get());
    Stage1Word::Tick({2});
    pugi::xml_document doc;
    ASSERT_TRUE(d.Write(doc));
    int heads = 0;
    for (const pugi::xpath_node& tbl : doc.select_nodes("//w:tbl")) {
      std::string all;
      for (const pugi::xpath_node& r : tbl.node().select_nodes(".//w:t")) all += r.node().text().get();
      if (all.find("登録") == std::string::npos || all.find("Fs") == std::string::npos) continue;
      ++heads;
      int rows = 0;
      for (pugi::xml_node tr = tbl.node().child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        ++rows;
        if (tr.select_node(".//w:t")) continue;
        for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc")) {
          const pugi::xml_node merge = tc.child("w:tcPr").child("w:vMerge");
          EXPECT_TRUE(merge && std::string(merge.attribute("w:val").value()) != "restart") << "row " << rows;
        }
      }
      EXPECT_EQ(rows, 3);
      // The heading over each grid column, from the first row.
      std::vector<std::string> over;
      for (pugi::xml_node tc = tbl.node().child("w:tr").child("w:tc"); tc; tc = tc.next_sibling("w:tc")) {
        std::string text;
        for (const pugi::xpath_node& t : tc.select_nodes(".//w:t")) text += t.node().text().get();
        const int span = std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
        for (int k = 0; k < span; ++k) over.push_back(text);
      }
      ASSERT_EQ(over.size(), tbl.node().child("w:tblGrid").select_nodes("w:gridCol").size());
      ASSERT_EQ(over.size(), 12u);
      for (size_t k = 0; k < over.size(); ++k) EXPECT_FALSE(over[k].empty()) << "column " << k + 1;
      EXPECT_EQ(over[9], "Fs");         // the least-Fs mark
      EXPECT_EQ(over[11], "Pr(kN/m)");  // the greatest-Pr mark
    }
    EXPECT_GE(heads, 1);
  }
}

// The back-analysis search list: the row that finds the page full (46
// lines) breaks it and repeats the head, and no foot block is written; an
// earthquake run prints "Ｋｈ" and the earthquake Fs. The whole chapter
// (item 7) runs in its order.
TEST(WordSearchList, BackAnalysisListAndChapter) {
  slope_test::SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 1);
  c->SetKh(0.2);
  Stage1Word w(c.get());
  {
    ChapterWord ch(w);
    w.writer.m_nLine = 41;  // title 2 + head 3 = 46: the first row breaks the page
    w.writer.WordRepRevList();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＨＥＡＤ", "ＳｅｔＲｅｔｕｒｎ",
                                                  "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＤＡＴＡ"}));
    CRepPoint* p = c->GetStg1RepGyakuEng()->GetSerialAt(0);
    EXPECT_EQ(ch.At(4, "Ｃ０"), "20.000");
    EXPECT_EQ(ch.At(4, "ｔａｎφ０"), CStagePrintWord::SetWordDbl(0.5, 12));
    EXPECT_EQ(ch.At(4, "Ｆｓ"), CStagePrintWord::SetWordDbl(p->GetFs(1), 14));
    w.writer.WordRepRevInpCalc();
    EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＡＬＣ＿Ｑ");
    EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｋｈ"), CStagePrintWord::SetWordDbl(0.2, 21));
    EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｍｅｔｈｏｄ"), "Fellenius法(u･l)");
    EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｓｔｒｅｎｇｔｈ"), "地層値");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  Stage1Word::Tick({7});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(), {"ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＳＴＲＡＴＵＭ＿ＮＯ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＣＡＬＣ＿Ｑ", "ＺＰ＿ＲＥＰＲＥＶ＿ＩＮＰ＿ＯＵＴＰＵＴ", "ＳｅｔＲｅｔｕｒｎ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＤＡＴＡ", "Ｅｎｄ"});
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}
