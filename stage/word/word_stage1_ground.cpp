// The ground-data chapter of the stage-1 Word report: the section figure,
// the soil constants with γw and the strength-increase coefficients, the
// co-ordinate table of the ground, water and slip lines, the stratum lines
// side by side, the loads of each condition and the tension crack.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/soil_props.h"
#include "core/section/suberi.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/prn_inp_zahyo.h"
#include "stage/controller/stage1.h"
#include "stage/word/stage_print_word.h"

namespace {
// Prints the ground-data chapter from the title and section figure through soil, co-ordinates,
// strata and loads to the tension crack. Values go into named fields with HanField, and HanBlock
// then puts out the block that shows them, so the fields of a row have to be filled before its
// block. m_nLine is the shared position on the page; the table loops test it before a row, turn
// the page when it is full and repeat the table head. Sections with nothing to show return without
// output, and m_nLoadTable links the separate load tables into one group.
constexpr int kGroundPortraitLines = 46;
}  // namespace

// The page turn after the soil tables gives the co-ordinate table a fresh page. The strata, load
// and crack sections carry no fixed turn; they call CheckPageReturn themselves, and only once they
// know they have something to print.
void CStagePrintWord::WordStage1GroundData() {
  WordStage1Title();
  CreateBitmapWord("DANMEN_COORD", CRect(0, 0, 960, 600));
  HanBlock("ＺＰ＿ＤＡＮＭＥＮ", 21);
  WordStage1Soil();
  PageReturn();
  WordStage1Coord();
  WordStage1CoordStratum();
  WordStage1Load();
  WordStage1Crack();
}

void CStagePrintWord::WordStage1Soil() {
  static const SoilTableBlocks kStage1Soil = {"ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ",     "ＺＰ＿ＳＯＩＬ＿ＤＡＴＡ",
                                              "ＺＰ＿ＳＯＩＬ＿Ｎ＿ＨＥＡＤ",  "ＺＰ＿ＳＯＩＬ＿Ｎ＿ＤＡＴＡ",
                                              "ＺＰ＿ＷＡＴＥＲ",            "ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ",
                                              "ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ", "ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ",
                                              1};
  WordSoilTables(kStage1Soil);
}

void CStagePrintWord::WordSoilTables(const SoilTableBlocks& b) {
  if (!m_pCase) return;
  // Head and row are chosen by the same flag, as the columns of the two blocks have to match.
  const bool withN = m_pCase->IsBaseTisoTauPN() != 0;
  const char* head = withN ? b.headN : b.head;
  const char* row = withN ? b.rowN : b.row;
  HanBlock(head, 4);
  const int n = m_pCase->GetBaseTisoPropCount();
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    // A missing stratum is skipped without renumbering. Ｎｏ is the index plus one, so with the
    // second of three entries absent the table shows 1 and 3, and the coefficient table below uses
    // the same numbers.
    if (!p) continue;
    if (kGroundPortraitLines - m_nLine <= b.fullAt) {
      PageReturn();
      HanBlock(head, 4);
    }
    HanField("Ｎｏ", Format("%d", i + 1));
    HanField("ＧｅｏＮａｍｅ", SetWordStr(p->m_name));
    HanField("ＳｏｉｌＮａｍｅ", SetWordStr(p->m_soilName));
    // A no-pass stratum shows dashes instead of its constants. Both branches fill the same six
    // fields, Ｎ included even when withN is off, so no row depends on what an earlier row left in
    // a field.
    if (p->m_bNoPass) {
      for (const char* f : {"γｔ", "γｓａｔ", "Ｃ", "φ", "ｔａｎφ", "Ｎ"}) HanField(f, "-");
    } else {
      HanField("γｔ", SetWordDbl(p->m_gammaT, 16));
      HanField("γｓａｔ", SetWordDbl(p->m_gammaSat, 15));
      HanField("Ｃ", SetWordDbl(p->m_c, 3));
      HanField("φ", SetWordDbl(p->m_phi, 10));
      HanField("ｔａｎφ", SetWordDbl(TanFai(p->m_phi), 11));
      HanField("Ｎ", SetWordDbl(p->m_tauPTable.m_nValue, 0));
    }
    HanBlock(row, 1);
  }
  HanField("γｗ", SetWordDbl(CCase::GetGammaW(), 17));
  HanBlock(b.water, 1);

  // The scan stops at the first stratum that uses a coefficient. When there is none, the
  // coefficient table is left out whole, with its head and remark.
  bool any = false;
  for (int i = 0; i < n && !any; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    any = p && p->m_bUseCoef;
  }
  if (!any) return;
  if (kGroundPortraitLines - m_nLine > 4) {
    HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  } else {
    PageReturn();
  }
  HanBlock(b.coefHead, 3);
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = m_pCase->GetBaseTisoProp(i);
    if (!p || !p->m_bUseCoef) continue;
    if (m_nLine >= 45) {
      PageReturn();
      HanBlock(b.coefHead, 3);
    }
    HanField("Ｎｏ", Format("%d", i + 1));
    HanField("ＧｅｏＮａｍｅ", SetWordStr(p->m_name));
    HanField("ＳｏｉｌＮａｍｅ", SetWordStr(p->m_soilName));
    HanField("Ｋ", SetWordDbl(p->m_coefK, 64));
    HanField("Ｈ", SetWordDbl(p->m_baseLevel, 34));
    HanBlock(b.coefRow, 1);
  }
  HanBlock(b.coefRemark, 1);
}

