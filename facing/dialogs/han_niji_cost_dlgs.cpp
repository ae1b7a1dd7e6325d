/*
 * Builds a family of read-only explanation dialogs from one static table of texts. During static
 * initialization each table entry is measured, laid out as grid designs plus a dialog template,
 * and registered under its id. When such a dialog opens, it looks its entry up again by template
 * id, writes the headings set on opening, raises rows with several lines and connects the button
 * to a further table. Both stages compute row heights with the same formula, so the two places
 * must be changed together.
 */
#include "facing/dialogs/han_niji_cost_dlgs.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
// One read-only grid: the headings of its template, those the dialog writes
// as it opens, and its body from column 1 (cells not listed stay empty).
struct NijiSheetGrid {
  // Must be unique within one dialog, because OnInitDialog finds the grid by it; different dialogs
  // reuse the same ids.
  int id;
  int cols;
  std::vector<std::pair<int, const char*>> heads;
  // Kept out of the grid design but measured with it, so that column widths and header height
  // already fit when OnInitDialog writes these texts. A column listed in both heads and openHeads
  // ends up with the text given here.
  std::vector<std::pair<int, const char*>> openHeads;
  std::vector<std::vector<const char*>> rows;
};

// One dialog of the table. The texts are held as bare pointers, so they must live as long as the
// program, as string literals do. When button is 0, buttonText and opens are not read.
struct NijiSheetSpec {
  UINT id;
  const char* caption;
  std::vector<const char*> before;  // text lines above the picture and the grids
  int bitmap;                       // the picture under them (0 none)
  std::vector<NijiSheetGrid> grids;
  std::vector<const char*> after;   // text lines under the grids
  int button;                       // the button that opens a further table (0 none)
  const char* buttonText;
  UINT opens;
};

using NijiHeads = std::vector<std::pair<int, const char*>>;

NijiHeads NijiHeadsFrom(std::vector<const char*> texts) {
  NijiHeads h;
  for (size_t i = 0; i < texts.size(); ++i) h.push_back({static_cast<int>(i) + 1, texts[i]});
  return h;
}

// The net laying of the spider, HD and power nets.
NijiHeads NijiNetLayingHeads() {
  return NijiHeadsFrom({"品目", "単位", "製品単価", "1m2当たり\nの価格", "1日当たり\nの施工量", "備考"});
}
NijiHeads NijiPsnConnectHeads(const char* product) {
  return NijiHeadsFrom({"品目", product, "頭部連結材\n取付工", "頭部締付工", "1基当たりの\n価格(合計)", "1日当たりの\n施工量(合計)"});
}
NijiHeads NijiPsnPlateHeads() {
  return NijiHeadsFrom({"品目", "受圧板\n製品単価", "シール材\n製品単価", "ボルト位置\n決め工", "受圧板設置工",
                        "受圧板モルタル\n充填工", "受圧板\n下地整形工", "1基当たりの\n価格(合計)", "1日当たりの\n施工量(合計)"});
}
// Heads two neighbouring columns: with col 4 the price goes to column 4 and the daily output to
// column 5, and the other columns get no heading from here.
NijiHeads NijiPriceOutputHeads(int col, const char* per) {
  return {{col, per}, {col + 1, "1日当たり\nの施工量"}};
}
// Column 6 is headed twice: the design holds the one-line text, and the two-line text replaces it
// on opening. The column is as wide as the longer form needs, and the header is two lines high
// from the start.
NijiSheetGrid NijiHaluGrid(int id) {
  return {id, 7, NijiHeadsFrom({"品目", "規格", "単位", "数量", "製品単価", "1組当たりの価格", "備考"}),
          {{6, "1組当たり\nの価格"}}, {{"合計"}}};
}
std::vector<std::vector<const char*>> NijiHeadRows() {
  return {{"φ300"}, {"φ350"}, {"φ400"}, {"φ450"}, {"φ500"}, {"φ600"}};
}

