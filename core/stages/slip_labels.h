// The labels "A", "B", "C" of registered slip surfaces in a figure: red
// "ＭＳ ゴシック" text below each label point, right of it when the surface
// rises to the right, and labels that fall on one device point set side by
// side; a label that has to give way to the drawing's lines stays next to
// its own surface, where a reader takes it for its own surface's and no
// other's (WriteViewSlipLetters). The letters are written together when
// the writer ends, each placed knowing the others' surfaces. The font and
// colour hold while the writer lives.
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
  ~CSlipLabelWriter();
  CSlipLabelWriter(const CSlipLabelWriter&) = delete;
  CSlipLabelWriter& operator=(const CSlipLabelWriter&) = delete;

  // Labels the surface at its middle (straight-line searches) or its second
  // point; a surface of fewer than two points has no place for a label.
  void Write(CSpSuberi* surface, const char* label, bool middle);

 private:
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
};
