// The stability chapter of the non-frame method's Word report: the safety
// factor and required restraining force of the slope before reinforcement
// with its section figure, the formulas of the slice method, the
// back-calculation of the strength on the specified slip surface and the Fs
// and Pr calculation sheets of each load case. The back-calculation shares
// the stage-1 report's writers under the non-frame template's block names.
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/result_slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Both pictures of the chapter before reinforcement, of the searched surface and of the specified
// one, are drawn at this size.
const CRect kNnfStabilityFigure(0, 0, 760, 480);

// The load-case text of "Ｍｏｄｅ" in the stability chapter.
const char* NnfStabilityMode(int k) {
  // A k other than 1 and 2 falls through to the normal text. A caller that may hold a number out
  // of range has to test it first, as NnfSpecifRevBackCalc does.
  if (k == 1) return "地震時";
  return k == 2 ? "仮設" : "常時";
}
}  // namespace

// ---- Shared pieces ----

int CStagePrintWord::NnfEffectiveModel() const { return m_nnf.IsQuake() ? 2 : m_nModel; }

// Fills fields and inserts no block, so the caller has to insert the block that shows them
// afterwards. A circle is read from the slip registered in the case, a line from the point
// selected in the stage-1 search engine.
void CStagePrintWord::NnfSlipFields(int arc, bool circle) {
  CCase* c = m_pCase;
  if (circle) {
    double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
    // Without a registered slip the three values stay NO_VALUE, and the fields are still written,
    // so nothing from an earlier slip is left in them.
    if (CSpSuberi* slip = c->GetSuberiST1(arc)) slip->GetOR(&x, &y, &r);
    HanField("Ｘ", SetWordDbl(x, 33));
    HanField("Ｙ", SetWordDbl(y, 33));
    HanField("ｒ", SetWordDbl(r, 33));
    return;
  }
  // A missing engine or selected point ends the method before the first field is touched. The
  // section block of the line is inserted by the caller all the same.
  CRepEngine* e = c->GetStg1RepEng();
  CRepPoint* point = e ? e->GetSelectABCpt(arc) : nullptr;
  if (!point) return;
  // The dashes have to be set first: the calls below overwrite them where the record has a value.
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  // "Ｍ" from the record's third point and "Ｈ" from its second: a single
  // line (no third point) keeps "-" in "ＸＭ" and "ＹＭ".
  const CSuberiLineInfo& li = point->m_lineInfo;
  HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
  HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
  HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
  WordLineBendHead(li);
  if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
}

// Hands the case a copy of the slip registered under this number, not the registered object
// itself. With no slip under the number the case keeps the one it already had.
void CStagePrintWord::NnfLendRegisteredSlip(int arc) {
  if (CSpSuberi* slip = m_pCase->GetSuberiST1(arc)) m_pCase->SetSuberiRep(static_cast<CSpSuberi*>(slip->Copy()));
}

// ---- Safety factor before reinforcement ----

