// Every (stage, command) pair of the menus, toolbar and flow chart, run the
// way the view runs it: the stage check, then the current stage's command.
// Each row names the case it runs on, the answers given to the questions,
// and what must come of it: the message boxes in order, the messages sent
// to the main window and the state of the engines afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

enum class Kind { Section, NonFrame, Empty };

const char* const kNonFrameRefusal = "ノンフレーム工法では必要ありません。";
const char* const kNoArrangement = "補強材が配置されていません。";
const char* const kNoSlip = "すべり面が登録されていません。安定計算結果一覧ですべり面を登録してください。";
const char* const kDecide = "補強材の配置計算をおこなって、配置決定してください。";
const char* const kToEnko = "繰り返し円弧すべりケースではありません。";

struct Sent {
  UINT message;
  WPARAM wParam;
  bool operator==(const Sent&) const = default;
};
const Sent kRedraw{WM_COMMAND, ID_REDRAW_CASE};
const Sent kModified{UM_SET_MODIFIED, 1};

struct Row {
  int stage;
  int command;
  Kind kind;
  std::vector<int> answers;
  int handled;  // DoCommand's answer; -1 when the stage check refused it
  std::vector<std::string> boxes;  // each a prefix of the box shown, in order
  std::vector<Sent> sent;
  std::function<void(CCase*)> check;  // the engines afterwards (may be empty)
};

struct Fixture {
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  plat::ScopedHeadlessUi ui;
  CStageManage manage;

  explicit Fixture(Kind kind) {
    if (kind == Kind::NonFrame) slope->SetKohoType(6);
    if (kind == Kind::Empty) slope.c = std::make_unique<CCase>();
    manage.SetCasePtr(slope.get());
  }
  // The road of a command from the view.
  int Run(int stage, int command) {
    if (!CStageManage::CheckStageNeeded(slope.get(), stage)) return -1;
    manage.SetComid(stage, command);
    return manage.DoCommand(nullptr);
  }
};

std::string Describe(HeadlessUi& ui) {
  std::string out;
  for (const auto& box : ui.Shown()) out += "[" + box.text.str() + "] ";
  for (const auto& m : ui.MainWindow()->Messages())
    out += "<" + std::to_string(m.message) + "," + std::to_string(m.wParam) + "> ";
  return out;
}

std::vector<Row> Rows() {
  auto repeatEnko = [](CCase* c) {
    EXPECT_EQ(c->IsRepeatCase(), 1);
    EXPECT_EQ(c->GetRepeatStyleCase(), 0);
  };
  auto stillSitei = [](CCase* c) { EXPECT_EQ(c->IsRepeatCase(), 0); };
  auto designRan = [](CCase* c) {
    ASSERT_NE(c->GetStg2EnginePtr()->GetHokyoResArray(), nullptr);
    EXPECT_EQ(c->GetStg2EnginePtr()->GetResultCount(), 0);
  };
  return {
      // Stage 0: the dialogs of the common information.
      {0, 1, Kind::Section, {}, 1, {}, {}, {}},
      {0, 2, Kind::Section, {}, 1, {}, {}, {}},
      {0, 3, Kind::Section, {}, 0, {}, {}, {}},
      {0, 4, Kind::Empty, {}, 1, {"地層認識に失敗しました。"}, {}, {}},
      {0, 5, Kind::Empty, {}, 1, {"先に [地層認識] を行ってください"}, {}, {}},
      {0, 5, Kind::Section, {}, 1, {}, {}, {}},
      // Stage 1: a specified-slip case is switched to repeated circles after Yes.
      {1, 1, Kind::Section, {}, 1, {}, {}, {}},
      {1, 2, Kind::Section, {}, 1, {}, {}, stillSitei},
      // The circle range window opens after the switch and stays open.
      {1, 3, Kind::Section, {IDYES}, 1, {kToEnko}, {kModified, kRedraw}, repeatEnko},
      {1, 3, Kind::Section, {IDNO}, 1, {kToEnko}, {}, stillSitei},
      {1, 4, Kind::Section, {IDYES}, 1, {kToEnko}, {kModified, kRedraw, kRedraw, kRedraw}, repeatEnko},
      {1, 5, Kind::Section, {IDYES}, 1, {kToEnko}, {kModified, kRedraw, kRedraw, kRedraw}, repeatEnko},
      {1, 6, Kind::Section, {IDNO}, 1, {kToEnko}, {}, stillSitei},
      {1, 7, Kind::Section, {}, 0, {}, {}, {}},
      // Stage 2.
      // The design runs (no catalogue: no specification, an empty list) and
      // the view is redrawn before the run and after it.
      {2, 0, Kind::Section, {}, 1, {}, {kRedraw, kRedraw}, designRan},
      {2, 1, Kind::Section, {}, 1, {}, {{UM_OPEN_RFJOUKEN_DLG, 0}}, {}},
      // The non-frame method's modal spec-and-conditions dialog, cancelled.
      {2, 1, Kind::NonFrame, {}, 1, {}, {}, {}},
      // The slope-area window opens and shows the areas in the view.
      {2, 2, Kind::Section, {}, 1, {}, {kRedraw}, {}},
      // The arrangement and length dialogs run (and are cancelled): nothing changes.
      {2, 3, Kind::Section, {}, 1, {}, {}, {}},
      {2, 3, Kind::NonFrame, {}, 1, {}, {}, {}},
      {2, 4, Kind::Section, {}, 1, {}, {}, {}},
      {2, 4, Kind::NonFrame, {}, 1, {}, {{UM_OPEN_LEN_DLG, 0}}, {}},
      {2, 5, Kind::NonFrame, {}, 1, {"ノンフレーム工法はのり面工の設計を行いません。"}, {}, {}},
      {2, 6, Kind::Section, {}, 1, {}, {kRedraw}, {}},
      {2, 7, Kind::Section, {}, 1, {}, {kRedraw}, {}},
      // The specified slip surface stands as surface A: the arrangement is missing.
      {2, 8, Kind::Section, {}, 1, {kDecide}, {}, {}},
      {2, 9, Kind::Section, {}, 1, {kDecide}, {}, {}},
      {2, 9, Kind::NonFrame, {}, 1, {"ノンフレーム工法はのり面工の設計を行いません。"}, {}, {}},
      {2, 10, Kind::Section, {}, 0, {}, {}, {}},
      // Stage 3: refused for the non-frame method, nothing changes.
      {3, 1, Kind::Section, {}, 1, {}, {}, {}},
      {3, 2, Kind::Section, {}, 1, {}, {kRedraw, kRedraw}, {}},
      {3, 3, Kind::Section, {}, 1, {}, {kRedraw, kRedraw}, {}},
      {3, 4, Kind::Section, {}, 1, {kNoSlip}, {}, {}},
      {3, 5, Kind::Section, {}, 1, {kNoSlip}, {}, {}},
      {3, 1, Kind::NonFrame, {}, -1, {kNonFrameRefusal}, {}, stillSitei},
      {3, 5, Kind::NonFrame, {}, -1, {kNonFrameRefusal}, {}, {}},
      // Stage 4.
      {4, 0, Kind::Section, {}, 1, {}, {}, {}},
      {4, 1, Kind::Section, {}, 1, {}, {}, {}},
      {4, 2, Kind::Section, {}, 1, {}, {}, {}},
      {4, 3, Kind::Section, {}, 1, {kNoArrangement}, {}, {}},
      {4, 4, Kind::Section, {}, 1, {kNoArrangement}, {}, {}},
      {4, 5, Kind::Section, {}, 1, {"基本照査では原地形が必要です。"}, {}, {}},
      {4, 6, Kind::Section, {}, 1, {"基本照査では原地形が必要です。"}, {}, {}},
      {4, 7, Kind::Section, {}, 1, {"マニュアルモードでは原地形が必要です。"}, {}, {}},
      {4, 8, Kind::Section, {}, 1, {"マニュアルモードでは原地形が必要です。"}, {}, {}},
      {4, 9, Kind::Section, {}, 1, {"自動モードでは原地形が必要です。"}, {}, {}},
      {4, 10, Kind::Section, {}, 1, {"自動モードでは原地形が必要です。"}, {}, {}},
      {4, 11, Kind::Section, {}, 0, {}, {}, {}},
      {4, 0, Kind::NonFrame, {}, -1, {kNonFrameRefusal}, {}, {}},
      {4, 9, Kind::NonFrame, {}, -1, {kNonFrameRefusal}, {}, {}},
  };
}

