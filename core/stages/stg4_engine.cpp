/*
 * Keeps the stage-4 settings and the four step lists, and moves them with the search engine's
 * record to and from a document. Serialize picks the layout by document version: Store and Load
 * from 752 on, Store7 and Load7 below. Each writer and its reader must keep the same field order
 * and the same version tests, as nothing in the record names a field. Readers fill local settings
 * and step lists first, and change the engine only after the last item was read. Terrain, slip
 * copies and hide flags are then derived from what was taken over.
 */
#include "core/stages/stg4_engine.h"

#include <cstdint>

#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi_work.h"
#include "core/stages/condition_limits.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/archive.h"
#include "platform/core/ui.h"

namespace {

// The least a stored step takes: elevation, minimum Fs and member count.
constexpr size_t kMinStepBytes = 8 + 8 + 4;

std::int32_t I32(int v) { return static_cast<std::int32_t>(v); }

// The conditions as the construction-stage dialog keeps them: a stored
// value outside its range is read as no value.
double ReadFsa(CArchive& ar, int loadCase) {
  return cond_limits::Read(ar, cond_limits::kStage4Fs, cond_limits::ConstructionFsa(loadCase));
}
double ReadPfs(CArchive& ar) { return cond_limits::Read(ar, cond_limits::kStage4Fs, cond_limits::kConstructionFspUnset); }
double ReadMyu(CArchive& ar) { return cond_limits::Read(ar, cond_limits::kMyu, cond_limits::kConstructionMyuUnset); }
double ReadRamda(CArchive& ar) {
  return cond_limits::Read(ar, cond_limits::kRamda, cond_limits::kConstructionRamdaUnset);
}
double ReadStrength(CArchive& ar) {
  return cond_limits::Read(ar, cond_limits::kStrength, cond_limits::kConstructionSckUnset);
}
double ReadBond(CArchive& ar, int loadCase) {
  return cond_limits::Read(ar, cond_limits::kBond, cond_limits::ConstructionTauc(loadCase));
}

}  // namespace

// Init already calls into the search engine, so that object has to exist before the body runs. The
// result type is set after Init, which does not set it itself.
CStg4Engine::CStg4Engine() : m_pRepEngine(std::make_unique<CRepEngine>()) {
  Init();
  m_pRepEngine->SetRepType(REPTYPE_SEKOU);
}

// The lists hold plain pointers that no array destructor frees, so the steps and the working
// arrangement are deleted here, while the search engine still exists.
CStg4Engine::~CStg4Engine() { DeleteResultAll(); }

void CStg4Engine::SetCasePtr(CCase* c) {
  CStgEngineBase::SetCasePtr(c);
  m_pRepEngine->SetCasePtr(c);
}

void CStg4Engine::Init() {
  m_set = Settings();
  m_bShowDlg = 0;
  m_pTikeiBackup = nullptr;
  m_pSuiiBackup = nullptr;
  m_pSelDanInfo = nullptr;
  m_pDlgDanInfo = nullptr;
  m_pRepEngine->Init();
  DeleteResultAll();
}

void CStg4Engine::DeleteResultAll() {
  m_pRepEngine->DeleteResultAll();
  SetWorkHkPattern(nullptr);
  EmptyDanInfo(-1);
}

void CStg4Engine::SetWorkHkPattern(CHokyoPattern* p) {
  // Handing in the arrangement already held must do nothing: going on would delete it and then
  // keep a pointer to freed memory.
  if (p == m_pWorkPattern) return;
  delete m_pWorkPattern;
  m_pWorkPattern = p;
}

void CStg4Engine::EmptyDanInfo(int mode) {
  for (int m = 0; m < MODE_COUNT; ++m) {
    if (mode != -1 && mode != m) continue;
    for (int i = 0; i < m_aryDan[m].GetSize(); ++i) delete m_aryDan[m].GetAt(i);
    m_aryDan[m].RemoveAll();
  }
  // Cleared whichever list was emptied, because either pointer may refer to a step of any list.
  m_pSelDanInfo = nullptr;
  m_pDlgDanInfo = nullptr;
}

