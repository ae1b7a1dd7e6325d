// The common terrain XML of a case: what the writer puts in the file (bytes
// from the file layout), what a read gives back, what a file in a bad order
// or beyond the limits gives, the update read of the link, and the dialog
// read that must not clear the case before a file was read.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/application/app_command_ids.h"
#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/sketch.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "platform/core/cp932.h"
#include "platform/core/main_messages.h"
#include "tests/app/app_fixture.h"

namespace {
using apptest::AppTest;

constexpr const char* kPointLimitText = "KORVENTA で登録可能な座標データは1000点です。\n(超過分は読み込みません)";

class TerrainXmlTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
    gammaW_ = CCase::GetGammaW();
  }
  void TearDown() override {
    CCase::SetGammaW(gammaW_);
    AppTest::TearDown();
  }
  CCase* Slot(int i) { return app_->GetCaseArray().GetCase(i); }
  static void AddPoints(CShape* s, const std::vector<std::pair<double, double>>& pts) {
    for (const auto& p : pts) s->Add(p.first, p.second);
  }
  static CSpTikei* Ground(CCase* c, int kind) { return static_cast<CSpTikei*>(c->GetShape(kind, 0)); }

  // A section with every kind of shape the exchange carries.
  void FillCase(CCase* c) {
    c->SetGenba("現場A");
    c->SetName("ケース1");
    c->SetBikou("備考");
    c->SetComment(3, "コメント3");
    c->SetArea(-5, 35, 30, -10);
    CSpTikei* planned = Ground(c, SHAPE_PLANNED_GROUND);
    AddPoints(planned, {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
    planned->SetHataage(1, "肩");
    AddPoints(Ground(c, SHAPE_EXISTING_GROUND), {{0, 12}, {30, 12}});
    auto* polygons = new CShapeArray;
    auto* poly = static_cast<CSpTisoPoly*>(CShape::CreateNewElement(SHAPE_STRATUM_POLY));
    AddPoints(poly, {{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -10}, {0, -10}});
    CTisoProp& p = *poly->GetPropPtr();
    p.m_name = "盛土";
    p.m_soilName = "砂質土";
    p.m_color = RGB(200, 100, 50);
    p.m_gammaT = 18;
    p.m_gammaSat = 19;
    p.m_c = 10;
    p.m_phi = 30;
    p.m_tauPTable.m_nValue = 20;
    p.m_tauP = 0.1;
    p.m_bNoPass = 1;
    polygons->Add(poly);
    planned->SetPolyArray(polygons);

    auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
    slip->Add(4, 10);
    slip->Add(16, 4);
    slip->SetStyle(0, SUBERI_LINE);
    slip->SetStyle(1, SUBERI_ARC_3P);
    slip->SetStrengthType(0, STRENGTH_STRATUM);
    slip->SetStrengthType(1, STRENGTH_SPEC1);
    slip->SetOR(15, 20, 12);

    auto* load = static_cast<CSpKaju*>(c->GetShape(SHAPE_LOAD, 0));
    load->m_type = CSpKaju::TYPE_SYUTYU;
    load->m_x1 = 5;
    load->m_q1 = 10;
    load->m_dirType = CSpKaju::DIR_LEFT;
    load->m_bCase[2] = 0;

    auto* sketch = static_cast<CSpCartoon*>(c->GetShape(SHAPE_SKETCH, 0));
    sketch->m_type = CSpCartoon::TYPE_CIRCLE;
    sketch->m_center = CDPoint(12, 14);
    sketch->m_diameter = 4;
    sketch->m_color = RGB(255, 0, 0);
  }

  std::string WriteFile(CCase* c, const std::string& name) {
    app_->GetCaseArray().SetActiveCaseId(0);
    (void)c;
    const std::string path = dir_.File(name);
    app_->WriteCommonTerrainXml(path.c_str());
    return Cp932ToUtf8(plat::ReadFileBytes(path.c_str()));
  }

  // A file of the layout with the given features (each a FEATURE element's
  // inside) over the given vertices.
  std::string File(const std::string& vertices, const std::string& features, const std::string& cond = "") {
    const std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<TAVIR_APP_COMMON_DATASTRUCTURE>\n"
                             "<FILE_VERSION>1.40</FILE_VERSION>\n<SITE><CASE_NAME>読込</CASE_NAME></SITE>\n"
                             "<VERTEX_LIST>" + vertices + "</VERTEX_LIST>\n" + features + cond +
                             "</TAVIR_APP_COMMON_DATASTRUCTURE>\n";
    return Write("in.xml", Utf8ToCp932(text));
  }
  static std::string Vertex(int id, double x, double y) {
    return "<VERTEX>" + std::to_string(id) + "," + std::to_string(x) + "," + std::to_string(y) + "</VERTEX>";
  }
  static std::string Feature(const std::string& type, const std::string& name, std::initializer_list<int> ids,
                             const std::string& props = "") {
    std::string f = "<FEATURE><NAME>" + name + "</NAME><FEATURE_TYPE>" + type + "</FEATURE_TYPE><PROPERTY>" + props +
                    "</PROPERTY><SHAPE>";
    for (int id : ids) f += "<VERTEX_NUM>" + std::to_string(id) + "</VERTEX_NUM>";
    return f + "</SHAPE></FEATURE>\n";
  }
  int Count(const std::string& text) {
    int n = 0;
    for (const auto& m : ui_->Shown()) n += m.text == CString(text.c_str()) ? 1 : 0;
    return n;
  }

  double gammaW_ = 10;
};

TEST_F(TerrainXmlTest, TheWriterFollowsTheLayout) {
  CCase* c = Slot(0);
  FillCase(c);
  const std::string xml = WriteFile(c, "out.xml");
  // The area in the order left, right, bottom, top.
  EXPECT_NE(xml.find("<AREA>-5.000,35.000,-10.000,30.000</AREA>"), std::string::npos);
  EXPECT_NE(xml.find("<COMMENT>コメント3</COMMENT>"), std::string::npos);
  // Direction code 2 is written as an angle of -90: x, angle, force.
  EXPECT_NE(xml.find("<LOAD_CONCENT>5.000,-90.0,10.00</LOAD_CONCENT>"), std::string::npos);
  EXPECT_NE(xml.find("<LOAD_MODEL>1,1,0</LOAD_MODEL>"), std::string::npos);
  // The polygon's seven values and its paint colour (0x00BBGGRR).
  for (const char* s : {"<GAMMA_T>18.000</GAMMA_T>", "<GAMMA_S>19.000</GAMMA_S>", "<STRENGTH_C>10.000</STRENGTH_C>",
                        "<STRENGTH_PHI>30.0000</STRENGTH_PHI>", "<MASATU_N>20</MASATU_N>",
                        "<MASATU_TAUP>0.100</MASATU_TAUP>", "<TAUP_ONLY>1</TAUP_ONLY>", "<PAINT_COLOR>3264c8</PAINT_COLOR>",
                        "<GEOLOGY_NAME>砂質土</GEOLOGY_NAME>"})
    EXPECT_NE(xml.find(s), std::string::npos) << s;
  // The sketch keeps a diameter of 4: the file holds the radius.
  EXPECT_NE(xml.find("<CARTOON_CIRCLE>12.000,14.000,2.000</CARTOON_CIRCLE>"), std::string::npos);
  // The slip's centre on its first point only; the label of the shoulder.
  EXPECT_NE(xml.find("<CENTER_RADIUS>15.000,20.000,12.000</CENTER_RADIUS>"), std::string::npos);
  EXPECT_EQ(xml.find("<CENTER_RADIUS>"), xml.rfind("<CENTER_RADIUS>"));
  EXPECT_NE(xml.find("<TEXT>肩</TEXT>"), std::string::npos);
  // An existing ground line the case does not use is not written: read
  // back it would switch the existing terrain on.
  EXPECT_EQ(xml.find("FT_GROUND_HARA"), std::string::npos);
  EXPECT_NE(xml.find("<RRMETHOD>0</RRMETHOD>"), std::string::npos);
}

TEST_F(TerrainXmlTest, WrittenAndReadBackTheCaseIsTheSame) {
  FillCase(Slot(0));
  const std::string path = dir_.File("trip.xml");
  app_->WriteCommonTerrainXml(path.c_str());
  ui_->MainWindow()->ClearMessages();
  app_->ReadCommonTerrainXmlDirect(path.c_str(), 1);
  CCase* b = Slot(1);
  EXPECT_EQ(b->GetName(), CString("ケース1"));
  EXPECT_EQ(b->GetComment(3), CString("コメント3"));
  EXPECT_DOUBLE_EQ(b->GetAreaLeft(), -5);
  EXPECT_DOUBLE_EQ(b->GetAreaRight(), 35);
  EXPECT_DOUBLE_EQ(b->GetAreaTop(), 30);
  EXPECT_DOUBLE_EQ(b->GetAreaBottom(), -10);
  EXPECT_EQ(Ground(b, SHAPE_PLANNED_GROUND)->GetSize(), 4);
  // The direct read leaves the labels out.
  EXPECT_EQ(Ground(b, SHAPE_PLANNED_GROUND)->GetHataage(1), CString());
  EXPECT_EQ(b->IsEnableHaraTikei(), 0);
  EXPECT_EQ(Ground(b, SHAPE_EXISTING_GROUND)->GetSize(), 0);

  CShapeArray* polygons = Ground(b, SHAPE_PLANNED_GROUND)->GetPolyArray();
  ASSERT_TRUE(polygons);
  ASSERT_EQ(polygons->GetSize(), 1);
  const CTisoProp& p = *static_cast<CSpTisoPoly*>(polygons->GetAt(0))->GetPropPtr();
  EXPECT_EQ(p.m_name, CString("盛土"));
  EXPECT_EQ(p.m_soilName, CString("砂質土"));
  EXPECT_EQ(p.m_color, RGB(200, 100, 50));
  EXPECT_DOUBLE_EQ(p.m_gammaT, 18);
  EXPECT_DOUBLE_EQ(p.m_gammaSat, 19);
  EXPECT_DOUBLE_EQ(p.m_c, 10);
  EXPECT_DOUBLE_EQ(p.m_phi, 30);
  EXPECT_DOUBLE_EQ(p.m_tauPTable.m_nValue, 20);
  EXPECT_DOUBLE_EQ(p.m_tauP, 0.1);
  EXPECT_EQ(p.m_bNoPass, 1);
  EXPECT_EQ(polygons->GetAt(0)->GetSize(), 6);

  auto* slip = static_cast<CSpSuberi*>(b->GetShape(SHAPE_SLIP, 0));
  ASSERT_EQ(slip->GetSize(), 2);
  EXPECT_EQ(slip->GetStyle(1), UINT(SUBERI_ARC_3P));
  EXPECT_EQ(slip->GetStrengthType(0), WORD(STRENGTH_STRATUM));
  EXPECT_EQ(slip->GetStrengthType(1), WORD(STRENGTH_SPEC1));
  // The centre came from the first point; the second, without one, keeps it.
  double cx, cy, r;
  slip->GetOR(&cx, &cy, &r);
  EXPECT_DOUBLE_EQ(cx, 15);
  EXPECT_DOUBLE_EQ(cy, 20);
  EXPECT_DOUBLE_EQ(r, 12);

  auto* load = static_cast<CSpKaju*>(b->GetShape(SHAPE_LOAD, 0));
  EXPECT_TRUE(load->IsSyutyu());
  EXPECT_EQ(load->m_dirType, int(CSpKaju::DIR_ANGLE));
  EXPECT_DOUBLE_EQ(load->m_angle, -90);
  EXPECT_DOUBLE_EQ(load->m_q1, 10);
  EXPECT_EQ(load->m_bCase[2], 0);

  auto* sketch = static_cast<CSpCartoon*>(b->GetShape(SHAPE_SKETCH, 0));
  EXPECT_EQ(sketch->m_type, int(CSpCartoon::TYPE_CIRCLE));
  EXPECT_DOUBLE_EQ(sketch->m_diameter, 4);
  EXPECT_EQ(sketch->m_color, RGB(255, 0, 0));

  // Redraw, modified, cases refreshed, in that order.
  const auto& m = ui_->MainWindow()->Messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].message, UINT(WM_COMMAND));
  EXPECT_EQ(m[0].wParam, WPARAM(ID_REDRAW_CASE));
  EXPECT_EQ(m[1].message, UINT(UM_SET_MODIFIED));
  EXPECT_EQ(m[2].message, UINT(UM_REFRESH_CASES));
}

