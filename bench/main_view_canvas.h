// What the benchmarks of the result list share: the Qt backend, offscreen
// unless a platform is named, and the program's view as the list sees it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>

#include "core/case/case.h"
#include "core/case/marked_picture.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/window.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"

namespace bench_view {

// Made once and kept to the end of the process (the windows of the
// libraries' registrations outlive the benchmarks).
inline plat::qt::Backend& Qt() {
  static int argc = 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* backend = new plat::qt::Backend(argc, nullptr);
  return *backend;
}

constexpr int kViewWidth = 1200, kViewHeight = 760;

// The program's view: a window that is marked for repainting, and a canvas
// whose repaint draws the case and its stage-1 search (the centre grid, the
// contours, the picked result, their labels) into the back buffer, as the
// main view draws the section in stage 1: after a change of the picked
// result alone (RedrawMark) the picture kept under it with the new one over it.
class View : public CWnd, public QObject {
 public:
  View(QWidget* frame, CCase* c) : c_(c), canvas_(plat::qt::MakeCanvas(frame, kViewWidth, kViewHeight)) {
    inf_.SetArea(-5, 45, 85, -25);
    inf_.m_width = kViewWidth;
    inf_.m_height = kViewHeight;
    inf_.m_centerX = kViewWidth / 2;
    inf_.m_centerY = kViewHeight / 2;
    inf_.CalcScale();
    inf_.m_pWnd = this;
    canvas_->installEventFilter(this);
    canvas_->show();
  }
  ViewInf* Inf() { return &inf_; }
  void Invalidate(BOOL erase = TRUE) override {
    picture_.Drop();
    CWnd::Invalidate(erase);
    canvas_->update();
  }
  void RedrawMark() {
    picture_.MarkChanged();
    CWnd::Invalidate(TRUE);
    canvas_->update();
  }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == canvas_ && event->type() == QEvent::Paint) Draw();
    return false;
  }

 private:
  void Draw() {
    ++paints_;
    CQtImageDC* dc = plat::qt::CanvasDC(canvas_);
    inf_.m_pDC = dc;
    CStg1Engine* stage1 = c_->GetStg1EnginePtr();
    if (picture_.Restore(dc, {})) {
      const CViewLabelScope labels(&inf_, picture_.Labels());
      stage1->DrawMark(&inf_);
    } else {
      dc->FillSolidRect(0, 0, kViewWidth, kViewHeight, RGB(255, 255, 255));
      c_->Draw(&inf_, 1, 1);
      const CViewLabelScope labels(&inf_);
      stage1->DrawUnderMark(&inf_, 1);
      if (stage1->DrawsMarkAlone() && labels.Labels()) picture_.Keep(dc, *labels.Labels(), {});
      stage1->DrawMark(&inf_);
    }
    inf_.m_pDC = nullptr;
  }

  CCase* c_;
  QWidget* canvas_;
  ViewInf inf_;
  CMarkedPicture picture_;
  int paints_ = 0;
};

}  // namespace bench_view
