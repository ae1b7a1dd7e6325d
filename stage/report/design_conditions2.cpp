// Chapter 3 of the design-method report, second half: ultimate skin
// friction with its safety factor and the τp of the strata, the allowable
// bond stress, the arrangement spacing, the facing reduction coefficient,
// the drill diameter, the loads and the design seismic coefficient.
#include <vector>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/load.h"
#include "core/section/soil_props.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

namespace {
constexpr const char* kFrictionForm = "PlanAccount4.gfm";
constexpr const char* kBondForm = "PlanAccount5.gfm";
constexpr const char* kSpacingForm = "PlanAccount5Haiti.gfm";
constexpr const char* kReductionForm = "PlanAccount6.gfm";
constexpr const char* kDrillForm = "PlanAccount7.gfm";
constexpr const char* kDrillForm2 = "PlanAccount7_2.gfm";

const char* FrictionSourceBlock(int source) {
  static const char* const kBlocks[] = {"2", "3", "4", "5"};
  return source >= 0 && source <= 3 ? kBlocks[source] : "";
}

const char* BondSourceBlock(int source) {
  static const char* const kBlocks[] = {"0", "1", "3", "2", "0"};
  return source >= 0 && source <= 4 ? kBlocks[source] : "";
}

// The spacing block by method type; SERAC ("2") writes its own sentence.
const char* SpacingBlock(int type, double vertical, double horizontal) {
  switch (type) {
    case 0:
    case 2:
    case 4:
    case 7: return vertical < 1.6 && horizontal < 1.6 ? "0" : "1";
    case 1: return "4";
    case 3: return "2";
    case 5: return "3";
    case 8: return "5";
    case 9: return "6";
    case 10: return "7";
    case 11: return "8";
    case 12: return "9";
    case 13: return "10";
    case 14: return "11";
    default: return "";
  }
}

// The block of the facing reduction coefficient μ by method type.
const char* ReductionBlock(int type) {
  switch (type) {
    case 2: return "6";
    case 5: return "7";
    case 8: return "8";
    case 10: return "9";
    case 11: return "10";
    case 6: return "";
    default: return "5";
  }
}
}  // namespace

void CStageBase::PrintSekkeiJyouken2() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e2 = c->GetStg2EnginePtr();
  CHokyoPattern* pattern = c->GetHkPattern(3);
  const int type = c->GetKohoType();
  const int model = c->GetKentouNQK(2) == 2 ? 2 : 0;
  const bool quake = c->IsQuake() && !c->IsKasetu();

  // Ultimate skin friction and its safety factor.
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kFrictionForm, 1, type == 7 ? "1" : "0");
  m_pInsAll->SetPage(kFrictionForm, 1, FrictionSourceBlock(c->GetSyuttenTauP()));
  m_pInsAll->SetPage(kFrictionForm, 1, "6");
  SetPrintValue(51, e2->GetFsa(model), 5, 59);
  if (quake) {
    SetPrintStr(52, FixedStrInBrackets(e2->GetFsa(1), 2));
    m_pInsAll->SetPage(kFrictionForm, 1, "8");
  } else {
    m_pInsAll->SetPage(kFrictionForm, 1, "7");
  }
  const bool reduced = pattern && pattern->IsHokyozaiTaupTeigen();
  auto tableEnd = [&]() {
    m_pInsAll->SetPage(kFrictionForm, 1, "11");
    if (reduced) m_pInsAll->SetPage(kFrictionForm, 1, "13");
  };
  m_pInsAll->SetPage(kFrictionForm, 0, "9");
  for (int i = 0; i < c->GetBaseTisoPropCount(); ++i) {
    CTisoProp* p = c->GetBaseTisoProp(i);
    if (!p) continue;
    if (CheckPrintBottomOver(1260)) {
      tableEnd();
      m_pInsAll->SetReturn();
      PrintGyokan(5);
      m_pInsAll->SetPage(kFrictionForm, 1, "12");
      m_pInsAll->SetPage(kFrictionForm, 0, "9");
    }
    SetPrintValue(53, p->m_tauP, 5, 45);
    SetPrintStr(54, p->m_name);
    m_pInsAll->SetPage(kFrictionForm, 1, "10");
  }
  tableEnd();

  // Allowable bond stress and the reduction of the tensile force.
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kBondForm, 1, BondSourceBlock(c->GetSyuttenTauC()));
  SetPrintValue(61, e2->GetKyodo(), 3, 61);
  SetPrintValue(62, e2->GetFutyaku(model), 3, 62);
  if (quake) {
    SetPrintValue(63, e2->GetFutyaku(1), 3, 62);
    m_pInsAll->SetPage(kBondForm, 1, "5");
  } else {
    m_pInsAll->SetPage(kBondForm, 1, "4");
  }
  SetPrintValue(64, e2->GetRamda(), 3, 62);
  m_pInsAll->SetPage(kBondForm, 1, "7");

  // The spacing, on the same page.
  const double vertical = pattern ? pattern->GetTateKankaku() : NO_VALUE;
  const double horizontal = pattern ? pattern->GetSuiheiKankaku() : NO_VALUE;
  SetPrintValue(66, vertical, 5, 64);
  SetPrintValue(67, horizontal, 5, 64);
  if (type == 3) {
    bool both = false;
    if (pattern) {
      CStringArray info;
      pattern->GetSuiheiKankakuInfo(c, type, e2->GetIncident()->SeracRule, &info);
      both = info.GetSize() > 4 && info.GetAt(3) != "0" && info.GetAt(4) != "0";
    }
    SetPrintStr(67, both ? "水平間隔0.90m(及び縦間隔" + FixedStr(vertical, 2) + "m×水平間隔1.80m)とする。"
                         : "水平間隔" + FixedStr(horizontal, 2) + "mとする。");
  }
  m_pInsAll->SetPage(kSpacingForm, 1, SpacingBlock(type, vertical, horizontal));

  // The facing reduction coefficient.
  m_pInsAll->SetReturn();
  if (type == 9) {
    m_pInsAll->SetPage(kReductionForm, 1, "0,1");
    m_pInsAll->SetPage(kReductionForm, 1, "12");
  } else if (e2->GetHikinukiType() == 1) {
    m_pInsAll->SetPage(kReductionForm, 1, "0,1");
    m_pInsAll->SetPage(kReductionForm, 1, "11");
  } else {
    m_pInsAll->SetPage(kReductionForm, 1, "0,2");
    SetPrintValue(70, e2->GetMyu(false), 4, 43);
    m_pInsAll->SetPage(kReductionForm, 1, ReductionBlock(type));
  }

  // The drill diameter.
  m_pInsAll->SetReturn();
  switch (c->GetSyuttenD()) {
    case 0:
    case 2: m_pInsAll->SetPage(kDrillForm, 1, "0,2"); break;
    case 1: m_pInsAll->SetPage(kDrillForm, 1, "0,3"); break;
    case 3: m_pInsAll->SetPage(kDrillForm, 1, "0,4"); break;
    case 4: m_pInsAll->SetPage(kDrillForm, 1, "0,1"); break;
    case 5: m_pInsAll->SetPage(kDrillForm, 1, "5"); break;
    case 6: m_pInsAll->SetPage(kDrillForm2, 1, "0,1"); break;
    default: break;
  }
  const KikakuPac* first = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
  const double drill = e2->GetSakukouSelect() == 0 ? (first ? first->Kei.m_dSakkou : NO_VALUE) : e2->GetSakukouVal();
  SetPrintValue(71, drill, 5, 62);
  m_pInsAll->SetPage(kDrillForm, 1, "6");

  // The loads: a temporary case has only its own two tables.
  if (IsEnable(2, 10) == 1) {
    int count = 0;
    if (c->IsKasetu()) {
      PrintKaju(2, 1, count);
      PrintKaju(2, 0, count);
    } else {
      PrintKaju(0, 1, count);
      if (m_bQuake) PrintKaju(1, 1, count);
      PrintKaju(0, 0, count);
      if (m_bQuake) PrintKaju(1, 0, count);
    }
  }

  // The design horizontal seismic coefficient.
  if (IsEnable(2, 11) == 1) {
    CStg1Engine* e1 = c->GetStg1EnginePtr();
    m_pInsAll->SetReturn();
    SetPrintValue(93, c->GetKh(), 5, 21);
    if (e1->KhFromMap) {
      SetPrintValue(91, e1->GetCz(), 4, 64);
      SetPrintValue(92, e1->GetKh0(), 4, 64);
      m_pInsAll->SetPage(kDrillForm, 1, "14");
    } else {
      m_pInsAll->SetPage(kDrillForm, 1, "15");
    }
  }
}

