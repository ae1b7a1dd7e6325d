// The terrain input dialog on a case array of its own, without the shell: a
// small main window stands in for the main frame. It records every message
// and stores typed points as the frame does (UM_SET_POINT_IDS names the
// index, UM_SET_POINT stores into the active shape of the case's current
// kind 0-4, appending at the end, nothing beyond it).
#pragma once

#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/shape.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/popup_menu.h"
#include "platform/core/ui.h"

namespace inputtest {

class MainWindowStandIn : public CWnd {
 public:
  explicit MainWindowStandIn(CCaseArray& cases) : cases_(cases) {}
  LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    CCase* c = cases_.GetActiveCasePtr();
    if (message == UM_SET_POINT_IDS && c) {
      c->SetCurPointId1(static_cast<int>(wParam));
      c->SetCurPointId2(static_cast<int>(lParam));
    }
    if (message == UM_SET_POINT && c) {
      const int kind = c->GetCurShapeKind();
      CShape* s = kind >= SHAPE_EXISTING_GROUND && kind <= SHAPE_WATER ? c->GetActiveShape(kind) : nullptr;
      const auto* p = reinterpret_cast<const CDPoint*>(wParam);
      const int i = c->GetCurPointId1();
      if (s && p && i >= 0 && i < s->GetSize()) *s->GetAt(i) = *p;
      else if (s && p && i == s->GetSize()) s->Add(p->x, p->y);
    }
    return CWnd::SendMessage(message, wParam, lParam);
  }
  int Count(UINT message, WPARAM wParam) const {
    int n = 0;
    for (const WindowMessage& m : Messages()) n += m.message == message && m.wParam == wParam ? 1 : 0;
    return n;
  }
  int Modified() const { return Count(UM_SET_MODIFIED, 1); }
  int Redraws() const { return Count(WM_COMMAND, ID_REDRAW_VIEW); }

 private:
  CCaseArray& cases_;
};

class InputDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_->SetMainWindow(&main_);
    dlg_.SetCaseArray(&cases_);
    ASSERT_TRUE(dlg_.Create());
    dlg_.ShowDialog(1);
    main_.ClearMessages();
  }
  void TearDown() override { ui_->SetMainWindow(nullptr); }

  CCase* Case() { return cases_.GetActiveCasePtr(); }
  // Chooses a tab as the person does; its page.
  CBaseDlg& Tab(int tab) {
    EXPECT_TRUE(DialogDriver(dlg_).Select(CInputShapesDlg::IDC_TAB, tab));
    return *dlg_.GetPage(tab);
  }
  // The close button, with the closing comparison.
  void Close() { DialogDriver(dlg_).Click(CInputShapesDlg::IDC_CLOSE); }

  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  plat::ScopedHeadlessPopups popups_;
  CCaseArray cases_;
  MainWindowStandIn main_{cases_};
  CInputShapesDlg dlg_;
};

}  // namespace inputtest
