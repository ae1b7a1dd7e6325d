// The outputs of the result list: the details of a result, the copy to the
// clipboard, and the list of stage 3 with its registration.
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/clipboard.h"
#include "stage/conditions/syousai_info_dlg.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::Grid;
using kekka_test::K;
using kekka_test::KekkaCase;
using InfoT = CStage1_SyousaiInfoDlg;

// The checks on the cells sit in a script that runs when the details dialog opens, so the script
// is set before the list runs. The point is taken from row 3 beforehand, to compare with what the
// dialog shows for the active row.
TEST(EnkoKekkaOutputs, DetailsShowTheResultOfTheActiveRowWithItsArc) {
  KekkaCase t;
  CRepPoint* p = t.At(3);
  t.desk->ScriptDialog(InfoT::IDD, [&](DialogDriver& d) {
    CSpreadSheet60& g = *d.Dialog().Item<CSpreadSheet60>(InfoT::IDC_GRID);
    EXPECT_DOUBLE_EQ(sheet::GetText(g, InfoT::COL_NORMAL, 1), p->GetFs(0));
    EXPECT_DOUBLE_EQ(sheet::GetText(g, InfoT::COL_QUAKE, 1), p->GetFs(1));
    EXPECT_DOUBLE_EQ(sheet::GetText(g, InfoT::COL_NORMAL, 7), p->GetPoint().x);
    EXPECT_DOUBLE_EQ(sheet::GetText(g, InfoT::COL_NORMAL, 9), p->GetRadius());
    // No back-calculated strength for a search result, no straight-line rows.
    EXPECT_EQ(sheet::GetTextStr(g, InfoT::COL_NORMAL, 4), InfoT::kDash);
    // SetRow picks the row that GetRowHidden answers for. Row 10 is filled only for straight
    // lines, so an arc hides it and keeps row 7, its centre.
    g.SetRow(10);
    EXPECT_TRUE(g.GetRowHidden());
    g.SetRow(7);
    EXPECT_FALSE(g.GetRowHidden());
  });
  t.Run([](DialogDriver& d) {
    // The details button works on the active row, so moving there is enough and no cell is ticked.
    GridDriver(d.Dialog(), K::IDC_GRID).MoveTo(K::COL_X, 3);
    d.Click(K::IDC_DETAIL);
  });
  // Had the dialog never opened, none of the script's checks would have run; this count makes that
  // a failure.
  EXPECT_EQ(t.Runs(InfoT::IDD), 1);
}

// A straight slip line of one piece: no arc rows, its far crossing as its
// head, and dashes where it has no bend and no head inclination.
TEST(EnkoKekkaOutputs, DetailsOfAStraightLineShowItsEndAndNoArc) {
  KekkaCase t;
  cut_section::LineSearch(t.s);
  // The line search replaces the results of the list, so the point is fetched only after it.
  t.rep()->CalcLineLoop(nullptr, t.c());
  ASSERT_GT(t.rep()->GetSerialSize(), 0);
  CRepPoint* p = t.At(1);
  InfoT dlg;
  dlg.SetDataPtr(t.c(), 0);
  t.desk->ScriptDialog(InfoT::IDD, [&](DialogDriver& d) {
    CSpreadSheet60& g = *d.Dialog().Item<CSpreadSheet60>(InfoT::IDC_GRID);
    for (long row : {7, 8, 9}) {
      g.SetRow(row);
      EXPECT_TRUE(g.GetRowHidden()) << row;
    }
    g.SetRow(10);
    EXPECT_FALSE(g.GetRowHidden());
    // The tolerance is half a unit of the third decimal: 12.3456 shown as 12.346 is off by 0.0004
    // and passes.
    EXPECT_NEAR(sheet::GetText(g, InfoT::COL_NORMAL, 10), p->m_lineInfo.m_pt1.x, 0.0005);
    EXPECT_EQ(sheet::GetTextStr(g, InfoT::COL_NORMAL, 13), InfoT::kDash);
    EXPECT_EQ(sheet::GetTextStr(g, InfoT::COL_NORMAL, 17), InfoT::kDash);
    // The head of one line is its far crossing with the ground.
    EXPECT_NEAR(sheet::GetText(g, InfoT::COL_NORMAL, 15), p->m_lineInfo.m_pt2.x, 0.0005);
  });
  dlg.DoModal();
}

