// The member and facing lines at the end of the search conditions of the
// reinforced slope, read from the page model: one member line per
// specification with its count, and the facing lines of stage 3 for a cast
// frame, a SERAC panel and another product.
#include <gtest/gtest.h>

#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/faced_slope.h"

namespace {

template <class Stage>
class ConditionsStage : public Stage {
 public:
  using CStageBase::PrintJoukenTail;
};

// A report job of the faced slope's case, its pattern bound to the case and
// the stage object of stage s (2 or 3) on the first page.
template <class Stage>
struct MembersJob {
  faced::FacedSlope slope;
  CHokyoPattern* pattern = slope.p.get();
  ConditionsStage<Stage> stage;
  CInsAll3 job;

  MembersJob() {
    CStageManage::ResetPrintSettings();
    slope.c->SetArea(0, 30, 30, -10);
    slope.c->GetStg1RepEng()->SetSelArcSet(0);
  }
  ~MembersJob() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
  }
  void Print() {
    CCase* c = slope.get();
    c->SetHkPattern(slope.p.release(), true);
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
    stage.CStageBase::SetInsatu();
    stage.NewPage(0, 0, false);
    stage.PrintJoukenTail(c->GetStg1RepEng(), 0, 0, "Enko_Syousa_Ichran.gfm", "7", "8");
  }
  std::vector<const PlacedBlock*> Blocks(const char* name) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == CString("Enko_Syousa_Ichran2.gfm") && b.name == name) out.push_back(&b);
    return out;
  }
};

KikakuPac* AddSpec(CHokyoPattern* p, const char* material, const char* diameter) {
  auto* pack = new KikakuPac(*p->GetKikakuPacPtr(0));
  pack->Zai.m_strName = material;
  pack->Kei.m_strName = diameter;
  p->m_aryKikakuPac.Add(pack);
  return pack;
}

// Three members over three specifications: the first member takes the
// second specification, the other two the first; the third is unused.
TEST(SearchConditionMembers, OneLinePerSpecificationWithItsCount) {
  MembersJob<CStage2> f;
  CHokyoPattern* p = f.pattern;
  p->GetKikakuPacPtr(0)->Zai.m_strName = "SD345";
  p->GetKikakuPacPtr(0)->Kei.m_strName = "D25";
  AddSpec(p, "SD345", "D29");
  AddSpec(p, "SD390", "D32");
  p->GetHokyozaiPtr(0)->SetKikakuPac(1, &p->m_aryKikakuPac);
  f.Print();
  ASSERT_EQ(f.Blocks("0").size(), 1u);
  auto rows = f.Blocks("1");
  ASSERT_EQ(rows.size(), 3u);
  const char* expected[3][3] = {{"SD345", "D25", "2"}, {"SD345", "D29", "1"}, {"SD390", "D32", "0"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->SlotText(51), CString(expected[i][0])) << i;
    EXPECT_EQ(rows[i]->SlotText(52), CString(expected[i][1])) << i;
    EXPECT_EQ(rows[i]->SlotText(53), CString(expected[i][2])) << i;
  }
  // Stage 2 prints no facing lines.
  EXPECT_TRUE(f.Blocks("2").empty());
}

// Two frame ranges, the second without members: one frame line, named after
// its area, with b, h, the bar and its count.
TEST(SearchConditionFacing, CastFrameLinePerValidRange) {
  MembersJob<CStage3> f;
  f.slope.Conditions()->m_dMyu = 0.675;
  f.slope.db.m_Tekkin[3].m_strName = "D19";
  CHanResultWaku* frame = f.slope.AddFrame(0);
  frame->m_ResWaku.m_Waku.m_dB = 300;
  frame->m_ResWaku.m_Waku.m_dH = 250;
  frame->GetResTekkin(-1)->m_nTekkin = 3;
  frame->GetResTekkin(-1)->m_nHonsu = 4;
  f.slope.AddFrame(0)->m_nHokyoNum = 0;
  f.slope.get()->GetStg2EnginePtr()->GetAreaPtrFromID(0)->Name = "上段";
  f.Print();
  auto head = f.Blocks("2");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0]->SlotText(61), CString("0.68"));
  EXPECT_EQ(head[0]->SlotText(62), CString("のり枠工"));
  auto rows = f.Blocks("3");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->SlotText(63), CString("上段"));
  EXPECT_EQ(rows[0]->SlotText(64), CString("300"));
  EXPECT_EQ(rows[0]->SlotText(65), CString("250"));
  EXPECT_EQ(rows[0]->SlotText(66), CString("D19"));
  EXPECT_EQ(rows[0]->SlotText(67), CString(" 4"));
  EXPECT_TRUE(f.Blocks("4").empty());
}

// A SERAC panel lists the panels of the database by the row counts: the
// three members at 1.5 m are all counted under the second panel, so the
// first panel's line (count "0") is left out.
TEST(SearchConditionFacing, SeracPanelLinesByRowCount) {
  MembersJob<CStage3> f;
  CHanDBNiji niji;
  niji.m_dataSvl[0].KikakuName = "パネルS";
  niji.m_dataSvl[1].KikakuName = "パネルD";
  niji.m_dataSvl[1].Tate = 1800;
  niji.m_dataSvl[1].Yoko = 900.4;
  niji.m_dataSvl[1].Atusa = 150;
  CHanManager* han = f.slope.get()->GetHanManager();
  han->m_pDBNiji = &niji;
  han->m_JoukenCalc.m_nKindHan = 22;
  f.slope.get()->GetStg2EnginePtr()->GetIncident()->SeracRule = 0;
  f.pattern->GetHanResultArray(0)->Add(faced::Range(f.slope.Conditions(), nullptr, 3));
  f.Print();
  auto rows = f.Blocks("4");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->SlotText(63), CString("配置3段"));
  EXPECT_EQ(rows[0]->SlotText(68), CString("パネルD"));
  EXPECT_EQ(rows[0]->SlotText(69), CString("1800×900×150"));
  EXPECT_TRUE(f.Blocks("3").empty());
}

// Any other product: its specification and size names.
TEST(SearchConditionFacing, OtherProductSpecificationAndSize) {
  MembersJob<CStage3> f;
  f.slope.Conditions()->m_nKindHan = 5;
  auto* r = dynamic_cast<CHanResultNiji*>(faced::Range(f.slope.Conditions(), nullptr, 3));
  ASSERT_NE(r, nullptr);
  r->m_Res.Niji.KikakuName = "MK-2";
  r->m_Res.Niji.Keijou = 2;
  r->m_Res.Niji.Tate = 1000;
  r->m_Res.Niji.Yoko = 1200;
  f.pattern->GetHanResultArray(0)->Add(r);
  f.slope.get()->GetStg2EnginePtr()->GetAreaPtrFromID(0)->Name = "全体";
  f.Print();
  EXPECT_EQ(f.Blocks("2")[0]->SlotText(62), CString("MK受圧板"));
  auto rows = f.Blocks("4");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->SlotText(63), CString("全体"));
  EXPECT_EQ(rows[0]->SlotText(68), CString("MK-2"));
  EXPECT_EQ(rows[0]->SlotText(69), CString("1000×1200"));
}

}  // namespace