TEST_F(TerrainXmlTest, AnExistingTerrainInUseComesBackInUse) {
  CCase* c = Slot(0);
  FillCase(c);
  c->SetEnableHaraTikei(1);
  const std::string path = dir_.File("hara.xml");
  app_->WriteCommonTerrainXml(path.c_str());
  app_->ReadCommonTerrainXmlDirect(path.c_str(), 1);
  EXPECT_EQ(Slot(1)->IsEnableHaraTikei(), 1);
  EXPECT_EQ(Ground(Slot(1), SHAPE_EXISTING_GROUND)->GetSize(), 2);
}

TEST_F(TerrainXmlTest, FeaturesOutOfOrderOrBeyondTheLimit) {
  std::string vertices;
  for (int i = 0; i < 1500; ++i) vertices += Vertex(i, i * 0.01, 5);
  const std::string polygon = Feature("FT_STRATUM_POLYGON", "早すぎる", {0, 1, 2});
  std::initializer_list<int> few = {0, 1, 2};
  std::vector<int> all(1500);
  for (int i = 0; i < 1500; ++i) all[static_cast<size_t>(i)] = i;
  std::string ground = "<FEATURE><NAME>地表</NAME><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE><PROPERTY/><SHAPE>";
  for (int id : all) ground += "<VERTEX_NUM>" + std::to_string(id) + "</VERTEX_NUM>";
  ground += "</SHAPE></FEATURE>\n";
  const std::string path = File(vertices, polygon + ground + Feature("FT_GROUND", "二本目", few) +
                                              Feature("FT_WATERLINE", "水", few, "<GAMMA_W>-1</GAMMA_W>"),
                                "<COND><QUAKEFLAG>1</QUAKEFLAG><RRMETHOD>1</RRMETHOD></COND>");
  CCase::SetGammaW(9.81);
  app_->ReadCommonTerrainXmlDirect(path.c_str(), 2);
  CCase* c = Slot(2);
  // The polygon before any ground line is dropped; the second ground line
  // is skipped; 1500 points give 1000 and one message.
  EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetPolyArray(), nullptr);
  EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetName(), CString("地表"));
  EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetSize(), 1000);
  EXPECT_EQ(Count(kPointLimitText), 1);
  // A negative unit weight of water gives 10.
  EXPECT_DOUBLE_EQ(CCase::GetGammaW(), 10);
  // The direct read takes no conditions, so no RR preparation either.
  EXPECT_EQ(c->IsQuake(), 0);
}

