// The defaults a case takes when the user picks a construction method: the
// stage-2 arrangement and design conditions, some stage-1 and stage-4
// settings, the reference sources of the default values and the sources
// selectable for the method, and the text naming the member arrangement.
#include <algorithm>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"

namespace {

// The further condition value that most methods clear.
void ClearCondSpare(CStg2Engine& e) { e.SetFixedAlfaCenterSlide(NO_VALUE); }

// Total length rounded to half metres.
void RoundHalfMetre(CStg2Engine& e) {
  e.MarumeOn = 1;
  e.MarumeTani = 0.5;
}

// The length is stored even when the switch is off: DefKouhouNEXCO passes 0 with 0.1, so YochoVal
// holds 0.1 while YochoOn is 0.
void SetExtra(CStg2Engine& e, int on, double length) {
  e.YochoOn = on;
  e.YochoVal = length;
}

// Vertical spacing tied to the horizontal one.
void SetTiedSpacing(CStg2Engine& e, double ratio) {
  e.TateMode = 0;
  e.TateBairitu = ratio;
}

// Each caller passes its own method code as a literal, the same number as its case in DefKouhou
// (DefKouhouSVL 3, DefKouhouHAL 14), so the two must change together.
void DefaultAreas(CStg2Engine& e, int method) {
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) e.GetAreaPtrFromID(i)->DefaultDataSiteiKoho(method);
}

// The result key keeps out overhanging slips and abnormal values and writes
// no values on the contour map.
void QuietKey(CRepEngine* engine) {
  // A missing engine and an engine without a key both end as a null key, so callers can pass what
  // a getter returns without checking it.
  CRepKey* key = engine ? engine->GetRepKey() : nullptr;
  if (!key) return;
  key->m_bExclOverhang = 1;
  key->m_bExclAbnormal = 1;
  key->m_bShowValue = 0;
}

// The key and the flag are stored before SortSerial is called. A null engine is skipped.
void SortResults(CRepEngine* engine, int key, int flag) {
  if (!engine) return;
  engine->SetSortNum(key);
  engine->SetSortFlg(flag);
  engine->SortSerial(0);
}

// Fills list (length n) with -1, then with values from its start.
void FillList(int* list, int n, std::initializer_list<int> values) {
  // The caller's array must have room for n entries, and values may hold at most n, since neither
  // is checked here. With n = 7 and {0, 1, 4} the list becomes 0, 1, 4, -1, -1, -1, -1.
  std::fill(list, list + n, -1);
  std::copy(values.begin(), values.end(), list);
}

// The range matches the cases of DefKouhou and the 15 rows of kSources. A further method needs all
// three extended, or its code would index past the table or be refused.
bool IsMethod(int code) { return code >= 0 && code <= 14; }

}  // namespace

// ---- Choice of method ----

void CCase::DefKouhou() {
  // m_kohoType must already hold the new method. The clearing comes first, so that the method's
  // function sets its values on a case already emptied.
  DefKouhouInit();
  switch (m_kohoType) {
    case 0: DefKouhouNEXCO(); break;
    case 1: DefKouhouHDN(); break;
    case 2: DefKouhouLLH(); break;
    case 3: DefKouhouSVL(); break;
    case 4: DefKouhouSNL(); break;
    case 5: DefKouhouKMN(); break;
    case 6: DefKouhouNNF(); break;
    case 7: DefKouhouPSN(); break;
    case 8: DefKouhouUTN(); break;
    case 9: DefKouhouPWN(); break;
    case 10: DefKouhouGTF(); break;
    case 11: DefKouhouESN(); break;
    case 12: DefKouhouEGH(); break;
    case 13: DefKouhouWDS(); break;
    case 14: DefKouhouHAL(); break;
    default: break;
  }
  // Both managers get the code even when the switch knew no such method. In that case no defaults
  // are set, and DefSyutten leaves the sources as they are.
  m_esty.SetKohoType(m_kohoType);
  m_han.SetKohoType(m_kohoType);
  DefSyutten();
}

// Also used without a change of method: by NormalizeKouhou, and by CheckHanOld when an older file
// holds an outdated facing kind.
void CCase::DefKouhouInit() {
  SetTypeFixGround(0);
  EmptyAllResult(2);
}

