// The stage-2 arrangement list: one landscape table per model pass, one row
// per trial pattern of the design run, with the safety factors before and
// after reinforcement, the facing size and, when asked for, the rough
// construction cost and the construction days.
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/report_text.h"
#include "stage/report/trial_cost_text.h"

namespace {

// The list template by the facing check, the estimate and day columns and
// the SERAC method.
const char* St203Template(bool facing, bool esty, bool days, bool serac) {
  if (facing) {
    // There is no SERAC template with day columns, and none is needed: the caller clears days for
    // SERAC, and also whenever esty is off.
    if (esty && days) return "Ichiran_Esty_Days.gfm";
    if (esty) return serac ? "Ichiran_SVL_Esty.gfm" : "Ichiran_Esty.gfm";
    return serac ? "Ichiran_SVL.gfm" : "Ichiran.gfm";
  }
  if (esty && days) return "st2_03esty_days.gfm";
  if (esty) return serac ? "st2_03_SVL_esty.gfm" : "st2_03esty.gfm";
  return serac ? "st2_03_SVL.gfm" : "st2_03.gfm";
}

}  // namespace

// Builds one table for each model pass. The template, the columns and the form parts are settled
// once at the top; each pass then prints its Fs before reinforcement and walks the trial patterns,
// closing the table at every page end.
void CStage2::SetInsatu2_3() {
  if (!m_pInsAll || !m_pCase) return;
  CStg2Engine* engine = m_pCase->GetStg2EnginePtr();
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  const int koho = m_pCase->GetKohoType();
  const bool serac = koho == 3;
  const bool esty = CStageManage::GetPrnForm(2, 13) == 1 && CanPrint(13);
  // The day columns follow their own tick ("施工日数を表示") as the estimate
  // columns follow theirs.
  const bool days = esty && CStageManage::GetPrnForm(2, 20) == 1 && CanPrint(20) && !serac;
  // With rule 4 there is one horizontal spacing and one row count for the pattern, so these rows
  // are filled like those of the other methods.
  const bool seracK = serac && engine->GetIncident()->SeracRule == 4;
  const bool facing = m_pCase->IsHanCalc(2, 0) != 0;
  CString form = St203Template(facing, esty, days, serac);
  if (facing) SetPrintStr(25, m_pCase->GetHanManager()->m_JoukenCalc.GetHanNameFull());

  // Registered arcs in A, B, C order, or the specified slip.
  int f[3] = {0, 0, 0};
  int arcs[3] = {0, 1, 2};
  int count = 1;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  if (repeat) {
    // The registered arcs are packed to the front of arcs. With A and C registered, arcs starts 0,
    // 2 and count is 2, so the second column shows C. count must agree with the flags in f.
    count = stg1->GetEnkoSizeABC(&f[0], &f[1], &f[2]);
    int n = 0;
    for (int a = 0; a < 3; ++a)
      if (f[a]) arcs[n++] = a;
  }
  CString names[3] = {slideName0(0), slideName0(1), slideName0(2)};
  static const char* const kHead[4] = {"", "1", "4", "7"};
  static const char* const kRow[4] = {"", "2", "5", "8"};
  // Each table's closing rule is as wide as the table.
  const char* kClose[4] = {"", "13", "14", "9"};
  CString head[4], row[4];
  for (int i = 1; i <= 3; ++i) head[i] = kHead[i], row[i] = kRow[i];
  if (serac) {
    SetPrintStr(30, "n1(0.9m)");
    SetPrintStr(31, "n2(1.8m)");
    SetPrintStr(32, "(0.9m)");
    SetPrintStr(33, "(1.8m)");
    if (seracK) {
      // Index 1 takes over the three-column parts because SERAC reads index 1 below. This must
      // happen before the length block is appended, or head[1] would receive it twice.
      head[1] = head[3], row[1] = row[3], kClose[1] = kClose[3];
      const double v = engine->GetIncident()->SeracNini.x;
      // Spacings of 0.9 and 1.8 keep the standard headings. A value such as 1.2 replaces them with
      // "n(1.20m)" and "1.20m".
      if (v != 1.8 && v != 0.9) {
        SetPrintStr(30, "n(" + FixedStr(v, 2) + "m)");
        SetPrintStr(32, FixedStr(v, 2) + "m");
        SetPrintStr(31, "n2(1.8m)");
        SetPrintStr(33, "1.80m");
      }
    }
  } else if (koho == 6) {
    names[0] = "指定すべり";
    // This replaces the template chosen earlier, so the facing templates are not used for this
    // method.
    form = esty ? "st2_03esty.gfm" : "st2_03.gfm";
    count = 1;
  } else if (koho == 8) {
    kClose[3] = "10";
  }
  // The length mode decides the second head block: two arcs with mode 0 give "4,11".
  for (int i = 1; i <= 3; ++i) head[i] += engine->NagasaMode == 0 ? ",11" : ",12";
  // The head, row and closing tables are filled for 1 to 3 arcs, so any other count prints
  // nothing.
  if (count < 1 || count > 3) return;

  const ModelPasses passes = GetModelPasses();
  bool firstTable = true;
  for (int p = passes.first; p < passes.end; ++p) {
    // For SERAC, arc A belongs to pass 0 and arc B to pass 1; a pass whose arc is not registered
    // has no table.
    if (serac && repeat && ((p == 0 && !f[0]) || (p == 1 && !f[1]))) continue;
    const int m = passes.model[p];
    // firstTable is tested instead of p because passes may be skipped, and a skipped first pass
    // must not cause a page change.
    if (!firstTable) KaiPage(true);
    firstTable = false;
    SetPrintValue(0, m_pCase->GetPFs(m), 6, 14);
    SetPrintStr(17, ModelLabel(m));
    m_pInsAll->SetPage(form, 1, "0");
    PrintGyokan(2);

    // The safety factors before reinforcement and the arcs of the columns.
    int columns[3] = {0, 0, 0};
    int c = count;
    // Names and factors of all three columns are cleared, so a table with fewer arcs leaves the
    // others blank.
    for (int k = 1; k <= 3; ++k) SetPrintStr(k, ""), SetPrintStr(k + 3, "");
    if (!repeat) {
      c = 1;
      SetPrintStr(1, koho == 6 ? names[0] : CString("指定すべり"));
      SetPrintValue(4, m_pCase->GetSiteiFs(m), 7, 13);
    } else if (serac) {
      c = 1;
      // columns translates a table column into the arc number that GetFs expects. For SERAC this
      // is the pass number, and a specified slip keeps 0.
      columns[0] = p;
      SetPrintStr(1, names[p]);
      SetPrintValue(4, m_pCase->GetRegFs(m, p), 3 + CUnitFilter::ValidDigit(13), 13);
    } else {
      for (int k = 0; k < c; ++k) {
        columns[k] = arcs[k];
        SetPrintStr(1 + k, koho == 6 && k == 0 ? names[0] : names[arcs[k]]);
        SetPrintValue(4 + k, m_pCase->GetRegFs(m, arcs[k]), 7, 13);
      }
    }
    const CString& hb = serac ? head[1] : head[c];
    const CString& rb = serac ? row[1] : row[c];
    const char* cb = serac ? kClose[1] : kClose[c];
    m_pInsAll->SetPage(form, 1, hb);

    // The closing rule carries the note of the mark "※4" only under a page
    // whose rows carry it.
    // A page whose rows read "未算定" says why under its closing rule.
    bool marked = false, unpriced = false;
    auto close = [&]() {
      // The suffix "n" picks the closing part without the note: "13" becomes "13n" when the facing
      // is checked but no row was marked. Without a facing check the plain part is used.
      m_pInsAll->SetPage(form, 1, facing && !marked ? CString(cb) + "n" : CString(cb));
      if (unpriced) m_pInsAll->SetPage(report::kNotEstimatedNoteForm, 1, "1");
      // Both flags describe one page and start again for the next.
      marked = unpriced = false;
    };
    CHokyoResArray list;
    engine->GetResultOutFs(m_pCase, &list);
    for (int r = 0; r < list.GetSize(); ++r) {
      CHokyoPattern* pt = list.GetHokyoPtn(r);
      if (!pt) continue;
      if (CheckPrintBottomOver(1500)) {
        // Closing comes before the page change and before this row sets its flags, so that the
        // notes match the rows above them.
        close();
        NewPage(1, 0, true);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, hb);
      }
      // The number is the position in the result list, so a skipped null entry leaves a gap.
      SetPrintStr(7, ::Format("%d", r + 1));
      SetPrintStr(23, pt->GetRegist() ? "○" : "");
      const KikakuPac* spec = pt->GetKikakuPacPtr(0);
      SetPrintStr(8, spec ? spec->Zai.m_strName : CString());
      SetPrintStr(9, spec ? spec->Kei.m_strName : CString());
      SetPrintValue(10, pt->GetTateKankaku(), 5, 38);
      if (serac && !seracK) {
        CStringArray info;
        pt->GetSuiheiKankakuInfo(m_pCase, koho, engine->GetIncident()->SeracRule, &info);
        // The texts for the two spacings are entries 3 and 4 of info; a shorter array gives an
        // empty column.
        SetPrintStr(11, info.GetSize() > 3 ? info.GetAt(3) : CString());
        SetPrintStr(13, info.GetSize() > 4 ? info.GetAt(4) : CString());
      } else {
        SetPrintValue(11, pt->GetSuiheiKankaku(), 5, 38);
        SetPrintValueInt(13, pt->GetDansuu(), 2, 0);
      }
      // A pattern without an angle of its own (perpendicular to the face).
      if (pt->GetKakudo() == NO_VALUE)
        SetPrintStr(12, "－  ");
      else
        SetPrintValue(12, pt->GetKakudo(), 6, 39);
      SetPrintValue(22, pt->GetLengthMax(), 5, 64);
      // p selects the state and columns[k] the arc, in the same order as the factors before
      // reinforcement in the head.
      for (int k = 0; k < c; ++k) SetPrintValue(14 + k, pt->GetFs(p, columns[k]), 7, 13);
      SetPrintValue(18, pt->GetSigmaLB(), 9, 57);

      CString size;
      if (facing) {
        size = pt->GetHanSizeNameMax();
        if (koho == 9 && size == "Td なし") size = "To なし";
        if (serac) {
          CStringArray info;
          pt->GetSuiheiKankakuInfo(m_pCase, koho, engine->GetIncident()->SeracRule, &info);
          SetPrintStr(20, info.GetSize() > 2 ? info.GetAt(2) : CString());
        } else {
          SetPrintStr(20, size);
        }
        // The mark says that the facing sizes within one pattern differ. It is left out for SERAC,
        // which prints another text in this column, and for "OUT", where there is no size to
        // qualify.
        const bool differs = !serac && size != "OUT" && !pt->IsHanSame();
        SetPrintStr(21, differs ? CString("※4") : CString());
        marked = marked || differs;
      }
      // size is filled just under a facing check, so without one a pattern does not count as out
      // here.
      const bool out = size == "OUT";
      if (esty && pt->IsGaisan()) {
        SetPrintStr(26, report::TrialEstimateText(*pt, 0, false, out, "－"));
        SetPrintStr(27, report::TrialEstimateText(*pt, 1, false, out, "－"));
        SetPrintStr(19, report::TrialEstimateText(*pt, -1, false, out, "－"));
        // The flag gathers over the rows of a page: a single row without an estimate is enough for
        // the note under the table.
        unpriced = unpriced || report::TrialNotEstimated(*pt, false);
      }
      if (days && pt->IsGaisan()) {
        SetPrintStr(28, report::TrialEstimateText(*pt, 0, true, out, "－"));
        SetPrintStr(29, report::TrialEstimateText(*pt, 1, true, out, "－"));
        // Slot 30 also carries a SERAC column heading. The two uses do not meet because days is
        // false for SERAC.
        SetPrintStr(30, report::TrialEstimateText(*pt, -1, true, out, "－"));
        unpriced = unpriced || report::TrialNotEstimated(*pt, true);
      }
      m_pInsAll->SetPage(form, 1, rb);
    }
    // Closes the last page; an empty result list still gets its closing rule under the head.
    close();
  }
}
