// The member numbers of the arrangement figures on a family of generated
// sections, not only on the two projects the other tests know: one and two
// cut slopes 1:0.3 to 1:2, 3 to 30 m high, 20 to 200 m wide, 2 to 20
// members 0.8 to 3 m apart at 0° to 30°, of one length or of lengths that
// differ, a stratum boundary and a water line through a member's end,
// between two ends or near one, registered slips A (and B) through any
// members; and the sections where the ends crowd that numbers were read
// on as other members'. Each section's figure is written once as the print
// writes it (a PDF page, measured by its word boxes against the strokes
// drawn there), once as the Word report draws it (a picture, measured in
// its pixels) and once as the window draws it; each number reads as its
// own member's, in the members' order, clear of the lines and of the other
// labels, the axis labels among them, any line to it short and across
// nothing (tests/desktop/member_numbers.h). The pages and pictures are left
// in desktop_out/member_numbers/ for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/center_mesh.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/generated_section.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/thin_layer_example.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/test_util.h"

namespace {

using gensection::ArcThrough;
using gensection::FamilyCase;
using gensection::Generated;
using gensection::GroundAt;
using gensection::Make;
using gensection::Pick;
using gensection::Points;
using gensection::Sample;
using gensection::Shape;
using gensection::Uniform;
using gensection::XY;

std::string Folder() {
  const std::string folder = desktop_test::OutputDir() + "/member_numbers";
  std::filesystem::create_directories(folder);
  return folder;
}

// The stage-2 arrangement figure as printed, in a frame 170 by 95 mm: the
// faults of its numbers on the PDF page, and their count.
std::vector<std::string> PrintedFaults(CStageManage& manage, CCase* c, const std::string& pdf, size_t* count,
                                       const char* frame = "補強材配置後", std::set<std::string>* texts = nullptr) {
  std::vector<CQtDC::Primitive> drawn;
  {
    CQtPdfDC page(pdf.c_str(), 210, 297, 600);
    if (!page.IsOpen()) return {"the page cannot be written"};
    page.SetPrinting(true);
    {
      membernumbers::PageRecording recording(&page);
      page.SetMapMode(MM_TWIPS);
      manage.GetStageObject(2)->DrawPrintFrame(&page, c->GetViewInf(), frame,
                                                 CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      drawn = recording.Drawn();
    }
    if (!page.Close()) return {"the page cannot be written"};
  }
  documents::Document d;
  if (!documents::ReadDocument(pdf, d)) return {"the page cannot be read"};
  const membernumbers::Figure figure = membernumbers::FromPage(d.words, 1, drawn);
  *count = figure.numbers.size();
  if (texts)
    for (const membernumbers::Figure::Number& n : figure.numbers) texts->insert(n.text);
  return membernumbers::Faults(figure);
}

// The stage-2 arrangement picture of the Word report (asked 960 by 600
// pixels, drawn at two pixels to its unit): the faults of its numbers in
// its pixels, and their count.
std::vector<std::string> WordFaults(CStageManage& manage, CCase* c, const std::string& png, size_t* count,
                                    const char* name = "DANMEN_ARRANGE", std::set<std::string>* texts = nullptr) {
  membernumbers::PictureDesktop pictures;
  CBitmap picture;
  const membernumbers::PictureDC* drawn = membernumbers::DrawWordPicture(pictures, manage, c, 2, name, picture);
  if (!drawn) return {"no picture drawn"};
  plat::WriteFileBytes(png.c_str(), plat::EncodePng(picture));
  const membernumbers::Figure figure =
      membernumbers::FromPicture(drawn->Ops(), drawn->Extents(), picture, drawn->PixelsPerUnit());
  *count = figure.numbers.size();
  if (texts)
    for (const membernumbers::Figure::Number& n : figure.numbers) texts->insert(n.text);
  return membernumbers::Faults(figure);
}

// The window's drawing of stage 2 (1200 by 800 pixels, the whole case in
// view): the faults of its numbers in its pixels, and their count.
std::vector<std::string> WindowFaults(CStageManage& manage, CCase* c, const std::string& png, size_t* count) {
  membernumbers::PictureDC dc(1200, 800, RGB(255, 255, 255));
  ViewInf view;
  c->GetDrawingArea(&view);
  view.m_pDC = &dc;
  view.m_width = 1200;
  view.m_height = 800;
  view.m_centerX = 600;
  view.m_centerY = 400;
  view.m_marginX = view.m_marginY = 30;
  view.CalcScale();
  dc.SetBkMode(TRANSPARENT);
  {
    CViewLabelScope labels(&view);
    c->Draw(&view, 2, 1);
    manage.Draw(&view);
  }
  const CBitmap picture = dc.ToBitmap();
  plat::WriteFileBytes(png.c_str(), plat::EncodePng(picture));
  const membernumbers::Figure figure = membernumbers::FromPicture(dc.Ops(), dc.Extents(), picture);
  *count = figure.numbers.size();
  return membernumbers::Faults(figure);
}

// One section's figure written as the print writes it, as the Word report
// draws it and as the window draws it, each once, every rule measured on
// that drawing; the pages and pictures left as section_<name>*.
size_t ExpectEachNumberItsOwn(const Generated& g, const std::string& name) {
  SCOPED_TRACE("section " + name + ": " + g.what);
  FamilyCase f(g);
  const std::string stem = Folder() + "/section_" + name;
  size_t n = 0, all = 0;
  // Every member numbered, or every k-th with the first and the last, or
  // where the members stand too close at the figure's scale for any number
  // to read as its own, the first or the last on its open side; where they
  // stand closer than a text height (2.4 mm on the page's 170 mm) none may
  // find a place off the lines, and none is written on one.
  const bool crowded = g.spacing * 170 / g.ground.back().x < 2.4;
  const size_t least = crowded ? 0 : 1;
  for (const std::string& fault : PrintedFaults(f.manage, f.get(), stem + ".pdf", &n)) ADD_FAILURE() << "printed: " << fault;
  EXPECT_GE(n, least) << "printed";
  all += n;
  for (const std::string& fault : WordFaults(f.manage, f.get(), stem + "_word.png", &n)) ADD_FAILURE() << "Word: " << fault;
  EXPECT_GE(n, least) << "Word";
  all += n;
  for (const std::string& fault : WindowFaults(f.manage, f.get(), stem + "_window.png", &n)) ADD_FAILURE() << "window: " << fault;
  EXPECT_GE(n, least) << "window";
  all += n;
  return all;
}

// A number that the next member runs across, where the members' heads
// stand half a text height apart: it reads as a mark of that member however
// crowded the members (two members 5 apart, "1" 10 high by its own's end
// with the second, longer, through it).
TEST(MemberNumberFamily, NoMemberRunsThroughANumberWhereTheMembersCrowd) {
  membernumbers::Figure f;
  const membernumbers::Segment first{{0, 0}, {100, 0}}, second{{0, 5}, {110, 5}};
  f.members = {first, second};
  f.lines = f.members;
  membernumbers::Figure::Number n;
  n.text = "1";
  n.index = 0;
  n.box = n.cell = {101, -2, 107, 8};
  n.height = 10;
  n.member = first;
  f.numbers = {n};
  const std::vector<std::string> faults = membernumbers::Faults(f);
  auto across = [](const std::string& fault) {
    return fault.find("on the line 0.0,5.0 - 110.0,5.0") != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), across)) << (faults.empty() ? "no fault" : faults.front());
}

