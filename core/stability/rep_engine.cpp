/*
 * Keeps one search setting per kind together with the result key, the pass and not lines and the
 * result meshes, and copies, stores, loads and lists them. The engine owns the meshes and the key;
 * settings, the serial list and the picked result merely point into them, so code that drops a
 * mesh clears those pointers too. Loading reads into a scratch engine, Commit then takes its
 * contents over, and RebuildAfterResults makes the list and the contours anew. Copying results
 * follows the same last step. Storing and loading must keep the same field order and version
 * limits.
 */
#include "core/stability/rep_engine.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/library_globals.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/case/case.h"
#include "core/stability/rep_centre_index.h"
#include "core/stability/rep_contour.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"
#include "platform/core/no_value.h"

namespace {

// A child search in a file: its kind, then at least a mesh size.
constexpr size_t kMinChildBytes = 4 + 8;

// The number of settings stored by a document of that version.
int StoredSettingCount(int version) {
  // StoreAll and LoadCurrent both take their loop bound from here, so the two stay in step. A
  // document of version 1100 holds six settings, slots 0 to 5; slot 6 then keeps what the engine
  // had.
  if (version < 1020) return 5;
  if (version < 1143) return 6;
  return CRepEngine::ARCSET_COUNT;
}

// Two opposite corners are enough, because RangeRect asks the collecting shape for nothing but its
// extent.
void AddCorners(CShape& shape, double left, double right, double top, double bottom) {
  shape.Add(CDPoint(left, bottom));
  shape.Add(CDPoint(right, top));
}

void AddPoints(CShape& shape, const CShape& from) {
  for (int i = 0; i < from.GetSize(); ++i) shape.Add(*from.GetAt(i));
}

// Moves the lines of from into to (their previous lines deleted).
void MoveLines(CArcNotLine& to, CArcNotLine& from) {
  to.m_Lines.DeleteAll();
  for (CShape* s : from.m_Lines) to.m_Lines.Add(s);
  // The source gives up its pointers once the target holds them, so that each line has a single
  // owner.
  from.m_Lines.RemoveAll();
  to.m_nAllMode = from.m_nAllMode;
}

}  // namespace

CRepEngine::CRepEngine() {
  try {
    // Slot i holds the setting of kind i. CopyOtherCondition relies on this when it casts slots 5
    // and 6.
    for (int i = 0; i < ARCSET_COUNT; ++i) m_pArcSet[i] = CreateArcSet(i, this);
    // The key exists from the start so that the engine can always be stored;
    // SetRepType replaces it by one of the engine's type.
    m_pRepKey = CRepKey::CreateRepKey(m_nRepType);
    // Runs after the slots are filled, because both Init and the DeleteResultAll inside it call
    // into every setting.
    Init();
  } catch (...) {
    // An engine that could not be made whole (the memory ran out) leaves
    // nothing behind: its destructor does not run.
    for (CArcSetRadius*& set : m_pArcSet) {
      delete set;
      set = nullptr;
    }
    delete m_pRepKey;
    throw;
  }
}

CRepEngine::~CRepEngine() {
  // The results go first: DeleteResultAll still calls the settings to clear their mesh pointers.
  DeleteResultAll();
  for (CArcSetRadius*& set : m_pArcSet) {
    delete set;
    set = nullptr;
  }
  delete m_pRepKey;
}

// The result is null for a kind the factory does not make, which LoadResults turns into a bad-file
// error. The owner is just a back pointer; the caller must store or delete the setting.
CArcSetRadius* CRepEngine::CreateArcSet(int kind, CRepEngine* owner) {
  CArcSetRadius* set = CArcSetRadius::CreateArcSet(kind);
  if (set) set->m_pRepEngine = owner;
  return set;
}

