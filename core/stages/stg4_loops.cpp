// The calculation loops of the stage-4 engine: the checks before a loop, the
// working arrangement, the steps of the simple, basic and automatic checks,
// and the search of every step on its own terrain with the members installed
// at that step.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

// The restriction level lies this far above (circles) or below (lines) the
// excavation elevation.
constexpr double kLevelGap = 0.0001;

// Result value codes of a search point: centre x, centre y, radius, and the
// safety factor after reinforcement.
constexpr int kValueX = 1;
constexpr int kValueY = 2;
constexpr int kValueR = 3;
constexpr int kValueFsAfter = 9;

const char* const kNoArrangement =
    "補強材の配置が決定されていません。\n第２ステージで補強材の配置計算をおこなって、配置決定してください。";
const char* const kNoManualSteps = "[掘削標高の設定]ボタンから掘削標高を設定してください。";
const char* const kNoCutRange = "原地形と計画地形の一致する個所が見つかりません。";

int Message(const CString& text, UINT type = MB_OK) { return AfxMessageBox(text, type); }

// A progress total in the range of the progress dialog.
int ProgressTotal(double units) {
  if (!(units >= 1)) return 1;
  return units > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(units);
}

}  // namespace

// What a loop sets up around its searches and puts back at its end, also
// when the loop ends early or runs out of memory at any step, its own start
// included: the progress dialog (and with it the long work), the case's
// drawing context with its recording, the passing point of the one-point
// circle search, the restriction levels and the case's planned terrain and
// water line. The movie is finished by Finish at the loop's normal end,
// where a failure can be told; on any other way out it is discarded.
class Stg4LoopScope {
 public:
  Stg4LoopScope(CStg4Engine* e, ViewInf* inf, CCase* c, int total, bool resetBottom)
      : m_engine(e), m_inf(inf), m_case(c), m_resetBottom(resetBottom) {
    m_ownsProgress = CArcSetRadius::CreateProgressDlg(total);
    try {
      ViewInf* own = c->GetViewInf();
      if (inf && inf != own) {
        CMakeAvi* ownMovie = own->m_pMovie;
        *own = *inf;
        own->m_pMovie = ownMovie;
      }
      c->CreateMovie();
      if (inf && inf != own) {
        m_infMovie = inf->m_pMovie;
        inf->m_pMovie = own->m_pMovie;
        m_swappedMovie = true;
      }
      CRepEngine* rep = e->GetRepEngine();
      m_pass = dynamic_cast<CArcSetPass1*>(rep->GetArcSet(2));
      if (m_pass) m_savedPass = m_pass->m_ptPass;
      if (auto* line = dynamic_cast<CArcSetLine1*>(rep->GetArcSet(6))) line->m_bSingle = e->GetKatan();
    } catch (...) {
      Release();
      throw;
    }
  }
  ~Stg4LoopScope() { Release(); }
  Stg4LoopScope(const Stg4LoopScope&) = delete;
  Stg4LoopScope& operator=(const Stg4LoopScope&) = delete;

  // The loop's normal end: the movie is finished and put in place. Running
  // out of memory there is thrown on and told; the scope still ends whole.
  void Finish() {
    if (m_swappedMovie) m_inf->m_pMovie = nullptr;
    m_case->DestroyMovie();
  }

 private:
  // Puts back what the scope set up; nothing here finishes a movie, so
  // nothing here can fail for want of memory.
  void Release() {
    if (m_pass) m_pass->m_ptPass = m_savedPass;
    m_case->DiscardMovie();
    if (m_swappedMovie) m_inf->m_pMovie = m_infMovie;
    CArcSetRadius::SetLimitTop(NO_VALUE);
    if (m_resetBottom) CArcSetRadius::SetLimitBtm(NO_VALUE);
    if (m_ownsProgress) CArcSetRadius::DestroyProgressDlg();
    m_engine->CurTikeiStore();
  }

