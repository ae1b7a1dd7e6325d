// The stage-2 design loop of the standard methods and of the net and panel
// methods: the checks before a run, the run itself (every specification ×
// every trial × every facing-thickness candidate, one arrangement kept per
// trial) and the drawing of each kept arrangement during the run.
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_loop_run.h"
#include "core/stages/stg2_loop_workers.h"
#include "core/stages/stg2_method_types.h"
#include "core/stages/stg2_thickness_trials.h"
#include "estimate/model/esty_manager.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/core/view.h"

using namespace stg2;

namespace {

const char* const kM0 = "[補強材の配置条件]、[補強材の長さ条件] を確認してください。";
const char* const kM1 = "[補強材の規格・条件] を確認してください。";
const char* const kM2 = "[補強材を配置するのり面を選択]で設定を行ってください。";
const char* const kM3 =
    "注入材の設計基準強度σckまたは許容付着応力τcを入力してください。\n[補強材の規格・条件] から確認できます。";

bool Refuse(const CString& text) {
  AfxMessageBox(text, MB_OK);
  return false;
}

bool Unset(double v) { return v == NO_VALUE; }

// M1 for the member conditions, naming the values of the conditions that are
// not entered (of the tab "補強材条件" in the default method's window): the
// engineer sees at once what to fill in. q: the load case the run checks.
CString ConditionsRefusal(const CStg2Engine& e, int q, int type) {
  CString names;
  auto add = [&names](bool missing, const char* name) {
    if (!missing) return;
    if (!names.IsEmpty()) names += "、";
    names += name;
  };
  add(Unset(e.GetSakukouVal()), "削孔径");
  add(e.GetKyodo() < 0, "σck");
  // With the earthquake the tab shows a normal and an earthquake row, named so.
  if (q == 1) {
    add(e.GetFutyaku(0) <= 0, "常時 τc");
    add(e.GetFutyaku(1) <= 0, "地震時 τc");
    add(e.GetFsa(0) < 0, "常時 Fsa");
    add(e.GetFsa(1) < 0, "地震時 Fsa");
  } else {
    add(e.GetFutyaku(q) <= 0, "τc");
    add(e.GetFsa(q) < 0, "Fsa");
  }
  if (type != kMethodNonFrame) {
    add(e.GetMyu(false) < 0, "μ");
    add(e.GetRamda() < 0, "λ");
  }
  add(e.GetAlfaType() == 3 && Unset(e.GetFixedAlfa()), "θ");
  if (names.IsEmpty()) return kM1;
  return CString(kM1) + (type == 0 ? "\n「補強材条件」タブの未入力の値：" : "\n未入力の値：") + names;
}

// The largest number of result slots a run presizes; a run that would need
// more is refused before anything is allocated.
constexpr long long kMostTrials = 2000000;

// One rectangle shared by every engine: the previous trial drawn.
CRect g_lastDrawn;
bool g_hasLastDrawn = false;

}  // namespace

// ---- The run's frame ----

Stg2LoopRun::Stg2LoopRun(CStg2Engine* e, ViewInf* view, CCase* c) : m_engine(e), m_view(view), m_case(c) {}

bool Stg2LoopRun::Begin(long long total) {
  if (total < 0) total = 0;
  if (total > kMostTrials) {
    AfxMessageBox(Format("トライアルの数 (%lld) が多すぎます。\n[補強材の配置条件] の範囲とピッチを確認してください。", total),
                  MB_OK);
    return false;
  }
  // From here the end puts back whatever was set up, however far it got.
  m_started = true;
  m_case->SetHkPattern(nullptr, true);
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_REDRAW_CASE);
  ViewInf* own = m_case->GetViewInf();
  if (m_view && m_view != own) {
    CMakeAvi* ownMovie = own->m_pMovie;
    *own = *m_view;
    own->m_pMovie = ownMovie;
  }
  m_case->CreateMovie();
  if (m_view && m_view != own) {
    m_viewMovie = m_view->m_pMovie;
    m_view->m_pMovie = own->m_pMovie;
    m_swappedMovie = true;
  }
  m_engine->DeleteResultAll();
  m_engine->ResultArray = new CHokyoResArray;
  m_listMade = true;
  m_engine->ResultArray->SetSize(static_cast<int>(total));
  m_progress = std::make_unique<CCalcProgressDlg>();
  m_progress->SetShowTime(true);
  m_progress->Show(total > 0 ? static_cast<int>(total) : 1, 1);
  m_driver.CreateCalc(m_case);
  return true;
}

