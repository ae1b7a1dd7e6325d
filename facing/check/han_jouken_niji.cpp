/*
 * Holds the extra inputs of the secondary-product facings, one row per product family, plus the
 * ground-bearing values that apply to every facing kind. Storing writes all rows, while loading
 * takes only those the given version contains. The input check looks only at the row of the facing
 * kind passed in, first for completeness and then for values the later calculation cannot work
 * with.
 */
#include "facing/check/han_jouken_niji.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CHanJoukenNiji::InitData() {
  m_Llh.InitData();
  m_Kmn.InitData();
  m_Hdn.InitData();
  m_Psn.InitData();
  m_Pwn.InitData();
  m_Gtf.InitData();
  m_Svl.InitData();
  m_bJiban = 0;
  m_dQa = NO_VALUE;
}

int CHanJoukenNiji::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  // Only loading branches off here; storing always writes the full current layout.
  if (!store && version < 725) {
    Serialize7(ar, version);
    return 1;
  }
  m_Llh.Serialize(ar, version);
  m_Kmn.Serialize(ar, version);
  m_Hdn.Serialize(ar, version);
  m_Psn.Serialize(ar, version);
  if (store || version >= 804) m_Pwn.Serialize(ar, version);
  if (store || version >= 910) m_Gtf.Serialize(ar, version);
  if (store || version >= 1145) m_Svl.Serialize(ar, version);
  // For older versions CHanJouken reads these two from its own part and sets them here afterwards.
  if (store || version >= 914) {
    Field(ar, m_bJiban);
    Field(ar, m_dQa);
  }
  return 1;
}

void CHanJoukenNiji::Serialize7(CArchive& ar, int version) {
  // This layout has only one value of the LL row, so the tree option is cleared instead of keeping
  // an earlier setting.
  Field(ar, m_Llh.OpKasan);
  m_Llh.Jumoku = 0;
  m_Kmn.Serialize(ar, version);
  m_Hdn.Serialize(ar, version);
  if (version >= 716) m_Psn.Serialize(ar, version);
}

namespace {

// The values the checks divide by or step the slip angles with: zero or less
// would make a quotient infinite or an angle loop endless, so such a row
// counts as not entered.
bool Positive(double v) { return v != NO_VALUE && v > 0.0; }

bool NetUsable(const CDataNet& net, const CDataNetAmi& ami) {
  return Positive(net.AlphaPitch) && Positive(ami.SafetyF);
}

bool PwnUsable(const CDataPwn& p) {
  // TMarume matters only while TMode is 0; in other modes it may stay empty.
  return Positive(p.BetaPitch) && Positive(p.m_Ami.GammaR) && (p.TMode != 0 || Positive(p.TMarume));
}

bool GtfUsable(const CDataGtf& g) {
  // With the option off, none of these values is asked for.
  if (g.NakanukeOn != 1) return true;
  return Positive(g.SuberiD) && Positive(g.GammaMg) && Positive(g.GammaBg) && Positive(g.Cgt) && Positive(g.Bgt);
}

// Only a custom panel needs its own A.
bool SvlUsable(const CDataSvl& s) { return s.Custom == 0 || Positive(s.A); }

}  // namespace

CString CHanJoukenNiji::CheckInputData(int kindHan) const {
  static const char* const kGradient = "崩壊土塊の検討勾配が、のり面の勾配を超えています。";
  switch (kindHan) {
    case 9:
      if (!m_Kmn.IsValid() || !NetUsable(m_Kmn, m_Kmn.m_Ami))
        return "クモの巣ネット工法の 崩壊土の中抜け または 高強度ネット の条件が入力されていません。";
      // The slope must be strictly steeper than the start angle: 45 against 45 is refused too. The
      // comparison comes after the validity tests, so it never works on values not entered.
      if (!(m_Kmn.KoubaiTheta > m_Kmn.AlphaStart)) return kGradient;
      break;
    case 18:
      if (!m_Hdn.IsValid() || !NetUsable(m_Hdn, m_Hdn.m_Ami))
        return "HDネット工法の 崩壊土の中抜け または HDネット の条件が入力されていません。";
      if (!(m_Hdn.KoubaiTheta > m_Hdn.AlphaStart)) return kGradient;
      break;
    case 19:
      if (!m_Psn.IsValid()) return "プレストネット工法の条件が入力されていません。";
      break;
    case 22:
      if (!m_Svl.IsValid() || !SvlUsable(m_Svl)) return "SERAC工法の任意パネル規格が設定されていません。";
      break;
    case 24:
      if (!m_Pwn.IsValid() || !PwnUsable(m_Pwn))
        return "パワーネット工法の 作用力・崩壊土の中抜け・高強度ネット の条件が入力されていません。";
      if (!(m_Pwn.KoubaiTheta > m_Pwn.BetaStart)) return kGradient;
      break;
    case 25:
      if (!m_Gtf.IsValid() || !GtfUsable(m_Gtf)) return "ＧＴＦ受圧板工法の条件が入力されていません。";
      break;
    // Other kinds have nothing to check here, kind 8 included, although it has a row of its own.
    default:
      break;
  }
  return "";
}