  CStg4Engine* m_engine;
  ViewInf* m_inf;
  CCase* m_case;
  bool m_resetBottom;
  bool m_ownsProgress = false;
  bool m_swappedMovie = false;
  CMakeAvi* m_infMovie = nullptr;
  CArcSetPass1* m_pass = nullptr;
  CDPoint m_savedPass;
};

// ---- Checks ----

int CStg4Engine::CheckAndShowMessage(int mode) {
  CCase* c = GetCasePtr();
  const int q = m_set.Kasetu != 0 ? 2 : 0;
  const bool byHeight = (mode == 0 || mode == 1) && m_set.TypeKussaku[mode] == 0;
  const bool byLength = (mode == 0 || mode == 1) && m_set.TypeKussaku[mode] == 1;
  CString text;
  if (!c || !c->GetHkPattern(3)) {
    text = kNoArrangement;
  } else if (m_set.Kyodo < 0) {
    text = "[施工時の照査 設定]で、注入材の設計基準強度 σckの値を設定してください。";
  } else if (m_set.Futyaku[q] <= 0) {
    text = "[施工時の照査 設定]で、許容付着応力τcの値設定してください。";
  } else if (m_set.Fsa[q] < 0) {
    text = "[施工時の照査 設定]で、周面摩擦抵抗の安全率 Fsaに値を設定してください。";
  } else if (m_set.HikinukiType == 0 && m_set.Myu < 0) {
    text = "[施工時の照査 設定]で、設計引張力の低減係数 μに値を設定してください。";
  } else if (m_set.Ramda < 0) {
    text = "[施工時の照査 設定]で、補強材引張力の低減係数 λに値を設定してください。";
  } else if (m_set.Pfs < 0) {
    text = "[施工時の照査 設定]で、計画安全率 Fspの値を設定してください。";
  } else if (byHeight && m_set.Hikou[mode] == NO_VALUE) {
    text = "補強材との比高を入力してください。";
  } else if (byLength && m_set.Syanaga[mode] == NO_VALUE) {
    text = "補強材からの斜長を入力してください。";
  } else if (mode == 2 && IsResultEmpty(2)) {
    text = kNoManualSteps;
  } else if (c->IsEnableHaraTikei()) {
    auto* existing = dynamic_cast<CSpTikei*>(c->GetActiveShape(SHAPE_EXISTING_GROUND));
    if (!existing || !existing->GetPolyArray())
      text = "原地形に対する地層認識に失敗しています。\n[共通情報]-[地形構成座標の入力]から[原地形]タブを表示して\n"
             "第４ステージで原地形を使用しない設定に切り替えてください。";
  }
  if (text.IsEmpty()) {
    CRepEngine* rep = m_pRepEngine.get();
    if (c->IsRepeatLineCase()) {
      CArcSetRadius* line = rep->GetArcSet(6);
      if (auto* l = dynamic_cast<CArcSetLine1*>(line)) l->m_bSingle = m_set.Katan;
      if (!line->IsSettingValid(m_set.Katan) || line->IsSettingNormal() != 0)
        text = "繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。";
    } else {
      CArcSetRadius* circle = rep->GetArcSetSelect();
      if (!circle->IsSettingValid(m_set.Katan) || circle->IsSettingNormal() != 0)
        text = "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。";
    }
  }
  if (text.IsEmpty()) return 1;
  Message(text);
  return 0;
}

void CStg4Engine::PreEnviroment() {
  EmptyDanInfo(m_set.CurSyousa);
  SetWorkHkPattern(nullptr);
  CCase* c = GetCasePtr();
  if (CHokyoPattern* source = c ? c->GetHkPattern(2) : nullptr) {
    CHokyoPattern* work = source->CopyObject(false);
    work->SetCasePtr(c);
    work->SetSckFsaMyuRamda(m_set.SckId, m_set.Fsa, GetMyu(false), m_set.Ramda);
    SetWorkHkPattern(work);
  }
  CurTikeiBackup();
}

