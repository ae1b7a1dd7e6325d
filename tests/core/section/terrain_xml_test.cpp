// The common terrain file as a whole: the bytes the writer produces, reading
// back what it wrote, reading files written by hand in every file version,
// and refusing what is not terrain data without touching the document.
#include "core/section/terrain_xml_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "platform/core/xml_node.h"
#include "tests/support/round_trip.h"
#include "tests/support/test_util.h"

namespace {

// Read errors are checked against this exact text. HugeFilesAreRefused appends a line break and a
// limit in brackets to it, so a change of wording here reaches those expectations too.
const char* const kRefusal = "TAVIR共通地形データ(XML形式) に対応したデータではありません。";
// A std::string, not a macro, so that + can attach the long literals to it. It must stay above
// kFullDocument: within one source file, objects of namespace scope are initialised in the order
// they are defined, and kFullDocument copies this one while it is being built.
const std::string kHeader = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n";

// CP932 bytes of the Japanese texts used below.
#define SJ_SHAMEN_HOKYOU "\x8e\xce\x96\xca\x95\xe2\x8b\xad"  // 斜面補強
#define SJ_GENBA "\x8c\xbb\x8f\xea"                          // 現場
#define SJ_SOKUSEN "\x91\xaa\x90\xfc"                        // 測線
#define SJ_MORIDO "\x90\xb7\x93\x79"                         // 盛土
// 0x5C is also the ASCII backslash. Code that walks the text byte by byte and gives the backslash
// a meaning would damage this word, which is why it serves as a comment, a feature name and an
// expected value.
#define SJ_CHIHYOUSEN "\x92\x6e\x95\x5c\x90\xfc"             // 地表線 (表 ends in 0x5C)
#define SJ_NENSEIDO "\x94\x53\x90\xab\x93\x79"               // 粘性土
#define SJ_SUII "\x90\x85\x88\xca"                           // 水位
#define SJ_KAJUU "\x89\xd7\x8f\x64"                          // 荷重
// This character belongs to the CP932 extensions and is not in the JIS X 0208 set, so a strict
// Shift_JIS conversion would lose it.
#define SJ_MARU1 "\x87\x40"                                  // ①
#define SJ_CANCEL "\xb7\xac\xdd\xbe\xd9"                     // ｷｬﾝｾﾙ (half-width, one byte each)

// A document with every block filled and one feature of most kinds.
void FillDocument(CZCmnStructure& doc) {
  doc.SetApp("斜面補強", "Ver 2.1", "ｷｬﾝｾﾙ");
  CZCmnJobSite site;
  site.SetSiteName("現場");
  site.SetLineName("測線 No.1");
  site.SetCaseName("盛土");
  // The three characters that need escaping in XML text: the file holds a&amp;b&lt;c&gt; and
  // reading must give back the plain form.
  site.SetSiteNote("a&b<c>");
  site.SetComment(0, "①");
  // Slots 0 and 9 are the first and last of ten. The eight between stay empty but are still
  // written as empty COMMENT elements, since a comment is found again by its position: dropping
  // them would bring this one back in slot 1.
  site.SetComment(9, "地表線");
  // The order is left, right, bottom, top, the same in the AREA element and in GetSiteArea.
  site.SetSiteArea(-5.0, 30.25, -10.0, 20.0);
  // The unset fourth value becomes an empty field, so the line ends in a comma: 1.0,2.0,0.5, and
  // is read back as NO_VALUE.
  site.SetSiteGrid(1.0, 2.0, 0.5, NO_VALUE);
  site.SetSiteAutoGrid(1, 2.5);
  doc.SetSite(site);
  CZCmnCondition cond;
  cond.SetQuake(1);
  cond.SetFsp(1.2);
  cond.SetFspQ(1.0);
  cond.SetKh(0.15);
  doc.SetCond(cond);

  // Gives a shape its coordinates but no vertex number. SetVertexXY rounds to three decimals, and
  // the number stays unset until MakeVertex assigns it.
  auto point = [](double x, double y) {
    CZCmnShape s;
    s.SetVertexXY(x, y);
    return s;
  };
  CZCmnFeature f;
  // RGB puts red in the lowest byte, so this is 0x0000ff. The colours go to the file as that
  // number in six hex digits, which places blue first and red last.
  f.SetGround("地表線", RGB(255, 0, 0));
  CZCmnShape labelled = point(0, 0);
  labelled.SetText("A&B");
  f.AddNewShape(labelled);
  f.AddNewShape(point(10, 5.12345));  // stored as 5.123
  f.AddNewShape(point(20, 5));
  doc.AddNewFeature(f);

  // The same object serves for each feature, so it has to be emptied first: without Init the three
  // ground points would also be corners of the polygon. Reuse works because AddNewFeature stores a
  // copy.
  f.Init();
  f.SetStratumPolygon("粘性土", "clay", 0x123456, 0xabcdef);
  // The arguments are GAMMA_T, GAMMA_S, STRENGTH_C, STRENGTH_PHI, MASATU_N, MASATU_TAUP and
  // TAUP_ONLY, in the order of the elements in the file.
  f.SetStratumProp(18, 19, 10, 30, 5.4, 0.1, true);
  f.AddNewShape(point(0, 0));
  // Shares vertex 1 with the ground point set to 5.12345. The two differ by 0.00045, more than the
  // 0.0001 MakeVertex tolerates, so they meet only because SetVertexXY has already rounded the
  // first to 5.123.
  f.AddNewShape(point(10, 5.123));
  f.AddNewShape(point(10, -5));
  doc.AddNewFeature(f);

  f.Init();
  f.SetSlide("slip", 0x0000ff);
  CZCmnShape s0 = point(0, 0);
  s0.SetType(1, 2);
  // Centre, radius, then start and end angle in radians as seen from the centre. From (5,20) to
  // the point (0,0) the distance is sqrt(25 + 400) = 20.61553 and the angle atan2(-20, -5) =
  // -1.81577. The start angle is given with more digits than the five the file keeps, so it comes
  // back shortened.
  s0.SetArc(5.0, 20.0, 20.61553, -1.8157749, -1.32582);
  f.AddNewShape(s0);
  CZCmnShape s1 = point(20, 5);
  // A strength type of -1 counts as unset: no STRENGTH_TYPE element is written, and reading the
  // file gives -1 again. Arc type 0 is a real value and is written.
  s1.SetType(0, -1);
  s1.SetArc(5.0, 20.0, 20.61553);  // no angles
  f.AddNewShape(s1);
  doc.AddNewFeature(f);

  f.Init();
  f.SetWater("水位", RGB(0, 0, 255), 9.81);
  f.AddNewShape(point(0, -2));
  f.AddNewShape(point(20, -2));
  doc.AddNewFeature(f);

  f.Init();
  f.SetLoad("荷重", 0);
  // The two x positions come first and the two intensities after them; the file keeps this order
  // but gives the intensities one decimal less.
  f.SetLoadDist(2, 8, 10, 10);
  f.SetLoadModel(true, false, true);
  f.AddNewShape(point(2, 1));
  f.AddNewShape(point(8, 4));
  doc.AddNewFeature(f);

  f.Init();
  f.SetLoad("P1", 0);
  // The setter takes x, force, angle while the file holds x, angle, force, so (2.5, 30, 45)
  // becomes 2.500,45.0,30.00. The unequal numbers would show a swap on either side. SetLoadModel
  // is not called here, and the file shows the default of three flags set. With no points added
  // the feature gets no SHAPE element at all.
  f.SetLoadConcent(2.5, 30.0, 45.0);
  doc.AddNewFeature(f);

  f.Init();
  f.SetCartoon("memo", 0x808080);
  // A line has no values of its own. The empty CARTOON_LINE element alone tells the reader that
  // this cartoon is a line and not a circle.
  f.SetCartoonLine();
  f.AddNewShape(point(1, 1));
  f.AddNewShape(point(2, 2));
  doc.AddNewFeature(f);

  f.Init();
  f.SetCartoon("circle", 0x808080);
  f.SetCartoonCircle(3, 4, 1.5);
  doc.AddNewFeature(f);

  f.Init();
  // The type in the file is spelled FT_TEITYAKU, unlike the method name. The file's spelling is
  // what other programs and existing files match on, so the two must not be brought into line
  // there.
  f.SetTeikyaku("anchor", RGB(0, 255, 0));
  doc.AddNewFeature(f);

  f.Init();
  f.SetGroundHara("x", 0);
  // The same point as the very first one, in the last feature, so vertex 0 must be found again
  // across the whole document and not just within a feature.
  f.AddNewShape(point(0, 0));
  doc.AddNewFeature(f);
  // Has to come after the last AddNewFeature. It builds the vertex list from the points of the
  // stored features and gives each shape its number; without it the shapes have no number, and the
  // writer would leave VERTEX_LIST and the SHAPE elements empty.
  doc.MakeVertex();
}

// What FillDocument writes, line by line. Vertices by first occurrence:
// 0 (0,0), 1 (10,5.123), 2 (20,5), 3 (10,-5), 4 (0,-2), 5 (20,-2), 6 (2,1),
// 7 (8,4), 8 (1,1), 9 (2,2).
const std::string kFullDocument =
    kHeader +
    "<TAVIR_APP_COMMON_DATASTRUCTURE>\r\n"
    " <FILE_VERSION>1.40</FILE_VERSION>\r\n"
    " <APPLICATION>\r\n"
    "  <APP_NAME>" SJ_SHAMEN_HOKYOU "</APP_NAME>\r\n"
    "  <APP_VER>Ver 2.1</APP_VER>\r\n"
    "  <NOTE>" SJ_CANCEL "</NOTE>\r\n"
    " </APPLICATION>\r\n"
    " <SITE>\r\n"
    "  <SITE_NAME>" SJ_GENBA "</SITE_NAME>\r\n"
    "  <LINE_NAME>" SJ_SOKUSEN " No.1</LINE_NAME>\r\n"
    "  <CASE_NAME>" SJ_MORIDO "</CASE_NAME>\r\n"
    "  <NOTE>a&amp;b&lt;c&gt;</NOTE>\r\n"
    "  <COMMENT_LIST>\r\n"
    "   <COMMENT>" SJ_MARU1 "</COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT></COMMENT>\r\n"
    "   <COMMENT>" SJ_CHIHYOUSEN "</COMMENT>\r\n"
    "  </COMMENT_LIST>\r\n"
    "  <AREA>-5.000,30.250,-10.000,20.000</AREA>\r\n"
    "  <GRID>1.0,2.0,0.5,</GRID>\r\n"
    "  <AUTOAREA>1</AUTOAREA>\r\n"
    "  <DELTAY>2.5</DELTAY>\r\n"
    " </SITE>\r\n"
    " <VERTEX_LIST>\r\n"
    "  <VERTEX>0,0.000,0.000</VERTEX>\r\n"
    "  <VERTEX>1,10.000,5.123</VERTEX>\r\n"
    "  <VERTEX>2,20.000,5.000</VERTEX>\r\n"
    "  <VERTEX>3,10.000,-5.000</VERTEX>\r\n"
    "  <VERTEX>4,0.000,-2.000</VERTEX>\r\n"
    "  <VERTEX>5,20.000,-2.000</VERTEX>\r\n"
    "  <VERTEX>6,2.000,1.000</VERTEX>\r\n"
    "  <VERTEX>7,8.000,4.000</VERTEX>\r\n"
    "  <VERTEX>8,1.000,1.000</VERTEX>\r\n"
    "  <VERTEX>9,2.000,2.000</VERTEX>\r\n"
    " </VERTEX_LIST>\r\n"
    // ground line: pure red is 0000ff
    " <FEATURE>\r\n"
    "  <NAME>" SJ_CHIHYOUSEN "</NAME>\r\n"
    "  <FEATURE_TYPE>FT_GROUND</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>0000ff</LINE_COLOR>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>0</VERTEX_NUM>\r\n"
    "   <TEXT>A&amp;B</TEXT>\r\n"
    "   <VERTEX_NUM>1</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>2</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    // stratum polygon: N 5.4 written "%.0lf" -> 5; phi "%.4lf"
    " <FEATURE>\r\n"
    "  <NAME>" SJ_NENSEIDO "</NAME>\r\n"
    "  <FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>123456</LINE_COLOR>\r\n"
    "   <PAINT_COLOR>abcdef</PAINT_COLOR>\r\n"
    "   <GAMMA_T>18.000</GAMMA_T>\r\n"
    "   <GAMMA_S>19.000</GAMMA_S>\r\n"
    "   <STRENGTH_C>10.000</STRENGTH_C>\r\n"
    "   <STRENGTH_PHI>30.0000</STRENGTH_PHI>\r\n"
    "   <MASATU_N>5</MASATU_N>\r\n"
    "   <MASATU_TAUP>0.100</MASATU_TAUP>\r\n"
    "   <TAUP_ONLY>1</TAUP_ONLY>\r\n"
    "   <GEOLOGY_NAME>clay</GEOLOGY_NAME>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>0</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>1</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>3</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    // slip surface: radius 20.61553 -> 20.616; angles "%.5lf"
    " <FEATURE>\r\n"
    "  <NAME>slip</NAME>\r\n"
    "  <FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>0000ff</LINE_COLOR>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>0</VERTEX_NUM>\r\n"
    "   <ARC_TYPE>1</ARC_TYPE>\r\n"
    "   <STRENGTH_TYPE>2</STRENGTH_TYPE>\r\n"
    "   <ARC>\r\n"
    "    <CENTER_RADIUS>5.000,20.000,20.616</CENTER_RADIUS>\r\n"
    "    <ANGLE>-1.81577,-1.32582</ANGLE>\r\n"
    "   </ARC>\r\n"
    "   <VERTEX_NUM>2</VERTEX_NUM>\r\n"
    "   <ARC_TYPE>0</ARC_TYPE>\r\n"
    "   <ARC>\r\n"
    "    <CENTER_RADIUS>5.000,20.000,20.616</CENTER_RADIUS>\r\n"
    "   </ARC>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    " <FEATURE>\r\n"
    "  <NAME>" SJ_SUII "</NAME>\r\n"
    "  <FEATURE_TYPE>FT_WATERLINE</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>ff0000</LINE_COLOR>\r\n"
    "   <GAMMA_W>9.810</GAMMA_W>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>4</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>5</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    // distributed load: x "%.3lf", intensities "%.2lf"
    " <FEATURE>\r\n"
    "  <NAME>" SJ_KAJUU "</NAME>\r\n"
    "  <FEATURE_TYPE>FT_LOAD</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>000000</LINE_COLOR>\r\n"
    "   <LOAD_DIST>2.000,8.000,10.00,10.00</LOAD_DIST>\r\n"
    "   <LOAD_MODEL>1,0,1</LOAD_MODEL>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>6</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>7</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    // concentrated load: x, angle, force
    " <FEATURE>\r\n"
    "  <NAME>P1</NAME>\r\n"
    "  <FEATURE_TYPE>FT_LOAD</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>000000</LINE_COLOR>\r\n"
    "   <LOAD_CONCENT>2.500,45.0,30.00</LOAD_CONCENT>\r\n"
    "   <LOAD_MODEL>1,1,1</LOAD_MODEL>\r\n"
    "  </PROPERTY>\r\n"
    " </FEATURE>\r\n"
    " <FEATURE>\r\n"
    "  <NAME>memo</NAME>\r\n"
    "  <FEATURE_TYPE>FT_CARTOON</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>808080</LINE_COLOR>\r\n"
    "   <CARTOON_LINE></CARTOON_LINE>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>8</VERTEX_NUM>\r\n"
    "   <VERTEX_NUM>9</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    " <FEATURE>\r\n"
    "  <NAME>circle</NAME>\r\n"
    "  <FEATURE_TYPE>FT_CARTOON</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>808080</LINE_COLOR>\r\n"
    "   <CARTOON_CIRCLE>3.000,4.000,1.500</CARTOON_CIRCLE>\r\n"
    "  </PROPERTY>\r\n"
    " </FEATURE>\r\n"
    " <FEATURE>\r\n"
    "  <NAME>anchor</NAME>\r\n"
    "  <FEATURE_TYPE>FT_TEITYAKU</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>00ff00</LINE_COLOR>\r\n"
    "  </PROPERTY>\r\n"
    " </FEATURE>\r\n"
    " <FEATURE>\r\n"
    "  <NAME>x</NAME>\r\n"
    "  <FEATURE_TYPE>FT_GROUND_HARA</FEATURE_TYPE>\r\n"
    "  <PROPERTY>\r\n"
    "   <LINE_COLOR>000000</LINE_COLOR>\r\n"
    "  </PROPERTY>\r\n"
    "  <SHAPE>\r\n"
    "   <VERTEX_NUM>0</VERTEX_NUM>\r\n"
    "  </SHAPE>\r\n"
    " </FEATURE>\r\n"
    " <COND>\r\n"
    "  <QUAKEFLAG>1</QUAKEFLAG>\r\n"
    "  <FSP>1.200,1.000</FSP>\r\n"
    "  <KH>0.150</KH>\r\n"
    "  <RRMETHOD>0</RRMETHOD>\r\n"
    " </COND>\r\n"
    "</TAVIR_APP_COMMON_DATASTRUCTURE>\r\n";

// GoogleTest builds a new fixture object for each test, so each starts with its own scratch folder
// and an empty record of messages. The headless UI records a message instead of opening a box,
// which lets the tests run unattended and check the text.
class TerrainXmlTest : public ::testing::Test {
 protected:
  // Stores the bytes exactly as given, with no conversion of text or line ends. A second call with
  // the same name replaces the file, which the loops over cases rely on. The path is returned by
  // value; in calls such as Write(...).c_str() the temporary lives until the full expression ends,
  // so the pointer holds through the read.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.File(name);
    plat::WriteFileBytes(path.c_str(), bytes);
    return path;
  }
  testutil::ScratchDir dir_;
  plat::ScopedHeadlessUi ui_;
};

