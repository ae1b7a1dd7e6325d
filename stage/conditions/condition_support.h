// What the condition dialogs share: Enter that moves the focus on, the
// pictures of the construction methods and slope directions, and the
// stand-in the pictures are drawn with while the program carries no picture
// resources.
#pragma once

#include "platform/core/controls.h"
#include "platform/core/enter_rules.h"
#include "platform/core/cstring.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

class CDC;
class CDialog;
class CWnd;

namespace cond {
// The picture of a construction method 0-14 (0 for any other).
int KohoBitmap(int kohoType);
// The slope pictures: 0 automatic, 1 right-rising, 2 left-rising.
int SlopeBitmap(int slopeUp);
// The picture's title as the stand-in shows it.
CString PictureTitle(int bitmapId);

// Draws the picture into the frame: a pale panel with its title and the
// frame's border; highlight draws a thick coloured border around it.
void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight = false);

// A link: its text in blue, underlined, in "ＭＳ Ｐゴシック" of height 12;
// a click opens it (the dialog binds BN_CLICKED).
class CLinkLabel : public CButton {
 public:
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  bool IsOwnerDrawn() const override { return true; }
  const CFont& Font() const { return font_; }

 private:
  CFont font_;
};
}  // namespace cond
