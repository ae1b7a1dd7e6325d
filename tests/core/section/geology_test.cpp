#include "core/section/geology.h"

#include <gtest/gtest.h>

#include <string>

#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/round_trip.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::Bytes;
using testutil::Cat;
using testutil::ToHex;

namespace {

// The default list as the file holds it: each number "%7.3lf" after one
// space, kind and state as they are, CR LF, CP932 on disk.
const char* const kDefaultFile =
    "礫A   2.000   2.000   2.000  40.000   0.000   0.000  20.000  20.000   0.000 密実なもの\r\n"
    "礫B   1.800   1.800   1.800  35.000   0.000   0.000  18.000  18.000   0.000 密実でないもの\r\n"
    "砂礫A   2.100   2.100   2.100  40.000   0.000   0.000  21.000  21.000   0.000 密実なもの\r\n"
    "砂礫B   1.900   1.900   1.900  35.000   0.000   0.000  19.000  19.000   0.000 密実でないもの\r\n"
    "砂A   2.000   2.000   2.000  35.000   0.000   0.000  20.000  20.000   0.000 密実なもの\r\n"
    "砂B   1.800   1.800   1.800  30.000   0.000   0.000  18.000  18.000   0.000 密実でないもの\r\n"
    "砂質土A   1.900   1.900   1.900  30.000   3.000   0.000  19.000  19.000  30.000 密実なもの\r\n"
    "砂質土B   1.700   1.700   1.700  25.000   0.000   0.000  17.000  17.000   0.000 密実でないもの\r\n"
    "粘性土A   1.800   1.800   1.800  25.000   5.000   0.000  18.000  18.000  50.000 固いもの\r\n"
    "粘性土B   1.700   1.700   1.700  20.000   3.000   0.000  17.000  17.000  30.000 やや軟らかいもの\r\n"
    "粘性土C   1.600   1.600   1.600  15.000   1.500   0.000  16.000  16.000  15.000 軟らかいもの\r\n"
    "粘土A   1.700   1.700   1.700  20.000   5.000   0.000  17.000  17.000  50.000 固いもの\r\n"
    "粘土B   1.600   1.600   1.600  15.000   3.000   0.000  16.000  16.000  30.000 やや軟らかいもの\r\n"
    "粘土C   1.300   1.300   1.300  10.000   1.500   0.000  14.000  14.000  15.000 軟らかいもの\r\n"
    "関東ローム   1.400   1.400   1.400   5.000   3.000   0.000  14.000  14.000  30.000 \r\n";

const char* const kEmptyFileMessage = "土質リストが正常に読み込めません。\n土質リストを初期値で作成します。";

std::string Values(const CGeology& g) {
  return std::string(Format("%s|%g|%g|%g|%g|%g|%g|%g|%g|%s", g.m_kind, g.m_moist, g.m_saturate, g.m_phi, g.m_c,
                            g.m_spare, g.m_moistSI, g.m_saturateSI, g.m_cSI, g.m_state)
                         .str());
}

CGeologyArray& Prefilled(CGeologyArray& list) {
  list.Init();
  list.AddNew("old", 1, 2, 3, 4, 5, 6, 7, 8, "keep");
  return list;
}

TEST(GeologyFileTest, DefaultListIsWrittenByteExact) {
  testutil::ScratchDir dir;
  CGeologyArray list;
  list.Default();
  ASSERT_EQ(list.GetSize(), 15);
  ASSERT_TRUE(list.WriteData(CString(dir.Path().string())));
  const std::string bytes = plat::ReadFileBytes(dir.File("GeoProp.txt"));
  EXPECT_EQ(ToHex(bytes), ToHex(Utf8ToCp932(kDefaultFile)));
  // The first line byte by byte: 礫 E2 49, 'A', three spaces before 2.000,
  // two before 40.000, and 密実なもの as CP932.
  const std::string firstLine =
      "\xE2\x49\x41   2.000   2.000   2.000  40.000   0.000   0.000  20.000  20.000   0.000 "
      "\x96\xA7\x8E\xC0\x82\xC8\x82\xE0\x82\xCC\r\n";
  EXPECT_EQ(ToHex(bytes.substr(0, firstLine.size())), ToHex(firstLine));
  EXPECT_EQ(dir.Entries().size(), 1u) << "no temporary file is left";
}

TEST(GeologyFileTest, SavedListReadsBack) {
  testutil::ScratchDir dir;
  CGeologyArray list;
  list.Default();
  list.AddNew("粘性 土", 1.25, 1.5, 12.5, 0.25, 7, 12.5, 15, 2.5, "中位");
  list.AddNew("未設定", NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, "x");
  const CString folder(dir.Path().string());
  ASSERT_TRUE(list.WriteData(folder));
  EXPECT_EQ(list.GetGeology(15)->m_kind, "粘性 土") << "saving leaves the list as it is";

  CGeologyArray back;
  back.ReadData(folder);
  ASSERT_EQ(back.GetSize(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(Values(*back.GetGeology(i)), Values(*list.GetGeology(i))) << i;
  // The no-value double is written as its full "%7.3lf" text and reads back exactly.
  EXPECT_EQ(back.GetGeology(16)->m_moist, NO_VALUE);
  EXPECT_EQ(back.GetGeology(16)->m_cSI, NO_VALUE);
}

struct LineCase {
  const char* why;
  const char* file;  // UTF-8; written as CP932
  const char* first;
};

TEST(GeologyFileTest, LinesAreReadAsTheFileFormatSays) {
  const LineCase cases[] = {
      {"'@' in the kind becomes a space",
       "粘性@土 1.8 1.8 1.8 25 5 0 18 18 50 固いもの\r\n", "粘性 土|1.8|1.8|25|5|0|18|18|50|固いもの"},
      {"the fourth token is the saturated weight", "砂 1 2 3 4 5 6 7 8 9 s\r\n", "砂|1|3|4|5|6|7|8|9|s"},
      {"a state with a space is read up to the space", "砂 1 2 2 4 5 6 7 8 9 やや 軟らか\r\n",
       "砂|1|2|4|5|6|7|8|9|やや"},
      {"a line with only a kind", "砂\r\n", "砂|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|"},
      {"parsing stops at the first token that is no number", "砂 1 2 x 4 5 6 7 8 9 s\r\n",
       "砂|1|2|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|"},
      {"a number followed by letters ends the line there", "砂 1 2 3abc 4 5 6 7 8 9 s\r\n",
       "砂|1|3|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|"},
      {"runs of white space and tabs separate tokens", "  砂\t1   2 2 4 5 6 7 8 9\ts  \r\n", "砂|1|2|4|5|6|7|8|9|s"},
      {"an empty line is a soil type with defaults", "\r\n", "|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|-9e+32|"},
      {"LF line ends and no line end at the end", "a 1 1 1 1 1 1 1 1 1 b", "a|1|1|1|1|1|1|1|1|b"},
      {"a kind over 35 bytes is cut at a character boundary",
       "アアアアアアアアアアアアアアアアアアアア 1 1 1 1 1 1 1 1 1 s\r\n",
       "アアアアアアアアアアアアアアアアア|1|1|1|1|1|1|1|1|s"},
      {"half-width katakana count one byte each",
       "ｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱ 1 1 1 1 1 1 1 1 1 s\r\n",
       "ｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱ|1|1|1|1|1|1|1|1|s"},
      {"a state over 39 bytes is cut at a character boundary",
       "a 1 1 1 1 1 1 1 1 1 あああああああああああああああああああああああああ\r\n",
       "a|1|1|1|1|1|1|1|1|あああああああああああああああああああ"},
  };
  for (const LineCase& c : cases) {
    testutil::ScratchDir dir;
    plat::WriteFileBytes(dir.File("g.txt"), Utf8ToCp932(c.file));
    CGeologyArray list;
    ASSERT_TRUE(list.Load(dir.File("g.txt"))) << c.why;
    ASSERT_GE(list.GetSize(), 1) << c.why;
    EXPECT_EQ(Values(*list.GetGeology(0)), c.first) << c.why;
  }
}

TEST(GeologyFileTest, LineCountFollowsTextModeLines) {
  testutil::ScratchDir dir;
  const struct {
    const char* bytes;
    int lines;
  } cases[] = {{"a\r\nb\r\n", 2}, {"a\r\nb", 2}, {"a\nb\n\n", 3}, {"\r\n\r\n", 2}, {"a", 1}};
  for (const auto& c : cases) {
    plat::WriteFileBytes(dir.File("g.txt"), c.bytes);
    CGeologyArray list;
    ASSERT_TRUE(list.Load(dir.File("g.txt")));
    EXPECT_EQ(list.GetSize(), c.lines) << ToHex(c.bytes);
  }
}

TEST(GeologyFileTest, UnreadableFilesLeaveTheListAndReadDataFallsBackToDefaults) {
  testutil::ScratchDir dir;
  const CString folder(dir.Path().string());
  plat::ScopedHeadlessUi ui;
  CGeologyArray list;

  // Missing file: false, no message, list intact; ReadData gives the defaults.
  EXPECT_FALSE(Prefilled(list).Load(dir.File("GeoProp.txt")));
  EXPECT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list.GetGeology(0)->m_kind, "old");
  EXPECT_TRUE(ui->Shown().empty());
  Prefilled(list).ReadData(folder);
  EXPECT_EQ(list.GetSize(), 15);
  EXPECT_TRUE(ui->Shown().empty());

  // Empty file: the message, false, list intact; ReadData gives exactly the defaults.
  plat::WriteFileBytes(dir.File("GeoProp.txt"), "");
  EXPECT_FALSE(Prefilled(list).Load(dir.File("GeoProp.txt")));
  EXPECT_EQ(list.GetSize(), 1);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kEmptyFileMessage);
  EXPECT_EQ(ui->Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  Prefilled(list).ReadData(folder);
  ASSERT_EQ(list.GetSize(), 15);
  EXPECT_EQ(list.GetGeology(0)->m_kind, "礫A");
  EXPECT_EQ(list.GetGeology(14)->m_kind, "関東ローム");
  EXPECT_EQ(ui->Shown().size(), 2u);

  // A file larger than the reader takes: refused with the message, list intact.
  plat::WriteFileBytes(dir.File("GeoProp.txt"), std::string(CGeologyArray::kMaxFileBytes + 1, '\n'));
  EXPECT_FALSE(Prefilled(list).Load(dir.File("GeoProp.txt")));
  EXPECT_EQ(list.GetSize(), 1);
  ASSERT_EQ(ui->Shown().size(), 3u);
  EXPECT_EQ(ui->Shown()[2].text, kEmptyFileMessage);

  // Saving where no file can be created fails and leaves nothing behind.
  EXPECT_FALSE(list.Save(dir.File("missing/GeoProp.txt")));
}

TEST(GeologyTest, SerializeLayoutAndUnitAccessors) {
  CGeology g;
  g.SetData("礫", 2.0, 1.5, 40.0, 1.0, NO_VALUE, 2.0, 1.0, 3.0, "state is not archived");
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    g.Serialize(ar);
  }
  // Kind: length 2 and CP932 E2 49; then the eight doubles in field order.
  const Bytes kind = {0x02, 0xE2, 0x49};
  const Bytes k40 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44, 0x40};
  const Bytes expected = Cat({kind, testutil::kTwo, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}, k40,
                              testutil::kOne, testutil::kNoValue, testutil::kTwo, testutil::kOne, testutil::kThree});
  EXPECT_EQ(ToHex(f.GetBytes()), ToHex(std::string(expected.begin(), expected.end())));

  CGeology back;
  back.m_state = "mine";
  CMemFile in(f.GetBytes());
  CArchive ar(&in, CArchive::load);
  back.Serialize(ar);
  EXPECT_EQ(Values(back), "礫|2|1.5|40|1|-9e+32|2|1|3|mine");

  // A short archive leaves the soil type as it was.
  CGeology untouched;
  const std::string cut = f.GetBytes().substr(0, 20);
  CMemFile shortFile(cut);
  CArchive shortAr(&shortFile, CArchive::load);
  EXPECT_THROW(untouched.Serialize(shortAr), CArchiveException);
  EXPECT_EQ(untouched.m_kind, "");
  EXPECT_EQ(untouched.m_moist, NO_VALUE);

  // SI units are in force: the accessors use the SI fields.
  ASSERT_EQ(CUnitFilter::IsEnableSIUnit(), 1);
  EXPECT_EQ(g.Get_moist(), 2.0);
  EXPECT_EQ(g.Get_saturate(), 1.0);
  EXPECT_EQ(g.Get_c(), 3.0);
  g.Set_moist(21);
  g.Set_saturate(22);
  g.Set_c(23);
  EXPECT_EQ(Values(g), "礫|2|1.5|40|1|-9e+32|21|22|23|state is not archived");

  g.m_kind = "a b@c";
  g.NameCnv(false);
  EXPECT_EQ(g.m_kind, "a@b@c");
  g.NameCnv(true);
  EXPECT_EQ(g.m_kind, "a b c");
}

