/*
 * Builds a family of commentary dialogs from one table. During static initialisation each row of
 * FixedSpecs is laid out as a dialog template and registered under the row's id. When a dialog
 * opens, it finds its row again through its template id and loads the pictures named there, so id,
 * layout and pictures stay in step as long as they come from the same row. ShowFixedKaisetu opens
 * a commentary by id alone.
 */
#include "stage/conditions/kaisetu_fixed_dlg.h"

#include "platform/core/ui.h"
#include <memory>

#include "platform/core/dialog_helpers.h"
#include "platform/core/grid.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"

namespace {
using FixedKaisetu = CKaisetuFixedDlg;

// Selects the built-in table of a commentary and with it the place: Kouzou goes above the text
// lines, Parts below them.
enum class FixedGrid { None, Kouzou, Parts };
struct FixedSpec {
  UINT id;
  const char* caption;
  const char* citation;  // null: no "出典"
  // Each entry becomes its own control, 9 units high, so a long sentence has to be split by hand
  // over several entries.
  std::vector<const char*> lines;
  // 0 means no picture. bitmap2 gets a control only when bitmap is set too, because
  // MakeFixedTemplate tests both for the side-by-side layout.
  int bitmap = 0;
  int bitmap2 = 0;
  // Makes the close button end the dialog with IDOK instead of IDCANCEL.
  bool closeIsOk = false;
  FixedGrid grid = FixedGrid::None;
};

const std::vector<FixedSpec>& FixedSpecs() {
  // Being local to the function, the table is built on the first call, which already happens
  // during static initialisation. It is const and lives to the end of the program, so the pointers
  // FindSpec returns stay valid.
  static const std::vector<FixedSpec> specs = {
      {11513, "解説： イーグルホールド工法の打設角度", "イーグルホールド技術資料\n(株)テザック　令和元年7月 P.11", {}, 11518},
      {13027, "解説： HALUパネル工法工法の打設角度",
       "HALUパネル工法【設計・施工・積算マニュアル】(案)\n（株）エスイー　2021年5月 P.18",
       {"補強材はHALUパネルに対して直角に打設します。",
        "急勾配（1:0.2程度）ののり面では、注入材が孔から流れ出さないよう、",
        "打設角度を水平より10°以上下向きとします。",
        "パネルの開口により、φ90の削孔で直角から10°までの打設が可能です。"}},
      {11518, "解説： ウッド筋工法（鉄筋挿入型）の打設角度",
       "ウッド筋工表層崩壊防止強化版 設計・施工マニュアル\n(有)クスベ産業　平成25年4月 P.11", {}, 11524},
      {11443, "解説", nullptr,
       {"打設角度 α は、地表面の法線を入力した角度だけ上向き（負の角度は下向き）に傾けた角度です。",
        "α が 5.00°（初期値）未満となる場合は 5.00° とします。"},
       11446},
      {11512, "解説： イーグルホールド工法の配置", "イーグルホールド技術資料\n(株)テザック　令和元年7月 P.11", {}, 11517},
      {11473, "解説： ESネット工法の配置", "ESネット工法 技術・施工マニュアル\n神鋼建材工業(株)　平成26年7月 P.24", {},
       11472},
      {11457, "解説： ＧＴＦ受圧板工法の配置",
       "ＧＴＦ受圧板工法　設計・施工・積算資料\nイビデングリーンテック(株)　平成27年4月 P.11",
       {"打設間隔は、地盤工学会の地山補強土工法設計・施工マニュアルに従い、", "現場条件に合わせて計画します。"},
       11454},
      {13026, "解説： HALUパネル工法の配置",
       "HALUパネル工法【設計・施工・積算マニュアル】(案)\n（株）エスイー　2021年5月 P.18",
       {"縦間隔 1.2m × 横間隔 1.8m の矩形配置を基本とし、", "必要に応じて半間隔ずらした千鳥配置とします。"}, 13031},
      {11396, "解説： ユニットネット工法の配置", "ユニットネット工法 設計要領(案)\nユニットネット工法研究会　平成28年5月 P.31",
       {}, 11391, 0, true},
      {11517, "解説： ウッド筋工法（鉄筋挿入型）の配置",
       "ウッド筋工表層崩壊防止強化版 設計・施工マニュアル\n(有)クスベ産業　平成25年4月 P.11", {}, 11525},
      {11422, "解説：　SERAC板", "SERAC工法設計・施工指針・同解説\nSERAC工法協会　令和元年度版 P.14",
       {"S タイプ：削孔穴が１箇所の標準パネルで、補強材の水平間隔は 1800mm です。",
        "　　　　　（耐力は安定計算で確認してください。）",
        "D タイプ：S タイプと同じ形状で削孔穴が２箇所あり、必要抑止力が大きい場合に",
        "　　　　　用います。補強材の水平間隔は 900mm となります。"}},
      {11420, "解説：　構造図", nullptr,
       {"(参考重量 800kg/枚)", "表面の意匠パターンは、小岩模様、大岩模様、切石模様が用意されている。"}, 11430, 0, false,
       FixedGrid::Kouzou},
      {11401, "解説 ：移動層厚の算出方法 (ノンフレーム工法)", nullptr,
       {"移動層厚 L は、以下のように算出します。", "L = ΣLi ÷ n", "ただし、θi≦-10.0°の補強材は計算除外となります。"},
       11402, 0, true},
      {11400, "解説 ：すべり面傾斜角について (ノンフレーム工法)", nullptr,
       {"複合すべり：θ はすべり面形状から工法独自の経験則で求め、必要抑止力では各段の θi を 0.0° とします。",
        "円弧すべり：θ はすべり面の上端と下端を結ぶ平均勾配、θi は補強材ごとに算出します。",
        "　-10.0°＜θi＜0.0° は 0.0° とし、θi≦-10.0° の補強材は計算から除外します。"},
       11404, 11403, true},
      {11526, "解説： 特殊部品について", nullptr,
       {"特殊部品を使用すると、概算工事費では鋼材の第２鋼材情報の付属品に代えて、",
        "登録されている特殊部品の材料を計上します。",
        "特殊部品は、余長を考慮する場合の余長と、支圧応力度照査の基準となる",
        "プレートの幅と形状を決めます。"},
       0, 0, false, FixedGrid::Parts},
  };
  return specs;
}

const FixedSpec* FindSpec(UINT id) {
  for (const FixedSpec& s : FixedSpecs())
    if (s.id == id) return &s;
  return nullptr;
}

GridColumn FixedColumn(const char* heading, double width, long align = GRID_ALIGN_CENTER) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// Texts are given as column, row, text: {1, 2, "55"} stands in column 1 beside the row header {0,
// 2, "大岩"}.
const GridDesign kKouzouGrid = {
    .rows = 3,
    .columns = {FixedColumn("模様厚(mm)", 10)},
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{0, 1, "小岩"}, {0, 2, "大岩"}, {0, 3, "切岩"}, {1, 1, "35"}, {1, 2, "55"}, {1, 3, "60"}},
};
// Only the body rows are filled here. The headings of row 0 are written by
// CKaisetuPartsDlg::OnInitDialog.
const GridDesign kPartsGrid = {
    .rows = 5,
    .columns = {FixedColumn("", 22, GRID_ALIGN_LEFT), FixedColumn("", 8), FixedColumn("", 10), FixedColumn("", 8)},
    .headerRows = 1,
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts = {{1, 1, "UFOキャップ"}, {2, 1, "0.04"}, {3, 1, "150"}, {4, 1, "円形"},
              {1, 2, "ネイブルシステム"}, {2, 2, "0.03"}, {3, 2, "163"}, {4, 2, "円形"},
              {1, 3, "フラットキャップ"}, {2, 3, "0"}, {3, 3, "170"}, {4, 3, "円形"},
              {1, 4, "ベルキャップF"}, {2, 4, "0"}, {3, 4, "150"}, {4, 4, "角形"},
              {1, 5, "特殊部品を使用しない"}, {2, 5, "任意"}, {3, 5, "150"}, {4, 5, "角形"}},
};