// The 6 lets strength kinds 0 to 5 appear as text in the table.
void CStagePrintWord::WordStage1Coord() { WordCoordTable(6); }

// Prints the co-ordinate rows prepared by the stage-1 controller, one X per row with the ground,
// water and slip elevations beside it. strengthKinds is an exclusive upper limit: a kind at or
// above it leaves the strength column blank.
void CStagePrintWord::WordCoordTable(int strengthKinds) {
  if (!m_pCase || !m_pStage1) return;
  CPrnInpZahyo* rows = m_pStage1->GetPrnInpZahyo();
  if (!rows || rows->GetSize() == 0) return;
  // Each cast gives null when the active shape is absent or of another type. The table is still
  // printed then, and only the texts taken from that shape are missing.
  auto* ground0 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(0));
  auto* ground1 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(1));
  auto* slip = dynamic_cast<CSpSuberi*>(m_pCase->GetActiveShape(3));
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  HanBlock("ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ", 4);
  for (int i = 0; i < rows->GetSize(); ++i) {
    const CPrnInpZahyoRow* r = rows->GetAt(i);
    if (!r) continue;
    if (m_nLine >= 45) {
      // The foot closes the table on the full page before the turn. It goes in directly, without a
      // line count, because the page ends right after it.
      m_pWord->InsertBlock("ＺＰ＿ＣＯＯＲＤ＿ＦＯＯＴ");
      PageReturn();
      HanBlock("ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ", 4);
    }
    HanField("Ｎｏ", Format("%d", i + 1));
    HanField("Ｘ", SetWordDbl(r->x, 33));
    HanField("ＹＧ", SetWordDbl(r->yHara, 34));
    HanField("Ｙ", SetWordDbl(r->yKeikaku, 34));
    HanField("ＹＷ", SetWordDbl(r->ySuii, 34));
    if (repeat) {
      HanField("ＹＳ", "");
      HanField("Ｓｈａｐｅ", "");
      HanField("Ｓｔｒｅｎｇｔｈ", "");
    } else {
      CString shape;
      CString strength;
      // An elevation can exist at this X without a slip-surface point belonging to it (index -1).
      // ＹＳ is then still printed below, while shape and strength stay blank.
      if (r->ySuberi != NO_VALUE && r->iSuberi != -1 && slip) {
        shape = slip->GetStyleString(r->iSuberi);
        const int kind = slip->GetStrengthType(r->iSuberi);
        if (kind >= 0 && kind < strengthKinds) strength = StrengthKindText(kind);
      }
      HanField("ＹＳ", SetWordDbl(r->ySuberi, 34));
      HanField("Ｓｈａｐｅ", shape);
      HanField("Ｓｔｒｅｎｇｔｈ", strength);
    }
    const CString label0 =
        ground0 && r->yHara != NO_VALUE && r->iHara != -1 ? ground0->GetHataage(r->iHara) : CString();
    const CString label1 =
        ground1 && r->yKeikaku != NO_VALUE && r->iKeikaku != -1 ? ground1->GetHataage(r->iKeikaku) : CString();
    // A point labelled on both ground lines needs the two-line row, original first and planned
    // second. With one label or none the single-line row is enough, and its label may be empty.
    if (!label0.IsEmpty() && !label1.IsEmpty()) {
      HanField("Ｌａｕｎｃｈ１", "原:" + label0);
      HanField("Ｌａｕｎｃｈ２", "計:" + label1);
      HanBlock("ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ２", 2);
    } else {
      CString label;
      if (!label0.IsEmpty()) {
        label = "原:" + label0;
      } else if (!label1.IsEmpty()) {
        label = "計:" + label1;
      }
      HanField("Ｌａｕｎｃｈ", label);
      HanBlock("ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ", 1);
    }
  }
  HanBlock("ＺＰ＿ＣＯＯＲＤ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordStage1CoordStratum() {
  if (!m_pCase) return;
  CShapeArray* all = m_pCase->GetSpArray(2);
  std::vector<CShape*> lines;
  // Null and empty strata are dropped before grouping, so they take up no column.
  for (int i = 0; all && i < all->GetSize(); ++i)
    if (all->GetAt(i) && all->GetAt(i)->GetSize() > 0) lines.push_back(all->GetAt(i));
  const int k = static_cast<int>(lines.size());
  static const char* const kHeads[] = {"ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＨＥＡＤ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＨＥＡＤ",
                                       "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ３＿ＨＥＡＤ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＨＥＡＤ"};
  static const char* const kRows[] = {"ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＤＡＴＡ",
                                      "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ３＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＤＡＴＡ"};
  // Strata are printed in groups of up to four columns. Six lines give one group with m = 4 and
  // one with m = 2, which picks kHeads[1] and kRows[1]; m stays within 1 to 4, so the index m - 1
  // is valid.
  for (int first = 0; first < k; first += 4) {
    const int m = std::min(4, k - first);
    CheckPageReturn(32, 2);
    int rows = 0;
    for (int j = 0; j < m; ++j) {
      CShape* line = lines[static_cast<size_t>(first + j)];
      HanField(("Ｎａｍｅ" + GetFullCharNum(j + 1)).c_str(), SetWordStr(line->GetName()));
      // The group is as long as its longest stratum.
      rows = std::max(rows, line->GetSize());
    }
    HanBlock(kHeads[m - 1], 3);
    for (int n = 0; n < rows; ++n) {
      if (m_nLine >= kGroundPortraitLines) {
        PageReturn();
        HanBlock(kHeads[m - 1], 4);
      }
      HanField("Ｎｏ", Format("%d", n + 1));
      for (int j = 0; j < m; ++j) {
        CShape* line = lines[static_cast<size_t>(first + j)];
        // Shorter strata run out first. With 5 and 3 points side by side, rows 4 and 5 have blank
        // cells in the second column, and GetAt is not called past the end of the line.
        const bool has = n < line->GetSize();
        HanField(("Ｘ" + GetFullCharNum(j + 1)).c_str(), has ? SetWordDbl(line->GetAt(n)->x, 33) : CString());
        HanField(("Ｙ" + GetFullCharNum(j + 1)).c_str(), has ? SetWordDbl(line->GetAt(n)->y, 34) : CString());
      }
      HanBlock(kRows[m - 1], 1);
    }
  }
}

