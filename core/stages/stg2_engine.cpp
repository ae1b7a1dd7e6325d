/*
 * Keeps the stage-2 settings and owns the trial arrangements, thickness candidates and material
 * ranges that go with them. Construction and Init both run through Clear, which sets the defaults
 * and empties the owned lists. Copying is layered: assignment takes a narrower set, CopySettings
 * adds the other settings, Copy appends the material ranges, and CopyHokyoResArray carries the
 * results separately. Result calls are passed to the result list and give a neutral answer while
 * there is none. Drawing and the slope check ask the case for its ground at each call.
 */
#include "core/stages/stg2_engine.h"

#include <algorithm>
#include <iterator>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/format.h"
#include "platform/core/not_built.h"

namespace {

// The ground the areas lie on: the case's active planned ground line.
CShape* PlannedGround(CCase* c) { return c != nullptr ? c->GetActiveShape(SHAPE_PLANNED_GROUND) : nullptr; }

}  // namespace

// ---- Construction ----

CStg2Engine::CStg2Engine() { Clear(); }

CStg2Engine::~CStg2Engine() {
  // The lists hold raw pointers, so their elements must be deleted explicitly. The ranges go here,
  // and DeleteResultAll takes both the arrangements and the thickness candidates.
  ResetMatName();
  // Non-virtual on purpose: the list is freed here.
  CStg2Engine::DeleteResultAll();
}

void CStg2Engine::Init() { Clear(); }

// Many members have no initialiser in the class, so this gives them their first value during
// construction; a new member without one needs a line here. ResultArray does start as null in the
// class, which lets DeleteResultAll test it even on the first call.
void CStg2Engine::Clear() {
  KankakuFrom = KankakuTo = KankakuPitch = NO_VALUE;
  KankakuNini = 0;
  // Three spacings are offered and the last two places stay unset. KankakuNini is 0 at this point,
  // so the list takes no part until the list mode is switched on.
  const double list[5] = {1.0, 1.2, 1.5, NO_VALUE, NO_VALUE};
  std::copy(std::begin(list), std::end(list), KankakuList);
  // The row counts are integers, so -1 marks them as not set where the neighbouring ranges use
  // NO_VALUE.
  DanFrom = DanTo = DanPitch = -1;
  KakudoFrom = KakudoTo = KakudoPitch = NO_VALUE;
  KakudoChokkaku = 0;
  UtnKatamuki = 0;
  UtnKatamukiKakudo = 15.0;
  UtnKakudoMin = 5.0;
  TateMode = 0;
  TateBairitu = 1.0;
  TateKotei = NO_VALUE;
  NagasaMode = 0;
  NagasaOld = NO_VALUE;
  MarumeOn = 1;
  MarumeTani = 0.5;
  YochoVal = 0.1;
  YochoOn = 0;
  for (int& v : TaisyoSuberi) v = 1;
  L2Saiteki = 0;
  LFrom = LTo = LPitch = NO_VALUE;
  Lmin = 2.0;
  L2From = L2To = L2Pitch = NO_VALUE;
  L2min = NO_VALUE;
  HaitiKousei = 0;

  UseFushoku = 0;
  SakukouSelect = 1;
  SakukouVal = NO_VALUE;
  Kyodo = NO_VALUE;
  for (double& v : Futyaku) v = NO_VALUE;
  UseParts = 0;
  PartsSelect = -1;
  PartsHani = 0;
  PartsHaniY1 = PartsHaniY2 = NO_VALUE;
  SckId = -1;
  for (double& v : Fsa) v = NO_VALUE;
  Myu = NO_VALUE;
  Ramda = NO_VALUE;
  TypeSendan = 1;
  AlfaType = 0;
  TeikoType = 0;
  HikitomeType = 1;
  HikinukiType = 0;
  FixedAlfa = NO_VALUE;
  FixedAlfaCenterSlide = NO_VALUE;

  NnfKokaAlpha = NO_VALUE;
  NnfNValue = -1;
  NnfSoilType = 0;
  NnfTableSet = 0;
  NnfFaiIndex = 0;
  Lmax = 99.9;
  NnfSiteiKeisu = 0;
  NnfUseFixedAlfa = 0;
  HokyoHosei = 0;
  HoseiAngle = -10.0;
  NnfChokkaku = 1;
  NnfKakudo = NO_VALUE;
  for (double& v : NnfIdoatu) v = NO_VALUE;
  NnfChokkakuKakudo = NO_VALUE;
  for (int& v : NnfDansuu) v = 0;
  for (double& v : NnfAlphaAdj) v = NO_VALUE;
  for (double& v : NnfAlpha) v = NO_VALUE;
  NnfCurIdoatu = NnfCurAlphaAdj = NnfCurAlpha = NO_VALUE;
  NnfChanged = 0;
  NnfTryAll = 0;

  ResultFilterFs = 1;
  ResultFilterHan = 1;
  for (int& v : SortKey) v = 0;

  HanAtumiListInit();
  Incident.Init();
  ClearAreaData();
  ResetMatName();
  DeleteResultAll();
}

