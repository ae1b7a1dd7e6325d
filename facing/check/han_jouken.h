// One set of facing conditions of a design case: whether the facings are
// checked, the facing kind, how the design tensile force Td of a member turns
// into the force To on the facing, which Td and To each stage uses, the
// candidate product sizes and the conditions of every facing family.
#pragma once

#include "facing/check/han_jouken_daik.h"
#include "facing/check/han_jouken_niji.h"
#include "facing/check/han_jouken_rtf.h"
#include "facing/check/han_jouken_waku.h"
#include "facing/check/han_use.h"
#include "facing/products/han_databases_fwd.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CHanJouken {
 public:
  // Facing kinds (KindHan) run from 0 to 37.
  static constexpr int kKinds = 38;

  CHanJouken() { InitData(); }
  virtual ~CHanJouken() = default;
  CHanJouken(const CHanJouken&) = default;
  CHanJouken& operator=(const CHanJouken&) = default;

  void InitData();
  // Writes the current layout; reads the layout of the version given. A
  // failed read leaves the conditions as they were.
  int Serialize(CArchive& ar, int version);

  int IsHan() const { return m_bCalc; }
  int GetKindHan() const { return m_nKindHan; }
  // The parts option of documents of versions 762 to 1106; 0 otherwise.
  int GetOldParts() const { return m_nOldParts; }

  int GetHanType() const;
  bool IsWaku() const;
  bool IsDaik() const;
  bool IsRtf() const;
  bool IsNiji() const;
  bool IsNijiLlh() const;
  bool IsNijiKmn() const;
  bool IsNijiHdn() const;
  bool IsNijiPsn() const;
  bool IsNijiUtn() const;
  bool IsNijiSvl() const;
  bool IsFuki() const;
  bool IsNijiPwn() const;
  bool IsNijiGtf() const;
  bool IsNijiEsn() const;
  bool IsNijiEgh() const;
  bool IsNijiWds() const;
  bool IsCjm() const;
  bool IsBask() const;
  bool IsNijiHal() const;
  int IsHosei() const { return m_bHosei; }

  // Empty when the conditions are complete, otherwise the first message.
  CString CheckInputData(CHanDBNiji* db) const;
  // The prest-net notice on μ for the wire type: 1 go on, 0 stop.
  int CheckHanPsnJouken() const;
  double CalcTd_Dash(double Td) const;
  double CalcTo(double TdDash) const;
  CString GetHanNameFull() const;
  CString GetHanNameGroup(const CString& format) const;
  CString GetHanNameSub(const CString& format) const;
  int GetSenTd(int stage, int quake) const;
  void SetSenTd(int value, int stage, int quake);
  int GetSenTo(int stage) const;
  void SetSenTo(int value, int stage);
  bool IsSelect(CHanDBNiji* db) const;
  CHanJoukenFrm* GetJoukenFrm();
  const CHanJoukenFrm* GetJoukenFrm() const;

  int m_bCalc = 0;
  int m_nSenTd2 = 0;
  int m_nSenTd3 = 0;
  int m_bToTd = 0;
  int m_bHosei = 0;
  double m_dZeta = NO_VALUE;
  double m_dPsi = NO_VALUE;
  double m_dMyu = NO_VALUE;
  int m_nKindHan = 0;
  int m_nReserve = 1;
  CHanUse m_Use;
  CHanJoukenWaku m_Waku;
  CHanJoukenDaik m_Daik;
  CHanJoukenRtf m_Rtf;
  CHanJoukenNiji m_Niji;
  int m_bKasetu = 0;
  int m_bQuake = 0;
  int m_nSenTo2 = 0;
  int m_nSenTo3 = 0;
  int m_nSenTdQuake2 = 0;
  int m_nSenTdQuake3 = 0;
  // Read, never written; see GetOldParts.
  int m_nOldParts = 0;

 private:
  void HeadFields(CArchive& ar);
  void Store(CArchive& ar, int version);
  void Load(CArchive& ar, int version);
  void Serialize7(CArchive& ar, int version);
  // Whether a size of the type chosen for kind 8 (LL) or 19 (prest net) is a candidate.
  bool IsSelectTyped(CHanDBNiji* db) const;
};
