// The view in stage 1 with the search's result list open, painted offscreen
// as the window paints it: a move to another row of the list draws the new
// row's circle over the picture kept under the old one, and that picture is
// the very one the whole drawing gives (no old circle left, nothing else
// changed), for moves and after every change that draws the whole again.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/main_messages.h"
#include "platform/qt/qt_dc.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"
#include "tests/support/shell_fixture.h"

namespace {

constexpr int kWidth = 900, kHeight = 620;

struct Painted {
  QImage image;
  size_t primitives = 0;  // what the paint drew
};

// Pixels that differ; every pixel when the sizes differ.
long Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return static_cast<long>(a.width()) * a.height() + 1;
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class ViewMarkedCircle : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The cut of the test sections and its circle search, run on case 1.
    cut_section::Section section{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
    ActiveCase()->Copy(section.c.get());
    ActiveCase()->SetArea(-5, 85, 30, -22);
    ASSERT_TRUE(Rep()->CalcLoop(nullptr, ActiveCase()));
    Manager()->SetComid(1, 0);
    // The stage-1 command marks the list open while its dialog runs.
    ActiveCase()->GetStg1EnginePtr()->EnkoShow = true;
    ASSERT_GT(Rep()->GetSerialSize(), 20);
    View()->Resize(kWidth, kHeight);
    View()->OnZoomAll();
  }
  CRepEngine* Rep() const { return ActiveCase()->GetStg1RepEng(); }
  // What the list does when another row becomes active.
  void MoveTo(int row) {
    CRepPoint* p = Rep()->GetSerialAt(row);
    Rep()->SetRepPointSelect(p);
    ActiveCase()->SetSuberiRep(p->GetSlide()->TransSpSlide(0xFFFFFFFF));
    frame_->SendMessage(UM_REDRAW_MARK, 0, 0);
  }
  // A repaint on a fresh back buffer of the window's size, as the window's.
  Painted Paint() {
    CRect rc;
    View()->GetClientRect(&rc);
    CQtImageDC dc(rc.Width(), rc.Height());
    dc.SetRecording(true);
    View()->Paint(&dc);
    return {dc.Image().copy(), dc.Recorded().size()};
  }
  // The whole section drawn again.
  Painted Whole() {
    View()->Invalidate(TRUE);
    return Paint();
  }
};

// Down the list and back, with the slice information and the soil table
// (both drawn over the circle, the first of the circle's own slices) on and
// off: each move draws a few of the primitives the whole drawing draws, and
// its picture is the whole drawing's to the pixel.
TEST_F(ViewMarkedCircle, AMoveDrawsTheNewCircleAloneAndShowsWhatTheWholeDrawingShows) {
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "slice information and soil table on" : "nothing over the circle");
    View()->m_ShowInfo.Show = View()->m_ShowInfo.Number = View()->m_ShowInfo.Weight = over ? 1 : 0;
    View()->m_bShowDositu = over ? 1 : 0;
    MoveTo(0);
    const Painted first = Whole();
    ASSERT_GT(first.primitives, 300u);
    first.image.save(QString::fromStdString(desktop_test::OutputDir() + (over ? "/view_marked_over.png" : "/view_marked.png")));
    // Moves one after another, none checked by a whole drawing: each puts
    // back the picture the whole drawing kept, not the last move's.
    Painted last;
    for (const int row : {7, 8, 19, 3, 0}) {
      MoveTo(row);
      last = Paint();
    }
    EXPECT_EQ(Differing(last.image, first.image), 0);
    for (const int row : {12, 5, 19}) {
      SCOPED_TRACE(row);
      MoveTo(row);
      const Painted moved = Paint();
      const Painted whole = Whole();
      EXPECT_LT(moved.primitives * (over ? 1 : 5), whole.primitives);
      EXPECT_EQ(Differing(moved.image, whole.image), 0);
      EXPECT_GT(Differing(moved.image, first.image), 0);
    }
  }
}

// A change of anything but the circle, then a move before the window
// paints: the paint draws the whole section, as a whole drawing does.
TEST_F(ViewMarkedCircle, AMoveAfterAnotherChangeDrawsTheWholeSection) {
  CRepKey* key = Rep()->GetRepKey();
  ASSERT_NE(key, nullptr);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the contours switched off, the redraw command", [&] {
         key->m_bShowContour = 0;
         frame_->SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
       }},
      {"every listed circle shown, the redraw command", [&] {
         key->m_bDrawListed = 1;
         frame_->SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
       }},
      {"the window made smaller", [&] { View()->Resize(kWidth - 100, kHeight - 60); }},
      {"zoomed in at a point", [&] {
         View()->OnZoomIn();
         View()->OnLButtonDown(0, CPoint(300, 250));
       }},
      {"scrolled, no redraw asked", [&] { View()->ScrollToPosition(CPoint(View()->GetScrollPosition().x + 40, 30)); }},
  };
  int row = 1;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    MoveTo(row++);
    const Painted before = Whole();
    c.make();
    MoveTo(row++);
    const Painted got = Paint();
    const Painted whole = Whole();
    EXPECT_EQ(Differing(got.image, whole.image), 0);
    // The change shows: the picture kept before it would not do.
    MoveTo(row - 2);
    EXPECT_GT(Differing(Paint().image, before.image), 0);
  }
}

}  // namespace
