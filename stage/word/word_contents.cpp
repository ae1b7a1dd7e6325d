// The contents of the complete report (titles with dot leaders, which
// sections apply) and the names of the registered slip surfaces.
#include "core/case/case.h"
#include "core/section/load.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/cp932.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kKohoSerac = 3;
constexpr int kContentsPlaces = 40;  // full-width places of title and leaders

const char* const kChapter2[] = {"土質条件",
                                 "補強斜面の計画安全率",
                                 "補強材",
                                 "極限周面摩擦抵抗と安全率",
                                 "補強材と注入材の許容付着応力",
                                 "補強材の引張り力の低減係数",
                                 "補強材の配置間隔、配置密度",
                                 "補強材の許容補強材力",
                                 "のり面工の低減係数",
                                 "削孔径",
                                 "設計に考慮する荷重",
                                 "設計水平震度"};
const char* const kChapter3[] = {"補強前斜面の安全性評価",     "切土補強土工法の配置検討", "補強材配置後の安全性評価",
                                 "補強材の配置仕様と各補強材の抵抗力", "補強材の計算",         "せん断に対する検討",
                                 "補強後の斜面の安全率",       "のり面工の設計"};
const char* const kChapter4[] = {"検討条件", "検討結果"};

template <size_t N>
CString Pick(const char* const (&titles)[N], int section) {
  return section >= 0 && section < static_cast<int>(N) ? CString(titles[section]) : CString();
}
}  // namespace

CString CStagePrintWord::ContentsTitle(int chapter, int section) {
  switch (chapter) {
    case 2: return Pick(kChapter2, section);
    case 3: return Pick(kChapter3, section);
    case 4: return Pick(kChapter4, section);
    default: return CString();
  }
}

CString CStagePrintWord::MokujiWithLeaders(const CString& title) {
  // 40 places less the title's, a full-width character being two bytes.
  const int leaders = kContentsPlaces - SjisLength(title.str()) / 2;
  std::string out = title.str() + " ";
  for (int i = 0; i < leaders; ++i) out += "・";
  return CString(out);
}

CString CStagePrintWord::GetMokujiName(int chapter, int section) {
  if (!m_pStage0) return CString();
  const CString title = ContentsTitle(chapter, section);
  return title.IsEmpty() ? CString() : MokujiWithLeaders(title);
}

int CStagePrintWord::IsEnable(int chapter, int section) {
  if (!m_pStage0) return 0;
  if (!m_pCase) return 1;
  CCase* c = m_pCase;
  if (chapter == 2) {
    if (section == 10) {
      CShapeArray* loads = c->GetSpArray(SHAPE_LOAD);
      for (int i = 0; loads && i < loads->GetSize(); ++i) {
        auto* load = dynamic_cast<CSpKaju*>(loads->GetAt(i));
        if (load && load->IsValidSettings()) return 1;
      }
      return 0;
    }
    if (section == 11) return c->IsQuake() && !c->IsKasetu() ? 1 : 0;
    return 1;
  }
  if (chapter == 3) {
    if (section == 5) return c->GetStg2EnginePtr()->GetTypeSendan() == 0 ? 1 : 0;
    if (section == 6) return c->GetSuberiST3(c->GetKohoType() == kKohoSerac ? 4 : 3) ? 1 : 0;
    if (section == 7) {
      if (!c->IsHanCalc(3, 0) && !c->IsHanCalc(2, 0)) return 0;
      // Sprayed facings and the two sprayed-product families have no facing design.
      const CHanJouken& facing = c->GetHanManager()->m_JoukenCalc;
      return facing.IsFuki() || facing.IsCjm() || facing.IsBask() ? 0 : 1;
    }
    return 1;
  }
  if (chapter == 4) {
    CStg4Engine* e = c->GetStg4EnginePtr();
    if (!e) return 0;
    const int mode = e->GetCurSyousa();
    if (mode >= 0 && mode <= 3) return e->IsResultEmpty(mode) ? 0 : 1;
    return 1;
  }
  return 1;
}

CString CStagePrintWord::slideName0(int i) const {
  static const char* const kLetters[] = {"A", "B", "C"};
  if (i < 0 || i > 2) return CString();
  const bool arcs = m_pCase && m_pCase->IsRepeatEnkoCase();
  return CString(arcs ? "円弧" : "直線") + kLetters[i];
}

CString CStagePrintWord::slideName1(int i) const { return "<" + slideName0(i) + ">"; }
CString CStagePrintWord::slideName2(int i) const { return "(" + slideName0(i) + ")"; }
CString CStagePrintWord::slideName2L(int i) const { return "(" + slideName0(i); }
CString CStagePrintWord::slideName2R(int i) const { return slideName0(i) + ")"; }
CString CStagePrintWord::slideName2Z(int i) const { return "（" + slideName0(i) + "）"; }

void CStagePrintWord::WordRepType() {
  if (!m_pWord) return;
  m_pWord->SetField("ＲｅｐＴｙｐｅ", m_pCase && m_pCase->IsRepeatEnkoCase() ? "円弧" : "直線");
}
