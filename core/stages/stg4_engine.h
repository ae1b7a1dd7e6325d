// The stage-4 engine (施工中の安定解析: stability while the slope is being
// cut). It holds the stage-4 check conditions, the four lists of excavation
// steps (simple, basic, manual and automatic check), the working arrangement
// of members used by the calculation loops and the search engine run on the
// terrain of every step. The terrain of the steps is built in
// stg4_terrain.cpp; the step queries, the result text and the drawing are in
// stg4_results.cpp; the four calculation loops in stg4_loops.cpp.
#pragma once

#include <memory>
#include <vector>

#include "core/geometry/dpoint.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg_engine_base.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CCase;
class CHokyoPattern;
class CHokyozai;
class CRepEngine;
class CSpSuii;
class CSpTikei;
class ViewInf;

class CStg4Engine : public CStgEngineBase {
 public:
  static constexpr int MODE_COUNT = 4;
  using DanArray = CTypedPtrArray<CPtrArray, CStg4DanInfo*>;

  // Init, then result type 3 (construction results) for the search engine.
  CStg4Engine();
  ~CStg4Engine() override;

  // ---- Base operations ----
  // The engine's record inside the case at the document version. A short or
  // corrupt record throws CArchiveException and leaves the engine as it was.
  // After reading, the steps get their terrain and water line from the case;
  // from version 1142 on also their slip copy of minimum Fs and contours.
  void Serialize(CArchive& ar) override;
  void SetCasePtr(CCase* c) override;
  int GetStageNum() const override { return 4; }
  // Defaults of every setting; clears the shown, dialog and saved-terrain
  // pointers (not the row ids), resets the search engine, drops the results.
  void Init() override;
  // src must be a stage-4 engine. Copies the stored settings except the
  // restriction flag (LimitTopLevel), the steps (values only) and the search
  // settings; not the working arrangement, display state or step results.
  // The copied steps get their terrain from the case.
  void Copy(CStgEngineBase* src) override;
  // Drops the search results, the working arrangement and all four lists.
  void DeleteResultAll() override;
  // The search engine's figure: its mesh, lines and listed results.
  void Draw(ViewInf* view) override;

  // ---- Steps ----
  // Deletes the steps of list mode, or of all four lists for -1; clears the
  // shown and dialog steps.
  void EmptyDanInfo(int mode);
  // mode -1: the current mode. Null outside the list.
  CStg4DanInfo* GetDanInfo(int index, int mode) const;
  int GetDanSize(int mode) const;
  // 1 when list mode (0-3) has no step.
  int IsResultEmpty(int mode) const { return m_aryDan[mode].GetSize() == 0 ? 1 : 0; }
  // Appends a step to list mode (0-3); the engine owns it.
  void AddDanInfo(int mode, CStg4DanInfo* step) { m_aryDan[mode].Add(step); }

  // ---- Step queries (stg4_results.cpp) ----
  // 1 when list mode (-1: the current mode) is empty or its first step has
  // no result mesh.
  int IsRepResultEmpty(int mode) const;
  // In the current list: index -1 asks whether no step has a slip copy,
  // another index whether that step has none (1 also outside the list).
  int IsDataResultEmpty(int index) const;
  // Smallest minimum Fs of the steps of list mode (0-3, anything else the
  // current mode) that are not hidden; +9e32 when there is none. A step
  // without a minimum gives the no-value double.
  double GetMinFs(int mode) const;
  // The number shown for the shown step: its row number from 1; in the basic
  // mode, where every excavation has two rows, that number halved up.
  int GetDanNo() const;
  // Excavation steps up to row index of list mode (-1: current): rows whose
  // elevation differs from the row before by more than 0.00001, the first
  // row always counted; 0 outside the list.
  int GetDigStepNum(int index, int mode) const;
  // Copies the result meshes of src's steps onto the steps of the same row
  // (as many as both lists have), keyed with this engine's display key, then
  // rebuilds the contours.
  void CopySekouResult(CStg4Engine* src);
  // Rebuilds the contour lines of every step's meshes with the display key;
  // nothing while the two-point search is selected.
  void DanInfoRemakeContour();
  // The current list as tab-separated text for the clipboard; empty when the
  // case has no stage-2 arrangement. The arguments are not used.
  virtual CString GetStrResult(int quake, int style, int methodType) const;
  // The stage-4 figure: while a stage-4 dialog is open the terrains, the
  // working arrangement (else the decided one) and the shown step's slip,
  // otherwise the decided arrangement; with search the shown step's result
  // and extension meshes, the centre grid of circle searches, the case's
  // representative slip and, with lines, the search's pass and no-pass lines.
  void Draw(ViewInf* inf, bool search, bool lines);

