// The facing chapter's member for the power net: the first range only, the
// mesh and the bar against the design force and against the force of the
// in-between collapse, with the judgements stored by the last facing check.
#include "core/case/case.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/data_pwn.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

void CStagePrintWord::WordStage0FrameSubPwn() {
  CHanResultArray* array = Stage0FrameArray();
  if (!array || array->GetSize() <= 0) return;
  auto* r = dynamic_cast<CHanResultNiji*>(array->GetAt(0));
  if (!r) return;
  const CHanResPwn empty;
  const CHanResPwn& pwn = r->m_pResPwn ? *r->m_pResPwn : empty;
  const CDataPwnAmi& ami = pwn.PwnRow.m_Ami;
  const double to = array->GetTo();
  auto judged = [this](bool ok) {
    HanJudge(ok);
    HanField("Ｒｅｓｕｌｔ", ok ? "安全である。" : "不安定である。");
  };
  HanBlock("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", 5);
  HanField("γｅ", SetWordDbl(ami.GammaE, 62));
  HanField("Ｔｏ", SetWordDbl(to, 47));
  HanField("ＤＲ", SetWordDbl(ami.DR, 61));
  HanField("γＲ", SetWordDbl(ami.GammaR, 62));
  HanField("γＴ", SetWordDbl(to == NO_VALUE ? NO_VALUE : ami.GetGammae_To(to), 63));
  HanField("γＴａ", SetWordDbl(ami.GetGammaR_DR(), 63));
  judged(ami.DROk);
  HanBlock("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＮＥＴ", 11);
  HanField("Ｔｓａ", SetWordDbl(array->m_dTsaMin, 47));
  judged(pwn.JudgeTsa);
  HanBlock("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＢＡＲ", 8);
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ", 4);
  HanField("Ｐｍａｘ", SetWordDbl(pwn.GetPMax(), 63));
  HanField("ＰＲ", SetWordDbl(ami.PR, 61));
  HanField("γＲ", SetWordDbl(ami.GammaR, 62));
  HanField("Ｐａ", SetWordDbl(ami.GetGammaR_PR(), 63));
  judged(pwn.JudgePR);
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ", 11);
  HanField("Ｔｐａ", SetWordDbl(array->m_dTpaMin, 63));
  judged(pwn.JudgeTpa);
  HanBlock("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ", 8);
}
