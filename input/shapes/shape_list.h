// The named shapes of one kind that a page lists in its combo box (stratum
// boundaries, loads, sketches): filling the combo, adding, renaming and
// deleting through the name dialog and the questions, choosing the active one.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CCase;
class CComboBox;
class CShape;

namespace inp {
// The names of the kind's shapes in order, the active one selected.
void FillShapeNames(CComboBox& combo, CCase* c, int kind);
// The name dialog with its caption, prompt and initial name; on OK a new
// shape of the kind with the typed name, appended and made active (null when
// cancelled).
CShape* AddNamedShape(CCase* c, int kind, const CString& caption, const CString& prompt, const CString& name);
// The name dialog on the combo's chosen shape; true when it took a new name.
bool RenameNamedShape(CComboBox& combo, CCase* c, int kind, const CString& caption, const CString& prompt);
// The active shape removed and deleted, the first made active: refused with
// lastText when it is the only one; asked first with question ("%s" the
// name) in the box type, going on at the answer yes. True when deleted.
bool DeleteActiveShape(CCase* c, int kind, const CString& lastText, const char* question, UINT type, int yes);
// The combo's chosen shape made active; false when nothing was chosen.
bool SelectShape(CComboBox& combo, CCase* c, int kind);
}  // namespace inp
