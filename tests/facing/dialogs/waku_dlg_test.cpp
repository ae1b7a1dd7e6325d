// The standard-section editor and its cast-frame page.
#include "facing/dialogs/han_waku_dlg.h"

#include <filesystem>

#include "facing/dialogs/han_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_rtf_dlg.h"
#include "facing/products/ary_rtf.h"
#include "platform/core/file.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using WakuEditor = CHanWakuDlg;
using P = CHanWakuDanmenDlg;
namespace fs = std::filesystem;

struct TempDir {
  fs::path dir;
  TempDir() {
    dir = fs::temp_directory_path() / ("talusk_waku_dlg_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~TempDir() { fs::remove_all(dir); }
  CString Path(const char* name) const { return (dir / name).string(); }
};

// The cast-frame page inside a running editor.
CHanWakuDanmenDlg& Page(DialogDriver& d) { return *static_cast<WakuEditor&>(d.Dialog()).WakuPage(); }

int RunEditor(CHanDBWaku& db, int mode, int type, int select) {
  WakuEditor dlg;
  dlg.SetData(&db, mode, type, select);
  return static_cast<int>(dlg.DoModal());
}

TEST(WakuDlg, SaveAndCloseChecksTheTableBeforeWriting) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const CString target = tmp.Path("sections.hwk");
  env.desk->ScriptFile(target);
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
    DialogDriver page(Page(d));
    GridDriver g(Page(d), P::IDC_GRID);
    ASSERT_TRUE(g.Type(3, 2, ""));  // row 2 loses its height
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(env.LastBox(), WakuEditor::kInvalidTable);
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_FALSE(plat::FileExists(target));
  EXPECT_EQ(db.m_AryWaku.m_Data[1].m_dH, CHanDBWaku().m_AryWaku.m_Data[1].m_dH);
  EXPECT_TRUE(db.m_strPathName.IsEmpty());
}

TEST(WakuDlg, SaveAndCloseWritesAndCommits) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const CString target = tmp.Path("sections.hwk");
  env.desk->ScriptFile(target);
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    ASSERT_TRUE(g.Type(17, 1, "12.5"));
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDOK);
  EXPECT_TRUE(plat::FileExists(target));
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dSekou, 12.5);
  EXPECT_EQ(db.m_strPathName, target);
  // The file reads back into another database.
  CHanDBWaku other;
  other.m_strPathName = target;
  ASSERT_EQ(other.ReadHanWaku(), 1);
  EXPECT_EQ(other.m_AryWaku.m_Data[0].m_dSekou, 12.5);
}

TEST(WakuDlg, BulkAssignRefusesAnIncompleteTable) {
  Env env;
  CHanDBWaku db;
  db.m_AryWaku.m_Data[3].m_dD = NO_VALUE;
  const double before = db.m_AryWaku.m_Data[0].m_dB;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDOK), "一括代入");
    EXPECT_FALSE(d.Enabled(WakuEditor::IDC_TYPE));
    EXPECT_FALSE(d.Visible(WakuEditor::IDC_RESET));
    d.OK();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(env.LastBox(), WakuEditor::kInvalidTable);
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 2, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, before);
}

TEST(WakuDlg, FactoryResetReachesTheDatabaseAtOnce) {
  Env env;
  CHanDBWaku db;
  db.m_AryWaku.m_Data[0].m_dB = 999.0;
  db.m_strFileName = "old.hwk";
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "old.hwk");
    d.Click(WakuEditor::IDC_RESET);
    EXPECT_EQ(env.LastBox(), "標準断面を出荷時の初期値に戻します。\nよろしいですか？");
    EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "");
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, CHanDBWaku().m_AryWaku.m_Data[0].m_dB);
  EXPECT_TRUE(db.m_strFileName.IsEmpty());
}

