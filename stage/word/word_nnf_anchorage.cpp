// The arrangement, tension and anchorage chapters of the non-frame Word
// report: the rows' spacing and the design tension Tr, the design force Pri
// of each row, and per row crossing the slip the fixing lengths Lca and Lpa,
// the adopted length, the tendon's tension and bond checks and the lengths
// used. The values are the ones worked out at the report's start (m_nnf);
// an earthquake value asked without the earthquake check prints empty.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_base.h"
#include "stage/word/stage_print_word.h"

namespace {
// Writes how the reinforcement rows are arranged, what force each carries and how long it must be
// anchored. The three chapter methods read pattern, forces and lengths from m_nnf, so that has to
// be filled first. The anchorage chapter loops over the rows that count in the calculation and,
// for each, calls the helpers for Lca, Lpa, the adopted length, the optional tension and shear
// checks, and the final lengths. Page turns are decided beforehand by comparing m_nLine with the
// 46 lines of a page.
constexpr int kNnfAnchorPageLines = 46;
constexpr double kNnfAnchorPi = 3.1415926536;

// NO_VALUE is passed through, since a converted one would no longer be recognised as missing.
double NnfDegrees(double radians) { return radians == NO_VALUE ? NO_VALUE : radians / kNnfAnchorPi * 180.0; }

// The adopted anchorage length before the fixed ground: the larger of Lca
// and Lpa, at least L2min; no value without Lca and Lpa (no Pri).
double NnfAdoptedL2(double lca, double lpa, double l2min) {
  if (lca == NO_VALUE && lpa == NO_VALUE) return NO_VALUE;
  // With Lca 1.2, Lpa 1.8 and L2min 1.5 the result is 1.8; with L2min 2.0 it is 2.0. When L2min
  // wins it is returned unchanged, which lets WordStage2NnfAnchorageSaiyo test for it by equality.
  const double lmax = lca > lpa ? lca : lpa;
  return l2min >= lmax ? l2min : lmax;
}
}  // namespace

void CStagePrintWord::WordStage2NnfArrangeCond() {
  PageReturn();
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  const int arc = m_nnf.GetSlipIndex();
  HanField("ＳＶ", SetWordDbl(pattern->GetTateKankaku(), 64));
  CString direction;
  // No entered angle means the rows stand at right angles to the slope face. Otherwise rows that
  // all meet the slip at right angles are described that way, and only the remaining case prints
  // the angle, in whole degrees.
  if (pattern->GetKakudo() == NO_VALUE) {
    direction = "のり面に直角に";
  } else if (pattern->IsAllZaiRightAngle(m_pCase)) {
    direction = "すべり面に直角に";
  } else {
    direction = Format("打設角度 %.0f°で", pattern->GetKakudo());
  }
  HanField("Ｃｏｍｍｅｎｔα", direction);
  const int n = pattern->GetSize();
  HanField("ｎ", SetWordInt(n, INT_MIN));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ", 4);
  // The first count covers every row of the pattern. The note is added only when a different
  // number crosses the slip, for example 5 rows of which 4 count.
  const int crossing = pattern->GetCountCrossingSlide(arc, m_pCase, false);
  if (crossing != n) {
    HanField("ＳｕｂＴｅｘｔ", Format("（※このうち計算で考慮する補強材は %d本である。）", crossing));
    HanBlock("ＺＰ＿ＮＮＦ＿ＳＵＢＨＥＡＤＩＮＧ", 1);
  }
  HanField("ＳＨ", SetWordDbl(pattern->GetSuiheiKankaku(), 64));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ", 3);
  // ｎ is set again because the Tr blocks below use the crossing rows, not the full count printed
  // above.
  HanField("ｎ", SetWordInt(crossing, INT_MIN));
  // Selection 3 reads index 0 as well, because WordStage2NnfDataPreset stores the temporary case's
  // Pr and Tr there. Selections 1 and 2 print the normal block followed by the earthquake block.
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", "");
      HanField("Ｐｒ", SetWordDbl(m_nnf.GetPr(0), 25));
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(0), 63));
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＴＲ＿Ｎ", 6);
      break;
    case 1:
    case 2:
      HanField("Ｍｏｄｅ", "(常時)");
      HanField("Ｐｒ", SetWordDbl(m_nnf.GetPr(0), 25));
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(0), 63));
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＴＲ＿Ｎ", 6);
      HanField("Ｐｒ", SetWordDbl(m_nnf.GetPr(1), 25));
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(1), 63));
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＴＲ＿Ｑ", 4);
      break;
    default: break;
  }
  CreateBitmapWord("DANMEN_ARRANGE_NNF", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", 23);
}

