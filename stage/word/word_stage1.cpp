// The stage-1 Word report (安定解析): the driver that runs the chapters of the
// ticked print items in their order and orientation, the cover and the
// title block.
#include "core/case/case.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
const char* const kStage1Portrait = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３";
const char* const kStage1Landscape = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３";
}  // namespace

void CStagePrintWord::WordStage1() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_ANTEI.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;

  // How a chapter's page is prepared: portrait recorded without a section
  // block, or a section of the orientation; either way a fresh page.
  enum Prep { Cover, Portrait, SlicePortrait, SliceLandscape };
  struct Chapter {
    int item;
    Prep prep;
    void (CStagePrintWord::*first)();
    void (CStagePrintWord::*second)();
  };
  static const Chapter kChapters[] = {
      {11, Cover, &CStagePrintWord::WordStage1Cover, nullptr},
      {0, Portrait, &CStagePrintWord::WordStage1GroundData, nullptr},
      {1, Portrait, &CStagePrintWord::WordStage1Repeat, nullptr},
      {2, Portrait, &CStagePrintWord::WordStage1RepeatList, nullptr},
      {4, SliceLandscape, &CStagePrintWord::WordStage1RepeatSliceParam, nullptr},
      {3, SlicePortrait, &CStagePrintWord::WordStage1RepeatSliceCoord, nullptr},
      {5, SlicePortrait, &CStagePrintWord::WordStage1RepeatSliceDetail, &CStagePrintWord::WordStage1RepeatSliceLoad},
      {6, SlicePortrait, &CStagePrintWord::WordStage1RepRev, nullptr},
      {7, SlicePortrait, &CStagePrintWord::WordStage1RepRevList, nullptr},
      {9, SliceLandscape, &CStagePrintWord::WordStage1RepRevSliceParam, nullptr},
      {8, SlicePortrait, &CStagePrintWord::WordStage1RepRevSliceCoord, nullptr},
      {10, SlicePortrait, &CStagePrintWord::WordStage1RepRevSliceDetail, &CStagePrintWord::WordStage1RepRevSliceLoad},
      {12, Portrait, &CStagePrintWord::WordStage1Specif, nullptr},
      {15, SliceLandscape, &CStagePrintWord::WordStage1SpecifSliceParam, nullptr},
      {14, SlicePortrait, &CStagePrintWord::WordStage1SpecifSliceCoord, nullptr},
      {16, SlicePortrait, &CStagePrintWord::WordStage1SpecifSliceDetail, &CStagePrintWord::WordStage1SpecifSliceLoad},
  };
  for (const Chapter& ch : kChapters) {
    if (!CanWord(1, ch.item)) continue;
    switch (ch.prep) {
      case Cover: m_nOrient = 1; break;
      case Portrait:
        m_nOrient = 1;
        CheckPageReturn(0, 1);
        break;
      case SlicePortrait:
        CheckPageOrient(1, kStage1Portrait);
        CheckPageReturn(0, 1);
        break;
      case SliceLandscape:
        CheckPageOrient(2, kStage1Landscape);
        CheckPageReturn(0, 1);
        break;
    }
    (this->*ch.first)();
    if (ch.second) (this->*ch.second)();
  }
  CheckPageOrient(1, kStage1Portrait);
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage1Cover() {
  HanField("ＣＯＶＥＲ", "安定解析");
  m_pWord->InsertBlock("ＺＰ＿ＣＯＶＥＲ");
  m_nLine = 46;  // the next chapter begins on a new page
}

void CStagePrintWord::WordStage1Title() {
  if (m_pCase) {
    HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
    HanField("Ｃａｓｅ", SetWordStr(m_pCase->GetName()));
    HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase->GetBikou()));
  }
  HanBlock("ＺＰ＿ＴＩＴＬＥ", 4);
}

