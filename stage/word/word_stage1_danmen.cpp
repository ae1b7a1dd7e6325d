// The section-figure chapters of the stage-1 Word report: the section with
// the analysed slip surface and the result block beneath it (Fs, Fsp, Pr,
// the slip geometry and the slice totals) for the specified slip surface,
// the one given by S and T, and the registered arcs of the repeated search.
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kDanmenSerac = 3;  // the SERAC construction method
const CRect kDanmenFigure(0, 0, 960, 600);
}  // namespace

// The suffix is joined to each field name: "Ｎ" gives ＦｓＮ, ＦｓｐＮ and ＰｒＮ. Blocks for a single
// condition use no suffix; the block that shows both conditions needs Ｎ and Ｑ to keep their values
// apart.
void CStagePrintWord::WordFsFields(const char* suffix, double fs, double fsp, double pr) {
  HanField((CString("Ｆｓ") + suffix).c_str(), SetWordDbl(fs, 13));
  HanField((CString("Ｆｓｐ") + suffix).c_str(), SetWordDbl(fsp, 14));
  HanField((CString("Ｐｒ") + suffix).c_str(), SetWordDbl(pr, 25));
}

// When withN is false, n is ignored and the Ｎ field is not touched.
void CStagePrintWord::WordForceFields(const char* suffix, double s, double t, double n, bool withN) {
  HanField((CString("Ｓ") + suffix).c_str(), SetWordDbl(s, 28));
  HanField((CString("Ｔ") + suffix).c_str(), SetWordDbl(t, 29));
  if (withN) HanField((CString("Ｎ") + suffix).c_str(), SetWordDbl(n, 24));
}

namespace {
// The slice totals that close every result block: U, L and A.
void DanmenTotals(CStagePrintWord& w, const RESULTSLICE& r) {
  // These calls only fill fields, so they must come before the HanBlock that inserts the result
  // block. The three totals carry no suffix because a block for two conditions shows them once.
  w.m_pWord->SetField("Ｕ", CStagePrintWord::SetWordDbl(r.U, 31).c_str());
  w.m_pWord->SetField("Ｌ", CStagePrintWord::SetWordDbl(r.L, 57).c_str());
  w.m_pWord->SetField("Ａ", CStagePrintWord::SetWordDbl(r.A, 1).c_str());
}
}  // namespace

void CStagePrintWord::WordStage1SpecifDanmen() {
  if (!m_pCase) return;
  CreateBitmapWord("DANMEN_SPECIF", kDanmenFigure);
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ", 24);
  CSliceList list;
  m_pCase->GetStg1EnginePtr()->SetSliceListParamSitei(&list);
  // The result method keeps a reference to the totals inside this list, so the list has to outlive
  // the call.
  WordSpecifSliceResult(&list, 0);
  PageReturn();
}

// Fills the fields of the print model and then inserts the matching result block. Fs, Fsp and Pr
// come from the case, the forces and totals from the list; extraLines is added to the block's line
// count. An unknown model prints nothing.
void CStagePrintWord::WordSpecifSliceResult(CSliceList* list, int extraLines) {
  const RESULTSLICE& r = list->GetTotal();
  CCase* c = m_pCase;
  auto fs = [&](const char* suffix, int kind) { WordFsFields(suffix, c->GetSiteiFs(kind), c->GetPFs(kind), c->GetSiteiPr(kind)); };
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      // Model 3 is load condition 2, so the model number cannot be passed on as it is.
      fs("", m_nModel == 0 ? 0 : 2);
      WordForceFields("", r.S, r.T, r.N, true);
      DanmenTotals(*this, r);
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 11 + extraLines);
      break;
    case 1:
      fs("", 1);
      // The earthquake forces are read through the getters for condition 1; the plain members S, T
      // and N serve the other conditions.
      WordForceFields("", r.GetS(1), r.GetTTe(1), r.GetNNe(1), true);
      DanmenTotals(*this, r);
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｑ", 12 + extraLines);
      break;
    case 2:
      // Both conditions share one block: the suffixes separate Fs, Pr and the forces, while Ｋｈ is
      // set once.
      fs("Ｎ", 0);
      fs("Ｑ", 1);
      WordForceFields("Ｎ", r.S, r.T, r.N, true);
      WordForceFields("Ｑ", r.GetS(1), r.GetTTe(1), r.GetNNe(1), true);
      DanmenTotals(*this, r);
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 12 + extraLines);
      break;
    default: break;
  }
}

void CStagePrintWord::WordStage1SpecifSTDanmen() {
  if (!m_pCase) return;
  CreateBitmapWord("DANMEN_SPECIF", kDanmenFigure);
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ", 24);
  WordSpecifSTResult(0);
  PageReturn();
}

// Here S and T are read from the case for each condition and no slice list is built. That leaves
// no N, U, L or A to print, and explains the shorter blocks: 7 lines against 11 for the normal
// case.
void CStagePrintWord::WordSpecifSTResult(int extraLines) {
  CCase* c = m_pCase;
  auto one = [&](const char* suffix, int kind) {
    WordFsFields(suffix, c->GetSiteiFs(kind), c->GetPFs(kind), c->GetSiteiPr(kind));
    // NO_VALUE only fills the parameter; withN is false, so it never reaches a field.
    WordForceFields(suffix, c->GetKaisekiS(kind), c->GetKaisekiT(kind), NO_VALUE, false);
  };
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      one("", m_nModel == 0 ? 0 : 2);
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 7 + extraLines);
      break;
    case 1:
      one("", 1);
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｑ", 8 + extraLines);
      break;
    case 2:
      one("Ｎ", 0);
      one("Ｑ", 1);
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ", 8 + extraLines);
      break;
    default: break;
  }
}

