// The soil constants of a case's strata one stratum at a time (dialog 174):
// the strata listed on the left, the constants of the selected one below;
// and the list of the strata names of both grounds (dialog 11137).
#pragma once

#include <memory>
#include <vector>

#include "core/section/soil_props.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;

class CTisoPropertyDlg : public CDialog {
 public:
  // Resource number of the dialog template.
  enum { IDD = 174 };
  enum {
    IDC_LIST = 1243, IDC_NAME = 6030, IDC_COLOR_FRAME = 1102, IDC_COLOR_SET = 1025, IDC_USE_K = 1228,
    IDC_SOIL = 1106, IDC_REF_SOIL = 1105, IDC_GAMMA_T = 1057, IDC_GAMMA_SAT = 1051, IDC_C = 1098, IDC_PHI = 1099,
    IDC_K = 1059, IDC_H = 1060, IDC_TAUP = 11202, IDC_REF_TAUP = 1107, IDC_STRATA_LIST = 11402,
    IDC_C_CAPTION = 1232, IDC_C_SYMBOL = 1238, IDC_K_CAPTION = 1234, IDC_K_SYMBOL = 1236, IDC_H_CAPTION = 1235,
    IDC_H_SYMBOL = 1237, IDC_H_UNIT = 1061, IDC_GAMMA_T_UNIT = 1261, IDC_GAMMA_SAT_UNIT = 1262, IDC_C_UNIT = 1263,
  };
  explicit CTisoPropertyDlg(CWnd* parent = nullptr);
  // Stores the bare pointer and loads nothing. The dialog does not own the case, so the case has
  // to outlive the dialog's use of it.
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  void SetId(int id) { m_nId = id; }
  int GetId() const { return m_nId; }
  // Gives the colour held in m_color, which is white until something assigns another.
  COLORREF GetColor() const { return m_color; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  void MakeWorkProp();
  void SetUnitFilter();
  void MemToCtrl();
  void CtrlToMem();
  void SetEnableCtr(int on);
  void OnColorSet();
  void OnColorframe();
  void OnSearchGeology();
  void OnCheck1JiKeisuu();
  void OnSelchangeListName();
  void OnDblclkListName();
  void OnKillfocusEditName();
  void OnButton1();

 private:
  bool ChooseColor();
  CCase* m_pCase = nullptr;
  // Starts at 0. SetId replaces it without any range check, so the caller must pass an id that is
  // valid for its case.
  int m_nId = 0;
  COLORREF m_color = RGB(255, 255, 255);
  int m_bUseK = 0;
  // The dialog owns these property objects through unique_ptr, so they are freed with it. A raw
  // pointer taken from an element must not be kept after the dialog or the element is gone.
  std::vector<std::unique_ptr<CTisoProp>> m_work;
};

class CTisoListDlg : public CDialog {
 public:
  enum { IDD = 11137 };
  enum { IDC_ORIGINAL = 11244, IDC_PLANNED = 11403 };
  // Only hands the template number to the base. The case arrives separately through SetCasePtr,
  // and m_pCase stays null until then.
  explicit CTisoListDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CCase* m_pCase = nullptr;
  // Two separate grids held by value, one for each ground, so they live exactly as long as the
  // dialog object.
  CSpreadSheet60 m_original, m_planned;
};
