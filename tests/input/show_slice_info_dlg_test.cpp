// The slice information display settings: the view's record in, the eleven
// checks out with "anything shown" as their OR; all on, all off; Enter moves on.
#include <gtest/gtest.h>

#include "input/settings/show_slice_info_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CShowSliceInfoDlg;

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  CWnd main;
  Env() { ui->SetMainWindow(&main); }
};

// Each check box with the record's field it stands for.
struct Flag {
  int id;
  int SHOWINFO::*field;
};
const Flag kFlags[] = {
    {D::IDC_AREA, &SHOWINFO::Area},         {D::IDC_GAMMA, &SHOWINFO::Gamma}, {D::IDC_WEIGHT, &SHOWINFO::Weight},
    {D::IDC_NUMBER, &SHOWINFO::Number},     {D::IDC_THETA, &SHOWINFO::Theta}, {D::IDC_C, &SHOWINFO::C},
    {D::IDC_FAI, &SHOWINFO::Fai},           {D::IDC_CENTROID, &SHOWINFO::Centroid},
    {D::IDC_LENGTH, &SHOWINFO::Length},     {D::IDC_U, &SHOWINFO::U},         {D::IDC_XY, &SHOWINFO::XY},
};

TEST(ShowSliceInfoDlg, EachCheckBoxCarriesItsOwnField) {
  for (const Flag& f : kFlags) {
    Env env;
    // In: only this field set (and "anything shown", which is not read).
    SHOWINFO in;
    in.*f.field = 1;
    in.Show = 1;
    SHOWINFO out;
    env.desktop->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      for (const Flag& g : kFlags) EXPECT_EQ(d.Check(g.id), g.id == f.id ? 1 : 0) << f.id << " shows " << g.id;
      // Turned off here: nothing left, so nothing is shown.
      d.Click(f.id);
      d.OK();
    });
    D dlg;
    dlg.SetShowInfo(&in);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    out.Show = 1;
    dlg.GetShowInfo(&out);
    EXPECT_EQ(out.*f.field, 0) << f.id;
    EXPECT_EQ(out.Show, 0) << f.id;
    // And on from an empty record: only this field and "anything shown".
    env.desktop->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      d.Click(f.id);
      d.OK();
    });
    D second;
    SHOWINFO none;
    second.SetShowInfo(&none);
    ASSERT_EQ(second.DoModal(), IDOK);
    SHOWINFO got;
    second.GetShowInfo(&got);
    for (const Flag& g : kFlags) EXPECT_EQ(got.*g.field, g.id == f.id ? 1 : 0) << f.id << " gives " << g.id;
    EXPECT_EQ(got.Show, 1);
  }
}

TEST(ShowSliceInfoDlg, AllOnAllOffAndTheModifiedMessage) {
  Env env;
  SHOWINFO info;
  info.Number = 1;
  info.Show = 1;
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) {
    d.Click(D::IDC_ALL_ON);
    for (const Flag& f : kFlags) EXPECT_EQ(d.Check(f.id), 1) << f.id;
    d.Click(D::IDC_ALL_OFF);
    for (const Flag& f : kFlags) EXPECT_EQ(d.Check(f.id), 0) << f.id;
    d.OK();
  });
  D dlg;
  dlg.SetShowInfo(&info);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  dlg.GetShowInfo(&info);
  EXPECT_EQ(info.Show, 0);
  EXPECT_EQ(info.Number, 0);
  ASSERT_EQ(env.main.Messages().size(), 1u);
  EXPECT_EQ(env.main.Messages()[0].message, static_cast<UINT>(UM_SET_MODIFIED));
  EXPECT_EQ(env.main.Messages()[0].wParam, static_cast<WPARAM>(1));
}

TEST(ShowSliceInfoDlg, EnterInACheckBoxMovesOnAndCancelTellsNothing) {
  Env env;
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) {
    d.Click(D::IDC_AREA);
    d.Focus(D::IDC_AREA);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(D::IDC_GAMMA));
    d.Cancel();
  });
  D dlg;
  SHOWINFO info;
  dlg.SetShowInfo(&info);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(env.main.Messages().empty());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
