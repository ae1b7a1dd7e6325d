// Facing manager: life cycle, storage, the method mapping, queries and the condition check.
#include "facing/check/han_manager.h"

#include "platform/core/archive.h"
#include "platform/core/ui.h"

CHanManager::CHanManager() { Clear(); }

void CHanManager::Clear() {
  m_Jouken.InitData();
  m_JoukenCalc.InitData();
  m_Tikei.RemoveAll();
}

int CHanManager::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    m_Jouken.Serialize(ar, version);
    m_JoukenCalc.Serialize(ar, version);
    return 1;
  }
  // Reading goes into copies, and the members are assigned only after both reads have returned, so
  // an exception on the way leaves both sets as they were. The copies start from the present sets,
  // so a field that the read does not touch keeps its present value.
  CHanJouken input(m_Jouken);
  CHanJouken calc(m_JoukenCalc);
  input.Serialize(ar, version);
  calc.Serialize(ar, version);
  m_Jouken = input;
  m_JoukenCalc = calc;
  return 1;
}

void CHanManager::Copy(const CHanManager* other) {
  if (!other || other == this) return;
  m_Jouken = other->m_Jouken;
  m_JoukenCalc = other->m_JoukenCalc;
}

namespace {

// The facing kind a construction method binds, or -1 for methods that bind none.
int BoundKind(int kohoType) {
  // Types 0 and 4 have no case here and give -1 like an unknown number; SetKohoType deals with
  // those two before it calls this.
  switch (kohoType) {
    case 1: return 18;   // HDネット工法
    case 2: return 8;    // LL補強土工法
    case 3: return 22;   // SERAC工法
    case 5: return 9;    // クモの巣ネット工法
    case 6: return 21;   // ノンフレーム工法
    case 7: return 19;   // プレストネット工法
    case 8: return 20;   // ユニットネット工法
    case 9: return 24;   // パワーネット工法
    case 10: return 25;  // ＧＴＦ受圧板工法
    case 11: return 28;  // ESネット工法
    case 12: return 31;  // イーグルホールド工法
    case 13: return 32;  // ウッド筋工法（鉄筋挿入型）
    case 14: return 37;  // HALUパネル工法
    default: return -1;
  }
}

// Kinds that belong to a method of their own and fall back to the cast frame
// under the general methods.
bool IsMethodKind(int kind) {
  // This list has to match the kinds BoundKind returns. A kind added there but not here would
  // survive a change back to a general method.
  switch (kind) {
    case 8: case 9: case 18: case 19: case 20: case 21: case 22:
    case 24: case 25: case 28: case 31: case 32: case 37:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Changes the input set only; the calculation set keeps its kind and flags.
void CHanManager::SetKohoType(int kohoType) {
  CHanJouken& j = m_Jouken;
  if (kohoType == 0 || kohoType == 4) {
    // A kind chosen freely survives: 18 becomes 0, while a kind outside the list stays.
    if (IsMethodKind(j.m_nKindHan)) j.m_nKindHan = 0;
    j.m_Niji.m_bJiban = 0;
    return;
  }
  const int kind = BoundKind(kohoType);
  // An unknown type leaves the conditions untouched.
  if (kind < 0) return;
  j.m_nKindHan = kind;
  j.m_bCalc = kohoType == 6 ? 0 : 1;
  // Written for each bound method, so the flag of a type 7 does not linger after a change to, say,
  // type 1.
  j.m_Niji.m_bJiban = (kohoType == 7 || kohoType == 8) ? 1 : 0;
  if (kohoType == 10) j.m_bToTd = 0;
}

bool CHanManager::CheckKoho(int kohoType) const {
  const int kind = BoundKind(kohoType);
  // A type without a bound kind accepts whatever is chosen; type 1 accepts kind 18 alone.
  return kind < 0 || m_Jouken.m_nKindHan == kind;
}

int CHanManager::IsCalc(int input) const { return input != 0 ? m_Jouken.m_bCalc : m_JoukenCalc.m_bCalc; }

int CHanManager::GetKindHan() const { return m_JoukenCalc.m_nKindHan; }

int CHanManager::GetYokoSpan() const { return m_JoukenCalc.GetJoukenFrm()->m_nYokoSpan; }

double CHanManager::GetHariU(double span, double limit) const {
  return m_JoukenCalc.GetJoukenFrm()->GetHariU(span, limit);
}

double CHanManager::GetHariD(double span, double limit) const {
  return m_JoukenCalc.GetJoukenFrm()->GetHariD(span, limit);
}

double CHanManager::GetHariL(double span) const { return m_JoukenCalc.GetJoukenFrm()->GetHariL(span); }

double CHanManager::GetHariR(double span) const { return m_JoukenCalc.GetJoukenFrm()->GetHariR(span); }

int CHanManager::GetGaisanKasanOption() const { return m_JoukenCalc.m_Niji.m_Llh.OpKasan; }

int CHanManager::GetGaisanKasanJumoku() const { return m_JoukenCalc.m_Niji.m_Llh.Jumoku; }

int CHanManager::GetGaisanType() const { return m_JoukenCalc.m_Niji.m_Llh.LlType; }

int CHanManager::GetGaisanPsnType() const { return m_JoukenCalc.m_Niji.m_Psn.WireType; }

int CHanManager::CheckHanJouken() {
  const CString msg = m_Jouken.CheckInputData(m_pDBNiji);
  if (!msg.IsEmpty()) {
    AfxMessageBox(msg + "\n「のり面工の条件設定」にて値を確認してください。");
    return 0;
  }
  // Kind 19, the prest net, has a further check of its own, run only once the general one has
  // passed; its return value goes to the caller as it is.
  if (m_Jouken.m_nKindHan == 19) return m_Jouken.CheckHanPsnJouken();
  return 1;
}