// It is enough for one manager to refuse the method: the case is then cleared and both are given
// the code again, so that they agree with m_kohoType. Unlike DefKouhou, this leaves the design
// conditions and the reference sources alone.
void CCase::NormalizeKouhou() {
  if (m_esty.CheckKoho(m_kohoType) && m_han.CheckKoho(m_kohoType)) return;
  DefKouhouInit();
  m_esty.SetKohoType(m_kohoType);
  m_han.SetKohoType(m_kohoType);
}

// No case of DefKouhou leads here. The material names are reset before the one bar is added.
void CCase::DefKouhouRR() {
  SetModel(0);
  m_stg2.ResetMatName();
  m_stg2.AddMatName("ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D22", "D22");
}

// ---- Reference sources ----

void CCase::DefSyutten() {
  // Fsp, τp, Fsa, τc, μ, D, Kh.
  static const int kSources[15][7] = {
      {0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 3, 1, 0, 0},  {2, 1, 1, 2, 0, 5, 1},
      {0, 2, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 2, 0, 0}, {0, 0, 0, 4, 0, 2, 0},  {0, 0, 0, 0, 0, 3, 0},
      {0, 0, 0, 0, 3, 4, 0},  {0, 0, 0, 0, -1, 0, 0}, {0, 0, 0, 0, 4, 0, 0}, {0, 3, 0, 0, 5, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 0},
  };
  // Guards the table index below: an unknown method keeps the sources it had.
  if (!IsMethod(m_kohoType)) return;
  // The columns must stay in the order of the assignments. Method 3 reads {2, 1, 1, 2, 0, 5, 1}:
  // Fsp 2, τp 1, Fsa 1, τc 2, μ 0, D 5, Kh 1. Each default must also be among the sources the
  // matching list function offers: method 8 takes D 4, and SetSyuttenDList offers 0, 1 and 4.
  // Method 9 has -1 for μ because no source is offered.
  const int* s = kSources[m_kohoType];
  m_syuttenFsp = s[0];
  m_syuttenTauP = s[1];
  m_syuttenFsa = s[2];
  m_syuttenTauC = s[3];
  m_syuttenMyu = s[4];
  m_syuttenD = s[5];
  m_syuttenKh = s[6];
}

// The list needs four entries. A known method gives 0, 1, 2, -1; an unknown one gives -1
// throughout.
void CCase::SetSyuttenFspList(int* list) {
  FillList(list, 4, {});
  if (IsMethod(m_kohoType)) FillList(list, 4, {0, 1, 2});
}

// The entries are source numbers, not positions: {0, 1, 3} puts source 3 at index 2. The first
// fill is what an unknown method is left with, as the default branch adds nothing for it.
void CCase::SetSyuttenTaupList(int* list) {
  FillList(list, 4, {});
  switch (m_kohoType) {
    case 0: case 3: case 6: case 7: case 14: FillList(list, 4, {0, 1, 2, 3}); break;
    case 4: FillList(list, 4, {2}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 4, {0, 1, 3});
      break;
  }
}

// Differs from the τp list for method 4, which gets {0, 1, 3} here but just source 2 there.
void CCase::SetSyuttenFsaList(int* list) {
  FillList(list, 4, {});
  switch (m_kohoType) {
    case 0: case 3: case 6: case 7: case 14: FillList(list, 4, {0, 1, 2, 3}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 4, {0, 1, 3});
      break;
  }
}

// The list needs five entries.
void CCase::SetSyuttenTaucList(int* list) {
  FillList(list, 5, {});
  switch (m_kohoType) {
    case 2: FillList(list, 5, {3}); break;
    case 3: case 7: FillList(list, 5, {0, 1, 2}); break;
    case 6: FillList(list, 5, {4}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 5, {0, 1});
      break;
  }
}

// The list needs six entries.
void CCase::SetSyuttenMyuList(int* list) {
  FillList(list, 6, {});
  switch (m_kohoType) {
    case 2: FillList(list, 6, {1}); break;
    case 5: FillList(list, 6, {2}); break;
    case 8: FillList(list, 6, {3}); break;
    // Needs a case of its own, because the default branch would offer source 0. It goes with the
    // -1 for μ in kSources.
    case 9: break;  // no selectable μ source
    case 10: FillList(list, 6, {4}); break;
    case 11: FillList(list, 6, {5}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 6, {0});
      break;
  }
}

