// What the facing-report tests share: a manager whose calculation conditions
// the result arrays point to, the shipped databases, a print job on the
// shipped form templates with its 550 value slots, and readers of the page
// model (the blocks placed, page by page).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/file.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"

namespace hanprinttest {

inline constexpr double NV = -9e32;

struct Report {
  explicit Report(int kind, double td = 100.0) {
    m.m_pDBWaku = &waku;
    m.m_pDBNiji = &niji;
    m.m_pDBFuki = &fuki;
    m.m_pDBCjm = &cjm;
    m.m_pDBBask = &bask;
    m.m_Jouken.m_nKindHan = kind;
    m.m_JoukenCalc.m_nKindHan = kind;
    m.m_JoukenCalc.m_dMyu = 1.0;
    SetUp(a, td);
    list.SetSize(550);
    print.SetSoejiFlag(1);  // as the view prints the facing report
    print.SetStart(&list, plat::ExecutableFolder() + "PrnFiles/");
  }
  ~Report() { print.SetEnd(); }

  void SetUp(CHanResultArray& array, double td) {
    array.SetData(&m.m_JoukenCalc, &waku, &niji, &fuki, &cjm, &bask, 1, td, 1, td);
  }
  // A result of the kind for range `area`.
  template <class T = CHanResult>
  T* AddRange(int area, CHanResultArray* array = nullptr) {
    CHanResultArray& target = array ? *array : a;
    CHanResult* r = CHanResult::CreateHanResult(m.m_JoukenCalc.GetHanType());
    r->SetData(&m.m_JoukenCalc, &waku, &niji, &fuki, &cjm, &bask);
    r->m_nAreaNo = area;
    target.SetAtGrow(area, r);
    return dynamic_cast<T*>(r);
  }
  CHanHokyo* AddRow(int area, double pos, double suihei, double td, CHanResultArray* array = nullptr) {
    auto* h = new CHanHokyo;
    h->m_nAreaNo = area;
    h->m_dAreaPos = pos;
    h->m_dSuihei = suihei;
    h->m_dTd = td;
    h->m_dTdQuake = td;
    h->m_strZaisitu = "SD345";
    h->m_strKei = "D19";
    (array ? *array : a).m_aHokyo.Add(h);
    return h;
  }

  // Every block placed, as "template:block", page by page.
  std::vector<std::vector<std::string>> Pages() const {
    std::vector<std::vector<std::string>> pages;
    for (const PrintPage& p : print.GetPages()) {
      std::vector<std::string> names;
      for (const PlacedBlock& b : p.blocks) names.push_back(b.templateName.str() + ":" + b.name.str());
      pages.push_back(names);
    }
    return pages;
  }
  // Every block placed, all pages in one list.
  std::vector<std::string> Blocks() const {
    std::vector<std::string> all;
    for (const auto& page : Pages()) all.insert(all.end(), page.begin(), page.end());
    return all;
  }
  // The blocks of one template, in order.
  std::vector<std::string> BlocksOf(const char* form) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(form) + ":";
    for (const std::string& b : Blocks())
      if (b.rfind(prefix, 0) == 0) out.push_back(b.substr(prefix.size()));
    return out;
  }
  // Every placed block of that template and name, in page order.
  std::vector<const PlacedBlock*> Placed(const char* form, const char* name) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : print.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && b.name == name) out.push_back(&b);
    return out;
  }
  std::string Slot(int i) const { return i < list.GetSize() ? list[i].str() : std::string("<beyond>"); }

  plat::ScopedHeadlessUi ui;
  CHanManager m;
  CHanDBWaku waku;
  CHanDBNiji niji;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  CHanResultArray a;
  CStringArray list;
  CInsAll3 print;
};

}  // namespace hanprinttest