TEST_F(TerrainXmlTest, TheDialogReadTakesTheConditionsAndTheRRFlag) {
  const std::string path =
      File(Vertex(0, 0, 10) + Vertex(1, 10, 10) + Vertex(2, 20, 0), Feature("FT_GROUND", "地表", {0, 1, 2}),
           "<COND><QUAKEFLAG>1</QUAKEFLAG><FSP>1.200,1.000</FSP><KH>0.150</KH><RRMETHOD>1</RRMETHOD></COND>");
  CCase* c = Slot(0);
  c->SetModel(1);
  app_->GetCaseArray().SetActiveCaseId(0);
  desktop_->ScriptFile(path.c_str());
  app_->OnCommand(ID_XML_TERRAIN_READ);
  EXPECT_EQ(c->IsQuake(), 1);
  EXPECT_DOUBLE_EQ(c->GetPFs(0), 1.2);
  EXPECT_DOUBLE_EQ(c->GetPFs(1), 1.0);
  EXPECT_DOUBLE_EQ(c->GetKh(), 0.15);
  EXPECT_EQ(c->GetName(), CString("読込"));
  // The RR preparation puts the model back to the normal one.
  EXPECT_EQ(c->GetModel(), 0);
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_TRUE(desktop_->FileChoices()[0].open);
  EXPECT_EQ(desktop_->FileChoices()[0].filter, CString("TAVIR共通地形データ(XML形式) (*.xml)|*.xml|"));
}

