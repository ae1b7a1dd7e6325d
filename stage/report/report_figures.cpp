// The figures of the printed reports, drawn into the picture frames of a
// page by the frame's name: the cross-section as the screen shows it for a
// stage, the slices of a slip surface, contour maps and graphs.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "core/case/view_labels.h"
#include "core/stages/slip_labels.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg3_engine.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/held_switch.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/case_swaps.h"
#include "stage/report/circles_off.h"
#include "stage/report/contour_shown.h"

using report_swaps::RepSlipSwap;
using report_swaps::ShapeSwap;
using report_swaps::SlipCopy;

namespace {
// The slice information of the figures: slice numbers only.
SHOWINFO FigureInfo() {
  SHOWINFO info;
  info.Show = 1;
  info.Number = 1;
  return info;
}

bool Contains(const CString& name, const char* part) { return name.str().find(part) != std::string::npos; }

// The view of one frame: the frame's rectangle in 0.1 mm, print mode, no
// scroll, the margins (narrower in a flow figure, whose fonts are not
// doubled), the scale for the frame, clipped to it; the context's state
// (mapping mode, clip, alignment, objects) is put back afterwards.
class FrameView {
 public:
  FrameView(CDC* dc, const ViewInf& from, CRect rect, bool flow = false) : m_dc(dc), m_view(from) {
    m_saved = dc->SaveDC();
    dc->LPtoDP(&rect);
    dc->SetMapMode(MM_LOMETRIC);
    dc->DPtoLP(&rect);
    dc->IntersectClipRect(&rect);
    m_view.m_pDC = dc;
    m_view.m_bPrint = true;
    m_view.m_bScroll = false;
    m_view.m_scrollX = m_view.m_scrollY = 0;
    m_view.m_marginX = m_view.m_marginY = flow ? 50 : 100;
    if (flow) m_view.m_bFontFlag = true;
    m_view.m_width = std::abs(rect.right - rect.left);
    m_view.m_height = std::abs(rect.bottom - rect.top);
    m_view.m_centerX = (rect.left + rect.right) / 2;
    m_view.m_centerY = (rect.top + rect.bottom) / 2;
    m_view.CalcScale();
  }
  ~FrameView() { m_dc->RestoreDC(m_saved); }
  FrameView(const FrameView&) = delete;
  FrameView& operator=(const FrameView&) = delete;
  ViewInf* operator->() { return &m_view; }
  ViewInf* get() { return &m_view; }

 private:
  CDC* m_dc;
  ViewInf m_view;
  int m_saved = 0;
};

// The stage-3 slip a figure shows: 3, or for the SERAC method 4 (5, its
// earthquake slip, for the earthquake figure when the case has one).
int Stage3SlipMode(CCase* c, int quake) {
  if (c->GetKohoType() != 3) return 3;
  return quake == 1 && c->GetSuberi(5) ? 5 : 4;
}

// The scaffolding of the members shown as the print setting says while a
// figure is drawn.
class AsibaForPrint {
 public:
  AsibaForPrint() : m_saved(CHokyozai::IsShowAsiba()) { CHokyozai::SetShowAsiba(CHokyozai::IsShowAsibaForPrint()); }
  ~AsibaForPrint() { CHokyozai::SetShowAsiba(m_saved); }
  AsibaForPrint(const AsibaForPrint&) = delete;
  AsibaForPrint& operator=(const AsibaForPrint&) = delete;

 private:
  int m_saved;
};

// Hides the stage-1 registered slips but one (keep 0-2; -1 hides all) while
// a figure is drawn.
class OnlySlip {
 public:
  OnlySlip(CCase* c, int keep) : m_engine(c->GetStg1EnginePtr()) {
    for (int i = 0; i < 3; ++i) {
      m_saved[i] = m_engine->GetEnkoABC(i);
      if (i != keep) m_engine->SetEnkoABC(i, nullptr, false);
    }
  }
  ~OnlySlip() {
    for (int i = 0; i < 3; ++i)
      if (m_engine->GetEnkoABC(i) != m_saved[i]) m_engine->SetEnkoABC(i, m_saved[i], false);
  }
  OnlySlip(const OnlySlip&) = delete;
  OnlySlip& operator=(const OnlySlip&) = delete;

