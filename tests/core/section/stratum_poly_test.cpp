/*
 * Checks the stratum polygon CSpTisoPoly, a shape that carries soil constants in m_prop, an id and
 * a back-calculation flag. The tests follow it through indexed property access, archiving,
 * property transfer, copying and drawing. The archive is the shape block, then the soil constants,
 * then the id and flag, and the document version decides which of the later items are present.
 * Drawing is checked through the operations that TestView's device context records. DrawName
 * depends on an inner point that CalcInnerPoint must have set beforehand, and on a name switch
 * shared by all polygons.
 */
#include "core/section/stratum_poly.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::Hex;
using section_test::Load;
using section_test::Make;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// The in-memory twin of CurrentLayout: a value changed here must be changed in the byte strings
// below as well. The id 5 and flag 1 differ from the defaults -1 and 0, so a load that skips them
// is noticed.
std::unique_ptr<CSpTisoPoly> SamplePoly() {
  auto p = Make<CSpTisoPoly>({{1, 2}, {3, 4}});
  p->m_prop = CTisoProp("砂質土", "A", RGB(0x12, 0x34, 0x56), 18, 19, 30, 10, NO_VALUE, NO_VALUE, 10, 1, 0.5, 1,
                        "", 3);
  p->m_prop.m_tauPTable.m_nValue = 25;
  p->m_prop.m_tauPTable.m_tiban = TIBAN_SAND;
  p->m_tisoId = 5;
  p->m_bGyaku = 1;
  return p;
}

// Shape block: name "地層", two vertices (1, 2) and (3, 4).
const char* kShape =
    "04 92 6e 91 77 02 00 00 00"
    " 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 40"
    " 00 00 00 00 00 00 08 40 00 00 00 00 00 00 10 40";
// Soil constants up to τp (see the soil-constant layout).
const char* kPropHead =
    "06 8d bb 8e bf 93 79 12 34 56 00 01 41"
    " 00 00 00 00 00 00 32 40 00 00 00 00 00 00 33 40"
    " 00 00 00 00 00 00 3e 40 00 00 00 00 00 00 24 40"
    " da 1b a6 6b cc 2f c6 c6 da 1b a6 6b cc 2f c6 c6"
    " 00 00 00 00 00 00 24 40 01 00 00 00 00 00 00 00 00 00 e0 3f";
const char* kNoPass = "01 00 00 00";
// The empty text and the class 3 are adjacent in all layouts used here, so they share one string.
const char* kTextAndClass = "00 03 00 00 00";
const char* kTauP = "00 00 00 00 00 00 39 40 06 00 00 00";
const char* kIdAndFlag = "05 00 00 00 01 00 00 00";

// Joins the blocks in stream order, 151 bytes in all. The older layouts below are built from the
// same blocks with some left out.
std::string CurrentLayout() {
  return Hex(kShape) + Hex(kPropHead) + Hex(kNoPass) + Hex(kTextAndClass) + Hex(kTauP) + Hex(kIdAndFlag);
}

TEST(SpTisoPolyTest, Defaults) {
  CSpTisoPoly p;
  EXPECT_EQ(p.WhatKind(), 7);
  EXPECT_STREQ(p.GetName(), "地層");
  EXPECT_EQ(p.m_tisoId, -1);
  EXPECT_EQ(p.m_bGyaku, 0);
  EXPECT_TRUE(p.m_prop.IsEmpty());
  EXPECT_EQ(p.GetPropColor(), RGB(255, 255, 255));
  // The pointer leads to the polygon's own record and not to a copy, so a change made through it
  // changes the polygon.
  EXPECT_EQ(p.GetPropPtr(), &p.m_prop);
}