// Shows how unset values are written. The lists keep their commas, three for AREA and GRID and one
// for FSP, and the flags are written as 0, but DELTAY and KH are left out altogether. An empty
// vertex list still has its opening and closing lines, while no features means no FEATURE element.
TEST_F(TerrainXmlTest, EmptyDocumentIsWrittenByteForByte) {
  CZCmnStructure doc;
  doc.SetApp("斜面補強", "Ver 2.1", "①");
  const std::string path = dir_.File("empty.xml");
  doc.WriteXMLDirect(path.c_str());
  const std::string expected = kHeader +
                               "<TAVIR_APP_COMMON_DATASTRUCTURE>\r\n"
                               " <FILE_VERSION>1.40</FILE_VERSION>\r\n"
                               " <APPLICATION>\r\n"
                               "  <APP_NAME>" SJ_SHAMEN_HOKYOU "</APP_NAME>\r\n"
                               "  <APP_VER>Ver 2.1</APP_VER>\r\n"
                               "  <NOTE>" SJ_MARU1 "</NOTE>\r\n"
                               " </APPLICATION>\r\n"
                               " <SITE>\r\n"
                               "  <SITE_NAME></SITE_NAME>\r\n"
                               "  <LINE_NAME></LINE_NAME>\r\n"
                               "  <CASE_NAME></CASE_NAME>\r\n"
                               "  <NOTE></NOTE>\r\n"
                               "  <COMMENT_LIST>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "   <COMMENT></COMMENT>\r\n"
                               "  </COMMENT_LIST>\r\n"
                               "  <AREA>,,,</AREA>\r\n"
                               "  <GRID>,,,</GRID>\r\n"
                               "  <AUTOAREA>0</AUTOAREA>\r\n"
                               " </SITE>\r\n"
                               " <VERTEX_LIST>\r\n"
                               " </VERTEX_LIST>\r\n"
                               " <COND>\r\n"
                               "  <QUAKEFLAG>0</QUAKEFLAG>\r\n"
                               "  <FSP>,</FSP>\r\n"
                               "  <RRMETHOD>0</RRMETHOD>\r\n"
                               " </COND>\r\n"
                               "</TAVIR_APP_COMMON_DATASTRUCTURE>\r\n";
  const std::string written = plat::ReadFileBytes(path.c_str());
  // The bytes are CP932 with CRLF ends and would be hard to read in a log, so a failure also
  // prints them in hex.
  EXPECT_EQ(written, expected) << testutil::ToHex(written);
  // A write that succeeds makes its path the document's own file.
  EXPECT_EQ(doc.GetXmlFile(), CString(path));
}

