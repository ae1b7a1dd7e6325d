// The page "のり面工係数 fa と低減係数" (dialog 11152) of the μ reference: fa
// and μ over a range of member lengths at a fixed spacing, or over a range of
// spacings at a fixed length, listed and charted. Its inputs live in the
// case's slope-reduction record, written at every edit; the computed series
// goes to the stage-2 object, which the μ report prints.
#pragma once

#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CStage2;

class CSankoutiMyuFaDlg : public CDialog {
 public:
  enum { IDD = 11152 };
  enum {
    IDC_FRAME = 11418, IDC_MODE_LENGTH = 11405, IDC_MODE_SPACING = 11406, IDC_L_FROM = 11421, IDC_L_TO = 11422,
    IDC_L_PITCH = 11423, IDC_S_FROM = 11413, IDC_S_TO = 11414, IDC_S_PITCH = 11416, IDC_AREA = 11412,
    IDC_REFERENCE = 11765, IDC_CALC = 11415, IDC_MAX = 11420, IDC_MIN = 11426, IDC_GRID = 11088,
  };

  explicit CSankoutiMyuFaDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  void SetStagePtr(CStage2* stage) { m_pStage = stage; }
  // The points of the last calculation (0 before one).
  long GetCount() const { return m_nCount; }
  double GetMuMin() const { return m_dMuMin; }
  double GetMuMax() const { return m_dMuMax; }
  const std::vector<double>& GetFa() const { return m_fa; }
  const std::vector<double>& GetMu() const { return m_mu; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnEnterKey(CWnd* focus) override;
  // Button 11415: the series of the checked mode.
  void KeisanFaMu();

  // The points of a range: one when from = to or the pitch is not above 0,
  // else every pitch from the start, the last one the end itself.
  static long PointCount(double from, double to, double pitch);

 private:
  void ApplyModeRule();
  void OnEdit(int id);
  void OnReference();

  CCase* m_pCase = nullptr;
  CStage2* m_pStage = nullptr;
  int m_nMode = 0;
  long m_nCount = 0;
  std::vector<double> m_fa, m_mu;
  double m_dMuMin = NO_VALUE, m_dMuMax = NO_VALUE;
  CSpreadSheet60 m_grid;
};
