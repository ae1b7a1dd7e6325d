// The dialog kit without a display: data exchange, the numeric edit, the
// CP932 rule of edits, label markup, handlers and focus events, Enter,
// scripted nested dialogs and message boxes, and the common dialogs.
#include <gtest/gtest.h>

#include <utility>

#include <filesystem>
#include <fstream>

#include "platform/core/common_dialogs.h"
#include "platform/core/cp932.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "tests/support/fill_dialog.h"

using namespace testdlg;

namespace {
// Tests declare this before their dialogs, so the dialogs are destroyed while both headless parts
// are still in place. The ui part answers message boxes from queued answers and keeps them in
// Shown(). The desktop part plays the queued dialog scripts and file, colour and printer choices,
// and records each run.
struct Headless {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
};
}  // namespace

TEST(DialogKit, TypedValuesReachTheObjectAfterOk) {
  Headless env;
  FillDlg dlg;
  // The script is only queued here. It runs inside DoModal() below, so the checks in the lambda
  // see the open dialog and those after DoModal() see what reached the members.
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "補強材位置で代入");
    EXPECT_EQ(d.Selection(IDC_STEP), 4);  // "0.1" from the member
    EXPECT_EQ(d.Check(IDC_USE_H), BST_CHECKED);
    EXPECT_TRUE(d.Enabled(IDC_H));
    EXPECT_FALSE(d.Enabled(IDC_L));
    EXPECT_TRUE(d.Click(IDC_USE_L));
    EXPECT_EQ(d.Check(IDC_USE_H), BST_UNCHECKED);  // one radio of the group at a time
    EXPECT_FALSE(d.Enabled(IDC_H));
    EXPECT_TRUE(d.Fill(IDC_L, "12.345"));
    // The edit rounds when it takes the text, not at OK: 12.345 is already 12.35 here, and the
    // member later receives that same rounded value.
    EXPECT_EQ(d.Value(IDC_L), 12.35);  // two decimals
    EXPECT_TRUE(d.Select(IDC_STEP, 2));
    d.OK();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // choice is the position of the checked radio in its group: 0 for IDC_USE_H, 1 for IDC_USE_L.
  EXPECT_EQ(dlg.choice, 1);
  EXPECT_EQ(dlg.l, 12.35);
  // The height edit is disabled and empty at OK. It reads back as NO_VALUE rather than 0, and
  // being empty does not hold up OK, because only the chosen field is required.
  EXPECT_EQ(dlg.h, NO_VALUE);
  EXPECT_EQ(dlg.step, 2);
}

TEST(DialogKit, CancelChangesNothing) {
  Headless env;
  FillDlg dlg;
  // A member set before DoModal() appears in the edit with its two decimals, 3.5 as "3.50".
  dlg.h = 3.5;
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_H), "3.50");
    d.Fill(IDC_H, "7");
    d.Click(IDC_USE_L);
    d.Select(IDC_STEP, 0);
    d.Cancel();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The script changed the radio, the height and the step, so these three checks together show
  // that Cancel copies nothing back.
  EXPECT_EQ(dlg.choice, 0);
  EXPECT_EQ(dlg.h, 3.5);
  EXPECT_EQ(dlg.step, 4);
  // A dialog its script leaves open ends with Cancel as well.
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) { d.Fill(IDC_H, "9"); });
  // The same object can be run again. It needed a newly queued script, since a script serves one
  // run.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.h, 3.5);
}

