// The labels "A", "B", "C" of registered slip surfaces in a figure: red
// "ＭＳ ゴシック" text asked for below each label point, right of it when the
// surface rises to the right, and labels asked at one device point set side
// by side; in a drawing that keeps its labels each letter is then placed
// where a reader takes it for its own surface's and no other's, about the
// surface's end or by it, else joined to it by a short line
// (WriteViewSlipLetters). The letters are written together by
// WriteLetters, each placed knowing the others' surfaces. The font and
// colour hold until then.
#pragma once

#include <vector>

#include "core/case/view_labels.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

class CDC;
class CSpSuberi;
class ViewInf;

// The surface as drawn, in device points along it (its arcs in short
// chords); empty for a surface of fewer than two points.
std::vector<CPoint> SlipOutline(ViewInf* view, CSpSuberi* surface);

class CSlipLabelWriter {
 public:
  // view and its device context must be set.
  explicit CSlipLabelWriter(ViewInf* view);
  // Gives the context its font, alignment and colour back where
  // WriteLetters did not (a drawing that failed before it); throws nothing.
  ~CSlipLabelWriter();
  CSlipLabelWriter(const CSlipLabelWriter&) = delete;
  CSlipLabelWriter& operator=(const CSlipLabelWriter&) = delete;

  // Asks for the surface's label at its middle (straight-line searches) or
  // its second point; a surface of fewer than two points has no place for a
  // label.
  void Write(CSpSuberi* surface, const char* label, bool middle);
  // Writes the letters asked for, once, after the last Write, and gives the
  // context its font, alignment and colour back. A placement that runs out
  // of memory throws std::bad_alloc to the drawing's caller (the context
  // given back all the same); letters not written so are not written.
  void WriteLetters();

 private:
  void GiveBack();

  std::vector<ViewSlipLetter> m_letters;
  ViewInf* m_view;
  CDC* m_dc;
  int m_multiple;
  CFont m_font;
  CFont* m_oldFont;
  UINT m_oldAlign;
  CPoint m_previous;
  bool m_hasPrevious = false;
  int m_count = 0;  // labels already set beside the previous one
  bool m_givenBack = false;
};
