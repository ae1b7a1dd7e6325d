// The chapter heads of the stage-1 Word report: which slip surfaces the
// specified-slip, repeated-search and back-analysis chapters report, under
// which captions, and in which order their sections run; the planned safety
// factor, the soil section and the slice-table chapters of each.
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Sets the order of sections for the specified-slip, repeated-search and back-analysis chapters
// and chooses the slip surface and caption each slice table receives. Specified slips come from
// the case, searched arcs through EachReportedArc, and back-analysis surfaces from NewRepRevSlip
// as temporary objects. m_nModel, the print model, decides which load conditions appear, and
// EachReportedArc may change it while its callback runs. The load sections also share
// m_bSliceLoad, which is cleared before the tables and read after them to decide whether the
// explanatory picture follows.
constexpr int kHeadsSerac = 3;  // the SERAC construction method
}  // namespace

// Calls body for arcs 0 to 2 that have a nonzero count. Under the SERAC method an arc is tied to a
// load condition: models 0 and 3 report only arc 0, and model 1 only arc 1. The callback should
// read m_nModel afresh on each call, since it can differ from arc to arc.
void CStagePrintWord::EachReportedArc(const std::function<void(int)>& body) {
  const int counts[3] = {m_nArcA, m_nArcB, m_nArcC};
  const bool serac = m_pCase && m_pCase->GetKohoType() == kHeadsSerac;
  for (int p = 0; p < 3; ++p) {
    if (!counts[p]) continue;
    const int saved = m_nModel;
    if (serac) {
      if ((m_nModel == 0 || m_nModel == 3) && p != 0) continue;
      if (m_nModel == 1 && p != 1) continue;
      // Model 2 is split here: arc 0 is reported as model 0 (normal) and arcs 1 and 2 as model 1
      // (seismic).
      if (m_nModel == 2) m_nModel = p == 0 ? 0 : 1;
    }
    body(p);
    // The restore is needed before the next arc is tested. Otherwise model 2, once narrowed to 0
    // for the first arc, would filter out the others.
    m_nModel = saved;
  }
}

// Builds a slip surface from the retained back-analysis result. The caller owns the returned
// object and has to delete it; the sections below hold it in a unique_ptr. Null means there is
// nothing to report.
CSpSuberi* CStagePrintWord::NewRepRevSlip() {
  if (!m_pCase) return nullptr;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  if (e->IsResultEmptyGyaku() || e->GetGyakuMinFsID() == -1) return nullptr;
  CRepEngine* gyaku = m_pCase->GetStg1RepGyakuEng();
  if (!gyaku) return nullptr;
  // The dialog's selected point is used when printing from there, otherwise the point with the
  // governing serial number. Either way a governing number must exist, as the test above has
  // already returned without one.
  CRepPoint* point = m_bGyakuDlg ? gyaku->GetRepPointSelect() : gyaku->GetSerialAt(e->GetGyakuMinFsID());
  if (!point || !point->GetSlide()) return nullptr;
  return point->GetSlide()->TransSpSlide(static_cast<UINT>(-1));
}

// ---- Result chapters ----

void CStagePrintWord::WordStage1Specif() {
  WordStage1PlanFs();
  WordStage1SoilDanmen();
  // Entered totals have no slices behind them, so the formula, reverse and calculation sections
  // are replaced by the two entered-result sections.
  if (m_bInpKaiseki) {
    WordStage1SpecifSTDanmen();
    WordStage1SpecifST();
    return;
  }
  WordStage1SpecifDanmen();
  WordStage1Formula();
  WordStage1SpecifRev();
  WordStage1Calc();
}

void CStagePrintWord::WordStage1Repeat() {
  WordStage1PlanFs();
  WordStage1SoilDanmen();
  WordStage1RepeatDanmen();
  WordStage1Formula();
  WordStage1Calc();
}

// The section figure and the relation each end with a page turn. Soil table and relation therefore
// follow one another, and the diagram starts on a new page.
void CStagePrintWord::WordStage1RepRev() {
  WordStage1RepRevDanmen();
  WordStage1RepRevSoil();
  WordStage1RepRevRelat();
  WordStage1RepRevDiagram();
}

