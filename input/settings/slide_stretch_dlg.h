// How a specified slip surface or a straight slip line of the repeated
// search is extended at its tail (末端) and head (頭部) until it leaves the
// ground (dialog 258): whether to extend, the shape of each extension, an
// angle for the straight variants and the strength of the extended parts.
// The settings are the program-wide extension parameters of CSpSuberi.
#pragma once

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;

class CSlideStretchDlg : public CDialog {
 public:
  enum { IDD = 258 };
  enum {
    IDC_STRETCH = 6055,
    IDC_TAIL_KEEP_SHAPE = 1088, IDC_TAIL_STRAIGHT = 1262, IDC_TAIL_ANGLE_TYPE = 1263, IDC_TAIL_PLUS_ANGLE = 1264,
    IDC_TAIL_ANGLE = 1267, IDC_TAIL_KEEP_STRENGTH = 1218, IDC_TAIL_STRENGTH = 1025, IDC_TAIL_STRENGTH_TEXT = 1265,
    IDC_HEAD_KEEP_SHAPE = 1092, IDC_HEAD_STRAIGHT = 1093, IDC_HEAD_ANGLE_TYPE = 1268, IDC_HEAD_ANGLE = 1269,
    IDC_HEAD_KEEP_STRENGTH = 1219, IDC_HEAD_STRENGTH = 1026, IDC_HEAD_STRENGTH_TEXT = 1266,
  };
  explicit CSlideStretchDlg(CWnd* parent = nullptr);
  void SetCase(CCase* pCase) { m_pCase = pCase; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

  // The slip-surface strength choice for one end: on OK the code takes the choice.
  int OnSetStrength(int& code);
  void UpdateStrengthCaption();
  void UpdateUITypeTail(bool read);
  void UpdateUITypeHead(bool read);
  void UpdateUIStrengthTail(bool read);
  void UpdateUIStrengthHead(bool read);
  void UpdateUIAll(bool read);

 private:
  CKeptCase m_pCase;
  int m_bStretch = 0;
  int m_typeTail = -1, m_typeHead = -1;
  double m_angleTail = 0.0, m_angleHead = 0.0;
  int m_bKeepTail = 0, m_bKeepHead = 0;
  int m_strengthTail = 0, m_strengthHead = 0;
};
