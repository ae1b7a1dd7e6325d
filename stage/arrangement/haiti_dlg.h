// The arrangement conditions of the methods with a horizontal-spacing range
// (dialog 11231 "補強材の配置条件" for method types 0, 1, 2, 4, 5, 7 and 9):
// rows n, driving angle α (or perpendicular to the face), horizontal
// spacing SH as a range or a free list of five, and the vertical spacing as
// a multiple of SH or a fixed length; the count of trials they give. The
// wood-bar method (type 13) has the same dialog with a layout choice
// (dialog 11516). Everything lives in the case's stage-2 engine and is
// written, as typed, only by OK.
#pragma once

#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"

class CCase;
class CKikaku;
class CSpreadSheet60;
class CStg2Engine;

class CStage2_HaitiDlg : public CDialog {
 public:
  enum { IDD = 11231 };
  enum {
    IDC_PICTURE = 11779, IDC_DAN_FROM = 11577, IDC_DAN_TO = 11578, IDC_DAN_PITCH = 11579, IDC_ANGLE_FROM = 11580,
    IDC_ANGLE_TO = 11581, IDC_ANGLE_PITCH = 11582, IDC_ANGLE_NORMAL = 11135, IDC_KAISETU_ANGLE = 11837,
    IDC_SH_FROM = 11583, IDC_SH_TO = 11584, IDC_SH_PITCH = 11585, IDC_LIST_ON = 11575, IDC_LIST = 11576,
    IDC_TATE_RATE_RADIO = 11590, IDC_TATE_FIXED_RADIO = 11591, IDC_TATE_RATE_LABEL = 11588, IDC_TATE_RATE = 11586,
    IDC_TATE_RATE_UNIT = 11589, IDC_TATE_FIXED_LABEL = 11543, IDC_TATE_FIXED = 11587, IDC_TATE_FIXED_UNIT = 11544,
    IDC_KAISETU_HAITI = 11782, IDC_COUNT = 11363, IDC_POINT = 11077,
    // The wood-bar dialog.
    IDC_LAYOUT = 11806, IDC_WOOD_KAISETU_ANGLE = 11947, IDC_WOOD_KAISETU_HAITI = 12013,
  };

  explicit CStage2_HaitiDlg(CWnd* parent = nullptr) : CStage2_HaitiDlg(IDD, parent) {}
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  // The number of trials of the values as they stand.
  void UpdateCount();

 protected:
  CStage2_HaitiDlg(UINT templateId, CWnd* parent);
  bool IsWood() const { return GetTemplateId() != IDD; }

 private:
  CSpreadSheet60& List() const;
  void EnableAngle();
  void EnableSpacing();
  void EnableTate();
  void ShowPicture();
  void OnAngleNormal();
  void OnListOn();
  void OnTate();
  void OnLayout();

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  int m_bAngleNormal = 0;
  int m_bList = 0;
  int m_nTate = -1;
  int m_nLayout = -1;
  CString m_strCount;
  CColorTextButton m_btnPoint;
};

// Dialog 11516 of the wood-bar method: the dialog above with the layout
// list "千鳥配置" / "格子配置", which only changes the picture.
class CStage2_HaitiWoodDlg : public CStage2_HaitiDlg {
 public:
  enum { IDD = 11516 };
  explicit CStage2_HaitiWoodDlg(CWnd* parent = nullptr) : CStage2_HaitiDlg(IDD, parent) {}
};
