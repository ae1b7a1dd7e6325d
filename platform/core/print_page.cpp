#include "platform/core/print_page.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/controls.h"
#include "platform/core/dc.h"

CString PlacedBlock::SlotText(int slot) const {
  for (const auto& it : items)
    if (it.kind == PlacedItem::SLOT && it.slot == slot) return it.text;
  return CString();
}

bool PlacedBlock::HasSlot(int slot) const {
  for (const auto& it : items)
    if (it.kind == PlacedItem::SLOT && it.slot == slot) return true;
  return false;
}

int PrintPage::WidthTwips() const { return landscape ? kPaperLongTwips : kPaperShortTwips; }
int PrintPage::HeightTwips() const { return landscape ? kPaperShortTwips : kPaperLongTwips; }

const PlacedBlock* PrintPage::FindBlock(const CString& name, const CString& templateName, int occurrence) const {
  for (const auto& b : blocks) {
    if (b.name != name || (!templateName.IsEmpty() && b.templateName != templateName)) continue;
    if (occurrence-- == 0) return &b;
  }
  return nullptr;
}

CString PrintPage::Text() const {
  struct Piece {
    int y, x;
    size_t order;
    const CString* text;
  };
  std::vector<Piece> pieces;
  for (const auto& b : blocks)
    for (const auto& it : b.items)
      if ((it.kind == PlacedItem::TEXT || it.kind == PlacedItem::SLOT) && !it.text.IsEmpty())
        pieces.push_back({it.y1, it.x1, pieces.size(), &it.text});
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    if (a.y != b.y) return a.y > b.y;  // higher on the page first
    return a.x < b.x;
  });
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += pieces[i].y == pieces[i - 1].y ? " " : "\n";
    out += pieces[i].text->str();
  }
  return out;
}

namespace {

constexpr const char* kDefaultFace = "ＭＳ 明朝";

LOGFONT FontOf(const PlacedItem& it, int tenths) {
  LOGFONT lf;
  lf.height = -tenths * 2;  // a point is 20 twips
  lf.weight = it.bold ? FW_BOLD : FW_NORMAL;
  lf.charSet = SHIFTJIS_CHARSET;
  lf.faceName = it.face.IsEmpty() ? CString(kDefaultFace) : it.face;
  return lf;
}

// The smallest size a text is set at to fit its field or as an index, in
// tenths of a point: never under 6.5 points, the reports' smallest, which
// still reads on paper without a glass. The device sets a font in whole
// pixels, and 6.5 points are rarely a whole number of them (18.06 pixels at
// 200 dpi, set as 18: 6.48 points): the least size is 6.5 points rounded up
// to whole pixels of the page's device, given in tenths of a point at or
// just above that many pixels, so that a device rounding to the nearest
// pixel sets no fewer (at 200 dpi 6.9 points asked, 19.17 pixels, set as
// 19: 6.84 points; at 1200 dpi 6.6 points, 110 pixels). A form's own
// smaller font is kept.
constexpr int kLeastPointTenths = 65;
int LeastTenths(CDC* dc, int fontTenths) {
  // The device pixels of ten inches of the page (MM_TWIPS).
  CPoint inches[2] = {{0, 0}, {0, -14400}};
  dc->LPtoDP(inches, 2);
  const long long tenInches = std::abs(static_cast<long long>(inches[1].y) - inches[0].y);
  int least = kLeastPointTenths;
  if (tenInches > 0) {
    // A tenth of a point is tenInches / 7200 pixels.
    const long long pixels = (kLeastPointTenths * tenInches + 7199) / 7200;
    least = static_cast<int>((pixels * 7200 + tenInches - 1) / tenInches);
  }
  return std::min(least, fontTenths);
}

// Draws a text in runs (plain, lowered, raised) from its left edge at x.
void DrawRuns(CDC* dc, const PlacedItem& it, const std::vector<LabelRun>& runs, bool draw, int x, int* width) {
  int cx = x;
  for (const auto& run : runs) {
    const bool small = run.pos != LabelRun::Pos::Normal;
    const int tenths = small ? std::max(LeastTenths(dc, it.fontTenths), it.fontTenths * 7 / 10) : it.fontTenths;
    CFont font;
    font.CreateFontIndirect(FontOf(it, tenths));
    CFont* old = dc->SelectObject(&font);
    int y = it.y1;
    if (run.pos == LabelRun::Pos::Sub) y -= it.fontTenths;  // half the full height lower
    if (draw) dc->TextOut(cx, y, run.text);
    cx += dc->GetTextExtent(run.text).cx;
    dc->SelectObject(old);
  }
  if (width) *width = cx - x;
}

void DrawText(CDC* dc, const PlacedItem& it, bool subscripts) {
  if (it.text.IsEmpty()) return;
  std::vector<LabelRun> runs;
  if (subscripts) runs = ParseLabelMarkup(it.text);
  else runs.push_back(LabelRun{it.text, LabelRun::Pos::Normal});
  int width = 0;
  DrawRuns(dc, it, runs, false, 0, &width);
  // A text wider than its field is set smaller until it fits, down to half
  // its size and never under 6.5 points; the smaller text keeps the middle
  // of the line.
  PlacedItem fitted = it;
  if (it.x2 > 0 && width > it.x2) {
    const int least = std::max(LeastTenths(dc, it.fontTenths), it.fontTenths / 2);
    int tenths = std::max(least, static_cast<int>(static_cast<long long>(it.fontTenths) * it.x2 / width));
    for (;;) {
      fitted.fontTenths = tenths;
      DrawRuns(dc, fitted, runs, false, 0, &width);
      if (width <= it.x2 || tenths <= least) break;
      --tenths;
    }
    fitted.y1 = it.y1 - (it.fontTenths - fitted.fontTenths);
  }
  int x = it.x1;
  if (it.align == 1) x = it.x1 + it.x2 / 2 - width / 2;
  else if (it.align == 2) x = it.x1 + it.x2 - width;
  DrawRuns(dc, fitted, runs, true, x, nullptr);
}

}  // namespace

void DrawPrintPage(CDC* dc, const PrintPage& page) {
  if (!dc) return;
  dc->SetMapMode(MM_TWIPS);
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 0));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->SelectStockObject(NULL_BRUSH);
  for (const auto& b : page.blocks) {
    for (const auto& it : b.items) {
      switch (it.kind) {
        case PlacedItem::TEXT:
        case PlacedItem::SLOT: DrawText(dc, it, page.subscripts || b.subscripts); break;
        case PlacedItem::LINE:
        case PlacedItem::BOX: {
          CPen pen(PS_SOLID, it.penWidth, RGB(0, 0, 0));
          CPen* old = dc->SelectObject(&pen);
          if (it.kind == PlacedItem::LINE) {
            dc->MoveTo(it.x1, it.y1);
            dc->LineTo(it.x2, it.y2);
          } else {
            dc->Rectangle(std::min(it.x1, it.x2), std::max(it.y1, it.y2), std::max(it.x1, it.x2),
                          std::min(it.y1, it.y2));
          }
          dc->SelectObject(old);
          break;
        }
        case PlacedItem::FRAME: break;
      }
    }
  }
  if (page.showNumber) {
    PlacedItem num;
    num.kind = PlacedItem::TEXT;
    num.text = "- " + std::to_string(page.number) + " -";
    num.x1 = 0;
    num.x2 = page.WidthTwips();
    num.align = 1;
    num.y1 = -(page.HeightTwips() - kPageMarginBottom + 200);
    DrawText(dc, num, false);
  }
  dc->RestoreDC(saved);
}
