// The windows that stay open beside the main one over a case: the search
// range windows of stages 1, 3 and 4, the manual check's window and its
// excavation window, open or closed and kept. When the case's data goes (the
// project opened or made anew, the case cleared, deleted or copied over)
// they let go of it first; a range OK that clears the steps leaves no step's
// ground in the case; results or an arrangement that go while the case
// stays leave no window showing or using them; the manual window closes when
// another case is shown; and a step the manual window shows is the stage-4
// view's alone: every other stage, the reports and the saved file keep the
// planned ground.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/construction/stage4_kekka_base.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage4.h"
#include "stage/results/kekka_dlg.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_kekka_dlg.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/trial_line_sets.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using R = CStage1_EnkoKeijouDlg;
using L = CStage1_LineKeijouDlg;
using P = CStage1_ArcSetPage;
using K = CStage4_KussakuDlg;
using B = CStage4KekkaBase;

// The points of a shape, in order.
std::vector<CDPoint> Points(CShape* s) {
  std::vector<CDPoint> out;
  for (int i = 0; s && i < s->GetSize(); ++i) out.push_back(*s->GetAt(i));
  return out;
}

std::string Text(const std::vector<CDPoint>& points) {
  std::string out;
  for (const CDPoint& p : points) out += Format("(%.3f, %.3f) ", p.x, p.y).GetString();
  return out;
}

// The text from the first from to the to after it; empty without both.
std::string Between(const std::string& text, const char* from, const char* to) {
  const size_t a = text.find(from);
  const size_t b = a == std::string::npos ? a : text.find(to, a);
  return b == std::string::npos ? std::string() : text.substr(a, b - a);
}

class ModelessWindows : public shelltest::SecondCaseFixture {
 protected:
  CStage1* Owner(int stage) { return dynamic_cast<CStage1*>(Manager()->GetStageObject(stage)); }
  CStage4* Stage4() { return dynamic_cast<CStage4*>(Manager()->GetStageObject(4)); }
  CStg4Engine* Stg4() { return c_->GetStg4EnginePtr(); }
  // 円弧範囲 (直線範囲 for a case searching straight lines) of a stage, by
  // its command.
  void OpenRange(int stage) { Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : stage == 4 ? 2 : 1)); }
  static CDialog* RangeOf(CStage1* owner) {
    if (!owner) return nullptr;
    if (owner->GetLineKeijouDlg()) return owner->GetLineKeijouDlg();
    return owner->GetEnkoKeijouDlg();
  }
  // A change of the search's settings in an open range window, then its OK
  // answered with answer.
  void ChangeAndOk(CDialog& range, int answer) {
    if (auto* r = dynamic_cast<R*>(&range)) {
      DialogDriver(*r).Select(R::IDC_TAB, 0);
      GridDriver radius(*r->GetPage(0), P::IDC_RADIUS);
      const double pitch = CUnitFilter::StrToDbl(radius.Text(3, 1));
      EXPECT_TRUE(radius.Type(3, 1, Format("%.3f", pitch > 0 ? pitch * 2 : 1.0)));
    } else {
      EXPECT_TRUE(GridDriver(range, L::IDC_SETS).Type(L::COL_PITCH, 1, "2.50"));
    }
    ui_->ScriptAnswers({answer});
    DialogDriver(range).OK();
  }
  // The case as a search of straight lines with three trial sets in each
  // stage's range.
  void AsLineSearch() {
    c_->SetRepeatStyleCase(1);
    for (CRepEngine* e : {c_->GetStg1RepEng(), c_->GetStg3RepEng(), c_->GetStg4RepEng()}) {
      auto* set = dynamic_cast<CArcSetLine1*>(e->GetArcSet(6));
      ASSERT_NE(set, nullptr);
      set->m_aryLine.Init();
      testutil::AddTrialLineSets(*set);
    }
  }
  // The manual check's window with its steps set from the members' heads in
  // its excavation window, the first row chosen.
  CStage4_ManualKekkaDlg* OpenManualWithSteps() {
    Command(shell::StageCommandMenuId(4, 8));
    CStage4_ManualKekkaDlg* manual = Stage4()->GetManualDlg();
    if (!manual) return nullptr;
    desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
    DialogDriver(*manual).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
    K* excavation = manual->GetKussakuDlg();
    if (!excavation) return nullptr;
    DialogDriver(*excavation).Click(K::IDC_HEADS);
    DialogDriver(*excavation).OK();
    if (manual->GetKussakuDlg() || Stg4()->GetDanSize(2) == 0) return nullptr;
    EXPECT_TRUE(GridDriver(*manual, B::IDC_GRID).Click(B::COL_FS, 1));
    return manual;
  }
  // The step the manual window shows stands in the case's place at stage 4.
  bool ShowsFirstStep() {
    const CStg4DanInfo* step = Stg4()->GetDanInfo(0, 2);
    return step && step->Tikei && c_->GetShape(SHAPE_PLANNED_GROUND, 0) == step->Tikei;
  }
};

