#include "core/stability/circle/circle_cut.h"

#include <memory>

#include "core/section/ground_line.h"
#include "core/section/suberi_work.h"

namespace circle {

struct Cutter::Data {};

Cutter::Cutter(CSpTikei*, WORD) : m_data(new Data) {}

Cutter::~Cutter() { delete m_data; }

int Cutter::Cut(const CDPoint&, double, std::vector<Piece>*) { return -1; }

CSpSuberiWork* MakeWork(const Piece& piece) {
  auto w = std::make_unique<CSpSuberiWork>();
  for (int i = 0; i < piece.n; ++i) {
    const int a = piece.pts[i].flag;
    CArc* arc = nullptr;
    if (a >= 0 && a < piece.nArcs) {
      const Arc& r = piece.arcs[a];
      arc = new CArc(r.cx, r.cy, r.r, r.start, r.end);
    }
    w->AddNewPoint(piece.pts[i], arc, 0);
  }
  w->SetStrengthSize(piece.nStrengths);
  for (int i = 0; i < piece.nStrengths; ++i) w->m_strengths.SetAt(i, piece.strengths[i]);
  w->m_lineInfo = piece.lineInfo;
  return w.release();
}

namespace {

CDPoint Extreme(const Piece& piece, CDPoint (CSpSuberiWork::*f)()) {
  std::unique_ptr<CSpSuberiWork> w(MakeWork(piece));
  return (w.get()->*f)();
}

}  // namespace

CDPoint PieceLeft(const Piece& piece) { return Extreme(piece, &CSpSuberiWork::Left); }
CDPoint PieceRight(const Piece& piece) { return Extreme(piece, &CSpSuberiWork::Right); }
CDPoint PieceBottom(const Piece& piece) { return Extreme(piece, &CSpSuberiWork::Bottom); }
CDPoint PieceTop(const Piece& piece) { return Extreme(piece, &CSpSuberiWork::Top); }

}  // namespace circle
