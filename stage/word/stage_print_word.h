// The Word report writer: turns one design case into a Word document. It
// asks for the document path, starts the Word-output module, lets the report
// writer of the report type fill the template with blocks, fields and
// pictures, saves the document and releases the module. It owns what every
// chapter writer shares: the module connection, the page line counter and
// orientation, the report stage and the case flags taken at the start of a
// stage report, and the figure of the moment.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"
#include "stage/controller/stage_common_nnf.h"

class CSuberiLineInfo;
class CArcNotLine;
class CArcSetRadius;
class CCase;
class CDPoint;
class CHanJouken;
class CHokyoPattern;
class CHanResult;
class CHanResultArray;
class CHanResultFrame;
class CHokyoPattern;
class CRepEngine;
class CRepPoint;
class CRepPointGyaku;
class CRepPointHokyo;
class CShape;
class CSliceList;
class CSpSuberi;
class CStage0;
class CStage1;
class CStage2;
class CStage3;
class CStage4;
class CStg4Engine;
class CStageBase;
class CUtiwake;
class CWordOutModule;

class CStagePrintWord {
 public:
  CStagePrintWord();
  ~CStagePrintWord();
  CStagePrintWord(const CStagePrintWord&) = delete;
  CStagePrintWord& operator=(const CStagePrintWord&) = delete;

  void SetCase(CCase* pCase) { m_pCase = pCase; }
  void SetStage(CStage0* s0, CStage1* s1, CStage2* s2, CStage3* s3, CStage4* s4);
  // The record is copied.
  void SetViewInf(const ViewInf* view);
  // The template folder, ending with a separator.
  void SetPath(const CString& path) { m_strPath = path; }

  // Runs one report: type 0 the stage report of stage, 1 cost, 2 scaffolding,
  // 3 construction days, 4 reduction coefficient μ, 5 facing check (param),
  // 6 frame loads. 1 when the document was written; 0 when the module
  // could not be started, the stage was outside 0-4, the report wrote no
  // document or the document could not be saved; -1 when the person
  // cancelled the file dialog (a choice, not a failure: nothing is told),
  // when a facing report of one range was asked for without a range chosen
  // (the person has been told which to choose; nothing was asked or
  // written), when the memory the output needs is not there and the person
  // chose not to start, or when the person stopped the output with its
  // progress window's 中止 (told kWordStoppedText; no file written).
  // The document's parts go to the file as they are made: its memory is
  // that of a few of its rows, its pictures and its template.
  int WordStart(int stage, int type, int param);
  static constexpr const char* kWordStoppedText = "Word 出力を中止しました。";
  // What a Word output holds in memory at most, whatever its length: the
  // template, the pictures of a report and a figure being drawn.
  static constexpr unsigned long long kWordOutputBytes = 256ull << 20;
  // With less memory than kWordOutputBytes free, asks whether to start
  // (as a search asks); false when the person chose not to.
  static bool ConfirmWordMemory();
  // The result lists a report is about to write: stage 1's search list
  // (once a model) and its back-analysis list, stage 3's search list after
  // reinforcement (once a model), stage 4's list of the chosen excavation
  // step; the complete report writes none. Their rows, their pages as the
  // output's progress counts them and the bytes they make in the
  // document's part: bytes with a row's bytes a little under what the
  // built-in writer makes of a row of usual values with its table's markup,
  // mostBytes with those of a row of the widest values the lists hold
  // (numbers of ±9999.999, a number of seven digits), which the writer
  // gives more markup. The document's size lies between the two.
  struct ListSize {
    int lists = 0;       // the tables
    long long rows = 0;  // their rows together
    long long pages = 0;
    unsigned long long bytes = 0;
    unsigned long long mostBytes = 0;
  };
  ListSize ReportListSize(int stage, int type);
  static constexpr unsigned long long kSearchListRowBytes = 3150;
  static constexpr unsigned long long kBackListRowBytes = 3050;
  static constexpr unsigned long long kAfterListRowBytes = 4300;
  static constexpr unsigned long long kAfterFrameListRowBytes = 4550;
  static constexpr unsigned long long kWorkingListRowBytes = 2750;
  static constexpr unsigned long long kSearchListRowMostBytes = 3650;
  static constexpr unsigned long long kBackListRowMostBytes = 3700;
  static constexpr unsigned long long kAfterListRowMostBytes = 4500;
  static constexpr unsigned long long kAfterFrameListRowMostBytes = 5300;
  static constexpr unsigned long long kWorkingListRowMostBytes = 3300;
  // Whether the stage-3 report writes the list of the search after
  // reinforcement (as the print settings and the stage's results stand).
  bool Stage3WritesSearchList();
  // Lists of this many pages or more are told before the output starts.
  static constexpr long long kAskListPages = 500;
  // What the question adds for lists whose widest rows would pass 4 GB.
  static constexpr const char* kMayPassDocxText =
      "一覧の数値の桁数によっては Word文書が 4 GB を超え、出力の最後に保存できずに失敗することがあります。";
  // Before a report whose lists would pass what a .docx file holds (4 GB),
  // tells so and answers false; before one whose lists reach kAskListPages,
  // tells their rows and pages and asks whether to go on (はい), saying
  // besides, when their widest rows would pass 4 GB, that the document may
  // pass it and be refused at the end of the output. False: nothing is to
  // be asked or written.
  bool ConfirmWordSize(int stage, int type);
  // The print model of a stage report: the print dialog's choice, narrowed
  // by the case (a temporary slope is its own model, no earthquake means
  // the normal condition).
  static int ReportModel(CCase* c);
  // The facing report of one range (parts 3 to 7 and 9) needs the range
  // chosen in the facing results of the stage's pattern: without it the
  // person is told to choose one and false is returned. The power net has
  // one check over the whole face, the one the printed report gives: its
  // first range is taken when none is chosen.
  bool HanDirectRangeChosen(int stage, int part);
  // Whether a report (stage and type as WordStart takes them) is one the
  // writer knows; the view tells of any other before anything is asked.
  static bool IsWriterBuilt(int stage, int type);
  // Whether any stage report can be written (what the Word dialog offers).
  static bool IsAnyStageWriterBuilt();
  // The report's name as the person knows it ("" for a stage outside 0-4).
  static CString ReportTitle(int stage, int type);

  // ---- Services of the chapter writers ----
  // 1 when the stage object exists, its print item is chosen and it can print it.
  int CanWord(int stage, int item);
  // Whether a section of the complete report applies (chapters 2-4).
  int IsEnable(int chapter, int section);
  // The default document name of a report, without extension.
  CString GetDefFileName(int stage, int type) const;

  // Page fitting: 46 lines to a portrait page, 30 to a landscape one.
  static constexpr int kPortraitPageLines = 46;
  void PageReturn();
  // A new page when lines more would run over the portrait page being
  // written (what must stand together on one page).
  void KeepOnPage(int lines);
  // A block that stands whole on one page: a new page first when it would
  // run over the one being written.
  void KeptBlock(const char* name, int lines);
  // The lines a picture of the given pixels takes on a portrait page: drawn
  // at 96 dpi, narrowed to the text width, on a line of its own that grows
  // with it by the text's descent.
  static int PictureLines(int widthPx, int heightPx);
  void CheckPageReturn(int limit, int blanks);
  void CheckPageOrient(int orient, const CString& sectionBlock);
  void PagePort();
  void PageLand();
  // Orientation and seven margins in mm (top, bottom, left, right, header,
  // footer, gutter), then the pages in that orientation.
  void SetPageMargin(int landscape, double top, double bottom, double left, double right, double header,
                     double footer, double gutter);

  // Field texts.
  static CString SetWordDbl(double value, int unitCode);
  static CString SetWordInt(int value, int blank);
  // A real value cut toward zero; empty when unset.
  static CString SetWordIntCut(double value);
  static CString SetWordComma3(int value, int blank);
  static CString SetWordStr(const CString& text);
  static CString GetFullCharNum(int n);
  static double TanFai(double degrees);
  // The report text of a slice strength kind 0-7 ("逆算" ... "指定C=0"); "" otherwise.
  static CString StrengthKindText(int kind);

  // Contents and slip-surface names: the section names and enable rules are
  // the stage-0 object's, the writer adds the leaders.
  CString GetMokujiName(int chapter, int section);
  // A contents title followed by a blank and the dot leaders that fill 40
  // full-width places.
  static CString MokujiWithLeaders(const CString& title);
  CString slideName0(int i) const;
  CString slideName1(int i) const;
  CString slideName2(int i) const;
  CString slideName2L(int i) const;
  CString slideName2R(int i) const;
  CString slideName2Z(int i) const;
  void WordRepType();

  // Named figures.
  void CreateBitmapWord(const CString& name, CRect rect);
  void CreateBitmap(CBitmap* bitmap, const CString& name, CRect rect);
  void DeleteBitmap();
  void SetReContour1(int on, int model);
  void SetReContour3(int on, int model);
  void SetBackupABC(int on, bool keepA, bool keepB, bool keepC);
  void SetRepeatABC(ViewInf* view);

  // ---- The report writers of the report types ----
  void WordStage0();
  void WordStage1();
  void WordStage2();
  void WordStage3();
  void WordStage4();
  void WordEsty();
  void WordEstyAsiba();
  void WordEstyDay();
  void WordStage2Myu();
  void WordHanDirect(int param);
  void WordStage1WakuKaju();
  // The estimate reports' table writers: a cost table and a day table, each
  // followed by its breakdowns, and the scaffolding quantity table.
  void WordEstySub(const CUtiwake* table);
  void WordEstyDaySub(const CUtiwake* table);
  void WordEstyAsibaSub();
  void WordEstyHeader(const CUtiwake& table, const CString& title);

