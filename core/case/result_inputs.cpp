/*
 * Decides whether stored results still belong to a case's input, and asks the user before clearing
 * those that do not. Inputs are serialized into memory under LatestLayout, with names, marks and
 * list sorting neutralised or left out, so that a plain comparison of the bytes shows a change
 * that matters. Asking and clearing are separate steps joined by the list of cases that held
 * results. CStage2ConditionsKept uses both halves: it takes the bytes before an edit, compares
 * them afterwards and puts the old settings back on No.
 */
#include "core/case/result_inputs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/section/ground_line.h"
#include "core/section/soil_props.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "platform/core/archive.h"
#include "platform/core/arrays.h"
#include "platform/core/file.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/core/window.h"

bool HasResults(CCase& c, int fromStage) {
  if (fromStage <= 1) return !c.IsEmptyResult() || !c.IsEmptyResult(1);
  for (int stage = fromStage; stage <= 4; ++stage)
    if (!c.IsEmptyResult(stage)) return true;
  // The check after reinforcement lists its slips without a mesh too.
  if (fromStage <= 3 && c.GetStg3RepEng() && c.GetStg3RepEng()->GetSerialSize() > 0) return true;
  // The pattern in slot 3 counts only when asked from stage 2; with fromStage 3 it alone does not
  // make the case hold results.
  return fromStage == 2 && c.GetHkPattern(3) != nullptr;
}

namespace {
CString ClearQuestion(const CString& what, int fromStage) {
  static const char* const kStages[] = {"第１", "第２", "第３", "第４"};
  // Clamped to the four names of the table: 0 is worded as stage 1 and 7 as stage 4.
  const int stage = fromStage < 1 ? 1 : fromStage > 4 ? 4 : fromStage;
  return what + "が変更されました。\n" + kStages[stage - 1] + "ステージ以降の計算結果をすべてクリアしますか？";
}
void ClearFrom(CCase& c, int fromStage) { c.EmptyAllResult(fromStage); }
// The view drew what is gone: the meshes, the registered slips, the arrangement.
void RedrawAfterClear() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
}
}  // namespace

// False means either that there was nothing to clear or that the answer was No; the change itself
// stands in both cases.
bool AskClearResultsAfterChange(CCase& c, const CString& what, int fromStage) {
  if (!HasResults(c, fromStage)) return false;
  if (AfxMessageBox(ClearQuestion(what, fromStage), MB_YESNO) != IDYES) return false;
  ClearFrom(c, fromStage);
  RedrawAfterClear();
  return true;
}

bool AskClearAfterChange(const std::vector<CCase*>& cases, const CString& what, int fromStage,
                         std::vector<CCase*>& toClear) {
  // Emptied first, so that a No or a set of cases without results leaves no entries of an earlier
  // call for ClearResultsFrom.
  toClear.clear();
  std::vector<CCase*> holding;
  for (CCase* c : cases)
    if (c && HasResults(*c, fromStage)) holding.push_back(c);
  if (holding.empty()) return true;
  if (AfxMessageBox(ClearQuestion(what, fromStage), MB_YESNO) != IDYES) return false;
  toClear = std::move(holding);
  return true;
}

// The entries are dereferenced without a check, so none may be null; AskClearAfterChange leaves
// null cases out of its list. The redraw is asked for once, after the last case is cleared.
void ClearResultsFrom(const std::vector<CCase*>& cases, int fromStage) {
  if (cases.empty()) return;
  for (CCase* c : cases) ClearFrom(*c, fromStage);
  RedrawAfterClear();
}

bool ConfirmClearAfterChange(const std::vector<CCase*>& cases, const CString& what, int fromStage) {
  std::vector<CCase*> toClear;
  if (!AskClearAfterChange(cases, what, fromStage, toClear)) return false;
  ClearResultsFrom(toClear, fromStage);
  return true;
}

namespace {
// Every field goes into the comparison, whatever layout the project was read in.
class LatestLayout {
 public:
  LatestLayout() { _talSetDocVer(std::numeric_limits<int>::max()); }
  ~LatestLayout() { _talSetDocVer(saved_); }
  LatestLayout(const LatestLayout&) = delete;
  LatestLayout& operator=(const LatestLayout&) = delete;

 private:
  // Initialised before the constructor's body runs, so it holds the version in force before the
  // switch.
  const int saved_ = _talGetDocVer();
};
}  // namespace

