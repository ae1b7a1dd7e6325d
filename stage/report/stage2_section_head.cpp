// The head of a stage-2 chapter page: the site lines and one cross-section
// block chosen by the kind of chapter and the model it shows.
#include "core/case/case.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"

namespace {

// The cross-section block of st0_01a.gfm; empty (nothing placed) for a kind
// or selector without one.
const char* Stage2SectionBlock(int selector, int kind) {
  static const char* const kBefore[4] = {"4", "5", "6", "7"};
  static const char* const kAfter[4] = {"8", "9", "10", ""};
  if (selector < 0 || selector > 3) return "";
  if (kind == 1) return kBefore[selector];
  if (kind == 11) return kAfter[selector];
  return "";
}

}  // namespace

void CStage2::PrintGenbaDanmenST2(int selector, int kind) {
  if (!m_pInsAll || !m_pCase) return;
  SetPrintStr(0, m_pCase->GetGenba());
  SetPrintStr(1, m_pCase->GetName());
  SetPrintStr(2, m_pCase->GetBikou());
  m_pInsAll->SetPage("st0_01a.gfm", 1, "3");
  m_pInsAll->SetPage("st0_01a.gfm", 1, Stage2SectionBlock(selector, kind));
}
