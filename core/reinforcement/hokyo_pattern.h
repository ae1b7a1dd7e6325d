// One reinforcement arrangement of a design case: an ordered list of member
// rows with the spacing, number of rows and driving angle that produced them,
// a private copy of the member specification and of the special head part
// the rows use, the safety factors and required forces found for it, its
// estimate result and its facing-check results. The stage-2 engine makes one
// per trial; the case holds the adopted one.
//
// Slip index: 0-2 registered slips A, B, C of stage 1, 3-5 the slips of
// stage 3, 6 the representative slip. Condition index: 0 normal,
// 1 earthquake.
#pragma once

#include "core/geometry/dpoint.h"
#include "core/geometry/shape_array.h"
#include "facing/check/han_result_array.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"

class CArchive;
class CCase;
class CGaisanRes;
class CHokyozai;
class CPartsPeculiar;
class KikakuPac;
class PartsPac;
class PolyLineArray2D;
class ViewInf;

class CHokyoPattern : public CObject {
 public:
  CHokyoPattern();
  // Deletes the rows, both pack lists, the estimate result, the span shapes
  // and the facing results.
  ~CHokyoPattern() override;
  CHokyoPattern(const CHokyoPattern&) = delete;
  CHokyoPattern& operator=(const CHokyoPattern&) = delete;

  // ---- Storage and copying ----
  // At the document version (the layout of 700 on; older files through
  // Serialize7). Set the case first when reading. A short or corrupt record
  // throws CArchiveException.
  void Serialize(CArchive& ar) override;
  void SerializeKikakuPac(CArchive& ar);
  void SerializePartsPac(CArchive& ar);
  // A new deep copy owned by the caller (flag passed to every row's copy).
  // The registered flag and the case link are not copied.
  CHokyoPattern* CopyObject(bool flag) const;
  bool IsSame(const CHokyoPattern* other) const;

  // ---- Rows ----
  int Add(CHokyozai* row);
  // Appends copies of the other's rows (the other keeps its own).
  void Append(const CHokyoPattern* other);
  int GetSize() const { return m_aryHokyozai.GetSize(); }
  // Null outside 0..size-1.
  CHokyozai* GetHokyozaiPtr(int i) const;
  CDPoint GetTopPoint(int i) const;
  double GetLength(int i) const;
  double GetAngleDeg(int i) const;
  void DeleteItemAll();
  void Reverse();
  void Sort(bool fromRight);
  void Sort2(CCase* c, bool fromRight);

  // ---- Packs ----
  KikakuPac* GetKikakuPacPtr(int i) const;
  PartsPac* GetPartsPacPtr(int i) const;
  void RemoveAllKikakuPac();
  void RemoveAllPartsPac();
  int AddPartsPac(PartsPac* pack);
  void CleanPartsPac();

  // ---- Values ----
  int GetCurSel() const { return m_nCurSel; }
  void SetCurSel(int i) { m_nCurSel = i; }
  int GetPtternNumber() const { return m_nPatternNumber; }
  void SetPtternNumber(int n) { m_nPatternNumber = n; }
  double GetSuiheiKankaku() const { return m_dSuiheiKankaku; }
  void SetSuiheiKankaku(double v) { m_dSuiheiKankaku = v; }
  double GetTateKankaku() const { return m_dTateKankaku; }
  void SetTateKankaku(double v) { m_dTateKankaku = v; }
  int GetDansuu() const { return m_nDansuu; }
  void SetDansuu(int n) { m_nDansuu = n; }
  double GetKakudo() const { return m_dKakudo; }
  void SetKakudo(double v) { m_dKakudo = v; }
  double GetKentouL() const { return m_dKentouL; }
  void SetKentouL(double v) { m_dKentouL = v; }
  double GetSigmaLB() const { return m_dSigmaLB; }
  // Out-of-range indexes give NO_VALUE / are ignored.
  double GetFs(int condition, int slip) const;
  void SetFs(int condition, int slip, double fs);
  double GetPr(int condition, int slip) const;
  void SetPr(int condition, int slip, double pr);
  double GetPrSt3(int condition) const;
  void SetPrSt3(int condition, double pr);
  int GetRegist() const { return m_nRegist; }
  void SetRegist(int v) { m_nRegist = v; }
  CCase* GetCasePtr() const { return m_pCase; }
  void SetCasePtr(CCase* c) { m_pCase = c; }
  int GetTypeSendan() const { return m_nTypeSendan; }
  void SetTypeSendan(int v) { m_nTypeSendan = v; }
  const CString& GetInfoText() const { return m_strInfo; }
  void SetInfoText(const CString& s) { m_strInfo = s; }
  const CString& GetRemark() const { return m_strRemark; }
  void SetRemark(const CString& s) { m_strRemark = s; }
  int GetPwnSelect() const { return m_nPwnSelect; }
  void SetPwnSelect(int v) { m_nPwnSelect = v; }