void CStg2Engine::HanAtumiListInit() {
  // The items are deleted before the list drops its pointers, since nothing could reach them
  // afterwards. Pointers obtained from GetHanAtumi are invalid from here on.
  for (HanAtumiItem* item : HanAtumiList) delete item;
  HanAtumiList.RemoveAll();
}

void CStg2Engine::DeleteResultAll() {
  if (ResultArray != nullptr) {
    // The arrangements go first, while the list can still reach them, then the list itself.
    // Setting the pointer to null makes a second call skip this block and lets IsResultEmpty
    // report true. Arrangement pointers taken earlier must not be used any more.
    ResultArray->DeleteItemAll();
    delete ResultArray;
    ResultArray = nullptr;
  }
  HanAtumiListInit();
}

// ---- Copying ----

void CStg2Engine::CopySettings(const CStg2Engine& s) {
  // The assignment's narrower set, then everything else that is kept.
  *this = s;
  // The settings from here down are not touched by plain assignment. A new setting has to be added
  // to one of the two functions, or Copy will leave the destination's old value in place.
  std::copy(std::begin(s.TaisyoSuberi), std::end(s.TaisyoSuberi), TaisyoSuberi);
  L2Saiteki = s.L2Saiteki;
  LFrom = s.LFrom;
  LTo = s.LTo;
  LPitch = s.LPitch;
  Lmin = s.Lmin;
  L2From = s.L2From;
  L2To = s.L2To;
  L2Pitch = s.L2Pitch;
  L2min = s.L2min;
  HaitiKousei = s.HaitiKousei;

  UseParts = s.UseParts;
  PartsSelect = s.PartsSelect;
  PartsHani = s.PartsHani;
  PartsHaniY1 = s.PartsHaniY1;
  PartsHaniY2 = s.PartsHaniY2;
  FixedAlfaCenterSlide = s.FixedAlfaCenterSlide;

  NnfKokaAlpha = s.NnfKokaAlpha;
  NnfNValue = s.NnfNValue;
  NnfSoilType = s.NnfSoilType;
  NnfTableSet = s.NnfTableSet;
  NnfFaiIndex = s.NnfFaiIndex;
  Lmax = s.Lmax;
  NnfSiteiKeisu = s.NnfSiteiKeisu;
  NnfUseFixedAlfa = s.NnfUseFixedAlfa;
  HokyoHosei = s.HokyoHosei;
  ZeroHosei = s.ZeroHosei;
  HoseiAngle = s.HoseiAngle;
  NnfChokkaku = s.NnfChokkaku;
  NnfKakudo = s.NnfKakudo;
  std::copy(std::begin(s.NnfIdoatu), std::end(s.NnfIdoatu), NnfIdoatu);
  NnfChokkakuKakudo = s.NnfChokkakuKakudo;
  std::copy(std::begin(s.NnfDansuu), std::end(s.NnfDansuu), NnfDansuu);
  std::copy(std::begin(s.NnfAlphaAdj), std::end(s.NnfAlphaAdj), NnfAlphaAdj);
  std::copy(std::begin(s.NnfAlpha), std::end(s.NnfAlpha), NnfAlpha);
  NnfCurIdoatu = s.NnfCurIdoatu;
  NnfCurAlphaAdj = s.NnfCurAlphaAdj;
  NnfCurAlpha = s.NnfCurAlpha;
  NnfChanged = s.NnfChanged;
  NnfTryAll = s.NnfTryAll;

  ResultFilterFs = s.ResultFilterFs;
  ResultFilterHan = s.ResultFilterHan;
  // The third key keeps the destination's value: keys {1, 0, 2} copied over from {3, 1, 0} become
  // {3, 1, 2}, and SortSerial then sorts with that mix.
  SortKey[0] = s.SortKey[0];
  SortKey[1] = s.SortKey[1];
  Incident = s.Incident;
}