bool CStg4Engine::IsAbleToCalc() {
  if (!m_pWorkPattern) return false;
  const int q = m_set.Kasetu != 0 ? 2 : 0;
  auto missing = [](const char* what) {
    Message(Format("選択された補強材の%sの値がありません\n[設定]-[補強材の規格] メニューから設定してください\n\n"
                   "※設定後、第2ステージの「補強材の配置計算」を\n　 再度実行する必要があります。",
                   what));
    return false;
  };
  for (int i = 0; i < m_pWorkPattern->GetSize(); ++i) {
    CHokyozai* row = m_pWorkPattern->GetHokyozaiPtr(i);
    const KikakuPac* spec = row ? row->GetKikakuPacPtr() : nullptr;
    if (!spec) continue;
    if (spec->Zai.GetSigmaSa(q) <= 0) return missing("許容引張応力度σsa");
    if (m_pWorkPattern->GetTypeSendan() == 0 && spec->Zai.GetTauSa(q) <= 0) return missing("許容せん断応力度τsa");
    const int corroded = q == 2 && m_set.Fusyoku != 0 ? 0 : spec->UseFushoku;
    if (spec->Kei.GetAs(corroded) < 0) return missing("公称断面積 As");
  }
  return true;
}

int CStg4Engine::CheckTikeiFailed(int mode) {
  if (mode < 0 || mode >= MODE_COUNT) return 0;
  DanArray& list = m_aryDan[mode];
  for (int i = 0; i < list.GetSize();) {
    CStg4DanInfo* step = list.GetAt(i);
    if (step->Tikei) {
      ++i;
      continue;
    }
    const CString text = Format("掘削標高 %.3lfm において、施工時の地形を生成できません。\n処理を継続しますか？", step->Hyoukou);
    if (Message(text, MB_ICONWARNING | MB_YESNO) != IDYES) return 0;
    // Nothing may keep pointing at the step that goes.
    if (m_pSelDanInfo == step) m_pSelDanInfo = nullptr;
    if (m_pDlgDanInfo == step) m_pDlgDanInfo = nullptr;
    if (m_pPreviewDan == step) m_pPreviewDan = nullptr;
    delete step;
    list.RemoveAt(i);
  }
  return 1;
}

bool CStg4Engine::PrepareWork() {
  PreEnviroment();
  if (!m_pWorkPattern) {
    Message(kNoArrangement);
    return false;
  }
  return IsAbleToCalc();
}

bool CStg4Engine::FindCutRange(CutRange& cut) {
  FindDiffPosRange(cut.low, cut.high);
  FindDiffPosRangeX(cut.x1, cut.x2);
  if (cut.low.IsValidPoint() && cut.high.IsValidPoint()) return true;
  Message(kNoCutRange);
  return false;
}

CStg4Engine::DanArray* CStg4Engine::CurList() {
  const int mode = m_set.CurSyousa;
  return mode >= 0 && mode < MODE_COUNT ? &m_aryDan[mode] : nullptr;
}

// ---- One step ----

void CStg4Engine::TakeSearchResult(CStg4DanInfo* step, bool& interrupted) {
  CRepEngine* rep = m_pRepEngine.get();
  double minFs = NO_VALUE;
  CRepPoint* best = rep->GetMinValPoint(kValueFsAfter, 0, minFs);
  step->MinFs = best ? minFs : NO_VALUE;
  if (best) {
    step->CenterX = best->GetKeyValue(kValueX, 0);
    step->CenterY = best->GetKeyValue(kValueY, 0);
    step->Radius = best->GetKeyValue(kValueR, 0);
  }
  // The copy of the lowest slip is made first: what follows cannot run out
  // of memory, so that the meshes never have two owners.
  CSpSuberiWork* slip = rep->GetSuberiMinFs(0);
  std::unique_ptr<CShape> minSlip(slip ? slip->Copy() : nullptr);
  step->DeleteResultMesh();
  step->ResultMesh = rep->GetResultMesh();
  step->ChildMesh = rep->GetChildMesh();
  delete step->MinSlip;
  step->MinSlip = minSlip.release();
  interrupted = step->ResultMesh && step->ResultMesh->IsInterrupt();

  // The step owns the meshes now: the search, its list and its settings let
  // go of them, so that nothing points into them once the step is gone.
  for (int k = 0; k < CRepEngine::ARCSET_COUNT; ++k) {
    CArcSetRadius* set = rep->GetArcSet(k);
    if (set->GetResultMesh() == step->ResultMesh) set->SetResultMesh(nullptr);
    if (set->GetChildMesh() == step->ChildMesh) set->SetChildMesh(nullptr);
  }
  rep->m_pResultMesh = nullptr;
  rep->m_pChildMesh = nullptr;
  rep->m_arySerial.RemoveAll();
  rep->SetRepPointSelect(nullptr);
  if (m_set.KeepAllResult == 0) step->DeleteResultMesh();
}

