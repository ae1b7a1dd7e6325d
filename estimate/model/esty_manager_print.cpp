// The printed estimate of the per-case manager: the cost tables, the scaffold
// quantity table and the construction-days tables, each followed by its
// numbered child tables depth first, each on a new page.
#include "estimate/dialogs/moji.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"
#include "platform/core/file.h"
#include "platform/core/print_job.h"

namespace {

constexpr double NV = talcost::NO_VALUE;

// One or two lines into three places: one line goes to the first; two lines
// leave the first empty and fill the other two.
void TwoParts(CStringArray& list, int first, const CString& a, const CString& b) {
  if (b.IsEmpty()) {
    list[first] = a;
    list[first + 1].Empty();
    list[first + 2].Empty();
  } else {
    list[first].Empty();
    list[first + 1] = a;
    list[first + 2] = b;
  }
}

bool IsSoukatu(const CString& title) { return title.Find("総括表") >= 0; }

// The places of one row of a cost table.
void SetCostRow(CStringArray& list, const CKoujihiData& row) {
  list[16] = row.Kousyu;
  list[2] = row.Meisyou;
  TwoParts(list, 3, ShownCostText(row.Kikaku[0]), ShownCostText(row.Kikaku[1]));
  list[6] = ShownCostText(row.Tani);
  list[7] = AdjustPointNumBlank(row.Suuryou, 10, 4, NV);
  list[8] = GetKingakuMoji(row.Tanka, -1);
  list[9] = GetKingakuMoji(row.Kingaku, -1);
  TwoParts(list, 10, row.Bikou[0], row.Bikou[1]);
}

// The places of one row of a days table.
void SetDaysRow(CStringArray& list, const CKoujihiData& row) {
  list[17] = row.Kousyu;
  list[2] = row.Meisyou;
  TwoParts(list, 3, ShownCostText(row.Kikaku[0]), ShownCostText(row.Kikaku[1]));
  list[6] = ShownCostText(row.DaysTani);
  list[7] = AdjustPointNumBlank(row.DaysSuuryou, 10, 4, NV);
  if (row.Days == NV) {
    list[8] = list[9] = list[10] = "－";
  } else {
    list[8] = GetValueMoji(row.DaysRate, 3, NV);
    list[9] = GetValueMoji(row.Days, 1, NV);
    list[10] = GetValueMoji(row.Koyomi, 1, NV);
  }
  if (row.IsDays || row.IsSuuryou) {
    TwoParts(list, 11, row.Bikou[0], row.Bikou[1]);
  } else {
    list[11] = row.Bikou[1];
    list[12].Empty();
    list[13].Empty();
  }
}

}  // namespace

void CEstyManager::PrintGaisanUtiwake(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table) {
  PrintTableTree(out, list, table, false);
}

void CEstyManager::PrintGaisanDaysUtiwake(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table) {
  PrintTableTree(out, list, table, true);
}

void CEstyManager::PrintTableTree(CGaisanPrintSink& out, CStringArray& list, const CUtiwake& table, bool days) {
  const char* const form = days ? kFormDaysUtiwake : kFormUtiwake;
  const bool summary = IsSoukatu(days ? table.TitleDays : table.Title);
  const CString header = summary ? "0" : "3";
  const CString rowBlock = summary ? "1" : "4";
  const CString closing = summary || !days ? "2" : "5";
  list.SetSize(20);
  list[0] = ShownCostText(days ? table.TitleDays : table.Title);
  list[1] = table.Label;
  TwoParts(list, days ? 14 : 13, table.Jouken1, table.Jouken2);
  out.SetPage(form, header, list);
  std::vector<const CUtiwake*> children;
  for (const CKoujihiData* row : table.AryKoujihi) {
    if (out.RoomLeft() < kGaisanPageRoom) {
      out.SetPage(form, closing, list);
      out.SetReturn();
      out.SetPage(form, header, list);
    }
    if (days)
      SetDaysRow(list, *row);
    else
      SetCostRow(list, *row);
    out.SetPage(form, rowBlock, list);
    if ((days ? row->IsDays : row->IsUtiwake) || row->IsSuuryou) children.push_back(&row->Utiwake);
  }
  out.SetPage(form, closing, list);
  for (const CUtiwake* child : children) {
    out.SetReturn();
    if (child->Title == "足場工")
      PrintGaisanAsibaSyousai(out, list);
    else
      PrintTableTree(out, list, *child, days);
  }
}

