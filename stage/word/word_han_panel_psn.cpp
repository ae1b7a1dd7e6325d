// The prest-net report: pressure plates at the member heads joined by steel
// bars or wire ropes; the head force on the plate, the ground reaction under
// it, the connection and its pin. The type name chooses the variants: "□" a
// square plate (else round), "WRφ" a wire rope (else a bar); a wire rope has
// neither the sealed type nor the ground check.
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Prints the pressure-plate chapters by filling named fields and then inserting the Word block
// that shows them, so a field has to be set before its block. The entry method prints the summary
// first and goes on to plate, design, ground, connection and pin only when a PSN result exists.
// The chapters share no local state: those that vary by shape derive it again from the panel
// result, and it picks the block names and the branches. Design and connection use one rule for
// which force governs, so the two chapters agree.
struct PsnShape {
  bool wire = false;    // a wire-rope connection
  bool square = false;  // a square plate
  bool sealed = false;  // a sealed plate with its pre-tension
  bool ground = false;  // the ground reaction is checked
};

// Sealed and ground are forced off for a wire rope here, so the chapters can test either flag
// without asking for the connection type again.
PsnShape PsnShapeOf(const CHanResultNiji& r) {
  PsnShape s;
  const CString& type = r.m_Res.Niji.KikakuName;
  // Find gives a zero-based position or -1. A name that begins with the mark yields 0, which must
  // still count as a hit, hence >= 0.
  s.wire = type.Find("WRφ") >= 0;
  s.square = type.Find("□") >= 0;
  // The summary runs before the caller has tested m_pResPsn, so the pointer is tested here before
  // PsnRow is read. As a result, sealed being true also means that m_pResPsn is not null.
  s.sealed = !s.wire && r.m_pResPsn && r.m_pResPsn->PsnRow.IsSeal() != 0;
  s.ground = !s.wire && r.m_bJiban != 0;
  return s;
}

// The head force governs unless a sealed plate's pre-tension is larger.
bool PsnToGoverns(const PsnShape& s, double to, double tpr) {
  // An unsealed plate gives true at once. For a sealed one, To 50 against Tpr 60 gives false,
  // while 60 against 60 gives true, so a tie goes to the head force. If either value is missing,
  // the head force governs as well.
  return !s.sealed || !(to != NO_VALUE && tpr != NO_VALUE && to < tpr);
}

}  // namespace

void CStagePrintWord::WordHanReportPanelPsn() {
  const CHanResultNiji* r = HanPanelResult();
  WordHanReportPanelSummaryPsn();
  // The chapters below depend on this test: the connection and pin chapters dereference m_pResPsn
  // without one of their own.
  if (!r->m_pResPsn) return;
  WordHanReportPanelPlatePsn();
  WordHanReportPanelDesignPsn();
  WordHanReportPanelGroundPsn();
  WordHanReportPanelBarPsn();
  WordHanReportPanelPinPsn();
}

void CStagePrintWord::WordHanReportPanelSummaryPsn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInpPsn();
  WordHanReportPanelTypePsn();
}

void CStagePrintWord::WordHanReportPanelCalcInpPsn() {
  const CHanJouken* j = HanConditions();
  const CHanResultNiji* r = HanPanelResult();
  double td, tdDash, to;
  HanPanelForces(&td, &tdDash, &to);
  HanField("Ｔｄ", SetWordDbl(td, 47));
  // With m_bToTd set, μ has no part in the printed formula, and the design chapter then picks the
  // formula block without μ. The two places must keep following the same flag.
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
  HanField("Ｔｏ", SetWordDbl(to, 47));
  if (PsnShapeOf(*r).sealed) {
    // No null test is needed here, because the sealed flag is set only when m_pResPsn exists.
    HanField("Ｔｐｒ", SetWordDbl(r->m_pResPsn->PsnRow.Tpr, 62));
    HanBlock("ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ＿ＳＥＡＬ", 7);
  } else {
    HanBlock("ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ", 6);
  }
}

