// The files the round-trip tests start from, which are also the fuzzers'
// seed corpora (fuzz/corpus/<format>/): files the program writes, the
// factory catalogues, and hand-made files of older versions.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/section/geology.h"
#include "core/section/terrain_xml_document.h"
#include "platform/core/cad_drawing.h"
#include "platform/core/cp932.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_files.h"
#include "tests/support/case_records.h"
#include "tests/support/master_round_trip.h"
#include "tests/support/round_trip.h"

namespace seeds {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// A path in the repository (the test data folder is its tests/data).
inline std::string RepoPath(const std::string& relative) {
  std::string root = TALUSK_TEST_DATA;
  root.resize(root.size() - std::string("tests/data").size());
  return root + relative;
}

inline Files Geology() {
  CGeologyArray defaults;
  defaults.Default();
  const std::string edges = Utf8ToCp932(
      "土質 一覧\r\n"
      "\r\n"
      "粘性@土 1.8 1.8 1.8 25 5 0 18 18 50 固いもの\r\n"
      "    1.800   1.900   1.900  30.000   2.000   0.000  18.000  19.000  20.000 固い\r\n"
      "砂 1.2345 2 3 -9e32 5 0 1e-30 nan 9 やや 軟らか\n"
      "  砂\t1 2 x 4\n"
      "ｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱｱ 1 1 1 1 1 1 1 1 1 s\r\n"
      "a\x80" "b 1");
  return {{"default.txt", defaults.SaveBytes()}, {"edges.txt", edges}};
}

inline Files Kikaku() {
  using namespace kkkfile;
  Files files = {{"tlDefZai.rdf", plat::ReadFileBytes(RepoPath("SystemData/tlDefZai.rdf"))},
                 {"current.kkk", CurrentFile()}};
  // Older versions: the method flags each held (and the extra int of 104).
  const struct {
    int version, flags;
    bool extra;
  } older[] = {{105, 14, false}, {104, 14, true}, {103, 12, false}, {101, 10, false}, {60, 9, false}};
  for (const auto& t : older)
    files.push_back({"v" + std::to_string(t.version) + ".kkk",
                     File(t.version, kkkfile::Material(Rep("01000000", t.flags) + (t.extra ? "07000000" : "")))});
  return files;
}

inline Files Parts() {
  using namespace patsfile;
  return {{"tlParts.pats", plat::ReadFileBytes(RepoPath("SystemData/tlParts.pats"))},
          {"current.pats", CurrentFile()},
          {"v101.pats", OldFile(101)},
          {"v100.pats", OldFile(100)}};
}

inline Files Terrain() {
  // A hand-made file of version 1.00, and what the program writes after
  // reading it (version 1.40).
  const std::string older = Utf8ToCp932(
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
      "<TAVIR_APP_COMMON_DATASTRUCTURE>\n"
      "<FILE_VERSION>1.00</FILE_VERSION>\n"
      "<COND><FSP>1.5,1.2</FSP><KH>0.15</KH></COND>\n"
      "<FEATURE><NAME>粘性土</NAME><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE>\n"
      "<PROPERTY><GAMMA_T> 18.5</GAMMA_T><GEOLOGY_NAME>clay</GEOLOGY_NAME></PROPERTY>\n"
      "<SHAPE><VERTEX_NUM>1</VERTEX_NUM><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>\n"
      "<FEATURE><NAME>地表線</NAME><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE>\n"
      "<SHAPE><VERTEX_NUM>0</VERTEX_NUM><VERTEX_NUM>2</VERTEX_NUM></SHAPE></FEATURE>\n"
      "<VERTEX_LIST><VERTEX>0,1.5,2.5</VERTEX><VERTEX>1,3,4</VERTEX><VERTEX>2,10,5.125</VERTEX></VERTEX_LIST>\n"
      "<SITE><LINE_NAME>測線</LINE_NAME><COMMENT_LIST><COMMENT>c0</COMMENT></COMMENT_LIST>\n"
      "<AREA>1,2</AREA></SITE>\n"
      "<APPLICATION><APP_NAME>other</APP_NAME></APPLICATION>\n"
      "</TAVIR_APP_COMMON_DATASTRUCTURE>\n");
  plat::ScopedHeadlessUi ui;
  CZCmnStructure doc;
  doc.ReadXMLBytes(older);
  return {{"v100.xml", older}, {"written.xml", doc.ToBytes()}};
}

inline Files Dxf() {
  // What the drawing control writes (texts, arcs and polylines on named
  // layers), and a hand-made file of the older entity forms: a LINE, a
  // POLYLINE with its VERTEX entities (one with a bulge), an ARC, an
  // LWPOLYLINE with a bulge and a closed LWPOLYLINE.
  CZ_Dv5Gen6 cad;
  cad.DefineLayer(0, "KEIKAKU-TIKEI", "KEIKAKU-TIKEI");
  cad.DefineLayer(1, "SLIDE", "SLIDE");
  cad.DefineLayer(2, "土質", "土質");
  cad.SetLayer(0);
  cad.BeginLine();
  for (const auto& [x, y] : {std::pair{0.0, 20.0}, {20.0, 20.0}, {40.0, 5.125}, {80.0, 5.0}}) cad.AddPoint(x, y);
  cad.EndFigure();
  cad.SetLayer(1);
  cad.Arc(30, 30, 25, -2.5, -0.5);
  cad.EndFigure();
  cad.BeginLine();
  cad.AddPoint(10, 20);
  cad.AddPoint(30, 5);
  cad.EndFigure();
  cad.SetLayer(2);
  cad.Text("砂質土", 10, 10, 3.5, 3.5, 0, 0, 22);
  cad.EndFigure();
  const std::string older =
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
      "  0\r\nLINE\r\n  8\r\nSUII\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3.5\r\n 21\r\n-4\r\n"
      "  0\r\nPOLYLINE\r\n  8\r\nSLIDE\r\n 66\r\n1\r\n"
      "  0\r\nVERTEX\r\n  8\r\nSLIDE\r\n 10\r\n5\r\n 20\r\n6\r\n"
      "  0\r\nVERTEX\r\n  8\r\nSLIDE\r\n 10\r\n7\r\n 20\r\n8\r\n 42\r\n-0.25\r\n"
      "  0\r\nVERTEX\r\n  8\r\nSLIDE\r\n 10\r\n9\r\n 20\r\n8\r\n"
      "  0\r\nSEQEND\r\n"
      "  0\r\nARC\r\n  8\r\nSLIDE\r\n 10\r\n30\r\n 20\r\n30\r\n 40\r\n25\r\n 50\r\n200\r\n 51\r\n340\r\n"
      "  0\r\nLWPOLYLINE\r\n  8\r\nSLIDE\r\n 90\r\n3\r\n 70\r\n0\r\n"
      " 10\r\n0\r\n 20\r\n0\r\n 42\r\n0.5\r\n 10\r\n4\r\n 20\r\n0\r\n 10\r\n8\r\n 20\r\n-2\r\n"
      "  0\r\nLWPOLYLINE\r\n  8\r\nSTRATUM-KYOUKAI\r\n 90\r\n3\r\n 70\r\n1\r\n"
      " 10\r\n0\r\n 20\r\n0\r\n 10\r\n1\r\n 20\r\n0\r\n 10\r\n1\r\n 20\r\n1\r\n"
      "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  return {{"written.dxf", plat::BuildDxf(cad)}, {"entities.dxf", older}};
}

// The two bytes before a case block that make the fuzzer read it at version.
inline std::string VersionPrefix(int version) {
  const int n = version - 300;
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
}

inline Files CaseBlocks() {
  roundtrip::KeepCaseStatics keep;
  Files files;
  {
    _talSetDocVer(roundtrip::kCurrentDocVersion);
    CCaseArray cases;
    cases.GetCase(4)->GetShape(SHAPE_WATER, 0)->Add(1, 2);
    cases.GetCase(0)->SetName("切土A");
    cases.SetActiveCaseId(4);
    files.push_back({"v1209.bin", VersionPrefix(1209) + roundtrip::StoreCases(cases)});
  }
  {
    _talSetDocVer(756);  // the records' parts are written in their layout of that version
    std::string bytes;
    for (int i = 0; i < 10; ++i) {
      caserec::Options o;
      o.name = caserec::Ascii("K" + std::to_string(i));
      bytes += caserec::Record(756, o);
    }
    CCaseCompare compare;
    compare.m_title = "比較";
    files.push_back({"v756.bin", VersionPrefix(756) + bytes + caserec::I(3) + testutil::StoreV(compare, 756)});
  }
  {
    _talSetDocVer(350);
    std::string bytes;
    for (int i = 0; i < 10; ++i)
      bytes += caserec::Record6(350, caserec::Ascii("K" + std::to_string(i)), caserec::OldStg2("SPソイルネイル", 0));
    files.push_back({"v350.bin", VersionPrefix(350) + bytes});
  }
  return files;
}

// The facing check's master files as the program writes them from its
// factory tables, and the shipped settings file.
inline Files FacingMaster() {
  CHanFile h;
  Files files = {{"TalverdSti.hst", plat::ReadFileBytes(RepoPath("SystemData/TalverdSti.hst"))}};
  for (const roundtrip::HanReader& reader : roundtrip::kHanReaders) {
    if (!reader.keepsOnRefusal) continue;  // the settings file: the shipped one
    files.push_back({std::string("factory") + (reader.file + 1),
                     testutil::StoredWith([&](CArchive& ar) { reader.serialize(h, ar); })});
  }
  return files;
}

// The estimate's master files as the program writes them from its factory
// tables, and the shipped settings file.
inline Files EstimateMaster() {
  Files files = {{"Talcost.sti", plat::ReadFileBytes(RepoPath("SystemData/Talcost.sti"))}};
  auto add = [&](auto table) {
    files.push_back({std::string("factory.") + table.Extension(),
                     testutil::StoredWith([&](CArchive& ar) { table.Serialize(ar); })});
  };
  add(CBugaSijoTanka());
  add(CBugaKensetusyou());
  add(CBugaRockBolt());
  add(CBugaDobokuTanka());
  add(CBugaAirGurauto());
  add(CBugaSoilNails());
  add(CBugaNnf());
  add(CBugaUtn());
  add(CBugaEsn());
  add(CBugaEgh());
  add(CBugaHal());
  CTanka tanka;
  files.push_back({"factory.tnk", testutil::StoredWith([&](CArchive& ar) { tanka.Serialize(ar); })});
  return files;
}

}  // namespace seeds
