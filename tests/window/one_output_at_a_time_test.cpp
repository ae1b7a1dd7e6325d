// One long output at a time. While the example's stage-1 report is printed
// or written to Word, the person presses what the main window offers (the
// tool bar's 印刷, プレビュー and Word, a dialog's print and Word buttons,
// 新規, 開く, 上書き保存, ケースのクリア, another case chosen or one deleted, a
// search or a stage started, the window closed, 終了, a file dropped): each
// arrives through the events the output lets through, and each is refused
// with a word, nothing of it run. The output goes on to its end whole (the
// same pages, the same document as when nobody pressed anything), the
// project as it was, the window still there. What the program posted to the
// main window meanwhile runs after the output; a calculation holds the same
// rule; an output that runs out of memory from a dialog's button is told.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/application/app_globals.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "app/window/docking_wnd.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/copied_example_fixture.h"
#include "tests/support/print_items.h"
#include "tests/support/word_docs.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

enum class Output { kPrint, kWord };

const char* const kRefusedPrint = "印刷中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。";
const char* const kRefusedWord = "Word出力中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。";
const char* const kCloseRefusedPrint = "印刷中です。「中止」で止めてから終了してください。";
const char* const kCloseRefusedWord = "Word出力中です。「中止」で止めてから終了してください。";

class OneOutputAtATime : public shelltest::CopiedExampleFixture {
 protected:
  // The project as the person knows it.
  struct Project {
    std::string path;
    int modified = 0;
    int active = 0;
    CCase* activeCase = nullptr;
    std::vector<std::string> names;
    int results = 0;
    int stage = 0;
    bool operator==(const Project&) const = default;
  };
  Project Now() {
    Project p;
    p.path = g_strProjectPath.str();
    p.modified = g_bProjectModified;
    p.active = app_->GetCaseArray().GetActiveCaseId();
    p.activeCase = ActiveCase();
    for (int i = 0; i < app_->GetCaseArray().GetSize(); ++i)
      if (CCase* c = app_->GetCaseArray().GetCase(i)) p.names.push_back(c->GetName().str());
    p.results = ActiveCase() ? ActiveCase()->GetStg1RepEng()->GetTotalSize() : -1;
    p.stage = Manager() ? Manager()->GetStage() : -1;
    return p;
  }

  // What an output left: its print job's page texts or its document's body.
  struct Made {
    bool whole = false;
    std::vector<std::string> pages;
    std::string document;
  };
  // Runs the output as the window starts it (the stage-1 report of the
  // selection), the request given once its second page is under way.
  Made Run(Output output, const std::function<void()>& request = nullptr) {
    const std::string caption = output == Output::kPrint ? "印刷中" : "Word出力中";
    const std::string second = output == Output::kPrint ? "2 / " : "2 頁目";
    given_ = false;
    if (request) AtPage(caption, second, request);
    Made made;
    if (output == Output::kPrint) {
      const size_t before = print_->Jobs().size();
      frame_->SendMessage(UM_PRINT, 0, 0);
      EXPECT_EQ(print_->Jobs().size(), before + 1) << "jobs run";
      if (print_->Jobs().size() != before + 1) return made;
      const HeadlessPrint::Job& job = print_->Jobs()[before];
      made.whole = !job.stopped && job.drawn == job.pages && job.pages > 2;
      for (const CString& t : job.texts) made.pages.push_back(t.str());
    } else {
      const std::string path = scratch_.File("report.docx");
      std::filesystem::remove(path);
      desktop_->ScriptFile(path.c_str());
      frame_->SendMessage(UM_WORD, 0, 0);
      made.whole = Told("Word 出力は完了しました。") && plat::FileExists(path.c_str());
      if (plat::FileExists(path.c_str())) {
        worddocs::Package p = worddocs::ReadPackage(path);
        if (const plat::ZipEntry* body = p.Part("word/document.xml")) made.document = body->data;
      }
    }
    EXPECT_TRUE(!request || given_) << "the request was not given during the output";
    return made;
  }
  // The request runs from the events of the output once the newest window
  // captioned caption shows a page text starting with page.
  void AtPage(const std::string& caption, const std::string& page, std::function<void()> request) {
    ui_->PostEvent([this, caption, page, request] {
      for (int i = ui_->ProgressCount() - 1; i >= 0; --i) {
        const ProgressRecord& r = ui_->Progress(i);
        if (r.caption.str() != caption || r.destroyed) continue;
        if (r.timeText.str().rfind(page, 0) == 0) {
          given_ = true;
          request();
          return;
        }
        break;
      }
      AtPage(caption, page, request);
    });
  }
  // The output made without any request, once for the program's run.
  const Made& Reference(Output output) {
    static std::map<Output, Made> made;
    if (!made.count(output)) {
      made[output] = Run(output);
      ui_->ClearShown();
    }
    return made[output];
  }

