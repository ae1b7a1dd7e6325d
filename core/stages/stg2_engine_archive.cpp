// The stage-2 engine's record inside the case record, in every document
// version, with the renaming of the material ranges of older files.
#include "core/stages/stg2_engine.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/condition_limits.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_method_types.h"
#include "facing/archive_fields.h"
#include "platform/core/archive.h"

using namespace stg2;
using talverd::Field;
using talverd::Fields;

namespace {

// The document version of the record's layout; every later field is gated
// on the first version whose files hold it.
constexpr int kVerKankakuNini = 650;
constexpr int kVerUtnKatamuki = 769;
constexpr int kVerUtnKakudo = 763;
constexpr int kVerNagasaOld = 415;
constexpr int kVerParts = 1107;
constexpr int kVerFsa1 = 26;
constexpr int kVerThirdLoadCase = 732;
constexpr int kVerReserved = 103;
constexpr int kVerLengthRanges = 150;
constexpr int kVerKyodo = 300;
constexpr int kVerNonFrame = 680;
constexpr int kVerNonFrameFixedAlfa = 681;
constexpr int kVerFilterFs = 717;
constexpr int kVerFilterHan = 800;
constexpr int kVerHaitiKousei = 720;
constexpr int kVerNnfKakudo = 729;
constexpr int kVerNnfIdoatu = 741;
constexpr int kVerIncidentSerac = 754;
constexpr int kVerIncidentNonFrame = 758;
constexpr int kVerIncidentGtf = 910;
constexpr int kVerIncidentEsNet = 915;
constexpr int kVerIncidentEagleHold = 1103;
constexpr int kVerIncidentHalu = 1208;
constexpr int kVerSortKey = 1202;
constexpr int kVerResult = 32;
constexpr int kVerHanryokuPos = 1116;

// The least bytes a stored material range takes: four empty texts.
constexpr size_t kMinRangeBytes = 4;
// The least bytes a stored arrangement takes.
constexpr size_t kMinPatternBytes = 4;

// A condition the members' dialog keeps in a range: stored as it stands,
// read held to the range (a value outside it is read as no value, as the
// construction stage reads its own).
void HeldField(CArchive& ar, double& v, const cond_limits::Range& range, const cond_limits::Unset& what) {
  if (ar.IsStoring())
    ar << v;
  else
    v = cond_limits::Read(ar, range, what);
}

// ---- Material names of older files ----

struct MatRename {
  const char* kind;
  const char* material;
  const char* newKind;
  const char* newMaterial;
};

// Files before 404 named the thread-bar and deformed-bar materials by their
// steel grade alone.
const MatRename kRenames404[] = {
    {"ネジ節棒鋼", "SD345", "ネジ節棒鋼", "ネジ節棒鋼（SD345）"},
    {"異形棒鋼ロックボルト", "AS345", "ネジ節棒鋼", "AS345メッキボルト"},
    {"異形棒鋼", "SD345", "異形棒鋼", "異形棒鋼（SD345）"},
    {"異形棒鋼ロックボルト", "SD345", "異形棒鋼", "異形棒鋼ロックボルト"},
};

// Files before 510: renamed products.
const MatRename kRenames510[] = {
    {"ネジ節棒鋼", "エポキシ樹脂塗装鉄筋", "ネジ節棒鋼", "LL補強土用鋼材"},
    {"簡易二重管", "SPソイルネイル", "注入式ボルト", "SPソイルネイル"},
};

// Files before 760 carried a misspelt material name.
const MatRename kRenames760[] = {
    {"異形棒鋼", "異形棒網（SD345）", "異形棒鋼", "異形棒鋼（SD345）"},
    {"異形棒鋼", "異形棒網ロックボルト", "異形棒鋼", "異形棒鋼ロックボルト"},
};

bool Is(const CKikakuHani& r, const char* kind, const char* material) {
  return r.GetSyubetu() == kind && r.GetZaisitu() == material;
}

// The first rename of the block that matches changes kind and material.
template <size_t N>
bool Rename(CKikakuHani& r, const MatRename (&block)[N]) {
  for (const MatRename& m : block) {
    if (Is(r, m.kind, m.material)) {
      r.SetSyuZai(m.newKind, m.newMaterial);
      return true;
    }
  }
  return false;
}

// Brings a material range of a file of the given version to today's names.
void ConvertOldMatName(CKikakuHani& r, int version) {
  if (version < 404) Rename(r, kRenames404);
  if (version < 510 && !Rename(r, kRenames510)) {
    // The pipe's diameters were named by their size before.
    if (Is(r, "パイプ", "スーパーダグシム") && r.GetYobikei1() == "φ25.9mm" && r.GetYobikei2() == "φ25.9mm")
      r.SetNames("パイプ", "スーパーダグシム", "D26", "D26");
  }
  if (version < 760) Rename(r, kRenames760);
}

}  // namespace

