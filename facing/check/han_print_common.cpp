// Facing report: the number rule, the page test and the slot helpers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_print_text.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

// Turns numbers and verdicts into text in the numbered slots of a string list, and places blocks
// of forms on the print job. Numbers reach the slots through Num and PrintStr, so one rule governs
// blanks and decimals. Slots are shared by successive pages and keep their text until something
// overwrites them, so a page's slots are filled before the page is placed. The chapter number
// lives in a slot of the same list, emptied by StartChapters and raised by ChapterPage.
void CHanManager::PrintStr(CStringArray* list, int index, double value, int digits, double blank) {
  if (!list || index < 0) return;
  // NaN equals nothing, not even itself, so the comparison with blank cannot catch it; the finite
  // test does, along with the infinities. The empty text is still written, which clears what an
  // earlier page left in the slot.
  if (value == blank || !std::isfinite(value)) {
    hanprint::Put(list, index, "");
    return;
  }
  // About eleven significant digits, then the text cut after the point; a
  // magnitude of 1e11 or more leaves no decimals and is written whole.
  const double magnitude = std::fabs(value);
  // log10 of zero is minus infinity, which has no int value, so zero takes t = 0.
  const int t = magnitude > 0.0 ? static_cast<int>(std::trunc(std::log10(magnitude))) : 0;
  // 1234.5 gives t = 3 and n = 8, a step of 1e-8; 1e11 gives t = 11 and n = 0, a step of 1.
  const int n = 11 - t;
  char buffer[512];
  NumToStr(value, n >= 1 ? std::pow(10.0, -n) : 1.0, buffer);
  CString text = buffer;
  // Decimals are cut here, not rounded: 2.679 with two digits reads 2.67, so a caller that needs
  // rounding does it first. Zero digits drops the point too.
  const int point = text.Find('.');
  if (point >= 0) {
    if (digits > 0)
      text = text.Left(std::min(text.GetLength(), point + 1 + digits));
    else
      text = text.Left(point);
    // A negative value cut to zero is written without its sign.
    if (text.Left(1) == "-" && text.Mid(1).FindOneOf("123456789") < 0) text = text.Mid(1);
  }
  hanprint::Put(list, index, text);
}

// Returns 1 when less than height remains; exactly height still fits. The absolute values make the
// sign of the coordinates irrelevant: a bottom of -15000 and a position of -14500 leave 500, too
// little for 720.
int CHanManager::CheckPrintBottomOver(const CInsAll3* print, int height) {
  if (!print) return 0;
  const int left = std::abs(print->m_nBottom) - std::abs(print->m_nPos);
  return left < height ? 1 : 0;
}

