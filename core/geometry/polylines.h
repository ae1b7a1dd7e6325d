// Owning lists of vector records: polylines of 2, 3 and 4 doubles a point and
// an array of plane polylines. Each list creates its elements (AddPoint, Copy)
// and deletes them (Init, destruction); use Copy, not assignment, to copy.
#pragma once

#include "core/geometry/vector_records.h"
#include "platform/core/arrays.h"

class PolyLine2D : public CTypedPtrArray<CPtrArray, Point2D*> {
 public:
  PolyLine2D() = default;
  PolyLine2D(const PolyLine2D&) = delete;
  PolyLine2D& operator=(const PolyLine2D&) = delete;
  ~PolyLine2D() override;

  void Init();
  void AddPoint(double x, double y);
  // Init, then a deep copy of every point of src.
  void Copy(const PolyLine2D& src);

  // Least and greatest x (or y) of the defined points; NO_VALUE for both when
  // there is none.
  void GetRangeX(double& min, double& max) const;
  void GetRangeY(double& min, double& max) const;
  // The defined point with the least y (the first of equal ones); not set
  // when there is none.
  Point2D Bottom() const;
  // Height at x, the polyline read from left to right; where two segments
  // share x the later one decides. NO_VALUE outside the polyline.
  double GetY(double x) const;
};

class PolyLine3D : public CTypedPtrArray<CPtrArray, Point3D*> {
 public:
  PolyLine3D() = default;
  PolyLine3D(const PolyLine3D&) = delete;
  PolyLine3D& operator=(const PolyLine3D&) = delete;
  ~PolyLine3D() override;

  void Init();
  void AddPoint(double x, double y, double z);
  void Copy(const PolyLine3D& src);
};

class PolyLine4D : public CTypedPtrArray<CPtrArray, Point4D*> {
 public:
  PolyLine4D() = default;
  PolyLine4D(const PolyLine4D&) = delete;
  PolyLine4D& operator=(const PolyLine4D&) = delete;
  ~PolyLine4D() override;

  void Init();
  void AddPoint(double x, double y, double z, double w);
  void Copy(const PolyLine4D& src);
};

// Owns the polylines appended to it with Add.
class PolyLineArray2D : public CTypedPtrArray<CPtrArray, PolyLine2D*> {
 public:
  PolyLineArray2D() = default;
  PolyLineArray2D(const PolyLineArray2D&) = delete;
  PolyLineArray2D& operator=(const PolyLineArray2D&) = delete;
  ~PolyLineArray2D() override;

  // Deletes every polyline and empties the array.
  void Init();
};
