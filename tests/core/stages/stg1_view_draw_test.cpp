// The stage-1 figure of a run search as the main view draws it, and the slice
// information with every item on, checked on a recording device context at
// the scale of the program's first window: the node values in their font,
// after every painted band and clear of each other with the smallest safety
// factor among them, the registered slip A with its label, and the labels of
// one slice clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/cp932.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"
#include "tests/support/registered_search.h"
#include "tests/support/view_fixture.h"

namespace {

using Kind = DrawOp::Kind;

// The device box of a recorded text in the recorded font (fixed pitch: the
// width is the font width per Shift-JIS byte); the ascent is four fifths of
// the height.
struct Box {
  int left, right, top, bottom;
  bool Overlaps(const Box& o, int gap = 0) const {
    return left < o.right + gap && o.left < right + gap && top < o.bottom && o.top < bottom;
  }
};

Box BoxOf(const DrawOp& op) {
  const int w = std::abs(op.font.width) * SjisLength(op.text.str());
  const int h = std::abs(op.font.height);
  const CPoint p = op.pts[0];
  int left = p.x;
  if ((op.textAlign & TA_CENTER) == TA_CENTER)
    left -= w / 2;
  else if (op.textAlign & TA_RIGHT)
    left -= w;
  int top = p.y;
  if ((op.textAlign & TA_BASELINE) == TA_BASELINE)
    top -= h * 4 / 5;
  else if (op.textAlign & TA_BOTTOM)
    top -= h;
  return {left, left + w, top, top + h};
}

using registered_search::RunSearch;

// The view of the program's first window (about 1000 by 700 pixels) over the
// whole section and the search grid.
ViewInf FirstWindowView(CDC* dc, double zoom = 1) {
  return testutil::MakeTestView(dc, -5, 56, 85, -22, static_cast<int>(1000 * zoom), static_cast<int>(700 * zoom));
}

// A node value: a number with decimals in the window's value font
// ("ＭＳ Ｐゴシック" 14 by 7, its point a point on the window's pixels; the
// ground's scale and the strata names, whose texts carry no decimals here,
// are 12 high).
bool IsValueFont(const DrawOp& op) {
  return std::abs(op.font.height) == 14 && op.font.faceName == CString("ＭＳ Ｐゴシック") &&
         op.text.str().find('.') != std::string::npos;
}

TEST(Stg1ViewDraw, SearchValuesAreWrittenAfterTheBandsClearOfEachOtherWithTheMinimum) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  ASSERT_NE(run.lowest, nullptr);
  // The tracking searches: a grid beyond the main grid's edge, at its pitch
  // and with its own bands, and the refinement round the lowest centre.
  CRepArray* children = run.s.Engine()->GetChildMesh();
  ASSERT_NE(children, nullptr);
  bool outerBands = false;
  for (int i = 0; i < children->GetSize(); ++i) {
    const CArcSetRadius* child = children->GetChild(i);
    if (child->m_CenterMesh.m_dXPitch == 2 && child->GetResultMesh()->GetContour()) outerBands = true;
  }
  ASSERT_TRUE(outerBands);
  const CRepKey* key = run.s.Engine()->GetRepKey();
  ASSERT_TRUE(key->m_bPaint && key->m_bShowValue && key->m_bShowContour);

  CRecordingDC dc;
  ViewInf view = FirstWindowView(&dc);
  run.s.c->DrawStg1Engine(&view);

  std::vector<DrawOp> values;
  size_t lastBand = 0, firstValue = dc.Ops().size();
  for (size_t i = 0; i < dc.Ops().size(); ++i) {
    const DrawOp& op = dc.Ops()[i];
    if (op.kind == Kind::Polygon) lastBand = i;
    if (op.kind == Kind::Text && IsValueFont(op)) {
      values.push_back(op);
      firstValue = std::min(firstValue, i);
    }
  }
  ASSERT_FALSE(values.empty());
  ASSERT_GT(lastBand, 0u);
  EXPECT_LT(lastBand, firstValue) << "a band painted over a value";

