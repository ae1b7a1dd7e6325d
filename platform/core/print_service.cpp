/*
 * Draws print jobs and single pages on recording contexts and hands out the process's current
 * print service. Jobs and previews share one path, which notes the page texts, then draws page by
 * page. A refused dialog or a broken printer ends a print before anything is recorded.
 */
#include "platform/core/print_service.h"

#include "platform/core/print_job.h"
#include "platform/core/print_pages.h"
#include "platform/core/ui.h"

bool HeadlessPrint::Answer() {
  if (answers_.empty()) return true;
  const bool a = answers_.front();
  answers_.pop_front();
  return a;
}

bool HeadlessPrint::Run(CInsAll3& job, const PrintFigures& figures, bool preview) {
  if (job.GetPageCount() == 0) return false;
  if (!preview && !Answer()) return false;
  // The answer is taken first, so a broken printer still uses up a scripted one.
  if (!preview && broken_) {
    plat::TellPrintNotStarted();
    return false;
  }
  jobs_.push_back({preview, job.GetPageCount(), {}});
  // Taken before drawing: a three-page job stopped before page 3 has three texts but drawn is 2.
  for (const auto& p : job.GetPages()) jobs_.back().texts.push_back(p.Text());
  CRecordingDC dc;
  dc.SetPrinting(true);
  // An index stays good if jobs_ grows and moves its elements while figures runs.
  const size_t index = jobs_.size() - 1;
  auto draw = [&](int page) {
    job.DrawPage(&dc, page, page);
    if (figures) figures(&dc, page);
    job.OnPrintEnd(&dc);
    ++jobs_[index].drawn;
    return true;
  };
  if (preview) {
    for (int page = 1; page <= job.GetPageCount(); ++page) draw(page);
    return true;
  }
  const plat::PagesPrinted printed = plat::PrintPagesWithProgress(1, job.GetPageCount(), draw);
  jobs_[index].stopped = printed == plat::PagesPrinted::kStopped;
  return printed == plat::PagesPrinted::kAll;
}

bool HeadlessPrint::PrintJob(CInsAll3& job, const PrintFigures& figures) { return Run(job, figures, false); }

bool HeadlessPrint::PreviewJob(CInsAll3& job, const PrintFigures& figures) { return Run(job, figures, true); }

bool HeadlessPrint::PrintPage(const CString& docName, const PageDraw& draw) {
  if (!Answer()) return false;
  if (broken_) {
    plat::TellPrintNotStarted();
    return false;
  }
  documents_.push_back(docName);
  // Frees the previous context; a pointer got earlier from LastPage is no longer valid.
  page_ = std::make_unique<CRecordingDC>();
  page_->SetPrinting(true);
  page_->SetDeviceCaps(HORZRES, kPageWidth);
  page_->SetDeviceCaps(VERTRES, kPageHeight);
  page_->SetDeviceCaps(LOGPIXELSX, 600);
  page_->SetDeviceCaps(LOGPIXELSY, 600);
  draw(page_.get(), CRect(0, 0, kPageWidth, kPageHeight));
  return true;
}

namespace {
// Borrowed: an installed service must outlive its use here. Null selects the default instance.
PrintServices* g_printing = nullptr;
HeadlessPrint& DefaultPrinting() {
  static HeadlessPrint p;
  return p;
}
}  // namespace

namespace plat {
void TellPrintNotStarted(const CString& detail) {
  CString text = "印刷を開始できませんでした。";
  if (!detail.IsEmpty()) text += "\n" + detail;
  Ui().MessageBox(text, "印刷", MB_OK | MB_ICONEXCLAMATION);
}

PrintServices& Printing() { return g_printing ? *g_printing : DefaultPrinting(); }
void SetPrinting(PrintServices* p) { g_printing = p; }
}  // namespace plat
