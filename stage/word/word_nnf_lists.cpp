// The last chapters of the non-frame Word report: the length of each member
// row stratum by stratum with the pull-out forces of its moving and
// non-moving parts (portrait), and the list of the stage-2 candidates
// (landscape). Both follow the print selection as it stands: 0 normal, 1
// earthquake only, 2 both, 3 temporary; any other value prints nothing.
#include <climits>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/stratum_poly.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_base.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kNnfListPortraitLines = 46;
constexpr int kNnfListLandscapeLines = 32;

const char* NnfLoadCaseName(int k) {
  static const char* const kNames[] = {"常時", "地震時", "仮設"};
  return k >= 0 && k <= 2 ? kNames[k] : "";
}

// The stratum polygon an interval of a row lies in, -1 for none.
int NnfIntervalStratum(const CHokyozai& row, int arc, int j) {
  const CHkKukan* interval = row.GetKukanObj(arc, j);
  return interval ? interval->m_nTiso : -1;
}
}  // namespace

// Turns the print selection into load cases: selection 3 is load case 2, and selection 2 prints
// cases 0 and 1 on separate pages. Selection 1 prints the earthquake case alone, unlike the
// tensile part of the design chapter, which shows both.
void CStagePrintWord::WordStage2NnfLength() {
  switch (m_nModel) {
    case 0: WordStage2NnfLengthSub(0); break;
    case 1: WordStage2NnfLengthSub(1); break;
    case 2:
      WordStage2NnfLengthSub(0);
      PageReturn();
      WordStage2NnfLengthSub(1);
      break;
    case 3: WordStage2NnfLengthSub(2); break;
    default: break;
  }
}

void CStagePrintWord::WordStage2NnfLengthSub(int k) {
  if (!m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanField("Ｍｏｄｅ", NnfLoadCaseName(k));
  HanField("Ｆｐｐ", SetWordDbl(e->GetFsa(k), 59));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(k), 42));
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", 7);

  CHokyoPattern* pattern = m_nnf.GetPattern();
  const int arc = m_nnf.GetSlipIndex();
  const int rows = pattern ? pattern->GetSize() : 0;
  for (int r = 0; r < rows; ++r) {
    CHokyozai* row = pattern->GetHokyozaiPtr(r);
    if (!row) continue;
    const KikakuPac* spec = row->GetKikakuPacPtr();
    // The current slip and PresetAlpha are set again for each row, ahead of the first of its Calc_
    // calls.
    m_pCase->SetCurABC(arc);
    pattern->PresetAlpha(m_pCase);

    const int intervals = row->GetKukanSize(arc);
    // Counts the lines the row will need, taking neighbouring intervals in one stratum together.
    // Strata 2, 2, none, 5 give two runs.
    int runs = 0;
    for (int j = 0; j < intervals; ++j) {
      const int stratum = NnfIntervalStratum(*row, arc, j);
      if (stratum < 0) continue;
      // At j = 0 runs is still 0, so the first test keeps the second from asking for interval -1.
      if (runs == 0 || NnfIntervalStratum(*row, arc, j - 1) != stratum) ++runs;
    }
    // The 4 stands for the two-line head and the two-line foot, so that a row stays in one piece.
    // Three runs need 7 lines and turn the page from m_nLine 39 on.
    if (runs + 4 >= kNnfListPortraitLines - m_nLine) PageReturn();
    HanField("Ｎｏ", SetWordInt(r + 1, INT_MIN));
    HanField("Ｄ", SetWordDbl(spec ? spec->Kei.m_dSakkou : NO_VALUE, 62));
    HanField("ｄ", SetWordDbl(spec ? spec->Kei.Getd(CStageBase::SpecCorroded(spec)) : NO_VALUE, 62));
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ", 2);

    for (int j = 0; j < intervals; ++j) {
      const int stratum = NnfIntervalStratum(*row, arc, j);
      if (stratum < 0) continue;
      // A missing shape and one of another type both end as null here; the name is then printed
      // empty instead of keeping the one of the line before.
      auto* poly = dynamic_cast<CSpTisoPoly*>(m_pCase->GetShape(7, stratum));
      HanField("ＧｅｏＮａｍｅ", poly ? SetWordStr(poly->GetPropString(0)) : CString());
      HanField("τｐ", SetWordDbl(row->Calc_tauP(arc, j), 61));
      HanField("ｔｐａ", SetWordDbl(row->Calc_tpa(arc, k, j), 49));
      HanField("ｔｃａ", SetWordDbl(row->Calc_tca(k, m_pCase), 50));
      double lb = row->GetKukanLength(arc, j, false);
      HanField("Ｌ１", SetWordDbl(row->GetKukanL1(arc, j, false), 57));
      HanField("Ｐｍ１", SetWordDbl(row->Calc_L1_tca(arc, k, j, m_pCase), 51));
      HanField("Ｐｍ２", SetWordDbl(row->Calc_L1_tpa(arc, k, j), 51));
      // The next interval in the same stratum is printed on this line.
      if (j + 1 < intervals && NnfIntervalStratum(*row, arc, j + 1) == stratum) {
        // After this step the Ｌ２ and Ｐｂ values below are read from the second interval, while Ｌ１
        // and Ｐｍ above came from the first. Without a second one, both halves come from the same
        // interval. ＬＢ is the sum: 1.5 and 2.0 print as 3.5.
        ++j;
        lb += row->GetKukanLength(arc, j, false);
      }
      HanField("Ｌ２", SetWordDbl(row->GetKukanL2(arc, j, false), 57));
      HanField("Ｐｂ１", SetWordDbl(row->Calc_L2_tca(arc, k, j, m_pCase), 52));
      HanField("Ｐｂ２", SetWordDbl(row->Calc_L2_tpa(arc, k, j), 52));
      HanField("ＬＢ", SetWordDbl(lb, 57));
      HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1);
    }

    HanField("ＬＢ", SetWordDbl(pattern->GetLength(r), 57));
    HanField("Ｌ１", SetWordDbl(row->GetMoveLength(arc), 57));
    HanField("Ｌ２", SetWordDbl(row->GetBaseLength(arc), 57));
    // The foot reuses the field names of the data lines, so the forces of an unusable row are
    // emptied explicitly; otherwise the last interval's forces would show as the row's sums. The
    // lengths are printed in either case.
    const bool usable = row->IsUseable();
    HanField("Ｐｍ１", usable ? SetWordDbl(row->Calc_Sigma_Pm1(arc, k, m_pCase), 51) : CString());
    HanField("Ｐｍ２", usable ? SetWordDbl(row->Calc_Sigma_Pm2(arc, k), 51) : CString());
    HanField("Ｐｂ１", usable ? SetWordDbl(row->Calc_Sigma_Pb1(arc, k, m_pCase), 52) : CString());
    HanField("Ｐｂ２", usable ? SetWordDbl(row->Calc_Sigma_Pb2(arc, k), 52) : CString());
    HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ", 2);
  }
  CheckPageReturn(32, 1);
  HanBlock("ＺＰ＿ＮＮＦ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ", 14);
}

