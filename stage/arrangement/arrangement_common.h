// What the arrangement and length dialogs of stage 2 share: integer edits
// that show -1 as empty, enabling and showing groups of controls, the Enter
// rule that moves the focus on from named controls, and the count text.
#pragma once

#include <initializer_list>

#include "platform/core/cstring.h"

class CDialog;
class CWnd;

namespace arrange {
// A numeric edit's value; an empty edit gives NO_VALUE.
double EditValue(const CDialog& dlg, int id);
void SetEditValue(const CDialog& dlg, int id, double value);
// An integer edit: empty reads as -1, and -1 (or any negative) shows empty.
int EditInt(const CDialog& dlg, int id);
void SetEditInt(const CDialog& dlg, int id, int value);
void EnableIds(const CDialog& dlg, std::initializer_list<int> ids, bool enable);
void ShowIds(const CDialog& dlg, std::initializer_list<int> ids, bool show);
// Enter: from a numeric edit or one of the named controls the focus moves
// to the next control; elsewhere the dialog's own rule.
void EnterMovesFrom(CDialog& dlg, CWnd* focus, std::initializer_list<int> ids);
// Enter moves the focus on from every control but OK (which Enter presses).
void EnterMovesUnlessOk(CDialog& dlg, CWnd* focus);
}  // namespace arrange