// Each row gets either its force or the reason it has none. A row is left out when either angle is
// missing: no real angle means it does not cross the slip, while a real angle without a calculated
// one is explained by the limit angle, if one is set.
void CStagePrintWord::WordStage2NnfTension() {
  PageReturn();
  HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ", 26);
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  const int arc = m_nnf.GetSlipIndex();
  CShape* slip = m_pCase->GetSuberi(arc);
  const bool earthquake = m_nModel == 1 || m_nModel == 2;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    const CHokyozai* row = pattern->GetHokyozaiPtr(r);
    if (!row) continue;
    const double thetaReal = row->Calc_ThetaiReal(arc, slip, true);
    const double theta = row->Calc_Thetai(arc, slip, true);
    if (thetaReal == NO_VALUE || theta == NO_VALUE) {
      CString comment;
      if (thetaReal == NO_VALUE) {
        comment = "この補強材はすべり面と交差しない。";
      } else if (row->GetHoseiAngle() != NO_VALUE) {
        // The crossing angle is in radians and is converted, while the limit is printed as it
        // comes, in degrees.
        comment = Format("θi= %.2f°≦ %.1f°なので、この補強材は計算上考慮しない。", NnfDegrees(thetaReal),
                         row->GetHoseiAngle());
      }
      // The number and the note take 1 + 2 = 3 lines. The page is turned at 3 or fewer left, so a
      // row's number is not parted from its note.
      if (kNnfAnchorPageLines - m_nLine <= 3) PageReturn();
      HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＩＴＥＭ", 1);
      HanField("Ｃｏｍｍｅｎｔ", comment);
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＰＲＩ＿ＮＯＴ", 2);
      continue;
    }
    const double t = row->GetTanFaiCross(arc, m_pCase);
    // The row gives the tangent of φ, so the angle is recovered first: a tangent of 0.577 prints
    // as about 30 degrees.
    HanField("φ", t == NO_VALUE ? CString("-") : SetWordDbl(NnfDegrees(std::atan(t)), 10));
    // The calculated angle replaces the real one only when the row has the zero correction on and
    // that correction raised the angle.
    const double shown = row->GetZeroHosei() && thetaReal < theta ? theta : thetaReal;
    HanField("θｉ", SetWordDbl(NnfDegrees(shown), 64));
    if (m_nModel == 0 || m_nModel == 3) {
      if (kNnfAnchorPageLines - m_nLine <= 6) PageReturn();
      HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＩＴＥＭ", 1);
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(0), 63));
      HanField("Ｐｒｉ", SetWordDbl(m_nnf.GetPri(r, 0), 47));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＰＲＩ＿ＦＯＲＭＵＬＡ", 3);
    } else if (earthquake) {
      // Both load cases need 1 + 4 + 3 = 8 lines, so a row starts here only with at least 10 left
      // and its two forces stay together.
      if (kNnfAnchorPageLines - m_nLine <= 9) PageReturn();
      HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＩＴＥＭ", 1);
      HanField("Ｍｏｄｅ", "(常時)");
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(0), 63));
      HanField("Ｐｒｉ", SetWordDbl(m_nnf.GetPri(r, 0), 47));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＰＲＩ＿ＦＯＲＭＵＬＡ＿Ｑ", 4);
      HanField("Ｍｏｄｅ", "(地震時)");
      HanField("Ｔｒ", SetWordDbl(m_nnf.GetTr(1), 63));
      HanField("Ｐｒｉ", SetWordDbl(m_nnf.GetPri(r, 1), 47));
      HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＯＮ＿ＰＲＩ＿ＦＯＲＭＵＬＡ＿Ｑ", 3);
    }
  }
}

