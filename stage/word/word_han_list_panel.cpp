// The result lists of the secondary products: the panel list of every
// secondary kind but the HALU panel, and the HALU panel list written once
// per load model with the panel type picked per member row.
#include "core/case/case.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_rows.h"

namespace {
// The literal 37 in HalPanelRecord of the HALU report must stay equal to this value, or list and
// report would show different products.
constexpr int kHanKindHalu = 37;
}  // namespace

// Missing conditions are tolerated: kind becomes -1, the ordinary head block is used and spacings
// are plain distances. The data blocks are those of the frame list, so a change to them affects
// both lists.
void CStagePrintWord::WordHanListPanelSub(CHanResultArray* array, const CString& slipName) {
  using hanword::kListPageLines;
  const CHanJouken* j = HanConditions();
  const int kind = j ? j->GetHanType() : -1;
  const auto lists = hanword::RowsByRange(*array);
  const double td = array->GetTd(0);
  const char* head = j && j->IsNijiLlh() ? "ＺＰ＿ＬＬＨ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ";
  HanListHead("ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", head, td, slipName);
  const bool spiderNet = j && j->IsNijiKmn();

  // texts below must keep this order, since setRange pairs the two arrays by index and its loop
  // runs to a fixed 9; a new column needs a change in all three places.
  static const char* const kRangeFields[] = {"Ｒｎｇ", "Ｅｖａ", "ｎ", "ＦｒｍＴｙｐｅ", "Ｌ１", "Ｌ２", "ｈ", "Ａ", "ＴＡ"};
  for (int i = 0; i < array->GetSize(); ++i) {
    CHanResult* base = array->GetAt(i);
    if (!base || !base->IsValidWakuOnly()) continue;
    // An entry of another class still gets its row: r is null then, the product name stays empty
    // and the sizes, weight and strength are passed as NO_VALUE.
    auto* r = dynamic_cast<CHanResultNiji*>(base);
    const std::vector<int> rows = i < hanword::kRangeLists ? lists[i] : std::vector<int>();
    // Narrower than rows.empty(): a range of another kind without member rows is judged as an
    // ordinary range, though it prints the same single row below.
    const bool frameOnly = base->IsNijiGtf() && rows.empty();
    const CString eva = hanword::RangeJudgement(td, frameOnly, base, *array);
    const CDataNiji* product = r ? &r->m_Res.Niji : nullptr;
    const CString texts[] = {Format("%d", i + 1),
                             eva,
                             SetWordDbl(static_cast<double>(rows.size()), 61),
                             product ? SetWordStr(product->KikakuName) : CString(),
                             SetWordDbl(product ? product->Tate : NO_VALUE, 61),
                             SetWordDbl(product ? product->Yoko : NO_VALUE, 61),
                             SetWordDbl(product ? product->Atusa : NO_VALUE, 61),
                             SetWordDbl(r ? r->m_Res.GetA(kind) : NO_VALUE, 63),
                             SetWordDbl(r ? r->m_Res.GetTA(kind) : NO_VALUE, 62)};
    auto setRange = [&] {
      for (int f = 0; f < 9; ++f) HanField(kRangeFields[f], texts[f]);
    };
    auto newPage = [&] {
      PageReturn();
      HanBlock(head, 3);
    };
    setRange();
    if (frameOnly || rows.empty()) {
      // The fields were filled before the break, and the head block is written in between, so they
      // are filled once more for the new page.
      if (kListPageLines - m_nLine <= 0) {
        newPage();
        setRange();
      }
      // Replaces the count that setRange put here, so an empty range shows "-" instead of 0.
      HanField("ｎ", "-");
      HanMemberRowNone();
      HanBlock("ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２", 1);
      continue;
    }
    HanListRangeRows(
        array, rows, "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２",
        [&] {
          newPage();
          setRange();
        },
        [&](const CHanHokyo& row, int k, double previous) {
          // The spider net spans two rows: its spacing is twice the distance between them.
          const CString sv = !spiderNet ? SetWordDbl(row.m_dAreaPos - previous, 63)
                             : previous == 0.0 ? CString("-")
                                               : SetWordDbl(2.0 * (row.m_dAreaPos - previous), 63);
          // With rows at 1.0 and then 1.9, the second shows 0.9 in an ordinary list and 1.8 for
          // the spider net. When previous is 0, the ordinary list shows the row's own position and
          // the spider net "-".
          HanMemberRow(row, k, sv, row.m_dTd);
        },
        [&] {
          for (const char* f : kRangeFields) HanField(f, "");
        });
  }
}