CStg4DanInfo* CStg4Engine::GetDanInfo(int index, int mode) const {
  if (mode == -1) mode = m_set.CurSyousa;
  // The range is tested after -1 was replaced, since CurSyousa is taken from documents unchecked
  // and can itself lie outside 0 to 3.
  if (mode < 0 || mode >= MODE_COUNT) return nullptr;
  if (index < 0 || index >= m_aryDan[mode].GetSize()) return nullptr;
  return m_aryDan[mode].GetAt(index);
}

int CStg4Engine::GetDanSize(int mode) const {
  if (mode == -1) mode = m_set.CurSyousa;
  if (mode < 0 || mode >= MODE_COUNT) return 0;
  return m_aryDan[mode].GetSize();
}

void CStg4Engine::Copy(CStgEngineBase* base) {
  auto* src = dynamic_cast<CStg4Engine*>(base);
  // A null pointer or an engine of another stage fails the cast and copies nothing. Copying from
  // itself is refused because EmptyDanInfo would delete the steps before they were read.
  if (src == nullptr || src == this) return;
  const int keepLimit = m_set.LimitTopLevel;
  m_set = src->m_set;
  m_set.LimitTopLevel = keepLimit;
  for (int m = 0; m < MODE_COUNT; ++m) {
    EmptyDanInfo(m);
    for (int i = 0; i < src->m_aryDan[m].GetSize(); ++i) {
      auto* step = new CStg4DanInfo;
      step->Copy(src->m_aryDan[m].GetAt(i));
      m_aryDan[m].Add(step);
    }
    CreateTikeiOnly(m);
  }
  m_pRepEngine->Copy(src->m_pRepEngine.get());
}

// ---- Persistence ----

void CStg4Engine::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring()) {
    if (version >= 752)
      Store(ar, version);
    else
      Store7(ar, version);
  } else {
    if (version >= 752)
      Load(ar, version);
    else
      Load7(ar, version);
  }
}

void CStg4Engine::StoreSteps(CArchive& ar, const DanArray& list) {
  ar << I32(list.GetSize());
  for (int i = 0; i < list.GetSize(); ++i) list.GetAt(i)->Serialize(ar);
}

void CStg4Engine::LoadSteps(CArchive& ar, StepList& out) {
  // The count is checked against the smallest step, 8 + 8 + 4 = 20 bytes, before any step is
  // allocated.
  const int count = ar.CheckCount(ar.ReadInt(), kMinStepBytes);
  for (int i = 0; i < count; ++i) {
    // Steps stay in smart pointers while reading, so a record that breaks off halfway frees those
    // already read.
    auto step = std::make_unique<CStg4DanInfo>();
    step->Serialize(ar);
    out.push_back(std::move(step));
  }
}

void CStg4Engine::TakeSteps(StepList (&lists)[MODE_COUNT]) {
  // Room for them first: none is let go of before the array holds it.
  for (int m = 0; m < MODE_COUNT; ++m) m_aryDan[m].vec().reserve(lists[m].size());
  // The old steps go only after the reservations, which may throw, have succeeded. Add must not
  // need memory afterwards, because release has already given up ownership; this holds as long as
  // RemoveAll keeps the capacity.
  EmptyDanInfo(-1);
  for (int m = 0; m < MODE_COUNT; ++m)
    for (auto& step : lists[m]) m_aryDan[m].Add(step.release());
}

