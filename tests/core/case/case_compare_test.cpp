#include "core/case/case_compare.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"

using testutil::Bytes;
using testutil::Cat;
using testutil::Int;
using testutil::ToHex;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// "切土補強土工法による比較表": length byte 26, then its CP932 bytes.
const Bytes kDefaultTitle = {0x1A, 0x90, 0xD8, 0x93, 0x79, 0x95, 0xE2, 0x8B, 0xAD, 0x93, 0x79, 0x8D, 0x48, 0x96,
                             0x40, 0x82, 0xC9, 0x82, 0xE6, 0x82, 0xE9, 0x94, 0xE4, 0x8A, 0x72, 0x95, 0x5C};
const Bytes kTitleHikaku = {0x04, 0x94, 0xE4, 0x8A, 0x72};  // "比較"
const Bytes kNoteSekou = {0x04, 0x8E, 0x7B, 0x8D, 0x48};    // "施工"
const Bytes kEmpty = {0x00};

std::string Store(CCaseCompare& c, int version) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    c.Serialize(ar, version);
  }
  return f.GetBytes();
}

// Loads the bytes; the whole stream must be consumed.
void Load(CCaseCompare& c, const std::string& bytes, int version) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  c.Serialize(ar, version);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread at version " << version;
}

void ExpectSame(const CCaseCompare& a, const CCaseCompare& b) {
  EXPECT_EQ(a.m_title, b.m_title);
  EXPECT_EQ(a.m_showStage, b.m_showStage);
  for (int i = 0; i < CCaseCompare::kAlternatives; ++i) {
    EXPECT_EQ(a.m_caseNo[i], b.m_caseNo[i]) << i;
    EXPECT_EQ(a.m_mark[i], b.m_mark[i]) << i;
    for (int row = 0; row < CCaseCompare::kNoteRows; ++row) EXPECT_EQ(a.m_note[row][i], b.m_note[row][i]) << row << i;
  }
}

void ExpectDefaults(const CCaseCompare& c) {
  EXPECT_EQ(c.m_title, "切土補強土工法による比較表");
  EXPECT_EQ(c.m_showStage, 0);
  for (int i = 0; i < CCaseCompare::kAlternatives; ++i) {
    EXPECT_EQ(c.m_caseNo[i], -1) << i;
    EXPECT_EQ(c.m_mark[i], -1) << i;
    for (int row = 0; row < CCaseCompare::kNoteRows; ++row) EXPECT_EQ(c.m_note[row][i], "") << row << i;
  }
}

// A record whose every field differs from what the fixtures below hold, so
// that a field a layout does not carry shows up unchanged.
CCaseCompare Sentinel() {
  CCaseCompare c;
  c.m_title = "旧";
  c.m_showStage = 1;
  for (int i = 0; i < CCaseCompare::kAlternatives; ++i) {
    c.m_caseNo[i] = 7;
    c.m_mark[i] = 2;
    for (int row = 0; row < CCaseCompare::kNoteRows; ++row) c.m_note[row][i] = "x";
  }
  return c;
}

// Note of row r (0-4) of alternative i (0-5) in the fixtures: the letter of
// the alternative and the digit of the row, e.g. "C4".
std::string NoteText(int row, int i) { return {static_cast<char>('A' + i), static_cast<char>('1' + row)}; }
Bytes NoteBytes(int row, int i) {
  return {0x02, static_cast<std::uint8_t>('A' + i), static_cast<std::uint8_t>('1' + row)};
}

// Hand-built stream: title "比較", the shown stage 1 when withStage, then
// `pairs` alternatives with case slot i + 2 and mark i % 4, each followed by
// its five notes when withNotes.
Bytes Fixture(bool withStage, int pairs, bool withNotes) {
  Bytes out = kTitleHikaku;
  if (withStage) out = Cat({out, Int(1)});
  for (int i = 0; i < pairs; ++i) {
    out = Cat({out, Int(i + 2), Int(i % 4)});
    if (withNotes)
      for (int row = 0; row < 5; ++row) out = Cat({out, NoteBytes(row, i)});
  }
  return out;
}

TEST(CaseCompareTest, DefaultsAndInit) {
  CCaseCompare c;
  ExpectDefaults(c);
  c = Sentinel();
  c.Init();
  ExpectDefaults(c);

  // Copies carry every field.
  CCaseCompare s = Sentinel();
  s.m_note[4][5] = "最後";
  CCaseCompare copy(s);
  ExpectSame(copy, s);
  CCaseCompare assigned;
  assigned = s;
  ExpectSame(assigned, s);
}

