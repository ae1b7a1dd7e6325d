// The CAD drawing control: figures opened and given, the DXF bytes of a small
// drawing against the group-code layout written out by hand, texts in CP932,
// the reader of polylines by layer (written files, the other entity forms and
// damaged input), a refused target that leaves nothing behind, and the file
// read by a DXF library of its own (when the system has it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/cad_drawing.h"
#include "platform/core/cp932.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/recording_dc.h"
#include "tests/support/test_util.h"

namespace {

// The pairs of a group-code layout: "%3d" code, CR LF, value, CR LF.
std::string Pairs(std::initializer_list<std::pair<int, std::string>> pairs) {
  std::string s;
  for (const auto& [code, value] : pairs) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%3d", code);
    s += std::string(buf) + "\r\n" + value + "\r\n";
  }
  return s;
}

std::string EntitiesOf(const std::string& dxf) {
  const std::string head = Pairs({{0, "SECTION"}, {2, "ENTITIES"}});
  const size_t from = dxf.find(head);
  const size_t to = dxf.find(Pairs({{0, "ENDSEC"}}), from);
  if (from == std::string::npos || to == std::string::npos) return "";
  return dxf.substr(from + head.size(), to - from - head.size());
}

CZ_Dv5Gen6 SmallDrawing() {
  CZ_Dv5Gen6 d;
  d.ClearDrawing();
  d.SetPaper(3, 1, 10.0, 0, 0);  // A3 420 x 297
  d.SetView(1, 210, 148.5, 10, 5);
  d.SetScale(200);
  d.DefineLayer(0, "TIKEI", "TIKEI");
  d.DefineLayer(1, "TEXT", "TEXT");
  d.EndLayerDefinition();
  d.SetLayer(0);
  d.SetLineStyle(-1);
  d.BeginLine();
  d.AddPoint(0, 0);
  d.AddPoint(12.5, -3.25);
  d.EndFigure();
  d.SetLayer(1);
  d.Text("断面", 1, 2, 5, 5, 0, 0, 6);
  d.EndFigure();
  return d;
}

TEST(CadDrawing, FiguresAreEmittedByEndFigureOnTheCurrentLayerAndStyle) {
  CZ_Dv5Gen6 d;
  d.DefineLayer(0, "A", "A");
  d.DefineLayer(1, "B", "B");
  const short dashed = d.DefineLineStyle("破線", 1, 1, RGB(255, 0, 0), RGB(255, 0, 0));
  d.EndFigure();  // nothing open: nothing
  d.SetLayer(1);
  d.SetLineStyle(dashed);
  d.BeginLine();
  d.AddPoint(1, 1);
  d.EndFigure();  // one point is no line
  d.Circle(0, 0, 2);
  d.SetLineStyle(static_cast<short>(0xFFFF));  // the layer's own, as -1
  d.EndFigure();
  d.AddPoint(5, 5);  // no figure open: ignored
  d.BeginLeader("注", 3.5, 3.5, 0);
  d.AddPoint(0, 0);
  d.AddPoint(1, 1);
  d.EndFigure();
  d.EndFigure();  // already emitted
  ASSERT_EQ(d.Entities().size(), 2u);
  EXPECT_EQ(d.Entities()[0].kind, CadEntity::Circle);
  EXPECT_EQ(d.Entities()[0].layer, 1);
  EXPECT_EQ(d.Entities()[0].style, -1);
  EXPECT_EQ(d.Entities()[1].kind, CadEntity::Leader);
  EXPECT_EQ(d.Entities()[1].points.size(), 2u);
  d.ClearDrawing();
  EXPECT_TRUE(d.Entities().empty());
  EXPECT_TRUE(d.Layers().empty());
  EXPECT_TRUE(d.LineStyles().empty());
}

