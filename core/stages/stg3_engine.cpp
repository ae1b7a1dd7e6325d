/*
 * Passes the stage-3 operations on to the one search engine held in HokyoEngine, and adds the
 * layered figure and the tab-separated result text. The search engine keeps the settings, the
 * results and the stored record, so the stage has no second copy to hold in step. The adopted
 * arrangement comes from the case, which SetCasePtr therefore gives both to the base class and to
 * the search engine. Registration marks sit on the listed results: ClearEnkoInfo takes them off
 * and GetStrResult shows them.
 */
#include "core/stages/stg3_engine.h"

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_drawn_area.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace {

// Registration keys of stage-3 slip surfaces.
bool IsRegisteredMark(int mark) { return mark == 3 || mark == 4 || mark == 5; }

// "%.3lf\t", or "\t" alone for a value not set.
CString OptionalValue(double v) {
  // The tab is written even without a value, so the columns after it stay under their headings.
  if (v == NO_VALUE) return CString("\t");
  return Format("%.3lf\t", v);
}

}  // namespace

// The search engine is built in the initialiser list because Init uses it at once.
CStg3Engine::CStg3Engine() : HokyoEngine(std::make_unique<CRepEngine>()) {
  Init();
  HokyoEngine->SetRepType(REPTYPE_HOKYO);
}

// Defined here, where CRepEngine is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CStg3Engine::~CStg3Engine() = default;

void CStg3Engine::SetCasePtr(CCase* c) {
  CStgEngineBase::SetCasePtr(c);
  HokyoEngine->SetCasePtr(c);
}

void CStg3Engine::Init() { HokyoEngine->Init(); }

void CStg3Engine::Copy(CStgEngineBase* base) {
  auto* src = dynamic_cast<CStg3Engine*>(base);
  // The cast also gives null for a null base, so that case ends here too.
  if (src == nullptr || src == this) return;
  HokyoEngine->Copy(src->HokyoEngine.get());
}

void CStg3Engine::DeleteResultAll() { HokyoEngine->DeleteResultAll(); }

void CStg3Engine::Draw(ViewInf* view) { HokyoEngine->Draw(view, true, true); }

void CStg3Engine::Draw(ViewInf* view, bool mesh, bool labels) {
  const CRepKey* key = HokyoEngine->GetRepKey();
  // Without a display key the figure counts as not showing all, and the members go underneath.
  const bool showAll = key != nullptr && key->m_bDrawListed;
  CHokyoPattern* pattern = GetSelectedHkPattern();
  CCase* c = GetCasePtr();
  // The members' numbers keep out of the search's grid and bands drawn
  // over them.
  if (!showAll && pattern != nullptr && mesh) TellSearchDrawnArea(view, HokyoEngine.get());
  if (!showAll && pattern != nullptr) pattern->Draw(view, c, true, true);
  // Drawn after the members underneath and before the search, so the surfaces lie over the areas.
  if (c != nullptr) c->GetStg2EnginePtr()->DrawArea(view, labels);
  HokyoEngine->Draw(view, mesh, true);
  // Shown over every surface, the members stay in sight.
  if (showAll && pattern != nullptr) pattern->Draw(view, c, true, true);
}

CHokyoPattern* CStg3Engine::GetSelectedHkPattern() const {
  CCase* c = GetCasePtr();
  return c != nullptr ? c->GetHkPattern(3) : nullptr;
}

void CStg3Engine::ClearEnkoInfo(CCase* c, long key, bool marks) {
  if (c != nullptr) c->SetSuberiST3(static_cast<int>(key), nullptr);
  if (!marks) return;
  for (void* item : *HokyoEngine->GetSerial(false)) {
    auto* point = static_cast<CRepPoint*>(item);
    // -1 is none of the marks IsRegisteredMark accepts, so the row loses its ○ in GetStrResult.
    if (point != nullptr && point->GetABC() == key) point->SetABC(-1);
  }
}

CRepMesh* CStg3Engine::GetResultMesh() const { return HokyoEngine->GetResultMesh(); }

CPtrArray* CStg3Engine::GetSerialRes() const { return &HokyoEngine->m_arySerial; }

void CStg3Engine::Serialize(CArchive& ar) {
  // The search engine's record is the whole record. Its reader builds what
  // it reads aside and takes it over only when the record is whole, starting
  // from the current settings for what an older layout lacks.
  HokyoEngine->Serialize(ar);
}

CString CStg3Engine::GetStrResult(int quake, int style, int /*methodType*/) const {
  static const char kForceHeads[] =
      "すべり抵抗力 S(kN/m)\t滑動力 T(kN/m)\t補強材抵抗力 Sr(kN/m)\t補強前安全率 Fs\t補強後安全率 Fs\t"
      "せん断力 τ(kN/m)\t引張り力 Td(kN/本)\t";
  // The tabs keep the groups over their columns: 常時 has six and the next group opens with a
  // seventh, matching the seven columns of kForceHeads.
  CString text = style != 0 ? "登録\t直線すべり\t\t\t\t常時\t\t\t\t\t\t" : "登録\t円弧\t\t\t\t常時\t\t\t\t\t\t";
  if (quake != 0) text += "\t地震時\t\t\t\t\t\t";
  text += "\tのり面工";
  text += style != 0 ? "\n\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚(m)\t"
                     : "\n\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t";
  if (quake != 0) text += kForceHeads;
  text += kForceHeads;
  text += "\n";

  const int digits = CUnitFilter::ValidDigit(13);
  // The doubled percent signs survive this first formatting and only the digits are filled in:
  // with digits 3 the result is "%.2lf\t%.2lf\t%.3lf\t%.3lf\t%.3lf\t".
  const CString force = Format("%%.2lf\t%%.2lf\t%%.3lf\t%%.%dlf\t%%.%dlf\t", digits, digits);
  const CPtrArray* list = GetSerialRes();
  for (int n = 0; n < list->GetSize(); ++n) {
    // The list holds untyped pointers, so each goes back to CRepPoint first; only then can the
    // dynamic cast pick out the reinforced results.
    const auto* p = dynamic_cast<const CRepPointHokyo*>(static_cast<const CRepPoint*>(list->GetAt(n)));
    if (p == nullptr) continue;
    text += IsRegisteredMark(p->GetABC()) ? "○\t" : "\t";
    const CDPoint at = p->GetPoint();
    text += Format("%.3lf\t%.3lf\t%.3lf\t%.3lf\t", at.x, at.y, p->GetRadius(), p->GetDepth());
    const int cases = quake != 0 ? 2 : 1;
    // Case 0 fills the 常時 columns and case 1 the 地震時 ones, in the order of the first heading row.
    for (int cs = 0; cs < cases; ++cs) {
      text += Format(force.c_str(), p->GetS(cs), p->GetT(cs), p->GetSr(cs), p->GetFs(cs), p->GetFsAfter(cs));
      text += OptionalValue(p->GetTau(cs));
      text += OptionalValue(p->GetTd(cs));
    }
    // Without this value the facing judgement is not asked for, and the last column says that
    // there is no Td.
    if (p->GetTo() == NO_VALUE) {
      text += "Td なし\t";
    } else {
      const int judge = p->GetHanJudge();
      text += judge == 0 ? "OK\t" : judge == 1 ? "OUT\t" : "－\t";
    }
    text += "\n";
  }
  return text;
}
