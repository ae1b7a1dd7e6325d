// Every document the tests wrote (the desktop tests' PDFs in desktop_out/,
// the Word reports and workbooks the other tests keep in documents_out/)
// passes every check of DocumentChecks(); and the checks themselves on small
// documents made by hand: a PDF with a tiny word and turned scale labels, a
// package with a broken part and one with a control character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"
#include "tests/documents/document_walk.h"

namespace {

using namespace documents;

std::vector<std::string> Faults(const Document& d, const char* checkName) {
  std::vector<std::string> faults;
  for (const DocumentCheck& c : DocumentChecks())
    if (std::string(c.name) == checkName) c.run(d, faults);
  return faults;
}

TEST(DocumentWalk, EveryDocumentTheTestsWrotePassesEveryCheck) {
  const std::vector<std::string> paths = DocumentsIn({TALUSK_DESKTOP_OUT, TALUSK_DOCUMENTS_OUT});
  // The desktop tests print the example's reports: without them the walk
  // ran before the tests that write (or they wrote nothing).
  ASSERT_FALSE(paths.empty()) << "no documents in " << TALUSK_DESKTOP_OUT << " or " << TALUSK_DOCUMENTS_OUT;
  std::map<Document::Kind, int> counts;
  for (const std::string& path : paths) {
    Document d;
    if (!ReadDocument(path, d)) continue;
    ++counts[d.kind];
    for (const DocumentCheck& c : DocumentChecks()) {
      std::vector<std::string> faults;
      c.run(d, faults);
      if (faults.empty()) continue;
      std::ostringstream s;
      s << std::filesystem::path(path).filename().string() << " fails \"" << c.name << "\" (" << faults.size()
        << "):";
      for (size_t i = 0; i < faults.size() && i < 12; ++i) s << "\n  " << faults[i];
      if (faults.size() > 12) s << "\n  ...";
      ADD_FAILURE() << s.str();
    }
  }
  std::cout << "walked " << counts[Document::Kind::Pdf] << " PDF, " << counts[Document::Kind::Docx] << " .docx, "
            << counts[Document::Kind::Xlsx] << " .xlsx\n";
}

// A one-page PDF in Helvetica (A4, points, y up): "Report" at 10 pt, "tiny
// note" at 3 pt, and scale labels turned a quarter upward and downward at
// 8 pt ("0", "10", "20") and at 3 pt ("5").
std::string HandMadePdf() {
  const std::string content =
      "BT /F1 10 Tf 100 700 Td (Report) Tj ET\n"
      "BT /F1 3 Tf 100 650 Td (tiny note) Tj ET\n"
      "BT /F1 8 Tf 0 -1 1 0 200 600 Tm (0) Tj ET\n"
      "BT /F1 8 Tf 0 -1 1 0 220 600 Tm (10) Tj ET\n"
      "BT /F1 8 Tf 0 1 -1 0 240 600 Tm (20) Tj ET\n"
      "BT /F1 3 Tf 0 -1 1 0 260 600 Tm (5) Tj ET\n";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> "
      ">>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t o : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

class HandMade : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("talusk_documents_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

TEST_F(HandMade, WordsUnderFivePointsAreFoundWhicheverWayTheyRun) {
  const std::string path = File("page.pdf");
  plat::WriteFileBytes(path.c_str(), HandMadePdf());
  Document d;
  ASSERT_TRUE(ReadDocument(path, d));
  EXPECT_TRUE(d.readError.empty()) << d.readError;
  std::map<std::string, double> sizes;
  for (const PdfWord& w : d.words) sizes[w.text] = w.Size();
  // Helvetica's letters stand 0.925 of the size across their line (ascent
  // 0.718 plus descent 0.207): 9.25 for 10 pt, 7.4 for 8 pt, 2.775 for 3 pt.
  EXPECT_NEAR(sizes["Report"], 9.25, 0.05);
  EXPECT_NEAR(sizes["tiny"], 2.775, 0.05);
  EXPECT_NEAR(sizes["0"], 7.4, 0.05);  // one turned letter: its box is 4.45 along, 7.4 across
  EXPECT_NEAR(sizes["10"], 7.4, 0.05);
  EXPECT_NEAR(sizes["20"], 7.4, 0.05);
  EXPECT_NEAR(sizes["5"], 2.775, 0.05);
  const std::vector<std::string> faults = Faults(d, "no word under 5 pt");
  ASSERT_EQ(faults.size(), 3u);
  for (const char* word : {"\"tiny\"", "\"note\"", "\"5\""})
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(word) != std::string::npos; }),
              1)
        << word;
  EXPECT_EQ(faults[0].rfind("page 1: ", 0), 0u) << faults[0];
}

