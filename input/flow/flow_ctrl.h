// One stage's flow chart: a picture of the stage's commands as boxes,
// scrolled vertically in a small window with two scroll buttons, boxes that
// map a picture point to a menu command, a hand cursor over them, and a dark
// frame round the box of the command that is current in the active document
// (asked of the main window with UM_GET_COMMAND_ID whenever it paints).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/bitmap.h"
#include "platform/core/view.h"

// A box of the picture and the command it stands for.
class CFlowItem {
 public:
  CFlowItem(const CRect* rc, int id);
  CFlowItem(int left, int top, int right, int bottom, UINT id);
  // The id when the point lies in the box (left and top inclusive, right and
  // bottom exclusive), else 0.
  UINT GetIdFromPoint(const CPoint* pt) const;
  CRect Box() const { return CRect(left, top, right, bottom); }
  UINT Id() const { return id; }

 private:
  int left, top, right, bottom;
  UINT id;
};

// A left-button press in a flow pane, told to the pane's parent:
// WM_PARENTNOTIFY with wParam WM_LBUTTONDOWN and the client point in lParam.
enum : UINT { WM_PARENTNOTIFY = 0x0210, WM_LBUTTONDOWN = 0x0201 };
inline LPARAM MakePointParam(CPoint pt) {
  return static_cast<LPARAM>((static_cast<UINT>(pt.x) & 0xFFFF) | ((static_cast<UINT>(pt.y) & 0xFFFF) << 16));
}
inline CPoint PointFromParam(LPARAM l) {
  return CPoint(static_cast<short>(l & 0xFFFF), static_cast<short>((l >> 16) & 0xFFFF));
}

class CFlowCtrl : public CPaintWnd {
 public:
  static constexpr UINT kUpButton = 1124;
  static constexpr UINT kDownButton = 1125;
  static constexpr int kButtonSize = 20;
  static constexpr int kScrollStep = 50;
  // The colour beside and below the picture.
  static constexpr COLORREF kBackground = 0xD8E9EC;

  CFlowCtrl();
  ~CFlowCtrl() override;

  // Loads the hand and arrow cursors once (class-wide).
  static void LoadCursorSet();
  static bool CursorsLoaded();
  // Makes the window (a child of parent with the caption) with its picture
  // and content height; false when there is no parent.
  BOOL CreateFlow(const char* caption, CWnd* parent, UINT bitmapId, int contentHeight);
  // Replaces the picture by the flow chart of the id; the scroll offset stays.
  CBitmap* SetBitmap(UINT bitmapId);
  UINT GetBitmapId() const { return bitmapId_; }
  CBitmap* GetPicture() const { return picture_.get(); }
  int AddRectItem(int left, int top, int right, int bottom, UINT id);
  int GetItemCount() const { return items_.GetSize(); }
  // The box of the first item of the id; (0, 0, 0, 0) when none.
  CRect GetRectFromCommandId(UINT id) const;
  // The command under a client point (0 outside the window or any box); the
  // scroll offset is added to the point's y.
  UINT GetMapedCommandId(CPoint* pt) const;
  // The cursor at a client point: the hand over a box, else the arrow.
  CursorKind GetCursorHandle(CPoint pt) const;
  void ShowBitmap(CDC* dc);
  int GetScrollOffset() const { return offset_; }
  int GetContentHeight() const { return contentHeight_; }
  void OnFlowUp();
  void OnFlowDown();
  // The rectangles of the two scroll buttons in the client area.
  CRect UpButtonRect() const;
  CRect DownButtonRect() const;

  void OnDraw(CDC* dc) override;
  void OnSize(int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  CursorKind GetCursorKind() override { return GetCursorHandle(mouse_); }

 private:
  void DrawScrollButton(CDC* dc, const CRect& rc, bool up) const;
  std::unique_ptr<CBitmap> picture_;
  UINT bitmapId_ = 0;
  int contentHeight_ = 0;
  int offset_ = 0;
  CTypedPtrArray<CPtrArray, CFlowItem*> items_;
  CPoint mouse_{-1, -1};
};
