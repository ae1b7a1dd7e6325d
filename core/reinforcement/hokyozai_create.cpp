// Creation of a member row from its head point, inclination and length
// rules, the deepest design slip crossing that sets its length, and the
// rebuilding of a row at a new length.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "platform/core/numfix.h"

namespace {

// The planned ground and its stratum polygons both exist.
bool HasStrata(CCase* c) {
  if (!c) return false;
  auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  return ground && ground->GetPolyArray();
}

bool IsSet(double v) { return v != NO_VALUE; }

}  // namespace

double CHokyozai::SitaToDirection(CCase* c, double sita) {
  if (!HasStrata(c)) return 0.0;
  // Into the slope: down to the right when the slope rises to the right.
  if (c->IsRightUpper()) return -sita * HALF_TURN / 180.0;
  return sita * HALF_TURN / 180.0 + HALF_TURN;
}

double CHokyozai::DirectionToSita(CCase* c, double direction) {
  if (!HasStrata(c)) return 0.0;
  if (c->IsRightUpper()) return -direction * 180.0 / HALF_TURN;
  return (direction + HALF_TURN) * 180.0 / HALF_TURN;
}

int CHokyozai::GetDeepestCrossPoint(CCase* c, CDPoint start, double direction, CDPoint cross[6]) {
  if (!c) return -1;
  // The stage-3 surfaces designed against: the first, or for the SERAC
  // method the second and, in a permanent earthquake design, the third.
  int first = 3;
  int second = 3;
  if (c->GetKohoType() == 3) {
    first = second = 4;
    if (c->IsQuake() && !c->IsKasetu()) second = c->GetSuberiST3(5) ? 5 : 4;
  }
  const int stage = c->GetCurStage();
  int deepest = -1;
  double best = 0.0;
  for (int n = 0; n < 6; ++n) {
    if (stage == 3) {
      if (n != first && n != second) continue;
    } else if (n >= 3) {
      continue;
    }
    if (stage == 2 && !c->IsRepeatCase() && n != 0) continue;
    CSpSuberi* surface = c->GetSuberi(n);
    if (!surface) continue;
    CDPoint hit;
    if (!surface->GetCrossPoint(&start, direction, &hit, 0) || !hit.IsValidPoint()) {
      cross[n] = CDPoint();
      continue;
    }
    cross[n] = CDPoint(hit.x, hit.y);
    const double d = Hypot(&start, &hit);
    const bool designed = n == first || n == second || (n < 3 && m_bTaishoSuberi[n] == 1);
    if (designed && d > best) {
      best = d;
      deepest = n;
    }
  }
  return deepest;
}

CHokyozai* CHokyozai::CreateHkObject(CCase* c, int kikakuPac, int partsPac, CDPoint head, double sita,
                                     int lengthMode, double length, double yotyo, double hanAtusa, double step,
                                     double minTotal, double minL2, double maxTotal) {
  const double d = SitaToDirection(c, sita);
  CDPoint cross[6];
  const int deepest = GetDeepestCrossPoint(c, head, d, cross);

  // The embedment line, when member lengths are measured to it.
  const bool toFixGround = c && c->GetTypeFixGround() == 1;
  bool hitFixGround = false;
  CDPoint fixHit;
  if (toFixGround) hitFixGround = c->GetFixGround()->GetCrossPoint(&head, d, &fixHit, 0) && fixHit.IsValidPoint();

  // The part of the total length outside the ground.
  const double outside = (yotyo > 0 ? yotyo : 0.0) + (hanAtusa > 0 ? hanAtusa : 0.0);
  double total;
  if (lengthMode == 0) {
    total = outside + length;
  } else {
    const double L1 = deepest >= 0 ? Hypot(&head, &cross[deepest]) : 0.0;
    const double b = length > minL2 ? length : minL2;
    double inner = L1 + b;
    if (toFixGround && hitFixGround) {
      const double toLine = Hypot(&head, &fixHit) + c->GetDistFixGround();
      if (!(toLine < inner)) inner = toLine;
    }
    total = outside + inner;
    if (total < minTotal) total = minTotal;
  }
  if (step > 0) total = step * RoundUp(total / step, 1.0);
  if (maxTotal > 0 && total > maxTotal) total = maxTotal;

  const double L = total - outside;
  const CDPoint bottom(head.x + L * std::cos(d), head.y + L * std::sin(d));
  auto row = std::make_unique<CHokyozai>();
  row->m_nKikakuPac = kikakuPac;
  row->m_nPartsPac = partsPac;
  row->SetKukaknMaster(c, head, bottom);
  row->SetKukanAll(c, head, d);
  return row.release();
}

