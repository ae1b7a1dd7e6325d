// The reference dialogs: ultimate skin friction τp, soil constants, the
// planned safety factor Fsp and the seismic coefficient Kh.
#include <gtest/gtest.h>

#include <functional>

#include "core/geometry/unit_filter.h"
#include "core/section/geology.h"
#include "platform/core/format.h"
#include "core/section/soil_props.h"
#include "stage/conditions/sankouti_fsp_kh_dlg.h"
#include "stage/conditions/sankouti_taup_dlg.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using cond_test::Env;
using P = CSankoutiTauPDlg;

struct TauPRun {
  double tauP;
  int source;
  CString shown;
};
// Runs the τp reference on a stratum's data with the script.
TauPRun RunTauP(Env& env, CTisoTauP& data, const int ids[4], int current, double c,
                std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(P::IDD, std::move(script));
  P dlg;
  dlg.SetSyutten(current, ids);
  dlg.SetTauPPtr(&data);
  const int result = static_cast<int>(dlg.DoModal());
  return {result == IDOK ? dlg.GetTauP(c) : -1.0, dlg.GetSyutten(), dlg.GetDlgItemText(P::IDC_CITATION)};
}

const int kAll[4] = {0, 1, 2, 3};

TEST(SankoutiTauP, LookUpByGroundKindAndN) {
  struct Case {
    int source, kind;
    const char* n;
    double c;  // N/mm2
    double expected;
  };
  const Case cases[] = {
      // 砂礫 N = 25, source 0: 0.14 + 5 x (0.20 - 0.14) / 10 = 0.17.
      {0, 5, "25", NO_VALUE, 0.17},
      // 砂 N = 5: 0 + 5 x (0.08 - 0) / 10 = 0.04.
      {0, 6, "5", NO_VALUE, 0.04},
      // N = 50 and N = 120 both give the N = 50 value 0.36.
      {0, 5, "50", NO_VALUE, 0.36},
      {0, 5, "120", NO_VALUE, 0.36},
      // No N for gravel: no value.
      {0, 5, "", NO_VALUE, NO_VALUE},
      // 粘性土: 0.8 x C; source 2 takes 1.0 x C; without C no value.
      {0, 7, "", 0.02, 0.016},
      {2, 7, "", 0.02, 0.02},
      {0, 7, "", NO_VALUE, NO_VALUE},
      // Source 2 takes the lower bound: 風化岩 0.60.
      {2, 3, "", NO_VALUE, 0.60},
      // 砂 N = 40 of source 3: 0.20.
      {3, 6, "40", NO_VALUE, 0.20},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.source << "/" << k.kind << "/" << k.n);
    Env env;
    CTisoTauP data;
    const TauPRun r = RunTauP(env, data, kAll, k.source, k.c, [&](DialogDriver& d) {
      d.Select(P::IDC_KIND, k.kind);
      d.Type(P::IDC_N, k.n);
      d.OK();
    });
    if (k.expected == NO_VALUE) {
      EXPECT_EQ(r.tauP, NO_VALUE);
    } else {
      EXPECT_NEAR(r.tauP, k.expected, 1e-9);
    }
    EXPECT_EQ(r.source, k.source);
    // The stratum keeps the kind and N.
    EXPECT_EQ(data.m_tiban, k.kind);
  }
}

TEST(SankoutiTauP, SpecifiedRowAndDisplay) {
  Env env;
  CTisoTauP data;
  const TauPRun r = RunTauP(env, data, kAll, 3, NO_VALUE, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), P::IDC_GRID);
    EXPECT_EQ(g.Text(1, 5), "100");  // source 3 shows kN/m2
    EXPECT_EQ(g.Text(1, 0), "極限周面摩擦抵抗(kN/m2)");
    EXPECT_EQ(g.Text(1, 15), "0.8×C");
    g.Click(1, 5);
    EXPECT_NEAR(d.Value(P::IDC_TAUP), 0.10, 1e-9);
    d.Select(P::IDC_SOURCE, 2);
    EXPECT_EQ(g.Text(1, 1), "1.50～2.50");
    d.Select(P::IDC_SOURCE, 3);
    d.OK();
  });
  EXPECT_NEAR(r.tauP, 0.10, 1e-9);
}

