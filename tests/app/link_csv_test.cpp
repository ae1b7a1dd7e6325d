// The two link CSV files on the reinforced slope worked by hand (three rows
// with heads (11,9), (13,7), (15,5), 6 m at 36.87° below the horizontal,
// SH 1.5 m, drilling diameter 65 mm, one stratum "砂質土層"): the case result
// CSV of the design-support link and the RR method file.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application/app_command_ids.h"
#include "app/document/talusk_doc.h"
#include "app/exchange/member_rows.h"
#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/stages/stg1_engine.h"
#include "facing/products/han_db_niji.h"
#include "core/geometry/library_globals.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/app_fixture.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {
using apptest::AppTest;
namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& cp932) {
  const std::string text = Cp932ToUtf8(cp932);
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

TEST(LinkCsvRows, TheDrivingAngleCountsFromTheOtherSide) {
  CHokyozai h;
  const double a = 20 * 3.14159265358979323846 / 180;
  h.SetTopBottom(CDPoint(0, 0), CDPoint(std::cos(a), std::sin(a)));
  EXPECT_NEAR(xchg::DrivingAngle(false, h), 200.0, 1e-9);
  EXPECT_NEAR(xchg::DrivingAngle(true, h), -20.0, 1e-9);
}

class LinkCsvTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
    folder_ = dir_.File("ex");
    fs::create_directories(folder_);
    c_ = app_->GetCaseArray().GetCase(0);
    *c_ = *slope_.get();
    c_->SetHkPattern(slope_.p.release(), true);
    app_->GetCaseArray().SetHanFile(&app_->GetHanFile());
    c_->SetKohoType(3);
    c_->GetStg1EnginePtr()->SetRepeat(0);
    c_->SetSiteiFs(1.05, 0);
    c_->SetSiteiPr(50, 0);
    c_->SetPFs(1.2, 0);
    c_->SetPFs(1.0, 1);
    c_->GetStg2EnginePtr()->SetKyodo(24);
    KikakuPac* spec = c_->GetHkPattern(3)->GetKikakuPacPtr(0);
    spec->Zai.m_strName = "SD345";
    spec->Kei.m_strName = "D25";
    spec->Kei.m_dW = 3.98;
    app_->GetCaseArray().SetActiveCaseId(0);
  }
  void Link(const std::string& request) {
    plat::WriteFileBytes((folder_ + "/request.txt").c_str(), Utf8ToCp932(request));
    ASSERT_EQ(app_->ReadLinkRequest("-pws", "-other", folder_.c_str(), nullptr), 1);
  }
  void AtStage(int stage) { app_->GetDocument(0)->GetStageManage()->SetStage(stage); }
  std::vector<std::string> ResultCsv() {
    plat::WriteFileBytes((folder_ + "/request.txt").c_str(), Utf8ToCp932("[result]\r\nRes01=res.csv\r\n"));
    app_->SetLinkFolder(folder_.c_str());
    app_->SetRequestFileName("request.txt");
    app_->ReadRequestFile();
    app_->WriteCaseResultFile(0);
    return Lines(plat::ReadFileBytes((folder_ + "/res.csv").c_str()));
  }

  reinforced::ReinforcedSlope slope_;
  CCase* c_ = nullptr;
  std::string folder_;
};

TEST_F(LinkCsvTest, TheResultCsvOfASpecifiedSlipAtStageTwo) {
  AtStage(2);
  const std::vector<std::string> lines = ResultCsv();
  ASSERT_GE(lines.size(), 21u);
  EXPECT_EQ(lines[0], "SERAC結果");
  EXPECT_EQ(lines[1], "安全率(指定すべり)");
  // The stored Fs and the planned Fsp; no stage-3 slips and no construction
  // result: dashes.
  EXPECT_EQ(lines[3].rfind("常時,1.050,1.200,", 0), 0u) << lines[3];
  const std::string dashes = ", －, －, －, －, －";
  EXPECT_EQ(lines[3].substr(lines[3].size() - dashes.size()), dashes);
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "補強材の範囲");
  EXPECT_EQ(lines[6], "左上がり");
  EXPECT_EQ(lines[9], "補強材一覧");
  // SH 1.5 m: the D panel, with half its width as the spacing.
  const CDataNiji d = c_->GetDBNiji()->GetNijiData(22, 1);
  const std::string panel = Format(",%.1f, %.1f, %.1f", d.Tate, d.Yoko / 2, d.Atusa).c_str();
  EXPECT_EQ(lines[11], "1, 0,D25,65.0, 11.000, 9.000, 36.9, 6.000" + panel);
  EXPECT_EQ(lines[13], "3, 0,D25,65.0, 15.000, 5.000, 36.9, 6.000" + panel);
  // The two intervals of a row in the one stratum are one length: 2.5 + 3.5.
  EXPECT_EQ(lines[15], "土質ごとの削孔長");
  EXPECT_EQ(lines[16], "補強材No.1,LB(m)");
  EXPECT_EQ(lines[17], "砂質土層,6.000");
}

