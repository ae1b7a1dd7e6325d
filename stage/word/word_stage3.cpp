// The stage-3 Word report (補強後の安全率照査): the driver with its three
// templates (the reinforcement chapters, the search and slice chapters, the
// facing check), the cover, the passes per load case, the check of the
// safety factor after reinforcement with its calculation, and the check
// against shear.
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_point.h"
#include "core/stages/judgement.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
const char* const kSt3Portrait2 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２";
const char* const kSt3Landscape2 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２";
const char* const kSt3Portrait3 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３";
const char* const kSt3Landscape3 = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３";
const char* const kSt3PortraitHan = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ";
constexpr int kSt3KohoSerac = 3;  // the SERAC construction method
const char* const kSt3ModeTexts[3] = {"常時", "地震時", "仮設"};

bool St3IsSet(double v) { return v != NO_VALUE && v != -NO_VALUE; }

// The items of the reinforcement report that show results after
// reinforcement; each stands on the stage-3 slip surface.
constexpr int kSt3ResultItems[] = {0, 2, 3, 4, 5, 6, 18};

// Whether the reinforcement report, asked for the results after
// reinforcement or for the list of the search's results (item 7), has none
// of its results to show because the stage-3 search has no registered slip
// surface, while that search has results to list. The printed report lists
// them then (its list of the check results comes after the member
// chapters); the Word report does the same rather than end on the
// arrangement as if it were finished.
bool St3SearchInPlaceOfResults(CStage3* stage, bool fromDialog) {
  if (fromDialog || !stage || stage->CanPrint(0) || !stage->CanPrint(7)) return false;
  if (CStageManage::GetPrnForm(3, 7)) return true;
  for (int item : kSt3ResultItems)
    if (CStageManage::GetPrnForm(3, item)) return true;
  return false;
}
}  // namespace

bool CStagePrintWord::Stage3WritesSearchList() {
  switch (CStageManage::GetPrnWordBoltHan(1)) {
    case 0: return St3SearchInPlaceOfResults(m_pStage3, CStageManage::IsPrintFromDlg() != 0);
    case 1: return CanWord(3, 7) != 0;
    default: return false;
  }
}

