// A switch held at a value while a piece of work runs (a window open, a
// figure drawn without something), and given the value it had back when the
// work ends, however it ends: a failure in between (memory that runs out as
// a window opens, say) leaves nothing switched.
#pragma once

template <class T>
class HeldSwitch {
 public:
  HeldSwitch(T& value, T held) : value_(value), saved_(value) { value_ = held; }
  ~HeldSwitch() { value_ = saved_; }
  HeldSwitch(const HeldSwitch&) = delete;
  HeldSwitch& operator=(const HeldSwitch&) = delete;

 private:
  T& value_;
  T saved_;
};
