#include "facing/check/han_tikei.h"

#include <cmath>
#include <memory>

#include "platform/core/numfix.h"


namespace {
constexpr double kPi = 3.1415926536;
}

void CHanTikei::RemoveAll() {
  for (sHanKoubai* k : m_aKoubai) delete k;
  m_aKoubai.RemoveAll();
  for (sHanTiso* t : m_aTiso) delete t;
  m_aTiso.RemoveAll();
}

void CHanTikei::AddKoubai(const CString& name, double x1, double y1, double x2, double y2) {
  auto k = std::make_unique<sHanKoubai>();
  k->m_strName = name;
  const bool defined = x1 != NO_VALUE && y1 != NO_VALUE && x2 != NO_VALUE && y2 != NO_VALUE;
  if (defined && x1 != x2 && y1 != y2) {
    const double dx = std::fabs(x1 - x2);
    const double dy = std::fabs(y1 - y2);
    k->m_dN = f8_45(dx / dy, 0.01);
    k->m_dTheta = f8_45(std::atan(dy / dx) / kPi * 180.0, 0.1);
  }
  m_aKoubai.Add(k.get());
  k.release();
}

void CHanTikei::AddTiso(const CString& name, const CString& soil, double gammaT, double gammaSat, double c,
                        double fai, COLORREF color) {
  auto t = std::make_unique<sHanTiso>();
  t->m_strName = name;
  t->m_strSoil = soil;
  t->m_dGammaT = gammaT;
  t->m_dGammaSat = gammaSat;
  t->m_dC = c;
  t->m_dFai = fai;
  t->m_Color = color;
  m_aTiso.Add(t.get());
  t.release();
}

sHanKoubai* CHanTikei::GetAtKoubai(int i) const {
  return i >= 0 && i < m_aKoubai.GetSize() ? m_aKoubai.GetAt(i) : nullptr;
}

sHanTiso* CHanTikei::GetAtTiso(int i) const { return i >= 0 && i < m_aTiso.GetSize() ? m_aTiso.GetAt(i) : nullptr; }
