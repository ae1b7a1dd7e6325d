// The secondary-product editor: products by facing kind, the type pages, the
// size table's reading and the file loads.
#include "facing/dialogs/han_niji_dlg.h"

#include <unistd.h>

#include <filesystem>

#include "facing/dialogs/han_niji_explain_dlgs.h"
#include "facing/dialogs/han_niji_pages.h"
#include "facing/dialogs/han_renrakusaki_dlg.h"
#include "facing/products/han_db_file.h"
#include "platform/core/file.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using NijiEditor = CHanNijiDlg;
namespace fs = std::filesystem;

// The cast is unchecked, so call this only from a script registered for NijiEditor::IDD, where the
// running dialog is a CHanNijiDlg.
CHanNijiDlg& Editor(DialogDriver& d) { return static_cast<CHanNijiDlg&>(d.Dialog()); }

// The grid row of the nth row of a family (in table order) among those shown.
CDataNiji& Row(CHanDBNiji& db, int product, int index) {
  // The row count that GetFamily hands out is dropped, so index is zero-based and unchecked. The
  // result refers into db: assigning to it edits the database itself.
  int n = 0;
  return db.GetFamily(product, n)[index];
}

TEST(NijiDlg, OpensOnTheProductOfTheFacingKind) {
  struct Case {
    int kind;
    const char* shown;
  };
  // Kinds 4, 6 and 21 have no product of their own to show, so the editor falls back to the one
  // that kinds 0 and 29 open on.
  const Case cases[] = {{0, "ESCONパネル"}, {7, "YSロックボルト支圧装置"}, {16, "EP受圧板"}, {29, "ESCONパネル"},
                        {4, "ESCONパネル"}, {6, "ESCONパネル"}, {21, "ESCONパネル"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    Env env;
    CHanDBNiji db;
    // NijiDlgShow runs the dialog modally, so its script must be registered first. The run count
    // after it proves that the checks in the script were executed.
    env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(NijiEditor::IDC_PRODUCT), k.shown);
      EXPECT_TRUE(Editor(d).Page(0)->IsWindowVisible() == (d.Selection(NijiEditor::IDC_PRODUCT) == 0));
      d.Cancel();
    });
    db.NijiDlgShow(k.kind);
    EXPECT_EQ(env.Runs(NijiEditor::IDD), 1);
  }
}

TEST(NijiDlg, ProductsWithoutAnEntryReadNothingBack) {
  // Kinds 4, 6 and 21 are the products 4, 6 and 17.
  for (auto [kind, product] : {std::pair{4, 4}, {6, 6}, {21, 17}}) {
    SCOPED_TRACE(kind);
    Env env;
    fs::path file = fs::temp_directory_path() / ("talusk_niji_" + std::to_string(::getpid()) + ".hnj");
    CHanDBNiji db;
    // A name the factory table does not hold makes it visible if saving wrote anything over this
    // row.
    Row(db, product, 0).KikakuName = "手入力";
    env.desk->ScriptFile(file.string());
    env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), NijiEditor::IDC_GRID);
      // With no grid rows, saving must leave the family alone instead of reading blanks back over
      // it.
      EXPECT_EQ(g.Grid()->GetMaxRows(), 0);
      d.Click(NijiEditor::IDC_SAVE_CLOSE);
    });
    NijiEditor dlg;
    // SetData takes the product number, whereas NijiDlgShow takes the facing kind: kind 21 has to
    // be passed here as 17.
    dlg.SetData(&db, product);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Row(db, product, 0).KikakuName, "手入力");
    // The file holds the database unchanged.
    CHanDBNiji back;
    ASSERT_EQ(han_db_file::ReadFile(file.string(), [&back](CArchive& ar) { return back.Serialize(ar); }), 1);
    EXPECT_EQ(Row(back, product, 0).KikakuName, "手入力");
    fs::remove(file);
  }
}

