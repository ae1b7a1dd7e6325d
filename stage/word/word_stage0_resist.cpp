// The resistance of the reinforcing members in the complete Word report: for
// one representative member row per slip surface and load case, how its
// allowable tensile force is found (the least of T1pa, T2pa and Tsa) and how
// it turns into the restraining forces Sh and Ss.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kResistSerac = 3;

struct ResistPart {
  int condition;
  const char* suffix;
  const char* mode;
};
// The parts of the examined conditions; another selector writes none.
std::vector<ResistPart> ResistParts(int selector) {
  switch (selector) {
    case 0: return {{0, "－常時)", "常時"}};
    case 1: return {{0, "－常時)", "常時"}, {1, "－地震時)", "地震時"}};
    case 2: return {{2, "－仮設)", "仮設"}};
    default: return {};
  }
}
}  // namespace

void CStagePrintWord::WordStage0Resist() {
  CCase* c = m_pCase;
  const int selector = c ? c->GetKentouNQK(2) : -1;
  PageReturn();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴ", 4);
  if (!c) return;
  if (c->GetKohoType() == kResistSerac) {
    WordStage0ResistSvl();
    return;
  }
  const bool repeat = c->IsRepeatCase() != 0;
  const std::vector<int> slips = repeat ? ReportedArcs() : std::vector<int>{0};
  int p = 1;
  for (int slip : slips) {
    if (m_nLine > 5) PageReturn();
    const CString name = repeat ? slideName0(slip) : CString("指定すべり");
    HanField("Ｓｌｉｄｅ", SetWordStr(name));
    const std::vector<ResistPart> parts = ResistParts(selector);
    for (size_t k = 0; k < parts.size(); ++k) {
      if (k > 0) PageReturn();
      HanField("Ｓｕｂｓｅｃｔｉｏｎ", Format("(%d) 補強材による抵抗力の算出", p++) + "(" + name + parts[k].suffix);
      HanField("Ｍｏｄｅ", parts[k].mode);
      WordStage0ResistSub(parts[k].condition, slip);
    }
  }
}

void CStagePrintWord::WordStage0ResistSvl() {
  CCase* c = m_pCase;
  const bool repeat = c->IsRepeatCase() != 0;
  const std::vector<ResistPart> parts = ResistParts(c->GetKentouNQK(2));
  int p = 1;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) PageReturn();
    const int slip = repeat && parts[k].condition == 1 ? 1 : 0;
    const CString name = repeat ? slideName0(slip) : CString("指定すべり");
    HanField("Ｓｕｂｓｅｃｔｉｏｎ", Format("(%d) 補強材による抵抗力の算出", p++) + "(" + name + parts[k].suffix);
    HanField("Ｓｌｉｄｅ", SetWordStr(name));
    HanField("Ｍｏｄｅ", parts[k].mode);
    WordStage0ResistSub(parts[k].condition, slip);
  }
}

void CStagePrintWord::WordStage0ResistSub(int condition, int slip) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  int row = CStageManage::GetPrnSiteiZai(2) ? CStageManage::GetPrnZai(2) : pattern->GetFirstValidHkId(slip);
  if (row < 0 || row >= pattern->GetSize()) row = 0;
  HanField("Ｎｏ", Format("%d", row + 1));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 5);
  WordStage0ResistSubTpa(condition, slip, pattern, row);
  WordStage0ResistSubSr(condition, slip, pattern, row);
}

// One member's allowable tensile force and its resisting forces: the same
// sections, blocks and values as the stage-2 report's.
void CStagePrintWord::WordStage0ResistSubTpa(int condition, int slip, CHokyoPattern* pattern, int row) {
  WordStage2ResistanceSubTpa(condition, slip, pattern, row);
}

void CStagePrintWord::WordStage0ResistSubSr(int condition, int slip, CHokyoPattern* pattern, int row) {
  WordStage2ResistanceSubSr(condition, slip, pattern, row);
}
