// The closing chapters of the stage-2 Word report: the safety factors after
// reinforcement (section, the table of each slip surface and the
// calculation sheet) and the check of the required restraining force
// against the members' shear resistance, both recomputed on the slip
// surfaces for the report.
#include <climits>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"

namespace {
// Method number compared with GetKohoType(). For this method a repeated-search table holds one arc
// chosen by the load case, the line geometry comes from the Svl lookup, and the calculation sheet
// has its own sequence.
constexpr int kAfterSerac = 3;  // SERAC工法
const CRect kAfterFigure(0, 0, 960, 600);

// Fs, Pr and the safety factor after reinforcement of one slip surface, of
// the normal (or temporary) and the earthquake case, with its slices.
struct AfterRecompute {
  // Kept with the results because the calculation sheet prints the S and T totals of these same
  // slices.
  CSliceList list;
  // In the three arrays slot 0 is the normal or temporary case and slot 1 the earthquake case.
  // Pick the slot with Of(), not with the load case number, which can be 2.
  double fs[2] = {NO_VALUE, NO_VALUE};
  double pr[2] = {NO_VALUE, NO_VALUE};
  double fsA[2] = {NO_VALUE, NO_VALUE};

  // surface null: the case's own specified slip (slip 0).
  AfterRecompute(CCase* c, CHokyoPattern* pattern, int slip, CSpSuberi* surface, bool temporary) {
    // The slip is made current on the case before the slices are created and the calculation runs
    // on that case. It is not put back afterwards, so the case still points at this slip when the
    // constructor returns.
    c->SetCurABC(slip);
    list.CreateSlice(c, nullptr, nullptr, surface);
    CCalcDriver driver;
    driver.CreateCalc(c);
    // One call fills both slots. With temporary set, slot 0 is worked out against GetPFs(2)
    // instead of GetPFs(0); slot 1 uses GetPFs(1) either way.
    driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], c->GetPFs(temporary ? 2 : 0), c->GetPFs(1), &list, pattern,
                      &fsA[0], &fsA[1], 2);
    // Runs after the calculation. Code that builds this object asks the pattern for Sh, Ss or τ
    // afterwards, so keep the construction ahead of those calls.
    pattern->PresetAlpha(c);
  }
  // Load cases 0 and 2 share slot 0 and load case 1 has slot 1: a temporary report asks for load
  // case 2 and reads index 0, which was computed with GetPFs(2).
  static int Of(int loadCase) { return loadCase == 1 ? 1 : 0; }
};

// Centre and radius of a registered circle, or the line geometry of the
// registered result point; the no-value double where there is none.
struct AfterGeometry {
  // The meaning depends on the search: centre and radius for a circle, first point and first angle
  // for a line.
  double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
  CDPoint m, h;
  double rh = NO_VALUE;

  AfterGeometry(CCase* c, int arc) {
    // Both points are initialised before the early returns below, because a circle or a missing
    // result point leaves them untouched and Stage2AfterGeometryFields later tests them with
    // IsValidPoint.
    m.Init();
    h.Init();
    if (c->IsRepeatEnkoCase()) {
      // A circle is read from the slip surface itself; without a surface x, y and r stay NO_VALUE.
      if (CSpSuberi* s = c->GetSuberiST1(arc)) s->GetOR(&x, &y, &r);
      return;
    }
    CRepEngine* e = c->GetStg1RepEng();
    // SERAC keeps its selected arcs behind a separate lookup. A missing engine ends up as a null
    // point, so one test below covers both cases.
    CRepPoint* p = e ? (c->GetKohoType() == kAfterSerac ? e->GetSelectABCptSvl(arc) : e->GetSelectABCpt(arc)) : nullptr;
    if (!p) return;
    const CSuberiLineInfo& li = p->m_lineInfo;
    x = li.m_pt1.x;
    y = li.m_pt1.y;
    r = li.m_angle1;
    m = li.BendPoint();
    h = li.HeadPoint();
    rh = li.m_angle2;
  }
};
}  // namespace

// ---- After reinforcement ----

void CStagePrintWord::Stage2SlipPasses(void (CStagePrintWord::*repeat)(int), void (CStagePrintWord::*specif)(int)) {
  // The slip type is decided once, then the chosen writer runs for the load cases that
  // EachStage2LoadCase hands over. m_pCase is not tested here; both callers do that first.
  const auto writer = m_pCase->IsRepeatCase() ? repeat : specif;
  EachStage2LoadCase([&](int loadCase) { (this->*writer)(loadCase); });
}