TEST(NijiDlg, SwitchingTheLlTypeKeepsTheFirstTypesEdits) {
  Env env;
  CHanDBNiji db;
  int n = 0;
  CDataNiji* ll = db.GetFamily(8, n);
  // Both types share one family and are told apart by IntPrm. The first index of each is the row
  // that stands in grid row 1 while that type is shown; -1 means not found and stops the test
  // before it is used as an index.
  int first0 = -1, first1 = -1;
  for (int i = 0; i < n; ++i) {
    if (ll[i].IntPrm == 0 && first0 < 0) first0 = i;
    if (ll[i].IntPrm == 1 && first1 < 0) first1 = i;
  }
  ASSERT_GE(first0, 0);
  ASSERT_GE(first1, 0);
  // Copied before the dialog runs, because saving overwrites this row through the same array.
  const CString type1Name = ll[first1].KikakuName;
  env.desk->ScriptFile((fs::temp_directory_path() / ("talusk_niji_ll_" + std::to_string(::getpid()) + ".hnj")).string());
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(NijiEditor::IDC_PRODUCT), "LL補強土工法");
    GridDriver g(d.Dialog(), NijiEditor::IDC_GRID);
    ASSERT_TRUE(g.Type(1, 1, "PN改"));
    // Pages go by the place in the product combo, not by the family number: LL is page 18 but
    // family 8, and the net of the next test is page 24 but family 15.
    DialogDriver page(*Editor(d).Page(18));
    ASSERT_TRUE(page.Click(CHanNijiLlhDlg::IDC_STANDARD));
    EXPECT_EQ(g.Text(1, 1), type1Name);
    // Clicking the chosen type again changes nothing.
    ASSERT_TRUE(g.Type(1, 1, "標準改"));
    // At this click the typed name is only in the grid. Reloading the rows without reading them
    // first would bring type1Name back.
    ASSERT_TRUE(page.Click(CHanNijiLlhDlg::IDC_STANDARD));
    EXPECT_EQ(g.Text(1, 1), "標準改");
    ASSERT_TRUE(page.Click(CHanNijiLlhDlg::IDC_PN));
    EXPECT_EQ(g.Text(1, 1), "PN改");
    d.Click(NijiEditor::IDC_SAVE_CLOSE);
  });
  db.NijiDlgShow(8);
  // ll still points into db, so these reads see what the save wrote back.
  EXPECT_EQ(ll[first0].KikakuName, "PN改");
  EXPECT_EQ(ll[first1].KikakuName, "標準改");
  EXPECT_EQ(ll[first0].IntPrm, 0);  // the hidden type column survives
  fs::remove(db.m_strPathName.str());
}

TEST(NijiDlg, PrestNetTypesAndTheirExplanation) {
  Env env;
  CHanDBNiji db;
  int n = 0;
  CDataNiji* psn = db.GetFamily(15, n);
  int wire = 0;
  // Counting the wire rows in the table itself keeps the expected grid size right when rows are
  // added or removed.
  for (int i = 0; i < n; ++i) wire += psn[i].IntPrm == 1 ? 1 : 0;
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), NijiEditor::IDC_GRID);
    ASSERT_TRUE(d.Select(NijiEditor::IDC_PRODUCT, 24));
    EXPECT_EQ(g.Text(2, -1000), "鋼棒径\nφ");
    DialogDriver page(*Editor(d).Page(24));
    ASSERT_TRUE(page.Click(CHanNijiPsnDlg::IDC_WIRE));
    EXPECT_EQ(g.Grid()->GetMaxRows(), wire);
    EXPECT_EQ(g.Text(2, -1000), "ﾜｲﾔｰ\n径\nφ");
    // The page picks the breakdown by the type chosen: 1466 for wire, 1239 for the bars. Hence
    // both run counts are checked after the dialog closes.
    page.Click(CHanNijiPage::IDC_EXPLAIN1);
    d.Cancel();
  });
  db.NijiDlgShow(0);
  EXPECT_EQ(env.Runs(1466), 1);  // the wire type's cost breakdown
  EXPECT_EQ(env.Runs(1239), 0);
}

