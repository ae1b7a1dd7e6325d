#include "app/exchange/pelmora_in.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/common_dialogs.h"
#include "platform/core/cp932.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

constexpr const char* kPelmoraCadLayers[4] = {"KEIKAKU-TIKEI", "STRATUM-KYOUKAI", "SUII", "SLIDE"};
// Points closer than this are one (half the import's rounding to 0.001).
constexpr double kJoinGap = 0.0005;

bool Meet(const CadPoint& a, const CadPoint& b) {
  return std::fabs(a.x - b.x) <= kJoinGap && std::fabs(a.y - b.y) <= kJoinGap;
}

// The arcs of a layer by the x of their centres, with their ends.
struct ArcEnds {
  CadPoint centre, a, b;
};
std::vector<ArcEnds> ArcsByCentre(const std::vector<plat::DxfPolyline>& lines) {
  std::vector<ArcEnds> arcs;
  for (const plat::DxfPolyline& line : lines)
    for (const plat::DxfArc& arc : line.arcs)
      arcs.push_back({{arc.cx, arc.cy}, line.points[arc.at], line.points[arc.at + 2]});
  std::sort(arcs.begin(), arcs.end(), [](const ArcEnds& l, const ArcEnds& r) { return l.centre.x < r.centre.x; });
  return arcs;
}

// A radius line the section drawing adds to an arc of a slip surface: two
// points, from the centre of an arc of the layer to one of the arc's ends.
bool IsRadiusLine(const plat::DxfPolyline& line, const std::vector<ArcEnds>& arcs) {
  if (line.points.size() != 2 || !line.arcs.empty()) return false;
  for (int k = 0; k < 2; ++k) {
    const CadPoint& c = line.points[static_cast<size_t>(k)];
    const CadPoint& e = line.points[static_cast<size_t>(1 - k)];
    auto it = std::lower_bound(arcs.begin(), arcs.end(), c.x - kJoinGap,
                               [](const ArcEnds& arc, double x) { return arc.centre.x < x; });
    for (; it != arcs.end() && it->centre.x <= c.x + kJoinGap; ++it)
      if (Meet(c, it->centre) && (Meet(e, it->a) || Meet(e, it->b))) return true;
  }
  return false;
}

// The line reversed, its arcs with it.
plat::DxfPolyline Reversed(plat::DxfPolyline line) {
  const size_t n = line.points.size();
  std::reverse(line.points.begin(), line.points.end());
  std::reverse(line.arcs.begin(), line.arcs.end());
  for (plat::DxfArc& arc : line.arcs) arc.at = n - 3 - arc.at;
  return line;
}

// The slip surfaces of the layer: its lines and arcs in the order of the
// file, each joined to the one before where they meet (the drawing writes a
// slip surface as its straight runs and its arcs, with the arcs' radius
// lines, which are left out), so that a slip surface comes back whole.
std::vector<plat::DxfPolyline> JoinSlipSurfaces(std::vector<plat::DxfPolyline> lines) {
  std::vector<plat::DxfPolyline> joined;
  const std::vector<ArcEnds> arcs = ArcsByCentre(lines);
  for (plat::DxfPolyline& next : lines) {
    if (IsRadiusLine(next, arcs)) continue;
    plat::DxfPolyline line = std::move(next);
    if (!joined.empty()) {
      plat::DxfPolyline& chain = joined.back();
      const bool forward = Meet(line.points.front(), chain.points.back());
      if (!forward && Meet(line.points.back(), chain.points.back())) line = Reversed(std::move(line));
      if (forward || Meet(line.points.front(), chain.points.back())) {
        const size_t offset = chain.points.size() - 1;
        if (offset + line.points.size() <= plat::kDxfMaxPoints) {
          chain.points.insert(chain.points.end(), line.points.begin() + 1, line.points.end());
          for (plat::DxfArc arc : line.arcs) {
            arc.at += offset;
            chain.arcs.push_back(arc);
          }
          continue;
        }
      }
    }
    joined.push_back(std::move(line));
  }
  return joined;
}

