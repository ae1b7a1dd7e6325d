// The template of a dialog: its caption, size and controls with their ids,
// kinds, places and captions, all in dialog units. Each dialog keeps its
// template in one table beside its class and registers it under the
// template id the class is constructed with.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

enum class CtlKind {
  Static,        // a text
  Edit,          // a text edit
  PushButton,
  DefPushButton, // the button Enter presses
  CheckBox,
  RadioButton,
  GroupBox,
  ComboList,     // a combo box whose text is one of its items
  ComboEdit,     // a combo box with an editable text
  ListBox,
  Tab,           // a tab control; its pages are child dialogs
  Spin,
  Progress,
  Picture,       // a frame the dialog draws into through a device context
  NumEdit,       // the numeric edit: a double, NO_VALUE shown empty
  Label,         // a text with {_sub} and {^sup} markup and a text colour
  OwnerButton,   // a push button its class draws
  Grid,          // the spreadsheet grid (platform/core/grid.h); its design comes with the entry
  ScrollBar,     // a vertical scroll bar (platform/core/scroll_bar.h)
};

// Window styles of the template entries.
enum : UINT {
  WS_GROUP = 0x00020000,     // the first control of a group (radio groups end at the next one)
  WS_TABSTOP = 0x00010000,
  WS_DISABLED = 0x08000000,
  WS_HIDDEN = 0x00000001,    // created hidden
  ES_READONLY = 0x00000800,
  ES_MULTILINE = 0x00000004,
  ES_RIGHT = 0x00000002,
  SS_CENTER = 0x00000010,
  SS_RIGHT = 0x00000020,
  SS_SUNKEN = 0x00001000,
  DS_RESIZE = 0x00000100,    // the user may size the dialog
  DS_CHILD = 0x00000200,     // a page inside another dialog (a tab page)
};

// Settings of a numeric edit: decimals, range and text mode, as the template gives them.
struct NumSettings {
  int decimals = 3;
  double lo = NO_VALUE;   // NO_VALUE: no lower bound
  double hi = NO_VALUE;   // NO_VALUE: no upper bound
  bool integer = false;   // whole numbers only
  bool textMode = false;  // holds a free text instead of a number
};

struct GridDesign;

struct ControlItem {
  CtlKind kind;
  int id;
  CString text;
  int x, y, cx, cy;  // dialog units
  UINT style = 0;
  NumSettings num = {};
  const GridDesign* grid = nullptr;  // a grid's size, headings, column formats and joined cells
};

struct DialogTemplate {
  UINT id;
  CString caption;
  int cx, cy;  // dialog units
  std::vector<ControlItem> controls;
  UINT style = 0;
};

namespace plat {
// The dialog font's base units in pixels: its average character width (of
// the 52 Latin letters, rounded as the dialog manager rounds it) and its
// character height. A horizontal dialog unit is a quarter of the width, a
// vertical one an eighth of the height, so a layout made for one face keeps
// its proportions to the text in another. Without a desktop the units are
// those of "ＭＳ Ｐゴシック" 9 point: 6 x 12; the desktop backend sets the ones
// of the face it shows.
struct DialogBaseUnits {
  int cx = 6;
  int cy = 12;
};
DialogBaseUnits GetDialogBaseUnits();
void SetDialogBaseUnits(DialogBaseUnits units);
// The base units of a face measured as the dialog manager measures them: the
// width of the 52 letters "A".."Z", "a".."z" and the character height.
DialogBaseUnits BaseUnitsOfFont(int widthOfLetters, int charHeight);

inline int DluToPixelX(int dlu) { return dlu * GetDialogBaseUnits().cx / 4; }
inline int DluToPixelY(int dlu) { return dlu * GetDialogBaseUnits().cy / 8; }
// The height of a tab control's row of tabs: the text's height and the
// tab's margins (21 pixels with the 12-pixel font).
inline int TabRowHeight() { return GetDialogBaseUnits().cy + 9; }

// Registers a template under its id (a later one with the same id replaces it).
void RegisterDialogTemplate(const DialogTemplate* t);
const DialogTemplate* FindDialogTemplate(UINT id);
// Every registered template, by id.
std::vector<const DialogTemplate*> DialogTemplates();

struct DialogTemplateRegistrar {
  explicit DialogTemplateRegistrar(const DialogTemplate& t) { RegisterDialogTemplate(&t); }
};
}  // namespace plat
