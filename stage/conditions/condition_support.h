// What the condition dialogs share: the pictures of the construction methods
// and slope directions (their titles for the stand-in of platform/core/
// picture_stand_in.h) and the link label.
#pragma once

#include "platform/core/controls.h"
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
