/*
 * Lays out a print job as pages in memory, then draws them page by page. SetStart names the slot
 * list and form folder, SetPage places template blocks with the slot texts of that moment, and
 * SetEnd lets go of the list. Heights run downward as negative twips: m_nPos is the top of the
 * next block and m_nBottom the limit. DrawPage chooses the page whose picture frames GetGraphList
 * and GetGraphDC then serve. EndPrinting discards the pages, so drawing comes before it.
 */
#include "platform/core/print_job.h"

#include <algorithm>

#include "platform/core/dc.h"
#include "platform/core/heap_trim.h"
#include "platform/core/output_progress.h"
#include "platform/core/print_template.h"
#include "platform/core/ui.h"

namespace {
// A job of this many pages is given back to the system when it ends.
constexpr size_t kLargeJobPages = 1000;
}  // namespace

CInsAll3::CInsAll3() { BeginPrinting(); }

CInsAll3::~CInsAll3() = default;

bool CInsAll3::BeginPrinting() {
  m_pages.clear();
  m_errors.clear();
  m_templates.clear();
  m_calls.clear();
  m_pList = nullptr;
  m_bStopped = false;
  m_bBreakPending = false;
  m_bErrorShown = false;
  m_nCurrentPage = 0;
  m_nNextFrame = 0;
  // Starting values for an upright page; NewPage sets both again from the real page.
  m_nBottom = -(kPaperLongTwips - kPageMarginBottom);
  m_nPos = -kPageMarginTop;
  m_nTableRow = 0;
  return true;
}

void CInsAll3::EndPrinting() {
  DeleteGraphDC();
  // Taken before the swap below empties m_pages.
  const bool large = m_pages.size() >= kLargeJobPages;
  // Swapped out rather than cleared: a long list's pages and calls leave
  // nothing held behind them.
  std::vector<PrintPage>().swap(m_pages);
  std::vector<Call>().swap(m_calls);
  m_templates.clear();
  m_pList = nullptr;
  m_nCurrentPage = 0;
  if (large) plat::GiveBackFreedMemory();
}

void CInsAll3::Error(const CString& text) {
  // Every text is kept, even when no box is shown for it.
  m_errors.push_back(text);
  if (m_bErrorShown) return;  // one message a job, not one a block
  m_bErrorShown = true;
  AfxMessageBox("印刷できない部分があります。\n" + text.str(), MB_OK | MB_ICONEXCLAMATION);
}

// x replaces the side offset of later blocks, while y adds up: at -1000, a y of 300 moves the
// position to -1300. A new page resets the position but keeps the side offset.
void CInsAll3::SetSpace(int x, int y) {
  Call call;
  call.kind = Call::SPACE;
  call.x = x;
  call.y = y;
  m_calls.push_back(call);
  m_nSpaceX = x;
  if (y > 0) m_nPos -= y;
}

void CInsAll3::SetStart(CStringArray* list, CString formFolder) {
  Call call;
  call.kind = Call::START;
  call.list = list;
  call.formFolder = formFolder;
  m_calls.push_back(call);
  if (!IsJobOpen()) {
    // A new job: no slot text of an earlier report shows in it.
    if (list)
      for (int i = 0; i < list->GetSize(); ++i) list->SetAt(i, CString());
    // Pages already made stay in the job; the new report starts on its own page once its first
    // block is placed.
    if (!m_pages.empty()) m_bBreakPending = true;
    m_bErrorShown = false;
  }
  m_pList = list;
  m_formFolder = formFolder;
}

void CInsAll3::SetEnd() {
  Call call;
  call.kind = Call::END;
  m_calls.push_back(call);
  m_pList = nullptr;
  m_formFolder.Empty();
}

// The pending break keeps the next block off the page before: after dropping page 3, the next
// block opens a new page 3.
void CInsAll3::DropLastPage() {
  if (m_pages.empty()) return;
  m_pages.pop_back();
  m_nCurrentPage = m_pages.empty() ? 0 : m_pages.back().number;
  m_bBreakPending = true;
}

// Marks the break without making a page, so repeated calls, or one with nothing after it, leave no
// blank page.
void CInsAll3::SetReturn() {
  Call call;
  call.kind = Call::RETURN;
  m_calls.push_back(call);
  m_bBreakPending = true;
}

const PrintTemplate* CInsAll3::Template(const CString& name) {
  // The newline keeps folder and name apart, so "a" with "bc" and "ab" with "c" get different
  // keys. A failed load is stored as null under its key and not tried again.
  const std::string key = m_formFolder.str() + '\n' + name.str();
  auto found = m_templates.find(key);
  if (found != m_templates.end()) return found->second.get();
  CString error;
  auto t = LoadPrintTemplate(m_formFolder, name, &error);
  if (!t) Error(error);  // reported once; later blocks of it fail quietly
  return (m_templates[key] = std::move(t)).get();
}

