// One member row of a reinforcement pattern: a straight reinforcing member
// (soil nail, rock bolt) entering the ground at its head point on the slope
// face and running at a fixed inclination to its bottom point; one row stands
// for all members of the row along the slope, at its horizontal spacing.
// It holds its design settings, a link into its pattern's spec and parts
// packs, and its intervals: the master list cut at stratum boundaries and one
// list per slip surface (0-6) cut once more at the slip crossing.
//
// Lengths in m, the drilling diameter in mm, θ in degrees below the
// horizontal; values not set are NO_VALUE. Condition index: 0 normal,
// 1 earthquake, 2 temporary.
#pragma once

#include <cstddef>

#include "core/reinforcement/hk_kukan.h"
#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"

class CArchive;
class CCase;
class CPen;
class CShape;
class CStg2Engine;
class CStringArray;
class KikakuPac;
class PartsPac;
class ViewInf;

using KikakuPacArray = CTypedPtrArray<CPtrArray, KikakuPac*>;
using PartsPacArray = CTypedPtrArray<CPtrArray, PartsPac*>;

class CHokyozai : public CObject {
 public:
  static constexpr int kSlipCount = 7;
  // Fewest bytes a stored row takes (the oldest layout, with no intervals).
  static constexpr std::size_t kMinStoredBytes = 8 + 4 + 3 * 8 + 8 + 8 + 4 * 8 + 4 + 4 + 4 * 4 + 4 * 8;

  CHokyozai();
  ~CHokyozai() override = default;
  CHokyozai(const CHokyozai&) = delete;
  // The data, the master list and slip lists 0-5 (new intervals), the spec
  // and parts links; not α and not slip list 6.
  CHokyozai& operator=(const CHokyozai& src);

  // A new row with the same data; the slip lists only with withSlip; α is not
  // copied.
  CHokyozai* CopyObject(bool withSlip) const;
  // Same use2, head and bottom (within 0.0001), spec and parts indexes,
  // drilling diameter and spacing (exactly), and angle, total length, extra
  // length, plate thickness and length within 1e-6.
  bool IsSame(const CHokyozai* other) const;

  // Copies the design settings of another row (spec index, safety factors,
  // standard id, μ, λ, extra length, plate data, limit angle, rules,
  // non-frame values) and sets the spacing.
  void SetCalcParam(const CHokyozai* other, double spacing);
  // Takes the design settings of the case's stage-2 engine: safety factors,
  // standard id, μ (as the pull-out rule has it), λ, limit angle and rules,
  // the non-frame values, the extra length (always for the non-frame method,
  // else only when the engine adds one), the reduced-row flag of the SERAC
  // method's row `row`; and the spec index and the spacing.
  void SetCalcParam(CCase* c, int kikakuPac, double spacing, int row);
  // Stages 2 and 3 take the safety factors, standard id, μ, λ, limit angle
  // and rules of the stage-2 engine; stage 4 those of the stage-4 engine,
  // without a limit angle, rules or non-frame factor. Other stages: nothing.
  void SetStageSettings(CCase* c, int stage);

