// Stage 2, the arrangement of the reinforcing members: the arrangement
// dialogs by construction method, the design run, the result list, the
// adjustment table and the check of the slope-face works. Four dialogs are
// modeless and open and close through the main window's messages.
#pragma once

#include <memory>
#include <vector>

#include "stage/controller/stage_base.h"

class CCalcFaMu;
class CHokyoPattern;
class CHokyozai;
class KikakuPac;
class CStage2_AreaDlg;
class CStage2_LenNnfDlg;
class CDC;
struct CRect;
class ViewInf;
class CInsAll3;
class CPartsPeculiar;
class CStage2_RfJoukenDlg;

class CStage2 : public CStageBase {
 public:
  CStage2();
  ~CStage2() override;
  int GetStageNum() const override { return 2; }
  CString GetStageName() const override { return "補強材の配置"; }
  int DoCommand(int command) override;
  // The stage-2 report: whether a print item can print for the case as it
  // is, and the chapters in their fixed order.
  int CanPrint(int item) override;
  void SetInsatu() override;
  // The view's clicks and mouse moves go to the open window that takes
  // them: the spec-and-conditions window, else a slope-area window, else the
  // embedment-line window.
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void OnMouseMove(ViewInf* view, CDPoint* point) override;
  // 0 while a window takes the view's clicks by mouse input, else 1.
  int OnUseDragScroll() override;
  void CloseCaseWindows() override;
  void Draw(ViewInf* view) override;

  // The open slope-area window (11050 or 11415), null when none. It calls
  // DeleteAreaDlg when it closes; the window is kept until the next one opens
  // (it closes from inside its own handler).
  CStage2_AreaDlg* GetAreaDlg() const { return m_pAreaDlg.get(); }
  void DeleteAreaDlg();
  // The open non-frame length window (11258), null when none.
  CStage2_LenNnfDlg* GetLenDlg() const { return m_pLenDlg.get(); }

  void SetParts(CPartsPeculiar* parts) { m_pParts = parts; }
  CPartsPeculiar* GetParts() const { return m_pParts; }

  void CommandDirect_OpenRfJoukenDlg();
  void CommandDirect_CloseRfJoukenDlg();
  CStage2_RfJoukenDlg* GetRfJoukenDlg() const { return m_pRfJoukenDlg.get(); }
  void CommandDirect_OpenLenDlg();
  void CommandDirect_CloseLenDlg();
  void CommandDirect_OpenFixGroundDlg();
  void CommandDirect_CloseFixGroundDlg();

  // The fa-μ chart data of the reference page (owned; null until made).
  // MakeFaMu makes an empty chart when there is none; ResetFaMu deletes it.
  // The setter only stores the pointer: the caller deletes the chart it
  // replaces.
  void MakeFaMu();
  void ResetFaMu();
  CCalcFaMu* GetFaMuPointer() const { return m_pFaMu; }
  void SetFaMuPointer(CCalcFaMu* faMu) { m_pFaMu = faMu; }
  // The chart in its draw rectangle on dc; nothing without a chart.
  void FaMuDraw(CDC* dc);
  // The printed report of the chart's rows.
  void FaMuPrint(CInsAll3* insAll);
  // The graph of the non-frame method's reinforcement effect coefficient α
  // over the N value of the moving layer, drawn into frame (print: a
  // printed page, else the Word output).
  void PaintHokyoKokaKeisu(CDC* dc, ViewInf* view, CRect frame, bool print);

  static void EditKikaku(CCase* pCase, CKikaku* kikaku);
  static void EditParts(CCase* pCase, CPartsPeculiar* parts);

