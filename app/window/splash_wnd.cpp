/*
 * Draws the start-up picture into a bitmap and runs the window that shows it through file-level
 * state: an enable flag, the owning pointer, a counter and a presenter callback. ShowSplashScreen
 * does nothing until EnableSplashScreen has set the flag. Create sizes the window to the picture
 * and calls the presenter with true; HideSplashScreen calls it with false.
 */
#include "app/window/splash_wnd.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "platform/core/dc.h"
#include "platform/core/desktop.h"

namespace {
bool g_enabled = false;
std::unique_ptr<CSplashWnd> g_splash;
int g_shown = 0;
CSplashWnd::Presenter g_presenter;

// The start-up picture: the product's name on the program's colours.
CBitmap DrawSplashPicture() {
  auto surface = plat::CreateImage(CSplashWnd::kWidth, CSplashWnd::kHeight, RGB(32, 72, 112));
  CDC& dc = surface->DC();
  // The pale band fills rows 200 to 299, so the version text at y 240 lies on it and is drawn in
  // black.
  dc.FillSolidRect(0, 200, CSplashWnd::kWidth, 100, RGB(207, 255, 207));
  CFont title, sub;
  title.CreateFont(40, 0, 0, 0, 700, 0, 0, 0, 128, 0, 0, 0, 0, "ＭＳ ゴシック");
  sub.CreateFont(18, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, "ＭＳ ゴシック");
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  CFont* old = dc.SelectObject(&title);
  dc.TextOut(30, 60, GetAppTitleStr());
  dc.SelectObject(&sub);
  dc.TextOut(32, 130, "切土のり面補強の設計");
  dc.SetTextColor(RGB(0, 0, 0));
  dc.TextOut(32, 240, GetAppVersionStr(-1));
  // The earlier font goes back in before title and sub are destroyed at the end of the scope.
  dc.SelectObject(old);
  return surface->Bitmap();
}
}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { g_enabled = enable; }

void CSplashWnd::ShowSplashScreen(CWnd* parent) {
  if (!g_enabled || g_splash) return;
  std::unique_ptr<CSplashWnd> splash(new CSplashWnd);
  if (!splash->Create(parent)) return;
  // Ownership moves only after Create succeeded, so Current() is still null while the presenter is
  // called from Create.
  g_splash = std::move(splash);
  ++g_shown;
}

void CSplashWnd::SetPresenter(Presenter presenter) { g_presenter = std::move(presenter); }

void CSplashWnd::HideSplashScreen() {
  if (!g_splash) return;
  g_splash->ShowWindow(SW_HIDE);
  // The presenter receives a reference, so it must run before the reset destroys the window.
  if (g_presenter) g_presenter(*g_splash, false);
  g_splash.reset();
}

CSplashWnd* CSplashWnd::Current() { return g_splash.get(); }
int CSplashWnd::ShownCount() { return g_shown; }

bool CSplashWnd::Create(CWnd* parent) {
  m_bitmap = DrawSplashPicture();
  if (m_bitmap.IsEmpty()) return false;
  SetParent(parent);
  SetClientSize(m_bitmap.Width(), m_bitmap.Height());
  SetWindowRect(CRect(0, 0, m_bitmap.Width(), m_bitmap.Height()));
  ShowWindow(SW_SHOW);
  UpdateWindow();
  if (g_presenter) g_presenter(*this, true);
  return true;
}
