// The modal input windows over a case whose data goes while they are open
// (the case deleted, or cleared): each ends as cancelled and writes nothing
// into the case, nor reads it afterwards; a window over another case goes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/load.h"
#include "input/settings/show_grid_dlg.h"
#include "input/shapes/waku_kaju_dlg.h"
#include "input/strength/kiretu_kyoudo_dlg.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/slip_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

struct ModalWindow {
  const char* name;
  UINT idd;
  // Opens the window modally over c: its result.
  std::function<int(CCase&)> open;
};

std::vector<ModalWindow> Windows() {
  return {
      {"グリッドの設定", CShowGridDlg::IDD, [](CCase& c) { return ShowGridDlg(&c); }},
      {"すべり面の強度", CSuberiKyoudoDlg::IDD,
       [](CCase& c) {
         CSuberiKyoudoDlg dlg;
         dlg.SetCase(&c);
         return static_cast<int>(dlg.DoModal());
       }},
      {"亀裂の強度", CKiretuKyoudoDlg::IDD,
       [](CCase& c) {
         CKiretuKyoudoDlg dlg;
         dlg.SetCase(&c);
         return static_cast<int>(dlg.DoModal());
       }},
      {"枠の荷重", CWakuKajuDlg::IDD,
       [](CCase& c) {
         // The case's own load, over 10 to 20 m.
         auto* load = dynamic_cast<CSpKaju*>(c.GetActiveShape(SHAPE_LOAD));
         if (!load) return -1;
         load->m_x1 = 10;
         load->m_x2 = 20;
         double q = 0;
         return WakuKajuDlgShow(&c, load, &q);
       }},
  };
}

class WindowsOverAGoneCase : public ::testing::TestWithParam<int> {
 protected:
  slipcase::Env env_;
};

TEST_P(WindowsOverAGoneCase, EndAsCancelledAndWriteNothing) {
  const ModalWindow w = Windows()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(w.name);
  for (const bool deleted : {true, false}) {
    SCOPED_TRACE(deleted ? "deleted" : "cleared");
    std::unique_ptr<CCase> c = slipcase::MakeCase({{0, 0}, {10, 0}, {20, 10}, {40, 10}}, false);
    CCase* kept = c.get();
    bool ended = false;
    env_.desktop->ScriptDialog(w.idd, [&](DialogDriver& d) {
      if (deleted) c.reset();
      else c->ClearData();
      ended = d.Ended();
      // Old behaviour: OK would write into (or read) the case that went.
      if (!ended) d.OK();
    });
    EXPECT_EQ(w.open(*kept), IDCANCEL);
    EXPECT_TRUE(ended);
    if (!deleted) {
      // The cleared case has its new data, none of the window's.
      EXPECT_DOUBLE_EQ(c->GetAreaBottom(), 0);
      EXPECT_DOUBLE_EQ(c->GetAreaTop(), 30);
    }
  }
  // Over a case that stays, OK is OK.
  std::unique_ptr<CCase> other = slipcase::MakeCase({{0, 0}, {10, 0}, {20, 10}, {40, 10}}, false);
  std::unique_ptr<CCase> gone = slipcase::MakeCase({{0, 0}, {40, 0}}, false);
  bool ended = true;
  env_.desktop->ScriptDialog(w.idd, [&](DialogDriver& d) {
    gone.reset();
    ended = d.Ended();
    d.OK();
  });
  w.open(*other);
  EXPECT_FALSE(ended);
}

std::string Name(const ::testing::TestParamInfo<int>& info) {
  const char* const names[] = {"Grid", "SlipStrength", "CrackStrength", "FrameLoad"};
  return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Windows, WindowsOverAGoneCase, ::testing::Range(0, 4), Name);

}  // namespace
}  // namespace TALUSK_UNITY_ID
