// Every output of the example project, made from the example alone as a
// person does from the window: the printed reports of stages 0-4, the facing
// report and the printed estimate have pages; the Word reports of each
// stage, the complete report and the estimate report have their chapters;
// both comparison tables compare the two cases, Type 1 with the decided
// designs' safety factors also after a check during construction; the CAD
// export holds the section and the members; the cast frame's stress checks,
// range lists and estimate say what they judge, show and price.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/exchange/cad_export_dlg.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/case_compare.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg4_engine.h"
#include "estimate/dialogs/gaisan_days_dlgs.h"
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/dialogs/han_result_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/word_recording.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/xlsx_cells.h"
#include "tests/facing/han_print_lines.h"
#include "tests/support/example_project.h"
#include "tests/support/kept_documents.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/simple_check_window.h"
#include "tests/support/word_docs.h"
#include "tests/support/word_tee.h"

namespace {

using shelltest::ShellFixture;

class ExampleOutputs : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    OpenExample();
    c_ = ActiveCase();
    ASSERT_NE(c_, nullptr);
    ASSERT_NE(c_->GetHkPattern(3), nullptr);
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  // The pages of the print job a message to the main window starts; -1 when
  // it started none.
  int PrintedPages(WPARAM kind, LPARAM param) {
    const size_t before = print_->Jobs().size();
    frame_->SendMessage(UM_PRINT, kind, param);
    return print_->Jobs().size() > before ? print_->Jobs().back().pages : -1;
  }
  // The pages of the print job a button of a dialog starts, the dialog
  // opened by open; -1 when it started none.
  int PagesOfButton(UINT dialog, int button, const std::function<void()>& open) {
    int pages = -1;
    desktop_->ScriptDialog(dialog, [&](DialogDriver& d) {
      const size_t before = print_->Jobs().size();
      d.Click(button);
      if (print_->Jobs().size() > before) pages = print_->Jobs().back().pages;
      d.Cancel();
    });
    open();
    return pages;
  }
  // Every item the stage's report can print, ticked.
  void TickAll(int stage) { printitems::TickEvery(*Manager(), stage); }
  // The blocks of the Word report a message to the main window writes, the
  // file chosen in the save dialog; empty when it wrote nothing.
  std::vector<CString> WordBlocks(WPARAM kind, LPARAM param) {
    ScopedWordRecorder rec;
    return WriteWord(kind, param, "recorded.docx") ? rec.log.Blocks() : std::vector<CString>{};
  }
  // The same report written as a document, kept for the walk over every
  // written document; false when it wrote nothing.
  bool WriteWord(WPARAM kind, LPARAM param, const std::string& file) {
    const std::string path = scratch_.File(file);
    desktop_->ScriptFile(path.c_str());
    ui_->ClearShown();
    frame_->SendMessage(UM_WORD, kind, param);
    if (ui_->Shown().empty() || ui_->Shown().back().text != "Word 出力は完了しました。") return false;
    testutil::KeepDocument(path);
    return true;
  }
  // The same report written and kept as WriteWord does, its calls recorded
  // into log on the way: one run gives both.
  bool WriteWordRecorded(WPARAM kind, LPARAM param, const std::string& file, WordCallLog& log) {
    worddocs::ScopedWordTee tee;
    const bool written = WriteWord(kind, param, file);
    log = std::move(tee.log);
    return written;
  }
  // A Word report of the example as it opens, every item of one stage ticked.
  struct FreshReport {
    bool written = false;
    std::string shown;  // the messages of the run
    std::string bytes;  // the document
    WordCallLog log;
  };
  // The Word report (kind 0) of the example as it opens with every item of
  // the stage ticked (TickAll), written under file in the scratch folder and
  // kept as WriteWord does. Asked for before anything else is changed: the
  // report depends on nothing more, so each test program writes it once per
  // stage, recorded on the way, and gives the same document and calls to
  // every later test that asks. The tests that take the same report stand a
  // multiple of four tests apart in this file: each of CTest's four shards
  // of a program runs every fourth test, so all of them run in one process.
  const FreshReport& WriteFreshReport(int stage, const std::string& file) {
    static std::map<int, FreshReport> written;
    TickAll(stage);
    const auto it = written.find(stage);
    if (it == written.end()) {
      unwritten_ = FreshReport();
      unwritten_.written = WriteWordRecorded(0, 0, file, unwritten_.log);
      unwritten_.shown = Shown();
      if (!unwritten_.written) return unwritten_;
      unwritten_.bytes = plat::ReadFileBytes(scratch_.File(file).c_str());
      return written.emplace(stage, std::move(unwritten_)).first->second;
    }
    const std::string path = scratch_.File(file);
    plat::WriteFileBytes(path.c_str(), it->second.bytes);
    testutil::KeepDocument(path);
    return it->second;
  }
  std::string Shown() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }
  // Stage 4's simple check run from its window, as a person does (stage 4,
  // 簡易照査, 計算開始, 閉じる); the stored steps are cleared when asked.
  void RunSimpleCheck() {
    Command(shell::ID_SELECT_STAGE4);
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    ASSERT_TRUE(simplecheck::RunFromWindow(desktop_, frame_));
    ASSERT_GT(c_->GetStg4EnginePtr()->GetDanSize(0), 0) << Shown();
  }
  // The texts of the first page of the Type 1 comparison's preview.
  std::string CompareOneTexts() {
    const size_t before = print_->Jobs().size();
    desktop_->ScriptDialog(CCaseCompareDlg::IDD, [&](DialogDriver& d) {
      d.Click(CCaseCompareDlg::IDC_PREVIEW);
      d.Cancel();
    });
    ShowCompare1Dlg(&app_->GetCaseArray());
    if (print_->Jobs().size() == before || print_->Jobs().back().texts.empty()) return std::string();
    return print_->Jobs().back().texts.front().GetString();
  }
  CCase* c_ = nullptr;
  FreshReport unwritten_;
};

