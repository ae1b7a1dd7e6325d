// The example project's Word result lists of stage 1 (before reinforcement)
// and stage 3 (after reinforcement), written as the program's Word command
// writes them: every column under a head, each "※" in the column headed as
// the value it marks and only on the rows at that value's extreme. The
// documents are left in desktop_out/ for a person to open.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

using desktop_test::OutputDir;

namespace {

// The example's Word report of the stage with only the result list's item
// asked for and the normal case's list alone, written to docx as the Word
// command writes it; the written document's list.
worddocs::HeadedRows WriteExampleList(int stageNo, const std::string& docx) {
  desktop_test::ExampleApp e;
  if (!e.Open()) {
    ADD_FAILURE() << "the example did not open";
    return {};
  }
  CCase* c = e.app.GetCaseArray().GetCase(0);
  if (!c) {
    ADD_FAILURE() << "no case";
    return {};
  }
  CStageManage::ResetPrintSettings();
  CStage1 s1;
  CStage3 s3;
  s1.SetCasePtr(c);
  s3.SetCasePtr(c);
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.SetStage(nullptr, &s1, nullptr, &s3, nullptr);
  writer.SetPath(plat::ExecutableFolder() + "PrnFiles/");
  // Stage 1: item 2, the repeated search; stage 3: item 7 of the search
  // template (the stage-3 print setting 1).
  CStageManage::SetPrnForm(stageNo, stageNo == 1 ? 2 : 7, 1);
  if (stageNo == 3) CStageManage::SetPrnWordBoltHan(1, 1);
  CStageManage::SetCommonPrnFlag(4, 0);
  std::filesystem::remove(docx);
  desktop_test::AnsweringDesktop desktop;
  desktop.path = docx.c_str();
  plat::SetDesktop(&desktop);
  const int written = writer.WordStart(stageNo, 0, 0);
  plat::SetDesktop(&e.backend.Desktop());
  CStageManage::ResetPrintSettings();
  EXPECT_EQ(written, 1);
  for (const auto& m : e.ui->Shown()) ADD_FAILURE() << m.text.str();
  e.app.ExitInstance();
  pugi::xml_document doc;
  const worddocs::Package pkg = worddocs::ReadPackage(docx);
  if (!pkg.Part("word/document.xml") || !worddocs::LoadXml(doc, pkg.Part("word/document.xml")->data)) {
    ADD_FAILURE() << "cannot read " << docx;
    return {};
  }
  return worddocs::ReadHeadedRows(doc, "No.");
}

double ListNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Each "※" under the head of the value left of it, that value printed;
// the marked values of each head are its least (or, for Pr, Td, To, its
// greatest) printed value. The number of marks under each head.
std::map<std::string, int> CheckMarks(const worddocs::HeadedRows& list) {
  std::map<std::string, int> marks;
  for (size_t c = 0; c < list.over.size(); ++c) EXPECT_FALSE(list.over[c].empty()) << "column " << c + 1;
  for (size_t c = 1; c < list.over.size(); ++c) {
    const std::string& head = list.over[c];
    const bool greatest = head.rfind("Pr", 0) == 0 || head.rfind("Td", 0) == 0 || head.rfind("To", 0) == 0;
    // The extreme of the printed values of the column left of the marks.
    bool any = false;
    double extreme = 0;
    for (const auto& row : list.rows) {
      if (row.size() != list.over.size() || row[c - 1].empty() || row[c - 1] == "-" || row[c - 1] == "－") continue;
      const double v = ListNumber(row[c - 1]);
      if (!any || (greatest ? v > extreme : v < extreme)) extreme = v;
      any = true;
    }
    for (size_t r = 0; r < list.rows.size(); ++r) {
      const auto& row = list.rows[r];
      if (row.size() != list.over.size() || row[c] != "※") continue;
      SCOPED_TRACE(::testing::Message() << "row " << row[0] << " column " << c + 1);
      EXPECT_EQ(head, list.over[c - 1]);
      EXPECT_NE(row[c - 1], "-");
      EXPECT_NEAR(ListNumber(row[c - 1]), extreme, 1e-9) << head;
      ++marks[head];
    }
  }
  return marks;
}

}  // namespace

// Stage 1: the least Fs and the greatest Pr; stage 3: the least Fs and Fs
// after reinforcement, the greatest Td and To.
TEST(WordSearchListsExample, MarksOnTheExtremesUnderTheirHeads) {
  struct Stage {
    int no;
    std::vector<const char*> heads;
  };
  for (const Stage& k : {Stage{1, {"Fs", "Pr(kN/m)"}}, Stage{3, {"Fs", "FsA", "Td(kN)", "To(kN)"}}}) {
    SCOPED_TRACE(k.no);
    const worddocs::HeadedRows list =
        WriteExampleList(k.no, OutputDir() + "/example_stage" + std::to_string(k.no) + "_list.docx");
    ASSERT_GT(list.rows.size(), 10u);
    const auto marks = CheckMarks(list);
    for (const char* head : k.heads) EXPECT_GE(marks.count(head) ? marks.at(head) : 0, 1) << head;
  }
}
