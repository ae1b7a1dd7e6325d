// The example's stage-1 report printed and written to Word as a person does
// it from the window: both show their progress window while they run (the
// page as it goes, a "中止" button), and 中止 ends them there: no page after
// it drawn, no document in place of the file chosen (an older file there is
// left as it was), the person told it was stopped rather than done, and the
// project as it was, so the next output runs whole. A Word output the memory
// left cannot hold is asked about before it starts. A file dialog cancelled
// among the documents of several stages ends the output untold.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application/app_globals.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/main_messages.h"
#include "platform/core/memory_limit.h"
#include "platform/core/print_pages.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/output_fixture.h"
#include "tests/support/word_docs.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

class LongOutputs : public outputtest::OutputFixture {
 protected:
  // The newest progress window captioned caption; null when none was made.
  const ProgressRecord* Window(const std::string& caption) {
    for (int i = ui_->ProgressCount() - 1; i >= 0; --i)
      if (ui_->Progress(i).caption.str() == caption) return &ui_->Progress(i);
    return nullptr;
  }
  bool Told(const std::string& text) {
    const std::vector<std::string> t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // What a stopped output must leave of the project: its results and its
  // unsaved state.
  struct Kept {
    int results;
    int modified;
    bool operator==(const Kept&) const = default;
  };
  Kept Project() { return {ActiveCase()->GetStg1RepEng()->GetTotalSize(), g_bProjectModified}; }
  // The files of the scratch folder's output folder.
  std::vector<std::string> FilesIn(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(LongOutputs, PrintShowsEachPageAndStopsAtItsButton) {
  const Kept before = Project();
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_EQ(print_->Jobs().size(), 1u) << ::testing::PrintToString(Texts());
  const HeadlessPrint::Job whole = print_->Jobs().back();
  ASSERT_GE(whole.pages, 4);
  EXPECT_EQ(whole.drawn, whole.pages);
  EXPECT_FALSE(whole.stopped);
  const ProgressRecord* w = Window("印刷中");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cancelText, "中止");
  EXPECT_TRUE(w->created);
  EXPECT_TRUE(w->destroyed);
  // One text a page, the last one the last page's, the bar over the pages.
  EXPECT_EQ(w->textUpdates, whole.pages + 1);  // the empty texts it opens with, then each page
  EXPECT_EQ(w->timeText.str(), std::to_string(whole.pages) + " / " + std::to_string(whole.pages) + " 頁を印刷中");
  EXPECT_EQ(w->barUpper, whole.pages);
  EXPECT_FALSE(Told(plat::kPrintStoppedText));

  // 中止 on page 3: pages 1 and 2 drawn, the job not printed, the person told.
  ui_->ClearShown();
  PressStopAt("印刷中", "3 / ");
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_EQ(print_->Jobs().size(), 2u);
  const HeadlessPrint::Job stopped = print_->Jobs().back();
  EXPECT_TRUE(stopped_);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.drawn, 2);
  EXPECT_EQ(stopped.pages, whole.pages);
  EXPECT_EQ(Texts(), std::vector<std::string>{plat::kPrintStoppedText});
  EXPECT_TRUE(Window("印刷中")->destroyed);
  EXPECT_EQ(Project(), before);

  // The next print runs whole.
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_EQ(print_->Jobs().size(), 3u);
  EXPECT_EQ(print_->Jobs().back().drawn, whole.pages);
  EXPECT_FALSE(print_->Jobs().back().stopped);
}

TEST_F(LongOutputs, WordOutputStopsAtItsButtonAndLeavesTheFileAsItWas) {
  const Kept before = Project();
  const std::string folder = scratch_.File("word");
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/stage1.docx";
  plat::WriteFileBytes(path.c_str(), "an older file");

  PressStopAt("Word出力中", "2 頁目");
  desktop_->ScriptFile(path.c_str());
  frame_->SendMessage(UM_WORD, 0, 0);
  EXPECT_TRUE(stopped_);
  // The file chosen is there: asked whether to overwrite it (yes), then told of the stop.
  ASSERT_EQ(Texts().size(), 2u) << ::testing::PrintToString(Texts());
  EXPECT_NE(Texts()[0].find("上書きしますか"), std::string::npos);
  EXPECT_EQ(Texts()[1], CStagePrintWord::kWordStoppedText);
  EXPECT_EQ(plat::ReadFileBytes(path.c_str()), "an older file");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"stage1.docx"}) << "a temporary file was left";
  const ProgressRecord* w = Window("Word出力中");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cancelText, "中止");
  EXPECT_TRUE(w->destroyed);
  EXPECT_EQ(w->timeText, "2 頁目を作成中");
  EXPECT_EQ(Project(), before);

  // The next output writes the whole document, its pages counted as it goes.
  ui_->ClearShown();
  desktop_->ScriptFile(path.c_str());
  frame_->SendMessage(UM_WORD, 0, 0);
  ASSERT_EQ(Texts().size(), 2u) << ::testing::PrintToString(Texts());
  EXPECT_EQ(Texts()[1], "Word 出力は完了しました。");
  worddocs::Package p = worddocs::ReadPackage(path);
  ASSERT_NE(p.Part("word/document.xml"), nullptr);
  EXPECT_NE(p.Part("word/document.xml")->data.find("</w:body></w:document>"), std::string::npos);
  const ProgressRecord* whole = Window("Word出力中");
  EXPECT_TRUE(whole->destroyed);
  EXPECT_GT(std::atoi(whole->timeText.c_str()), 2) << whole->timeText.str();
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"stage1.docx"});
}