  for (const DrawOp& v : values) {
    EXPECT_EQ(v.font.width, 7);
    EXPECT_EQ(v.color, RGB(0, 0, 0));
    // Starting at its node, on its baseline.
    EXPECT_EQ(v.textAlign & (TA_CENTER | TA_BASELINE), static_cast<UINT>(TA_LEFT | TA_BASELINE))
        << v.text.str() << " " << v.textAlign;
  }
  for (size_t i = 0; i < values.size(); ++i)
    for (size_t j = i + 1; j < values.size(); ++j)
      EXPECT_FALSE(BoxOf(values[i]).Overlaps(BoxOf(values[j]), 5))  // a space apart
          << values[i].text.str() << " at " << values[i].pts[0].x << "," << values[i].pts[0].y << " and "
          << values[j].text.str() << " at " << values[j].pts[0].x << "," << values[j].pts[0].y;

  // The smallest safety factor of all the nodes stands at its node.
  const CRepPoint* minimum = nullptr;
  for (const CRepPoint* n : run.Nodes())
    if (n->GetContourValue(key) != NO_VALUE && (!minimum || n->GetContourValue(key) < minimum->GetContourValue(key)))
      minimum = n;
  ASSERT_NE(minimum, nullptr);
  const CDPoint centre = minimum->GetPoint();
  const CPoint at = view.LPtoDP(&centre);
  EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const DrawOp& v) {
    return v.text == minimum->GetContourStr(key) && v.pts[0] == at;
  })) << minimum->GetContourStr(key).str();

  // Zoomed in five times every node of the main grid carries its value (the
  // refinement round the lowest centre, at half the pitch, is 43 pixels
  // apart then: room for a value of 5 letters of 7 and the space between).
  CRecordingDC big;
  ViewInf zoomed = FirstWindowView(&big, 5);
  run.s.c->DrawStg1Engine(&zoomed);
  std::vector<CString> written;
  for (const DrawOp& op : big.OpsOf(Kind::Text))
    if (IsValueFont(op)) written.push_back(op.text);
  const CRepMesh* mesh = run.s.Engine()->GetResultMesh();
  for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
    for (int iy = 0; iy < mesh->GetSizeY(); ++iy) {
      const CRepPoint* n = mesh->GetRepPoint(ix, iy);
      if (!n || !n->GetSlide() || n->GetContourStr(key).IsEmpty()) continue;
      EXPECT_NE(std::find(written.begin(), written.end(), n->GetContourStr(key)), written.end())
          << ix << "," << iy << " " << n->GetContourStr(key).str();
    }
}

// The values stand on the painted bands, whose colours run from red through
// yellow to dark blue: each is written in black on a white box that holds
// it, drawn just before it, and no smaller than the other texts of the
// figure (the ground's scale, the strata names; the slip letters are larger
// on purpose). At one and a half times the first window's scale, where the
// grid holds more than ten of them a letter's height apart (at the first
// window's scale, with the grid's nodes 15 pixels apart, six).
TEST(Stg1ViewDraw, NodeValuesAreLegibleOnEveryBand) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  CRecordingDC dc;
  ViewInf view = FirstWindowView(&dc, 1.5);
  run.s.c->DrawStg1Engine(&view);
  run.s.c->Draw(&view, 1, 1);
  int values = 0, largestOther = 0;
  for (const DrawOp& op : dc.OpsOf(Kind::Text))
    if (!IsValueFont(op) && op.text != CString("A")) largestOther = std::max(largestOther, std::abs(op.font.height));
  ASSERT_GT(largestOther, 0);
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& v = ops[i];
    if (v.kind != Kind::Text || v.text.str().find('.') == std::string::npos) continue;
    ++values;
    EXPECT_GE(std::abs(v.font.height), largestOther) << v.text.str();
    EXPECT_EQ(v.color, RGB(0, 0, 0));
    ASSERT_GT(i, 0u);
    const DrawOp& box = ops[i - 1];
    ASSERT_EQ(box.kind, Kind::FillRect) << v.text.str() << " has no box behind it";
    EXPECT_EQ(box.color, RGB(255, 255, 255));
    const Box b = BoxOf(v);
    EXPECT_LE(box.pts[0].x, b.left);
    EXPECT_GE(box.pts[1].x, b.right);
    EXPECT_LE(std::min(box.pts[0].y, box.pts[1].y), b.top);
    EXPECT_GE(std::max(box.pts[0].y, box.pts[1].y), b.bottom);
  }
  EXPECT_GT(values, 10);
}