void CStg4Engine::Store(CArchive& ar, int version) {
  const Settings& s = m_set;
  ar << I32(s.SckId);
  ar << s.Fsa[0] << s.Fsa[1] << s.Fsa[2] << s.Myu << s.Ramda;
  ar << I32(s.Kasetu);
  // Fields added later sit in the middle of the record. Version 1100, for example, writes
  // HikinukiType (from 807) and the four filter values (from 1020), but not this one.
  if (version >= 1120) ar << I32(s.Fusyoku);
  ar << I32(s.Katan);
  if (version >= 807) ar << I32(s.HikinukiType);
  ar << s.Pfs;
  // Written as type, height and length for one mode after the other, not as three separate arrays.
  for (int i = 0; i < 3; ++i) ar << I32(s.TypeKussaku[i]) << s.Hikou[i] << s.Syanaga[i];
  ar << s.Pitch4 << s.firstLev;
  ar << I32(s.CurSyousa) << I32(s.KeepAllResult);
  ar << I32(s.LimitTopLevel) << I32(s.Suiatu);
  ar << s.Kyodo << s.Futyaku[0] << s.Futyaku[1] << s.Futyaku[2];
  for (const DanArray& list : m_aryDan) StoreSteps(ar, list);
  if (version >= 1020) ar << I32(s.HideDan) << I32(s.HideN) << I32(s.HideKussaku) << I32(s.HideSounyuu);
  m_pRepEngine->Serialize(ar);
}

void CStg4Engine::Load(CArchive& ar, int version) {
  // Everything is read aside; the engine takes it over once the search
  // engine's record, the last item, was read whole.
  Settings s = m_set;
  s.SckId = ar.ReadInt();
  for (int i = 0; i < 3; ++i) s.Fsa[i] = ReadFsa(ar, i);
  s.Myu = ReadMyu(ar);
  s.Ramda = ReadRamda(ar);
  s.Kasetu = ar.ReadInt();
  // A field the version lacks keeps the engine's present value, because s started as a copy of
  // m_set; Load7 falls back to the defaults instead.
  if (version >= 1120) s.Fusyoku = ar.ReadInt();
  s.Katan = ar.ReadInt();
  if (version >= 807) s.HikinukiType = ar.ReadInt();
  s.Pfs = ReadPfs(ar);
  for (int i = 0; i < 3; ++i) {
    s.TypeKussaku[i] = ar.ReadInt();
    s.Hikou[i] = ar.ReadDouble();
    s.Syanaga[i] = ar.ReadDouble();
  }
  s.Pitch4 = ar.ReadDouble();
  s.firstLev = ar.ReadDouble();
  s.CurSyousa = ar.ReadInt();
  s.KeepAllResult = ar.ReadInt();
  s.LimitTopLevel = ar.ReadInt();
  s.Suiatu = ar.ReadInt();
  s.Kyodo = ReadStrength(ar);
  for (int i = 0; i < 3; ++i) s.Futyaku[i] = ReadBond(ar, i);
  StepList lists[MODE_COUNT];
  for (StepList& list : lists) LoadSteps(ar, list);
  if (version >= 1020) {
    s.HideDan = ar.ReadInt();
    s.HideN = ar.ReadInt();
    s.HideKussaku = ar.ReadInt();
    s.HideSounyuu = ar.ReadInt();
  }
  // All-or-nothing by itself; the last thing that can fail.
  m_pRepEngine->Serialize(ar);

  m_set = s;
  TakeSteps(lists);
  RebuildTikeiAll();
  // Needs the search engine's record read first, as the display key comes from there.
  if (version >= 1142) RebuildStepSlips();
  // Runs after TakeSteps because it marks steps in the lists. Version 1150 gets both slips and
  // this conversion; version 1200 gets slips only and keeps the filter as read.
  if (version < 1200) HideFilterToSteps();
}

// Marks rows of the simple and basic lists only. Hide is set but never cleared, so a step already
// hidden stays hidden. The filter goes back to its defaults last, since the marking depends on it.
void CStg4Engine::HideFilterToSteps() {
  for (int m = 0; m < 2; ++m) {
    for (int k = 0; k < m_aryDan[m].GetSize(); ++k)
      if (IsHiddenByFilter(k)) m_aryDan[m].GetAt(k)->Hide = 1;
  }
  m_set.HideDan = 0;
  m_set.HideN = 1;
  m_set.HideKussaku = 0;
  m_set.HideSounyuu = 0;
}

