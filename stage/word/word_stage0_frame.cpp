// The facing chapter of the complete report: whether it applies, its heading,
// the choice of the member writer by the facing kind, and what the members
// share (the stage-2 pattern's first facing-result array, the design force,
// the walk over the facing ranges with their numbered sub-headings).
//
// Every test and every member reads the calculation conditions, the copy the
// last stage-2 calculation took: the results in the pattern belong to them,
// while the current conditions may since have named another facing kind.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

CHanResultArray* CStagePrintWord::Stage0FrameArray() const {
  if (!m_pCase) return nullptr;
  CHokyoPattern* p = m_pCase->GetHkPattern(2);
  return p ? p->GetHanResultArray(0) : nullptr;
}

void CStagePrintWord::Stage0FrameForces(CHanResultArray* array, double* td, double* tdDash, double* to) const {
  const CHanJouken* j = HanConditions();
  *td = array ? array->GetTd(0) : NO_VALUE;
  *tdDash = j && *td != NO_VALUE ? j->CalcTd_Dash(*td) : NO_VALUE;
  *to = j && *tdDash != NO_VALUE ? j->CalcTo(*tdDash) : NO_VALUE;
}

void CStagePrintWord::Stage0FrameRanges(CHanResultArray* array, const std::function<void(CHanResult*, int)>& body) {
  if (!array) return;
  int written = 0;
  for (int i = 0; i < array->GetSize(); ++i) {
    CHanResult* r = array->GetAt(i);
    if (!r || r->m_nHokyoNum <= 0) continue;
    if (written != 0) PageReturn();
    const int number = (r->m_nAreaNo >= 0 ? r->m_nAreaNo : i) + 1;
    HanField("Ｓｕｂｓｅｃｔｉｏｎ", Format("(%d) ", written + 1) + Format("のり面工範囲 %dの検討", number));
    body(r, i);
    ++written;
  }
}

void CStagePrintWord::WordStage0Frame() {
  if (!m_pWord || !m_pCase) return;
  // Written only when some slip's array holds a range and a normal Td: the
  // array of the largest Td holds a value unless none does.
  CHokyoPattern* p = m_pCase->GetHkPattern(2);
  if (!p) return;
  const int governing = p->GetSuberiNum_MaxTd();
  if (governing == -1 || p->GetHanResultArray(governing)->m_dTdMax == NO_VALUE) return;
  const CHanJouken* j = HanConditions();
  if (j->IsFuki() || j->IsCjm() || j->IsBask()) return;
  PageReturn();
  // The last section of the chapter: after the sections written before it.
  HanField("ＳｅｃｔＮｏ", Format("4.%d", Stage0SectionOrdinal(3, 6, true) + 1));
  HanBlock("ＺＰ＿ＦＲＡＭＥ", 2);
  using Member = void (CStagePrintWord::*)();
  using Test = bool (CHanJouken::*)() const;
  static const struct {
    Test test;
    Member member;
  } kMembers[] = {
      {&CHanJouken::IsWaku, &CStagePrintWord::WordStage0FrameSubTkn},
      {&CHanJouken::IsDaik, &CStagePrintWord::WordStage0FrameSubDik},
      {&CHanJouken::IsRtf, &CStagePrintWord::WordStage0FrameSubRtf},
      {&CHanJouken::IsNijiSvl, &CStagePrintWord::WordStage0FrameSubSvl},
      {&CHanJouken::IsNijiEsn, &CStagePrintWord::WordStage0FrameSubEsn},
      {&CHanJouken::IsNijiGtf, &CStagePrintWord::WordStage0FrameSubGtf},
      {&CHanJouken::IsNijiHal, &CStagePrintWord::WordStage0FrameSubHal},
      {&CHanJouken::IsNijiHdn, &CStagePrintWord::WordStage0FrameSubHdn},
      {&CHanJouken::IsNijiKmn, &CStagePrintWord::WordStage0FrameSubKmn},
      {&CHanJouken::IsNijiLlh, &CStagePrintWord::WordStage0FrameSubLlh},
      {&CHanJouken::IsNijiPwn, &CStagePrintWord::WordStage0FrameSubPwn},
      {&CHanJouken::IsNijiPsn, &CStagePrintWord::WordStage0FrameSubPsn},
      {&CHanJouken::IsNijiUtn, &CStagePrintWord::WordStage0FrameSubUtn},
      {&CHanJouken::IsNiji, &CStagePrintWord::WordStage0FrameSubNiji},
  };
  for (const auto& m : kMembers) {
    if ((j->*m.test)()) {
      (this->*m.member)();
      return;
    }
  }
}
