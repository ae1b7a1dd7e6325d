// The selection pages of the print and Word output dialogs: one child dialog
// per stage listing its report chapters as check boxes. A page loads its
// boxes from the stage manager's print settings, enables what the case can
// print now, and writes the choice back when the owner's OK is pressed.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/dialog.h"

class CCase;
class CStageManage;

class CInsatuPageDlg : public CDialog {
 public:
  enum { IDC_HEADING = 11038, IDC_NOTE = 1055, IDC_ALL_ON = 11569, IDC_ALL_OFF = 11570, IDC_SITEI = 11454,
         IDC_ZAI = 11455, IDC_OUT_BOLT = 11960, IDC_OUT_HAN = 11961, IDC_OUT_ARC = 11962 };
  // A check box and the element of the stage's report selection it holds.
  struct PrnItem {
    int id;
    int item;
  };

  CInsatuPageDlg(UINT idd, int stage, std::vector<PrnItem> items, CWnd* parent = nullptr);
  void SetCasePtr(CCase* c) { m_pCase = c; }
  void SetStageManage(CStageManage* m) { m_pManage = m; }
  int GetStageNo() const { return m_nStage; }

  // Fills the page from the settings and applies the enabling rules.
  virtual void LoadPrnForm();
  // Writes the boxes into the settings.
  virtual void SavePrnForm();
  // Whether a box is checked whose chapter can be printed now.
  virtual BOOL IsPrnSelected();

  // What can print is the stage manager's answer; a query set here answers
  // instead (an empty one restores the manager's).
  using PrintableQuery = std::function<bool(int stage, int item)>;
  static void SetPrintableQuery(PrintableQuery query);
  static bool Printable(CStageManage* manage, int stage, int item);

  // Enter and Esc inside a page do nothing.
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  // The stage manager answers whether the item can be printed; asked anew each time.
  bool Can(int item) const;
  bool Checked(int id) const { return IsDlgButtonChecked(id) != 0; }
  void Enable(int id, bool on);
  void Show(int id, bool on);
  const PrnItem* Find(int item) const;
  // Each box enabled when its item can print.
  void EnableItems();
  void SetAllItems(int check, std::initializer_list<int> except = {});
  // A checked and printable box among the items whose numbers the filter accepts.
  template <class F>
  bool AnySelected(F accepts) const {
    for (const PrnItem& p : m_items)
      if (accepts(p.item) && Checked(p.id) && Can(p.item)) return true;
    return false;
  }
  // The member-row combo of a pattern ("No.%d") with the stored index selected.
  void FillZaiCombo(int selector, int index);
  int ZaiSelection() const;
  // The caption of a control when the case searches straight slip lines.
  void LineCaption(int id, const char* caption);

  int m_nStage;
  std::vector<PrnItem> m_items;
  CCase* m_pCase = nullptr;
  CStageManage* m_pManage = nullptr;
};

// The report page (stage 0): the method's report, flow, contents, software
// and the sources of the design values.
class CInsatuPage0Dlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11108, IDD_WORD = 11476, IDC_KOHO = 11314, IDC_FLOW = 11315, IDC_SOFT = 11316, IDC_MOKUJI = 11458,
         IDC_SRC_GROUP = 11955 };
  explicit CInsatuPage0Dlg(UINT idd = IDD, CWnd* parent = nullptr);
  void LoadPrnForm() override;
  void SavePrnForm() override;
  BOOL IsPrnSelected() override;

 private:
  void ApplyRules();
  void OnAll(int check);
  // The source lists of the case's method, ids up to the first -1.
  std::vector<int> SourceList(int combo) const;
  std::vector<std::vector<int>> m_lists;
};

class CInsatuPage1Dlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11109, IDD_WORD = 11481 };
  explicit CInsatuPage1Dlg(UINT idd = IDD, CWnd* parent = nullptr);
  void LoadPrnForm() override;
};

// Stage 2; the Word page adds the choice between members and slope-face works.
class CInsatuPage2Dlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11110, IDD_WORD = 11475, IDC_LIST = 11324, IDC_COST = 11335, IDC_DAYS = 11341, IDC_CALC = 11330,
         IDC_HAN_GROUP = 11958 };
  explicit CInsatuPage2Dlg(UINT idd = IDD, bool word = false, CWnd* parent = nullptr);
  void LoadPrnForm() override;
  void SavePrnForm() override;
  BOOL IsPrnSelected() override;

 private:
  void ApplyRules();
  void OnAll(int check);
  bool m_bWord;
};

class CInsatuPage2NnfDlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11259, IDD_WORD = 11478, IDC_LIST = 11324, IDC_COST = 11335 };
  explicit CInsatuPage2NnfDlg(UINT idd = IDD, CWnd* parent = nullptr);
  void LoadPrnForm() override;
  void SavePrnForm() override;
  BOOL IsPrnSelected() override;

 private:
  void ApplyRule();
};

// Stage 3; the Word page adds the choice of members, repeated slips or facings.
class CInsatuPage3Dlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11111, IDD_WORD = 11479, IDC_CALC = 11333, IDC_ARC_GROUP = 11949, IDC_SLICE_GROUP = 11953,
         IDC_HAN_GROUP = 11958 };
  explicit CInsatuPage3Dlg(UINT idd = IDD, bool word = false, CWnd* parent = nullptr);
  void LoadPrnForm() override;
  void SavePrnForm() override;
  BOOL IsPrnSelected() override;

 private:
  void ApplyRules();
  void OnAll(int check);
  bool m_bWord;
  int m_nOutput = 0;
};

// Stage 4 with the range of excavation figures; the Word page warns above 40 figures.
class CInsatuPage4Dlg : public CInsatuPageDlg {
 public:
  enum { IDD = 11112, IDD_WORD = 11480, IDC_EXCAV = 11350, IDC_FROM = 12047, IDC_TO = 12048, IDC_RANGE_LABEL = 12046,
         IDC_TILDE = 12049, IDC_ARC_GROUP = 11949, IDC_SLICE_GROUP = 11953 };
  static constexpr int kMostWordFigures = 40;
  explicit CInsatuPage4Dlg(UINT idd = IDD, bool word = false, CWnd* parent = nullptr);
  void LoadPrnForm() override;
  void SavePrnForm() override;
  BOOL IsPrnSelected() override;

 private:
  void ApplyRange();
  void OnAll(int check);
  bool m_bWord;
};