TEST(WakuDlg, PickModeReturnsTheRow) {
  struct Case {
    int select;
    long click;  // 0: none
    int expected;
  };
  for (const Case& k : {Case{2, 0, 2}, Case{2, 5, 4}}) {
    Env env;
    CHanDBWaku db;
    env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(IDOK), "代入");
      EXPECT_EQ(d.Text(WakuEditor::IDC_TYPE), "のり枠工");
      GridDriver g(Page(d), P::IDC_GRID);
      EXPECT_EQ(g.ActiveRow(), k.select + 1);
      EXPECT_FALSE(g.Type(2, k.select + 1, "300"));  // read only
      if (k.click) {
        EXPECT_TRUE(g.Click(2, k.click));
      }
      d.OK();
    });
    WakuEditor dlg;
    dlg.SetData(&db, 3, 0, k.select);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelect(), k.expected);
  }
}

TEST(WakuDlg, RefusedFileLeavesTheNameAndTheDatabase) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  db.m_strFileName = "good.hwk";
  db.m_strPathName = tmp.Path("good.hwk");
  db.m_AryWaku.m_Data[0].m_dB = 321.0;
  // A file cut short after its header, and a file of another program.
  const CString cut = tmp.Path("cut.hwk");
  {
    CHanDBWaku full;
    full.m_strPathName = tmp.Path("full.hwk");
    full.WriteHanWaku();
    const std::string bytes = plat::ReadFileBytes(full.m_strPathName);
    plat::WriteFileBytes(cut, bytes.substr(0, bytes.size() / 2));
  }
  const CString foreign = tmp.Path("foreign.hwk");
  plat::WriteFileBytes(foreign, "not a section file at all");
  for (const CString& path : {cut, foreign}) {
    SCOPED_TRACE(path.str());
    const size_t boxes = env.Boxes();
    env.desk->ScriptFile(path);
    env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
      d.Click(WakuEditor::IDC_LOAD);
      EXPECT_EQ(env.Boxes(), boxes + 1);  // the reader's message
      EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "good.hwk");
      d.Cancel();
    });
    RunEditor(db, 0, 0, 0);
    EXPECT_EQ(db.m_strFileName, "good.hwk");
    EXPECT_EQ(db.m_strPathName, tmp.Path("good.hwk"));
    EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, 321.0);
  }
}

TEST(WakuDanmenPage, MaximumBarCountBelowTwoIsCleared) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    ASSERT_TRUE(g.Type(9, 1, "1"));
    EXPECT_EQ(g.Text(9, 1), "");
    ASSERT_TRUE(g.Type(9, 2, "2"));
    EXPECT_EQ(g.Text(9, 2), "2");
    EXPECT_EQ(g.Text(7, -998), "最小");
    d.Cancel();
  });
  RunEditor(db, 0, 0, 0);
}

