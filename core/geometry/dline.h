// The line segment between two points and the list that owns its segments.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"

class CArchive;
class ViewInf;

class CDLine {
 public:
  CDPoint start;
  CDPoint end;

  // Drag state of the mouse, kept for the whole program; reset by ResetMouseMove.
  static inline bool bMovCap = false;
  static inline CDPoint ptCap;

  CDLine() = default;
  CDLine(CDPoint a, CDPoint b) : start(a), end(b) {}
  CDLine(const CDLine&) = default;
  CDLine& operator=(const CDLine&) = default;
  virtual ~CDLine() = default;

  void Init();
  void SetLine(CDPoint a, CDPoint b);
  void Copy(const CDLine* src);

  // Both ends set.
  bool IsValid() const;
  // Same ends in the same order (a reversed segment is not the same).
  bool IsSame(const CDLine* other) const;
  // The midpoint (flag 0), or a point not set when the segment is not valid.
  CDPoint GetMiddlePoint() const;
  // Abscissa where the segment reaches height y, or NO_VALUE when it does
  // not reach it; never extrapolated beyond the ends.
  double GetX(double y) const;
  // Ordinate at abscissa x, or NO_VALUE outside the segment.
  double GetY(double x) const;
  // Slope and intercept of the carrying line. A vertical segment has neither:
  // both come back as NO_VALUE.
  void GetEquation(double& slope, double& intercept) const;

  // A line on the view's device context with its current pen.
  void Draw(ViewInf* view) const;

  // Four doubles: start.x, start.y, end.x, end.y. Flags are not stored, and
  // loading leaves them as they were.
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  static void ResetMouseMove();
};

// A list of segments that owns them: they are created by the list and deleted
// by DeleteAt, Init or its destruction.
class CDLineArray : public CTypedPtrArray<CPtrArray, CDLine*> {
 public:
  CDLineArray() = default;
  // A deep copy of src.
  explicit CDLineArray(const CDLineArray* src);
  CDLineArray(const CDLineArray&) = delete;
  CDLineArray& operator=(const CDLineArray&) = delete;
  ~CDLineArray() override;

  void Init();
  void AddLine(double x1, double y1, double x2, double y2);
  void AddLine(CDPoint a, CDPoint b);
  // Appends a copy of every line of src, in order.
  void AddLine(const CDLineArray* src);
  void DeleteAt(int i);
  // Replaces the contents by a deep copy of src (copying onto itself does nothing).
  void Copy(const CDLineArray* src);

  bool IsSame(const CDLineArray* other) const;
  // Every line valid; an empty list is valid.
  bool IsValid() const;
  void Draw(ViewInf* view) const;

  // The count as an int, then every line.
  void Store(CArchive& ar) const;
  // Appends the stored lines (callers load into a new, empty list). When the
  // stream is short or corrupt nothing is appended and CArchiveException is
  // thrown.
  void Load(CArchive& ar);
};
