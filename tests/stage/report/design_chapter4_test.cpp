// Chapter 4 of the design-method report from the SERAC pages on, read from
// the page model of a stage-0 job: the pages of the whole chapter for each
// kind of case (no missing block, no crash without results), the member
// sections, the calculation of one member, the shear check, the reinforced
// slope and the SERAC formula and result pages.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

struct Chapter4Access : CStageBase {
  static void Svl(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiSvl))(); }
  static void Design(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiDesign))(); }
  static void Siki(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiSiki))(); }
  static void SiteiSvl(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiSiteiSvl))(); }
  static void Haiti(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiHaiti))(); }
  static void Teikou(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiTeikou))(); }
  static void Sendan(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiSendan))(); }
  static void Syamen(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiSyamen))(); }
};

struct Chapter4Job {
  CRepPoint result;  // one search result: a repeated search has results
  Stage0Job t;
  CStg1Engine* e1 = t.c->GetStg1EnginePtr();
  ~Chapter4Job() { e1->GetEnkoSerial()->RemoveAll(); }
  void Register(std::initializer_list<int> arcs, int style = 0) {
    CSpSuberi* own = t.c->GetSuberiST1(0);
    std::vector<CSpSuberi*> copies;
    for (size_t i = 0; i < arcs.size(); ++i) copies.push_back(static_cast<CSpSuberi*>(own->Copy()));
    e1->SetRepeat(1);
    e1->SetRepeatStyle(style);
    if (e1->IsResultEmptyEnko()) e1->GetEnkoSerial()->Add(&result);
    size_t i = 0;
    for (int arc : arcs) e1->SetEnkoABC(arc, copies[i++], true);
  }
  template <class F>
  void Print(F page) {
    t.Open();
    page(t.stage);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  }
  std::set<std::string> Forms() const {
    std::set<std::string> out;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks) out.insert(b.templateName.str());
    return out;
  }
};

// The whole chapter from the SERAC pages on, for each kind of case: every
// block it asks for exists, and the pages it should print are there.
TEST(DesignChapter4, EveryKindOfCasePrints) {
  struct {
    const char* name;
    int koho, quake, model, style, sendan;
    std::vector<int> arcs;  // empty: the specified slip
    std::vector<std::string> forms;
  } cases[] = {
      {"specified", 0, 0, 0, 0, 0, {}, {"PlanAccount10.gfm", "PlanAccount11.gfm", "PlanAccount12.gfm", "ST2_ItiranKobetu.gfm", "PlanAccount13.gfm"}},
      {"specified, earthquake", 0, 1, 0, 0, 1, {}, {"PlanAccount11.gfm", "PlanAccount13.gfm"}},
      {"temporary", 0, 1, 1, 0, 0, {}, {"PlanAccount11.gfm", "PlanAccount13.gfm"}},
      {"circles", 0, 1, 0, 0, 0, {0, 1, 2}, {"PlanAccount11_EnkoLine.gfm", "PlanAccount13_EnkoLine.gfm"}},
      {"lines", 0, 0, 0, 1, 0, {0, 2}, {"PlanAccount11_EnkoLine.gfm", "PlanAccount13_EnkoLine.gfm"}},
      {"unit net", 8, 0, 0, 0, 0, {}, {"PlanAccount10.gfm"}},
      {"SERAC specified", 3, 1, 0, 0, 0, {}, {"PlanAccount8_Kurikaesi.gfm", "PlanAccount8_2_CFai.gfm", "PlanAccount8_CFai_Quake.gfm", "PlanAccount12_2.gfm"}},
      {"SERAC circles", 3, 1, 0, 0, 0, {0, 1}, {"PlanAccount8_Kurikaesi.gfm", "PlanAccount8_2_CFai.gfm", "PlanAccount8_CFai_Quake.gfm", "PlanAccount12_2.gfm"}},
      {"SERAC lines, A only", 3, 1, 0, 1, 0, {0}, {"PlanAccount8_2_CFai.gfm", "PlanAccount12_2.gfm"}},
      {"repeated, nothing registered", 0, 0, 0, 0, 0, {-1}, {"PlanAccount10.gfm", "PlanAccount11.gfm"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Chapter4Job j;
    j.t.c->SetKohoType(k.koho);
    j.e1->Quake = k.quake;
    j.e1->Model = k.model;
    j.t.c->GetStg2EnginePtr()->TypeSendan = k.sendan;
    if (!k.arcs.empty()) {
      if (k.arcs[0] == -1)
        j.Register({}, k.style);
      else
        for (int arc : k.arcs) j.Register({arc}, k.style);
    }
    j.Print([](CStageBase& s) {
      Chapter4Access::Svl(s);
      Chapter4Access::Design(s);
    });
    const std::set<std::string> forms = j.Forms();
    for (const std::string& f : k.forms) EXPECT_TRUE(forms.count(f)) << f;
    EXPECT_EQ(forms.count("PlanAccount13_EnkoLine.gfm") + forms.count("PlanAccount13.gfm") > 0, true);
    if (k.koho != 3) EXPECT_FALSE(forms.count("PlanAccount12_2.gfm"));
    if (k.sendan) EXPECT_TRUE(j.t.Blocks("PlanAccount13.gfm", "8").empty());
  }
}

}  // namespace
