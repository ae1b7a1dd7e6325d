/*
 * Tests a segment between two CDPoints and the list that holds such segments: validity, copying,
 * values along the segment, drawing and the archive layout. Archive cases write into a CMemFile
 * and compare raw bytes, or feed hand-built bytes to Load. Drawing cases record into a
 * CRecordingDC and compare the recorded ends with what the view's own LPtoDP gives. The list cases
 * share a fixture that starts each test with the same three lines.
 */
#include "core/geometry/dline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/recording_dc.h"
#include "tests/support/view_fixture.h"
#include "tests/support/test_util.h"

namespace {

using namespace testutil;

// Runs write on a storing archive over a memory file and returns the bytes it produced. The
// archive is flushed and goes out of scope before the file is read, because a storing archive may
// still hold bytes in its buffer.
template <class F>
Bytes Stored(F write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Flush();
  }
  return file.GetData();
}

TEST(CDLine, DefaultAndInitAreNotSet) {
  CDLine line(CDPoint(1, 2), CDPoint(3, 4));
  EXPECT_TRUE(line.IsValid());
  line.Init();
  EXPECT_FALSE(line.start.IsValidPoint());
  EXPECT_FALSE(line.end.IsValidPoint());
  EXPECT_FALSE(CDLine().IsValid());
  // One unset end is enough to make the whole segment invalid.
  EXPECT_FALSE(CDLine(CDPoint(1, 2), CDPoint()).IsValid());
}

TEST(CDLine, CopyKeepsFlagsAndSameIsOrdered) {
  CDPoint a(0, 0), b(5, 1);
  a.SetFlag(2);
  b.SetFlag(3);
  CDLine src(a, b);
  CDLine dst;
  dst.Copy(&src);
  EXPECT_EQ(2, dst.start.flag);
  EXPECT_EQ(3, dst.end.flag);
  CDLine viaCtor(src);
  EXPECT_EQ(3, viaCtor.end.flag);

  EXPECT_TRUE(src.IsSame(&dst));
  // Each end is 0.00005 away from its counterpart, below the 0.0001 at which points stop being
  // equal. The flags here are 0 against 2 and 3 in src, so IsSame must not look at them.
  CDLine near(CDPoint(0.00005, 0), CDPoint(5, 1.00005));
  EXPECT_TRUE(src.IsSame(&near));
  // The same two points in the other order: start is compared with start, so direction counts.
  CDLine reversed(b, a);
  EXPECT_FALSE(src.IsSame(&reversed));
}

TEST(CDLine, MiddlePointNeedsBothEnds) {
  CDPoint a(1, 2);
  a.SetFlag(4);
  CDLine line(a, CDPoint(3, 8));
  CDPoint m = line.GetMiddlePoint();
  EXPECT_EQ(2, m.x);
  EXPECT_EQ(5, m.y);
  // The start carries flag 4, but the middle is a new point and does not inherit it.
  EXPECT_EQ(0, m.flag);
  // Half of NO_VALUE would be a real number; the segment must be refused instead.
  CDPoint unset = CDLine(CDPoint(), CDPoint(3, 8)).GetMiddlePoint();
  EXPECT_FALSE(unset.IsValidPoint());
}

TEST(CDLine, GetXAndGetYStayOnTheSegment) {
  // Segment (1,1)-(5,9): slope 2, intercept -1; x = (y + 1) / 2, y = 2x - 1.
  CDLine sloped(CDPoint(5, 9), CDPoint(1, 1));
  // At its own height a horizontal segment has no single x, and the table expects 2, the x of its
  // start. The vertical one likewise gives its start's y, 1.
  CDLine horizontal(CDPoint(2, 3), CDPoint(6, 3));
  CDLine vertical(CDPoint(4, 1), CDPoint(4, 7));
  struct Case {
    const char* what;
    const CDLine* line;
    bool askX;  // GetX(v) when true, GetY(v) otherwise
    double v;
    // NO_VALUE means the segment does not reach v. The limits have no tolerance: even 1e-12 beyond
    // an end is refused, while the ends themselves are accepted.
    double expected;
  } cases[] = {
      {"sloped x at 5", &sloped, true, 5, 3},
      {"sloped x at low end", &sloped, true, 1, 1},
      {"sloped x at high end", &sloped, true, 9, 5},
      {"sloped x just below", &sloped, true, 1 - 1e-12, NO_VALUE},
      {"sloped x just above", &sloped, true, 9 + 1e-12, NO_VALUE},
      {"sloped y at 2", &sloped, false, 2, 3},
      {"sloped y at 1", &sloped, false, 1, 1},
      {"sloped y just outside", &sloped, false, 5 + 1e-12, NO_VALUE},
      {"horizontal x at own height", &horizontal, true, 3, 2},
      {"horizontal x elsewhere", &horizontal, true, 3.5, NO_VALUE},
      {"horizontal y inside", &horizontal, false, 4, 3},
      {"vertical y at own abscissa", &vertical, false, 4, 1},
      {"vertical y elsewhere", &vertical, false, 4.5, NO_VALUE},
      {"vertical x inside", &vertical, true, 5, 4},
  };
  for (const auto& c : cases) {
    double got = c.askX ? c.line->GetX(c.v) : c.line->GetY(c.v);
    EXPECT_DOUBLE_EQ(c.expected, got) << c.what;
  }
}

