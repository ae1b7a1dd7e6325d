// What the person does while a long work lets the events through is refused
// where every window's input arrives (the controls' operations, the dialog's
// commands, the view's mouse, the main window): nothing of it runs, the
// control stays as it was and the person is told once. The work's own stop
// takes input and what it asks is answered; a dialog reached through the
// events never opens. Without a stop window the input waits and is dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/grid_driver.h"
#include "platform/core/long_work.h"
#include "platform/core/popup_menu.h"
#include "platform/core/ui.h"
#include "platform/core/view.h"
#include "tests/support/grid_dialog.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

enum {
  IDD_WORKING = 90721, IDD_QUESTION = 90722,
  IDC_STOP = 1001, IDC_GO, IDC_CHECK, IDC_RADIO1, IDC_RADIO2, IDC_COMBO, IDC_LIST, IDC_EDIT, IDC_NUM, IDC_SPIN, IDC_TAB,
  IDC_TABLE = 1100,
  ID_CMD_SAVE = 32801,
};
const DialogTemplate kWorking = {
    IDD_WORKING,
    "長さ最適化",
    300,
    220,
    {
        {CtlKind::PushButton, IDC_STOP, "中止", 5, 5, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GO, "条件設定", 60, 5, 50, 14, WS_TABSTOP},
        {CtlKind::CheckBox, IDC_CHECK, "一覧を作成", 5, 25, 60, 10, WS_TABSTOP},
        {CtlKind::RadioButton, IDC_RADIO1, "全長", 5, 40, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, IDC_RADIO2, "定着長", 50, 40, 40, 10, 0},
        {CtlKind::ComboList, IDC_COMBO, "", 5, 55, 60, 40, WS_TABSTOP},
        {CtlKind::ListBox, IDC_LIST, "", 70, 55, 60, 40, WS_TABSTOP},
        {CtlKind::Edit, IDC_EDIT, "", 5, 100, 60, 12, WS_TABSTOP},
        {CtlKind::NumEdit, IDC_NUM, "", 70, 100, 60, 12, WS_TABSTOP},
        {CtlKind::Spin, IDC_SPIN, "", 135, 100, 10, 12, 0},
        {CtlKind::Tab, IDC_TAB, "", 150, 5, 140, 30, WS_TABSTOP},
        {CtlKind::Grid, IDC_TABLE, "", 5, 120, 200, 80, WS_TABSTOP, {}, &testgrid::kPointGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 210, 200, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 255, 200, 40, 14, WS_TABSTOP},
    },
};
const DialogTemplate kQuestion = {IDD_QUESTION, "確認", 100, 40, {{CtlKind::DefPushButton, IDOK, "OK", 5, 5, 40, 14, 0}}};
const plat::DialogTemplateRegistrar kRegistered[] = {plat::DialogTemplateRegistrar(kWorking),
                                                     plat::DialogTemplateRegistrar(kQuestion)};

const char* const kRefused = "計算中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。";

