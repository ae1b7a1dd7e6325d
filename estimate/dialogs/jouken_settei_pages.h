// The settings pages of the estimate conditions (tab "設定" or "設定２"):
// relocation of the drilling machine, materials, the temporary scaffolding
// with its size, and a few extras of single standards. The eleven pages are
// built from the same blocks; what differs is their configuration.
#pragma once

#include <vector>

#include "estimate/dialogs/jouken_page.h"

// What a settings page holds and how its blocks follow the live choice.
struct JoukenSetteiConfig {
  UINT idd;
  int relocation;  // 0 none, 1 check, interval and commentary, 2 the check only (always enabled)
  const char* relocGroup;
  const char* relocCheck;
  int materials;  // 0 none, 1 full, 2 angle base hidden, 3 coupler with notes, 4 no grout pipe, 5 soil-nail costs
  bool scaffolding;
  const char* scafGroup;
  const char* scafCheck;
  int extra;  // 0 none, 1 correction factor, 2 water swivel
  std::vector<int> relocChoices;
  const char* refTexts[7];  // by live choice; null leaves the text
  int pictures[7];          // by live choice in mode 0; 0 draws nothing
  std::vector<int> scafChoices;  // empty: always available
  bool selfDrillingLocksPipe;    // the grout-pipe check is disabled for self-drilling steel
  bool emptyRefOutside;          // a live choice without a text empties it
  bool pictureByChoiceOnly;      // the mode-1 sketch is not used
  bool showSetsTextOnly;         // showing the page sets only the reference text
};

class CJoukenSetteiDlg : public CJoukenPageDlg {
 public:
  enum {
    IDC_RELOC_GROUP = 2138, IDC_RELOC = 2099, IDC_RELOC_LEN = 2145, IDC_RELOC_L1 = 2306, IDC_RELOC_L2 = 2307,
    IDC_KAISETU = 2387, IDC_COUPLER = 2140, IDC_SPACER = 2142, IDC_PIPE = 1016, IDC_DAIZA = 1017,
    IDC_SCAF_GROUP = 2136, IDC_SCAF_REF = 2257, IDC_SCAF = 2101, IDC_MODE0 = 2345, IDC_MODE1 = 2346,
    IDC_SCAF_FRAME = 2262, IDC_WIDTH = 2137, IDC_WIDTH_L = 2253, IDC_WIDTH_U = 2258, IDC_SLOPE = 2141,
    IDC_SLOPE_L = 2255, IDC_SLOPE_U = 2260, IDC_HEIGHT = 2139, IDC_HEIGHT_L = 2254, IDC_HEIGHT_U = 2259,
    IDC_AREA = 2135, IDC_AREA_L = 2251, IDC_AREA_U = 2252, IDC_CALC = 2261, IDC_HIKOU = 2147, IDC_HIKOU_L = 2265,
    IDC_HIKOU_U = 2268, IDC_PICTURE = 1015, IDC_HOSEI_GROUP = 2143, IDC_HOSEI = 2144, IDC_SANKOUTI = 2291,
    IDC_SWIVEL_GROUP = 2205, IDC_SWIVEL = 1016, IDC_SNL_PITCH = 2277, IDC_BIT_COST = 2145, IDC_WEDGE_COST = 2146
  };
  CJoukenSetteiDlg(const JoukenSetteiConfig& config, CWnd* parent);
  void SetJoukenPointer(CJoukenGaisan* jouken) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void SaveJouken(CJoukenGaisan& into) override;
  void OnShowPage() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  const JoukenSetteiConfig& Config() const { return m_config; }
  // The picture the frame shows now (0 none).
  int CurrentPicture() const;

 private:
  int Live() const;
  void ApplyRelocation();
  void ApplyScaffolding();
  void SetReferenceText();
  void OnHeightInputs();
  void OnCalcArea();
  void OnSankouti();
  double EditValue(int id) const;
  void SetEditValue(int id, double v);
  const JoukenSetteiConfig& m_config;
  int m_bReloc = 0, m_bPipe = 0, m_bDaiza = 0, m_bScaf = 0, m_nMode = -1, m_bSwivel = 0;
};

// The eleven pages under their names.
#define TALCOST_SETTEI_PAGE(Name, Id)                                            \
  class Name : public CJoukenSetteiDlg {                                         \
   public:                                                                       \
    enum { IDD = Id };                                                           \
    explicit Name(CWnd* parent = nullptr);                                       \
  };
TALCOST_SETTEI_PAGE(CJoukenSetteiDobokuTankaDlg, 4105)
TALCOST_SETTEI_PAGE(CJoukenSetteiKensetusyouDlg, 4106)
TALCOST_SETTEI_PAGE(CJoukenSetteiSijoTankaDlg, 4205)
TALCOST_SETTEI_PAGE(CJoukenSetteiUtnDlg, 4213)
TALCOST_SETTEI_PAGE(CJoukenSetteiEsnDlg, 4295)
TALCOST_SETTEI_PAGE(CJoukenSetteiEghDlg, 4302)
TALCOST_SETTEI_PAGE(CJoukenSetteiNnfDlg, 4217)
TALCOST_SETTEI_PAGE(CJoukenSettei2RockBoltDlg, 4114)
TALCOST_SETTEI_PAGE(CJoukenSettei2SoilNailsDlg, 4198)
TALCOST_SETTEI_PAGE(CJoukenSetteiAirGurautoDlg, 4188)
TALCOST_SETTEI_PAGE(CJoukenSetteiHalDlg, 4308)
#undef TALCOST_SETTEI_PAGE

// The scaffold height from its width and the average inclination, and the
// area per tier from width and height, both to 0.1 (NO_VALUE when an input is).
double JoukenAsibaHeight(double width, double degrees);
double JoukenAsibaArea(double width, double height);
