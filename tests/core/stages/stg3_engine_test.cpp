#include "core/stages/stg3_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stages/stg2_engine.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/support/view_fixture.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::Bytes;
using testutil::DocVersion;
using testutil::Int;
using testutil::StoredWith;
using testutil::ToHex;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }
std::string I(int v) { return Str(Int(v)); }

std::string StoreEngine(CStg3Engine& e) {
  return StoredWith([&](CArchive& ar) { e.Serialize(ar); });
}

void LoadEngine(CStg3Engine& e, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  e.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// A search engine of reinforced results as the stage-3 engine starts with it.
std::string FreshHokyoBytes() {
  CRepEngine r;
  r.SetRepType(REPTYPE_HOKYO);
  return StoredWith([&](CArchive& ar) { r.Serialize(ar); });
}

// A reinforced result point with distinct values; cs 0 normal, 1 earthquake.
CRepPointHokyo* MakePoint(double x, int mark) {
  auto* p = new CRepPointHokyo;
  p->SetPoint(CDPoint(x, 2.5));
  p->m_radius = 12.25;
  p->m_depth = 1.5;
  p->SetABC(mark);
  for (int cs = 0; cs < 2; ++cs) {
    p->m_S[cs] = 100.0 + cs;
    p->m_T[cs] = 80.0 + cs;
    p->m_Fs[cs] = 1.25 + cs;
    p->m_Sr[cs] = 30.5 + cs;
    p->m_FsAfter[cs] = 1.5 + cs;
    p->m_Tau[cs] = 20.0 + cs;
    p->m_Td[cs] = 40.0 + cs;
  }
  p->m_To = 5.0;
  p->m_nHanJudge = 0;
  return p;
}

// Gives the engine a result mesh of two nodes, each with one trial that is
// its typical result (as a search leaves them), listed in the result list.
void AddResults(CStg3Engine& e) {
  CRepEngine* r = e.GetHokyoEngine();
  auto* mesh = new CRepMesh(2, 1);
  mesh->SetRepType(REPTYPE_HOKYO);
  for (int ix = 0; ix < 2; ++ix) {
    auto* node = new CRepPointHokyo;
    node->SetPoint(CDPoint(1.0 + ix, 2.5));
    node->AddChild(MakePoint(1.0 + ix, ix == 0 ? 3 : -1));
    mesh->SetRepPoint(ix, 0, node);
  }
  mesh->SetTypicalPoint(r->GetRepKey());
  r->SetResultMesh(mesh);
  r->m_arySerial.Add(mesh->GetRepPoint(0, 0));
  r->m_arySerial.Add(mesh->GetRepPoint(1, 0));
}

// Search settings that differ from the defaults.
void ChangeSettings(CStg3Engine& e) {
  CRepEngine* r = e.GetHokyoEngine();
  r->SetSelArcSet(2);
  r->SetFutuukaSou(1, 1);
  r->GetArcSet(0)->m_dRadStart = 3.0;
  r->GetRepKey()->m_bExclOverhang = 1;
}

}  // namespace

TEST(Stg3EngineTest, FreshEngineHoldsAnEmptySearchOfReinforcedResults) {
  CStg3Engine e;
  EXPECT_EQ(e.GetStageNum(), 3);
  ASSERT_NE(e.GetHokyoEngine(), nullptr);
  EXPECT_EQ(e.GetHokyoEngine()->GetRepType(), REPTYPE_HOKYO);
  ASSERT_NE(e.GetHokyoEngine()->GetRepKey(), nullptr);
  EXPECT_EQ(e.GetHokyoEngine()->GetRepKey()->WhatKind(), REPTYPE_HOKYO);
  EXPECT_EQ(e.GetResultMesh(), nullptr);
  EXPECT_EQ(e.GetSerialRes()->GetSize(), 0);

  // The case reaches the search engine too.
  auto* c = reinterpret_cast<CCase*>(&e);  // any distinct address will do
  e.SetCasePtr(c);
  EXPECT_EQ(e.GetCasePtr(), c);
  EXPECT_EQ(e.GetHokyoEngine()->GetCasePtr(), c);
}

