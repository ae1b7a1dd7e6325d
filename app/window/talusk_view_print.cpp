// The view's printing: report jobs of the seven kinds through the print
// layer, the Word output and the screen print.
#include <cstdlib>
#include <new>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/sketch.h"
#include "facing/check/han_manager.h"
#include "platform/core/file.h"
#include "platform/core/long_work.h"
#include "platform/core/not_built.h"
#include "platform/core/print_job.h"
#include "platform/core/print_preparation.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"

namespace {
// What a print may change on the case and must find as it was afterwards:
// the stage and command, the representative surface, the chosen slip
// surface, the shape being edited and its point indexes.
class CasePrintState {
 public:
  CasePrintState(CCase* c, CStageManage* m) : c_(c), m_(m) {
    if (m_) stage_ = m_->GetStage(), comid_ = m_->GetComid();
    if (!c_) return;
    abc_ = c_->GetCurABC();
    kind_ = c_->GetCurShapeKind();
    id1_ = c_->GetCurPointId1();
    id2_ = c_->GetCurPointId2();
    if (CShapeArray* slips = c_->GetSpArray(SHAPE_SLIP)) slip_ = slips->GetActiveShapeId();
  }
  ~CasePrintState() {
    if (m_) m_->SetComid(stage_, comid_);
    if (!c_) return;
    c_->SetCurABC(abc_);
    c_->SetCurShapeKind(kind_);
    c_->SetCurPointId1(id1_);
    c_->SetCurPointId2(id2_);
    if (CShapeArray* slips = c_->GetSpArray(SHAPE_SLIP)) slips->SetActiveShapeId(slip_);
  }
  CasePrintState(const CasePrintState&) = delete;
  CasePrintState& operator=(const CasePrintState&) = delete;

 private:
  CCase* c_;
  CStageManage* m_;
  int stage_ = 0, comid_ = 0, abc_ = 0, kind_ = 0, id1_ = 0, id2_ = 0, slip_ = 0;
};

// The view's drawing state (its area, scale, paper mode and context) given
// back as it was when the view is drawn on paper, however that ends: a print
// that fails leaves the window drawing as a window, not upside down as paper.
class ViewDrawingKept {
 public:
  explicit ViewDrawingKept(ViewInf& v) : v_(v), saved_(v) {}
  ~ViewDrawingKept() {
    v_ = saved_;
    v_.m_pDC = saved_.m_pDC;
  }
  ViewDrawingKept(const ViewDrawingKept&) = delete;
  ViewDrawingKept& operator=(const ViewDrawingKept&) = delete;

 private:
  ViewInf& v_;
  ViewInf saved_;
};
}  // namespace

LRESULT CTaluskView::OnUmPrint(int kind, int param) {
  m_nPrnKind = kind;
  m_nPrnParam = param;
  // A facing section the facing kind does not have starts no job.
  CCase* c = GetCase();
  if (kind == 5 && c && !c->GetHanManager()->CheckReportSection(param)) return 0;
  return RunPrintJob(false) ? 1 : 0;
}

LRESULT CTaluskView::OnUmWord(int kind, int param) {
  m_nPrnKind = kind;
  m_nPrnParam = param;
  return WordOutput();
}

void CTaluskView::OnFilePrint() {
  // The print selection first; Cancel prints nothing.
  if (!m_pStageManage || !m_pStageManage->ShowPrintDlg(0)) return;
  m_nPrnKind = 0;
  RunPrintJob(false);
}

void CTaluskView::OnFilePrintPreview() {
  if (!m_pStageManage || !m_pStageManage->ShowPrintDlg(1)) return;
  m_nPrnKind = 0;
  CMainFrame* frame = GetMainFrame();
  if (frame) frame->m_bInPrintPreview = true;
  RunPrintJob(true);
  if (frame) frame->m_bInPrintPreview = false;  // the preview window has closed
}

