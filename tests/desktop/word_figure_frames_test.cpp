// The figures of the example's Word reports framed on everything they draw:
// the section, the search mesh with its values, the arcs, the labels and the
// axes lie inside each picture with a margin, so that nothing is cut at the
// picture's edges (each picture is left in desktop_out/ for a person).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/stages/stg1_engine.h"
#include "app/compare/compare_values.h"
#include "platform/core/cp932.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/print_items.h"

namespace {
// The Qt desktop whose file question is answered with a path.
struct PathDesktop : plat::qt::QtDesktop {
  CString path;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
};

// The first inked pixel of the strip `band` pixels wide along the
// picture's edges, as "x,y"; "" when the strip is white. A graph is framed
// by a line of its own along the picture's edges: the strip inside it.
std::string InkAtEdge(const CBitmap& b, int band, bool ownFrame) {
  const int from = ownFrame ? 1 : 0;
  for (int y = from; y < b.Height() - from; ++y)
    for (int x = from; x < b.Width() - from; ++x) {
      const bool edge = x < band || y < band || x >= b.Width() - band || y >= b.Height() - band;
      if (edge && b.GetPixel(x, y) != RGB(255, 255, 255)) return std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

// The figures drawn with the picture's edges on purpose: the graphs in
// their frame, the slices as a detail of the section around the sliding
// mass, which fills the picture.
bool OwnFrame(const std::string& name) { return name.rfind("GRAPH_", 0) == 0 || name.rfind("DIAGRAM_", 0) == 0; }
bool Detail(const std::string& name) { return name.find("SLICE") != std::string::npos; }
}  // namespace

// Every picture of the example's Word reports of stages 0 (the complete
// report) to 4 keeps a white strip along its edges: the margin the drawing
// is framed with, whatever area the window showed when the report was asked
// for (the whole case, or a part of it chosen with the automatic range off).
TEST(WordFigureFrames, ExampleReportsDrawEveryFigureInsideItsPicture) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  struct Framing {
    const char* what;
    bool autoRange;
    double left, top, right, bottom;  // the case's area when the automatic range is off
  };
  const Framing framings[] = {
      {"as the example opens", true, 0, 0, 0, 0},
      {"the window on the slope alone", false, 5, 25, 55, 0},
  };
  int pictures = 0;
  for (const Framing& f : framings) {
    SCOPED_TRACE(f.what);
    if (!f.autoRange) {
      c->SetAutoRange(0);
      c->SetAreaLeft(f.left);
      c->SetAreaTop(f.top);
      c->SetAreaRight(f.right);
      c->SetAreaBottom(f.bottom);
    }
    // The window's view as it hands it to the Word command.
    ViewInf window;
    window.SetArea(c->GetViewInf());
    window.m_marginX = window.m_marginY = 30;
    window.m_width = 1000;
    window.m_height = 700;
    for (int stage = 0; stage < 5; ++stage) {
      SCOPED_TRACE(stage);
      CStageManage::ResetPrintSettings();
      printitems::TickEvery(*manager, stage);
      ScopedWordRecorder rec;
      PathDesktop desktop;
      desktop.path = scratch.File("stage" + std::to_string(stage) + ".docx").c_str();
      plat::SetDesktop(&desktop);
      const int written = manager->SetInsatuWord(c, &window, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
      plat::SetDesktop(&backend.Desktop());
      ASSERT_EQ(written, 1);
      const std::vector<WordCall> named = rec.log.Of(WordCall::InsertPicture);
      ASSERT_EQ(named.size(), rec.log.pictures.size());
      for (size_t i = 0; i < named.size(); ++i) {
        const CBitmap& picture = rec.log.pictures[i];
        const std::string name = named[i].name.str();
        const std::string file = std::string("word_frame_") + (f.autoRange ? "" : "window_") + "stage" +
                                 std::to_string(stage) + "_" + std::to_string(i) + "_" + name + ".png";
        plat::WriteFileBytes((desktop_test::OutputDir() + "/" + file).c_str(), plat::EncodePng(picture));
        ++pictures;
        if (Detail(name)) continue;
        EXPECT_EQ(InkAtEdge(picture, 6, OwnFrame(name)), "") << file << ": drawn at the picture's edge";
      }
    }
  }
  EXPECT_GT(pictures, 0);
  for (const auto& m : ui->Shown()) ADD_FAILURE() << m.text.str();
  CStageManage::ResetPrintSettings();
  app.ExitInstance();
}

namespace {
// The box a text of the recorded drawing takes (the extent rule of the
// device context: the font's cell per character), down the page.
CRect TextBox(const DrawOp& op) {
  const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
  const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * SjisLength(op.text.str());
  const CPoint at = op.pts.front();
  const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
  return CRect(left, at.y, left + w, at.y + h);
}

// Whether the segment passes through the inside of the box (tested at a
// fine step along it).
bool Crosses(CPoint a, CPoint b, const CRect& box) {
  const int n = std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
  for (int i = 0; i <= n; ++i) {
    const double x = a.x + (b.x - a.x) * static_cast<double>(i) / n;
    const double y = a.y + (b.y - a.y) * static_cast<double>(i) / n;
    if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
  }
  return false;
}

// The points along a recorded arc, down the page, as the device draws it:
// counterclockwise on the page from the start ray to the end ray.
std::vector<CPoint> ArcPoints(const DrawOp& op, bool yUp) {
  const int sign = yUp ? -1 : 1;
  const double cx = (op.pts[0].x + op.pts[1].x) / 2.0, cy = sign * (op.pts[0].y + op.pts[1].y) / 2.0;
  const double rx = std::abs(op.pts[1].x - op.pts[0].x) / 2.0, ry = std::abs(op.pts[1].y - op.pts[0].y) / 2.0;
  const double a1 = std::atan2(-(sign * op.pts[2].y - cy), op.pts[2].x - cx);
  double span = std::atan2(-(sign * op.pts[3].y - cy), op.pts[3].x - cx) - a1;
  while (span <= 0) span += 2 * std::numbers::pi;
  std::vector<CPoint> points;
  for (int i = 0; i <= 360; ++i) {
    const double a = a1 + span * i / 360;
    points.emplace_back(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                        static_cast<int>(std::lround(cy - ry * std::sin(a))));
  }
  return points;
}
}  // namespace

// Whether the text is a member's number: digits in the members' number font
// (cells twice as high as wide in "ＭＳ ゴシック"), written from its left edge.
bool IsMemberNumber(const DrawOp& op) {
  const std::string t = op.text.str();
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
  return op.font.faceName == "ＭＳ ゴシック" && op.font.width > 0 && std::abs(op.font.height) == 2 * op.font.width &&
         (op.textAlign & (TA_CENTER | TA_RIGHT)) == 0;
}

// Whether the segment comes within the gap of the box (tested at a fine
// step along it).
bool Near(CPoint a, CPoint b, const CRect& box, int gap) {
  CRect grown = box;
  grown.InflateRect(gap, gap);
  return Crosses(a, b, grown);
}

// A member number of a recorded drawing with the end of its member: the
// members' lines are drawn from head to end in their order right before
// their numbers ("1", "2", ... in turn), so the numbers of a run are matched
// with the lines drawn just before it.
struct MemberNumber {
  DrawOp text;
  CPoint end;
};
std::vector<MemberNumber> MemberNumbers(const CRecordingDC& dc) {
  const std::vector<DrawOp>& ops = dc.Ops();
  std::vector<MemberNumber> out;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != DrawOp::Kind::Text || !IsMemberNumber(ops[i]) || ops[i].text.str() != "1") continue;
    size_t n = 0;
    while (i + n < ops.size() && ops[i + n].kind == DrawOp::Kind::Text && IsMemberNumber(ops[i + n]) &&
           ops[i + n].text.str() == std::to_string(n + 1))
      ++n;
    if (n > i) continue;
    bool lines = true;
    for (size_t k = 0; k < n; ++k) lines = lines && ops[i - n + k].kind == DrawOp::Kind::Line;
    if (!lines) continue;
    for (size_t k = 0; k < n; ++k) out.push_back({ops[i + k], ops[i - n + k].pts.back()});
    i += n - 1;
  }
  return out;
}