void CStagePrintWord::WordStage3() {
  if (!m_pWord || !m_pCase) return;
  // The slip surfaces of the passes: the dialog's, SERAC's two, or the
  // case's stage-3 one.
  if (m_bPrnFromDlg) {
    m_nSuberiN = m_nSuberiQ = 6;
  } else if (m_pCase->GetKohoType() == kSt3KohoSerac) {
    m_nSuberiN = 4;
    m_nSuberiQ = m_pCase->GetSuberiST3(5) ? 5 : 4;
  } else {
    m_nSuberiN = m_nSuberiQ = 3;
  }
  auto portrait = [this] { m_nOrient = 1; };
  auto pageCheck = [this] { CheckPageReturn(0, 1); };
  auto section = [this](const char* block, int orient) {
    CheckPageOrient(orient, block);
    CheckPageReturn(0, 1);
  };
  const int choice = CStageManage::GetPrnWordBoltHan(1);
  if (choice == 0) {
    m_pWord->OpenTemplate((m_strPath + "TAL_HOKYO.docx").c_str(), TRUE);
    if (!m_pWord->HasDocument()) return;
    if (CanWord(3, 17)) {
      portrait();
      WordStage3Cover();
    }
    const struct {
      int item;
      void (CStagePrintWord::*chapter)();
    } kPortrait[] = {{0, &CStagePrintWord::WordStage3AfterCheck},
                     {1, &CStagePrintWord::WordStage3Result},
                     {2, &CStagePrintWord::WordStage3Formula},
                     {3, &CStagePrintWord::WordStage3Resistance},
                     {4, &CStagePrintWord::WordStage3ResistanceList}};
    for (const auto& c : kPortrait) {
      if (!CanWord(3, c.item)) continue;
      portrait();
      pageCheck();
      (this->*c.chapter)();
    }
    if (CanWord(3, 18)) {
      section(kSt3Landscape2, 2);
      WordStage3ResistanceGraph();
    }
    if (CanWord(3, 5)) {
      section(kSt3Portrait2, 1);
      WordStage3ResistanceLength();
    }
    if (CanWord(3, 6)) {
      section(kSt3Portrait2, 1);
      WordStage3Shear();
    }
    CheckPageOrient(1, kSt3Portrait2);
    if (St3SearchInPlaceOfResults(m_pStage3, m_bPrnFromDlg)) {
      // The search's chapter is the stability report's.
      m_pWord->OpenTemplate((m_strPath + "TAL_ANTEI.docx").c_str(), TRUE);
      portrait();
      pageCheck();
      WordStage3RepeatList();
      CheckPageOrient(1, kSt3Portrait3);
    }
  } else if (choice == 1) {
    m_pWord->OpenTemplate((m_strPath + "TAL_ANTEI.docx").c_str(), TRUE);
    if (!m_pWord->HasDocument()) return;
    if (CanWord(3, 7)) {
      portrait();
      WordStage3RepeatList();
    }
    if (CanWord(3, 9)) {
      section(kSt3Landscape3, 2);
      WordStage3RepeatSliceParam();
    }
    if (CanWord(3, 8)) {
      section(kSt3Portrait3, 1);
      WordStage3RepeatSliceCoord();
    }
    if (CanWord(3, 10)) {
      section(kSt3Portrait3, 1);
      WordStage3RepeatSliceDetail();
      WordStage3RepeatSliceLoad();
    }
    CheckPageOrient(1, kSt3Portrait3);
  } else {
    m_pWord->OpenTemplate((m_strPath + HanTemplateName()).c_str(), TRUE);
    if (!m_pWord->HasDocument()) return;
    PreHanResultArray();
    if (CanWord(3, 14)) {
      // The list's pages are landscape; no section block is written for it.
      if (m_nOrient == -1) m_pWord->SetOrientation(2);
      m_nOrient = 2;
      WordHanList();
    }
    if (CanWord(3, 15)) {
      section(kSt3PortraitHan, 1);
      WordHanReport();
    }
    if (CanWord(3, 16)) {
      section(kSt3PortraitHan, 1);
      WordHanBarList();
    }
    CheckPageOrient(1, kSt3PortraitHan);
  }
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage3Cover() {
  HanField("ＣＯＶＥＲ", "補強後の安全率照査");
  m_pWord->InsertBlock("ＺＰ＿ＣＯＶＥＲ");
  m_nLine = 46;  // the next chapter begins on a new page
}

void CStagePrintWord::WordStage3Title() { WordStage1Title(); }

int CStagePrintWord::Stage3SlipIndex(int loadCase) const { return loadCase == 1 ? m_nSuberiQ : m_nSuberiN; }

void CStagePrintWord::Stage3Passes(const std::function<void(int)>& pass) {
  auto one = [&](int loadCase) {
    HanField("Ｍｏｄｅ", kSt3ModeTexts[loadCase]);
    pass(loadCase);
  };
  switch (m_nModel) {
    case 0: one(0); break;
    case 1: one(1); break;
    case 2:
      one(0);
      PageReturn();
      one(1);
      break;
    case 3: one(2); break;
    default: break;
  }
}

CRepPoint* CStagePrintWord::Stage3ResultPoint(int loadCase, std::unique_ptr<CRepPointHokyo>& own) {
  own.reset();
  if (!m_pCase) return nullptr;
  return CStage3::ResultPointOn(m_pCase, Stage3SlipIndex(loadCase), own);
}

void CStagePrintWord::Stage3PointPlace(CRepPoint* point) {
  if (m_pCase->IsRepeatEnkoCase()) {
    HanField("Ｘ", SetWordDbl(point->GetPoint().x, 33));
    HanField("Ｙ", SetWordDbl(point->GetPoint().y, 34));
    HanField("ｒ", SetWordDbl(point->GetRadius(), 63));
    return;
  }
  const CSuberiLineInfo& li = point->m_lineInfo;
  HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
  HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
  HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
  WordLineBendHead(li);
  if (St3IsSet(li.m_angle2)) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
}

void CStagePrintWord::Stage3ClearPlace(bool values) {
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  if (!values) return;
  // Without a result point the block shows no value of the block before.
  for (const char* f : {"Ｘ", "Ｙ", "ｒ", "ｒＡ"}) HanField(f, "");
}

void CStagePrintWord::WordStage3AfterCheck() {
  if (m_nModel < 0 || m_nModel > 3) {
    PageReturn();
    WordStage3AfterCheckCalc();
    return;
  }
  Stage3Passes([this](int loadCase) {
    WordStage2AfterCheckSub(loadCase);
    PageReturn();
  });
  WordStage3AfterCheckCalc();
}

void CStagePrintWord::WordStage2AfterCheckSub(int loadCase) {
  if (!m_pCase || !m_pCase->GetHkPattern(3)) return;
  const int k = loadCase == 1 ? 1 : 0;
  WordStage3Title();
  static const char* const kFigures[3] = {"DANMEN_RESULT_N", "DANMEN_RESULT_Q", "DANMEN_RESULT_K"};
  static const char* const kBlocks[3] = {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
                                         "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ"};
  CreateBitmapWord(kFigures[loadCase], CRect(0, 0, 960, 600));
  HanBlock(kBlocks[loadCase], 21);
  std::unique_ptr<CRepPointHokyo> own;
  CRepPoint* point = Stage3ResultPoint(loadCase, own);
  Stage3ClearPlace(true);
  for (const char* f : {"Ｆｓ", "ＦｓＡ", "Ｆｓｐ", "Ｓ", "Ｔ", "Ｓｒ"}) HanField(f, "");
  if (point) {
    auto* after = dynamic_cast<CRepPointHokyo*>(point);
    HanField("Ｆｓ", SetWordDbl(point->GetFs(k), 13));
    HanField("ＦｓＡ", SetWordDbl(after ? after->GetFsAfter(k) : NO_VALUE, 13));
    HanField("Ｆｓｐ", SetWordDbl(m_pCase->GetPFs(loadCase), 14));
    Stage3PointPlace(point);
    HanField("Ｓ", SetWordDbl(point->GetS(k), 28));
    HanField("Ｔ", SetWordDbl(point->GetT(k), 29));
    HanField("Ｓｒ", SetWordDbl(after ? after->GetSr(k) : NO_VALUE, 56));
  }
  if (m_pCase->IsRepeatEnkoCase()) {
    HanBlock("ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ", 11);
  } else {
    HanBlock("ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＬＩＮＥ", 16);
  }
}

void CStagePrintWord::WordStage3AfterCheckCalc() {
  HanField("（Ｓｌｉｄｅ）", "");
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＦＳ", 2);
  switch (m_nModel) {
    case 0: WordStage3AfterCheckCalcSub(0); break;
    case 1: WordStage3AfterCheckCalcSub(1); break;
    case 2:
      WordStage3AfterCheckCalcSub(0);
      WordStage3AfterCheckCalcSub(1);
      break;
    case 3: WordStage3AfterCheckCalcSub(2); break;
    default: break;
  }
}

void CStagePrintWord::WordStage3AfterCheckCalcSub(int loadCase) {
  if (!m_pCase || !m_pCase->GetHkPattern(3)) return;
  const int k = loadCase == 1 ? 1 : 0;
  std::unique_ptr<CRepPointHokyo> own;
  CRepPoint* point = Stage3ResultPoint(loadCase, own);
  for (const char* f : {"ＦｓＡ", "Ｓｈ", "Ｓｓ", "Ｓ", "Ｔ"}) HanField(f, "");
  if (point) {
    auto* after = dynamic_cast<CRepPointHokyo*>(point);
    HanField("ＦｓＡ", SetWordDbl(after ? after->GetFsAfter(k) : NO_VALUE, 13));
    HanField("Ｓｈ", SetWordDbl(after ? after->GetSh(k) : NO_VALUE, 54));
    HanField("Ｓｓ", SetWordDbl(after ? after->GetSs(k) : NO_VALUE, 55));
    HanField("Ｓ", SetWordDbl(point->GetS(k), 28));
    HanField("Ｔ", SetWordDbl(point->GetT(k), 29));
  }
  static const char* const kBlocks[3] = {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ"};
  // Without the earthquake check the normal case shows the block without
  // the earthquake terms.
  const int block = loadCase == 0 && !m_bQuake ? 2 : loadCase;
  HanBlock(kBlocks[block], 6);
}

void CStagePrintWord::WordStage3Shear() {
  Stage3Passes([this](int loadCase) { WordStage3ShearSub(loadCase); });
}

void CStagePrintWord::WordStage3ShearSub(int loadCase) {
  if (!m_pCase || !m_pCase->GetHkPattern(3)) return;
  const int k = loadCase == 1 ? 1 : 0;
  HanBlock("ＺＰ＿ＳＨＥＡＲ", 12);
  CString arc = m_bPrnFromDlg ? "円弧すべり" : "補強後最小安全率円弧";
  const bool circle = m_pCase->IsRepeatEnkoCase();
  if (!circle) arc.Replace("円弧", "直線");
  std::unique_ptr<CRepPointHokyo> own;
  CRepPoint* point = Stage3ResultPoint(loadCase, own);
  Stage3ClearPlace(true);
  for (const char* f : {"Ａｒｃ", "Ｐｒ", "τ", "Ｅｖａ"}) HanField(f, "");
  if (point) {
    auto* after = dynamic_cast<CRepPointHokyo*>(point);
    const double pr = point->GetPr(k);
    const double tau = after ? after->GetTau(k) : NO_VALUE;
    HanField("Ａｒｃ", arc);
    Stage3PointPlace(point);
    HanField("Ｐｒ", SetWordDbl(pr, 25));
    HanField("τ", SetWordDbl(tau, 58));
    HanField("Ｅｖａ", judge::ForceVerdict(pr, tau, ""));
  }
  if (circle) {
    HanBlock("ＺＰ＿ＳＨＥＡＲ＿ＣＨＥＣＫ", 11);
  } else {
    HanBlock("ＺＰ＿ＳＨＥＡＲ＿ＣＨＥＣＫ＿ＬＩＮＥ", 16);
  }
}
