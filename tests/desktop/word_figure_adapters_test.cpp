// The figure adapters of the Word reports, drawn through the Qt device
// context: the pictures of a circle search with its three registered arcs,
// of a specified slip and of back-analysis results are drawn (not white),
// and every figure of every stage leaves the display settings of the case as
// it found them, the load set at the case's own choice (−1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "platform/core/png.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/registered_search.h"

namespace {

struct Picture {
  int stage;
  const char* name;
  int width;
  int height;
};

// The picture names of the reports with the sizes their chapters ask for.
const Picture kAllPictures[] = {
    {0, "DANMEN_FLOW", 640, 473},          {0, "DANMEN_SOIL", 960, 600},          {0, "DANMEN_SPECIF", 960, 600},
    {0, "DANMEN_REPEAT_N", 960, 600},      {0, "DANMEN_REPEAT_Q", 960, 600},      {0, "DANMEN_REPEAT_K", 960, 600},
    {0, "DIAGRAM_SPECIF_CFAI", 500, 450},  {0, "DANMEN_AREA", 960, 600},          {0, "DANMEN_RESULT_N", 960, 600},
    {0, "DANMEN_RESULT_Q", 960, 600},      {0, "DANMEN_RESULT_K", 960, 600},      {0, "DANMEN_ARRANGE", 960, 600},
    {0, "DANMEN_RESULT_ST3_N", 960, 600},  {0, "DANMEN_RESULT_ST3_Q", 960, 600},  {0, "DANMEN_RESULT_ST3_K", 960, 600},
    {1, "DANMEN_COORD", 960, 600},         {1, "DANMEN_SOIL", 960, 600},          {1, "DANMEN_SPECIF", 960, 600},
    {1, "DANMEN_ARC_SEL", 960, 600},       {1, "DANMEN_ARC_A", 960, 600},         {1, "DANMEN_ARC_B", 960, 600},
    {1, "DANMEN_ARC_C", 960, 600},         {1, "DANMEN_REPREV", 960, 600},        {1, "DIAGRAM_SPECIF_CFAI", 500, 400},
    {1, "DIAGRAM_REPREV_CFAI", 500, 400},  {1, "DANMEN_ISOLINE_N", 960, 680},     {1, "DANMEN_ISOLINE_Q", 960, 680},
    {1, "DANMEN_ISOLINE_K", 960, 680},     {1, "DANMEN_SLICE", 1240, 760},        {1, "DANMEN_SLICE_SEL", 1240, 760},
    {1, "DANMEN_SLICE_A", 1240, 760},      {1, "DANMEN_SLICE_B", 1240, 760},      {1, "DANMEN_SLICE_C", 1240, 760},
    {1, "DANMEN_SLICE_REPREV", 1240, 760}, {2, "DANMEN_SPECIF", 960, 600},        {2, "DANMEN_REPEAT_N", 960, 600},
    {2, "DANMEN_REPEAT_Q", 960, 600},      {2, "DANMEN_REPEAT_K", 960, 600},      {2, "DANMEN_ARRANGE", 960, 600},
    {2, "DANMEN_RESISTANCE_NA", 960, 600}, {2, "DANMEN_RESISTANCE_NB", 960, 600}, {2, "DANMEN_RESISTANCE_NC", 960, 600},
    {2, "DANMEN_RESISTANCE_QA", 960, 600}, {2, "DANMEN_RESISTANCE_QB", 960, 600}, {2, "DANMEN_RESISTANCE_QC", 960, 600},
    {2, "GRAPH_RESISTANCE_NA", 1240, 760}, {2, "GRAPH_RESISTANCE_NB", 1240, 760}, {2, "GRAPH_RESISTANCE_NC", 1240, 760},
    {2, "GRAPH_RESISTANCE_QA", 1240, 760}, {2, "GRAPH_RESISTANCE_QB", 1240, 760}, {2, "GRAPH_RESISTANCE_QC", 1240, 760},
    {2, "DANMEN_RESULT_N", 960, 600},      {2, "DANMEN_RESULT_Q", 960, 600},      {2, "DANMEN_RESULT_K", 960, 600},
    {2, "GRAPH_MYU", 600, 350},            {2, "DANMEN_SOIL", 760, 480},          {2, "GRAPH_EFFECT", 640, 360},
    {2, "DANMEN_REPEAT", 760, 480},        {2, "DIAGRAM_SPECIF_CFAI", 500, 400},  {2, "DANMEN_ARRANGE_NNF", 960, 600},
    {2, "DANMEN_RESISTANCE_N", 960, 600},  {2, "DANMEN_RESISTANCE_Q", 960, 600},  {2, "DANMEN_RESISTANCE_K", 960, 600},
    {2, "DANMEN_AFTER_RESULT_N", 760, 480}, {2, "DANMEN_AFTER_RESULT_Q", 760, 480}, {2, "DANMEN_AFTER_RESULT_K", 760, 480},
    {3, "DANMEN_RESULT_N", 960, 600},      {3, "DANMEN_RESULT_Q", 960, 600},      {3, "DANMEN_RESULT_K", 960, 600},
    {3, "DANMEN_ARRANGE", 960, 600},       {3, "DANMEN_RESISTANCE_NA", 960, 600}, {3, "DANMEN_RESISTANCE_QA", 960, 600},
    {3, "GRAPH_RESISTANCE_NA", 1240, 760}, {3, "GRAPH_RESISTANCE_QA", 1240, 760}, {3, "DANMEN_ISOLINE_N", 960, 680},
    {3, "DANMEN_ISOLINE_Q", 960, 680},     {3, "DANMEN_ISOLINE_K", 960, 680},     {3, "DANMEN_SLICE_N", 1240, 760},
    {3, "DANMEN_SLICE_Q", 1240, 760},      {3, "DANMEN_SLICE_SEL", 1240, 760},    {4, "DANMEN_WORKING_1", 1240, 760},
    {4, "DANMEN_ISOLINE_N", 960, 680},     {4, "DANMEN_SLICE", 1240, 760},
};

// Pixels that are not white, every third pixel of every third row.
int InkedPixels(const CBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); y += 3)
    for (int x = 0; x < b.Width(); x += 3) n += b.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
  return n;
}

