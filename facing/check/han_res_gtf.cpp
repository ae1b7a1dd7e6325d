/*
 * Runs the in-between collapse check for a GTF row and measures the vertical frame against the
 * length available. CalcNakanukeGtf leaves its values in GtfNakanuke and its two verdicts in flags
 * that IsJudge combines.
 */
#include "facing/check/han_res_gtf.h"

#include "facing/archive_fields.h"
#include "facing/products/collapse_math.h"

using talverd::Field;

void CHanResGtf::InitData() {
  GtfRow.InitData();
  SpanTate = -1;
  SpanYoko = -1;
  HariUp = NO_VALUE;
  HariDown = NO_VALUE;
  JudgeRatio = false;
  JudgeLreq = false;
  InitKekka();
}

void CHanResGtf::InitKekka() { GtfNakanuke.InitData(); }

int CHanResGtf::Serialize(CArchive& ar, int version) {
  GtfRow.Serialize(ar, version);
  if (ar.IsStoring() || version >= 912) {
    Field(ar, SpanTate);
    Field(ar, SpanYoko);
    Field(ar, HariUp);
    Field(ar, HariDown);
  }
  return 1;
}

void CHanResGtf::CalcNakanukeGtf(const CDataNiji* product, double L, double lx) {
  InitKekka();
  // A switched-off check leaves with its values cleared but the old flags kept, which IsJudge then
  // ignores.
  if (GtfRow.NakanukeOn == 0) return;
  // A check that cannot run has not passed: the judgements of an earlier
  // calculation do not carry over.
  JudgeRatio = false;
  JudgeLreq = false;
  if (L == NO_VALUE || lx == NO_VALUE || !GtfRow.IsValid()) return;
  GtfNakanuke.Calc(&GtfRow, product, L, lx);
  // Each ratio needs a value as well as its limit, 1.0 and 2.0 included.
  JudgeRatio = GtfNakanuke.RatioSR != NO_VALUE && GtfNakanuke.RatioSR <= 1.0;
  JudgeLreq = GtfNakanuke.Lreq != NO_VALUE && GtfNakanuke.Lreq <= 2.0;
}

double CHanResGtf::CalcTotalLengRealTate(double spacing) const {
  if (SpanTate == -1 || spacing == NO_VALUE || HariUp == NO_VALUE || HariDown == NO_VALUE) return NO_VALUE;
  // Three spans of 2 with overhangs 0.3 and 0.5 give 6.8.
  return talverd::HalfUpOrNone(HariDown + HariUp + SpanTate * spacing, 0.001);
}

bool CHanResGtf::CheckInGtf(double spacing, double available) const {
  return CalcTotalLengRealTate(spacing) - available <= 0.0001;
}
