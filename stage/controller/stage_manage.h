// The stage controller of one document: it owns the five stage objects,
// runs the (stage, command) pairs of menus, toolbar and flow chart, passes
// drawing and mouse input to the current stage, and holds the report
// selection that all documents share and the project file stores.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/case_holder.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CCase;
class CDC;
class CDPoint;
class CInsAll3;
class CKikaku;
class CKyoudoArray;
class CPartsPeculiar;
class CStageBase;
class CStage0;
class CStage1;
class CStage2;
class CStage3;
class CStage4;
class CViewLabels;
class CStagePrintWord;
class ViewInf;

// A holder of its case: the windows its stages keep over the case close
// before the case's data goes, and when another case is bound.
class CStageManage : public CObject, public CCaseHolder {
 public:
  CStageManage();
  ~CStageManage() override;
  CStageManage(const CStageManage&) = delete;
  CStageManage& operator=(const CStageManage&) = delete;

  void SetCasePtr(CCase* pCase);
  CCase* GetCasePtr() const { return m_pCase; }
  void SetKikaku(CKikaku* kikaku);
  void SetParts(CPartsPeculiar* parts);
  void SetKyoudoArray(CKyoudoArray* kyoudo);

  // A change of stage puts the case's own shapes, or those a stage-4
  // window lends it, in their place (CCase::FitLentShapes).
  void SetStage(int stage) { PutStage(stage); }
  int GetStage() const { return m_nStage; }
  int* GetStagenumPtr() { return &m_nStage; }
  void SetComid(int stage, int command) {
    PutStage(stage);
    m_nComid = command;
  }
  // The windows every stage keeps over the case close, without a word.
  void CloseCaseWindows();
  void LetGoOf(CCase* c) override;
  // A part of the case that goes: what the stages' windows keep of it goes
  // first.
  void LetGoOfPart(CCase* c, const CaseLoss& loss) override;
  // Another case active: the windows working on this one as shown close.
  void CaseActivated(CCase* active) override;
  int GetComid() const { return m_nComid; }
  // The current stage's command; 1 when the stage has it, 0 when not.
  int DoCommand(ViewInf* view);
  // The current stage's drawing, its labels kept clear of each other. With
  // keep, for a stage that draws its mark alone (CStageBase::DrawsMarkAlone):
  // keep is told of the labels written under the mark before it is drawn.
  void Draw(ViewInf* view, const std::function<void(const CViewLabels&)>& keep = {});
  bool DrawsMarkAlone() const;
  // The mark alone over a picture kept under it, its labels keeping clear
  // of those written under it.
  void DrawMark(ViewInf* view, const CViewLabels& under);
  void OnLButtonDown(ViewInf* view, CDPoint* point);
  void OnLButtonUp(ViewInf* view, CDPoint* point);
  void OnMouseMove(ViewInf* view, CDPoint* point);
  void OnLButtonDblClk(ViewInf* view, CDPoint* point);
  int OnUseDragScroll();
  void SetSliceInfoFlag(int flag);
  int CanPrint(int stage, int item);
  void ShowCalcCondDlg();
  CStagePrintWord* GetPrintWord() const { return m_pWord.get(); }
  // The messages the stage dialogs send to the main frame, handed back.
  void DirectCommand(unsigned code);

  // The print and Word selection dialogs; 1 when accepted (every stage
  // with a ticked chapter becomes a printed one).
  int ShowPrintDlg(int preview);
  int ShowWordDlg();
  // The reports of the printed stages, one after another, into the print
  // object; without a printed stage only the page-number option.
  void SetInsatu(CInsAll3* insAll);
  // A Word report of a kind (0 the printed stages' reports, a document
  // each); 1 when every one was written, -1 when a facing report was refused
  // with its own message before anything was asked (CStagePrintWord::WordStart).
  int SetInsatuWord(CCase* pCase, ViewInf* view, const CString& path, int type, int flag);
  // The figures of the printed page's stage report on that page.
  void DrawPrintPict(CDC* dc, ViewInf* view);
  // The fa-μ charts of the page's frames named "のり面工の低減係数".
  void DrawPrintPictOnlyStage2(CDC* dc, ViewInf* view, CInsAll3* insAll);
  // Report kind 4, the fa-μ rows, and kind 6, the frame loads.
  void MUPrint(CInsAll3* insAll);
  void PrintWakuKaju(CInsAll3* insAll);

