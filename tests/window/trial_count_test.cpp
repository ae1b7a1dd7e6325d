// The trial counts of the arrangement and length conditions ("検討数",
// "総検討数") on the example project, opened from the stage-2 menu: each is
// the number of arrangements the run then tries with those conditions.
#include <filesystem>
#include <string>

#include "app/application/app_globals.h"
#include "app/window/stage_commands.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_kei.h"
#include "core/reinforcement/kikaku_syu.h"
#include "core/reinforcement/kikaku_zai.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_driver.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/len_dlg.h"
#include "tests/support/shell_fixture.h"

namespace {

class TrialCount : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    OpenExample();
    ui_->ClearShown();
  }
  // The count a dialog shows when the stage-2 command opens it.
  int Shown(UINT idd, int command, int countId) {
    std::string text = "(not opened)";
    desktop_->ScriptDialog(idd, [&](DialogDriver& d) {
      text = d.Text(countId).str();
      d.Cancel();
    });
    Command(shell::StageCommandMenuId(2, command));
    return text.empty() || text[0] < '0' || text[0] > '9' ? -1 : std::stoi(text);
  }
};

TEST_F(TrialCount, BothDialogsCountWhatTheRunTries) {
  CCase* c = ActiveCase();
  CStg2Engine* e = c->GetStg2EnginePtr();
  // The conditions as the person leaves them: the first material of the
  // catalogue's first kind, all its sizes; rows 2-4, α 10-20° by 5, SH 1.0-2.0
  // m by 0.5, the insertion length 3-5 m by 1.
  ASSERT_GT(g_pKikaku->GetSize(), 0);
  const CKikakuSyu* kind = g_pKikaku->GetAt(0);
  ASSERT_GT(kind->GetSize(), 0);
  const CKikakuZai* material = kind->GetAt(0);
  ASSERT_GT(material->GetSize(), 0);
  e->ResetMatName();
  e->AddMatName(kind->m_strName.c_str(), material->m_strName.c_str(), material->GetAt(0)->m_strName.c_str(),
                material->GetAt(material->GetSize() - 1)->m_strName.c_str());
  e->DanFrom = 2, e->DanTo = 4, e->DanPitch = 1;
  e->KakudoFrom = 10, e->KakudoTo = 20, e->KakudoPitch = 5;
  e->KankakuFrom = 1.0, e->KankakuTo = 2.0, e->KankakuPitch = 0.5;
  e->NagasaMode = 0;
  e->LFrom = 3, e->LTo = 5, e->LPitch = 1;
  // The run's own total: the arrangements of the method times the specs.
  const long long run =
      static_cast<long long>(e->GetPatternSizeTotal(c->GetKohoType())) * e->GetKikakuPatternSizeTotal(g_pKikaku);
  ASSERT_GT(run, 0);
  EXPECT_EQ(Shown(CStage2_HaitiDlg::IDD, 3, CStage2_HaitiDlg::IDC_COUNT), run);
  EXPECT_EQ(Shown(CStage2_LenDlg::IDD, 4, CStage2_LenDlg::IDC_COUNT), run);
}

}  // namespace
