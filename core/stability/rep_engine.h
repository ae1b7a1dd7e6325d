// The result engine of one repeated slip-surface search of a design case:
// the seven search settings and the selected one, the search limits, the pass
// and no-pass lines, the non-passing strata flags, the multi-point sets kept
// for the search dialogs, the display and filter key, and the result meshes
// with the list of results in display order. Stored inside the case file.
#pragma once

#include <functional>

#include "core/geometry/shape_array.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_not_line.h"
#include "core/stability/arc_set.h"
#include "platform/core/arrays.h"

class CArchive;
class CCase;
class CHokyoPattern;
class CSpSuberi;
class CSpSuberiWork;
class CRepKey;
class CRepMesh;
class CRepPoint;
class CSliceList;
class ViewInf;

// Result types of an engine.
enum RepEngineType { REPTYPE_ARC = 0, REPTYPE_GYAKU = 1, REPTYPE_HOKYO = 2, REPTYPE_SEKOU = 3 };

class CRepEngine {
 public:
  static constexpr int ARCSET_COUNT = 7;

  // Result type 0 with its key, the seven settings, then Init.
  CRepEngine();
  virtual ~CRepEngine();
  CRepEngine(const CRepEngine&) = delete;
  CRepEngine& operator=(const CRepEngine&) = delete;

  // Defaults of every setting, line set, limit and multi-point set; drops all
  // results.
  void Init();
  // Drops the result meshes, the child searches, the list and the picked
  // result, and clears every setting's pointers to them.
  void DeleteResultAll();
  // Stores the type and replaces the key by a new one of that kind.
  void SetRepType(int type);
  int GetRepType() const { return m_nRepType; }
  bool IsTypeArc() const { return m_nRepType == REPTYPE_ARC; }
  bool IsTypeGyaku() const { return m_nRepType == REPTYPE_GYAKU; }
  bool IsTypeHokyo() const { return m_nRepType == REPTYPE_HOKYO; }
  bool IsTypeSekou() const { return m_nRepType == REPTYPE_SEKOU; }
  // A new setting of the kind (null for an unknown kind) driven by owner.
  static CArcSetRadius* CreateArcSet(int kind, CRepEngine* owner);

  void SetCasePtr(CCase* c) { m_pCase = c; }
  CCase* GetCasePtr() const { return m_pCase; }

  // ---- Settings ----
  // index 0-6.
  CArcSetRadius* GetArcSet(int index) const { return m_pArcSet[index]; }
  void SetSelArcSet(int index) { m_nSelArcSet = index; }
  int GetSelArcSet() const { return m_nSelArcSet; }
  CArcSetRadius* GetArcSetSelect() const { return m_pArcSet[m_nSelArcSet]; }

  CUIntArray* GetAryFutuukaSou() { return &m_aryFutuukaSou; }
  // Grows the flags as needed.
  void SetFutuukaSou(int index, int flag);
  // index within the flags.
  int GetFutuukaSou(int index) const { return static_cast<int>(m_aryFutuukaSou.GetAt(index)); }
  // New entries are 0.
  void SetAryFutuukaSouSize(int n);

  void SetEnkoMulti(CMultiPointSet m) { m_EnkoMulti = m; }
  CMultiPointSet GetEnkoMulti() const { return m_EnkoMulti; }
  void SetLineLastMulti(CMultiPointSet m) { m_LineLastMulti = m; }
  CMultiPointSet GetLineLastMulti() const { return m_LineLastMulti; }
  void SetLineHeadMulti(CMultiPointSet m) { m_LineHeadMulti = m; }
  CMultiPointSet GetLineHeadMulti() const { return m_LineHeadMulti; }

  int GetStrenType() const { return m_nStrenType; }
  void SetSortNum(int key) { m_nSortNum = key; }
  int GetSortNum() const { return m_nSortNum; }
  void SetSortFlg(int flag) { m_nSortFlg = flag; }
  int GetSortFlg() const { return m_nSortFlg; }
  // Reorders the result list by the sort key's value for the condition (2
  // counts as 0): ascending with sort flag 0, descending otherwise; a
  // negative key rebuilds the list in mesh order. Equal values keep their
  // order ascending and take the reverse order descending. Results without a
  // value of the key (-9e32, +9e32) follow every result with one, in either
  // direction.
  void SortSerial(int condition);

