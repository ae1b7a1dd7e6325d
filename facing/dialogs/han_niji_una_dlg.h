// "解説：　ユニットネット工法の受圧面積・許容設計荷重" (1253): the page 1420 with
// the table of the bearing area A and the allowable load TA per plate and
// bar spacing and the figures of how they are obtained, scrolled inside the
// frame 5582 with the bar 5581 beside it.
#pragma once

#include <memory>

#include "facing/dialogs/han_explain_base.h"
#include "facing/dialogs/han_page_scroller.h"

class CHanNijiUnaPage : public CHanExplainDlg {
 public:
  enum { IDD = 1420, IDC_GRID = 5310, IDC_AREA_FIGURE = 5311, IDC_LOAD_FIGURE = 5312 };
  CHanNijiUnaPage();
};

class CHanKaisetuUnaDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1253, IDC_FRAME = 5582, IDC_SCROLL = 5581 };
  explicit CHanKaisetuUnaDlg(CWnd* parent = nullptr);
  ~CHanKaisetuUnaDlg() override;
  BOOL OnInitDialog() override;
  CHanNijiUnaPage& Page() { return page_; }
  const CHanPageScroller& Scroller() const { return scroller_; }

 private:
  CHanNijiUnaPage page_;
  CHanPageScroller scroller_;
};
