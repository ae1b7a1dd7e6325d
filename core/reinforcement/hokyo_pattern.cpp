// Stand-in definitions until the full reinforcement pattern arrives: an
// empty arrangement that copies its values and owns its results.
#include "core/reinforcement/hokyo_pattern.h"

#include "estimate/model/gaisan_res.h"
#include "platform/core/not_built.h"

namespace {
int g_runningFlag = 0;
}

CHokyoPattern::CHokyoPattern() {
  for (int c = 0; c < 2; ++c) {
    for (int s = 0; s < 3; ++s) m_dFs[c][s] = m_dPr[c][s] = NO_VALUE;
    m_dPrSt3[c] = NO_VALUE;
  }
}

CHokyoPattern::~CHokyoPattern() { delete m_pGaisanRes; }

void CHokyoPattern::Serialize(CArchive&) { NotBuiltYet("補強材配置の保存"); }
void CHokyoPattern::SerializeKikakuPac(CArchive&) {}
void CHokyoPattern::SerializePartsPac(CArchive&) {}

CHokyoPattern* CHokyoPattern::CopyObject(bool) const {
  auto* p = new CHokyoPattern;
  p->m_nPatternNumber = m_nPatternNumber;
  p->m_dSuiheiKankaku = m_dSuiheiKankaku;
  p->m_dTateKankaku = m_dTateKankaku;
  p->m_nDansuu = m_nDansuu;
  p->m_dKakudo = m_dKakudo;
  p->m_dKentouL = m_dKentouL;
  p->m_dSigmaLB = m_dSigmaLB;
  for (int c = 0; c < 2; ++c) {
    for (int s = 0; s < 3; ++s) {
      p->m_dFs[c][s] = m_dFs[c][s];
      p->m_dPr[c][s] = m_dPr[c][s];
    }
    p->m_dPrSt3[c] = m_dPrSt3[c];
  }
  p->m_nTypeSendan = m_nTypeSendan;
  p->m_strInfo = m_strInfo;
  p->m_strRemark = m_strRemark;
  return p;
}

bool CHokyoPattern::IsSame(const CHokyoPattern*) const { return false; }
int CHokyoPattern::Add(CHokyozai* row) { return m_aryHokyozai.Add(row); }
void CHokyoPattern::Append(const CHokyoPattern*) {}
CHokyozai* CHokyoPattern::GetHokyozaiPtr(int i) const {
  return i >= 0 && i < m_aryHokyozai.GetSize() ? m_aryHokyozai.GetAt(i) : nullptr;
}
CDPoint CHokyoPattern::GetTopPoint(int) const { return CDPoint(); }
double CHokyoPattern::GetLength(int) const { return NO_VALUE; }
double CHokyoPattern::GetAngleDeg(int) const { return NO_VALUE; }
void CHokyoPattern::DeleteItemAll() {}
void CHokyoPattern::Reverse() {}
void CHokyoPattern::Sort(bool) {}
void CHokyoPattern::Sort2(CCase*, bool) {}
KikakuPac* CHokyoPattern::GetKikakuPacPtr(int) const { return nullptr; }
PartsPac* CHokyoPattern::GetPartsPacPtr(int) const { return nullptr; }
void CHokyoPattern::RemoveAllKikakuPac() {}
void CHokyoPattern::RemoveAllPartsPac() {}
int CHokyoPattern::AddPartsPac(PartsPac*) { return -1; }
void CHokyoPattern::CleanPartsPac() {}
double CHokyoPattern::GetFs(int c, int s) const { return c >= 0 && c < 2 && s >= 0 && s < 3 ? m_dFs[c][s] : NO_VALUE; }
void CHokyoPattern::SetFs(int c, int s, double v) {
  if (c >= 0 && c < 2 && s >= 0 && s < 3) m_dFs[c][s] = v;
}
double CHokyoPattern::GetPr(int c, int s) const { return c >= 0 && c < 2 && s >= 0 && s < 3 ? m_dPr[c][s] : NO_VALUE; }
void CHokyoPattern::SetPr(int c, int s, double v) {
  if (c >= 0 && c < 2 && s >= 0 && s < 3) m_dPr[c][s] = v;
}
double CHokyoPattern::GetPrSt3(int c) const { return c >= 0 && c < 2 ? m_dPrSt3[c] : NO_VALUE; }
void CHokyoPattern::SetPrSt3(int c, double v) {
  if (c >= 0 && c < 2) m_dPrSt3[c] = v;
}
void CHokyoPattern::SetGaisanRes(CGaisanRes* res) {
  if (res != m_pGaisanRes) delete m_pGaisanRes;
  m_pGaisanRes = res;
}
CHanResultArray* CHokyoPattern::GetHanResultArray(int i) { return i >= 0 && i < 3 ? &m_aryHanResult[i] : nullptr; }
int CHokyoPattern::IsHan() const { return 0; }
void CHokyoPattern::MakeHkKukan(int, CCase*) { NotBuiltYet("補強材の区間"); }
void CHokyoPattern::MakeHkKukanAll(CCase*) { NotBuiltYet("補強材の区間"); }
void CHokyoPattern::PresetAlpha(CCase*) { NotBuiltYet("補強材の角度"); }
int CHokyoPattern::CalcHanOne(CCase*, int, int, int) { return NotBuiltYet("のり面工の計算"); }
int CHokyoPattern::GetSuberiNum_MaxTd() { return -1; }
int CHokyoPattern::GetSuberiNum_MaxTRd() { return -1; }
void CHokyoPattern::GetHanryokuLines(CCase*, PolyLineArray2D&, PolyLineArray2D&) {}
void CHokyoPattern::SetGaisanJoukenSekou(CCase*) { NotBuiltYet("概算工事費"); }
void CHokyoPattern::DrawHanryokuPosOld() {}
void CHokyoPattern::SetSigmaLB() {}
double CHokyoPattern::GetHokyoKeyValue(int, int) const { return NO_VALUE; }
CString CHokyoPattern::GetHokyoKeyStr(int) const { return CString(); }
bool CHokyoPattern::CompareData(int, int, bool, const CHokyoPattern*) const { return true; }
int CHokyoPattern::GetRunningFlag() { return g_runningFlag; }
void CHokyoPattern::SetRunningFlag(int v) { g_runningFlag = v; }
