// The stability before reinforcement in the complete Word report for a
// repeated slip-surface search: the table of the registered surfaces A, B
// and C (geometry, Fs, Fsp, Pr and slice totals) for the design condition
// and the earthquake; and the SERAC method's own bodies, in which surface A
// stands for the design condition and surface B for the earthquake.
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Writes the tables of the registered slip surfaces and the SERAC variants of the stability
// section. A table column and a surface index are separate numbers: the column helpers fill fields
// whose names end in the column number, and the caller then writes the block that shows them. The
// ordinary method puts the registered surfaces side by side and repeats the table for the
// earthquake. The SERAC method writes one-column tables, then the formulas, then the calculation
// for each surface.
const CRect kRepeatBeforeFigure(0, 0, 960, 600);

// The registered surfaces A, B, C (0-2) in this order.
std::vector<int> RepeatBeforeSurfaces(CCase* c) {
  // The three sizes serve as flags. With A and C registered but not B the result is {0, 2}, so C
  // moves up into column 2 and no column stays empty.
  int a = 0, b = 0, cc = 0;
  c->GetStg1EnginePtr()->GetEnkoSizeABC(&a, &b, &cc);
  std::vector<int> out;
  if (a) out.push_back(0);
  if (b) out.push_back(1);
  if (cc) out.push_back(2);
  return out;
}
}  // namespace

void CStagePrintWord::WordStage0BeforeColumnDashes(int column) {
  const CString n = GetFullCharNum(column);
  // The bend, head and second-angle fields are filled later only where the line has them, so the
  // dash stands for a missing part and clears a value left from an earlier table.
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField((CString(f) + n).c_str(), "-");
}

void CStagePrintWord::WordStage0BeforeColumnGeometry(int column, int surface, bool svl, bool dashes) {
  CCase* c = m_pCase;
  const CString n = GetFullCharNum(column);
  auto field = [&](const char* name, double v, int code) { HanField((CString(name) + n).c_str(), SetWordDbl(v, code)); };
  // A circle is described by centre and radius. If the surface is missing, the three values stay
  // NO_VALUE and are still written to the fields.
  if (c->IsRepeatEnkoCase()) {
    CSpSuberi* slip = c->GetSuberiST1(surface);
    double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
    if (slip) slip->GetOR(&x, &y, &r);
    field("Ｘ", x, 33);
    field("Ｙ", y, 34);
    field("ｒ", r, 33);
    return;
  }
  CRepEngine* e = c->GetStg1RepEng();
  // The svl flag reads the SERAC selection of surfaces instead of the ordinary one. Without an
  // engine or a point the function returns before the dashes, leaving the column's fields as they
  // were.
  CRepPoint* point = e ? (svl ? e->GetSelectABCptSvl(surface) : e->GetSelectABCpt(surface)) : nullptr;
  if (!point) return;
  // The dashes must come before the optional parts below, or they would overwrite real
  // coordinates.
  if (dashes) WordStage0BeforeColumnDashes(column);
  const CSuberiLineInfo& li = point->m_lineInfo;
  field("Ｘ", li.m_pt1.x, 33);
  field("Ｙ", li.m_pt1.y, 34);
  field("ｒＡ", li.m_angle1, 64);
  if (li.BendPoint().IsValidPoint()) {
    field("ＸＭ", li.BendPoint().x, 33);
    field("ＹＭ", li.BendPoint().y, 34);
  }
  if (li.HeadPoint().IsValidPoint()) {
    field("ＸＨ", li.HeadPoint().x, 33);
    field("ＹＨ", li.HeadPoint().y, 34);
  }
  if (li.m_angle2 != NO_VALUE) field("ｒＡＨ", li.m_angle2, 64);
}