// A writer with a recording module, the case's stage-1 object and the case.
struct FigureWriter {
  int argc = 0;
  plat::qt::Backend backend{argc, nullptr};
  ScopedWordRecorder rec;
  CWordOutModule word;
  CStage1 stage;
  CStagePrintWord writer;
  explicit FigureWriter(CCase* c) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    stage.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(nullptr, &stage, nullptr, nullptr, nullptr);
    writer.m_pWord = &word;
    // The view shows the whole section.
    ViewInf view;
    view.m_left = -10;
    view.m_right = 90;
    view.m_top = 40;
    view.m_bottom = -25;
    writer.SetViewInf(&view);
  }
  ~FigureWriter() { writer.m_pWord = nullptr; }
  // The ink of one picture.
  int Draw(int stage, const char* name, int width, int height) {
    writer.m_nStage = stage;
    writer.CreateBitmapWord(name, CRect(0, 0, width, height));
    return InkedPixels(rec.log.pictures.back());
  }
};

// The circle search of the cut with arcs A, B and C registered.
struct ThreeArcs {
  registered_search::RunSearch search;
  ThreeArcs() {
    CRepEngine* e = search.s.Engine();
    int next = 1;
    for (int i = 0; i < e->GetSerialSize() && next <= 2 && search.lowest; ++i) {
      CRepPoint* p = e->GetSerialAt(i);
      if (p == search.lowest || p->GetFs(0) == NO_VALUE || !p->GetSlide()) continue;
      p->SetABC(next);
      search.s.c->SetSuberiST1(next, p->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
      ++next;
    }
    e->GetSerial(true);
    // The slip surface selected in the result list: the lowest one.
    search.s.c->SetSuberiRep(search.lowest->GetSlide()->TransSpSlide(0xFFFFFFFF));
  }
  CCase* get() { return search.s.c.get(); }
};

}  // namespace

