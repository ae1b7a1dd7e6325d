/*
 * Connects the HALU panel prices, corrections and daily outputs to the shared file frame, sets
 * their factory values and copies one table into another. Loading replaces the table only after a
 * complete read, whereas Copy takes effect at once.
 */
#include "estimate/master/buga_hal.h"

#include "estimate/master/buga_frame.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaHal::kMagic, CBugaHal::kVersion, "HALUパネル工法", &_talSetBugaHalVer};
}  // namespace

// The file order: 15 ints and 17 doubles, 15 + 34 = 49 words.
template <class F>
void CBugaHal::Body(F& f) {
  f(SumidasiTanka);
  f(PanelTanka);
  f(HaimenTanka);
  f(SakkouTanka);
  f(TeityakuTanka);
  f(SinzaiTanka);
  f(UkeireTanka);
  f(SyoriTanka);
  f(TenbaTanka);
  f(UmemodosiTanka);
  f(KataTanka);
  f(HaimenHosei);
  f(TeityakuHosei);
  f(SumidasiNouritu);
  f(PanelNouritu);
  f(HaimenNouritu);
  f(SakkouNouritu);
  f(TeityakuNouritu);
  f(SinzaiNouritu);
  f(UkeireNouritu);
  f(SyoriNouritu);
  f(TenbaNouritu);
  f(UmemodosiNouritu);
  f(KataNouritu);
}

int CBugaHal::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaHal::Copy(const CBugaHal* source) {
  if (!source || source == this) return;
  // The assignment below overwrites AppPath along with everything else, so the own folder is saved
  // first and put back afterwards.
  const CString appPath = AppPath;
  *this = *source;
  AppPath = appPath;
}

void CBugaHal::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  SumidasiTanka = 14173;
  PanelTanka = 19650;
  HaimenTanka = 49315;
  Fill(SakkouTanka, {6390, 10515, 15952, 12882, 17005});
  TeityakuTanka = 49315;
  SinzaiTanka = 391;
  UkeireTanka = 9555;
  SyoriTanka = 2637;
  TenbaTanka = 48568;
  UmemodosiTanka = 29987;
  KataTanka = 7449;
  // Since 1 is added on use, 1.0 gives a factor of 2.0 and the 2.2 below a factor of 3.2; 0 would
  // mean no correction.
  HaimenHosei = 1.0;
  TeityakuHosei = 2.2;
  SumidasiNouritu = 10;
  PanelNouritu = 8;
  HaimenNouritu = 3.9;
  Fill(SakkouNouritu, {50, 33, 24, 29, 22});
  TeityakuNouritu = 3.9;
  SinzaiNouritu = 240;
  UkeireNouritu = 10;
  SyoriNouritu = 40;
  TenbaNouritu = 3.4;
  UmemodosiNouritu = 6.0;
  KataNouritu = 15;
}