TEST(CDLine, EquationOfTheCarryingLine) {
  double m = 0, c = 0;
  CDLine(CDPoint(1, 1), CDPoint(5, 9)).GetEquation(m, c);
  EXPECT_DOUBLE_EQ(2, m);
  EXPECT_DOUBLE_EQ(-1, c);
  // A vertical line has no slope. The variables still hold 2 and -1 from the call above, so this
  // also shows that both outputs are overwritten and not left alone.
  CDLine(CDPoint(4, 1), CDPoint(4, 7)).GetEquation(m, c);
  EXPECT_EQ(NO_VALUE, m);
  EXPECT_EQ(NO_VALUE, c);
}

TEST(CDLine, StoreWritesFourDoublesWithoutFlags) {
  // The unset y makes this segment invalid, yet it is stored as it stands: start x, start y, end
  // x, end y, with no trace of flag 7.
  CDPoint a(1, 2), b(-1.5, NO_VALUE);
  a.SetFlag(7);
  CDLine line(a, b);
  Bytes got = Stored([&](CArchive& ar) { line.Store(ar); });
  EXPECT_EQ(Cat({kOne, kTwo, kMinus1_5, kNoValue}), got);
}

TEST(CDLine, LoadReadsCoordinatesAndKeepsFlags) {
  CMemFile file(Cat({kTwo, kOne, kNoValue, kMinus1_5}));
  CArchive ar(&file, CArchive::load);
  CDPoint a(9, 9), b(9, 9);
  // The stream has no flags, so the ones set here must survive the load while the coordinates are
  // replaced.
  a.SetFlag(11);
  b.SetFlag(12);
  CDLine line(a, b);
  line.Load(ar);
  EXPECT_EQ(2, line.start.x);
  EXPECT_EQ(1, line.start.y);
  EXPECT_EQ(NO_VALUE, line.end.x);
  EXPECT_EQ(-1.5, line.end.y);
  EXPECT_EQ(11, line.start.flag);
  EXPECT_EQ(12, line.end.flag);
}

TEST(CDLine, ShortStreamThrowsAndLeavesTheLine) {
  // Three doubles where four are needed. The first is 2, so a Load that assigned while reading
  // would have changed start.x from 5 before it failed.
  CMemFile file(Cat({kTwo, kOne, kTwo}));
  CArchive ar(&file, CArchive::load);
  CDLine line(CDPoint(5, 6), CDPoint(7, 8));
  EXPECT_THROW(line.Load(ar), CArchiveException);
  EXPECT_EQ(5, line.start.x);
  EXPECT_EQ(8, line.end.y);
}

TEST(CDLine, ResetMouseMoveClearsTheDragState) {
  // The drag state is static, one for all segments, so it would carry over into later tests if it
  // were not reset.
  CDLine::bMovCap = true;
  CDLine::ptCap = CDPoint(1, 1);
  CDLine::ResetMouseMove();
  EXPECT_FALSE(CDLine::bMovCap);
  EXPECT_FALSE(CDLine::ptCap.IsValidPoint());
}

TEST(CDLine, DrawMapsBothEndsThroughTheView) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 40, 0, 500, 400);
  CDPoint a(1, 2), b(30, 15);
  CDLine(a, b).Draw(&view);
  CDLine(a, CDPoint()).Draw(&view);  // not valid: nothing drawn
  CDLine(a, b).Draw(nullptr);        // no view: nothing to draw on
  auto lines = dc.OpsOf(DrawOp::Kind::Line);
  // Of the three Draw calls just the first leaves a line in the record.
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(view.LPtoDP(&a), lines[0].pts[0]);
  EXPECT_EQ(view.LPtoDP(&b), lines[0].pts[1]);
}

class CDLineArrayTest : public ::testing::Test {
 protected:
  // Only the start of the middle line has a flag, so a test can tell whether flags travel with a
  // copy.
  void SetUp() override {
    list.AddLine(0, 0, 1, 1);
    CDPoint a(2, 2), b(3, 3);
    a.SetFlag(6);
    list.AddLine(a, b);
    list.AddLine(4, 4, 5, 5);
  }
  CDLineArray list;
};

