// A stage-1 report job over a slope case of the slice tests: the stage
// object bound to the case and to a report job, the base set-up done and
// the first page open; the page model is read back by template, block,
// occurrence and slot.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/section/ground_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/cstring.h"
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

// Results of a repeated search as the engine's listed points: registration
// mark, Fs of both models, ΣS and Pr.
struct ListPoint {
  int mark;
  double fs0, fs1, s0;
  double pr = 1;
};
inline void SetListPoints(CRepEngine* engine, const std::vector<ListPoint>& pts) {
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPoint;
  double x = 10;
  for (const ListPoint& k : pts) {
    auto* p = new CRepPoint;
    p->SetABC(k.mark);
    p->SetPoint(CDPoint(x, 20));
    x += 1;
    p->m_radius = 12;
    p->m_depth = 2;
    p->m_Fs[0] = k.fs0;
    p->m_Fs[1] = k.fs1;
    p->m_Pr[0] = p->m_Pr[1] = k.pr;
    p->m_S[0] = p->m_S[1] = k.s0;
    p->m_T[0] = p->m_T[1] = 50;
    node->AddChild(p);
  }
  mesh->SetRepPoint(0, 0, node);
  engine->DeleteResultAll();
  engine->SetResultMesh(mesh);
  engine->GetSerial(true);
}

// A slot's text without its padding blanks.
inline CString Trimmed(CString s) {
  s.Trim();
  return s;
}

// A step of the current construction check added to the case: its ground
// level at 6 across the section.
inline CStg4DanInfo* AddLevelStep(CCase* c) {
  CStg4Engine* engine = c->GetStg4EnginePtr();
  auto* dan = new CStg4DanInfo;
  dan->Tikei = new CSpTikei;
  dan->Tikei->Add(0, 6);
  dan->Tikei->Add(30, 6);
  engine->AddDanInfo(engine->GetCurSyousa(), dan);
  return dan;
}

}  // namespace report_test