TEST(EnkoKekkaOutputs, TheCopyButtonPutsTheListOnTheClipboard) {
  KekkaCase t;
  t.Run([](DialogDriver& d) { d.Click(K::IDC_COPY); });
  const CString expected = t.c()->GetStg1EnginePtr()->GetStrResult(1, 0, t.c()->GetKohoType());
  // Two empty strings would also compare equal below.
  EXPECT_FALSE(expected.IsEmpty());
  EXPECT_EQ(plat::ClipboardText(), expected);
}

TEST(EnkoKekkaOutputs, StageThreeRunsOnItsArrangementAndRegistersItsSlip) {
  KekkaCase t;
  t.c()->GetStg3RepEng()->CopyKeijyouSet(t.rep());
  // Without an arrangement the run button refuses with a message and computes nothing.
  t.c()->SetHkPattern(new CHokyoPattern, true);
  CRepEngine* rep3 = t.c()->GetStg3RepEng();
  t.Run([&](DialogDriver& d) {
    EXPECT_TRUE(d.Visible(K::IDC_POINT));
    EXPECT_TRUE(d.Visible(K::IDC_COPY_CONDITIONS));
    EXPECT_EQ(d.Text(K::IDC_DETAIL), "補強材情報");
    d.Click(K::IDC_RUN);
    ASSERT_GT(rep3->GetSerialSize(), 0);
    // Grid rows count from 1 and GetSerialAt from 0, so row 2 here is GetSerialAt(1) below. The
    // tick gives it slot 3, the one after A, B and C (0 to 2).
    GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_REG, 2);
    EXPECT_EQ(sheet::GetTextStr(kekka_test::Grid(d), K::COL_REG, 2), "1");
    d.Click(K::IDC_REGISTER);
  }, 3);
  EXPECT_NE(t.c()->GetSuberiST3(3), nullptr);
  EXPECT_EQ(rep3->GetSerialAt(1)->GetABC(), 3);
  EXPECT_EQ(t.Boxes(), 0u);
}

TEST(EnkoKekkaOutputs, PrintAndWordGoToTheMainWindow) {
  KekkaCase t;
  t.Run([](DialogDriver& d) {
    d.Click(K::IDC_PRINT);
    d.Click(K::IDC_WORD);
  });
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_PRINT_REPORT));
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_WORD_REPORT));
}

// Stage 3 takes the contour and display conditions of stage 1 after OK; the
// list follows at once.
TEST(EnkoKekkaOutputs, StageThreeCopiesTheConditionsOfStageOneAfterOk) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    KekkaCase t;
    t.c()->GetStg3RepEng()->CopyKeijyouSet(t.rep());
    t.c()->SetHkPattern(new CHokyoPattern, true);
    // Stage 1's conditions change after CopyKeijyouSet, so stage 3 can get them only through the
    // copy button. The filter on T is switched on with 150 as its upper bound; the pitch shows
    // that display settings travel too.
    CRepKey* key1 = t.rep()->GetRepKey();
    key1->m_filtFlag[REPKEY_T][0] = 1;
    key1->m_filtRange[REPKEY_T][1] = 150;
    key1->m_dPitch[0] = 0.05;
    CRepEngine* rep3 = t.c()->GetStg3RepEng();
    t.ui->ScriptAnswers({answer});
    t.Run([&](DialogDriver& d) {
      d.Click(K::IDC_RUN);
      // Counted after the run and before the copy, as the baseline for both answers.
      const int all = rep3->GetSerialSize();
      d.Click(K::IDC_COPY_CONDITIONS);
      if (answer == IDOK) {
        // Holds only if the run gave at least one result with T above 150.
        EXPECT_LT(rep3->GetSerialSize(), all);
        for (int i = 0; i < rep3->GetSerialSize(); ++i) EXPECT_LE(rep3->GetSerialAt(i)->GetT(0), 150 + 1e-9);
      } else {
        EXPECT_EQ(rep3->GetSerialSize(), all);
      }
      EXPECT_EQ(d.Text(K::IDC_COUNTS), rep3->GetHyoujiKensuuMoji());
      EXPECT_EQ(d.Text(K::IDC_CONDITION_TEXT), rep3->GetRepKey()->GetHyoujiMoji());
    }, 3);
    // One comparison covers both answers: the pitch must be 0.05 after OK and something else after
    // Cancel.
    EXPECT_EQ(rep3->GetRepKey()->m_dPitch[0] == 0.05, answer == IDOK);
    ASSERT_GE(t.Boxes(), 1u);
    EXPECT_EQ(t.ui->Shown().back().caption, "条件のコピー");
  }
}

}  // namespace
