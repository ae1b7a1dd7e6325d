/*
 * Draws the owner-drawn buttons and keeps a five-stop colour scale in step with the buttons
 * attached to its stops. A stop's colour is held twice, in the box and in its button: SetColor on
 * the box pushes the colour to the button, and an accepted pick in a button makes the box pull the
 * colours of its attached buttons. Attaching copies no colour, so one of these two calls has to
 * follow before both sides agree. Box and buttons hold plain pointers to each other and delete
 * nothing, so each must exist as long as the other may use it.
 */
#include "stage/dialogs/color_buttons.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/common_dialogs.h"
#include "platform/core/cp932.h"
#include "platform/core/dc.h"
#include "platform/core/dialog.h"
#include "platform/core/ui.h"

namespace {
// A palette-relative grey: the flag 0x02000000 over the grey level.
constexpr COLORREF PaletteGrey(int level) { return 0x02000000u | RGB(level, level, level); }

void Line(CDC* dc, int x1, int y1, int x2, int y2, COLORREF c) {
  CPen pen(PS_SOLID, 1, c);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->SelectObject(old);
}
}  // namespace

void DrawGradedBorder(CDC* dc, CRect rc, int rings) {
  const int n = std::abs(rings);
  // Each pass draws one ring and shrinks rc, which is a copy, so the caller's rectangle stays as
  // it was. With two rings the first has light 192 + 63 = 255 and dark 255 / 2 = 127, the second
  // light 192 + 31 = 223 and dark 255 / 3 = 85.
  for (int i = 0; i < n; ++i) {
    COLORREF light, dark;
    if (n == 1) {
      light = RGB(255, 255, 255);
      dark = RGB(128, 128, 128);
    } else {
      light = PaletteGrey(192 + 63 / (i + 1));
      dark = PaletteGrey((255 / (i + 2)) % 256);
    }
    COLORREF topLeft = rings > 0 ? light : dark;
    COLORREF bottomRight = rings > 0 ? dark : light;
    // A sunken border of two or more rings ends in a near-black lower right edge on its innermost
    // ring.
    if (rings < 0 && n > 1 && i == n - 1) bottomRight = RGB(1, 1, 1);
    // LineTo leaves out its end point, so the lines stop one pixel short of right and bottom. The
    // lower and right lines start one pixel in, which leaves the corners they share with the upper
    // and left lines in the topLeft colour.
    Line(dc, rc.left, rc.top, rc.right, rc.top, topLeft);
    Line(dc, rc.left, rc.top, rc.left, rc.bottom, topLeft);
    Line(dc, rc.left + 1, rc.bottom - 1, rc.right, rc.bottom - 1, bottomRight);
    Line(dc, rc.right - 1, rc.top + 1, rc.right - 1, rc.bottom, bottomRight);
    rc.DeflateRect(1, 1);
  }
}

// ---- CColorTextButton ----

BOOL CColorTextButton::SubclassDlgItem(UINT id, CWnd* parent, COLORREF face, COLORREF text, COLORREF disabledText,
                                       int rings) {
  if (!CButton::SubclassDlgItem(id, parent)) return FALSE;
  face_ = face;
  text_ = text;
  disabled_ = disabledText;
  rings_ = rings;
  Invalidate();
  return TRUE;
}

void CColorTextButton::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = dis->pDC;
  const CRect r = dis->rcItem;
  CRect inner = r;
  inner.DeflateRect(4, 4);
  // The window text, up to 511 characters.
  const CString whole = GetWindowText();
  const std::string& all = whole.str();
  size_t end = 0;
  // Steps by whole code points, so that the cut does not fall inside a multi-byte character.
  for (int n = 0; n < 511 && end < all.size(); ++n) NextCodePoint(all, end);
  const CString text(all.substr(0, end));
  auto drawText = [&](COLORREF c) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(c);
    CFont* old = dc->SelectObject(static_cast<CFont*>(CDC::GetStockObject(DEFAULT_GUI_FONT)));
    const CSize size = dc->GetTextExtent(text);
    // The position below is the text's upper left corner, so the alignment has to be left and top.
    // A text 40 wide in a button 100 wide starts 30 from the left.
    const UINT align = dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(r.left + (r.Width() - size.cx) / 2, r.top + (r.Height() - size.cy) / 2, text);
    dc->SetTextAlign(align);
    dc->SelectObject(old);
  };
  auto focusRect = [&] {
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
    dc->Rectangle(&inner);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  };
  dc->FillSolidRect(&r, face_);
  DrawGradedBorder(dc, r, rings_);
  drawText(text_);
  if (dis->itemState & ODS_FOCUS) {
    focusRect();
    // The pressed look paints over what was just drawn: face, one sunken ring whatever rings_
    // says, text, and the focus frame again because the fill erased it.
    if (dis->itemState & ODS_SELECTED) {
      dc->FillSolidRect(&r, face_);
      DrawGradedBorder(dc, r, -1);
      drawText(text_);
      focusRect();
    }
  } else if (dis->itemState & ODS_DISABLED) {
    drawText(disabled_);
  }
}

// ---- CColorButton ----

