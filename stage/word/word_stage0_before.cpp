// The reinforcement chapter of the complete Word report (報告書): its driver,
// and the stability of the slope before reinforcement on the case's
// specified slip surface: the section figure with Fs, Fsp and Pr and the
// slice totals, the formulas of the slice method, and the back-calculation
// of the surface's strength with the safety-factor calculation that follows
// from the strength found.
#include <memory>

#include "core/case/case.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Runs the reinforcement chapter section by section and writes its first one, the slope before
// reinforcement. Values go into named fields with HanField and a later HanBlock writes the block
// that shows them, so fields are set first, and a field keeps its value until it is set again.
// WordStage0BeforeFs picks the path from the construction method and from whether the slip surface
// is specified or searched for. The back-calculation helpers take a slice list the caller has
// prepared, so the SERAC bodies can share them. Condition indices are 0 for normal, 1 for
// earthquake and 2 for temporary.
constexpr int kBeforeSerac = 3;  // the SERAC construction method
const CRect kBeforeFigure(0, 0, 960, 600);
}  // namespace

// The call order is the order of the sections in the report. The case pointer is tested here
// because the construction method is read directly; without a case the SERAC length section is
// skipped and the other sections are still called.
void CStagePrintWord::WordStage0Reinforcement() {
  WordStage0BeforeFs();
  WordStage0ArrangeCond();
  WordStage0ResistanceRes();
  WordStage0ArrangeResistance();
  if (m_pCase && m_pCase->GetKohoType() == kBeforeSerac) WordStage0ArrangeResistanceLengthSvl();
  WordStage0Resist();
  WordStage0Shear();
  WordStage0Check();
  WordStage0Frame();
}

// The page break and heading come before the test for a case, so the heading appears even when
// there is nothing to put under it.
void CStagePrintWord::WordStage0BeforeFs() {
  PageReturn();
  HanBlock("ＺＰ＿ＢＥＦＯＲＥ＿ＦＳ", 5);
  if (!m_pCase) return;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  if (m_pCase->GetKohoType() == kBeforeSerac) {
    // The repeated SERAC body writes the formula section itself, so calling
    // WordStage0BeforeFormula here as well would print it twice.
    if (repeat) {
      WordStage0BeforeFsEnkoSvl();
      return;
    }
    WordStage0BeforeFsSitei();
    WordStage0BeforeFormula();
    WordStage0BeforeFsSiteiSvl();
    return;
  }
  if (repeat) {
    WordStage0BeforeFsEnko();
    return;
  }
  WordStage0BeforeFsSitei();
  WordStage0BeforeFsGyaku();
}

void CStagePrintWord::WordStage0BeforeFsSitei() {
  CCase* c = m_pCase;
  if (!c) return;
  const int selector = c->GetKentouNQK(2);
  // Index of the condition without earthquake: a temporary case reads GetPFs(2), other cases
  // GetPFs(0). The earthquake values are read with index 1 further down.
  const int m = c->IsKasetu() ? 2 : 0;
  // Slices that cannot be built leave the totals unset; the blocks are
  // written all the same.
  CSliceList list;
  list.CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);

  CreateBitmapWord("DANMEN_SPECIF", kBeforeFigure);
  HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 21);
  HanField("Ｍｅｔｈｏｄ", c->GetSikiName(1));
  HanField("Ｍｏｄｅ", selector == 2 ? "仮設" : "常時");
  // With both conditions on the page the field names take the suffix Ｎ or Ｑ, and a longer block
  // with room for both sets is used.
  const bool both = selector == 1;
  // Entered analysis results are shown as stored in the case. The slice list and the driver are
  // not consulted, so this form has no N, U, L or A.
  if (c->IsInpKaiseki()) {
    HanField(both ? "ＦｓＮ" : "Ｆｓ", SetWordDbl(c->GetSiteiFs(m), 13));
    HanField(both ? "ＦｓｐＮ" : "Ｆｓｐ", SetWordDbl(c->GetPFs(m), 13));
    HanField(both ? "ＰｒＮ" : "Ｐｒ", SetWordDbl(c->GetSiteiPr(m), 25));
    HanField(both ? "ＳＮ" : "Ｓ", SetWordDbl(c->GetKaisekiS(m), 28));
    HanField(both ? "ＴＮ" : "Ｔ", SetWordDbl(c->GetKaisekiT(m), 29));
    if (!both) {
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 8);
      return;
    }
    HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
    HanField("ＦｓＱ", SetWordDbl(c->GetSiteiFs(1), 13));
    HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 13));
    HanField("ＰｒＱ", SetWordDbl(c->GetSiteiPr(1), 25));
    HanField("ＳＱ", SetWordDbl(c->GetKaisekiS(1), 28));
    HanField("ＴＱ", SetWordDbl(c->GetKaisekiT(1), 29));
    HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ", 9);
    return;
  }
  // Starting from NO_VALUE keeps a result that the calculation leaves unset distinguishable from a
  // real zero. One call covers both conditions, which is why both required factors are passed.
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE;
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(m), c->GetPFs(1), &list, nullptr, nullptr, nullptr, 1);
  HanField(both ? "ＦｓＮ" : "Ｆｓ", SetWordDbl(fs, 13));
  HanField(both ? "ＦｓｐＮ" : "Ｆｓｐ", SetWordDbl(c->GetPFs(m), 13));
  HanField(both ? "ＰｒＮ" : "Ｐｒ", SetWordDbl(pr, 25));
  HanField(both ? "ＳＮ" : "Ｓ", SetWordDbl(list.GetTotalS(), 28));
  HanField(both ? "ＴＮ" : "Ｔ", SetWordDbl(list.GetTotalT(0), 29));
  HanField(both ? "ＮＮ" : "Ｎ", SetWordDbl(list.GetTotalN(0), 24));
  HanField("Ｕ", SetWordDbl(list.GetTotalU(), 31));
  HanField("Ｌ", SetWordDbl(list.GetTotalL(), 22));
  HanField("Ａ", SetWordDbl(list.GetTotalA(), 1));
  if (!both) {
    HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 13);
    return;
  }
  HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
  HanField("ＦｓＱ", SetWordDbl(fsQ, 13));
  HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 13));
  HanField("ＰｒＱ", SetWordDbl(prQ, 25));
  HanField("ＳＱ", SetWordDbl(list.GetTotalS(1), 28));
  HanField("ＴＱ", SetWordDbl(list.GetTotalT(1), 29));
  HanField("ＮＱ", SetWordDbl(list.GetTotalN(1), 24));
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 14);
}

