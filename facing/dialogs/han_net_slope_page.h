// What the in-between collapse pages of the nets share: the slope given as a
// ratio or an angle (the other one follows), the slope and stratum pickers on
// the terrain, the back-calculated C and φ, and the slip-angle substitution.
#pragma once

#include <vector>

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/dialog_template.h"

class CHanTikei;

class CHanNetSlopePage : public CHanFramePage {
 public:
  enum {
    IDC_SLOPE_GROUP = 5295, IDC_RATIO = 5290, IDC_ANGLE = 5291, IDC_N_LABEL = 5112, IDC_N = 5099, IDC_NORIMEN = 5292,
    IDC_THETA_LABEL = 5111, IDC_THETA = 5298, IDC_THETA_UNIT = 5299, IDC_SOIL_GROUP = 5296, IDC_KOUBAI_SET = 5396,
    IDC_TISO = 5293, IDC_GYAKU = 5395, IDC_C = 5104,
  };
  struct Ids {
    int start, end, gamma, phi;
    const char* angleName;  // "α" or "β"
    int pitch, teigen;
  };
  CHanNetSlopePage(UINT templateId, const Ids& ids, CWnd* parent);
  // The slope group of the templates: the option buttons, N, θ and "のり面".
  static std::vector<ControlItem> SlopeControls();
  // The "崩壊土" group: slip angles, their step, the stratum buttons, γ, C, φ
  // and the reduction of C and φ.
  struct SoilLayout {
    int startLabel, start, tilde, end, endUnit, pitchLabel, pitch, pitchUnit, gammaLabel, gamma, gammaUnit, phi, teigen;
    const char* angleText;
    const char* pitchText;
    const char* gammaText;
    UINT teigenStyle;
  };
  static std::vector<ControlItem> SoilControls(const SoilLayout& l);
  static constexpr NumSettings Num(int decimals, double lo, double hi) { return {.decimals = decimals, .lo = lo, .hi = hi}; }
  virtual void UpdateCtrlData(BOOL save) = 0;
  // The page was shown: from now on the slope edits convert.
  void OnShown() { m_bShown = true; }

  BOOL OnInitDialog() override;

 protected:
  // The row converts between its ratio and its angle.
  virtual void CalcKoubai() = 0;
  // The row's slope after a pick (both may be NO_VALUE).
  virtual void SetKoubai(double n, double theta) = 0;
  virtual void SetSoil(double gamma, double c, double phi) = 0;
  void ExchangeSlope(CDataExchange* pDX);
  // The collapsing soil's slip angles, their step, γ, C, φ and reduction.
  void ExchangeSoil(CDataExchange* pDX);
  // What the net rows share: the slope and the soil values the pickers set.
  template <class Row>
  static void PutKoubai(Row& row, double n, double theta) {
    row.KoubaiN = n;
    row.KoubaiTheta = theta;
  }
  template <class Row>
  static void PutSoil(Row& row, double gamma, double c, double phi) {
    row.SoilGamma = gamma;
    row.SoilC = c;
    row.SoilPhi = phi;
  }
  // Enables the entry the option chooses (bEnable taken from the last call).
  void EnableKoubai();
  void ShowGyaku();

  CHanTikei* m_pTikei = nullptr;
  int m_nKoubai = -1;
  double m_dN = NO_VALUE;
  double m_dTheta = NO_VALUE;
  double m_dStart = NO_VALUE, m_dEnd = NO_VALUE, m_dPitch = NO_VALUE, m_dGamma = NO_VALUE, m_dC = NO_VALUE,
         m_dPhi = NO_VALUE, m_dTeigen = NO_VALUE;
  bool m_bShown = false;
  bool m_bEnable = true;

 private:
  void OnRadioKoubai();
  void OnChangeKoubai();
  void OnNorimen();
  void OnTiso();
  void OnGyakusan();
  void OnKoubaiSet();
  Ids m_ids;
  bool m_bConverting = false;
};

// A slope page on a net row of class Row (the nets' CDataNet, the power net's
// CDataPwn): the row converts its slope and takes the pickers' values.
template <class Row>
class CHanNetRowPage : public CHanNetSlopePage {
 public:
  using CHanNetSlopePage::CHanNetSlopePage;

 protected:
  void CalcKoubai() override { m_pRow->CalcKoubai(); }
  void SetKoubai(double n, double theta) override { PutKoubai(*m_pRow, n, theta); }
  void SetSoil(double gamma, double c, double phi) override { PutSoil(*m_pRow, gamma, c, phi); }
  Row* m_pRow = nullptr;
};