// The key, m_aryFutuukaSou and the sort order are not reset here; the results are dropped at the
// end.
void CRepEngine::Init() {
  m_nSelArcSet = 0;
  for (CArcSetRadius* set : m_pArcSet) set->InitData();
  m_PassLine.InitData();
  m_PassLine.SetColorType(true);
  m_PassLine.m_nAllMode = 0;
  m_NotLine.InitData();
  m_NotLine.SetColorType(false);
  m_NotLine.m_nAllMode = 0;
  m_Limit.Init();
  m_EnkoMulti.Init();
  m_LineLastMulti.Init2();
  m_LineHeadMulti.Init2();
  m_nStrenType = 2;
  DeleteResultAll();
}

void CRepEngine::DeleteResultAll() {
  m_nTotalSize = 0;
  if (m_pChildMesh) {
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      if (!child) continue;
      // A child's mesh is deleted by the engine, and before the child, through which it is
      // reached.
      delete child->GetResultMesh();
      delete child;
    }
    delete m_pChildMesh;
    m_pChildMesh = nullptr;
  }
  delete m_pResultMesh;
  m_pResultMesh = nullptr;
  // The settings had the meshes on loan, so every slot is cleared, whichever one was showing them.
  for (CArcSetRadius* set : m_pArcSet) {
    set->SetResultMesh(nullptr);
    set->SetChildMesh(nullptr);
  }
  // The picked result and the list entries are nodes of the meshes just deleted.
  m_pRepPointSelect = nullptr;
  m_arySerial.RemoveAll();
}

void CRepEngine::SetRepType(int type) {
  // The new key is made before anything changes, so an unknown type leaves the engine as it was.
  CRepKey* key = CRepKey::CreateRepKey(type);
  if (!key) return;  // not a result type
  m_nRepType = type;
  CRepKey* old = m_pRepKey;
  m_pRepKey = key;
  // Settings and children move to the new key before the old one is deleted, so none is left
  // pointing at freed memory.
  RedirectKey(old, m_pRepKey);
  delete old;
}

// The engine's destructor deletes the key given here. The previous key is not deleted, unlike in
// SetRepType. Null is accepted; StoreAll and Commit have a branch for it.
void CRepEngine::SetRepKey(CRepKey* key) {
  RedirectKey(m_pRepKey, key);
  m_pRepKey = key;
}

void CRepEngine::RedirectKey(const CRepKey* oldKey, CRepKey* newKey) {
  // Without this test a setting that has no key would match a missing old key. Below, a setting or
  // child that uses some other key keeps it.
  if (!oldKey) return;
  for (CArcSetRadius* set : m_pArcSet)
    if (set->m_pRepKey == oldKey) set->m_pRepKey = newKey;
  if (m_pChildMesh)
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      if (child && child->m_pRepKey == oldKey) child->m_pRepKey = newKey;
    }
}

void CRepEngine::SetFutuukaSou(int index, int flag) {
  // SetAtGrow lengthens the array when the index lies past its end.
  m_aryFutuukaSou.SetAtGrow(index, static_cast<UINT>(flag));
}

void CRepEngine::SetAryFutuukaSouSize(int n) {
  const int old = m_aryFutuukaSou.GetSize();
  m_aryFutuukaSou.SetSize(n);
  // Going from 3 entries to 5 clears indexes 3 and 4; when the array shrinks the loop does not
  // run.
  for (int i = old; i < m_aryFutuukaSou.GetSize(); ++i) m_aryFutuukaSou.SetAt(i, 0);
}

void CRepEngine::SetResultMesh(CRepMesh* mesh) {
  // Setting the same mesh again must do nothing, or the code below would delete the mesh that is
  // to be kept.
  if (mesh == m_pResultMesh) return;
  if (m_pResultMesh) {
    // The list, the picked result and the settings point into the old mesh.
    m_arySerial.RemoveAll();
    m_pRepPointSelect = nullptr;
    for (CArcSetRadius* set : m_pArcSet)
      if (set->GetResultMesh() == m_pResultMesh) set->SetResultMesh(nullptr);
    delete m_pResultMesh;
  }
  // The engine owns the new mesh from here, but no setting shows it until HandMeshesToSetting
  // runs.
  m_pResultMesh = mesh;
}

