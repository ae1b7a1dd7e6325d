#include "platform/core/ui.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <new>

#include "platform/core/long_work.h"

namespace {
UiServices* g_ui = nullptr;

CString& TitleStore() {
  static CString title;
  return title;
}

HeadlessUi& DefaultUi() {
  static HeadlessUi ui;
  return ui;
}

// The button Enter would press: the default button the type names
// (MB_DEFBUTTON2, MB_DEFBUTTON3), else the first.
int DefaultButton(UINT type) {
  static const int kButtons[][3] = {
      {IDOK, 0, 0},           {IDOK, IDCANCEL, 0}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0},    {IDRETRY, IDCANCEL, 0}};
  const UINT kind = type & MB_TYPEMASK;
  if (kind >= sizeof kButtons / sizeof kButtons[0]) return IDOK;
  const UINT index = (type & MB_DEFMASK) >> 8;
  if (index < 3 && kButtons[kind][index] != 0) return kButtons[kind][index];
  return kButtons[kind][0];
}
}  // namespace

int HeadlessUi::MessageBox(const CString& text, const CString& caption, UINT type) {
  MessageBoxCall call{text, caption, type, 0};
  if (!answers_.empty()) {
    call.answer = answers_.front();
    answers_.pop_front();
  } else if (answerer_) {
    call.answer = answerer_(call);
  } else {
    call.answer = DefaultButton(type);
  }
  shown_.push_back(call);
  return call.answer;
}

namespace {
// Records every call in the shared record that the headless UI keeps.
class HeadlessProgressWindow : public ProgressWindow {
 public:
  explicit HeadlessProgressWindow(std::shared_ptr<ProgressRecord> record) : record_(std::move(record)) {}
  void Create(const CRect& normal) override {
    record_->created = true;
    record_->normal = normal;
    record_->rect = normal.IsRectEmpty() ? CRect(0, 0, 310, 110) : normal;
  }
  void GetWindowRect(CRect* rc) const override { *rc = record_->rect; }
  void MoveWindow(const CRect& rc) override { record_->rect = rc; }
  void ShowWindow(bool show) override {
    record_->shown = show;
    shown_.Set(show);
  }
  void SetBarRange(int upper) override { record_->barUpper = upper; }
  void SetBarPos(int pos) override { record_->barPos = pos; }
  void SetTexts(const CString& timeText, const CString& percentText) override {
    record_->timeText = timeText;
    record_->percentText = percentText;
    ++record_->textUpdates;
  }
  void SetLabels(const CString& caption, const CString& cancelText) override {
    record_->caption = caption;
    record_->cancelText = cancelText;
  }
  void Destroy() override {
    record_->destroyed = true;
    record_->shown = false;
    shown_.Set(false);
  }
  ~HeadlessProgressWindow() override { record_->onCancel = nullptr; }

 private:
  std::shared_ptr<ProgressRecord> record_;
  plat::ShownStopMark shown_;
};
}  // namespace

std::unique_ptr<ProgressWindow> HeadlessUi::CreateProgressWindow(std::function<void()> onCancel) {
  auto record = std::make_shared<ProgressRecord>();
  record->onCancel = std::move(onCancel);
  progress_.push_back(record);
  return std::make_unique<HeadlessProgressWindow>(record);
}

bool HeadlessUi::PressProgressCancel() {
  for (auto it = progress_.rbegin(); it != progress_.rend(); ++it) {
    ProgressRecord& r = **it;
    if (!r.created || r.destroyed || !r.onCancel) continue;
    // The work's stop: what it asks is the work's own.
    const plat::LongWorkOwnCode own;
    r.onCancel();
    return true;
  }
  return false;
}

bool HeadlessUi::PressProgressClose() {
  for (auto it = progress_.rbegin(); it != progress_.rend(); ++it) {
    ProgressRecord& r = **it;
    if (!r.created || r.destroyed) continue;
    // The close box does nothing while the work runs: the window stays.
    ++r.closeRequests;
    return true;
  }
  return false;
}

int HeadlessUi::HeldInputCount() const {
  int n = 0;
  for (const auto* queue : {&events_, &held_})
    for (const Event& ev : *queue) n += ev.person ? 1 : 0;
  return n;
}

void HeadlessUi::DropHeldInput() {
  const auto isPerson = [](const Event& ev) { return ev.person; };
  std::erase_if(events_, isPerson);
  held_.clear();
}