void CEstyManager::PrintGaisanAsibaSyousai(CGaisanPrintSink& out, CStringArray& list) {
  if (!m_pGaisanRes) return;
  const CJoukenSekou& q = m_pGaisanRes->GetJoukenSekou();
  const int n = q.AryAsiba.GetSize();
  constexpr int kLines = 17;
  constexpr int kPerPage = 3 * kLines;
  list.SetSize(20);
  // Pages of 51 rows; a longer table goes on over as many pages as it needs.
  const int pages = n == 0 ? 1 : (n + kPerPage - 1) / kPerPage;
  for (int page = 0; page < pages; ++page) {
    if (page > 0) out.SetReturn();
    list[0] = "足場工 1断面当たり数量表";
    list[1] = "第1号";
    out.SetPage(kFormAsiba, "0", list);
    out.SetPage(kFormAsiba, "1", list);
    for (int i = 0; i < kLines; ++i) {
      for (int p = 2; p <= 13; ++p) list[p].Empty();
      for (int g = 0; g < 3; ++g) {
        const int r = page * kPerPage + i + kLines * g;
        if (r >= n) continue;
        const CAsibaData* row = q.AryAsiba[r];
        list[2 + 4 * g] = Format("%d", r + 1);
        list[3 + 4 * g] = AdjustPointNumBlank(row->Haba, 7, 4, NV);
        list[4 + 4 * g] = AdjustPointNumBlank(row->Takasa, 7, 4, NV);
        list[5 + 4 * g] = AdjustPointNumBlank(row->Menseki, 8, 3, NV);
      }
      out.SetPage(kFormAsiba, "2", list);
    }
  }
  // The total stands in the group of the last row.
  const int onLastPage = n - (pages - 1) * kPerPage;
  const int group = onLastPage <= kLines ? 0 : onLastPage <= 2 * kLines ? 1 : 2;
  for (int g = 0; g < 3; ++g) {
    list[2 + 4 * g] = "計";
    list[3 + 4 * g].Empty();
    list[4 + 4 * g].Empty();
    list[5 + 4 * g] = "－";
  }
  list[5 + 4 * group] = AdjustPointNumBlank(q.GetTotalAsibaArea(), 8, 3, NV);
  out.SetPage(kFormAsiba, "3", list);
}

const CUtiwake* CEstyManager::GetPrintTable() const {
  return m_pGaisanRes ? m_pGaisanRes->GetPrintUtiwake() : nullptr;
}

void CEstyManager::BuildPrintGaisan(CGaisanPrintSink& out, CStringArray& list) {
  if (const CUtiwake* table = GetPrintTable()) PrintGaisanUtiwake(out, list, *table);
}

void CEstyManager::BuildPrintGaisanAsiba(CGaisanPrintSink& out, CStringArray& list) {
  PrintGaisanAsibaSyousai(out, list);
}

void CEstyManager::BuildPrintGaisanDays(CGaisanPrintSink& out, CStringArray& list) {
  const CUtiwake* table = GetPrintTable();
  if (!table) return;
  list.SetSize(20);
  const CJoukenGaisan* j = m_pGaisanRes->GetJoukenGaisan();
  list[18] = j ? CString("暦日換算率：") + GetValueMoji(j->GetKoyomiRate(), 3, NV) : CString();
  PrintGaisanDaysUtiwake(out, list, *table);
}

namespace {
// One job on the print library: the list it lends is the one the section
// printer fills; the forms come from the program's "PrnFiles" folder.
template <class Build>
void RunGaisanPrintJob(CInsAll3& ins, Build build) {
  CStringArray list;
  list.SetSize(20);
  ins.SetStart(&list, plat::ExecutableFolder() + "PrnFiles/");
  CGaisanPrintJob job(ins);
  build(job, list);
  ins.SetEnd();
}
}  // namespace

// With nothing recorded nothing is printed.
void CEstyManager::PrintGaisan(CInsAll3* ins) {
  if (!ins || !GetPrintTable()) return;
  RunGaisanPrintJob(*ins, [this](CGaisanPrintSink& out, CStringArray& list) { BuildPrintGaisan(out, list); });
}

void CEstyManager::PrintGaisanAsiba(CInsAll3* ins) {
  if (!ins || !m_pGaisanRes) return;
  RunGaisanPrintJob(*ins, [this](CGaisanPrintSink& out, CStringArray& list) { BuildPrintGaisanAsiba(out, list); });
}

void CEstyManager::PrintGaisanDays(CInsAll3* ins) {
  if (!ins || !GetPrintTable()) return;
  RunGaisanPrintJob(*ins, [this](CGaisanPrintSink& out, CStringArray& list) { BuildPrintGaisanDays(out, list); });
}