TEST(GeologyArrayTest, CopyAndTheApplicationList) {
  CGeologyArray a;
  a.Default();
  CGeologyArray b;
  Prefilled(b).Copy(&a);
  ASSERT_EQ(b.GetSize(), 15);
  for (int i = 0; i < 15; ++i) {
    EXPECT_NE(b.GetGeology(i), a.GetGeology(i));
    EXPECT_EQ(Values(*b.GetGeology(i)), Values(*a.GetGeology(i)));
  }
  b.Copy(&b);  // copying a list onto itself keeps it
  EXPECT_EQ(b.GetSize(), 15);
  EXPECT_EQ(b.GetGeology(15), nullptr);
  EXPECT_EQ(b.GetGeology(-1), nullptr);

  CGeologyArray* saved = CGeologyArray::GetGeoList();
  CGeologyArray::SetGeoList(&a);
  EXPECT_EQ(CGeologyArray::GetGeoList(), &a);
  CGeologyArray::SetGeoList(saved);
}

// ---- What the writer writes reads back as the same list ----

const char* const kTooLargeMessage =
    "土質リストが大きすぎるため、ファイルに保存できません。\n前回のファイルをそのまま残します。";

// Reads the file's bytes, writes the list and reads that again: both lists
// must be the same. Returns the written bytes.
std::string WrittenAndReadBack(const std::string& file, CGeologyArray& first) {
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("GeoProp.txt"), file);
  EXPECT_TRUE(first.Load(dir.File("GeoProp.txt")));
  EXPECT_TRUE(first.WriteData(CString(dir.Path().string())));
  const std::string written = plat::ReadFileBytes(dir.File("GeoProp.txt"));
  CGeologyArray second;
  EXPECT_TRUE(second.Load(dir.File("GeoProp.txt")));
  EXPECT_EQ(roundtrip::CompareGeology(first, second), "");
  EXPECT_EQ(ToHex(second.SaveBytes()), ToHex(written));
  return written;
}

