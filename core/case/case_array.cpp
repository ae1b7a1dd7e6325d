#include "core/case/case_array.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_holder.h"
#include "core/case/read_unset.h"
#include "core/case/required_forces.h"
#include "core/geometry/library_globals.h"
#include "facing/products/han_file.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

constexpr int kTableVersion = 757;   // the table of case starts, from this version
constexpr int kActiveVersion = 430;  // the active slot, from this version

// The records of files below version 700 carry a class-wide option of the
// cases; a block that fails to read gives the option back its value.
class KeepClassOptions {
 public:
  KeepClassOptions() : sikiBunbo_(CCase::IsSikiBunbo()) {}
  ~KeepClassOptions() {
    if (!done_) CCase::SetSikiBunbo(sikiBunbo_);
  }
  KeepClassOptions(const KeepClassOptions&) = delete;
  KeepClassOptions& operator=(const KeepClassOptions&) = delete;
  void Done() { done_ = true; }

 private:
  int sikiBunbo_;
  bool done_ = false;
};

}  // namespace

CCaseArray::CCaseArray() { CreateCase(true); }

CCaseArray::~CCaseArray() {
  if (Project() == this) SetProject(nullptr);
}

namespace {
CCaseArray* g_projectCases = nullptr;
}  // namespace

CCaseArray* CCaseArray::Project() { return g_projectCases; }

void CCaseArray::SetProject(CCaseArray* cases) { g_projectCases = cases; }

void CCaseArray::CreateCase(bool withBasicShapes) {
  // The new ten are made first: memory that runs out meanwhile leaves the
  // old ones, and what points at them, as they were.
  std::vector<std::unique_ptr<CCase>> made;
  made.reserve(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    made.push_back(std::make_unique<CCase>());
    if (withBasicShapes) made.back()->CreateBasicShapeSet();
  }
  // Whatever keeps a case lets go while the ten are still whole.
  for (auto& c : m_cases) c->TellHolders();
  m_cases.swap(made);
  made.clear();
  m_activeCase = 0;
  m_bChangedOnRead = false;
  SetDefaultCaseName();
  m_compare.Init();
}

CCase* CCaseArray::GetCase(int slot) const {
  if (slot < 0 || slot >= GetSize()) return nullptr;
  return m_cases[static_cast<size_t>(slot)].get();
}

void CCaseArray::SetActiveCaseId(int slot) {
  if (slot < 0 || slot >= GetSize()) return;
  for (auto& c : m_cases) c->SetActive(0);
  m_activeCase = slot;
  GetCase(slot)->SetActive(1);
  // The windows kept over another case follow the active one.
  CCaseHolder::TellAllActivated(GetCase(slot));
}

int CCaseArray::FindMatchPtr(const CCase* c) const {
  for (int i = 0; i < GetSize(); ++i)
    if (m_cases[static_cast<size_t>(i)].get() == c) return i;
  return -1;
}

void CCaseArray::SetDefaultCaseName() {
  for (int i = 0; i < GetSize(); ++i) {
    CString name = Format("No.%d", i + 1);
    GetCase(i)->SetName(name);
    GetCase(i)->SetDefName(name);
  }
}

CCase* CCaseArray::CaseNameToPtr(const CString& name) const {
  for (auto& c : m_cases)
    if (c->GetName() == name) return c.get();
  return nullptr;
}

CString CCaseArray::GetUniqeCaseName(const CString& wanted) const {
  CString attempt = wanted;
  // Ten slots can bear at most ten names, so an eleventh try is always free.
  for (int n = 2; CaseNameToPtr(attempt) != nullptr; ++n) attempt = wanted + Format("(%d)", n);
  return attempt;
}

void CCaseArray::SetEstyFile(CEstyFile* file) {
  for (auto& c : m_cases) SetEstyFile(c.get(), file);
}

void CCaseArray::SetEstyFile(CCase* c, CEstyFile* file) {
  if (c) c->GetEstyManager()->SetEstyPointer(file);
}

void CCaseArray::SetHanFile(CHanFile* file) {
  for (auto& c : m_cases) SetHanFile(c.get(), file);
}

void CCaseArray::SetHanFile(CCase* c, CHanFile* file) {
  if (!c) return;
  if (!file) {
    c->SetHanDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  c->SetHanDB(&file->m_dbWaku, &file->m_dbNiji, &file->m_dbFuki, &file->m_dbCjm, &file->m_dbBask);
}

// ---- The case block ----

void CCaseArray::Serialize(CArchive& ar, CEstyFile* esty) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar, esty);
}