TEST_F(HandMade, PackagePartsMustBeWellFormed) {
  struct Case {
    const char* what;
    std::string part;
    const char* fault;  // part of the fault line; null: none
  } cases[] = {
      {"sound", "<?xml version=\"1.0\"?><w:document xmlns:w=\"x\"><w:t>比較 &amp; 表</w:t></w:document>", nullptr},
      {"unclosed", "<w:document xmlns:w=\"x\"><w:t>text</w:document>", "word/document.xml: "},
      {"two roots", "<a/><b/>", "2 root elements"},
      {"control character", std::string("<a>title\x01</a>"), "control character at byte 8"},
      {"control reference", "<a>title&#x1f;</a>", "control character at byte 8"},
      {"tab and new line", "<a>&#9;title&#10;</a>", nullptr},
  };
  for (const Case& c : cases) {
    plat::ZipWriter zip;
    zip.Add("[Content_Types].xml", "<Types/>");
    zip.Add("word/document.xml", c.part);
    zip.Add("word/media/image1.png", std::string("\x89PNG\x01\x02", 6));  // not XML: not checked
    const std::string path = File("report.docx");
    plat::WriteFileBytes(path.c_str(), zip.Finish());
    Document d;
    ASSERT_TRUE(ReadDocument(path, d));
    EXPECT_EQ(d.kind, Document::Kind::Docx);
    EXPECT_EQ(d.parts.size(), 2u) << c.what;
    const std::vector<std::string> faults = Faults(d, "well-formed XML parts");
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
  }
}

TEST_F(HandMade, UnsetValuesPrintedAsNumbersAreFound) {
  struct Case {
    const char* text;
    bool fault;
  } cases[] = {
      {"-900000000000000066309858349023232.0", true},  // -9e32 with "%.1f"
      {"抑止力 -9000000000.00 kN/m", true},
      {"-1 ～ -1 ピッチ -1 (段)", true},
      {"W = 1234567890123456789012.345", true},  // a sum over unset weights
      {"-9.000", false},
      {"-900.0", false},
      {"n = 1 ～ 5 段", false},
      {"θ = -1.5 ～ 2.0", false},
      {"10.000 kN/m2", false},
  };
  for (const Case& c : cases) {
    plat::ZipWriter zip;
    zip.Add("word/document.xml", std::string("<w:document xmlns:w=\"x\"><w:p><w:r><w:t>") + c.text +
                                     "</w:t></w:r></w:p></w:document>");
    const std::string path = File("values.docx");
    plat::WriteFileBytes(path.c_str(), zip.Finish());
    Document d;
    ASSERT_TRUE(ReadDocument(path, d));
    EXPECT_EQ(Faults(d, "no unset value as a number").empty(), !c.fault) << c.text;
  }
}

TEST_F(HandMade, TextsOfADocumentAndWhatIsWalked) {
  plat::ZipWriter zip;
  zip.Add("xl/sharedStrings.xml", "<sst><si><t>抑止力</t></si><si><t>1.250</t></si></sst>");
  const std::string book = File("book.xlsx");
  plat::WriteFileBytes(book.c_str(), zip.Finish());
  plat::WriteFileBytes(File("notes.txt").c_str(), "not a document");
  plat::WriteFileBytes(File("broken.XLSX").c_str(), "PK but not a zip");
  const std::vector<std::string> paths = DocumentsIn({folder_.string(), File("missing")});
  ASSERT_EQ(paths.size(), 2u);
  Document d;
  ASSERT_TRUE(ReadDocument(book, d));
  EXPECT_EQ(d.Texts(), (std::vector<std::string>{"抑止力", "1.250"}));
  Document broken;
  ASSERT_TRUE(ReadDocument(File("broken.XLSX"), broken));
  EXPECT_EQ(Faults(broken, "readable").size(), 1u);
  Document none;
  EXPECT_FALSE(ReadDocument(File("notes.txt"), none));
}

}  // namespace
