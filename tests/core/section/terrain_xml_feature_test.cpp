// Features and shapes of the common terrain file on their own: the FEATURE
// element each kind writes, and reading FEATURE elements written by hand.
#include "core/section/terrain_xml_feature.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/xml_node.h"

namespace {

// The FEATURE element the feature writes (one space of indentation: it
// stands under the root).
std::string Written(const CZCmnFeature& f) {
  CXmlNode root(nullptr);
  root.SetTag("R", 1);
  f.WriteXML(&root);
  std::string bytes = root.ToBytes();
  const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n<R>\r\n";
  const std::string tail = "</R>\r\n";
  EXPECT_EQ(bytes.compare(0, head.size(), head), 0);
  return bytes.substr(head.size(), bytes.size() - head.size() - tail.size());
}

// A feature read from the FEATURE element text (CP932 bytes).
CZCmnFeature Read(const std::string& feature) {
  CXmlNode root(nullptr);
  EXPECT_EQ(root.ReadXmlBytes("<?xml?><R>" + feature + "</R>"), 1);
  CZCmnFeature f;
  f.ReadXML(root.FindTag("FEATURE"));
  return f;
}

CZCmnFeature ReadBack(const CZCmnFeature& f) { return Read(Written(f)); }

TEST(TerrainXmlFeature, TypeOutsideTheTableKeepsNameTypeAndShapes) {
  CZCmnFeature f = Read(
      "<FEATURE><NAME>n</NAME><FEATURE_TYPE>FT_OTHER</FEATURE_TYPE>"
      "<PROPERTY><LINE_COLOR>ff</LINE_COLOR><GEOLOGY_NAME>g</GEOLOGY_NAME></PROPERTY>"
      "<SHAPE><VERTEX_NUM>2</VERTEX_NUM><TEXT>t</TEXT></SHAPE></FEATURE>");
  EXPECT_EQ(f.GetFeatureType(), CString("FT_OTHER"));
  EXPECT_FALSE(f.IsGround());
  CString name;
  COLORREF line = 1;
  f.GetGround(name, line);
  EXPECT_EQ(name, CString("n"));
  EXPECT_EQ(line, 0u);  // no properties for an unknown type
  EXPECT_EQ(f.GetGeology(), CString(""));
  ASSERT_EQ(f.GetSizeShape(), 1);
  EXPECT_EQ(f.GetAtShape(0)->GetVertexNum(), 2);

  EXPECT_EQ(Written(f),
            " <FEATURE>\r\n"
            "  <NAME>n</NAME>\r\n"
            "  <FEATURE_TYPE>FT_OTHER</FEATURE_TYPE>\r\n"
            "  <PROPERTY>\r\n"
            "  </PROPERTY>\r\n"
            "  <SHAPE>\r\n"
            "   <VERTEX_NUM>2</VERTEX_NUM>\r\n"
            "   <TEXT>t</TEXT>\r\n"
            "  </SHAPE>\r\n"
            " </FEATURE>\r\n");
  CZCmnFeature back = ReadBack(f);
  EXPECT_EQ(back.GetFeatureType(), CString("FT_OTHER"));
  ASSERT_EQ(back.GetSizeShape(), 1);
  EXPECT_EQ(back.GetAtShape(0)->GetText(), CString("t"));
}

// Values that are incomplete are not written, and read back as not set.
TEST(TerrainXmlFeature, IncompleteKindValuesAreLeftOut) {
  CZCmnFeature load;
  load.SetLoad("l", 0);
  EXPECT_EQ(Written(load),
            " <FEATURE>\r\n"
            "  <NAME>l</NAME>\r\n"
            "  <FEATURE_TYPE>FT_LOAD</FEATURE_TYPE>\r\n"
            "  <PROPERTY>\r\n"
            "   <LINE_COLOR>000000</LINE_COLOR>\r\n"
            "   <LOAD_MODEL>1,1,1</LOAD_MODEL>\r\n"
            "  </PROPERTY>\r\n"
            " </FEATURE>\r\n");
  CZCmnFeature back = ReadBack(load);
  EXPECT_EQ(back.GetLoadKind(), -1);
  EXPECT_FALSE(back.IsLoadDist());
  EXPECT_FALSE(back.IsLoadConcent());

  load.SetLoadDist(1, 2, 3, NO_VALUE);
  EXPECT_EQ(Written(load).find("LOAD_DIST"), std::string::npos);
  load.SetLoadConcent(1, NO_VALUE, 45);
  EXPECT_EQ(Written(load).find("LOAD_CONCENT"), std::string::npos);

  CZCmnFeature circle;
  circle.SetCartoon("c", 0);
  circle.SetCartoonCircle(1, 2, NO_VALUE);
  EXPECT_EQ(Written(circle).find("<CARTOON_"), std::string::npos);
  EXPECT_EQ(ReadBack(circle).GetCartoonKind(), -1);

  // Unset soil constants are left out; the flag and the geology name are not.
  CZCmnFeature poly;
  poly.SetStratumPolygon("p", "", RGB(0, 0, 255), RGB(255, 255, 255));
  EXPECT_EQ(Written(poly),
            " <FEATURE>\r\n"
            "  <NAME>p</NAME>\r\n"
            "  <FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE>\r\n"
            "  <PROPERTY>\r\n"
            "   <LINE_COLOR>ff0000</LINE_COLOR>\r\n"
            "   <PAINT_COLOR>ffffff</PAINT_COLOR>\r\n"
            "   <TAUP_ONLY>0</TAUP_ONLY>\r\n"
            "   <GEOLOGY_NAME></GEOLOGY_NAME>\r\n"
            "  </PROPERTY>\r\n"
            " </FEATURE>\r\n");
  CZCmnFeature polyBack = ReadBack(poly);
  double gt, gs, c, phi, n, taup;
  bool only = true;
  polyBack.GetStratumProp(gt, gs, c, phi, n, taup, only);
  EXPECT_EQ(gt, NO_VALUE);
  EXPECT_EQ(taup, NO_VALUE);
  EXPECT_FALSE(only);
}

TEST(TerrainXmlFeature, FeatureWithoutPropertyKeepsInitValues) {
  CZCmnFeature f = Read(
      "<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><NAME>p</NAME>"
      "<SHAPE><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>");
  EXPECT_TRUE(f.IsStratumPolygon());
  CString name, geology;
  COLORREF line = 7, paint = 7;
  f.GetStratumPolygon(name, geology, line, paint);
  EXPECT_EQ(name, CString("p"));
  EXPECT_EQ(line, 0u);
  EXPECT_EQ(paint, 0xFFFFFFu);
  bool m1 = false, m2 = false, m3 = false;
  f.GetLoadModel(m1, m2, m3);
  EXPECT_TRUE(m1 && m2 && m3);
  EXPECT_EQ(f.GetSizeShape(), 1);

  CZCmnFeature empty = Read("<FEATURE></FEATURE>");
  EXPECT_EQ(empty.GetName(), CString(""));
  EXPECT_EQ(empty.GetFeatureType(), CString(""));
  EXPECT_EQ(empty.GetSizeShape(), 0);
}

// Properties written by hand: any hexadecimal colour, a sketch line with no
// text, fields beyond the count, flags other than 0 and 1.
TEST(TerrainXmlFeature, HandWrittenPropertiesRead) {
  struct Case {
    const char* color;
    COLORREF expected;
  };
  const Case colors[] = {{"FF", 0xFFu},          {"0x00ff", 0xFFu},        {" 1a2b3c", 0x1A2B3Cu},
                         {"12345678", 0x12345678u}, {"ffffffff", 0xFFFFFFFFu}, {"100000000", 0u},
                         {"-1", 0u},             {"", 0u},                {"g1", 0u}};
  for (const Case& t : colors) {
    SCOPED_TRACE(t.color);
    CZCmnFeature f = Read(std::string("<FEATURE><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><PROPERTY><LINE_COLOR>") +
                          t.color + "</LINE_COLOR></PROPERTY></FEATURE>");
    CString name;
    COLORREF line = 0;
    f.GetSlide(name, line);
    EXPECT_EQ(line, t.expected);
  }

  CZCmnFeature sketch = Read(
      "<FEATURE><FEATURE_TYPE>FT_CARTOON</FEATURE_TYPE><PROPERTY>"
      "<CARTOON_CIRCLE>1,2,3</CARTOON_CIRCLE><CARTOON_LINE></CARTOON_LINE></PROPERTY></FEATURE>");
  EXPECT_TRUE(sketch.IsCartoonLine());  // the line wins when both are there

  CZCmnFeature load = Read(
      "<FEATURE><FEATURE_TYPE>FT_LOAD</FEATURE_TYPE><PROPERTY>"
      "<LOAD_CONCENT>4,30,100,9</LOAD_CONCENT><LOAD_MODEL>0,x</LOAD_MODEL></PROPERTY></FEATURE>");
  EXPECT_TRUE(load.IsLoadConcent());
  double x, force, angle;
  load.GetLoadConcent(x, force, angle);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(angle, 30.0);
  EXPECT_EQ(force, 100.0);
  bool m1, m2, m3;
  load.GetLoadModel(m1, m2, m3);
  EXPECT_FALSE(m1);
  EXPECT_TRUE(m2);  // unreadable: kept
  EXPECT_TRUE(m3);  // absent: kept

  CZCmnFeature poly = Read(
      "<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON_HARA</FEATURE_TYPE><PROPERTY>"
      "<TAUP_ONLY>2</TAUP_ONLY><MASATU_N>abc</MASATU_N><STRENGTH_PHI>3.5e1</STRENGTH_PHI>"
      "</PROPERTY></FEATURE>");
  EXPECT_TRUE(poly.IsStratumPolygonHara());
  double gt, gs, c, phi, n, taup;
  bool only = false;
  poly.GetStratumPropHara(gt, gs, c, phi, n, taup, only);
  EXPECT_TRUE(only);
  EXPECT_EQ(n, NO_VALUE);
  EXPECT_EQ(phi, 35.0);

  CZCmnFeature water = Read(
      "<FEATURE><FEATURE_TYPE>FT_WATERLINE</FEATURE_TYPE><PROPERTY><GAMMA_W>9.8</GAMMA_W>"
      "</PROPERTY></FEATURE>");
  CString name;
  COLORREF line = 3;
  double gw = 0;
  water.GetWater(name, line, gw);
  EXPECT_EQ(gw, 9.8);
  EXPECT_EQ(line, 0u);
}

// The shapes of a feature are runs of siblings in one SHAPE, each starting
// with its VERTEX_NUM; what stands before the first is skipped.
TEST(TerrainXmlFeature, ShapeRunsAreReadAlongTheShapeElement) {
  CZCmnFeature f = Read(
      "<FEATURE><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><SHAPE>"
      "<TEXT>stray</TEXT><ARC_TYPE>9</ARC_TYPE>"
      "<VERTEX_NUM>4</VERTEX_NUM><ARC_TYPE>1</ARC_TYPE><OTHER>o</OTHER><STRENGTH_TYPE>6</STRENGTH_TYPE>"
      "<ARC><ANGLE>0.5,1.5,2.5</ANGLE><CENTER_RADIUS>1,2</CENTER_RADIUS></ARC><TEXT> a b </TEXT>"
      "<VERTEX_NUM></VERTEX_NUM><ARC><CENTER_RADIUS>1,2,3</CENTER_RADIUS></ARC>"
      "<VERTEX_NUM>5</VERTEX_NUM>"
      "</SHAPE></FEATURE>");
  // The run of the empty VERTEX_NUM is read but not kept: a shape without a
  // vertex number has no point, and writing would leave it out.
  ASSERT_EQ(f.GetSizeShape(), 2);
  const CZCmnShape* s = f.GetAtShape(0);
  EXPECT_EQ(s->GetVertexNum(), 4);
  int arcType = 0, strength = 0;
  s->GetType(arcType, strength);
  EXPECT_EQ(arcType, 1);
  EXPECT_EQ(strength, 6);
  double cx, cy, r, a0, a1;
  s->GetArc(cx, cy, r, a0, a1);
  EXPECT_EQ(cx, 1.0);
  EXPECT_EQ(cy, 2.0);
  EXPECT_EQ(r, NO_VALUE);  // two fields: no radius
  EXPECT_EQ(a0, 0.5);
  EXPECT_EQ(a1, 1.5);
  EXPECT_EQ(s->GetText(), CString(" a b "));
  EXPECT_EQ(f.GetAtShape(1)->GetVertexNum(), 5);
  f.GetAtShape(1)->GetType(arcType, strength);
  EXPECT_EQ(arcType, -1);
  f.GetAtShape(1)->GetArc(cx, cy, r);
  EXPECT_EQ(r, NO_VALUE);  // the arc of the run before is not its own
  EXPECT_EQ(f.GetAtShape(2), nullptr);
  EXPECT_EQ(f.GetAtShape(-1), nullptr);

  // Without a radius the arc is not written.
  const std::string bytes = Written(f);
  EXPECT_NE(bytes.find("   <VERTEX_NUM>4</VERTEX_NUM>\r\n"
                       "   <ARC_TYPE>1</ARC_TYPE>\r\n"
                       "   <STRENGTH_TYPE>6</STRENGTH_TYPE>\r\n"
                       "   <TEXT> a b </TEXT>\r\n"
                       "   <VERTEX_NUM>5</VERTEX_NUM>\r\n"),
            std::string::npos)
      << bytes;
}

TEST(TerrainXmlShape, PointsAreRoundedToThreeDecimals) {
  CZCmnShape s;
  s.SetVertex(7, 1, 1);
  s.SetVertexXY(1.23456, NO_VALUE);
  EXPECT_EQ(s.GetVertexNum(), -1);
  EXPECT_EQ(s.GetVertexX(), 1.235);
  EXPECT_EQ(s.GetVertexY(), NO_VALUE);
  s.SetVertexXY(-2.0004, 1e6 + 0.0006);
  EXPECT_EQ(s.GetVertexX(), -2.0);
  EXPECT_EQ(s.GetVertexY(), 1000000.001);

  // The three-value arc keeps the angles; Init clears everything.
  s.SetArc(1, 2, 3, 4, 5);
  s.SetArc(6, 7, 8);
  double cx, cy, r, a0, a1;
  s.GetArc(cx, cy, r, a0, a1);
  EXPECT_EQ(cx, 6.0);
  EXPECT_EQ(a0, 4.0);
  EXPECT_EQ(a1, 5.0);
  s.Init();
  s.GetArc(cx, cy, r, a0, a1);
  EXPECT_EQ(cx, NO_VALUE);
  EXPECT_EQ(a1, NO_VALUE);
}

TEST(TerrainXmlFeature, CopiesAreDeep) {
  CZCmnFeature a;
  a.SetWater("w", 5, 9.81);
  CZCmnShape s;
  s.SetVertex(1, 2, 3);
  a.AddNewShape(s);
  CZCmnFeature b;
  b.SetData(a);
  b.GetAtShape(0)->SetVertexNum(9);
  EXPECT_EQ(a.GetAtShape(0)->GetVertexNum(), 1);
  EXPECT_TRUE(b.IsWater());
  CZCmnFeature c(b);
  b.RemoveShape();
  ASSERT_EQ(c.GetSizeShape(), 1);
  EXPECT_EQ(c.GetAtShape(0)->GetVertexNum(), 9);
  c.SetData(c);
  EXPECT_EQ(c.GetSizeShape(), 1);
  c.Init();
  EXPECT_EQ(c.GetSizeShape(), 0);
  EXPECT_EQ(c.GetName(), CString(""));
}

}  // namespace