 private:
  CStg1Engine* m_engine;
  CSpSuberi* m_saved[3] = {nullptr, nullptr, nullptr};
};

// The stage number a figure's letter names (Ａ/A 0, Ｂ/B 1, Ｃ/C 2), from the
// name's ending; -1 when none.
int SlipLetter(const CString& name, const char* const letters[3]) {
  for (int i = 0; i < 3; ++i)
    if (name.str().size() >= std::string(letters[i]).size() &&
        name.str().compare(name.str().size() - std::string(letters[i]).size(), std::string::npos, letters[i]) == 0)
      return i;
  return -1;
}
}  // namespace

void CStageBase::DrawPrintPict(CDC* dc, ViewInf* view) {
  if (!m_pInsAll || !dc || !m_pCase) return;
  const std::vector<CInsGraphItem> frames = m_pInsAll->GetGraphList();
  ViewInf base = view ? *view : *m_pCase->GetViewInf();
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    CDC* g = m_pInsAll->GetGraphDC(dc, i);
    if (g) DrawPrintFrame(g, &base, frames[static_cast<size_t>(i)].name, frames[static_cast<size_t>(i)].rect);
    m_pCase->SetDrawKaju(-1);
    m_pInsAll->DeleteGraphDC();
  }
}

void CStageBase::DrawPrintFrame(CDC* dc, ViewInf* view, const CString& name, CRect rect) {
  CCase* c = m_pCase;
  if (!c || !view) return;
  // The labels of the figure (strata names, member numbers, the letters of
  // the registered slip surfaces) keep clear of each other, as on the screen.
  CViewLabelScope labels(dc);
  // The figures frame the case as its window does (its automatic range when
  // it has one, so that the whole section and the search grid show), however
  // long ago the window last drew it.
  ViewInf framed(*view);
  c->GetDrawingArea(&framed);
  view = &framed;
  const bool kasetu = c->IsKasetu() != 0;
  const int m = kasetu ? 3 : c->IsQuake() ? CStageManage::GetCommonPrnFlag(4) : 0;
  const int q = m == 1 ? 1 : 0;
  const bool s3 = c->GetKohoType() == 3;
  const int temp0 = kasetu ? 3 : 0;
  auto load = [&](int model) { c->SetDrawKaju(model); };
  static const char* const kWide[3] = {"Ａ", "Ｂ", "Ｃ"};
  static const char* const kNarrow[3] = {"A", "B", "C"};

  if (name == "画面表示") {
    load(m);
    GamenInsatu(dc, view, rect, m_nPrnSlice, q, -1);
  } else if (Contains(name, "画面表示第２")) {
    int model = -1, quake = 0;
    if (Contains(name, "併用"))
      model = 2;
    else if (Contains(name, "常時"))
      model = 0;
    else if (Contains(name, "地震時"))
      model = 1, quake = 1;
    else if (Contains(name, "仮設"))
      model = 3;
    else if (Contains(name, "一般"))
      model = m;
    load(model);
    if (Contains(name, "配置後"))
      GamenInsatu(dc, view, rect, m_nPrnSlice, quake, -1);
    else
      GamenInsatuStage2Sub1(dc, view, rect, 0, quake);
  } else if (Contains(name, "第４断面図")) {
    // The step follows the five characters of the name.
    std::string rest = name.str().substr(std::string("第４断面図").size());
    const int step = rest.empty() ? 0 : std::atoi(rest.c_str());
    if (step >= 0) GamenInsatuStage4(dc, view, rect, 1, 0, step);
  } else if (name == "画面表示第３常時") {
    load(temp0);
    GamenInsatu(dc, view, rect, 0, 0, -1);
  } else if (name == "画面表示第３地震時") {
    load(1);
    GamenInsatu(dc, view, rect, 0, 1, -1);
  } else if (name == "画面表示第１常時" || name == "画面表示第１地震時" || name == "画面表示第１仮設") {
    const int quake = name == "画面表示第１地震時" ? 1 : 0;
    load(name == "画面表示第１常時" ? 0 : quake ? 1 : 3);
    const int step = c->GetStg4EnginePtr()->GetDlgDanInfoId();
    if (GetStageNum() == 4 && step != -1)
      GamenInsatuStage4(dc, view, rect, 1, quake, step);
    else
      GamenInsatu(dc, view, rect, 0, quake, -1);
  } else if (name == "断面図") {
    GamenInsatu(dc, view, rect, 0, 0, 0);
  } else if (name == "断面図土質条件") {
    load(kasetu ? 3 : c->IsQuake() ? 2 : 0);
    GamenInsatu(dc, view, rect, 0, 0, 0);
  } else if (name == "断面図地形入力") {
    load(m);
    GamenInsatu(dc, view, rect, 0, 0, 0);
  } else if (name == "ステージ3" || name == "ステージ3(地震時)") {
    const int quake = name == "ステージ3" ? 0 : 1;
    load(quake ? 1 : temp0);
    GamenInsatuStage3(dc, view, rect, 0, quake, 0);
  } else if (name == "ステージ3(フロー)") {
    GamenInsatuStage3(dc, view, rect, 0, 0, 1);
  } else if (name == "補強材配置前") {
    GamenInsatuStage1(dc, view, rect, 0, 0, 0);
  } else if (name == "補強材配置前常時" || name == "補強材配置前地震時") {
    const int quake = name == "補強材配置前常時" ? 0 : 1;
    load(quake ? 1 : temp0);
    GamenInsatuStage1(dc, view, rect, 0, quake, 0);
  } else if (name == "補強材配置後") {
    GamenInsatuStage2(dc, view, rect, 0, 0, 0, 0, 1);
  } else if (name == "補強材配置後常時" || name == "補強材配置後地震時") {
    const int quake = name == "補強材配置後常時" ? 0 : 1;
    load(quake ? 1 : temp0);
    GamenInsatuStage2(dc, view, rect, 0, quake, 0, 0, 1);
  } else if (name == "補強材配置後(フロー)") {
    GamenInsatuStage2(dc, view, rect, 0, 0, 1, 0, 1);
  } else if (Contains(name, "断面図鉄筋配置")) {
    const bool quake = Contains(name, "地震時");
    CString base = name;
    base.Replace("地震時", "");
    const int slip = SlipLetter(base, kWide);
    if (slip >= 0 && base == CString("断面図鉄筋配置") + kWide[slip]) {
      load(quake ? 1 : temp0);
      OnlySlip only(c, slip);
      GamenInsatuStage2(dc, view, rect, 0, quake ? 1 : 0, 0, 0, 1);
    }
  } else if (name == "断面図Ａ" || name == "断面図Ｂ" || name == "断面図Ｃ") {
    const int slip = SlipLetter(name, kWide);
    int model = m, quake = q;
    if (s3 && !kasetu) {
      model = slip == 1 ? 1 : 0;
      quake = slip == 1 ? 1 : 0;
    }
    load(model);
    OnlySlip only(c, slip);
    GamenInsatuStage1(dc, view, rect, 0, quake, 0);
  } else if (name == "スライス図") {
    load(m);
    GamenInsatuS(dc, view, rect, -1, q, 0);
  } else if (name == "スライス図A" || name == "スライス図B" || name == "スライス図C") {
    const int slip = SlipLetter(name, kNarrow);
    int model = m, quake = q;
    if (s3 && !kasetu) {
      model = slip == 1 ? 1 : 0;
      quake = slip == 1 ? 1 : 0;
    }
    load(model);
    OnlySlip only(c, slip);
    GamenInsatuS(dc, view, rect, slip, quake, 0);
  } else if (name == "スライス図逆") {
    const int model = c->GetGyakuNQK();
    load(model == 2 ? 3 : model);
    GamenInsatuS(dc, view, rect, -1, q, 1);
  } else if (name == "スライス図常時" || name == "スライス図地震") {
    const int quake = name == "スライス図常時" ? 0 : 1;
    load(quake);
    GamenInsatuS(dc, view, rect, -1, quake, 0);
  } else if (name == "円弧逆計算図") {
    const int model = c->GetGyakuNQK();
    load(model == 2 ? 3 : model);
    OnlySlip only(c, -1);
    GamenInsatuStage1(dc, view, rect, 0, 0, 1);
  } else if (name == "円弧計算図") {
    load(m);
    OnlySlip only(c, -1);
    GamenInsatuStage1(dc, view, rect, 0, q, 0);
  } else if (name == "粘着力と内部摩擦角関係図") {
    CFGraph(dc, rect);
  } else if (name == "繰り返し円弧の逆算結果図") {
    CFGyakuGraph(dc, rect);
  } else if (name == "のり面範囲") {
    GamenInsatuStage2(dc, view, rect, 0, 0, 0, 1, 0);
  } else if (Contains(name, "許容補強材力")) {
    CString base = name;
    int model = 0;
    if (base.Replace("(地震時)", "") > 0)
      model = 1;
    else if (base.Replace("(仮設)", "") > 0)
      model = 2;
    const bool dlg = CStageManage::IsPrintFromDlg();
    if (base == "許容補強材力ST3") {
      TpaGraph(dc, rect, model, dlg ? 6 : 3, 3);
    } else if (base == "許容補強材力ST3_SRC") {
      int surface = model == 1 && c->GetSuberi(5) ? 5 : 4;
      if (dlg) surface = 6;
      TpaGraph(dc, rect, model, surface, 3);
    } else if (base == "許容補強材力") {
      TpaGraph(dc, rect, model, 0, 2);
    } else {
      const int slip = SlipLetter(base, kNarrow);
      if (slip >= 0 && base == CString("許容補強材力") + kNarrow[slip]) TpaGraph(dc, rect, model, slip, 2);
    }
  } else if (name == "1st_Stage_Figure") {
    load(m);
    GamenInsatuStage2Sub1(dc, view, rect, 0, 0);
  } else if (name == "2nd_Stage_Figure") {
    load(m);
    GamenInsatu(dc, view, rect, m_nPrnSlice, q, -1);
  } else if (name == "補強効果係数") {
    // The α graph of the non-frame method's report.
    if (auto* stage2 = dynamic_cast<CStage2*>(this)) stage2->PaintHokyoKokaKeisu(dc, view, rect, true);
  }
}

