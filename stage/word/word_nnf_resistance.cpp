// The resistance chapters of the non-frame Word report: the restraining
// effect of each row crossing the slip in the non-moving soil (Pb, Tb) and
// in the moving soil (Pm, Tm) with their lists, and the table of all rows
// with their forces, lengths and tension check, per load case.
#include <climits>
#include <cmath>
#include <cstdlib>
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
constexpr int kNnfResistPageLines = 46;
constexpr double kNnfResistPi = 3.1415926536;

// NO_VALUE passes through unconverted, because a scaled sentinel would no longer compare equal to
// NO_VALUE further on. An angle of 0.5236 becomes 30.0.
double NnfResistDegrees(double radians) { return radians == NO_VALUE ? NO_VALUE : radians / kNnfResistPi * 180.0; }

// The block names of one of the twin chapters.
struct NnfSoilSide {
  bool moving;
  const char* head;
  int headLines;
  const char* listHead;
  const char* modeBlock;
  const char* item;
  // The single pair prints a member whose part lies in one stratum. The multi pair serves the
  // others and is followed by soilHead and one soilData line per stratum.
  const char* single1;
  const char* single2;
  const char* multi1;
  const char* multi2;
  const char* soilHead;
  const char* soilData;
  const char* result;
  const char* listData;
  const char* listFoot;
};

// The entries are matched to the fields by position. Nearly all are plain texts, so a swapped pair
// would compile unnoticed and print the wrong block.
const NnfSoilSide kNnfUnmove = {false,
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ",
                                19,
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＴＢ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＭＯＤＥ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＩＴＥＭ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＰＢ１＿ＳＩＮＧＬＥ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＰＢ２＿ＳＩＮＧＬＥ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＰＢ１＿ＭＵＬＴＩ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＰＢ２＿ＭＵＬＴＩ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＳＯＩＬ＿ＨＥＡＤ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＳＯＩＬ＿ＤＡＴＡ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＲＥＳ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＴＢ＿ＤＡＴＡ",
                                "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＵＮＭＯＶＥ＿ＴＢ＿ＦＯＯＴ"};
const NnfSoilSide kNnfMove = {true,
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ",
                              20,
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＴＭ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＭＯＤＥ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＩＴＥＭ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＰＭ１＿ＳＩＮＧＬＥ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＰＭ２＿ＳＩＮＧＬＥ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＰＭ１＿ＭＵＬＴＩ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＰＭ２＿ＭＵＬＴＩ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＳＯＩＬ＿ＨＥＡＤ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＳＯＩＬ＿ＤＡＴＡ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＲＥＳ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＴＢ＿ＤＡＴＡ",
                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴ＿ＭＯＶＥ＿ＴＢ＿ＦＯＯＴ"};
}  // namespace

// Gives the load cases in print order, normal before earthquake, which the rows rely on for their
// page room and numbering. Selection 1 yields both cases, unlike the length and list chapters. An
// unknown selection yields none, so callers print their headings without rows.
std::vector<int> CStagePrintWord::NnfLoadCases() const {
  switch (m_nModel) {
    case 0: return {0};
    case 3: return {2};
    case 1:
    case 2: return {0, 1};
    default: return {};
  }
}

// A row counts only when both of its angles at the slip exist. The chapter body and its closing
// list both ask here, so the count used for page room matches the rows listed. A true result also
// proves that pattern, member and case are not null, which the row printing needs.
bool CStagePrintWord::NnfRowConsidered(int row) {
  CHokyoPattern* pattern = m_nnf.GetPattern();
  const CHokyozai* member = pattern ? pattern->GetHokyozaiPtr(row) : nullptr;
  if (!member || !m_pCase) return false;
  const int arc = m_nnf.GetSlipIndex();
  CSpSuberi* slip = m_pCase->GetSuberi(arc);
  return member->Calc_ThetaiReal(arc, slip, true) != NO_VALUE && member->Calc_Thetai(arc, slip, true) != NO_VALUE;
}

