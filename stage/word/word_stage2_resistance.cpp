// The resistance chapters of the stage-2 Word report: how the allowable
// member force of one row is found (T1pa, T2pa, Tsa and the design force
// with its components), the list of the forces of every row under a section
// figure, the graph of the allowable member force and the insertion length
// of each member in each stratum. The inner writers of one row, of the list
// and of the lengths serve the stage-3 report too.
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
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kResistSerac = 3;  // SERAC工法
const CRect kResistFigure(0, 0, 960, 600);
const CRect kResistGraph(0, 0, 1240, 760);

// The stratum polygon an interval lies in; -1 without an interval or stratum.
int ResistStratumOf(const CHokyozai* h, int slip, int k) {
  // The upper bound is tested here, the lower one is not: k may run past the last interval but
  // must not be negative.
  const CHkKukan* kk = k < h->GetKukanSize(slip) ? h->GetKukanObj(slip, k) : nullptr;
  return kk ? kk->m_nTiso : -1;
}
}  // namespace

// Puts the names of three different values in rising order, the governing one first: t1 = 80, t2 =
// 50, s = 60 gives T2pa, Tsa, T1pa. The names are string literals, so the entries stay valid after
// the call; out needs room for three.
void CStagePrintWord::Stage2TpaOrder(double t1, double t2, double s, const char* out[3]) {
  auto set = [out](const char* a, const char* b, const char* c) { out[0] = a, out[1] = b, out[2] = c; };
  if (t1 < t2 && t2 < s)
    set("T1pa", "T2pa", "Tsa");
  else if (t1 < s && s < t2)
    set("T1pa", "Tsa", "T2pa");
  else if (t2 < t1 && t1 < s)
    set("T2pa", "T1pa", "Tsa");
  else if (t2 < s && s < t1)
    set("T2pa", "Tsa", "T1pa");
  else if (s < t1 && t1 < t2)
    set("Tsa", "T1pa", "T2pa");
  else
    set("Tsa", "T2pa", "T1pa");
}

// ---- Dispatchers ----

void CStagePrintWord::Stage2ResistanceChapter(void (CStagePrintWord::*sub)(int, int)) {
  if (!m_pCase) return;
  struct Slip {
    int index;
    CString name;
  };
  // Index and heading are gathered before anything is written. The specified slip is index 0. A
  // repeat case without a registered arc leaves the list empty, and the chapter writes nothing.
  std::vector<Slip> slips;
  if (m_pCase->IsRepeatCase()) {
    for (int a : Stage2RegisteredArcs()) slips.push_back({a, slideName0(a)});
  } else {
    slips.push_back({0, "指定すべり"});
  }
  // Slips outside, load cases inside: arcs A and C under model 2 give A normal, A earthquake, C
  // normal, C earthquake. Ｓｌｉｄｅ is set once per slip, Ｍｏｄｅ by EachStage2LoadCase.
  for (const Slip& s : slips) {
    CheckPageReturn(0, 1);
    HanField("Ｓｌｉｄｅ", s.name);
    EachStage2LoadCase([&](int loadCase) { (this->*sub)(loadCase, s.index); });
  }
}

// The SERAC counterpart of Stage2ResistanceChapter. The load case decides the slip, so there is
// one pass per load case and not one per arc: model 2 runs sub(0, 0) and sub(1, 1) in a repeat
// case.
void CStagePrintWord::Stage2ResistanceChapterSvl(void (CStagePrintWord::*sub)(int, int)) {
  if (!m_pCase) return;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // Arc A serves the normal and temporary cases, arc B the earthquake case.
  auto pass = [&](int loadCase, const char* mode) {
    // Without repeat calculation the slip stays 0 for the earthquake case too, which is the index
    // of the specified slip.
    const int slip = repeat && loadCase == 1 ? 1 : 0;
    HanField("Ｓｌｉｄｅ", repeat ? slideName0(slip) : CString("指定すべり"));
    HanField("Ｍｏｄｅ", mode);
    (this->*sub)(loadCase, slip);
  };
  switch (m_nModel) {
    case 0: pass(0, "常時"); break;
    case 1: pass(1, "地震時"); break;
    case 2:
      pass(0, "常時");
      PageReturn();
      pass(1, "地震時");
      break;
    case 3: pass(2, "仮設"); break;
    default: break;
  }
}

