/*
 * Holds the layout of the five stage charts and draws them as bitmaps. A picture id is looked up
 * to give a stage, a colour group and the circle or straight-line variant; the stage selects boxes
 * and height, the group the fill, and the variant some of the texts. DrawFlowPicture draws
 * connecting lines first, then boxes and texts, and finally repaints each box's edge band. That
 * band ties this code to CFlowCtrl, which recognises the fill colours when it frames the current
 * command.
 */
#include "input/flow/flow_pictures.h"

#include <array>

#include "platform/core/dc.h"
#include "platform/core/desktop.h"

namespace flow {

namespace {
// Picture ids by stage: circles g = 0, 1, 2, then straight lines g = 0, 1, 2.
constexpr std::array<std::array<UINT, 6>, 5> kPictures = {{
    {299, 298, 297, 299, 298, 297},
    {309, 305, 301, 328, 327, 323},
    {310, 306, 302, 310, 306, 302},
    {311, 307, 303, 329, 325, 324},
    {300, 308, 304, 330, 326, 322},
}};
// Each height has to reach below the stage's lowest box: stage 2 ends at 545 within 600, stage 1
// at 395 within 400.
constexpr std::array<int, 5> kHeights = {400, 400, 600, 400, 500};

const char* BoxText(UINT command, bool straight) {
  switch (command) {
    case 32885: return "メイン画面";
    case 32817: return "現場の設定";
    case 32886: return "地形座標の入力";
    case 32780: return "地層認識";
    case 32887: return "土質定数";
    case 32782: return "安定計算の条件";
    case 32800: return "指定すべり計算";
    case 32784: return straight ? "直線範囲" : "円弧範囲";
    case 32888: return "C・φ逆算";
    case 32794: return straight ? "繰り返し直線計算" : "繰り返し円弧計算";
    case 32785: return "計算結果一覧";
    case 32796: return "規格・条件";
    case 32801: return "配置のり面";
    case 32882: return "配置条件";
    case 32797: return "長さ条件";
    case 32874: return "のり面工の条件";
    case 32802: return "配置計算";
    case 32803: return "配置結果一覧";
    case 32839: return "長さ調整";
    case 32875: return "のり面工詳細";
    case 32804: return straight ? "直線範囲" : "円弧範囲";
    case 32805: return straight ? "繰り返し直線計算" : "繰り返し円弧計算";
    case 32806: return "計算結果一覧";
    case 32807: return "長さ調整";
    case 32876: return "のり面工詳細";
    case 32808: return "照査条件";
    case 32815: return straight ? "直線範囲" : "円弧範囲";
    case 32816: return "簡易照査";
    case 32809: return "基本照査";
    case 32812: return "マニュアル";
    case 32811: return "自動モード";
    case 32810: case 32813: case 32814: case 32818: return "結果";
    case 32827: case 32828: case 32829: case 32830: return "次へ ▼";
    // An unlisted command gives a box without text.
    default: return "";
  }
}
}  // namespace

const std::vector<PaneItem>& PaneItems(int stage) {
  // The order within a stage matters, because DrawFlowPicture joins each item to the next one when
  // that lies lower. In the last stage this order makes separate branches: 32810 ends at 455 and
  // 32809 starts at 200, so no line joins them.
  static const std::array<std::vector<PaneItem>, 5> items = {{
      {{50, 10, 170, 45, 32885}, {50, 80, 170, 115, 32817}, {50, 150, 170, 185, 32886}, {50, 200, 170, 235, 32780},
       {50, 250, 170, 285, 32887}, {65, 320, 155, 355, 32827}},
      {{50, 10, 170, 45, 32782}, {10, 230, 110, 265, 32800}, {130, 110, 230, 145, 32784}, {130, 160, 195, 195, 32888},
       {130, 230, 230, 265, 32794}, {130, 280, 230, 315, 32785}, {65, 360, 155, 395, 32828}},
      {{50, 10, 170, 45, 32796}, {50, 60, 170, 95, 32801}, {50, 110, 170, 145, 32882}, {50, 160, 170, 195, 32797},
       {50, 210, 170, 245, 32874}, {50, 270, 170, 305, 32802}, {50, 320, 170, 355, 32803}, {50, 390, 170, 425, 32839},
       {50, 440, 170, 475, 32875}, {65, 510, 155, 545, 32829}},
      {{50, 10, 170, 45, 32804}, {50, 80, 170, 115, 32805}, {50, 130, 170, 165, 32806}, {50, 200, 170, 235, 32807},
       {50, 250, 170, 285, 32876}, {65, 320, 155, 355, 32830}},
      {{50, 10, 170, 45, 32808}, {50, 60, 170, 95, 32815}, {5, 130, 85, 165, 32816}, {5, 420, 60, 455, 32810},
       {55, 200, 135, 235, 32809}, {65, 420, 120, 455, 32813}, {110, 270, 190, 305, 32812}, {125, 420, 180, 455, 32814},
       {160, 320, 240, 355, 32811}, {185, 420, 240, 455, 32818}},
  }};
  static const std::vector<PaneItem> none;
  // Both vectors are static, so the returned reference stays valid; a stage out of range gets the
  // empty one.
  return stage >= 0 && stage < 5 ? items[static_cast<size_t>(stage)] : none;
}

COLORREF GroupColour(int group) {
  // These fills are also the case values of MarkColour in the flow control, so the two have to
  // change together.
  switch (group) {
    case 1: return RGB(207, 255, 207);
    case 2: return RGB(191, 255, 255);
    default: return RGB(255, 223, 159);
  }
}

PictureKind PictureOf(UINT bitmapId) {
  // The column holds both other values: 327 is found in row 1, column 4, giving stage 1, group 1,
  // straight. Stages 0 and 2 repeat their ids in both halves, so the first match reports circles;
  // none of their box texts depends on the variant.
  for (int stage = 0; stage < 5; ++stage)
    for (int v = 0; v < 6; ++v)
      if (kPictures[static_cast<size_t>(stage)][static_cast<size_t>(v)] == bitmapId) return {stage, v % 3, v >= 3};
  return {};
}

UINT PictureId(int stage, int group, bool straight) {
  if (stage < 0 || stage > 4 || group < 0 || group > 2) return 0;
  // The reverse of PictureOf: stage 1, group 1, straight reads column 4 and gives 327.
  return kPictures[static_cast<size_t>(stage)][static_cast<size_t>(group + (straight ? 3 : 0))];
}

int PictureHeight(int stage) { return stage >= 0 && stage < 5 ? kHeights[static_cast<size_t>(stage)] : 0; }

namespace {
// A line from the foot of one box to the head of a box below it.
void Connect(CDC& dc, const PaneItem& a, const PaneItem& b) {
  // A next box that is not lower starts a new branch and gets no line.
  if (b.top <= a.bottom) return;
  const int ax = (a.left + a.right) / 2, bx = (b.left + b.right) / 2;
  // The line bends halfway between the boxes. From {50, 10, 170, 45} to {10, 230, 110, 265} it
  // runs down x 110 from 45 to 137, across to x 60, then down to 229.
  const int mid = (a.bottom + b.top) / 2;
  dc.MoveTo(ax, a.bottom);
  dc.LineTo(ax, mid);
  dc.LineTo(bx, mid);
  dc.LineTo(bx, b.top - 1);
  dc.MoveTo(bx - 4, b.top - 6);  // the arrow head
  dc.LineTo(bx, b.top - 1);
  // One pixel further out than the left side, since LineTo leaves out its end point; both wings
  // then end level.
  dc.LineTo(bx + 5, b.top - 7);
}
}  // namespace

CBitmap DrawFlowPicture(UINT bitmapId) {
  const PictureKind kind = PictureOf(bitmapId);
  // An id missing from the table gives an empty bitmap; the test relies on a default PictureKind
  // having a negative stage.
  if (kind.stage < 0) return CBitmap();
  const int height = PictureHeight(kind.stage);
  const COLORREF fill = GroupColour(kind.group);
  const auto& items = PaneItems(kind.stage);
  auto surface = plat::CreateImage(kPictureWidth, height, RGB(255, 255, 255));
  CDC& dc = surface->DC();
  CPen line(PS_SOLID, 1, RGB(96, 96, 96));
  CPen* oldPen = dc.SelectObject(&line);
  // Writing i + 1 < size avoids the wrap that size - 1 would have on an empty list. The lines come
  // before the boxes, which then cover any overlap.
  for (size_t i = 0; i + 1 < items.size(); ++i) Connect(dc, items[i], items[i + 1]);
  CFont font;
  font.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, "ＭＳ ゴシック");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  for (const PaneItem& it : items) {
    // Rectangle leaves out its right and bottom edges, so the outline falls on left - 1 and on
    // right, outside the fill.
    dc.Rectangle(it.left - 1, it.top - 1, it.right + 1, it.bottom + 1);  // outline just outside the box
    dc.FillSolidRect(it.left, it.top, it.right - it.left, it.bottom - it.top, fill);
    const CString text = BoxText(it.command, kind.straight);
    const CSize ext = dc.GetTextExtent(text);
    // Centres the text by its measured size; text wider than the box would stick out equally on
    // both sides.
    dc.TextOut((it.left + it.right - ext.cx) / 2, (it.top + it.bottom - ext.cy) / 2, text);
  }
  // Font and pen are deselected before the local objects are destroyed.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  CBitmap bmp = surface->Bitmap();
  // The frame band of every box is the group colour on any surface: the
  // current command's frame is found by it.
  for (const PaneItem& it : items)
    for (int y = it.top; y < it.bottom; ++y)
      for (int x = it.left; x < it.right; ++x)
        if (x <= it.left + 2 || x >= it.right - 3 || y <= it.top + 2 || y >= it.bottom - 3) bmp.SetPixel(x, y, fill);
  return bmp;
}

}  // namespace flow
