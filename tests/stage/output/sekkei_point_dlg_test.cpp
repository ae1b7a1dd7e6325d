// The design-point reader: the topics of a group, the page of each topic,
// no second navigation for the topic already shown, and the plain text of a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/geometry/library_globals.h"
#include "platform/core/dialog_driver.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/output/sekkei_point_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CSekkeiPointDlg;

TEST(SekkeiPointDlg, TopicsOfAGroupAndTheirPages) {
  struct Case {
    int group;
    std::vector<int> shown;  // topic buttons shown
    const char* first;       // page of topic 0
  };
  const Case cases[] = {{0, {0, 1, 2, 3, 4}, "htmFiles/antei_jouken_jiban.htm"},
                        {1, {0, 1}, "htmFiles/antei_arcset.htm"},
                        {2, {0}, "htmFiles/antei_gyaku.htm"},
                        {3, {0, 1, 2, 3, 4, 5, 6}, "htmFiles/hokyo_jouken_fusyoku.htm"},
                        {6, {0}, "htmFiles/syousa_kekka.htm"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.group);
    cond_test::Env env;
    env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      auto& dlg = static_cast<D&>(d.Dialog());
      for (int i = 0; i < D::kTopics; ++i) {
        const bool shown = std::find(k.shown.begin(), k.shown.end(), i) != k.shown.end();
        EXPECT_EQ(d.Visible(D::IDC_TOPIC_FIRST + i), shown) << i;
      }
      EXPECT_TRUE(dlg.IsTopicSelected(0));
      EXPECT_EQ(dlg.GetShownPage(), _GetAppPath() + k.first);
      d.OK();
    });
    ShowSekkeiPoint(k.group);
  }
  // Topics 5 and 6 always lead to the last pages of group 3.
  EXPECT_EQ(D::TopicPage(0, 6), "htmFiles/hokyo_jouken_sendan.htm");
  EXPECT_EQ(D::TopicCaption(2, 0), "すべり面定数の逆算法");
}

TEST(SekkeiPointDlg, ClicksSelectAndShowAPageOnce) {
  cond_test::Env env;
  const auto dir = std::filesystem::path(_GetAppPath().c_str()) / "htmFiles";
  std::filesystem::create_directories(dir);
  const auto page = dir / "antei_arcset.htm";
  const bool existed = std::filesystem::exists(page);
  if (!existed) std::ofstream(page) << "<html><head><title>t</title></head><body><p>円弧&amp;直線</p>設定<br>終</body></html>";
  env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    auto& dlg = static_cast<D&>(d.Dialog());
    EXPECT_EQ(dlg.GetNavigations(), 1);
    if (!existed) {
      EXPECT_EQ(d.Text(D::IDC_VIEW), "円弧&直線\r\n設定\r\n終");
    }
    d.Click(D::IDC_TOPIC_FIRST);  // already shown: no second navigation
    EXPECT_EQ(dlg.GetNavigations(), 1);
    d.Click(D::IDC_TOPIC_FIRST + 1);
    EXPECT_EQ(dlg.GetNavigations(), 2);
    EXPECT_EQ(dlg.GetCurTopic(), 1);
    EXPECT_FALSE(dlg.IsTopicSelected(0));
    // A missing page is told in the view, nothing else.
    EXPECT_NE(d.Text(D::IDC_VIEW).Find("antei_lineset.htm"), -1);
    d.OK();
  });
  ShowSekkeiPoint(1);
  if (!existed) std::filesystem::remove(page);
  EXPECT_EQ(env.Boxes(), 0u);
}

TEST(SekkeiPointDlg, PageTextOfCp932Bytes) {
  // "設計" in CP932 inside a paragraph.
  const std::string bytes = "<p>\x90\xdd\x8c\x76</p><script>x<y</script>z";
  EXPECT_EQ(HtmlPageText(bytes), "設計\r\nz");
}
}  // namespace

}  // namespace TALUSK_UNITY_ID
