#include <string>

#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/settings.h"
#include "tests/support/test_util.h"

using testutil::Hex;
using testutil::ScratchDir;
using testutil::ToHex;

TEST(Settings, RoundTripThroughAUtf8File) {
  ScratchDir dir;
  const std::string path = dir.File("Talusk.ini");
  CIniSettings out(path);
  out.WriteProfileString("Talusk_Info", "LasDirectry", "/home/技術/現場");
  out.WriteProfileInt("Talusk_Info", "ShowComand", 3);
  out.WriteProfileInt("Talusk_State", "Negative", -12);
  out.WriteProfileString("Recent File List", "File1", "/home/技術/地層1.tl13");
  out.WriteProfileBinary("Talusk_BarState", "Bars", {0x00, 0x7F, 0xFF});
  out.Save();

  // The file is UTF-8 text with CRLF line ends: "技術" is E6 8A 80 E8 A1 93.
  const std::string bytes = plat::ReadFileBytes(path);
  EXPECT_NE(bytes.find(Hex("E6 8A 80 E8 A1 93")), std::string::npos) << ToHex(bytes);
  EXPECT_EQ(bytes.substr(0, 15), "[Talusk_Info]\r\n");
  EXPECT_NE(bytes.find("ShowComand=3\r\n"), std::string::npos);

  CIniSettings in(path);
  ASSERT_TRUE(in.Load());
  EXPECT_EQ(in.GetProfileString("Talusk_Info", "LasDirectry"), "/home/技術/現場");
  EXPECT_EQ(in.GetProfileInt("Talusk_Info", "ShowComand", 0), 3);
  EXPECT_EQ(in.GetProfileInt("Talusk_State", "Negative", 0), -12);
  EXPECT_EQ(in.GetProfileString("Recent File List", "File1"), "/home/技術/地層1.tl13");
  EXPECT_EQ(in.GetProfileBinary("Talusk_BarState", "Bars"), (std::vector<unsigned char>{0x00, 0x7F, 0xFF}));
  EXPECT_EQ(in.GetProfileString("Talusk_Info", "Missing", "def"), "def");
  EXPECT_EQ(in.GetProfileInt("Nowhere", "x", 77), 77);

  CIniSettings none(dir.File("none.ini"));
  EXPECT_FALSE(none.Load());
  EXPECT_EQ(none.GetProfileString("Talusk_Info", "LasDirectry"), "");
}

// Paths CP932 cannot hold come back as they were saved: folder names with
// accents, superscripts, Hangul and emoji, and a file name of 255 bytes.
TEST(Settings, PathsOutsideCp932AndLongestNamesRoundTrip) {
  ScratchDir dir;
  const std::string path = dir.File("Talusk.ini");
  const std::string folder = "/home/é²한/😀 資料";
  const std::string longName = std::string(250, 'a') + ".tl13";
  ASSERT_EQ(longName.size(), 255u);
  CIniSettings out(path);
  out.WriteProfileString("Recent File List", "File1", folder + "/" + longName);
  out.WriteProfileString("Talusk_Info", "BugaNnf", folder + "/mine.bun");
  out.WriteProfileString("Talusk_Info", "LasDirectry", folder);
  out.Save();
  EXPECT_EQ(plat::ReadFileBytes(path).find('?'), std::string::npos);

  CIniSettings in(path);
  ASSERT_TRUE(in.Load());
  EXPECT_EQ(in.GetProfileString("Recent File List", "File1"), folder + "/" + longName);
  EXPECT_EQ(in.GetProfileString("Talusk_Info", "BugaNnf"), folder + "/mine.bun");
  EXPECT_EQ(in.GetProfileString("Talusk_Info", "LasDirectry"), folder);

  // The settings file itself may have the longest name a folder allows.
  CIniSettings longest(dir.File(std::string(251, 's') + ".ini"));
  longest.WriteProfileString("Talusk_Info", "LasDirectry", folder);
  longest.Save();
  ASSERT_TRUE(longest.Load());
  EXPECT_EQ(longest.GetProfileString("Talusk_Info", "LasDirectry"), folder);
}

// A settings file an older run wrote in CP932 is read as CP932 once; the
// next save writes it in UTF-8.
TEST(Settings, OlderCp932FileIsReadAndRewrittenInUtf8) {
  ScratchDir dir;
  const std::string path = dir.File("Talusk.ini");
  // "[Talusk_Info]", "LasDirectry=/home/技術/ｶﾀｶﾅ", in CP932.
  plat::WriteFileBytes(path, "[Talusk_Info]\r\nLasDirectry=/home/" + Hex("8B 5A 8F 70") + "/" + Hex("B6 C0 B6 C5") +
                                 "\r\nShowComand=3\r\n");
  CIniSettings in(path);
  ASSERT_TRUE(in.Load());
  EXPECT_EQ(in.GetProfileString("Talusk_Info", "LasDirectry"), "/home/技術/ｶﾀｶﾅ");
  EXPECT_EQ(in.GetProfileInt("Talusk_Info", "ShowComand", 0), 3);
  in.Save();
  EXPECT_NE(plat::ReadFileBytes(path).find("/home/技術/ｶﾀｶﾅ"), std::string::npos);
  CIniSettings again(path);
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.GetProfileString("Talusk_Info", "LasDirectry"), "/home/技術/ｶﾀｶﾅ");
}

