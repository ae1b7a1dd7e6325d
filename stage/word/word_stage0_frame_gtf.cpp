// The facing chapter's member for the GTF pressure plate: per range the
// plate's load check, the optional check of the ground under it, and, when
// the plate's data ask for it, the check against the collapse of the ground
// between the plates, recomputed from the range's product and spacings.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

void CStagePrintWord::WordStage0FrameSubGtf() {
  CHanResultArray* array = Stage0FrameArray();
  const CHanJouken* j = HanConditions();
  if (!array || !j) return;
  // These stay uninitialised until Stage0FrameForces fills them through the pointers, so that call
  // has to come before the callback below, which reads td and to for each range.
  double td, tdDash, to;
  Stage0FrameForces(array, &td, &tdDash, &to);
  Stage0FrameRanges(array, [&](CHanResult* range, int) {
    auto* r = dynamic_cast<CHanResultNiji*>(range);
    if (!r) return;
    CHanResGtf* gtf = r->m_pResGtf;
    // The recalculation has to run before GtfNakanuke, JudgeRatio, JudgeLreq and IsJudge() are
    // read further down, otherwise the block would show the values of an earlier calculation. It
    // needs the range's own product and both of its spacings.
    if (gtf) gtf->CalcNakanukeGtf(&r->m_Res.Niji, r->m_dTateKankaku, r->m_dSuiheiKankaku);
    const CString& spec = r->m_Res.Niji.KikakuName;
    HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 64));
    HanField("ＦｒｍＴｙｐｅ", SetWordStr(spec));
    HanField("Ｔｄ", SetWordDbl(td, 47));
    HanField("ＴＡ", SetWordDbl(r->m_Res.Niji.TA[0], 62));
    const bool loadOk = r->m_Res.Judge != 0;
    // The same flag m_bToTd decides both the dash in the μ field and the formula block without μ,
    // so the two stay consistent.
    const char* formula = j->m_bToTd ? "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ";
    // The load check alone decides unless the range has a ground check, which then has to pass
    // too: a load that is OK on ground that is not gives "は採用できない".
    bool adopted = loadOk;
    if (r->m_bJiban) {
      HanField("Ａ", SetWordDbl(r->m_Res.Niji.A, 63));
      HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
      HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ", 9);
      HanField("Ｔｏ", SetWordDbl(to, 47));
      HanJudge(loadOk);
      HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＯＱ", 2);
      HanBlock(formula, 4);
      HanField("ｑ", SetWordDbl(r->m_Res.JibanQ, 61));
      HanJudge(r->m_Res.JibanOk != 0);
      HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ", 4);
      adopted = loadOk && r->m_Res.JibanOk != 0;
    } else {
      // Without the ground check the input block has no Ａ or ｑａ, and Ｔｏ is passed with another
      // format code than in the branch above.
      HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ", 7);
      HanField("Ｔｏ", SetWordDbl(to, 63));
      HanJudge(loadOk);
      HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＯ", 2);
      HanBlock(formula, 4);
    }
    HanField("Ｒｅｓｕｌｔ", SetWordStr("したがって、ＧＴＦ受圧板　" + spec + (adopted ? "　を採用する。" : "　は採用できない。")));
    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", 2);
    // The load check and its conclusion are already written at this point. A range without plate
    // data, or with the flag at 0, simply ends here without the collapse block.
    if (!gtf || gtf->GtfRow.NakanukeOn == 0) return;
    const CDataGtfNakanuke& n = gtf->GtfNakanuke;
    HanField("Ｐｄ", SetWordDbl(n.Sd, 64));
    HanField("Ｐｕｄ", SetWordDbl(n.Rgd, 64));
    HanField("γｉ", SetWordDbl(gtf->GtfRow.GammaI, 64));
    HanField("Ｌｅ", SetWordDbl(n.Lreq, 64));
    HanField("γＰ", SetWordDbl(n.RatioSR, 63));
    HanField("γＰａ", SetWordDbl(1.0, 64));
    // Two verdicts share one block, the ratio under １ and the length under ２, so the numbered
    // fields are set directly instead of through HanJudge.
    HanField("≦１", gtf->JudgeRatio ? "≦" : "＞");
    HanField("Ｅｖａ１", gtf->JudgeRatio ? "OK" : "OUT");
    HanField("≦２", gtf->JudgeLreq ? "≦" : "＞");
    HanField("Ｅｖａ２", gtf->JudgeLreq ? "OK" : "OUT");
    HanField("ｌ１", SetWordDbl(r->m_dTateKankaku, 64));
    HanField("ｌ２", SetWordDbl(r->m_dSuiheiKankaku, 64));
    // The closing sentence follows IsJudge(), not one of the two single verdicts printed above it.
    HanField("Ｒｅｓｕｌｔ", gtf->IsJudge() ? "期待できることとなる。" : "期待できない。");
    HanBlock("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ", 18);
  });
}
