// The member chapters of the stage-2 report (the chapters themselves are
// shared with stage 3: member_chapters.cpp), one section per slip surface
// and model pass.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/controller/stage2.h"

// Turns each slip surface and model pass that is due for the report into a section record for the
// shared member chapters. Sections follow the order of GetReportSections, and the heading blocks
// come from a table by model and surface. Each print method stops if the print job, case or
// pattern is null, then empties the value slots before handing its sections on.
std::vector<CStageBase::MemberSection> CStage2::MemberSections2(bool nonFrame) const {
  static const char* const kHead[2][3] = {{"0,4", "0,5", "0,6"}, {"0,11", "0,12", "0,13"}};
  static const char* const kNames[3] = {"常時", "地震時", "仮設"};
  std::vector<MemberSection> out;
  for (const ReportSection& r : GetReportSections()) {
    MemberSection s;
    s.slip = r.arc;
    s.pass = r.pass;
    s.model = r.model;
    s.label = nonFrame ? CString("(") + kNames[r.model] + ")" : r.label;
    // Only model 1 takes the second row; the normal and temporary models share the first. Surface
    // 1 gives "0,12" for earthquake and "0,5" otherwise.
    s.head = kHead[r.model == 1 ? 1 : 0][r.arc];
    out.push_back(s);
  }
  return out;
}

void CStage2::SetInsatu2_8() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  PrintMemberForceOne(P, MemberSections2(false), 0,
                      "ただし、ここでは引止め力 Sh のみ考慮する。");
}

void CStage2::SetInsatu2_9() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  PrintMemberForceTable(P, MemberSections2(false), 1, false);
}

void CStage2::SetInsatu2_10() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  // Type 6 switches the labels, the form and the last argument together.
  const bool nonFrame = m_pCase->GetKohoType() == 6;
  PrintInsertionLengths(P, MemberSections2(nonFrame),
                        nonFrame ? "st2_10nf.gfm" : "st2_10.gfm", nonFrame ? 4500 : 2500);
}
