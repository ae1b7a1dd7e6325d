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

void CStagePrintWord::WordStage1SpecifDanmen() {
  if (!m_pCase) return;
  CreateBitmapWord("DANMEN_SPECIF", kDanmenFigure);
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ", 24);
  CSliceList list;
  m_pCase->GetStg1EnginePtr()->SetSliceListParamSitei(&list);
  const RESULTSLICE& r = list.GetTotal();
  CCase* c = m_pCase;
  auto common = [&] {
    HanField("Ｕ", SetWordDbl(r.U, 31));
    HanField("Ｌ", SetWordDbl(r.L, 57));
    HanField("Ａ", SetWordDbl(r.A, 1));
  };
  switch (m_nModel) {
    case 0:
    case 3: {
      const int kind = m_nModel == 0 ? 0 : 2;
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(kind), 13));
      HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(kind), 14));
      HanField("Ｐｒ", SetWordDbl(c->GetSiteiPr(kind), 25));
      HanField("Ｓ", SetWordDbl(r.S, 28));
      HanField("Ｔ", SetWordDbl(r.T, 29));
      HanField("Ｎ", SetWordDbl(r.N, 24));
      common();
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 11);
      break;
    }
    case 1:
      HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(1), 13));
      HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(1), 14));
      HanField("Ｐｒ", SetWordDbl(c->GetSiteiPr(1), 25));
      HanField("Ｓ", SetWordDbl(r.GetS(1), 28));
      HanField("Ｔ", SetWordDbl(r.GetTTe(1), 29));
      HanField("Ｎ", SetWordDbl(r.GetNNe(1), 24));
      common();
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｑ", 12);
      break;
    case 2:
      HanField("ＦｓＮ", SetWordDbl(c->GetSiteiFs(0), 13));
      HanField("ＦｓｐＮ", SetWordDbl(c->GetPFs(0), 14));
      HanField("ＰｒＮ", SetWordDbl(c->GetSiteiPr(0), 25));
      HanField("ＦｓＱ", SetWordDbl(c->GetSiteiFs(1), 13));
      HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 14));
      HanField("ＰｒＱ", SetWordDbl(c->GetSiteiPr(1), 25));
      HanField("ＳＮ", SetWordDbl(r.S, 28));
      HanField("ＴＮ", SetWordDbl(r.T, 29));
      HanField("ＮＮ", SetWordDbl(r.N, 24));
      HanField("ＳＱ", SetWordDbl(r.GetS(1), 28));
      HanField("ＴＱ", SetWordDbl(r.GetTTe(1), 29));
      HanField("ＮＱ", SetWordDbl(r.GetNNe(1), 24));
      common();
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 12);
      break;
    default: break;
  }
  PageReturn();
}

void CStagePrintWord::WordStage1SpecifSTDanmen() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CreateBitmapWord("DANMEN_SPECIF", kDanmenFigure);
  HanBlock("ＺＰ＿ＳＰＥＣＩＦ", 24);
  auto one = [&](int kind) {
    HanField("Ｆｓ", SetWordDbl(c->GetSiteiFs(kind), 13));
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(kind), 14));
    HanField("Ｐｒ", SetWordDbl(c->GetSiteiPr(kind), 25));
    HanField("Ｓ", SetWordDbl(c->GetKaisekiS(kind), 28));
    HanField("Ｔ", SetWordDbl(c->GetKaisekiT(kind), 29));
  };
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      one(m_nModel == 0 ? 0 : 2);
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 7);
      break;
    case 1:
      one(1);
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｑ", 8);
      break;
    case 2:
      HanField("ＦｓＮ", SetWordDbl(c->GetSiteiFs(0), 13));
      HanField("ＦｓｐＮ", SetWordDbl(c->GetPFs(0), 14));
      HanField("ＰｒＮ", SetWordDbl(c->GetSiteiPr(0), 25));
      HanField("ＦｓＱ", SetWordDbl(c->GetSiteiFs(1), 13));
      HanField("ＦｓｐＱ", SetWordDbl(c->GetPFs(1), 14));
      HanField("ＰｒＱ", SetWordDbl(c->GetSiteiPr(1), 25));
      HanField("ＳＮ", SetWordDbl(c->GetKaisekiS(0), 28));
      HanField("ＴＮ", SetWordDbl(c->GetKaisekiT(0), 29));
      HanField("ＳＱ", SetWordDbl(c->GetKaisekiS(1), 28));
      HanField("ＴＱ", SetWordDbl(c->GetKaisekiT(1), 29));
      HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
      HanBlock("ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿ＮＱ", 8);
      break;
    default: break;
  }
  PageReturn();
}

