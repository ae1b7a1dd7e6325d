// The result list's decision of a candidate and its run of the design loop.
#include <memory>

#include "core/section/suberi.h"
#include "facing/check/han_manager.h"
#include "platform/core/clipboard.h"
#include "tests/stage/results/results_fixture.h"

namespace {
using results_test::Cell;
using results_test::Grid;
using results_test::KD;
using results_test::ResultCase;

// Gives row 0 of the candidate the insertion length lb (the rows carry no
// extra length nor facing, so LB is the total length less a constant).
void SetFirstLB(CCase* c, CHokyoPattern* p, double lb) {
  CHokyozai* row = p->GetHokyozaiPtr(0);
  const double k = row->GetTotalLength() - row->GetLength();
  p->ResetLengthAngle(0, c, 0, row->GetSuiheiKankaku(), lb + k, NO_VALUE, nullptr);
}

TEST(KekkaDecide, WithoutAMarkNothingIsDecided) {
  ResultCase t;
  t.Run([&](DialogDriver& d) {
    d.Click(KD::IDC_DECIDE);
    EXPECT_EQ(t.Box(0), "登録のチェックマークを ON にしてください。");
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(t.c()->GetHkPattern(3), nullptr);
}

TEST(KekkaDecide, TheCaseKeepsADeepCopyOfTheMarkedCandidate) {
  ResultCase t;
  const int result = t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_GRID);
    g.Click(KD::COL_MARK, 3);
    d.Click(KD::IDC_DECIDE);
  });
  EXPECT_EQ(result, IDOK);
  CHokyoPattern* decided = t.c()->GetHkPattern(3);
  ASSERT_NE(decided, nullptr);
  EXPECT_NE(decided, t.At(2));
  EXPECT_EQ(decided->GetSize(), t.At(2)->GetSize());
  EXPECT_DOUBLE_EQ(decided->GetSuiheiKankaku(), t.At(2)->GetSuiheiKankaku());
  EXPECT_EQ(decided->GetKikakuPacPtr(0)->Kei.m_strName, "S1");
  // The candidate keeps its mark; the view draws no candidate any more.
  EXPECT_EQ(t.At(2)->GetRegist(), 1);
  EXPECT_EQ(t.e()->GetSelectResultId(), -1);
  EXPECT_EQ(t.c()->GetDrawKaju(), -1);
  EXPECT_EQ(t.Sent(UM_SET_MODIFIED, 1), 1);
  // The list keeps the candidate: deleting the decided copy leaves it whole.
  t.c()->SetHkPattern(nullptr, true);
  EXPECT_EQ(t.At(2)->GetKikakuPacPtr(0)->Kei.m_strName, "S1");
}

TEST(KekkaDecide, AMemberLongerThanSevenMetresAsksFirst) {
  struct {
    int type;
    double lb;
    bool scripted;  // the warning is answered "はい"
    int asked;
    bool decided;
  } const cases[] = {
      {0, 7.000, false, 0, true},  // exactly 7 m: no question
      {0, 7.001, false, 1, false},  // "いいえ" (or closing it) keeps the list open
      {0, 7.001, true, 1, true},
      {3, 7.001, false, 0, true},  // the SERAC, soil-nail and HALU methods never ask
      {14, 7.001, false, 0, true},
  };
  for (const auto& k : cases) {
    ResultCase t;
    t.c()->SetKohoType(k.type);
    SetFirstLB(t.c(), t.At(0), k.lb);
    ASSERT_NEAR(t.At(0)->GetHokyozaiPtr(0)->GetLength(), k.lb, 1e-12);
    if (k.scripted) t.desk->ScriptDialog(11495, [](DialogDriver& d) { d.Click(IDOK); });
    bool open = false;
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), KD::IDC_GRID);
      g.Click(KD::COL_MARK, 1);
      d.Click(KD::IDC_DECIDE);
      open = !d.Ended();
    });
    EXPECT_EQ(t.Runs(11495), k.asked) << k.type << " " << k.lb;
    EXPECT_EQ(t.c()->GetHkPattern(3) != nullptr, k.decided) << k.type << " " << k.lb;
    EXPECT_EQ(open, !k.decided) << k.type << " " << k.lb;
  }
}

