// Zip archives and Word documents written as they are made: a zip file
// written entry by entry has the bytes of the one made in memory; an entry
// deflated onto a spool in pieces reads back whole, can be sealed again and
// grows after it was sealed; a document of thousands of rows keeps every row
// finished and in order, and writing it leaves it as it was, so writing it
// again (or after more blocks) gives the same package (or the longer one).
// The spool is made beside the target the writer was told of, so a missing
// folder for temporary files costs nothing, and a folder that cannot take
// it is named.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/zip_archive.h"
#include "platform/core/zip_stream.h"
#include "tests/support/scoped_tmpdir.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

// Text that deflates to more than one buffer of zlib's output: rows of
// XML with numbers that do not repeat.
std::string Rows(int from, int to) {
  std::string s;
  unsigned x = static_cast<unsigned>(from) * 2654435761u;
  for (int i = from; i < to; ++i) {
    x = x * 1103515245u + 12345u;
    s += "<w:tr><w:tc><w:p><w:r><w:t>" + std::to_string(i) + "</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>" +
         std::to_string(x % 100000) + "." + std::to_string(x % 997) + "</w:t></w:r></w:p></w:tc></w:tr>";
  }
  return s;
}

std::vector<plat::ZipEntry> Entries(const std::string& bytes) {
  std::vector<plat::ZipEntry> entries;
  std::string error;
  plat::ZipLimits limits;
  limits.maxTotal = 256u << 20;
  EXPECT_TRUE(plat::ReadZip(bytes, entries, &error, limits)) << error;
  return entries;
}

TEST(ZipFileWriter, WritesTheBytesOfTheArchiveMadeInMemory) {
  const std::string big = Rows(0, 500);
  plat::ZipWriter memory;
  CMemFile file;
  plat::ZipFileWriter streamed(file);
  for (auto* zip : {static_cast<void*>(&memory), static_cast<void*>(&streamed)}) {
    auto add = [&](const std::string& name, const std::string& data, bool compress) {
      if (zip == &memory) memory.Add(name, data, compress);
      else streamed.Add(name, data, compress);
    };
    add("[Content_Types].xml", "<Types/>", true);
    add("word/document.xml", big, true);
    add("日本語.png", "\x89PNG", false);
    add("empty", "", true);
  }
  ASSERT_TRUE(streamed.Finish());
  EXPECT_FALSE(streamed.TooLarge());
  EXPECT_EQ(file.GetBytes(), memory.Finish());
}

TEST(ZipDeflateSpool, PiecesReadBackWholeAndTheSpoolGoesOnAfterASeal) {
  plat::ZipDeflateSpool spool;
  ASSERT_TRUE(spool.Ok());
  // Pieces of every size: a byte, less than a buffer, more than one.
  const std::string text = Rows(0, 20000);
  ASSERT_GT(text.size(), 1000000u);
  const size_t cuts[] = {1, 7, 70000, 300000, text.size()};
  size_t at = 0;
  for (size_t cut : cuts) {
    ASSERT_TRUE(spool.Append(text.substr(at, cut - at)));
    at = cut;
  }
  EXPECT_EQ(spool.Size(), text.size());
  const std::string tail = "</w:body></w:document>";
  auto archive = [&](const std::string& withTail) {
    CMemFile file;
    plat::ZipFileWriter zip(file);
    zip.Add("first", "a stored entry before it", false);
    EXPECT_TRUE(zip.AddSpooled("word/document.xml", spool, withTail));
    zip.Add("last", "and one after it");
    EXPECT_TRUE(zip.Finish());
    return file.GetBytes();
  };
  const std::string once = archive(tail);
  std::vector<plat::ZipEntry> entries = Entries(once);  // the checksums are read and compared
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].data, "a stored entry before it");
  EXPECT_EQ(entries[1].data, text + tail);
  EXPECT_EQ(entries[2].data, "and one after it");
  // Deflated: the entry is far smaller than its text.
  EXPECT_LT(once.size(), text.size() / 3);
  // Sealed again, the same bytes; the spool grows after the seal.
  EXPECT_EQ(archive(tail), once);
  const std::string more = Rows(20000, 21000);
  ASSERT_TRUE(spool.Append(more));
  entries = Entries(archive(tail));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].data, text + more + tail);
}

class DocxStream : public ::testing::Test {
 protected:
  void SetUp() override {
    tpl_ = dir_.File("TwoBlocks.docx");
    worddocs::PackTemplate(worddocs::DataFolder("TwoBlocks"), tpl_);
  }
  testutil::ScratchDir dir_;
  plat::ScopedHeadlessUi ui_;
  std::string tpl_;
};

// The serialized rows of the document's tables, each with its value's text
// taken out, so that rows written alike compare equal.
std::vector<std::string> TableRows(const pugi::xml_document& doc, std::vector<std::string>* values) {
  std::vector<std::string> rows;
  for (const pugi::xpath_node& tr : doc.select_nodes("//w:tbl/w:tr")) {
    pugi::xml_node t = tr.node().select_node("w:tc[2]//w:t").node();
    values->push_back(t.text().get());
    t.text().set("");
    std::ostringstream os;
    tr.node().print(os, "", pugi::format_raw);
    rows.push_back(os.str());
  }
  return rows;
}