namespace {

// Takes over the rebuilt row: the settings of the row as it was, with the
// spacing and inclination given.
void TakeRebuilt(CHokyozai& self, std::unique_ptr<CHokyozai> row, double spacing, double sita, bool keepUse) {
  if (keepUse) {
    row->SetUse(self.GetUse());
    row->SetUse2(self.GetUse2());
  }
  row->SetTeigen(self.GetTeigen());
  row->SetSakkou(self.GetSakkou());
  row->SetKikakuPac(self.GetKikakuPacIndex(), self.GetKikakuPacList());
  row->SetPartsPac(self.GetPartsPacIndex(), self.GetPartsPacList());
  row->SetCalcParam(&self, spacing);
  row->SetKakudo(sita);
  self = *row;
}

}  // namespace

void CHokyozai::ResetLengthAngle(CCase* c, double spacing, double total, double sita, const CDPoint* head) {
  const double angle = IsSet(sita) ? sita : m_dSita;
  const CDPoint top = head ? *head : m_ptTop;
  const double length = total - GetYotyoLength() - GetHanAtusa();
  std::unique_ptr<CHokyozai> row(CreateHkObject(c, m_nKikakuPac, m_nPartsPac, top, angle, 0, length,
                                                GetYotyoLength(), GetHanAtusa(), 0, 0, 0, 0));
  TakeRebuilt(*this, std::move(row), spacing, angle, true);
}

void CHokyozai::ResetLength(CCase* c, double spacing, double total, double thickness, const CDPoint* head) {
  const CDPoint top = head ? *head : m_ptTop;
  const double given = IsSet(thickness) ? thickness : m_dHanAtusa;
  const double t = given > 0 ? given : 0.0;
  const double length = total - GetYotyoLength() - t;
  std::unique_ptr<CHokyozai> row(
      CreateHkObject(c, m_nKikakuPac, m_nPartsPac, top, m_dSita, 0, length, GetYotyoLength(), t, 0, 0, 0, 0));
  TakeRebuilt(*this, std::move(row), spacing, m_dSita, false);
}

void CHokyozai::ResetLengthAngleNNF(CCase* c, double spacing, double total, double sita, const CDPoint* head) {
  const double angle = IsSet(sita) ? sita : m_dSita;
  const CDPoint top = head ? *head : m_ptTop;
  const double yotyo = GetYotyoLength();
  double step = 0.0, minTotal = 0.0, minL2 = 0.0;
  if (c) {
    const CStg2Engine* e = c->GetStg2EnginePtr();
    if (e->MarumeOn && e->MarumeTani > 0) step = e->MarumeTani;
    if (IsSet(e->Lmin)) minTotal = e->Lmin;
    if (IsSet(e->L2min)) minL2 = e->L2min;
  }
  // Raise the total so that the part beyond the slip crossing reaches the
  // minimum anchored length.
  CDPoint cross[6];
  const int deepest = GetDeepestCrossPoint(c, top, SitaToDirection(c, angle), cross);
  const CDPoint& x = cross[deepest >= 0 ? deepest : 0];
  if (x.IsValidPoint()) {
    const double L1 = Hypot(&top, &x);
    if (L1 < total - yotyo) {
      const double anchored = total - yotyo - L1;
      if (anchored < minL2) total += minL2 - anchored;
    }
  }
  const double length = total - yotyo - GetHanAtusa();
  std::unique_ptr<CHokyozai> row(CreateHkObject(c, m_nKikakuPac, m_nPartsPac, top, angle, 0, length, yotyo,
                                                GetHanAtusa(), step, minTotal, minL2, 0));
  TakeRebuilt(*this, std::move(row), spacing, angle, false);
}