void CStagePrintWord::WordStage2NnfBeforeFs() {
  HanBlock("ＺＰ＿ＮＮＦ＿ＢＥＦＯＲＥ＿ＦＳ", 4);
  CCase* c = m_pCase;
  if (!c) return;
  // NnfEffectiveModel gives 2 as soon as m_nnf asks for the earthquake case, so a report of model
  // 0 or 3 then gets the table with both load cases.
  const int model = NnfEffectiveModel();
  // The index of the non-earthquake load case: 2 for temporary works, 0 for normal. It picks the
  // planned safety factor here and the Mr, Ms and R values of the single table further down.
  const int k = m_bKasetu ? 2 : 0;
  const bool repeat = c->IsRepeatCase() != 0;
  const bool circle = repeat && c->IsRepeatEnkoCase();
  // The slip has to be in the case before CreateSlice and CreateCalc are handed that case below.
  if (repeat) NnfLendRegisteredSlip(m_nnf.GetSlipIndex());
  CSliceList list;
  list.CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE;
  // One call gives both load cases: fs and pr for the planned factor of case k, fsQ and prQ for
  // that of case 1. It also gets the slice list whose totals the tables read, so the tables may be
  // filled only after it.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(k), c->GetPFs(1), &list, nullptr, nullptr, nullptr, 1);
  // U is written as 0 when IsSuiatuStg is false, whatever the slices add up to.
  const double u = c->IsSuiatuStg() ? list.GetTotalU() : 0.0;
  // A model outside 0 to 3 makes both flags false: the slip and its figure are still written, but
  // no result table follows.
  const bool both = model == 1 || model == 2;
  const bool single = model == 0 || model == 3;
  // Fills the columns of the normal or temporary case and of the earthquake case together. The
  // fields are set before the block that shows them is inserted. With withKh false the caller sets
  // "Ｋｈ" itself, as the branch of the specified surface does after its moments.
  auto tableA = [&](bool withKh) {
    HanField("ＦｓＮ", SetWordDbl(fs, 13));
    HanField("ＦｓｐＮ", SetWordDbl(c->GetPFs(k), 14));
    HanField("ＰｒＮ", SetWordDbl(pr, 25));
    HanField("ＳＮ", SetWordDbl(list.GetTotalS(), 28));
    HanField("ＴＮ", SetWordDbl(list.GetTotalT(0), 29));
    HanField("ＮＮ", SetWordDbl(list.GetTotalN(0), 24));
    HanField("ＦｓＱ", SetWordDbl(fsQ, 13));
    HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 14));
    HanField("ＰｒＱ", SetWordDbl(prQ, 25));
    HanField("ＳＱ", SetWordDbl(list.GetTotalSe(), 28));
    HanField("ＴＱ", SetWordDbl(list.GetTotalT(1), 29));
    HanField("ＮＱ", SetWordDbl(list.GetTotalN(1), 24));
    HanField("Ｕ", SetWordDbl(u, 31));
    HanField("Ｌ", SetWordDbl(list.GetTotalL(), 22));
    HanField("Ａ", SetWordDbl(list.GetTotalA(), 1));
    if (withKh) HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
  };
  // The table of one load case. It reads fs and pr and the totals of index 0, and leaves fsQ and
  // prQ unused. For temporary works k is 2, so "Ｆｓｐ" is the planned factor of case 2 beside the
  // text of temporary works.
  auto tableB = [&] {
    HanField("Ｍｏｄｅ", m_bKasetu ? "仮設" : "常時");
    HanField("Ｆｓ", SetWordDbl(fs, 13));
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(k), 14));
    HanField("Ｐｒ", SetWordDbl(pr, 25));
    HanField("Ｓ", SetWordDbl(list.GetTotalS(), 28));
    HanField("Ｔ", SetWordDbl(list.GetTotalT(0), 29));
    HanField("Ｎ", SetWordDbl(list.GetTotalN(0), 24));
    HanField("Ｕ", SetWordDbl(u, 31));
    HanField("Ｌ", SetWordDbl(list.GetTotalL(), 22));
    HanField("Ａ", SetWordDbl(list.GetTotalA(), 1));
  };
  if (repeat) {
    NnfSlipFields(m_nnf.GetSlipIndex(), circle);
    CreateBitmapWord("DANMEN_REPEAT", kNnfStabilityFigure);
    HanBlock(circle ? "ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ" : "ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿ＬＩＮＥ", 18);
    if (both) {
      tableA(true);
      if (circle)
        HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ", 16);
      else
        HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ", 21);
    } else if (single) {
      tableB();
      if (circle)
        HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ", 14);
      else
        HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ", 19);
    }
    // A searched slip ends here. What follows belongs to the specified surface, whose blocks can
    // also show moments and resistance.
    return;
  }
  CreateBitmapWord("DANMEN_SPECIF", kNnfStabilityFigure);
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 18);
  // Two flags choose among three blocks. GetTypeKaiseki counts only when IsInpKaiseki is set:
  // without it the plain block of 11 lines is used, with both the MM block of 11 lines, and with
  // IsInpKaiseki alone the ST block of 7 lines.
  const bool byHand = c->IsInpKaiseki() != 0;
  const bool moments = c->GetTypeKaiseki() != 0;
  if (both) {
    tableA(false);
    HanField("ＭｒＮ", SetWordDbl(c->GetKaisekiMr(0), 64));
    HanField("ＭｓＮ", SetWordDbl(c->GetKaisekiMd(0), 64));
    HanField("ＲＮ", SetWordDbl(c->GetKaisekiR(0), 64));
    HanField("ＭｒＱ", SetWordDbl(c->GetKaisekiMr(1), 64));
    HanField("ＭｓＱ", SetWordDbl(c->GetKaisekiMd(1), 64));
    HanField("ＲＱ", SetWordDbl(c->GetKaisekiR(1), 64));
    HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
    if (!byHand)
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 11);
    else if (moments)
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＭＭ＿ＲＥＳ＿ＮＱ", 11);
    else
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ", 7);
  } else if (single) {
    tableB();
    HanField("Ｍｒ", SetWordDbl(c->GetKaisekiMr(k), 64));
    HanField("Ｍｓ", SetWordDbl(c->GetKaisekiMd(k), 64));
    HanField("Ｒ", SetWordDbl(c->GetKaisekiR(k), 64));
    if (!byHand)
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 11);
    else if (moments)
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＭＭ＿ＲＥＳ＿Ｎ", 11);
    else
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 7);
  }
}

