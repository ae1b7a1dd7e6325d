// A window shown or hidden hears of it: WM_SHOWWINDOW with wParam TRUE when
// shown, FALSE when hidden. A container that shows its child dialogs sends
// it (WM_SIZE, for a new size, is in dialog.h).
#pragma once

#include "platform/core/types.h"

enum : UINT { WM_SHOWWINDOW = 0x0018 };
