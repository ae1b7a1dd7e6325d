// The facing report's number rule, its page test, and the range summary read
// back from the page model.
#include <gtest/gtest.h>

#include <algorithm>

#include "facing/check/han_result_waku.h"
#include "tests/facing/han_print_fixture.h"

using namespace hanprinttest;

namespace {

TEST(HanPrintStr, NumberTextsAreCutNeverRounded) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {12.3456, 3, "12.345"}, {0.05, 3, "0.050"},   {-2.5, 0, "-2"},   {7, 1, "7.0"},
      {0, 0, "0"},            {0, 3, "0.000"},      {NV, 3, ""},       {1.9999, 2, "1.99"},
      {-0.4, 0, "0"},         {2.52 / 0.7411764705882353, 3, "3.400"},  // 3.3999999... within the noise
      {1e11, 2, "100000000000"}, {2.5e11, 0, "250000000000"}, {-1.5e12, 3, "-1500000000000"},
      {1e-7, 3, "0.000"},
  };
  for (const Case& c : cases) {
    CStringArray list;
    list.SetSize(550);
    CHanManager::PrintStr(&list, 7, c.value, c.digits, NV);
    EXPECT_EQ(list[7], CString(c.text)) << c.value << " / " << c.digits;
  }
}

TEST(HanPrintStr, SlotsBeyondTheListGrowItAndBadSlotsAreIgnored) {
  CStringArray list;
  list.SetSize(550);
  CHanManager::PrintStr(&list, 700, 1.5, 1, NV);
  ASSERT_EQ(list.GetSize(), 701);
  EXPECT_EQ(list[700], CString("1.5"));
  CHanManager::PrintStr(&list, -1, 1.5, 1, NV);
  CHanManager::PrintStr(nullptr, 3, 1.5, 1, NV);
  EXPECT_EQ(list.GetSize(), 701);
}

TEST(HanPrintStr, PageTestComparesTheRoomLeft) {
  CInsAll3 print;
  print.m_nBottom = -15988;
  print.m_nPos = -14988;  // 1000 left
  EXPECT_EQ(CHanManager::CheckPrintBottomOver(&print, 1000), 0);
  print.m_nPos = -14989;
  EXPECT_EQ(CHanManager::CheckPrintBottomOver(&print, 1000), 1);
  EXPECT_EQ(CHanManager::CheckPrintBottomOver(nullptr, 1000), 0);
}

TEST(HanPrintHani, SlipSurfaceLabelsAndPages) {
  struct Case {
    int repeat, style;
    bool withB, bEmpty, withC;
    std::vector<std::string> labels;  // slot 3 of the heading, page by page
  } cases[] = {
      {0, 0, true, false, true, {"(指定すべり面)"}},
      {1, 0, true, false, true, {"(円弧Ａ)", "(円弧Ｂ)", "(円弧Ｃ)"}},
      {1, 1, true, false, false, {"(直線Ａ)", "(直線Ｂ)"}},
      {1, 0, true, true, true, {"(円弧Ａ)", "(円弧Ｃ)"}},  // B without ranges spends no page
      {1, 0, false, false, false, {"(円弧すべり)"}},
      {1, 1, false, false, false, {"(直線すべり)"}},
  };
  for (const Case& c : cases) {
    Report r(0);
    CastFrameRange(r, 0, 0);
    CHanResultArray b, cc;
    r.SetUp(b, 100);
    r.SetUp(cc, 100);
    if (!c.bEmpty) r.AddRange<CHanResultWaku>(0, &b)->m_ResWaku.m_nSpan[0] = 2;
    r.AddRange<CHanResultWaku>(0, &cc)->m_ResWaku.m_nSpan[0] = 2;
    EXPECT_EQ(r.m.PrintHani(&r.print, &r.list, c.repeat, c.style, &r.a, c.withB ? &b : nullptr,
                            c.withC ? &cc : nullptr, 0),
              1);
    std::vector<std::string> labels;
    for (const PrintPage& p : r.print.GetPages()) {
      const PlacedBlock* head = p.FindBlock("0", "Han_Hanibetu.gfm");
      ASSERT_NE(head, nullptr);
      labels.push_back(head->SlotText(3).str());
      EXPECT_EQ(head->SlotText(1), CString("( のり枠工 )"));
    }
    EXPECT_EQ(labels, c.labels) << c.repeat << " " << c.style;
    EXPECT_TRUE(r.print.GetErrors().empty());
  }
}