TEST(CadDrawing, DxfEntitiesFollowTheGroupCodeLayout) {
  const std::string dxf = plat::BuildDxf(SmallDrawing());
  // Handles start at 0x20 after the records of the tables and blocks; the
  // model space's block record is "A". The text is 5 mm at 1:200: 5 x 200 /
  // 1000 = 1.0 m high, centred (72 = 1) at its point.
  const std::string cp932 = Utf8ToCp932("断面");
  ASSERT_EQ(cp932, "\x92\x66\x96\xca");
  std::string entities = EntitiesOf(dxf);
  // Blank the two handles, whose numbers depend on the records before them.
  const std::string expected =
      Pairs({{0, "LWPOLYLINE"}, {5, "H"}, {330, "A"}, {100, "AcDbEntity"}, {8, "TIKEI"}, {100, "AcDbPolyline"},
             {90, "2"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {10, "12.5"}, {20, "-3.25"},
             {0, "TEXT"}, {5, "H"}, {330, "A"}, {100, "AcDbEntity"}, {8, "TEXT"}, {100, "AcDbText"},
             {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {40, "1.0"}, {1, cp932}, {7, "STANDARD"}, {72, "1"},
             {11, "1.0"}, {21, "2.0"}, {31, "0.0"}, {100, "AcDbText"}});
  for (size_t at = 0; (at = entities.find("  5\r\n", at)) != std::string::npos;) {
    const size_t value = at + 5, end = entities.find("\r\n", value);
    entities.replace(value, end - value, "H");
    at = value;
  }
  EXPECT_EQ(entities, expected);
  // The header names the version and the code page; the file ends with EOF.
  EXPECT_EQ(dxf.rfind(Pairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"},
                             {3, "ANSI_932"}}), 0),
            0u);
  EXPECT_TRUE(dxf.ends_with(Pairs({{0, "EOF"}})));
  // Both layers are in the layer table under their names.
  EXPECT_NE(dxf.find(Pairs({{2, "TIKEI"}, {70, "0"}, {62, "7"}})), std::string::npos);
  EXPECT_NE(dxf.find(Pairs({{2, "TEXT"}, {70, "0"}, {62, "7"}})), std::string::npos);
}

TEST(CadDrawing, TextsCp932LacksAreReplacedAndLineBreaksBecomeBlanks) {
  CZ_Dv5Gen6 d;
  d.DefineLayer(0, "L", "L");
  d.Text("a\nb\xF0\x9F\x98\x80" "c", 0, 0, 1, 1, 0, 0, 0);  // an emoji CP932 has no code for
  d.EndFigure();
  const std::string dxf = plat::BuildDxf(d);
  EXPECT_NE(dxf.find("\r\na b?c\r\n"), std::string::npos);
  EXPECT_EQ(dxf.find("a\n"), std::string::npos);
}

TEST(CadDrawing, WrittenPolylinesReadBackByLayer) {
  CZ_Dv5Gen6 d = SmallDrawing();
  d.DefineLayer(2, "計画", "計画");
  d.SetLayer(2);
  d.BeginLeader("", 15, 15, 0);  // a leader is a polyline in the file
  d.AddPoint(-1.5, 2);
  d.AddPoint(3, 4.125);
  d.EndFigure();
  const auto read = plat::ReadDxfPolylines(plat::BuildDxf(d));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0], (plat::DxfPolyline{"TIKEI", {{0, 0}, {12.5, -3.25}}, {}}));
  EXPECT_EQ((*read)[1], (plat::DxfPolyline{"計画", {{-1.5, 2}, {3, 4.125}}, {}}));
}