namespace {

// The facing check of every arrangement of the result list worked out again
// with the member settings of the case's engine, when the engine is that one:
// an engine reading a record first is a scratch one, and the case's engine
// still holds the settings before the read.
void RecalcResultFacings(CStg2Engine& e) {
  CCase* c = e.GetCasePtr();
  if (!c || c->GetStg2EnginePtr() != &e || c->GetKohoType() == kMethodNonFrame) return;
  for (int i = 0; i < e.GetResultCount(); ++i)
    if (CHokyoPattern* pattern = e.GetResultAt(i); pattern && pattern->IsHan()) pattern->CalcHanOne(c, 2, 1, 0);
}

}  // namespace

void CStg2Engine::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring()) {
    SerializeSettings(ar, version);
    SerializeResult(ar);
    return;
  }
  // Read into a fresh engine; this one takes it over once the whole record,
  // the result list included, was read.
  CStg2Engine read;
  read.SetCasePtr(GetCasePtr());
  read.SerializeSettings(ar, version);
  read.SerializeResult(ar);
  TakeRead(read);
  // The facing checks of the list read take the member settings of the
  // case's engine, which holds the settings read only now.
  RecalcResultFacings(*this);
}

void CStg2Engine::SerializeMatNames(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(KikakuHaniList.GetSize());
    for (CKikakuHani* r : KikakuHaniList) r->Serialize(ar);
    return;
  }
  std::int32_t n = 0;
  ar >> n;
  const int count = ar.CheckCount(n, kMinRangeBytes);
  ResetMatName();
  for (int i = 0; i < count; ++i) {
    auto r = std::make_unique<CKikakuHani>();
    r->Serialize(ar);
    ConvertOldMatName(*r, version);
    KikakuHaniList.Add(r.get());
    r.release();
  }
}

void CStg2Engine::SerializeSettings(CArchive& ar, int version) {
  const bool loading = ar.IsLoading();
  Field(ar, KankakuFrom);
  Field(ar, KankakuTo);
  Field(ar, KankakuPitch);
  if (version >= kVerKankakuNini) {
    Field(ar, KankakuNini);
    Fields(ar, KankakuList);
  }
  Field(ar, DanFrom);
  Field(ar, DanTo);
  Field(ar, DanPitch);
  Field(ar, KakudoFrom);
  Field(ar, KakudoTo);
  Field(ar, KakudoPitch);
  Field(ar, KakudoChokkaku);
  if (version >= kVerUtnKatamuki) Field(ar, UtnKatamuki);
  if (version >= kVerUtnKakudo) {
    Field(ar, UtnKatamukiKakudo);
    Field(ar, UtnKakudoMin);
  }
  Field(ar, TateMode);
  Field(ar, TateBairitu);
  Field(ar, TateKotei);
  Field(ar, NagasaMode);
  if (version >= kVerNagasaOld) {
    Field(ar, NagasaOld);
    Field(ar, MarumeOn);
  } else {
    // Two values of a length setting that is no longer kept.
    double dropped[2] = {NagasaOld, NO_VALUE};
    Fields(ar, dropped);
  }
  Field(ar, MarumeTani);
  Field(ar, YochoVal);
  Field(ar, YochoOn);
  SerializeMatNames(ar, version);
  Field(ar, UseFushoku);
  Field(ar, SakukouSelect);
  HeldField(ar, SakukouVal, cond_limits::kDrill, cond_limits::kMembersDrillUnset);
  if (version >= kVerParts) {
    Field(ar, UseParts);
    Field(ar, PartsSelect);
    Field(ar, PartsHani);
    Field(ar, PartsHaniY1);
    Field(ar, PartsHaniY2);
  }
  Field(ar, SckId);
  HeldField(ar, Fsa[0], cond_limits::kStage4Fs, cond_limits::MembersFsa(0));
  if (version >= kVerFsa1) HeldField(ar, Fsa[1], cond_limits::kStage4Fs, cond_limits::MembersFsa(1));
  if (version >= kVerThirdLoadCase) {
    HeldField(ar, Fsa[2], cond_limits::kStage4Fs, cond_limits::MembersFsa(2));
  } else if (loading) {
    Fsa[2] = Fsa[1];
  }
  HeldField(ar, Myu, cond_limits::kMyu, cond_limits::kMembersMyuUnset);
  HeldField(ar, Ramda, cond_limits::kRamda, cond_limits::kMembersRamdaUnset);
  if (version >= kVerReserved) {
    int reserved = 0;
    Field(ar, reserved);
    if (loading) Reserved = reserved;
  }
  Field(ar, AlfaType);
  Field(ar, TeikoType);
  Field(ar, HikitomeType);
  Field(ar, HikinukiType);
  Field(ar, FixedAlfa);
  if (version >= kVerLengthRanges) {
    Field(ar, L2Saiteki);
    Field(ar, LFrom);
    Field(ar, LTo);
    Field(ar, LPitch);
    Field(ar, Lmin);
    Field(ar, L2From);
    Field(ar, L2To);
    Field(ar, L2Pitch);
    Field(ar, L2min);
  }
  if (version >= kVerKyodo) {
    HeldField(ar, Kyodo, cond_limits::kStrength, cond_limits::kMembersSckUnset);
    HeldField(ar, Futyaku[0], cond_limits::kBond, cond_limits::MembersTauc(0));
    HeldField(ar, Futyaku[1], cond_limits::kBond, cond_limits::MembersTauc(1));
    if (version >= kVerThirdLoadCase) {
      HeldField(ar, Futyaku[2], cond_limits::kBond, cond_limits::MembersTauc(2));
    } else if (loading) {
      Futyaku[2] = Futyaku[1];
    }
    Field(ar, TypeSendan);
  }
  if (version >= kVerNonFrame) {
    int unused = 0;
    Field(ar, NnfKokaAlpha);
    Field(ar, FixedAlfaCenterSlide);
    Field(ar, NnfNValue);
    Field(ar, NnfSoilType);
    Field(ar, NnfTableSet);
    Field(ar, unused);
    Field(ar, NnfFaiIndex);
    Field(ar, Lmax);
    Field(ar, HokyoHosei);
    Field(ar, ZeroHosei);
    Field(ar, HoseiAngle);
    unused = 0;
    Field(ar, unused);
    Field(ar, NnfTryAll);
  }
  if (version >= kVerNonFrameFixedAlfa) {
    Field(ar, NnfUseFixedAlfa);
    Field(ar, NnfSiteiKeisu);
  }
  if (version >= kVerFilterFs) Field(ar, ResultFilterFs);
  if (version >= kVerFilterHan) Field(ar, ResultFilterHan);
  if (version >= kVerHaitiKousei) {
    Field(ar, HaitiKousei);
    Incident.Serialize(ar, kMethodUnitNet, -1);
  }
  if (version >= kVerNnfKakudo) {
    Field(ar, NnfChokkaku);
    Field(ar, NnfKakudo);
  }
  if (version >= kVerNnfIdoatu) Fields(ar, NnfIdoatu);
  if (version >= kVerIncidentSerac) Incident.Serialize(ar, kMethodSerac, -1);
  if (version >= kVerIncidentNonFrame) Incident.Serialize(ar, kMethodNonFrame, 1);
  if (version >= kVerIncidentGtf) Incident.Serialize(ar, kMethodGtf, -1);
  if (version >= kVerIncidentEsNet) Incident.Serialize(ar, kMethodEsNet, -1);
  if (version >= kVerIncidentEagleHold) Incident.Serialize(ar, kMethodEagleHold, -1);
  if (version >= kVerIncidentHalu) Incident.Serialize(ar, kMethodHalu, -1);
  if (version >= kVerSortKey) {
    Field(ar, SortKey[0]);
    Field(ar, SortKey[1]);
  }
  for (CHokyoArea& a : Area) a.Serialize(ar);
  if (loading) {
    // Neither value is used after loading.
    NagasaOld = NO_VALUE;
    NnfUseFixedAlfa = 0;
  }
}