  // ---- Calculation loops (stg4_loops.cpp) ----
  // 1 when the stage-4 conditions and the settings of mode are complete;
  // otherwise the first failing message is shown (OK) and 0 returned.
  int CheckAndShowMessage(int mode);
  // Empties the current list, makes the working arrangement a copy of the
  // case's stage-2 arrangement with the check parameters, saves the case's
  // terrain and water line.
  void PreEnviroment();
  // False (after a message) when an installed specification of the working
  // arrangement lacks a strength the check needs.
  bool IsAbleToCalc();
  // Asks for every step of list mode without terrain whether to go on: No
  // gives 0 at once, Yes removes the step. 1 after the last step.
  int CheckTikeiFailed(int mode);
  // The loops of the four check modes: simple, basic, manual, automatic.
  // inf is the view the trials are drawn in (may be null); c the case.
  void CalcLoopEasy(ViewInf* inf, CCase* c);
  void CalcLoopBasic(ViewInf* inf, CCase* c);
  void CalcLoopManual(ViewInf* inf, CCase* c);
  void CalcLoopAuto(ViewInf* inf, CCase* c);

  // ---- Construction terrain (stg4_terrain.cpp) ----
  // Saves the case's active planned terrain and water line (pointers).
  void CurTikeiBackup();
  // Forgets the saved terrain and water line: the case calls it whenever
  // its shapes go (cleared, read or copied), so nothing reads freed shapes.
  void ForgetTikeiBackup() {
    m_pTikeiBackup = nullptr;
    m_pSuiiBackup = nullptr;
  }
  // Sets the saved terrain and water line back into the case as shape 0 of
  // their kinds; a shape that was not saved is left as the case has it.
  void CurTikeiStore();
  // Lowest and highest point of the planned terrain where it differs from
  // the existing terrain; both unset without that stretch.
  void FindDiffPosRange(CDPoint& low, CDPoint& high);
  // The horizontal extent of that stretch; both no-value without it.
  void FindDiffPosRangeX(double& x1, double& x2);
  // A new terrain (owned by the caller) of an excavation reaching level
  // between the top and the bottom of the cut; null when it cannot be built.
  CSpTikei* CreatePlan(double level, double top, double bottom);
  // A new terrain (owned by the caller) of the ground as cut down to level,
  // for the figure of a step whose search ran on the finished slope (the
  // simple check): where the existing terrain stands apart from the planned
  // one, the terrain the basic check builds at that level; otherwise the
  // planned terrain with the excavation's floor at level over the part below
  // it. Null without a planned terrain of two points or without a level.
  CSpTikei* CreateCutTikei(double level);
  // The terrain of a step's figure (owned by the caller) when it is not the
  // step's own: the ground as cut at the step for the simple check, and for
  // a step without a terrain of its own; null when the step's own terrain
  // is the one to draw.
  CSpTikei* CreateStepFigureTikei(const CStg4DanInfo* step);
  // A new water line (owned by the caller) for the terrain, or null when no
  // water line of two points or more was saved.
  CSpSuii* CreatePlanSuii(CSpTikei* terrain);
  // Gives every step of list mode a new terrain and water line.
  void CreateTikeiOnly(int mode);
  // Excavation elevation that belongs to a member head for the settings of
  // mode (0-2) on the planned terrain: the head less the height difference,
  // or the point one slope length down the terrain's face from the head, in
  // the direction the member points. NO_VALUE without a member.
  double GetHyoukou(int mode, CDPoint head, CSpTikei* terrain, CHokyozai* member);
  // The same with the member's top and bottom points given.
  double GetHyoukou(int mode, CDPoint head, CSpTikei* terrain, CDPoint top, CDPoint bottom);
  // The toe of the excavation face at level between x1 and x2 (a no-value
  // bound is the end of the saved planned terrain); x is no-value when the
  // terrain does not reach the level there.
  CDPoint GetKatanPt(double level, double x1, double x2);

