// The design-conditions chapter of the non-frame Word report: the section
// and planned safety factor, the soil constants, the member, the allowable
// tensile and adhesion values, the frictional resistance by its source and
// the effect coefficient of the method.
#include <climits>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/cp932.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kNnfDesignPageLines = 46;
// Bytes of a stratum or soil-type name that still fit one line of the table.
constexpr int kNnfDesignNameBytes = 22;
// A drilling diameter above this shows the diameter's own coefficient.
constexpr double kNnfDesignBaseDiameter = 65.0;

// The member name of a specification package: material and size.
CString NnfMemberName(const KikakuPac& spec) {
  return CStagePrintWord::SetWordStr(spec.Zai.m_strName + " " + spec.Kei.m_strName);
}

// Probes from index 0 until the getter returns null, so the packages have to be consecutive. A
// null pattern gives 0; a count above 0 therefore also proves that the pattern is not null, which
// the tensile rows rely on.
int NnfSpecCount(const CHokyoPattern* pattern) {
  int n = 0;
  while (pattern && pattern->GetKikakuPacPtr(n)) ++n;
  return n;
}
}  // namespace

// Each part goes on from the line the part before it reached, so the call order is the order on
// paper. The bar, friction and effect parts turn the page themselves; the tensile part follows the
// bar part on the same page when it fits.
void CStagePrintWord::WordStage2NnfDesign() {
  PageReturn();
  WordStage2NnfDesignDanmen();
  WordStage2NnfDesignSoil();
  WordStage2NnfDesignBar();
  WordStage2NnfDesignTensile();
  WordStage2NnfDesignFric();
  WordStage2NnfDesignEffect();
}

void CStagePrintWord::WordStage2NnfDesignDanmen() {
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ", 5);
  if (m_nModel > 3 || !m_pCase) return;
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 5);
  // Selections 0 and 3 have a single factor, read from slot 0 or slot 2. Selections 1 and 2 print
  // slots 0 and 1 together, so earthquake only still shows the normal factor here.
  if (m_nModel == 0 || m_nModel == 3) {
    HanField("ＦｓｐＮ", SetWordDbl(m_pCase->GetPFs(m_nModel == 3 ? 2 : 0), 14));
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 2);
  } else {
    HanField("ＦｓｐＮ", SetWordDbl(m_pCase->GetPFs(0), 14));
    HanField("ＦｓｐＱ", SetWordDbl(m_pCase->GetPFs(1), 14));
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", 3);
  }
}