// A modeless window whose every command, notification and message is logged.
class WorkingDlg : public CDialog {
 public:
  WorkingDlg() : CDialog(IDD_WORKING) {}
  std::vector<std::string> log;
  std::function<void()> onStop;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    Item<CComboBox>(IDC_COMBO)->AddString("0.01");
    Item<CComboBox>(IDC_COMBO)->AddString("0.1");
    Item<CComboBox>(IDC_COMBO)->SetCurSel(0);
    Item<CListBox>(IDC_LIST)->AddString("No.1");
    Item<CListBox>(IDC_LIST)->AddString("No.2");
    Item<CListBox>(IDC_LIST)->SetCurSel(0);
    Item<CTabCtrl>(IDC_TAB)->InsertItem(0, "結果");
    Item<CTabCtrl>(IDC_TAB)->InsertItem(1, "条件");
    Item<CSpinButtonCtrl>(IDC_SPIN)->SetRange32(0, 10);
    CheckRadioButton(IDC_RADIO1, IDC_RADIO2, IDC_RADIO1);
    SetDlgItemText(IDC_EDIT, "元の名前");
    Item<CZ_Edit>(IDC_NUM)->SetValue(1.5);
    On(BN_CLICKED, IDC_STOP, [this] {
      log.push_back("stop");
      if (onStop) onStop();
    });
    for (int id : {IDC_GO, IDC_CHECK, IDC_RADIO1, IDC_RADIO2})
      On(BN_CLICKED, id, [this, id] { log.push_back("clicked " + std::to_string(id)); });
    On(CBN_SELCHANGE, IDC_COMBO, [this] { log.push_back("combo"); });
    On(LBN_SELCHANGE, IDC_LIST, [this] { log.push_back("list"); });
    On(LBN_DBLCLK, IDC_LIST, [this] { log.push_back("list double"); });
    On(EN_CHANGE, IDC_EDIT, [this] { log.push_back("edit"); });
    On(EN_CHANGE, IDC_NUM, [this] { log.push_back("number"); });
    On(UDN_DELTAPOS, IDC_SPIN, [this] { log.push_back("spin"); });
    On(TCN_SELCHANGE, IDC_TAB, [this] { log.push_back("tab"); });
    OnMessage(WM_CLOSE, [this](WPARAM, LPARAM) -> LRESULT {
      log.push_back("close");
      return 0;
    });
    OnMessage(WM_CONTEXTMENU, [this](WPARAM, LPARAM) -> LRESULT {
      log.push_back("menu");
      return 0;
    });
    GridEvents& e = Item<CSpreadSheet60>(IDC_TABLE)->Events();
    e.click = [this](long, long) { log.push_back("cell click"); };
    e.dblClick = [this](long, long) { log.push_back("cell double"); };
    e.change = [this](long, long) { log.push_back("cell change"); };
    e.buttonClicked = [this](long, long, short) { log.push_back("cell button"); };
    e.leaveCell = [this](long, long, long, long, BOOL*) { log.push_back("cell leave"); };
    e.keyDown = [this](short*, short) { log.push_back("cell key"); };
    e.comboSelChange = [this](long, long) { log.push_back("cell combo"); };
    return TRUE;
  }
  void OnOK() override { log.push_back("ok"); }
  void OnCancel() override { log.push_back("cancel"); }
};

// The view and the main window of the program.
class LoggedView : public CPaintWnd {
 public:
  std::vector<std::string>* log = nullptr;
  void OnDraw(CDC*) override {}
  void OnLButtonDown(UINT, CPoint) override { log->push_back("view down"); }
  void OnLButtonUp(UINT, CPoint) override { log->push_back("view up"); }
  void OnLButtonDblClk(UINT, CPoint) override { log->push_back("view double"); }
  BOOL OnMouseWheel(UINT, short, CPoint) override {
    log->push_back("view wheel");
    return TRUE;
  }
  void OnContextMenu(CPoint) override { log->push_back("view menu"); }
};

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  WorkingDlg dlg;
  LoggedView view;
  CFrameWnd frame;
  Env() {
    view.log = &dlg.log;
    frame.OnCommand(ID_CMD_SAVE, [this] { dlg.log.push_back("saved"); });
    dlg.Create(IDD_WORKING);
    dlg.Item<CSpreadSheet60>(IDC_TABLE)->SetActiveCell(1, 1);
  }
  ~Env() { dlg.DestroyWindow(); }
};

// What the controls show, to see that a refused input left them as they were.
std::string Shows(Env& env) {
  DialogDriver d(env.dlg);
  GridDriver g(env.dlg, IDC_TABLE);
  return std::to_string(d.Check(IDC_CHECK)) + std::to_string(d.Check(IDC_RADIO1)) + std::to_string(d.Check(IDC_RADIO2)) +
         " " + std::to_string(d.Selection(IDC_COMBO)) + std::to_string(d.Selection(IDC_LIST)) +
         std::to_string(d.Selection(IDC_TAB)) + " " + std::string(d.Text(IDC_EDIT).c_str()) + " " +
         std::string(d.Text(IDC_NUM).c_str()) + " " + std::to_string(env.dlg.Item<CSpinButtonCtrl>(IDC_SPIN)->GetPos32()) +
         " " + std::to_string(g.Grid()->GetActiveCol()) + "," + std::to_string(g.Grid()->GetActiveRow()) + " " +
         std::string(g.Text(testgrid::COL_USE, 2).c_str()) + "|" + std::string(g.Text(testgrid::COL_X, 3).c_str()) + "|" +
         std::string(g.Text(testgrid::COL_STRENGTH, 2).c_str());
}