size_t Count(const std::vector<CString>& blocks, const char* name) {
  return static_cast<size_t>(std::count(blocks.begin(), blocks.end(), CString(name)));
}

// The excavation stages a text gives, in order: the number before each
// "段目掘削" ("%2d段目掘削" in the step tables, "%d 段目掘削" over the figures).
std::vector<int> ExcavationStages(const std::string& text) {
  static const std::string kMark = "段目掘削";
  std::vector<int> out;
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + kMark.size())) {
    size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    out.push_back(begin < end ? std::atoi(text.substr(begin, end - begin).c_str()) : -1);
  }
  return out;
}

TEST_F(ExampleOutputs, PrintedStageReportsHavePages) {
  // The least pages each report of the example fills (measured on the
  // example: they grow with the results it holds).
  const int least[5] = {10, 10, 10, 5, 5};
  for (int stage = 0; stage < 5; ++stage) {
    TickAll(stage);
    ui_->ClearShown();
    EXPECT_GE(PrintedPages(0, 0), least[stage]) << "stage " << stage << "\n" << Shown();
  }
}

// The example's stage-2 and stage-3 reports with every item ticked, printed
// from the window as a person prints them without choosing a facing range:
// the facing report and its bar list then have nothing to print, and open
// no page; every page holds more than its page head (one line of the case
// and stage names when they are ticked, nothing when not) and its number.
TEST_F(ExampleOutputs, NoPrintedPageHoldsItsPageHeadAlone) {
  for (int stage : {2, 3}) {
    for (int names : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << (names ? " with" : " without") << " the names");
      TickAll(stage);
      CStageManage::SetCommonPrnFlag(2, names);
      CStageManage::SetCommonPrnFlag(3, names);
      ui_->ClearShown();
      const int pages = PrintedPages(0, 0);
      ASSERT_GE(pages, 10) << Shown();
      const std::vector<CString>& texts = print_->Jobs().back().texts;
      ASSERT_EQ(static_cast<int>(texts.size()), pages);
      for (int page = 0; page < pages; ++page) {
        std::istringstream in(texts[static_cast<size_t>(page)].str());
        int lines = 0;
        for (std::string line; std::getline(in, line);)
          if (line.find_first_not_of(" \t") != std::string::npos) ++lines;
        EXPECT_GT(lines, names) << "page " << page + 1 << ": " << texts[static_cast<size_t>(page)].str();
      }
    }
  }
}

TEST_F(ExampleOutputs, FacingReportAndEstimateHavePages) {
  EXPECT_GE(PrintedPages(5, 0), 2) << Shown();
  // The estimate prints from its breakdown viewers, as their buttons do.
  CHokyoPattern* p = c_->GetHkPattern(3);
  const int costPages = PagesOfButton(CGaisanSoukatuDlg::IDD, IDC_GAISAN_PRINT, [&] { c_->GaisanUtiwakeDlgShow(p); });
  const int dayPages =
      PagesOfButton(CGaisanSoukatuDaysDlg::IDD, IDC_GAISAN_PRINT, [&] { c_->GaisanDaysUtiwakeDlgShow(p); });
  EXPECT_GE(costPages, 1) << Shown();
  EXPECT_GE(dayPages, 1) << Shown();
}

// The cast-frame calculation report of case No.1 as the facing result dialog
// prints it: its chapters numbered as printed, and its load and bond stress
// worked again from the numbers the pages show with the formulas they state.
TEST_F(ExampleOutputs, CastFrameReportStatesTheFormulasItComputes) {
  // Range 1 chosen in the result dialog of slip A.
  CHanResultArray* a = c_->GetHkPattern(2)->GetHanResultArray(0);
  ASSERT_NE(a, nullptr);
  ASSERT_GT(a->GetSize(), 0);
  a->m_nSelect = 0;
  ASSERT_GE(PrintedPages(5, 4), 8) << Shown();
  std::vector<std::string> lines;
  for (const CString& page : print_->Jobs().back().texts) {
    const auto more = hanprinttest::LinesOfPage(page.str());
    lines.insert(lines.end(), more.begin(), more.end());
  }
  const std::vector<int> chapters = hanprinttest::ChapterNumbers(lines);
  EXPECT_EQ(chapters, hanprinttest::OneTo(chapters.size()));
  EXPECT_GE(chapters.size(), 8u);
  // Both frames continuous per span with the crossing counted once:
  // w = To/(lh + lw − b) = 17.682/(2.000 + 2.000 − 0.200) = 4.653, 4.65 kN/m.
  const auto w = hanprinttest::NumbersAfter(lines, "w1 ＝ w2 ＝ To／(lh ＋ lw － b) ＝", 1);
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[0], 17.682);
  EXPECT_EQ(w[1], 2.0);
  EXPECT_EQ(w[2], 2.0);
  EXPECT_EQ(w[3], 0.2);
  EXPECT_EQ(w[4], 4.65);
  // The bond stress on the perimeter of both bars, n·U:
  // τo = S·10³/(n·U·j·d), rounded up to 0.01.
  const auto t = hanprinttest::NumbersAfter(lines, "τo ＝ S／(n・U・j・d)（n：主鉄筋の本数、U：主鉄筋1本の周長）", 1);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[2], 2.0);
  EXPECT_NEAR(t[6], std::ceil(t[0] * 1e3 / (t[2] * t[3] * t[4] * t[5]) * 100.0 - 1e-9) / 100.0, 1e-9);
}

