// The reference values of the stability conditions: the planned safety
// factor Fsp from four manuals (dialog 11018) and the design horizontal
// seismic coefficient Kh = Cz·Kh0 from two (dialog 11344). Both hand their
// value back for assignment and write nothing themselves.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CSankoutiFspDlg : public CDialog {
 public:
  enum { IDD = 11018 };
  enum { IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_PICTURE0 = 11574, IDC_GRID0 = 8987 };
  static constexpr int kSources = 4;

  explicit CSankoutiFspDlg(CWnd* parent = nullptr);
  void SetSyutten(int current, const int ids[4]);
  double GetFsp() const { return m_dFsp; }
  int GetSyutten() const { return m_nCurrent; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  static CString SourceName(int source);
  static CString Citation(int source);
  // The grid of a source and the column its values are in.
  static int GridId(int source) { return IDC_GRID0 + source; }
  static long ValueCol(int source) { return source == 0 || source == 3 ? 2 : 1; }

 private:
  void ShowSource();
  int m_nCurrent = 0;
  int m_ids[kSources] = {-1, -1, -1, -1};
  int m_nComboIndex = 0;
  double m_dFsp = NO_VALUE;
  CSpreadSheet60 m_grids[kSources];
};

class CSankoutiKhDlg : public CDialog {
 public:
  enum { IDD = 11344 };
  enum {
    IDC_MAP = 11346, IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_CZ_A = 11458, IDC_CZ_B = 11459, IDC_CZ_C = 11460,
    IDC_GRID0 = 11770, IDC_GRID1 = 11771, IDC_PRODUCT = 11773, IDC_KH = 11063,
  };
  static constexpr COLORREF kChecked = RGB(255, 224, 128);

  explicit CSankoutiKhDlg(CWnd* parent = nullptr);
  void SetSyutten(int czIndex, int jibanIndex, int current, const int ids[2]);
  double GetKh() const { return m_dKh; }
  int GetSyutten() const { return m_nCurrent; }
  int GetCzIndex() const { return m_nCzIndex; }
  int GetJibanIndex() const { return m_nJibanIndex; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  // The standard Kh0 of a source for ground class 1-3 at level 1-2.
  static double Kh0(int source, int cls, int level);
  static double Cz(int index);
  static CString SourceName(int source);
  static CString Citation(int source);

 private:
  CSpreadSheet60& Shown() { return m_nCurrent == 1 ? m_grid1 : m_grid0; }
  void ShowSource();
  void RestoreSelection();
  void Compute();
  void ReadSelection();
  void OnCz();
  void OnCellClick(int source, long col, long row);
  void OnSourceChange();

  int m_nCurrent = 0;
  int m_ids[2] = {0, 1};
  int m_nComboIndex = 0;
  int m_nCzIndex = -1;
  int m_nJibanIndex = -1;
  double m_dCz = 0, m_dKh0 = 0, m_dKh = 0;
  bool m_bInClick = false;
  CSpreadSheet60 m_grid0, m_grid1;
};