TEST(DialogKit, OutOfRangeAndMissingValuesAreRefused) {
  Headless env;
  FillDlg dlg;
  env.desktop->ScriptDialog(IDD_FILL, [&env](DialogDriver& d) {
    // Type leaves the text as typed, so the edit shows "40" and not "40.00". That text must come
    // back after each refusal below.
    EXPECT_TRUE(d.Type(IDC_H, "40"));
    // Outside 0-100, or not a number: the edit keeps its value, no change is
    // sent, and the user is told why.
    const int changes = static_cast<FillDlg&>(d.Dialog()).hChanged;
    const char* const range = "0.00 ～ 100.00 の範囲で入力してください。";
    const char* const number = "数値を入力してください。";
    // The first two parse as numbers and fail the range. The other three fail as numbers: "1e3"
    // gets the number message although 1000 would be out of range too, so exponents are not read
    // at all.
    const std::pair<const char*, const char*> bads[] = {
        {"100.5", range}, {"-1", range}, {"abc", number}, {"1.2.3", number}, {"1e3", number}};
    for (const auto& [bad, told] : bads) {
      // Cleared in each round so that the count of one below belongs to this refusal alone.
      env.ui->ClearShown();
      EXPECT_FALSE(d.Type(IDC_H, bad)) << bad;
      EXPECT_EQ(d.Value(IDC_H), 40.0) << bad;
      EXPECT_EQ(d.Text(IDC_H), "40") << bad;
      // A failing ASSERT returns from the lambda only. The script then ends without OK, the dialog
      // closes with Cancel, and the DoModal() check below fails as well.
      ASSERT_EQ(env.ui->Shown().size(), 1u) << bad;
      EXPECT_EQ(env.ui->Shown()[0].text, told) << bad;
    }
    // Drops the last refusal's message, so the two messages counted after DoModal() are those of
    // the refused OKs.
    env.ui->ClearShown();
    EXPECT_EQ(static_cast<FillDlg&>(d.Dialog()).hChanged, changes);
    // Full-width digits from the input method are numbers too.
    EXPECT_TRUE(d.Type(IDC_H, "１２．５"));
    EXPECT_EQ(d.Value(IDC_H), 12.5);
    // Emptied: no value, and OK is refused with the message; the dialog stays.
    EXPECT_TRUE(d.Type(IDC_H, ""));
    EXPECT_EQ(d.Value(IDC_H), NO_VALUE);
    d.OK();
    EXPECT_FALSE(d.Ended());
    // Choosing the other radio moves the requirement to the length: the empty height no longer
    // matters, and the next OK is refused for the empty length instead.
    d.Click(IDC_USE_L);
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Fill(IDC_L, "2");
    d.OK();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(env.ui->Shown().size(), 2u);
  EXPECT_EQ(env.ui->Shown()[0].text, "比高を入力してください。");
  // The type also carries the button flags, so the mask picks out the icon bits before comparing.
  EXPECT_EQ(env.ui->Shown()[0].type & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(env.ui->Shown()[1].text, "斜長を入力してください。");
  EXPECT_EQ(dlg.h, NO_VALUE);  // the empty edit reads back as no value
  EXPECT_EQ(dlg.l, 2.0);
}

TEST(DialogKit, ValueChangedAndLostFocusAreSeparateEvents) {
  Headless env;
  FillDlg dlg;
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) {
    auto& f = static_cast<FillDlg&>(d.Dialog());
    d.Type(IDC_H, "1");
    // Type replaces the whole text, giving 12 and not 112. The values 1 and 12 make two change
    // events, while the focus has not left the edit, so hLeft stays 0.
    d.Type(IDC_H, "12");
    EXPECT_EQ(f.hChanged, 2);
    EXPECT_EQ(f.hLeft, 0);
    d.Type(IDC_H, "12.00");  // the same value: no change event
    EXPECT_EQ(f.hChanged, 2);
    // Leaving sends the lost-focus event by itself. The value was already reported while typing,
    // so hChanged does not move.
    d.Leave(IDC_H);
    EXPECT_EQ(f.hLeft, 1);
    EXPECT_EQ(f.hChanged, 2);
    d.OK();
  });
  // The result is not checked here, but the call must stay: without it the script and all its
  // expectations would never run.
  dlg.DoModal();
}

TEST(DialogKit, EnterMovesOnInFieldsAndPressesButtons) {
  Headless env;
  FillDlg dlg;
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) {
    d.Type(IDC_H, "5");
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(IDC_STEP));  // L is disabled: skipped
    // Enter depends on the focused control: in the height edit it moved the focus on, on the OK
    // button it presses it and ends the dialog.
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.h, 5.0);
}

