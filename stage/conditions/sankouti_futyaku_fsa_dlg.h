// The reference values of the member design: the allowable bond stress τc
// between bar and grout with its σck (dialog 11010) and the safety factor Fsa
// of the skin friction (11012), each from the manuals the case's method
// allows. Both hand their values back after "代入" and write nothing.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CSankoutiFutyakuDlg : public CDialog {
 public:
  enum { IDD = 11010 };
  enum { IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_GRID = 11245 };
  static constexpr int kListSize = 5;
  static constexpr int kSources = 5;

  explicit CSankoutiFutyakuDlg(CWnd* parent = nullptr);
  // The case's current source and its selectable ones (-1 ends the list).
  void SetSyutten(int current, const int ids[kListSize]);
  int GetSyutten() const { return m_nCurrent; }
  double GetSck() const { return m_dSck; }
  // τc of situation 0 permanent, 1 seismic (never given), 2 temporary.
  double GetFutyaku(int situation) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  static CString SourceName(int source);
  static CString Citation(int source);
  // Row r (from 1) of a source's table: σck, τc permanent, τc temporary
  // (NO_VALUE where the manual gives none); false outside the table.
  static bool TableRow(int source, int row, double out[3]);
  static int TableRows(int source);

 private:
  void ApplySource();
  int m_nCurrent = 0;
  int m_ids[kListSize] = {-1, -1, -1, -1, -1};
  int m_nComboIndex = -1;
  double m_dSck = NO_VALUE;
  double m_dFutyaku[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
  CSpreadSheet60 m_grid;
};

class CSankoutiFsaDlg : public CDialog {
 public:
  enum { IDD = 11012 };
  enum {
    IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_GRID_NEXCO = 11462, IDC_NOTE = 11464, IDC_GRID_ANCHOR = 11465,
    IDC_GRID_JIYAMA = 11466, IDC_ANCHOR_A = 11539, IDC_ANCHOR_B = 11540, IDC_JIYAMA_A = 11541, IDC_JIYAMA_B = 11542,
  };
  static constexpr int kListSize = 4;
  static constexpr int kSources = 4;

  explicit CSankoutiFsaDlg(CWnd* parent = nullptr);
  void SetSyutten(int current, const int ids[kListSize]);
  int GetSyutten() const { return m_nCurrent; }
  // Fsa of situation 0 permanent, 1 seismic, 2 temporary.
  double GetFsa(int situation) const { return situation >= 0 && situation < 3 ? m_dFsa[situation] : NO_VALUE; }

  BOOL OnInitDialog() override;
  void OnOK() override;

  static CString SourceName(int source);
  static CString Citation(int source);

 private:
  void ApplySource();
  int m_nCurrent = 0;
  int m_ids[kListSize] = {-1, -1, -1, -1};
  int m_nComboIndex = -1;
  double m_dFsa[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
};