void CInsAll3::NewPage(bool landscape) {
  PrintPage page;
  page.landscape = landscape;
  page.number = static_cast<int>(m_pages.size()) + 1;
  page.showNumber = m_bPageNum;
  page.subscripts = m_bSoeji;
  m_pages.push_back(std::move(page));
  m_nCurrentPage = m_pages.back().number;
  m_nPos = -kPageMarginTop;
  m_nBottom = -(m_pages.back().HeightTwips() - kPageMarginBottom);
  m_bBreakPending = false;
  // A cancelled job keeps this page, and the SetPage under way still places its blocks; later
  // calls return at once.
  if (m_pProgress && !m_pProgress->Page(m_nCurrentPage)) m_bStopped = true;
}

// Opens a page and moves the keep-with-next blocks that end the old page onto it, so a heading is
// not parted from what follows. fresh is true for a first page or a requested break, when even a
// page of headings alone moves.
void CInsAll3::NewPageKeeping(bool landscape, bool fresh) {
  std::vector<PlacedBlock> carried;
  if (!m_pages.empty()) {
    std::vector<PlacedBlock>& blocks = m_pages.back().blocks;
    size_t first = blocks.size();
    while (first > 0 && blocks[first - 1].keepWithNext) --first;
    // A page of headings alone that the next block does not fit below
    // would not fit it on a new page either: it stays.
    const bool all = first == 0;
    // A heading with a picture frame stays where its frame was given.
    const bool framed = std::any_of(blocks.begin() + static_cast<std::ptrdiff_t>(first), blocks.end(), [](const PlacedBlock& b) {
      return std::any_of(b.items.begin(), b.items.end(), [](const PlacedItem& it) { return it.kind == PlacedItem::FRAME; });
    });
    if (first < blocks.size() && !framed && (fresh || !all)) {
      carried.assign(blocks.begin() + static_cast<std::ptrdiff_t>(first), blocks.end());
      blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(first), blocks.end());
      // A page emptied by the move is removed, and the new page takes over its number.
      if (blocks.empty()) m_pages.pop_back();
    }
  }
  // Worked out before NewPage resets m_nPos. A heading at -12000 with the position at -12500 gives
  // -500; if the new page starts at -1000, the shift is 11000 and the position ends at -1500.
  const int below = carried.empty() ? 0 : m_nPos - carried.front().top;  // the headings' span, negative
  NewPage(landscape);
  if (carried.empty()) return;
  const int shift = m_nPos - carried.front().top;
  for (PlacedBlock& b : carried) {
    b.top += shift;
    for (PlacedItem& it : b.items) {
      it.y1 += shift;
      // Texts and slots hold a field width in x2 and use no y2.
      if (it.kind != PlacedItem::TEXT && it.kind != PlacedItem::SLOT) it.y2 += shift;
    }
    m_pages.back().blocks.push_back(std::move(b));
  }
  m_nPos += below;
}

// Places the named blocks in order. Those before the last always move the position down; the last
// does so when advance is not 0. With "4, 5" and 0, the next block starts at the top of block 5.
void CInsAll3::SetPage(const CString& templateName, int advance, const CString& blocks) {
  if (m_bStopped) return;  // 中止 was pressed: the rest of the filling places nothing
  Call call;
  call.kind = Call::PAGE;
  call.formFolder = templateName;
  call.block = blocks;
  m_calls.push_back(call);

  // The block names: "0", "4, 5", "1,3".
  std::vector<CString> names;
  std::string rest = blocks.str();
  for (;;) {
    const size_t comma = rest.find(',');
    CString name(rest.substr(0, comma));
    name.Trim();
    names.push_back(name);
    if (comma == std::string::npos) break;
    rest = rest.substr(comma + 1);
  }
  if (names.size() == 1 && names[0].IsEmpty()) return;  // an empty name places nothing

  const PrintTemplate* t = Template(templateName);
  if (!t) return;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!t->FindBlock(names[i])) {
      Error("印刷様式 " + templateName.str() + " にブロック \"" + names[i].str() + "\" がありません");
      // An unknown name is skipped and the rest are still placed.
      continue;
    }
    PlaceBlock(*t, names[i], advance != 0 || i + 1 < names.size());
  }
}