TEST(DialogKit, NestedDialogsAndMessageBoxesRunTheirScripts) {
  Headless env;
  enum { IDD_OUTER = 90002, IDC_OPEN = 1001, IDC_RESULT = 1002 };
  static const DialogTemplate kOuter = {IDD_OUTER, "外側", 100, 60,
                                        {{CtlKind::PushButton, IDC_OPEN, "開く", 5, 5, 40, 14},
                                         {CtlKind::Edit, IDC_RESULT, "", 5, 25, 80, 12},
                                         {CtlKind::DefPushButton, 1, "OK", 5, 42, 40, 14}}};
  // Static, so the template lasts as long as the program and its id is registered once, even when
  // the test is repeated in one process.
  static const plat::DialogTemplateRegistrar reg(kOuter);
  struct Outer : CDialog {
    Outer() : CDialog(IDD_OUTER) {
      On(BN_CLICKED, IDC_OPEN, [this] {
        FillDlg inner;
        // The script of the inner dialog replaces this 1 by 8.25, so the outer result shows that
        // the value came through the inner OK.
        inner.h = 1;
        // The question is asked only after an inner OK, so the single queued IDYES is used by this
        // message box. The inner object is still alive here, and its h can be read after its
        // window has ended.
        if (inner.DoModal() == IDOK && AfxMessageBox("代入しますか？", MB_YESNO | MB_ICONQUESTION) == IDYES)
          SetDlgItemText(IDC_RESULT, Format("%.2f", inner.h));
      });
    }
  } outer;
  env.desktop->ScriptDialog(IDD_OUTER, [](DialogDriver& d) {
    // The click runs the whole inner dialog and the message box before it returns, which is why
    // the result can be read on the next line. Scripts are matched by template id, so the inner
    // run finds its own.
    d.Click(IDC_OPEN);
    EXPECT_EQ(d.Text(IDC_RESULT), "8.25");
    d.OK();
  });
  env.desktop->ScriptDialog(IDD_FILL, [](DialogDriver& d) {
    d.Fill(IDC_H, "8.25");
    d.OK();
  });
  env.ui->ScriptAnswers({IDYES});
  EXPECT_EQ(outer.DoModal(), IDOK);
  const auto& runs = env.desktop->Dialogs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].templateId, static_cast<UINT>(IDD_FILL));  // the inner one ends first
  EXPECT_EQ(runs[0].result, IDOK);
  EXPECT_EQ(runs[1].templateId, static_cast<UINT>(IDD_OUTER));
  EXPECT_EQ(env.ui->Shown().at(0).text, "代入しますか？");
  // Without a script a dialog ends with Cancel, recorded as unscripted.
  FillDlg lone;
  // The script queued for IDD_FILL was used up by the inner run above, so nothing is left for this
  // one.
  EXPECT_EQ(lone.DoModal(), IDCANCEL);
  EXPECT_FALSE(env.desktop->Dialogs().back().scripted);
}

TEST(DialogKit, EditsKeepOnlyWhatCp932CanHold) {
  // A character CP932 lacks is replaced visibly by "？"; CP932's own
  // extensions ("①", "髙", "－", "～") stay, and the text survives the trip
  // to CP932 bytes and back unchanged.
  struct Case {
    // The broken text is written as two literals because a hex escape takes every hex digit that
    // follows: in one literal the "b" would become part of the escape.
    const char* typed;
    const char* kept;
    bool replaced;
  } cases[] = {
      {"盛土①髙－～", "盛土①髙－～", false},
      {"𠮷野家", "？野家", true},        // outside the code page
      {"a\xff" "b", "a？b", true},       // broken UTF-8
      {"Ω😀", "Ω？", true},
  };
  Headless env;
  enum { IDD_NAME = 90003, IDC_NAME = 1001 };
  static const DialogTemplate kName = {IDD_NAME, "名前", 100, 40, {{CtlKind::Edit, IDC_NAME, "", 5, 5, 80, 12}}};
  static const plat::DialogTemplateRegistrar reg(kName);
  CDialog dlg(IDD_NAME);
  ASSERT_TRUE(dlg.CreateControls());
  auto* edit = dlg.Item<CEdit>(IDC_NAME);
  // A driver also works on a dialog that only has its controls created; no modal run or script is
  // needed.
  DialogDriver d(dlg);
  for (const Case& c : cases) {
    EXPECT_TRUE(d.Type(IDC_NAME, c.typed));
    EXPECT_EQ(d.Text(IDC_NAME), c.kept) << c.typed;
    EXPECT_EQ(edit->LastTypingReplaced(), c.replaced) << c.typed;
    // This holds for the replaced texts too, since "？" itself exists in CP932.
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(d.Text(IDC_NAME).str())), d.Text(IDC_NAME).str()) << c.typed;
  }
}