void CTaluskView::OnWordOutput() {
  // Nothing is asked for a report that cannot be written yet.
  if (!CStagePrintWord::IsAnyStageWriterBuilt()) {
    NotBuiltYet("Word出力");
    return;
  }
  if (!m_pStageManage || !m_pStageManage->ShowWordDlg()) return;
  m_nPrnKind = 0;
  WordOutput();
}

bool CTaluskView::RunPrintJob(bool preview) {
  // One work at a time: a print asked for from the events another work (a
  // print, a Word output, a calculation) lets through is refused.
  if (plat::IsLongWorkUnderWay()) {
    plat::RefuseDuringLongWork();
    return false;
  }
  CasePrintState keep(GetCase(), m_pStageManage);
  // The job ends and its pages go however the print ends: printed, stopped,
  // nothing to print, or out of memory while the pages were laid out.
  class JobEnd {
   public:
    explicit JobEnd(CTaluskView& view) : view_(view) {}
    ~JobEnd() { view_.OnEndPrinting(); }
    JobEnd(const JobEnd&) = delete;
    JobEnd& operator=(const JobEnd&) = delete;

   private:
    CTaluskView& view_;
  };
  try {
    const JobEnd end(*this);
    if (!OnBeginPrinting()) return false;
    auto figures = [this](CDC* dc, int page) { OnPrint(dc, page); };
    return preview ? plat::Printing().PreviewJob(*m_pInsAll, figures)
                   : plat::Printing().PrintJob(*m_pInsAll, figures);
  } catch (const std::bad_alloc&) {
    // Told once the job's pages have been given back.
    plat::TellOutOfMemory();
    return false;
  }
}

bool CTaluskView::OnBeginPrinting() {
  if (!m_pInsAll) m_pInsAll = new CInsAll3;
  if (!m_pInsAll->BeginPrinting()) return false;
  // A long report takes a while to lay out: its own progress window and 中止.
  plat::PrintPreparation preparing(*m_pInsAll);
  CCase* c = GetCase();
  switch (m_nPrnKind) {
    case 0:
      m_pInsAll->SetSoejiFlag(0);
      if (m_pStageManage) m_pStageManage->SetInsatu(m_pInsAll);
      break;
    case 1:
      m_pInsAll->SetSoejiFlag(1);
      if (c) c->GetEstyManager()->PrintGaisan(m_pInsAll);
      break;
    case 2:
      m_pInsAll->SetSoejiFlag(1);
      if (c) c->GetEstyManager()->PrintGaisanAsiba(m_pInsAll);
      break;
    case 3:
      m_pInsAll->SetSoejiFlag(1);
      if (c) c->GetEstyManager()->PrintGaisanDays(m_pInsAll);
      break;
    case 4:
      m_pInsAll->SetSoejiFlag(0);
      if (m_pStageManage) m_pStageManage->MUPrint(m_pInsAll);
      break;
    case 5:
      m_pInsAll->SetSoejiFlag(1);
      if (c) c->PrintHan(m_pInsAll, m_nPrnParam, 1, 2, 0);
      break;
    case 6:
      m_pInsAll->SetSoejiFlag(0);
      m_pInsAll->SetPrintPageNum(0);
      if (m_pStageManage) m_pStageManage->PrintWakuKaju(m_pInsAll);
      break;
    default: break;
  }
  if (!preparing.Finish()) return false;
  return m_pInsAll->GetPageCount() > 0;
}

