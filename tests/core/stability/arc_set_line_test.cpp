/*
 * Exercises repeated trial lines: the sequence of inclinations, the codes that reject a setting,
 * the stored bytes for different document versions, and the operations on a whole list of
 * settings. Expected streams are joined from small byte constants and are either compared with
 * what Serialize stores or fed back through CMemFile and CArchive. A single setting is told its
 * version as an argument, while the list takes it from the DocVersion object in scope, so that
 * object has to exist before Serialize is called.
 */
#include "core/stability/arc_set_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace {

using testutil::DocVersion;

using testutil::Hex;
using testutil::ToHex;

// Doubles are eight bytes and ints four, both with the least significant byte first, so joining
// the constants with + gives exactly the stream an archive reads or writes.
const std::string D1 = Hex("00 00 00 00 00 00 F0 3F");   // 1
const std::string D2 = Hex("00 00 00 00 00 00 00 40");   // 2
const std::string D3 = Hex("00 00 00 00 00 00 08 40");   // 3
const std::string D5 = Hex("00 00 00 00 00 00 14 40");   // 5
const std::string D10 = Hex("00 00 00 00 00 00 24 40");  // 10
const std::string DNV = Hex("DA 1B A6 6B CC 2F C6 C6");  // NO_VALUE
const std::string I0 = Hex("00 00 00 00");
const std::string I1 = Hex("01 00 00 00");
const std::string I2 = Hex("02 00 00 00");
const std::string I7 = Hex("07 00 00 00");
const std::string IM1 = Hex("FF FF FF FF");

// Fills the last point and the angle range only. Line type, head point, second angle and strength
// keep their constructor defaults, and tests that need them set them afterwards.
CLineRepeatSet Setting(double lastX, double from, double to, double pitch) {
  CLineRepeatSet s;
  s.m_ptLast = CDPoint(lastX, 1);
  s.m_dAngleFrom = from;
  s.m_dAngleTo = to;
  s.m_dAnglePitch = pitch;
  return s;
}

// Last (1, 2), angles 3 to 5 by 1, line type 1, head (10, 1), second angle 2,
// head x 1 to 10, strength 7, head range 1.
const std::string SET_1203 = D1 + D2 + D3 + D5 + D1 + I1 + D10 + D1 + D2 + D1 + D10 + I7 + I1;
// The same setting in the layout before 1203: items 1-5, a dropped int, the
// second angle, a dropped double, head x from, head x to, a dropped double.
const std::string SET_OLD = D1 + D2 + D3 + D5 + D1 + I1 + I7 + D2 + D5 + D1 + D10 + D5;

TEST(CLineRepeatSet, InclinationsAndCodes) {
  using V = std::vector<double>;
  // The last angle closes the sequence even when the pitch does not hit it: 30, 37, 44, then 51
  // would pass 50, so 50 itself is used.
  EXPECT_EQ(AngleSequence(30, 50, 7), (V{30, 37, 44, 50}));
  EXPECT_EQ(AngleSequence(40, 40, 5), (V{40}));
  // Equal ends still need a positive pitch. 40 to 40 by 5 gives the single angle 40, by 0 it gives
  // nothing.
  EXPECT_TRUE(AngleSequence(40, 40, 0).empty());
  EXPECT_TRUE(AngleSequence(30, 50, 0).empty());
  // Code 3 stands for a pitch that cannot divide the range, code 6 for a range without any
  // inclination. 0 to 80 by 1e-9 would need 8e10 steps, so it counts as a pitch error.
  struct Case {
    double from, to, pitch;
    int code;
  } cases[] = {{30, 50, 7, 0}, {40, 40, 5, 0}, {30, 50, 0, 3}, {40, 40, 0, 6},
               {50, 30, 7, 6},   // first beyond last: no inclination at all
               {0, 80, 1e-9, 3}};  // too many inclinations
  for (const Case& c : cases)
    EXPECT_EQ(Setting(0, c.from, c.to, c.pitch).IsSettingNormal(), c.code) << c.from << " " << c.to << " " << c.pitch;

  CArcSetLine1 line;
  line.m_aryLine.Add(new CLineRepeatSet(Setting(0, 30, 50, 7)));
  CDPoint node(0, 1);
  // The value from GetInitialRad is not a trial itself. GetNextRad has to succeed once before it
  // may be used, which is why the loop calls it first.
  double a = line.GetInitialRad(&node, 0);
  std::vector<double> got;
  while (line.GetNextRad(&a, &node, 0)) got.push_back(a);
  EXPECT_EQ(got, (V{30, 37, 44, 50}));
  // An index outside the list yields nothing.
  a = line.GetInitialRad(&node, 5);
  // The index passed here is valid, so the empty result was already settled by the GetInitialRad
  // call with index 5.
  EXPECT_FALSE(line.GetNextRad(&a, &node, 0));
}

