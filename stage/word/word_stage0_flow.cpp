// The design flow of the complete Word report after its input box: the
// stability before and after reinforcement on the specified slip surface or
// on the registered slips of a repeated search, the check after
// reinforcement, and the slope-face works. Each box stands whole on a page
// (the flow chart drawn above them shows the same boxes).
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/word_module.h"
#include "stage/report/flow_texts.h"
#include "stage/word/stage_print_word.h"

namespace {
// Writes the boxes of the design flow one under another in a fixed order, after the report type
// and the input box. A repeated search has its own slip-surface writer; everything else, a missing
// case included, goes to the one for a specified slip. The writers take their selector from the
// case, gather or recalculate the values, set the fields and then pick a block by method and by
// whether the seismic case is asked for. The stage-3 slip links the last two boxes: the check box
// needs it, and the slope-face box carries a note only when it is absent. A writer that lacks what
// it needs returns without its box, and the next one still runs.
constexpr int kFlowWordSerac = 3;
constexpr int kFlowWordPowerNet = 9;
const char* const kFlowWordQuakeNote = "※( )は地震時";
const char* const kFlowWordTaupNote = "※一部の補強材ではτpを低減して計算している。";

// The arc blocks of a repeated search by the number of arcs listed (1-3).
struct FlowWordArcBlock {
  const char* name;
  // Height of the block in lines, used both to reserve space on the page and to write the block,
  // so it must match the template.
  int lines;
};
// Indexed by the number of arcs less one, so two arcs take the second entry with 10 lines.
const FlowWordArcBlock kFlowWordArcN[3] = {{"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１＿Ｎ", 8},
                                          {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｎ", 10},
                                          {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ３＿Ｎ", 12}};
const FlowWordArcBlock kFlowWordArcQ[3] = {{"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１＿Ｑ", 9},
                                          {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２＿Ｑ", 12},
                                          {"ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ３＿Ｑ", 14}};
// Two entries are enough, because the third slot is never listed with the SERAC method.
const FlowWordArcBlock kFlowWordArcSvl[2] = {{"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ１", 8},
                                            {"ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿ＡＲＣ２", 10}};
}  // namespace

// The design flow: the input box, the box of the slip surface, the check
// box and the slope-face box.
void CStagePrintWord::WordStage0Flow() {
  WordRepType();
  WordStage0FlowInp();
  if (m_pCase && m_pCase->IsRepeatCase())
    WordStage0FlowRepeat();
  else
    WordStage0FlowSpecif();
  WordStage0FlowCheck();
  WordStage0FlowFrame();
}

CString CStagePrintWord::MakeArrangeSummary() { return SetWordStr(flowtexts::MemberText(m_pCase)); }

// Writes one of two boxes: a single set of values, or normal and seismic values side by side when
// the selector is 1.
void CStagePrintWord::WordStage0FlowSpecif() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  // The model is 2 for temporary works and 0 otherwise. It serves as the index of the planned
  // safety factor and is handed to the calculation after reinforcement.
  const int model = c->IsKasetu() ? 2 : 0;
  const int s = c->GetKentouNQK(2);
  HanField("Ａｒｒａｎｇｅ", MakeArrangeSummary());
  // The first slot is made current before the calculation, which gets no slip surface here;
  // WordStage0FlowRepeat passes the surface of each arc instead.
  c->SetCurABC(0);
  const flowtexts::After r = flowtexts::CalcAfter(c, nullptr, pattern, model);
  if (s != 1) {
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(model), 14));
    HanField("Ｐｒ", SetWordDbl(r.pr[0], 25));
    HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(model), 13));
    HanField("ＦｓＡ", SetWordDbl(r.after[0], 13));
    KeptBlock("ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｎ", 9);
    return;
  }
  HanField("ＦｓｐＮ", SetWordDbl(c->GetPFs(model), 14));
  HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 14));
  HanField("ＰｒＮ", SetWordDbl(r.pr[0], 25));
  HanField("ＰｒＱ", SetWordDbl(r.pr[1], 25));
  HanField("ＦｓＮ", SetWordDbl(c->GetSiteiFs(0), 13));
  HanField("ＦｓＱ", SetWordDbl(c->GetSiteiFs(1), 13));
  HanField("ＦｓＡＮ", SetWordDbl(r.after[0], 13));
  HanField("ＦｓＡＱ", SetWordDbl(r.after[1], 13));
  KeptBlock("ＺＰ＿ＦＬＯＷ＿ＳＰＥＣＩＦ＿Ｑ", 10);
}

