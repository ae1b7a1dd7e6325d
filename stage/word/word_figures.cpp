// The named figures of the Word report: each is drawn by the program's own
// drawing code into a picture of the size the chapter asks for and handed
// to the Word-output module under its name. The picture name and the report
// stage choose the drawing (the table below).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/slip_labels.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/desktop.h"
#include "platform/core/gdi.h"
#include "platform/core/word_module.h"
#include "stage/word/picture_units.h"
#include "stage/word/stage_print_word.h"

using Adapter = void (CStagePrintWord::*)(ViewInf*, CRect);

struct WordFigureTable {
  struct Entry {
    int stage;
    const char* name;
    Adapter adapter;
  };
  static const Entry kEntries[];
  static const size_t kCount;
};

// The drawings behind the names, stage by stage, in the order they are
// tried (the stage-4 working figures are matched before the table).
const WordFigureTable::Entry WordFigureTable::kEntries[] = {
    {0, "DANMEN_FLOW", &CStagePrintWord::DrawStage0DanmenFlow},
    {0, "DANMEN_SOIL", &CStagePrintWord::DrawStage0DanmenSoil},
    {0, "DANMEN_SPECIF", &CStagePrintWord::DrawStage0DanmenSpecif},
    {0, "DANMEN_REPEAT_N", &CStagePrintWord::DrawStage0DanmenRepeatN},
    {0, "DANMEN_REPEAT_Q", &CStagePrintWord::DrawStage0DanmenRepeatQ},
    {0, "DANMEN_REPEAT_K", &CStagePrintWord::DrawStage0DanmenRepeatK},
    {0, "DIAGRAM_SPECIF_CFAI", &CStagePrintWord::DrawStage0DiagramSpecifCfai},
    {0, "DANMEN_AREA", &CStagePrintWord::DrawStage0DanmenArea},
    {0, "DANMEN_RESULT_N", &CStagePrintWord::DrawStage0DanmenResultN},
    {0, "DANMEN_RESULT_Q", &CStagePrintWord::DrawStage0DanmenResultQ},
    {0, "DANMEN_RESULT_K", &CStagePrintWord::DrawStage0DanmenResultK},
    {0, "DANMEN_ARRANGE", &CStagePrintWord::DrawStage0DanmenArrange},
    {0, "DANMEN_RESULT_ST3_N", &CStagePrintWord::DrawStage0DanmenResultSt3N},
    {0, "DANMEN_RESULT_ST3_Q", &CStagePrintWord::DrawStage0DanmenResultSt3Q},
    {0, "DANMEN_RESULT_ST3_K", &CStagePrintWord::DrawStage0DanmenResultSt3K},
    {1, "DANMEN_COORD", &CStagePrintWord::DrawStage1DanmenCoord},
    {1, "DANMEN_SOIL", &CStagePrintWord::DrawStage1DanmenSoil},
    {1, "DANMEN_SPECIF", &CStagePrintWord::DrawStage1DanmenSpecif},
    {1, "DANMEN_ARC_SEL", &CStagePrintWord::DrawStage1DanmenArcSel},
    {1, "DANMEN_ARC_A", &CStagePrintWord::DrawStage1DanmenArcA},
    {1, "DANMEN_ARC_B", &CStagePrintWord::DrawStage1DanmenArcB},
    {1, "DANMEN_ARC_C", &CStagePrintWord::DrawStage1DanmenArcC},
    {1, "DANMEN_REPREV", &CStagePrintWord::DrawStage1DanmenRepRev},
    {1, "DIAGRAM_SPECIF_CFAI", &CStagePrintWord::DrawStage1DiagramSpecifCFai},
    {1, "DIAGRAM_REPREV_CFAI", &CStagePrintWord::DrawStage1DiagramRepRevCFai},
    {1, "DANMEN_ISOLINE_N", &CStagePrintWord::DrawStage1DanmenIsolineN},
    {1, "DANMEN_ISOLINE_Q", &CStagePrintWord::DrawStage1DanmenIsolineQ},
    {1, "DANMEN_ISOLINE_K", &CStagePrintWord::DrawStage1DanmenIsolineK},
    {1, "DANMEN_SLICE", &CStagePrintWord::DrawStage1DanmenSlice},
    {1, "DANMEN_SLICE_SEL", &CStagePrintWord::DrawStage1DanmenSliceSel},
    {1, "DANMEN_SLICE_A", &CStagePrintWord::DrawStage1DanmenSliceA},
    {1, "DANMEN_SLICE_B", &CStagePrintWord::DrawStage1DanmenSliceB},
    {1, "DANMEN_SLICE_C", &CStagePrintWord::DrawStage1DanmenSliceC},
    {1, "DANMEN_SLICE_REPREV", &CStagePrintWord::DrawStage1DanmenSliceRepRev},
    {2, "DANMEN_SPECIF", &CStagePrintWord::DrawStage2DanmenSpecif},
    {2, "DANMEN_REPEAT_N", &CStagePrintWord::DrawStage2DanmenRepeatN},
    {2, "DANMEN_REPEAT_Q", &CStagePrintWord::DrawStage2DanmenRepeatQ},
    {2, "DANMEN_REPEAT_K", &CStagePrintWord::DrawStage2DanmenRepeatK},
    {2, "DANMEN_ARRANGE", &CStagePrintWord::DrawStage2DanmenArrange},
    {2, "DANMEN_RESISTANCE_NA", &CStagePrintWord::DrawStage2DanmenResistanceNA},
    {2, "DANMEN_RESISTANCE_NB", &CStagePrintWord::DrawStage2DanmenResistanceNB},
    {2, "DANMEN_RESISTANCE_NC", &CStagePrintWord::DrawStage2DanmenResistanceNC},
    {2, "DANMEN_RESISTANCE_QA", &CStagePrintWord::DrawStage2DanmenResistanceQA},
    {2, "DANMEN_RESISTANCE_QB", &CStagePrintWord::DrawStage2DanmenResistanceQB},
    {2, "DANMEN_RESISTANCE_QC", &CStagePrintWord::DrawStage2DanmenResistanceQC},
    {2, "GRAPH_RESISTANCE_NA", &CStagePrintWord::DrawStage2GraphResistanceNA},
    {2, "GRAPH_RESISTANCE_NB", &CStagePrintWord::DrawStage2GraphResistanceNB},
    {2, "GRAPH_RESISTANCE_NC", &CStagePrintWord::DrawStage2GraphResistanceNC},
    {2, "GRAPH_RESISTANCE_QA", &CStagePrintWord::DrawStage2GraphResistanceQA},
    {2, "GRAPH_RESISTANCE_QB", &CStagePrintWord::DrawStage2GraphResistanceQB},
    {2, "GRAPH_RESISTANCE_QC", &CStagePrintWord::DrawStage2GraphResistanceQC},
    {2, "DANMEN_RESULT_N", &CStagePrintWord::DrawStage2DanmenResultN},
    {2, "DANMEN_RESULT_Q", &CStagePrintWord::DrawStage2DanmenResultQ},
    {2, "DANMEN_RESULT_K", &CStagePrintWord::DrawStage2DanmenResultK},
    {2, "GRAPH_MYU", &CStagePrintWord::DrawStage2GraphMyu},
    {2, "DANMEN_SOIL", &CStagePrintWord::DrawStage2NnfDanmenSoil},
    {2, "GRAPH_EFFECT", &CStagePrintWord::DrawStage2NnfGraphEffect},
    {2, "DANMEN_REPEAT", &CStagePrintWord::DrawStage2NnfDanmenRepeat},
    {2, "DIAGRAM_SPECIF_CFAI", &CStagePrintWord::DrawStage2NnfDiagramSpecifCFai},
    {2, "DANMEN_ARRANGE_NNF", &CStagePrintWord::DrawStage2NnfDanmenArrange},
    {2, "DANMEN_RESISTANCE_N", &CStagePrintWord::DrawStage2NnfDanmenResultN},
    {2, "DANMEN_RESISTANCE_Q", &CStagePrintWord::DrawStage2NnfDanmenResultQ},
    {2, "DANMEN_RESISTANCE_K", &CStagePrintWord::DrawStage2NnfDanmenResultK},
    {2, "DANMEN_AFTER_RESULT_N", &CStagePrintWord::DrawStage2NnfDanmenResultN},
    {2, "DANMEN_AFTER_RESULT_Q", &CStagePrintWord::DrawStage2NnfDanmenResultQ},
    {2, "DANMEN_AFTER_RESULT_K", &CStagePrintWord::DrawStage2NnfDanmenResultK},
    {3, "DANMEN_RESULT_N", &CStagePrintWord::DrawStage3DanmenResultN},
    {3, "DANMEN_RESULT_Q", &CStagePrintWord::DrawStage3DanmenResultQ},
    {3, "DANMEN_RESULT_K", &CStagePrintWord::DrawStage3DanmenResultK},
    {3, "DANMEN_ARRANGE", &CStagePrintWord::DrawStage3DanmenArrange},
    {3, "DANMEN_RESISTANCE_NA", &CStagePrintWord::DrawStage3DanmenResistanceN},
    {3, "DANMEN_RESISTANCE_QA", &CStagePrintWord::DrawStage3DanmenResistanceQ},
    {3, "GRAPH_RESISTANCE_NA", &CStagePrintWord::DrawStage3GraphResistanceN},
    {3, "GRAPH_RESISTANCE_QA", &CStagePrintWord::DrawStage3GraphResistanceQ},
    {3, "DANMEN_ISOLINE_N", &CStagePrintWord::DrawStage3DanmenIsolineN},
    {3, "DANMEN_ISOLINE_Q", &CStagePrintWord::DrawStage3DanmenIsolineQ},
    {3, "DANMEN_ISOLINE_K", &CStagePrintWord::DrawStage3DanmenIsolineK},
    {3, "DANMEN_SLICE_N", &CStagePrintWord::DrawStage3DanmenSliceN},
    {3, "DANMEN_SLICE_Q", &CStagePrintWord::DrawStage3DanmenSliceQ},
    {3, "DANMEN_SLICE_SEL", &CStagePrintWord::DrawStage3DanmenSliceSel},
    {4, "DANMEN_ISOLINE_N", &CStagePrintWord::DrawStage4DanmenIsoline},
    {4, "DANMEN_SLICE", &CStagePrintWord::DrawStage4DanmenSlice},
};
const size_t WordFigureTable::kCount = sizeof(WordFigureTable::kEntries) / sizeof(WordFigureTable::kEntries[0]);