// The engine is used without a null test, so a case with a pattern must also have a stage-2
// engine. The minimum lengths are printed once at the top because they hold for all rows.
void CStagePrintWord::WordStage2NnfAnchorage() {
  PageReturn();
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const int arc = m_nnf.GetSlipIndex();
  CShape* slip = m_pCase->GetSuberi(arc);
  HanField("Ｌｍｉｎ", SetWordDbl(e->Lmin, 64));
  HanField("Ｌ２ｍｉｎ", SetWordDbl(e->L2min, 64));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ", 31);
  // Shear type 0 changes the layout too: each row then starts on a new page and gets the tension
  // and shear checks after its lengths.
  const bool shear = e->GetTypeSendan() == 0;
  if (shear) HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＳＨＥＡＲ", 8);
  // The load cases of the fixing lengths and checks by the selection.
  std::vector<int> cases;
  switch (m_nModel) {
    case 0: cases = {0}; break;
    case 3: cases = {2}; break;
    case 1:
    case 2: cases = {0, 1}; break;
    default: break;
  }
  for (int r = 0; r < pattern->GetSize(); ++r) {
    const CHokyozai* row = pattern->GetHokyozaiPtr(r);
    if (!row) continue;
    // The same two angles decide here as in the tension chapter, so a row explained there as not
    // counted gets no anchorage section.
    if (row->Calc_ThetaiReal(arc, slip, true) == NO_VALUE || row->Calc_Thetai(arc, slip, true) == NO_VALUE) continue;
    if (shear) {
      PageReturn();
    } else {
      double tau = NO_VALUE;
      int count = 0;
      // The space is estimated from the strata: 19 lines for a single one, otherwise 20 plus one
      // for each. With 4 strata 24 lines are wanted, and the page is turned unless more than 24
      // are left.
      const int need = row->IsTisoSingle(true, arc, tau, count) ? 19 : count + 20;
      if (need >= kNnfAnchorPageLines - m_nLine) PageReturn();
    }
    HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＩＴＥＭ", 2);
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＣＡ", 2);
    for (int k : cases) WordStage2NnfAnchorageLca(k, r);
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ", 2);
    for (int k : cases) WordStage2NnfAnchorageLpa(k, r);
    WordStage2NnfAnchorageSaiyo(r);
    if (shear && !cases.empty()) {
      if (kNnfAnchorPageLines - m_nLine <= 10) PageReturn();
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ", 3);
      for (int k : cases) WordStage2NnfAnchorageTension1(k, r);
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＳＨＥＡＲ＿ＨＥＡＤ", 2);
      for (int k : cases) WordStage2NnfAnchorageTension2(k, r);
    }
    WordStage2NnfAnchorageUse(r);
  }
}

// Without the earthquake check Ｍｏｄｅ is not touched at all; NnfCheckMode differs in setting it to
// empty text.
void CStagePrintWord::NnfCaseMode(int k) {
  if (!m_nnf.IsQuake()) return;
  if (k == 1) HanField("Ｍｏｄｅ", "(地震時)");
  if (k == 0) HanField("Ｍｏｄｅ", "(常時)");
}

