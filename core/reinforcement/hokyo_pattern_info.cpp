// Two information builders of a reinforcement pattern: the spacing texts of
// the result lists (with the S and D panel types of the SERAC method) and the
// plates the facing figures add or cut at the ends of the facing areas.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/hokyozai_option.h"
#include "core/stages/stg2_engine.h"
#include "core/section/ground_line.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"

namespace {

constexpr double kPi = 3.1415926536;
constexpr int kSerac = 3;

}  // namespace

void CHokyoPattern::GetSuiheiKankakuInfo(CCase* c, int methodType, int textType, CStringArray* out) const {
  if (!out) return;
  out->RemoveAll();
  int sRows = 0, dRows = 0;
  for (const CHokyozai* row : m_aryHokyozai) {
    if (row->GetSuiheiKankaku() == 1.8) ++sRows;
    else ++dRows;
  }
  const bool serac = methodType == kSerac;
  out->Add(m_dSuiheiKankaku == NO_VALUE ? CString() : Format("%.2f", m_dSuiheiKankaku));
  out->Add(Format("%d", m_nDansuu));
  CString type;
  if (serac) {
    CString free = "任意タイプ";
    if (c) {
      const CString& name = c->GetHanManager()->m_JoukenCalc.m_Niji.m_Svl.KikakuName;
      if (!name.IsEmpty()) free = name;
    }
    if (textType == 4) type = free;
    else if (m_dSuiheiKankaku == 1.8) type = "Sタイプ";
    else if (m_dSuiheiKankaku == 0.9) type = "Dタイプ";
    else type = free;
  } else if (IsHan()) {
    type = const_cast<CHokyoPattern*>(this)->GetHanSizeNameMax();
  }
  out->Add(type);
  out->Add(serac ? Format("%d", dRows) : CString());
  out->Add(serac ? Format("%d", sRows) : CString());
  if (serac && (textType == 0 || textType == 1)) {
    out->SetAt(0, "1.8/0.9");
    out->SetAt(1, Format("%2d/%2d", sRows, dRows));
    out->SetAt(2, dRows == 0 ? "Sタイプ" : sRows == 0 ? "Dタイプ" : "Sタイプ/Dタイプ");
  }
}

namespace {

// What one end of a facing area asks of its row: no plate (kind 0), a plate
// cut back over the overhang (1) or a filler plate in the gap (2), with its
// width and place.
struct EndPlate {
  int kind = 0;
  double width = NO_VALUE;
  CDPoint point;
};

// The rows of one facing area: the nearest and farthest from its start.
struct AreaRows {
  int nearRow = -1;
  int farRow = -1;
  double pMin = 0;
  double pMax = 0;
};

// The two directions along the face at the head: a points back along the
// face (angle less π when positive), b ahead (angle plus π when negative).
struct FaceDirections {
  double a = 0;
  double b = 0;
};

FaceDirections DirectionsAt(CShape* face, CDPoint head) {
  const double angle = face->Get_Angle(&head, 0, false) * kPi / 180.0;
  return {angle > 0 ? angle - kPi : angle, angle < 0 ? angle + kPi : angle};
}

CDPoint Toward(const CDPoint& from, double direction, double d) {
  const CDPoint u = GetUnitVector(direction);
  return CDPoint(from.x + d * u.x, from.y + d * u.y);
}

// The far end: a gap narrower than half a plate gets a filler plate.
EndPlate FarEnd(double areaLength, double W, double pMax, const CDPoint& top, const FaceDirections& dir) {
  constexpr double t = 0.0005;
  EndPlate e;
  const double g = areaLength - (W / 2 + pMax);
  if (t < g && g < W / 2) {
    e.kind = 2;
    e.width = W / 2;
    e.point = Toward(top, dir.a, W / 2 + e.width / 2);
  }
  return e;
}

// The near end: a plate that overhangs the start is cut back, a gap before
// the first plate gets a filler of at most 0.8.
EndPlate NearEnd(int side, double W, double X, const CDPoint& top, const FaceDirections& dir) {
  constexpr double t = 0.0005;
  EndPlate e;
  const bool overhang = side == 1 ? X + t < W / 2 : X < W / 2;
  const bool gap = side == 1 ? X - t > W / 2 : X > W / 2;
  if (overhang) {
    e.kind = 1;
    e.width = W - (W / 2 - X);
    e.point = Toward(top, dir.a, (W - e.width) / 2);
  } else if (gap) {
    e.kind = 2;
    e.width = std::min(X - W / 2, 0.8);
    e.point = Toward(top, dir.b, W / 2 + e.width / 2);
  }
  return e;
}

void SetFirst(CHokyozaiOption* o, const EndPlate& e) {
  o->m_nKind = e.kind;
  o->m_dWidth1 = e.width;
  o->m_pt1 = e.point;
}

void SetSecond(CHokyozaiOption* o, const EndPlate& e, int kind) {
  o->m_nKind = kind;
  o->m_dWidth2 = e.width;
  o->m_pt2 = e.point;
}

}  // namespace

