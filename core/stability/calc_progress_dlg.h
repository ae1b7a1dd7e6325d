// The progress dialog of long calculations ("計算中"): the grid searches, the
// stage-2 arrangement loops, the stage-4 excavation loops and the length
// optimisation advance it step by step. It keeps the counts, estimates the
// remaining time and makes the texts; the window itself is the platform's
// progress window. Its cancel poll dispatches the waiting window messages,
// so the program stays responsive during the calculation; from the first
// Show to DestroyWindow the calculation is the long work under way
// (plat::LongWork), so that nothing the person asks meanwhile starts under it.
#pragma once

#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/long_work.h"
#include "platform/core/types.h"

class CWnd;
class ProgressWindow;

class CCalcProgressDlg {
 public:
  // Not yet shown; remaining time on, not cancelled, texts empty.
  explicit CCalcProgressDlg(CWnd* parent = nullptr);
  ~CCalcProgressDlg();
  CCalcProgressDlg(const CCalcProgressDlg&) = delete;
  CCalcProgressDlg& operator=(const CCalcProgressDlg&) = delete;

  // Creates the window at the top-left corner of the main window (with the
  // size of the previous dialog of the process), shows it and sets the range;
  // with pump 1 the waiting window messages are dispatched.
  void Show(int range, int pump);
  // The position that means 100 %; the start of the remaining-time estimate.
  // The bar and its texts start empty.
  void SetRange(int range);
  // Moves the bar and sets the percentage beside it to the bar's; the
  // remaining time is estimated at every call and shown at most once a
  // second. Position 0 starts the count: no estimate, "0%".
  void SetPos(int pos);
  // The kept position + 1, shown.
  void AddPos();
  // Sets the kept position without showing it.
  void ResetPos(int pos) { m_nPos = pos; }
  int GetPos() const { return m_nPos; }
  int GetRange() const { return m_nRange; }
  void SetShowTime(bool on) { m_bShowTime = on; }
  // Dispatches every waiting window message (through the platform's poll,
  // which on the desktop does it a few times a second), then tells whether
  // the cancel button was pressed (the flag stays set).
  bool IsCancel();
  // The cancel button: cancelled, and the window is hidden.
  void OnCancel();
  // Hides the window.
  void ShowWindow(bool show);
  // Remembers the window's rectangle for the next dialog, then destroys the
  // window. Returns 1 when there was a window.
  int DestroyWindow();

  const CString& GetTimeText() const { return m_strTime; }
  const CString& GetPercentText() const { return m_strPercent; }

  // A mode of the process that the dialog itself does not read.
  static int GetDispatchMode() { return m_nDispatchMode; }
  static void SetDispatchMode(int mode) { m_nDispatchMode = mode; }

  // The remaining time as the dialog shows it: "残りおよそ %H時間 %M分 で
  // 終了" from one hour on, else "残りおよそ %M分 %S秒 で終了" (two digits each;
  // the hours count all hours).
  static CString RemainingText(int seconds);

 private:
  void UpdateControls();

  bool m_bShowTime = true;
  bool m_bCancel = false;
  long long m_tStart = 0;
  int m_nRange = 0;
  int m_nPos = 0;
  CString m_strTime;
  CString m_strPercent;
  // The texts the window shows (none sent to it yet: false).
  bool m_bTextsSent = false;
  CString m_strSentTime;
  CString m_strSentPercent;
  std::unique_ptr<plat::LongWork> m_work;
  std::unique_ptr<ProgressWindow> m_pWnd;

  // Shared by every dialog of the process.
  static CRect m_rcLast;
  static long long m_tLastSecond;
  static long long m_nSum;
  static int m_nCount;
  static int m_nAverage;
  static int m_nDispatchMode;
};