CColorButton::CColorButton() {}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = dis->pDC;
  CRect r = dis->rcItem;
  const bool pressed = (dis->itemState & ODS_SELECTED) != 0;
  if (pressed) r.OffsetRect(1, 1);
  const int cy = (r.top + r.bottom) / 2;
  // A wedge pointing left with a blunt tip, reaching one pixel past the item on both sides. For an
  // item from (0, 0) to (20, 10) the corners are (21, 1), (-1, 4), (-1, 5) and (21, 9).
  const CPoint a(r.right + 1, r.top + 1), b(r.left - 1, cy - 1), c(r.left - 1, cy), d(r.right + 1, r.bottom - 1);
  const CPoint pts[] = {a, b, c, d, a};
  CBrush brush(color_);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Polygon(pts, 5);
  dc->SelectObject(oldBrush);
  const COLORREF shade = RGB(100, 80, 80), white = RGB(255, 255, 255);
  CPen thick(PS_SOLID, 2, pressed ? white : shade);
  // oldPen keeps the pen the DC came with. The thin pen later replaces the thick one without being
  // remembered, so putting oldPen back releases both before they are destroyed.
  CPen* oldPen = dc->SelectObject(&thick);
  dc->MoveTo(c);
  dc->LineTo(d);
  CPen thin(PS_SOLID, 1, pressed ? shade : white);
  dc->SelectObject(&thin);
  dc->MoveTo(a);
  dc->LineTo(b);
  dc->MoveTo(d);
  dc->LineTo(a);
  dc->SelectObject(oldPen);
}

void CColorButton::OnClicked() {
  CColorDialog dlg(color_, 0, GetParent());
  if (dlg.DoModal() != IDOK) return;
  // The new colour must be stored before the box is told, because the box reads it back through
  // GetColor. A cancelled choice has returned already and changes nothing.
  color_ = dlg.GetColor();
  if (box_) {
    box_->SetColorByAttachedButton();
    box_->Invalidate();
  }
  Invalidate();
}

// ---- CSmoothColorBox ----

CSmoothColorBox::CSmoothColorBox() { std::fill(std::begin(colors_), std::end(colors_), RGB(255, 255, 255)); }

void CSmoothColorBox::AttachSelectButton(int index, CColorButton* button) {
  // Indexes outside 0 to 4 are ignored; a null button empties the slot.
  if (index < 0 || index > 4) return;
  buttons_[index] = button;
  if (button) button->SetSmoothColorBox(this);
}

void CSmoothColorBox::SetColor(int index, COLORREF c) {
  if (index < 0 || index > 4) return;
  colors_[index] = c;
  // The button's SetColor does not report back to the box, so this cannot loop.
  if (buttons_[index]) buttons_[index]->SetColor(c);
}

COLORREF CSmoothColorBox::GetColor(int index) const { return index >= 0 && index <= 4 ? colors_[index] : 0; }

// Stops without a button keep the colour they have.
void CSmoothColorBox::SetColorByAttachedButton() {
  for (int i = 0; i < 5; ++i)
    if (buttons_[i]) colors_[i] = buttons_[i]->GetColor();
}

void CSmoothColorBox::ColorAverages() {
  // Stops 1-3 at a fifth, two fifths and three fifths of the way from stop 0 to stop 4.
  const COLORREF c0 = colors_[0], c4 = colors_[4];
  for (int i = 1; i <= 3; ++i) {
    // From 0 to 255 the stops become 51, 102 and 153; stop 4 keeps 255, so the last section covers
    // two fifths of the way. Going through SetColor hands the mixed colours to the attached
    // buttons too.
    auto mix = [i](int a, int b) { return a + (b - a) * i / 5; };
    SetColor(i, RGB(mix(GetRValue(c0), GetRValue(c4)), mix(GetGValue(c0), GetGValue(c4)), mix(GetBValue(c0), GetBValue(c4))));
  }
  Invalidate();
}

void CSmoothColorBox::Paint(const CRect& rc, CDC* dc) {
  const int h = rc.bottom - rc.top;
  if (h == 0) return;
  for (int y = rc.top; y <= rc.bottom; ++y) {
    // Picks one of four sections between neighbouring stops. The loop includes rc.bottom, where
    // the quotient is 4, so it is held at 3 to keep d + 1 within the five colours. With a height
    // of 100 and y 30 below the top, d is 1, the section runs from 25 to 50 and t is 0.2.
    const int d = std::min(4 * (y - rc.top) / h, 3);
    const int s = rc.top + h * d / 4, e = rc.top + h * (d + 1) / 4;
    // In a very low box a section can have no height: with a height of 2, section 2 starts and
    // ends at 1. The test avoids a division by zero.
    const double t = e == s ? 0.0 : static_cast<double>(y - s) / (e - s);
    auto ch = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
    const COLORREF a = colors_[d], b = colors_[d + 1];
    const COLORREF c = RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)), ch(GetBValue(a), GetBValue(b)));
    CPen pen(PS_SOLID, 1, c);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(rc.left, y);
    dc->LineTo(rc.right, y);
    dc->SelectObject(old);
  }
  for (CColorButton* b : buttons_)
    if (b) b->Invalidate();
}