// The cast-frame report in Word, as the detailed design's button asks for
// it: without a range chosen in the facing results the person is told to
// choose one and nothing is written; with range 1 chosen it is written.
TEST_F(ExampleOutputs, FacingWordReportNeedsItsRangeChosen) {
  CHanResultArray* arrays[] = {c_->GetHkPattern(2)->GetHanResultArray(0), c_->GetHkPattern(3)->GetHanResultArray(0)};
  for (CHanResultArray* a : arrays) {
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->GetSize(), 0);
    a->m_nSelect = -1;
  }
  const size_t asked = desktop_->FileChoices().size();
  ui_->ClearShown();
  frame_->SendMessage(UM_WORD, 5, 4);
  ASSERT_EQ(ui_->Shown().size(), 1u) << Shown();
  EXPECT_EQ(std::string(ui_->Shown()[0].text.GetString()).rfind("出力するのり面工範囲が選択されていません。", 0), 0u);
  EXPECT_EQ(desktop_->FileChoices().size(), asked);  // no file asked for, none written
  for (CHanResultArray* a : arrays) a->m_nSelect = 0;
  EXPECT_GE(WordBlocks(5, 4).size(), 20u) << Shown();
}

// The Word cast-frame report of range 2, which holds the frame only, says
// what its printed report says: the range is checked with member No.3 of
// range 1, its vertical frame rests on no member so no force is worked out
// for it (it wrote a cantilever of length 0, "片持ち梁", with n1 0 and
// l1a, l1b 0.000), and its n1, l1a, l1b and its row of the maxima read "－".
TEST_F(ExampleOutputs, FrameOnlyRangeWordReportWorksOutNoVerticalFrame) {
  for (CHanResultArray* a : {c_->GetHkPattern(2)->GetHanResultArray(0), c_->GetHkPattern(3)->GetHanResultArray(0)}) {
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->GetSize(), 1);
    a->m_nSelect = 1;
  }
  ASSERT_TRUE(WriteWord(5, 4, "frame_only.docx")) << Shown();
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("frame_only.docx"));
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_EQ(all.find("片持ち梁"), std::string::npos) << all;
  const char* const expected[] = {
      "この範囲 2 には補強材がないため、範囲 1 の補強材 No.3 の引張力で枠を照査する。",
      "この範囲 2 には補強材がないため、縦枠には補強材の支点も張出しもなく、縦枠の断面力は算定しない。",
      "枠は、範囲 1 の補強材 No.3 の引張力による横枠の断面力で照査する。",
      "縦枠　スパン数 n1 ＝ －　スパン長 l1 ＝ ",
      "張出し長 l1a ＝ － m　l1b ＝ － m",
      "縦枠の断面力\n　(1) 支間数 n1 ＝ －　張出し長 l1a ＝ －　l1b ＝ －\n",
      "曲げモーメント M ＝ －　せん断力 S ＝ －",
      "断面力の最大値\n　縦枠\n　　－　M ＝ － kN・m　S ＝ － kN\n　　－　M ＝ － kN・m　S ＝ － kN\n",
      "横枠の断面力",
  };
  for (const char* part : expected) EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

TEST_F(ExampleOutputs, WordReportsOfEachStageHaveTheirChapters) {
  for (int stage = 1; stage < 5; ++stage) {
    TickAll(stage);
    WordCallLog log;
    const bool written = WriteWordRecorded(0, 0, "stage" + std::to_string(stage) + ".docx", log);
    const std::vector<CString> blocks = written ? log.Blocks() : std::vector<CString>{};
    EXPECT_GE(blocks.size(), 20u) << "stage " << stage << "\n" << Shown();
    EXPECT_TRUE(written) << Shown();
  }
}

