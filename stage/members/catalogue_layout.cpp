/*
 * Holds the constant design and row names of the method grid, created once and shared by
 * reference.
 */
#include "stage/members/catalogue_layout.h"

namespace catalogue_layout {
const GridDesign& MethodGrid() {
  static const GridDesign design = {
      .rows = kMethods,
      .columns = {{.heading = "工法名", .width = 17, .type = GRID_TYPE_STATIC, .locked = true},
                  {.heading = "適用", .width = 4, .type = GRID_TYPE_CHECK}},
      .rowHeaderCols = 0,
      .rowNumbers = false,
  };
  return design;
}

const char* MethodName(int i) {
  // The position is the method type, so the order must not change; a shorter list would leave null
  // pointers at its end.
  static const char* const kNames[kMethods] = {
      "切土補強土工法", "HDネット工法",       "LL補強土工法",       "SERAC工法", "SPソイルネイル工法",
      "クモの巣ネット工法", "ノンフレーム工法", "プレストネット工法", "ユニットネット工法", "パワーネット工法",
      "ＧＴＦ受圧板工法", "ESネット工法",       "イーグルホールド工法", "ウッド筋工法（鉄筋挿入型）", "HALUパネル工法"};
  return i >= 0 && i < kMethods ? kNames[i] : "";
}
}  // namespace catalogue_layout
