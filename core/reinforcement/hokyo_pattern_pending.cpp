// The operations of a reinforcement pattern that need the member-row
// geometry, the slice calculation, the stage-2 settings, the facing check or
// the estimate run. Until those are in the program they say so through
// NotBuiltYet; where the answer needs none of them (no rows, no facing
// results) they give it.
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "platform/core/not_built.h"

void CHokyoPattern::Sort2(CCase* /*c*/, bool /*fromRight*/) {
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::Sort2 地表面に沿った並べ替え");
}

CHokyozai* CHokyoPattern::InsertHk(int /*index*/, CCase* /*c*/, int /*unused*/, CDPoint /*top*/, double /*spacing*/,
                                   double /*totalLength*/, double /*angle*/, double /*sakkou*/) {
  NotBuiltYet("CHokyoPattern::InsertHk 補強材の追加");
  return nullptr;
}

void CHokyoPattern::GetLengthHanArea(CCase* /*c*/, int /*areaId*/, double& maxLength, double& minLength) {
  maxLength = 0.0;
  minLength = 9e32;
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::GetLengthHanArea 法面工範囲の補強材長");
}

void CHokyoPattern::Draw(ViewInf* /*view*/, CCase* /*c*/, bool /*numbers*/, bool /*extended*/) {
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::Draw 補強材の描画");
}

void CHokyoPattern::SetCalcParam(CCase* /*c*/, KikakuPac* pack, double /*spacing*/) {
  RemoveAllKikakuPac();
  if (pack) m_aryKikakuPac.Add(new KikakuPac(*pack));
  for (CHokyozai* row : m_aryHokyozai) row->SetKikakuPac(0, &m_aryKikakuPac);
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::SetCalcParam 補強材の計算条件");
}

void CHokyoPattern::SetPartsParam(CCase* /*c*/, CPartsPeculiar* /*parts*/, double /*hanAtusa*/) {
  NotBuiltYet("CHokyoPattern::SetPartsParam 特殊部品");
}

void CHokyoPattern::ResetLengthAngle(int /*row*/, CCase* /*c*/, int /*unused*/, double /*spacing*/,
                                     double /*totalLength*/, double /*angle*/, CDPoint* /*top*/) {
  NotBuiltYet("CHokyoPattern::ResetLengthAngle 補強材長の変更");
}

void CHokyoPattern::ResetLengthAngleNNF(int /*row*/, CCase* /*c*/, int /*slip*/, double /*spacing*/,
                                        double /*totalLength*/, double /*angle*/, CDPoint* /*top*/) {
  NotBuiltYet("CHokyoPattern::ResetLengthAngleNNF 補強材長の変更");
}

void CHokyoPattern::ResetLengthAll(CCase* /*c*/, const CArrayT<double>& /*totalLengths*/) {
  NotBuiltYet("CHokyoPattern::ResetLengthAll 補強材長の変更");
}

double CHokyoPattern::Calc_SigmaSr(int /*condition*/, CCase* /*c*/) {
  // Without rows every sum of the resistance is empty.
  if (GetSize() == 0) return 0;
  NotBuiltYet("CHokyoPattern::Calc_SigmaSr 補強材の抵抗力");
  return NO_VALUE;
}

void CHokyoPattern::MakeHkKukan(int /*slip*/, CCase* /*c*/) {
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::MakeHkKukan すべり面との交差区間");
}

void CHokyoPattern::MakeHkKukanAll(CCase* /*c*/) {
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::MakeHkKukanAll すべり面との交差区間");
}

void CHokyoPattern::PresetAlpha(CCase* /*c*/) {
  if (GetSize() == 0) return;
  NotBuiltYet("CHokyoPattern::PresetAlpha すべり面の角度");
}

int CHokyoPattern::CalcHanOne(CCase* /*c*/, int /*stage*/, int /*zero*/, int /*option*/) {
  return NotBuiltYet("CHokyoPattern::CalcHanOne 法面工の照査");
}

int CHokyoPattern::GetSuberiNum_MaxTd() {
  // No facing result: no governing slip.
  if (!IsHan()) return -1;
  NotBuiltYet("CHokyoPattern::GetSuberiNum_MaxTd 法面工の照査");
  return -1;
}

int CHokyoPattern::GetSuberiNum_MaxTRd() {
  if (!IsHan()) return -1;
  NotBuiltYet("CHokyoPattern::GetSuberiNum_MaxTRd 法面工の照査");
  return -1;
}

void CHokyoPattern::GetHanryokuLines(CCase* /*c*/, PolyLineArray2D& /*first*/, PolyLineArray2D& /*second*/) {
  NotBuiltYet("CHokyoPattern::GetHanryokuLines 反力体の図形");
}

void CHokyoPattern::SetGaisanJoukenSekou(CCase* /*c*/) {
  NotBuiltYet("CHokyoPattern::SetGaisanJoukenSekou 概算工事費の施工条件");
}

void CHokyoPattern::DrawHanryokuPosOld() {
  if (!IsHan()) return;
  NotBuiltYet("CHokyoPattern::DrawHanryokuPosOld 反力体の位置");
}
