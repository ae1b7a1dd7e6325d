// The member-spec catalogue: look-ups by name, counts, copies and
// comparisons.
#include <gtest/gtest.h>

#include "core/reinforcement/kikaku.h"
#include "tests/core/reinforcement/catalogue_test_util.h"

using namespace cattest;

namespace {

// Two kinds: "K" with materials "A" (sizes S0, S1) and "B" (T0, self-drilling),
// and a second kind also named "K" with material "C".
void Fill(CKikaku& c) {
  c.m_strSetumei = "desc";
  AddSyu(c, NewSyu("K", {NewZai("A", {"S0", "S1"}), NewZai("B", {"T0"}, 1)}));
  AddSyu(c, NewSyu("K", {NewZai("C", {"U0", "U1", "U2"})}));
}

}  // namespace

TEST(KikakuCatalogue, LookUpsTakeTheFirstMatchAndTellTheSteelType) {
  CKikaku c;
  Fill(c);
  EXPECT_EQ(c.GetSyubetu("K"), c.GetAt(0));  // the first of two kinds named alike
  EXPECT_EQ(c.GetSyubetu("k"), nullptr);     // names compare exactly
  struct Case {
    const char *kind, *material, *size;
    int type;
  };
  const Case cases[] = {
      {"K", "A", "S1", 0},   // found, code 0
      {"K", "B", "T0", 1},   // found, code 1
      {"K", "X", "S0", -1},  // no such material
      {"K", "A", "T0", -1},  // no such size in that material
      {"X", "A", "S0", -1},  // no such kind
      {"K", "C", "U0", -1},  // only in the second kind of the name
  };
  for (const Case& t : cases)
    EXPECT_EQ(c.GetKouzaiType(t.kind, t.material, t.size), t.type) << t.kind << t.material << t.size;
}

TEST(KikakuCatalogue, CountsFollowTheCountFields) {
  CKikaku c;
  Fill(c);
  EXPECT_EQ(c.GetZaisituNum(), 3);
  EXPECT_EQ(c.GetYobikeiNum(), 6);
  // The kind count bounds the kinds counted, each material count its materials.
  c.m_nSyuCount = 1;
  EXPECT_EQ(c.GetZaisituNum(), 2);
  c.GetAt(0)->m_nZaiCount = 1;
  EXPECT_EQ(c.GetYobikeiNum(), 2);
  // Fields beyond the lists never reach past them.
  c.m_nSyuCount = 9;
  c.GetAt(1)->m_nZaiCount = 5;
  EXPECT_EQ(c.GetZaisituNum(), 6);
  EXPECT_EQ(c.GetYobikeiNum(), 5);
  CKikaku empty;
  EXPECT_EQ(empty.GetZaisituNum(), 0);
  EXPECT_EQ(empty.GetYobikeiNum(), 0);
}

TEST(KikakuCatalogue, CopiesAreDeepAndComparisonsIgnoreNameAndPath) {
  CKikaku src;
  Fill(src);
  src.m_strFileName = "a.kkk";
  src.m_strFilePath = "/x/a.kkk";
  CKikaku copy;
  copy.Copy(&src);
  EXPECT_EQ(copy.IsSame(&src), 1);
  EXPECT_EQ(copy.m_nSyuCount, 2);
  EXPECT_EQ(copy.m_strFilePath, CString("/x/a.kkk"));
  EXPECT_NE(copy.GetAt(0), src.GetAt(0));
  EXPECT_NE(copy.GetAt(0)->GetAt(0)->GetAt(0), src.GetAt(0)->GetAt(0)->GetAt(0));

  copy.m_strFileName = "b.kkk";
  copy.m_strFilePath = "/y/b.kkk";
  EXPECT_EQ(copy.IsSame(&src), 1);
  copy.m_strSetumei = "other";
  EXPECT_EQ(copy.IsSame(&src), 0);
  copy.m_strSetumei = src.m_strSetumei;
  copy.GetAt(1)->GetAt(0)->GetAt(2)->m_TankaKouzai.KouzaiType = 2;
  EXPECT_EQ(copy.IsSame(&src), 0);
  copy.GetAt(1)->GetAt(0)->GetAt(2)->m_TankaKouzai.KouzaiType = 0;
  copy.GetAt(0)->GetAt(1)->m_nKoho[14] = 1;
  EXPECT_EQ(copy.IsSame(&src), 0);
  copy.GetAt(0)->GetAt(1)->m_nKoho[14] = 0;
  EXPECT_EQ(copy.IsSame(&src), 1);
  CKikakuSyu* extra = NewSyu("E", {});
  AddSyu(copy, extra);
  EXPECT_EQ(copy.IsSame(&src), 0);
}

TEST(KikakuCatalogue, CopyIntoAHeldCatalogueKeepsTheCountsTrue) {
  CKikaku src;
  Fill(src);
  CKikaku target;
  AddSyu(target, NewSyu("old", {NewZai("Z", {"V0"})}));
  target.Copy(&src);
  // The kinds held stay in front; every count field tells its list.
  ASSERT_EQ(target.GetSize(), 3);
  EXPECT_EQ(target.GetAt(0)->m_strName, CString("old"));
  EXPECT_EQ(target.m_nSyuCount, 3);
  EXPECT_EQ(target.GetZaisituNum(), 4);
  EXPECT_EQ(target.GetYobikeiNum(), 7);

  CKikakuZai z;
  z.Add(NewKei("held", 1.0));
  z.Copy(src.GetAt(0)->GetAt(0));
  EXPECT_EQ(z.m_nKeiCount, 3);
  CKikakuSyu s;
  s.Add(NewZai("held", {}));
  s.Copy(src.GetAt(0));
  EXPECT_EQ(s.m_nZaiCount, 3);

  // Emptied first, a copy is the same as its source.
  target.DeleteSyuData();
  EXPECT_EQ(target.GetSize(), 0);
  target.Copy(&src);
  EXPECT_EQ(target.IsSame(&src), 1);
}