struct Input {
  const char* name;
  std::function<void(Env&)> act;
};

const Input kInputs[] = {
    {"button", [](Env& e) { DialogDriver(e.dlg).Click(IDC_GO); }},
    {"check box", [](Env& e) { DialogDriver(e.dlg).Click(IDC_CHECK); }},
    {"radio button", [](Env& e) { DialogDriver(e.dlg).Click(IDC_RADIO2); }},
    {"combo choice", [](Env& e) { DialogDriver(e.dlg).Select(IDC_COMBO, 1); }},
    {"list choice", [](Env& e) { DialogDriver(e.dlg).Select(IDC_LIST, 1); }},
    {"list double-click", [](Env& e) { DialogDriver(e.dlg).DoubleClick(IDC_LIST, 1); }},
    {"tab", [](Env& e) { DialogDriver(e.dlg).Select(IDC_TAB, 1); }},
    {"edit typed", [](Env& e) { DialogDriver(e.dlg).Type(IDC_EDIT, "新しい名前"); }},
    {"number typed", [](Env& e) { DialogDriver(e.dlg).Type(IDC_NUM, "2.5"); }},
    {"spin", [](Env& e) { DialogDriver(e.dlg).Spin(IDC_SPIN, 1); }},
    {"Enter", [](Env& e) {
       DialogDriver d(e.dlg);
       d.Focus(IDC_EDIT);
       d.Enter();
     }},
    {"Escape", [](Env& e) { DialogDriver(e.dlg).Escape(); }},
    {"close box", [](Env& e) { e.dlg.SendMessage(WM_CLOSE); }},
    {"context menu", [](Env& e) { e.dlg.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1)); }},
    {"cell click", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Click(testgrid::COL_X, 4); }},
    {"check cell", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Click(testgrid::COL_USE, 2); }},
    {"button cell", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Click(testgrid::COL_STYLE, 1); }},
    {"cell double-click", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).DoubleClick(testgrid::COL_X, 1); }},
    {"cell typed", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Type(testgrid::COL_X, 3, "12.5"); }},
    {"cell combo", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Choose(testgrid::COL_STRENGTH, 2, 1); }},
    {"cell key", [](Env& e) { GridDriver(e.dlg, IDC_TABLE).Key(VK_DOWN); }},
    {"view click", [](Env& e) {
       e.view.UserLButtonDown(MK_LBUTTON, CPoint(10, 10));
       e.view.UserLButtonUp(0, CPoint(10, 10));
     }},
    {"view double-click", [](Env& e) { e.view.UserLButtonDblClk(MK_LBUTTON, CPoint(10, 10)); }},
    {"view wheel", [](Env& e) { EXPECT_TRUE(e.view.UserMouseWheel(0, 120, CPoint(10, 10))); }},
    {"view menu", [](Env& e) { e.view.UserContextMenu(CPoint(10, 10)); }},
    {"main window command", [](Env& e) { e.frame.SendMessage(WM_COMMAND, ID_CMD_SAVE, 0); }},
};

}  // namespace

TEST(LongWorkRefusal, ThePersonsInputIsRefusedWhereItArrivesAndWaitsWithoutAStopWindow) {
  for (const bool stopShows : {true, false}) {
    for (const Input& input : kInputs) {
      SCOPED_TRACE(std::string(input.name) + (stopShows ? " (stop shown)" : " (no stop window)"));
      Env env;
      const std::string before = Shows(env);
      {
        const plat::LongWork work("計算中", "中止", &env.dlg, IDC_STOP);
        if (!stopShows) env.dlg.ShowWindow(SW_HIDE);
        env.ui->PostInput([&] { input.act(env); });
        env.ui->PumpMessages();
        EXPECT_TRUE(env.dlg.log.empty()) << env.dlg.log.front();
        if (!stopShows) env.dlg.ShowWindow(SW_SHOW);
        EXPECT_EQ(Shows(env), before);
        // Told once, with the work's own words; input that waited is not.
        ASSERT_EQ(env.ui->Shown().size(), stopShows ? 1u : 0u);
        if (stopShows) {
          EXPECT_EQ(env.ui->Shown()[0].text, kRefused);
        }
      }
      // Nothing runs after the work either.
      env.ui->PumpMessages();
      EXPECT_TRUE(env.dlg.log.empty());
      EXPECT_EQ(Shows(env), before);
      // Without a work the same input goes through.
      input.act(env);
      EXPECT_FALSE(env.dlg.log.empty());
    }
  }
}

