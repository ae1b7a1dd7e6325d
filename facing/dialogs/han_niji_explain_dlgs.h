// The explanations the secondary-product pages open: the allowable design
// load per plate size of the FFU plate (1463) and the bearing area and
// allowable load of the ES net (1405).
#pragma once

#include "facing/dialogs/han_explain_base.h"

class CHanKaisetuFfuTaDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1463, IDC_GRID = 5360 };
  explicit CHanKaisetuFfuTaDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};

class CHanKaisetuEsnDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1405 };
  explicit CHanKaisetuEsnDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};