TEST(HanPrintHani, FrameOnlyRangeAndMemberRows) {
  Report r(0);
  CastFrameRange(r, 0, 0);            // frame only
  CHanResultWaku* w = CastFrameRange(r, 1, 2);
  w->m_TekkinKyoyou.m_nHonsu = 4;
  r.m.m_JoukenCalc.m_Waku.m_nKeisan = 1;
  r.AddRow(1, 1.2, 1.5, 80.5);
  r.AddRow(0 + 5, 9.9, 9.9, 1);  // a row of no printed range
  r.AddRow(1, 3.0, 1.5, 90.25);
  r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);

  const auto lefts = r.Placed("Han_Hanibetu.gfm", "2");
  ASSERT_EQ(lefts.size(), 2u);
  const PlacedBlock& only = *lefts[0];
  EXPECT_EQ(only.SlotText(11), CString("1"));
  EXPECT_EQ(only.SlotText(12), CString("枠のみ"));
  for (int slot : {13, 17, 18, 21, 22, 23, 24}) EXPECT_EQ(only.SlotText(slot), CString("－")) << slot;
  EXPECT_EQ(only.SlotText(14), CString("4"));
  EXPECT_EQ(only.SlotText(15), CString("1.500"));
  EXPECT_EQ(only.SlotText(19), CString("300"));
  EXPECT_EQ(lefts[1]->SlotText(13), CString("3"));
  EXPECT_EQ(lefts[1]->SlotText(17), CString("0.500"));
  EXPECT_EQ(lefts[1]->SlotText(22), CString("4"));
  EXPECT_EQ(lefts[1]->SlotText(23), CString("－"));  // no stirrups

  // One placeholder row for the frame-only range, then the range's two rows:
  // numbered in the whole array, SV from the previous printed row.
  const auto rights = r.Placed("Han_Hanibetu.gfm", "3");
  ASSERT_EQ(rights.size(), 3u);
  EXPECT_EQ(rights[0]->SlotText(31), CString("－"));
  EXPECT_EQ(rights[0]->SlotText(32), CString("            －"));
  EXPECT_EQ(rights[0]->SlotText(36), CString("－  "));
  EXPECT_EQ(rights[1]->SlotText(31), CString("[1]"));
  EXPECT_EQ(rights[1]->SlotText(35), CString("1.200"));
  EXPECT_EQ(rights[1]->SlotText(36), CString("80.500"));
  EXPECT_EQ(rights[2]->SlotText(31), CString("[3]"));
  EXPECT_EQ(rights[2]->SlotText(35), CString("1.800"));
  // Each range is closed by the rule.
  EXPECT_EQ(r.BlocksOf("Han_Hanibetu.gfm"), (std::vector<std::string>{"0", "1", "2", "3", "14", "2", "3", "3", "14"}));
}

// A member row that does not reach the slip surface (slip B of a repeated
// search) has no design force: its Td column reads "－" as every other
// absent value of the table does, beside the Td of a row that reaches it.
TEST(HanPrintHani, MemberWithoutTdReadsADash) {
  Report r(0);
  CastFrameRange(r, 0, 2);
  r.AddRow(0, 1.2, 1.5, NV);
  r.AddRow(0, 2.7, 1.5, 17.682);
  r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
  const auto rows = r.Placed("Han_Hanibetu.gfm", "3");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->SlotText(36), CString("－  "));
  EXPECT_EQ(rows[1]->SlotText(36), CString("17.682"));
}

TEST(HanPrintHani, JudgementWithoutTdAndRangesSkipped) {
  Report r(0, NV);  // no Td
  CastFrameRange(r, 0, 2);
  r.AddRange<CHanResultWaku>(1);  // no layout: skipped
  r.a.SetAtGrow(3, nullptr);      // an empty slot
  r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
  const auto lefts = r.Placed("Han_Hanibetu.gfm", "2");
  ASSERT_EQ(lefts.size(), 1u);
  EXPECT_EQ(lefts[0]->SlotText(12), CString("－"));
  EXPECT_EQ(r.Slot(2), "");  // To of no Td
}

TEST(HanPrintHani, ALongTableBreaksWithRuleHeadingHeadAndLeftPart) {
  Report r(0);
  CastFrameRange(r, 0, 60);
  for (int i = 0; i < 60; ++i) r.AddRow(0, 1.0 + i, 1.5, 50);
  r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
  const auto pages = r.Pages();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].back(), "Han_Hanibetu.gfm:14");
  const std::vector<std::string> next(pages[1].begin(), pages[1].begin() + 4);
  EXPECT_EQ(next, (std::vector<std::string>{"Han_Hanibetu.gfm:15", "Han_Hanibetu.gfm:1", "Han_Hanibetu.gfm:2",
                                            "Han_Hanibetu.gfm:3"}));
  EXPECT_EQ(r.Placed("Han_Hanibetu.gfm", "3").size(), 60u);
}

TEST(HanPrintHani, NoRangesPrintNothing) {
  Report r(0);
  CHanResultArray none;
  EXPECT_EQ(r.m.PrintHani(&r.print, &r.list, 1, 0, &none, &none, nullptr, 0), 0);
  EXPECT_EQ(r.print.GetPageCount(), 0);
  EXPECT_EQ(r.m.PrintHani(&r.print, &r.list, 1, 0, nullptr, nullptr, nullptr, 0), 0);
}

