// The result of a facing range covered by a secondary (precast) product: the
// product row used on the range with its check (the head force against the
// allowable load, the ground bearing under the product, its fit between the
// member rows), the spacings and bearing data of the range, the collapse or
// connection check of the net, prest-net, power-net and GTF methods, and on
// request every row of the family with its check as a candidate list.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/han_res_gtf.h"
#include "facing/check/han_res_net.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result.h"
#include "facing/products/data_niji.h"

// A product row with its check.
class CHanResNiji {
 public:
  CHanResNiji() { InitData(); }
  virtual ~CHanResNiji() = default;
  CHanResNiji(const CHanResNiji&) = default;
  CHanResNiji& operator=(const CHanResNiji&) = default;

  void InitData();
  // The row only.
  int Serialize(CArchive& ar, int version);

  // To (kN) against the allowable load; with jiban the bearing pressure under
  // the product against qa (kN/m2). TdDash is not used. Returns Judge.
  int Calc(double To, double TdDash, int jiban, double qa);
  // The unit net, whose area and allowable load follow from the spacings tate
  // (along the slope) and suihei (across), m.
  int CalcUtn(double To, double TdDash, int jiban, double qa, double tate, double suihei);
  void CalcA(double x, double y);
  void CalcTA(double x, double y);
  double GetA(int kind) const;
  double GetTA(int kind) const;
  // Whether the product fits: tate the spacing to the previous row, suihei the
  // horizontal spacing, hariU and hariD the distances to the top and bottom of
  // the range (m, NO_VALUE where they do not apply), tekkin the members' bar.
  int CheckIn(double tate, double suihei, double hariU, double hariD, const CString& tekkin) const;

  CDataNiji Niji;
  int Judge = 0;
  int JibanOk = 0;
  double JibanQ = NO_VALUE;
  double UtnTA = NO_VALUE;
  double UtnA = NO_VALUE;

 private:
  int Judged(double To, double ta, double area, bool doubled, int jiban, double qa);
};

class CHanResultNiji : public CHanResult {
 public:
  CHanResultNiji() { CHanResultNiji::InitData(); }
  ~CHanResultNiji() override;
  CHanResultNiji& operator=(const CHanResultNiji& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 1; }
  void InitData() override;
  void InitKekka() override;
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanResult* other) override;
  void SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm,
               CHanDBBask* bask) override;
  void CalcLoop(double To, double TdDash) override;
  void CalcSame(double To, double TdDash, int index) override;
  void CalcLoopPwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth) override;
  void CalcSamePwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth, int index) override;
  void CalcSameSvlCustom(double To, double TdDash) override;
  int GetAllJudge(CHanHokyoArray* rows) override;
  int CheckInHan(CHanHokyoArray* rows) override;
  CString GetHanName() const override { return m_Res.Niji.HanName; }
  CString GetHanKikakuName() const override { return m_Res.Niji.KikakuName; }
  CString GetHanSizeName() const override { return m_Res.Niji.GetSunpou(); }
  double GetTate() const override { return m_Res.Niji.Tate; }
  double GetYoko() const override { return m_Res.Niji.Yoko; }
  double GetAtusa() const override { return m_Res.Niji.GetNoriAtusa(); }
  double GetHanSizeMaxPrm() const override { return m_Res.GetA(Kind()); }
  void SetGaisanParam(double* spacings, CString* s2, CString* s3, CString* s4, double* d5, double* d6, double* d7,
                      double* d8, int* i9, int* i10, int* i11, int* i12, int* i13, double* d14, double* d15,
                      double* d16) override;
  void GetDrawL(double* first, double* second) override;
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override;

  virtual void RemoveAll();
  virtual int GetDataMax() const;
  virtual int GetSelectIndex() const;

  int CalcNiji(double To, double TdDash, int flag, int makeList);
  int CalcNijiPwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth, int flag, int makeList);

  CHanResNiji m_Res;
  double m_dTateKankaku = NO_VALUE;
  double m_dSuiheiKankaku = NO_VALUE;
  int m_bJiban = 0;
  double m_dQa = NO_VALUE;
  CString m_strTekkin;
  CHanResKmn* m_pResKmn = nullptr;
  CHanResHdn* m_pResHdn = nullptr;
  CHanResPsn* m_pResPsn = nullptr;
  CHanResPwn* m_pResPwn = nullptr;
  CHanResGtf* m_pResGtf = nullptr;
  std::vector<std::unique_ptr<CHanResNiji>> m_aryRes;

 private:
  int Kind() const;
  void DeleteChecks();
  CDataNiji Row(int index) const;
  // The check of one row as the range's product, without the method check.
  void CheckRow(CHanResNiji& res, double To, double TdDash, int jiban) const;
  int SerializeOld(CArchive& ar, int version);
  int SerializeBelow700(CArchive& ar, int version);
};