namespace {
// The search of a stage whose contour a figure shows, null for none.
CRepEngine* ContourEngine(CCase* c, int stage) {
  if (!c) return nullptr;
  CRepEngine* engine = stage == 1   ? c->GetStg1EnginePtr()->GetEnkoEngine()
                       : stage == 3 ? c->GetStg3EnginePtr()->GetHokyoEngine()
                                    : nullptr;
  return engine && engine->GetRepKey() ? engine : nullptr;
}
}  // namespace

int CStageBase::RemakeContour(int model, int stage) {
  if (stage == -1) stage = GetStageNum();
  CRepEngine* engine = ContourEngine(m_pCase, stage);
  if (!engine) return -1;
  CRepKey* key = engine->GetRepKey();
  const int previous = key->m_nContourCase;
  // The model chosen first: it is the one kept even where its contour
  // cannot be made.
  key->m_nContourCase = model;
  engine->RemakeContour();
  return previous;
}

int CStageBase::ContourModelShown(int stage) const {
  if (stage == -1) stage = GetStageNum();
  CRepEngine* engine = ContourEngine(m_pCase, stage);
  return engine ? engine->GetRepKey()->m_nContourCase : -1;
}

namespace {
// Shows the contour of a model for a stage's figure (made again even where
// it is the one shown) and puts the one shown before back (ContourShown).
class ContourModel {
 public:
  ContourModel(CStageBase* stage, int model, int number)
      : m_previous(stage->ContourModelShown(number)),
        m_shown(
            [stage, model, number, previous = m_previous](bool figure) {
              if (figure)
                stage->RemakeContour(model, number);
              else if (previous != model)
                stage->RemakeContour(previous, number);
            },
            m_previous != -1) {}
  void Restore() { m_shown.Restore(); }

