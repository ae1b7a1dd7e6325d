// 指定すべり計算 on the example's second case examined by a specified slip,
// beside the arrangement decided for it, its check after reinforcement and
// the steps during construction. Every input that changes what the dialog
// writes (the slip's Fs and Pr, the back-calculated strength it came from,
// the entered sums) asks once, as a new Fsp does, about the results from
// stage 2. No puts the old input back in the dialog and keeps every value
// and result, also after closing and in the saved project; Yes takes the
// input and clears the results from stage 2. Opening the dialog works the
// slip's Fs and Pr out again: where they differ from the stored ones it
// asks the same question before it writes them.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/section/kyoudo.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/no_value.h"
#include "stage/conditions/gyaku_select_dlg.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/specified_slip_worked.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using SD = CStage1_SiteiKeisanDlg;
using GS = CGyakuSelectDlg;

const char* const kFromStage2 = "が変更されました。\n第２ステージ以降の計算結果をすべてクリアしますか？";

// What the dialog writes into the case, as the case holds it.
struct SlipValues {
  double fs[2], pr[2], c, fai, fs0, sums[5];
  int type, condition, byHand, kind;
  bool operator==(const SlipValues&) const = default;
};

class SpecifiedSlipResults : public shelltest::SecondCaseFixture {
 protected:
  void Checked() override {
    ASSERT_NE(c_->GetHkPattern(3), nullptr);
    ASSERT_FALSE(c_->GetStg2EnginePtr()->IsResultEmpty());
    ASSERT_GT(c_->GetStg3RepEng()->GetSerialSize(), 0);
    ASSERT_GT(Steps(), 0);
  }
  int Steps() {
    int n = 0;
    for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) n += c_->GetStg4EnginePtr()->GetDanSize(mode);
    return n;
  }
  // Every result from stage 2 on is there (the candidates, the decided
  // arrangement, the check after reinforcement and the steps), or none.
  void ExpectResultsFromStageTwo(bool kept) {
    EXPECT_EQ(c_->GetStg2EnginePtr()->IsResultEmpty(), !kept);
    EXPECT_EQ(c_->GetHkPattern(3) != nullptr, kept);
    EXPECT_EQ(c_->GetStg3RepEng()->GetSerialSize() > 0, kept);
    EXPECT_EQ(Steps() > 0, kept);
  }
  // The second case examined by a specified slip through the cut (from
  // above the crest to above the toe) with the strength kind given to every
  // part: back-calculated from C 10 and φ 30, or the strata's own. Every
  // result stays.
  void Specified(WORD strength) {
    ASSERT_GE(c_->AddShape(SHAPE_SLIP, "指定すべり面"), 0);
    auto* slip = dynamic_cast<CSpSuberi*>(c_->GetActiveShape(SHAPE_SLIP));
    ASSERT_NE(slip, nullptr);
    slip->DeleteAll();
    for (const auto& [x, y] : {std::pair{10.0, 21.0}, {20.0, 13.0}, {32.0, 7.0}, {43.0, 5.0}}) slip->Add(x, y);
    for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, strength);
    c_->GetStg1EnginePtr()->SetRepeat(0);
    ASSERT_EQ(c_->IsRepeatCase(), 0);
    c_->SetGyakuC(10, 0);
    c_->SetGyakuFai(30, 0);
    c_->SetGyakuType(0, 0);
    c_->GetStg1EnginePtr()->SiteiFs0 = NO_VALUE;
    c_->SetInpKaiseki(0);
    c_->SetTypeKaiseki(0);
    for (int i = 0; i < 3; ++i) {
      c_->SetKaisekiS(i, 500 - 50 * i);
      c_->SetKaisekiT(i, 400);
      c_->SetKaisekiMr(i, NO_VALUE);
      c_->SetKaisekiMd(i, NO_VALUE);
      c_->SetKaisekiR(i, NO_VALUE);
    }
  }
  // The slip's Fs and Pr as the dialog works them out, stored (as after an
  // earlier opening of the dialog without results from stage 2), or given.
  void StoreWorkedOut() { testutil::StoreSpecifiedSlipWorkedOut(c_); }
  void StoreFsPr(const SlipValues& v) {
    for (int i = 0; i < 2; ++i) {
      c_->SetSiteiFs(v.fs[i], i);
      c_->SetSiteiPr(v.pr[i], i);
    }
  }
  SlipValues Values() {
    return {{c_->GetSiteiFs(0), c_->GetSiteiFs(1)},
            {c_->GetSiteiPr(0), c_->GetSiteiPr(1)},
            c_->GetGyakuC(0),
            c_->GetGyakuFai(0),
            c_->GetStg1EnginePtr()->SiteiFs0,
            {c_->GetKaisekiS(0), c_->GetKaisekiT(0), c_->GetKaisekiMr(0), c_->GetKaisekiMd(0), c_->GetKaisekiR(0)},
            c_->GetGyakuType(),
            c_->GetGyakuNQK(),
            c_->IsInpKaiseki(),
            c_->GetTypeKaiseki()};
  }
  // The question which value the back-calculation gives, answered C.
  void AnswerC() {
    desktop_->ScriptDialog(GS::IDD, [](DialogDriver& g) { EXPECT_TRUE(g.Click(GS::IDC_C)); });
  }
};

