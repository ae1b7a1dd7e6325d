// The pictures of the example's comparison and of its design flow as the
// reader sees them: the Type 2 workbook's case pictures read as the Word
// report's section pictures do (every text at least 6.5 pt high as placed
// on the sheet, the scale's labels, the strata names, each slip letter by
// its own arc, the values' decimal points as points), and the design-flow
// picture of the Word report with its values' points as points. Each
// picture is left in desktop_out/ for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/compare/compare_workbook.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/xlsx_writer.h"
#include "platform/core/zip_archive.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/slip_letters.h"
#include "tests/desktop/qt_env.h"

namespace {
using namespace figurelabels;

// A placed picture of a written workbook: its PNG and its width on the
// sheet in points.
struct SheetPicture {
  std::string png;
  double widthPt = 0;
};

std::vector<SheetPicture> SheetPictures(const std::string& xlsx) {
  std::vector<SheetPicture> out;
  std::vector<plat::ZipEntry> parts;
  if (!plat::ReadZip(xlsx, parts, nullptr)) return out;
  auto part = [&](const std::string& name) -> const std::string* {
    for (const plat::ZipEntry& e : parts)
      if (e.name == name) return &e.data;
    return nullptr;
  };
  const std::string* drawing = part("xl/drawings/drawing1.xml");
  const std::string* rels = part("xl/drawings/_rels/drawing1.xml.rels");
  if (!drawing || !rels) return out;
  pugi::xml_document doc, links;
  doc.load_buffer(drawing->data(), drawing->size());
  links.load_buffer(rels->data(), rels->size());
  for (pugi::xml_node anchor : doc.child("xdr:wsDr").children()) {
    const pugi::xml_node pic = anchor.child("xdr:pic");
    const std::string rid = pic.child("xdr:blipFill").child("a:blip").attribute("r:embed").value();
    const pugi::xml_node link = links.child("Relationships").find_child_by_attribute("Id", rid.c_str());
    std::string target = link.attribute("Target").value();
    if (target.rfind("../", 0) == 0) target = "xl/" + target.substr(3);
    const std::string* png = part(target);
    // 12,700 EMU to the point.
    if (png) out.push_back({*png, anchor.child("xdr:ext").attribute("cx").as_double() / 12700.0});
  }
  return out;
}

// The scale's labels of a recorded picture drawn on the screen's way (y
// down): the numbers written as "%4.0lf" or "%6.1lf", a space before their
// digits, those along the bottom turned a quarter reading up to their point
// (their tops to the left), those up the side upright and aligned right.
// Each pair whose digits' boxes overlap, as a fault (a label drawn twice
// at its place counted once).
std::vector<std::string> ScaleLabelOverlaps(const std::vector<DrawOp>& ops) {
  struct Label {
    std::string text;
    CRect box;
  };
  std::vector<Label> labels;
  for (const DrawOp& op : ops) {
    if (op.kind != DrawOp::Kind::Text || op.text.IsEmpty() || op.text.str()[0] != ' ') continue;
    CString digits = op.text;
    digits.TrimLeft();
    if (digits.IsEmpty() || digits.str().find_first_not_of("-.0123456789") != std::string::npos) continue;
    DrawOp trimmed = op;
    trimmed.text = digits;
    const CRect upright = TextBox(trimmed);
    const CPoint at = op.pts.front();
    const CRect box = op.font.escapement == 900 ? CRect(at.x, at.y, at.x + upright.Height(), at.y + upright.Width())
                                                : upright;
    // The scale is drawn once more over the drawing: the same label again.
    if (std::none_of(labels.begin(), labels.end(),
                     [&](const Label& l) { return l.text == op.text.str() && l.box == box; }))
      labels.push_back({op.text.str(), box});
  }
  std::vector<std::string> faults;
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const CRect& a = labels[i].box;
      const CRect& b = labels[j].box;
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        faults.push_back("the scale's \"" + labels[i].text + "\" and \"" + labels[j].text + "\" overlap");
    }
  return faults;
}

