// Round trips of the program's file formats, shared by the tests and the
// fuzzers: bytes a reader accepts are written, read again and written again.
// The objects read the second time must be those read the first time, and
// the second writing must give the bytes of the first. Objects without an
// equality of their own are compared by what they write, which holds every
// field the reader fills.
//
// Each check returns "" when the bytes were refused or the round trip held,
// else what went wrong; `accepted` tells whether the reader took the bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_version.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/section/geology.h"
#include "core/section/terrain_xml_document.h"
#include "platform/core/archive.h"
#include "platform/core/cad_drawing.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/stored_with.h"

namespace roundtrip {

// The document version the program writes.
constexpr int kCurrentDocVersion = 1209;

// The version a case-block input of the fuzzer is read at, from its first
// two bytes: every version from 300 to the current one.
inline int CaseBlockVersion(std::uint8_t low, std::uint8_t high) {
  return 300 + (low | high << 8) % (kCurrentDocVersion - 300 + 1);
}

// Reads bytes with read(ar); false when the archive ran short or was damaged.
template <class F>
bool ReadArchive(const std::string& bytes, F read) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  try {
    return read(ar);
  } catch (const CArchiveException&) {
    return false;
  }
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline std::string CompareGeology(const CGeologyArray& a, const CGeologyArray& b) {
  if (a.GetSize() != b.GetSize())
    return "soil types " + std::to_string(a.GetSize()) + " read back as " + std::to_string(b.GetSize());
  for (int i = 0; i < a.GetSize(); ++i) {
    const CGeology& x = *a.GetGeology(i);
    const CGeology& y = *b.GetGeology(i);
    const double xs[] = {x.m_moist, x.m_saturate, x.m_phi, x.m_c, x.m_spare, x.m_moistSI, x.m_saturateSI, x.m_cSI};
    const double ys[] = {y.m_moist, y.m_saturate, y.m_phi, y.m_c, y.m_spare, y.m_moistSI, y.m_saturateSI, y.m_cSI};
    if (x.m_kind != y.m_kind) return "soil type " + std::to_string(i) + ": kind [" + x.m_kind.str() + "] read back as [" + y.m_kind.str() + "]";
    if (x.m_state != y.m_state) return "soil type " + std::to_string(i) + ": state [" + x.m_state.str() + "] read back as [" + y.m_state.str() + "]";
    for (int k = 0; k < 8; ++k)
      if (!SameBits(xs[k], ys[k]))
        return "soil type " + std::to_string(i) + ": value " + std::to_string(k) + " " + std::to_string(xs[k]) +
               " read back as " + std::to_string(ys[k]);
  }
  return "";
}

// "GeoProp.txt"
inline std::string GeologyRoundTrip(const std::string& bytes, bool& accepted) {
  plat::ScopedHeadlessUi ui;
  CGeologyArray first;
  accepted = first.LoadBytes(bytes);
  if (!accepted) return "";
  const std::string written = first.SaveBytes();
  // A list beyond the reader's limits is refused by the writer (with its
  // message) and never written.
  if (written.size() > static_cast<size_t>(CGeologyArray::kMaxFileBytes)) return "";
  CGeologyArray second;
  if (!second.LoadBytes(written)) return "the written list was refused";
  if (std::string why = CompareGeology(first, second); !why.empty()) return why;
  if (second.SaveBytes() != written) return "the list read back writes other bytes";
  return "";
}

// A catalogue file: read by serialize(catalogue, ar) (1 when read), written
// by the same function.
template <class Catalogue, class Serialize>
std::string CatalogueRoundTrip(const std::string& bytes, bool& accepted, Serialize serialize) {
  plat::ScopedHeadlessUi ui;
  Catalogue first;
  accepted = ReadArchive(bytes, [&](CArchive& ar) { return serialize(first, ar) == 1; });
  if (!accepted) return "";
  const std::string written = testutil::StoredWith([&](CArchive& ar) { serialize(first, ar); });
  Catalogue second;
  if (!ReadArchive(written, [&](CArchive& ar) { return serialize(second, ar) == 1; }))
    return "the written catalogue was refused";
  if (testutil::StoredWith([&](CArchive& ar) { serialize(second, ar); }) != written)
    return "the catalogue read back writes other bytes";
  return "";
}

// The member-spec catalogue "*.kkk" and the factory "tlDefZai.rdf". Reading
// sets the process's spec-file version, which is given back.
inline std::string KikakuRoundTrip(const std::string& bytes, bool& accepted) {
  const int savedVersion = _talGetKikakuVer();
  std::string why = CatalogueRoundTrip<CKikaku>(bytes, accepted, [](CKikaku& c, CArchive& ar) { return c.Serializekkk(ar); });
  _talSetKikakuVer(savedVersion);
  return why;
}

// The special head-parts file "*.pats".
inline std::string PartsRoundTrip(const std::string& bytes, bool& accepted) {
  return CatalogueRoundTrip<CPartsPeculiar>(bytes, accepted,
                                            [](CPartsPeculiar& c, CArchive& ar) { return c.SerializePats(ar); });
}

// The terrain XML.
inline std::string TerrainRoundTrip(const std::string& bytes, bool& accepted) {
  plat::ScopedHeadlessUi ui;
  CZCmnStructure first;
  accepted = first.ReadXMLBytes(bytes);
  if (!accepted) return "";
  const std::string written = first.ToBytes();
  CZCmnStructure second;
  if (!second.ReadXMLBytes(written)) return "the written terrain file was refused";
  if (second.ToBytes() != written) return "the terrain read back writes other bytes";
  return "";
}

// The polylines of a DXF file written again as the drawing control writes
// them, each on its layer.
inline std::string DxfOfPolylines(const std::vector<plat::DxfPolyline>& lines) {
  CZ_Dv5Gen6 cad;
  std::vector<CString> layers;
  for (const plat::DxfPolyline& p : lines) {
    size_t i = 0;
    while (i < layers.size() && layers[i] != p.layer) ++i;
    if (i == layers.size()) {
      layers.push_back(p.layer);
      cad.DefineLayer(static_cast<short>(i), p.layer, p.layer);
    }
    cad.SetLayer(static_cast<short>(i));
    // The straight runs as polylines, each arc as an arc of its circle.
    size_t from = 0;
    auto run = [&](size_t to) {
      cad.BeginLine();
      for (size_t k = from; k <= to && k < p.points.size(); ++k) cad.AddPoint(p.points[k].x, p.points[k].y);
      cad.EndFigure();
    };
    for (const plat::DxfArc& a : p.arcs) {
      run(a.at);
      constexpr double kRadian = 3.141592653589793 / 180;
      cad.Arc(a.cx, a.cy, a.r, a.start * kRadian, a.end * kRadian);
      cad.EndFigure();
      from = a.at + 2;
    }
    run(p.points.size() - 1);
  }
  return plat::BuildDxf(cad);
}

// The polylines and lines of a DXF file (the CAD terrain import): what is
// read writes a file that reads back and writes the same bytes again.
inline std::string DxfRoundTrip(const std::string& bytes, bool& accepted) {
  const auto first = plat::ReadDxfPolylines(bytes);
  accepted = first.has_value();
  if (!accepted) return "";
  const std::string written = DxfOfPolylines(*first);
  const auto second = plat::ReadDxfPolylines(written);
  if (!second) return "the written DXF file was refused";
  if (DxfOfPolylines(*second) != written) return "the DXF file read back writes other bytes";
  return "";
}

// The class-wide options the case block reads, given back at the end.
class KeepCaseStatics {
 public:
  bool Unchanged() const {
    return CCase::IsNU0() == nu0_ && CCase::IsSikiBunbo() == bunbo_ && CCase::IsSouMaxh() == souMaxh_ &&
           SameBits(CCase::GetGammaW(), gammaW_);
  }
  ~KeepCaseStatics() {
    CCase::SetNU0(nu0_);
    CCase::SetSikiBunbo(bunbo_);
    CCase::SetSouMaxh(souMaxh_);
    CCase::SetGammaW(gammaW_);
    _talSetDocVer(docVersion_);
  }