TEST(KekkaRun, ASpecifiedSlipCaseWithoutItsSafetyFactorsIsRefusedFirst) {
  struct {
    double fs, pr;
    const char* box;
  } const cases[] = {
      {NO_VALUE, 100.0, "補強前安全率の計算がされていません、指定すべり安定計算を行って下さい。"},
      {1.0, NO_VALUE, "必要抑止力の計算がされていません、指定すべり安定計算を行って下さい。"},
  };
  for (const auto& k : cases) {
    ResultCase t;
    t.c()->SetSiteiFs(k.fs, 0);
    t.c()->SetSiteiPr(k.pr, 0);
    t.c()->SetSuberiST3(3, new CSpSuberi);
    t.Run([&](DialogDriver& d) { d.Click(KD::IDC_RUN); });
    EXPECT_EQ(t.Box(0), k.box);
    EXPECT_EQ(t.Boxes(), 1u);
    EXPECT_NE(t.c()->GetSuberiST3(3), nullptr);
    EXPECT_EQ(t.e()->GetResultCount(), 4);
  }
}

// A refusal of the engine's own checks comes before anything of the case is
// cleared: the stage-3 slip surfaces stay and the power-net facing keeps its
// thickness option.
TEST(KekkaRun, TheEngineRefusesBeforeTheLaterResultsAreCleared) {
  for (int type : {0, 9}) {
    ResultCase t;
    t.c()->SetKohoType(type);
    t.c()->SetSiteiFs(1.0, 0);
    t.c()->SetSiteiPr(100.0, 0);
    t.c()->SetSuberiST3(3, new CSpSuberi);
    t.c()->GetHanManager()->m_Jouken.m_Niji.m_Pwn.TMode = 0;
    t.e()->ResetMatName();  // no member spec to try
    t.Run([&](DialogDriver& d) { d.Click(KD::IDC_RUN); });
    ASSERT_EQ(t.Boxes(), 1u) << type;
    EXPECT_NE(t.c()->GetSuberiST3(3), nullptr) << type;
    EXPECT_EQ(t.c()->GetHanManager()->m_Jouken.m_Niji.m_Pwn.TMode, 0) << type;
    EXPECT_EQ(t.e()->GetResultCount(), 4) << type;
    EXPECT_EQ(t.Sent(UM_SET_MODIFIED, 1), 0) << type;
  }
}

// The refusal of the member conditions names the values of the tab
// "補強材条件" the engineer left empty (the edits store no value for them).
TEST(KekkaRun, TheMemberConditionsRefusalNamesTheEmptyValuesOfTheirTab) {
  const struct {
    const char* what;
    void (*empty)(CStg2Engine*);
    const char* names;
  } cases[] = {
      {"six values",
       [](CStg2Engine* e) {
         e->SetSakukouVal(NO_VALUE);
         e->SetKyodo(NO_VALUE);
         e->SetFutyaku(0, NO_VALUE);
         e->SetFsa(0, NO_VALUE);
         e->SetMyu(NO_VALUE);
         e->SetRamda(NO_VALUE);
       },
       "削孔径、σck、τc、Fsa、μ、λ"},
      {"λ alone", [](CStg2Engine* e) { e->SetRamda(NO_VALUE); }, "λ"},
      {"the angle of 角度指定",
       [](CStg2Engine* e) {
         e->SetAlfaType(3);
         e->SetFixedAlfa(NO_VALUE);
       },
       "θ"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ResultCase t;
    t.c()->SetKohoType(0);
    t.c()->SetQuake(0);
    t.c()->SetSiteiFs(1.0, 0);
    t.c()->SetSiteiPr(100.0, 0);
    // The grout's strength and bond stress entered (the loop fixture runs without them).
    t.e()->SetKyodo(24);
    t.e()->SetFutyaku(0, 0.8);
    k.empty(t.e());
    t.Run([&](DialogDriver& d) { d.Click(KD::IDC_RUN); });
    ASSERT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(t.Box(0), CString("[補強材の規格・条件] を確認してください。\n「補強材条件」タブの未入力の値：") + k.names);
    EXPECT_EQ(t.e()->GetResultCount(), 4);
  }
  // With the earthquake the tab has a normal and an earthquake row of τc and
  // Fsa: each empty one is named by its caption.
  ResultCase t;
  t.c()->SetKohoType(0);
  t.c()->SetQuake(1);
  for (int m : {0, 1}) {
    t.c()->SetSiteiFs(1.0, m);
    t.c()->SetSiteiPr(100.0, m);
  }
  t.e()->SetKyodo(24);
  for (int m : {0, 1}) {
    t.e()->SetFutyaku(m, NO_VALUE);
    t.e()->SetFsa(m, NO_VALUE);
  }
  t.Run([&](DialogDriver& d) { d.Click(KD::IDC_RUN); });
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "[補強材の規格・条件] を確認してください。\n「補強材条件」タブの未入力の値：常時 τc、地震時 τc、常時 Fsa、地震時 Fsa");
}

