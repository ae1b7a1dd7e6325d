// The safety factor after reinforcement in the non-frame method's Word
// report: per load case the section figure with the member forces, the
// restraining force of the rows per metre of slope, and Fs of the slip
// surface with the pattern set against the planned safety factor.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/judgement.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

// Shows the slope's safety factor with the reinforcement in place, once for each load case from
// NnfLoadCases, with a page turn between cases. For each case the sub-method writes the heading
// and figure, fills the restraining force fields, chooses the result block by how the slip was
// given, then recalculates Fs with the pattern and judges it against the planned value. The result
// block goes out last because its fields are collected along the whole way.
void CStagePrintWord::WordStage2NnfResistanceAfter() {
  PageReturn();
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ", 2);
  const std::vector<int> cases = NnfLoadCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    if (i > 0) PageReturn();
    WordStage2NnfResistanceAfterSub(cases[i]);
  }
}

void CStagePrintWord::WordStage2NnfResistanceAfterSub(int k) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!c) return;
  const double fsp = c->GetPFs(k);
  if (m_nnf.IsQuake()) {
    HanField("Ｍｏｄｅ", k == 1 ? "地震時" : "常時");
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＭＯＤＥ", 2);
  }
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＴＥＸＴ", 3);
  static const char* const kAfterFigures[3][2] = {
      {"DANMEN_AFTER_RESULT_N", "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｎ"},
      {"DANMEN_AFTER_RESULT_Q", "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｑ"},
      {"DANMEN_AFTER_RESULT_K", "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＤＡＮＭＥＮ＿Ｋ"}};
  // The figure table has entries for cases 0 to 2 only; any other k gets the text without a
  // figure.
  if (k >= 0 && k <= 2) {
    CreateBitmapWord(kAfterFigures[k][0], CRect(0, 0, 760, 480));
    HanBlock(kAfterFigures[k][1], 17);
  }
  // Without a pattern the forces and the spacing are passed as NO_VALUE and the row count prints
  // as 0, so the chapter still runs to its end.
  const double spacing = pattern ? pattern->GetSuiheiKankaku() : NO_VALUE;
  HanField("Ｆｓｐ", SetWordDbl(fsp, 13));
  HanField("Ｔｒ", SetWordDbl(pattern ? pattern->Calc_SigmaTr(k, c) : NO_VALUE, 63));
  HanField("ＳＨ", SetWordDbl(spacing, 64));
  HanField("ＴｒＤ", SetWordDbl(pattern ? pattern->Calc_SigmaTr_perMeter(k, c, spacing) : NO_VALUE, 63));
  HanField("ｎ", CString(std::to_string(pattern ? pattern->GetSize() : 0)));

  const bool repeat = c->IsRepeatCase() != 0;
  const int arc = m_nnf.GetSlipIndex();
  const char* result = nullptr;
  int resultLines = 0;
  if (!repeat) {
    HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(k), 13));
    // Only an entered analysis of type 1 has moments and a radius to show, and its block is
    // longer: 15 lines against 11.
    if (c->IsInpKaiseki() == 1 && c->GetTypeKaiseki() == 1) {
      HanField("Ｍｒ", SetWordDbl(c->GetKaisekiMr(k), 64));
      HanField("Ｍｓ", SetWordDbl(c->GetKaisekiMd(k), 64));
      HanField("Ｒ", SetWordDbl(c->GetKaisekiR(k), 64));
      result = "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＳＰＥＣＩＦ＿ＭＭ";
      resultLines = 15;
    } else {
      result = "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＳＰＥＣＩＦ";
      resultLines = 11;
    }
  } else {
    const bool circle = c->IsRepeatEnkoCase() != 0;
    HanField("Ｆｓ", SetWordDbl(c->GetRegFs(k, arc), 13));
    NnfSlipFields(arc, circle);
    result = circle ? "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＲＥＰＥＡＴ" : "ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＲＥＰＥＡＴ＿ＬＩＮＥ";
    resultLines = circle ? 15 : 11;
    // This has to stay ahead of CreateSlice and CreateCalc below, which both work from the case.
    NnfLendRegisteredSlip(arc);
  }
  CSliceList list;
  list.CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE, fsAN = NO_VALUE, fsAQ = NO_VALUE;
  // One call gives both factors: the first planned value is that of case 2 for k = 2 and of case 0
  // otherwise, the second is that of case 1. The outputs start as NO_VALUE, so one left unset is
  // not taken for a real factor.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(k == 2 ? 2 : 0), c->GetPFs(1), &list, pattern, &fsAN, &fsAQ, 2);
  // k = 1 reads the earthquake result; k = 0 and k = 2 share the other output, which was worked
  // out with their own planned value.
  const double fsA = k == 1 ? fsAQ : fsAN;
  HanField("ＦｓＡ", SetWordDbl(fsA, 13));
  HanField("Ｓ", SetWordDbl(k == 1 ? list.GetTotalSe() : list.GetTotalS(), 64));
  HanField("Ｔ", SetWordDbl(k == 1 ? list.GetTotalTTe() : list.GetTotalT(0), 64));
  // Without an Fsp (or an Fs) the line states no comparison either way.
  const judge::Line line = judge::NeedMet(fsp, fsA, "≧", "＜");
  HanField("≧", line.sign);
  HanField("Ｅｖａ", line.verdict);
  HanBlock(result, resultLines);
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＡＦＴＥＲ＿ＦＯＲＭＵＬＡ", 9);
}