TEST(SankoutiTauP, SourceListAndActiveRow) {
  Env env;
  CTisoTauP data;
  data.m_tiban = 6;
  data.m_nValue = 33;
  const int ids[4] = {0, 1, 3, -1};
  const TauPRun r = RunTauP(env, data, ids, 2, NO_VALUE, [](DialogDriver& d) {
    auto* combo = d.Dialog().Item<CComboBox>(P::IDC_SOURCE);
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetCurSel(), 0);  // current id 2 is not in the list
    // 砂 with N = 33: row 13 (N ≦ 40).
    EXPECT_EQ(GridDriver(d.Dialog(), P::IDC_GRID).ActiveRow(), 13);
    EXPECT_EQ(GridDriver(d.Dialog(), P::IDC_GRID).Grid()->ViewCell(1, 9).back, RGB(208, 208, 208));
    EXPECT_EQ(GridDriver(d.Dialog(), P::IDC_GRID).Grid()->ViewCell(1, 12).back, RGB(255, 255, 255));
    // Enter on the Cancel button moves on instead of closing.
    d.Focus(IDCANCEL);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(r.tauP, -1.0);
  EXPECT_EQ(r.shown, P::Citation(0));
}

using S = CSankoutiTisoDlg;
struct GeoEnv : Env {
  CGeologyArray list;
  GeoEnv() {
    list.Default();
    CGeologyArray::SetGeoList(&list);
  }
  ~GeoEnv() { CGeologyArray::SetGeoList(nullptr); }
};

TEST(SankoutiTiso, EditorAddsChangesAndDeletesOnlyOnOk) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    GeoEnv env;
    const int count = env.list.GetSize();
    const CString first = env.list.GetGeology(0)->m_kind;
    const CString second = env.list.GetGeology(1)->m_kind;
    // The refused cohesion's message, then the delete question.
    env.ui->ScriptAnswers({IDOK, IDOK});
    env.desk->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), S::IDC_GRID);
      // Two rows below the list cannot be entered.
      EXPECT_FALSE(g.MoveTo(1, count + 2));
      EXPECT_TRUE(g.Type(S::COL_NAME, count + 1, "新しい土"));
      EXPECT_TRUE(g.Type(S::COL_FAI, count + 1, "28"));
      EXPECT_FALSE(g.Type(S::COL_C, count + 1, "-5"));
      g.MoveTo(1, 1);
      g.Key(VK_DELETE);
      EXPECT_EQ(g.Text(S::COL_NAME, 1), second);
      if (ok) d.OK();
      else d.Cancel();
    });
    S dlg;
    dlg.DoModal();
    if (ok) {
      EXPECT_EQ(env.Box(0), "0.00 ～ 9999.00 の範囲で入力してください。");
      EXPECT_EQ(env.Box(1), Format("\"%s\"を削除してもよろしいですか？", first));
      EXPECT_EQ(env.list.GetSize(), count);
      EXPECT_EQ(env.list.GetGeology(0)->m_kind, second);
      EXPECT_EQ(env.list.GetGeology(count - 1)->m_kind, "新しい土");
      EXPECT_DOUBLE_EQ(env.list.GetGeology(count - 1)->m_phi, 28.0);
    } else {
      EXPECT_EQ(env.list.GetSize(), count);
      EXPECT_NE(env.list.GetGeology(0)->m_kind, second);
    }
  }
}

TEST(SankoutiTiso, AssignModeHandsBackTheChosenRow) {
  GeoEnv env;
  const CGeology g4 = *env.list.GetGeology(3);
  env.desk->ScriptDialog(S::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), S::IDC_GRID);
    EXPECT_EQ(d.Text(IDOK), "代入");
    EXPECT_FALSE(g.Type(S::COL_NAME, 1, "x"));  // no edits in assign mode
    g.Click(3, 4);
    g.Key(VK_RETURN);  // Enter in the grid does not close
    EXPECT_FALSE(d.Ended());
    d.OK();
  });
  S dlg;
  dlg.SetAssignMode(TRUE);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strName, g4.m_kind);
  EXPECT_NEAR(dlg.m_dMoist, g4.Get_moist(), 1e-9);
  EXPECT_NEAR(dlg.m_dC, g4.Get_c(), 1e-9);
}