bool CStg4Engine::SearchStep(CStg4DanInfo* step, ViewInf* inf, CCase* c, double x1, double x2, bool simple,
                             int& results, bool& interrupted) {
  results = 0;
  interrupted = false;
  c->SetShape(SHAPE_PLANNED_GROUND, step->Tikei, 0, false);
  c->SetShape(SHAPE_WATER, step->Suii, 0, false);
  // A step without terrain is never searched.
  if (!step->Tikei) return false;
  const double h = step->Hyoukou;
  if (simple) CArcSetRadius::SetLimitBtm(h);
  CRepEngine* rep = m_pRepEngine.get();
  if (m_set.Katan != 0) {
    const CDPoint toe = GetKatanPt(h, x1, x2);
    if (auto* pass = dynamic_cast<CArcSetPass1*>(rep->GetArcSet(2))) pass->m_ptPass = toe;
    if (auto* line = dynamic_cast<CArcSetLine1*>(rep->GetArcSet(6))) line->m_ptSingleLast = toe;
  }
  bool searched;
  if (c->IsRepeatLineCase()) {
    if (m_set.LimitTopLevel != 0) CArcSetRadius::SetLimitTop(h - kLevelGap);
    searched = rep->CalcLineLoop(inf, c);
  } else {
    if (m_set.LimitTopLevel != 0) CArcSetRadius::SetLimitTop(h + kLevelGap);
    searched = rep->CalcLoop(inf, c);
  }
  if (!searched) return false;
  results = rep->GetSerialSize();
  TakeSearchResult(step, interrupted);
  return true;
}

void CStg4Engine::RunSteps(ViewInf* inf, CCase* c, double x1, double x2, bool simple, bool manual) {
  if (!CheckTikeiFailed(m_set.CurSyousa)) {
    CurTikeiStore();
    return;
  }
  DanArray* list = CurList();
  const int n = list->GetSize();
  const double meshes = static_cast<double>(m_pRepEngine->GetArcSetSelect()->GetMeshCount());
  // The steps keep their searches' trials when every result is kept.
  if (!m_pRepEngine->ConfirmSearchSize(c, m_set.KeepAllResult != 0 ? n : 1)) return;
  Stg4LoopScope scope(this, inf, c, ProgressTotal(meshes * n), true);
  for (int k = 0; k < n; ++k) {
    CStg4DanInfo* step = list->GetAt(k);
    m_pWorkPattern->SetUseFlag(step->HkCount, manual ? &step->ExcludeHk : nullptr);
    int results = 0;
    bool interrupted = false;
    SearchStep(step, inf, c, x1, x2, simple, results, interrupted);
    // A cancel, or memory that ran out, ends the loop; the later steps keep
    // no result.
    if (interrupted || m_pRepEngine->RanOutOfMemory()) break;
  }
  scope.Finish();
}

// ---- Steps of the simple and basic checks ----

