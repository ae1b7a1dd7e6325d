#include "stage/conditions/condition_support.h"

#include "platform/core/picture_standin.h"
#include "platform/core/ui.h"
#include "platform/core/dc.h"
#include "platform/core/dialog.h"
#include "platform/core/gdi.h"

namespace cond {

int KohoBitmap(int kohoType) {
  static const int kBitmaps[15] = {11291, 11353, 11347, 11350, 11351, 11354, 11348, 11349,
                                   11352, 11447, 11458, 11466, 11498, 11519, 13030};
  // The type is the table index, so the entries must keep their order: type 2 gives 11347, while
  // 15 or -1 gives 0.
  return kohoType >= 0 && kohoType < 15 ? kBitmaps[kohoType] : 0;
}

int SlopeBitmap(int slopeUp) {
  switch (slopeUp) {
    case 1: return 11310;
    case 2: return 11309;
    default: return 11308;
  }
}

CString PictureTitle(int bitmapId) {
  struct Entry {
    int id;
    const char* title;
  };
  static const Entry kTitles[] = {
      {11291, "切土補強土工法"},   {11353, "HDネット工法"},       {11347, "LL補強土工法"},
      {11350, "SERAC工法"},        {11351, "SPソイルネイル工法"}, {11354, "クモの巣ネット工法"},
      {11348, "ノンフレーム工法"}, {11349, "プレストネット工法"}, {11352, "ユニットネット工法"},
      {11447, "パワーネット工法"}, {11458, "ＧＴＦ受圧板工法"},   {11466, "ESネット工法"},
      {11498, "イーグルホールド工法"}, {11519, "ウッド筋工法（鉄筋挿入型）"}, {13030, "HALUパネル工法"},
      {11308, "自動設定"},         {11310, "右上がり斜面"},       {11309, "左上がり斜面"},
      {13012, "円弧タイプ"},       {13011, "直線タイプ"},         {11161, "スライス最大幅を適用しない"},
      {11162, "円弧区間のみ適用"}, {11163, "全区間で適用"},       {11164, "h = 平均層厚"},
      {11165, "h = 最大層厚"},     {11140, "安定計算式"},         {13022, "直線すべりモード"},
      {13023, "直線すべり"},       {11346, "地域区分"},         {11574, "計画安全率の表（NEXCO）"},
      {11575, "計画安全率の表（災害復旧）"}, {11576, "計画安全率の表（道路土工）"},
      {11577, "計画安全率の表（ノンフレーム工法）"},
  };
  for (const Entry& e : kTitles)
    if (e.id == bitmapId) return e.title;
  // An unlisted id gets an empty title; DrawPicture still draws its panel, as it skips only id 0.
  return "";
}

void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight) {
  if (!dc || bitmapId == 0) return;
  plat::DrawPictureStandIn(dc, frame, PictureTitle(bitmapId), highlight);
}

BOOL CLinkLabel::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!CButton::SubclassDlgItem(id, parent)) return FALSE;
  font_.CreateFont(12, 0, 0, 0, 400, 0, 1, 0, 128, 0, 0, 0, 0, "ＭＳ Ｐゴシック");
  Invalidate();
  return TRUE;
}

void CLinkLabel::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = dis->pDC;
  if (!dc) return;
  CFont* old = dc->SelectObject(&font_);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 255));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(dis->rcItem.left, dis->rcItem.top, GetWindowText());
  // The old font goes back in, so that font_ is not left selected in the DC when the label
  // destroys it.
  dc->SelectObject(old);
}
}  // namespace cond
