// The size of a long output before and while it is made, from the window: a
// print lays its pages out under a progress window of its own ("印刷中",
// the page being made, 中止 that stops it: nothing printed, the person told
// as of a print stopped in its page loop), and a Word report whose result
// lists run to hundreds of pages says their rows and pages and asks before
// it starts (いいえ: nothing asked or written after it, no "完了"), or says
// it cannot be written when the document would pass what a .docx holds.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/file.h"
#include "platform/core/word_module.h"
#include "platform/core/main_messages.h"
#include "platform/core/print_pages.h"
#include "platform/core/word_recording.h"
#include "platform/core/zip_archive.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/output_fixture.h"
#include "tests/support/unity_id.h"
#include "tests/support/word_docs.h"

namespace TALUSK_UNITY_ID {

// The example's search list made rows long, its rows repeated; put back
// as it was when it ends (the list lends its rows, it owns none).
class LongerList {
 public:
  LongerList(CRepEngine* engine, long long rows) : serial_(engine->GetSerial(false)) {
    for (int i = 0; i < serial_->GetSize(); ++i) kept_.push_back(serial_->GetAt(i));
    serial_->RemoveAll();
    for (long long i = 0; i < rows; ++i) serial_->Add(kept_[static_cast<size_t>(i) % kept_.size()]);
  }
  ~LongerList() {
    serial_->RemoveAll();
    for (void* p : kept_) serial_->Add(p);
  }
  LongerList(const LongerList&) = delete;
  LongerList& operator=(const LongerList&) = delete;

 private:
  CPtrArray* serial_;
  std::vector<void*> kept_;
};

class OutputSize : public outputtest::OutputFixture {
 protected:
  CRepEngine* Search() { return ActiveCase()->GetStg1RepEng(); }
  // The list made long for a report of stage: stage 3's own search, else stage 1's.
  CRepEngine* Grown(int stage) { return stage == 3 ? ActiveCase()->GetStg3RepEng() : Search(); }
  // How many times the report writes a search list: once a model.
  long long Lists() { return CStagePrintWord::ReportModel(ActiveCase()) == 2 ? 2 : 1; }
  // The Word report of stage with every item ticked; stage 3's the
  // stability report, which holds its search list.
  void Choose(int stage) {
    printitems::TickEvery(*Manager(), stage);
    CStageManage::SetPrnWordBoltHan(1, stage == 3 ? 1 : 0);
  }
  // The rows of the back-analysis list the report writes besides.
  long long BackRows() {
    CRepEngine* back = ActiveCase()->GetStg1RepGyakuEng();
    return Manager()->CanPrint(1, 7) && back ? back->GetSerialSize() : 0;
  }
  // The list sizes the writer told, as it was bound for the last output.
  CStagePrintWord::ListSize Told(int stage = 1) { return Manager()->GetPrintWord()->ReportListSize(stage, 0); }

  // The progress windows whose last page text ends so, oldest first.
  std::vector<const ProgressRecord*> WindowsSaying(const std::string& tail) {
    std::vector<const ProgressRecord*> out;
    for (int i = 0; i < ui_->ProgressCount(); ++i) {
      const std::string t = ui_->Progress(i).timeText.str();
      if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
        out.push_back(&ui_->Progress(i));
    }
    return out;
  }
  // The chosen Word report through the window's message, into path.
  void WordReport(const std::string& path) {
    desktop_->ScriptFile(path.c_str());
    frame_->SendMessage(UM_WORD, 0, 0);
  }
};

TEST_F(OutputSize, PrintLaysItsPagesOutUnderItsOwnProgressWindowAndStopsAtItsButton) {
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_EQ(print_->Jobs().size(), 1u) << ::testing::PrintToString(Texts());
  const int pages = print_->Jobs().back().pages;
  ASSERT_GE(pages, 4);
  // Before the page loop's window, the filling's: "印刷中", 中止, the page
  // being made up to the last; closed before the pages are drawn.
  const std::vector<const ProgressRecord*> made = WindowsSaying("頁目を作成中");
  ASSERT_EQ(made.size(), 1u);
  const ProgressRecord& w = *made.front();
  EXPECT_EQ(w.caption, "印刷中");
  EXPECT_EQ(w.cancelText, "中止");
  EXPECT_TRUE(w.created);
  EXPECT_TRUE(w.destroyed);
  EXPECT_EQ(w.timeText.str(), std::to_string(pages) + " 頁目を作成中");
  EXPECT_EQ(w.barUpper, 0) << "the pages are not known while they are made";
  ASSERT_EQ(WindowsSaying("頁を印刷中").size(), 1u);
  EXPECT_EQ(ui_->ProgressCount(), 2);
  EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());

