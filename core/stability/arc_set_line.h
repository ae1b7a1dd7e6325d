// The straight-line slip search (search kind 6): one line setting, the list
// of them, and the search set that holds them.
#pragma once

#include <vector>

#include "core/stability/arc_set.h"

// Inclinations of a line setting: from, from + pitch, ..., to (to itself last).
std::vector<double> AngleSequence(double from, double to, double pitch);

class CLineRepeatSet {
 public:
  CLineRepeatSet() { Init(); }
  CLineRepeatSet(const CLineRepeatSet&) = default;
  CLineRepeatSet& operator=(const CLineRepeatSet&) = default;
  virtual ~CLineRepeatSet() = default;

  void Init();
  void Copy(const CLineRepeatSet* src);
  // The last point is set.
  bool IsValid() const { return m_ptLast.IsValidPoint(); }
  // True when the setting cannot be searched.
  bool IsErrorExist(bool needLast) const;
  // 0 normal, 3 bad pitch (or too many inclinations), 6 bad range (equal
  // angles without a pitch, or the first angle beyond the last).
  int IsSettingNormal() const;
  CString StrLineType() const;
  CString StrStrength() const;
  static CString StrLineType(int type);
  static CString StrStrength(int type);
  // Eleven items in this order: last point x, y, angle from, to, pitch, int
  // line type, head point x, y, second angle, head x from, head x to, int
  // strength type, int head range switch. Versions before 1203 hold items
  // 1-5, a dropped int, the second angle, a dropped double, head x from,
  // head x to and a dropped double. Reading is all-or-nothing.
  void Serialize(CArchive& ar, int version);

  CDPoint m_ptLast;
  double m_dAngleFrom, m_dAngleTo, m_dAnglePitch;
  int m_nLineType;
  CDPoint m_ptHead;
  double m_dHeadXFrom, m_dHeadXTo;
  double m_dAngle2;
  int m_nStrengthType;
  int m_bHeadRange;
};

// The owned line settings of a search.
class CLineRepeatArray : public CPtrArray {
 public:
  CLineRepeatArray() = default;
  CLineRepeatArray(const CLineRepeatArray&) = delete;
  CLineRepeatArray& operator=(const CLineRepeatArray&) = delete;
  virtual ~CLineRepeatArray() { Init(); }

  CLineRepeatSet* GetSet(int i) const { return static_cast<CLineRepeatSet*>(GetAt(i)); }
  // Deletes every setting.
  void Init();
  // Replaces the list by copies of src's settings (copying onto itself does nothing).
  void Copy(const CLineRepeatArray* src);
  // int count, then each setting. Loading appends the settings only after
  // all were read.
  void Serialize(CArchive& ar, int version);

 private:
  // The unversioned form of the base is not this class's: its data are always read with the file's version.
  using CObject::Serialize;
};

class CArcSetLine1 : public CArcSetRadius {
 public:
  CArcSetLine1();
  ~CArcSetLine1() override;

  int WhatKind() const override { return 6; }
  // By document version: nothing before 1143; the line settings; from 1144
  // the default setting; from 1203 the head list and the single setting;
  // then the three choice codes and the head source (before 1203 an index
  // of the single setting and a dropped int). All-or-nothing.
  void Serialize(CArchive& ar) override;
  void InitData() override;
  // Index of the node's setting (ignored in single mode); the first
  // inclination less one pitch.
  double GetInitialRad(CDPoint* node, double index) override;
  bool GetNextRad(double* angle, CDPoint* node, double d) override;
  CArcSetRadius* NewChild() override { return new CArcSetLine1(); }
  // The last points of the line settings (not when printing).
  void Draw(ViewInf* view) override;
  // The base's empty mouse handlers: the range dialog takes the points.
  void OnLButtonDown(ViewInf*, CDPoint) override {}
  void OnMouseMove(ViewInf*, CDPoint) override {}
  // Pieces that reach the last point in use and, for two lines, bend.
  bool IsValidSlide(CSpSuberiWork* piece) override;
  bool FiltersPieces() const override { return true; }
  // The inclinations of every line setting (a trial line for each).
  long long EstimateTrials() override;
  // One node at the single last point, or one per line setting.
  void CreateResultPoint(CRepMesh* mesh) override;
  // The trial slip surfaces (new, owned by out) of an inclination.
  bool CreateSlideLine(CShapeArray* out, double angle, CShape* terrain, bool rightUp) override;
  void CopyExcept(CArcSetRadius* src) override;
  bool IsSettingValid(int single) override;
  int IsSettingNormal() override;

  void SortLastX(int ascending);
  void SortLastY(int ascending);
  void ResetRepeatStrengthType(int type);
  bool IsAllSingleLine(bool single) const;
  // The setting in use: the single setting in single mode, else the
  // current one (null when the current index is outside the list).
  CLineRepeatSet* GetCurrentSet();

  CLineRepeatArray m_aryLine;
  CLineRepeatSet m_DefaultSet;
  int m_nChoice[3] = {0, 0, 0};
  int m_nHeadSource = 0;
  CShape m_HeadList;
  CLineRepeatSet m_SingleSet;
  int m_bSingle = 0;
  CDPoint m_ptSingleLast;
  int m_nCurSet = -1;
  bool m_bRightUp = true;
};