void CStagePrintWord::WordHanReportPanelTypePsn() {
  const CDataNiji& p = HanPanelResult()->m_Res.Niji;
  HanField("ＦｒｍＴｙｐｅ", SetWordStr(p.KikakuName));
  // The negated comparison sends zero, negative values and NaN to "-". The second test catches a W
  // equal to -NO_VALUE, which could otherwise pass as a positive width.
  HanField("Ｗ", !(p.W > 0.0) || p.W == -NO_VALUE ? CString("-") : SetWordDbl(p.W, 62));
  HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
  HanBlock("ＺＰ＿ＰＳＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 6);
}

void CStagePrintWord::WordHanReportPanelPlatePsn() {
  const PsnShape s = PsnShapeOf(*HanPanelResult());
  PageReturn();
  if (s.square) {
    HanBlock(s.wire ? "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＷＩＲＥ＿ＳＱＵＡＲＥ" : "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＳＱＵＡＲＥ", 28);
  } else {
    HanBlock(s.wire ? "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＷＩＲＥ＿ＣＩＲＣＬＥ" : "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＣＩＲＣＬＥ", 28);
  }
  // The stresses in this chapter are literals, not read from the result. Each Ｑ value is 1.5 times
  // its Ｎ value, as in 80 and 120 or 45.8 and 68.7, so the two have to be changed as a pair.
  HanField("τａＮ", SetWordDbl(80, 61));
  HanField("τａＱ", SetWordDbl(120, 61));
  if (s.wire) {
    HanField("σｒａ４００Ｎ", SetWordDbl(45.8, 64));
    HanField("σｒａ４００Ｑ", SetWordDbl(68.7, 64));
    HanField("σｒａ４９０Ｎ", SetWordDbl(65.9, 64));
    HanField("σｒａ４９０Ｑ", SetWordDbl(98.85, 64));
    HanBlock("ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ＿ＷＩＲＥ", 10);
  } else {
    HanField("σｒａ４００Ｎ", SetWordDbl(140, 61));
    HanField("σｒａ４００Ｑ", SetWordDbl(210, 61));
    HanField("σｒａ４９０Ｎ", SetWordDbl(185, 61));
    HanField("σｒａ４９０Ｑ", SetWordDbl(277.5, 62));
    HanBlock("ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ", 10);
  }
}

void CStagePrintWord::WordHanReportPanelDesignPsn() {
  const CHanResultNiji* r = HanPanelResult();
  const PsnShape s = PsnShapeOf(*r);
  double td, tdDash, to;
  HanPanelForces(&td, &tdDash, &to);
  PageReturn();
  if (s.sealed) {
    HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＭＡＸ", 5);
  } else {
    HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ", 4);
  }
  HanBlock(HanConditions()->m_bToTd ? "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 4);
  // Only a sealed plate has a pre-tension to compare with To. Round, square and wire types without
  // one end the chapter at the formula.
  if (!s.sealed) return;
  const bool toGoverns = PsnToGoverns(s, to, r->m_pResPsn->PsnRow.Tpr);
  HanField("≧", toGoverns ? "≧" : "＜");
  HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ", 4);
  if (toGoverns) {
    HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ＿ＴＯ", 3);
  } else {
    HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ＿ＴＰＲ", 2);
  }
}

void CStagePrintWord::WordHanReportPanelGroundPsn() {
  const CHanResultNiji* r = HanPanelResult();
  const PsnShape s = PsnShapeOf(*r);
  const CDataNiji& p = r->m_Res.Niji;
  // The size is printed without decimals: a Tate of 300 gives "□300" or "φ300". The same text
  // serves the plate field and the closing sentence, so they cannot differ.
  const CString plate = CString(s.square ? "□" : "φ") + Format("%.0f", p.Tate);
  HanField("Ｐｌａｔｅ", plate);
  // Without a ground check the short block still names the plate, and JibanQ, m_dQa and JibanOk
  // are not printed. A wire rope always ends here.
  if (!s.ground) {
    HanBlock("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ", 4);
    return;
  }
  // Scaled by 1/1000, so 300 prints as 0.3. NO_VALUE is passed on undivided, since a divided mark
  // would no longer be recognised and would print as a number.
  HanField("ｌ１", SetWordDbl(p.Tate == NO_VALUE ? NO_VALUE : p.Tate / 1000.0, 63));
  HanField("ｑｊ", SetWordDbl(r->m_Res.JibanQ, 61));
  HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
  HanBlock("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＴＯ", 5);
  if (s.square) {
    HanField("ｌ２", SetWordDbl(p.Yoko == NO_VALUE ? NO_VALUE : p.Yoko / 1000.0, 63));
    HanBlock("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＳＱＵＡＲＥ＿ＴＯ", 3);
  } else {
    HanBlock("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＣＩＲＣＬＥ＿ＴＯ", 4);
  }
  const bool ok = r->m_Res.JibanOk != 0;
  HanJudge(ok);
  HanField("Ｒｅｓｕｌｔ", ok ? "よって受圧板は" + plate + "を用いる。"
                              : CString("以上より、受圧板に作用する引張り力を満足する受圧板は存在しない。"));
  HanBlock("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＲＥＳＵＬＴ", 6);
}

void CStagePrintWord::WordHanReportPanelBarPsn() {
  const CHanResultNiji* r = HanPanelResult();
  const PsnShape s = PsnShapeOf(*r);
  const CHanResPsn& psn = *r->m_pResPsn;
  double td, tdDash, to;
  HanPanelForces(&td, &tdDash, &to);
  // This is the comparison the design chapter makes, with the same inputs, so the force block
  // chosen below matches the one announced there.
  const bool useTo = PsnToGoverns(s, to, psn.PsnRow.Tpr);
  PageReturn();
  HanBlock(s.wire ? "ＺＰ＿ＰＳＮ＿ＷＩＲＥ" : "ＺＰ＿ＰＳＮ＿ＢＡＲ", 5);
  HanField("ｆ", SetWordDbl(psn.PsnRow.FutanF, 64));
  HanField("Ｔｔ", SetWordDbl(psn.Pc, 64));
  if (s.wire) {
    HanBlock(useTo ? "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＴＯ" : "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＴＰＲ", 3);
  } else {
    HanBlock(useTo ? "ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＴＯ" : "ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＴＰＲ", 3);
  }
  const double dr = psn.BarPhi;
  CString name;
  if (s.wire) {
    name = Format("φ%.0f", dr);
    HanField("Ｗｉｒｅ", Format("φ%.0f(ワイヤーロープ=JIS G 3525 6×24 φ%.0f)", dr, dr));
  } else {
    // A type name containing SNR prints a fixed text in place of BarPhi. Other bars take the
    // diameter with one decimal, so 13 becomes "φ13.0(SS400)".
    name = r->m_Res.Niji.KikakuName.Find("SNR") >= 0 ? CString("φ14.5(SNR490)") : "φ" + Format("%.1f", dr) + "(SS400)";
    HanField("Ｂａｒ", name);
  }
  HanField("ｄｒ", SetWordDbl(dr, 62));
  HanField("Ｃｒ", SetWordDbl(psn.BarLoss, 62));
  HanField("Ｔｔａ", SetWordDbl(psn.BarCap, 64));
  HanField("σｒａ", SetWordDbl(psn.BarSigma, s.wire ? 64 : 62));
  HanJudge(psn.BarOk);
  if (s.wire) {
    HanField("Ｒｅｓｕｌｔ", psn.BarOk ? "よって、ワイヤーロープは上記の" + name + "を用いる。"
                                      : CString("以上より、連結ワイヤーに作用する引張り力を満足するワイヤーロープは存在しない。"));
    HanBlock("ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＲＥＳ", 16);
  } else {
    HanField("Ｒｅｓｕｌｔ", psn.BarOk ? "よって、連結鋼棒は" + name + "を用いる。"
                                      : CString("以上より、連結鋼棒に作用する引張り力を満足する連結鋼棒は存在しない。"));
    HanBlock("ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＲＥＳ", 16);
  }
}

// There is no page return at the start, so the pin follows directly on the connection chapter. The
// judgement and result fields set there are overwritten here before the pin block is inserted.
void CStagePrintWord::WordHanReportPanelPinPsn() {
  const CHanResultNiji* r = HanPanelResult();
  const PsnShape s = PsnShapeOf(*r);
  const CHanResPsn& psn = *r->m_pResPsn;
  HanField("ｄｋ", SetWordDbl(psn.PinPhi, 62));
  HanField("Ｃｋ", SetWordDbl(psn.PinLoss, 62));
  HanField("τａ", SetWordDbl(psn.PinTau, 61));
  HanField("Ｓａ", SetWordDbl(psn.PinCap, 64));
  HanJudge(psn.PinOk);
  if (s.wire) {
    HanField("Ｒｅｓｕｌｔ", psn.PinOk ? "よって、ワイヤー留めピンはせん断に対して安全である。"
                                      : "以上より、ワイヤー留めピンはせん断に対して不安定である。");
    HanBlock("ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＰＩＮ", 22);
  } else {
    HanField("Ｒｅｓｕｌｔ", psn.PinOk ? "よって、鋼棒留めピンはせん断に対して安全である。"
                                      : "以上より、鋼棒留めピンはせん断に対して不安定である。");
    HanBlock("ＺＰ＿ＰＳＮ＿ＰＩＮ", 22);
  }
}
