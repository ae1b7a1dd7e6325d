// The entered-results chapter of the stage-1 Word report: when the case's
// stability results were entered as totals (forces, or moments with their
// radius) instead of being computed from slices, Fs and Pr of the specified
// slip surface from the entered resisting and driving values.
#include "core/case/case.h"
#include "stage/word/stage_print_word.h"

void CStagePrintWord::WordStage1SpecifST() {
  if (!m_pCase) return;
  switch (m_pCase->GetTypeKaiseki()) {
    case 0:
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ", 2);
      WordStage1SpecifSTForce();
      break;
    case 1:
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ", 2);
      WordStage1SpecifSTMoment();
      break;
    default: break;
  }
}

void CStagePrintWord::WordStage1SpecifSTForce() { EnteredResults(false); }
void CStagePrintWord::WordStage1SpecifSTMoment() { EnteredResults(true); }

void CStagePrintWord::EnteredResults(bool moments) {
  if (!m_pCase) return;
  const CString family = moments ? "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ＿" : "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿";
  const bool denom = CCase::IsSikiBunbo() != 0;
  auto condition = [&](int k) {
    HanField("Ｆｓ", SetWordDbl(m_pCase->GetSiteiFs(k), 13));
    HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(k), 14));
    HanField("Ｐｒ", SetWordDbl(m_pCase->GetSiteiPr(k), 25));
    HanField("Ｓ", SetWordDbl(m_pCase->GetKaisekiS(k), 28));
    HanField("Ｔ", SetWordDbl(m_pCase->GetKaisekiT(k), 29));
    if (moments) {
      HanField("Ｒ", SetWordDbl(m_pCase->GetKaisekiR(k), 64));
      HanField("Ｍｒ", SetWordDbl(m_pCase->GetKaisekiMr(k), 64));
      HanField("Ｍｄ", SetWordDbl(m_pCase->GetKaisekiMd(k), 64));
    }
    const CString q = k == 1 ? "Ｑ" : "Ｎ";
    HanBlock((family + "ＦＳ＿" + q).c_str(), 5);
    HanBlock((family + "ＰＲ＿" + q + (denom ? "＿ＤＥＮＯＭ" : "＿ＭＯＬＥＣ")).c_str(), 4);
    HanBlock((family + "ＰＡＲＡＭ＿" + q).c_str(), moments ? 9 : 6);
  };
  switch (m_nModel) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      condition(0);
      break;
    case 1: condition(1); break;
    case 2:
      HanField("Ｍｏｄｅ", "常時");
      condition(0);
      condition(1);
      break;
    case 3:
      HanField("Ｍｏｄｅ", "仮設");
      condition(2);
      break;
    default: break;
  }
}
