// The sections of chapters 3 to 5 of the design-method report: their fixed
// names and whether each is printed for the case. The printed contents, the
// chapters and the Word writer all ask here, so they always agree.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/load.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "stage/controller/stage_base.h"

namespace {
constexpr int kDesignKohoSerac = 3;

const char* const kDesignChapter3[] = {"土質条件",
                                       "補強斜面の計画安全率",
                                       "補強材",
                                       "極限周面摩擦抵抗と安全率",
                                       "補強材と注入材の許容付着応力",
                                       "補強材の引張り力の低減係数",
                                       "補強材の配置間隔、配置密度",
                                       "補強材の許容補強材力",
                                       "のり面工の低減係数",
                                       "削孔径",
                                       "設計に考慮する荷重",
                                       "設計水平震度"};
const char* const kDesignChapter4[] = {"補強前斜面の安全性評価",
                                       "切土補強土工法の配置検討",
                                       "補強材配置後の安全性評価",
                                       "補強材の配置仕様と各補強材の抵抗力",
                                       "補強材の計算",
                                       "せん断に対する検討",
                                       "補強後の斜面の安全率",
                                       "のり面工の設計"};
const char* const kDesignChapter5[] = {"検討条件", "検討結果"};

// The array length is deduced from the argument, so the range check follows the table when names
// are added or removed. An item outside it gives an empty string instead of reading past the end.
template <size_t N>
CString DesignSectionName(const char* const (&names)[N], int item) {
  return item >= 0 && item < static_cast<int>(N) ? CString(names[item]) : CString();
}
}  // namespace

// Chapters and items count from zero here, so index 2 is the report's chapter 3 and item 0 its
// first section. The item tests in IsEnableFor use these same positions, so reordering a name
// table means changing those tests too.
CString CStageBase::GetMokujiName(int chapter, int item) {
  switch (chapter) {
    case 2: return DesignSectionName(kDesignChapter3, item);
    case 3: return DesignSectionName(kDesignChapter4, item);
    case 4: return DesignSectionName(kDesignChapter5, item);
    default: return CString();
  }
}

int CStageBase::IsEnable(int chapter, int item) { return IsEnableFor(m_pCase, chapter, item); }

int CStageBase::IsEnableFor(CCase* c, int chapter, int item) {
  // Chapters without rules of their own count as printed, and so does every section when there is
  // no case.
  if (chapter < 2 || chapter > 4) return 1;
  if (!c) return 1;
  if (chapter == 2) {
    // The loads section needs at least one load with valid settings. Shapes of another type fail
    // the cast and are passed over, and a missing or empty array gives 0.
    if (item == 10) {
      CShapeArray* loads = c->GetSpArray(SHAPE_LOAD);
      for (int i = 0; loads && i < loads->GetSize(); ++i) {
        auto* load = dynamic_cast<CSpKaju*>(loads->GetAt(i));
        if (load && load->IsValidSettings()) return 1;
      }
      return 0;
    }
    // The seismic coefficient section needs an earthquake case that is not a temporary one.
    if (item == 11) return c->IsQuake() && !c->IsKasetu() ? 1 : 0;
    return 1;
  }
  if (chapter == 3) {
    if (item == 5) return c->GetStg2EnginePtr()->GetTypeSendan() == 0 ? 1 : 0;
    // The section on the safety factor after reinforcement depends on a slip result being present,
    // held under index 4 for method 3 and under index 3 for the others.
    if (item == 6) return c->GetSuberiST3(c->GetKohoType() == kDesignKohoSerac ? 4 : 3) ? 1 : 0;
    if (item == 7) {
      // Either of the two facing checks is enough to keep the section; the pattern below can still
      // rule it out. Without a pattern the section stays.
      if (!c->IsHanCalc(3, 0) && !c->IsHanCalc(2, 0)) return 0;
      // Sprayed facings and the two sprayed-product families have no facing design.
      CHokyoPattern* p = c->GetHkPattern(2);
      if (p && (p->IsFuki() || p->IsCjm() || p->IsBask())) return 0;
      return 1;
    }
    return 1;
  }
  CStg4Engine* e = c->GetStg4EnginePtr();
  if (!e) return 0;
  const int mode = e->GetCurSyousa();
  // The item is not consulted for this chapter: its conditions and results appear or vanish
  // together, depending on whether the current mode has results. A mode outside 0 to 3 counts as
  // printed.
  if (mode >= 0 && mode <= 3) return e->IsResultEmpty(mode) ? 0 : 1;
  return 1;
}
