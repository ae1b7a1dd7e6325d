// The cost breakdown viewers of an estimate run: the summary 4210, one
// breakdown table 4211 with drill-down into nested tables, and the scaffold
// quantities per cross-section 4218. They edit nothing: they copy their table
// to the clipboard and ask the main window to print it or send it to Word.
#pragma once

#include <vector>

#include "estimate/model/utiwake.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CGaisanRes;
class CKoujihiData;
class CJoukenSekou;

// The ids the viewers share.
enum : int {
  IDC_GAISAN_GRID = 2293, IDC_GAISAN_SOUKATU_GRID = 15044, IDC_GAISAN_PRINT = 2295, IDC_GAISAN_WORD = 2213,
  IDC_GAISAN_COPY = 6056, IDC_GAISAN_ERR = 1011, IDC_GAISAN_ERR_LABEL = 2192, IDC_GAISAN_LABEL = 2292,
  IDC_GAISAN_BACK = 2294, IDC_GAISAN_JOUKEN = 2296, IDC_GAISAN_RATE = 2362
};

// What the cost summary (4210) and the days summary (4239) share: the run
// shown, calculated again when the dialog opens, the summary's own rows in
// the grid with their row buttons, copy, print and Word of the summary, the
// error button and the end of the run's tables with the dialog. Each summary
// gives its rows, its rerun, its errors and its report kind.
class CGaisanSoukatuViewerDlg : public CDialog {
 public:
  CGaisanSoukatuViewerDlg(UINT idd, CWnd* parent);
  ~CGaisanSoukatuViewerDlg() override;
  void SetResPointer(CGaisanRes* res) { m_pRes = res; }
  // Runs the dialog; when it ends its own rows, the run's breakdown tables
  // and the run's record of the table to print go.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  const CUtiwake& GetSoukatu() const { return m_Soukatu; }
  // The clipboard text of the summary.
  virtual CString CopyText() const = 0;

 protected:
  // The run calculated again before the summary is made of it.
  virtual void Rerun() = 0;
  virtual void MakeSoukatu() = 0;
  virtual bool HasErrors() const = 0;
  // What the summary shows besides its rows once made (nothing).
  virtual void ShowExtras() {}
  // Opens the table of a row that has one of the summary's kind; false
  // when it has none (a row with a quantity table then shows that).
  virtual bool OpenTable(CKoujihiData& row) = 0;
  // The report kind and the error list's mode of the summary.
  virtual int ReportKind() const = 0;
  virtual int ErrorMode() const = 0;

  CSpreadSheet60 m_grid;
  CGaisanRes* m_pRes = nullptr;
  CUtiwake m_Soukatu;

 private:
  void OnRowButton(long row);
  void Report(UINT message);
  void OnErr();
  void ReleaseTables();

  bool m_bOpened = false;
};

// Dialog 4210 "概算工事費（内訳）": the summary per 10 m of construction.
class CGaisanSoukatuDlg : public CGaisanSoukatuViewerDlg {
 public:
  enum { IDD = 4210 };
  explicit CGaisanSoukatuDlg(CWnd* parent = nullptr) : CGaisanSoukatuViewerDlg(IDD, parent) {}
  CString CopyText() const override;

 protected:
  // With days when the run has them.
  void Rerun() override;
  void MakeSoukatu() override;
  bool HasErrors() const override;
  bool OpenTable(CKoujihiData& row) override;
  int ReportKind() const override;
  int ErrorMode() const override { return 0; }

 private:
  void WriteRow(long row, const CKoujihiData& data);
};

// What the cost and construction-day table viewers (4211, 4237) share: the
// table shown with its drill-down history and "← 戻る", copy, and print and
// Word of the table shown. A row drills down where the derived viewer says the
// row has a table of its own; the last row (the total) never does.
class CGaisanTableViewerDlg : public CDialog {
 public:
  void SetUtiwakePointer(CGaisanRes* res, CUtiwake* table);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CUtiwake* GetShown() const { return m_pUtiwake; }
  virtual CString CopyText() const = 0;

 protected:
  CGaisanTableViewerDlg(UINT idd, CWnd* parent, int reportKind);
  virtual void ShowTable() = 0;
  virtual bool HasTable(const CKoujihiData& row) const = 0;

  CSpreadSheet60 m_grid;
  CGaisanRes* m_pRes = nullptr;
  CUtiwake* m_pUtiwake = nullptr;

 private:
  void OnRowButton(long row);
  void OnBack();
  void Report(UINT message);

  std::vector<CUtiwake*> m_history;
  int m_reportKind;
};

// Dialog 4211 "概算工事費（内訳）": one breakdown table of the summary.
class CGaisanTankaDlg : public CGaisanTableViewerDlg {
 public:
  enum { IDD = 4211 };
  explicit CGaisanTankaDlg(CWnd* parent = nullptr);
  CString CopyText() const override;

 private:
  void ShowTable() override;
  bool HasTable(const CKoujihiData& row) const override;
};

// Dialog 4218 "概算工事費（内訳）": the scaffold quantities per cross-section.
class CGaisanSuuryouDlg : public CDialog {
 public:
  enum { IDD = 4218 };
  explicit CGaisanSuuryouDlg(CWnd* parent = nullptr);
  void SetUtiwakePointer(CGaisanRes* res, CUtiwake* table);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  CString CopyText();

 private:
  CSpreadSheet60 m_grid;
  CGaisanRes* m_pRes = nullptr;
  CUtiwake* m_pUtiwake = nullptr;
  const CJoukenSekou* m_pJoukenSekou = nullptr;
};