void CStg2Engine::Copy(CStgEngineBase* base) {
  // The cast gives null for a null base as well as for an engine of another stage, and in both
  // cases nothing is changed.
  auto* src = dynamic_cast<CStg2Engine*>(base);
  // Appending its own ranges to itself would only double them.
  if (src == nullptr || src == this) return;
  CopySettings(*src);
  // Each range is cloned because both engines delete their own. Ranges already here stay in front:
  // two of them plus three from src make five, so a caller that wants src's ranges alone must call
  // ResetMatName first.
  for (CKikakuHani* r : src->KikakuHaniList) {
    if (r != nullptr) KikakuHaniList.Add(new CKikakuHani(*r));
  }
}

// The default memberwise assignment would copy the ResultArray pointer, and both destructors would
// then delete the same list. This version leaves the owned lists of the destination as they are.
CStg2Engine& CStg2Engine::operator=(const CStg2Engine& s) {
  if (this == &s) return *this;
  KankakuFrom = s.KankakuFrom;
  KankakuTo = s.KankakuTo;
  KankakuPitch = s.KankakuPitch;
  KankakuNini = s.KankakuNini;
  std::copy(std::begin(s.KankakuList), std::end(s.KankakuList), KankakuList);
  DanFrom = s.DanFrom;
  DanTo = s.DanTo;
  DanPitch = s.DanPitch;
  KakudoFrom = s.KakudoFrom;
  KakudoTo = s.KakudoTo;
  KakudoPitch = s.KakudoPitch;
  KakudoChokkaku = s.KakudoChokkaku;
  UtnKatamuki = s.UtnKatamuki;
  UtnKatamukiKakudo = s.UtnKatamukiKakudo;
  UtnKakudoMin = s.UtnKakudoMin;
  TateMode = s.TateMode;
  TateBairitu = s.TateBairitu;
  TateKotei = s.TateKotei;
  NagasaMode = s.NagasaMode;
  NagasaOld = s.NagasaOld;
  MarumeOn = s.MarumeOn;
  MarumeTani = s.MarumeTani;
  YochoVal = s.YochoVal;
  YochoOn = s.YochoOn;
  for (int i = 0; i < AREA_COUNT; ++i) Area[i] = s.Area[i];
  UseFushoku = s.UseFushoku;
  SakukouSelect = s.SakukouSelect;
  SakukouVal = s.SakukouVal;
  Kyodo = s.Kyodo;
  std::copy(std::begin(s.Futyaku), std::end(s.Futyaku), Futyaku);
  SckId = s.SckId;
  std::copy(std::begin(s.Fsa), std::end(s.Fsa), Fsa);
  Myu = s.Myu;
  Ramda = s.Ramda;
  TypeSendan = s.TypeSendan;
  AlfaType = s.AlfaType;
  TeikoType = s.TeikoType;
  HikitomeType = s.HikitomeType;
  HikinukiType = s.HikinukiType;
  FixedAlfa = s.FixedAlfa;
  return *this;
}

