// Controls that keep their places relative to the edges of a dialog the
// user sizes: each registered control follows the right or bottom edge or
// stretches with it, measured from the dialog's starting rectangle.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/window.h"

class CDialog;

class CResizeCtrl {
 public:
  virtual ~CResizeCtrl() = default;
  void Set(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool partialRedraw);
  void Resize(int dx, int dy);
  const CRect& GetRect() const { return rect_; }

 private:
  CWnd* control_ = nullptr;
  CWnd* parent_ = nullptr;
  bool moveX_ = false, moveY_ = false, growX_ = false, growY_ = false, partial_ = false;
  CRect rect_;
};

class CResizeManage {
 public:
  virtual ~CResizeManage();
  void Init(int left, int top, int right, int bottom, int minCx, int minCy, int maxCx, int maxCy);
  void AddCtrl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool partialRedraw);
  void Resize(const CRect* windowRect);
  // WM_SIZING (the proposed window rectangle) and WM_GETMINMAXINFO (the
  // track sizes answered) of a dialog being sized; a null lParam is ignored.
  void OnSizing(LPARAM lParam);
  void OnMinMax(LPARAM lParam) const;
  // The dialog's sizing messages come here from now on; they are answered
  // once Init has run.
  void Bind(CDialog* dlg);
  CSize GetMinSize() const { return min_; }
  CSize GetMaxSize() const { return max_; }
  int GetCount() const { return static_cast<int>(controls_.size()); }

 private:
  std::vector<CResizeCtrl*> controls_;
  CRect base_;
  CSize min_{0, 0};
  CSize max_{1500, 1000};
  bool ready_ = false;
};