// Works like SetResultMesh for the child searches: the old children are deleted along with their
// meshes, and the settings that pointed to the old array lose it first.
void CRepEngine::SetChildMesh(CRepArray* children) {
  if (children == m_pChildMesh) return;
  if (m_pChildMesh) {
    m_arySerial.RemoveAll();
    m_pRepPointSelect = nullptr;
    for (CArcSetRadius* set : m_pArcSet)
      if (set->GetChildMesh() == m_pChildMesh) set->SetChildMesh(nullptr);
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      if (!child) continue;
      delete child->GetResultMesh();
      delete child;
    }
    delete m_pChildMesh;
  }
  m_pChildMesh = children;
}

CRepPoint* CRepEngine::GetSerialAt(int index) const {
  if (index < 0) return nullptr;
  // SerialResult fills the list with CRepPoint pointers, which makes this cast valid. The point
  // still belongs to its mesh.
  return static_cast<CRepPoint*>(m_arySerial.GetAt(index));
}

// Gathers points and corners from every setting and line into one shape, whose extent is the
// answer.
bool CRepEngine::RangeRect(double& left, double& right, double& top, double& bottom) {
  CShape all;
  double l, r, t, b;
  for (CArcSetRadius* set : m_pArcSet) {
    const int kind = set->WhatKind();
    const CCenterMesh& g = set->m_CenterMesh;
    // Kind 3 adds no grid corners or polygon; its part comes from its own pass points and
    // RangeRect below.
    if (kind != 3) {
      all.Add(CDPoint(g.m_dXStart, g.m_dYStart));
      all.Add(CDPoint(g.m_dXEnd, g.m_dYEnd));
      if (set->m_bUsePoly) AddPoints(all, set->m_Poly);
    }
    switch (kind) {
      case 2:
        all.Add(static_cast<CArcSetPass1*>(set)->m_ptPass);
        break;
      case 3: {
        auto* p = static_cast<CArcSetPass2*>(set);
        all.Add(p->m_ptPass1);
        all.Add(p->m_ptPass2);
        if (p->RangeRect(l, r, t, b)) AddCorners(all, l, r, t, b);
        break;
      }
      case 4: {
        auto* p = static_cast<CArcSetPass3*>(set);
        all.Add(p->m_ptPass1);
        all.Add(p->m_ptPass2);
        break;
      }
      case 5:
        AddPoints(all, static_cast<CArcSetPass4*>(set)->m_PassPoints);
        break;
      case 6: {
        const CLineRepeatArray& lines = static_cast<CArcSetLine1*>(set)->m_aryLine;
        for (int i = 0; i < lines.GetSize(); ++i)
          if (lines.GetSet(i)) all.Add(lines.GetSet(i)->m_ptLast);
        break;
      }
      default:
        break;
    }
    if (set->RangeRectChildren(l, r, t, b)) AddCorners(all, l, r, t, b);
  }
  for (CArcNotLine* lines : {&m_PassLine, &m_NotLine})
    for (CShape* s : lines->m_Lines)
      if (s && s->RangeRect(l, r, t, b)) AddCorners(all, l, r, t, b);
  all.RangeRect(left, right, top, bottom);
  // False means that no usable extent came out, and the four values should then not be used.
  return left != NO_VALUE && bottom != NO_VALUE;
}

// ---- Copying ----

void CRepEngine::Copy(CRepEngine* src) {
  // Takes over settings but no results; those go through CopyEnkoResult. m_nRepType and the sort
  // order stay as they are too, which is why NewReadEngine sets them itself.
  if (!src || src == this) return;
  if (src->m_pRepKey) {
    if (m_pRepKey) {
      m_pRepKey->Copy(src->m_pRepKey);
    } else {
      // With no key of its own, the engine makes one of the source's kind, so that the contents
      // copied next fit it.
      m_pRepKey = CRepKey::CreateRepKey(src->m_pRepKey->WhatKind());
      if (m_pRepKey) m_pRepKey->Copy(src->m_pRepKey);
    }
  }
  m_nStrenType = src->m_nStrenType;
  CopyKeijyouSet(src);
  CopySecondSet(src);
}

