// The stage-4 report (stability during construction): which of its print
// items can print, the chapter order, and the result table of each check
// mode. The cross-sections and the chapters of the selected step are in
// stage4_steps.cpp.
#include "core/case/case.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/construction_rows.h"
#include "stage/report/report_text.h"

namespace {

// The first form gives the condition blocks and the table head, the second the rows and the
// closing blocks. Block numbers 14 and 15 occur in both with different uses, so a number has to be
// read together with its form.
constexpr const char* kSt401 = "st4_01.gfm";
constexpr const char* kSt401Rows = "st4_01_2.gfm";

// Step 0 of the current mode with its result mesh.
bool Stage4FirstStepHasMesh(CStg4Engine* e) {
  CStg4DanInfo* first = e->GetDanInfo(0, -1);
  return first && first->ResultMesh;
}

}  // namespace

// Items 0 to 3 are at the same time the numbers of the check modes, so at most one of the four
// tables can print: in mode 2 only item 2 passes. The default branch lets the cover, item 8,
// through.
int CStage4::CanPrint(int item) {
  if (!m_pCase) return 0;
  if (m_pCase->GetCurStage() != 4 && CStageManage::IsPrintFromDlg()) return 0;
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  const int mode = e->GetCurSyousa();
  // Item 9 is not tied to a mode number as items 0 to 3 are, so the range is tested before the
  // mode is used to ask for results.
  const bool inRange = mode >= 0 && mode < CStg4Engine::MODE_COUNT;
  switch (item) {
    case 0: case 1: case 2: case 3: return mode == item && !e->IsResultEmpty(mode) ? 1 : 0;
    case 4: case 5: case 6: case 7: return Stage4FirstStepHasMesh(e) && e->IsShowDlg() ? 1 : 0;
    case 9: return inRange && !e->IsResultEmpty(mode) && Stage4FirstStepHasMesh(e) ? 1 : 0;
    default: return 1;
  }
}

void CStage4::SetInsatu() {
  CStageBase::SetInsatu();
  if (!m_pInsAll || !m_pCase) return;
  // Set after the base call, so whatever it leaves in these two members is overwritten.
  m_bQuake = 0;
  m_nQuakePrn = -1;
  m_arPrnValue.SetSize(1000);
  // The job gets the address of the array, and chapters resize that same array later,
  // PrintModeTable to 60 for example. A chapter must size it for the slots it uses.
  m_pInsAll->SetStart(&m_arPrnValue, m_strPrnPath);
  bool printed = false;
  auto wanted = [&](int item) { return CStageManage::GetPrnForm(4, item) == 1 && CanPrint(item) != 0; };
  // Whether a chapter prints is decided at its call, not up front, so the calls further down see
  // the step selected in between.
  auto chapter = [&](int item, bool landscape, void (CStage4::*print)()) {
    if (!wanted(item)) return;
    NewPage(printed ? 1 : 0, 0, landscape);
    (this->*print)();
    printed = true;
  };
  if (wanted(8)) {
    NewPage(0, 0, false);
    PrintHyousi();
    printed = true;
  }
  chapter(0, false, &CStage4::SetInsatu4_1);
  chapter(1, false, &CStage4::SetInsatu4_2);
  chapter(2, false, &CStage4::SetInsatu4_3);
  chapter(3, false, &CStage4::SetInsatu4_4);
  chapter(9, true, &CStage4::SetInsatu4_9);
  // The chapters of the selected step print the step the result dialog shows.
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  // This must come before items 4 to 7, which read the selected step. It is skipped when both are
  // the same step already.
  if (e->GetSelDanInfoPtr() != e->GetDlgDanInfoPtr()) e->SetSelDanInfoPtr(e->GetDlgDanInfoPtr(), e->GetDlgDanInfoId());
  chapter(4, false, &CStage4::SetInsatu4_5);
  if (wanted(6)) {
    // The summary goes on after a bare page break, without a page head.
    if (printed) m_pInsAll->SetReturn();
    SetInsatu4_7();
    printed = true;
  }
  chapter(5, false, &CStage4::SetInsatu4_6);
  chapter(7, false, &CStage4::SetInsatu4_8);
  m_pInsAll->SetEnd();
}

void CStage4::SetInsatu4_1() { SetInsatu4_1_a(0); }
void CStage4::SetInsatu4_2() { SetInsatu4_1_a(1); }
void CStage4::SetInsatu4_3() { SetInsatu4_1_b(2); }
void CStage4::SetInsatu4_4() { SetInsatu4_1_c(3); }