class DxfPelmoraIn : public PelmoraIn {
 public:
  void Init() override { Clear(); }
  int OpenSelect(int) override {
    AfxMessageBox("このプログラムは Pelmora のファイルを読み込めません。", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  int OpenCadFile(char* buffer, int, int, int, int, int, int, int, int) override {
    Clear();
    CFileDialog dlg(TRUE, "dxf", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "DXF ﾌｧｲﾙ (*.dxf)|*.dxf||", nullptr);
    if (dlg.DoModal() != IDOK) return 0;
    const CString path = dlg.GetPathName();
    if (buffer) {
      const std::string bytes = Utf8ToCp932(path.c_str());
      const size_t n = std::min<size_t>(bytes.size(), 259);
      std::memcpy(buffer, bytes.data(), n);
      buffer[n] = '\0';
    }
    CWaitCursor wait;
    std::optional<std::vector<plat::DxfPolyline>> read;
    try {
      read = plat::ReadDxfPolylines(plat::ReadFileBytes(path));
    } catch (const CFileException&) {
      read.reset();
    }
    if (!read) {
      AfxMessageBox(Format("CADファイル %s を読み込めませんでした。", path.c_str()), MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    for (plat::DxfPolyline& p : *read)
      for (int k = 0; k < 4; ++k)
        if (p.layer == kPelmoraCadLayers[k]) shapes_[k].push_back(std::move(p));
    shapes_[3] = JoinSlipSurfaces(std::move(shapes_[3]));
    if (std::all_of(std::begin(shapes_), std::end(shapes_), [](const auto& kind) { return kind.empty(); })) {
      AfxMessageBox(Format("CADファイル %s に読み込める地形がありません。\n"
                           "(レイヤ KEIKAKU-TIKEI, STRATUM-KYOUKAI, SUII, SLIDE の線を読み込みます)",
                           path.c_str()),
                    MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    return 1;
  }
  void GetCasePac(PelmoraCasePac* pac) override {
    if (pac) std::memset(pac, 0, sizeof *pac);
  }
  int GetShapeCount(int kind) override {
    return kind >= 0 && kind < 4 ? static_cast<int>(shapes_[kind].size()) : 0;
  }
  void GetShapeName(int kind, int index, char* name) override {
    if (!name) return;
    const plat::DxfPolyline* s = Find(kind, index);
    const std::string bytes = s ? Utf8ToCp932(s->layer.c_str()) : std::string();
    const size_t n = std::min<size_t>(bytes.size(), 80);
    std::memcpy(name, bytes.data(), n);
    name[n] = '\0';
  }
  int GetCoordinats(int kind, int index, double* x, double* y, int* ints) override {
    const plat::DxfPolyline* s = Find(kind, index);
    if (!s || !x || !y) return 0;
    const int n = static_cast<int>(std::min<size_t>(s->points.size(), kPelmoraPoints));
    for (int j = 0; j < n; ++j) {
      x[j] = s->points[static_cast<size_t>(j)].x;
      y[j] = s->points[static_cast<size_t>(j)].y;
      if (ints) ints[j] = 0;
    }
    return n;
  }
  // A CAD file knows no strengths of a slip surface: every segment takes
  // the stratum values (strength type 2). An arc starts at its first point
  // with the arc through three points (style 1); every other segment is
  // straight (style 0).
  int GetSlideCoordinats(int kind, int index, double* x, double* y, int* arcTypes, int* strengths) override {
    const int n = GetCoordinats(kind, index, x, y, nullptr);
    for (int j = 0; j < n; ++j) {
      if (arcTypes) arcTypes[j] = 0;
      if (strengths) strengths[j] = 2;
    }
    const plat::DxfPolyline* s = Find(kind, index);
    if (s && arcTypes)
      for (const plat::DxfArc& arc : s->arcs)
        if (arc.at + 2 < static_cast<size_t>(n)) arcTypes[arc.at] = 1;
    return n;
  }
  void GetTisoProperty(PelmoraTisoProperty* prop, int) override {
    if (prop) std::memset(prop, 0, sizeof *prop);
  }
  void Exit() override { Clear(); }

 private:
  // The shape at an index of its kind, found at once: an import asks for
  // every shape in turn.
  const plat::DxfPolyline* Find(int kind, int index) const {
    if (kind < 0 || kind >= 4 || index < 0 || static_cast<size_t>(index) >= shapes_[kind].size()) return nullptr;
    return &shapes_[kind][static_cast<size_t>(index)];
  }
  void Clear() {
    for (auto& kind : shapes_) kind.clear();
  }
  // The lines of each kind in the order of the file.
  std::vector<plat::DxfPolyline> shapes_[4];
};

PelmoraIn* g_installedPelmoraIn = nullptr;

}  // namespace

std::unique_ptr<PelmoraIn> MakeDxfPelmoraIn() { return std::make_unique<DxfPelmoraIn>(); }

PelmoraIn& ThePelmoraIn() {
  static const std::unique_ptr<PelmoraIn> builtin = MakeDxfPelmoraIn();
  return g_installedPelmoraIn ? *g_installedPelmoraIn : *builtin;
}

void SetPelmoraIn(PelmoraIn* lib) { g_installedPelmoraIn = lib; }

void Z_PelmoraIn_Init() { ThePelmoraIn().Init(); }
int Z_PelmoraIn_OpenSelect(int mode) { return ThePelmoraIn().OpenSelect(mode); }
int Z_PelmoraIn_OpenCadFile(char* buffer, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8) {
  return ThePelmoraIn().OpenCadFile(buffer, f1, f2, f3, f4, f5, f6, f7, f8);
}
void Z_PelmoraIn_GetCasePac(PelmoraCasePac* pac) { ThePelmoraIn().GetCasePac(pac); }
int Z_PelmoraIn_GetShapeCount(int kind) { return ThePelmoraIn().GetShapeCount(kind); }
void Z_PelmoraIn_GetShapeName(int kind, int index, char* name) { ThePelmoraIn().GetShapeName(kind, index, name); }
int Z_PelmoraIn_GetCoordinats(int kind, int index, double* x, double* y, int* ints) {
  return ThePelmoraIn().GetCoordinats(kind, index, x, y, ints);
}
int Z_PelmoraIn_GetSlideCoordinats(int kind, int index, double* x, double* y, int* arcTypes, int* strengths) {
  return ThePelmoraIn().GetSlideCoordinats(kind, index, x, y, arcTypes, strengths);
}
void Z_PelmoraIn_GetTisoProperty(PelmoraTisoProperty* prop, int index) { ThePelmoraIn().GetTisoProperty(prop, index); }
void Z_PelmoraIn_Exit() { ThePelmoraIn().Exit(); }
