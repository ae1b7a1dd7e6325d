// CRepEngine: starting a search, the result list in display order with its
// sorting, extremes and registered slip surfaces A, B and C, the count text,
// the contours and the drawing of the results.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/section/ground_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_contour.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_interrupt_mark.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/search_threads.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/memory_limit.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"

namespace {

constexpr double kBig = 9e32;

const char* const kOutOfMemoryText =
    "メモリが不足したため、計算を中止しました。\n中心点の範囲・ピッチ、半径の範囲を見直してください。";

CRepPoint* At(const CPtrArray& list, int i) { return static_cast<CRepPoint*>(list.GetAt(i)); }

}  // namespace

// ---- Starting a search ----

namespace {

// The planned ground of the case with stratum ids (taken from the existing
// ground when the planned one has none); null without a planned ground.
CSpTikei* PreparedGround(CCase* c) {
  auto* ground = dynamic_cast<CSpTikei*>(c->GetActiveShape(SHAPE_PLANNED_GROUND));
  if (!ground) return nullptr;
  if (!ground->IsDefinedTisoID()) ground->SetIDtoTiso(dynamic_cast<CSpTikei*>(c->GetActiveShape(SHAPE_EXISTING_GROUND)));
  return ground;
}

}  // namespace

bool CRepEngine::CalcLoop(ViewInf* view, CCase* c) {
  if (!c) return false;
  if (!m_pCase) m_pCase = c;
  CArcSetRadius* set = GetArcSetSelect();
  set->m_pCase = c;
  set->m_pRepKey = m_pRepKey;
  m_nStrenType = c->GetRepKyoudo();
  if (!PreparedGround(c)) return false;
  return RunSearch(c, [&] { set->CalcRepeat(view, m_nRepType); });
}

bool CRepEngine::CalcLineLoop(ViewInf* view, CCase* c) {
  if (!c) return false;
  if (!m_pCase) m_pCase = c;
  CArcSetRadius* set = m_pArcSet[6];
  set->m_pCase = c;
  set->m_pRepKey = m_pRepKey;
  m_nStrenType = c->GetRepKyoudo();
  if (!PreparedGround(c)) return false;
  return RunSearch(c, [&] { set->CalcRepeatLine(view, m_nRepType); });
}