// model selects four things that have to agree: the Td in the heading, the flags of the area
// judgement, the TA of the panel and the Td of the member row. Value 1 takes the second of each
// pair.
void CStagePrintWord::WordHanListHalSub(CHanResultArray* array, const CString& slipName, int model) {
  // The two HALU panel types: the first for a spacing of 1.8 m, the second otherwise.
  CDataNiji panels[2];
  // Without a case or a product table, panels keeps its two default records and the list is still
  // written.
  const CHanDBNiji* db = m_pCase ? m_pCase->GetHanManager()->m_pDBNiji : nullptr;
  if (db)
    for (int t = 0; t < 2; ++t) panels[t] = db->GetNijiData(kHanKindHalu, t);
  const auto lists = hanword::RowsByRange(*array);
  const double td = array->GetTd(model);
  HanListHead("ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", td, slipName);

  for (int i = 0; i < array->GetSize(); ++i) {
    CHanResult* r = array->GetAt(i);
    if (!r || !r->IsValidWakuOnly()) continue;
    const std::vector<int> rows = i < hanword::kRangeLists ? lists[i] : std::vector<int>();
    const CString rng = Format("%d", i + 1);
    CString eva;
    // The order of the tests matters: a missing Td gives "-" before the layout is looked at, and a
    // range that fails the layout check is marked as such without its strength being judged.
    if (td == NO_VALUE) {
      eva = "-";
    } else if (!r->CheckInHan(&array->m_aHokyo)) {
      eva = "配置×";
    } else {
      // Model 0 passes the flags 1, 0 and model 1 passes 0, 1, so one load model is judged per
      // list.
      eva = array->GetJudgeHalArea(i, model == 0 ? 1 : 0, model == 1 ? 1 : 0) ? "OK" : "OUT";
    }
    HanField("Ｒｎｇ", rng);
    HanField("Ｅｖａ", eva);
    HanListRangeRows(
        array, rows, "ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１", "ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２",
        [&] {
          PageReturn();
          HanBlock("ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", 3);
          HanField("Ｒｎｇ", rng);
          HanField("Ｅｖａ", eva);
        },
        [&](const CHanHokyo& row, int k, double previous) {
          // The comparison is exact: a stored 1.8 takes record 0, while 0.9 and any other value
          // take record 1.
          const CDataNiji& panel = panels[row.m_dSuihei == 1.8 ? 0 : 1];
          HanField("ＦｒｍＴｙｐｅ", SetWordStr(panel.KikakuName));
          HanField("Ｌ１", SetWordDbl(panel.Tate, 61));
          HanField("Ｌ２", SetWordDbl(panel.Yoko, 61));
          HanField("ｈ", SetWordDbl(panel.Atusa, 61));
          HanField("Ａ", SetWordDbl(panel.A, 63));
          HanField("ＴＡ", SetWordDbl(panel.TA[model == 1 ? 1 : 0], 62));
          // The quake Td of the row goes with model 1, matching the TA index just above.
          HanMemberRow(row, k, SetWordDbl(row.m_dAreaPos - previous, 63), model == 1 ? row.m_dTdQuake : row.m_dTd);
        },
        [&] {
          // Two fields suffice here, because the panel columns are filled anew for each member
          // row.
          HanField("Ｒｎｇ", "");
          HanField("Ｅｖａ", "");
        });
  }
}