// The four chapter entries are built alike: SERAC goes to its own dispatcher, the rest to the
// general one, and both end in the same inner writer. A change to an inner writer thus reaches
// both kinds of report. A null case falls through to the dispatcher, which returns.
void CStagePrintWord::WordStage2Resistance() {
  if (m_pCase && m_pCase->GetKohoType() == kResistSerac) {
    WordStage2ResistanceSvl();
    return;
  }
  Stage2ResistanceChapter(&CStagePrintWord::WordStage2ResistanceSub);
}

void CStagePrintWord::WordStage2ResistanceList() {
  if (m_pCase && m_pCase->GetKohoType() == kResistSerac) {
    WordStage2ResistanceListSvl();
    return;
  }
  Stage2ResistanceChapter(&CStagePrintWord::WordStage2ResistanceListSub);
}

void CStagePrintWord::WordStage2ResistanceGraph() {
  if (m_pCase && m_pCase->GetKohoType() == kResistSerac) {
    WordStage2ResistanceGraphSvl();
    return;
  }
  Stage2ResistanceChapter(&CStagePrintWord::WordStage2ResistanceGraphSub);
}

void CStagePrintWord::WordStage2ResistanceLength() {
  if (m_pCase && m_pCase->GetKohoType() == kResistSerac) {
    WordStage2ResistanceLengthSvl();
    return;
  }
  Stage2ResistanceChapter(&CStagePrintWord::WordStage2ResistanceLengthSub);
}

void CStagePrintWord::WordStage2ResistanceSvl() {
  Stage2ResistanceChapterSvl(&CStagePrintWord::WordStage2ResistanceSub);
}
void CStagePrintWord::WordStage2ResistanceListSvl() {
  Stage2ResistanceChapterSvl(&CStagePrintWord::WordStage2ResistanceListSub);
}
void CStagePrintWord::WordStage2ResistanceGraphSvl() {
  Stage2ResistanceChapterSvl(&CStagePrintWord::WordStage2ResistanceGraphSub);
}
void CStagePrintWord::WordStage2ResistanceLengthSvl() {
  Stage2ResistanceChapterSvl(&CStagePrintWord::WordStage2ResistanceLengthSub);
}

// ---- The allowable force of one row ----

void CStagePrintWord::WordStage2ResistanceSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern) return;
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", 4);
  // The row picked for printing has priority; otherwise the first one valid for this slip is
  // shown.
  const int row = CStageManage::GetPrnSiteiZai(0) ? CStageManage::GetPrnZai(0) : pattern->GetFirstValidHkId(slip);
  // Either source may give an index that does not fit this pattern, so both bounds are tested
  // before the row is used.
  if (row < 0 || row >= pattern->GetSize()) return;
  HanField("Ｎｏ", ::Format("%d", row + 1));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯ", 2);
  // Both writers test whether the member crosses the slip. The first one prints the notice for a
  // member that does not, the second then returns without a word, so the notice appears once.
  WordStage2ResistanceSubTpa(loadCase, slip, pattern, row);
  WordStage2ResistanceSubSr(loadCase, slip, pattern, row);
}