// Writes the section and result table per load case, then starts a new page for the calculation
// sheet.
void CStagePrintWord::WordStage2After() {
  if (!m_pCase) return;
  Stage2SlipPasses(&CStagePrintWord::WordStage2AfterRepeat, &CStagePrintWord::WordStage2AfterSpecif);
  // The sheet has output for models 0 to 3 alone, so any other model leaves before the page break
  // and adds no empty page.
  if (m_nModel < 0 || m_nModel > 3) return;
  PageReturn();
  WordStage2AfterCalc();
}

namespace {
// Indexed by load case, as is the block list below: 0 normal, 1 earthquake, 2 temporary. Keep both
// in the same order.
const char* const kAfterFigures[3] = {"DANMEN_RESULT_N", "DANMEN_RESULT_Q", "DANMEN_RESULT_K"};
const char* const kAfterFigureBlocks[3] = {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
                                           "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ"};
}  // namespace

// Shared opening of both result writers. Null means that nothing was written, and the caller then
// has to stop; the range test also guards the two arrays indexed by loadCase.
CHokyoPattern* CStagePrintWord::Stage2AfterSection(int loadCase) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || loadCase < 0 || loadCase > 2) return nullptr;
  WordStage2Title();
  CreateBitmapWord(kAfterFigures[loadCase], kAfterFigure);
  HanBlock(kAfterFigureBlocks[loadCase], 21);
  return pattern;
}

// Fs before reinforcement is taken from the case, while the factor after reinforcement comes from
// the recomputation.
void CStagePrintWord::WordStage2AfterSpecif(int loadCase) {
  CHokyoPattern* pattern = Stage2AfterSection(loadCase);
  if (!pattern) return;
  CCase* c = m_pCase;
  // Slip 0 with a null surface makes the slices follow the case's own specified slip.
  AfterRecompute r(c, pattern, 0, nullptr, m_bKasetu != 0);
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  HanField("Ｓｌｉｄｅ", "指定すべり");
  HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(loadCase), 13));
  HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(loadCase), 14));
  HanField("ＦｓＡ", SetWordDbl(r.fsA[AfterRecompute::Of(loadCase)], 13));
  // Type 2 has no Sh and type 1 has no Ss, so a dash stands in that field; for other types both
  // values are printed.
  HanField("Ｓｈ", teiko == 2 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSh(loadCase, c), 54));
  HanField("Ｓｓ", teiko == 1 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSs(loadCase, c), 55));
  HanField("ｎ", SetWordInt(pattern->GetSize(), INT_MIN));
  HanField("Ａｒｒａｎｇｅ", SetWordStr(c->GetKohoHaitiText(1)));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ", 9);
}

// The arcs of a repeated-search table: SERAC one, B for the earthquake case
// and A otherwise; the others every registered arc.
std::vector<int> CStagePrintWord::Stage2AfterArcs(int loadCase) const {
  // The braces build a vector with one element, the arc index, not a vector of that length: load
  // case 1 gives {1}, load cases 0 and 2 give {0}.
  if (m_pCase->GetKohoType() == kAfterSerac) return {loadCase == 1 ? 1 : 0};
  return Stage2RegisteredArcs();
}

// The geometry fields of a column of registered arc arc.
void CStagePrintWord::Stage2AfterGeometryFields(const CString& n, int arc) {
  const AfterGeometry g(m_pCase, arc);
  HanField(("Ｘ" + n).c_str(), SetWordDbl(g.x, 33));
  HanField(("Ｙ" + n).c_str(), SetWordDbl(g.y, 34));
  // The same number goes to both names because a circle table shows it as radius and a line table
  // as angle, each with its own format code.
  HanField(("ｒ" + n).c_str(), SetWordDbl(g.r, 63));
  HanField(("ｒＡ" + n).c_str(), SetWordDbl(g.r, 64));
  if (m_pCase->IsRepeatEnkoCase()) return;
  // An absent bend or head is skipped, which leaves the dash that Stage2AfterDashColumns put
  // there.
  if (g.m.IsValidPoint()) {
    HanField(("ＸＭ" + n).c_str(), SetWordDbl(g.m.x, 33));
    HanField(("ＹＭ" + n).c_str(), SetWordDbl(g.m.y, 34));
  }
  if (g.h.IsValidPoint()) {
    HanField(("ＸＨ" + n).c_str(), SetWordDbl(g.h.x, 33));
    HanField(("ＹＨ" + n).c_str(), SetWordDbl(g.h.y, 34));
  }
  if (g.rh != NO_VALUE) HanField(("ｒＡＨ" + n).c_str(), SetWordDbl(g.rh, 64));
}

// Has to run before Stage2AfterGeometryFields, which overwrites the dashes where a bend, head or
// second angle exists. All three columns are filled, whatever the number of arcs.
void CStagePrintWord::Stage2AfterDashColumns() {
  for (int n = 1; n <= 3; ++n)
    for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField((f + GetFullCharNum(n)).c_str(), "-");
}