  // ---- The complete report (stage 0) ----
  // The report itself and its front chapters: cover, contents, site and
  // design policy, outline of the method.
  void WordStage0Report();
  void WordStage0Cover();
  void WordStage0Index();
  void WordStage0Site();
  void WordStage0Outline();
  // The contents lines of one chapter's sections (count: how many, digit:
  // the chapter's number); test: only the sections that apply.
  void WordStage0IndexSections(int chapter, int count, const char* digit, bool test);
  // The place of a section among its chapter's sections that apply (all of
  // them when test is false), counted from 1: the contents and the section
  // headings number alike, so a section left out leaves no gap.
  int Stage0SectionOrdinal(int chapter, int section, bool test) const;
  // The slip-surface and soil-constant texts of the policy (site chapter and
  // design flow alike).
  void WordStage0PolicyTexts(CString* method, CString* strength);
  // The design flow: the input box, the specified-slip or repeated-search
  // box, the check box and the slope-face box; the arrangement summary of
  // the decided pattern that three of them show.
  void WordStage0Flow();
  void WordStage0FlowInp();
  void WordStage0FlowSpecif();
  void WordStage0FlowRepeat();
  void WordStage0FlowCheck();
  void WordStage0FlowFrame();
  CString MakeArrangeSummary();
  // The design-conditions chapter: section, soil, SERAC co-ordinates,
  // planned safety factor, members, loads and seismic coefficient.
  void WordStage0Design();
  void WordStage0DesignDanmen();
  void WordStage0DesignSoil();
  void WordStage0DesignCoord();
  void WordStage0DesignCoordStratum();
  void WordStage0DesignPlanFs();
  // The member sections, the loads and the seismic coefficient.
  void WordStage0DesignMembers();
  void WordStage0DesignBar();
  void WordStage0DesignFric();
  void WordStage0DesignAdhesive();
  void WordStage0DesignTensionReduce();
  void WordStage0DesignArrange();
  void WordStage0DesignAllowBar();
  void WordStage0DesignFrameReduce();
  void WordStage0DesignBoreHole();
  void WordStage0DesignLoad();
  void WordStage0DesignLoadDistribute(int mode);
  void WordStage0DesignLoadConvergence(int mode);
  void WordStage0DesignKh();
  // The reinforcement chapter: the stability before reinforcement (the
  // specified slip surface with its formulas and back-calculation, the
  // registered surfaces of a repeated search, the SERAC bodies), then the
  // arrangement, resistance and check sections and the facing chapter.
  void WordStage0Reinforcement();
  void WordStage0BeforeFs();
  void WordStage0BeforeFsSitei();
  void WordStage0BeforeFormula();
  void WordStage0BeforeFsGyaku();
  void WordStage0BeforeFsEnko();
  void WordStage0BeforeFsSiteiSvl();
  void WordStage0BeforeFsEnkoSvl();
  void WordStage0BeforeAnteiSvl();
  // The safety-factor calculation blocks of a surface (quake: the
  // earthquake condition; whole: the whole-surface form) and the parameter
  // blocks after them (withSum: the sums of a partly back-calculated surface).
  void WordStage0BeforeCalcFs(CSliceList* list, bool quake, bool whole, double fs, double fsp, double pr);
  void WordStage0BeforeCalcParam(bool withSum);
  // The inputs of the back-calculation, and its heading, equation and C-tanφ
  // diagram (uniform: the slices share commonC).
  void WordStage0BeforeRevInputs(CSliceList* list, int condition);
  void WordStage0BeforeRevEquation(CSliceList* list, int condition, bool uniform, double commonC);
  // One column (1-3) of the registered-surface table: "-" in its middle,
  // head and head-angle fields; its geometry (svl: the SERAC marks of the
  // results; dashes: the "-" first, only when the line has a result); its
  // Fs, Fsp, Pr and totals of the design condition or the earthquake.
  void WordStage0BeforeColumnDashes(int column);
  void WordStage0BeforeColumnGeometry(int column, int surface, bool svl, bool dashes);
  void WordStage0BeforeColumnResults(int column, int surface, bool quake);
  // The arrangement conditions with the trial lists of a load case (m: 0
  // normal, 1 earthquake, 2 temporary); the horizontal-spacing text of the
  // conditions by method.
  void WordStage0ArrangeCond();
  void WordStage0ArrangeCondList(int m);
  void WordStage0ArrangeCondListSvl(int m);
  CString ArrangeCondSpacingText();
  // The restraining force and safety factor after reinforcement: the
  // specified surface or the registered arcs, and the calculation block of
  // load case i (0 normal, 1 earthquake, 2 temporary) on arc 0-2.
  void WordStage0ResistanceRes();
  void WordStage0ResistanceResFsSitei();
  void WordStage0ResistanceResFsEnko();
  void WordStage0ResistanceResCalc(int i, int arc);
  // The registered arcs 0-2 (A, B, C) the report counts, in this order.
  std::vector<int> ReportedArcs() const;
  // The decided arrangement's figure, spec and member tables, and the
  // allowable-force table of load case i on arc 0-2.
  void WordStage0ArrangeResistance();
  void WordStage0ArrangeResistanceSub(int i, int arc);
  // The SERAC member lengths: per load case i on arc 0-2, and the member
  // table of that block.
  void WordStage0ArrangeResistanceLengthSvl();
  void WordStage0ArrangeResistanceLengthSub(int i, int arc);
  void WordStage0ArrangeResistanceLengthSubLB(int i, int arc, CHokyoPattern* pattern);
  // The resistance of one member row per slip and load case (condition 0
  // normal, 1 earthquake, 2 temporary; slip 0-2), its allowable tensile
  // force and its restraining force.
  void WordStage0Resist();
  void WordStage0ResistSvl();
  void WordStage0ResistSub(int condition, int slip);
  void WordStage0ResistSubTpa(int condition, int slip, CHokyoPattern* pattern, int row);
  void WordStage0ResistSubSr(int condition, int slip, CHokyoPattern* pattern, int row);
  // Στ against Pr per slip and load case, and the safety factor after
  // reinforcement on the stage-3 slip per load case.
  void WordStage0Shear();
  void WordStage0ShearSpecif(int condition);
  void WordStage0ShearRepeat(int condition);
  void WordStage0Check();
  void WordStage0CheckSub(int condition);
  // The facing chapter, the last of the reinforcement part: the check of the
  // slope-face works in every facing range of the stage-2 design, written by
  // one member writer per facing kind (word_stage0_frame*.cpp).
  void WordStage0Frame();
  void WordStage0FrameSubTkn();
  void WordStage0FrameSubDik();
  void WordStage0FrameSubRtf();
  void WordStage0FrameSubSvl();
  void WordStage0FrameSubEsn();
  void WordStage0FrameSubGtf();
  void WordStage0FrameSubHal();
  void WordStage0FrameSubHdn();
  void WordStage0FrameSubKmn();
  void WordStage0FrameSubLlh();
  void WordStage0FrameSubPwn();
  void WordStage0FrameSubPsn();
  void WordStage0FrameSubUtn();
  void WordStage0FrameSubNiji();
  // The stage-2 pattern's first facing-result array (slip A); null without.
  CHanResultArray* Stage0FrameArray() const;
  // Td of the normal condition of the array, Td' and To by the calculation
  // conditions; no value where they cannot be formed.
  void Stage0FrameForces(CHanResultArray* array, double* td, double* tdDash, double* to) const;
  // Walks the ranges of the array that carry member rows: a page break
  // before every written range after the first, the numbered sub-heading
  // set for the range's first block, then body with the range result and
  // its position in the array.
  void Stage0FrameRanges(CHanResultArray* array, const std::function<void(CHanResult*, int)>& body);
  // The pressure-plate writers: 0 the generic product, 1 the unit net, 2 the
  // ES net, 3 the LL plate.
  void Stage0FramePlates(int variant);
  // The cast-frame and RT-frame writers (range result and limit-state bar
  // result types).
  template <class Result, class Limit>
  void Stage0FrameCast(bool rtf);
  // The spider-net (true) and HD-net (false) writers.
  void Stage0FrameNets(bool spider);
  // The construction-stage chapter: conditions, excavation and the table of
  // the steps.
  void WordStage0Working();
  void WordStage0WorkingInp();
  void WordStage0WorkingCut(int mode);
  void WordStage0WorkingListManual(int mode);
  void WordStage0WorkingListFree(int mode);
  void WordStage0WorkingList(int mode, bool free);