namespace hanprint {

void Put(CStringArray* list, int index, const CString& text) {
  if (!list || index < 0) return;
  list->SetAtGrow(index, text);
}

// Reading past the end gives an empty text and leaves the list as it is, whereas Put grows it.
CString Get(const CStringArray* list, int index) {
  if (!list || index < 0 || index >= list->GetSize()) return "";
  return list->GetAt(index);
}

void Num(CStringArray* list, int index, double value, int digits) {
  CHanManager::PrintStr(list, index, value, digits, NO_VALUE);
}

void NumOr(CStringArray* list, int index, double value, int digits, const CString& none) {
  if (IsSetValue(value))
    Num(list, index, value, digits);
  else
    Put(list, index, none);
}

CString DashBlanks(int n) {
  CString text(kDash);
  for (int i = 0; i < n; ++i) text += " ";
  return text;
}

// The sign follows ok and compares nothing itself, so the caller's test must agree with the two
// values printed beside it.
void Judge(CStringArray* list, int relation, int verdict, bool ok) {
  Put(list, relation, ok ? "≦" : "＞");
  Put(list, verdict, OkText(ok));
}

void DesignForces(CStringArray* list, const CHanJouken& j, double td) {
  // To is worked out from Td', not from Td, so the skew correction reaches slot 11 as well.
  const double tdDash = j.CalcTd_Dash(td);
  // The skew angles take part only with the skew correction on; without it
  // Td' is Td and they print as a dash, as μ does where To is Td.
  if (j.IsHosei()) {
    Num(list, 6, j.m_dZeta, 1);
    Num(list, 7, j.m_dPsi, 1);
  } else {
    Put(list, 6, kDash);
    Put(list, 7, kDash);
  }
  Num(list, 8, tdDash, 3);
  Num(list, 9, td, 3);
  if (j.m_bToTd != 0)
    Put(list, 10, kDash);
  else
    Num(list, 10, j.m_dMyu, 2);
  Num(list, 11, j.CalcTo(tdDash), 3);
}

void NijiProductValues(CStringArray* list, const CHanResultNiji& r, int kind, const CHanResultArray& a) {
  const CDataNiji& p = r.m_Res.Niji;
  Put(list, 16, p.KikakuName);
  Num(list, 17, r.m_Res.GetTA(kind), 1);
  if (IsSetValue(p.W) && p.W > 0.0)
    Num(list, 19, p.W, 1);
  else
    Put(list, 19, kDash);
  Put(list, 20, p.GetSunpou());
  Num(list, 21, r.m_nHokyoNum, 0);
  Num(list, 22, p.Tate, 0);
  Num(list, 23, p.Yoko, 0);
  Num(list, 24, p.Atusa, 0);
  Put(list, 25, a.GetNo("[ 補強材 No.%d ]", 0));
  Num(list, 31, r.m_dQa, 0);
  Num(list, 38, p.Phi, 2);
  Put(list, 39, p.TekkinKikaku);
}

void NijiChecks(CStringArray* list, CHanResultNiji& r, CHanResultArray& a, const CString& name) {
  const bool ground = r.m_bJiban != 0;
  const bool strong = r.m_Res.Judge == 1;
  // Without a ground check the bearing counts as passed, and slots 32 to 34 keep their former
  // text.
  const bool bearing = !ground || r.m_Res.JibanOk == 1;
  Judge(list, 26, 27, strong);
  if (ground) {
    Num(list, 31, r.m_dQa, 0);
    Num(list, 32, r.m_Res.JibanQ, 0);
    Judge(list, 33, 34, r.m_Res.JibanOk == 1);
  }
  const CString product = name + "　" + r.m_Res.Niji.KikakuName + "　";
  // The order matters: the text about placement on the slope is reached only when the overall
  // verdict fails although strength and bearing both pass.
  if (r.GetAllJudge(&a.m_aHokyo) == 1)
    Put(list, 37, "したがって、" + product + "を採用する。");
  else if (strong && bearing)
    Put(list, 37, "ただし、" + product + "の寸法ではのり面に配置できない。");
  else
    Put(list, 37, "したがって、" + product + "は採用できない。");
}

CHanResultWaku* SelectedWaku(const CHanResultArray* a) {
  return a ? dynamic_cast<CHanResultWaku*>(a->GetSelectResult()) : nullptr;
}

CHanResultNiji* SelectedNiji(const CHanResultArray* a) {
  return a ? dynamic_cast<CHanResultNiji*>(a->GetSelectResult()) : nullptr;
}

void Page(CInsAll3* print, const char* form, const CString& blocks) {
  if (print) print->SetPage(form, 1, blocks);
}

void Left(CInsAll3* print, const char* form, const CString& blocks) {
  if (print) print->SetPage(form, 0, blocks);
}

void Gap(CInsAll3* print, int lines) { Page(print, kGyokan, Format("%d", lines)); }

void StartChapters(CStringArray* list) { Put(list, kChapterSlot, ""); }

void ChapterPage(CInsAll3* print, CStringArray* list, const char* form, const CString& blocks) {
  // The slot holds the number of the last chapter printed ("4."), empty
  // before the first.
  const int last = std::atoi(Get(list, kChapterSlot).c_str());
  Put(list, kChapterSlot, Format("%d.", last + 1));
  Page(print, form, blocks);
}

void NewPageGap(CInsAll3* print, int lines) {
  if (!print) return;
  print->SetReturn();
  Gap(print, lines);
}

void NextSection(CInsAll3* print) {
  if (!print) return;
  constexpr int kLine = 360;  // a line of the reports' gap form
  const PrintPage* page = print->GetPage(print->GetPageCount());
  // A gap is enough only when the last page already has blocks and at least 720 units are left.
  if (!page || page->blocks.empty() || CHanManager::CheckPrintBottomOver(print, 2 * kLine))
    print->SetReturn();
  else
    Gap(print, 1);
}

void LapFormulaValues(CStringArray* list, double phi, double fyd, double at, double s, double c) {
  Num(list, 524, phi, 0);
  Num(list, 525, fyd, 0);
  Num(list, 526, at, 1);
  Num(list, 527, s, 0);
  Num(list, 536, c, 0);
}

}  // namespace hanprint
