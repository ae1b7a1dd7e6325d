// The checks of the complete Word report's reinforcement chapter: the
// restraining force Στ of the reinforcement against the required force Pr
// of each slip surface and load case, and the safety factor after
// reinforcement on the stage-3 slip surface with its figure and forces.
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stages/judgement.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Turns a selector of the case into a short list of load conditions and prints one result per
// condition. The force check goes either to a single comparison or to a table with a column per
// slip, depending on whether the case is a repeated search. The safety-factor check prints a
// figure and then the values of one slip, which is either the point chosen in the dialog or one
// calculated on the spot. Fields are set before the block they go with, so the order of the
// HanField and HanBlock calls matters. Without a reinforcement pattern a sub-writer returns before
// printing its results.
constexpr int kCheckSerac = 3;

// "OUT" when Pr exceeds Στ, else "OK"; "-" when either has no value (a
// missing Pr is no reason to call the reinforcement sufficient).
CString CheckShearVerdict(double pr, double tau) { return judge::ForceVerdict(pr, tau, "-"); }

// The number also serves as the index of the planned safety factor, where 2 stands for the
// temporary case.
struct ReinfCheckCondition {
  int condition;
  const char* mode;
};
// Only selector 1 gives two entries, normal before seismic, and the callers print in that order. A
// selector outside 0 to 2 gives an empty list, which leaves the callers with their headings alone.
std::vector<ReinfCheckCondition> ReinfCheckConditions(int selector) {
  switch (selector) {
    case 0: return {{0, "常時"}};
    case 1: return {{0, "常時"}, {1, "地震時"}};
    case 2: return {{2, "仮設"}};
    default: return {};
  }
}
}  // namespace

// ---- Restraining force against the required force ----

void CStagePrintWord::WordStage0Shear() {
  CCase* c = m_pCase;
  if (!c || !IsEnable(3, 5)) return;
  // The force check reads the selector with 2 and WordStage0Check reads it with 3, so the two can
  // list different conditions.
  const int selector = c->GetKentouNQK(2);
  PageReturn();
  HanBlock("ＺＰ＿ＳＨＥＡＲ", 12);
  const bool repeat = c->IsRepeatCase() != 0;
  if (repeat)
    HanBlock(c->IsRepeatEnkoCase() ? "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ＿Ｍ" : "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ＿Ｍ＿ＬＩＮＥ", 1);
  else
    HanBlock("ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ＿Ｍ", 1);
  for (const ReinfCheckCondition& k : ReinfCheckConditions(selector)) {
    HanField("Ｍｏｄｅ", k.mode);
    if (repeat)
      WordStage0ShearRepeat(k.condition);
    else
      WordStage0ShearSpecif(k.condition);
  }
}

// Takes both forces for the condition directly, with no slices or slip set up here, unlike
// WordStage0ShearRepeat.
void CStagePrintWord::WordStage0ShearSpecif(int condition) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  const double pr = c->GetSiteiPr(condition);
  const double tau = pattern->Calc_SigmaTau(condition, c);
  HanField("Ｐｒ", SetWordDbl(pr, 25));
  HanField("τ", SetWordDbl(tau, 58));
  HanField("Ｅｖａ", CheckShearVerdict(pr, tau));
  HanBlock("ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ", 8);
}

void CStagePrintWord::WordStage0ShearRepeat(int condition) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(m_bStage2Hk ? 2 : 3);
  if (!pattern) return;
  const bool serac = c->GetKohoType() == kCheckSerac;
  const bool circle = c->IsRepeatEnkoCase();
  // With the SERAC method each condition has its own slip, slot 1 for seismic and slot 0
  // otherwise, so the table has one column. Otherwise every condition lists all the reported arcs.
  const std::vector<int> slips = serac ? std::vector<int>{condition == 1 ? 1 : 0} : ReportedArcs();
  for (int n = 1; n <= 3; ++n) WordStage0BeforeColumnDashes(n);
  for (size_t i = 0; i < slips.size(); ++i) {
    const int slip = slips[i];
    const CString n = GetFullCharNum(static_cast<int>(i) + 1);
    // Columns are numbered by position in the list, not by slot: if slots 0 and 2 are listed, slot
    // 2 fills the fields numbered 2.
    auto field = [&](const char* name, const CString& text) { HanField((CString(name) + n).c_str(), text); };
    // The slip is made current before the slices and the driver are built, because both are
    // created from the case.
    c->SetCurABC(slip);
    CSpSuberi* surface = c->GetSuberiST1(slip);
    CSliceList list;
    list.CreateSlice(c, nullptr, nullptr, surface);
    double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
    if (circle) {
      if (surface) surface->GetOR(&x, &y, &r);
    } else if (CRepEngine* e = c->GetStg1RepEng()) {
      if (CRepPoint* point = serac ? e->GetSelectABCptSvl(slip) : e->GetSelectABCpt(slip)) {
        const CSuberiLineInfo& li = point->m_lineInfo;
        x = li.m_pt1.x;
        y = li.m_pt1.y;
        // For a line slip r carries the first angle, not a radius. It is written below under both
        // field names, each with its own format.
        r = li.m_angle1;
        WordLineBendHead(li, field);
        if (li.m_angle2 != NO_VALUE) field("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
      }
    }
    CCalcDriver driver;
    driver.CreateCalc(c);
    double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE;
    // One call gives both load cases: the normal or temporary one with planned safety factor 0 or
    // 2, and the seismic one with factor 1. The condition then decides which of the two required
    // forces is compared.
    driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(m_bKasetu ? 2 : 0), c->GetPFs(1), &list, pattern, nullptr,
                      nullptr, 2);
    const double required = condition == 1 ? prQ : pr;
    pattern->PresetAlpha(c);
    const double tau = pattern->Calc_SigmaTau(condition, c);
    field("Ａｒｃ", SetWordStr(slideName0(slip)));
    field("Ｘ", SetWordDbl(x, 33));
    field("Ｙ", SetWordDbl(y, 34));
    field("ｒ", SetWordDbl(r, 63));
    field("ｒＡ", SetWordDbl(r, 64));
    field("Ｐｒ", SetWordDbl(required, 25));
    field("τ", SetWordDbl(tau, 58));
    field("Ｅｖａ", CheckShearVerdict(required, tau));
  }
  // No registered slip: no table of no slots.
  if (slips.empty()) return;
  // The block name depends on the number of columns and the slip shape: two line slips take the
  // name with 2 and the line suffix, at 16 lines instead of 11.
  const CString block = "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ" + GetFullCharNum(static_cast<int>(slips.size())) + (circle ? "" : "＿ＬＩＮＥ");
  HanBlock(block.c_str(), circle ? 11 : 16);
}

