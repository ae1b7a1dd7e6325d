// The base of the five stage objects: the operations through which the
// stage manager drives a stage (commands, drawing, mouse input, printing),
// the case, the numbering of a report and the number formatting of its
// values, angle conversion and the names of the registered slip surfaces.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "stage/controller/prn_inp_zahyo.h"

class CCase;
class CDPoint;
class CHokyoPattern;
class CInsAll3;
class CKikaku;
class CRepEngine;
class CSpSuberi;
class ViewInf;

class CStageBase : public CObject {
 public:
  CStageBase();
  ~CStageBase() override;
  CStageBase(const CStageBase&) = delete;
  CStageBase& operator=(const CStageBase&) = delete;

  virtual int GetStageNum() const = 0;
  virtual CString GetStageName() const = 0;
  virtual void OnLButtonDown(ViewInf*, CDPoint*) {}
  virtual void OnLButtonUp(ViewInf*, CDPoint*) {}
  virtual void OnMouseMove(ViewInf*, CDPoint*) {}
  virtual void OnLButtonDblClk(ViewInf*, CDPoint*) {}
  virtual int OnUseDragScroll() { return 1; }
  // 1 when the stage has the command (and ran it), 0 when it has not.
  virtual int DoCommand(int) { return 0; }
  virtual void Draw(ViewInf*) {}
  virtual void DrawForPrinting(ViewInf*, int) {}
  // 0 when the case can be calculated; otherwise nonzero after a message.
  virtual int CheckCase();
  virtual int CanPrint(int) { return 1; }

  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  CCase* GetCasePtr() const { return m_pCase; }
  void SetKikaku(CKikaku* kikaku) { m_pKikaku = kikaku; }
  CKikaku* GetKikaku() const { return m_pKikaku; }
  static void SetViewInfo(ViewInf* view) { m_pVif = view; }
  static ViewInf* GetViewInfo() { return m_pVif; }
  void SetPrintSlice(int flag) { m_nPrnSlice = flag; }
  int IsPrnSlice() const { return m_nPrnSlice; }
  // A copy of print value i; empty outside the values.
  CString GetPrintValue(int i) const;

  // Chapter, section and item numbering of a report.
  void InitSyou();
  void InitSetu();
  void InitKou();
  void InclimentSyou();
  void InclimentSetu();
  void InclimentKou();
  int GetSyou() const { return m_nSyou; }
  int GetSetu() const { return m_nSetu; }
  int GetKou() const { return m_nKou; }

  // Degrees to tangent and back (the no-value doubles pass unchanged).
  static double TanFai(double fai);
  static double ATanFai(double tanFai);
  // The value rounded half up at the decimals of digits (a unit code when
  // unit is true); no rounding below whole numbers.
  static double Round45(double value, int digits, bool unit);
  // The decimal count of a unit code plus one: the point setting of a field.
  static int ValidPoint(int unitCode);
  // Report values in a field of width characters written into buffer (256
  // characters); a value that does not fit is shown in exponent form.
  static char* AdjustPointNum45(double value, int width, int digits, char* buffer, bool unit);
  static char* AdjustPointNumBlank45(double value, int width, int digits, double blank, char* buffer,
                                     bool unit);
  static char* AdjustPointNumFloor(double value, int width, int digits, char* buffer, bool unit);
  static char* AdjustPointNumBlankFloor(double value, int width, int digits, double blank, char* buffer,
                                        bool unit);

  // "円弧A".."円弧C" or "直線A".."直線C"; "<...>" in the second form.
  CString slideName0(int i) const;
  CString slideName1(int i) const;

  // The stage's search engine: stages 1 and 2 the stage-1 search (back: its
  // back-analysis), 3 and 4 their own; null otherwise.
  CRepEngine* GetRepEngine(int back) const;
  // The slip surface a report prints: the case's working surface when there
  // is one, else surface A of stage 1 for index -1, else the case's
  // specified surface of the index; null when the case has none.
  CSpSuberi* GetInsatuSuberimen(int index) const;
  // The strength type of each slice of the printed slip surface (mode 1: of
  // the stage-1 back-analysis).
  void GetSliceStrengthType(CUIntArray& types, int index, int mode) const;
  // Whether a slice opens a new row of the slice tables: its strength type
  // differs from the one before, or it begins a group of slices.
  bool IsKukanStartSlice(int slice, int index, int mode) const;
  // The labels "A", "B", "C" of the registered slip surfaces of stage 1.
  void DrawABC(ViewInf* view) const;
  // Hides the registered slip surfaces of stage 1 whose flag is false while a
  // figure is printed; the second puts them back.
  void SetPrintABC_Status(bool a, bool b, bool c);
  void SetPrintABC_StatusBack();
  // The first figure frame named name on the print object's current page is
  // renamed name + extension.
  static void SetGraphNameExtent(CInsAll3* insAll, const CString& name, const CString& extension);
  // The table of input co-ordinates, rebuilt from the case at every call.
  void SortInpZahyo();
  CPrnInpZahyo* GetPrnInpZahyo();
  // The height (twips) of a page of stratum-line co-ordinates, four lines a
  // page; -1 when the page has no lines.
  int GetTisLineSize(int page) const;

 protected:
  // The check of the slope-face works of the decided arrangement in a stage:
  // the check, its results (shown as caller; printable from there when
  // printable), the facing thickness taken into the stage-2 engine, the
  // estimate recomputed when the arrangement carries one, and a redraw.
  void RunFacingCheck(CHokyoPattern* pattern, int stage, int caller, bool printable);

  static ViewInf* m_pVif;
  CCase* m_pCase = nullptr;
  CStringArray m_printValues;
  int m_nSyou = 1;
  int m_nSetu = 1;
  int m_nKou = 1;
  int m_nRepCount[2] = {0, 0};
  int m_nPrnSlice = 0;
  CKikaku* m_pKikaku = nullptr;
  CPrnInpZahyo m_prnInpZahyo;
  // The registered slip surfaces of stage 1 while a printed figure hides some.
  static CSpSuberi* m_pSavedABC[3];
  static bool m_bSavedABC;
};
