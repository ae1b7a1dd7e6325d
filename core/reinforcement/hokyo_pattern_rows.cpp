// Editing the rows of a reinforcement pattern: the order along the ground,
// inserting a row, the intervals at the slip surfaces, the spec and parts
// packs set up from the catalogues, the settings of the stage engines and
// rebuilding rows at new lengths.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/numfix.h"

namespace {

// The test is exact: only the sentinel itself counts as unset, so zero and negative numbers are
// set values.
bool IsSet(double v) { return v != NO_VALUE; }

// The non-frame re-length gives up after this many steps (a member that
// never leaves the calculation area would otherwise grow without end).
constexpr int kMaxTrials = 100000;

// The extra length a new row gets: the first row's, else the engine's when
// it adds one.
double NewRowYotyo(const CHokyoPattern& p, CCase* c) {
  if (const CHokyozai* first = p.GetHokyozaiPtr(0)) return first->GetYotyoLength();
  const CStg2Engine* e = c ? c->GetStg2EnginePtr() : nullptr;
  return e && e->YochoOn ? e->YochoVal : 0.0;
}

}  // namespace

// Orders the rows by the length along the planned ground from its right or left end to each head,
// nearest first. With no case, no rows or no ground the order stays as it is.
void CHokyoPattern::Sort2(CCase* c, bool fromRight) {
  const int n = GetSize();
  if (n == 0 || !c) return;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground || ground->GetSize() == 0) return;
  CDPoint ref = fromRight ? ground->Right() : ground->Left();
  auto& rows = m_aryHokyozai.vec();
  // The keys are measured once, before any swap, so each later swap must move the key together
  // with its row.
  std::vector<double> key(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CDPoint top = rows[static_cast<size_t>(i)]->GetTopPoint();
    key[static_cast<size_t>(i)] = ground->GetKukanlength(&ref, &top, 1);
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
      bool swap;
      // Keys closer than 1e-7 count as the same place, and the higher head goes first. Keys 2.0
      // and 2.00000005 differ by 5e-8, so y decides.
      if (std::fabs(key[a] - key[b]) >= 1e-7) swap = key[a] > key[b];
      else swap = rows[b]->GetTopPoint().y > rows[a]->GetTopPoint().y;
      if (!swap) continue;
      std::swap(rows[a], rows[b]);
      std::swap(key[a], key[b]);
    }
  }
}

// totalLength covers the whole member: with 5.0 in all, 0.1 extra length and a 0.2 plate, the row
// is created with 4.7. A null return leaves the pattern unchanged.
CHokyozai* CHokyoPattern::InsertHk(int index, CCase* c, int /*unused*/, CDPoint top, double spacing,
                                   double totalLength, double angle, double sakkou) {
  if (!c) return nullptr;
  const double yotyo = NewRowYotyo(*this, c);
  double plate = c->GetStg2EnginePtr()->GetHanAtusa(c, this, &top);
  // An unset thickness must become zero here, or the sentinel would enter the subtraction below.
  if (!IsSet(plate)) plate = 0.0;
  CHokyozai* row = CHokyozai::CreateHkObject(c, 0, -1, top, angle, 0, totalLength - yotyo - plate, yotyo, plate, 0,
                                             0, 0, NO_VALUE);
  if (!row) return nullptr;
  row->SetSakkou(sakkou);
  row->SetYotyo(yotyo);
  row->SetKikakuPacList(&m_aryKikakuPac);
  row->SetPartsPacList(&m_aryPartsPac);
  row->SetKakudo(angle);
  row->SetSuiheiKankaku(spacing);
  // An index past the end appends (rather than leaving empty slots).
  m_aryHokyozai.InsertAt(std::clamp(index, 0, GetSize()), row);
  // The sort may move the new row away from index, so callers should find it by the returned
  // pointer.
  Sort2(c, c->IsRightUpper());
  MakeHkKukanAll(c);
  ++m_nDansuu;
  if (IsGaisan()) SetGaisanJoukenSekou(c);
  PresetAlpha(c);
  SetSyamenKoubai(c);
  return row;
}

// Stores in each row where its line from head to bottom crosses this slip surface. It must run
// again whenever a head, angle or length changes. If the case lacks the surface, the rows are left
// untouched.
void CHokyoPattern::MakeHkKukan(int slip, CCase* c) {
  if (!c || slip < 0 || slip >= CHokyozai::kSlipCount) return;
  CSpSuberi* surface = c->GetSuberi(slip);
  if (!surface) return;
  c->SetNoEffectZone();
  std::unique_ptr<CSpSuberiWork> work(surface->CreateDrawObj());
  for (CHokyozai* row : m_aryHokyozai) {
    CDPoint top = row->GetTopPoint();
    CDPoint bottom = row->GetBottomPoint();
    CDPoint cross;
    // A row without a usable crossing gets a default point, so the crossing of an earlier length
    // does not linger.
    if (!work || !top.IsValidPoint() || !bottom.IsValidPoint() || !work->GetCrossPoint(&top, &bottom, &cross, 1e-5))
      cross = CDPoint();
    row->SetKukakn(slip, cross, surface);
  }
  PresetAlpha(c);
}