TEST(Stg3EngineTest, InitAndDeleteResultAllDropTheResultsAndKeepTheType) {
  CStg3Engine e;
  ChangeSettings(e);
  AddResults(e);
  ASSERT_NE(e.GetResultMesh(), nullptr);
  e.DeleteResultAll();
  EXPECT_EQ(e.GetResultMesh(), nullptr);
  EXPECT_EQ(e.GetSerialRes()->GetSize(), 0);
  EXPECT_EQ(e.GetHokyoEngine()->GetSelArcSet(), 2);  // settings stay

  AddResults(e);
  e.Init();
  EXPECT_EQ(e.GetResultMesh(), nullptr);
  EXPECT_EQ(e.GetHokyoEngine()->GetSelArcSet(), 0);
  EXPECT_EQ(e.GetHokyoEngine()->GetRepType(), REPTYPE_HOKYO);
  EXPECT_EQ(e.GetHokyoEngine()->GetRepKey()->WhatKind(), REPTYPE_HOKYO);
}

TEST(Stg3EngineTest, DefaultRecordIsByteExact) {
  DocVersion v(1209);
  CStg3Engine e;
  // The engine writes nothing of its own: the record is the search engine's.
  const std::string got = StoreEngine(e);
  EXPECT_EQ(ToHex(got), ToHex(FreshHokyoBytes()));
  // Head: selected setting 0, no non-passing strata flags. Tail: no result
  // mesh, no child searches.
  ASSERT_GE(got.size(), 16u);
  EXPECT_EQ(ToHex(got.substr(0, 8)), ToHex(I(0) + I(0)));
  EXPECT_EQ(ToHex(got.substr(got.size() - 8)), ToHex(I(0) + I(0)));
}

TEST(Stg3EngineTest, EveryVersionStoresAndReadsOnlyTheSearchRecord) {
  for (int version : {650, 700, 1020, 1143, 1203, 1209}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CStg3Engine src;
    ChangeSettings(src);
    AddResults(src);
    const std::string bytes = StoreEngine(src);
    const std::string search = StoredWith([&](CArchive& ar) { src.GetHokyoEngine()->Serialize(ar); });
    EXPECT_EQ(ToHex(bytes), ToHex(search));
    // The search engine writes older documents' layouts only in part (its
    // straight-line setting always in the current form), so a stream written
    // here reads back where that form is the version's.
    if (version < 1203) continue;

    CStg3Engine back;
    LoadEngine(back, bytes);
    EXPECT_EQ(ToHex(StoreEngine(back)), ToHex(bytes));
    ASSERT_NE(back.GetResultMesh(), nullptr);
    EXPECT_EQ(back.GetHokyoEngine()->GetRepType(), REPTYPE_HOKYO);
    auto* p = dynamic_cast<CRepPointHokyo*>(back.GetResultMesh()->GetRepPoint(0, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetFsAfter(1), 2.5);
    EXPECT_EQ(p->GetTd(0), 40.0);
  }
}

TEST(Stg3EngineTest, ShortOrHostileRecordsChangeNothing) {
  DocVersion v(1209);
  CStg3Engine full;
  ChangeSettings(full);
  AddResults(full);
  const std::string bytes = StoreEngine(full);

  CStg3Engine target;
  target.GetHokyoEngine()->SetSelArcSet(4);
  AddResults(target);
  const std::string before = StoreEngine(target);
  CRepEngine* engine = target.GetHokyoEngine();
  CRepMesh* mesh = target.GetResultMesh();

  for (size_t cut = 0; cut < bytes.size(); cut += (cut < 64 ? 1 : 7)) {
    CMemFile f(bytes.substr(0, cut));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException) << cut;
  }
  // A hostile count of non-passing strata flags right after the selection.
  for (int hostile : {-1, 0x7FFFFFFF, 100000}) {
    std::string bad = bytes;
    bad.replace(4, 4, I(hostile));
    CMemFile f(bad);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException) << hostile;
  }
  EXPECT_EQ(target.GetHokyoEngine(), engine);
  EXPECT_EQ(target.GetResultMesh(), mesh);
  EXPECT_EQ(target.GetSerialRes()->GetSize(), 2);
  EXPECT_EQ(StoreEngine(target), before);
}

