// The frame CAD export: the record from a cast-frame range, the XML file,
// the bridge program run on it and the file removed after.
#include "facing/dialogs/han_frame_cad_export.h"

#include <filesystem>

#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/program_run.h"
#include "platform/core/xml_node.h"
#include "tests/facing/dialogs/result_dlg_rig.h"

namespace {
using facing_dlg_test::ResultRig;
using facing_dlg_test::WakuRange;

// Range 0 of a concrete frame with f'ck 18 (both methods), a slope per range
// and one member row of range 0 after a row of another range.
struct CadRig : ResultRig {
  CadRig() {
    jouken.m_Waku.m_nZairyou = 1;
    jouken.m_Waku.m_Tokusei.m_dFck = 18.0;
    jouken.m_Waku.m_Ouryoku.m_dSigmaCk = 18.0;
    CHanResultWaku* r = WakuRange(4);
    r->m_ResWaku.SetSpan(1, 4);  // direction 1 (horizontal beams) laid out
    r->m_ResWaku.m_nSpan[0] = 3;
    r->m_ResWaku.m_dSpan[0] = 2.0;
    r->m_ResWaku.m_dSpan[1] = 1.5;
    r->m_ResWaku.m_Waku.m_dD = 220.0;
    r->m_ResWaku.m_dAkiMin = 25.0;
    r->m_ResWaku.m_dHakonukiD = 76.3;
    for (CHanResTekkin* t : {static_cast<CHanResTekkin*>(&r->m_TekkinSeinou), static_cast<CHanResTekkin*>(&r->m_TekkinKyoyou)}) {
      t->m_nHonsu = 4;
      t->m_bStirrup = 1;
      t->m_dTugite = 520.0;
    }
    slips[0].Add(r);
    waku.m_Tekkin[1].m_dPhi = 13.0;
    auto* other = new CHanHokyo;
    other->SetData("異形棒鋼", "D25", "", -1, NO_VALUE, 2.0, 10.0, 90.0, 5.0, 40.0, 1, 0);
    slips[0].m_aHokyo.Add(other);
    auto* mine = new CHanHokyo;
    mine->SetData("異形棒鋼<&>", "D19", "", -1, NO_VALUE, 2.0, 15.04, 65.0, 4.0, 48.5, 0, 0);
    slips[0].m_aHokyo.Add(mine);
    Bind();
  }
  // One slope of angle theta (degrees).
  void Slope(double theta) {
    auto* k = new sHanKoubai;
    k->m_dTheta = theta;
    tikei.m_aKoubai.Add(k);
  }
};

// The values of one category's items, in order, read back from the file.
std::vector<std::pair<CString, CString>> Items(CXmlNode& root, const char* category) {
  std::vector<std::pair<CString, CString>> items;
  CXmlNode* c = root.FindTag(category);
  if (!c) return items;
  for (CXmlNode* i = c->GetFirstChild(); i; i = c->GetNextChild()) {
    CString name, value;
    i->FindData("Name", &name);
    i->FindData("Value", &value);
    items.emplace_back(name, value);
  }
  return items;
}

TEST(FrameCadExport, RecordFromTheRangeAndItsFirstMember) {
  CadRig rig;
  rig.Slope(45.0);
  CFrameCadExport e;
  ASSERT_TRUE(e.SetData(&rig.slips[0], 0, &rig.tikei));
  const sFrameCadParam& p = e.Param();
  EXPECT_EQ(p.m_dSpanYoko, 1.5);
  EXPECT_EQ(p.m_dSpanTate, 2.0);
  EXPECT_EQ(p.m_dD, 220.0);
  EXPECT_EQ(p.m_strZaiKind, "吹付コンクリート");
  EXPECT_EQ(p.m_strZaiKikaku, "f'ck=18N/mm2");
  EXPECT_EQ(p.m_strTekkinKei, "13");    // "D13"
  EXPECT_EQ(p.m_strStirrupKei, "10");   // "D10"
  EXPECT_EQ(p.m_nTekkinHon, 4);
  EXPECT_EQ(p.m_dTekkinPitch, 38.0);    // φ13 + least clear spacing 25
  EXPECT_EQ(p.m_dTugite, 520.0);
  EXPECT_EQ(p.m_bStirrup, 1);
  EXPECT_EQ(p.m_dStirrupPitch, 150.0);
  EXPECT_EQ(p.m_dKoubai, 1.0);          // 1 / tan 45° = 1.00
  EXPECT_EQ(p.m_dHakonukiD, 76.3);
  EXPECT_EQ(p.m_strZaisitu, "異形棒鋼<&>");  // the first row of range 0, not the D25 of range 1
  EXPECT_EQ(p.m_strKei, "D19");
  EXPECT_DOUBLE_EQ(p.m_dSita, 15.0);    // 15.04 to 0.1°
  EXPECT_EQ(p.m_dSakkou, 65.0);
  // Bad indices from a file, and a range that is not a cast frame.
  for (int bad : {-1, 1, 99}) EXPECT_FALSE(e.SetData(&rig.slips[0], bad, &rig.tikei)) << bad;
  rig.slips[0].Add(nullptr);
  EXPECT_FALSE(e.SetData(&rig.slips[0], 1, &rig.tikei));
}

TEST(FrameCadExport, SlopeGradientAndUnsetValues) {
  struct Case {
    double theta;  // NO_VALUE-1: no slope for the range
    const char* text;
  };
  // 1/tan 30° = 1.7320508 → 1.73; 1/tan 60° = 0.57735 → 0.58.
  const Case cases[] = {{45.0, "1"}, {0.0, "0"}, {90.0, "-9E+32"}, {NO_VALUE, "-9E+32"}, {30.0, "1.73"},
                        {60.0, "0.58"}, {-1.0, "-9E+32"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    CadRig rig;
    if (c.theta != -1.0) rig.Slope(c.theta);
    CFrameCadExport e;
    ASSERT_TRUE(e.SetData(&rig.slips[0], 0, &rig.tikei));
    EXPECT_EQ(CFrameCadExport::DoubleToText(e.Param().m_dKoubai), c.text);
  }
  EXPECT_EQ(CFrameCadExport::DoubleToText(13.0), "13");
  EXPECT_EQ(CFrameCadExport::DoubleToText(76.3), "76.3");
  EXPECT_EQ(CFrameCadExport::DoubleToText(0.1 + 0.2), "0.3");  // 15 significant digits
}

TEST(FrameCadExport, TheFileHoldsTheTreeAndIsGoneAfterTheBridge) {
  CadRig rig;
  rig.Slope(45.0);
  plat::ScopedHeadlessRunner runner;
  std::string bytes;
  runner->ScriptRun([&](const plat::HeadlessProgramRunner::Run& run) {
    ASSERT_EQ(run.args.size(), 1u);  // the path as one argument
    bytes = plat::ReadFileBytes(run.args[0]);
  });
  CFrameCadExport::Run(&rig.slips[0], 0, &rig.tikei);
  ASSERT_EQ(runner->Runs().size(), 1u);
  const CString path = runner->Runs()[0].args[0];
  EXPECT_TRUE(EndsWithNoCase(runner->Runs()[0].program, CFrameCadExport::kBridgeName));
  EXPECT_FALSE(std::filesystem::exists(path.str()));  // deleted after the run
  EXPECT_NE(path.Find("tmpKVA"), -1);
  EXPECT_FALSE(plat::IsInsideFolder(path, plat::ExecutableFolder()));
  EXPECT_TRUE(rig.env.ui->Shown().empty());

  ASSERT_EQ(bytes.rfind("<?xml version='1.0' encoding='Shift_JIS'?>\r\n", 0), 0u);
  // "<" and "&" escaped once, in CP932 on disk.
  EXPECT_NE(bytes.find(Utf8ToCp932("異形棒鋼&lt;&amp;&gt;")), std::string::npos);
  EXPECT_EQ(bytes.find("&amp;lt;"), std::string::npos);
  CXmlNode root;
  ASSERT_EQ(root.ReadXmlBytes(bytes), 1);
  EXPECT_EQ(root.GetTag(), "Lattiq");
  std::vector<CString> tags;
  for (CXmlNode* n = root.GetFirstChild(); n; n = root.GetNextChild()) tags.push_back(n->GetTag());
  EXPECT_EQ(tags, (std::vector<CString>{"Ver", "Kind", "Title", "Category1", "Category2", "Category3", "Category4"}));
  CString text;
  root.FindData("Ver", &text);
  EXPECT_EQ(text, "1.00");
  root.FindData("Kind", &text);
  EXPECT_EQ(text, "Lattiq_Korventa");
  for (const char* c : {"Category1", "Category2", "Category3", "Category4"}) EXPECT_EQ(Items(root, c).size(), 30u) << c;
  const auto c1 = Items(root, "Category1");
  EXPECT_EQ(c1[0], std::make_pair(CString("横梁スパン長"), CString("1.5")));
  EXPECT_EQ(c1[5], std::make_pair(CString("使用材料種別"), CString("吹付コンクリート")));
  EXPECT_EQ(c1[6], std::make_pair(CString("使用材料規格"), CString("f'ck=18N/mm2")));
  EXPECT_EQ(c1[10], std::make_pair(CString("主鉄筋 - 鉄筋径"), CString("13")));
  EXPECT_EQ(c1[11], std::make_pair(CString("主鉄筋 - 本数"), CString("4")));
  EXPECT_EQ(c1[18], std::make_pair(CString("かぶりの種類"), CString("")));
  EXPECT_EQ(c1[19], std::make_pair(CString("かぶりの種類"), CString("1")));
  EXPECT_EQ(c1[29], std::make_pair(CString(""), CString("")));
  const auto c3 = Items(root, "Category3");
  EXPECT_EQ(c3[3], std::make_pair(CString("斜面勾配"), CString("1")));
  EXPECT_EQ(c3[14], std::make_pair(CString("箱抜パイプ外径"), CString("76.3")));
  EXPECT_EQ(Items(root, "Category4")[0], std::make_pair(CString("スターラップを使用する"), CString("1")));
}

TEST(FrameCadExport, ABridgeThatCannotStartIsReportedAndTheFileRemoved) {
  CadRig rig;
  plat::ScopedHeadlessRunner runner;
  runner->SetStartFails(true);
  CFrameCadExport e;
  ASSERT_TRUE(e.SetData(&rig.slips[0], 0, &rig.tikei));
  ASSERT_TRUE(e.MakeXmlFile());
  EXPECT_TRUE(std::filesystem::exists(e.Path().str()));
  EXPECT_FALSE(e.RunBridge());
  ASSERT_EQ(rig.env.ui->Shown().size(), 1u);
  EXPECT_NE(rig.env.ui->Shown()[0].text.Find(CFrameCadExport::kBridgeName), -1);
  e.DeleteXmlFile();
  EXPECT_FALSE(std::filesystem::exists(e.Path().str()));
  e.DeleteXmlFile();  // a file no longer there: nothing happens
}

TEST(FrameCadExport, ResultDialogButtonRunsTheExportForTheSelectedRange) {
  CadRig rig;
  plat::ScopedHeadlessRunner runner;
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    static_cast<CHanResultDlg&>(d.Dialog()).SelectHani(1);
    d.Click(CHanResultDlg::IDC_CAD);
    EXPECT_TRUE(d.Dialog().IsWindowEnabled());  // enabled again after the run
    d.Cancel();
  });
  EXPECT_EQ(runner->Runs().size(), 1u);
}

}  // namespace