TEST_F(DocxStream, ALongDocumentKeepsEveryRowFinishedAndInOrder) {
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  out.SetField("Ｔｉｔｌｅ", "一覧");
  out.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  constexpr int kRows = 2000;
  for (int i = 0; i < kRows; ++i) {
    if (i == kRows / 2) out.InsertBlock("ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
    if (i % 40 == 39) out.InsertBlock("ＳｅｔＲｅｔｕｒｎ");
    out.SetField("Ｖａｌｕｅ", std::to_string(i).c_str());
    out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  }
  out.InsertBlock("Ｅｎｄ");
  const std::string package = out.Package();
  ASSERT_FALSE(package.empty()) << out.Error().str();
  // Written as often as asked, the package is the same.
  EXPECT_EQ(out.Package(), package);
  const std::string path = dir_.File("long.docx");
  ASSERT_EQ(out.SaveAs(path.c_str()), 1);
  EXPECT_EQ(plat::ReadFileBytes(path.c_str()), package);

  worddocs::Package p = worddocs::ReadPackage(path);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
  // Every page break fell on its table, and the one section change between.
  const pugi::xpath_node_set breaks = doc.select_nodes("//w:pageBreakBefore");
  EXPECT_EQ(breaks.size(), static_cast<size_t>(kRows / 40));
  for (const pugi::xpath_node& b : breaks) {
    pugi::xml_node pPr = b.node().parent();
    pPr.remove_child(b.node());
    if (!pPr.first_child()) pPr.parent().remove_child(pPr);
  }
  std::vector<std::string> values;
  const std::vector<std::string> rows = TableRows(doc, &values);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kRows));
  for (int i = 0; i < kRows; ++i) {
    EXPECT_EQ(values[static_cast<size_t>(i)], std::to_string(i));
    // The finishing pass (the schema's order, the bordered rows' heights)
    // reached every row as it reached the first.
    if (rows[static_cast<size_t>(i)] != rows[0]) {
      ADD_FAILURE() << "row " << i << " is written otherwise than row 0:\n" << rows[static_cast<size_t>(i)];
      break;
    }
  }
  EXPECT_EQ(doc.select_nodes("//w:sectPr").size(), 2u);
  EXPECT_EQ(doc.select_nodes("//w:drawing").size(), 0u);
  EXPECT_EQ(doc.child("w:document").child("w:body").last_child().name(), std::string("w:sectPr"));
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(DocxStream, WritingTheDocumentLeavesItToGrow) {
  DocxWordOutput out;
  out.OpenTemplate(tpl_.c_str(), TRUE);
  out.SetField("Ｖａｌｕｅ", "1.000");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  const std::string first = dir_.File("first.docx");
  ASSERT_EQ(out.SaveAs(first.c_str()), 1);
  out.SetField("Ｖａｌｕｅ", "2.000");
  out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  const std::string second = dir_.File("second.docx");
  ASSERT_EQ(out.SaveAs(second.c_str()), 1);
  auto texts = [](const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(worddocs::LoadXml(doc, worddocs::ReadPackage(path).Part("word/document.xml")->data));
    return worddocs::ParagraphTexts(doc);
  };
  EXPECT_EQ(texts(first), (std::vector<std::string>{"[安全率|1.000]", ""}));
  EXPECT_EQ(texts(second), (std::vector<std::string>{"[安全率|1.000]", "", "[安全率|2.000]", ""}));
}

TEST_F(DocxStream, TheSpoolIsMadeBesideTheTargetAndAFolderThatCannotTakeItIsNamed) {
  const std::string missing = dir_.File("no temporary folder");
  ScopedTmpdir tmpdir(missing);
  // The folder named, and why it takes no file.
  const std::string gone = "フォルダが存在しないため、一時ファイルに書けません";
  auto told = [](const std::string& folder, const std::string& why) { return "Word文書を作れません: " + folder + "\n" + why; };
  auto write = [&](DocxWordOutput& out, const std::string* target) {
    if (target) out.SetTarget(target->c_str());
    out.OpenTemplate(tpl_.c_str(), TRUE);
    out.SetField("Ｖａｌｕｅ", "1.000");
    out.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  };
  {
    // Told where it goes, the writer needs no folder for temporary files;
    // the spool leaves nothing beside the document.
    const std::string folder = dir_.File("reports");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/beside.docx";
    DocxWordOutput out;
    write(out, &path);
    ASSERT_EQ(out.SaveAs(path.c_str()), 1) << out.Error().str();
    EXPECT_TRUE(ui_->Shown().empty());
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"beside.docx"});
  }
  {
    // Not told: the folder for temporary files, named when it is missing.
    DocxWordOutput out;
    write(out, nullptr);
    EXPECT_EQ(out.Error().str(), told(missing, gone));
    EXPECT_EQ(out.SaveAs(dir_.File("untold.docx").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("untold.docx")));
  }
  // Target folders that cannot take the spool: told once, by name, as the
  // first template opens; nothing is written.
  const std::string plain = dir_.File("plain file");
  std::ofstream(plain) << "x";
  const std::string locked = dir_.File("locked");
  std::filesystem::create_directories(locked);
  ::chmod(locked.c_str(), 0555);
  struct Case {
    const char* name;
    std::string folder;
    std::string why;
  };
  std::vector<Case> cases = {{"missing", dir_.File("gone"), gone},
                             {"missing beneath", dir_.File("gone/deeper"), gone},
                             {"a file", plain, "フォルダではなくファイルのため、一時ファイルに書けません"}};
  // Only a user other than root is kept out of a folder by its mode.
  if (::geteuid() != 0) cases.push_back({"not writable", locked, "フォルダに書き込む権限がないため、一時ファイルに書けません"});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ui_->ClearShown();
    const std::string path = k.folder + "/report.docx";
    DocxWordOutput out;
    write(out, &path);
    EXPECT_EQ(out.Error().str(), told(k.folder, k.why));
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text.str(), told(k.folder, k.why));
    EXPECT_EQ(out.SaveAs(path.c_str()), 0);
    EXPECT_EQ(ui_->Shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  ::chmod(locked.c_str(), 0755);
}

}  // namespace TALUSK_UNITY_ID