// The template of a commentary: the picture (or two side by side) on top,
// then "出典" and the citation, then the lines, the table, the close button.
DialogTemplate MakeFixedTemplate(const FixedSpec& s) {
  const int width = 330;
  // The height is left at 0 until the running position y is known at the end. With one picture,
  // three lines and no citation, y goes 7, 173, 206; the button then stands at 210 and the height
  // becomes 230.
  DialogTemplate t{s.id, s.caption, width, 0, {}};
  int y = 7;
  if (s.bitmap && s.bitmap2) {
    t.controls.push_back({CtlKind::Picture, FixedKaisetu::IDC_PICTURE, "", 7, y, 155, 140});
    t.controls.push_back({CtlKind::Picture, FixedKaisetu::IDC_PICTURE2, "", 168, y, 155, 140});
    y += 146;
  } else if (s.bitmap) {
    t.controls.push_back({CtlKind::Picture, FixedKaisetu::IDC_PICTURE, "", 7, y, 316, 160});
    y += 166;
  }
  if (s.grid == FixedGrid::Kouzou) {
    // The template holds the grid's address, so the design must be an object that outlives it, as
    // the file-level constant does.
    t.controls.push_back({CtlKind::Grid, FixedKaisetu::IDC_GRID, "", 7, y, 120, 52, 0, {}, &kKouzouGrid});
    y += 58;
  }
  for (const char* line : s.lines) {
    t.controls.push_back({CtlKind::Static, -1, line, 7, y, 316, 9});
    y += 11;
  }
  if (s.grid == FixedGrid::Parts) {
    // The table is set 4 units lower and is 92 high, so advancing by 100 leaves 4 units below it.
    t.controls.push_back({CtlKind::Grid, FixedKaisetu::IDC_PARTS_GRID, "", 7, y + 4, 316, 92, 0, {}, &kPartsGrid});
    y += 100;
  }
  if (s.citation) {
    t.controls.push_back({CtlKind::GroupBox, -1, "出典", 7, y + 2, 316, 32});
    t.controls.push_back({CtlKind::Static, FixedKaisetu::IDC_CITATION, s.citation, 14, y + 13, 302, 18});
    y += 38;
  }
  // 330 - 57 puts the button at 273, so its right edge at 323 lines up with the 316-wide controls
  // that start at 7.
  t.controls.push_back({CtlKind::DefPushButton, s.closeIsOk ? IDOK : IDCANCEL, "閉じる", width - 57, y + 4, 50, 14, WS_TABSTOP});
  t.cy = y + 24;
  return t;
}

