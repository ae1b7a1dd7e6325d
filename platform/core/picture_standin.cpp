#include "platform/core/picture_standin.h"

#include <vector>

#include "platform/core/dc.h"

namespace plat {
namespace {
std::vector<PictureTitleEntry>& TitleTable() {
  static std::vector<PictureTitleEntry> table;
  return table;
}

void DrawTitledPanel(CDC* dc, const CRect& frame, const CString& title, bool highlight, bool dimmed) {
  auto shade = [dimmed](COLORREF c) { return dimmed ? DimColour(c) : c; };
  dc->FillSolidRect(&frame, shade(RGB(244, 246, 250)));
  CPen pen(PS_SOLID, highlight ? 3 : 1, shade(highlight ? RGB(255, 0, 0) : RGB(128, 128, 128)));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  const CSize size = dc->GetTextExtent(title);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(shade(RGB(64, 64, 96)));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(frame.left + (frame.Width() - size.cx) / 2, frame.top + (frame.Height() - size.cy) / 2, title);
  dc->SelectObject(oldFont);
}
}  // namespace

void RegisterPictureTitles(const PictureTitleEntry* entries, size_t count) {
  TitleTable().insert(TitleTable().end(), entries, entries + count);
}

CString PictureTitle(int bitmapId) {
  const std::vector<PictureTitleEntry>& table = TitleTable();
  for (auto it = table.rbegin(); it != table.rend(); ++it)
    if (it->id == bitmapId) return it->title;
  return "";
}

COLORREF DimColour(COLORREF c) {
  auto dim = [](int v) { return static_cast<int>(v / 1.5); };
  return RGB(dim(GetRValue(c)), dim(GetGValue(c)), dim(GetBValue(c)));
}

void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight, bool dimmed) {
  if (!dc || bitmapId == 0) return;
  DrawTitledPanel(dc, frame, PictureTitle(bitmapId), highlight, dimmed);
}

void DrawPictureStandIn(CDC* dc, const CRect& frame, const CString& title, bool highlight) {
  if (!dc) return;
  DrawTitledPanel(dc, frame, title, highlight, false);
}
}  // namespace plat
