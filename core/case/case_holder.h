// What keeps a design case beyond one call: a window over the case, or what
// owns such windows. Every holder is told, while the case is still whole,
// before the case's data goes (the case cleared, copied over, read over or
// deleted), and lets go of the case, its engines and shapes then.
#pragma once

class CCase;

class CCaseHolder {
 public:
  // Registers the holder; it is told until it is destroyed.
  CCaseHolder();
  virtual ~CCaseHolder();
  CCaseHolder(const CCaseHolder&) = delete;
  CCaseHolder& operator=(const CCaseHolder&) = delete;

  // The data of c is about to go.
  virtual void LetGoOf(CCase* c) = 0;

  // Tells every holder of the program about c; a holder that goes while
  // another lets go is not told.
  static void TellAll(CCase* c);
};