std::string TerrainInputBytes(CCase& c) {
  LatestLayout latest;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  for (int kind = 0; kind < CCase::SHAPE_KINDS; ++kind) {
    CShapeArray* shapes = c.GetSpArray(kind);
    const int n = shapes ? shapes->GetSize() : 0;
    // The count keeps the kinds apart: a shape moved from the end of one kind to the start of the
    // next changes two counts.
    ar << static_cast<std::int32_t>(n);
    for (int i = 0; i < n; ++i) {
      CShape* s = shapes->GetAt(i);
      std::unique_ptr<CShape> copy(s ? s->Copy() : nullptr);
      if (!copy) continue;
      // The name and the flags are removed from the copy only; the case's own shape keeps them.
      copy->SetName(CString());
      if (auto* ground = dynamic_cast<CSpTikei*>(copy.get())) ground->m_hataage.RemoveAll();
      copy->Serialize(ar);
    }
    // Every load counts and a stratum line is only being edited: for the
    // other kinds the active shape is the one calculated.
    const bool activeCounts = kind != SHAPE_LOAD && kind != SHAPE_STRATUM_LINE;
    // For loads and stratum lines -1 is written, so selecting another load leaves the bytes as
    // they were.
    ar << static_cast<std::int32_t>(activeCounts && shapes ? shapes->GetActiveShapeId() : -1);
  }
  ar << static_cast<std::int32_t>(c.IsEnableHaraTikei());
  return file.GetBytes();
}

bool SameSkinFriction(const CTisoProp& a, const CTisoProp& b) { return a.m_tauP == b.m_tauP; }

bool SameSoilForStability(const CTisoProp& a, const CTisoProp& b) {
  // Compared exactly, without the tolerance Near gives the arrangements.
  return a.m_gammaT == b.m_gammaT && a.m_gammaSat == b.m_gammaSat && a.m_phi == b.m_phi && a.m_c == b.m_c &&
         a.m_c0 == b.m_c0 && a.m_bUseCoef == b.m_bUseCoef && a.m_coefK == b.m_coefK &&
         a.m_baseLevel == b.m_baseLevel && a.m_bNoPass == b.m_bNoPass;
}

namespace {
std::string FacingBytes(const CHanJouken& conditions) {
  LatestLayout latest;
  CHanJouken copy(conditions);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  copy.Serialize(ar, std::numeric_limits<int>::max());
  return file.GetBytes();
}
}  // namespace

bool SameFacingConditions(const CHanJouken& a, const CHanJouken& b) { return FacingBytes(a) == FacingBytes(b); }

std::string Stage2ConditionBytes(const CStg2Engine& e) {
  LatestLayout latest;
  CStg2Engine settings;
  settings.Copy(const_cast<CStg2Engine*>(&e));
  // Zeroed in the copy, so two engines that differ only in how their list is shown give equal
  // bytes, and the list of e keeps its filters and order.
  settings.ResultFilterFs = 0;
  settings.ResultFilterHan = 0;
  for (int& key : settings.SortKey) key = 0;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  settings.Serialize(ar);
  // Added behind the serialized settings, so that a change of the counted slips alone also shows.
  for (int slip : e.TaisyoSuberi) ar << static_cast<std::int32_t>(slip);
  return file.GetBytes();
}

std::string SearchSettingBytes(CRepEngine& e, SearchShape shape) {
  LatestLayout latest;
  // Read after latest has switched the version; taken before it, the project's own version would
  // go to the Serialize calls below.
  const int version = _talGetDocVer();
  // The straight-line search set, which the circle methods leave alone.
  constexpr int kLineKind = 6;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << static_cast<std::int32_t>(e.m_aryFutuukaSou.GetSize());
  for (int i = 0; i < e.m_aryFutuukaSou.GetSize(); ++i) ar << static_cast<std::uint32_t>(e.m_aryFutuukaSou[i]);
  e.m_Limit.Store(ar);
  e.m_PassLine.Serialize(ar);
  e.m_NotLine.Serialize(ar);
  // What is written above belongs to both shapes. A line search whose slot holds no CArcSetLine1
  // adds nothing to it.
  if (shape == SearchShape::kCircle) {
    ar << static_cast<std::int32_t>(e.m_nSelArcSet);
    e.m_EnkoMulti.Serialize(ar, version);
    // Each circle set present is written, selected or not, so editing a method that is not
    // selected also counts as a change.
    for (int kind = 0; kind < CRepEngine::ARCSET_COUNT; ++kind)
      if (kind != kLineKind && e.m_pArcSet[kind]) e.m_pArcSet[kind]->Serialize(ar);
  } else if (auto* line = dynamic_cast<CArcSetLine1*>(e.m_pArcSet[kLineKind])) {
    // The batch inputs' memory and choices make no line of their own.
    line->m_aryLine.Serialize(ar, version);
    line->m_HeadList.Serialize(ar);
    line->m_SingleSet.Serialize(ar, version);
    ar << static_cast<std::int32_t>(line->m_nHeadSource) << static_cast<std::int32_t>(line->m_bSingle);
  }
  return file.GetBytes();
}

