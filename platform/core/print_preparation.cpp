#include "platform/core/print_preparation.h"

#include "platform/core/print_job.h"
#include "platform/core/print_pages.h"

namespace plat {

PrintPreparation::PrintPreparation(CInsAll3& job) : job_(job) {
  progress_.emplace("印刷中", "作成", 0);
  job_.SetProgress(&*progress_);
}

PrintPreparation::~PrintPreparation() { Close(); }

void PrintPreparation::Close() {
  job_.SetProgress(nullptr);
  progress_.reset();
}

bool PrintPreparation::Finish() {
  // A press while the last page was filled still stops the print.
  const bool stopped = job_.IsStopped() || (progress_ && !progress_->Poll());
  Close();
  if (stopped) TellPrintStopped();
  return !stopped;
}

}  // namespace plat