// Prints the search box with the extremes of the whole search, then one block with the values of
// each registered arc. The list of arcs is made first because the height of both parts must be
// known before the first is written.
void CStagePrintWord::WordStage0FlowRepeat() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  const int model = c->IsKasetu() ? 2 : 0;
  const int s = c->GetKentouNQK(2);
  const bool serac = c->GetKohoType() == kFlowWordSerac;
  CRepEngine* rep = c->GetStg1RepEng();
  // A search without results leaves the values of its box empty.
  auto pr = [](CRepPoint* p, int lc) { return SetWordDbl(p ? p->GetPr(lc) : NO_VALUE, 25); };
  auto fs = [](CRepPoint* p, int lc) { return SetWordDbl(p ? p->GetFs(lc) : NO_VALUE, 13); };
  // Holds the slot numbers 0 to 2 of the registered arcs in order. With A and C registered it is
  // {0, 2}.
  std::vector<int> arcs;
  const int registered[3] = {m_nArcA, m_nArcB, m_nArcC};
  for (int i = 0; i < 3; ++i)
    if (registered[i] && !(serac && i == 2)) arcs.push_back(i);
  // The block goes by the arcs listed, whether or not each writes fields.
  const size_t count = arcs.size();
  // The block's height is added to that of the search box when space is reserved. Two arcs without
  // the seismic case need 7 + 10 = 17 lines, and three arcs with it need 8 + 14 = 22, outside the
  // SERAC method. With no arc listed, only the search box counts.
  const FlowWordArcBlock* block = nullptr;
  if (count > 0 && serac)
    block = count <= 2 ? &kFlowWordArcSvl[count - 1] : nullptr;
  else if (count > 0)
    block = s == 1 ? &kFlowWordArcQ[count - 1] : &kFlowWordArcN[count - 1];
  // The search box ends with the arrangement's head: the arcs' block stands
  // on its page.
  KeepOnPage((s != 1 ? 7 : 8) + (block ? block->lines : 0));
  if (s != 1) {
    // Two points are shown, the one with the largest required force and the one with the smallest
    // safety factor. Each prints both of its values, so the pairs must not be mixed.
    CRepPoint* pmax = rep ? rep->GetPointMaxPr(0, 8) : nullptr;
    CRepPoint* fmin = rep ? rep->GetPointMinFs(0, 7) : nullptr;
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(model), 14));
    HanField("Ｐｒｍａｘ", pr(pmax, 0));
    HanField("Ｆｓ", fs(pmax, 0));
    HanField("Ｐｒ", pr(fmin, 0));
    HanField("Ｆｓｍｉｎ", fs(fmin, 0));
    HanBlock("ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ", 7);
  } else {
    CRepPoint* pmaxN = rep ? rep->GetPointMaxPr(model, 8) : nullptr;
    CRepPoint* fminN = rep ? rep->GetPointMinFs(model, 7) : nullptr;
    // The seismic points are searched with load case 1 and their values are read with 1 as well;
    // the points of the other case are read with 0 whatever the model.
    CRepPoint* pmaxQ = rep ? rep->GetPointMaxPr(1, 8) : nullptr;
    CRepPoint* fminQ = rep ? rep->GetPointMinFs(1, 7) : nullptr;
    HanField("ＦｓｐＮ", SetWordDbl(c->GetPFs(model), 14));
    HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 14));
    HanField("ＰｒｍａｘＮ", pr(pmaxN, 0));
    HanField("ＦｓＮ", fs(pmaxN, 0));
    HanField("ＰｒＮ", pr(fminN, 0));
    HanField("ＦｓｍｉｎＮ", fs(fminN, 0));
    HanField("ＰｒｍａｘＱ", pr(pmaxQ, 1));
    HanField("ＦｓＱ", fs(pmaxQ, 1));
    HanField("ＰｒＱ", pr(fminQ, 1));
    HanField("ＦｓｍｉｎＱ", fs(fminQ, 1));
    HanBlock("ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｑ", 8);
  }
  // The summary belongs to the arc block.
  HanField("Ａｒｒａｎｇｅ", MakeArrangeSummary());

  for (size_t j = 0; j < arcs.size(); ++j) {
    const int a = arcs[j];
    // Fields are numbered by position, not by slot, so that they match a block chosen by count:
    // with {0, 2} listed, slot 2 fills the fields numbered 2.
    const CString n = GetFullCharNum(static_cast<int>(j) + 1);
    auto field = [&](const char* name, const CString& text) { HanField((name + n).c_str(), text); };
    // The arc is made current before its calculation, so the two must stay together in this order
    // for each pass.
    c->SetCurABC(a);
    const flowtexts::After r = flowtexts::CalcAfter(c, c->GetSuberiST1(a), pattern, model);
    if (serac) {
      CString label;
      // With the SERAC method an arc stands for one load case: slot 0 for normal or temporary
      // works, slot 1 for the seismic case. Slot 1 therefore reads index 1 of the results, and it
      // writes no fields unless the selector is 1.
      int lc = 0;
      if (a == 0 && model == 0) {
        label = "常時  (" + slideName0(a) + ")";
      } else if (a == 0 && model == 2) {
        label = "仮設  (" + slideName0(a) + ")";
      } else if (a == 1 && s == 1) {
        label = "地震時  (" + slideName0(a) + ")";
        lc = 1;
      } else {
        continue;
      }
      field("Ａｒｃ", label);
      field("Ｆｓ", SetWordDbl(r.fs[lc], 13));
      field("Ｐｒ", SetWordDbl(r.pr[lc], 25));
      field("ＦｓＡ", SetWordDbl(r.after[lc], 13));
    } else if (s != 1) {
      field("Ａｒｃ", slideName0(a));
      field("Ｆｓ", SetWordDbl(r.fs[0], 13));
      field("Ｐｒ", SetWordDbl(r.pr[0], 25));
      field("ＦｓＡ", SetWordDbl(r.after[0], 13));
    } else {
      field("Ａｒｃ", slideName0(a));
      field("ＦｓＮ", SetWordDbl(r.fs[0], 13));
      field("ＰｒＮ", SetWordDbl(r.pr[0], 25));
      field("ＦｓＡＮ", SetWordDbl(r.after[0], 13));
      field("ＦｓＱ", SetWordDbl(r.fs[1], 13));
      field("ＰｒＱ", SetWordDbl(r.pr[1], 25));
      field("ＦｓＡＱ", SetWordDbl(r.after[1], 13));
    }
  }
  // A plain HanBlock is enough here, since the space for this block was reserved together with the
  // search box.
  if (block) HanBlock(block->name, block->lines);
}

