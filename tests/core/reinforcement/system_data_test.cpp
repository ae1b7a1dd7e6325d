// The factory catalogues shipped in SystemData/: the member specs
// "tlDefZai.rdf" and the special head parts "tlParts.pats". They are made by
// the catalogues' own writers, the specs from the table below and the parts
// from the built-in values; the test checks that the committed files are
// exactly that, and that the program finds them beside itself.
//
// To make the files again after a change of the table or of the built-in
// values:
//   TALUSK_WRITE_SYSTEM_DATA=1 build-test/tests/talbase_tests --gtest_filter='SystemData.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace {

// The repository's SystemData folder.
CString RepositoryFolder() {
  return CString((std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "SystemData").lexically_normal().string() +
                 "/");
}

struct Size {
  const char* name;
  double w;    // kg/m
  double d;    // mm, general
  double as;   // cm2, general
};

constexpr double NV = NO_VALUE;

// The deformed bars of JIS G 3112 by nominal size: unit mass, nominal
// diameter and nominal area.
const std::initializer_list<Size> kBars = {
    {"D19", 2.25, 19.1, 2.865},
    {"D22", 3.04, 22.2, 3.871},
    {"D25", 3.98, 25.4, 5.067},
    {"D29", 5.04, 28.6, 6.424},
};

struct Material {
  const char* kind;
  const char* name;
  double sigma0;    // σsa normal
  double tau0;      // τsa normal
  int onlyMethod;   // -1: usable with every method, else with this one only
  int steelType;
  std::initializer_list<Size> sizes;
};

// The factory catalogue: the materials the construction-method defaults and
// the non-frame method name. Only what the program itself knows is filled
// in: the bar sizes and, for the two rods of the non-frame method, the values
// by which the program recognises them. Allowable stresses, the corrosion
// case and drilled-hole diameters are design values the engineer enters in
// the spec editor; until then the arrangement calculation names the missing
// value and refuses to run.
void FillFactoryKikaku(CKikaku& c) {
  const Material materials[] = {
      {"ネジ節棒鋼", "ネジ節棒鋼（SD345）", NV, NV, -1, 0, kBars},
      {"ネジ節棒鋼", "AS345メッキボルト", NV, NV, -1, 0, kBars},
      {"異形棒鋼", "異形棒鋼（SD345）", NV, NV, -1, 0, kBars},
      {"異形棒鋼", "NNS490ロッド", 250, 160, 6, 0, {{"D22", NV, 22.2, 3.871}}},
      {"自穿孔ボルト", "NNSロッド", 296.5, 120, 6, 1, {{"φ28.5mm", NV, 28.5, 4.35}}},
  };
  c.DeleteSyuData();
  c.m_strSetumei = "出荷時の初期値";
  for (const Material& m : materials) {
    CKikakuSyu* kind = c.GetSyubetu(m.kind);
    if (!kind) {
      kind = new CKikakuSyu;
      kind->m_strName = m.kind;
      c.Add(kind);
    }
    auto* z = new CKikakuZai;
    z->m_strName = m.name;
    z->m_dSigmaSa[0] = m.sigma0;
    z->m_dTauSa[0] = m.tau0;
    for (int i = 1; i < 3; ++i) z->m_dSigmaSa[i] = z->m_dTauSa[i] = NV;
    z->m_nUseFushoku = 0;
    for (int i = 0; i < CKikakuZai::kKohoCount; ++i) z->m_nKoho[i] = m.onlyMethod < 0 || m.onlyMethod == i ? 1 : 0;
    for (const Size& s : m.sizes) {
      auto* k = new CKikakuKei;
      k->m_strName = s.name;
      k->m_dW = s.w;
      k->m_dD = s.d;
      k->m_dAs = s.as;
      k->m_TankaKouzai.KouzaiType = m.steelType;
      z->Add(k);
    }
    z->m_nKeiCount = z->GetSize();
    kind->Add(z);
    kind->m_nZaiCount = kind->GetSize();
  }
  c.m_nSyuCount = c.GetSize();
}

bool Regenerating() { return std::getenv("TALUSK_WRITE_SYSTEM_DATA") != nullptr; }

}  // namespace

TEST(SystemData, CommittedCataloguesAreWhatTheWritersMakeOfTheFactoryValues) {
  plat::ScopedHeadlessUi ui;
  const CString folder = RepositoryFolder();
  CKikaku specs;
  FillFactoryKikaku(specs);
  CPartsPeculiar parts;
  if (Regenerating()) {
    specs.m_strFilePath = CKikaku::FactoryPath(folder);
    parts.m_strFilePath = CPartsPeculiar::FactoryPath(folder);
    ASSERT_EQ(specs.WriteKikaku(), 1);
    ASSERT_EQ(parts.WriteParts(), 1);
  }
  const std::string specBytes = testutil::StoredWith([&](CArchive& ar) { specs.Serializekkk(ar); });
  const std::string partBytes = testutil::StoredWith([&](CArchive& ar) { parts.SerializePats(ar); });
  EXPECT_EQ(plat::ReadFileBytes(CKikaku::FactoryPath(folder)), specBytes)
      << "SystemData/tlDefZai.rdf differs from the factory table; see the head of this file";
  EXPECT_EQ(plat::ReadFileBytes(CPartsPeculiar::FactoryPath(folder)), partBytes)
      << "SystemData/tlParts.pats differs from the built-in values; see the head of this file";
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(SystemData, TheProgramReadsTheFactoryCataloguesBesideIt) {
  plat::ScopedHeadlessUi ui;
  CKikaku factory;
  FillFactoryKikaku(factory);
  CKikaku specs;
  specs.LoadAtStart("");
  EXPECT_EQ(specs.IsSame(&factory), 1);
  EXPECT_EQ(specs.m_strFilePath, CString(""));
  EXPECT_EQ(specs.GetZaisituNum(), 5);
  EXPECT_EQ(specs.GetYobikeiNum(), 14);
  for (const CKikakuSyu* kind : specs)
    for (const CKikakuZai* z : *kind)
      for (const CKikakuKei* k : *z) EXPECT_EQ(k->DataCheck(z->m_nUseFushoku), 1) << z->m_strName.str();
  EXPECT_EQ(specs.GetSyubetu("異形棒鋼")->GetZaisitu("NNS490ロッド")->IsSameNNS490Rod(), 1);
  EXPECT_EQ(specs.GetSyubetu("自穿孔ボルト")->GetZaisitu("NNSロッド")->IsSameNNSRod(), 1);

  CPartsPeculiar parts;
  parts.m_aZai[0].m_nKoho[3] = 1;
  parts.LoadAtStart("");
  const CPartsPeculiar builtIn;
  EXPECT_EQ(parts.IsSame(&builtIn), 1);
  EXPECT_TRUE(ui->Shown().empty());

  // The range the construction-method defaults set walks one specification
  // of the factory catalogue, a standard bar.
  CStg2Engine e;
  e.AddMatName("ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D22", "D22");
  EXPECT_EQ(e.GetKouzaiType(&specs, 0), 0);
  e.ResetKikakuCount();
  KikakuPac pack;
  ASSERT_TRUE(e.GetNextKikaku(&specs, &parts, &pack));
  EXPECT_EQ(pack.Kei.m_dD, 22.2);
  EXPECT_EQ(pack.UseFushoku, 0);
  // The design values are the engineer's to enter: the calculation says so.
  EXPECT_FALSE(e.IsAbleToCalc(&pack));
  EXPECT_FALSE(e.GetNextKikaku(&specs, &parts, &pack));
}
