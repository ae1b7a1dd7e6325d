/*
 * Checks CSpTikei, a polyline that carries one text per vertex index and may own an array of
 * stratum polygons. The tests build a line with Make, hand polygons over through AddPoly and
 * SetPolyArray, and then look at the state, the stored bytes or the recorded drawing operations.
 * The three parts must stay in step: reversing, copying, loading and drawing a line also concern
 * its texts and polygons. Store and Load are compared with fixed byte strings, so a change in the
 * stream layout shows up here. Drawing goes to a recording device context, whose pen, font and
 * colours are compared before and after.
 */
#include "core/section/ground_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"

using section_test::DocVersion;
using section_test::ExpectCoords;
using section_test::Hex;
using section_test::Load;
using section_test::Make;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// Ownership passes to the array through release(), so the returned pointer is for looking at or
// changing the polygon and must not be deleted. It is usable as long as the array still holds the
// polygon. An id of -1 means that no stratum is assigned.
CSpTisoPoly* AddPoly(CShapeArray& arr, std::initializer_list<section_test::XY> pts, int id = -1) {
  auto p = Make<CSpTisoPoly>(pts);
  p->m_tisoId = id;
  CSpTisoPoly* raw = p.get();
  arr.Add(p.release());
  return raw;
}

// A new line has a null polygon array, not an empty one, and callers have to allow for that.
TEST(SpTikeiTest, DefaultsAndFlagTexts) {
  CSpTikei g;
  EXPECT_EQ(g.WhatKind(), 1);
  EXPECT_STREQ(g.GetName(), "地形");
  EXPECT_EQ(g.GetPolyArray(), nullptr);
  EXPECT_FALSE(g.IsDefinedTisoID());

  // Setting index 2 on an empty list grows it to three entries, with 0 and 1 as empty texts.
  // Reading at 3 or -1 gives an empty text and must not grow the list, which the size check after
  // the ignored write at -1 confirms as well.
  g.SetHataage(2, "盛土");
  EXPECT_EQ(g.m_hataage.GetSize(), 3);
  EXPECT_EQ(g.GetHataage(2), "盛土");
  EXPECT_EQ(g.GetHataage(0), "");
  EXPECT_EQ(g.GetHataage(3), "");
  EXPECT_EQ(g.GetHataage(-1), "");
  g.SetHataage(-1, "x");  // ignored
  EXPECT_EQ(g.m_hataage.GetSize(), 3);
  g.SetHataage(0, "A");
  EXPECT_EQ(g.GetHataage(0), "A");
}

// SetPolyArray takes ownership of the array it is given. Nothing is deleted by hand here, so a
// leak or a double delete shows up in a run with the address sanitizer.
TEST(SpTikeiTest, PolygonArrayOwnership) {
  CSpTikei g;
  auto* first = new CShapeArray;
  g.SetPolyArray(first);
  EXPECT_EQ(g.GetPolyArray(), first);
  g.SetPolyArray(first);  // the same array again: kept, not deleted
  EXPECT_EQ(g.GetPolyArray(), first);
  // From here on the pointer first is dangling and must not be compared or read again.
  g.SetPolyArray(new CShapeArray);  // the first is deleted (ASan watches)
  g.EmptyTisoPoly();
  EXPECT_EQ(g.GetPolyArray(), nullptr);
  g.SetPolyArray(new CShapeArray);  // deleted with the line
}

