/*
 * Fills a loaded catalogue with the example's allowable stresses, steel prices and part prices. It
 * looks up the kind, then the material, then each size by name, and writes straight into the
 * records found. A missing kind or material ends the run before anything has been changed.
 */
#include "examples/example_catalogue.h"

#include <cstring>

#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_kei.h"
#include "core/reinforcement/kikaku_syu.h"
#include "core/reinforcement/kikaku_zai.h"
#include "estimate/model/tanka_kouzai.h"

namespace example {
namespace {

constexpr const char* kKind = "ネジ節棒鋼";
constexpr const char* kMaterial = "ネジ節棒鋼（SD345）";

// The example's steel prices (yen per metre) and the prices of the parts
// every bar takes (yen each), by size.
struct SizePrices {
  const char* size;
  int perMetre, coupler, spacer, plate, nut;
};
constexpr SizePrices kPrices[] = {
    {"D19", 1200, 1500, 250, 4000, 500},
    {"D22", 1500, 1800, 250, 4500, 600},
    {"D25", 1900, 2200, 300, 5000, 700},
};

// A name or unit already in the record is kept, while the specification, price and remark are
// overwritten. Size D19 gives the specification "D19（例題単価）".
void SetPart(CDataZairyou& part, const char* name, const char* size, const char* unit, int price) {
  if (part.Meisyou.IsEmpty()) part.Meisyou = name;
  part.Kikaku = CString(size) + "（例題単価）";
  if (part.Tani.IsEmpty()) part.Tani = unit;
  part.Tanka = price;
  part.Bikou = "例題単価";
}

}  // namespace

bool SetExampleValues(CKikaku& catalogue) {
  CKikakuSyu* kind = catalogue.GetSyubetu(kKind);
  CKikakuZai* material = kind ? kind->GetZaisitu(kMaterial) : nullptr;
  if (!material) return false;
  catalogue.m_strSetumei = "例題用：σsa・τsa と鋼材・部品の単価は例題値です（基準値ではありません）";
  // Allowable stresses of the example (N/mm2): normal, earthquake, temporary.
  const double sigma[3] = {200, 300, 300};
  const double tau[3] = {120, 180, 180};
  for (int q = 0; q < 3; ++q) {
    material->m_dSigmaSa[q] = sigma[q];
    material->m_dTauSa[q] = tau[q];
  }
  material->m_strBikou = "σsa・τsa は例題値";
  int priced = 0;
  for (const SizePrices& p : kPrices) {
    CKikakuKei* size = material->GetPtrFromID(material->GetIDfromName(p.size));
    if (!size) continue;
    CTankaKouzai& t = size->m_TankaKouzai;
    t.KouzaiType = 0;
    t.TankaTani = 0;
    // The record's own Nagasa is handed back as the last argument, so no new length is introduced
    // with the price.
    t.KouzaiM.SetData(kMaterial, CString(p.size) + "（例題単価）", "m", p.perMetre, t.KouzaiM.Nagasa);
    SetPart(t.Fuzoku[CTankaKouzai::kKappler], "カップラー", p.size, "個", p.coupler);
    SetPart(t.Fuzoku[CTankaKouzai::kSpacer], "スペーサー", p.size, "個", p.spacer);
    SetPart(t.Fuzoku[CTankaKouzai::kPlate], "頭部プレート", p.size, "枚", p.plate);
    SetPart(t.Fuzoku[CTankaKouzai::kNut], "ナット", p.size, "個", p.nut);
    ++priced;
  }
  // A size missing from the catalogue is skipped and the rest are still priced, but the result is
  // then false: two of three sizes found gives 2 against 3. False can therefore come with a partly
  // changed catalogue.
  return priced == static_cast<int>(sizeof kPrices / sizeof kPrices[0]);
}

}  // namespace example