void CStg2Engine::CopyHokyoResArray(CStg2Engine* src) {
  if (src == nullptr || src == this) return;
  // The list is created before src's own list is tested, so IsResultEmpty gives false afterwards
  // even when src had no results.
  if (ResultArray == nullptr) ResultArray = new CHokyoResArray;
  ResultArray->CopyObject(src->ResultArray);
  if (src->ResultArray == nullptr) return;
  const int n = std::min(ResultArray->GetSize(), src->ResultArray->GetSize());
  for (int i = 0; i < n; ++i) {
    CHokyoPattern* to = ResultArray->GetAt(i);
    const CHokyoPattern* from = src->ResultArray->GetAt(i);
    // The registered flag is set pair by pair by index, which relies on the copies standing in the
    // same order as their sources. GetRegisteredHkPattern depends on this flag. The smaller of the
    // two sizes bounds the loop, so neither list is read past its end.
    if (to != nullptr && from != nullptr) to->SetRegist(from->GetRegist());
  }
}

// ---- Result list ----

CHokyoPattern* CStg2Engine::GetSelectedHkPattern() const { return GetSelectResultPtr(); }

CHokyoPattern* CStg2Engine::GetResultAt(int i) const {
  return ResultArray != nullptr ? ResultArray->GetHokyoPtn(i) : nullptr;
}

int CStg2Engine::GetResultCount() const { return ResultArray != nullptr ? ResultArray->GetSize() : 0; }

void CStg2Engine::SetSelectResult(int i) {
  if (ResultArray != nullptr) ResultArray->SetSelectResult(i);
}

int CStg2Engine::GetSelectResultId() const {
  return ResultArray != nullptr ? ResultArray->GetSelectResultId() : -1;
}

CHokyoPattern* CStg2Engine::GetSelectResultPtr() const {
  return ResultArray != nullptr ? ResultArray->GetSelectResultPtr() : nullptr;
}

void CStg2Engine::SortCalcResult(int key, int order, int model) {
  if (ResultArray != nullptr) ResultArray->SortCalcResult(key, order, model);
}

void CStg2Engine::SortSerial() { SortCalcResult(SortKey[0], SortKey[1], SortKey[2]); }

CHokyoPattern* CStg2Engine::GetRegisteredHkPattern() const {
  if (ResultArray == nullptr) return nullptr;
  // With several registered arrangements the first in the current list order wins, so sorting the
  // list can change the answer.
  for (CHokyoPattern* p : *ResultArray)
    if (p != nullptr && p->GetRegist() != 0) return p;
  return nullptr;
}

// ---- Areas ----

void CStg2Engine::ClearAreaData() {
  for (int i = 0; i < AREA_COUNT; ++i) {
    // The reset comes first so that it cannot undo the name and priority set after it. Area 0
    // becomes "範囲 1" with priority 1, and the ten priorities start out distinct.
    Area[i].InitData();
    Area[i].Name = Format("範囲 %d", i + 1);
    Area[i].Priority = i + 1;
  }
}

void CStg2Engine::SetAreaSetting(int i, CHokyoArea* a) {
  if (i < 0 || i >= AREA_COUNT || a == nullptr) return;
  Area[i] = *a;
}

CHokyoArea* CStg2Engine::GetAreaPtrFromID(int i) {
  if (i < 0 || i >= AREA_COUNT) return nullptr;
  // The pointer leads into the engine's own array: changes made through it take effect at once,
  // and the caller must not delete it.
  return &Area[i];
}

int CStg2Engine::GetAreaIdFromPrioryNum(int p) const {
  for (int i = 0; i < AREA_COUNT; ++i)
    if (Area[i].Priority == p + 1) return i;
  return -1;
}

void CStg2Engine::DrawArea(ViewInf* view, bool flag) {
  CShape* ground = PlannedGround(GetCasePtr());
  for (const CHokyoArea& a : Area) a.Draw(view, ground, flag);
}

