// The filling of a print job (its pages laid out, before the first is
// drawn) under a progress window of its own: "印刷中", the page being made
// ("12 頁目を作成中") and "中止". A report of a long result list takes a while
// to lay out; 中止 stops the filling, and the print then prints nothing and
// says so as a print stopped in its page loop does.
#pragma once

#include <optional>

#include "platform/core/output_progress.h"

class CInsAll3;

namespace plat {

class PrintPreparation {
 public:
  // Opens the window and makes every page the job opens a step of it.
  explicit PrintPreparation(CInsAll3& job);
  // Closes the window and lets go of the job, if Finish did not.
  ~PrintPreparation();
  PrintPreparation(const PrintPreparation&) = delete;
  PrintPreparation& operator=(const PrintPreparation&) = delete;

  // The filling is over: the window closes. False when 中止 was pressed;
  // the user has then been told that the print was stopped, and the job is
  // to print nothing.
  bool Finish();

 private:
  void Close();
  CInsAll3& job_;
  std::optional<OutputProgress> progress_;
};

}  // namespace plat
