// The case result CSV of the design-support link: the safety factors of the
// slip surfaces before and after reinforcement, in the check of the adopted
// arrangement and during construction, then the reinforcement ranges, the
// member list, the registered slips and the drilling length per soil.
#include <memory>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/exchange/link_request.h"
#include "app/exchange/member_rows.h"
#include "app/exchange/text_export.h"
#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {

// Carries its own comma, so it stands for one complete empty field.
constexpr const char* kDash = ", －";
constexpr const char* kCannotWrite = "に書き込めませんでした。";

bool Has(double v) { return v != NO_VALUE; }

// The flag is set on failure and not cleared here, so the caller has to initialise it; null is
// accepted.
void TellUnwritten(const CString& name, bool* unwritten) {
  AfxMessageBox(name + kCannotWrite, MB_OK);
  if (unwritten) *unwritten = true;
}

// The stage of the active view is set while the rows are computed and put
// back afterwards.
class StageWhile {
 public:
  // Without a stage manager, both constructor and destructor do nothing.
  StageWhile(CStageManage* manage, int stage) : manage_(manage), old_(manage ? manage->GetStage() : 0) {
    if (manage_) manage_->SetStage(stage);
  }
  ~StageWhile() {
    if (manage_) manage_->SetStage(old_);
  }
  // A copy would put the old stage back a second time.
  StageWhile(const StageWhile&) = delete;
  StageWhile& operator=(const StageWhile&) = delete;

 private:
  CStageManage* manage_;
  int old_;
};

// Index 0 of each array is the normal or temporary condition, index 1 the earthquake.
struct RowInputs {
  CCase* c = nullptr;
  bool repeat = false;
  CHokyoPattern* pattern = nullptr;
  CSpSuberi* slip[2] = {nullptr, nullptr};
  CSpSuberi* check[2] = {nullptr, nullptr};  // the stage-3 slips of the SERAC method
  double fsp[2] = {NO_VALUE, NO_VALUE};
  const char* name[2] = {"常時", "地震時"};
  // Condition numbers for the case's stored results; the first becomes 2 for a temporary case, so
  // it is not the same as the array index.
  int code[2] = {0, 1};
};

// Writes one line of the safety table. Its fields must keep the order and number of the headings
// in WriteCaseResultFile, where designated slips have one column more than repeat ones.
void SafetyRow(xchg::ExportText& out, const RowInputs& in, int q, CRepPointHokyo& point) {
  CCase* c = in.c;
  CSliceList slices;
  if (in.repeat) {
    // The condition is set before the slices are made and the driver runs. A repeat case cuts the
    // slip of this row, a designated one passes no slip.
    c->SetCurABC(q);
    slices.CreateSlice(c, nullptr, nullptr, in.slip[q]);
  } else {
    c->SetCurABC(0);
    slices.CreateSlice(c, nullptr, nullptr, nullptr);
  }
  double fs[2] = {NO_VALUE, NO_VALUE}, pr[2] = {NO_VALUE, NO_VALUE}, fa[2] = {NO_VALUE, NO_VALUE};
  CCalcDriver driver;
  driver.CreateCalc(c);
  // Fills both conditions in one call; this row uses the entry at q.
  driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], in.fsp[0], in.fsp[1], &slices, in.pattern, &fa[0], &fa[1], 2);
  if (in.repeat && in.pattern) in.pattern->PresetAlpha(c);
  // For a designated slip the factor comes from the stored case result under the condition code,
  // not from the calculation above.
  const double before = in.repeat ? fs[q] : c->GetSiteiFs(in.code[q]);
  out << in.name[q] << Format(",%.3f,%.3f,%.3f", before, in.fsp[q], pr[q]);
  out << (in.pattern && Has(fa[q]) ? Format(",%.3f", fa[q]) : CString(kDash));

  // The check of the adopted arrangement on the slips of stage 3.
  CSpSuberi* t = nullptr;
  int number = 0;
  if (in.pattern && in.check[q]) {
    t = in.check[q];
    number = 4 + q;
  } else if (in.pattern && q == 1 && in.check[0]) {
    // The earthquake row falls back to the normal slip. The number changes with it to 4, since
    // slip and number are passed to the engine as a pair.
    t = in.check[0];
    number = 4;
  }
  CRepEngine* engine = c->GetStg3RepEng();
  if (t && engine) {
    engine->KeisanSinglePoint(&point, t, c, in.pattern, 3, number);
    out << Format(",%.3f", point.GetFsAfter(q));
    if (!in.repeat) out << Format(",%.3f", point.GetFs(q));
  } else {
    // One dash for each value the other branch would write, so that the construction columns stay
    // in place.
    out << kDash;
    if (!in.repeat) out << kDash;
  }

  // During construction: the normal model only.
  CStg4Engine* stg4 = c->GetStg4EnginePtr();
  const int cur = stg4->GetCurSyousa();
  // The range tests come first, so an index outside the modes does not reach IsResultEmpty.
  const bool empty = cur < 0 || cur >= CStg4Engine::MODE_COUNT || stg4->IsResultEmpty(cur);
  if (q == 1 || empty) {
    out << ", －, －, －";
  } else {
    out << Format(",%.3f,%.3f", stg4->GetPfs(), stg4->GetMinFs(cur)) << (stg4->GetKasetu() ? ",仮設" : ",常時");
  }
  out.Line();
}