  // ---- The stage-1 report ----
  // Cover, title and ground data.
  void WordStage1Cover();
  void WordStage1Title();
  void WordStage1GroundData();
  void WordStage1Soil();
  void WordStage1Coord();
  void WordStage1CoordStratum();
  // The soil tables of a chapter: the blocks it names them by and the
  // lines a page keeps free before a stratum row breaks it.
  struct SoilTableBlocks {
    const char* head;
    const char* row;
    const char* headN;
    const char* rowN;
    const char* water;
    const char* coefHead;
    const char* coefRow;
    const char* coefRemark;
    int fullAt;
  };
  void WordSoilTables(const SoilTableBlocks& blocks);
  // The co-ordinate table; strength kinds from 0 below strengthKinds are named.
  void WordCoordTable(int strengthKinds);
  void WordStage1Load();
  void WordStage1LoadSub(int condition, int kind);
  void WordStage1Crack();
  // The chapter heads of the specified slip, the repeated search and the
  // back-analysis, and the slice-table chapters of each.
  void WordStage1Specif();
  void WordStage1Repeat();
  void WordStage1RepRev();
  void WordStage1RepeatList();
  void WordStage1RepRevList();
  void WordStage1PlanFs();
  void WordStage1SoilDanmen();
  void WordStage1SpecifSliceParam();
  void WordStage1SpecifSliceCoord();
  void WordStage1SpecifSliceDetail();
  void WordStage1SpecifSliceLoad();
  void WordStage1RepeatSliceParam();
  void WordStage1RepeatSliceCoord();
  void WordStage1RepeatSliceDetail();
  void WordStage1RepeatSliceLoad();
  void WordStage1RepRevSliceParam();
  void WordStage1RepRevSliceCoord();
  void WordStage1RepRevSliceDetail();
  void WordStage1RepRevSliceLoad();
  // The section-figure chapters: specified slip from slices or from S and T,
  // the registered arcs and the result block of one (6: the surface chosen
  // in the results dialog).
  void WordStage1SpecifDanmen();
  void WordStage1SpecifSTDanmen();
  void WordStage1RepeatDanmen();
  void WordStage1RepeatDanmenRes(int arc);
  // The result fields of one load case ("" or the "Ｎ"/"Ｑ" of the two-case
  // blocks after each name): Fs, Fsp, Pr; S, T and, when asked, N.
  void WordFsFields(const char* suffix, double fs, double fsp, double pr);
  void WordForceFields(const char* suffix, double s, double t, double n, bool withN);
  // The result block of the specified slip by the print model, from its
  // slices or from the entered S and T; the stage-2 report's blocks take
  // extraLines more than the stage-1 report's (11, 12, 12 and 7, 8, 8).
  void WordSpecifSliceResult(CSliceList* list, int extraLines);
  void WordSpecifSTResult(int extraLines);
  // The formula chapter with the legend of its terms (kind 0 normal, 1
  // earthquake, 2 temporary), and the Fs and Pr calculation chapters of the
  // printed load conditions for every reported slip surface.
  void WordStage1Formula();
  void WordStage1FormulaParam(int kind, bool withHead);
  void WordStage1Calc();
  void WordStage1CalcFs(int kind);
  void WordStage1CalcFsSub(int kind, CSliceList* list, double fs, bool bare);
  void WordStage1CalcPr(int kind);
  void WordStage1CalcPrSub(int kind, CSliceList* list, double fsp, double pr);
  // The totals per strength group (C, φ) of one slip surface; point (may be
  // null) is a back-analysis result whose position is printed first.
  void WordStage1CalcListCFai(int kind, CSliceList* list, CRepPointGyaku* point);
  // The pore-pressure legend of the case's slice-method formula (3 lines).
  void WordFormulaParamU();
  // The name of a block of the shared formula and back-calculation writers:
  // "ＺＰ＿" + tail, or "ＺＰ＿ＮＮＦ＿" + tail while the non-frame report
  // borrows them (NnfBlockNames).
  CString ZpBlock(const char* tail) const;
  const char* m_zpInfix = "";
  struct NnfBlockNames {
    CStagePrintWord* w;
    const char* kept;
    explicit NnfBlockNames(CStagePrintWord* writer) : w(writer), kept(writer->m_zpInfix) { w->m_zpInfix = "ＮＮＦ＿"; }
    ~NnfBlockNames() { w->m_zpInfix = kept; }
    NnfBlockNames(const NnfBlockNames&) = delete;
    NnfBlockNames& operator=(const NnfBlockNames&) = delete;
  };
  // The Fs/Pr totals of a slip surface; true for a uniform strength.
  bool WordCalcTotals(int kind, CSliceList* list);
  // Runs body for each registered arc of the repeated search that the
  // calculation of a load condition reports, with its result index.
  void EachCalcArc(int kind, const std::function<void(int position, int index)>& body);
  // The entered-results chapter (forces or moments) of the specified slip.
  void WordStage1SpecifST();
  void WordStage1SpecifSTForce();
  void WordStage1SpecifSTMoment();
  void EnteredResults(bool moments);
  // The back-calculation chapter of the specified slip: C or φ from the
  // assumed Fs0 (fai: φ), the legend of its terms (kind: the condition;
  // whole: every part of the slip back-calculated), the C–tanφ diagram and
  // the Fs with the strength obtained.
  void WordStage1SpecifRev();
  void WordStage1SpecifRevC();
  void WordStage1SpecifRevFai();
  void SpecifRevBackCalc(bool fai);
  void WordStage1SpecifRevParam(int kind, bool whole);
  void WordStage1SpecifRevDiagram();
  void WordStage1SpecifRevFs();
  // The legend of the back-calculation terms under its first block.
  void RevParamLegend(const char* first, int kind, bool whole);
  // The back-analysis chapter: section and result surface, soil table, the
  // assumed relation with its legend, C–tanφ diagram with strength groups
  // and Fs.
  void WordStage1RepRevDanmen();
  void WordStage1RepRevSoil();
  void WordStage1RepRevRelat();
  void WordStage1RepRevParam(int kind, bool whole);
  void WordStage1RepRevDiagram();
  // ---- Search input (stages 1, 3 and 4 and the back-analysis) ----
  void WordRepeatInpTitle();
  void WordRepeatInpArcSet(CRepEngine* engine);
  void WordRepeatInpLineSet(CRepEngine* engine);
  void WordRepeatInpChase(CArcSetRadius* range);
  void WordRepeatInpPass(CRepEngine* engine);
  void WordRepeatInpCrack();
  void WordRepeatInpCalc();
  void WordRepeatInpCalcWorking();
  void WordRepeatInpCalcStrength();
  void WordRepeatInpOutput(CRepEngine* engine);
  void WordRepeatInpBar();
  // Stage 3: the output conditions after reinforcement and the slope-face
  // works of the search input.
  void WordRepeatInpOutputAfter(CRepEngine* engine);
  void WordRepeatInpFrame();
  void WordRepRevInpLineSet(CRepEngine* engine);
  // The search-input section number ("Ｃｈａｐ").
  int m_nRepChap = 1;
  // A page break when k or fewer lines are left on the portrait page.
  void InpPageCheck(int k);
  // "Ｃｈａｐ" = the section number, which then advances.
  void InpChap();
  // A module block (blank line) and the lines it takes.
  void InpBlank(const char* block, int lines);
  // A stage-4 report whose engine puts the pass point at each step's toe.
  bool InpStage4Katan() const;
  void InpCentreGrid(CArcSetRadius* range);
  // The circle range of the search (rev: the back-analysis blocks).
  void InpArcSet(CRepEngine* engine, bool rev);
  void InpLineSet(CRepEngine* engine, bool rev);
  // The pass points of a range, three to a row.
  void InpPassPointList(const CShape& points, const char* rowBlock);
  // The point rows of the pass or no-pass lines.
  void InpLineRows(const CArcNotLine& lines);
  // Search-result lists (model 0 normal, 1 earthquake, 2 temporary) and
  // their contour figures.
  void WordRepeatList();
  void WordRepeatListSub(int model);
  void WordRepeatListWorking();
  // The stage-3 lists (reg: the registration number of the stage-3 slip);
  // with a facing check on landscape pages with To and the judgement.
  void WordRepeatListAfter();
  void WordRepeatListAfterSub(int model, int reg);
  void WordRepeatListAfterSubFrame(int model, int reg);
  struct AfterListExtremes {
    double minFs = NO_VALUE;
    double minFsA = NO_VALUE;
    double maxTd = NO_VALUE;
    double maxTo = NO_VALUE;
  };
  AfterListExtremes AfterExtremes(CRepEngine* engine, int e);
  void AfterListRow(int index, CRepPoint* p, int e, int reg, bool circle, const AfterListExtremes& x);
  void WordRepeatIsoline(int model);
  void WordRepeatIsolineWorking();
  void WordRepRevInpTitle();
  void WordRepRevInpArcSet(CRepEngine* engine);
  void WordRepRevInpCalc();
  void WordRepRevInpOutput(CRepEngine* engine);
  void WordRepRevList();

  // Runs body for each registered arc A, B, C that is reported, in order; for
  // the SERAC method the arcs belong to load conditions and the print model
  // is narrowed for the time of one arc.
  void EachReportedArc(const std::function<void(int)>& body);
  // The back-analysis slip surface of the report (the result chosen in its
  // dialog, else the one of least Fs), made anew for the caller to delete;
  // null without back-analysis results.
  CSpSuberi* NewRepRevSlip();

