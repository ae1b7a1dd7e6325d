// The slip-surface extension settings: the program-wide parameters shown,
// changed after OK only, kept on Cancel; the strength of each end from the
// slip-surface strength choice.
#include <gtest/gtest.h>

#include "core/section/suberi.h"
#include "input/settings/slide_stretch_dlg.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/input_test_env.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using inputtest::InputEnv;
using D = CSlideStretchDlg;

// Both ends' settings in the argument order of GetStretchParam, so a braced list reads type head,
// tail, angle head, tail, strength head, tail. {0, 2, 90, 30, -1, 3} is a head of type 0 with
// angle 90 and no strength code, and a tail of type 2 with angle 30 and strength code 3.
struct Params {
  int typeHead, typeTail;
  double angleHead, angleTail;
  int strengthHead, strengthTail;
  // The angles are compared exactly, so an angle that changed even slightly on its way through the
  // dialog would fail a test.
  bool operator==(const Params&) const = default;
};
// Lets a failed check print the parameter set by name instead of raw bytes, and lets the table
// tests append the case with << k.p.
std::ostream& operator<<(std::ostream& os, const Params& p) {
  return os << "head " << p.typeHead << "/" << p.angleHead << "/" << p.strengthHead << " tail " << p.typeTail << "/"
            << p.angleTail << "/" << p.strengthTail;
}
Params Current() {
  Params p{};
  CSpSuberi::GetStretchParam(p.typeHead, p.typeTail, p.angleHead, p.angleTail, p.strengthHead, p.strengthTail);
  return p;
}
void Set(const Params& p) {
  CSpSuberi::SetStretchParam(p.typeHead, p.typeTail, p.angleHead, p.angleTail, p.strengthHead, p.strengthTail);
}

// The index of a radio is the type code stored for that end, so the order must not change: type 2
// is the angle radio at both ends, and type 3 exists for the tail only. Type -1 matches no index,
// so no radio is expected checked.
const int kTail[4] = {D::IDC_TAIL_KEEP_SHAPE, D::IDC_TAIL_STRAIGHT, D::IDC_TAIL_ANGLE_TYPE, D::IDC_TAIL_PLUS_ANGLE};
const int kHead[3] = {D::IDC_HEAD_KEEP_SHAPE, D::IDC_HEAD_STRAIGHT, D::IDC_HEAD_ANGLE_TYPE};

// The parameters belong to CSpSuberi itself and not to the case, so what one test stores would be
// seen by the next. The fixture therefore saves them before each test and puts them back
// afterwards.
class SlideStretch : public InputEnv {
 protected:
  void SetUp() override {
    InputEnv::SetUp();
    saved_ = Current();
  }
  // GoogleTest calls this even after a fatal failure in the test body, so the parameters are
  // restored on that path too.
  void TearDown() override {
    Set(saved_);
    InputEnv::TearDown();
  }
  // The script has to be registered before DoModal, which plays it and returns once the script has
  // ended the dialog. Each call opens a new dialog object, so what a second run shows comes from
  // the stored parameters.
  int Run(HeadlessDesktop::Script script) {
    desktop_->ScriptDialog(D::IDD, std::move(script));
    D dlg;
    dlg.SetCase(&case_);
    return static_cast<int>(dlg.DoModal());
  }
  // The strength choice answers with the button of a code, or is cancelled (-1).
  void ScriptStrength(int code) {
    // Indexed by strength code: 3 presses IDC_STRATUM_C0, whose text is "地層値 C = 0".
    const int buttons[6] = {CSuberiKyoudoDlg::IDC_BACK,       CSuberiKyoudoDlg::IDC_BACK_C0,
                            CSuberiKyoudoDlg::IDC_STRATUM,    CSuberiKyoudoDlg::IDC_STRATUM_C0,
                            CSuberiKyoudoDlg::IDC_PAIR1,      CSuberiKyoudoDlg::IDC_PAIR2};
    // Captured by copy because the script runs later, inside Run, when this function's buttons
    // array is gone. Scripts are matched by dialog id, so this one can be registered before that
    // of the dialog which opens the choice.
    desktop_->ScriptDialog(CSuberiKyoudoDlg::IDD, [=](DialogDriver& d) {
      if (code >= 0) d.Click(buttons[code]);
      else d.Cancel();
    });
  }
  Params saved_;
};

