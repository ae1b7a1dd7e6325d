// The window of a long output (a print, a Word document) while it is made:
// the page it is at, out of how many when that is known, and a "中止"
// button. Each step lets the waiting events through (the poll of long
// loops, UiServices::PollMessages), so the program's windows are repainted
// and the button can be pressed; a step after the press answers false, and
// the output ends there without leaving a file told as written. The output
// is the one long work under way while the window stands (plat::LongWork):
// nothing the person asks of the main window meanwhile starts under it.
#pragma once

#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/long_work.h"

class ProgressWindow;

namespace plat {

class OutputProgress {
 public:
  // caption: the window's ("印刷中", "Word出力中"); what: the work ("印刷",
  // "作成") in the page text; total: the pages (0 when not known).
  OutputProgress(const CString& caption, const CString& what, int total);
  ~OutputProgress();
  OutputProgress(const OutputProgress&) = delete;
  OutputProgress& operator=(const OutputProgress&) = delete;

  // Page (1-based) begins: the window shows it. False once 中止 was pressed.
  bool Page(int page);
  // Between the steps of a page: the waiting events go through. False once
  // 中止 was pressed.
  bool Poll();
  bool Cancelled() const { return cancelled_; }
  int CurrentPage() const { return page_; }
  // The page text: "12 / 300 頁を印刷中", "12 頁目を作成中".
  CString PageText(int page) const;

 private:
  LongWork work_;
  std::unique_ptr<ProgressWindow> window_;
  CString what_;
  int total_ = 0;
  int page_ = 0;
  bool cancelled_ = false;
};

}  // namespace plat