// The list needs seven entries, the size of the arrays that the estimate dialogs pass in.
void CCase::SetSyuttenDList(int* list) {
  FillList(list, 7, {});
  switch (m_kohoType) {
    case 3: FillList(list, 7, {5}); break;
    case 6: FillList(list, 7, {2}); break;
    case 7: FillList(list, 7, {3}); break;
    case 8: FillList(list, 7, {0, 1, 4}); break;
    case 14: FillList(list, 7, {6}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 7, {0, 1});
      break;
  }
}

// The list needs eleven entries. DefSyutten sets no default for this group.
void CCase::SetSyuttenEstyList(int* list) {
  FillList(list, 11, {});
  switch (m_kohoType) {
    case 0: case 2: case 13: FillList(list, 11, {0, 1, 2, 5}); break;
    case 3: FillList(list, 11, {0}); break;
    case 4: FillList(list, 11, {4}); break;
    case 6: FillList(list, 11, {6}); break;
    case 8: FillList(list, 11, {7}); break;
    case 11: FillList(list, 11, {8}); break;
    case 12: FillList(list, 11, {9}); break;
    case 14: FillList(list, 11, {10}); break;
    default:
      if (IsMethod(m_kohoType)) FillList(list, 11, {0, 1, 2});
      break;
  }
}

// Unlike the other lists, this one does not depend on the method and has no -1 after its values;
// the caller provides two entries.
void CCase::SetSyuttenKhList(int* list) {
  list[0] = 0;
  list[1] = 1;
}

// ---- Arrangement ----

bool CCase::IsKohoTidoriA() const { return m_stg2.HaitiKousei != 0; }

// Form 1 gives "(千鳥配置)", form 2 "補強材は千鳥配置とする。", and other forms the bare name.
CString CCase::GetKohoHaitiText(int form) const {
  CString head;
  CString tail;
  if (form == 1) {
    head = "(";
    tail = ")";
  } else if (form == 2) {
    head = "補強材は";
    tail = "とする。";
  }
  const char* layout = nullptr;
  // The arrangement set in stage 2 goes before the method: method 8 reads 千鳥配置 while HaitiKousei
  // is not 0, and 正方配置 once it is 0.
  if (IsKohoTidoriA()) {
    layout = "千鳥配置";
  } else {
    switch (m_kohoType) {
      case 8: layout = "正方配置"; break;
      case 11: case 12: case 13: layout = "格子配置"; break;
      case 14: layout = "長方形配置"; break;
      // Returning here keeps the brackets or the sentence from being put around nothing.
      default: return CString();
    }
  }
  return head + layout + tail;
}

// ---- Defaults of each method ----

void CCase::DefKouhouNEXCO() {
  // As in the other methods' functions, a setting not named here keeps the value the engine held
  // before; this one leaves Ramda and KakudoChokkaku alone.
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetTypeSendan(1);
  // The facing check borrows this μ through LentMyu, so the value set here reaches its conditions
  // too.
  e.SetMyu(NO_VALUE);
  e.SetHikinukiType(0);
  e.HaitiKousei = 0;
  SetTiedSpacing(e, 1.0);
  SetExtra(e, 0, 0.1);
}

void CCase::DefKouhouHDN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetMyu(0.7);
  e.SetRamda(0.7);
  e.SetHikinukiType(0);
  e.SetTypeSendan(1);
  e.KakudoChokkaku = 1;
  SetTiedSpacing(e, 2.0);
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.15);
  ClearCondSpare(e);
  SetModel(0);
}

void CCase::DefKouhouLLH() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetRamda(0.7);
  e.SetHikinukiType(0);
  e.SetTypeSendan(1);
  e.SetMyu(NO_VALUE);
  e.KakudoChokkaku = 1;
  // The five spacings are listed one by one because their steps are uneven (0.1 up to 1.5, then
  // 0.5). DefKouhouPSN, whose steps are even, sets a range and a pitch instead.
  e.KankakuNini = 1;
  const double spacings[5] = {1.2, 1.3, 1.4, 1.5, 2.0};
  std::copy(spacings, spacings + 5, e.KankakuList);
  e.HaitiKousei = 0;
  e.NagasaMode = 0;
  e.LFrom = 2.0;
  e.LTo = 5.0;
  SetExtra(e, 0, 0);
  SetTiedSpacing(e, 1.0);
  ClearCondSpare(e);
}