// The values of a mesh read as a table of their nodes only when their rows
// stand apart: at one and a half times the first window's scale the rows of
// the grid are 24 pixels apart and a value's box 12 high, so written row by
// row on their baselines the boxes stood 9 to 12 pixels apart and, with
// their white margins, touched (the printed figure showed rows of white
// boxes with bars of the band between). Written ones stay apart one above
// the other, their white boxes a quarter of the values' height (14) apart
// (the texts that far and the boxes' margins, an eighth of it on each side),
// each at its own node (a value that has no
// room there is left out, never moved beside another node: the right
// column's values stood half a row off, the refinement's row from the least
// Fs on half a node along), and inside the figure's frame: with a frame
// that cuts the grid no value is cut.
TEST(Stg1ViewDraw, SearchValuesStandApartAtTheirNodesInsideTheFrame) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  const CRepKey* key = run.s.Engine()->GetRepKey();
  std::vector<const CRepMesh*> meshes{run.s.Engine()->GetResultMesh()};
  if (CRepArray* children = run.s.Engine()->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i) meshes.push_back(children->GetChild(i)->GetResultMesh());
  for (const bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "framed" : "whole");
    CRecordingDC dc;
    ViewInf view = FirstWindowView(&dc, 1.5);
    // Each mesh's nodes on the device, and whether it holds a value's node.
    std::vector<Box> extents;
    for (const CRepMesh* m : meshes) {
      Box e{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
      for (int ix = 0; m && ix < m->GetSizeX(); ++ix)
        for (int iy = 0; iy < m->GetSizeY(); ++iy)
          if (const CRepPoint* n = m->GetRepPoint(ix, iy)) {
            const CDPoint c = n->GetPoint();
            const CPoint p = view.LPtoDP(&c);
            e = {std::min(e.left, p.x), std::max(e.right, p.x), std::min(e.top, p.y), std::max(e.bottom, p.y)};
          }
      extents.push_back(e);
    }
    auto holds = [&](size_t k, const DrawOp& v) {
      const CRepMesh* m = meshes[k];
      for (int ix = 0; m && ix < m->GetSizeX(); ++ix)
        for (int iy = 0; iy < m->GetSizeY(); ++iy)
          if (const CRepPoint* n = m->GetRepPoint(ix, iy); n && n->GetSlide()) {
            const CDPoint c = n->GetPoint();
            if (view.LPtoDP(&c) == v.pts[0] && n->GetContourStr(key) == v.text) return true;
          }
      return false;
    };
    const Box& grid = extents[0];
    ASSERT_GT(grid.right - grid.left, 60);
    ASSERT_GT(grid.bottom - grid.top, 100);
    // A frame through the middle of the main grid, both ways: its lower
    // right part, where the least Fs and its column stand.
    const CRect frame((grid.left + grid.right) / 2, (grid.top + grid.bottom) / 2, 2000, 2000);
    if (framed) dc.IntersectClipRect(&frame);
    run.s.c->DrawStg1Engine(&view);
    std::vector<std::pair<DrawOp, DrawOp>> values;  // the white box before each value
    const std::vector<DrawOp>& ops = dc.Ops();
    for (size_t i = 1; i < ops.size(); ++i)
      if (ops[i].kind == Kind::Text && IsValueFont(ops[i])) values.emplace_back(ops[i - 1], ops[i]);
    ASSERT_GT(values.size(), framed ? 3u : 10u);
    for (size_t i = 0; i < values.size(); ++i)
      for (size_t j = i + 1; j < values.size(); ++j) {
        const Box a = BoxOf(values[i].second), b = BoxOf(values[j].second);
        const bool sideBySide = a.left < b.right + 5 && b.left < a.right + 5;
        constexpr int kApart = 14 / 4 + 2 * (14 / 8);
        EXPECT_FALSE(sideBySide && a.top < b.bottom + kApart && b.top < a.bottom + kApart)
            << values[i].second.text.str() << " at " << a.left << "," << a.top << " and " << values[j].second.text.str()
            << " at " << b.left << "," << b.top;
      }
    int rightColumn = 0;
    for (const auto& [white, v] : values) {
      if (framed) {
        EXPECT_GE(std::min(white.pts[0].x, white.pts[1].x), frame.left) << v.text.str();
        EXPECT_LE(std::max(white.pts[0].x, white.pts[1].x), frame.right) << v.text.str();
        EXPECT_GE(std::min(white.pts[0].y, white.pts[1].y), frame.top) << v.text.str();
        EXPECT_LE(std::max(white.pts[0].y, white.pts[1].y), frame.bottom) << v.text.str();
      }
      // At a node of a mesh that carries it: starting there on its baseline.
      bool node = false;
      for (size_t k = 0; k < meshes.size(); ++k) node = node || holds(k, v);
      EXPECT_TRUE(node) << v.text.str() << " at " << v.pts[0].x << "," << v.pts[0].y;
      EXPECT_EQ(v.textAlign & (TA_CENTER | TA_BASELINE), static_cast<UINT>(TA_LEFT | TA_BASELINE)) << v.text.str();
      if (v.pts[0].x == grid.right) ++rightColumn;
    }
    // The main grid's right column carries values too, past the grid's edge.
    if (!framed) {
      EXPECT_GT(rightColumn, 0);
    }
  }
}