using F = CSankoutiFspDlg;
TEST(SankoutiFsp, SourcesAndValues) {
  struct Case {
    int current;
    int select;  // -1: keep
    long row;
    double fsp;
  };
  const Case cases[] = {{0, -1, 2, 1.05}, {9, -1, 1, 1.20}, {0, 1, 3, 1.12}, {0, 3, 2, 1.00}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.current);
    Env env;
    env.desk->ScriptDialog(F::IDD, [&](DialogDriver& d) {
      if (k.select >= 0) d.Select(F::IDC_SOURCE, k.select);
      const int source = static_cast<F&>(d.Dialog()).GetSyutten();
      EXPECT_TRUE(d.Visible(F::GridId(source)));
      EXPECT_EQ(d.Text(F::IDC_CITATION), F::Citation(source));
      GridDriver g(d.Dialog(), F::GridId(source));
      g.MoveTo(F::ValueCol(source), k.row);
      // The value column of sources 0 and 3 cannot be left.
      if (F::ValueCol(source) == 2) {
        EXPECT_FALSE(g.MoveTo(3, k.row));
      }
      d.OK();
    });
    const int ids[4] = {0, 1, 2, 3};
    F dlg;
    dlg.SetSyutten(k.current, ids);
    dlg.DoModal();
    EXPECT_NEAR(dlg.GetFsp(), k.fsp, 1e-9);
  }
}

using K = CSankoutiKhDlg;
TEST(SankoutiKh, SelectionCarriesOverBetweenSources) {
  Env env;
  env.desk->ScriptDialog(K::IDD, [](DialogDriver& d) {
    // Class A, ground class I at level 1 of the initial engine.
    EXPECT_EQ(d.Check(K::IDC_CZ_A), 1);
    EXPECT_EQ(d.Text(K::IDC_PRODUCT), "1.00×0.08");
    GridDriver g(d.Dialog(), K::IDC_GRID0);
    g.Click(3, 1);  // class III at level 1: 0.12
    g.Click(3, 1);  // checked already: nothing changes
    EXPECT_EQ(d.Text(K::IDC_PRODUCT), "1.00×0.12");
    d.Select(K::IDC_SOURCE, 1);
    EXPECT_TRUE(d.Visible(K::IDC_GRID1));
    EXPECT_EQ(d.Text(K::IDC_PRODUCT), "1.00×0.18");
    d.Click(K::IDC_CZ_C);
    EXPECT_EQ(d.Text(K::IDC_PRODUCT), "0.70×0.18");
    d.OK();
  });
  const int ids[2] = {0, 1};
  K dlg;
  dlg.SetSyutten(0, 0, 0, ids);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // 0.70 x 0.18 = 0.126, rounded by rule 21.
  EXPECT_DOUBLE_EQ(dlg.GetKh(), CUnitFilter::RoundUnit(0.7 * 0.18 + 1e-8, 21));
  EXPECT_EQ(dlg.GetSyutten(), 1);
  EXPECT_EQ(dlg.GetCzIndex(), 2);
  EXPECT_EQ(dlg.GetJibanIndex(), 2);
}

TEST(SankoutiKh, NoClassGivesZero) {
  Env env;
  env.desk->ScriptDialog(K::IDD, [](DialogDriver& d) { d.OK(); });
  const int ids[2] = {0, 1};
  K dlg;
  dlg.SetSyutten(-1, -1, 0, ids);
  dlg.DoModal();
  EXPECT_DOUBLE_EQ(dlg.GetKh(), 0.0);
  EXPECT_EQ(dlg.GetJibanIndex(), -1);
}
}  // namespace

}  // namespace TALUSK_UNITY_ID
