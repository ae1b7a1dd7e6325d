// The HALU panel editor: the factors typed on the cost page and shown on the
// output page, the live table written at every tab switch, and the saved
// copy put back by every way of closing but "保存して閉じる".
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_hal_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using HlDt = CBugaHalDlg;
using HlKt = CBugaHalKoujihiPage;
using HlSt = CBugaHalSekouryouPage;

void RunHal(EditorEnv& t, std::function<void(DialogDriver&, HlDt&)> script) {
  t.Run<HlDt>(HlDt::IDD, script, [&t] { t.file.BugaHalDlgShow(); });
}

// 0.5 typed as the back-grout factor shows on the output page after the
// switch; what is typed into the display cell is never read.
TEST(BugaHalDlg, FactorTypedOnCostsShowsOnOutputs) {
  EditorEnv t;
  RunHal(t, [&](DialogDriver& d, HlDt& host) {
    DialogDriver p0 = bedtest::Page(host, d, 0);
    EXPECT_DOUBLE_EQ(p0.Value(HlKt::IDC_HAIMEN_HOSEI), t.file.m_BugaHal.HaimenHosei);
    EXPECT_TRUE(p0.Fill(HlKt::IDC_HAIMEN_HOSEI, "0.5"));
    EXPECT_TRUE(p0.Fill(HlKt::IDC_TEITYAKU_HOSEI, "1.5"));
    GridDriver shown = bedtest::PageGrid(host, d, 1, HlSt::IDC_HAIMEN_HOSEI);
    EXPECT_EQ(shown.Text(1, 1), "0.5");
    EXPECT_EQ(shown.Grid()->ViewCell(1, 1).back, RGB(255, 255, 208));
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, HlSt::IDC_TEITYAKU_HOSEI).Text(1, 1), "1.5");
    EXPECT_TRUE(shown.Type(1, 1, "2.0"));
    EXPECT_TRUE(shown.Key(VK_DELETE));  // no Delete of its own either
    EXPECT_EQ(shown.Text(1, 1), "2.0");
    d.Select(IDC_TAB, 0);
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, HlSt::IDC_HAIMEN_HOSEI).Text(1, 1), "0.5");
    bedtest::SaveTo(t, d, t.Path("h.bul"));
  });
  EXPECT_DOUBLE_EQ(t.file.m_BugaHal.HaimenHosei, 0.5);
  EXPECT_DOUBLE_EQ(t.file.m_BugaHal.TeityakuHosei, 1.5);
}

// Tab switches write into the live table; closing puts the saved copy back,
// by "閉じる", Escape or the close box alike, and the copy follows a read and
// a reset.
TEST(BugaHalDlg, ClosingPutsTheSavedCopyBack) {
  struct Row {
    const char* what;
    bool read, reset;
    int sumidasi;  // after closing
    const char* fileName;
  } rows[] = {
      {"opened", false, false, 1111, "mine.bul"},
      {"read", true, false, 2222, "other.bul"},
      {"reset", false, true, CBugaHal().SumidasiTanka, ""},
  };
  for (const Row& r : rows) {
    for (bool escape : {false, true}) {
      SCOPED_TRACE(std::string(r.what) + (escape ? " / escape" : " / close"));
      EditorEnv t;
      CBugaHal other;
      other.SumidasiTanka = 2222;
      const CString path = t.Path("other.bul");
      ASSERT_EQ(talcost::SaveMasterFile(path, other), 1);
      CBugaHal& hal = t.file.m_BugaHal;
      hal.SumidasiTanka = 1111;
      hal.FileName = "mine.bul";
      if (r.read) {
        hal = other;
        hal.FileName = "other.bul";
      } else if (r.reset) {
        hal.InitData();
      }
      const std::string expected = bedtest::Bytes(hal);
      hal.SumidasiTanka = 1111;
      hal.FileName = "mine.bul";
      RunHal(t, [&](DialogDriver& d, HlDt& host) {
        if (r.read) bedtest::ReadFrom(t, d, path);
        if (r.reset) {
          t.ui->ScriptAnswers({IDOK});
          d.Click(IDC_RESET);
        }
        EXPECT_TRUE(bedtest::Page(host, d, 0).Fill(HlKt::IDC_SUMIDASI, "9999"));
        EXPECT_TRUE(bedtest::Page(host, d, 1).Fill(HlSt::IDC_PANEL, "77"));
        d.Select(IDC_TAB, 0);
        EXPECT_EQ(t.file.m_BugaHal.SumidasiTanka, 9999);  // live while open
        if (escape) d.Cancel();
        else d.Click(IDC_CLOSE);
      });
      EXPECT_EQ(bedtest::Bytes(t.file.m_BugaHal), expected);
      EXPECT_EQ(t.file.m_BugaHal.SumidasiTanka, r.sumidasi);
      EXPECT_EQ(t.file.m_BugaHal.FileName, r.fileName);
    }
  }
}

// An emptied drilling price is -1 and shows empty after a switch; an emptied
// output is no value.
TEST(BugaHalDlg, EmptiedDrillingCells) {
  EditorEnv t;
  RunHal(t, [&](DialogDriver& d, HlDt& host) {
    GridDriver price = bedtest::PageGrid(host, d, 0, HlKt::IDC_SAKKOU);
    EXPECT_EQ(price.Text(1, GRID_HEADER), "粘性土\n砂質土");
    EXPECT_TRUE(price.MoveTo(2, 1));
    EXPECT_TRUE(price.Key(VK_DELETE));
    GridDriver out = bedtest::PageGrid(host, d, 1, HlSt::IDC_SAKKOU);
    EXPECT_TRUE(out.MoveTo(4, 1));
    EXPECT_TRUE(out.Key(VK_DELETE));
    d.Select(IDC_TAB, 0);
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, HlKt::IDC_SAKKOU).Text(2, 1), "");
    EXPECT_EQ(t.file.m_BugaHal.SakkouTanka[1], -1);
    bedtest::SaveTo(t, d, t.Path("h.bul"));
  });
  EXPECT_EQ(t.file.m_BugaHal.SakkouTanka[1], -1);
  EXPECT_EQ(t.file.m_BugaHal.SakkouNouritu[3], NO_VALUE);
  CBugaHal fresh;
  ASSERT_EQ(talcost::LoadTableFile(t.Path("h.bul"), fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), bedtest::Bytes(t.file.m_BugaHal));
}

}  // namespace