  // ---- The stage-3 report ----
  // Cover and title; the passes per load case (model 0 normal, 1
  // earthquake, 2 both with a page break between, 3 temporary), each with
  // its "Ｍｏｄｅ"; the slip index of a load case's pass (the normal one for
  // load cases 0 and 2).
  void WordStage3Cover();
  void WordStage3Title();
  void Stage3Passes(const std::function<void(int loadCase)>& pass);
  int Stage3SlipIndex(int loadCase) const;
  // The result point after reinforcement of a load case's pass (null from
  // the result dialog without a chosen point); own keeps a computed one.
  CRepPoint* Stage3ResultPoint(int loadCase, std::unique_ptr<CRepPointHokyo>& own);
  // Where a result point lies: a circle's centre and radius, or a line's
  // first point and angle with its middle and head points and second angle
  // when set. Stage3ClearPlace puts "-" in the line-only fields and, when
  // asked, empties the others.
  void Stage3PointPlace(CRepPoint* point);
  void Stage3ClearPlace(bool values);
  // The check of the safety factor after reinforcement and its calculation.
  void WordStage3AfterCheck();
  void WordStage2AfterCheckSub(int loadCase);
  void WordStage3AfterCheckCalc();
  void WordStage3AfterCheckCalcSub(int loadCase);
  // The arrangement, formulas and member chapters on the stage-3 pattern.
  void WordStage3Result();
  void WordStage3ResultStd(CHokyoPattern* pattern);
  void WordStage3ResultArrange(CHokyoPattern* pattern);
  void WordStage3Formula();
  // The stage-3 pattern, its intervals cut by the dialog's slip surface
  // when the report prints from the result dialog; null without a pattern.
  CHokyoPattern* Stage3Pattern(int slip);
  void WordStage3Resistance();
  void WordStage3ResistanceSub(int loadCase, int slip);
  void WordStage3ResistanceSubTpa(int loadCase, int slip, CHokyoPattern* pattern, int row);
  void WordStage3ResistanceSubSr(int loadCase, int slip, CHokyoPattern* pattern, int row);
  void WordStage3ResistanceList();
  void WordStage3ResistanceListSub(int loadCase, int slip);
  void WordStage3ResistanceListSubSr(int loadCase, int slip, CHokyoPattern* pattern);
  void WordStage3ResistanceGraph();
  void WordStage3ResistanceGraphSub(int loadCase);
  void WordStage3ResistanceLength();
  void WordStage3ResistanceLengthSub(int loadCase, int slip);
  void WordStage3ResistanceLengthSubLB(int loadCase, int slip, CHokyoPattern* pattern);
  // The check against shear.
  void WordStage3Shear();
  void WordStage3ShearSub(int loadCase);
  // The stage-3 search input and list, and the slice tables of the stage-3
  // slip surfaces.
  void WordStage3RepeatList();
  void WordStage3RepeatSliceParam();
  void WordStage3RepeatSliceCoord();
  void WordStage3RepeatSliceDetail();
  void WordStage3RepeatSliceLoad();
  // One slice table: its subtitle, the title, picture and block of its
  // figure, the slip surface (null: the case's representative one) and the
  // print model it is written under (-1: as it stands).
  struct Stage3SliceTable {
    const char* caption;
    const char* title;
    const char* picture;
    const char* block;
    CSpSuberi* slip;
    int model;
  };
  // The slice tables of the report (modelCaptions: a table from the dialog
  // names the print model's load case); Stage3EachSliceTable writes each,
  // with a page break between two when asked.
  std::vector<Stage3SliceTable> Stage3SliceTables(bool modelCaptions) const;
  void Stage3EachSliceTable(bool modelCaptions, const std::function<void(const Stage3SliceTable&)>& table,
                            bool breakBetween);

  // ---- The stage-4 report ----
  void WordStage4Cover();
  void WordStage4Easy();
  void WordStage4Basic();
  void WordStage4Manual();
  void WordStage4Auto();
  void WordStage4Inp();
  void WordStage4Cut(int mode);
  void WordStage4ListManual(int mode);
  void WordStage4ListFree(int mode);
  void WordStage4Danmen();
  void WordStage4RepeatList();
  void WordStage4RepeatSliceParam();
  void WordStage4RepeatSliceCoord();
  void WordStage4RepeatSliceDetail();
  void WordStage4RepeatSliceLoad();
  // The case's stage-4 engine; null without a case.
  CStg4Engine* Stage4Engine() const;
  // The step table of a mode (free: the automatic mode's "ＨＭ" and foot).
  void Stage4StepTable(int mode, bool free);
  // Runs table with the selected step's slip surface while the step's ground
  // and water line stand in the case; nothing without a step or slip.
  void Stage4SliceTable(const std::function<void(CSpSuberi*)>& table);

  // ---- Slice tables ----
  void WordSliceParam(const CString& caption, CSpSuberi* slip);
  void WordSliceParamRevArc(const CString& caption, CSpSuberi* slip);
  void WordSliceCoord(const CString& caption, CSpSuberi* slip);
  void WordSliceCoordRevArc(const CString& caption, CSpSuberi* slip);
  void WordSliceDetail(const CString& caption, CSpSuberi* slip);
  // kind: 0 normal, 1 earthquake, 2 temporary; only when a load of that kind acts.
  void WordSliceLoad(int kind, const CString& caption, CSpSuberi* slip);
  void WordSliceDanmen(const CString& title, const CString& figure, const CString& block);
  void WordSliceDetailPic();
  void WordSliceLoadPic();
  // The displayed strength kind of every slice, by slice index.
  static void GetSliceStrengthType(std::vector<int>& kinds, CSliceList* list);
  static bool IsKukanStartSlice(int i, CSliceList* list, const std::vector<int>& kinds);
  void WordSliceParamSub(CSliceList* list);
  void WordSliceCoordSub(CSliceList* list);
  void WordSliceDetailSub(CSliceList* list);
  void WordSliceLoadSub(int kind, CSliceList* list);
  // Set by a written slice-load table; cleared by the slice-load chapters.
  int m_bSliceLoad = 0;
  // The number of ground-load tables written by the load chapter so far.
  int m_nLoadTable = 0;

  // ---- The stage-2 report (補強材の配置) ----
  // The driver, cover and title (the non-frame method's own report below).
  void WordStage2Cover();
  void WordStage2Title();
  // The facing-check report of stage 2 (items 14-16 on the facing template).
  void WordStage2Facing();
  // Stability before reinforcement: specified slip from slices or from S
  // and T, the registered arcs per load case (0 normal, 1 earthquake, 2
  // temporary).
  void WordStage2Before();
  void WordStage2BeforeSpecif();
  void WordStage2BeforeSpecifST();
  void WordStage2BeforeRepeat();
  void WordStage2BeforeRepeatSub(int loadCase);
  // The conditions of the automatic arrangement.
  void WordStage2Arrange();
  void WordStage2ArrangeBar();
  void WordStage2ArrangeArea();
  void WordStage2ArrangeCond();
  void WordStage2ArrangeCondGtf();
  void WordStage2ArrangeCondSvl();
  void WordStage2ArrangeCondEsn();
  void WordStage2ArrangeCondUtn();
  void WordStage2ArrangeCondEgh();
  void WordStage2ArrangeAdd();
  // The list of the candidates, the specifications and arrangement of a
  // pattern (also the stage-3 report's), the tensile conditions and the
  // formulas of the resisting force.
  void WordStage2List();
  void WordStage2ListSub(int loadCase);
  void WordStage2ListSubSvl(int loadCase);
  void WordStage2Result();
  void WordStage2ResultStd(CHokyoPattern* pattern);
  void WordStage2ResultArrange(CHokyoPattern* pattern);
  void WordStage2Tensile();
  void WordStage2TensileSub(int loadCase);
  void WordStage2Formula();
  // The resistance chapters: the allowable force of one row, the list of all
  // rows, the graph and the insertion lengths per stratum; the dispatchers
  // of the SERAC method; the inner writers (slip 0-2 the registered arcs, 0
  // the specified slip), four of them shared with the stage-3 report.
  void WordStage2Resistance();
  void WordStage2ResistanceList();
  void WordStage2ResistanceGraph();
  void WordStage2ResistanceLength();
  void WordStage2ResistanceSvl();
  void WordStage2ResistanceListSvl();
  void WordStage2ResistanceGraphSvl();
  void WordStage2ResistanceLengthSvl();
  void WordStage2ResistanceSub(int loadCase, int slip);
  void WordStage2ResistanceSubTpa(int loadCase, int slip, CHokyoPattern* pattern, int row);
  void WordStage2ResistanceSubSr(int loadCase, int slip, CHokyoPattern* pattern, int row);
  void WordStage2ResistanceListSub(int loadCase, int slip);
  void WordStage2ResistanceListSubSr(int loadCase, int slip, CHokyoPattern* pattern);
  // The columns from T2pa on of a row of an allowable-force table (the stage-2
  // list and the complete report's): T2pa when over 0, Tsa, Tpa, Td, T, and
  // Sh, Ss unless the restraint type leaves them out; "－" for every value
  // that does not exist.
  void WordMemberForceColumns(CHokyoPattern* pattern, int row, int loadCase, int slip, int teiko);
  // A number of a unit code, or "－" for a value that does not exist.
  static CString WordDblOrDash(double value, int unitCode);
  void WordStage2ResistanceGraphSub(int loadCase, int slip);
  void WordStage2ResistanceLengthSub(int loadCase, int slip);
  void WordStage2ResistanceLengthSubLB(int loadCase, int slip, CHokyoPattern* pattern);
  // The names "T1pa", "T2pa", "Tsa" from the smallest of t1, t2 and tsa up
  // (strict comparisons; every tie gives "Tsa", "T2pa", "T1pa").
  static void Stage2TpaOrder(double t1, double t2, double tsa, const char* names[3]);
  // After reinforcement and the shear check.
  void WordStage2After();
  void WordStage2AfterSpecif(int loadCase);
  void WordStage2AfterRepeat(int loadCase);
  void WordStage2AfterCalc();
  void WordStage2AfterCalcSvl();
  void WordStage2AfterCalcSub(int loadCase, int slip);
  void WordStage2Shear();
  void WordStage2ShearSpecif(int loadCase);
  void WordStage2ShearRepeat(int loadCase);
  // The pattern the stage-2 chapters report: the dialog's choice when the
  // report comes from it, else the registered one; null without one.
  CHokyoPattern* Stage2Pattern() const;
  // Runs sub for the load cases of the print model with "Ｍｏｄｅ" set: 0
  // normal, 1 earthquake, 2 normal, a page break and earthquake, 3 temporary.
  void EachStage2LoadCase(const std::function<void(int)>& sub);
  // The registered arcs present, in the order A, B, C.
  std::vector<int> Stage2RegisteredArcs() const;
  // The general and the SERAC dispatcher of a resistance chapter.
  void Stage2ResistanceChapter(void (CStagePrintWord::*sub)(int, int));
  void Stage2ResistanceChapterSvl(void (CStagePrintWord::*sub)(int, int));

