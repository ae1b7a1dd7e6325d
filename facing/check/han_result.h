// The check result of one facing range: the conditions and databases it was
// made for, the geometry of the range, and the virtual interface through which
// each result kind computes, judges, names and sizes its product. The base
// also serves as an empty result.
#pragma once

#include "facing/products/han_databases_fwd.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CHanHokyo;
class CHanJouken;

using CHanHokyoArray = CTypedPtrArray<CPtrArray, CHanHokyo*>;

class CHanResult {
 public:
  CHanResult() { CHanResult::InitData(); }
  virtual ~CHanResult() = default;
  CHanResult(const CHanResult&) = delete;
  // Copies the data through Copy; the pointers stay.
  CHanResult& operator=(const CHanResult& other) {
    Copy(&other);
    return *this;
  }

  // A new, empty result of the class of a result kind (HanType); the caller owns it.
  static CHanResult* CreateHanResult(int hanType);

  virtual int WhatKind() const { return -1; }
  virtual void InitData();
  virtual void InitKekka() {}
  // The range number and row count, the range length and overhangs, then the
  // reserve (read from 908) and the drawing offset (read from 1115).
  virtual int Serialize(CArchive& ar, int version);
  // Copies the members from the range number to the drawing offset.
  virtual void Copy(const CHanResult* other);
  virtual void SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm,
                       CHanDBBask* bask);
  virtual void CalcLoop(double /*To*/, double /*TdDash*/) {}
  virtual void CalcSame(double /*To*/, double /*TdDash*/, int /*index*/) {}
  virtual void CalcLoopPwn(double, double, double, double, double) {}
  virtual void CalcSamePwn(double /*TRdMax*/, double /*TsaMin*/, double /*TpaMin*/, double /*DeltaAve*/,
                           double /*Depth*/, int /*index*/) {}
  virtual void CalcSameSvlCustom(double /*To*/, double /*TdDash*/) {}
  virtual int GetAllJudge(CHanHokyoArray* /*rows*/) { return 1; }
  virtual int CheckInHan(CHanHokyoArray* /*rows*/) { return 1; }
  virtual CString GetHanName() const { return ""; }
  virtual CString GetHanKikakuName() const { return ""; }
  virtual CString GetHanSizeName() const { return ""; }
  virtual double GetTate() const { return NO_VALUE; }
  virtual double GetYoko() const { return NO_VALUE; }
  virtual double GetAtusa() const { return NO_VALUE; }
  virtual double GetHanSizeMaxPrm() const { return NO_VALUE; }
  virtual void SetGaisanParam(double* /*positions*/, CString*, CString*, CString*, double*, double*, double*,
                              double*, int*, int*, int*, int*, int*, double*, double*, double*) {}
  virtual void GetDrawL(double*, double*) {}
  virtual void GetDrawSpan(long*, double*, double*, double*) {}

  int IsWaku() const;
  int IsDaik() const;
  int IsRtf() const;
  int IsNiji() const;
  int IsNijiLlh() const;
  int IsNijiKmn() const;
  int IsNijiHdn() const;
  int IsNijiPsn() const;
  int IsNijiUtn() const;
  int IsNijiSvl() const;
  int IsFuki() const;
  int IsNijiPwn() const;
  int IsNijiGtf() const;
  int IsNijiEsn() const;
  int IsNijiEgh() const;
  int IsNijiWds() const;
  int IsCjm() const;
  int IsBask() const;
  int IsNijiHal() const;
  // Rows in the range, or a kind meaningful without rows.
  bool IsValid() const;
  bool IsValidWakuOnly() const;
  void CopyPtrDB(const CHanResult* other);

  CHanJouken* m_pJouken = nullptr;
  CHanDBWaku* m_pDBWaku = nullptr;
  CHanDBNiji* m_pDBNiji = nullptr;
  CHanDBFuki* m_pDBFuki = nullptr;
  CHanDBCjm* m_pDBCjm = nullptr;
  CHanDBBask* m_pDBBask = nullptr;
  int m_nAreaNo = -1;
  int m_nHokyoNum = -1;
  double m_dAreaL = NO_VALUE;
  double m_dHariU = NO_VALUE;
  double m_dHariD = NO_VALUE;
  int m_nReserve = 1;
  double m_dDrawShift = 0.0;
};