TEST_F(SpecifiedSlipResults, EachInputThatChangesTheSlipsResultsAsksAboutTheResultsFromStageTwo) {
  using Shows = std::function<double(DialogDriver&)>;
  using Holds = std::function<double(const SlipValues&)>;
  auto edit = [](int id) -> Shows { return [id](DialogDriver& d) { return d.Value(id); }; };
  auto check = [](int id) -> Shows { return [id](DialogDriver& d) { return static_cast<double>(d.Check(id)); }; };
  const Holds c = [](const SlipValues& v) { return v.c; };
  const Holds fai = [](const SlipValues& v) { return v.fai; };
  struct Row {
    const char* input;
    const char* what;  // the question's subject
    WORD strength;
    std::function<void()> prepare;  // the case before the dialog opens
    std::function<void(DialogDriver&)> change;
    std::function<bool(const SlipValues&)> taken;
    Shows shows;  // what the input's control shows
    Holds holds;  // what it shows of the values the case holds
  };
  const Row rows[] = {
      {"Fs0 with C back-calculated", "仮定安全率Fs0", STRENGTH_BACK, [] {},
       [this](DialogDriver& d) {
         AnswerC();
         EXPECT_TRUE(d.Fill(SD::IDC_FS0, "1.2"));
       },
       [](const SlipValues& v) { return v.fs0 == 1.2 && v.type == 1 && v.c != 10; }, edit(SD::IDC_FS0),
       [](const SlipValues& v) { return v.fs0; }},
      {"C, Fs worked out", "粘着力C", STRENGTH_BACK, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Fill(SD::IDC_C, "15")); },
       [](const SlipValues& v) { return v.c == 15; }, edit(SD::IDC_C), c},
      {"φ", "内部摩擦角φ", STRENGTH_BACK, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Fill(SD::IDC_FAI, "35")); },
       [](const SlipValues& v) { return v.fai == 35; }, edit(SD::IDC_FAI), fai},
      // atan 0.8 = 38.66°.
      {"tanφ", "内部摩擦角φ", STRENGTH_BACK, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Fill(SD::IDC_TANFAI, "0.8")); },
       [](const SlipValues& v) { return std::fabs(v.fai - 38.66) < 0.05; }, edit(SD::IDC_TANFAI),
       [](const SlipValues& v) { return std::tan(v.fai * 3.1415926536 / 180); }},
      {"the earthquake back-calculation", "逆算モード", STRENGTH_BACK, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Click(SD::IDC_GYAKU_QUAKE)); },
       [](const SlipValues& v) { return v.condition == 1; }, check(SD::IDC_GYAKU_QUAKE),
       [](const SlipValues& v) { return static_cast<double>(v.condition); }},
      {"C = h", "粘着力C", STRENGTH_BACK, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Click(SD::IDC_C_EQ_H)); },
       [](const SlipValues& v) { return v.c != 10 && v.c > 0; }, edit(SD::IDC_C), c},
      {"a picked C-φ pair", "すべり面強度", STRENGTH_BACK,
       [this] {
         auto* pair = new CKyoudo;
         pair->SetC(20);
         pair->SetFai(25);
         pair->SetTanFai(0.4663);
         app_->GetKyoudoArray().Add(pair);
       },
       [this](DialogDriver& d) {
         desktop_->ScriptDialog(CStage1_SiteiCFaiListDlg::IDD, [](DialogDriver& list) { list.OK(); });
         EXPECT_TRUE(d.Click(SD::IDC_PICK));
       },
       [](const SlipValues& v) { return v.c == 20 && v.fai == 25; }, edit(SD::IDC_FAI), fai},
      {"再計算 for C", "逆算値", STRENGTH_BACK, [this] { c_->GetStg1EnginePtr()->SiteiFs0 = 1.3; },
       [this](DialogDriver& d) {
         AnswerC();
         EXPECT_TRUE(d.Click(SD::IDC_RECALC));
       },
       [](const SlipValues& v) { return v.type == 1 && v.c != 10; }, edit(SD::IDC_C), c},
      {"解析済の値を使う", "解析済の値", STRENGTH_STRATUM, [] {},
       [](DialogDriver& d) { EXPECT_TRUE(d.Click(SD::IDC_KAISEKI)); },
       [](const SlipValues& v) { return v.byHand == 1; }, check(SD::IDC_KAISEKI),
       [](const SlipValues& v) { return static_cast<double>(v.byHand); }},
      {"an entered ΣS", "解析済の値", STRENGTH_STRATUM, [this] { c_->SetInpKaiseki(1); },
       [](DialogDriver& d) { EXPECT_TRUE(GridDriver(d.Dialog(), SD::IDC_KAISEKI_GRID).Type(1, 1, "600")); },
       [](const SlipValues& v) { return v.sums[0] == 600; },
       [](DialogDriver& d) { return std::stod(GridDriver(d.Dialog(), SD::IDC_KAISEKI_GRID).Text(1, 1).GetString()); },
       [](const SlipValues& v) { return v.sums[0]; }},
      // Moments of empty rows: the forces with R 1.00.
      {"the sums entered as moments", "解析済の値", STRENGTH_STRATUM, [this] { c_->SetInpKaiseki(1); },
       [](DialogDriver& d) { EXPECT_TRUE(d.Click(SD::IDC_MOMENT)); },
       [](const SlipValues& v) { return v.kind == 1 && v.sums[2] == 500 && v.sums[4] == 1; }, check(SD::IDC_MOMENT),
       [](const SlipValues& v) { return static_cast<double>(v.kind); }},
  };
  for (const Row& k : rows) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(k.input) + (answer == IDYES ? " yes" : " no"));
      OpenSecondCase();
      Specified(k.strength);
      ASSERT_EQ(c_->IsQuake(), 1);
      k.prepare();
      StoreWorkedOut();
      ui_->ScriptAnswers({answer});
      // The values before the dialog opens: opening it writes nothing.
      const SlipValues before = Values();
      SlipValues after{};
      double shownFs = NO_VALUE, shownPr = NO_VALUE, shownInput = NO_VALUE;
      bool opened = false;
      desktop_->ScriptDialog(SD::IDD, [&](DialogDriver& d) {
        opened = true;
        EXPECT_TRUE(Values() == before);
        k.change(d);
        after = Values();
        shownFs = d.Value(SD::IDC_FS);
        shownPr = d.Value(SD::IDC_PR);
        shownInput = k.shows(d);
        d.Click(SD::IDC_CLOSE);
      });
      Command(shell::StageCommandMenuId(1, 2));
      ASSERT_TRUE(opened) << Shown();
      EXPECT_EQ(Shown(), std::string(k.what) + kFromStage2 + "\n");
      EXPECT_EQ(k.taken(after), answer == IDYES);
      EXPECT_EQ(after == before, answer == IDNO);
      // The dialog shows what the case holds: on No the old input is back.
      EXPECT_DOUBLE_EQ(shownFs, after.fs[0]);
      EXPECT_DOUBLE_EQ(shownPr, after.pr[0]);
      EXPECT_NEAR(shownInput, k.holds(after), 1e-3);
      EXPECT_TRUE(Values() == after);
      ExpectResultsFromStageTwo(answer == IDNO);
      SaveAndOpen("specified_inputs.tl13");
      EXPECT_TRUE(Values() == after);
      ExpectResultsFromStageTwo(answer == IDNO);
    }
  }
}

