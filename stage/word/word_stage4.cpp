// The stage-4 Word report (施工中の安定解析): the conditions and the step table
// of the stage-4 engine's check mode, one section figure per excavation
// step, the input and result list of the construction-stage search and the
// slice tables of the selected step.
#include <climits>
#include <memory>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/water_line.h"
#include "core/section/suberi_work.h"
#include "core/stages/judgement.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/case_swaps.h"
#include "stage/word/stage_print_word.h"

using report_swaps::RepSlipSwap;
using report_swaps::ShapeSwap;
using report_swaps::SlipCopy;

namespace {
// Lines on a portrait and on a landscape page. They are compared with m_nLine to decide on a page
// break, so they have to agree with the template's page layout.
constexpr int kStage4PortraitLines = 46;
constexpr int kStage4LandscapeLines = 30;
// Upper limit for the figures of one report. They are numbered 0 to 39, and the number is part of
// both the picture name and the block name.
constexpr int kStage4MaxFigures = 40;

// "%d ～ %d" of the first and last member row placed (numbered from 1), or
// "－" when none is (a range that does not exist).
CString Stage4RowRange(const CStg4DanInfo& step, int* count) {
  // Rows 2 to 5 come back as "3 ～ 6". The starting values of -1 never reach the text, because a
  // count of zero returns the dash first.
  int low = -1, high = -1, n = 0;
  step.GetHokyozaiID(low, high, n);
  if (count) *count = n;
  if (n <= 0) return "－";
  return Format("%d ～ %d", low + 1, high + 1);
}
}  // namespace

CStg4Engine* CStagePrintWord::Stage4Engine() const { return m_pCase ? m_pCase->GetStg4EnginePtr() : nullptr; }

void CStagePrintWord::WordStage4() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_ANTEI.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  // Value 2 selects the temporary case, which sets print model 3; any other value, or no case,
  // gives the normal model 0. Stage 4 has no earthquake pass, so m_bQuake is cleared for the
  // shared writers.
  const bool temporary = m_pCase && m_pCase->GetKentouNQK(4) == 2;
  m_bKasetu = temporary ? 1 : 0;
  m_nModel = temporary ? 3 : 0;
  m_bQuake = 0;
  auto portrait = [this] { m_nOrient = 1; };
  auto section = [this](const char* block, int orient) {
    CheckPageOrient(orient, block);
    CheckPageReturn(0, 1);
  };
  if (CanWord(4, 8)) {
    portrait();
    WordStage4Cover();
  }
  // The position in this array is both the print item and the engine's check mode that the chapter
  // passes on, so the order must stay 0 easy, 1 basic, 2 manual, 3 automatic.
  void (CStagePrintWord::*const modes[4])() = {&CStagePrintWord::WordStage4Easy, &CStagePrintWord::WordStage4Basic,
                                                 &CStagePrintWord::WordStage4Manual, &CStagePrintWord::WordStage4Auto};
  for (int item = 0; item < 4; ++item) {
    if (!CanWord(4, item)) continue;
    portrait();
    CheckPageReturn(0, 1);
    (this->*modes[item])();
  }
  if (CanWord(4, 9)) {
    section("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２", 2);
    WordStage4Danmen();
  }
  // Makes the dialog's step the selected one. It must run after the section figures, which
  // overwrite m_nStage4Dan for each step, and before the slice chapters, which take their surface
  // from the engine's selected step.
  if (CStg4Engine* e = Stage4Engine()) {
    m_nStage4Dan = e->GetDlgDanInfoId();
    e->SetSelDanInfoPtr(e->GetDlgDanInfoPtr(), e->GetDlgDanInfoId());
  }
  if (CanWord(4, 4)) {
    section("ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２", 1);
    WordStage4RepeatList();
  }
  if (CanWord(4, 6)) {
    section("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３", 2);
    WordStage4RepeatSliceParam();
  }
  if (CanWord(4, 5)) {
    section("ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３", 1);
    WordStage4RepeatSliceCoord();
  }
  if (CanWord(4, 7)) {
    section("ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３", 1);
    WordStage4RepeatSliceDetail();
    WordStage4RepeatSliceLoad();
  }
  CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３");
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage4Cover() {
  HanField("ＣＯＶＥＲ", "施工中の安定解析");
  m_pWord->InsertBlock("ＺＰ＿ＣＯＶＥＲ");
  // Marks the page as full, so that the page check of the next chapter starts a new page.
  m_nLine = kStage4PortraitLines;
}

void CStagePrintWord::WordStage4Easy() {
  HanField("Ｗｏｒｋｉｎｇ", "簡易照査");
  WordStage4Inp();
  // This sets only fields; the block on the next line prints them. The manual and automatic modes
  // have no cut setting and go straight to their block.
  WordStage4Cut(0);
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＥＡＳＹ", 4);
  WordStage4ListManual(0);
}

void CStagePrintWord::WordStage4Basic() {
  HanField("Ｗｏｒｋｉｎｇ", "基本照査");
  WordStage4Inp();
  WordStage4Cut(1);
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＢＡＳＩＣ", 4);
  WordStage4ListManual(1);
}