  // Whether a stage applies to the case's construction method: stages 3 and
  // 4 do not for the non-frame method.
  static bool IsStageNeeded(const CCase* pCase, int stage);
  // The stage check of a command: false (after the method's message) when
  // the stage does not apply.
  static bool CheckStageNeeded(const CCase* pCase, int stage);

  // The stage object of a number (0-4); null outside.
  CStageBase* GetStageObject(int stage) const;
  CStage0* Stage0() const;
  CStage1* Stage1() const;
  CStage2* Stage2() const;
  CStage3* Stage3() const;
  CStage4* Stage4() const;

  // The report selection shared by all documents. Indexes outside the
  // tables are ignored when set and read as 0.
  static void SetPrnForm(int stage, int item, int value);
  static int GetPrnForm(int stage, int item);
  // The printed stage (the one whose tab showed, else the first printed)
  // and every printed stage in stage order; setting one stage prints it alone.
  static void SetPrnStage(int stage);
  static int GetPrnStage() { return m_nPrnStage; }
  static void SetPrnStages(const std::vector<int>& stages, int shown);
  static const std::vector<int>& GetPrnStages() { return m_prnStages; }
  static void SetPrnZai(int i, int value);
  static int GetPrnZai(int i);
  static void SetPrnSiteiZai(int i, int value);
  static int GetPrnSiteiZai(int i);
  static void SetCommonPrnFlag(int i, int value);
  static int GetCommonPrnFlag(int i);
  static void SetPrnWordBoltHan(int i, int value);
  static int GetPrnWordBoltHan(int i);
  static void SetPrnTitle(const CString& title) { m_strPrnTitle = title; }
  static CString GetPrnTitle() { return m_strPrnTitle; }
  static void SetPrnStartID(int id) { m_printStartID = id; }
  static void SetPrnEndID(int id) { m_printEndID = id; }
  static int GetPrnStartID() { return m_printStartID; }
  static int GetPrnEndID() { return m_printEndID; }
  static void SetPrintFromDlg(int flag) { m_bPrnFromDlg = flag; }
  static int IsPrintFromDlg() { return m_bPrnFromDlg; }
  static void SetPrintToWord(bool word) { m_bPrnWord = word; }
  static bool IsPrintToWord() { return m_bPrnWord; }
  // The selection as at program start.
  static void ResetPrintSettings();

  static constexpr int kStages = 5;
  static constexpr int kPrnItems = 21;
  static constexpr int kCommonFlags = 10;

 private:
  // The member intervals of the case's decided arrangement, rebuilt before
  // a report.
  void RebuildDecidedIntervals();
  // The mark of a print from a result window (IsPrintFromDlg) while one
  // output of a stage is made: a modal result window's mark stands as it
  // is, and the stage-4 manual window open over this controller's case
  // raises it for stage 4's report alone. That window stays open across
  // the stages and the cases: every other stage's report, and another
  // case's, reads as without it.
  class DialogPrintMark;
  // The stage object of the printed stage; null when none is selected.
  CStageBase* PrintedStage() const;
  // The stage whose report holds a page of the last SetInsatu (1-based).
  int StageOfPage(int page) const;
  // The document's Word report writer, made first and deleted last.
  std::unique_ptr<CStagePrintWord> m_pWord;
  void PutStage(int stage);
  int m_nStage = 0;
  int m_nComid = 0;
  // The first page of each stage's report in the last SetInsatu, in order.
  std::vector<std::pair<int, int>> m_printedPages;  // (first page, stage)
  CInsAll3* m_pPrintJob = nullptr;                  // that job (borrowed while it prints)
  std::array<std::unique_ptr<CStageBase>, kStages> m_stages;
  CCase* m_pCase = nullptr;

  static int m_bPrnForm[kStages][kPrnItems];
  static int m_bCommonPrnFlag[kCommonFlags];
  static int m_nPrnZai[3];
  static int m_bPrnSiteiZai[3];
  static int m_nPrnWordBoltHan[2];
  static int m_nPrnStage;
  static std::vector<int> m_prnStages;
  static int m_printStartID;
  static int m_printEndID;
  static CString m_strPrnTitle;
  static bool m_bPrnWord;
  static int m_bPrnFromDlg;
};