void CStagePrintWord::WordStage0BeforeColumnResults(int column, int surface, bool quake) {
  CCase* c = m_pCase;
  const int m = c->IsKasetu() ? 2 : 0;
  const CString n = GetFullCharNum(column);
  auto field = [&](const char* name, double v, int code) { HanField((CString(name) + n).c_str(), SetWordDbl(v, code)); };
  CSliceList list;
  // Passing the surface builds the slices for this column's slip surface, where the
  // specified-surface section passes null.
  list.CreateSlice(c, nullptr, nullptr, c->GetSuberiST1(surface));
  CCalcDriver driver;
  driver.CreateCalc(c);
  double fs = NO_VALUE, fsQ = NO_VALUE, pr = NO_VALUE, prQ = NO_VALUE;
  // Both conditions are computed on each call and quake selects which pair is shown, so an
  // earthquake table calculates its surfaces afresh.
  driver.KeisanFsPr(&fs, &fsQ, &pr, &prQ, c->GetPFs(m), c->GetPFs(1), &list, nullptr, nullptr, nullptr, 1);
  // Slice totals use 0 or 1, the required factor 0, 1 or 2. A temporary case therefore shows total
  // 0 beside GetPFs(2).
  const int k = quake ? 1 : 0;
  field("Ｆｓ", quake ? fsQ : fs, 13);
  field("Ｆｓｐ", c->GetPFs(quake ? 1 : m), 13);
  field("Ｐｒ", quake ? prQ : pr, 25);
  field("Ｓ", list.GetTotalS(k), 28);
  field("Ｔ", list.GetTotalT(k), 29);
  field("Ｎ", list.GetPrintN(k), 24);
  field("Ｕ", list.GetTotalU(), 31);
  field("Ｌ", list.GetTotalL(), 57);
  field("Ａ", list.GetTotalA(), 1);
}

