// The menu bar (menu 129) and the toolbar "ファイル" of the main window.
#include "app/application/app_command_ids.h"
#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"

namespace {
// Fills MenuItem by position (text, id, submenu). The empty braces mean no submenu; entries that
// have one are made with MenuItem::Popup instead.
MenuItem Item(const char* text, UINT id) { return {text, id, {}}; }
MenuItem Sep() { return MenuItem::Separator(); }

// Picks one stage's commands out of the shared table and keeps the table's order, so a command
// added there appears in the menu without a change here. For stage 2 the entries of all other
// stages are passed over; a stage without entries gives an empty popup.
std::vector<MenuItem> StageItems(int stage) {
  std::vector<MenuItem> items;
  for (const shell::StageCommandEntry& e : shell::StageCommands())
    if (e.stage == stage) items.push_back(Item(e.text, e.menuId));
  return items;
}
}  // namespace

// Returns the whole tree by value and attaches nothing; OnCreate hands it to SetMenu. An entry
// here only sends its id. BindCommands answers the ids of the case, comparison, flow chart,
// toolbar, help page, update and exit entries, while those of the view, the document and the
// application are left to the other command targets, so a new entry needs a handler as well as a
// line in this list.
std::vector<MenuItem> CMainFrame::BuildMenu() {
  using V = CTaluskView;
  // Holds the one entry for recent files, under the first id of their range; recent[0] is read
  // further down, so the vector must not be empty.
  std::vector<MenuItem> recent;
  recent.push_back(Item("最近使ったファイル", ID_FILE_MRU_FIRST));
  // The exchange with other programs stands in "データ互換", the sixth item
  // of the file menu; its last two items (a separator and the RR link) and
  // the last item of "編集(&E)", the fourth menu (the SERAC transfer), leave
  // the menu at start-up unless the program runs linked.
  MenuItem exchange = MenuItem::Popup(
      "データ互換", {Item("Pelmora からケース読込み", ID_READ_PELMORA_CASE), Sep(),
                     MenuItem::Popup("CADデータ形式", {Item("読み込み", ID_CAD_TERRAIN_READ), Item("保存", ID_DV5_EXPORT)}),
                     MenuItem::Popup("TAVIR共通地形データ（XML形式）",
                                     {Item("読み込み", ID_XML_TERRAIN_READ), Item("保存", ID_XML_TERRAIN_WRITE)}),
                     Sep(), Item("RR工法連携ファイル出力", ID_RR_EXPORT)});
  // Positions matter here and separators count. In the file menu four commands and a separator
  // stand before "データ互換", which gives it index 5; inside it the last separator and the RR entry
  // are 4 and 5. "編集(&E)" is index 3 of the bar and its transfer entry index 8. An entry put in
  // ahead of these moves them, and the removal at start-up has to move along. In the texts "&"
  // marks the access key, and what follows "\t" is only shown: it binds no key by itself.
  return {
      MenuItem::Popup("ファイル(&F)",
                      {Item("新規作成(&N)...\tCtrl+N", ID_FILE_NEW_PROJECT), Item("開く(&O)...\tCtrl+O", ID_FILE_OPEN_PROJECT),
                       Item("上書き保存(&S)...\tCtrl+S", ID_FILE_SAVE_PROJECT),
                       Item("名前を付けて保存(&A)...", ID_FILE_SAVE_PROJECT_AS), Sep(), exchange, Sep(),
                       Item("印刷(&P)...\tCtrl+P", V::ID_PRINT), Item("印刷ﾌﾟﾚﾋﾞｭｰ", V::ID_PRINT_PREVIEW),
                       Item("ﾌﾟﾘﾝﾀの設定...", ID_FRAMEWORK_PRINT_SETUP), Item("Word出力...", V::ID_WORD), Sep(),
                       recent[0], Sep(), Item("アプリケーションの終了(&X)", ID_APP_EXIT)}),
      MenuItem::Popup("ステージ(&T)", {MenuItem::Popup("共通情報", StageItems(0)),
                                       MenuItem::Popup(shell::StageMenuTitle(1), StageItems(1)),
                                       MenuItem::Popup(shell::StageMenuTitle(2), StageItems(2)),
                                       MenuItem::Popup(shell::StageMenuTitle(3), StageItems(3)),
                                       MenuItem::Popup(shell::StageMenuTitle(4), StageItems(4))}),
      MenuItem::Popup("表示(&V)",
                      {Item("拡大(&U)", V::ID_ZOOM_IN), Item("縮小(&D)", V::ID_ZOOM_ALL), Sep(),
                       Item("地層名表示", V::ID_SHOW_TISO_NAME), Item("補強材番号表示", V::ID_SHOW_NUMBER),
                       Item("円弧ABC表示", V::ID_SHOW_ABC), Item("のり面工の表示", V::ID_SHOW_HANRYOKU),
                       Item("足場の表示", V::ID_SHOW_ASIBA), Item("土質定数表の表示", V::ID_SHOW_DOSITU),
                       Item("ポンチ絵の表示", V::ID_SHOW_CARTOON), Sep(), Item("スライス図表示", V::ID_SHOW_SLICE),
                       Item("スライス情報", V::ID_SLICE_INFO), Sep(), Item("フローチャート", ID_VIEW_FLOW_CHART),
                       Item("ツールバー", ID_VIEW_TOOLBAR)}),
      MenuItem::Popup("編集(&E)",
                      {Item("ケースのクリア", ID_CASE_CLEAR), Item("ケースのコピー", ID_CASE_COPY),
                       Item("ケースの移動・編集", ID_CASE_MOVE), Sep(),
                       Item("比較表 Type1(数量のみ)", ID_COMPARE_TYPE1), Item("比較表 Type2(文章入力)", ID_COMPARE_TYPE2),
                       Sep(), Item("標準断面図の出力", ID_DV5_EXPORT),
                       Item("SERAC設計支援システムへ転送", ID_SERAC_TRANSFER)}),
      MenuItem::Popup("設定(&S)", {Item("数値の丸め", ID_SET_ROUNDING), Item("すべり面の延長方法", ID_SET_SLIDE_STRETCH),
                                   Item("計算条件の詳細設定", ID_CALC_CONDITIONS), Sep(),
                                   Item("指定強度の設定", CTaluskDoc::ID_SET_KYOUDO),
                                   Item("グリッドの設定", CTaluskDoc::ID_SET_GRID), Sep(),
                                   Item("土質定数の登録", ID_TISO_TABLE), Item("補強材の規格", ID_EDIT_KIKAKU),
                                   Item("特殊部品の規格", ID_EDIT_PARTS)}),
      MenuItem::Popup("のり面工(&P)", {Item("標準断面", ID_HAN_WAKU), Item("異形鉄筋", ID_HAN_TEKKIN),
                                       Item("箱抜き径", ID_HAN_HAKONUKI), Item("のり枠の許容応力度", ID_HAN_OURYOKU),
                                       Item("安全係数", ID_HAN_ANZEN), Item("吹付工", ID_HAN_FUKI),
                                       Item("長寿命補強土", ID_HAN_CJM), Item("バスク工法wide", ID_HAN_BASK),
                                       Item("２次製品の規格", ID_HAN_NIJI), Item("地盤の許容支持力", ID_HAN_SIJIRYOKU)}),
      MenuItem::Popup(
          "概算工事費(&C)",
          {MenuItem::Popup("歩掛", {Item("市場単価方式 （鉄筋挿入工）", ID_BUGA_SIJO),
                                    Item("国土交通省土木工事積算基準", ID_BUGA_KENSETUSYOU),
                                    MenuItem::Popup("ロックボルト", {Item("編成人員・機械運転", ID_BUGA_ROCKBOLT_0),
                                                                     Item("削孔工", ID_BUGA_ROCKBOLT_1),
                                                                     Item("削孔ツールス損耗", ID_BUGA_ROCKBOLT_2),
                                                                     Item("各工種", ID_BUGA_ROCKBOLT_3)}),
                                    Item("SPソイルネイル工法標準積算資料", ID_BUGA_SOILNAILS),
                                    Item("エアグラウトドリル工法積算資料", ID_BUGA_AIRGURAUTO),
                                    Item("ノンフレーム工法 標準積算資料(簡易方式)", ID_BUGA_NNF),
                                    Item("ユニットネット工法 標準積算資料(簡易方式)", ID_BUGA_UTN),
                                    Item("ESネット工法 標準積算資料(簡易方式)", ID_BUGA_ESN),
                                    Item("イーグルホールド技術資料(簡易方式)", ID_BUGA_EGH),
                                    Item("HALUパネル工法 標準積算資料(簡易方式)", ID_BUGA_HAL)}),
           MenuItem::Popup("単価", {Item("労務費、機械運転経費", ID_TANKA), Item("削孔ツールス損耗費", ID_TANKA_SONMOU),
                                    Item("使用材料費", ID_TANKA_ZAIRYOU)}),
           Sep(), Item("概算工事費の諸設定", ID_SETTEI)}),
      MenuItem::Popup("ヘルプ(&H)",
                      {MenuItem::Popup("マニュアル", {Item("操作編", ID_MANUAL), Item("概算工事費編", ID_MANUAL_ESTY)}),
                       Item("サポートページ", ID_HELP_SUPPORT), Item("建設情報サイト", ID_HELP_CIVIL_INFO),
                       Item("アップデート確認", ID_UPDATE_CHECK), Sep(), Item("バージョン情報...", ID_APP_ABOUT)}),
  };
}

