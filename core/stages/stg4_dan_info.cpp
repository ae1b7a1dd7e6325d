/*
 * Manages the data of one excavation step: copying it, clearing it, answering which members are
 * installed, and storing it by document version. The step owns its shapes and meshes through plain
 * pointers, and DeleteResultMesh is the common way the meshes are released. CopyEnkoResult and
 * Load both build new meshes aside in unique_ptrs and replace the old ones only once all of them
 * exist, so a failure while building leaves the step unchanged. Each extension setting carries its
 * own result mesh, and the two must stay paired through copying, storing and deleting.
 */
#include "core/stages/stg4_dan_info.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/archive.h"

namespace {

// The least an extension setting takes in a record: its kind and the empty
// mesh's first int.
constexpr size_t kMinChildBytes = 4 + 4;

}  // namespace

CStg4DanInfo::~CStg4DanInfo() {
  delete Tikei;
  delete Suii;
  delete MinSlip;
  ExcludeHk.RemoveAll();
  DeleteResultMesh();
}

void CStg4DanInfo::DeleteResultMesh() {
  if (ChildMesh) {
    for (int i = 0; i < ChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = ChildMesh->GetChild(i);
      if (!child) continue;
      // The mesh goes before its setting, because the pointer to it is read from the setting.
      delete child->GetResultMesh();
      delete child;
    }
    delete ChildMesh;
    ChildMesh = nullptr;
  }
  delete ResultMesh;
  // Both pointers end null, so a further call, such as the destructor's after EmptyResult, deletes
  // nothing twice.
  ResultMesh = nullptr;
}

void CStg4DanInfo::Copy(const CStg4DanInfo* src) {
  // Copying a step onto itself must stop here: clearing ExcludeHk below would empty the very list
  // the loop then reads.
  if (src == nullptr || src == this) return;
  Hyoukou = src->Hyoukou;
  MinFs = src->MinFs;
  HkCount = src->HkCount;
  DigStage = src->DigStage;
  Hide = src->Hide;
  ExcludeHk.RemoveAll();
  for (int i = 0; i < src->ExcludeHk.GetSize(); ++i) ExcludeHk.Add(src->ExcludeHk.GetAt(i));
  CenterX = src->CenterX;
  CenterY = src->CenterY;
  Radius = src->Radius;
  Title = src->Title;
}

int CStg4DanInfo::IsKekka() const {
  return CenterX != NO_VALUE && CenterY != NO_VALUE && Radius != NO_VALUE ? 1 : 0;
}

namespace {

// A new mesh of the source's result type with a copy of its nodes, keyed.
std::unique_ptr<CRepMesh> CopyMesh(const CRepMesh* src, const CRepKey* key) {
  auto mesh = std::make_unique<CRepMesh>();
  mesh->CopyData(src);
  mesh->SetRepType(src->GetRepType());
  // The key is applied last, to a mesh that already has its nodes and result type.
  mesh->SetTypicalPoint(key);
  return mesh;
}

}  // namespace

