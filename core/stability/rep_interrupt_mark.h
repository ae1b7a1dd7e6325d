// The mark of a search the user cancelled: its results are those of the
// centres computed before the cancel, so its least safety factor is not the
// search's. The mark goes wherever the results are shown (the result list,
// the section drawing, the printed and Word lists); it lives with the
// meshes in memory and is not stored in the project file, so a search read
// from a file carries none. Nothing stored tells a cancelled search from a
// whole one for certain, and a whole search told as cancelled is worse than
// a cancelled one untold.
#pragma once

class CString;
class ViewInf;

namespace rep {
// "※計算中断：途中までの結果".
extern const char* const kInterruptedText;
// The text in red at the top left corner of the drawing surface of the view
// (the window's client area, a printed figure's frame, a Word picture).
void DrawInterruptMark(ViewInf* view);
}  // namespace rep
