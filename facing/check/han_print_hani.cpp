// Facing report: the range summary, one table per slip surface listing every
// facing range with its product or frame, its judgement and its member rows.
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::NumOr;
using hanprint::Put;

namespace {

// The row blocks come from either form, but HaniTable draws heading "0" and its closing rules from
// kHani alone, and HaniBreak takes the continuation heading "15" from there too. A table with its
// rows in kHani2 therefore still depends on blocks of kHani.
constexpr const char* kHani = "Han_Hanibetu.gfm";
constexpr const char* kHani2 = "Han_Hanibetu2.gfm";
constexpr int kHaniRoom = 1000;

// The blocks of one family's table: head, left part of a range row, right
// part (a member row), and the rule that closes each range, as wide as the
// table (the tables of the families differ in width).
struct HaniBlocks {
  const char* headForm;
  const char* head;
  const char* rowForm;
  const char* left;
  const char* right;
  // The default is the cast-frame rule; the trapezoid, RT, product and sprayed tables pass their
  // own. HaniTable looks this block up in kHani even when rowForm is kHani2. PrintHaniHal does not
  // use the field: it names rule "10" of kHani2 at each call.
  const char* close = "14";
};

// Spray skips the IsValidWakuOnly test in HaniTable, and Niji selects the shorter padding of the
// placeholder in [32]. Frame takes neither branch.
enum class HaniFamily { Frame, Niji, Spray };

// The texts of a range without member rows in the member columns.
void HaniPlaceholders(CStringArray* list, bool niji) {
  // These are the same positions 31 to 36 that HaniMemberRow fills. The list keeps its texts from
  // one block to the next, so all six have to be overwritten or the last member of an earlier
  // range would appear here.
  Put(list, 31, kDash);
  Put(list, 32, CString(niji ? "         " : "            ") + kDash);
  Put(list, 33, kDash);
  for (int i = 34; i <= 36; ++i) Put(list, i, CString(kDash) + "  ");
}

// The judgement of a frame or product range.
CString HaniJudge(CHanResult* r, CHanResultArray* a) {
  // The order decides the text. Without a Td for the array there is nothing to judge, so every
  // range reads as a dash. A range that passes is OK at once; CheckInHan is asked only after a
  // failure, to tell a failed check with accepted member positions (OUT) from a failure where the
  // positions are not accepted (配置×).
  if (!hanprint::IsSetValue(a->GetTd(0))) return kDash;
  if (r->m_nHokyoNum == 0) return "枠のみ";
  if (r->GetAllJudge(&a->m_aHokyo) == 1) return "OK";
  if (r->CheckInHan(&a->m_aHokyo) == 1) return "OUT";
  return "配置×";
}

// The vertical distance between two member rows, none when either is unset.
double HaniDistance(double pos, double previous) {
  // An unset value is a marker, not a length, so it must not enter the subtraction, whose result
  // would print as a real distance.
  if (!hanprint::IsSetValue(pos) || !hanprint::IsSetValue(previous)) return NO_VALUE;
  return pos - previous;
}

// The member columns of row j of the array (0-based) and the SV column from
// the previous row printed in the range (none for the first).
void HaniMemberRow(CStringArray* list, int j, const CHanHokyo* h, const CHanHokyo* previous, bool doubledSv) {
  // The number is the member's place in the whole array, not in its range, so it runs on from
  // range to range: j = 4 prints "[5]" even when it is the first row of its range.
  Put(list, 31, Format("[%d]", j + 1));
  Put(list, 32, h->m_strZaisitu);
  Put(list, 33, h->m_strKei);
  Num(list, 34, h->m_dSuihei, 3);
  if (doubledSv) {
    // In this mode the column shows twice the distance to the previous row: positions 1.000 and
    // 1.600 print a dash, then 1.200. The distance is tested again before doubling, because twice
    // the unset marker would no longer be recognised as unset.
    const double d = previous ? HaniDistance(h->m_dAreaPos, previous->m_dAreaPos) : NO_VALUE;
    if (!previous)
      Put(list, 35, CString(kDash) + "  ");
    else
      Num(list, 35, hanprint::IsSetValue(d) ? 2.0 * d : NO_VALUE, 3);
  } else {
    // The first row of a range shows its own m_dAreaPos, later rows the difference from the row
    // before: positions 0.500 and 1.700 print 0.500, then 1.200.
    Num(list, 35, previous ? HaniDistance(h->m_dAreaPos, previous->m_dAreaPos) : h->m_dAreaPos, 3);
  }
  // A row that does not reach the slip surface has no Td: "－" as every
  // other absent value of the table.
  NumOr(list, 36, h->m_dTd, 3, CString(kDash) + "  ");
}

// The page test before a row: the closing rule, a new page, the continuation
// heading and the head; true when the page was broken.
bool HaniBreak(CInsAll3* print, const HaniBlocks& t, const char* ruleForm, const char* rule) {
  // The rule must go out before SetReturn, as it closes the table on the page being left. Only the
  // headings are repeated on the new page; a caller in the middle of a range has to draw the left
  // part again when this returns true.
  if (CHanManager::CheckPrintBottomOver(print, kHaniRoom) == 0) return false;
  hanprint::Page(print, ruleForm, rule);
  print->SetReturn();
  hanprint::Page(print, kHani, "15");
  hanprint::Page(print, t.headForm, t.head);
  return true;
}

}  // namespace