void Stg2LoopRun::Finish() {
  if (!m_started) return;
  if (m_swappedMovie) m_view->m_pMovie = nullptr;
  m_case->DestroyMovie();
}

void Stg2LoopRun::BuildSlices(CSpSuberi* const surfaces[3]) {
  for (int k = 0; k < 3; ++k) {
    m_surface[k] = surfaces[k];
    if (surfaces[k]) m_slices[k].CreateSlice(m_case, nullptr, nullptr, surfaces[k]);
  }
}

void Stg2LoopRun::PrepareCopy(CSpSuberi* const surfaces[3]) {
  m_driver.CreateCalc(m_case);
  BuildSlices(surfaces);
}

void Stg2LoopRun::SafetyFactors(CHokyoPattern* p, int k, int slicesOf, bool quake) {
  m_case->SetCurABC(k);
  double fs0 = NO_VALUE;
  double fs1 = NO_VALUE;
  m_driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, 1.2, 1.2, &m_slices[slicesOf], p, &fs0, &fs1, 2);
  p->SetFs(0, k, fs0);
  p->SetFs(1, k, quake ? fs1 : NO_VALUE);
}

int Stg2LoopRun::Prepare(CSpSuberi* const surfaces[3], bool facing, bool copyFacing) {
  BuildSlices(surfaces);
  m_engine->SetSelectResult(-1);
  m_case->CopyJoukenGaisanCalc();
  if (copyFacing) m_case->CopyHanJoukenCalc();
  m_engine->ResetKikakuCount();
  if (!facing) return 0;
  m_engine->PickupHanAtusaList(m_case);
  return m_engine->GetHanAtumiCount();
}

double Stg2LoopRun::Slip(CHokyoPattern* p, int k, bool quake, bool facing, double SH, double SV, const CString& name,
                         double width, const HanAtumiItem* candidate, bool onlyWithTd) {
  if (!m_surface[k]) {
    p->SetFs(0, k, NO_VALUE);
    p->SetFs(1, k, NO_VALUE);
    return 0.0;
  }
  SafetyFactors(p, k, k, quake);
  return facing ? Facing(p, k, SH, SV, name, width, candidate, onlyWithTd) : 0.0;
}

bool Stg2LoopRun::Passes(const double answers[3], CHokyoPattern* p) const {
  return answers[0] != NO_VALUE && answers[1] != NO_VALUE && answers[2] != NO_VALUE &&
         m_engine->IsMatchHanAtusa(m_case, p);
}

double Stg2LoopRun::CheckSize(const HanAtumiItem* candidate) const {
  if (!candidate) return m_engine->HanAtusaTrial;
  const CHanJouken& set = m_case->GetHanManager()->m_JoukenCalc;
  const bool frame = set.IsWaku() || set.IsDaik() || set.IsRtf();
  return frame ? candidate->Size2 : candidate->Atumi;
}

double Stg2LoopRun::Facing(CHokyoPattern* p, int k, double SH, double SV, const CString& name, double width,
                           const HanAtumiItem* candidate, bool onlyWithTd) {
  m_engine->CreateHanSpan(m_case, p, k, SH, SV, name, width);
  // The check answers for the row of the candidate: it is handed the
  // candidate's own size of that row, while the arrangement was built with
  // (and its facing is matched against) the candidate's thickness.
  p->SetCheckHanAtusa(k, CheckSize(candidate));
  double result = 0.0;
  CHanResultArray* set = p->GetHanResultArray(k);
  // Without candidates the check starts from the first size row.
  const int sizeIndex = candidate ? candidate->SizeIndex : 0;
  if (!onlyWithTd || (set && set->GetTd(0) != NO_VALUE)) result = p->CalcHanLoop(k, sizeIndex);
  p->SetCheckHanAtusa(k, NO_VALUE);
  return result;
}