TEST(StageCommandTable, EveryPair) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " command " + std::to_string(r.command) + " kind " +
                 std::to_string(static_cast<int>(r.kind)));
    Fixture f(r.kind);
    for (int a : r.answers) f.ui->ScriptAnswers({a});
    f.ui->SetAnswerer([](const MessageBoxCall&) { return IDCANCEL; });
    int stageBefore = f.manage.GetStage();
    EXPECT_EQ(f.Run(r.stage, r.command), r.handled) << Describe(*f.ui);
    if (r.handled == -1) {
      EXPECT_EQ(f.manage.GetStage(), stageBefore);
    }
    const auto& shown = f.ui->Shown();
    EXPECT_EQ(shown.size(), r.boxes.size()) << Describe(*f.ui);
    for (size_t i = 0; i < std::min(shown.size(), r.boxes.size()); ++i)
      EXPECT_EQ(shown[i].text.str().rfind(r.boxes[i], 0), 0u) << shown[i].text.str();
    std::vector<Sent> sent;
    for (const auto& m : f.ui->MainWindow()->Messages()) sent.push_back({m.message, m.wParam});
    EXPECT_EQ(sent, r.sent) << Describe(*f.ui);
    EXPECT_EQ(f.ui->ScriptedAnswersLeft(), 0);
    EXPECT_EQ(CStageManage::IsPrintFromDlg(), 0);
    if (r.check) r.check(f.slope.get());
  }
}

// An empty case (no shapes, no section, no results) for every command of
// every stage, with Yes and with No to every question: a message or a
// not-built dialog, never a crash; the commands a stage has are handled.
TEST(StageCommandTable, EmptyCaseEveryCommand) {
  const int commands[5][2] = {{1, 5}, {1, 6}, {0, 9}, {1, 5}, {0, 10}};
  for (int answer : {IDYES, IDNO}) {
    for (int stage = 0; stage < 5; ++stage) {
      for (int command = commands[stage][0]; command <= commands[stage][1]; ++command) {
        SCOPED_TRACE("stage " + std::to_string(stage) + " command " + std::to_string(command));
        Fixture f(Kind::Empty);
        f.ui->SetAnswerer([answer](const MessageBoxCall&) { return answer; });
        int handled = f.Run(stage, command);
        EXPECT_EQ(handled, stage == 0 && command == 3 ? 0 : 1);
        EXPECT_EQ(CStageManage::IsPrintFromDlg(), 0);
      }
    }
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
