// Enter in an edit box of the dialog base moves the focus on; Enter on a
// button or another control keeps the dialog's own rule.
#include <gtest/gtest.h>

#include "platform/core/my_dialog.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

enum { IDD_ENTER = 90601, IDC_A = 1001, IDC_B = 1002, IDC_NUM = 1003, IDC_COMBO = 1004, IDC_CHECK = 1005 };
const DialogTemplate kTemplate = {
    IDD_ENTER,
    "Enter",
    160,
    100,
    {
        {CtlKind::Edit, IDC_A, "", 5, 5, 60, 12, WS_TABSTOP},
        {CtlKind::Edit, IDC_B, "", 5, 20, 60, 12, WS_TABSTOP},
        {CtlKind::NumEdit, IDC_NUM, "", 5, 35, 60, 12, WS_TABSTOP},
        {CtlKind::ComboEdit, IDC_COMBO, "", 5, 50, 60, 40, WS_TABSTOP},
        {CtlKind::CheckBox, IDC_CHECK, "check", 5, 65, 60, 10, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 100, 80, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
};

TEST(MyDialog, EnterInAnEditMovesOnAndElsewherePressesTheButton) {
  Env env;
  struct Case {
    int focus;
    int next;  // 0: the dialog ends with OK
  };
  // Edits, the numeric edit and the editable combo move on; a check box
  // leaves Enter to the default button; Enter on OK presses it.
  for (const Case& k : {Case{IDC_A, IDC_B}, Case{IDC_B, IDC_NUM}, Case{IDC_NUM, IDC_COMBO}, Case{IDC_COMBO, IDC_CHECK},
                        Case{IDC_CHECK, 0}, Case{IDOK, 0}}) {
    CMyDialog dlg(IDD_ENTER);
    ASSERT_TRUE(dlg.Create(IDD_ENTER));
    DialogDriver d(dlg);
    ASSERT_TRUE(d.Focus(k.focus));
    d.Enter();
    if (k.next == 0) {
      EXPECT_TRUE(d.Ended()) << k.focus;
      EXPECT_EQ(d.Result(), IDOK) << k.focus;
    } else {
      EXPECT_FALSE(d.Ended()) << k.focus;
      EXPECT_EQ(dlg.GetFocus(), dlg.GetDlgItem(k.next)) << k.focus;
    }
    dlg.DestroyWindow();
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