TEST(DialogKit, LabelMarkup) {
  using P = LabelRun::Pos;
  struct Case {
    const char* caption;
    std::vector<LabelRun> runs;
  } cases[] = {
      {"(kN/m{^2})", {{"(kN/m", P::Normal}, {"2", P::Sup}, {")", P::Normal}}},
      {"γ{_sat} =", {{"γ", P::Normal}, {"sat", P::Sub}, {" =", P::Normal}}},
      {"L{_B} =", {{"L", P::Normal}, {"B", P::Sub}, {" =", P::Normal}}},
      {"{ plain }", {{"{ plain }", P::Normal}}},  // a brace without its marker
      {"m{^2", {{"m{^2", P::Normal}}},            // not closed
      {"", {}},
  };
  // Braces and marker are dropped only when the markup is complete; otherwise the text stays whole
  // as one normal run. An empty caption gives no run at all, not one empty run.
  for (const Case& c : cases) EXPECT_EQ(ParseLabelMarkup(c.caption), c.runs) << c.caption;
  CZ_Label l;
  l.SetCaption("(N/mm{^2})");
  // The plain text joins the runs without their positions, so a raised 2 reads as an ordinary "2".
  EXPECT_EQ(l.PlainText(), "(N/mm2)");
}

TEST(DialogKit, DataExchangeOfTextsChecksAndFailures) {
  Headless env;
  enum { IDD_X = 90004, IDC_COUNT = 1001, IDC_FLAG = 1002, IDC_LIST = 1003 };
  static const DialogTemplate kX = {IDD_X, "X", 100, 60,
                                    {{CtlKind::Edit, IDC_COUNT, "", 5, 5, 40, 12},
                                     {CtlKind::CheckBox, IDC_FLAG, "有効", 5, 20, 40, 10},
                                     {CtlKind::ListBox, IDC_LIST, "", 50, 5, 40, 40},
                                     {CtlKind::DefPushButton, 1, "OK", 5, 45, 40, 14}}};
  static const plat::DialogTemplateRegistrar reg(kX);
  struct X : CDialog {
    X() : CDialog(IDD_X) {}
    BOOL OnInitDialog() override {
      // The list is filled before the base call, which is where MFC moves the members into the
      // controls: selecting index sel needs the items to be there already.
      Item<CListBox>(IDC_LIST)->AddString("盛土");
      Item<CListBox>(IDC_LIST)->AddString("砂質土");
      return CDialog::OnInitDialog();
    }
    // One function serves both directions, members to controls at the start and back at OK. The
    // range check stands directly after the exchange of its own value, so that a failure points at
    // that control.
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Text(pDX, IDC_COUNT, count);
      DDV_MinMaxInt(pDX, count, 1, 10);
      DDX_Check(pDX, IDC_FLAG, flag);
      DDX_LBIndex(pDX, IDC_LIST, sel);
    }
    int count = 3, flag = 0, sel = 0;
  } x;
  env.desktop->ScriptDialog(IDD_X, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_COUNT), "3");
    // This fails in DDX_Text, as no integer can be read. The 11 below is read correctly and then
    // fails in DDV_MinMaxInt. Hence two different messages, and the dialog stays open both times.
    d.Fill(IDC_COUNT, "abc");
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Fill(IDC_COUNT, "11");
    d.OK();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(IDC_COUNT));  // the failed control
    d.Fill(IDC_COUNT, "7");
    d.Click(IDC_FLAG);
    d.Select(IDC_LIST, 1);
    d.OK();
  });
  EXPECT_EQ(x.DoModal(), IDOK);
  EXPECT_EQ(x.count, 7);
  EXPECT_EQ(x.flag, 1);
  EXPECT_EQ(x.sel, 1);
  ASSERT_EQ(env.ui->Shown().size(), 2u);
  EXPECT_EQ(env.ui->Shown()[0].text, "整数を入力してください。");
  EXPECT_EQ(env.ui->Shown()[1].text, "1 から 10 までの整数を入力してください。");
}

