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
class KikakuPac;
class PartsPac;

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

  // ---- Spec and parts ----
  void SetKikakuPac(int index, KikakuPacArray* list) {
    m_nKikakuPac = index;
    m_pAryKikakuPac = list;
  }
  void SetKikakuPacList(KikakuPacArray* list) { m_pAryKikakuPac = list; }
  int GetKikakuPacIndex() const { return m_nKikakuPac; }
  void SetPartsPac(int index, PartsPacArray* list) {
    m_nPartsPac = index;
    m_pAryPartsPac = list;
  }
  void SetPartsPacList(PartsPacArray* list) { m_pAryPartsPac = list; }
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
