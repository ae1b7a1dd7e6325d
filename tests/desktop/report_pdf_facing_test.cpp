// The facing report on paper: the range summary (landscape) and the
// cast-frame and spider-net pages written as PDF, their texts read back and
// left as pictures for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include <functional>

#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/pdf_words.h"
#include "tests/desktop/qt_env.h"
#include "tests/facing/han_print_fixture.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;
using facingtest::NV;
using hanprinttest::CastFrameConditions;
using hanprinttest::CastFrameRange;
using hanprinttest::LaidCastFrameRange;
using hanprinttest::ProductRange;
using hanprinttest::ReportTo;
using hanprinttest::Report;
using hanprinttest::SpiderNetRange;
using hanprinttest::WorkOutCastFrame;

namespace {

// The PDF's text; the pages are left as pictures beside it.
std::string WriteFacingPdf(Report& r, const std::string& name) {
  r.print.SetEnd();
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(r.print, path.c_str(), nullptr, &error)) << error.str();
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  // No word printed over another.
  for (const std::string& pair : desktop_test::OverlappingWords(path))
    ADD_FAILURE() << name << " " << pair;
  return RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
}

TEST(ReportPdfFacing, RangeSummaryAndCastFrameReport) {
  Report r(0);
  CastFrameConditions(r, 1);
  CastFrameRange(r, 0, 0);  // a frame without member rows
  LaidCastFrameRange(r, 1, {80.5, 90.25});
  ASSERT_NE(WorkOutCastFrame(r), -1);
  r.a.m_nSelect = 1;
  r.m.PrintHani(&r.print, &r.list, 0, 0, &r.a, nullptr, nullptr, 0);
  r.m.PrintTekkin(&r.print, &r.list, &r.a);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  EXPECT_TRUE(r.print.GetPage(1)->landscape);
  const std::string text = WriteFacingPdf(r, "facing_cast_frame");
  for (const char* part : {"のり面工範囲別の計算結果", "( のり枠工 )", "枠のみ", "80.500", "設計方針", "作用荷重"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The report of the range without members, checked with the member of the
// other range: its load page gives To whole to the horizontal frame and its
// vertical frame's page says why it has no forces, no word over another.
TEST(ReportPdfFacing, FrameOnlyRangeReport) {
  Report r(0);
  CastFrameConditions(r, 1);
  // A frame without member rows whose vertical frame has no span and no overhang.
  CHanResWaku& g = CastFrameRange(r, 0, 0)->m_ResWaku;
  g.m_nSpan[0] = g.m_nCompSpan = 0;
  g.m_dLa[0] = g.m_dCompLa = g.m_dLb[0] = g.m_dCompLb = 0.0;
  LaidCastFrameRange(r, 1, {80.5, 90.25});
  ASSERT_NE(WorkOutCastFrame(r), -1);
  r.a.m_nSelect = 0;
  r.m.PrintTekkin(&r.print, &r.list, &r.a);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  const std::string text = WriteFacingPdf(r, "facing_cast_frame_only");
  for (const char* part : {"(3) 等分布荷重（縦枠は荷重を受け持たない）", "w2 ＝ To／lw ＝", "縦枠の断面力は算定しない。"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The cast-frame report with every page it can have (ground, bearing, plate,
// overhangs, the shear taken off the support, stirrups), by either method:
// every formula line set without a word over another.
TEST(ReportPdfFacing, CastFrameReportWithEveryPage) {
  for (int method : {0, 1}) {
    Report r(0);
    CHanJoukenWaku& c = CastFrameConditions(r, method);
    c.m_bHaridasi = 1;
    c.m_nToubunpu = 1;
    c.m_nBunpuTate = 0;
    c.m_nSendanIti = 0;
    c.m_dSendanX = 0.15;
    // Stirrups put in use in the table's 300 mm section, which the check takes.
    c.m_AryWaku.GetDataWaku(2)->SetStirrup(1, 0, 2, 100, 300);
    // By allowable stresses a force whose shear stress needs the stirrups.
    const double td = method == 0 ? 60.0 : 70.0;
    CHanResultWaku* w = LaidCastFrameRange(r, 0, {td - 5.0, td}, 0.2, 0.5);
    hanprinttest::AllFramePages(w->m_ResWaku);
    w->m_ResWaku.m_bHakonukiKoujo = 1;
    ASSERT_EQ(WorkOutCastFrame(r), 2) << method;
    r.a.m_nSelect = 0;
    EXPECT_EQ(r.m.PrintTekkin(&r.print, &r.list, &r.a), 1);
    ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
    const std::string text = WriteFacingPdf(r, method == 0 ? "facing_cast_frame_limit" : "facing_cast_frame_allow");
    for (const char* part : {"作用荷重", "地盤の支持力", "支圧板の検討"}) EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST(ReportPdfFacing, SpiderNetReport) {
  Report r(9);
  CHanResultNiji* n = SpiderNetRange(r);
  r.AddRow(0, 1.0, 2.0, 30);
  n->CalcNiji(30, 30, 0, 0);
  r.m.PrintNiji(&r.print, &r.list, &r.a);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  const std::string text = WriteFacingPdf(r, "facing_spider_net");
  for (const char* part : {"1:1.50", "(33.7°)", "最小安全率計算結果一覧"}) EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(ReportPdfFacing, SeracAndHaluPanels) {
  Report serac(22);
  serac.AddRow(0, 1.0, 2.0, 40);
  serac.AddRow(0, 2.0, 2.0, 45);
  serac.AddRow(1, 3.0, 2.0, 50);
  serac.m.PrintNijiSvl(&serac.print, &serac.list, &serac.a, nullptr, nullptr, 0, 1, 2);
  ASSERT_TRUE(serac.print.GetErrors().empty()) << serac.print.GetErrors()[0].str();
  std::string text = WriteFacingPdf(serac, "facing_serac");
  for (const char* part : {"SERAC板の種類一覧表", "範囲 1", "3段目"}) EXPECT_NE(text.find(part), std::string::npos) << part;

  Report halu(37, 30);
  halu.AddRange(0)->m_nHokyoNum = 1;
  halu.a.m_nSelect = 0;
  halu.AddRow(0, 1.0, 1.8, 30);
  halu.m.PrintNijiHal(&halu.print, &halu.list, &halu.a, 2);
  ASSERT_TRUE(halu.print.GetErrors().empty()) << halu.print.GetErrors()[0].str();
  text = WriteFacingPdf(halu, "facing_halu");
  for (const char* part : {"常時", "地震時", "では使用しない"}) EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The RT frame's report (a product checked by limit states only) with every
// page it can have (ground, bearing under a box-out, plate, stirrups): no
// word printed over another.
TEST(ReportPdfFacing, RtFrameReportWithEveryPage) {
  Report r(23, 40.0);
  CHanJoukenRtf& c = r.m.m_JoukenCalc.m_Rtf;
  c.m_nKeisan = 0;
  c.m_dHakonukiD = 48.0;
  auto* f = r.AddRange<CHanResultRtf>(0);
  f->m_ResRtf.SetDataRtf(&c.m_AryRtf, 4);  // "RTⅣ型S", D10 stirrups
  facingtest::Grid(f->m_ResRtf, 3, 2.0, 0.1, 0.1);
  hanprinttest::AllFramePages(f->m_ResRtf);
  f->m_ResRtf.m_bHakonukiKoujo = 1;
  f->CalcSame(ReportTo(r), ReportTo(r), 4);
  f->m_nHokyoNum = 1;
  r.AddRow(0, 1.0, 2.0, 40.0);
  r.a.m_nSelect = 0;
  EXPECT_EQ(r.m.PrintRtf(&r.print, &r.list, &r.a), 1);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  const std::string text = WriteFacingPdf(r, "facing_rt_frame_limit");
  for (const char* part : {"作用荷重", "RT"}) EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The secondary products whose pages state their formulas with numbers, one
// PDF each: no word printed over another, every page left as a picture.
TEST(ReportPdfFacing, ProductReportsWithTheirFormulas) {
  // Each is checked on a row of its product table (with the ground check
  // when asked) or on a range of its own; the power net is printed by its
  // own sections, as the case's report driver does.
  using Setup = std::function<void(Report&)>;
  struct Case {
    const char* file;
    int kind;
    int row;
    bool ground;
    Setup conditions;  // before the range
    Setup range;       // in place of the row's
    const char* part;  // a formula the pages state
  } cases[] = {
      {"facing_hd_net", 18, 0, false, nullptr, [](Report& r) { hanprinttest::NetCollapseRange(r, false); }, "R2"},
      {"facing_gtf", 25, 0, false, nullptr, [](Report& r) { hanprinttest::GtfCollapseRange(r); }, "Pud"},
      // PN-□750-φ14.5SS400 with its preload.
      {"facing_prest_net_bar", 19, 22, true, [](Report& r) { r.m.m_JoukenCalc.m_Niji.m_Psn.Seal = 1; }, nullptr, "Tta"},
      {"facing_prest_net_wire", 19, 27, false, [](Report& r) { r.m.m_JoukenCalc.m_Niji.m_Psn.WireType = 1; }, nullptr,
       "Tta"},
      {"facing_power_net", 24, 0, false, nullptr, [](Report& r) { hanprinttest::PowerNetRange(r); }, "ared"},
      {"facing_unit_net", 20, 0, false, nullptr, nullptr, "TUN"},
      {"facing_es_net", 28, 0, true, nullptr, nullptr, "支圧板"},
      {"facing_ll", 8, 0, true, nullptr, nullptr, "2・To"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Report r(c.kind, 30.0);
    r.m.m_JoukenCalc.m_Niji.m_bJiban = c.ground ? 1 : 0;
    r.m.m_JoukenCalc.m_Niji.m_dQa = 500;
    if (c.conditions) c.conditions(r);
    if (c.range)
      c.range(r);
    else
      ProductRange(r, c.row)->CalcNiji(ReportTo(r), ReportTo(r), 0, 0);
    if (c.kind == 24) {
      r.m.PrintNijiPwn(&r.print, &r.list, &r.a, 0, 1, 2.0);
      r.m.PrintNijiPwnNakanuke(&r.print, &r.list, &r.a);
    } else {
      r.m.PrintNiji(&r.print, &r.list, &r.a);
    }
    ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
    ASSERT_GT(r.print.GetPageCount(), 0);
    const std::string text = WriteFacingPdf(r, c.file);
    EXPECT_NE(text.find(c.part), std::string::npos) << c.part;
  }
}

// The trapezoid frame checked by allowable stresses, its report and the
// design report's chapter: each member's stresses against the allowable
// values on lines of their own, no word over another.
TEST(ReportPdfFacing, TrapezoidFrameByAllowableStresses) {
  Report r(17, 40.0);
  CHanJoukenDaik& c = r.m.m_JoukenCalc.m_Daik;
  c.m_nKeisan = 1;
  c.m_Ouryoku = r.waku.m_Ouryoku[0][1];
  c.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "", NV);
  auto* d = r.AddRange<CHanResultDaik>(0);
  d->m_nHokyoNum = 1;
  d->m_ResDaik.SetDataDaik(&c.m_AryDaik, 2);
  d->m_ResDaik.m_dHakonukiD = 48.0;
  facingtest::Grid(d->m_ResDaik, 3, 2.0, 0.1, 0.1);
  CHanResTekkinDaikKyoyou& e = d->m_TekkinKyoyou;
  e.InitData(1);
  e.m_nHonsu = 2;
  hanprinttest::SetDaikStresses(e, {117.5, 8.23, 0.415, 0.70}, {180.2, 2.47, 0.209, 0.95});
  r.a.m_nSelect = 0;
  r.m.PrintDaikei(&r.print, &r.list, &r.a);
  r.m.PrintDaikeiKani(&r.print, &r.list, &r.a);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  const std::string text = WriteFacingPdf(r, "facing_trapezoid_frame_allow");
  for (const char* part : {"縦枠の応力度の照査", "横枠の応力度の照査", "台形フレームの鉄筋の検討（許容応力度法）"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace

TEST(ReportPdfFacing, TrapezoidFrameAndSimplifiedChapter) {
  Report r(17, 40.0);
  CHanJoukenDaik& c = r.m.m_JoukenCalc.m_Daik;
  c.m_nKeisan = 0;
  c.m_nZairyou = 1;
  c.m_nBunpuTate = c.m_nBunpuYoko = 0;  // loads over the whole length: the overhang note shows
  c.m_Anzen = r.waku.m_Anzen[0];
  c.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "", NV);
  auto* d = r.AddRange<CHanResultDaik>(0);
  d->m_nHokyoNum = 1;
  d->m_ResDaik.SetDataDaik(&c.m_AryDaik, 2);
  d->m_ResDaik.m_dHakonukiD = 48.0;
  for (int i = 0; i < 2; ++i) {
    d->m_ResDaik.m_nSpan[i] = 3;
    d->m_ResDaik.m_dSpan[i] = 2.0;
    d->m_ResDaik.m_dLa[i] = d->m_ResDaik.m_dLb[i] = 0.1;
  }
  d->m_ResDaik.m_nCompSpan = 3;
  d->m_ResDaik.m_dCompLa = d->m_ResDaik.m_dCompLb = 0.1;
  d->m_TekkinSeinou.InitData(1);
  d->m_TekkinSeinou.m_nHonsu = 2;
  r.a.m_nSelect = 0;
  r.m.PrintDaikei(&r.print, &r.list, &r.a);
  r.m.PrintDaikeiKani(&r.print, &r.list, &r.a);
  ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
  const std::string text = WriteFacingPdf(r, "facing_trapezoid_frame");
  for (const char* part : {"設計条件（台形フレーム）", "曲げ耐力の照査（縦枠）", "(1) のり面工範囲 1の検討", "0.150"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}