// Recalculates the stage-3 slip with the stage-3 pattern and prints the safety factor after
// reinforcement. Without that slip there is no check box at all.
void CStagePrintWord::WordStage0FlowCheck() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  const bool serac = c->GetKohoType() == kFlowWordSerac;
  CSpSuberi* slip = c->GetSuberiST3(serac ? 4 : 3);
  if (!slip) return;
  const int s = c->GetKentouNQK(3);
  CHokyoPattern* pattern = c->GetHkPattern(3);
  CRepEngine* rep = c->GetStg3RepEng();
  CRepPointHokyo pointN;
  CRepPointHokyo pointQ;
  // Without a pattern or a results store the values stay empty.
  auto single = [&](CRepPointHokyo* out, CSpSuberi* surface, int kind) {
    // The point is initialised even when no calculation follows, so the values read from it are
    // those of an empty point.
    out->Init();
    if (rep && pattern) rep->KeisanSinglePoint(out, surface, c, pattern, 3, kind);
    return out;
  };
  HanField("Ｎｏｔｅｓ", s == 1 && !serac ? kFlowWordQuakeNote : "");
  HanField("Ａｒｒａｎｇｅ", MakeArrangeSummary());
  if (serac) {
    HanField("Ｎｏｔｅｓ", pattern && pattern->IsHokyozaiTaupTeigen() ? kFlowWordTaupNote : "");
    CRepPointHokyo* n = single(&pointN, slip, 4);
    if (s == 1) {
      HanField("ＦｓｍｉｎＮ", SetWordDbl(n->GetFsAfter(0), 13));
      CSpSuberi* quake = c->GetSuberiST3(5);
      // Without a seismic slip of its own, the seismic value comes from the normal slip's point,
      // read with load case 1. With one, that slip is calculated separately as kind 5.
      CRepPointHokyo* q = quake ? single(&pointQ, quake, 5) : n;
      HanField("ＦｓｍｉｎＱ", SetWordDbl(q->GetFsAfter(1), 13));
      KeptBlock("ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｑ", 9);
    } else {
      HanField("Ｆｓｍｉｎ", SetWordDbl(n->GetFsAfter(0), 13));
      KeptBlock("ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｎ", 9);
    }
    return;
  }
  CRepPointHokyo* n = single(&pointN, slip, 3);
  if (s == 1) {
    HanField("ＦｓｍｉｎＮ", SetWordDbl(n->GetFsAfter(0), 13));
    HanField("ＦｓｍｉｎＱ", SetWordDbl(n->GetFsAfter(1), 13));
    KeptBlock("ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｑ", 9);
  } else {
    HanField("Ｆｓｍｉｎ", SetWordDbl(n->GetFsAfter(0), 13));
    KeptBlock("ＺＰ＿ＦＬＯＷ＿ＣＨＥＣＫ＿Ｎ", 9);
  }
}

