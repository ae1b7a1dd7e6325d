// A stage-0 report job over the reinforced slope of the member tests
// (specified slip, one pattern of three rows, decided and as the one
// stage-2 result, the specified slip's Pr set): every stage-0 item can
// print. The page model is read back by template, block and slot.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace stage0_test {

// A slot text without its leading and trailing blanks.
inline CString Trim(const CString& s) {
  std::string t = s.str();
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return CString(t);
}

class ReportStage0 : public CStage0 {
 public:
  using CStage0::KohoFlowMemberText;
  using CStage0::PrintKohoFlow;
  using CStageBase::PrintGaiyo;
  using CStageBase::PrintSekkeiHouhou;
  using CStageBase::PrintKaju;
  using CStageBase::PrintSekkeiJyouken;
  using CStageBase::PrintSekkeiJyouken2;
  using CStageBase::PrintSekkei;
  using CStageBase::PrintSekkeiGyaku;
  using CStageBase::PrintSekkeiEnko;
  using CStageBase::PrintSekkeiHaitiJouken;
  using CStageBase::SekkeiHanKind;
};

// The case, its stage-0 object and a print job.
struct Stage0Job {
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = nullptr;
  ReportStage0 stage;
  CInsAll3 job;
  Stage0Job() {
    CStageManage::ResetPrintSettings();
    pattern = slope.p.release();
    c->SetHkPattern(pattern, true);
    CStg2Engine* e = c->GetStg2EnginePtr();
    e->ResultFilterFs = 0;
    e->ResultFilterHan = 0;
    if (!e->ResultArray) e->ResultArray = new CHokyoResArray;
    CHokyoPattern* copy = pattern->CopyObject(true);
    copy->SetRegist(1);
    e->ResultArray->Add(copy);
    c->SetSiteiPr(12.5, 0);
    c->SetSiteiFs(1.05, 0);
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
  }
  ~Stage0Job() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
    CStageManage::SetPrintFromDlg(0);
  }
  static void Tick(std::initializer_list<int> items) {
    for (int i = 0; i <= 2; ++i) CStageManage::SetPrnForm(0, i, 0);
    for (int i : items) CStageManage::SetPrnForm(0, i, 1);
  }
  // The design values a case has once its conditions are entered, for a
  // report read as a person reads it: the planned safety factors, the
  // earthquake Fs of the specified slip, the grout strength, the drill
  // diameter of every member's spec, and the facing check's μ and Td.
  void EnterDesignValues() {
    c->SetPFs(1.2, 0);
    c->SetPFs(1.0, 1);
    c->SetPFs(1.05, 2);
    c->SetSiteiFs(0.98, 1);
    c->GetStg2EnginePtr()->SetKyodo(24.0);
    c->GetStg2EnginePtr()->SetSakukouVal(65.0);  // the drill diameter entered
    for (CHokyoPattern* p : {pattern, c->GetStg2EnginePtr()->ResultArray->GetHokyoPtn(0)}) {
      if (!p) continue;
      if (KikakuPac* spec = p->GetKikakuPacPtr(0)) spec->Kei.m_dSakkou = 65.0;
      for (int i = 0; i < p->GetSize(); ++i) p->GetHokyozaiPtr(i)->GetKikakuPacPtr()->Kei.m_dSakkou = 65.0;
    }
    CHanJouken& j = c->GetHanManager()->m_JoukenCalc;
    j.m_dMyu = 0.7;
    for (int k = 0; k < 3; ++k)
      if (CHanResultArray* r = pattern->GetHanResultArray(k)) {
        r->m_pJouken = &j;
        r->m_dTdMax = 17.5;
      }
  }
  // The base set-up and an open job, for a chapter called on its own.
  void Open() {
    stage.CStageBase::SetInsatu();
    stage.GetPrintValues()->SetSize(500);
    job.SetStart(stage.GetPrintValues(), CCase::GetPrintFormPath());
  }
  std::vector<const PlacedBlock*> Blocks(const char* form, const char* name = nullptr) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && (!name || b.name == name)) out.push_back(&b);
    return out;
  }
  // The template and block of every placed block, "form:block", in order;
  // "|" where a new page begins.
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const PrintPage& p : job.GetPages()) {
      if (&p != &job.GetPages().front()) out.push_back("|");
      for (const PlacedBlock& b : p.blocks) out.push_back(b.templateName.str() + ":" + b.name.str());
    }
    return out;
  }
  // The index of the page that holds block b (-1 when none).
  int PageOf(const PlacedBlock* b) const {
    int i = 0;
    for (const PrintPage& p : job.GetPages()) {
      for (const PlacedBlock& x : p.blocks)
        if (&x == b) return i;
      ++i;
    }
    return -1;
  }
  std::vector<std::string> Names(const char* form) const {
    std::vector<std::string> out;
    for (const PlacedBlock* b : Blocks(form)) out.push_back(b->name.str());
    return out;
  }
  // The texts of the contents entries, in order.
  std::vector<std::string> Contents() const {
    std::vector<std::string> out;
    for (const PlacedBlock* b : Blocks("PlanAccount1.gfm", "8")) out.push_back(b->SlotText(11).str());
    return out;
  }
};

}  // namespace stage0_test