// The text turned down the page (sign -1 on paper).
DrawOp Turned(DrawOp op, int sign) {
  op.pts.front() = CPoint(op.pts.front().x, op.pts.front().y * sign);
  return op;
}

// The distance from the box to the point (0 inside it).
double Distance(const CRect& box, CPoint p) {
  const double dx = std::max({0, box.left - p.x, p.x - box.right});
  const double dy = std::max({0, box.top - p.y, p.y - box.bottom});
  return std::hypot(dx, dy);
}

// The labels of a recorded drawing (strata names, slip letters and member
// numbers) with what crosses or touches them: a line of the drawing through
// a label's box or within a quarter of its height of it (the letters' feet
// on the water line, a letter on the mark at its corner), or two labels'
// boxes nearer than that. On paper (yUp) the y axis points up: boxes and
// lines are turned down the page first.
std::vector<std::string> LabelFaults(const CRecordingDC& dc, bool yUp, bool labelsDrawn, bool keepGap = true) {
  static const char* const kLabels[] = {"表土", "風化砂岩", "砂岩", "A", "B", "C"};
  const int sign = yUp ? -1 : 1;
  std::vector<std::pair<CPoint, CPoint>> segments;
  auto down = [sign](CPoint p) { return CPoint(p.x, p.y * sign); };
  for (const DrawOp& op : dc.Ops()) {
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
      for (size_t i = 0; i + 1 < op.pts.size(); ++i) segments.emplace_back(down(op.pts[i]), down(op.pts[i + 1]));
    if (op.kind == DrawOp::Kind::Polygon)
      for (size_t i = 0; i < op.pts.size(); ++i)
        segments.emplace_back(down(op.pts[i]), down(op.pts[(i + 1) % op.pts.size()]));
    if (op.kind == DrawOp::Kind::Arc) {
      const std::vector<CPoint> arc = ArcPoints(op, yUp);
      for (size_t i = 0; i + 1 < arc.size(); ++i) segments.emplace_back(arc[i], arc[i + 1]);
    }
  }
  std::vector<std::pair<std::string, CRect>> labels;
  std::vector<int> heights;
  std::vector<bool> numbers;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    if (std::find(std::begin(kLabels), std::end(kLabels), op.text.str()) == std::end(kLabels) && !IsMemberNumber(op))
      continue;
    DrawOp turned = op;
    turned.pts.front() = down(op.pts.front());
    labels.emplace_back(op.text.str(), TextBox(turned));
    heights.push_back(labels.back().second.Height());
    numbers.push_back(IsMemberNumber(op));
  }
  // A member's number stands at its member's end (by the corner of its
  // box, within a text height): that member may come near it, not cross it.
  // Beside its end a number may come nearer the lines than a name does, the
  // ends lying close between them; no line runs across it.
  auto ownMember = [&](size_t i, CPoint a, CPoint b) {
    const CPoint corner = labels[i].second.TopLeft();
    const int reach = heights[i];
    auto at = [&](CPoint q) { return std::abs(q.x - corner.x) <= reach && std::abs(q.y - corner.y) <= reach; };
    return numbers[i] && (at(a) || at(b));
  };
  std::vector<std::string> faults;
  auto where = [](const std::pair<std::string, CRect>& l) {
    return "\"" + l.first + "\" at " + std::to_string(l.second.left) + "," + std::to_string(l.second.top);
  };
  // A quarter of the label's height, less a unit for the rounding of the
  // device's points.
  auto gapOf = [&](size_t i) { return keepGap ? std::max(0, (heights[i] + 2) / 4 - 1) : 0; };
  for (size_t i = 0; i < labels.size(); ++i)
    for (const auto& [a, b] : segments)
      if (Near(a, b, labels[i].second, ownMember(i, a, b) || numbers[i] ? 0 : gapOf(i))) {
        faults.push_back(where(labels[i]) + " on the line " + std::to_string(a.x) + "," + std::to_string(a.y) + " - " +
                         std::to_string(b.x) + "," + std::to_string(b.y));
        break;
      }
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const int gap = std::max(gapOf(i), gapOf(j));
      const CRect& p = labels[i].second;
      const CRect& q = labels[j].second;
      if (p.left < q.right + gap && q.left < p.right + gap && p.top < q.bottom + gap && q.top < p.bottom + gap)
        faults.push_back(where(labels[i]) + " touches " + where(labels[j]));
    }
  // Each member's number stands at its own member's end: nearer that end
  // than any other member's, and within two and a half text heights of it
  // (a text height and the gap where the lines leave room there; where a
  // slip surface runs through ends 9 units apart, the nearest clear place).
  const std::vector<MemberNumber> members = MemberNumbers(dc);
  for (const MemberNumber& m : members) {
    const CRect box = TextBox(Turned(m.text, sign));
    const double own = Distance(box, down(m.end));
    const std::string at = "\"" + m.text.text.str() + "\" at " + std::to_string(box.left) + "," + std::to_string(box.top);
    for (const MemberNumber& other : members)
      if (other.end != m.end && Distance(box, down(other.end)) <= own)
        faults.push_back(at + " nearer the end of member " + other.text.text.str() + " than its own");
    const int height = box.Height();
    if (own > 2.5 * height)
      faults.push_back(at + " " + std::to_string(std::lround(own)) + " units from its member's end, " +
                       std::to_string(height) + " high");
  }
  // A slip letter stands once at its arc.
  for (const char* letter : {"A", "B", "C"})
    if (std::count_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == letter; }) > 1)
      faults.push_back(std::string("\"") + letter + "\" written more than once");
  if (labelsDrawn && labels.size() < 6) faults.push_back("only " + std::to_string(labels.size()) + " labels drawn");
  return faults;
}