void CStagePrintWord::WordStage1RepeatList() {
  if (!m_pCase) return;
  CRepEngine* e = m_pCase->GetStg1RepEng();
  WordRepeatInpTitle();
  WordRepeatInpArcSet(e);
  WordRepeatInpPass(e);
  WordRepeatInpCrack();
  WordRepeatInpCalc();
  WordRepeatInpOutput(e);
  PageReturn();
  WordRepeatList();
}

// Follows the same pattern as the repeated-search list, inputs first and results on a new page.
// The pass and crack sections are shared with it; the pass section is simply given the
// back-analysis engine.
void CStagePrintWord::WordStage1RepRevList() {
  if (!m_pCase) return;
  CRepEngine* e = m_pCase->GetStg1RepGyakuEng();
  WordRepRevInpTitle();
  WordRepRevInpArcSet(e);
  WordRepeatInpPass(e);
  WordRepeatInpCrack();
  WordRepRevInpCalc();
  WordRepRevInpOutput(e);
  PageReturn();
  WordRepRevList();
}

void CStagePrintWord::WordStage1PlanFs() {
  if (!m_pCase) return;
  auto fsp = [this](int kind) { return m_pCase->GetPFs(kind); };
  // The wording depends on the temporary factor for temporary works and on the normal one
  // otherwise. A reference of exactly 1.2 already takes the MORE sentence, and 1.19 takes the LESS
  // one.
  const double reference = m_bKasetu ? fsp(2) : fsp(0);
  // An unset value counts as one below 1.2.
  const bool more = reference != NO_VALUE && reference != -NO_VALUE && reference >= 1.2;
  const char* sentence = more ? "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＭＯＲＥ" : "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＬＥＳＳ";
  HanField("Ｍｏｄｅ", m_bKasetu ? "仮設" : "永久");
  HanBlock("ＺＰ＿ＰＬＡＮ＿ＦＳ", 5);
  if (m_pCase->GetKohoType() == kHeadsSerac) {
    HanBlock("ＺＰ＿ＲＯＡＤ＿ＰＬＡＮ＿ＦＳ", 8);
  } else {
    HanBlock("ＺＰ＿ＮＥＸＣＯ＿ＰＬＡＮ＿ＦＳ", 7);
  }
  switch (m_nModel) {
    case 0:
      HanField("Ｆｓｐ", SetWordDbl(fsp(0), 14));
      HanBlock(sentence, 1);
      break;
    case 1:
      // Emptied because the seismic sentence stands alone here. In model 2 the same block follows
      // the normal sentence and needs the connecting word.
      HanField("Ａｎｄ", "");
      HanField("Ｆｓｐ", SetWordDbl(fsp(1), 14));
      HanBlock("ＺＰ＿ＰＬＡＮ＿ＦＳ＿Ｑ", 1);
      break;
    case 2:
      // Ｆｓｐ is used twice in this case, so the normal sentence has to be put out before the field
      // is overwritten with the seismic factor.
      HanField("Ｆｓｐ", SetWordDbl(fsp(0), 14));
      HanBlock(sentence, 1);
      HanField("Ａｎｄ", "また、");
      HanField("Ｆｓｐ", SetWordDbl(fsp(1), 14));
      HanBlock("ＺＰ＿ＰＬＡＮ＿ＦＳ＿Ｑ", 1);
      break;
    case 3:
      HanField("Ｆｓｐ", SetWordDbl(fsp(2), 14));
      HanBlock(sentence, 1);
      break;
    default: break;
  }
  PageReturn();
}