void HeadlessUi::PumpMessages() {
  const plat::LongWorkEvents events;
  ++pumps_;
  if (cancelAtPump_ != 0 && pumps_ >= cancelAtPump_) {
    cancelAtPump_ = 0;
    PressProgressCancel();
  }
  // What this pump passes over goes back before what was queued meanwhile,
  // in its order, whatever way the pump ends.
  struct GiveBack {
    HeadlessUi& ui;
    size_t mark;
    ~GiveBack() {
      // A work that ended meanwhile dropped what was held.
      mark = std::min(mark, ui.held_.size());
      ui.events_.insert(ui.events_.begin(), std::make_move_iterator(ui.held_.begin() + static_cast<std::ptrdiff_t>(mark)),
                        std::make_move_iterator(ui.held_.end()));
      ui.held_.erase(ui.held_.begin() + static_cast<std::ptrdiff_t>(mark), ui.held_.end());
    }
  } giveBack{*this, held_.size()};
  size_t n = events_.size();
  for (size_t i = 0; i < n && !events_.empty(); ++i) {
    Event ev = std::move(events_.front());
    events_.pop_front();
    if (ev.person && plat::IsLongWorkUnderWay() && !plat::LongWorkStopShows()) {
      held_.push_back(std::move(ev));
      continue;
    }
    if (ev.run) ev.run();
  }
}

namespace plat {
UiServices& Ui() { return g_ui ? *g_ui : DefaultUi(); }
void SetUi(UiServices* ui) { g_ui = ui; }
void SetApplicationTitle(const CString& title) { TitleStore() = title; }
CString ApplicationTitle() { return TitleStore(); }
}  // namespace plat

int AfxMessageBox(const CString& text, UINT type, UINT) {
  auto& ui = plat::Ui();
  return ui.MessageBox(text, ui.AppTitle(), type);
}

CWnd* AfxGetMainWnd() { return plat::Ui().MainWindow(); }

namespace {
// Enough for the message box of either interface (its window, texts and
// the record of a headless one) to be made when every other allocation
// fails; taken as the program is loaded, before any memory can run out.
constexpr std::size_t kReserveBytes = std::size_t{4} << 20;
// After a message the memory runs as short as before, less what the message
// kept (its record, what the interface made on first use): the reserve is
// taken back a little smaller then, as much as is free to within a grain,
// down to half of it.
constexpr std::size_t kReserveLeast = kReserveBytes / 2;
constexpr std::size_t kReserveGrain = 256;
std::atomic<void*> g_reserve{::operator new(kReserveBytes, std::nothrow)};
std::atomic<std::size_t> g_reserveBytes{g_reserve.load() ? kReserveBytes : 0};

// Hands the reserve back to the heap.
void FreeReserve() noexcept {
  g_reserveBytes.store(0);
  ::operator delete(g_reserve.exchange(nullptr));
}

// Holds a block of bytes as the reserve in place of the one held (if any);
// false, with the old reserve kept, when there is no room for it.
bool TakeReserve(std::size_t bytes) noexcept {
  void* block = ::operator new(bytes, std::nothrow);
  if (!block) return false;
  FreeReserve();
  g_reserve.store(block);
  g_reserveBytes.store(bytes);
  return true;
}

void Show(const char* text, UINT type) noexcept {
  FreeReserve();
  try {
    AfxMessageBox(text, type);
  } catch (...) {
    // Not even the reserve was enough: the program goes on untold.
  }
  if (TakeReserve(kReserveBytes)) return;
  // The largest block there is room for, between the least and the whole.
  std::size_t fits = 0, tooBig = kReserveBytes;
  for (std::size_t low = kReserveLeast; tooBig - low > kReserveGrain;) {
    const std::size_t bytes = low + (tooBig - low) / 2;
    if (void* probe = ::operator new(bytes, std::nothrow)) {
      ::operator delete(probe);
      fits = low = bytes;
    } else {
      tooBig = bytes;
    }
  }
  if (fits == 0 || !TakeReserve(fits)) TakeReserve(kReserveLeast);
}
}  // namespace

namespace plat {
void KeepMemoryReserve() noexcept {
  if (g_reserveBytes.load() < kReserveBytes) TakeReserve(kReserveBytes);
}

std::size_t MemoryReserveBytes() noexcept { return g_reserveBytes.load(); }

void TellOutOfMemory() noexcept { Show(kOutOfMemoryText, MB_OK | MB_ICONSTOP); }

void TellOutOfMemory(const char* text) noexcept { Show(text, MB_OK | MB_ICONEXCLAMATION); }
}  // namespace plat