TEST_F(TerrainXmlTest, FullDocumentIsWrittenByteForByte) {
  CZCmnStructure doc;
  FillDocument(doc);
  const std::string path = dir_.File("full.xml");
  doc.WriteXMLDirect(path.c_str());
  const std::string written = plat::ReadFileBytes(path.c_str());
  EXPECT_EQ(written, kFullDocument);
}

// The expected values here are those left after the file's rounding, not those FillDocument set:
// radius 20.61553 has become 20.616 and the N of 5.4 has become 5. The last step writes the
// document that was read, which also covers the fields not checked one by one.
TEST_F(TerrainXmlTest, WrittenFileReadsBackEveryBlockAndFeature) {
  CZCmnStructure doc;
  FillDocument(doc);
  const std::string path = dir_.File("full.xml");
  doc.WriteXMLDirect(path.c_str());

  CZCmnStructure back;
  // ASSERT ends the test on failure. The checks further down follow pointers to features and
  // shapes that a document not read would not have.
  ASSERT_TRUE(back.ReadXMLDirect(path.c_str()));
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_EQ(back.GetReadVersion(), 140);
  EXPECT_EQ(back.GetXmlFile(), CString(path));
  EXPECT_EQ(back.GetAppName(), CString("斜面補強"));
  EXPECT_EQ(back.GetAppVersion(), CString("Ver 2.1"));
  EXPECT_EQ(back.GetAppNote(), CString("ｷｬﾝｾﾙ"));

  CZCmnJobSite site;
  back.GetSite(site);
  EXPECT_EQ(site.GetSiteName(), CString("現場"));
  EXPECT_EQ(site.GetLineName(), CString("測線 No.1"));
  EXPECT_EQ(site.GetCaseName(), CString("盛土"));
  EXPECT_EQ(site.GetSiteNote(), CString("a&b<c>"));
  EXPECT_EQ(site.GetComment(0), CString("①"));
  EXPECT_EQ(site.GetComment(1), CString(""));
  EXPECT_EQ(site.GetComment(9), CString("地表線"));
  double a[4], g[4];
  site.GetSiteArea(a[0], a[1], a[2], a[3]);
  site.GetSiteGrid(g[0], g[1], g[2], g[3]);
  EXPECT_DOUBLE_EQ(a[0], -5.0);
  EXPECT_DOUBLE_EQ(a[1], 30.25);
  EXPECT_DOUBLE_EQ(a[2], -10.0);
  EXPECT_DOUBLE_EQ(a[3], 20.0);
  EXPECT_DOUBLE_EQ(g[2], 0.5);
  // NO_VALUE is a marker and not a measured number, so it is compared exactly. It has to be an
  // ordinary value for this to work, since a NaN is never equal to itself.
  EXPECT_EQ(g[3], NO_VALUE);
  int autoArea = 0;
  double deltaY = 0;
  site.GetSiteAutoGrid(autoArea, deltaY);
  EXPECT_EQ(autoArea, 1);
  EXPECT_DOUBLE_EQ(deltaY, 2.5);

  CZCmnCondition cond;
  back.GetCond(cond);
  EXPECT_EQ(cond.GetQuake(), 1);
  EXPECT_DOUBLE_EQ(cond.GetFsp(), 1.2);
  EXPECT_DOUBLE_EQ(cond.GetFspQ(), 1.0);
  EXPECT_DOUBLE_EQ(cond.GetKh(), 0.15);
  EXPECT_EQ(cond.GetRRMethod(), 0);

  // FillDocument adds fifteen points in all, and sharing equal ones leaves ten vertices.
  // GetAtVertex takes a position in the list; after MakeVertex the position and the vertex number
  // agree, which need not be so in a file written by hand.
  ASSERT_EQ(back.GetSizeVertex(), 10);
  EXPECT_EQ(back.GetAtVertex(1)->GetNum(), 1);
  EXPECT_DOUBLE_EQ(back.GetAtVertex(1)->GetY(), 5.123);
  ASSERT_EQ(back.GetSizeFeature(), doc.GetSizeFeature());

  // Polygon: every property and the shared corner points.
  const CZCmnFeature* poly = back.GetAtFeature(1);
  EXPECT_TRUE(poly->IsStratumPolygon());
  CString name, geology;
  COLORREF line = 0, paint = 0;
  poly->GetStratumPolygon(name, geology, line, paint);
  EXPECT_EQ(name, CString("粘性土"));
  EXPECT_EQ(geology, CString("clay"));
  EXPECT_EQ(line, 0x123456u);
  EXPECT_EQ(paint, 0xabcdefu);
  double gt, gs, c, phi, n, taup;
  bool only = false;
  poly->GetStratumProp(gt, gs, c, phi, n, taup, only);
  EXPECT_DOUBLE_EQ(gt, 18);
  EXPECT_DOUBLE_EQ(gs, 19);
  EXPECT_DOUBLE_EQ(c, 10);
  EXPECT_DOUBLE_EQ(phi, 30);
  EXPECT_DOUBLE_EQ(n, 5);  // "%.0lf" of 5.4
  EXPECT_DOUBLE_EQ(taup, 0.1);
  EXPECT_TRUE(only);
  ASSERT_EQ(poly->GetSizeShape(), 3);
  // The third corner, (10,-5), is the first point not already listed by the ground line, which
  // explains the jump from vertex 1 to vertex 3.
  EXPECT_EQ(poly->GetAtShape(2)->GetVertexNum(), 3);

  // Slip surface: types and arcs per point.
  const CZCmnFeature* slide = back.GetAtFeature(2);
  EXPECT_TRUE(slide->IsSlide());
  ASSERT_EQ(slide->GetSizeShape(), 2);
  int arcType = 0, strength = 0;
  slide->GetAtShape(0)->GetType(arcType, strength);
  EXPECT_EQ(arcType, 1);
  EXPECT_EQ(strength, 2);
  double cx, cy, r, s, e;
  slide->GetAtShape(0)->GetArc(cx, cy, r, s, e);
  EXPECT_DOUBLE_EQ(r, 20.616);
  EXPECT_DOUBLE_EQ(s, -1.81577);
  EXPECT_DOUBLE_EQ(e, -1.32582);
  slide->GetAtShape(1)->GetType(arcType, strength);
  EXPECT_EQ(arcType, 0);
  // The element was absent from the file, so this -1 is the reader's default; strength held 2 from
  // the first point and must be overwritten.
  EXPECT_EQ(strength, -1);
  slide->GetAtShape(1)->GetArc(cx, cy, r, s, e);
  EXPECT_DOUBLE_EQ(cx, 5.0);
  // Centre and radius are read without an ANGLE element, and only the angles stay unset.
  EXPECT_EQ(s, NO_VALUE);
  EXPECT_EQ(back.GetAtFeature(0)->GetAtShape(0)->GetText(), CString("A&B"));

  double gw = 0;
  back.GetAtFeature(3)->GetWater(name, line, gw);
  EXPECT_TRUE(back.GetAtFeature(3)->IsWater());
  EXPECT_DOUBLE_EQ(gw, 9.81);
  EXPECT_EQ(line, 0xff0000u);

  const CZCmnFeature* dist = back.GetAtFeature(4);
  EXPECT_TRUE(dist->IsLoadDist());
  double la, lb, lc, ld;
  dist->GetLoadDist(la, lb, lc, ld);
  EXPECT_DOUBLE_EQ(la, 2);
  EXPECT_DOUBLE_EQ(lb, 8);
  EXPECT_DOUBLE_EQ(lc, 10);
  EXPECT_DOUBLE_EQ(ld, 10);
  bool m1, m2, m3;
  dist->GetLoadModel(m1, m2, m3);
  EXPECT_TRUE(m1);
  EXPECT_FALSE(m2);
  EXPECT_TRUE(m3);

  const CZCmnFeature* conc = back.GetAtFeature(5);
  EXPECT_TRUE(conc->IsLoadConcent());
  double x, force, angle;
  // Force comes before angle in the getter too, so the reader has to undo the swap made in the
  // file.
  conc->GetLoadConcent(x, force, angle);
  EXPECT_DOUBLE_EQ(x, 2.5);
  EXPECT_DOUBLE_EQ(force, 30.0);
  EXPECT_DOUBLE_EQ(angle, 45.0);
  EXPECT_EQ(conc->GetSizeShape(), 0);

  EXPECT_TRUE(back.GetAtFeature(6)->IsCartoonLine());
  EXPECT_TRUE(back.GetAtFeature(7)->IsCartoonCircle());
  back.GetAtFeature(7)->GetCartoonCircle(cx, cy, r);
  EXPECT_DOUBLE_EQ(cy, 4.0);
  EXPECT_DOUBLE_EQ(r, 1.5);
  EXPECT_TRUE(back.GetAtFeature(8)->IsTeikyaku());

  // Writing what was read gives the same bytes.
  EXPECT_EQ(back.ToBytes(), kFullDocument);
}

