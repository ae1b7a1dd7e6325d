// Chapter 5 of the design-method report: the stability during construction.
// The check conditions of stage 4 and the head of the current mode's table
// (PlanAccount15, PlanAccount15_Line for a straight-line search), then the
// step table (PlanAccount16, PlanAccount16_Line) of that mode, read from the
// stage-4 engine at print time.
#include "core/case/case.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/construction_rows.h"
#include "stage/report/report_text.h"

namespace {
constexpr const char* kSekouForm = "PlanAccount15.gfm";
constexpr const char* kSekouLineForm = "PlanAccount15_Line.gfm";
constexpr const char* kSekouRowsForm = "PlanAccount16.gfm";
constexpr const char* kSekouRowsLineForm = "PlanAccount16_Line.gfm";

// "比高  1.50m" or "斜長  2.25m"; a dash for an unset depth.
CString SekouDepthText(const char* label, double v) {
  // The unset value is tested first so that the sentinel never reaches the number format. The dash
  // is padded to the same five columns as the number, which keeps the unit in place whichever form
  // is printed.
  return v == NO_VALUE ? ::Format("%s %5sm", label, "-") : ::Format("%s %5.2lfm", label, v);
}
}  // namespace

void CStageBase::PrintSekou() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg4Engine* e = c->GetStg4EnginePtr();
  if (!e) return;
  SetPrintStr(440, c->IsRepeatEnkoCase() ? "円弧" : "直線");
  // Any answer other than 2 becomes 0. The same cond then selects the adhesion, the allowable
  // safety factor and the list of blocks, so the printed values and the blocks that hold them
  // belong to one condition.
  const int cond = c->GetKentouNQK(4) == 2 ? 2 : 0;
  // The planned safety factor at the decimals of every other Fs and Fsp.
  SetPrintValue(431, e->GetPfs(), report::Digits(14, 3), 14);
  SetPrintValue(432, e->GetKyodo(), 3, 61);
  SetPrintValue(433, e->GetFutyaku(cond), 3, 42);
  SetPrintValue(435, e->GetFsa(cond), 5, 59);
  SetPrintValue(437, e->GetMyu(false), 4, 43);
  SetPrintValue(438, e->GetRamda(), 3, 44);
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSekouForm, 1, cond == 2 ? "6,9" : "6,7");
  const char* head = c->IsRepeatLineCase() ? kSekouLineForm : kSekouForm;
  const int mode = e->GetCurSyousa();
  // A mode outside 0 to 3 prints the check conditions above and no table at all.
  switch (mode) {
    case 0:
    case 1: {
      // Modes 0 and 1 differ in their block numbers, and each has two kinds of depth. For mode 1
      // with a nonzero type, slot 421 takes the slope length and the head is block 15; with type 0
      // it takes the height and block 11.
      const bool height = e->GetTypeKussaku(mode) == 0;
      if (height) {
        SetPrintStr(421, SekouDepthText("比高", e->GetHikou(mode)));
        m_pInsAll->SetPage(head, 1, mode == 0 ? "10" : "11");
      } else {
        SetPrintStr(421, SekouDepthText("斜長", e->GetSyanaga(mode)));
        m_pInsAll->SetPage(head, 1, mode == 0 ? "14" : "15");
      }
      PrintSekouKekka_b(mode);
      break;
    }
    case 2:
      m_pInsAll->SetPage(head, 1, "12");
      PrintSekouKekka_b(2);
      break;
    case 3:
      m_pInsAll->SetPage(head, 1, "13");
      PrintSekouKekka_c(3);
      break;
    default:
      break;
  }
}

// The table for modes 0 to 2: no step is marked as a repeat, and the closing block carries no
// planned safety factor.
void CStageBase::PrintSekouKekka_b(int mode) { PrintSekouTable(mode, false); }

// The table for mode 3: a step at the same level as the one before is marked, and the closing
// block shows the planned safety factor.
void CStageBase::PrintSekouKekka_c(int mode) { PrintSekouTable(mode, true); }

void CStageBase::PrintSekouTable(int mode, bool automatic) {
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  // The range is checked before the mode is used to index the engine's steps. By then the engine
  // has been fetched but not tested; PrintSekou returns early when there is none.
  if (mode < 0 || mode >= CStg4Engine::MODE_COUNT) return;
  const bool arc = m_pCase->IsRepeatEnkoCase() != 0;
  const char* rows = arc ? kSekouRowsForm : kSekouRowsLineForm;
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(rows, 1, "0");
  PrintGyokan(2);
  m_pInsAll->SetPage(rows, 1, "13");
  const double fsp = e->GetPfs();
  const CStg4DanInfo* prev = nullptr;
  for (int i = 0; i < e->GetDanSize(mode); ++i) {
    const CStg4DanInfo* dan = e->GetDanInfo(i, mode);
    if (!dan) continue;
    // The room is checked before the row's slots are filled. When it runs short, the table is
    // closed with block 15 and its column head is repeated on the new page, in both variants; the
    // special ending of the automatic variant comes after the last row.
    if (CheckPrintBottomOver(1300)) {
      m_pInsAll->SetPage(rows, 1, "15");
      m_pInsAll->SetReturn();
      PrintGyokan(5);
      m_pInsAll->SetPage(rows, 1, "13");
    }
    // The number comes from the index, so a null step that was skipped leaves a gap: with step 2
    // missing, the rows read 1, 3.
    SetPrintStr(30, ::Format("%2d", i + 1));
    // The comparison is with the last step printed, not with index i - 1, and it is exact. Levels
    // 5.0, 4.0, 4.0 mark the third row; the first row has no predecessor and stays unmarked.
    const bool mark = automatic && i > 0 && prev && dan->Hyoukou == prev->Hyoukou;
    FillConstructionStepRow(*this, *dan, fsp, arc, mark);
    prev = dan;
    m_pInsAll->SetPage(rows, 1, "14");
  }
  if (automatic) {
    SetPrintValue(39, fsp, 6, 13);
    m_pInsAll->SetPage(rows, 1, "8");
  } else {
    m_pInsAll->SetPage(rows, 1, "15");
  }
}