// Shows how the allowable force is the least of its candidates: three of them, or T2pa and Tsa
// alone when T1pa does not take part. The fields common to both forms are set before they part.
void CStagePrintWord::WordStage2ResistanceSubTpa(int loadCase, int slip, CHokyoPattern* pattern, int row) {
  if (!m_pCase || !pattern) return;
  CCase* c = m_pCase;
  CHokyozai* h = pattern->GetHokyozaiPtr(row);
  if (!h) return;
  const KikakuPac* pac = h->GetKikakuPacPtr();
  CStg2Engine* e = c->GetStg2EnginePtr();
  if (!h->FindSlideCrossPoint(slip).IsValidPoint()) {
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯＴ", 2);
    return;
  }
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ", 2);
  const int pullOut = e->GetHikinukiType();
  const double myu = e->GetMyu(false);
  // Pull-out type 1 comes before μ = 1, so its sentence wins when both hold. In the remaining case
  // the text is set to blank, so no sentence is shown.
  HanField("Ｔ１ｐａＮｏｔ", pullOut == 1   ? CString("ここで、T1paは考慮しないものとする。")
                            : myu == 1.0 ? CString("ここで、μ=1.00 より T1paは計算しない。")
                                         : CString());
  const double l1tpa = h->Calc_Sigma_L1_tpa(slip, loadCase);
  const double l1tca = h->Calc_Sigma_L1_tca(slip, loadCase, c);
  const double t1 = pattern->Calc_T1pa(row, loadCase, slip, c);
  const double t2 = pattern->Calc_T2pa(row, loadCase, slip, c);
  const double tsa = h->Calc_Tsa(loadCase, c);
  HanField("Ｔ２ｐａ", SetWordDbl(t2, 52));
  HanField("σｓａ", SetWordDbl(pac ? pac->Zai.GetSigmaSa(loadCase) : NO_VALUE, 40));
  // The material's own corrosion flag picks the area, full or reduced.
  HanField("Ａｓ", SetWordDbl(pac ? pac->Kei.GetAs(pac->Zai.m_nUseFushoku ? 1 : 0) : NO_VALUE, 63));
  HanField("Ｔｓａ", SetWordDbl(tsa, 53));
  // T1pa drops out when the pull-out type is not 0 or when it has no value. The return keeps
  // NO_VALUE away from the comparison of three below, where it would count as a number.
  if (pullOut != 0 || t1 == NO_VALUE) {
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ＿ＮＯＴ", 4);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10);
    // The smaller of the two is named first: T2pa = 40 and Tsa = 55 give T2pa, Tsa. Equal values
    // put Tsa first, as the comparison is strict.
    const bool t2First = t2 < tsa;
    HanField("Ｔｐａ１", t2First ? "T2pa" : "Tsa");
    HanField("Ｔｐａ２", t2First ? "Tsa" : "T2pa");
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ２Ｓ", 2);
    return;
  }
  HanField("μ", SetWordDbl(myu, 43));
  // The smaller of the two sums over the moving side is shown: 35 and 30 give 30.
  HanField("Ｌ１ｔ", SetWordDbl(l1tpa < l1tca ? l1tpa : l1tca, 51));
  HanField("Ｔ１ｐａ", SetWordDbl(t1, 51));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ", 4);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10);
  const char* order[3];
  Stage2TpaOrder(t1, t2, tsa, order);
  HanField("Ｔｐａ１", order[0]);
  HanField("Ｔｐａ２", order[1]);
  HanField("Ｔｐａ３", order[2]);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ１２Ｓ", 2);
}

