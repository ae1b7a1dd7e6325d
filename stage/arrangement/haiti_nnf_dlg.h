// The arrangement conditions of the non-frame method (dialog 11254 "補強材の
// 配置条件"): no ranges to enter; the angle follows the slip surface and the
// rows the six trial spacings (shown), while the user gives the soil of the
// moving layer, its thickness L and its N value, from which the dialog shows
// the reinforcement effect coefficient α and its chart against N. Opening
// refreshes the engine's derived non-frame values; OK writes the user's.
#pragma once

#include <memory>

#include "core/case/draw_figure_object.h"
#include "platform/core/dialog.h"

class CCase;
class CKikaku;
class CSpreadSheet60;
class CStg2Engine;

class CStage2_HaitiNnfDlg : public CDialog {
 public:
  enum { IDD = 11254 };
  enum {
    IDC_KAISETU_HAITI = 11783, IDC_ANGLE_TEXT = 11839, IDC_ANGLE = 11580, IDC_ANGLE_NOTE = 11831,
    IDC_CHOKKAKU = 11832, IDC_KEISU_SITEI = 11865, IDC_TRIAL_NOTE = 11935, IDC_ALL_TRIAL = 11934, IDC_GRID = 11833,
    IDC_SAND = 11601, IDC_CLAY = 11602, IDC_FAI_TITLE = 11626, IDC_FAI5 = 11609, IDC_FAI10 = 11610, IDC_FAI15 = 11611,
    IDC_DIAMETER = 11834, IDC_IDOATU = 11835, IDC_KAISETU_LAYER = 11782, IDC_ALPHA_SHOWN = 11613,
    IDC_ALPHA_NONE = 11836, IDC_ALPHA = 11612, IDC_N = 11597, IDC_CHART = 11641,
  };
  // α is computed only below this moving-layer thickness (m).
  static constexpr double kIdoatuLimit = 4.000000001;

  explicit CStage2_HaitiNnfDlg(CWnd* parent = nullptr);
  ~CStage2_HaitiNnfDlg() override;
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // α from N and L as the controls stand, into 11612 and 11613 (or "- ").
  void UpdateAlpha();
  // The soil, friction angle, α, N and the fixed choices into the engine.
  void CollectConditions(CStg2Engine* engine);
  // The chart's plotter as last set up (its ranges by the soil).
  const CDrawFigureObject& Chart() const { return m_chart; }

 private:
  CSpreadSheet60& Grid() const;
  void Load();
  void SetupChart();
  void Recompute();
  void EnableFai(bool clay);
  void DrawChart(CDC* dc, const CRect& rc);

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  std::unique_ptr<CStg2Engine> m_pWork;
  CDrawFigureObject m_chart;
};