// The example's case in the comparison workbook, at the stage-2 results and
// at the stage-3 check: its picture as placed on the sheet.
TEST(ComparePictures, WorkbookPicturesReadAsTheWordSectionPicturesDo) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  const SlipCircles circles = RegisteredCircles(c);
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  for (int stage = 0; stage < 2; ++stage) {
    SCOPED_TRACE(stage);
    RecordingDesktop desktop;
    plat::SetDesktop(&desktop);
    plat::XlsxWorkbook book({"比較表", "仕様", "内訳"});
    compare::AddCasePictures(book, c, 0, 0, stage, nullptr);
    plat::SetDesktop(&example.backend.Desktop());
    const std::vector<SheetPicture> placed = SheetPictures(book.Bytes());
    ASSERT_FALSE(placed.empty());
    // The case picture is the first the slot places.
    const SheetPicture& p = placed.front();
    plat::WriteFileBytes((desktop_test::OutputDir() + "/compare_workbook_stage" + std::to_string(stage) + ".png").c_str(),
                         p.png);
    std::shared_ptr<PaintedRecording> drawing;
    for (const std::shared_ptr<PaintedRecording>& d : desktop.drawings)
      if (plat::EncodePng(d->Bitmap()) == p.png) drawing = d;
    ASSERT_NE(drawing, nullptr) << "no drawing painted the case picture";
    EXPECT_NEAR(p.widthPt, 260, 0.01);
    for (const std::string& fault : PlacedSizeFaults(*drawing, p.widthPt)) ADD_FAILURE() << fault;
    const std::vector<DrawOp>& ops = drawing->Ops();
    auto written = [&](const char* text) {
      return std::any_of(ops.begin(), ops.end(),
                         [&](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == text; });
    };
    // The scale's labels, the strata names each in its own stratum (風化砂岩's
    // band, split by the water line, is thinner than its name here: it is
    // left out rather than written in 砂岩; with the letters, 表土's band
    // holds B with no room a letter's height off it, and it is left out as
    // the comparison's print leaves it out) and, with the stage-2 results,
    // the letters of the registered slips, each by its own arc.
    for (const char* label : {"  20", "  40", "砂岩"}) EXPECT_TRUE(written(label)) << label;
    if (stage == 1) {
      EXPECT_TRUE(written("表土"));
    }
    // A name a letter's height off every letter: nearer, "表土B" reads as
    // one word.
    for (const DrawOp& name : ops) {
      if (name.kind != DrawOp::Kind::Text || (name.text != "表土" && name.text != "風化砂岩" && name.text != "砂岩"))
        continue;
      for (const DrawOp& letter : ops) {
        if (letter.kind != DrawOp::Kind::Text || (letter.text != "A" && letter.text != "B" && letter.text != "C"))
          continue;
        const CRect n = TextBox(name), l = TextBox(letter);
        const long gx = std::max({0L, static_cast<long>(l.left - n.right), static_cast<long>(n.left - l.right)});
        const long gy = std::max({0L, static_cast<long>(l.top - n.bottom), static_cast<long>(n.top - l.bottom)});
        EXPECT_GE(std::hypot(static_cast<double>(gx), static_cast<double>(gy)), 0.9 * l.Height())
            << name.text.str() << " by " << letter.text.str();
      }
    }
    // At the frame's corner the lowest label up the side and the first along
    // the bottom ran into each other ("-10" over "0").
    for (const std::string& fault : ScaleLabelOverlaps(ops)) ADD_FAILURE() << fault;
    for (const std::string& fault : sliplabels::StratumNameFaults(ops, false, c)) ADD_FAILURE() << fault;
    // The letters, at either stage they are drawn at, each by its own arc.
    if (stage == 0) {
      for (const char* letter : {"A", "B", "C"}) EXPECT_TRUE(written(letter)) << letter;
    }
    for (const std::string& fault : SlipLetterFaults(*drawing, circles, sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << fault;
    int points = 0;
    for (const std::string& fault : DecimalPointFaults(*drawing, &points)) ADD_FAILURE() << fault;
    if (stage == 0) {
      EXPECT_GE(points, 3);
    }
  }
  CSpSuberi::SetShowABC(showABC);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  example.app.ExitInstance();
}

// The section of the design flow in the Word report: its values' decimal
// points read as points in the picture's pixels.
TEST(ComparePictures, DesignFlowPictureWritesItsDecimalPointsAsPoints) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c && manager->GetPrintWord());
  CStagePrintWord& writer = *manager->GetPrintWord();
  writer.SetCase(c);
  writer.m_nStage = 0;
  const RecordedWordPicture flow = RecordWordPicture(writer, "DANMEN_FLOW", CRect(0, 0, 640, 473));
  ASSERT_TRUE(flow.made);
  plat::WriteFileBytes((desktop_test::OutputDir() + "/word_design_flow.png").c_str(), plat::EncodePng(flow.picture));
  const std::shared_ptr<PaintedRecording> drawing = flow.drawing;
  ASSERT_NE(drawing, nullptr);
  int points = 0;
  for (const std::string& fault : DecimalPointFaults(*drawing, &points)) ADD_FAILURE() << fault;
  EXPECT_GE(points, 5);
  example.app.ExitInstance();
}

}  // namespace