TEST(DialogKit, SubclassedMemberControlsTakeOverTheirState) {
  Headless env;
  FillDlg dlg;
  ASSERT_TRUE(dlg.CreateControls());
  // Called by hand because no DoModal() runs here; it fills the combo box and sets the selection
  // that the member object must take over.
  dlg.OnInitDialog();
  CComboBox member;
  EXPECT_TRUE(member.SubclassDlgItem(IDC_STEP, &dlg));
  // The dialog now hands out the member object for this id, with the eight items and the selection
  // of the control it replaced.
  EXPECT_EQ(dlg.GetDlgItem(IDC_STEP), &member);
  EXPECT_EQ(member.GetCount(), 8);
  EXPECT_EQ(member.GetCurSel(), 4);
  CRect rc;
  member.GetWindowRect(&rc);
  // Brought back to client coordinates to compare with the template's rectangle, which is 50 x 80
  // dialog units at (66, 42). At the headless 1.5 pixels a unit that is (99, 63)-(174, 183).
  dlg.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(plat::DluToPixelX(66), plat::DluToPixelY(42), plat::DluToPixelX(116), plat::DluToPixelY(122)));
  CButton none;
  // The dialog has no control 4242, so there is nothing to take over and the call reports failure.
  EXPECT_FALSE(none.SubclassDlgItem(4242, &dlg));
}

TEST(DialogKit, ModelessDialogsAndPages) {
  Headless env;
  enum { IDD_PAGE = 90005, IDC_P = 1001 };
  static const DialogTemplate kPage = {IDD_PAGE, "", 80, 40, {{CtlKind::CheckBox, IDC_P, "印刷", 5, 5, 40, 10}}, DS_CHILD};
  static const plat::DialogTemplateRegistrar reg(kPage);
  {
    FillDlg owner;
    ASSERT_TRUE(owner.Create(IDD_FILL));
    EXPECT_EQ(env.desktop->OpenModeless().size(), 1u);
    CDialog page(IDD_PAGE);
    ASSERT_TRUE(page.Create(IDD_PAGE, &owner));
    ASSERT_EQ(owner.Children().size(), 1u);
    EXPECT_EQ(page.GetParent(), &owner);
    // The page is closed by hand while its owner is still open, to show that it leaves the owner's
    // list of children at once.
    page.DestroyWindow();
    EXPECT_TRUE(owner.Children().empty());
  }
  EXPECT_TRUE(env.desktop->OpenModeless().empty());  // destroyed with its object
}

TEST(CommonDialogs, SaveAsksBeforeOverwritingAnExistingFile) {
  Headless env;
  const auto dir = std::filesystem::temp_directory_path() / "talusk_kit_test";
  std::filesystem::create_directories(dir);
  const std::string existing = (dir / "case.tlk").string();
  // The temporary stream is closed at the end of this statement, so the file exists before the
  // dialog looks for it.
  std::ofstream(existing) << "x";
  const std::string fresh = (dir / "new").string();
  // Removes what an interrupted earlier run may have left. If new.tlk existed, the second choice
  // would raise a second question, for which no answer is queued.
  std::filesystem::remove(fresh + ".tlk");

  // No to the question: the person chooses again, this time a new name
  // (the default extension is added).
  env.desktop->ScriptFile(existing);
  env.desktop->ScriptFile(fresh);
  env.ui->ScriptAnswers({IDNO});
  CFileDialog save(FALSE, "tlk", "", OFN_OVERWRITEPROMPT, "プロジェクト (*.tlk)|*.tlk|すべて (*.*)|*.*||");
  // One DoModal() uses both choices: case.tlk exists, the question is answered with No, and the
  // second name is then taken without a question because new.tlk does not exist.
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), fresh + ".tlk");
  EXPECT_EQ(save.GetFileExt(), "tlk");
  ASSERT_EQ(env.ui->Shown().size(), 1u);
  EXPECT_EQ(env.ui->Shown()[0].text, "case.tlk は既に存在します。\n上書きしますか？");
  EXPECT_EQ(env.desktop->FileChoices().at(0).filter, "プロジェクト (*.tlk)|*.tlk|すべて (*.*)|*.*||");

  // Yes: the existing file is the answer. Cancel: IDCANCEL.
  env.desktop->ScriptFile(existing);
  env.ui->ScriptAnswers({IDYES});
  CFileDialog again(FALSE, "tlk", "", OFN_OVERWRITEPROMPT, "");
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(again.GetPathName(), existing);
  // No file is queued for this dialog, which counts as Cancel.
  CFileDialog open(TRUE);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  std::filesystem::remove_all(dir);

  const auto pairs = ParseFileFilter("プロジェクト (*.tlk)|*.tlk|すべて (*.*)|*.*||");
  // The closing "||" ends the list and yields no empty third pair.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].first, "すべて (*.*)");
  EXPECT_EQ(pairs[1].second, "*.*");
}