 private:
  int m_previous;
  ContourShown m_shown;
};
}  // namespace

void CStageBase::GamenInsatu(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int stage) {
  if (!m_pCase || !dc || !view) return;
  if (stage == -1) stage = GetStageNum();
  std::unique_ptr<ContourModel> contour;
  if (stage == 3 || (stage == 1 && m_pCase->IsRepeatCase())) contour = std::make_unique<ContourModel>(this, quake, stage);
  FrameView v(dc, *view, rect);
  m_pCase->Draw(v.get(), stage, 1);
  if (stage == GetStageNum()) {
    if (stage == 3) {
      const int mode = CStageManage::IsPrintFromDlg() ? 6 : Stage3SlipMode(m_pCase, quake);
      DrawForPrinting(v.get(), mode);
    } else if (stage == 1 && m_pCase->IsRepeatCase()) {
      const HeldSwitch<bool> listClosed(m_pCase->GetStg1EnginePtr()->EnkoShow, false);
      Draw(v.get());
    } else if (stage != 0) {
      Draw(v.get());
    }
  }
  if (sliceInfo == 1) {
    SHOWINFO info = FigureInfo();
    m_pCase->DrawSliceInfo(v.get(), stage, &info);
  }
  if (contour) contour->Restore();
}

void CStageBase::GamenInsatuStage1(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int back) {
  if (!m_pCase || !dc || !view) return;
  std::unique_ptr<ContourModel> contour;
  if (m_pCase->IsRepeatCase()) contour = std::make_unique<ContourModel>(this, quake, 1);
  FrameView v(dc, *view, rect);
  m_pCase->Draw(v.get(), 1, 1);
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  if (back == 1) {
    // The back-analysis search's grid of centres (a circle search only),
    // then its chosen result, or the least Fs when none is chosen.
    CRepEngine* gyaku = stg1->GetGyakuEngine();
    if (gyaku && m_pCase->IsRepeatEnkoCase()) gyaku->DrawGridOnly(v.get());
    stg1->DrawGyakuSelect(v.get(), stg1->GetGyakuSelectID() >= 0 ? -1 : stg1->GetGyakuMinFsID());
  } else if (stg1->EnkoShow && GetStageNum() == 1) {
    const CirclesOff circles;
    Draw(v.get());
  } else {
    stg1->Draw(v.get(), 1);
  }
  if (sliceInfo == 1) {
    SHOWINFO info = FigureInfo();
    m_pCase->DrawSliceInfo(v.get(), 1, &info);
  }
  if (contour) contour->Restore();
}

