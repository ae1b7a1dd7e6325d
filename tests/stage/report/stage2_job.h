// A stage-2 report job over the reinforced slope of the member tests
// (specified slip, one pattern of three rows): the stage object with its
// chapters open to the tests, bound to the case and to a report job; the
// page model is read back by template, block and slot.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace stage2_test {

class ReportStage2 : public CStage2 {
 public:
  using CStage2::GetModelPasses;
  using CStage2::GetReportSections;
  using CStage2::GoverningTpaText;
  using CStage2::HanReportKind;
  using CStage2::PaintHokyoKokaKeisu;
  using CStage2::SetInsatu2_10;
  using CStage2::SetInsatu2_11;
  using CStage2::SetInsatu2_12;
  using CStage2::SetInsatu2_18NF;
  using CStage2::SetInsatu2_18NF_AfterDasetu;
  using CStage2::SetInsatu2_18NF_EachHokyozai;
  using CStage2::SetInsatu2_19;
  using CStage2::SetInsatu2_1;
  using CStage2::SetInsatu2_2;
  using CStage2::SetInsatu2_3;
  using CStage2::SetInsatu2_6;
  using CStage2::SetInsatu2_8;
  using CStage2::SetInsatu2_9;
  using CStageBase::m_nQuakePrn;
};

// n copies of pattern as the design run's trials of the case, the filters
// off; the first one is registered.
inline void AddTrialResults(CCase* c, CHokyoPattern* pattern, int n) {
  CStg2Engine* e = c->GetStg2EnginePtr();
  e->ResultFilterFs = 0;
  e->ResultFilterHan = 0;
  if (!e->ResultArray) e->ResultArray = new CHokyoResArray;
  for (int i = 0; i < n; ++i) {
    CHokyoPattern* copy = pattern->CopyObject(true);
    copy->SetRegist(i == 0 ? 1 : 0);
    e->ResultArray->Add(copy);
  }
}

// A fourth member with its head below the toe (16, 4) of the specified
// slip, at (17, 3) on the face: it lies wholly in the ground that stays (L1
// 0, L2 6 m), so it has T2pa = 6 × 10.21 = 61.3 kN and Tsa 166.2 kN but no
// Tpa and so no Td, T, Sh or Ss.
inline void AddMemberBelowTheSlip(reinforced::ReinforcedSlope& slope, CHokyoPattern* p) {
  CCase* c = slope.get();
  p->InsertHk(p->GetSize(), c, 0, CDPoint(17, 3), 1.5, 6.0, reinforced::kSita, 65.0);
  p->SetCalcParam(c, &slope.pack, 1.5);
  p->SetUseFlag(p->GetSize(), nullptr);
  p->PresetAlpha(c);
}

// The reinforced slope's pattern as the stage-2 trial, a stage-2 object on
// it and a print job.
struct Stage2Job {
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = nullptr;
  ReportStage2 stage;
  CInsAll3 job;
  int curStage = 2;
  explicit Stage2Job(bool withPattern = true) {
    CStageManage::ResetPrintSettings();
    if (withPattern) {
      pattern = slope.p.release();
      c->SetHkPattern(pattern, true);
    }
    c->AttachCurStage(&curStage);
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
  }
  ~Stage2Job() {
    job.EndPrinting();
    c->AttachCurStage(nullptr);
    CStageManage::ResetPrintSettings();
    CStageManage::SetPrintFromDlg(0);
  }
  // The base set-up of a report and its first page, for a chapter called
  // on its own.
  void Open(int choice, bool landscape) {
    stage.CStageBase::SetInsatu();
    stage.m_nQuakePrn = choice;
    stage.NewPage(0, 0, landscape);
  }
  // n copies of the pattern as the design run's trials; the first one is
  // registered.
  void AddResults(int n) { AddTrialResults(c, pattern, n); }
  // Only the given items ticked.
  static void Tick(std::initializer_list<int> items) {
    for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(2, i, 0);
    for (int i : items) CStageManage::SetPrnForm(2, i, 1);
  }
  // "page:template:block" of every block but the page heads and gaps.
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks) {
        const std::string t = b.templateName.str();
        if (t == "CaseMemoT.gfm" || t == "CaseMemoY.gfm" || t == "Gyokan.gfm") continue;
        out.push_back(std::to_string(p.number) + ":" + t + ":" + b.name.str());
      }
    return out;
  }
  // The blocks of one template in order, and those of one name.
  std::vector<const PlacedBlock*> Blocks(const char* form, const char* name = nullptr) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && (!name || b.name == name)) out.push_back(&b);
    return out;
  }
  std::vector<std::string> Names(const char* form) const {
    std::vector<std::string> out;
    for (const PlacedBlock* b : Blocks(form)) out.push_back(b->name.str());
    return out;
  }
};

}  // namespace stage2_test
