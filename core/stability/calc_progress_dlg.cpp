#include "core/stability/calc_progress_dlg.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

CRect CCalcProgressDlg::m_rcLast;
long long CCalcProgressDlg::m_tLastSecond = 0;
long long CCalcProgressDlg::m_nSum = 0;
int CCalcProgressDlg::m_nCount = 0;
int CCalcProgressDlg::m_nAverage = 0;
int CCalcProgressDlg::m_nDispatchMode = 0;

namespace {

// The bar holds 16-bit positions: a longer range is scaled onto 0..65535.
constexpr int kBarMax = 65535;

int BarValue(long long pos, int range) {
  if (range <= kBarMax) return static_cast<int>(pos);
  return static_cast<int>(pos * kBarMax / range);
}

}  // namespace

CCalcProgressDlg::CCalcProgressDlg(CWnd*) {}

CCalcProgressDlg::~CCalcProgressDlg() {
  if (m_pWnd) DestroyWindow();
}

void CCalcProgressDlg::Show(int range, int pump) {
  if (!m_pWnd) {
    // The work and its window come together or not at all.
    auto work = std::make_unique<plat::LongWork>("計算中", "キャンセル");
    std::unique_ptr<ProgressWindow> wnd = plat::Ui().CreateProgressWindow([this] { OnCancel(); });
    // The window takes the size and place of the previous dialog.
    wnd->Create(m_rcLast);
    m_work = std::move(work);
    m_pWnd = std::move(wnd);
    m_bTextsSent = false;
  }
  // Its top-left corner goes onto the main window's, keeping its size.
  CRect own;
  m_pWnd->GetWindowRect(&own);
  CRect main;
  AfxGetMainWnd()->GetWindowRect(&main);
  m_pWnd->MoveWindow(CRect(main.left, main.top, main.left + own.Width(), main.top + own.Height()));
  m_pWnd->ShowWindow(true);
  SetRange(range);
  if (pump == 1) plat::Ui().PumpMessages();
}

void CCalcProgressDlg::SetRange(int range) {
  m_nRange = range;
  // A new count: the bar and its texts start empty together, whatever an
  // earlier count of this dialog left in them.
  m_strTime.Empty();
  m_strPercent.Empty();
  if (m_pWnd) {
    m_pWnd->SetBarRange(std::min(std::max(range, 0), kBarMax));
    m_pWnd->SetBarPos(0);
  }
  UpdateControls();
  m_tStart = plat::CalendarSeconds();
}

CString CCalcProgressDlg::RemainingText(int seconds) {
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (seconds >= 3600) return Format("残りおよそ %02d時間 %02d分 で終了", h, m);
  return Format("残りおよそ %02d分 %02d秒 で終了", m, s);
}

void CCalcProgressDlg::SetPos(int pos) {
  if (m_pWnd) m_pWnd->SetBarPos(BarValue(std::max(pos, 0), m_nRange));
  const long long now = plat::CalendarSeconds();
  if (pos == 0) {
    // The start of a count: the estimate and its text go, and the
    // percentage starts from the empty bar with it.
    m_nSum = 0;
    m_nCount = 0;
    m_nAverage = 0;
    m_tLastSecond = now;
    m_strTime.Empty();
    if (m_nRange > 0) m_strPercent = "0%";
    UpdateControls();
    return;
  }
  const double ratio = static_cast<double>(m_nRange) / pos;
  // The percentage is the bar's at every step: only the remaining time is
  // worked out once a second (100 p / range; a dialog without a range has
  // nothing to count against).
  if (m_nRange > 0) m_strPercent = Format("%.0lf%%", 100.0 / ratio);
  if (m_bShowTime) {
    const long long elapsed = now - m_tStart;
    const long long remaining = static_cast<long long>(elapsed * ratio) - elapsed;
    if (now == m_tLastSecond) {
      m_nSum += remaining;
      ++m_nCount;
    } else {
      m_tLastSecond = now;
      if (m_nCount != 0) m_nAverage = static_cast<int>(m_nSum / m_nCount);
      m_nSum = 0;
      m_nCount = 0;
      if (remaining < 0) {
        m_strTime = "計算範囲が拡張されました。";
      } else if (m_nAverage != 0) {
        m_strTime = RemainingText(m_nAverage);
      }
    }
  }
  UpdateControls();
}

void CCalcProgressDlg::AddPos() { SetPos(++m_nPos); }

bool CCalcProgressDlg::IsCancel() {
  plat::Ui().PollMessages();
  return m_bCancel;
}

void CCalcProgressDlg::OnCancel() {
  m_bCancel = true;
  if (m_pWnd) m_pWnd->ShowWindow(false);
}

void CCalcProgressDlg::ShowWindow(bool show) {
  if (m_pWnd) m_pWnd->ShowWindow(show);
}

int CCalcProgressDlg::DestroyWindow() {
  if (!m_pWnd) return 0;
  m_pWnd->GetWindowRect(&m_rcLast);
  m_pWnd->Destroy();
  m_pWnd.reset();
  m_work.reset();
  return 1;
}

void CCalcProgressDlg::UpdateControls() {
  // The window is told only of a text that changed: a step that moves the
  // bar by less than a percent sends nothing.
  if (!m_pWnd || (m_bTextsSent && m_strTime == m_strSentTime && m_strPercent == m_strSentPercent)) return;
  m_pWnd->SetTexts(m_strTime, m_strPercent);
  m_strSentTime = m_strTime;
  m_strSentPercent = m_strPercent;
  m_bTextsSent = true;
}
