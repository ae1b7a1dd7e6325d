// A calculator of one estimate standard linked to conditions, quantities and
// tables of its own, with tiers of a priced steel and its parts.
#pragma once

#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/buga_egh.h"
#include "estimate/master/buga_esn.h"
#include "estimate/master/buga_hal.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "estimate/master/buga_utn.h"
#include "estimate/master/tanka.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/settei.h"

namespace esttest {

// One tier by default: L 2.0 m (all clayey or sandy soil), full length 2.5 m,
// spacing 2.0 m, 65 mm; coupler and spacer pitches 1.0 m; grout 15000 yen/m3;
// the injection pipe at 97 yen/m with 0.5 m beyond the drilling length.
template <class T>
struct CalcFixture {
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CSettei settei;
  CBugaSijoTanka sijo;
  CBugaDobokuTanka doboku;
  CBugaNnf nnf;
  CBugaUtn utn;
  CBugaEsn esn;
  CBugaEgh egh;
  CBugaHal hal;
  CTanka tanka;
  T g;

  CalcFixture() {
    g.SetJoukenGaisan(&jouken);
    g.m_pJoukenSekou = &sekou;
    CEstyTablePointers t;
    t.m_pSettei = &settei;
    t.m_pBugaSijoTanka = &sijo;
    t.m_pBugaDobokuTanka = &doboku;
    t.m_pBugaNnf = &nnf;
    t.m_pBugaUtn = &utn;
    t.m_pBugaEsn = &esn;
    t.m_pBugaEgh = &egh;
    t.m_pBugaHal = &hal;
    t.m_pTanka = &tanka;
    g.SetTables(t);
    jouken.IsIsetu = 0;
    jouken.IsAsiba = 0;
    jouken.SpacerPitch = 1.0;
    sekou.KapplerPitch = 1.0;
    sekou.Sakkoukei = 65.0;
    tanka.Zairyou.TyuunyuuKikaku = "セメントミルク";
    tanka.Zairyou.TyuunyuuTanka = 15000;
    tanka.Zairyou.PipeKikaku = "内径16mm";
    tanka.Zairyou.PipeYotyou = 0.5;
    sekou.TyuunyuuPipe.SetData("注入ホース", "", "m", 97, talcost::NO_VALUE, "");
    sekou.DeleteSakkoutyou();
    AddTier(2.0, 0.5, 2.0);
  }
  // A tier with a steel at 1000 yen/m, a soil bit at 500 (rock bit 900),
  // couplers at 300, spacers at 100, a nut at 200; the other parts not used.
  CKouzai* AddTier(double L, double extra, double pitch, int type = 0, int soilClass = 0) {
    double soil[5] = {0, 0, 0, 0, 0};
    soil[soilClass] = L;
    sekou.AddSakkoutyou(L, soil, extra, talcost::NO_VALUE, pitch, 65.0);
    auto* k = new CKouzai();
    k->KouzaiType = type;
    k->Kouzai.SetData("異形棒鋼", "D19", "m", 1000, 1.0);
    for (int s = 0; s < CKouzai::kSlotCount; ++s)
      if (CDataZairyou* z = k->GetZairyou(s)) z->SetData("部品", "", "個", 0, talcost::NO_VALUE, "");
    k->GetZairyou(CKouzai::kBitDosya)->SetData("ビット", "φ65", "個", 500, talcost::NO_VALUE, "");
    k->GetZairyou(CKouzai::kBitGanban)->SetData("岩盤ビット", "φ65", "個", 900, talcost::NO_VALUE, "");
    k->GetZairyou(CKouzai::kKappler)->SetData("カップラー", "", "個", 300, talcost::NO_VALUE, "");
    k->GetZairyou(CKouzai::kSpacer)->SetData("スペーサー", "", "個", 100, talcost::NO_VALUE, "");
    k->GetZairyou(CKouzai::kNut)->SetData("ナット", "", "個", 200, talcost::NO_VALUE, "");
    sekou.AddKouzai(k);
    const double before = sekou.SigmaLB10 == talcost::NO_VALUE ? 0.0 : sekou.SigmaLB10;
    sekou.SigmaLB10 = pitch > 0.0 ? before + L * 10.0 / pitch : before;
    return k;
  }
  // Only the given tiers: the default one is removed first.
  void ClearTiers() {
    sekou.DeleteSakkoutyou();
    sekou.DeleteKouzai();
    sekou.SigmaLB10 = talcost::NO_VALUE;
  }
  // A move every 20 m, scaffold of 3.0 m2 per tier.
  void WithMovesAndScaffold() {
    jouken.IsIsetu = 1;
    jouken.IsetuKyori = 20.0;
    jouken.IsAsiba = 1;
    jouken.AsibaKeisan = 0;
    jouken.AsibaMenseki = 3.0;
  }
  CKoujihiData* Row(int i) const { return g.m_Soukatu.GetAt(i); }
  // The summary row of that name, or -1.
  int Find(const char* name) const {
    for (int i = 0; i < g.GetDataRows(); ++i)
      if (Row(i)->Meisyou == CString(name)) return i;
    return -1;
  }
};

}  // namespace esttest
