// A progress bar of a dialog as the engine drives it: a range and a
// position. The engine's long loops take one from their dialog (or none);
// the desktop backend shows it, the headless control keeps what it was told.
#pragma once

class CProgressCtrl {
 public:
  virtual ~CProgressCtrl() = default;
  virtual void SetRange32(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
  }
  // Returns the previous position.
  virtual int SetPos(int pos) {
    const int old = pos_;
    pos_ = pos;
    return old;
  }
  int GetPos() const { return pos_; }
  void GetRange(int& lower, int& upper) const {
    lower = lower_;
    upper = upper_;
  }

 private:
  int lower_ = 0;
  int upper_ = 100;
  int pos_ = 0;
};
