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
  static void AnteiSvl(CStageBase& s) { (s.*(&Chapter4Access::PrintSekkeiAnteiSvl))(); }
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
    if (k.koho != 3) { EXPECT_FALSE(forms.count("PlanAccount12_2.gfm")); }
    if (k.sendan) { EXPECT_TRUE(j.t.Blocks("PlanAccount13.gfm", "8").empty()); }
  }
}

// The member tables, one per surface and pass, titled by surface and model.
TEST(DesignChapter4, MemberTableSections) {
  struct {
    std::vector<int> arcs;
    int quake;
    std::vector<std::string> titles;
  } cases[] = {
      {{}, 0, {"(指定すべり－常時)"}},
      {{}, 1, {"(指定すべり－常時)", "(指定すべり－地震時)"}},
      {{0, 2}, 0, {"(A－常時)", "(C－常時)"}},
  };
  for (const auto& k : cases) {
    Chapter4Job j;
    j.e1->Quake = k.quake;
    for (int arc : k.arcs) j.Register({arc});
    j.Print(Chapter4Access::Haiti);
    std::vector<std::string> want;
    for (std::string title : k.titles) {
      for (int arc = 0; arc < 3; ++arc) {
        const std::string letter = std::string("(") + "ABC"[arc] + "－";
        if (title.rfind(letter, 0) == 0) title = "(" + j.t.stage.slideName0(arc).str() + title.substr(letter.size() - 3);
      }
      want.push_back("各補強材による抵抗力一覧表" + title);
    }
    std::vector<std::string> got;
    for (const PlacedBlock* b : j.t.Blocks("PlanAccount12.gfm", "11")) got.push_back(b->SlotText(0).str());
    EXPECT_EQ(got, want);
    // The spec table, the member table of three rows, a force table of three
    // rows per section.
    EXPECT_EQ(j.t.Blocks("PlanAccount12.gfm", "6").size(), 3u);
    EXPECT_EQ(j.t.Blocks("PlanAccount12.gfm", "13").size(), want.size());
    EXPECT_EQ(j.t.Blocks("ST2_ItiranKobetu.gfm").size(), 3 * want.size());
    // The first member of its facing area shows a dash as its spacing along
    // the face.
    EXPECT_EQ(j.t.Blocks("PlanAccount12.gfm", "6")[0]->SlotText(12), "   －");
  }
}

// One member worked through: the sections numbered over the report, the
// chapter head once, the notes on T1pa and on the resistance type.
TEST(DesignChapter4, OneMemberSections) {
  struct {
    int hikinuki, teiko;
    double myu;
    const char *s330, *s338;
  } cases[] = {
      {1, 1, 0.7, "ここで、T1paは考慮しないものとする。", "ただし、ここでは引止め力 Sh のみ考慮する。"},
      {0, 2, 1.0, "ここで、μ=1.00 より T1paは計算しない。", "ただし、ここでは締め付け力 Ss のみ考慮する。"},
      {0, 0, 0.7, "", ""},
  };
  for (const auto& k : cases) {
    Chapter4Job j;
    j.e1->Quake = 1;
    CStg2Engine* e2 = j.t.c->GetStg2EnginePtr();
    e2->HikinukiType = k.hikinuki;
    e2->SetTeikoType(k.teiko);
    e2->Myu = k.myu;
    e2->SetHikitomeType(0);
    j.Print(Chapter4Access::Teikou);
    EXPECT_EQ(j.t.Blocks("PlanAccount13.gfm", "0").size(), 1u);
    const auto heads = j.t.Blocks("PlanAccount13.gfm", "2");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0]->SlotText(321), "(1) 補強材による抵抗力の算出(指定すべり－常時)");
    EXPECT_EQ(heads[1]->SlotText(321), "(2) 補強材による抵抗力の算出(指定すべり－地震時)");
    // "3" with T1pa, "4" when T1pa has no value.
    auto tpa = j.t.Blocks("PlanAccount13.gfm", "3");
    if (tpa.empty()) tpa = j.t.Blocks("PlanAccount13.gfm", "4");
    ASSERT_FALSE(tpa.empty());
    EXPECT_EQ(tpa[0]->SlotText(322), "補強材 No.1");
    EXPECT_EQ(tpa[0]->SlotText(330), k.s330);
    const auto force = j.t.Blocks("PlanAccount13.gfm", "5");
    ASSERT_FALSE(force.empty());
    EXPECT_EQ(force[0]->SlotText(338), k.s338);
  }
}