  bool given_ = false;
};

// What the person gives the main window, as the window gives it; the
// dialogs and files it would ask for are scripted on a desktop of its own.
struct Request {
  const char* name;
  bool closing;
  std::function<void(CMainFrame&, HeadlessDesktop&, const std::string& project)> give;
};

void Send(CMainFrame& f, UINT id) { f.SendMessage(WM_COMMAND, id, 0); }

const Request kRequests[] = {
    {"ToolBarPrint", false,
     [](CMainFrame& f, HeadlessDesktop& d, auto&) {
       d.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       Send(f, CTaluskView::ID_PRINT);
     }},
    {"DialogPrint", false, [](CMainFrame& f, auto&, auto&) { f.SendMessage(UM_PRINT, 0, 0); }},
    {"ToolBarWord", false,
     [](CMainFrame& f, HeadlessDesktop& d, const std::string& project) {
       d.ScriptDialog(CWordDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       d.ScriptFile((project + ".second.docx").c_str());
       Send(f, CTaluskView::ID_WORD);
     }},
    {"DialogWord", false,
     [](CMainFrame& f, HeadlessDesktop& d, const std::string& project) {
       d.ScriptFile((project + ".second.docx").c_str());
       f.SendMessage(UM_WORD, 0, 0);
     }},
    {"Preview", false,
     [](CMainFrame& f, HeadlessDesktop& d, auto&) {
       d.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       Send(f, CTaluskView::ID_PRINT_PREVIEW);
     }},
    {"New", false, [](CMainFrame& f, auto&, auto&) { Send(f, ID_FILE_NEW_PROJECT); }},
    {"Open", false,
     [](CMainFrame& f, HeadlessDesktop& d, const std::string& project) {
       d.ScriptFile(project.c_str());
       Send(f, ID_FILE_OPEN_PROJECT);
     }},
    {"Save", false, [](CMainFrame& f, auto&, auto&) { Send(f, ID_FILE_SAVE_PROJECT); }},
    {"CaseClear", false, [](CMainFrame& f, auto&, auto&) { Send(f, CMainFrame::ID_CASE_CLEAR); }},
    {"CaseChosenInTheSelector", false, [](CMainFrame& f, auto&, auto&) { f.CaseSelector().UserSelect(1); }},
    {"CaseTabClicked", false, [](CMainFrame& f, auto&, auto&) { f.MDIActivate(f.GetChild(1)); }},
    {"CaseDeleted", false,
     [](CMainFrame& f, HeadlessDesktop& d, auto&) {
       d.ScriptDialog(CCaseReplacementDlg::IDD, [](DialogDriver& dlg) {
         dlg.Click(CCaseReplacementDlg::IDC_CLEAR);
         dlg.OK();
       });
       Send(f, CMainFrame::ID_CASE_MOVE);
     }},
    {"SearchStarted", false, [](CMainFrame& f, auto&, auto&) { Send(f, shell::StageCommandMenuId(1, 5)); }},
    {"StageChosenInTheFlowChart", false, [](CMainFrame& f, auto&, auto&) { f.FlowChart().ShortcutBar().ActivatePane(2); }},
    {"FileDropped", false, [](CMainFrame& f, auto&, const std::string& project) { f.DropFiles({CString(project)}); }},
    {"WindowClosed", true, [](CMainFrame& f, auto&, auto&) { f.SendMessage(WM_CLOSE); }},
    {"Exit", true, [](CMainFrame& f, auto&, auto&) { Send(f, CMainFrame::ID_APP_EXIT); }},
};

class CommandsDuringAnOutput : public OneOutputAtATime,
                               public ::testing::WithParamInterface<std::tuple<Output, int>> {};

TEST_P(CommandsDuringAnOutput, AreRefusedAndTheOutputEndsWhole) {
  const auto [output, index] = GetParam();
  const Request& request = kRequests[index];
  const Made& reference = Reference(output);
  ASSERT_TRUE(reference.whole);
  const Project before = Now();
  const int pane = frame_->FlowChart().ShortcutBar().GetActivePane();

  size_t ran = 0;
  const Made made = Run(output, [&] {
    plat::ScopedHeadlessDesktop own;
    request.give(*frame_, *own, project_);
    ran = own->Dialogs().size() + own->FileChoices().size();
  });

  // Refused with a word, nothing of it run: no dialog, no file asked for,
  // no second job or document.
  const char* refusal = output == Output::kPrint ? (request.closing ? kCloseRefusedPrint : kRefusedPrint)
                                                 : (request.closing ? kCloseRefusedWord : kRefusedWord);
  EXPECT_TRUE(Told(refusal)) << ::testing::PrintToString(Texts());
  EXPECT_EQ(ran, 0u) << "dialogs and files asked for by the request";
  EXPECT_FALSE(plat::FileExists((project_ + ".second.docx").c_str()));
  // The program alive, its window there, the output whole and the same.
  EXPECT_FALSE(frame_->IsDestroyed());
  EXPECT_FALSE(ui_->IsQuitPending());
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  EXPECT_TRUE(made.whole) << ::testing::PrintToString(Texts());
  EXPECT_EQ(made.pages, reference.pages);
  EXPECT_TRUE(made.document == reference.document) << "the document differs from the one written untouched";
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(frame_->CaseSelector().GetCurSel(), before.active);
  EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), pane);
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<Output, int>>& info) {
  return std::string(std::get<0>(info.param) == Output::kPrint ? "Print_" : "Word_") +
         kRequests[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, CommandsDuringAnOutput,
                         ::testing::Combine(::testing::Values(Output::kPrint, Output::kWord),
                                            ::testing::Range(0, static_cast<int>(std::size(kRequests)))),
                         RowName);

// What the program posts to the main window during an output (a modified
// mark, a redraw) waits for its end: the backend, asked to run it from the
// output's events, is asked again once the output has ended.
TEST_F(OneOutputAtATime, PostedMessagesRunAfterTheOutput) {
  int hooks = 0;
  frame_->SetPostHook([&] { ++hooks; });
  for (Output output : {Output::kPrint, Output::kWord}) {
    app_->SetProjectModified(0);
    hooks = 0;
    int seenDuring = -1;
    const Made made = Run(output, [&] {
      frame_->PostMessage(UM_SET_MODIFIED, 1, 0);
      frame_->RunPosted();
      ui_->PostEvent([&] { seenDuring = g_bProjectModified; });
    });
    EXPECT_TRUE(made.whole);
    EXPECT_EQ(seenDuring, 0) << "a posted message ran under the output";
    EXPECT_EQ(hooks, 2) << "the backend was not asked again after the output";
    frame_->RunPosted();
    EXPECT_EQ(g_bProjectModified, 1) << "the posted message was lost";
    ui_->ClearShown();
  }
  frame_->SetPostHook(nullptr);
}

// The search result list's own 印刷 and Word, pressed again while the
// output it started runs: refused, the first output whole.
TEST_F(OneOutputAtATime, AResultListsButtonsWaitForItsOutput) {
  using L = CStage1_EnkoKekkaDlg;
  const std::string path = scratch_.File("list.docx");
  for (Output output : {Output::kPrint, Output::kWord}) {
    ui_->ClearShown();
    const size_t jobs = print_->Jobs().size();
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& list) {
      if (output == Output::kPrint) desktop_->ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& d) { d.OK(); });
      else {
        desktop_->ScriptDialog(CWordDlg::IDD, [](DialogDriver& d) { d.OK(); });
        desktop_->ScriptFile(path.c_str());
      }
      AtPage(output == Output::kPrint ? "印刷中" : "Word出力中", output == Output::kPrint ? "2 / " : "2 頁目", [&] {
        list.Click(L::IDC_PRINT);
        list.Click(L::IDC_WORD);
      });
      list.Click(output == Output::kPrint ? L::IDC_PRINT : L::IDC_WORD);
      list.Click(L::IDC_CLOSE);
    });
    Send(*frame_, shell::StageCommandMenuId(1, 6));
    EXPECT_TRUE(given_);
    const std::vector<std::string> told = Texts();
    const char* refusal = output == Output::kPrint ? kRefusedPrint : kRefusedWord;
    EXPECT_EQ(std::count(told.begin(), told.end(), refusal), 1) << ::testing::PrintToString(told);
    if (output == Output::kPrint) {
      ASSERT_EQ(print_->Jobs().size(), jobs + 1);
      EXPECT_EQ(print_->Jobs().back().drawn, print_->Jobs().back().pages);
      EXPECT_FALSE(print_->Jobs().back().stopped);
    } else {
      EXPECT_EQ(print_->Jobs().size(), jobs);
      EXPECT_TRUE(Told("Word 出力は完了しました。")) << ::testing::PrintToString(Texts());
      const worddocs::Package p = worddocs::ReadPackage(path);
      ASSERT_NE(p.Part("word/document.xml"), nullptr);
      EXPECT_NE(p.Part("word/document.xml")->data.find("</w:body></w:document>"), std::string::npos);
    }
  }
}

