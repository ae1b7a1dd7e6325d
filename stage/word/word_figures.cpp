// The named figures of the Word report: each is drawn by the program's own
// drawing code into a picture of the size the chapter asks for and handed
// to the Word-output module under its name. The picture name and the report
// stage choose the drawing (the table below).
#include <cstring>
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/desktop.h"
#include "platform/core/gdi.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

using Adapter = void (CStagePrintWord::*)(ViewInf*, CRect);

struct WordFigureTable {
  struct Entry {
    int stage;
    const char* name;
    Adapter adapter;  // null: the figure is not drawn yet and stays white
  };
  static const Entry kEntries[];
  static const size_t kCount;
};

// The drawings behind the names, stage by stage, in the order they are
// tried. Figures whose drawing is not in the program yet have no adapter.
const WordFigureTable::Entry WordFigureTable::kEntries[] = {
    {0, "DANMEN_FLOW", nullptr},
    {0, "DANMEN_SOIL", &CStagePrintWord::DrawStage0DanmenSoil},
    {0, "DANMEN_SPECIF", nullptr},
    {0, "DANMEN_REPEAT_N", nullptr},
    {0, "DANMEN_REPEAT_Q", nullptr},
    {0, "DANMEN_REPEAT_K", nullptr},
    {0, "DIAGRAM_SPECIF_CFAI", nullptr},
    {0, "DANMEN_AREA", nullptr},
    {0, "DANMEN_RESULT_N", nullptr},
    {0, "DANMEN_RESULT_Q", nullptr},
    {0, "DANMEN_RESULT_K", nullptr},
    {0, "DANMEN_ARRANGE", nullptr},
    {0, "DANMEN_RESULT_ST3_N", nullptr},
    {0, "DANMEN_RESULT_ST3_Q", nullptr},
    {0, "DANMEN_RESULT_ST3_K", nullptr},
    {1, "DANMEN_COORD", &CStagePrintWord::DrawStage1DanmenCoord},
    {1, "DANMEN_SOIL", &CStagePrintWord::DrawStage1DanmenSoil},
    {1, "DANMEN_SPECIF", nullptr},
    {1, "DANMEN_ARC_SEL", nullptr},
    {1, "DANMEN_ARC_A", nullptr},
    {1, "DANMEN_ARC_B", nullptr},
    {1, "DANMEN_ARC_C", nullptr},
    {1, "DANMEN_REPREV", nullptr},
    {1, "DIAGRAM_SPECIF_CFAI", nullptr},
    {1, "DIAGRAM_REPREV_CFAI", nullptr},
    {1, "DANMEN_ISOLINE_N", nullptr},
    {1, "DANMEN_ISOLINE_Q", nullptr},
    {1, "DANMEN_ISOLINE_K", nullptr},
    {1, "DANMEN_SLICE", nullptr},
    {1, "DANMEN_SLICE_SEL", nullptr},
    {1, "DANMEN_SLICE_A", nullptr},
    {1, "DANMEN_SLICE_B", nullptr},
    {1, "DANMEN_SLICE_C", nullptr},
    {1, "DANMEN_SLICE_REPREV", nullptr},
    {2, "DANMEN_SPECIF", nullptr},
    {2, "DANMEN_REPEAT_N", nullptr},
    {2, "DANMEN_REPEAT_Q", nullptr},
    {2, "DANMEN_REPEAT_K", nullptr},
    {2, "DANMEN_ARRANGE", nullptr},
    {2, "DANMEN_RESISTANCE_NA", nullptr},
    {2, "DANMEN_RESISTANCE_NB", nullptr},
    {2, "DANMEN_RESISTANCE_NC", nullptr},
    {2, "DANMEN_RESISTANCE_QA", nullptr},
    {2, "DANMEN_RESISTANCE_QB", nullptr},
    {2, "DANMEN_RESISTANCE_QC", nullptr},
    {2, "GRAPH_RESISTANCE_NA", nullptr},
    {2, "GRAPH_RESISTANCE_NB", nullptr},
    {2, "GRAPH_RESISTANCE_NC", nullptr},
    {2, "GRAPH_RESISTANCE_QA", nullptr},
    {2, "GRAPH_RESISTANCE_QB", nullptr},
    {2, "GRAPH_RESISTANCE_QC", nullptr},
    {2, "DANMEN_RESULT_N", nullptr},
    {2, "DANMEN_RESULT_Q", nullptr},
    {2, "DANMEN_RESULT_K", nullptr},
    {2, "GRAPH_MYU", nullptr},
    {2, "DANMEN_SOIL", nullptr},
    {2, "GRAPH_EFFECT", nullptr},
    {2, "DANMEN_REPEAT", nullptr},
    {2, "DIAGRAM_SPECIF_CFAI", nullptr},
    {2, "DANMEN_ARRANGE_NNF", nullptr},
    {2, "DANMEN_RESISTANCE_N", nullptr},
    {2, "DANMEN_RESISTANCE_Q", nullptr},
    {2, "DANMEN_RESISTANCE_K", nullptr},
    {2, "DANMEN_AFTER_RESULT_N", nullptr},
    {2, "DANMEN_AFTER_RESULT_Q", nullptr},
    {2, "DANMEN_AFTER_RESULT_K", nullptr},
    {3, "DANMEN_RESULT_N", nullptr},
    {3, "DANMEN_RESULT_Q", nullptr},
    {3, "DANMEN_RESULT_K", nullptr},
    {3, "DANMEN_ARRANGE", nullptr},
    {3, "DANMEN_RESISTANCE_NA", nullptr},
    {3, "DANMEN_RESISTANCE_QA", nullptr},
    {3, "GRAPH_RESISTANCE_NA", nullptr},
    {3, "GRAPH_RESISTANCE_QA", nullptr},
    {3, "DANMEN_ISOLINE_N", nullptr},
    {3, "DANMEN_ISOLINE_Q", nullptr},
    {3, "DANMEN_ISOLINE_K", nullptr},
    {3, "DANMEN_SLICE_N", nullptr},
    {3, "DANMEN_SLICE_Q", nullptr},
    {3, "DANMEN_SLICE_SEL", nullptr},
    {4, "DANMEN_ISOLINE_N", nullptr},
    {4, "DANMEN_SLICE", nullptr},
};
const size_t WordFigureTable::kCount = sizeof(WordFigureTable::kEntries) / sizeof(WordFigureTable::kEntries[0]);