// The dialog opened on stored Fs and Pr that its slices no longer give (a
// case as an earlier program stored it, or an Fsp that a read left unset
// since the last opening): the question about the results from stage 2 is
// asked before anything is written. Yes stores what the slip gives and
// clears them; No and a box closed without an answer leave every stored
// value bit for bit and every result, and the dialog shows what the case
// holds. Worked out as stored, or without results from stage 2, opening
// asks nothing. The rows run in turn on one opened case: only the Yes
// clears its results. Then 解析済の値を使う answered No shows the sums of
// the slices again.
TEST_F(SpecifiedSlipResults, OpeningAsksBeforeItWritesTheSlipsResultsOverStoredOnes) {
  const char* const kOpening = "指定すべり面の安全率Fs・必要抑止力Pr";
  Specified(STRENGTH_STRATUM);
  struct Row {
    const char* name;
    std::function<void()> stored;  // what the case holds as the dialog opens
    int answer;                    // 0: no question
    bool written;                  // the worked-out values are stored
    bool cleared;                  // no result from stage 2 is left
  };
  auto stale = [this] {
    StoreWorkedOut();
    c_->SetSiteiFs(9.876, 0);
    c_->SetSiteiPr(123.4, 1);
  };
  auto fspUnset = [this] {
    StoreWorkedOut();
    c_->SetPFs(NO_VALUE, 0);
  };
  const Row rows[] = {
      {"worked out as stored", [this] { StoreWorkedOut(); }, 0, false, false},
      {"stale, No", stale, IDNO, false, false},
      {"stale, closed without an answer", stale, IDCANCEL, false, false},
      {"Fsp unset since, No", fspUnset, IDNO, false, false},
      {"stale, Yes", stale, IDYES, true, true},
      {"stale, no results from stage 2", stale, 0, true, true},
  };
  for (const Row& k : rows) {
    SCOPED_TRACE(k.name);
    k.stored();
    const SlipValues before = Values();
    StoreWorkedOut();
    const SlipValues worked = Values();
    StoreFsPr(before);
    ASSERT_EQ(std::memcmp(&before, &worked, sizeof before) != 0, k.answer != 0 || k.written);
    ui_->ClearShown();
    if (k.answer) ui_->ScriptAnswers({k.answer});
    SlipValues opened{};
    double shown[4] = {};
    desktop_->ScriptDialog(SD::IDD, [&](DialogDriver& d) {
      opened = Values();
      shown[0] = d.Value(SD::IDC_FS);
      shown[1] = d.Value(SD::IDC_PR);
      shown[2] = d.Value(SD::IDC_FS_QUAKE);
      shown[3] = d.Value(SD::IDC_PR_QUAKE);
      d.Click(SD::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(1, 2));
    EXPECT_EQ(Shown(), k.answer ? std::string(kOpening) + kFromStage2 + "\n" : std::string());
    // Bit for bit where nothing is written.
    const SlipValues& expected = k.written ? worked : before;
    EXPECT_EQ(std::memcmp(&opened, &expected, sizeof opened), 0);
    EXPECT_TRUE(Values() == opened);
    EXPECT_DOUBLE_EQ(shown[0], opened.fs[0]);
    EXPECT_DOUBLE_EQ(shown[1], opened.pr[0]);
    EXPECT_DOUBLE_EQ(shown[2], opened.fs[1]);
    EXPECT_DOUBLE_EQ(shown[3], opened.pr[1]);
    ExpectResultsFromStageTwo(!k.cleared);
  }
  // 解析済の値を使う answered No: the result grid shows the slices' sums
  // again, not the entered ones the option put in their place.
  OpenSecondCase();
  Specified(STRENGTH_STRATUM);
  StoreWorkedOut();
  const SlipValues before = Values();
  ui_->ScriptAnswers({IDNO});
  desktop_->ScriptDialog(SD::IDD, [&](DialogDriver& d) {
    GridDriver grid(d.Dialog(), SD::IDC_RESULT_GRID);
    auto sums = [&grid] {
      std::string all;
      for (long row = 1; row <= 4; ++row)
        for (long col = 1; col <= 2; ++col) all += std::string(grid.Text(col, row).GetString()) + " ";
      return all;
    };
    const std::string opened = sums();
    EXPECT_TRUE(d.Click(SD::IDC_KAISEKI));
    EXPECT_EQ(d.Check(SD::IDC_KAISEKI), 0);
    EXPECT_EQ(sums(), opened);
    EXPECT_EQ(opened.find("400.0000"), std::string::npos) << opened;
    d.Click(SD::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(1, 2));
  EXPECT_EQ(Shown(), std::string("解析済の値") + kFromStage2 + "\n");
  EXPECT_TRUE(Values() == before);
  ExpectResultsFromStageTwo(true);
}

}  // namespace

// C back-calculated from an Fs0 that a project then holds past its range:
// the open reads Fs0 as no value and says so, the C stays, and the reports
// of stages 0 and 1, printed and in Word, leave the back-calculation out
// (its "仮定安全率" and Fs0) rather than print the C beside a blank Fs0.
TEST_F(SpecifiedSlipResults, ABackCalculationWithoutItsFs0IsLeftOutOfPrintAndWord) {
  Specified(STRENGTH_BACK);
  c_->SetGyakuType(1, 0);
  c_->GetStg1EnginePtr()->SiteiFs0 = 1.2;
  StoreWorkedOut();
  const double c = c_->GetGyakuC(0);
  ASSERT_NE(c, NO_VALUE);
  ASSERT_NE(WordParagraphs(1, "with_fs0.docx").find("仮定安全率"), std::string::npos);
  ASSERT_NE(Printed(1).find("仮定安全率"), std::string::npos);
  c_->GetStg1EnginePtr()->SiteiFs0 = 1e308;
  SaveAndOpen("fs0_past_range.tl13");
  EXPECT_NE(Shown().find("[指定すべり安定計算] 逆算の安全率 Fs0"), std::string::npos);
  EXPECT_EQ(c_->GetStg1EnginePtr()->SiteiFs0, NO_VALUE);
  EXPECT_EQ(c_->GetGyakuC(0), c);
  for (int stage : {0, 1}) {
    SCOPED_TRACE(stage);
    const std::string word = WordParagraphs(stage, "without_fs0.docx");
    const std::string printed = Printed(stage);
    for (const char* text : {"仮定安全率", "Fs0"}) {
      EXPECT_EQ(word.find(text), std::string::npos) << text;
      EXPECT_EQ(printed.find(text), std::string::npos) << text;
    }
  }
}

}  // namespace TALUSK_UNITY_ID
