// The condition dialogs as the stage commands open them: each runs its
// dialog modally without a parent on what the command hands it and answers
// IDOK or IDCANCEL.
#pragma once

#include "platform/core/types.h"

class CCase;
class CKikaku;
class CKyoudoArray;

namespace cond {
int RunKohoDlg(CCase* pCase, CKikaku* kikaku);
int RunGenbaDlg(CCase* pCase);
int RunNinsikiDlg(int strata, BOOL rightRising, int strataWithoutProperties);
int RunTisoTableDlg(CCase* pCase);
int RunSankoutiTisoDlg();
int RunJoukenDlg(CCase* pCase, CKyoudoArray* kyoudo);
int RunCalcCondDlg();
}  // namespace cond
