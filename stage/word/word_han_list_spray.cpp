// The result lists of the sprayed families (sprayed, long-life reinforced-soil
// and Bask facings): a group of rows per facing range (product, thickness,
// length, member count) with a row per member row; no layout judgement.
#include "facing/check/han_result.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_rows.h"

// Builds the list shared by three thin entry points, which differ only in hKind, the format number
// passed on for the thickness. Per range it prepares five texts, puts them in the fields with
// setRange and leaves the member rows to HanListRangeRows, which calls back for page breaks, row
// contents and blanking. The range fields are set before the first block and again after a page
// break.
void CStagePrintWord::WordHanListSprayTable(CHanResultArray* array, const CString& slipName, int hKind) {
  using hanword::kListPageLines;
  const auto lists = hanword::RowsByRange(*array);
  HanListHead("ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ", array->GetTd(0), slipName);

  // Paired by index with texts, and setRange loops to a fixed 5, so all three change together.
  static const char* const kRangeFields[] = {"Ｒｎｇ", "ｎ", "ＦｒｍＴｙｐｅ", "ｈ", "ｌ"};
  for (int i = 0; i < array->GetSize(); ++i) {
    CHanResult* r = array->GetAt(i);
    // A null entry is the sole reason to skip a range; no validity test is made as in the frame
    // lists.
    if (!r) continue;
    const std::vector<int> rows = i < hanword::kRangeLists ? lists[i] : std::vector<int>();
    // Shown divided by 10, so 80 prints as 8. NO_VALUE is kept out of the division, as a tenth of
    // it would no longer match the marker.
    const double atusa = r->GetAtusa();
    const CString texts[] = {Format("%d", i + 1), SetWordInt(r->m_nHokyoNum, -2147483647 - 1),
                             SetWordStr(r->GetHanKikakuName()),
                             SetWordDbl(atusa == NO_VALUE ? NO_VALUE : atusa / 10.0, hKind),
                             SetWordDbl(r->m_dAreaL, 63)};
    auto setRange = [&] {
      for (int f = 0; f < 5; ++f) HanField(kRangeFields[f], texts[f]);
    };
    auto newPage = [&] {
      PageReturn();
      HanBlock("ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
    };
    setRange();
    if (rows.empty()) {
      // Once the page is full, the break comes after the first setRange, hence the second call for
      // the new page.
      if (kListPageLines - m_nLine <= 0) {
        newPage();
        setRange();
      }
      HanMemberRowNone();
      HanBlock("ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２", 1);
      continue;
    }
    HanListRangeRows(
        array, rows, "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ１", "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２",
        [&] {
          newPage();
          setRange();
        },
        [&](const CHanHokyo& row, int k, double previous) {
          HanMemberRow(row, k, SetWordDbl(row.m_dAreaPos - previous, 63), row.m_dTd);
        },
        [&] {
          for (const char* f : kRangeFields) HanField(f, "");
        });
  }
}

void CStagePrintWord::WordHanListSpraySub(CHanResultArray* array, const CString& slipName) {
  WordHanListSprayTable(array, slipName, 61);
}

void CStagePrintWord::WordHanListCjmSub(CHanResultArray* array, const CString& slipName) {
  WordHanListSprayTable(array, slipName, 61);
}

void CStagePrintWord::WordHanListBaskSub(CHanResultArray* array, const CString& slipName) {
  WordHanListSprayTable(array, slipName, 62);
}
