// The registered slips' letters of the stage-1 search figure, printed (the
// figure of the search result page, in its frame of the page) and in the
// Word report (the search picture as the report asks for it): one rule in
// both, by one path. Each letter within one and a half of its heights of
// its own arc and at most nine tenths as far from it as from any other, or
// joined to it by a short line that crosses nothing
// (tests/desktop/slip_letters.h), and no letter or line over the search's
// drawing, its grid's cells and its values, in either medium, as in the
// window: a search whose lowest row of centres stands on the crest, three
// slips registered that enter the crest under it; and the example
// with its own slips and with those readers compared the print and Word on.
// The pages and pictures are left in desktop_out/search_letters/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/desktop/registered_slips.h"
#include "tests/desktop/slip_letters.h"
#include "tests/support/cut_section.h"

namespace search_letters_test {

using figurelabels::SlipCircles;

std::string Folder() {
  const std::string folder = desktop_test::OutputDir() + "/search_letters";
  std::filesystem::create_directories(folder);
  return folder;
}

// The letters (and their lines) of a recording that stand over the search's
// drawing: a grid cell (its grey outline) or a value (its text), down the
// page; `letters` counts the letters.
std::vector<std::string> OverSearch(const std::vector<DrawOp>& ops, bool yUp, int* letters) {
  const int sign = yUp ? -1 : 1;
  std::vector<CRect> cells, values;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Polyline && op.pen.color == RGB(180, 180, 180) && op.pts.size() == 5) {
      CRect r(op.pts[0].x, op.pts[0].y * sign, op.pts[0].x, op.pts[0].y * sign);
      for (const CPoint& p : op.pts) {
        r.left = std::min<int>(r.left, p.x), r.right = std::max<int>(r.right, p.x);
        r.top = std::min<int>(r.top, p.y * sign), r.bottom = std::max<int>(r.bottom, p.y * sign);
      }
      cells.push_back(r);
    }
    if (op.kind == DrawOp::Kind::Text && figurelabels::IsValueFont(op.font) &&
        op.text.str().find('.') != std::string::npos) {
      DrawOp down = op;
      down.pts.front().y *= sign;
      values.push_back(figurelabels::TextBox(down));
    }
  }
  auto overlaps = [](const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  std::vector<std::string> faults;
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    const bool letter = figurelabels::IsSlipLetter(op);
    const bool line = op.kind == DrawOp::Kind::Line && op.pen.color == RGB(255, 0, 0) && op.pen.style == PS_SOLID;
    if (!letter && !line) continue;
    if (letter) ++*letters;
    std::string what = letter ? "letter " + op.text.str() : "a letter's line";
    if (letter) {
      DrawOp down = op;
      down.pts.front().y *= sign;
      CRect box = figurelabels::TextBox(down);
      box.DeflateRect(1, 1);
      for (const CRect& c : cells)
        if (overlaps(box, c)) {
          faults.push_back(what + " over a cell of the search's grid");
          break;
        }
      for (const CRect& v : values)
        if (overlaps(box, v)) {
          faults.push_back(what + " over a value of the search");
          break;
        }
      continue;
    }
    const CPoint a(op.pts[0].x, op.pts[0].y * sign), b(op.pts[1].x, op.pts[1].y * sign);
    for (const CRect& v : values)
      if (figurelabels::Crosses(a, b, v)) {
        faults.push_back(what + " across a value of the search");
        break;
      }
  }
  return faults;
}

// The printed search figure ("画面表示第１常時", in its frame of the result
// page) on a recording in the page's twips, and the search picture of the
// Word report (960 by 680 asked), each held to the rule; `stem` names what
// is left for a person.
void ExpectBothMedia(CStageManage& manage, CCase* c, const SlipCircles& circles, const std::string& stem) {
  int letters = 0;
  {
    SCOPED_TRACE("print");
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    dc.SetPrinting(true);
    manage.GetStageObject(1)->DrawPrintFrame(&dc, c->GetViewInf(), "画面表示第１常時", CRect(100, -500, 9500, -8800));
    for (const std::string& fault :
         sliplabels::RecordingFaults(dc.Ops(), true, circles, sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << "print: " << fault;
    for (const std::string& fault : OverSearch(dc.Ops(), true, &letters)) ADD_FAILURE() << "print: " << fault;
  }
  {
    SCOPED_TRACE("Word");
    CStagePrintWord writer;
    writer.SetCase(c);
    writer.SetViewInf(c->GetViewInf());
    writer.m_nStage = 1;
    const figurelabels::RecordedWordPicture picture =
        figurelabels::RecordWordPicture(writer, "DANMEN_ISOLINE_N", CRect(0, 0, 960, 680));
    ASSERT_TRUE(picture.made && picture.drawing);
    plat::WriteFileBytes((Folder() + "/" + stem + "_word.png").c_str(), plat::EncodePng(picture.picture));
    for (const std::string& fault :
         figurelabels::SlipLetterFaults(*picture.drawing, circles, sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << "Word: " << fault;
    for (const std::string& fault : OverSearch(picture.drawing->Ops(), false, &letters))
      ADD_FAILURE() << "Word: " << fault;
  }
  EXPECT_EQ(letters, 6) << "three letters in each medium";
}

TEST(SearchLetters, OffTheSearchAndAtTheirArcsWhereTheCentresStandOnTheCrest) {
  plat::ScopedHeadlessUi ui;
  // Centres 3 m apart from 6 to 18 m across, the lowest row on the crest.
  cut_section::Section s(cut_section::Grid{6, 18, 3, 20, 29, 3, 8, 20, 3});
  CRepEngine* e = s.Engine();
  ASSERT_TRUE(e->CalcLoop(nullptr, s.c.get()));
  // Three slips entering the crest under the grid's lowest row three metres
  // apart and leaving the face at one point, registered as A, B and C.
  CStg1Engine* stg1 = s.c->GetStg1EnginePtr();
  stg1->SetRepeat(1);
  const SlipCircles circles{{{19.20, 29.15, 15.25}, {20.95, 27.05, 12.61}, {22.70, 24.95, 10.01}}};
  ASSERT_TRUE(registeredslips::Register(s.c.get(), circles, cut_section::GroundY));
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  CStageManage manage;
  manage.SetCasePtr(s.c.get());
  manage.SetStage(1);
  ExpectBothMedia(manage, s.c.get(), figurelabels::RegisteredCircles(s.c.get()), "crest_grid");
  CSpSuberi::SetShowABC(showABC);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(SearchLetters, AtTheirArcsInPrintAndWordOnTheExample) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  struct Row {
    const char* what;
    SlipCircles circles;  // none: the example's own
  };
  const Row rows[] = {
      {"the example's own slips", {}},
      {"a third entering between two a metre apart", {{{24, 26, 12}, {24, 30, 15}, {20, 26, 12}}}},
      {"two entering together, a third from the berm", {{{24, 26, 12}, {24, 30, 15}, {22, 30, 15}}}},
      {"the crest ends under the load, two crossing above the toe", {{{20, 26, 15}, {24, 36, 24}, {22, 34, 21}}}},
      {"leaving the crest at the drawing's frame", {{{18, 36, 24}, {18, 32, 21}, {20, 36, 24}}}},
  };
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(registeredslips::Register(c, row.circles));
    ExpectBothMedia(*manager, c, figurelabels::RegisteredCircles(c), "example_" + std::to_string(&row - rows));
  }
  CSpSuberi::SetShowABC(showABC);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  example.app.ExitInstance();
}

}  // namespace search_letters_test