TEST(Settings, NamesAreCaseInsensitive) {
  CIniSettings s;
  s.WriteProfileString("Talusk_Info", "LasDirectry", "a");
  s.WriteProfileString("TALUSK_INFO", "lasdirectry", "b");  // the same entry
  EXPECT_EQ(s.GetProfileString("talusk_info", "LASDIRECTRY"), "b");
  EXPECT_TRUE(s.HasEntry("Talusk_info", "LasDirectry"));
  s.DeleteEntry("TALUSK_INFO", "LASDIRECTRY");
  EXPECT_FALSE(s.HasEntry("Talusk_Info", "LasDirectry"));
  s.WriteProfileString("Recent File List", "File1", "x");
  s.DeleteSection("recent file list");
  EXPECT_FALSE(s.HasEntry("Recent File List", "File1"));
  // One section in the file, written with the first spelling.
  EXPECT_EQ(s.ToBytes(), "[Talusk_Info]\r\n\r\n");
}

// Sections are found by their names: one repeated in the file (in another
// case) gathers its entries in the first; after a section is deleted the
// ones behind it are still found, and a section added goes last.
TEST(Settings, SectionsRepeatedDeletedAndAddedKeepTheirPlaces) {
  CIniSettings s;
  s.FromBytes("[A]\na=1\n[B]\nb=2\n[a]\nc=3\n[C]\nd=4\n");
  EXPECT_EQ(s.GetProfileString("A", "c"), "3");
  s.DeleteSection("b");
  EXPECT_FALSE(s.HasEntry("B", "b"));
  EXPECT_EQ(s.GetProfileString("c", "d"), "4");
  EXPECT_EQ(s.GetProfileString("a", "a"), "1");
  s.WriteProfileString("B", "e", "5");
  s.DeleteEntry("C", "D");
  s.WriteProfileString("c", "f", "6");
  EXPECT_EQ(s.ToBytes(), "[A]\r\na=1\r\nc=3\r\n\r\n[C]\r\nf=6\r\n\r\n[B]\r\ne=5\r\n\r\n");
}

TEST(Settings, CorruptLinesAreSkipped) {
  CIniSettings s;
  s.FromBytes(
      "orphan=before any section\n"
      "[Good]\r\n"
      "a = 1 \n"
      "no equals sign\n"
      "=no name\n"
      "; a comment=x\n"
      "# another=y\n"
      "[Broken\n"
      "lost=entry\n"
      "[Next]\n"
      "b=2\n"
      "big=99999999999999\n"
      "small=-99999999999999\n"
      "word=abc\n"
      "lead=12abc\n"
      "hex=0G\n"
      "\x81\n"  // a lone lead byte
      "c=3");
  EXPECT_EQ(s.GetProfileString("Good", "a"), "1");
  EXPECT_FALSE(s.HasEntry("Good", "orphan"));
  EXPECT_FALSE(s.HasEntry("Good", "no equals sign"));
  EXPECT_FALSE(s.HasEntry("Good", "; a comment"));
  EXPECT_FALSE(s.HasEntry("Good", "lost"));  // under a broken header: no section of ours
  EXPECT_FALSE(s.HasEntry("Broken", "lost"));
  EXPECT_EQ(s.GetProfileInt("Next", "b", 0), 2);
  EXPECT_EQ(s.GetProfileInt("Next", "big", 0), 2147483647);
  EXPECT_EQ(s.GetProfileInt("Next", "small", 0), -2147483647 - 1);
  EXPECT_EQ(s.GetProfileInt("Next", "word", 5), 0);
  EXPECT_EQ(s.GetProfileInt("Next", "lead", 5), 12);
  EXPECT_TRUE(s.GetProfileBinary("Next", "hex").empty());
  EXPECT_EQ(s.GetProfileString("Next", "c"), "3");  // the last line without a line end
}

TEST(Settings, LineBreaksInValuesCannotInjectEntries) {
  CIniSettings s;
  s.WriteProfileString("Talusk_Info", "LasDirectry", "/tmp/x\r\n[Evil]\r\nShowComand=999\nmore");
  s.WriteProfileString("Talusk_Info", "Note", "地層\r1");
  CIniSettings back;
  back.FromBytes(s.ToBytes());
  EXPECT_FALSE(back.HasEntry("Evil", "ShowComand"));
  EXPECT_FALSE(back.HasEntry("Talusk_Info", "ShowComand"));
  EXPECT_EQ(back.GetProfileString("Talusk_Info", "LasDirectry"), "/tmp/x  [Evil]  ShowComand=999 more");
  EXPECT_EQ(back.GetProfileString("Talusk_Info", "Note"), "地層 1");
}