// ---- The windows across the case's going ----

// What happens to the case meanwhile, by its place in WindowsAcross::Events.
enum EventId { kRange1Yes, kRange3Yes, kCaseClear, kOpen, kNew, kDeleted, kCopiedOver, kSearch1Yes, kCalc2Yes, kSwitched };
const char* const kEventNames[] = {"Range1Yes", "Range3Yes",  "CaseClear",  "Open",     "New",
                                   "Deleted",   "CopiedOver", "Search1Yes", "Calc2Yes", "Switched"};

// A window left open (or closed and kept) over the active case, and what
// it meets. A stage-4 range OK keeps the steps and their grounds (it clears
// their results alone): it has no row. A switch to another case leaves the
// range windows over a case that lives on, each closing through its own
// stage; the manual window, which works on its case as the one shown, closes.
struct Window {
  const char* name;
  const char* id;
  int stage;  // the stage whose window it is
  bool line;  // 直線範囲
  bool manual;  // the manual check's window
  bool excavationOpen;  // its excavation window open over it
  bool manualClosed;  // the manual window closed with キャンセル and kept
  std::vector<EventId> events;
  bool run = false;  // the manual window's steps calculated first
};

const std::vector<EventId> kCaseGoes = {kCaseClear, kOpen, kNew, kDeleted, kCopiedOver};

const Window kWindows[] = {
    {"円弧範囲 of stage 1", "Arc1", 1, false, false, false, false, kCaseGoes},
    {"円弧範囲 of stage 3", "Arc3", 3, false, false, false, false, kCaseGoes},
    {"円弧範囲 of stage 4", "Arc4", 4, false, false, false, false, kCaseGoes},
    {"直線範囲 of stage 1", "Line1", 1, true, false, false, false, kCaseGoes},
    {"the manual window, a step chosen", "Manual", 4, false, true, false, false,
     {kRange1Yes, kRange3Yes, kCaseClear, kOpen, kNew, kDeleted, kCopiedOver, kSearch1Yes, kCalc2Yes, kSwitched}},
    {"the manual window after its run, a step chosen", "ManualRun", 4, false, true, false, false,
     {kRange1Yes, kSearch1Yes, kCalc2Yes, kSwitched}, true},
    {"the manual window with its excavation window open", "ManualExcavation", 4, false, true, true, false,
     {kRange1Yes, kCaseClear, kOpen, kNew, kDeleted, kCopiedOver, kSearch1Yes, kCalc2Yes, kSwitched}},
    {"the manual window closed and kept", "ManualClosed", 4, false, true, false, true,
     {kRange1Yes, kCaseClear, kOpen, kNew, kDeleted, kSearch1Yes, kCalc2Yes}},
};

using Row = std::tuple<Window, EventId>;

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Window& w : kWindows)
    for (EventId e : w.events) rows.emplace_back(w, e);
  return rows;
}

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

class WindowsAcross;

