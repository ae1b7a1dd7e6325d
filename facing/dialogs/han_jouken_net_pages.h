// The spider-net and HD-net pages of the facing conditions: the in-between
// collapse of the soil between the member heads (1157, 1231) and the net
// with its wrap-in lengths (1159, 1230). The two nets share one design on
// their two row classes; the result dialogs reuse the pages on a result's row.
#pragma once

#include "facing/dialogs/han_net_slope_page.h"
#include "facing/products/data_net.h"

class CDataNetAmi;
// Names are enough here. The SetData bodies turn these rows into CDataNet pointers and need the
// full class definitions, so they stand in the source file.
class CDataKmn;
class CDataHdn;

// Adds the vegetation layer to the slope and soil inputs of its base, which also holds the row.
// Derived classes supply only a template id and a SetData for their row class.
class CHanJoukenNetNakanukeDlg : public CHanNetRowPage<CDataNet> {
 public:
  enum {
    IDC_START = 5100, IDC_END = 5101, IDC_PITCH = 5102, IDC_GAMMA = 5103, IDC_PHI = 5105, IDC_TEIGEN_LABEL = 5122,
    IDC_TEIGEN = 5108, IDC_VEG_GROUP = 5297, IDC_SHOKUSEI = 5302, IDC_VEG_GAMMA = 5106, IDC_VEG_ATUSA = 5107,
    IDC_FIGURE = 5309,
  };
  CHanJoukenNetNakanukeDlg(UINT templateId, CWnd* parent);
  void UpdateCtrlData(BOOL save) override;
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  void EnableVegetation();

 private:
  // Kept as int because DDX_Check exchanges an int; nonzero means ticked.
  int m_bShokusei = 0;
  double m_dVegGamma = NO_VALUE, m_dVegAtusa = NO_VALUE;
};

class CHanJoukenKmnNakanukeDlg : public CHanJoukenNetNakanukeDlg {
 public:
  enum { IDD = 1157 };
  explicit CHanJoukenKmnNakanukeDlg(CWnd* parent = nullptr) : CHanJoukenNetNakanukeDlg(IDD, parent) {}
  void SetData(CDataKmn* row, CHanTikei* tikei);
};

class CHanJoukenHdnNakanukeDlg : public CHanJoukenNetNakanukeDlg {
 public:
  enum { IDD = 1231 };
  explicit CHanJoukenHdnNakanukeDlg(CWnd* parent = nullptr) : CHanJoukenNetNakanukeDlg(IDD, parent) {}
  void SetData(CDataHdn* row, CHanTikei* tikei);
};

// Reads and writes through base pointers that a derived SetData fills, so it must not be expected
// to load anything before that call.
class CHanJoukenNetAmiDlg : public CHanFramePage {
 public:
  enum {
    // Ids are unique within one page only: 5108 is the name here but IDC_TEIGEN on the in-between
    // page, and 5107 is also used on both.
    IDC_NAME = 5108, IDC_WIRE_D = 5107, IDC_MESH_A = 5125, IDC_MESH_B = 5128, IDC_TWO_ALPHA = 5130, IDC_SIGMA = 5132,
    IDC_SAFETY = 5134, IDC_LOSS = 5136, IDC_WEIGHT = 5294, IDC_OMEGA = 5138, IDC_KATA = 5139, IDC_JIRI = 5142,
    IDC_FIGURE1 = 5310, IDC_FIGURE2 = 5311,
  };
  CHanJoukenNetAmiDlg(UINT templateId, CWnd* parent);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  // Points into the row behind m_pRow and is not owned; the two always change together.
  CDataNetAmi* m_pAmi = nullptr;
  CDataNet* m_pRow = nullptr;

 private:
  void EnableWeight();
  // The last state given to SetEnableControl, remembered so that a click on the weight box cannot
  // enable the unit weight on a disabled page.
  bool m_bEnable = true;
  CString m_strName;
  int m_bWeight = 0;
  // The numbers hold NO_VALUE until a row is loaded or the controls are read.
  double m_dWireD = NO_VALUE, m_dMeshA = NO_VALUE, m_dMeshB = NO_VALUE, m_dTwoAlpha = NO_VALUE, m_dSigma = NO_VALUE,
         m_dSafety = NO_VALUE, m_dLoss = NO_VALUE, m_dOmega = NO_VALUE, m_dKata = NO_VALUE, m_dJiri = NO_VALUE;
};

class CHanJoukenKmnNetDlg : public CHanJoukenNetAmiDlg {
 public:
  enum { IDD = 1159 };
  explicit CHanJoukenKmnNetDlg(CWnd* parent = nullptr) : CHanJoukenNetAmiDlg(IDD, parent) {}
  void SetData(CDataKmn* row);
};

class CHanJoukenHdnNetDlg : public CHanJoukenNetAmiDlg {
 public:
  enum { IDD = 1230 };
  explicit CHanJoukenHdnNetDlg(CWnd* parent = nullptr) : CHanJoukenNetAmiDlg(IDD, parent) {}
  void SetData(CDataHdn* row);
};
