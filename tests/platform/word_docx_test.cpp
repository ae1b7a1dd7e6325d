// The Word-output module's document writer: the zip container and PNG
// pictures byte by byte, then documents written from a small template and
// taken apart again (blocks, fields, escaping, pictures, sections, page
// breaks), and the refusals that leave no document behind.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "platform/core/zip_archive.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

bool HaveProgram(const char* name) { return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0; }

TEST(ZipWriter, StoredEntryFollowsTheLayout) {
  plat::ZipWriter zip;
  zip.Add("a.txt", "hello", false);
  const std::string z = zip.Finish();
  // crc32("hello") = 0x3610A686; sizes 5; DOS date 1980-01-01 = 0x0021, time 0.
  const std::string local = Bytes({0x50, 0x4B, 0x03, 0x04, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x00,
                                   0x86, 0xA6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00,
                                   0x00, 0x00}) + "a.txt" + "hello";
  // Central record: made by and needed 2.0, no extra, comment, disk or attributes, local header at 0.
  const std::string central = Bytes({0x50, 0x4B, 0x01, 0x02, 0x14, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x21, 0x00, 0x86, 0xA6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00,
                                     0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) + "a.txt";
  // End record: one entry, directory of 46 + 5 = 51 bytes at 30 + 5 + 5 = 40.
  const std::string end = Bytes({0x50, 0x4B, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x33, 0x00,
                                 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(z, local + central + end);
}

TEST(ZipWriter, DeflatedEntriesReadBackAndPassUnzip) {
  plat::ZipWriter zip;
  const std::string text(5000, 'x');
  zip.Add("word/document.xml", text);
  zip.Add("日本語.txt", "表");
  zip.Add("empty", "");
  std::vector<plat::ZipEntry> entries;
  std::string error;
  const std::string bytes = zip.Finish();
  ASSERT_TRUE(plat::ReadZip(bytes, entries, &error)) << error;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].data, text);
  EXPECT_LT(bytes.size(), 1000u);  // deflated
  EXPECT_EQ(entries[1].name, "日本語.txt");
  EXPECT_EQ(entries[2].data, "");
  if (!HaveProgram("unzip")) GTEST_SKIP() << "unzip is not installed";
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("t.zip").c_str(), bytes);
  EXPECT_EQ(std::system(("unzip -tqq " + dir.File("t.zip")).c_str()), 0);
}

TEST(ZipReader, ReadsAnArchiveOfTheZipProgram) {
  if (!HaveProgram("zip")) GTEST_SKIP() << "zip is not installed";
  testutil::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "src" / "word");
  plat::WriteFileBytes(dir.File("src/word/document.xml").c_str(), "<w:document>" + std::string(3000, 'w') + "</w:document>");
  plat::WriteFileBytes(dir.File("src/empty.txt").c_str(), "");
  // -fd: sizes in data descriptors after the entries, as streaming writers do.
  ASSERT_EQ(std::system(("cd " + dir.File("src") + " && zip -q -r -fd ../t.zip word empty.txt").c_str()), 0);
  std::vector<plat::ZipEntry> entries;
  std::string error;
  ASSERT_TRUE(plat::ReadZip(plat::ReadFileBytes(dir.File("t.zip").c_str()), entries, &error)) << error;
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "word/document.xml"), names.end());
  for (const auto& e : entries) {
    if (e.name == "word/document.xml") {
      EXPECT_EQ(e.data.size(), 3000u + 25u);
    }
  }
}

