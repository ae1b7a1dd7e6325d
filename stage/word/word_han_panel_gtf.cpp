// The GTF pressure-plate report: the plate in the common chapters with the
// GTF type chapter and, when the in-between collapse of the GT frame is
// checked, the policy, the design conditions, the loads on the sliding body
// between the frames and the checks of the geogrid.
#include <utility>

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

// Decides whether the in-between collapse chapters appear and writes them after the common report.
// HanPanelGtfInBetween returns the check's data, or null when there is none or it is switched off,
// and the policy, design, load and check chapters each ask it first, so a plate without the check
// ends after its summary. The chapters print stored results, apart from the clear width, which is
// computed here. Their order matters, as page breaks are placed inside them for this sequence.
const CHanResGtf* CStagePrintWord::HanPanelGtfInBetween() const {
  const CHanResultNiji* r = HanPanelResult();
  // NakanukeOn equal to 0 switches the check off even though its data exists.
  if (!r || !r->m_pResGtf || r->m_pResGtf->GtfRow.NakanukeOn == 0) return nullptr;
  return r->m_pResGtf;
}

void CStagePrintWord::WordHanReportPanelGtf() {
  WordHanReportPanelSummaryGtf();
  WordHanReportPanelPolicyGtf();
  WordHanReportPanelDesignGtf();
  WordHanReportPanelLoadGtf();
  WordHanReportPanelCheckGtf();
}

void CStagePrintWord::WordHanReportPanelSummaryGtf() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  // The GTF type chapter is the one difference from WordHanReportPanelSummary; a change to the
  // common order has to be made in both.
  WordHanReportPanelTypeGtf();
  WordHanReportPanelDesignTd();
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelPolicyGtf() {
  if (!HanPanelGtfInBetween()) return;
  PageReturn();
  HanBlock("ＺＰ＿ＧＴＦ＿ＰＯＬＩＣＹ", 20);
}

void CStagePrintWord::WordHanReportPanelDesignGtf() {
  const CHanResGtf* gtf = HanPanelGtfInBetween();
  if (!gtf) return;
  const CHanResultNiji* r = HanPanelResult();
  const CDataGtf& g = gtf->GtfRow;
  // The horizontal and vertical spacings come from the range's result, not from the GTF record
  // that supplies the frame sizes.
  const double lx = r->m_dSuiheiKankaku;
  const double ly = r->m_dTateKankaku;
  HanField("ｂ", SetWordDbl(g.FrameB, 64));
  HanField("ｈ", SetWordDbl(g.FrameH, 64));
  HanField("Ａ", SetWordDbl(g.FrameA, 63));
  HanField("ｌｘ", SetWordDbl(lx, 64));
  HanField("ｌｙ", SetWordDbl(ly, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ", 9);
  HanField("ＮｅｔＮａｍｅ", SetWordStr("(" + g.GridName + ")"));
  HanField("ｂＧＴ", SetWordDbl(g.Bgt, 64));
  HanField("ＴＧＴ", SetWordDbl(g.Tgt, 62));
  HanField("ｃＧＴ", SetWordDbl(g.Cgt, 62));
  HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＮＥＴ", 6);
  HanField("ｎ", SetWordDbl(g.KoubaiN, 64));
  HanField("θ", SetWordDbl(g.KoubaiTheta, 62));
  HanField("Ｌ", SetWordDbl(ly, 64));
  // Clear width between the frames, spacing less frame width: 2.0 with a frame of 0.3 gives 1.7.
  // If either is NO_VALUE the marker itself is passed, so it does not enter the subtraction.
  HanField("Ｌｘ", SetWordDbl(lx == NO_VALUE || g.FrameB == NO_VALUE ? NO_VALUE : lx - g.FrameB, 64));
  HanField("Ｄ", SetWordDbl(g.SuberiD, 64));
  // A fixed 1, independent of the result.
  HanField("Ｎｘ", SetWordDbl(1, 61));
  HanField("Ｆｓ", SetWordDbl(g.DeltaFs, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＬＯＰＥ", 9);
  // The soil fields are set after the break, directly before the block that shows them.
  PageReturn();
  HanField("γ１", SetWordDbl(g.SoilGamma, 64));
  HanField("γ２", SetWordDbl(g.FrameGamma, 64));
  HanField("γ３", SetWordDbl(g.BaseGamma, 64));
  HanField("ｄ", SetWordDbl(g.SprayD, 61));
  HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬ", 6);
  const std::pair<const char*, double> factors[] = {{"γｍｇ", g.GammaMg}, {"γｍｓ", g.GammaMs}, {"γｂｇ", g.GammaBg},
                                                    {"γｂｓ", g.GammaBs}, {"γａ", g.GammaA},   {"γｆ", g.GammaF},
                                                    {"γｉ", g.GammaI}};
  for (const auto& f : factors) HanField(f.first, SetWordDbl(f.second, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＡＦＥ", 9);
}

void CStagePrintWord::WordHanReportPanelLoadGtf() {
  const CHanResGtf* gtf = HanPanelGtfInBetween();
  if (!gtf) return;
  const CDataGtfNakanuke& n = gtf->GtfNakanuke;
  HanField("Ｒ", SetWordDbl(n.ArcR, 63));
  HanField("α", SetWordDbl(n.ArcAngle, 65));
  HanField("Ｗ１", SetWordDbl(n.SoilWt, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ１", 28);
  PageReturn();
  HanField("Ｗ２", SetWordDbl(n.FrameWt, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ２", 6);
  HanField("Ｗ３", SetWordDbl(n.BaseWt, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ３", 6);
  // The total is taken from GetW(); the three weights above are not added up here.
  HanField("Ｗ", SetWordDbl(n.GetW(), 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＬＯＡＤ", 6);
  // Ｐ shows DeltaT and Ｐｄ shows Sd; the field names follow the document, not the members.
  HanField("Ｐ", SetWordDbl(n.DeltaT, 64));
  HanField("Ｐｄ", SetWordDbl(n.Sd, 64));
  HanBlock("ＺＰ＿ＧＴＦ＿ＷＯＲＫ＿ＬＯＡＤ", 13);
}

void CStagePrintWord::WordHanReportPanelCheckGtf() {
  const CHanResGtf* gtf = HanPanelGtfInBetween();
  if (!gtf) return;
  const CDataGtfNakanuke& n = gtf->GtfNakanuke;
  PageReturn();
  HanBlock("ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ", 25);
  HanField("Ｔｕｄ", SetWordDbl(n.Tgd, 64));
  HanField("Ｐｕｄ", SetWordDbl(n.Rgd, 64));
  HanField("ｆ", SetWordDbl(n.Sag, 63));
  HanField("ζ", SetWordDbl(n.GridBeta, 64));
  HanField("γＰ", SetWordDbl(n.RatioSR, 63));
  // The printed limit is a constant 1, while the verdict below comes from JudgeRatio. Changing the
  // number here would not change the judgement.
  HanField("γＰａ", SetWordDbl(1, 64));
  HanJudge(gtf->JudgeRatio);
  HanBlock("ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿Ｐ", 19);
  PageReturn();
  HanField("Ｌｅ", SetWordDbl(n.Lreq, 64));
  // A separate verdict from the one on the ratio, so one check can pass and the other fail.
  HanJudge(gtf->JudgeLreq);
  HanBlock("ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿ＬＥＮ", 28);
}
