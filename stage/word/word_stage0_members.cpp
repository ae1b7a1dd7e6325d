// The member sections of the design conditions of the complete Word
// report: bars, skin friction, bond, tension reduction, arrangement, allowable member force,
// reduction coefficient of the slope-face works and bore hole. Most of their
// text is the template's; the sections choose the blocks by construction
// method and by the sources the person chose, and fill the values.
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Fills the template's member sections from the case, its stage engines and reinforcement pattern
// 3. WordStage0DesignMembers runs the sections in document order, and each then picks its blocks
// by construction method, by chosen source and by whether normal and earthquake cases are both
// examined. The number handed to HanBlock is the block's height in lines, and the bar and friction
// tables compare the running line m_nLine with kMembersPageLines to break pages. Missing patterns
// or values do not stop a section; its fields are filled with NO_VALUE or left blank.
constexpr int kMembersSerac = 3;
constexpr int kMembersPowerNet = 9;
constexpr int kMembersPrestNet = 7;
constexpr int kMembersPageLines = 46;
}  // namespace

// The order matters for the layout: friction, bond, allowable force and bore hole start a page,
// while the other sections run on below whatever was written before them.
void CStagePrintWord::WordStage0DesignMembers() {
  WordStage0DesignBar();
  WordStage0DesignFric();
  WordStage0DesignAdhesive();
  WordStage0DesignTensionReduce();
  WordStage0DesignArrange();
  WordStage0DesignAllowBar();
  WordStage0DesignFrameReduce();
  WordStage0DesignBoreHole();
}

// Without a pattern the headings are still written, but the table has no rows.
void CStagePrintWord::WordStage0DesignBar() {
  if (!m_pCase) return;
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ", 9);
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  const KikakuPac* first = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
  // The SERAC method has its own corrosion text and never reaches the second test. For other
  // methods the first specification alone decides whether the allowance is printed and how large
  // it is.
  if (m_pCase->GetKohoType() == kMembersSerac) {
    HanBlock("ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＣＯＲ", 11);
  } else if (first && first->UseFushoku) {
    HanField("Ｃｏｒ", SetWordDbl(first->Zai.m_dFushokuSiro, 62));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＣＯＲ", 8);
  }
  // Block names are put together from these choices: with shear and both load cases the row block
  // is the στ stem plus ＿ＤＡＴＡ＿ＮＱ, and it takes two lines instead of one. A new combination needs
  // matching blocks in the template.
  const bool shear = m_pCase->GetStg2EnginePtr()->GetTypeSendan() == 0;
  const bool both = m_pCase->GetKentouNQK(2) == 1;
  const CString stem = shear ? "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿στ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿σ";
  const CString head = stem + "＿ＨＥＡＤ";
  const CString foot = stem + "＿ＦＯＯＴ";
  const CString data = stem + (both ? "＿ＤＡＴＡ＿ＮＱ" : "＿ＤＡＴＡ＿Ｎ");
  const int rowLines = both ? 2 : 1;
  // Index into the allowable stresses for the unbracketed value. The bracketed earthquake value is
  // taken from index 1 whatever the model is.
  const int model = m_pCase->GetStg1EnginePtr()->GetModelNK();
  HanBlock(head.c_str(), 5);
  // Specifications are read until the first null one, so the pattern's list must have no gaps.
  for (int i = 0; pattern && pattern->GetKikakuPacPtr(i); ++i) {
    const KikakuPac* spec = pattern->GetKikakuPacPtr(i);
    // A row may take two lines, so the table breaks once three or fewer are left: at m_nLine 42 a
    // row is still written, at 43 it moves to the next page under a repeated head.
    if (kMembersPageLines - m_nLine <= 3) {
      m_pWord->InsertBlock(foot.c_str());
      PageReturn();
      HanBlock(head.c_str(), 5);
    }
    // The same corrosion setting goes to diameter and area, so that the two printed values belong
    // to one state of the bar.
    const int corroded = spec->Zai.m_nUseFushoku;
    HanField("ＢａｒＭ", SetWordStr(spec->Zai.m_strName));
    HanField("ＢａｒＤ", SetWordStr(spec->Kei.m_strName));
    HanField("ｗ", SetWordDbl(spec->Kei.m_dW, 64));
    HanField("ｄ", SetWordDbl(spec->Kei.Getd(corroded), 62));
    HanField("Ａｓ", SetWordDbl(spec->Kei.GetAs(corroded), 63));
    HanField("σｓａＮ", SetWordDbl(spec->Zai.m_dSigmaSa[model], 62));
    if (both) HanField("σｓａＱ", FixedStrInBrackets(spec->Zai.m_dSigmaSa[1], 1));
    if (shear) {
      HanField("τｓａＮ", SetWordDbl(spec->Zai.m_dTauSa[model], 62));
      if (both) HanField("τｓａＱ", FixedStrInBrackets(spec->Zai.m_dTauSa[1], 1));
    }
    HanBlock(data.c_str(), rowLines);
  }
  if (both) HanBlock(foot.c_str(), 1);
}