// An open dialog proposing a name without its extension ("tlZai" of the
// catalogue editors) proposes the file with the default extension, as the
// system's dialog opens it; other proposals stay as they are.
TEST(CommonDialogs, OpenProposesTheFileWithTheDefaultExtension) {
  Headless env;
  const auto dir = std::filesystem::temp_directory_path() / "talusk_open_proposal";
  std::filesystem::create_directories(dir);
  const std::string stem = (dir / "tlZai").string();
  std::ofstream(stem + ".kkk") << "x";
  std::filesystem::remove(dir / "none.kkk");
  // A folder with the right name and extension must not count as the file, so the "folder"
  // proposal below stays without its extension.
  std::filesystem::create_directories(dir / "folder.kkk");
  const struct {
    std::string proposal, ext, shown;
  } cases[] = {
      {stem, "kkk", stem + ".kkk"},
      {stem + ".kkk", "kkk", stem + ".kkk"},
      {stem, "", stem},
      {(dir / "none").string(), "kkk", (dir / "none").string()},
      {(dir / "folder").string(), "kkk", (dir / "folder").string()},
      {"", "kkk", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposal + " / " + c.ext);
    // The extension is added only when that file exists: "tlZai" becomes "tlZai.kkk", while
    // "none", the folder, an empty extension and an empty proposal come back unchanged.
    EXPECT_EQ(OpenProposal(c.proposal, c.ext), c.shown);
  }
  // The open dialog shows it; a save dialog keeps its own proposal.
  env.desktop->ScriptFile("");
  CFileDialog open(TRUE, "kkk", stem.c_str());
  // An empty scripted path means the person cancels. The proposal is recorded all the same, and
  // that is what is compared below.
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  env.desktop->ScriptFile("");
  CFileDialog save(FALSE, "kkk", stem.c_str());
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  ASSERT_EQ(env.desktop->FileChoices().size(), 2u);
  EXPECT_EQ(env.desktop->FileChoices()[0].initialPath, stem + ".kkk");
  EXPECT_EQ(env.desktop->FileChoices()[1].initialPath, stem);
  std::filesystem::remove_all(dir);
}

TEST(CommonDialogs, ColourPrintSetupAndTheShell) {
  Headless env;
  env.desktop->ScriptColor(RGB(10, 20, 30));
  // A scripted -1 stands for Cancel; the second dialog then keeps the colour it was built with.
  env.desktop->ScriptColor(-1);
  CColorDialog pick(RGB(1, 2, 3));
  EXPECT_EQ(pick.DoModal(), IDOK);
  EXPECT_EQ(pick.GetColor(), RGB(10, 20, 30));
  CColorDialog cancelled(RGB(1, 2, 3));
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetColor(), RGB(1, 2, 3));
  PrintSetup s;
  s.printer = "PDF";
  s.landscape = true;
  env.desktop->ScriptPrintSetup(s);
  CPrintDialog print(TRUE);
  EXPECT_EQ(print.DoModal(), IDOK);
  EXPECT_EQ(print.GetDeviceName(), "PDF");
  EXPECT_TRUE(print.Setup().landscape);
  // Under the headless desktop this call and the next are recorded, and the records are checked
  // below.
  EXPECT_TRUE(plat::OpenWithDefaultProgram("/opt/talusk/SystemData/manual.pdf"));
  EXPECT_TRUE(plat::StartDetached("verimond", {"-check"}));
  EXPECT_EQ(env.desktop->Opened().at(0), "/opt/talusk/SystemData/manual.pdf");
  EXPECT_EQ(env.desktop->StartedPrograms().at(0).args.at(0), "-check");
}