  // ---- The facing chapters ----
  // The facing-result arrays the chapters report: the first always, the
  // second and third only when the three registered surfaces are listed.
  void PreHanResultArray();
  // The names of the slip surfaces of those arrays; how many (1 or 3).
  int PreHanUseSlideName(CString names[3]);
  // Result list, design report and bar list of the facing family.
  void WordHanList();
  void WordHanReport();
  void WordHanBarList();
  // The conditions of the last facing check (the manager's calculation copy);
  // null without a case.
  CHanJouken* HanConditions() const;
  // The template of the facing family of the last check.
  CString HanTemplateName() const;

  // Result lists, one table per reported array.
  void WordHanListFrame();
  void WordHanListFrameDkf();
  void WordHanListFrameRtf();
  void WordHanListSpray();
  void WordHanListCjm();
  void WordHanListBask();
  void WordHanListPanel();
  void WordHanListHal();
  void WordHanListFrameSub(CHanResultArray* array, const CString& slipName);
  void WordHanListFrameSubDkf(CHanResultArray* array, const CString& slipName);
  void WordHanListFrameSubRtf(CHanResultArray* array, const CString& slipName);
  void WordHanListSpraySub(CHanResultArray* array, const CString& slipName);
  void WordHanListCjmSub(CHanResultArray* array, const CString& slipName);
  void WordHanListBaskSub(CHanResultArray* array, const CString& slipName);
  void WordHanListPanelSub(CHanResultArray* array, const CString& slipName);
  void WordHanListHalSub(CHanResultArray* array, const CString& slipName, int model);

  // Design reports and bar lists of the families.
  void WordHanReportFrame();
  void WordHanReportFrameDkf();
  void WordHanReportFrameRtf();
  void WordHanReportPanel();
  void WordHanBarListFrame();
  void WordHanBarListFrameDkf();
  void WordHanBarListFrameRtf();

  // The cast-frame report's chapters (the selected result of the first array).
  class CHanResultWaku* HanFrameResult() const;
  void WordHanReportFrameTitle();
  void WordHanReportFrameCase();
  void WordHanReportFrameCalcInp();
  void WordHanReportFrameCalcLimitInp();
  void WordHanReportFrameCalcLimitRes();
  void WordHanReportFrameCalcLimitBar();
  void WordHanReportFrameCalcAllowInp();
  void WordHanReportFrameCalcAllowRes();
  void WordHanReportFrameCalcAllowBar();
  void WordHanBarListFrameCalcLimitBar();
  void WordHanReportFrameSummary();
  void WordHanReportFramePolicy();
  void WordHanReportFrameDesign();
  void WordHanReportFrameDesignTd();
  void WordHanReportFrameDesignShape();
  void WordHanReportFrameDesignAllow();
  void WordHanReportFrameGround();
  void WordHanReportFrameMS();
  void WordHanReportFrameWorkLoad();
  void WordHanReportFrameMSVert();
  void WordHanReportFrameMSHorz();
  void WordHanReportFrameMSMax();
  void WordHanReportFrameLimit();
  void WordHanReportFrameAllow();
  void WordHanReportFrameLimitSpecif();
  void WordHanReportFrameLimitPartical();
  void WordHanReportFrameLimitDesign();
  void WordHanReportFrameLimitCheckPb();
  void WordHanReportFrameLimitCheckMud();
  void WordHanReportFrameLimitCheckVyd();
  void WordHanReportFrameAllowFrame();
  void WordHanReportFrameAllowRatio();
  void WordHanReportFrameAllowStress();
  void WordHanReportFrameAllowStirrup();
  void WordHanReportFrameBearingLimit();
  void WordHanReportFrameBearingAllow();
  void WordHanReportFramePlate();
  void WordHanReportFrameJointLimit();
  void WordHanReportFrameJointAllow();
  void WordHanBarListFrameCalcAllowBar();

  // The secondary-product report: the dispatch by construction method, the
  // common chapters and the families made of them.
  void WordHanReportPanelSummary();
  void WordHanReportPanelTitle();
  void WordHanReportPanelCase();
  void WordHanReportPanelCalcInp();
  void WordHanReportPanelType();
  void WordHanReportPanelDesignTd();
  void WordHanReportPanelGround();
  void WordHanReportPanelResult();
  void WordHanReportPanelTypeGtf();
  void WordHanReportPanelTypeHdn();
  void WordHanReportPanelTypeKmn();
  void WordHanReportPanelLlh();
  void WordHanReportPanelSummaryLlh();
  void WordHanReportPanelTypeLlh();
  void WordHanReportPanelGroundLlh();
  void WordHanReportPanelEsn();
  void WordHanReportPanelSummaryEsn();
  void WordHanReportPanelTypeEsn();
  void WordHanReportPanelUtn();
  void WordHanReportPanelSummaryUtn();
  void WordHanReportPanelTypeUtn();
  void WordHanReportPanelCrossUtn();
  void WordHanReportPanelCalcUtn();
  void WordHanReportPanelEgh();
  void WordHanReportPanelWds();
  void WordHanReportPanelHdn();
  void WordHanReportPanelKmn();
  void WordHanReportPanelSvl();
  void WordHanReportPanelPsn();
  void WordHanReportPanelPwn();
  void WordHanReportPanelGtf();
  void WordHanReportPanelHal();
  void WordHanReportPanelSummaryGtf();
  void WordHanReportPanelPolicyGtf();
  void WordHanReportPanelDesignGtf();
  void WordHanReportPanelLoadGtf();
  void WordHanReportPanelCheckGtf();
  // The GTF part of the selected range when its in-between check is asked
  // for; null otherwise.
  const class CHanResGtf* HanPanelGtfInBetween() const;
  void WordHanReportPanelSummaryHdn();
  void WordHanReportPanelPolicyHdn();
  void WordHanReportPanelDesignHdn();
  void WordHanReportPanelSlideHdn();
  void WordHanReportPanelResistHdn();
  void WordHanReportPanelCheckHdn();
  void WordHanReportPanelListHdn();
  void WordHanReportPanelSummaryKmn();
  void WordHanReportPanelPolicyKmn();
  void WordHanReportPanelDesignKmn();
  void WordHanReportPanelSlideKmn();
  void WordHanReportPanelResistKmn();
  void WordHanReportPanelCheckKmn();
  void WordHanReportPanelListKmn();
  // The chapters the two nets share (spider: the spider net, else the HD net).
  void HanPanelNetSlope(bool spider);
  void HanPanelNetSlide(bool spider);
  void HanPanelNetResist(bool spider);
  void HanPanelNetCheck(bool spider);
  void HanPanelNetList(bool spider);
  void WordHanReportPanelSummaryPsn();
  void WordHanReportPanelCalcInpPsn();
  void WordHanReportPanelTypePsn();
  void WordHanReportPanelPlatePsn();
  void WordHanReportPanelDesignPsn();
  void WordHanReportPanelGroundPsn();
  void WordHanReportPanelBarPsn();
  void WordHanReportPanelPinPsn();
  void WordHanReportPanelSummarySvl();
  void WordHanReportPanelTypeSvl();
  void WordHanReportPanelListSvl();
  // The HALU panel report of one load model (0 normal, 1 earthquake).
  void WordHanReportPanelSummaryHal(int model);
  void WordHanReportPanelTitleHal(int model);
  void WordHanReportPanelCalcInpHal(int model);
  void WordHanReportPanelTypeHal(int model);
  void WordHanReportPanelDesignTdHal(int model);
  void WordHanReportPanelResultHal(int model);
  void WordHanReportPanelSummaryPwn();
  void WordHanReportPanelCalcInpPwn();
  void WordHanReportPanelTypePwn();
  void WordHanReportPanelResistListPwn();
  void WordHanReportPanelGroundPwn();
  void WordHanReportPanelDesignPwn();
  void WordHanReportPanelModelAListPwn();
  void WordHanReportPanelModelBListPwn();
  // A check with its sentence: "≦"/"＞", "OK"/"OUT", "安全である。"/"不安定である。".
  void HanPanelVerdict(bool ok);
  // The trial rows of both power-net models built anew from the array.
  void HanPanelPwnTrials();
  // The selected range's secondary-product result of the first array; null
  // without one.
  class CHanResultNiji* HanPanelResult() const;
  // Td, Td' and To of the first array's normal condition (no-values without).
  void HanPanelForces(double* td, double* tdDash, double* to) const;
  // The product type chapter with its block and the fields of each variant.
  void HanPanelTypeFields(int variant, const char* block, int lines);

  // The RT-frame report's chapters (the selected result of the first array;
  // always by limit states).
  class CHanResultRtf* HanRtfResult() const;
  void WordHanReportFrameSummaryRtf();
  void WordHanReportFrameTitleRtf();
  void WordHanReportFrameCaseRtf();
  void WordHanReportFrameCalcInpRtf();
  void WordHanReportFrameCalcLimitInpRtf();
  void WordHanReportFrameCalcLimitResRtf();
  void WordHanReportFrameCalcLimitBarRtf();
  void WordHanReportFramePolicyRtf();
  void WordHanReportFrameDesignRtf();
  void WordHanReportFrameDesignTdRtf();
  void WordHanReportFrameDesignShapeRtf();
  void WordHanReportFrameMSRtf();
  void WordHanReportFrameWorkLoadRtf();
  void WordHanReportFrameMSVertRtf();
  void WordHanReportFrameMSHorzRtf();
  void WordHanReportFrameMSMaxRtf();
  void WordHanReportFrameLimitRtf();
  void WordHanReportFrameLimitSpecifRtf();
  void WordHanReportFrameLimitParticalRtf();
  void WordHanReportFrameLimitDesignRtf();
  void WordHanReportFrameLimitCheckPbRtf();
  void WordHanReportFrameLimitCheckMudRtf();
  void WordHanReportFrameLimitCheckVydRtf();
  void WordHanReportFrameBearingLimitRtf();
  void WordHanReportFramePlateRtf();
  void WordHanReportFrameJointLimitRtf();
  void WordHanBarListFrameCalcLimitRtf();