TEST(CadDrawing, ReaderTakesLinesOldPolylinesAndClosedShapes) {
  const std::string file =
      Pairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
             {0, "SECTION"}, {2, "ENTITIES"},
             {0, "LINE"}, {8, "SUII"}, {10, "1"}, {20, "2"}, {30, "0"}, {11, "3.5"}, {21, "-4"}, {31, "0"},
             {0, "POLYLINE"}, {8, "SLIDE"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"},
             {0, "VERTEX"}, {8, "SLIDE"}, {10, "5"}, {20, "6"},
             {0, "VERTEX"}, {8, "SLIDE"}, {10, "7"}, {20, "8"},
             {0, "SEQEND"},
             {0, "CIRCLE"}, {8, "SUII"}, {10, "0"}, {20, "0"}, {40, "1"},
             {0, "LWPOLYLINE"}, {8, "ONE"}, {90, "1"}, {10, "3"}, {20, "3"},  // one point: no line
             {0, "LWPOLYLINE"}, {8, "K"}, {90, "3"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"},
             {10, "1"}, {20, "1"},
             {0, "ENDSEC"}, {0, "EOF"}});
  const auto read = plat::ReadDxfPolylines(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  EXPECT_EQ((*read)[0], (plat::DxfPolyline{"SUII", {{1, 2}, {3.5, -4}}, {}}));
  EXPECT_EQ((*read)[1], (plat::DxfPolyline{"SLIDE", {{5, 6}, {7, 8}}, {}}));
  EXPECT_EQ((*read)[2], (plat::DxfPolyline{"K", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {}}));  // closed: back to the start
  // A file without entities is read as holding none.
  const auto none = plat::ReadDxfPolylines(Pairs({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

// Arcs: an ARC entity is three points (start, middle, end) and one arc; a
// bulge puts the arc's middle between its vertex and the next.
TEST(CadDrawing, ReaderTakesArcsAndBulges) {
  const std::string file = Pairs({{0, "SECTION"}, {2, "ENTITIES"},
             // Centre (10, 20), radius 5, counter-clockwise from 180 to 0
             // degrees: the lower half, (5, 20) by (10, 15) to (15, 20).
             {0, "ARC"}, {8, "SLIDE"}, {10, "10"}, {20, "20"}, {30, "0"}, {40, "5"}, {50, "180"}, {51, "0"},
             // (0, 0) to (2, 0) with bulge 1 (a half circle counter-clockwise):
             // the middle lies right of the chord, at (1, -1), the centre at
             // (1, 0), radius 1; then straight on to (3, 0).
             {0, "LWPOLYLINE"}, {8, "SLIDE"}, {90, "3"}, {70, "0"}, {10, "0"}, {20, "0"}, {42, "1"},
             {10, "2"}, {20, "0"}, {10, "3"}, {20, "0"},
             // Bulge -1 clockwise from (0, 0) to (2, 0): the middle at (1, 1);
             // as an arc counter-clockwise from 0 to 180 degrees.
             {0, "POLYLINE"}, {8, "SLIDE"}, {66, "1"}, {0, "VERTEX"}, {8, "SLIDE"}, {10, "0"}, {20, "0"}, {42, "-1"},
             {0, "VERTEX"}, {8, "SLIDE"}, {10, "2"}, {20, "0"}, {0, "SEQEND"},
             // An arc whose radius prints as 0 is left out.
             {0, "ARC"}, {8, "SLIDE"}, {10, "1"}, {20, "1"}, {40, "0.0000001"}, {50, "0"}, {51, "90"},
             {0, "ENDSEC"}, {0, "EOF"}});
  const auto read = plat::ReadDxfPolylines(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  const auto expect = [](const plat::DxfPolyline& got, const std::vector<CadPoint>& points,
                         const plat::DxfArc& arc) {
    ASSERT_EQ(got.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(got.points[i].x, points[i].x, 1e-12) << i;
      EXPECT_NEAR(got.points[i].y, points[i].y, 1e-12) << i;
    }
    ASSERT_EQ(got.arcs.size(), 1u);
    EXPECT_EQ(got.arcs[0], arc);
  };
  expect((*read)[0], {{5, 20}, {10, 15}, {15, 20}}, plat::DxfArc{0, 10, 20, 5, 180, 0});
  expect((*read)[1], {{0, 0}, {1, -1}, {2, 0}, {3, 0}}, plat::DxfArc{0, 1, 0, 1, 180, 0});
  expect((*read)[2], {{0, 0}, {1, 1}, {2, 0}}, plat::DxfArc{0, 1, 0, 1, 0, 180});

  const std::string entities = Pairs({{0, "SECTION"}, {2, "ENTITIES"}});
  const std::string end = Pairs({{0, "ENDSEC"}, {0, "EOF"}});
  std::string tooMany = entities + Pairs({{0, "LWPOLYLINE"}, {8, "A"}});
  // 5001 vertices, each with a bulge: 10,001 points with the arcs' middles.
  for (size_t i = 0; i <= plat::kDxfMaxPoints / 2; ++i)
    tooMany += Pairs({{10, std::to_string(i)}, {20, "0"}, {42, "0.5"}});
  tooMany += end;
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"an arc without its radius", entities + Pairs({{0, "ARC"}, {10, "1"}, {20, "1"}, {50, "0"}, {51, "90"}}) + end},
      {"an arc of radius 0", entities + Pairs({{0, "ARC"}, {10, "1"}, {20, "1"}, {40, "0"}, {50, "0"}, {51, "9"}}) + end},
      {"an angle that is no number", entities + Pairs({{0, "ARC"}, {10, "1"}, {20, "1"}, {40, "2"}, {50, "x"}}) + end},
      {"an infinite bulge",
       entities + Pairs({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "inf"}, {10, "1"}, {20, "0"}}) + end},
      {"a bulge before any vertex", entities + Pairs({{0, "LWPOLYLINE"}, {42, "1"}, {10, "1"}, {20, "0"}}) + end},
      {"more points than a shape takes", tooMany},
  };
  for (const auto& c : refused) EXPECT_FALSE(plat::ReadDxfPolylines(c.bytes)) << c.what;
}

TEST(CadDrawing, DamagedFilesAreRefused) {
  const std::string good = plat::BuildDxf(SmallDrawing());
  ASSERT_TRUE(plat::ReadDxfPolylines(good));
  const std::string entities = Pairs({{0, "SECTION"}, {2, "ENTITIES"}});
  const std::string lw = Pairs({{0, "LWPOLYLINE"}, {8, "A"}});
  std::string tooMany = entities + lw;
  for (size_t i = 0; i <= plat::kDxfMaxPoints; ++i) tooMany += Pairs({{10, "1"}, {20, "2"}});
  tooMany += Pairs({{0, "ENDSEC"}, {0, "EOF"}});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated in the entities", good.substr(0, good.find("AcDbPolyline") + 20)},
      {"without its end", good.substr(0, good.rfind("EOF") - 6)},
      {"a code that is no number", entities + Pairs({{0, "LINE"}}) + "x1\r\n5\r\n" + Pairs({{0, "ENDSEC"}, {0, "EOF"}})},
      {"a coordinate that is no number", entities + lw + Pairs({{10, "1,5"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}})},
      {"an infinite coordinate", entities + lw + Pairs({{10, "1e999"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}})},
      {"a y without its x", entities + lw + Pairs({{20, "0"}, {0, "ENDSEC"}, {0, "EOF"}})},
      {"a line without its end", entities + Pairs({{0, "LINE"}, {10, "1"}, {20, "2"}, {0, "ENDSEC"}, {0, "EOF"}})},
      {"a polyline never ended", entities + Pairs({{0, "POLYLINE"}, {0, "VERTEX"}, {10, "1"}, {20, "1"},
                                                   {0, "ENDSEC"}, {0, "EOF"}})},
      {"more points than a shape takes", tooMany},
      {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "junk"},
      {"no DXF at all", "\x89PNG\r\n\x1a\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(plat::ReadDxfPolylines(c.bytes)) << c.what;
}

// A refusal at a limit says which limit: a polyline's points counted as
// they are read (LWPOLYLINE, POLYLINE's VERTEX entities) or with the middles
// of its arcs; a file refused for anything else is malformed.
TEST(CadDrawing, ARefusalAtALimitSaysWhich) {
  const std::string entities = Pairs({{0, "SECTION"}, {2, "ENTITIES"}});
  const std::string end = Pairs({{0, "ENDSEC"}, {0, "EOF"}});
  std::string points = entities + Pairs({{0, "LWPOLYLINE"}, {8, "A"}});
  std::string vertices = entities + Pairs({{0, "POLYLINE"}, {8, "A"}});
  std::string bulged = points, bulgedVertices = vertices;
  for (size_t i = 0; i <= plat::kDxfMaxPoints; ++i) {
    points += Pairs({{10, std::to_string(i)}, {20, "0"}});
    vertices += Pairs({{0, "VERTEX"}, {10, std::to_string(i)}, {20, "0"}});
  }
  // 5001 vertices, each with a bulge: 10,001 points with the arcs' middles.
  for (size_t i = 0; i <= plat::kDxfMaxPoints / 2; ++i) {
    bulged += Pairs({{10, std::to_string(i)}, {20, "0"}, {42, "0.5"}});
    bulgedVertices += Pairs({{0, "VERTEX"}, {10, std::to_string(i)}, {20, "0"}, {42, "0.5"}});
  }
  const struct {
    const char* what;
    std::string bytes;
    plat::DxfRefusal why;
  } cases[] = {
      {"a polyline's points", points + end, plat::DxfRefusal::TooManyPoints},
      {"a polyline's vertices", vertices + Pairs({{0, "SEQEND"}}) + end, plat::DxfRefusal::TooManyPoints},
      {"a polyline's points with its arcs' middles", bulged + end, plat::DxfRefusal::TooManyPoints},
      {"vertices with their arcs' middles", bulgedVertices + Pairs({{0, "SEQEND"}}) + end,
       plat::DxfRefusal::TooManyPoints},
      {"a line without its end", entities + Pairs({{0, "LINE"}, {10, "1"}, {20, "2"}}) + end,
       plat::DxfRefusal::Malformed},
  };
  for (const auto& c : cases) {
    plat::DxfRefusal why = plat::DxfRefusal::TooManyEntities;  // each read says its own
    EXPECT_FALSE(plat::ReadDxfPolylines(c.bytes, &why)) << c.what;
    EXPECT_EQ(why, c.why) << c.what;
  }
}

TEST(CadDrawing, SaveFileWritesDxfOnlyAndLeavesNothingWhenRefused) {
  testutil::ScratchDir dir;
  const CZ_Dv5Gen6 d = SmallDrawing();
  EXPECT_EQ(d.SaveFile(dir.File("a.DXF").c_str()), 0);
  EXPECT_EQ(plat::ReadFileBytes(dir.File("a.DXF").c_str()), plat::BuildDxf(d));
  EXPECT_EQ(d.SaveFile(dir.File("b.dvf").c_str()), -1);  // no writer of that format
  EXPECT_EQ(d.SaveFile(dir.File("missing/c.dxf").c_str()), -1);
  std::filesystem::create_directory(dir.File("ro"));
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) {
    EXPECT_EQ(d.SaveFile(dir.File("ro/d.dxf").c_str()), -1);
  }
  EXPECT_EQ(dir.Entries().size(), 2u);  // a.DXF and the folder ro only
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("ro")));
}

TEST(CadDrawing, PreviewDrawsThePaperAndTheEntities) {
  CRecordingDC dc;
  const CZ_Dv5Gen6 d = SmallDrawing();
  d.Draw(&dc, CRect(0, 0, 428, 305));
  // A3 at 1 px/mm in a 420 x 297 inner area: the paper fills it, 1:200 gives
  // 5 px a metre; the line from (0, 0) to (12.5, -3.25) around the centre
  // (10, 5) at (214, 152.5) runs from (164, 177.5) to (226.5, 193.75), rounded.
  bool line = false, text = false;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Polyline))
    if (op.pts.size() == 2 && op.pts[0] == CPoint(164, 178) && op.pts[1] == CPoint(227, 194)) line = true;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text))
    if (op.text == "断面") text = true;
  EXPECT_TRUE(line);
  EXPECT_TRUE(text);
}

// The file as a DXF library reads it: audited without errors, the layers and
// the text in Japanese as written.
TEST(CadDrawing, ADxfLibraryReadsTheFile) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/setup.sh installs it)";
  testutil::ScratchDir dir;
  ASSERT_EQ(SmallDrawing().SaveFile(dir.File("s.dxf").c_str()), 0);
  const std::string script = dir.File("check.py");
  plat::WriteFileBytes(script.c_str(),
                       "import sys, ezdxf\n"
                       "doc = ezdxf.readfile(sys.argv[1])\n"
                       "a = doc.audit()\n"
                       "assert not a.has_errors, [str(e.message) for e in a.errors]\n"
                       "assert doc.dxfversion == 'AC1015'\n"
                       "assert 'TIKEI' in doc.layers and 'TEXT' in doc.layers\n"
                       "t = doc.modelspace().query('TEXT')[0]\n"
                       "assert t.dxf.text == '断面', t.dxf.text\n"
                       "assert abs(t.dxf.height - 1.0) < 1e-9\n");
  EXPECT_EQ(std::system(("/usr/bin/python3 " + script + " " + dir.File("s.dxf")).c_str()), 0);
}

}  // namespace
