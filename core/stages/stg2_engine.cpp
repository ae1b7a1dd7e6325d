// Stand-in definitions until the full stage-2 engine arrives: defaults of a
// fresh engine, no storage.
#include "core/stages/stg2_engine.h"

#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/not_built.h"

CStg2Engine::CStg2Engine() { Clear(); }

CStg2Engine::~CStg2Engine() {
  ResetMatName();
  DeleteResultAll();
}

void CStg2Engine::Serialize(CArchive&) { NotBuiltYet("第2ステージの保存"); }
void CStg2Engine::Init() { Clear(); }
void CStg2Engine::Copy(CStgEngineBase*) {}
void CStg2Engine::DeleteResultAll() {
  if (ResultArray) ResultArray->DeleteItemAll();
  delete ResultArray;
  ResultArray = nullptr;
}
void CStg2Engine::Draw(ViewInf*, bool) {}

void CStg2Engine::Clear() {
  KankakuFrom = KankakuTo = KankakuPitch = NO_VALUE;
  KankakuNini = 0;
  KankakuList[0] = 1.0;
  KankakuList[1] = 1.2;
  KankakuList[2] = 1.5;
  KankakuList[3] = KankakuList[4] = NO_VALUE;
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
  TaisyoSuberi[0] = TaisyoSuberi[1] = TaisyoSuberi[2] = 1;
  L2Saiteki = 0;
  LFrom = LTo = LPitch = NO_VALUE;
  Lmin = 2.0;
  L2From = L2To = L2Pitch = NO_VALUE;
  L2min = NO_VALUE;
  HaitiKousei = 0;
  Incident.Init();
  ClearAreaData();
  ResetMatName();
  UseFushoku = 0;
  SakukouSelect = 1;
  SakukouVal = NO_VALUE;
  Kyodo = NO_VALUE;
  Futyaku[0] = Futyaku[1] = Futyaku[2] = NO_VALUE;
  UseParts = 0;
  PartsSelect = -1;
  PartsHani = 0;
  PartsHaniY1 = PartsHaniY2 = NO_VALUE;
  SckId = -1;
  Fsa[0] = Fsa[1] = Fsa[2] = NO_VALUE;
  Myu = Ramda = NO_VALUE;
  TypeSendan = 1;
  AlfaType = 0;
  TeikoType = 0;
  HikitomeType = 1;
  HikinukiType = 0;
  FixedAlfa = FixedAlfaCenterSlide = NO_VALUE;
  NnfKokaAlpha = NO_VALUE;
  NnfNValue = -1;
  NnfSoilType = NnfTableSet = NnfFaiIndex = 0;
  Lmax = 99.9;
  NnfSiteiKeisu = NnfUseFixedAlfa = 0;
  HokyoHosei = 0;
  HoseiAngle = -10.0;
  NnfChokkaku = 1;
  NnfKakudo = NO_VALUE;
  for (int i = 0; i < 6; ++i) {
    NnfIdoatu[i] = NnfAlphaAdj[i] = NnfAlpha[i] = NO_VALUE;
    NnfDansuu[i] = 0;
  }
  NnfChokkakuKakudo = NnfCurIdoatu = NnfCurAlphaAdj = NnfCurAlpha = NO_VALUE;
  NnfChanged = NnfTryAll = 0;
  ResultFilterFs = ResultFilterHan = 1;
  SortKey[0] = SortKey[1] = SortKey[2] = 0;
  DeleteResultAll();
}

CStg2Engine& CStg2Engine::operator=(const CStg2Engine&) { return *this; }
void CStg2Engine::CopyHokyoResArray(CStg2Engine*) {}
void CStg2Engine::SerializeResult(CArchive&) {}
CHokyoPattern* CStg2Engine::GetSelectedHkPattern() const {
  return ResultArray ? ResultArray->GetSelectResultPtr() : nullptr;
}
void CStg2Engine::ClearAreaData() {
  for (int i = 0; i < AREA_COUNT; ++i) {
    Area[i].InitData();
    Area[i].Name.Format("範囲 %d", i + 1);
    Area[i].Priority = i + 1;
  }
}
void CStg2Engine::SetAreaSetting(int i, CHokyoArea* a) {
  if (i >= 0 && i < AREA_COUNT && a) Area[i] = *a;
}
CHokyoArea* CStg2Engine::GetAreaPtrFromID(int i) { return i >= 0 && i < AREA_COUNT ? &Area[i] : nullptr; }
int CStg2Engine::GetAreaIdFromPrioryNum(int) const { return -1; }
void CStg2Engine::DrawArea(ViewInf*, bool) {}
bool CStg2Engine::CheckSlideUpper() { return true; }
CKikakuHani* CStg2Engine::GetKikakuHani(int i) const {
  return i >= 0 && i < KikakuHaniList.GetSize() ? KikakuHaniList.GetAt(i) : nullptr;
}
void CStg2Engine::ResetMatName() {
  for (int i = 0; i < KikakuHaniList.GetSize(); ++i) delete KikakuHaniList.GetAt(i);
  KikakuHaniList.RemoveAll();
}
int CStg2Engine::AddMatName(const char* kind, const char* material, const char* first, const char* last) {
  return KikakuHaniList.Add(new CKikakuHani(kind, material, first, last));
}
int CStg2Engine::IsUseableMatName(const char*, const char*, CString*, CString*) const { return 0; }
void CStg2Engine::CheckKohoType(int, CKikaku*) {}
int CStg2Engine::GetKouzaiType(CKikaku*, int) { return NotBuiltYet("鋼材種別"); }
void CStg2Engine::ResetKikakuCount() {}
bool CStg2Engine::GetNextKikaku(CKikaku*, CPartsPeculiar*, KikakuPac*) { return NotBuiltYet("補強材規格"); }
bool CStg2Engine::IsAbleToCalc(KikakuPac*) { return NotBuiltYet("補強材規格"); }
int CStg2Engine::GetPatternSize() { return 0; }
void CStg2Engine::SetHanAtusa(CCase*, CHokyoPattern*) {}
void CStg2Engine::KikaiJouhouDlgShow() {}
void CStg2Engine::ZairyouDlgShow() {}
