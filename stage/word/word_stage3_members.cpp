// The stage-3 Word report's member chapters and its search and slice
// chapters: the arrangement of the decided pattern, the formulas, the
// resistance of one member row, the resistance list, graph and lengths per
// load case, the stage-3 search input and list, and the slice tables of the
// stage-3 slip surfaces. The tables themselves are the stage-2 report's and
// the shared search and slice writers'.
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
const char* const kSt3Check = "(安全率照査)";
const char* const kSt3CheckN = "(常時 - 安全率照査)";
const char* const kSt3CheckQ = "(地震時 - 安全率照査)";
// The slice load chapter alone uses this caption. The slice tables have no entry of their own for
// the temporary case, so there is no matching title among the ones below.
const char* const kSt3CheckK = "(仮設 - 安全率照査)";
const char* const kSt3Arc = "安全率照査円弧";
const char* const kSt3ArcN = "安全率照査円弧(常時)";
const char* const kSt3ArcQ = "安全率照査円弧(地震時)";

}  // namespace

// Chooses the tables from the print source, the two slip indices and the print model. The result
// is empty without a case, and also when the indices differ and the model is outside 0 to 2, as it
// is for the temporary case 3. Callers must cope with an empty list.
std::vector<CStagePrintWord::Stage3SliceTable> CStagePrintWord::Stage3SliceTables(bool modelCaptions) const {
  std::vector<Stage3SliceTable> tables;
  if (!m_pCase) return tables;
  if (m_bPrnFromDlg) {
    // A print from the dialog yields exactly one table. Its slip is null rather than a surface of
    // the case, and model -1 tells the loop over the tables to leave m_nModel alone.
    Stage3SliceTable t{kSt3Check, kSt3Arc, "DANMEN_SLICE_SEL", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＳＥＬ", nullptr, -1};
    // The captions that name the load case need the caller's request, the earthquake check and a
    // single-case model. In every other dialog print the neutral caption stays.
    if (modelCaptions && m_bQuake && m_nModel == 0) {
      t.caption = kSt3CheckN;
      t.title = kSt3ArcN;
    } else if (modelCaptions && m_bQuake && m_nModel == 1) {
      t.caption = kSt3CheckQ;
      t.title = kSt3ArcQ;
    }
    tables.push_back(t);
    return tables;
  }
  CSpSuberi* normal = m_pCase->GetSuberiST3(m_nSuberiN);
  CSpSuberi* quake = m_pCase->GetSuberiST3(m_nSuberiQ);
  const Stage3SliceTable n{kSt3CheckN, kSt3ArcN, "DANMEN_SLICE_N", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｎ", normal, -1};
  const Stage3SliceTable q{kSt3CheckQ, kSt3ArcQ, "DANMEN_SLICE_Q", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｑ", quake, -1};
  // Equal indices mean one surface serves both load cases, so one neutral table is enough whatever
  // the print model. This holds for the ordinary methods (3 and 3) and for SERAC without a surface
  // 5 (4 and 4).
  if (m_nSuberiN == m_nSuberiQ) {
    tables.push_back({kSt3Check, kSt3Arc, "DANMEN_SLICE_N", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｎ", normal, -1});
  } else if (m_nModel == 0) {
    tables.push_back(n);
  } else if (m_nModel == 1) {
    tables.push_back(q);
  } else if (m_nModel == 2) {
    tables.push_back(n);
    // With both cases printed, each table carries its own model, so the writer sees 0 and then 1
    // instead of the report's 2.
    tables.back().model = 0;
    tables.push_back(q);
    tables.back().model = 1;
  }
  return tables;
}

// Calls the writer once per table with m_nModel set to that table's model. The list is built
// before the first change of m_nModel, so the switching cannot alter which tables are chosen. With
// breakBetween, two tables get one page break and a single table gets none.
void CStagePrintWord::Stage3EachSliceTable(bool modelCaptions, const std::function<void(const Stage3SliceTable&)>& table,
                                           bool breakBetween) {
  const std::vector<Stage3SliceTable> tables = Stage3SliceTables(modelCaptions);
  const int saved = m_nModel;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (i > 0 && breakBetween) PageReturn();
    if (tables[i].model >= 0) m_nModel = tables[i].model;
    table(tables[i]);
    // Restored after each call, because the next table may have model -1 and the later chapters
    // still choose their load cases by the report's own model.
    m_nModel = saved;
  }
}

void CStagePrintWord::WordStage3Result() {
  CHokyoPattern* pattern = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!pattern) return;
  WordStage3Title();
  CreateBitmapWord("DANMEN_ARRANGE", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", 21);
  WordStage3ResultStd(pattern);
  HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  WordStage3ResultArrange(pattern);
}

void CStagePrintWord::WordStage3ResultStd(CHokyoPattern* pattern) { WordStage2ResultStd(pattern); }
void CStagePrintWord::WordStage3ResultArrange(CHokyoPattern* pattern) { WordStage2ResultArrange(pattern); }
void CStagePrintWord::WordStage3Formula() { WordStage2Formula(); }

// Cases 0 and 2 take the normal slip index and case 1 the earthquake one. With SERAC's two
// surfaces, print model 2 therefore runs (0, 4), a page break, then (1, 5).
void CStagePrintWord::WordStage3Resistance() {
  Stage3Passes([this](int loadCase) { WordStage3ResistanceSub(loadCase, Stage3SlipIndex(loadCase)); });
}

// The stage-3 pattern, its member intervals cut anew by the slip surface of
// the result dialog when the report prints from it; null without a pattern.
CHokyoPattern* CStagePrintWord::Stage3Pattern(int slip) {
  CHokyoPattern* pattern = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  // This recuts the case's own pattern object, not a copy, so the intervals of the last call
  // remain. Each chapter must fetch the pattern through here with its own slip before it reads any
  // intervals.
  if (pattern && m_bPrnFromDlg) pattern->MakeHkKukan(slip, m_pCase);
  return pattern;
}

void CStagePrintWord::WordStage3ResistanceSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage3Pattern(slip);
  if (!pattern) return;
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＳＴ３", 4);
  // The row is either the one specified in the print settings or the first row valid for this
  // slip. Rows count from 0 here and from 1 in the report, so row 0 prints as No 1.
  const int row = CStageManage::GetPrnSiteiZai(1) ? CStageManage::GetPrnZai(1) : pattern->GetFirstValidHkId(slip);
  // A row outside the pattern ends the pass after the heading block, so the page keeps its heading
  // without a member table.
  if (row < 0 || row >= pattern->GetSize()) return;
  HanField("Ｎｏ", Format("%d", row + 1));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯ", 2);
  WordStage3ResistanceSubTpa(loadCase, slip, pattern, row);
  WordStage3ResistanceSubSr(loadCase, slip, pattern, row);
}

void CStagePrintWord::WordStage3ResistanceSubTpa(int loadCase, int slip, CHokyoPattern* pattern, int row) {
  WordStage2ResistanceSubTpa(loadCase, slip, pattern, row);
}
void CStagePrintWord::WordStage3ResistanceSubSr(int loadCase, int slip, CHokyoPattern* pattern, int row) {
  WordStage2ResistanceSubSr(loadCase, slip, pattern, row);
}

void CStagePrintWord::WordStage3ResistanceList() {
  Stage3Passes([this](int loadCase) { WordStage3ResistanceListSub(loadCase, Stage3SlipIndex(loadCase)); });
}

void CStagePrintWord::WordStage3ResistanceListSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage3Pattern(slip);
  if (!pattern) return;
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ＿ＳＴ３", 2);
  // Only the earthquake case has its own picture and block; the normal and the temporary case
  // share the NA pair. The picture name and the block name must be changed together.
  if (loadCase == 1) {
    CreateBitmapWord("DANMEN_RESISTANCE_QA", CRect(0, 0, 960, 600));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＱＡ", 21);
  } else {
    CreateBitmapWord("DANMEN_RESISTANCE_NA", CRect(0, 0, 960, 600));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＮＡ", 21);
  }
  WordStage3ResistanceListSubSr(loadCase, slip, pattern);
}

void CStagePrintWord::WordStage3ResistanceListSubSr(int loadCase, int slip, CHokyoPattern* pattern) {
  // The case is set to this slip before the shared stage-2 writer runs, as the two load cases may
  // stand on different surfaces.
  m_pCase->SetCurABC(slip);
  WordStage2ResistanceListSubSr(loadCase, slip, pattern);
}

void CStagePrintWord::WordStage3ResistanceGraph() {
  if (!m_pCase) return;
  // Set once ahead of the passes, since the wording depends on the shape of the slip surface and
  // not on the load case.
  HanField("Ｓｌｉｄｅ", m_pCase->IsRepeatEnkoCase() ? "選択円弧" : "選択直線");
  Stage3Passes([this](int loadCase) { WordStage3ResistanceGraphSub(loadCase); });
}

void CStagePrintWord::WordStage3ResistanceGraphSub(int loadCase) {
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ", 1);
  if (loadCase == 1) {
    CreateBitmapWord("GRAPH_RESISTANCE_QA", CRect(0, 0, 1240, 760));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿ＱＡ", 29);
  } else {
    CreateBitmapWord("GRAPH_RESISTANCE_NA", CRect(0, 0, 1240, 760));
    HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿ＮＡ", 29);
  }
}

void CStagePrintWord::WordStage3ResistanceLength() {
  Stage3Passes([this](int loadCase) { WordStage3ResistanceLengthSub(loadCase, Stage3SlipIndex(loadCase)); });
}

void CStagePrintWord::WordStage3ResistanceLengthSub(int loadCase, int slip) {
  CHokyoPattern* pattern = Stage3Pattern(slip);
  if (!pattern) return;
  // No check of the case is needed here: a pattern was returned, and that happens only when
  // m_pCase is set.
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  HanField("Ｆｓａ", SetWordDbl(e->GetFsa(loadCase), 59));
  HanField("τｃ", SetWordDbl(e->GetFutyaku(loadCase), 42));
  HanBlock("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＳＴ３", 7);
  WordStage3ResistanceLengthSubLB(loadCase, slip, pattern);
}

void CStagePrintWord::WordStage3ResistanceLengthSubLB(int loadCase, int slip, CHokyoPattern* pattern) {
  WordStage2ResistanceLengthSubLB(loadCase, slip, pattern);
}

void CStagePrintWord::WordStage3RepeatList() {
  if (!m_pCase) return;
  CRepEngine* e = m_pCase->GetStg3RepEng();
  WordRepeatInpTitle();
  WordRepeatInpArcSet(e);
  WordRepeatInpPass(e);
  WordRepeatInpCrack();
  WordRepeatInpCalc();
  WordRepeatInpOutputAfter(e);
  WordRepeatInpBar();
  WordRepeatInpFrame();
  // The list that follows goes on landscape pages when this calculation is on and otherwise
  // continues in portrait on a new page. WordStage3 returns to portrait after its chapters, so
  // this method does not switch back.
  if (m_pCase->IsHanCalc(3, 0)) {
    CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  } else {
    PageReturn();
  }
  WordRepeatListAfter();
}

void CStagePrintWord::WordStage3RepeatSliceParam() {
  // The only chapter that asks for the load case captions in a dialog print. Each table is
  // followed by its section figure on a new page, and the break between tables keeps the next
  // table off the figure's page.
  Stage3EachSliceTable(
      true,
      [this](const Stage3SliceTable& t) {
        WordSliceParam(t.caption, t.slip);
        PageReturn();
        WordSliceDanmen(t.title, t.picture, t.block);
      },
      true);
}

void CStagePrintWord::WordStage3RepeatSliceCoord() {
  Stage3EachSliceTable(
      false, [this](const Stage3SliceTable& t) { WordSliceCoord(t.caption, t.slip); }, true);
}

void CStagePrintWord::WordStage3RepeatSliceDetail() {
  // The writer ends each table with its own page break, so the loop must add none. Two tables give
  // table, break, table, break, and the picture page then starts on a fresh page.
  Stage3EachSliceTable(
      false,
      [this](const Stage3SliceTable& t) {
        WordSliceDetail(t.caption, t.slip);
        PageReturn();
      },
      false);
  // With two different slip surfaces and a print model of neither case the
  // chapter is its picture page alone.
  if (Stage3SliceTables(false).empty()) PageReturn();
  WordSliceDetailPic();
}

void CStagePrintWord::WordStage3RepeatSliceLoad() {
  if (!m_pCase) return;
  // Cleared here and tested after the switch, so the picture page follows only when one of the
  // WordSliceLoad calls has raised the flag.
  m_bSliceLoad = 0;
  CSpSuberi* normal = m_bPrnFromDlg ? nullptr : m_pCase->GetSuberiST3(m_nSuberiN);
  CSpSuberi* quake = m_bPrnFromDlg ? nullptr : m_pCase->GetSuberiST3(m_nSuberiQ);
  // Unlike the slice tables, the loads go by the print model alone. Model 2 writes both cases even
  // when they share one surface, and model 3 pairs load case 2 with the normal surface.
  switch (m_nModel) {
    case 0: WordSliceLoad(0, kSt3CheckN, normal); break;
    case 1: WordSliceLoad(1, kSt3CheckQ, quake); break;
    case 2:
      WordSliceLoad(0, kSt3CheckN, normal);
      WordSliceLoad(1, kSt3CheckQ, quake);
      break;
    case 3: WordSliceLoad(2, kSt3CheckK, normal); break;
    default: break;
  }
  if (m_bSliceLoad) {
    PageReturn();
    WordSliceLoadPic();
  }
}
