// The main window's menu as start-up leaves it: its popups in order, the
// "編集(&E)" popup and the "データ互換" submenu of the file menu, and the menu
// paths the program's messages send the engineer to.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

// The texts of a popup's items; separators as "-".
std::vector<std::string> ItemTexts(const std::vector<MenuItem>& items) {
  std::vector<std::string> out;
  for (const MenuItem& m : items) out.push_back(m.IsSeparator() ? "-" : m.Label().str());
  return out;
}
std::vector<UINT> ItemIds(const std::vector<MenuItem>& items) {
  std::vector<UINT> out;
  for (const MenuItem& m : items) out.push_back(m.id);
  return out;
}
// A label without its access key: "設定(&S)" gives "設定".
std::string WithoutAccessKey(std::string label) {
  const size_t amp = label.find("(&");
  return amp == std::string::npos ? label : label.substr(0, amp);
}

class MainMenu : public ShellFixture {};

TEST_F(MainMenu, PopupsEditMenuAndTheExchangeSubmenu) {
  const std::vector<MenuItem>& menu = frame_->GetMenu();
  EXPECT_EQ(ItemTexts(menu), (std::vector<std::string>{"ファイル(&F)", "ステージ(&T)", "表示(&V)", "編集(&E)", "設定(&S)",
                                                   "のり面工(&P)", "概算工事費(&C)", "ヘルプ(&H)"}));
  ASSERT_GE(menu.size(), 4u);
  // The fourth popup without the SERAC transfer (start-up took it out).
  const MenuItem& edit = menu[3];
  EXPECT_EQ(ItemTexts(edit.items), (std::vector<std::string>{"ケースのクリア", "ケースのコピー", "ケースの移動・編集", "-",
                                                         "比較表 Type1(数量のみ)", "比較表 Type2(文章入力)", "-",
                                                         "標準断面図の出力"}));
  EXPECT_EQ(edit.items.back().id, static_cast<UINT>(ID_DV5_EXPORT));
  // The sixth item of the file menu is "データ互換" with every exchange command;
  // the RR link and its separator are gone, and none stands directly in the file menu.
  const MenuItem& file = menu[0];
  ASSERT_GE(file.items.size(), 6u);
  const MenuItem& exchange = file.items[5];
  EXPECT_EQ(exchange.Label(), "データ互換");
  EXPECT_EQ(ItemTexts(exchange.items), (std::vector<std::string>{"Pelmora からケース読込み", "-", "CADデータ形式",
                                                             "TAVIR共通地形データ（XML形式）"}));
  ASSERT_EQ(exchange.items.size(), 4u);
  EXPECT_EQ(exchange.items[0].id, static_cast<UINT>(ID_READ_PELMORA_CASE));
  EXPECT_EQ(ItemIds(exchange.items[2].items), (std::vector<UINT>{ID_CAD_TERRAIN_READ, ID_DV5_EXPORT}));
  EXPECT_EQ(ItemIds(exchange.items[3].items), (std::vector<UINT>{ID_XML_TERRAIN_READ, ID_XML_TERRAIN_WRITE}));
  for (UINT id : ItemIds(file.items))
    for (UINT moved : {ID_READ_PELMORA_CASE, ID_DV5_EXPORT, ID_XML_TERRAIN_READ, ID_SERAC_TRANSFER, ID_RR_EXPORT})
      EXPECT_NE(id, moved);
  // The facing and estimate editors have menus of their own.
  EXPECT_NE(FindMenuItem(menu[5].items, ID_HAN_WAKU), nullptr);
  EXPECT_NE(FindMenuItem(menu[6].items, ID_BUGA_KENSETUSYOU), nullptr);
  EXPECT_NE(FindMenuItem(menu[6].items, ID_SETTEI), nullptr);
}

TEST_F(MainMenu, ALinkedRunKeepsTheTransfer) {
  // As the SERAC link leaves it: the transfer stays last in "編集(&E)".
  frame_->SetMenu(frame_->BuildMenu());
  hooks_.PruneMenu(true);
  const MenuItem& edit = frame_->GetMenu()[3];
  ASSERT_EQ(edit.items.size(), 9u);
  EXPECT_EQ(edit.items[8].id, static_cast<UINT>(ID_SERAC_TRANSFER));
  EXPECT_EQ(frame_->GetMenu()[0].items[5].items.size(), 4u);
}

TEST_F(MainMenu, TheMessagesNameMenusTheProgramHas) {
  // A member spec without its allowable stress, and a case without its
  // specified strengths: each message names "[menu]-[item]".
  CStg2Engine engine;
  KikakuPac spec;
  EXPECT_FALSE(engine.IsAbleToCalc(&spec));
  ASSERT_FALSE(ui_->Shown().empty());
  const std::vector<std::string> texts = {ui_->Shown().front().text.str(), CCase::GetErrorText(5).str()};
  const std::regex path(R"(\[([^\]]+)\]-\[([^\]]+)\] メニュー)");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, path));
    const MenuItem* popup = nullptr;
    for (const MenuItem& p : frame_->GetMenu())
      if (WithoutAccessKey(p.Label().str()) == m[1].str()) popup = &p;
    ASSERT_NE(popup, nullptr) << m[1].str();
    const std::vector<std::string> items = ItemTexts(popup->items);
    EXPECT_NE(std::find(items.begin(), items.end(), m[2].str()), items.end()) << m[2].str();
  }
}

}  // namespace