void CStagePrintWord::WordStage2NnfDesignSoil() {
  CreateBitmapWord("DANMEN_SOIL", CRect(0, 0, 760, 480));
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＤＡＮＭＥＮ", 20);
  if (!m_pCase) return;
  const int n = m_pCase->GetTisoPropCount();
  for (int j = 0; j < n; ++j) {
    CTisoProp* p = m_pCase->GetTisoProp(j);
    if (!p) continue;
    // After the first stratum a row is placed only when at least two lines remain, the height of a
    // row with a long name. At m_nLine 44 it stays; at 45 the page turns and the table head is
    // repeated.
    if (j == 0) {
      HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＨＥＡＤ", 4);
    } else if (kNnfDesignPageLines - m_nLine <= 1) {
      PageReturn();
      HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＨＥＡＤ", 4);
    }
    HanField("Ｎｏ", SetWordInt(j + 1, INT_MIN));
    HanField("ＧｅｏＮａｍｅ", SetWordStr(p->m_name));
    HanField("ＳｏｉｌＮａｍｅ", SetWordStr(p->m_soilName));
    HanField("γｔ", SetWordDbl(p->m_gammaT, 16));
    HanField("γｓａｔ", SetWordDbl(p->m_gammaSat, 15));
    HanField("Ｃ", SetWordDbl(p->m_c, 3));
    HanField("φ", SetWordDbl(p->m_phi, 10));
    HanField("ｔａｎφ", SetWordDbl(TanFai(p->m_phi), 11));
    // Shift_JIS takes two bytes for a kanji: eleven make 22 bytes and stay on one line, twelve
    // make 24 and switch the row to two. One long name of the two is enough.
    const bool wide = SjisLength(p->m_name.str()) > kNnfDesignNameBytes ||
                      SjisLength(p->m_soilName.str()) > kNnfDesignNameBytes;
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＤＡＴＡ", wide ? 2 : 1);
  }
  HanField("γｗ", SetWordDbl(CCase::GetGammaW(), 17));
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＷＡＴＥＲ", 1);

  // The coefficient table has a head and a remark of its own, so a first pass finds out whether a
  // stratum uses it before anything is printed.
  bool any = false;
  for (int j = 0; j < n && !any; ++j) {
    CTisoProp* p = m_pCase->GetTisoProp(j);
    any = p && p->m_bUseCoef;
  }
  if (!any) return;
  // The spacer takes one line and the head three, so more than four free lines leave room for at
  // least one row. At m_nLine 41 the table starts here, at 42 on a new page.
  if (kNnfDesignPageLines - m_nLine > 4) {
    HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  } else {
    PageReturn();
  }
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ", 3);
  for (int j = 0; j < n; ++j) {
    CTisoProp* p = m_pCase->GetTisoProp(j);
    if (!p || !p->m_bUseCoef) continue;
    if (m_nLine >= kNnfDesignPageLines) {
      PageReturn();
      HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎｏ", SetWordDbl(j + 1, 61));
    HanField("ＧｅｏＮａｍｅ", SetWordStr(p->m_name));
    HanField("ＳｏｉｌＮａｍｅ", SetWordStr(p->m_soilName));
    HanField("Ｋ", SetWordDbl(p->m_coefK, 64));
    HanField("Ｈ", SetWordDbl(p->m_baseLevel, 34));
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ", 1);
  }
  HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ", 1);
}

void CStagePrintWord::WordStage2NnfDesignBar() {
  PageReturn();
  CHokyoPattern* pattern = m_nnf.GetPattern();
  const KikakuPac* spec = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
  if (!spec) return;
  HanField("Ｄ", SetWordDbl(spec->Kei.m_dSakkou, 62));
  // Material and size must both match for one of the fixed blocks; a match in just one of them
  // falls through to the block that prints both names.
  if (spec->Zai.IsSameNNS490Rod() && spec->Kei.IsSameNNS490Rod()) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＤＥＦＯＲＭ", 12);
  } else if (spec->Zai.IsSameNNSRod() && spec->Kei.IsSameNNSRod()) {
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＨＯＬＬＯＷ", 10);
  } else {
    HanField("ＢａｒＭ", SetWordStr(spec->Zai.m_strName));
    HanField("ＢａｒＤ", SetWordStr(spec->Kei.m_strName));
    HanBlock("ＺＰ＿ＮＮＦ＿ＤＥＳＩＧＮ＿ＢＡＲ", 6);
  }
}

void CStagePrintWord::WordStage2NnfDesignTensile() {
  if (!m_pCase) return;
  // One line per stratum, a σ and a τ line per package, and 5 for the two-line heading and the
  // two-line τｃ block with one to spare. Three strata and two packages give 3 + 4 + 5 = 12, which
  // turns the page from m_nLine 34 on.
  const int lines = m_pCase->GetBaseTisoPropCount() + 2 * NnfSpecCount(m_nnf.GetPattern()) + 5;
  if (lines >= kNnfDesignPageLines - m_nLine) PageReturn();
  switch (m_nModel) {
    case 0: WordStage2NnfDesignTensileSub(0); break;
    case 3: WordStage2NnfDesignTensileSub(2); break;
    case 1:
    case 2:
      WordStage2NnfDesignTensileSub(0);
      WordStage2NnfDesignTensileSub(1);
      break;
    default: break;
  }
}