TEST(CLineRepeatSet, ErrorsAndTexts) {
  CLineRepeatSet s = Setting(0, 30, 50, 5);
  EXPECT_FALSE(s.IsErrorExist(true));
  // An invalid last point is an error only when the argument is true; the same setting passes with
  // false.
  s.m_ptLast.Init();
  EXPECT_TRUE(s.IsErrorExist(true));
  EXPECT_FALSE(s.IsErrorExist(false));
  s.m_nLineType = 2;
  s.m_dAngle2 = 60;
  EXPECT_TRUE(s.IsErrorExist(false));  // no head point
  s.m_ptHead = CDPoint(5, 5);
  EXPECT_FALSE(s.IsErrorExist(false));
  // A missing second angle is accepted for line type 9, so the check depends on the type.
  s.m_nLineType = 9;
  s.m_dAngle2 = NO_VALUE;
  EXPECT_FALSE(s.IsErrorExist(false));
  EXPECT_STREQ(CLineRepeatSet::StrLineType(1).c_str(), "2直線:頭部複数");
  // A type without a label gives an empty string, not an error.
  EXPECT_STREQ(CLineRepeatSet::StrLineType(3).c_str(), "");
  EXPECT_STREQ(CLineRepeatSet::StrStrength(4).c_str(), "指定１");
  EXPECT_STREQ(CLineRepeatSet::StrStrength(6).c_str(), "指定ﾘｽﾄ");
  EXPECT_STREQ(CLineRepeatSet::StrStrength(1).c_str(), "");
}

TEST(CLineRepeatSet, LayoutsNewAndOld) {
  CLineRepeatSet s;
  s.m_ptLast = CDPoint(1, 2);
  s.m_dAngleFrom = 3;
  s.m_dAngleTo = 5;
  s.m_dAnglePitch = 1;
  s.m_nLineType = 1;
  s.m_ptHead = CDPoint(10, 1);
  s.m_dAngle2 = 2;
  s.m_dHeadXFrom = 1;
  s.m_dHeadXTo = 10;
  s.m_nStrengthType = 7;
  s.m_bHeadRange = 1;
  // The 1203 layout takes 92 bytes: ten doubles and three ints. The size sums further down rely on
  // this figure.
  EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { s.Serialize(ar, 1203); })), ToHex(SET_1203));
  // The older layout carries no strength, so this default is what a setting read from it ends up
  // with.
  EXPECT_EQ(CLineRepeatSet().m_nStrengthType, 2);

  CMemFile f(SET_OLD);
  CArchive ar(&f, CArchive::load);
  CLineRepeatSet old;
  // The dropped items hold 7 and 5, values that differ from their neighbours. If the reader failed
  // to skip one, head x from would come out as 5 instead of 1.
  old.Serialize(ar, 1202);
  EXPECT_EQ(old.m_dAnglePitch, 1);
  EXPECT_EQ(old.m_nLineType, 1);
  EXPECT_EQ(old.m_dAngle2, 2);
  EXPECT_EQ(old.m_dHeadXFrom, 1);
  EXPECT_EQ(old.m_dHeadXTo, 10);
  EXPECT_FALSE(old.m_ptHead.IsValidPoint());
  EXPECT_EQ(old.m_nStrengthType, 2);
  EXPECT_EQ(old.m_bHeadRange, 0);
  // All 88 bytes must be consumed, because in a list the next setting starts right behind this
  // one.
  EXPECT_EQ(f.GetPosition(), SET_OLD.size());
}