// The example's stage-4 report and its facing list alone (the Word button of
// the facing result list: landscape pages, turned back to portrait at the
// end) end on a page of their own text, not on an empty one; laid out by
// LibreOffice (on request) they take the pages the writer breaks and the
// last of them holds text.
TEST_F(ExampleOutputs, WordReportsEndOnAPageOfTheirText) {
  const struct {
    const char* file;
    int stage;  // the stage whose items are ticked, -1 none
    WPARAM kind;
  } rows[] = {{"stage4_end.docx", 4, 0}, {"facing_list_end.docx", -1, 5}};
  for (const auto& r : rows) {
    if (r.kind == 0) {
      const FreshReport& report = WriteFreshReport(r.stage, r.file);
      ASSERT_TRUE(report.written) << r.file << "\n" << report.shown;
    } else {
      if (r.stage >= 0) TickAll(r.stage);
      ASSERT_TRUE(WriteWord(r.kind, 0, r.file)) << r.file << "\n" << Shown();
    }
    const std::string docx = scratch_.File(r.file);
    EXPECT_NE(worddocs::LastPageContent(docx), "") << r.file;
    const int pages = worddocs::LaidOutPages(docx);
    if (pages == 0) continue;
    EXPECT_EQ(pages, worddocs::AskedPages(docx)) << r.file;
    EXPECT_NE(worddocs::LaidOutPageText(docx, pages).find_first_not_of(" \n\f"), std::string::npos)
        << r.file << ": page " << pages << " is empty";
  }
}

TEST_F(ExampleOutputs, CompleteReportHasEveryChapter) {
  TickAll(0);
  // Cover, page numbers and the case name in the page head.
  for (int i = 0; i < 3; ++i) CStageManage::SetCommonPrnFlag(i, 1);
  WordCallLog log;
  const bool written = WriteWordRecorded(0, 0, "complete.docx", log);
  const std::vector<CString> blocks = written ? log.Blocks() : std::vector<CString>{};
  ASSERT_FALSE(blocks.empty()) << Shown();
  EXPECT_TRUE(written) << Shown();
  for (const char* chapter : {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＩＮＤＥＸ", "ＺＰ＿ＳＩＴＥ", "ＺＰ＿ＯＵＴＬＩＮＥ"})
    EXPECT_EQ(Count(blocks, chapter), 1u) << chapter;
  EXPECT_GE(blocks.size(), 200u);
}

// The safety factor after reinforcement as the complete report works it out
// for each registered slip: FsA = (ΣS + ΣSh + ΣSs) / ΣT, the members'
// resistance added to the slip's own (slip A of case No.1, normal: (185.57 +
// 11.003 + 3.743) / 148.42 = 1.3497, printed 1.349).
TEST_F(ExampleOutputs, CompleteReportWorksOutFsAFromTheSumsItPrints) {
  // The formula as the written report states it, and the values of the
  // same run as the writer was handed them.
  const FreshReport& report = WriteFreshReport(0, "fs.docx");
  ASSERT_TRUE(report.written) << report.shown;
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("fs.docx"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "FsA = (ΣS + ΣSh + ΣSs) / ΣT"), lines.end());
  const WordCallLog& log = report.log;
  const std::vector<CString> blocks = log.Blocks();
  int checked = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] != "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ" && blocks[i] != "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ") continue;
    auto value = [&](const char* field) { return std::atof(log.FieldAtBlock(i, field).GetString()); };
    const double fsA = value("ＦｓＡ");
    const double worked = (value("Ｓ") + value("Ｓｈ") + value("Ｓｓ")) / value("Ｔ");
    EXPECT_NEAR(fsA, worked, 0.0015) << blocks[i].GetString() << " #" << i;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

// The stage-2 report's tensile conditions state τp in the unit of its
// values, N/mm² (the example's 0.050, 0.300 and 0.600 read "kN/m2").
TEST_F(ExampleOutputs, StageTwoWordReportStatesTauPInItsUnit) {
  TickAll(2);
  ASSERT_TRUE(WriteWord(0, 0, "stage2_tensile.docx")) << Shown();
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("stage2_tensile.docx"));
  static const std::regex tauP(R"(τp = ([0-9.]+) (\S+) \()");
  std::vector<std::string> units;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_search(line, m, tauP)) units.push_back(m[2]);
  }
  ASSERT_FALSE(units.empty());
  for (const std::string& unit : units) EXPECT_EQ(unit, "N/mm2");
}

// The Word stage-4 report names its conditions by what they are: σck is the
// grout's design strength (it read "吹付けの設計基準強度", the sprayed
// facing's) and λ reduces the members' tensile force (it read "補強材の引抜き
// 抵抗の係数"); the example's temporary values beside them.
TEST_F(ExampleOutputs, StageFourWordReportNamesItsConditions) {
  const FreshReport& report = WriteFreshReport(4, "stage4_conditions.docx");
  ASSERT_TRUE(report.written) << report.shown;
  std::string all;
  for (const std::string& line : worddocs::DocumentParagraphs(scratch_.File("stage4_conditions.docx")))
    all += line + "\n";
  // The conditions' table, a label cell and its value cell a row.
  EXPECT_NE(all.find("|注入材の設計基準強度 σck(N/mm2)|24|"), std::string::npos) << all;
  EXPECT_NE(all.find("|補強材引張力の低減係数 λ|0.7"), std::string::npos) << all;
}

