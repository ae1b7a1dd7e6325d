// The comparison tables drawn offscreen for a person to look at: the Type 2
// dialog with two cases and their texts, the Type 1 dialog, the progress
// dialog, and a page of the Type 1 report with its pictures, into
// desktop_out/ (the page as a picture and as a PDF whose words stand apart).
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_file_read.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/compare/compare_report.h"
#include "app/compare/compare_values.h"
#include "app/compare/progress_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/case/view_labels.h"
#include "core/geometry/library_globals.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "platform/core/zip_archive.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/painted_recording.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/slip_letters.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/test_util.h"

namespace {
int g_cmpArgc = 1;
char g_cmpName[] = "desktop_tests";
char* g_cmpArgv[] = {g_cmpName, nullptr};

int CmpDarkPixels(const QImage& img, const QRect& rc) {
  int n = 0;
  for (int y = rc.top(); y <= rc.bottom(); ++y)
    for (int x = rc.left(); x <= rc.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

QRect CmpControlRect(CDialog& dlg, int id) {
  CRect rc;
  dlg.GetDlgItem(id)->GetWindowRect(&rc);
  CRect me;
  dlg.GetWindowRect(&me);
  return QRect(rc.left - me.left, rc.top - me.top, rc.Width(), rc.Height());
}

// The words of a PDF with the slip letters it runs together into one word
// ("BC", letters standing side by side) each a word of its own, by its
// share of the word's box: no letter escapes the check of its arc.
std::vector<documents::PdfWord> LettersApart(const std::vector<documents::PdfWord>& words) {
  std::vector<documents::PdfWord> out;
  for (const documents::PdfWord& w : words) {
    if (w.text.size() < 2 || w.text.find_first_not_of("ABC") != std::string::npos) {
      out.push_back(w);
      continue;
    }
    const double share = (w.xMax - w.xMin) / static_cast<double>(w.text.size());
    for (size_t i = 0; i < w.text.size(); ++i) {
      documents::PdfWord one = w;
      one.text = w.text.substr(i, 1);
      one.xMin = w.xMin + share * static_cast<double>(i);
      one.xMax = one.xMin + share;
      out.push_back(one);
    }
  }
  return out;
}

// The Type 1 report of the comparison printed to a PDF in desktop_out/ as
// the preview prints it: its document, the strokes its first page drew and
// its figures drawn again on a recording.
struct PrintedComparison {
  documents::Document d;
  std::vector<CQtDC::Primitive> drawn;
  CRecordingDC figures;
};
::testing::AssertionResult PrintComparison(CInsAll3& job, compare::CompareReport& report, const std::string& pdf,
                                           PrintedComparison& out) {
  std::filesystem::remove(pdf);
  CString error;
  if (!plat::qt::WritePrintJobPdf(
          job, pdf.c_str(),
          [&](CDC* dc, int p) {
            membernumbers::PageRecording recording(dc);
            report.DrawFigures(job, dc, p);
            if (p == 1) out.drawn = recording.Drawn();
          },
          &error))
    return ::testing::AssertionFailure() << error.str();
  if (!documents::ReadDocument(pdf, out.d)) return ::testing::AssertionFailure() << "unreadable " << pdf;
  out.d.words = LettersApart(out.d.words);
  CRecordingDC text;
  job.DrawPage(&text, 1, 1);
  out.figures.SetPrinting(true);
  report.DrawFigures(job, &out.figures, 1);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CompareDialogsPicture, DialogsAndTheReportPageShowTheirCases) {
  plat::qt::Backend backend(g_cmpArgc, g_cmpArgv);
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCaseArray& cases = app.GetCaseArray();
  {
    reinforced::ReinforcedSlope slope;
    slope.p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Zai.m_strName = "SD345";
    slope.p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Kei.m_strName = "D25";
    slope.p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Kei.m_dSakkou = 65.0;
    slope.p->SetTateKankaku(2.0);
    slope.c->SetPFs(1.2, 0);
    slope.c->SetHkPattern(slope.p.release(), true);
    slope.c->SetName("補強案");
    case_dlg::CopyCaseInto(cases.GetCase(1), slope.get());
  }
  CCaseCompare& cc = *cases.GetCaseCompare();
  cc.Init();
  cc.m_caseNo[0] = 0;
  cc.m_caseNo[1] = 1;
  cc.m_mark[1] = 0;
  cc.m_note[0][0] = "吹付けのり枠との組合せ";
  cc.m_note[1][1] = "小型機械で施工できる";

  {
    CCaseCompare2Dlg dlg;
    dlg.SetCaseArray(&cases);
    ASSERT_TRUE(dlg.Create(CCaseCompare2Dlg::IDD));
    const QImage img = plat::qt::GrabDialog(dlg);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/dialog_317.png"));
    EXPECT_GT(CmpDarkPixels(img, CmpControlRect(dlg, CCaseCompare2Dlg::IDC_FRAME1)), 100);
    EXPECT_GT(CmpDarkPixels(img, CmpControlRect(dlg, CCaseCompare2Dlg::IDC_FRAME2)), 100);
    // The empty third column is grey: no dark drawing in it.
    EXPECT_EQ(CmpDarkPixels(img, CmpControlRect(dlg, CCaseCompare2Dlg::IDC_FRAME3).adjusted(4, 4, -4, -4)), 0);
    // The reference pane is a multi-line view: its lines as lines, read-only.
    auto* pane = qobject_cast<QPlainTextEdit*>(plat::qt::ControlWidget(dlg, CCaseCompare2Dlg::IDC_WEB));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isReadOnly());
    // The error page's title, its heading and its one sentence.
    EXPECT_GE(pane->document()->blockCount(), 3);
    EXPECT_FALSE(pane->toPlainText().contains(QChar('\r')));
    // The workbook with the pictures drawn on the desktop, for a person to open.
    EXPECT_TRUE(dlg.WriteExcel((desktop_test::OutputDir() + "/compare_type2.xlsx").c_str()));
    dlg.DestroyWindow();
    // Case 1's facing picture (its cast frame) is drawn: the slope behind the
    // frame's lattice, not a titled grey stand-in that reads as a missing figure.
    std::vector<plat::ZipEntry> parts;
    ASSERT_TRUE(plat::ReadZip(plat::ReadFileBytes((desktop_test::OutputDir() + "/compare_type2.xlsx").c_str()), parts,
                              nullptr));
    const auto facing = std::find_if(parts.begin(), parts.end(),
                                     [](const plat::ZipEntry& e) { return e.name == "xl/media/image2.png"; });
    ASSERT_NE(facing, parts.end());
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(facing->data.data()),
                                            static_cast<int>(facing->data.size()));
    ASSERT_FALSE(picture.isNull());
    int soil = 0, concrete = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        if (qRed(p) == 214 && qGreen(p) == 196 && qBlue(p) == 160) ++soil;
        if (qRed(p) == 170 && qGreen(p) == 170 && qBlue(p) == 170) ++concrete;
      }
    EXPECT_GT(soil, picture.width() * picture.height() / 4);
    EXPECT_GT(concrete, picture.width() * picture.height() / 20);
  }
  {
    CCaseCompareDlg dlg;
    dlg.SetCaseArray(&cases);
    ASSERT_TRUE(dlg.Create(CCaseCompareDlg::IDD));
    const QImage img = plat::qt::GrabDialog(dlg);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/dialog_295.png"));
    EXPECT_GT(CmpDarkPixels(img, CmpControlRect(dlg, CCaseCompareDlg::IDC_FRAME2)), 100);
    // The first case's picture as the dialog draws it in its frame: its
    // letters as the reader meets them in its pixels.
    CRect frame;
    dlg.GetDlgItem(CCaseCompareDlg::IDC_FRAME1)->GetClientRect(&frame);
    figurelabels::PaintedRecording picture(frame.Width(), frame.Height(), RGB(255, 255, 255));
    {
      CViewLabelScope labels(&picture);
      compare::DrawCaseTo(&picture, frame, cases.GetCase(0), dlg.GetDlgItem(CCaseCompareDlg::IDC_FRAME1),
                          CCaseCompareDlg::kMargin, 1, cc.m_showStage);
    }
    plat::WriteFileBytes((desktop_test::OutputDir() + "/dialog_295_case1.png").c_str(),
                         plat::EncodePng(picture.Bitmap()));
    for (const std::string& fault :
         figurelabels::SlipLetterFaults(picture, figurelabels::RegisteredCircles(cases.GetCase(0)),
                                        sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << "dialog: " << fault;
    dlg.DestroyWindow();
  }
  {
    CProgressDlg progress;
    progress.Start(6, 0, "Excel出力中");
    progress.SetPos(2);
    const QImage img = plat::qt::GrabDialog(progress);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/dialog_319.png"));
    EXPECT_EQ(progress.GetCount(), "第2案/6案中");
    progress.DestroyWindow();
  }
  {
    CInsAll3 job;
    job.BeginPrinting();
    compare::CompareReport report(cases, cc);
    report.Fill(job, _GetAppPath() + "PrnFiles/");
    ASSERT_EQ(job.GetPageCount(), 1);
    const QImage page =
        plat::qt::RenderPrintPage(job, 1, 150, [&](CDC* dc, int p) { report.DrawFigures(job, dc, p); });
    page.save(QString::fromStdString(desktop_test::OutputDir() + "/compare_type1_page.png"));
    // A4 landscape at 150 dpi: 16838 twips / 1440 x 150 = 1753.96, cut to 1753.
    EXPECT_EQ(page.width(), 1753);
    // Frame K4 (column 2): x 4850 + 790 .. + 3220 twips from the block's left
    // 1134, y 850 + 830 .. 850 + 3630: the section's lines are dark there.
    const double px = 150.0 / 1440.0;
    const QRect k4(static_cast<int>((1134 + 5640) * px), static_cast<int>((850 + 830) * px),
                   static_cast<int>(3220 * px), static_cast<int>(2800 * px));
    EXPECT_GT(CmpDarkPixels(page, k4), 100);
    // The same page as the preview prints it, for the walk over the written
    // documents.
    PrintedComparison printed;
    ASSERT_TRUE(PrintComparison(job, report, desktop_test::OutputDir() + "/compare_type1.pdf", printed));
    // The picture's texts apart and in its frame: the slip letters off the
    // strata names and each other, the scale's labels off the table below.
    const documents::Document& d = printed.d;
    for (const std::string& fault : documents::Faults(d, "no word over another")) ADD_FAILURE() << fault;
    // Each slip letter of the first case's picture reads as its own arc's:
    // near it and clearly nearer it than any other, or joined to it by a
    // short line that crosses nothing (the page's strokes as drawn).
    for (const std::string& fault :
         sliplabels::PrintedFaults(d.words, 1, printed.figures, figurelabels::RegisteredCircles(cases.GetCase(0)),
                                   &printed.drawn, sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << fault;
    job.EndPrinting();
    // Each registered slip's letter is in the first case's picture, once.
    for (const char* letter : {"A", "B", "C"})
      EXPECT_EQ(std::count_if(d.words.begin(), d.words.end(),
                              [&](const documents::PdfWord& w) { return w.page == 1 && w.text == letter; }),
                1)
          << letter;
  }
  app.ExitInstance();
}

// The example's own comparison (its two designs, as the project stores
// them): each of its figures in the Type 1 print, alone in the first frame
// as it stands there beside the other, its letters each by its own arc.
TEST(CompareDialogsPicture, ExampleComparisonPrintsEachFiguresLettersByTheirArcs) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCaseArray& cases = example.app.GetCaseArray();
  CCaseCompare& cc = *cases.GetCaseCompare();
  std::vector<int> shown;
  for (int s = 0; s < CCaseCompare::kAlternatives; ++s)
    if (cc.m_caseNo[s] >= 0 && cases.GetCase(cc.m_caseNo[s])) shown.push_back(cc.m_caseNo[s]);
  ASSERT_EQ(shown.size(), 2u);
  for (const int no : shown) {
    SCOPED_TRACE(no);
    for (int s = 0; s < CCaseCompare::kAlternatives; ++s) cc.m_caseNo[s] = s == 0 ? no : -1;
    CInsAll3 job;
    job.BeginPrinting();
    compare::CompareReport report(cases, cc);
    report.Fill(job, _GetAppPath() + "PrnFiles/");
    ASSERT_EQ(job.GetPageCount(), 1);
    PrintedComparison printed;
    ASSERT_TRUE(PrintComparison(
        job, report, desktop_test::OutputDir() + "/compare_type1_example" + std::to_string(no) + ".pdf", printed));
    job.EndPrinting();
    const std::vector<documents::PdfWord>& words = printed.d.words;
    for (const char* letter : {"A", "B", "C"})
      EXPECT_EQ(std::count_if(words.begin(), words.end(),
                              [&](const documents::PdfWord& w) { return w.page == 1 && w.text == letter; }),
                1)
          << letter;
    for (const std::string& fault : sliplabels::PrintedFaults(
             words, 1, printed.figures, figurelabels::RegisteredCircles(cases.GetCase(no)), &printed.drawn,
             sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << fault;
  }
  example.app.ExitInstance();
}