void CStg4Engine::Store7(CArchive& ar, int version) {
  const Settings& s = m_set;
  if (version >= 700) {
    ar << I32(s.SckId) << s.Fsa[0] << s.Fsa[1];
    if (version >= 732) ar << s.Fsa[2];
    ar << s.Myu << s.Ramda << I32(s.Kasetu);
    if (version >= 750) ar << I32(s.Katan);
    ar << s.Pfs << s.Hikou[0] << s.Hikou[1];
    ar << s.Pitch4 << s.firstLev << I32(s.CurSyousa) << I32(s.KeepAllResult) << I32(s.LimitTopLevel)
       << I32(s.Suiatu);
    ar << s.Kyodo << s.Futyaku[0] << s.Futyaku[1];
    if (version >= 732) ar << s.Futyaku[2];
    for (const DanArray& list : m_aryDan) StoreSteps(ar, list);
  } else {
    // Layouts below 700 have no place for index 1 of Fsa and Futyaku, nor for the step lists.
    ar << I32(s.SckId) << s.Fsa[0] << s.Fsa[2] << s.Myu << s.Ramda;
    // Zeros fill positions that Load7 reads and drops. Version 20 writes an int, then an int and a
    // double; version 50 only the latter pair; version 200 writes Kasetu instead.
    if (version < 28) ar << I32(0);
    if (version < 103) ar << I32(0) << 0.0;
    if (version >= 103) ar << I32(s.Kasetu);
    ar << s.Pfs << 0.0 << s.Hikou[0] << s.Hikou[1] << s.Pitch4 << s.firstLev;
    ar << I32(s.CurSyousa) << I32(s.KeepAllResult) << I32(s.LimitTopLevel);
    if (version >= 30) ar << I32(s.Suiatu);
    if (version >= 300) ar << s.Kyodo << s.Futyaku[0] << s.Futyaku[2];
  }
  m_pRepEngine->Serialize(ar);
}

void CStg4Engine::Load7(CArchive& ar, int version) {
  // Reading an old layout starts from the defaults.
  Settings s;
  StepList lists[MODE_COUNT];
  if (version >= 700) {
    s.SckId = ar.ReadInt();
    s.Fsa[0] = ReadFsa(ar, 0);
    s.Fsa[1] = ReadFsa(ar, 1);
    // Below 732 only two values exist, so the third repeats the second: 2.0 and 1.5 give 1.5 at
    // index 2. The checks use index 2 whenever Kasetu is set. Futyaku is filled the same way.
    s.Fsa[2] = version >= 732 ? ReadFsa(ar, 2) : s.Fsa[1];
    s.Myu = ReadMyu(ar);
    s.Ramda = ReadRamda(ar);
    s.Kasetu = ar.ReadInt();
    s.Katan = version >= 750 ? ar.ReadInt() : 0;
    s.Pfs = ReadPfs(ar);
    s.Hikou[0] = ar.ReadDouble();
    s.Hikou[1] = ar.ReadDouble();
    s.Pitch4 = ar.ReadDouble();
    s.firstLev = ar.ReadDouble();
    s.CurSyousa = ar.ReadInt();
    s.KeepAllResult = ar.ReadInt();
    s.LimitTopLevel = ar.ReadInt();
    s.Suiatu = ar.ReadInt();
    s.Kyodo = ReadStrength(ar);
    s.Futyaku[0] = ReadBond(ar, 0);
    s.Futyaku[1] = ReadBond(ar, 1);
    s.Futyaku[2] = version >= 732 ? ReadBond(ar, 2) : s.Futyaku[1];
    for (StepList& list : lists) LoadSteps(ar, list);
  } else {
    s.SckId = ar.ReadInt();
    s.Fsa[0] = ReadFsa(ar, 0);
    s.Fsa[2] = ReadFsa(ar, 2);
    s.Myu = ReadMyu(ar);
    s.Ramda = ReadRamda(ar);
    if (version < 28) ar.ReadInt();
    // Kasetu is not in these layouts and keeps its default of 1.
    if (version < 103) {
      ar.ReadInt();
      ar.ReadDouble();
    } else {
      s.Kasetu = ar.ReadInt();
    }
    s.Pfs = ReadPfs(ar);
    ar.ReadDouble();
    s.Hikou[0] = ar.ReadDouble();
    s.Hikou[1] = ar.ReadDouble();
    s.Pitch4 = ar.ReadDouble();
    s.firstLev = ar.ReadDouble();
    s.CurSyousa = ar.ReadInt();
    s.KeepAllResult = ar.ReadInt();
    s.LimitTopLevel = ar.ReadInt();
    if (version >= 30) s.Suiatu = ar.ReadInt();
    if (version >= 300) {
      s.Kyodo = ReadStrength(ar);
      s.Futyaku[0] = ReadBond(ar, 0);
      s.Futyaku[2] = ReadBond(ar, 2);
    }
  }
  // The search engine is read into a fresh one so that a failed read leaves
  // the engine as it was.
  auto rep = std::make_unique<CRepEngine>();
  rep->SetRepType(REPTYPE_SEKOU);
  // The case is carried over from the engine about to be replaced, since a fresh one has none.
  rep->SetCasePtr(m_pRepEngine->GetCasePtr());
  rep->Serialize(ar);

  // Has to come before the three assignments below: it resets the settings and empties the lists,
  // and would wipe what was just read.
  Init();
  // Deletes the former search engine, so pointers got earlier from GetRepEngine are no longer
  // valid. Load keeps the same object.
  m_pRepEngine = std::move(rep);
  m_set = s;
  TakeSteps(lists);
  RebuildTikeiAll();
  // Needs no version test, as Load7 serves only versions below 752. The filter holds its defaults
  // here, because those layouts do not store it.
  HideFilterToSteps();
}

