// The input of a slope-frame load: the cast frame's beams and the infill
// between them over one frame span, turned into a load per area that a
// distributed load can take as its intensity.
#pragma once

#include "core/geometry/dpoint.h"

class CArchive;

// A plain record: copying it copies every field as it is.
struct sWakuInpKaju {
  double B = NO_VALUE;       // width of the frame beam (mm)
  double H = NO_VALUE;       // height of the frame beam (mm)
  double He = NO_VALUE;      // thickness of the infill (mm)
  double spanX = NO_VALUE;   // frame spacing in one direction (m)
  double spanY = NO_VALUE;   // frame spacing in the other direction (m)
  double gamma = NO_VALUE;   // unit weight of the frame (kN/m3)
  double gammaE = NO_VALUE;  // unit weight of the infill (kN/m3)
  int bInfill = 1;           // the infill ("中詰材") is present
  double work = NO_VALUE;    // scratch value of the input dialog; not stored

  void Init();
  // Seven doubles B, H, He, spanX, spanY, gamma, gammaE and the int bInfill.
  void Serialize(CArchive& ar);
  // The seven doubles (exactly) and the infill flag; work plays no part.
  bool IsSame(const sWakuInpKaju* other) const;
  // B, H, gamma, spanX, spanY set and, with the infill, He and gammaE too.
  bool IsValidWaku() const;
  // Weight of one frame span (kN): the beams in both directions less their
  // crossing, plus the infill between them; NO_VALUE for incomplete input.
  double CalcWakuOneSpan() const;
  // Load per area (kN/m2) rounded to three decimals; 0 when the spans give no
  // area; NO_VALUE for incomplete input.
  double GetQperLength() const;
  // B, H and He in metres, or NO_VALUE.
  double meterB() const;
  double meterH() const;
  double meterHe() const;
};