TEST_F(LinkCsvTest, ThePanelFollowsTheSpacingAndThreeIntervalsGiveTwoLines) {
  AtStage(3);
  CHokyoPattern* p = c_->GetHkPattern(3);
  p->GetHokyozaiPtr(0)->SetSuiheiKankaku(1.8);
  // A third interval in the same stratum, 5 m long, on row 2.
  auto* third = new CHkKukan;
  third->m_ptStart = CDPoint(0, 0);
  third->m_ptEnd = CDPoint(3, 4);
  third->m_nTiso = 0;
  p->GetHokyozaiPtr(1)->GetKukanList(5)->Add(third);
  const std::vector<std::string> lines = ResultCsv();
  const CDataNiji s = c_->GetDBNiji()->GetNijiData(22, 0);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[11], "1, 0,D25,65.0, 11.000, 9.000, 36.9, 6.000" +
                           std::string(Format(",%.1f, %.1f, %.1f", s.Tate, s.Yoko, s.Atusa).c_str()));
  // At stage 3 without the SERAC slips the lengths are those of slip 5.
  std::vector<std::string> drilling(lines.begin() + 15, lines.end());
  const std::vector<std::string> expected = {"土質ごとの削孔長", "補強材No.1,LB(m)", "補強材No.2,LB(m)", "砂質土層,5.000",
                                             "補強材No.3,LB(m)"};
  EXPECT_EQ(drilling, expected);
}

TEST_F(LinkCsvTest, AtStageZeroOnlyTheSafetyFactors) {
  AtStage(0);
  const std::vector<std::string> lines = ResultCsv();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].rfind("常時,1.050,", 0), 0u);
}

TEST_F(LinkCsvTest, TheRRFileOfTheAdoptedArrangement) {
  const std::string path = folder_ + "/rr.csv";
  ASSERT_EQ(app_->WriteRRLinkCsv(path.c_str()), 1);
  const std::vector<std::string> lines = Lines(plat::ReadFileBytes(path.c_str()));
  CHokyoPattern* p = c_->GetHkPattern(3);
  const std::vector<std::string> head = {
      "RR工法結果", "", "補強材の範囲", "左上がり",
      "範囲,上側X(m),上側Y(m),下側X(m),下側Y(m), のり長(m), 形式", "", "補強材情報",
      "No.,材料,呼び径,単位質量w(kg/m),直径d(mm),断面積As(cm2),削孔径D(m),許容引張応力度(常時)σsa(N/mm2),"
      "許容引張応力度(地震)σsa(N/mm2)",
      // The bar's nominal pair: the fixture's specification is not corrosive.
      "1,SD345,D25,3.98,25.0,4.909,65.0,400.0,600.0", "", "補強材条件", "σck,24.0", "τc,1.6", "τcQ,2.4",
      "Fsa,2.00", "FsaQ,1.50",
      // τp 0.1 MN/m2 on both intervals of row 1 (one stratum).
      "τp1,0.100", "τp2,0.100", "", "補強材一覧",
      "No.,配置座標X(m),配置座標Y(m),水平間隔SH(m),打設角度α(°),全長(m),余長(m),Sh,Ss"};
  ASSERT_EQ(lines.size(), head.size() + 3);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  // The head, SH, the angle atan(3/4) below the horizontal, 6 m with no
  // extra length, then Sh and Ss of the earthquake condition.
  EXPECT_EQ(lines[head.size()],
            "1, 11.000, 9.000, 1.500, 36.9, 6.000, 0.000" +
                std::string(Format(", %.3f, %.3f", p->Calc_Sh(0, 1, 0, c_), p->Calc_Ss(0, 1, 0, c_)).c_str()));
  EXPECT_EQ(lines.back().rfind("3, 15.000, 5.000, 1.500, 36.9, 6.000, 0.000, ", 0), 0u);
}

TEST_F(LinkCsvTest, TheRRCommandChecksFirstAndProposesAName) {
  // No adopted arrangement and no earthquake check: both reasons at once.
  CCase* empty = app_->GetCaseArray().GetCase(1);
  empty->SetName("比較/案");
  empty->SetQuake(0);
  app_->GetCaseArray().SetActiveCaseId(1);
  app_->OnCommand(ID_RR_EXPORT);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("補強材の配置計算をおこなって、配置決定してください。\n"
                                          "ファイルを出力するには地震時の検討が必要です。"));
  EXPECT_TRUE(desktop_->FileChoices().empty());

  // A repeated search asks first; No stops before the dialog.
  app_->GetCaseArray().SetActiveCaseId(0);
  c_->SetQuake(1);
  c_->SetName("ケース/1");
  c_->SetRepeatCase(1);
  ui_->ClearShown();
  ui_->ScriptAnswers({IDNO});
  app_->OnCommand(ID_RR_EXPORT);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text,
            CString("指定すべりではない為、繰返し計算のすべりAの結果を出力します。\nよろしいですか?"));
  EXPECT_TRUE(desktop_->FileChoices().empty());

  ui_->ScriptAnswers({IDYES});
  const std::string path = folder_ + "/out.csv";
  desktop_->ScriptFile(path.c_str());
  app_->OnCommand(ID_RR_EXPORT);
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  CString safe = "ケース/1";
  TranslateToSafeFileName(safe);
  EXPECT_EQ(std::filesystem::path(desktop_->FileChoices()[0].initialPath.str()).filename().string(),
            (CString("RR工法連携ファイル_") + safe + ".csv").str());
  EXPECT_EQ(Lines(plat::ReadFileBytes(path.c_str()))[0], "RR工法結果");
}

}  // namespace
