// The two specified strength pairs of a case (dialog 244 "指定強度の設定"):
// cohesion C and friction angle φ of "指定強度 1" and "指定強度 2". The pairs
// are copied in before DoModal and out after OK; a value that is not set
// shows as -1, and any negative or empty value comes back as not set.
#pragma once

#include "core/stages/stg1_engine.h"
#include "platform/core/dialog.h"

class CReserevedCFaiDlg : public CDialog {
 public:
  enum { IDD = 244 };
  enum {
    IDC_CASE_NAME = 6048, IDC_C1 = 1220, IDC_FAI1 = 1221, IDC_C2 = 1222, IDC_FAI2 = 1230, IDC_C1_UNIT = 1224,
    IDC_C2_UNIT = 1231,
  };
  explicit CReserevedCFaiDlg(CWnd* parent = nullptr);
  void SetCF(const Ccf* pair1, const Ccf* pair2);
  void SetCaseName(const CString& name) { m_caseName = name; }
  void GetCF(Ccf* pair1, Ccf* pair2) const;

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  Ccf m_cf[2];
  CString m_caseName;
};