TEST_F(SlideStretch, OpensOnTheParameters) {
  struct Case {
    Params p;
    int stretch;
    int tailRadio, headRadio;  // -1 none checked
    bool tailAngle, headAngle;  // enabled
    bool tailStrength, headStrength;  // button enabled
    const char *tailText, *headText;
  };
  // An angle edit is enabled for types 2 and 3 only, a strength button only for a code of 0 or
  // more, and both need the extension on. In the second row the head has code 4, so its button
  // works and shows "指定値１", while the tail's -1 leaves its button disabled and its text empty.
  const Case cases[] = {
      {{-1, -1, 90, 0, -1, -1}, 0, -1, -1, false, false, false, false, "", ""},
      {{2, 3, 45, 10, 4, -1}, 1, 3, 2, true, true, false, true, "", "指定値１"},
      {{0, 1, 90, 0, 0, 3}, 1, 1, 0, false, false, true, true, "地層値 C = 0", "逆算"},
      // One end extended only: the other shows no shape.
      {{-1, 2, 90, 5, -1, 5}, 1, 2, -1, true, false, true, false, "指定値２", ""},
  };
  for (const Case& k : cases) {
    Set(k.p);
    Run([&](DialogDriver& d) {
      EXPECT_EQ(d.Check(D::IDC_STRETCH), k.stretch) << k.p;
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.Check(kTail[i]), i == k.tailRadio ? 1 : 0) << k.p;
        EXPECT_EQ(d.Enabled(kTail[i]), k.stretch == 1) << k.p;
      }
      for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Check(kHead[i]), i == k.headRadio ? 1 : 0) << k.p;
      // The stored angles are shown even where the edit is disabled, as in the first row with 90
      // and 0.
      EXPECT_EQ(d.Value(D::IDC_TAIL_ANGLE), k.p.angleTail);
      EXPECT_EQ(d.Value(D::IDC_HEAD_ANGLE), k.p.angleHead);
      EXPECT_EQ(d.Enabled(D::IDC_TAIL_ANGLE), k.tailAngle) << k.p;
      EXPECT_EQ(d.Enabled(D::IDC_HEAD_ANGLE), k.headAngle) << k.p;
      EXPECT_EQ(d.Check(D::IDC_TAIL_KEEP_STRENGTH), k.p.strengthTail < 0 ? 1 : 0);
      EXPECT_EQ(d.Check(D::IDC_HEAD_KEEP_STRENGTH), k.p.strengthHead < 0 ? 1 : 0);
      EXPECT_EQ(d.Enabled(D::IDC_TAIL_STRENGTH), k.tailStrength) << k.p;
      EXPECT_EQ(d.Enabled(D::IDC_HEAD_STRENGTH), k.headStrength) << k.p;
      EXPECT_EQ(d.Text(D::IDC_TAIL_STRENGTH_TEXT), k.tailText) << k.p;
      EXPECT_EQ(d.Text(D::IDC_HEAD_STRENGTH_TEXT), k.headText) << k.p;
      d.Cancel();
    });
    EXPECT_EQ(Current(), k.p);
  }
  // Nothing is cleared between the cases, so the zero covers all four openings.
  EXPECT_EQ(Modified(), 0);
}

