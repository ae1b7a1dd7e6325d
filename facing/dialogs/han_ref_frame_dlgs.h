// The reference values of the frame pages: the strength of mortar and
// concrete (1135), of bars (1137), unit weights of frame and surface
// materials (1465), the standard cast-frame sizes (1464) and the allowable
// bending stress of plates (1295). The caller reads them after "代入".
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

// Forward declarations are enough because the dialog below holds only pointers; the source file
// includes the full types.
class CAryWaku;
class CDataWaku;

class CHanRefConcDlg : public CDialog {
 public:
  enum { IDD = 1135, IDC_SOURCE = 5335, IDC_TABLE = 5337, IDC_SENTENCE = 5252, IDC_ONE = 5281, IDC_UNIT = 5262 };
  explicit CHanRefConcDlg(CWnd* parent = nullptr);
  // Must be called before the dialog opens, as OnInitDialog reads the mode once to choose between
  // table and sentence.
  void SetTableMode(BOOL table) { m_bTable = table; }
  double GetValue() const { return m_dFck; }
  double GetYoung() const { return m_dEc; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CSpreadSheet60 m_table;
  CSpreadSheet60 m_one;
  BOOL m_bTable = FALSE;
  // The defaults equal row 1 of the table, so confirming without moving to another row returns a
  // matching pair.
  double m_dFck = 18.0;
  double m_dEc = 22.0;
};

class CHanRefTekkinDlg : public CDialog {
 public:
  enum { IDD = 1137, IDC_GRID = 5000, IDC_ONE = 5282 };
  explicit CHanRefTekkinDlg(CWnd* parent = nullptr);
  double GetValue() const { return m_dFyk; }
  // The same constant for both grades, equal to the 200 (kN/mm2) shown in IDC_ONE.
  double GetYoung() const { return 200.0; }
  CString GetGrade() const { return m_strGrade; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_one;
  // Starts as the first row, SD295A with 295, so the getters give a valid pair even if no row
  // event arrives.
  CString m_strGrade = "SD295A";
  double m_dFyk = 295.0;
};

class CHanReferenceGammaDlg : public CDialog {
 public:
  enum { IDD = 1465, IDC_GRID = 5004 };
  explicit CHanReferenceGammaDlg(CWnd* parent = nullptr);
  // 0 frame materials, 1 surface materials.
  void SetKind(int kind) { m_nKind = kind; }
  // Stays NO_VALUE after ｷｬﾝｾﾙ or when no data row was active.
  double GetGamma() const { return m_dGamma; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CSpreadSheet60 m_grid;
  int m_nKind = 0;
  double m_dGamma = NO_VALUE;
};

class CHanReferenceSunpouDlg : public CDialog {
 public:
  enum { IDD = 1464, IDC_GRID = 5004 };
  explicit CHanReferenceSunpouDlg(CWnd* parent = nullptr);
  // The table is neither owned nor copied; it must be set before the dialog opens and outlive the
  // use of GetSelect.
  void SetData(CAryWaku* table) { m_pAry = table; }
  CDataWaku* GetSelect() const { return m_pSelect; }
  double m_dB = NO_VALUE, m_dH = NO_VALUE, m_dD = NO_VALUE;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CSpreadSheet60 m_grid;
  CAryWaku* m_pAry = nullptr;
  // Null until 代入 is pressed on a data row.
  CDataWaku* m_pSelect = nullptr;
};

class CHanRefPlateOuryokuDlg : public CDialog {
 public:
  enum { IDD = 1295, IDC_GRID = 5004 };
  explicit CHanRefPlateOuryokuDlg(CWnd* parent = nullptr);
  int GetValue() const { return m_nValue; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CSpreadSheet60 m_grid;
  // 0 means that no value was taken; the grid itself offers 140 and 210.
  int m_nValue = 0;
};