  // ---- Results ----
  // The engine owns a mesh handed over; a different previous mesh is deleted
  // together with everything that pointed into it.
  void SetResultMesh(CRepMesh* mesh);
  CRepMesh* GetResultMesh() const { return m_pResultMesh; }
  // The engine owns the array, its child settings and their meshes; a
  // different previous array is deleted likewise.
  void SetChildMesh(CRepArray* children);
  CRepArray* GetChildMesh() const { return m_pChildMesh; }
  CRepKey* GetRepKey() const { return m_pRepKey; }
  // Replaces the pointer; the previous key is left to the caller. Settings
  // that used the previous key use the new one.
  void SetRepKey(CRepKey* key);
  CRepPoint* GetRepPointSelect() const { return m_pRepPointSelect; }
  void SetRepPointSelect(CRepPoint* p) { m_pRepPointSelect = p; }
  int GetTotalSize() const { return m_nTotalSize; }
  // The count of the last run's trials, for an engine whose results another
  // object holds (the construction stages keep theirs with each step).
  void CopyTotalSize(const CRepEngine* src) { m_nTotalSize = src->m_nTotalSize; }
  int GetSerialSize() const { return m_arySerial.GetSize(); }
  // After a new planned safety factor (fsp for case 0, fspQuake for case 1)
  // or a new formula of Pr: every result's Pr is worked out again from its
  // stored S and T, and when one changed the list and the contours are made
  // anew (true).
  bool RenewPr(double fsp, double fspQuake);
  // Null for a negative index; otherwise the index must be within the list.
  CRepPoint* GetSerialAt(int index) const;

  // ---- Searches ----
  // Runs the selected setting's circle search on the case (the straight-line
  // setting for CalcLineLoop) and builds the list, numbered and unsorted;
  // false when the case has no planned ground.
  // A search whose memory runs out ends with a message: the engine then
  // holds no results, RanOutOfMemory answers true until the next search, and
  // the answer is false.
  bool CalcLoop(ViewInf* view, CCase* c);
  bool CalcLineLoop(ViewInf* view, CCase* c);
  bool RanOutOfMemory() const { return m_bOutOfMemory; }
  // The trials the search of the case (straight lines in a line case, else
  // the selected setting) may store, and the bytes they take.
  long long EstimateSearchTrials(CCase* c);
  // Before a search: when its stored trials, times the runs that keep them,
  // would not fit the memory this process can hold, the user is told the
  // figures and asked whether to run it. True: run it.
  bool ConfirmSearchSize(CCase* c, int runs = 1);
  // What one stored trial holds (its result point, the copy of its slip
  // surface and their records), as the search benchmark measures it.
  static constexpr long long kBytesPerStoredTrial = 3 * 1024;
  // The message that refuses to start a search whose setting (the
  // straight-line one in a line case, else the selected one) is incomplete
  // or not normal; empty when it may run.
  CString SettingErrorText(CCase* c);

  // ---- Filters of the search loops (true: the trial may be kept) ----
  bool CheckXLimit(CSpSuberiWork* s);
  bool CheckYLimit(CSpSuberiWork* s);
  bool CheckPassline(CSpSuberiWork* s);
  bool CheckNotline(CSpSuberiWork* s);
  // No slice has its base in a stratum marked not passable; false when the
  // planned ground has no strata.
  bool CheckNotStratum2(CSliceList* slices);
  // Marks the strata of the planned ground from the non-passing flags before
  // a search, and puts the flags back after it.
  void CopyNotStratumFlags(CUIntArray* saved);
  void BackNotStratumFlags(CUIntArray* saved);
  // Moves the flags when the strata were renumbered (map: old to new index).
  void ResetFutuukasouFromReplaceTiso(CUIntArray* map);
  // Names of the base strata that must not be passed, joined by "、".
  CString GetStrFutuukaSou();

  // Evaluates one slip surface of the case with the pattern (result types 2
  // and 3; a copy is worked on) for the stage and writes the result, its
  // slip depth included, into out; mark: the registration whose centre is
  // taken for a surface without one.
  void KeisanSinglePoint(CRepPoint* out, CSpSuberi* surface, CCase* c, CHokyoPattern* pattern, int stage, int mark);

  // Bounding box (top the larger y) of everything the settings and lines
  // show; false when nothing has a position.
  bool RangeRect(double& left, double& right, double& top, double& bottom);

  // ---- Copying from another engine ----
  // Key, strength type, shape settings and secondary-tracking switches; not
  // the results.
  void Copy(CRepEngine* src);
  // Replaces the results by copies of src's (meshes, child searches, total
  // count, sort key and direction).
  void CopyEnkoResult(CRepEngine* src);
  void CopyKeijyouSet(CRepEngine* src);
  void CopyOtherCondition(CRepEngine* src);
  void CopySecondSet(CRepEngine* src);
  void CopyAreaPoly(CRepEngine* src);

  // At the document version. A failed read throws CArchiveException and
  // leaves the engine as it was.
  void Serialize(CArchive& ar);

  // ---- Fields ----
  CArcLimit m_Limit;
  CArcNotLine m_PassLine;
  CArcNotLine m_NotLine;
  CCase* m_pCase = nullptr;  // borrowed
  int m_nRepType = 0;
  int m_nSelArcSet = 0;
  CArcSetRadius* m_pArcSet[ARCSET_COUNT] = {};
  CUIntArray m_aryFutuukaSou;
  CMultiPointSet m_EnkoMulti;
  CMultiPointSet m_LineLastMulti;
  CMultiPointSet m_LineHeadMulti;
  int m_nStrenType = 2;
  int m_nSortNum = -1;
  int m_nSortFlg = 0;
  int m_nTotalSize = 0;
  CRepKey* m_pRepKey = nullptr;
  CRepMesh* m_pResultMesh = nullptr;
  CRepArray* m_pChildMesh = nullptr;
  CPtrArray m_arySerial;                   // borrowed from the meshes
  CRepPoint* m_pRepPointSelect = nullptr;  // borrowed from the meshes