namespace {
std::string ArrangementBytes(const CHokyoPattern& p) {
  LatestLayout latest;
  std::unique_ptr<CHokyoPattern> copy(p.CopyObject(true));
  if (!copy) return std::string();
  // Cleared in the copy, so the same arrangement with and without its mark compares equal.
  copy->SetRegist(0);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  copy->Serialize(ar);
  return file.GetBytes();
}
}  // namespace

bool SameArrangement(const CHokyoPattern& a, const CHokyoPattern& b) { return ArrangementBytes(a) == ArrangementBytes(b); }

namespace {
// The member specs and head parts the rows refer to, as stored.
template <class Pack>
std::string PackBytes(const CTypedPtrArray<CPtrArray, Pack*>& packs) {
  LatestLayout latest;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << static_cast<std::int32_t>(packs.GetSize());
  for (const Pack* pack : packs) {
    Pack copy(*pack);
    copy.Serialize(ar);
  }
  return file.GetBytes();
}
// An absolute tolerance: 1.5 and 1.5000005 are the same, 1.5 and 1.50001 are not.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6; }
}  // namespace

bool SameArrangementToWorkFrom(CHokyoPattern& a, CHokyoPattern& b) {
  // The loop below indexes b by the row count of a, so it relies on IsSame having turned away a
  // pair with different rows.
  if (!a.IsSame(&b)) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (a.GetHokyozaiPtr(i)->GetUse() != b.GetHokyozaiPtr(i)->GetUse()) return false;
  if (!Near(a.GetSuiheiKankaku(), b.GetSuiheiKankaku()) || !Near(a.GetTateKankaku(), b.GetTateKankaku()) ||
      a.GetDansuu() != b.GetDansuu() || !Near(a.GetKakudo(), b.GetKakudo()) ||
      !Near(a.GetKentouL(), b.GetKentouL()) || a.GetUseCount() != b.GetUseCount() ||
      a.GetSTypeCount() != b.GetSTypeCount() || a.GetTypeSendan() != b.GetTypeSendan())
    return false;
  // The packs are compared in their stored order: the same packs listed differently count as
  // another arrangement.
  if (PackBytes(a.m_aryKikakuPac) != PackBytes(b.m_aryKikakuPac) ||
      PackBytes(a.m_aryPartsPac) != PackBytes(b.m_aryPartsPac))
    return false;
  // The facing the governing slip's check chose, by size and by product.
  if ((a.IsHan() != 0) != (b.IsHan() != 0)) return false;
  // The names count only where there is a facing; two arrangements without one match whatever
  // names they hold.
  return !a.IsHan() || (a.GetHanSizeNameMax() == b.GetHanSizeNameMax() &&
                        a.GetHanKikakuNameMax() == b.GetHanKikakuNameMax());
}

// Must be constructed before the dialog writes to the engine. The copy serves to restore the
// settings and the bytes to compare them. Case and engine are not owned and must outlive this
// object.
CStage2ConditionsKept::CStage2ConditionsKept(CCase* c, CStg2Engine* e) : case_(c), engine_(e) {
  if (!engine_) return;
  kept_ = std::make_unique<CStg2Engine>();
  kept_->Copy(engine_);
  before_ = Stage2ConditionBytes(*engine_);
}

// Defined here because the header only declares CStg2Engine, and unique_ptr needs the complete
// type to delete it.
CStage2ConditionsKept::~CStage2ConditionsKept() = default;

bool CStage2ConditionsKept::Confirm(const CString& what) {
  // Goes by the values at this moment: a setting changed and then put back raises no question.
  if (!engine_ || !case_ || Stage2ConditionBytes(*engine_) == before_) return true;
  if (ConfirmClearAfterChange({case_}, what, 2)) return true;
  engine_->ResetMatName();
  // kept_ and before_ stay as first taken, so after a No the dialog can write again and call
  // Confirm against the same starting point.
  engine_->Copy(kept_.get());
  return false;
}