TEST(Stg3EngineTest, CopyTakesTheSettingsDeeplyAndNotTheResults) {
  DocVersion v(1209);
  CStg3Engine src;
  ChangeSettings(src);
  AddResults(src);
  CStg3Engine dst;
  dst.Copy(&src);
  EXPECT_EQ(dst.GetResultMesh(), nullptr);
  EXPECT_EQ(dst.GetSerialRes()->GetSize(), 0);
  EXPECT_NE(dst.GetHokyoEngine(), src.GetHokyoEngine());
  EXPECT_NE(dst.GetHokyoEngine()->GetRepKey(), src.GetHokyoEngine()->GetRepKey());
  EXPECT_EQ(dst.GetHokyoEngine()->GetRepType(), REPTYPE_HOKYO);

  // The same record as the source once its results are gone.
  const std::string copied = StoreEngine(dst);
  CStg3Engine settingsOnly;
  ChangeSettings(settingsOnly);
  EXPECT_EQ(ToHex(copied), ToHex(StoreEngine(settingsOnly)));

  // Changing or clearing the source leaves the copy as it was.
  src.GetHokyoEngine()->GetArcSet(0)->m_dRadStart = 8.0;
  src.GetHokyoEngine()->GetRepKey()->m_bExclOverhang = 0;
  src.Init();
  EXPECT_EQ(StoreEngine(dst), copied);

  // Another stage's engine, or the engine itself, is not a source.
  CStgEngineBase other;
  dst.Copy(&other);
  dst.Copy(&dst);
  EXPECT_EQ(StoreEngine(dst), copied);
}

TEST(Stg3EngineTest, ResultTextHeadersAndRows) {
  CUnitFilter::SetValidFs(3);
  const std::string forceHeads =
      "すべり抵抗力 S(kN/m)\t滑動力 T(kN/m)\t補強材抵抗力 Sr(kN/m)\t補強前安全率 Fs\t補強後安全率 Fs\t"
      "せん断力 τ(kN/m)\t引張り力 Td(kN/本)\t";
  CStg3Engine e;

  // An empty list gives the two header lines alone.
  struct HeaderCase {
    int quake, style;
    std::string text;
  } headers[] = {
      {0, 0, "登録\t円弧\t\t\t\t常時\t\t\t\t\t\t\tのり面工\n\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t" + forceHeads + "\n"},
      {0, 1, "登録\t直線すべり\t\t\t\t常時\t\t\t\t\t\t\tのり面工\n\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚(m)\t" +
                 forceHeads + "\n"},
      {1, 0, "登録\t円弧\t\t\t\t常時\t\t\t\t\t\t\t地震時\t\t\t\t\t\t\tのり面工\n\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t" +
                 forceHeads + forceHeads + "\n"},
  };
  for (const auto& h : headers) EXPECT_EQ(std::string(e.GetStrResult(h.quake, h.style, 3).c_str()), h.text);

  AddResults(e);
  auto* second = static_cast<CRepPointHokyo*>(e.GetSerialRes()->GetAt(1));
  second->m_Tau[0] = NO_VALUE;  // τ not set: an empty cell
  second->m_To = NO_VALUE;      // no facing check, whatever the judgement
  second->m_nHanJudge = 1;
  const std::string head0 = headers[0].text;
  // S, T 2 decimals, Sr 3, both safety factors with the Fs digits (3).
  const std::string rows0 =
      "○\t1.000\t2.500\t12.250\t1.500\t100.00\t80.00\t30.500\t1.250\t1.500\t20.000\t40.000\tOK\t\n"
      "\t2.000\t2.500\t12.250\t1.500\t100.00\t80.00\t30.500\t1.250\t1.500\t\t40.000\tTd なし\t\n";
  EXPECT_EQ(std::string(e.GetStrResult(0, 0, 0).c_str()), head0 + rows0);

  // With the earthquake columns, 7 cells of load case 1 stand before the
  // facing cell; judgements 1 and -1 with a design force.
  second->m_To = 4.0;
  auto* first = static_cast<CRepPointHokyo*>(e.GetSerialRes()->GetAt(0));
  first->m_nHanJudge = -1;
  first->SetABC(5);
  const std::string rows1 =
      "○\t1.000\t2.500\t12.250\t1.500\t100.00\t80.00\t30.500\t1.250\t1.500\t20.000\t40.000\t"
      "101.00\t81.00\t31.500\t2.250\t2.500\t21.000\t41.000\t－\t\n"
      "\t2.000\t2.500\t12.250\t1.500\t100.00\t80.00\t30.500\t1.250\t1.500\t\t40.000\t"
      "101.00\t81.00\t31.500\t2.250\t2.500\t21.000\t41.000\tOUT\t\n";
  EXPECT_EQ(std::string(e.GetStrResult(1, 0, 0).c_str()), headers[2].text + rows1);

  // The safety factors follow the Fs digits.
  CUnitFilter::SetValidFs(2);
  const std::string text = e.GetStrResult(0, 0, 0).c_str();
  EXPECT_NE(text.find("\t30.500\t1.25\t1.50\t20.000\t"), std::string::npos) << text;
  CUnitFilter::SetValidFs(3);
}