// The shear check of the specified slip: Pr equal to ΣSτ is "OK", above it
// "OUT".
TEST(DesignChapter4, ShearCheckJudgement) {
  for (double extra : {0.0, 0.01}) {
    Chapter4Job j;
    j.t.c->GetStg2EnginePtr()->TypeSendan = 0;
    CHokyoPattern* P = j.t.c->GetHkPattern(3);
    P->PresetAlpha(j.t.c);
    const double tau = P->Calc_SigmaTau(0, j.t.c);
    ASSERT_GT(tau, 0);
    j.t.c->SetSiteiPr(tau + extra, 0);
    j.Print(Chapter4Access::Sendan);
    EXPECT_EQ(j.t.Names("PlanAccount13.gfm"), (std::vector<std::string>{"8", "14"}));
    const PlacedBlock* row = j.t.Blocks("PlanAccount13.gfm", "14")[0];
    EXPECT_EQ(row->SlotText(350), "");
    EXPECT_EQ(j.t.Blocks("PlanAccount13.gfm", "8")[0]->SlotText(350), "指定すべり");
    EXPECT_EQ(row->SlotText(361), "(常時)");
    EXPECT_EQ(row->SlotText(353), extra == 0 ? "OK" : "OUT");
  }
}

// The reinforced slope: the SERAC head, the passes, the circle rows.
TEST(DesignChapter4, ReinforcedSlopePasses) {
  struct {
    int koho, quake;
    std::vector<std::string> names;
  } cases[] = {
      {0, 0, {"0", "2", "4"}},
      {0, 1, {"0", "2", "4", "3", "4"}},
      {3, 1, {"1", "2", "4", "3", "4"}},
  };
  for (const auto& k : cases) {
    Chapter4Job j;
    j.t.c->SetKohoType(k.koho);
    j.e1->Quake = k.quake;
    j.Print(Chapter4Access::Syamen);
    EXPECT_EQ(j.t.Names("PlanAccount15.gfm"), k.names);
    const auto rows = j.t.Blocks("PlanAccount15.gfm", "4");
    EXPECT_EQ(rows[0]->SlotText(401), "数値(常時)");
    EXPECT_EQ(rows[0]->SlotText(409), "    ―");
    if (k.quake) { EXPECT_EQ(rows[1]->SlotText(401), "数値(地震時)"); }
  }
}

// The SERAC formula pages by the formula variant and the earthquake check;
// a specified slip with entered results prints none.
TEST(DesignChapter4, SeracFormulaBlocks) {
  struct {
    int bunbo, quake, entered;
    std::vector<std::string> names;
  } cases[] = {
      {0, 0, 0, {"0", "1", "2", "8"}},
      {1, 0, 0, {"0", "1", "3", "8"}},
      {0, 1, 0, {"0", "1", "2", "4", "5", "8", "9"}},
      {1, 1, 0, {"0", "1", "3", "4", "6", "8", "9"}},
      {0, 0, 1, {}},
  };
  const int saved = CCase::IsSikiBunbo();
  for (const auto& k : cases) {
    Chapter4Job j;
    CCase::SetSikiBunbo(k.bunbo);
    j.e1->Quake = k.quake;
    j.e1->InpKaiseki = k.entered;
    j.Print([](CStageBase& s) {
      s.CStageBase::SetInsatu();
      Chapter4Access::Siki(s);
    });
    EXPECT_EQ(j.t.Names("PlanAccount8_Kurikaesi.gfm"), k.names) << k.bunbo << k.quake << k.entered;
  }
  CCase::SetSikiBunbo(saved);
}