void CStg4Engine::EasyToeRange(double& x1, double& x2) {
  FindDiffPosRangeX(x1, x2);
  if (x1 != NO_VALUE || !m_pWorkPattern) return;
  CCase* c = GetCasePtr();
  const bool rightUp = c && c->IsRightUpper();
  for (int i = 0; i < m_pWorkPattern->GetSize(); ++i) {
    CHokyozai* row = m_pWorkPattern->GetHokyozaiPtr(i);
    if (!row) continue;
    if (rightUp) {
      const double x = row->GetBottomPoint().x;
      if (x2 == NO_VALUE || x > x2) x2 = x;
    } else {
      const double x = row->GetTopPoint().x;
      if (x1 == NO_VALUE || x < x1) x1 = x;
    }
  }
}

void CStg4Engine::MakeMemberSteps(bool basic, double top, double bottom) {
  DanArray* list = CurList();
  if (!list || !m_pWorkPattern) return;
  int installedBefore = 0;
  for (int r = 0; r < m_pWorkPattern->GetSize(); ++r) {
    CHokyozai* row = m_pWorkPattern->GetHokyozaiPtr(r);
    const double h = GetHyoukou(basic ? 1 : 0, row->GetTopPoint(), m_pTikeiBackup, row);

    // Each step is owned here until the list holds it.
    auto ownDug = std::make_unique<CStg4DanInfo>();
    CStg4DanInfo* dug = ownDug.get();
    dug->Hyoukou = h;
    dug->Tikei = basic ? CreatePlan(h, top, bottom) : CopyTikei(m_pTikeiBackup);
    dug->Suii = CreatePlanSuii(dug->Tikei);
    dug->HkCount = installedBefore;
    dug->Title = Format("%d段掘削直後", r + 1);
    list->Add(dug);
    static_cast<void>(ownDug.release());

    const int installed = m_pWorkPattern->LevelToNum(h);
    auto ownInserted = std::make_unique<CStg4DanInfo>();
    CStg4DanInfo* inserted = ownInserted.get();
    inserted->Hyoukou = h;
    inserted->Tikei = CopyTikei(dug->Tikei);
    inserted->Suii = CopySuii(dug->Suii);
    inserted->HkCount = installed;
    inserted->Title = Format("%d段補強材挿入後", r + 1);
    list->Add(inserted);
    static_cast<void>(ownInserted.release());
    installedBefore = installed;
  }
}

// ---- The four loops ----

// A loop started while a search or another loop runs (from the events its
// progress poll lets through) would clear the steps and the results the
// running one is filling: it is refused before it touches anything.
void CStg4Engine::CalcLoopEasy(ViewInf* inf, CCase* c) {
  if (!c || !CurList() || CArcSetRadius::IsRunUnderWay()) return;
  EmptyDanInfo(m_set.CurSyousa);
  if (!PrepareWork()) return;
  double x1 = NO_VALUE;
  double x2 = NO_VALUE;
  if (m_set.Katan != 0) EasyToeRange(x1, x2);
  MakeMemberSteps(false, NO_VALUE, NO_VALUE);
  RunSteps(inf, c, x1, x2, true, false);
}

void CStg4Engine::CalcLoopBasic(ViewInf* inf, CCase* c) {
  if (!c || !CurList() || CArcSetRadius::IsRunUnderWay()) return;
  CutRange cut;
  if (!FindCutRange(cut)) return;
  EmptyDanInfo(m_set.CurSyousa);
  if (!PrepareWork()) return;
  MakeMemberSteps(true, cut.high.y, cut.low.y);
  RunSteps(inf, c, cut.x1, cut.x2, false, false);
}

