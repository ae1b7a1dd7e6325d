// The back-analysis of C and φ by repeated slip surfaces (dialog 11295
// "繰り返し円弧による逆算"): the switch and the mode of the back-analysis,
// the assumed safety factor Fs0, the run, and the list of the results with
// the decisive C or φ. Everything lives in the case's stage-1 engine and its
// back-analysis result engine; the dialog keeps nothing of its own.
#pragma once

#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CRepEngine;
class CSpreadSheet60;
class CStg1Engine;
class ViewInf;

class CStage1_EnkoGyakuDlg : public CDialog {
 public:
  enum { IDD = 11295 };
  enum {
    IDC_SWITCH = 11684, IDC_MODE_LABEL = 11562, IDC_NORMAL = 11913, IDC_QUAKE = 11914, IDC_NOTE = 11917,
    IDC_FS0_LABEL = 11748, IDC_FS0 = 11749, IDC_FUMEI = 11672, IDC_FUMEI_TEXT = 11673, IDC_RUN = 11403,
    IDC_CONDITIONS = 11663, IDC_CONDITIONS_TEXT = 11674, IDC_SHOW_LABEL = 11750, IDC_ALL_ON = 11665,
    IDC_ALL_OFF = 11666, IDC_COUNT = 11751, IDC_GRID = 11088, IDC_DETAIL = 11140, IDC_CFAI = 11683,
    IDC_POINT = 11077, IDC_PRINT = 11669, IDC_WORD = 11182, IDC_COPY = 6056, IDC_CLOSE = 11117,
    IDC_CONDITIONS_GROUP = 11448,
  };
  explicit CStage1_EnkoGyakuDlg(CWnd* parent = nullptr);
  ~CStage1_EnkoGyakuDlg() override;
  CRepEngine* SetDataPtr(CCase* pCase, ViewInf* view);

  // The current mode: 2 in a temporary case, else the radio (0 normal, 1 earthquake).
  int CurrentMode() const;
  // False with the message box of the first missing condition.
  bool CheckKeisanJouken();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void SetupResize();
  CSpreadSheet60& Grid() const;
  CStg1Engine* Engine() const;
  void InitGyakuDisp();
  void SetSheetHeader();
  void SetSheetData();
  void EnableGyakuCtrls();
  void SelectResult(int index);
  void OnSwitch();
  void OnMode();
  void OnRun();
  void OnFumeiSou();
  void OnCFai();
  void OnConditions();
  void OnShowAll(bool on);
  void OnGridClick(long col, long row);
  void OnPrint(UINT command);

  CCase* m_pCase = nullptr;
  ViewInf* m_pView = nullptr;
  CRepEngine* m_pRep = nullptr;
  int m_nSwitchAtOpening = 0;
  int m_nRadioAtOpening = 0;
  double m_dFs0AtOpening = 0;
  CColorTextButton m_btnPoint;
  CResizeManage m_resize;
};