namespace {
// Any stage-4 name containing this is the working figure of an excavation step.
const char* const kStage4Working = "DANMEN_WORKING_";

// The white strip a section figure keeps along the picture's edges.
constexpr int kFigureMargin = 10;

// The section figures, framed on the world area of the case; the slice
// figures frame the sliding mass and show the section around it cut on
// purpose.
bool FramedOnSection(const std::string& name) {
  return name.rfind("DANMEN_", 0) == 0 && name.find("SLICE") == std::string::npos;
}

// How a section picture is drawn for its place in the report. The report
// places a picture at its pixels' size at 96 dpi, narrowed to the text of
// its page: 170 mm on the portrait pages the figures up to 960 pixels wide
// are drawn for, 257 mm on the landscape pages of the wider ones (the
// slices, the resistance graphs, the excavation steps). Each is drawn in
// the units of the width it is placed at (picture_units.h); one its page
// does not narrow (the design flow's section) keeps its units and takes
// two pixels to each, placed as wide as the page lets it.
constexpr int kPortraitFigureWidth = 960;
constexpr double kPortraitTextMm = 170.0;
constexpr double kLandscapeTextMm = 257.0;

PictureUnits UnitsOf(CRect rect) {
  const double textMm = rect.Width() <= kPortraitFigureWidth ? kPortraitTextMm : kLandscapeTextMm;
  return UnitsForPlacedWidth(rect, std::min(rect.Width() * 25.4 / 96.0, textMm));
}

// The box of the pixels that are not white; empty on a white picture.
CRect InkBox(const CBitmap& b) {
  CRect box(b.Width(), b.Height(), 0, 0);
  const std::vector<std::uint8_t>& rgb = b.Rgb();
  const size_t width = static_cast<size_t>(b.Width()) * 3;
  const std::vector<std::uint8_t> white(width, 255);
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint8_t* row = rgb.data() + static_cast<size_t>(y) * width;
    // Most rows are white: those are passed over whole.
    if (std::memcmp(row, white.data(), width) == 0) continue;
    // Else from each side to the first byte that is not white.
    size_t first = 0, last = width - 1;
    while (row[first] == 255) ++first;
    while (row[last] == 255) --last;
    box.left = std::min<int>(box.left, static_cast<int>(first / 3));
    box.right = std::max<int>(box.right, static_cast<int>(last / 3) + 1);
    box.top = std::min<int>(box.top, y);
    box.bottom = std::max<int>(box.bottom, y + 1);
  }
  return box;
}
}  // namespace

