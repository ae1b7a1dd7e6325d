// The length conditions of stage 2 (dialog 11049 "補強材の長さ条件"): which
// length is varied during the arrangement search (the insertion length LB
// or the effective anchorage length L2) over which range and pitch, the
// minimum lengths, the slip surfaces L2 is computed on, the extra length
// and the rounding unit, and the count of trials ("総検討数"). The SERAC
// method (11417: the L2 range only, with the greatest length Lmax) and the
// unit net (11486: with the head part) have the same dialog with their
// differences. Written, as typed, only by OK.
#pragma once

#include "platform/core/dialog.h"

class CCase;
class CKikaku;
class CStg2Engine;

class CStage2_LenDlg : public CDialog {
 public:
  enum { IDD = 11049 };
  enum {
    IDC_TYPE_LB = 11023, IDC_TYPE_L2 = 11030, IDC_LB_LABEL = 11426, IDC_LB_FROM = 11027, IDC_LB_TO = 11028,
    IDC_LB_PITCH = 11033, IDC_L2_LABEL = 1030, IDC_L2_FROM = 11031, IDC_L2_TO = 11032, IDC_L2_PITCH = 11034,
    IDC_SLIP_TITLE = 11424, IDC_SLIP_SITEI = 11423, IDC_SLIP_A = 11024, IDC_SLIP_B = 11025, IDC_SLIP_C = 11026,
    IDC_MIN_L2 = 11035, IDC_L2MIN = 11039, IDC_LMIN = 11038, IDC_YOCHO_ON = 11004, IDC_YOCHO = 11036,
    IDC_MARUME_ON = 11005, IDC_MARUME = 11022, IDC_FORMULA = 11554, IDC_NOTE = 11450, IDC_PARTS_NOTE = 12025,
    IDC_PARTS_NAME = 12027, IDC_PARTS_YOCHO = 12028, IDC_FIGURE1 = 11780, IDC_FIGURE2 = 11781, IDC_COUNT = 11363,
    // SERAC: the greatest length and the commentary; unit net: the head part.
    IDC_LMAX = 11040, IDC_KAISETU = 11824, IDC_HEAD_CS = 11969, IDC_HEAD_UN = 11970,
    // The texts that follow the edits they stand by.
    IDC_LB_TILDE = 11901, IDC_LB_UNIT = 11902, IDC_L2_TILDE = 11903, IDC_L2_UNIT = 11904, IDC_L2MIN_LABEL = 11905,
    IDC_L2MIN_UNIT = 11906, IDC_LMIN_LABEL = 11907, IDC_LMIN_UNIT = 11908, IDC_YOCHO_UNIT = 11909,
    IDC_MARUME_UNIT = 11910,
  };

  explicit CStage2_LenDlg(CWnd* parent = nullptr) : CStage2_LenDlg(IDD, parent) {}
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void UpdateCount();

 protected:
  CStage2_LenDlg(UINT templateId, CWnd* parent);
  bool IsSerac() const;
  bool IsUnitNet() const;

 private:
  void EnableLengthType();
  void EnableMinimum();
  void EnableYocho();
  void EnableMarume();
  void ShowPartsNote();
  void ShowFigures();
  void OnLengthType();

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  int m_nLenType = -1;
  int m_bSlide[3] = {0, 0, 0};
  int m_bMinL2 = 0;
  int m_bYocho = 0;
  int m_bMarume = 0;
  int m_nHead = -1;
  CString m_strCount;
};

// Dialog 11417 of the SERAC method: L2 only, with Lmax; OK sets the length type to L2.
class CStage2_LenSeracDlg : public CStage2_LenDlg {
 public:
  enum { IDD = 11417 };
  explicit CStage2_LenSeracDlg(CWnd* parent = nullptr) : CStage2_LenDlg(IDD, parent) {}
};

// Dialog 11486 of the unit net: the head part "CSナット" or "UNキャップ" besides.
class CStage2_LenUtnDlg : public CStage2_LenDlg {
 public:
  enum { IDD = 11486 };
  explicit CStage2_LenUtnDlg(CWnd* parent = nullptr) : CStage2_LenDlg(IDD, parent) {}
};
