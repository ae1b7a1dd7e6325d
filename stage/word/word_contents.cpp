// The contents of the complete report (titles with dot leaders, which
// sections apply) and the names of the registered slip surfaces.
#include "core/case/case.h"
#include "platform/core/cp932.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage0.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kContentsPlaces = 40;  // full-width places of title and leaders
}  // namespace

CString CStagePrintWord::MokujiWithLeaders(const CString& title) {
  // 40 places less the title's, a full-width character being two bytes.
  const int leaders = kContentsPlaces - SjisLength(title.str()) / 2;
  std::string out = title.str() + " ";
  for (int i = 0; i < leaders; ++i) out += "・";
  return CString(out);
}

CString CStagePrintWord::GetMokujiName(int chapter, int section) {
  if (!m_pStage0) return CString();
  const CString title = m_pStage0->GetMokujiName(chapter, section);
  return title.IsEmpty() ? CString() : MokujiWithLeaders(title);
}

int CStagePrintWord::IsEnable(int chapter, int section) {
  if (!m_pStage0) return 0;
  return CStageBase::IsEnableFor(m_pCase, chapter, section);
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
