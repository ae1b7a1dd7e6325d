// The construction-method selection of stage 0 (dialog 11232): the fifteen
// methods as check rows of three grids grouped by use, the picture of the
// chosen one and the maker's overview page; OK writes the method into the
// case and, when it changed, the method's defaults. The contact box of a
// method not available in this configuration (dialog 11390).
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/conditions/condition_support.h"
#include "stage/dialogs/color_buttons.h"

class CCase;
class CKikaku;

class CStage0_KohoDlg : public CDialog {
 public:
  enum { IDD = 11232 };
  enum {
    IDC_GRID_GENERAL = 11653, IDC_GRID_CUT = 11648, IDC_GRID_NATURAL = 11649, IDC_WEB = 11594,
    IDC_PICTURE = 11658, IDC_NOTE1 = 11429, IDC_NOTE2 = 11431, IDC_NOTE3 = 11430, IDC_NOTE4 = 11432,
  };
  // The maker's page of method overviews.
  static constexpr const char* kOverviewUrl = "https://www.talusk.jp/koho/";

  explicit CStage0_KohoDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The method of the ticked row (-1 before the first refresh finds one).
  int GetCurrentType() const { return m_nCurType; }

 private:
  struct Row {
    CSpreadSheet60* grid;
    long row;
    int type;
  };
  std::vector<Row> Rows();
  void Refresh();
  void OnGridClick(CSpreadSheet60* grid, long row);
  void OnWeb();

  CSpreadSheet60 m_gridGeneral, m_gridCut, m_gridNatural;
  CColorTextButton m_btnWeb;
  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  int m_nOpenType = -1;
  int m_nCurType = -1;
};

// The contact box of SERAC when it is not available (dialog 11390).
class CSeracContactDlg : public CDialog {
 public:
  enum { IDD = 11390 };
  enum { IDC_WEB = 11798, IDC_MAIL = 11838 };
  static constexpr const char* kAssociation = "SERAC工法研究会 事務局";
  static constexpr const char* kPhone = "TEL：03-0000-0000";
  static constexpr const char* kWeb = "https://www.serac.jp/";
  static constexpr const char* kMail = "info@serac.jp";

  explicit CSeracContactDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  // A click on a link label opens it (the mail address as "mailto:").
  void OnWeb();
  void OnMail();

 private:
  cond::CLinkLabel m_web, m_mail;
};
