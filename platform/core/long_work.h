// One long work at a time. A print, a Word output, a calculation or a
// comparison table lets the waiting events through while it runs (the poll
// of its progress window), so that its window is repainted and its stop
// button can be pressed. Nothing else may start under it: what arrives at
// the main window through those events (a menu command, a tool-bar button,
// a case chosen, the window closed) is refused with a word to the person,
// and what the program posted to the main window waits until the work has
// ended. The desktop makes the work's window modal besides, so that only
// its stop button takes the person's input.
#pragma once

#include <functional>

#include "platform/core/cstring.h"

class CWnd;

namespace plat {

// A long work under way for the lifetime of the object (works may nest:
// a calculation's poll inside an output's; the outermost one is told).
class LongWork {
 public:
  // caption: what the work's window says ("印刷中", "Word出力中", "計算中");
  // stopText: its stop button ("中止", "キャンセル"). stopWindow and stopId
  // name the work's own stop when it is a control of a dialog (a button that
  // reads "中止" while the work runs): that control alone takes the person's
  // input during the work, and the dialog is the work's stop window while it
  // is created and visible. The window outlives the work.
  LongWork(const CString& caption, const CString& stopText, const CWnd* stopWindow = nullptr, int stopId = 0);
  ~LongWork();
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;
};

// A long work is under way.
bool IsLongWorkUnderWay();

// The control (of the window) is the stop of a work under way.
bool IsLongWorkStop(const CWnd* window, int controlId);
// The window holds the stop of a work under way (the desktop lets the
// person's input reach it).
bool IsLongWorkStopWindow(const CWnd* window);

// A stop window of the work under way shows: a progress window of the
// user-interface services, or the dialog that holds the work's stop. While
// none shows, the person's input waits (and is dropped once the work ends).
bool LongWorkStopShows();

// What a progress window of the user-interface services holds while it is
// on the screen: the window counts as a shown stop window (LongWorkStopShows)
// from Set(true) to Set(false) or its end.
class ShownStopMark {
 public:
  ShownStopMark() = default;
  ~ShownStopMark() { Set(false); }
  ShownStopMark(const ShownStopMark&) = delete;
  ShownStopMark& operator=(const ShownStopMark&) = delete;
  void Set(bool shown);

 private:
  bool shown_ = false;
};

// Around the dispatch of the waiting events (the user-interface services'
// pump): while a long work is under way, what is dispatched meanwhile comes
// from the person or the event queue, never from the work itself.
class LongWorkEvents {
 public:
  LongWorkEvents();
  ~LongWorkEvents();
  LongWorkEvents(const LongWorkEvents&) = delete;
  LongWorkEvents& operator=(const LongWorkEvents&) = delete;

 private:
  bool counted_ = false;
};

// The events a long work lets through are being dispatched.
bool InLongWorkEvents();

// The code of the work itself runs within, though it was reached through
// the events (the work's stop pressed, its own questions): what it does and
// asks is not refused as the person's requests are, until a nested pump.
class LongWorkOwnCode {
 public:
  LongWorkOwnCode();
  ~LongWorkOwnCode();
  LongWorkOwnCode(const LongWorkOwnCode&) = delete;
  LongWorkOwnCode& operator=(const LongWorkOwnCode&) = delete;

 private:
  int depth_;
};

// What the person is told of a request refused while a long work runs:
// closing the program, or anything else.
CString LongWorkRefusalText(bool closing);

// Refuses a request that arrived through a long work's events: tells the
// person (LongWorkRefusalText, once a dispatch of the events) and answers
// true. False, and nothing told, outside those events.
bool RefuseDuringLongWork(bool closing = false);

// The person's input to a control of a window (a click, a choice, a key,
// the window's close box) as it arrives through a long work's events:
// refused as RefuseDuringLongWork refuses (true), unless the control is the
// work's own stop (IsLongWorkStop). False, nothing told, outside the events.
bool RefuseInputDuringLongWork(const CWnd* window, int controlId);

// Runs once the outermost long work under way has ended (at once when none
// is); a later call with the same owner replaces the earlier one, and
// DropWhenLongWorkEnds forgets the owner's (an object going away). What
// runs at the end runs as the work's object goes: one that runs out of
// memory is told (TellOutOfMemory) and the others still run.
void WhenLongWorkEnds(const void* owner, std::function<void()> run);
void DropWhenLongWorkEnds(const void* owner);

}  // namespace plat
