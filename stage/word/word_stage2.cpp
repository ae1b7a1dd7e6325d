// The stage-2 Word report (補強材の配置): the driver that runs the ticked
// chapters in their order and orientation on "TAL_HOKYO.docx" (or the
// facing chapters on the facing template), the cover,
// the title, and the first chapter, the stability before reinforcement of
// the specified slip surface or of the registered arcs with their section
// figures.
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
constexpr int kStage2Serac = 3;     // SERAC工法
constexpr int kStage2NonFrame = 6;  // the non-frame method, a report of its own
const CRect kStage2Figure(0, 0, 960, 600);
constexpr const char* kStage2FacingPortrait = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ";
}  // namespace

void CStagePrintWord::WordStage2() {
  if (!m_pWord) return;
  if (m_pCase && m_pCase->GetKohoType() == kStage2NonFrame) {
    WordStage2Nnf();
    return;
  }
  if (CStageManage::GetPrnWordBoltHan(0) == 1) {
    WordStage2Facing();
    return;
  }
  m_pWord->OpenTemplate((m_strPath + "TAL_HOKYO.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;

  // How a chapter's page is prepared: portrait recorded without a section
  // block, or a section of the orientation; either way a fresh page.
  enum Prep { Cover, Portrait, Land1, Port1, Land2, Port2 };
  struct Chapter {
    int item;
    Prep prep;
    void (CStagePrintWord::*writer)();
  };
  static const Chapter kChapters[] = {
      {17, Cover, &CStagePrintWord::WordStage2Cover},
      {0, Portrait, &CStagePrintWord::WordStage2Before},
      {1, Portrait, &CStagePrintWord::WordStage2Arrange},
      {2, Land1, &CStagePrintWord::WordStage2List},
      {5, Port1, &CStagePrintWord::WordStage2Result},
      {6, Port1, &CStagePrintWord::WordStage2Tensile},
      {7, Port1, &CStagePrintWord::WordStage2Formula},
      {8, Port1, &CStagePrintWord::WordStage2Resistance},
      {9, Port1, &CStagePrintWord::WordStage2ResistanceList},
      {19, Land2, &CStagePrintWord::WordStage2ResistanceGraph},
      {10, Port2, &CStagePrintWord::WordStage2ResistanceLength},
      {11, Port2, &CStagePrintWord::WordStage2After},
      {12, Port2, &CStagePrintWord::WordStage2Shear},
  };
  for (const Chapter& ch : kChapters) {
    if (!CanWord(2, ch.item)) continue;
    switch (ch.prep) {
      case Cover: m_nOrient = 1; break;
      case Portrait:
        m_nOrient = 1;
        CheckPageReturn(0, 1);
        break;
      case Land1:
        CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
        CheckPageReturn(0, 1);
        break;
      case Port1:
        CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１");
        CheckPageReturn(0, 1);
        break;
      case Land2:
        CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２");
        CheckPageReturn(0, 1);
        break;
      case Port2:
        CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２");
        CheckPageReturn(0, 1);
        break;
    }
    (this->*ch.writer)();
  }
  CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２");
  m_pWord->InsertBlock("Ｅｎｄ");
}

// The facing-check report ("のり面工を出力"): the facing family's template,
// the arrays reported, then the result list, the design report and the bar
// list, each when ticked and printable.
void CStagePrintWord::WordStage2Facing() {
  m_pWord->OpenTemplate((m_strPath + HanTemplateName()).c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  PreHanResultArray();
  if (CanWord(2, 14)) {
    // The list is a landscape table. It is the first thing written, so its
    // pages are turned rather than opened by a section block.
    if (m_nOrient == -1) PageLand();
    m_nOrient = 2;
    WordHanList();
  }
  if (CanWord(2, 15)) {
    CheckPageOrient(1, kStage2FacingPortrait);
    CheckPageReturn(0, 1);
    WordHanReport();
  }
  if (CanWord(2, 16)) {
    CheckPageOrient(1, kStage2FacingPortrait);
    CheckPageReturn(0, 1);
    WordHanBarList();
  }
  CheckPageOrient(1, kStage2FacingPortrait);
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage2Cover() {
  HanField("ＣＯＶＥＲ", "補強材の配置");
  m_pWord->InsertBlock("ＺＰ＿ＣＯＶＥＲ");
  m_nLine = 46;  // the next chapter begins on a new page
}

void CStagePrintWord::WordStage2Title() { WordStage1Title(); }

// ---- Stability before reinforcement ----

void CStagePrintWord::WordStage2Before() {
  if (!m_pCase) return;
  if (m_pCase->IsRepeatCase())
    WordStage2BeforeRepeat();
  else if (m_bInpKaiseki)
    WordStage2BeforeSpecifST();
  else
    WordStage2BeforeSpecif();
}

void CStagePrintWord::WordStage2BeforeSpecif() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  WordStage2Title();
  CreateBitmapWord("DANMEN_SPECIF", kStage2Figure);
  HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 21);
  CSliceList list;
  c->GetStg1EnginePtr()->SetSliceListParamSitei(&list);
  HanField("Ｍｅｔｈｏｄ", SetWordStr(c->GetSikiName(1)));
  // The temporary case takes the ordinary slice totals.
  WordSpecifSliceResult(&list, 1);
}

void CStagePrintWord::WordStage2BeforeSpecifST() {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  WordStage2Title();
  CreateBitmapWord("DANMEN_SPECIF", kStage2Figure);
  HanBlock("ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", 21);
  HanField("Ｍｅｔｈｏｄ", SetWordStr(c->GetSikiName(1)));
  WordSpecifSTResult(1);
}

void CStagePrintWord::WordStage2BeforeRepeat() {
  struct Section {
    const char* figure;
    const char* block;
    int loadCase;
  };
  static const Section kSections[3] = {{"DANMEN_REPEAT_N", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", 0},
                                       {"DANMEN_REPEAT_Q", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", 1},
                                       {"DANMEN_REPEAT_K", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｋ", 2}};
  auto section = [this](const Section& s) {
    WordStage2Title();
    CreateBitmapWord(s.figure, kStage2Figure);
    HanBlock(s.block, 21);
    WordStage2BeforeRepeatSub(s.loadCase);
  };
  switch (m_nModel) {
    case 0: section(kSections[0]); break;
    case 1: section(kSections[1]); break;
    case 2:
      section(kSections[0]);
      PageReturn();
      section(kSections[1]);
      break;
    case 3: section(kSections[2]); break;
    default: break;
  }
}

void CStagePrintWord::WordStage2BeforeRepeatSub(int loadCase) {
  if (!m_pCase) return;
  CCase* c = m_pCase;
  CRepEngine* e = c->GetStg1RepEng();
  CStg1Engine* engine = c->GetStg1EnginePtr();
  const bool serac = c->GetKohoType() == kStage2Serac;
  // The columns: SERAC arc B for the earthquake case and A otherwise; every
  // other method the registered arcs packed to the left.
  std::vector<int> arcs = serac ? std::vector<int>{loadCase == 1 ? 1 : 0} : Stage2RegisteredArcs();
  // Without a column there is no block of that shape.
  if (arcs.empty() || arcs.size() > 3 || !e) return;
  const bool circle = c->IsRepeatEnkoCase() != 0;
  CString block = loadCase == 1 ? "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ" : "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ";
  block += GetFullCharNum(static_cast<int>(arcs.size()));
  if (!circle) block += "＿ＬＩＮＥ";

  if (loadCase == 0) HanField("Ｍｏｄｅ", "常時");
  if (loadCase == 1) HanField("Ｋｈ", SetWordDbl(engine->Kh, 21));
  if (loadCase == 2) HanField("Ｍｏｄｅ", "仮設");
  for (int n = 1; n <= 3; ++n)
    for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) HanField((f + GetFullCharNum(n)).c_str(), "-");

  const int kind = loadCase == 1 ? 1 : 0;
  for (size_t i = 0; i < arcs.size(); ++i) {
    const int abc = arcs[i];
    const CString n = GetFullCharNum(static_cast<int>(i) + 1);
    auto field = [&](const char* base, const CString& text) { HanField((base + n).c_str(), text); };
    field("Ａｒｃ", slideName0(abc));
    const int serial = serac ? e->GetSelectABCSvl(abc) : e->GetSelectABC(abc);
    CRepPoint* point = serial >= 0 ? e->GetSerialAt(serial) : nullptr;
    CSliceList list;
    if (serial >= 0) engine->SetSliceListParamEnko(&list, serial);
    field("Ｆｓ", SetWordDbl(point ? point->GetFs(kind) : NO_VALUE, 13));
    field("Ｆｓｐ", SetWordDbl(c->GetPFs(loadCase), 14));
    field("Ｐｒ", SetWordDbl(point ? point->GetPr(kind) : NO_VALUE, 25));
    if (point && circle) {
      field("Ｘ", SetWordDbl(point->GetPoint().x, 33));
      field("Ｙ", SetWordDbl(point->GetPoint().y, 34));
      field("ｒ", SetWordDbl(point->GetRadius(), 63));
    } else if (point) {
      const CSuberiLineInfo& li = point->m_lineInfo;
      field("Ｘ", SetWordDbl(li.m_pt1.x, 33));
      field("Ｙ", SetWordDbl(li.m_pt1.y, 34));
      field("ｒＡ", SetWordDbl(li.m_angle1, 64));
      WordLineBendHead(li, field);
      if (li.m_angle2 != NO_VALUE) field("ｒＡＨ", SetWordDbl(li.m_angle2, 64));
    }
    field("Ｓ", SetWordDbl(list.GetTotalS(kind), 28));
    field("Ｔ", SetWordDbl(list.GetTotalT(kind), 29));
    field("Ｎ", SetWordDbl(list.GetTotalN(kind), 24));
    field("Ｕ", SetWordDbl(list.GetTotalU(), 31));
    field("Ｌ", SetWordDbl(list.GetTotalL(), 57));
    field("Ａ", SetWordDbl(list.GetTotalA(), 1));
  }
  HanBlock(block.c_str(), circle ? 16 : 21);
}