  // ---- Creation from a head point (hokyozai_create.cpp) ----
  // A new row (owned by the caller) from head `head` at inclination `sita`
  // (degrees below the horizontal). Length mode 0: the total length is
  // extra + thickness + length; otherwise it reaches `length` (at least
  // minL2) beyond the deepest design slip crossing, or the embedment line
  // plus its depth when that is farther, and at least minTotal. The total is
  // then rounded up to a multiple of step (when step > 0) and cut to maxTotal
  // (when > 0). Builds the master and slip intervals; the settings, spacing
  // and θ are left to the caller.
  static CHokyozai* CreateHkObject(CCase* c, int kikakuPac, int partsPac, CDPoint head, double sita, int lengthMode,
                                   double length, double yotyo, double hanAtusa, double step, double minTotal,
                                   double minL2, double maxTotal);
  // Crosses the ray from start along direction with the slip surfaces the
  // current stage designs against; cross[n] receives the crossing with slip
  // n (invalid on a miss; surfaces not looked at are left alone). Returns the
  // slip of the deepest design crossing, -1 when none.
  static int GetDeepestCrossPoint(CCase* c, CDPoint start, double direction, CDPoint cross[6]);
  // Inclination θ (degrees below the horizontal, into the slope) and the
  // direction of the member axis (radians) of the case's slope; 0 without a
  // planned ground or its stratum polygons.
  static double SitaToDirection(CCase* c, double sita);
  static double DirectionToSita(CCase* c, double direction);
  // Rebuild the row at a new total length (extra and plate included), with
  // inclination sita (NO_VALUE keeps the present one) and head (null keeps
  // the present one); the settings come from the row as it was, with the
  // spacing given. ResetLengthAngle keeps use and use2; ResetLength keeps the
  // inclination and takes thickness (NO_VALUE: the present one) only into the
  // length; ResetLengthAngleNNF raises the total to the stage-2 minimum
  // anchored length and rounds it by the stage-2 length step.
  void ResetLengthAngle(CCase* c, double spacing, double total, double sita, const CDPoint* head);
  void ResetLength(CCase* c, double spacing, double total, double thickness, const CDPoint* head);
  void ResetLengthAngleNNF(CCase* c, double spacing, double total, double sita, const CDPoint* head);

  // ---- Spec and parts ----
  void SetKikakuPac(int index, KikakuPacArray* list) {
    m_nKikakuPac = index;
    m_pAryKikakuPac = list;
  }
  void SetKikakuPacList(KikakuPacArray* list) { m_pAryKikakuPac = list; }
  KikakuPacArray* GetKikakuPacList() const { return m_pAryKikakuPac; }
  int GetKikakuPacIndex() const { return m_nKikakuPac; }
  void SetPartsPac(int index, PartsPacArray* list) {
    m_nPartsPac = index;
    m_pAryPartsPac = list;
  }
  void SetPartsPacList(PartsPacArray* list) { m_pAryPartsPac = list; }
  PartsPacArray* GetPartsPacList() const { return m_pAryPartsPac; }
  int GetPartsPacIndex() const { return m_nPartsPac; }
  void SetPartsPacIndex(int index) { m_nPartsPac = index; }
  // The pack at the row's index in the linked list; null without a list or
  // with an index outside it.
  KikakuPac* GetKikakuPacPtr() const;
  PartsPac* GetPartsPacPtr() const;
  // The steel-type code of the row's size; -1 without a spec pack.
  int GetKouzaiType() const;