// Reaches beyond the stage-2 engine: it also sets the stage-4 steps, the result keys of stages 1,
// 3 and 4, and the slip groups of stage 1.
void CCase::DefKouhouSVL() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetKyodo(24.0);
  e.SetFutyaku(0, 1.6);
  e.SetFutyaku(1, 2.4);
  e.SetFutyaku(2, 2.4);
  e.SetFsa(0, 2.0);
  e.SetFsa(1, 1.5);
  e.SetFsa(2, 1.5);
  e.SetMyu(1.0);
  e.SetRamda(0.7);
  e.SetHikinukiType(1);
  e.SetTypeSendan(1);
  e.SetTeikoType(0);
  e.SetHikitomeType(1);
  e.KakudoChokkaku = 1;
  // The vertical spacing is a fixed value here, so TateKotei is set and not the ratio that
  // SetTiedSpacing writes.
  e.TateMode = 1;
  e.TateKotei = 1.2;
  e.HaitiKousei = 0;
  e.NagasaMode = 1;
  e.L2From = 2.0;
  e.L2To = 10.0;
  e.L2Pitch = 0.5;
  e.Lmin = 3.0;
  e.Lmax = 10.0;
  SetExtra(e, 0, 0);
  e.TaisyoSuberi[0] = 1;
  e.TaisyoSuberi[1] = 0;
  e.TaisyoSuberi[2] = 0;
  e.SortKey[0] = 14;
  e.SortKey[1] = 0;
  SetSuiatu1(1);
  DefaultAreas(e, 3);

  // Construction stage: slope cut on; each of the three excavation steps of
  // type 1 with a slope length of 0.6 m.
  GetStg4RepEng()->SetSelArcSet(2);
  m_stg4.SetKatan(1);
  for (int i = 0; i < 3; ++i) {
    m_stg4.SetTypeKussaku(i, 1);
    m_stg4.SetSyanaga(i, 0.6);
  }
  for (CRepEngine* engine : {GetStg1RepEng(), GetStg3RepEng(), GetStg4RepEng()}) QuietKey(engine);
  SortResults(GetStg1RepEng(), 8, 1);
  SortResults(GetStg3RepEng(), 9, 0);
  // Slip group C starts unregistered: its values, marks and surface go.
  m_stg1.ClearEnkoABC(false, false, true, true);
}

// The same values as DefKouhouNEXCO, with Ramda set as well.
void CCase::DefKouhouSNL() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetRamda(0.7);
  e.SetTypeSendan(1);
  e.SetMyu(NO_VALUE);
  e.SetHikinukiType(0);
  e.HaitiKousei = 0;
  SetTiedSpacing(e, 1.0);
  SetExtra(e, 0, 0.1);
}

void CCase::DefKouhouKMN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetMyu(0.7);
  e.SetRamda(0.7);
  e.SetHikinukiType(0);
  e.SetTypeSendan(1);
  e.SetHikitomeType(1);
  e.KakudoChokkaku = 1;
  SetTiedSpacing(e, 2.0);
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.1);
  ClearCondSpare(e);
  RoundHalfMetre(e);
  SetModel(0);
}

void CCase::DefKouhouNNF() {
  CStg2Engine& e = m_stg2;
  // With this switch on, the estimate takes the single value 50.0 for the drill hole, and
  // specifications with differing holes no longer stop CheckGaisanJouken.
  e.SetSakukouSelect(1);
  e.SetSakukouVal(50.0);
  e.SetAlfaType(3);
  e.SetTypeSendan(0);
  e.SetTeikoType(0);
  e.SetKyodo(24.0);
  e.SetFutyaku(0, 1.6);
  e.SetFutyaku(2, 2.4);
  e.SetZeroHosei(1);
  e.SetHokyoHosei(1);
  e.SetHoseiAngle(-10.0);
  // Not a fixed default: the angle already held is rounded and written back, so the result depends
  // on what was set before.
  e.SetFixedAlfa(CUnitFilter::RoundUnit(e.GetFixedAlfa(), 61));
  e.KakudoChokkaku = 0;
  e.HaitiKousei = 0;
  e.L2min = 1.0;
  e.Lmin = 2.0;
  e.Lmax = 99.9;
  e.NnfTryAll = 0;
  SetExtra(e, 1, 0.17);
  ClearCondSpare(e);
  RoundHalfMetre(e);
  SetKeisanSiki(1);
  DefaultAreas(e, 6);
  // Slip groups B and C start unregistered: their values, marks and
  // surfaces go.
  m_stg1.ClearEnkoABC(false, true, true, true);
}

