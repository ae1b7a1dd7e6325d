/*
 * Keeps one process-wide map from picture id to title and draws a panel with the title found
 * there. An unregistered id still gets its panel, with no text.
 */
#include "platform/core/picture_stand_in.h"

#include <map>

#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace plat {

namespace {
// Built on first use, so a registrar running during static initialization finds the map ready.
std::map<int, CString>& PictureTitles() {
  static std::map<int, CString> titles;
  return titles;
}
}  // namespace

void RegisterPictureTitles(const PictureTitleEntry* entries, int count) {
  for (int i = 0; i < count; ++i) PictureTitles()[entries[i].id] = entries[i].title;
}

CString PictureTitle(int bitmapId) {
  const auto it = PictureTitles().find(bitmapId);
  return it == PictureTitles().end() ? CString() : it->second;
}

void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight) {
  if (!dc || bitmapId == 0) return;
  dc->FillSolidRect(&frame, RGB(244, 246, 250));
  CPen pen(PS_SOLID, highlight ? 3 : 1, highlight ? RGB(255, 0, 0) : RGB(128, 128, 128));
  CPen* oldPen = dc->SelectObject(&pen);
  // The null brush keeps Rectangle from painting over the panel colour.
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  // The old objects go back before pen is destroyed at the end of the scope.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  const CString title = PictureTitle(bitmapId);
  const CSize size = dc->GetTextExtent(title);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(64, 64, 96));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  // A title 80 wide in a frame 200 wide starts 60 in; a wider title overhangs both sides equally.
  dc->TextOut(frame.left + (frame.Width() - size.cx) / 2, frame.top + (frame.Height() - size.cy) / 2, title);
  dc->SelectObject(oldFont);
}
}  // namespace plat