void CStg2Engine::Draw(ViewInf* view, bool flag) {
  DrawArea(view, flag);
  // The arrangement is drawn after the areas, so it lies over them.
  if (CHokyoPattern* p = GetSelectResultPtr()) p->Draw(view, GetCasePtr(), true, true);
}

bool CStg2Engine::CheckSlideUpper() {
  CCase* c = GetCasePtr();
  CShape* ground = PlannedGround(c);
  for (const CHokyoArea& a : Area) {
    if (a.Priority != 1) continue;
    // An area without a rising direction has nothing to compare and passes before the case is
    // looked at. False comes solely from a real mismatch, such as an area rising to the right in a
    // case whose slope rises to the left.
    if (a.IsVertical(ground) || a.IsHorizontality(ground)) return true;
    // Without a case there is no slope to compare with.
    if (c == nullptr) return true;
    return a.IsRightUpper(ground) == c->IsRightUpper();
  }
  return true;
}

// ---- Dialogs ----

void CStg2Engine::KikaiJouhouDlgShow() {
  if (CCase* c = GetCasePtr()) c->KikaiJouhouDlgShow();
}

void CStg2Engine::ZairyouDlgShow() {
  if (CCase* c = GetCasePtr()) c->ZairyouDlgShow();
}

// ---- Material ranges ----

CKikakuHani* CStg2Engine::GetKikakuHani(int i) const {
  if (i < 0 || i >= KikakuHaniList.GetSize()) return nullptr;
  return KikakuHaniList.GetAt(i);
}

void CStg2Engine::ResetMatName() {
  for (CKikakuHani* r : KikakuHaniList) delete r;
  KikakuHaniList.RemoveAll();
}

int CStg2Engine::AddMatName(const char* kind, const char* material, const char* first, const char* last) {
  // A null text is stored as an empty one, and IsUseableMatName converts its arguments the same
  // way, so a range added with a null kind is found again with a null kind.
  return KikakuHaniList.Add(new CKikakuHani(kind ? kind : "", material ? material : "", first ? first : "",
                                            last ? last : ""));
}

int CStg2Engine::IsUseableMatName(const char* kind, const char* material, CString* first, CString* last) const {
  const CString k = kind ? kind : "";
  const CString m = material ? material : "";
  for (const CKikakuHani* r : KikakuHaniList) {
    // Kind and material must both match exactly. The search stops at the first hit, so a later
    // range with the same pair is never reported.
    if (r == nullptr || r->GetSyubetu() != k || r->GetZaisitu() != m) continue;
    if (first != nullptr) *first = r->GetYobikei1();
    if (last != nullptr) *last = r->GetYobikei2();
    return 1;
  }
  return 0;
}

void CStg2Engine::CheckKohoType(int methodType, CKikaku* catalogue) {
  if (KikakuHaniList.GetSize() == 0 || catalogue == nullptr) return;
  const CKikakuHani* first = KikakuHaniList.GetAt(0);
  const CKikakuSyu* kind = catalogue->GetSyubetu(first->GetSyubetu());
  const CKikakuZai* material = kind ? kind->GetZaisitu(first->GetZaisitu()) : nullptr;
  // An unknown material or a method number outside the table leaves the ranges alone. The bounds
  // must be tested before the number is used as an index into m_nKoho below.
  if (material == nullptr || methodType < 0 || methodType >= CKikakuZai::kKohoCount) return;
  // A material that the new method may not use takes every range with it.
  if (material->m_nKoho[methodType] == 0) ResetMatName();
}

int CStg2Engine::GetKouzaiType(CKikaku* catalogue, int i) {
  const CKikakuHani* r = GetKikakuHani(i);
  if (r == nullptr || catalogue == nullptr) return -1;
  // The type is looked up with the first nominal diameter of the range; the last one has no
  // influence.
  return catalogue->GetKouzaiType(r->GetSyubetu(), r->GetZaisitu(), r->GetYobikei1());
}
