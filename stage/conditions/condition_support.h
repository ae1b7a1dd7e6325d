// What the condition dialogs share: Enter that moves the focus on, the
// pictures of the construction methods and slope directions (drawn by the
// platform's picture stand-in, which knows their titles), and the link label.
#pragma once

#include "platform/core/controls.h"
#include "platform/core/enter_rules.h"
#include "platform/core/cstring.h"
#include "platform/core/gdi.h"
#include "platform/core/picture_standin.h"
#include "platform/core/types.h"

class CCase;
class CDC;
class CDialog;
class CWnd;

namespace cond {
// The case's repeated-search style (0 circles, 1 straight lines) into the
// display keys of its four result engines (stage 1, back-analysis, stages 3
// and 4).
void CopyRepeatStyleToKeys(CCase* c);

// The picture of a construction method 0-14 (0 for any other).
int KohoBitmap(int kohoType);
// The slope pictures: 0 automatic, 1 right-rising, 2 left-rising.
int SlopeBitmap(int slopeUp);
using plat::DrawPicture;
using plat::PictureTitle;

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

namespace cond {
// Whether a text is a web address ("http://" or "https://" and a host, no
// blanks or control characters) or an e-mail address (one "@" between a
// name and a dotted domain, no blanks, no "mailto:" of its own).
bool IsWebAddress(const CString& text);
bool IsMailAddress(const CString& text);
// Opens a web address in the desktop's browser, or a new mail to an address.
// A text that is no such address opens nothing (false, nothing said); when
// no program can be started the user is told so with the address.
bool OpenWebAddress(const CString& url);
bool OpenMailAddress(const CString& address);
}  // namespace cond
