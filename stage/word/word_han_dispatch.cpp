// The facing chapters of the Word reports: which facing-result arrays are
// reported and under which slip-surface names, the dispatch to the writers of
// each facing family, and the facing report written on its own from the
// facing-check dialogs.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "stage/word/word_han_rows.h"
#include "stage/word/stage_print_word.h"

namespace {
// Collects the facing results of a stage into m_pHanRes and passes each one to the writer for the
// facing family set in the case's conditions. PreHanResultArray has to run before the list
// writers, because the loop over the slip surfaces reads its slots and takes the number of
// surfaces from them. The dispatchers test the family flags in order and write nothing for a
// family without a branch. Throughout, fields are set first and the block is inserted after them,
// while m_nLine counts the lines used on the page. WordHanDirect runs this whole path for one
// dialog part.
constexpr const char* kHanTemplateFrame = "TAL_WAKU.docx";
constexpr const char* kHanTemplateNiji = "TAL_NIJI.docx";
constexpr const char* kHanSectionPortrait = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ";
// The printed report of a range asks for it in "印刷するのり面工範囲の
//選択"; the Word report of one asks the person to choose it first.
constexpr const char* kHanNoRangeChosen =
    "出力するのり面工範囲が選択されていません。\nのり面工の結果情報で、出力するのり面工範囲を選択してください。";
}  // namespace

// Points into the case's own facing manager, so callers neither delete it nor keep it longer than
// the case. Null without a case, which callers must test.
CHanJouken* CStagePrintWord::HanConditions() const {
  if (!m_pCase) return nullptr;
  return &m_pCase->GetHanManager()->m_JoukenCalc;
}

// Without a case the conditions are null and the second template is the answer, as for the panel
// families.
CString CStagePrintWord::HanTemplateName() const {
  const CHanJouken* j = HanConditions();
  if (j && (j->IsWaku() || j->IsDaik() || j->IsRtf() || j->IsFuki() || j->IsCjm() || j->IsBask()))
    return kHanTemplateFrame;
  return kHanTemplateNiji;
}

// All three slots are cleared first, so leaving early without a case or pattern makes the list
// writers skip every surface instead of reading old pointers.
void CStagePrintWord::PreHanResultArray() {
  m_pHanRes[0] = m_pHanRes[1] = m_pHanRes[2] = nullptr;
  if (!m_pCase) return;
  if (m_nStage == 2) {
    CHokyoPattern* p = m_pCase->GetHkPattern(2);
    if (!p) return;
    if (m_bDlgSt2) {
      // The open result dialog has just checked all three surfaces.
      for (int i = 0; i < 3; ++i) m_pHanRes[i] = p->GetHanResultArray(i);
      return;
    }
    // Outside the dialog one surface is reported, always through array 0. If CalcHanOne returns 2,
    // array 0 takes over the rows of array 2 by CopyHokyo; a return of 0 needs no copy. Slots 1
    // and 2 stay null, which later gives a single surface name.
    const int governing = p->CalcHanOne(m_pCase, 2, 0, 0);
    CHanResultArray* first = p->GetHanResultArray(0);
    if (governing > 0 && governing < 3 && first) first->CopyHokyo(p->GetHanResultArray(governing));
    m_pHanRes[0] = first;
    return;
  }
  CHokyoPattern* p = m_pCase->GetHkPattern(3);
  if (!p) return;
  // This branch fills slot 0 only, with or without the dialog; the flag just decides which
  // calculation refreshes the array before it is fetched.
  if (m_bDlgSt3) {
    p->CalcHanCurrentCursor(m_pCase);
  } else {
    p->CalcHanOne(m_pCase, 3, 0, 0);
  }
  m_pHanRes[0] = p->GetHanResultArray(0);
}

// Returns how many names, and so how many slots of m_pHanRes, the caller may use. In a repeat case
// a filled slot 1 or 2 is the sign that three surfaces are reported, so the slots must be set
// beforehand.
int CStagePrintWord::PreHanUseSlideName(CString names[3]) {
  if (!m_pCase || !m_pCase->IsRepeatCase()) {
    names[0] = "指定すべり面";
    return 1;
  }
  if (m_pHanRes[1] || m_pHanRes[2]) {
    for (int i = 0; i < 3; ++i) names[i] = slideName0(i);
    return 3;
  }
  names[0] = m_pCase->IsRepeatEnkoCase() ? "円弧すべり" : "直線すべり";
  return 1;
}

void CStagePrintWord::HanField(const char* name, const CString& text) { m_pWord->SetField(name, text.c_str()); }