// Follows the force from Tpa through Td and Tm to its components Sh and Ss. A member that does not
// cross the slip writes nothing here.
void CStagePrintWord::WordStage2ResistanceSubSr(int loadCase, int slip, CHokyoPattern* pattern, int row) {
  if (!m_pCase || !pattern) return;
  CCase* c = m_pCase;
  CHokyozai* h = pattern->GetHokyozaiPtr(row);
  if (!h || !h->FindSlideCrossPoint(slip).IsValidPoint()) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ", 2);
  if (e->GetHikitomeType() != 0) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＭＩＮＵＳ", 1);
  // Stands ahead of the force calculations of this section, as in the list and length writers;
  // keep it before them.
  pattern->PresetAlpha(c);
  HanField("λ", SetWordDbl(h->GetRamda(), 44));
  HanField("Ｔｐａ", SetWordDbl(pattern->Calc_Tpa(row, loadCase, slip, c), 49));
  HanField("Ｔｄ", SetWordDbl(pattern->Calc_Td(row, loadCase, slip, c), 47));
  HanField("ＳＨ", SetWordDbl(h->GetSuiheiKankaku(), 38));
  HanField("Ｔｍ", SetWordDbl(pattern->Calc_Tm(row, loadCase, slip, c), 46));
  HanField("β", SetWordDbl(pattern->Calc_Beta(row, slip, c), 48));
  HanField("Ｓｈ", SetWordDbl(pattern->Calc_Sh(row, loadCase, slip, c), 54));
  HanField("ｔａｎφ", SetWordDbl(h->GetTanFaiCross(slip, c), 11));
  HanField("Ｓｓ", SetWordDbl(pattern->Calc_Ss(row, loadCase, slip, c), 55));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＲＥＳ", 16);
  // Type 1 adds the block for Sh alone, type 2 the one for Ss alone, another type neither. The
  // list shows the same choice as a dash in the column left out.
  const int teiko = e->GetTeikoType();
  if (teiko == 1) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＨ＿ＯＮＬＹ", 2);
  if (teiko == 2) HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＳＳ＿ＯＮＬＹ", 2);
}

// ---- The list of the rows ----

void CStagePrintWord::WordStage2ResistanceListSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage2Pattern();
  // The range of slip is tested because it indexes the letter tables below.
  if (!pattern || !m_pCase || slip < 0 || slip > 2) return;
  // The totals at the end of the list are asked for with the case and no slip number, so the
  // current arc is set here before anything is calculated.
  m_pCase->SetCurABC(slip);
  pattern->PresetAlpha(m_pCase);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ", 2);
  static const char* const kLetters[3] = {"A", "B", "C"};
  static const char* const kFullLetters[3] = {"Ａ", "Ｂ", "Ｃ"};
  const bool quake = loadCase == 1;
  // The picture name ends in a plain letter, the block name in a full-width one: load case 1 with
  // slip 2 gives DANMEN_RESISTANCE_QC. The temporary case uses the names with N, like the normal
  // one.
  CreateBitmapWord(CString(quake ? "DANMEN_RESISTANCE_Q" : "DANMEN_RESISTANCE_N") + kLetters[slip], kResistFigure);
  HanBlock((CString(quake ? "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿Ｑ" : "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿Ｎ") +
            kFullLetters[slip])
               .c_str(),
           21);
  WordStage2ResistanceListSubSr(loadCase, slip, pattern);
}

// Turns just the NO_VALUE marker into a dash; a zero is a result and is printed as a number.
CString CStagePrintWord::WordDblOrDash(double value, int unitCode) {
  return value == NO_VALUE ? CString("－") : SetWordDbl(value, unitCode);
}

// Fills the columns from T2pa to Ss; number, β, T1pa and the insertion of the row stay with the
// caller. m_pCase is used untested, so the caller has to make sure there is a case.
void CStagePrintWord::WordMemberForceColumns(CHokyoPattern* pattern, int row, int loadCase, int slip, int teiko) {
  CCase* c = m_pCase;
  const CString dash("－");
  const double t2 = pattern->Calc_T2pa(row, loadCase, slip, c);
  // T2pa has to be positive to be shown; a zero reads as a dash here.
  HanField("Ｔ２ｐａ", t2 > 0 ? WordDblOrDash(t2, 52) : dash);
  HanField("Ｔｓａ", WordDblOrDash(pattern->Calc_Tsa(row, loadCase, c), 53));
  HanField("Ｔｐａ", WordDblOrDash(pattern->Calc_Tpa(row, loadCase, slip, c), 49));
  HanField("Ｔｄ", WordDblOrDash(pattern->Calc_Td(row, loadCase, slip, c), 47));
  HanField("Ｔｍ", WordDblOrDash(pattern->Calc_Tm(row, loadCase, slip, c), 46));
  HanField("Ｓｈ", teiko == 2 ? dash : WordDblOrDash(pattern->Calc_Sh(row, loadCase, slip, c), 54));
  HanField("Ｓｓ", teiko == 1 ? dash : WordDblOrDash(pattern->Calc_Ss(row, loadCase, slip, c), 55));
}