int CHanManager::PrintHani(CInsAll3* print, CStringArray* list, int repeat, int repeatStyle, CHanResultArray* a,
                           CHanResultArray* b, CHanResultArray* c, int option) {
  if (!print || !list) return 0;
  const CString arc = repeatStyle == 1 ? "直線" : "円弧";
  struct Surface {
    CHanResultArray* array;
    CString label;
  };
  std::vector<Surface> surfaces;
  // With repeat 0 only the first array counts, whatever b and c hold. Otherwise one of b or c is
  // enough to switch to the lettered labels, and the letter follows the argument, not the printing
  // order: with b null, the pages are labelled Ａ and Ｃ.
  if (repeat == 0)
    surfaces = {{a, "(指定すべり面)"}};
  else if (b || c)
    surfaces = {{a, "(" + arc + "Ａ)"}, {b, "(" + arc + "Ｂ)"}, {c, "(" + arc + "Ｃ)"}};
  else
    surfaces = {{a, "(" + arc + "すべり)"}};

  const CHanJouken& j = m_JoukenCalc;
  int printed = 0;
  for (const Surface& s : surfaces) {
    if (!s.array || s.array->GetSize() == 0) continue;
    // The break depends on tables already printed, not on the position in surfaces, so a skipped
    // first surface leaves no empty page in front.
    if (printed > 0) print->SetReturn();
    const double to = j.CalcTo(j.CalcTd_Dash(s.array->GetTd(0)));
    Put(list, 1, j.GetHanNameGroup("( %s )"));
    // PrintHaniHal replaces this value, since each of its passes has its own Td.
    Num(list, 2, to, 3);
    Put(list, 3, s.label);
    // The order matters where two tests could both hold: IsNijiHal is asked before IsNiji so that
    // such a facing gets its two-pass table. The basket table takes whatever no test claims.
    if (j.IsWaku())
      PrintHaniWaku(print, list, s.array);
    else if (j.IsDaik())
      PrintHaniDaik(print, list, s.array);
    else if (j.IsRtf())
      PrintHaniRtf(print, list, s.array);
    else if (j.IsNijiHal())
      PrintHaniHal(print, list, s.array, option);
    else if (j.IsNiji())
      PrintHaniNiji(print, list, s.array);
    else if (j.IsFuki())
      PrintHaniFuki(print, list, s.array);
    else if (j.IsCjm())
      PrintHaniCjm(print, list, s.array);
    else
      PrintHaniBask(print, list, s.array);
    ++printed;
  }
  // The answer is 0 when all arrays were null or empty, so nothing was drawn.
  return printed > 0 ? 1 : 0;
}

