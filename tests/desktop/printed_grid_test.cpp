// The grid of a printed section at 300 dpi: its labels stand clear of the
// frame's lines, so every number can be read on paper.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"

namespace {
// An A4 landscape page at 300 dpi in 0.1 mm, y up from the top edge, with
// the section's view laid out on it as the screen print lays it out.
class PrintedGridPage {
 public:
  PrintedGridPage() : image_(3508, 2480, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    dc_ = std::make_unique<CQtDC>(&painter_, 300);
    dc_->SetPrinting(true);
    dc_->SetMapMode(MM_LOMETRIC);
    CRect page(0, 0, image_.width(), image_.height());
    dc_->DPtoLP(&page);
    page.NormalizeRect();
    view.m_pDC = dc_.get();
    view.m_bPrint = true;
    view.m_bScroll = false;
    view.m_marginX = view.m_marginY = 100;
    view.m_width = page.Width();
    view.m_height = page.Height();
    view.m_centerX = page.CenterPoint().x;
    view.m_centerY = page.CenterPoint().y;
  }
  ~PrintedGridPage() { painter_.end(); }
  const QImage& Image() {
    painter_.end();
    painter_.begin(&image_);
    return image_;
  }
  // The device point of a world point.
  CPoint Device(double x, double y) {
    CDPoint w(x, y);
    CPoint p = view.LPtoDP(&w);
    dc_->LPtoDP(&p);
    return p;
  }
  ViewInf view;

 private:
  QImage image_;
  QPainter painter_;
  std::unique_ptr<CQtDC> dc_;
};

bool Inked(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }
}  // namespace

TEST(PrintedGrid, TheXLabelsStayBelowTheFrameWithNoInkAboveItsBottomLine) {
  // The example's section range and pitches: 70 m across, labels every 10 m,
  // half a metre (2 mm on this page) of ticks below the frame.
  CCase c;
  c.SetGridStyle(1);
  c.SetGrid(10, 10, 10, 10);
  PrintedGridPage page;
  page.view.SetArea(0, 50, 70, -10);
  page.view.CalcScale();
  c.DrawGrid(&page.view);
  const QImage& image = page.Image();
  image.save(QString::fromStdString(desktop_test::OutputDir() + "/printed_grid.png"));
  const CPoint corner = page.Device(0, -10), far = page.Device(70, -10);
  ASSERT_GT(far.x - corner.x, 2000);
  // The frame's bottom line is inked; the band above it inside the frame
  // (the left line aside) is paper.
  EXPECT_TRUE(Inked(image, (corner.x + far.x) / 2, corner.y));
  int inkAbove = 0;
  for (int y = corner.y - 25; y <= corner.y - 2; ++y)
    for (int x = corner.x + 3; x <= far.x + 3; ++x) inkAbove += Inked(image, x, y);
  EXPECT_EQ(inkAbove, 0);
  // Each label's ink lies below the ticks' half metre, within a label's length.
  const int tickEnd = page.Device(0, -10.5).y;
  for (double x = 0; x <= 70; x += 10) {
    const int cx = page.Device(x, -10).x;
    int first = -1;
    for (int y = corner.y + 2; y < tickEnd + 150 && first < 0; ++y)
      for (int dx = -20; dx <= 20; ++dx)
        if (dx != 0 && dx != -1 && dx != 1 && Inked(image, cx + dx, y)) first = y;
    EXPECT_GE(first, tickEnd) << x;
  }
}
