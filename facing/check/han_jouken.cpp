// Facing conditions: factory values, storage, the input check and the force chain.
#include "facing/check/han_jouken.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "facing/products/han_db_niji.h"
#include "facing/dialogs/han_teigen_notice_dlg.h"
#include "platform/core/numfix.h"

using talverd::DropInts;
using talverd::Field;

namespace {
// Converts the angles, which are kept in degrees, to radians for CalcTd_Dash.
constexpr double kPi = 3.1415926536;
}

// Also run by the constructor, so a new object and a reset one hold the same values. NO_VALUE
// stands for an angle or coefficient not entered yet, which is different from 0.
void CHanJouken::InitData() {
  m_bCalc = 0;
  m_nSenTd2 = 0;
  m_nSenTd3 = 0;
  m_bToTd = 0;
  m_bHosei = 0;
  m_dZeta = NO_VALUE;
  m_dPsi = NO_VALUE;
  m_dMyu = NO_VALUE;
  m_nKindHan = 0;
  m_nReserve = 1;
  m_Use.InitData();
  m_Waku.InitData();
  m_Daik.InitData();
  m_Rtf.InitData();
  m_Niji.InitData();
  m_bKasetu = 0;
  m_bQuake = 0;
  m_nSenTo2 = 0;
  m_nSenTo3 = 0;
  m_nSenTdQuake2 = 0;
  m_nSenTdQuake3 = 0;
  m_nOldParts = 0;
}

// The version steers only the reading here; when storing it is merely handed on to the members'
// own Serialize.
int CHanJouken::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    Store(ar, version);
    return 1;
  }
  // Read into a copy, so that values an older layout lacks keep theirs and a
  // failed read changes nothing.
  CHanJouken read(*this);
  // Serialize7 covers two older layouts, 700 to 729 and everything below 700.
  if (version >= 730)
    read.Load(ar, version);
  else
    read.Serialize7(ar, version);
  *this = read;
  return 1;
}

// The fields every layout from 700 on begins with, stored and read alike.
void CHanJouken::HeadFields(CArchive& ar) {
  // The order of these calls is the file format. A field added or moved here would shift every
  // later value in documents from version 700 on.
  Field(ar, m_bCalc);
  Field(ar, m_nSenTd2);
  Field(ar, m_nSenTd3);
  Field(ar, m_bToTd);
  Field(ar, m_bHosei);
  Field(ar, m_dZeta);
  Field(ar, m_dPsi);
  Field(ar, m_dMyu);
  Field(ar, m_nKindHan);
  Field(ar, m_nReserve);
}

// Must write the same sequence that Load reads for the newest versions (1208 and up). m_nOldParts
// is left out because Load takes nothing from the stream for it after 1106.
void CHanJouken::Store(CArchive& ar, int version) {
  HeadFields(ar);
  Field(ar, m_bKasetu);
  Field(ar, m_bQuake);
  Field(ar, m_nSenTo2);
  Field(ar, m_nSenTo3);
  Field(ar, m_nSenTdQuake2);
  Field(ar, m_nSenTdQuake3);
  m_Use.Serialize(ar, version);
  m_Waku.Serialize(ar, version);
  m_Daik.Serialize(ar, version);
  m_Rtf.Serialize(ar, version);
  m_Niji.Serialize(ar, version);
}

// Versions 730 and later.
void CHanJouken::Load(CArchive& ar, int version) {
  HeadFields(ar);
  // Up to 913 the ground-bearing check was kept here.
  const bool oldJiban = version <= 913;
  // These two values come before m_bKasetu in the stream but belong to m_Niji, so they wait in
  // locals. From 914 on CHanJoukenNiji::Serialize reads them itself, so each version takes them
  // from one place only.
  int jiban = 0;
  double qa = NO_VALUE;
  if (oldJiban) {
    jiban = ar.ReadInt();
    qa = ar.ReadDouble();
  }
  Field(ar, m_bKasetu);
  // Fields behind a version test keep the value this object already had. Reading version 900, for
  // example, fills m_nSenTo2 and m_nSenTo3 but leaves m_bQuake and the two earthquake selections
  // alone.
  if (version >= 1208) Field(ar, m_bQuake);
  // Set to 0 outside the range instead of being kept, so an option from a previously loaded
  // document cannot linger: version 1106 reads an int, version 1107 reads nothing and gives 0.
  m_nOldParts = (version >= 762 && version <= 1106) ? ar.ReadInt() : 0;
  if (version >= 804) {
    Field(ar, m_nSenTo2);
    Field(ar, m_nSenTo3);
  }
  if (version >= 1208) {
    Field(ar, m_nSenTdQuake2);
    Field(ar, m_nSenTdQuake3);
  }
  m_Use.Serialize(ar, version);
  m_Waku.Serialize(ar, version);
  m_Daik.Serialize(ar, version);
  if (version >= 761) m_Rtf.Serialize(ar, version);
  m_Niji.Serialize(ar, version);
  if (oldJiban) {
    m_Niji.m_bJiban = jiban;
    m_Niji.m_dQa = qa;
  }
}

