// The imports through PelmoraIn: the CAD terrain import with the built-in
// library on DXF files (rounding to 0.001, "No.%d" names, the 1000-point cut
// told once, the drawing area kept, a file without terrain layers and a
// damaged file refused before anything changes, an export read back), and the
// Pelmora case import with a fake library serving records and shapes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/exchange/cad_export_dlg.h"
#include "app/exchange/pelmora_in.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/geometry/arc.h"
#include "platform/core/cad_drawing.h"
#include "platform/core/cp932.h"
#include "platform/core/dxf_file.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "tests/app/app_fixture.h"

namespace {

class PelmoraImport : public apptest::AppTest {
 protected:
  int Sent(UINT message, WPARAM w) {
    int n = 0;
    for (const auto& m : ui_->MainWindow()->Messages()) n += m.message == message && m.wParam == w;
    return n;
  }
  CCase* Active() { return app_->GetCaseArray().GetActiveCasePtr(); }
  // A DXF file of polylines by layer, written by the drawing control.
  std::string WriteDxf(const std::string& name, const std::vector<std::pair<const char*, std::vector<CadPoint>>>& lines) {
    CZ_Dv5Gen6 cad;
    std::map<std::string, short> layers;
    for (const auto& [layer, pts] : lines) {
      if (!layers.count(layer)) {
        const short n = static_cast<short>(layers.size());
        layers[layer] = n;
        cad.DefineLayer(n, layer, layer);
      }
      cad.SetLayer(layers[layer]);
      cad.BeginLine();
      for (const CadPoint& p : pts) cad.AddPoint(p.x, p.y);
      cad.EndFigure();
    }
    return Write(name, plat::BuildDxf(cad));
  }
  // The section of the case (stage 0) exported to a DXF file through the
  // export dialog; case 5 made active and the file chosen for the next import.
  CCase* ExportIntoCase5(CCase* source, const std::string& name) {
    const std::string path = dir_.File(name);
    desktop_->ScriptFile(path.c_str());
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      d.Click(CDv5ExportDlg::IDC_OUTPUT);
      d.Cancel();
    });
    ShowDv5ExportDlg(source, 0, SHOWINFO{});
    app_->GetCaseArray().SetActiveCaseId(5);
    desktop_->ScriptFile(path.c_str());
    return Active();
  }
};

TEST_F(PelmoraImport, CadTerrainIsRoundedNamedAndCutAt1000Points) {
  Start();
  CCase* c = Active();
  c->SetName("既存");
  c->SetArea(-10, 90, 40, -20);
  c->SetAutoRange(0);  // the area is refitted only with the automatic range
  std::vector<CadPoint> slip;
  for (int i = 0; i < 1500; ++i) slip.push_back({i * 0.01, -i * 0.001});
  desktop_->ScriptFile(WriteDxf("t.dxf", {{"KEIKAKU-TIKEI", {{0, 12.3456}, {10.00049, 12.0}, {20, 2.5}}},
                                          {"STRATUM-KYOUKAI", {{0, 5}, {20, 5}}},
                                          {"STRATUM-KYOUKAI", {{0, 1}, {20, 1}}},
                                          {"SLIDE", slip},
                                          {"OTHER", {{0, 0}, {1, 1}}}})
                           .c_str());
  ui_->ClearShown();
  const int waits = ui_->WaitCursorCount();
  app_->OnCommand(ID_CAD_TERRAIN_READ);
  // The busy cursor while the file is read and while its shapes are taken.
  EXPECT_GE(ui_->WaitCursorCount() - waits, 2);
  EXPECT_EQ(ui_->WaitCursorDepth(), 0);
  // The empty case is not asked about; the 1000-point message comes once.
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "KORVENTA で登録可能な座標データは1000点です。\n(超過分は読み込みません)");
  CShape* plan = c->GetShape(1, 0);
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->GetSize(), 3);
  EXPECT_EQ(plan->GetAt(0)->y, 12.346);  // half up at 0.001
  EXPECT_EQ(plan->GetAt(1)->x, 10.0);
  ASSERT_NE(c->GetShape(2, 1), nullptr);
  EXPECT_STREQ(c->GetShape(2, 0)->GetName(), "No.1");
  EXPECT_STREQ(c->GetShape(2, 1)->GetName(), "No.2");
  auto* s = dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetSize(), 1000);
  EXPECT_EQ(s->GetStrengthSize(), 1000);
  EXPECT_EQ(s->GetAt(999)->x, 9.99);
  // Area, name and the existing ground switched off.
  EXPECT_EQ(c->GetAreaLeft(), -10);
  EXPECT_EQ(c->GetAreaRight(), 90);
  EXPECT_EQ(c->GetName(), "既存");
  EXPECT_EQ(c->IsEnableHaraTikei(), 0);
  EXPECT_EQ(Sent(WM_COMMAND, ID_REDRAW_CASE), 1);
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 1);
  EXPECT_EQ(Sent(UM_REFRESH_CASES, 0), 0);
}

