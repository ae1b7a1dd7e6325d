// The named figures of the Word report drawn by the engine's own drawing
// code through the Qt device context: at the size the chapter asks for, not
// blank, and into a document a person can open (left in desktop_out/).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/section/suberi.h"
#include "platform/core/png.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "platform/qt/qt_ui.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"
#include "tests/support/test_util.h"
#include "tests/support/view_fixture.h"
#include "tests/support/word_docs.h"

namespace {
int Inked(const CBitmap& bmp) {
  int inked = 0;
  for (int y = 0; y < bmp.Height(); y += 4)
    for (int x = 0; x < bmp.Width(); x += 4)
      if (bmp.GetPixel(x, y) != RGB(255, 255, 255)) ++inked;
  return inked;
}
}  // namespace

TEST(WordFigure, SectionFiguresAreDrawnAtTheirSizes) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  cut_section::Section s;
  CStagePrintWord writer;
  writer.SetCase(s.c.get());
  ViewInf view = testutil::MakeTestView(nullptr, -5, 25, 85, -22, 800, 500);
  writer.SetViewInf(&view);
  ScopedWordRecorder rec;
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  writer.m_pWord = &word;
  struct Case {
    int stage;
    const char* name;
    bool drawn;
  };
  const Case cases[] = {{1, "DANMEN_COORD", true}, {1, "DANMEN_SOIL", true}, {0, "DANMEN_SOIL", true},
                        {3, "DANMEN_SOIL", false}};  // no such figure at stage 3: white
  for (const Case& c : cases) {
    writer.m_nStage = c.stage;
    writer.CreateBitmapWord(c.name, CRect(0, 0, 960, 600));
  }
  writer.m_pWord = nullptr;
  ASSERT_EQ(rec.log.pictures.size(), std::size(cases));
  // The 960 x 600 picture of a portrait page, which the page narrows to its
  // text (170 mm): drawn as a figure 850 units wide, its labels as large as
  // printed, at two pixels to the unit.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CBitmap& bmp = rec.log.pictures[i];
    EXPECT_EQ(bmp.Width(), 1700);
    EXPECT_EQ(bmp.Height(), 1062);
    if (cases[i].drawn) {
      EXPECT_GT(Inked(bmp), 200) << cases[i].name;  // a line drawing: ink on one sampled pixel in 70
    } else {
      EXPECT_EQ(Inked(bmp), 0) << cases[i].name;
    }
  }
  // The section fills the picture within its 50-unit margins: ink near the
  // margins on the left and right, none in the corners outside them.
  const CBitmap& coord = rec.log.pictures[0];
  EXPECT_EQ(coord.GetPixel(10, 10), RGB(255, 255, 255));
  EXPECT_EQ(coord.GetPixel(1690, 1052), RGB(255, 255, 255));
  plat::WriteFileBytes((desktop_test::OutputDir() + "/word_danmen_coord.png").c_str(), plat::EncodePng(coord));

  // The figure in a document, for a person to open.
  testutil::ScratchDir dir;
  const std::string tpl = dir.File("TwoBlocks.docx");
  worddocs::PackTemplate(worddocs::DataFolder("TwoBlocks"), tpl);
  DocxWordOutput out;
  out.OpenTemplate(tpl.c_str(), TRUE);
  out.SetField("Ｔｉｔｌｅ", "断面図");
  out.SetField("Ｎａｍｅ", CStagePrintWord::SetWordStr("切土 <A> & B").c_str());
  out.SetField("Ｖａｌｕｅ", CStagePrintWord::SetWordComma3(1234567, -1).c_str());
  out.InsertPicture("DANMEN_SOIL", coord);
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  out.InsertBlock("Ｅｎｄ");
  EXPECT_EQ(out.SaveAs((desktop_test::OutputDir() + "/word_figure.docx").c_str()), 1);
}