// ---- The stage-3 figure and the registrations ----

namespace {

// What a drawing recorded, one text per primitive: kind, points, pen colour
// and text, enough to tell the pieces of a figure apart and in order.
std::vector<std::string> Recorded(CRecordingDC& dc, const std::function<void()>& draw) {
  dc.Clear();
  draw();
  std::vector<std::string> out;
  for (const DrawOp& op : dc.Ops()) {
    std::string s = std::to_string(static_cast<int>(op.kind)) + ":" + std::to_string(op.pen.color) + ":";
    for (const CPoint& p : op.pts) s += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    out.push_back(s + op.text.str());
  }
  return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The row case with an adopted arrangement of one row, a stage-2 area on
// the slope face and two listed stage-3 results that carry a slip surface.
struct FigureCase {
  FigureCase() {
    c = rc.c.get();
    auto* p = new CHokyoPattern;
    p->SetCasePtr(c);
    p->Add(rc.Row().release());
    c->SetHkPattern(p, true);
    CHokyoArea& a = c->GetStg2EnginePtr()->Area[0];
    a.UpperPt.SetData(10, 10, 0);
    a.LowerPt.SetData(20, 0, 0);
    a.NoriLength = 14.142;
    e = c->GetStg3EnginePtr();
    AddResults(*e);
    CSpSuberi* slip = rc.Slip();
    for (int i = 0; i < e->GetHokyoEngine()->GetSerialSize(); ++i)
      e->GetHokyoEngine()->GetSerialAt(i)->SetSlide(slip->CreateDrawObj());
  }
  rowfix::RowCase rc;
  CCase* c = nullptr;
  CStg3Engine* e = nullptr;
};

}  // namespace

TEST(Stg3EngineDraw, ArrangementUnderTheSurfacesOrOverThemWhenAllAreShown) {
  FigureCase f;
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 800, 800);
  CRepEngine* search = f.e->GetHokyoEngine();
  CHokyoPattern* pattern = f.e->GetSelectedHkPattern();
  ASSERT_EQ(pattern, f.c->GetHkPattern(3));
  ASSERT_NE(pattern, nullptr);

  for (bool showAll : {false, true}) {
    search->GetRepKey()->m_bDrawListed = showAll ? 1 : 0;
    for (bool mesh : {true, false}) {
      for (bool labels : {true, false}) {
        const auto members = Recorded(dc, [&] { pattern->Draw(&view, f.c, true, true); });
        const auto areas = Recorded(dc, [&] { f.c->GetStg2EnginePtr()->DrawArea(&view, labels); });
        const auto surfaces = Recorded(dc, [&] { search->Draw(&view, mesh, true); });
        ASSERT_FALSE(members.empty());
        ASSERT_FALSE(areas.empty());
        if (showAll) {
          ASSERT_FALSE(surfaces.empty());
        }
        const auto figure = Recorded(dc, [&] { f.e->Draw(&view, mesh, labels); });
        const auto expected = showAll ? Join({areas, surfaces, members}) : Join({members, areas, surfaces});
        EXPECT_EQ(figure, expected) << "show all " << showAll << " mesh " << mesh << " labels " << labels;
      }
    }
  }
  // The engine's own slot draws the search alone.
  EXPECT_EQ(Recorded(dc, [&] { f.e->Draw(&view); }), Recorded(dc, [&] { search->Draw(&view, true, true); }));

