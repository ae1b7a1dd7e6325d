// The restriction conditions of the construction results and the slip list
// of one step: what reaches the key, the rows of a straight-line search,
// sorting, the red rows of the smallest Fs and the copied text.
#include <gtest/gtest.h>

#include <functional>

#include "core/stability/rep_key.h"
#include "platform/core/clipboard.h"
#include "platform/core/sheet_helpers.h"
#include "stage/construction/kisei_jouken4_dlg.h"
#include "stage/construction/suberi_itiran_dlg.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using Kisei4D = CStage4_KiseiJoukenDlg;
using ItiranD = CSuberiItiranDlg;

// Runs the restriction dialog on the engine and writes the key back on OK.
int RunKisei(Env& env, CStg4Engine* e, int mode, std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(Kisei4D::IDD, std::move(script));
  Kisei4D dlg;
  dlg.SetEngine(e);
  if (mode >= 0) dlg.SetMode(mode);
  const int result = static_cast<int>(dlg.DoModal());
  if (result == IDOK) dlg.WriteRepKey(e->GetRepEngine()->GetRepKey());
  return result;
}

// The restraining force is no restriction during construction: OK leaves
// it off with both bounds unset, its relation as stored.
TEST(Stage4Kisei, OkClearsTheRestrainingForceLimit) {
  Env env;
  stg4_loop::LoopCase lc;
  CRepKey* key = lc.e->GetRepEngine()->GetRepKey();
  key->m_filtFlag[REPKEY_PR][0] = 1;
  key->m_filtFlag[REPKEY_PR][1] = 1;
  key->m_filtRange[REPKEY_PR][0] = 10;
  key->m_filtRange[REPKEY_PR][1] = 20;
  EXPECT_EQ(RunKisei(env, lc.e, 1, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(Kisei4D::IDC_PR_ON), 0);
    EXPECT_FALSE(d.Enabled(Kisei4D::IDC_PR_ON));
    EXPECT_EQ(d.Text(Kisei4D::IDC_PR_LO), "");
    d.OK();
  }), IDOK);
  EXPECT_EQ(key->m_filtFlag[REPKEY_PR][0], 0);
  EXPECT_EQ(key->m_filtFlag[REPKEY_PR][1], 1);
  EXPECT_EQ(key->m_filtRange[REPKEY_PR][0], NO_VALUE);
  EXPECT_EQ(key->m_filtRange[REPKEY_PR][1], NO_VALUE);
  EXPECT_TRUE(env.Sent(UM_SET_MODIFIED, 1));
}

// The depth row edits the depth of an arc search and the average layer
// thickness of a straight-line search; the other block stays. A lower bound
// above the upper one is stored as typed.
TEST(Stage4Kisei, DepthRowFollowsTheSearchShape) {
  for (int line : {0, 1}) {
    SCOPED_TRACE(line);
    Env env;
    stg4_loop::LoopCase lc;
    CRepKey* key = lc.e->GetRepEngine()->GetRepKey();
    key->m_bAveH = line;
    const int edited = line ? REPKEY_AVEH : REPKEY_DEPTH;
    const int kept = line ? REPKEY_DEPTH : REPKEY_AVEH;
    key->m_filtRange[kept][0] = 0.25;
    RunKisei(env, lc.e, -1, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(Kisei4D::IDC_DEPTH_ON), line ? "平均層厚 (m)" : "深度 (m)");
      EXPECT_EQ(d.Visible(Kisei4D::IDC_EXCL_OVERHANG), line == 0);
      EXPECT_FALSE(d.Enabled(Kisei4D::IDC_DEPTH_LO));
      d.Click(Kisei4D::IDC_DEPTH_ON);
      EXPECT_TRUE(d.Enabled(Kisei4D::IDC_DEPTH_LO));
      d.Select(Kisei4D::IDC_DEPTH_REL, 1);
      EXPECT_EQ(d.Text(Kisei4D::IDC_DEPTH_REL1), "＜");
      d.Fill(Kisei4D::IDC_DEPTH_LO, "5");
      d.Fill(Kisei4D::IDC_DEPTH_HI, "3");
      d.OK();
    });
    EXPECT_EQ(key->m_filtFlag[edited][0], 1);
    EXPECT_EQ(key->m_filtFlag[edited][1], 1);
    EXPECT_DOUBLE_EQ(key->m_filtRange[edited][0], 5.0);
    EXPECT_DOUBLE_EQ(key->m_filtRange[edited][1], 3.0);
    EXPECT_DOUBLE_EQ(key->m_filtRange[kept][0], 0.25);
    EXPECT_EQ(key->m_filtFlag[kept][0], 0);
  }
}

// Straight lines from the simple check: no top-level choice shown, and the
// flag goes back as it was; Cancel leaves key and engine alone.
TEST(Stage4Kisei, SimpleCheckOfLinesHidesTheTopLevelChoice) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    Env env;
    stg4_loop::LoopCase lc;
    lc.e->GetRepEngine()->GetRepKey()->m_bAveH = 1;
    lc.e->EnLimitTopLevel(stored);
    RunKisei(env, lc.e, 0, [](DialogDriver& d) {
      for (int id : {Kisei4D::IDC_TOP_GROUP, Kisei4D::IDC_TOP_KEEP, Kisei4D::IDC_TOP_EXCLUDE}) EXPECT_FALSE(d.Visible(id));
      d.OK();
    });
    EXPECT_EQ(lc.e->IsLimitTopLevel(), stored);
  }
  Env env;
  stg4_loop::LoopCase lc;
  CRepKey* key = lc.e->GetRepEngine()->GetRepKey();
  EXPECT_EQ(RunKisei(env, lc.e, 1, [](DialogDriver& d) {
    d.Click(Kisei4D::IDC_T_ON);
    d.Click(Kisei4D::IDC_TOP_KEEP);
    d.Cancel();
  }), IDCANCEL);
  EXPECT_EQ(key->m_filtFlag[REPKEY_T][0], 0);
  EXPECT_EQ(lc.e->IsLimitTopLevel(), 1);
}