namespace {

// The common table: heading, head, then per range its left part and its
// member rows (or the placeholders), each range closed by the rule. fill
// writes the range's columns and answers whether it is printed; members
// answers whether the member rows are walked (else the placeholders).
template <class Fill, class Members>
void HaniTable(CInsAll3* print, CStringArray* list, CHanResultArray* a, const HaniBlocks& t, HaniFamily family,
               bool doubledSv, Fill fill, Members members) {
  hanprint::Page(print, kHani, "0");
  hanprint::Page(print, t.headForm, t.head);
  for (int i = 0; i < a->GetSize(); ++i) {
    CHanResult* r = a->GetAt(i);
    if (!r) continue;
    if (family != HaniFamily::Spray && !r->IsValidWakuOnly()) continue;
    // fill runs before anything of the range is drawn, so a refusal leaves no trace on the page.
    // The numbering is not closed up: if the second of three ranges is refused, the table shows 1
    // and 3.
    if (!fill(i, r)) continue;
    Put(list, 11, Format("%d", i + 1));
    HaniBreak(print, t, kHani, t.close);
    hanprint::Left(print, t.rowForm, t.left);
    const CHanHokyo* previous = nullptr;
    if (members(r)) {
      for (int k = 0; k < a->m_aHokyo.GetSize(); ++k) {
        const CHanHokyo* h = a->m_aHokyo.GetAt(k);
        // m_nAreaNo is compared with the 0-based range index, while the table prints i + 1. Rows
        // come in array order without sorting, so the SV distances are those between neighbours in
        // that order.
        if (!h || h->m_nAreaNo != i) continue;
        // The left part can be redrawn without calling fill again because its texts are still in
        // the list. previous is kept across the break, so the SV distance of the first row on the
        // new page still refers to the last row of the old one.
        if (HaniBreak(print, t, kHani, t.close)) hanprint::Left(print, t.rowForm, t.left);
        HaniMemberRow(list, k, h, previous, doubledSv);
        hanprint::Page(print, t.rowForm, t.right);
        previous = h;
      }
    }
    // A range without member rows to list (none, or none handed in with a
    // count above 0) still closes its line, so the next range's left part
    // is never printed over it.
    if (!previous) {
      HaniPlaceholders(list, family == HaniFamily::Niji);
      hanprint::Page(print, t.rowForm, t.right);
    }
    hanprint::Page(print, kHani, t.close);
  }
}

// The frame columns [13] to [18] every frame shares; false for a range whose
// layout has no span count.
bool HaniFrameColumns(CStringArray* list, CHanResult* r, CHanResultArray* a) {
  auto* frame = dynamic_cast<CHanResultFrame*>(r);
  if (!frame) return false;
  const CHanResFrame* g = frame->Frame();
  // A negative count in the first direction drops the whole range, whereas in the second it only
  // leaves [14] without a value.
  if (g->m_nSpan[0] < 0) return false;
  // A frame without members still shows its span lengths in [15] and [16]; the first count and the
  // overhangs become dashes.
  const bool only = r->m_nHokyoNum == 0;
  Put(list, 12, HaniJudge(r, a));
  if (only)
    Put(list, 13, kDash);
  else
    Num(list, 13, g->m_nSpan[0], 0);
  Num(list, 14, g->m_nSpan[1] < 0 ? NO_VALUE : g->m_nSpan[1], 0);
  Num(list, 15, g->m_dSpan[0], 3);
  Num(list, 16, g->m_dSpan[1], 3);
  if (only) {
    Put(list, 17, kDash);
    Put(list, 18, kDash);
  } else {
    Num(list, 17, g->m_dLa[0], 3);
    Num(list, 18, g->m_dLb[0], 3);
  }
  return true;
}

// Only zero means a frame without members. A negative count still walks the rows, and HaniTable
// falls back to the placeholders if none belongs to the range.
bool HaniHasMembers(const CHanResult* r) { return r->m_nHokyoNum != 0; }

}  // namespace

void CHanManager::PrintHaniWaku(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  const HaniBlocks t{kHani, "1", kHani, "2", "3"};
  HaniTable(print, list, a, t, HaniFamily::Frame, false,
            [&](int, CHanResult* r) {
              auto* w = dynamic_cast<CHanResultWaku*>(r);
              if (!w || !HaniFrameColumns(list, r, a)) return false;
              Num(list, 19, w->m_ResWaku.Get_b(), 0);
              Num(list, 20, w->m_ResWaku.Get_h(), 0);
              const CHanResTekkin* bars = w->GetResTekkin(-1);
              if (r->m_nHokyoNum == 0) {
                for (int i = 21; i <= 24; ++i) Put(list, i, kDash);
                return true;
              }
              Put(list, 21, w->GetTekkinName());
              Num(list, 22, bars ? bars->m_nHonsu : NO_VALUE, 0);
              // The null test must stand before m_bStirrup is read. The stirrup columns need all
              // three: stirrups in use, a bar result, and stirrups laid in that result.
              if (w->IsUseStirrup() == 0 || !bars || bars->m_bStirrup == 0) {
                Put(list, 23, kDash);
                Put(list, 24, kDash);
              } else {
                Put(list, 23, w->GetStirrupName());
                Num(list, 24, bars->m_dKankaku, 0);
              }
              return true;
            },
            HaniHasMembers);
}