void CStagePrintWord::FitFigureArea(ViewInf* view, Adapter adapter, CRect rect, int pixelsPerUnit) {
  const int w = rect.Width();
  const int h = rect.Height();
  const int pad = std::max(w, h) / 4;
  // What ran over each side (left, top, right, bottom) in the round before.
  int before[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  // A few rounds, each widening the world area on a side by what runs over
  // it (the search mesh, the section beyond the window's part); where that
  // brings nothing in (the texts set at a fixed distance beside the area,
  // as the axes' numbers), the rectangle the area is fitted into is
  // narrowed on that side instead.
  for (int round = 0; round < 8; ++round) {
    // The figure drawn unclipped on a picture larger by the padding on
    // every side, so that what runs over the rectangle shows.
    const CRect padded(0, 0, w + 2 * pad, h + 2 * pad);
    std::unique_ptr<ImageSurface> probe = CreateUnitPicture(padded, pixelsPerUnit);
    if (!probe) return;
    CDC& dc = probe->DC();
    const int oldBk = dc.SetBkMode(TRANSPARENT);
    ViewInf drawn(*view);
    drawn.m_pDC = &dc;
    CRect inside = rect;
    inside.OffsetRect(pad - rect.left, pad - rect.top);
    {
      CViewLabelScope labels(&drawn);
      (this->*adapter)(&drawn, inside);
    }
    dc.SetBkMode(oldBk);
    CRect ink = InkBox(probe->Bitmap());
    if (ink.IsRectEmpty() || drawn.m_scale <= 0) return;
    // In the units the figure is drawn in, outwards to whole units.
    ink = CRect(ink.left / pixelsPerUnit, ink.top / pixelsPerUnit, (ink.right + pixelsPerUnit - 1) / pixelsPerUnit,
                (ink.bottom + pixelsPerUnit - 1) / pixelsPerUnit);
    ink.OffsetRect(rect.left - pad, rect.top - pad);
    const int over[4] = {std::max(0, rect.left + kFigureMargin - ink.left), std::max(0, rect.top + kFigureMargin - ink.top),
                         std::max(0, ink.right - (rect.right - kFigureMargin)),
                         std::max(0, ink.bottom - (rect.bottom - kFigureMargin))};
    if (over[0] + over[1] + over[2] + over[3] == 0) return;
    // World y grows upwards, the picture's downwards.
    const double s = drawn.m_scale;
    double* edge[4] = {&view->m_left, &view->m_top, &view->m_right, &view->m_bottom};
    const double outwards[4] = {-1, 1, 1, -1};
    int* inset[4] = {&m_figureInset.left, &m_figureInset.top, &m_figureInset.right, &m_figureInset.bottom};
    for (int side = 0; side < 4; ++side) {
      if (over[side] == 0) continue;
      if (over[side] < before[side])
        *edge[side] += outwards[side] * over[side] / s;
      else
        *inset[side] += over[side];
      before[side] = over[side];
    }
  }
}

void CStagePrintWord::CreateBitmapWord(const CString& name, CRect rect) {
  // An output stopped with its 中止 draws no more pictures.
  if (m_pWord && m_pWord->IsStopped()) return;
  CreateBitmap(&m_bitmap, name, rect);
  CBitmap picture = std::move(m_bitmap);
  m_bitmap = CBitmap();
  // A picture that could not be made is left out.
  if (!picture.IsEmpty() && m_pWord) m_pWord->InsertPicture(name.c_str(), std::move(picture));
}

void CStagePrintWord::CreateBitmap(CBitmap* bitmap, const CString& name, CRect asked) {
  *bitmap = CBitmap();
  if (asked.Width() <= 0 || asked.Height() <= 0) return;
  // The section pictures: their labels are drawn in the figure's units (the
  // graphs size theirs in the device's points and keep their pixels).
  const std::string& n = name.str();
  const PictureUnits units = n.rfind("DANMEN_", 0) == 0 ? UnitsOf(asked) : PictureUnits{asked, 1};
  const CRect rect = units.logical;
  std::unique_ptr<ImageSurface> surface = CreateUnitPicture(rect, units.pixelsPerUnit);
  if (!surface) return;
  CDC& dc = surface->DC();
  ViewInf view(m_viewInf);
  // The case framed as the printed figures frame it: its automatic range
  // when it has one (the whole section and the search grid), however long
  // ago the window last drew it; else the area the window shows.
  if (m_pCase) m_pCase->GetDrawingArea(&view);
  view.m_pDC = &dc;
  view.m_bScroll = false;
  view.m_scrollX = 0;
  view.m_scrollY = 0;
  view.m_marginX = 50;
  view.m_marginY = 50;
  view.m_bWord = true;

  const int oldBk = dc.SetBkMode(TRANSPARENT);
  dc.IntersectClipRect(&rect);
  CPen white(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&white);
  dc.Rectangle(&rect);
  dc.SelectObject(oldPen);

  Adapter adapter = nullptr;
  if (m_nStage == 4 && n.find(kStage4Working) != std::string::npos) {
    adapter = &CStagePrintWord::DrawStage4Danmen;
  } else {
    for (size_t i = 0; i < WordFigureTable::kCount; ++i) {
      const WordFigureTable::Entry& e = WordFigureTable::kEntries[i];
      if (e.stage == m_nStage && n == e.name) {
        adapter = e.adapter;
        break;
      }
    }
  }
  if (adapter && FramedOnSection(n)) FitFigureArea(&view, adapter, rect, units.pixelsPerUnit);
  if (adapter) {
    // The labels of the picture (strata names, member numbers, slip
    // letters) keep clear of each other, as on the screen.
    CViewLabelScope labels(&view);
    (this->*adapter)(&view, rect);
  }
  m_figureInset = CRect(0, 0, 0, 0);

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
    // The model put back first: it is the one kept even where its contour
    // cannot be made again.
    key->m_nContourCase = m_nBackupContour;
    m_nBackupContour = -1;
    engine->RemakeContour();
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
  static const char* const kLetters[] = {"A", "B", "C"};
  // Written as the printed figures write them: a letter that has to give
  // way to the lines drawn (the arcs meet at the toe, among the members and
  // the strata lines) stays next to its own arc.
  CSlipLabelWriter writer(view);
  const bool middle = m_pCase->IsRepeatLineCase();
  for (int i = 0; i < 3; ++i) writer.Write(m_pCase->GetSuberiST1(i), kLetters[i], middle);
  writer.WriteLetters();
}

void CStagePrintWord::SetFigureArea(ViewInf* view, CRect rect) {
  rect.NormalizeRect();
  // Inside the room the fitting keeps for what is drawn beside the area.
  rect.left += m_figureInset.left;
  rect.top += m_figureInset.top;
  rect.right -= m_figureInset.right;
  rect.bottom -= m_figureInset.bottom;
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