const std::vector<NijiSheetSpec>& NijiSheetSpecs() {
  using D = CHanNijiSheetDlg;
  // Built on the first call and never changed afterwards, so pointers to its entries stay valid.
  // Being local to the function, it is ready when the templates below ask for it during static
  // initialization. Ids must be unique, since NijiSheetFind returns the first match.
  static const std::vector<NijiSheetSpec> specs = {
      {1180, "解説：　クモの巣ネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, {}, NijiNetLayingHeads(),
         {{"高強度ネット", "ロール", "572,250", "7,085", "－", "1ロール/(3.5m×30m)、割増し係数は1.3とする"},
          {"接続具"}, {"法面清掃工"}, {"高強度ネット張工"}, {"合計", "m2", "－", "9,865", "77(m2/日)"}}},
        {D::IDC_GRID_B, 7, {},
         NijiHeadsFrom({"品目", "クモ用プレート\n製品単価", "アンカーピン\n材料費", "ざぶとん材\n製品単価", "さぶとん設置工",
                        "1基当たりの\n価格(合計)", "1日当たりの\n施工量(合計)"}),
         {{"CMPL-200"}, {"CMPL-400"}, {"CMPL-550"}}}},
       {}, 0, nullptr, 0},
      {1234, "解説：　HDネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, {}, NijiNetLayingHeads(),
         {{"HDネット"}, {"結束コイル"}, {"アンカーピン"}, {"法面清掃工"}, {"HDネット敷設工"}, {"合計"}}},
        {D::IDC_GRID_B, 7, {},
         NijiHeadsFrom({"品目", "HDプレート\n製品単価", "球座ナット\n製品単価", "HDプレート\n設置工(上部)",
                        "HDプレート\n設置工(下部)", "1基当たりの\n価格(合計)", "1日当たりの\n施工量(合計)"}),
         {{"HDP-50", "9,200", "890", "1,040(1日/100基)", "1,300(1.25日/100基)", "12,430", "44(基/日)"}, {"HDP-75"}}}},
       {}, 0, nullptr, 0},
      {1305, "解説：　パワーネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, {}, NijiNetLayingHeads(),
         {{"高強度ネット"}, {"接続具"}, {"法面清掃工"}, {"高強度ネット張工"}, {"合計"}}},
        {D::IDC_GRID_B, 7, {},
         NijiHeadsFrom({"品目", "スパイクプレート\n製品単価", "グラウンドマット\n製品単価", "締付け工",
                        "グラウンドマット\n設置工", "1基当たりの\n価格(合計)", "1日当たりの\n施工量(合計)"}),
         {{"スパイクプレート"}}}},
       {}, 0, nullptr, 0},
      {1239, "解説：　プレストネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, {}, NijiPsnConnectHeads("連結鋼棒\n製品単価"),
         {{"φ12.5 SS400"}, {"φ14.5 SS400"}, {"φ14.5 SNR490"}}},
        {D::IDC_GRID_B, 9, {}, NijiPsnPlateHeads(),
         {{"φ400", "17,880", "1,200", "1,827(100基/日)", "2,741(67基/日)", "1,043(100基/日)", "1,827(100基/日)", "26,518",
           "22(基/日)"},
          {"φ450"}, {"φ500"}, {"φ550"}, {"φ600"}, {"φ650"}, {"φ700"}, {"□750"}, {"□900"}}}},
       {}, 0, nullptr, 0},
      {1466, "解説：　プレストネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, {}, NijiPsnConnectHeads("連結ﾜｲﾔｰ\n製品単価"), {{"ワイヤーロープφ10"}, {"ワイヤーロープφ12"}}},
        {D::IDC_GRID_B, 9, {}, NijiPsnPlateHeads(), {{"φ400", "", "－"}}}},
       {}, 0, nullptr, 0},
      {1240, "解説：　ユニットネット工法の工事費内訳", {}, 0,
       {{D::IDC_GRID_B, 6, {},
         NijiHeadsFrom({"品目", "支圧板セット", "キャップセット", "シース", "頭部防錆材※", "1組当たりの\n価格(合計)"}),
         NijiHeadRows()},
        {D::IDC_GRID_C, 4, {}, NijiHeadsFrom({"品目", "支圧板セット", "CSナット", "1組当たりの\n価格(合計)"}),
         NijiHeadRows()}},
       {"ｸﾞﾘｯﾌﾟ、外周材、ﾕﾆｯﾄﾈｯﾄの価格は、ネット径 φ6.0、φ7.8 ごとに求めます。"},
       0, nullptr, 0},
      {1364, "ＧＴＦ受圧板工法の工事費内訳", {}, 0,
       {{D::IDC_GTF_PLATE, 5, {}, NijiPriceOutputHeads(4, "1基当たり\nの価格"), {{"ＧＴＦ受圧板"}, {"設置工"}, {"合計"}}},
        {D::IDC_GTF_ANCHOR, 5, {}, NijiPriceOutputHeads(4, "1本当たり\nの価格"), {{"ＧＴアンカーⅠ"}, {"設置工"}, {"合計"}}},
        {D::IDC_GTF_FRAME, 6, {}, NijiPriceOutputHeads(5, "1m2当たり\nの価格"),
         {{"ジオグリッド設置工"}, {"L型アンカーⅡ工"}, {"改良土吹付工"}, {"植生基材吹付工"}, {"合計"}, {"【1m当たり換算】"}}}},
       {}, D::IDC_GTF_DETAIL, "内訳", 1366},
      {1366, "GTフレーム工 内訳", {}, 0,
       {{D::IDC_GEOGRID, 5, {}, NijiPriceOutputHeads(4, "1m当たり\nの価格"),
         {{"ＧＴフォームⅠ"}, {"ＧＴフォームⅡ"}, {"設置工"}, {"合計"}}},
        {D::IDC_ANCHOR2, 5, {}, NijiPriceOutputHeads(4, "1本当たり\nの価格"), {{"ＧＴアンカーⅡ"}, {"設置工"}, {"合計"}}},
        {D::IDC_GRID_C, 6, {}, NijiPriceOutputHeads(4, "1m3当たり\nの価格"),
         {{"砂質土"}, {"ＧＴファイバーⅠ"}, {"ＧＴファイバーⅡ"}, {"セメント"},
          {"吹付工", "", "", "", "", "積算資料より算出\n(直高45m以下、圧送距離150m以下)"}, {"合計"}}}},
       {}, 0, nullptr, 0},
      {1419, "解説：　ウッド筋工（鉄筋挿入型）の工事費内訳", {}, 0,
       {{D::IDC_GRID_A, 6, NijiHeadsFrom({"品目", "単位", "製品単価", "1m当たりの価格", "1日当たりの施工量", "備考"}), {},
         {{"間伐材"}, {"ワイヤーロープ"}, {"施工量"}}}},
       {}, 0, nullptr, 0},
      {1470, "解説： HALUパネル工法の工事費内訳", {}, 0,
       {NijiHaluGrid(D::IDC_HALU_STANDARD), NijiHaluGrid(D::IDC_HALU_HALF), NijiHaluGrid(D::IDC_HALU_MARKING),
        NijiHaluGrid(D::IDC_HALU_JIG)},
       {}, 0, nullptr, 0},
      {1348, "解説：　LL補強土工法の単価設定方法", {}, 0,
       {{D::IDC_LL_GRID, 7, NijiHeadsFrom({"No", "名称", "単位", "数量", "単価", "金額", "備考"}), {},
         {{"①", "鉄筋挿入工(市場単価)"}, {"②"}, {"③"}, {"④"}, {"⑤"}, {"⑥", "のり面工(頭部Co)"},
          {"", "合計", "", "", "", "", "(①～⑥の合計)"}}}},
       {"①～⑤は補強材の挿入長によって変わり、⑥は法面工１基（補強材２本）当たりの固定価格です。",
        "LL補強土工法の製品単価には、固定部分の⑥を登録します。"},
       D::IDC_LL_EXAMPLE, "参考例", 1352},
      {1352, "参考例", {"(例.　呼び径D19の場合)"}, 1357, {}, {}, 0, nullptr, 0},
      {1262, "解説：　グリーンパネル", {"●製品紹介", "", "", "", "", ""}, 0, {}, {}, 0, nullptr, 0},
  };
  return specs;
}