// Describes the bar without creating it; OnCreate adds it ahead of the case bar. Its ids are those
// of the menu entries, so button and entry run the same command: ID_DV5_EXPORT, for one, stands
// here, in the CAD popup and in "編集(&E)", and a change to its handler shows in all three places.
ToolBarDef CMainFrame::FileToolBar() {
  using V = CTaluskView;
  ToolBarDef bar;
  bar.id = IDR_MAINFRAME;
  bar.title = "ファイル";
  // An id of 0 is a separator. The list has 21 places, separators included, at 3, 7, 10, 16 and
  // 19.
  bar.buttons = {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_SAVE_PROJECT, 0, V::ID_PRINT, V::ID_PRINT_PREVIEW,
                 V::ID_WORD, 0, V::ID_ZOOM_IN, V::ID_ZOOM_ALL, 0, V::ID_SHOW_SLICE, V::ID_SHOW_DOSITU,
                 V::ID_SHOW_CARTOON, V::ID_SHOW_HANRYOKU, V::ID_SHOW_ASIBA, 0, ID_COMPARE_TYPE1, ID_COMPARE_TYPE2, 0,
                 ID_DV5_EXPORT};
  // Runs parallel to the buttons, place by place, so each separator needs its empty text: "印刷" is
  // tip 4 because V::ID_PRINT is button 4. Leaving out one "" would give every later button its
  // neighbour's tip, so both lists have to grow together.
  bar.tips = {"新規", "開く", "保存", "", "印刷", "ﾌﾟﾚﾋﾞｭｰ", "Word", "", "拡大", "全体表示", "", "ｽﾗｲｽ図", "土質表",
              "ﾎﾟﾝﾁ絵", "のり面工", "足場", "", "比較表1", "比較表2", "", "CAD"};
  return bar;
}