// The stage-1 pictures of a circle search with arcs A, B and C are drawn.
TEST(WordFigureAdapters, StageOnePicturesOfACircleSearchAreDrawn) {
  ThreeArcs a;
  ASSERT_TRUE(a.get()->GetSuberiST1(2));
  FigureWriter f(a.get());
  f.writer.m_nModel = 2;
  f.writer.m_bQuake = 1;
  for (const char* name : {"DANMEN_COORD", "DANMEN_SOIL", "DANMEN_ARC_SEL", "DANMEN_ARC_A", "DANMEN_ARC_B", "DANMEN_ARC_C",
                           "DANMEN_ISOLINE_N", "DANMEN_ISOLINE_Q", "DANMEN_ISOLINE_K", "DANMEN_SLICE_SEL", "DANMEN_SLICE_A",
                           "DANMEN_SLICE_B", "DANMEN_SLICE_C"})
    EXPECT_GT(f.Draw(1, name, 960, 600), 100) << name;
  // Two of them for a person to look at (desktop_out/).
  const size_t n = f.rec.log.pictures.size();
  plat::WriteFileBytes((desktop_test::OutputDir() + "/word_danmen_arc_c.png").c_str(),
                       plat::EncodePng(f.rec.log.pictures[n - 8]));
  plat::WriteFileBytes((desktop_test::OutputDir() + "/word_danmen_slice_a.png").c_str(),
                       plat::EncodePng(f.rec.log.pictures[n - 3]));
  // The same section in the figures of other stages.
  for (const Picture& p : {Picture{0, "DANMEN_SOIL", 960, 600}, Picture{0, "DANMEN_REPEAT_N", 960, 600},
                           Picture{2, "DANMEN_REPEAT_Q", 960, 600}, Picture{2, "DANMEN_ARRANGE", 960, 600},
                           Picture{2, "DANMEN_RESISTANCE_NB", 960, 600}, Picture{2, "DANMEN_REPEAT", 760, 480},
                           Picture{3, "DANMEN_RESULT_N", 960, 600}, Picture{4, "DANMEN_ISOLINE_N", 960, 680},
                           Picture{4, "DANMEN_SLICE", 1240, 760}})
    EXPECT_GT(f.Draw(p.stage, p.name, p.width, p.height), 100) << p.stage << " " << p.name;
}

// A specified slip with its back-calculated strength, and back-analysis
// results: the section, slice and C–tanφ pictures are drawn.
TEST(WordFigureAdapters, SpecifiedSlipAndBackAnalysisPicturesAreDrawn) {
  slope_test::SettingsGuard settings;
  slope_test::Section section = slope_test::Straight();
  section.strength = 0;  // the slip's strength is back-calculated
  slope_test::SlopeCase c(section);
  c->SetSiteiFs(1.0, 0);
  CStg1Engine* e = c->GetStg1EnginePtr();
  e->GyakuC[0] = 5;
  e->GyakuFai[0] = 20;
  FigureWriter f(c.get());
  f.writer.m_nModel = 0;
  for (const Picture& pic : {Picture{1, "DANMEN_SPECIF", 960, 600}, Picture{1, "DANMEN_SLICE", 1240, 760},
                             Picture{1, "DIAGRAM_SPECIF_CFAI", 500, 400}, Picture{0, "DIAGRAM_SPECIF_CFAI", 500, 450},
                             Picture{2, "DIAGRAM_SPECIF_CFAI", 500, 400}, Picture{0, "DANMEN_SPECIF", 960, 600},
                             Picture{2, "DANMEN_SPECIF", 960, 600}, Picture{2, "DANMEN_SOIL", 760, 480}})
    EXPECT_GT(f.Draw(pic.stage, pic.name, pic.width, pic.height), 100) << pic.stage << " " << pic.name;

  // Back-analysis results of the repeated search on the same section.
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  ASSERT_EQ(e->GetGyakuMinFsID(), 0);
  for (const Picture& pic : {Picture{1, "DIAGRAM_REPREV_CFAI", 500, 400}, Picture{1, "DANMEN_REPREV", 960, 600},
                             Picture{1, "DANMEN_SLICE_REPREV", 1240, 760}})
    EXPECT_GT(f.Draw(pic.stage, pic.name, pic.width, pic.height), 100) << pic.stage << " " << pic.name;
  // Without a step shown the working figure of stage 4 stays white.
  f.writer.m_nStage4Dan = -1;
  EXPECT_EQ(f.Draw(4, "DANMEN_WORKING_2", 1240, 760), 0);
}

