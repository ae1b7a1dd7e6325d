// The optional x and y limits that an accepted slip surface must respect.
#pragma once

class CArchive;

class CArcLimit {
 public:
  CArcLimit() { Init(); }
  CArcLimit(const CArcLimit&) = default;
  CArcLimit& operator=(const CArcLimit&) = default;
  virtual ~CArcLimit() = default;

  // Both switches 0, the four bounds NO_VALUE.
  void Init();
  // int use x, int use y, doubles x min, x max, y min, y max.
  void Store(CArchive& ar) const;
  // The layout above when version > 1030; up to 1030 only x min and x max
  // (use x when both are set). All-or-nothing: a short stream throws
  // CArchiveException and leaves the limits as they were.
  void Load(CArchive& ar, int version);
  void Copy(const CArcLimit* src);
  bool IsSameUseCale(const CArcLimit* other) const { return IsSame(other); }
  bool IsSame(const CArcLimit* other) const;
  // False when a switched-on axis has neither bound.
  bool IsValid() const;

  int m_bUseX;
  int m_bUseY;
  double m_dXMin, m_dXMax;
  double m_dYMin, m_dYMax;
};