  // ---- Settings ----
  double GetFsa(int i) const { return i >= 0 && i < 3 ? m_dFsa[i] : NO_VALUE; }
  void SetFsa(int i, double v) {
    if (i >= 0 && i < 3) m_dFsa[i] = v;
  }
  int GetSckId() const { return m_nSckId; }
  void SetSckId(int v) { m_nSckId = v; }
  double GetMyu() const { return m_dMyu; }
  void SetMyu(double v) { m_dMyu = v; }
  double GetRamda() const { return m_dRamda; }
  void SetRamda(double v) { m_dRamda = v; }
  double GetSuiheiKankaku() const { return m_dSuiheiKankaku; }
  void SetSuiheiKankaku(double v) { m_dSuiheiKankaku = v; }
  double GetYotyo() const { return m_dYotyo; }
  void SetYotyo(double v) { m_dYotyo = v; }
  // The extra length, 0 when not positive.
  double GetYotyoLength() const { return m_dYotyo > 0 ? m_dYotyo : 0.0; }
  // The plate thickness and width, 0 when not positive.
  double GetHanAtusa() const { return m_dHanAtusa > 0 ? m_dHanAtusa : 0.0; }
  void SetHanAtusa(double v) { m_dHanAtusa = v; }
  double GetHanHaba() const { return m_dHanHaba > 0 ? m_dHanHaba : 0.0; }
  void SetHanHaba(double v) { m_dHanHaba = v; }
  int GetZeroHosei() const { return m_nZeroHosei; }
  void SetZeroHosei(int v) { m_nZeroHosei = v; }
  int GetHokyoHosei() const { return m_nHokyoHosei; }
  void SetHokyoHosei(int v) { m_nHokyoHosei = v; }
  double GetHoseiAngle() const { return m_dHoseiAngle; }
  void SetHoseiAngle(double v) { m_dHoseiAngle = v; }
  double GetNnfKeisu(int i) const { return i == 0 ? m_dNnfKeisu : i == 1 ? m_dNnf2 : i == 2 ? m_dNnf3 : NO_VALUE; }
  void SetNnfKeisu(int i, double v) {
    if (i == 0) m_dNnfKeisu = v;
    else if (i == 1) m_dNnf2 = v;
    else if (i == 2) m_dNnf3 = v;
  }
  int GetTeigen() const { return m_nTeigen; }
  void SetTeigen(int v) { m_nTeigen = v; }
  double GetSakkou() const { return m_dSakkou; }
  void SetSakkou(double v) { m_dSakkou = v; }
  // θ in degrees below the horizontal, as entered.
  double GetSita() const { return m_dSita; }
  void SetKakudo(double degrees) { m_dSita = degrees; }
  double GetAlpha(int slip) const { return slip >= 0 && slip < kSlipCount ? m_dAlpha[slip] : NO_VALUE; }
  void SetAlpha(int slip, double a) {
    if (slip >= 0 && slip < kSlipCount) m_dAlpha[slip] = a;
  }
  int GetUse() const { return m_nUse; }
  void SetUse(int v) { m_nUse = v; }
  int GetUse2() const { return m_nUse2; }
  void SetUse2(int v) { m_nUse2 = v; }
  // Both use flags set.
  bool IsUseable() const { return m_nUse == 1 && m_nUse2 == 1; }

  // ---- Geometry and lengths ----
  CDPoint GetTopPoint() const { return m_ptTop; }
  CDPoint GetBottomPoint() const { return m_ptBottom; }
  void SetTopBottom(const CDPoint& top, const CDPoint& bottom) {
    m_ptTop = top;
    m_ptBottom = bottom;
  }
  // Direction from head to bottom, radians in (-π, π].
  double GetAngleRad() const;
  double GetAngleDeg() const;
  // Distance head-bottom.
  double GetLength() const;
  // Length + extra length + plate thickness (each when positive).
  double GetTotalLength() const;
  // The outer tip: the bottom moved back towards the head by the total length.
  CDPoint GetYotyoTopPoint() const;

  // ---- Intervals ----
  int GetKukanSize() const { return m_aryKukanMaster.GetSize(); }
  int GetKukanSize(int slip) const;
  // Master interval k, null outside.
  CHkKukan* GetKukanObj(int k) const;
  // Interval k of the slip list, the last one when k is at or beyond the end,
  // null for an empty list or a bad slip.
  CHkKukan* GetKukanObj(int slip, int k) const;
  CHkKukanArray* GetKukanMaster() { return &m_aryKukanMaster; }
  CHkKukanArray* GetKukanList(int slip) { return slip >= 0 && slip < kSlipCount ? &m_aryKukan[slip] : nullptr; }
  // The index of the first L2 interval after at least one L1 interval, -1
  // when there is none; the start of that interval (or an invalid point).
  int FindSlideCrossId(int slip) const;
  CDPoint FindSlideCrossPoint(int slip) const;
  // Length of interval k of the slip list (the last one beyond the end),
  // less its no-effect length when asked and positive, rounded by unit rule
  // 57; NO_VALUE without the interval.
  double GetKukanLength(int slip, int k, bool lessNoEffect = false) const;
  // The interval's length when it lies on the L1 (L2) side, else 0; the flag
  // takes its no-effect length off a positive result; NO_VALUE when the list
  // has no interval k.
  double GetKukanL1(int slip, int k, bool lessNoEffect = false) const;
  double GetKukanL2(int slip, int k, bool lessNoEffect = false) const;
  // L1: head to the slip crossing (without one, the L1 parts of the
  // intervals); L2: crossing to bottom. NO_VALUE without the head (bottom).
  double GetMoveLength(int slip) const;
  double GetBaseLength(int slip) const;
  // The L1 and L2 parts of master interval k in the slip list (k = -1: of
  // all master intervals). 0 for k beyond the list, else 1.
  int GetEachL1L2(int slip, int k, double& L1, double& L2) const;
  // The rounding difference between the printed L1 (L2) and its printed
  // intervals, and the index of the interval that absorbs it (-1, diff 0,
  // when the difference is below 0.0005).
  int GetGosaKukanL1(int slip, double& diff) const;
  int GetGosaKukanL2(int slip, double& diff) const;
  // The no-effect lengths of the intervals in strata, summed by side; false
  // with both NO_VALUE when neither sum is positive.
  bool GetLengthNoEffectZone(int slip, double& L1zone, double& L2zone) const;
  void DeleteKukakn(int slip);
  void DeleteKukaknMaster() { m_aryKukanMaster.DeleteAll(); }