TEST(NijiDlg, CostCellsReadWithoutCommasAndEmptiedValues) {
  Env env;
  CHanDBNiji db;
  env.desk->ScriptFile((fs::temp_directory_path() / ("talusk_niji_c_" + std::to_string(::getpid()) + ".hnj")).string());
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), NijiEditor::IDC_GRID);
    ASSERT_TRUE(d.Select(NijiEditor::IDC_PRODUCT, 2));  // KITフレーム
    // Grid rows count from 1 and Row from 0, so grid row 1 is Row 0 and grid row 2 is Row 1.
    // Column 14 is Cost1, 15 is Cost2 and 5 is Tate.
    ASSERT_TRUE(g.Type(14, 1, "12,300"));
    ASSERT_TRUE(g.Type(15, 1, ""));
    ASSERT_TRUE(g.Type(5, 2, ""));
    // Another product and back: the edits stay in the working copy.
    ASSERT_TRUE(d.Select(NijiEditor::IDC_PRODUCT, 0));
    ASSERT_TRUE(d.Select(NijiEditor::IDC_PRODUCT, 2));
    // Leaving the product parses the cell to the number 12300, and coming back writes it out again
    // without the comma.
    EXPECT_EQ(g.Text(14, 1), "12300");
    EXPECT_EQ(g.Text(15, 1), "");
    d.Click(NijiEditor::IDC_SAVE_CLOSE);
  });
  db.NijiDlgShow(0);
  EXPECT_EQ(Row(db, 1, 0).Cost1, 12300);
  // An emptied cost is stored as -1, an emptied dimension as NO_VALUE; the two markers must not be
  // mixed up.
  EXPECT_EQ(Row(db, 1, 0).Cost2, -1);
  EXPECT_EQ(Row(db, 1, 1).Tate, NO_VALUE);
  fs::remove(db.m_strPathName.str());
}

TEST(NijiDlg, CloseDropsEditsButAResetStays) {
  Env env;
  CHanDBNiji db;
  // This name differs from the factory one and from the text typed below, so the checks can tell a
  // dropped edit from a reset.
  Row(db, 24, 0).KikakuName = "改";
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), NijiEditor::IDC_GRID);
    ASSERT_TRUE(g.Type(1, 1, "編集"));
    d.Cancel();
  });
  db.NijiDlgShow(0);
  EXPECT_EQ(Row(db, 24, 0).KikakuName, "改");
  // Answers the confirmation that the reset button asks for; without IDOK there would be nothing
  // to check.
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    // The reset reaches the database at once, so the Cancel after it does not undo it, unlike a
    // typed edit.
    d.Click(NijiEditor::IDC_RESET);
    EXPECT_EQ(env.LastBox(), "２次製品の規格を出荷時の初期値に戻します。\nよろしいですか？");
    d.Cancel();
  });
  db.NijiDlgShow(0);
  CHanDBNiji factory;
  EXPECT_EQ(Row(db, 24, 0).KikakuName, Row(factory, 24, 0).KikakuName);
}

