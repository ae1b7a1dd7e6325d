// The stage-2 result list as the result dialog shows it and puts on the
// clipboard: the arrangements picked by the filters and sorted by the keys,
// and their tab-separated text.
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/fs_tally.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"

// Selects the arrangements of ResultArray to show and turns them into tab-separated text.
// GetStrResult builds two header lines, has GetResultOutFs fill a local list, and writes one line
// for each arrangement in it. GetResultOutFs empties the list it is given, applies the two
// filters, with registered arrangements exempt from both, and sorts what is left by the three
// keys. The list holds borrowed pointers to arrangements that ResultArray keeps, so GetStrResult
// empties it before it goes out of scope. Without a ResultArray the text is the headers alone.
void CStg2Engine::GetResultOutFs(CCase* /*c*/, CHokyoResArray* out) {
  if (!out) return;
  out->RemoveAll();
  if (!ResultArray) return;
  CCase* own = GetCasePtr();
  const bool filter = ResultFilterFs || ResultFilterHan;
  for (int i = 0; i < ResultArray->GetSize(); ++i) {
    CHokyoPattern* p = ResultArray->GetHokyoPtn(i);
    if (!p) continue;
    bool show = true;
    if (filter && !p->GetRegist()) {
      // Hidden as OUT only where an Fs was judged against a planned
      // factor: without an Fsp nothing is OUT (its Fs shows black).
      if (ResultFilterFs && (!own || TallyFs(*p, own).Out())) show = false;
      if (ResultFilterHan && !p->IsHanOK()) show = false;
    }
    if (show) out->Add(p);
  }
  out->SortCalcResult(SortKey[0], SortKey[1], SortKey[2]);
}

namespace {

// The tab belongs to the cell even when the value is missing, so an empty cell does not shift the
// columns after it.
CString Cell2(double v) { return v == NO_VALUE ? CString("\t") : Format("%.2lf\t", v); }

}  // namespace