TEST(CArcSetLine1, LayoutsByVersion) {
  CArcSetLine1 line;
  line.m_aryLine.Add(new CLineRepeatSet(Setting(1, 30, 50, 7)));
  line.m_nChoice[1] = 1;
  line.m_nHeadSource = 1;
  {
    DocVersion v(1142);  // too old: nothing at all
    EXPECT_TRUE(testutil::StoredWith([&](CArchive& ar) { line.Serialize(ar); }).empty());
  }
  {
    // 1143: the line settings and the four ints.
    DocVersion v(1143);
    std::string bytes = testutil::StoredWith([&](CArchive& ar) { line.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 4 + 92 + 16u);
  }
  // An old file: two settings, then the index 1 of the single setting and an unused int.
  DocVersion v(1150);
  // A setting in the older layout with nothing entered. In the stream below it stands first in the
  // list and again between the list and the index.
  const std::string dflt = DNV + DNV + DNV + DNV + DNV + I0 + I0 + DNV + DNV + DNV + DNV + DNV;
  std::string oldFile = I2 + dflt + SET_OLD + dflt + I1 + I0;
  CArcSetLine1 back;
  {
    CMemFile f(oldFile);
    CArchive ar(&f, CArchive::load);
    back.Serialize(ar);
  }
  ASSERT_EQ(back.m_aryLine.GetSize(), 2);
  // Index 1 picks the second list entry, so its angle 3 arrives in the single setting. Its last
  // point is not taken over, though the list entry keeps it.
  EXPECT_EQ(back.m_SingleSet.m_dAngleFrom, 3);
  EXPECT_FALSE(back.m_SingleSet.m_ptLast.IsValidPoint());
  EXPECT_TRUE(back.m_aryLine.GetSet(1)->m_ptLast.IsValidPoint());

  // Current layout round trip, every prefix refused without a change.
  DocVersion now(1300);
  back.m_HeadList.Add(4, 5);
  back.m_nChoice[2] = 1;
  std::string bytes = testutil::StoredWith([&](CArchive& ar) { back.Serialize(ar); });
  // count + 2 settings + default + head list (name, count, one point) + single + 4 ints
  EXPECT_EQ(bytes.size(), 4 + 3 * 92 + 1 + 4 + 16 + 92 + 16u);
  CArcSetLine1 again;
  {
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    again.Serialize(ar);
  }
  EXPECT_EQ(again.m_aryLine.GetSize(), 2);
  EXPECT_EQ(again.m_HeadList.GetSize(), 1);
  EXPECT_EQ(again.m_nChoice[2], 1);
  EXPECT_EQ(again.m_SingleSet.m_dAngleTo, 5);
  for (size_t n = 0; n < bytes.size(); ++n) {
    CArcSetLine1 set;
    // The 9 is a marker: a load that fails halfway must not have touched this field or the list.
    set.m_nHeadSource = 9;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(set.Serialize(ar), CArchiveException) << n;
    EXPECT_EQ(set.m_aryLine.GetSize(), 0);
    EXPECT_EQ(set.m_nHeadSource, 9);
  }
  // A hostile count is refused before anything is allocated.
  CMemFile hostile(Hex("FF FF FF 7F") + SET_1203);
  CArchive ar(&hostile, CArchive::load);
  // The count reads as 2147483647 with only one setting behind it. The two settings loaded earlier
  // must survive the refusal.
  EXPECT_THROW(again.Serialize(ar), CArchiveException);
  EXPECT_EQ(again.m_aryLine.GetSize(), 2);
}

TEST(CArcSetLine1, ValidationCopySortAndStrength) {
  CArcSetLine1 line;
  EXPECT_FALSE(line.IsSettingValid(0));  // empty list
  line.m_aryLine.Add(new CLineRepeatSet(Setting(5, 30, 50, 7)));
  line.m_aryLine.Add(new CLineRepeatSet(Setting(1, 30, 50, 0)));
  EXPECT_TRUE(line.IsSettingValid(0));
  // One bad entry is enough: the first setting is fine, but the second has pitch 0 and its code 3
  // is returned. IsSettingValid does not look at that and still accepts the list.
  EXPECT_EQ(line.IsSettingNormal(), 3);
  line.m_bSingle = 1;
  EXPECT_FALSE(line.IsSettingValid(1));
  line.m_SingleSet = Setting(0, 40, 40, 0);
  EXPECT_TRUE(line.IsSettingValid(1));
  // With m_bSingle set, the code comes from the single setting (40 to 40 by 0, hence 6) and no
  // longer from the list.
  EXPECT_EQ(line.IsSettingNormal(), 6);
  line.m_bSingle = 0;

  // 1 sorts by rising x of the last point, 0 by falling x. The later checks use the falling order,
  // where entry 0 is the one with x 5.
  line.SortLastX(1);
  EXPECT_EQ(line.m_aryLine.GetSet(0)->m_ptLast.x, 1);
  line.SortLastX(0);
  EXPECT_EQ(line.m_aryLine.GetSet(0)->m_ptLast.x, 5);

  line.m_aryLine.GetSet(0)->m_nStrengthType = 3;
  line.m_SingleSet.m_nStrengthType = 2;
  // The argument 6 moves the types from the lower pair to the upper one, 2 to 6 and 3 to 7, and
  // keeps the difference between them. The argument 2 moves 7 back to 3.
  line.ResetRepeatStrengthType(6);
  EXPECT_EQ(line.m_aryLine.GetSet(0)->m_nStrengthType, 7);
  EXPECT_EQ(line.m_SingleSet.m_nStrengthType, 6);
  line.ResetRepeatStrengthType(2);
  EXPECT_EQ(line.m_aryLine.GetSet(0)->m_nStrengthType, 3);
  EXPECT_TRUE(line.IsAllSingleLine(false));
  line.m_aryLine.GetSet(1)->m_nLineType = 1;
  EXPECT_FALSE(line.IsAllSingleLine(false));

  CArcSetLine1 copy;
  line.m_HeadList.Add(1, 1);
  // The source is changed and cleared after the copy. The copy still shows angle 30 and one head
  // point, so it must own its settings and its list.
  copy.CopyExcept(&line);
  line.m_aryLine.GetSet(0)->m_dAngleFrom = 99;
  line.m_HeadList.DeleteAll();
  line.InitData();
  EXPECT_EQ(copy.m_aryLine.GetSize(), 2);
  EXPECT_EQ(copy.m_aryLine.GetSet(0)->m_dAngleFrom, 30);
  EXPECT_EQ(copy.m_HeadList.GetSize(), 1);
  EXPECT_EQ(copy.m_nCurSet, -1);
}

}  // namespace
