// The helpers the dialogs of every library share: pictures drawn into dialog
// controls, dimmed pictures of picture buttons, tab pages, rectangles for
// placing pages and pictures, the focus check of the numeric edit control and
// the clipboard.
//
// The pictures are the code-drawn stand-in (platform/core/picture_standin.h).
// A picture helper gives the control its picture (ControlPicture) and the
// control draws it at every paint of its own, so that a dialog calls the
// helper once at initialisation and again whenever the picture changes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CBitmap;
class CWnd;

// The rectangle of the dialog's size centred on the window's rectangle
// (integer halves of the differences).
CRect GetDlgCenterRect(const CRect& window, const CRect& dialog);
CRect GetDlgCenterRect(CWnd* window, CWnd* dialog);

// The pixels of width x height of a picture as a 24-bit bottom-up DIB: the
// 14-byte file header ("BM", total size, pixel offset 54), the 40-byte
// information header (one plane, 24 bits) and rows of blue, green, red
// padded to a multiple of 4 bytes. Pixels outside the picture are black.
std::vector<std::uint8_t> GetDib24(const CBitmap& picture, int width, int height);
// Every colour byte of such a DIB divided by 1.5 and truncated (255 -> 170,
// 1 -> 0); the headers and the row padding stay.
void DimDib24(std::vector<std::uint8_t>& dib);
// The DIB's pixels written back into the top-left of the picture.
void SetDib24(CBitmap& picture, const std::vector<std::uint8_t>& dib);
// A picture button that is not selected: the picture dimmed in place over
// width x height.
void DimPicture(CBitmap& picture, int width, int height);

// The picture into the dialog's control: inset by the margin on every side
// when intoControl, else over the control's whole rectangle. Nothing happens
// for a dialog without that control.
void ChangePic(CWnd* dialog, int controlId, int bitmapId, int margin, bool intoControl);
// The window's client area in one colour (a control; other windows are redrawn).
void PaintPic(CWnd* window, COLORREF colour);
// A picture button: selected (selected == own) it shows the picture, framed
// by the frame picture's outer `border` pixels unless frameBitmapId is -1;
// not selected, the picture dimmed. Both inset by the margin.
void ChangePicHighLight(CWnd* dialog, int controlId, int bitmapId, int frameBitmapId, int selected, int own,
                        int margin, int border);
// False when the dialog's focused control is a numeric edit whose shown text
// is not the value it holds; true for any other focus.
bool CheckChangeGEditFocus(CWnd* dialog);
// Inserts a tab with the caption at the index and creates the page (a child
// dialog) from its template on the dialog that holds the tab control.
void SetTabPage(CWnd* page, CWnd* tab, const CString& caption, int dialogId, int index);
// The control's window rectangle relative to the tab control's top-left corner.
CRect GetTabPicRect(CWnd* dialog, CWnd* tab, int controlId);
// The control's window rectangle in the dialog's client coordinates.
CRect GetDlgClientRect(CWnd* dialog, int controlId);
// Puts the text on the clipboard as plain text; 1.
int SetClipboardText(const CString& text);