void CHokyoPattern::MakeHkKukanAll(CCase* c) {
  for (int slip = 0; slip < 6; ++slip) MakeHkKukan(slip, c);
}

// When no row lies in the area the results stay at 0 and 9e32, so a minimum above the maximum
// means none was found.
void CHokyoPattern::GetLengthHanArea(CCase* c, int areaId, double& maxLength, double& minLength) {
  maxLength = 0.0;
  minLength = 9e32;
  if (!c) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  for (int j = 0; j < GetSize(); ++j) {
    if (e->GetHanAreaID(c, this, j, nullptr) != areaId) continue;
    const double L = m_aryHokyozai.GetAt(j)->GetTotalLength();
    maxLength = std::max(maxLength, L);
    minLength = std::min(minLength, L);
  }
}

// ---- Packs and settings ----

void CHokyoPattern::SetCalcParam(CCase* c, KikakuPac* pack, double spacing) {
  RemoveAllKikakuPac();
  // The list holds its own copy; the caller keeps the pack it passed in.
  if (pack) m_aryKikakuPac.Add(new KikakuPac(*pack));
  for (int i = 0; i < GetSize(); ++i) {
    CHokyozai* row = m_aryHokyozai.GetAt(i);
    row->SetKikakuPac(0, &m_aryKikakuPac);
    if (c) row->SetCalcParam(c, 0, spacing, i);
  }
}

// Replaces the parts pack with the one selected in the engine, then rebuilds the rows it applies
// to with that part's extra length.
void CHokyoPattern::SetPartsParam(CCase* c, CPartsPeculiar* parts, double hanAtusa) {
  RemoveAllPartsPac();
  if (!c || !parts) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int select = e->GetPartsSelect();
  if (!e->GetUseParts() || select == -1) return;
  CPartsPeculiarZai* part = parts->GetPartsPeculiarZai(select);
  if (!part) return;
  auto pack = std::make_unique<PartsPac>();
  pack->Zai = *part;
  const KikakuPac* spec = GetKikakuPacPtr(0);
  // The size is looked up by the steel type and m_dD of the first spec pack, so the spec packs
  // must be set up before this call.
  CPartsPeculiarKei* size = spec ? part->GetPartsPeculiarKei(spec->Kei.GetKouzaiType(), spec->Kei.m_dD) : nullptr;
  if (size) {
    pack->Kei = *size;
    pack->NoKei = 0;
  } else {
    pack->NoKei = 1;
  }
  // The pointer is released only after the list has taken it, so a failing Add does not leak the
  // pack.
  m_aryPartsPac.Add(pack.get());
  pack.release();

  double step = 0.001;
  if (e->MarumeOn) step = e->MarumeTani;
  bool rebuilt = false;
  for (CHokyozai* row : m_aryHokyozai) {
    row->SetPartsPacList(&m_aryPartsPac);
    const bool applies = e->IsPartsTekiyo(row->GetTopPoint().y) != 0;
    row->SetPartsPacIndex(applies ? 0 : -1);
    if (!applies || e->YochoOn != 1) continue;
    const double plate = IsSet(hanAtusa) ? hanAtusa : row->GetHanAtusa();
    // The new extra length must be set first, because the total below reads it back.
    row->SetYotyo(e->GetPartsYocho(select));
    double total = plate + row->GetYotyoLength() + row->GetLength();
    // Rounding goes up, so no part of the member is cut short: 0.2 + 0.15 + 4.5 = 4.85 becomes 4.9
    // with a step of 0.1.
    if (step > 0) total = RoundUp(total, step);
    row->ResetLength(c, row->GetSuiheiKankaku(), total, plate, nullptr);
    rebuilt = true;
  }
  if (rebuilt) SetSigmaLB();
}

void CHokyoPattern::SetStageSettings(CCase* c, int stage) {
  for (CHokyozai* row : m_aryHokyozai) row->SetStageSettings(c, stage);
}

// ---- New lengths ----

void CHokyoPattern::ResetLengthAngle(int row, CCase* c, int /*unused*/, double spacing, double totalLength,
                                     double angle, CDPoint* top) {
  CHokyozai* r = GetHokyozaiPtr(row);
  if (!r || !c) return;
  r->ResetLengthAngle(c, spacing, totalLength, angle, top);
  MakeHkKukanAll(c);
  PresetAlpha(c);
  SetSyamenKoubai(c);
}

