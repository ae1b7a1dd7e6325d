// The stage-1 report prints every value its dialogs allow as a plain number:
// a planned safety factor from 10 to 99 (安定計算の条件 takes up to 99) and the
// required force it gives past 100,000 kN/m, on the design conditions, the
// evaluation and the restraining-force pages, in their formulas and in the
// result list, never in the exponent form ("1.00E1", "9.90E1", "1.02E5").
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

// The section of the slice tests three times as large (a slope 30 m high,
// the slip from (12, 30) to (48, 12)): ΣT about 1,300 kN/m, so that an Fsp
// of 99 asks for a force past 100,000 kN/m.
Section Large() {
  Section s = Straight();
  auto scale = [](Points& pts) {
    for (XY& p : pts) p.x *= 3, p.y *= 3;
  };
  scale(s.ground);
  for (auto& stratum : s.strata) scale(stratum.first);
  scale(s.slip);
  scale(s.water);
  return s;
}

// Every text the pages of a job draw, blanks trimmed.
std::vector<std::string> Drawn(CInsAll3& job) {
  std::vector<std::string> texts;
  for (int page = 1; page <= job.GetPageCount(); ++page) {
    CRecordingDC dc;
    dc.SetPrinting(true);
    job.DrawPage(&dc, page, job.GetPageCount());
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      CString t = op.text;
      t.Trim();
      texts.push_back(t.str());
    }
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
}

double Number(const CString& text) { return std::strtod(text.c_str(), nullptr); }

struct Row {
  double fsp;         // the normal Fsp, as typed into the dialog
  const char* shown;  // as the pages print it (three decimals of Fs)
};

TEST(Stage1PlainNumbers, LargePlannedSafetyFactorsAndForces) {
  const Row rows[] = {{10, "10.000"}, {57.5, "57.500"}, {99, "99.000"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fsp);
    ReportJob r(Large());
    CStg1Engine* e = r.c->GetStg1EnginePtr();
    e->PFs[0] = row.fsp;
    // The specified slip's results as its calculation keeps them.
    const Calc k(r.c.get(), row.fsp);
    e->SiteiFs[0] = k.fs;
    e->SiteiPr[0] = k.pr;
    // A repeated search's result whose required force the large Fsp makes
    // 123,456.7 kN/m.
    SetListPoints(r.c->GetStg1RepEng(), {{-1, 1.1, 1.1, 1200, 123456.7}});
    r.stage.CStageBase::SetInsatu();
    r.stage.PrintSentei(1);
    r.c->SetRepeatCase(1);
    r.stage.PrintEnkoKekkaItiran();
    r.c->SetRepeatCase(0);
    ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();

    // The design conditions, the evaluation and the restraining-force page
    // name the Fsp as typed.
    EXPECT_EQ(Trimmed(r.Slot("ST1_Account1.gfm", "5", 0, 0)), CString(row.shown));
    EXPECT_EQ(Trimmed(r.Slot("ST1_Antei2.gfm", "0", 0, 1)), CString(row.shown));
    // Pr = Fsp・ΣT - {(ΣN - ΣU)・tanφ + C・Σl} worked out from the numbers
    // of the formula's line, to the rounding of its terms (0.01 kN/m each,
    // ΣT times Fsp) and of Pr itself (0.1, up).
    auto slot = [&](int s) { return Number(r.Slot("ST1_Antei2.gfm", "1", 0, s)); };
    ASSERT_EQ(r.Blocks("ST1_Antei2.gfm", "1").size(), 1u);
    EXPECT_EQ(slot(1), row.fsp);
    const double pr = slot(8);
    const double worked = slot(1) * slot(2) - ((slot(3) - slot(4)) * slot(5) + slot(6) * slot(7));
    EXPECT_NEAR(pr, worked, 0.005 * row.fsp + 0.2) << r.Slot("ST1_Antei2.gfm", "1", 0, 8).str();
    if (row.fsp == 99) {
      EXPECT_GT(pr, 100000);
    }
    // The result list's Pr.
    EXPECT_EQ(Trimmed(r.Slot("Enko_Kekka1.gfm", "1", 0, 19)), CString("123456.7"));

    r.End();
    const std::vector<std::string> drawn = Drawn(r.job);
    EXPECT_TRUE(Has(drawn, row.shown));
    EXPECT_TRUE(Has(drawn, "123456.7"));
    for (const std::string& t : drawn) EXPECT_FALSE(std::regex_search(t, std::regex(R"(\d\.\d+E\d)"))) << t;
  }
}

}  // namespace