TEST_F(CDLineArrayTest, AddDeleteAndInit) {
  ASSERT_EQ(3, list.GetSize());
  EXPECT_EQ(6, list.GetAt(1)->start.flag);
  EXPECT_EQ(0, list.GetAt(0)->start.flag);
  list.DeleteAt(1);
  ASSERT_EQ(2, list.GetSize());
  // The third line has moved down into the gap, so index 1 now starts at x 4.
  EXPECT_EQ(4, list.GetAt(1)->start.x);
  // Two lines remain, so index 2 is one past the end and throws.
  EXPECT_THROW(list.DeleteAt(2), std::out_of_range);
  list.Init();
  EXPECT_EQ(0, list.GetSize());
  EXPECT_TRUE(list.IsValid());  // an empty list is valid
}

TEST_F(CDLineArrayTest, CopiesAreDeepAndCompareLineByLine) {
  CDLineArray copy(&list);
  ASSERT_EQ(3, copy.GetSize());
  // Different addresses: the copy has its own line objects, which is why the edit of end.x below
  // leaves the source at 5.
  EXPECT_NE(list.GetAt(0), copy.GetAt(0));
  EXPECT_TRUE(list.IsSame(&copy));
  EXPECT_EQ(6, copy.GetAt(1)->start.flag);

  copy.GetAt(2)->end.x = 50;
  EXPECT_FALSE(list.IsSame(&copy));
  EXPECT_EQ(5, list.GetAt(2)->end.x);

  CDLineArray other;
  other.AddLine(9, 9, 8, 8);
  // Copy replaces what was there: the 9,9 line is gone, or the comparison with three lines would
  // fail.
  other.Copy(&list);
  EXPECT_TRUE(other.IsSame(&list));
  other.Copy(&other);  // onto itself: unchanged
  EXPECT_TRUE(other.IsSame(&list));

  other.AddLine(&list);
  ASSERT_EQ(6, other.GetSize());
  // The source grows while it is being read, so the count has to be fixed beforehand: 6 lines
  // become 12 and the loop ends.
  other.AddLine(&other);  // appending itself doubles it once
  EXPECT_EQ(12, other.GetSize());

  CDLineArray shorter;
  // This equals the first line of the list, so it is the differing count that makes the two lists
  // unequal.
  shorter.AddLine(0, 0, 1, 1);
  EXPECT_FALSE(list.IsSame(&shorter));
}

TEST_F(CDLineArrayTest, ValidOnlyWhenEveryLineIs) {
  EXPECT_TRUE(list.IsValid());
  list.AddLine(CDPoint(1, 1), CDPoint());
  EXPECT_FALSE(list.IsValid());
}

TEST_F(CDLineArrayTest, StoreAndLoadTheHandWrittenLayout) {
  CDLineArray two;
  two.AddLine(1, 2, -1.5, 1);
  two.AddLine(2, 2, 1, 1);
  // The layout is the number of lines, then four doubles for each line in the order start x, start
  // y, end x, end y.
  Bytes expected = Cat({Int(2), kOne, kTwo, kMinus1_5, kOne, kTwo, kTwo, kOne, kOne});
  EXPECT_EQ(expected, Stored([&](CArchive& ar) { two.Store(ar); }));

  // Loading appends to what is there.
  CMemFile file(expected);
  CArchive ar(&file, CArchive::load);
  list.Load(ar);
  ASSERT_EQ(5, list.GetSize());
  EXPECT_EQ(-1.5, list.GetAt(3)->end.x);
  EXPECT_EQ(1, list.GetAt(4)->end.y);
  // Flags are not in the layout, so a loaded line starts with flag 0.
  EXPECT_EQ(0, list.GetAt(4)->start.flag);

  // An empty list still writes its count, so a reader finds a zero and not a missing field.
  EXPECT_EQ(Int(0), Stored([&](CArchive& a) { CDLineArray().Store(a); }));
}

TEST_F(CDLineArrayTest, BadStreamsAreRefusedAndAppendNothing) {
  const Bytes line = Cat({kOne, kTwo, kOne, kTwo});
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty stream", {}},
      {"short count", {0x01, 0x00}},
      {"negative count", Cat({Int(-1), line})},
      {"huge count", Cat({Int(0x7FFFFFFF), line})},
      {"count beyond the lines", Cat({Int(3), line, line})},
      {"last line cut short", Cat({Int(2), line, kOne, kTwo, kOne})},
  };
  for (const auto& c : cases) {
    CMemFile file(c.bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(list.Load(ar), CArchiveException) << c.what;
    // The same list goes through all rows, so one leftover line would also fail the rows after it.
    // "count beyond the lines" holds two whole lines before the data runs out, and even those must
    // not be kept.
    EXPECT_EQ(3, list.GetSize()) << c.what;
  }
}

TEST_F(CDLineArrayTest, DrawDrawsEveryLineInOrder) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 10, 10, 0, 200, 200);
  list.Draw(&view);
  auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(3u, lines.size());
  CDPoint first(4, 4);
  // The start of the third line added, expected third in the record.
  EXPECT_EQ(view.LPtoDP(&first), lines[2].pts[0]);
}

}  // namespace