// ---- The slip list ----

struct ItiranCase {
  Env env;
  stg4_loop::LoopCase lc;
  CStg4DanInfo* step = stg4_test::Step(9.0);
  ItiranCase() {
    // Four results: Fs 1.5 and 1.3 at (14, 12), 1.3 at (17, 12), 1.8 at (20, 12).
    step->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(14, 12, {1.5, 1.3}),
                                             stg4_test::SekouNode(17, 12, {1.3}),
                                             stg4_test::SekouNode(20, 12, {1.8})});
    lc.e->AddDanInfo(1, step);
  }
  void Run(std::function<void(ItiranD&, DialogDriver&, GridDriver&)> script) {
    ItiranD dlg;
    env.desk->ScriptDialog(ItiranD::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), ItiranD::IDC_GRID);
      script(dlg, d, g);
    });
    dlg.SetCasePtr(lc.c);
    dlg.SetDanInfo(step);
    dlg.SetRepKey(lc.e->GetRepEngine()->GetRepKey());
    dlg.SetKasetu(0);
    dlg.DoModal();
  }
};

std::vector<CString> ItiranFsColumn(GridDriver& g, int n) {
  std::vector<CString> out;
  for (int r = 1; r <= n; ++r) out.push_back(g.Text(8, r));
  return out;
}

TEST(Stage4SuberiItiran, SortingAndTheRedMinimum) {
  ItiranCase t;
  t.Run([](ItiranD& dlg, DialogDriver& d, GridDriver& g) {
    const int n = dlg.GetListSize();
    ASSERT_EQ(n, 4);
    EXPECT_EQ(d.Text(ItiranD::IDC_LEVEL), "9.000");
    EXPECT_EQ(d.Text(ItiranD::IDC_COUNTS).Find("表示件数 4"), 0);
    const std::vector<CString> engineOrder = ItiranFsColumn(g, n);
    // Every row at the smallest Fs is red, the others black.
    for (int r = 1; r <= n; ++r)
      EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 8, r),
                g.Text(8, r) == "1.300" ? RGB(255, 0, 0) : RGB(0, 0, 0)) << r;
    g.Click(8, 0);
    EXPECT_EQ(ItiranFsColumn(g, n), (std::vector<CString>{"1.800", "1.500", "1.300", "1.300"}));
    EXPECT_EQ(g.Text(8, 0), "▼\n安全率\nFs");
    g.Click(8, 0);
    EXPECT_EQ(ItiranFsColumn(g, n), (std::vector<CString>{"1.300", "1.300", "1.500", "1.800"}));
    EXPECT_EQ(g.Text(8, 0), "▲\n安全率\nFs");
    g.Click(0, 0);
    EXPECT_EQ(ItiranFsColumn(g, n), engineOrder);
    EXPECT_EQ(g.Text(8, 0), "安全率\nFs");
    d.OK();
  });
}

// A straight-line search: the inclination with 2 decimals in the grid and 3
// in the copy, which has one heading line and one line per result.
TEST(Stage4SuberiItiran, InclinationDecimalsAndCopy) {
  ItiranCase t;
  t.lc.c->SetRepeatStyleCase(1);
  // Inclinations: 33.6912° for the result of Fs 1.5, 20° for the others.
  for (int i = 0; i < 3; ++i) {
    CRepPoint* node = t.step->ResultMesh->GetRepPoint(i, 0);
    for (int k = 0; k < node->GetChildSize(); ++k) node->GetChild(k)->m_radius = 20.0;
  }
  t.step->ResultMesh->GetRepPoint(0, 0)->GetChild(0)->m_radius = 33.6912;
  CString copied;
  t.Run([&](ItiranD& dlg, DialogDriver& d, GridDriver& g) {
    EXPECT_EQ(g.Text(3, 0), "傾斜角\n(°)");
    for (int r = 1; r <= dlg.GetListSize(); ++r)
      if (g.Text(8, r) == "1.500") {
        EXPECT_EQ(g.Text(3, r), "33.69");
      }
    d.Click(ItiranD::IDC_COPY);
    copied = plat::ClipboardText();
    d.OK();
  });
  EXPECT_EQ(copied.Find("No\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)"), 0);
  EXPECT_GE(copied.Find("\t33.691\t"), 0);
  int lines = 0;
  for (int i = 0; i < copied.GetLength(); ++i) lines += copied[i] == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 5);
}

// A lower Fs bound above the upper one lets nothing through: an empty list
// that says so, and nothing selected.
TEST(Stage4SuberiItiran, CrossedBoundsGiveAnEmptyList) {
  ItiranCase t;
  CRepKey* key = t.lc.e->GetRepEngine()->GetRepKey();
  key->m_filtFlag[REPKEY_T][0] = 1;
  key->m_filtRange[REPKEY_T][0] = 5;
  key->m_filtRange[REPKEY_T][1] = 2;
  t.Run([](ItiranD& dlg, DialogDriver& d, GridDriver& g) {
    EXPECT_EQ(dlg.GetListSize(), 0);
    EXPECT_EQ(d.Text(ItiranD::IDC_COUNTS).Find("表示件数 0"), 0);
    g.Click(8, 0);
    EXPECT_EQ(dlg.GetListSize(), 0);
    d.OK();
  });
  EXPECT_EQ(t.lc.c->GetSuberiRep(), nullptr);
}

}  // namespace