void CStagePrintWord::WordStage2NnfAnchorageLca(int k, int row) {
  NnfCaseMode(k);
  const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
  const KikakuPac* spec = member ? member->GetKikakuPacPtr() : nullptr;
  HanField("Ｐｒｉ", SetWordDbl(m_nnf.GetPri(row, k), 47));
  // The diameter Lca was worked with, as the print writes it.
  HanField("Ｕｃａ", SetWordDbl(spec ? spec->Kei.Getd(CStageBase::SpecCorroded(spec)) : NO_VALUE, 62));
  HanField("τｃ", SetWordDbl(m_pCase->GetStg2EnginePtr()->GetFutyaku(k), 42));
  HanField("Ｌｃａ", SetWordDbl(m_nnf.GetLca(row, k), 63));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＣＡ＿ＦＯＲＭＵＬＡ", 4);
}

// The length printed is the stored one. The calculation is repeated only to learn which strata the
// anchorage passes through, as that decides between the single formula and the listing by stratum.
void CStagePrintWord::WordStage2NnfAnchorageLpa(int k, int row) {
  NnfCaseMode(k);
  CHokyoPattern* pattern = m_nnf.GetPattern();
  const int arc = m_nnf.GetSlipIndex();
  const double pri = m_nnf.GetPri(row, k);
  const double lpa = m_nnf.GetLpa(row, k);
  const CString fsText = SetWordDbl(m_pCase->GetStg2EnginePtr()->GetFsa(k), 59);
  const CHokyozai* member = pattern->GetHokyozaiPtr(row);
  const KikakuPac* spec = member ? member->GetKikakuPacPtr() : nullptr;
  const CString dText = SetWordDbl(spec ? spec->Kei.m_dSakkou : NO_VALUE, 62);
  // Calc_Lpa changes the rows it works on, so it runs on a copy and the report's pattern stays as
  // it was. Its return value is dropped; the strata are read from the copied row afterwards, so
  // this call must come before IsTisoSingle.
  std::unique_ptr<CHokyoPattern> copy(pattern->CopyObject(true));
  copy->Calc_Lpa(row, pri, arc, k, m_pCase);
  const CHokyozai* copyRow = copy->GetHokyozaiPtr(row);
  double tauP = NO_VALUE;
  int count = 0;
  const bool single = copyRow && copyRow->IsTisoSingle(true, arc, tauP, count);
  HanField("Ｆｐｐ", fsText);
  HanField("Ｐｒｉ", SetWordDbl(pri, 47));
  HanField("Ｕｐａ", dText);
  HanField("Ｌｐａ", SetWordDbl(lpa, 63));
  // If the copy has no such row, the single block is used with τｐ still NO_VALUE.
  if (single || !copyRow) {
    HanField("τｐ", SetWordDbl(tauP, 45));
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＦＯＲＭＵＬＡ＿ＳＩＮＧＬＥ", 4);
    return;
  }
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＦＯＲＭＵＬＡ＿ＭＵＬＴＩ", 4);
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＳＯＩＬ＿ＨＥＡＤ", 1);
  CStringArray names, values;
  copyRow->GetStringTisoProperty(true, arc, k, 1, m_pCase, &names, &values);
  // rem is the part of Pri not yet carried. With Pri 50 and a first stratum taking 20, the line
  // reads 30 = 50 - 20 and 30 goes on to the next. The last stratum subtracts nothing: its line
  // gives the length needed for what remains.
  double rem = pri;
  const int n = names.GetSize();
  for (int j = 0; j < n; ++j) {
    HanField("Ｓｏｉｌ", SetWordStr(names.GetAt(j)));
    if (j < n - 1) {
      // The share is read back from the stratum's text, so the remainder follows the printed
      // figures. A stratum without a value counts as 0.
      const double v = j < values.GetSize() ? std::atof(values.GetAt(j).c_str()) : 0.0;
      HanField("Ｒｅｓｔ", "残りPri " + Format("%8.3f = %8.3f -%8.3f", rem - v, rem, v));
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＳＯＩＬ＿ＤＡＴＡ", 1);
      rem -= v;
    } else {
      HanField("Ｒｅｓｔ", "L = (" + Format("%.3f", rem) + "×" + fsText + ") / (" + dText + "×π×τp)");
      HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＳＯＩＬ＿ＤＡＴＡ２", 2);
    }
  }
}

