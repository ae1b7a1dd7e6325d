// The restraining force and the safety factor after reinforcement in the
// complete Word report: for the decided arrangement, Fs before, Fsp and FsA
// after reinforcement with the members' ΣSh and ΣSs on the specified slip
// surface or on each registered arc, with the result figure; then the
// calculation of FsA from S and T per slip surface and load case.
#include <climits>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Works out the safety factor before and after reinforcement and prints it twice, first as a
// result table with its figure, then as the calculation from S and T. WordStage0ResistanceRes
// chooses the table for a specified slip or for registered arcs, then calls
// WordStage0ResistanceResCalc per slip and load case. The three workers repeat one sequence: set
// the current arc, cut the slices, create the calculation, run KeisanFsPr, preset the pattern's
// alpha, and only then sum Sh and Ss. Load case indices are 0 normal, 1 earthquake and 2
// temporary.
constexpr int kResSerac = 3;
const CRect kResFigure(0, 0, 960, 600);
}  // namespace

// Turns the three registration members into indices in ascending order: with A and C registered
// the result is 0 and 2. It may be empty, which callers have to allow for.
std::vector<int> CStagePrintWord::ReportedArcs() const {
  std::vector<int> arcs;
  const int registered[3] = {m_nArcA, m_nArcB, m_nArcC};
  for (int arc = 0; arc < 3; ++arc)
    if (registered[arc]) arcs.push_back(arc);
  return arcs;
}

void CStagePrintWord::WordStage0ResistanceRes() {
  PageReturn();
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ", 4);
  CCase* c = m_pCase;
  if (!c) return;
  // A specified slip has no registered arcs; index 0 stands in for it so that the loop below runs
  // once.
  std::vector<int> arcs;
  if (c->IsRepeatCase()) {
    WordStage0ResistanceResFsEnko();
    arcs = ReportedArcs();
  } else {
    WordStage0ResistanceResFsSitei();
    arcs.push_back(0);
  }
  PageReturn();
  const int selector = c->GetKentouNQK(2);
  const bool seracRepeat = c->GetKohoType() == kResSerac && c->IsRepeatCase();
  for (int arc : arcs) {
    // Each slip's working stands whole on a page: its head (2 lines), each
    // load case's sums and result (6), the ordinary case with its label (2)
    // when both cases are worked.
    int calc = 6;
    // Together with the head this reserves 16 lines when one slip shows both cases. In a repeat
    // SERAC case it is 10 for arc 0, which has the label, and 8 for arc 1.
    if (selector == 1) calc = !seracRepeat ? 2 + 6 + 6 : arc == 0 ? 2 + 6 : 6;
    KeepOnPage(2 + calc);
    HanField("Ｓｌｉｄｅ", c->IsRepeatCase() ? SetWordStr(slideName0(arc)) : CString("指定すべり"));
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳＡ", 2);
    if (selector == 0) {
      WordStage0ResistanceResCalc(0, arc);
    } else if (selector == 1) {
      // A repeat SERAC case has one slip per load case, arc 0 for normal and arc 1 for earthquake.
      // Otherwise each slip is worked for both.
      if (!seracRepeat) {
        WordStage0ResistanceResCalc(0, arc);
        WordStage0ResistanceResCalc(1, arc);
      } else if (arc == 0) {
        WordStage0ResistanceResCalc(0, 0);
      } else if (arc == 1) {
        WordStage0ResistanceResCalc(1, 1);
      }
    } else if (selector == 2) {
      WordStage0ResistanceResCalc(2, arc);
    }
  }
}