  // ---- Accessors ----
  CRepEngine* GetRepEngine() const { return m_pRepEngine.get(); }
  // The working arrangement of the loops (owned; neither stored nor copied).
  CHokyoPattern* GetWorkHkPattern() const { return m_pWorkPattern; }
  CHokyoPattern* GetSelectedHkPattern() const { return m_pWorkPattern; }
  // The engine takes p over; a different arrangement held before is deleted.
  void SetWorkHkPattern(CHokyoPattern* p);
  int IsKeepAllResult() const { return m_set.KeepAllResult; }
  void EnKeepAllResult(int v) { m_set.KeepAllResult = v; }
  int IsLimitTopLevel() const { return m_set.LimitTopLevel; }
  void EnLimitTopLevel(int v) { m_set.LimitTopLevel = v; }
  int IsShowDlg() const { return m_bShowDlg; }
  void SetShowDlg(int v) { m_bShowDlg = v; }
  // The figure of an excavation step in a report is drawn: the members
  // installed at the step only, and not the finished slope hatched over the
  // ground as cut.
  int IsStepFigure() const { return m_bStepFigure; }
  void SetStepFigure(int v) { m_bStepFigure = v; }
  CSpTikei* GetTikeiBackup() const { return m_pTikeiBackup; }
  CSpSuii* GetSuiiBackup() const { return m_pSuiiBackup; }
  CStg4DanInfo* GetSelDanInfoPtr() const { return m_pSelDanInfo; }
  int GetSelDanInfoId() const { return m_nSelDanInfoId; }
  void SetSelDanInfoPtr(CStg4DanInfo* p, int id) { m_pSelDanInfo = p; m_nSelDanInfoId = id; }
  CStg4DanInfo* GetDlgDanInfoPtr() const { return m_pDlgDanInfo; }
  int GetDlgDanInfoId() const { return m_nDlgDanInfoId; }
  void SetDlgDanInfoPtr(CStg4DanInfo* p, int id) { m_pDlgDanInfo = p; m_nDlgDanInfoId = id; }
  int GetSckId() const { return m_set.SckId; }
  void SetSckId(int v) { m_set.SckId = v; }
  double GetFsa(int i) const { return m_set.Fsa[i]; }
  void SetFsa(int i, double v) { m_set.Fsa[i] = v; }
  // With raw false: 1.0 when the pull-out resistance is not considered.
  double GetMyu(bool raw) const { return !raw && m_set.HikinukiType != 0 ? 1.0 : m_set.Myu; }
  void SetMyu(double v) { m_set.Myu = v; }
  double GetRamda() const { return m_set.Ramda; }
  void SetRamda(double v) { m_set.Ramda = v; }
  double GetPfs() const { return m_set.Pfs; }
  void SetPfs(double v) { m_set.Pfs = v; }
  int IsSuiatu() const { return m_set.Suiatu; }
  void SetSuiatu(int v) { m_set.Suiatu = v; }
  double GetKyodo() const { return m_set.Kyodo; }
  void SetKyodo(double v) { m_set.Kyodo = v; }
  double GetFutyaku(int i) const { return m_set.Futyaku[i]; }
  void SetFutyaku(int i, double v) { m_set.Futyaku[i] = v; }
  int GetKasetu() const { return m_set.Kasetu; }
  void SetKasetu(int v) { m_set.Kasetu = v; }
  int GetKatan() const { return m_set.Katan; }
  void SetKatan(int v) { m_set.Katan = v; }
  int GetHikinukiType() const { return m_set.HikinukiType; }
  void SetHikinukiType(int v) { m_set.HikinukiType = v; }
  int GetFusyoku() const { return m_set.Fusyoku; }
  void SetFusyoku(int v) { m_set.Fusyoku = v; }
  int GetCurSyousa() const { return m_set.CurSyousa; }
  void SetCurSyousa(int v) { m_set.CurSyousa = v; }
  int GetTypeKussaku(int i) const { return m_set.TypeKussaku[i]; }
  void SetTypeKussaku(int i, int v) { m_set.TypeKussaku[i] = v; }
  double GetHikou(int i) const { return m_set.Hikou[i]; }
  void SetHikou(int i, double v) { m_set.Hikou[i] = v; }
  double GetSyanaga(int i) const { return m_set.Syanaga[i]; }
  void SetSyanaga(int i, double v) { m_set.Syanaga[i] = v; }
  double GetPitch4() const { return m_set.Pitch4; }
  void SetPitch4(double v) { m_set.Pitch4 = v; }
  double GetfirstLev() const { return m_set.firstLev; }
  void SetfirstLev(double v) { m_set.firstLev = v; }
  int IsHideDan() const { return m_set.HideDan; }
  void SetHideDan(int v) { m_set.HideDan = v; }
  int GetHideN() const { return m_set.HideN; }
  void SetHideN(int v) { m_set.HideN = v; }
  int IsHideKussaku() const { return m_set.HideKussaku; }
  void SetHideKussaku(int v) { m_set.HideKussaku = v; }
  int IsHideSounyuu() const { return m_set.HideSounyuu; }
  void SetHideSounyuu(int v) { m_set.HideSounyuu = v; }
  CStg4DanInfo* GetPreviewDanInfo() const { return m_pPreviewDan; }
  void SetPreviewDanInfo(CStg4DanInfo* p) { m_pPreviewDan = p; }

