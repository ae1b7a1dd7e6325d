// One of the ten areas of the slope face (配置のり面) on which the members of
// an arrangement are placed: its end points on the planned ground line, the
// face between them, the rule for the first member, limits, exclusions and
// the frame-extension flag. It supplies the face the arrangement walks along
// and draws itself on the stage-2 and stage-3 pictures.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;
class CShape;
class ViewInf;

class CHokyoArea : public CObject {
 public:
  // Face kinds of LineType.
  enum { LINE_STRAIGHT = 0, LINE_GROUND = 1 };
  // Start rules of StartType.
  enum { START_CENTRE = 0, START_FIXED_UPPER = 1, START_FIXED_LOWER = 2, START_TIMES_UPPER = 3, START_TIMES_LOWER = 4 };

  // An empty name, priority 1, not highlighted, the rest as InitData sets it.
  CHokyoArea();
  // Copies every member except Highlight, which the copy starts without.
  CHokyoArea(const CHokyoArea& other);
  // Copies every member except Highlight.
  CHokyoArea& operator=(const CHokyoArea& other);

  // Resets every member but Name, Priority and Highlight.
  void InitData();
  // The defaults of construction method methodType (0-14); see the table in
  // the implementation. Types outside 1-14, 4 and 10 change nothing.
  void DefaultDataSiteiKoho(int methodType);
  // Exchanges the end points when the upper one lies lower than the lower one.
  void Normalize();
  // Both end points set (only when checkPoints) and, for start rules 1-4, the
  // value of the rule not negative. NoriLength is not looked at.
  bool IsValidSetting(bool checkPoints) const;

  // The face of the area on the planned ground line: a new shape owned by the
  // caller, or null when the area is not valid (or, for a face along the
  // ground, without a ground line of at least one segment).
  CShape* GetNoriShape(CShape* ground) const;
  // out receives the face running from the upper end down (extend false), or
  // the face extended over the ground's whole width, left to right (extend true).
  void GetNoriShape2(CShape* ground, CShape* out, bool extend) const;
  bool IsVertical(CShape* ground) const;
  bool IsHorizontality(CShape* ground) const;
  // True also when the area has no face.
  bool IsRightUpper(CShape* ground) const;

  // The end-point marks, the face and (with labels) the name.
  void Draw(ViewInf* view, CShape* ground, bool labels) const;

  // Name, Priority, the end points' x and y, NoriLength, LineType, MaxCount
  // (from document version 650), Jogai, JogaiUpper, JogaiLower, Memo,
  // StartType, StartValue[0..3], ExtendFrame (from 1116; older files give 0).
  // A read that fails part-way leaves the area as it was (CArchiveException).
  void Serialize(CArchive& ar) override;

  // ---- Fields, in the order of the record ----
  CString Name;          // display name
  int Priority = 1;      // placing order 1-10 (優先順位), smallest first
  CDPoint UpperPt;       // upper end point on the ground line (上端点)
  CDPoint LowerPt;       // lower end point (下端点)
  double NoriLength;     // slope length along the face (のり長); negative or NO_VALUE: not set
  int LineType;          // LINE_STRAIGHT 単線, LINE_GROUND 連続線
  int MaxCount;          // at most this many member rows; -1 no limit
  int Jogai;             // 1: exclusion zones inside the area
  double JogaiUpper;     // excluded length from the upper end (m)
  double JogaiLower;     // excluded length from the lower end (m)
  CString Memo;          // メモ
  int StartType;         // START_* rule of the first member
  double StartValue[4];  // values of start rules 1, 2, 3 and 4
  int ExtendFrame;       // 1: the frame of the slope-face work is extended to the whole area
  bool Highlight = false;  // being edited: drawn with a thicker pen; neither stored nor copied
};