void CStagePrintWord::WordStage1RepeatDanmen() {
  if (!m_pCase) return;
  HanBlock(m_pCase->IsRepeatEnkoCase() ? "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＮＥ", 3);
  if (m_bPrnFromDlg) {
    CreateBitmapWord("DANMEN_ARC_SEL", kDanmenFigure);
    HanBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿ＳＥＬ", 21);
    WordStage1RepeatDanmenRes(6);
    PageReturn();
    return;
  }
  static const char* const kFigures[] = {"DANMEN_ARC_A", "DANMEN_ARC_B", "DANMEN_ARC_C"};
  static const char* const kBlocks[] = {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｂ",
                                        "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｃ"};
  EachReportedArc([&](int p) {
    HanField("ＳｌｉｄｅＮａｍｅ", SetWordStr(slideName1(p)));
    CreateBitmapWord(kFigures[p], kDanmenFigure);
    HanBlock(kBlocks[p], 21);
    WordStage1RepeatDanmenRes(p);
    PageReturn();
  });
}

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
    position = c->GetKohoType() == kDanmenSerac ? e->GetSelectABCSvl(arc) : e->GetSelectABC(arc);
    point = position >= 0 ? e->GetSerialAt(position) : nullptr;
  }
  CSliceList list;
  // A registered arc that the results do not hold gives no totals.
  if (arc == 6 || position >= 0) engine->SetSliceListParamEnko(&list, position);
  const RESULTSLICE& r = list.GetTotal();
  const bool circle = c->IsRepeatEnkoCase();

  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  auto geometry = [&] {
    if (!point) return;
    if (circle) {
      HanField("Ｘ", SetWordDbl(point->GetPoint().x, 33));
      HanField("Ｙ", SetWordDbl(point->GetPoint().y, 34));
      HanField("ｒ", SetWordDbl(point->GetRadius(), 63));
      return;
    }
    const CSuberiLineInfo& li = point->m_lineInfo;
    HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
    HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
    HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
    if (li.m_pt2.IsValidPoint()) {
      HanField("ＸＭ", SetWordDbl(li.m_pt2.x, 33));
      HanField("ＹＭ", SetWordDbl(li.m_pt2.y, 34));
    }
    if (li.m_pt3.IsValidPoint()) {
      HanField("ＸＨ", SetWordDbl(li.m_pt3.x, 33));
      HanField("ＹＨ", SetWordDbl(li.m_pt3.y, 34));
    }
    if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
  };
  auto pointValue = [&](bool fs, int kind) {
    if (!point) return CString();
    return fs ? SetWordDbl(point->GetFs(kind), 13) : SetWordDbl(point->GetPr(kind), 25);
  };
  auto totals = [&] {
    HanField("Ｕ", SetWordDbl(r.U, 31));
    HanField("Ｌ", SetWordDbl(r.L, 57));
    HanField("Ａ", SetWordDbl(r.A, 1));
  };
  const char* const blockN = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ";
  const char* const blockQ = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ＿ＬＩＮＥ";
  const char* const blockNQ = circle ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ";
  const int extra = circle ? 0 : 5;
  switch (m_nModel) {
    case 0:
    case 3:
      HanField("Ｍｏｄｅ", m_nModel == 0 ? "常時" : "仮設");
      HanField("Ｆｓ", pointValue(true, 0));
      HanField("Ｆｓｐ", SetWordDbl(engine->PFs[m_nModel == 0 ? 0 : 2], 14));
      HanField("Ｐｒ", pointValue(false, 0));
      geometry();
      HanField("Ｓ", SetWordDbl(r.S, 28));
      HanField("Ｔ", SetWordDbl(r.T, 29));
      HanField("Ｎ", SetWordDbl(r.N, 24));
      totals();
      HanBlock(blockN, 14 + extra);
      break;
    case 1:
      HanField("Ｆｓ", pointValue(true, 1));
      HanField("Ｆｓｐ", SetWordDbl(engine->PFs[1], 14));
      HanField("Ｐｒ", pointValue(false, 1));
      geometry();
      HanField("Ｓ", SetWordDbl(r.GetS(1), 28));
      HanField("Ｔ", SetWordDbl(r.GetTTe(1), 29));
      HanField("Ｎ", SetWordDbl(r.GetNNe(1), 24));
      totals();
      HanField("Ｋｈ", SetWordDbl(engine->Kh, 21));
      HanBlock(blockQ, 15 + extra);
      break;
    case 2:
      HanField("ＦｓＮ", pointValue(true, 0));
      HanField("ＦｓｐＮ", SetWordDbl(engine->PFs[0], 14));
      HanField("ＰｒＮ", pointValue(false, 0));
      HanField("ＦｓＱ", pointValue(true, 1));
      HanField("ＦｓｐＱ", SetWordDbl(engine->PFs[1], 14));
      HanField("ＰｒＱ", pointValue(false, 1));
      geometry();
      HanField("ＳＮ", SetWordDbl(r.S, 28));
      HanField("ＴＮ", SetWordDbl(r.T, 29));
      HanField("ＮＮ", SetWordDbl(r.N, 24));
      HanField("ＳＱ", SetWordDbl(r.GetS(1), 28));
      HanField("ＴＱ", SetWordDbl(r.GetTTe(1), 29));
      HanField("ＮＱ", SetWordDbl(r.GetNNe(1), 24));
      totals();
      HanField("Ｋｈ", SetWordDbl(engine->Kh, 21));
      HanBlock(blockNQ, 15 + extra);
      break;
    default: break;
  }
}