 private:
  // The stored settings, with their defaults.
  struct Settings {
    int KeepAllResult = 1;
    int LimitTopLevel = 1;
    int SckId = -1;
    double Fsa[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
    double Myu = NO_VALUE;
    double Ramda = NO_VALUE;
    double Pfs = NO_VALUE;
    int Suiatu = 1;
    double Kyodo = NO_VALUE;
    double Futyaku[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
    int Kasetu = 1;
    int Katan = 0;
    int HikinukiType = 0;
    int Fusyoku = 1;
    int CurSyousa = 0;
    int TypeKussaku[3] = {0, 0, 0};
    double Hikou[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
    double Syanaga[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
    double Pitch4 = NO_VALUE;
    double firstLev = NO_VALUE;
    int HideDan = 0;
    int HideN = 1;
    int HideKussaku = 0;
    int HideSounyuu = 0;
  };
  using StepList = std::vector<std::unique_ptr<CStg4DanInfo>>;

  void Store(CArchive& ar, int version);
  void Store7(CArchive& ar, int version);
  void Load(CArchive& ar, int version);
  void Load7(CArchive& ar, int version);
  static void StoreSteps(CArchive& ar, const DanArray& list);
  static void LoadSteps(CArchive& ar, StepList& out);
  // Replaces the four lists by what was read.
  void TakeSteps(StepList (&lists)[MODE_COUNT]);
  // Older documents kept a display filter; it becomes per-step hide flags.
  void HideFilterToSteps();
  // Whether row k is hidden by the display filter of older documents.
  bool IsHiddenByFilter(int k) const;
  // After reading: the terrains of every list from the case.
  void RebuildTikeiAll();
  // After reading a document that stores the step meshes: the meshes take
  // the display key and every step its slip copy of minimum Fs.
  void RebuildStepSlips();
  // Copies owned by the caller; null for none.
  static CSpTikei* CopyTikei(CSpTikei* t);
  static CSpSuii* CopySuii(CSpSuii* w);
  // The list of the current mode; null when the mode read is outside 0-3.
  DanArray* CurList();
  // Builds the two rows of every member for the simple (basic false) or the
  // basic check; false when there is no working arrangement.
  void MakeMemberSteps(bool basic, double top, double bottom);
  // The x range of the toe points of the simple check.
  void EasyToeRange(double& x1, double& x2);
  // After the steps of the simple, basic or manual check were made: the
  // steps without terrain are offered for removal, then every step is
  // searched; refused, only the case's terrain is put back.
  void RunSteps(ViewInf* inf, CCase* c, double x1, double x2, bool simple, bool manual);
  // Searches one step on its terrain and water line with the members in use
  // and keeps the result in the step. False when it could not search (no
  // terrain, or the search found no planned terrain); results: the size of
  // the search's list; interrupted: the user cancelled during it.
  bool SearchStep(CStg4DanInfo* step, ViewInf* inf, CCase* c, double x1, double x2, bool simple, int& results,
                  bool& interrupted);
  // The step takes the search's minimum, its circle, a copy of its slip and
  // its meshes (dropped again unless every result is kept); the search and
  // its settings let go of them.
  void TakeSearchResult(CStg4DanInfo* step, bool& interrupted);
  // Where the grounds differ: lowest and highest point, x extent.
  struct CutRange {
    CDPoint low;
    CDPoint high;
    double x1 = NO_VALUE;
    double x2 = NO_VALUE;
  };
  // The first test of the basic, manual and automatic check: false (after
  // the message) when the grounds nowhere differ.
  bool FindCutRange(CutRange& cut);
  // The working arrangement of a loop (PreEnviroment) and its checks; false
  // (after a message) when there is none or it lacks a strength.
  bool PrepareWork();

  std::unique_ptr<CRepEngine> m_pRepEngine;
  Settings m_set;
  int m_bShowDlg = 0;
  int m_bStepFigure = 0;
  CSpTikei* m_pTikeiBackup = nullptr;     // borrowed
  CSpSuii* m_pSuiiBackup = nullptr;       // borrowed
  CStg4DanInfo* m_pSelDanInfo = nullptr;  // borrowed
  int m_nSelDanInfoId = 0;
  CStg4DanInfo* m_pDlgDanInfo = nullptr;  // borrowed
  int m_nDlgDanInfoId = 0;
  DanArray m_aryDan[MODE_COUNT];          // owned steps
  CStg4DanInfo* m_pPreviewDan = nullptr;  // borrowed
  CHokyoPattern* m_pWorkPattern = nullptr;  // owned

  friend class Stg4LoopScope;
};