// Sections sampled across the family, each drawn once per medium.
TEST(MemberNumberFamily, EachNumberAtItsOwnMemberOnGeneratedSections) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(20261229);
  constexpr int kSections = 40;
  size_t numbers = 0;
  for (int i = 0; i < kSections; ++i) {
    Generated g = Make(rng, Sample(rng));
    while (g.members.size() < 2) g = Make(rng, Sample(rng));  // a face too short for two
    numbers += ExpectEachNumberItsOwn(g, std::to_string(i));
  }
  EXPECT_GT(numbers, 300u);
}

// The sections where numbers read as other members' or their lines ran
// across the figure: one slope 1:0.85, 14.3 m high, 14 members 1.01 m
// apart at 24° ("13" as near member 14's end as its own, the lines of 10
// to 13 across each other); 10 members 0.86 m apart ("7" read as 6's); a
// section 160 m wide with 9 members 1.28 m apart at 5.5° ("6" and "8" read
// as 5's and 7's, "1" ran into the axis label "10").
TEST(MemberNumberFamily, EachNumberAtItsOwnMemberWhereTheEndsCrowd) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(132);
  struct Case {
    const char* name;
    Shape shape;
  };
  const Case cases[] = {
      {"fourteen", {false, 14.3, 0.85, 1.01, 24, 40, 6, 0, 14}},
      {"ten", {false, 12, 1.0, 0.86, 20, 40, 5, 0, 10}},
      {"wide", {false, 12, 1.0, 1.28, 5.5, 160, 5, 0, 9}},
  };
  for (const Case& c : cases) {
    const Generated g = Make(rng, c.shape);
    ASSERT_EQ(g.members.size(), static_cast<size_t>(c.shape.count)) << c.name;
    ExpectEachNumberItsOwn(g, c.name);
  }
}