TEST(Stg1ViewDraw, TheRegisteredSlipAIsDrawnWithItsLabel) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  ASSERT_NE(run.lowest, nullptr);
  CSpSuberi* a = run.s.c->GetSuberiST1(0);
  ASSERT_NE(a, nullptr);
  CRecordingDC dc;
  ViewInf view = FirstWindowView(&dc);
  run.s.c->DrawStg1Engine(&view);

  // The label "A" in red, 16 by 8, below the surface's second vertex (the
  // slope falls to the right: aligned right).
  std::vector<DrawOp> labels;
  for (const DrawOp& op : dc.OpsOf(Kind::Text))
    if (op.text == "A") labels.push_back(op);
  ASSERT_EQ(labels.size(), 1u);
  const CPoint anchor = view.LPtoDP(a->GetAt(1));
  EXPECT_EQ(labels[0].pts[0], CPoint(anchor.x, anchor.y + 5));
  EXPECT_EQ(labels[0].color, RGB(255, 0, 0));
  EXPECT_EQ(labels[0].font.height, 16);
  EXPECT_EQ(labels[0].font.width, 8);
  EXPECT_EQ(labels[0].textAlign & TA_RIGHT, static_cast<UINT>(TA_RIGHT));

  // The surface itself: something is drawn from its first vertex and
  // something reaches its last one.
  const CPoint first = view.LPtoDP(a->GetAt(0));
  const CPoint last = view.LPtoDP(a->GetAt(a->GetSize() - 1));
  auto touches = [&](CPoint p) {
    return std::any_of(dc.Ops().begin(), dc.Ops().end(), [&](const DrawOp& op) {
      if (op.kind == Kind::Text || op.kind == Kind::Polygon) return false;
      return std::any_of(op.pts.begin(), op.pts.end(), [&](CPoint q) { return std::abs(q.x - p.x) <= 1 && std::abs(q.y - p.y) <= 1; });
    });
  };
  EXPECT_TRUE(touches(first));
  EXPECT_TRUE(touches(last));
}

SHOWINFO EveryItem() {
  SHOWINFO info;
  info.Show = info.Area = info.Gamma = info.Weight = info.Number = info.Theta = info.C = info.Fai = info.Centroid =
      info.Length = info.U = info.XY = 1;
  return info;
}

// The texts of each slice: the slice number opens a slice's labels.
std::vector<std::vector<DrawOp>> TextsPerSlice(const CRecordingDC& dc) {
  std::vector<std::vector<DrawOp>> slices;
  for (const DrawOp& op : dc.OpsOf(Kind::Text)) {
    if ((op.textAlign & TA_CENTER) == TA_CENTER) slices.emplace_back();
    if (!slices.empty()) slices.back().push_back(op);
  }
  return slices;
}

