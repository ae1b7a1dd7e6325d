// The repeated-search result list draws every circle of the view while it
// is open (CRepMesh::SetDrawEnko), and puts the switch back as it found it,
// once, when it goes: at the end of its modal loop, when its window is
// destroyed, or when a list created without the loop is dropped with its
// window. Whatever the switch is set to after that stays.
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
  // The list through its command (計算結果一覧, then 閉じる).
  for (int found : {0, 1}) {
    SCOPED_TRACE("計算結果一覧, found " + std::to_string(found));
    CRepMesh::SetDrawEnko(found);
    int open = -1;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      open = CRepMesh::IsDrawEnko();
      d.Click(L::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(1, 6));
    EXPECT_EQ(open, 1);
    EXPECT_EQ(CRepMesh::IsDrawEnko(), found);
  }
  // A list object of its own: run modally, or created without the loop and
  // its window destroyed or left to go with the object. Once the list went,
  // a switch set anew stays when the object is dropped.
  enum class Goes { Modal, Destroyed, Dropped };
  const struct {
    const char* name;
    Goes goes;
  } paths[] = {{"modal, then the object dropped", Goes::Modal},
               {"created, its window destroyed, then the object dropped", Goes::Destroyed},
               {"created and dropped with its window", Goes::Dropped}};
  for (const auto& p : paths)
    for (int found : {0, 1}) {
      SCOPED_TRACE(std::string(p.name) + ", found " + std::to_string(found));
      CRepMesh::SetDrawEnko(found);
      int open = -1;
      auto list = std::make_unique<L>();
      list->SetDataPtr(c_, nullptr, 1);
      if (p.goes == Goes::Modal) {
        desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
          open = CRepMesh::IsDrawEnko();
          d.Click(L::IDC_CLOSE);
        });
        list->DoModal();
      } else {
        EXPECT_TRUE(static_cast<CDialog&>(*list).Create(L::IDD, nullptr));
        open = CRepMesh::IsDrawEnko();
        if (p.goes == Goes::Destroyed) list->DestroyWindow();
      }
      EXPECT_EQ(open, 1);
      if (p.goes != Goes::Dropped) {
        EXPECT_EQ(CRepMesh::IsDrawEnko(), found);
        CRepMesh::SetDrawEnko(7);
      }
      list.reset();
      EXPECT_EQ(CRepMesh::IsDrawEnko(), p.goes == Goes::Dropped ? found : 7);
    }
  CRepMesh::SetDrawEnko(atStart);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