// The caller states how many lines the block takes. HanListRangeRows breaks pages by this sum, so
// a block whose height changes needs its count changed too.
void CStagePrintWord::HanBlock(const char* name, int lines) {
  m_pWord->InsertBlock(name);
  m_nLine += lines;
}

void CStagePrintWord::HanChapterBlock(const char* name, int lines) {
  HanField("Ｃｈａｐｔｅｒ", Format("%d", ++m_nHanChapter));
  HanBlock(name, lines);
}

// Sets the fields of one row only; inserting the row block is left to the caller. The spacing
// comes in as finished text, the other values are formatted here.
void CStagePrintWord::HanMemberRow(const CHanHokyo& row, int k, const CString& sv, double td) {
  HanField("Ｎｏ", hanword::RowNo(k));
  HanField("ｂａｒＭ", SetWordStr(row.m_strZaisitu));
  HanField("ｂａｒＤ", SetWordStr(row.m_strKei));
  HanField("ＳＨ", SetWordDbl(row.m_dSuihei, 63));
  HanField("ＳＶ", sv);
  // A row that does not reach the slip surface has no Td: "－" as on the
  // printed list.
  HanField("Ｔｄ", td == NO_VALUE ? CString("－") : SetWordDbl(td, 63));
}

void CStagePrintWord::HanListRangeRows(CHanResultArray* array, const std::vector<int>& rows, const char* data1,
                                       const char* data2, const std::function<void()>& newPage,
                                       const std::function<void(const CHanHokyo&, int, double)>& setRow,
                                       const std::function<void()>& afterRow) {
  double previous = 0.0;
  for (size_t n = 0; n < rows.size(); ++n) {
    // The page is changed before the row's fields are set, because newPage may set fields and
    // insert blocks of its own.
    if (hanword::kListPageLines - m_nLine <= 0) newPage();
    const int k = rows[n];
    const CHanHokyo* row = array->m_aHokyo[k];
    // Each row also receives the m_dAreaPos of the row before it, 0.0 for the first. The value is
    // carried across page breaks.
    setRow(*row, k, previous);
    previous = row->m_dAreaPos;
    // The closing form data2 is used for the last row of the list and for the last row that fits
    // on a page. With one line left the row closes the table, m_nLine reaches the limit and the
    // next pass starts a new page.
    const bool closing = n + 1 == rows.size() || hanword::kListPageLines - m_nLine <= 1;
    HanBlock(closing ? data2 : data1, 1);
    afterRow();
  }
}

// The title and the head add six lines to m_nLine together, so the rows that follow have that much
// less room on the page.
void CStagePrintWord::HanListHead(const char* title, const char* head, double td, const CString& slipName) {
  const CHanJouken* j = HanConditions();
  HanField("Ｆｒａｍｅ", j ? j->GetHanNameGroup("%s") : CString());
  HanBlock(title, 3);
  HanField("Ｔｏ", SetWordDbl(hanword::ToOf(j, td), 63));
  HanField("Ｓｌｉｄｅ", slipName);
  HanBlock(head, 3);
}

// Puts a dash in the same six fields that HanMemberRow fills; here too the caller inserts the
// block.
void CStagePrintWord::HanMemberRowNone() {
  for (const char* f : {"Ｎｏ", "ｂａｒＭ", "ｂａｒＤ", "ＳＨ", "ＳＶ", "Ｔｄ"}) HanField(f, "-");
}

template <class Sub>
void CStagePrintWord::WordHanListEachSlide(Sub sub) {
  CString names[3];
  const int count = PreHanUseSlideName(names);
  for (int i = 0; i < count; ++i) {
    CHanResultArray* array = m_pHanRes[i];
    // Tested before the page check, so a surface without rows leaves neither a page nor a heading.
    if (!array || array->GetSize() <= 0) continue;
    CheckPageReturn(0, 1);
    sub(array, names[i]);
  }
}

void CStagePrintWord::WordHanListFrame() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListFrameSub(a, n); });
}
void CStagePrintWord::WordHanListFrameDkf() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListFrameSubDkf(a, n); });
}
void CStagePrintWord::WordHanListFrameRtf() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListFrameSubRtf(a, n); });
}
void CStagePrintWord::WordHanListSpray() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListSpraySub(a, n); });
}
void CStagePrintWord::WordHanListCjm() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListCjmSub(a, n); });
}
void CStagePrintWord::WordHanListBask() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListBaskSub(a, n); });
}
void CStagePrintWord::WordHanListPanel() {
  WordHanListEachSlide([this](CHanResultArray* a, const CString& n) { WordHanListPanelSub(a, n); });
}