// Every feature kind through a write and a read: the second write equals the first.
TEST_F(TerrainXmlTest, EveryFeatureKindSurvivesAWriteAndARead) {
  // Lambdas without captures convert to plain function pointers, so the table needs no
  // std::function. The last field is a pointer to the query that must hold for the feature after
  // it is read.
  struct Kind {
    const char* label;
    void (*fill)(CZCmnFeature&);
    bool (CZCmnFeature::*is)() const;
  };
  // Colours 1 to 14 are all different and are not checked by name: a colour lost or mixed up in
  // reading changes the second write, and the byte comparison at the end of the loop finds it.
  const Kind kinds[] = {
      {"ground", [](CZCmnFeature& f) { f.SetGround("g", 1); }, &CZCmnFeature::IsGround},
      {"ground hara", [](CZCmnFeature& f) { f.SetGroundHara("gh", 2); }, &CZCmnFeature::IsGroundHara},
      {"stratum line", [](CZCmnFeature& f) { f.SetStratumLine("sl", 3); }, &CZCmnFeature::IsStratumLine},
      {"polygon",
       [](CZCmnFeature& f) {
         f.SetStratumPolygon("p", "砂", 4, 5);
         // Complements the row for the other polygon kind: each of GAMMA_T, GAMMA_S, phi, N and
         // tau is set in one of them and unset in the other, so both forms go through the file.
         // The 0 for the cohesion must stay a 0 and not turn into an unset value.
         f.SetStratumProp(17.5, NO_VALUE, 0, 35.1234, 12, NO_VALUE, false);
       },
       &CZCmnFeature::IsStratumPolygon},
      {"polygon hara",
       [](CZCmnFeature& f) {
         f.SetStratumPolygonHara("ph", "", 6, 7);
         f.SetStratumPropHara(NO_VALUE, 20, 5, NO_VALUE, NO_VALUE, 0.25, true);
       },
       &CZCmnFeature::IsStratumPolygonHara},
      {"slide", [](CZCmnFeature& f) { f.SetSlide("s", 8); }, &CZCmnFeature::IsSlide},
      {"teikyaku", [](CZCmnFeature& f) { f.SetTeikyaku("t", 9); }, &CZCmnFeature::IsTeikyaku},
      {"water", [](CZCmnFeature& f) { f.SetWater("w", 10, NO_VALUE); }, &CZCmnFeature::IsWater},
      {"load dist",
       [](CZCmnFeature& f) {
         f.SetLoad("ld", 11);
         // A negative position and an intensity of zero are real values and must not be taken for
         // missing ones.
         f.SetLoadDist(-1, 1, 0, 5.5);
         f.SetLoadModel(false, true, false);
       },
       &CZCmnFeature::IsLoadDist},
      {"load concent",
       [](CZCmnFeature& f) {
         f.SetLoad("lc", 12);
         f.SetLoadConcent(3, -4, 90);
       },
       &CZCmnFeature::IsLoadConcent},
      {"cartoon line",
       [](CZCmnFeature& f) {
         f.SetCartoon("cl", 13);
         f.SetCartoonLine();
       },
       &CZCmnFeature::IsCartoonLine},
      {"cartoon circle",
       [](CZCmnFeature& f) {
         f.SetCartoon("cc", 14);
         f.SetCartoonCircle(0, 0, 2);
       },
       &CZCmnFeature::IsCartoonCircle},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.label);
    CZCmnStructure doc;
    CZCmnFeature f;
    k.fill(f);
    // One object serves for both points, because AddNewShape copies it. It is not emptied in
    // between, so the second point also carries the text and differs only in what is set after the
    // first copy.
    CZCmnShape p;
    p.SetVertexXY(1, 2);
    p.SetText("label");
    f.AddNewShape(p);
    // Only x is known. The vertex is still listed, with an empty last field, and y must come back
    // as NO_VALUE and not as 0.
    p.SetVertexXY(3, NO_VALUE);
    p.SetType(4, 5);
    // Types and arcs are given to every kind, not just to slides, so the reader has to cope with
    // whatever the writer puts into a SHAPE for that kind.
    p.SetArc(1, 2, 3, 0.5, 1.5);
    f.AddNewShape(p);
    doc.AddNewFeature(f);
    doc.MakeVertex();
    const std::string path = dir_.File("kind.xml");
    doc.WriteXMLDirect(path.c_str());

    CZCmnStructure back;
    ASSERT_TRUE(back.ReadXMLDirect(path.c_str()));
    ASSERT_EQ(back.GetSizeFeature(), 1);
    const CZCmnFeature* got = back.GetAtFeature(0);
    // The outer parentheses are required: a call binds more tightly than ->*, so without them the
    // expression would try to call k.is itself.
    EXPECT_TRUE((got->*k.is)());
    EXPECT_EQ(got->GetName(), f.GetName());
    EXPECT_EQ(got->GetGeology(), f.GetGeology());
    ASSERT_EQ(got->GetSizeShape(), 2);
    EXPECT_EQ(got->GetAtShape(0)->GetText(), CString("label"));
    // After reading, the coordinates are looked up through the vertex list; the shape contributes
    // the number.
    EXPECT_EQ(back.GetAtVertex(got->GetAtShape(1)->GetVertexNum())->GetY(), NO_VALUE);
    EXPECT_EQ(back.ToBytes(), plat::ReadFileBytes(path.c_str()));
  }
}

