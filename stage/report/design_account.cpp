// The design-method report: its cover, the table of contents and the first
// two chapters (design method of the case, outline of the construction
// method). The stage-0 report prints it after its page head or a page break.
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stages/stg1_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"

namespace {
constexpr const char* kAccountForm = "PlanAccount1.gfm";
constexpr const char* kAccountKohoForm = "PlanAccount1_Koho.gfm";
// The maker's name after the version text of the software line.
constexpr const char* kAccountMaker = "Talusk";

// The outline block of chapter 2 by method type; empty for none.
CString AccountKohoBlock(CCase* c) {
  // Block numbers do not follow the type numbers: type 1 uses block "5" and type 4 block "1".
  // Types 7 and 8 each have two outlines, chosen by a setting in their own manager, which is asked
  // for only in that case.
  switch (c->GetKohoType()) {
    case 0: return "0";
    case 1: return "5";
    case 2: return "2";
    case 3: return "3";
    case 4: return "1";
    case 5: return "4";
    case 7: return c->GetHanManager()->GetGaisanPsnType() == 0 ? "6" : "7";
    case 8: return c->GetEstyManager()->GetJoukenGaisan().UtnHeadOld == 0 ? "8" : "9";
    case 9: return "10";
    case 10: return "11";
    case 11: return "12";
    case 12: return "13";
    case 13: return "14";
    case 14: return "15";
    default: return CString();  // 6 and unknown types: no outline
  }
}
}  // namespace

void CStageBase::PrintAccount(int) {
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.SetSize(500);
  CCase* c = m_pCase;
  // The cover must be placed before PrintSekkeiHouhou runs, because that method reuses slots 1 to
  // 3: slot 2 holds the case name here and the method name there.
  SetPrintStr(0, c->GetKohoName() + " 報告書");
  SetPrintStr(1, c->GetGenba());
  SetPrintStr(2, c->GetName());
  SetPrintStr(3, c->GetBikou());
  m_pInsAll->SetPage(kAccountForm, 1, "0");
  if (CStageManage::GetCommonPrnFlag(0)) PrintAccountMokuji();
  PrintSekkeiHouhou();
  PrintGaiyo();
  PrintSekkeiJyouken();
  PrintSekkeiJyouken2();
  PrintSekkei();
}

void CStageBase::PrintAccountMokuji() {
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kAccountForm, 1, "2");
  m_pInsAll->SetPage(kAccountForm, 1, "3");
  // Chapters 3 and 4 list their printed sections numbered from 1.
  auto sections = [&](int chapter, int items, const char* prefix) {
    // Counts printed sections only, so a disabled one leaves no gap: with items 0 and 2 enabled,
    // the entries read 3.1 and 3.2. It starts anew for each chapter.
    int k = 0;
    for (int i = 0; i < items; ++i) {
      if (!IsEnable(chapter, i)) continue;
      SetPrintStr(11, CString(prefix) + ::Format("%d", ++k) + " " + GetMokujiName(chapter, i));
      m_pInsAll->SetPage(kAccountForm, 1, "8");
    }
  };
  PrintGyokan(3);
  m_pInsAll->SetPage(kAccountForm, 1, "4");
  // IsEnable and GetMokujiName count chapters from 0, so index 2 goes with the printed prefix
  // "3.".
  sections(2, 12, "3.");
  PrintGyokan(3);
  m_pInsAll->SetPage(kAccountForm, 1, "5");
  sections(3, 8, "4.");
  // Chapter 5 is listed whole or not at all: this one test decides for both entries, and their
  // numbers are fixed.
  if (IsEnable(4, 0) == 1) {
    PrintGyokan(3);
    m_pInsAll->SetPage(kAccountForm, 1, "6");
    for (int i = 0; i < 2; ++i) {
      SetPrintStr(11, ::Format("5.%d", i + 1) + " " + GetMokujiName(4, i));
      m_pInsAll->SetPage(kAccountForm, 1, "8");
    }
  }
}

void CStageBase::PrintSekkeiHouhou() {
  CCase* c = m_pCase;
  m_pInsAll->SetReturn();
  SetPrintStr(1, c->GetGenba());
  SetPrintStr(2, c->GetKohoName());
  const int type = c->GetKohoType();
  // The name is given for types 0 and 4 only. The others must write an empty string, or the remark
  // left in slot 3 by the cover would print here.
  SetPrintStr(3, type == 0 || type == 4 ? c->GetHanManager()->m_JoukenCalc.GetHanNameFull() : CString());
  SetApproachSlots();
  for (int i = 0; i < 10; ++i) SetPrintStr(21 + i, c->GetComment(i));
  // The flag picks between two closing blocks; slot 6, the software line, is filled only for block
  // "11".
  if (CStageManage::GetPrnForm(0, 2)) {
    SetPrintStr(6, GetAppTitleStr() + " Version" + GetAppVersionStr(2) + " " + kAccountMaker);
    m_pInsAll->SetPage(kAccountForm, 1, "11");
  } else {
    m_pInsAll->SetPage(kAccountForm, 1, "12");
  }
}

void CStageBase::SetApproachSlots() {
  CCase* c = m_pCase;
  CStg1Engine* e = c->GetStg1EnginePtr();
  const CString back = "逆算法で土質定数を決定する。";
  const CString known = "既知の土質定数を用いる。";
  // Slot 4 tells how the slip surface is found and slot 5 where the soil constants come from. The
  // source of the second answer differs: a repeated search looks at the engine's GyakuRepeat, a
  // known surface at the case's IsIncludeRev.
  if (e->IsRepeat()) {
    CString search = "繰返し円弧で検討する。";
    // Only the word for the shape changes, from arc to straight line; the search string must keep
    // matching the sentence above, or the arc wording stays.
    if (c->IsRepeatLineCase()) search.Replace("円弧", "直線");
    SetPrintStr(4, search);
    SetPrintStr(5, e->GyakuRepeat ? back : known);
  } else {
    SetPrintStr(4, "既知のすべり面で検討する。");
    SetPrintStr(5, c->IsIncludeRev() ? back : known);
  }
}

void CStageBase::PrintGaiyo() {
  m_pInsAll->SetReturn();
  const CString block = AccountKohoBlock(m_pCase);
  // SetReturn has already been called by now, so a type without an outline, such as 6, still gets
  // that call but no block.
  if (!block.IsEmpty()) m_pInsAll->SetPage(kAccountKohoForm, 1, block);
}
