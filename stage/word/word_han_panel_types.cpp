// The product type chapters of the secondary-product report in each family's
// variant, and the families whose reports are the common chapters with their
// own type chapter: LL, ES net, unit net, Eagle-hold and wood bar.
#include <climits>

#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Writes the product type chapter of the report and runs the chapter sequences built around it.
// Each small wrapper pairs a variant with a template block name and its line count, and
// HanPanelTypeFields fills the fields that variant shows before handing the block to HanBlock. The
// Summary methods fix the chapter order for their family, and the ground chapter is written only
// when the panel result has m_bJiban set.
enum PanelTypeVariant { kPanelTypeCommon, kPanelTypeNet, kPanelTypeLlh, kPanelTypeEsn, kPanelTypeUtn };

// A weight of 0 or less is not given.
CString PanelWeightText(double w) {
  // The test is negated so that a NaN weight also gives "-". The no-value mark with its sign
  // turned counts as not given too.
  return !(w > 0.0) || w == -NO_VALUE ? CString("-") : CStagePrintWord::SetWordDbl(w, 62);
}

// "a×b" of two lengths in mm; empty when either is not set.
CString PanelSpanText(double a, double b) {
  if (a == NO_VALUE || b == NO_VALUE) return CString();
  // Both lengths are rounded to whole numbers, so 1500.0 and 1200.0 give "1500×1200".
  return Format("%.0lf×%.0lf", a, b);
}

}  // namespace

// The panel result and the conditions are read without a null test, so both must exist before any
// type chapter is called. An unknown variant still writes the block, with only the product name
// set.
void CStagePrintWord::HanPanelTypeFields(int variant, const char* block, int lines) {
  const CHanResultNiji* r = HanPanelResult();
  const CDataNiji& p = r->m_Res.Niji;
  const int kind = HanConditions()->GetKindHan();
  HanField("ＦｒｍＴｙｐｅ", SetWordStr(p.KikakuName));
  switch (variant) {
    case kPanelTypeCommon:
      HanField("ＴＡ", SetWordDbl(p.TA[0], 62));
      HanField("Ａ", SetWordDbl(p.A, 63));
      HanField("Ｗ", PanelWeightText(p.W));
      HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
      break;
    case kPanelTypeNet:
      HanField("ＴＡ", SetWordDbl(p.TA[0], 62));
      // IntPrm marks "not set" with INT_MIN, not NO_VALUE, so it is translated before SetWordDbl
      // formats it.
      HanField("ｎ１", SetWordDbl(p.IntPrm == INT_MIN ? NO_VALUE : p.IntPrm, 61));
      HanField("Ｗ", PanelWeightText(p.W));
      HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
      break;
    case kPanelTypeLlh:
      HanField("ＴＡ", SetWordDbl(p.TA[0], 62));
      HanField("Ａ", SetWordDbl(p.A, 63));
      HanField("ＳＨ", SetWordDbl(p.Phi, 64));
      HanField("Ｂａｒ", p.TekkinKikaku);
      HanField("ＦｒｍＳｉｚｅ", p.GetSunpou());
      break;
    case kPanelTypeEsn: {
      HanField("ＴＡ", SetWordDbl(p.TA[0], 62));
      HanField("Ａ", SetWordDbl(p.A, 63));
      HanField("ＦｒｍＳｐａｎ", PanelSpanText(p.Tate, p.Yoko));
      const CString n1 = p.IntPrm == INT_MIN ? CString() : Format("%d", p.IntPrm);
      // One count stands for both directions: an IntPrm of 5 prints "5×5", and an unset one leaves
      // the field empty instead of a lone "×".
      HanField("ＦｒｍＳｉｚｅ", n1.IsEmpty() ? n1 : n1 + "×" + n1);
      break;
    }
    case kPanelTypeUtn:
      // This variant takes TA and A from the result for the current kind, where the others read
      // them from the product record.
      HanField("ＴＡ", SetWordDbl(r->m_Res.GetTA(kind), 62));
      HanField("Ａ", SetWordDbl(r->m_Res.GetA(kind), 63));
      // The spacings are scaled by 1000 for PanelSpanText, so 1.5 becomes 1500. NO_VALUE is passed
      // on unscaled, as PanelSpanText recognises it only by exact equality.
      HanField("ＦｒｍＳｐａｎ", PanelSpanText(r->m_dTateKankaku == NO_VALUE ? NO_VALUE : r->m_dTateKankaku * 1000.0,
                                              r->m_dSuiheiKankaku == NO_VALUE ? NO_VALUE : r->m_dSuiheiKankaku * 1000.0));
      HanField("ＴＵＮ", SetWordDbl(p.TUN, 62));
      break;
    default: break;
  }
  HanBlock(block, lines);
}

