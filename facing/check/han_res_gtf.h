// The GTF pressure-plate check: the in-between collapse of the surface layer
// between the GT frames, and whether the vertical frame fits its range.
#pragma once

#include "facing/products/data_gtf.h"
#include "facing/products/data_gtf_nakanuke.h"

class CArchive;
class CDataNiji;

class CHanResGtf {
 public:
  CHanResGtf() { InitData(); }
  virtual ~CHanResGtf() = default;
  CHanResGtf(const CHanResGtf&) = default;
  CHanResGtf& operator=(const CHanResGtf&) = default;

  void InitData();
  // The collapse values back to none; the flags stay.
  void InitKekka();
  // The condition row; from 912 the spans and overhangs.
  int Serialize(CArchive& ar, int version);

  // L: spacing of the horizontal frames along the slope, lx: of the vertical
  // frames across it (m).
  void CalcNakanukeGtf(const CDataNiji* product, double L, double lx);
  bool IsJudge() const { return GtfRow.NakanukeOn == 0 || (JudgeRatio && JudgeLreq); }
  // The length of a vertical frame (m): the spans at the given spacing and the
  // two overhangs; no value while any of them is unset.
  double CalcTotalLengRealTate(double spacing) const;
  // The frame is not longer than what is available (an unset length passes).
  bool CheckInGtf(double spacing, double available) const;

  CDataGtf GtfRow;
  int SpanTate = -1;
  int SpanYoko = -1;
  double HariUp = NO_VALUE;
  double HariDown = NO_VALUE;
  CDataGtfNakanuke GtfNakanuke;
  bool JudgeRatio = false;
  bool JudgeLreq = false;
};