TEST(CaseCompareTest, DefaultRecordAtTheCurrentLayoutIs109Bytes) {
  // Title (1 + 26 bytes), shown stage 0, then six times: case -1, mark -1 and
  // five empty notes (one zero length byte each): 27 + 4 + 6 * 13 = 109.
  Bytes alt = Cat({Int(-1), Int(-1), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
  const Bytes expected = Cat({kDefaultTitle, Int(0), alt, alt, alt, alt, alt, alt});
  ASSERT_EQ(expected.size(), 109u);
  for (int version : {1000, 1001, 1120, 1121, 1209}) {
    CCaseCompare c;
    EXPECT_EQ(ToHex(Store(c, version)), ToHex(Str(expected))) << version;
  }
}

TEST(CaseCompareTest, CurrentLayoutKeepsEachAlternativeTogether) {
  // Title "比較", stage 1; alternative 0: slot 2, mark 0, note row 1 "A";
  // alternative 5: slot 9, mark 3, note row 5 "施工"; the rest as Init.
  const Bytes none = Cat({Int(-1), Int(-1), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
  const Bytes expected = Cat({kTitleHikaku, Int(1),                                          //
                              Int(2), Int(0), {0x01, 'A'}, kEmpty, kEmpty, kEmpty, kEmpty,  // alternative 1
                              none, none, none, none,                                        // alternatives 2-5
                              Int(9), Int(3), kEmpty, kEmpty, kEmpty, kEmpty, kNoteSekou}); // alternative 6
  CCaseCompare c;
  c.m_title = "比較";
  c.m_showStage = 1;
  c.m_caseNo[0] = 2;
  c.m_mark[0] = 0;
  c.m_note[0][0] = "A";
  c.m_caseNo[5] = 9;
  c.m_mark[5] = 3;
  c.m_note[4][5] = "施工";
  EXPECT_EQ(ToHex(Store(c, 1209)), ToHex(Str(expected)));

  CCaseCompare back = Sentinel();
  Load(back, Str(expected), 1209);
  ExpectSame(back, c);
  EXPECT_EQ(back.GetMark(0), "◎");
  EXPECT_EQ(back.GetMark(5), "×");
}

TEST(CaseCompareTest, OlderLayoutsWrittenBelow1000) {
  // Below 1000 the record is the title and six (slot, mark) pairs.
  const Bytes pair = Cat({Int(-1), Int(-1)});
  const Bytes expected = Cat({kDefaultTitle, pair, pair, pair, pair, pair, pair});
  for (int version : {700, 999}) {
    CCaseCompare c;
    c.m_showStage = 1;       // not part of these layouts
    c.m_note[0][0] = "memo";
    EXPECT_EQ(ToHex(Store(c, version)), ToHex(Str(expected))) << version;
  }
}

struct OldLayout {
  int version;
  bool withStage;  // the stream holds the shown stage
  int pairs;       // alternatives the stream holds
  bool withNotes;  // the stream holds the notes
  int stageAfter;  // shown stage after loading over the sentinel
};

// The reader of every layout the record has had, from hand-built streams.
const OldLayout kOldLayouts[] = {
    {674, false, 0, false, 1},   // nothing stored yet
    {675, false, 3, false, 1},   // title and three alternatives
    {680, false, 3, false, 1},
    {699, false, 3, false, 1},
    {700, false, 6, false, 1},   // six alternatives
    {999, false, 6, false, 1},
    {1000, false, 6, false, 0},  // current layout without notes and stage: the stage becomes 0
    {1001, false, 6, true, 0},   // notes
    {1120, false, 6, true, 0},
    {1121, true, 6, true, 1},    // shown stage
    {1209, true, 6, true, 1},
};

TEST(CaseCompareTest, ReadsEveryOlderLayoutIntoTheRightFields) {
  for (const OldLayout& l : kOldLayouts) {
    SCOPED_TRACE(l.version);
    // Nothing stored below 675: the stream is empty.
    const Bytes stream = l.version < 675 ? Bytes{} : Fixture(l.withStage, l.pairs, l.withNotes);
    CCaseCompare c = Sentinel();
    Load(c, Str(stream), l.version);
    EXPECT_EQ(c.m_title, l.version < 675 ? "旧" : "比較");
    EXPECT_EQ(c.m_showStage, l.stageAfter);
    for (int i = 0; i < CCaseCompare::kAlternatives; ++i) {
      EXPECT_EQ(c.m_caseNo[i], i < l.pairs ? i + 2 : 7) << i;
      EXPECT_EQ(c.m_mark[i], i < l.pairs ? i % 4 : 2) << i;
      for (int row = 0; row < CCaseCompare::kNoteRows; ++row)
        EXPECT_EQ(c.m_note[row][i], l.withNotes ? NoteText(row, i) : "x") << row << " " << i;
    }
  }
  // A default record read from a file of version 674 keeps the default title.
  CCaseCompare fresh;
  Load(fresh, "", 674);
  ExpectDefaults(fresh);
}

TEST(CaseCompareTest, ShortOrHostileStreamsLeaveTheRecordUnchanged) {
  for (const OldLayout& l : kOldLayouts) {
    if (l.version < 675) continue;
    const std::string full = Str(Fixture(l.withStage, l.pairs, l.withNotes));
    for (size_t n = 0; n < full.size(); ++n) {
      CCaseCompare c = Sentinel();
      CMemFile f(full.substr(0, n));
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(c.Serialize(ar, l.version), CArchiveException) << l.version << " cut at " << n;
      ExpectSame(c, Sentinel());
    }
  }
  // A title that claims 2 GB: refused before anything is allocated for it.
  const std::string hostile = Str(Cat({{0xFF, 0xFF, 0xFF}, Int(0x7FFFFFFF), Int(0)}));
  CCaseCompare c = Sentinel();
  CMemFile f(hostile);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(c.Serialize(ar, 1209), CArchiveException);
  ExpectSame(c, Sentinel());
}

TEST(CaseCompareTest, MarkTexts) {
  const struct {
    int mark;
    const char* text;
  } kMarks[] = {{-1, ""}, {0, "◎"}, {1, "○"}, {2, "△"}, {3, "×"}, {4, ""}, {100, ""}};
  CCaseCompare c;
  for (const auto& m : kMarks) {
    EXPECT_EQ(CCaseCompare::MarkStr(m.mark), m.text) << m.mark;
    c.m_mark[3] = m.mark;
    EXPECT_EQ(c.GetMark(3), m.text) << m.mark;
  }
  EXPECT_EQ(CCaseCompare::GetMarkNum(), 4);
  // An alternative outside 0-5 has no mark.
  c.m_mark[0] = 0;
  c.m_mark[5] = 0;
  EXPECT_EQ(c.GetMark(-1), "");
  EXPECT_EQ(c.GetMark(6), "");
}

}  // namespace