// Conditions no dialog allows (Fsp 1e308 or above 99, Kh above 1) are not
// taken: the case keeps its own, and the user is told which; those within
// the range are.
TEST_F(TerrainXmlTest, TheDialogReadTakesNoConditionOutsideItsRange) {
  const std::string path =
      File(Vertex(0, 0, 10) + Vertex(1, 10, 10) + Vertex(2, 20, 0), Feature("FT_GROUND", "地表", {0, 1, 2}),
           "<COND><QUAKEFLAG>1</QUAKEFLAG><FSP>1e308,99.5</FSP><KH>1.5</KH><RRMETHOD>0</RRMETHOD></COND>");
  CCase* c = Slot(0);
  c->SetPFs(1.25, 0);
  c->SetPFs(1.05, 1);
  c->SetKh(0.2);
  app_->GetCaseArray().SetActiveCaseId(0);
  desktop_->ScriptFile(path.c_str());
  app_->OnCommand(ID_XML_TERRAIN_READ);
  EXPECT_EQ(c->IsQuake(), 1);
  EXPECT_DOUBLE_EQ(c->GetPFs(0), 1.25);
  EXPECT_DOUBLE_EQ(c->GetPFs(1), 1.05);
  EXPECT_DOUBLE_EQ(c->GetKh(), 0.2);
  EXPECT_EQ(Count("地形XMLファイルの次の条件は範囲外の値のため読み込みませんでした。\n　常時 Fsp、地震時 Fsp、設計水平震度 "
                  "Kh\n[安定計算の条件設定]で確認してください。"),
            1);
}

