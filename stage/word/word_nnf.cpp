// The Word report of the non-frame method: a whole design report of its own
// from "TAL_HOUKOKU_NNF.docx" in place of the stage-2 report. The driver
// runs the chapters by print item; the values several chapters read (the
// required forces, the design tension and each member row's force and
// fixing lengths) are worked out once at the start into m_nnf.
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kNnfPageLines = 46;
constexpr int kNnfSelectionBoth = 2;
constexpr int kNnfSelectionTemporary = 3;
}  // namespace

void CStagePrintWord::WordStage2Nnf() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_HOUKOKU_NNF.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  WordStage2NnfDataPreset();
  if (CanWord(2, 18)) {
    // The report shows both load cases whenever the stage-2 check includes
    // the earthquake, whatever the print selection; the length and list
    // chapters keep the selection.
    const int kept = m_nModel;
    if (m_nModel != kNnfSelectionTemporary && m_nnf.IsQuake()) m_nModel = kNnfSelectionBoth;
    m_nOrient = 1;
    WordStage2NnfReport();
    m_nModel = kept;
  }
  if (CanWord(2, 10)) {
    m_nOrient = 1;
    CheckPageReturn(0, 1);
    WordStage2NnfLength();
  }
  if (CanWord(2, 2)) {
    CheckPageOrient(2, "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
    CheckPageReturn(0, 1);
    WordStage2NnfList();
  }
  m_nnf.Release();
  CheckPageOrient(1, "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１");
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage2NnfReport() {
  WordStage2NnfCover();
  WordStage2NnfOutline();
  if (!m_nnf.GetPattern()) return;
  WordStage2NnfDesign();
  WordStage2NnfReinforcement();
  WordStage2NnfOther();
}

void CStagePrintWord::WordStage2NnfDataPreset() {
  m_nnf.Init();
  if (!m_pCase) return;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(m_bPrnFromDlg ? 2 : 3);
  m_nnf.SetPattern(pattern);
  m_nnf.SetSlipIndex(0);
  const int k = m_nModel == kNnfSelectionTemporary ? 2 : 0;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  const double prNormal = repeat ? m_pCase->GetRegPr(k, 0) : m_pCase->GetSiteiPr(k);
  const double prQuake = repeat ? m_pCase->GetRegPr(1, 0) : m_pCase->GetSiteiPr(1);
  m_nnf.SetPr(0, prNormal);
  m_nnf.SetPr(1, prQuake);
  m_nnf.SetQuake(m_pCase->GetKentouNQK(2) == 1);
  if (!pattern) return;

  const double trNormal = pattern->Calc_Tr_Need(prNormal, 0, m_pCase);
  const double trQuake = pattern->Calc_Tr_Need(prQuake, 0, m_pCase);
  m_nnf.SetTr(0, trNormal);
  m_nnf.SetTr(1, trQuake);
  const int rows = pattern->GetSize();
  m_nnf.SetSize(rows);
  // The fixing lengths are worked out on a copy: their calculation changes
  // the rows it works on.
  std::unique_ptr<CHokyoPattern> copy(pattern->CopyObject(true));
  const int condition = m_bKasetu ? 2 : 0;
  for (int i = 0; i < rows; ++i) {
    const CHokyozai* row = pattern->GetHokyozaiPtr(i);
    if (!row) continue;
    const double pri = row->Calc_Pri(0, m_pCase, trNormal);
    m_nnf.SetPri(i, 0, pri);
    m_nnf.SetLca(i, 0, copy->Calc_Lca(i, pri, 0, condition, m_pCase));
    m_nnf.SetLpa(i, 0, copy->Calc_Lpa(i, pri, 0, condition, m_pCase));
    if (!m_nnf.IsQuake()) continue;
    const double priQ = row->Calc_Pri(0, m_pCase, trQuake);
    m_nnf.SetPri(i, 1, priQ);
    m_nnf.SetLca(i, 1, copy->Calc_Lca(i, priQ, 0, 1, m_pCase));
    m_nnf.SetLpa(i, 1, copy->Calc_Lpa(i, priQ, 0, 1, m_pCase));
  }
}

void CStagePrintWord::WordStage2NnfCover() {
  if (m_pCase) {
    HanField("ＣＯＶＥＲ", SetWordStr(m_pCase->GetKohoName()) + " 報告書");
    HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
    HanField("Ｃａｓｅ", SetWordStr(m_pCase->GetName()));
    HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase->GetBikou()));
  }
  m_pWord->InsertBlock("ＺＰ＿ＣＯＶＥＲ");
  m_nLine = kNnfPageLines;
}

void CStagePrintWord::WordStage2NnfOutline() {
  PageReturn();
  m_pWord->InsertBlock("ＺＰ＿ＮＮＦ＿ＯＵＴＬＩＮＥ");
  m_nLine = kNnfPageLines;
}

void CStagePrintWord::WordStage2NnfReinforcement() {
  if (!m_pCase) return;
  PageReturn();
  WordStage2NnfBeforeFs();
  if (m_pCase->IsRepeatCase() == 1) {
    PageReturn();
    WordStage2NnfFormula();
    PageReturn();
    WordStage2NnfCalc();
  } else if (m_pCase->IsInpKaiseki() == 0) {
    PageReturn();
    WordStage2NnfFormula();
    if (m_pCase->IsIncludeRev()) WordStage2NnfSpecifRev();
    PageReturn();
    WordStage2NnfCalc();
  }
  WordStage2NnfArrangeCond();
  WordStage2NnfTension();
  WordStage2NnfAnchorage();
  WordStage2NnfResistUnmove();
  WordStage2NnfResistMove();
  WordStage2NnfResistanceList();
  WordStage2NnfResistanceAfter();
}

void CStagePrintWord::WordStage2NnfOther() {
  PageReturn();
  m_pWord->InsertBlock("ＺＰ＿ＮＮＦ＿ＯＴＨＥＲ");
  m_nLine = kNnfPageLines;
  PageReturn();
  m_pWord->InsertBlock("ＺＰ＿ＮＮＦ＿ＲＥＦＥＲＥＮＣＥ");
  m_nLine = kNnfPageLines;
}
