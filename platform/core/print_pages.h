// The page loop of a print: the pages of a job drawn one after the other
// under the print's progress window ("印刷中", the page as it goes out of
// how many, "中止"). The headless print and the desktop's printers and PDF
// files all print through it.
#pragma once

#include <functional>

namespace plat {

enum class PagesPrinted { kAll, kStopped, kFailed };

// Draws the pages from..to (1-based) with draw, which answers false when
// the device failed. 中止 ends the loop before the next page: kStopped,
// and the user has been told that the print was stopped (the caller leaves
// no file told as printed). kFailed when a page could not be drawn.
PagesPrinted PrintPagesWithProgress(int from, int to, const std::function<bool(int page)>& draw);

// What the user is told of a print stopped with 中止.
inline constexpr const char* kPrintStoppedText = "印刷を中止しました。";
// Tells the user so.
void TellPrintStopped();
}  // namespace plat
