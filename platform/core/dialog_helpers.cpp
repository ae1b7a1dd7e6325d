/*
 * Moves pictures, rectangles and tab pages between dialogs and their controls. Pixels travel as a
 * byte buffer: GetDib24 builds it, DimDib24 darkens it and SetDib24 writes it back, and DimPicture
 * runs the three in that order. Both functions that accept a buffer check it with DibShape first
 * and change nothing when it fails. The control helpers find their target by dynamic_cast and give
 * it a freshly filled ControlPicture; a null or unsuitable window leads to an early return. No
 * state is kept here between calls.
 */
#include "platform/core/dialog_helpers.h"

#include <cstdlib>

#include "platform/core/bitmap.h"
#include "platform/core/clipboard.h"
#include "platform/core/dialog.h"
#include "platform/core/window.h"

namespace {
// 14 bytes of file header plus 40 of information header; the pixel rows start at this offset.
constexpr int kHeaderBytes = 54;

// Lowest byte first, whatever the machine's byte order. The caller makes sure that at + bytes lies
// inside the buffer.
void PutLE(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The top byte is widened before the shift, because a byte of 128 or more shifted by 24 would not
// fit a signed int.
std::uint32_t GetLE(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Rounds up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
int RowBytes(int width) { return (width * 3 + 3) / 4 * 4; }

// The size of a whole DIB buffer; false for one too short for its header's size.
bool DibShape(const std::vector<std::uint8_t>& dib, int& width, int& height, int& row) {
  if (dib.size() < kHeaderBytes) return false;
  width = static_cast<int>(GetLE(dib, 18));
  height = static_cast<int>(GetLE(dib, 22));
  // The cap on both sides keeps width * 3 within an int in RowBytes. A negative height, which
  // marks a top-down DIB, is refused too.
  if (width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20)) return false;
  row = RowBytes(width);
  return dib.size() >= kHeaderBytes + static_cast<size_t>(row) * height;
}
}  // namespace

// A dialog larger than the window gets a negative offset and sticks out on both sides; nothing is
// clipped.
CRect GetDlgCenterRect(const CRect& window, const CRect& dialog) {
  const int w = dialog.Width();
  const int h = dialog.Height();
  const int left = window.left + (window.Width() - w) / 2;
  const int top = window.top + (window.Height() - h) / 2;
  return CRect(left, top, left + w, top + h);
}

CRect GetDlgCenterRect(CWnd* window, CWnd* dialog) {
  if (!window || !dialog) return CRect();
  CRect w, d;
  window->GetWindowRect(&w);
  dialog->GetWindowRect(&d);
  return GetDlgCenterRect(w, d);
}

std::vector<std::uint8_t> GetDib24(const CBitmap& picture, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const int row = RowBytes(width);
  const size_t size = kHeaderBytes + static_cast<size_t>(row) * height;
  // Zero-filled, so the header fields not set below and the row padding are already 0.
  std::vector<std::uint8_t> dib(size, 0);
  dib[0] = 'B';
  dib[1] = 'M';
  PutLE(dib, 2, static_cast<std::uint32_t>(size), 4);
  PutLE(dib, 10, kHeaderBytes, 4);
  PutLE(dib, 14, 40, 4);
  PutLE(dib, 18, static_cast<std::uint32_t>(width), 4);
  PutLE(dib, 22, static_cast<std::uint32_t>(height), 4);
  PutLE(dib, 26, 1, 2);
  PutLE(dib, 28, 24, 2);
  for (int y = 0; y < height; ++y) {
    // Bottom-up: the first row stored is the picture's last.
    std::uint8_t* out = &dib[kHeaderBytes + static_cast<size_t>(row) * (height - 1 - y)];
    for (int x = 0; x < width; ++x) {
      const COLORREF c = picture.GetPixel(x, y);
      out[3 * x] = GetBValue(c);
      out[3 * x + 1] = GetGValue(c);
      out[3 * x + 2] = GetRValue(c);
    }
  }
  return dib;
}

void DimDib24(std::vector<std::uint8_t>& dib) {
  int width = 0, height = 0, row = 0;
  if (!DibShape(dib, width, height, row)) return;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* p = &dib[kHeaderBytes + static_cast<size_t>(row) * y];
    // Stops at width * 3, which leaves the padding bytes untouched. Row order does not matter
    // here, so the rows are taken as stored.
    for (int i = 0; i < width * 3; ++i) p[i] = static_cast<std::uint8_t>(p[i] / 1.5);
  }
}

void SetDib24(CBitmap& picture, const std::vector<std::uint8_t>& dib) {
  int width = 0, height = 0, row = 0;
  if (!DibShape(dib, width, height, row)) return;
  for (int y = 0; y < height; ++y) {
    // The same row flip as in GetDib24; the two must agree or the picture would come back upside
    // down.
    const std::uint8_t* in = &dib[kHeaderBytes + static_cast<size_t>(row) * (height - 1 - y)];
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, RGB(in[3 * x + 2], in[3 * x + 1], in[3 * x]));
  }
}

