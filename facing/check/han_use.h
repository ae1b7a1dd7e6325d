// Which product sizes of each precast, net and sprayed facing kind the
// automatic size selection may consider: 172 flags, one fixed slice per kind,
// flag i of a kind belonging to row i of that kind's product table.
#pragma once

class CArchive;

class CHanUse {
 public:
  static constexpr int kFlags = 172;

  CHanUse() { InitData(); }
  virtual ~CHanUse() = default;
  CHanUse(const CHanUse&) = default;
  CHanUse& operator=(const CHanUse&) = default;

  void InitData();
  // Flag index of a kind's slice; 0 for a kind without one.
  int GetFlag(int kind, int index) const;
  // Ignored for a kind without a slice.
  void SetFlag(int kind, int index, int value);
  // At least one flag of the kind's slice set.
  bool IsSelect(int kind) const;
  // Always written as the 172 flags in array order; older layouts are read.
  int Serialize(CArchive& ar, int version);

  // First flag and count of a kind's slice; false for a kind without one.
  static bool GetSlice(int kind, int* first, int* count);

  int m_nFlag[kFlags];

 private:
  void Serialize10(CArchive& ar, int version);
  void Serialize7(CArchive& ar, int version);
  void ReadSlice(CArchive& ar, int kind);
  void ReadInto(CArchive& ar, int kind, int n);
  void SetSlice(int kind, int value);
};