void CStagePrintWord::WordStage2NnfList() {
  switch (m_nModel) {
    case 0: WordStage2NnfListSub(0); break;
    case 1: WordStage2NnfListSub(1); break;
    case 2:
      WordStage2NnfListSub(0);
      PageReturn();
      WordStage2NnfListSub(1);
      break;
    case 3: WordStage2NnfListSub(2); break;
    default: break;
  }
}

void CStagePrintWord::WordStage2NnfListSub(int k) {
  if (!m_pCase) return;
  HanField("Ｍｏｄｅ", NnfLoadCaseName(k));
  HanBlock("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", 2);
  HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(k), 14));
  const int arc = m_nnf.GetSlipIndex();
  // A repeat case names the slip and shows the factor registered for it. Otherwise a fixed text
  // stands for the name and the factor depends on the load case alone.
  if (m_pCase->IsRepeatCase()) {
    HanField("Ａｒｃ１", slideName0(arc));
    HanField("Ｆ１", SetWordDbl(m_pCase->GetRegFs(k, arc), 13));
  } else {
    HanField("Ａｒｃ１", "指定すべり");
    HanField("Ｆ１", SetWordDbl(m_pCase->GetSiteiFs(k), 13));
  }
  // The day columns come on top of the cost columns, so they are asked for only when those are
  // allowed. Head and data names grow from one stem, which keeps the two in step: cost without
  // days ends in ＿ＥＳＴＹ＿ＨＥＡＤ and ＿ＥＳＴＹ＿ＤＡＴＡ.
  const bool esty = CanWord(2, 13) != 0;
  const bool days = esty && CanWord(2, 20);
  const CString stem = CString("ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１") + (days ? "＿ＥＳＴＹ＿ＤＡＹ" : esty ? "＿ＥＳＴＹ" : "");
  const CString head = stem + "＿ＨＥＡＤ";
  const CString data = stem + "＿ＤＡＴＡ";
  const char* const foot = "ＺＰ＿ＮＮＦ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ";
  HanBlock(head.c_str(), 5);

  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const bool perpendicular = e->KakudoChokkaku == 1;
  // The list borrows the engine's arrangements.
  CHokyoResArray list;
  e->GetResultOutFs(m_pCase, &list);
  for (int i = 0; i < list.GetSize(); ++i) {
    CHokyoPattern* pt = list.GetHokyoPtn(i);
    if (!pt) continue;
    // Two lines are held back for the foot that closes each page. At m_nLine 29 a row still fits
    // above it; at 30 the foot is printed first and the table goes on overleaf under a new head.
    if (kNnfListLandscapeLines - m_nLine <= 2) {
      HanBlock(foot, 2);
      PageReturn();
      HanBlock(head.c_str(), 5);
    }
    const KikakuPac* spec = pt->GetKikakuPacPtr(0);
    HanField("Ｎｏ", SetWordInt(i + 1, INT_MIN));
    HanField("Ｒｅｇ", pt->GetRegist() ? "○" : "");
    HanField("ＢａｒＭ", spec ? SetWordStr(spec->Zai.m_strName) : CString());
    HanField("ＢａｒＤ", spec ? SetWordStr(spec->Kei.m_strName) : CString());
    HanField("ＳＶ", SetWordDbl(pt->GetTateKankaku(), 38));
    HanField("ＳＨ", SetWordDbl(pt->GetSuiheiKankaku(), 38));
    HanField("ｎ", SetWordInt(pt->GetDansuu(), INT_MIN));
    HanField("α", perpendicular ? CString("-") : SetWordDbl(pt->GetKakudo(), 39));
    HanField("Ｌ", SetWordDbl(pt->GetLengthMax(), 64));
    // The temporary load case 2 reads its factor from slot 0, like the normal one; the earthquake
    // case alone reads slot 1.
    HanField("Ｆｓ１", SetWordDbl(pt->GetFs(k == 1 ? 1 : 0, arc), 13));
    HanField("ΣＬＢ", SetWordDbl(pt->GetSigmaLB(), 57));
    // A candidate without an estimate shows an empty cost, not the one of
    // the row before.
    if (esty) HanField("Ｅｓｔｙ３", !pt->IsGaisan() || pt->CheckGaisanErr() ? CString() : pt->GetGoukeiMoji(-1));
    HanBlock(data.c_str(), 1);
  }
  // Closes the last page, also when the engine returned no candidate and only the head was
  // printed.
  HanBlock(foot, 2);
}