TEST_F(PelmoraImport, CadFilesWithoutTerrainOrDamagedChangeNothing) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = Active();
  const int points = c->GetShape(1, 0)->GetSize();
  const std::string good = plat::BuildDxf(CZ_Dv5Gen6());
  desktop_->ScriptFile(WriteDxf("none.dxf", {{"OTHER", {{0, 0}, {1, 1}}}}).c_str());
  desktop_->ScriptFile(Write("cut.dxf", plat::BuildDxf(CZ_Dv5Gen6()).substr(0, 300)).c_str());
  desktop_->ScriptFile("");  // cancelled
  for (int i = 0; i < 3; ++i) {
    ui_->ClearShown();
    app_->OnCommand(ID_CAD_TERRAIN_READ);
    if (i < 2) {
      ASSERT_EQ(ui_->Shown().size(), 1u) << i;  // no question before the refusal
      EXPECT_EQ(ui_->Shown()[0].text.Find(i == 0 ? "に読み込める地形がありません。" : "を読み込めませんでした。") > 0, true)
          << ui_->Shown()[0].text.c_str();
    } else {
      EXPECT_TRUE(ui_->Shown().empty());
    }
  }
  EXPECT_EQ(c->GetShape(1, 0)->GetSize(), points);
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 0);
}

// A DXF group code and value, each on its line.
std::string DxfPair(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }
std::string DxfFile(const std::string& entities) {
  return DxfPair(0, "SECTION") + DxfPair(2, "ENTITIES") + entities + DxfPair(0, "ENDSEC") + DxfPair(0, "EOF");
}
std::string DxfLine(const char* layer, CadPoint a, CadPoint b) {
  return DxfPair(0, "LINE") + DxfPair(8, layer) + DxfPair(10, std::to_string(a.x)) + DxfPair(20, std::to_string(a.y)) +
         DxfPair(11, std::to_string(b.x)) + DxfPair(21, std::to_string(b.y));
}

// A file beyond a limit of the reader is refused saying which limit it
// passed, before anything changes.
TEST_F(PelmoraImport, ACadFileBeyondALimitIsRefusedNamingIt) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = Active();
  const int points = c->GetShape(1, 0)->GetSize();
  std::string longLine = DxfPair(0, "LWPOLYLINE") + DxfPair(8, "KEIKAKU-TIKEI");
  for (size_t i = 0; i <= plat::kDxfMaxPoints; ++i) longLine += DxfPair(10, std::to_string(i)) + DxfPair(20, "1");
  std::string manyLines;
  for (size_t i = 0; i <= plat::kDxfMaxEntities; ++i) manyLines += DxfLine("SUII", {0, 0}, {1, 1});
  const struct {
    const char* name;
    std::string bytes;
    const char* limit;
  } cases[] = {
      {"long.dxf", DxfFile(longLine), "\n(1本の線の点の数が上限の 10000 点を超えています)"},
      {"many.dxf", DxfFile(manyLines), "\n(線の数が上限の 100000 本を超えています)"},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.name);
    const std::string path = Write(f.name, f.bytes);
    desktop_->ScriptFile(path.c_str());
    ui_->ClearShown();
    app_->OnCommand(ID_CAD_TERRAIN_READ);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "CADファイル " + path + " を読み込めませんでした。" + f.limit);
  }
  EXPECT_EQ(c->GetShape(1, 0)->GetSize(), points);
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 0);
}