TEST(ZipReader, RefusesDamagedAndHostileArchives) {
  auto archive = [](auto fill) {
    plat::ZipWriter zip;
    fill(zip);
    return zip.Finish();
  };
  const std::string good = archive([](plat::ZipWriter& z) { z.Add("a.txt", "hello", false); });
  // Offsets in the archive of ZipWriter.StoredEntryFollowsTheLayout.
  std::string badCrc = good;
  badCrc[35] = 'j';  // "hello" -> "jello"
  std::string encrypted = good;
  encrypted[40 + 8] = 0x01;
  std::string method = good;
  method[40 + 10] = 12;
  std::string farOffset = good;
  farOffset[40 + 42] = 0x70;
  const std::string deflated = archive([](plat::ZipWriter& z) { z.Add("a", std::string(2000, 'a')); });
  std::string badStream = deflated;
  badStream[31] = static_cast<char>(0xFF);
  badStream[32] = static_cast<char>(0xFF);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not a zip", std::string(100, 'z')},
      {"cut short", good.substr(0, good.size() - 10)},
      {"checksum", badCrc},
      {"encrypted", encrypted},
      {"method", method},
      {"offset past the directory", farOffset},
      {"corrupt deflate stream", badStream},
      {"name leaving the folder", archive([](plat::ZipWriter& z) { z.Add("../evil", "x"); })},
      {"absolute name", archive([](plat::ZipWriter& z) { z.Add("/etc/x", "x"); })},
      {"repeated name", archive([](plat::ZipWriter& z) {
         z.Add("a", "1");
         z.Add("a", "2");
       })},
  };
  for (const Case& c : cases) {
    std::vector<plat::ZipEntry> entries = {{"kept", "kept"}};
    std::string error;
    EXPECT_FALSE(plat::ReadZip(c.bytes, entries, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    ASSERT_EQ(entries.size(), 1u) << c.what;  // untouched
  }
  // The size limit holds before anything is inflated.
  std::vector<plat::ZipEntry> entries;
  plat::ZipLimits small;
  small.maxTotal = 1000;
  EXPECT_FALSE(plat::ReadZip(deflated, entries, nullptr, small));
  EXPECT_TRUE(plat::ReadZip(deflated, entries, nullptr));
}

TEST(Png, RowsOfRgbBehindTheHeader) {
  CBitmap bmp(2, 2, RGB(255, 255, 255));
  bmp.SetPixel(0, 0, RGB(255, 0, 0));
  bmp.SetPixel(1, 1, RGB(0, 0, 255));
  const std::string png = plat::EncodePng(bmp);
  ASSERT_GT(png.size(), 8u + 25u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // IHDR: length 13, width 2, height 2, 8 bits, colour type 2 (RGB), deflate, filter 0, no interlace.
  EXPECT_EQ(png.substr(8, 25 - 4), Bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 2, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
  // IDAT follows at 33: its data inflates to the rows, each led by filter byte 0.
  const unsigned len = (static_cast<unsigned char>(png[33]) << 24) | (static_cast<unsigned char>(png[34]) << 16) |
                       (static_cast<unsigned char>(png[35]) << 8) | static_cast<unsigned char>(png[36]);
  EXPECT_EQ(png.substr(37, 4), "IDAT");
  std::string raw(14, '\0');
  uLongf rawLen = raw.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawLen,
                       reinterpret_cast<const Bytef*>(png.data() + 41), len),
            Z_OK);
  EXPECT_EQ(raw, Bytes({0, 255, 0, 0, 255, 255, 255, 0, 255, 255, 255, 0, 0, 255}));
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  EXPECT_TRUE(plat::EncodePng(CBitmap()).empty());
}

TEST(WordFieldText, EntitiesAreReadOnceAndControlsDropped) {
  const std::pair<const char*, const char*> cases[] = {
      {"a&lt;b&gt;c", "a<b>c"},
      {"A&amp;B", "A&B"},
      {"A&B", "A&B"},               // a raw ampersand stays one
      {"&amp;lt;", "&lt;"},          // decoded once, not twice
      {"x&quot;&apos;", "x\"'"},
      {"a\x01" "b\tc\nd", "ab\tc\nd"},
      {"&lt", "&lt"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(plat::WordFieldText(in), out) << in;
}

class DocxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tpl_ = dir_.File("TwoBlocks.docx");
    worddocs::PackTemplate(worddocs::DataFolder("TwoBlocks"), tpl_);
  }
  std::string Save(DocxWordOutput& out, const char* name = "out.docx") {
    const std::string path = dir_.File(name);
    EXPECT_EQ(out.SaveAs(path.c_str()), 1) << out.Error().str();
    return path;
  }
  static std::string DocumentXml(const std::string& path) {
    worddocs::Package p = worddocs::ReadPackage(path);
    const plat::ZipEntry* d = p.Part("word/document.xml");
    return d ? d->data : std::string();
  }
  // Orientation of each section in order: the section breaks, then the last section.
  static std::vector<std::string> Sections(const pugi::xml_document& doc) {
    std::vector<std::string> out;
    for (const pugi::xpath_node& s : doc.select_nodes("//w:sectPr")) {
      pugi::xml_node pgSz = s.node().child("w:pgSz");
      out.push_back(pgSz.attribute("w:w").as_int() > pgSz.attribute("w:h").as_int() ? "L" : "P");
    }
    return out;
  }
  testutil::ScratchDir dir_;
  plat::ScopedHeadlessUi ui_;
  std::string tpl_;
};

TEST_F(DocxTest, BlocksFieldsAndAPictureMakeAValidDocument) {
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  // Fields come pre-escaped from the writers' text helper, or raw.
  out.SetField("Ｔｉｔｌｅ", "安定計算 &lt;1&gt; &amp; 2");
  out.SetField("Ｎａｍｅ", "A&B");
  out.SetField("Ｖａｌｕｅ", "1.234");
  CBitmap pic(64, 40, RGB(255, 255, 255));
  pic.SetPixel(3, 3, RGB(0, 0, 0));
  out.InsertPicture("DANMEN_SOIL", pic);
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＳｐａｃｅＬｉｎｅ２");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
  out.SetField("Ｖａｌｕｅ", "2.000");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");  // the picture went with the first table
  out.InsertBlock("Ｅｎｄ");
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");  // after the end: not added
  const std::string path = Save(out);
  EXPECT_TRUE(ui_->Shown().empty());

  worddocs::Package p = worddocs::ReadPackage(path);
  const std::string xml = p.Part("word/document.xml")->data;
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, xml));
  const std::vector<std::string> expected = {"表題 安定計算 <1> & 2", "件名: A&B", "", "[安全率|1.234]", "",
                                             "[安全率|2.000]", "", "以上"};
  EXPECT_EQ(worddocs::ParagraphTexts(doc), expected);
  // Escaped exactly once in the XML.
  EXPECT_NE(xml.find("安定計算 &lt;1&gt; &amp; 2"), std::string::npos);
  EXPECT_EQ(xml.find("&amp;lt;"), std::string::npos);
  EXPECT_EQ(xml.find("&amp;amp;"), std::string::npos);
  // No content control is left; the field keeps the placeholder's run format.
  EXPECT_TRUE(doc.select_nodes("//w:sdt").empty());
  EXPECT_EQ(doc.select_nodes("//w:r[w:rPr/w:u]").size(), 1u);
  // The picture: one drawing whose relation points at the PNG part.
  ASSERT_EQ(doc.select_nodes("//w:drawing").size(), 1u);
  const std::string rid = doc.select_node("//a:blip").node().attribute("r:embed").value();
  EXPECT_EQ(doc.select_node("//wp:docPr").node().attribute("name").value(), std::string("DANMEN_SOIL"));
  // 64 x 40 pixels at 96 dpi: 9525 EMU a pixel.
  EXPECT_EQ(doc.select_node("//wp:extent").node().attribute("cx").as_llong(), 64 * 9525);
  EXPECT_EQ(doc.select_node("//wp:extent").node().attribute("cy").as_llong(), 40 * 9525);
  pugi::xml_document rels;
  ASSERT_TRUE(worddocs::LoadXml(rels, p.Part("word/_rels/document.xml.rels")->data));
  pugi::xml_node rel = rels.select_node(("//Relationship[@Id='" + rid + "']").c_str()).node();
  ASSERT_TRUE(rel);
  EXPECT_EQ(std::string(rel.attribute("Target").value()), "media/talusk_image1.png");
  const plat::ZipEntry* media = p.Part("word/media/talusk_image1.png");
  ASSERT_TRUE(media);
  EXPECT_EQ(media->data, plat::EncodePng(pic));
  EXPECT_NE(p.Part("[Content_Types].xml")->data.find("Extension=\"png\""), std::string::npos);
  EXPECT_EQ(p.parts.front().name, "[Content_Types].xml");
  // The page break falls on the block after ＳｅｔＲｅｔｕｒｎ: a table, whose
  // first cell's paragraph starts the page (a paragraph holding the break
  // would take a line of the page).
  EXPECT_TRUE(doc.select_nodes("//w:br[@w:type='page']").empty());
  const pugi::xpath_node_set breaks = doc.select_nodes("//w:pageBreakBefore");
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_STREQ(breaks.first().node().parent().parent().parent().parent().parent().name(), "w:tbl");
  EXPECT_EQ(Sections(doc), std::vector<std::string>{"P"});
  if (HaveProgram("unzip")) {
    EXPECT_EQ(std::system(("unzip -tqq " + path).c_str()), 0);
  }
}

