/*
 * Translates between menu ids and (stage, command) pairs, and from stage selection ids to stage
 * numbers. Both lookups scan the one table that StageCommands returns, so a new row reaches both
 * of them at once. Stages run from 0 to 4, but the selection ids cover only 1 to 4.
 */
#include "app/window/stage_commands.h"

namespace shell {

const std::vector<StageCommandEntry>& StageCommands() {
  // Built on the first call and kept until the program ends, so pointers returned by
  // FindStageCommand stay valid. The ids do not ascend along the rows, which rules out a binary
  // search.
  static const std::vector<StageCommandEntry> table = {
      {0, 1, 32885, "メイン画面"},
      {0, 2, 32817, "現場の設定"},
      {0, 3, 32886, "地形座標の入力"},
      {0, 4, 32780, "地層認識"},
      {0, 5, 32887, "土質定数"},
      {1, 1, 32782, "安定計算の条件"},
      {1, 2, 32800, "指定すべり安定計算"},
      {1, 3, 32784, "円弧(直線)範囲"},
      {1, 4, 32888, "C・φ逆算"},
      {1, 5, 32794, "繰り返し円弧(直線)計算"},
      {1, 6, 32785, "計算結果一覧"},
      {2, 1, 32796, "補強材の規格・条件"},
      {2, 2, 32801, "配置のり面の選択"},
      {2, 3, 32882, "補強材の配置条件"},
      {2, 4, 32797, "補強材の長さ条件"},
      {2, 5, 32874, "のり面工の条件"},
      {2, 6, 32802, "補強材の配置計算"},
      {2, 7, 32803, "配置結果一覧"},
      {2, 8, 32839, "補強材長さ調整"},
      {2, 9, 32875, "のり面工詳細設計"},
      {3, 1, 32804, "円弧(直線)範囲"},
      {3, 2, 32805, "繰り返し円弧(直線)計算"},
      {3, 3, 32806, "計算結果一覧"},
      {3, 4, 32807, "補強材長さ調整"},
      {3, 5, 32876, "のり面工詳細設計"},
      {4, 1, 32808, "施工時の照査条件"},
      {4, 2, 32815, "円弧(直線)範囲"},
      {4, 3, 32816, "簡易照査"},
      {4, 4, 32810, "照査結果（簡易照査）"},
      {4, 5, 32809, "基本照査"},
      {4, 6, 32813, "照査結果（基本照査）"},
      {4, 7, 32812, "マニュアルモード"},
      {4, 8, 32814, "照査結果（マニュアルモード）"},
      {4, 9, 32811, "自動モード"},
      {4, 10, 32818, "照査結果（自動モード）"},
  };
  return table;
}

const StageCommandEntry* FindStageCommand(UINT menuId) {
  for (const StageCommandEntry& e : StageCommands())
    if (e.menuId == menuId) return &e;
  return nullptr;
}

// Commands start at 1 in the table, so a pair with command 0 yields 0.
UINT StageCommandMenuId(int stage, int command) {
  for (const StageCommandEntry& e : StageCommands())
    if (e.stage == stage && e.command == command) return e.menuId;
  return 0;
}

// Relies on the four ids being consecutive: 32829 - 32827 + 1 gives stage 3.
int SelectedStageOf(UINT id) {
  return id >= ID_SELECT_STAGE1 && id <= ID_SELECT_STAGE4 ? static_cast<int>(id - ID_SELECT_STAGE1) + 1 : -1;
}

const char* StageMenuTitle(int stage) {
  switch (stage) {
    case 0: return "共通情報";
    case 1: return "１：安定解析";
    case 2: return "２：補強材の配置";
    case 3: return "３：補強後の安全率照査";
    case 4: return "４：施工中の安定解析";
    default: return "";
  }
}

}  // namespace shell