void CHanManager::PrintHaniDaik(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  const HaniBlocks t{kHani, "10", kHani, "11", "12", "16"};
  HaniTable(print, list, a, t, HaniFamily::Frame, false,
            [&](int, CHanResult* r) {
              auto* d = dynamic_cast<CHanResultDaik*>(r);
              if (!d || !HaniFrameColumns(list, r, a)) return false;
              const CHanResDaik& g = d->m_ResDaik;
              Num(list, 19, g.Get_b(), 0);
              Num(list, 20, g.Get_b1(), 0);
              Num(list, 21, g.Get_b2(), 0);
              Num(list, 22, g.Get_h(), 0);
              if (r->m_nHokyoNum == 0) {
                Put(list, 23, kDash);
                Put(list, 24, kDash);
                return true;
              }
              const CHanResTekkinDaik* bars = d->GetResTekkin(-1);
              Put(list, 23, d->GetTekkinName());
              Num(list, 24, bars ? bars->m_nHonsu : NO_VALUE, 0);
              return true;
            },
            HaniHasMembers);
}

void CHanManager::PrintHaniRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  // The head and rows are blocks of kHani2, but "19" must exist in kHani, where HaniTable looks
  // for the closing rule.
  const HaniBlocks t{kHani2, "1", kHani2, "2", "3", "19"};
  HaniTable(print, list, a, t, HaniFamily::Frame, false,
            [&](int, CHanResult* r) {
              auto* f = dynamic_cast<CHanResultRtf*>(r);
              if (!f || !HaniFrameColumns(list, r, a)) return false;
              const CHanResRtf& g = f->m_ResRtf;
              Num(list, 19, g.Get_b1(), 0);
              Num(list, 20, g.Get_b2(), 0);
              Num(list, 21, g.Get_h(), 0);
              if (r->m_nHokyoNum == 0) {
                for (int i = 22; i <= 25; ++i) Put(list, i, kDash);
                return true;
              }
              const CHanResTekkinRtfSeinou& bars = f->m_TekkinSeinou;
              Put(list, 22, f->GetTekkinName());
              Num(list, 23, bars.m_nHonsu, 0);
              if (f->IsUseStirrup() == 0 || bars.m_bStirrup == 0) {
                Put(list, 24, kDash);
                Put(list, 25, kDash);
              } else {
                Put(list, 24, f->GetStirrupName());
                Num(list, 25, bars.m_dKankaku, 0);
              }
              return true;
            },
            HaniHasMembers);
}

void CHanManager::PrintHaniNiji(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  const int kind = m_JoukenCalc.GetKindHan();
  Put(list, 4, kind == 8 ? "枠形状(mm)" : "製品寸法(mm)");
  const HaniBlocks t{kHani, "4", kHani, "5", "6", "17"};
  // Kind 9 is the one case that asks for the doubled SV column.
  HaniTable(print, list, a, t, HaniFamily::Niji, kind == 9,
            [&](int, CHanResult* r) {
              auto* n = dynamic_cast<CHanResultNiji*>(r);
              if (!n) return false;
              Put(list, 12, HaniJudge(r, a));
              // A count of zero reads as a dash only for a Gtf product, which also skips the
              // member walk. Other products print 0 and still walk the rows.
              if (r->IsNijiGtf() && r->m_nHokyoNum == 0)
                Put(list, 13, kDash);
              else
                Num(list, 13, r->m_nHokyoNum, 0);
              const CDataNiji& p = n->m_Res.Niji;
              Put(list, 14, p.KikakuName);
              Num(list, 15, p.Tate, 0);
              Num(list, 16, p.Yoko, 0);
              Num(list, 17, p.Atusa, 0);
              Num(list, 18, n->m_Res.GetA(kind), 3);
              Num(list, 19, n->m_Res.GetTA(kind), 1);
              return true;
            },
            [](const CHanResult* r) { return !(r->IsNijiGtf() && r->m_nHokyoNum == 0); });
}