TEST_F(LongOutputs, WordOutputAsksFirstWhenTheMemoryLeftIsShort) {
  const std::string path = scratch_.File("short.docx");
  {
    plat::ScopedUsableMemory little(CStagePrintWord::kWordOutputBytes / 4);
    ui_->ScriptAnswers({IDCANCEL});
    desktop_->ScriptFile(path.c_str());
    frame_->SendMessage(UM_WORD, 0, 0);
  }
  ASSERT_EQ(ui_->Shown().size(), 1u) << ::testing::PrintToString(Texts());
  EXPECT_NE(Texts().front().find("メモリ"), std::string::npos);
  EXPECT_EQ(ui_->Shown().front().type & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_FALSE(plat::FileExists(path.c_str()));
  EXPECT_EQ(Window("Word出力中"), nullptr) << "the output started";
}

// Stages 1 to 3 ticked in the Word selection: a document each, in stage
// order, each asked for by a file dialog of its own. A file dialog the person
// cancels is their choice, not a failure: the output ends there (no later
// document is asked for), the documents chosen before it are whole, and
// nothing is told of a failure.
TEST_F(LongOutputs, ACancelledFileDialogEndsTheDocumentsOfSeveralStagesUntold) {
  // The first chapter of stages 2 and 3 (their facing chapters would ask
  // which facing results to report).
  for (int stage : {2, 3}) {
    ASSERT_TRUE(Manager()->CanPrint(stage, 0)) << stage;
    CStageManage::SetPrnForm(stage, 0, 1);
  }
  for (int cancelled : {0, 1}) {
    SCOPED_TRACE(cancelled);
    const std::string folder = scratch_.File("cancelled" + std::to_string(cancelled));
    std::filesystem::create_directories(folder);
    const std::string first = folder + "/stage1.docx";
    desktop_->ScriptDialog(CWordDlg::IDD, [](DialogDriver& d) { d.OK(); });
    if (cancelled > 0) desktop_->ScriptFile(first.c_str());
    desktop_->ScriptFile("");
    const size_t asked = desktop_->FileChoices().size();
    ui_->ClearShown();
    frame_->SendMessage(WM_COMMAND, CTaluskView::ID_WORD, 0);
    EXPECT_EQ(CStageManage::GetPrnStages(), (std::vector<int>{1, 2, 3})) << ::testing::PrintToString(Texts());
    ASSERT_EQ(desktop_->FileChoices().size(), asked + cancelled + 1) << "the documents asked for";
    if (cancelled > 0) {
      const CString second = desktop_->FileChoices().back().initialPath;
      EXPECT_NE(second.Find("補強材の配置"), -1) << second.str();
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    EXPECT_EQ(FilesIn(folder), cancelled > 0 ? std::vector<std::string>{"stage1.docx"} : std::vector<std::string>{});
    if (cancelled == 0) continue;
    worddocs::Package p = worddocs::ReadPackage(first);
    ASSERT_NE(p.Part("word/document.xml"), nullptr);
    EXPECT_NE(p.Part("word/document.xml")->data.find("</w:body></w:document>"), std::string::npos);
  }
}

}  // namespace TALUSK_UNITY_ID