namespace {

// Lends a step's meshes to the search engine for one lookup and takes them
// back on leaving, so the engine's own results stay as they were and the
// step keeps owning its meshes.
class LentMeshes {
 public:
  LentMeshes(CRepEngine* rep, CStg4DanInfo* step)
      : rep_(rep), mesh_(rep->m_pResultMesh), children_(rep->m_pChildMesh) {
    rep_->m_pResultMesh = step->ResultMesh;
    rep_->m_pChildMesh = step->ChildMesh;
  }
  // Also runs when copying the slip throws; otherwise the engine would keep pointers to meshes the
  // step owns.
  ~LentMeshes() {
    rep_->m_pResultMesh = mesh_;
    rep_->m_pChildMesh = children_;
  }
  LentMeshes(const LentMeshes&) = delete;
  LentMeshes& operator=(const LentMeshes&) = delete;

 private:
  CRepEngine* rep_;
  CRepMesh* mesh_;
  CRepArray* children_;
};

}  // namespace

void CStg4Engine::RebuildStepSlips() {
  CWaitCursor wait;
  CRepKey* key = m_pRepEngine->GetRepKey();
  for (const DanArray& list : m_aryDan) {
    for (int i = 0; i < list.GetSize(); ++i) {
      CStg4DanInfo* step = list.GetAt(i);
      if (step->ResultMesh) step->ResultMesh->SetTypicalPoint(key);
      if (step->ChildMesh)
        for (int k = 0; k < step->ChildMesh->GetSize(); ++k) {
          // A child entry may be null or have no result mesh, so both are tested.
          CArcSetRadius* child = step->ChildMesh->GetChild(k);
          if (child && child->GetResultMesh()) child->GetResultMesh()->SetTypicalPoint(key);
        }
      CShape* slip = nullptr;
      {
        LentMeshes lent(m_pRepEngine.get(), step);
        // The step deletes its MinSlip, so it needs a copy of its own. The inner block ends the
        // loan before the step is changed.
        if (CSpSuberiWork* minimum = m_pRepEngine->GetSuberiMinFs(0)) slip = minimum->Copy();
      }
      // The old slip goes only after the new copy was made. Without a minimum the step ends with
      // null, not with an outdated slip.
      delete step->MinSlip;
      step->MinSlip = slip;
    }
  }
  // Done once at the end, when the meshes of all steps have taken the display key.
  DanInfoRemakeContour();
}
