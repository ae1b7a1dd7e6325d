// The formula chapter and the Fs and Pr calculation chapters of the stage-1
// Word report: the slice-method formulas with the legend of their terms, and
// for each printed load condition and reported slip surface the totals that
// enter Fs and Pr, with the table of totals per strength group.
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/result_slice.h"
#include "core/stability/slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kCalcSerac = 3;  // the SERAC construction method
// Page capacity for the strength-group table. A row is still written at m_nLine 45; at 46 nothing
// is left and the page turns.
constexpr int kCalcPageLines = 46;

// "(常時)" / "(地震時)" / "" of the calculation titles by load condition.
CString CalcTitleMode(int kind) {
  if (kind == 0) return "(常時)";
  if (kind == 1) return "(地震時)";
  // Condition 2 ends here too: a temporary case has no mode in its chapter title, although
  // CalcBlockMode names it in the Fs block.
  return CString();
}

// "常時" / "地震時" / "仮設時" of the Fs block by load condition.
CString CalcBlockMode(int kind) {
  if (kind == 0) return "常時";
  if (kind == 1) return "地震時";
  if (kind == 2) return "仮設時";
  return CString();
}

// The load conditions the calculation chapters print for a print model.
std::vector<int> CalcKindsOfModel(int model) {
  // Print models and load conditions are numbered differently from 2 upwards: model 2 means
  // conditions 0 and 1 together, and model 3 means condition 2. Pass on the results of this
  // function, never the model itself. An unknown model gives an empty list, so no calculation
  // chapter is printed.
  switch (model) {
    case 0: return {0};
    case 1: return {1};
    case 2: return {0, 1};
    case 3: return {2};
    default: return {};
  }
}
}  // namespace

// ---- Formula chapter ----

void CStagePrintWord::WordStage1Formula() {
  if (!m_pCase) return;
  HanField("Ｍｅｔｈｏｄ", m_pCase->GetSikiName(0));
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ", 9);
  // Selects the ＤＥＮＯＭ or ＭＯＬＥＣ form of the Pr formula. WordStage1CalcPrSub asks the same question,
  // so the formula chapter and the calculated values show the same form.
  const bool denom = CCase::IsSikiBunbo() != 0;
  // Ｍｏｄｅ has to be set before each call of this or of quake. Model 2 therefore sets it twice, once
  // before each group of formulas.
  auto normal = [&] {
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", 2);
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", 2);
    HanBlock(denom ? "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ" : "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", 2);
  };
  auto quake = [&] {
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", 2);
    HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ", 2);
    HanBlock(denom ? "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＤＥＮＯＭ" : "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＭＯＬＥＣ", 2);
  };
  // Stays -1 for an unknown model, which then gets neither formulas nor legend. Model 2 needs just
  // one legend, of kind 1, because that kind prints the normal terms and adds those of the
  // earthquake.
  int legend = -1;
  switch (m_nModel) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      normal();
      legend = 0;
      break;
    case 1:
      HanField("Ｍｏｄｅ", "地震時");
      quake();
      legend = 1;
      break;
    case 2:
      HanField("Ｍｏｄｅ", "常時");
      normal();
      HanField("Ｍｏｄｅ", "地震時");
      quake();
      legend = 1;
      break;
    case 3:
      HanField("Ｍｏｄｅ", "仮設");
      normal();
      legend = 2;
      break;
    default: break;
  }
  if (legend >= 0) WordStage1FormulaParam(legend, true);
  PageReturn();
}

// Kinds 0 and 2 give the same legend; only kind 1 appends the earthquake terms. The calculation
// chapters pass withHead as false because they insert a heading block of their own first.
void CStagePrintWord::WordStage1FormulaParam(int kind, bool withHead) {
  if (!m_pCase) return;
  if (withHead) HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", 4);
  WordFormulaParamU();
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", 9);
  if (kind == 1) HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 9);
}

// Builds a block name from the common prefix, the current m_zpInfix and the tail. Blocks named
// through this method follow the infix, while names written out in full stay the same whatever it
// holds.
CString CStagePrintWord::ZpBlock(const char* tail) const { return CString("ＺＰ＿") + m_zpInfix + tail; }

// InsertBlock takes no line count, unlike HanBlock, so m_nLine has to be advanced here by hand. A
// new formula block of another height would need its own count.
void CStagePrintWord::WordFormulaParamU() {
  switch (m_pCase ? m_pCase->GetKeisanSiki() : -1) {
    case 0: m_pWord->InsertBlock(ZpBlock("ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ").c_str()); break;
    case 1: m_pWord->InsertBlock(ZpBlock("ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢＣＯＳ").c_str()); break;
    case 2: m_pWord->InsertBlock(ZpBlock("ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢ").c_str()); break;
    default: break;
  }
  m_nLine += 3;  // whatever the formula
}