 private:
  int nu0_ = CCase::IsNU0();
  int bunbo_ = CCase::IsSikiBunbo();
  int souMaxh_ = CCase::IsSouMaxh();
  double gammaW_ = CCase::GetGammaW();
  int docVersion_ = _talGetDocVer();
};

inline std::string StoreCases(CCaseArray& cases) {
  return testutil::StoredWith([&](CArchive& ar) { cases.Serialize(ar, nullptr); });
}

// The case block of the project file, read at document version `version`
// and written at the current one. A refused block must leave the cases as
// they were: `before` is what a new array writes (empty to skip the check).
inline std::string CaseBlockRoundTrip(const std::string& bytes, int version, const std::string& before,
                                      bool& accepted) {
  plat::ScopedHeadlessUi ui;
  KeepCaseStatics keep;
  CCaseArray first;
  _talSetDocVer(version);
  accepted = ReadArchive(bytes, [&](CArchive& ar) {
    first.Serialize(ar, nullptr);
    return true;
  });
  _talSetDocVer(kCurrentDocVersion);
  if (!accepted) {
    if (!keep.Unchanged()) return "a refused block changed the class-wide options of the cases";
    if (!before.empty() && StoreCases(first) != before) return "a refused block changed the cases";
    return "";
  }
  const std::string written = StoreCases(first);
  CCaseArray second;
  if (!ReadArchive(written, [&](CArchive& ar) {
        second.Serialize(ar, nullptr);
        return true;
      }))
    return "the written case block was refused";
  if (StoreCases(second) != written) return "the case block read back writes other bytes";
  return "";
}

}  // namespace roundtrip