// Files written by hand: blocks in another order, other line ends and
// indentation, elements this program does not know, and the older versions.
TEST_F(TerrainXmlTest, HandWrittenFilesOfEveryVersionRead) {
  // Builds one file with two variable parts. COND and FEATURE stand before the vertices and the
  // site, so the reader may not depend on the order of blocks, and the shape names its vertices
  // before they appear. FSP and AREA have fewer numbers than they can hold, and GAMMA_T has a
  // leading space.
  auto file = [](const std::string& version, const std::string& geology) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
           "<TAVIR_APP_COMMON_DATASTRUCTURE>\n" +
           version +
           "<COND><FSP>1.5</FSP></COND>\n"
           "<FEATURE><NAME>" SJ_NENSEIDO "</NAME><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE>\n"
           "<PROPERTY><GAMMA_T> 18.5</GAMMA_T>" +
           geology +
           "<UNKNOWN>1</UNKNOWN></PROPERTY>\n"
           "<SHAPE><VERTEX_NUM>1</VERTEX_NUM><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>\n"
           "<VERTEX_LIST><VERTEX>0,1.5,2.5</VERTEX><OTHER>x</OTHER><VERTEX>1,3,4</VERTEX></VERTEX_LIST>\n"
           "<SITE>\t<LINE_NAME>" SJ_SOKUSEN "</LINE_NAME><CASE_NAME>case</CASE_NAME>\n"
           "<COMMENT_LIST><COMMENT>c0</COMMENT><X>skip</X><COMMENT>c1</COMMENT></COMMENT_LIST>\n"
           "<AREA>1,2</AREA></SITE>\n"
           "<APPLICATION><APP_NAME>other</APP_NAME></APPLICATION>\n"
           "</TAVIR_APP_COMMON_DATASTRUCTURE>\n";
  };
  const std::string geology = "<GEOLOGY_NAME>clay</GEOLOGY_NAME>";
  // The first two fields go into the file, the other three are what reading must give. Line name,
  // case name, feature name and geology name are four different texts, so the expected value shows
  // which element it was taken from.
  struct Case {
    std::string versionElement;
    std::string geologyElement;
    int version;
    const char* caseName;
    const char* geology;
  };
  const Case cases[] = {
      // 1.00: the case name is the line name, the geology name the feature name.
      {"<FILE_VERSION>1.00</FILE_VERSION>", geology, 100, "測線", "粘性土"},
      // 1.10: the geology name is the feature name even with GEOLOGY_NAME.
      {"<FILE_VERSION>1.10</FILE_VERSION>", geology, 110, "case", "粘性土"},
      {"<FILE_VERSION>1.20</FILE_VERSION>", geology, 120, "case", "clay"},
      {"<FILE_VERSION>1.20</FILE_VERSION>", "", 120, "case", ""},  // absent: empty
      {"<FILE_VERSION>1.40</FILE_VERSION>", geology, 140, "case", "clay"},
      {"<FILE_VERSION>2.5</FILE_VERSION>", geology, 250, "case", "clay"},  // newer: read as current
      // No version, or none readable: read as the current version, no conversion.
      {"", geology, 140, "case", "clay"},
      {"<FILE_VERSION>v1.0</FILE_VERSION>", geology, 140, "case", "clay"},
      {"<FILE_VERSION>1e300</FILE_VERSION>", geology, 140, "case", "clay"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.versionElement);
    // The same file name in each round, so each case replaces the one before it.
    const std::string path = Write("hand.xml", file(t.versionElement, t.geologyElement));
    CZCmnStructure doc;
    ASSERT_TRUE(doc.ReadXMLDirect(path.c_str()));
    EXPECT_EQ(doc.GetReadVersion(), t.version);
    CZCmnJobSite site;
    doc.GetSite(site);
    EXPECT_EQ(site.GetCaseName(), CString(t.caseName));
    EXPECT_EQ(site.GetLineName(), CString("測線"));
    EXPECT_EQ(site.GetSiteName(), CString(""));
    EXPECT_EQ(site.GetComment(0), CString("c0"));
    // The unknown element between the two comments is passed over and does not take a slot;
    // otherwise c1 would land in slot 2.
    EXPECT_EQ(site.GetComment(1), CString("c1"));
    EXPECT_EQ(site.GetComment(2), CString(""));
    double l, r, b, top;
    site.GetSiteArea(l, r, b, top);
    EXPECT_EQ(l, 1.0);
    EXPECT_EQ(r, 2.0);
    // AREA has two numbers, which fill left and right. The missing ones stay unset instead of
    // becoming 0.
    EXPECT_EQ(b, NO_VALUE);
    EXPECT_EQ(top, NO_VALUE);
    EXPECT_EQ(doc.GetAppName(), CString("other"));
    EXPECT_EQ(doc.GetAppVersion(), CString(""));

    ASSERT_EQ(doc.GetSizeVertex(), 2);
    EXPECT_EQ(doc.GetAtVertex(0)->GetX(), 1.5);
    EXPECT_EQ(doc.GetAtVertex(1)->GetY(), 4.0);
    ASSERT_EQ(doc.GetSizeFeature(), 1);
    const CZCmnFeature* f = doc.GetAtFeature(0);
    EXPECT_EQ(f->GetGeology(), CString(t.geology));
    double gt, gs, c, phi, n, taup;
    // Starts as true so that the check below proves the reader supplied false for the absent
    // TAUP_ONLY. The colours further down start from wrong values for the same reason; their
    // defaults are black for the line and white for the fill.
    bool only = true;
    f->GetStratumProp(gt, gs, c, phi, n, taup, only);
    EXPECT_EQ(gt, 18.5);
    EXPECT_EQ(gs, NO_VALUE);
    EXPECT_FALSE(only);
    CString name, geo;
    COLORREF line = 1, paint = 0;
    f->GetStratumPolygon(name, geo, line, paint);
    EXPECT_EQ(line, 0u);
    EXPECT_EQ(paint, 0xFFFFFFu);
    ASSERT_EQ(f->GetSizeShape(), 2);
    // The first shape names vertex 1, whose x is 3. A reader that ignored the numbers and paired
    // shapes with vertices in file order would give 1.5.
    EXPECT_EQ(doc.GetAtVertex(f->GetAtShape(0)->GetVertexNum())->GetX(), 3.0);

    CZCmnCondition cond;
    doc.GetCond(cond);
    // The single number in FSP fills the first of the two values only.
    EXPECT_EQ(cond.GetFsp(), 1.5);
    EXPECT_EQ(cond.GetFspQ(), NO_VALUE);
    EXPECT_EQ(cond.GetKh(), NO_VALUE);
  }
}

// 1.40 * 100, 1.20 * 100 and 1.00 * 100 are exact after truncation; 1.10 *
// 100 is 110.00000000000001 and truncates to 110.
TEST_F(TerrainXmlTest, VersionIsTheHundredfoldTruncated) {
  // The row 1.199 sets truncation apart from rounding: 119.9 must give 119, where rounding would
  // give 120, the version from which GEOLOGY_NAME is used. The row -0.5 gives -50, so a negative
  // version is taken as it stands. Leading blanks and trailing letters do not prevent a number
  // from being read.
  const std::pair<const char*, int> cases[] = {
      {"1.40", 140}, {"1.20", 120}, {"1.00", 100}, {"1.10", 110}, {" 1.3abc", 130}, {"1.199", 119}, {"-0.5", -50}};
  for (const auto& [text, version] : cases) {
    SCOPED_TRACE(text);
    const std::string path = Write("v.xml", std::string("<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE><FILE_VERSION>") +
                                                text + "</FILE_VERSION></TAVIR_APP_COMMON_DATASTRUCTURE>");
    CZCmnStructure doc;
    ASSERT_TRUE(doc.ReadXMLDirect(path.c_str()));
    EXPECT_EQ(doc.GetReadVersion(), version);
  }
}

// Reading starts the document afresh except for the conditions, which change only if the file has
// a COND element. Init follows the same rule, as InitKeepsTheConditionsAndEmptiesTheRest shows.
TEST_F(TerrainXmlTest, FileWithoutConditionKeepsTheDocumentsConditions) {
  CZCmnStructure doc;
  CZCmnCondition cond;
  cond.SetFsp(1.25);
  cond.SetQuake(1);
  doc.SetCond(cond);
  // Set so that the empty name after reading proves a reset; without it the field would have been
  // empty all along.
  doc.SetApp("before", "", "");
  const std::string path =
      Write("nocond.xml", "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE><FILE_VERSION>1.40</FILE_VERSION>"
                          "</TAVIR_APP_COMMON_DATASTRUCTURE>");
  ASSERT_TRUE(doc.ReadXMLDirect(path.c_str()));
  CZCmnCondition got;
  doc.GetCond(got);
  EXPECT_EQ(got.GetFsp(), 1.25);
  EXPECT_EQ(got.GetQuake(), 1);
  EXPECT_EQ(doc.GetAppName(), CString(""));  // everything else starts afresh
  EXPECT_EQ(doc.GetSizeFeature(), 0);
}

