// A case section (strata, water, a load and a slip circle) drawn by the
// engine's own drawing code through the Qt device context: into an image,
// into a one-page PDF whose Japanese text is real text, and with the same
// primitives as on the recording context.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "platform/core/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"
#include "tests/support/test_util.h"
#include "tests/support/view_fixture.h"

namespace {
// The section with a slip circle of radius 22 m about (40, 30) through the
// slope, drawn at stage 0 with its soil-constant table.
std::unique_ptr<cut_section::Section> Figure() {
  auto s = std::make_unique<cut_section::Section>();
  auto* slip = new CSpSuberi;
  for (int deg = 200; deg <= 330; deg += 5) {
    const double a = deg * M_PI / 180.0;
    slip->Add(40 + 22 * std::cos(a), 30 + 22 * std::sin(a));
  }
  s->c->GetSpArray(SHAPE_SLIP)->Add(slip);
  return s;
}

void DrawFigure(CCase& c, CDC* dc, int width, int height) {
  ViewInf view = testutil::MakeTestView(dc, -5, 25, 85, -22, width, height);
  c.Draw(&view, 0, 0);
  c.DrawDosituPropTable(&view);
}
}  // namespace

using desktop_test::RunCommand;

TEST(CaseFigure, SamePrimitivesOnTheRecordingAndTheQtContext) {
  auto s = Figure();
  // The section itself: the same primitives at the same points.
  CRecordingDC rec;
  CQtImageDC img(800, 500);
  img.SetRecording(true);
  for (CDC* dc : {static_cast<CDC*>(&rec), static_cast<CDC*>(&img)}) {
    ViewInf view = testutil::MakeTestView(dc, -5, 25, 85, -22, 800, 500);
    s->c->Draw(&view, 0, 0);
  }
  ASSERT_GT(rec.Ops().size(), 20u);
  ASSERT_EQ(img.Recorded().size(), rec.Ops().size());
  for (size_t i = 0; i < rec.Ops().size(); ++i) {
    EXPECT_EQ(img.Recorded()[i].kind, rec.Ops()[i].kind) << i;
    EXPECT_EQ(img.Recorded()[i].pts, rec.Ops()[i].pts) << i;
  }
  // The soil-constant table is laid out by the measured text, which the
  // recording context only estimates: the same primitives and texts.
  CRecordingDC recTable;
  CQtImageDC imgTable(800, 500);
  imgTable.SetRecording(true);
  for (CDC* dc : {static_cast<CDC*>(&recTable), static_cast<CDC*>(&imgTable)}) {
    ViewInf view = testutil::MakeTestView(dc, -5, 25, 85, -22, 800, 500);
    s->c->DrawDosituPropTable(&view);
  }
  ASSERT_EQ(imgTable.Recorded().size(), recTable.Ops().size());
  for (size_t i = 0; i < recTable.Ops().size(); ++i) {
    EXPECT_EQ(imgTable.Recorded()[i].kind, recTable.Ops()[i].kind) << i;
    EXPECT_EQ(imgTable.Recorded()[i].text, recTable.Ops()[i].text) << i;
  }
}

TEST(CaseFigure, RendersIntoAnImage) {
  auto s = Figure();
  CQtImageDC img(800, 500);
  DrawFigure(*s->c, &img, 800, 500);
  ASSERT_TRUE(img.SavePng((desktop_test::OutputDir() + "/case_figure.png").c_str()));
  // Something was drawn in every quarter the section covers.
  int inked = 0;
  const CBitmap bmp = img.ToBitmap();
  for (int y = 0; y < bmp.Height(); y += 4)
    for (int x = 0; x < bmp.Width(); x += 4)
      if (bmp.GetPixel(x, y) != RGB(255, 255, 255)) ++inked;
  EXPECT_GT(inked, 500);
}

TEST(CaseFigure, OnePagePdfWithRealJapaneseText) {
  auto s = Figure();
  const std::string path = desktop_test::OutputDir() + "/case_figure.pdf";
  std::filesystem::remove(path);
  {
    // A landscape A4 page; the figure in a 1000 x 600 area of a 96-dpi scale.
    CQtPdfDC pdf(path.c_str(), 297, 210, 96);
    ASSERT_TRUE(pdf.IsOpen());
    DrawFigure(*s->c, &pdf, 1000, 700);
    ASSERT_TRUE(pdf.Close());
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
  const size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1) << info;
  const std::string text = RunCommand("pdftotext -enc UTF-8 '" + path + "' - 2>/dev/null");
  // The stratum names come out as text, not boxes or pictures.
  for (const char* name : {"盛土", "砂質土", "粘性土", "砂礫", "軟岩"})
    EXPECT_NE(text.find(name), std::string::npos) << name << " in:\n" << text;
  RunCommand("pdftoppm -png -r 60 -singlefile '" + path + "' '" + desktop_test::OutputDir() + "/case_figure_pdf'");
}

TEST(CaseFigure, AnUnfinishedPdfLeavesNoFile) {
  testutil::ScratchDir dir;
  {
    CQtPdfDC pdf(dir.File("never.pdf").c_str(), 210, 297);
    pdf.TextOut(100, 100, "途中");
  }
  EXPECT_TRUE(dir.Entries().empty()) << "neither the file nor a temporary one";
}
