#include "examples/example_design.h"

#include <cmath>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/no_value.h"
#include "stage/construction/step_results.h"

namespace example {
namespace {

// The result keys of the searches: the safety factor after reinforcement.
constexpr int kKeyFsAfter = 9;

// The stage the program is in while a step runs, as the flow chart selects it.
void EnterStage(CCase& c, int stage) {
  if (int* current = c.GetCurStagePtr()) *current = stage;
}

// An area of the slope face between two points of the planned ground.
void SetArea(CHokyoArea& a, const char* name, int priority, CDPoint upper, CDPoint lower) {
  a.Name = name;
  a.Priority = priority;
  a.UpperPt = upper;
  a.LowerPt = lower;
  a.LineType = CHokyoArea::LINE_STRAIGHT;
  a.NoriLength = std::hypot(upper.x - lower.x, upper.y - lower.y);
}

// The circle search of a later stage over the centres and radii of stage 1,
// every step'th centre of them.
void SetSearch(CRepEngine* e, CCase& c, int step, const CSpSuberi* through = nullptr) {
  e->SetCasePtr(&c);
  e->SetSelArcSet(0);
  CArcSetRadius* s = e->GetArcSet(0);
  const CArcSetRadius* one = c.GetStg1RepEng()->GetArcSet(0);
  s->m_CenterMesh = one->m_CenterMesh;
  CCenterMesh& m = s->m_CenterMesh;
  m.m_dXPitch *= step;
  m.m_dYPitch *= step;
  if (through) {
    // The wider grid laid so that the given circle's centre is one of its
    // nodes: its start moved on by what lies between them past whole pitches.
    double x = 0, y = 0, r = 0;
    through->GetOR(&x, &y, &r);
    m.m_dXStart += std::fmod(x - m.m_dXStart, m.m_dXPitch);
    m.m_dYStart += std::fmod(y - m.m_dYStart, m.m_dYPitch);
  }
  s->m_dRadStart = one->m_dRadStart;
  s->m_dRadEnd = one->m_dRadEnd;
  s->m_dRadPitch = one->m_dRadPitch;
  s->SetFlagByPoly();
}

void SetCastFrame(CHanJouken& j, const CHanDBWaku& db) {
  j.m_bCalc = 1;
  j.m_nKindHan = 0;
  j.m_bToTd = 1;
  j.m_Waku.m_nKeisan = 1;
  j.m_Waku.m_Ouryoku = db.m_Ouryoku[0][1];
  j.m_Waku.m_dHakonukiD = 48;
}

// The sprayed concrete facing, every thickness of the database a candidate.
void SetSprayedConcrete(CHanJouken& j) {
  constexpr int kKind = 13;
  j.m_bCalc = 1;
  j.m_nKindHan = kKind;
  j.m_bToTd = 1;
  int first = 0, count = 0;
  if (CHanUse::GetSlice(kKind, &first, &count))
    for (int i = 0; i < count; ++i) j.m_Use.SetFlag(kKind, i, 1);
}

}  // namespace

void SetStageTwo(CCase& c, CKikaku& catalogue, CPartsPeculiar& parts, Facing facing) {
  EnterStage(c, 2);
  c.SetKohoType(0);
  c.DefKouhou();
  CStg2Engine* e = c.GetStg2EnginePtr();
  // The member specification: the bar material in three sizes.
  e->ResetMatName();
  e->AddMatName("ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D19", "D25");
  // The member conditions: the corrosion-allowance switch on (the
  // material's own setting, 腐食考慮 しない, takes none), drilling
  // diameter 65 mm, grout σck 24 N/mm2, allowable bond stress τca 1.6
  // (normal) and 2.4 N/mm2 (earthquake, temporary), pull-out safety factor
  // Fsa 2.0 and 1.5, μ 0.7, λ 0.7.
  e->SetUseFushoku(1);
  e->SetSakukouSelect(1);
  e->SetSakukouVal(65);
  e->SetKyodo(24);
  e->SetFutyaku(0, 1.6);
  e->SetFutyaku(1, 2.4);
  e->SetFutyaku(2, 2.4);
  e->SetFsa(0, 2.0);
  e->SetFsa(1, 1.5);
  e->SetFsa(2, 1.5);
  e->SetMyu(0.7);
  e->SetRamda(0.7);
  // The slope areas: the upper face first, then the lower face.
  e->ClearAreaData();
  SetArea(e->Area[0], "上段のり面", 1, CDPoint(15, 20), CDPoint(27, 12));
  SetArea(e->Area[1], "下段のり面", 2, CDPoint(29, 12), CDPoint(41, 4));
  // The arrangement: horizontal spacing 1.5 and 2.0 m, vertical spacing the
  // same, 3 to 5 rows, 15° below the horizontal.
  e->KankakuNini = 0;
  e->KankakuFrom = 1.5;
  e->KankakuTo = 2.0;
  e->KankakuPitch = 0.5;
  e->TateMode = 0;
  e->TateBairitu = 1.0;
  e->DanFrom = 3;
  e->DanTo = 5;
  e->DanPitch = 1;
  e->KakudoChokkaku = 0;
  e->KakudoFrom = e->KakudoTo = 15;
  e->KakudoPitch = 5;
  // The lengths: total insertion length 3 to 6 m by 1 m, for slips A, B, C.
  e->NagasaMode = 0;
  e->LFrom = 3;
  e->LTo = 6;
  e->LPitch = 1;
  e->L2Saiteki = 0;
  e->MarumeOn = 0;
  for (int& t : e->TaisyoSuberi) t = 1;

  // The facing.
  CHanManager* han = c.GetHanManager();
  han->m_Jouken.InitData();
  if (facing == Facing::kCastFrame && han->m_pDBWaku) SetCastFrame(han->m_Jouken, *han->m_pDBWaku);
  if (facing == Facing::kSprayedConcrete) SetSprayedConcrete(han->m_Jouken);

  // The estimate: the market unit-price standard, site condition I, coupler
  // pitch 3.0 m, spacer pitch 2.0 m, one relocation per 20 m, with the
  // construction days.
  CEstyManager* esty = c.GetEstyManager();
  esty->SetGaisan(1);
  esty->SetDays(1);
  CJoukenGaisan& j = esty->GetJoukenGaisan();
  j.SekisanKijun = 0;
  j.GenbaJouken = 0;
  j.KapplerPitch = 3.0;
  j.SpacerPitch = 2.0;
  j.IsetuKyori = 20.0;
  c.SetJoukenGaisanData(&catalogue, &parts);
}

bool RunArrangement(CCase& c, CKikaku& catalogue, CPartsPeculiar& parts) {
  CStg2Engine* e = c.GetStg2EnginePtr();
  if (!e->IsValidSetting(&c, &catalogue) || !c.CheckGaisanJouken(&catalogue) || !c.CheckHanJouken()) return false;
  c.EmptyAllResult(3);
  c.DefKouhouInit();
  e->CalcLoop(nullptr, &c, &catalogue, &parts);
  e->SetSelectResult(0);
  // The cheapest arrangement the list shows (its safety factors and facing
  // met) is decided.
  CHokyoPattern* p = nullptr;
  for (int i = 0; i < e->GetResultCount(); ++i) {
    CHokyoPattern* r = e->GetResultAt(i);
    if (!r->IsFsOK(&c) || !r->IsHanOK() || r->CheckGaisanErr() || r->GetGoukei(2) <= 0) continue;
    if (!p || r->GetGoukei(2) < p->GetGoukei(2)) p = r;
  }
  if (!p) return false;
  p->SetRegist(1);
  int h = 0;
  if (p->IsHan()) {
    h = p->CalcHanOne(&c, 2, 1, 0);
    for (int k = 0; k < 3; ++k) {
      CHanResultArray* set = p->GetHanResultArray(k);
      if (set && set->m_pJouken) set->m_pJouken->SetSenTd(0, 2, 0);
    }
  }
  c.SetHkPattern(p->CopyObject(true), true);
  c.SetHanHaitiKettei(h);
  e->SetSelectResult(-1);
  c.SetDrawKaju(-1);
  return true;
}

bool RunStageThree(CCase& c) {
  EnterStage(c, 3);
  CRepEngine* e = c.GetStg3RepEng();
  SetSearch(e, c, 1);
  CHokyoPattern* pattern = c.GetHkPattern(3);
  if (!pattern) return false;
  pattern->SetStageSettings(&c, 3);
  if (!e->CalcLoop(nullptr, &c)) return false;
  e->SetSortNum(kKeyFsAfter);
  e->SetSortFlg(0);
  e->SortSerial(0);
  if (e->GetSerialSize() == 0) return false;
  CRepPoint* lowest = e->GetSerialAt(0);
  if (!lowest->GetSlide()) return false;
  for (int i = 0; i < e->GetSerialSize(); ++i) e->GetSerialAt(i)->SetABC(-1);
  lowest->SetABC(3);
  c.SetNullSuberiST3();
  c.SetSuberi(3, lowest->GetSlide()->TransSpSlide(0xFFFFFFFFu));
  if (pattern->IsHan()) {
    pattern->MakeHkKukan(3, &c);
    pattern->CalcHanOne(&c, 3, 1, 0);
  }
  e->RemakeContour();
  return true;
}

bool RunStageFour(CCase& c) {
  EnterStage(c, 4);
  CStg4Engine* e = c.GetStg4EnginePtr();
  CStg2Engine* two = c.GetStg2EnginePtr();
  // The conditions during construction: temporary, the stage-2 member
  // conditions, planned safety factor 1.1, excavation 1.0 m below each row;
  // the automatic check from 18.5 m down by 1.5 m.
  e->SetKasetu(1);
  e->SetPfs(1.1);
  e->SetKyodo(two->GetKyodo());
  for (int q : {0, 2}) {
    e->SetFutyaku(q, two->GetFutyaku(q));
    e->SetFsa(q, two->GetFsa(q));
  }
  e->SetMyu(two->GetMyu(true));
  e->SetRamda(two->GetRamda());
  e->SetSckId(two->GetSckId());
  for (int m = 0; m < 2; ++m) {
    e->SetTypeKussaku(m, 0);
    e->SetHikou(m, 1.0);
  }
  e->SetfirstLev(18.5);
  e->SetPitch4(1.5);
  // Every other centre of stage 1, laid so that slip A's centre is one of
  // them, and the radii of stage 1: every step is searched over circles the
  // slope's own critical one belongs to.
  SetSearch(e->GetRepEngine(), c, 2, c.GetSuberiST1(0));
  for (int mode : {0, 1, 3}) {
    e->SetCurSyousa(mode);
    if (e->CheckAndShowMessage(mode) == 0) return false;
    switch (mode) {
      case 0: e->CalcLoopEasy(nullptr, &c); break;
      case 1: e->CalcLoopBasic(nullptr, &c); break;
      default: e->CalcLoopAuto(nullptr, &c); break;
    }
    if (e->GetDanSize(mode) == 0) return false;
    // The excavation stage of each step, as the result window writes it
    // when it shows the steps: counted from the top of the cut.
    stage4::NumberSteps(e, mode, stage4::TopOfCut(e), mode == 3);
  }
  e->SetCurSyousa(0);
  // The steps' typical points and contours as reading the file makes them.
  e->DanInfoRemakeContour();
  return true;
}

}  // namespace example
