// The prestressed-net and unit-net references: the bearing share of the
// connecting bars (1247) and the preload (1248) picked with "代入", and the
// explanations of the bearing capacity and the sealing material.
#pragma once

#include "facing/dialogs/han_explain_base.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

// A reference table whose active row's column 1 is taken by "代入".
class CHanNetRefDlg : public CHanExplainDlg {
 public:
  CHanNetRefDlg(UINT templateId, int gridId, CWnd* parent, std::map<int, CString> pictures = {});
  double GetValue() const { return m_dValue; }
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  int gridId_;
  CSpreadSheet60 m_grid;
  double m_dValue = NO_VALUE;
};

// "参考値：　連結鋼棒にかかる負担率".
class CHanRefRenketuDlg : public CHanNetRefDlg {
 public:
  enum { IDD = 1247, IDC_GRID = 5282, IDC_PICTURE = 1255 };
  explicit CHanRefRenketuDlg(CWnd* parent = nullptr);
};

// "参考値：　先行荷重".
class CHanRefSenkouDlg : public CHanNetRefDlg {
 public:
  enum { IDD = 1248, IDC_GRID = 5354 };
  explicit CHanRefSenkouDlg(CWnd* parent = nullptr) : CHanNetRefDlg(IDD, IDC_GRID, parent) {}
};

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