// The closing block of a table of count columns.
CString CStagePrintWord::Stage2AfterClosingBlock(const char* base, size_t count) const {
  // Two arcs of a line search give the base name, the number 2 and then ＿ＬＩＮＥ; a circle search
  // stops after the number. The count must match the columns filled.
  CString name = base + GetFullCharNum(static_cast<int>(count));
  if (!m_pCase->IsRepeatEnkoCase()) name += "＿ＬＩＮＥ";
  return name;
}

// The title and section figure are written even when no table follows, since the arcs are examined
// after Stage2AfterSection.
void CStagePrintWord::WordStage2AfterRepeat(int loadCase) {
  CHokyoPattern* pattern = Stage2AfterSection(loadCase);
  if (!pattern) return;
  CCase* c = m_pCase;
  const std::vector<int> arcs = Stage2AfterArcs(loadCase);
  // A repeated search without a registered arc has no table.
  if (arcs.empty() || arcs.size() > 3) return;
  Stage2AfterDashColumns();
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  const int k = AfterRecompute::Of(loadCase);
  // The field suffix comes from the position i and the data from the arc index: with arcs {0, 2},
  // arc 2 fills column 2.
  for (size_t i = 0; i < arcs.size(); ++i) {
    const int a = arcs[i];
    const CString n = GetFullCharNum(static_cast<int>(i) + 1);
    // The same pattern object serves every arc, so Sh and Ss are read within this pass, before the
    // next arc becomes current.
    AfterRecompute r(c, pattern, a, c->GetSuberiST1(a), m_bKasetu != 0);
    HanField(("Ａｒｃ" + n).c_str(), slideName0(a));
    HanField(("Ｆｓ" + n).c_str(), SetWordDbl(r.fs[k], 13));
    HanField(("Ｆｓｐ" + n).c_str(), SetWordDbl(c->GetPFs(loadCase), 14));
    HanField(("ＦｓＡ" + n).c_str(), SetWordDbl(r.fsA[k], 13));
    Stage2AfterGeometryFields(n, a);
    HanField(("Ｓｈ" + n).c_str(), teiko == 2 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSh(loadCase, c), 54));
    HanField(("Ｓｓ" + n).c_str(), teiko == 1 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSs(loadCase, c), 55));
  }
  HanField("ｎ", SetWordInt(pattern->GetSize(), INT_MIN));
  HanField("Ａｒｒａｎｇｅ", SetWordStr(c->GetKohoHaitiText(1)));
  // Inserted last, once the column fields and the shared ones are set.
  HanBlock(Stage2AfterClosingBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ", arcs.size()).c_str(),
           c->IsRepeatEnkoCase() ? 12 : 17);
}

// ---- The calculation sheet ----

void CStagePrintWord::WordStage2AfterCalc() {
  if (!m_pCase) return;
  // SERAC ties an arc to a load case, so the loop over every slip and load case below does not
  // suit it.
  if (m_pCase->GetKohoType() == kAfterSerac) {
    WordStage2AfterCalcSvl();
    return;
  }
  struct Slip {
    int index;
    CString name;
  };
  std::vector<Slip> slips;
  if (m_pCase->IsRepeatCase()) {
    for (int a : Stage2RegisteredArcs()) slips.push_back({a, slideName2Z(a)});
  } else {
    slips.push_back({0, "（指定すべり）"});
  }
  // The slip is the outer loop. Model 2 with two arcs gives two headings, each followed by its
  // normal and then its earthquake sheet.
  for (const Slip& s : slips) {
    HanField("（Ｓｌｉｄｅ）", s.name);
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ", 2);
    switch (m_nModel) {
      case 0: WordStage2AfterCalcSub(0, s.index); break;
      case 1: WordStage2AfterCalcSub(1, s.index); break;
      case 2:
        WordStage2AfterCalcSub(0, s.index);
        WordStage2AfterCalcSub(1, s.index);
        break;
      case 3: WordStage2AfterCalcSub(2, s.index); break;
      default: break;
    }
  }
}

