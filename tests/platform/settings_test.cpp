#include <string>

#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/settings.h"
#include "tests/support/test_util.h"

using testutil::Hex;
using testutil::ScratchDir;
using testutil::ToHex;

TEST(Settings, RoundTripThroughACp932File) {
  ScratchDir dir;
  const std::string path = dir.File("Talusk.ini");
  CIniSettings out(path);
  out.WriteProfileString("Talusk_Info", "LasDirectry", "/home/技術/現場");
  out.WriteProfileInt("Talusk_Info", "ShowComand", 3);
  out.WriteProfileInt("Talusk_State", "Negative", -12);
  out.WriteProfileString("Recent File List", "File1", "/home/技術/地層1.tl13");
  out.WriteProfileBinary("Talusk_BarState", "Bars", {0x00, 0x7F, 0xFF});
  out.Save();

  // The file is CP932 text with CRLF line ends: "技術" is 8B 5A 8F 70.
  const std::string bytes = plat::ReadFileBytes(path);
  EXPECT_NE(bytes.find(Hex("8B 5A 8F 70")), std::string::npos);
  EXPECT_EQ(bytes.find("\xE6"), std::string::npos);  // no UTF-8 lead bytes of these kanji
  EXPECT_EQ(bytes.substr(0, 15), "[Talusk_Info]\r\n");
  EXPECT_EQ(Cp932ToUtf8(bytes).find("ShowComand=3\r\n") != std::string::npos, true);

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
