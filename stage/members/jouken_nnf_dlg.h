// The modal spec-and-conditions dialog of the non-frame method (dialog 11346
// "補強材の規格・条件"): the shared spec grid, the drilling diameter (50, 65
// or 90 mm; the larger two only for the NNS490 rod or while no row is
// chosen), σck, τc and Fpp by design situation and the slip inclination θ of
// the circular or composite slip model. OK writes them into the case's
// stage-2 engine and marks the non-frame conditions changed.
#pragma once

#include "platform/core/dialog.h"
#include "stage/members/spec_grid.h"

class CCase;
class CKikaku;
class CStage2;
class CStg2Engine;

class CStage2_JoukenNnfDlg : public CDialog {
 public:
  enum { IDD = 11346 };
  enum {
    IDC_KIKAKU = 11261, IDC_ZAIRYOU = 11508, IDC_D50 = 11820, IDC_D65 = 11821, IDC_D90 = 11822, IDC_KIKAI = 11388,
    IDC_SCK = 11516, IDC_SCK_UNIT = 11038, IDC_TAUC_LABEL = 11783, IDC_TAUC = 11517, IDC_TAUC_UNIT = 11039,
    IDC_TAUC_Q_LABEL = 11556, IDC_TAUC_Q = 11518, IDC_TAUC_Q_UNIT = 11040, IDC_FPP_LABEL = 11784, IDC_FPP = 11519,
    IDC_FPP_Q_LABEL = 11557, IDC_FPP_Q = 11522, IDC_REF_TAUC = 11513, IDC_REF_FPP = 8577, IDC_TAUP = 8578,
    IDC_CIRCLE = 11525, IDC_COMPOSITE = 11528, IDC_SPECIFIED = 11867, IDC_SLIDE_INFO = 11869, IDC_ALFA = 11521,
    IDC_ALFA_CIRCLE = 11823, IDC_ALFA_COMPOSITE = 11825, IDC_KAISETU = 11824,
  };
  explicit CStage2_JoukenNnfDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2* stage);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void TransferData(bool save);

 private:
  void UpdateDiameterRadios();
  void UpdateAngleControls();
  void OnAngleModeChanged();
  void OnRefTauc();
  void OnRefFpp();
  void OnTauP();
  double Value(int id) const;
  void SetValue(int id, double value);

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  members::SpecGrid m_spec;
};
