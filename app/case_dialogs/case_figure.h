// The small drawing of a case in the case dialogs: the section as stage 2
// draws it, with the decided reinforcement arrangement, fitted into a frame.
#pragma once

#include "platform/core/types.h"

class CCase;
class CDC;
class CWnd;

namespace case_dlg {
// A black frame filled white, the drawing clipped to it and fitted into it
// less the margins (pixels). Nothing at all without a case.
void DrawCaseFigure(CDC* dc, const CRect& rc, CCase* c, CWnd* wnd, int marginX, int marginY);
}  // namespace case_dlg
