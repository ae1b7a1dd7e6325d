// The result lists of the sprayed families (sprayed, long-life reinforced-soil
// and Bask facings): a group of rows per facing range (product, thickness,
// length, member count) with a row per member row; no layout judgement.
#include "facing/check/han_result.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_rows.h"

void CStagePrintWord::WordHanListSprayTable(CHanResultArray* array, const CString& slipName, int hKind) {
  using hanword::kListPageLines;
  const CHanJouken* j = HanConditions();
  HanField("Ｆｒａｍｅ", j ? j->GetHanNameGroup("%s") : CString());
  HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", 3);
  const auto lists = hanword::RowsByRange(*array);
  HanField("Ｔｏ", SetWordDbl(hanword::ToOf(j, array->GetTd(0)), 63));
  HanField("Ｓｌｉｄｅ", slipName);
  HanBlock("ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ", 3);

  static const char* const kRangeFields[] = {"Ｒｎｇ", "ｎ", "ＦｒｍＴｙｐｅ", "ｈ", "ｌ"};
  for (int i = 0; i < array->GetSize(); ++i) {
    CHanResult* r = array->GetAt(i);
    if (!r) continue;
    const std::vector<int> rows = i < hanword::kRangeLists ? lists[i] : std::vector<int>();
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
      if (kListPageLines - m_nLine <= 0) {
        newPage();
        setRange();
      }
      for (const char* f : {"Ｎｏ", "ｂａｒＭ", "ｂａｒＤ", "ＳＨ", "ＳＶ", "Ｔｄ"}) HanField(f, "-");
      HanBlock("ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２", 1);
      continue;
    }
    double previous = 0.0;
    for (size_t n = 0; n < rows.size(); ++n) {
      if (kListPageLines - m_nLine <= 0) {
        newPage();
        setRange();
      }
      const int k = rows[n];
      const CHanHokyo* row = array->m_aHokyo[k];
      HanField("Ｎｏ", hanword::RowNo(k));
      HanField("ｂａｒＭ", SetWordStr(row->m_strZaisitu));
      HanField("ｂａｒＤ", SetWordStr(row->m_strKei));
      HanField("ＳＨ", SetWordDbl(row->m_dSuihei, 63));
      HanField("ＳＶ", SetWordDbl(row->m_dAreaPos - previous, 63));
      HanField("Ｔｄ", SetWordDbl(row->m_dTd, 63));
      previous = row->m_dAreaPos;
      const bool closing = n + 1 == rows.size() || kListPageLines - m_nLine <= 1;
      HanBlock(closing ? "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２" : "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ１", 1);
      for (const char* f : kRangeFields) HanField(f, "");
    }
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