void CStagePrintWord::WordStage0BeforeFormula() {
  CCase* c = m_pCase;
  if (!c) return;
  // A specified surface with entered results gets no formula section. A repeated search gets it
  // whatever that setting is.
  if (!c->IsRepeatCase() && c->IsInpKaiseki() == 1) return;
  PageReturn();
  HanField("Ｍｅｔｈｏｄ", c->GetSikiName(0));
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ", 9);
  m_bKasetu = c->IsKasetu();
  m_bQuake = c->IsQuake();
  // Chooses where Fsp stands in the Pr formula: in the denominator or in the numerator.
  const bool denom = CCase::IsSikiBunbo() != 0;
  auto group = [&](const char* mode, bool quake) {
    HanField("Ｍｏｄｅ", mode);
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", 2);
    if (quake) {
      HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ", 2);
      HanBlock(denom ? "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＤＥＮＯＭ" : "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＭＯＬＥＣ", 2);
      return;
    }
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", 2);
    HanBlock(denom ? "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ" : "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", 2);
  };
  // The temporary case is tested first, so it wins over an earthquake flag that is also set. The
  // earthquake branch writes two formula groups but one parameter list, requested with 1, after
  // both.
  if (m_bKasetu) {
    group("仮設", false);
    WordStage1FormulaParam(2, true);
  } else if (m_bQuake) {
    group("常時", false);
    group("地震時", true);
    WordStage1FormulaParam(1, true);
  } else {
    group("常時", false);
    WordStage1FormulaParam(0, true);
  }
}

// ---- Back-calculated strength ----

void CStagePrintWord::WordStage0BeforeCalcFs(CSliceList* list, bool quake, bool whole, double fs, double fsp,
                                             double pr) {
  // Lays out a calculation whose results are already known: fs, fsp and pr come from the caller
  // and are not recomputed. The whole form shows Fs from the totals N, U, L and T, the other form
  // from the sums S and T. The mode, and for the whole form C and tanφ, must already be in their
  // fields.
  const bool denom = CCase::IsSikiBunbo() != 0;
  PageReturn();
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ", 2);
  if (whole) {
    HanField("Ｎ", SetWordDbl(quake ? list->GetTotal().Nq : list->GetTotalN(0), 24));
    HanField("Ｕ", SetWordDbl(list->GetTotalU(), 31));
    HanField("Ｌ", SetWordDbl(list->GetTotalL(), 57));
    HanField("Ｔ", SetWordDbl(quake ? list->GetTotal().Tq : list->GetTotalT(0), 29));
    HanField("Ｆｓ", SetWordDbl(fs, 13));
    if (quake) {
      HanField("Ｎｅ", SetWordDbl(list->GetTotalNe(), 24));
      HanField("Ｔｅ", SetWordDbl(list->GetTotalTe(), 29));
    }
  } else {
    HanField("Ｓ", SetWordDbl(list->GetTotalS(quake ? 1 : 0), 28));
    HanField("Ｔ", SetWordDbl(list->GetTotalT(quake ? 1 : 0), 29));
    HanField("Ｆｓ", SetWordDbl(fs, 13));
  }
  // The suffix is shared by the Fs and Pr blocks. For example, whole and quake give ＡＬＬ＿Ｑ, so the
  // Pr block is ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＤＥＮＯＭ with 6 lines, or the ＿ＭＯＬＥＣ one with 5.
  const char* kind = whole ? (quake ? "ＡＬＬ＿Ｑ" : "ＡＬＬ＿Ｎ") : (quake ? "ＰＡＲＴ＿Ｑ" : "ＰＡＲＴ＿Ｎ");
  HanBlock((CString("ＺＰ＿ＣＡＬＣ＿ＦＳ＿") + kind).c_str(), 6);
  HanField("Ｆｓｐ", SetWordDbl(fsp, 13));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＰＲ", 2);
  HanField("Ｐｒ", SetWordDbl(pr, 25));
  // Fsp in the numerator: the earthquake form of the whole surface takes a
  // line more than the others.
  const int molec = whole && quake ? 5 : 4;
  HanBlock((CString("ＺＰ＿ＣＡＬＣ＿ＰＲ＿") + kind + (denom ? "＿ＤＥＮＯＭ" : "＿ＭＯＬＥＣ")).c_str(),
           denom ? 6 : molec);
}

