// The explanation dialogs of the net methods' bearing capacity and sealing.
#pragma once

#include "facing/dialogs/han_explain_base.h"

// "解説 ： 地盤の許容支持力 (ユニットネット工法)".
class CHanKaisetuUtnSijiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1261, IDC_PICTURE = 1258 };
  explicit CHanKaisetuUtnSijiDlg(CWnd* parent = nullptr);
};

// "解説 ： 地盤の許容支持力 (プレストネット工法)".
class CHanKaisetuPsnSijiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1416, IDC_NOTE = 5577 };
  explicit CHanKaisetuPsnSijiDlg(CWnd* parent = nullptr);
};

// "解説：　シール材の計算処理".
class CHanKaisetuSealDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1254, IDC_PICTURE1 = 1256, IDC_PICTURE2 = 1257 };
  explicit CHanKaisetuSealDlg(CWnd* parent = nullptr);
};