// What happens to the case meanwhile.
struct Event {
  const char* name;
  bool caseGoes;  // the case's data goes: the windows close
  std::function<void(WindowsAcross&)> run;
  bool switches = false;  // another case becomes the active one
};

class WindowsAcross : public ModelessWindows, public ::testing::WithParamInterface<Row> {
 protected:
  static std::vector<Event> Events();
  void Run();
  // The range window of the row's stage (or the manual window) driven as a
  // person would after the event, when it is still there; then the window
  // opened anew, which lets the kept one go.
  void UseAfter(const Window& w, CStage1* owner, CStage4* stage4);
  // Every button of the excavation window and a row edited, then its
  // キャンセル.
  void UseExcavation(K& excavation);
  // The manual window shows the steps its case has, with their Fs, and
  // its slip list only when a step has results.
  void ExpectShowsStored(CStage4_ManualKekkaDlg& manual, CCase* c);
};

std::vector<Event> WindowsAcross::Events() {
  const auto rangeOk = [](int stage) {
    return [stage](WindowsAcross& f) {
      CStage1* owner = f.Owner(stage);
      if (!RangeOf(owner)) f.OpenRange(stage);
      CDialog* range = RangeOf(owner);
      ASSERT_NE(range, nullptr) << f.Shown();
      f.ChangeAndOk(*range, IDYES);
    };
  };
  return {
      {"a stage-1 range OK answered はい", false, rangeOk(1)},
      {"a stage-3 range OK answered はい", false, rangeOk(3)},
      {"ケースのクリア", true,
       [](WindowsAcross& f) {
         f.ui_->ScriptAnswers({IDOK});
         f.Command(CMainFrame::ID_CASE_CLEAR);
       }},
      {"開く", true,
       [](WindowsAcross& f) {
         f.app_->SetProjectModified(0);
         ASSERT_TRUE(f.app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
       }},
      {"新規", true,
       [](WindowsAcross& f) {
         f.app_->SetProjectModified(0);
         f.Command(ID_FILE_NEW_PROJECT);
       }},
      {"the case deleted", true,
       [](WindowsAcross& f) {
         using M = CCaseReplacementDlg;
         // The dialog opens on the active case's row.
         f.desktop_->ScriptDialog(M::IDD, [&](DialogDriver& d) {
           f.ui_->ScriptAnswers({IDOK});
           d.Click(M::IDC_CLEAR);
           d.OK();
         });
         f.Command(CMainFrame::ID_CASE_MOVE);
       }},
      {"another case copied over it", true,
       [](WindowsAcross& f) {
         using C = CCaseCopyDlg;
         f.desktop_->ScriptDialog(C::IDD, [&](DialogDriver& d) {
           d.Select(C::IDC_SRC_LIST, 0);
           d.Select(C::IDC_DST_LIST, 1);
           f.ui_->ScriptAnswers({IDOK});
           d.Click(C::IDC_COPY);
           d.Cancel();
         });
         f.Command(CMainFrame::ID_CASE_COPY);
       }},
      {"a stage-1 search answered はい", false,
       [](WindowsAcross& f) {
         // The list opens after the question and is closed without a run.
         f.desktop_->ScriptDialog(CStage1_EnkoKekkaDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
         f.ui_->ScriptAnswers({IDYES});
         f.Command(shell::StageCommandMenuId(1, 5));
         ASSERT_EQ(f.c_->GetHkPattern(3), nullptr) << f.Shown();
       }},
      {"stage 2's 計算 answered はい", false,
       [](WindowsAcross& f) {
         f.desktop_->ScriptDialog(CStage2_KekkaDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
         f.ui_->ScriptAnswers({IDYES});
         f.Command(shell::StageCommandMenuId(2, 6));
         ASSERT_EQ(f.c_->GetHkPattern(3), nullptr) << f.Shown();
       }},
      {"another case's tab", false,
       [](WindowsAcross& f) {
         CMDIChildWnd* other = f.frame_->GetChild(0);
         f.frame_->MDIActivate(other);
         ASSERT_NE(f.ActiveCase(), f.c_);
       },
       true},
  };
}

void WindowsAcross::UseExcavation(K& excavation) {
  // Each question and each of its own windows taken as offered.
  ui_->SetAnswerer([](const MessageBoxCall& m) {
    const UINT type = m.type & MB_TYPEMASK;
    return type == MB_YESNO || type == MB_YESNOCANCEL ? IDYES : IDOK;
  });
  desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
  desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
  DialogDriver driver(excavation);
  for (int id : {K::IDC_HEADS, K::IDC_FACING, K::IDC_INSERT, K::IDC_DELETE, K::IDC_ALL_ON, K::IDC_ALL_OFF}) {
    driver.Click(id);
    if (HasFatalFailure()) return;
  }
  GridDriver(excavation, K::IDC_GRID).Type(K::COL_LEVEL, 1, "1.000");
  driver.Click(K::IDC_CLEAR);
  driver.Cancel();
  ui_->SetAnswerer(nullptr);
}

void WindowsAcross::ExpectShowsStored(CStage4_ManualKekkaDlg& manual, CCase* c) {
  const CStg4Engine* e = c->GetStg4EnginePtr();
  const int steps = c->GetHkPattern(2) ? e->GetDanSize(2) : 0;
  GridDriver grid(manual, B::IDC_GRID);
  EXPECT_EQ(grid.Grid()->GetMaxRows(), steps);
  for (int i = 0; i < steps && i < grid.Grid()->GetMaxRows(); ++i) {
    const CStg4DanInfo* step = e->GetDanInfo(i, 2);
    const bool fs = step->MinFs != NO_VALUE && step->MinFs > 0;
    EXPECT_EQ(grid.Text(B::COL_FS, i + 1).IsEmpty(), !fs) << i;
  }
  EXPECT_EQ(manual.GetDlgItem(B::IDC_SLIP_LIST)->IsWindowEnabled() != 0, e->IsRepResultEmpty(2) == 0);
}

void WindowsAcross::UseAfter(const Window& w, CStage1* owner, CStage4* stage4) {
  ui_->ClearShown();
  if (!w.manual) {
    if (CDialog* range = RangeOf(owner)) ChangeAndOk(*range, IDYES);
    // A new window lets the closed one go.
    if (owner->GetCasePtr() && owner->GetCasePtr() == ActiveCase()) {
      OpenRange(w.stage);
      if (CDialog* range = RangeOf(owner)) DialogDriver(*range).Cancel();
    }
    return;
  }
  if (CStage4_ManualKekkaDlg* manual = stage4->GetManualDlg()) {
    if (K* excavation = manual->GetKussakuDlg()) UseExcavation(*excavation);
    if (HasFatalFailure()) return;
    GridDriver(*manual, B::IDC_GRID).Click(B::COL_FS, 1);
    DialogDriver(*manual).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
    if (K* excavation = manual->GetKussakuDlg()) DialogDriver(*excavation).Cancel();
    DialogDriver(*manual).Cancel();
  }
  if (stage4->GetCasePtr() && stage4->GetCasePtr() == ActiveCase()) {
    Command(shell::StageCommandMenuId(4, 8));
    if (CStage4_ManualKekkaDlg* manual = stage4->GetManualDlg()) DialogDriver(*manual).Cancel();
  }
}

void WindowsAcross::Run() {
  const Window& w = std::get<0>(GetParam());
  const Event e = Events()[static_cast<size_t>(std::get<1>(GetParam()))];
  if (w.line) {
    ASSERT_NO_FATAL_FAILURE(AsLineSearch());
  }
  CStage1* owner = Owner(w.stage);
  CStage4* stage4 = Stage4();
  ASSERT_NE(stage4, nullptr);
  if (w.manual) {
    CStage4_ManualKekkaDlg* manual = OpenManualWithSteps();
    ASSERT_NE(manual, nullptr) << Shown();
    ASSERT_TRUE(ShowsFirstStep());
    if (w.run) {
      DialogDriver(*manual).Click(B::IDC_RUN);
      ASSERT_GT(Stg4()->GetDanInfo(0, 2)->MinFs, 0.0) << Shown();
      ASSERT_TRUE(GridDriver(*manual, B::IDC_GRID).Click(B::COL_FS, 1));
      ASSERT_FALSE(GridDriver(*manual, B::IDC_GRID).Text(B::COL_FS, 1).IsEmpty());
    }
    if (w.excavationOpen) {
      DialogDriver(*manual).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
      ASSERT_NE(manual->GetKussakuDlg(), nullptr);
    }
    if (w.manualClosed) {
      DialogDriver(*manual).Cancel();
      ASSERT_EQ(stage4->GetManualDlg(), nullptr);
    }
  } else {
    OpenRange(w.stage);
    ASSERT_NE(RangeOf(owner), nullptr) << Shown();
    ASSERT_EQ(dynamic_cast<L*>(RangeOf(owner)) != nullptr, w.line);
  }
  ui_->ClearShown();
  e.run(*this);
  if (HasFatalFailure()) return;
  if (e.caseGoes) {
    // Nothing of the case stays open over it.
    EXPECT_EQ(RangeOf(owner), nullptr);
    EXPECT_EQ(stage4->GetManualDlg(), nullptr);
  }
  if (e.switches) {
    // The manual window edits no case but the one shown.
    EXPECT_EQ(stage4->GetManualDlg(), nullptr);
    EXPECT_FALSE(c_->HasLentShapes());
  }
  // What the manual window still shows is what its case has.
  if (CStage4_ManualKekkaDlg* manual = stage4->GetManualDlg(); manual && !e.caseGoes) ExpectShowsStored(*manual, c_);
  // The case the windows were over keeps its own ground in place.
  if (CCase* c = owner->GetCasePtr(); c && c->GetCurStage() != 4) {
    const CStg4Engine* e4 = c->GetStg4EnginePtr();
    for (int i = 0; i < e4->GetDanSize(2); ++i)
      EXPECT_NE(c->GetShape(SHAPE_PLANNED_GROUND, 0), e4->GetDanInfo(i, 2)->Tikei) << i;
  }
  UseAfter(w, owner, stage4);
  if (HasFatalFailure()) return;
  // A second going of the cases reaches no window kept over the first.
  app_->SetProjectModified(0);
  ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
}

TEST_P(WindowsAcross, LetGoOfTheCaseBeforeItGoes) { Run(); }

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(std::get<0>(info.param).id) + "_" + kEventNames[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowsAcross, ::testing::ValuesIn(Rows()), RowName);

// ---- The manual window's ways of going after a loop ----

// After a manual loop with a step chosen, each way the manual window goes
// (or the case goes under it) leaves the case its own planned ground, and
// the cases destroyed afterwards delete each shape once.
class ManualWindowGoes;

struct ManualClose {
  const char* name;
  bool windowGoes;  // the window is closed (or lets go of the case) by it
  std::function<void(ManualWindowGoes&)> close;
};

class ManualWindowGoes : public ModelessWindows, public ::testing::WithParamInterface<int> {
 public:
  static std::vector<ManualClose> Ways() {
    return {
        {"CloseButton", true, [](ManualWindowGoes& t) { DialogDriver(*t.Stage4()->GetManualDlg()).Click(B::IDC_CLOSE); }},
        {"CloseBox", true, [](ManualWindowGoes& t) { DialogDriver(*t.Stage4()->GetManualDlg()).Cancel(); }},
        {"MainWindowMessage", true, [](ManualWindowGoes& t) { t.frame_->SendMessage(UM_CLOSE_MANUAL_DLG, 0, 0); }},
        {"MainWindowMessageOverExcavation", true,
         [](ManualWindowGoes& t) {
           DialogDriver(*t.Stage4()->GetManualDlg()).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
           ASSERT_NE(t.Stage4()->GetManualDlg()->GetKussakuDlg(), nullptr);
           t.frame_->SendMessage(UM_CLOSE_MANUAL_DLG, 0, 0);
         }},
        {"StageChange", false, [](ManualWindowGoes& t) { t.Command(shell::ID_SELECT_STAGE1); }},
        {"Open", true,
         [](ManualWindowGoes& t) {
           t.app_->SetProjectModified(0);
           ASSERT_TRUE(t.app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
         }},
        {"New", true,
         [](ManualWindowGoes& t) {
           t.app_->SetProjectModified(0);
           t.Command(ID_FILE_NEW_PROJECT);
         }},
    };
  }
};

TEST_P(ManualWindowGoes, AfterALoopLeavesTheCaseItsOwnGround) {
  const ManualClose way = Ways()[static_cast<size_t>(GetParam())];
  const std::vector<CDPoint> planned = Points(c_->GetShape(SHAPE_PLANNED_GROUND, 0));
  CStage4_ManualKekkaDlg* manual = OpenManualWithSteps();
  ASSERT_NE(manual, nullptr) << Shown();
  ui_->ClearShown();
  DialogDriver(*manual).Click(B::IDC_RUN);
  ASSERT_GT(Stg4()->GetDanSize(2), 0);
  ASSERT_TRUE(GridDriver(*manual, B::IDC_GRID).Click(B::COL_FS, 1));
  ASSERT_TRUE(ShowsFirstStep());
  const bool caseStays = app_->GetCaseArray().GetCase(1) == c_;
  way.close(*this);
  if (HasFatalFailure()) return;
  if (way.windowGoes) {
    EXPECT_EQ(Stage4()->GetManualDlg(), nullptr);
  }
  if (caseStays && app_->GetCaseArray().GetCase(1) == c_) {
    // At stage 4 too, the case's planned ground is its own again.
    Command(shell::ID_SELECT_STAGE4);
    if (way.windowGoes) {
      EXPECT_FALSE(c_->HasLentShapes());
      EXPECT_EQ(Text(Points(c_->GetShape(SHAPE_PLANNED_GROUND, 0))), Text(planned));
    }
  }
  // The cases go twice: each shape is deleted once, by its owner.
  app_->SetProjectModified(0);
  ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
  app_->SetProjectModified(0);
  Command(ID_FILE_NEW_PROJECT);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ManualWindowGoes,
                         ::testing::Range(0, static_cast<int>(ManualWindowGoes::Ways().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(ManualWindowGoes::Ways()[static_cast<size_t>(info.param)].name);
                         });

// ---- The planned ground beside a step shown ----

// The manual window open over the example's second case, a step from the
// members' heads chosen: stages 1, 2 and 3 show the planned ground as the
// file has it, stage 4 the step's; the printed and Word reports of stage 1
// are those of the project without the window; every save (名前を付けて保存
// and 上書き保存, at stage 4 and at stage 1) opens again with the planned
// ground and water line point by point; and a case copied from it takes the
// planned ground, the copy's tab shown closing the window.
TEST_F(ModelessWindows, AStepShownIsTheStageFourViewsAlone) {
  const std::vector<CDPoint> planned = Points(c_->GetShape(SHAPE_PLANNED_GROUND, 0));
  const std::vector<CDPoint> water = Points(c_->GetShape(SHAPE_WATER, 0));
  ASSERT_GT(planned.size(), 2u);
  const std::string printed = Printed(1);
  ASSERT_NE(Between(printed, "断面座標", "地層線座標"), "");
  const std::string word = WordParagraphs(1, "without_window.docx");
  ASSERT_NE(Between(word, "座標一覧", "地層線座標"), "");

  CStage4_ManualKekkaDlg* manual = OpenManualWithSteps();
  ASSERT_NE(manual, nullptr) << Shown();
  ASSERT_TRUE(ShowsFirstStep());
  ASSERT_NE(Text(Points(c_->GetShape(SHAPE_PLANNED_GROUND, 0))), Text(planned));

  for (int stage : {1, 2, 3}) {
    SCOPED_TRACE(Format("stage %d", stage).GetString());
    Command(shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
    EXPECT_EQ(Text(Points(c_->GetActiveShape(SHAPE_PLANNED_GROUND))), Text(planned));
    EXPECT_EQ(Text(Points(c_->GetActiveShape(SHAPE_WATER))), Text(water));
  }
  Command(shell::ID_SELECT_STAGE4);
  EXPECT_TRUE(ShowsFirstStep());

  // The coordinates of the section (the rest of the report follows the
  // window's own print selection).
  EXPECT_EQ(Between(Printed(1), "断面座標", "地層線座標"), Between(printed, "断面座標", "地層線座標"));
  EXPECT_EQ(Between(WordParagraphs(1, "with_window.docx"), "座標一覧", "地層線座標"),
            Between(word, "座標一覧", "地層線座標"));
  ASSERT_EQ(Stage4()->GetManualDlg(), manual);

  // Each save kept aside under its own name.
  struct Save {
    const char* name;
    UINT stage;
    bool as;
  };
  const Save saves[] = {{"save_as_at_stage4.tl13", shell::ID_SELECT_STAGE4, true},
                        {"save_at_stage4.tl13", shell::ID_SELECT_STAGE4, false},
                        {"save_at_stage1.tl13", shell::ID_SELECT_STAGE1, false}};
  const std::string path = scratch_.File("saved.tl13");
  for (const Save& s : saves) {
    Command(s.stage);
    if (s.as) {
      desktop_->ScriptFile(path.c_str());
      Command(ID_FILE_SAVE_PROJECT_AS);
    } else {
      Command(ID_FILE_SAVE_PROJECT);
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << s.name;
    std::filesystem::copy_file(path, scratch_.File(s.name), std::filesystem::copy_options::overwrite_existing);
    // The window stays, its step shown at stage 4.
    ASSERT_EQ(Stage4()->GetManualDlg(), manual);
    Command(shell::ID_SELECT_STAGE4);
    EXPECT_TRUE(ShowsFirstStep()) << s.name;
  }
  // The case copied, from stage 4, into the fifth slot.
  Command(shell::ID_SELECT_STAGE4);
  ASSERT_TRUE(ShowsFirstStep());
  desktop_->ScriptDialog(CCaseCopyDlg::IDD, [&](DialogDriver& d) {
    d.Select(CCaseCopyDlg::IDC_SRC_LIST, 1);
    d.Select(CCaseCopyDlg::IDC_DST_LIST, 4);
    ui_->ScriptAnswers({IDOK});
    d.Click(CCaseCopyDlg::IDC_COPY);
    d.Cancel();
  });
  Command(CMainFrame::ID_CASE_COPY);
  frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
  CCase* copy = app_->GetCaseArray().GetCase(4);
  ASSERT_NE(copy, c_);
  EXPECT_EQ(Text(Points(copy->GetShape(SHAPE_PLANNED_GROUND, 0))), Text(planned));
  // The copy's tab shown closed the window over the case left.
  EXPECT_EQ(Stage4()->GetManualDlg(), nullptr);
  EXPECT_FALSE(c_->HasLentShapes());

  for (const Save& s : saves) {
    SCOPED_TRACE(s.name);
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(scratch_.File(s.name).c_str()));
    CCase* read = app_->GetCaseArray().GetCase(1);
    EXPECT_EQ(Text(Points(read->GetShape(SHAPE_PLANNED_GROUND, 0))), Text(planned));
    EXPECT_EQ(Text(Points(read->GetShape(SHAPE_WATER, 0))), Text(water));
    // The steps the window made are in the file with their own ground.
    EXPECT_GT(read->GetStg4EnginePtr()->GetDanSize(2), 0);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