TEST_F(DocxTest, SectionBlocksAndOrientationStartNewSections) {
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.SetOrientation(1);
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  // A page set-up and then the same orientation make one new section, not two.
  out.PageSetup(2, 1134, 1134, 1701, 1701, 567, 567, 0);
  out.SetOrientation(2);
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, DocumentXml(Save(out))));
  EXPECT_EQ(Sections(doc), (std::vector<std::string>{"P", "L", "P", "L"}));
  pugi::xml_node last = doc.child("w:document").child("w:body").last_child();
  ASSERT_STREQ(last.name(), "w:sectPr");
  EXPECT_EQ(last.child("w:pgMar").attribute("w:left").as_int(), 1701);
  EXPECT_STREQ(last.child("w:pgSz").attribute("w:orient").value(), "landscape");
  // Every section break sits in the last paragraph of its section.
  for (const pugi::xpath_node& s : doc.select_nodes("//w:p/w:pPr/w:sectPr"))
    EXPECT_TRUE(s.node().parent().parent().child("w:r")) << "an empty paragraph was added";
}

TEST_F(DocxTest, NothingWrittenYetMakesNoEmptySectionOrPage) {
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
  out.InsertBlock("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
  out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");  // nothing follows: no blank last page
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, DocumentXml(Save(out))));
  EXPECT_EQ(Sections(doc), std::vector<std::string>{"L"});
  // One break, before the second title's first paragraph, after its style.
  const pugi::xpath_node_set breaks = doc.select_nodes("//w:pageBreakBefore");
  ASSERT_EQ(breaks.size(), 1u);
  pugi::xml_node pPr = breaks.first().node().parent();
  EXPECT_STREQ(pPr.first_child().name(), "w:pStyle");
  EXPECT_STREQ(pPr.first_child().next_sibling().name(), "w:pageBreakBefore");
  EXPECT_TRUE(doc.select_nodes("//w:br").empty());
}