void CStagePrintWord::WordStage0DesignFric() {
  if (!m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", 5);
  if (m_pCase->GetKohoType() == kMembersPrestNet) {
    HanBlock("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＳＡＦＥＴＹ", 4);
  } else {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＳＡＦＥＴＹ", 3);
  }
  static const char* const kSources[] = {"ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", "ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＦＲＩＣ",
                                         "ＺＰ＿ＡＮＣＨＯＲ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", "ＺＰ＿ＧＥＯＴＥＣＨ＿ＤＥＳＩＧＮ＿ＦＲＩＣ"};
  // The source is an index into kSources. The range check guards the array, and a value outside
  // 0..3 simply writes no source text. The four blocks share one height, so a replacement must
  // also be 21 lines.
  const int source = m_pCase->GetSyuttenTauP();
  if (source >= 0 && source <= 3) HanBlock(kSources[source], 21);
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ", 2);
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＨＥＡＤ", 1);
  // Load case index for the engine: 2 temporary, 0 normal. When both cases are examined the
  // earthquake factor comes from index 1 and stands in brackets.
  const int model = m_pCase->IsKasetu() ? 2 : 0;
  if (m_pCase->GetKentouNQK(2) == 1) {
    HanField("ＦｓａＮ", SetWordDbl(e->GetFsa(model), 59));
    HanField("ＦｓａＱ", FixedStrInBrackets(e->GetFsa(1), 2));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＳＡ＿ＮＱ", 2);
  } else {
    HanField("Ｆｓａ", SetWordDbl(e->GetFsa(model), 59));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＳＡ＿Ｎ", 1);
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  const bool reduced = pattern && pattern->IsHokyozaiTaupTeigen();
  const int n = m_pCase->GetBaseTisoPropCount();
  bool firstRow = true;
  // The row block depends on the row's place in the table. One stratum gives ＳＩＮＧＬＥ; three give
  // ＭＵＬＴＩ１, ＭＵＬＴＩ２ and ＭＵＬＴＩ３, the opening, middle and closing row.
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    // A stratum without properties keeps its row, with both fields blank, so the row count still
    // equals the strata count.
    HanField("τｐ", p ? SetWordDbl(p->m_tauP, 45) : CString());
    HanField("ＧｅｏＮａｍｅ", p ? SetWordStr(p->m_name) : CString());
    const bool last = i == n - 1;
    // The row on the page's last line takes the closing block, even if strata remain, so that the
    // table is finished on this page.
    if (kMembersPageLines - m_nLine <= 1) {
      HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ３", 1);
      // Leaving here after the last stratum avoids a further page with a head and no rows.
      if (last) break;
      if (reduced) m_pWord->InsertBlock("ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＯＯＴ");
      PageReturn();
      HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＨＥＡＤ", 1);
      // The table begins anew after the break, so the next row is an opening row, or a single one
      // if just one stratum is left.
      firstRow = true;
    } else if (firstRow) {
      HanBlock(last ? "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＳＩＮＧＬＥ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ１", 1);
      firstRow = false;
    } else {
      HanBlock(last ? "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ３" : "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ２", 1);
    }
  }
  if (reduced) HanBlock("ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordStage0DesignAdhesive() {
  if (!m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 2);
  // The blocks differ in height, so each line count belongs to its own block. An unlisted source
  // writes none, and the entered values still follow.
  switch (m_pCase->GetSyuttenTauC()) {
    case 0: HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7); break;
    case 1: HanBlock("ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 9); break;
    case 2: HanBlock("ＺＰ＿ＣＯＮＣ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7); break;
    case 3: HanBlock("ＺＰ＿ＬＬＨ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 8); break;
    default: break;
  }
  // As in the friction section, index 2 is the temporary case and 0 the normal one; index 1 is
  // added when both cases are examined.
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
  // NO_VALUE stands for a missing pattern and has to be ruled out before the spacings are compared
  // below.
  const double sv = pattern ? pattern->GetTateKankaku() : NO_VALUE;
  const double sh = pattern ? pattern->GetSuiheiKankaku() : NO_VALUE;
  HanField("ＳＶ", SetWordDbl(sv, 64));
  HanField("ＳＨ", SetWordDbl(sh, 64));
  const int type = m_pCase->GetKohoType();
  // Picks the arrangement text of the method. A type not listed, such as 6, gets the heading
  // alone.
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
        // The size test comes first because items 3 and 4 are read after it. They are compared as
        // text, so only the exact string "0" counts as none, and both must differ from it to
        // choose the ＳＤ block.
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
  // The power net method ignores T1pa whatever the pull-out type; for the other methods type 1
  // does so.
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
  // The order of the tests decides: the power net method keeps its own text even with pull-out
  // type 1, and μ is read only when neither early exit applies.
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
    // Type 6 is listed so that it does not fall into the default text.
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
  // Selection 0 takes the diameter from the first bar specification and drops the entered value,
  // even when no specification exists and the result is NO_VALUE. Any other selection keeps the
  // entered value.
  if (e->GetSakukouSelect() == 0) {
    CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
    KikakuPac* first = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
    d = first ? first->Kei.m_dSakkou : NO_VALUE;
  }
  HanField("Ｄ", SetWordDbl(d, 62));
  // The source chooses the reference text; 2 and unlisted values add nothing below the diameter.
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
