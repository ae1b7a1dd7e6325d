// The first settings pages of the rock-bolt (4107) and soil-nail (4197)
// standards: the equipment of the chosen drilling machine, the confirmation
// test, the dismantling of the machine or the partial double-tube driving,
// and the relocation of the boring machine with its lifting height.
#pragma once

#include "estimate/dialogs/jouken_page.h"

class CJoukenSettei1Dlg : public CJoukenPageDlg {
 public:
  enum {
    IDC_BH_GROUP = 2139, IDC_BH_TEXT = 2176, IDC_BUCKET = 2246,
    IDC_CR_GROUP = 2143, IDC_MOUNT_L = 2247, IDC_CRANE_L = 2248, IDC_SLOPE_L = 2249, IDC_MOUNT = 2250, IDC_CRANE = 2251,
    IDC_SLOPE_LEN = 2252, IDC_TEST = 2120, IDC_COUPLER = 2141, IDC_SPACER = 2142, IDC_PIPE = 1016, IDC_DAIZA = 1017,
    IDC_KIKAI_GROUP = 2140, IDC_KIKAI = 2101, IDC_KT1 = 2210, IDC_KT2 = 2212, IDC_KT3 = 2211,
    IDC_RELOC_GROUP = 2138, IDC_RELOC = 2099, IDC_RELOC_LEN = 2145, IDC_RELOC_L1 = 2306, IDC_RELOC_L2 = 2307,
    IDC_KAISETU = 2387, IDC_LIFT_GROUP = 2100, IDC_LIFT_LOW = 2097, IDC_LIFT_HIGH = 2098, IDC_LIFT_T1 = 2208,
    IDC_LIFT_T2 = 2209, IDC_CYCLE1 = 2267, IDC_CYCLE2 = 2268, IDC_LEAD = 2146, IDC_LEAD_GROUP = 2273,
    IDC_LEAD_PICTURE = 2271
  };
  CJoukenSettei1Dlg(UINT idd, bool rockBolt, CWnd* parent);
  void SetJoukenPointer(CJoukenGaisan* jouken) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void SaveJouken(CJoukenGaisan& into) override;
  void OnShowPage() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  int Live() const;
  void ApplyRelocation();
  void ApplyKikaiTexts();
  void ApplyKikaiGroup(bool enable);
  void OnMount();
  void OnLeadChange();
  bool m_bRockBolt;
  int m_bTest = 0, m_bKikai = 0, m_bReloc = 0, m_nLift = -1, m_bPipe = 0, m_bDaiza = 0;
  int m_nBucket = -1, m_nMount = -1, m_nCrane = -1, m_nSlope = -1, m_nCycle = -1;
};

class CJoukenSettei1RockBoltDlg : public CJoukenSettei1Dlg {
 public:
  enum { IDD = 4107 };
  explicit CJoukenSettei1RockBoltDlg(CWnd* parent = nullptr) : CJoukenSettei1Dlg(IDD, true, parent) {}
};
class CJoukenSettei1SoilNailsDlg : public CJoukenSettei1Dlg {
 public:
  enum { IDD = 4197 };
  explicit CJoukenSettei1SoilNailsDlg(CWnd* parent = nullptr) : CJoukenSettei1Dlg(IDD, false, parent) {}
};

// The short lead-pipe length as typed becomes: rounded up to 0.5 when that
// lies from 1.0 to 4.0, else as typed.
double LeadPipeLength(double typed);