void CStagePrintWord::WordStage1SoilDanmen() {
  CreateBitmapWord("DANMEN_SOIL", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＳＯＩＬ", 24);
  WordStage1Soil();
  PageReturn();
}

// ---- Captions of the slice tables ----

namespace {
// "(常時)" / "(地震時)" / "(仮設)" by load condition.
CString HeadsConditionCaption(int condition) {
  switch (condition) {
    case 0: return "(常時)";
    case 1: return "(地震時)";
    case 2: return "(仮設)";
    default: return CString();
  }
}
// "(常時 - " and its kin by load condition.
CString HeadsConditionOpen(int condition) {
  // The bracket stays open because the callers append slideName2R(p) to this text.
  switch (condition) {
    case 0: return "(常時 - ";
    case 1: return "(地震時 - ";
    case 2: return "(仮設 - ";
    default: return "(";
  }
}
// The load conditions of the slice-load tables by print model.
std::vector<int> HeadsLoadConditions(int model) {
  // Model 2 yields two conditions and so two tables; an unknown model yields none, and the loops
  // over the result do nothing.
  switch (model) {
    case 0: return {0};
    case 1: return {1};
    case 2: return {0, 1};
    case 3: return {2};
    default: return {};
  }
}
}  // namespace

// ---- Specified slip surface ----

void CStagePrintWord::WordStage1SpecifSliceParam() {
  if (!m_pCase) return;
  CString caption;
  // The condition is named only for a seismic job printed for a single condition; models 2 and 3
  // go without a caption.
  if (m_bQuake && (m_nModel == 0 || m_nModel == 1)) caption = HeadsConditionCaption(m_nModel);
  WordSliceParam(caption, m_pCase->GetSuberiST1(0));
  PageReturn();
  WordSliceDanmen("指定すべり", "DANMEN_SLICE", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ");
}

void CStagePrintWord::WordStage1SpecifSliceCoord() {
  if (m_pCase) WordSliceCoord("", m_pCase->GetSuberiST1(0));
}

void CStagePrintWord::WordStage1SpecifSliceDetail() {
  if (!m_pCase) return;
  WordSliceDetail("", m_pCase->GetSuberiST1(0));
  PageReturn();
  WordSliceDetailPic();
}

void CStagePrintWord::WordStage1SpecifSliceLoad() {
  if (!m_pCase) return;
  CSpSuberi* slip = m_pCase->GetSuberiST1(0);
  // Cleared first so that a value left by an earlier section cannot bring in the picture. The flag
  // is tested only after all conditions have run.
  m_bSliceLoad = 0;
  for (int condition : HeadsLoadConditions(m_nModel)) WordSliceLoad(condition, HeadsConditionCaption(condition), slip);
  if (m_bSliceLoad) {
    PageReturn();
    WordSliceLoadPic();
  }
}

// ---- Repeated search ----

void CStagePrintWord::WordStage1RepeatSliceParam() {
  // Printing from the dialog concerns one selected arc, so the arc loop is bypassed and null is
  // passed in place of a slip surface.
  if (m_bPrnFromDlg) {
    CString caption;
    if (m_bQuake && (m_nModel == 0 || m_nModel == 1)) caption = HeadsConditionCaption(m_nModel);
    WordSliceParam(caption, nullptr);
    PageReturn();
    WordSliceDanmen("円弧", "DANMEN_SLICE_SEL", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＳＥＬ");
    return;
  }
  static const char* const kFigures[] = {"DANMEN_SLICE_A", "DANMEN_SLICE_B", "DANMEN_SLICE_C"};
  static const char* const kBlocks[] = {"ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ａ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｂ",
                                        "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｃ"};
  // Page turns go between arcs, with none before the first. The index p cannot serve for this
  // test, because arc 0 may be skipped.
  bool first = true;
  EachReportedArc([&](int p) {
    if (!first) PageReturn();
    first = false;
    CString open = "(";
    // m_nModel is the value set by EachReportedArc. For print model 2, SERAC gives arc 0 the
    // opening "(常時 - " in a seismic job, while other methods keep model 2 and get a plain "(".
    if (m_bQuake && (m_nModel == 0 || m_nModel == 1)) open = HeadsConditionOpen(m_nModel);
    WordSliceParam(open + slideName2R(p), m_pCase ? m_pCase->GetSuberi(p) : nullptr);
    PageReturn();
    WordSliceDanmen(slideName2(p), kFigures[p], kBlocks[p]);
  });
}

void CStagePrintWord::WordStage1RepeatSliceCoord() {
  if (m_bPrnFromDlg) {
    WordSliceCoord("", nullptr);
    return;
  }
  bool first = true;
  EachReportedArc([&](int p) {
    if (!first) PageReturn();
    first = false;
    WordSliceCoord(slideName2(p), m_pCase ? m_pCase->GetSuberi(p) : nullptr);
  });
}

void CStagePrintWord::WordStage1RepeatSliceDetail() {
  if (m_bPrnFromDlg) {
    WordSliceDetail("", nullptr);
    PageReturn();
    WordSliceDetailPic();
    return;
  }
  bool first = true;
  EachReportedArc([&](int p) {
    if (!first) PageReturn();
    first = false;
    WordSliceDetail(slideName2(p), m_pCase ? m_pCase->GetSuberi(p) : nullptr);
  });
  // first is still true when no arc was reported, and the picture is then left out. Otherwise it
  // appears once, after the last arc.
  if (!first) {
    PageReturn();
    WordSliceDetailPic();
  }
}

void CStagePrintWord::WordStage1RepeatSliceLoad() {
  if (m_bPrnFromDlg) {
    m_bSliceLoad = 0;
    for (int condition : HeadsLoadConditions(m_nModel))
      WordSliceLoad(condition, HeadsConditionCaption(condition), nullptr);
    if (m_bSliceLoad) {
      PageReturn();
      WordSliceLoadPic();
    }
    return;
  }
  // m_bSliceLoad is cleared for each arc, so any remembers whether at least one arc had a load
  // table. Testing the flag alone would reflect only the last arc.
  bool any = false;
  EachReportedArc([&](int p) {
    m_bSliceLoad = 0;
    for (int condition : HeadsLoadConditions(m_nModel))
      WordSliceLoad(condition, HeadsConditionOpen(condition) + slideName2R(p), m_pCase ? m_pCase->GetSuberi(p) : nullptr);
    any = any || m_bSliceLoad;
  });
  if (any) {
    PageReturn();
    WordSliceLoadPic();
  }
}

// ---- Back-analysis ----

namespace {
// The back-analysis condition of the stage-1 engine.
int HeadsRepRevCondition(CCase* c) { return c ? c->GetStg1EnginePtr()->GyakuRepNQK : 0; }
}  // namespace

void CStagePrintWord::WordStage1RepRevSliceParam() {
  // The temporary surface lives until the end of this method. Without a result the section adds
  // neither a page turn nor a figure.
  std::unique_ptr<CSpSuberi> slip(NewRepRevSlip());
  if (!slip) return;
  WordSliceParamRevArc(HeadsConditionCaption(HeadsRepRevCondition(m_pCase)), slip.get());
  PageReturn();
  WordSliceDanmen("Cφ逆算円弧", "DANMEN_SLICE_REPREV", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＲＥＰＲＥＶ");
}

void CStagePrintWord::WordStage1RepRevSliceCoord() {
  std::unique_ptr<CSpSuberi> slip(NewRepRevSlip());
  if (slip) WordSliceCoordRevArc("", slip.get());
}

void CStagePrintWord::WordStage1RepRevSliceDetail() {
  std::unique_ptr<CSpSuberi> slip(NewRepRevSlip());
  if (!slip) return;
  WordSliceDetail("", slip.get());
  PageReturn();
  WordSliceDetailPic();
}

void CStagePrintWord::WordStage1RepRevSliceLoad() {
  std::unique_ptr<CSpSuberi> slip(NewRepRevSlip());
  if (!slip) return;
  m_bSliceLoad = 0;
  // The condition is the one the back-analysis was run for, not the print model, so a single load
  // table is enough.
  const int condition = HeadsRepRevCondition(m_pCase);
  WordSliceLoad(condition, HeadsConditionCaption(condition), slip.get());
  if (m_bSliceLoad) {
    PageReturn();
    WordSliceLoadPic();
  }
}