// A search run from the result list is a long work too: 新規 and the
// window's closing given during it are refused, told as the calculation's.
TEST_F(OneOutputAtATime, ASearchHoldsTheSameRule) {
  using L = CStage1_EnkoKekkaDlg;
  const Project before = Now();
  bool given = false;
  std::function<void()> request = [&] {
    if (!plat::IsLongWorkUnderWay()) {
      ui_->PostEvent(request);
      return;
    }
    given = true;
    Send(*frame_, ID_FILE_NEW_PROJECT);
    ui_->PostEvent([&] { frame_->SendMessage(WM_CLOSE); });
  };
  desktop_->ScriptDialog(L::IDD, [&](DialogDriver& list) {
    ui_->PostEvent(request);
    list.Click(L::IDC_RUN);
    list.Click(L::IDC_CLOSE);
  });
  Send(*frame_, shell::StageCommandMenuId(1, 6));
  ASSERT_TRUE(given);
  EXPECT_TRUE(Told("計算中です。終わるまでお待ちください。\n止めるときは「キャンセル」を押してください。"))
      << ::testing::PrintToString(Texts());
  EXPECT_TRUE(Told("計算中です。「キャンセル」で止めてから終了してください。")) << ::testing::PrintToString(Texts());
  EXPECT_FALSE(frame_->IsDestroyed());
  EXPECT_EQ(Now().path, before.path);
  EXPECT_EQ(Now().activeCase, before.activeCase);
  EXPECT_GT(Now().results, 0);
}

