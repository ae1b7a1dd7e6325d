// The HALU panel report, once per load model: title with the model, case,
// calculation input, the standard (1.8 m) and half (0.9 m) panel types, the
// design force with the check of each type the selected range uses, and the
// conclusion.
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Indexed by the same type number as the product records, 0 for standard and 1 for half, so the
// order must match theirs.
const char* const kHalTypeWords[2] = {"標準タイプ", "ハーフタイプ"};

CDataNiji HalPanelRecord(CCase* c, int type) {
  const CHanDBNiji* db = c->GetHanManager()->m_pDBNiji;
  // Without a product table a default record is returned, and the type chapter is still written.
  return db ? db->GetNijiData(37, type) : CDataNiji();
}

// Index 1 of TA goes with model 1, index 0 with any other model; WordHanListHalSub picks the same
// way.
double HalAllowable(const CDataNiji& panel, int model) { return panel.TA[model == 1 ? 1 : 0]; }

}  // namespace

void CStagePrintWord::WordHanReportPanelHal() {
  for (int model = 0; model < 2; ++model) {
    // A print type of 1 leaves model 1 alone, 0 or -1 leaves model 0 alone, and any other value
    // prints both passes.
    if (model == 0 && m_nPrnType == 1) continue;
    if (model == 1 && (m_nPrnType == 0 || m_nPrnType == -1)) continue;
    CheckPageReturn(0, 1);
    WordHanReportPanelSummaryHal(model);
  }
}

void CStagePrintWord::WordHanReportPanelSummaryHal(int model) {
  WordHanReportPanelTitleHal(model);
  WordHanReportPanelCase();
  WordHanReportPanelCalcInpHal(model);
  WordHanReportPanelTypeHal(model);
  WordHanReportPanelDesignTdHal(model);
  WordHanReportPanelResultHal(model);
}

void CStagePrintWord::WordHanReportPanelTitleHal(int model) {
  HanField("Ｍｏｄｅｌ", model == 0 ? "常時" : "地震時");
  HanField("Ｆｒａｍｅ", HanConditions()->GetHanNameGroup("%s"));
  HanBlock("ＺＰ＿ＨＡＬ＿ＴＩＴＬＥ", 3);
}

void CStagePrintWord::WordHanReportPanelCalcInpHal(int model) {
  const CHanJouken* j = HanConditions();
  // The same chain as HanPanelForces, but starting from the Td of the given model, where that
  // method reads index 0.
  const double td = m_pHanRes[0]->GetTd(model);
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  HanField("Ｔｄ", SetWordDbl(td, 47));
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
  HanField("Ｔｏ", SetWordDbl(to, 47));
  HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", 6);
}

void CStagePrintWord::WordHanReportPanelTypeHal(int model) {
  for (int type = 0; type < 2; ++type) {
    const CDataNiji panel = HalPanelRecord(m_pCase, type);
    HanField("ＭｏｄｅＴｙｐｅ", kHalTypeWords[type]);
    HanField("ＴＡ", SetWordDbl(HalAllowable(panel, model), 62));
    HanField("Ａ", SetWordDbl(panel.A, 63));
    // Zero and negative values print "-". The negated comparison also catches NaN, for which W >
    // 0.0 is false.
    HanField("Ｗ", !(panel.W > 0.0) || panel.W == -NO_VALUE ? CString("-") : SetWordDbl(panel.W, 62));
    HanField("ＦｒｍＳｉｚｅ", panel.GetSunpou());
    HanBlock("ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ", 7);
  }
}

void CStagePrintWord::WordHanReportPanelDesignTdHal(int model) {
  const CHanJouken* j = HanConditions();
  CHanResultArray* a = m_pHanRes[0];
  // Counted from 0: it indexes the row counts directly and is printed as range + 1.
  const int range = HanPanelResult()->m_nAreaNo;
  CUIntArray c18, c09, other;
  // Fills one count per range for rows spaced 1.8 and 0.9; the third array is required by the call
  // but not read here.
  a->GetDanCountBySuihei(1.8, 0.9, NO_VALUE, c18, c09, other);
  const double td = a->GetTd(model);
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ", 2);
  HanField("Ｔｄ", SetWordDbl(td, 47));
  // Each pass names the member row of its own load model's largest Td.
  HanField("Ｎｏ", a->GetNo("[ 補強材 No.%d ]", model));
  HanBlock(j->GetSenTd(a->m_nStage, 0) != 0 ? "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ", 1);
  for (int type = 0; type < 2; ++type) {
    const CUIntArray& counts = type == 0 ? c18 : c09;
    // A range outside the counts is treated as not using the type, so the index is tested before
    // the count is read.
    const bool used = range >= 0 && range < counts.GetSize() && counts[range] != 0;
    HanField("ＭｏｄｅＴｙｐｅ", kHalTypeWords[type]);
    if (used) {
      const double ta = HalAllowable(HalPanelRecord(m_pCase, type), model);
      HanField("ＴＡ", SetWordDbl(ta, 62));
      // Fails when To exceeds TA: 50 against 50 passes, 51 against 50 does not. NO_VALUE on either
      // side is kept out of the comparison.
      HanJudge(!(to != NO_VALUE && ta != NO_VALUE && to > ta));
      HanBlock(j->m_bToTd ? "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 5);
    } else {
      HanField("Ｒｎｇ", Format("%d", range + 1));
      HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ", 5);
    }
  }
}

void CStagePrintWord::WordHanReportPanelResultHal(int model) {
  const int range = HanPanelResult()->m_nAreaNo;
  // The flags select the load model, 1, 0 for model 0 and 0, 1 for model 1, as in the HALU list.
  const int ok = model == 0 ? m_pHanRes[0]->GetJudgeHalArea(range, 1, 0) : m_pHanRes[0]->GetJudgeHalArea(range, 0, 1);
  HanField("Ｒｅｓｕｌｔ", SetWordStr(ok == 1 ? "安全である。" : "不安定である。"));
  HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ", 2);
}