void CRepEngine::CopyKeijyouSet(CRepEngine* src) {
  if (!src || src == this) return;
  m_nSelArcSet = src->m_nSelArcSet;
  for (int i = 0; i < ARCSET_COUNT; ++i) m_pArcSet[i]->CopyExcept(src->m_pArcSet[i]);
  m_PassLine.Copy(&src->m_PassLine);
  m_NotLine.Copy(&src->m_NotLine);
  m_aryFutuukaSou = src->m_aryFutuukaSou;
  m_Limit.Copy(&src->m_Limit);
  CopyOtherCondition(src);
}

void CRepEngine::CopyOtherCondition(CRepEngine* src) {
  if (!src || src == this) return;
  // The casts hold because slots are filled by kind: slot 5 is a CArcSetPass4 and slot 6 a
  // CArcSetLine1 in both engines.
  auto* p4 = static_cast<CArcSetPass4*>(m_pArcSet[5]);
  p4->m_PassPoints.CopyPoints(&static_cast<CArcSetPass4*>(src->m_pArcSet[5])->m_PassPoints);
  auto* line = static_cast<CArcSetLine1*>(m_pArcSet[6]);
  auto* srcLine = static_cast<CArcSetLine1*>(src->m_pArcSet[6]);
  line->m_DefaultSet.Copy(&srcLine->m_DefaultSet);
  for (int i = 0; i < 3; ++i) line->m_nChoice[i] = srcLine->m_nChoice[i];
  line->m_HeadList.CopyPoints(&srcLine->m_HeadList);
  m_EnkoMulti = src->m_EnkoMulti;
  m_LineLastMulti = src->m_LineLastMulti;
  m_LineHeadMulti = src->m_LineHeadMulti;
}

void CRepEngine::CopySecondSet(CRepEngine* src) {
  if (!src || src == this) return;
  for (int i = 0; i < ARCSET_COUNT; ++i) {
    m_pArcSet[i]->m_nOuterCount = src->m_pArcSet[i]->m_nOuterCount;
    m_pArcSet[i]->m_bInnerMesh = src->m_pArcSet[i]->m_bInnerMesh;
  }
}

void CRepEngine::CopyAreaPoly(CRepEngine* src) {
  if (!src || src == this) return;
  for (int i = 0; i < ARCSET_COUNT; ++i) {
    m_pArcSet[i]->m_Poly.CopyPoints(&src->m_pArcSet[i]->m_Poly);
    // Must follow the copy, since the flag is set from the polygon the setting now holds.
    m_pArcSet[i]->SetFlagByPoly();
  }
}

void CRepEngine::CopyEnkoResult(CRepEngine* src) {
  if (!src || src == this) return;
  // The old results go before the copies are made. If memory runs out after this, the engine has
  // no results rather than a mixture, because the members are not set until everything is copied.
  DeleteResultAll();
  std::unique_ptr<CRepMesh> mesh;
  if (src->m_pResultMesh) {
    mesh = std::make_unique<CRepMesh>();
    mesh->SetRepType(src->m_nRepType);
    mesh->CopyData(src->m_pResultMesh);
  }
  std::unique_ptr<CRepArray> children;
  if (src->m_pChildMesh) {
    children = std::make_unique<CRepArray>();
    for (int i = 0; i < src->m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* from = src->m_pChildMesh->GetChild(i);
      if (!from) continue;
      std::unique_ptr<CArcSetRadius> child(CreateArcSet(from->WhatKind(), this));
      if (!child) continue;
      child->CopyExcept(from);
      if (CRepMesh* fromMesh = from->GetResultMesh()) {
        auto childMesh = std::make_unique<CRepMesh>();
        childMesh->SetRepType(fromMesh->GetRepType());
        childMesh->CopyData(fromMesh);
        child->SetResultMesh(childMesh.release());
      }
      // The copied child uses this engine's key and case, not those of the source, which may be
      // deleted earlier.
      child->m_pRepKey = m_pRepKey;
      child->m_pCase = m_pCase;
      children->Add(child.get());
      // Released after Add has returned, so that a failed Add still frees the child.
      child.release();
    }
  }
  m_pResultMesh = mesh.release();
  m_pChildMesh = children.release();
  HandMeshesToSetting();
  // The list's order goes with the copy, results or none: a case copied
  // over a sorted one does not keep that one's order.
  m_nSortNum = src->m_nSortNum;
  m_nSortFlg = src->m_nSortFlg;
  CopyTotalSize(src);
  // The source's type is passed for the count, and the list is sorted by the order copied above.
  if (m_pResultMesh) RebuildAfterResults(src->m_nRepType, true, true);
}