// A line on the slip surface's layer from an arc's centre to one of its ends
// is the arc's radius line and is left out, also when its ends lie off by
// up to the join gap of 0.0005 (here across the steps of 0.001 that points
// are looked up by); one further off is part of the slip surface.
TEST_F(PelmoraImport, RadiusLinesAreLeftOutWithinTheJoinGap) {
  Start();
  // An arc about (10.0009, 5.0009) of radius 5 from 180° to 270°: from
  // (5.0009, 5.0009) to (10.0009, 0.0009).
  const std::string arc = DxfPair(0, "ARC") + DxfPair(8, "SLIDE") + DxfPair(10, "10.0009") + DxfPair(20, "5.0009") +
                          DxfPair(40, "5") + DxfPair(50, "180") + DxfPair(51, "270");
  const struct {
    CadPoint from, to;
    int slipPoints;  // the arc's three, and the line's far end when it is kept
  } cases[] = {
      {{10.0011, 5.0011}, {10.0009, 0.0009}, 3},   // centre off by 0.0002, across a step
      {{10.0009, 0.0005}, {10.0005, 5.0005}, 3},   // from the end to the centre, both off
      {{5.0005, 5.0012}, {10.0012, 5.0005}, 3},    // to the other end
      {{10.0016, 5.0016}, {10.0009, 0.0009}, 4},   // centre off by 0.0007: kept, joined at the end
  };
  int file = 0;
  for (const auto& r : cases) {
    SCOPED_TRACE(file);
    const std::string path = Write("radius" + std::to_string(file++) + ".dxf", DxfFile(arc + DxfLine("SLIDE", r.from, r.to)));
    desktop_->ScriptFile(path.c_str());
    if (!Active()->IsEmptyCase()) ui_->ScriptAnswers({IDOK});
    app_->OnCommand(ID_CAD_TERRAIN_READ);
    CShape* slip = Active()->GetShape(3, 0);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->GetSize(), r.slipPoints);
    EXPECT_EQ(Active()->GetShape(3, 1), nullptr);
  }
}

TEST_F(PelmoraImport, CadQuestionAnsweredCancelKeepsTheCase) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = Active();
  const int points = c->GetShape(1, 0)->GetSize();
  desktop_->ScriptFile(WriteDxf("t.dxf", {{"KEIKAKU-TIKEI", {{0, 1}, {5, 1}}}}).c_str());
  ui_->ScriptAnswers({IDCANCEL});
  ui_->ClearShown();
  app_->OnCommand(ID_CAD_TERRAIN_READ);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "編集中のケース「" + c->GetName() + "」の計算結果が消去されます。\nよろしいですか？");
  EXPECT_EQ(c->GetShape(1, 0)->GetSize(), points);
}

// The standard cross-section written by the CAD export reads back as the
// terrain of another case: the planned ground and the water line to 0.001.
TEST_F(PelmoraImport, AnExportReadsBackAsTerrain) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCaseArray& cases = app_->GetCaseArray();
  CCase* source = cases.GetCase(0);
  CCase* target = ExportIntoCase5(source, "export.dxf");
  ASSERT_TRUE(target->IsEmptyCase());
  ui_->ClearShown();
  app_->OnCommand(ID_CAD_TERRAIN_READ);
  EXPECT_TRUE(ui_->Shown().empty());
  for (int kind : {1, 4}) {
    CShape* a = source->GetShape(kind, 0);
    CShape* b = target->GetShape(kind, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr) << kind;
    ASSERT_EQ(b->GetSize(), a->GetSize()) << kind;
    for (int j = 0; j < a->GetSize(); ++j) {
      EXPECT_NEAR(b->GetAt(j)->x, a->GetAt(j)->x, 0.0005) << kind << " " << j;
      EXPECT_NEAR(b->GetAt(j)->y, a->GetAt(j)->y, 0.0005) << kind << " " << j;
    }
  }
}

