// Every document the tests wrote (the desktop tests' PDFs in desktop_out/,
// the Word reports and workbooks the other tests keep in documents_out/)
// passes every check of DocumentChecks(); and the checks themselves on small
// documents made by hand: a PDF with a tiny word and turned scale labels,
// words printed over each other or side by side, formula lines with and
// without their values, a package with a broken part and one with a control
// character.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"
#include "tests/documents/document_walk.h"

namespace {

using namespace documents;

// The projects whose documents the tests write, each told by its files'
// names: the second project (second_project_test.cpp) writes its PDFs as
// second_*.pdf and keeps its Word reports under its suite's name; the
// example's are the rest (with the documents of the other tests).
struct Project {
  const char* name;
  bool (*owns)(const std::string& file);
};
bool OfSecondProject(const std::string& file) {
  return file.rfind("second_", 0) == 0 || file.rfind("SecondProject.", 0) == 0;
}
const Project kProjects[] = {
    {"the example (examples/cut_slope.tl13)", [](const std::string& file) { return !OfSecondProject(file); }},
    {"the second project (one case, two strata)", OfSecondProject},
};

// One walk over every project: each has written its printed and its Word
// reports and a workbook, and every one of them passes every check.
TEST(DocumentWalk, EveryDocumentTheTestsWrotePassesEveryCheck) {
  const std::vector<std::string> paths = DocumentsIn({TALUSK_DESKTOP_OUT, TALUSK_DOCUMENTS_OUT});
  // The desktop tests print the example's reports: without them the walk
  // ran before the tests that write (or they wrote nothing).
  ASSERT_FALSE(paths.empty()) << "no documents in " << TALUSK_DESKTOP_OUT << " or " << TALUSK_DOCUMENTS_OUT;
  // Each document read and checked on its own, a few side by side (the
  // reading waits on pdftotext); what each found is told below in the
  // documents' order.
  struct Walked {
    bool read = false;
    Document::Kind kind = Document::Kind::Pdf;
    std::vector<std::string> faults;  // one per check that fails
  };
  std::vector<Walked> walked(paths.size());
  std::atomic<size_t> next{0};
  auto walk = [&] {
    for (size_t k = next++; k < paths.size(); k = next++) {
      Document d;
      if (!ReadDocument(paths[k], d)) continue;
      walked[k].read = true;
      walked[k].kind = d.kind;
      const std::string file = std::filesystem::path(paths[k]).filename().string();
      for (const DocumentCheck& c : DocumentChecks()) {
        std::vector<std::string> faults;
        c.run(d, faults);
        if (faults.empty()) continue;
        std::ostringstream s;
        s << file << " fails \"" << c.name << "\" (" << faults.size() << "):";
        for (size_t i = 0; i < faults.size() && i < 12; ++i) s << "\n  " << faults[i];
        if (faults.size() > 12) s << "\n  ...";
        walked[k].faults.push_back(s.str());
      }
    }
  };
  {
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(walk);
    for (std::thread& w : workers) w.join();
  }
  for (const Project& project : kProjects) {
    SCOPED_TRACE(project.name);
    std::map<Document::Kind, int> counts;
    for (size_t k = 0; k < paths.size(); ++k) {
      if (!project.owns(std::filesystem::path(paths[k]).filename().string()) || !walked[k].read) continue;
      ++counts[walked[k].kind];
      for (const std::string& fault : walked[k].faults) ADD_FAILURE() << fault;
    }
    EXPECT_GT(counts[Document::Kind::Pdf], 0) << "no printed report of " << project.name;
    EXPECT_GT(counts[Document::Kind::Docx], 0) << "no Word report of " << project.name;
    EXPECT_GT(counts[Document::Kind::Xlsx], 0) << "no workbook of " << project.name;
    std::cout << project.name << ": walked " << counts[Document::Kind::Pdf] << " PDF, "
              << counts[Document::Kind::Docx] << " .docx, " << counts[Document::Kind::Xlsx] << " .xlsx\n";
  }
}

// A PDF in Helvetica (A4, points, y up), a page for each content stream.
std::string HandMadePdfPages(const std::vector<std::string>& contents) {
  const size_t pages = contents.size(), font = 3 + 2 * pages;
  std::string kids;
  for (size_t i = 0; i < pages; ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>"};
  for (size_t i = 0; i < pages; ++i) {
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " + std::to_string(4 + 2 * i) +
                      " 0 R /Resources << /Font << /F1 " + std::to_string(font) + " 0 R >> >> >>");
    objects.push_back("<< /Length " + std::to_string(contents[i].size()) + " >>\nstream\n" + contents[i] + "endstream");
  }
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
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

// A one-page PDF drawing the given content stream; by default "Report" at
// 10 pt, "tiny note" at 3 pt, and scale labels turned a quarter upward and
// downward at 8 pt ("0", "10", "20") and at 3 pt ("5").
std::string HandMadePdf(const std::string& content = "BT /F1 10 Tf 100 700 Td (Report) Tj ET\n"
                                                     "BT /F1 3 Tf 100 650 Td (tiny note) Tj ET\n"
                                                     "BT /F1 8 Tf 0 -1 1 0 200 600 Tm (0) Tj ET\n"
                                                     "BT /F1 8 Tf 0 -1 1 0 220 600 Tm (10) Tj ET\n"
                                                     "BT /F1 8 Tf 0 1 -1 0 240 600 Tm (20) Tj ET\n"
                                                     "BT /F1 3 Tf 0 -1 1 0 260 600 Tm (5) Tj ET\n") {
  return HandMadePdfPages({content});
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
  // The document of the bytes written as the named file, read back.
  Document Written(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    plat::WriteFileBytes(path.c_str(), bytes);
    Document d;
    EXPECT_TRUE(ReadDocument(path, d)) << name;
    return d;
  }
  // One text in a Word run: the faults the named check finds in it.
  std::vector<std::string> FaultsOfRun(const char* name, const std::string& text, const char* check) const {
    plat::ZipWriter zip;
    zip.Add("word/document.xml",
            std::string("<w:document xmlns:w=\"x\"><w:p><w:r><w:t>") + text + "</w:t></w:r></w:p></w:document>");
    return Faults(Written(name, zip.Finish()), check);
  }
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
  const std::vector<std::string> faults = Faults(d, "no word under 6.5 pt");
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

// A line of 10 pt Helvetica at x, y: its text drawn as it stands.
std::string PdfText(double x, double y, const char* text, double size = 10) {
  std::ostringstream s;
  s << "BT /F1 " << size << " Tf " << x << " " << y << " Td (" << text << ") Tj ET\n";
  return s.str();
}

// The safety factor of a circle whose mass does not slide printed as
// ΣS / ΣT = 354.24 / 0.032 = 11070 in a field of "%.2E"-like width read
// "1.10E4"; fixed decimals and words with an "E" in them are no fault.
TEST_F(HandMade, ValuesInExponentNotationAreFound) {
  struct Case {
    const char* text;
    bool fault;
  } cases[] = {
      {"1.10E4", true},      {"Fs = 3.88E+04", true}, {"2.5e-3", true},  {"1.205", false},
      {"3220.364", false},   {"E4 区間", false},      {"SD345E", false}, {"No.1E2", false},
      {"D19-1.5E", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultsOfRun("exponent.docx", c.text, "no value in exponent notation").empty(), !c.fault)
        << c.text;
  }
  // A PDF word as pdftotext reads it.
  EXPECT_EQ(Faults(Written("exponent.pdf", HandMadePdf(PdfText(100, 700, "Fs 1.10E4"))), "no value in exponent notation")
                .size(),
            1u);
}

// Units written in markup instead of as the pages write them.
TEST_F(HandMade, UnitsInMarkupAreFound) {
  struct Case {
    const char* text;
    bool fault;
  } cases[] = {
      {"吹付工1m^2当たり単価表", true}, {"注入材料 m^3", true}, {"(kN/m{^2})", true}, {"γ{_sat}", true},
      {"吹付工1m²当たり単価表", false}, {"10.000 kN/m2", false}, {"空m³", false},      {"2^", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaultsOfRun("units.docx", c.text, "no unit in markup").empty(), !c.fault) << c.text;
}

// A value that is no number printed as the C library prints it: found in a
// Word run and a PDF word alike; words that merely hold the letters are no
// fault.
TEST_F(HandMade, InfinitiesAndNaNsAreFound) {
  struct Case {
    const char* text;
    bool fault;
  } cases[] = {
      {"inf", true},        {"Pr = inf kN/m", true}, {"-nan", true},          {"NaN", true},
      {"-INF", true},       {"Fs infinity", true},   {"Pr = － kN/m", false}, {"information", false},
      {"Fsinfo", false},    {"nano", false},         {"1.250", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaultsOfRun("notanumber.docx", c.text, "no infinity or NaN").empty(), !c.fault) << c.text;
  EXPECT_EQ(Faults(Written("notanumber.pdf", HandMadePdf(PdfText(100, 700, "Pr -nan"))), "no infinity or NaN").size(),
            1u);
}

// Two texts on a page: whether the walk finds them over each other. In
// 10 pt Helvetica a digit is 5.56 points wide and a line 9.25 high.
TEST_F(HandMade, WordsPrintedOverEachOtherAreFound) {
  struct Case {
    const char* what;
    std::string content;
    bool over;
  } cases[] = {
      // "Fs=" is 16.1 points wide: "1.349" from 110 covers most of its "=".
      {"a value over its label", PdfText(100, 700, "Fs=") + PdfText(110, 700, "1.349"), true},
      {"a value beside its label", PdfText(100, 700, "Fs=") + PdfText(120, 700, "1.349"), false},
      // The second word's first letter under the last one of the first: a
      // sliver of the smaller word, legible still.
      {"words that touch", PdfText(100, 700, "13.559") + PdfText(130, 700, "0.70"), false},
      {"one line over another", PdfText(100, 700, "kh = 0.15") + PdfText(100, 697, "(input)"), true},
      {"lines a line apart", PdfText(100, 700, "kh = 0.15") + PdfText(100, 688, "(input)"), false},
      // A scale label turned upward, drawn across a word of the line.
      {"a turned label across a word", PdfText(100, 700, "Material") + "BT /F1 8 Tf 0 1 -1 0 120 695 Tm (20) Tj ET\n",
       true},
      // A lowered index right after its letter, as the forms set "T{_1pa}".
      {"an index beside its letter", PdfText(100, 700, "T") + PdfText(106.2, 697, "1pa", 7), false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults = Faults(Written("over.pdf", HandMadePdf(c.content)), "no word over another");
    EXPECT_EQ(!faults.empty(), c.over) << c.what << (faults.empty() ? "" : ": " + faults[0]);
    for (const std::string& f : faults) EXPECT_EQ(f.rfind("page 1: ", 0), 0u) << f;
  }
}

// Formula lines with and without their values on a PDF page, where the words
// of a line stand side by side; a Word document is not read for them.
TEST_F(HandMade, FormulaLinesWithoutTheirValueAreFound) {
  struct PdfCase {
    const char* what;
    std::string content;
    const char* fault;  // the label without its value; null: none
  } pdfCases[] = {
      {"the value after the label", PdfText(100, 700, "Fs=") + PdfText(130, 700, "1.250"), nullptr},
      {"the label alone", PdfText(100, 700, "Fs=") + PdfText(100, 680, "1.250"), "\"Fs=\" then nothing"},
      {"the next label in the value's place", PdfText(100, 700, "Fs=") + PdfText(200, 700, "Pr=") +
                                                  PdfText(230, 700, "8.9"),
       "\"Fs=\" then \"Pr=\""},
      {"a value run into the next label", PdfText(100, 700, "Fs=") + PdfText(120, 700, "1.250Pr="), "\"Fs=\""},
      {"an operator in the value's place", PdfText(100, 700, "mu =") + PdfText(140, 700, "* 0.70"),
       "\"=\" then \"*\""},
      {"the unit in the value's place", PdfText(100, 700, "T2pa =") + PdfText(200, 700, "(kN/m)"),
       "\"=\" then \"(kN/m)\""},
      {"a formula worked through", PdfText(100, 700, "Td = L x Tpa = 0.70 x 13.559 = 9.491 (kN/m)"), nullptr},
      {"a negative value", PdfText(100, 700, "Pr= -7.4"), nullptr},
  };
  for (const PdfCase& c : pdfCases) {
    const std::vector<std::string> faults =
        Faults(Written("formula.pdf", HandMadePdf(c.content)), "no formula without its value");
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
      continue;
    }
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }),
              1)
        << c.what << ": " << (faults.empty() ? "none" : faults[0]);
  }
  // A Word paragraph with an empty field after its "＝" is what a template
  // test writes; it is not read.
  plat::ZipWriter zip;
  zip.Add("word/document.xml",
          "<w:document xmlns:w=\"x\"><w:body><w:p><w:r><w:t>補強後の安全率　Fs ＝ </w:t></w:r></w:p></w:body></w:document>");
  EXPECT_TRUE(Faults(Written("flow.docx", zip.Finish()), "no formula without its value").empty());
}

// Words against the text area of an A4 page (595 x 842 points, 20 mm =
// 56.7 points in from each side, so the area runs 56.7 to 538.3 across).
// In 10 pt Helvetica "kh" is 10.6 points wide, "W" 9.4, a blank 2.8 (the
// boxes as pdftotext rounds them).
TEST_F(HandMade, WordsOutsideTheTextAreaAreFound) {
  struct Case {
    const char* what;
    std::string content;
    const char* fault;  // part of the fault line; null: none
  } cases[] = {
      {"a line inside the area", PdfText(60, 700, "Fs = 1.250"), nullptr},
      // "kh" from 520 to 530.6, "W" from 533.3 to 542.8: past 538.3.
      {"a formula run over the right margin", PdfText(520, 700, "kh W"), "\"W\" from (533.3"},
      {"a word in the left margin", PdfText(40, 700, "No."), "\"No.\""},
      {"a running head above the blocks", PdfText(60, 825, "Case 1"), nullptr},
      {"a word past the paper's edge", PdfText(560, 700, "cos"), "\"cos\""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults =
        Faults(Written("area.pdf", HandMadePdf(c.content)), "every word inside the text area");
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
  }
}

// A Word document's tables and pictures against the width of their
// section: A4 portrait with 1134-twip margins leaves 11906 - 2 x 1134 =
// 9638 twips, landscape 16838 - 2 x 1134 = 14570. A picture's extent is in
// EMU, 635 to a twip.
TEST_F(HandMade, TablesAndPicturesWiderThanTheirSectionAreFound) {
  const std::string table = "<w:tbl><w:tblGrid><w:gridCol w:w=\"5000\"/><w:gridCol w:w=\"5000\"/></w:tblGrid>"
                            "<w:tr><w:tc><w:p><w:r><w:t>呼び径</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
  auto picture = [](long long emu) {
    return "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"" + std::to_string(emu) +
           "\" cy=\"100\"/></wp:inline></w:drawing></w:r></w:p>";
  };
  const std::string portrait = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:left=\"1134\" w:right=\"1134\"/>";
  const std::string landscape = "<w:pgSz w:w=\"16838\" w:h=\"11906\"/><w:pgMar w:left=\"1134\" w:right=\"1134\"/>";
  // Section 1 (portrait): the 10000-twip table and a picture of 9638 twips
  // (6120130 EMU), which just fits; section 2 (landscape): the same table,
  // which fits, and a picture of 15000 twips (9525000 EMU), which does not.
  const std::string body = "<w:document xmlns:w=\"w\" xmlns:wp=\"wp\"><w:body>" + table + picture(6120130) +
                           "<w:p><w:pPr><w:sectPr>" + portrait + "</w:sectPr></w:pPr></w:p>" + table +
                           picture(9525000) + "<w:sectPr>" + landscape + "</w:sectPr></w:body></w:document>";
  plat::ZipWriter zip;
  zip.Add("word/document.xml", body);
  const std::vector<std::string> faults = Faults(Written("wide.docx", zip.Finish()), "every word inside the text area");
  ASSERT_EQ(faults.size(), 2u) << (faults.empty() ? "" : faults[0]);
  EXPECT_EQ(faults[0], "section 1: the table \"呼び径\" 10000 twips wide in a text width of 9638");
  EXPECT_EQ(faults[1], "section 2: a picture 15000 twips wide in a text width of 14570");
}

// Text sizes: a PDF word in 10 pt Helvetica is 9.25 high, 7.5 pt is 6.94
// and 6 pt 5.55 (under 6.5); a Word run's size is in half-points.
TEST_F(HandMade, TextSmallerThanSixAndAHalfPointsIsFound) {
  const std::vector<std::string> pdf =
      Faults(Written("sizes.pdf", HandMadePdf(PdfText(60, 700, "SD345", 7.5) + PdfText(60, 650, "D19", 6))),
             "no word under 6.5 pt");
  ASSERT_EQ(pdf.size(), 1u);
  EXPECT_NE(pdf[0].find("\"D19\""), std::string::npos) << pdf[0];
  plat::ZipWriter zip;
  zip.Add("word/document.xml",
          "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:rPr><w:sz w:val=\"10\"/></w:rPr><w:t>呼び径</w:t></w:r>"
          "<w:r><w:rPr><w:sz w:val=\"13\"/></w:rPr><w:t>補強材</w:t></w:r><w:r><w:t>のり面工</w:t></w:r>"
          "<w:r><w:rPr><w:sz w:val=\"8\"/></w:rPr></w:r></w:p></w:body></w:document>");
  const std::vector<std::string> docx = Faults(Written("sizes.docx", zip.Finish()), "no word under 6.5 pt");
  EXPECT_EQ(docx, (std::vector<std::string>{"word/document.xml: \"呼び径\" 5 pt"}));
}

// A page that holds only its running head and its number: the case name
// high in the head band (y 825 is 17 points below the paper's top, in the
// band of 42.5), the number low in the foot band.
TEST_F(HandMade, PagesWithOnlyTheirHeadAreFound) {
  const std::string head = PdfText(60, 825, "Case 1") + PdfText(280, 25, "- 2 -");
  const std::vector<std::string> faults =
      Faults(Written("pages.pdf", HandMadePdfPages({head + PdfText(60, 700, "Report"), head, ""})),
             "no page with only its head");
  // The third page has no word at all: a figure alone, which the text
  // does not show, is no fault of this check.
  EXPECT_EQ(faults, (std::vector<std::string>{"page 2 holds only \"Case 1 - 2 -\""}));
}

}  // namespace