namespace {

// The three sprayed families differ only in the decimals of the thickness.
void HaniSpray(CInsAll3* print, CStringArray* list, CHanResultArray* a, int thicknessDigits) {
  const HaniBlocks t{kHani, "7", kHani, "8", "9", "18"};
  HaniTable(print, list, a, t, HaniFamily::Spray, false,
            [&](int, CHanResult* r) {
              // No judgement is written to [12] for the sprayed families.
              Num(list, 13, r->m_nHokyoNum, 0);
              Put(list, 14, r->GetHanKikakuName());
              const double h = r->GetAtusa();
              // The table shows a tenth of GetAtusa, so 80 prints as 8. An unset thickness is
              // passed on undivided so that it stays recognisable as unset.
              Num(list, 15, hanprint::IsSetValue(h) ? h / 10.0 : NO_VALUE, thicknessDigits);
              Num(list, 16, r->m_dAreaL, 3);
              return true;
            },
            [](const CHanResult* r) { return r->m_nHokyoNum > 0; });
}

}  // namespace

void CHanManager::PrintHaniFuki(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  // HaniSpray and HaniTable use all three pointers without a test, so each caller has to check
  // them first.
  if (print && list && a) HaniSpray(print, list, a, 0);
}

void CHanManager::PrintHaniCjm(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (print && list && a) HaniSpray(print, list, a, 0);
}

void CHanManager::PrintHaniBask(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  // One decimal is kept here, so a GetAtusa of 85 prints as 8.5.
  if (print && list && a) HaniSpray(print, list, a, 1);
}

void CHanManager::PrintHaniHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int option) {
  if (!print || !list || !a) return;
  // Entry 0 and entry 1 are read once for both passes; without a database the panels are
  // default-constructed instead.
  const CDataNiji panels[2] = {m_pDBNiji ? m_pDBNiji->GetNijiData(37, 0) : CDataNiji(),
                               m_pDBNiji ? m_pDBNiji->GetNijiData(37, 1) : CDataNiji()};
  Put(list, 4, "製品寸法(mm)");
  const HaniBlocks t{kHani2, "7", kHani2, "8", "9"};
  const CHanJouken& j = m_JoukenCalc;
  bool printed = false;
  for (int pass = 0; pass < 2; ++pass) {
    // Option 0 or -1 prints the first pass only, 1 the second only, and any other value both, the
    // second on a new page.
    if (pass == 0 && option == 1) continue;
    if (pass == 1 && (option == 0 || option == -1)) continue;
    if (printed) print->SetReturn();
    printed = true;
    const double td = a->GetTd(pass);
    Num(list, 2, j.CalcTo(j.CalcTd_Dash(td)), 3);
    hanprint::Page(print, kHani2, pass == 0 ? "5" : "6");
    hanprint::Page(print, kHani2, t.head);
    for (int i = 0; i < a->GetSize(); ++i) {
      CHanResult* r = a->GetAt(i);
      if (!r || !r->IsValidWakuOnly()) continue;
      Put(list, 11, Format("%d", i + 1));
      if (!hanprint::IsSetValue(td))
        Put(list, 12, kDash);
      else if (r->CheckInHan(&a->m_aHokyo) != 1)
        Put(list, 12, "配置×");
      else
        Put(list, 12, hanprint::OkText(a->GetJudgeHalArea(i, pass == 0, pass == 1) == 1));
      HaniBreak(print, t, kHani2, "10");
      hanprint::Left(print, kHani2, t.left);
      const CHanHokyo* previous = nullptr;
      for (int k = 0; k < a->m_aHokyo.GetSize(); ++k) {
        const CHanHokyo* h = a->m_aHokyo.GetAt(k);
        if (!h || h->m_nAreaNo != i) continue;
        if (HaniBreak(print, t, kHani2, "10")) hanprint::Left(print, kHani2, t.left);
        // The panel is chosen for each member row, not for the range: an m_dSuihei of exactly 1.8
        // takes entry 0, any other value entry 1. That is why the product columns are written
        // inside the member loop.
        const CDataNiji& p = panels[h->m_dSuihei == 1.8 ? 0 : 1];
        Put(list, 14, p.KikakuName);
        Num(list, 15, p.Tate, 0);
        Num(list, 16, p.Yoko, 0);
        Num(list, 17, p.Atusa, 0);
        Num(list, 18, p.A, 3);
        Num(list, 19, p.TA[pass], 1);
        HaniMemberRow(list, k, h, previous, false);
        // This must follow HaniMemberRow, which has just put m_dTd into [36]; the second pass
        // needs m_dTdQuake there instead.
        Num(list, 36, pass == 0 ? h->m_dTd : h->m_dTdQuake, 3);
        hanprint::Page(print, kHani2, t.right);
        previous = h;
      }
      hanprint::Page(print, kHani2, "10");
    }
  }
}
