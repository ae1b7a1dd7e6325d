// The stability conditions of stage 1: what OK writes, the questions that
// clear later results, the specified strength, and the reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/kyoudo.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/sankouti_fsp_kh_dlg.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using J = CStage1_JoukenDlg;

struct JoukenCase : Env {
  slope_test::SlopeCase slope{cond_test::ThreeStrata()};
  CKyoudoArray kyoudo;
  CCase* c() { return slope.get(); }
  CStg1Engine* stg1() { return c()->GetStg1EnginePtr(); }
  JoukenCase() {
    c()->SetKohoType(0);
    c()->SetModel(0);
    c()->SetQuake(1);
    c()->SetKh(0.15);
    c()->SetPFs(1.2, 0);
    c()->SetPFs(1.0, 1);
    c()->SetPFs(1.05, 2);
    c()->SetRepeatCase(0);
    c()->SetRepeatStyleCase(0);
    c()->SetRepKyoudo(2);
    c()->SetRepCF(NO_VALUE, NO_VALUE);
  }
  // Results of stage 1 and a pattern of stage 2, to see which are cleared.
  void MakeResults() {
    stg1()->SiteiPr[0] = 12.5;
    c()->SetHkPattern(new CHokyoPattern, true);
  }
  bool Stage1Kept() { return stg1()->SiteiPr[0] == 12.5; }
  bool Stage2Kept() { return c()->GetHkPattern(3) != nullptr; }
  int Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(J::IDD, std::move(script));
    return cond::RunJoukenDlg(c(), &kyoudo);
  }
};

TEST(JoukenDlg, OkWithoutChangesAsksNothingAndStillMarksModified) {
  JoukenCase t;
  t.MakeResults();
  EXPECT_EQ(t.Run([](DialogDriver& d) {
    EXPECT_DOUBLE_EQ(d.Value(J::IDC_KH), 0.15);
    EXPECT_EQ(d.Check(J::IDC_QUAKE), 1);
    d.OK();
  }), IDOK);
  EXPECT_EQ(t.Boxes(), 0u);
  EXPECT_TRUE(t.Stage1Kept());
  EXPECT_TRUE(t.Stage2Kept());
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
  EXPECT_DOUBLE_EQ(t.c()->GetPFs(0), 1.2);
}

TEST(JoukenDlg, OkWritesTheConditions) {
  JoukenCase t;
  t.Run([](DialogDriver& d) {
    d.Click(J::IDC_SIKI1);
    d.Click(J::IDC_SUIATU);
    d.Type(J::IDC_FS_NORMAL, "1.25");
    d.Type(J::IDC_FS_QUAKE, "");
    d.Click(J::IDC_TEMPORARY);
    EXPECT_FALSE(d.Enabled(J::IDC_KH));
    EXPECT_FALSE(d.Enabled(J::IDC_FS_QUAKE));
    EXPECT_TRUE(d.Enabled(J::IDC_FS_TEMP));
    EXPECT_EQ(d.Check(J::IDC_QUAKE), 1);  // disabled, not cleared
    d.OK();
  });
  EXPECT_EQ(t.c()->GetKeisanSiki(), 1);
  EXPECT_EQ(t.c()->IsSuiatu1(), 0);
  EXPECT_DOUBLE_EQ(t.c()->GetPFs(0), 1.25);
  EXPECT_EQ(t.c()->GetPFs(1), NO_VALUE);
  EXPECT_EQ(t.c()->GetModel(), 1);
  EXPECT_EQ(t.c()->IsQuake(), 1);
  EXPECT_EQ(t.c()->GetKentouNQK(1), 2);
  // Temporary: the back-analysis load case becomes the temporary one.
  EXPECT_EQ(t.c()->GetGyakuNQK(), 2);
  EXPECT_EQ(t.stg1()->GyakuRepNQK, 2);
  // The examined set changed from normal and earthquake to temporary.
  EXPECT_EQ(CStageManage::GetCommonPrnFlag(4), 0);
  CStageManage::SetCommonPrnFlag(4, 2);
}

