// The figures of the stage-2, stage-3 and stage-4 reports: each frame of
// those stages draws, the stage-3 and stage-4 slice figures show the slices
// of their own slip (made the case's representative slip for the figure),
// the stage-4 step figure marks the step's members in the work arrangement,
// the flow figures keep their fonts at screen size; and the case is the
// same after the figures as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/format.h"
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
// of the decided one when the engine has none) and draws only those: rows 1
// and 3 are not installed in step 0 (row 1 left out, row 3 beyond the count
// of 2) and are not drawn at all (the dialog draws them dotted grey).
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
  EXPECT_EQ(DottedMembers(dc), 0);
  // The dialog's drawing of the same step shows the two dotted.
  e->SetShowDlg(1);
  e->SetSelDanInfoPtr(sc.dan, 0);
  CRecordingDC dialog;
  dialog.SetMapMode(MM_TWIPS);
  ViewInf view = *sc.c->GetViewInf();
  view.m_pDC = &dialog;
  e->Draw(&view, false, false);
  EXPECT_EQ(DottedMembers(dialog), 2);
  e->SetShowDlg(0);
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

// Where the members are drawn. The frame is (201, -352)-(1588, -1410) in
// 0.1 mm, W 1387, H 1058, centre (894, -881); the case's area x 0..30, y
// -10..30 (xm 15, ym 10) maps a point to trunc((x - 15) s + 894),
// trunc((y - 10) s - 881) with s = min((W - 2 margin) / 30, (H - 2 margin)
// / 40): margins 100: s = min(39.567, 21.45) = 21.45; a flow figure's
// margins 50: s = min(42.9, 23.95) = 23.95. The members run 6 m from the
// heads (11, 9), (13, 7), (15, 5) along (-0.8, -0.6) to (6.2, 5.4), (8.2,
// 3.4), (10.2, 1.4): with s 21.45 from (808, -902), (851, -945), (894, -988)
// to (705, -979), (748, -1022), (791, -1065), each numbered at its foot;
// with s 23.95 the first from (798, -904) to (683, -991).
// A stage-2 figure of the arrangement draws the rows twice (the stage's own
// drawing and the arrangement's); the figure before the arrangement none;
// the stage-4 step figures only the step's row 2 (and number it alone: the
// rows not installed are not drawn); the slice figures number
// their slices (5 of the stage-3 slip, 7 of the step's working slip).
TEST(ReportFiguresStages, MembersAndSlicesWhereTheFrameMapsThem) {
  struct Frame {
    int stage;
    const char* name;
    int lines;   // member lines on the section mapping
    bool flow;   // margins 50
    int slices;  // slice numbers after the member numbers; -1 no slice figure
  };
  const Frame frames[] = {
      {2, "補強材配置後", 6, false, -1},       {2, "補強材配置後常時", 6, false, -1},
      {2, "補強材配置後地震時", 6, false, -1}, {2, "補強材配置後(フロー)", 6, true, -1},
      {2, "のり面範囲", 3, false, -1},         {2, "断面図鉄筋配置Ａ", 6, false, -1},
      {2, "画面表示第２配置後一般", 3, false, -1}, {2, "画面表示第２常時", 0, false, -1},
      {3, "ステージ3", 3, false, -1},          {3, "ステージ3(地震時)", 3, false, -1},
      {3, "ステージ3(フロー)", 3, true, -1},   {3, "画面表示第３常時", 3, false, -1},
      {3, "画面表示第３地震時", 3, false, -1}, {3, "画面表示", 3, false, -1},
      {3, "スライス図", 0, false, 5},          {3, "スライス図常時", 0, false, 5},
      {4, "第４断面図0", 1, false, -1},        {4, "画面表示第１常時", 1, false, -1},
      {4, "画面表示", 3, false, -1},           {4, "スライス図", 0, false, 7},
  };
  const double heads[3][2] = {{11, 9}, {13, 7}, {15, 5}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    StageCase sc;
    CStageBase* stages[5] = {nullptr, nullptr, &sc.st2, &sc.st3, &sc.st4};
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    stages[f.stage]->DrawPrintFrame(&dc, sc.c->GetViewInf(), f.name, kFrame);
    const double s = f.flow ? 958.0 / 40 : 858.0 / 40;
    auto at = [s](double x, double y) {
      return CPoint(static_cast<long>((x - 15) * s + 894), static_cast<long>((y - 10) * s - 881));
    };
    // Every black line from a head to its foot, counted by member.
    int lines = 0;
    bool drawn[3] = {false, false, false};
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line)) {
      if (op.pen.color != RGB(0, 0, 0)) continue;
      for (int k = 0; k < 3; ++k) {
        const CPoint head = at(heads[k][0], heads[k][1]);
        const CPoint foot = at(heads[k][0] - 4.8, heads[k][1] - 3.6);
        if (std::abs(op.pts[0].x - head.x) <= 1 && std::abs(op.pts[0].y - head.y) <= 1 &&
            std::abs(op.pts[1].x - foot.x) <= 1 && std::abs(op.pts[1].y - foot.y) <= 1) {
          ++lines;
          drawn[k] = true;
        }
      }
    }
    EXPECT_EQ(lines, f.lines);
    if (f.lines == 1) {
      EXPECT_TRUE(drawn[1] && !drawn[0] && !drawn[2]);  // the step's row 2 alone
    }
    std::vector<CString> numbers;
    for (const CString& t : Texts(dc)) {
      CString n = t;
      n.Trim();
      if (n != "0" && n != "10" && n != "20" && n != "30" && n != "-10") numbers.push_back(n);
    }
    std::vector<CString> want;
    if (f.lines > 0 || f.slices >= 0) want = {"1", "2", "3"};
    if (f.stage == 4 && f.lines == 1) want = {"2"};  // the step figure numbers its row alone
    for (int i = 1; i <= f.slices; ++i) want.push_back(Format("%d", i));
    EXPECT_EQ(numbers, want);
    if (f.lines >= 3) {
      // The member numbers stand at the feet; on stage 4's step figure,
      // whose slip is drawn over the feet, by them (within a text height and
      // a quarter), off the slip.
      const bool slipOver = f.stage == 4 && std::string(f.name) == "画面表示";
      const std::vector<DrawOp> texts = dc.OpsOf(DrawOp::Kind::Text);
      int placed = 0;
      for (const DrawOp& op : texts)
        for (int k = 0; k < 3; ++k)
          if (op.text == Format("%d", k + 1)) {
            const CPoint foot = at(heads[k][0] - 4.8, heads[k][1] - 3.6);
            const int reach = slipOver ? std::abs(op.font.height) * 5 / 4 : 1;
            placed += std::abs(op.pts[0].x - foot.x) <= reach && std::abs(op.pts[0].y - foot.y) <= reach ? 1 : 0;
          }
      EXPECT_EQ(placed, 3);
    }
  }
}
