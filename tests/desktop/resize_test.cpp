// Controls that follow the edges of a dialog the user sizes.
#include <gtest/gtest.h>

#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "stage/dialogs/resize_ctrl.h"

#include <QWidget>
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
enum { IDD_LIST = 90201, IDC_GRID = 1001, IDC_CLOSE = 1002, IDC_NOTE = 1003 };
// 200 x 100 dialog units: 300 x 150 pixels.
const DialogTemplate kList = {IDD_LIST, "結果一覧", 200, 100,
                              {{CtlKind::ListBox, IDC_GRID, "", 10, 10, 120, 60},
                               {CtlKind::PushButton, IDC_CLOSE, "閉じる", 140, 80, 50, 14},
                               {CtlKind::Static, IDC_NOTE, "※", 10, 80, 100, 10}},
                              DS_RESIZE};
const plat::DialogTemplateRegistrar kReg(kList);

class ListDlg : public CDialog {
 public:
  ListDlg() : CDialog(IDD_LIST) {
    OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM l) -> LRESULT {
      auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
      mmi->ptMinTrackSize = {resize.GetMinSize().cx, resize.GetMinSize().cy};
      mmi->ptMaxTrackSize = {resize.GetMaxSize().cx, resize.GetMaxSize().cy};
      return 0;
    });
    OnMessage(WM_SIZING, [this](WPARAM, LPARAM l) -> LRESULT {
      resize.Resize(reinterpret_cast<const CRect*>(l));
      return 0;
    });
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CRect rc;
    GetWindowRect(&rc);
    resize.Init(rc.left, rc.top, rc.right, rc.bottom, 200, 120, rc.Width(), 1000);
    resize.AddCtrl(this, GetDlgItem(IDC_GRID), false, false, true, true, false);
    resize.AddCtrl(this, GetDlgItem(IDC_CLOSE), true, true, false, false, false);
    resize.AddCtrl(this, GetDlgItem(IDC_NOTE), false, true, true, false, true);
    return TRUE;
  }
  CRect Place(int id) const {
    CRect rc;
    GetDlgItem(id)->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
  }
  CResizeManage resize;
};
}  // namespace

TEST(ResizeLayout, ControlsFollowTheEdgesFromTheStartingSize) {
  plat::ScopedHeadlessDesktop desktop;
  ListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_LIST));
  DialogDriver d(dlg);
  const CRect grid = dlg.Place(IDC_GRID), close = dlg.Place(IDC_CLOSE);
  EXPECT_EQ(grid, CRect(15, 15, 195, 105));
  EXPECT_EQ(close, CRect(210, 120, 285, 141));
  // The maximum width is the starting width: growing is held to it.
  EXPECT_EQ(d.Resize(400, 250), CSize(300, 250));
  EXPECT_EQ(dlg.Place(IDC_GRID), CRect(15, 15, 195, 205));    // grows down only
  EXPECT_EQ(dlg.Place(IDC_CLOSE), CRect(210, 220, 285, 241));  // keeps its size and its distance to the edges
  // Shrinking below the start: negative changes, held at the minimum 200 x 120.
  EXPECT_EQ(d.Resize(100, 100), CSize(200, 120));
  EXPECT_EQ(dlg.Place(IDC_GRID), CRect(15, 15, 95, 75));
  EXPECT_EQ(dlg.Place(IDC_CLOSE), CRect(110, 90, 185, 111));
  // Measured from the start each time: back to the start, back to the places.
  d.Resize(300, 150);
  EXPECT_EQ(dlg.Place(IDC_GRID), grid);
  EXPECT_EQ(dlg.Place(IDC_CLOSE), close);
}

TEST(ResizeLayout, PartialRedrawRepaintsOnlyTheUncoveredStrip) {
  plat::ScopedHeadlessDesktop desktop;
  ListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_LIST));
  dlg.ClearPaintRecord();
  // Growing: the note stretches, nothing of the dialog is repainted.
  dlg.UserResize(300, 200);
  EXPECT_TRUE(dlg.InvalidatedRects().empty());
  // Shrinking 80 pixels: the old place is invalidated and the new one validated.
  dlg.ClearPaintRecord();
  dlg.UserResize(220, 150);
  ASSERT_EQ(dlg.InvalidatedRects().size(), 1u);
  EXPECT_EQ(dlg.InvalidatedRects()[0], CRect(15, 170, 165, 185));
  ASSERT_EQ(dlg.ValidatedRects().size(), 1u);
  EXPECT_EQ(dlg.ValidatedRects()[0], CRect(15, 120, 85, 135));
  // A registered control without a window does nothing.
  CResizeCtrl none;
  none.Set(&dlg, nullptr, true, true, true, true, false);
  none.Resize(10, 10);
}

TEST(ResizeLayout, SizingTheWindowMovesTheWidgets) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  ListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_LIST));
  QWidget* window = plat::qt::DialogWidget(dlg);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->minimumSize(), QSize(200, 120));
  window->resize(300, 230);
  // The dialog units are the shown face's: the button keeps its distance to
  // the right and bottom edges, the list grows by the added height.
  const int dx = 300 - plat::DluToPixelX(200), dy = 230 - plat::DluToPixelY(100);
  const CRect moved(plat::DluToPixelX(140) + dx, plat::DluToPixelY(80) + dy,
                    plat::DluToPixelX(140) + plat::DluToPixelX(50) + dx, plat::DluToPixelY(80) + plat::DluToPixelY(14) + dy);
  QWidget* close = plat::qt::ControlWidget(dlg, IDC_CLOSE);
  EXPECT_EQ(dlg.Place(IDC_CLOSE), moved);
  EXPECT_EQ(close->geometry(), QRect(moved.left, moved.top, moved.Width(), moved.Height()));
  EXPECT_EQ(plat::qt::ControlWidget(dlg, IDC_GRID)->height(), plat::DluToPixelY(60) + dy);
  dlg.DestroyWindow();
}

}  // namespace TALUSK_UNITY_ID