TEST(LongWorkRefusal, TheWorksStopTakesInputAndWhatItAsksIsAnswered) {
  Env env;
  int questionsOpened = 0;
  INT_PTR asked = 0;
  int answer = 0;
  env.dlg.onStop = [&] {
    answer = AfxMessageBox("中止しますか？", MB_YESNO);
    CDialog question(IDD_QUESTION);
    asked = question.DoModal();
  };
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case presses[] = {
      {"a click", [&] { DialogDriver(env.dlg).Click(IDC_STOP); }},
      {"Enter on it", [&] {
         DialogDriver d(env.dlg);
         d.Focus(IDC_STOP);
         d.Enter();
       }},
  };
  for (const Case& c : presses) {
    SCOPED_TRACE(c.name);
    env.dlg.log.clear();
    env.ui->ClearShown();
    env.ui->ScriptAnswers({IDYES});
    env.desktop->ScriptDialog(IDD_QUESTION, [&](DialogDriver& d) {
      ++questionsOpened;
      d.OK();
    });
    asked = 0;
    const plat::LongWork work("計算中", "中止", &env.dlg, IDC_STOP);
    env.ui->PostInput(c.press);
    env.ui->PumpMessages();
    EXPECT_EQ(env.dlg.log, std::vector<std::string>{"stop"});
    ASSERT_EQ(env.ui->Shown().size(), 1u);
    EXPECT_EQ(env.ui->Shown()[0].text, "中止しますか？");
    EXPECT_EQ(answer, IDYES);
    EXPECT_EQ(asked, IDOK);
  }
  EXPECT_EQ(questionsOpened, 2);
}

TEST(LongWorkRefusal, ADialogReachedThroughTheEventsNeverOpens) {
  Env env;
  int opened = 0;
  env.desktop->ScriptDialog(IDD_QUESTION, [&](DialogDriver& d) {
    ++opened;
    d.OK();
  });
  auto progress = env.ui->CreateProgressWindow({});
  INT_PTR result = 0;
  {
    const plat::LongWork work("計算中", "キャンセル");
    progress->Create(CRect());
    progress->ShowWindow(true);
    // A handler that got past its window opens a dialog modally.
    env.ui->PostInput([&] {
      CDialog question(IDD_QUESTION);
      result = question.DoModal();
    });
    env.ui->PumpMessages();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(env.ui->Shown().size(), 1u);
    // The work itself asks: its dialog opens.
    CDialog own(IDD_QUESTION);
    EXPECT_EQ(own.DoModal(), IDOK);
    EXPECT_EQ(opened, 1);
    progress->Destroy();
  }
}

TEST(LongWorkRefusal, NestedWorksRefuseAlikeAndTheOuterStopStillStops) {
  Env env;
  const plat::LongWork outer("計算中", "中止", &env.dlg, IDC_STOP);
  env.ui->PostInput([&] { DialogDriver(env.dlg).Click(IDC_GO); });
  env.ui->PostInput([&] { DialogDriver(env.dlg).Click(IDC_STOP); });
  {
    // A calculation the optimisation runs polls with its own window.
    const plat::LongWork inner("計算中", "キャンセル");
    auto progress = env.ui->CreateProgressWindow({});
    progress->Create(CRect());
    progress->ShowWindow(true);
    env.ui->PollMessages();
  }
  EXPECT_EQ(env.dlg.log, std::vector<std::string>{"stop"});
  // One word for the one dispatch, naming the outermost work.
  ASSERT_EQ(env.ui->Shown().size(), 1u);
  EXPECT_EQ(env.ui->Shown()[0].text, kRefused);
}

}  // namespace TALUSK_UNITY_ID
