// The member lengths of the SERAC method in the complete Word report: per
// slip surface and load case the allowable pull-out values and, per member
// row, its parts along the strata it crosses with the lengths in the moving
// and in the stable ground, the allowable pull-out and bond per part, and
// their sums.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

void CStagePrintWord::WordStage0ArrangeResistanceLengthSvl() {
  CCase* c = m_pCase;
  if (!c) return;
  const bool repeat = c->IsRepeatCase() != 0;
  const int arcB = repeat ? 1 : 0;
  const CString nameA = repeat ? slideName0(0) : CString("指定すべり");
  const CString nameB = repeat ? slideName0(1) : CString("指定すべり");
  auto block = [&](const CString& name, const char* mode, int i, int arc) {
    HanField("Ｓｌｉｄｅ", SetWordStr(name));
    HanField("Ｍｏｄｅ", mode);
    WordStage0ArrangeResistanceLengthSub(i, arc);
  };
  if (m_bKasetu) {
    block(nameA, "仮設", 2, 0);
  } else if (m_bQuake) {
    block(nameA, "常時", 0, 0);
    block(nameB, "地震時", 1, arcB);
  } else {
    block(nameA, "常時", 0, 0);
  }
}

void CStagePrintWord::WordStage0ArrangeResistanceLengthSub(int i, int arc) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  PageReturn();
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(i), 59));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(i), 42));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", 7);
  WordStage0ArrangeResistanceLengthSubLB(i, arc, pattern);
}

// The member table of one slip and load case: the same rows, page fitting and
// sums as the stage-2 report's.
void CStagePrintWord::WordStage0ArrangeResistanceLengthSubLB(int i, int arc, CHokyoPattern* pattern) {
  WordStage2ResistanceLengthSubLB(i, arc, pattern);
}
