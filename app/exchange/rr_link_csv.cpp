// The RR method link file: the adopted arrangement of the active case with
// its ranges, member specification, design conditions and member list.
#include "app/application/talusk_app.h"
#include "app/exchange/member_rows.h"
#include "app/exchange/text_export.h"
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
constexpr const char* kNoArrangement = "補強材の配置計算をおこなって、配置決定してください。";
constexpr const char* kNoQuake = "ファイルを出力するには地震時の検討が必要です。";
constexpr const char* kRepeatQuestion =
    "指定すべりではない為、繰返し計算のすべりAの結果を出力します。\nよろしいですか?";
constexpr const char* kRRCannotWrite = "に書き込めませんでした。";

// The specification comes from entry 0 of the arrangement and the hole diameter from member 0, so
// the file carries one row, numbered 1, however many members the list further down holds.
void MemberInformation(xchg::ExportText& out, CHokyoPattern& p) {
  const KikakuPac* spec = p.GetKikakuPacPtr(0);
  const CHokyozai* row0 = p.GetHokyozaiPtr(0);
  out.Line("補強材情報");
  out.Line("No.,材料,呼び径,単位質量w(kg/m),直径d(mm),断面積As(cm2),削孔径D(m),許容引張応力度(常時)σsa(N/mm2),"
           "許容引張応力度(地震)σsa(N/mm2)");
  // With either one missing, the title and column heads stay in the file, followed by a blank line
  // in place of the data row.
  if (!spec || !row0) {
    out.Line();
    return;
  }
  // The same flag goes into both the diameter and the area, so the two columns describe the same
  // bar; the unit mass does not depend on it.
  const int corroded = spec->UseFushoku;
  out << "1," << spec->Zai.m_strName << "," << spec->Kei.m_strName << Format(",%.2f", spec->Kei.m_dW);
  out << Format(",%.1f,%.3f", spec->Kei.Getd(corroded), spec->Kei.GetAs(corroded));
  out << Format(",%.1f", row0->GetSakkou());
  out << Format(",%.1f,%.1f", spec->Zai.GetSigmaSa(0), spec->Zai.GetSigmaSa(1));
  out.Line();
  out.Line();
}

// The NO_VALUE marker is tested before the division, since once scaled it could no longer be
// recognised. It becomes 0, while a result of 1500 is written as 1.500.
double TauP(const CHokyozai& h, int interval) {
  const double v = h.Calc_tauP(0, interval);
  return v == NO_VALUE ? 0.0 : v / 1000.0;
}
}  // namespace

int CTaluskApp::WriteRRLinkCsv(const CString& path) {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c) return 0;
  xchg::ExportText out;
  out.Line("RR工法結果");
  out.Line();
  xchg::RangeLines(out, *c);
  out.Line();
  CHokyoPattern* p = c->GetHkPattern(3);
  // Comes ahead of the size test and the rows below, which read the pattern as this call leaves
  // it.
  if (p) xchg::TakeGoverningFacingRows(*p, *c);
  // Without a pattern, or with an empty one, the file is still written, holding just the title and
  // the ranges.
  if (p && p->GetSize() > 0) {
    MemberInformation(out, *p);
    CStg2Engine* stg2 = c->GetStg2EnginePtr();
    const CHokyozai* row0 = p->GetHokyozaiPtr(0);
    out.Line("補強材条件");
    out.Line(Format("σck,%.1f", stg2->GetKyodo()).c_str());
    out.Line(Format("τc,%.1f", stg2->GetFutyaku(0)).c_str());
    out.Line(Format("τcQ,%.1f", stg2->GetFutyaku(1)).c_str());
    out.Line(Format("Fsa,%.2f", stg2->GetFsa(0)).c_str());
    out.Line(Format("FsaQ,%.2f", stg2->GetFsa(1)).c_str());
    out.Line(Format("τp1,%.3f", row0 ? TauP(*row0, 0) : 0.0).c_str());
    out.Line(Format("τp2,%.3f", row0 ? TauP(*row0, 1) : 0.0).c_str());
    out.Line();
    out.Line("補強材一覧");
    out.Line("No.,配置座標X(m),配置座標Y(m),水平間隔SH(m),打設角度α(°),全長(m),余長(m),Sh,Ss");
    const bool rightUpper = c->IsRightUpper();
    for (int j = 0; j < p->GetSize(); ++j) {
      const CHokyozai* h = p->GetHokyozaiPtr(j);
      // A missing entry is skipped but keeps its number: with entry 1 null, the list runs 1, 3, 4.
      if (!h) continue;
      const CDPoint top = h->GetTopPoint();
      out << Format("%d, %.3f, %.3f, %.3f, %.1f", j + 1, top.x, top.y, h->GetSuiheiKankaku(),
                    xchg::DrivingAngle(rightUpper, *h));
      out << Format(", %.3f, %.3f", h->GetTotalLength(), h->GetYotyoLength());
      out << Format(", %.3f, %.3f", p->Calc_Sh(j, 1, 0, c), p->Calc_Ss(j, 1, 0, c));
      out.Line();
    }
  }
  // The whole text is gathered before the file is touched. A failure is told to the user here, so
  // WriteRRLinkFile can ignore the result.
  if (!xchg::WriteExportText(path, out.Utf8())) {
    AfxMessageBox(path + kRRCannotWrite, MB_OK);
    return 0;
  }
  return 1;
}

void CTaluskApp::WriteRRLinkFile() {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c) return;
  CString reasons;
  // Both requirements are checked before anything is shown, so a case lacking both gets one
  // message with two lines.
  if (!c->GetHkPattern(3)) reasons = kNoArrangement;
  if (!c->IsQuake()) {
    if (!reasons.IsEmpty()) reasons += "\n";
    reasons += kNoQuake;
  }
  if (!reasons.IsEmpty()) {
    AfxMessageBox(reasons, MB_OK);
    return;
  }
  if (c->IsRepeatCase() && AfxMessageBox(kRepeatQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The case name becomes part of the proposed file name, so it is made fit for one before the
  // dialog opens.
  CString name = c->GetName();
  TranslateToSafeFileName(name);
  CFileDialog dlg(FALSE, "csv", CString("RR工法連携ファイル_") + name + ".csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "csvファイル (*.csv)|*.csv||", AfxGetMainWnd());
  if (dlg.DoModal() != IDOK) return;
  WriteRRLinkCsv(dlg.GetPathName());
}
