// The specified strength pairs (command 32834), the slip-surface extension
// settings (32825) and the tension-crack page of the terrain input dialog,
// driven from the main window: what is confirmed reaches the case or the
// settings and marks the project modified; Cancel changes and marks nothing.
#include "core/section/crack.h"
#include "core/section/suberi.h"
#include "input/settings/slide_stretch_dlg.h"
#include "input/shapes/input_crack_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/strength/reserved_cfai_dlg.h"
#include "app/application/app_command_ids.h"
#include "app/window/stage_commands.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

class StrengthCommands : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CSpSuberi::GetStretchParam(saved_[0], saved_[1], angles_[0], angles_[1], saved_[2], saved_[3]);
  }
  void TearDown() override {
    CSpSuberi::SetStretchParam(saved_[0], saved_[1], angles_[0], angles_[1], saved_[2], saved_[3]);
    ShellFixture::TearDown();
  }
  int saved_[4] = {};
  double angles_[2] = {};
};

TEST_F(StrengthCommands, SpecifiedPairsGoIntoTheActiveCase) {
  CCase* c = ActiveCase();
  ASSERT_NE(c, nullptr);
  c->GetFixCF(0)->C = 10.0;
  c->GetFixCF(0)->Fai = 20.0;
  c->GetFixCF(1)->C = c->GetFixCF(1)->Fai = NO_VALUE;
  g_bProjectModified = 0;
  desktop_->ScriptDialog(CReserevedCFaiDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(CReserevedCFaiDlg::IDC_CASE_NAME), c->GetName());
    d.Fill(CReserevedCFaiDlg::IDC_C1, "99");
    d.Cancel();
  });
  Command(CTaluskDoc::ID_SET_KYOUDO);
  ASSERT_EQ(desktop_->Dialogs().size(), 1u);
  EXPECT_EQ(c->GetFixCF(0)->C, 10.0);
  EXPECT_EQ(g_bProjectModified, 0);

  desktop_->ScriptDialog(CReserevedCFaiDlg::IDD, [](DialogDriver& d) {
    d.Fill(CReserevedCFaiDlg::IDC_C1, "-1");
    d.Fill(CReserevedCFaiDlg::IDC_C2, "15");
    d.Fill(CReserevedCFaiDlg::IDC_FAI2, "32.5");
    d.OK();
  });
  Command(CTaluskDoc::ID_SET_KYOUDO);
  EXPECT_EQ(c->GetFixCF(0)->C, NO_VALUE);
  EXPECT_EQ(c->GetFixCF(0)->Fai, 20.0);
  EXPECT_EQ(c->GetFixCF(1)->C, 15.0);
  EXPECT_EQ(c->GetFixCF(1)->Fai, 32.5);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(StrengthCommands, SlipExtensionSettingsAfterOkOnly) {
  CSpSuberi::SetStretchParam(-1, -1, 90, 0, -1, -1);
  g_bProjectModified = 0;
  desktop_->ScriptDialog(CSlideStretchDlg::IDD, [](DialogDriver& d) {
    d.Click(CSlideStretchDlg::IDC_STRETCH);
    d.Click(CSlideStretchDlg::IDC_TAIL_STRAIGHT);
    d.Cancel();
  });
  app_->OnCommand(ID_SET_SLIDE_STRETCH);
  int typeHead, typeTail, strengthHead, strengthTail;
  double angleHead, angleTail;
  CSpSuberi::GetStretchParam(typeHead, typeTail, angleHead, angleTail, strengthHead, strengthTail);
  EXPECT_EQ(typeTail, -1);
  EXPECT_EQ(g_bProjectModified, 0);

  desktop_->ScriptDialog(CSlideStretchDlg::IDD, [](DialogDriver& d) {
    d.Click(CSlideStretchDlg::IDC_STRETCH);
    d.Click(CSlideStretchDlg::IDC_TAIL_STRAIGHT);
    d.Click(CSlideStretchDlg::IDC_HEAD_STRAIGHT);
    d.OK();
  });
  Command(ID_SET_SLIDE_STRETCH);
  CSpSuberi::GetStretchParam(typeHead, typeTail, angleHead, angleTail, strengthHead, strengthTail);
  EXPECT_EQ(typeTail, 1);
  EXPECT_EQ(typeHead, 1);
  EXPECT_EQ(strengthTail, -1);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(StrengthCommands, TheCrackPageEditsTheActiveCrackAndClosingMarksTheChange) {
  CCase* c = ActiveCase();
  for (auto [x, y] : {std::pair{0.0, 10.0}, {20.0, 20.0}, {40.0, 20.0}}) c->GetActiveShape(SHAPE_PLANNED_GROUND)->Add(x, y);
  Command(shell::ID_INPUT_TERRAIN);
  CInputShapesDlg* dlg = frame_->InputShapesDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, 6));
  auto* page = dynamic_cast<CInputKiretuDlg*>(dlg->GetActiveChild());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(DialogDriver(*page).Visible(6100));  // no placeholder text
  g_bProjectModified = 0;
  DialogDriver d(*page);
  ASSERT_TRUE(d.Click(CInputKiretuDlg::IDC_NONE));
  ASSERT_TRUE(d.Fill(CInputKiretuDlg::IDC_X, "30"));
  ASSERT_TRUE(d.Fill(CInputKiretuDlg::IDC_ANGLE, "90"));
  ASSERT_TRUE(d.Fill(CInputKiretuDlg::IDC_LENGTH, "3"));
  auto* crack = dynamic_cast<CSpKiretu*>(c->GetActiveShape(SHAPE_CRACK));
  ASSERT_NE(crack, nullptr);
  // Between x 20 and 40 the planned ground is flat at 20; the crack goes 3 straight down.
  EXPECT_EQ(crack->m_top, CDPoint(30.0, 20.0));
  EXPECT_EQ(crack->m_bottom, CDPoint(30.0, 17.0));
  // The page marks nothing itself; closing finds the crack changed.
  EXPECT_EQ(g_bProjectModified, 0);
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  EXPECT_EQ(g_bProjectModified, 1);

  // A point clicked in the view, as the view sends it, moves the crack to its x:
  // the ground at x 10 is 10 + 10 * (20 - 10) / 20 = 15.
  Command(shell::ID_INPUT_TERRAIN);
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, 6));
  CDPoint click(10.0, 0.0);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&click), 0x111);
  EXPECT_EQ(crack->m_top, CDPoint(10.0, 15.0));
  EXPECT_EQ(crack->m_bottom, CDPoint(10.0, 12.0));
  EXPECT_EQ(d.Value(CInputKiretuDlg::IDC_X), 10.0);
  // Opened and closed without a change: nothing more is marked.
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  g_bProjectModified = 0;
  Command(shell::ID_INPUT_TERRAIN);
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  EXPECT_EQ(g_bProjectModified, 0);
}

}  // namespace
