// The results of the sprayed facings: sprayed mortar, concrete and vegetation
// base (CHanResultFuki), the long-life reinforced-soil facing (CHanResultCjm)
// and the Bask repair (CHanResultBask). None makes a strength calculation: a
// result holds the product row used on its range, the first of the sizes the
// conditions tick, and on request every row of the table as a candidate. Its
// judgements always pass; it names the product, gives its thickness and the
// quantities of the cost estimate.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/han_result.h"
#include "facing/products/data_cjm.h"
#include "facing/products/data_fuki.h"

// The product rows of a range, each with its (always passed) check.
template <class Row>
class CHanResSprayT {
 public:
  CHanResSprayT() = default;
  virtual ~CHanResSprayT() = default;
  CHanResSprayT(const CHanResSprayT&) = default;
  CHanResSprayT& operator=(const CHanResSprayT&) = default;
  void InitData() { Data.InitData(); }
  int Serialize(CArchive& ar, int version) { return Data.Serialize(ar, version); }
  int Calc() { return 1; }
  int CheckIn() { return 1; }
  Row Data;
};

class CHanResFuki : public CHanResSprayT<CDataFuki> {};
class CHanResCjm : public CHanResSprayT<CDataCjm> {};
class CHanResBask : public CHanResSprayT<CDataBask> {};

namespace talverd {

// What the three results share; Part is the part class, Derived the result.
template <class Part>
class CHanResultSprayT : public CHanResult {
 public:
  CHanResultSprayT() = default;
  ~CHanResultSprayT() override { m_aryRes.clear(); }

  // The base, then the part's defaults.
  void InitData() override {
    CHanResult::InitData();
    m_Res.InitData();
  }
  void InitKekka() override { RemoveAll(); }
  // The base block, then the part's row.
  int Serialize(CArchive& ar, int version) override {
    CHanResult::Serialize(ar, version);
    m_Res.Serialize(ar, version);
    return 1;
  }
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double Td) override;
  void CalcSame(double To, double Td, int /*index*/) override { CalcLoop(To, Td); }
  int GetAllJudge(CHanHokyoArray* /*rows*/) override { return 1; }
  int CheckInHan(CHanHokyoArray* /*rows*/) override;
  CString GetHanName() const override { return m_Res.Data.HanName; }
  CString GetHanKikakuName() const override { return m_Res.Data.KikakuName; }
  CString GetHanSizeName() const override { return m_Res.Data.GetSunpou(); }
  double GetTate() const override { return 0.0; }
  double GetYoko() const override { return 0.0; }
  double GetAtusa() const override {
    return m_Res.Data.Atusa == NO_VALUE ? NO_VALUE : m_Res.Data.GetNoriAtusa();
  }
  double GetHanSizeMaxPrm() const override { return GetAtusa(); }

  virtual void RemoveAll() { m_aryRes.clear(); }
  virtual int GetDataMax() const = 0;
  virtual int GetSelectIndex() const;
  // The row of the kind's table at index.
  virtual decltype(Part::Data) GetRow(int index) const = 0;
  // With flag1 0 and flag2 set: every row of the table becomes a candidate.
  int CalcCandidates(int flag1, int flag2);

  Part m_Res;
  std::vector<std::unique_ptr<Part>> m_aryRes;

 protected:
  int Kind() const;
  // The figures every sprayed result shares: range, product, remark, q1, q4.
  void SetGaisanCommon(CString* range, CString* product, CString* remark, double* q1, double* q4) const;
};

}  // namespace talverd

class CHanResultFuki : public talverd::CHanResultSprayT<CHanResFuki> {
 public:
  CHanResultFuki() { InitData(); }
  CHanResultFuki& operator=(const CHanResultFuki& other) {
    Copy(&other);
    return *this;
  }
  int WhatKind() const override { return 2; }
  // From 700 the base and the row; older files their own layout.
  int Serialize(CArchive& ar, int version) override;
  void SetGaisanParam(double* spacings, CString* range, CString* product, CString* remark, double* q1, double* q2,
                      double* q3, double* q4, int* c1, int* c2, int* c3, int* c4, int* c5, double* r1, double* r2,
                      double* r3) override;
  int GetDataMax() const override;
  CDataFuki GetRow(int index) const override;
  int CalcFuki(int flag1, int flag2) { return CalcCandidates(flag1, flag2); }
};

class CHanResultCjm : public talverd::CHanResultSprayT<CHanResCjm> {
 public:
  CHanResultCjm() { InitData(); }
  CHanResultCjm& operator=(const CHanResultCjm& other) {
    Copy(&other);
    return *this;
  }
  int WhatKind() const override { return 6; }
  void SetGaisanParam(double* spacings, CString* range, CString* product, CString* remark, double* q1, double* q2,
                      double* q3, double* q4, int* c1, int* c2, int* c3, int* c4, int* c5, double* r1, double* r2,
                      double* r3) override;
  int GetDataMax() const override;
  CDataCjm GetRow(int index) const override;
  int CalcCjm(int flag1, int flag2) { return CalcCandidates(flag1, flag2); }
};

class CHanResultBask : public talverd::CHanResultSprayT<CHanResBask> {
 public:
  CHanResultBask() { InitData(); }
  CHanResultBask& operator=(const CHanResultBask& other) {
    Copy(&other);
    return *this;
  }
  int WhatKind() const override { return 7; }
  void SetGaisanParam(double* spacings, CString* range, CString* product, CString* remark, double* q1, double* q2,
                      double* q3, double* q4, int* c1, int* c2, int* c3, int* c4, int* c5, double* r1, double* r2,
                      double* r3) override;
  int GetDataMax() const override;
  CDataBask GetRow(int index) const override;
  int CalcBask(int flag1, int flag2) { return CalcCandidates(flag1, flag2); }
};

extern template class talverd::CHanResultSprayT<CHanResFuki>;
extern template class talverd::CHanResultSprayT<CHanResCjm>;
extern template class talverd::CHanResultSprayT<CHanResBask>;
