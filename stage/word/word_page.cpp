// Page fitting of the Word report: the writers count the lines of the blocks
// they insert and break pages and change orientation here.
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
const char* const kPageBreakBlock = "ＳｅｔＲｅｔｕｒｎ";
const char* const kBlankLineBlock = "ＳｐａｃｅＬｉｎｅ２";
constexpr double kTwipsPerMm = 56.7;
// The portrait page's text width of the reports' templates: A4 (11906
// twips) less two margins of 20 mm (1134 twips each).
constexpr int kPortraitTextTwips = 11906 - 2 * 1134;
constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 dpi
constexpr int kTwipsPerLine = 315;
// What a line holding a picture adds under it: the descent of the 10.5 pt
// text (LibreOffice adds nothing, Word about 30 twips).
constexpr int kPictureDescentTwips = 60;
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

void CStagePrintWord::KeptBlock(const char* name, int lines) {
  KeepOnPage(lines);
  HanBlock(name, lines);
}

int CStagePrintWord::PictureLines(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  long long height = static_cast<long long>(heightPx) * kTwipsPerPixel;
  const long long width = static_cast<long long>(widthPx) * kTwipsPerPixel;
  if (width > kPortraitTextTwips) height = height * kPortraitTextTwips / width;
  return static_cast<int>((height + kPictureDescentTwips + kTwipsPerLine - 1) / kTwipsPerLine);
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