TEST_F(TerrainXmlTest, ACancelledOrRefusedDialogReadLeavesTheCase) {
  CCase* c = Slot(0);
  FillCase(c);
  app_->GetCaseArray().SetActiveCaseId(0);
  // The question first, then the dialog, cancelled.
  desktop_->ScriptFile("");
  ui_->ScriptAnswers({IDOK});
  app_->OnCommand(ID_XML_TERRAIN_READ);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("編集中のケース「ケース1」の計算結果が消去されます。\nよろしいですか？"));
  EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetSize(), 4);
  // A file that is no terrain data: refused with its message, case kept.
  const std::string junk = Write("junk.xml", "<OTHER/>");
  desktop_->ScriptFile(junk.c_str());
  ui_->ScriptAnswers({IDOK, IDOK});
  app_->OnCommand(ID_XML_TERRAIN_READ);
  EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetSize(), 4);
  EXPECT_EQ(c->GetName(), CString("ケース1"));
  // Cancel at the question: no dialog at all.
  const size_t dialogs = desktop_->FileChoices().size();
  ui_->ScriptAnswers({IDCANCEL});
  app_->OnCommand(ID_XML_TERRAIN_READ);
  EXPECT_EQ(desktop_->FileChoices().size(), dialogs);
}

TEST_F(TerrainXmlTest, TheUpdateReadKeepsOrReplacesTheLoads) {
  struct Row {
    int keepLoads;
    double loadX;        // the case's first load afterwards
    bool resultsKept;
  };
  for (const Row& row : {Row{1, 5, true}, Row{0, 7, false}}) {
    CCase* c = Slot(3);
    c->ClearShapeResult();
    FillCase(c);
    c->SetSiteiFs(1.1, 0);
    c->GetStg1EnginePtr()->SetRepeat(0);
    c->SetRegFs(1.3, 0, 0);
    const std::string path =
        File(Vertex(0, 7, 10),
             "<FEATURE><NAME>新荷重</NAME><FEATURE_TYPE>FT_LOAD</FEATURE_TYPE><PROPERTY><LOAD_CONCENT>7,0,12"
             "</LOAD_CONCENT></PROPERTY><SHAPE><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>\n" +
                 Feature("FT_CARTOON", "線", {0}, "<CARTOON_LINE></CARTOON_LINE>"));
    app_->UpdateCommonTerrainXml(path.c_str(), 3, row.keepLoads);
    SCOPED_TRACE(row.keepLoads);
    auto* load = static_cast<CSpKaju*>(c->GetShape(SHAPE_LOAD, 0));
    EXPECT_DOUBLE_EQ(load->m_x1, row.loadX);
    // The ground and the texts of the file but the section stays the case's.
    EXPECT_EQ(Ground(c, SHAPE_PLANNED_GROUND)->GetSize(), 4);
    EXPECT_EQ(c->GetName(), CString("読込"));
    auto* sketch = static_cast<CSpCartoon*>(c->GetShape(SHAPE_SKETCH, 0));
    EXPECT_EQ(sketch->GetName(), CString("線"));
    EXPECT_EQ(sketch->m_type, int(CSpCartoon::TYPE_POLYLINE));
    EXPECT_EQ(c->GetSpArray(SHAPE_SKETCH)->GetSize(), 1);
    EXPECT_EQ(c->GetRegFs(0, 0) == 1.3, row.resultsKept);
  }
}

}  // namespace
