// The estimate base's view of the construction quantities and the counts and
// texts of couplers, spacers and scaffolding.
#include "estimate/model/gaisan_base.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {
// The construction methods whose spacers are counted by length classes.
constexpr int kKohoSpacer35 = 2;
// Under this method both pitch texts are empty and spacers are counted by bar length, not by
// pitch.
constexpr int kKohoNonFrame = 6;
// Tolerance of the length classes of the spacer counts.
constexpr double kSpacerTol = 1e-9;
}  // namespace

int CGaisanBase::GetDansuu() const { return m_pJoukenSekou ? m_pJoukenSekou->ArySakkoutyou.GetSize() : 0; }

CSakkoutyou* CGaisanBase::GetSakkoutyou(int tier) const {
  return m_pJoukenSekou ? m_pJoukenSekou->GetSakkoutyou(tier) : nullptr;
}

int CGaisanBase::GetKouzaiType(int tier) const { return m_pJoukenSekou ? m_pJoukenSekou->GetKouzaiType(tier) : -1; }

CDataKouzai* CGaisanBase::GetDataKouzai(int tier) const {
  CKouzai* entry = m_pJoukenSekou ? m_pJoukenSekou->GetKouzaiEntry(tier) : nullptr;
  return entry ? &entry->Kouzai : nullptr;
}

CDataZairyou* CGaisanBase::GetDataZairyou(int material, int tier) const {
  if (material < 0 || material >= CKouzai::kSlotCount || !m_pJoukenSekou) return nullptr;
  CKouzai* entry = m_pJoukenSekou->GetKouzaiEntry(tier);
  if (!entry) return nullptr;
  // Tested after the entry, so a tier without a steel entry gets null even for the shared pipe
  // record.
  if (material == CKouzai::kPipe) return &m_pJoukenSekou->TyuunyuuPipe;
  return entry->GetZairyou(material);
}

double CGaisanBase::GetDosituL(int kind, double zenL) const {
  return m_pJoukenSekou ? m_pJoukenSekou->GetDosituL(kind, zenL) : 0.0;
}

double CGaisanBase::GetDosituL10(int kind, double zenL) const {
  return m_pJoukenSekou ? m_pJoukenSekou->GetDosituL10(kind, zenL) : 0.0;
}

// Missing quantities give NO_VALUE here but 0.0 in GetTotalL and GetDosituL, so a caller must test
// this result before calculating with it.
double CGaisanBase::GetTotalLB(int kind) const { return m_pJoukenSekou ? m_pJoukenSekou->GetTotalLB(kind) : NO_VALUE; }

double CGaisanBase::GetTotalLB10(int kind) const {
  return m_pJoukenSekou ? m_pJoukenSekou->GetTotalLB10(kind) : NO_VALUE;
}

double CGaisanBase::GetTotalL() const { return m_pJoukenSekou ? m_pJoukenSekou->GetTotalL() : 0.0; }
double CGaisanBase::GetTotalL10() const { return m_pJoukenSekou ? m_pJoukenSekou->GetTotalL10() : 0.0; }
double CGaisanBase::GetMaxL() const { return m_pJoukenSekou ? m_pJoukenSekou->GetMaxL() : 0.0; }
double CGaisanBase::GetSigmaLB10() const { return m_pJoukenSekou ? m_pJoukenSekou->GetSigmaLB10() : NO_VALUE; }
int CGaisanBase::GetHanDansuu() const { return m_pJoukenSekou ? m_pJoukenSekou->GetHanDansuu() : 0; }
double CGaisanBase::GetSakkoukei() const { return m_pJoukenSekou ? m_pJoukenSekou->Sakkoukei : NO_VALUE; }
double CGaisanBase::GetKapplerPitch() const { return m_pJoukenSekou ? m_pJoukenSekou->KapplerPitch : NO_VALUE; }
double CGaisanBase::GetSpacerPitch() const { return m_pJoukenGaisan ? m_pJoukenGaisan->SpacerPitch : NO_VALUE; }

int CGaisanBase::CalcKappler(double length, int) const {
  // A bar exactly one pitch long has no joint.
  return RoundKingaku((length - 0.001) / GetKapplerPitch());
}

CString CGaisanBase::GetKapplerPitchMoji() const {
  if (m_pJoukenGaisan && m_pJoukenGaisan->KohoType == kKohoNonFrame) return CString();
  return Format("%.3lfmピッチ", GetKapplerPitch());
}

int CGaisanBase::CalcSpacer(double length) const {
  const int koho = m_pJoukenGaisan ? m_pJoukenGaisan->KohoType : 0;
  // From 3.5 m up three spacers, below that two; the tolerance keeps a length that arithmetic left
  // a hair under 3.5 in the upper class.
  if (koho == kKohoSpacer35) return (length - 3.5 >= -kSpacerTol) ? 3 : 2;
  if (koho == kKohoNonFrame) {
    // The longest class is tested first: 8.0 m gives 4, 6.0 m gives 3 and 5.0 m gives 2.
    if (length - 8.0 >= -kSpacerTol) return 4;
    if (length - 5.5 >= -kSpacerTol) return 3;
    return 2;
  }
  // One spacer more than the whole pitches, and at least two: 5 m at a 2 m pitch gives 3, 1 m
  // gives 0 + 1, raised to 2. The sum is taken in 64 bits so that adding 1 cannot overflow an int.
  const long long n = static_cast<long long>(RoundKingaku(length / GetSpacerPitch())) + 1;
  return n < 2 ? 2 : static_cast<int>(n);
}

CString CGaisanBase::GetSpacerPitchMoji() const {
  const int koho = m_pJoukenGaisan ? m_pJoukenGaisan->KohoType : 0;
  if (koho == kKohoSpacer35 || koho == kKohoNonFrame) return CString();
  return Format("%.3lfmピッチ", GetSpacerPitch());
}

double CGaisanBase::GetTotalAsibaArea() const {
  if (!m_pJoukenGaisan) return NO_VALUE;
  switch (m_pJoukenGaisan->AsibaKeisan) {
    case 0: {
      const double perTier = m_pJoukenGaisan->AsibaMenseki;
      if (perTier == NO_VALUE) return NO_VALUE;
      // Four tiers of 1.23 give 49.2, rounded to 49; no tiers give 0, not NO_VALUE.
      return f8_45(GetDansuu() * perTier * 10.0, 1.0);
    }
    case 1: {
      const double area = m_pJoukenSekou ? m_pJoukenSekou->GetTotalAsibaArea() : NO_VALUE;
      if (area == NO_VALUE) return NO_VALUE;
      // An area of 12.346 gives 123.46, kept to one decimal as 123.5.
      return f8_45(area * 10.0, 0.1);
    }
    default:
      return NO_VALUE;
  }
}