void CStagePrintWord::WordStage0ResistanceResFsSitei() {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(2);
  if (!pattern) return;
  const int selector = c->GetKentouNQK(2);
  // Index of the unbracketed case, temporary or normal; the earthquake case is handled separately
  // as index 1.
  const int m = c->IsKasetu() ? 2 : 0;
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  if (c->IsKasetu()) {
    CreateBitmapWord("DANMEN_RESULT_K", kResFigure);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ", 21);
  } else {
    CreateBitmapWord("DANMEN_RESULT_N", kResFigure);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", 21);
  }
  // The current arc is set before slices and calculation are created, the same order as in the
  // repeat table and in the worked calculation.
  c->SetCurABC(0);
  CSliceList list;
  list.CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE, fsA = NO_VALUE, fsAQ = NO_VALUE;
  // One call yields both load cases, so the earthquake page below reuses fsAQ without a second
  // run. The results start as NO_VALUE.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(m), c->GetPFs(1), &list, pattern, &fsA, &fsAQ, 2);
  pattern->PresetAlpha(c);
  // Shared by both load cases. Fs and Fsp are read from the case by index k; the caller passes in
  // the calculated FsA.
  auto block = [&](int k, const char* mode, double after) {
    HanField("Ｍｏｄｅ", mode);
    HanField("Ｓｌｉｄｅ", "指定すべり");
    HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(k), 13));
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(k), 14));
    HanField("ＦｓＡ", SetWordDbl(after, 13));
    // Resistance type 2 does not count ΣSh and type 1 does not count ΣSs; the uncounted sum is
    // shown as a dash, not as zero.
    HanField("Ｓｈ", teiko == 2 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSh(k, c), 54));
    HanField("Ｓｓ", teiko == 1 ? CString("-") : SetWordDbl(pattern->Calc_SigmaSs(k, c), 55));
    HanField("ｎ", SetWordInt(pattern->GetSize(), INT_MIN));
    HanField("Ａｒｒａｎｇｅ", c->GetKohoHaitiText(1));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ", 9);
  };
  block(m, selector == 2 ? "仮設" : "常時", fsA);
  // Selector 1 examines normal and earthquake together, so only then does a second page with
  // figure and table follow.
  if (selector != 1) return;
  PageReturn();
  CreateBitmapWord("DANMEN_RESULT_Q", kResFigure);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ", 21);
  block(1, "地震時", fsAQ);
}

void CStagePrintWord::WordStage0ResistanceResFsEnko() {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  if (!pattern) return;
  const int selector = c->GetKentouNQK(2);
  const int m = c->IsKasetu() ? 2 : 0;
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  const bool serac = c->GetKohoType() == kResSerac;
  const bool circle = c->IsRepeatEnkoCase();
  if (c->IsKasetu()) {
    CreateBitmapWord("DANMEN_RESULT_K", kResFigure);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ", 21);
  } else {
    CreateBitmapWord("DANMEN_RESULT_N", kResFigure);
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", 21);
  }
  HanField("Ｍｏｄｅ", selector == 2 ? "仮設" : "常時");
  // SERAC shows just arc 0 in the normal table and arc 1 in the earthquake one; other methods show
  // all registered arcs in both.
  std::vector<int> arcs = serac ? std::vector<int>{0} : ReportedArcs();
  // No registered arc gives no column, and no table to write.
  if (arcs.empty()) return;
  // The template has a block per number of columns and slip shape: the count goes into the name,
  // and slips that are not circles add ＿ＬＩＮＥ and need 17 lines instead of 12.
  const CString block = "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ" + GetFullCharNum(static_cast<int>(arcs.size())) +
                        (circle ? "" : "＿ＬＩＮＥ");
  const int lines = circle ? 12 : 17;
  // All three columns are reset before each table because some fields are set only when a value
  // exists, for instance ｒＡＨ, and would otherwise carry over from the table before.
  auto dashes = [&] {
    for (int col = 1; col <= 3; ++col) WordStage0BeforeColumnDashes(col);
  };
  auto table = [&](bool quake) {
    for (size_t i = 0; i < arcs.size(); ++i) {
      const int arc = arcs[i];
      // Columns are numbered by position and not by arc: with A and C registered, C fills column
      // 2. The field helper appends this number to each name.
      const CString n = GetFullCharNum(static_cast<int>(i) + 1);
      auto field = [&](const char* name, const CString& text) { HanField((CString(name) + n).c_str(), text); };
      c->SetCurABC(arc);
      CSpSuberi* slip = c->GetSuberiST1(arc);
      CSliceList list;
      list.CreateSlice(c, nullptr, nullptr, slip);
      if (circle) {
        double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
        // Without a slip the centre and radius stay NO_VALUE, and the column is still written.
        if (slip) slip->GetOR(&x, &y, &r);
        field("Ｘ", SetWordDbl(x, 33));
        field("Ｙ", SetWordDbl(y, 34));
        field("ｒ", SetWordDbl(r, 63));
      } else if (CRepEngine* e = c->GetStg1RepEng()) {
        // SERAC looks its points up through a separate call. If there is no engine or no point,
        // the geometry fields of the column keep their dashes.
        CRepPoint* point = serac ? e->GetSelectABCptSvl(arc) : e->GetSelectABCpt(arc);
        if (point) {
          const CSuberiLineInfo& li = point->m_lineInfo;
          field("Ｘ", SetWordDbl(li.m_pt1.x, 33));
          field("Ｙ", SetWordDbl(li.m_pt1.y, 34));
          field("ｒＡ", SetWordDbl(li.m_angle1, 64));
          WordLineBendHead(li, field);
          if (li.m_angle2 != NO_VALUE) field("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
        }
      }
      CCalcDriver driver;
      driver.CreateCalc(c);
      double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE, fsA = NO_VALUE, fsAQ = NO_VALUE;
      // Runs again for every column, since slices and current arc belong to one slip. Both load
      // cases are computed each time and the quake flag picks which results are printed.
      driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(m), c->GetPFs(1), &list, pattern, &fsA, &fsAQ, 2);
      pattern->PresetAlpha(c);
      // Case index for Fsp and the two sums: 1 in the earthquake table, otherwise 0 or 2.
      const int k = quake ? 1 : m;
      field("Ａｒｃ", SetWordStr(slideName0(arc)));
      field("Ｆｓ", SetWordDbl(quake ? fsQ : fs, 13));
      field("Ｆｓｐ", SetWordDbl(c->GetPFs(k), 14));
      field("ＦｓＡ", SetWordDbl(quake ? fsAQ : fsA, 13));
      // The earthquake table marks a sum that does not count with the
      // full-width dash; the normal one its ΣSh with the plain one.
      field("Ｓｈ", teiko == 2 ? CString(quake ? "－" : "-") : SetWordDbl(pattern->Calc_SigmaSh(k, c), 54));
      field("Ｓｓ", teiko == 1 ? CString("－") : SetWordDbl(pattern->Calc_SigmaSs(k, c), 55));
    }
    HanField("ｎ", SetWordInt(pattern->GetSize(), INT_MIN));
    HanField("Ａｒｒａｎｇｅ", c->GetKohoHaitiText(1));
    HanBlock(block.c_str(), lines);
  };
  dashes();
  table(false);
  if (selector != 1) return;
  dashes();
  // The earthquake figure stands on one page with its table.
  KeepOnPage(21 + lines);
  CreateBitmapWord("DANMEN_RESULT_Q", kResFigure);
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ", 21);
  // The table lambda captures arcs by reference, so this assignment changes what it prints. The
  // block name was fixed earlier for one column, which still fits because SERAC again has a single
  // arc.
  if (serac) arcs = {1};
  HanField("Ｍｏｄｅ", "地震時");
  table(true);
}