void CStagePrintWord::WordStage4Manual() {
  HanField("Ｗｏｒｋｉｎｇ", "マニュアルモード");
  WordStage4Inp();
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ", 3);
  WordStage4ListManual(2);
}

void CStagePrintWord::WordStage4Auto() {
  HanField("Ｗｏｒｋｉｎｇ", "自動モード");
  WordStage4Inp();
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＡＵＴＯ", 3);
  WordStage4ListFree(3);
}

void CStagePrintWord::WordStage4Inp() {
  CStg4Engine* e = Stage4Engine();
  if (!e) return;
  const int k = m_pCase->GetKentouNQK(4);
  HanField("Ｍｏｄｅ", m_bKasetu ? "仮設" : "常時");
  HanField("Ｆｓｐ", SetWordDbl(e->GetPfs(), 14));
  HanField("σｃｋ", SetWordDbl(e->GetKyodo(), 61));
  // The two values are stored per load case 0 to 2. An index outside that range is never passed to
  // the engine; the field gets NO_VALUE instead.
  HanField("τｃ", SetWordDbl(k >= 0 && k <= 2 ? e->GetFutyaku(k) : NO_VALUE, 42));
  HanField("Ｆｓａ", SetWordDbl(k >= 0 && k <= 2 ? e->GetFsa(k) : NO_VALUE, 59));
  HanField("μ", SetWordDbl(e->GetMyu(false), 43));
  HanField("λ", SetWordDbl(e->GetRamda(), 44));
  HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ", 12);
}

void CStagePrintWord::WordStage4Cut(int mode) {
  CStg4Engine* e = Stage4Engine();
  if (!e) return;
  if (e->GetTypeKussaku(mode)) {
    HanField("Ｐｏｓ", "斜長");
    HanField("Ｌｅｎ", SetWordDbl(e->GetSyanaga(mode), 64));
  } else {
    HanField("Ｐｏｓ", "比高");
    HanField("Ｌｅｎ", SetWordDbl(e->GetHikou(mode), 64));
  }
  HanField("ＲｅｐＫｉｎｄ", m_pCase->IsRepeatEnkoCase() ? "繰り返し円弧計算" : "繰り返し直線計算");
}

void CStagePrintWord::WordStage4ListManual(int mode) { Stage4StepTable(mode, false); }
void CStagePrintWord::WordStage4ListFree(int mode) { Stage4StepTable(mode, true); }

