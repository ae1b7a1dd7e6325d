/*
 * Shows a progress window, and its button's callback sets cancelled_, which Page and Poll read
 * around letting events through. Nothing sets the flag back, so after a press each later step
 * answers false.
 */
#include "platform/core/output_progress.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace plat {

namespace {
// The bar's range is 16 bits: long jobs count in steps of several pages.
constexpr int kBarMax = 30000;
}  // namespace

OutputProgress::OutputProgress(const CString& caption, const CString& what, int total)
    : work_(caption, "中止"), what_(what), total_(std::max(total, 0)) {
  window_ = Ui().CreateProgressWindow([this] { cancelled_ = true; });
  window_->Create(CRect());
  window_->SetLabels(caption, "中止");
  window_->SetBarRange(total_ > 0 ? std::min(total_, kBarMax) : 0);
  window_->SetBarPos(0);
  window_->SetTexts(CString(), CString());
  window_->ShowWindow(true);
  Ui().PumpMessages();
}

OutputProgress::~OutputProgress() { window_->Destroy(); }

CString OutputProgress::PageText(int page) const {
  if (total_ > 0) return Format("%d / %d 頁を%s中", page, total_, what_.c_str());
  return Format("%d 頁目を%s中", page, what_.c_str());
}

bool OutputProgress::Page(int page) {
  if (cancelled_) return false;
  if (page != page_) {
    page_ = page;
    CString percent;
    if (total_ > 0) {
      // The page has just begun, so page - 1 pages are done: page 12 of 300 gives 11 * 100 / 300 =
      // 3%. The bar position is scaled alike, in long long so the product cannot overflow.
      const long long done = static_cast<long long>(page - 1) * 100 / total_;
      percent = Format("%lld%%", done);
      window_->SetBarPos(static_cast<int>(static_cast<long long>(page - 1) * std::min(total_, kBarMax) / total_));
    }
    window_->SetTexts(PageText(page), percent);
  }
  return Poll();
}

bool OutputProgress::Poll() {
  if (cancelled_) return false;
  Ui().PollMessages();
  // Read again because the button's callback may have run during the poll.
  return !cancelled_;
}

}  // namespace plat
