// The mark "※計算中断：途中までの結果" of a search says what its run did:
// a search cancelled part way shows it in the result list, the view, the
// printed and the Word report while it stays in memory, also after a save.
// The project file does not keep it, and nothing stored tells a cancelled
// search from a whole one for certain (the tracking settings stored may not
// be those the search ran with), so a search read from a file carries no
// mark: no whole search is ever told as cancelled. The paths of the table
// reach a whole or a cancelled search through the commands and dialogs,
// save it and read it again, into new objects here and in a new process.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "stage/search/hyouji_jouken_dlg.h"
#include "stage/search/second_set_dlg.h"
#include "tests/support/run_command.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"
#include "tests/support/view_fixture.h"

namespace TALUSK_UNITY_ID {

namespace {

using L = CStage1_EnkoKekkaDlg;
using R = CStage1_EnkoKeijouDlg;
using S = CStage1_SecondSetDlg;
using H = CStage1_HyoujiJoukenDlg;

const char* const kMark = "※計算中断：途中までの結果";
const char* const kClearQuestion = "前回の計算結果をクリアしますか？";
// The questions of a changed tracking in stages 1 and 3, and of stage 3's
// 前の条件をｺﾋﾟｰ over stored results.
const char* const kTrackQuestion1 = "２次追跡の設定が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？";
const char* const kTrackQuestion3 = "２次追跡の設定が変更されました。\n第３ステージの計算結果をクリアしますか？";
const char* const kCopyQuestion = "前の条件をｺﾋﾟｰすると円弧範囲の設定が変わります。\n第３ステージの計算結果をクリアしますか？";
// What a save of a cancelled search tells.
const char* const kSavedCancelled = "途中で中断した繰り返し計算の結果を保存しました。\n";
const char* const kReadAsWhole = "このファイルを開き直すと、中断の表示はなくなり、最後まで計算した結果として読み込まれます。";

// The child process reads the projects named here (one a line) and writes
// what it finds into the second file.
const char* const kFilesVariable = "TALUSK_MARK_REOPEN_FILES";
const char* const kOutVariable = "TALUSK_MARK_REOPEN_OUT";

bool Has(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

class CancelledSearchFile : public shelltest::SecondCaseFixture {
 protected:
  CRepEngine* Engine(int stage = 1) { return stage == 3 ? c_->GetStg3RepEng() : c_->GetStg1RepEng(); }
  // The list command of a stage (計算結果一覧).
  UINT ListCommand(int stage) { return shell::StageCommandMenuId(stage, stage == 3 ? 3 : 6); }
  // The search run from 計算結果一覧 of stage 1, cancelled after `centres`
  // centres (0: not cancelled), every question answered Yes; the mark
  // beside the counts.
  std::string Search(int centres) {
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      if (centres > 0) ui_->ScriptProgressCancel(1 + centres);
      d.Click(L::IDC_RUN);
      ui_->ScriptProgressCancel(0);
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(ListCommand(1));
    ui_->SetAnswerer(nullptr);
    return mark;
  }
  // The mark beside the counts of 計算結果一覧 of a stage.
  std::string ListMark(int stage = 1) {
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(ListCommand(stage));
    return mark;
  }
  // How often the stage-1 drawing of the view writes the mark.
  int ViewMarks() {
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, 1000, 700);
    c_->DrawStg1Engine(&view);
    int n = 0;
    for (const DrawOp& op : dc.Ops())
      if (op.kind == DrawOp::Kind::Text && op.text == kMark) ++n;
    return n;
  }
  // 円弧範囲 of a stage opened (its command).
  R* OpenRange(int stage) {
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : 1));
    auto* owner = dynamic_cast<CStage1*>(Manager()->GetStageObject(stage));
    return owner ? owner->GetEnkoKeijouDlg() : nullptr;
  }
  // 円弧範囲 → 2次追跡の設定 on the shown method's page: the half-pitch grid
  // (or another switch) turned `on`, OK; a question answered `answer`, and
  // when the dialog stays open after it, ｷｬﾝｾﾙ; then OK of 円弧範囲. Whether
  // the tracking dialog took its OK.
  bool Track(int stage, bool on, int answer, int control = S::IDC_INNER) {
    R* range = OpenRange(stage);
    EXPECT_NE(range, nullptr) << Shown();
    if (!range) return false;
    bool took = false;
    ui_->SetAnswerer([answer](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK; });
    desktop_->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      if ((d.Check(control) != 0) != on) d.Click(control);
      d.OK();
      took = d.Ended();
      if (!took) d.Cancel();
    });
    DialogDriver(*range->GetPage(range->GetCurrentTab())).Click(CStage1_ArcSetPage::IDC_SECOND);
    ui_->SetAnswerer(nullptr);
    DialogDriver(*range).OK();
    return took;
  }
  // 計算表示条件 of the open list: the Fs row on from lower to upper, or
  // off.
  void FsFilter(DialogDriver& list, bool on, const char* lower = "", const char* upper = "") {
    desktop_->ScriptDialog(H::IDD, [on, lower, upper](DialogDriver& d) {
      if ((d.Check(H::kRows[H::ROW_FS].check) != 0) != on) d.Click(H::kRows[H::ROW_FS].check);
      if (on) {
        d.Fill(H::kRows[H::ROW_FS].lower, lower);
        d.Fill(H::kRows[H::ROW_FS].upper, upper);
      }
      d.OK();
    });
    list.Click(L::IDC_CONDITIONS);
  }
  // How often a question about the stored results was asked.
  int Questions() {
    int n = 0;
    for (const auto& m : ui_->Shown())
      for (const char* q : {kClearQuestion, kTrackQuestion1, kTrackQuestion3, kCopyQuestion})
        if (m.text == q) ++n;
    return n;
  }
  // 2次追跡の設定 of the open range's shown page: control switched, OK, the
  // question answered; ｷｬﾝｾﾙ when the dialog stays open after it.
  void TrackIn(R* range, int control, int answer) {
    ui_->ScriptAnswers({answer});
    desktop_->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      d.Click(control);
      d.OK();
      if (!d.Ended()) d.Cancel();
    });
    DialogDriver(*range->GetPage(range->GetCurrentTab())).Click(CStage1_ArcSetPage::IDC_SECOND);
  }
  // A search engine as stored: its settings and its results.
  static std::string Stored(CRepEngine* e) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    e->Serialize(ar);
    return file.GetBytes();
  }
};

