// The start-up picture, shown while the main frame is being made and taken
// down at the end of its creation. At most one exists.
#pragma once

#include <functional>

#include "platform/core/bitmap.h"
#include "platform/core/window.h"

class CSplashWnd : public CWnd {
 public:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 300;

  // Whether the splash window may show (the application decides at start).
  static void EnableSplashScreen(bool enable);
  // When permitted and none exists: made and shown at once.
  static void ShowSplashScreen(CWnd* parent);
  // Destroys the one that exists.
  static void HideSplashScreen();
  // The one that exists (null when none).
  static CSplashWnd* Current();
  // How many were shown since the program started (for tests).
  static int ShownCount();

  const CBitmap& Picture() const { return m_bitmap; }
  // How the desktop shows and takes down the window (none: headless).
  using Presenter = std::function<void(const CSplashWnd& splash, bool show)>;
  static void SetPresenter(Presenter presenter);

 private:
  CSplashWnd() = default;
  bool Create(CWnd* parent);
  CBitmap m_bitmap;
};
