#include "stage/word/stage_print_word.h"

#include <optional>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stages/stg1_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/memory_limit.h"
#include "platform/core/output_progress.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"

namespace {
constexpr int kKohoSerac = 3;  // the SERAC construction method

// m_pWord points at the run's module only while the run lasts.
struct ModuleScope {
  CWordOutModule*& slot;
  ~ModuleScope() { slot = nullptr; }
};
}  // namespace

CStagePrintWord::CStagePrintWord() {
  m_pWord = nullptr;
  Init();
}

CStagePrintWord::~CStagePrintWord() { Init(); }

void CStagePrintWord::Init() {
  m_pCase = nullptr;
  m_pStage0 = nullptr;
  m_pStage1 = nullptr;
  m_pStage2 = nullptr;
  m_pStage3 = nullptr;
  m_pStage4 = nullptr;
  m_strPath = CString();
  m_nLine = 0;
}

void CStagePrintWord::SetStage(CStage0* s0, CStage1* s1, CStage2* s2, CStage3* s3, CStage4* s4) {
  m_pStage0 = s0;
  m_pStage1 = s1;
  m_pStage2 = s2;
  m_pStage3 = s3;
  m_pStage4 = s4;
}

void CStagePrintWord::SetViewInf(const ViewInf* view) {
  if (!view) return;
  m_viewInf = *view;
  m_viewSet = true;
}

CStageBase* CStagePrintWord::StageObject(int stage) const {
  switch (stage) {
    case 0: return m_pStage0;
    case 1: return m_pStage1;
    case 2: return m_pStage2;
    case 3: return m_pStage3;
    case 4: return m_pStage4;
    default: return nullptr;
  }
}

int CStagePrintWord::CanWord(int stage, int item) {
  CStageBase* s = StageObject(stage);
  if (!s || !CStageManage::GetPrnForm(stage, item)) return 0;
  return s->CanPrint(item) ? 1 : 0;
}

CString CStagePrintWord::ReportTitle(int stage, int type) {
  switch (type) {
    case 1:
    case 2: return "概算工事費";
    case 3: return "施工日数";
    case 4: return "のり面工低減係数";
    case 5: return "のり面工計算書";
    case 6: return "枠荷重計算書";
    default: {
      static const char* const kStageTitles[] = {"報告書", "安定解析", "補強材の配置", "補強後の安全率照査",
                                                 "施工中の安定解析"};
      if (stage < 0 || stage > 4) return CString();
      return kStageTitles[stage];
    }
  }
}

bool CStagePrintWord::IsAnyStageWriterBuilt() {
  for (int stage = 0; stage <= 4; ++stage)
    if (IsWriterBuilt(stage, 0)) return true;
  return false;
}

CString CStagePrintWord::GetDefFileName(int stage, int type) const {
  const CString title = ReportTitle(stage, type);
  if (title.IsEmpty()) return title;
  if (!m_pCase) return title;
  CString name = m_pCase->GetName();
  TranslateToSafeFileName(name);
  return title + "_" + name;
}