TEST(WakuDanmenPage, RowsReadBackAsStored) {
  Env env;
  CHanDBWaku db;
  CDataWaku& w = db.m_AryWaku.m_Data[4];
  w.m_nTekkinMin = 2;
  w.m_nTekkinMax = 5;
  w.m_nHonsuMax = -1;
  const CHanDBWaku before = db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    EXPECT_EQ(g.Text(7, 5), db.m_Tekkin[2].m_strName);
    EXPECT_EQ(g.Text(9, 5), "");
    d.OK();
  });
  // The bulk assignment stores the grid back into the database: every row
  // reads back as it was written.
  ASSERT_EQ(RunEditor(db, 2, 0, 0), IDOK);
  for (int i = 0; i < CAryWaku::kRows; ++i) {
    SCOPED_TRACE(i);
    const CDataWaku& a = db.m_AryWaku.m_Data[i];
    const CDataWaku& b = before.m_AryWaku.m_Data[i];
    EXPECT_EQ(a.m_bKentou, b.m_bKentou);
    EXPECT_EQ(a.m_dB, b.m_dB);
    EXPECT_EQ(a.m_dH, b.m_dH);
    EXPECT_EQ(a.m_dD, b.m_dD);
    EXPECT_EQ(a.m_dHaitiL, b.m_dHaitiL);
    EXPECT_EQ(a.m_dSinKaburi, b.m_dSinKaburi);
    EXPECT_EQ(a.m_nTekkinMin, b.m_nTekkinMin);
    EXPECT_EQ(a.m_nTekkinMax, b.m_nTekkinMax);
    EXPECT_EQ(a.m_nHonsuMax, b.m_nHonsuMax);
    EXPECT_EQ(a.m_Stirrup.m_bUse, b.m_Stirrup.m_bUse);
    EXPECT_EQ(a.m_Stirrup.m_nKei, b.m_Stirrup.m_nKei);
    EXPECT_EQ(a.m_Stirrup.m_nHonsu, b.m_Stirrup.m_nHonsu);
    EXPECT_EQ(a.m_Stirrup.m_dKankakuMin, b.m_Stirrup.m_dKankakuMin);
    EXPECT_EQ(a.m_nHosei, b.m_nHosei);
    EXPECT_EQ(a.m_nKouji, b.m_nKouji);
    EXPECT_EQ(a.m_dSekou, b.m_dSekou);
  }
  EXPECT_EQ(db.m_AryWaku.m_dKaburiMin, before.m_AryWaku.m_dKaburiMin);
}
}  // namespace

namespace {
using R = CHanWakuRtfDlg;

TEST(WakuRtfPage, EditsOnlyFlagsMaterialsCostsAndOutputs) {
  Env env;
  CHanDBWaku db;
  const CString name = db.m_AryRtf.m_Data[0].m_strName;
  const int price = db.m_AryRtf.m_Data[0].m_nTanka[0];
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, 2));
    CHanWakuRtfDlg& page = *static_cast<WakuEditor&>(d.Dialog()).RtfPage();
    EXPECT_TRUE(page.IsWindowVisible());
    GridDriver section(page, R::IDC_SECTION);
    EXPECT_EQ(section.Text(2, 1), name);
    EXPECT_FALSE(section.Type(5, 1, "999"));  // the section's sizes are fixed here
    GridDriver cost(page, R::IDC_COST);
    // A block from the name column keeps the names.
    ASSERT_TRUE(cost.SelectBlock(1, 2, 3, 2));
    ASSERT_TRUE(cost.Key(46));
    EXPECT_EQ(cost.Text(1, 2), db.m_AryRtf.m_Data[1].m_strName);
    EXPECT_EQ(cost.Text(2, 2), "");
    DialogDriver p(page);
    ASSERT_TRUE(p.Click(R::IDC_SHOW_OUTPUT));
    EXPECT_TRUE(p.Visible(R::IDC_OUTPUT));
    EXPECT_FALSE(p.Visible(R::IDC_COST));
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[0], price);
}

TEST(WakuRtfPage, ReadBackKeepsTheSectionAndTakesTheCosts) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const double height = db.m_AryRtf.m_Data[0].m_dH;
  env.desk->ScriptFile(tmp.Path("rt.hwk"));
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, 2));
    GridDriver cost(*static_cast<WakuEditor&>(d.Dialog()).RtfPage(), R::IDC_COST);
    ASSERT_TRUE(cost.Type(2, 1, "12,300"));
    ASSERT_TRUE(cost.Type(3, 1, ""));
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
  });
  ASSERT_EQ(RunEditor(db, 0, 0, 0), IDOK);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[0], 12300);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[1], -1);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_dH, height);
}

TEST(WakuDlg, TheTrapezoidPageSaysItIsNotThereYet) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, 1));
    EXPECT_TRUE(d.Visible(WakuEditor::IDC_PENDING));
    EXPECT_NE(d.Text(WakuEditor::IDC_PENDING).Find("台形フレーム"), -1);
    EXPECT_FALSE(Page(d).IsWindowVisible());
    d.Cancel();
  });
  RunEditor(db, 0, 0, 0);
}
}  // namespace