void CStagePrintWord::WordStage0BeforeFsEnko() {
  CCase* c = m_pCase;
  if (!c) return;
  const int selector = c->GetKentouNQK(2);
  const bool circle = c->IsRepeatEnkoCase() != 0;
  if (selector == 2) {
    CreateBitmapWord("DANMEN_REPEAT_K", kRepeatBeforeFigure);
    HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｋ", 21);
  } else {
    CreateBitmapWord("DANMEN_REPEAT_N", kRepeatBeforeFigure);
    HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", 21);
  }
  HanField("Ｍｏｄｅ", selector == 2 ? "仮設" : "常時");
  const std::vector<int> surfaces = RepeatBeforeSurfaces(c);
  const int count = static_cast<int>(surfaces.size());
  // The block name carries the column count and the kind of surface. Two surfaces that are not
  // circles give ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２＿ＬＩＮＥ with 20 lines.
  const CString tail = GetFullCharNum(count) + (circle ? "" : "＿ＬＩＮＥ");
  const int lines = circle ? 16 : 20;
  // Dashes are set once for the three possible columns, which is why the geometry calls below pass
  // false for them.
  for (int col = 1; col <= 3; ++col) WordStage0BeforeColumnDashes(col);
  for (int col = 1; col <= count; ++col)
    HanField(("Ａｒｃ" + GetFullCharNum(col)).c_str(), SetWordStr(slideName0(surfaces[col - 1])));
  // No registered surface: the heading and the mode stand alone, as there
  // is no table of no columns.
  if (count == 0) return;
  auto table = [&](bool quake) {
    for (int col = 1; col <= count; ++col) {
      WordStage0BeforeColumnGeometry(col, surfaces[col - 1], false, false);
      WordStage0BeforeColumnResults(col, surfaces[col - 1], quake);
    }
    HanBlock(((quake ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ") + tail).c_str(), lines);
  };
  table(false);
  // Selector 1 is the normal condition together with the earthquake; the others end after one
  // table.
  if (selector != 1) return;
  PageReturn();
  CreateBitmapWord("DANMEN_REPEAT_Q", kRepeatBeforeFigure);
  HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", 21);
  HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
  table(true);
}

// ---- The SERAC method ----

void CStagePrintWord::WordStage0BeforeFsSiteiSvl() {
  CCase* c = m_pCase;
  // Entered analysis results leave no slice calculation to show, so nothing is written for them.
  if (!c || c->IsInpKaiseki()) return;
  const int condition = c->GetGyakuNQK();
  const int m = c->IsKasetu() ? 2 : 0;
  CSliceList list;
  c->GetStg1EnginePtr()->SetSliceListParamSitei(&list);
  Ccf common;
  const bool uniform = c->IsSliceListDouitu(&list, &common);
  HanField("Ｍｏｄｅ", condition == 2 ? "仮設時" : "常時");
  WordStage0BeforeRevInputs(&list, condition);
  // Without a back-calculation the strength common to the slices replaces the C and tanφ that
  // WordStage0BeforeRevInputs has just set. Swapping the two steps would bring the
  // back-calculation inputs into the calculation below.
  if (c->GetGyakuType() != 0 && c->IsIncludeRev()) {
    WordStage0BeforeRevEquation(&list, condition, uniform, common.C);
  } else if (uniform) {
    HanField("Ｃ", SetWordDbl(common.C, 3));
    HanField("ｔａｎφ", SetWordDbl(TanFai(common.Fai), 11));
  }
  WordStage0BeforeCalcFs(&list, false, uniform, c->GetSiteiFs(m), c->GetPFs(m), c->GetSiteiPr(m));
  WordStage0BeforeCalcParam(false);
  // A temporary case has no earthquake part, even if the earthquake flag is set.
  if (!c->IsQuake() || c->IsKasetu()) return;
  HanField("Ｍｏｄｅ", "地震時");
  WordStage0BeforeCalcFs(&list, true, uniform, c->GetSiteiFs(1), c->GetPFs(1), c->GetSiteiPr(1));
  WordStage0BeforeCalcParam(false);
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 8);
}

void CStagePrintWord::WordStage0BeforeFsEnkoSvl() {
  CCase* c = m_pCase;
  if (!c) return;
  const bool circle = c->IsRepeatEnkoCase() != 0;
  const CString line = circle ? "" : "＿ＬＩＮＥ";
  int a = 0, b = 0, cc = 0;
  c->GetStg1EnginePtr()->GetEnkoSizeABC(&a, &b, &cc);
  const std::vector<int> surfaces = RepeatBeforeSurfaces(c);
  bool design = false;
  if (a && !surfaces.empty()) {
    // A is put into the list first, so when it is registered the first entry is A.
    const int s = surfaces[0];
    WordStage0BeforeColumnGeometry(1, s, true, true);
    HanField("Ａｒｃ１", SetWordStr(slideName0(s)));
    WordStage0BeforeColumnResults(1, s, false);
    const bool temporary = c->GetKentouNQK(2) == 2;
    HanField("Ｍｏｄｅ", temporary ? "仮設" : "常時");
    CreateBitmapWord(temporary ? "DANMEN_REPEAT_K" : "DANMEN_REPEAT_N", kRepeatBeforeFigure);
    HanBlock(temporary ? "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｋ" : "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", 21);
    HanBlock(("ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１" + line).c_str(), circle ? 16 : 20);
    design = true;
  }
  if (b && !surfaces.empty()) {
    // The second registered surface; with B alone, B itself.
    const int s = surfaces.size() >= 2 ? surfaces[1] : surfaces[0];
    // Both SERAC tables use column 1, so the dashes are requested again here; otherwise the bend
    // or head of A could show in the table for B.
    WordStage0BeforeColumnGeometry(1, s, true, true);
    HanField("Ｋｈ", SetWordDbl(c->GetKh(), 21));
    HanField("Ａｒｃ１", SetWordStr(slideName0(s)));
    WordStage0BeforeColumnResults(1, s, true);
    // The page break is needed only when the design table already stands on this page.
    if (design) PageReturn();
    CreateBitmapWord("DANMEN_REPEAT_Q", kRepeatBeforeFigure);
    HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", 21);
    HanBlock(("ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ１" + line).c_str(), circle ? 16 : 20);
  }
  // The formulas come before the calculations that apply them, and this path writes them whether
  // or not a surface was registered.
  WordStage0BeforeFormula();
  WordStage0BeforeAnteiSvl();
}

void CStagePrintWord::WordStage0BeforeAnteiSvl() {
  CCase* c = m_pCase;
  if (!c) return;
  CRepEngine* e = c->GetStg1RepEng();
  CStg1Engine* engine = c->GetStg1EnginePtr();
  const bool temporary = c->IsKasetu() != 0;
  const int m = temporary ? 2 : 0;
  auto part = [&](int mark, bool quake) {
    CSliceList list;
    // Without a search engine the surface number passed on is -1.
    engine->SetSliceListParamEnko(&list, e ? e->GetSelectABCSvl(mark) : -1);
    Ccf common;
    const bool uniform = c->IsSliceListDouitu(&list, &common);
    HanField("Ｍｏｄｅ", quake ? "地震時" : (temporary ? "仮設時" : "常時"));
    // Slices of differing strength have no single C or tanφ, so the fields are left alone and the
    // calculation takes the form based on S and T.
    if (uniform) {
      HanField("ｔａｎφ", SetWordDbl(TanFai(common.Fai), 11));
      HanField("Ｃ", SetWordDbl(common.C, 3));
    }
    const int model = quake ? 1 : m;
    // Fs and Pr are the values stored for the registered surface, looked up by condition and mark:
    // (1, 1) for B under earthquake, (2, 0) for A in a temporary case.
    WordStage0BeforeCalcFs(&list, quake, uniform, c->GetRegFs(model, mark), c->GetPFs(model), c->GetRegPr(model, mark));
    WordStage0BeforeCalcParam(false);
  };
  part(0, false);
  if (!c->IsQuake() || temporary) return;
  part(1, true);
  // The earthquake parameters close the section once, after the earthquake calculation, and are
  // skipped along with it by the return above.
  HanBlock("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", 8);
}