void CHokyoPattern::GetHokyozaiOptionInfo(CCase* c, CHokyozaiOptionArray* out) {
  if (!out) return;
  out->Init();
  for (int j = 0; j < GetSize(); ++j) out->Add(new CHokyozaiOption);
  if (!c) return;
  CStg2Engine* e = c->GetStg2EnginePtr();

  AreaRows areas[CStg2Engine::AREA_COUNT];
  for (int j = 0; j < GetSize(); ++j) {
    double p = NO_VALUE;
    const int id = e->GetHanAreaID(c, this, j, &p);
    if (id < 0 || id >= CStg2Engine::AREA_COUNT || p == NO_VALUE) continue;
    AreaRows& a = areas[id];
    if (a.nearRow < 0) {
      a = {j, j, p, p};
      continue;
    }
    if (p > a.pMax) a.farRow = j, a.pMax = p;
    if (p < a.pMin) a.nearRow = j, a.pMin = p;
  }

  CShape* ground = nullptr;
  if (c->GetCurStage() == 4) ground = c->GetStg4EnginePtr()->GetTikeiBackup();
  if (!ground) ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground) return;

  for (int id = 0; id < CStg2Engine::AREA_COUNT; ++id) {
    const AreaRows& a = areas[id];
    const CHokyoArea* area = e->GetAreaPtrFromID(id);
    if (a.nearRow < 0 || !area) continue;
    const int side = area->StartType;
    if (side != 1 && side != 2) continue;
    std::unique_ptr<CShape> face(area->GetNoriShape(ground));
    if (!face) continue;
    const double LA = area->NoriLength;
    const bool single = a.nearRow == a.farRow;
    CHokyozai* farRow = m_aryHokyozai.GetAt(a.farRow);
    CHokyozai* nearRow = m_aryHokyozai.GetAt(a.nearRow);
    CHokyozaiOption* farOpt = out->GetAt(a.farRow);
    CHokyozaiOption* nearOpt = out->GetAt(a.nearRow);
    const double Wf = farRow->GetHanHaba(), Wn = nearRow->GetHanHaba();
    const CDPoint Tf = farRow->GetTopPoint(), Tn = nearRow->GetTopPoint();
    const FaceDirections df = DirectionsAt(face.get(), Tf), dn = DirectionsAt(face.get(), Tn);

    if (side == 1) {
      const EndPlate far = FarEnd(LA, Wf, a.pMax, Tf, df);
      if (far.kind) SetFirst(farOpt, far);
      const EndPlate near = NearEnd(1, Wn, a.pMin, Tn, dn);
      if (!near.kind) continue;
      if (single && farOpt->m_nKind == 2) SetSecond(nearOpt, near, near.kind == 1 ? 4 : 3);
      else SetFirst(nearOpt, near);
    } else {
      const EndPlate near = NearEnd(2, Wn, a.pMin, Tn, dn);
      if (near.kind) SetFirst(nearOpt, near);
      const EndPlate far = FarEnd(LA, Wf, a.pMax, Tf, df);
      if (!far.kind) continue;
      if (farOpt->m_nKind == 0) {
        SetFirst(farOpt, far);
      } else if (single) {
        // After a near-end plate the far gap takes the second slot.
        EndPlate second = far;
        second.width = Wf / 2;
        second.point = Toward(Tf, df.a, Wf / 2 + Wf / 4);
        SetSecond(farOpt, second, farOpt->m_nKind == 2 ? 3 : 4);
      }
    }
  }
}
