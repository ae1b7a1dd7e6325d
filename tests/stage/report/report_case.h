// A stage-1 report job over a slope case of the slice tests: the stage
// object bound to the case and to a report job, the base set-up done and
// the first page open; the page model is read back by template, block,
// occurrence and slot.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/print_job.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"

namespace report_test {

using namespace slope_test;

// The stage with the report state open to the tests.
class ReportStage : public CStage1 {
 public:
  using CStageBase::m_bQuake;
  using CStageBase::m_nKeisanSiki;
  using CStageBase::m_nQuakePrn;
  using CStageBase::m_strMidasi;
  using CStageBase::m_strPrnPath;
  using CStageBase::m_strUnit;
  using CStageBase::m_arCFaiGroup;
  using CStageBase::PrintAnteiHyouka;
  using CStageBase::PrintAnteiShitei;
  using CStageBase::PrintEnkoDataSet;
  using CStageBase::PrintEnkoJouken;
  using CStageBase::PrintJoukenTail;
  using CStageBase::PrintKurikaesi;
  using CStageBase::PrintSentei;
  using CStageBase::PrintTisoTable;
  using CStageBase::PrintYokusi;
  using CStage1::PrintEnkoKekkaItiran;
  using CStage1::PrintInpKajyu;
  using CStage1::PrintInpTisLine;
  using CStage1::PrintInpZahyo;
};

struct ReportJob {
  SettingsGuard guard;
  SlopeCase c;
  ReportStage stage;
  CInsAll3 job;

  explicit ReportJob(const Section& s) : c(s) {
    CStageManage::ResetPrintSettings();
    stage.SetCasePtr(c.get());
    job.BeginPrinting();
    stage.SetInsAll(&job);
    stage.CStageBase::SetInsatu();
    stage.NewPage(0, 0, false);
  }
  ~ReportJob() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
  }
  void End() { job.SetEnd(); }

  // Every placed block of a template and name, in job order, with its page.
  struct Placed {
    int page;
    const PlacedBlock* block;
  };
  std::vector<Placed> Blocks(const CString& form, const CString& name) const {
    std::vector<Placed> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && b.name == name) out.push_back({p.number, &b});
    return out;
  }
  // The slot text of the i-th such block.
  CString Slot(const CString& form, const CString& name, int i, int slot) const {
    auto all = Blocks(form, name);
    if (i < 0 || i >= static_cast<int>(all.size())) return "<none>";
    return all[static_cast<size_t>(i)].block->SlotText(slot);
  }
};

}  // namespace report_test