// What a new process finds in each project: for stages 1 and 3 of its
// second case one line each: the stage, the listed total and whether the
// engine, the list and the printed report tell the mark (1 where one does).
std::string ReadInANewProcess(const std::vector<std::string>& files, const std::string& out) {
  const std::string listFile = out + ".in";
  {
    std::ofstream list(listFile);
    for (const std::string& f : files) list << f << "\n";
  }
  char exe[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  // The child runs one test whole, apart from the shards and the report of
  // this process.
  const std::string command = std::string("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_OUTPUT ") +
                              kFilesVariable + "='" + listFile + "' " + kOutVariable + "='" + out + "' '" + exe +
                              "' --gtest_filter=CancelledSearchFile.ReadByTheParentInANewProcess 2>&1";
  const std::string log = testutil::RunCommand(command);
  std::ifstream in(out);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (all.empty()) ADD_FAILURE() << log;
  return all;
}

// What each path leaves, before the save.
struct Path {
  const char* name;
  std::function<void()> steps;
  bool cancelled;  // the search in memory is a cancelled one
  bool kept;       // the stage-1 results are kept (not cleared by a question)
};

TEST_F(CancelledSearchFile, NoSearchReadFromAFileIsToldAsCancelled) {
  ASSERT_GT(Engine(1)->GetTotalSize(), 0);
  ASSERT_GT(Engine(3)->GetTotalSize(), 0);
  // The example as shipped, 2次追跡 ticked, the question answered.
  auto ticked = [&](int answer) {
    return [&, answer] {
      EXPECT_EQ(Track(1, true, answer), answer == IDYES);
      EXPECT_EQ(Questions(), 1);
    };
  };
  // A search with the half-pitch grid cancelled after three centres, then
  // 2次追跡 switched off and the question answered.
  auto cancelledThenOff = [&](int answer) {
    return [&, answer] {
      EXPECT_TRUE(Track(1, true, IDYES));
      EXPECT_EQ(Search(3), kMark);
      EXPECT_EQ(Track(1, false, answer), answer == IDYES);
    };
  };
  const Path paths[] = {
      {"shipped, 2次追跡 ticked, No to the question", ticked(IDNO), false, true},
      {"shipped, 2次追跡 ticked, Yes to the question", ticked(IDYES), false, false},
      // A project the previous program saved after it took the tick under
      // the results without asking; then stage 3 copies stage 1's settings.
      {"ticked under the results by the previous program, stage 3's 前の条件をｺﾋﾟｰ",
       [&] {
         for (int kind = 0; kind < CRepEngine::ARCSET_COUNT - 1; ++kind) Engine(1)->GetArcSet(kind)->m_bInnerMesh = 1;
         SaveAndOpen("ticked_by_the_previous_program.tl13");
         R* range = OpenRange(3);
         ASSERT_NE(range, nullptr) << Shown();
         // Over stage 3's results the copy asks first; Yes clears them
         // with OK.
         ui_->ClearShown();
         ui_->ScriptAnswers({IDYES});
         DialogDriver(*range).Click(R::IDC_COPY_PREVIOUS);
         DialogDriver(*range).OK();
         EXPECT_EQ(Shown(), std::string(kCopyQuestion) + "\n");
         EXPECT_EQ(Engine(3)->GetArcSetSelect()->m_bInnerMesh, 1);
         EXPECT_EQ(Engine(3)->GetTotalSize(), 0);
       },
       false, true},
      {"whole search while 0 ≤ Fs ≤ 0.5 hides every trial, the filter cleared",
       [&] {
         EXPECT_TRUE(Track(1, true, IDYES));
         ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
         desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
           FsFilter(d, true, "0", "0.5");
           d.Click(L::IDC_RUN);
           EXPECT_EQ(Engine(1)->GetSerialSize(), 0);
           EXPECT_GT(Engine(1)->GetTotalSize(), 0);
           EXPECT_TRUE(!Engine(1)->GetChildMesh() || Engine(1)->GetChildMesh()->GetSize() == 0);
           FsFilter(d, false);
           EXPECT_GT(Engine(1)->GetSerialSize(), 0);
           d.Click(L::IDC_CLOSE);
         });
         Command(ListCommand(1));
         ui_->SetAnswerer(nullptr);
       },
       false, true},
      {"cancelled search, 2次追跡 switched off, No to the question", cancelledThenOff(IDNO), true, true},
      {"cancelled search, 2次追跡 switched off, Yes to the question", cancelledThenOff(IDYES), false, false},
  };
  std::vector<std::string> files;
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    OpenSecondCase();
    p.steps();
    EXPECT_EQ(Engine(1)->IsInterrupted(), p.cancelled);
    EXPECT_EQ(ListMark(1), p.cancelled ? kMark : "");
    EXPECT_EQ(Engine(1)->GetTotalSize() > 0, p.kept);
    const int totals[] = {Engine(1)->GetTotalSize(), Engine(3)->GetTotalSize()};
    const std::string name = Format("mark_path_%d.tl13", static_cast<int>(files.size())).GetString();
    SaveAndOpen(name.c_str());
    files.push_back(scratch_.File(name));
    // A file read writes the same bytes again. A cancelled search is
    // written first without the representative trials its run never made;
    // read, it has them, as every search read has.
    const std::string again = scratch_.File("again_" + name), third = scratch_.File("third_" + name);
    desktop_->ScriptFile(again.c_str());
    ASSERT_TRUE(app_->OnSaveProjectAs());
    if (!p.cancelled) {
      EXPECT_TRUE(plat::ReadFileBytes(again.c_str()) == plat::ReadFileBytes(files.back().c_str()));
    }
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(again.c_str()));
    desktop_->ScriptFile(third.c_str());
    ASSERT_TRUE(app_->OnSaveProjectAs());
    EXPECT_TRUE(plat::ReadFileBytes(third.c_str()) == plat::ReadFileBytes(again.c_str()));
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    c_ = ActiveCase();
    EXPECT_EQ(Engine(1)->GetTotalSize(), totals[0]);
    EXPECT_EQ(Engine(3)->GetTotalSize(), totals[1]);
    for (int stage : {1, 3}) {
      EXPECT_FALSE(Engine(stage)->IsInterrupted()) << "stage " << stage;
      EXPECT_EQ(ListMark(stage), "") << "stage " << stage;
      EXPECT_FALSE(Has(Printed(stage), kMark)) << "stage " << stage;
    }
    EXPECT_EQ(ViewMarks(), 0);
  }
  // The same files read by a program started anew.
  std::istringstream found(ReadInANewProcess(files, scratch_.File("reopened.txt")));
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    for (int stage : {1, 3}) {
      int read = 0, rows = -1, engine = -1, list = -1, printed = -1;
      ASSERT_TRUE(found >> read >> rows >> engine >> list >> printed);
      EXPECT_EQ(read, stage);
      EXPECT_EQ(engine + list + printed, 0) << "stage " << stage << ": " << engine << list << printed;
      if (stage == 1) {
        EXPECT_EQ(rows > 0, p.kept);
      }
    }
  }
}

