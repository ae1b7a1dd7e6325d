// The Word reports on paper: the example project's stage-1 report and the
// complete report's flow chart and trial list of a reinforced slope, written
// with the program's figures into desktop_out/ and, where LibreOffice is
// installed, converted to PDF and pictures there for a person to look at.
// The converted stage-1 report has exactly the pages the writer breaks (no
// block or list runs over a page), and its text is set in the IPA faces
// where the desktop's fontconfig takes the Windows faces to them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <QImage>

#include <filesystem>
#include <string>
#include <type_traits>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/desktop/docx_pictures.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/print_items.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {
int g_wordPdfArgc = 1;
char g_wordPdfName[] = "desktop_tests";
char* g_wordPdfArgv[] = {g_wordPdfName, nullptr};

using desktop_test::AnsweringDesktop;

// Only on request (TALUSK_LIBREOFFICE=1): CI does not need LibreOffice.
bool HaveLibreOffice() { return std::getenv("TALUSK_LIBREOFFICE") && !RunCommand("command -v soffice").empty() && !RunCommand("command -v pdfinfo").empty(); }

// Converts out/<name>.docx to out/<name>.pdf and pictures <name>-<n>.png;
// the PDF's page count (0 when it was not made).
int ConvertToPdf(const std::string& name) {
  const std::string out = OutputDir();
  std::filesystem::remove(out + "/" + name + ".pdf");
  RunCommand("cd '" + out + "' && soffice --headless --convert-to pdf " + name + ".docx > /dev/null 2>&1");
  RunCommand("pdftoppm -r 50 -png '" + out + "/" + name + ".pdf' '" + out + "/" + name + "' 2>/dev/null");
  const std::string pages = RunCommand("pdfinfo '" + out + "/" + name + ".pdf' 2>/dev/null | sed -n 's/^Pages: *//p'");
  return pages.empty() ? 0 : std::stoi(pages);
}

// Writes the example's Word report of one stage, every item of it asked
// for, into docx as the program's Word command does; the messages shown on
// the way are failures.
template <class Stage>
void WriteExampleStageReport(plat::qt::Backend& backend, int stageNo, const std::string& docx) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCase* c = app.GetCaseArray().GetCase(0);
  ASSERT_NE(c, nullptr);
  CStageManage::ResetPrintSettings();
  for (int item = 0; item <= 16; ++item) CStageManage::SetPrnForm(stageNo, item, 1);
  Stage stage;
  stage.SetCasePtr(c);
  CStagePrintWord writer;
  writer.SetCase(c);
  if constexpr (std::is_same_v<Stage, CStage1>) {
    writer.SetStage(nullptr, &stage, nullptr, nullptr, nullptr);
  } else {
    writer.SetStage(nullptr, nullptr, nullptr, nullptr, &stage);
  }
  writer.SetPath(plat::ExecutableFolder() + "PrnFiles/");
  std::filesystem::remove(docx);
  AnsweringDesktop desktop;
  desktop.path = docx.c_str();
  plat::SetDesktop(&desktop);
  const int written = writer.WordStart(stageNo, 0, 0);
  plat::SetDesktop(&backend.Desktop());
  CStageManage::ResetPrintSettings();
  ASSERT_EQ(written, 1);
  for (const auto& m : ui->Shown()) ADD_FAILURE() << m.text.str();
  app.ExitInstance();
}

}  // namespace

TEST(WordReportsPdf, ExampleStageOneReport) {
  plat::qt::Backend backend{g_wordPdfArgc, g_wordPdfArgv};
  const std::string docx = OutputDir() + "/example_stage1.docx";
  WriteExampleStageReport<CStage1>(backend, 1, docx);
  if (HasFatalFailure()) return;

  if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed: the document is left unconverted";
  const int pages = ConvertToPdf("example_stage1");
  EXPECT_EQ(pages, worddocs::AskedPages(docx)) << "a page ran over into one the writer did not break";
  const std::string fonts = RunCommand("pdffonts '" + OutputDir() + "/example_stage1.pdf' 2>/dev/null");
  if (RunCommand("fc-match -f '%{family[0]}' 'ＭＳ 明朝'") == "IPAMincho") {
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("DejaVu"), std::string::npos) << fonts;
  }
}

// The stage-4 Word report of the example draws each excavation step as it
// is cut: the figures of the steps differ from one another (the first step
// has no member and the ground cut to 16.109 m, the last three members and
// the ground cut to 13.891 m), where each showed the finished slope with
// every member. The pictures are left in the document for a person to look
// at.
TEST(WordReportsPdf, ExampleStageFourStepFigures) {
  plat::qt::Backend backend{g_wordPdfArgc, g_wordPdfArgv};
  const std::string docx = OutputDir() + "/example_stage4.docx";
  WriteExampleStageReport<CStage4>(backend, 4, docx);
  if (HasFatalFailure()) return;
  const std::vector<QImage> pictures = desktop_test::DocxPictures(docx);
  ASSERT_GE(pictures.size(), 6u);
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << i;
}