// ---- Calculation chapters ----

void CStagePrintWord::WordStage1Calc() {
  const std::vector<int> kinds = CalcKindsOfModel(m_nModel);
  for (size_t i = 0; i < kinds.size(); ++i) {
    // The break goes between two conditions only. Within one condition WordStage1CalcFs ends its
    // own page, so the Pr part starts on a new one.
    if (i) PageReturn();
    WordStage1CalcFs(kinds[i]);
    WordStage1CalcPr(kinds[i]);
  }
}

// Calls body for each of the three arc positions that has a count, handing over the position and
// the index of the arc registered there. The index can be negative when there is no such result,
// and the callers test for that before they load slices.
void CStagePrintWord::EachCalcArc(int kind, const std::function<void(int position, int index)>& body) {
  if (!m_pCase) return;
  CRepEngine* e = m_pCase->GetStg1RepEng();
  if (!e) return;
  const int counts[3] = {m_nArcA, m_nArcB, m_nArcC};
  const bool serac = m_pCase->GetKohoType() == kCalcSerac;
  for (int p = 0; p < 3; ++p) {
    if (!counts[p]) continue;
    // The SERAC method prints one arc per condition: position 1 for the earthquake and position 0
    // for the others.
    if (serac && (kind == 1 ? p != 1 : p != 0)) continue;
    // SERAC keeps its selection apart, so the index must come from the matching getter.
    // WordStage1RepeatDanmenRes makes the same distinction.
    body(p, serac ? e->GetSelectABCSvl(p) : e->GetSelectABC(p));
  }
}

namespace {
// The search result at index of the kept list; null when there is none.
CRepPoint* CalcPointAt(CRepEngine* e, int index) { return e && index >= 0 ? e->GetSerialAt(index) : nullptr; }
// A missing point gives NO_VALUE instead of being read, so an arc without a result still gets its
// Fs field set.
double CalcFsOf(const CRepPoint* p, int kind) { return p ? p->GetFs(kind) : NO_VALUE; }
double CalcPrOf(const CRepPoint* p, int kind) { return p ? p->GetPr(kind) : NO_VALUE; }
}  // namespace

// The slices and the Fs must come from the same slip surface, and there are three sources: the
// point selected in the dialog, each registered arc in turn, or the specified surface. Each path
// ends its own page, so the caller adds no break.
void CStagePrintWord::WordStage1CalcFs(int kind) {
  if (!m_pCase) return;
  HanField("（Ｍｏｄｅ）", CalcTitleMode(kind));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", 2);
  CStg1Engine* engine = m_pCase->GetStg1EnginePtr();
  if (m_pCase->IsRepeatCase()) {
    CRepEngine* e = m_pCase->GetStg1RepEng();
    if (m_bPrnFromDlg) {
      auto list = std::make_unique<CSliceList>();
      // No registered index applies to the selected point, so -1 is passed and its Fs is read from
      // GetRepPointSelect.
      engine->SetSliceListParamEnko(list.get(), -1);
      WordStage1CalcListCFai(kind, list.get(), nullptr);
      WordStage1CalcFsSub(kind, list.get(), CalcFsOf(e ? e->GetRepPointSelect() : nullptr, kind), false);
      PageReturn();
      return;
    }
    EachCalcArc(kind, [&](int p, int index) {
      CRepPoint* point = CalcPointAt(e, index);
      auto list = std::make_unique<CSliceList>();
      // With a negative index the list stays empty. The slide title and the blocks are still
      // printed, with an Fs of NO_VALUE.
      if (index >= 0) engine->SetSliceListParamEnko(list.get(), index);
      HanField("Ｓｌｉｄｅ", slideName0(p));
      HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＳＬＩＤＥ＿ＴＩＴＬＥ", 1);
      WordStage1CalcListCFai(kind, list.get(), nullptr);
      WordStage1CalcFsSub(kind, list.get(), CalcFsOf(point, kind), false);
      PageReturn();
    });
    return;
  }
  auto list = std::make_unique<CSliceList>();
  engine->SetSliceListParamSitei(list.get());
  WordStage1CalcListCFai(kind, list.get(), nullptr);
  WordStage1CalcFsSub(kind, list.get(), m_pCase->GetSiteiFs(kind), false);
  PageReturn();
}

