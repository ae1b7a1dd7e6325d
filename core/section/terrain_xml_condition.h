// The design-condition block of the common terrain document: whether the
// seismic condition is examined, the planned safety factors, the horizontal
// seismic coefficient and the RR method flag.
#pragma once

#include "core/geometry/dpoint.h"

class CXmlNode;

class CZCmnCondition {
 public:
  CZCmnCondition() { Init(); }
  virtual ~CZCmnCondition() = default;
  CZCmnCondition(const CZCmnCondition&) = default;
  CZCmnCondition& operator=(const CZCmnCondition&) = default;

  // Flags 0, numbers unset.
  void Init();

  // 1 when the seismic flag is exactly 1, else 0.
  int GetQuake() const { return m_quake == 1 ? 1 : 0; }
  void SetQuake(int flag) { m_quake = flag; }
  double GetFsp() const { return m_fsp; }
  void SetFsp(double v) { m_fsp = v; }
  double GetFspQ() const { return m_fspQ; }
  void SetFspQ(double v) { m_fspQ = v; }
  double GetKh() const { return m_kh; }
  void SetKh(double v) { m_kh = v; }
  // 1 when the RR method flag is exactly 1, else 0.
  int GetRRMethod() const { return m_rrMethod == 1 ? 1 : 0; }
  void SetRRMethod(int flag) { m_rrMethod = flag; }

  // Reads QUAKEFLAG, FSP, KH and RRMETHOD; absent or unreadable ones keep
  // their values.
  void ReadXML(CXmlNode* cond);
  // Writes them into COND (KH only when set).
  void WriteXML(CXmlNode* cond) const;

 private:
  int m_quake = 0;
  double m_fsp = NO_VALUE;
  double m_fspQ = NO_VALUE;
  double m_kh = NO_VALUE;
  int m_rrMethod = 0;
};