// ---- Formulas ----

void CStagePrintWord::WordStage2NnfFormula() {
  if (!m_pCase) return;
  HanField("Ｍｅｔｈｏｄ", m_pCase->GetSikiName(0));
  HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ", 9);
  // Selects the form of the Pr formula in each group. The two forms differ in height, 3 lines
  // against 2 in the earthquake and the normal group alike, so the line count passed to HanBlock
  // has to change with the block name.
  const bool denom = CCase::IsSikiBunbo() != 0;
  // Writes one load case: its heading, the Fs formula and the Pr formula. "Ｍｏｄｅ" is set again for
  // each group because model 1 or 2 runs it twice, first normal and then earthquake.
  auto group = [&](const char* mode, bool quake) {
    HanField("Ｍｏｄｅ", mode);
    HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", 2);
    if (quake) {
      HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ", 2);
      if (denom)
        HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＤＥＮＯＭ", 3);
      else
        HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＭＯＬＥＣ", 2);
      return;
    }
    HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", 2);
    if (denom)
      HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ", 3);
    else
      HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", 2);
  };
  switch (NnfEffectiveModel()) {
    case 0: group("常時", false); break;
    case 3: group("仮設", false); break;
    case 1:
    case 2:
      group("常時", false);
      group("地震時", true);
      break;
    default: break;
  }
  WordStage2NnfFormulaParam(m_pCase->IsQuake());
}