// The mode passed on equals the item number of the chapter, which is what CanPrint compares.
void CStage4::SetInsatu4_1_a(int mode) { PrintModeTable(mode); }
void CStage4::SetInsatu4_1_b(int mode) { PrintModeTable(mode); }
void CStage4::SetInsatu4_1_c(int mode) { PrintModeTable(mode); }

void CStage4::PrintModeTable(int mode) {
  // The range test also protects the block and title arrays, which are indexed by mode.
  if (!m_pInsAll || !m_pCase || mode < 0 || mode >= CStg4Engine::MODE_COUNT) return;
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  m_arPrnValue.SetSize(60);
  static const char* const kModeBlock[] = {"5", "6", "7", "8"};
  static const char* const kModeTitle[] = {"（ 簡易照査 ）", "（ 基本照査 ）", "（マニュアルモード）", "（自動モード）"};
  SetPrintStr(0, kModeTitle[mode]);
  const bool arc = m_pCase->IsRepeatEnkoCase();
  if (mode <= 1) {
    SetPrintStr(50, "補強材と掘削底面の比高の設定");
    CString repeat = "繰り返し円弧計算";
    if (m_pCase->IsRepeatLineCase()) repeat.Replace("円弧", "直線");
    SetPrintStr(51, repeat);
    // An unset value prints a dash, not the no-value number.
    const bool height = e->GetTypeKussaku(mode) == 0;
    const double v = height ? e->GetHikou(mode) : e->GetSyanaga(mode);
    const char* label = height ? "比高" : "斜長";
    // Both formats give the figure five places, so the unit stays in the same column: 1.5 prints
    // as " 1.50m" and an unset value as "    -m".
    SetPrintStr(13, v == NO_VALUE ? ::Format("%s %5sm", label, "-") : ::Format("%s %5.2lfm", label, v));
  } else if (mode == 3) {
    SetPrintStr(50, "照査ピッチの設定");
  }
  const int c = m_pCase->GetKentouNQK(4);
  // A setting outside 0 to 2 is treated as 0, which keeps the index inside kCondBlocks. Setting 1
  // prints blocks 0 and 2.
  const int cond = c >= 0 && c <= 2 ? c : 0;
  SetPrintValue(14, e->GetPfs(), report::Digits(14, 2), 14);
  SetPrintValue(11, e->GetKyodo(), 3, 61);
  SetPrintValue(3, e->GetFutyaku(cond), 3, 42);
  SetPrintValue(4, e->GetFsa(cond), 5, 59);
  SetPrintValue(5, e->GetMyu(false), 4, 43);
  SetPrintValue(6, e->GetRamda(), 3, 44);
  static const char* const kCondBlocks[] = {"0,1", "0,2", "0,3"};
  m_pInsAll->SetPage(kSt401, 1, kCondBlocks[cond]);
  m_pInsAll->SetPage(kSt401, 1, kModeBlock[mode]);
  PrintGyokan(2);
  const char* head = arc ? "14" : "15";
  m_pInsAll->SetPage(kSt401, 1, head);

  const double fsp = e->GetPfs();
  double prevH = NO_VALUE;
  for (int i = 0; i < e->GetDanSize(mode); ++i) {
    CStg4DanInfo* dan = e->GetDanInfo(i, mode);
    // A missing step is skipped but keeps its number, since the row prints i + 1.
    if (!dan) continue;
    // Tested before the row is filled: the table is closed, and the head is repeated on the new
    // page.
    if (CheckPrintBottomOver(1300)) {
      m_pInsAll->SetPage(kSt401Rows, 1, "15");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(kSt401, 1, head);
    }
    SetPrintValueInt(30, i + 1, 3, 61);
    // The last argument is true only in mode 3, when the step has exactly the level of the row
    // printed before. Levels 10.0, 10.0 and 8.5 give false, true, false.
    FillConstructionStepRow(*this, *dan, fsp, arc, mode == 3 && i > 0 && dan->Hyoukou == prevH);
    prevH = dan->Hyoukou;
    m_pInsAll->SetPage(kSt401Rows, 1, "14");
  }
  // Mode 3 ends with its own block, which shows the required factor from slot 39. At a page break
  // its table is closed with block 15 like the others.
  if (mode == 3) {
    SetPrintValue(39, fsp, 6, 13);
    m_pInsAll->SetPage(kSt401Rows, 1, "8");
  } else {
    m_pInsAll->SetPage(kSt401Rows, 1, "15");
  }
}
