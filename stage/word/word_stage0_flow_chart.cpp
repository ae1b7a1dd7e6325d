// The design flow chart of the complete Word report as a picture: the
// printed stage-0 report lays the chart out (its form, boxes, arrows and
// values); its pages are drawn again into one picture, from the chart's
// first box down to its last block, and handed to the Word-output module.
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/dc.h"
#include "platform/core/desktop.h"
#include "platform/core/print_job.h"
#include "platform/core/print_page.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage0.h"
#include "stage/word/stage_print_word.h"

namespace {
// The picture has this many pixels for each pixel at 96 dpi (288 dpi): the
// module places it at the text width, where it prints sharp.
constexpr int kFlowChartScale = 3;
constexpr int kTwipsPerPixel = 15;    // at 96 dpi
constexpr int kFlowChartMargin = 60;  // twips of white around the drawing

// The part of a page the chart covers, in page twips (y negative downwards:
// top above bottom).
struct ChartExtent {
  int left = INT_MAX;
  int right = INT_MIN;
  int top = INT_MIN;
  int bottom = INT_MAX;
  bool Empty() const { return left >= right || bottom >= top; }
};

// From the first box of the first page (the page head above it is the
// report's own title), from the top of later pages, down to the last block.
ChartExtent ExtentOf(const PrintPage& page, bool fromFirstBox) {
  ChartExtent e;
  int firstBox = INT_MIN;
  for (const PlacedBlock& b : page.blocks) {
    e.top = std::max(e.top, b.top);
    e.bottom = std::min(e.bottom, b.top - b.height);
    for (const PlacedItem& it : b.items) {
      const bool text = it.kind == PlacedItem::TEXT || it.kind == PlacedItem::SLOT;
      if (text && it.text.IsEmpty()) continue;
      e.left = std::min(e.left, text ? it.x1 : std::min(it.x1, it.x2));
      e.right = std::max(e.right, text ? it.x1 + std::max(it.x2, 0) : std::max(it.x1, it.x2));
      if (it.kind == PlacedItem::BOX) firstBox = std::max(firstBox, std::max(it.y1, it.y2));
    }
  }
  if (fromFirstBox && firstBox != INT_MIN) e.top = firstBox;
  if (e.Empty()) return e;
  e.left -= kFlowChartMargin;
  e.right += kFlowChartMargin;
  e.top += kFlowChartMargin;
  e.bottom -= kFlowChartMargin;
  return e;
}

// The page at k times its size (positions, field widths, fonts and pens), so
// that drawn at 96 dpi it has the detail of k × 96 dpi.
PrintPage ScaledPage(const PrintPage& page, int k) {
  PrintPage out = page;
  out.frames.clear();
  for (PlacedBlock& b : out.blocks) {
    b.top *= k;
    b.height *= k;
    for (PlacedItem& it : b.items) {
      it.x1 *= k;
      it.y1 *= k;
      it.x2 *= k;
      it.y2 *= k;
      it.fontTenths *= k;
      it.penWidth *= k;
    }
  }
  return out;
}
}  // namespace

CBitmap CStagePrintWord::FlowChartPicture(const CInsAll3& job) {
  std::vector<std::pair<const PrintPage*, ChartExtent>> parts;
  int left = INT_MAX;
  int right = INT_MIN;
  int height = 0;
  for (const PrintPage& page : job.GetPages()) {
    const ChartExtent e = ExtentOf(page, parts.empty());
    if (e.Empty()) continue;
    parts.emplace_back(&page, e);
    left = std::min(left, e.left);
    right = std::max(right, e.right);
    height += e.top - e.bottom;
  }
  if (parts.empty()) return CBitmap();
  const int k = kFlowChartScale;
  std::unique_ptr<ImageSurface> surface =
      plat::CreateImage((right - left) * k / kTwipsPerPixel, height * k / kTwipsPerPixel, RGB(255, 255, 255));
  if (!surface) return CBitmap();
  CDC& dc = surface->DC();
  int y = 0;  // pixels drawn above the part
  for (const auto& [page, e] : parts) {
    dc.SetWindowOrg(left * k, e.top * k);
    dc.SetViewportOrg(0, y);
    DrawPrintPage(&dc, ScaledPage(*page, k));
    y += (e.top - e.bottom) * k / kTwipsPerPixel;
  }
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  return surface->Bitmap();
}

int CStagePrintWord::WordStage0FlowChart() {
  if (!m_pWord || !m_pStage0) return 0;
  CInsAll3 job;
  job.BeginPrinting();
  m_pStage0->PrintKohoFlowOn(&job);
  CBitmap picture = FlowChartPicture(job);
  job.EndPrinting();
  // A chart that could not be drawn leaves its place empty.
  if (picture.IsEmpty()) return 0;
  const int lines = PictureLines(picture.Width(), picture.Height());
  m_pWord->InsertPicture("FLOW_CHART", std::move(picture));
  return lines;
}