void CStageBase::GamenInsatuStage2(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int, int flow, int areas,
                                   int pattern) {
  if (!m_pCase || !dc || !view) return;
  FrameView v(dc, *view, rect, flow == 1);
  m_pCase->Draw(v.get(), 2, 1);
  if (GetStageNum() == 2) Draw(v.get());
  if (sliceInfo == 1) {
    SHOWINFO info = FigureInfo();
    m_pCase->DrawSliceInfo(v.get(), 2, &info);
  }
  if (areas == 1) {
    CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
    CShape* ground = m_pCase->GetActiveShape(1);
    for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) stg2->Area[i].Draw(v.get(), ground, true);
  }
  if (pattern == 1) {
    if (CHokyoPattern* p = m_pCase->GetHkPattern(2); p && m_pCase->GetHkPatternSize(2) > 0)
      p->Draw(v.get(), m_pCase, false, false);
    const int koho = m_pCase->GetKohoType();
    if (m_pCase->IsRepeatCase()) m_pCase->GetStg1EnginePtr()->DrawEnkoABC(v.get(), -1, koho != 6 && koho != 9);
  }
}

void CStageBase::GamenInsatuStage2Sub1(CDC* dc, ViewInf* view, CRect rect, int, int) {
  if (!m_pCase || !dc || !view) return;
  FrameView v(dc, *view, rect);
  m_pCase->Draw(v.get(), 1, 1);
  const int koho = m_pCase->GetKohoType();
  if (m_pCase->IsRepeatCase()) m_pCase->GetStg1EnginePtr()->DrawEnkoABC(v.get(), -1, koho != 6 && koho != 9);
}

