// The HALU panel method price table (estimate standard 10, file "*.bul"): a
// built-up unit price and a daily output per work item; the drilling arrays
// are by soil class. Its editor works on a copy made with Copy.
#pragma once

#include "estimate/master/buga.h"

class CBugaHal : public CBuga {
 public:
  static constexpr int kVersion = 1208;
  static constexpr const char* kMagic = "KORVENTA_HALUPANEL_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SumidasiTanka;
  int PanelTanka;
  int HaimenTanka;
  int SakkouTanka[5];
  int TeityakuTanka;
  int SinzaiTanka;
  int UkeireTanka;
  int SyoriTanka;
  int TenbaTanka;
  int UmemodosiTanka;
  int KataTanka;
  double HaimenHosei;    // applied as 1 + value
  double TeityakuHosei;  // applied as 1 + value
  double SumidasiNouritu;
  double PanelNouritu;
  double HaimenNouritu;
  double SakkouNouritu[5];
  double TeityakuNouritu;
  double SinzaiNouritu;
  double UkeireNouritu;
  double SyoriNouritu;
  double TenbaNouritu;
  double UmemodosiNouritu;
  double KataNouritu;

  CBugaHal() { InitData(); }
  CBugaHal(const CBugaHal&) = default;
  CBugaHal& operator=(const CBugaHal&) = default;
  ~CBugaHal() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "HALUパネル工法"; }
  const char* Extension() const override { return "bul"; }
  const char* ProposedName() const override { return "BugaHal"; }

  // Every field of source with its description, file name and path; this
  // table keeps its own application folder. Nothing happens for null.
  void Copy(const CBugaHal* source);

  // Declaration order (49 words).
  template <class F>
  void Body(F& f);
};
