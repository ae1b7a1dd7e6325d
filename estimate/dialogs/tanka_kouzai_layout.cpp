// The templates of the steel and parts estimate-data dialogs: the hosts 4119
// and 4300, the steel page 4120 and the material pages 4170 and 4301.
#include <algorithm>
#include <vector>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/tanka_editor.h"
#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "platform/core/ui.h"

namespace {
using P4120 = CTankaKouzaiTankaPage;
using PMat = CTankaMaterialPageDlg;

// The per-metre grid: one row.
GridDesign KouzaiMGrid() {
  // The column order is tied to CTankaKouzaiTankaPage::TransferData, which addresses cells by
  // number: 1 name, 2 specification, 3 price.
  GridDesign d{.rows = 1};
  d.columns = {{.heading = "名称", .width = 17, .maxLen = 30},
               {.heading = "規格", .width = 24, .maxLen = 40},
               bugaed::NumCol("単価（円/m）", 10, 0, 0, 9999999)};
  return d;
}
// The per-piece grid: twenty lengths.
GridDesign KouzaiHonGrid() {
  GridDesign d{.rows = CTankaKouzai::kHonCount};
  // The length in column 3 moves the price to column 4, unlike the per-metre grid; TransferData
  // relies on both positions.
  d.columns = {{.heading = "名称", .width = 17, .maxLen = 30},
               {.heading = "規格", .width = 24, .maxLen = 40},
               bugaed::NumCol("長さ（m）", 7, 2, 0.01, 99.99),
               bugaed::NumCol("単価（円/本）", 10, 0, 0, 9999999)};
  return d;
}
// The designs are defined ahead of the templates because the templates take their addresses and
// measure grid heights from them. Initialisation within a file follows the order of definition.
const GridDesign kKouzaiMGrid = KouzaiMGrid();
const GridDesign kKouzaiHonGrid = KouzaiHonGrid();

DialogTemplate KouzaiTankaTemplate() {
  std::vector<ControlItem> v;
  // The position in this list is the stored type value, since button i gets the id IDC_TYPE_FIRST
  // + i and the page subtracts that base again. Reordering the texts would change the meaning of
  // saved data.
  const char* types[] = {"標準タイプ",   "自穿孔タイプ",   "その他（概算適用外）", "注入式ボルト",
                         "LL補強土工法", "クモの巣ネット", "注入式ボルト(SR型)"};
  v.push_back({CtlKind::GroupBox, -1, "ロックボルト鋼材のタイプ", 4, 4, 196, 54});
  for (int i = 0; i < 7; ++i) {
    // Three shown in a column; the four further types hidden beside them.
    const int x = i < 3 ? 12 : 110, y = 16 + 13 * (i < 3 ? i : i - 3);
    // Only the first button carries WS_GROUP, so all seven, hidden ones included, form one
    // exclusive group. Position example: i = 4 lies at x = 110, y = 16 + 13 * 1 = 29.
    const UINT style = WS_TABSTOP | (i == 0 ? UINT(WS_GROUP) : 0u) | (i >= 3 ? UINT(WS_HIDDEN) : 0u);
    v.push_back({CtlKind::RadioButton, P4120::IDC_TYPE_FIRST + i, types[i], x, y, 96, 10, style});
  }
  v.push_back({CtlKind::GroupBox, P4120::IDC_UNIT_GROUP, "ロックボルト鋼材単価の単位", 206, 4, 150, 54});
  // WS_GROUP ends the type group here; without it, choosing a unit would clear the chosen type.
  v.push_back({CtlKind::RadioButton, P4120::IDC_UNIT_M, "1m 当たりの単価を使用する", 214, 20, 136, 10, WS_TABSTOP | WS_GROUP});
  v.push_back({CtlKind::RadioButton, P4120::IDC_UNIT_HON, "１本当たりの単価を使用する", 214, 36, 136, 10, WS_TABSTOP});
  int y = 64;
  // WS_GROUP on this caption closes the group of the two unit buttons.
  v.push_back({CtlKind::Static, P4120::IDC_M_CAPTION, "●ロックボルト鋼材（1m当たり）", 4, y, 160, 9, WS_GROUP});
  y += 11;
  v.push_back(tankaed::ItemGridItem(P4120::IDC_M_GRID, &kKouzaiMGrid, 8, y, 1));
  // The next caption follows from the height of the grid just added, so a change to its rows moves
  // everything below it.
  y += v.back().cy + 6;
  v.push_back({CtlKind::Static, -1, "●ロックボルト鋼材（1本当たり）", 4, y, 160, 9});
  y += 11;
  // Ten of the twenty rows are visible; the others are reached by scrolling.
  v.push_back(tankaed::ItemGridItem(P4120::IDC_HON_GRID, &kKouzaiHonGrid, 8, y, 10));
  return bugaed::FitPage({P4120::IDD, "", 200, 100, v, DS_CHILD});
}

// The material grids: the roles' names as row headings (4170) or in the
// locked column "材料" after "適用" (4301).
const char* const kMaterialRoleNames[CTankaKouzai::kFuzokuCount] = {
    "ﾋﾞｯﾄ(土砂)", "ﾋﾞｯﾄ(岩盤)", "ｶｯﾌﾟﾗｰ", "ｼｰｽ", "ｽﾍﾟｰｻｰ", "角度台座", "頭部ﾌﾟﾚｰﾄ",
    "部品1",      "部品2",      "部品3",  "ﾅｯﾄ", "ﾍｯﾄﾞｷｬｯﾌﾟ", "防錆材"};
// Builds one grid for a run of consecutive roles. With parts set, two leading columns push the
// name to column 3, otherwise it is column 1; these must equal the firstCol the page classes pass
// to CTankaMaterialPageDlg. The five columns from there on keep the same order, so the button is
// column 5 or 7.
GridDesign MaterialGrid(int firstRole, int rows, bool parts) {
  GridDesign d{.rows = rows};
  if (parts) {
    d.columns.push_back({.heading = "適用", .width = 4, .type = GRID_TYPE_CHECK});
    d.columns.push_back({.heading = "材料", .width = 9, .type = GRID_TYPE_STATIC, .locked = true});
  } else {
    // Row numbers are off because the row heading holds the role name.
    d.rowNumbers = false;
    d.rowHeaderWidth = 9;
  }
  d.columns.push_back({.heading = "名称", .width = 17, .maxLen = 34});
  d.columns.push_back({.heading = "規格", .width = 22, .maxLen = 40});
  d.columns.push_back({.heading = "単位", .width = 4, .maxLen = 5});
  d.columns.push_back(bugaed::NumCol("単価（円）", 9, 0, 1, 9999999));
  d.columns.push_back({.heading = "選択", .width = 5, .type = GRID_TYPE_BUTTON});
  // Column 0 is the row heading. With firstRole 5, row 1 shows entry 5, "角度台座".
  for (int i = 0; i < rows; ++i) d.texts.push_back({parts ? 2 : 0, i + 1, kMaterialRoleNames[firstRole + i]});
  return d;
}
// The splits 0-4, 5-10 and 11-12 must agree with kMaterialGridPlaces in the material pages, which
// maps roles to grid rows with the same numbers.
const GridDesign kKouzaiBoltGrid = MaterialGrid(0, 5, false);
const GridDesign kKouzaiSimetukeGrid = MaterialGrid(5, 6, false);
const GridDesign kKouzaiToubuGrid = MaterialGrid(11, 2, false);
const GridDesign kPartsBoltGrid = MaterialGrid(0, 5, true);
const GridDesign kPartsSimetukeGrid = MaterialGrid(5, 6, true);
const GridDesign kPartsToubuGrid = MaterialGrid(11, 2, true);

DialogTemplate MaterialPageTemplate(UINT idd, const GridDesign* bolt, const GridDesign* simetuke,
                                    const GridDesign* toubu, bool parts) {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Static, -1, "鋼材に付属する各材料を設定してください。", 4, 6, 200, 9});
  int y = 20;
  const std::pair<const char*, std::pair<int, const GridDesign*>> grids[] = {
      {"●ロックボルト材料", {PMat::IDC_BOLT_GRID, bolt}},
      {"●締付材料", {PMat::IDC_SIMETUKE_GRID, simetuke}},
      {"●頭部処理材料", {PMat::IDC_TOUBU_GRID, toubu}},
  };
  // Collects the right edge of the widest grid, to which the picture button is aligned. The button
  // sits at the top but can only be added after the loop, once that edge is known.
  int right = 0;
  for (const auto& [caption, grid] : grids) {
    v.push_back({CtlKind::Static, -1, caption, 4, y, bugaed::TextWidth(caption), 9});
    y += 11;
    // Every row of the design is visible, so these grids need no scrolling.
    v.push_back(tankaed::ItemGridItem(grid.first, grid.second, 8, y, grid.second->rows));
    right = std::max(right, 8 + v.back().cx);
    y += v.back().cy + 4;
  }
  v.push_back({CtlKind::PushButton, PMat::IDC_PICTURES, "材料説明図", right - 60, 3, 60, 14, WS_TABSTOP});
  // The two legend lines start at y, which by now lies below the last grid.
  if (parts) {
    v.push_back({CtlKind::Static, -1, "適用ON  ・・・ 選択した補強材の登録材料を差替える (空白の場合は削除)", 8, y, 300, 9});
    v.push_back({CtlKind::Static, -1, "適用OFF ・・・ 選択した補強材の登録材料をそのまま使用", 8, y + 11, 300, 9});
  }
  return bugaed::FitPage({idd, "", 200, 100, v, DS_CHILD});
}

