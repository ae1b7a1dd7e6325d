// The figures of the printed pages: each frame name draws its figure on the
// frame's context (checked on the recording context), names that ask for
// nothing draw nothing, every frame is closed and the drawn-load model reset;
// and a print job leaves the case's slip surfaces as it found them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/recording_dc.h"
#include "stage/report/print_case_guard.h"
#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

// The operations a frame of that name draws on a fresh context in twips.
size_t DrawnBy(ReportJob& r, const char* name) {
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), name, CRect(1134, -2000, 9000, -8000));
  EXPECT_EQ(dc.GetMapMode(), MM_TWIPS) << name;
  return dc.Ops().size();
}

TEST(ReportFigures, FramesDrawByName) {
  ReportJob r(Straight());
  r.c->SetArea(0, 30, 15, -5);
  for (const char* name : {"画面表示", "断面図", "断面図土質条件", "断面図地形入力", "スライス図", "スライス図常時",
                           "補強材配置前", "画面表示第１常時", "画面表示第１地震時", "1st_Stage_Figure", "2nd_Stage_Figure",
                           "画面表示第２一般", "第４断面図0", "円弧計算図"})
    EXPECT_GT(DrawnBy(r, name), 0u) << name;
  // Nothing: a negative stage-4 step, an unknown name, the back-analysis
  // graph without results, the relation graph without a back calculation.
  for (const char* name : {"第４断面図-1", "説明図", "繰り返し円弧の逆算結果図", "粘着力と内部摩擦角関係図"})
    EXPECT_EQ(DrawnBy(r, name), 0u) << name;
}

// The slice figure draws the slip's slices with their numbers "1" and "2".
TEST(ReportFigures, SliceFigureNumbersTheSlices) {
  ReportJob r(Straight());
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), "スライス図", CRect(1134, -2000, 9000, -8000));
  std::vector<CString> texts;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("1")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("2")), texts.end());
}

// A page's frames through the job: each is opened and closed, the context
// is back in twips and the drawn-load model is -1 afterwards.
TEST(ReportFigures, PagePictureCallback) {
  ReportJob r(Straight());
  r.job.SetReturn();
  r.stage.PrintSliceInfo(-1, 0, 0);
  r.stage.PrintToukouZu(nullptr, 1);
  r.End();
  CRecordingDC dc;
  int drawnPages = 0;
  for (int p = 1; p <= r.job.GetPageCount(); ++p) {
    if (r.job.GetPage(p)->frames.empty()) continue;
    r.job.DrawPage(&dc, p, p);
    const size_t before = dc.Ops().size();
    r.stage.DrawPrintPict(&dc, nullptr);
    EXPECT_GT(dc.Ops().size(), before) << "page " << p;
    EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
    EXPECT_EQ(r.c->GetDrawKaju(), -1);
    ++drawnPages;
  }
  EXPECT_EQ(drawnPages, 2);  // the slice figure and the contour map
}

// Printing sets the current registered slip and the representative slip;
// the job's guard puts both back, a replaced representative slip as a copy.
TEST(ReportFigures, PrintJobRestoresTheCase) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  auto* rep = new CSpSuberi;
  rep->Add(4, 10);
  rep->Add(16, 4);
  c->SetSuberiRep(rep);
  c->SetCurABC(1);
  {
    CPrintCaseGuard keep(c.get());
    c->SetCurABC(2);
    auto* other = new CSpSuberi;
    other->Add(0, 0);
    other->Add(1, 1);
    c->SetSuberiRep(other);
  }
  EXPECT_EQ(c->GetCurABC(), 1);
  ASSERT_NE(c->GetSuberiRep(), nullptr);
  EXPECT_EQ(c->GetSuberiRep()->GetSize(), 2);
  EXPECT_EQ(c->GetSuberiRep()->GetAt(1)->x, 16);
  // Kept in place: the same object stays; none at the start: none after.
  CSpSuberi* same = c->GetSuberiRep();
  { CPrintCaseGuard keep(c.get()); }
  EXPECT_EQ(c->GetSuberiRep(), same);
  c->SetSuberiRep(nullptr);
  {
    CPrintCaseGuard keep(c.get());
    auto* added = new CSpSuberi;
    added->Add(0, 0);
    c->SetSuberiRep(added);
  }
  EXPECT_EQ(c->GetSuberiRep(), nullptr);
}

}  // namespace

