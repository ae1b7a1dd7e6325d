// The estimate data of a catalogue steel (dialog 4119 "鋼材の情報（概算工事費
// の算出用）") and of a special head part (dialog 4300 "部品の情報（概算工事費の
// 算出用）"): tab hosts ended by "OK", which takes the edits over, or "ｷｬﾝｾﾙ",
// which drops them. The steel's type, price unit and prices lie on page
// 4120; the thirteen attached materials on page 4170 (steel) or 4301 (part,
// each with its 適用 flag), picked from the unit-price table's material
// lists through the material list 4171 or typed.
#pragma once

#include <memory>
#include <vector>

#include "estimate/model/data_parts.h"
#include "estimate/model/data_zairyou.h"
#include "estimate/model/tanka_kouzai.h"
#include "estimate/model/tanka_parts.h"
#include "platform/core/dialog.h"

class CTanka;

// A page of the steel and parts hosts: a child dialog without buttons.
class CTankaDataPageDlg : public CDialog {
 public:
  CTankaDataPageDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {}
  // The unit-price table (read only) and the list edited (one of the two).
  void SetTankaPointer(CTanka* tanka, CTankaKouzai* kouzai, CTankaParts* parts) {
    m_pTanka = tanka;
    m_pKouzai = kouzai;
    m_pParts = parts;
  }
  // true: from the controls into the list; false: from the list onto them.
  virtual void TransferData(bool toTable) = 0;
  // Enter and Escape inside a page end nothing.
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  CTanka* m_pTanka = nullptr;
  CTankaKouzai* m_pKouzai = nullptr;
  CTankaParts* m_pParts = nullptr;
};

// Page 4120: the steel type, the price unit, the per-metre and per-piece prices.
class CTankaKouzaiTankaPage : public CTankaDataPageDlg {
 public:
  enum {
    IDD = 4120,
    IDC_TYPE_FIRST = 2148,  // 2148-2154: types 0-6 (3-6 hidden)
    IDC_TYPE_LAST = 2154,
    IDC_UNIT_GROUP = 2007,
    IDC_UNIT_M = 2166,
    IDC_UNIT_HON = 2167,
    IDC_M_CAPTION = 2216,
    IDC_M_GRID = 2280,
    IDC_HON_GRID = 2281,
  };
  explicit CTankaKouzaiTankaPage(CWnd* parent);
  BOOL OnInitDialog() override;
  void TransferData(bool toTable) override;
  int GetType() const { return m_nType; }
  int GetUnit() const { return m_nUnit; }

 private:
  void ReadRadios();
  void ApplyTypeRule();
  int m_nType = 0;
  int m_nUnit = 0;
};

// What the two material pages share: three grids of the thirteen roles,
// the "選択" button of a row (a pick from the material list, or "未使用"),
// Delete over the selected block, and "材料説明図".
class CTankaMaterialPageDlg : public CTankaDataPageDlg {
 public:
  enum { IDC_BOLT_GRID = 2026, IDC_SIMETUKE_GRID = 2032, IDC_TOUBU_GRID = 2385, IDC_PICTURES = 2213 };
  CTankaMaterialPageDlg(UINT idd, CWnd* parent, long firstCol);
  BOOL OnInitDialog() override;
  // The grid and row of a role (0-12), and the role of a grid's row (-1 none).
  static void PlaceOfRole(int role, int* grid, long* row);
  static int RoleAt(int grid, long row);
  // The material-list kind of a role's "選択" button.
  static int KindOfRole(int role);
  long ButtonColumn() const { return m_firstCol + 4; }

 protected:
  // The four fields of a role's material in the working copy.
  struct Fields {
    CString* name;
    CString* spec;
    CString* unit;
    int* price;
  };
  virtual Fields RoleFields(int role) = 0;
  // Shows a role's material on its row (the part page also its look).
  virtual void ShowRole(int role);
  // Reads a role's four fields from its row.
  void ReadRole(int role);
  // A click on the check box of column 1 of a role's row (the parts page's 適用).
  virtual void OnCheckClicked(int role) { (void)role; }
  long m_firstCol;

 private:
  void OnPick(int role);
};

// Page 4170: the steel's thirteen attached materials.
class CTankaKouzaiZairyouPage : public CTankaMaterialPageDlg {
 public:
  enum { IDD = 4170 };
  explicit CTankaKouzaiZairyouPage(CWnd* parent) : CTankaMaterialPageDlg(IDD, parent, 1) {}
  BOOL OnInitDialog() override;
  void TransferData(bool toTable) override;
  const CDataZairyou& Working(int role) const { return m_work[role]; }

 protected:
  Fields RoleFields(int role) override;

 private:
  CDataZairyou m_work[CTankaKouzai::kFuzokuCount];
};

// Page 4301: the part's thirteen materials with their 適用 flags.
class CTankaPartsZairyouPage : public CTankaMaterialPageDlg {
 public:
  enum { IDD = 4301 };
  explicit CTankaPartsZairyouPage(CWnd* parent);
  void TransferData(bool toTable) override;
  const CDataParts& Working(int role) const { return m_work[role]; }

 protected:
  Fields RoleFields(int role) override;
  void ShowRole(int role) override;
  // The row's flag read again and its look by it.
  void OnCheckClicked(int role) override;

 private:
  // Locks and colours of a row by its flag.
  void ApplyLook(int role);
  CDataParts m_work[CTankaParts::kPartsCount];
};

// The host of the steel and parts dialogs.
class CTankaDataHostDlg : public CDialog {
 public:
  enum { IDC_TAB = 2150, IDC_FRAME = 2147 };
  CTankaDataHostDlg(UINT idd, CWnd* parent);
  ~CTankaDataHostDlg() override;
  // Both handed to every page in tab order.
  void SetTankaPointer(CTanka* tanka, CTankaKouzai* kouzai, CTankaParts* parts);
  void TransferData(bool toTable);
  void ShowPage();
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CTankaDataPageDlg* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[i].get() : nullptr; }
  BOOL OnInitDialog() override;
  // The edits go into the list, then the dialog ends.
  void OnOK() override;

 protected:
  void AddPage(std::unique_ptr<CTankaDataPageDlg> page, UINT pageId, const char* title);

 private:
  struct PageEntry {
    UINT id;
    const char* title;
  };
  std::vector<std::unique_ptr<CTankaDataPageDlg>> m_pages;
  std::vector<PageEntry> m_entries;
};

class CTankaKouzaiDlg : public CTankaDataHostDlg {
 public:
  enum { IDD = 4119 };
  explicit CTankaKouzaiDlg(CWnd* parent = nullptr);
  void SetTankaPointer(CTanka* tanka, CTankaKouzai* kouzai) { CTankaDataHostDlg::SetTankaPointer(tanka, kouzai, nullptr); }
};

class CTankaPartsDlg : public CTankaDataHostDlg {
 public:
  enum { IDD = 4300 };
  explicit CTankaPartsDlg(CWnd* parent = nullptr);
  void SetTankaPointer(CTanka* tanka, CTankaParts* parts) { CTankaDataHostDlg::SetTankaPointer(tanka, nullptr, parts); }
};
