// The facing chapter's members for the cast frame and the RT frame: in every
// range the member check of the chosen section and bars, by limit states or
// by allowable stresses as the frame conditions choose (the RT frame reports
// the limit-state check only).
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// The section's stirrup spacing and name as the result block shows them.
CString Stage0CastStirrup(bool stirrups, double spacing, const CString& name) {
  // The dash covers a section without stirrups as well as a spacing that is not set, and the test
  // comes first so that the NO_VALUE marker is never formatted as a number. A spacing of 150 with
  // the name D10 gives "150 － D10".
  if (!stirrups || spacing == NO_VALUE) return "-";
  return Format("%.0f", spacing) + " － " + name;
}

// An unset length leaves the field empty instead of printing the marker; a set one is rounded to
// whole units, so 149.6 prints as 150.
CString Stage0CastMm(double v) { return v == NO_VALUE ? CString() : Format("%.0f", v); }
}  // namespace

// Result is the class each range is cast to and Limit the class of its bar result under limit
// states. Both frames share this body, so a member used here through r or the limit-state bars has
// to exist in both pairs of classes named at the end of the file. The flag rtf changes the title
// and the strength format and drops the allowable-stress part.
template <class Result, class Limit>
void CStagePrintWord::Stage0FrameCast(bool rtf) {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!array || !f) return;
  // A return inside this callback ends the current range only, not the whole member.
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    auto* r = dynamic_cast<Result*>(range);
    // The material is set before the cast is tested, so it is filled even for a range whose result
    // has another class. Only the value 1 reads as concrete; every other value reads as mortar.
    HanField("ＦｒａｍｅＭ", f->m_nZairyou == 1 ? "コンクリート" : "モルタル");
    if (!r) return;
    const bool stirrups = r->IsUseStirrup() != 0;
    const CHanResFrame& g = *r->Frame();
    const CDataSeinouJudge& judge = r->m_Judge;
    // The section's result line of either design method.
    auto result = [&](const char* title, const CString& strength, int count, double spacing) {
      HanField("Ｒｅｓｕｌｔ", title);
      HanField("σｃｋ", strength);
      HanField("ｈ", Stage0CastMm(g.Get_h()));
      HanField("ｂ", Stage0CastMm(g.Get_b()));
      HanField("ｎ", Format("%d", count));
      HanField("Ｄ", r->GetTekkinName());
      HanField("Ｓｔｉｒｒｕｐ", Stage0CastStirrup(stirrups, spacing, r->GetStirrupName()));
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", 7);
    };
    // This branch ends with its own return, so a range gets either the limit-state blocks or the
    // allowable-stress blocks, never both.
    if (f->IsCalcSeinou()) {
      // The cast gives null when there is no bar result or when it belongs to the other design
      // method. The range then ends here with none of its check blocks written.
      const auto* bars = dynamic_cast<const Limit*>(r->GetResTekkin(-1));
      if (!bars) return;
      HanSafetyFactorFields(f->m_Anzen, stirrups ? HanStirrupFactors::kValues : HanStirrupFactors::kDash);
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ", 12);
      HanField("ｐ", SetWordDbl(bars->m_M.Get_p(0), 66));
      HanField("ｐｂ", SetWordDbl(judge.m_dPb, 66));
      HanField("ｐａ", SetWordDbl(judge.Get_075pb(), 66));
      HanJudge(bars->IsJudge_p(&judge));
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ", 6);
      HanField("Ｍｄ", SetWordDbl(r->m_MV.GetMd(0), 64));
      HanField("Ｍｕｄ", SetWordDbl(bars->m_M.Get_Mud(0), 64));
      HanField("γＭ", SetWordDbl(bars->m_M.Get_syousaMud(0), 64));
      // The printed limit is the constant 1.0, while the verdict comes from IsJudge_Mud and the
      // judge data. A change of the limit has to reach both places.
      HanField("γＭａ", SetWordDbl(1.0, 64));
      HanJudge(bars->IsJudge_Mud(&judge));
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", 8);
      HanField("Ｖｗｃｄ", SetWordDbl(judge.GetSyousaVwcd(), 64));
      HanField("Ｖｙｄ", SetWordDbl(bars->m_V.Get_Vyd(0), 64));
      // Ｖｗｃｄ and Ｖｙｄ are set in either case, but without stirrups no verdict is formed and the ＮＯＴ
      // block takes the place of the judged one.
      if (stirrups) {
        HanJudge(bars->IsJudge_Vwcd(&judge));
        HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ", 7);
      } else {
        HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ＿ＮＯＴ", 4);
      }
      HanField("Ｖｄ", SetWordDbl(r->m_MV.GetVd(0), 64));
      HanField("γＶ", SetWordDbl(bars->m_V.Get_syousaVyd(0), 64));
      HanField("γＶａ", SetWordDbl(1.0, 64));
      HanJudge(bars->IsJudge_Vyd(&judge));
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＹＤ", 7);
      result(rtf ? "RTフレーム工法　設計計算結果" : "設計計算結果", SetWordDbl(f->m_Tokusei.m_dFck, rtf ? 61 : 0),
             bars->m_nHonsu, bars->m_dKankaku);
      return;
    }
    if (rtf) return;  // the RT frame reports no allowable-stress check
    const auto* bars = dynamic_cast<const CHanResTekkinKyoyou*>(r->GetResTekkin(-1));
    if (!bars) return;
    const CDataOuryoku& a = f->m_Ouryoku;
    HanAllowStressFields(a);
    HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ", 10);
    HanField("σｓ", SetWordDbl(bars->m_dSigmaS, 62));
    // The negated comparison lets a stress equal to its limit pass: 180.0 against 180.0 is OK,
    // 180.1 is not. It works on the stored doubles, not on the formatted text, and the three
    // checks below follow the same rule.
    HanJudge(!(bars->m_dSigmaS > a.m_dSigmaSa));
    HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", 4);
    HanField("σｃ", SetWordDbl(bars->m_dSigmaC, 64));
    HanJudge(!(bars->m_dSigmaC > a.m_dSigmaCa));
    HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", 4);
    HanField("τｃ", SetWordDbl(bars->m_dTau, 63));
    HanJudge(!(bars->m_dTau > a.m_dTauCa));
    HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＳＨＥＡＲ", 4);
    HanField("τｏ", SetWordDbl(bars->m_dTauO, 64));
    HanJudge(!(bars->m_dTauO > a.m_dTauOa));
    HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", 4);
    // The strength comes from the allowable-stress data here, whereas the limit-state branch takes
    // it from m_Tokusei. That is why the lambda receives strength, count and spacing as arguments.
    result("設計計算結果", SetWordDbl(a.m_dSigmaCk, 0), bars->m_nHonsu, bars->m_dKankaku);
  });
}

void CStagePrintWord::WordStage0FrameSubTkn() { Stage0FrameCast<CHanResultWaku, CHanResTekkinSeinou>(false); }
void CStagePrintWord::WordStage0FrameSubRtf() { Stage0FrameCast<CHanResultRtf, CHanResTekkinRtfSeinou>(true); }
