// The member chapters of the stage-3 report on the chapters shared with
// stage 2 (member_chapters.cpp): one section per model pass on the pass's
// stage-3 slip surface, the resisting force of one member, of every member,
// and the insertion lengths per layer.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"

std::vector<CStageBase::MemberSection> CStage3::MemberSections3(const char* const heads[2]) {
  static const char* const kLabels[3] = {"(常時)", "(地震時)", "(仮設)"};
  std::vector<MemberSection> out;
  for (const ModelPass& pass : ModelPasses()) {
    MemberSection s;
    s.slip = PassSlip(pass.index);
    s.pass = pass.index;
    s.model = pass.model;
    s.label = kLabels[pass.model];
    s.head = heads[pass.index];
    out.push_back(s);
  }
  return out;
}

void CStage3::SetInsatu3_4() {
  CHokyoPattern* P = ReportPattern3();
  if (!m_pInsAll || !P) return;
  static const char* const kHeads[2] = {"", ""};
  PrintMemberForceOne(P, MemberSections3(kHeads), 1, "ただし、ここでは引き止め力 Sh のみ考慮する。");
}

void CStage3::SetInsatu3_5() {
  CHokyoPattern* P = ReportPattern3();
  if (!m_pInsAll || !P) return;
  if (!CStageManage::IsPrintFromDlg()) SetPrintStr(6, "補強後最小安全率の円弧");
  static const char* const kHeads[2] = {"0,7", "0,8"};
  PrintMemberForceTable(P, MemberSections3(kHeads), 0, true);
}

void CStage3::SetInsatu3_6() {
  CHokyoPattern* P = ReportPattern3();
  if (!m_pInsAll || !P) return;
  static const char* const kHeads[2] = {"", ""};
  PrintInsertionLengths(P, MemberSections3(kHeads), "st2_10.gfm", 2500);
}