void CStagePrintWord::WordStage2NnfFormulaParam(int quake) {
  // Built before the shared WordFormulaParamU, which writes under the non-frame block names while
  // this object lives.
  NnfBlockNames names(this);
  HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", 4);
  WordFormulaParamU();
  HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", 8);
  if (quake) HanBlock("ＺＰ＿ＮＮＦ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 8);
}

// ---- Back-calculation on the specified slip surface ----

void CStagePrintWord::WordStage2NnfSpecifRev() {
  // Type 1 seeks C and type 2 seeks φ; with another type the chapter is left out. The null test
  // also covers the next statement, which goes through m_pCase.
  if (!m_pCase || (m_nGyakuType != 1 && m_nGyakuType != 2)) return;
  // Left out without its Fs0, as the stage-1 chapter is.
  if (!m_pCase->GetStg1EnginePtr()->IsSiteiFs0()) return;
  PageReturn();
  HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ", 4);
  if (m_nGyakuType == 1)
    WordStage2NnfSpecifRevC();
  else
    WordStage2NnfSpecifRevFai();
  // The diagram and the Fs sheet start on a page of their own, after the back-calculation.
  PageReturn();
  WordStage2NnfSpecifRevDiagram();
  WordStage2NnfSpecifRevFs();
}

void CStagePrintWord::WordStage2NnfSpecifRevC() { NnfSpecifRevBackCalc(false); }
void CStagePrintWord::WordStage2NnfSpecifRevFai() { NnfSpecifRevBackCalc(true); }

// The relation block of the load case comes first, with its "Ｍｏｄｅ"; the
// values, the result block and the legend are the stage-1 report's.
void CStagePrintWord::NnfSpecifRevBackCalc(bool fai) {
  const int condition = m_pCase->GetGyakuNQK();
  const bool whole = m_pCase->IsIncludeRevOnly();
  NnfBlockNames names(this);
  // A condition outside 0 to 2 skips just the relation block; the shared back-calculation still
  // runs. Condition 2 has the temporary text but shares the normal blocks: with whole set it gives
  // "仮設" and "ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ".
  if (condition >= 0 && condition <= 2) {
    HanField("Ｍｏｄｅ", NnfStabilityMode(condition));
    // The relation block goes before the values; they are set before the
    // result block that shows them.
    const char* relation = condition == 1 ? (whole ? "ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｑ" : "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｑ")
                                          : (whole ? "ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ" : "ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｎ");
    HanBlock(ZpBlock(relation).c_str(), 2);
  }
  SpecifRevBackCalc(fai);
}

void CStagePrintWord::WordStage2NnfSpecifRevParam(int nqk, bool revOnly) {
  NnfBlockNames names(this);
  WordStage1SpecifRevParam(nqk, revOnly);
}

void CStagePrintWord::WordStage2NnfSpecifRevDiagram() {
  if (!m_pCase) return;
  // Called from WordStage2NnfSpecifRev the count is 0 after the page break, so this adds one blank
  // line. If 24 lines were already used it would break the page instead and add none.
  CheckPageReturn(23, 1);
  HanField("Ｃ", SetWordDbl(m_pCase->GetGyakuC(0), 3));
  HanField("ｔａｎφ", SetWordDbl(m_pCase->GetGyakuTanFai(0), 11));
  HanField("φ", SetWordDbl(m_pCase->GetGyakuFai(0), 10));
  CreateBitmapWord("DIAGRAM_SPECIF_CFAI", CRect(0, 0, 500, 400));
  HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＤＩＡＧＲＡＭ", 23);
}

void CStagePrintWord::WordStage2NnfSpecifRevFs() {
  if (!m_pCase) return;
  const int nqk = m_pCase->GetGyakuNQK();
  auto list = std::make_unique<CSliceList>();
  m_pCase->GetStg1EnginePtr()->SetSliceListParamSitei(list.get());
  HanField("Ｆｓ", SetWordDbl(m_pCase->GetSiteiFs(nqk), 13));
  // No block follows for a load case outside 0 to 2, so the Fs sheet is left out then.
  if (nqk < 0 || nqk > 2) return;
  const bool quake = nqk == 1;
  const RESULTSLICE& r = list->GetTotal();
  Ccf cf;
  // A true result means that the slices share one strength, which is then in cf. Otherwise there
  // is no single C and φ to put into the formula, so the block for mixed strengths shows just the
  // sums S and T.
  if (!m_pCase->IsSliceListDouitu(list.get(), &cf)) {
    HanField("Ｓ", SetWordDbl(quake ? r.GetS(1) : list->GetTotalS(), 28));
    HanField("Ｔ", SetWordDbl(quake ? r.GetTTe(1) : list->GetTotalT(0), 29));
    if (quake)
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＦＳ＿ＰＡＲＴ＿Ｑ２", 6);
    else
      HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＦＳ＿ＰＡＲＴ＿Ｎ", 6);
    return;
  }
  // The marker NO_VALUE is passed on as it is, so that no tangent is taken of it. A real tangent
  // is rounded in unit 11, the one its field is formatted with.
  const double tanFai = cf.Fai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(TanFai(cf.Fai), 11);
  HanField("Ｎ", SetWordDbl(quake ? r.GetNNe(1) : list->GetTotalN(0), 24));
  HanField("Ｕ", SetWordDbl(list->GetTotalU(), 31));
  HanField("ｔａｎφ", SetWordDbl(tanFai, 11));
  HanField("Ｃ", SetWordDbl(cf.C, 3));
  HanField("Ｌ", SetWordDbl(list->GetTotalL(), 22));
  HanField("Ｔ", SetWordDbl(quake ? r.GetTTe(1) : list->GetTotalT(0), 29));
  if (quake)
    HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＦＳ＿ＡＬＬ＿Ｑ", 8);
  else
    HanBlock("ＺＰ＿ＮＮＦ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＦＳ＿ＡＬＬ＿Ｎ", 8);
}

// ---- Fs and Pr calculation sheets ----

void CStagePrintWord::WordStage2NnfCalc() {
  // Models 0 and 3 give one pair of sheets, with index 2 standing for temporary works. Models 1
  // and 2 give the normal pair and, on a new page, the earthquake pair.
  switch (m_nModel) {
    case 0:
    case 3: {
      const int index = m_nModel == 3 ? 2 : 0;
      WordStage2NnfCalcFs(index);
      WordStage2NnfCalcPr(index);
      break;
    }
    case 1:
    case 2:
      WordStage2NnfCalcFs(0);
      WordStage2NnfCalcPr(0);
      PageReturn();
      WordStage2NnfCalcFs(1);
      WordStage2NnfCalcPr(1);
      break;
    default: break;
  }
}

// Cuts the slices and calculates afresh on each call, so the Fs sheet and the Pr sheet of one load
// case each have their own result. The returned sheet owns its slice list.
CStagePrintWord::NnfSheet CStagePrintWord::NnfCalcSheet(int index) {
  NnfSheet sheet;
  CCase* c = m_pCase;
  sheet.list = std::make_unique<CSliceList>();
  sheet.list->CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE;
  // The first planned factor is that of case 2 for index 2 and of case 0 otherwise; the second is
  // that of case 1. Index 1 therefore takes fsQ and prQ below, and index 0 or 2 takes fs and pr.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(index == 2 ? 2 : 0), c->GetPFs(1), sheet.list.get(), nullptr,
                    nullptr, nullptr, 2);
  sheet.fs = index == 1 ? fsQ : fs;
  sheet.pr = index == 1 ? prQ : pr;
  double c0 = NO_VALUE, fai0 = NO_VALUE;
  sheet.list->GetCF(0, &c0, &fai0);
  sheet.c0 = c0;
  sheet.tanFai0 = fai0 == NO_VALUE ? NO_VALUE : TanFai(fai0);
  // Compares each slice with slice 0 and stops at the first that differs. With strengths (10, 30),
  // (10, 30) and (10, 25) slice 1 keeps uniform and slice 2 clears it. The comparison is exact, so
  // even a tiny difference leads to the blocks for mixed strengths.
  for (int i = 1; i < sheet.list->GetSize() && sheet.uniform; ++i) {
    double ci = NO_VALUE, faii = NO_VALUE;
    sheet.list->GetCF(i, &ci, &faii);
    sheet.uniform = ci == c0 && faii == fai0;
  }
  return sheet;
}