// One table serves all four modes. The automatic mode calls it with free set and mode 3, which
// adds the mark for an unchanged elevation and the foot block.
void CStagePrintWord::Stage4StepTable(int mode, bool free) {
  CStg4Engine* e = Stage4Engine();
  if (!e) return;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const char* head = circle ? "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ" : "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ";
  HanBlock(head, 4);
  const CStg4DanInfo* before = nullptr;
  for (int s = 0; s < e->GetDanSize(mode); ++s) {
    const CStg4DanInfo* step = e->GetDanInfo(s, mode);
    if (!step) continue;
    // A new page starts once m_nLine reaches 45 of 46, and the heading is repeated there. The
    // check comes before the row's fields are filled, so a row never parts from its values.
    if (kStage4PortraitLines - m_nLine <= 1) {
      PageReturn();
      HanBlock(head, 4);
    }
    // Numbered by position and not by rows written: if the second entry is null, the table shows 1
    // and then 3.
    HanField("Ｓｔｅｐ", SetWordInt(s + 1, INT_MIN));
    HanField("Ｈ", SetWordDbl(step->Hyoukou, 34));
    HanField("Ｄｉｇ", Format("%2d段目掘削", step->DigStage));
    int rows = 0;
    const CString range = Stage4RowRange(*step, &rows);
    HanField("Ｄａｎ", rows > 0 ? Format("%d", rows) : CString("－"));
    // Dashes go in first, because fields would otherwise depend on the row before. Only a step
    // that has a result and is not hidden overwrites them.
    for (const char* f : {"Ｘ", "Ｙ", "ｒ", "Ｆｓ", "Ｊｕｄｇｅ"}) HanField(f, "-");
    HanField("ｎ１", range);
    if (step->IsKekka() && !step->Hide) {
      HanField("Ｘ", SetWordDbl(step->CenterX, 33));
      HanField("Ｙ", SetWordDbl(step->CenterY, 34));
      HanField("ｒ", SetWordDbl(step->Radius, circle ? 33 : 64));
      HanField("Ｆｓ", SetWordDbl(step->MinFs, 13));
      HanField("Ｊｕｄｇｅ", judge::FsVerdict(step->MinFs, e->GetPfs(), "-"));
    }
    // Compares with the last step written, skipping null entries. Elevations 12, 12, 10 give an
    // empty field, the mark, and an empty field. The first row clears the field explicitly.
    if (free && mode == 3 && before) HanField("ＨＭ", step->Hyoukou == before->Hyoukou ? "※" : "");
    if (free && mode == 3 && !before) HanField("ＨＭ", "");
    HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", 1);
    before = step;
  }
  if (free && mode == 3) HanBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordStage4Danmen() {
  CStg4Engine* e = Stage4Engine();
  if (!e) return;
  const int mode = e->GetCurSyousa();
  int first = CStageManage::GetPrnStartID();
  int last = CStageManage::GetPrnEndID();
  // Negative limits stand for an open range: with five steps and both limits at -1, steps 0 to 4
  // are drawn.
  if (first < 0) first = 0;
  if (last < 0) last = e->GetDanSize(mode) - 1;
  int n = 0;
  for (int j = first; j <= last && n < kStage4MaxFigures; ++j) {
    const CStg4DanInfo* step = e->GetDanInfo(j, mode);
    if (!step) continue;
    if (kStage4LandscapeLines - m_nLine <= 1) PageReturn();
    HanField("Ｓｔｅｐ", Format("%d 段目掘削", step->DigStage));
    HanField("ＳｔｅｐＮｏ", SetWordInt(j + 1, INT_MIN));
    HanField("Ｈ", SetWordDbl(step->Hyoukou, 34));
    HanField("Ｆｓ", step->Hide ? CString("-") : SetWordDbl(step->MinFs, 13));
    int rows = 0;
    HanField("ｎ１", Stage4RowRange(*step, &rows));
    HanField("Ｄａｎ", rows > 0 ? Format("%d", rows) : CString("－"));
    // Stored before the picture is requested, because the request itself carries only the figure
    // number and not the step.
    m_nStage4Dan = j;
    // Named by the figure count n and not the step index j, so a range starting at step 3 still
    // begins with figure 0. The block name below uses the same n in full-width digits.
    CreateBitmapWord(Format("DANMEN_WORKING_%d", n), CRect(0, 0, 1240, 760));
    m_pWord->InsertBlock("ＺＰ＿ＷＯＲＫＩＮＧ＿ＣＯＭＭＯＮ＿ＤＡＮＭＥＮＩＮＦＯ");
    HanBlock((CString("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＮＭＥＮ＿") + GetFullCharNum(n)).c_str(), 30);
    ++n;
  }
}

void CStagePrintWord::WordStage4RepeatList() {
  if (!m_pCase) return;
  CRepEngine* e = m_pCase->GetStg4RepEng();
  WordRepeatInpTitle();
  WordRepeatInpArcSet(e);
  WordRepeatInpPass(e);
  WordRepeatInpCrack();
  WordRepeatInpCalcWorking();
  WordRepeatInpOutput(e);
  WordRepeatInpBar();
  PageReturn();
  WordRepeatListWorking();
}

// The selected step's slip surface on the step's ground and water line for
// the time of one slice table; nothing without a selected step or slip.
void CStagePrintWord::Stage4SliceTable(const std::function<void(CSpSuberi*)>& table) {
  CStg4Engine* e = Stage4Engine();
  CStg4DanInfo* step = e ? e->GetSelDanInfoPtr() : nullptr;
  // The chapters work on a copy of the step's slip surface. Without a selected step or a surface
  // the writer is not called, so the chapter stays empty.
  std::unique_ptr<CSpSuberi> slip = step ? SlipCopy(step->MinSlip) : nullptr;
  if (!slip) return;
  // The swaps must stay named locals: they last until the writer has returned and are then
  // destroyed in reverse order, the slip first and the ground last.
  ShapeSwap ground(m_pCase, 1, step->Tikei);
  ShapeSwap water(m_pCase, 4, step->Suii);
  // The pointer is taken before the move, which leaves slip empty. Ownership goes to the swap
  // object, so the writer may use the pointer during the call but must not keep it.
  CSpSuberi* shown = slip.get();
  RepSlipSwap rep(m_pCase, std::move(slip));
  table(shown);
}

void CStagePrintWord::WordStage4RepeatSliceParam() {
  Stage4SliceTable([this](CSpSuberi* slip) {
    WordSliceParam("(施工時)", slip);
    PageReturn();
    WordSliceDanmen("施工時の円弧", "DANMEN_SLICE", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ");
  });
}

void CStagePrintWord::WordStage4RepeatSliceCoord() {
  Stage4SliceTable([this](CSpSuberi* slip) { WordSliceCoord("(施工時)", slip); });
}

void CStagePrintWord::WordStage4RepeatSliceDetail() {
  Stage4SliceTable([this](CSpSuberi* slip) {
    WordSliceDetail("(施工時)", slip);
    PageReturn();
    // The picture page is written inside the callback, so it appears only together with a slice
    // table; the stage-3 chapter writes its picture page even without one.
    WordSliceDetailPic();
  });
}

void CStagePrintWord::WordStage4RepeatSliceLoad() {
  Stage4SliceTable([this](CSpSuberi* slip) {
    // Reset for this chapter, so a flag left by an earlier one cannot bring in the picture page;
    // only the load call below can raise it.
    m_bSliceLoad = 0;
    if (m_bKasetu)
      WordSliceLoad(2, "(仮設 - 施工時)", slip);
    else
      WordSliceLoad(0, "(常時 - 施工時)", slip);
    if (m_bSliceLoad) {
      PageReturn();
      WordSliceLoadPic();
    }
  });
}
