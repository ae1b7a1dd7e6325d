// How the points of a list are placed at the reinforcing members (dialog
// 11490 "補強材位置で代入"): a height below each member head or a slope
// length down the ground from it, and the step to which the owner rounds
// the points down. The owner computes the points (search::MakeMemberPoints).
#pragma once

#include "core/geometry/shape_array.h"
#include "platform/core/dialog.h"

class CStage1_HokyozaiDainyuDlg : public CDialog {
 public:
  enum { IDD = 11490 };
  enum { IDC_BY_HEIGHT = 11976, IDC_BY_LENGTH = 11977, IDC_H = 11282, IDC_L = 11283, IDC_STEP = 11975 };
  explicit CStage1_HokyozaiDainyuDlg(CWnd* parent = nullptr);

  // The settings the owner keeps in its engine, in and out.
  CMultiPointSet m_Set;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  // The combo position of a step: 1-7 for its seven values, 0 "なし".
  static int StepIndex(double step);

 private:
  void ApplyEnabling();
};
