// The page engine of the printed reports: the set-up of a report, titles,
// small headings, line spacing, page breaks with the page head, the cover
// and the value slots with their number texts.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/case/case.h"
#include "platform/core/numfix.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"

namespace {
// The page-head template of an orientation.
const char* HeadForm(bool landscape) { return landscape ? "CaseMemoY.gfm" : "CaseMemoT.gfm"; }

// Grows the array but never shrinks it, so values in higher slots survive. Callers run it before
// GetAt or SetAt to make the index valid.
void EnsureSize(CStringArray& slots, int n) {
  if (slots.GetSize() < n) slots.SetSize(n);
}
}  // namespace

void CStageBase::SetInsatu() {
  m_strPrnPath = CCase::GetPrintFormPath();
  m_strUnit = "kN";
  m_nKeisanSiki = m_pCase ? m_pCase->GetKeisanSiki() : 0;
  // A quake case that is also Kasetu counts as no quake, and so does a missing case. The next
  // flags depend on this one: without quake, m_nQuakePrn is -1 and common flag 4 is not read.
  m_bQuake = m_pCase && m_pCase->IsQuake() && !m_pCase->IsKasetu() ? 1 : 0;
  m_bSikiBunbo = CCase::IsSikiBunbo();
  m_nQuakePrn = m_bQuake ? CStageManage::GetCommonPrnFlag(4) : -1;
}

// The heading goes into slot 1 and stays there afterwards, unlike in PrintPageHead, which restores
// its slots.
void CStageBase::PrintTitle(bool landscape) {
  if (!m_pInsAll) return;
  EnsureSize(m_arPrnValue, 2);
  m_arPrnValue.SetAt(1, m_strMidasi);
  PrintGyokan(5);
  m_pInsAll->SetPage(HeadForm(landscape), 1, "1");
  PrintGyokan(0);
}

void CStageBase::PrintGyokan(int n) {
  if (m_pInsAll) m_pInsAll->SetPage("Gyokan.gfm", 1, ::Format("%d", n));
}

void CStageBase::PrintKomidasi(int indent, const CString& text, const CString& mark) {
  if (!m_pInsAll) return;
  EnsureSize(m_arPrnValue, 1);
  // A negative indent is clamped to 0, since the cast to size_t would turn it into a huge length.
  // Indent 2, mark "*" and text "A" give "  *A".
  m_arPrnValue.SetAt(0, CString(std::string(static_cast<size_t>(std::max(indent, 0)), ' ')) + mark + text);
  m_pInsAll->SetPage("Komidasi.gfm", 1, "0");
}

void CStageBase::NewPage(int continued, int, bool landscape) {
  if (!m_pInsAll) return;
  // SetStart receives the address of the slot array, so m_arPrnValue has to outlive the job's use
  // of it. Any nonzero value continues the running job.
  if (continued == 0)
    m_pInsAll->SetStart(&m_arPrnValue, m_strPrnPath);
  else
    m_pInsAll->SetReturn();
  PrintPageHead(landscape);
}

void CStageBase::NewPageChapter(int continued, int reserved, bool landscape, const std::function<void()>& chapter) {
  if (!m_pInsAll) return;
  const int before = m_pInsAll->GetPageCount();
  NewPage(continued, reserved, landscape);
  const int opened = m_pInsAll->GetPageCount();
  chapter();
  // Only the page head, on a page of its own that nothing followed.
  if (opened == before + 1 && m_pInsAll->GetPageCount() == opened && m_pInsAll->GetPages().back().blocks.size() == 1)
    m_pInsAll->DropLastPage();
}

void CStageBase::KaiPage(bool landscape) {
  if (!m_pInsAll) return;
  m_pInsAll->SetReturn();
  PrintPageHead(landscape);
}

void CStageBase::PrintPageHead(bool landscape) {
  if (!m_pInsAll) return;
  EnsureSize(m_arPrnValue, 2);
  // A page break can fall while a caller has values waiting in slots 0 and 1, so both are saved
  // here and put back after the head is placed.
  CString saved0 = m_arPrnValue.GetAt(0);
  CString saved1 = m_arPrnValue.GetAt(1);
  bool caseName = CStageManage::GetCommonPrnFlag(2) != 0;
  bool stageName = CStageManage::GetCommonPrnFlag(3) != 0;
  CString block;
  if (GetStageNum() != 0) {
    CString name = m_pCase ? m_pCase->GetName() : CString();
    if (caseName && stageName) {
      m_arPrnValue.SetAt(0, name);
      m_arPrnValue.SetAt(1, GetStageName());
      block = "2";
    } else {
      // With one name enabled, it takes slot 0 of block "0"; with neither, the same block is
      // placed with empty text. Stage number 0 skips all this and passes an empty block name.
      m_arPrnValue.SetAt(0, caseName ? name : stageName ? GetStageName() : CString());
      block = "0";
    }
  }
  m_pInsAll->SetPage(HeadForm(landscape), 0, block);
  m_arPrnValue.SetAt(0, saved0);
  m_arPrnValue.SetAt(1, saved1);
}

void CStageBase::PrintHyousi() {
  if (!m_pInsAll) return;
  EnsureSize(m_arPrnValue, 2);
  CString saved = m_arPrnValue.GetAt(0);
  m_arPrnValue.SetAt(0, GetStageName());
  m_pInsAll->SetPage("PlanAccount1.gfm", 1, "15");
  m_arPrnValue.SetAt(0, saved);
}

void CStageBase::SetPrintValue(int slot, double value, int digits, int mode) {
  char buffer[256];
  SetPrintStr(slot, AdjustPointNumBlank45(value, digits, mode, NO_VALUE, buffer, true));
}

void CStageBase::SetPrintValueInt(int slot, int value, int digits, int mode) {
  // Every integer printed is a count or a number: below zero it is the unset
  // count (-1), which leaves the field empty as an unset double does.
  char buffer[256];
  SetPrintStr(slot, value < 0 ? CString() : CString(AdjustPointInt(value, digits, mode, buffer)));
}

void CStageBase::SetPrintStr(int slot, const CString& text) {
  if (slot < 0) return;
  // Filling slot 9 of a shorter array makes it 10 long. Negative slots are ignored.
  EnsureSize(m_arPrnValue, slot + 1);
  m_arPrnValue.SetAt(slot, text);
}

long CStageBase::GetPrintRemainSpace() const {
  // Absolute values make the result independent of the sign of the coordinates: bottom -2700 and
  // position -2500 leave 200. A position past the bottom gives a negative result.
  if (!m_pInsAll) return 0;
  return std::labs(static_cast<long>(m_pInsAll->m_nBottom)) - std::labs(static_cast<long>(m_pInsAll->m_nPos));
}

// An exact fit is not over: with 200 left, height 200 returns 0 and 201 returns 1. Without a print
// job the space is 0, so any positive height returns 1.
int CStageBase::CheckPrintBottomOver(int height) const { return GetPrintRemainSpace() < height ? 1 : 0; }
