// Chapter 3 of the design-method report, first half: the soil constants
// (with the strength increase by depth), for the SERAC method the section's
// co-ordinates and stratum lines, the planned safety factor by its source
// and the table of the member specifications.
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {
constexpr const char* kSoilForm = "PlanAccount2.gfm";
constexpr const char* kSoilForm2 = "PlanAccount2_2.gfm";
constexpr const char* kMemberForm = "PlanAccount3.gfm";

// The block of the planned safety factor's source; none for an unknown code.
const char* PlannedFsSourceBlock(int source) {
  switch (source) {
    case 0:
    case 3: return "9";
    case 1: return "10";
    case 2: return "11";
    default: return "";
  }
}
}  // namespace

void CStageBase::PrintSekkeiJyouken() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  const bool nColumn = c->IsBaseTisoTauPN() != 0;
  const char* head = nColumn ? "5" : "1";
  const char* row = nColumn ? "6" : "2";
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSoilForm, 1, "0");
  m_pInsAll->SetPage(kSoilForm, 1, head);
  const int n = c->GetBaseTisoPropCount();
  bool increase = false;
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = c->GetBaseTisoProp(i);
    if (!p) continue;
    increase = increase || p->m_bUseCoef;
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(kSoilForm, 1, "3");
      m_pInsAll->SetReturn();
      PrintGyokan(5);
      m_pInsAll->SetPage(kSoilForm, 1, head);
    }
    SetTisoRow(21, i + 1, *p, nColumn);
    m_pInsAll->SetPage(kSoilForm, 1, row);
  }
  SetPrintValue(29, CCase::GetGammaW(), 6, 17);
  m_pInsAll->SetPage(kSoilForm, 1, "4");

  if (increase) {
    if (CheckPrintBottomOver(2700)) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(kSoilForm2, 1, "12");
    for (int i = 0; i < n; ++i) {
      CTisoProp* p = c->GetBaseTisoProp(i);
      if (!p || !p->m_bUseCoef) continue;
      if (CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(kSoilForm2, 1, "14");
        m_pInsAll->SetReturn();
        PrintGyokan(5);
        m_pInsAll->SetPage(kSoilForm2, 1, "12");
      }
      SetTisoIncreaseRow(21, i + 1, *p);
      m_pInsAll->SetPage(kSoilForm2, 1, "13");
    }
    m_pInsAll->SetPage(kSoilForm2, 1, "14");
    m_pInsAll->SetPage(kSoilForm2, 1, "15");
    PrintGyokan(1);
  }

  if (c->GetKohoType() == 3) {
    PrintSekkeiZahyou();
    PrintSekkeiTisLine();
  }

  // The planned safety factor.
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSoilForm, 1, PlannedFsSourceBlock(c->GetSyuttenFsp()));
  // At the decimals of every other Fs and Fsp of the report.
  const int fspDigits = report::Digits(14, 3);
  if (c->GetModel() == 0) {
    SetPrintValue(35, c->GetPFs(0), fspDigits, 14);
    if (c->IsQuake()) {
      SetPrintValue(36, c->GetPFs(1), fspDigits, 14);
      m_pInsAll->SetPage(kSoilForm, 1, "13");
    } else {
      m_pInsAll->SetPage(kSoilForm, 1, "12");
    }
  } else {
    SetPrintValue(35, c->GetPFs(2), fspDigits, 14);
    m_pInsAll->SetPage(kSoilForm, 1, "14");
  }

  // The members: the corrosion allowance, then one row per specification.
  CHokyoPattern* pattern = c->GetHkPattern(3);
  const KikakuPac* first = pattern ? pattern->GetKikakuPacPtr(0) : nullptr;
  m_pInsAll->SetPage(kMemberForm, 1, "0");
  if (c->GetKohoType() == 3) {
    m_pInsAll->SetPage(kMemberForm, 1, "3");
  } else if (first && first->UseFushoku) {
    SetPrintValue(38, first->Zai.m_dFushokuSiro, 3, 62);
    m_pInsAll->SetPage(kMemberForm, 1, "2");
  }
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  const bool shear = c->GetStg2EnginePtr()->GetTypeSendan() == 0;
  const bool quake = c->IsQuake() && !e1->IsKasetu();
  const int model = e1->GetModelNK();
  m_pInsAll->SetPage(kMemberForm, 1, shear ? "5" : "9");
  const char* memberRow = shear ? (quake ? "7" : "6") : (quake ? "11" : "10");
  for (int i = 0; pattern && pattern->GetKikakuPacPtr(i); ++i) {
    const KikakuPac* spec = pattern->GetKikakuPacPtr(i);
    const int corroded = SpecCorroded(spec);
    SetPrintStr(41, spec->Zai.m_strName);
    SetPrintStr(42, spec->Kei.m_strName);
    SetPrintValue(43, spec->Kei.m_dW, 6, 64);
    SetPrintValue(44, spec->Kei.Getd(corroded), 5, 62);
    SetPrintValue(45, spec->Kei.GetAs(corroded), 7, 63);
    SetPrintValue(46, spec->Zai.m_dSigmaSa[model], 5, 62);
    if (shear) SetPrintValue(47, spec->Zai.m_dTauSa[model], 5, 62);
    if (quake) {
      SetPrintStr(48, FixedStrInBrackets(spec->Zai.m_dSigmaSa[1], 1));
      if (shear) SetPrintStr(49, FixedStrInBrackets(spec->Zai.m_dTauSa[1], 1));
    }
    m_pInsAll->SetPage(kMemberForm, 1, memberRow);
  }
  if (quake) m_pInsAll->SetPage(kMemberForm, 1, "13");
}

void CStageBase::PrintSekkeiZahyou() {
  if (!m_pInsAll || !m_pCase) return;
  m_pInsAll->SetReturn();
  PrintInpZahyoTable(kSoilForm2, "st0_Zahyo.gfm", false);
}

void CStageBase::PrintSekkeiTisLine() { PrintTisLineTables("PlanAccount2_3.gfm", "0", 1, false); }