// Texts belong to vertices by index alone, so Reverse has to turn both sequences around. With n
// vertices the text at i moves to n - 1 - i; here "a" goes from 0 to 3.
TEST(SpTikeiTest, ReverseKeepsEachFlagOnItsVertex) {
  auto g = Make<CSpTikei>({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  for (int i = 0; i < 4; ++i) g->SetHataage(i, CString(std::string(1, static_cast<char>('a' + i))));
  g->Reverse();
  ExpectCoords(*g, {{3, 3}, {2, 2}, {1, 1}, {0, 0}});
  EXPECT_EQ(g->GetHataage(0), "d");
  EXPECT_EQ(g->GetHataage(1), "c");
  EXPECT_EQ(g->GetHataage(2), "b");
  EXPECT_EQ(g->GetHataage(3), "a");

  // A shorter flag list: the missing texts are empty and move along too.
  auto h = Make<CSpTikei>({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  // Two texts for five vertices: index 0 moves to 4 and index 1 to 3. Reversing just the two
  // stored entries would put "a" at index 1, on the wrong vertex, so the vertex count has to
  // decide, not the length of the list.
  h->SetHataage(0, "a");
  h->SetHataage(1, "b");
  h->Reverse();
  EXPECT_EQ(h->GetHataage(4), "a");
  EXPECT_EQ(h->GetHataage(3), "b");
  EXPECT_EQ(h->GetHataage(0), "");
  EXPECT_EQ(h->GetHataage(1), "");
  EXPECT_EQ(h->GetHataage(2), "");

  // No flags at all: the list stays empty.
  auto k = Make<CSpTikei>({{0, 0}, {1, 1}, {2, 2}});
  k->Reverse();
  EXPECT_EQ(k->m_hataage.GetSize(), 0);
  // LeftToRight reverses through the same slot.
  auto m = Make<CSpTikei>({{5, 0}, {0, 1}});
  // The line starts at x = 5 and ends at x = 0, so LeftToRight has to reverse it, and the text
  // moves from vertex 0 to vertex 1 with its point.
  m->SetHataage(0, "right");
  m->LeftToRight();
  EXPECT_EQ(m->GetHataage(1), "right");
  EXPECT_EQ(m->GetAt(1)->x, 5);
}

// Ground block: name "地形", vertices (1, 2), (3, 4).
const char* kGround =
    "04 92 6e 8c 60 02 00 00 00"
    " 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 40"
    " 00 00 00 00 00 00 08 40 00 00 00 00 00 00 10 40";
// Flag texts "", "盛土", "A": the string-array block, a 16-bit count and the strings.
const char* kFlags = "03 00 00 04 90 b7 93 79 01 41";
// One stratum polygon (kind 7): name "地層", the closed triangle (0,0) (4,0)
// (0,4) (0,0), default soil constants, id -1, flag 0.
const char* kPolyArray =
    "01 00 00 00 07 00 00 00"
    " 04 92 6e 91 77 04 00 00 00"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 10 40 00 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 40"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    // constants: "" white "" 7 x no value, use 0, τp no value, no-pass 0, "", class -1, N no value, type 0
    " 00 ff ff ff 00 00"
    " da 1b a6 6b cc 2f c6 c6 da 1b a6 6b cc 2f c6 c6 da 1b a6 6b cc 2f c6 c6"
    " da 1b a6 6b cc 2f c6 c6 da 1b a6 6b cc 2f c6 c6 da 1b a6 6b cc 2f c6 c6"
    " da 1b a6 6b cc 2f c6 c6"
    " 00 00 00 00 da 1b a6 6b cc 2f c6 c6 00 00 00 00 00 ff ff ff ff"
    " da 1b a6 6b cc 2f c6 c6 00 00 00 00"
    " ff ff ff ff 00 00 00 00";

// The stream order is the ground block, a 32-bit flag telling whether polygons follow, the polygon
// array if that flag is 1, and last the texts.
TEST(SpTikeiTest, StoresWithoutPolygons) {
  auto g = Make<CSpTikei>({{1, 2}, {3, 4}});
  g->SetHataage(1, "盛土");
  // Index 2 has no vertex on this two-point line. The text is stored all the same, so the count in
  // the stream is three, not two.
  g->SetHataage(2, "A");
  const std::string expected = Hex(kGround) + Hex("00 00 00 00") + Hex(kFlags);
  EXPECT_EQ(ToHex(Store(*g)), ToHex(expected));

  CSpTikei r;
  // The target starts with polygons and eight texts, so that leftovers would be noticed: loading
  // must replace the old state, not add to it. Afterwards the array is null and the list has
  // shrunk to three.
  r.SetPolyArray(new CShapeArray);  // replaced by the loaded state
  r.SetHataage(7, "old");
  Load(r, expected);
  ExpectCoords(r, {{1, 2}, {3, 4}});
  EXPECT_EQ(r.GetPolyArray(), nullptr);
  EXPECT_EQ(r.m_hataage.GetSize(), 3);
  EXPECT_EQ(r.GetHataage(1), "盛土");
  EXPECT_EQ(r.GetHataage(2), "A");
}

TEST(SpTikeiTest, StoresPolygonsAndRecomputesTheirInnerPointsOnLoad) {
  // The polygon bytes in kPolyArray are compared under this document version; change the two
  // together.
  DocVersion dv(1303);
  auto g = Make<CSpTikei>({{1, 2}, {3, 4}});
  auto* arr = new CShapeArray;
  AddPoly(*arr, {{0, 0}, {4, 0}, {0, 4}, {0, 0}});
  g->SetPolyArray(arr);
  // The closing two zero bytes are the 16-bit count of an empty text list, which is written even
  // when there are no texts.
  const std::string expected = Hex(kGround) + Hex("01 00 00 00") + Hex(kPolyArray) + Hex("00 00");
  EXPECT_EQ(ToHex(Store(*g)), ToHex(expected));

  CSpTikei r;
  Load(r, expected);
  ASSERT_NE(r.GetPolyArray(), nullptr);
  ASSERT_EQ(r.GetPolyArray()->GetSize(), 1);
  auto* poly = dynamic_cast<CSpTisoPoly*>(r.GetPolyArray()->GetAt(0));
  ASSERT_NE(poly, nullptr);
  ExpectCoords(*poly, {{0, 0}, {4, 0}, {0, 4}, {0, 0}});
  EXPECT_EQ(poly->m_tisoId, -1);
  // The inner point is not part of the stream, so a valid one after loading proves that Serialize
  // worked it out from the outline. PolyRgn then confirms that the point lies inside the triangle.
  EXPECT_TRUE(poly->GetInnerPoint().IsValidPoint());
  EXPECT_TRUE(poly->PolyRgn(&poly->m_innerPoint));
  EXPECT_EQ(r.m_hataage.GetSize(), 0);
}

// Loading has to read everything before it changes the texts or the polygon array. If it assigned
// them while reading, some cut position would lose "keep" or leave a half-read array behind.
TEST(SpTikeiTest, CorruptOrShortStreamIsRefusedCleanly) {
  DocVersion dv(1303);
  const std::string full = Hex(kGround) + Hex("01 00 00 00") + Hex(kPolyArray) + Hex(kFlags);
  // Each cut from zero bytes to one byte short of the end is tried. The complete stream is left
  // out because it loads without an exception.
  for (size_t n = 0; n < full.size(); ++n) {
    CSpTikei r;
    r.SetHataage(0, "keep");
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << "prefix " << n;
    EXPECT_EQ(r.GetHataage(0), "keep") << "prefix " << n;
    EXPECT_EQ(r.GetPolyArray(), nullptr) << "prefix " << n;
  }
  // A 16-bit count of 0xFFFF announces a 32-bit count after it, hence the six bytes in the text
  // cases. EXPECT_THROW accepts no other exception type, so a huge count must end in
  // CArchiveException and not in a failed allocation.
  const std::string bad[] = {
      Hex(kGround) + Hex("02 00 00 00") + Hex("00 00 00 00"),        // presence flag 2
      Hex(kGround) + Hex("ff ff ff ff") + Hex("00 00 00 00"),        // presence flag -1
      Hex(kGround) + Hex("00 00 00 00") + Hex("ff ff ff ff ff ff"),  // text count 0xFFFFFFFF
      Hex(kGround) + Hex("00 00 00 00") + Hex("ff ff ff ff ff 7f"),  // absurd text count
      Hex(kGround) + Hex("01 00 00 00") + Hex("ff ff ff 7f"),        // absurd polygon count
  };
  for (const std::string& bytes : bad) {
    CSpTikei r;
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << ToHex(bytes);
  }
}

TEST(SpTikeiTest, GroundLinesNestedInsideThePolygonsAreRefused) {
  // Each level: empty name, no vertices, polygons present, one shape of kind 1
  // (a ground line) that again holds polygons ... A hostile file of this kind
  // must not run the reader into the ground.
  std::string level = Hex("00 00 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00");
  std::string bytes;
  // Each level is 17 bytes, so the stream is 34,000 bytes long and opens 2,000 nested lines
  // without closing one.
  for (int i = 0; i < 2000; ++i) bytes += level;
  CSpTikei r;
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  try {
    r.Serialize(ar);
    ADD_FAILURE() << "no exception";
  } catch (const CArchiveException& e) {
    // The cause separates a deliberate refusal from simply running out of data, which would also
    // throw CArchiveException. That is why a try block is used here instead of EXPECT_THROW.
    EXPECT_EQ(e.cause(), CArchiveException::badSchema) << e.what();
    // Refused after a few levels, long before the end of the stream.
    EXPECT_GT(ar.Remaining(), bytes.size() / 2);
  }
  EXPECT_EQ(r.GetPolyArray(), nullptr);
}

// The copy must share neither the polygon array nor the polygons in it, because each line deletes
// its own array.
TEST(SpTikeiTest, CopyIsDeepIncludingPolygonsAndFlags) {
  auto g = Make<CSpTikei>({{0, 0}, {10, 0}});
  g->SetName("計画地形");
  g->SetHataage(1, "盛土");
  g->GetAt(1)->flag = 1;
  auto* arr = new CShapeArray;
  CSpTisoPoly* poly = AddPoly(*arr, {{0, 0}, {10, 0}, {0, -5}, {0, 0}}, 3);
  poly->m_prop.m_name = "砂";
  poly->m_prop.m_phi = 30;
  g->SetPolyArray(arr);

  std::unique_ptr<CShape> c(g->Copy());
  auto* copy = dynamic_cast<CSpTikei*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetName(), "計画地形");
  EXPECT_EQ(copy->GetAt(1)->flag, 1);
  EXPECT_EQ(copy->GetHataage(1), "盛土");
  ASSERT_NE(copy->GetPolyArray(), nullptr);
  ASSERT_NE(copy->GetPolyArray(), g->GetPolyArray());
  ASSERT_EQ(copy->GetPolyArray()->GetSize(), 1);
  auto* cpoly = dynamic_cast<CSpTisoPoly*>(copy->GetPolyArray()->GetAt(0));
  ASSERT_NE(cpoly, nullptr);
  ASSERT_NE(cpoly, poly);
  EXPECT_EQ(cpoly->m_prop.m_name, "砂");
  EXPECT_EQ(cpoly->m_tisoId, 3);

  // Now the copy is changed in each part and the source is checked for the old values.
  // EmptyTisoPoly comes last because it deletes the array that holds cpoly, which must not be used
  // afterwards.
  cpoly->m_prop.m_name = "changed";
  cpoly->GetAt(0)->x = 99;
  copy->SetHataage(1, "changed");
  copy->GetAt(0)->y = 5;
  copy->EmptyTisoPoly();
  EXPECT_EQ(poly->m_prop.m_name, "砂");
  EXPECT_EQ(poly->GetAt(0)->x, 0);
  EXPECT_EQ(g->GetHataage(1), "盛土");
  EXPECT_EQ(g->GetAt(0)->y, 0);
  EXPECT_EQ(g->GetPolyArray(), arr);

  // Without polygons the copy has none either.
  auto plain = Make<CSpTikei>({{0, 0}, {1, 1}});
  std::unique_ptr<CShape> pc(plain->Copy());
  EXPECT_EQ(static_cast<CSpTikei*>(pc.get())->GetPolyArray(), nullptr);
}

// ChangeValid rounds to three decimals, 1.23456 to 1.235, and turns coordinates as large as 10000
// or -10000 into NO_VALUE. The same must happen to the polygons the line owns.
TEST(SpTikeiTest, ChangeValidReachesThePolygons) {
  auto g = Make<CSpTikei>({{0, 1.23456}, {10000, 0}});
  auto* arr = new CShapeArray;
  CSpTisoPoly* poly = AddPoly(*arr, {{0, 0}, {-10000, 0}, {5.5556, 1}});
  g->SetPolyArray(arr);
  g->ChangeValid();
  EXPECT_NEAR(g->GetAt(0)->y, 1.235, 1e-12);
  EXPECT_EQ(g->GetAt(1)->x, NO_VALUE);
  EXPECT_EQ(poly->GetAt(1)->x, NO_VALUE);
  EXPECT_NEAR(poly->GetAt(2)->x, 5.556, 1e-12);
}

// SetIDtoTiso looks up a point inside each polygon among the polygons of the other line and takes
// over the id found there. q1 spans x 1 to 9, inside the polygon from 0 to 10, and gets 3; q2
// spans 11 to 19 and gets 4.
TEST(SpTikeiTest, StratumIdsComeFromTheContainingPolygons) {
  CSpTikei a;
  auto* arrA = new CShapeArray;
  AddPoly(*arrA, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 3);
  AddPoly(*arrA, {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}}, 4);
  a.SetPolyArray(arrA);
  EXPECT_TRUE(a.IsDefinedTisoID());

  CSpTikei b;
  auto* arrB = new CShapeArray;
  CSpTisoPoly* q1 = AddPoly(*arrB, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}});
  CSpTisoPoly* q2 = AddPoly(*arrB, {{11, 1}, {19, 1}, {19, 9}, {11, 9}, {11, 1}});
  CSpTisoPoly* q3 = AddPoly(*arrB, {{30, 1}, {39, 1}, {39, 9}, {30, 9}, {30, 1}}, 8);
  CSpTisoPoly* q4 = AddPoly(*arrB, {});  // no outline: no inner point
  b.SetPolyArray(arrB);
  CSpTikei empty;
  // A null source and a source without a polygon array are both accepted and change nothing.
  b.SetIDtoTiso(nullptr);
  b.SetIDtoTiso(&empty);
  EXPECT_EQ(q1->m_tisoId, -1);

  b.SetIDtoTiso(&a);
  EXPECT_EQ(q1->m_tisoId, 3);
  EXPECT_EQ(q2->m_tisoId, 4);
  EXPECT_EQ(q3->m_tisoId, 8);  // found nowhere: unchanged
  EXPECT_EQ(q4->m_tisoId, -1);
  // This is true although q4 still has -1, so one polygon with an id is enough. It turns false
  // once the other three are back at -1.
  EXPECT_TRUE(b.IsDefinedTisoID());
  q1->m_tisoId = q2->m_tisoId = q3->m_tisoId = -1;
  EXPECT_FALSE(b.IsDefinedTisoID());
}