void CStagePrintWord::WordStage0BeforeCalcParam(bool withSum) {
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", 4);
  WordFormulaParamU();
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", 8);
  if (withSum) HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ", 3);
}

void CStagePrintWord::WordStage0BeforeRevInputs(CSliceList* list, int condition) {
  CCase* c = m_pCase;
  const RESULTSLICE& r = list->GetTotal();
  HanField("Ｆｓ０", SetWordDbl(c->GetStg1EnginePtr()->SiteiFs0, 13));
  HanField("Ｃ", SetWordDbl(c->GetGyakuC(0), 3));
  // Conditions 0 and 2 both read total 0; the slice totals tell apart just earthquake and no
  // earthquake.
  HanField("Ｔ", SetWordDbl(list->GetTotalT(condition == 1 ? 1 : 0), 29));
  HanField("Ｌ", SetWordDbl(r.GyakuL, 57));
  HanField("ＮＵ", SetWordDbl(r.GyakuNU, 24));
  HanField("ｔａｎφ", SetWordDbl(c->GetGyakuTanFai(0), 11));
}

void CStagePrintWord::WordStage0BeforeRevEquation(CSliceList* list, int condition, bool uniform, double commonC) {
  CCase* c = m_pCase;
  const bool q = condition == 1;
  PageReturn();
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", 2);
  const bool whole = c->IsIncludeRevOnly();
  if (!whole) HanField("Ｓ", SetWordDbl(list->GetTotal().GyakuS, 28));
  const CString base = CString("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿") + (whole ? "ＡＬＬ" : "ＰＡＲＴ");
  HanBlock((base + (q ? "＿Ｑ" : "＿Ｎ")).c_str(), 2);
  // Type 2 solves for φ, other types for C. A whole surface of type 2 under earthquake thus ends
  // in ＡＬＬ＿φＱ.
  const CString solved = c->GetGyakuType() == 2 ? "＿φ" : "＿Ｃ";
  HanBlock((base + solved + (q ? "Ｑ" : "Ｎ")).c_str(), 8);
  // Set after the equation block, which needs the C from WordStage0BeforeRevInputs. From here on
  // the field holds the cohesion common to the slices, for the calculation that follows.
  if (uniform) HanField("Ｃ", SetWordDbl(commonC, 3));
  HanField("φ", SetWordDbl(c->GetGyakuFai(0), 10));
  CreateBitmapWord("DIAGRAM_SPECIF_CFAI", CRect(0, 0, 500, 450));
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", 24);
}

void CStagePrintWord::WordStage0BeforeFsGyaku() {
  CCase* c = m_pCase;
  // Without a back-calculation type, or with no part of the surface under back-calculation, the
  // section is left out entirely, page break included.
  if (!c || c->GetGyakuType() == 0 || !c->IsIncludeRev()) return;
  const int condition = c->GetGyakuNQK();
  const int m = c->IsKasetu() ? 2 : 0;
  CSliceList list;
  c->GetStg1EnginePtr()->SetSliceListParamSitei(&list);
  Ccf common;
  const bool uniform = c->IsSliceListDouitu(&list, &common);

  // The earthquake back-calculation names its condition as well: without
  // it the heading would carry whatever mode was set last.
  if (condition == 2) HanField("Ｍｏｄｅ", "仮設時");
  else if (condition == 0) HanField("Ｍｏｄｅ", "常時");
  else if (condition == 1) HanField("Ｍｏｄｅ", "地震時");
  WordStage0BeforeRevInputs(&list, condition);
  WordStage0BeforeRevEquation(&list, condition, uniform, common.C);

  // The whole form needs one strength for the entire surface: the slices must agree, and the
  // back-calculation must cover them alone. The sum note depends on the second condition only.
  const bool whole = c->IsIncludeRevOnly() && uniform;
  const bool sum = !c->IsIncludeRevOnly();
  WordStage0BeforeCalcFs(&list, false, whole, c->GetSiteiFs(m), c->GetPFs(m), c->GetSiteiPr(m));
  WordStage0BeforeCalcParam(sum);
  if (!c->IsQuake()) return;
  // The mode has to be set again before the second calculation, or its heading would repeat the
  // earlier one.
  HanField("Ｍｏｄｅ", "地震時");
  WordStage0BeforeCalcFs(&list, true, whole, c->GetSiteiFs(1), c->GetPFs(1), c->GetSiteiPr(1));
  WordStage0BeforeCalcParam(sum);
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 8);
}
