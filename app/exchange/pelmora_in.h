// PelmoraIn, the reader library of Pelmora case files and CAD files, as the
// imports call it: the C functions Z_PelmoraIn_* forward to the library
// installed (a fake one in the tests). The built-in library reads CAD files as
// DXF: polylines, lines and arcs of the layers "KEIKAKU-TIKEI",
// "STRATUM-KYOUKAI", "SUII" and "SLIDE" are its shapes of kinds 0-3 (on
// "SLIDE" the pieces that meet joined into one slip surface, its arcs as arcs
// through three points, the arcs' radius lines left out), so a CAD export
// reads back.
// The Pelmora file format is described nowhere: the built-in library reads no
// Pelmora files and says so.
#pragma once

#include <cstddef>
#include <memory>

// The case record (336 bytes reserved; the layout is shared with the library).
struct PelmoraCasePac {
  char name[82];
  char genba[82];
  char bikou[82];
  char pad1[2];
  double areaLeft, areaRight, areaTop, areaBottom;
  int si;          // 0: the file uses other units than SI
  int sliceMode;   // "スライス最大幅"
  double sliceWidth;
  int nu0;         // "N-U マイナス時"
  int souMaxh;     // "C,φ逆算値"
  int sikiBunbo;   // "必要抑止力の式"
  char pad2[4];
  double gammaW;
  int repeat;
  char reserve[12];
};
static_assert(offsetof(PelmoraCasePac, areaLeft) == 248 && offsetof(PelmoraCasePac, si) == 280 &&
              offsetof(PelmoraCasePac, gammaW) == 312 && offsetof(PelmoraCasePac, repeat) == 320 &&
              sizeof(PelmoraCasePac) == 336);

// The stratum property record (148 bytes); bytes 84-147 are the polygon's
// property block: colour, seven values, the depth-dependent cohesion flag.
#pragma pack(push, 4)
struct PelmoraTisoProperty {
  char name[42];
  char soilName[42];
  unsigned int color;
  double values[7];  // γsat, γt, φ, C, increase of C per metre, reference elevation, C above it
  int useCoef;
};
#pragma pack(pop)
static_assert(offsetof(PelmoraTisoProperty, color) == 84 && offsetof(PelmoraTisoProperty, values) == 88 &&
              offsetof(PelmoraTisoProperty, useCoef) == 144 && sizeof(PelmoraTisoProperty) == 148);

// Points a shape of the library holds at most, and the buffers' size.
inline constexpr int kPelmoraPoints = 10000;

class PelmoraIn {
 public:
  virtual ~PelmoraIn() = default;
  virtual void Init() = 0;
  virtual int OpenSelect(int mode) = 0;
  virtual int OpenCadFile(char* buffer, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8) = 0;
  virtual void GetCasePac(PelmoraCasePac* pac) = 0;
  virtual int GetShapeCount(int kind) = 0;
  virtual void GetShapeName(int kind, int index, char* name) = 0;
  virtual int GetCoordinats(int kind, int index, double* x, double* y, int* ints) = 0;
  virtual int GetSlideCoordinats(int kind, int index, double* x, double* y, int* arcTypes, int* strengths) = 0;
  virtual void GetTisoProperty(PelmoraTisoProperty* prop, int index) = 0;
  virtual void Exit() = 0;
};

// The library the functions below call: the installed one, else the built-in.
PelmoraIn& ThePelmoraIn();
// Installs a library (null: the built-in again); the caller keeps it.
void SetPelmoraIn(PelmoraIn* lib);
// The built-in library.
std::unique_ptr<PelmoraIn> MakeDxfPelmoraIn();

void Z_PelmoraIn_Init();
int Z_PelmoraIn_OpenSelect(int mode);
int Z_PelmoraIn_OpenCadFile(char* buffer, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8);
void Z_PelmoraIn_GetCasePac(PelmoraCasePac* pac);
int Z_PelmoraIn_GetShapeCount(int kind);
void Z_PelmoraIn_GetShapeName(int kind, int index, char* name);
int Z_PelmoraIn_GetCoordinats(int kind, int index, double* x, double* y, int* ints);
int Z_PelmoraIn_GetSlideCoordinats(int kind, int index, double* x, double* y, int* arcTypes, int* strengths);
void Z_PelmoraIn_GetTisoProperty(PelmoraTisoProperty* prop, int index);
void Z_PelmoraIn_Exit();