// Lends the meshes and the key to the one setting that shows the results. The engine remains their
// owner.
void CRepEngine::HandMeshesToSetting() {
  // The straight-line search shows its results through its own setting.
  CArcSetRadius* set = m_pCase && m_pCase->IsRepeatLineCase() ? m_pArcSet[6] : GetArcSetSelect();
  set->SetResultMesh(m_pResultMesh);
  set->SetChildMesh(m_pChildMesh);
  set->m_pRepKey = m_pRepKey;
}

void CRepEngine::RebuildAfterResults(int freshKind, bool recount, bool sort) {
  if (!m_pResultMesh) return;
  if (recount) {
    // The total counts what a newly made key lets through, while the list below is filtered by the
    // engine's own key. With 120 results of which the key admits 40, m_nTotalSize is 120 and the
    // list has 40 rows. An unknown kind gives a null key, and SerialResult then falls back to the
    // engine's.
    std::unique_ptr<CRepKey> fresh(CRepKey::CreateRepKey(freshKind));
    m_arySerial.RemoveAll();
    SerialResult(&m_arySerial, fresh.get());
    m_nTotalSize = m_arySerial.GetSize();
  }
  // SerialResult appends, so the rows of the count must go first.
  m_arySerial.RemoveAll();
  SerialResult(&m_arySerial, nullptr);
  if (sort) SortSerial(0);
  CShape* ground = m_pCase ? m_pCase->GetShape(SHAPE_PLANNED_GROUND, 0) : nullptr;
  // Set before RemakeContour because the flag decides how saddle cells are split. It is static, so
  // it holds for the last engine rebuilt; with no planned ground it is false.
  CRepContour::bRightup = ground && ground->IsRightUpper();
  RemakeContour();
}

// ---- Storage ----

void CRepEngine::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring()) {
    // Storing has one layout, trimmed by version; the layout of documents below 700 can be read
    // but is not written.
    StoreAll(ar, version);
  } else if (version >= 700) {
    LoadCurrent(ar, version);
  } else {
    Serialize7(ar, version);
  }
}

// The order of the writes is the file format: LoadCurrent must read the same fields in the same
// order, under the same version limits.
void CRepEngine::StoreAll(CArchive& ar, int version) {
  ar << static_cast<std::int32_t>(m_nSelArcSet);
  ar << static_cast<std::int32_t>(m_aryFutuukaSou.GetSize());
  for (int i = 0; i < m_aryFutuukaSou.GetSize(); ++i) ar << static_cast<std::uint32_t>(m_aryFutuukaSou[i]);
  m_Limit.Store(ar);
  ar << static_cast<std::int32_t>(m_nStrenType) << static_cast<std::int32_t>(m_nSortNum)
     << static_cast<std::int32_t>(m_nSortFlg) << static_cast<std::int32_t>(m_nTotalSize);
  if (version >= 1020) m_EnkoMulti.Serialize(ar, version);
  if (version >= 1203) {
    m_LineLastMulti.Serialize(ar, version);
    m_LineHeadMulti.Serialize(ar, version);
  }
  if (m_pRepKey) {
    m_pRepKey->Serialize(ar);
  } else {
    // A key taken away by SetRepKey(nullptr): the defaults of the type.
    std::unique_ptr<CRepKey> key(CRepKey::CreateRepKey(m_nRepType));
    // A type without a key falls back to kind 0, so that a key is written in either case.
    if (!key) key.reset(CRepKey::CreateRepKey(0));
    key->Serialize(ar);
  }
  const int k = StoredSettingCount(version);
  for (int i = 0; i < k; ++i) m_pArcSet[i]->Serialize(ar);
  m_PassLine.Serialize(ar);
  m_NotLine.Serialize(ar);

  ar << static_cast<std::int32_t>(m_pResultMesh ? 1 : 0);
  if (m_pResultMesh) m_pResultMesh->Serialize(ar, version);
  std::vector<CArcSetRadius*> children;
  if (m_pChildMesh)
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i)
      if (m_pChildMesh->GetChild(i)) children.push_back(m_pChildMesh->GetChild(i));
  // The count is taken after null children were left out, so it matches the number of records that
  // follow.
  ar << static_cast<std::int32_t>(children.size());
  for (CArcSetRadius* child : children) {
    ar << static_cast<std::int32_t>(child->WhatKind());
    child->Serialize(ar);
    if (child->GetResultMesh()) {
      child->GetResultMesh()->Serialize(ar, version);
    } else {
      // A child without results is written with an empty mesh so the file
      // reads back.
      CRepMesh empty;
      empty.SetRepType(m_nRepType);
      empty.Serialize(ar, version);
    }
  }
}