// Each figure of stage 2 that draws the members' numbers, as printed (the
// arrangement figure and the resistance list's figure of each slip), as the
// Word report draws it and as the window draws it: every number clear of
// every line, the first or the last at least on the page and in the window
// (on the page both where `printedLeast` is 2: each at its end or head, else
// joined to it by a short line); each Word picture writes every number its
// printed figure writes (its letters stand no larger against the section).
// The pages and pictures are left as <stem>_*.
void ExpectDenseFiguresClear(CStageManage& manage, CCase* c, const std::string& stem, size_t printedLeast = 1) {
  const std::pair<const char*, const char*> figures[] = {{"補強材配置後", "DANMEN_ARRANGE"},
                                                         {"断面図鉄筋配置Ａ", "DANMEN_RESISTANCE_NA"},
                                                         {"断面図鉄筋配置Ｂ", "DANMEN_RESISTANCE_NB"},
                                                         {"断面図鉄筋配置Ｃ", "DANMEN_RESISTANCE_NC"}};
  size_t n = 0;
  for (const auto& [frame, name] : figures) {
    std::set<std::string> printed, word;
    for (const std::string& fault : PrintedFaults(manage, c, stem + "_" + frame + ".pdf", &n, frame, &printed))
      ADD_FAILURE() << "printed " << frame << ": " << fault;
    EXPECT_GE(n, printedLeast) << "printed " << frame;
    for (const std::string& fault : WordFaults(manage, c, stem + "_" + name + ".png", &n, name, &word))
      ADD_FAILURE() << "Word " << name << ": " << fault;
    for (const std::string& text : printed) {
      EXPECT_EQ(word.count(text), 1u) << "Word " << name << " leaves out \"" << text << "\", which " << frame
                                      << " prints";
    }
  }
  for (const std::string& fault : WindowFaults(manage, c, stem + "_window.png", &n)) ADD_FAILURE() << "window: " << fault;
  EXPECT_GE(n, 1u) << "window";
}

// The example with boundary No.2 moved to 12.8 m (a 1.2 m layer under the
// 14 m boundary), its slips A (24, 26) R 12, B (24, 30) R 15, C (20, 26) R
// 12, and 14 members 3.2 m long a metre apart along its upper face in
// place of its decided rows, its facing kept: "1" stood on A's dotted
// radius, "14" on the berm's ground line against the facing's end.
TEST(MemberNumberFamily, TheExampleWithAThinLayerAndFourteenMembersClearOfEveryLine) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  const int shown = CHokyozai::IsShowNumber();
  CHokyozai::SetShowNumber(1);
  ASSERT_TRUE(thinlayer::MoveSecondBoundary(c));
  const Points ground = {{0, 20}, {15, 20}, {27, 12}, {29, 12}, {41, 4}, {70, 4}};
  CStg1Engine* stg1 = c->GetStg1EnginePtr();
  int slot = 0;
  for (const auto& [x, y, r] : {std::tuple{24.0, 26.0, 12.0}, {24.0, 30.0, 15.0}, {20.0, 26.0, 12.0}}) {
    auto* arc = new CSpSuberi;
    for (const XY& p : ArcThrough(ground, x, y, r)) arc->Add(p.x, p.y);
    arc->SetStyle(0, SUBERI_ARC_3P);
    stg1->SetEnkoABC(slot++, arc, true);
  }
  // The decided pattern's rows replaced: 14 a metre apart along the upper
  // face (the reinforced range) from 0.7 m below its top, 3.2 m long at 15°
  // below the horizontal; the last stands 0.7 m above the berm.
  std::vector<XY> heads;
  const double face = std::hypot(12.0, 8.0);
  for (int i = 0; i < 14; ++i) {
    const double t = 0.7 + i * 1.0;
    heads.push_back({15 + 12 * t / face, 20 - 8 * t / face});
  }
  // The decided pattern and the one the stage's list has chosen, where that
  // is another.
  KikakuPac pack;
  rowfix::SetTestSpec(pack);
  ASSERT_NE(c->GetHkPattern(3), nullptr);
  for (CHokyoPattern* p : {c->GetHkPattern(3), c->GetHkPattern(2)}) {
    if (p->GetSize() == static_cast<int>(heads.size())) continue;  // the same pattern, done
    while (p->GetSize() > 0) p->DeleteHk(p->GetSize() - 1, c);
    for (size_t i = heads.size(); i-- > 0;)
      p->InsertHk(0, c, 0, CDPoint(heads[i].x, heads[i].y), 1.0, 3.2, 15.0, 65.0);
    p->SetCalcParam(c, &pack, 1.0);
    p->SetUseFlag(static_cast<int>(heads.size()), nullptr);
  }
  CStageManage* manage = example.app.GetDocument(0)->GetStageManage();
  ASSERT_NE(manage, nullptr);
  manage->SetStage(2);
  // In print 1 stands at its end, 14 under its head by the berm joined to
  // it by a short line (its end among the slips' arcs and the thin
  // stratum's lines): both written, and in every Word picture too. There 1
  // was left out: its end lies among the arcs, a unit and the arcs' told
  // margins off them as far as four units of the print's, and the
  // resistance pictures kept it off the two slips they do not draw.
  ExpectDenseFiguresClear(*manage, c, Folder() + "/example_thin_layer", 2);
  CHokyozai::SetShowNumber(shown);
  example.app.ExitInstance();
}