// ---- Safety factor after reinforcement ----

void CStagePrintWord::WordStage0Check() {
  CCase* c = m_pCase;
  if (!c || !IsEnable(3, 6)) return;
  const int selector = c->GetKentouNQK(3);
  PageReturn();
  HanField("ＳｅｃｔＮｏ", Format("4.%d", Stage0SectionOrdinal(3, 6, true)));
  if (c->GetKohoType() == kCheckSerac)
    HanBlock("ＺＰ＿ＣＨＥＣＫ＿ＳＶＬ", 6);
  else
    HanBlock("ＺＰ＿ＣＨＥＣＫ", 4);
  const std::vector<ReinfCheckCondition> conditions = ReinfCheckConditions(selector);
  for (size_t i = 0; i < conditions.size(); ++i) {
    // The first condition stays on the page of the chapter heading; only later ones start a new
    // page.
    if (i > 0) PageReturn();
    HanField("Ｍｏｄｅ", conditions[i].mode);
    WordStage0CheckSub(conditions[i].condition);
  }
}

void CStagePrintWord::WordStage0CheckSub(int condition) {
  CCase* c = m_pCase;
  CHokyoPattern* pattern = c->GetHkPattern(3);
  if (!pattern) return;
  static const char* const kFigures[] = {"DANMEN_RESULT_ST3_N", "DANMEN_RESULT_ST3_Q", "DANMEN_RESULT_ST3_K"};
  static const char* const kBlocks[] = {"ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
                                        "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ"};
  // Picks just the figure and its block; a condition outside 0 to 2 falls back to the normal
  // figure.
  const int k3 = condition >= 0 && condition <= 2 ? condition : 0;
  CreateBitmapWord(kFigures[k3], CRect(0, 0, 960, 600));
  HanBlock(kBlocks[k3], 21);

  CRepEngine* engine = c->GetStg3RepEng();
  // Declared outside the branch because point only borrows the object, which must live until the
  // last field below is written.
  std::unique_ptr<CRepPointHokyo> own;
  CRepPoint* point = nullptr;
  if (m_bPrnFromDlg) {
    point = engine ? engine->GetRepPointSelect() : nullptr;
  } else {
    int s = 3;
    // The seismic condition uses slip 5 when there is one and otherwise shares slip 4 with the
    // other conditions.
    if (c->GetKohoType() == kCheckSerac) s = condition == 1 && c->GetSuberiST3(5) ? 5 : 4;
    own = std::make_unique<CRepPointHokyo>();
    point = own.get();
    if (CSpSuberi* slip = c->GetSuberiST3(s); engine && slip) {
      // The calculation lends the case a representative slip and removes it
      // afterwards: the case's own one is kept aside and put back.
      CSpSuberi* rep = c->GetSuberiRep();
      std::unique_ptr<CSpSuberi> kept(rep ? static_cast<CSpSuberi*>(rep->Copy()) : nullptr);
      engine->KeisanSinglePoint(point, slip, c, pattern, 3, s);
      if (kept) c->SetSuberiRep(kept.release());
    }
  }
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  const bool circle = c->IsRepeatEnkoCase();
  if (point) {
    // Results are read by load case 0 or 1, while the planned factor is read by condition. The
    // temporary condition 2 therefore reads result 0 but planned factor 2.
    const int k = condition == 1 ? 1 : 0;
    // The values after reinforcement exist only in the derived point type; a point of another type
    // prints them as having no value.
    auto* hokyo = dynamic_cast<CRepPointHokyo*>(point);
    HanField("Ｆｓ", SetWordDbl(point->GetFs(k), 13));
    HanField("ＦｓＡ", SetWordDbl(hokyo ? hokyo->GetFsAfter(k) : NO_VALUE, 13));
    HanField("Ｆｓｐ", SetWordDbl(c->GetPFs(condition), 14));
    if (circle) {
      HanField("Ｘ", SetWordDbl(point->GetPoint().x, 33));
      HanField("Ｙ", SetWordDbl(point->GetPoint().y, 34));
      HanField("ｒ", SetWordDbl(point->GetRadius(), 63));
    } else {
      const CSuberiLineInfo& li = point->m_lineInfo;
      HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
      HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
      HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
      WordLineBendHead(li);
      if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
    }
    HanField("Ｓ", SetWordDbl(point->GetS(k), 28));
    HanField("Ｔ", SetWordDbl(point->GetT(k), 29));
    HanField("Ｓｒ", SetWordDbl(hokyo ? hokyo->GetSr(k) : NO_VALUE, 56));
  }
  HanBlock(circle ? "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ" : "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＬＩＮＥ", circle ? 11 : 16);
}
