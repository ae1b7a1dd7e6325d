// The explanation dialogs of the facing conditions and results: the design
// tensile force with its sources (1071), the slip-circle depth (1356), the
// in-between collapse (1395), the placement judgement (1451) and the
// reference figures of the power net (1346); and the frame pages' notes on
// spans (1444), plate thickness (1297) and hole diameter (1302).
#pragma once

#include "facing/dialogs/han_explain_base.h"

class CHanKaisetuTdDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1071, IDC_SOURCE = 5334, IDC_CITATION = 5335, IDC_FIGURE = 5332 };
  explicit CHanKaisetuTdDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  // The picture of the chosen source (0 for none).
  int FigureBitmap() const { return m_nSource == 0 ? 1067 : m_nSource == 1 ? 1070 : 0; }

 private:
  void OnSource();
  int m_nSource = 0;
  CString m_strCitation;
};

class CHanKaisetuEnkoSindoDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1356, IDC_FIGURE = 1355 };
  explicit CHanKaisetuEnkoSindoDlg(CWnd* parent = nullptr);
};

class CHanKaisetuNakanukeDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1395, IDC_SOURCE = 5335 };
  explicit CHanKaisetuNakanukeDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};

class CHanKaisetuHaitiJudgeDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1451, IDC_FIGURE1 = 1452, IDC_FIGURE2 = 1453 };
  explicit CHanKaisetuHaitiJudgeDlg(CWnd* parent = nullptr);
};

class CHanRefZuDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1346, IDC_FIGURE = 5509 };
  explicit CHanRefZuDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
  void SetType(int type) { m_nType = type; }
  int FigureBitmap() const { return m_nType == 0 ? 1344 : 1345; }
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  int m_nType = 0;
};

class CHanKaisetuWakuSpanDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1444, IDC_FIGURE = 1447 };
  explicit CHanKaisetuWakuSpanDlg(CWnd* parent = nullptr);
};

class CHanKaisetuItaatuDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1297, IDC_FIGURE = 1298 };
  explicit CHanKaisetuItaatuDlg(CWnd* parent = nullptr);
};

class CHanKaisetuAnakeiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1302, IDC_COMMON = 1304, IDC_FIGURE0 = 5596, IDC_FIGURE1 = 5597 };
  explicit CHanKaisetuAnakeiDlg(CWnd* parent = nullptr);
  // 1 shows the second figure.
  void SetKind(int kind) { m_nKind = kind; }
  BOOL OnInitDialog() override;

 private:
  int m_nKind = 0;
};