namespace {
// Any stage-4 name containing this is the working figure of an excavation step.
const char* const kStage4Working = "DANMEN_WORKING_";
}  // namespace

void CStagePrintWord::CreateBitmapWord(const CString& name, CRect rect) {
  CreateBitmap(&m_bitmap, name, rect);
  CBitmap picture = std::move(m_bitmap);
  m_bitmap = CBitmap();
  // A picture that could not be made is left out.
  if (!picture.IsEmpty() && m_pWord) m_pWord->InsertPicture(name.c_str(), std::move(picture));
}

void CStagePrintWord::CreateBitmap(CBitmap* bitmap, const CString& name, CRect rect) {
  *bitmap = CBitmap();
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  std::unique_ptr<ImageSurface> surface = plat::CreateImage(rect.Width(), rect.Height(), RGB(255, 255, 255));
  if (!surface) return;
  CDC& dc = surface->DC();
  ViewInf view(m_viewInf);
  view.m_pDC = &dc;
  view.m_bScroll = false;
  view.m_scrollX = 0;
  view.m_scrollY = 0;
  view.m_marginX = 50;
  view.m_marginY = 50;
  view.m_bWord = true;

  const int oldBk = dc.SetBkMode(TRANSPARENT);
  CRect device = rect;
  dc.LPtoDP(&device);
  dc.IntersectClipRect(&device);
  CPen white(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&white);
  dc.Rectangle(&rect);
  dc.SelectObject(oldPen);

  Adapter adapter = nullptr;
  const std::string& n = name.str();
  if (m_nStage == 4 && n.find(kStage4Working) != std::string::npos) {
    // The working figures of the excavation steps are not drawn yet.
  } else {
    for (size_t i = 0; i < WordFigureTable::kCount; ++i) {
      const WordFigureTable::Entry& e = WordFigureTable::kEntries[i];
      if (e.stage == m_nStage && n == e.name) {
        adapter = e.adapter;
        break;
      }
    }
  }
  if (adapter) (this->*adapter)(&view, rect);

  dc.SetBkMode(oldBk);
  dc.SelectClipRgn(nullptr);
  *bitmap = surface->Bitmap();
}