  // The trapezoid-frame report's chapters (the selected result of the first
  // array): both members in every summary and check, index 0 the vertical
  // member, 1 the horizontal one.
  class CHanResultDaik* HanDkfResult() const;
  void WordHanReportFrameSummaryDkf();
  void WordHanReportFrameTitleDkf();
  void WordHanReportFrameCaseDkf();
  void WordHanReportFrameCalcInpDkf();
  void WordHanReportFrameCalcLimitInpDkf();
  void WordHanReportFrameCalcLimitResDkf();
  void WordHanReportFrameCalcLimitBarDkf();
  void WordHanReportFrameCalcAllowInpDkf();
  void WordHanReportFrameCalcAllowResDkf();
  void WordHanReportFrameCalcAllowBarDkf();
  void WordHanReportFramePolicyDkf();
  void WordHanReportFrameDesignDkf();
  void WordHanReportFrameDesignTdDkf();
  void WordHanReportFrameDesignShapeDkf();
  void WordHanReportFrameGroundDkf();
  void WordHanReportFrameMSDkf();
  void WordHanReportFrameWorkLoadDkf();
  void WordHanReportFrameMSVertDkf();
  void WordHanReportFrameMSHorzDkf();
  void WordHanReportFrameMSMaxDkf();
  void WordHanReportFrameLimitDkf();
  void WordHanReportFrameLimitSpecifDkf();
  void WordHanReportFrameLimitParticalDkf();
  void WordHanReportFrameLimitDesignDkf();
  void WordHanReportFrameLimitCheckPbVertDkf();
  void WordHanReportFrameLimitCheckMudVertDkf();
  void WordHanReportFrameLimitCheckVydVertDkf();
  void WordHanReportFrameLimitCheckPbHorzDkf();
  void WordHanReportFrameLimitCheckMudHorzDkf();
  void WordHanReportFrameLimitCheckVydHorzDkf();
  void WordHanReportFrameAllowDkf();
  void WordHanReportFrameAllowFrameDkf();
  void WordHanReportFrameAllowRatioVertDkf();
  void WordHanReportFrameAllowStressVertDkf();
  void WordHanReportFrameAllowRatioHorzDkf();
  void WordHanReportFrameAllowStressHorzDkf();
  void WordHanReportFrameBearingLimitDkf();
  void WordHanReportFrameBearingAllowDkf();
  void WordHanReportFramePlateDkf();
  void WordHanReportFrameJointLimitDkf();
  void WordHanReportFrameJointAllowDkf();
  void WordHanBarListFrameCalcLimitBarDkf();
  void WordHanBarListFrameCalcAllowBarDkf();

  // ---- The non-frame report (method type 6 at stage 2) ----
  // The whole report from its own template; the data the chapters share is
  // worked out once at its start (m_nnf) and dropped at its end.
  void WordStage2Nnf();
  void WordStage2NnfReport();
  void WordStage2NnfDataPreset();
  void WordStage2NnfCover();
  void WordStage2NnfOutline();
  void WordStage2NnfDesign();
  void WordStage2NnfDesignDanmen();
  void WordStage2NnfDesignSoil();
  void WordStage2NnfDesignBar();
  void WordStage2NnfDesignTensile();
  // loadCase: 0 normal, 1 earthquake, 2 temporary.
  void WordStage2NnfDesignTensileSub(int loadCase);
  void WordStage2NnfDesignFric();
  void WordStage2NnfDesignEffect();
  void WordStage2NnfReinforcement();
  // Stability before reinforcement, arrangement, tension, anchorage and
  // resistance.
  void WordStage2NnfBeforeFs();
  void WordStage2NnfFormula();
  void WordStage2NnfSpecifRev();
  void WordStage2NnfCalc();
  // The legend of the formula terms (quake: with the earthquake terms).
  void WordStage2NnfFormulaParam(int quake);
  // The back-calculation of C or φ (nqk: 0 normal, 1 earthquake, 2
  // temporary; revOnly: the slip runs only through back-calculated strata),
  // its diagram and the Fs with the strength found.
  void WordStage2NnfSpecifRevC();
  void WordStage2NnfSpecifRevFai();
  void NnfSpecifRevBackCalc(bool fai);
  void WordStage2NnfSpecifRevParam(int nqk, bool revOnly);
  void WordStage2NnfSpecifRevDiagram();
  void WordStage2NnfSpecifRevFs();
  // The Fs and Pr sheets (index 0 normal, 1 earthquake, 2 temporary).
  void WordStage2NnfCalcFs(int index);
  void WordStage2NnfCalcPr(int index);
  // One load case's slices with Fs, Pr and whether one (C, φ) holds for all.
  struct NnfSheet {
    std::unique_ptr<CSliceList> list;
    double fs = 0, pr = 0, c0 = 0, tanFai0 = 0;
    bool uniform = true;
  };
  NnfSheet NnfCalcSheet(int index);
  // The selection of the stability blocks: both cases with the non-frame
  // earthquake flag.
  int NnfEffectiveModel() const;
  // The fields of registered slip surface arc: centre and radius of a circle,
  // or the line record of the selected straight-line result.
  void NnfSlipFields(int arc, bool circle);
  // The case calculates on a copy of registered slip surface arc.
  void NnfLendRegisteredSlip(int arc);
  void WordStage2NnfArrangeCond();
  void WordStage2NnfTension();
  void WordStage2NnfAnchorage();
  // One row's anchorage (k: 0 normal, 1 earthquake, 2 temporary).
  void WordStage2NnfAnchorageLca(int k, int row);
  void WordStage2NnfAnchorageLpa(int k, int row);
  void WordStage2NnfAnchorageSaiyo(int row);
  void WordStage2NnfAnchorageTension1(int k, int row);
  void WordStage2NnfAnchorageTension2(int k, int row);
  void WordStage2NnfAnchorageUse(int row);
  // "Ｍｏｄｅ" of a load case: left as it is without the earthquake check
  // (the fixing lengths), empty without it (the tendon checks).
  void NnfCaseMode(int k);
  void NnfCheckMode(int k);
  // The load case that decides the adopted length: 1 when the earthquake
  // is checked and the pattern's remark names it, else 0.
  int NnfGoverningCase() const;
  void WordStage2NnfResistUnmove();
  void WordStage2NnfResistMove();
  void WordStage2NnfResistanceList();
  // The rows of the non-moving and moving soil (k: 0 normal, 1 earthquake,
  // 2 temporary), their lists of Tb and Tm, and the table of every row.
  void WordStage2NnfResistUnmoveSimple(int k, int row);
  void WordStage2NnfResistUnmoveList(int k);
  void WordStage2NnfResistMoveSimple(int k, int row);
  void WordStage2NnfResistMoveList(int k);
  void WordStage2NnfResistanceList(int k);
  void NnfResistSoil(bool unmove);
  void NnfResistSoilRow(bool unmove, int k, int row);
  void NnfResistSoilList(bool unmove, int k);
  // The load cases the selection prints (0; 2; 0 and 1; none).
  std::vector<int> NnfLoadCases() const;
  // Whether a row crosses the slip and is not left out by its limit angle.
  bool NnfRowConsidered(int row);
  void WordStage2NnfResistanceAfter();
  void WordStage2NnfResistanceAfterSub(int k);
  // The fixed pages, the length table and the candidate list (k: 0 normal,
  // 1 earthquake, 2 temporary).
  void WordStage2NnfOther();
  void WordStage2NnfLength();
  void WordStage2NnfLengthSub(int k);
  void WordStage2NnfList();
  void WordStage2NnfListSub(int k);
  // The non-frame values of the report in progress.
  CStageCommonNNF m_nnf;

  // ---- State shared by the chapter writers ----
  ViewInf m_viewInf;
  bool m_viewSet = false;  // a window's view was handed in (SetViewInf)
  // The room a section figure keeps on each side of its rectangle for what
  // its drawing sets beside the area (FitFigureArea); none between figures.
  CRect m_figureInset{0, 0, 0, 0};
  CCase* m_pCase = nullptr;
  CStage0* m_pStage0 = nullptr;
  CStage1* m_pStage1 = nullptr;
  CStage2* m_pStage2 = nullptr;
  CStage3* m_pStage3 = nullptr;
  CStage4* m_pStage4 = nullptr;
  CString m_strPath;
  CWordOutModule* m_pWord = nullptr;  // only while WordStart runs
  int m_nLine = 0;
  int m_nOrient = -1;  // -1 none yet, 1 portrait, 2 landscape
  int m_nStage = 0;
  // Print model: 0 normal only, 1 earthquake only, 2 both, 3 temporary slope.
  int m_nModel = 0;
  // The facing-report chapters know the print model by this name.
  int& m_nPrnType = m_nModel;
  int m_bKasetu = 0;
  int m_bQuake = 0;
  int m_nArcA = 0;
  int m_nArcB = 0;
  int m_nArcC = 0;
  int m_bPrnFromDlg = 0;
  int m_bGyakuDlg = 0;
  int m_bStage2Hk = 0;
  int m_bDlgSt2 = 0;
  int m_bDlgSt3 = 0;
  int m_bInpKaiseki = 0;
  int m_nGyakuType = 0;
  // Working members of the figures: the registered arcs set aside, the
  // contour model saved (-1 none), the slip codes of stage 3 and the stage-4
  // step the figures show (-1 none).
  CSpSuberi* m_pBackup[3] = {nullptr, nullptr, nullptr};
  int m_nBackupContour = -1;
  int m_nSuberiN = 0;
  int m_nSuberiQ = 0;
  int m_nStage4Dan = -1;
  CBitmap m_bitmap;
  // The facing-result arrays of the report, borrowed from the case's pattern.
  CHanResultArray* m_pHanRes[3] = {nullptr, nullptr, nullptr};
  // The design method of the frame report in progress.
  bool m_bSeinou = false;
  bool m_bKyoyou = false;

