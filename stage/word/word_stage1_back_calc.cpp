// The back-calculation chapter of the specified slip in the stage-1 Word
// report: how C or φ of the soil to be back-calculated follows from the
// assumed safety factor Fs0 (Fs0·ΣT = ΣS of the other slices + C·ΣL +
// tanφ·Σ(N − U) of the back-calculated ones), the legend of its terms, the
// C–tanφ diagram with the strength obtained, and the safety factor of the
// slip surface computed again with that strength.
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/result_slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// The text of "Ｍｏｄｅ" of a back-calculation condition ("" for another).
CString BackCalcModeText(int condition) {
  switch (condition) {
    case 0: return "常時";
    case 1: return "地震時";
    case 2: return "仮設";
    default: return CString();
  }
}
}  // namespace

void CStagePrintWord::WordStage1SpecifRev() {
  if (!m_pCase || !m_pCase->IsIncludeRev()) return;
  // A back-calculation whose Fs0 is not set (read as no value) is left out,
  // as the printed report leaves it: its C or φ would stand beside no Fs0.
  if (!m_pCase->GetStg1EnginePtr()->IsSiteiFs0()) return;
  const int condition = m_pCase->GetGyakuNQK();
  const bool whole = m_pCase->IsIncludeRevOnly();
  const char* relation = nullptr;
  if (condition == 0 || condition == 2)
    relation = whole ? "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ" : "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｎ";
  else if (condition == 1)
    relation = whole ? "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｑ" : "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｑ";
  switch (m_nGyakuType) {
    case 1:
    case 2:
      HanField("Ｍｏｄｅ", BackCalcModeText(condition));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", 4);
      if (relation) HanBlock(relation, 2);
      if (m_nGyakuType == 1)
        WordStage1SpecifRevC();
      else
        WordStage1SpecifRevFai();
      PageReturn();
      WordStage1SpecifRevDiagram();
      WordStage1SpecifRevFs();
      break;
    case 0:
      HanField("Ｃ", SetWordDbl(m_pCase->GetGyakuC(0), 3));
      HanField("ｔａｎφ", SetWordDbl(m_pCase->GetGyakuTanFai(0), 11));
      HanField("φ", SetWordDbl(m_pCase->GetGyakuFai(0), 10));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿Ｃφ", 7);
      break;
    default: break;
  }
  PageReturn();
}

void CStagePrintWord::WordStage1SpecifRevC() { SpecifRevBackCalc(false); }
void CStagePrintWord::WordStage1SpecifRevFai() { SpecifRevBackCalc(true); }

// The two back-calculations differ in their block names only.
void CStagePrintWord::SpecifRevBackCalc(bool fai) {
  if (!m_pCase) return;
  CStg1Engine* engine = m_pCase->GetStg1EnginePtr();
  const int condition = m_pCase->GetGyakuNQK();
  const bool whole = m_pCase->IsIncludeRevOnly();
  auto list = std::make_unique<CSliceList>();
  engine->SetSliceListParamSitei(list.get());
  HanField("Ｆｓ０", SetWordDbl(engine->SiteiFs0, 13));
  if (condition >= 0 && condition <= 2) {
    const RESULTSLICE& r = list->GetTotal();
    HanField("Ｃ", SetWordDbl(m_pCase->GetGyakuC(0), 3));
    HanField("ｔａｎφ", SetWordDbl(m_pCase->GetGyakuTanFai(0), 11));
    HanField("Ｌ", SetWordDbl(r.GyakuL, 57));
    HanField("ＮＵ", SetWordDbl(r.GyakuNU, 24));
    HanField("Ｔ", SetWordDbl(list->GetTotalT(condition), 29));
    if (!whole) HanField("Ｓ", SetWordDbl(r.GyakuS, 28));
    // [fai][quake][part]
    static const char* const kBlocks[2][2][2] = {
        {{"ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿ＣＮ", "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿ＣＮ"},
         {"ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿ＣＱ", "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿ＣＱ"}},
        {{"ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿φＮ", "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿φＮ"},
         {"ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿φＱ", "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿φＱ"}},
    };
    HanBlock(ZpBlock(kBlocks[fai ? 1 : 0][condition == 1 ? 1 : 0][whole ? 0 : 1]).c_str(), 8);
  }
  WordStage1SpecifRevParam(condition, whole);
}

void CStagePrintWord::WordStage1SpecifRevParam(int kind, bool whole) {
  RevParamLegend(ZpBlock("ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ").c_str(), kind, whole);
}

void CStagePrintWord::RevParamLegend(const char* first, int kind, bool whole) {
  HanBlock(first, 4);
  WordFormulaParamU();
  HanBlock(ZpBlock("ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＤＥＴＡＩＬ").c_str(), 7);
  if (kind == 1) HanBlock(ZpBlock("ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ").c_str(), 9);
  if (!whole) HanBlock(ZpBlock("ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ").c_str(), 3);
}

void CStagePrintWord::WordStage1SpecifRevDiagram() {
  if (!m_pCase) return;
  CreateBitmapWord("DIAGRAM_SPECIF_CFAI", CRect(0, 0, 500, 400));
  HanField("Ｃ", SetWordDbl(m_pCase->GetGyakuC(0), 3));
  HanField("ｔａｎφ", SetWordDbl(m_pCase->GetGyakuTanFai(0), 11));
  HanField("φ", SetWordDbl(m_pCase->GetGyakuFai(0), 10));
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", 23);
}

void CStagePrintWord::WordStage1SpecifRevFs() {
  if (!m_pCase) return;
  const int condition = m_pCase->GetGyakuNQK();
  auto list = std::make_unique<CSliceList>();
  m_pCase->GetStg1EnginePtr()->SetSliceListParamSitei(list.get());
  HanField("Ｆｓ", SetWordDbl(condition >= 0 && condition <= 2 ? m_pCase->GetSiteiFs(condition) : NO_VALUE, 13));
  if (condition < 0 || condition > 2) return;
  Ccf cf;
  const bool quake = condition == 1;
  if (m_pCase->IsSliceListDouitu(list.get(), &cf)) {
    const double tanFai = cf.Fai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(TanFai(cf.Fai), 11);
    HanField("Ｎ", SetWordDbl(list->GetTotalN(condition), 24));
    HanField("Ｕ", SetWordDbl(list->GetTotalU(), 31));
    HanField("ｔａｎφ", SetWordDbl(tanFai, 11));
    HanField("Ｃ", SetWordDbl(cf.C, 3));
    HanField("Ｌ", SetWordDbl(list->GetTotalL(), 22));
    HanField("Ｔ", SetWordDbl(list->GetTotalT(condition), 29));
    HanBlock(quake ? "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｑ" : "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｎ", 8);
  } else {
    HanField("Ｓ", SetWordDbl(list->GetTotalS(condition), 28));
    HanField("Ｔ", SetWordDbl(list->GetTotalT(condition), 29));
    HanBlock(quake ? "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＰＡＲＴ＿Ｑ" : "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＰＡＲＴ＿Ｎ", 6);
  }
}