void CStagePrintWord::DeleteBitmap() { m_bitmap = CBitmap(); }

void CStagePrintWord::SetReContour(CRepEngine* engine, int on, int model) {
  CRepKey* key = engine ? engine->GetRepKey() : nullptr;
  if (!key) return;
  if (on) {
    const int wanted = model == 1 ? 1 : 0;
    if (key->m_nContourCase != wanted) {
      m_nBackupContour = key->m_nContourCase;
      key->m_nContourCase = wanted;
      engine->RemakeContour();
    }
  } else if (m_nBackupContour != -1) {
    key->m_nContourCase = m_nBackupContour;
    engine->RemakeContour();
    m_nBackupContour = -1;
  }
}

void CStagePrintWord::SetReContour1(int on, int model) {
  if (m_pCase) SetReContour(m_pCase->GetStg1RepEng(), on, model);
}

void CStagePrintWord::SetReContour3(int on, int model) {
  if (m_pCase) SetReContour(m_pCase->GetStg3RepEng(), on, model);
}

void CStagePrintWord::SetBackupABC(int on, bool keepA, bool keepB, bool keepC) {
  if (!m_pCase) return;
  const bool keep[3] = {keepA, keepB, keepC};
  for (int i = 0; i < 3; ++i) {
    if (keep[i]) continue;
    if (on) {
      m_pBackup[i] = m_pCase->GetSuberiST1(i);
      m_pCase->SetSuberiST1(i, nullptr, false);
    } else {
      m_pCase->SetSuberiST1(i, m_pBackup[i], false);
      m_pBackup[i] = nullptr;
    }
  }
}

void CStagePrintWord::SetRepeatABC(ViewInf* view) {
  if (!m_pCase || !view || !view->m_pDC || !m_pCase->IsRepeatCase() || !CSpSuberi::GetShowABC()) return;
  CDC* dc = view->m_pDC;
  const int m = view->GetFontMultiple();
  CFont font;
  font.CreateFont(16 * m, 8 * m, 0, 0, 400, 0, 0, 0, 128, 6, 48, 2, 17, "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const COLORREF oldColor = dc->SetTextColor(RGB(255, 0, 0));
  const UINT oldAlign = dc->GetTextAlign();
  const int d = view->m_bPrint ? -1 : 1;
  static const char* const kLetters[] = {"A", "B", "C"};
  int count = 0;
  bool havePrevious = false;
  CPoint previous;
  for (int i = 0; i < 3; ++i) {
    CSpSuberi* arc = m_pCase->GetSuberiST1(i);
    if (!arc) continue;
    dc->SetTextAlign(arc->IsRightUpper() ? TA_LEFT : TA_RIGHT);
    CDPoint at;
    if (m_pCase->IsRepeatLineCase()) {
      at = arc->MiddleX();
    } else if (arc->GetSize() > 1) {
      at = *arc->GetAt(1);
    } else {
      continue;
    }
    const CPoint p = view->LPtoDP(&at);
    if (havePrevious && p == previous) {
      ++count;
      dc->TextOut(p.x + 10 * m * count, p.y + 5 * m * d, kLetters[i]);
    } else {
      dc->TextOut(p.x, p.y + 5 * m * d, kLetters[i]);
      count = 0;
    }
    previous = p;
    havePrevious = true;
  }
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  dc->SetTextColor(RGB(0, 0, 0));
  (void)oldColor;
}

void CStagePrintWord::SetFigureArea(ViewInf* view, CRect rect) {
  rect.NormalizeRect();
  view->m_width = rect.Width();
  view->m_height = rect.Height();
  const CPoint centre = rect.CenterPoint();
  view->m_centerX = centre.x;
  view->m_centerY = centre.y;
  view->CalcScale();
}

// The section of the case with the loads of the print model.
void CStagePrintWord::DrawPlainSection(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  m_pCase->SetDrawKaju(m_nModel);
  m_pCase->Draw(view, 0, 1);
  m_pCase->SetDrawKaju(-1);
}
