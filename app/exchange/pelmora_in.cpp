#include "app/exchange/pelmora_in.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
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

// The second line of the refusal of a file beyond the reader's limits.
CString LimitPassed(plat::DxfRefusal why) {
  switch (why) {
    case plat::DxfRefusal::TooManyPoints:
      return Format("\n(1本の線の点の数が上限の %d 点を超えています)", plat::kDxfMaxPoints);
    case plat::DxfRefusal::TooManyEntities:
      return Format("\n(線の数が上限の %d 本を超えています)", plat::kDxfMaxEntities);
    case plat::DxfRefusal::Malformed:
      break;
  }
  return CString();
}

// The radius lines the section drawing adds to the arcs of a slip surface:
// two points, from the centre of an arc of the layer to one of the arc's
// ends. The arcs' (centre, end) pairs are kept by cells of twice the join
// gap in all four numbers, so a line finds the pairs it may meet in at most
// sixteen cells, however many arcs share a centre.
class RadiusLines {
 public:
  explicit RadiusLines(const std::vector<plat::DxfPolyline>& lines) {
    for (const plat::DxfPolyline& line : lines)
      for (const plat::DxfArc& arc : line.arcs) {
        const CadPoint centre{arc.cx, arc.cy};
        for (const CadPoint& end : {line.points[arc.at], line.points[arc.at + 2]})
          cells_[{Cell(centre.x), Cell(centre.y), Cell(end.x), Cell(end.y)}].push_back({centre, end});
      }
  }

  bool IsRadiusLine(const plat::DxfPolyline& line) const {
    if (line.points.size() != 2 || !line.arcs.empty() || cells_.empty()) return false;
    return Pairs(line.points[0], line.points[1]) || Pairs(line.points[1], line.points[0]);
  }

 private:
  static constexpr double kCell = 2 * kJoinGap;
  using Key = std::array<long long, 4>;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      size_t h = 0;
      for (long long v : k) h = h * 1000003u ^ std::hash<long long>()(v);
      return h;
    }
  };
  struct Pair {
    CadPoint centre, end;
  };

  // Held to a range a long long holds: coordinates that far out share cells.
  static long long Cell(double v) { return static_cast<long long>(std::clamp(std::floor(v / kCell), -1e15, 1e15)); }

  // Whether an arc has its centre where c is and an end where e is.
  bool Pairs(const CadPoint& c, const CadPoint& e) const {
    const double v[4] = {c.x, c.y, e.x, e.y};
    long long lo[4], hi[4];
    for (int k = 0; k < 4; ++k) {
      lo[k] = Cell(v[k] - kJoinGap);
      hi[k] = Cell(v[k] + kJoinGap);
    }
    Key key;
    for (key[0] = lo[0]; key[0] <= hi[0]; ++key[0])
      for (key[1] = lo[1]; key[1] <= hi[1]; ++key[1])
        for (key[2] = lo[2]; key[2] <= hi[2]; ++key[2])
          for (key[3] = lo[3]; key[3] <= hi[3]; ++key[3]) {
            const auto it = cells_.find(key);
            if (it == cells_.end()) continue;
            for (const Pair& p : it->second)
              if (Meet(c, p.centre) && Meet(e, p.end)) return true;
          }
    return false;
  }

  std::unordered_map<Key, std::vector<Pair>, KeyHash> cells_;
};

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
  const RadiusLines radii(lines);
  for (plat::DxfPolyline& next : lines) {
    if (radii.IsRadiusLine(next)) continue;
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
    plat::DxfRefusal why = plat::DxfRefusal::Malformed;
    try {
      read = plat::ReadDxfPolylines(plat::ReadFileBytes(path), &why);
    } catch (const CFileException&) {
      read.reset();
    }
    if (!read) {
      AfxMessageBox(Format("CADファイル %s を読み込めませんでした。", path.c_str()) + LimitPassed(why),
                    MB_OK | MB_ICONEXCLAMATION);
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