// Everything that is not terrain data is refused with the one message, and
// the document keeps what it held.
TEST_F(TerrainXmlTest, RefusedFilesLeaveTheDocumentUnchanged) {
  // The byte order mark of little-endian UTF-16. The loop then puts a zero byte after each ASCII
  // character, so the content is a well-formed empty document and the encoding is the ground for
  // refusing it.
  std::string utf16 = "\xff\xfe";
  for (char c : std::string("<?xml version=\"1.0\"?><TAVIR_APP_COMMON_DATASTRUCTURE>"
                            "</TAVIR_APP_COMMON_DATASTRUCTURE>")) {
    utf16 += c;
    utf16 += '\0';
  }
  // The two halves of a correct file, split inside the site name. Cases built on them are spoilt
  // in one place each, so the refusal can be put down to that place.
  const std::string good = "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE><SITE><SITE_NAME>";
  const std::string end = "</SITE_NAME></SITE></TAVIR_APP_COMMON_DATASTRUCTURE>";
  const std::pair<const char*, std::string> cases[] = {
      {"other root", "<?xml?><OTHER_DATA><FILE_VERSION>1.40</FILE_VERSION></OTHER_DATA>"},
      {"empty file", ""},
      {"no element", "just text"},
      {"truncated", good + "abc"},
      {"mismatched end tag", good + "abc</SITE></SITE_NAME></TAVIR_APP_COMMON_DATASTRUCTURE>"},
      {"UTF-16", utf16},
      {"not CP932", good + "\x81\x20" + end},  // a lead byte without its trail byte
      {"undefined byte", good + "\xa0\xfd" + end},
  };
  // Filled once, outside the loop, so that damage done by any one refusal stays visible in the
  // cases after it.
  CZCmnStructure doc;
  FillDocument(doc);
  // Gives the document a file path, so the loop can check that a refused file does not take its
  // place.
  doc.WriteXMLDirect(dir_.File("kept.xml").c_str());
  const std::string before = doc.ToBytes();
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    // Clears the record so that exactly one message can be demanded for each case.
    ui_->ClearShown();
    const std::string path = Write("bad.xml", bytes);
    EXPECT_FALSE(doc.ReadXMLDirect(path.c_str()));
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, CString(kRefusal));
    // The type also carries bits for the icon and other options. The mask leaves the choice of
    // buttons, which must be a lone OK.
    EXPECT_EQ(ui_->Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(doc.ToBytes(), before);
    EXPECT_EQ(doc.GetXmlFile(), CString(dir_.File("kept.xml")));
    EXPECT_EQ(doc.GetReadVersion(), 140);
  }
}

// Text in another encoding is refused rather than misread; a declaration of
// the Shift_JIS family in any spelling, none at all, or plain ASCII text in
// any encoding read.
TEST_F(TerrainXmlTest, DeclaredEncodingDecidesForNonAsciiText) {
  const std::string body = "<TAVIR_APP_COMMON_DATASTRUCTURE><SITE><SITE_NAME>";
  const std::string tail = "</SITE_NAME></SITE></TAVIR_APP_COMMON_DATASTRUCTURE>";
  // Read as CP932 these six bytes form three valid pairs, e696, 9ce9 and 9da2, so decoding raises
  // no error and would give wrong characters. Only the declaration or the byte order mark can tell
  // the reader to refuse.
  const std::string utf8Name = "\xe6\x96\x9c\xe9\x9d\xa2";  // 斜面 in UTF-8: also valid CP932 bytes
  const std::string sjisName = "\x8e\xce\x96\xca";            // 斜面 in CP932
  struct Case {
    std::string prolog;
    std::string name;
    bool reads;
    const char* expected;
  };
  // The two EUC-JP bytes are likewise valid CP932, as half-width katakana. Rows with only ASCII
  // text read under a UTF-8 declaration because those bytes mean the same in both encodings. In
  // the refused rows the expected name is empty, since the new document never received one.
  const Case cases[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8Name, false, ""},
      {"\xef\xbb\xbf<?xml version=\"1.0\"?>", utf8Name, false, ""},
      {"<?xml version='1.0' encoding='EUC-JP'?>", "\xbc\xd0", false, ""},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "slope", true, "slope"},
      {"\xef\xbb\xbf<?xml version=\"1.0\"?>", "slope", true, "slope"},
      {"<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>", sjisName, true, "斜面"},
      {"<?xml version=\"1.0\" encoding=\"Windows-31J\"?>", sjisName, true, "斜面"},
      {"<?xml version=\"1.0\"?>", sjisName, true, "斜面"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.prolog + " " + t.expected);
    ui_->ClearShown();
    // A new document for each case, so a name read earlier cannot pass for the result of a later
    // one.
    CZCmnStructure doc;
    EXPECT_EQ(doc.ReadXMLDirect(Write("enc.xml", t.prolog + body + t.name + tail).c_str()), t.reads);
    EXPECT_EQ(ui_->Shown().size(), t.reads ? 0u : 1u);
    CZCmnJobSite site;
    doc.GetSite(site);
    EXPECT_EQ(site.GetSiteName(), CString(t.expected));
  }
}

