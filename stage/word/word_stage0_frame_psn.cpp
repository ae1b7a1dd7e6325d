// The facing chapter's member for the prest net: per range the plate against
// the ground (bar connections only), the connecting wire or bar in tension
// and its fixing pin in shear, as stored by the last facing check.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Formats a number with the given pattern, or gives an empty string for an unset value, including
// any symbol within the pattern.
CString Stage0PsnNumber(const char* format, double v) { return v == NO_VALUE ? CString() : Format(format, v); }
}  // namespace

void CStagePrintWord::WordStage0FrameSubPsn() {
  CHanResultArray* array = Stage0FrameArray();
  if (!array) return;
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    auto* r = dynamic_cast<CHanResultNiji*>(range);
    if (!r) return;
    const CString& spec = r->m_Res.Niji.KikakuName;
    // The product name decides the kind of connection: "WRφ" in it means wire, anything else a
    // bar. The flag then steers the ground check, the wording and the blocks below.
    const bool wire = spec.Find("WRφ") >= 0;
    // Stands in when the range has no stored result, so the blocks are still written from default
    // values. It must outlive psn, which may refer to it.
    const CHanResPsn empty;
    const CHanResPsn& psn = r->m_pResPsn ? *r->m_pResPsn : empty;
    // The shape sign comes from the name and the size from Tate: 300 with "□" in the name gives
    // "□300". If the size is unset, only the sign remains.
    const CString plate = CString(spec.Find("□") >= 0 ? "□" : "φ") + Stage0PsnNumber("%.0f", r->m_Res.Niji.Tate);
    CString link;
    // The wire case is tested first. An SNR bar prints a fixed text and ignores BarPhi, while any
    // other bar uses it: 13 gives "φ13.0(SS400)".
    if (wire)
      link = Stage0PsnNumber("φ%.0f", psn.BarPhi);
    else if (spec.Find("SNR") >= 0)
      link = "φ14.5(SNR490)";
    else
      link = "φ" + Stage0PsnNumber("%.1f", psn.BarPhi) + "(SS400)";

    HanField("Ｆｒａｍｅ", "プレストネット工法の規格");
    HanField("ＦｒｍＴｙｐｅ", SetWordStr(spec));
    HanBlock("ＺＰ＿ＰＡＮＥＬ", 4);
    // The other branch serves wire connections as well as bars without a ground check; it only
    // names the plate and gives no verdict.
    if (r->m_bJiban && !wire) {
      const bool ok = r->m_Res.JibanOk != 0;
      HanField("ｑｊ", SetWordDbl(r->m_Res.JibanQ, 64));
      HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
      HanJudge(ok);
      HanField("Ｒｅｓｕｌｔ", ok ? "よって、受圧板は" + plate + "を用いる。"
                                 : CString("以上より、受圧板に作用する引張り力を満足する受圧板は存在しない。"));
      HanBlock("ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ", 9);
    } else {
      HanField("Ｐｌａｔｅ", plate);
      HanBlock("ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", 4);
    }
    const char* part = wire ? "連結ワイヤー" : "連結鋼棒";
    HanField("Ｔｔ", SetWordDbl(psn.Pc, 64));
    HanField("Ｔｔａ", SetWordDbl(psn.BarCap, 64));
    HanJudge(psn.BarOk);
    // The same part name goes into both sentences. The diameter text appears only when the check
    // passed, since otherwise no part is chosen.
    HanField("Ｒｅｓｕｌｔ", psn.BarOk ? CString("よって、") + part + "は" + link + "を用いる。"
                                       : CString("以上より、") + part + "に作用する引張り力を満足する" + part + "は存在しない。");
    HanBlock(wire ? "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ" : "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ", 10);
    const char* pin = wire ? "ワイヤー留めピン" : "鋼棒留めピン";
    HanField("Ｓａ", SetWordDbl(psn.PinCap, 64));
    HanJudge(psn.PinOk);
    HanField("Ｒｅｓｕｌｔ", psn.PinOk ? CString("よって、") + pin + "はせん断に対して安全である。"
                                       : CString("以上より、") + pin + "はせん断に対して不安定である。");
    // The pin block relies on Ｔｔ set for the block before, as only its own capacity Ｓａ is set anew
    // here.
    HanBlock(wire ? "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ＿ＰＩＮ" : "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＰＩＮ", 9);
  });
}