TEST(SpTisoPolyTest, PropertyIndexes) {
  auto p = SamplePoly();
  // The sample has NO_VALUE in the first two fields and 10 in both m_c and m_c0. Distinct values
  // show that each index reaches its own field.
  p->m_prop.m_coefK = 1.5;
  p->m_prop.m_baseLevel = 100;
  p->m_prop.m_c0 = 12;
  EXPECT_EQ(p->GetPropString(0), "砂質土");
  EXPECT_EQ(p->GetPropString(1), "A");
  EXPECT_EQ(p->GetPropString(2), "");
  EXPECT_EQ(p->GetPropString(-1), "");
  // Indexes 2 to 8 are the doubles from m_gammaT to m_c0. The strings at 0 and 1, the class at 10
  // and numbers outside the list give 0.0 here.
  const double values[] = {0.0, 0.0, 18, 19, 30, 10, 1.5, 100, 12, 0.0, 0.0, 0.0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(p->GetPropValue(i), values[i]) << i;
  EXPECT_EQ(p->GetPropValue(-1), 0.0);
  EXPECT_EQ(p->GetPropInt(10), 3);
  EXPECT_EQ(p->GetPropInt(0), -1);
  // The coefficient flag is 1 in the sample but is not served by an index; UseCoef returns it.
  EXPECT_EQ(p->GetPropInt(9), -1);
  EXPECT_EQ(p->UseCoef(), 1);
}

TEST(SpTisoPolyTest, StoresShapeConstantsIdAndFlag) {
  DocVersion dv(1303);
  auto p = SamplePoly();
  EXPECT_EQ(ToHex(Store(*p)), ToHex(CurrentLayout()));

  CSpTisoPoly q;
  Load(q, CurrentLayout());
  EXPECT_STREQ(q.GetName(), "地層");
  section_test::ExpectCoords(q, {{1, 2}, {3, 4}});
  EXPECT_EQ(q.m_prop.Compare(&p->m_prop), 0);
  // Compare leaves out the ground data, so a lost type would pass the check above.
  EXPECT_EQ(q.m_prop.m_tauPTable.m_tiban, TIBAN_SAND);
  EXPECT_EQ(q.m_tisoId, 5);
  EXPECT_EQ(q.m_bGyaku, 1);
}

TEST(SpTisoPolyTest, ReadsOlderLayouts) {
  {
    // 700: id and flag, but neither the no-pass flag nor the τp ground data.
    DocVersion dv(700);
    CSpTisoPoly q;
    Load(q, Hex(kShape) + Hex(kPropHead) + Hex(kTextAndClass) + Hex(kIdAndFlag));
    EXPECT_EQ(q.m_tisoId, 5);
    EXPECT_EQ(q.m_bGyaku, 1);
    // The soil constants apply their own version limits within the polygon's stream: 700 is enough
    // for the class, but below the 765 of the no-pass flag and the 751 of the ground data.
    EXPECT_EQ(q.m_prop.m_bNoPass, 0);
    EXPECT_EQ(q.m_prop.m_estClass, 3);
    EXPECT_EQ(q.m_prop.m_tauPTable.m_nValue, NO_VALUE);
    EXPECT_EQ(q.m_prop.m_tauPTable.m_tiban, 0);
  }
  {
    // 699: shape and constants only; id -1 and flag 0 stay.
    DocVersion dv(699);
    CSpTisoPoly q;
    Load(q, Hex(kShape) + Hex(kPropHead) + Hex(kTextAndClass));
    EXPECT_EQ(q.m_tisoId, -1);
    EXPECT_EQ(q.m_bGyaku, 0);
    EXPECT_EQ(q.m_prop.m_name, "砂質土");
    EXPECT_EQ(q.m_prop.m_tauP, 0.5);
  }
  {
    // Written as 699: no id and flag follow the constants.
    DocVersion dv(699);
    auto p = SamplePoly();
    // Only the polygon's own items depend on the version when storing. The soil constants are
    // written in full at 699 too, with no-pass flag and ground data.
    EXPECT_EQ(ToHex(Store(*p)),
              ToHex(Hex(kShape) + Hex(kPropHead) + Hex(kNoPass) + Hex(kTextAndClass) + Hex(kTauP)));
  }
}

TEST(SpTisoPolyTest, ShortStreamThrows) {
  DocVersion dv(1303);
  const std::string full = CurrentLayout();
  // The cuts fall in each block in turn, so the shape, the constants and the closing id and flag
  // must all report a short stream.
  for (size_t n = 0; n < full.size(); ++n) {
    CSpTisoPoly q;
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(q.Serialize(ar), CArchiveException) << "prefix " << n;
  }
  // An absurd vertex count is refused before anything is allocated.
  CSpTisoPoly q;
  // An empty name followed by a count of 2147483647. At 16 bytes per vertex, the 81 bytes that
  // follow would hold only five.
  CMemFile f(Hex("00 ff ff ff 7f") + Hex(kPropHead));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(q.Serialize(ar), CArchiveException);
}

TEST(SpTisoPolyTest, SetPropertyTakesOnlyFromStratumPolygons) {
  auto src = SamplePoly();
  src->SetName("地層3");
  CSpTisoPoly dst;
  auto plain = Make<CShape>({{0, 0}});
  plain->SetName("plain");
  // A plain shape has no soil constants to give, so the call changes nothing, and even its name is
  // not taken over.
  dst.SetProperty(plain.get());
  EXPECT_STREQ(dst.GetName(), "地層");
  EXPECT_TRUE(dst.m_prop.IsEmpty());
  dst.SetProperty(nullptr);
  EXPECT_TRUE(dst.m_prop.IsEmpty());

  dst.SetProperty(src.get());
  // The shape name travels together with the constants.
  EXPECT_STREQ(dst.GetName(), "地層3");
  EXPECT_EQ(dst.m_prop.Compare(&src->m_prop), 0);
  EXPECT_EQ(dst.m_prop.m_tauPTable.m_nValue, 25);
  // The id and the back-calculation flag belong to the polygon, not the stratum.
  EXPECT_EQ(dst.m_tisoId, -1);
  EXPECT_EQ(dst.m_bGyaku, 0);
}

TEST(SpTisoPolyTest, CopyIsDeepAndKeepsInnerPointIdAndFlag) {
  auto src = Make<CSpTisoPoly>({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  src->m_prop.m_name = "粘土";
  src->m_prop.m_phi = 25;
  src->m_prop.m_text = "memo";
  src->m_tisoId = 2;
  src->m_bGyaku = 1;
  // The vertex flag and the inner point are set before copying, because the copy must carry them
  // over without working them out again.
  src->GetAt(1)->flag = 1;
  const CDPoint inner = src->CalcInnerPoint();

  // Copy hands over a new object that the caller must delete, so it goes straight into a
  // unique_ptr.
  std::unique_ptr<CShape> c(src->Copy());
  // Copy is called for its CShape result, so the cast proves that the object behind it is still a
  // stratum polygon and was not cut down to the base.
  auto* copy = dynamic_cast<CSpTisoPoly*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->WhatKind(), 7);
  EXPECT_EQ(copy->m_prop.Compare(&src->m_prop), 0);
  EXPECT_EQ(copy->m_prop.m_text, "memo");
  EXPECT_EQ(copy->m_tisoId, 2);
  EXPECT_EQ(copy->m_bGyaku, 1);
  EXPECT_EQ(copy->GetInnerPoint().x, inner.x);
  EXPECT_EQ(copy->GetInnerPoint().y, inner.y);
  EXPECT_EQ(copy->GetAt(1)->flag, 1);

  // Changes to the constants, a vertex and the id of the copy must not reach the source, which
  // would happen if the two shared their points.
  copy->m_prop.m_name = "changed";
  copy->m_prop.m_phi = 1;
  copy->GetAt(0)->x = 99;
  copy->m_tisoId = 9;
  EXPECT_EQ(src->m_prop.m_name, "粘土");
  EXPECT_EQ(src->m_prop.m_phi, 25);
  EXPECT_EQ(src->GetAt(0)->x, 0);
  EXPECT_EQ(src->m_tisoId, 2);
}

TEST(SpTisoPolyTest, DrawFillsWithTheStratumColourAndBlackOutline) {
  TestView tv;
  CSpTisoPoly empty;
  // Without vertices nothing at all may reach the device context, not even an empty polygon.
  empty.Draw(&tv.view, 0, -1, -1, 1);
  EXPECT_TRUE(tv.dc.Ops().empty());

  auto p = Make<CSpTisoPoly>({{0, 0}, {30, 0}, {30, 30}, {0, 0}});
  p->m_prop.m_color = RGB(10, 20, 30);
  // Draw selects its own pen and brush and must put the previous ones back, or later drawing on
  // the same context would inherit them.
  const LOGPEN penBefore = tv.dc.GetCurrentPenInfo();
  const LOGBRUSH brushBefore = tv.dc.GetCurrentBrushInfo();
  p->Draw(&tv.view, 1, 0, 0, 1);
  const auto polys = tv.dc.OpsOf(DrawOp::Kind::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  ASSERT_EQ(polys[0].pts.size(), 4u);
  // The recorded points are device coordinates, so the expected ones go through the view's own
  // mapping.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(polys[0].pts[i], tv.view.LPtoDP(p->GetAt(i))) << i;
  EXPECT_GT(polys[0].pts[0].y, polys[0].pts[2].y);  // screen: y grows downwards
  EXPECT_EQ(polys[0].brush.style, BS_SOLID);
  EXPECT_EQ(polys[0].brush.color, RGB(10, 20, 30));
  EXPECT_EQ(polys[0].pen.style, PS_SOLID);
  EXPECT_EQ(polys[0].pen.color, RGB(0, 0, 0));
  EXPECT_EQ(tv.dc.GetCurrentPenInfo(), penBefore);
  EXPECT_EQ(tv.dc.GetCurrentBrushInfo(), brushBefore);
}

TEST(SpTisoPolyTest, DrawNameCentresTheStratumNameOnTheInnerPoint) {
  for (bool printing : {false, true}) {
    TestView tv;
    tv.dc.SetPrinting(printing);
    auto p = Make<CSpTisoPoly>({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
    p->m_prop.m_name = "盛土";
    p->CalcInnerPoint();
    const CDPoint inner = p->GetInnerPoint();
    const CPoint at = tv.view.LPtoDP(&inner);
    const UINT alignBefore = tv.dc.GetTextAlign();
    p->DrawName(&tv.view);
    const auto texts = tv.dc.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "盛土");
    // Half the font height of 12 is taken off so that top-aligned text is centred vertically on
    // the point: with at.y = 100 the text starts at 94. When printing, the sign turns and it
    // starts at 106.
    EXPECT_EQ(texts[0].pts[0], CPoint(at.x, at.y + (printing ? 6 : -6)));
    EXPECT_EQ(texts[0].font.height, 12);
    EXPECT_EQ(texts[0].font.width, 6);
    EXPECT_EQ(texts[0].font.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(texts[0].font.faceName, "ＭＳ ゴシック");
    EXPECT_EQ(texts[0].textAlign, TA_CENTER | TA_TOP);
    // The alignment is changed only for the name and must be restored, as the context outlives the
    // call.
    EXPECT_EQ(tv.dc.GetTextAlign(), alignBefore);
  }
  {
    // Print mapping doubles the font.
    TestView tv(true);
    auto p = Make<CSpTisoPoly>({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
    p->m_prop.m_name = "盛土";
    p->CalcInnerPoint();
    p->DrawName(&tv.view);
    const auto texts = tv.dc.OpsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, 24);
    EXPECT_EQ(texts[0].font.width, 12);
  }
  {
    // Names switched off, or no inner point yet: nothing.
    TestView tv;
    auto p = Make<CSpTisoPoly>({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
    p->m_prop.m_name = "盛土";
    // Called before CalcInnerPoint on purpose: there is no position for the name yet.
    p->DrawName(&tv.view);
    p->CalcInnerPoint();
    // The inner point now exists, so only the switch can hold the name back.
    CSpTisoPoly::SetShowTisoName(0);
    p->DrawName(&tv.view);
    // The switch is static and outlives this test; left at 0 it would suppress the names in
    // whatever test runs next.
    CSpTisoPoly::SetShowTisoName(1);
    EXPECT_TRUE(tv.dc.Ops().empty());
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