const std::vector<DialogTemplate>& FixedTemplates() {
  // Registration passes addresses of elements of this vector. It is therefore filled completely
  // first and never changed afterwards, since a later push_back could move the elements.
  static const std::vector<DialogTemplate> templates = [] {
    std::vector<DialogTemplate> out;
    for (const FixedSpec& s : FixedSpecs()) out.push_back(MakeFixedTemplate(s));
    return out;
  }();
  return templates;
}

// The constant exists for its initialiser, which registers the templates before a dialog can ask
// for them.
const bool kFixedTemplatesRegistered = [] {
  for (const DialogTemplate& t : FixedTemplates()) plat::RegisterDialogTemplate(&t);
  return true;
}();

const plat::PictureTitleEntry kFixedCommentaryPictures[] = {
    {11518, "イーグルホールド工法の打設角度"}, {11524, "ウッド筋工法の打設角度"}, {11446, "打設角度 α"},
    {11517, "イーグルホールド工法の配置"},   {11472, "ESネット工法の配置"},     {11454, "ＧＴＦ受圧板工法の配置"},
    {13031, "HALUパネル工法の配置"},         {11391, "ユニットネット工法の配置"}, {11525, "ウッド筋工法の配置"},
    {11430, "SERAC板 構造図"},               {11402, "移動層厚の算出"},         {11404, "複合すべり面の傾斜角"},
    {11403, "円弧すべり面の傾斜角"},
};
const plat::PictureTitles kFixedCommentaryPicturesRegistered(kFixedCommentaryPictures);
}  // namespace

std::vector<CKaisetuFixedDlg::Shown> CKaisetuFixedDlg::Pictures(UINT templateId) {
  std::vector<Shown> out;
  // An unknown id gives an empty list, so OnInitDialog then loads no picture.
  if (const FixedSpec* s = FindSpec(templateId)) {
    if (s->bitmap) out.push_back({IDC_PICTURE, s->bitmap});
    if (s->bitmap2) out.push_back({IDC_PICTURE2, s->bitmap2});
  }
  return out;
}

BOOL CKaisetuFixedDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  (void)kFixedTemplatesRegistered;
  for (const Shown& p : Pictures(GetTemplateId())) ChangePic(this, p.control, p.bitmap, 0, true);
  return TRUE;
}

BOOL CKaisetuPartsDlg::OnInitDialog() {
  CKaisetuFixedDlg::OnInitDialog();
  if (auto* grid = Item<CSpreadSheet60>(IDC_PARTS_GRID)) {
    const char* const headers[] = {"特殊部品", "余長\n(m)", "プレート幅\n(mm)", "プレート\n形状"};
    // Grid columns count from 1 and the array from 0, hence c - 1. Row 0 is the heading row, made
    // higher below because most headings take two lines.
    for (long c = 1; c <= 4; ++c) sheet::SetText(*grid, c, 0, CString(headers[c - 1]));
    grid->SetRowHeight(0, 24);
  }
  return TRUE;
}

bool ShowFixedKaisetu(UINT templateId) {
  std::unique_ptr<CDialog> dlg;
  // The parts commentary also has a row in FixedSpecs, so this test must come before the general
  // branch; opened there, its table would have no headings.
  if (templateId == CKaisetuPartsDlg::IDD) {
    dlg = std::make_unique<CKaisetuPartsDlg>();
  } else {
    if (!FindSpec(templateId)) return false;
    // The constructor of CKaisetuFixedDlg is protected, so a small derived class is needed to open
    // a template by its id.
    struct Fixed : CKaisetuFixedDlg {
      explicit Fixed(UINT id) : CKaisetuFixedDlg(id, nullptr) {}
    };
    dlg = std::make_unique<Fixed>(templateId);
  }
  dlg->DoModal();
  return true;
}