// The facing family, To, μ and the "To ＝ Td" option are all those of the
// calculation conditions: the conditions of the last facing check, which the
// results belong to, not the conditions edited since.
void CStagePrintWord::WordStage0FlowFrame() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  // The box needs a facing check that has been run, for stage 3 or for stage 2; either is enough.
  if (!c->IsHanCalc(3, 0) && !c->IsHanCalc(2, 0)) return;
  CHokyoPattern* p2 = c->GetHkPattern(2);
  if (!p2 || p2->IsFuki() || p2->IsCjm() || p2->IsBask()) return;
  CHanResultArray* w = p2->GetHanResultArray(flowtexts::FacingSlip(c));
  if (!w) return;
  const CHanJouken& j = c->GetHanManager()->m_JoukenCalc;
  const int koho = c->GetKohoType();
  const bool serac = koho == kFlowWordSerac;
  // The same slip that WordStage0FlowCheck requires. When it exists the check box is printed and
  // has its own note field, so the notes here are left blank.
  const bool stage3 = c->GetSuberiST3(serac ? 4 : 3) != nullptr;
  const int s = c->GetKentouNQK(2);
  const double td = w->GetTd(0);
  // This method takes To from the result array as it stands. The others derive it from Td in two
  // steps, first CalcTd_Dash and then CalcTo, and also show Td and μ.
  if (koho == kFlowWordPowerNet) {
    HanField("Ｔｏ", SetWordDbl(w->GetTo(), 47));
  } else {
    HanField("Ｔｏ", SetWordDbl(j.CalcTo(j.CalcTd_Dash(td)), 47));
    HanField("Ｔｄ", SetWordDbl(td, 47));
    HanField("μ", SetWordDbl(j.m_dMyu, 43));
  }
  if (serac) {
    const char* block = j.m_bToTd ? "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ" : "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ１";
    int lines = 9;
    CStg1Engine* e = c->GetStg1EnginePtr();
    int has[3] = {0, 0, 0};
    const int arcs = e->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
    CHanResultArray* w2 = p2->GetHanResultArray(1);
    // The second slip gets its own To and Td only in a repeated search with the seismic case,
    // exactly two arcs and results for slip 1, and only while no stage-3 slip exists. The box then
    // grows from 9 to 10 lines, so the block name and the line count must change together.
    if (!stage3 && e->IsRepeat() && s == 1 && arcs == 2 && w2) {
      const double td2 = w2->GetTd(0);
      HanField("Ｔｏ２", SetWordDbl(j.CalcTo(j.CalcTd_Dash(td2)), 47));
      HanField("Ｔｄ２", SetWordDbl(td2, 47));
      HanField("μ２", SetWordDbl(j.m_dMyu, 43));
      // With To set equal to Td the two-slip box shows no μ beside To.
      block = j.m_bToTd ? "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ２" : "ＺＰ＿ＳＶＬ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ２";
      lines = 10;
    }
    CString panels[2];
    flowtexts::SeracPanelTexts(c, p2, panels);
    HanField("ＦｒａｍｅＳ", SetWordStr(panels[0]));
    HanField("ＦｒａｍｅＤ", SetWordStr(panels[1]));
    HanField("Ｎｏｔｅｓ", !stage3 && p2->IsHokyozaiTaupTeigen() ? kFlowWordTaupNote : "");
    KeptBlock(block, lines);
    return;
  }
  HanField("Ｆｒａｍｅ", SetWordStr(flowtexts::FacingText(c, w)));
  if (koho == kFlowWordPowerNet) HanField("Ｐｍａｘ", SetWordDbl(flowtexts::PowerNetPmax(w), 47));
  HanField("Ｎｏｔｅｓ", s == 1 && !stage3 ? kFlowWordQuakeNote : "");
  if (koho == kFlowWordPowerNet)
    KeptBlock("ＺＰ＿ＰＷＮ＿ＦＬＯＷ＿ＦＲＡＭＥ", 8);
  else
    KeptBlock(j.m_bToTd ? "ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ" : "ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿μ", 8);
  // One extra line follows when the pattern does not report IsHanSame. It is kept on the page as a
  // block of its own, apart from the box above, and the SERAC branch has returned before this
  // point.
  if (!p2->IsHanSame()) KeptBlock("ＺＰ＿ＦＬＯＷ＿ＦＲＡＭＥ＿ＭＡＸ", 1);
}