bool CRepEngine::RunSearch(CCase* c, const std::function<void()>& search) {
  m_bOutOfMemory = false;
  try {
    search();
    // The result list of a large search is large too.
    ListAfterSearch();
  } catch (const std::bad_alloc&) {
    // The run dropped what it had made (the set's DropFailedRun): the
    // memory is back, the engine holds no results.
    DeleteResultAll();
    c->SetSuberiRep(nullptr);
    // A failure past the run itself (its list) gives back what it dropped.
    GiveBackSearchMemory();
    m_bOutOfMemory = true;
    AfxMessageBox(kOutOfMemoryText, MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

long long CRepEngine::EstimateSearchTrials(CCase* c) {
  CArcSetRadius* set = c && c->IsRepeatLineCase() ? m_pArcSet[6] : GetArcSetSelect();
  return set ? set->EstimateTrials() : 0;
}

bool CRepEngine::ConfirmSearchSize(CCase* c, int runs) {
  const long long trials = EstimateSearchTrials(c) * std::max(runs, 1);
  const double need = static_cast<double>(trials) * static_cast<double>(kBytesPerStoredTrial);
  const double have = static_cast<double>(plat::UsableMemoryBytes());
  if (need <= have) return true;
  constexpr double kGB = 1024.0 * 1024.0 * 1024.0;
  const CString text = Format(
      "この計算で保存される試行すべり面は最大 %lld 個で、約 %.1f GB のメモリが必要です"
      "（1個あたり約 %d KB）。\n使用できるメモリは約 %.1f GB です。\n\n"
      "メモリが不足すると計算は中断されます。計算を開始しますか？",
      trials, need / kGB, static_cast<int>(kBytesPerStoredTrial / 1024), have / kGB);
  return AfxMessageBox(text, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CRepEngine::ListAfterSearch() {
  // The full list (a fresh key filters nothing) gives the total and the
  // serial numbers; the list shown is the one under the engine's key.
  std::unique_ptr<CRepKey> fresh(CRepKey::CreateRepKey(m_nRepType));
  m_arySerial.RemoveAll();
  SerialResult(&m_arySerial, fresh.get());
  m_nTotalSize = m_arySerial.GetSize();
  for (int i = 0; i < m_arySerial.GetSize(); ++i) At(m_arySerial, i)->SetSerial(i);
  SerialResult(&m_arySerial, nullptr);
}

CString CRepEngine::SettingErrorText(CCase* c) {
  const bool line = c && c->IsRepeatLineCase();
  CArcSetRadius* set = line ? m_pArcSet[6] : GetArcSetSelect();
  if (set->IsSettingValid(0) && set->IsSettingNormal() == 0) return CString();
  if (line) return CString("繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。");
  return CString("繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。");
}

// ---- The list ----

int CRepEngine::SerialCurrent() {
  // The full list: a fresh key of the engine key's kind filters nothing.
  const int kind = m_pRepKey ? m_pRepKey->WhatKind() : m_nRepType;
  std::unique_ptr<CRepKey> fresh(CRepKey::CreateRepKey(kind));
  m_arySerial.RemoveAll();
  SerialResult(&m_arySerial, fresh.get());
  m_nTotalSize = m_arySerial.GetSize();
  m_arySerial.RemoveAll();
  return SerialResult(&m_arySerial, nullptr);
}

CPtrArray* CRepEngine::GetSerial(bool rebuild) {
  if (rebuild) SerialResult(&m_arySerial, nullptr);
  return &m_arySerial;
}

void CRepEngine::ReceiveCurrentSerial(CPtrArray* out) {
  if (!out) return;
  out->RemoveAll();
  for (void* p : m_arySerial) out->Add(p);
}

void CRepEngine::SortSerial(int condition) {
  if (condition == 2) condition = 0;
  if (m_nSortNum < 0) {
    SerialResult(&m_arySerial, nullptr);
    return;
  }
  // One value per point, read once; a sort by value that keeps equal values
  // in list order when ascending and reverses them when descending. A point
  // without a value (no driving force gives no safety factor) comes after
  // every point with one in either direction, so that the first row is the
  // extreme the engineer looks for.
  struct Entry {
    double value;
    bool valued;
    int index;
    void* point;
  };
  std::vector<Entry> entries;
  entries.reserve(static_cast<size_t>(m_arySerial.GetSize()));
  for (int i = 0; i < m_arySerial.GetSize(); ++i) {
    const double v = At(m_arySerial, i)->GetKeyValue(m_nSortNum, condition);
    const bool valued = v > -kBig && v < kBig;
    entries.push_back({valued ? v : 0.0, valued, i, m_arySerial.GetAt(i)});
  }
  if (m_nSortFlg == 0) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.valued != b.valued) return a.valued;
      return a.value < b.value || (a.value == b.value && a.index < b.index);
    });
  } else {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.valued != b.valued) return a.valued;
      return a.value > b.value || (a.value == b.value && a.index > b.index);
    });
  }
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) m_arySerial.SetAt(i, entries[static_cast<size_t>(i)].point);
}

// ---- Extremes ----

double CRepEngine::GetMaxVal(int code, int condition) {
  double value = -kBig;
  GetMaxValPoint(code, condition, value);
  return value;
}

double CRepEngine::GetMinVal(int code, int condition) {
  double value = -kBig;
  GetMinValPoint(code, condition, value);
  return value;
}

namespace {

// The point of the list whose value of the code is the largest, starting
// from the first; null and -9e32 for an empty list.
CRepPoint* Largest(const CPtrArray& list, int code, int condition, double& value) {
  value = -kBig;
  if (list.GetSize() == 0) return nullptr;
  CRepPoint* best = At(list, 0);
  value = best->GetKeyValue(code, condition);
  for (int i = 1; i < list.GetSize(); ++i) {
    const double v = At(list, i)->GetKeyValue(code, condition);
    if (v > value) {
      value = v;
      best = At(list, i);
    }
  }
  return best;
}

}  // namespace

CRepPoint* CRepEngine::GetMaxValPoint(int code, int condition, double& value) {
  CPtrArray list;
  SerialResult(&list, nullptr);
  return Largest(list, code, condition, value);
}