// A slip surface of a straight run, an arc through three points and another
// straight run, exported as the section drawing writes it (its pieces in the
// ground, the arc with its radius lines), reads back as one slip surface
// with its arc.
TEST_F(PelmoraImport, AnExportedSlipSurfaceWithAnArcReadsBackWhole) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCaseArray& cases = app_->GetCaseArray();
  CCase* source = cases.GetCase(0);
  CShape* ground = source->GetShape(1, 0);
  ASSERT_NE(ground, nullptr);
  const double x0 = ground->GetAt(0)->x, span = ground->GetAt(ground->GetSize() - 1)->x - x0;
  auto at = [&](double share, double below) {
    const double x = x0 + share * span;
    return CDPoint(x, ground->GetY(x) - below);
  };
  auto* slip = dynamic_cast<CSpSuberi*>(source->GetShape(3, 0));
  ASSERT_NE(slip, nullptr);
  slip->DeleteAll();
  const CDPoint points[5] = {at(0.3, -2), at(0.4, 3), at(0.5, 4), at(0.6, 3), at(0.7, -2)};
  for (const CDPoint& p : points) slip->Add(p.x, p.y);
  slip->SetStrengthSize(5);
  for (int i = 0; i < 5; ++i) slip->SetStyle(i, i == 1 ? SUBERI_ARC_3P : SUBERI_LINE);
  // What the drawing writes: the pieces of the slip surface in the ground.
  std::unique_ptr<CSpSuberiWork> work(slip->CreateDrawObj());
  CShapeArray pieces;
  work->CorrectSlideObj(dynamic_cast<CSpTikei*>(source->GetActiveShape(1)), &pieces, false);
  ASSERT_EQ(pieces.GetSize(), 1);
  auto* expected = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(0));
  ASSERT_NE(expected, nullptr);
  ASSERT_NE(expected->GetFirstArc(), nullptr);

  CCase* target = ExportIntoCase5(source, "slip.dxf");
  app_->OnCommand(ID_CAD_TERRAIN_READ);
  auto* back = dynamic_cast<CSpSuberi*>(target->GetShape(3, 0));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(target->GetShape(3, 1), nullptr);
  std::unique_ptr<CSpSuberiWork> read(back->CreateDrawObj());
  ASSERT_EQ(read->GetSize(), expected->GetSize());
  for (int i = 0; i < expected->GetSize(); ++i) {
    SCOPED_TRACE(i);
    // Each coordinate rounded to 0.001 by the import.
    EXPECT_NEAR(read->GetAt(i)->x, expected->GetAt(i)->x, 0.0006);
    EXPECT_NEAR(read->GetAt(i)->y, expected->GetAt(i)->y, 0.0006);
    CArc* want = expected->GetArcFromPointIndex(i);
    CArc* got = read->GetArcFromPointIndex(i);
    ASSERT_EQ(got != nullptr, want != nullptr);
    if (!want) continue;
    // The circle through three points rounded to 0.001.
    EXPECT_NEAR(got->m_center.x, want->m_center.x, 0.02);
    EXPECT_NEAR(got->m_center.y, want->m_center.y, 0.02);
    EXPECT_NEAR(got->m_radius, want->m_radius, 0.02);
  }
  pieces.DeleteAll();
}