// The name must exist in the template, since the result of FindBlock is used unchecked. Page
// breaks come first because they change m_nPos and m_nBottom, from which the items are placed.
void CInsAll3::PlaceBlock(const PrintTemplate& t, const CString& name, bool advance) {
  const PrintTemplateBlock& block = *t.FindBlock(name);
  // The first block of a page gives the page its orientation.
  if (m_pages.empty() || m_bBreakPending) NewPageKeeping(t.landscape, true);
  else if (m_pages.back().blocks.empty()) {
    m_pages.back().landscape = t.landscape;
    m_nBottom = -(m_pages.back().HeightTwips() - kPageMarginBottom);
  }
  // A block that does not fit opens a new page, unless the page is still
  // empty (a block taller than a page is placed and runs off it).
  if (-(m_nPos - block.height) > -m_nBottom && !m_pages.back().blocks.empty())
    NewPageKeeping(m_pages.back().landscape, false);

  PlacedBlock placed;
  placed.templateName = t.fileName;
  placed.name = block.name;
  placed.top = m_nPos;
  placed.height = block.height;
  placed.subscripts = m_bSoeji;
  placed.keepWithNext = block.keepWithNext;
  const int left = kPageMarginLeft + m_nSpaceX;
  // Taken after any new page, as adding to m_pages can move its elements.
  PrintPage& page = m_pages.back();
  placed.items.reserve(block.items.size());
  for (const auto& it : block.items) {
    PlacedItem p;
    // The cast needs both enums to give the same kind the same value.
    p.kind = static_cast<PlacedItem::Kind>(it.kind);
    p.slot = it.slot;
    p.align = it.align;
    p.fontTenths = it.fontTenths;
    p.face = it.face;
    p.bold = it.bold;
    p.penWidth = it.penWidth;
    p.x1 = left + it.x1;
    // Template heights count down from the block's top: 200 in a block at -1000 gives -1200.
    p.y1 = m_nPos - it.y1;
    if (it.kind == PrintTemplateItem::TEXT || it.kind == PrintTemplateItem::SLOT) {
      p.x2 = it.x2;  // the field width
    } else {
      p.x2 = left + it.x2;
      p.y2 = m_nPos - it.y2;
    }
    if (it.kind == PrintTemplateItem::SLOT) {
      // With no list, or a slot past its end, the text stays empty.
      if (m_pList && it.slot < m_pList->GetSize()) p.text = m_pList->GetAt(it.slot);
    } else {
      p.text = it.text;
    }
    if (it.kind == PrintTemplateItem::FRAME) {
      CInsGraphItem frame;
      frame.type = 9;
      frame.name = it.text;
      // Top is the larger value here: -1000 and -3000 give top -1000 and bottom -3000.
      frame.rect = CRect(std::min(p.x1, p.x2), std::max(p.y1, p.y2), std::max(p.x1, p.x2), std::min(p.y1, p.y2));
      page.frames.push_back(frame);
    }
    placed.items.push_back(std::move(p));
  }
  page.blocks.push_back(std::move(placed));
  if (advance) {
    m_nPos -= block.height;
    ++m_nTableRow;
  }
}

// Pages count from 1; a number outside the job gives null.
const PrintPage* CInsAll3::GetPage(int page) const {
  if (page < 1 || page > GetPageCount()) return nullptr;
  return &m_pages[static_cast<size_t>(page - 1)];
}

void CInsAll3::DrawPage(CDC* dc, int from, int /*to*/) {
  const PrintPage* page = GetPage(from);
  if (!page) return;
  m_nCurrentPage = from;
  // Frames are handed out from the first again for each page drawn.
  m_nNextFrame = 0;
  DrawPrintPage(dc, *page);
}

void CInsAll3::OnPrintEnd(CDC* /*dc*/) { DeleteGraphDC(); }

std::vector<CInsGraphItem>& CInsAll3::GetGraphList() {
  static std::vector<CInsGraphItem> none;
  // Emptied at each call, so nothing a caller put in the shared list reaches the next one.
  none.clear();
  if (m_nCurrentPage < 1 || m_nCurrentPage > GetPageCount()) return none;
  return m_pages[static_cast<size_t>(m_nCurrentPage - 1)].frames;
}

// Saves the DC, then sets twips and clips to a frame; DeleteGraphDC undoes this. A negative index
// takes the next frame, and a given one moves the sequence on: after 2 comes 3.
CDC* CInsAll3::GetGraphDC(CDC* dc, int index) {
  // Just one saved state is remembered, so the earlier one is restored first.
  DeleteGraphDC();
  if (!dc) return nullptr;
  auto& frames = GetGraphList();
  if (index < 0) index = m_nNextFrame;
  m_nNextFrame = index + 1;
  m_nGraphSaved = dc->SaveDC();
  m_pGraphDC = dc;
  dc->SetMapMode(MM_TWIPS);
  if (index < static_cast<int>(frames.size())) dc->IntersectClipRect(&frames[static_cast<size_t>(index)].rect);
  return dc;
}

void CInsAll3::DeleteGraphDC() {
  // With no graph DC open this does nothing, so repeated calls do not restore twice.
  if (!m_pGraphDC) return;
  m_pGraphDC->RestoreDC(m_nGraphSaved);
  m_pGraphDC = nullptr;
}
