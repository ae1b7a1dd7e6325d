#include "facing/products/data_waku_gamma.h"

void CDataWakuGamma::InitData() {
  m_strName = "";
  m_dGamma = NO_VALUE;
}

void CAryWakuGamma::Default() {
  for (auto& group : m_Data)
    for (CDataWakuGamma& row : group) row.InitData();
  SetData(0, 0, "モルタル", 21.0);
  SetData(0, 1, "モルタル＋鉄筋", 23.0);
  SetData(0, 2, "コンクリート", 23.0);
  SetData(0, 3, "コンクリート＋鉄筋", 24.5);
  SetData(1, 0, "植生基材", 14.0);
  SetData(1, 1, "植生土のう", 18.0);
  SetData(1, 2, "モルタル", 21.0);
  SetData(1, 3, "コンクリート", 23.0);
}

void CAryWakuGamma::SetData(int group, int index, const CString& name, double unitWeight) {
  CDataWakuGamma* row = GetDataWakuGamma(group, index);
  if (!row) return;
  row->m_strName = name;
  row->m_dGamma = unitWeight;
}

CDataWakuGamma* CAryWakuGamma::GetDataWakuGamma(int group, int index) {
  if (group < 0 || group >= kGroups || index < 0 || index >= kRows) return nullptr;
  return &m_Data[group][index];
}