  // ---- Building the intervals (hokyozai_kukan.cpp) ----
  // The axis head-bottom cut at the stratum polygons of the planned ground,
  // each interval with the stratum at its middle (τp, tan φ; none outside
  // every polygon); head and bottom become the row's. Returns the count.
  int SetKukaknMaster(CCase* c, CDPoint head, CDPoint bottom);
  // Slip list `slip` from the master list: split at the crossing `cross`,
  // head side on L1, the rest on L2; all L1 when the member does not reach
  // a surface that lies under its head, all L2 when there is no crossing
  // otherwise. Then the no-effect zone from the head. Returns the count.
  int SetKukakn(int slip, CDPoint cross, CShape* surface);
  // The no-effect zone of the case, then slip lists 0-5 for every surface
  // the case has, from the crossings of the ray from head along direction.
  void SetKukanAll(CCase* c, CDPoint head, double direction);
  // Distance from the slip crossing to the embedment line along the member;
  // NO_VALUE when the member does not reach the line or L1 is not known.
  double GetFixGroundLength(CCase* c, int slip) const;

  // ---- The slope face at the head (hokyozai_face.cpp) ----
  // Inclination (radians, 0..π/2) of the face of the first arrangement area
  // that holds the head; NO_VALUE when none does.
  double Calc_SyamenKoubai(CCase* c) const;
  // Outline of the head plate of thickness T and width W on the ground
  // segment nearest to the head (the given point or the row's): out[0] and
  // out[3] the ends on the face, out[1], out[2] the outer corners, out[4] =
  // out[0], out[5], out[6] the corners at thickness T2 (when set). All
  // invalid without a ground line; only out[0..4] need T and W set.
  void GetHanPoint(CShape* ground, CDPoint out[7], double T, double W, const CDPoint* head, double T2) const;

  // ---- Drawing (hokyozai_draw.cpp) ----
  // The pen of the row: light grey when switched off, dotted grey when left
  // out of the trial, else black, or in the SERAC method a colour by its
  // spacing; bold doubles the width, dotted draws it dotted.
  void SetHokyozaiPen(CPen* pen, bool bold, bool dotted, CCase* c) const;
  // The row's axis from its head (its outer tip when extended) to its
  // bottom, with its pen.
  void DrawLine(ViewInf* view, CCase* c, bool bold, bool dotted, bool extended) const;

