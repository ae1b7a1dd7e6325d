// The result engine of one repeated slip-surface search of a design case:
// the seven search settings and the selected one, the search limits, the pass
// and no-pass lines, the non-passing strata flags, the multi-point sets kept
// for the search dialogs, the display and filter key, and the result meshes
// with the list of results in display order. Stored inside the case file.
#pragma once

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
  // Reorders the result list by the sort key's value for load case load
  // (2 counts as 0): descending with sort flag 1, ascending with 0; a
  // negative key restores the serial order.
  void SortSerial(int load);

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
  int GetSerialSize() const { return m_arySerial.GetSize(); }
  // Null for a negative index; otherwise the index must be within the list.
  CRepPoint* GetSerialAt(int index) const;

  // Evaluates one slip surface of the case with the pattern for the stage
  // and writes the result, its slip depth included, into out.
  void KeisanSinglePoint(CRepPoint* out, CSpSuberi* surface, CCase* c, CHokyoPattern* pattern, int stage, int type);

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
};