const NijiSheetSpec* NijiSheetFind(UINT id) {
  for (const NijiSheetSpec& s : NijiSheetSpecs())
    if (s.id == id) return &s;
  return nullptr;
}

constexpr int kNijiSheetFirstLine = CHanNijiSheetDlg::IDC_FIRST_LINE;
// Text lines are numbered upwards from 6150 and the picture has 6170, so a dialog can hold at most
// 20 text lines, before and after together, without the ids meeting.
constexpr int kNijiSheetPicture = CHanNijiSheetDlg::IDC_PICTURE;
constexpr int kNijiSheetMargin = 7;

// The width of a text in grid characters (7 pixels): a full-width character
// takes about two, a half-width one (ASCII, half-width kana) one.
double NijiSheetTextChars(const char* text) {
  // Takes the widest line, not the sum. For "連結ﾜｲﾔｰ\n製品単価" the first line is 2 × 1.8 + 4 × 1 = 7.6
  // and the second 4 × 1.8 = 7.2, so the result is 7.6.
  double widest = 0, line = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    if (*p == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++p;
      continue;
    }
    // Decodes one UTF-8 character: the lead byte gives the length and its own low bits, and each
    // following byte adds six more. Without this, a three-byte kana would count as three
    // characters.
    unsigned code = *p;
    int len = 1;
    if (code >= 0xF0) len = 4, code &= 0x07;
    else if (code >= 0xE0) len = 3, code &= 0x0F;
    else if (code >= 0xC0) len = 2, code &= 0x1F;
    for (int i = 1; i < len && p[i]; ++i) code = (code << 6) | (p[i] & 0x3F);
    p += len;
    line += code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) ? 1.0 : 1.8;
  }
  return std::max(widest, line);
}