// After every figure of every stage (at a quarter of its size) the load set
// is −1, and the scaffolding
// display, the mesh's slip circles, the grid, the registered arcs and the
// isoline model are as they were.
TEST(WordFigureAdapters, EveryFigurePutsTheDisplayBack) {
  ThreeArcs a;
  CCase* c = a.get();
  const int scaffold = CHokyozai::IsShowAsiba();
  const int circles = CRepMesh::IsDrawEnko();
  CHokyozai::SetShowAsiba(1);
  CRepMesh::SetDrawEnko(1);
  c->SetGridStyle(2);
  CRepKey* key = c->GetStg1RepEng()->GetRepKey();
  CSpSuberi* arcs[3] = {c->GetSuberiST1(0), c->GetSuberiST1(1), c->GetSuberiST1(2)};
  FigureWriter f(c);
  f.writer.m_bQuake = 1;
  for (int model : {0, 1, 2, 3}) {
    for (int contour : {0, 1}) {
      key->m_nContourCase = contour;
      f.writer.m_nModel = model;
      for (const Picture& p : kAllPictures) {
        SCOPED_TRACE(std::to_string(p.stage) + " " + p.name + " model " + std::to_string(model));
        c->SetDrawKaju(-1);
        f.writer.m_nStage = p.stage;
        f.writer.CreateBitmapWord(p.name, CRect(0, 0, p.width / 4, p.height / 4));
        EXPECT_EQ(c->GetDrawKaju(), -1);
        EXPECT_EQ(CHokyozai::IsShowAsiba(), 1);
        EXPECT_EQ(CRepMesh::IsDrawEnko(), 1);
        EXPECT_EQ(c->GetGridStyle(), 2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c->GetSuberiST1(i), arcs[i]);
        EXPECT_EQ(key->m_nContourCase, contour);
        EXPECT_EQ(f.writer.m_nBackupContour, -1);
        EXPECT_EQ(f.writer.m_nModel, model);
      }
    }
  }
  EXPECT_EQ(f.rec.log.Of(WordCall::InsertPicture).size(), 8 * std::size(kAllPictures));
  CHokyozai::SetShowAsiba(scaffold);
  CRepMesh::SetDrawEnko(circles);
}

// A reinforced slope with a stage-3 slip and an excavation step: the
// arrangement, resistance, stage-3 and stage-4 pictures are drawn; the
// resistance graph exists only with the arrangement.
TEST(WordFigureAdapters, ReinforcedSlopePicturesAreDrawn) {
  stage_figures::StageCase s;
  FigureWriter f(s.c);
  f.writer.SetStage(nullptr, nullptr, &s.st2, &s.st3, &s.st4);
  f.writer.m_nModel = 0;
  f.writer.m_nSuberiN = 3;  // the stage-3 slip
  f.writer.m_nSuberiQ = 3;
  f.writer.m_nStage4Dan = 0;
  s.c->SetSuberiRep(stage_figures::Slip({{2, 10}, {13, 3}, {19, -1}, {23, 0}}));
  for (const Picture& p : {Picture{0, "DANMEN_FLOW", 640, 473}, Picture{0, "DANMEN_AREA", 960, 600},
                           Picture{0, "DANMEN_RESULT_N", 960, 600}, Picture{0, "DANMEN_ARRANGE", 960, 600},
                           Picture{0, "DANMEN_RESULT_ST3_N", 960, 600}, Picture{2, "DANMEN_ARRANGE", 960, 600},
                           Picture{2, "DANMEN_RESULT_N", 960, 600}, Picture{2, "DANMEN_RESISTANCE_NA", 960, 600},
                           Picture{2, "GRAPH_RESISTANCE_NA", 1240, 760}, Picture{2, "DANMEN_ARRANGE_NNF", 960, 600},
                           Picture{3, "DANMEN_RESULT_N", 960, 600}, Picture{3, "DANMEN_ARRANGE", 960, 600},
                           Picture{3, "GRAPH_RESISTANCE_NA", 1240, 760}, Picture{3, "DANMEN_SLICE_N", 1240, 760},
                           Picture{3, "DANMEN_SLICE_SEL", 1240, 760}, Picture{4, "DANMEN_WORKING_1", 1240, 760},
                           Picture{4, "DANMEN_ISOLINE_N", 960, 680}, Picture{4, "DANMEN_SLICE", 1240, 760}})
    EXPECT_GT(f.Draw(p.stage, p.name, p.width, p.height), 100) << p.stage << " " << p.name;
  // The excavation step's ground is shown for the drawing only.
  EXPECT_NE(s.c->GetActiveShape(SHAPE_PLANNED_GROUND), s.dan->Tikei);
  EXPECT_EQ(s.c->GetDrawKaju(), -1);
  // Without the arrangement the resistance graph is white.
  s.c->SetHkPattern(nullptr, true);
  EXPECT_EQ(f.Draw(2, "GRAPH_RESISTANCE_NA", 1240, 760), 0);
}