// The flags choose the header columns here and the row cells further down, so a column added in
// one place needs its partner in the other. With both repeat and quake set, for example, six Fs
// headings match the two runs of three Fs cells.
CString CStg2Engine::GetStrResult(int quake, int repeat, int line, int facing, int days) {
  CString a = "登録\t補強材\t\tトライアル条件\t\t\t\t\t\t";
  CString b = "\t材料名\t呼び径\t縦間隔 SV(m)\t水平間隔 SH(m)\t施工段数 n(段)\t打設角度 α(°)\t長さ条件 (m)\t全長 L(m)\t";
  if (repeat) {
    const char* three = line ? "直線A\t直線B\t直線C\t" : "円弧A\t円弧B\t円弧C\t";
    if (quake) {
      a += "補強後安全率(常時) Fs\t\t\t補強後安全率(地震時) Fs\t\t\t";
      b += three;
      b += three;
    } else {
      a += "補強後安全率 Fs\t\t\t";
      b += three;
    }
  } else if (quake) {
    a += "補強後安全率(常時) Fs\t補強後安全率(地震時) Fs\t";
    b += "指定すべり\t指定すべり\t";
  } else {
    a += "補強後安全率 Fs\t";
    b += "指定すべり\t";
  }
  if (facing) {
    a += "のり面工\t施工10m当たり\t\t\t\t\t\t\n";
    b += "寸法(mm)\t総削孔長 ΣLB(m)\t鉄筋挿入 工費(円)\tのり面工 工費(円)\t概算工事費 合計(円)\t 鉄筋挿入 日数(日)\tのり面工 "
         "日数(日)\t施工日数 合計(日)\n";
  } else {
    a += "施工10m当たり\t\t\n";
    b += "総削孔長 ΣLB(m)\t鉄筋挿入 工費(円)\t鉄筋挿入 日数(日)\n";
  }
  CString text = a + b;
  if (!ResultArray) return text;
  CHokyoResArray out;
  GetResultOutFs(GetCasePtr(), &out);
  // Builds a format string from the number of digits in use: with 3 digits the result is "%.3lf"
  // followed by a tab, which the fs lambda then applies to each safety factor.
  const CString F = Format("%%.%dlf\t", CUnitFilter::ValidDigit(13));
  auto fs = [&F](double v) { return v == NO_VALUE ? CString("\t") : Format(F.c_str(), v); };
  for (int i = 0; i < out.GetSize(); ++i) {
    CHokyoPattern* p = out.GetHokyoPtn(i);
    if (!p) continue;
    CString row = p->GetRegist() ? "○" : "";
    const KikakuPac* spec = p->GetKikakuPacPtr(0);
    row += "\t";
    row += spec ? spec->Zai.m_strName : CString();
    row += "\t";
    row += spec ? spec->Kei.m_strName : CString();
    row += "\t";
    row += Format("%.2lf\t%.2lf\t%d\t", p->GetTateKankaku(), p->GetSuiheiKankaku(), p->GetDansuu());
    // A missing angle is written as a dash, unlike the other missing numbers, which leave their
    // cell empty.
    row += p->GetKakudo() == NO_VALUE ? CString("-\t") : Format("%.2lf\t", p->GetKakudo());
    row += Cell2(p->GetKentouL());
    row += Cell2(p->GetLengthMax());
    if (repeat) {
      for (int k = 0; k < 3; ++k) row += fs(p->GetFs(0, k));
      if (quake)
        for (int k = 0; k < 3; ++k) row += fs(p->GetFs(1, k));
    } else {
      row += fs(p->GetFs(0, 0));
      if (quake) row += fs(p->GetFs(1, 0));
    }
    const CString S = p->GetSigmaLB() == NO_VALUE ? CString() : Format("%.3lf", p->GetSigmaLB());
    const bool withDays = days && p->IsDays();
    if (facing) {
      const CString size = p->GetHanSizeNameMax();
      // Within this branch the name means a flag, not the list declared above. When the facing
      // size is OUT, the facing and total columns show dashes, while the reinforcement's own cost
      // and days are still written.
      const bool out = size == "OUT";
      row += size + "\t" + S;
      if (!p->IsGaisan()) {
        row += "\t";
      } else {
        row += "\t";
        // A total of −1 is tested before the error state, so such an estimate leaves blank cells
        // and the error word appears only once a total exists.
        if (p->GetGoukei(-1) == -1)
          row += "\t\t";
        else if (p->CheckGaisanErr())
          row += "エラー\tエラー\tエラー";
        else
          row += p->GetGoukeiMoji(0) + "\t" + (out ? CString("－\t－") : p->GetGoukeiMoji(1) + "\t" + p->GetGoukeiMoji(-1));
      }
      if (withDays) {
        row += "\t";
        if (p->CheckGaisanDaysErr())
          row += "エラー\tエラー\tエラー\n";
        else
          row += p->GetKoyomiGoukeiMoji(0) + "\t" +
                 (out ? CString("－\t－\n") : p->GetKoyomiGoukeiMoji(1) + "\t" + p->GetKoyomiGoukeiMoji(-1) + "\n");
      } else {
        row += "\n";
      }
    } else {
      // Without a facing there is a single cost column and a single days column, both from index
      // 0, the same index as the reinforcement columns in the branch above.
      row += S;
      if (!p->IsGaisan())
        row += "\t";
      else if (p->GetGoukei(-1) == -1)
        row += "\t";
      else if (p->CheckGaisanErr())
        row += "\tエラー";
      else
        row += "\t" + p->GetGoukeiMoji(0);
      // Days appear only when the caller asks for them and the arrangement has them. Either way
      // this step writes the line break that ends the row.
      if (withDays)
        row += p->CheckGaisanDaysErr() ? CString("\tエラー\n") : "\t" + p->GetKoyomiGoukeiMoji(0) + "\n";
      else
        row += "\n";
    }
    text += row;
  }
  // The list only borrows the arrangements.
  out.RemoveAll();
  return text;
}
