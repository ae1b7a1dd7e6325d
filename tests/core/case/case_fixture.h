// A small design case for the tests of the case's checks, links and method
// defaults: a planned ground from (0, 10) down to (30, 0), two stratum
// polygons under it with complete soil constants, and a straight slip
// surface through the slope. Helpers read the message boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "platform/core/ui.h"

namespace casefix {

struct XY {
  double x;
  double y;
};

inline void SetPoints(CShape* s, std::initializer_list<XY> pts) {
  s->DeleteAll();
  for (const XY& p : pts) s->Add(p.x, p.y);
}

// A stratum polygon with every soil constant the checks ask for.
inline CSpTisoPoly* Stratum(const char* name, std::initializer_list<XY> pts) {
  auto* poly = new CSpTisoPoly;
  for (const XY& p : pts) poly->Add(p.x, p.y);
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = name;
  prop.m_soilName = "砂質土";
  prop.m_color = RGB(10, 20, 30);
  prop.m_gammaT = 18.0;
  prop.m_gammaSat = 19.0;
  prop.m_phi = 30.0;
  prop.m_c = 10.0;
  prop.m_tauP = 0.1;
  return poly;
}

// Strata of a ground: an upper layer (y 5-10) and a lower one (y -10 to 5).
inline CShapeArray* TwoStrata() {
  auto* polygons = new CShapeArray;
  polygons->Add(Stratum("表土", {{0, 10}, {10, 10}, {15, 5}, {0, 5}}));
  polygons->Add(Stratum("基盤", {{0, 5}, {15, 5}, {30, 0}, {30, -10}, {0, -10}}));
  return polygons;
}

inline CSpTikei* Planned(CCase& c) { return static_cast<CSpTikei*>(c.GetShape(SHAPE_PLANNED_GROUND, 0)); }
inline CSpTikei* Existing(CCase& c) { return static_cast<CSpTikei*>(c.GetShape(SHAPE_EXISTING_GROUND, 0)); }
inline CSpSuberi* Slip(CCase& c) { return static_cast<CSpSuberi*>(c.GetShape(SHAPE_SLIP, 0)); }
inline CTisoProp& Prop(CCase& c, int i) {
  return *static_cast<CSpTisoPoly*>(Planned(c)->GetPolyArray()->GetAt(i))->GetPropPtr();
}

// The case described above: specified-slip mode (not the repeated search),
// the slip surface crossing the upper stratum only, every segment with
// strength type st.
inline std::unique_ptr<CCase> ReadyCase(WORD st = 2) {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  SetPoints(Planned(*c), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
  Planned(*c)->SetPolyArray(TwoStrata());
  CSpSuberi* slip = Slip(*c);
  SetPoints(slip, {{1, 11}, {8, 6}, {13, 8.5}});
  for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, st);
  c->SetRepeatCase(0);
  return c;
}

// The texts of the boxes shown, in order.
inline std::vector<CString> Texts(const HeadlessUi& ui) {
  std::vector<CString> out;
  for (const MessageBoxCall& call : ui.Shown()) out.push_back(call.text);
  return out;
}

// How many boxes shown contain the text.
inline int CountShown(const HeadlessUi& ui, const CString& text) {
  int n = 0;
  for (const MessageBoxCall& call : ui.Shown())
    if (call.text.Find(text) >= 0) ++n;
  return n;
}

// Answers every Yes/No box with answer and every other box with OK, so that
// the notices of parts not built yet take no scripted answer.
inline void AnswerYesNo(HeadlessUi& ui, int answer) {
  ui.SetAnswerer([answer](const MessageBoxCall& call) {
    return (call.type & MB_TYPEMASK) == MB_YESNO ? answer : static_cast<int>(IDOK);
  });
}

}  // namespace casefix