// The member numbers of a printed page as the PDF has them (pdftotext
// -bbox: points, y down from the page's top) against the ends of their
// members, which the figures drawn again on a recording context give (in
// 0.1 mm or twips from the page's top left, y up): each number nearer its
// own member's end than any other member's, and within two and a half text
// heights of it (as on the recorded drawings). A number is the word of its
// text nearest to where the recording wrote it.
std::vector<std::string> PrintedMemberNumberFaults(const std::vector<documents::PdfWord>& words, int page,
                                                   const CRecordingDC& figures) {
  std::vector<std::string> faults;
  const std::vector<MemberNumber> members = MemberNumbers(figures);
  auto toPoints = [](const DrawOp& op, CPoint p) {
    const double k = op.mapMode == MM_LOMETRIC ? 72.0 / 254.0 : op.mapMode == MM_TWIPS ? 1.0 / 20.0 : 0;
    return std::pair<double, double>(p.x * k, -p.y * k);
  };
  auto distance = [](const documents::PdfWord& w, std::pair<double, double> p) {
    const double dx = std::max({0.0, w.xMin - p.first, p.first - w.xMax});
    const double dy = std::max({0.0, w.yMin - p.second, p.second - w.yMax});
    return std::hypot(dx, dy);
  };
  for (const MemberNumber& m : members) {
    if (m.text.mapMode != MM_LOMETRIC && m.text.mapMode != MM_TWIPS) continue;
    const auto written = toPoints(m.text, m.text.pts.front());
    const documents::PdfWord* word = nullptr;
    for (const documents::PdfWord& w : words)
      if (w.page == page && w.text == m.text.text.str() &&
          (!word || distance(w, written) < distance(*word, written)))
        word = &w;
    if (!word || distance(*word, written) > 40) {
      faults.push_back("number \"" + m.text.text.str() + "\" not on the page");
      continue;
    }
    std::ostringstream at;
    at.precision(1);
    at << std::fixed << "\"" << word->text << "\" at (" << word->xMin << ", " << word->yMin << ")";
    const double own = distance(*word, toPoints(m.text, m.end));
    for (const MemberNumber& other : members)
      if (other.end != m.end && distance(*word, toPoints(other.text, other.end)) <= own)
        faults.push_back(at.str() + " nearer the end of member " + other.text.text.str() + " than its own");
    const double height = word->yMax - word->yMin;
    if (own > height * 2.5) {
      std::ostringstream s;
      s.precision(1);
      s << std::fixed << at.str() << " " << own << " pt from its member's end, " << height << " high";
      faults.push_back(s.str());
    }
  }
  return faults;
}