void CStageBase::GamenInsatuStage3(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int quake, int flow) {
  if (!m_pCase || !dc || !view) return;
  ContourModel contour(this, quake, 3);
  FrameView v(dc, *view, rect, flow == 1);
  m_pCase->Draw(v.get(), 3, 1);
  {
    // The search's values over the slip, drawn as the other figures draw
    // it: its arc in the wide red pen (through its vertices alone in the
    // pen left selected it read as a thin line of two chords, or as none).
    CRepValueGather values(m_pCase->GetStg3RepEng() ? m_pCase->GetStg3RepEng()->GetRepKey() : nullptr);
    m_pCase->GetStg3EnginePtr()->Draw(v.get(), true, false);
    const int mode = Stage3SlipMode(m_pCase, quake);
    if (CSpSuberi* slip = m_pCase->GetSuberi(mode)) slip->Draw(v.get(), 1, -1, -1, 1);
    values.Write(v.get());
  }
  if (sliceInfo == 1) {
    SHOWINFO info = FigureInfo();
    m_pCase->DrawSliceInfo(v.get(), 3, &info);
  }
  contour.Restore();
}

void CStageBase::GamenInsatuStage4(CDC* dc, ViewInf* view, CRect rect, int sliceInfo, int, int step) {
  if (!m_pCase || !dc || !view) return;
  // The step's section: its ground and water line in place of the case's,
  // its members marked in the work arrangement, the step selected and the
  // engine's dialog display on while drawing. The work arrangement keeps the
  // marks afterwards, as the loops leave it.
  CStg4Engine* engine = m_pCase->GetStg4EnginePtr();
  CStg4DanInfo* dan = engine->GetDanInfo(step, -1);
  // The step selected and the display as they were, given back however the
  // figure ends.
  struct StepSelected {
    CStg4Engine* e;
    CStg4DanInfo* dan = e->GetSelDanInfoPtr();
    int id = e->GetSelDanInfoId();
    int show = e->IsShowDlg();
    ~StepSelected() {
      e->SetSelDanInfoPtr(dan, id);
      e->SetShowDlg(show);
      e->SetStepFigure(0);
    }
  } selected{engine};
  // The ground as cut at the step (the simple check searches on the
  // finished slope, but its step is cut to its elevation all the same).
  std::unique_ptr<CSpTikei> cut(engine->CreateStepFigureTikei(dan));
  CShape* ground = cut ? static_cast<CShape*>(cut.get()) : dan ? static_cast<CShape*>(dan->Tikei) : nullptr;
  if (dan) {
    CHokyoPattern* work = engine->GetWorkHkPattern();
    CHokyoPattern* decided = m_pCase->GetHkPattern(2);
    if (!work && decided) {
      work = decided->CopyObject(false);
      work->SetCasePtr(m_pCase);
      engine->SetWorkHkPattern(work);
    }
    if (work) work->SetUseFlag(dan->HkCount, &dan->ExcludeHk);
    engine->SetSelDanInfoPtr(dan, step);
    engine->SetShowDlg(1);
    engine->SetStepFigure(1);
  }
  {
    ShapeSwap swapGround(m_pCase, 1, ground);
    ShapeSwap water(m_pCase, 4, dan ? static_cast<CShape*>(dan->Suii) : nullptr);
    FrameView v(dc, *view, rect);
    m_pCase->Draw(v.get(), 4, 1);
    if (GetStageNum() == 4) Draw(v.get());
    if (sliceInfo == 1) {
      SHOWINFO info = FigureInfo();
      m_pCase->DrawSliceInfo(v.get(), 4, &info);
    }
  }
}