// The specified slip's Pr worked with Fsp 1.2 follows a new Fsp of 2.5:
// Pr = Fsp T - S with the slip's own sums, to the 0.1 kN/m of its rounding
// (a negative force, -30.49, is kept as -30.4); the earthquake Pr, whose Fsp
// stays 1.0, stays as it was.
TEST(JoukenDlg, ANewFspGivesTheSpecifiedSlipThePrOfIt) {
  JoukenCase t;
  CCalcDriver driver;
  driver.CreateCalc(t.c());
  CSliceList* list = driver.CreateSliceList(-1);
  ASSERT_NE(list, nullptr);
  double fs = NO_VALUE, fse = NO_VALUE, pr = NO_VALUE, pre = NO_VALUE;
  driver.KeisanFsPr(&fs, &fse, &pr, &pre, 1.2, 1.0, list, nullptr, nullptr, nullptr, 1);
  ASSERT_NE(pr, NO_VALUE);
  const double S = list->GetTotalS(), T = list->GetTotalT(0);
  EXPECT_NEAR(pr, 1.2 * T - S, 0.1);
  t.c()->SetSiteiFs(fs, 0);
  t.c()->SetSiteiPr(pr, 0);
  t.c()->SetSiteiFs(fse, 1);
  t.c()->SetSiteiPr(pre, 1);
  t.Run([](DialogDriver& d) {
    d.Type(J::IDC_FS_NORMAL, "2.5");
    d.OK();
  });
  EXPECT_TRUE(t.ui->Shown().empty());
  EXPECT_NEAR(t.c()->GetSiteiPr(0), 2.5 * T - S, 0.1);
  EXPECT_DOUBLE_EQ(t.c()->GetSiteiFs(0), fs);
  EXPECT_DOUBLE_EQ(t.c()->GetSiteiPr(1), pre);
}

// A planned safety factor or a seismic coefficient outside its range, or not
// a number, is refused as it is typed and the user told why; OK stores the
// value the edit kept, never another one.
TEST(JoukenDlg, RefusedValuesAreToldAndTheOldOnesKept) {
  const struct {
    int id;
    const char* text;
    const char* told;
  } cases[] = {
      {J::IDC_FS_NORMAL, "-1", "0.000 ～ 99.000 の範囲で入力してください。"},
      {J::IDC_FS_QUAKE, "120", "0.000 ～ 99.000 の範囲で入力してください。"},
      {J::IDC_FS_NORMAL, "abc", "数値を入力してください。"},
      {J::IDC_KH, "-0.1", "0.00 ～ 1.00 の範囲で入力してください。"},  // Kh at the digits of its unit rule
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    JoukenCase t;
    t.Run([&](DialogDriver& d) {
      EXPECT_FALSE(d.Fill(k.id, k.text));
      EXPECT_EQ(t.Boxes(), 1u);
      EXPECT_EQ(t.Box(0), k.told);
      d.OK();
    });
    EXPECT_DOUBLE_EQ(t.c()->GetPFs(0), 1.2);
    EXPECT_DOUBLE_EQ(t.c()->GetPFs(1), 1.0);
    EXPECT_DOUBLE_EQ(t.c()->GetKh(), 0.15);
  }
}

// Which results a change of the method or the repeated shape clears.
TEST(JoukenDlg, ChangeQuestionsClearFromTheirStage) {
  struct Case {
    int repeat, style;      // the case before
    int clickMethod, clickShape;  // 0: no click
    const char* question;
    bool stage1Kept, stage2Kept;
  };
  const Case cases[] = {
      {0, 0, 0, J::IDC_LINE, "繰り返し計算の手法変更により、第３ステージ以降の計算結果をクリアします。\nよろしいですか？", true, true},
      {0, 0, J::IDC_REPEAT, 0, "検討方法の変更により、第２ステージ以降の計算結果をクリアします。\nよろしいですか？", true, false},
      {0, 0, J::IDC_REPEAT, J::IDC_LINE, "検討方法の変更により、第１ステージ以降の計算結果をクリアします。\nよろしいですか？", false, false},
      {1, 0, 0, J::IDC_LINE, "検討方法の変更により、第１ステージ以降の計算結果をクリアします。\nよろしいですか？", false, false},
  };
  for (const Case& k : cases) {
    for (int answer : {IDYES, IDNO}) {
      SCOPED_TRACE(k.question);
      SCOPED_TRACE(answer);
      JoukenCase t;
      t.c()->SetRepeatCase(k.repeat);
      t.c()->SetRepeatStyleCase(k.style);
      t.MakeResults();
      t.ui->ScriptAnswers({answer});
      const int result = t.Run([&](DialogDriver& d) {
        if (k.clickMethod) d.Click(k.clickMethod);
        if (k.clickShape) d.Click(k.clickShape);
        d.OK();
        if (!d.Ended()) d.Cancel();
      });
      EXPECT_EQ(t.Box(0), k.question);
      if (answer == IDYES) {
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(t.Stage1Kept(), k.stage1Kept);
        EXPECT_EQ(t.Stage2Kept(), k.stage2Kept);
        EXPECT_EQ(t.c()->IsRepeatCase(), k.clickMethod ? 1 : k.repeat);
        EXPECT_EQ(t.c()->GetRepeatStyleCase(), k.clickShape ? 1 : k.style);
      } else {
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(t.Stage1Kept());
        EXPECT_TRUE(t.Stage2Kept());
        EXPECT_EQ(t.c()->IsRepeatCase(), k.repeat);
        EXPECT_EQ(t.c()->GetRepeatStyleCase(), k.style);
        EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
      }
    }
  }
}