namespace {
using namespace report_test;

// A stage-4 figure of a step draws the step's ground in place of the case's
// and puts the case's ground, the step selection and the dialog display back.
TEST(ReportFigures, StageFourStepSectionIsPutBack) {
  ReportJob r(Straight());
  CStg4Engine* engine = r.c->GetStg4EnginePtr();
  auto* dan = new CStg4DanInfo;
  dan->Tikei = new CSpTikei;
  dan->Tikei->Add(0, 6);
  dan->Tikei->Add(30, 6);
  engine->AddDanInfo(engine->GetCurSyousa(), dan);
  CShape* ground = r.c->GetActiveShape(1);
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.GamenInsatuStage4(&dc, r.c->GetViewInf(), CRect(1134, -2000, 9000, -8000), 0, 0, 0);
  EXPECT_FALSE(dc.Ops().empty());
  EXPECT_EQ(r.c->GetActiveShape(1), ground);
  EXPECT_EQ(engine->GetSelDanInfoPtr(), nullptr);
  EXPECT_EQ(engine->IsShowDlg(), 0);
  // A step that does not exist draws the case as it is.
  dc.Clear();
  r.stage.GamenInsatuStage4(&dc, r.c->GetViewInf(), CRect(1134, -2000, 9000, -8000), 0, 0, 5);
  EXPECT_FALSE(dc.Ops().empty());
  EXPECT_EQ(r.c->GetActiveShape(1), ground);
}
}  // namespace

namespace {
// The back-analysis figure of a circle search draws the back-analysis
// search's grid of centres: x 10 to 18 and y 14 to 22 by 2 are 4 × 4 cells,
// each a closed grey outline, tiling 5 distinct x and 5 distinct y; a
// straight-line search has no centres to draw.
TEST(ReportFigures, BackAnalysisFigureDrawsTheSearchGrid) {
  for (int style : {0, 1}) {
    SCOPED_TRACE(style);
    ReportJob r(Straight());
    r.c->SetArea(0, 30, 15, -5);
    r.c->SetRepeatCase(1);
    r.c->SetRepeatStyleCase(style);
    CRepEngine* gyaku = r.c->GetStg1RepGyakuEng();
    gyaku->SetCasePtr(r.c.get());
    CArcSetRadius* set = gyaku->GetArcSet(0);
    CCenterMesh& g = set->m_CenterMesh;
    g.m_dXStart = 10;
    g.m_dXEnd = 18;
    g.m_dXPitch = 2;
    g.m_dYStart = 14;
    g.m_dYEnd = 22;
    g.m_dYPitch = 2;
    set->m_dRadStart = 8;
    set->m_dRadEnd = 20;
    set->m_dRadPitch = 3;
    set->SetFlagByPoly();
    gyaku->SetSelArcSet(0);
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), "円弧逆計算図", CRect(1134, -2000, 9000, -8000));
    std::vector<DrawOp> cells;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Polyline))
      if (op.pen.color == RGB(180, 180, 180) && op.pts.size() == 5) cells.push_back(op);
    if (style == 1) {
      EXPECT_TRUE(cells.empty());
      continue;
    }
    ASSERT_EQ(cells.size(), 16u);
    std::set<long> xs, ys;
    for (const DrawOp& c : cells) {
      EXPECT_EQ(c.pts[4], c.pts[0]);  // closed
      EXPECT_EQ(std::abs(c.pts[1].x - c.pts[0].x), std::abs(cells[0].pts[1].x - cells[0].pts[0].x));
      EXPECT_EQ(std::abs(c.pts[2].y - c.pts[1].y), std::abs(cells[0].pts[2].y - cells[0].pts[1].y));
      for (const CPoint& p : c.pts) {
        xs.insert(p.x);
        ys.insert(p.y);
      }
    }
    EXPECT_EQ(xs.size(), 5u);
    EXPECT_EQ(ys.size(), 5u);
  }
}
}  // namespace