void CStagePrintWord::WordHanReportPanelType() { HanPanelTypeFields(kPanelTypeCommon, "ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ", 8); }
void CStagePrintWord::WordHanReportPanelTypeGtf() {
  HanPanelTypeFields(kPanelTypeCommon, "ＺＰ＿ＧＴＦ＿ＦＲＡＭＥ＿ＴＹＰＥ", 8);
}
void CStagePrintWord::WordHanReportPanelTypeHdn() {
  HanPanelTypeFields(kPanelTypeNet, "ＺＰ＿ＨＤＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 8);
}
void CStagePrintWord::WordHanReportPanelTypeKmn() {
  HanPanelTypeFields(kPanelTypeNet, "ＺＰ＿ＫＭＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 8);
}
void CStagePrintWord::WordHanReportPanelTypeLlh() {
  HanPanelTypeFields(kPanelTypeLlh, "ＺＰ＿ＬＬＨ＿ＦＲＡＭＥ＿ＴＹＰＥ", 9);
}
void CStagePrintWord::WordHanReportPanelTypeEsn() {
  HanPanelTypeFields(kPanelTypeEsn, "ＺＰ＿ＥＳＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 8);
}
void CStagePrintWord::WordHanReportPanelTypeUtn() {
  HanPanelTypeFields(kPanelTypeUtn, "ＺＰ＿ＵＴＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", 8);
}

void CStagePrintWord::WordHanReportPanelLlh() { WordHanReportPanelSummaryLlh(); }

void CStagePrintWord::WordHanReportPanelSummaryLlh() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  WordHanReportPanelTypeLlh();
  WordHanReportPanelDesignTd();
  // This family has its own ground chapter; the ES net and unit net summaries use the common one.
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGroundLlh();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelEsn() { WordHanReportPanelSummaryEsn(); }

void CStagePrintWord::WordHanReportPanelSummaryEsn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  WordHanReportPanelTypeEsn();
  WordHanReportPanelDesignTd();
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelUtn() { WordHanReportPanelSummaryUtn(); }

// Two chapters are added to the usual order: the cross block before the ground chapter, and the
// calculation after the result.
void CStagePrintWord::WordHanReportPanelSummaryUtn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  WordHanReportPanelTypeUtn();
  WordHanReportPanelDesignTd();
  WordHanReportPanelCrossUtn();
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
  WordHanReportPanelCalcUtn();
}

void CStagePrintWord::WordHanReportPanelCrossUtn() { HanBlock("ＺＰ＿ＵＴＮ＿ＣＲＯＳＳ", 10); }

void CStagePrintWord::WordHanReportPanelCalcUtn() {
  PageReturn();
  HanBlock("ＺＰ＿ＵＴＮ＿ＣＡＬＣ", 35);
}

// These two families add nothing of their own, so a change to WordHanReportPanelSummary changes
// their reports as well.
void CStagePrintWord::WordHanReportPanelEgh() { WordHanReportPanelSummary(); }
void CStagePrintWord::WordHanReportPanelWds() { WordHanReportPanelSummary(); }