namespace {

std::unique_ptr<CRepEngine> NewReadEngine(CRepEngine* from) {
  // Starts from this engine's settings so that what an older layout lacks
  // keeps its value.
  auto tmp = std::make_unique<CRepEngine>();
  // The type is set first, so that Copy fills a key of the right type.
  tmp->SetRepType(from->m_nRepType);
  tmp->Copy(from);
  tmp->m_nSortNum = from->m_nSortNum;
  tmp->m_nSortFlg = from->m_nSortFlg;
  return tmp;
}

int ReadSelArcSet(CArchive& ar) {
  std::int32_t sel = 0;
  ar >> sel;
  // Accepts 0 to ARCSET_COUNT - 1. Throwing here does not touch the engine being loaded, since the
  // callers read into a scratch engine.
  if (sel < 0 || sel >= CRepEngine::ARCSET_COUNT) CArchive::ThrowBadSchema("unknown search setting selected");
  return sel;
}

void ReadFlags(CArchive& ar, CUIntArray& flags) {
  std::int32_t n = 0;
  ar >> n;
  // A flag takes 4 bytes in the file, the size against which the count is checked before the loop.
  const int count = ar.CheckCount(n, 4);
  flags.RemoveAll();
  for (int i = 0; i < count; ++i) {
    std::uint32_t f = 0;
    ar >> f;
    flags.Add(f);
  }
}

}  // namespace

void CRepEngine::LoadCurrent(CArchive& ar, int version) {
  // Everything is read into the scratch engine. An exception from a damaged file before Commit
  // leaves this engine's settings and results unchanged.
  std::unique_ptr<CRepEngine> tmp = NewReadEngine(this);
  tmp->m_nSelArcSet = ReadSelArcSet(ar);
  ReadFlags(ar, tmp->m_aryFutuukaSou);
  tmp->m_Limit.Load(ar, version);
  std::int32_t stren = 0, sortNum = 0, sortFlg = 0, total = 0;
  ar >> stren >> sortNum >> sortFlg >> total;
  tmp->m_nStrenType = stren;
  tmp->m_nSortNum = sortNum;
  tmp->m_nSortFlg = sortFlg;
  tmp->m_nTotalSize = total;
  if (version >= 1020) tmp->m_EnkoMulti.Serialize(ar, version);
  if (version >= 1203) {
    tmp->m_LineLastMulti.Serialize(ar, version);
    tmp->m_LineHeadMulti.Serialize(ar, version);
  }
  tmp->m_pRepKey->Serialize(ar);
  const int k = StoredSettingCount(version);
  for (int i = 0; i < k; ++i) tmp->m_pArcSet[i]->Serialize(ar);
  tmp->m_PassLine.Serialize(ar);
  tmp->m_NotLine.Serialize(ar);
  // Has to come after Serialize, to override the mode for these older files; MoveLines in Commit
  // carries it over.
  if (version < 1200) tmp->m_PassLine.m_nAllMode = 1;
  LoadResults(ar, version, *tmp);
  Commit(*tmp, k, true);
  // Set after Commit, whose DeleteResultAll resets the total to 0. The stored total stands, so the
  // rebuild is told not to recount.
  m_nTotalSize = total;
  RebuildAfterResults(m_nRepType, false, true);
}