TEST(HanPrintHani, HaluPassesByPrintParameter) {
  struct Case {
    int option;
    std::vector<std::string> headings;
    int pages;
  } cases[] = {{2, {"5", "6"}, 2}, {-1, {"5"}, 1}, {0, {"5"}, 1}, {1, {"6"}, 1}};
  for (const Case& c : cases) {
    Report r(37);
    r.AddRange(0)->m_nHokyoNum = 1;
    r.AddRow(0, 1.0, 1.8, 20);
    r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, c.option);
    std::vector<std::string> headings;
    for (const std::string& b : r.BlocksOf("Han_Hanibetu2.gfm"))
      if (b == "5" || b == "6") headings.push_back(b);
    EXPECT_EQ(headings, c.headings) << c.option;
    EXPECT_EQ(r.print.GetPageCount(), c.pages) << c.option;
    // The row of 1.8 m takes the first panel.
    const auto rows = r.Placed("Han_Hanibetu2.gfm", "9");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->SlotText(14), r.niji.GetNijiData(37, 0).KikakuName);
  }
}

TEST(HanPrintHani, SecondaryProductsAndSprayedFacings) {
  Report n(9);  // spider net: SV doubled, the first row a dash
  auto* p = n.AddRange(0);
  p->m_nHokyoNum = 2;
  n.AddRow(0, 1.0, 2.0, 30);
  n.AddRow(0, 2.5, 2.0, 30);
  n.m.PrintHani(&n.print, &n.list, 0, 0, &n.a, nullptr, nullptr, 0);
  EXPECT_EQ(n.Slot(4), "製品寸法(mm)");
  const auto rows = n.Placed("Han_Hanibetu.gfm", "6");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->SlotText(35), CString("－  "));
  EXPECT_EQ(rows[1]->SlotText(35), CString("3.000"));

  Report s(35);  // the one with a decimal in the thickness
  s.AddRange(0)->m_nHokyoNum = 0;
  s.m.PrintHani(&s.print, &s.list, 0, 0, &s.a, nullptr, nullptr, 0);
  EXPECT_EQ(s.BlocksOf("Han_Hanibetu.gfm"), (std::vector<std::string>{"0", "7", "8", "9", "18"}));
  EXPECT_EQ(s.Placed("Han_Hanibetu.gfm", "9")[0]->SlotText(31), CString("－"));
}

// A range that counts members but has none handed in to list (the arrays of
// the example's sprayed case before a check was run) closes its line with
// the placeholders: the next range's row is printed below it, not over it
// (range 2's "2", "0" and thickness were printed over range 1's).
TEST(HanPrintHani, ARangeWithoutRowsToListStillTakesItsLine) {
  for (int kind : {12, 0}) {
    Report r(kind);
    if (kind == 0) {
      CastFrameRange(r, 0, 3);
      CastFrameRange(r, 1, 0);
    } else {
      r.AddRange(0)->m_nHokyoNum = 3;
      r.AddRange(1)->m_nHokyoNum = 0;
    }
    r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
    const char* left = kind == 0 ? "2" : "8";
    const char* right = kind == 0 ? "3" : "9";
    const auto lefts = r.Placed("Han_Hanibetu.gfm", left);
    ASSERT_EQ(lefts.size(), 2u) << kind;
    EXPECT_NE(lefts[0]->top, lefts[1]->top) << kind;
    const auto rights = r.Placed("Han_Hanibetu.gfm", right);
    ASSERT_EQ(rights.size(), 2u) << kind;
    EXPECT_EQ(rights[0]->SlotText(31), CString("－")) << kind;
  }
}

// The right end of the lines a placed block draws (twips from the left).
int RightEnd(const PlacedBlock& b) {
  int right = 0;
  for (const PlacedItem& i : b.items)
    if (i.kind == PlacedItem::LINE) right = std::max({right, i.x1, i.x2});
  return right;
}

// Each family's table is closed by a rule that ends at the table's right
// edge, the end of its head's top rule: the sprayed facing's (10740 twips
// wide) and the secondary product's (12240) were closed by the cast frame's
// rule of 14180, which ran far past them.
TEST(HanPrintHani, ClosingRulesEndAtTheirTablesEdge) {
  const struct {
    int kind;
    const char* head;
  } cases[] = {{0, "1"}, {9, "4"}, {12, "7"}, {33, "7"}, {35, "7"}};
  for (const auto& c : cases) {
    Report r(c.kind);
    if (c.kind == 0) {
      CastFrameRange(r, 0, 0);
    } else {
      r.AddRange(0)->m_nHokyoNum = 1;
      r.AddRow(0, 1.0, 2.0, 30);
    }
    r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
    const auto heads = r.Placed("Han_Hanibetu.gfm", c.head);
    const std::vector<std::string> blocks = r.BlocksOf("Han_Hanibetu.gfm");
    ASSERT_FALSE(heads.empty()) << c.kind;
    ASSERT_FALSE(blocks.empty()) << c.kind;
    const auto closes = r.Placed("Han_Hanibetu.gfm", blocks.back().c_str());
    ASSERT_FALSE(closes.empty()) << c.kind;
    EXPECT_EQ(RightEnd(*closes.back()), RightEnd(*heads[0])) << "kind " << c.kind << " closed by " << blocks.back();
  }
}

}  // namespace