// Run by NoSearchReadFromAFileIsToldAsCancelled in a process of its own;
// on its own it has nothing to read.
TEST_F(CancelledSearchFile, ReadByTheParentInANewProcess) {
  const char* filesName = std::getenv(kFilesVariable);
  const char* outName = std::getenv(kOutVariable);
  if (!filesName || !outName) GTEST_SKIP() << "started by NoSearchReadFromAFileIsToldAsCancelled";
  std::ifstream files(filesName);
  std::ofstream out(outName);
  std::string file;
  while (std::getline(files, file)) {
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(file.c_str())) << file;
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    c_ = ActiveCase();
    for (int stage : {1, 3})
      out << stage << " " << Engine(stage)->GetTotalSize() << " " << (Engine(stage)->IsInterrupted() ? 1 : 0) << " "
          << (ListMark(stage).empty() ? 0 : 1) << " " << (Has(Printed(stage), kMark) ? 1 : 0) << "\n";
  }
}

TEST_F(CancelledSearchFile, TheMarkOfACancelledSearchStaysUntilTheSearchIsReadAgain) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "whole");
    OpenSecondCase();
    // A search that asks for the half-pitch grid around its least Fs.
    EXPECT_TRUE(Track(1, true, IDYES));
    // Cancelled while the fourth centre is searched: three centres are done.
    EXPECT_EQ(Search(cancel ? 3 : 0), cancel ? kMark : "");
    ASSERT_EQ(Engine()->IsInterrupted(), cancel);
    ASSERT_GT(Engine()->GetTotalSize(), 0);
    const int total = Engine()->GetTotalSize();
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    // Saved: the search in memory keeps its mark, and the save tells once
    // that the file, opened again, shows it as a whole search.
    const std::string path = scratch_.File(cancel ? "cancelled_search.tl13" : "whole_search.tl13");
    desktop_->ScriptFile(path.c_str());
    ui_->ClearShown();
    ASSERT_TRUE(app_->OnSaveProjectAs());
    EXPECT_EQ(Shown(), cancel ? std::string(kSavedCancelled) + "・" + c_->GetName().GetString() + " 第１ステージ\n" +
                                    kReadAsWhole + "\n"
                              : std::string());
    EXPECT_EQ(Engine()->IsInterrupted(), cancel);
    EXPECT_EQ(ListMark(), cancel ? kMark : "");
    EXPECT_EQ(ViewMarks(), cancel ? 1 : 0);
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    // Read again: the same results, and no mark on either, since the file
    // cannot say which search was cancelled.
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(path.c_str()));
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    c_ = ActiveCase();
    EXPECT_EQ(Engine()->GetTotalSize(), total);
    EXPECT_FALSE(Engine()->IsInterrupted());
    EXPECT_EQ(ListMark(), "");
    EXPECT_EQ(ViewMarks(), 0);
    EXPECT_FALSE(Has(Printed(1), kMark));
    EXPECT_FALSE(Has(WordParagraphs(1, cancel ? "cancelled_search.docx" : "whole_search.docx"), kMark));
  }
}