int NijiSheetLines(const char* text) { return 1 + static_cast<int>(std::count(text, text + std::char_traits<char>::length(text), '\n')); }

// Dialog units from pixels of the grid (rounded up).
int NijiSheetDluX(int px) { return (px * 4 + 5) / 6; }
// Three pixels make two units vertically, six make four horizontally. A text line of 14 pixels
// gives (28 + 2) / 3 = 10, rounded up from 9.33.
int NijiSheetDluY(int px) { return (px * 2 + 2) / 3; }

// Owns the designs and templates for the whole run. A template keeps plain pointers to its grid
// designs, and the registry gets a plain pointer to the template; holding them through unique_ptr
// keeps the addresses fixed while the vectors grow. designs is declared first, so it is destroyed
// after templates.
struct NijiSheetTemplates {
  std::vector<std::unique_ptr<GridDesign>> designs;
  std::vector<std::unique_ptr<DialogTemplate>> templates;

  NijiSheetTemplates() {
    for (const NijiSheetSpec& s : NijiSheetSpecs()) templates.push_back(std::make_unique<DialogTemplate>(Make(s)));
    for (const auto& t : templates) plat::RegisterDialogTemplate(t.get());
  }

  // The grid's design and its size in dialog units.
  const GridDesign* Design(const NijiSheetGrid& g, int* cx, int* cy) {
    auto d = std::make_unique<GridDesign>();
    d->rows = static_cast<long>(g.rows.size());
    d->headerRows = 1;
    d->rowHeaderCols = 0;
    d->rowNumbers = false;
    d->operationMode = GRID_OP_READ;
    std::vector<double> chars(static_cast<size_t>(g.cols), 4.0);
    int headLines = 1;
    auto widen = [&](int col, const char* text) {
      // Columns outside the grid are ignored, which keeps the index below in range.
      if (col < 1 || col > g.cols) return;
      chars[static_cast<size_t>(col - 1)] = std::max(chars[static_cast<size_t>(col - 1)], NijiSheetTextChars(text) + 1.0);
    };
    for (const auto* heads : {&g.heads, &g.openHeads})
      for (const auto& [col, text] : *heads) {
        widen(col, text);
        headLines = std::max(headLines, NijiSheetLines(text));
      }
    int bodyPx = 0;
    for (size_t r = 0; r < g.rows.size(); ++r) {
      int lines = 1;
      for (size_t c = 0; c < g.rows[r].size(); ++c) {
        widen(static_cast<int>(c) + 1, g.rows[r][c]);
        lines = std::max(lines, NijiSheetLines(g.rows[r][c]));
        if (*g.rows[r][c])
          d->texts.push_back({static_cast<long>(c) + 1, static_cast<long>(r) + 1, g.rows[r][c]});
      }
      // The height in pixels: one line gives 18, two lines give 32. OnInitDialog sets the same
      // height in points for rows of several lines.
      bodyPx += 4 + 14 * lines;
    }
    int widthPx = 4;
    for (int c = 1; c <= g.cols; ++c) {
      GridColumn col{.width = chars[static_cast<size_t>(c - 1)], .type = GRID_TYPE_STATIC, .locked = true};
      for (const auto& [hc, text] : g.heads)
        if (hc == c) col.heading = text;
      d->columns.push_back(col);
      // Seven pixels per character plus five fixed: the minimum width of 4 characters gives 33
      // pixels.
      widthPx += static_cast<int>(col.width * 7.0 + 5.0);
    }
    // A column's fixed 5 pixels do not grow with the face as dialog units do:
    // a unit more per column keeps a narrower face from scrolling the grid.
    *cx = NijiSheetDluX(widthPx) + g.cols + 4;
    *cy = NijiSheetDluY(4 + 14 * headLines + bodyPx + 4) + 2;
    designs.push_back(std::move(d));
    return designs.back().get();
  }