CRepPoint* CRepEngine::GetMinValPoint(int code, int condition, double& value) {
  // Only the results that have a value take part: a trial without one (the
  // no-value mark, or +9e32) would otherwise stand as the minimum.
  CPtrArray list;
  SerialResult(&list, nullptr);
  CRepPoint* best = nullptr;
  value = -kBig;
  for (int i = 0; i < list.GetSize(); ++i) {
    const double v = At(list, i)->GetKeyValue(code, condition);
    if (!(v > -kBig && v < kBig)) continue;
    if (!best || v < value) {
      value = v;
      best = At(list, i);
    }
  }
  return best;
}

// The summaries name a circle by a value it has: a trial without it (no Fs
// for a mass that does not slide, no Pr before a planned safety factor was
// set) is passed over, and null stands for "none has one".
CRepPoint* CRepEngine::GetPointMinFs(int condition, int code) {
  CPtrArray list;
  SerialResult(&list, nullptr);
  double best = kBig;
  CRepPoint* chosen = nullptr;
  for (int i = 0; i < list.GetSize(); ++i) {
    const double v = At(list, i)->GetKeyValue(code, condition);
    if (v > -kBig && v < best) {
      best = v;
      chosen = At(list, i);
    }
  }
  return chosen;
}

CRepPoint* CRepEngine::GetPointMaxPr(int condition, int code) {
  CPtrArray list;
  SerialResult(&list, nullptr);
  double best = -kBig;
  CRepPoint* chosen = nullptr;
  for (int i = 0; i < list.GetSize(); ++i) {
    const double v = At(list, i)->GetKeyValue(code, condition);
    if (v > -kBig && v < kBig && v >= best) {
      best = v;
      chosen = At(list, i);
    }
  }
  return chosen;
}

// ---- Registered slip surfaces ----

int CRepEngine::GetSelectABC(int mark) {
  for (int i = 0; i < m_arySerial.GetSize(); ++i)
    if (At(m_arySerial, i)->GetABC() == mark) return i;
  return -1;
}

CRepPoint* CRepEngine::GetSelectABCpt(int mark) { return GetSerialAt(GetSelectABC(mark)); }

int CRepEngine::GetSelectABCSvl(int mark) {
  if (mark < 0 || mark > 2) return -1;
  int position[3] = {-1, -1, -1};
  for (int i = 0; i < m_arySerial.GetSize(); ++i) {
    const int m = At(m_arySerial, i)->GetABC();
    if (m >= 0 && m <= 2) position[m] = i;
  }
  if (position[1] == -1 && m_pCase && !m_pCase->IsKasetu() && m_pCase->IsQuake(1)) position[1] = position[0];
  return position[mark];
}

CRepPoint* CRepEngine::GetSelectABCptSvl(int mark) {
  const int i = (mark >= 0 && mark <= 2) ? GetSelectABCSvl(mark) : GetSelectABC(mark);
  return GetSerialAt(i);
}

CString CRepEngine::GetHyoujiKensuuMoji() {
  if (m_nTotalSize < 1) return CString("表示件数 0  /  全ﾃﾞｰﾀ件数 0");
  return Format("表示件数 %d  /  全ﾃﾞｰﾀ件数 %d", m_arySerial.GetSize(), m_nTotalSize);
}

bool CRepEngine::IsInterrupted() const {
  if (m_pResultMesh && m_pResultMesh->IsInterrupt()) return true;
  if (!m_pChildMesh) return false;
  for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
    const CArcSetRadius* child = m_pChildMesh->GetChild(i);
    if (child && child->GetResultMesh() && child->GetResultMesh()->IsInterrupt()) return true;
  }
  return false;
}

CString CRepEngine::GetInterruptMoji() const { return IsInterrupted() ? CString(rep::kInterruptedText) : CString(); }

// ---- Contours ----

