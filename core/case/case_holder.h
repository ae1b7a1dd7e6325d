// What keeps a design case beyond one call: a window over the case, or what
// owns such windows. Every holder is told, while the case is still whole,
// before the case's data goes (the case cleared, copied over, read over or
// deleted), and lets go of the case, its engines and shapes then. It is told
// as well, before they go, when a part of a case that stays goes (results,
// the decided arrangement), and when another case becomes the active one.
#pragma once

class CCase;

// A part of a case that goes while the case stays.
struct CaseLoss {
  // The results of this stage and of every later one go: the stage engines'
  // results, and from stage 4 or earlier the stage-4 steps with the grounds
  // they lend and the engine's working arrangement. 5: no results.
  int fromStage = 5;
  // The decided arrangement goes (deleted or replaced), and with results
  // from stage 2 on the arrangements stage 2 made.
  bool arrangement = false;
};

class CCaseHolder {
 public:
  // Registers the holder; it is told until it is destroyed.
  CCaseHolder();
  virtual ~CCaseHolder();
  CCaseHolder(const CCaseHolder&) = delete;
  CCaseHolder& operator=(const CCaseHolder&) = delete;

  // The data of c is about to go.
  virtual void LetGoOf(CCase* c) = 0;
  // A part of c is about to go, c stays; a holder that keeps none of it
  // does nothing.
  virtual void LetGoOfPart(CCase* c, const CaseLoss& loss);
  // The case active is now the one shown and worked on.
  virtual void CaseActivated(CCase* active);

  // Tells every holder of the program about c; a holder that goes while
  // another lets go is not told.
  static void TellAll(CCase* c);
  static void TellAllOfPart(CCase* c, const CaseLoss& loss);
  static void TellAllActivated(CCase* active);
};