TEST(SpTikeiTest, HkAngleIsTheAngleFromTheVertical) {
  auto g = Make<CSpTikei>({{0, 10}, {10, 0}});
  CDPoint p(5, 5);
  // The line falls at 45 degrees and p lies on it. The second argument chooses between the angle
  // and its supplement: 45 and 180 - 45 = 135.
  EXPECT_NEAR(g->GetHkAngle(&p, 0), 45, 1e-9);
  EXPECT_NEAR(g->GetHkAngle(&p, 1), 135, 1e-9);
}

// ---- Drawing ----

TEST(SpTikeiTest, FlagsAreRedTextsOnPolesWithLeadersAsLongAsTheirShiftJisBytes) {
  // The leader length w is the byte count in Shift_JIS times the font width: 4 * 6 = 24 for "盛土".
  // In UTF-8 the same text has six bytes, so counting the bytes of the source string would give
  // 36.
  struct Case {
    bool print;
    const char* text;
    CPoint pole, leader, textAt;
    int height, width, escapement;
  } cases[] = {
      // Screen (d = +1, m = 1), "盛土" is 4 bytes: w = 24, leader to
      // (350 + 24 cos 30°, 230 - 24 sin 30°) = (370.8, 218); text at y 250 - 22.
      {false, "盛土", {350, 230}, {371, 218}, {350, 228}, 12, 6, 300},
      // Half-width katakana are one byte each: w = 12 -> (360.4, 224).
      {false, "ｱｲ", {350, 230}, {360, 224}, {350, 228}, 12, 6, 300},
      // Print mapping (d = -1, m = 2): w = 48, pole up to 270, leader to
      // (350 + 41.6, 270 + 24), text at 250 + 22.
      {true, "盛土", {350, 270}, {392, 294}, {350, 272}, 24, 12, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestView tv(c.print);
    // Of the four text entries one may be drawn: index 1 is empty, index 2 sits on an invalid
    // vertex and index 3 has no vertex. The counts of two lines and one text below rely on this.
    auto g = Make<CSpTikei>({{15, 15}, {20, 20}, {NO_VALUE, NO_VALUE}});
    g->SetHataage(0, c.text);
    g->SetHataage(2, "invalid vertex");
    g->SetHataage(3, "beyond the vertices");
    const COLORREF colourBefore = tv.dc.GetTextColor();
    const UINT alignBefore = tv.dc.GetTextAlign();
    const LOGFONT fontBefore = tv.dc.GetCurrentFontInfo();
    // The expected pixels are all offsets from this point. The pole is 20 long and the text sits
    // 22 away in both mappings; the font and the leader double in print, and the y direction
    // flips. Escapement is in tenths of a degree, so 300 is 30 degrees.
    ASSERT_EQ(tv.view.LPtoDP(g->GetAt(0)), CPoint(350, 250));
    g->DrawHataage(&tv.view);

    const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pts[0], CPoint(350, 250));
    EXPECT_EQ(lines[0].pts[1], c.pole);
    EXPECT_EQ(lines[1].pts[0], c.pole);
    EXPECT_EQ(lines[1].pts[1], c.leader);
    const auto texts = tv.dc.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].pts[0], c.textAt);
    EXPECT_EQ(texts[0].color, RGB(255, 0, 0));
    EXPECT_EQ(texts[0].textAlign, TA_BASELINE);
    EXPECT_EQ(texts[0].font.height, c.height);
    EXPECT_EQ(texts[0].font.width, c.width);
    EXPECT_EQ(texts[0].font.escapement, c.escapement);
    EXPECT_EQ(texts[0].font.weight, FW_NORMAL);
    EXPECT_EQ(texts[0].font.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(texts[0].font.faceName, "ＭＳ ゴシック");
    // DrawHataage must put back the colour, alignment and font it found, or whatever is drawn next
    // on the same device context would inherit the red slanted text.
    EXPECT_EQ(tv.dc.GetTextColor(), colourBefore);
    EXPECT_EQ(tv.dc.GetTextAlign(), alignBefore);
    EXPECT_EQ(tv.dc.GetCurrentFontInfo(), fontBefore);
  }
}

