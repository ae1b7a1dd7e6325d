// Page fitting of the Word report: the writers count the lines of the blocks
// they insert and break pages and change orientation here.
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
const char* const kPageBreakBlock = "ＳｅｔＲｅｔｕｒｎ";
const char* const kBlankLineBlock = "ＳｐａｃｅＬｉｎｅ２";
constexpr double kTwipsPerMm = 56.7;
}  // namespace

void CStagePrintWord::PageReturn() {
  if (m_pWord) m_pWord->InsertBlock(kPageBreakBlock);
  m_nLine = 0;
}

void CStagePrintWord::CheckPageReturn(int limit, int blanks) {
  if (limit == 0) {
    if (m_nLine != 0) PageReturn();
    return;
  }
  if (m_nLine > limit) {
    PageReturn();
    return;
  }
  for (int i = 0; i < blanks; ++i) {
    if (m_pWord) m_pWord->InsertBlock(kBlankLineBlock);
    ++m_nLine;
  }
}

void CStagePrintWord::KeepOnPage(int lines) {
  if (m_nLine != 0 && m_nLine + lines > kPortraitPageLines) PageReturn();
}

void CStagePrintWord::CheckPageOrient(int orient, const CString& sectionBlock) {
  if (m_nOrient != -1 && m_nOrient != orient) {
    if (m_pWord) m_pWord->InsertBlock(sectionBlock.c_str());
    m_nLine = 0;
  } else if (m_nOrient == -1 && m_pWord) {
    // Nothing is written in any orientation yet: the pages being written
    // take this one, which a section block would only give the pages after.
    m_pWord->SetOrientation(orient);
  }
  m_nOrient = orient;
}

void CStagePrintWord::PagePort() {
  if (m_pWord) m_pWord->SetOrientation(1);
  m_nLine = 0;
}

void CStagePrintWord::PageLand() {
  if (m_pWord) m_pWord->SetOrientation(2);
  m_nLine = 0;
}

void CStagePrintWord::SetPageMargin(int landscape, double top, double bottom, double left, double right,
                                    double header, double footer, double gutter) {
  auto twips = [](double mm) { return static_cast<int>(mm * kTwipsPerMm); };
  if (m_pWord)
    m_pWord->PageSetup(landscape ? 2 : 1, twips(top), twips(bottom), twips(left), twips(right), twips(header),
                       twips(footer), twips(gutter));
  if (landscape) {
    PageLand();
  } else {
    PagePort();
  }
}
