// The facing chapter's members for products set at the member heads: the
// generic pressure plate, the unit net, the ES net and the LL plate with its
// bar. Each written range
// states the design force, the chosen product with its table values, the
// check of its allowable load, the optional check of the ground under it and
// the concluding sentence.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Selects the product-specific fields and blocks in Stage0FramePlates; a variant with no branch of
// its own takes the generic one.
enum Stage0PlateVariant { kStage0PlateGeneric = 0, kStage0PlateUtn = 1, kStage0PlateEsn = 2, kStage0PlateLlh = 3 };

// Two lengths in mm as "a×b"; empty unless both are set.
CString Stage0PlateSpan(double a, double b) {
  // One unset length is enough to leave the field empty, so no half-filled pair is printed.
  if (a == NO_VALUE || b == NO_VALUE) return CString();
  return Format("%.0lf×%.0lf", a, b);
}
}  // namespace

void CStagePrintWord::WordStage0FrameSubNiji() { Stage0FramePlates(kStage0PlateGeneric); }
void CStagePrintWord::WordStage0FrameSubUtn() { Stage0FramePlates(kStage0PlateUtn); }
void CStagePrintWord::WordStage0FrameSubEsn() { Stage0FramePlates(kStage0PlateEsn); }
void CStagePrintWord::WordStage0FrameSubLlh() { Stage0FramePlates(kStage0PlateLlh); }

// The four public members differ only in the variant they pass. The forces and the designated flag
// are read once for the whole array, while product, spacings and verdicts come from each range.
void CStagePrintWord::Stage0FramePlates(int variant) {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  if (!array || !j) return;
  double td, tdDash, to;
  Stage0FrameForces(array, &td, &tdDash, &to);
  // Tells whether the design force of this stage was designated, which later chooses between the
  // ＶＡＬＵＥ and the ＭＡＸ block.
  const bool designated = j->GetSenTd(array->m_nStage, 0) != 0;
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    auto* r = dynamic_cast<CHanResultNiji*>(range);
    if (!r) return;
    const CDataNiji& p = r->m_Res.Niji;
    HanField("Ｆｒａｍｅ", SetWordStr(p.HanName));
    HanField("ＦｒｍＴｙｐｅ", SetWordStr(p.KikakuName));
    HanBlock("ＺＰ＿ＰＡＮＥＬ", 4);

    HanField("Ｔｄ", SetWordDbl(td, 47));
    HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
    HanField("Ｔｏ", SetWordDbl(to, 47));
    HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
    // ｑａ is set in both cases, but the ground input block is used only for a range that has the
    // ground check.
    if (r->m_bJiban)
      HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ", 8);
    else
      HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", 7);

    HanField("ＦｒｍＴｙｐｅ", SetWordStr(p.KikakuName));
    // The unit net takes its capacity and area through GetTA and GetA for the current kind,
    // whereas the other variants read TA[0] and A directly from the product row.
    if (variant == kStage0PlateUtn) {
      const int kind = j->GetKindHan();
      HanField("ＴＡ", SetWordDbl(r->m_Res.GetTA(kind), 62));
      HanField("Ａ", SetWordDbl(r->m_Res.GetA(kind), 63));
      const double l1 = r->m_dTateKankaku, l2 = r->m_dSuiheiKankaku;
      // Spacings are stored in metres and shown in mm: 1.5 and 1.2 give "1500×1200". The marker is
      // tested before the multiplication, because a scaled NO_VALUE would no longer be recognised
      // as unset by Stage0PlateSpan.
      HanField("ＦｒｍＳｐａｎ", Stage0PlateSpan(l1 == NO_VALUE ? NO_VALUE : l1 * 1000.0,
                                                 l2 == NO_VALUE ? NO_VALUE : l2 * 1000.0));
      HanField("ＴＵＮ", SetWordDbl(p.TUN, 62));
      HanBlock("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", 9);
    } else {
      HanField("ＴＡ", SetWordDbl(p.TA[0], 62));
      HanField("Ａ", SetWordDbl(p.A, 63));
      if (variant == kStage0PlateLlh) {
        HanField("ＳＨ", SetWordDbl(p.Phi, 64));
        HanField("Ｂａｒ", p.TekkinKikaku);
        HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
        HanBlock("ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＴＹＰＥ", 9);
      } else if (variant == kStage0PlateEsn) {
        HanField("ＦｒｍＳｐａｎ", Stage0PlateSpan(p.Tate, p.Yoko));
        // INT_MIN marks an unset integer and leaves the field empty. A set value is used for both
        // sides, so 200 prints as "200×200".
        HanField("ＦｒｍＳｉｚｅ", p.IntPrm == INT_MIN ? CString() : Format("%d×%d", p.IntPrm, p.IntPrm));
        HanBlock("ＺＰ＿ＥＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", 9);
      } else {
        // A width of zero or below shows as a dash.
        HanField("Ｗ", p.W > 0.0 ? SetWordDbl(p.W, 62) : CString("-"));
        HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
        HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ", 9);
      }
    }

    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ", 2);
    HanField("Ｎｏ", array->GetNo("[ 補強材 No.%d ]", 0));
    HanBlock(designated ? "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ" : "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ", 1);
    HanJudge(r->m_Res.Judge != 0);
    HanBlock(j->m_bToTd ? "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 5);
    // Only the unit net has this extra block. It follows the load formula and comes before the
    // ground check.
    if (variant == kStage0PlateUtn) HanBlock("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＣＲＯＳＳ", 10);

    if (r->m_bJiban) {
      HanField("ｑ", SetWordDbl(r->m_Res.JibanQ, 61));
      HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
      HanJudge(r->m_Res.JibanOk != 0);
      // The unit net and the LL plate have ground blocks of their own; the generic plate and the
      // ES net share the common one.
      const char* ground = variant == kStage0PlateUtn   ? "ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ"
                           : variant == kStage0PlateLlh ? "ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ"
                                                        : "ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ";
      HanBlock(ground, 6);
    }

    const CString product = p.HanName + "　" + p.KikakuName;
    CString sentence;
    // The order of the three cases matters. The overall judgement comes first; if it fails, a
    // failed load or ground check means the product cannot be adopted. What is left has passed
    // both and failed only overall, and that is worded as a size that cannot be placed on the
    // slope. For example, load OK and ground OK with GetAllJudge at 0 gives the last sentence.
    if (r->GetAllJudge(&array->m_aHokyo) != 0)
      sentence = "したがって、" + product + "　を採用する。";
    else if (r->m_Res.Judge == 0 || (r->m_bJiban && r->m_Res.JibanOk == 0))
      sentence = "したがって、" + product + "　は採用できない。";
    else
      sentence = "ただし、" + product + "　の寸法ではのり面に配置できない。";
    HanField("Ｒｅｓｕｌｔ", SetWordStr(sentence));
    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", 2);
  });
}
