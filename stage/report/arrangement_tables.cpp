// The specifications and the arrangement of a pattern as the stage-2 and
// stage-3 reports print them (st2_05.gfm): the cross-section, the spec table
// and the members with their heads, spacings, angles, lengths and areas.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

namespace {

constexpr const char* kArrangementForm = "st2_05.gfm";

// A value with n significant digits; an unset value prints blank.
CString ArrangementValid(double value, int n) {
  // The marker has to be caught before formatting, or it would be printed as a number.
  if (value == NO_VALUE) return CString();
  char buffer[64];
  return CString(NumToValidStr(value, n, buffer));
}

}  // namespace

// The result serves both as a flag for the printed wording and as the argument that picks the
// diameter and area from Getd and GetAs. A null pack counts as not corroded.
int CStageBase::SpecCorroded(const KikakuPac* pac) { return pac && pac->Zai.m_nUseFushoku ? 1 : 0; }

void CStageBase::PrintSpecAndArrangement(CHokyoPattern* p, int headDigits, bool doubled) {
  if (!m_pInsAll || !m_pCase || !p) return;
  SetPrintSlice(0);
  PrintGenbaDanmenBase();
  PrintGyokan(0);
  m_pInsAll->SetPage(kArrangementForm, 1, "0");
  // After a page break the spec table goes on under its column head (block
  // "6"), not under a second copy of the last row.
  static const ArrangementLayout kStage = {kArrangementForm, 1000, "1", "2", "6", 2000, "3", "4", "5", 1000};
  PrintSpecAndMemberTables(p, headDigits, doubled, kStage);
}

// Prints both tables from the blocks and room limits in the layout, so another form can reuse the
// same row logic. Slots are refilled for each row, and must be set before the SetPage call that
// places the row.
void CStageBase::PrintSpecAndMemberTables(CHokyoPattern* p, int headDigits, bool doubled, const ArrangementLayout& l) {
  if (!m_pInsAll || !m_pCase || !p) return;
  // The first null pack ends the list; no count is asked for.
  for (int j = 0; p->GetKikakuPacPtr(j); ++j) {
    // The table is closed on the old page and reopened under its column head on the new one,
    // before any slot of this row is set.
    if (CheckPrintBottomOver(l.specRoom)) {
      m_pInsAll->SetPage(l.form, 1, l.specClose);
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(l.form, 1, l.specHead);
    }
    const KikakuPac* pac = p->GetKikakuPacPtr(j);
    const int corroded = SpecCorroded(pac);
    SetPrintStr(0, ::Format("材-%d", j + 1));
    SetPrintStr(1, pac->Zai.m_strName);
    SetPrintStr(2, pac->Kei.m_strName);
    SetPrintStr(3, ArrangementValid(pac->Kei.Getd(corroded), 3));
    SetPrintStr(4, ArrangementValid(pac->Kei.GetAs(corroded), 4));
    SetPrintValue(5, pac->Kei.m_dW, 6, 64);
    SetPrintStr(6, corroded ? "考慮する" : "考慮しない");
    m_pInsAll->SetPage(l.form, 1, l.specRow);
  }
  m_pInsAll->SetPage(l.form, 1, l.specClose);
  PrintGyokan(2);
  // Nothing needs closing at this break, since the spec table has just ended and the member table
  // has not begun.
  if (CheckPrintBottomOver(l.memberIntroRoom)) {
    KaiPage(false);
    PrintGyokan(5);
  }
  SetPrintStr(17, m_pCase->GetKohoHaitiText(1));
  m_pInsAll->SetPage(l.form, 1, l.memberHead);

  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const bool rightUp = m_pCase->IsRightUpper();
  int prevArea = -1;
  double prevDist = 0;
  for (int k = 0; k < p->GetSize(); ++k) {
    CHokyozai* h = p->GetHokyozaiPtr(k);
    // An empty place is skipped but keeps its number, so "[3]" can directly follow "[1]".
    if (!h) continue;
    if (CheckPrintBottomOver(l.memberRoom)) {
      m_pInsAll->SetPage(l.form, 1, l.memberClose);
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(l.form, 1, l.memberHead);
    }
    SetPrintValue(6, h->GetSakkou(), 6, 62);
    SetPrintStr(7, ::Format("[%d]", k + 1));
    SetPrintStr(8, ::Format("材-%d", h->GetKikakuPacIndex() + 1));
    // The same 1-based number as in the spec table, which lets a reader look up the member's
    // material there.
    SetPrintValue(9, h->GetTopPoint().x, headDigits, 33);
    SetPrintValue(10, h->GetTopPoint().y, headDigits, 34);
    SetPrintValue(11, h->GetSuiheiKankaku(), 7, 64);
    double dist = NO_VALUE;
    const int area = e->GetHanAreaID(m_pCase, p, k, &dist);
    // The spacing is the distance from the row before, and only within one area; the first row of
    // an area gets a dash. Distances 1.5 and 2.7 print 1.2, or 2.4 when doubled.
    if (area != -1 && area == prevArea && dist != NO_VALUE && prevDist != NO_VALUE)
      SetPrintValue(12, (dist - prevDist) * (doubled ? 2 : 1), 7, 64);
    else
      SetPrintStr(12, "   －");
    prevDist = dist;
    prevArea = area;
    const double angle = h->GetAngleDeg();
    // Turns the angle into one measured from the slope's own side: -10 prints as 10 with the right
    // side up, and -170 prints as 10 otherwise. NO_VALUE is tested first, because after arithmetic
    // it would no longer be recognized as unset.
    SetPrintValue(13, angle == NO_VALUE ? NO_VALUE : rightUp ? -angle : angle + 180, 7, 39);
    SetPrintValue(14, h->GetTotalLength(), 7, 57);
    SetPrintValue(15, h->GetLength(), 7, 57);
    CHokyoArea* a = area == -1 ? nullptr : e->GetAreaPtrFromID(area);
    // No area prints a dash, while an area id that finds no object prints blank.
    SetPrintStr(16, area == -1 ? CString("－") : a ? a->Name : CString());
    m_pInsAll->SetPage(l.form, 1, l.memberRow);
  }
  m_pInsAll->SetPage(l.form, 1, l.memberClose);
}