TEST(SpTikeiTest, DashedLineBreaksAtInvalidVertices) {
  TestView tv;
  CSpTikei empty;
  empty.DrawHasen(&tv.view);
  EXPECT_TRUE(tv.dc.Ops().empty());

  // One NO_VALUE coordinate makes the vertex invalid even though its y is 0. Of the four segments
  // the two touching it are dropped, and the line starts afresh at vertex 2.
  auto g = Make<CSpTikei>({{0, 0}, {NO_VALUE, 0}, {10, 0}, {20, 5}, {25, 5}});
  const LOGPEN before = tv.dc.GetCurrentPenInfo();
  g->DrawHasen(&tv.view);
  const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pts[0], tv.view.LPtoDP(g->GetAt(2)));
  EXPECT_EQ(lines[0].pts[1], tv.view.LPtoDP(g->GetAt(3)));
  EXPECT_EQ(lines[1].pts[1], tv.view.LPtoDP(g->GetAt(4)));
  for (const DrawOp& op : lines) {
    EXPECT_EQ(op.pen.style, PS_DASH);
    EXPECT_EQ(op.pen.width, 1);
    EXPECT_EQ(op.pen.color, RGB(0, 0, 0));
  }
  EXPECT_EQ(tv.dc.GetCurrentPenInfo(), before);
}

