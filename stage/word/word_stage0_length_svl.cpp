// The member lengths of the SERAC method in the complete Word report: per
// slip surface and load case the allowable pull-out values and, per member
// row, its parts along the strata it crosses with the lengths in the moving
// and in the stable ground, the allowable pull-out and bond per part, and
// their sums.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kLengthPage = 46;
constexpr int kLengthStrataShape = 7;  // the shape kind of the stratum polygons
}  // namespace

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

void CStagePrintWord::WordStage0ArrangeResistanceLengthSubLB(int i, int arc, CHokyoPattern* pattern) {
  CCase* c = m_pCase;
  for (int r = 0; r < pattern->GetSize(); ++r) {
    CHokyozai* row = pattern->GetHokyozaiPtr(r);
    if (!row) continue;
    c->SetCurABC(arc);
    pattern->PresetAlpha(c);
    const int count = row->GetKukanSize(arc);
    std::vector<int> strata(static_cast<size_t>(count), -1);
    for (int k = 0; k < count; ++k)
      if (CHkKukan* part = row->GetKukanObj(arc, k)) strata[static_cast<size_t>(k)] = part->m_nTiso;
    double sealL1 = 0.0, sealL2 = 0.0;
    const bool seal = row->GetLengthNoEffectZone(arc, sealL1, sealL2);
    int rows = seal ? 1 : 0;
    for (int k = 0; k < count; ++k) {
      if (strata[static_cast<size_t>(k)] < 0) continue;
      if (k == 0 || strata[static_cast<size_t>(k)] != strata[static_cast<size_t>(k - 1)]) ++rows;
    }
    if (kLengthPage - m_nLine <= rows + 4) PageReturn();

    KikakuPac* pac = row->GetKikakuPacPtr();
    const int corroded = pac && pac->Zai.m_nUseFushoku ? 1 : 0;
    HanField("Ｎｏ", Format("%d", r + 1));
    HanField("Ｄ", SetWordDbl(pac ? pac->Kei.m_dSakkou : NO_VALUE, 62));
    HanField("ｄ", SetWordDbl(pac ? pac->Kei.Getd(corroded) : NO_VALUE, 62));
    HanField("Ｒｅｄｕｃｅτｐ", row->GetTeigen() ? "τp×0.8として計算しています" : "");
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ", 2);

    if (seal) {
      HanField("ＧｅｏＮａｍｅ", "シール材");
      HanField("ＬＢ", SetWordDbl(sealL1 + sealL2, 57));
      HanField("Ｌ１", SetWordDbl(sealL1, 57));
      HanField("Ｌ２", SetWordDbl(sealL2, 57));
      for (const char* f : {"τｐ", "ｔｐａ", "ｔｃａ", "Ｌ１ｔｐａ", "Ｌ１ｔｃａ", "Ｌ２ｔｐａ", "Ｌ２ｔｃａ"}) HanField(f, "-");
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1);
    }
    for (int k = 0; k < count; ++k) {
      const int s = strata[static_cast<size_t>(k)];
      if (s < 0) continue;
      auto* poly = dynamic_cast<CSpTisoPoly*>(c->GetShape(kLengthStrataShape, s));
      HanField("ＧｅｏＮａｍｅ", poly ? SetWordStr(poly->GetPropString(0)) : CString());
      HanField("τｐ", SetWordDbl(row->Calc_tauP(arc, k), 61));
      HanField("ｔｐａ", SetWordDbl(row->Calc_tpa(arc, i, k), 49));
      HanField("ｔｃａ", SetWordDbl(row->Calc_tca(i, c), 50));
      double length = row->GetKukanLength(arc, k, seal);
      HanField("Ｌ１", SetWordDbl(row->GetKukanL1(arc, k, seal), 57));
      HanField("Ｌ１ｔｐａ", SetWordDbl(row->Calc_L1_tpa(arc, i, k), 51));
      HanField("Ｌ１ｔｃａ", SetWordDbl(row->Calc_L1_tca(arc, i, k, c), 51));
      // The two parts of one stratum on either side of the slip surface
      // make one table row.
      if (k + 1 < count && strata[static_cast<size_t>(k + 1)] == s) {
        ++k;
        length += row->GetKukanLength(arc, k, seal);
      }
      HanField("Ｌ２", SetWordDbl(row->GetKukanL2(arc, k, seal), 57));
      HanField("Ｌ２ｔｐａ", SetWordDbl(row->Calc_L2_tpa(arc, i, k), 52));
      HanField("Ｌ２ｔｃａ", SetWordDbl(row->Calc_L2_tca(arc, i, k, c), 52));
      HanField("ＬＢ", SetWordDbl(length, 57));
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1);
    }

    HanField("ＬＢ", SetWordDbl(pattern->GetLength(r), 57));
    HanField("Ｌ１", SetWordDbl(row->GetMoveLength(arc), 57));
    HanField("Ｌ２", SetWordDbl(row->GetBaseLength(arc), 57));
    const bool useable = row->IsUseable();
    HanField("Ｌ１ｔｐａ", useable ? SetWordDbl(row->Calc_Sigma_L1_tpa(arc, i), 51) : CString());
    HanField("Ｌ１ｔｃａ", useable ? SetWordDbl(row->Calc_Sigma_L1_tca(arc, i, c), 51) : CString());
    HanField("Ｌ２ｔｐａ", useable ? SetWordDbl(row->Calc_Sigma_L2_tpa(arc, i), 52) : CString());
    HanField("Ｌ２ｔｃａ", useable ? SetWordDbl(row->Calc_Sigma_L2_tca(arc, i, c), 52) : CString());
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ", 2);
  }
  CheckPageReturn(38, 1);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ", 7);
}
