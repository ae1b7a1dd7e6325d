// The repeated-search result list draws every circle of the view while it
// is open (CRepMesh::SetDrawEnko), and puts the switch back as it found it,
// once, when it goes: at the end of its modal loop, when its window is
// destroyed, or when a list created without the loop is dropped with its
// window. Whatever the switch is set to after that stays.
#include <functional>
#include <memory>
#include <string>

#include "app/window/stage_commands.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/dialog_driver.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using L = CStage1_EnkoKekkaDlg;

class ResultListSwitch : public shelltest::SecondCaseFixture {};

TEST_F(ResultListSwitch, TheListPutsTheSwitchBackAsItFoundItOnce) {
  const int atStart = CRepMesh::IsDrawEnko();
  struct Path {
    const char* name;
    // Opens a list over the switch found and lets it go; the switch as the
    // list showed it.
    std::function<int(int found)> run;
  };
  const Path paths[] = {
      {"計算結果一覧 and 閉じる",
       [this](int) {
         int open = -1;
         desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
           open = CRepMesh::IsDrawEnko();
           d.Click(L::IDC_CLOSE);
         });
         Command(shell::StageCommandMenuId(1, 6));
         return open;
       }},
      {"modal, then the object dropped",
       [this](int found) {
         int open = -1;
         auto list = std::make_unique<L>();
         list->SetDataPtr(c_, nullptr, 1);
         desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
           open = CRepMesh::IsDrawEnko();
           d.Click(L::IDC_CLOSE);
         });
         list->DoModal();
         EXPECT_EQ(CRepMesh::IsDrawEnko(), found);
         CRepMesh::SetDrawEnko(7);
         list.reset();
         EXPECT_EQ(CRepMesh::IsDrawEnko(), 7) << "put back twice";
         return open;
       }},
      {"created, its window destroyed, then the object dropped",
       [this](int found) {
         auto list = std::make_unique<L>();
         list->SetDataPtr(c_, nullptr, 1);
         EXPECT_TRUE(static_cast<CDialog&>(*list).Create(L::IDD, nullptr));
         const int open = CRepMesh::IsDrawEnko();
         list->DestroyWindow();
         EXPECT_EQ(CRepMesh::IsDrawEnko(), found);
         CRepMesh::SetDrawEnko(7);
         list.reset();
         EXPECT_EQ(CRepMesh::IsDrawEnko(), 7) << "put back twice";
         return open;
       }},
      {"created and dropped with its window",
       [this](int) {
         auto list = std::make_unique<L>();
         list->SetDataPtr(c_, nullptr, 1);
         EXPECT_TRUE(static_cast<CDialog&>(*list).Create(L::IDD, nullptr));
         const int open = CRepMesh::IsDrawEnko();
         list.reset();
         return open;
       }},
  };
  for (const Path& p : paths)
    for (int found : {0, 1}) {
      SCOPED_TRACE(std::string(p.name) + ", found " + std::to_string(found));
      CRepMesh::SetDrawEnko(found);
      EXPECT_EQ(p.run(found), 1);
      const int after = CRepMesh::IsDrawEnko();
      // Set anew after the list went, and left so.
      EXPECT_EQ(after, after == 7 ? 7 : found);
    }
  CRepMesh::SetDrawEnko(atStart);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
