// The example's stage-3 Word report once the registration of its stage-3
// slip surface is forgotten, as the result list forgets it: the
// reinforcement report lists the stage-3 search after the member tables, as
// the printed report does. Written into desktop_out/ and, where LibreOffice
// is installed (TALUSK_LIBREOFFICE=1), converted to PDF and pictures there
// for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "app/document/talusk_doc.h"
#include "core/stages/stg3_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "platform/core/file.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/docx_pictures.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/print_items.h"
#include "tests/support/word_docs.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

TEST(WordStage3Pdf, ExampleWithoutRegisteredSlipListsTheSearch) {
  desktop_test::ExampleApp ex;
  ASSERT_TRUE(ex.Open());
  CStageManage* manager = ex.app.GetDocument(0)->GetStageManage();
  CCase* c = ex.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  ASSERT_TRUE(manager->CanPrint(3, 7)) << "the example's stage-3 search has results";
  c->GetStg3EnginePtr()->ClearEnkoInfo(c, c->GetKohoType() == 3 ? 4 : 3, true);
  ASSERT_FALSE(manager->CanPrint(3, 0));
  // Every item the print selection offers now, the reinforcement report.
  CStageManage::ResetPrintSettings();
  printitems::TickEvery(*manager, 3);
  CStageManage::SetPrnWordBoltHan(1, 0);
  const std::string docx = OutputDir() + "/example_stage3_unregistered.docx";
  std::filesystem::remove(docx);
  // The Qt desktop draws the figures; its file question is answered.
  struct AnsweringDesktop : plat::qt::QtDesktop {
    CString path;
    bool ChooseFile(FileChoice& choice) override {
      choice.path = path;
      return true;
    }
  } desktop;
  desktop.path = docx.c_str();
  plat::SetDesktop(&desktop);
  const int written = manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
  plat::SetDesktop(&ex.backend.Desktop());
  ASSERT_EQ(written, 1);
  CStageManage::ResetPrintSettings();
  for (const auto& m : ex.ui->Shown()) ADD_FAILURE() << m.text.str();
  const std::vector<std::string> texts = worddocs::DocumentParagraphs(docx);
  auto has = [&](const std::string& start) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(has("(2) 補強材の配置"));
  EXPECT_TRUE(has("補強後の繰り返し計算 入力条件"));
  EXPECT_TRUE(has("補強後の繰り返し計算 計算結果一覧"));
  // The figures are drawn: the arrangement and the search's contour maps
  // each mark a good part of their picture.
  const int pictures = desktop_test::ExpectDrawnPictures(docx);
  EXPECT_GE(pictures, 2);
  ex.app.ExitInstance();

  if (!std::getenv("TALUSK_LIBREOFFICE") || RunCommand("command -v soffice").empty())
    GTEST_SKIP() << "LibreOffice is not asked for: the document is left unconverted";
  // The pages the document asks for are the pages laid out.
  EXPECT_EQ(worddocs::LaidOutPages(docx), worddocs::AskedPages(docx));
  const std::string out = OutputDir();
  RunCommand("pdftoppm -r 50 -png '" + out + "/example_stage3_unregistered.pdf' '" + out +
             "/example_stage3_unregistered' 2>/dev/null");
}