// Lists the geometry of the stage-1 slips, as arcs or as lines. Without an engine not even the
// headings are written; a missing slip just drops its row.
void SlipBlock(xchg::ExportText& out, const RowInputs& in, CRepPointHokyo& point) {
  CCase* c = in.c;
  CRepEngine* engine = c->GetStg1RepEng();
  if (!engine) return;
  out.Line();
  const bool arcs = c->IsRepeatEnkoCase();
  if (arcs) {
    out.Line("すべり円弧");
    out.Line("モデル,中心X(m),中心Y(m),半径r(m),始点X(m),始点Y(m),終点X(m),終点Y(m),");
  } else {
    out.Line("すべり直線");
    out.Line("モデル,末端X(m),末端Y(m),中点X(m),中点Y(m),頭部X(m),頭部Y(m),");
  }
  for (int q = 0; q < 2; ++q) {
    CSpSuberi* slip = in.slip[q];
    if (!slip) continue;
    // Must run before the centre and radius are read, since point is reused from the rows before.
    engine->KeisanSinglePoint(&point, slip, c, in.pattern, 1, q);
    out << in.name[q];
    if (arcs) {
      const CDPoint centre = point.GetPoint();
      out << Format(",%.3f,%.3f,%.3f", centre.x, centre.y, point.GetRadius());
      // The work object is owned here and freed after each row; if none is made, default points
      // are printed.
      std::unique_ptr<CSpSuberiWork> work(slip->CreateDrawObj());
      const CDPoint start = work ? work->Left() : CDPoint();
      const CDPoint end = work ? work->Right() : CDPoint();
      out << Format(",%.3f,%.3f,%.3f,%.3f", start.x, start.y, end.x, end.y);
    } else {
      // The bend of two lines is the middle point; one line has none.
      const CSuberiLineInfo& li = slip->m_lineInfo;
      const CDPoint& middle = li.BendPoint();
      const CDPoint& head = li.HeadPoint();
      out << Format(",%.3f,%.3f", li.m_pt1.x, li.m_pt1.y);
      out << (Has(middle.x) ? Format(",%.3f,%.3f", middle.x, middle.y) : CString(",－,－"));
      out << Format(",%.3f,%.3f", head.x, head.y);
    }
    out.Line();
  }
}

// Lists the drilled length in each stratum for every member. s is the number of the slip whose
// intervals are read.
void DrillingBlock(xchg::ExportText& out, CCase* c, CHokyoPattern* p, int s) {
  out.Line();
  out.Line("土質ごとの削孔長");
  for (int j = 0; j < p->GetSize(); ++j) {
    CHokyozai* h = p->GetHokyozaiPtr(j);
    out << Format("補強材No.%d,LB(m)", j + 1);
    out.Line();
    // Tested after the heading is written, so an empty place keeps its number in the list.
    if (!h) continue;
    const int n = h->GetKukanSize(s);
    for (int k = 0; k < n; ++k) {
      const CHkKukan* kukan = h->GetKukanObj(s, k);
      // An interval with stratum -1 belongs to no soil and gets no line.
      if (!kukan || kukan->m_nTiso == -1) continue;
      double length = h->GetKukanLength(s, k, false);
      // The next interval in the same stratum is one length with this one.
      if (k + 1 < n) {
        const CHkKukan* next = h->GetKukanObj(s, k + 1);
        if (next && next->m_nTiso == kukan->m_nTiso) {
          length += h->GetKukanLength(s, k + 1, false);
          // Skips the interval just added, so it is not listed again: lengths of 1.2 and 0.8 in
          // one soil followed by 2.0 in another give two lines of 2.000.
          ++k;
        }
      }
      // The interval's stratum number is the index of the polygon. If no polygon is found, the
      // length is still written, with an empty name.
      auto* poly = dynamic_cast<CSpTisoPoly*>(c->GetShape(SHAPE_STRATUM_POLY, kukan->m_nTiso));
      out << (poly ? poly->GetPropString(TISO_PROP_NAME) : CString()) << Format(",%.3f", length);
      out.Line();
    }
  }
}

}  // namespace