// Three shared bodies serve both chapters; the flag is true for the non-moving soil and false for
// the moving soil, and it selects block names, lengths and forces alike.
void CStagePrintWord::WordStage2NnfResistUnmove() { NnfResistSoil(true); }
void CStagePrintWord::WordStage2NnfResistMove() { NnfResistSoil(false); }
void CStagePrintWord::WordStage2NnfResistUnmoveSimple(int k, int row) { NnfResistSoilRow(true, k, row); }
void CStagePrintWord::WordStage2NnfResistMoveSimple(int k, int row) { NnfResistSoilRow(false, k, row); }
void CStagePrintWord::WordStage2NnfResistUnmoveList(int k) { NnfResistSoilList(true, k); }
void CStagePrintWord::WordStage2NnfResistMoveList(int k) { NnfResistSoilList(false, k); }

void CStagePrintWord::NnfResistSoil(bool unmove) {
  const NnfSoilSide& side = unmove ? kNnfUnmove : kNnfMove;
  PageReturn();
  HanBlock(side.head, side.headLines);
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  const std::vector<int> cases = NnfLoadCases();
  int count = 0;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    if (!NnfRowConsidered(r)) continue;
    ++count;
    // The load cases of one row follow each other directly, so that the earthquake figures stand
    // below the normal ones under a single row number.
    for (int k : cases) NnfResistSoilRow(unmove, k, r);
  }
  // Besides the rows, the 5 covers the two-line list head, a mode line and the two-line foot. Ten
  // rows need 15 lines and turn the page from m_nLine 31 on.
  if (count + 5 >= kNnfResistPageLines - m_nLine) PageReturn();
  HanBlock(side.listHead, 2);
  if (cases.size() == 1) {
    NnfResistSoilList(unmove, cases[0]);
  } else if (cases.size() == 2) {
    HanField("Ｍｏｄｅ", "(常時)");
    HanBlock(side.modeBlock, 1);
    NnfResistSoilList(unmove, 0);
    // The list head is not repeated for the second load case, so only the mode line and the foot
    // are added to the rows.
    if (count + 3 >= kNnfResistPageLines - m_nLine) PageReturn();
    HanField("Ｍｏｄｅ", "(地震時)");
    HanBlock(side.modeBlock, 1);
    NnfResistSoilList(unmove, 1);
  }
}

