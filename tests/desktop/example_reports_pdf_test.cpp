// The printed reports of the example project on paper, as the print command
// makes them with every item the stage can print ticked: stages 0 to 4 and
// the facing report, written to PDFs with their figures and left as
// pictures (first pages) for a person to look at; each has pages and its
// chapter heads, no word over another and no formula without its value, and
// the stage-2 report works each member's pull-out resistance T1pa through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/pdf_words.h"
#include "tests/documents/document_walk.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/report_pages.h"
#include "tests/support/example_project.h"
#include "tests/support/print_items.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {
int g_exampleReportArgc = 1;
char g_exampleReportName[] = "desktop_tests";
char* g_exampleReportArgv[] = {g_exampleReportName, nullptr};

// The report a job was filled with, as a PDF and its first pages as
// pictures; the text of the PDF.
std::string WritePdf(CInsAll3& job, const std::string& name, const plat::qt::PrintFigureHook& hook) {
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  RunCommand("pdftoppm -png -r 50 -l 4 '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  return RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
}
}  // namespace

TEST(ExampleReportsPdf, EveryStageAndTheFacingReport) {
  plat::qt::Backend backend{g_exampleReportArgc, g_exampleReportArgv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  // A chapter head each report prints.
  const char* const heads[5] = {"設計", "安定解析", "補強材", "補強後", "施工"};
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    // The facing chapters of stages 2 and 3 print the range the print
    // dialog has the person choose: the first, as it proposes.
    ASSERT_TRUE(desktop_test::TickEveryReportItem(*manager, *c, stage));
    CInsAll3 job;
    job.BeginPrinting();
    manager->SetInsatu(&job);
    for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
    EXPECT_GT(job.GetPageCount(), 1);
    const std::string name = "example_stage" + std::to_string(stage);
    const std::string text = WritePdf(job, name, [&](CDC* dc, int) { manager->DrawPrintPict(dc, nullptr); });
    job.EndPrinting();
    EXPECT_NE(text.find(heads[stage]), std::string::npos);
    // Every word and value legible: none printed over another (the section
    // figures' slip letters, member numbers and strata names included), no
    // formula line without its value.
    documents::Document d;
    ASSERT_TRUE(documents::ReadDocument(OutputDir() + "/" + name + ".pdf", d));
    for (const char* check : {"no word over another", "no formula without its value"})
      for (const std::string& fault : documents::Faults(d, check)) ADD_FAILURE() << name << ": " << check << ": " << fault;
    if (stage == 2) documents::ExpectAllowableForceLines(d);
    documents::ExpectNoPageOfAHeadingAlone(d, name);
  }
  CStageManage::ResetPrintSettings();
  CInsAll3 job;
  job.BeginPrinting();
  c->PrintHan(&job, 0, 1, 2, 0);
  EXPECT_GT(job.GetPageCount(), 1);
  const std::string text = WritePdf(job, "example_facing",
                                    [&](CDC* dc, int) { manager->DrawPrintPictOnlyStage2(dc, nullptr, &job); });
  job.EndPrinting();
  EXPECT_NE(text.find("のり枠"), std::string::npos);

  // The cast-frame calculation report of range 1, as the facing result dialog
  // prints it: no word of it printed over another.
  c->GetHkPattern(2)->GetHanResultArray(0)->m_nSelect = 0;
  CInsAll3 frame;
  frame.BeginPrinting();
  frame.SetSoejiFlag(1);  // as the view prints the facing report
  c->PrintHan(&frame, 4, 1, 2, 0);
  EXPECT_GT(frame.GetPageCount(), 8);
  const std::string frameText = WritePdf(frame, "example_facing_frame", nullptr);
  frame.EndPrinting();
  EXPECT_NE(frameText.find("作用荷重"), std::string::npos);
  const std::string framePdf = OutputDir() + "/example_facing_frame.pdf";
  EXPECT_GT(desktop_test::PdfWords(framePdf).size(), 500u);
  for (const std::string& pair : desktop_test::OverlappingWords(framePdf)) ADD_FAILURE() << pair;


  // Range 2 holds the frame only: its report works out no force for a
  // vertical frame that rests on no member (it printed a cantilever of
  // length 0 with "M ＝ … ＝ 0.00"), says with whose force the frame is
  // checked, and keeps the horizontal frame's forces.
  c->GetHkPattern(2)->GetHanResultArray(0)->m_nSelect = 1;
  CInsAll3 only;
  only.BeginPrinting();
  only.SetSoejiFlag(1);
  c->PrintHan(&only, 4, 1, 2, 0);
  const std::string onlyText = WritePdf(only, "example_facing_frame_only", nullptr);
  only.EndPrinting();
  EXPECT_EQ(onlyText.find("片持ち梁"), std::string::npos);
  for (const char* part : {"この範囲 2 には補強材がないため、縦枠には補強材の支点も張出しもなく、縦枠の断面力は算定しない。",
                           "枠は、範囲 1 の補強材 No.3 の引張力による横枠の断面力で照査する。", "断面力の算定（横枠）"})
    EXPECT_NE(onlyText.find(part), std::string::npos) << part;
  documents::Document onlyPdf;
  ASSERT_TRUE(documents::ReadDocument(OutputDir() + "/example_facing_frame_only.pdf", onlyPdf));
  for (const char* check : {"no word over another", "no formula without its value"})
    for (const std::string& fault : documents::Faults(onlyPdf, check)) ADD_FAILURE() << check << ": " << fault;

  // The sprayed facing of case No.2 (吹付工), which prints its range summary:
  // each range with its rows, thickness and sprayed length, every word
  // legible and every formula with its value.
  CCase* sprayed = app.GetCaseArray().GetCase(1);
  ASSERT_NE(sprayed, nullptr);
  sprayed->GetHkPattern(2)->CalcHanOne(sprayed, 2, 0, 0);  // as the facing result dialog prints it
  CInsAll3 spray;
  spray.BeginPrinting();
  spray.SetSoejiFlag(1);
  sprayed->PrintHan(&spray, 0, 1, 2, 0);
  EXPECT_GE(spray.GetPageCount(), 1);
  const std::string sprayText = WritePdf(spray, "example_facing_sprayed", nullptr);
  spray.EndPrinting();
  for (const char* part : {"吹付工", "吹付のり長", "範囲"}) EXPECT_NE(sprayText.find(part), std::string::npos) << part;
  documents::Document sprayPdf;
  ASSERT_TRUE(documents::ReadDocument(OutputDir() + "/example_facing_sprayed.pdf", sprayPdf));
  for (const char* check : {"no word over another", "no formula without its value"})
    for (const std::string& fault : documents::Faults(sprayPdf, check)) ADD_FAILURE() << check << ": " << fault;
  app.ExitInstance();
}
