// The design settings a member row takes from the stage engines of its case.
#include "core/case/case.h"
#include "core/reinforcement/hokyozai.h"

void CHokyozai::TakeStage2Settings(const CStg2Engine& e) {
  for (int i = 0; i < 3; ++i) m_dFsa[i] = e.GetFsa(i);
  m_nSckId = e.GetSckId();
  m_dMyu = e.GetMyu(false);
  m_dRamda = e.GetRamda();
  m_dHoseiAngle = e.GetHoseiAngle();
  m_nZeroHosei = e.GetZeroHosei();
  m_nHokyoHosei = e.GetHokyoHosei();
}

void CHokyozai::SetCalcParam(CCase* c, int kikakuPac, double spacing, int row) {
  m_nKikakuPac = kikakuPac;
  m_dSuiheiKankaku = spacing;
  if (!c) return;
  const CStg2Engine* e = c->GetStg2EnginePtr();
  TakeStage2Settings(*e);
  // The current trial of the non-frame optimisation: the reinforcement-effect
  // factor (adjusted α), the moving-layer thickness and α.
  m_dNnfKeisu = e->NnfCurAlphaAdj;
  m_dNnf2 = e->NnfCurIdoatu;
  m_dNnf3 = e->NnfCurAlpha;
  const int method = c->GetKohoType();
  m_dYotyo = (method == 6 || e->YochoOn) ? e->YochoVal : 0.0;
  m_nTeigen = method == 3 ? e->Incident.IsTeigenDan(row) : 0;
}

void CHokyozai::SetStageSettings(CCase* c, int stage) {
  if (!c) return;
  if (stage == 2 || stage == 3) {
    TakeStage2Settings(*c->GetStg2EnginePtr());
  } else if (stage == 4) {
    const CStg4Engine* e = c->GetStg4EnginePtr();
    for (int i = 0; i < 3; ++i) m_dFsa[i] = e->GetFsa(i);
    m_nSckId = e->GetSckId();
    m_dMyu = e->GetMyu(false);
    m_dRamda = e->GetRamda();
    m_dHoseiAngle = NO_VALUE;
    m_dNnfKeisu = NO_VALUE;
    m_nZeroHosei = 0;
    m_nHokyoHosei = 0;
  }
}
