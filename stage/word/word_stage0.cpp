// The complete Word report (報告書) of a case: the driver that writes the
// design flow and the design calculation report, and the report's front
// chapters: cover, contents, site and design policy, outline of the method.
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stages/stg1_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
// The maker's name written after the version on the software line.
const char* const kStage0MakerName = "Talusk Software";
constexpr int kStage0PrestNet = 7;
constexpr int kStage0UnitNet = 8;
// The section figure of the design flow.
const CRect kStage0FlowFigure(0, 0, 640, 473);

struct Stage0Outline {
  // Matched against GetKohoType. The table has no entry for type 6, and a type not listed gets the
  // chapter heading alone.
  int type;
  const char* block;
  int lines;
};
// The outline block of each construction-method type (the prest net and
// the unit net choose between two blocks of one height).
const Stage0Outline kStage0Outlines[] = {
    {0, "ＺＰ＿ＮＥＸＣＯ＿ＯＵＴＬＩＮＥ", 28}, {1, "ＺＰ＿ＨＤＮ＿ＯＵＴＬＩＮＥ", 38},
    {2, "ＺＰ＿ＬＬＮ＿ＯＵＴＬＩＮＥ", 30},     {3, "ＺＰ＿ＳＶＬ＿ＯＵＴＬＩＮＥ", 41},
    {4, "ＺＰ＿ＳＮＬ＿ＯＵＴＬＩＮＥ", 39},     {5, "ＺＰ＿ＫＭＮ＿ＯＵＴＬＩＮＥ", 36},
    {7, "ＺＰ＿ＰＳＮ＿ＯＵＴＬＩＮＥ", 33},     {8, "ＺＰ＿ＵＴＮ＿ＯＵＴＬＩＮＥ", 43},
    {9, "ＺＰ＿ＰＷＮ＿ＯＵＴＬＩＮＥ", 36},     {10, "ＺＰ＿ＧＴＦ＿ＯＵＴＬＩＮＥ", 43},
    {11, "ＺＰ＿ＥＳＮ＿ＯＵＴＬＩＮＥ", 41},    {12, "ＺＰ＿ＥＧＨ＿ＯＵＴＬＩＮＥ", 34},
    {13, "ＺＰ＿ＷＤＳ＿ＯＵＴＬＩＮＥ", 36},    {14, "ＺＰ＿ＨＡＬ＿ＯＵＴＬＩＮＥ", 34},
};
}  // namespace

// Opens the template, writes the flow and the report as far as CanWord allows each, and closes
// with the end block in either case. Nothing is written when the document did not open.
// CheckPageReturn stands between the two parts, so the report does not run on below the flow.
void CStagePrintWord::WordStage0() {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + "TAL_HOUKOKU.docx").c_str(), TRUE);
  if (!m_pWord->HasDocument()) return;
  if (CanWord(0, 1)) {
    m_nOrient = 1;
    WordStage0Flow();
  }
  if (CanWord(0, 0)) {
    m_nOrient = 1;
    CheckPageReturn(0, 1);
    WordStage0Report();
  }
  m_pWord->InsertBlock("Ｅｎｄ");
}

void CStagePrintWord::WordStage0Report() {
  WordStage0Cover();
  WordStage0Index();
  WordStage0Site();
  WordStage0Outline();
  WordStage0Design();
  WordStage0Reinforcement();
  WordStage0Working();
}

void CStagePrintWord::WordStage0Cover() {
  if (m_pCase) {
    HanField("ＣＯＶＥＲ", SetWordStr(m_pCase->GetKohoName() + " 報告書"));
    HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
    HanField("Ｃａｓｅ", SetWordStr(m_pCase->GetName()));
    HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase->GetBikou()));
  }
  HanBlock("ＺＰ＿ＣＯＶＥＲ", 46);
}

// Counts the enabled sections up to and including this one, so printed numbers have no gaps. With
// section 1 disabled, section 3 becomes number 3; without the test it would be 4. A disabled
// section would get the number of the one before it, so callers must filter first.
int CStagePrintWord::Stage0SectionOrdinal(int chapter, int section, bool test) const {
  int n = 0;
  for (int s = 0; s <= section; ++s)
    if (!test || CStageBase::IsEnableFor(m_pCase, chapter, s)) ++n;
  return n;
}

// chapter is the zero-based index used for the lookups, digit the number as printed: chapter 2 is
// listed under "3". The same test flag drives the filter and the numbering, which keeps both in
// step.
void CStagePrintWord::WordStage0IndexSections(int chapter, int count, const char* digit, bool test) {
  for (int s = 0; s < count; ++s) {
    if (test && !IsEnable(chapter, s)) continue;
    HanField("Ｓｅｃｔｉｏｎ", Format("%s.%d ", digit, Stage0SectionOrdinal(chapter, s, test)) + GetMokujiName(chapter, s));
    HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＳＥＣＴＩＯＮ", 1);
  }
}

