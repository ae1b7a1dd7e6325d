// The figures of the stage-2, stage-3 and stage-4 reports: each frame of
// those stages draws, the stage-3 and stage-4 slice figures show the slices
// of their own slip (made the case's representative slip for the figure),
// the stage-4 step figure marks the step's members in the work arrangement,
// the flow figures keep their fonts at screen size; and the case is the
// same after the figures as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/report/stage_figure_case.h"

namespace {

using namespace stage_figures;

// What the figures may change in a case and must put back.
struct CaseState {
  CSpSuberi* rep;
  std::vector<double> repXY;
  int curABC;
  CShape* ground;
  CShape* water;
  CSpSuberi* st3;
  CStg4DanInfo* selected;
  int selectedId;
  int showDlg;
  int asiba;
  bool operator==(const CaseState&) const = default;
};

CaseState StateOf(CCase* c) {
  CaseState s{c->GetSuberiRep(), {}, c->GetCurABC(), c->GetActiveShape(SHAPE_PLANNED_GROUND),
              c->GetActiveShape(SHAPE_WATER), c->GetSuberiST3(3), c->GetStg4EnginePtr()->GetSelDanInfoPtr(),
              c->GetStg4EnginePtr()->GetSelDanInfoId(), c->GetStg4EnginePtr()->IsShowDlg(), CHokyozai::IsShowAsiba()};
  if (s.rep)
    for (int i = 0; i < s.rep->GetSize(); ++i) s.repXY.insert(s.repXY.end(), {s.rep->GetAt(i)->x, s.rep->GetAt(i)->y});
  return s;
}

std::vector<CString> Texts(const CRecordingDC& dc) {
  std::vector<CString> out;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) out.push_back(op.text);
  return out;
}

bool Drew(const CRecordingDC& dc, const char* text) {
  const auto t = Texts(dc);
  return std::find(t.begin(), t.end(), CString(text)) != t.end();
}

// Every frame name of the three stages draws something, and the case is as
// it was afterwards: with and without a representative slip of its own.
TEST(ReportFiguresStages, EveryFrameDrawsAndPutsTheCaseBack) {
  struct Frame {
    int stage;
    const char* name;
  };
  const Frame frames[] = {
      {2, "補強材配置後"}, {2, "補強材配置後常時"}, {2, "補強材配置後地震時"}, {2, "補強材配置後(フロー)"},
      {2, "のり面範囲"}, {2, "断面図鉄筋配置Ａ"}, {2, "画面表示第２配置後一般"}, {2, "画面表示第２常時"},
      {3, "ステージ3"}, {3, "ステージ3(地震時)"}, {3, "ステージ3(フロー)"}, {3, "スライス図"},
      {3, "スライス図常時"}, {3, "画面表示第３常時"}, {3, "画面表示第３地震時"}, {3, "画面表示"},
      {4, "第４断面図0"}, {4, "スライス図"}, {4, "画面表示第１常時"}, {4, "画面表示"},
  };
  for (bool ownRep : {false, true}) {
    StageCase sc;
    if (ownRep) sc.c->SetSuberiRep(Slip({{4, 10}, {16, 4}}));
    sc.c->SetCurABC(1);
    CStageBase* stages[5] = {nullptr, nullptr, &sc.st2, &sc.st3, &sc.st4};
    const CaseState before = StateOf(sc.c);
    for (const Frame& f : frames) {
      CRecordingDC dc;
      dc.SetMapMode(MM_TWIPS);
      stages[f.stage]->DrawPrintFrame(&dc, sc.c->GetViewInf(), f.name, kFrame);
      EXPECT_FALSE(dc.Ops().empty()) << f.name;
      EXPECT_EQ(dc.GetMapMode(), MM_TWIPS) << f.name;
      EXPECT_TRUE(StateOf(sc.c) == before) << f.name << (ownRep ? " (own representative slip)" : "");
    }
  }
}

// The stage-3 slice figure numbers the 5 slices of the stage-3 slip, not the
// 2 of the representative or specified slip; from the result dialog it shows
// the representative slip chosen there.
TEST(ReportFiguresStages, StageThreeSliceFigureShowsTheStageThreeSlip) {
  StageCase sc;
  sc.c->SetSuberiRep(Slip({{4, 10}, {16, 4}}));
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  sc.st3.DrawPrintFrame(&dc, sc.c->GetViewInf(), "スライス図", kFrame);
  EXPECT_TRUE(Drew(dc, "5"));  // members are numbered 1-3 only
  EXPECT_FALSE(Drew(dc, "6"));

  CStageManage::SetPrintFromDlg(1);
  dc.Clear();
  sc.st3.DrawPrintFrame(&dc, sc.c->GetViewInf(), "スライス図", kFrame);
  EXPECT_TRUE(Drew(dc, "2"));
  EXPECT_FALSE(Drew(dc, "4"));
}