TEST_F(ExampleOutputs, EstimateWordReportHasItsTables) {
  CHokyoPattern* p = c_->GetHkPattern(3);
  std::vector<CString> blocks;
  desktop_->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    // Written as a document, its blocks recorded on the way.
    worddocs::ScopedWordTee tee;
    desktop_->ScriptFile(scratch_.File("estimate.docx").c_str());
    d.Click(IDC_GAISAN_WORD);
    blocks = tee.log.Blocks();
    testutil::KeepDocument(scratch_.File("estimate.docx"));
    d.Cancel();
  });
  c_->GaisanUtiwakeDlgShow(p);
  EXPECT_GE(blocks.size(), 5u) << Shown();
}

// The complete report's members as their values are worked out. The bond
// stress has the stage-2 report's symbol and unit: the example's τca, 1.6
// N/mm2 normal and 2.4 N/mm2 in an earthquake, in the design conditions and
// beside Fsa 2.00 and 1.50 in the trial conditions (it read "付着応力度 τc =
// 1.6 (kN/m²)" there). The pull-out resistance on the moving
// side is T1pa = min(ΣL1·τpa, ΣL1·τca) / (1 − μ), as the program works it
// out (slip A, normal: 13.559 / (1 − 0.70) = 45.197 kN/本); it was stated
// μ·min(…) beside "0.70 × 13.559 = 45.197".
TEST_F(ExampleOutputs, CompleteReportStatesTheMembersAsTheyAreWorkedOut) {
  const FreshReport& report = WriteFreshReport(0, "members.docx");
  ASSERT_TRUE(report.written) << report.shown;
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("members.docx"));
  std::vector<std::string> bond;
  for (const std::string& line : lines)
    if (line.find("付着応力度 τc") != std::string::npos) bond.push_back(line);
  EXPECT_EQ(bond, (std::vector<std::string>{"【常時】 引抜き安全率 Fsa = 2.00　付着応力度 τca = 1.6 (N/mm²)",
                                            "【地震時】 引抜き安全率 Fsa = 1.50　付着応力度 τca = 2.4 (N/mm²)"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "　許容付着応力度　常時 τca = 1.6 N/mm2　地震時 τca = 2.4 N/mm2"),
            lines.end());
  int checked = 0;
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i].find("移動土塊側の引抜き抵抗 T1pa") == std::string::npos) continue;
    EXPECT_EQ(lines[i], "移動土塊側の引抜き抵抗 T1pa = min(ΣL1·τpa, ΣL1·τca) / (1 − μ)");
    double sum = 0, myu = 0, t1pa = 0;
    ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "　= %lf / (1 − %lf)", &sum, &myu), 2) << lines[i + 1];
    ASSERT_EQ(std::sscanf(lines[i + 2].c_str(), "　= %lf (kN/本)", &t1pa), 1) << lines[i + 2];
    EXPECT_NE(lines[i + 2].find("(kN/本)"), std::string::npos) << lines[i + 2];
    EXPECT_NEAR(t1pa, sum / (1 - myu), 0.0015) << lines[i + 1] << " " << lines[i + 2];
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

TEST_F(ExampleOutputs, ComparisonTablesCompareTheTwoCases) {
  CCaseCompare& compare = *app_->GetCaseArray().GetCaseCompare();
  EXPECT_EQ(compare.m_caseNo[0], 0);
  EXPECT_EQ(compare.m_caseNo[1], 1);
  ASSERT_NE(app_->GetCaseArray().GetCase(1)->GetHkPattern(3), nullptr);
  // Type 1: its report in the preview, a page of three alternatives.
  const int pages =
      PagesOfButton(CCaseCompareDlg::IDD, CCaseCompareDlg::IDC_PREVIEW, [&] { ShowCompare1Dlg(&app_->GetCaseArray()); });
  EXPECT_EQ(pages, 1) << Shown();
  // Type 2: the workbook names both cases.
  const std::string path = scratch_.File("compare.xlsx");
  desktop_->ScriptFile(path.c_str());
  desktop_->ScriptDialog(CCaseCompare2Dlg::IDD, [&](DialogDriver& d) {
    d.Click(CCaseCompare2Dlg::IDC_EXCEL);
    d.Cancel();
  });
  ShowCompare2Dlg(&app_->GetCaseArray());
  testutil::KeepDocument(path);
  xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(book.Ok()) << Shown();
  const std::string& strings = book.Part("xl/sharedStrings.xml");
  for (int i : {0, 1}) {
    const std::string name = app_->GetCaseArray().GetCase(i)->GetName().GetString();
    EXPECT_NE(strings.find(name), std::string::npos) << name;
  }
}

// After a check during construction the comparison still gives the decided
// design's safety factors after reinforcement, as on a fresh open and as the
// arrangement list holds them (normal, earthquake in brackets), and the
// arrangement keeps them: at stage 4 they were worked out with that check's
// bond stress (its earthquake value unset) and read 1.464, 1.246 and 1.538
// for 1.058, 1.033 and 1.104.
TEST_F(ExampleOutputs, ComparisonAfterAConstructionCheckShowsTheDesignsFactors) {
  CHokyoPattern* decided = c_->GetHkPattern(3);
  auto pairs = [&] {
    std::vector<std::string> out;
    for (int k = 0; k < 3; ++k) out.push_back(Format("%.3lf (%.3lf)", decided->GetFs(0, k), decided->GetFs(1, k)).str());
    return out;
  };
  const std::vector<std::string> listed = pairs();
  const std::string fresh = CompareOneTexts();
  for (const std::string& pair : listed) EXPECT_NE(fresh.find(pair), std::string::npos) << pair << "\n" << fresh;
  ASSERT_NO_FATAL_FAILURE(RunSimpleCheck());
  EXPECT_EQ(CompareOneTexts(), fresh);
  EXPECT_EQ(pairs(), listed);
}