// Versions below 730.
void CHanJouken::Serialize7(CArchive& ar, int version) {
  m_nOldParts = 0;
  if (version >= 700) {
    HeadFields(ar);
    // Between 700 and 729 the bearing values likewise follow the head fields, and are handed to
    // m_Niji once its own part has been read.
    const int jiban = ar.ReadInt();
    const double qa = ar.ReadDouble();
    if (version >= 716) Field(ar, m_bKasetu);
    m_Use.Serialize(ar, version);
    m_Waku.Serialize(ar, version);
    // Before 715 there is no trapezoid block in the stream, so those conditions go back to factory
    // values instead of keeping the current ones.
    if (version >= 715)
      m_Daik.Serialize(ar, version);
    else
      m_Daik.InitData();
    m_Niji.Serialize(ar, version);
    m_Niji.m_bJiban = jiban;
    m_Niji.m_dQa = qa;
    return;
  }
  // Below 700 the cast-frame conditions were part of this block.
  CHanJoukenWaku& w = m_Waku;
  Field(ar, m_bCalc);
  Field(ar, m_nSenTd2);
  Field(ar, m_nSenTd3);
  Field(ar, m_bToTd);
  Field(ar, m_bHosei);
  // Read only to move the stream on, then cleared: documents below 700 always load with the
  // correction off, although ζ and ψ are still taken over.
  m_bHosei = 0;
  Field(ar, m_dZeta);
  Field(ar, m_dPsi);
  Field(ar, m_nKindHan);
  if (version >= 550) Field(ar, w.m_nZairyou);
  if (version >= 553) Field(ar, w.m_nKeisan);
  Field(ar, m_nReserve);
  // This layout holds a single LL value, placed among the frame fields, so it goes straight into
  // the row without the row's own Serialize.
  if (version >= 420) Field(ar, m_Niji.m_Llh.OpKasan);
  // Older documents get 1 here, not the factory value 0.
  if (version >= 550)
    Field(ar, w.m_bHaridasi);
  else
    w.m_bHaridasi = 1;
  Field(ar, w.m_nToubunpu);
  Field(ar, w.m_nBunpuTate);
  Field(ar, w.m_nBunpuYoko);
  w.m_Ouryoku.Serialize(ar, version);
  Field(ar, w.m_nSendanOuryoku);
  Field(ar, w.m_nScShiki);
  Field(ar, w.m_nSendanIti);
  Field(ar, w.m_dSendanX);
  Field(ar, w.m_nKoushiki);
  Field(ar, w.m_dHakonukiD);
  // A double and an int that no member takes; they must still be consumed, or every field after
  // them would be misread.
  ar.ReadDouble();
  DropInts(ar, 1);
  Field(ar, w.m_nYokoSpan);
  Field(ar, w.m_nHariModeU);
  Field(ar, w.m_nHariModeD);
  Field(ar, w.m_nHariModeL);
  Field(ar, w.m_nHariModeR);
  Field(ar, w.m_dHariRatioU);
  Field(ar, w.m_dHariRatioD);
  Field(ar, w.m_dHariRatioL);
  Field(ar, w.m_dHariRatioR);
  Field(ar, w.m_dHariLenU);
  Field(ar, w.m_dHariLenD);
  Field(ar, w.m_dHariLenL);
  Field(ar, w.m_dHariLenR);
  // μ follows the overhangs in this layout, not ζ and ψ as in HeadFields, which is why HeadFields
  // cannot be used here.
  Field(ar, m_dMyu);
  if (version >= 554) Field(ar, w.m_nHaitiMode);
  if (version >= 413) m_Use.Serialize(ar, version);
  if (version >= 551) w.m_AryWaku.Serialize(ar, version);
  if (version >= 553) {
    w.m_Anzen.Serialize(ar, version);
    w.m_Tokusei.Serialize(ar, version);
  }
  if (version >= 556) m_Niji.m_Kmn.Serialize(ar, version);
  m_Daik.InitData();
}

// Never returns null: every kind that is neither cast nor trapezoid frame gets the RT conditions,
// product kinds included. Callers therefore test the kind first, as IsSelect and CheckInputData
// do. The pointer refers to a member and lives only as long as this object.
CHanJoukenFrm* CHanJouken::GetJoukenFrm() {
  if (IsWaku()) return &m_Waku;
  if (IsDaik()) return &m_Daik;
  return &m_Rtf;
}

// The cast is harmless because the other overload only picks an address and changes nothing.
const CHanJoukenFrm* CHanJouken::GetJoukenFrm() const { return const_cast<CHanJouken*>(this)->GetJoukenFrm(); }

bool CHanJouken::IsSelectTyped(CHanDBNiji* db) const {
  // The candidates of kinds 8 and 19 are the product rows of the type chosen
  // in the condition row (LL type, prest-net type), which only the
  // secondary-product database knows: without it none is chosen.
  if (!db) return false;
  // Only kinds 8 and 19 may come here; any other kind would be compared with the prest-net type.
  const int type = m_nKindHan == 8 ? m_Niji.m_Llh.LlType : m_Niji.m_Psn.WireType;
  // Row i of the database and flag i of m_Use mean the same product, so both must keep the same
  // order.
  const int rows = db->GetNijiDataMax(m_nKindHan);
  for (int i = 0; i < rows; ++i)
    if (db->GetNijiData(m_nKindHan, i).IntPrm == type && m_Use.GetFlag(m_nKindHan, i) != 0) return true;
  return false;
}

