// The report progress dialog (319 "プログレス"): a modeless window without
// owner that counts the cases of a report being written ("第%d案/%d案中")
// and offers "中止". The writer pumps the waiting events at the start and at
// every page, so a press takes effect at the next page. The last place of any
// progress dialog is kept for the next one of the program's run. While it
// stands the report is the long work under way (plat::LongWork).
#pragma once

#include <memory>

#include "platform/core/dialog.h"
#include "platform/core/long_work.h"

class CProgressDlg : public CDialog {
 public:
  enum { IDD = 319, IDC_STATUS = 1057, IDC_COUNT = 1058 };

  CProgressDlg();
  ~CProgressDlg() override;

  // Creates and shows the dialog captioned caption (the work's name in
  // every refusal while it stands), keeps the total and, with pump 1,
  // dispatches the waiting events.
  void Start(int total, int pump, const CString& caption);
  // Status "帳票作成中", count "第n案/total案中".
  void SetPos(int n);
  // Polls the waiting events (a few times a second on the desktop), then
  // tells whether "中止" was pressed.
  bool IsCancel();
  // Keeps the dialog's place for the next one, then destroys the window.
  void DestroyWindow();

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnOK() override {}

  const CString& GetStatus() const { return m_strStatus; }
  const CString& GetCount() const { return m_strCount; }
  bool IsCancelPressed() const { return m_bCancel; }
  // The shared place (empty before any progress dialog was destroyed).
  static CRect& SharedRect();

 private:
  CString m_strStatus;
  CString m_strCount;
  bool m_bCancel = false;
  int m_nTotal = 0;
  std::unique_ptr<plat::LongWork> m_work;
};