// A picture that records what is drawn on it (its pixels stay white).
struct RecordedPicture : ImageSurface {
  std::shared_ptr<CRecordingDC> dc = std::make_shared<CRecordingDC>();
  CBitmap blank;
  RecordedPicture(int width, int height) : blank(width, height) {}
  CDC& DC() override { return *dc; }
  CBitmap Bitmap() override { return blank; }
};
// The desktop whose pictures in memory record their drawings.
struct RecordingDesktop : PathDesktop {
  std::vector<std::shared_ptr<CRecordingDC>> drawings;
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF) override {
    auto picture = std::make_unique<RecordedPicture>(width, height);
    drawings.push_back(picture->dc);
    return picture;
  }
};

// The labels of the example's figures: every figure of its Word reports of
// stages 0 (the complete report) to 4, and the comparison's Type 1 picture
// on paper. No line of a drawing (the water line and the slip surfaces
// drawn after the strata names, the ground and strata lines, the members,
// the arcs drawn before the letters) runs through a label, and no two
// labels touch.
TEST(WordFigureFrames, LabelsOfTheExampleAreClearOfLinesAndEachOther) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*manager, stage);
    ScopedWordRecorder rec;
    RecordingDesktop desktop;
    desktop.path = scratch.File("labels" + std::to_string(stage) + ".docx").c_str();
    plat::SetDesktop(&desktop);
    const int written = manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
    plat::SetDesktop(&backend.Desktop());
    ASSERT_EQ(written, 1);
    EXPECT_FALSE(desktop.drawings.empty());
    for (size_t i = 0; i < desktop.drawings.size(); ++i)
      for (const std::string& fault : LabelFaults(*desktop.drawings[i], false, false))
        ADD_FAILURE() << "drawing " << i << ": " << fault;
  }
  CStageManage::ResetPrintSettings();
  // The printed reports' section figures with the registered arcs.
  struct Printed {
    int stage;
    const char* frame;
  };
  const Printed printed[] = {{1, "補強材配置前"}, {2, "断面図鉄筋配置Ａ"}, {2, "断面図鉄筋配置Ｂ"}, {2, "補強材配置後"}};
  for (const Printed& f : printed) {
    SCOPED_TRACE(f.frame);
    CRecordingDC dc;
    manager->GetStageObject(f.stage)->DrawPrintFrame(&dc, c->GetViewInf(), f.frame, CRect(0, 0, 700, 450));
    for (const std::string& fault : LabelFaults(dc, true, false)) ADD_FAILURE() << fault;
  }
  // Every figure of the printed reports of stages 0 to 4 as the print draws
  // it, frame by frame on its page (twips, y up), the members' numbers
  // included: on the stage-3 pages "1" stood against "風化砂岩" and "2"
  // below the water line, metres from their members' ends.
  int numbered = 0;
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(desktop_test::TickEveryReportItem(*manager, *c, stage));
    CInsAll3 job;
    job.BeginPrinting();
    manager->SetInsatu(&job);
    // The report on paper, its words where the print put them.
    const std::string pdf = scratch.File("labels_stage" + std::to_string(stage) + ".pdf");
    CString error;
    ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, pdf.c_str(), [&](CDC* dc, int) { manager->DrawPrintPict(dc, nullptr); },
                                           &error))
        << error.str();
    documents::Document printed;
    ASSERT_TRUE(documents::ReadDocument(pdf, printed));
    for (int page = 1; page <= job.GetPageCount(); ++page) {
      if (job.GetPage(page)->frames.empty()) continue;
      CRecordingDC text, figures;
      job.DrawPage(&text, page, page);
      manager->DrawPrintPict(&figures, nullptr);
      numbered += static_cast<int>(MemberNumbers(figures).size());
      for (const std::string& fault : LabelFaults(figures, true, false))
        ADD_FAILURE() << "stage " << stage << " page " << page << ": " << fault;
      for (const std::string& fault : PrintedMemberNumberFaults(printed.words, page, figures))
        ADD_FAILURE() << "stage " << stage << " printed page " << page << ": " << fault;
    }
    job.EndPrinting();
  }
  EXPECT_GT(numbered, 0);
  CStageManage::ResetPrintSettings();
  {
    SCOPED_TRACE("comparison Type 1 on paper");
    CRecordingDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    {
      CViewLabelScope labels(&dc);
      compare::DrawCaseTo(&dc, CRect(0, -700, 900, 0), c, nullptr, 100, 1, 0, true);
    }
    for (const std::string& fault : LabelFaults(dc, true, true)) ADD_FAILURE() << fault;
  }
  app.ExitInstance();
}