// The stage-4 slice figure numbers the 7 slices of the selected step's slip
// on the step's ground (6 on the case's own ground).
TEST(ReportFiguresStages, StageFourSliceFigureShowsTheStepSlipOnTheStepGround) {
  StageCase sc;
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  sc.st4.DrawPrintFrame(&dc, sc.c->GetViewInf(), "スライス図", kFrame);
  EXPECT_TRUE(Drew(dc, "7"));
  EXPECT_FALSE(Drew(dc, "8"));
  // Without a selected step the figure shows the specified slip's 2 slices.
  sc.c->GetStg4EnginePtr()->SetSelDanInfoPtr(nullptr, 0);
  dc.Clear();
  sc.st4.DrawPrintFrame(&dc, sc.c->GetViewInf(), "スライス図", kFrame);
  EXPECT_FALSE(Drew(dc, "4"));
}

// The pens of the member axes: installed rows solid, the others dotted grey.
int DottedMembers(const CRecordingDC& dc) {
  int n = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line))
    if (op.pen.style == PS_DOT && op.pen.color == RGB(160, 160, 160)) ++n;
  return n;
}

// The step figure marks the step's members in the work arrangement (a copy
// of the decided one when the engine has none): rows 1 and 3 are not
// installed in step 0 (row 1 left out, row 3 beyond the count of 2).
TEST(ReportFiguresStages, StepFigureMarksTheStepMembers) {
  StageCase sc;
  CStg4Engine* e = sc.c->GetStg4EnginePtr();
  ASSERT_EQ(e->GetWorkHkPattern(), nullptr);
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  sc.st4.DrawPrintFrame(&dc, sc.c->GetViewInf(), "第４断面図0", kFrame);
  CHokyoPattern* work = e->GetWorkHkPattern();
  ASSERT_NE(work, nullptr);
  EXPECT_NE(work, sc.c->GetHkPattern(2));
  EXPECT_EQ(work->GetHokyozaiPtr(0)->GetUse(), 0);
  EXPECT_EQ(work->GetHokyozaiPtr(1)->GetUse(), 1);
  EXPECT_EQ(work->GetHokyozaiPtr(2)->GetUse(), 0);
  EXPECT_EQ(DottedMembers(dc), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sc.c->GetHkPattern(2)->GetHokyozaiPtr(i)->GetUse(), 1);

  // A second step with all three installed: the same work arrangement,
  // marked again.
  auto* all = new CStg4DanInfo;
  all->HkCount = 3;
  e->AddDanInfo(e->GetCurSyousa(), all);
  dc.Clear();
  sc.st4.DrawPrintFrame(&dc, sc.c->GetViewInf(), "第４断面図1", kFrame);
  EXPECT_EQ(e->GetWorkHkPattern(), work);
  EXPECT_EQ(work->GetUseCount(), 3);
  EXPECT_EQ(DottedMembers(dc), 0);
}

// A flow figure keeps the fonts at screen size: the slice numbers of the
// stage-2 figure are half as high as in the ordinary figure.
TEST(ReportFiguresStages, FlowFigureFontsAreNotDoubled) {
  StageCase sc;
  auto numberHeight = [&](int flow) {
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    sc.st2.GamenInsatuStage2(&dc, sc.c->GetViewInf(), kFrame, 1, 0, flow, 0, 0);
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text))
      if (op.text == "1") return std::abs(op.font.height);
    return 0;
  };
  const int ordinary = numberHeight(0), flow = numberHeight(1);
  ASSERT_GT(flow, 0);
  EXPECT_EQ(ordinary, 2 * flow);
}

// A stage-3 job's slice page through the page model: the figure frame is
// filled and the case is the same after the job and its figures.
TEST(ReportFiguresStages, StageThreeSlicePageThroughTheJob) {
  StageCase sc;
  sc.c->SetSuberiRep(Slip({{4, 10}, {16, 4}}));
  const CaseState before = StateOf(sc.c);
  CInsAll3 job;
  sc.PrintSlicePage(job);
  int figures = 0;
  for (int p = 1; p <= job.GetPageCount(); ++p) {
    if (job.GetPage(p)->frames.empty()) continue;
    CRecordingDC dc;
    job.DrawPage(&dc, p, p);
    const size_t blocks = dc.Ops().size();
    sc.st3.DrawPrintPict(&dc, nullptr);
    EXPECT_GT(dc.Ops().size(), blocks) << "page " << p;
    EXPECT_TRUE(Drew(dc, "5")) << "page " << p;
    ++figures;
  }
  EXPECT_EQ(figures, 1);
  job.EndPrinting();
  EXPECT_TRUE(StateOf(sc.c) == before);
}

}  // namespace
