// The back-analysis chapter of the stage-1 Word report: the section with the
// retained result surface and its totals, the soil table with the strata to
// be back-calculated marked, the assumed relation with the legend of its
// terms, and the C–tanφ diagram followed by the strength groups and Fs of
// the result surface (and of the surface chosen in the back-analysis dialog
// when that is another one).
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Prints the back-analysis chapter: the result section with its totals, the soil table, the
// assumed relation and the C–tanφ diagram with its follow-up tables. The stage-1 engine supplies
// the condition and the resulting C and φ, and the back-analysis engine supplies the result
// points. Slice totals come from a temporary CSliceList that SetSliceListParamGyaku has to fill
// before they are read. GyakuRepNQK selects wording and blocks throughout, with 0 for normal, 1
// for seismic and 2 for temporary; circles and line surfaces use separate blocks.
constexpr int kRepRevSoilPageLines = 46;

// The retained back-analysis result: the dialog's selection when printing
// from the back-analysis dialog, else the one that governs the strength.
CRepPointGyaku* RepRevResultPoint(CCase* c, bool fromDialog) {
  // Null comes back when there is no engine, no selection or no governing number, and also when
  // the point is not a back-analysis point. Callers have to allow for that.
  CRepEngine* gyaku = c->GetStg1RepGyakuEng();
  if (!gyaku) return nullptr;
  CRepPoint* p = fromDialog ? gyaku->GetRepPointSelect() : nullptr;
  if (!fromDialog) {
    const int id = c->GetStg1EnginePtr()->GetGyakuMinFsID();
    p = id >= 0 ? gyaku->GetSerialAt(id) : nullptr;
  }
  return dynamic_cast<CRepPointGyaku*>(p);
}
}  // namespace

