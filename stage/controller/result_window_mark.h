// A stage's result window while it is open: a print or a Word report asked
// for meanwhile is the window's (CStageManage::IsPrintFromDlg), and reads
// the window's choices. The mark is given back as it was found when the
// window goes, however the window ends: a window that fails as it opens
// leaves the next report read as the main window's.
#pragma once

#include "stage/controller/stage_manage.h"

class ResultWindowMark {
 public:
  explicit ResultWindowMark(bool raised = true) : saved_(CStageManage::IsPrintFromDlg()) {
    if (raised) CStageManage::SetPrintFromDlg(1);
  }
  ~ResultWindowMark() { CStageManage::SetPrintFromDlg(saved_); }
  ResultWindowMark(const ResultWindowMark&) = delete;
  ResultWindowMark& operator=(const ResultWindowMark&) = delete;

 private:
  int saved_;
};
