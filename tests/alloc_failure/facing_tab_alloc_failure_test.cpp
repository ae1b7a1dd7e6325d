// A facing window's tab changed while the memory runs out, one allocation
// failing at each step of the change, then OK: what OK writes is what the
// pages showed, the page shown before or the new one whole. Before, the new
// page was the current one before it was filled, and a fill that failed left
// OK saving the page's empty boxes over the conditions (the facing
// conditions' GTF row, or the range a GTF design recomputed).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_syousai_gtf_dlg.h"
#include "facing/products/data_gtf.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"
#include "tests/facing/facing_test_util.h"

namespace {

// The in-between collapse conditions of a GT frame, every one given.
void GiveInBetween(CDataGtf& g) {
  g.NakanukeOn = 1;
  g.SoilGamma = 18.0;
  g.FrameGamma = 24.0;
  g.BaseGamma = 23.0;
  g.SuberiD = 1.5;
  g.KoubaiType = 0;
  g.KoubaiN = 1.0;
  g.KoubaiTheta = 45.0;
  g.SprayD = 0.1;
  g.GridName = "GT-1";
}

std::string Bytes(CDataGtf& g) { return facingtest::Store(g, facingtest::kCurrent); }

// The GTF row the facing conditions hold after OK, the tab of the first
// in-between page chosen with the n-th allocation failing (0: none; -1: no
// tab chosen); the allocations the choice made.
long JoukenAfterOk(long n, std::string* row) {
  facing_dlg_test::JoukenDlgRig rig(25, 0);
  GiveInBetween(rig.jouken.m_Niji.m_Gtf);
  rig.Open();
  long made = 0;
  if (n >= 0) made = alloc_rows::RunFailingAt(n, [&] { rig.d.Select(CHanJoukenDlg::IDC_TAB, 3); });
  rig.d.OK();
  EXPECT_TRUE(rig.d.Ended());
  *row = Bytes(rig.jouken.m_Niji.m_Gtf);
  return made;
}

// The GTF range after the design's OK, its first in-between tab chosen as
// above.
long GtfDesignAfterOk(long n, std::string* range) {
  facing_dlg_test::Env env;
  CWnd main;
  env.ui->SetMainWindow(&main);
  CHanDBNiji db;
  CHanDBWaku waku;
  CHanJouken j;
  j.m_nKindHan = 25;
  j.m_bToTd = 1;
  CHanResultArray a;
  a.SetData(&j, &waku, &db, nullptr, nullptr, nullptr, 1, 70.0, 1, 70.0);
  auto* r = new CHanResultNiji;
  r->SetData(&j, &waku, &db, nullptr, nullptr, nullptr);
  r->m_Res.Niji = db.GetNijiData(25, 0);
  r->m_nHokyoNum = 6;
  r->m_dSuiheiKankaku = 2.0;
  r->m_dTateKankaku = 2.0;
  a.Add(r);
  EXPECT_NE(r->m_pResGtf, nullptr);
  if (r->m_pResGtf) GiveInBetween(r->m_pResGtf->GtfRow);
  long made = 0;
  env.desk->ScriptDialog(CHanSyousaiGtfDlg::IDD, [&](DialogDriver& d) {
    if (n >= 0) made = alloc_rows::RunFailingAt(n, [&] { d.Select(CHanSyousaiGtfDlg::IDC_TAB, 1); });
    d.OK();
  });
  CHanSyousaiGtfDlg dlg;
  dlg.SetData(&a, 0, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  *range = facingtest::Store(*r, facingtest::kCurrent);
  env.ui->SetMainWindow(nullptr);
  return made;
}

TEST(FacingTabAllocFailure, OkAfterAFailedTabChangeWritesWhatThePagesShowed) {
  struct Window {
    const char* name;
    std::function<long(long, std::string*)> run;
  };
  const Window windows[] = {
      {"のり面工の条件設定", JoukenAfterOk},
      {"GTF の詳細設計", GtfDesignAfterOk},
  };
  for (const Window& w : windows) {
    std::string unchanged, changed;
    w.run(-1, &unchanged);
    const long total = w.run(0, &changed);
    ASSERT_GT(total, 0) << w.name;
    for (long n = 1; n <= total; ++n) {
      std::string after;
      w.run(n, &after);
      EXPECT_TRUE(after == unchanged || after == changed) << w.name << ", allocation " << n << " of " << total;
    }
  }
}

}  // namespace