// A report that turns back to portrait after its landscape list and then
// ends (the facing list alone, a stage report whose last chapter is
// landscape) asks for a section with nothing in it: the document ends with
// the landscape section, on the list's last page, not on an empty one.
TEST_F(DocxTest, ASectionAskedForAtTheEndMakesNoEmptyLastPage) {
  struct Row {
    const char* what;
    std::function<void(DocxWordOutput&)> turn;
  };
  const Row rows[] = {
      {"section block", [](DocxWordOutput& o) { o.InsertBlock("ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３"); }},
      {"orientation", [](DocxWordOutput& o) { o.SetOrientation(1); }},
      {"break and orientation",
       [](DocxWordOutput& o) {
         o.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
         o.SetOrientation(1);
       }},
  };
  for (const Row& r : rows) {
    DocxWordOutput out;
    out.OpenTemplate(tpl_.c_str(), TRUE);
    out.SetField("Ｖａｌｕｅ", "1.234");
    out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
    out.InsertBlock("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
    out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
    r.turn(out);  // and nothing more (the reports' closing block is empty)
    pugi::xml_document doc;
    ASSERT_TRUE(worddocs::LoadXml(doc, DocumentXml(Save(out))));
    EXPECT_EQ(Sections(doc), (std::vector<std::string>{"P", "L"})) << r.what;
    pugi::xml_node body = doc.child("w:document").child("w:body");
    ASSERT_STREQ(body.last_child().name(), "w:sectPr") << r.what;
    EXPECT_STREQ(body.last_child().child("w:pgSz").attribute("w:orient").value(), "landscape") << r.what;
    // The table and its picture's paragraph end the document, and no page
    // break is left.
    const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{"[安全率|1.234]", ""}))
        << r.what;
    EXPECT_EQ(doc.select_nodes("//w:p[w:pPr/w:sectPr]").size(), 1u) << r.what;
    EXPECT_TRUE(doc.select_nodes("//w:pageBreakBefore").empty()) << r.what;
  }
}