void CRepEngine::RemakeContour() {
  if (m_nSelArcSet == 3 || !m_pResultMesh) return;
  m_pResultMesh->CreateContour(m_pRepKey);
  if (!m_pChildMesh) return;
  CArcSetRadius* selected = GetArcSetSelect();
  for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
    CArcSetRadius* child = m_pChildMesh->GetChild(i);
    if (!child) continue;
    child->CopyParam(selected);
    child->CopyPtrProp(selected);
    CRepMesh* mesh = child->GetResultMesh();
    if (!mesh) continue;
    if (child->m_CenterMesh.m_dXPitch != selected->m_CenterMesh.m_dXPitch)
      mesh->SetTypicalPoint(m_pRepKey);
    else
      mesh->CreateContour(m_pRepKey);
  }
}

// ---- Drawing ----

void CRepEngine::Draw(ViewInf* view, bool mesh, bool lines) {
  if (!view) return;
  DrawUnderSelect(view, mesh, lines);
  DrawRepSelect(view, -1);
}

void CRepEngine::DrawUnderSelect(ViewInf* view, bool mesh, bool lines) {
  if (!view) return;
  if (mesh) {
    DrawMesh(view);
    if (lines && !view->IsPrinting() && !view->IsWord()) DrawSen(view);
  }
  if (m_pRepKey && m_pRepKey->m_bDrawListed) DrawRepAll(view);
}

void CRepEngine::DrawMesh(ViewInf* view) {
  DrawMeshResults(view);
  if (IsInterrupted()) rep::DrawInterruptMark(view);
}

void CRepEngine::DrawMeshResults(ViewInf* view) {
  // The node values of the selected search and of its tracking searches are
  // written together after all of them have painted their bands and drawn
  // their grids and arcs.
  CRepValueGather values(m_pRepKey);
  if (m_pCase && m_pCase->IsRepeatLineCase()) {
    auto* line = static_cast<CArcSetLine1*>(m_pArcSet[6]);
    line->m_bRightUp = m_pCase->IsRightUpper();
    line->Draw(view);
    if (CRepMesh* mesh = line->GetResultMesh()) {
      if (m_pRepKey)
        mesh->DrawContour(view, m_pRepKey->m_bShowContour, m_pRepKey->m_bShowValue, line->m_bRightUp ? 1 : 2);
      mesh->DrawArc(view);
    }
  } else {
    GetArcSetSelect()->Draw(view);
    if (m_pChildMesh) m_pChildMesh->Draw(view, false);
  }
  values.Write(view);
}

void CRepEngine::DrawGridOnly(ViewInf* view) {
  GetArcSetSelect()->DrawOnlyGrid(view);
  if (m_pChildMesh) m_pChildMesh->Draw(view, true);
}

void CRepEngine::DrawRepSelect(ViewInf* view, int index) {
  CRepPoint* p = index == -1 ? m_pRepPointSelect : (index >= 0 && index < m_arySerial.GetSize() ? At(m_arySerial, index) : nullptr);
  if (p) p->Draw(view, nullptr);
}

void CRepEngine::DrawRepShow(ViewInf* view) {
  if (!m_pResultMesh) return;
  CRepMesh::SetDrawEnko(1);
  m_pResultMesh->DrawArc(view);
  CRepMesh::SetDrawEnko(0);
}

void CRepEngine::DrawRepAll(ViewInf* view) {
  if (!m_pRepKey) return;
  const int code = m_pRepKey->GetContourKey();
  for (int i = m_arySerial.GetSize() - 1; i >= 0; --i) {
    CRepPoint* p = At(m_arySerial, i);
    const COLORREF colour = m_pRepKey->GetColor(p->GetKeyValue(code, 0));
    p->Draw(view, &colour);
  }
}

void CRepEngine::DrawSen(ViewInf* view) {
  m_PassLine.Draw(view);
  m_NotLine.Draw(view);
}

// ---- DataResult ----

void DataResult::Init() {
  for (int i = 0; i < 3; ++i) m_d1[i] = m_d2[i] = m_d3[i] = NO_VALUE;
}

void DataResult::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (int i = 0; i < 3; ++i) ar << m_d1[i] << m_d2[i] << m_d3[i];
    return;
  }
  double v[9];
  for (double& d : v) ar >> d;
  for (int i = 0; i < 3; ++i) {
    m_d1[i] = v[3 * i];
    m_d2[i] = v[3 * i + 1];
    m_d3[i] = v[3 * i + 2];
  }
}