void CStg4Engine::CalcLoopManual(ViewInf* inf, CCase* c) {
  DanArray* list = CurList();
  if (!c || !list || CArcSetRadius::IsRunUnderWay()) return;
  CutRange cut;
  if (!FindCutRange(cut)) return;
  // The steps and the arrangement come from the excavation-elevation editor;
  // after a reload or a case copy there is no arrangement to work with.
  if (!m_pWorkPattern) {
    Message(kNoManualSteps);
    return;
  }
  if (!IsAbleToCalc()) return;
  m_pWorkPattern->SetSckFsaMyuRamda(m_set.SckId, m_set.Fsa, GetMyu(false), m_set.Ramda);
  SetSelDanInfoPtr(nullptr, -1);
  SetDlgDanInfoPtr(nullptr, -1);
  for (int i = 0; i < list->GetSize(); ++i) {
    CStg4DanInfo* step = list->GetAt(i);
    step->EmptyResult();
    step->Title = Format("第%d次掘削", i + 1);
  }
  CurTikeiBackup();
  RunSteps(inf, c, cut.x1, cut.x2, false, true);
}

void CStg4Engine::CalcLoopAuto(ViewInf* inf, CCase* c) {
  DanArray* list = CurList();
  if (!c || !list || CArcSetRadius::IsRunUnderWay()) return;
  CutRange cut;
  if (!FindCutRange(cut)) return;
  const double first = m_set.firstLev;
  const double pitch = m_set.Pitch4;
  const double bottom = cut.low.y;
  const double top = cut.high.y;
  if (first == NO_VALUE || !std::isfinite(first)) {
    Message("最初の掘削標高を入力してください。");
    return;
  }
  // A pitch that cannot move the level would never end the loop.
  if (!(pitch > 0) || !std::isfinite(pitch) || first - pitch == first || bottom - pitch == bottom) {
    Message("照査ピッチを入力してください。");
    return;
  }
  if (!PrepareWork()) return;

  const int members = m_pWorkPattern->GetSize();
  const double meshes = static_cast<double>(m_pRepEngine->GetArcSetSelect()->GetMeshCount());
  const double rounds = std::trunc((first - bottom) / pitch);
  Stg4LoopScope scope(this, inf, c, ProgressTotal(meshes * 2 * (std::max(rounds, -2.0) + 2)), false);
  double level = first;
  int nEff = 0;
  int count = 0;
  while (level >= bottom - pitch) {
    const double h = level > bottom ? level : bottom;
    // Owned here until the list holds it.
    auto owned = std::make_unique<CStg4DanInfo>();
    CStg4DanInfo* step = owned.get();
    step->Hyoukou = h;
    step->Tikei = CreatePlan(h, top, bottom);
    step->HkCount = nEff;
    m_pWorkPattern->SetUseFlag(nEff, nullptr);
    list->Add(step);
    static_cast<void>(owned.release());
    step->Suii = CreatePlanSuii(step->Tikei);
    step->Title = Format("第%d次照査", count + 1);

    int results = 0;
    bool interrupted = false;
    if (!SearchStep(step, inf, c, cut.x1, cut.x2, false, results, interrupted)) {
      // A search that ran out of memory has said so already.
      if (!m_pRepEngine->RanOutOfMemory()) Message("有効な施工時の地形を生成できません。\n計算を中断します。");
      break;
    }
    if (interrupted) break;

    if (results != 0 && m_pWorkPattern->LevelToNum(h) > 0 && !(step->MinFs >= m_set.Pfs)) {
      const int e = m_pWorkPattern->LevelToNum(level + pitch);
      if (e == 0) {
        // No member to add above: the step stays and the next level keeps
        // its number.
        level -= pitch;
        continue;
      }
      if (e == nEff) {
        Message(Format("施工できる補強材をすべて挿入しましたが、\n計画安全率 Fsp=%.3lf を確保できません。\n計算を中断しました。",
                       m_set.Pfs));
        break;
      }
      // Back to the level above with the members whose heads lie there.
      delete step;
      list->RemoveAt(list->GetSize() - 1);
      level += pitch;
      nEff = m_pWorkPattern->LevelToNum(level);
      continue;
    }
    if (level >= bottom) {
      level -= pitch;
    } else if (nEff != members) {
      // The bottom is checked once more with every member installed.
      nEff = members;
    } else {
      level -= pitch;
    }
    ++count;
  }
  scope.Finish();
}