// The specified slip of the SERAC method: the back-calculation page by the
// unknown and the state, the result page by the model; nothing for entered
// results.
TEST(DesignChapter4, SeracSpecifiedSlipPages) {
  struct {
    int unknown, model, gyakuQuake, entered;
    std::vector<std::string> cfai;
    std::vector<std::string> result;
  } cases[] = {
      {0, 0, 0, 0, {}, {"0", "2", "7"}},
      {2, 0, 0, 0, {"1", "9"}, {"0", "2", "7"}},
      {1, 1, 0, 0, {"6", "9"}, {"1", "2", "7"}},
      {2, 0, 1, 0, {"11", "9"}, {"0", "2", "7"}},
      {2, 0, 0, 1, {}, {}},
  };
  for (const auto& k : cases) {
    Chapter4Job j;
    j.t.c->SetKohoType(3);
    j.e1->GyakuType = k.unknown;
    j.e1->Model = k.model;
    j.e1->GyakuNQK = k.gyakuQuake;
    j.e1->InpKaiseki = k.entered;
    // Every part of the specified slip back-calculated.
    CSpSuberi* slip = j.t.c->GetSuberiST1(0);
    for (int i = 0; i + 1 < slip->GetSize(); ++i) slip->SetStrengthType(i, STRENGTH_BACK);
    j.Print(Chapter4Access::SiteiSvl);
    const std::vector<std::string> result = j.t.Names("PlanAccount8_2_CFai.gfm");
    EXPECT_EQ(j.t.Names("PlanAccount8_CFai.gfm"), k.cfai) << k.unknown << k.model << k.gyakuQuake;
    // Uniform or not decides "2"/"3": the fixture's strata are uniform or
    // not, but the result page always has three blocks.
    ASSERT_EQ(result.size(), k.result.size());
    if (!result.empty()) {
      EXPECT_EQ(result[0], k.result[0]);
      EXPECT_EQ(result[2], "7");
    }
  }
}

// The member rows mark the governing term of Tpa: at σsa 20 N/mm2,
// Tsa = 20 × 4.155 / 10 = 8.3 kN is below every T2pa, so Tpa = Tsa and the
// rows take block "4"; at σsa 400 T2pa governs ("3").
TEST(DesignChapter4, MemberRowsMarkTheGoverningTerm) {
  for (double sigma : {20.0, 400.0}) {
    Chapter4Job j;
    for (int i = 0; i < 3; ++i) j.t.pattern->GetKikakuPacPtr(0)->Zai.m_dSigmaSa[i] = sigma;
    j.Print(Chapter4Access::Haiti);
    const auto rows = j.t.Blocks("ST2_ItiranKobetu.gfm");
    ASSERT_EQ(rows.size(), 3u);
    for (const PlacedBlock* r : rows) EXPECT_EQ(r->name, CString(sigma == 20.0 ? "4" : "3")) << sigma;
  }
}

// SERAC after a repeated search: the normal page shows A's stored factor
// and force, the earthquake page B's, also when only A is registered (the
// earthquake page then takes A's slices).
TEST(DesignChapter4, SeracRegisteredSurfacePages) {
  for (bool withB : {true, false}) {
    Chapter4Job j;
    j.t.c->SetKohoType(3);
    j.e1->Quake = 1;
    if (withB)
      j.Register({0, 1});
    else
      j.Register({0});
    j.t.c->SetRegFs(1.10, 0, 0);
    j.t.c->SetRegPr(12.0, 0, 0);
    j.t.c->SetRegFs(0.95, 1, 1);
    j.t.c->SetRegPr(20.0, 1, 1);
    j.Print(Chapter4Access::AnteiSvl);
    const std::vector<std::string> normal = j.t.Names("PlanAccount8_2_CFai.gfm");
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(normal[0], "0");
    EXPECT_EQ(normal[2], "7");
    const PlacedBlock* n = j.t.Blocks("PlanAccount8_2_CFai.gfm", normal[1].c_str())[0];
    // Fs in digits D13 + 3, Pr in D25 + 6.
    EXPECT_EQ(n->SlotText(196), " 1.100");
    const std::vector<std::string> quake = j.t.Names("PlanAccount8_CFai_Quake.gfm");
    ASSERT_EQ(quake.size(), 3u);
    EXPECT_EQ(quake[1], "11");
    EXPECT_EQ(quake[2], "15");
    const PlacedBlock* q = j.t.Blocks("PlanAccount8_CFai_Quake.gfm", quake[0].c_str())[0];
    EXPECT_EQ(q->SlotText(196), " 0.950");
    EXPECT_NE(q->SlotText(198), n->SlotText(198));
  }
}

}  // namespace
