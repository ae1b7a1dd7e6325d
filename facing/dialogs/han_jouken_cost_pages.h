// The cost sub-pages of "検討規格" for the facings priced from their own
// databases: sprayed facings (1198), long-life reinforced soil (1429) and
// Bask (1445), where one product is ticked, and the HALU panel (1468),
// whose rows are all in use.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanDBFuki;
class CHanDBCjm;
class CHanDBBask;
class CHanDBNiji;

// What the three single-choice pages share: the grid of the family's rows
// with the usage flag in column 1, empty slots hidden, one tick at a time.
class CHanSprayChoicePage : public CHanFramePage {
 public:
  enum { IDC_GRID = 5212, IDC_NOTE_PRICE = 5011, IDC_NOTE_ONE = 5012 };
  CHanSprayChoicePage(UINT templateId, CWnd* parent) : CHanFramePage(templateId, parent) {}
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  // Whether the facing kind of the conditions belongs to the page.
  virtual bool IsMine() const = 0;
  virtual int RowCount(int kind) const = 0;
  // Writes columns 2 on of grid row r from database row i; false for an empty slot.
  virtual bool WriteRow(int kind, int i, long r) = 0;
  virtual long GreyCols() const { return 6; }
  CSpreadSheet60 m_grid;

 private:
  void OnTick(long col, long row, short state);
};

class CHanJoukenFukiDlg : public CHanSprayChoicePage {
 public:
  enum { IDD = 1198 };
  explicit CHanJoukenFukiDlg(CWnd* parent = nullptr) : CHanSprayChoicePage(IDD, parent) {}
  void SetData(CHanJouken* jouken, CHanDBFuki* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }

 protected:
  bool IsMine() const override;
  int RowCount(int kind) const override;
  bool WriteRow(int kind, int i, long r) override;
  long GreyCols() const override { return 4; }

 private:
  CHanDBFuki* m_pDB = nullptr;
};

class CHanJoukenCjmDlg : public CHanSprayChoicePage {
 public:
  enum { IDD = 1429 };
  explicit CHanJoukenCjmDlg(CWnd* parent = nullptr) : CHanSprayChoicePage(IDD, parent) {}
  void SetData(CHanJouken* jouken, CHanDBCjm* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }

 protected:
  bool IsMine() const override;
  int RowCount(int kind) const override;
  bool WriteRow(int kind, int i, long r) override;

 private:
  CHanDBCjm* m_pDB = nullptr;
};

class CHanJoukenBaskDlg : public CHanSprayChoicePage {
 public:
  enum { IDD = 1445 };
  explicit CHanJoukenBaskDlg(CWnd* parent = nullptr) : CHanSprayChoicePage(IDD, parent) {}
  void SetData(CHanJouken* jouken, CHanDBBask* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }

 protected:
  bool IsMine() const override;
  int RowCount(int kind) const override;
  bool WriteRow(int kind, int i, long r) override;

 private:
  CHanDBBask* m_pDB = nullptr;
};

class CHanJoukenHalDlg : public CHanFramePage {
 public:
  enum { IDD = 1468 };
  enum { IDC_GRID = 5212, IDC_NOTE_PRICE = 5011, IDC_FIGURE = 5056 };
  explicit CHanJoukenHalDlg(CWnd* parent = nullptr) : CHanFramePage(IDD, parent) {}
  void SetData(CHanJouken* jouken, CHanDBNiji* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  CHanDBNiji* m_pDB = nullptr;
  CSpreadSheet60 m_grid;
};
