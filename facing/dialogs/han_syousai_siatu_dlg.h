// The bearing pages of the frame detailed designs: the bearing stress of the
// frame under the plate, the bending of the plate and (cast frame, page
// 1117 "支圧・地盤支持") the ground bearing capacity under the frame; the RT
// frame's page 1293 "支圧・プレート検討" has no ground group. Every change is
// stored into the range's result and its check recomputed and shown at once.
#pragma once

#include "facing/dialogs/han_frame_page.h"

class CHanResultArray;
class CHanResult;
class CHanResultFrame;
class CHanResFrame;

class CHanSyousaiSiatuPage : public CHanFramePage {
 public:
  enum {
    IDC_SIATU = 5605, IDC_AREA0 = 5167, IDC_AREA1 = 5168, IDC_AREA_GROUP = 5589, IDC_FORMULA0 = 5336,
    IDC_FORMULA1 = 5012, IDC_SQUARE = 5604, IDC_CIRCLE = 5588, IDC_SHAPE_GROUP = 5381, IDC_U_LABEL = 5113,
    IDC_U = 5101, IDC_U_UNIT = 5114, IDC_REF_PLATE = 5068, IDC_SIGMA_BA_L = 5190, IDC_SIGMA_BA = 5191,
    IDC_SIGMA_B_L = 5192, IDC_SIGMA_B = 5193, IDC_SIATU_JUDGE = 5194, IDC_SIATU_DOTS = 5189, IDC_PLATE = 5375,
    IDC_SIGMA_SA_L = 5376, IDC_SIGMA_SA = 5100, IDC_SIGMA_SA_UNIT = 5377, IDC_REF_SIGMA_SA = 5066, IDC_T_L = 5378,
    IDC_T = 5102, IDC_T_UNIT = 5379, IDC_EXPLAIN_T = 5067, IDC_D1_L = 5380, IDC_D1 = 5390, IDC_D1_UNIT = 5391,
    IDC_EXPLAIN_D1 = 5392, IDC_M_L = 5395, IDC_M = 5196, IDC_TREQ_L = 5197, IDC_TREQ = 5198, IDC_JIBAN = 5185,
    IDC_QA_L = 5105, IDC_QA = 5099, IDC_QA_UNIT = 5184, IDC_REF_QA = 5065, IDC_Q_L = 5187, IDC_Q = 5188,
    IDC_Q_UNIT = 5186, IDC_Q_DOTS = 5199, IDC_JIBAN_JUDGE = 5195, IDC_PIC_SQUARE = 5367, IDC_PIC_CIRCLE = 5368,
    IDC_AREA_GROUP_RTF = 5108, IDC_RTF_NOTE_GROUP = 5374,
  };
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kRed = RGB(255, 0, 0);

  void SetData(CHanResultArray* array, CHanResult* result, double Td);
  // false: the settings into the controls, the enabling and every check
  // refreshed; true: the controls into the settings.
  void UpdateCtrlData(BOOL save);
  // The page became visible: labels, checks, captions.
  void OnShown();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  // rtf: the RT frame's page (no ground group, t refreshes the plate).
  CHanSyousaiSiatuPage(UINT idd, bool rtf, CWnd* parent);

 private:
  CHanResFrame* Geo() const;
  int AreaGroup() const { return m_bRtf ? IDC_AREA_GROUP_RTF : IDC_AREA_GROUP; }
  void Store();
  void SetEnable();
  void ShowPictures();
  void RelabelU();
  void RefreshSiatu();
  void RefreshPlate();
  void RefreshJiban();
  void SetNumLabel(int id, double value, const char* format);
  void SetJudge(int id, bool empty, bool pass);
  void OnEdit(int id);
  void OnRefPlate();

  bool m_bRtf = false;
  CHanResultArray* m_pArray = nullptr;
  CHanResultFrame* m_pResult = nullptr;
  double m_dTo = NO_VALUE;
  double m_dTdDash = NO_VALUE;
  bool m_bShown = false;
  int m_bSiatu = 0;
  int m_nArea = 0;
  int m_nShape = 0;
  double m_dU = NO_VALUE;
  int m_bPlate = 0;
  double m_dSigmaSa = NO_VALUE;
  double m_dT = NO_VALUE;
  double m_dD1 = NO_VALUE;
  int m_bJiban = 0;
  double m_dQa = NO_VALUE;
};

// Page 1117 of the cast-frame design.
class CHanSyousaiWakuSiatuDlg : public CHanSyousaiSiatuPage {
 public:
  enum { IDD = 1117 };
  explicit CHanSyousaiWakuSiatuDlg(CWnd* parent = nullptr) : CHanSyousaiSiatuPage(IDD, false, parent) {}
};

// Page 1293 of the RT-frame design.
class CHanSyousaiRtfSiatuDlg : public CHanSyousaiSiatuPage {
 public:
  enum { IDD = 1293 };
  explicit CHanSyousaiRtfSiatuDlg(CWnd* parent = nullptr) : CHanSyousaiSiatuPage(IDD, true, parent) {}
};

// Page 1232 of the trapezoid-frame design (its ground group is 5312).
class CHanSyousaiDaikSiatuDlg : public CHanSyousaiSiatuPage {
 public:
  enum { IDD = 1232 };
  explicit CHanSyousaiDaikSiatuDlg(CWnd* parent = nullptr) : CHanSyousaiSiatuPage(IDD, false, parent) {}
};
