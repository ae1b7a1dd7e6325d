// What the slice information display shows: twelve flags set by the
// display settings dialog and handed by the view to the case and the slices.
#pragma once

struct SHOWINFO {
  int Show = 0;      // anything shown (the OR of the eleven below)
  int Area = 0;      // stratum area A
  int Gamma = 0;     // unit weight γ
  int Weight = 0;    // weight W
  int Number = 0;    // slice number
  int Theta = 0;     // slip angle θ
  int C = 0;         // cohesion C
  int Fai = 0;       // friction angle φ
  int Centroid = 0;  // centroid
  int Length = 0;    // slip length L
  int U = 0;         // pore pressure U
  int XY = 0;        // XY coordinates
};