// A fake library: one Pelmora file with its record, shapes and polygons.
class FakePelmora : public PelmoraIn {
 public:
  int inits = 0, exits = 0, opens = 0;
  int open = 1;
  PelmoraCasePac pac{};
  std::map<int, std::vector<std::pair<std::string, std::vector<CadPoint>>>> shapes;
  std::vector<PelmoraTisoProperty> props;
  void Init() override { ++inits; }
  int OpenSelect(int) override { return ++opens, open; }
  int OpenCadFile(char*, int, int, int, int, int, int, int, int) override { return 0; }
  void GetCasePac(PelmoraCasePac* p) override { *p = pac; }
  int GetShapeCount(int kind) override { return static_cast<int>(shapes[kind].size()); }
  void GetShapeName(int kind, int i, char* name) override { std::strcpy(name, shapes[kind][static_cast<size_t>(i)].first.c_str()); }
  int GetCoordinats(int kind, int i, double* x, double* y, int*) override {
    const auto& pts = shapes[kind][static_cast<size_t>(i)].second;
    for (size_t j = 0; j < pts.size(); ++j) x[j] = pts[j].x, y[j] = pts[j].y;
    return static_cast<int>(pts.size());
  }
  int GetSlideCoordinats(int kind, int i, double* x, double* y, int* arcs, int* strengths) override {
    const int n = GetCoordinats(kind, i, x, y, nullptr);
    for (int j = 0; j < n; ++j) arcs[j] = j == 1 ? 1 : 0, strengths[j] = 0x70000 | 4;  // high bits are not the type
    return n;
  }
  void GetTisoProperty(PelmoraTisoProperty* p, int i) override { *p = props[static_cast<size_t>(i)]; }
  void Exit() override { ++exits; }
};

class PelmoraCase : public PelmoraImport {
 protected:
  void SetUp() override {
    PelmoraImport::SetUp();
    SetPelmoraIn(&fake_);
    std::strcpy(fake_.pac.name, Utf8ToCp932("切土ケース").c_str());
    std::strcpy(fake_.pac.genba, Utf8ToCp932("現場").c_str());
    fake_.pac.areaLeft = -5, fake_.pac.areaRight = 55, fake_.pac.areaTop = 40, fake_.pac.areaBottom = -10;
    fake_.pac.si = 1;
    fake_.pac.gammaW = 9.81;
    fake_.pac.repeat = 0;
    fake_.shapes[0] = {{Utf8ToCp932("計画"), {{0, 20.12345}, {30, 20}, {50, 5}}}};
    fake_.shapes[3] = {{"S1", {{10, 20}, {25, 8}, {40, 5}, {48, 5}}}};
  }
  void TearDown() override {
    SetPelmoraIn(nullptr);
    PelmoraImport::TearDown();
  }
  FakePelmora fake_;
};

TEST_F(PelmoraCase, ARecordInOtherUnitsChangesNothing) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = Active();
  const CString name = c->GetName();
  const int points = c->GetShape(1, 0)->GetSize();
  fake_.pac.si = 0;
  ui_->ScriptAnswers({IDOK});
  ui_->ClearShown();
  app_->OnCommand(ID_READ_PELMORA_CASE);
  ASSERT_EQ(ui_->Shown().size(), 2u);  // the question, then the units
  EXPECT_EQ(ui_->Shown()[1].text,
            "SI単位設定のファイルのみ読込み可能です。\nPelmoraでSI単位に変換した後、KORVENTAで読み込んでください。");
  EXPECT_EQ(c->GetName(), name);
  EXPECT_EQ(c->GetShape(1, 0)->GetSize(), points);
  EXPECT_EQ(fake_.inits, 1);
  EXPECT_EQ(fake_.exits, 1);
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 0);
}

