// The comparison tables drawn offscreen for a person to look at: the Type 2
// dialog with two cases and their texts, the Type 1 dialog, the progress
// dialog, and a page of the Type 1 report with its pictures, into
// desktop_out/ (the page as a picture and as a PDF whose words stand apart).
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_file_read.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/compare/compare_report.h"
#include "app/compare/progress_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/geometry/library_globals.h"
#include "platform/core/file.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "platform/core/zip_archive.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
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

// The registered slips' letters of a printed page as the reader meets them:
// each word "A", "B", "C" of the PDF, its box's middle within one and a half
// of its height of its own arc and nearer it than any other slip's arc (the
// reader tells a letter's arc by that alone). The arcs are those the
// figures, drawn again on a recording in 0.1 mm, draw in red before their
// first letter, A's, B's and C's the last three.
std::vector<std::string> PrintedSlipLetterFaults(const std::vector<documents::PdfWord>& words, int page,
                                                 const CRecordingDC& figures) {
  std::vector<DrawOp> arcs;
  for (const DrawOp& op : figures.Ops()) {
    if (op.kind == DrawOp::Kind::Text && op.color == RGB(255, 0, 0)) break;
    if (op.kind == DrawOp::Kind::Arc && op.pen.color == RGB(255, 0, 0)) arcs.push_back(op);
  }
  if (arcs.size() < 3) return {"fewer than three red arcs before the letters"};
  std::vector<std::vector<std::pair<double, double>>> slips;  // points, down the page
  for (size_t k = arcs.size() - 3; k < arcs.size(); ++k) {
    slips.emplace_back();
    for (const CPoint& q : figurelabels::ArcPoints(arcs[k], true))
      slips.back().emplace_back(q.x * 72.0 / 254.0, q.y * 72.0 / 254.0);
  }
  auto distance = [](const std::vector<std::pair<double, double>>& arc, double x, double y) {
    double nearest = std::numeric_limits<double>::max();
    for (const auto& [px, py] : arc) nearest = std::min(nearest, std::hypot(px - x, py - y));
    return nearest;
  };
  std::vector<std::string> faults;
  for (size_t k = 0; k < 3; ++k) {
    const std::string letter(1, static_cast<char>('A' + k));
    std::vector<const documents::PdfWord*> found;
    for (const documents::PdfWord& w : words)
      if (w.page == page && w.text == letter) found.push_back(&w);
    if (found.size() != 1) {
      faults.push_back(letter + " written " + std::to_string(found.size()) + " times");
      continue;
    }
    const documents::PdfWord& w = *found.front();
    const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2, h = w.yMax - w.yMin;
    const double own = distance(slips[k], x, y);
    std::string where = letter + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        std::to_string(own / h) + " heights from its arc";
    if (own > 1.5 * h) faults.push_back(where);
    for (size_t j = 0; j < 3; ++j)
      if (j != k && distance(slips[j], x, y) <= own)
        faults.push_back(where + ", " + std::to_string(distance(slips[j], x, y) / h) + " from " +
                         static_cast<char>('A' + j) + "'s");
  }
  return faults;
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
    EXPECT_GE(pane->document()->blockCount(), 4);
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
    dlg.DestroyWindow();
  }
  {
    CProgressDlg progress;
    progress.Start(6, 0);
    progress.SetCaption("Excel出力中");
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
    const std::string pdf = desktop_test::OutputDir() + "/compare_type1.pdf";
    std::filesystem::remove(pdf);
    CString error;
    EXPECT_TRUE(plat::qt::WritePrintJobPdf(job, pdf.c_str(), [&](CDC* dc, int p) { report.DrawFigures(job, dc, p); },
                                           &error))
        << error.str();
    // The picture's texts apart and in its frame: the slip letters off the
    // strata names and each other, the scale's labels off the table below.
    documents::Document d;
    ASSERT_TRUE(documents::ReadDocument(pdf, d));
    for (const std::string& fault : documents::Faults(d, "no word over another")) ADD_FAILURE() << fault;
    // Each slip letter of the first case's picture at its own arc.
    CRecordingDC text, figures;
    figures.SetPrinting(true);
    job.DrawPage(&text, 1, 1);
    report.DrawFigures(job, &figures, 1);
    for (const std::string& fault : PrintedSlipLetterFaults(d.words, 1, figures)) ADD_FAILURE() << fault;
    job.EndPrinting();
    // Each registered slip's letter is in the first case's picture.
    for (const char* letter : {"A", "B", "C"})
      EXPECT_TRUE(std::any_of(d.words.begin(), d.words.end(),
                              [&](const documents::PdfWord& w) { return w.text.find(letter) != std::string::npos && w.text.size() <= 3; }))
          << letter;
  }
  app.ExitInstance();
}