// The section at stage 3: the check search after reinforcement run over
// its faces (centres in the air over them, from a metre above the upper
// face's middle to five metres beyond the toe and as high above the crest
// as the faces run wide; radii from half the height to twice it), its
// bands painted and its values shown, its least slip the stage-3 slip.
// False when the search finds none.
bool RunStageThree(FamilyCase& f, const Generated& g) {
  CCase* c = f.get();
  f.slope->stage = 3;
  f.manage.SetStage(3);
  CRepEngine* e = c->GetStg3RepEng();
  e->SetCasePtr(c);
  e->SetSelArcSet(0);
  CArcSetRadius* s = e->GetArcSet(0);
  const double h = g.ground[1].y, toe = g.ground[g.ground.size() - 2].x, run = toe - 10;
  // In the air over the faces, from a metre above the upper face's middle.
  const double x0 = (g.ground[1].x + g.ground[2].x) / 2, y0 = GroundAt(g.ground, x0) + 1;
  CCenterMesh& grid = s->m_CenterMesh;
  grid.m_dXStart = x0;
  grid.m_dXEnd = toe + 5;
  grid.m_dXPitch = (toe + 5 - x0) / 10;
  grid.m_dYStart = y0;
  grid.m_dYEnd = h + run;
  grid.m_dYPitch = (h + run - y0) / 10;
  s->m_dRadStart = h / 2;
  s->m_dRadEnd = 2 * h;
  s->m_dRadPitch = h / 6;
  s->SetFlagByPoly();
  if (!e->CalcLoop(nullptr, c) || !e->GetResultMesh()) return false;
  CRepKey* key = e->GetRepKey();
  key->m_bShowContour = key->m_bShowValue = key->m_bPaint = 1;
  key->m_nContourCase = 0;
  e->RemakeContour();
  const CRepMesh* mesh = e->GetResultMesh();
  const CRepPoint* least = nullptr;
  double lowest = 0;
  for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      if (!node || !node->GetSlide()) continue;
      const double v = node->GetContourValue(key);
      if (v == NO_VALUE || (least && v >= lowest)) continue;
      least = node;
      lowest = v;
    }
  if (!least) return false;
  c->SetSuberiST3(3, least->GetSlide()->TransSpSlide(0xFFFFFFFF));
  return true;
}