// The settings keep the key pointer itself, not a copy of the key, so it must stay valid for as
// long as they use it.
void CStg4DanInfo::CopyEnkoResult(const CStg4DanInfo* src, CRepKey* key) {
  if (src == nullptr || src == this) return;
  // The copies are made aside; the step's own meshes go only once all exist.
  std::unique_ptr<CRepMesh> mesh;
  if (src->ResultMesh) mesh = CopyMesh(src->ResultMesh, key);
  std::unique_ptr<CRepArray> children;
  std::vector<std::unique_ptr<CArcSetRadius>> sets;
  std::vector<std::unique_ptr<CRepMesh>> meshes;
  if (src->ChildMesh && src->ChildMesh->GetSize() > 0) {
    for (int i = 0; i < src->ChildMesh->GetSize(); ++i) {
      CArcSetRadius* from = src->ChildMesh->GetChild(i);
      if (!from) continue;
      std::unique_ptr<CArcSetRadius> child(CRepEngine::CreateArcSet(from->WhatKind(), nullptr));
      // A kind that CreateArcSet does not make is left out of the copy, while Load refuses the
      // whole record for it.
      if (!child) continue;
      child->CopyExcept(from);
      child->m_pRepKey = key;
      sets.push_back(std::move(child));
      // A null is pushed for a setting without a mesh, so that meshes[i] always belongs to
      // sets[i]. The index may differ from the source's: if source child 1 is skipped, source
      // child 2 becomes entry 1 in both lists.
      meshes.push_back(from->GetResultMesh() ? CopyMesh(from->GetResultMesh(), key) : nullptr);
    }
    children = std::make_unique<CRepArray>();
  }

  DeleteResultMesh();
  ResultMesh = mesh.release();
  if (children) {
    for (size_t i = 0; i < sets.size(); ++i) {
      sets[i]->SetResultMesh(meshes[i].release());
      children->Add(sets[i].release());
    }
    ChildMesh = children.release();
  }
}

void CStg4DanInfo::EmptyResult() {
  delete MinSlip;
  // Nulled because the destructor deletes MinSlip as well.
  MinSlip = nullptr;
  DeleteResultMesh();
  MinFs = NO_VALUE;
  CenterX = NO_VALUE;
  CenterY = NO_VALUE;
  Radius = NO_VALUE;
  Hide = 0;
  Title.Empty();
}

bool CStg4DanInfo::IsInstalled(int member) const {
  // The range test comes first, so a negative index never reaches the unsigned comparison below.
  if (member < 0 || member >= HkCount) return false;
  for (int k = 0; k < ExcludeHk.GetSize(); ++k)
    if (ExcludeHk.GetAt(k) == static_cast<UINT>(member)) return false;
  return true;
}

// Excluded members can leave gaps, so count may be smaller than high - low + 1. With HkCount 5 and
// members 0 and 3 excluded, members 1, 2 and 4 remain: low 1, high 4, count 3.
void CStg4DanInfo::GetHokyozaiID(int& low, int& high, int& count) const {
  low = -1;
  high = -1;
  count = 0;
  for (int i = 0; i < HkCount; ++i) {
    if (!IsInstalled(i)) continue;
    if (count == 0) low = i;
    high = i;
    ++count;
  }
}

void CStg4DanInfo::Serialize(CArchive& ar) {
  // The same document version steers writing and reading; below 700 the archive is not touched in
  // either direction.
  const int version = _talGetDocVer();
  if (version < 700) return;
  if (ar.IsStoring())
    Store(ar, version);
  else
    Load(ar, version);
}

// The order, the widths and the version limits here must match Load exactly, since the record has
// no field names to find its place by. Title is not written, and Load leaves it alone.
void CStg4DanInfo::Store(CArchive& ar, int version) const {
  ar << Hyoukou << MinFs << static_cast<std::int32_t>(HkCount);
  if (version >= 733) ar << CenterX << CenterY << Radius;
  if (version >= 1140) {
    ar << static_cast<std::int32_t>(DigStage) << static_cast<std::int32_t>(Hide);
    ar << static_cast<std::int32_t>(ExcludeHk.GetSize());
    for (int i = 0; i < ExcludeHk.GetSize(); ++i) ar << static_cast<std::int32_t>(ExcludeHk.GetAt(i));
  }
  if (version >= 1142) {
    ar << static_cast<std::int32_t>(ResultMesh ? 1 : 0);
    if (ResultMesh) {
      // The result type is written only along with the step's own mesh.
      ar << static_cast<std::int32_t>(ResultMesh->GetRepType());
      ResultMesh->Serialize(ar, version);
    }
    const int n = ChildMesh ? ChildMesh->GetSize() : 0;
    ar << static_cast<std::int32_t>(n);
    for (int i = 0; i < n; ++i) {
      CArcSetRadius* child = ChildMesh->GetChild(i);
      ar << static_cast<std::int32_t>(child->WhatKind());
      child->Serialize(ar);
      // A setting without a mesh writes an empty one, so each entry has the same three parts:
      // kind, settings, mesh. After loading, such a setting has an empty mesh instead of none.
      CRepMesh empty;
      CRepMesh* mesh = child->GetResultMesh() ? child->GetResultMesh() : &empty;
      mesh->Serialize(ar, version);
    }
  }
}