// Rows beyond the end of the list keep their lengths. The crossings are renewed once, after the
// last row, since they depend on the new bottoms.
void CHokyoPattern::ResetLengthAll(CCase* c, const CArrayT<double>& totalLengths) {
  if (!c) return;
  for (int i = 0; i < GetSize(); ++i) {
    if (i >= totalLengths.GetSize()) break;
    CHokyozai* row = m_aryHokyozai.GetAt(i);
    row->ResetLengthAngle(c, row->GetSuiheiKankaku(), totalLengths.GetAt(i), NO_VALUE, nullptr);
  }
  MakeHkKukanAll(c);
  PresetAlpha(c);
  SetSyamenKoubai(c);
}

// Finds the length by trial on a copy, raises it if the fixed ground asks for more, and only then
// changes the real row.
void CHokyoPattern::ResetLengthAngleNNF(int row, CCase* c, int slip, double spacing, double totalLength,
                                        double angle, CDPoint* top) {
  CHokyozai* r = GetHokyozaiPtr(row);
  if (!r || !c) return;
  const CStg2Engine* e = c->GetStg2EnginePtr();
  const double step = e->MarumeTani;
  double total = totalLength;

  int condition = 0;
  // A quake case takes condition 1 only if the pattern's remark contains 地震; otherwise a nonzero
  // model gives 2, and the rest 0.
  if (c->IsQuake() && m_strRemark.Find("地震") >= 0) condition = 1;
  else if (c->GetModel() != 0) condition = 2;
  const double Pr = c->IsRepeatCase() ? c->GetRegPr(condition, slip) : c->GetSiteiPr(condition);

  // Lengthen a working copy step by step; a step that is not positive
  // cannot lengthen anything, so the search stops after one look.
  std::unique_ptr<CHokyoPattern> work(CopyObject(true));
  CHokyozai* w = work->GetHokyozaiPtr(row);
  for (int trial = 0; w && trial < kMaxTrials; ++trial) {
    w->ResetLengthAngleNNF(c, spacing, total, angle, top);
    work->MakeHkKukanAll(c);
    // The needed force comes from the whole working pattern, so the crossings must be renewed
    // before it at each trial.
    const double T = work->Calc_Tr_Need(Pr, slip, c);
    const double Pb = w->Calc_Pb(slip, condition, c);
    const double Pri = w->Calc_Pri(slip, c, T);
    const double Lb = w->GetBaseLength(slip);
    if (!(step > 0)) break;
    if (!IsSet(Pri) && IsSet(Lb) && Lb < 0.001) {
      // Not yet beyond the slip: on until the row leaves the calculation
      // area; an area without a bottom gives no such end, and the row then
      // grows no longer than the maximum length.
      const double areaBottom = c->GetAreaBottom();
      // The 0.0005 absorbs rounding: with Lmax 5.0 and step 0.5, a total of 4.5 may still grow to
      // 5.0, but 5.0 stops.
      if (IsSet(areaBottom) ? areaBottom > w->GetBottomPoint().y : total + step > e->Lmax + 0.0005) break;
    } else {
      // The search ends at the first length where Pb reaches Pri, and total keeps that length.
      if (!IsSet(Pri) || Pb >= Pri) break;
      if (!IsSet(Lb) || Lb + step > e->Lmax + 0.0005) break;
    }
    total += step;
  }
  work.reset();

  if (c->GetTypeFixGround() == 1 && c->GetFixGround()) {
    CDPoint start = r->GetTopPoint();
    // A given head replaces the present one only if it is valid and more than 0.001 away.
    if (top && top->IsValidPoint() && Hypot(top, &start) > 0.001) start = *top;
    const double sita = IsSet(angle) ? angle : r->GetSita();
    const double direction = CHokyozai::SitaToDirection(c, sita);
    CDPoint hit;
    if (c->GetFixGround()->GetCrossPoint(&start, direction, &hit, 0) && hit.IsValidPoint()) {
      const double yotyo = e->YochoOn ? e->YochoVal : 0.0;
      double L = Hypot(&start, &hit) + c->GetDistFixGround() + yotyo;
      if (step > 0) L = RoundUp(L, step);
      // The fixed ground can only lengthen the row: 3.42 + 0.5 + 0.1 = 4.02 rounds up to 4.5 with
      // step 0.5, which replaces 4.0 but not 5.0.
      if (L > total) total = L;
    }
  }
  r->ResetLengthAngleNNF(c, spacing, total, angle, top);
  MakeHkKukanAll(c);
  PresetAlpha(c);
  SetSyamenKoubai(c);
}