// One pass over the members writes the rows and gathers those without a force; the totals, the
// foot and the note on the gathered ones follow.
void CStagePrintWord::WordStage2ResistanceListSubSr(int loadCase, int slip, CHokyoPattern* pattern) {
  if (!m_pCase || !pattern) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int pullOut = e->GetHikinukiType();
  const int teiko = e->GetTeikoType();
  // A value that does not exist reads "－", as on the printed table.
  const CString dash("－");
  std::vector<int> uncrossed;
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
  for (int i = 0; i < pattern->GetSize(); ++i) {
    CHokyozai* h = pattern->GetHokyozaiPtr(i);
    if (!h) continue;
    if (46 - m_nLine <= 3) {
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1);
      PageReturn();
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎｏ", ::Format("[%d]", i + 1));
    const double l1 = h->GetMoveLength(slip);
    const double l2 = h->GetBaseLength(slip);
    // Only a member with a length on both sides of the slip carries a force.
    if (!(l1 > 0 && l2 > 0)) uncrossed.push_back(i);
    const double beta = pattern->Calc_Beta(i, slip, c);
    const double t1 = pattern->Calc_T1pa(i, loadCase, slip, c);
    const double t2 = pattern->Calc_T2pa(i, loadCase, slip, c);
    const double tsa = pattern->Calc_Tsa(i, loadCase, c);
    const double tpa = pattern->Calc_Tpa(i, loadCase, slip, c);
    HanField("β", WordDblOrDash(beta, 48));
    // A zero counts as a result when β exists and as a missing value when it does not: t1 = 0 with
    // β = 30 prints the zero, without β a dash. A positive T1pa is hidden under pull-out type 1.
    const bool t1Shown = (t1 > 0 && pullOut != 1) || (t1 == 0 && beta != NO_VALUE);
    HanField("Ｔ１ｐａ", t1Shown ? WordDblOrDash(t1, 51) : dash);
    // Works out its values itself; t2, tsa and tpa above serve the choice of the row's block.
    WordMemberForceColumns(pattern, i, loadCase, slip, teiko);
    // The block variant marks the candidate that governs Tpa.
    const char* block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ";
    if ((tpa != NO_VALUE && tpa > 0) || (tpa == 0 && beta != NO_VALUE)) {
      // Finds the governing candidate by exact equality, which relies on Tpa being one of the
      // three unchanged. With Tsa = 60, T2pa = 50 and Tpa = 50 the T2pa block is taken. On a tie
      // Tsa comes before T2pa and T2pa before T1pa; without a match the plain block stays.
      if (tpa == tsa)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＳＡ";
      else if (tpa == t2)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿Ｔ２ＰＡ";
      else if (tpa == t1)
        block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿Ｔ１ＰＡ";
    }
    HanBlock(block, 1);
  }
  // The total of a component left out of the rows is a dash as well, so the column reads the same
  // down to its end.
  HanField("Ｓｈ", teiko == 2 ? dash : SetWordDbl(pattern->Calc_SigmaSh(loadCase, c), 54));
  HanField("Ｓｓ", teiko == 1 ? dash : SetWordDbl(pattern->Calc_SigmaSs(loadCase, c), 55));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＯＴＡＬ", 1);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", 1);
  // Why a row stops after Tsa: the members that do not cross the slip.
  if (!uncrossed.empty()) {
    // The gathered numbers are positions from 0, while the rows print them plus one.
    HanField("Ｕｎｃｒｏｓｓｅｄ", CStageBase::UncrossedMembersNote(uncrossed));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＵＮＣＲＯＳＳＥＤ", 1);
  }
}

