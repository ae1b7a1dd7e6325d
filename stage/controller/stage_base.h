// The base of the five stage objects: the operations through which the
// stage manager drives a stage (commands, drawing, mouse input, printing),
// the case, the numbering of a report and the number formatting of its
// values, angle conversion and the names of the registered slip surfaces.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "stage/controller/prn_inp_zahyo.h"

class CCase;
struct CaseLoss;
class CDPoint;
class CHokyoPattern;
class CInsAll3;
class CKikaku;
class KikakuPac;
class CRepEngine;
class CSpSuberi;
class CTisoProp;
class ViewInf;

// The print layer's device context and report job, a slice's results.
class CDC;
class CInsAll3;
struct RESULTSLICE;
struct CRect;
class CRepKey;
class CSliceList;
class CSpSuberi;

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
  // Draw in two parts, for a view that keeps the picture under the marked
  // result (the active row's circle of an open result list) and draws
  // another mark over it alone: a stage that can says so; its Draw is
  // DrawUnderMark, then DrawMark.
  virtual bool DrawsMarkAlone() const { return false; }
  virtual void DrawUnderMark(ViewInf* view) { Draw(view); }
  virtual void DrawMark(ViewInf*) {}
  // The printed figure of the stage with the slip of the mode; mesh: with
  // the search's mesh (a slice figure draws it without).
  virtual void DrawForPrinting(ViewInf*, int, bool = true) {}
  // The windows the stage keeps over its case (open, or closed and kept)
  // let go of it and close, without a word: the case's data is about to go.
  virtual void CloseCaseWindows() {}
  // A part of the case is about to go, the case stays: the windows the
  // stage keeps over that part let go of it.
  virtual void LetGoOfCasePart(const CaseLoss&) {}
  // Another case became the active one: the windows that work on this
  // stage's case as the one shown close as their own closing does.
  virtual void CloseOnCaseSwitch() {}
  // 0 when the case can be calculated; otherwise nonzero after a message.
  virtual int CheckCase();
  virtual int CanPrint(int) { return 1; }
  // The sections of chapters 3 to 5 of the design-method report (selector 2,
  // 3, 4): the section's name (empty outside them) and 1 when it is printed
  // for the case (1 for any other selector); the second for any case.
  CString GetMokujiName(int chapter, int item);
  int IsEnable(int chapter, int item);
  static int IsEnableFor(CCase* c, int chapter, int item);
  // The design-method report of the case at the current place of the running
  // job (cover, contents, chapters); the argument has no effect.
  void PrintAccount(int);
  // The stage report; the base does the set-up every report starts with
  // (stage/report/report_page.cpp), the stages override it and call it first.
  virtual void SetInsatu();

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

  // The report page engine (stage/report/): the print object of the running
  // job, titles, headings, page breaks with the page head, the cover and the
  // value slots with their number texts.
  void SetInsAll(CInsAll3* insAll) { m_pInsAll = insAll; }
  CInsAll3* GetInsAll() const { return m_pInsAll; }
  CStringArray* GetPrintValues() { return &m_arPrnValue; }
  void PrintTitle(bool landscape);
  void PrintGyokan(int n);
  void PrintKomidasi(int indent, const CString& text, const CString& mark);
  void NewPage(int continued, int reserved, bool landscape);
  // A chapter on the page NewPage opens for it. A chapter that places
  // nothing there (a facing report without its range chosen) takes that
  // page back: no page holds its page head alone.
  void NewPageChapter(int continued, int reserved, bool landscape, const std::function<void()>& chapter);
  void KaiPage(bool landscape);
  void PrintPageHead(bool landscape);
  void PrintHyousi();
  void SetPrintValue(int slot, double value, int digits = 9, int mode = 63);
  // An integer in its field; a negative one (the unset count -1) prints empty.
  void SetPrintValueInt(int slot, int value, int digits, int mode);
  void SetPrintStr(int slot, const CString& text);
  // The space left on the page (twips) and whether it is less than height.
  long GetPrintRemainSpace() const;
  int CheckPrintBottomOver(int height) const;
  // Draws the figures of the picture frames of the page just drawn on dc.
  void DrawPrintPict(CDC* dc, ViewInf* view);

  // Slice tables of the printed slip surface (type -1: the specified one,
  // 0-2: A-C; back 1: the stage-1 back-analysis slip).
  void PrintSliceZahyo(int type, int back);
  void PrintSliceDetail(int type, int back);
  void PrintSliceIllust(bool afterDetail);
  void PrintSliceInfo(int type, int back, int extra);
  void PrintSliceSecTop(int section, CSliceList* list, int);
  void PrintSliceSecCFai(int section, CSliceList* list, int);
  void PrintSliceSecInfo(int section, int back, CSliceList* list, int);
  bool PrintSliceKaju(int type, int back);
  bool PrintSliceKajuSub(int model, int type, int back, bool follow);
  // The contour-map block of a search result chapter (model 0-2).
  void PrintToukouZu(CRepKey* key, int model);
  // The slice sums per strength group (C, φ) of a slice list.
  void PrintCFaiSliceSyukei(CSliceList* list, bool quake, bool);
  // Figures drawn into a picture frame.
  void CFGraph(CDC* dc, CRect rect);
  void CFGyakuGraph(CDC* dc, CRect rect);
  void TpaGraph(CDC* dc, CRect rect, int model, int surface, int stage);
  void GamenInsatu(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int stage);
  void GamenInsatuS(CDC* dc, ViewInf* view, CRect rect, int type, int quake, int back);
  void GamenInsatuStage1(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int back);
  void GamenInsatuStage2(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int flow, int areas,
                         int pattern);
  void GamenInsatuStage2Sub1(CDC* dc, ViewInf* view, CRect rect, int, int);
  void GamenInsatuStage3(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int flow);
  void GamenInsatuStage4(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int step);
  // The figure a frame's name asks for, drawn into rect (page twips).
  void DrawPrintFrame(CDC* dc, ViewInf* view, const CString& name, CRect rect);
  // Shows the search contour of a model; the model shown before, or -1.
  int RemakeContour(int model, int stage);
  // The model whose contour that stage's search shows; -1 without a search.
  int ContourModelShown(int stage) const;
  // The slip surface a slice table prints, as a copy of its own; null when
  // there is none or it has fewer than two points.
  std::unique_ptr<CSpSuberi> PrintSlipCopy(int type, int back);
  // Builds and evaluates the slices of slip for the report (model 2 with
  // the temporary planned safety factor, else model 0, with model 1's).
  bool EvalPrintSlices(CSliceList& list, CSpSuberi* slip, int model);
  // A slice-table title: the base with the stage's and slip's words.
  CString SliceTitle(const CString& base, int type) const;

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
  // characters); a value that does not fit is written whole, wider than the
  // field, and only a magnitude of 1e15 or more (no input nor section gives
  // one) in exponent form.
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

  // The value sets several formula and result pages share, at fixed print
  // value indexes: the totals, safety factors and restraining forces of the
  // case's slip surface; the back-calculated C and φ; the labels and values
  // of the formula pages (planned values, Kh and formula from pCase, or from
  // the stage's case when it is null). Each sets the report's formula into
  // the case.
  void KaniCommHensuSet();
  void CFaiOneCaseHensuSet();
  void AnalysisComHensuSet(CCase* pCase);

  // 1 when a spec's bar is taken with its corrosion allowance (the reduced
  // d and As, as the member forces take it), else 0; 0 without a spec.
  static int SpecCorroded(const KikakuPac* pac);
  // The note under the member force table naming the members (0-based) that
  // do not cross the slip surface and so have no Tpa and nothing after it;
  // empty when every member crosses.
  static CString UncrossedMembersNote(const std::vector<int>& members);

 protected:
  // The contents and the first two chapters of the design-method report.
  void PrintAccountMokuji();
  void PrintSekkeiHouhou();
  void PrintGaiyo();
  // Slots 4 and 5 of chapter 1 and of the flow chart: how the slip surface
  // is found and how the soil constants are decided.
  void SetApproachSlots();

  // Chapter 3 of the design-method report, the design conditions: soil,
  // planned safety factor and members; skin friction, bond, spacing, facing
  // reduction, drill diameter, loads and seismic coefficient. The SERAC
  // method adds the section's co-ordinates and stratum lines. PrintKaju
  // prints one load table of a model (0 normal, 1 earthquake, 2 temporary),
  // distributed (1) or concentrated; count is the tables printed so far.
  void PrintSekkeiJyouken();
  void PrintSekkeiJyouken2();
  void PrintSekkeiZahyou();
  void PrintSekkeiTisLine();
  void PrintKaju(int model, int distributed, int& count);
  // The table of input co-ordinates from its head block "0" (rows "1", "3"
  // with both ground labels; "2" the foot before a page break) with the
  // closing block "2" of closeForm; and the stratum lines four abreast after
  // the title block, the blocks of n lines being first + 3(n - 1) (head),
  // + 1 (row), + 2 (foot). pageHead: a page break prints the page head.
  void PrintInpZahyoTable(const char* form, const char* closeForm, bool pageHead);
  void PrintTisLineTables(const char* form, const char* title, int first, bool pageHead);

  // Chapter 4 of the design-method report: the stability before
  // reinforcement (repeated search on the registered surfaces, or the
  // specified slip surface with its back-calculation), the page of the
  // arrangement conditions, and the sections that follow them.
  void PrintSekkei();
  void PrintSekkeiEnko();
  void PrintSekkeiSitei();
  void PrintSekkeiGyaku();
  void PrintSekkeiHaitiJouken();
  // The facing design at the end of chapter 4: the simplified facing section
  // (kinds 11-17 by the facing family) when section 4.8 is enabled and the
  // stage-2 arrangement has a slip surface of maximum design force.
  void PrintSekkeiHan();
  int SekkeiHanKind() const;
  // The values of registered surface s of stage 1 in column j of the
  // repeated-search page of model index model (0 normal or temporary page,
  // 1 earthquake page).
  void SetSekkeiEnkoColumn(int s, int j, int model);

  // The place of registered arc a of a repeated search: a circle's centre
  // and radius (radius slot, digits 9 mode 33), or a line's point, its
  // inclination in the radius slot (digits 8 mode 64), its end points in
  // lineSlot..lineSlot+3 and its mean layer thickness in lineSlot+4 (reset
  // to "     -" first when reset). False when a line has no result. (Stage 2 and the
  // design-method report.)
  bool PrintArcPlace(int a, bool serac, int radiusSlot, int lineSlot, bool reset, double* x, double* y);

  // Chapter 4 of the design-method report from the arrangement study on:
  // the SERAC formula and result pages (PrintSekkeiSvl: method type 3 only,
  // before the arrangement conditions), the list of the trial arrangements,
  // the safety after the arrangement, the members' arrangement and forces,
  // the insertion lengths (SERAC), the calculation of one member, the shear
  // check and the safety factor of the reinforced slope (PrintSekkeiDesign).
  void PrintSekkeiSvl();
  void PrintSekkeiDesign();
  void PrintSekkeiSiki();
  void PrintSekkeiSiteiSvl();
  void PrintSekkeiAnteiSvl();
  void PrintSekkeiIchiran();
  void PrintSekkeiHyokaEnko();
  void PrintSekkeiHyokaSitei();
  void PrintSekkeiHaiti();
  void PrintSekkeiSounyuu();
  void PrintSekkeiTeikou();
  void PrintSekkeiSendan();
  void PrintSekkeiSyamen();
  // The result slots of a SERAC result page (uniform: ΣN, ΣU, Σl, ΣT and,
  // for the earthquake, ΣNe, ΣTe; else ΣS and ΣT) with Fs, Fsp and Pr, and
  // its block by the formula variant.
  void SetSvlResultSlots(const RESULTSLICE& totals, bool uniform, bool quake, double fs, double fsp, double pr);
  // The geometry slots of surface column `column` of the evaluation and shear
  // pages (104-106 and for a line 115-119, base 20 × column).
  void SetDesignGeometrySlots(int column, int surface);
  // The safety factor after reinforcement of pass p on slip (null: the
  // specified slip) with the slice sums ΣS, ΣT and the members' ΣSh, ΣSs of
  // model m (0 for the sum the resistance type leaves out) in sums.
  double DesignAfterReinforcement(CHokyoPattern* P, CSpSuberi* slip, int p, int m0, int m, double sums[4]);
  // ΣS, ΣSh, ΣSs, ΣT and the safety factor after reinforcement at base..base+4.
  void SetDesignSummarySlots(int base, double S, double T, double sh, double ss, double fa);

  // Chapter 5 of the design-method report (the construction stages): the
  // check conditions and table head of the stage-4 engine's current mode,
  // then its step table (automatic: the mark of a repeated elevation and
  // the foot with the planned safety factor).
  void PrintSekou();
  void PrintSekouKekka_b(int mode);
  void PrintSekouKekka_c(int mode);
  void PrintSekouTable(int mode, bool automatic);

  // The conditions of a repeated circle or straight-line search (both: the
  // report covers the normal and the earthquake case; back: the stage-1
  // back-analysis search) and its pass lines, no-pass lines and limits.
  void PrintEnkoJouken(int both, CString title, int back);
  void PrintLineJouken(int both, CString title, int back);
  void PrintRepeatInpPass(CRepEngine* engine);
  // The end of both condition pages: crack, planned values, keys, members.
  void PrintJoukenTail(CRepEngine* engine, int both, int back, const char* form, const char* backBlock,
                       const char* backBlockBoth);
  // The facing lines of the conditions of a reinforced slope.
  void PrintJoukenHan(CHokyoPattern* pattern);
  // "C = …、φ = …" of a pair of strength values.
  static CString StrCFai(double c, double fai);

  // The stability account of stage 1 (stage argument 1) or of the non-frame
  // method report (2): conditions, soil constants, the result of the
  // specified slip, of entered values or of a repeated search, the formula,
  // the back-calculation and the evaluation pages.
  void PrintSentei(int stage);
  void PrintSenteiUtiwake(int stage);
  void PrintAnteiShitei(int stage);
  void PrintAnteiKaiseki(int stage);
  void PrintKurikaesi(int stage);
  void PrintEnkoDataSet(int index, int serac);
  // The formula section of the specified slip and the repeated search.
  void PrintKeisanSiki(int stage);
  // The back-calculation pages of the specified slip over its slices.
  void PrintGyakusan(int stage, CSliceList* list);
  // The soil-constant table of the base strata (template form) and the table
  // of the strata with a strength increase.
  void PrintTisoTable(const char* form);
  // A row of the soil-constant table from slot first: number, names, γt,
  // γsat, C, φ, tanφ and with nColumn the N value (dashes for a stratum
  // without constants); a row of the strength-increase table: number,
  // names, K and H.
  void SetTisoRow(int first, int number, const CTisoProp& p, bool nColumn);
  void SetTisoIncreaseRow(int first, int number, const CTisoProp& p);
  // Fs, Fsp and Pr of the specified slip for the model (and the earthquake
  // case with Kh when the report covers it).
  void FillSiteiResult(int model);
  // True when the stage argument selects the non-frame method pages.
  bool IsNnfMode(int stage) const;

  // The evaluation of one slip surface (surface -1: the result dialog's
  // choice or the specified slip; 0-2: A-C) and its required restraining
  // force; counter numbers the headings, first marks the first of a series.
  void PrintGenbaDanmenBase();
  // The specifications and arrangement of a pattern (st2_05.gfm): the
  // section, the spec table and the member table with its head points in
  // fields of headDigits; doubled doubles the spacing along the face.
  void PrintSpecAndArrangement(CHokyoPattern* p, int headDigits, bool doubled);
  // The spec table and the member table of a pattern in a template's blocks:
  // spec rows (a page break closes the table and goes on under its head when
  // less than specRoom is left), the member table's head when
  // memberIntroRoom is left (else on a new page), its rows likewise.
  struct ArrangementLayout {
    const char* form;
    int specRoom;
    const char *specRow, *specClose, *specHead;
    int memberIntroRoom;
    const char *memberHead, *memberRow, *memberClose;
    int memberRoom;
  };
  void PrintSpecAndMemberTables(CHokyoPattern* p, int headDigits, bool doubled, const ArrangementLayout& layout);
  // The method of computing the resisting force (st2_07.gfm): block "13"
  // when the members' skin friction is reduced, with the earthquake formulas
  // by the model choice when quake.
  void PrintResistanceMethod(bool reduced, bool quake);
  // One section of the member chapters of the stage-2 and stage-3 reports:
  // the slip surface the members are cut by, the pass index and model code,
  // the label, and the head block of the table of every member.
  struct MemberSection {
    int slip = 0, pass = 0, model = 0;
    CString label;
    CString head;
  };
  // The sentence naming the term that governs Tpa = min(T1pa, T2pa, Tsa);
  // t1Counts false leaves T1pa out.
  static const char* GoverningTpaText(bool t1Counts, double t1, double t2, double ts);
  // The resisting force of one member worked through (st2_08.gfm), per
  // section: the member chosen for print item zaiItem when its box is
  // ticked, else the first valid one; shOnly is the note of resistance type
  // 1. A member index outside the pattern ends the section after its label.
  void PrintMemberForceOne(CHokyoPattern* P, const std::vector<MemberSection>& sections, int zaiItem,
                           const char* shOnly);
  // The resisting forces of every member (st2_09.gfm with the rows of
  // ST2_ItiranKobetu.gfm), per section under its head block and gyokan line
  // steps; t1AtZeroOnly prints a T1pa of 0 (not one below) of a member with
  // a moving part and β.
  void PrintMemberForceTable(CHokyoPattern* P, const std::vector<MemberSection>& sections, int gyokan,
                             bool t1AtZeroOnly);
  // The rows of that table for slip a and model m, and ΣSh, ΣSs in slots
  // 17, 18: a row that would leave less than room below closes the table
  // (block close of form) and goes on under block head on a new page. A
  // value that does not exist prints "－"; slot 20 takes the note naming the
  // members that do not cross the slip surface (UncrossedMembersNote).
  void PrintMemberForceRows(CHokyoPattern* P, int a, int m, bool t1AtZeroOnly, const char* form, int room,
                            const char* close, const char* head);
  // The insertion lengths of every member per soil layer (form st2_10.gfm or
  // st2_10nf.gfm; closing: the room its symbols need), per section.
  void PrintInsertionLengths(CHokyoPattern* P, const std::vector<MemberSection>& sections, const char* form,
                             int closing);
  // The pattern of the member pages (the stage-2 trial when printed from a
  // result dialog) and their sections: per registered surface (or the
  // specified slip) and model pass, SERAC's A only normal and B only
  // earthquake, labelled "(A－常時)" or "(指定すべり－常時)".
  CHokyoPattern* DesignMemberPattern() const;
  std::vector<MemberSection> DesignMemberSections() const;
  void PrintAnteiHyouka(int stage, int model, int& counter, int surface, int first);
  void PrintAnteiHyoukaNnf(int model, int surface);
  void PrintYokusi(int stage, int model, int& counter, int surface, int first);
  void PrintYokusiNnf(int model, int surface);
  void PrintYokusiNnf2(int model);

  // The check of the slope-face works of the decided arrangement in a stage:
  // the check, its results (shown as caller; printable from there when
  // printable), the facing thickness taken into the stage-2 engine, the
  // estimate recomputed when the arrangement carries one, and a redraw.
  void RunFacingCheck(CHokyoPattern* pattern, int stage, int caller, bool printable);

  static ViewInf* m_pVif;
  CCase* m_pCase = nullptr;
  CStringArray m_arPrnValue;      // the value slots of the running report
  CInsAll3* m_pInsAll = nullptr;  // the print object of the running job (borrowed)
  int m_nKeisanSiki = 0;          // the case's slice-method formula, taken at set-up
  int m_bQuake = 0;               // earthquake checked and not a temporary slope
  int m_bSikiBunbo = 0;           // the required force in the denominator form
  CString m_strMidasi;            // the text of the next title
  CString m_strPrnModel;          // the load model of the stage-3 slice tables
  CString m_strUnit;              // the force unit of the report, "kN"
  CString m_strPrnPath;           // the template folder, ending in a separator
  int m_nQuakePrn = -1;           // the model to print (common print flag 4) or -1
  // The slice sums per strength group of the last group table.
  std::vector<std::shared_ptr<RESULTSLICE>> m_arCFaiGroup;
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