TEST(SpTikeiTest, DrawShowsPolygonsOrTheLineAndAlwaysTheFlags) {
  // Each block gets a fresh line and view, so recorded operations do not mix. CalcInnerPoint is
  // called by hand because these polygons were not loaded, and loading is what would otherwise
  // work the point out.
  auto make = [] {
    auto g = Make<CSpTikei>({{0, 10}, {30, 10}});
    g->SetHataage(1, "A");
    auto* arr = new CShapeArray;
    CSpTisoPoly* p = AddPoly(*arr, {{0, 10}, {30, 10}, {30, 0}, {0, 0}, {0, 10}});
    p->m_prop.m_name = "砂";
    p->CalcInnerPoint();
    g->SetPolyArray(arr);
    return g;
  };
  {
    // Polygons with their names; the text colour is black for the names.
    TestView tv;
    auto g = make();
    // Green is set beforehand to show that Draw chooses black for the names itself and does not
    // take over the current colour.
    tv.dc.SetTextColor(RGB(0, 255, 0));
    g->Draw(&tv.view, 0, -1, -1, 1);
    EXPECT_EQ(tv.dc.OpsOf(DrawOp::Kind::Polygon).size(), 1u);
    // The two lines are the pole and the leader of text "A". A third would mean that the ground
    // line was drawn as well as the polygons.
    EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Line).size() == 2u);  // the flag only
    const auto texts = tv.dc.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "砂");
    EXPECT_EQ(texts[0].color, RGB(0, 0, 0));
    EXPECT_EQ(texts[1].text, "A");  // flags last
  }
  {
    // Without names.
    TestView tv;
    auto g = make();
    g->Draw(&tv.view, 0, -1, -1, 0);
    const auto texts = tv.dc.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "A");
  }
  {
    // Selected: the line, thick, instead of the polygons.
    TestView tv;
    auto g = make();
    g->Draw(&tv.view, 1, 0, -1, 1);
    EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Polygon).empty());
    const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_GE(lines.size(), 1u);
    // The first recorded line is the ground line, since the flags are drawn after it. Their pole
    // and leader also count as lines, hence the check for at least one.
    EXPECT_EQ(lines[0].pen.width, 2);
    EXPECT_EQ(tv.dc.OpsOf(DrawOp::Kind::Text).back().text, "A");
  }
  {
    // Vertex highlighting on: the line, thin.
    TestView tv;
    auto g = make();
    // This switch is static and shared by all shapes. It must be reset right after drawing, or the
    // later blocks and tests would run with highlighting on.
    CShape::SetShowHilight(1);
    g->Draw(&tv.view, 0, -1, -1, 1);
    CShape::SetShowHilight(0);
    EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Polygon).empty());
    const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.width, 1);
    EXPECT_EQ(lines[0].pen.style, PS_SOLID);
  }
  {
    // No polygons: the line.
    TestView tv;
    auto g = Make<CSpTikei>({{0, 10}, {30, 10}});
    g->Draw(&tv.view, 0, -1, -1, 1);
    // Two vertices and no texts give exactly one segment.
    EXPECT_EQ(tv.dc.OpsOf(DrawOp::Kind::Line).size(), 1u);
  }
}

}  // namespace