  // 中止 while page 2 is made: nothing printed, no page loop, told as a stopped print.
  const int results = Search()->GetTotalSize();
  PressStopAt("印刷中", "2 頁目を作成中");
  EXPECT_EQ(frame_->SendMessage(UM_PRINT, 0, 0), 0);
  EXPECT_TRUE(stopped_);
  EXPECT_EQ(print_->Jobs().size(), 1u) << "a stopped filling printed";
  EXPECT_EQ(Texts(), std::vector<std::string>{plat::kPrintStoppedText});
  EXPECT_EQ(ui_->Shown().front().caption, "印刷");
  EXPECT_EQ(WindowsSaying("頁を印刷中").size(), 1u);
  EXPECT_EQ(WindowsSaying("頁目を作成中").back()->timeText, "2 頁目を作成中");
  EXPECT_TRUE(WindowsSaying("頁目を作成中").back()->destroyed);
  EXPECT_EQ(Search()->GetTotalSize(), results);

  // The next print runs whole, the same pages.
  ui_->ClearShown();
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_EQ(print_->Jobs().size(), 2u);
  EXPECT_EQ(print_->Jobs().back().pages, pages);
  EXPECT_EQ(print_->Jobs().back().drawn, pages);
  EXPECT_TRUE(Texts().empty());
}

// The reports as the example's lists grow (stage 3's search, else stage
// 1's): the rows of a page of the list and its blocks; the complete report
// holds none of them.
struct LongReport {
  int stage;
  long long perPage;  // 0: the report writes no such list
  const char* data;
  const char* foot;
  unsigned long long rowBytes;
  unsigned long long mostBytes;
};
const LongReport kLongReports[] = {
    {1, 42, "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ",
     CStagePrintWord::kSearchListRowBytes, CStagePrintWord::kSearchListRowMostBytes},
    // The example checks its slope-face works: the landscape list.
    {3, 26, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ",
     "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", CStagePrintWord::kAfterFrameListRowBytes,
     CStagePrintWord::kAfterFrameListRowMostBytes},
    {0, 0, "", "", CStagePrintWord::kSearchListRowBytes, CStagePrintWord::kSearchListRowMostBytes},
};