// The earthquake governs only when it is checked and the pattern's remark contains "地震". The
// adopted length and the lengths used both ask here, so they always speak of the same case.
int CStagePrintWord::NnfGoverningCase() const {
  CHokyoPattern* pattern = m_nnf.GetPattern();
  return m_nnf.IsQuake() && pattern && pattern->GetRemark().Find("地震") >= 0 ? 1 : 0;
}

void CStagePrintWord::WordStage2NnfAnchorageSaiyo(int row) {
  const int k = NnfGoverningCase();
  HanField("Ｍｏｄｅ", !m_nnf.IsQuake() ? "" : k == 1 ? "地震時で" : "常時で");
  const double lca = m_nnf.GetLca(row, k);
  const double lpa = m_nnf.GetLpa(row, k);
  const double lmax = lca > lpa ? lca : lpa;
  const double l2min = m_pCase->GetStg2EnginePtr()->L2min;
  double l2 = NnfAdoptedL2(lca, lpa, l2min);
  // Without Lca and Lpa neither a comparison nor an adopted length: the
  // rule's block, its Lmax blank, not L2min's.
  const bool adopted = l2 != NO_VALUE;
  // Equal lengths are reported as "Lpa≦Lca".
  HanField("ＳｔｒＬＬ", !adopted ? "" : lca >= lpa ? "Lpa≦Lca" : "Lca＜Lpa");
  HanField("ＬＬｍａｘ", SetWordDbl(lmax, 63));
  HanField("Ｌ２ｍｉｎ", SetWordDbl(l2min, 63));
  bool fixedGround = false;
  if (adopted && m_pCase->GetTypeFixGround() == 1) {
    const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
    const double f = member ? member->GetFixGroundLength(m_pCase, 0) : NO_VALUE;
    const double d = m_pCase->GetDistFixGround();
    // The fixed ground counts only when it asks for more: 2.0 plus a distance of 1.0 replaces an
    // adopted 2.5 by 3.0, but leaves 3.5 alone. Its fields are set only in that case, for the
    // block that shows them.
    if (f != NO_VALUE && f + d > l2) {
      l2 = f + d;
      HanField("ＦｉｘＬｅｎ", SetWordDbl(f, 63));
      HanField("ＦｉｘＤｉｓｔ", SetWordDbl(d, 63));
      HanField("Ｌ３ｍｉｎ", SetWordDbl(f + d, 63));
      fixedGround = true;
    }
  }
  if (fixedGround) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ＿ＦＩＸＧＲＯＵＮＤ", 3);
  } else if (!adopted || l2 != l2min) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ", 2);
  } else {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＬＰＡ＿ＲＥＳ＿ＭＩＮ", 3);
  }
}

void CStagePrintWord::NnfCheckMode(int k) {
  if (!m_nnf.IsQuake()) {
    HanField("Ｍｏｄｅ", "");
  } else if (k == 1) {
    HanField("Ｍｏｄｅ", "(地震時)");
  } else if (k == 0) {
    HanField("Ｍｏｄｅ", "(常時)");
  }
}

