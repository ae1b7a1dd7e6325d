// The last sections of the design conditions of the complete Word report:
// the surcharge loads, a table of distributed and one of concentrated loads
// per load case, and the design horizontal seismic coefficient.
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Builds the surcharge load tables and the seismic coefficient section from the case's own
// settings. WordStage0DesignLoad counts the loads that act before it starts a page, then calls the
// distributed table and after it the concentrated table, once per load case worked. Both tables
// take their rows from Stage0LoadsOf and weigh kLoadsPageLines against the running line m_nLine
// before a head or a row goes out. WordStage0DesignKh stands apart with a page and an enable
// switch of its own.
constexpr int kLoadsPageLines = 46;

// The loads with valid settings acting in load case mode (0 normal, 1
// earthquake, 2 temporary); kind 0 distributed, 1 concentrated, -1 either.
std::vector<CSpKaju*> Stage0LoadsOf(CCase* c, int mode, int kind) {
  // The pointers are borrowed from the case's shape array, so the list must not outlive those
  // shapes.
  std::vector<CSpKaju*> out;
  CShapeArray* all = c->GetSpArray(5);
  for (int i = 0; all && i < all->GetSize(); ++i) {
    // The cast drops shapes of other types. m_bCase[mode] is read unchecked here, so callers must
    // have limited mode to 0..2.
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (!load || !load->IsValidSettings() || !load->m_bCase[mode]) continue;
    if (kind == 0 && !load->IsBunpu()) continue;
    if (kind == 1 && !load->IsSyutyu()) continue;
    out.push_back(load);
  }
  return out;
}

const char* Stage0LoadModeText(int mode) { return mode == 0 ? "常時" : mode == 1 ? "地震時" : "仮設"; }
}  // namespace

void CStagePrintWord::WordStage0DesignLoad() {
  if (!m_pCase) return;
  const bool temporary = m_pCase->IsKasetu() != 0;
  const bool quake = m_pCase->IsQuake() != 0;
  CShapeArray* all = m_pCase->GetSpArray(5);
  int count = 0;
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (!load || !load->IsValidSettings()) continue;
    // Outside a temporary case, a load flagged for the earthquake alone counts only if the case
    // examines earthquakes.
    const bool acts = temporary ? load->m_bCase[2] : load->m_bCase[0] || (quake && load->m_bCase[1]);
    if (acts) ++count;
  }
  // With no acting load the whole section is left out, so no page holds a bare heading.
  if (IsEnable(2, 10) != 1 || count == 0) return;
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ", 3);
  if (temporary) {
    WordStage0DesignLoadDistribute(2);
    WordStage0DesignLoadConvergence(2);
    return;
  }
  WordStage0DesignLoadDistribute(0);
  if (quake) WordStage0DesignLoadDistribute(1);
  WordStage0DesignLoadConvergence(0);
  if (quake) WordStage0DesignLoadConvergence(1);
}

// The list is built first: an empty one returns before a field is set or a line is used.
void CStagePrintWord::WordStage0DesignLoadDistribute(int mode) {
  if (!m_pCase || mode < 0 || mode > 2) return;
  const std::vector<CSpKaju*> loads = Stage0LoadsOf(m_pCase, mode, 0);
  if (loads.empty()) return;
  HanField("Ｍｏｄｅ", Stage0LoadModeText(mode));
  // The 4-line head needs a row under it: at m_nLine 41 five lines are left and both fit, at 42
  // the table starts on a new page with the 3-line head.
  if (kLoadsPageLines - m_nLine <= 4) {
    PageReturn();
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", 3);
  } else {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ２", 4);
  }
  for (CSpKaju* load : loads) {
    if (kLoadsPageLines - m_nLine <= 0) {
      PageReturn();
      HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", 3);
    }
    HanField("Ｎａｍｅ", SetWordStr(load->GetName()));
    HanField("Ｘ１", SetWordDbl(load->m_x1, 33));
    HanField("Ｘ２", SetWordDbl(load->m_x2, 33));
    HanField("ｑ１", SetWordDbl(load->m_q1, 64));
    HanField("ｑ２", SetWordDbl(load->m_q2, 64));
    HanField("ＡｄｄＴ", load->m_bAddT ? "○" : "-");
    HanField("ＡｄｄＳ", load->m_bAddS ? "○" : "-");
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ", 1);
  }
}

void CStagePrintWord::WordStage0DesignLoadConvergence(int mode) {
  if (!m_pCase || mode < 0 || mode > 2) return;
  const std::vector<CSpKaju*> loads = Stage0LoadsOf(m_pCase, mode, 1);
  if (loads.empty()) return;
  HanField("Ｍｏｄｅ", Stage0LoadModeText(mode));
  // One line more than in the distributed table, for the foot: head 4, row 1 and foot 1 fit at
  // m_nLine 40 but not at 41.
  if (kLoadsPageLines - m_nLine <= 5) {
    PageReturn();
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", 3);
  } else {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ２", 4);
  }
  for (CSpKaju* load : loads) {
    // The last line of a page is kept for the foot, so at m_nLine 45 the table is closed and
    // reopened overleaf.
    if (kLoadsPageLines - m_nLine <= 1) {
      HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ", 1);
      PageReturn();
      HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", 3);
    }
    static const char* const kDirections[] = {"鉛直", "右方向", "左方向"};
    CString direction;
    // Types 0 to 2 index the texts; type 3 prints its angle, such as 30.0. A type 3 without an
    // angle, or another type, leaves the field blank.
    if (load->m_dirType >= 0 && load->m_dirType <= 2) {
      direction = kDirections[load->m_dirType];
    } else if (load->m_dirType == 3 && load->m_angle != NO_VALUE) {
      direction = Format("%.1f", load->m_angle);
    }
    HanField("Ｎａｍｅ", SetWordStr(load->GetName()));
    HanField("Ｘ", SetWordDbl(load->m_x1, 33));
    HanField("Ｄ", direction);
    HanField("Ｑ", SetWordDbl(load->m_q1, 64));
    HanField("ＡｄｄＴ", load->m_bAddT ? "○" : "-");
    HanField("ＡｄｄＳ", load->m_bAddS ? "○" : "-");
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ", 1);
  }
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordStage0DesignKh() {
  if (!m_pCase || IsEnable(2, 11) != 1) return;
  PageReturn();
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ", 2);
  HanField("Ｋｈ", SetWordDbl(m_pCase->GetKh(), 21));
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  // Cz and Kh0 are filled only where the coefficient comes from the map; a directly entered one
  // needs just Kh, set above.
  if (e->KhFromMap) {
    HanField("Ｃｚ", SetWordDbl(e->GetCz(), 64));
    HanField("Ｋｈ０", SetWordDbl(e->GetKh0(), 64));
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＭＡＰ", 26);
  } else {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＶＡＬＵＥ", 2);
  }
}
