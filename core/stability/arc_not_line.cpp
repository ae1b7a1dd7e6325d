/*
 * Keeps a list of line shapes with a switch and a colour, and brings three archive layouts into
 * that one form. Reading fills a local list first and moves the shapes into m_Lines once nothing
 * more has to be read.
 */
#include "core/stability/arc_not_line.h"

#include <cstdint>
#include <memory>

#include "core/geometry/dline.h"
#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

namespace {

// The caller takes ownership of the new shape.
CShape* TwoPointShape(const CDPoint& a, const CDPoint& b) {
  auto shape = std::make_unique<CShape>();
  shape->Add(CDPoint(a.x, a.y));
  shape->Add(CDPoint(b.x, b.y));
  return shape.release();
}

}  // namespace

CArcNotLine::CArcNotLine() { CArcNotLine::InitData(); }

void CArcNotLine::InitData() {
  m_nAllMode = 0;
  m_Lines.DeleteAll();
  m_crColor = RGB(175, 100, 100);
}

void CArcNotLine::SetColorType(bool pass) { m_crColor = pass ? RGB(0, 100, 100) : RGB(175, 100, 100); }

void CArcNotLine::Copy(CArcNotLine* src) {
  if (!src || src == this) return;
  m_nAllMode = src->m_nAllMode;
  m_Lines.CopyPoints(&src->m_Lines);
  m_crColor = src->m_crColor;
}

void CArcNotLine::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    m_Lines.Serialize(ar);
    ar << static_cast<std::int32_t>(m_nAllMode);
    return;
  }
  int version = _talGetDocVer();
  CShapeArray lines;
  // Starts from the present switch because the two older layouts do not carry one.
  int allMode = m_nAllMode;
  if (version > 1140) {
    lines.Serialize(ar);
    std::int32_t mode = 0;
    ar >> mode;
    allMode = mode;
  } else if (version > 1030) {
    CDLineArray old;
    old.Load(ar);
    for (CDLine* line : old) lines.Add(TwoPointShape(line->start, line->end));
  } else {
    CDLine line;
    line.Load(ar);
    if (line.IsValid()) lines.Add(TwoPointShape(line.start, line.end));
  }
  m_Lines.DeleteAll();
  for (CShape* s : lines) m_Lines.Add(s);
  // The shapes now belong to m_Lines, so the temporary must drop its pointers without deleting
  // them.
  lines.RemoveAll();
  m_nAllMode = allMode;
}