TEST(DialogKit, SpinTabProgressAndTooltips) {
  Headless env;
  enum { IDD_Y = 90006, IDC_COUNT = 1001, IDC_SPIN = 1002, IDC_TABS = 1003, IDC_BAR = 1004 };
  static const DialogTemplate kY = {IDD_Y, "Y", 120, 80,
                                    {{CtlKind::Edit, IDC_COUNT, "", 5, 5, 30, 12},
                                     {CtlKind::Spin, IDC_SPIN, "", 36, 5, 10, 12},
                                     {CtlKind::Tab, IDC_TABS, "", 5, 20, 100, 40},
                                     {CtlKind::Progress, IDC_BAR, "", 5, 65, 100, 8}}};
  static const plat::DialogTemplateRegistrar reg(kY);
  struct Y : CDialog {
    Y() : CDialog(IDD_Y) {
      On(UDN_DELTAPOS, IDC_SPIN, [this] { ++spins; });
      On(TCN_SELCHANGE, IDC_TABS, [this] { ++tabChanges; });
    }
    BOOL OnInitDialog() override {
      auto* spin = Item<CSpinButtonCtrl>(IDC_SPIN);
      // The buddy is tied before the position is set, so that the 2 shows up in the edit.
      spin->SetBuddy(GetDlgItem(IDC_COUNT));
      spin->SetRange32(1, 3);
      spin->SetPos32(2);
      Item<CTabCtrl>(IDC_TABS)->InsertItem(0, "第１ステージ");
      Item<CTabCtrl>(IDC_TABS)->InsertItem(1, "第２ステージ");
      Item<CProgressBar>(IDC_BAR)->SetRange32(0, 10);
      tips.Create(this);
      tips.AddTool(GetDlgItem(IDC_SPIN), "段数");
      return CDialog::OnInitDialog();
    }
    CToolTipCtrl tips;
    int spins = 0, tabChanges = 0;
  } y;
  ASSERT_TRUE(y.Create(IDD_Y));
  DialogDriver d(y);
  EXPECT_EQ(d.Text(IDC_COUNT), "2");
  d.Spin(IDC_SPIN, 1);
  d.Spin(IDC_SPIN, 1);  // held at the top of the range
  EXPECT_EQ(d.Text(IDC_COUNT), "3");
  // The second step changed nothing, as 3 is the top of the range, but its UDN_DELTAPOS still
  // reached the handler.
  EXPECT_EQ(y.spins, 2);
  EXPECT_TRUE(d.Select(IDC_TABS, 1));
  // Only tabs 0 and 1 exist. The refused choice leaves tab 1 selected and sends no TCN_SELCHANGE,
  // so tabChanges stays 1.
  EXPECT_FALSE(d.Select(IDC_TABS, 2));
  EXPECT_EQ(d.Selection(IDC_TABS), 1);
  EXPECT_EQ(y.tabChanges, 1);
  y.Item<CProgressBar>(IDC_BAR)->SetPos(4);
  EXPECT_EQ(y.Item<CProgressBar>(IDC_BAR)->GetPos(), 4);
  EXPECT_EQ(y.GetDlgItem(IDC_SPIN)->GetToolTipText(), "段数");
  // A disabled control takes no input.
  y.GetDlgItem(IDC_SPIN)->EnableWindow(FALSE);
  // The step down to 2 would be within the range, so it is the disabled state alone that refuses
  // it.
  EXPECT_FALSE(d.Spin(IDC_SPIN, -1));
  EXPECT_EQ(d.Text(IDC_COUNT), "3");
}