// The row must have passed NnfRowConsidered, since pattern, member and case are used without a
// further test.
void CStagePrintWord::NnfResistSoilRow(bool unmove, int k, int row) {
  const NnfSoilSide& side = unmove ? kNnfUnmove : kNnfMove;
  const bool quake = m_nnf.IsQuake();
  if (quake && k == 1) HanField("Ｍｏｄｅ", "(地震時)");
  if (quake && k == 0) HanField("Ｍｏｄｅ", "(常時)");
  const CHokyozai* member = m_nnf.GetPattern()->GetHokyozaiPtr(row);
  const KikakuPac* spec = member->GetKikakuPacPtr();
  const int arc = m_nnf.GetSlipIndex();
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  double tauP = NO_VALUE;
  int count = 0;
  // Besides its answer this call delivers tauP and the number of strata, so it has to run before
  // the page estimate.
  const bool single = member->IsTisoSingle(unmove, arc, tauP, count);
  int estimate = 0;
  if (quake) {
    // With an earthquake case the normal pass reserves room for both, and the earthquake pass
    // reserves nothing. A single stratum takes 1 + 2 + 3 + 1 = 7 lines, then 6 without the number
    // line: 13. Several strata take count + 8 and then count + 7, rounded up by one line to 2 *
    // count + 16.
    estimate = k != 0 ? 0 : single ? 13 : 2 * count + 16;
  } else if (k == 0 || k == 2) {
    estimate = single ? 7 : count + 8;
  }
  if (estimate + 1 >= kNnfResistPageLines - m_nLine) PageReturn();
  HanField("Ｕｃａ", SetWordDbl(spec ? spec->Kei.Getd(CStageBase::SpecCorroded(spec)) : NO_VALUE, 62));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(k), 42));
  HanField("Ｕｐａ", SetWordDbl(spec ? spec->Kei.m_dSakkou : NO_VALUE, 62));
  HanField("τｐ", SetWordDbl(tauP, 45));
  HanField("Ｆｐｐ", SetWordDbl(e->GetFsa(k), 59));
  if (unmove) {
    HanField("Ｌ２", SetWordDbl(member->GetBaseLength(arc), 33));
    HanField("Ｐｂ１", SetWordDbl(member->Calc_Sigma_Pb1(arc, k, m_pCase), 51));
    HanField("Ｐｂ２", SetWordDbl(member->Calc_Sigma_Pb2(arc, k), 51));
  } else {
    HanField("Ｌ１", SetWordDbl(member->GetMoveLength(arc), 33));
    HanField("Ｐｍ１", SetWordDbl(member->Calc_Sigma_Pm1(arc, k, m_pCase), 51));
    HanField("Ｐｍ２", SetWordDbl(member->Calc_Sigma_Pm2(arc, k), 51));
  }
  // The number is printed once per row; the earthquake pass continues below the normal one and
  // leaves it out.
  if (k != 1) {
    HanField("Ｎｏ", SetWordInt(row + 1, INT_MIN));
    HanBlock(side.item, 1);
  }
  CStringArray names, values;
  if (single) {
    if (!unmove) {
      // The length of the moving part that carries the resistance.
      member->GetStringTisoProperty(false, arc, k, 2, m_pCase, &names, &values);
      // The lengths arrive as text, so the sum has the precision of the printed figures: "1.50"
      // and "2.25" give 3.75. A text that is not a number adds 0.
      double sum = 0;
      for (int j = 0; j < values.GetSize(); ++j) sum += std::atof(values.GetAt(j).c_str());
      HanField("Ｌ１Ａ", SetWordDbl(sum, 33));
    }
    HanBlock(side.single1, 2);
    HanBlock(side.single2, 3);
  } else {
    HanBlock(side.multi1, 3);
    HanBlock(side.multi2, 2);
    HanBlock(side.soilHead, 1);
    member->GetStringTisoProperty(unmove, arc, k, 0, m_pCase, &names, &values);
    // Names and values run in parallel and the names set the number of lines. A name without a
    // value gets an empty text, so the value of the line before does not stay.
    for (int j = 0; j < names.GetSize(); ++j) {
      HanField("Ｓｏｉｌ", SetWordStr(names.GetAt(j)));
      HanField("Ｒｅｓｔ", j < values.GetSize() ? SetWordStr(values.GetAt(j)) : CString());
      HanBlock(side.soilData, 1);
    }
  }
  if (unmove) {
    HanField("Ｐｂｉ", SetWordDbl(member->Calc_Pb(arc, k, m_pCase), 51));
  } else {
    HanField("Ｐｍｉ", SetWordDbl(member->Calc_Pm(arc, k, m_pCase), 51));
  }
  HanBlock(side.result, 1);
}

void CStagePrintWord::NnfResistSoilList(bool unmove, int k) {
  const NnfSoilSide& side = unmove ? kNnfUnmove : kNnfMove;
  CHokyoPattern* pattern = m_nnf.GetPattern();
  const int arc = m_nnf.GetSlipIndex();
  CSpSuberi* slip = m_pCase->GetSuberi(arc);
  if (!unmove) HanField("α", SetWordDbl(pattern->GetHokyoKoka(0), 64));
  double total = 0;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    if (!NnfRowConsidered(r)) continue;
    const CHokyozai* member = pattern->GetHokyozaiPtr(r);
    HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
    if (unmove) {
      HanField("Ｐｂｉ", SetWordDbl(member->Calc_Pb(arc, k, m_pCase), 51));
    } else {
      HanField("Ｐｍｉ", SetWordDbl(member->Calc_Pm(arc, k, m_pCase), 51));
    }
    HanField("θｉ", SetWordDbl(NnfResistDegrees(member->Calc_Thetai(arc, slip, true)), 64));
    const double t = member->GetTanFaiCross(arc, m_pCase);
    // The test has to come before atan, which would turn the sentinel into an ordinary-looking
    // angle. A tangent of 0.577 prints as about 30 degrees.
    HanField("φ", t == NO_VALUE ? CString() : SetWordDbl(NnfResistDegrees(std::atan(t)), 10));
    const double force = unmove ? member->Calc_Tb(arc, k, m_pCase) : member->Calc_Tm_NonFrame(arc, k, m_pCase);
    HanField(unmove ? "Ｔｂ" : "Ｔｍ", SetWordDbl(force, 51));
    // An uncalculated force is left out, because adding the sentinel would spoil the total. With
    // no row considered the foot shows a total of 0.
    if (force != NO_VALUE) total += force;
    HanBlock(side.listData, 1);
  }
  HanField(unmove ? "Ｔｂ" : "Ｔｍ", SetWordDbl(total, 51));
  HanBlock(side.listFoot, 2);
}