TEST(NijiDlg, RefusedFilesChangeNothing) {
  Env env;
  const fs::path dir = fs::temp_directory_path() / ("talusk_niji_bad_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  CHanDBNiji db;
  db.m_strFileName = "mine.hnj";
  db.m_strPathName = (dir / "mine.hnj").string();
  Row(db, 24, 0).KikakuName = "保持";
  // A good file cut short, a foreign file, an empty file.
  CHanDBNiji full;
  const CString fullPath = (dir / "full.hnj").string();
  env.desk->ScriptFile(fullPath);
  // The good file comes from the editor's own save, so it follows the current format and needs no
  // stored sample.
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) { d.Click(NijiEditor::IDC_SAVE_CLOSE); });
  {
    NijiEditor dlg;
    dlg.SetData(&full, 24);
    dlg.DoModal();
  }
  const std::string bytes = plat::ReadFileBytes(fullPath);
  const CString cut = (dir / "cut.hnj").string(), foreign = (dir / "foreign.hnj").string(),
                empty = (dir / "empty.hnj").string();
  plat::WriteFileBytes(cut, bytes.substr(0, bytes.size() / 3));
  plat::WriteFileBytes(foreign, "KORVENTA_SOMETHING_ELSE");
  plat::WriteFileBytes(empty, "");
  for (const CString& path : {cut, foreign, empty}) {
    SCOPED_TRACE(path.str());
    // Taken anew in each pass, so the check in the script demands exactly one message for this
    // file.
    const size_t boxes = env.Boxes();
    env.desk->ScriptFile(path);
    env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
      d.Click(NijiEditor::IDC_LOAD);
      EXPECT_EQ(env.Boxes(), boxes + 1);
      EXPECT_EQ(d.Text(NijiEditor::IDC_FILE_NAME), "mine.hnj");
      d.Cancel();
    });
    db.NijiDlgShow(0);
    EXPECT_EQ(db.m_strFileName, "mine.hnj");
    EXPECT_EQ(Row(db, 24, 0).KikakuName, "保持");
  }
  // The good file loads, reaches the database and names it.
  env.desk->ScriptFile(fullPath);
  env.desk->ScriptDialog(NijiEditor::IDD, [&](DialogDriver& d) {
    // A successful load goes straight to the database along with the file name, so both remain
    // although the dialog is then cancelled.
    d.Click(NijiEditor::IDC_LOAD);
    EXPECT_EQ(d.Text(NijiEditor::IDC_FILE_NAME), "full.hnj");
    d.Cancel();
  });
  db.NijiDlgShow(0);
  EXPECT_EQ(db.m_strFileName, "full.hnj");
  EXPECT_EQ(Row(db, 24, 0).KikakuName, Row(full, 24, 0).KikakuName);
  fs::remove_all(dir);
}

TEST(Renrakusaki, CardsAndLinks) {
  Env env;
  // This script waits until card.DoModal() below; the loop in between only calls SetData and shows
  // no dialog.
  env.desk->ScriptDialog(CHanRenrakusakiDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRenrakusakiDlg::IDC_GRID);
    EXPECT_EQ(g.Text(1, 1), "ESCONパネル");
    EXPECT_TRUE(g.Click(1, 7));  // no e-mail: nothing opens
    d.OK();
  });
  // Ids without a card must give empty fields rather than those of another product; 17, 4 and 6
  // are also the products whose grid is empty in the editor.
  for (int id : {17, 4, 6, 0, 30}) {
    CHanRenrakusakiDlg dlg;
    dlg.SetData(1, id);
    for (int i = 0; i < CHanRenrakusakiDlg::kFields; ++i) EXPECT_TRUE(dlg.Field(i).IsEmpty()) << id;
  }
  CHanRenrakusakiDlg card;
  card.SetData(1, 24);
  EXPECT_EQ(card.Field(0), "ESCONパネル");
  card.DoModal();
  EXPECT_TRUE(env.desk->Opened().empty());
}
}  // namespace

namespace {
TEST(NijiPages, ExplanationButtonsOpenTheirDialogs) {
  Env env;
  CHanDBNiji db;
  env.desk->ScriptDialog(CHanNijiDlg::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, 7));  // FFU低荷重用受圧板
    // Registered from inside the editor's script, because the click below runs the explanation
    // modally and returns only after it has closed.
    env.desk->ScriptDialog(CHanKaisetuFfuTaDlg::IDD, [](DialogDriver& e) {
      GridDriver g(e.Dialog(), CHanKaisetuFfuTaDlg::IDC_GRID);
      EXPECT_EQ(g.Text(3, 3), "120");
      e.Cancel();
    });
    DialogDriver page(*Editor(d).Page(7));
    ASSERT_TRUE(page.Click(CHanNijiPage::IDC_EXPLAIN1));
    d.Cancel();
  });
  db.NijiDlgShow(0);
  EXPECT_EQ(env.Runs(CHanKaisetuFfuTaDlg::IDD), 1);
}
}  // namespace