// The strata names of the example's section, at every stage as the figures
// draw it: no line of the drawing (the water line, drawn after them, the
// strata's outlines) runs through a name.
TEST(WordFigureFrames, StrataNamesOfTheExampleAreClearOfItsLines) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  const char* const names[] = {"表土", "風化砂岩", "砂岩"};
  struct Picture {
    int stage, width, height;
  };
  const Picture pictures[] = {{0, 640, 473}, {1, 960, 600}, {2, 960, 600}, {3, 960, 600}, {4, 1240, 760}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.stage);
    CRecordingDC dc;
    ViewInf view;
    c->GetDrawingArea(&view);
    view.m_pDC = &dc;
    view.m_bWord = true;
    view.m_width = p.width;
    view.m_height = p.height;
    view.m_centerX = p.width / 2;
    view.m_centerY = p.height / 2;
    view.CalcScale();
    {
      CViewLabelScope labels(&view);
      c->Draw(&view, p.stage, 1);
    }
    std::vector<std::pair<CPoint, CPoint>> segments;
    for (const DrawOp& op : dc.Ops()) {
      if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
        for (size_t i = 0; i + 1 < op.pts.size(); ++i) segments.emplace_back(op.pts[i], op.pts[i + 1]);
      if (op.kind == DrawOp::Kind::Polygon)
        for (size_t i = 0; i < op.pts.size(); ++i) segments.emplace_back(op.pts[i], op.pts[(i + 1) % op.pts.size()]);
    }
    int written = 0;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      if (std::find(std::begin(names), std::end(names), op.text.str()) == std::end(names)) continue;
      ++written;
      const CRect box = TextBox(op);
      for (const auto& [a, b] : segments)
        EXPECT_FALSE(Crosses(a, b, box)) << op.text.str() << " at " << box.left << "," << box.top << " crossed by the line "
                                         << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
    EXPECT_EQ(written, 3);
  }
  app.ExitInstance();
}

