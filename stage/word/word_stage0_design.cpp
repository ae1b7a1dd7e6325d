// The design-conditions chapter of the complete Word report: the section
// with its soil, the soil constants, for the SERAC method the co-ordinate
// tables, and the planned safety factor by its source; the member sections
// that follow them, then the loads and the seismic coefficient
// (word_stage0_loads.cpp).
#include "core/case/case.h"
#include "platform/core/word_module.h"
#include "stage/controller/prn_inp_zahyo.h"
#include "stage/controller/stage1.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kDesignSerac = 3;
}  // namespace

void CStagePrintWord::WordStage0Design() {
  WordStage0DesignDanmen();
  WordStage0DesignSoil();
  if (m_pCase && m_pCase->GetKohoType() == kDesignSerac) {
    WordStage0DesignCoord();
    WordStage0DesignCoordStratum();
  }
  WordStage0DesignPlanFs();
  WordStage0DesignMembers();
  WordStage0DesignLoad();
  WordStage0DesignKh();
}

void CStagePrintWord::WordStage0DesignDanmen() {
  PageReturn();
  CreateBitmapWord("DANMEN_SOIL", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＤＡＮＭＥＮ", 26);
}

void CStagePrintWord::WordStage0DesignSoil() {
  static const SoilTableBlocks kDesignSoil = {
      "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＨＥＡＤ",     "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＤＡＴＡ",
      "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿Ｎ＿ＨＥＡＤ",  "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿Ｎ＿ＤＡＴＡ",
      "ＺＰ＿ＤＥＳＩＧＮ＿ＷＡＴＥＲ",            "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ",
      "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ", "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ",
      0};
  WordSoilTables(kDesignSoil);
}

void CStagePrintWord::WordStage0DesignCoord() {
  if (!m_pStage1) return;
  CPrnInpZahyo* rows = m_pStage1->GetPrnInpZahyo();
  if (!rows || rows->GetSize() == 0) return;
  PageReturn();
  WordCoordTable(8);
}

void CStagePrintWord::WordStage0DesignCoordStratum() { WordStage1CoordStratum(); }

void CStagePrintWord::WordStage0DesignPlanFs() {
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 2);
  if (!m_pCase) return;
  switch (m_pCase->GetSyuttenFsp()) {
    case 0: HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 8); break;
    case 1: HanBlock("ＺＰ＿ＲＥＳＴＯＲＥ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 9); break;
    case 2: HanBlock("ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 7); break;
    default: break;
  }
  if (m_pCase->GetModel() == 0 && m_pCase->IsQuake()) {
    HanField("ＦｓｐＮ", SetWordDbl(m_pCase->GetPFs(0), 14));
    HanField("ＦｓｐＱ", SetWordDbl(m_pCase->GetPFs(1), 14));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", 1);
  } else {
    const bool permanent = m_pCase->GetModel() == 0;
    HanField("Ｍｏｄｅ", permanent ? "常時" : "仮設");
    HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(permanent ? 0 : 2), 14));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 1);
  }
  HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
}
