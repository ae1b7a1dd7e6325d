// The facing chapter's member for the trapezoid frame: the member check of its
// two members side by side (suffixes １ and ２), by limit states or by
// allowable stresses as the frame conditions choose.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Indexed from 0, so member 0 carries the full-width １ and member 1 the full-width ２.
const char* const kStage0DkfSuffix[2] = {"１", "２"};

// Builds the field name of one member: "Ｍｄ" with i = 1 becomes "Ｍｄ２". The index must be 0 or 1, as
// the suffix table has two entries.
CString Stage0DkfName(const char* field, int i) { return CString(field) + kStage0DkfSuffix[i]; }

// A check passes when its value is not above its limit.
bool Stage0DkfWithin(double value, double limit) { return !(value > limit); }
}  // namespace

void CStagePrintWord::WordStage0FrameSubDik() {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!array || !f) return;
  // Sets the comparison sign and the verdict of one member together from a single flag, so the two
  // cannot disagree. The suffix keeps the verdicts of both members apart within one block.
  auto pair = [this](int i, bool ok) {
    HanField(Stage0DkfName("≦", i).c_str(), ok ? "≦" : "＞");
    HanField(Stage0DkfName("Ｅｖａ", i).c_str(), ok ? "OK" : "OUT");
  };
  // Fills one field for both members, first １ and then ２, by calling text with the member index.
  // The callback is used only during the call, so the lambdas passed in may capture locals by
  // reference.
  auto each = [&](const char* field, const std::function<CString(int)>& text) {
    for (int i = 0; i < 2; ++i) HanField(Stage0DkfName(field, i).c_str(), text(i));
  };
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    HanField("ＦｒａｍｅＭ", f->m_nZairyou == 1 ? "コンクリート" : "モルタル");
    auto* r = dynamic_cast<CHanResultDaik*>(range);
    if (!r) return;
    const CHanResDaik& g = r->m_ResDaik;
    const CDataSeinouJudge& judge = r->m_Judge;
    auto result = [&](double sigmaCk, int count) {
      HanField("σｃｋ", SetWordDbl(sigmaCk, 0));
      HanField("ｈ", g.Get_h() == NO_VALUE ? CString() : Format("%.0f", g.Get_h()));
      HanField("ｂ", g.Get_b() == NO_VALUE ? CString() : Format("%.0f", g.Get_b()));
      HanField("ｎ", Format("%d", count));
      HanField("Ｄ", r->GetTekkinName());
      HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ", 7);
    };
    if (f->IsCalcSeinou()) {
      // A missing bar result, or one of the other design method, gives null and ends this range
      // before any check block is written.
      const auto* bars = dynamic_cast<const CHanResTekkinDaikSeinou*>(r->GetResTekkin(-1));
      if (!bars) return;
      HanSafetyFactorFields(f->m_Anzen, HanStirrupFactors::kNone);
      HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ", 10);
      each("ｐ", [&](int i) { return SetWordDbl(bars->m_M.Get_p(i), 66); });
      // The limit is the same for both members, so the index is ignored and the value is printed
      // twice.
      each("ｐａ", [&](int) { return SetWordDbl(judge.Get_075pb(), 66); });
      for (int i = 0; i < 2; ++i) pair(i, bars->IsJudge_p(&judge, i));
      HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ", 7);
      each("Ｍｄ", [&](int i) { return SetWordDbl(r->m_MV.GetMd(i), 64); });
      each("Ｍｕｄ", [&](int i) { return SetWordDbl(bars->m_M.Get_Mud(i), 64); });
      each("γＭ", [&](int i) { return SetWordDbl(bars->m_M.Get_syousaMud(i), 64); });
      // Bending passes only if the member's reinforcement ratio passes too. A member that failed
      // the ratio check above shows OUT here as well, even when its IsJudge_Mud holds.
      for (int i = 0; i < 2; ++i) pair(i, bars->IsJudge_p(&judge, i) && bars->IsJudge_Mud(&judge, i));
      HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", 8);
      each("Ｖｄ", [&](int i) { return SetWordDbl(r->m_MV.GetVd(i), 64); });
      each("Ｖｙｄ", [&](int i) { return SetWordDbl(bars->m_V.Get_Vyd(i), 64); });
      each("γＶ", [&](int i) { return SetWordDbl(bars->m_V.Get_syousaVyd(i), 64); });
      // The shear verdict compares the member's own ratio with the limit held in the judge data; a
      // ratio equal to that limit passes.
      for (int i = 0; i < 2; ++i) pair(i, Stage0DkfWithin(bars->m_V.Get_syousaVyd(i), judge.GetSyousaVyd()));
      HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＹＤ", 8);
      result(f->m_Tokusei.m_dFck, bars->m_nHonsu);
      return;
    }
    const auto* bars = dynamic_cast<const CHanResTekkinDaikKyoyou*>(r->GetResTekkin(-1));
    if (!bars) return;
    const CDataOuryoku& a = f->m_Ouryoku;
    HanAllowStressFields(a);
    HanBlock("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ", 8);
    // One row describes one stress check. The pointer values refers to an array inside the bar
    // result, is not owned here and must hold at least two entries, one for each member; unit is
    // handed on unchanged to SetWordDbl.
    struct Check {
      const char* field;
      const double* values;
      double limit;
      int unit;
      const char* block;
    };
    const Check checks[] = {
        {"σｓ", bars->m_dSigmaS, a.m_dSigmaSa, 62, "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ"},
        {"σｃ", bars->m_dSigmaC, a.m_dSigmaCa, 64, "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ"},
        {"τｃ", bars->m_dTau, a.m_dTauCa, 63, "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＳＨＥＡＲ"},
        {"τｏ", bars->m_dTauO, a.m_dTauOa, 64, "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ"},
    };
    // The blocks come out in the order of the table. Within a row both values and both verdicts
    // are set before the block that uses them, so a further check of the same shape needs only a
    // new row.
    for (const Check& c : checks) {
      each(c.field, [&](int i) { return SetWordDbl(c.values[i], c.unit); });
      for (int i = 0; i < 2; ++i) pair(i, Stage0DkfWithin(c.values[i], c.limit));
      HanBlock(c.block, 7);
    }
    // Closes the range with the strength from the allowable-stress data; the limit-state branch
    // passes m_dFck instead.
    result(a.m_dSigmaCk, bars->m_nHonsu);
  });
}