  // ---- Estimate and facing results ----
  CGaisanRes* GetGaisanRes() const { return m_pGaisanRes; }
  // The pattern takes res (null allowed); the previous result is deleted.
  void SetGaisanRes(CGaisanRes* res);
  bool IsGaisan() const { return m_pGaisanRes != nullptr; }
  // index 0-2 (slip groups A, B, C); null outside.
  CHanResultArray* GetHanResultArray(int index);
  // Non-zero when any of the three facing result sets is not empty.
  int IsHan() const;
  CShapeArray* GetHanSpan() { return &m_aryHanSpan; }

  // ---- Operations the case relies on ----
  void MakeHkKukan(int slip, CCase* c);
  void MakeHkKukanAll(CCase* c);
  void PresetAlpha(CCase* c);
  int CalcHanOne(CCase* c, int stage, int zero, int option);
  int GetSuberiNum_MaxTd();
  int GetSuberiNum_MaxTRd();
  void GetHanryokuLines(CCase* c, PolyLineArray2D& first, PolyLineArray2D& second);
  void SetGaisanJoukenSekou(CCase* c);
  void DrawHanryokuPosOld();
  void SetSigmaLB();

  // ---- Sort keys of the result list ----
  double GetHokyoKeyValue(int key, int condition) const;
  CString GetHokyoKeyStr(int key) const;
  bool CompareData(int key, int condition, bool ascending, const CHokyoPattern* other) const;

  // ---- Shared ----
  static int GetRunningFlag();
  static void SetRunningFlag(int v);

  // ---- Members (declaration order) ----
  int m_nUseCount = 0;
  int m_nCurSel = -1;
  int m_nPwnSelect = -1;
  int m_nPatternNumber = 0;
  CTypedPtrArray<CPtrArray, CHokyozai*> m_aryHokyozai;  // owned
  double m_dSuiheiKankaku = NO_VALUE;
  double m_dTateKankaku = NO_VALUE;
  int m_nDansuu = -1;
  double m_dKakudo = NO_VALUE;
  double m_dKentouL = NO_VALUE;
  double m_dSigmaLB = NO_VALUE;
  double m_dFs[2][3];
  double m_dPr[2][3];
  double m_dPrSt3[2];
  CTypedPtrArray<CPtrArray, KikakuPac*> m_aryKikakuPac;  // owned
  CTypedPtrArray<CPtrArray, PartsPac*> m_aryPartsPac;    // owned
  int m_nRegist = 0;
  CCase* m_pCase = nullptr;  // borrowed, neither stored nor copied
  int m_nSTypeCount = 0;
  CString m_strInfo;
  CString m_strRemark;
  CGaisanRes* m_pGaisanRes = nullptr;  // owned
  CShapeArray m_aryHanSpan;            // owned span shapes
  CHanResultArray m_aryHanResult[3];
  int m_nTypeSendan = 1;
};