// The specified strength without its pair is refused before anything is
// written or cleared: no question, the case keeps its model and results.
TEST(JoukenDlg, MissingSpecifiedPairIsRefusedFirst) {
  JoukenCase t;
  t.c()->SetRepeatCase(1);
  t.MakeResults();
  t.Run([](DialogDriver& d) {
    d.Click(J::IDC_SPECIFIED);
    EXPECT_TRUE(d.Enabled(J::IDC_LIST));
    d.Click(J::IDC_TEMPORARY);
    d.Click(J::IDC_SITEI);  // a change that would clear from stage 2
    d.Click(J::IDC_REPEAT);
    d.Click(J::IDC_LINE);   // and one that would clear from stage 1
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "指定ｃ、φの値が未設定です。");
  EXPECT_EQ(t.c()->GetModel(), 0);
  EXPECT_EQ(t.c()->GetRepKyoudo(), 2);
  EXPECT_EQ(t.c()->GetRepeatStyleCase(), 0);
  EXPECT_TRUE(t.Stage1Kept());
  EXPECT_TRUE(t.Stage2Kept());
}

TEST(JoukenDlg, SpecifiedPairFromTheList) {
  JoukenCase t;
  t.c()->SetRepeatCase(1);
  for (double c : {8.0, 12.0}) {
    auto* k = new CKyoudo;
    k->SetC(c);
    k->SetFai(30);
    k->SetTanFai(0.57735);
    t.kyoudo.Add(k);
  }
  t.desk->ScriptDialog(CStage1_SiteiCFaiListDlg::IDD, [](DialogDriver& d) {
    GridDriver(d.Dialog(), CStage1_SiteiCFaiListDlg::IDC_GRID).MoveTo(1, 2);
    d.OK();
  });
  t.Run([](DialogDriver& d) {
    EXPECT_EQ(d.Text(J::IDC_STRENGTH_GROUP), "繰り返し円弧のすべり面強度");
    d.Click(J::IDC_SPECIFIED);
    d.Click(J::IDC_LIST);
    EXPECT_EQ(d.Text(J::IDC_C), CUnitFilter::ValidValStr(12.0, 3));
    d.OK();
  });
  double c = 0, fai = 0;
  t.c()->GetRepCF(&c, &fai);
  EXPECT_DOUBLE_EQ(c, 12.0);
  EXPECT_DOUBLE_EQ(fai, 30.0);
  EXPECT_EQ(t.c()->GetRepKyoudo(), 6);
}

TEST(JoukenDlg, MethodsWithoutTemporarySlopesHideItsControlsButKeepTheModel) {
  JoukenCase t;
  t.c()->SetKohoType(9);
  t.c()->SetModel(1);
  t.Run([](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(J::IDC_TEMPORARY));
    EXPECT_FALSE(d.Visible(J::IDC_FS_TEMP));
    EXPECT_TRUE(d.Visible(J::IDC_PERMANENT));
    d.OK();
  });
  EXPECT_EQ(t.c()->GetModel(), 1);
}

TEST(JoukenDlg, CaptionsFollowTheMethodAndShape) {
  JoukenCase t;
  t.Run([](DialogDriver& d) {
    EXPECT_EQ(d.Text(J::IDC_SHAPE_GROUP), "繰り返し計算のすべり形状(第３・第４ステージ)");
    EXPECT_FALSE(d.Enabled(J::IDC_STRATA));
    d.Click(J::IDC_REPEAT);
    EXPECT_EQ(d.Text(J::IDC_SHAPE_GROUP), "繰り返し計算のすべり形状(第１・第３・第４ステージ)");
    EXPECT_TRUE(d.Enabled(J::IDC_STRATA));
    EXPECT_FALSE(d.Enabled(J::IDC_LIST));
    d.Click(J::IDC_LINE_PICTURE);
    EXPECT_EQ(d.Check(J::IDC_LINE), 1);
    EXPECT_EQ(d.Text(J::IDC_STRENGTH_GROUP), "繰り返し直線のすべり面強度");
    d.Cancel();
  });
}