bool Stg2LoopRun::Keep(CHokyoPattern* p) {
  // Deleted if it runs out of memory before the list holds it.
  std::unique_ptr<CHokyoPattern> owned(p);
  m_engine->SetHanAtusa(m_case, p);
  if (m_case->GetEstyManager()->IsGaisan()) p->CalcGaisanKoujihi(m_case);
  p->SetPtternNumber(m_count);
  m_engine->ResultArray->SetAtGrow(m_count, p);
  static_cast<void>(owned.release());
  ++m_count;
  m_progress->SetPos(m_count);
  m_cancel = m_progress->IsCancel();
  m_engine->DrawInLoop(m_view, p);
  return m_cancel;
}

void Stg2LoopRun::Frame() { m_case->GetViewInf()->MovieCapture(); }

Stg2LoopRun::~Stg2LoopRun() {
  if (!m_started) return;
  m_case->DiscardMovie();
  if (m_swappedMovie) m_view->m_pMovie = m_viewMovie;
  if (m_progress) {
    m_progress->ShowWindow(false);
    m_progress->DestroyWindow();
  }
  if (CHokyoResArray* list = m_engine->ResultArray; list && m_listMade) {
    // Slots never filled hold nothing to delete.
    list->SetSize(m_count);
  }
}

// ---- Checks before a run ----

bool CStg2Engine::IsValidSetting(CCase* c, CKikaku* catalogue) {
  if (!c) return false;
  // Every method lists its arrangements against the planned safety factors:
  // without them no arrangement can be said to meet one.
  if (!c->HasPlannedFs())
    return Refuse(c->GetKohoName() + "では、計画安全率を入力する必要があります。\n[安定計算の条件]を確認してください。");
  const int type = c->GetKohoType();
  const int nSpec = GetKikakuPatternSizeTotal(catalogue);
  const int nTrial = GetPatternSizeTotal(type);
  if (c->IsRepeatCase()) {
    bool any = false;
    bool target = false;
    for (int k = 0; k < 3; ++k) {
      if (!c->GetSuberiST1(k)) continue;
      any = true;
      if (TaisyoSuberi[k]) target = true;
    }
    if (!any)
      return Refuse(
          "繰り返し計算のすべり面が登録されていません。[ 1: 安定解析 ] にて検討対象のすべり面を登録してください。");
    if (!target && (NagasaMode == 1 || L2Saiteki))
      return Refuse("[補強材の長さ条件]の\n L2算出時の対象となるすべり面 を設定してください。");
  }
  if (nTrial == 0) return Refuse(kM0);
  if (nSpec == 0) return Refuse(kM1);
  const int q = c->GetKentouNQK(2);
  if (type == kMethodNonFrame) {
    if (GetFsa(q) < 0) return Refuse(ConditionsRefusal(*this, q, type));
    if (!c->IsRepeatCase() && c->GetSiteiPr(c->IsKasetu() ? 2 : 0) == NO_VALUE)
      return Refuse("計算開始前に、安定計算を行う必要があります。[ 1: 安定解析 ] ");
  } else if (type >= 0 && type <= 14) {
    if (GetFsa(q) < 0 || GetMyu(false) < 0 || GetRamda() < 0) return Refuse(ConditionsRefusal(*this, q, type));
  }
  if (GetKyodo() < 0 || GetFutyaku(q) <= 0) return Refuse(kM3);
  if (GetAlfaType() == 3 && Unset(GetFixedAlfa())) return Refuse(ConditionsRefusal(*this, q, type));
  if ((L2Saiteki || NagasaMode == 1) && Unset(Lmin)) return Refuse(kM0);
  if (L2Saiteki && Unset(L2min)) return Refuse(kM0);
  if (MarumeOn && Unset(MarumeTani)) return Refuse(kM0);
  if (YochoOn && Unset(YochoVal)) return Refuse(kM0);
  // The areas by priority: at least one set, and no gap before a valid one.
  bool validAt[AREA_COUNT] = {};
  int empty = 0;
  for (int i = 0; i < AREA_COUNT; ++i) {
    if (Area[i].NoriLength < 0) ++empty;
    const int pr = Area[i].Priority;
    if (pr >= 1 && pr <= AREA_COUNT && Area[i].IsValidSetting(true)) validAt[pr - 1] = true;
  }
  if (empty == AREA_COUNT) return Refuse(kM2);
  for (int p = 1; p < AREA_COUNT; ++p)
    if (validAt[p] && !validAt[p - 1])
      return Refuse("配置のり面の範囲は、優先順位の1番から設定する必要があります。\n[補強材を配置するのり面を選択]で確認してください。");
  if (!c->IsValidTauP(true)) {
    const int answer = AfxMessageBox(
        "極限周面摩擦抵抗 τp が入力されていない地層があります。\nτpが入力されてない地層は τp=0 "
        "として計算してもよろしいですか？",
        MB_YESNO);
    if (answer != IDYES) return false;
    // Yes goes on: the non-frame checks below must still run.
  }
  if (type == kMethodNonFrame) {
    if (Unset(NnfIdoatu[0])) return Refuse("[配置のり面の選択] 補強材の配置位置が適切ではありません。");
    if (Unset(NnfCurAlphaAdj) && NnfCurIdoatu < 4.000000001)
      return Refuse("[補強材の配置条件] 補強効果係数が登録されていません。");
    if (GetHokyoHosei() && Unset(GetHoseiAngle())) return Refuse("補強材の補正条件角度が登録されていません。");
    if (Unset(Lmax) || Unset(MarumeTani) || Unset(YochoVal)) return Refuse(kM0);
  }
  return true;
}

