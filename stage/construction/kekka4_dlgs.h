// The modal result windows of the check during construction, captioned
// "施工時の安定計算": the simple and basic checks (dialog 11097, with the
// excavation height from the member as H or L) and the automatic mode
// (dialog 11079, with the first excavation elevation and the pitch). Both
// run their mode's calculation and show its steps; the shared behaviour is
// in CStage4KekkaBase.
#pragma once

#include "stage/construction/stage4_kekka_base.h"

class CStage4_KaniKihonKekkaDlg : public CStage4KekkaBase {
 public:
  enum { IDD = 11097 };
  enum { IDC_BY_HEIGHT = 11858, IDC_BY_LENGTH = 11859, IDC_H = 11282, IDC_L = 11283 };

  explicit CStage4_KaniKihonKekkaDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  // The picture of the mode, search shape and height choice.
  int PictureId() const;

 protected:
  int KiseiMode() const override { return m_nMode; }
  bool StoreConditions() override;
  void RunLoop() override;
  void Reload() override;

 private:
  void Refresh();
  void OnHeightChoice();
  int m_nHeightChoice = 0;
};

class CStage4_AutoKekkaDlg : public CStage4KekkaBase {
 public:
  enum { IDD = 11079 };
  enum { IDC_FIRST_LEVEL = 11241, IDC_PITCH = 11240 };

  explicit CStage4_AutoKekkaDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void OnCancel() override;

 protected:
  bool ZeroWithoutFirst() const override { return true; }
  CString LevelText(int index) const override;
  bool StoreConditions() override;
  void RunLoop() override;
  void Reload() override;
};