void CStagePrintWord::WordStage1RepRevDanmen() {
  if (!m_pCase) return;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  CStg1Engine* e1 = m_pCase->GetStg1EnginePtr();
  CreateBitmapWord("DANMEN_REPREV", CRect(0, 0, 960, 600));
  m_pWord->InsertBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＬＩＮＥ");
  HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＦＩＧＵＲＥ", 22);  // the two together
  auto list = std::make_unique<CSliceList>();
  CRepPointGyaku* point = RepRevResultPoint(m_pCase, m_bGyakuDlg != 0);
  // An index of -1 stands for the dialog's selection; otherwise the governing serial number is
  // passed. Without a point the list stays unfilled, which is why the totals below are guarded.
  if (point) e1->SetSliceListParamGyaku(list.get(), m_bGyakuDlg ? -1 : e1->GetGyakuMinFsID());
  // Dashes are set first as defaults for a surface without a bend. ｒＡＨ, for example, is
  // overwritten further down only if a second angle exists.
  for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField(f, "-");
  HanField("Ｍｅｔｈｏｄ", m_pCase->GetSikiName(1));
  const int c = e1->GyakuRepNQK;
  // A condition outside 0 to 2 prints no result block, but the page is still turned at the end.
  if (c >= 0 && c <= 2) {
    if (c == 0) HanField("Ｍｏｄｅ", "常時");
    // The seismic block takes the coefficient Kh where the other two conditions name the mode.
    if (c == 1) HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
    if (c == 2) HanField("Ｍｏｄｅ", "仮設");
    HanField("Ｆｓ０", SetWordDbl(e1->GyakuRepFs, 14));
    HanField("Ｆｓ", SetWordDbl(point ? point->GetFs(c) : NO_VALUE, 13));
    HanField("Ｃ", SetWordDbl(e1->GyakuOutC, 3));
    HanField("φ", SetWordDbl(e1->GyakuOutFai, 10));
    HanField("ｔａｎφ", SetWordDbl(e1->GyakuOutTanFai, 11));
    if (circle) {
      HanField("Ｘ", SetWordDbl(point ? point->GetPoint().x : NO_VALUE, 33));
      HanField("Ｙ", SetWordDbl(point ? point->GetPoint().y : NO_VALUE, 34));
      HanField("ｒ", SetWordDbl(point ? point->GetRadius() : NO_VALUE, 63));
    } else {
      // Without a point a default-constructed record is used, so the code below needs no null
      // test.
      const CSuberiLineInfo li = point ? point->m_lineInfo : CSuberiLineInfo();
      HanField("Ｘ", SetWordDbl(li.m_pt1.x, 33));
      HanField("Ｙ", SetWordDbl(li.m_pt1.y, 34));
      HanField("ｒＡ", SetWordDbl(li.m_angle1, 64));
      WordLineBendHead(li);
      if (li.m_angle2 != NO_VALUE) HanField("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
    }
    // The list totals mean something only if the list was filled above. NO_VALUE is passed for
    // them otherwise, as for the values taken from the point.
    const bool filled = point != nullptr;
    HanField("Ｓ", SetWordDbl(filled ? list->GetTotalS(c) : NO_VALUE, 28));
    HanField("Ｔ", SetWordDbl(filled ? list->GetTotalT(c) : NO_VALUE, 29));
    HanField("Ｎ", SetWordDbl(filled ? list->GetTotalN(c) : NO_VALUE, 24));
    HanField("Ｕ", SetWordDbl(filled ? list->GetTotalU() : NO_VALUE, 31));
    HanField("Ｌ", SetWordDbl(filled ? list->GetTotalL() : NO_VALUE, 57));
    HanField("Ａ", SetWordDbl(filled ? list->GetTotalA() : NO_VALUE, 1));
    HanField("Ｃ０", SetWordDbl(point ? point->GetC0() : NO_VALUE, 63));
    HanField("φ０", SetWordDbl(point ? point->GetFai0() : NO_VALUE, 63));
    HanField("ｔａｎφ０", SetWordDbl(point ? point->GetTanfai0() : NO_VALUE, 11));
    // The line counts go with the blocks: a line surface takes 5 lines more than a circle (24
    // against 19), and the seismic form one more than the normal one (20 against 19). A changed
    // block needs its count changed too, or later page breaks shift.
    if (c == 1)
      HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｑ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｑ＿ＬＩＮＥ", circle ? 20 : 25);
    else
      HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ", circle ? 19 : 24);
  }
  PageReturn();
}

void CStagePrintWord::WordStage1RepRevSoil() {
  if (!m_pCase) return;
  CStg1Engine* e1 = m_pCase->GetStg1EnginePtr();
  HanBlock(m_pCase->IsRepeatEnkoCase() ? "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＬＩＮＥ", 5);
  HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＨＥＡＤ", 2);
  CShapeArray* strata = m_pCase->GetBaseTiso();
  // The index i also addresses GetSouGyaku and GetBaseTisoProp, so entries that are not polygons
  // are skipped without closing the gap.
  for (int i = 0; strata && i < strata->GetSize(); ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
    if (!poly) continue;
    if (kRepRevSoilPageLines - m_nLine <= 0) {
      PageReturn();
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＨＥＡＤ", 2);
    }
    HanField("ＧｅｏＮａｍｅ", SetWordStr(poly->GetPropString(0)));
    // For a stratum to be back-calculated, C and φ are the unknowns, so the row shows only γt and
    // a marker. This test comes before the no-pass test and therefore wins if both apply.
    if (e1->GetSouGyaku(i)) {
      HanField("γｔ", SetWordDbl(poly->GetPropValue(3), 16));
      HanField("ＲＥＶ＿ＣＡＬＣ", "逆計算");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＤＡＴＡ１", 1);
      continue;
    }
    const CTisoProp* prop = m_pCase->GetBaseTisoProp(i);
    if (prop && prop->m_bNoPass) {
      for (const char* f : {"γｔ", "Ｃ", "φ"}) HanField(f, "-");
    } else {
      HanField("γｔ", SetWordDbl(poly->GetPropValue(3), 16));
      HanField("Ｃ", SetWordDbl(poly->GetPropValue(5), 3));
      HanField("φ", SetWordDbl(poly->GetPropValue(4), 10));
    }
    HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＤＡＴＡ２", 1);
  }
  if (m_pCase->IsSuiatu1()) {
    HanField("γｗ", SetWordDbl(CCase::GetGammaW(), 17));
    HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＷＡＴＥＲ", 1);
  }
  // Only strength setting 6 uses one C and φ pair kept with the search, and the pair is printed
  // below the table. Units 3 and 10 are the same ones used for C and φ elsewhere in the chapter.
  if (m_pCase->GetRepKyoudo() == 6) {
    const Ccf* cf = m_pCase->GetRepCF();
    HanField("Ｃ", CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(cf->C, 3), 3));
    HanField("φ", CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(cf->Fai, 10), 10));
    HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＳＴＲＥＮＧＴＨ", 3);
  }
}

