// The report of the slope-work reduction coefficient μ (のり面工低減係数,
// report type 4): the conditions of the fa-μ chart the person computed on
// stage 2, the formulas, the chart and the table of its points, from the
// template "TAL_MYU.docx".
#include "platform/core/word_module.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kMyuPageLines = 46;

// The blocks of a chart type: its conditions, the table's head and row.
struct MyuBlocks {
  const char* conditions;
  const char* head;
  const char* row;
};
const MyuBlocks kMyuByLength = {"ＺＰ＿ＲＥＤＵＣＥ＿ＬＥＮ", "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＥＮ",
                                "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＤＡＴＡ＿ＬＥＮ"};
const MyuBlocks kMyuByDistance = {"ＺＰ＿ＲＥＤＵＣＥ＿ＤＩＳＴ", "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＨＥＡＤ＿ＤＩＳＴ",
                                  "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＤＡＴＡ＿ＤＩＳＴ"};
}  // namespace

void CStagePrintWord::WordStage2Myu() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_MYU.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  CCalcFaMu* chart = m_pStage2 ? m_pStage2->GetFaMuPointer() : nullptr;
  HanBlock("ＺＰ＿ＲＥＤＵＣＥ", 2);
  // Only the two chart types exist; without a chart, or with a type the
  // chart does not know, the report is its title alone.
  const MyuBlocks* blocks = nullptr;
  if (chart && chart->GetCalcType() == 0) {
    blocks = &kMyuByLength;
    HanField("Ｌ１", SetWordDbl(chart->GetLStart(), 62));
    HanField("Ｌ２", SetWordDbl(chart->GetLEnd(), 62));
    HanField("Ｌｐ", SetWordDbl(chart->GetLPitti(), 62));
    HanField("Ａ", SetWordDbl(chart->GetArea(), 63));
    HanField("Ｓ１", SetWordDbl(chart->GetSStart(), 64));
  } else if (chart && chart->GetCalcType() == 1) {
    blocks = &kMyuByDistance;
    HanField("Ｌ１", SetWordDbl(chart->GetLStart(), 62));
    HanField("Ａ", SetWordDbl(chart->GetArea(), 63));
    HanField("Ｓ１", SetWordDbl(chart->GetSStart(), 64));
    HanField("Ｓ２", SetWordDbl(chart->GetSEnd(), 64));
    HanField("Ｓｐ", SetWordDbl(chart->GetSPitti(), 64));
  }
  if (blocks) {
    HanBlock(blocks->conditions, 8);
    HanBlock("ＺＰ＿ＲＥＤＵＣＥ＿ＰＡＲＡＭ", 7);
    CreateBitmapWord("GRAPH_MYU", CRect(0, 0, 600, 350));
    HanBlock("ＺＰ＿ＲＥＤＵＣＥ＿ＲＥＳＵＬＴ", 15);
    PageReturn();
    HanBlock("ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", 2);
    HanBlock(blocks->head, 2);
    // The rows the chart holds: a count beyond its arrays writes no rows of
    // nothing.
    const long count = chart->UsableCount();
    for (long i = 0; i < count; ++i) {
      if (m_nLine >= kMyuPageLines) {
        PageReturn();
        HanBlock(blocks->head, 2);
      }
      HanField("Ｎｏ", Format("%ld", i + 1));
      // Both the length and the distance are set; the row of the chart type
      // shows the one it needs.
      HanField("Ｌ", SetWordDbl(chart->GetValue(i), 62));
      HanField("Ｓ", SetWordDbl(chart->GetValue(i), 64));
      HanField("ｆａ", SetWordDbl(chart->GetFa(i), 65));
      HanField("μ", SetWordDbl(chart->GetMu(i), 65));
      HanBlock(blocks->row, 1);
    }
  }
  m_pWord->InsertBlock("Ｅｎｄ");
}