void CStageBase::PrintKaju(int model, int distributed, int& count) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  CShapeArray* all = m_pCase->GetSpArray(5);
  std::vector<CSpKaju*> spread;
  std::vector<CSpKaju*> point;
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (!load || !load->m_bCase[model] || !load->IsValidSettings()) continue;
    if (load->IsBunpu()) {
      spread.push_back(load);
    } else if (load->IsSyutyu()) {
      point.push_back(load);
    }
  }
  const std::vector<CSpKaju*>& loads = distributed ? spread : point;
  if (loads.empty()) return;
  if (count == 0) {
    m_pInsAll->SetReturn();
    m_pInsAll->SetPage(kDrillForm, 1, "7");
  }
  ++count;
  SetPrintStr(10, CString());
  // The temporary model's tables carry no state label (the slot is emptied,
  // not left with the label of an earlier table).
  SetPrintStr(80, model == 0 ? "(常時)" : model == 1 ? "(地震時)" : "");
  const char* head = distributed ? "8" : "11";
  const char* row = distributed ? "9" : "12";
  const char* foot = distributed ? "10" : "13";
  if (CheckPrintBottomOver(3360)) {
    m_pInsAll->SetReturn();
    PrintGyokan(5);
  }
  m_pInsAll->SetPage(kDrillForm, 1, head);
  for (CSpKaju* load : loads) {
    SetPrintStr(81, load->GetName());
    SetPrintValue(82, load->m_x1, 8, 33);
    SetPrintValue(84, load->m_q1, 8, 64);
    if (distributed) {
      SetPrintValue(83, load->m_x2, 8, 33);
      SetPrintValue(85, load->m_q2, 8, 64);
    } else {
      static const char* const kDirections[] = {"鉛直  ", "右方向 ", "左方向 "};
      if (load->m_dirType >= 0 && load->m_dirType <= 2) {
        SetPrintStr(88, kDirections[load->m_dirType]);
      } else {
        SetPrintStr(88, load->m_angle == NO_VALUE ? CString() : ::Format("%.1f", load->m_angle) + "°");
      }
    }
    SetPrintStr(86, load->m_bAddT == 1 ? "○" : "－");
    SetPrintStr(87, load->m_bAddS == 1 ? "○" : "－");
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(kDrillForm, 1, foot);
      m_pInsAll->SetReturn();
      PrintGyokan(5);
      m_pInsAll->SetPage(kDrillForm, 1, head);
    }
    m_pInsAll->SetPage(kDrillForm, 1, row);
  }
  m_pInsAll->SetPage(kDrillForm, 1, foot);
  PrintGyokan(1);
}