// The example's stage 4 shows its simple check, three member rows: each row
// is excavated (step 2r + 1) and then gets its members (step 2r + 2) at the
// same elevation, so the steps are the excavation stages 1, 1, 2, 2, 3, 3 as
// the result window numbers them, in the printed step table and over every
// step's figure, and in the Word report's table and figures (every step read
// "0段目掘削").
TEST_F(ExampleOutputs, StageFourStepsAreNumberedByExcavationStage) {
  const std::vector<int> stages = {1, 1, 2, 2, 3, 3};
  std::vector<int> twice = stages;
  twice.insert(twice.end(), stages.begin(), stages.end());
  TickAll(4);
  const size_t before = print_->Jobs().size();
  frame_->SendMessage(UM_PRINT, 0, 0);
  ASSERT_GT(print_->Jobs().size(), before) << Shown();
  std::string printed;
  for (const CString& page : print_->Jobs().back().texts) printed += page.str() + "\n";
  EXPECT_EQ(ExcavationStages(printed), twice) << printed;

  ScopedWordRecorder rec;
  ASSERT_TRUE(WriteWord(0, 0, "stage4_steps.docx")) << Shown();
  const std::vector<CString> blocks = rec.log.Blocks();
  std::string written;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] == "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ") written += rec.log.FieldAtBlock(i, "Ｄｉｇ").str() + "\n";
    if (blocks[i] == "ＺＰ＿ＷＯＲＫＩＮＧ＿ＣＯＭＭＯＮ＿ＤＡＮＭＥＮＩＮＦＯ")
      written += rec.log.FieldAtBlock(i, "Ｓｔｅｐ").str() + "\n";
  }
  EXPECT_EQ(ExcavationStages(written), twice) << written;
}

// The symbols of the complete report's pull-out lines, T1pa = min(ΣL1·τpa,
// ΣL1·τca) / (1 − μ) and T2pa = min(ΣL2·τpa, ΣL2·τca), are each defined
// under them ("<symbols>[ = formula]：meaning"): they were named nowhere in
// the report but in the stage-2 one.
TEST_F(ExampleOutputs, CompleteReportDefinesTheSymbolsOfItsPullOutLines) {
  const FreshReport& report = WriteFreshReport(0, "pull_out.docx");
  ASSERT_TRUE(report.written) << report.shown;
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("pull_out.docx"));
  // The symbols a line defines: those before "：", after a leading
  // "ここに、" and before " = ".
  auto defined = [](std::string line) {
    std::set<std::string> out;
    const size_t colon = line.find("：");
    if (colon == std::string::npos) return out;
    line = line.substr(0, colon);
    for (const char* lead : {"　", "ここに、"})
      while (line.rfind(lead, 0) == 0) line.erase(0, std::strlen(lead));
    line = line.substr(0, line.find(" = "));
    for (size_t at = 0; at <= line.size();) {
      const size_t comma = std::min(line.find(',', at), line.size());
      std::string symbol = line.substr(at, comma - at);
      symbol.erase(0, symbol.find_first_not_of(' '));
      symbol.erase(symbol.find_last_not_of(' ') + 1);
      if (!symbol.empty()) out.insert(symbol);
      at = comma + 1;
    }
    return out;
  };
  // The symbols a formula uses right of its "=": names between the operators,
  // without "min" and plain numbers.
  auto used = [](const std::string& line) {
    std::set<std::string> out;
    std::string rest = line.substr(line.find(" = ") + 3);
    for (const char* op : {"min", "(", ")", "·", ",", "/", "−", "Σ"})
      for (size_t at = rest.find(op); at != std::string::npos; at = rest.find(op))
        rest.replace(at, std::strlen(op), " ");
    std::istringstream words(rest);
    for (std::string w; words >> w;)
      if (w.find_first_not_of("0123456789.") != std::string::npos) out.insert(w);
    return out;
  };
  int checked = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("T1pa = min(") == std::string::npos && lines[i].find("T2pa = min(") == std::string::npos)
      continue;
    std::set<std::string> known;
    for (size_t k = i; k < std::min(lines.size(), i + 12); ++k) {
      const std::set<std::string> d = defined(lines[k]);
      known.insert(d.begin(), d.end());
    }
    for (const std::string& symbol : used(lines[i]))
      EXPECT_TRUE(known.count(symbol)) << symbol << " of \"" << lines[i] << "\" is defined nowhere under it";
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

