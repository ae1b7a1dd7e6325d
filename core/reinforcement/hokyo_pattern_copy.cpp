// Copying and comparing reinforcement patterns, and the sort keys of the
// stage-2 result list.
#include <cmath>
#include <memory>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/cp932.h"

// Duplicates a pattern with objects of its own and decides the order of two patterns for a list.
// CopyObject builds new specs, parts, rows and facing spans, leaves the plain figures to
// CopyValues, and calls CopyGaisanRes only when there is an estimate, since that method needs one
// to read from. Both hand back a raw pointer that the receiver takes over. For sorting,
// CompareData fetches a number or a text by key from both patterns, while IsSame looks at the
// member rows alone.
CGaisanRes* CHokyoPattern::CopyGaisanRes() const {
  // A new run of the same standard takes the estimates and quantities and is
  // recalculated (with days when this one has them).
  auto run = std::make_unique<CGaisanRes>();
  run->CreateGaisan(m_pGaisanRes->GetCreatedKijun());
  run->Copy(m_pGaisanRes);
  run->SetKouzaiKonzai(m_pGaisanRes->IsKouzaiKonzai());
  run->SetPartsErr(m_pGaisanRes->IsPartsErr());
  run->Keisan(0, IsDays() ? 1 : 0);
  return run.release();
}

CHokyoPattern* CHokyoPattern::CopyObject(bool flag) const {
  auto copy = std::make_unique<CHokyoPattern>();
  for (const KikakuPac* p : m_aryKikakuPac) copy->m_aryKikakuPac.Add(new KikakuPac(*p));
  for (const PartsPac* p : m_aryPartsPac) copy->m_aryPartsPac.Add(new PartsPac(*p));
  copy->m_aryHokyozai.vec().reserve(m_aryHokyozai.vec().size());
  for (const CHokyozai* row : m_aryHokyozai) copy->Add(row->CopyObject(flag));
  // Runs after the rows are added, so the source's figures replace whatever Add may have set in
  // these members.
  copy->CopyValues(*this);
  copy->m_nPatternNumber = m_nPatternNumber;
  copy->m_nCurSel = m_nCurSel;
  if (m_pGaisanRes) copy->m_pGaisanRes = CopyGaisanRes();
  for (int k = 0; k < 3; ++k) {
    copy->m_aryHanResult[k].CopyPtrDB(&m_aryHanResult[k]);
    copy->m_aryHanResult[k] = m_aryHanResult[k];
  }
  // A missing span is added as a null entry, which keeps the spans at the same positions as in the
  // source.
  for (const CShape* s : m_aryHanSpan) copy->m_aryHanSpan.Add(s ? const_cast<CShape*>(s)->Copy() : nullptr);
  return copy.release();
}

void CHokyoPattern::CopyValues(const CHokyoPattern& src) {
  m_dSuiheiKankaku = src.m_dSuiheiKankaku;
  m_dTateKankaku = src.m_dTateKankaku;
  m_nDansuu = src.m_nDansuu;
  m_dKakudo = src.m_dKakudo;
  m_dKentouL = src.m_dKentouL;
  m_dSigmaLB = src.m_dSigmaLB;
  for (int c = 0; c < 2; ++c) {
    for (int s = 0; s < 3; ++s) {
      m_dFs[c][s] = src.m_dFs[c][s];
      m_dPr[c][s] = src.m_dPr[c][s];
    }
    m_dPrSt3[c] = src.m_dPrSt3[c];
  }
  m_nPwnSelect = src.m_nPwnSelect;
  m_nUseCount = src.m_nUseCount;
  m_nTypeSendan = src.m_nTypeSendan;
  m_strInfo = src.m_strInfo;
  m_strRemark = src.m_strRemark;
  m_nSTypeCount = src.m_nSTypeCount;
}

// Rows are compared position by position, so the same rows in another order count as different,
// and two patterns without rows count as the same.
bool CHokyoPattern::IsSame(const CHokyoPattern* other) const {
  if (!other || GetSize() != other->GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i)
    if (!m_aryHokyozai.GetAt(i)->IsSame(other->m_aryHokyozai.GetAt(i))) return false;
  return true;
}

double CHokyoPattern::GetHokyoKeyValue(int key, int condition) const {
  switch (key) {
    case 0:
      return m_nRegist;
    case 3:
      return m_dTateKankaku;
    case 4:
      return m_dSuiheiKankaku;
    case 5: {
      if (m_nSTypeCount != 1) return m_nDansuu;
      // SERAC: the rows of the S type (spacing exactly 1.8 m).
      int s = 0;
      for (const CHokyozai* row : m_aryHokyozai)
        if (row->GetSuiheiKankaku() == 1.8) ++s;
      return s;
    }
    case 6:
      return m_dKakudo;
    case 7:
      return m_dKentouL;
    case 8:
      return GetLengthMax();
    case 9:
    case 10:
    case 11:
      // Keys 9 to 11 become indexes 0 to 2: key 10 reads GetFs(condition, 1).
      return GetFs(condition, key - 9);
    case 13:
      return m_dSigmaLB;
    case 14:
    case 15:
    case 16:
      // Costs of the method estimate, the facing works and the whole run.
      return GetGoukei(key == 16 ? -1 : key - 14);
    case 17:
    case 18:
    case 19:
      return GetDaysGoukei(key == 19 ? -1 : key - 17);
    default:
      return NO_VALUE;
  }
}

CString CHokyoPattern::GetHokyoKeyStr(int key) const {
  const KikakuPac* pac = GetKikakuPacPtr(0);
  if (!pac) return "";
  if (key == 1) return pac->Zai.m_strName;
  if (key == 2) return pac->Kei.m_strName;
  return "";
}

bool CHokyoPattern::CompareData(int key, int condition, bool ascending, const CHokyoPattern* other) const {
  double mine;
  double theirs;
  if (key == 1 || key == 2) {
    // Texts compare as the Shift-JIS bytes they are stored as.
    mine = 0.0;
    const std::string a = Utf8ToCp932(other->GetHokyoKeyStr(key).c_str());
    const std::string b = Utf8ToCp932(GetHokyoKeyStr(key).c_str());
    const int c = a.compare(b);
    // This pattern stands at 0 and the other is placed around it: with "B" here and "A" there,
    // theirs is -1 and an ascending comparison answers false.
    theirs = c < 0 ? -1.0 : c > 0 ? 1.0 : 0.0;
  } else {
    mine = GetHokyoKeyValue(key, condition);
    theirs = other->GetHokyoKeyValue(key, condition);
  }
  // Values closer than 1e-6 answer true in either direction, so two tied patterns each report true
  // against the other.
  if (std::fabs(mine - theirs) < 1e-6) return true;
  return ascending ? mine < theirs : mine > theirs;
}