void CCase::DefKouhouPSN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetMyu(1.0);
  e.SetRamda(0.7);
  e.SetHikinukiType(1);
  e.SetTypeSendan(1);
  // From 1.5 to 2.0 in steps of 0.1, with the free list of DefKouhouLLH switched off.
  e.KankakuFrom = 1.5;
  e.KankakuTo = 2.0;
  e.KankakuPitch = 0.1;
  e.KankakuNini = 0;
  e.KakudoChokkaku = 1;
  SetTiedSpacing(e, 1.0);
  e.HaitiKousei = 0;
  SetExtra(e, 1, 0.14);
  ClearCondSpare(e);
  DefaultAreas(e, 7);
}

void CCase::DefKouhouUTN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  // Stored but not used by the estimate while the selection above is 0; the holes of the
  // specifications count then.
  e.SetSakukouVal(50.0);
  e.SetAlfaType(0);
  e.SetRamda(0.7);
  e.SetTypeSendan(1);
  e.SetHikitomeType(1);
  e.SetMyu(NO_VALUE);
  e.SetHikinukiType(0);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.1);
  ClearCondSpare(e);
  RoundHalfMetre(e);
  SetModel(0);
  DefaultAreas(e, 8);
}

// μ is not set, in keeping with method 9 having no selectable source for it; the engine keeps the
// value it held.
void CCase::DefKouhouPWN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetRamda(0.7);
  e.SetHikinukiType(1);
  e.SetTypeSendan(1);
  e.SetHikitomeType(1);
  e.KakudoChokkaku = 1;
  SetTiedSpacing(e, 2.0);
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.1);
  ClearCondSpare(e);
  RoundHalfMetre(e);
  SetModel(0);
  // Stage 4 gets the same type as stage 2 above, so a change to one probably concerns the other.
  m_stg4.SetHikinukiType(1);
}

void CCase::DefKouhouGTF() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetMyu(NO_VALUE);
  e.SetHikinukiType(0);
  e.SetRamda(0.7);
  e.SetTypeSendan(1);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 0;
  SetExtra(e, 1, 0.15);
  ClearCondSpare(e);
  SetModel(0);
}

void CCase::DefKouhouESN() {
  CStg2Engine& e = m_stg2;
  e.SetSakukouSelect(0);
  e.SetAlfaType(0);
  e.SetMyu(0.7);
  e.SetRamda(0.7);
  e.SetTypeSendan(1);
  e.SetHikitomeType(1);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.1);
  ClearCondSpare(e);
  RoundHalfMetre(e);
  SetModel(0);
  DefaultAreas(e, 11);
}

// Leaves the drill hole selection, the Alfa type, μ and the shear and pull-out types as they were.
// With HaitiKousei 0, GetKohoHaitiText names the layout 格子配置.
void CCase::DefKouhouEGH() {
  CStg2Engine& e = m_stg2;
  e.SetRamda(0.7);
  e.SetHikitomeType(1);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 0;
  SetExtra(e, 1, 0.15);
  ClearCondSpare(e);
  SetModel(0);
  DefaultAreas(e, 12);
}

void CCase::DefKouhouWDS() {
  CStg2Engine& e = m_stg2;
  e.SetRamda(0.7);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 1;
  SetTiedSpacing(e, 1.0);
  SetExtra(e, 1, 0.1);
  ClearCondSpare(e);
}

void CCase::DefKouhouHAL() {
  CStg2Engine& e = m_stg2;
  // Sets the value without touching the selection, so whether the estimate uses 90.0 depends on
  // the selection already held.
  e.SetSakukouVal(90.0);
  e.SetAlfaType(0);
  e.SetMyu(1.0);
  e.SetRamda(0.7);
  e.SetHikinukiType(1);
  e.SetTypeSendan(1);
  e.KakudoChokkaku = 1;
  e.HaitiKousei = 1;
  SetExtra(e, 1, 0.2);
  ClearCondSpare(e);
  SetModel(0);
  DefaultAreas(e, 14);
}