// Returns 1 when the full result was written. The 0 covers an unsuitable slot or case, a case
// without results and a failed write; unwritten tells the last apart.
int CTaluskApp::WriteCaseResultFile(int slot, bool* unwritten) {
  // Must precede the access to m_link.result[slot].
  if (slot < 0 || slot >= xchg::LinkState::kSlots) return 0;
  if (m_link.folder.IsEmpty() || m_link.result[slot].IsEmpty()) return 0;
  CCase* c = m_caseArray.GetCase(slot);
  if (!c || c->GetKohoType() != 3) return 0;

  CTaluskDoc* doc = GetActiveDocument();
  CStageManage* manage = doc ? doc->GetStageManage() : nullptr;
  // The stage the user is in, read before StageWhile changes it; it decides which blocks follow
  // the safety table.
  const int stage = manage ? manage->GetStage() : 0;
  CStg1Engine* stg1 = c->GetStg1EnginePtr();
  RowInputs in;
  in.c = c;
  in.repeat = stg1->IsRepeat() != 0;
  const int model = c->IsKasetu() ? 2 : 0;
  in.code[0] = model;
  if (model == 2) in.name[0] = "仮設";

  const CString path = LinkFile(m_link.result[slot]);
  xchg::ExportText out;
  out.Line("SERAC結果");
  const bool nothing = in.repeat ? stg1->IsResultEmptyEnko() : !Has(c->GetSiteiPr(model));
  // A case not yet calculated still gets a file, holding just the title line.
  if (nothing) {
    if (!xchg::WriteExportText(path, out.Utf8())) TellUnwritten(m_link.result[slot], unwritten);
    return 0;
  }
  if (in.repeat) {
    out.Line("安全率(繰り返しすべり)");
    out.Line("モデル,補強前安全率Fs,計画安全率Fsp,必要抑止力Pr,補強後安全率Fs,補強後照査安全率Fs,"
             "施工時計画安全率Fsp,施工時安全率Fs,施工モデル");
  } else {
    out.Line("安全率(指定すべり)");
    out.Line("モデル,補強前安全率Fs,計画安全率Fsp,必要抑止力Pr,補強後安全率Fs,補強後照査安全率Fs,"
             "補強前照査安全率Fs,施工時計画安全率Fsp,施工時安全率Fs,施工モデル");
  }
  in.slip[0] = c->GetSuberiST1(0);
  in.slip[1] = c->GetSuberiST1(1);
  in.pattern = c->GetHkPattern(3);
  // Done before the pattern goes into any of the calculations below.
  if (in.pattern) xchg::TakeGoverningFacingRows(*in.pattern, *c);
  in.check[0] = c->GetSuberiST3(4);
  in.check[1] = c->GetSuberiST3(5);
  in.fsp[0] = c->GetPFs(model);
  in.fsp[1] = c->GetPFs(1);
  // The earthquake row appears if that condition is switched on in the case.
  const int models = c->GetKentouNQK(2) == 1 ? 2 : 1;
  CRepPointHokyo point;
  {
    // The braces limit the change to the safety rows; the view's stage is back before the next
    // block.
    StageWhile at2(manage, 2);
    for (int q = 0; q < models; ++q) {
      // Applies to repeat cases; a designated slip is calculated without an entry in slip.
      if (in.repeat && !in.slip[q]) continue;
      SafetyRow(out, in, q, point);
    }
  }

  if (stage == 2 || stage == 3) {
    out.Line();
    xchg::RangeLines(out, *c);
    out.Line();
    out.Line("補強材一覧");
    out.Line("No.,範囲,呼び径,削孔径D(m),配置座標X(m),配置座標Y(m),打設角度α(°),全長(m),パネル高(mm),水平間隔(mm),"
             "パネル厚(mm)");
    if (in.pattern) xchg::MemberRows(out, *c, *in.pattern);
  }
  if (stg1->IsRepeat() == 1 && (in.slip[0] || in.slip[1])) SlipBlock(out, in, point);
  if ((stage == 2 || stage == 3) && in.pattern) {
    int s = 0;
    // Slip numbers as used elsewhere here: 0 and 1 for the stage-1 slips, 4 and 5 for those of the
    // check. A repeat case in stage 2 with just an earthquake slip gives 1.
    if (stage == 2) s = in.repeat && !in.slip[0] ? 1 : 0;
    if (stage == 3) s = in.check[0] ? 4 : 5;
    DrillingBlock(out, c, in.pattern, s);
  }
  // The text is gathered in memory and written in one go.
  if (!xchg::WriteExportText(path, out.Utf8())) {
    TellUnwritten(m_link.result[slot], unwritten);
    return 0;
  }
  return 1;
}