void CTaluskView::OnPrint(CDC* dc, int /*page*/) {
  CHokyozai::SetShowHanryoku(m_bShowHanryoku);
  CSpCartoon::SetShow(m_bShowCartoon);
  CHokyozai::SetShowAsiba(0);
  CHokyozai::m_bIsShowAsibaForPrint = m_bShowAsiba;
  try {
    if (m_pStageManage && m_nPrnKind == 0) {
      m_pStageManage->DrawPrintPict(dc, &m_ViewInf);
    } else if (m_pStageManage && m_nPrnKind >= 1 && m_nPrnKind <= 4) {
      m_pStageManage->DrawPrintPictOnlyStage2(dc, &m_ViewInf, m_pInsAll);
    }
  } catch (...) {
    // A figure that fails lets go of the page's context before the page
    // goes: the job's end must not reach it.
    m_pInsAll->OnPrintEnd(dc);
    CHokyozai::SetShowAsiba(m_bShowAsiba);
    CHokyozai::m_bIsShowAsibaForPrint = 0;
    throw;
  }
  m_pInsAll->OnPrintEnd(dc);
  CHokyozai::SetShowAsiba(m_bShowAsiba);
  CHokyozai::m_bIsShowAsibaForPrint = 0;
}

void CTaluskView::OnEndPrinting() {
  if (!m_pInsAll) return;
  m_pInsAll->EndPrinting();
  delete m_pInsAll;
  m_pInsAll = nullptr;
}

int CTaluskView::WordOutput() {
  const int stage = m_nPrnKind == 0 ? CStageManage::GetPrnStage() : (m_pStageManage ? m_pStageManage->GetStage() : 0);
  if (!CStagePrintWord::IsWriterBuilt(stage, m_nPrnKind)) {
    const CString title = CStagePrintWord::ReportTitle(stage, m_nPrnKind);
    return NotBuiltYet(title.IsEmpty() ? "Word出力" : ("Word出力：" + title).c_str());
  }
  CHokyozai::SetShowHanryoku(m_bShowHanryoku);
  CSpCartoon::SetShow(m_bShowCartoon);
  const CString folder = CTaluskApp::GetAppDir() + "PrnFiles/";
  const int result =
      m_pStageManage ? m_pStageManage->SetInsatuWord(GetCase(), &m_ViewInf, folder, m_nPrnKind, m_nPrnParam) : 0;
  // A report refused has told the person why; one the person cancelled or
  // stopped (the documents before it written whole) tells nothing more.
  if (result < 0) return 0;
  return plat::Ui().MessageBox(result ? "Word 出力は完了しました。" : "Word 出力に失敗しました。", "Word 出力",
                               MB_OK | MB_ICONINFORMATION);
}

void CTaluskView::OnScreenPrint() {
  {
    const ViewDrawingKept kept(m_ViewInf);
    plat::Printing().PrintPage("KORVENTAファイル", [this](CDC* dc, const CRect& page) { DrawToRect(dc, page); });
  }
  m_ViewInf.m_pDC = nullptr;  // the printer's context is the print layer's, never released here
}

void CTaluskView::LayOutOnPaper(CDC* dc, CSize size, CPoint centre) {
  m_ViewInf.SetArea(GetCase()->GetViewInf());
  m_ViewInf.m_pDC = dc;
  m_ViewInf.m_scrollX = m_ViewInf.m_scrollY = 0;
  m_ViewInf.m_bScroll = false;
  m_ViewInf.m_bPrint = true;
  m_ViewInf.m_marginX = m_ViewInf.m_marginY = 100;
  m_ViewInf.m_width = size.cx;
  m_ViewInf.m_height = size.cy;
  m_ViewInf.m_centerX = centre.x;
  m_ViewInf.m_centerY = centre.y;
  m_ViewInf.CalcScale();
}

void CTaluskView::DrawToRect(CDC* dc, CRect rc) {
  CCase* c = GetCase();
  if (!c) return;
  dc->LPtoDP(&rc);
  dc->SetMapMode(MM_LOMETRIC);
  dc->DPtoLP(&rc);
  const ViewDrawingKept kept(m_ViewInf);
  CRect n = rc;
  n.NormalizeRect();
  LayOutOnPaper(dc, n.Size(), n.CenterPoint());
  dc->IntersectClipRect(&n);
  DrawSection(&m_ViewInf, false);
}
