// The friction angle follows one rule in the soil-constant table, the
// soil-type reference and the single-stratum dialog: from 0 up to the
// largest value below 90° that the friction-angle decimals show, so that
// tan φ stays finite and positive in every calculation. The two grids say
// why a value was refused, in the same words.
#include <gtest/gtest.h>

#include <functional>

#include "core/geometry/unit_filter.h"
#include "core/section/friction_angle_limits.h"
#include "core/section/geology.h"
#include "platform/core/format.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "stage/conditions/tiso_property_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using cond_test::Prop;

struct TypedAngle {
  const char* text;
  bool accepted;
};
// 84.5 was refused by the table and 90 taken by the reference before they
// shared the rule; 90 itself has no tangent.
const TypedAngle kAngles[] = {{"0", true}, {"84.5", true}, {"89.9", true}, {"90", false}, {"95", false}, {"-1", false}};

// The range at the configured friction-angle decimals.
CString RangeMessage() {
  const int d = CUnitFilter::ValidDigit(10);
  return Format("%.*f ～ %.*f の範囲で入力してください。", d, 0.0, d, soil_limits::FaiMax(d));
}

TEST(FrictionAngleLimit, LargestValueBelowNinetyAtTheDecimals) {
  EXPECT_DOUBLE_EQ(soil_limits::FaiMax(0), 89.0);
  EXPECT_DOUBLE_EQ(soil_limits::FaiMax(1), 89.9);
  EXPECT_DOUBLE_EQ(soil_limits::FaiMax(4), 89.9999);
  // Friction angles show four decimals unless configured otherwise.
  ASSERT_EQ(CUnitFilter::ValidDigit(10), 4);
  EXPECT_EQ(RangeMessage(), "0.0000 ～ 89.9999 の範囲で入力してください。");
}

TEST(FrictionAngleLimit, SoilTableTakesTheSharedRangeAndSaysWhy) {
  for (const TypedAngle& a : kAngles) {
    SCOPED_TRACE(a.text);
    Env env;
    slope_test::SlopeCase slope(cond_test::ThreeStrata());
    env.desk->ScriptDialog(CTisoTableDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CTisoTableDlg::IDC_GRID);
      EXPECT_EQ(g.Type(CTisoTableDlg::COL_PHI, 1, a.text), a.accepted);
      d.OK();
    });
    cond::RunTisoTableDlg(slope.get());
    EXPECT_DOUBLE_EQ(Prop(slope.get(), 0).m_phi, a.accepted ? std::atof(a.text) : 25.0);
    EXPECT_EQ(env.Boxes(), a.accepted ? 0u : 1u);
    if (!a.accepted) {
      EXPECT_EQ(env.Box(0), RangeMessage());
    }
  }
}

TEST(FrictionAngleLimit, SoilReferenceTakesTheSharedRangeAndSaysWhy) {
  for (const TypedAngle& a : kAngles) {
    SCOPED_TRACE(a.text);
    Env env;
    CGeologyArray list;
    list.Default();
    CGeologyArray::SetGeoList(&list);
    const double before = list.GetGeology(0)->m_phi;
    env.desk->ScriptDialog(CSankoutiTisoDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CSankoutiTisoDlg::IDC_GRID);
      EXPECT_EQ(g.Type(CSankoutiTisoDlg::COL_FAI, 1, a.text), a.accepted);
      d.OK();
    });
    CSankoutiTisoDlg dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(list.GetGeology(0)->m_phi, a.accepted ? std::atof(a.text) : before);
    EXPECT_EQ(env.Boxes(), a.accepted ? 0u : 1u);
    if (!a.accepted) {
      EXPECT_EQ(env.Box(0), RangeMessage());
    }
    CGeologyArray::SetGeoList(nullptr);
  }
}

TEST(FrictionAngleLimit, SingleStratumDialogTakesTheSharedRange) {
  for (const TypedAngle& a : kAngles) {
    SCOPED_TRACE(a.text);
    Env env;
    slope_test::SlopeCase slope(cond_test::ThreeStrata());
    env.desk->ScriptDialog(CTisoPropertyDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Type(CTisoPropertyDlg::IDC_PHI, a.text), a.accepted);
      d.OK();
    });
    CTisoPropertyDlg dlg;
    dlg.SetCasePtr(slope.get());
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(Prop(slope.get(), 0).m_phi, a.accepted ? std::atof(a.text) : 25.0);
  }
}
}  // namespace