TEST(GeologyRoundTripTest, BlankAndTextLinesDoNotGrowIntoAFileTheReaderRefuses) {
  // A pasted table: one soil type, then 1,500 headings and 1,500 blank lines
  // (LF only). Each was once written back as nine no-value numbers of some 38
  // characters, about 350 bytes a line.
  std::string file = Utf8ToCp932("砂 1.8 1.9 1.9 30 0 0 18 19 0 密実\n");
  for (int i = 0; i < 1500; ++i) file += Utf8ToCp932("土質 一覧\n");
  file += std::string(1500, '\n');
  plat::ScopedHeadlessUi ui;
  CGeologyArray list;
  const std::string written = WrittenAndReadBack(file, list);
  ASSERT_EQ(list.GetSize(), 3001);
  // A heading keeps its one token, a blank line stays blank: each line grows
  // by no more than the CR of its line end.
  EXPECT_LE(written.size(), file.size() + 3001);
  EXPECT_EQ(Cp932ToUtf8(written.substr(0, written.find("\r\n") + 2)),
            "砂   1.800   1.900   1.900  30.000   0.000   0.000  18.000  19.000   0.000 密実\r\n");
  const size_t heading = written.find("\r\n") + 2;
  EXPECT_EQ(Cp932ToUtf8(written.substr(heading, 6)), "土質\r\n");
  EXPECT_EQ(written.substr(written.size() - 4), "\r\n\r\n");
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(GeologyRoundTripTest, AnEmptyKindStaysEmptyAndTheValuesStayInTheirFields) {
  plat::ScopedHeadlessUi ui;
  CGeologyArray list;
  list.AddNew("", 1.8, 1.9, 30, 2, 0, 18, 19, 20, "固い");  // a kind the user cleared
  list.AddNew("", 1.5, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, "");
  list.AddNew("12", 1, 2, 3, 4, 5, 6, 7, 8, "");  // a kind that looks like a number
  const std::string bytes = list.SaveBytes();
  // The line of an empty kind starts at the separator; the number-like kind
  // starts its line as before.
  EXPECT_EQ(Cp932ToUtf8(bytes),
            "   1.800   1.900   1.900  30.000   2.000   0.000  18.000  19.000  20.000 固い\r\n"
            "   1.500\r\n"
            "12   1.000   2.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000 \r\n");
  CGeologyArray back;
  ASSERT_TRUE(back.LoadBytes(bytes));
  EXPECT_EQ(roundtrip::CompareGeology(list, back), "");
  EXPECT_EQ(Values(*back.GetGeology(0)), "|1.8|1.9|30|2|0|18|19|20|固い");
  // An indented line whose first token is text still starts with its kind.
  ASSERT_TRUE(back.LoadBytes("  sand 1 2 2 3 4 5 6 7 8 s\r\n"));
  EXPECT_EQ(Values(*back.GetGeology(0)), "sand|1|2|3|4|5|6|7|8|s");
}

struct ValueCase {
  const char* why;
  const char* line;     // as read
  const char* written;  // as written back, without the line end
};

TEST(GeologyRoundTripTest, ValuesTheLineCannotHoldInThreeDecimalsAreWrittenWithTheDigitsTheyNeed) {
  const ValueCase cases[] = {
      {"three decimals as ever", "a 1.25 2 2 3 4 5 6 7 8 s", "a   1.250   2.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000 s"},
      {"a fourth decimal", "a 1.2345 2 2 3 4 5 6 7 8 s", "a  1.2345   2.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000 s"},
      {"a tiny value", "a 1e-30 2 2 3 4 5 6 7 8 s", "a   1e-30   2.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000 s"},
      {"no value and not-a-number", "a nan(12) -9e32 -9e32 5",
       "a     nan -900000000000000066309858349023232.000 -900000000000000066309858349023232.000   5.000"},
      {"bytes that are no CP932 text", "a\x80" "b\x85@ 1", "a\x80" "b\x85@   1.000"},
  };
  for (const ValueCase& c : cases) {
    CGeologyArray list;
    ASSERT_TRUE(list.LoadBytes(std::string(c.line) + "\r\n")) << c.why;
    EXPECT_EQ(ToHex(list.SaveBytes()), ToHex(std::string(c.written) + "\r\n")) << c.why;
    bool accepted = false;
    EXPECT_EQ(roundtrip::GeologyRoundTrip(std::string(c.line), accepted), "") << c.why;
  }
}

TEST(GeologyRoundTripTest, AListWhoseFileWouldBeTooLargeToReadIsNotWrittenAndTheUserIsTold) {
  // 4,000 lines of nine no-value numbers as short text and a state: about
  // 60 bytes each as read, about 330 each as written, over 1 MB in all.
  std::string file;
  for (int i = 0; i < 4000; ++i) file += "a -9e32 -9e32 -9e32 -9e32 -9e32 -9e32 -9e32 -9e32 -9e32 s\r\n";
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("GeoProp.txt"), file);
  plat::ScopedHeadlessUi ui;
  CGeologyArray list;
  ASSERT_TRUE(list.Load(dir.File("GeoProp.txt")));
  ASSERT_GT(list.SaveBytes().size(), static_cast<size_t>(CGeologyArray::kMaxFileBytes));
  EXPECT_FALSE(list.WriteData(CString(dir.Path().string())));
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kTooLargeMessage);
  EXPECT_EQ(plat::ReadFileBytes(dir.File("GeoProp.txt")), file) << "the old file stays";
  EXPECT_EQ(dir.Entries().size(), 1u) << "no temporary file is left";
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