void CStagePrintWord::WordStage1RepeatDanmen() {
  if (!m_pCase) return;
  HanBlock(m_pCase->IsRepeatEnkoCase() ? "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＮＥ", 3);
  if (m_bPrnFromDlg) {
    CreateBitmapWord("DANMEN_ARC_SEL", kDanmenFigure);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿ＳＥＬ", 21);
    // 6 is the code for the point selected in the dialog. Registered arcs use their position, 0 to
    // 2, which also indexes the two tables below.
    WordStage1RepeatDanmenRes(6);
    PageReturn();
    return;
  }
  static const char* const kFigures[] = {"DANMEN_ARC_A", "DANMEN_ARC_B", "DANMEN_ARC_C"};
  static const char* const kBlocks[] = {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｂ",
                                        "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｃ"};
  // Each reported arc takes a page: name, figure, result block. The name is set before the figure
  // block is inserted.
  EachReportedArc([&](int p) {
    HanField("ＳｌｉｄｅＮａｍｅ", SetWordStr(slideName1(p)));
    CreateBitmapWord(kFigures[p], kDanmenFigure);
    HanBlock(kBlocks[p], 21);
    WordStage1RepeatDanmenRes(p);
    PageReturn();
  });
}

// Finds the search point and its slices, then fills the geometry, safety and force fields before
// the block for the model is inserted. Without a search engine it returns at once.
void CStagePrintWord::WordStage1RepeatDanmenRes(int arc) {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CRepEngine* e = c->GetStg1RepEng();
  if (!e) return;
  CStg1Engine* engine = c->GetStg1EnginePtr();
  CRepPoint* point = nullptr;
  int position = -1;
  if (arc == 6) {
    point = e->GetRepPointSelect();
  } else {
    // The index must come from the selection that fits the construction method. A negative one
    // means that no arc is registered, and the point stays null.
    position = c->GetKohoType() == kDanmenSerac ? e->GetSelectABCSvl(arc) : e->GetSelectABC(arc);
    point = position >= 0 ? e->GetSerialAt(position) : nullptr;
  }
  CSliceList list;
  // A registered arc that the results do not hold gives no totals.
  if (arc == 6 || position >= 0) engine->SetSliceListParamEnko(&list, position);
  const RESULTSLICE& r = list.GetTotal();
  const bool circle = c->IsRepeatEnkoCase();

  // Dashes are set first, because an arc has no bend and a straight slip may have none either; the
  // geometry step overwrites what it knows.
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  auto geometry = [&] {
    if (!point) return;
    if (circle) {
      HanField("Ｘ", SetWordDbl(point->GetPoint().x, 33));
      HanField("Ｙ", SetWordDbl(point->GetPoint().y, 34));
      HanField("ｒ", SetWordDbl(point->GetRadius(), 63));
      return;
    }
    // A straight slip is described by a point and an angle instead of a centre and a radius. ｒＡ
    // takes the angle here.
    const CSuberiLineInfo& li = point->m_lineInfo;
    HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
    HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
    HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
    WordLineBendHead(li);
    // NO_VALUE as second angle means that there is none, and the dash set above remains.
    if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
  };
  // Fs and Pr of the point for a load case (the normal case's for a
  // temporary slope), Fsp of the engine for the planned case.
  auto fs = [&](const char* suffix, int kind, int planned) {
    // A null point still sets all three fields: Fs and Pr get NO_VALUE, while Fsp comes from the
    // engine and does not depend on the point.
    WordFsFields(suffix, point ? point->GetFs(kind) : NO_VALUE, engine->PFs[planned], point ? point->GetPr(kind) : NO_VALUE);
  };
  const char* const blockN = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ";
  const char* const blockQ = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ＿ＬＩＮＥ";
  const char* const blockNQ = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ";
  const int extra = circle ? 0 : 5;  // the line's geometry takes five more lines
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      // Model 3 calls fs("", 0, 2): Fs and Pr are those of condition 0, but Fsp is PFs[2]. The
      // specified surface differs, as it reads all three for condition 2.
      fs("", 0, m_nModel == 0 ? 0 : 2);
      geometry();
      WordForceFields("", r.S, r.T, r.N, true);
      DanmenTotals(*this, r);
      // An arc counts 14 lines and a straight slip 14 + 5 = 19. The count has to change together
      // with the block it describes.
      HanBlock(blockN, 14 + extra);
      break;
    case 1:
      fs("", 1, 1);
      geometry();
      WordForceFields("", r.GetS(1), r.GetTTe(1), r.GetNNe(1), true);
      DanmenTotals(*this, r);
      HanField("Ｋｈ", SetWordDbl(engine->Kh, 21));
      HanBlock(blockQ, 15 + extra);
      break;
    case 2:
      // Both conditions share one geometry, so it is filled once, between the safety factors and
      // the forces.
      fs("Ｎ", 0, 0);
      fs("Ｑ", 1, 1);
      geometry();
      WordForceFields("Ｎ", r.S, r.T, r.N, true);
      WordForceFields("Ｑ", r.GetS(1), r.GetTTe(1), r.GetNNe(1), true);
      DanmenTotals(*this, r);
      HanField("Ｋｈ", SetWordDbl(engine->Kh, 21));
      HanBlock(blockNQ, 15 + extra);
      break;
    default: break;
  }
}