void CStg2Engine::SerializeResult(CArchive& ar) {
  const int version = _talGetDocVer();
  if (version < kVerResult) return;
  if (ar.IsStoring()) {
    int n = 0;
    for (int j = 0; j < GetResultCount(); ++j)
      if (ResultArray->GetAt(j) != nullptr) ++n;
    ar << static_cast<std::int32_t>(n);
    for (int j = 0; j < GetResultCount(); ++j)
      if (CHokyoPattern* p = ResultArray->GetAt(j)) p->Serialize(ar);
    return;
  }
  std::int32_t stored = 0;
  ar >> stored;
  const int m = ar.CheckCount(stored, kMinPatternBytes);
  if (m < 1) {
    DeleteResultAll();
    return;
  }
  // The list owns what it read so far; a failed read frees it.
  auto freeList = [](CHokyoResArray* list) {
    list->DeleteItemAll();
    delete list;
  };
  std::unique_ptr<CHokyoResArray, decltype(freeList)> list(new CHokyoResArray, freeList);
  CCase* c = GetCasePtr();
  for (int j = 0; j < m; ++j) {
    auto p = std::make_unique<CHokyoPattern>();
    p->SetCasePtr(c);
    p->Serialize(ar);
    CHokyoPattern* pattern = p.get();
    list->Add(pattern);
    p.release();
    SetHanAtusa(c, pattern);
    pattern->SetPtternNumber(j);
    if (version < kVerHanryokuPos) pattern->DrawHanryokuPosOld();
  }
  DeleteResultAll();
  ResultArray = list.release();
  RecalcResultFacings(*this);
}

void CStg2Engine::TakeRead(CStg2Engine& read) {
  // What the record does not hold goes back to the cleared engine's values;
  // the counters and the facing records stay this engine's.
  Clear();
  CopySettings(read);
  Reserved = read.Reserved;
  KikakuHaniList.vec().swap(read.KikakuHaniList.vec());
  std::swap(ResultArray, read.ResultArray);
}