// The totals of Fs and Pr: the closed-formula terms of a uniform strength or
// ΣS and ΣT of mixed strengths; true for a uniform strength.
bool CStagePrintWord::WordCalcTotals(int kind, CSliceList* list) {
  Ccf cf;
  // Tells whether all slices share one strength and, if so, delivers it in cf. The two branches
  // fill different fields, so the caller must use the returned flag to choose between the ＡＬＬ and
  // ＰＡＲＴ blocks.
  const bool uniform = m_pCase->IsSliceListDouitu(list, &cf);
  const RESULTSLICE& r = list->GetTotal();
  if (uniform) {
    // tanφ is rounded to its printed unit before it is formatted. NO_VALUE is a marker and not an
    // angle, so it has to bypass the tangent.
    const double tanFai = cf.Fai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(TanFai(cf.Fai), 11);
    HanField("Ｎ", SetWordDbl(r.GetN(kind), 24));
    if (kind == 1) HanField("Ｎｅ", SetWordDbl(r.Ne, 24));
    HanField("Ｕ", SetWordDbl(r.U, 31));
    HanField("ｔａｎφ", SetWordDbl(tanFai, 11));
    HanField("Ｃ", SetWordDbl(cf.C, 3));
    HanField("Ｌ", SetWordDbl(r.L, 22));
    // For the earthquake the closed formula shows Tq and Te as separate terms, just as Ne stands
    // beside Ｎ. The mixed branch gives only the sums.
    HanField("Ｔ", SetWordDbl(kind == 1 ? r.Tq : r.T, 29));
    if (kind == 1) HanField("Ｔｅ", SetWordDbl(r.Te, 29));
  } else {
    HanField("Ｓ", SetWordDbl(list->GetTotalS(kind), 28));
    HanField("Ｔ", SetWordDbl(list->GetTotalT(kind), 29));
  }
  return uniform;
}

// With bare set, only Fs, the totals and their block are written; the mode heading and the legend
// of terms are left out.
void CStagePrintWord::WordStage1CalcFsSub(int kind, CSliceList* list, double fs, bool bare) {
  if (!m_pCase || !list) return;
  if (!bare) {
    HanField("Ｍｏｄｅ", CalcBlockMode(kind));
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ", 2);
  }
  HanField("Ｆｓ", SetWordDbl(fs, 13));
  const bool uniform = WordCalcTotals(kind, list);
  if (uniform)
    HanBlock(kind == 1 ? "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ" : "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ", 6);
  else
    HanBlock(kind == 1 ? "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｑ" : "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｎ", 6);
  if (!bare) {
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＡＭ", 2);
    WordStage1FormulaParam(kind, false);
  }
}

// Works on the same three sources as WordStage1CalcFs but adds no page break at the end. That is
// left to the caller, which breaks only between conditions.
void CStagePrintWord::WordStage1CalcPr(int kind) {
  if (!m_pCase) return;
  HanField("（Ｍｏｄｅ）", CalcTitleMode(kind));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ", 2);
  const double fsp = m_pCase->GetPFs(kind);
  HanField("Ｆｓｐ", SetWordDbl(fsp, 14));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＰＲ", 2);
  CStg1Engine* engine = m_pCase->GetStg1EnginePtr();
  if (m_pCase->IsRepeatCase()) {
    CRepEngine* e = m_pCase->GetStg1RepEng();
    if (m_bPrnFromDlg) {
      auto list = std::make_unique<CSliceList>();
      engine->SetSliceListParamEnko(list.get(), -1);
      WordStage1CalcPrSub(kind, list.get(), fsp, CalcPrOf(e ? e->GetRepPointSelect() : nullptr, kind));
      return;
    }
    m_nLine = 0;  // the heading's lines are not counted
    EachCalcArc(kind, [&](int p, int index) {
      // The check stands before each arc and not after it, so the last arc leaves no page break
      // behind.
      CheckPageReturn(0, 1);
      auto list = std::make_unique<CSliceList>();
      if (index >= 0) engine->SetSliceListParamEnko(list.get(), index);
      HanField("Ｓｌｉｄｅ", slideName0(p));
      HanBlock("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＳＬＩＤＥ＿ＴＩＴＬＥ", 1);
      WordStage1CalcPrSub(kind, list.get(), fsp, CalcPrOf(CalcPointAt(e, index), kind));
    });
    return;
  }
  auto list = std::make_unique<CSliceList>();
  engine->SetSliceListParamSitei(list.get());
  WordStage1CalcPrSub(kind, list.get(), fsp, m_pCase->GetSiteiPr(kind));
}

