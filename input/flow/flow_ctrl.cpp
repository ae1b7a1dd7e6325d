/*
 * Shows a picture through a window that may be shorter, using one vertical offset that painting
 * subtracts and hit testing adds. CreateFlow supplies the picture, the content height and the
 * scroll button handlers; until a picture is set, OnDraw paints nothing. The boxes are added
 * separately with AddRectItem, so their coordinates have to agree with the picture. A press on a
 * scroll button changes the offset and repaints, while other left presses are passed to the
 * parent.
 */
#include "input/flow/flow_ctrl.h"

#include <algorithm>

#include "input/flow/flow_pictures.h"
#include "platform/core/dc.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

// ---- CFlowItem ----

CFlowItem::CFlowItem(const CRect* rc, int id)
    : left(rc->left), top(rc->top), right(rc->right), bottom(rc->bottom), id(static_cast<UINT>(id)) {}

CFlowItem::CFlowItem(int l, int t, int r, int b, UINT i) : left(l), top(t), right(r), bottom(b), id(i) {}

UINT CFlowItem::GetIdFromPoint(const CPoint* pt) const {
  return (pt->x >= left && pt->x < right && pt->y >= top && pt->y < bottom) ? id : 0;
}

// ---- CFlowCtrl ----

namespace {
bool g_cursorsLoaded = false;
// An RGB colour has a zero top byte, so this value cannot equal a real mark colour.
constexpr COLORREF kNoMark = 0xFFFFFFFF;

// The box frame of the current command: a picture colour of a box and the
// darker colour of its family.
COLORREF MarkColour(COLORREF c) {
  // The cases are in 0xBBGGRR order and must equal the fills of flow::GroupColour: RGB(255, 223,
  // 159) is 0x9FDFFF. A fill changed there alone would leave the current box without a frame.
  switch (c) {
    case 0x9FDFFF: return 0x0000BF;
    case 0xCFFFCF: return 0x3F3F00;
    case 0xFFFFBF: return 0xFF0000;
    default: return kNoMark;
  }
}
}  // namespace

CFlowCtrl::CFlowCtrl() = default;

CFlowCtrl::~CFlowCtrl() {
  // The array holds plain pointers made by AddRectItem, so the items are freed here.
  for (int i = 0; i < items_.GetSize(); ++i) delete items_[i];
}

void CFlowCtrl::LoadCursorSet() { g_cursorsLoaded = true; }
bool CFlowCtrl::CursorsLoaded() { return g_cursorsLoaded; }

BOOL CFlowCtrl::CreateFlow(const char* caption, CWnd* parent, UINT bitmapId, int contentHeight) {
  if (!parent) return FALSE;
  SetParent(parent);
  SetWindowText(caption);
  SetDlgCtrlID(0xFFFF);
  SetBitmap(bitmapId);
  contentHeight_ = contentHeight;
  OnCommand(kUpButton, [this] { OnFlowUp(); });
  OnCommand(kDownButton, [this] { OnFlowDown(); });
  return TRUE;
}

CBitmap* CFlowCtrl::SetBitmap(UINT bitmapId) {
  picture_ = std::make_unique<CBitmap>(flow::DrawFlowPicture(bitmapId));
  bitmapId_ = bitmapId;
  return picture_.get();
}

int CFlowCtrl::AddRectItem(int left, int top, int right, int bottom, UINT id) {
  return items_.Add(new CFlowItem(left, top, right, bottom, id));
}

CRect CFlowCtrl::GetRectFromCommandId(UINT id) const {
  for (int i = 0; i < items_.GetSize(); ++i)
    if (items_[i]->Id() == id) return items_[i]->Box();
  return CRect(0, 0, 0, 0);
}

UINT CFlowCtrl::GetMapedCommandId(CPoint* pt) const {
  CRect rc;
  GetClientRect(&rc);
  if (!rc.PtInRect(*pt)) return 0;
  // This changes the caller's point: a second call with the same point would add the offset twice.
  // The window test has to come first because it needs the client y. At offset 50, client y 30 is
  // looked up as picture y 80.
  pt->y += offset_;
  for (int i = 0; i < items_.GetSize(); ++i)
    if (UINT id = items_[i]->GetIdFromPoint(pt)) return id;
  return 0;
}

CursorKind CFlowCtrl::GetCursorHandle(CPoint pt) const {
  return GetMapedCommandId(&pt) != 0 ? CursorKind::Hand : CursorKind::Arrow;
}