// Starts with no extension, so each click has to enable the control that the next step uses. The
// head's angle and strength are left alone and must come back as 90 and -1.
TEST_F(SlideStretch, ChosenSettingsAreStoredAfterOk) {
  Set({-1, -1, 90, 0, -1, -1});
  ScriptStrength(3);
  const int result = Run([](DialogDriver& d) {
    ASSERT_TRUE(d.Click(D::IDC_STRETCH));
    EXPECT_TRUE(d.Enabled(D::IDC_TAIL_KEEP_SHAPE));
    ASSERT_TRUE(d.Click(D::IDC_TAIL_ANGLE_TYPE));
    EXPECT_TRUE(d.Enabled(D::IDC_TAIL_ANGLE));
    ASSERT_TRUE(d.Fill(D::IDC_TAIL_ANGLE, "30"));
    ASSERT_TRUE(d.Click(D::IDC_HEAD_KEEP_SHAPE));
    EXPECT_FALSE(d.Enabled(D::IDC_HEAD_ANGLE));
    // The box starts checked because the stored strength is -1. Clicking it clears it, which
    // enables the strength button for the next click.
    ASSERT_TRUE(d.Click(D::IDC_TAIL_KEEP_STRENGTH));
    // Opens the strength choice inside this dialog, where the script registered above answers with
    // code 3.
    ASSERT_TRUE(d.Click(D::IDC_TAIL_STRENGTH));
    EXPECT_EQ(d.Text(D::IDC_TAIL_STRENGTH_TEXT), "地層値 C = 0");
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Current(), (Params{0, 2, 90, 30, -1, 3}));
  EXPECT_EQ(Sent(UM_SET_MODIFIED), std::vector<WPARAM>{1});
}

TEST_F(SlideStretch, TurningExtensionOffStoresNoTypesAndKeepsTheAngles) {
  Set({2, 3, 45, 10, 4, 5});
  Run([](DialogDriver& d) {
    // The box opens checked since both types are set, so this click turns the extension off.
    ASSERT_TRUE(d.Click(D::IDC_STRETCH));
    for (int id : {D::IDC_TAIL_ANGLE, D::IDC_HEAD_ANGLE, D::IDC_TAIL_STRENGTH, D::IDC_HEAD_STRENGTH,
                   D::IDC_TAIL_KEEP_STRENGTH, D::IDC_HEAD_STRENGTH_TEXT, D::IDC_HEAD_KEEP_SHAPE})
      EXPECT_FALSE(d.Enabled(id)) << id;
    d.OK();
  });
  // Only the two types turn to -1. Angles and strength codes stay, ready for when the extension is
  // turned on again.
  EXPECT_EQ(Current(), (Params{-1, -1, 45, 10, 4, 5}));
  Run([](DialogDriver& d) {
    EXPECT_EQ(d.Check(D::IDC_STRETCH), 0);
    EXPECT_FALSE(d.Enabled(D::IDC_TAIL_PLUS_ANGLE));
    EXPECT_EQ(d.Value(D::IDC_TAIL_ANGLE), 10.0);
    EXPECT_EQ(d.Value(D::IDC_HEAD_ANGLE), 45.0);
    d.Cancel();
  });
}

TEST_F(SlideStretch, KeepStrengthStoresMinusOneAndACancelledChoiceKeepsTheCode) {
  Set({1, 1, 90, 0, 4, 2});
  ScriptStrength(-1);
  Run([](DialogDriver& d) {
    // The choice opened here is cancelled, so the head keeps code 4 and its text.
    ASSERT_TRUE(d.Click(D::IDC_HEAD_STRENGTH));
    EXPECT_EQ(d.Text(D::IDC_HEAD_STRENGTH_TEXT), "指定値１");
    ASSERT_TRUE(d.Click(D::IDC_HEAD_KEEP_STRENGTH));
    ASSERT_TRUE(d.Click(D::IDC_TAIL_KEEP_STRENGTH));
    EXPECT_FALSE(d.Enabled(D::IDC_HEAD_STRENGTH));
    d.OK();
  });
  EXPECT_EQ(Current(), (Params{1, 1, 90, 0, -1, -1}));
}

TEST_F(SlideStretch, CancelChangesNothing) {
  Set({0, 0, 90, 0, -1, -1});
  // Drops messages sent so far, so that the count at the end belongs to this dialog alone.
  ClearSent();
  ScriptStrength(5);
  const int result = Run([](DialogDriver& d) {
    ASSERT_TRUE(d.Click(D::IDC_TAIL_PLUS_ANGLE));
    ASSERT_TRUE(d.Fill(D::IDC_TAIL_ANGLE, "12"));
    ASSERT_TRUE(d.Click(D::IDC_TAIL_KEEP_STRENGTH));
    // The inner choice is answered with code 5, yet that answer stays in the dialog and is lost
    // with the outer Cancel.
    ASSERT_TRUE(d.Click(D::IDC_TAIL_STRENGTH));
    d.Cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Current(), (Params{0, 0, 90, 0, -1, -1}));
  EXPECT_EQ(Modified(), 0);
}

TEST_F(SlideStretch, AnAngledExtensionNeedsItsAngle) {
  struct Case {
    int radio;
    int edit;
  };
  for (const Case& k : {Case{D::IDC_TAIL_ANGLE_TYPE, D::IDC_TAIL_ANGLE}, Case{D::IDC_TAIL_PLUS_ANGLE, D::IDC_TAIL_ANGLE},
                        Case{D::IDC_HEAD_ANGLE_TYPE, D::IDC_HEAD_ANGLE}}) {
    Set({0, 0, 90, 0, -1, -1});
    // The texts are counted and read by position below, so those of the previous round must go
    // first.
    ui_->ClearShown();
    ClearSent();
    // Stays false if an ASSERT leaves the script early, since that returns from the lambda only.
    // The check after Run then still fails.
    bool open = false;
    Run([&](DialogDriver& d) {
      ASSERT_TRUE(d.Click(k.radio));
      ASSERT_TRUE(d.Fill(k.edit, ""));
      // With the edit empty, OK is refused: the dialog stays open, tells the first message and
      // puts the focus on the edit.
      d.OK();
      open = !d.Ended();
      EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(k.edit));
      // Out of range is refused as it is typed, and the range told.
      EXPECT_FALSE(d.Type(k.edit, "181"));
      // The refused OK left the dialog open, so the script has to end it itself.
      d.Cancel();
    });
    EXPECT_TRUE(open) << k.radio;
    ASSERT_EQ(ui_->Shown().size(), 2u) << k.radio;
    EXPECT_EQ(ui_->Shown()[0].text, "指定角度を入力してください。");
    EXPECT_EQ(ui_->Shown()[1].text, "-180.00 ～ 180.00 の範囲で入力してください。");
    EXPECT_EQ(Current(), (Params{0, 0, 90, 0, -1, -1}));
    EXPECT_EQ(Modified(), 0);
  }
}

TEST_F(SlideStretch, EnterMovesOnExceptOnButtons) {
  // Tail type 2 and strength code 0 keep the angle edit and the strength button enabled, so both
  // can take the focus on the way.
  Set({2, 2, 90, 5, 0, 0});
  const int result = Run([](DialogDriver& d) {
    ASSERT_TRUE(d.Focus(D::IDC_TAIL_ANGLE));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(D::IDC_TAIL_KEEP_STRENGTH));
    d.Enter();
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(D::IDC_TAIL_STRENGTH));
    ASSERT_TRUE(d.Focus(IDOK));
    d.Enter();
  });
  EXPECT_EQ(result, IDOK);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