void CStagePrintWord::WordHanListHal() {
  // Normal condition first, then earthquake, as the load-case selection asks.
  for (int model = 0; model < 2; ++model) {
    // An m_nPrnType of 0 leaves only the first pass and 1 only the second; any other value writes
    // both, each over all surfaces.
    if (model == 0 && m_nPrnType == 1) continue;
    if (model == 1 && m_nPrnType == 0) continue;
    HanField("Ｍｏｄｅｌ", model == 0 ? "常時" : "地震時");
    WordHanListEachSlide(
        [this, model](CHanResultArray* a, const CString& n) { WordHanListHalSub(a, n, model); });
  }
}

void CStagePrintWord::WordHanList() {
  const CHanJouken* j = HanConditions();
  if (!j) return;
  if (j->IsWaku()) {
    WordHanListFrame();
  } else if (j->IsDaik()) {
    WordHanListFrameDkf();
  } else if (j->IsRtf()) {
    WordHanListFrameRtf();
  } else if (j->IsFuki()) {
    WordHanListSpray();
  } else if (j->IsCjm()) {
    WordHanListCjm();
  } else if (j->IsBask()) {
    WordHanListBask();
  } else if (j->IsNijiHal()) {  // before IsNiji, which holds for it too
    WordHanListHal();
  } else if (j->IsNiji()) {
    WordHanListPanel();
  }
}

// Panels with IsNijiHal need no branch of their own here, since IsNiji holds for them as well.
// Spray, Cjm and Bask facings get no report from this method.
void CStagePrintWord::WordHanReport() {
  const CHanJouken* j = HanConditions();
  if (!j) return;
  if (j->IsWaku()) {
    WordHanReportFrame();
  } else if (j->IsDaik()) {
    WordHanReportFrameDkf();
  } else if (j->IsRtf()) {
    WordHanReportFrameRtf();
  } else if (j->IsNiji()) {
    WordHanReportPanel();
  }
}

void CStagePrintWord::WordHanBarList() {
  const CHanJouken* j = HanConditions();
  if (!j) return;
  if (j->IsWaku()) {
    WordHanBarListFrame();
  } else if (j->IsDaik()) {
    WordHanBarListFrameDkf();
  } else if (j->IsRtf()) {
    WordHanBarListFrameRtf();
  }
}

// Parts that do not depend on a chosen range pass at once. For the others a missing case, pattern
// or array counts as nothing chosen and ends in the message.
bool CStagePrintWord::HanDirectRangeChosen(int stage, int part) {
  constexpr int kPowerNetPart = 9;
  if (part != 3 && part != 4 && part != 5 && part != 6 && part != 7 && part != kPowerNetPart) return true;
  // The array PreHanResultArray reports first; its recomputation keeps the
  // chosen range.
  CHokyoPattern* p = m_pCase ? m_pCase->GetHkPattern(stage == 2 ? 2 : 3) : nullptr;
  CHanResultArray* a = p ? p->GetHanResultArray(0) : nullptr;
  if (a && a->GetSelectResult()) return true;
  // This part can do without a choice: the first row is selected for it. The selection is written
  // into the array and stays there after the call.
  if (part == kPowerNetPart && a && a->GetSize() > 0 && a->GetAt(0)) {
    a->m_nSelect = 0;
    return true;
  }
  AfxMessageBox(kHanNoRangeChosen, MB_OK);
  return false;
}

// The template is opened and the results are prepared before anything is written. A chosen range
// is not tested here; HanDirectRangeChosen does that.
void CStagePrintWord::WordHanDirect(int part) {
  if (!m_pWord) return;
  m_pWord->OpenTemplate((m_strPath + HanTemplateName()).c_str(), TRUE);
  PreHanResultArray();
  if (part == 0 || part == 1) {
    // The list is a landscape table: its pages are turned before it.
    PageLand();
    m_nOrient = 2;
    WordHanList();
  } else {
    // The reports are portrait, the template's own pages: the closing
    // orientation asks for no section, which would leave a blank last page.
    m_nOrient = 1;
    switch (part) {
      case 3: WordHanBarList(); break;
      case 4: WordHanReportFrame(); break;
      case 5:
      // Both parts share the panel report; they differ only in HanDirectRangeChosen, where 9 may
      // fall back to the first row.
      case 9: WordHanReportPanel(); break;
      case 6: WordHanReportFrameDkf(); break;
      case 7: WordHanReportFrameRtf(); break;
      default: break;
    }
  }
  // Has to come after the chapters and before the end block, as it settles the page orientation
  // from what was written.
  CheckPageOrient(1, kHanSectionPortrait);
  m_pWord->InsertBlock("Ｅｎｄ");
}