TEST(KekkaRun, TheRunReplacesTheCandidatesAndClearsTheLaterStages) {
  ResultCase t;
  t.c()->SetSiteiFs(1.0, 0);
  t.c()->SetSiteiPr(100.0, 0);
  t.c()->SetSuberiST3(3, new CSpSuberi);
  // σck 24 N/mm2 with the fixture's τc (the run checks them, the loop
  // itself does not).
  t.e()->SetKyodo(24.0);
  if (t.e()->GetFutyaku(0) <= 0) t.e()->SetFutyaku(0, 1.6);
  t.At(1)->SetRegist(1);
  t.Run([&](DialogDriver& d) {
    d.Click(KD::IDC_RUN);
    EXPECT_EQ(t.Boxes(), 0u) << t.Box(0).str();
    EXPECT_EQ(Grid(d).GetMaxRows(), 4);
    // The new candidates carry no mark: the first row is chosen.
    EXPECT_EQ(Grid(d).GetActiveRow(), 1);
    EXPECT_EQ(Cell(d, KD::COL_SIZE, 1), "S0");
    EXPECT_EQ(Cell(d, KD::COL_SIZE, 4), "S1");
    d.Click(KD::IDC_CLOSE);
  });
  EXPECT_EQ(t.e()->GetResultCount(), 4);
  // New candidates: the mark of the old second one went with it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.At(i)->GetRegist(), 0) << i;
  EXPECT_EQ(t.c()->GetSuberiST3(3), nullptr);
  EXPECT_EQ(t.Sent(UM_SET_MODIFIED, 1), 1);
}

// A run whose every candidate falls short of Fsp leaves the filtered list
// empty: the person is told how many the run made and why none are listed,
// and unticking the filter shows them.
TEST(KekkaRun, ARunWhoseCandidatesAreAllHiddenSaysHowManyItMade) {
  ResultCase t;
  t.c()->SetSiteiFs(1.0, 0);
  t.c()->SetSiteiPr(100.0, 0);
  t.c()->SetPFs(90.0, 0);  // no arrangement reaches it
  t.e()->SetKyodo(24.0);
  if (t.e()->GetFutyaku(0) <= 0) t.e()->SetFutyaku(0, 1.6);
  t.e()->ResultFilterFs = 1;
  t.Run([&](DialogDriver& d) {
    d.Click(KD::IDC_RUN);
    EXPECT_EQ(Grid(d).GetMaxRows(), 0);
    EXPECT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(t.Box(0), "計算した配置 4 件のうち、非表示項目（安全率OUT）に該当する 4 件を一覧に表示していません。\n"
                        "非表示項目のチェックを外すと表示されます。");
    d.Click(KD::IDC_HIDE_FS);
    EXPECT_EQ(Grid(d).GetMaxRows(), 4);
    d.Click(KD::IDC_CLOSE);
  });
  EXPECT_EQ(t.e()->GetResultCount(), 4);
}

TEST(KekkaCopy, TheEngineTextForTheStandardMethodsAndTheGridForTheNonFrameOne) {
  ResultCase t;
  t.Run([&](DialogDriver& d) { d.Click(KD::IDC_COPY); });
  EXPECT_EQ(plat::ClipboardText(), t.e()->GetStrResult(0, 0, 0, 0, 0));
  // The non-frame method writes the visible columns of the grid.
  t.c()->SetKohoType(6);
  t.At(1)->SetRegist(1);
  t.Run([&](DialogDriver& d) {
    d.Click(KD::IDC_COPY);
    const CString text = plat::ClipboardText();
    const int eol = text.Find("\n");
    EXPECT_EQ(text.Left(eol),
              "登録\t補強材種類\t呼び径\t縦間隔 (m)\t水平間隔 (m)\t施工段数 (段)\t打設角度 (°)\t全長 (m)\t"
              "補強後安全率\t施工10m当り ΣLB (m)\t鉄筋挿入工費 (円)");
    // Row 2 holds the mark.
    const CString rows = text.Mid(eol + 1);
    const int second = rows.Find("\n") + 1;
    EXPECT_EQ(rows.Mid(second, 5), "○\tA");
    EXPECT_EQ(rows.Left(2), "\tA");
  });
}

}  // namespace