  // ---- Member forces (hokyozai_forces.cpp) ----
  // n slip 0-6, i condition 0-2, k interval of slip list n. Every force is
  // NO_VALUE for a row that is not usable and wherever an input is missing.
  // τp of interval k in kN/m2 (0 without one).
  double Calc_tauP(int n, int k) const;
  // Pull-out resistance per metre from the skin friction and from the bond
  // of bar and grout, kN/m.
  double Calc_tpa(int n, int i, int k) const;
  double Calc_tca(int i, CCase* c) const;
  // Resistance of the L1 (L2) part of interval k, kN, and their sums.
  double Calc_L1_tpa(int n, int i, int k) const;
  double Calc_L1_tca(int n, int i, int k, CCase* c) const;
  double Calc_L2_tpa(int n, int i, int k) const;
  double Calc_L2_tca(int n, int i, int k, CCase* c) const;
  double Calc_Sigma_L1_tpa(int n, int i) const;
  double Calc_Sigma_L1_tca(int n, int i, CCase* c) const;
  double Calc_Sigma_L2_tpa(int n, int i) const;
  double Calc_Sigma_L2_tca(int n, int i, CCase* c) const;
  // Pull-out of the part in the sliding mass, of the anchored part, and the
  // tensile capacity of the bar, kN per member.
  double Calc_T1pa(int n, int i, CCase* c) const;
  double Calc_T2pa(int n, int i, CCase* c) const;
  double Calc_Tsa(int i, CCase* c) const;
  // Allowable tensile force and design force, kN per member.
  double Calc_Tpa(int n, CCase* c, int i) const;
  double Calc_Td(int n, CCase* c, int i) const;
  // Design force per metre of slope and its components along (Sh) and
  // across (Ss) the slip surface, kN/m.
  double Calc_Tm(int n, CCase* c, int i) const;
  double Calc_Sh(int n, CCase* c, int i) const;
  double Calc_Ss(int n, CCase* c, int i) const;
  // Shear resistance of the bar per metre of slope, kN/m.
  double Calc_tau(int n, CCase* c, int i) const;
  // α: angle of slip surface n at the crossing; β = θ + α (radians).
  double Calc_Alpha(int n, CCase* c) const;
  double Calc_Beta(int n, CShape* surface) const;
  // The two factors of the facing restraining force and the force itself
  // for the required restraining force P shared by `rows` rows, kN.
  double Calc_TRd_Hiki(int n, CCase* c) const;
  double Calc_TRd_Sime(int n, CCase* c) const;
  double Calc_TRd(int n, CCase* c, int i, int rows, double P) const;
  // Friction at the slip crossing: tan φ, and φ in degrees.
  double GetTanFaiCross(int n, CCase* c) const;
  double GetFaiCross(int n, CCase* c) const;
  // The length at which T2pa stops exceeding the smaller of T1pa and Tsa,
  // shortening by step (at least 0.1) along direction; the present length
  // when it already does not.
  double GetMaxL2Length(CCase* c, double direction, int n, double step) const;

  // ---- Non-frame method (hokyozai_nonframe.cpp) ----
  // Angle between member and slip normal: π/2 - β, with round in whole
  // hundredths of a degree; Calc_Thetai applies the angle rules.
  double Calc_ThetaiReal(int n, CShape* surface, bool round) const;
  double Calc_Thetai(int n, CShape* surface, bool round) const;
  // Force one row carries for the restraining force P.
  double Calc_Pri(int n, CCase* c, double P) const;
  double Calc_Sigma_Pb1(int n, int i, CCase* c) const;
  double Calc_Sigma_Pb2(int n, int i) const;
  double Calc_Pb(int n, int i, CCase* c) const;
  double Calc_Tb(int n, int i, CCase* c) const;
  double Calc_Sigma_Pm1(int n, int i, CCase* c) const;
  double Calc_Sigma_Pm2(int n, int i) const;
  double Calc_Pm(int n, int i, CCase* c) const;
  double Calc_Tm_NonFrame(int n, int i, CCase* c) const;
  // Shear stress of the bar under P, N/mm2 (0 without P).
  double Calc_tau_NonFrame(int n, int i, CCase* c, double P) const;

  // ---- Stratum texts of the reports (hokyozai_strata_text.cpp) ----
  // Whether exactly one stratum holds a part of the L1 (L2) side; tauP the
  // τp (MN/m2) of the first, count the number.
  bool IsTisoSingle(bool L2side, int n, double& tauP, int& count) const;
  // One line per stratum part of the chosen side: the stratum, length and
  // τp in lines1, the resistances in lines2 (type 0 both, 1 tpa only, 2 the
  // bare length and a blank).
  void GetStringTisoProperty(bool L2side, int n, int i, int type, CCase* c, CStringArray* lines1,
                             CStringArray* lines2) const;