void CStagePrintWord::WordStage2NnfResistanceList() {
  PageReturn();
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ", 2);
  const std::vector<int> cases = NnfLoadCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    if (i > 0) PageReturn();
    WordStage2NnfResistanceList(cases[i]);
  }
}

// Unlike the twin chapters, this table lists each existing member, also one that does not cross
// the slip; such a row keeps its lengths and leaves the fields that depend on the crossing empty.
void CStagePrintWord::WordStage2NnfResistanceList(int k) {
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  pattern->PresetAlpha(m_pCase);
  if (m_nnf.IsQuake()) {
    HanField("Ｍｏｄｅ", k == 1 ? "地震時" : "常時");
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＭＯＤＥ", 2);
  }
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＥＸＴ", 2);
  static const char* const kFigures[] = {"DANMEN_RESISTANCE_N", "DANMEN_RESISTANCE_Q", "DANMEN_RESISTANCE_K"};
  static const char* const kFigureBlocks[] = {"ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿Ｎ",
                                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿Ｑ",
                                              "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿Ｋ"};
  // Keeps the index inside the two figure tables; a load case outside 0 to 2 borrows the first
  // figure.
  const int figure = k >= 0 && k <= 2 ? k : 0;
  CreateBitmapWord(kFigures[figure], CRect(0, 0, 960, 600));
  HanBlock(kFigureBlocks[figure], 20);

  const int arc = m_nnf.GetSlipIndex();
  CSpSuberi* slip = m_pCase->GetSuberiST1(arc);
  const double l2min = m_pCase->GetStg2EnginePtr()->L2min;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    const CHokyozai* member = pattern->GetHokyozaiPtr(r);
    if (!member) continue;
    // A row takes two lines and is never split. Turning the page first matters, since the next
    // test recognises the fresh page by m_nLine 0 and repeats the head there.
    if (kNnfResistPageLines - m_nLine < 2) PageReturn();
    if (r == 0 || m_nLine == 0) HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 4);
    HanField("Ｎｏ", Format("[%d]", r + 1));
    HanField("Ｌ", SetWordDbl(member->GetTotalLength(), 33));
    HanField("ＬＢ", SetWordDbl(member->GetLength(), 33));
    const double thetaReal = member->Calc_ThetaiReal(arc, slip, true);
    const double theta = member->Calc_Thetai(arc, slip, true);
    double angle = thetaReal;
    CString corrected;
    // With the correction switched on, a real angle below the calculated one gives way to it and
    // moves into brackets. A real angle of 8 degrees against 10 prints 10 and "( 8.00)". In the
    // other cases the bracket text stays empty and clears the one of the row before.
    if (thetaReal != NO_VALUE && pattern->GetZeroHosei() && theta != NO_VALUE && thetaReal < theta) {
      angle = theta;
      corrected = Format("(%5.2f)", NnfResistDegrees(thetaReal));
    }
    HanField("θｉ", SetWordDbl(NnfResistDegrees(angle), 64));
    HanField("θ", corrected);
    const double pri = m_nnf.GetPri(r, k);
    HanField("Ｐｒｉ", SetWordDbl(pri, 47));
    // The judgement below may stop at several points, so its fields are emptied first; otherwise a
    // row without a result would show that of the row above.
    for (const char* f : {"Ｌｃａ", "Ｌｐａ", "ＬＬｍａｘ", "ＵＰ", "≦", "Ｅｖａ"}) HanField(f, "");
    const double pa = pri != NO_VALUE ? member->Calc_Tsa(k, m_pCase) : NO_VALUE;
    // Without the member's allowable force nothing is judged.
    if (pa != NO_VALUE) {
      // The sign is read from the required force on its left to the allowable one: 80 against 100
      // prints "≦ 100.0", 120 against 100 prints "＞ 100.0". Equal forces pass.
      HanField("≦", CString(pa >= pri ? "≦ " : "＞ ") + Format("%.1f", pa));
      const double lca = m_nnf.GetLca(r, k);
      const double lpa = m_nnf.GetLpa(r, k);
      HanField("Ｌｃａ", SetWordDbl(lca, 63));
      HanField("Ｌｐａ", SetWordDbl(lpa, 63));
      if (lca != NO_VALUE && lpa != NO_VALUE) {
        const double lmax = lca > lpa ? lca : lpa;
        // The required length is the largest of the minimum, lca and lpa: 2.0, 1.4 and 2.6 give
        // 2.6. With fixing ground of type 1 the length to that ground plus its distance can only
        // raise it, so 2.1 + 1.0 makes it 3.1.
        double l2 = l2min >= lmax ? l2min : lmax;
        if (m_pCase->GetTypeFixGround() == 1) {
          const double f = member->GetFixGroundLength(m_pCase, arc);
          if (f != NO_VALUE && f + m_pCase->GetDistFixGround() > l2) l2 = f + m_pCase->GetDistFixGround();
        }
        HanField("ＬＬｍａｘ", SetWordDbl(l2, 63));
        HanField("ＵＰ", "以上");
        // The verdict rests on the tension alone, yet it appears only when both bond lengths are
        // known.
        HanField("Ｅｖａ", pa >= pri ? "OK" : "OUT");
      }
    }
    // Without a real angle the row has no crossing, so the four soil forces are printed empty
    // instead of being calculated.
    const bool crosses = thetaReal != NO_VALUE;
    HanField("Ｌ２", SetWordDbl(member->GetBaseLength(arc), 33));
    HanField("Ｐｂ１", crosses ? SetWordDbl(member->Calc_Sigma_Pb1(arc, k, m_pCase), 47) : CString());
    HanField("Ｐｂ２", crosses ? SetWordDbl(member->Calc_Sigma_Pb2(arc, k), 47) : CString());
    HanField("Ｔｂ", SetWordDbl(member->Calc_Tb(arc, k, m_pCase), 47));
    HanField("Ｌ１", SetWordDbl(member->GetMoveLength(arc), 33));
    HanField("Ｐｍ１", crosses ? SetWordDbl(member->Calc_Sigma_Pm1(arc, k, m_pCase), 47) : CString());
    HanField("Ｐｍ２", crosses ? SetWordDbl(member->Calc_Sigma_Pm2(arc, k), 47) : CString());
    HanField("Ｔｍ", SetWordDbl(member->Calc_Tm_NonFrame(arc, k, m_pCase), 47));
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ", 2);
  }
  // The totals come from the pattern itself and are not summed from the printed rows. A pattern
  // without rows gets no foot.
  if (pattern->GetSize() > 0) {
    HanField("Ｌ", SetWordDbl(pattern->GetTotalLengthTotal(), 33));
    HanField("ＬＢ", SetWordDbl(pattern->GetLengthTotal(), 33));
    HanField("Ｔｂ", SetWordDbl(pattern->Calc_SigmaTb(k, m_pCase), 47));
    HanField("Ｔｍ", SetWordDbl(pattern->Calc_SigmaTm(k, m_pCase), 47));
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 2);
  }
}
