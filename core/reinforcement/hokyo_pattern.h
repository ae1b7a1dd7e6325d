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
class CDrawFigureObject;
class CGaisanRes;
class CHokyoResArray;
class CHokyozai;
class CHokyozaiOptionArray;
class COptimizeLength;
class CPartsPeculiar;
class CProgressCtrl;
class CWnd;
class CStringArray;
class CUIntArray;
class KikakuPac;
class PartsPac;
class PolyLine2D;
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
  // installedOnly leaves out the rows not in use (the members not yet
  // installed at an excavation step).
  void Draw(ViewInf* view, CCase* c, bool numbers, bool extended, bool installedOnly = false);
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
  // The only spec pack becomes a copy of pack; every row is linked to it and
  // takes the stage-2 settings with the spacing.
  void SetCalcParam(CCase* c, KikakuPac* pack, double spacing);
  // The parts pack of the engine's selected head part (sized for spec pack
  // 0 when the part has that size); rows where the part applies refer to it
  // and, with the engine's extra length on, are lengthened for it (plate
  // thickness hanAtusa, NO_VALUE: each row's own).
  void SetPartsParam(CCase* c, CPartsPeculiar* parts, double hanAtusa);
  // Every row takes the settings of the stage's engine.
  void SetStageSettings(CCase* c, int stage);
  // Rebuilds row `row` at a new total length (angle NO_VALUE: its own, top
  // null: its own), then the intervals of slips 0-5 and α.
  void ResetLengthAngle(int row, CCase* c, int unused, double spacing, double totalLength, double angle,
                        CDPoint* top);
  // The non-frame method: the total length is raised by the engine's length
  // step until the row's pull-out resistance on the slip carries its share
  // of the required force (or the anchored length reaches the maximum), and
  // to the embedment line when the case has one.
  void ResetLengthAngleNNF(int row, CCase* c, int slip, double spacing, double totalLength, double angle,
                           CDPoint* top);
  // Every row at its new total length (one per row; missing entries keep
  // the row's own), keeping spacing, inclination and use flags.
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

  // ---- Cost estimate (hokyo_pattern_gaisan.cpp) ----
  // Creates the run when there is none, makes its calculator for the
  // standard of the case's linked conditions, links it, fills its quantities
  // and runs it without tables (with days when the standard and the case ask
  // for them).
  void CalcGaisanKoujihi(CCase* c);
  // Totals by part: 0 the method estimate, 1 the facing works, any other the
  // whole run; without a run -1, "" and NO_VALUE.
  int GetGoukei(int part) const;
  CString GetGoukeiMoji(int part) const;
  double GetDaysGoukei(int part) const;
  CString GetDaysGoukeiMoji(int part) const;
  double GetKoyomiGoukei(int part) const;
  CString GetKoyomiGoukeiMoji(int part) const;
  // 1 when the run exists and has a working-days total.
  int IsDays() const;
  int CheckGaisanErr() const;
  int CheckGaisanDaysErr() const;
  // The same for one part: 0 the method estimate, 1 the facing works (when
  // the run carries a facing), any other the whole run. The facing works
  // have their own unit prices: the members' missing ones leave them whole.
  int CheckGaisanErr(int part) const;
  int CheckGaisanDaysErr(int part) const;
  // The drilled-hole diameter (mm) and the nominal diameter d (mm) of spec
  // pack 0; NO_VALUE without one.
  double GetKikakuPacSakkoukei() const;
  double GetKikakuPacKousyoutyokukei() const;

  // ---- Scaffolding (hokyo_pattern_asiba.cpp) ----
  // Rebuilds the scaffold outlines: one per member row whose scaffold level
  // the ground reaches, first tier first; none unless the linked conditions
  // count scaffolding from the section.
  void CreateAsiba(CCase* c);
  // The crossing of the ground with the level y nearest x (unset: none).
  static CDPoint GetAsibaPointTop(double y, double x, CShape* ground);
  // The highest crossing of the ground with the vertical at x, else x at the
  // ground's lowest level.
  static CDPoint GetAsibaPointBottom(double x, CShape* ground);
  // The outer top corner of the first outline with more than one point.
  CDPoint GetAsibaPointEdge() const;
  CShapeArray* GetAsibaArray() { return &m_aryAsiba; }

  // ---- Intervals ----
  // Every row's intervals on slip `slip` from the crossing of its axis with
  // the slip surface, then α; nothing when the case has no such slip.
  void MakeHkKukan(int slip, CCase* c);
  // MakeHkKukan for slips 0-5.
  void MakeHkKukanAll(CCase* c);
  void SetSigmaLB();

  // ---- Design forces (hokyo_pattern_forces.cpp) ----
  // Row `row`'s forces on a slip and condition (NO_VALUE without the row);
  // β in degrees (rule 48). TRd takes the pattern's required force of the
  // slip (the stage-3 one for slips 3 and 6).
  double Calc_Tpa(int row, int condition, int slip, CCase* c) const;
  double Calc_T1pa(int row, int condition, int slip, CCase* c) const;
  double Calc_T2pa(int row, int condition, int slip, CCase* c) const;
  double Calc_Tsa(int row, int condition, CCase* c) const;
  double Calc_Td(int row, int condition, int slip, CCase* c) const;
  double Calc_Tm(int row, int condition, int slip, CCase* c) const;
  double Calc_Sh(int row, int condition, int slip, CCase* c) const;
  double Calc_Ss(int row, int condition, int slip, CCase* c) const;
  double Calc_Tau(int row, int condition, int slip, CCase* c) const;
  double Calc_TRd_Hiki(int row, int slip, CCase* c) const;
  double Calc_TRd_Sime(int row, int slip, CCase* c) const;
  double Calc_TRd(int row, int condition, int slip, CCase* c) const;
  double Calc_Beta(int row, int slip, CCase* c) const;
  // Sums over the rows on the case's current slip (NO_VALUE terms skipped).
  double Calc_SigmaTau(int condition, CCase* c) const;
  double Calc_SigmaSh(int condition, CCase* c) const;
  double Calc_SigmaSs(int condition, CCase* c) const;
  double Calc_SigmaTb(int condition, CCase* c) const;
  double Calc_SigmaTm(int condition, CCase* c) const;
  // The reinforcement's resistance ΣSr that the slice method adds to the
  // resisting sum of the current slip, for condition 0 normal, 1
  // earthquake, 2 temporary: ΣTr per metre for the non-frame method, else
  // ΣSh and/or ΣSs by the case's resistance rule.
  double Calc_SigmaSr(int condition, CCase* c) const;
  // Non-frame method: the smaller of ΣTb and ΣTm (0 when either is
  // missing), and that per metre of width (rule 51).
  double Calc_SigmaTr(int condition, CCase* c) const;
  double Calc_SigmaTr_perMeter(int condition, CCase* c, double width) const;
  // The first row with both Tb and Tm of the non-frame method, else null.
  CHokyozai* Get_CanCalcHokyozai(int condition, CCase* c) const;
  // α of every row for slips 0-6 by the engine's α rule (NO_VALUE on a
  // slip the row does not cross).
  void PresetAlpha(CCase* c);
  // Mean α of the usable rows in use; the angle of the line through the
  // crossings of the first and last usable rows in use (radians). NO_VALUE
  // when it cannot be formed.
  double Calc_AlphaAve1(int slip, CCase* c) const;
  double Calc_AlphaAve2(int slip, CCase* c) const;
  // Mean inclination θ of the crossing usable rows in use.
  double Calc_DeltaAve(int slip) const;
  // Rows with β on the slip.
  int GetDansuuAlpha(int slip, CCase* c) const;
  // Rows with β on the slip; unless all, without those steeper than the
  // limit angle allows.
  int GetCountCrossingSlide(int slip, CCase* c, bool all) const;
  // Pr × SH / rows counting (rule 63); NO_VALUE when it cannot be formed.
  double Calc_Tr_Need(double Pr, int slip, CCase* c) const;
  // The anchored length at which row `row` carries `need` by pull-out of
  // the first (Lca) or second (Lpa) kind; NO_VALUE when out of reach. The
  // row is left rebuilt at the last length tried.
  double Calc_Lca(int row, double need, int slip, int condition, CCase* c);
  double Calc_Lpa(int row, double need, int slip, int condition, CCase* c);
  // The reinforced safety factors reach the planned ones (at least one
  // tested).
  bool IsFsOK(CCase* c) const;
  // Some row has an angle to the current slip and every such angle is 0.
  bool IsAllZaiRightAngle(CCase* c) const;
  // ---- Row settings (hokyo_pattern_forces.cpp) ----
  void SetSckFsaMyuRamda(int sckId, const double fsa[3], double myu, double ramda);
  void SetDirectPatternIdoatuHokyokoka(double value2, double value3, double factor);
  double GetHokyoKoka(int flag) const;
  double GetIdoatu() const;
  double GetHoseiAngle() const;
  int GetZeroHosei() const;
  int IsHokyozaiTaupTeigen() const;
  // ---- Texts and options (hokyo_pattern_info.cpp) ----
  // Five texts: SH, n, the type or facing size, the D and S row counts.
  void GetSuiheiKankakuInfo(CCase* c, int methodType, int textType, CStringArray* out) const;
  // One option per row: the plates at the ends of the facing areas.
  void GetHokyozaiOptionInfo(CCase* c, CHokyozaiOptionArray* out);

  // ---- Length optimisation (hokyo_pattern_optimize.cpp) ----
  // The candidates of the case's settings, one per step while the running
  // flag stays set; null when none was made. The control stopId of
  // stopWindow is the run's stop (its 中止): it alone takes the person's
  // input while the run lets the events through.
  CHokyoResArray* CalcOptimizeProc(CCase* c, CProgressCtrl* progress, const CWnd* stopWindow = nullptr,
                                   int stopId = 0);
  void ResetOptimizeLengthInfo(CCase* c, COptimizeLength* settings, double current[], double minimum[]);
  int NextOptimizeLengthInfo(COptimizeLength* settings, double current[], double minimum[]);
  int NextOptimizeLengthInfo_sub1(COptimizeLength* settings, double current[], double minimum[]);
  int NextOptimizeLengthInfo_sub2(COptimizeLength* settings, double current[], double minimum[]);

  // ---- Figures (hokyo_pattern_tpa_graph.cpp, hokyo_pattern_hanryoku.cpp) ----
  double GetMaxTp(CCase* c, int condition, int slip) const;
  void SetTpaGraphArea(CDrawFigureObject* fig, CCase* c, int condition, int slip) const;
  void DrawTpaGraph(CDrawFigureObject* fig, CCase* c, int condition, int slip, int unused) const;
  // installedOnly: the plates of the rows in use alone, without the facing
  // shared by the rows (an excavation step's figure).
  void DrawHanryoku(ViewInf* view, CCase* c, bool staggered, bool installedOnly = false);
  void GetHanryokuLines(CCase* c, PolyLineArray2D& outlines, PolyLineArray2D& arcs);
  void GetHanryokuTextPos(CCase* c, CShape* anchors);
  static void GetHanryokuPoly(PolyLine2D& out, CShape* outer, CShape* inner);
  void DrawHanryokuPosOld();

  // ---- Facing check (hokyo_pattern_han.cpp) ----
  // One check of the stage (2 or 3); useMax: the computed Td even where the
  // user entered one; option: the frames also list every bar size. Answers
  // the governing set (0-2); the power net its chosen slip (-1 none).
  int CalcHanOne(CCase* c, int stage, int useMax, int option);
  int CalcHanOnePwn(CCase* c, int stage, int useMax, int option);
  // Prepares set `slip` (0-2) before the stage-2 engine adds its ranges.
  void SetHanResultInfo(CCase* c, int slip);
  // The size value of a candidate when every range of the set passes, else NO_VALUE.
  double CalcHanLoop(int set, int candidate);
  // The set with the largest stored Td (TRd) among those with a range; -1 none.
  int GetSuberiNum_MaxTd();
  int GetSuberiNum_MaxTRd();
  // The set of the largest facing size (0-2).
  int GetHanSizeMax();
  // The governing size or product name, else "Td なし" or "OUT"; the One
  // forms look at set 0 alone.
  CString GetHanSizeNameMax();
  CString GetHanKikakuNameMax();
  CString GetHanSizeNameOneMax();
  CString GetHanKikakuNameOneMax();
  bool IsHanOK();
  // The facing family of the governing set (0 without one).
  int IsNiji();
  int IsFuki();
  int IsCjm();
  int IsBask();
  int IsHanSame();
  // The facing thickness (m) of a facing range of the governing set; with it
  // the width (products of their own thickness with useProductThickness).
  double GetHanAtusa(int range);
  void GetHanAtusaHaba(int range, double& thickness, double& width, int useProductThickness);
  void RemoveAllHanResult();
  void SetHanArea();
  void RemakeHanAreaNo();
  // The largest design force Td of the rows on slip for the condition; row
  // out 1-based (-1 when none); set: the facing result set that receives the
  // rows, or null.
  double Calc_MaxTd(int condition, int slip, CCase* c, int* row, CHanResultArray* set);
  // The largest TRd (the set's rows get their member strengths); the smallest
  // Tsa (+9e32 without a row) and Tpa (NO_VALUE without a row) of the
  // anchored rows.
  double Calc_MaxTRd(int condition, int slip, CCase* c, int* row, CHanResultArray* set);
  double Calc_MinTsa(int condition, int slip, CCase* c, int* row);
  double Calc_MinTpa(int condition, int slip, CCase* c, int* row);
  // The earthquake Td of every row handed to the set.
  void Calc_TdtoHan(int slip, int stage, CCase* c, CHanResultArray* set);
  // The stage-3 facing check at the current search point.
  void CalcHanCurrentCursor(CCase* c);

  // ---- Estimate links (not in the program yet) ----
  void SetGaisanJoukenSekou(CCase* c);
  void SetSyamenKoubai(CCase* c);
  void DrawAsiba(ViewInf* view);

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
  // The power-net inputs of set setIndex from the rows on slip.
  void SetPwnData(CCase* c, int condition, int slip, int setIndex, double pr, double depth, bool delta);
  CString GoverningName(bool product);
  CString SetZeroName(bool product);
  CHanJouken* GoverningConditions();
  CHanResult* GoverningRange(int range);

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
  CShapeArray m_aryAsiba;  // owned scaffold outlines; neither stored nor copied

 private:
  // The slope-face rows of the quantities from the governing facing results.
  void SetGaisanNorimen(CCase* c);
  // A recalculated copy of the estimate run, for CopyObject.
  CGaisanRes* CopyGaisanRes() const;
};
