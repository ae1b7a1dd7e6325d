// A search's contour shown in a figure's model while the figure is drawn,
// and the one shown before put back: at the figure's end (Restore), where a
// failure to make that contour again fails the figure, or, where making
// either contour fails or the figure does, as well as it can. Each way of
// showing a model chooses it before it makes its contour, so that the model
// shown before is the one kept (the project keeps it) even where its
// contour cannot be made again.
#pragma once

#include <functional>
#include <utility>

class ContourShown {
 public:
  // `show(true)` shows the figure's model, `show(false)` the one shown
  // before; without `on`, neither.
  ContourShown(std::function<void(bool)> show, bool on) : m_show(std::move(show)), m_on(on) {
    if (!m_on) return;
    try {
      m_show(true);
    } catch (...) {
      PutBack();
      throw;
    }
  }
  void Restore() {
    if (!m_on) return;
    m_on = false;
    m_show(false);
  }
  ~ContourShown() { PutBack(); }
  ContourShown(const ContourShown&) = delete;
  ContourShown& operator=(const ContourShown&) = delete;

 private:
  // A destructor lets no failure out.
  void PutBack() noexcept {
    if (!m_on) return;
    m_on = false;
    try {
      m_show(false);
    } catch (...) {
    }
  }
  std::function<void(bool)> m_show;
  bool m_on;
};