TEST_F(TerrainXmlTest, MissingFileRaisesAndLeavesTheDocument) {
  CZCmnStructure doc;
  doc.SetApp("keep", "", "");
  // A file that cannot be opened is reported by an exception and one with unsuitable content by a
  // message and false, so callers have to handle both. The last check confirms that no message
  // appears here.
  EXPECT_THROW(doc.ReadXMLDirect(dir_.File("missing.xml").c_str()), CFileException);
  EXPECT_THROW(doc.ReadXMLDirect(dir_.Path().string().c_str()), CFileException);  // a folder
  EXPECT_EQ(doc.GetAppName(), CString("keep"));
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(TerrainXmlTest, FailedWriteKeepsTheOldFileAndPath) {
  CZCmnStructure doc;
  const std::string path = Write("old.xml", "old");
  // This write must succeed first: it sets the path that the failing write below must leave alone.
  doc.WriteXMLDirect(path.c_str());
  // None of these folders exists in the scratch folder, so the file cannot be created.
  const std::string unwritable = dir_.File("no/such/folder/x.xml");
  EXPECT_THROW(doc.WriteXMLDirect(unwritable.c_str()), CFileException);
  EXPECT_EQ(doc.GetXmlFile(), CString(path));
}

// A file with more elements than any cross-section, or larger than any, is
// refused before it is parsed, one nested deeper than the reader goes while
// it is parsed; the refusal names the limit passed.
TEST_F(TerrainXmlTest, HugeFilesAreRefused) {
  std::string many = "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE><VERTEX_LIST>";
  // The limit counts tags. With 500000 allowed this makes 250001 elements and 500002 tags, just
  // over it. At 22 bytes an element the file is about 5.5 MB, far below the size limit, so the
  // number of tags alone decides.
  const int count = CZCmnStructure::kMaxElements / 2 + 1;  // a start and an end tag each
  many.reserve(static_cast<size_t>(count) * 20 + 100);
  for (int i = 0; i < count; ++i) many += "<VERTEX>0,1,2</VERTEX>";
  many += "</VERTEX_LIST></TAVIR_APP_COMMON_DATASTRUCTURE>";
  CZCmnStructure doc;
  EXPECT_FALSE(doc.ReadXMLDirect(Write("many.xml", many).c_str()));
  EXPECT_EQ(doc.GetSizeVertex(), 0);

  // Begins like a proper file and is then stretched with zero bytes to one byte beyond the limit,
  // so the test sits right at the boundary.
  const std::string big = Write("big.xml", "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE>");
  std::filesystem::resize_file(big, CZCmnStructure::kMaxFileBytes + 1);  // sparse
  EXPECT_FALSE(doc.ReadXMLDirect(big.c_str()));

  std::string deep = "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE>", close = "</TAVIR_APP_COMMON_DATASTRUCTURE>";
  // Gives 257 levels with the root, one more than allowed. The end tags are put in front of the
  // earlier ones so that the root closes last; the file is well formed, and its depth is the only
  // ground for refusing it.
  for (int i = 1; i <= CXmlNode::kMaxDepth; ++i) {  // the root and 256 levels below it
    deep += "<SITE>";
    close = "</SITE>" + close;
  }
  EXPECT_FALSE(doc.ReadXMLDirect(Write("deep.xml", deep + close).c_str()));

  // The record is not cleared between the three reads, so the messages stand in the order of the
  // files. Their texts spell out the limits, so a change to one of the constants has to be
  // followed here.
  ASSERT_EQ(ui_->Shown().size(), 3u);
  EXPECT_EQ(ui_->Shown()[0].text, CString(kRefusal) + "\n(タグの数が上限の 500000 を超えています)");
  EXPECT_EQ(ui_->Shown()[1].text, CString(kRefusal) + "\n(ファイルの大きさが上限の 32 MB を超えています)");
  EXPECT_EQ(ui_->Shown()[2].text, CString(kRefusal) + "\n(要素の入れ子が上限の 256 段を超えています)");
}

// Many features side by side are read in one pass over the root's children,
// and FEATURE elements that are not siblings of the first are not features.
TEST_F(TerrainXmlTest, ManyFeaturesReadInOnePass) {
  std::string text = "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE><SITE><FEATURE><NAME>s</NAME></FEATURE></SITE>";
  // The tags are FEATURE, NAME, their two end tags and the lone X, so 60000 rounds make 300000 of
  // the 500000 allowed. The number is large on purpose: looking up each feature by starting again
  // from the first would take some 1.8 billion steps and be plainly slow.
  const int count = 60000;  // five elements each: within the limit
  for (int i = 0; i < count; ++i) text += "<FEATURE><NAME>f</NAME></FEATURE><X/>";
  text += "</TAVIR_APP_COMMON_DATASTRUCTURE>";
  CZCmnStructure doc;
  ASSERT_TRUE(doc.ReadXMLDirect(Write("features.xml", text).c_str()));
  // The first FEATURE in the file decides where features are looked for. It lies in SITE and has
  // no siblings, so the 60000 below the root do not count.
  EXPECT_EQ(doc.GetSizeFeature(), 1);  // the first FEATURE stands alone inside SITE

  // The reverse arrangement: the first FEATURE is now a child of the root, its siblings are found
  // across the X elements between them, and the one inside SITE is left out.
  text = "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE>";
  for (int i = 0; i < count; ++i) text += "<FEATURE><NAME>f</NAME></FEATURE><X/>";
  text += "<SITE><FEATURE><NAME>s</NAME></FEATURE></SITE></TAVIR_APP_COMMON_DATASTRUCTURE>";
  // Read into the same document as before. The count must be exact, so the feature from the first
  // read has to be gone.
  ASSERT_TRUE(doc.ReadXMLDirect(Write("features.xml", text).c_str()));
  EXPECT_EQ(doc.GetSizeFeature(), count);
  EXPECT_EQ(doc.GetAtFeature(count - 1)->GetName(), CString("f"));
}

// Texts of any length are written whole and read back whole.
TEST_F(TerrainXmlTest, LongTextsSurvive) {
  CZCmnStructure doc;
  CZCmnJobSite site;
  // Longer than 255 characters, with the double-byte characters at the very end, so a buffer of
  // that size or a cut through the tail would show in the comparison.
  const CString note(std::string(300, 'n') + "斜面");
  site.SetSiteNote(note);
  doc.SetSite(site);
  const std::string path = dir_.File("long.xml");
  doc.WriteXMLDirect(path.c_str());
  CZCmnStructure back;
  ASSERT_TRUE(back.ReadXMLDirect(path.c_str()));
  back.GetSite(site);
  EXPECT_EQ(site.GetSiteNote(), note);
}

// Numbers from outside: what does not begin with a number, or does not fit,
// leaves the value unset; anything after a number is ignored.
TEST_F(TerrainXmlTest, UnreadableNumbersLeaveValuesUnset) {
  // Each row tries one kind of bad input. The second has an integer too large for an int, then nan
  // and inf, which C number parsing accepts but the reader must not; the third ends in an exponent
  // beyond the range of a double. GRID mixes an empty field, a letter and more numbers than it has
  // places for.
  const std::string text =
      "<?xml?><TAVIR_APP_COMMON_DATASTRUCTURE>"
      "<VERTEX_LIST>"
      "<VERTEX>a,b,c</VERTEX>"
      "<VERTEX>99999999999,nan,inf</VERTEX>"
      "<VERTEX> 7xyz, 2.5m,1e999</VERTEX>"
      "<VERTEX>-3,0x10,-1e-3</VERTEX>"
      "<VERTEX></VERTEX>"
      "</VERTEX_LIST>"
      "<SITE><AUTOAREA>yes</AUTOAREA><DELTAY>,5</DELTAY><GRID>1,,x,4,5,6</GRID></SITE>"
      "<FEATURE><NAME>n</NAME><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE>"
      "<PROPERTY><LINE_COLOR>zz</LINE_COLOR></PROPERTY>"
      "<SHAPE><VERTEX_NUM>x</VERTEX_NUM><VERTEX_NUM>12345678901</VERTEX_NUM><VERTEX_NUM>4</VERTEX_NUM></SHAPE>"
      "</FEATURE>"
      "<COND><QUAKEFLAG>2</QUAKEFLAG><FSP>x,1.3</FSP><KH>-</KH><RRMETHOD>1</RRMETHOD></COND>"
      "</TAVIR_APP_COMMON_DATASTRUCTURE>";
  CZCmnStructure doc;
  ASSERT_TRUE(doc.ReadXMLDirect(Write("numbers.xml", text).c_str()));
  // A VERTEX that cannot be read still takes its place in the list, unlike a shape without a
  // number. Dropping it would move the positions of those after it.
  ASSERT_EQ(doc.GetSizeVertex(), 5);
  struct Expect {
    int id;
    double x, y;
  };
  // An unread number is -1 and an unread coordinate NO_VALUE. Fields are judged one by one: in the
  // third row 7 and 2.5 are kept although the last field is too large.
  const Expect vertices[] = {{-1, NO_VALUE, NO_VALUE},
                             {-1, NO_VALUE, NO_VALUE},
                             {7, 2.5, NO_VALUE},
                             {-3, 16.0, -0.001},  // "%lf" reads hexadecimal too
                             {-1, NO_VALUE, NO_VALUE}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(doc.GetAtVertex(i)->GetNum(), vertices[i].id);
    EXPECT_EQ(doc.GetAtVertex(i)->GetX(), vertices[i].x);
    EXPECT_EQ(doc.GetAtVertex(i)->GetY(), vertices[i].y);
  }
  CZCmnJobSite site;
  doc.GetSite(site);
  // Starts at 9 so that the 0 checked below must come from the reader's handling of "yes".
  int flag = 9;
  double deltaY = 0, g[4];
  site.GetSiteAutoGrid(flag, deltaY);
  EXPECT_EQ(flag, 0);
  // The field before the comma is empty and the 5 after it is not taken in its place.
  EXPECT_EQ(deltaY, NO_VALUE);
  site.GetSiteGrid(g[0], g[1], g[2], g[3]);
  EXPECT_EQ(g[0], 1.0);
  EXPECT_EQ(g[1], NO_VALUE);
  EXPECT_EQ(g[2], NO_VALUE);
  // Each value keeps its own position: the empty and the unreadable field are skipped as unset, 4
  // stays fourth, and 5 and 6 are ignored.
  EXPECT_EQ(g[3], 4.0);

  ASSERT_EQ(doc.GetSizeFeature(), 1);
  const CZCmnFeature* f = doc.GetAtFeature(0);
  CString name;
  COLORREF line = 5;
  f->GetGround(name, line);
  EXPECT_EQ(line, 0u);
  // The shapes whose vertex number cannot be read have no point and are not
  // kept (the file could not hold them).
  ASSERT_EQ(f->GetSizeShape(), 1);
  // The one shape left is the third in the file, and it has moved up to position 0.
  EXPECT_EQ(f->GetAtShape(0)->GetVertexNum(), 4);
  EXPECT_EQ(doc.GetAtVertex(5), nullptr);  // a number past the list names no vertex
  EXPECT_EQ(doc.GetAtVertex(-1), nullptr);

  CZCmnCondition cond;
  doc.GetCond(cond);
  EXPECT_EQ(cond.GetQuake(), 0);  // 2 is stored, but only 1 means examined
  EXPECT_EQ(cond.GetFsp(), NO_VALUE);
  // The second factor is read although the first is not a number, so one bad field does not spoil
  // the rest of the element.
  EXPECT_EQ(cond.GetFspQ(), 1.3);
  EXPECT_EQ(cond.GetKh(), NO_VALUE);
  EXPECT_EQ(cond.GetRRMethod(), 1);
  // A stored 2 is written back as "1" (nonzero).
  EXPECT_NE(doc.ToBytes().find("<QUAKEFLAG>1</QUAKEFLAG>"), std::string::npos);
}

// Points closer than 0.0001 in x and in y are one vertex; 0.0001 apart (the
// double 0.0001 itself, exact against 0) are two. Ids follow first occurrence.
TEST_F(TerrainXmlTest, MakeVertexSharesPointsWithinTheTolerance) {
  CZCmnStructure doc;
  CZCmnFeature a, b;
  a.SetGround("a", 0);
  b.SetStratumLine("b", 0);
  CZCmnShape s;
  // SetVertex keeps the coordinates as given and -1 stands for no number yet. SetVertexXY would
  // round 0.0001 to 0 and the limit could not be tested.
  s.SetVertex(-1, 0.0, 0.0);
  a.AddNewShape(s);
  s.SetVertex(-1, 5.0, 5.0);
  a.AddNewShape(s);
  s.SetVertex(-1, 0.00009, -0.00009);  // same as (0, 0)
  b.AddNewShape(s);
  s.SetVertex(-1, 0.0001, 0.0);  // its own
  b.AddNewShape(s);
  s.SetVertex(-1, 0.0, -0.0001);  // its own
  b.AddNewShape(s);
  s.SetVertex(-1, 5.0, 5.0);
  b.AddNewShape(s);
  doc.AddNewFeature(a);
  doc.AddNewFeature(b);
  doc.MakeVertex();
  // Six points give four vertices: (0,0), (5,5), (0.0001,0) and (0,-0.0001). The second feature
  // therefore gets the numbers 0, 2, 3 and 1, the last one leading back to a point of the first
  // feature.
  ASSERT_EQ(doc.GetSizeVertex(), 4);
  const CZCmnFeature* fb = doc.GetAtFeature(1);
  EXPECT_EQ(fb->GetAtShape(0)->GetVertexNum(), 0);
  EXPECT_EQ(fb->GetAtShape(1)->GetVertexNum(), 2);
  EXPECT_EQ(fb->GetAtShape(2)->GetVertexNum(), 3);
  EXPECT_EQ(fb->GetAtShape(3)->GetVertexNum(), 1);
  EXPECT_EQ(doc.GetAtVertex(0)->GetX(), 0.0);  // the first occurrence is kept
  for (int i = 0; i < doc.GetSizeVertex(); ++i) EXPECT_EQ(doc.GetAtVertex(i)->GetNum(), i);
  // Both differences are about 0.00005, within the tolerance, so the search returns vertex 1. A
  // point without a match gives -1.
  EXPECT_EQ(doc.FindSameXY(5.00005, 4.99995), 1);
  EXPECT_EQ(doc.FindSameXY(7, 7), -1);
  // MakeVertex again rebuilds the same list.
  doc.MakeVertex();
  // The old list is replaced; adding to it would give more than four.
  EXPECT_EQ(doc.GetSizeVertex(), 4);
}

// Shapes given points with SetVertexXY but no MakeVertex have no vertex
// number: their feature gets an empty SHAPE and the vertex list holds only
// the vertices added otherwise.
TEST_F(TerrainXmlTest, ShapesWithoutVertexNumbersWriteNothing) {
  CZCmnStructure doc;
  CZCmnVertex v;
  // Number 3 at position 0: the writer uses the number the vertex carries and not its place in the
  // list. Unset coordinates leave their fields empty, which gives 3,,.
  v.SetXY(3, NO_VALUE, NO_VALUE);
  doc.AddNewVertex(v);
  v.Init();  // number -1: not written
  doc.AddNewVertex(v);
  CZCmnFeature f;
  f.SetGround("g", 0);
  CZCmnShape s;
  s.SetVertexXY(1, 2);
  f.AddNewShape(s);
  doc.AddNewFeature(f);
  const std::string bytes = doc.ToBytes();
  // One unbroken stretch from the vertex list to the start of COND, so an extra vertex or shape
  // line anywhere in it makes the search fail.
  const std::string expected =
      " <VERTEX_LIST>\r\n"
      "  <VERTEX>3,,</VERTEX>\r\n"
      " </VERTEX_LIST>\r\n"
      " <FEATURE>\r\n"
      "  <NAME>g</NAME>\r\n"
      "  <FEATURE_TYPE>FT_GROUND</FEATURE_TYPE>\r\n"
      "  <PROPERTY>\r\n"
      "   <LINE_COLOR>000000</LINE_COLOR>\r\n"
      "  </PROPERTY>\r\n"
      "  <SHAPE>\r\n"
      "  </SHAPE>\r\n"
      " </FEATURE>\r\n"
      " <COND>\r\n";
  EXPECT_NE(bytes.find(expected), std::string::npos) << bytes;
}

TEST_F(TerrainXmlTest, ShapesWithoutAVertexNumberAreNotReadSinceTheyCannotBeWritten) {
  // Unreadable, empty and -1 vertex numbers, each with an arc and a text of
  // its own, between two shapes that name vertices.
  const std::string file = kHeader +
                           "<TAVIR_APP_COMMON_DATASTRUCTURE><FILE_VERSION>1.40</FILE_VERSION>"
                           "<FEATURE><NAME>s</NAME><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><SHAPE>"
                           "<VERTEX_NUM>0</VERTEX_NUM><TEXT>a</TEXT>"
                           "<VERTEX_NUM>M3</VERTEX_NUM><ARC_TYPE>1</ARC_TYPE><TEXT>b</TEXT>"
                           "<VERTEX_NUM></VERTEX_NUM><ARC><CENTER_RADIUS>1,2,3</CENTER_RADIUS></ARC>"
                           "<VERTEX_NUM>-1</VERTEX_NUM><TEXT>c</TEXT>"
                           "<VERTEX_NUM>1</VERTEX_NUM></SHAPE></FEATURE>"
                           "<FEATURE><NAME>g</NAME><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE><SHAPE>"
                           "<VERTEX_NUM>x</VERTEX_NUM></SHAPE></FEATURE>"
                           "</TAVIR_APP_COMMON_DATASTRUCTURE>";
  CZCmnStructure doc;
  // Reads from memory, without a file or a path.
  ASSERT_TRUE(doc.ReadXMLBytes(file));
  ASSERT_EQ(doc.GetSizeFeature(), 2);
  const CZCmnFeature* slide = doc.GetAtFeature(0);
  // Of the five VERTEX_NUM elements the first and the last count. ARC_TYPE, ARC and TEXT belong to
  // the VERTEX_NUM before them and must go with it.
  ASSERT_EQ(slide->GetSizeShape(), 2);
  EXPECT_EQ(slide->GetAtShape(0)->GetVertexNum(), 0);
  EXPECT_EQ(slide->GetAtShape(0)->GetText(), CString("a"));
  EXPECT_EQ(slide->GetAtShape(1)->GetVertexNum(), 1);
  // The texts b and c belonged to dropped shapes. An empty text here shows that they were not
  // passed on to the next shape kept.
  EXPECT_EQ(slide->GetAtShape(1)->GetText(), CString(""));
  // The feature itself stays, even though none of its shapes could be kept.
  EXPECT_EQ(doc.GetAtFeature(1)->GetSizeShape(), 0);
  // What was read writes, reads and writes again to the same bytes.
  bool accepted = false;
  // An empty string means that no difference was found. The flag starts as false and is checked as
  // well, so the test also requires that the helper accepted the file.
  EXPECT_EQ(roundtrip::TerrainRoundTrip(file, accepted), "");
  EXPECT_TRUE(accepted);
}

TEST_F(TerrainXmlTest, InitKeepsTheConditionsAndEmptiesTheRest) {
  CZCmnStructure doc;
  FillDocument(doc);
  const std::string path = dir_.File("f.xml");
  // Gives the document a path, so that the empty path after Init means something.
  doc.WriteXMLDirect(path.c_str());
  doc.Init();
  EXPECT_EQ(doc.GetXmlFile(), CString(""));
  EXPECT_EQ(doc.GetSizeFeature(), 0);
  EXPECT_EQ(doc.GetSizeVertex(), 0);
  EXPECT_EQ(doc.GetAppName(), CString(""));
  CZCmnJobSite site;
  doc.GetSite(site);
  EXPECT_EQ(site.GetSiteName(), CString(""));
  CZCmnCondition cond;
  doc.GetCond(cond);
  EXPECT_EQ(cond.GetKh(), 0.15);
}

TEST(TerrainXmlBlocks, SiteAndConditionAccessors) {
  CZCmnJobSite site;
  // The valid slots are 0 to 9. A write to either side of them is ignored, and reading there gives
  // an empty text.
  site.SetComment(10, "x");
  site.SetComment(-1, "x");
  EXPECT_EQ(site.GetComment(10), CString(""));
  EXPECT_EQ(site.GetComment(-1), CString(""));
  // The flag is reduced to 0 or 1, so 5 comes back as 1.
  site.SetSiteAutoGrid(5, 1.0);
  int flag = 0;
  double dy = 0;
  site.GetSiteAutoGrid(flag, dy);
  EXPECT_EQ(flag, 1);
  CZCmnCondition cond;
  // Methods 0 and 1 are accepted. With 2, a new object still answers 0, the default that is also
  // written to the file as RRMETHOD.
  cond.SetRRMethod(2);
  EXPECT_EQ(cond.GetRRMethod(), 0);
  cond.SetRRMethod(1);
  EXPECT_EQ(cond.GetRRMethod(), 1);
}

}  // namespace