void CRepEngine::Serialize7(CArchive& ar, int version) {
  std::unique_ptr<CRepEngine> tmp = NewReadEngine(this);
  tmp->m_nSelArcSet = ReadSelArcSet(ar);
  // In this layout the key comes before the settings, and the flags and limits after the lines,
  // unlike in LoadCurrent.
  tmp->m_pRepKey->Serialize(ar);
  constexpr int k = 5;
  for (int i = 0; i < k; ++i) tmp->m_pArcSet[i]->Serialize(ar);
  if (version >= 559) tmp->m_PassLine.Serialize(ar);
  tmp->m_NotLine.Serialize(ar);
  ReadFlags(ar, tmp->m_aryFutuukaSou);
  tmp->m_Limit.Load(ar, version);
  if (version >= 31) LoadResults(ar, version, *tmp);
  // The old layout stores no sort order, so the list is rebuilt unsorted, in mesh order.
  tmp->m_nSortNum = -1;
  tmp->m_nSortFlg = 0;
  // Below version 559 no pass lines were read, and the engine keeps the ones it has.
  Commit(*tmp, k, version >= 559);
  // The old layout has no total count; it is known once the list is rebuilt.
  m_nTotalSize = 0;
  RebuildAfterResults(m_nRepType, true, false);
}

void CRepEngine::LoadResults(CArchive& ar, int version, CRepEngine& tmp) {
  std::int32_t hasMesh = 0;
  ar >> hasMesh;
  std::unique_ptr<CRepMesh> mesh;
  if (hasMesh != 0) {
    mesh = std::make_unique<CRepMesh>();
    mesh->SetRepType(m_nRepType);
    mesh->Serialize(ar, version);
  }
  std::int32_t n = 0;
  ar >> n;
  const int count = ar.CheckCount(n, kMinChildBytes);
  // Entry i of both vectors belongs to the same child. The smart pointers free what was read so
  // far when a later child turns out to be bad.
  std::vector<std::unique_ptr<CArcSetRadius>> sets;
  std::vector<std::unique_ptr<CRepMesh>> meshes;
  for (int i = 0; i < count; ++i) {
    std::int32_t kind = -1;
    ar >> kind;
    std::unique_ptr<CArcSetRadius> child(CreateArcSet(kind, this));
    if (!child) CArchive::ThrowBadSchema("child search of unknown kind");
    child->Serialize(ar);
    auto childMesh = std::make_unique<CRepMesh>();
    childMesh->SetRepType(m_nRepType);
    childMesh->Serialize(ar, version);
    sets.push_back(std::move(child));
    meshes.push_back(std::move(childMesh));
  }
  // Everything was read: the scratch engine owns it from here.
  tmp.m_pResultMesh = mesh.release();
  // Without children the array stays null, which the rest of the class takes as none.
  if (count > 0) {
    tmp.m_pChildMesh = new CRepArray;
    for (int i = 0; i < count; ++i) {
      sets[i]->SetResultMesh(meshes[i].release());
      tmp.m_pChildMesh->Add(sets[i].release());
    }
  }
}

