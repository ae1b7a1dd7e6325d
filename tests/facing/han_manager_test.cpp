// The facing manager of a design case: method mapping, queries, the condition
// check, storage, copies and the dialogs and report sections not yet in the program.
#include <gtest/gtest.h>

#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/desktop.h"
#include "platform/core/arrays.h"
#include "platform/core/ui.h"
#include "tests/facing/default_blocks.h"

using namespace facingtest;

namespace {

TEST(HanManagerTest, Construction) {
  CHanManager m;
  EXPECT_EQ(m.m_pDBWaku, nullptr);
  EXPECT_EQ(m.m_pDBBask, nullptr);
  EXPECT_EQ(m.IsCalc(1), 0);
  EXPECT_EQ(m.GetKindHan(), 0);
  EXPECT_EQ(m.GetYokoSpan(), 4);
  EXPECT_EQ(m.m_Tikei.GetKoubaiSize(), 0);
}

TEST(HanManagerTest, MethodToFacingKind) {
  struct Row {
    int koho, kind, calc, jiban;
  };
  const Row rows[] = {{1, 18, 1, 0},  {2, 8, 1, 0},   {3, 22, 1, 0},  {5, 9, 1, 0},   {6, 21, 0, 0},
                      {7, 19, 1, 1},  {8, 20, 1, 1},  {9, 24, 1, 0},  {10, 25, 1, 0}, {11, 28, 1, 0},
                      {12, 31, 1, 0}, {13, 32, 1, 0}, {14, 37, 1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.koho);
    CHanManager m;
    m.m_Jouken.m_bCalc = 1 - r.calc;
    m.m_Jouken.m_Niji.m_bJiban = 1 - r.jiban;
    m.m_Jouken.m_bToTd = 1;
    EXPECT_FALSE(m.CheckKoho(r.koho));
    m.SetKohoType(r.koho);
    EXPECT_EQ(m.m_Jouken.m_nKindHan, r.kind);
    EXPECT_EQ(m.m_Jouken.m_bCalc, r.calc);
    EXPECT_EQ(m.m_Jouken.m_Niji.m_bJiban, r.jiban);
    EXPECT_EQ(m.m_Jouken.m_bToTd, r.koho == 10 ? 0 : 1);  // GTF forces To = μ·Td'
    EXPECT_TRUE(m.CheckKoho(r.koho));
    EXPECT_EQ(m.m_JoukenCalc.m_nKindHan, 0);  // the calculation set is not touched
  }
}

TEST(HanManagerTest, GeneralMethodsFallBackToTheCastFrame) {
  for (int koho : {0, 4}) {
    CHanManager m;
    m.m_Jouken.m_nKindHan = 9;
    m.m_Jouken.m_bCalc = 1;
    m.m_Jouken.m_Niji.m_bJiban = 1;
    m.SetKohoType(koho);
    EXPECT_EQ(m.m_Jouken.m_nKindHan, 0);
    EXPECT_EQ(m.m_Jouken.m_bCalc, 1);  // unchanged
    EXPECT_EQ(m.m_Jouken.m_Niji.m_bJiban, 0);
    for (int kind : {12, 17, 23, 1, 35}) {
      m.m_Jouken.m_nKindHan = kind;
      m.SetKohoType(koho);
      EXPECT_EQ(m.m_Jouken.m_nKindHan, kind);
      EXPECT_TRUE(m.CheckKoho(koho));
    }
  }
  CHanManager m;
  m.m_Jouken.m_nKindHan = 8;
  EXPECT_TRUE(m.CheckKoho(2));
  m.m_Jouken.m_nKindHan = 9;
  EXPECT_FALSE(m.CheckKoho(2));
  for (int koho : {15, -1, 100}) {
    m.SetKohoType(koho);  // changes nothing
    EXPECT_EQ(m.m_Jouken.m_nKindHan, 9);
    EXPECT_TRUE(m.CheckKoho(koho));
  }
}

TEST(HanManagerTest, QueriesReadTheCalculationSet) {
  CHanManager m;
  m.m_Jouken.m_bCalc = 1;
  m.m_JoukenCalc.m_nKindHan = 17;
  m.m_JoukenCalc.m_Daik.m_nYokoSpan = 3;
  m.m_JoukenCalc.m_Daik.m_nHariModeD = 1;
  m.m_JoukenCalc.m_Daik.m_dHariLenD = 0.4;
  m.m_JoukenCalc.m_Niji.m_Llh.OpKasan = 1;
  m.m_JoukenCalc.m_Niji.m_Llh.Jumoku = 2;
  m.m_JoukenCalc.m_Niji.m_Llh.LlType = 3;
  m.m_JoukenCalc.m_Niji.m_Psn.WireType = 1;
  EXPECT_EQ(m.IsCalc(1), 1);
  EXPECT_EQ(m.IsCalc(0), 0);
  EXPECT_EQ(m.GetKindHan(), 17);
  EXPECT_EQ(m.GetYokoSpan(), 3);
  EXPECT_DOUBLE_EQ(m.GetHariU(3.0, 1.2), 1.2);
  EXPECT_DOUBLE_EQ(m.GetHariD(3.0, 1.2), 0.4);
  EXPECT_DOUBLE_EQ(m.GetHariL(2.0), 1.0);
  EXPECT_DOUBLE_EQ(m.GetHariR(2.0), 1.0);
  EXPECT_EQ(m.GetGaisanKasanOption(), 1);
  EXPECT_EQ(m.GetGaisanKasanJumoku(), 2);
  EXPECT_EQ(m.GetGaisanType(), 3);
  EXPECT_EQ(m.GetGaisanPsnType(), 1);
}

// A cast frame checked by the limit-state method without its member
// strengths: the message names the tab and the strengths to fill in, before
// the dialog they are in.
TEST(HanManagerTest, MissingStrengthsAreNamedWithTheirTab) {
  plat::ScopedHeadlessUi ui;
  CHanManager m;
  m.m_Jouken.m_bCalc = 1;
  m.m_Jouken.m_nKindHan = 0;  // cast frame
  CHanJoukenWaku& w = m.m_Jouken.m_Waku;
  w.InitData();
  w.m_dHakonukiD = 100;
  w.m_Anzen.Default();
  w.m_Tokusei.InitData();  // f'ck, fyk, Es and fwyk empty; its row 3 has stirrups
  EXPECT_EQ(m.CheckHanJouken(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text,
            "部材強度が入力されていません。\n「部材強度・安全係数」タブ：f'ck、fyk、Es、fwyk\n"
            "「のり面工の条件設定」にて値を確認してください。");
  w.m_Tokusei.SetData(18, NO_VALUE, "SD295A", 295, 200, "SD295A", NO_VALUE);
  EXPECT_EQ(m.CheckHanJouken(), 0);
  EXPECT_EQ(ui->Shown()[1].text,
            "部材強度が入力されていません。\n「部材強度・安全係数」タブ：fwyk\n「のり面工の条件設定」にて値を確認してください。");
}

TEST(HanManagerTest, ConditionCheckMessages) {
  plat::ScopedHeadlessUi ui;
  CHanManager m;
  EXPECT_EQ(m.CheckHanJouken(), 1);  // check off
  m.m_Jouken.m_bCalc = 1;
  m.m_Jouken.m_nKindHan = 1;
  EXPECT_EQ(m.CheckHanJouken(), 1);
  EXPECT_TRUE(ui->Shown().empty());

  m.m_Jouken.m_nKindHan = 12;
  EXPECT_EQ(m.CheckHanJouken(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "のり面工の規格が選択されていません。\n「のり面工の条件設定」にて値を確認してください。");

  m.m_Jouken.m_nKindHan = 1;
  m.m_Jouken.m_bHosei = 1;
  EXPECT_EQ(m.CheckHanJouken(), 0);
  EXPECT_EQ(ui->Shown()[1].text,
            "設計アンカー力の補正の横断方向 ζ または水平方向 ψ が入力されていません。\n"
            "「のり面工の条件設定」にて値を確認してください。");

  // The prest net asks its own notice when its conditions are complete.
  m.m_Jouken.m_bCalc = 0;
  m.m_Jouken.m_nKindHan = 19;
  m.m_Jouken.m_dMyu = 0.8;
  m.m_Jouken.m_Niji.m_Psn.WireType = 1;
  EXPECT_EQ(m.CheckHanJouken(), 1);
  m.m_Jouken.m_dMyu = 0.6;
  plat::ScopedHeadlessDesktop desk;
  EXPECT_EQ(m.CheckHanJouken(), 0);
  EXPECT_EQ(ui->Shown().size(), 2u);
  ASSERT_EQ(desk->Dialogs().size(), 1u);  // the notice on μ
  EXPECT_EQ(desk->Dialogs()[0].templateId, 1467u);
}

TEST(HanManagerTest, ConditionCheckOnTheDatabase) {
  plat::ScopedHeadlessUi ui;
  CHanDBNiji db;
  CHanManager m;
  m.m_pDBNiji = &db;
  m.SetKohoType(2);  // LL: kind 8, check on
  EXPECT_EQ(m.CheckHanJouken(), 1);
  m.m_Jouken.m_Niji.m_Llh.LlType = 1;
  for (int i = 16; i < 22; ++i) m.m_Jouken.m_Use.SetFlag(8, i, 0);
  EXPECT_EQ(m.CheckHanJouken(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "のり面工の規格が選択されていません。\n「のり面工の条件設定」にて値を確認してください。");
  // Without the database no LL row can be chosen.
  m.m_Jouken.m_Niji.m_Llh.LlType = 0;
  EXPECT_EQ(m.CheckHanJouken(), 1);
  m.m_pDBNiji = nullptr;
  EXPECT_EQ(m.CheckHanJouken(), 0);
  EXPECT_EQ(ui->Shown().size(), 2u);

  // Prest net (kind 19, bearing check on): the bearing capacity, then the notice on μ.
  m.m_pDBNiji = &db;
  m.SetKohoType(7);
  EXPECT_EQ(m.CheckHanJouken(), 0);
  EXPECT_EQ(ui->Shown().back().text, "地盤の許容支持力が入力されていません。\n「のり面工の条件設定」にて値を確認してください。");
  m.m_Jouken.m_Niji.m_dQa = 150;
  EXPECT_EQ(m.CheckHanJouken(), 1);
  m.m_Jouken.m_Niji.m_Psn.WireType = 1;  // wire type: no bearing check, and μ must be 0.8
  m.m_Jouken.m_Niji.m_dQa = NV;
  m.m_Jouken.m_dMyu = 0.8;
  EXPECT_EQ(m.CheckHanJouken(), 1);
  const size_t shown = ui->Shown().size();
  m.m_Jouken.m_dMyu = 0.7;
  plat::ScopedHeadlessDesktop desk;
  EXPECT_EQ(m.CheckHanJouken(), 0);  // the notice stops the check
  EXPECT_EQ(ui->Shown().size(), shown);
  ASSERT_EQ(desk->Dialogs().size(), 1u);
  EXPECT_EQ(desk->Dialogs()[0].templateId, 1467u);
}

TEST(HanManagerTest, StoresBothConditionSets) {
  CHanManager m;
  Bytes one = JoukenDefault();
  // Both sets in full: 2 x 5518 bytes.
  EXPECT_SAME_BYTES(Store(m, kCurrent), one.Then(JoukenDefault()).str());
  EXPECT_EQ(Store(m, kCurrent).size(), 11036u);

  m.m_Jouken.m_nKindHan = 24;
  m.m_JoukenCalc.m_dMyu = 0.7;
  m.m_Tikei.AddKoubai("A", 0, 0, 1, 1);
  const std::string bytes = Store(m, kCurrent);
  CHanManager back;
  Load(back, bytes, kCurrent);
  EXPECT_EQ(back.m_Jouken.m_nKindHan, 24);
  EXPECT_EQ(back.m_JoukenCalc.m_nKindHan, 0);
  EXPECT_EQ(back.m_JoukenCalc.m_dMyu, 0.7);
  EXPECT_EQ(back.m_Tikei.GetKoubaiSize(), 0);  // the terrain is not stored
  EXPECT_EQ(Store(back, kCurrent), bytes);
}

TEST(HanManagerTest, FailedReadChangesNeitherSet) {
  CHanManager source;
  source.m_Jouken.m_nKindHan = 24;
  source.m_JoukenCalc.m_nKindHan = 25;
  const std::string bytes = Store(source, kCurrent);
  CHanManager m;
  m.m_Jouken.m_nKindHan = 3;
  m.m_JoukenCalc.m_nKindHan = 4;
  // Cut inside the second set: the first was complete but must not be taken alone.
  for (size_t n : {size_t{100}, size_t{5518}, size_t{5600}, bytes.size() - 1}) {
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(m.Serialize(ar, kCurrent), CArchiveException) << n;
    EXPECT_EQ(m.m_Jouken.m_nKindHan, 3);
    EXPECT_EQ(m.m_JoukenCalc.m_nKindHan, 4);
  }
}

TEST(HanManagerTest, CopyAndClearKeepTerrainAndDatabases) {
  auto* db = reinterpret_cast<CHanDBNiji*>(0x10);
  CHanManager a, b;
  a.m_pDBNiji = db;
  a.m_Tikei.AddTiso("地層1", "粘性土", 17, 18, 20, 10, 0);
  b.m_Jouken.m_nKindHan = 20;
  b.m_Jouken.m_Waku.m_AryWaku.m_Data[1].m_dB = 222;
  b.m_JoukenCalc.m_bQuake = 1;
  a.Copy(&b);
  b.m_Jouken.m_Waku.m_AryWaku.m_Data[1].m_dB = 1;
  EXPECT_EQ(a.m_Jouken.m_nKindHan, 20);
  EXPECT_EQ(a.m_Jouken.m_Waku.m_AryWaku.m_Data[1].m_dB, 222);
  EXPECT_EQ(a.m_JoukenCalc.m_bQuake, 1);
  EXPECT_EQ(a.m_pDBNiji, db);
  EXPECT_EQ(a.m_Tikei.GetTisoSize(), 1);
  a.Copy(nullptr);
  a.Copy(&a);
  EXPECT_EQ(a.m_Jouken.m_nKindHan, 20);

  a.Clear();
  EXPECT_EQ(a.m_Jouken.m_nKindHan, 0);
  EXPECT_EQ(a.m_JoukenCalc.m_bQuake, 0);
  EXPECT_EQ(a.m_Tikei.GetTisoSize(), 0);
  EXPECT_EQ(a.m_pDBNiji, db);
}

TEST(HanManagerTest, ResultDialogsByKindAndWithoutResults) {
  plat::ScopedHeadlessUi ui;
  CHanManager m;
  // Without a frame database the reference dialogs answer at once.
  EXPECT_EQ(m.HanReferenceSunpouDlgShow(), nullptr);
  EXPECT_EQ(m.HanReferenceGammaDlgShow(0), NV);
  EXPECT_TRUE(ui->Shown().empty());

  CHanResultArray a, c;
  CHanJouken other;
  c.m_pJouken = &other;
  m.HanResultDlgShow(2, 0, 0, 0, -1, &a, nullptr, &c, 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "のり面工の結果がありません。");
  EXPECT_EQ(a.m_pJouken, nullptr);  // nothing else happens

  plat::ScopedHeadlessDesktop desk;
  m.m_Jouken.m_nKindHan = 24;
  m.m_JoukenCalc.m_nKindHan = 24;
  m.HanResultDlgShow(2, 0, 0, 0, 0, &a, nullptr, &c, 0);
  EXPECT_EQ(a.m_pJouken, &m.m_JoukenCalc);  // an array without conditions gets the calculation set
  EXPECT_EQ(c.m_pJouken, &other);
  // By the kind of slip A's conditions: the power net, then SERAC.
  m.m_JoukenCalc.m_nKindHan = 22;
  m.HanResultDlgShow(2, 0, 0, 0, 0, &a, nullptr, &c, 0);
  ASSERT_EQ(desk->Dialogs().size(), 2u);
  EXPECT_EQ(desk->Dialogs()[0].templateId, 1318u);
  EXPECT_EQ(desk->Dialogs()[1].templateId, 1270u);
  EXPECT_EQ(ui->Shown().size(), 1u);

  int select = 5;
  EXPECT_EQ(m.HanResultPwnSelectDlgShow(0, &a, nullptr, nullptr, &select), 2);  // cancelled
  EXPECT_EQ(select, -1);
  m.m_Jouken.m_nKindHan = 25;  // the GTF-plate page of the print-range choice
  EXPECT_EQ(m.HanResultPrintDlgShow(&a), 2);
  EXPECT_EQ(desk->Dialogs().back().templateId, 1090u);
  EXPECT_EQ(ui->Shown().size(), 1u);
  for (const MessageBoxCall& call : ui->Shown()) EXPECT_EQ(call.type & MB_ICONMASK, call.text == "のり面工の結果がありません。" ? 0u : MB_ICONERROR);
}

// The sections that are built print nothing, and say nothing, without a
// print object.
TEST(HanManagerTest, ReportSectionsWithoutAPrintObjectPrintNothing) {
  plat::ScopedHeadlessUi ui;
  CHanManager m;
  CStringArray list;
  CHanResultArray a;
  const int results[] = {
      m.PrintHani(nullptr, &list, 0, 0, &a, nullptr, nullptr, 0),
      m.PrintTekkinItiran(nullptr, &list, &a),
      m.PrintTekkin(nullptr, &list, &a),
      m.PrintNiji(nullptr, &list, &a),
      m.PrintNijiPwnNakanuke(nullptr, &list, &a),
      m.PrintNijiHal(nullptr, &list, &a, 0),
      m.PrintNijiSvl(nullptr, &list, &a, nullptr, nullptr, 0, 1, 0),
      m.PrintNijiSvlQuakeAB(nullptr, &list, &a, nullptr, 0),
      m.PrintNijiPwn(nullptr, &list, &a, 0, 0, 1.5),
      m.PrintDaikei(nullptr, &list, &a),
      m.PrintRtf(nullptr, &list, &a),
      m.PrintTekkinKani(nullptr, &list, &a),
      m.PrintNijiKani(nullptr, &list, &a),
      m.PrintDaikeiKani(nullptr, &list, &a),
      m.PrintRtfKani(nullptr, &list, &a),
      m.PrintNijiKaniPwn(nullptr, &list, &a),
      m.PrintNijiKaniHal(nullptr, &list, &a, 0),
      m.PrintNijiKaniSvl(nullptr, &list, &a, nullptr, nullptr, 0, 3),
      m.PrintNijiKaniSvlQuakeAB(nullptr, &list, &a, nullptr),
  };
  for (int r : results) EXPECT_EQ(r, 0);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(list.GetSize(), 0);
}

// The main-bar list is the frames' report and the main-bar calculation the
// cast frame's: for every other kind (a sprayed facing, for one) asking for
// them says there is nothing to print; the other sections pass, their own
// dialogs ask for them.
TEST(HanManagerTest, MainBarReportsBelongToTheFrames) {
  plat::ScopedHeadlessUi ui;
  struct Case {
    int kind;
    bool list, calc;
  };
  const Case cases[] = {{0, true, true},   {17, true, false}, {23, true, false}, {12, false, false},
                        {13, false, false}, {14, false, false}, {33, false, false}, {35, false, false},
                        {1, false, false},  {20, false, false}, {37, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    CHanManager m;
    m.m_JoukenCalc.m_nKindHan = k.kind;
    ui->ClearShown();
    EXPECT_EQ(m.CheckReportSection(3), k.list);
    EXPECT_EQ(m.CheckReportSection(4), k.calc);
    for (int section : {0, 1, 5, 6, 7, 9, 10}) EXPECT_TRUE(m.CheckReportSection(section)) << section;
    const size_t refused = (k.list ? 0u : 1u) + (k.calc ? 0u : 1u);
    ASSERT_EQ(ui->Shown().size(), refused);
    for (const auto& shown : ui->Shown()) EXPECT_EQ(shown.text, "印刷できる情報がありません。");
  }
}

}  // namespace