// The host: the tabs over the pages' rectangle, OK and ｷｬﾝｾﾙ below.
DialogTemplate TankaDataHostTemplate(UINT id, const char* caption, CSize pages) {
  // All positions derive from the page size. Pages of 300 x 200 give a tab control of 308 x 220 at
  // (6, 6), the frame at (10, 22), buttons at y = 22 + 200 + 10 = 232 and a host of 320 x 253.
  const int tabTop = 6, pageTop = tabTop + 16;
  const int cx = pages.cx + 20, btnY = pageTop + pages.cy + 10;
  std::vector<ControlItem> v = {
      {CtlKind::Tab, CTankaDataHostDlg::IDC_TAB, "", 6, tabTop, pages.cx + 8, pages.cy + 20, WS_TABSTOP},
      {CtlKind::Static, CTankaDataHostDlg::IDC_FRAME, "", 10, pageTop, pages.cx, pages.cy, WS_HIDDEN},
      {CtlKind::DefPushButton, IDOK, "OK", cx - 118, btnY, 54, 14, WS_TABSTOP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", cx - 60, btnY, 54, 14, WS_TABSTOP},
  };
  return {id, caption, cx, btnY + 21, v};
}

const DialogTemplate kKouzaiTankaTemplate = KouzaiTankaTemplate();
const DialogTemplate kKouzaiZairyouTemplate = MaterialPageTemplate(
    CTankaKouzaiZairyouPage::IDD, &kKouzaiBoltGrid, &kKouzaiSimetukeGrid, &kKouzaiToubuGrid, false);
const DialogTemplate kPartsZairyouTemplate = MaterialPageTemplate(
    CTankaPartsZairyouPage::IDD, &kPartsBoltGrid, &kPartsSimetukeGrid, &kPartsToubuGrid, true);
// The page templates must be defined before this one, as the host's size is worked out from them.
// A new page has to join this list as well as the host's constructor.
const DialogTemplate kKouzaiHostTemplate =
    TankaDataHostTemplate(CTankaKouzaiDlg::IDD, "鋼材の情報（概算工事費の算出用）",
                          bugaed::PagesSize({&kKouzaiTankaTemplate, &kKouzaiZairyouTemplate}));
const DialogTemplate kPartsHostTemplate = TankaDataHostTemplate(
    CTankaPartsDlg::IDD, "部品の情報（概算工事費の算出用）", bugaed::PagesSize({&kPartsZairyouTemplate}));
// The registrars come last, so that each template is complete when it is handed over during static
// initialisation.
const plat::DialogTemplateRegistrar kKouzaiTankaRegistered(kKouzaiTankaTemplate);
const plat::DialogTemplateRegistrar kKouzaiZairyouRegistered(kKouzaiZairyouTemplate);
const plat::DialogTemplateRegistrar kPartsZairyouRegistered(kPartsZairyouTemplate);
const plat::DialogTemplateRegistrar kKouzaiHostRegistered(kKouzaiHostTemplate);
const plat::DialogTemplateRegistrar kPartsHostRegistered(kPartsHostTemplate);
}  // namespace