// The allowable load is compared with the design force, and equality passes. The label for the
// long-term load is left empty for the earthquake case.
void CStagePrintWord::WordStage2NnfAnchorageTension1(int k, int row) {
  HanField("ＳｔｒＰａ", k != 1 ? "長期許容引張り荷重" : "");
  NnfCheckMode(k);
  const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
  const double pa = member ? member->Calc_Tsa(k, m_pCase) : NO_VALUE;
  const double pri = m_nnf.GetPri(row, k);
  HanField("Ｐａ", SetWordDbl(pa, 62));
  HanField("Ｐｒｉ", SetWordDbl(pri, 47));
  // Without either force there is nothing to judge.
  const bool known = pa != NO_VALUE && pri != NO_VALUE;
  const bool ok = pa >= pri;
  HanField("≧", !known ? "" : ok ? "≧" : "＜");
  HanField("Ｅｖａ", !known ? "" : ok ? "OK" : "OUT");
  // The block depends on the case: any k other than 0 has its own, and the normal case uses a
  // one-line form when an earthquake line goes with it.
  if (k != 0) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ＿ＰＡ２", 2);
  } else if (m_nnf.IsQuake()) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ＿ＰＡ３", 1);
  } else {
    HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＴＥＮＳＩＯＮ＿ＰＡ", 2);
  }
}

// The shear stress comes from the design tension Tr of the case, not from the row's Pri as in the
// tension check. A stress equal to the allowable one passes.
void CStagePrintWord::WordStage2NnfAnchorageTension2(int k, int row) {
  NnfCheckMode(k);
  const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
  const KikakuPac* spec = member ? member->GetKikakuPacPtr() : nullptr;
  const double tr = m_nnf.GetTr(k);
  const double tau = member ? member->Calc_tau_NonFrame(m_nnf.GetSlipIndex(), k, m_pCase, tr) : NO_VALUE;
  // The allowable stress is asked for cases 0 to 2 only; any other k falls back to 0.
  const double tauSa = spec ? spec->Zai.GetTauSa(k >= 0 && k <= 2 ? k : 0) : NO_VALUE;
  HanField("Ｔｒ", SetWordDbl(tr, 63));
  // The area τ was worked with, as the print writes it.
  HanField("Ａｓ", SetWordDbl(spec ? spec->Kei.GetAs(CStageBase::SpecCorroded(spec)) : NO_VALUE, 63));
  HanField("τ", SetWordDbl(tau, 63));
  HanField("τｓａ", SetWordDbl(tauSa, 41));
  const bool known = tau != NO_VALUE && tauSa != NO_VALUE;
  const bool out = tau > tauSa;
  HanField("≦", !known ? "" : out ? "＞" : "≦");
  HanField("Ｅｖａ", !known ? "" : out ? "OUT" : "OK");
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＳＨＥＡＲ＿τ", 3);
}

// The adopted length is worked out again from the same stored values because
// WordStage2NnfAnchorageSaiyo does not keep its result. A change to the rule there has to be made
// here too, or the two printed lengths would disagree.
void CStagePrintWord::WordStage2NnfAnchorageUse(int row) {
  const int k = NnfGoverningCase();
  const int arc = m_nnf.GetSlipIndex();
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
  double l2 = NnfAdoptedL2(m_nnf.GetLca(row, k), m_nnf.GetLpa(row, k), e->L2min);
  if (l2 != NO_VALUE && m_pCase->GetTypeFixGround() == 1 && member) {
    const double f = member->GetFixGroundLength(m_pCase, arc);
    const double d = m_pCase->GetDistFixGround();
    // Comparing with >= here and > in the earlier method gives the same length, since at equality
    // both values are the same.
    if (f != NO_VALUE && f + d >= l2) l2 = f + d;
  }
  // The closing block takes 4 lines, so it stays on the page only when at least 4 are left.
  if (kNnfAnchorPageLines - m_nLine <= 3) PageReturn();
  HanField("Ｌ１", SetWordDbl(member ? member->GetMoveLength(arc) : NO_VALUE, 63));
  HanField("Ｌ２", SetWordDbl(l2, 63));
  HanField("Ｌ", SetWordDbl(member ? member->GetTotalLength() : NO_VALUE, 63));
  HanField("ＬＥ", SetWordDbl(e->YochoVal, 64));
  HanField("ＬＲｏｕｎｄ", SetWordDbl(e->MarumeTani, 64));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲＡＧＥ＿ＲＥＳ", 4);
}