bool CStg2Engine::IsValidSettingLLH(bool showMessage) {
  auto valid = [](double v) {
    for (double ok : {1.2, 1.3, 1.4, 1.5, 1.7, 2.0})
      if (v == ok) return true;
    return false;
  };
  bool holds = true;
  if (KankakuNini) {
    for (double v : KankakuList)
      if (!valid(v)) holds = false;
  } else {
    holds = valid(KankakuFrom) && valid(KankakuTo);
  }
  if (!holds && showMessage)
    AfxMessageBox("LL補強土工法では水平間隔は、以下の値のみ有効となります。\n\n     1.2m、1.3m、1.4m、1.5m\n     1.7m、2.0m",
                  MB_OK);
  return holds;
}

// ---- Drawing during a run ----

namespace {
// The window's context lent to a trial's drawing during a run, the view
// drawing on it without member numbers: the view's own context, the numbers
// and the window's context, its pens and brushes as they were (a drawing
// that fails leaves none of its own selected there), are given back however
// the drawing ends.
class WindowContextLent {
 public:
  WindowContextLent(CPaintWnd* wnd, ViewInf* view)
      : wnd_(wnd), view_(view), dc_(wnd->GetDC()), savedDC_(view->m_pDC), numbers_(CHokyozai::IsShowNumber()) {
    try {
      state_ = dc_->SaveDC();
    } catch (...) {
      wnd_->ReleaseDC(dc_);
      throw;
    }
  }
  ~WindowContextLent() {
    CHokyozai::SetShowNumber(numbers_);
    view_->m_pDC = savedDC_;
    dc_->RestoreDC(state_);
    wnd_->ReleaseDC(dc_);
  }
  WindowContextLent(const WindowContextLent&) = delete;
  WindowContextLent& operator=(const WindowContextLent&) = delete;
  void DrawOn() {
    view_->m_pDC = dc_;
    CHokyozai::SetShowNumber(0);
  }

 private:
  CPaintWnd* wnd_;
  ViewInf* view_;
  CDC* dc_;
  CDC* savedDC_;
  int numbers_;
  int state_ = 0;
};
}  // namespace