void CStagePrintWord::WordStage2NnfDesignTensileSub(int loadCase) {
  static const char* const kModes[] = {"(常時)", "(地震時)", "(仮設)"};
  HanField("Ｍｏｄｅ", loadCase >= 0 && loadCase <= 2 ? kModes[loadCase] : "");
  HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ", 2);
  // An index outside 0 to 2 prints an empty mode and falls back to the values of load case 0, so
  // the lookups below get an index in range.
  const int lc = loadCase >= 0 && loadCase <= 2 ? loadCase : 0;
  CHokyoPattern* pattern = m_nnf.GetPattern();
  const int specs = NnfSpecCount(pattern);
  if (specs == 1) {
    const KikakuPac* spec = pattern->GetKikakuPacPtr(0);
    HanField("σｓａ", SetWordDbl(spec->Zai.GetSigmaSa(lc), 40));
    HanField("τｓａ", SetWordDbl(spec->Zai.GetTauSa(lc), 40));
    HanField("ＢａｒＭ", NnfMemberName(*spec));
    HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＳＩＮＧＬＥ", 1);
    HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＳＩＮＧＬＥ", 1);
  } else if (specs > 1) {
    for (int i = 0; i < specs; ++i) {
      const KikakuPac* spec = pattern->GetKikakuPacPtr(i);
      HanField("σｓａ", SetWordDbl(spec->Zai.GetSigmaSa(lc), 40));
      HanField("ＢａｒＭ", NnfMemberName(*spec));
      HanBlock(i == 0 ? "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＭＵＬＴＩ１" : "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＭＵＬＴＩ２", 1);
    }
    for (int i = 0; i < specs; ++i) {
      const KikakuPac* spec = pattern->GetKikakuPacPtr(i);
      HanField("τｓａ", SetWordDbl(spec->Zai.GetTauSa(lc), 40));
      HanField("ＢａｒＭ", NnfMemberName(*spec));
      HanBlock(i == 0 ? "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＭＵＬＴＩ１" : "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＳＡ＿ＭＵＬＴＩ２", 1);
    }
  }
  if (!m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanField("τｃ", SetWordDbl(e->GetFutyaku(lc), 42));
  HanField("σｃｋ", SetWordIntCut(e->GetKyodo()));
  HanField("Ｆｐｐ", SetWordDbl(e->GetFsa(lc), 59));
  HanBlock("ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＣ", 2);

  const int strata = m_pCase->GetBaseTisoPropCount();
  for (int i = 0; i < strata; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    // A missing stratum still prints its line, with empty texts in place of those left from the
    // stratum before.
    HanField("τｐ", p ? SetWordDbl(p->m_tauP, 45) : CString());
    HanField("ＧｅｏＮａｍｅ", p ? SetWordStr(p->m_name) : CString());
    // The single test has to come first, because a lone stratum is first and last at once. Four
    // strata use the blocks 1, 2, 2, 3 and two strata use 1, 3.
    const char* block = strata == 1       ? "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＰ＿ＳＩＮＧＬＥ"
                        : i == 0          ? "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ１"
                        : i == strata - 1 ? "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ３"
                                          : "ＺＰ＿ＮＮＦ＿ＴＥＮＳＩＬＥ＿τＰ＿ＭＵＬＴＩ２";
    HanBlock(block, 1);
  }
}

void CStagePrintWord::WordStage2NnfDesignFric() {
  PageReturn();
  if (!m_pCase) return;
  static const char* const kSources[] = {"ＺＰ＿ＮＮＦ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", "ＺＰ＿ＮＮＦ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＦＲＩＣ",
                                         "ＺＰ＿ＮＮＦ＿ＡＮＣＨＯＲ＿ＤＥＳＩＧＮ＿ＦＲＩＣ",
                                         "ＺＰ＿ＮＮＦ＿ＧＥＯＴＥＣＨ＿ＤＥＳＩＧＮ＿ＦＲＩＣ"};
  // The value indexes the table above, so the table's order must follow its numbering. Another
  // value leaves the page without a block.
  const int source = m_pCase->GetSyuttenTauP();
  if (source >= 0 && source <= 3) HanBlock(kSources[source], 19);
}

void CStagePrintWord::WordStage2NnfDesignEffect() {
  PageReturn();
  CHokyoPattern* pattern = m_nnf.GetPattern();
  if (!pattern || !m_pCase) return;
  const double L = pattern->GetIdoatu();
  const int N = m_pCase->GetStg2EnginePtr()->NnfNValue;
  HanField("α", SetWordDbl(pattern->GetHokyoKoka(1), 64));
  HanField("Ｌ", SetWordDbl(L, 64));
  HanField("Ｎ", N < 0 ? CString("-") : SetWordInt(N, INT_MIN));
  // A field keeps its text for the later blocks: the notes are cleared when
  // they do not apply.
  HanField("ＣｏｍｍｅｎｔＬ", L >= 1.0 ? CString() : CString("平均不安定表層土厚  L = 1.00 以下の場合は 1.00の値とする。"));
  // The limit itself needs no note: N = 5 clears it and N = 4 prints it, just as L = 1.00 clears
  // the note above.
  HanField("ＣｏｍｍｅｎｔＮ", N >= 5 ? CString() : CString("移動層の N値 = 5 以下の場合は N値 = 5 の値とする。"));
  HanBlock("ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ", 11);
  const KikakuPac* spec = pattern->GetKikakuPacPtr(0);
  // The test against NO_VALUE keeps an unset diameter from being compared as a number. A diameter
  // of exactly 65 prints no ratio block.
  if (spec && spec->Kei.m_dSakkou != NO_VALUE && spec->Kei.m_dSakkou > kNnfDesignBaseDiameter) {
    HanField("αＤ", SetWordDbl(pattern->GetHokyoKoka(0), 64));
    HanBlock("ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ＿ＲＡＴＩＯ", 4);
  }
  CreateBitmapWord("GRAPH_EFFECT", CRect(0, 0, 640, 360));
  HanBlock("ＺＰ＿ＮＮＦ＿ＥＦＦＥＣＴ＿ＧＲＡＰＨ", 13);
}