void CCaseArray::Store(CArchive& ar) {
  const int version = _talGetDocVer();
  std::uint64_t table = 0;
  std::int32_t starts[kSlots] = {};
  if (version >= kTableVersion) {
    ar.Flush();
    table = ar.GetPosition();
    for (int i = 0; i < kSlots; ++i) ar << std::int32_t(0);
  }
  for (int i = 0; i < kSlots; ++i) {
    ar.Flush();
    starts[i] = static_cast<std::int32_t>(ar.GetPosition());
    // The file holds the case's own ground, never a step's a window shows.
    CCase::OwnShapesScope own(GetCase(i));
    GetCase(i)->Serialize(ar);
  }
  ar << std::int32_t(m_activeCase);
  m_compare.Serialize(ar, version);
  if (version >= kTableVersion) {
    ar.Flush();
    const std::uint64_t end = ar.GetPosition();
    ar.Seek(table);
    for (std::int32_t s : starts) ar << s;
    ar.Flush();
    ar.Seek(end);
    ar.Flush();
  }
}

void CCaseArray::Load(CArchive& ar, CEstyFile* esty) {
  const int version = _talGetDocVer();
  KeepClassOptions options;
  if (version >= kTableVersion) {
    // The reader never seeks: the table is checked only so that a damaged
    // block is noticed before anything is read.
    const std::uint64_t length = ar.GetLength();
    for (int i = 0; i < kSlots; ++i) {
      std::int32_t start = 0;
      ar >> start;
      if (start < 0 || static_cast<std::uint64_t>(start) >= length) CArchive::ThrowBadSchema("case start table");
    }
  }
  std::vector<std::unique_ptr<CCase>> cases;
  std::vector<read_unset::CaseUnset> unset;
  bool outdatedFacing = false;
  // A display value the read put back within its dialog's range is the
  // project's, not yet the file's.
  cond_limits::ChangeLog displayChanges;
  for (int i = 0; i < kSlots; ++i) {
    auto c = std::make_unique<CCase>();
    CCase* old = GetCase(i);
    c->SetDefName(old ? old->GetDefName() : Format("No.%d", i + 1));
    c->SetName(c->GetDefName());
    if (old) {
      // The new case takes over what the application lent to the old one.
      c->SetHanDB(old->GetDBWaku(), old->GetDBNiji(), old->GetDBFuki(), old->GetDBCjm(), old->GetDBBask());
      c->AttachCurStage(old->GetCurStagePtr());
    }
    SetEstyFile(c.get(), esty);
    {
      cond_limits::UnsetLog log;
      c->Serialize(ar);
      // Told and cleared: what a check of the case uses, read as no value
      // or stored blank beside the results worked with it.
      std::vector<cond_limits::Unset> used = read_unset::Used(*c, log.Entries());
      std::vector<cond_limits::Unset> blank = read_unset::StoredBlanks(*c, used);
      if (!used.empty() || !blank.empty()) unset.push_back({i, c->GetName(), std::move(used), std::move(blank)});
    }
    if (c->CheckHanOld(version)) outdatedFacing = true;
    cases.push_back(std::move(c));
  }
  int active = 0;
  if (version >= kActiveVersion) {
    std::int32_t v = 0;
    ar >> v;
    // A slot outside the ten is damage: refused rather than used as an index.
    if (v < 0 || v >= kSlots) CArchive::ThrowBadSchema("active case");
    active = v;
  }
  // What an older layout does not hold keeps the values of a new project.
  CCaseCompare compare;
  compare.Serialize(ar, version);

  // What was worked with a condition read as no value goes with it.
  bool cleared = false;
  for (read_unset::CaseUnset& u : unset) {
    std::vector<cond_limits::Unset> resting = u.unset;
    resting.insert(resting.end(), u.blank.begin(), u.blank.end());
    u.cleared = read_unset::ClearResting(*cases[static_cast<size_t>(u.slot)], resting);
    cleared = cleared || u.cleared;
  }
  // A project written while a new Fsp left the search's Pr as they were
  // shows the Pr of the Fsp in force.
  for (auto& c : cases) RenewReadRequiredForces(*c);
  // Made while a failure still leaves the project as it was.
  const CString told = read_unset::Message(unset);
  std::vector<Notice> notices;
  if (outdatedFacing)
    notices.push_back(
        {"変更または削除されているのり面工の規格が選択されたファイルを読み込みました。\nよって、計算結果はクリアされますので注意してください。",
         MB_OK});
  if (!told.IsEmpty()) notices.push_back({told, MB_OK | MB_ICONWARNING});
  options.Done();
  for (auto& c : m_cases) c->TellHolders();
  m_cases = std::move(cases);
  m_activeCase = active;
  m_compare = compare;
  m_bChangedOnRead = cleared || displayChanges.Changed();
  m_readNotices.swap(notices);
}

void CCaseArray::TellRead() {
  std::vector<Notice> notices;
  notices.swap(m_readNotices);
  for (const Notice& n : notices) AfxMessageBox(n.text, n.type);
}