// The stage-3 figures, where the numbers stood under the search's bands
// and grid (beyond the heads the grid comes near) or on the slip: two
// slopes with a berm and 14 members, 16 members 1.0 m apart on a 15 m
// slope, and sections sampled from the family. Each figure of the
// stage drawn once as the print draws it (the resistance list's and the
// check's result), as the Word report draws it and as the window does: no
// number under a band, a grid cell or a value's box drawn after it, nor a
// line drawn after it across it; and each number its own member's.
TEST(MemberNumberFamily, NoNumberUnderTheStageThreeSearch) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(138);
  struct Case {
    const char* name;
    const char* stem;
    Shape shape;
  };
  const Case cases[] = {
      {"two slopes", "two", {true, 14, 1.0, 1.0, 20, 45, 6, 0, 14}},
      {"sixteen", "sixteen", {false, 15, 1.0, 1.0, 20, 45, 6, 0, 16}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // And sections sampled from the family's shapes whose members' heads
  // the search's grid comes near: one slope or two, 8 to 20 m high, 1:0.5
  // to 1:1.5, 5 to 16 members 1 to 2.5 m apart at 5° to 30°, 4 to 8 m long.
  std::vector<std::string> names, stems;
  for (int i = 0; i < 10; ++i) {
    Shape sh;
    sh.two = Pick(rng, 0, 1) == 1;
    sh.h = Uniform(rng, 8, 20);
    sh.n = Uniform(rng, 0.5, 1.5);
    sh.spacing = Uniform(rng, 1.0, 2.5);
    sh.angle = Uniform(rng, 5, 30);
    sh.width = Uniform(rng, 30, 60);
    sh.length = Uniform(rng, 4, 8);
    sh.count = Pick(rng, 5, 16);
    names.push_back("sampled " + std::to_string(i));
    stems.push_back("sampled_" + std::to_string(i));
    all.push_back({nullptr, nullptr, sh});
  }
  for (size_t i = 0; i < names.size(); ++i) {
    all[std::size(cases) + i].name = names[i].c_str();
    all[std::size(cases) + i].stem = stems[i].c_str();
  }
  for (const Case& k : all) {
    SCOPED_TRACE(k.name);
    Generated g = Make(rng, k.shape);
    if (k.name == cases[0].name || k.name == cases[1].name) {
      ASSERT_EQ(g.members.size(), static_cast<size_t>(k.shape.count));
    }
    if (g.members.size() < 2) continue;  // a face too short for two
    SCOPED_TRACE(g.what);
    FamilyCase f(g);
    ASSERT_TRUE(RunStageThree(f, g));
    const std::string stem = k.stem;
    int numbers = 0;
    for (const char* frame : {"画面表示第３常時", "ステージ3"}) {
      CRecordingDC dc;
      dc.SetMapMode(MM_TWIPS);
      {
        CViewLabelScope labels(&dc);
        f.manage.GetStageObject(3)->DrawPrintFrame(&dc, f.get()->GetViewInf(), frame,
                                                   CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      }
      for (const std::string& fault : membernumbers::CoveredNumbers(dc.Ops(), true, &numbers))
        ADD_FAILURE() << "printed " << frame << ": " << fault;
      for (const std::string& fault : membernumbers::Faults(membernumbers::FromRecording(dc.Ops(), true)))
        ADD_FAILURE() << "printed " << frame << ": " << fault;
    }
    {
      // The page for a person to look at.
      const std::string pdf = Folder() + "/stage3_" + stem + ".pdf";
      CQtPdfDC page(pdf.c_str(), 210, 297, 600);
      ASSERT_TRUE(page.IsOpen());
      page.SetPrinting(true);
      page.SetMapMode(MM_TWIPS);
      f.manage.GetStageObject(3)->DrawPrintFrame(&page, f.get()->GetViewInf(), "画面表示第３常時",
                                                 CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      f.manage.GetStageObject(3)->DrawPrintFrame(&page, f.get()->GetViewInf(), "ステージ3",
                                                 CRect(1134, -8000, 1134 + 9638, -8000 - 5386));
      ASSERT_TRUE(page.Close());
    }
    for (const char* name : {"DANMEN_RESISTANCE_NA", "DANMEN_ARRANGE", "DANMEN_RESULT_N"}) {
      membernumbers::PictureDesktop pictures;
      CBitmap picture;
      const membernumbers::PictureDC* drawn =
          membernumbers::DrawWordPicture(pictures, f.manage, f.get(), 3, name, picture);
      ASSERT_TRUE(drawn) << name;
      plat::WriteFileBytes((Folder() + "/stage3_" + stem + "_" + name + ".png").c_str(), plat::EncodePng(picture));
      for (const std::string& fault : membernumbers::CoveredNumbers(drawn->Ops(), false, &numbers))
        ADD_FAILURE() << "Word " << name << ": " << fault;
    }
    membernumbers::PictureDC window(1200, 800, RGB(255, 255, 255));
    {
      ViewInf view;
      f.get()->GetDrawingArea(&view);
      view.m_pDC = &window;
      view.m_width = 1200;
      view.m_height = 800;
      view.m_centerX = 600;
      view.m_centerY = 400;
      view.m_marginX = view.m_marginY = 30;
      view.CalcScale();
      window.SetBkMode(TRANSPARENT);
      CViewLabelScope labels(&view);
      f.get()->Draw(&view, 3, 1);
      f.manage.Draw(&view);
    }
    plat::WriteFileBytes((Folder() + "/stage3_" + stem + "_window.png").c_str(), plat::EncodePng(window.ToBitmap()));
    for (const std::string& fault : membernumbers::CoveredNumbers(window.Ops(), false, &numbers))
      ADD_FAILURE() << "window: " << fault;
    EXPECT_GT(numbers, 3);
  }
}

}  // namespace