void CStagePrintWord::WordStage0ResistanceResCalc(int i, int arc) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  if (!pattern) return;
  // The label is needed only where an earthquake calculation can follow; its two lines are part of
  // the space reserved by WordStage0ResistanceRes.
  if (i == 0 && c->GetKentouNQK(2) == 1) {
    HanField("Ｍｏｄｅ", "常時");
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＭＯＤＥ", 2);
  }
  c->SetCurABC(arc);
  CSliceList list;
  list.CreateSlice(c, nullptr, nullptr, c->GetSuberiST1(arc));
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE, fsA = NO_VALUE, fsAQ = NO_VALUE;
  // The first required factor is the temporary or the normal one, never the earthquake one, which
  // has its own argument. For i = 1 the result is therefore read from fsAQ.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(i == 2 ? 2 : 0), c->GetPFs(1), &list, pattern, &fsA, &fsAQ, 2);
  pattern->PresetAlpha(c);
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  // An uncounted sum enters the printed formula as 0.0, where the result tables show a dash.
  const double sh = teiko == 2 ? 0.0 : pattern->Calc_SigmaSh(i, c);
  const double ss = teiko == 1 ? 0.0 : pattern->Calc_SigmaSs(i, c);
  // Slice totals come in two sets, 1 for earthquake and 0 for the rest, so the temporary case
  // shares set 0 and also the ＿Ｎ block below.
  const int q = i == 1 ? 1 : 0;
  HanField("ＦｓＡ", SetWordDbl(i == 1 ? fsAQ : fsA, 13));
  HanField("Ｓｈ", SetWordDbl(sh, 54));
  HanField("Ｓｓ", SetWordDbl(ss, 55));
  HanField("Ｓ", SetWordDbl(list.GetTotalS(q), 28));
  HanField("Ｔ", SetWordDbl(list.GetTotalT(q), 29));
  HanBlock(i == 1 ? "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ" : "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", 6);
}