// ---- The graph ----

void CStagePrintWord::WordStage2ResistanceGraphSub(int loadCase, int slip) {
  // Keeps the index within the letter tables. The chapter looks up neither case nor pattern, as it
  // just names a picture and its block.
  if (slip < 0 || slip > 2) return;
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ", 1);
  static const char* const kLetters[3] = {"A", "B", "C"};
  static const char* const kFullLetters[3] = {"Ａ", "Ｂ", "Ｃ"};
  const bool quake = loadCase == 1;
  CreateBitmapWord(CString(quake ? "GRAPH_RESISTANCE_Q" : "GRAPH_RESISTANCE_N") + kLetters[slip], kResistGraph);
  HanBlock((CString(quake ? "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿Ｑ" : "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿Ｎ") + kFullLetters[slip])
               .c_str(),
           29);
}

// ---- Insertion lengths per stratum ----

void CStagePrintWord::WordStage2ResistanceLengthSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage2Pattern();
  if (!pattern || !m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(loadCase), 59));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(loadCase), 42));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", 7);
  WordStage2ResistanceLengthSubLB(loadCase, slip, pattern);
}

// For each member it first estimates the height of the table, turns the page if needed, then
// writes head, strata and sums. The parameter block closes the chapter once, after the last
// member.
void CStagePrintWord::WordStage2ResistanceLengthSubLB(int loadCase, int slip, CHokyoPattern* pattern) {
  if (!m_pCase || !pattern) return;
  CCase* c = m_pCase;
  for (int i = 0; i < pattern->GetSize(); ++i) {
    CHokyozai* h = pattern->GetHokyozaiPtr(i);
    if (!h) continue;
    const KikakuPac* pac = h->GetKikakuPacPtr();
    c->SetCurABC(slip);
    pattern->PresetAlpha(c);
    const int intervals = h->GetKukanSize(slip);

    // The lines the table will take: a line for each change of stratum, one
    // for the no-effect zone.
    int estimate = 0;
    // A stratum lookup gives -1 or an index, so -2 equals no result and the first interval counts
    // as a change.
    int before = -2;
    for (int k = 0; k < intervals; ++k) {
      const int s = ResistStratumOf(h, slip, k);
      // Strata 0, 0, 1, -1, 1 count as three lines: the second 0 joins the first, the gap has no
      // line, and the 1 after it starts a new one.
      if (s >= 0 && (estimate == 0 || s != before)) ++estimate;
      before = s;
    }
    double zoneL1 = 0, zoneL2 = 0;
    // Fills both lengths through its arguments. The same flag goes to the interval lengths below,
    // so they are asked for with knowledge of the zone.
    const bool zone = h->GetLengthNoEffectZone(slip, zoneL1, zoneL2);
    if (zone) ++estimate;
    if (estimate + 4 >= 46 - m_nLine) PageReturn();

    HanField("Ｎｏ", ::Format("%d", i + 1));
    HanField("Ｄ", SetWordDbl(h->GetSakkou(), 62));
    HanField("ｄ", SetWordDbl(pac ? pac->Kei.Getd(pac->Zai.m_nUseFushoku ? 1 : 0) : NO_VALUE, 62));
    // Set for every member, blank when there is no reduction, so the sentence of one member does
    // not stand over the next.
    HanField("Ｒｅｄｕｃｅτｐ", h->GetTeigen() ? CString("τp×0.8として計算しています") : CString());
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ", 2);

    // The no-effect zone comes first as a line of its own. It has lengths but no friction or
    // force, so the other columns are set to "-".
    if (zone) {
      HanField("ＧｅｏＮａｍｅ", "シール材");
      HanField("ＬＢ", SetWordDbl(zoneL1 + zoneL2, 57));
      HanField("Ｌ１", SetWordDbl(zoneL1, 57));
      HanField("Ｌ２", SetWordDbl(zoneL2, 57));
      for (const char* f : {"τｐ", "ｔｐａ", "ｔｃａ", "Ｌ１ｔｐａ", "Ｌ１ｔｃａ", "Ｌ２ｔｐａ", "Ｌ２ｔｃａ"}) HanField(f, "-");
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1);
    }
    for (int k = 0; k < intervals; ++k) {
      const int s = ResistStratumOf(h, slip, k);
      // An interval outside the strata gets no line, just as the estimate leaves it out.
      if (s < 0) continue;
      // A shape of another type, or none, gives null from the cast and leaves the name blank.
      auto* poly = dynamic_cast<CSpTisoPoly*>(c->GetShape(7, s));
      HanField("ＧｅｏＮａｍｅ", SetWordStr(poly ? poly->GetPropString(0) : CString()));
      HanField("τｐ", SetWordDbl(h->Calc_tauP(slip, k), 61));
      HanField("ｔｐａ", SetWordDbl(h->Calc_tpa(slip, loadCase, k), 49));
      HanField("ｔｃａ", SetWordDbl(h->Calc_tca(loadCase, c), 50));
      // Holds the first interval's length until it is known whether the next one belongs to the
      // same line.
      double lb = h->GetKukanLength(slip, k, zone);
      HanField("Ｌ１", SetWordDbl(h->GetKukanL1(slip, k, zone), 57));
      HanField("Ｌ１ｔｐａ", SetWordDbl(h->Calc_L1_tpa(slip, loadCase, k), 51));
      HanField("Ｌ１ｔｃａ", SetWordDbl(h->Calc_L1_tca(slip, loadCase, k, c), 51));
      // Two intervals of one stratum (the cut at the slip) make one line.
      if (k + 1 < intervals && ResistStratumOf(h, slip, k + 1) == s) {
        // Advancing k makes the L1 columns come from the first interval and the L2 columns from
        // the second, and lets the loop step past the joined one. Two intervals of 1.5 and 2.0
        // give LB = 3.5. The L1 fields must therefore be set before this line and the L2 fields
        // after it.
        ++k;
        lb += h->GetKukanLength(slip, k, zone);
      }
      HanField("Ｌ２", SetWordDbl(h->GetKukanL2(slip, k, zone), 57));
      HanField("Ｌ２ｔｐａ", SetWordDbl(h->Calc_L2_tpa(slip, loadCase, k), 52));
      HanField("Ｌ２ｔｃａ", SetWordDbl(h->Calc_L2_tca(slip, loadCase, k, c), 52));
      HanField("ＬＢ", SetWordDbl(lb, 57));
      HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ", 1);
    }

    // The closing lengths are asked from the pattern and the member, not added up from the lines
    // above.
    HanField("ＬＢ", SetWordDbl(pattern->GetLength(i), 57));
    HanField("Ｌ１", SetWordDbl(h->GetMoveLength(slip), 57));
    HanField("Ｌ２", SetWordDbl(h->GetBaseLength(slip), 57));
    // For a member that is not usable the four sums stay blank, while its lengths are still shown.
    const bool usable = h->IsUseable();
    HanField("Ｌ１ｔｐａ", usable ? SetWordDbl(h->Calc_Sigma_L1_tpa(slip, loadCase), 51) : CString());
    HanField("Ｌ１ｔｃａ", usable ? SetWordDbl(h->Calc_Sigma_L1_tca(slip, loadCase, c), 51) : CString());
    HanField("Ｌ２ｔｐａ", usable ? SetWordDbl(h->Calc_Sigma_L2_tpa(slip, loadCase), 52) : CString());
    HanField("Ｌ２ｔｃａ", usable ? SetWordDbl(h->Calc_Sigma_L2_tca(slip, loadCase, c), 52) : CString());
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＦＯＯＴ", 2);
  }
  CheckPageReturn(38, 1);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ", 7);
}
