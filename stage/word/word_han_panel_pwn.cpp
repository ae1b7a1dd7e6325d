// The power-net report: the calculation input and net type, the resistance of
// every member row with the parameter blocks, the ground chapters (pull-out
// and punching at the head force To), the design of the slope surface between
// the members, and the trial lists of the failure models A and B.
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Prints the power-net report from the panel result, the result array in m_pHanRes[0] and the
// settings of the case. The summary lists the net and the resistance of the member rows; the
// ground and design chapters then follow, and the trial lists come last. Fields are shared by name
// between blocks and keep their last value, so each block relies on the fields set just before it.
// The trial lists are built anew on the result object before either model is printed, and the
// tables break pages by comparing m_nLine with 46.
constexpr double kPwnPi = 3.14159265358979323846;

// The cosine or sine of an angle in degrees; no value without one.
double PwnTrig(double degrees, double (*f)(double)) { return degrees == NO_VALUE ? NO_VALUE : f(degrees / 180.0 * kPwnPi); }

// The ＺＥＲＯ variants apply unless Sh is left out (resistance type 2), with
// a restraint.
bool PwnZeroVariant(CCase* c) { return c->GetStg2TeikoType() != 2 && c->GetHikitomeType() != 0; }

// The fields and blocks of one trial table.
struct PwnTable {
  // The blocks of one table: the heading, a plain row, the row of the governing trial, and the
  // closing line.
  const char* head;
  const char* data;
  const char* selected;
  const char* foot;
  // Parallel to values: entry k names the field that shows the member at values[k]. Six entries
  // are used and the seventh is nullptr, so the loops stop at 6.
  const char* names[7];
  // Pointers to members, so one loop can read different columns from the same trial with
  // e.*values[k].
  double CDataPwnNakanuke::*values[7];
};

}  // namespace

// Sets only the fields and prints nothing. Each call overwrites the verdict before it, so it has
// to stand right ahead of the block it belongs to.
void CStagePrintWord::HanPanelVerdict(bool ok) {
  HanJudge(ok);
  HanField("Ｒｅｓｕｌｔ", ok ? "安全である。" : "不安定である。");
}

void CStagePrintWord::WordHanReportPanelPwn() {
  WordHanReportPanelSummaryPwn();
  // The summary copes with a missing power-net result by itself, but the chapters after this line
  // dereference m_pResPwn unchecked.
  if (!HanPanelResult()->m_pResPwn) return;
  WordHanReportPanelGroundPwn();
  WordHanReportPanelDesignPwn();
  WordHanReportPanelModelAListPwn();
  WordHanReportPanelModelBListPwn();
}

void CStagePrintWord::WordHanReportPanelSummaryPwn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  // Title and case are printed even without a power-net result. The three parts below all belong
  // to that result, and the first two read its PwnRow directly.
  if (!HanPanelResult()->m_pResPwn) return;
  WordHanReportPanelCalcInpPwn();
  WordHanReportPanelTypePwn();
  WordHanReportPanelResistListPwn();
}

void CStagePrintWord::WordHanReportPanelCalcInpPwn() {
  const CHanResultArray* a = m_pHanRes[0];
  const CDataPwn& row = HanPanelResult()->m_pResPwn->PwnRow;
  const CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  HanField("Ｐｒ", SetWordDbl(a->m_dPr, 62));
  // The spacing comes from the pattern at index 2 and has no value when there is none. The design
  // chapter takes its own Ｂ from the panel result instead.
  HanField("Ｂ", SetWordDbl(pattern ? pattern->GetSuiheiKankaku() : NO_VALUE, 63));
  HanField("ｎ", SetWordDbl(a->m_nDansuu, 61));
  HanField("Ｖ", SetWordDbl(row.V, 62));
  HanField("γｖｄ", SetWordDbl(row.GammaVd, 62));
  HanField("γＲｄ", SetWordDbl(row.GammaRd, 62));
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＡＬＣ＿ＩＮＰ", 9);
}

