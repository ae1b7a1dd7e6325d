// The arrangement options that belong to one construction method only: the
// registered spacing patterns of the net and panel methods (unit net, GTF
// pressure plate, ES net, Eagle Hold, HALU panel), the horizontal-spacing rule
// and the τp reduction of the SERAC method, the block of the non-frame method
// and the working values of the non-frame slip information. The stage-2
// engine embeds one; its record holds the blocks of this class.
//
// A spacing pattern is a CDPoint: x the horizontal spacing (横, m), y the
// vertical spacing (縦, m), flag 1 when the pattern is registered. NO_VALUE
// spacings mark a pattern the user enters. Where a method keeps two groups of
// patterns, the selector sel picks one: non-zero the staggered arrangement
// (千鳥配置), zero the square or grid arrangement.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;

class CStg2Incident {
 public:
  CStg2Incident();
  CStg2Incident(const CStg2Incident& other);
  // Copies every member, the working values included.
  CStg2Incident& operator=(const CStg2Incident& src);
  ~CStg2Incident() = default;

  // The defaults of every member, then InitTemporary.
  void Init();
  // Resets only the working values of the slip information.
  void InitTemporary();

  // Writes or reads the block of construction method methodType (3, 6, 8, 10,
  // 11, 12, 14; other types have none). The last argument is not looked at.
  // A read that fails part-way leaves the options as they were (CArchiveException).
  void Serialize(CArchive& ar, int methodType, int unused);

  // ---- Registered patterns ----
  // Number of registered patterns of the group.
  int GetPatternUTN(int sel) const;
  int GetPatternESN(int sel) const;
  int GetPatternEGH(int sel) const;  // the group plus the arbitrary record 5
  int GetPatternHAL(int sel) const;
  // list emptied, then the indices of the group's registered patterns, ascending.
  void GetTourokuUTN(CUIntArray& list, int sel) const;
  void GetTourokuESN(CUIntArray& list, int sel) const;
  void GetTourokuEGH(CUIntArray& list, int sel) const;
  void GetTourokuHAL(CUIntArray& list, int sel) const;
  void GetTourokuGTF(CUIntArray& list) const;

  // ---- SERAC τp reduction ----
  // The row's flag when the reduction is on and the row has one; else 0.
  int IsTeigenDan(int row) const;
  // 1 when the reduction is on and at least one row's flag is 1.
  int IsTaupTeigen() const;

  // ---- Report texts ----
  // The SERAC horizontal-spacing rule as a sentence.
  CString GetSuiheiSetumei() const;
  // The distinct horizontal spacings of the group's registered patterns,
  // ascending, "%.2f" each, joined by "、".
  CString GetStrSuiheiEGH(int sel) const;
  CString GetStrSuiheiHAL(int sel) const;

  // ---- Members ----
  CDPoint PatternUTN[5];    // unit net (type 8): 0-2 staggered, 3-4 square
  int SeracRule;            // SERAC (type 3) horizontal-spacing rule 0-4
  CDPoint PatternSerac[2];  // SERAC 1.80 m and 0.90 m; flags: the boxes of rule 2
  CDPoint SeracNini;        // SERAC arbitrary spacing (rule 4)
  int SeracEnableRows;      // SERAC rows that fit on the areas (施工段数), -1 not known
  int TaupTeigen;           // SERAC: 1 = reduce τp for chosen rows
  CUIntArray TeigenDan;     // SERAC: per member row, 1 = the row's τp is reduced
  // Non-frame block (type 6): the thresholds of the slip-angle analysis:
  // angle tolerance (degrees), smallest near-chord share and smallest steep
  // share (percent).
  double NnfValue[3];
  // Working values of the non-frame slip information, not stored: first and
  // end index of the near-chord range, first and end index of the chosen
  // range, the chosen method (-1 none).
  int SlideInfoIdx[5];
  // ... and the steep, flat, near-chord and total lengths.
  double SlideInfoVal[4];
  CDPoint PatternGTF[3];  // GTF pressure plate (type 10): 2.0, 1.5, arbitrary
  CDPoint PatternESN[5];  // ES net (type 11): 0-2 staggered, 3-4 grid
  CDPoint PatternEGH[6];  // Eagle Hold (type 12): 0-2 staggered, 3-4 grid, 5 arbitrary
  CDPoint PatternHAL[3];  // HALU panel (type 14): 0 staggered, 1-2 grid
};
