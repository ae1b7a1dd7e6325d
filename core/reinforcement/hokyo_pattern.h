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
class CUIntArray;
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
  // throws CArchiveException and leaves the pattern as it was.
  void Serialize(CArchive& ar) override;
  // The layout of files before 700 (reading converts; an estimate read in it
  // is dropped).
  void Serialize7(CArchive& ar);
  // The two pack lists; reading replaces a list only when it was read whole.
  void SerializeKikakuPac(CArchive& ar);
  void SerializePartsPac(CArchive& ar);
  // A new deep copy owned by the caller (flag passed to every row's copy).
  // The registered flag and the case link are not copied.
  CHokyoPattern* CopyObject(bool flag) const;
  bool IsSame(const CHokyoPattern* other) const;

  // ---- Rows ----
  // Takes the row, points it at this pattern's pack lists and returns its
  // index.
  int Add(CHokyozai* row);
  // Appends copies of the other's rows (the other keeps its own).
  void Append(const CHokyoPattern* other);
  int GetSize() const { return m_aryHokyozai.GetSize(); }
  // Null outside 0..size-1.
  CHokyozai* GetHokyozaiPtr(int i) const;
  CDPoint GetTopPoint(int i) const;
  double GetLength(int i) const;
  double GetAngleDeg(int i) const;
  // Deletes every row and every span shape.
  void DeleteItemAll();
  void Reverse();
  // Highest top first; equal heights (within 1e-9) left to right, or right
  // to left with fromRight.
  void Sort(bool fromRight);
  void Sort2(CCase* c, bool fromRight);
  // Creates a row at index (below 0: the front) and returns it.
  CHokyozai* InsertHk(int index, CCase* c, int unused, CDPoint top, double spacing, double totalLength,
                      double angle, double sakkou);
  // Deletes row index (ignored outside 0..size-1); the use count follows the
  // row count, n falls by one.
  void DeleteHk(int index, CCase* c);
  // Rows below count are in use, the others not; then the listed indexes (may
  // be null) are set not in use.
  void SetUseFlag(int count, CUIntArray* excluded);
  int GetUseCount() const { return m_nUseCount; }
  // The use2 flag of a row; with a case the intervals of slips 0-5 are then
  // remade.
  void SetUseFlag2(int row, int flag, CCase* c, int unused);
  int GetUseFlag2(int row) const;
  // Rows whose use2 flag is set.
  int GetDansuuUse() const;
  // Leading rows whose top lies at or above the elevation.
  int LevelToNum(double elevation) const;
  // Largest row total length, 0 for no rows.
  double GetLengthMax() const;
  // Sums of the row lengths / total lengths, rounded by unit rule 57.
  double GetLengthTotal() const;
  double GetTotalLengthTotal() const;
  // All row total lengths within 1e-6 (true for no rows).
  bool IsLengthSame() const;
  // Some row longer than 7 m by more than 1e-9.
  bool IsLength7MeterOver() const;
  // The first row that crosses the slip (first and last intervals on
  // different sides), else 0.
  int GetFirstValidHkId(int slip) const;
  void GetLengthHanArea(CCase* c, int areaId, double& maxLength, double& minLength);
  // Bounding box of the rows and span shapes: (least x, greatest y) and
  // (greatest x, least y); empty: (+9e32, -9e32) and (-9e32, +9e32).
  void GetRect(CDPoint& topLeft, CDPoint& bottomRight) const;
  void Draw(ViewInf* view, CCase* c, bool numbers, bool extended);
  // ---- Packs ----
  KikakuPac* GetKikakuPacPtr(int i) const;
  PartsPac* GetPartsPacPtr(int i) const;
  void RemoveAllKikakuPac();
  void RemoveAllPartsPac();
  // Ownership of pack passes in: the index of an equal pack already present
  // (pack is then deleted) or of pack appended.
  int AddPartsPac(PartsPac* pack);
  // Removes parts packs no row refers to and renumbers the rows' indexes.
  void CleanPartsPac();
  // True when some row's steel type differs from the first row's.
  bool IsDifferHokyo() const;
  void SetCalcParam(CCase* c, KikakuPac* pack, double spacing);
  void SetPartsParam(CCase* c, CPartsPeculiar* parts, double hanAtusa);
  void ResetLengthAngle(int row, CCase* c, int unused, double spacing, double totalLength, double angle,
                        CDPoint* top);
  void ResetLengthAngleNNF(int row, CCase* c, int slip, double spacing, double totalLength, double angle,
                           CDPoint* top);
  void ResetLengthAll(CCase* c, const CArrayT<double>& totalLengths);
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
  int GetSTypeCount() const { return m_nSTypeCount; }
  void SetSTypeCount(int v) { m_nSTypeCount = v; }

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
  // The thickness to check of facing set k (0-2).
  void SetCheckHanAtusa(int k, double thickness);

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
  // The reinforcement's resistance ΣSr that the slice method adds to the
  // resisting sum of the current slip, for condition 0 normal, 1
  // earthquake, 2 temporary.
  double Calc_SigmaSr(int condition, CCase* c);

  // ---- Sort keys of the result list ----
  double GetHokyoKeyValue(int key, int condition) const;
  CString GetHokyoKeyStr(int key) const;
  bool CompareData(int key, int condition, bool ascending, const CHokyoPattern* other) const;

  // ---- Shared ----
  static int GetRunningFlag();
  static void SetRunningFlag(int v);

  // ---- Members (declaration order) ----
 private:
  // The layouts of 700 on and before 700, both directions; reading is done
  // on a new pattern that TakeRead then empties into this one.
  void Archive(CArchive& ar, int v);
  void Archive7(CArchive& ar, int v);
  void ArchiveRows(CArchive& ar);
  // The estimate block (flag, standard, result); the standard read is raised
  // by addToStandard.
  void ArchiveGaisan(CArchive& ar, int v, int addToStandard);
  // The facing block (flag, three sets).
  void ArchiveHan(CArchive& ar, int v);
  // Reads (on a new pattern, then TakeRead) or writes with one layout body.
  void Transfer(CArchive& ar, int v, void (CHokyoPattern::*body)(CArchive&, int));
  // The values a copy and a read take over: spacing, rows, angle, length
  // condition, ΣLB, Fs, Pr, the power-net slip, the use count, the shear
  // type, the texts and the S-type count flag.
  void CopyValues(const CHokyoPattern& src);
  // Takes over everything a read produced from r (rows, packs, values,
  // estimate, spans, facing sets); r is left with this pattern's old data.
  void TakeRead(CHokyoPattern& r);
  // Points every row at this pattern's pack lists.
  void RelinkRows();

 public:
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