void CStagePrintWord::WordStage1RepRevRelat() {
  if (!m_pCase) return;
  CStg1Engine* e1 = m_pCase->GetStg1EnginePtr();
  const int c = e1->GyakuRepNQK;
  CheckPageReturn(c == 1 ? 25 : 16, 1);
  HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ", 3);
  switch (c) {
    case 0:
      HanField("Ｍｏｄｅ", "常時");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｎ", 2);
      break;
    case 1:
      HanField("Ｍｏｄｅ", "地震時");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｑ", 2);
      break;
    case 2:
      HanField("Ｍｏｄｅ", "仮設");
      HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｎ", 2);
      break;
    default: break;
  }
  // The legend follows the relation at once, so its symbols are explained before the assumed
  // factor Fs0 is stated in the closing block.
  WordStage1RepRevParam(c, true);
  HanField("Ｆｓ０", SetWordDbl(e1->GyakuRepFs, 14));
  HanBlock("ＺＰ＿ＲＥＰＲＥＶ＿ＨＹＰＯＴＨ", 3);
  PageReturn();
}

// Fixes the block-name prefix for this chapter; the legend itself is produced by RevParamLegend.
void CStagePrintWord::WordStage1RepRevParam(int kind, bool whole) {
  RevParamLegend("ＺＰ＿ＲＥＰＲＥＶ＿ＰＡＲＡＭ", kind, whole);
}

void CStagePrintWord::WordStage1RepRevDiagram() {
  if (!m_pCase) return;
  CStg1Engine* e1 = m_pCase->GetStg1EnginePtr();
  CreateBitmapWord("DIAGRAM_REPREV_CFAI", CRect(0, 0, 500, 400));
  const int id = e1->GetGyakuMinFsID();
  CRepEngine* gyaku = m_pCase->GetStg1RepGyakuEng();
  if (e1->IsResultEmptyGyaku() || id == -1 || !gyaku) return;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const int c = e1->GyakuRepNQK;
  // The governing point is reported first, even when printing from the dialog. If the cast fails,
  // Fs is passed on as NO_VALUE instead of being read from the point.
  auto* point = dynamic_cast<CRepPointGyaku*>(gyaku->GetSerialAt(id));
  {
    // The inner scope releases this slice list before the one for the selected surface is built.
    auto list = std::make_unique<CSliceList>();
    e1->SetSliceListParamGyaku(list.get(), id);
    HanField("Ｃ", SetWordDbl(e1->GyakuOutC, 3));
    HanField("ｔａｎφ", SetWordDbl(e1->GyakuOutTanFai, 11));
    HanField("φ", SetWordDbl(e1->GyakuOutFai, 10));
    HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ＿ＬＩＮＥ", 24);
    WordStage1CalcListCFai(c, list.get(), point);
    WordStage1CalcFsSub(c, list.get(), point ? point->GetFs(c) : NO_VALUE, true);
  }
  CRepPoint* selected = m_bGyakuDlg ? gyaku->GetRepPointSelect() : nullptr;
  // The second part is needed only when the dialog's choice is a different object from the
  // governing point; the same surface would otherwise be printed twice.
  if (!selected || selected == point) return;
  PageReturn();
  auto list = std::make_unique<CSliceList>();
  // With -1 the list is filled for the dialog's selection, so the tables below describe that
  // surface and not the governing one.
  e1->SetSliceListParamGyaku(list.get(), -1);
  HanField("Ｘ", SetWordDbl(selected->GetPoint().x, 33));
  HanField("Ｙ", SetWordDbl(selected->GetPoint().y, 34));
  HanField("ｒ", SetWordDbl(selected->GetRadius(), 63));
  HanField("ｒＡ", SetWordDbl(selected->GetRadius(), 64));
  HanBlock(circle ? "ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ" : "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＮＥ", 3);
  WordStage1CalcListCFai(c, list.get(), nullptr);
  WordStage1CalcFsSub(c, list.get(), selected->GetFs(c), true);
}