TEST_F(DocxTest, AMissingTemplateBlockFieldOrPictureStopsTheDocument) {
  const std::string notZip = dir_.File("NotZip.docx");
  plat::WriteFileBytes(notZip.c_str(), "plain text");
  plat::ZipWriter noDocument;
  noDocument.Add("word/styles.xml", "<w:styles/>");
  const std::string empty = dir_.File("NoDocument.docx");
  plat::WriteFileBytes(empty.c_str(), noDocument.Finish());
  struct Case {
    const char* what;
    std::string templatePath;
    std::function<void(DocxWordOutput&)> calls;
    std::vector<std::string> named;  // what the message must name
  };
  const Case cases[] = {
      {"no template file", dir_.File("Missing.docx"), [](DocxWordOutput&) {}, {"Missing.docx"}},
      {"not a zip", notZip, [](DocxWordOutput&) {}, {"NotZip.docx"}},
      {"no document part", empty, [](DocxWordOutput&) {}, {"NoDocument.docx", "word/document.xml"}},
      {"block", tpl_, [](DocxWordOutput& o) { o.InsertBlock("ＺＰ＿ＮＯＮＥ"); }, {"TwoBlocks.docx", "ＺＰ＿ＮＯＮＥ"}},
      {"field", tpl_, [](DocxWordOutput& o) { o.SetField("Ｆｓ９", "1"); }, {"TwoBlocks.docx", "Ｆｓ９"}},
      {"picture", tpl_, [](DocxWordOutput& o) { o.InsertPicture("DANMEN_NONE", CBitmap(4, 4)); },
       {"TwoBlocks.docx", "DANMEN_NONE"}},
  };
  for (const Case& c : cases) {
    ui_->ClearShown();
    const std::string target = dir_.File("target.docx");
    plat::WriteFileBytes(target.c_str(), "the user's old file");
    DocxWordOutput out;
    out.OpenTemplate(c.templatePath.c_str(), TRUE);
    if (out.HasDocument()) out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
    c.calls(out);
    out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
    out.InsertBlock("Ｅｎｄ");
    EXPECT_EQ(out.SaveAs(target.c_str()), 0) << c.what;
    EXPECT_EQ(plat::ReadFileBytes(target.c_str()), "the user's old file") << c.what;
    ASSERT_EQ(ui_->Shown().size(), 1u) << c.what;  // told once
    for (const std::string& n : c.named) EXPECT_NE(ui_->Shown()[0].text.str().find(n), std::string::npos) << c.what;
    EXPECT_EQ(out.Error(), ui_->Shown()[0].text);
  }
  // Nothing of a temporary file is left beside the target.
  EXPECT_EQ(dir_.Entries().size(), 4u);
}

TEST_F(DocxTest, DeeplyNestedFieldsAreNoDanger) {
  // A hostile template: a block with 50,000 fields each inside the last.
  constexpr int kDepth = 50000;
  std::string body = "<w:sdt><w:sdtPr><w:tag w:val=\"ＺＰ＿ＤＥＥＰ\"/></w:sdtPr><w:sdtContent><w:p>";
  for (int i = 0; i < kDepth; ++i) body += "<w:sdt><w:sdtPr><w:tag w:val=\"Ｆ\"/></w:sdtPr><w:sdtContent>";
  body += "<w:r><w:t>x</w:t></w:r>";
  for (int i = 0; i < kDepth; ++i) body += "</w:sdtContent></w:sdt>";
  body += "</w:p></w:sdtContent></w:sdt>";
  plat::ZipWriter zip;
  zip.Add("[Content_Types].xml", "<Types/>");
  zip.Add("word/document.xml",
          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + body +
              "</w:body></w:document>");
  const std::string deep = dir_.File("Deep.docx");
  plat::WriteFileBytes(deep.c_str(), zip.Finish());
  DocxWordOutput out;
  out.OpenTemplate(deep.c_str(), TRUE);
  out.SetField("Ｆ", "値");
  out.InsertBlock("ＺＰ＿ＤＥＥＰ");
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, DocumentXml(Save(out))));
  EXPECT_EQ(worddocs::ParagraphTexts(doc), std::vector<std::string>{"値"});
}