void CStg4DanInfo::Load(CArchive& ar, int version) {
  double hyoukou = NO_VALUE, minFs = NO_VALUE;
  std::int32_t hkCount = 0;
  ar >> hyoukou >> minFs >> hkCount;
  // The fields newer versions added start from the step's current values, so an older record keeps
  // them: version 720 reads the elevation, the minimum and the member count but leaves the circle
  // as it was.
  double cx = CenterX, cy = CenterY, r = Radius;
  if (version >= 733) ar >> cx >> cy >> r;
  std::int32_t digStage = DigStage, hide = Hide;
  CUIntArray exclude;
  bool readExclude = false;
  if (version >= 1140) {
    std::int32_t n = 0;
    ar >> digStage >> hide >> n;
    const int count = ar.CheckCount(n, 4);
    for (int i = 0; i < count; ++i) {
      std::int32_t id = 0;
      ar >> id;
      exclude.Add(static_cast<UINT>(id));
    }
    readExclude = true;
  }
  std::unique_ptr<CRepMesh> mesh;
  std::vector<std::unique_ptr<CArcSetRadius>> sets;
  std::vector<std::unique_ptr<CRepMesh>> meshes;
  const bool readMeshes = version >= 1142;
  if (readMeshes) {
    std::int32_t hasMesh = 0;
    ar >> hasMesh;
    // The settings' meshes take this type too; it stays 0 when the record has no mesh of the
    // step's own.
    std::int32_t repType = 0;
    if (hasMesh != 0) {
      ar >> repType;
      mesh = std::make_unique<CRepMesh>();
      mesh->SetRepType(repType);
      mesh->Serialize(ar, version);
    }
    std::int32_t n = 0;
    ar >> n;
    const int count = ar.CheckCount(n, kMinChildBytes);
    for (int i = 0; i < count; ++i) {
      std::int32_t kind = -1;
      ar >> kind;
      std::unique_ptr<CArcSetRadius> child(CRepEngine::CreateArcSet(kind, nullptr));
      // Reading cannot go on past an unknown kind, as the length of its settings is not known and
      // the entries after it could not be found.
      if (!child) CArchive::ThrowBadSchema("extension search of unknown kind");
      child->Serialize(ar);
      auto childMesh = std::make_unique<CRepMesh>();
      childMesh->SetRepType(repType);
      childMesh->Serialize(ar, version);
      sets.push_back(std::move(child));
      meshes.push_back(std::move(childMesh));
    }
  }

  // Everything was read: take it over.
  Hyoukou = hyoukou;
  MinFs = minFs;
  HkCount = hkCount;
  CenterX = cx;
  CenterY = cy;
  Radius = r;
  DigStage = digStage;
  Hide = hide;
  // Replaced only if the record had a list, even an empty one; before version 1140 the current
  // exclusions stay.
  if (readExclude) ExcludeHk = exclude;
  // From version 1142 the record decides alone: if it holds no meshes, the old ones are still
  // dropped. An older record leaves them in place.
  if (readMeshes) {
    DeleteResultMesh();
    ResultMesh = mesh.release();
    // Without settings ChildMesh stays null, as DeleteResultMesh left it.
    if (!sets.empty()) {
      ChildMesh = new CRepArray;
      for (size_t i = 0; i < sets.size(); ++i) {
        sets[i]->SetResultMesh(meshes[i].release());
        ChildMesh->Add(sets[i].release());
      }
    }
  }
}