void CStg2Engine::DrawInLoop(ViewInf* view, CHokyoPattern* p) {
  if (!view || !p) return;
  auto* wnd = dynamic_cast<CPaintWnd*>(view->m_pWnd);
  if (!wnd) return;
  WindowContextLent context(wnd, view);
  CDPoint topLeft;
  CDPoint bottomRight;
  p->GetRect(topLeft, bottomRight);
  const CPoint a = view->LPtoDP(&topLeft);
  const CPoint b = view->LPtoDP(&bottomRight);
  CRect now(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  CRect area = now;
  if (g_hasLastDrawn) {
    area.left = std::min(area.left, g_lastDrawn.left);
    area.top = std::min(area.top, g_lastDrawn.top);
    area.right = std::max(area.right, g_lastDrawn.right);
    area.bottom = std::max(area.bottom, g_lastDrawn.bottom);
  }
  area.InflateRect(5, 5);
  wnd->InvalidateRect(&area, TRUE);
  context.DrawOn();
  p->Draw(view, GetCasePtr(), true, false);
  g_lastDrawn = now;
  g_hasLastDrawn = true;
}

// ---- The standard design loop ----

namespace {

// The trial arrangements of one specification in the order of its walk,
// handed to trial(k), which keeps or drops each: the loop's own way, or the
// search threads' (the walk listed first, the trials worked out on the
// workers' copies of the case, kept here in order). After a cancel the walk
// stands where the loop's own way leaves it. next(out) steps the walk;
// reset() starts it again.
template <class Params>
void WalkTrials(Stg2LoopRun& run, Stg2LoopWorkers* workers, const std::function<void()>& reset,
                const std::function<bool(Params&)>& next,
                const std::function<CHokyoPattern*(Stg2LoopWorkers::Worker*, const Params&)>& trial) {
  reset();
  Params t;
  if (!workers) {
    while (!run.Cancelled() && next(t)) {
      CHokyoPattern* p = trial(nullptr, t);
      if (!p) continue;
      run.Keep(p);
      run.Frame();
    }
    return;
  }
  std::vector<Params> trials;
  while (next(t)) trials.push_back(t);
  const int went = workers->Run(
      static_cast<int>(trials.size()),
      [&](Stg2LoopWorkers::Worker& w, int k) { return trial(&w, trials[static_cast<size_t>(k)]); },
      [&](CHokyoPattern* p) {
        run.Keep(p);
        run.Frame();
        return run.Cancelled();
      });
  if (!run.Cancelled()) return;
  reset();
  for (int k = 0; k < went; ++k) next(t);
}

}  // namespace

CHokyoResArray* CStg2Engine::CalcLoop(ViewInf* view, CCase* c, CKikaku* catalogue, CPartsPeculiar* parts) {
  if (!c) return ResultArray;
  const int type = c->GetKohoType();
  Stg2LoopRun run(this, view, c);
  const long long total = static_cast<long long>(GetPatternSizeTotal(type)) * GetKikakuPatternSizeTotal(catalogue);
  if (!run.Begin(total)) return ResultArray;
  CSpSuberi* surfaces[3] = {c->GetSuberiST1(0), c->GetSuberiST1(1), c->GetSuberiST1(2)};
  const bool repeat = c->IsRepeatCase() != 0;
  const int nSurf = repeat ? 3 : 1;
  const bool facing = c->IsHanCalc(2, 1) != 0;
  const int nThick = run.Prepare(surfaces, facing, true);
  std::unique_ptr<Stg2LoopWorkers> workers;
  if (const int threads = Stg2LoopWorkers::ThreadsFor(GetPatternSizeTotal(type)); threads > 1)
    workers = std::make_unique<Stg2LoopWorkers>(c, this, threads);
  struct Params {
    double SH = NO_VALUE, alpha = NO_VALUE, L = NO_VALUE;
    int n = 0;
  };
  KikakuPac spec;
  // One trial on an engine, its case and run: this loop's, or a worker's
  // copies.
  auto trial = [&](Stg2LoopWorkers::Worker* w, const Params& t) -> CHokyoPattern* {
    CStg2Engine* e = w ? w->e : this;
    CCase* tc = w ? w->c.get() : c;
    Stg2LoopRun& tr = w ? *w->run : run;
    KikakuPac own = spec;
    const bool surface[3] = {tc->GetSuberiST1(0) != nullptr, tc->GetSuberiST1(1) != nullptr,
                             tc->GetSuberiST1(2) != nullptr};
    double han[3] = {0.0, 0.0, 0.0};
    auto build = [&](int j) -> CHokyoPattern* {
      const HanAtumiItem* item = e->GetHanAtumi(j);
      e->HanAtusaTrial = item ? item->Atumi : 0.0;
      const double sizeArg = item ? item->Size2 : 0.0;
      const double SV = e->GetTateKankaku(t.SH);
      CHokyoPattern* p = e->CreatePattern(tc, &own, t.SH, SV, t.n, t.alpha, t.L);
      if (!p) return nullptr;
      // Deleted if its checks run out of memory.
      std::unique_ptr<CHokyoPattern> owned(p);
      if (type == 0) p->SetPartsParam(tc, parts, e->HanAtusaTrial);
      han[0] = han[1] = han[2] = 0.0;
      for (int k = 0; k < nSurf; ++k) {
        // Only this loop keeps the required force of each surface.
        for (int m = 0; m < 2; ++m)
          p->SetPr(m, k, !surface[k] ? NO_VALUE : repeat ? tc->GetRegPr(m, k) : tc->GetSiteiPr(m));
        han[k] = tr.Slip(p, k, true, facing, t.SH, SV, own.Kei.m_strName, sizeArg, item, true);
      }
      return owned.release();
    };
    auto passes = [&](CHokyoPattern* p) { return tr.Passes(han, p); };
    return TryThicknessCandidates<CHokyoPattern>(nThick, build, passes);
  };
  while (!run.Cancelled() && GetNextKikaku(catalogue, parts, &spec)) {
    if (!IsAbleToCalc(&spec)) break;
    WalkTrials<Params>(
        run, workers.get(), [&] { ResetPattern(type, 0); },
        [&](Params& t) { return GetNextPattern(&t.SH, &t.n, &t.alpha, &t.L); }, trial);
  }
  workers.reset();
  run.Finish();
  return ResultArray;
}

// ---- The net and panel methods ----

CHokyoResArray* CStg2Engine::CalcLoopNet(ViewInf* view, CCase* c, CKikaku* catalogue, int type) {
  if (!c) return ResultArray;
  Stg2LoopRun run(this, view, c);
  if (!run.Begin(static_cast<long long>(GetPatternSizeTotal(type)) * GetKikakuPatternSizeTotal(catalogue)))
    return ResultArray;
  CSpSuberi* surfaces[3] = {c->GetSuberiST1(0), c->GetSuberiST1(1), c->GetSuberiST1(2)};
  const int nSurf = c->IsRepeatCase() ? 3 : 1;
  const bool facing = c->IsHanCalc(2, 1) != 0;
  const int nThick = run.Prepare(surfaces, facing, true);
  const CDPoint* table = NetPatternTable(type);
  std::unique_ptr<Stg2LoopWorkers> workers;
  if (const int threads = Stg2LoopWorkers::ThreadsFor(GetPatternSizeTotal(type)); threads > 1)
    workers = std::make_unique<Stg2LoopWorkers>(c, this, threads);
  struct Params {
    int pattern = -1, rows = 0;
    double angle = NO_VALUE, length = NO_VALUE;
  };
  KikakuPac spec;
  auto trial = [&](Stg2LoopWorkers::Worker* w, const Params& t) -> CHokyoPattern* {
    if (!table || t.pattern < 0) return nullptr;
    CStg2Engine* e = w ? w->e : this;
    CCase* tc = w ? w->c.get() : c;
    Stg2LoopRun& tr = w ? *w->run : run;
    KikakuPac own = spec;
    const double H = table[t.pattern].x;
    const double V = table[t.pattern].y;
    double r[3] = {0.0, 0.0, 0.0};
    auto build = [&](int j) -> CHokyoPattern* {
      const HanAtumiItem* item = e->GetHanAtumi(j);
      e->HanAtusaTrial = item ? item->Atumi : 0.0;
      const double width = type == kMethodGtf ? (item ? item->Size2 : 0.0) : NO_VALUE;
      CHokyoPattern* p = e->CreatePattern(tc, &own, H, V, t.rows, t.angle, t.length);
      if (!p) return nullptr;
      // Deleted if its checks run out of memory.
      std::unique_ptr<CHokyoPattern> owned(p);
      r[0] = r[1] = r[2] = 0.0;
      for (int i = 0; i < nSurf; ++i)
        r[i] = tr.Slip(p, i, true, facing, H, V, own.Kei.m_strName, width, item, false);
      return owned.release();
    };
    auto passes = [&](CHokyoPattern* p) { return tr.Passes(r, p); };
    return TryThicknessCandidates<CHokyoPattern>(nThick, build, passes);
  };
  while (!run.Cancelled() && GetNextKikaku(catalogue, nullptr, &spec)) {
    if (!IsAbleToCalc(&spec)) break;
    WalkTrials<Params>(
        run, workers.get(), [&] { ResetPattern(type, 0); },
        [&](Params& t) { return GetNextPatternNet(type, &t.pattern, &t.rows, &t.angle, &t.length); }, trial);
  }
  workers.reset();
  run.Finish();
  return ResultArray;
}

CHokyoResArray* CStg2Engine::CalcLoopUnitNet(ViewInf* view, CCase* c, CKikaku* catalogue) {
  return CalcLoopNet(view, c, catalogue, kMethodUnitNet);
}
CHokyoResArray* CStg2Engine::CalcLoopGTFrame(ViewInf* view, CCase* c, CKikaku* catalogue) {
  return CalcLoopNet(view, c, catalogue, kMethodGtf);
}
CHokyoResArray* CStg2Engine::CalcLoopEsNet(ViewInf* view, CCase* c, CKikaku* catalogue) {
  return CalcLoopNet(view, c, catalogue, kMethodEsNet);
}
CHokyoResArray* CStg2Engine::CalcLoopEgh(ViewInf* view, CCase* c, CKikaku* catalogue) {
  return CalcLoopNet(view, c, catalogue, kMethodEagleHold);
}
CHokyoResArray* CStg2Engine::CalcLoopHalu(ViewInf* view, CCase* c, CKikaku* catalogue) {
  return CalcLoopNet(view, c, catalogue, kMethodHalu);
}

// ---- Trials of the net and panel methods ----

const CDPoint* CStg2Engine::NetPatternTable(int type) const {
  switch (type) {
    case kMethodUnitNet: return Incident.PatternUTN;
    case kMethodGtf: return Incident.PatternGTF;
    case kMethodEsNet: return Incident.PatternESN;
    case kMethodEagleHold: return Incident.PatternEGH;
    case kMethodHalu: return Incident.PatternHAL;
    default: return nullptr;
  }
}

bool CStg2Engine::GetNextPatternNet(int type, int* pattern, int* rows, double* angle, double* length) {
  const int patterns = GetPatternSize(99, type);
  const int s1 = GetPatternSize(1, type);
  const int s2 = GetPatternSize(2, type);
  const int s3 = GetPatternSize(3, type);
  CUIntArray list;
  switch (type) {
    case kMethodUnitNet: Incident.GetTourokuUTN(list, HaitiKousei); break;
    case kMethodGtf: Incident.GetTourokuGTF(list); break;
    case kMethodEsNet: Incident.GetTourokuESN(list, HaitiKousei); break;
    case kMethodEagleHold: Incident.GetTourokuEGH(list, HaitiKousei); break;
    case kMethodHalu: Incident.GetTourokuHAL(list, HaitiKousei); break;
    default: break;
  }
  AdvanceOdometer(s1, s2, s3);
  const bool more = KankakuIdx >= 0 && KankakuIdx < patterns && KankakuIdx < list.GetSize();
  if (pattern) *pattern = more ? static_cast<int>(list[KankakuIdx]) : -1;
  if (rows) *rows = GetDanPtrn(DanIdx);
  if (angle) *angle = GetAnglePtrn(KakudoIdx);
  if (length) *length = GetNagasaPtrn(NagasaIdx);
  return KankakuIdx < patterns;
}

bool CStg2Engine::GetNextPatternUnitNet(int* pattern, int* rows, double* angle, double* length) {
  return GetNextPatternNet(kMethodUnitNet, pattern, rows, angle, length);
}
bool CStg2Engine::GetNextPatternGTFrame(int* pattern, int* rows, double* angle, double* length) {
  return GetNextPatternNet(kMethodGtf, pattern, rows, angle, length);
}
bool CStg2Engine::GetNextPatternEsNet(int* pattern, int* rows, double* angle, double* length) {
  return GetNextPatternNet(kMethodEsNet, pattern, rows, angle, length);
}
bool CStg2Engine::GetNextPatternEgh(int* pattern, int* rows, double* angle, double* length) {
  return GetNextPatternNet(kMethodEagleHold, pattern, rows, angle, length);
}
bool CStg2Engine::GetNextPatternHalu(int* pattern, int* rows, double* angle, double* length) {
  return GetNextPatternNet(kMethodHalu, pattern, rows, angle, length);
}