int CStagePrintWord::WordStart(int stage, int type, int param) {
  // A facing section the facing kind does not have, or one of a range when
  // none is chosen, is refused before a file is asked for.
  if (type == 5 && m_pCase && !m_pCase->GetHanManager()->CheckReportSection(param)) return -1;
  if (type == 5 && !HanDirectRangeChosen(stage, param)) return -1;
  if (!ConfirmWordMemory()) return -1;
  if (!ConfirmWordSize(stage, type)) return -1;
  CFileDialog dlg(FALSE, "docx", GetDefFileName(stage, type) + ".docx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "Wordファイル形式(*.docx)|*.docx|すべて|*.*||", nullptr);
  if (dlg.DoModal() != IDOK) return -1;  // the person's choice: nothing is told
  const CString path = dlg.GetPathName();

  CWordOutModule word;
  m_pWord = &word;
  ModuleScope scope{m_pWord};
  if (!word.CreateDispatch(plat::kWordModuleProgId)) {
    AfxMessageBox("Word出力モジュールが起動できません", MB_OK);
    return 0;
  }
  // Its working file beside the document, where the person chose room for it.
  word.SetTarget(path.c_str());
  // The pages as they are made and 中止, while the writer runs.
  std::optional<plat::OutputProgress> progress(std::in_place, "Word出力中", "作成", 0);
  word.SetProgress(&*progress);
  m_nLine = 0;
  m_nOrient = -1;
  m_nStage = stage;

  // The print model of the case: the print dialog's choice, narrowed by the
  // case (a temporary slope is its own model, no earthquake means normal).
  auto takeModel = [this] {
    m_nModel = ReportModel(m_pCase);
    if (!m_pCase) return;
    m_bKasetu = m_pCase->IsKasetu();
    m_bQuake = m_pCase->IsQuake();
  };

  switch (type) {
    case 1: WordEsty(); break;
    case 2: WordEstyAsiba(); break;
    case 3: WordEstyDay(); break;
    case 4: WordStage2Myu(); break;
    case 5:
      m_bStage2Hk = CStageManage::IsPrintFromDlg();
      m_bDlgSt2 = m_bDlgSt3 = CStageManage::IsPrintFromDlg();
      takeModel();
      WordHanDirect(param);
      break;
    case 6: WordStage1WakuKaju(); break;
    default: {
      takeModel();
      m_pBackup[0] = m_pBackup[1] = m_pBackup[2] = nullptr;
      m_nBackupContour = -1;
      m_bPrnFromDlg = CStageManage::IsPrintFromDlg();
      m_bStage2Hk = CStageManage::IsPrintFromDlg();
      m_bDlgSt2 = m_bDlgSt3 = CStageManage::IsPrintFromDlg();
      if (m_pCase) {
        CStg1Engine* engine = m_pCase->GetStg1EnginePtr();
        engine->GetEnkoSizeABC(&m_nArcA, &m_nArcB, &m_nArcC);
        m_bGyakuDlg = engine->GyakuShow ? 1 : 0;
        m_bInpKaiseki = m_pCase->IsInpKaiseki();
        m_nGyakuType = m_pCase->GetGyakuType();
        // On a temporary SERAC slope registered arc B is not reported.
        if (m_pCase->GetKohoType() == kKohoSerac && m_bKasetu) m_nArcB = 0;
      }
      switch (stage) {
        case 0: WordStage0(); break;
        case 1: WordStage1(); break;
        case 2: WordStage2(); break;
        case 3: WordStage3(); break;
        case 4: WordStage4(); break;
        default: return 0;
      }
    }
  }

  // A writer that opened no template (it is not in the program, or its
  // template could not be read, which the module has told) leaves nothing
  // to save; a document that could not be saved is a failure, not success.
  int result = 0;
  const bool stopped = word.IsStopped();
  if (!stopped && word.HasDocument()) result = word.SaveAs(path.c_str()) ? 1 : 0;
  DeleteBitmap();
  word.Close();
  word.SetProgress(nullptr);
  word.ReleaseDispatch();
  progress.reset();
  if (stopped) {
    // Nothing was written in place of the file chosen.
    AfxMessageBox(kWordStoppedText, MB_OK | MB_ICONINFORMATION);
    return -1;
  }
  return result;
}

bool CStagePrintWord::ConfirmWordMemory() {
  const double have = static_cast<double>(plat::UsableMemoryBytes());
  const double need = static_cast<double>(kWordOutputBytes);
  if (need <= have) return true;
  constexpr double kMB = 1024.0 * 1024.0;
  const CString text = Format(
      "Word出力には約 %.0f MB のメモリが必要です。\n使用できるメモリは約 %.0f MB です。\n\n"
      "メモリが不足すると出力は中断されます。出力を開始しますか？",
      need / kMB, have / kMB);
  return AfxMessageBox(text, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}
