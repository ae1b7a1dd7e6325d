// Settings dialog 4149: the rounding choice opened on the stored mode, stored
// by OK and left by cancel.
#include <gtest/gtest.h>

#include "estimate/dialogs/settei_dialog.h"
#include "estimate/master/esty_file.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"

TEST(SetteiDlg, OpensOnTheStoredModeOkStoresCancelKeeps) {
  using StDt = CSetteiDlg;
  struct Row {
    int stored;
    int checkedAtOpening;  // 0 for none
    int click;             // 0 for none
    bool ok;
    int after;
  } rows[] = {
      {1, StDt::IDC_MARUME_100, StDt::IDC_MARUME_NONE, true, 3},
      {1, StDt::IDC_MARUME_100, StDt::IDC_MARUME_NONE, false, 1},
      {3, StDt::IDC_MARUME_NONE, StDt::IDC_MARUME_1000, true, 0},
      {0, StDt::IDC_MARUME_1000, StDt::IDC_MARUME_10, true, 2},
      {2, StDt::IDC_MARUME_10, 0, true, 2},
      // A mode from a file outside 0-3 checks nothing; OK without a choice keeps it.
      {7, 0, 0, true, 7},
      {7, 0, StDt::IDC_MARUME_100, true, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored * 100 + r.click);
    plat::ScopedHeadlessUi ui;
    plat::ScopedHeadlessDesktop desk;
    CEstyFile file;
    file.m_Settei.ZatuhiMarume = r.stored;
    CString caption;
    desk->ScriptDialog(StDt::IDD, [&](DialogDriver& d) {
      caption = d.Dialog().GetWindowText();
      for (int id = StDt::IDC_MARUME_1000; id <= StDt::IDC_MARUME_NONE; ++id)
        EXPECT_EQ(d.Check(id), id == r.checkedAtOpening ? 1 : 0) << id;
      if (r.click) d.Click(r.click);
      if (r.ok) d.OK();
      else d.Cancel();
    });
    file.SetteiDlgShow();
    EXPECT_EQ(caption, "概算工事費の諸設定");
    EXPECT_EQ(file.m_Settei.ZatuhiMarume, r.after);
    EXPECT_TRUE(ui->Shown().empty());
  }
}