// 2次追跡の設定 is a condition of the search, as its ranges and pitches are:
// changed while the search keeps results, its OK asks the question a new
// search asks. No keeps the dialog open and everything as it was; Yes
// clears the search's results and what was worked from them. An OK that
// changes nothing, or one without results, asks nothing.
class TrackingUnderResults : public CancelledSearchFile {};

TEST_F(TrackingUnderResults, ANewTrackingAsksAboutTheStoredResults) {
  struct Change {
    const char* name;
    int control;
  };
  const Change changes[] = {{"内側にﾋﾟｯﾁ 1/2のﾒｯｼｭを作成", S::IDC_INNER}, {"外周追跡をする", S::IDC_OUTER}};
  for (int stage : {1, 3})
    for (const Change& change : changes)
      for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(Format("stage %d, %s, %s", stage, change.name, answer == IDYES ? "Yes" : "No").GetString());
        OpenSecondCase();
        CArcSetRadius* set = Engine(stage)->GetArcSetSelect();
        const int inner = set->m_bInnerMesh, outer = set->m_nOuterCount;
        ASSERT_EQ(inner, 0);
        ASSERT_EQ(outer, 0);
        const int totals[] = {Engine(1)->GetTotalSize(), Engine(3)->GetTotalSize()};
        ASSERT_GT(totals[0], 0);
        ASSERT_GT(totals[1], 0);
        ASSERT_NE(c_->GetSuberiST1(0), nullptr);
        ASSERT_FALSE(c_->IsEmptyResult(2));
        const int slip3 = c_->GetKohoType() == 3 ? 4 : 3;
        ASSERT_NE(c_->GetSuberiST3(slip3), nullptr);
        const bool yes = answer == IDYES;
        EXPECT_EQ(Track(stage, true, answer, change.control), yes);
        EXPECT_EQ(Questions(), 1) << Shown();
        // The question says what goes: in stage 1 every result from stage 2 on too.
        EXPECT_EQ(Shown(), std::string(stage == 1 ? kTrackQuestion1 : kTrackQuestion3) + "\n");
        set = Engine(stage)->GetArcSetSelect();
        EXPECT_EQ(set->m_bInnerMesh, yes && change.control == S::IDC_INNER ? 1 : 0);
        EXPECT_EQ(set->m_nOuterCount != 0, yes && change.control == S::IDC_OUTER);
        // Yes clears the stage's search and what was worked from it: in
        // stage 1 the slips and every later stage, in stage 3 its slips.
        const bool cleared1 = yes && stage == 1, cleared3 = yes;
        EXPECT_EQ(Engine(1)->GetTotalSize(), cleared1 ? 0 : totals[0]);
        EXPECT_EQ(Engine(3)->GetTotalSize(), cleared3 ? 0 : totals[1]);
        EXPECT_EQ(c_->GetSuberiST1(0) == nullptr, cleared1);
        EXPECT_EQ(c_->IsEmptyResult(2), cleared1);
        EXPECT_EQ(c_->GetSuberiST3(slip3) == nullptr, cleared3);
      }
  // Nothing changed: nothing asked, whatever is stored.
  OpenSecondCase();
  EXPECT_TRUE(Track(1, false, IDNO));
  EXPECT_EQ(Questions(), 0);
  EXPECT_GT(Engine(1)->GetTotalSize(), 0);
  // Without results a change asks nothing either.
  EXPECT_TRUE(Track(1, true, IDYES));
  EXPECT_TRUE(Track(1, false, IDNO));
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(Engine(1)->GetArcSetSelect()->m_bInnerMesh, 0);
}