// An empty size gives an empty buffer, which the next two steps ignore, so the picture stays as it
// is.
void DimPicture(CBitmap& picture, int width, int height) {
  std::vector<std::uint8_t> dib = GetDib24(picture, width, height);
  DimDib24(dib);
  SetDib24(picture, dib);
}

namespace {
// Null when the window is no CDialog, the id is absent or the item is no CControl; callers test
// only this one result.
CControl* PictureControl(CWnd* dialog, int controlId) {
  auto* dlg = dynamic_cast<CDialog*>(dialog);
  return dlg ? dynamic_cast<CControl*>(dlg->GetDlgItem(controlId)) : nullptr;
}
}  // namespace

void ChangePic(CWnd* dialog, int controlId, int bitmapId, int margin, bool intoControl) {
  CControl* ctl = PictureControl(dialog, controlId);
  if (!ctl) return;
  ControlPicture p;
  p.bitmapId = bitmapId;
  p.margin = intoControl ? margin : 0;
  ctl->SetPicture(p);
}

void PaintPic(CWnd* window, COLORREF colour) {
  auto* ctl = dynamic_cast<CControl*>(window);
  if (!ctl) {
    if (window) window->Invalidate();
    return;
  }
  ControlPicture p;
  p.fill = true;
  p.fillColour = colour;
  ctl->SetPicture(p);
}

void ChangePicHighLight(CWnd* dialog, int controlId, int bitmapId, int frameBitmapId, int selected, int own,
                        int margin, int border) {
  CControl* ctl = PictureControl(dialog, controlId);
  if (!ctl) return;
  ControlPicture p;
  p.bitmapId = bitmapId;
  p.margin = margin;
  if (selected == own) {
    p.frameBitmapId = frameBitmapId;
    // -1 means no frame picture, so the border width is dropped as well.
    p.border = frameBitmapId == -1 ? 0 : border;
  } else {
    p.dimmed = true;
  }
  ctl->SetPicture(p);
}

bool CheckChangeGEditFocus(CWnd* dialog) {
  // The numeric edit takes every keystroke it accepts at once; what can still
  // be pending is a shown text that is not the value it holds.
  auto* dlg = dynamic_cast<CDialog*>(dialog);
  auto* edit = dlg ? dynamic_cast<CZ_Edit*>(dlg->GetFocus()) : nullptr;
  if (!edit || edit->IsTextMode()) return true;
  CString shown = edit->GetText();
  shown.Trim();
  // An empty field matches only a value of NO_VALUE.
  if (shown.IsEmpty()) return edit->GetValue() == NO_VALUE;
  char* end = nullptr;
  const double typed = std::strtod(shown.c_str(), &end);
  if (!end || *end) return false;
  // Both numbers are compared as the edit would print them, so a shown "1.5" agrees with a held
  // 1.50, and digits beyond the shown decimals do not count as a change.
  return edit->Format(typed) == edit->Format(edit->GetValue());
}

void SetTabPage(CWnd* page, CWnd* tab, const CString& caption, int dialogId, int index) {
  auto* tabs = dynamic_cast<CTabCtrl*>(tab);
  auto* dlg = dynamic_cast<CDialog*>(page);
  if (!tabs || !dlg) return;
  tabs->InsertItem(index, caption);
  // The page lies on the tab control's dialog, which shows its child pages.
  dlg->Create(static_cast<UINT>(dialogId), tabs->GetParent());
}

CRect GetTabPicRect(CWnd* dialog, CWnd* tab, int controlId) {
  auto* dlg = dynamic_cast<CDialog*>(dialog);
  CWnd* ctl = dlg ? dlg->GetDlgItem(controlId) : nullptr;
  if (!ctl || !tab) return CRect();
  CRect rc, tr;
  ctl->GetWindowRect(&rc);
  tab->GetWindowRect(&tr);
  // Both rectangles are in screen coordinates, so subtracting the tab's corner makes the result
  // relative to it.
  rc.OffsetRect(-tr.left, -tr.top);
  return rc;
}

CRect GetDlgClientRect(CWnd* dialog, int controlId) {
  auto* dlg = dynamic_cast<CDialog*>(dialog);
  CWnd* ctl = dlg ? dlg->GetDlgItem(controlId) : nullptr;
  if (!ctl) return CRect();
  CRect rc;
  ctl->GetWindowRect(&rc);
  dlg->ScreenToClient(&rc);
  return rc;
}

int SetClipboardText(const CString& text) {
  plat::PutClipboardText(text);
  return 1;
}
