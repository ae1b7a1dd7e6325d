// The facing kinds: their names, result kinds and the kind predicates.
#include "facing/check/han_jouken.h"

#include "platform/core/format.h"

namespace {

// One row of the kind table. sub is empty for kinds without a variant name, and hanType is the
// number GetHanType returns.
struct Kind {
  const char* group;
  const char* sub;
  int hanType;
};

// The row index is the facing kind itself, and that number is stored in documents. Rows must
// therefore keep their places, and a new kind goes at the end together with a larger kKinds; a row
// left out would have null names.
constexpr Kind kKindTable[CHanJouken::kKinds] = {
    {"のり枠工", "", 0},
    {"KITフレーム", "", 1},
    {"KTB・オクトフレーム", "", 1},
    {"グリーンパネル", "", 1},
    {"ダクタイルフレーム　スクエアミニ", "", 1},
    {"MK受圧板", "", 1},
    {"ミニフィットフレーム", "", 1},
    {"YSロックボルト支圧装置", "", 1},
    {"LL補強土工法", "", 1},
    {"クモの巣ネット工法", "", 1},
    {"ジオメトリーパネル", "", 1},
    {"田パネル", "", 1},
    {"吹付工", "モルタル吹付工", 2},
    {"吹付工", "コンクリート吹付工", 2},
    {"吹付工", "植生基材吹付工", 2},
    {"RSパネル", "", 1},
    {"EP受圧板", "", 1},
    {"台形フレーム", "", 3},
    {"HDネット工法", "", 1},
    {"プレストネット工法", "", 1},
    {"ユニットネット工法", "", 1},
    {"ノンフレーム工法", "", 1},
    {"SERAC工法", "", 1},
    {"RTフレーム工法", "", 4},
    {"パワーネット工法", "", 1},
    {"ＧＴＦ受圧板工法", "", 1},
    {"NINJAパネル", "", 1},
    {"クロノパネル", "", 1},
    {"ESネット工法", "", 1},
    {"ESCONパネル", "", 1},
    {"アルミディスク", "", 1},
    {"イーグルホールド工法", "", 1},
    {"ウッド筋工法（鉄筋挿入型）", "", 1},
    {"長寿命補強土", "植生型", 6},
    {"長寿命補強土", "モルタル吹付型", 6},
    {"バスク工法wide", "バスク吹付工", 7},
    {"FFU低荷重用受圧板", "", 1},
    {"HALUパネル工法", "", 1},
};

// Guards every table access, since m_nKindHan is a public field that is also filled straight from
// the archive.
bool InRange(int kind) { return kind >= 0 && kind < CHanJouken::kKinds; }

// Has to name exactly the rows with a non-empty sub, at present 12 to 14 and 33 to 35.
bool HasSubName(int kind) { return (kind >= 12 && kind <= 14) || (kind >= 33 && kind <= 35); }

}  // namespace

// A kind outside the table gives 7, the same number as row 35, so the result alone does not tell
// the two apart.
int CHanJouken::GetHanType() const { return InRange(m_nKindHan) ? kKindTable[m_nKindHan].hanType : 7; }

// These predicates compare fixed row numbers and would go wrong if the table were reordered.
bool CHanJouken::IsWaku() const { return m_nKindHan == 0; }
bool CHanJouken::IsDaik() const { return m_nKindHan == 17; }
bool CHanJouken::IsRtf() const { return m_nKindHan == 23; }
// Follows the table instead of a number, so a new row with hanType 1 is included without a change
// here.
bool CHanJouken::IsNiji() const { return InRange(m_nKindHan) && kKindTable[m_nKindHan].hanType == 1; }
bool CHanJouken::IsNijiLlh() const { return m_nKindHan == 8; }
bool CHanJouken::IsNijiKmn() const { return m_nKindHan == 9; }
bool CHanJouken::IsNijiHdn() const { return m_nKindHan == 18; }
bool CHanJouken::IsNijiPsn() const { return m_nKindHan == 19; }
bool CHanJouken::IsNijiUtn() const { return m_nKindHan == 20; }
bool CHanJouken::IsNijiSvl() const { return m_nKindHan == 22; }
bool CHanJouken::IsFuki() const { return m_nKindHan >= 12 && m_nKindHan <= 14; }
bool CHanJouken::IsNijiPwn() const { return m_nKindHan == 24; }
bool CHanJouken::IsNijiGtf() const { return m_nKindHan == 25; }
bool CHanJouken::IsNijiEsn() const { return m_nKindHan == 28; }
bool CHanJouken::IsNijiEgh() const { return m_nKindHan == 31; }
bool CHanJouken::IsNijiWds() const { return m_nKindHan == 32; }
bool CHanJouken::IsCjm() const { return m_nKindHan == 33 || m_nKindHan == 34; }
bool CHanJouken::IsBask() const { return m_nKindHan == 35; }
bool CHanJouken::IsNijiHal() const { return m_nKindHan == 37; }

// The format must hold exactly one %s, which receives the name.
CString CHanJouken::GetHanNameGroup(const CString& format) const {
  if (!InRange(m_nKindHan)) return "";
  return Format(format.c_str(), kKindTable[m_nKindHan].group);
}

CString CHanJouken::GetHanNameSub(const CString& format) const {
  if (!HasSubName(m_nKindHan)) return "";
  return Format(format.c_str(), kKindTable[m_nKindHan].sub);
}

// Kind 12 gives "吹付工 (モルタル吹付工)", kind 1 just "KITフレーム", and a kind outside the table an empty
// string by way of GetHanNameGroup.
CString CHanJouken::GetHanNameFull() const {
  if (HasSubName(m_nKindHan)) return CString(kKindTable[m_nKindHan].group) + GetHanNameSub(" (%s)");
  return GetHanNameGroup("%s");
}