TEST_F(ExampleOutputs, CadExportHoldsTheSectionAndTheMembers) {
  const std::string path = scratch_.File("section.dxf");
  desktop_->ScriptFile(path.c_str());
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    d.Cancel();
  });
  app_->OnCommand(ID_DV5_EXPORT);
  EXPECT_NE(Shown().find("CAD出力が完了しました。"), std::string::npos) << Shown();
  const auto polylines = plat::ReadDxfPolylines(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(polylines.has_value());
  const size_t lines = polylines->size();
  // The grounds, strata, water line and every member row of the decided
  // arrangement.
  EXPECT_GE(lines, static_cast<size_t>(5 + c_->GetHkPattern(3)->GetSize()));
}

// The lines of the pages of the last print job.
std::vector<std::string> JobLines(const std::vector<CString>& texts) {
  std::vector<std::string> lines;
  for (const CString& page : texts) {
    const auto more = hanprinttest::LinesOfPage(page.str());
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

// The lines from the first holding `from` on.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& from) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(from) != std::string::npos) return std::vector<std::string>(lines.begin() + i, lines.end());
  ADD_FAILURE() << "no line holds " << from;
  return {};
}

// The cells of a printed line, as its blanks part them.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < line.size()) {
    const size_t blank = line.find(' ', at);
    const size_t end = blank == std::string::npos ? line.size() : blank;
    if (end > at) out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The first line that opens with the cells, split at its blanks.
std::vector<std::string> RowOpening(const std::vector<std::string>& lines, const std::vector<std::string>& lead) {
  for (const std::string& line : lines) {
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() >= lead.size() && std::equal(lead.begin(), lead.end(), cells.begin())) return cells;
  }
  ADD_FAILURE() << "no row opens with " << lead.front() << " " << (lead.size() > 1 ? lead[1] : "");
  return {};
}

// Range 1 of slip A, in the complete report printed and written: its main
// bars D10 × 2 (As = 142.7 mm²) checked against the conditions' allowable
// stresses, each on its line with its allowable value: σs 117.5 ≦ σsa 176,
// σc 3.51 ≦ σca 7.0, τ 0.209 ≦ τca 0.40, τo 0.70 ≦ τoa 1.4 (N/mm²), the
// values the facing report of the range works out and states. They read
// "σs ＝ 117.5 ≦ ・・・ OK" on paper and "σs ＝ 117.5 N/mm2 ≦ σsa　…　OK" in
// Word, the allowable values only on the line above.
TEST_F(ExampleOutputs, CompleteReportJudgesEachStressAgainstItsAllowableValue) {
  const CDataOuryoku& o = c_->GetHanManager()->m_JoukenCalc.m_Waku.m_Ouryoku;
  EXPECT_EQ(o.m_dSigmaSa, 176.0);
  EXPECT_EQ(o.m_dSigmaCa, 7.0);
  EXPECT_EQ(o.m_dTauCa, 0.4);
  EXPECT_EQ(o.m_dTauOa, 1.4);
  const hanprinttest::StressCheck expected[] = {
      {"σs", "≦", "σsa", "OK", 117.5, 176}, {"σc", "≦", "σca", "OK", 3.51, 7.0},
      {"τ", "≦", "τca", "OK", 0.209, 0.40}, {"τo", "≦", "τoa", "OK", 0.70, 1.4}};
  auto expectRange1 = [&](const std::vector<hanprinttest::StressCheck>& checks, const char* what) {
    ASSERT_GE(checks.size(), 4u) << what;
    for (size_t i = 0; i < 4; ++i) {
      const std::string stress = expected[i].stress == "τ" && checks[i].stress == "τc" ? "τc" : expected[i].stress;
      EXPECT_EQ(checks[i].stress, stress) << what;
      EXPECT_EQ(checks[i].allowable, expected[i].allowable) << what;
      EXPECT_DOUBLE_EQ(checks[i].value, expected[i].value) << what;
      EXPECT_DOUBLE_EQ(checks[i].limit, expected[i].limit) << what;
      EXPECT_EQ(checks[i].verdict, expected[i].verdict) << what;
    }
  };
  TickAll(0);
  ASSERT_GT(PrintedPages(0, 0), 0) << Shown();
  const std::vector<std::string> printed = From(JobLines(print_->Jobs().back().texts), "のり枠の鉄筋の検討（許容応力度法）");
  expectRange1(hanprinttest::ExpectStressChecksWhole(printed, "printed"), "printed");
  ASSERT_TRUE(WriteWord(0, 0, "complete_checks.docx")) << Shown();
  const std::vector<std::string> written =
      From(worddocs::DocumentParagraphs(scratch_.File("complete_checks.docx")), "許容応力度法による照査");
  expectRange1(hanprinttest::ExpectStressChecksWhole(written, "Word"), "Word");

  // The facing report of the range states the same stresses.
  CStageManage::ResetPrintSettings();
  c_->GetHkPattern(2)->GetHanResultArray(0)->m_nSelect = 0;
  ASSERT_GT(PrintedPages(5, 4), 0) << Shown();
  const std::vector<std::string> report = From(JobLines(print_->Jobs().back().texts), "応力度の照査");
  expectRange1(hanprinttest::ExpectStressChecksWhole(report, "facing report"), "facing report");
}

