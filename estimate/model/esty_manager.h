// The estimate part of one design case: the case's two estimate options, the
// estimate conditions the user edits and the copy the last calculation used,
// the borrowed master tables and the run whose breakdown was shown last. It
// keeps the estimate standard consistent with the case's construction method
// and opens the estimate dialogs.
#pragma once

#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/master_tables.h"
#include "platform/core/cstring.h"

class CArchive;
class CGaisanPrintSink;
class CGaisanRes;
class CInsAll3;
class CStringArray;
class CUtiwake;

class CEstyManager {
 public:
  CEstyManager() = default;
  CEstyManager(const CEstyManager&) = delete;
  CEstyManager& operator=(const CEstyManager&) = delete;
  virtual ~CEstyManager() = default;

  // Non-zero: the case computes and reports the rough construction cost.
  int IsGaisan() const { return m_isGaisan; }
  void SetGaisan(int on) { m_isGaisan = on; }
  // Non-zero: the case also computes construction days.
  int IsDays() const { return m_isDays; }
  void SetDays(int on) { m_isDays = on; }
  // The conditions the user edits.
  CJoukenGaisan& GetJoukenGaisan() { return m_JoukenGaisan; }
  const CJoukenGaisan& GetJoukenGaisan() const { return m_JoukenGaisan; }
  // The conditions the estimate runs use.
  CJoukenGaisan& GetJoukenGaisanCalc() { return m_JoukenGaisanCalc; }
  const CJoukenGaisan& GetJoukenGaisanCalc() const { return m_JoukenGaisanCalc; }
  const CEstyTablePointers& GetTables() const { return m_tables; }
  // The run whose breakdown viewer was opened last (borrowed).
  CGaisanRes* GetGaisanResShown() const { return m_pGaisanRes; }

  // Clears both condition sets and lends the tables to the input conditions
  // again; the options stay.
  void Clear();
  // Links the application's master tables (null keeps the present ones) and
  // lends them to the input conditions.
  void SetEstyPointer(CEstyFile* file);
  // Points a run's estimates at the master tables and the calculation conditions.
  void LinkPointer(CGaisanRes* run);
  // Estimate option, construction-days option (read from version 902), the
  // input conditions and, from version 350, the calculation conditions. A load
  // replaces the manager's data only when all of it was read; a short or
  // corrupt stream throws CArchiveException and changes nothing. Returns 1.
  int Serialize(CArchive& ar, int version);
  // Copies both options and both condition sets; the tables and the run last
  // shown stay. Nothing happens for null.
  void Copy(const CEstyManager* other);

  // Keeps the estimate standard consistent with the construction method.
  void SetKohoType(int method);
  // True when the method is the input conditions' method and, for the methods
  // that fix a standard, the standard is that one.
  bool CheckKoho(int method) const;
  // Adjusts the input conditions to the steel type of the case (0 standard,
  // 1 self-drilling).
  void SetKouzaiTypeJouken(int type);
  // Under method 4, marks the SR-type soil nail by the product name.
  void SetKouzaiSR(const CString& product);
  // Sets whether one drilling diameter is fixed and that diameter (mm).
  void SetSakkou(int fixed, double diameter);
  // The steel-type check of the input conditions.
  CString CheckKouzaiType(const CString& name, int type) const;

  // Modal dialogs on the input conditions; each returns the dialog's result.
  int JoukenGaisanDlgShow(int dSource, int* dSourceList);
  int JoukenKoyomiDlgShow();
  // Returns the source document chosen in the dialog, or dSource when none was.
  int KikaiJouhouDlgShow(int dSource, int* dSourceList, int view);
  // Breakdowns and error lists of one run. A breakdown first checks the run:
  // mixed steel types, no total (no working days) or a drilling diameter the
  // unit-net data do not cover are told in a message box and give 0;
  // otherwise the run becomes the run last shown. A null run gives 0.
  int GaisanSoukatuDlgShow(CGaisanRes* run);
  int GaisanDaysSoukatuDlgShow(CGaisanRes* run);
  int GaisanErrDlgShow(CGaisanRes* run);
  int GaisanDaysErrDlgShow(CGaisanRes* run);
  void ZairyouDlgShow();
  // The printed estimate of the run last shown: cost tables, scaffolding,
  // working days. Nothing is printed when no run or table was recorded.
  void PrintGaisan(CInsAll3* ins);
  void PrintGaisanAsiba(CInsAll3* ins);
  void PrintGaisanDays(CInsAll3* ins);
  // What those entry points print, into a sink: the table to print of the run
  // last shown with its numbered child tables depth first (the days print
  // first puts the calendar-day rate in place 18), or the scaffold table.
  void BuildPrintGaisan(CGaisanPrintSink& out, CStringArray& list);
  void BuildPrintGaisanAsiba(CGaisanPrintSink& out, CStringArray& list);
  void BuildPrintGaisanDays(CGaisanPrintSink& out, CStringArray& list);
  // The section printers: one cost or days table followed by its child
  // tables, and the scaffold rows of the run last shown (pages of 51 rows).
  void PrintGaisanUtiwake(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table);
  void PrintGaisanDaysUtiwake(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table);
  void PrintGaisanAsibaSyousai(CGaisanPrintSink& out, CStringArray& list);

 private:
  const CUtiwake* GetPrintTable() const;
  // The checks and the viewer of the cost (days false) or days breakdown.
  int ShowBreakdown(CGaisanRes* run, bool days);
  // A cost or days table, then its child tables depth first.
  void PrintTableTree(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table, bool days);

  int m_isGaisan = 0;
  int m_isDays = 0;
  CJoukenGaisan m_JoukenGaisan;
  CEstyTablePointers m_tables;
  CJoukenGaisan m_JoukenGaisanCalc;
  CGaisanRes* m_pGaisanRes = nullptr;
};