// Stage 3's 前の条件をｺﾋﾟｰ brings stage 1's ranges, pitches and tracking
// (here stage 1's half-pitch grid, as a project of the previous program
// has it): over stage 3's results it asks first. No copies nothing; Yes
// copies, and the results go with the range's OK, when the copy is kept.
// A tracking changed after the copy and answered Yes goes the same way:
// the range's Cancel puts the opening's conditions back and keeps the
// results, bit for bit.
TEST_F(TrackingUnderResults, StageThreesCopyAndTrackingClearWhenTheRangeIsKept) {
  struct Row {
    const char* name;
    int copy;   // the answer to the copy's question
    int track;  // the answer to the tracking's question (0: not changed)
    bool ok;    // the range's OK, else its ｷｬﾝｾﾙ
    bool cleared;
    int inner, outer;  // stage 3's tracking after
  };
  const Row rows[] = {
      {"copy No, OK", IDNO, 0, true, false, 0, 0},
      {"copy closed without an answer, ｷｬﾝｾﾙ", IDCANCEL, 0, false, false, 0, 0},
      {"copy Yes, ｷｬﾝｾﾙ", IDYES, 0, false, false, 0, 0},
      {"copy Yes, tracking Yes, ｷｬﾝｾﾙ", IDYES, IDYES, false, false, 0, 0},
      {"copy Yes, tracking No, OK", IDYES, IDNO, true, true, 1, 0},
      {"copy Yes, tracking Yes, OK", IDYES, IDYES, true, true, 1, 1},
  };
  for (const Row& k : rows) {
    SCOPED_TRACE(k.name);
    OpenSecondCase();
    for (int kind = 0; kind < CRepEngine::ARCSET_COUNT - 1; ++kind) Engine(1)->GetArcSet(kind)->m_bInnerMesh = 1;
    const int slip3 = c_->GetKohoType() == 3 ? 4 : 3;
    ASSERT_NE(c_->GetSuberiST3(slip3), nullptr);
    ASSERT_GT(Engine(3)->GetTotalSize(), 0);
    const std::string before = Stored(Engine(3));
    R* range = OpenRange(3);
    ASSERT_NE(range, nullptr);
    ui_->ClearShown();
    ui_->ScriptAnswers({k.copy});
    DialogDriver(*range).Click(R::IDC_COPY_PREVIOUS);
    std::string expected = std::string(kCopyQuestion) + "\n";
    if (k.track) {
      TrackIn(range, S::IDC_OUTER, k.track);
      expected += std::string(kTrackQuestion3) + "\n";
    }
    // Nothing goes before the range is kept.
    EXPECT_GT(Engine(3)->GetTotalSize(), 0);
    if (k.ok) DialogDriver(*range).OK();
    else DialogDriver(*range).Cancel();
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Engine(3)->GetTotalSize() == 0, k.cleared);
    EXPECT_EQ(c_->GetSuberiST3(slip3) == nullptr, k.cleared);
    if (!k.cleared && !(k.copy == IDNO && k.ok)) {
      EXPECT_TRUE(Stored(Engine(3)) == before);
    }
    EXPECT_GT(Engine(1)->GetTotalSize(), 0);
    const CArcSetRadius* set = Engine(3)->GetArcSetSelect();
    EXPECT_EQ(set->m_bInnerMesh, k.inner);
    EXPECT_EQ(set->m_nOuterCount != 0, k.outer != 0);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