// Kh from the reference: Cz class B (0.85) and ground class II at level 2
// of source 0 (Kh0 = 0.20): 0.85 x 0.20 = 0.17. Typing another Kh clears the
// flag that Kh came from the reference; typing the same again does not set it.
TEST(JoukenDlg, KhFromTheReferenceAndByHand) {
  JoukenCase t;
  t.stg1()->CzIndex = 0;
  t.stg1()->Kh0Index = 0;
  t.stg1()->KhFromMap = 0;
  t.desk->ScriptDialog(CSankoutiKhDlg::IDD, [](DialogDriver& d) {
    d.Click(CSankoutiKhDlg::IDC_CZ_B);
    GridDriver(d.Dialog(), CSankoutiKhDlg::IDC_GRID0).Click(2, 2);
    EXPECT_EQ(d.Text(CSankoutiKhDlg::IDC_PRODUCT), "0.85×0.20");
    d.OK();
  });
  t.Run([&t](DialogDriver& d) {
    d.Click(J::IDC_REF_KH);
    EXPECT_NEAR(d.Value(J::IDC_KH), 0.17, 1e-9);
    EXPECT_EQ(t.stg1()->KhFromMap, 1);
    d.Type(J::IDC_KH, "0.2");
    EXPECT_EQ(t.stg1()->KhFromMap, 0);
    d.Type(J::IDC_KH, "0.17");
    d.Type(J::IDC_KH, "0.17");
    EXPECT_EQ(t.stg1()->KhFromMap, 0);
    d.Cancel();
  });
  // The reference dialog's choices stay although the conditions were cancelled.
  EXPECT_EQ(t.stg1()->CzIndex, 1);
  EXPECT_EQ(t.stg1()->Kh0Index, 4);
  EXPECT_DOUBLE_EQ(t.c()->GetKh(), 0.15);
}

// A sign or a point left alone in Fsp or Kh holds no number: it is given back
// with the message, as a letter is (it was read as the number it begins,
// "+1" or ".1", and given back without a word). "-0" is zero: kept and shown
// as 0, never as a negative zero "-0.000".
TEST(JoukenDlg, ASignOrPointAloneIsRefusedAndMinusZeroIsZero) {
  for (int id : {static_cast<int>(J::IDC_FS_NORMAL), static_cast<int>(J::IDC_KH)})
    for (const char* typed : {"+", ".", "＋", "．", "+."}) {
      SCOPED_TRACE(std::string(typed) + " in " + std::to_string(id));
      JoukenCase t;
      t.Run([&](DialogDriver& d) {
        const double before = d.Value(id);
        EXPECT_FALSE(d.Type(id, typed));
        EXPECT_DOUBLE_EQ(d.Value(id), before);
        d.Cancel();
      });
      ASSERT_EQ(t.Boxes(), 1u);
      EXPECT_EQ(t.Box(0), "数値を入力してください。");
    }
  JoukenCase t;
  t.Run([](DialogDriver& d) {
    EXPECT_TRUE(d.Type(J::IDC_KH, "-0"));
    EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, "-0.000"));
    d.OK();
  });
  EXPECT_EQ(t.c()->GetKh(), 0.0);
  EXPECT_FALSE(std::signbit(t.c()->GetKh()));
  EXPECT_EQ(t.c()->GetPFs(0), 0.0);
  EXPECT_FALSE(std::signbit(t.c()->GetPFs(0)));
  t.Run([](DialogDriver& d) {
    EXPECT_EQ(d.Text(J::IDC_KH), "0.00");  // Kh shows the decimals of its unit rule
    EXPECT_EQ(d.Text(J::IDC_FS_NORMAL), "0.000");
    d.Cancel();
  });
}

// The Fsp reference fills the normal edit of a permanent model and the
// temporary edit of a temporary one, never the earthquake edit.
TEST(JoukenDlg, FspFromTheReference) {
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    JoukenCase t;
    t.c()->SetModel(model);
    t.desk->ScriptDialog(CSankoutiFspDlg::IDD, [](DialogDriver& d) {
      d.Select(CSankoutiFspDlg::IDC_SOURCE, 2);
      GridDriver(d.Dialog(), CSankoutiFspDlg::GridId(2)).MoveTo(1, 3);
      d.OK();
    });
    t.Run([](DialogDriver& d) {
      d.Click(J::IDC_REF_FSP);
      d.OK();
    });
    EXPECT_DOUBLE_EQ(t.c()->GetPFs(model == 0 ? 0 : 2), 1.10);
    EXPECT_DOUBLE_EQ(t.c()->GetPFs(1), 1.0);
    EXPECT_EQ(t.c()->GetSyuttenFsp(), 2);
  }
}

TEST(JoukenDlg, StageCommandOpensTheConditions) {
  JoukenCase t;
  CStageManage manage;
  manage.SetCasePtr(t.c());
  manage.SetKyoudoArray(&t.kyoudo);
  t.desk->ScriptDialog(J::IDD, [](DialogDriver& d) {
    d.Type(J::IDC_FS_NORMAL, "1.3");
    d.OK();
  });
  manage.SetComid(1, 1);
  manage.DoCommand(nullptr);
  EXPECT_DOUBLE_EQ(t.c()->GetPFs(0), 1.3);
}
}  // namespace