void CFlowCtrl::ShowBitmap(CDC* dc) {
  CRect rc;
  GetClientRect(&rc);
  const int w = picture_->Width(), h = picture_->Height();
  if (w < rc.Width()) dc->FillSolidRect(w, 0, rc.Width() - w, rc.Height(), kBackground);
  // With a 400 high picture, offset 150 and a 300 high window, 250 rows of picture remain and the
  // 50 rows from y 250 are filled.
  if (h - offset_ < rc.Height()) dc->FillSolidRect(0, h - offset_, rc.Width(), rc.Height() - (h - offset_), kBackground);
  dc->DrawBitmap(0, 0, *picture_, 0, offset_, std::min(w, rc.Width()), std::max(0, std::min(h - offset_, rc.Height())));

  const UINT current = static_cast<UINT>(AfxGetMainWnd()->SendMessage(UM_GET_COMMAND_ID, 0, 0));
  if (current == 0) return;
  CRect box = GetRectFromCommandId(current);
  if (box == CRect(0, 0, 0, 0)) return;
  box.OffsetRect(0, -offset_);
  // Clips the box to the window. In a 300 high window, a box at 320 to 355 becomes top 300 and
  // bottom 299, so the loop below does not run.
  if (box.top < 0) box.top = 0;
  if (box.bottom < 0) box.bottom = 0;
  if (box.top > rc.Height()) box.top = rc.Height();
  if (box.bottom > rc.Height() - 1) box.bottom = rc.Height() - 1;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      // The band is three pixels wide inside the box. With right at 170 it covers 167 to 169; x
      // 170 also passes the test, but there the picture has its grey outline, which has no mark
      // colour.
      const bool band = x <= box.left + 2 || x >= box.right - 3 || y <= box.top + 2 || y >= box.bottom - 3;
      if (!band) continue;
      // The colour comes from the unscrolled picture, so the offset is added back. Pixels of other
      // colours, such as text, stay as they are.
      const COLORREF mark = MarkColour(picture_->GetPixel(x, y + offset_));
      if (mark != kNoMark) dc->SetPixel(x, y, mark);
    }
  }
}

void CFlowCtrl::OnDraw(CDC* dc) {
  if (!picture_) return;
  ShowBitmap(dc);
  // The buttons are drawn last because they lie over the picture.
  DrawScrollButton(dc, UpButtonRect(), true);
  DrawScrollButton(dc, DownButtonRect(), false);
}

CRect CFlowCtrl::UpButtonRect() const {
  CRect rc;
  GetClientRect(&rc);
  return CRect(rc.Width() - 22, 2, rc.Width() - 2, 22);
}

CRect CFlowCtrl::DownButtonRect() const {
  CRect rc;
  GetClientRect(&rc);
  return CRect(rc.Width() - 22, rc.Height() - 22, rc.Width() - 2, rc.Height() - 2);
}

void CFlowCtrl::DrawScrollButton(CDC* dc, const CRect& rc, bool up) const {
  if (rc.Width() <= 0 || rc.Height() <= 0) return;
  dc->FillSolidRect(&rc, RGB(212, 208, 200));
  CPen dark(PS_SOLID, 1, RGB(64, 64, 64));
  CBrush arrow(RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&dark);
  CBrush* oldBrush = dc->SelectObject(&arrow);
  dc->MoveTo(rc.left, rc.bottom - 1);
  dc->LineTo(rc.right - 1, rc.bottom - 1);
  dc->LineTo(rc.right - 1, rc.top);
  const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
  const int d = up ? 1 : -1;  // the arrow's point is up or down
  // For the up button of a 100 wide window the centre is (88, 12), so the base lies at y 15 and
  // the point at y 9.
  const CPoint tri[3] = {CPoint(cx - 5, cy + 3 * d), CPoint(cx + 5, cy + 3 * d), CPoint(cx, cy - 3 * d)};
  dc->Polygon(tri, 3);
  // The old objects go back before the local pen and brush are destroyed.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void CFlowCtrl::OnSize(int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  Invalidate(TRUE);
}

void CFlowCtrl::OnFlowUp() {
  // Stops at the top: from 170 the offsets are 120, 70, 20 and 0.
  offset_ = offset_ <= kScrollStep ? 0 : offset_ - kScrollStep;
  Invalidate(TRUE);
}

void CFlowCtrl::OnFlowDown() {
  CRect rc;
  GetClientRect(&rc);
  const int h = rc.Height(), H = contentHeight_;
  // The largest offset is H - h. With content 400 and window 230 the steps are 50, 100, 150 and
  // 170. If the window has grown since, the else branch pulls the offset back to that limit, or to
  // 0 when everything fits.
  if (h + offset_ < H)
    offset_ = offset_ + kScrollStep < H - h ? offset_ + kScrollStep : H - h;
  else
    offset_ = H - h < 0 ? 0 : H - h;
  Invalidate(TRUE);
}

void CFlowCtrl::OnLButtonDown(UINT /*flags*/, CPoint pt) {
  // The scroll buttons are tested first, so a press on one never reaches a box beneath it.
  if (UpButtonRect().PtInRect(pt)) {
    OnCmdMsg(kUpButton);
    return;
  }
  if (DownButtonRect().PtInRect(pt)) {
    OnCmdMsg(kDownButton);
    return;
  }
  // The parent gets the client point without the scroll offset.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_PARENTNOTIFY, WM_LBUTTONDOWN, MakePointParam(pt));
}

void CFlowCtrl::OnMouseMove(UINT /*flags*/, CPoint pt) { mouse_ = pt; }