TEST(Stg1ViewDraw, SliceLabelsOfOneSliceStayClearOfEachOther) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  ASSERT_NE(run.lowest, nullptr);
  SHOWINFO info = EveryItem();
  for (double zoom : {1.0, 3.0}) {
    CRecordingDC dc;
    ViewInf view = FirstWindowView(&dc, zoom);
    run.s.c->DrawSliceInfo(&view, 1, &info);
    const auto slices = TextsPerSlice(dc);
    ASSERT_GT(slices.size(), 5u);
    for (size_t k = 0; k < slices.size(); ++k) {
      const auto& texts = slices[k];
      // Every kind of label is there, none with a value missing.
      for (const char* head : {"X", "Y", "A ", "γ", "W ", "Ｃ", "φ", "θ", "L ", "U"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawOp& t) { return t.text.str().rfind(head, 0) == 0; }))
            << "slice " << k + 1 << " " << head;
      for (const DrawOp& t : texts) EXPECT_EQ(t.text.str().find('?'), std::string::npos) << t.text.str();
      for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(BoxOf(texts[i]).Overlaps(BoxOf(texts[j])))
              << "zoom " << zoom << " slice " << k + 1 << ": " << texts[i].text.str() << " and " << texts[j].text.str();
    }
  }
}

TEST(Stg1ViewDraw, AnUnsetStrengthPrintsThePartsMarkAndNothingElseIsMissing) {
  RunSearch run;
  ASSERT_TRUE(run.ran);
  ASSERT_NE(run.lowest, nullptr);
  // The uppermost stratum loses its cohesion and its friction angle.
  auto* ground = static_cast<CSpTikei*>(run.s.c->GetShape(SHAPE_PLANNED_GROUND, 0));
  auto* top = static_cast<CSpTisoPoly*>(ground->GetPolyArray()->GetAt(0));
  top->GetPropPtr()->m_c = NO_VALUE;
  top->GetPropPtr()->m_phi = NO_VALUE;
  SHOWINFO info = EveryItem();
  CRecordingDC dc;
  ViewInf view = FirstWindowView(&dc);
  run.s.c->DrawSliceInfo(&view, 1, &info);
  int unsetC = 0, unsetPhi = 0;
  for (const DrawOp& t : dc.OpsOf(Kind::Text)) {
    if (t.text.str().find('?') == std::string::npos) continue;
    if (t.text == "Ｃ?")
      ++unsetC;
    else if (t.text == "φ?")
      ++unsetPhi;
    else
      ADD_FAILURE() << t.text.str();
  }
  EXPECT_GT(unsetC, 0);
  EXPECT_EQ(unsetC, unsetPhi);
}

// A search the user cancelled is marked in red at the window's top left
// corner, half a text height (14 / 2) inside it, on a white box, over the
// painted bands it may stand on; a whole search draws no mark.
TEST(Stg1ViewDraw, ACancelledSearchIsMarkedAtTheCorner) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
    {
      plat::ScopedHeadlessUi ui;
      if (cancel) ui->ScriptProgressCancel(1 + 3);
      ASSERT_TRUE(s.Engine()->CalcLoop(nullptr, s.c.get()));
    }
    ASSERT_EQ(s.Engine()->IsInterrupted(), cancel);
    CRecordingDC dc;
    ViewInf view = FirstWindowView(&dc);
    s.c->DrawStg1Engine(&view);
    std::vector<size_t> marks;
    for (size_t i = 0; i < dc.Ops().size(); ++i)
      if (dc.Ops()[i].kind == Kind::Text && dc.Ops()[i].text == "※計算中断：途中までの結果") marks.push_back(i);
    if (!cancel) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    ASSERT_EQ(marks.size(), 1u);
    const DrawOp& mark = dc.Ops()[marks[0]];
    EXPECT_EQ(mark.color, RGB(255, 0, 0));
    EXPECT_EQ(mark.pts[0], CPoint(7, 7));
    EXPECT_EQ(std::abs(mark.font.height), 14);
    // After every painted band: none covers it.
    for (size_t i = marks[0] + 1; i < dc.Ops().size(); ++i) EXPECT_NE(dc.Ops()[i].kind, Kind::Polygon) << i;
  }
}

}  // namespace