 private:
  // The last search ended for want of memory.
  bool m_bOutOfMemory = false;
  // Runs the search, catching a failed allocation (message, flag).
  bool RunSearch(CCase* c, const std::function<void()>& search);
  void StoreAll(CArchive& ar, int version);
  // Reads the layouts from version 700 on, and the older one.
  void LoadCurrent(CArchive& ar, int version);
  void Serialize7(CArchive& ar, int version);
  // Reads items 13 and 14 (result mesh and child searches) into tmp.
  void LoadResults(CArchive& ar, int version, CRepEngine& tmp);
  // Takes what was read into tmp: the first settingCount settings, the lines,
  // the results and the plain fields.
  void Commit(CRepEngine& tmp, int settingCount, bool readPassLine);
  // The selected setting points at the engine's meshes and key.
  void HandMeshesToSetting();
  // After a search: the total count and the serial numbers from the full
  // list, then the list under the engine's key (unsorted).
  void ListAfterSearch();
  // After results were read or copied: with recount the total count from a
  // full list (a fresh key of freshKind), the list under the engine's key,
  // sorted when asked, and the contours for the case's slope direction.
  void RebuildAfterResults(int freshKind, bool recount, bool sort);
  // Every setting and child setting that used oldKey uses newKey.
  void RedirectKey(const CRepKey* oldKey, CRepKey* newKey);

 public:
  // ---- Lists over the result meshes ----
  // Fills out with the results that pass key (null: the engine's key): the
  // result mesh's first (out is left as it is without one), then each child
  // search's, where a child's result at a centre an earlier mesh already has
  // is left out unless it is registered. Returns the size of out.
  int SerialResult(CPtrArray* out, CRepKey* key);
  // The working slip surface of the listed result with the smallest safety
  // factor for the condition (after reinforcement with a reinforced key);
  // results without a value take no part. Null when there is none.
  CSpSuberiWork* GetSuberiMinFs(int condition);
  // Total count from a full list, then the list under the engine's key.
  int SerialCurrent();
  CPtrArray* GetSerial(bool rebuild);
  void ReceiveCurrentSerial(CPtrArray* out);
  // Extremes of a key code over the listed results (-9e32 when none). The
  // minimum is taken over the results that have a value (neither -9e32 nor
  // +9e32); the first of equal minima wins.
  double GetMaxVal(int code, int condition);
  double GetMinVal(int code, int condition);
  CRepPoint* GetMaxValPoint(int code, int condition, double& value);
  CRepPoint* GetMinValPoint(int code, int condition, double& value);
  CRepPoint* GetPointMinFs(int condition, int code);
  CRepPoint* GetPointMaxPr(int condition, int code);
  // Registered slip surfaces A, B, C (marks 0-2): position in the list, -1
  // none; the Svl pair lets B stand for A in a non-temporary earthquake case.
  int GetSelectABC(int mark);
  CRepPoint* GetSelectABCpt(int mark);
  int GetSelectABCSvl(int mark);
  CRepPoint* GetSelectABCptSvl(int mark);
  // "表示件数 %d  /  全ﾃﾞｰﾀ件数 %d".
  CString GetHyoujiKensuuMoji();
  // Whether the user cancelled the last run: its result mesh or the mesh of
  // one of its tracking searches is marked interrupted, so the list holds
  // only what was computed before the cancel.
  bool IsInterrupted() const;
  // The mark of such a list ("※計算中断：途中までの結果"), else empty.
  CString GetInterruptMoji() const;
  // Contours of the result mesh and of the child searches for the key.
  void RemakeContour();

  // ---- Drawing ----
  // DrawUnderSelect, then the picked result over it.
  void Draw(ViewInf* view, bool mesh, bool lines);
  // The meshes (with mesh) and their search lines (with lines, not for the
  // printer or Word), every listed result when the key asks for it.
  void DrawUnderSelect(ViewInf* view, bool mesh, bool lines);
  // The meshes of the selected search with their contours and values; the
  // mark of a cancelled search over them.
  void DrawMesh(ViewInf* view);
  void DrawGridOnly(ViewInf* view);
  // -1 the picked result, else the listed one.
  void DrawRepSelect(ViewInf* view, int index);
  void DrawRepShow(ViewInf* view);
  void DrawRepAll(ViewInf* view);
  void DrawSen(ViewInf* view);

 private:
  void DrawMeshResults(ViewInf* view);
};

// A scratch record of nine values in three groups of three, used by the
// arrangement result dialogs; stored interleaved (group 1, 2, 3 of index 0,
// then of 1, then of 2).
class DataResult {
 public:
  DataResult() { Init(); }
  void Init();
  void Serialize(CArchive& ar);

  double m_d1[3];
  double m_d2[3];
  double m_d3[3];
};