 private:
  void Init();
  CStageBase* StageObject(int stage) const;
  void SetReContour(CRepEngine* engine, int on, int model);
  // The picture's area: the view record sized and scaled to the rectangle.
  void SetFigureArea(ViewInf* view, CRect rect);
  // Widens the world area of a section figure until everything its adapter
  // draws in the rectangle (texts, axes and mesh values beyond the area
  // included) lies inside the rectangle with a margin; the figure is tried
  // on pictures of the pixels to the unit of its own.
  void FitFigureArea(ViewInf* view, void (CStagePrintWord::*adapter)(ViewInf*, CRect), CRect rect, int pixelsPerUnit);

  // Figure adapters: the families they share.
  void DrawPlainSection(ViewInf* view, CRect rect);
  void DrawSpecifSection(ViewInf* view, CRect rect);
  void DrawIsolineSection(ViewInf* view, CRect rect, int loads, int model);
  // keep: the registered arc kept (-1 none); circlesOff: the mesh's slip
  // circles are left out.
  void DrawRegisteredArc(ViewInf* view, CRect rect, int keep, int model, bool circlesOff);
  void DrawRepRevSection(ViewInf* view, CRect rect);
  void DrawCFaiSpecif(ViewInf* view, CRect rect);
  void DrawCFaiRepRev(ViewInf* view, CRect rect);
  // code: the arrangement drawn (3 the case's, 2 the stage-2 choice);
  // areas: the arrangement areas first; letters: the letters of the arcs.
  void DrawArrangeSection(ViewInf* view, CRect rect, int loads, int margins, bool areas, int code, bool letters);
  void DrawResistanceSection(ViewInf* view, CRect rect, int loads, int arc, bool onlyRepeat);
  void DrawStage3Section(ViewInf* view, CRect rect, int loads, int model, CSpSuberi* slip, int margins);
  // The stage-3 overlay: arrangement, search mesh and results, the slip.
  // mesh: with the stage-3 search's mesh (a slice figure draws it without).
  void DrawStage3Overlay(ViewInf* view, CSpSuberi* slip, bool mesh = true);
  // stage 1, 3 or 4; loads -2 leaves the load set; keep as above (-2 keeps
  // every arc); model -1 leaves the isolines; which: the slip and overlay.
  enum class SliceFigure { Specified, Selected, Arc, RepRev, Stage3N, Stage3Q, Stage3Sel, Stage4 };
  void DrawSliceFigure(ViewInf* view, CRect rect, int stage, int loads, int keep, int model, bool circlesOff,
                       SliceFigure which, int arc);
  void DrawResistanceGraph(ViewInf* view, CRect rect, int stage, int kind, int arc);
  // The arrangement of a figure by code (2: the dialog's when asked from it).
  int DialogArrangementCode() const { return m_bPrnFromDlg ? 2 : 3; }
  // The stage-3 slip surface of the case (4 for SERAC, else 3); quake picks
  // the earthquake one of SERAC (5, or 4 without it).
  CSpSuberi* Stage3Slip(bool quake) const;
  // The figure adapters of the picture names, stage by stage.
  void DrawStage0DanmenFlow(ViewInf* view, CRect rect);
  void DrawStage0DanmenFlowSubSt2(ViewInf* view, CRect rect);
  void DrawStage0DanmenFlowSubSt3(ViewInf* view, CRect rect);
  void DrawStage0DanmenSoil(ViewInf* view, CRect rect);
  void DrawStage0DanmenSpecif(ViewInf* view, CRect rect);
  void DrawStage0DanmenRepeatN(ViewInf* view, CRect rect);
  void DrawStage0DanmenRepeatQ(ViewInf* view, CRect rect);
  void DrawStage0DanmenRepeatK(ViewInf* view, CRect rect);
  void DrawStage0DiagramSpecifCfai(ViewInf* view, CRect rect);
  void DrawStage0DanmenArea(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultN(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultQ(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultK(ViewInf* view, CRect rect);
  void DrawStage0DanmenArrange(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultSt3N(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultSt3Q(ViewInf* view, CRect rect);
  void DrawStage0DanmenResultSt3K(ViewInf* view, CRect rect);
  void DrawStage1DanmenCoord(ViewInf* view, CRect rect);
  void DrawStage1DanmenSoil(ViewInf* view, CRect rect);
  void DrawStage1DanmenSpecif(ViewInf* view, CRect rect);
  void DrawStage1DanmenArcSel(ViewInf* view, CRect rect);
  void DrawStage1DanmenArcA(ViewInf* view, CRect rect);
  void DrawStage1DanmenArcB(ViewInf* view, CRect rect);
  void DrawStage1DanmenArcC(ViewInf* view, CRect rect);
  void DrawStage1DanmenRepRev(ViewInf* view, CRect rect);
  void DrawStage1DiagramSpecifCFai(ViewInf* view, CRect rect);
  void DrawStage1DiagramRepRevCFai(ViewInf* view, CRect rect);
  void DrawStage1DanmenIsolineN(ViewInf* view, CRect rect);
  void DrawStage1DanmenIsolineQ(ViewInf* view, CRect rect);
  void DrawStage1DanmenIsolineK(ViewInf* view, CRect rect);
  void DrawStage1DanmenSlice(ViewInf* view, CRect rect);
  void DrawStage1DanmenSliceSel(ViewInf* view, CRect rect);
  void DrawStage1DanmenSliceA(ViewInf* view, CRect rect);
  void DrawStage1DanmenSliceB(ViewInf* view, CRect rect);
  void DrawStage1DanmenSliceC(ViewInf* view, CRect rect);
  void DrawStage1DanmenSliceRepRev(ViewInf* view, CRect rect);
  void DrawStage2DanmenSpecif(ViewInf* view, CRect rect);
  void DrawStage2DanmenRepeatN(ViewInf* view, CRect rect);
  void DrawStage2DanmenRepeatQ(ViewInf* view, CRect rect);
  void DrawStage2DanmenRepeatK(ViewInf* view, CRect rect);
  void DrawStage2DanmenArrange(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceNA(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceNB(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceNC(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceQA(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceQB(ViewInf* view, CRect rect);
  void DrawStage2DanmenResistanceQC(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceNA(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceNB(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceNC(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceQA(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceQB(ViewInf* view, CRect rect);
  void DrawStage2GraphResistanceQC(ViewInf* view, CRect rect);
  void DrawStage2DanmenResultN(ViewInf* view, CRect rect);
  void DrawStage2DanmenResultQ(ViewInf* view, CRect rect);
  void DrawStage2DanmenResultK(ViewInf* view, CRect rect);
  void DrawStage2GraphMyu(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenSoil(ViewInf* view, CRect rect);
  void DrawStage2NnfGraphEffect(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenRepeat(ViewInf* view, CRect rect);
  void DrawStage2NnfDiagramSpecifCFai(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenArrange(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenResultN(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenResultQ(ViewInf* view, CRect rect);
  void DrawStage2NnfDanmenResultK(ViewInf* view, CRect rect);
  void DrawStage3DanmenResultN(ViewInf* view, CRect rect);
  void DrawStage3DanmenResultQ(ViewInf* view, CRect rect);
  void DrawStage3DanmenResultK(ViewInf* view, CRect rect);
  void DrawStage3DanmenArrange(ViewInf* view, CRect rect);
  void DrawStage3DanmenResistanceN(ViewInf* view, CRect rect);
  void DrawStage3DanmenResistanceQ(ViewInf* view, CRect rect);
  void DrawStage3GraphResistanceN(ViewInf* view, CRect rect);
  void DrawStage3GraphResistanceQ(ViewInf* view, CRect rect);
  void DrawStage3DanmenIsolineN(ViewInf* view, CRect rect);
  void DrawStage3DanmenIsolineQ(ViewInf* view, CRect rect);
  void DrawStage3DanmenIsolineK(ViewInf* view, CRect rect);
  void DrawStage3DanmenSliceN(ViewInf* view, CRect rect);
  void DrawStage3DanmenSliceQ(ViewInf* view, CRect rect);
  void DrawStage3DanmenSliceSel(ViewInf* view, CRect rect);
  void DrawStage4Danmen(ViewInf* view, CRect rect);
  void DrawStage4DanmenIsoline(ViewInf* view, CRect rect);
  void DrawStage4DanmenSlice(ViewInf* view, CRect rect);

  // A field of the facing chapters; a block and the lines it takes.
  void HanField(const char* name, const CString& text);
  // The bend (ＸＭ, ＹＭ) and head (ＸＨ, ＹＨ) fields of a straight slip line,
  // each pair only when the record holds that point; through `field` when
  // given (numbered columns), else straight into the fields.
  void WordLineBendHead(const CSuberiLineInfo& li,
                        const std::function<void(const char*, const CString&)>& field = nullptr);
  void HanBlock(const char* name, int lines);
  // A numbered chapter of a frame report: its heading block after the
  // number ("Ｃｈａｐｔｅｒ") that follows the chapters written before it, so
  // that a chapter left out leaves no gap; the case chapter is number 1.
  void HanChapterBlock(const char* name, int lines);
  int m_nHanChapter = 0;
  // The loop over the reported slip surfaces of a result list.
  template <class Sub>
  void WordHanListEachSlide(Sub sub);
  // The member-row columns of a result list (row k of the array); the
  // spacing text to the previous row is the caller's.
  void HanMemberRow(const class CHanHokyo& row, int k, const CString& sv, double td);
  // The rows of one range of a result list on 30-line pages: before a row
  // that finds the page full, newPage (the break, the header, the range's
  // columns again); setRow sets the row's columns (previous: the distance of
  // the range's row before, 0 for the first); the range's last row and the
  // page's last line take the closing block; afterRow clears what shows on
  // a group's first row only.
  void HanListRangeRows(CHanResultArray* array, const std::vector<int>& rows, const char* data1, const char* data2,
                        const std::function<void()>& newPage,
                        const std::function<void(const class CHanHokyo&, int, double)>& setRow,
                        const std::function<void()>& afterRow);
  // The table's opening: title, To of the design force, slip name, header.
  void HanListHead(const char* title, const char* head, double td, const CString& slipName);
  // The spans and overhangs of the frame (n1, n2, l1, l2, l1a, l2a, l1b, l2b);
  // with bareVertical the vertical frame's n1, l1a, l1b read "－".
  void HanFrameLayout(const class CHanResFrame& g, bool bareVertical = false);
  // A cast or RT frame of a range without members whose vertical frame rests
  // on no member (as the printed report decides it): no force is worked out
  // for it.
  bool HanBareVertical(const CHanResultFrame* r) const;
  // The vertical frame's chapter of such a frame: why no force is worked
  // out and with whose force the frame is checked.
  void HanBareVerticalChapter();
  // The vertical row of the maxima of such a frame: "－".
  void HanBareVerticalMaxima();
  // The partial safety factors (γb3, γb4 "-" without stirrups).
  void HanFrameSafetyFactors(bool stirrups);
  // The allowable stresses of the frame conditions.
  void HanFrameAllowStresses();
  // The member-row columns of a range without members: "-".
  void HanMemberRowNone();
  // The frame report's opening: title, case, calculation input and the
  // member check's input and result; then its one bar line or, for the bar
  // list, every bar arrangement tried.
  void WordHanReportFrameOpening(bool barList);
  // The work load and the member forces of one direction (0 vertical, 1
  // horizontal) of a cast or trapezoid frame, overhangs included.
  void WordHanReportFrameWorkLoadOf(CHanResultFrame* r);
  void WordHanReportFrameMSDirOf(CHanResultFrame* r, int dir);
  // The member forces of one RT-frame direction (0 vertical, 1 horizontal).
  void WordHanReportFrameMSDirRtf(int dir);
  // The limit-state checks of a frame member's bars (cast and RT frames):
  // reinforcement ratio, bending (with the section's picture block), shear.
  // The side field and text name the member ("ＦｒａｍｅＳｉｄｅ" empty for a
  // frame of one member kind); member is the index of the shear values.
  template <class Bars>
  void HanLimitCheckPb(class CHanResultFrame& r, const Bars& bars, const char* sideField = "ＦｒａｍｅＳｉｄｅ",
                       const char* side = "", int verdictLines = 2);
  template <class Bars>
  void HanLimitCheckMud(CHanResultFrame& r, const Bars& bars, const char* imageBlock);
  template <class Bars>
  void HanLimitCheckVyd(CHanResultFrame& r, const Bars& bars, bool stirrups, int member = 0,
                        const char* vcdBlock = "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＣＡＬＣ");
  // The plate chapter of any frame result whose plate check is on.
  void WordHanReportFramePlateOf(class CHanResultFrame* r);
  // The bearing chapters of both design methods; a trapezoid frame bears on
  // b·b1 and shows b1.
  void WordHanReportFrameBearingOf(CHanResultFrame* r, bool limit, bool trapezoid);
  // The trapezoid section (b, b1, b2, h, d) and the seven partial safety
  // factors of the trapezoid frame (no stirrups).
  void HanDkfSection();
  void HanDkfSafetyFactors();
  // Opens one member's stress chapter by allowable stresses: a new page, the
  // material, the member's largest forces, its stresses with their
  // allowable values; the bars (null and nothing written without them).
  const class CHanResTekkinDaikKyoyou* HanDkfAllowStresses(int member);
  // The trapezoid's neutral-axis derivation shared by both design methods.
  void HanDkfCubic(const class CDataDaikYokoSyousa& q);
  void HanDkfCubicRoots(const CDataDaikYokoSyousa& q);
  // The material name and the judgement pair of a check.
  void HanFrameMaterial();
  void HanJudge(bool ok);
  // ---- What the frame families write alike (word_han_frame_shared.cpp) ----
  // The partial safety factors γc, γs, γb1, γb2, γa, γf, γi and the stirrup
  // factors γb3, γb4 as the family's blocks show them: none (the trapezoid
  // frame), "-" (a section without stirrups) or their values.
  enum class HanStirrupFactors { kNone, kDash, kValues };
  void HanSafetyFactorFields(const class CDataAnzen& a, HanStirrupFactors stirrups);
  // The allowable stresses σsa, σca, τca, τoa.
  void HanAllowStressFields(const class CDataOuryoku& a);
  // Stress checks in the order given: each stress against its allowable
  // value (equal holds) judged in its block.
  struct HanStressCheck {
    double stress;
    double allowable;
    const char* block;
    int lines;
  };
  void HanStressChecks(std::initializer_list<HanStressCheck> checks);
  // The load of the work-load chapter spread on the members: To, b (mm shown
  // in m), w1, w2 and the block of the conditions' way of sharing it.
  void HanWorkLoadSpread(const class CHanJoukenFrm& f, double to, double b, const class CHanResMV& mv);
  // The span, load and longer and shorter span ends of direction dir (0
  // vertical, 1 horizontal) in the member-force chapters.
  void HanSpanEndFields(const class CHanResFrame& g, const CHanResMV& mv, int dir);
  // The design forces of the limit-state checks of a one-member section:
  // γa, γf, M', V', Md, Vd.
  void HanLimitDesignFields(const CDataAnzen& a, const CHanResMV& mv);
  // The stirrups of the limit-state specification (name, diameter as shown,
  // count, spacing, area) and their block.
  void HanStirrupSpecFields(const CHanJoukenFrm& f, const CString& name, const CString& diameter, int count,
                            double spacing, double area);
  // What a family's lap-joint chapter by limit states shows besides the bar
  // result: the bar's name and diameter as shown, the cover c and c' (the RT frame
  // its section's cover), the clear distance a (none for the RT frame), kc,
  // its input block, whether the cover block follows the bond strength, and
  // the stirrups when the section has them.
  struct HanJointStirrups {
    CString name;
    int count;
    CString barArea;
    double area;
    double spacing;
  };
  struct HanJointForm {
    CString barName;
    CString diameter;
    double cover;
    std::optional<double> clear;
    double coverDash;
    double kc;
    const char* inputBlock;
    int inputLines;
    bool coverBlock;
    std::optional<HanJointStirrups> stirrups;
  };
  template <class Bars>
  void HanJointLimitOf(CHanResultFrame& r, const Bars& bars, const HanJointForm& form);
  // The frame lists share one writer; which columns a family has.
  struct FrameListStyle;
  template <class Result>
  void WordHanListFrameTable(CHanResultArray* array, const CString& slipName, const FrameListStyle& style);
  // The sprayed lists share one writer; hKind is the unit kind of the thickness.
  void WordHanListSprayTable(CHanResultArray* array, const CString& slipName, int hKind);

  // The stage-2 report's shared pieces: the rows, angle, length and
  // spacing-pattern blocks of the arrangement forms; the arcs, geometry
  // fields and closing blocks of the after-reinforcement and shear tables.
  void Stage2ArrRows();
  void Stage2ArrAngle(const char* perpendicular);
  void Stage2ArrLength();
  // entries[k] is the pattern entry of column k + 1 (-1 an empty column).
  void Stage2ArrPatterns(const CDPoint* patterns, const int* entries, int columns, const char* format, const char* block);
  std::vector<int> Stage2AfterArcs(int loadCase) const;
  void Stage2AfterGeometryFields(const CString& column, int arc);
  void Stage2AfterDashColumns();
  CString Stage2AfterClosingBlock(const char* base, size_t count) const;
  // The cost and day fields of a candidate row ("Ｅｓｔｙ１"-"３", "Ｄａｙ１"-"３":
  // members, facing, total), the blank text where nothing was estimated;
  // whether one of them reads "未算定".
  bool WordListCostFields(CHokyoPattern* p, bool esty, bool days, bool facingOut, const CString& blank);
  // The rows of a candidate list under its head, with the foot, a page break
  // and the head again at 30 lines, and the foot after the last; fields sets
  // a row's own fields after the number, check mark, material, size and SV
  // and says whether the row reads "未算定": a page with such a row has the
  // note of why over its foot.
  void Stage2ListRows(const CString& head, const CString& row, const char* foot,
                      const std::function<bool(CHokyoPattern*)>& fields);
  // The passes of the after-reinforcement or shear chapter: the registered
  // arcs' writer of a repeated search, else the specified slip's.
  void Stage2SlipPasses(void (CStagePrintWord::*repeat)(int), void (CStagePrintWord::*specif)(int));
  // The title and the section figure after reinforcement of a load case;
  // the report's pattern, or null (and nothing written) without one.
  CHokyoPattern* Stage2AfterSection(int loadCase);

  friend struct WordFigureTable;
};