void CRepEngine::Commit(CRepEngine& tmp, int settingCount, bool readPassLine) {
  // Comes before the exchange, while the settings that point to the old meshes are still in their
  // slots.
  DeleteResultAll();
  // The pointers are exchanged instead of copying contents; the replaced settings end up in the
  // scratch engine and are deleted with it. Slots from settingCount on are not touched: five
  // settings read means slots 5 and 6 stay.
  for (int i = 0; i < settingCount; ++i) {
    CArcSetRadius* mine = m_pArcSet[i];
    CArcSetRadius* read = tmp.m_pArcSet[i];
    read->m_pRepEngine = this;
    read->m_pCase = mine->m_pCase;
    // The read setting takes the key pointer of the one it replaces. That key object lives on,
    // because its contents are overwritten below instead of the key being replaced.
    read->m_pRepKey = mine->m_pRepKey;
    mine->m_pRepEngine = &tmp;
    m_pArcSet[i] = read;
    tmp.m_pArcSet[i] = mine;
  }
  m_nSelArcSet = tmp.m_nSelArcSet;
  m_aryFutuukaSou = tmp.m_aryFutuukaSou;
  m_Limit.Copy(&tmp.m_Limit);
  m_nStrenType = tmp.m_nStrenType;
  m_nSortNum = tmp.m_nSortNum;
  m_nSortFlg = tmp.m_nSortFlg;
  m_EnkoMulti = tmp.m_EnkoMulti;
  m_LineLastMulti = tmp.m_LineLastMulti;
  m_LineHeadMulti = tmp.m_LineHeadMulti;
  if (m_pRepKey) {
    m_pRepKey->Copy(tmp.m_pRepKey);
  } else {
    m_pRepKey = tmp.m_pRepKey;
    // Cleared so that the scratch engine's destructor does not delete the key taken over.
    tmp.m_pRepKey = nullptr;
  }
  if (readPassLine) MoveLines(m_PassLine, tmp.m_PassLine);
  MoveLines(m_NotLine, tmp.m_NotLine);

  m_pResultMesh = tmp.m_pResultMesh;
  m_pChildMesh = tmp.m_pChildMesh;
  // Both pointers are cleared for the same reason: the scratch engine would otherwise delete the
  // meshes now owned here.
  tmp.m_pResultMesh = nullptr;
  tmp.m_pChildMesh = nullptr;
  if (m_pChildMesh)
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      child->m_pRepEngine = this;
      // Children read from a file have had no key or case set by the engine until this point.
      child->m_pRepKey = m_pRepKey;
      child->m_pCase = m_pCase;
    }
  if (m_pResultMesh || m_pChildMesh) HandMeshesToSetting();
}


// ---- Lists over the result meshes ----

int CRepEngine::SerialResult(CPtrArray* out, CRepKey* key) {
  // Appends to out and returns its whole size, entries already there included. A null key means
  // the engine's own.
  if (!out) return 0;
  const CRepKey* filter = key ? key : m_pRepKey;
  if (m_pResultMesh) m_pResultMesh->SerialCopy(out, filter);
  // Centres already listed by an earlier mesh are not listed again by a
  // child search (unless registered as A, B or C).
  CRepCentreIndex taken;
  // Every node of the mesh counts as taken, also one the filter rejected, so a child's result at
  // that centre is still left out.
  if (m_pResultMesh) taken.Add(*m_pResultMesh);
  if (m_pChildMesh) {
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      CRepMesh* mesh = child ? child->GetResultMesh() : nullptr;
      if (!mesh) continue;
      CPtrArray scratch;
      mesh->SerialCopy(&scratch, filter);
      for (void* v : scratch) {
        auto* p = static_cast<CRepPoint*>(v);
        if (p->GetABC() == -1 && taken.Contains(p->GetPoint())) continue;
        out->Add(p);
      }
      // Added after the child's own results were gone through, so that a child is compared with
      // earlier meshes and not with itself.
      taken.Add(*mesh);
    }
  }
  return out->GetSize();
}

CSpSuberiWork* CRepEngine::GetSuberiMinFs(int condition) {
  // A local list is used, so the sorted list on display is not disturbed.
  CPtrArray list;
  SerialResult(&list, nullptr);
  const int code = m_pRepKey && m_pRepKey->IsHokyo() ? 9 : 7;
  double best = 9e32;
  const CRepPoint* chosen = nullptr;
  for (void* v : list) {
    const auto* p = static_cast<const CRepPoint*>(v);
    const double value = p->GetKeyValue(code, condition);
    // Results without a value are skipped. The strict comparison keeps the first of equals: of
    // 1.20, 1.05 and 1.05 the second is chosen. With no usable value the method returns null.
    if (value != NO_VALUE && value < best) {
      best = value;
      chosen = p;
    }
  }
  return chosen ? chosen->GetSlide() : nullptr;
}