void CStagePrintWord::WordStage1CalcPrSub(int kind, CSliceList* list, double fsp, double pr) {
  if (!m_pCase || !list) return;
  HanField("Ｆｓｐ", SetWordDbl(fsp, 14));
  HanField("Ｐｒ", SetWordDbl(pr, 25));
  const bool uniform = WordCalcTotals(kind, list);
  const bool denom = CCase::IsSikiBunbo() != 0;
  static const char* const kBlocks[2][2][2] = {
      // [uniform][quake][denom]
      {{"ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｎ＿ＤＥＮＯＭ"},
       {"ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｑ＿ＭＯＬＥＣ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｑ＿ＤＥＮＯＭ"}},
      {{"ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＤＥＮＯＭ"},
       {"ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＤＥＮＯＭ"}},
  };
  // A uniform strength under earthquake without the denominator form picks [1][1][0],
  // ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ. The first index must be the flag from WordCalcTotals, since that
  // decided which fields are filled.
  HanBlock(kBlocks[uniform ? 1 : 0][kind == 1 ? 1 : 0][denom ? 1 : 0], 6);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＡＭ", 3);
  WordStage1FormulaParam(kind, false);
}

// ---- Totals per strength group ----

void CStagePrintWord::WordStage1CalcListCFai(int kind, CSliceList* list, CRepPointGyaku* point) {
  if (!m_pCase || !list) return;
  // One sum per distinct (C, φ), in the order the pair first occurs.
  std::vector<RESULTSLICE> groups;
  // Slices join a group only when C and φ are exactly equal. Strengths (10, 20), (10, 25), (10,
  // 20) give two rows, the first of them summing slices one and three.
  for (int i = 0; i < list->GetSize(); ++i) {
    const CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    // Points into groups, whose elements may move when it grows. It is looked up again for each
    // slice and never used after push_back.
    RESULTSLICE* group = nullptr;
    for (RESULTSLICE& g : groups)
      if (g.C == s->m_C && g.Fai == s->m_Fai) {
        group = &g;
        break;
      }
    if (group) {
      group->Add(s->m_result);
    } else {
      groups.push_back(s->m_result);
      // The first slice's result starts the sum, and the key set here is what later slices are
      // compared with.
      groups.back().SetCFKey(s->m_C, s->m_Fai);
    }
  }
  if (point) {
    // More than seven groups start on a new page, so that the arc's data and the table after it
    // begin together.
    if (groups.size() > 7) PageReturn();
    HanField("Ｘ", SetWordDbl(point->GetPoint().x, 33));
    HanField("Ｙ", SetWordDbl(point->GetPoint().y, 34));
    HanField("ｒ", SetWordDbl(point->GetRadius(), 63));
    // The radius goes into both ｒ and ｒＡ, in different formats, before the block for an arc or a
    // straight line is chosen.
    HanField("ｒＡ", SetWordDbl(point->GetRadius(), 64));
    HanBlock(m_pCase->IsRepeatEnkoCase() ? "ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ＿ＭＩＮ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＮＥ＿ＭＩＮ", 3);
  }
  const char* head = nullptr;
  const char* data = nullptr;
  if (kind == 1) {
    head = "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＨＥＡＤ";
    data = "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＤＡＴＡ";
  } else if (kind == 0 || kind == 2) {
    head = "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ";
    data = "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＤＡＴＡ";
  }
  // A condition outside 0 to 2 has no table, but the blank line at the end is still inserted.
  if (head) {
    HanBlock(head, 3);
    for (const RESULTSLICE& g : groups) {
      if (kCalcPageLines - m_nLine <= 0) {
        PageReturn();
        HanBlock(head, 3);
      }
      const double tanFai = g.Fai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(TanFai(g.Fai), 11);
      HanField("φ", SetWordDbl(g.Fai, 10));
      HanField("ｔａｎφ", SetWordDbl(tanFai, 11));
      HanField("Ｃ", SetWordDbl(g.C, 3));
      HanField("Ｌ", SetWordDbl(g.L, 22));
      HanField("Ｎ", SetWordDbl(g.GetN(kind), 24));
      if (kind == 1) HanField("Ｎｅ", SetWordDbl(g.Ne, 24));
      HanField("Ｕ", SetWordDbl(g.U, 31));
      HanField("Ｔ", SetWordDbl(kind == 1 ? g.Tq : g.T, 29));
      if (kind == 1) HanField("Ｔｅ", SetWordDbl(g.Te, 29));
      HanField("Ｓ", SetWordDbl(g.GetS(kind), 28));
      HanBlock(data, 1);
    }
  }
  m_pWord->InsertBlock("ＳｐａｃｅＬｉｎｅ２");
  // InsertBlock does not take a line count, so the blank line is added here.
  ++m_nLine;
}