void CStagePrintWord::WordStage1Load() {
  // The counter restarts for each chapter, so the first table printed can be told from the later
  // ones. With both conditions the order is by load kind first: distributed normal, distributed
  // seismic, then concentrated normal and concentrated seismic.
  m_nLoadTable = 0;
  switch (m_nModel) {
    case 0:
      WordStage1LoadSub(0, 0);
      WordStage1LoadSub(0, 1);
      break;
    case 1:
      WordStage1LoadSub(1, 0);
      WordStage1LoadSub(1, 1);
      break;
    case 2:
      WordStage1LoadSub(0, 0);
      WordStage1LoadSub(1, 0);
      WordStage1LoadSub(0, 1);
      WordStage1LoadSub(1, 1);
      break;
    case 3:
      WordStage1LoadSub(2, 0);
      WordStage1LoadSub(2, 1);
      break;
    default: break;
  }
}

// Prints one table for one load condition (0 to 2, the index into m_bCase) and one kind, 0 for
// distributed and any other value for concentrated. The loads are collected first because the page
// check needs their number.
void CStagePrintWord::WordStage1LoadSub(int condition, int kind) {
  if (!m_pCase || condition < 0 || condition > 2) return;
  CShapeArray* all = m_pCase->GetSpArray(5);
  std::vector<CSpKaju*> loads;
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (load && load->IsValidSettings() && load->m_bCase[condition] && (kind == 0 ? load->IsBunpu() : load->IsSyutyu()))
      loads.push_back(load);
  }
  const int n = static_cast<int>(loads.size());
  if (n == 0) return;
  // Only tables with loads are counted, so the spacer below precedes the first one really printed,
  // and it is dropped at the top of a page.
  ++m_nLoadTable;
  // The limit falls by one line for each load: with 10 loads it is 31.
  CheckPageReturn(41 - n, 1);
  if (m_nLoadTable == 1 && m_nLine > 0) HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  HanField("（Ｍｏｄｅ）", condition == 0 ? "(常時)" : condition == 1 ? "(地震時)" : "");
  const char* head = kind == 0 ? "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ" : "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ";
  HanBlock(head, 3);
  for (CSpKaju* load : loads) {
    if (m_nLine >= kGroundPortraitLines) {
      PageReturn();
      HanBlock(head, 3);
    }
    HanField("Ｎａｍｅ", SetWordStr(load->GetName()));
    if (kind == 1) {
      HanField("Ｘ", SetWordDbl(load->m_x1, 33));
      static const char* const kDirections[] = {"鉛直", "右方向", "左方向"};
      CString direction;
      // Types 0 to 2 have a fixed wording and type 3 prints the angle itself; any other value
      // leaves the direction blank.
      if (load->m_dirType >= 0 && load->m_dirType <= 2) {
        direction = kDirections[load->m_dirType];
      } else if (load->m_dirType == 3) {
        direction = SetWordDbl(load->m_angle, 62);
      }
      HanField("Ｄ", direction);
      HanField("Ｑ", SetWordDbl(load->m_q1, 64));
    } else {
      HanField("Ｘ１", SetWordDbl(load->m_x1, 33));
      HanField("Ｘ２", SetWordDbl(load->m_x2, 33));
      HanField("ｑ１", SetWordDbl(load->m_q1, 64));
      HanField("ｑ２", SetWordDbl(load->m_q2, 64));
    }
    HanField("ＡｄｄＴ", load->m_bAddT ? "○" : "-");
    HanField("ＡｄｄＳ", load->m_bAddS ? "○" : "-");
    HanBlock(kind == 0 ? "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ" : "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ", 1);
  }
  if (kind == 1) HanBlock("ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordStage1Crack() {
  if (!m_pCase) return;
  auto* crack = dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(6));
  // The section appears only for a crack that is switched on and has valid settings.
  if (!crack || crack->m_bUse != 1 || !crack->IsValidSetting()) return;
  CheckPageReturn(39, 2);
  // The lower end is calculated, not entered, and depends on which side the slope rises.
  const CDPoint bottom = crack->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
  HanField("Ｘ１", SetWordDbl(crack->m_top.x, 33));
  HanField("Ｙ１", SetWordDbl(crack->m_top.y, 34));
  HanField("Ａｎｇｌｅ", SetWordDbl(crack->m_angle, 62));
  HanField("Ｌｅｎ", SetWordDbl(crack->m_depth, 34));
  HanField("Ｘ２", SetWordDbl(bottom.x, 33));
  HanField("Ｙ２", SetWordDbl(bottom.y, 34));
  const int kind = crack->m_strengthType;
  // Kind 3 takes the strength from the strata with C = 0. Kinds 4 and 5 select fixed pair 0 or 1
  // (5 - 4 = 1) and need the block that shows C and φ.
  if (kind == 3) {
    HanField("Ｓｔｒｅｎｇｔｈ", "地層値 C=0.0");
    HanBlock("ＺＰ＿ＣＲＡＣＫ＿ＶＡＬＵＥ", 4);
  } else if (kind == 4 || kind == 5) {
    const Ccf* cf = m_pCase->GetFixCF(kind - 4);
    HanField("Ｃ", SetWordDbl(cf->C, 3));
    HanField("φ", SetWordDbl(cf->Fai, 10));
    HanBlock("ＺＰ＿ＣＲＡＣＫ＿Ｃφ", 5);
  }
}
