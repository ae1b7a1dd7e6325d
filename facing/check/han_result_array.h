// The facing check of one registered slip surface of a reinforcement
// arrangement: one result per facing range (slot i = range i, null for a range
// not in use), the member rows handed to the check, the design tensile forces
// of the slip surface and the arrangement data some facing kinds need. The
// array owns its results and rows and borrows the conditions and databases.
#pragma once

#include <cstddef>
#include <functional>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_result.h"
#include "facing/products/han_databases_fwd.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CHanJouken;

class CHanResultArray : public CTypedPtrArray<CPtrArray, CHanResult*> {
 public:
  // The spacings of a range handed to the cost estimate.
  static constexpr size_t kGaisanRows = 100;
  // More member rows than a range can carry: a damaged count.
  static constexpr int kMostRangeRows = 10000;
  CHanResultArray();
  ~CHanResultArray() override;
  CHanResultArray(const CHanResultArray&) = delete;
  // Copies the data (not the pointers nor the required size) and rebuilds the
  // results and member rows as copies; set the pointers first (CopyPtrDB).
  CHanResultArray& operator=(const CHanResultArray& other);

  void InitData();
  virtual void RemoveAll(bool deleteResults);
  void RemoveAllHokyo();
  void CopyHokyo(const CHanResultArray* other);
  void CopyPtrDB(const CHanResultArray* other);
  // Replaces the results by copies of the other's, made as results of this
  // array's kind with this array's pointers.
  void CopyHanData(const CHanResultArray* other);

  void SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm,
               CHanDBBask* bask, int noTdMax, double tdMax, int noTdMaxQuake, double tdMaxQuake);
  void SetHaikinData(const CString& haikin1, const CString& haikin2, const CString& haikin3, double tateKankaku,
                     double suiheiKankaku, int haikin, double kakudo);
  void SetDataPwn(double TRdMax, double TsaMin, double TpaMin, double DeltaAve, double Dep, double Pr, int dansuu);
  // Row count and overhangs of every range from the member rows.
  void SetHanArea();

  // The Td values and results; the conditions and databases must be set
  // before reading. A failed read leaves the array as it was.
  int Serialize(CArchive& ar, int version);

  double GetTd(int quake) const;
  CString GetNo(const CString& format, int quake) const;
  double CalcTo(int quake) const;
  CHanResult* GetSelectResult() const;
  int GetHokyoNumTRdMax() const;
  void GetDanCountBySuihei(double s1, double s2, double s3, CUIntArray& c1, CUIntArray& c2, CUIntArray& c3) const;

  // The check itself and the readers of its results.
  double CalcLoop(int index);
  void CalcOne(int stage, int useMax, int option);
  int GetAllJudge();
  int GetJudgeHalArea(int areaNo, int normal, int quake);
  double GetTo();
  int GetHanSizeMax();
  double GetHanSizeNameMax(CString* name);
  double GetHanKikakuNameMax(CString* name);
  int IsSame();
  void SetGaisanParam(int range, CString* s1, CString* s2, CString* s3, double* d1, double* d2, double* d3,
                      double* d4, int* i1, int* i2, int* i3, int* i4, int* i5, double* e1, double* e2, double* e3);

  CHanJouken* m_pJouken = nullptr;
  CHanDBWaku* m_pDBWaku = nullptr;
  CHanDBNiji* m_pDBNiji = nullptr;
  CHanDBFuki* m_pDBFuki = nullptr;
  CHanDBCjm* m_pDBCjm = nullptr;
  CHanDBBask* m_pDBBask = nullptr;
  int m_nNoTdMax = -1;
  double m_dTdMax = NO_VALUE;
  double m_dTdAny = NO_VALUE;
  int m_nNoTdMaxQuake = -1;
  double m_dTdMaxQuake = NO_VALUE;
  double m_dTdAnyQuake = NO_VALUE;
  double m_dTRdMax = NO_VALUE;
  double m_dTsaMin = NO_VALUE;
  double m_dTpaMin = NO_VALUE;
  double m_dDeltaAve = NO_VALUE;
  double m_dDep = NO_VALUE;
  int m_nDansuu = 0;
  double m_dToAny = NO_VALUE;
  double m_dPr = NO_VALUE;
  CString m_strHaikin1;
  CString m_strHaikin2;
  CString m_strHaikin3;
  double m_dTateKankaku = NO_VALUE;
  double m_dSuiheiKankaku = NO_VALUE;
  int m_nHaikin = -1;
  double m_dKakudo = NO_VALUE;
  double m_dCheckAtusa = NO_VALUE;
  int m_nStage = -1;
  int m_nSelect = -1;
  CHanHokyoArray m_aHokyo;

 private:
  // The data members that assignment copies.
  void CopyValues(const CHanResultArray& other);
  bool HasResults() const;
  // Runs calc on every result and judges it without the member rows.
  bool AllPassWith(const std::function<void(CHanResult*)>& calc);
  double CalcLoopWaku(double to, double tdDash, int index);
  double CalcLoopDaik(double to, double tdDash, int index);
  double CalcLoopRtf(double to, double tdDash, int index);
  double CalcLoopNiji(double to, double tdDash, int index);
  double CalcLoopHal(double to, double tdDash);
  // The unversioned form of the base is not this class's: its data are always read with the file's version.
  using CObject::Serialize;
};