// The complete report's flow chart (the printed chart drawn as a picture)
// with the arrangement figure, and a trial list with estimated and
// unestimated arrangements, in one document.
TEST(WordReportsPdf, CompleteReportFlowChartAndTrialList) {
  plat::qt::Backend backend{g_wordPdfArgc, g_wordPdfArgv};
  plat::ScopedHeadlessUi ui;
  CStageManage::ResetPrintSettings();
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = slope.p.release();
  c->SetHkPattern(pattern, true);
  c->SetPFs(2.5, 0);
  c->SetSiteiFs(2.080, 0);
  c->SetQuake(0);
  CStg2Engine* e = c->GetStg2EnginePtr();
  delete e->ResultArray;
  e->ResultArray = new CHokyoResArray;
  e->ResultFilterFs = e->ResultFilterHan = 0;
  for (int j = 0; j < 60; ++j) {
    KikakuPac pac;
    pac.Zai.m_strName = "SD345";
    pac.Kei.m_strName = j % 3 == 2 ? "D29" : "D19";
    auto* p = new CHokyoPattern;
    p->SetCalcParam(nullptr, &pac, 1.0);
    p->SetTateKankaku(1.5);
    p->SetSuiheiKankaku(1.0 + (j % 6) / 10.0);
    p->SetDansuu(4 + j / 6);
    p->SetKakudo(20);
    for (int k = 0; k < 3; ++k)
      for (int q = 0; q < 2; ++q) p->SetFs(q, k, 1.3 + j / 100.0);
    p->SetRegist(j == 7 ? 1 : 0);
    if (j % 3 != 2) {  // D29 has no unit price: no estimate
      auto* run = new CGaisanRes;
      run->CreateGaisan(0);
      if (run->GetGaisan()) run->GetGaisan()->m_Soukatu.Goukei = 1500000 + 25000 * j;
      p->SetGaisanRes(run);
    }
    e->ResultArray->Add(p);
  }
  c->GetEstyManager()->SetGaisan(1);
  CStage0 stage;
  stage.SetCasePtr(c);
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.SetStage(&stage, nullptr, nullptr, nullptr, nullptr);
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  word.OpenTemplate((plat::ExecutableFolder() + "PrnFiles/TAL_HOUKOKU.docx").c_str(), TRUE);
  writer.m_pWord = &word;
  writer.m_nStage = 0;
  writer.m_nLine = 0;
  writer.WordStage0FlowInp();
  writer.PageReturn();
  writer.WordStage0ArrangeCondList(0);
  writer.m_pWord = nullptr;
  const std::string docx = OutputDir() + "/complete_report_flow_list.docx";
  ASSERT_EQ(word.SaveAs(docx.c_str()), 1);
  for (const auto& m : ui->Shown()) ADD_FAILURE() << m.text.str();
  CStageManage::ResetPrintSettings();

  if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed: the document is left unconverted";
  // The chart and the figure on their pages, the list of 60 rows with its
  // head on one page and the rest after a break.
  EXPECT_GE(ConvertToPdf("complete_report_flow_list"), 3);
  const std::string text = RunCommand("pdftotext -layout '" + OutputDir() + "/complete_report_flow_list.pdf' - 2>/dev/null");
  EXPECT_NE(text.find("未算定"), std::string::npos);
  EXPECT_EQ(text.find("｜"), std::string::npos);
}

// The example's complete report (報告書) as the Word command writes it: every
// chapter's figure is drawn (none is a white picture) with the section in
// view, and where LibreOffice is installed it lays out on the pages the
// writer breaks.
TEST(WordReportsPdf, ExampleCompleteReportWithItsFigures) {
  plat::qt::Backend backend{g_wordPdfArgc, g_wordPdfArgv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  CStageManage::ResetPrintSettings();
  printitems::TickEvery(*manager, 0);
  const std::string docx = OutputDir() + "/example_complete.docx";
  std::filesystem::remove(docx);
  AnsweringDesktop desktop;
  desktop.path = docx.c_str();
  plat::SetDesktop(&desktop);
  const int written = manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
  plat::SetDesktop(&backend.Desktop());
  ASSERT_EQ(written, 1);
  for (const auto& m : ui->Shown()) ADD_FAILURE() << m.text.str();
  CStageManage::ResetPrintSettings();
  app.ExitInstance();

  // Each drawn section or chart marks a good part of its picture.
  const int pictures = desktop_test::ExpectDrawnPictures(docx);
  EXPECT_GE(pictures, 8);

  if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed: the document is left unconverted";
  EXPECT_EQ(ConvertToPdf("example_complete"), worddocs::AskedPages(docx));
}
