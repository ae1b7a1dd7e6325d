// The design report of a secondary product (plate, panel or net at the member
// heads) for the selected facing range of the first reported array: the
// dispatch by construction method and the chapters most families share
// (title, case, calculation input, product type, design force, ground
// reaction and the concluding sentence).
#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

// Gives the secondary product reports their common base: the selected result, the chain of forces
// and the shared chapters, with a dispatch by construction method. WordHanReportPanel tests the
// Word module, the result and the conditions once, and the chapters below then use them without
// further tests, so they depend on being reached through it. A chapter fills its fields with
// HanField and then writes them with HanBlock, and the order of the chapter calls is the order in
// the document.
CHanResultNiji* CStagePrintWord::HanPanelResult() const {
  if (!m_pHanRes[0]) return nullptr;
  return dynamic_cast<CHanResultNiji*>(m_pHanRes[0]->GetSelectResult());
}

// Td leads to Td dash and that to To. A missing step passes NO_VALUE on to the later ones, so the
// conversions are not fed the marker.
void CStagePrintWord::HanPanelForces(double* td, double* tdDash, double* to) const {
  const CHanJouken* j = HanConditions();
  *td = m_pHanRes[0] ? m_pHanRes[0]->GetTd(0) : NO_VALUE;
  *tdDash = j && *td != NO_VALUE ? j->CalcTd_Dash(*td) : NO_VALUE;
  *to = j && *tdDash != NO_VALUE ? j->CalcTo(*tdDash) : NO_VALUE;
}

void CStagePrintWord::WordHanReportPanel() {
  // A non-null result also proves that m_pHanRes[0] is set, which the chapters rely on when they
  // read the array directly.
  if (!m_pWord || !HanPanelResult() || !HanConditions()) return;
  switch (m_pCase->GetKohoType()) {
    case 1: WordHanReportPanelHdn(); break;
    case 2: WordHanReportPanelLlh(); break;
    case 3: WordHanReportPanelSvl(); break;
    case 5: WordHanReportPanelKmn(); break;
    case 7: WordHanReportPanelPsn(); break;
    case 8: WordHanReportPanelUtn(); break;
    case 9: WordHanReportPanelPwn(); break;
    case 10: WordHanReportPanelGtf(); break;
    case 11: WordHanReportPanelEsn(); break;
    case 12: WordHanReportPanelEgh(); break;
    case 13: WordHanReportPanelWds(); break;
    case 14: WordHanReportPanelHal(); break;
    // Methods without a case of their own, such as 4 and 6, get the common chapters alone.
    default: WordHanReportPanelSummary(); break;
  }
}

void CStagePrintWord::WordHanReportPanelSummary() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  WordHanReportPanelType();
  WordHanReportPanelDesignTd();
  // The ground chapter depends on the same m_bJiban flag that picks the input block in
  // WordHanReportPanelCalcInp, so inputs and check appear together.
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelTitle() {
  HanField("Ｆｒａｍｅ", HanConditions()->GetHanNameGroup("%s"));
  HanBlock("ＺＰ＿ＴＩＴＬＥ", 3);
}

void CStagePrintWord::WordHanReportPanelCase() {
  HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
  HanField("Ｃａｓｅ", SetWordStr(m_pCase->GetName()));
  HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase->GetBikou()));
  HanBlock("ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", 5);
}

void CStagePrintWord::WordHanReportPanelCalcInp() {
  const CHanJouken* j = HanConditions();
  const CHanResultNiji* r = HanPanelResult();
  double td, tdDash, to;
  HanPanelForces(&td, &tdDash, &to);
  HanField("Ｔｄ", SetWordDbl(td, 47));
  // With m_bToTd set the coefficient shows as "-", and WordHanReportPanelDesignTd picks the
  // formula block without μ.
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 43));
  HanField("Ｔｏ", SetWordDbl(to, 47));
  HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
  if (r->m_bJiban) {
    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ", 7);
  } else {
    HanBlock("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", 6);
  }
}

void CStagePrintWord::WordHanReportPanelDesignTd() {
  const CHanJouken* j = HanConditions();
  const CHanResultNiji* r = HanPanelResult();
  CHanResultArray* a = m_pHanRes[0];
  double td, tdDash, to;
  HanPanelForces(&td, &tdDash, &to);
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ", 2);
  HanField("Ｔｄ", SetWordDbl(td, 47));
  HanField("Ｎｏ", a->GetNo("[ 補強材 No.%d ]", 0));
  // A non-zero GetSenTd for the stage selects the wording for a given value, zero the wording for
  // the maximum.
  HanBlock(j->GetSenTd(a->m_nStage, 0) != 0 ? "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ", 1);
  // The verdict is the stored one; it is not worked out again from the To and TA printed beside
  // it.
  HanJudge(r->m_Res.Judge != 0);
  HanField("ＴＡ", SetWordDbl(r->m_Res.GetTA(j->GetKindHan()), 62));
  HanBlock(j->m_bToTd ? "ＺＰ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", 5);
}

void CStagePrintWord::WordHanReportPanelGround() {
  const CHanResultNiji* r = HanPanelResult();
  HanField("ｑ", SetWordDbl(r->m_Res.JibanQ, 61));
  HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
  HanJudge(r->m_Res.JibanOk != 0);
  HanBlock("ＺＰ＿ＧＲＯＵＮＤ＿ＴＯ", 6);
}

void CStagePrintWord::WordHanReportPanelGroundLlh() {
  const CHanResultNiji* r = HanPanelResult();
  HanField("ｑ", SetWordDbl(r->m_Res.JibanQ, 61));
  HanField("ｑａ", SetWordDbl(r->m_dQa, 61));
  HanJudge(r->m_Res.JibanOk != 0);
  HanBlock("ＺＰ＿ＬＬＨ＿ＧＲＯＵＮＤ＿ＴＯ", 6);
}

void CStagePrintWord::WordHanReportPanelResult() {
  CHanResultNiji* r = HanPanelResult();
  const CDataNiji& p = r->m_Res.Niji;
  // A copy, so that the replacements for methods 1 and 5 change the sentence and not the product
  // record.
  CString name = p.HanName;
  if (m_pCase->GetKohoType() == 1) name = "支圧板（HDプレート）";
  if (m_pCase->GetKohoType() == 5) name = "支圧板（クモ用プレート）";
  const CString product = name + "　" + p.KikakuName + "　";
  CString sentence;
  // Three outcomes, tested in this order. An overall judgement of 1 adopts the product. If that
  // fails although strength and ground both pass, the layout is named as the reason. Otherwise the
  // product is rejected: Judge 1 with JibanOk 0 ends there.
  if (r->GetAllJudge(&m_pHanRes[0]->m_aHokyo) == 1) {
    sentence = "したがって、" + product + "を採用する。";
  } else if (r->m_Res.Judge != 0 && r->m_Res.JibanOk != 0) {
    sentence = "ただし、" + product + "の寸法ではのり面に配置できない。";
  } else {
    sentence = "したがって、" + product + "は採用できない。";
  }
  HanField("Ｒｅｓｕｌｔ", SetWordStr(sentence));
  HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳＵＬＴ", 2);
}

