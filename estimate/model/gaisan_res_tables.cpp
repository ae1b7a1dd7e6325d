// The estimate run: numbering of the child tables and the steel entries of
// the used members.
#include <cmath>

#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/tanka_kouzai.h"
#include "estimate/model/tanka_parts.h"
#include "platform/core/format.h"

namespace {

// The position in this table is also the kind code and the index into counters, so the order can't
// change freely. The search loops stop at 2; only DaysKind tests entry 3.
const char* const kKindWords[4] = {"単価表", "集計表", "内訳書", "日数表"};

// The kind of a child table by its cost title: 0 unit-price table, 1 tally
// table, 2 breakdown sheet; -1 unclassified.
int CostKind(const CUtiwake& t) {
  // The lowest index wins when a title holds several of the words: one with both "単価表" and "内訳書"
  // gives 0.
  for (int k = 0; k < 3; ++k)
    if (t.Title.Find(kKindWords[k]) >= 0) return k;
  return -1;
}

// By the day title, with the day table first.
int DaysKind(const CUtiwake& t) {
  if (t.TitleDays.Find(kKindWords[3]) >= 0) return 3;
  for (int k = 0; k < 3; ++k)
    if (t.TitleDays.Find(kKindWords[k]) >= 0) return k;
  return -1;
}

// Numbers the row's child as kind k and returns it.
CUtiwake* Number(CKoujihiData& row, int k, int counters[4]) {
  // The counter is read before it goes up, so it holds the next free number. With counters[2] at 5
  // the label is "第5号", the remark "第5号内訳書", and the counter moves to 6.
  const CString n = Format("第%d号", counters[k]);
  row.Bikou[0] = n + kKindWords[k];
  row.Utiwake.Label = n;
  ++counters[k];
  return &row.Utiwake;
}

}  // namespace

// Works level by level: all children of one level get their numbers before any grandchild does.
// The tables in first are only parents here and get no number. A child that stays unclassified is
// not queued, so nothing below it is numbered either.
void CGaisanRes::SetTankahyoNum(const std::vector<CUtiwake*>& first, int counters[4]) {
  std::vector<CUtiwake*> level = first;
  while (!level.empty()) {
    std::vector<CUtiwake*> next;
    for (CUtiwake* table : level) {
      for (CKoujihiData* row : table->AryKoujihi) {
        const int k = CostKind(row->Utiwake);
        if (k >= 0) next.push_back(Number(*row, k, counters));
      }
    }
    level.swap(next);
  }
}

// Only the direct children are judged by their day title; SetTankahyoNum then numbers the deeper
// levels by cost title and continues the same counters.
void CGaisanRes::SetTankahyoNumDays(const std::vector<CUtiwake*>& level, int counters[4]) {
  std::vector<CUtiwake*> next;
  for (CUtiwake* table : level) {
    for (CKoujihiData* row : table->AryKoujihi) {
      if (!row->IsUtiwake && !row->IsDays && !row->IsSuuryou) continue;
      const int k = DaysKind(row->Utiwake);
      if (k >= 0) next.push_back(Number(*row, k, counters));
    }
  }
  SetTankahyoNum(next, counters);
}

void CGaisanRes::SetKouzai(const CTankaKouzai* steel, const CTankaParts* parts) {
  const CJoukenGaisan* j = GetJoukenGaisan();
  if (!steel || !j) return;
  const int m = j->KohoType;
  // The materials each method leaves out.
  const bool noHeadParts = m == 1 || m == 5 || m == 9 || m == 7 || m == 8;  // nut, plate, parts 1-3, pedestal
  const bool noSheath = m == 5 || m == 9 || m == 7 || m == 8 || m == 10;
  const bool noHeadCap = m == 7 || m == 8;
  const bool noBousei = m == 8;
  const bool noPlate = noHeadParts || m == 11;
  const bool daiza = IsDaiza() != 0;

  auto entry = std::make_unique<CKouzai>();
  entry->KouzaiType = steel->KouzaiType;
  // The pitch is stored before the bar is chosen, because the bar is looked up by this value.
  m_JoukenSekou.KapplerPitch = j->KapplerPitch;
  const double pitch = m_JoukenSekou.KapplerPitch;
  if (steel->TankaTani == 0) {
    entry->Kouzai = steel->KouzaiM;
    entry->Kouzai.Nagasa = 1.0;
    entry->Kouzai.Tani = "m";
  } else if (steel->TankaTani == 1 && m != 6) {
    // Picks the bar whose length equals the pitch within 0.00001: a pitch of 2.0 takes the 2.0 bar
    // and passes over 2.5. Without a match the entry keeps its initial steel data.
    for (const CDataKouzai& bar : steel->KouzaiHon) {
      if (std::fabs(bar.Nagasa - pitch) < 0.00001) {
        entry->Kouzai = bar;
        entry->Kouzai.Tani = "本";
        break;
      }
    }
  }
  if (entry->Kouzai.Tanka == -1) {
    entry->Kouzai.Tanka = 0;
    entry->Kouzai.Nagasa = talcost::NO_VALUE;
  }

  // Slot, source material and whether the method takes it.
  struct Source {
    // The two indexes address different arrays: slot goes to GetZairyou of the entry, fuzoku to
    // the steel's Fuzoku and to Parts.
    int slot;
    int fuzoku;
    bool open;
  };
  const Source sources[] = {
      {CKouzai::kBitDosya, CTankaKouzai::kBitDosya, true},
      {CKouzai::kBitGanban, CTankaKouzai::kBitGanban, true},
      {CKouzai::kKappler, CTankaKouzai::kKappler, true},
      {CKouzai::kSheath, CTankaKouzai::kSheath, !noSheath},
      {CKouzai::kSpacer, CTankaKouzai::kSpacer, true},
      {CKouzai::kNut, CTankaKouzai::kNut, !noHeadParts},
      {CKouzai::kPlate, CTankaKouzai::kPlate, !noPlate},
      {CKouzai::kBuhin1, CTankaKouzai::kBuhin1, !noHeadParts},
      {CKouzai::kBuhin2, CTankaKouzai::kBuhin2, !noHeadParts},
      {CKouzai::kBuhin3, CTankaKouzai::kBuhin3, !noHeadParts},
      {CKouzai::kDaiza, CTankaKouzai::kDaiza, !noHeadParts && daiza},
      {CKouzai::kHeadCap, CTankaKouzai::kHeadCap, !noHeadCap},
      {CKouzai::kBousei, CTankaKouzai::kBousei, !noBousei},
  };
  for (const Source& s : sources) {
    CDataZairyou& slot = *entry->GetZairyou(s.slot);
    const CDataZairyou& material = steel->Fuzoku[s.fuzoku];
    if (s.open && material.Tanka != -1)
      slot = material;
    else
      slot.Tanka = 0;
  }
  // For method 0 the parts replace what the steel supplied, even where a part has no price: a
  // steel spacer at 500 with a part at -1 ends at 0. The open flags need no second look, since for
  // method 0 only the pedestal can be closed, and that is tested here.
  if (m == 0 && parts) {
    for (const Source& s : sources) {
      CDataZairyou& slot = *entry->GetZairyou(s.slot);
      if (s.slot != CKouzai::kDaiza || daiza) slot = parts->Parts[s.fuzoku];
      if (slot.Tanka == -1) slot.Tanka = 0;
    }
  }
  // The unique_ptr frees the entry if an earlier step throws; release hands it to m_JoukenSekou.
  m_JoukenSekou.AddKouzai(entry.release());
}