  // Text lines, the picture and the grids from the top, the buttons at the bottom.
  DialogTemplate Make(const NijiSheetSpec& s) {
    std::vector<ControlItem> c;
    int width = 180;
    std::vector<std::pair<const GridDesign*, std::pair<int, int>>> grids;
    for (const NijiSheetGrid& g : s.grids) {
      int cx = 0, cy = 0;
      const GridDesign* d = Design(g, &cx, &cy);
      grids.push_back({d, {cx, cy}});
      width = std::max(width, cx);
    }
    // A character of 7 pixels is 7 × 4 / 6 = 4.67 units, taken as 4.7. The lines after the grids
    // count too, since they share the same width.
    for (const auto* lines : {&s.before, &s.after})
      for (const char* text : *lines) width = std::max(width, static_cast<int>(NijiSheetTextChars(text) * 4.7) + 4);
    if (s.bitmap) width = std::max(width, 240);
    int y = kNijiSheetMargin;
    // Shared by the lines before and after the grids, so the ids run on without a gap. An empty
    // text still gets a control and its 12 units of height.
    int line = kNijiSheetFirstLine;
    for (const char* text : s.before) {
      c.push_back({CtlKind::Static, line++, text, kNijiSheetMargin, y, width, 10});
      y += 12;
    }
    if (s.bitmap) {
      c.push_back({CtlKind::Picture, kNijiSheetPicture, "", kNijiSheetMargin, y, width, 150});
      y += 156;
    }
    for (size_t i = 0; i < grids.size(); ++i) {
      const auto [cx, cy] = grids[i].second;
      c.push_back({CtlKind::Grid, s.grids[i].id, "", kNijiSheetMargin, y, cx, cy, 0, {}, grids[i].first});
      y += cy + 6;
    }
    for (const char* text : s.after) {
      c.push_back({CtlKind::Static, line++, text, kNijiSheetMargin, y, width, 10});
      y += 12;
    }
    y += 4;
    if (s.button) c.push_back({CtlKind::PushButton, s.button, s.buttonText, kNijiSheetMargin, y, 50, 15, WS_TABSTOP});
    c.push_back({CtlKind::DefPushButton, IDCANCEL, "閉じる", kNijiSheetMargin + width - 50, y, 50, 15, WS_TABSTOP});
    // For 1352, one text line moves y from 7 to 19, the picture to 175 and the gap to 179, so the
    // height is 179 + 15 + 7 = 201 and the width 240 + 14 = 254.
    return {s.id, s.caption, width + 2 * kNijiSheetMargin, y + 15 + kNijiSheetMargin, std::move(c)};
  }
};
const NijiSheetTemplates kNijiSheetTemplates;
}  // namespace

bool CHanNijiSheetDlg::Has(UINT id) { return NijiSheetFind(id) != nullptr; }

// An id missing from the table is still passed to the base class, but no picture title or button
// is set up.
CHanNijiSheetDlg::CHanNijiSheetDlg(UINT id, CWnd* parent) : CHanExplainDlg(id, parent) {
  const NijiSheetSpec* s = NijiSheetFind(id);
  if (!s) return;
  if (s->bitmap) SetPictureTitle(kNijiSheetPicture, s->caption);
  if (s->button) On(BN_CLICKED, s->button, [this, b = s->button] { OnOpen(b); });
}

BOOL CHanNijiSheetDlg::OnInitDialog() {
  CHanExplainDlg::OnInitDialog();
  if (const NijiSheetSpec* s = NijiSheetFind(GetTemplateId())) {
    for (const NijiSheetGrid& g : s->grids) {
      auto* grid = Item<CSpreadSheet60>(g.id);
      if (!grid) continue;
      for (const auto& [col, text] : g.openHeads) sheet::SetText(*grid, col, -1000, CString(text));
      // A cell of several lines makes its row as high as its lines.
      for (size_t r = 0; r < g.rows.size(); ++r) {
        int lines = 1;
        for (const char* text : g.rows[r]) lines = std::max(lines, NijiSheetLines(text));
        // Rows of one line keep the grid's own height. Two lines give 32 pixels, and 32 × 3 / 4 =
        // 24 points; the factor converts pixels at 96 per inch to points at 72.
        if (lines > 1) grid->SetRowHeight(static_cast<long>(r) + 1, (4 + 14 * lines) * 3.0 / 4.0);
      }
    }
  }
  return TRUE;
}

// Opens the further table modally above this one. The two entries with a button, 1364 and 1348,
// lead to entries without one, so the nesting stops at the second dialog.
void CHanNijiSheetDlg::OnOpen(int button) {
  const NijiSheetSpec* s = NijiSheetFind(GetTemplateId());
  if (!s || s->button != button) return;
  CHanNijiSheetDlg dlg(s->opens, this);
  dlg.DoModal();
}
