/*
 * Holds the cost breakdowns as constant grid designs and places them in three read-only dialogs.
 * CostBreakdownGrid turns lines of text into a grid design, the templates point to those designs,
 * and the registrars at the end hand the templates to the platform. Totals and daily rates are
 * typed text, not calculated, so a changed price means changing its total by hand.
 */
#include "facing/dialogs/han_spray_explain_dlgs.h"

#include <array>

#include "platform/core/grid.h"
#include "platform/core/ui.h"

namespace {
using CostLine = std::array<const char*, 5>;  // item, unit, price, daily rate, remark

// The row count follows from the number of lines, and the first line becomes grid row 1. The
// second line of kBaskWash, for example, puts its price "350" at column 3, row 2.
GridDesign CostBreakdownGrid(const char* priceHeading, std::initializer_list<CostLine> lines) {
  GridDesign g = {
      .rows = static_cast<long>(lines.size()),
      .columns = {{.width = 18, .type = GRID_TYPE_STATIC, .locked = true},
                  {.width = 5, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
                  {.width = 9, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
                  {.width = 11, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
                  {.width = 40, .type = GRID_TYPE_STATIC, .locked = true}},
      .headerRows = 1,
      .rowHeaderCols = 0,
      .texts = {{1, -1000, "品目"}, {2, -1000, "単位"}, {3, -1000, priceHeading}, {4, -1000, "1日当たり\nの施工量"},
                {5, -1000, "備考"}},
      .operationMode = GRID_OP_READ,
  };
  long r = 0;
  for (const CostLine& line : lines) {
    ++r;
    // An empty string adds no text and leaves the cell blank. The test reads the first character,
    // so a line must give all five strings, with "" for a blank one; an omitted string would be a
    // null pointer.
    for (long c = 0; c < 5; ++c)
      if (line[static_cast<size_t>(c)][0]) g.texts.push_back({c + 1, r, line[static_cast<size_t>(c)]});
  }
  return g;
}

constexpr const char* kPerM2 = "1m2当たり\nの価格";
constexpr const char* kNotCounted = "拡張・補修工なしの場合は計上しない";
constexpr const char* kPerHead = "1箇所当たり\nの価格";
constexpr const char* kOnePerHead = "1箇所当たり1個使用";
constexpr const char* kHeadSource = "標準積算資料より算出（頭部処理1を計上する場合）";
// 2,350 × 1.4 = 3,290, the mesh price in both laying tables.
constexpr const char* kMeshPrice = "製品単価 2,350（円/m2）×1.4（割増率）";

// Prices add up, 710 + 350 = 1,060, but daily rates combine through the days per m2: 1 / (1/219 +
// 1/438) = 146.
const GridDesign kBaskWash = CostBreakdownGrid(kPerM2, {
    CostLine{"法面洗浄工A", "m2", "710", "219 (m2/日)", ""},
    CostLine{"法面洗浄工B", "m2", "350", "438 (m2/日)", kNotCounted},
    CostLine{"合計", "m2", "1,060", "146 (m2/日)", ""},
});
// The same rule gives 1,590 + 850 = 2,440 and 1 / (1/100 + 1/181) = 64.4, shown as 64.
const GridDesign kBaskCrack = CostBreakdownGrid("1m当たり\nの価格", {
    CostLine{"クラック拡張工", "m", "1,590", "100 (m/日)", kNotCounted},
    CostLine{"クラック補修工", "m", "850", "181 (m/日)", kNotCounted},
    CostLine{"合計", "m", "2,440", "64 (m/日)", ""},
});
// 760 + 3,870 = 4,630, and 219 and 135 m2 a day together make 83.5, shown as 84.
const GridDesign kBaskBase = CostBreakdownGrid(kPerM2, {
    CostLine{"モルタル面下地処理工", "m2", "760", "219 (m2/日)", ""},
    CostLine{"モルタル面表面処理工", "m2", "3,870", "135 (m2/日)", ""},
    CostLine{"合計", "m2", "4,630", "84 (m2/日)", ""},
});
// The laying work carries no price of its own here, so the total equals the mesh price.
const GridDesign kMortarLay = CostBreakdownGrid(kPerM2, {
    CostLine{"長寿金網敷設工", "m2", "－", "－", "モルタル吹付工の市場単価に含まれるため 0 で登録"},
    CostLine{"長寿金網", "m2", "3,290", "－", kMeshPrice},
    CostLine{"合計", "m2", "3,290", "－", ""},
});
// 2,190 + 4,600 + 2,700 = 9,490, with the D19 nut; the D22 nut at 3,300 would make it 10,090. The
// rate comes from 100 heads in 1.25 days, which is 80 a day.
const GridDesign kMortarHead = CostBreakdownGrid(kPerHead, {
    CostLine{"頭部処理2", "箇所", "2,190", "1.25日/100箇所", kHeadSource},
    CostLine{"長寿プレート", "個", "4,600", "－", kOnePerHead},
    CostLine{"長寿プレートナット", "個", "2,700", "－", "1箇所当たり1個使用, D19：2,700円（初期登録）、D22：3,300円"},
    CostLine{"合計", "箇所", "9,490", "80 (箇所/日)", ""},
});
// 1,080 + 3,290 = 4,370, and 100 m2 in 0.7 days is 142.9, shown as 143.
const GridDesign kSyokuseiLay = CostBreakdownGrid(kPerM2, {
    CostLine{"長寿金網敷設工", "m2", "1,080", "0.7日/100m2",
             "吹付なし型以外は植生基材吹付工の市場単価に含まれるため 0 で登録"},
    CostLine{"長寿金網", "m2", "3,290", "－", kMeshPrice},
    CostLine{"合計", "m2", "4,370", "143 (m2/日)", ""},
});
// 2,190 + 2,000 + 3,370 + 4,000 = 11,560.
const GridDesign kSyokuseiHead = CostBreakdownGrid(kPerHead, {
    CostLine{"頭部処理2", "箇所", "2,190", "1.25日/100箇所", kHeadSource},
    CostLine{"長寿プレート", "個", "2,000", "－", kOnePerHead},
    CostLine{"長寿キャップ付ナット", "個", "3,370", "－", kOnePerHead},
    CostLine{"網固定ブロック", "個", "4,000", "－", kOnePerHead},
    CostLine{"合計", "箇所", "11,560", "80 (箇所/日)", ""},
});

// The crack table is priced per metre; at the stated 1.0 m/m2 its 2,440 yen per metre also counts
// as 2,440 yen per m2. The close button is the default button and carries IDCANCEL.
const DialogTemplate kKaisetuBaskTemplate = {
    CHanKaisetuBaskDlg::IDD, "解説：　バスク工法wide(バスク吹付工)の工事費内訳", 420, 290,
    {
        {CtlKind::Static, -1, "バスク工法wideの工事費内訳は、以下のとおりです。", 7, 7, 406, 9},
        {CtlKind::Static, -1, "出典：バスク工法wide 積算資料", 7, 18, 406, 9},
        {CtlKind::Static, -1, "●洗浄工", 7, 32, 100, 9},
        {CtlKind::Grid, CHanKaisetuBaskDlg::IDC_GRID_WASH, "", 7, 42, 406, 56, 0, {}, &kBaskWash},
        {CtlKind::Static, -1, "●拡張・補修工", 7, 102, 100, 9},
        {CtlKind::Grid, CHanKaisetuBaskDlg::IDC_GRID_CRACK, "", 7, 112, 406, 56, 0, {}, &kBaskCrack},
        {CtlKind::Static, -1, "※数量は 1.0（m/m2）で算出します", 7, 170, 200, 9},
        {CtlKind::Static, -1, "●下地・表面処理工", 7, 184, 100, 9},
        {CtlKind::Grid, CHanKaisetuBaskDlg::IDC_GRID_BASE, "", 7, 194, 406, 56, 0, {}, &kBaskBase},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 363, 268, 50, 15, WS_TABSTOP},
    }};
// The spraying work has only a sentence, no grid, as its figures come from market unit prices. The
// grid ids are the same as in the vegetation dialog, which is a separate window.
const DialogTemplate kKaisetuCjmMortarTemplate = {
    CHanKaisetuCjmMortarDlg::IDD, "解説：　長寿命補強土(モルタル吹付型)の工事費内訳", 420, 250,
    {
        {CtlKind::Static, -1, "●吹付工", 7, 7, 100, 9},
        {CtlKind::Static, -1, "市場単価（モルタル吹付工）の金額および施工日数を初期登録しております。", 15, 18, 398, 9},
        {CtlKind::Static, -1, "●敷設工", 7, 32, 100, 9},
        {CtlKind::Grid, CHanKaisetuCjmMortarDlg::IDC_GRID_LAY, "", 7, 42, 406, 56, 0, {}, &kMortarLay},
        {CtlKind::Static, -1, "●頭部工", 7, 104, 100, 9},
        {CtlKind::Grid, CHanKaisetuCjmMortarDlg::IDC_GRID_HEAD, "", 7, 114, 406, 70, 0, {}, &kMortarHead},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 363, 228, 50, 15, WS_TABSTOP},
    }};
const DialogTemplate kKaisetuCjmSyokuseiTemplate = {
    CHanKaisetuCjmSyokuseiDlg::IDD, "解説：　長寿命補強土(植生型)の工事費内訳", 420, 260,
    {
        {CtlKind::Static, -1, "●吹付工", 7, 7, 100, 9},
        {CtlKind::Static, -1, "市場単価（植生基材吹付工）の金額および施工日数を初期登録しております。", 15, 18, 398, 9},
        {CtlKind::Static, -1, "※吹付なし型（自然侵入促進型）は吹付工の金額および施工日数を計上しないため 0 で登録しております。",
         15, 28, 398, 9},
        {CtlKind::Static, -1, "●敷設工", 7, 42, 100, 9},
        {CtlKind::Grid, CHanKaisetuCjmSyokuseiDlg::IDC_GRID_LAY, "", 7, 52, 406, 56, 0, {}, &kSyokuseiLay},
        {CtlKind::Static, -1, "●頭部工", 7, 114, 100, 9},
        {CtlKind::Grid, CHanKaisetuCjmSyokuseiDlg::IDC_GRID_HEAD, "", 7, 124, 406, 84, 0, {}, &kSyokuseiHead},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 363, 238, 50, 15, WS_TABSTOP},
    }};
// These follow the templates because objects in one file are constructed in the order written.
const plat::DialogTemplateRegistrar kKaisetuBaskRegistered(kKaisetuBaskTemplate);
const plat::DialogTemplateRegistrar kKaisetuCjmMortarRegistered(kKaisetuCjmMortarTemplate);
const plat::DialogTemplateRegistrar kKaisetuCjmSyokuseiRegistered(kKaisetuCjmSyokuseiTemplate);
}  // namespace