// The letters A, B and C of the registered slips in the comparison's Type 1
// picture of the example, on paper and in the dialog: each stands next to
// its own arc (within two letter heights of a point of it; the arcs of the
// three slips are drawn in that order, each right before the letters), and
// no line or arc of the picture runs through a letter or a stratum name.
TEST(WordFigureFrames, ComparisonSlipLettersStandAtTheirOwnArcs) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  struct Picture {
    const char* what;
    bool paper;
    CRect rc;
    int margin;
  };
  const Picture pictures[] = {
      {"printed page", true, CRect(0, -700, 900, 0), 100},
      {"small printed cell", true, CRect(0, -420, 520, 0), 60},
      {"dialog", false, CRect(0, 0, 240, 228), 20},
      {"workbook picture", false, CRect(0, 0, 460, 400), 20},
  };
  // The dialog's picture is too small for the gaps: there the labels need
  // only stay clear (its thin top stratum holds "表土" just under the slope).
  const bool gapped[] = {true, true, false, true};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.what);
    CRecordingDC dc;
    if (p.paper) dc.SetMapMode(MM_LOMETRIC);
    {
      CViewLabelScope labels(&dc);
      compare::DrawCaseTo(&dc, p.rc, c, nullptr, p.margin, 1, 0, p.paper);
    }
    const int sign = p.paper ? -1 : 1;
    std::vector<DrawOp> arcs;
    std::vector<DrawOp> letters;
    for (const DrawOp& op : dc.Ops()) {
      if (op.kind == DrawOp::Kind::Arc && op.pen.color == RGB(255, 0, 0) && letters.empty()) arcs.push_back(op);
      if (op.kind == DrawOp::Kind::Text && op.color == RGB(255, 0, 0) &&
          (op.text == "A" || op.text == "B" || op.text == "C"))
        letters.push_back(op);
    }
    ASSERT_EQ(letters.size(), 3u);
    ASSERT_GE(arcs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      const DrawOp& letter = letters[k];
      EXPECT_EQ(letter.text.str(), std::string(1, static_cast<char>('A' + k)));
      DrawOp turned = letter;
      turned.pts.front().y *= sign;
      const CRect box = TextBox(turned);
      const std::vector<CPoint> arc = ArcPoints(arcs[arcs.size() - 3 + k], p.paper);
      double nearest = 1e9;
      for (const CPoint& q : arc) {
        const double dx = std::max({0, box.left - q.x, q.x - box.right});
        const double dy = std::max({0, box.top - q.y, q.y - box.bottom});
        nearest = std::min(nearest, std::hypot(dx, dy));
      }
      EXPECT_LE(nearest, 2.0 * box.Height())
          << letter.text.str() << " at " << box.left << "," << box.top << ", its arc from " << arc.front().x << ","
          << arc.front().y << " to " << arc.back().x << "," << arc.back().y;
    }
    for (const std::string& fault : LabelFaults(dc, p.paper, true, gapped[&p - pictures])) ADD_FAILURE() << fault;
  }
  app.ExitInstance();
}