// A Word output from a dialog's button (UM_WORD) that runs out of memory
// ends with the message, the program going on, and the next output runs.
TEST_F(OneOutputAtATime, AnOutputOfADialogsButtonThatRunsOutOfMemoryIsTold) {
  class Short : public WordOutput {
   public:
    void OpenTemplate(const CString&, BOOL) override { opened_ = true; }
    void SetField(const CString&, const CString&) override {}
    void InsertPicture(const CString&, CBitmap) override {}
    void InsertBlock(const CString&) override { throw std::bad_alloc(); }
    void SetOrientation(int) override {}
    void PageSetup(int, int, int, int, int, int, int, int) override {}
    long SaveAs(const CString&) override { return 0; }
    void Close() override {}
    bool HasDocument() const override { return opened_; }

   private:
    bool opened_ = false;
  };
  {
    plat::ScopedWordOutput shortOfMemory([] { return std::make_unique<Short>(); });
    desktop_->ScriptFile(scratch_.File("short.docx").c_str());
    EXPECT_NO_THROW(frame_->SendMessage(UM_WORD, 0, 0));
  }
  EXPECT_EQ(Texts(), std::vector<std::string>{plat::kOutOfMemoryText});
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  ui_->ClearShown();
  EXPECT_TRUE(Run(Output::kWord).whole) << ::testing::PrintToString(Texts());
}

}  // namespace TALUSK_UNITY_ID