void CStagePrintWord::WordHanReportPanelTypePwn() {
  const CDataPwnAmi& ami = HanPanelResult()->m_pResPwn->PwnRow.m_Ami;
  HanField("ＤＲ", SetWordDbl(ami.DR, 61));
  HanField("γＲ", SetWordDbl(ami.GammaR, 62));
  HanField("γｅ", SetWordDbl(ami.GammaE, 62));
  HanBlock("ＺＰ＿ＰＷＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 6);
}

void CStagePrintWord::WordHanReportPanelResistListPwn() {
  const CHanResultArray* a = m_pHanRes[0];
  HanBlock("ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
  for (int i = 0; i < a->m_aHokyo.GetSize(); ++i) {
    const CHanHokyo* h = a->m_aHokyo[i];
    // A null row is skipped but its number is not reused: with rows 0 and 2 present, the list
    // shows [1] and [3].
    if (!h) continue;
    // Breaks when m_nLine is 45 and goes on at 44, so a row never takes the last line of the page.
    // The foot block after the loop has no page check of its own and needs that line.
    if (46 - m_nLine <= 1) {
      PageReturn();
      HanBlock("ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎｏ", Format("[%d]", i + 1));
    HanField("δ", SetWordDbl(h->m_dSitaZai, 64));
    HanField("αδ", SetWordDbl(h->m_dBeta, 64));
    HanField("φ", SetWordDbl(h->m_dFaiCross, 65));
    HanField("ｃｏｓαδ", SetWordDbl(PwnTrig(h->m_dBeta, std::cos), 65));
    HanField("ｓｉｎαδ", SetWordDbl(PwnTrig(h->m_dBeta, std::sin), 65));
    HanField("ＴＲｄ", SetWordDbl(h->m_dTRd, 63));
    HanField("Ｔ２ｐａ", SetWordDbl(h->m_dT2pa, 63));
    HanField("Ｔｓａ", SetWordDbl(h->m_dTsa, 63));
    HanField("Ｔｐａ", SetWordDbl(h->m_dTpa, 63));
    HanBlock("ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ", 1);
  }
  // The foot reuses the row field names for the extremes of the whole array, the largest TRd and
  // the smallest Tsa and Tpa. Setting them before the loop would let the rows overwrite them.
  HanField("ＴＲｄ", SetWordDbl(a->m_dTRdMax, 63));
  HanField("Ｔｓａ", SetWordDbl(a->m_dTsaMin, 63));
  HanField("Ｔｐａ", SetWordDbl(a->m_dTpaMin, 63));
  HanBlock("ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1);
  // The three parameter blocks below count 3 + 3 + 5 = 11, so this break keeps them together on
  // one page. The limit has to change with their sizes.
  if (46 - m_nLine <= 11) PageReturn();
  HanBlock("ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＡＮＧＬＥ", 3);
  const int type = m_pCase->GetStg2TeikoType();
  // At most one of the two remarks is filled: type 2 leaves out Sh, type 1 leaves out Ss. The
  // other is set to an empty text, so no earlier remark stays in the field.
  HanField("ＲｅｍａｒｋＳｈ", type == 2 ? "※考慮しない(0とする)" : "");
  HanField("ＲｅｍａｒｋＳｓ", type == 1 ? "※考慮しない(0とする)" : "");
  HanBlock(PwnZeroVariant(m_pCase) ? "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＦＯＲＣＥ＿ＺＥＲＯ" : "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＦＯＲＣＥ", 3);
  HanBlock("ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿Ｔ", 5);
}

void CStagePrintWord::WordHanReportPanelGroundPwn() {
  CHanResultArray* a = m_pHanRes[0];
  const CHanResPwn& pwn = *HanPanelResult()->m_pResPwn;
  const CDataPwnAmi& ami = pwn.PwnRow.m_Ami;
  PageReturn();
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ", 4);
  HanField("Ｖｄ", SetWordDbl(pwn.PwnRow.GetVd(), 63));
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＶＤ", 6);
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ", 2);
  HanBlock(PwnZeroVariant(m_pCase) ? "ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＴＥＸＴ＿ＺＥＲＯ" : "ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＴＥＸＴ", 3);
  // Without a member row of the largest TRd the formula shows "-", not the
  // values some earlier row left in the fields.
  const int best = a->GetHokyoNumTRdMax();
  // The index is checked against both ends before use, so a negative or too large one gives no
  // row.
  const CHanHokyo* h = best >= 0 && best < a->m_aHokyo.GetSize() ? a->m_aHokyo[best] : nullptr;
  // A row without a TRd is treated like a missing one, so all three formula fields fall back to
  // "-" together.
  if (h && h->m_dTRd == NO_VALUE) h = nullptr;
  HanField("αδ", h ? SetWordDbl(h->m_dBeta, 64) : CString("-"));
  HanField("φ", h ? SetWordDbl(h->m_dFaiCross, 65) : CString("-"));
  HanField("Ｂ", h ? SetWordDbl(h->m_dSuihei, 63) : CString("-"));
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＦＯＲＭＵＬＡ", 6);
  // Types 1 and 2 name the part that is left out, with the same meaning as in the remarks of the
  // resistance list. Any other type takes the full result.
  switch (m_pCase->GetStg2TeikoType()) {
    case 1: HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＲＥＳ＿ＳＳ", 2); break;
    case 2: HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＲＥＳ＿ＳＨ", 2); break;
    default: HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＲＥＳ", 2); break;
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＯ", 2);
  const double to = a->GetTo();
  HanField("Ｔｏ", SetWordDbl(to, 63));
  // The conditions stored with the result array take precedence; the general ones serve only when
  // the array has none.
  const CHanJouken* j = a->m_pJouken ? a->m_pJouken : HanConditions();
  // A nonzero GetSenTo prints the block for a given To, zero the longer block for the maximum.
  if (j->GetSenTo(a->m_nStage) != 0) {
    HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＯ＿ＶＡＬＵＥ", 2);
  } else {
    HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＯ＿ＭＡＸ", 6);
  }
  // NO_VALUE is kept away from GetGammae_To, which would otherwise be handed the mark as if it
  // were a force.
  HanField("γＴ", SetWordDbl(to == NO_VALUE ? NO_VALUE : ami.GetGammae_To(to), 63));
  HanField("γＴａ", SetWordDbl(ami.GetGammaR_DR(), 63));
  // Two verdicts follow each other through the same fields: DROk for the net block, then JudgeTsa
  // for the bar block. Moving a verdict past its block would print it under the wrong check.
  HanPanelVerdict(ami.DROk);
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＮＥＴ", 11);
  HanPanelVerdict(pwn.JudgeTsa);
  HanBlock("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＢＡＲ", 8);
}

void CStagePrintWord::WordHanReportPanelDesignPwn() {
  const CHanResultNiji* r = HanPanelResult();
  const CHanResPwn& pwn = *r->m_pResPwn;
  const CDataPwn& row = pwn.PwnRow;
  const CDataPwnAmi& ami = row.m_Ami;
  PageReturn();
  HanField("Ｂ", SetWordDbl(r->m_dSuiheiKankaku, 63));
  HanField("Ｌ", SetWordDbl(r->m_dTateKankaku, 63));
  HanField("δ", SetWordDbl(pwn.GetDelta(), 64));
  HanField("θ", SetWordDbl(row.KoubaiTheta, 62));
  HanField("ｔ", SetWordDbl(pwn.Get_t(), 62));
  HanBlock("ＺＰ＿ＰＷＮ＿ＤＥＳＩＧＮ", 29);
  HanField("γ", SetWordDbl(row.SoilGamma, 62));
  HanField("ａ", SetWordDbl(row.Teigen, 62));
  HanField("φ", SetWordDbl(row.SoilPhi, 64));
  HanField("φｄ", SetWordDbl(row.Get_fai_Dash(), 64));
  HanField("Ｃ", SetWordDbl(row.SoilC, 64));
  HanField("Ｃｄ", SetWordDbl(row.Get_c_Dash(), 64));
  // An empty net name gives an empty field; without this case the report would show "()の条件".
  HanField("ＮｅｔＮａｍｅ", ami.AmiName.IsEmpty() ? CString() : SetWordStr("(" + ami.AmiName + ")の条件"));
  HanField("ＰＲ", SetWordDbl(ami.PR, 61));
  HanField("γＲ", SetWordDbl(ami.GammaR, 62));
  HanField("ＺＲ", SetWordDbl(ami.ZR, 61));
  HanField("γＺＤ", SetWordDbl(ami.GammaZd, 62));
  HanField("ＺＤ", SetWordDbl(ami.GetZd(), 63));
  HanBlock("ＺＰ＿ＰＷＮ＿ＤＥＳＩＧＮ＿ＩＮＰ", 13);
  PageReturn();
  HanBlock("ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ", 4);
  const double yoko = r->m_Res.Niji.Yoko;
  HanField("δ１", SetWordDbl(row.Delta1, 61));
  // Yoko is scaled by 1/1000, so 250 prints as 0.25, and a missing value is passed on unscaled.
  HanField("Ｄ", SetWordDbl(yoko == NO_VALUE ? NO_VALUE : yoko / 1000.0, 64));
  HanField("ａｒｅｄ", SetWordDbl(pwn.Ared, 63));
  // An exact comparison: only a Delta1 of precisely 90 takes the second formula, and 89.99 still
  // takes the first.
  if (row.Delta1 == 90.0) {
    HanBlock("ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ＿ＦＯＭＵＲＡ２", 5);
  } else {
    HanBlock("ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ＿ＦＯＭＵＲＡ１", 6);
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ＿ＰＡＲＡＭ", 11);
  HanField("β０", SetWordDbl(pwn.Beta0, 62));
  HanBlock("ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＭＯＤＥＬ", 27);
  PageReturn();
  // Either model may lack a maximum, and its field then shows "-". Pmax comes from GetPMax and is
  // not worked out here.
  HanField("ＰＡ", pwn.PAMax == NO_VALUE ? CString("-") : SetWordDbl(pwn.PAMax, 63));
  HanField("ＰＢ", pwn.PBMax == NO_VALUE ? CString("-") : SetWordDbl(pwn.PBMax, 63));
  HanField("Ｐｍａｘ", SetWordDbl(pwn.GetPMax(), 63));
  HanBlock("ＺＰ＿ＰＷＮ＿ＮＥＴ", 7);
  HanField("Ｐａ", SetWordDbl(ami.GetGammaR_PR(), 63));
  HanPanelVerdict(pwn.JudgePR);
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ", 11);
  HanPanelVerdict(pwn.JudgeTpa);
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ", 8);
}

// Changes the shared result object: the trials are created in m_pResPwn from the spacings and from
// the array's extremes and averages. Both list methods call it first, so either can be printed
// without the other, and AryA or AryB must not be read before it.
void CStagePrintWord::HanPanelPwnTrials() {
  CHanResultNiji* r = HanPanelResult();
  const CHanResultArray* a = m_pHanRes[0];
  r->m_pResPwn->CreateAryNakanuke(&r->m_Res.Niji, r->m_dTateKankaku, r->m_dSuiheiKankaku, a->m_dTRdMax,
                                  a->m_dTsaMin, a->m_dTpaMin, a->m_dDeltaAve, a->m_dDep);
}

void CStagePrintWord::WordHanReportPanelModelAListPwn() {
  HanPanelPwnTrials();
  const CHanResPwn& pwn = *HanPanelResult()->m_pResPwn;
  // Tested before the page return, so a model without trials leaves no empty page behind.
  if (pwn.AryA.empty()) return;
  using P = CDataPwnNakanuke;
  PageReturn();
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＴＩＴＬＥ", 3);
  HanField("β０", SetWordDbl(pwn.Beta0, 62));
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＨＥＡＤ", 4);
  // Same order as values below, index for index; a new column needs an entry in both arrays and a
  // higher loop limit.
  const char* names[] = {"ｔ", "Ｓ", "ａ", "Ａ", "Ｗ", "ＰＡ"};
  double P::*values[] = {&P::Hw, &P::Sa, &P::La, &P::Aa, &P::Wa, &P::PA};
  for (size_t i = 0; i < pwn.AryA.size(); ++i) {
    // With one line left, at m_nLine 45, that line goes to the foot, and the table reopens with
    // its heading on the next page.
    if (46 - m_nLine <= 1) {
      HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＦＯＯＴ", 1);
      PageReturn();
      HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＨＥＡＤ", 4);
    }
    const P& e = *pwn.AryA[i];
    HanField("Ｎｏ", SetWordDbl(static_cast<double>(i + 1), 61));
    HanField("β", SetWordDbl(e.Beta, 61));
    for (size_t k = 0; k < 6; ++k) HanField(names[k], SetWordDbl(e.*values[k], 63));
    // Both values are compared exactly, so the mark appears only if MaxA holds the same bits as a
    // list entry. Rounding either side would lose it, and two equal trials would both be marked.
    const bool governing = e.Beta == pwn.MaxA.Beta && e.PA == pwn.MaxA.PA;
    HanBlock(governing ? "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＤＡＴＡ＿ＳＥＬ" : "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＤＡＴＡ", 1);
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＦＯＯＴ", 1);
  // The parameter block counts 9 and is set off by a spacer, so more than 10 lines must be left:
  // m_nLine 35 leaves 11 and stays, 36 leaves 10 and turns the page.
  if (46 - m_nLine > 10) {
    m_pWord->InsertBlock("ＳｐａｃｅＬｉｎｅ３");
  } else {
    PageReturn();
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ａ＿ＰＡＲＡＭ", 9);
}

void CStagePrintWord::WordHanReportPanelModelBListPwn() {
  HanPanelPwnTrials();
  const CHanResPwn& pwn = *HanPanelResult()->m_pResPwn;
  if (pwn.AryB.empty()) return;
  using P = CDataPwnNakanuke;
  PageReturn();
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＴＩＴＬＥ", 3);
  HanField("β０", SetWordDbl(pwn.Beta0, 62));
  // The same trials are printed twice with different columns, first areas, weights and forces,
  // then the detail lengths. Both tables close with the same foot block.
  const PwnTable tables[2] = {
      {"ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＨＥＡＤ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＤＡＴＡ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＤＡＴＡ＿ＳＥＬ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＦＯＯＴ",
       {"Ａ１", "Ａ２", "Ｗ１", "Ｗ２", "Ｘ", "ＰＢ", nullptr},
       {&P::Aa, &P::Ab, &P::Wa, &P::Wb, &P::Pab, &P::PB, nullptr}},
      {"ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＤＥＴＡＩＬ＿ＨＥＡＤ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＤＥＴＡＩＬ＿ＤＡＴＡ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＤＥＴＡＩＬ＿ＤＡＴＡ＿ＳＥＬ",
       "ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＦＯＯＴ",
       {"ｅ１", "ｅ２", "Ｓ１", "Ｓ２", "ａ１", "ａ２", nullptr},
       {&P::Lt, &P::Lr, &P::Sa, &P::Sb, &P::La, &P::Lb, nullptr}},
  };
  for (int t = 0; t < 2; ++t) {
    const PwnTable& table = tables[t];
    // The first table already stands on the page opened for the title, so only the detail table
    // needs a new one.
    if (t == 1) PageReturn();
    HanBlock(table.head, 4);
    for (size_t i = 0; i < pwn.AryB.size(); ++i) {
      if (46 - m_nLine <= 1) {
        HanBlock(table.foot, 1);
        PageReturn();
        HanBlock(table.head, 4);
      }
      const P& e = *pwn.AryB[i];
      HanField("Ｎｏ", SetWordDbl(static_cast<double>(i + 1), 61));
      HanField("β", SetWordDbl(e.Beta, 61));
      for (size_t k = 0; k < 6; ++k) HanField(table.names[k], SetWordDbl(e.*table.values[k], 63));
      const bool governing = e.Beta == pwn.MaxB.Beta && e.PB == pwn.MaxB.PB;
      HanBlock(governing ? table.selected : table.data, 1);
    }
    // Closes the first table only. The detail table is closed by the foot after the loop, so each
    // gets one final foot.
    if (t == 0) HanBlock(table.foot, 1);
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＦＯＯＴ", 1);
  // The same rule as for model A, with a parameter block of 15 and therefore a limit of 16.
  if (46 - m_nLine > 16) {
    m_pWord->InsertBlock("ＳｐａｃｅＬｉｎｅ３");
  } else {
    PageReturn();
  }
  HanBlock("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿Ｂ＿ＰＡＲＡＭ", 15);
}