TEST_F(OutputSize, WordReportOfALongListTellsItsSizeAndAsks) {
  for (const LongReport& r : kLongReports) {
    SCOPED_TRACE(r.stage);
    Choose(r.stage);
    // Lists of at least kAskListPages pages, once a model.
    const long long lists = Lists();
    const long long rows = CStagePrintWord::kAskListPages * (r.perPage > 0 ? r.perPage : 42) / lists + 1;
    LongerList longer(Grown(r.stage), rows);
    const long long back = r.stage == 1 ? BackRows() : 0;

    struct Case {
      int answer;
      bool written;
    };
    for (const Case& k : {Case{IDNO, false}, Case{IDYES, true}}) {
      SCOPED_TRACE(k.written ? "はい" : "いいえ");
      if (r.perPage == 0 && !k.written) continue;  // nothing is asked
      ui_->ClearShown();
      const int windows = ui_->ProgressCount();
      ScopedWordRecorder recorder;
      if (r.perPage > 0) ui_->ScriptAnswers({k.answer});
      const std::string path = scratch_.File(std::to_string(r.stage) + (k.written ? "yes.docx" : "no.docx"));
      WordReport(path);
      ASSERT_GE(ui_->Shown().size(), 1u);
      const CStagePrintWord::ListSize big = Told(r.stage);
      if (r.perPage == 0) {
        // Nothing told or asked: the report is written at once, whatever the answer.
        EXPECT_EQ(big.rows, 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{"Word 出力は完了しました。"});
        EXPECT_FALSE(recorder.log.calls.empty());
        continue;
      }
      EXPECT_EQ(big.rows, rows * lists + back);
      EXPECT_GE(big.pages, CStagePrintWord::kAskListPages);
      const auto& asked = ui_->Shown().front();
      EXPECT_EQ(asked.type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
      const std::string text = asked.text.str();
      // "結果一覧が 2 表、計 21,002 行あり、一覧だけで約 502 頁になります。…出力しますか？"
      auto grouped = [](long long n) {
        std::string d = std::to_string(n);
        for (int at = static_cast<int>(d.size()) - 3; at > 0; at -= 3) d.insert(static_cast<size_t>(at), ",");
        return d;
      };
      const long long tables = lists + (back > 0 ? 1 : 0);
      EXPECT_EQ(big.lists, tables);
      const std::string head = tables > 1 ? "結果一覧が " + std::to_string(tables) + " 表、計 " + grouped(big.rows) + " 行あり、"
                                          : "結果一覧が " + grouped(big.rows) + " 行あり、";
      EXPECT_EQ(text.rfind(head, 0), 0u) << text;
      EXPECT_NE(text.find("一覧だけで約 " + grouped(big.pages) + " 頁"), std::string::npos) << text;
      EXPECT_NE(text.find("出力しますか？"), std::string::npos) << text;
      EXPECT_EQ(text.find("4 GB"), std::string::npos) << text;
      if (!k.written) {
        // Nothing more: no file asked for or written, no window, no "完了".
        EXPECT_EQ(ui_->Shown().size(), 1u) << ::testing::PrintToString(Texts());
        EXPECT_TRUE(recorder.log.calls.empty());
        EXPECT_EQ(ui_->ProgressCount(), windows);
        EXPECT_FALSE(plat::FileExists(path.c_str()));
        continue;
      }
      ASSERT_EQ(Texts().size(), 2u) << ::testing::PrintToString(Texts());
      EXPECT_EQ(Texts()[1], "Word 出力は完了しました。");
      // Every row written; the pages told are the list's pages as written
      // (a foot ends each), among the pages the output's window counted (the
      // cover, the ground data and the other chapters besides).
      const std::vector<CString> blocks = recorder.log.Blocks();
      auto count = [&blocks](const char* name) { return std::count(blocks.begin(), blocks.end(), CString(name)); };
      EXPECT_EQ(count(r.data), rows * lists);
      EXPECT_EQ(count(r.foot) + (back > 0 ? (back + 2 + 42) / 43 : 0), big.pages);
      ASSERT_EQ(ui_->ProgressCount(), windows + 1);
      EXPECT_LT(big.pages, std::atoi(ui_->Progress(windows).timeText.c_str()));
    }
  }
}

TEST_F(OutputSize, WordReportPastWhatADocxHoldsIsRefusedBeforeItStarts) {
  for (const LongReport& r : kLongReports) {
    if (r.perPage == 0) continue;  // the complete report: shown above to count no list
    SCOPED_TRACE(r.stage);
    Choose(r.stage);
    ui_->ClearShown();
    const long long lists = Lists();
    const long long rows = static_cast<long long>(plat::kZipMaxBytes / r.rowBytes) / lists + 1;
    LongerList longer(Grown(r.stage), rows);
    ScopedWordRecorder recorder;
    const std::string path = scratch_.File("huge" + std::to_string(r.stage) + ".docx");
    const int windows = ui_->ProgressCount();
    WordReport(path);
    ASSERT_EQ(ui_->Shown().size(), 1u) << ::testing::PrintToString(Texts());
    EXPECT_EQ(ui_->Shown().front().type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_NE(Texts().front().find("4 GB を超えるため出力できません"), std::string::npos) << Texts().front();
    EXPECT_TRUE(recorder.log.calls.empty());
    EXPECT_EQ(ui_->ProgressCount(), windows);
    EXPECT_FALSE(plat::FileExists(path.c_str()));
  }
}

// Lists whose rows of the widest values would pass what a .docx holds,
// though rows of usual values would not (the search list's rows of usual
// values take about 3,185 bytes, of the widest 3,640, and 3,150 are counted
// for the refusal): the question says the document may pass 4 GB and be
// refused at the end; いいえ writes nothing. Just below that band the
// question says nothing of it; past the band's top the report is refused
// before it starts (the test above).
TEST_F(OutputSize, WordReportThatMayPassWhatADocxHoldsSaysSoInItsQuestion) {
  for (const LongReport& r : kLongReports) {
    if (r.perPage == 0) continue;
    SCOPED_TRACE(r.stage);
    Choose(r.stage);
    const long long lists = Lists();
    const long long back = r.stage == 1 ? BackRows() : 0;
    const long long bandFirst = static_cast<long long>(plat::kZipMaxBytes / r.mostBytes) / lists + 1;
    struct Case {
      const char* what;
      long long rows;  // a list's
      bool mayPass;
    };
    for (const Case& k : {Case{"the band's lowest", bandFirst, true}, Case{"below the band", bandFirst - 2 * back - 2, false},
                          Case{"the band's highest",
                               static_cast<long long>((plat::kZipMaxBytes - 1) / r.rowBytes) / lists - back - 1, true}}) {
      SCOPED_TRACE(k.what);
      LongerList longer(Grown(r.stage), k.rows);
      ui_->ClearShown();
      const int windows = ui_->ProgressCount();
      ScopedWordRecorder recorder;
      ui_->ScriptAnswers({IDNO});
      const std::string path = scratch_.File("band" + std::to_string(r.stage) + ".docx");
      WordReport(path);
      const CStagePrintWord::ListSize size = Told(r.stage);
      ASSERT_EQ(size.rows, k.rows * lists + back);
      ASSERT_LT(size.bytes, plat::kZipMaxBytes);
      ASSERT_EQ(size.mostBytes >= plat::kZipMaxBytes, k.mayPass) << size.mostBytes;
      ASSERT_EQ(ui_->Shown().size(), 1u) << ::testing::PrintToString(Texts());
      EXPECT_EQ(ui_->Shown().front().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
      const std::string text = Texts().front();
      EXPECT_EQ(text.find(CStagePrintWord::kMayPassDocxText) != std::string::npos, k.mayPass) << text;
      EXPECT_NE(text.find("出力しますか？"), std::string::npos) << text;
      EXPECT_TRUE(recorder.log.calls.empty());
      EXPECT_EQ(ui_->ProgressCount(), windows);
      EXPECT_FALSE(plat::FileExists(path.c_str()));
    }
  }
}

// What the built-in writer makes of a list's row: the document part grows
// by a little more than the row's bytes the size is told with (the
// estimate refuses no document that fits, and one that passes 4 GB is
// refused near its size). The lists the example has, through its reports.
TEST_F(OutputSize, ListRowBytesAreTheWritersOwn) {
  for (const LongReport& r : kLongReports) {
    if (r.perPage == 0) continue;
    SCOPED_TRACE(r.stage);
    Choose(r.stage);
    const long long lists = Lists();
    auto documentBytes = [&](long long rows) -> double {
      LongerList longer(Grown(r.stage), rows);
      const std::string path = scratch_.File("rows" + std::to_string(r.stage) + "_" + std::to_string(rows) + ".docx");
      WordReport(path);
      const worddocs::Package p = worddocs::ReadPackage(path);
      const auto* part = p.Part("word/document.xml");
      return part ? static_cast<double>(part->data.size()) : -1;
    };
    const double few = documentBytes(200);
    const double many = documentBytes(1200);
    ASSERT_GT(few, 0);
    const double perRow = (many - few) / (1000.0 * static_cast<double>(lists));
    const double told = static_cast<double>(r.rowBytes);
    EXPECT_GT(perRow, told);
    EXPECT_LT(perRow, 1.05 * told);
  }
}

// Every list's rows as the writer writes them into the stability report's
// template, its pages whole: the head, the rows of a page with their fields
// (numbers of three decimals, the marks empty), the foot and the page's
// break. The lists the example has no results for are measured only so.
TEST(ListRowBytes, AreTheWritersOwnForEveryList) {
  struct List {
    const char* head;
    const char* data;
    const char* foot;  // "" none
    int perPage;
    std::vector<const char*> fields;
    unsigned long long told;
    unsigned long long most;
  };
  const std::vector<const char*> search = {"Ｎｏ", "Ｒｅｇ", "Ｘ", "Ｙ", "ｒ", "ｄ", "Ｓ", "Ｔ", "Ｆｓ", "Ｐｒ", "ＦｓＭ", "ＰｒＭ"};
  const std::vector<const char*> after = {"Ｎｏ", "Ｒｅｇ", "Ｘ",  "Ｙ",   "ｒ",   "ｄ",     "Ｓ", "Ｔ",
                                          "Ｓｒ", "Ｆｓ",   "ＦｓＡ", "Ｔｄ", "ＦｓＭ", "ＦｓＡＭ", "ＴｄＭ"};
  std::vector<const char*> frame = after;
  frame.insert(frame.end(), {"Ｔｏ", "Ｅｖａ", "ＴｏＭ"});
  const List lists[] = {
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ", 42,
       search, CStagePrintWord::kSearchListRowBytes, CStagePrintWord::kSearchListRowMostBytes},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＳＴ＿ＤＡＴＡ", "", 43,
       {"Ｎｏ", "Ｘ", "Ｙ", "ｒ", "ｄ", "Ｃ０", "φ０", "ｔａｎφ０", "Ｃ", "φ", "Ｆｓ"}, CStagePrintWord::kBackListRowBytes,
       CStagePrintWord::kBackListRowMostBytes},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ",
       "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＦＯＯＴ", 42, after, CStagePrintWord::kAfterListRowBytes,
       CStagePrintWord::kAfterListRowMostBytes},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ",
       "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", 26, frame, CStagePrintWord::kAfterFrameListRowBytes,
       CStagePrintWord::kAfterFrameListRowMostBytes},
      {"ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＨＥＡＤ", "ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＤＡＴＡ",
       "ＺＰ＿ＰＷＮ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＦＲＡＭＥ＿ＦＯＯＴ", 26, frame, CStagePrintWord::kAfterFrameListRowBytes,
       CStagePrintWord::kAfterFrameListRowMostBytes},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＦＯＯＴ", 42,
       {"Ｎｏ", "Ｘ", "Ｙ", "ｒ", "ｄ", "Ｓ", "Ｔ", "Ｓｒ", "Ｆｓ", "ＦｓＭ"}, CStagePrintWord::kWorkingListRowBytes,
       CStagePrintWord::kWorkingListRowMostBytes},
  };
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "list_row_bytes";
  std::filesystem::create_directories(dir);
  for (const List& l : lists) {
    SCOPED_TRACE(l.data);
    // widest: the row number of seven digits, every number of nine
    // characters (which the writer gives more markup than one of up to
    // seven), the judgement "OUT"; else usual values.
    auto documentBytes = [&](int pages, bool widest) -> double {
      CWordOutModule word;
      EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
      word.OpenTemplate((plat::ExecutableFolder() + "PrnFiles/TAL_ANTEI.docx").c_str(), TRUE);
      for (int page = 0; page < pages; ++page) {
        word.InsertBlock(l.head);
        for (int i = 0; i < l.perPage; ++i) {
          for (const char* f : l.fields) {
            const std::string name = f;
            const bool mark = name == "Ｒｅｇ" || (name.size() > 3 && name.compare(name.size() - 3, 3, "Ｍ") == 0);
            const char* value = name == "Ｎｏ" ? (widest ? "1234567" : "1234")
                                : name == "Ｅｖａ" ? (widest ? "OUT" : "OK")
                                                  : (widest ? "-9999.999" : "12.345");
            word.SetField(f, mark ? "" : value);
          }
          word.InsertBlock(l.data);
        }
        if (*l.foot) word.InsertBlock(l.foot);
        word.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
      }
      const std::string path = (dir / (std::to_string(pages) + ".docx")).string();
      EXPECT_TRUE(word.SaveAs(path.c_str()));
      word.Close();
      const worddocs::Package p = worddocs::ReadPackage(path);
      const auto* part = p.Part("word/document.xml");
      return part ? static_cast<double>(part->data.size()) : -1;
    };
    const double few = documentBytes(2, false);
    ASSERT_GT(few, 0);
    const double perRow = (documentBytes(22, false) - few) / (20.0 * l.perPage);
    const double told = static_cast<double>(l.told);
    EXPECT_GT(perRow, told);
    EXPECT_LT(perRow, 1.05 * told);
    // The widest rows: the most bytes counted hold them, and not by much more.
    const double wideRow = (documentBytes(22, true) - documentBytes(2, true)) / (20.0 * l.perPage);
    const double most = static_cast<double>(l.most);
    EXPECT_LE(wideRow, most);
    EXPECT_GT(wideRow, 0.98 * most);
  }
}

}  // namespace TALUSK_UNITY_ID