  // Without a case: neither arrangement nor areas; the search still.
  CStg3Engine alone;
  AddResults(alone);
  for (int i = 0; i < alone.GetHokyoEngine()->GetSerialSize(); ++i)
    alone.GetHokyoEngine()->GetSerialAt(i)->SetSlide(f.rc.Slip()->CreateDrawObj());
  alone.GetHokyoEngine()->GetRepKey()->m_bDrawListed = 1;
  EXPECT_EQ(alone.GetSelectedHkPattern(), nullptr);
  const auto own = Recorded(dc, [&] { alone.GetHokyoEngine()->Draw(&view, true, true); });
  EXPECT_FALSE(own.empty());
  EXPECT_EQ(Recorded(dc, [&] { alone.Draw(&view, true, true); }), own);

  // A case without an adopted arrangement: the areas and the search.
  f.c->SetHkPattern(nullptr, true);
  search->GetRepKey()->m_bDrawListed = 1;
  EXPECT_EQ(Recorded(dc, [&] { f.e->Draw(&view, true, true); }),
            Join({Recorded(dc, [&] { f.c->GetStg2EnginePtr()->DrawArea(&view, true); }),
                  Recorded(dc, [&] { search->Draw(&view, true, true); })}));
}

TEST(Stg3EngineDraw, ForgettingARegistration) {
  auto surface = [] {
    auto* s = new CSpSuberi;
    s->Add(0, 10);
    s->Add(10, 0);
    return s;
  };
  struct Case {
    long key;
    bool marks;
    bool kept[3];  // the case's surfaces under keys 3, 4, 5 afterwards
    int marksAfter[4];
  };
  // The listed results carry the marks 3, 4, 5 and -1.
  const Case cases[] = {
      {5, false, {true, true, false}, {3, 4, 5, -1}},  // the earthquake SERAC surface; marks stay
      {5, true, {true, true, false}, {3, 4, -1, -1}},
      {4, true, {true, false, true}, {3, -1, 5, -1}},
      {3, true, {false, true, true}, {-1, 4, 5, -1}},
      // Any other key addresses the slot of key 3; only marks equal to the key go.
      {7, true, {false, true, true}, {3, 4, 5, -1}},
      {-1, true, {false, true, true}, {3, 4, 5, -1}},
  };
  for (const Case& k : cases) {
    CCase c;
    CStg3Engine* e = c.GetStg3EnginePtr();
    for (int key = 3; key <= 5; ++key) c.SetSuberiST3(key, surface());
    AddResults(*e);
    CRepEngine* r = e->GetHokyoEngine();
    // Two more listed results (owned here) beside the two of the mesh.
    auto extra = std::unique_ptr<CRepPointHokyo>(MakePoint(3.0, 5));
    auto other = std::unique_ptr<CRepPointHokyo>(MakePoint(4.0, -1));
    r->m_arySerial.Add(extra.get());
    r->m_arySerial.Add(other.get());
    const int marks[4] = {3, 4, 5, -1};
    for (int i = 0; i < 4; ++i) r->GetSerialAt(i)->SetABC(marks[i]);

    e->ClearEnkoInfo(&c, k.key, k.marks);
    for (int key = 3; key <= 5; ++key)
      EXPECT_EQ(c.GetSuberiST3(key) != nullptr, k.kept[key - 3]) << "key " << k.key << " slot " << key;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r->GetSerialAt(i)->GetABC(), k.marksAfter[i]) << "key " << k.key << " " << i;
    r->m_arySerial.RemoveAll();
  }
  // Without a case only the marks are cleared.
  CStg3Engine alone;
  AddResults(alone);
  alone.ClearEnkoInfo(nullptr, 3, true);
  EXPECT_EQ(alone.GetHokyoEngine()->GetSerialAt(0)->GetABC(), -1);
}

}  // namespace TALUSK_UNITY_ID
