#include "platform/core/long_work.h"

#include <new>
#include <utility>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace plat {

namespace {
// The works under way, outermost first; the user-interface thread's alone.
struct Work {
  CString caption;
  CString stopText;
  const CWnd* stopWindow = nullptr;
  int stopId = 0;
};
std::vector<Work>& Works() {
  static std::vector<Work> works;
  return works;
}
int g_eventDepth = 0;
// The progress windows on the screen.
int g_shownStops = 0;
// A refusal was told in the dispatch under way.
bool g_told = false;

std::vector<std::pair<const void*, std::function<void()>>>& Waiting() {
  static std::vector<std::pair<const void*, std::function<void()>>> waiting;
  return waiting;
}
}  // namespace

LongWork::LongWork(const CString& caption, const CString& stopText, const CWnd* stopWindow, int stopId) {
  const bool first = Works().empty();
  Works().push_back({caption, stopText, stopWindow, stopId});
  if (first) Ui().LongWorkBegins();
}

LongWork::~LongWork() {
  // The person's input that waited through the work is dropped while the
  // work is still under way: it was meant for windows as they were before,
  // and nothing runs after the work because of a click made under it; what
  // comes after the end is the person's to the windows as they are.
  if (Works().size() == 1) {
    try {
      Ui().DropHeldInput();
    } catch (const std::bad_alloc&) {
      TellOutOfMemory();
    } catch (...) {
      // What a window's event threw ends that event alone.
    }
  }
  Works().pop_back();
  if (!Works().empty()) return;
  // What waited for the work runs now, each once; what it starts may ask to
  // wait again, for a work it began itself. Nothing may leave a destructor:
  // a call that runs out of memory is told, and the rest still run.
  auto waiting = std::move(Waiting());
  Waiting().clear();
  for (auto& [owner, run] : waiting) {
    try {
      if (run) run();
    } catch (const std::bad_alloc&) {
      TellOutOfMemory();
    } catch (...) {
      // Another failure of one call ends that call alone.
    }
  }
}

bool IsLongWorkUnderWay() { return !Works().empty(); }

bool IsLongWorkStop(const CWnd* window, int controlId) {
  if (!window || controlId == 0) return false;
  for (const Work& work : Works())
    if (work.stopWindow == window && work.stopId == controlId) return true;
  return false;
}

bool IsLongWorkStopWindow(const CWnd* window) {
  if (!window) return false;
  for (const Work& work : Works())
    if (work.stopWindow == window) return true;
  return false;
}

bool LongWorkStopShows() {
  if (!IsLongWorkUnderWay()) return false;
  if (g_shownStops > 0) return true;
  for (const Work& work : Works()) {
    if (!work.stopWindow || !work.stopWindow->IsWindowVisible()) continue;
    const auto* dialog = dynamic_cast<const CDialog*>(work.stopWindow);
    if (!dialog || (dialog->IsCreated() && !(dialog->HasEnded() && !dialog->IsModeless()))) return true;
  }
  return false;
}

void ShownStopMark::Set(bool shown) {
  if (shown == shown_) return;
  g_shownStops += shown ? 1 : -1;
  shown_ = shown;
}

LongWorkEvents::LongWorkEvents() : counted_(IsLongWorkUnderWay()) {
  if (!counted_) return;
  if (g_eventDepth++ == 0) g_told = false;
}

LongWorkEvents::~LongWorkEvents() {
  if (counted_) --g_eventDepth;
}

bool InLongWorkEvents() { return g_eventDepth > 0 && IsLongWorkUnderWay(); }

LongWorkOwnCode::LongWorkOwnCode() : depth_(g_eventDepth) { g_eventDepth = 0; }

LongWorkOwnCode::~LongWorkOwnCode() { g_eventDepth = depth_; }

CString LongWorkRefusalText(bool closing) {
  const Work work = Works().empty() ? Work{"処理中", "中止"} : Works().front();
  if (closing) return Format("%sです。「%s」で止めてから終了してください。", work.caption.c_str(), work.stopText.c_str());
  return Format("%sです。終わるまでお待ちください。\n止めるときは「%s」を押してください。", work.caption.c_str(),
                work.stopText.c_str());
}

bool RefuseDuringLongWork(bool closing) {
  if (!InLongWorkEvents()) return false;
  // One word for what one dispatch of the events brought (a click and the
  // messages it sends).
  if (!g_told) {
    g_told = true;
    Ui().MessageBox(LongWorkRefusalText(closing), Ui().AppTitle(), MB_OK | MB_ICONINFORMATION);
  }
  return true;
}

bool RefuseInputDuringLongWork(const CWnd* window, int controlId) {
  if (!InLongWorkEvents() || IsLongWorkStop(window, controlId)) return false;
  return RefuseDuringLongWork();
}

void WhenLongWorkEnds(const void* owner, std::function<void()> run) {
  if (!IsLongWorkUnderWay()) {
    if (run) run();
    return;
  }
  for (auto& [who, what] : Waiting())
    if (who == owner) {
      what = std::move(run);
      return;
    }
  Waiting().emplace_back(owner, std::move(run));
}

void DropWhenLongWorkEnds(const void* owner) {
  auto& waiting = Waiting();
  for (auto it = waiting.begin(); it != waiting.end();)
    it = it->first == owner ? waiting.erase(it) : it + 1;
}

}  // namespace plat
