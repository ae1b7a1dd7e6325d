// The facing-works estimate the run makes beside every method estimate: its
// summary table "のり面工 総括表（施工10m当たり）", its two error flags and the
// borrowed conditions and quantities. A pattern without a facing (facing kind
// -1) has nothing to price here and its estimate is complete; pricing the
// facings themselves is not in the program yet.
#pragma once

#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/jouken_sekou.h"
#include "estimate/model/utiwake.h"

class CArchive;

class CGaisanHanBase {
 public:
  CUtiwake m_Soukatu;
  CJoukenGaisan* m_pJoukenGaisan = nullptr;  // borrowed
  CJoukenSekou* m_pJoukenSekou = nullptr;    // borrowed
  int m_Err = 0;      // "のり面工の単価が設定されていません。"
  int m_DaysErr = 0;  // "のり面工の施工量が設定されていません。"

  static constexpr const char* kErrText = "のり面工の単価が設定されていません。";
  static constexpr const char* kDaysErrText = "のり面工の施工量が設定されていません。";

  CGaisanHanBase() = default;
  CGaisanHanBase(const CGaisanHanBase&) = delete;
  virtual ~CGaisanHanBase() = default;
  // Copies the conditions and quantities pointers only.
  virtual CGaisanHanBase& operator=(const CGaisanHanBase& other);

  // Deletes the summary rows and clears both flags. Without a facing the
  // totals are "not computed" and nothing more is done; with one the facing
  // prices are not in the program yet and it says so.
  virtual void Keisan(int detail, int days);
  // False when Keisan cannot price these quantities yet (a facing).
  bool IsBuilt() const { return !m_pJoukenSekou || m_pJoukenSekou->KindHan == -1; }

  void Clear() { m_Soukatu.Clear(); }
  void RemoveAllUti() { m_Soukatu.RemoveAllKoujihi(); }
  int GetGoukei() const { return m_Soukatu.Goukei; }
  double GetDaysGoukei() const { return m_Soukatu.DaysGoukei; }
  double GetKoyomiGoukei() const { return m_Soukatu.KoyomiGoukei; }
  int GetDataRows() const { return m_Soukatu.GetSize(); }
  int CheckGaisanErr() const { return m_Err; }
  int CheckGaisanDaysErr() const { return m_DaysErr; }

  // The summary header, when storing or loading a version above 440. Returns 1.
  virtual int Serialize(CArchive& ar, int version);

  // The slope-face rows of the quantities (null outside them), their count
  // and the drilling diameter (mm; NO_VALUE without quantities).
  CNorimen* GetNorimen(int index) const;
  int GetHanDansuu() const;
  double GetSakkoukei() const;
};