TEST_F(DocxTest, TheShippedReportTemplateHasTheLayoutBlocks) {
  const std::string shipped = plat::ExecutableFolder().str() + "PrnFiles/TAL_HOUKOKU.docx";
  ASSERT_TRUE(plat::FileExists(shipped.c_str())) << shipped;
  DocxWordOutput out;
  out.OpenTemplate(shipped.c_str(), TRUE);
  const char* const portrait[] = {"ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１",
                                  "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３",
                                  "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"};
  const char* const landscape[] = {"ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２",
                                   "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３",
                                   "ＺＰ＿ＮＮＦ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"};
  // Each section block between two lines of text: every one makes a section of its orientation.
  std::vector<std::string> expected = {"P"};
  for (int i = 0; i < 5; ++i) {
    out.InsertBlock("ＳｐａｃｅＬｉｎｅ２");
    out.InsertBlock(landscape[i % 4]);
    expected.push_back("L");
    out.InsertBlock("ＳｐａｃｅＬｉｎｅ３");
    out.InsertBlock(portrait[i]);
    expected.push_back("P");
  }
  out.InsertBlock("ＳｐａｃｅＬｉｎｅ２");
  out.InsertBlock("Ｅｎｄ");
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, DocumentXml(Save(out))));
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_EQ(Sections(doc), expected);
}

TEST_F(DocxTest, LibreOfficeConvertsTheDocument) {
  if (!HaveProgram("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  out.SetField("Ｔｉｔｌｅ", "変換");
  out.InsertPicture("DANMEN_SOIL", CBitmap(200, 100, RGB(0, 128, 0)));
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  out.InsertBlock("Ｅｎｄ");
  const std::string path = Save(out);
  const std::string cmd = "cd " + dir_.Path().string() + " && soffice --headless --convert-to pdf out.docx > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(plat::FileExists(dir_.File("out.pdf").c_str()));
}

TEST(WordRecorder, KeepsTheCallsAndTheFieldsInForceAtEachBlock) {
  ScopedWordRecorder rec;
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  word.OpenTemplate("/x/TAL_ANTEI.docx", TRUE);
  word.SetField("Ｆｓ", "1.20");
  word.InsertBlock("ＺＰ＿Ａ");
  word.SetField("Ｆｓ", "");
  word.InsertPicture("DANMEN_SOIL", CBitmap(960, 600));
  word.InsertBlock("ＺＰ＿Ｂ");
  EXPECT_EQ(rec.log.Blocks(), (std::vector<CString>{"ＺＰ＿Ａ", "ＺＰ＿Ｂ"}));
  EXPECT_EQ(rec.log.FieldAtBlock(0, "Ｆｓ"), "1.20");
  EXPECT_EQ(rec.log.FieldAtBlock(1, "Ｆｓ"), "");
  ASSERT_EQ(rec.log.Of(WordCall::InsertPicture).size(), 1u);
  EXPECT_EQ(rec.log.Of(WordCall::InsertPicture)[0].ints, (std::vector<int>{960, 600}));
  // Without a module under the id the connection is not made and calls do nothing.
  plat::ScopedWordOutput none{plat::WordOutputFactory()};
  CWordOutModule absent;
  EXPECT_FALSE(absent.CreateDispatch(plat::kWordModuleProgId));
  absent.InsertBlock("ＺＰ＿Ａ");
  EXPECT_EQ(absent.SaveAs("/tmp/x.docx"), 0);
  EXPECT_FALSE(absent.CreateDispatch("Other.Module"));
}

}  // namespace
