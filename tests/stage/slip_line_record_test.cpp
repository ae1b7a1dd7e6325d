// The line record of a straight slip as a project file keeps it (x, y of the
// start, of the end and of the bend, then the two angles; eight doubles) and
// where the readers show its points: the bend is the middle point (M), the
// end the head point (H).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "stage/conditions/syousai_info_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {
using namespace word_stage1_fixture;

// Little-endian doubles of the record.
const std::string kLrNoValue = "da 1b a6 6b cc 2f c6 c6 ";  // -9e32
const std::string kLr0 = "00 00 00 00 00 00 00 00 ";
const std::string kLr4 = "00 00 00 00 00 00 10 40 ";
const std::string kLr10 = "00 00 00 00 00 00 24 40 ";
const std::string kLr12 = "00 00 00 00 00 00 28 40 ";
const std::string kLr20 = "00 00 00 00 00 00 34 40 ";
const std::string kLr30 = "00 00 00 00 00 00 3e 40 ";
const std::string kLr60 = "00 00 00 00 00 00 4e 40 ";

CSuberiLineInfo LineRecordFromBytes(const std::string& hex) {
  CMemFile f(testutil::Hex(hex));
  CArchive ar(&f, CArchive::load);
  CSuberiLineInfo info;
  info.Serialize(ar);
  return info;
}

struct LineRecordCase {
  const char* what;
  std::string bytes;
  // Expected texts: "-" where the reader leaves its dash.
  const char *xm, *ym, *xh, *yh, *rah;
};

// Two lines: start (20, 0), end = head (4, 10), bend (12, 4), 30° and 60°.
// One line: start (20, 0), end = far crossing (4, 10), no bend, no second
// angle.
const std::vector<LineRecordCase> kLineRecords = {
    {"two lines", kLr20 + kLr0 + kLr4 + kLr10 + kLr12 + kLr4 + kLr30 + kLr60, "12.000", "4.000", "4.000", "10.000",
     "60.00"},
    {"one line", kLr20 + kLr0 + kLr4 + kLr10 + kLrNoValue + kLrNoValue + kLr30 + kLrNoValue, "-", "-", "4.000",
     "10.000", "-"},
};

TEST(SlipLineRecord, TheDetailsGridShowsTheBendAsMidpointAndTheEndAsHead) {
  for (const LineRecordCase& k : kLineRecords) {
    const CSuberiLineInfo info = LineRecordFromBytes(k.bytes);
    EXPECT_EQ(info.IsTwoLines(), k.xm != std::string("-")) << k.what;
    std::map<long, double> rows;
    PutSlipLineRows(info, 10, [&](long row, double v, int) { rows[row] = v; });
    EXPECT_EQ(rows[10], 20) << k.what;
    EXPECT_EQ(rows[11], 0) << k.what;
    EXPECT_EQ(rows[12], 30) << k.what;
    // Rows 13-14: the two-line midpoint, only for two lines.
    if (info.IsTwoLines()) {
      EXPECT_EQ(rows[13], 12) << k.what;
      EXPECT_EQ(rows[14], 4) << k.what;
    } else {
      EXPECT_EQ(rows.count(13) + rows.count(14), 0u) << k.what;
    }
    // Rows 15-16: the head, the end of the record either way.
    EXPECT_EQ(rows[15], 4) << k.what;
    EXPECT_EQ(rows[16], 10) << k.what;
    EXPECT_EQ(rows[17], info.IsTwoLines() ? 60 : NO_VALUE) << k.what;
  }
}

TEST(SlipLineRecord, TheWordSectionShowsTheBendAsMAndTheEndAsH) {
  for (const LineRecordCase& k : kLineRecords) {
    SlopeCase c{slope_test::Straight()};
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(1);
    back_analysis::AddGoverningResult(c.get(), 2);
    CRepPoint* p = c->GetStg1RepGyakuEng()->GetSerialAt(0);
    ASSERT_NE(p, nullptr);
    p->m_lineInfo = LineRecordFromBytes(k.bytes);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    w.writer.WordStage1RepRevDanmen();
    ASSERT_GT(ch.Blocks().size(), 2u) << k.what;
    EXPECT_EQ(ch.At(2, "Ｘ"), "20.000") << k.what;
    EXPECT_EQ(ch.At(2, "ｒＡ"), "30.00") << k.what;
    EXPECT_EQ(ch.At(2, "ＸＭ"), k.xm) << k.what;
    EXPECT_EQ(ch.At(2, "ＹＭ"), k.ym) << k.what;
    EXPECT_EQ(ch.At(2, "ＸＨ"), k.xh) << k.what;
    EXPECT_EQ(ch.At(2, "ＹＨ"), k.yh) << k.what;
    EXPECT_EQ(ch.At(2, "ｒＡＨ"), k.rah) << k.what;
  }
}

}  // namespace