TEST_F(PelmoraCase, TheFileReplacesTheCaseAndItsPolygonsEvenWithNone) {
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  CCase* c = Active();
  auto* plan = dynamic_cast<CSpTikei*>(c->GetShape(1, 0));
  ASSERT_NE(plan, nullptr);
  ASSERT_NE(plan->GetPolyArray(), nullptr);
  ASSERT_GT(plan->GetPolyArray()->GetSize(), 0);  // the example has strata
  const int redraws = Sent(WM_COMMAND, ID_REDRAW_CASE), modified = Sent(UM_SET_MODIFIED, 1),
            refreshes = Sent(UM_REFRESH_CASES, 0);
  ui_->ScriptAnswers({IDOK});
  ui_->ClearShown();
  app_->OnCommand(ID_READ_PELMORA_CASE);
  ASSERT_EQ(ui_->Shown().size(), 2u);
  EXPECT_EQ(ui_->Shown()[1].text,
            "地形・地層・水位・指定すべり面　および [計算条件の詳細]を読み込みました。\nその他の情報は初期状態のままです。");
  EXPECT_EQ(c->GetName(), "切土ケース");
  EXPECT_EQ(c->GetGenba(), "現場");
  EXPECT_EQ(c->GetAreaRight(), 55);
  EXPECT_EQ(c->IsAutoRange(), 0);
  plan = dynamic_cast<CSpTikei*>(c->GetShape(1, 0));
  ASSERT_NE(plan, nullptr);
  EXPECT_STREQ(plan->GetName(), "計画");
  EXPECT_EQ(plan->GetAt(0)->y, 20.12345);  // not rounded
  ASSERT_NE(plan->GetPolyArray(), nullptr);
  EXPECT_EQ(plan->GetPolyArray()->GetSize(), 0);  // replaced by the empty list
  auto* s = dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->GetName(), "S1");
  EXPECT_EQ(s->GetStyle(1), 1u);
  EXPECT_EQ(s->GetStrengthType(0), 4);  // the low 16 bits
  EXPECT_EQ(Sent(WM_COMMAND, ID_REDRAW_CASE), redraws + 1);
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), modified + 1);
  EXPECT_EQ(Sent(UM_REFRESH_CASES, 0), refreshes + 1);
  EXPECT_EQ(fake_.exits, 1);
}

TEST_F(PelmoraCase, PolygonsTakeTheirPropertyRecords) {
  Start();
  PelmoraTisoProperty p{};
  std::strcpy(p.name, Utf8ToCp932("砂岩").c_str());
  std::strcpy(p.soilName, Utf8ToCp932("岩").c_str());
  p.color = RGB(10, 20, 30);
  const double values[7] = {21, 20, 35, 15, 1.5, -3, 12};
  std::memcpy(p.values, values, sizeof values);
  p.useCoef = 1;
  fake_.props = {p};
  fake_.shapes[6] = {{"P", {{0, 0}, {10, 0}, {10, 5}, {0, 0}}}};
  app_->OnCommand(ID_READ_PELMORA_CASE);  // an empty case: no question
  auto* plan = dynamic_cast<CSpTikei*>(Active()->GetShape(1, 0));
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->GetPolyArray()->GetSize(), 1);
  auto* poly = dynamic_cast<CSpTisoPoly*>(plan->GetPolyArray()->GetAt(0));
  ASSERT_NE(poly, nullptr);
  EXPECT_EQ(poly->GetSize(), 4);
  const CTisoProp& prop = *poly->GetPropPtr();
  EXPECT_EQ(prop.m_name, "砂岩");
  EXPECT_EQ(prop.m_soilName, "岩");
  EXPECT_EQ(prop.m_color, RGB(10, 20, 30));
  EXPECT_EQ(prop.m_gammaSat, 21);
  EXPECT_EQ(prop.m_gammaT, 20);
  EXPECT_EQ(prop.m_phi, 35);
  EXPECT_EQ(prop.m_c, 15);
  EXPECT_EQ(prop.m_c0, 12);
  EXPECT_EQ(prop.m_bUseCoef, 1);
}

TEST_F(PelmoraImport, TheBuiltInLibraryReadsNoPelmoraFiles) {
  Start();
  ui_->ClearShown();
  app_->OnCommand(ID_READ_PELMORA_CASE);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "このプログラムは Pelmora のファイルを読み込めません。");
  EXPECT_EQ(Sent(UM_SET_MODIFIED, 1), 0);
}

}  // namespace
