#include "app/exchange/pelmora_in.h"

#include <algorithm>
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

class DxfPelmoraIn : public PelmoraIn {
 public:
  void Init() override { shapes_.clear(); }
  int OpenSelect(int) override {
    AfxMessageBox("このプログラムは Pelmora のファイルを読み込めません。", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  int OpenCadFile(char* buffer, int, int, int, int, int, int, int, int) override {
    shapes_.clear();
    CFileDialog dlg(TRUE, "dxf", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "DXF ﾌｧｲﾙ (*.dxf)|*.dxf||", nullptr);
    if (dlg.DoModal() != IDOK) return 0;
    const CString path = dlg.GetPathName();
    if (buffer) {
      const std::string bytes = Utf8ToCp932(path.c_str());
      const size_t n = std::min<size_t>(bytes.size(), 259);
      std::memcpy(buffer, bytes.data(), n);
      buffer[n] = '\0';
    }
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
        if (p.layer == kPelmoraCadLayers[k]) shapes_.push_back({k, std::move(p)});
    if (shapes_.empty()) {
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
    return static_cast<int>(std::count_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.kind == kind; }));
  }
  void GetShapeName(int kind, int index, char* name) override {
    if (!name) return;
    const Shape* s = Find(kind, index);
    const std::string bytes = s ? Utf8ToCp932(s->line.layer.c_str()) : std::string();
    const size_t n = std::min<size_t>(bytes.size(), 80);
    std::memcpy(name, bytes.data(), n);
    name[n] = '\0';
  }
  int GetCoordinats(int kind, int index, double* x, double* y, int* ints) override {
    const Shape* s = Find(kind, index);
    if (!s || !x || !y) return 0;
    const int n = static_cast<int>(std::min<size_t>(s->line.points.size(), kPelmoraPoints));
    for (int j = 0; j < n; ++j) {
      x[j] = s->line.points[static_cast<size_t>(j)].x;
      y[j] = s->line.points[static_cast<size_t>(j)].y;
      if (ints) ints[j] = 0;
    }
    return n;
  }
  // A CAD file knows no arcs or strengths of a slip surface: every segment
  // is a straight line (style 0) of the stratum values (strength type 2).
  int GetSlideCoordinats(int kind, int index, double* x, double* y, int* arcTypes, int* strengths) override {
    const int n = GetCoordinats(kind, index, x, y, nullptr);
    for (int j = 0; j < n; ++j) {
      if (arcTypes) arcTypes[j] = 0;
      if (strengths) strengths[j] = 2;
    }
    return n;
  }
  void GetTisoProperty(PelmoraTisoProperty* prop, int) override {
    if (prop) std::memset(prop, 0, sizeof *prop);
  }
  void Exit() override { shapes_.clear(); }

 private:
  struct Shape {
    int kind;
    plat::DxfPolyline line;
  };
  const Shape* Find(int kind, int index) const {
    for (const Shape& s : shapes_)
      if (s.kind == kind && index-- == 0) return &s;
    return nullptr;
  }
  std::vector<Shape> shapes_;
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