void CStagePrintWord::WordStage2NnfCalcFs(int index) {
  if (!m_pCase) return;
  // The slice sums are asked for by kind, 0 or 1, so temporary works (index 2) read those of kind
  // 0. The text and the choice of block still go by index.
  const int kind = index == 1 ? 1 : 0;
  // list and r below refer into this sheet, so it has to stay alive until the last field is set.
  const NnfSheet sheet = NnfCalcSheet(index);
  const CSliceList& list = *sheet.list;
  const RESULTSLICE& r = list.GetTotal();
  HanField("Ｎ", SetWordDbl(r.GetN(kind), 24));
  HanField("Ｕ", SetWordDbl(list.GetTotalU(), 31));
  HanField("ｔａｎφ", SetWordDbl(sheet.tanFai0, 11));
  HanField("Ｃ", SetWordDbl(sheet.c0, 3));
  HanField("Ｌ", SetWordDbl(list.GetTotalL(), 22));
  HanField("Ｓ", SetWordDbl(list.GetTotalS(kind), 28));
  HanField("Ｔ", SetWordDbl(kind == 1 ? r.Tq : r.T, 29));
  HanField("Ｆｓ", SetWordDbl(sheet.fs, 13));
  if (index == 1) {
    HanField("Ｎｅ", SetWordDbl(list.GetTotalNe(), 24));
    HanField("Ｔｅ", SetWordDbl(list.GetTotalTe(), 29));
    HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
  }
  HanField("Ｍｏｄｅ", NnfStabilityMode(index));
  HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", 2);
  HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿Ｎ", 2);
  if (index == 1) {
    if (sheet.uniform) {
      HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ", 6);
    } else {
      // Replaces the "Ｔ" set above for this block alone, so it has to stand right before the
      // insertion.
      HanField("Ｔ", SetWordDbl(r.GetTTe(1), 29));
      HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｑ２", 5);
    }
    return;
  }
  if (sheet.uniform)
    HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ", 6);
  else
    HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｎ", 5);
}

void CStagePrintWord::WordStage2NnfCalcPr(int index) {
  if (!m_pCase) return;
  const NnfSheet sheet = NnfCalcSheet(index);
  const bool denom = CCase::IsSikiBunbo() != 0;
  HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(index), 14));
  HanField("Ｐｒ", SetWordDbl(sheet.pr, 25));
  HanField("Ｍｏｄｅ", NnfStabilityMode(index));
  HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ", 2);
  HanBlock("ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ", 2);
  if (index == 1 && !sheet.uniform) HanField("Ｔ", SetWordDbl(sheet.list->GetTotal().GetTTe(1), 29));
  // [uniform][quake][denom]
  static const char* const kNnfPrBlocks[2][2][2] = {
      {{"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｎ＿ＤＥＮＯＭ"},
       {"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｑ＿ＭＯＬＥＣ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＴ＿Ｑ＿ＤＥＮＯＭ"}},
      {{"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＤＥＮＯＭ"},
       {"ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ", "ＺＰ＿ＮＮＦ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＤＥＮＯＭ"}},
  };
  // A uniform earthquake sheet without the denominator form takes [1][1][0], the "ＡＬＬ＿Ｑ＿ＭＯＬＥＣ"
  // block, and counts 4 lines. The denominator blocks count 3.
  HanBlock(kNnfPrBlocks[sheet.uniform ? 1 : 0][index == 1 ? 1 : 0][denom ? 1 : 0], denom ? 3 : 4);
  WordStage2NnfFormulaParam(index == 1 ? 1 : 0);
}