 protected:
  // The head of a stage-2 chapter page: site, case and remarks, then the
  // cross-section of a model (selector 0 normal, 1 earthquake, 2 temporary,
  // 3 both) before the arrangement (kind 1) or after it (kind 11).
  void PrintGenbaDanmenST2(int selector, int kind);
  // The pattern of the member chapters: the trial chosen in the open results
  // dialog when printing from it, else the adopted pattern; may be null.
  CHokyoPattern* ReportPattern();
  // The model passes of the stage-2 chapters: pass index p from first to
  // end - 1 (0 normal or temporary, 1 earthquake) and its model code
  // model[p] (0 normal, 1 earthquake, 2 temporary), by the examination
  // model of stage 2 and the report's model choice.
  struct ModelPasses {
    int first = 0, end = 1;
    int model[2] = {0, 1};
  };
  ModelPasses GetModelPasses() const;
  // "(常時)", "(地震時)", "(仮設)" of a model code.
  static const char* ModelLabel(int model);
  // The slip surfaces of the member chapters: the registered arcs of a
  // repeated search in A, B, C order, else arc 0 of the specified slip.
  std::vector<int> GetReportArcs() const;
  // The sections of the member chapters, one per arc and model pass (SERAC
  // after a repeated search: arc A in the normal pass, arc B in the
  // earthquake pass), with their labels.
  struct ReportSection {
    int arc = 0, pass = 0, model = 0;
    CString label;
  };
  std::vector<ReportSection> GetReportSections() const;
  // The sections of the shared member chapters (the non-frame method labels
  // them by model alone).
  std::vector<MemberSection> MemberSections2(bool nonFrame) const;
  // The stability before reinforcement of the slip surfaces of stage 1 and
  // the conditions of the automatic arrangement.
  void SetInsatu2_1();
  void SetInsatu2_2();
  // The arrangement list of the trial patterns, one table per model pass.
  void SetInsatu2_3();
  // The specifications and the arrangement of the members.
  void SetInsatu2_5();
  // The method of computing the resisting force.
  void SetInsatu2_7();
  // The resisting force of one member worked through, of every member, and
  // the insertion lengths per layer, one section per arc and model pass.
  void SetInsatu2_8();
  void SetInsatu2_9();
  // The conditions of the tensile and pull-out resistance per model.
  void SetInsatu2_6();
  // The safety factors after reinforcement and the check against shear.
  void SetInsatu2_11();
  void SetInsatu2_12();
  // The report of the non-frame method: its frame and chapters.
  void SetInsatu2_18NF();
  void SetInsatu2_18NF_Dositu();
  void SetInsatu2_18NF_KihonAntei();
  void SetInsatu2_18NF_HitsuyoHippari(CHokyoPattern* P, double PrA, double PrB, double TrA, double TrB);
  void SetInsatu2_18NF_NagasaSantei(CHokyoPattern* P, double PrA, double PrB, double TrA, double TrB);
  void SetInsatu2_18NF_Sendan(CHokyoPattern* P, int c, double Tr);
  void SetInsatu2_18NF_CalcHokyoRyoku(CHokyoPattern* P);
  void SetInsatu2_18NF_CalcHokyoRyoku_Sub1(bool stable, int c, CHokyozai* member, KikakuPac* spec);
  void SetInsatu2_18NF_CalcHokyoRyoku_Sub2(CHokyoPattern* P, bool stable, int c);
  void SetInsatu2_18NF_EachHokyozai(CHokyoPattern* P, int c);
  void SetInsatu2_18NF_AfterDasetu(CHokyoPattern* P, int c);
  void SetInsatu2_10();
  // The closing chapters: the facing works by range, its report and its bar
  // list, and the graphs of the allowable member force.
  void SetInsatu2_15();
  void SetInsatu2_16();
  void SetInsatu2_17();
  void SetInsatu2_19();
  // The kind of the case's facing report for SetInsatu2_16 and the model it
  // is given.
  int HanReportKind(int* model);

 private:
  int Command200();
  int Command2_Jouken();
  int Command2_Area();
  int Command2_Haiti();
  int Command2_Len();
  int Command2_NoriJouken();
  int Command2_Keisan();
  int Command2_Kekka();
  int Command2_Syousai();
  int Command2_NoriSyousai();
  // The steel type of spec range 0 in the catalogue; -1 without ranges.
  int SteelTypeOfRange0() const;
  // The two refusals of the commands on a decided arrangement: no
  // registered surface of those asked for, then no arrangement; true when
  // one was shown.
  bool RefuseWithoutArrangement(bool onlyA) const;

  CPartsPeculiar* m_pParts = nullptr;
  CCalcFaMu* m_pFaMu = nullptr;
  // The modeless spec-and-conditions window, and one that closed from
  // inside its own handler (kept until the next one opens).
  std::unique_ptr<CStage2_RfJoukenDlg> m_pRfJoukenDlg;
  std::unique_ptr<CStage2_RfJoukenDlg> m_pClosedRfJoukenDlg;
  std::unique_ptr<CStage2_AreaDlg> m_pAreaDlg;
  std::unique_ptr<CStage2_AreaDlg> m_pClosedAreaDlg;
  std::unique_ptr<CStage2_LenNnfDlg> m_pLenDlg;
  std::unique_ptr<CStage2_LenNnfDlg> m_pClosedLenDlg;
  bool m_bFixGroundOpen = false;
  bool m_bFixGroundMouse = false;  // the embedment-line window's mouse input
  int m_nFixGroundPoint = -1;  // the vertex the embedment-line window edits
  bool m_bKekkaOpen = false;
  bool m_bNoriCheck = false;
};
