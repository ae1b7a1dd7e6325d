// The repeated-search result list as the stage commands open it: modal,
// without a parent, on the case, the active view's record and the stage.
#pragma once

#include "platform/core/types.h"

class CCase;
class ViewInf;

namespace search {
int RunEnkoKekkaDlg(CCase* pCase, ViewInf* view, int stage);
}  // namespace search
