// How stability is calculated: the detailed conditions that hold for every
// case (dialog 245: the largest slice width and where it applies, the layer
// thickness of "C = h", a negative N - U, the formula of the required
// restraining force, the unit weight of water) and the choice between the
// specified slip surface and repeated arcs or straight lines (dialog 13003).
#pragma once

#include "platform/core/dialog.h"

class CCase;

class CStage1_CalcCondDlg : public CDialog {
 public:
  enum { IDD = 245 };
  enum {
    IDC_SLICE0 = 6041, IDC_SLICE1 = 6042, IDC_SLICE2 = 6043, IDC_SOU_MAX = 1092, IDC_SOU_AVE = 1093,
    IDC_NU_MINUS = 1088, IDC_NU_ZERO = 1089, IDC_SIKI_PLUS = 6051, IDC_SIKI_BUNBO = 6052, IDC_GAMMA_W_UNIT = 1255,
    IDC_WIDTH = 6006, IDC_GAMMA_W = 1254, IDC_GAMMA_W_LABEL = 1054, IDC_SLICE_PICTURE = 11429,
    IDC_SOU_PICTURE = 11430, IDC_SOU_NOTE = 1332, IDC_COMMON_NOTE = 1256,
  };
  explicit CStage1_CalcCondDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnRadioSlice();
  void OnRadioSouatu();

 private:
  // The settings every case's results were worked with, checked on OK: a
  // change of what the slices' forces take (slice width, thickness h,
  // N - U, water) asks to clear the results from stage 1, a new formula of
  // Pr those from stage 2; false on No (nothing is then written).
  bool CheckChange();

  int m_nSlice = -1;
  int m_nSou = -1;
  int m_nNU = -1;
  int m_nSiki = -1;
  double m_dWidth = NO_VALUE;
  double m_dGammaW = NO_VALUE;
};

class CStage1_KeisanStyleDlg : public CDialog {
 public:
  enum { IDD = 13003 };
  enum { IDC_SITEI = 12058, IDC_REPEAT = 12061, IDC_SHAPE_GROUP = 12068, IDC_ARC = 12059, IDC_LINE = 12060 };
  explicit CStage1_KeisanStyleDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  bool IsSameRepeatShape() const { return m_nShape == m_nShapeOld; }
  bool IsSameStyle() const { return m_nStyle == m_nStyleOld; }
  // 0 specified slip surface, 1 repeated arcs, 2 repeated straight lines.
  int GetStyle() const { return m_nStyle; }
  int GetShape() const { return m_nShape; }

 private:
  void SetCaption();
  CCase* m_pCase = nullptr;
  int m_nMethod = 0, m_nShape = 0, m_nStyle = 0;
  int m_nMethodOld = 0, m_nShapeOld = 0, m_nStyleOld = 0;
};