void CStagePrintWord::WordStage0Index() {
  if (!CStageManage::GetCommonPrnFlag(0)) return;
  PageReturn();
  HanBlock("ＺＰ＿ＩＮＤＥＸ", 2);
  HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ１", 1);
  HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ２", 2);
  HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ３", 2);
  WordStage0IndexSections(2, 12, "3", true);
  HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ４", 2);
  WordStage0IndexSections(3, 8, "4", true);
  // Chapter 5 is listed only when its first section is enabled. Its two sections are then written
  // without a test, as 5.1 and 5.2.
  if (IsEnable(4, 0) == 1) {
    HanBlock("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ５", 2);
    WordStage0IndexSections(4, 2, "5", false);
  }
}

// Shared by the site page and the flow, so both state the same policy. Whether back analysis was
// used comes from the engine's GyakuRepeat for a repeated search and from IsIncludeRev for a known
// surface. Without a case both texts stay as the caller passed them.
void CStagePrintWord::WordStage0PolicyTexts(CString* method, CString* strength) {
  if (!m_pCase) return;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  bool back;
  if (e->IsRepeat()) {
    *method = m_pCase->IsRepeatLineCase() ? "繰返し直線で検討する。" : "繰返し円弧で検討する。";
    back = e->GyakuRepeat != 0;
  } else {
    *method = "既知のすべり面で検討する。";
    back = m_pCase->IsIncludeRev();
  }
  *strength = back ? "逆算法で土質定数を決定する。" : "既知の土質定数を用いる。";
}

void CStagePrintWord::WordStage0Site() {
  PageReturn();
  CString method;
  CString strength;
  WordStage0PolicyTexts(&method, &strength);
  if (m_pCase) {
    const int type = m_pCase->GetKohoType();
    HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
    HanField("Ｒｅｉｎｆ", SetWordStr(m_pCase->GetKohoName()));
    // Only types 0 and 4 name a frame here; the others set the field to an empty text.
    HanField("Ｆｒａｍｅ", type == 0 || type == 4 ? m_pCase->GetHanManager()->m_Jouken.GetHanNameFull() : CString());
  }
  HanField("Ｍｅｔｈｏｄ", method);
  HanField("Ｓｔｒｅｎｇｔｈ", strength);
  HanBlock("ＺＰ＿ＳＩＴＥ", 5);
  if (CStageManage::GetPrnForm(0, 2)) {
    HanField("Ｓｏｆｔｗａｒｅ", GetAppTitleStr() + " Version" + GetAppVersionStr(2) + " " + kStage0MakerName);
    HanBlock("ＺＰ＿ＳＯＦＴＷＡＲＥ", 1);
  }
  // Comment index 0 goes to the field numbered 1, up to index 9 and number 10. Without a case the
  // ten fields are still set, to empty texts.
  for (int i = 0; i < 10; ++i) {
    const CString field = "Ｃｏｍｍｅｎｔ" + GetFullCharNum(i + 1);
    HanField(field.c_str(), m_pCase ? SetWordStr(m_pCase->GetComment(i)) : CString());
  }
  HanBlock("ＺＰ＿ＣＯＭＭＥＮＴ", 10);
}

void CStagePrintWord::WordStage0Outline() {
  PageReturn();
  HanBlock("ＺＰ＿ＯＵＴＬＩＮＥ", 2);
  if (!m_pCase) return;
  const int type = m_pCase->GetKohoType();
  for (const Stage0Outline& o : kStage0Outlines) {
    if (o.type != type) continue;
    const char* block = o.block;
    // Both exceptions replace the block name only. The height still comes from the table, so the
    // substitutes must be as tall as the entries they stand for.
    if (type == kStage0PrestNet && m_pCase->GetHanManager()->m_Jouken.m_Niji.m_Psn.WireType != 0)
      block = "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＯＵＴＬＩＮＥ";
    if (type == kStage0UnitNet && m_pCase->GetEstyManager()->GetJoukenGaisan().UtnHeadOld == 0)
      block = "ＺＰ＿ＵＴＮ＿ＯＵＴＬＩＮＥ＿ＣＳ";
    HanBlock(block, o.lines);
    return;
  }
}

void CStagePrintWord::WordStage0FlowInp() {
  CString method;
  CString strength;
  WordStage0PolicyTexts(&method, &strength);
  if (m_pCase) {
    HanField("Ｔｉｔｌｅ", SetWordStr(m_pCase->GetKohoName()) + "設計フロー");
    HanField("Ｓｉｔｅ", SetWordStr(m_pCase->GetGenba()));
    HanField("Ｃａｓｅ", SetWordStr(m_pCase->GetName()));
    HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase->GetBikou()));
  }
  HanField("Ｍｅｔｈｏｄ", method);
  HanField("Ｓｔｒｅｎｇｔｈ", strength);
  // The heads, then the section figure where it fits whole; the boxes of
  // the flow follow (the flow is written once, as its boxes).
  HanBlock("ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", 6);
  CreateBitmapWord("DANMEN_FLOW", kStage0FlowFigure);
  // The height is one line plus the lines of the picture, worked out from the same rectangle the
  // bitmap is drawn with. A change to kStage0FlowFigure thus carries over to the space asked for.
  KeptBlock("ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", 1 + PictureLines(kStage0FlowFigure.Width(), kStage0FlowFigure.Height()));
}