void CStageBase::GamenInsatuS(CDC* dc, ViewInf* view, CRect rect, int type, int quake, int back) {
  if (!m_pCase || !dc || !view) return;
  const int stage = GetStageNum();
  std::unique_ptr<ContourModel> contour;
  if (stage == 3 || (stage == 1 && m_pCase->IsRepeatCase())) contour = std::make_unique<ContourModel>(this, quake, stage);
  const bool fromDlg = CStageManage::IsPrintFromDlg() != 0;
  const int mode3 = Stage3SlipMode(m_pCase, quake);
  // Stage 3 and stage 4 print the slices of their own slip: it becomes the
  // case's representative slip for the figure (from the result dialog the
  // representative slip already is the one chosen there); stage 4 draws on
  // the selected step's ground and water line.
  std::unique_ptr<RepSlipSwap> rep;
  std::unique_ptr<ShapeSwap> ground, water;
  if (stage == 3 && !fromDlg) {
    rep = std::make_unique<RepSlipSwap>(m_pCase, SlipCopy(m_pCase->GetSuberiST3(mode3)));
  } else if (stage == 4) {
    if (CStg4DanInfo* dan = m_pCase->GetStg4EnginePtr()->GetSelDanInfoPtr()) {
      rep = std::make_unique<RepSlipSwap>(m_pCase, SlipCopy(dan->MinSlip));
      ground = std::make_unique<ShapeSwap>(m_pCase, 1, dan->Tikei);
      water = std::make_unique<ShapeSwap>(m_pCase, 4, dan->Suii);
    }
  }
  std::unique_ptr<CSpSuberi> slip = PrintSlipCopy(type, back);
  CSliceList list;
  const bool slices = slip && EvalPrintSlices(list, slip.get(), -1);
  FrameView v(dc, *view, rect);
  if (slices) {
    double left = 0, top = 0, right = 0, bottom = 0;
    list.GetRect(&left, &top, &right, &bottom);
    if (right > left && top > bottom) v->SetArea(left, top, right, bottom);
    v->CalcScale();
  }
  // The slips drawn over the section: the strata names keep off them.
  AddViewLabelLine(v->m_pDC, SlipOutline(v.get(), slip.get()), 1);
  if (stage == 4) AddViewLabelLine(v->m_pDC, SlipOutline(v.get(), m_pCase->GetSuberiRep()), 1);
  m_pCase->Draw(v.get(), stage, 0);
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  CRepEngine* search = stg1->GetEnkoEngine();
  if (back == 1 && slip) {
    slip->DrawSimpleShape(v.get());
  } else if (stage == 1 && stg1->EnkoShow && search) {
    // A slice figure shows the slices of its slip: the search's grid, bands
    // and values belong to the section figure (framed on the slices, they
    // stood cut along the frame and over the slice numbers).
    if (slip) slip->DrawSimpleShape(v.get());
  } else if (stage == 1 && stg1->IsRepeat() && !stg1->GyakuShow) {
    // The registered slips with their letters, without the search.
    stg1->DrawEnkoABC(v.get(), -1, true);
  } else if (stage == 3) {
    AsibaForPrint asiba;
    DrawForPrinting(v.get(), fromDlg ? 6 : mode3, false);
  } else if (stage == 4) {
    // The step's members and slip, without its search.
    m_pCase->GetStg4EnginePtr()->Draw(v.get(), false, false);
    if (CSpSuberi* rep4 = m_pCase->GetSuberiRep()) rep4->Draw(v.get(), 0, -1, -1, 0);
  } else if (stage != 0) {
    Draw(v.get());
  }
  if (slices) {
    SHOWINFO info = FigureInfo();
    list.Draw(v.get(), &info);
  }
  if (contour) contour->Restore();
}