void CStagePrintWord::WordStage2AfterCalcSvl() {
  if (!m_pCase) return;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  auto heading = [&](int slip) {
    HanField("（Ｓｌｉｄｅ）", repeat ? slideName2Z(slip) : CString("（指定すべり）"));
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ", 2);
  };
  // The earthquake case belongs to arc 1 in a repeated search; a specified slip has index 0 alone.
  const int quakeSlip = repeat ? 1 : 0;
  switch (m_nModel) {
    case 0:
      heading(0);
      WordStage2AfterCalcSub(0, 0);
      break;
    case 1:
      heading(quakeSlip);
      WordStage2AfterCalcSub(1, quakeSlip);
      break;
    case 2:
      heading(0);
      WordStage2AfterCalcSub(0, 0);
      // A specified slip keeps its heading for the earthquake sheet.
      if (repeat) heading(1);
      // Model 2 in a repeated search runs heading 0, sheet (0, 0), heading 1, sheet (1, 1); with a
      // specified slip it runs heading 0, sheet (0, 0), sheet (1, 0).
      WordStage2AfterCalcSub(1, quakeSlip);
      break;
    case 3:
      heading(0);
      WordStage2AfterCalcSub(2, 0);
      break;
    default: break;
  }
}

// Writes one sheet for one slip and load case; the caller has already written the slip's heading.
void CStagePrintWord::WordStage2AfterCalcSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || !m_pCase) return;
  CCase* c = m_pCase;
  AfterRecompute r(c, pattern, slip, c->GetSuberiST1(slip), m_bKasetu != 0);
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  const int k = AfterRecompute::Of(loadCase);
  HanField("ＦｓＡ", SetWordDbl(r.fsA[k], 13));
  // A force that the type leaves out is printed as 0.0 here, where the result tables show a dash.
  HanField("Ｓｈ", SetWordDbl(teiko == 2 ? 0.0 : pattern->Calc_SigmaSh(loadCase, c), 54));
  HanField("Ｓｓ", SetWordDbl(teiko == 1 ? 0.0 : pattern->Calc_SigmaSs(loadCase, c), 55));
  HanField("Ｓ", SetWordDbl(r.list.GetTotalS(k), 28));
  HanField("Ｔ", SetWordDbl(r.list.GetTotalT(k), 29));
  // The temporary block also serves load case 0 when m_bQuake is off; load case 0 takes the normal
  // block only with m_bQuake on.
  const char* block = loadCase == 1 ? "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ"
                      : loadCase == 2 || (loadCase == 0 && !m_bQuake) ? "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ"
                                                                      : "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ";
  HanBlock(block, 6);
}

// ---- Shear ----

void CStagePrintWord::WordStage2Shear() {
  if (!m_pCase) return;
  Stage2SlipPasses(&CStagePrintWord::WordStage2ShearRepeat, &CStagePrintWord::WordStage2ShearSpecif);
}

void CStagePrintWord::WordStage2ShearSpecif(int loadCase) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || !m_pCase) return;
  CCase* c = m_pCase;
  // Pr is asked from the case for this load case, whereas the repeated form takes it from its
  // recomputation.
  const double pr = c->GetSiteiPr(loadCase);
  const double tau = pattern->Calc_SigmaTau(loadCase, c);
  HanField("Ｐｒ", SetWordDbl(pr, 25));
  HanField("τ", SetWordDbl(tau, 58));
  HanField("Ｅｖａ", judge::ForceVerdict(pr, tau, "-"));
  HanBlock("ＺＰ＿ＳＨＥＡＲ", 12);
  HanBlock("ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ", 8);
}

void CStagePrintWord::WordStage2ShearRepeat(int loadCase) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || !m_pCase) return;
  CCase* c = m_pCase;
  const std::vector<int> arcs = Stage2AfterArcs(loadCase);
  Stage2AfterDashColumns();
  // Written before the arcs are counted, so the chapter heading appears even when there is no
  // table.
  HanBlock("ＺＰ＿ＳＨＥＡＲ", 12);
  // A repeated search without a registered arc has no table.
  if (arcs.empty() || arcs.size() > 3) return;
  const int k = AfterRecompute::Of(loadCase);
  for (size_t i = 0; i < arcs.size(); ++i) {
    const int a = arcs[i];
    const CString n = GetFullCharNum(static_cast<int>(i) + 1);
    // Built before τ is asked for, so that the pattern has been through the calculation for this
    // arc.
    AfterRecompute r(c, pattern, a, c->GetSuberiST1(a), m_bKasetu != 0);
    const double tau = pattern->Calc_SigmaTau(loadCase, c);
    HanField(("Ａｒｃ" + n).c_str(), slideName0(a));
    Stage2AfterGeometryFields(n, a);
    HanField(("Ｐｒ" + n).c_str(), SetWordDbl(r.pr[k], 25));
    HanField(("τ" + n).c_str(), SetWordDbl(tau, 58));
    // Judged on the same Pr slot and τ that are printed in this column, so the verdict agrees with
    // the figures shown.
    HanField(("Ｅｖａ" + n).c_str(), judge::ForceVerdict(r.pr[k], tau, "-"));
  }
  HanBlock(Stage2AfterClosingBlock("ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ", arcs.size()).c_str(), c->IsRepeatEnkoCase() ? 11 : 16);
}