  // ---- Storage ----
  // The row at the document version. A failed read leaves the row as it
  // was; a row read has use = 1.
  void Serialize(CArchive& ar) override;
  // The row-number display option of the project file.
  static void SerializeStaticMember(CArchive& ar);

  // ---- Display options and the no-effect zone (program-wide) ----
  static int IsShowNumber() { return m_bIsShowNum; }
  static void SetShowNumber(int on) { m_bIsShowNum = on; }
  static int IsShowHanryoku() { return m_bIsShowHanryoku; }
  static void SetShowHanryoku(int on) { m_bIsShowHanryoku = on; }
  static double GetNoEffectZone() { return m_NoEffectZone; }
  static void SetNoEffectZone(double length) { m_NoEffectZone = length; }
  static int IsShowAsiba() { return m_bIsShowAsiba; }
  static void SetShowAsiba(int on) { m_bIsShowAsiba = on; }
  static int IsShowAsibaForPrint() { return m_bIsShowAsibaForPrint; }
  static void SetTaisyoSuberi(const int flags[3]);
  static int GetTaisyoSuberi(int i) { return i >= 0 && i < 3 ? m_bTaishoSuberi[i] : 0; }

  static int m_bIsShowNum;
  static int m_bIsShowHanryoku;
  static double m_NoEffectZone;
  static int m_bIsShowAsiba;
  static int m_bIsShowAsibaForPrint;
  static int m_bTaishoSuberi[3];

 private:
  // Safety factors, standard id, μ, λ, limit angle and rules.
  void TakeStage2Settings(const CStg2Engine& e);
  // The spec pack's values for the forces: corrosion index (the stage-4
  // temporary check without corrosion when asked), d, As, σsa, τsa.
  int GetFushokuIndex(CCase* c, bool stage4) const;
  double GetBarDiameter(CCase* c) const;
  double GetBarArea(CCase* c, bool stage4) const;
  double GetSigmaSa(int i) const;
  double GetTauSa(int i) const;
  // Allowable bond stress τca of the stage in hand, N/mm2.
  static double GetFutyaku(CCase* c, int i);
  // Resistance of the side part of interval k (tpa or tca per metre given).
  double SidePart(int n, int k, int side, double perMetre, int code) const;
  // β rounded in degrees (rule 48), NO_VALUE without β.
  double GetBetaDegRounded(int n) const;
  // The non-frame factor e(θi) of the resistance rule.
  double NonFrameFactor(int n, CCase* c) const;
  double GetKukanSide(int slip, int k, int side, bool lessNoEffect) const;
  double GetSideLength(int slip, int side) const;
  int GetGosaKukan(int slip, int side, double& diff) const;
  // Everything but the intervals, the links and α.
  void CopyValues(const CHokyozai& src);

  int m_nKikakuPac = -1;
  KikakuPacArray* m_pAryKikakuPac = nullptr;  // borrowed: the pattern's list
  int m_nPartsPac = -1;
  PartsPacArray* m_pAryPartsPac = nullptr;    // borrowed: the pattern's list
  double m_dFsa[3];
  int m_nSckId = -1;
  double m_dMyu = NO_VALUE;
  double m_dRamda = NO_VALUE;
  double m_dSuiheiKankaku = NO_VALUE;
  double m_dYotyo = NO_VALUE;
  double m_dHanAtusa = NO_VALUE;
  int m_nZeroHosei = 0;
  int m_nHokyoHosei = 0;
  double m_dHoseiAngle = NO_VALUE;
  double m_dNnfKeisu = NO_VALUE;
  double m_dNnf2 = NO_VALUE;
  double m_dNnf3 = NO_VALUE;
  double m_dHanHaba = NO_VALUE;
  int m_nTeigen = 0;
  double m_dSakkou = NO_VALUE;
  double m_dSita = NO_VALUE;
  CHkKukanArray m_aryKukan[kSlipCount];
  CHkKukanArray m_aryKukanMaster;
  double m_dAlpha[kSlipCount];
  CDPoint m_ptTop;
  CDPoint m_ptBottom;
  int m_nUse = 1;
  int m_nUse2 = 1;
};
