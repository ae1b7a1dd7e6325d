// The explanation dialogs of the frame checks: fixed texts and figures, some
// with a source combo that switches the citation and the figure.
#pragma once

#include <vector>

#include "facing/dialogs/han_explain_base.h"

// An explanation with the source combo 5334, the citation 5335 and the
// figure 5332 of the chosen source.
class CHanSourceExplainDlg : public CHanExplainDlg {
 public:
  enum { IDC_SOURCE = 5334, IDC_CITATION = 5335, IDC_FIGURE = 5332 };
  struct Source {
    const char* name;
    const char* citation;
    int bitmap;
  };
  CHanSourceExplainDlg(UINT templateId, CWnd* parent, std::vector<Source> sources);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  int FigureBitmap() const;
  // The name of the source shown, which names its figure.
  CString SourceName() const;

 private:
  void ShowSource();
  std::vector<Source> sources_;
  int m_nSource = 0;
  CString m_strCitation;
};

class CHanKaisetuToubunpuDlg : public CHanSourceExplainDlg {
 public:
  enum { IDD = 1072 };
  explicit CHanKaisetuToubunpuDlg(CWnd* parent = nullptr);
};

class CHanKaisetuKaburiDlg : public CHanSourceExplainDlg {
 public:
  enum { IDD = 1146 };
  explicit CHanKaisetuKaburiDlg(CWnd* parent = nullptr);
};

class CHanKaisetuStirrupDlg : public CHanSourceExplainDlg {
 public:
  enum { IDD = 1119 };
  explicit CHanKaisetuStirrupDlg(CWnd* parent = nullptr);
};

class CHanKaisetuHaridasiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1110, IDC_FIGURE = 1111 };
  explicit CHanKaisetuHaridasiDlg(CWnd* parent = nullptr);
};

class CHanKaisetuTekkinHonsuDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1007, IDC_FIGURE = 1011 };
  explicit CHanKaisetuTekkinHonsuDlg(CWnd* parent = nullptr);
};

class CHanKaisetuHaitiLDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1141, IDC_WAKU = 5247, IDC_DAIK = 5248, IDC_LINE1 = 5011, IDC_LINE2 = 5012 };
  explicit CHanKaisetuHaitiLDlg(CWnd* parent = nullptr);
  // The facing kind: 0 cast frame, 17 trapezoid frame.
  void SetKind(int kind) { m_nKind = kind; }
  BOOL OnInitDialog() override;

 private:
  int m_nKind = 0;
};

// "解説：　箱抜き管の設置について": the installation angles the RT frame
// types permit per box-out pipe.
class CHanKaisetuHakonukiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1299, IDC_GRID = 5002 };
  explicit CHanKaisetuHakonukiDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
  BOOL OnInitDialog() override;
};