// The range lists of slip A. Range 1 holds members 1 to 3, 2.0 m apart, the
// first 5.211 m below the range's top, in a frame 200 mm wide laid over the
// whole range: printed, the frame as it stands, n1 = 2 + 2 + 2 = 6 spans of
// 2.000 m with la = 0.100 + (5.111 − 2 × 2.0) = 1.211 m above and lb = 1.211 m
// below, 1.211 + 6 × 2.000 + 1.211 = 14.422 m, the range's length; in Word
// the beam model of the member forces, the n1 = 3 − 1 = 2 spans between the
// members without overhangs (the design does not take them: 0.000). Each
// list says which it gives (they stood under the same titles without a word).
// Range 2 holds the frame only: no layout in either.
TEST_F(ExampleOutputs, RangeListsNameTheLayoutTheyShow) {
  const CHanResultArray* a = c_->GetHkPattern(3)->GetHanResultArray(0);
  ASSERT_GE(a->GetSize(), 2);
  const auto* r1 = dynamic_cast<const CHanResultWaku*>(a->GetAt(0));
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->m_nHokyoNum, 3);
  EXPECT_DOUBLE_EQ(r1->m_dAreaL, 14.422);
  EXPECT_EQ(c_->GetHanManager()->m_JoukenCalc.m_Waku.m_bHaridasi, 0);

  ASSERT_GT(PrintedPages(5, 0), 0) << Shown();
  const std::vector<std::string> printed = JobLines(print_->Jobs().back().texts);
  EXPECT_NE(std::find(printed.begin(), printed.end(), "n1・la・lb：縦枠の配置（縦枠の長さ ＝ la ＋ n1・l1 ＋ lb）"),
            printed.end());
  const std::vector<std::string> row1 = RowOpening(printed, {"1", "OK"});
  ASSERT_GE(row1.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(row1.begin() + 2, row1.begin() + 8),
            (std::vector<std::string>{"6", "4", "2.000", "2.000", "1.211", "1.211"}));
  EXPECT_NEAR(std::atof(row1[6].c_str()) + 6 * std::atof(row1[4].c_str()) + std::atof(row1[7].c_str()), r1->m_dAreaL,
              0.0005);
  const std::vector<std::string> row2 = RowOpening(printed, {"2", "枠のみ"});
  ASSERT_GE(row2.size(), 8u);
  EXPECT_EQ(row2[2], "－");
  EXPECT_EQ(row2[6], "－");

  ASSERT_TRUE(WriteWord(5, 0, "facing_list_layouts.docx")) << Shown();
  const std::string docx = scratch_.File("facing_list_layouts.docx");
  const std::vector<std::string> written = worddocs::DocumentParagraphs(docx);
  bool named = false;
  for (const std::string& line : written)
    named = named || line.find("n1・la・lb：縦枠の梁の計算モデル（M・S算出用）") != std::string::npos;
  EXPECT_TRUE(named);
  const worddocs::Package p = worddocs::ReadPackage(docx);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(p.Part("word/document.xml")->data.begin(),
                                                 p.Part("word/document.xml")->data.end())));
  const worddocs::HeadedRows rows = worddocs::ReadHeadedRows(doc, "区間");
  ASSERT_GE(rows.rows.size(), 2u);
  ASSERT_GE(rows.over.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(rows.over.begin() + 2, rows.over.begin() + 8),
            (std::vector<std::string>{"n1", "n2", "l1", "l2", "la", "lb"}));
  EXPECT_EQ(std::vector<std::string>(rows.rows[0].begin(), rows.rows[0].begin() + 8),
            (std::vector<std::string>{"1", "OK", "2", "4", "2.000", "2.000", "0.000", "0.000"}));
  EXPECT_EQ(rows.rows.back()[1], "枠のみ");
  EXPECT_EQ(rows.rows.back()[2], "-");
}

// The estimate of the decided arrangement prices both ranges of 14.422 m at
// 10 m of slope: k = 10 / 2.0 = 5 vertical frames and c = 10 − 5 × 0.200 =
// 9.000 m of horizontal frame on each of the 6 + 1 lines, 5 × 14.422 + 9.000
// × 7 = 135.110 m. Range 1 is the list's "200 200 D10"; range 2, which the
// list calls 枠のみ without main bars, is "200×200  枠のみ" (it was priced as
// "200×200  D13").
TEST_F(ExampleOutputs, EstimateNamesEachFrameAsTheListDoes) {
  desktop_->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    desktop_->ScriptFile(scratch_.File("estimate_frames.docx").c_str());
    d.Click(IDC_GAISAN_WORD);
    d.Cancel();
  });
  c_->GaisanUtiwakeDlgShow(c_->GetHkPattern(3));
  testutil::KeepDocument(scratch_.File("estimate_frames.docx"));
  const std::vector<std::string> lines = worddocs::DocumentParagraphs(scratch_.File("estimate_frames.docx"));
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("範囲 1|200×200  D10|m|135.110|"), std::string::npos) << all;
  EXPECT_NE(all.find("範囲 2|200×200  枠のみ|m|135.110|"), std::string::npos) << all;
  EXPECT_EQ(all.find("200×200  D13"), std::string::npos) << all;
}

}  // namespace