// Frames look at their own section table, kinds 8 and 19 at the rows of the chosen type, all
// others at the flags in m_Use. The database is used only for kinds 8 and 19.
bool CHanJouken::IsSelect(CHanDBNiji* db) const {
  if (IsWaku() || IsDaik() || IsRtf()) return GetJoukenFrm()->IsSelect();
  if (m_nKindHan == 8 || m_nKindHan == 19) return IsSelectTyped(db);
  return m_Use.IsSelect(m_nKindHan);
}

CString CHanJouken::CheckInputData(CHanDBNiji* db) const {
  // Conditions that are switched off count as complete, whatever else is missing.
  if (m_bCalc == 0) return "";
  if (m_bHosei == 1 && (m_dZeta == NO_VALUE || m_dPsi == NO_VALUE))
    return "設計アンカー力の補正の横断方向 ζ または水平方向 ψ が入力されていません。";
  static const char* const kNoSpec = "のり面工の規格が選択されていません。";
  if (IsWaku() || IsDaik() || IsRtf()) {
    const CString msg = GetJoukenFrm()->CheckInputData();
    if (!msg.IsEmpty()) return msg;
  } else {
    // For kinds 8 and 19 a null database ends in the "no specification" message, because
    // IsSelectTyped then finds nothing.
    const bool selected = (m_nKindHan == 8 || m_nKindHan == 19) ? IsSelectTyped(db) : m_Use.IsSelect(m_nKindHan);
    if (!selected) return kNoSpec;
    const CString msg = m_Niji.CheckInputData(m_nKindHan);
    if (!msg.IsEmpty()) return msg;
  }
  // Applies to frames as well as products. For kind 19 the bearing capacity is demanded only with
  // wire type 0.
  if (m_Niji.m_bJiban != 0 && m_Niji.m_dQa == NO_VALUE && (m_nKindHan != 19 || m_Niji.m_Psn.WireType == 0))
    return "地盤の許容支持力が入力されていません。";
  return "";
}

// Opens a modal dialog when it stops, so it must run where user interface is allowed. It does not
// test the facing kind; that is left to the caller.
int CHanJouken::CheckHanPsnJouken() const {
  // The tolerance absorbs floating-point error in a typed 0.8: 0.8000001 passes, 0.79 brings up
  // the notice.
  if (m_Niji.m_Psn.WireType == 1 && !(std::fabs(m_dMyu - 0.8) < 1e-6)) {
    // The notice asking to switch off the T1pa option and to change μ.
    CHanTeigenNoticeDlg dlg;
    dlg.DoModal();
    return 0;
  }
  return 1;
}

// Td' = Td · cos ζ · cos ψ, rounded in steps of 0.001. With Td 100, ζ 60 and ψ 0 the product is
// about 50 before rounding. ζ and ψ must have been entered when the correction is on, which
// CheckInputData reports.
double CHanJouken::CalcTd_Dash(double Td) const {
  if (Td == NO_VALUE) return NO_VALUE;
  if (m_bHosei == 0) return Td;
  return RoundUp(std::cos(m_dPsi * kPi / 180.0) * (std::cos(m_dZeta * kPi / 180.0) * Td), 0.001);
}

// Takes the result of CalcTd_Dash. With m_bToTd at 1 the force passes through unchanged and μ is
// not used; otherwise Td' 100 with μ 0.7 gives about 70.
double CHanJouken::CalcTo(double TdDash) const {
  if (TdDash == NO_VALUE) return NO_VALUE;
  if (m_bToTd == 1) return TdDash;
  return RoundUp(TdDash * m_dMyu, 0.001);
}

// Any stage other than 2 counts as stage 3, and any quake value other than 1 as the normal case.
// SetSenTd maps its arguments the same way, so a value written is read back with the same
// arguments.
int CHanJouken::GetSenTd(int stage, int quake) const {
  if (stage == 2) return quake == 1 ? m_nSenTdQuake2 : m_nSenTd2;
  return quake == 1 ? m_nSenTdQuake3 : m_nSenTd3;
}

void CHanJouken::SetSenTd(int value, int stage, int quake) {
  if (stage == 2)
    (quake == 1 ? m_nSenTdQuake2 : m_nSenTd2) = value;
  else
    (quake == 1 ? m_nSenTdQuake3 : m_nSenTd3) = value;
}

int CHanJouken::GetSenTo(int stage) const { return stage == 2 ? m_nSenTo2 : m_nSenTo3; }

// Unlike Td, To has no separate selection for earthquakes; stages other than 2 again share the
// stage 3 field.
void CHanJouken::SetSenTo(int value, int stage) { (stage == 2 ? m_nSenTo2 : m_nSenTo3) = value; }
