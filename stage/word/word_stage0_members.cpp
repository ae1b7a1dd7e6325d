// The member sections of the design conditions of the complete Word
// report: bond, tension reduction, arrangement, allowable member force,
// reduction coefficient of the slope-face works and bore hole. Most of their
// text is the template's; the sections choose the blocks by construction
// method and by the sources the person chose, and fill the values.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kMembersSerac = 3;
constexpr int kMembersPowerNet = 9;
const char* const kMembersPending = "Word出力：報告書（補強材・周面摩擦抵抗の設計条件）";
}  // namespace

void CStagePrintWord::WordStage0DesignMembers() {
  // The bar and skin-friction sections are not in the program yet.
  WordChapterPending(kMembersPending);
  WordStage0DesignAdhesive();
  WordStage0DesignTensionReduce();
  WordStage0DesignArrange();
  WordStage0DesignAllowBar();
  WordStage0DesignFrameReduce();
  WordStage0DesignBoreHole();
}

void CStagePrintWord::WordStage0DesignAdhesive() {
  if (!m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 2);
  switch (m_pCase->GetSyuttenTauC()) {
    case 0: HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7); break;
    case 1: HanBlock("ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 9); break;
    case 2: HanBlock("ＺＰ＿ＣＯＮＣ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7); break;
    case 3: HanBlock("ＺＰ＿ＬＬＨ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 8); break;
    default: break;
  }
  const int model = m_pCase->IsKasetu() ? 2 : 0;
  HanField("σｃｋ", SetWordDbl(e->GetKyodo(), 61));
  if (m_pCase->GetKentouNQK(2) == 1) {
    HanField("τｃＮ", SetWordDbl(e->GetFutyaku(model), 62));
    HanField("τｃＱ", SetWordDbl(e->GetFutyaku(1), 62));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ＿ＩＮＰ＿ＮＱ", 3);
  } else {
    HanField("τｃ", SetWordDbl(e->GetFutyaku(model), 62));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ＿ＩＮＰ＿Ｎ", 3);
  }
}

void CStagePrintWord::WordStage0DesignTensionReduce() {
  if (!m_pCase) return;
  HanField("λ", SetWordDbl(m_pCase->GetStg2EnginePtr()->GetRamda(), 62));
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＥＮＳＩＯＮ＿ＲＥＤＵＣＥ", 4);
}

void CStagePrintWord::WordStage0DesignArrange() {
  if (!m_pCase) return;
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 2);
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  const double sv = pattern ? pattern->GetTateKankaku() : NO_VALUE;
  const double sh = pattern ? pattern->GetSuiheiKankaku() : NO_VALUE;
  HanField("ＳＶ", SetWordDbl(sv, 64));
  HanField("ＳＨ", SetWordDbl(sh, 64));
  const int type = m_pCase->GetKohoType();
  switch (type) {
    case 0:
    case 2:
    case 4:
    case 7: {
      // Spacings are stored in metres as entered; 1.6 m itself is wide.
      const bool wide = (sv != NO_VALUE && sv >= 1.6) || (sh != NO_VALUE && sh >= 1.6);
      if (wide) {
        HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ＿ＷＩＤＥ", 14);
      } else {
        HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8);
      }
      break;
    }
    case 1: HanBlock("ＺＰ＿ＨＤＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3); break;
    case kMembersSerac: {
      bool both = false;
      if (pattern) {
        CStringArray info;
        pattern->GetSuiheiKankakuInfo(m_pCase, type, m_pCase->GetStg2EnginePtr()->GetIncident()->SeracRule, &info);
        both = info.GetSize() > 4 && info.GetAt(3) != "0" && info.GetAt(4) != "0";
      }
      HanBlock(both ? "ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ＿ＳＤ" : "ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 5);
      break;
    }
    case 5: HanBlock("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3); break;
    case 8: HanBlock("ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 10); break;
    case kMembersPowerNet: HanBlock("ＺＰ＿ＰＷＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3); break;
    case 10: HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 21); break;
    case 11: HanBlock("ＺＰ＿ＥＳＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 12); break;
    case 12: HanBlock("ＺＰ＿ＥＧＨ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 9); break;
    case 13: HanBlock("ＺＰ＿ＷＤＳ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8); break;
    case 14: HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 9); break;
    default: break;
  }
}

void CStagePrintWord::WordStage0DesignAllowBar() {
  if (!m_pCase) return;
  PageReturn();
  const bool ignored =
      m_pCase->GetKohoType() == kMembersPowerNet || m_pCase->GetStg2EnginePtr()->GetHikinukiType() == 1;
  HanField("ＩｓＴ１ｐａ", ignored ? "無視" : "考慮");
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＬＬＯＷ＿ＢＡＲ", 25);
}

void CStagePrintWord::WordStage0DesignFrameReduce() {
  if (!m_pCase) return;
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 2);
  const int type = m_pCase->GetKohoType();
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  if (type == kMembersPowerNet) {
    HanBlock("ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 2);
    return;
  }
  if (e->GetHikinukiType() == 1) {
    HanBlock("ＺＰ＿μ１＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 2);
    return;
  }
  HanField("μ", SetWordDbl(e->GetMyu(false), 43));
  switch (type) {
    case 2: HanBlock("ＺＰ＿ＬＬＨ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 12); break;
    case 5: HanBlock("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 19); break;
    case 8: HanBlock("ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 15); break;
    case 10: HanBlock("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 21); break;
    case 11: HanBlock("ＺＰ＿ＥＳＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 20); break;
    case 6: break;
    default: HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 11); break;
  }
}

void CStagePrintWord::WordStage0DesignBoreHole() {
  if (!m_pCase) return;
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 2);
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  double d = e->GetSakukouVal();
  if (e->GetSakukouSelect() == 0) {
    CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
    KikakuPac* first = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
    d = first ? first->Kei.m_dSakkou : NO_VALUE;
  }
  HanField("Ｄ", SetWordDbl(d, 62));
  switch (m_pCase->GetSyuttenD()) {
    case 0: HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 38); break;
    case 1: HanBlock("ＺＰ＿ＲＯＣＫＢＯＬＴ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 42); break;
    case 3: HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 39); break;
    case 4: HanBlock("ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 12); break;
    case 5: HanBlock("ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 21); break;
    case 6: HanBlock("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 39); break;
    default: break;
  }
}
