// The case's side of the estimate and of the facing check: it fills the
// estimate conditions from its strata and the stage-2 specifications, checks
// both condition sets before a stage-2 calculation, opens the managers'
// dialogs with its own context, freezes both condition sets for a
// calculation, builds the terrain the facing dialogs show, detects facing
// kinds that older files may hold and prints the facing reports and the
// estimate.
#include <algorithm>
#include <memory>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "estimate/model/tanka_kouzai.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"

namespace {

constexpr int kPrintListSize = 550;

const char kNoPattern[] = "補強材配置が決定されていません。";
const char kNoFacingCheck[] = "この補強材配置結果は、のり面工の計算をしていません。";

// One specification of the stage-2 walk as the estimate reads it.
struct SpecItem {
  CString kind;
  CString material;
  CString diameter;
  double drillHole = NO_VALUE;  // mm
  CTankaKouzai price;           // its KouzaiType is the member type
};

// The next specification of the stage-2 walk; accepted tells whether the
// arrangement calculation can use it.
bool NextSpec(CStg2Engine& engine, CKikaku* specs, CPartsPeculiar* parts, SpecItem& item, bool& accepted) {
  KikakuPac pack;
  if (!engine.GetNextKikaku(specs, parts, &pack)) return false;
  accepted = engine.IsAbleToCalc(&pack);
  item.kind = pack.Syu.m_strName;
  item.material = pack.Zai.m_strName;
  item.diameter = pack.Kei.m_strName;
  item.drillHole = pack.Kei.m_dSakkou;
  item.price = pack.Kei.m_TankaKouzai;
  return true;
}

// The stratum polygons of a ground line; null when the shape is none or has
// no polygons.
CShapeArray* PolygonsOf(CShape* shape) {
  auto* ground = dynamic_cast<CSpTikei*>(shape);
  return ground ? ground->GetPolyArray() : nullptr;
}

// Lends the stage-2 μ to the first facing-condition set for the lifetime of
// the object; the set's own μ is put back afterwards, whatever happened to it.
class LentMyu {
 public:
  LentMyu(CHanJouken& conditions, double myu) : m_conditions(conditions), m_saved(conditions.m_dMyu) {
    m_conditions.m_dMyu = myu;
  }
  ~LentMyu() { m_conditions.m_dMyu = m_saved; }
  LentMyu(const LentMyu&) = delete;
  LentMyu& operator=(const LentMyu&) = delete;

 private:
  CHanJouken& m_conditions;
  double m_saved;
};

}  // namespace

// ---- Estimate ----

int CCase::JoukenGaisanDlgShow(CKikaku* specs, CPartsPeculiar* parts) {
  int sources[7];
  SetSyuttenDList(sources);
  SetJoukenGaisanData(specs, parts);
  const int result = m_esty.JoukenGaisanDlgShow(m_syuttenD, sources);
  if (result == 1) {
    // The soil classes chosen in the dialog go back to the strata.
    CShapeArray* polygons = GetTisoPolyArray();
    const CJoukenGaisan& conditions = m_esty.GetJoukenGaisan();
    const int n = polygons ? std::min(polygons->GetSize(), conditions.AryDositu.GetSize()) : 0;
    for (int i = 0; i < n; ++i) {
      auto* poly = dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i));
      const CGaisanDosituData* row = conditions.AryDositu.GetAt(i);
      if (poly && row) poly->GetPropPtr()->m_estClass = row->DosituKubun;
    }
    CopyTisoPropToPlan();
  }
  return result;
}

void CCase::SetJoukenGaisanData(CKikaku* specs, CPartsPeculiar* parts) {
  CJoukenGaisan& conditions = m_esty.GetJoukenGaisan();
  CShapeArray* polygons = GetTisoPolyArray();
  conditions.RemoveAllDositu();
  conditions.RemoveAllKouzai();
  for (int i = 0; polygons && i < polygons->GetSize(); ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i));
    if (!poly) continue;
    CGaisanDosituData row;
    row.PropName = poly->GetPropString(TISO_PROP_NAME);
    row.PropText = poly->GetPropString(TISO_PROP_SOIL_NAME);
    row.PropColor = poly->GetPropColor();
    row.DosituKubun = poly->GetPropInt(TISO_PROP_EST_CLASS);
    conditions.AddDositu(row);
  }

  m_stg2.ResetKikakuCount();
  const bool selected = m_stg2.GetSakukouSelect() != 0;
  double common = NO_VALUE;
  bool differ = false;
  bool first = true;
  SpecItem item;
  bool accepted = false;
  while (NextSpec(m_stg2, specs, parts, item, accepted) && accepted) {
    CGaisanKouzaiData row;
    row.SyubetuName = item.kind;
    row.ZaiName = item.material;
    row.KeiName = item.diameter;
    row.Kouzai = item.price;
    conditions.AddKouzai(row);
    if (!selected) {
      if (first)
        common = item.drillHole;
      else if (item.drillHole != common)
        differ = true;
    }
    first = false;
  }

  if (selected)
    m_esty.SetSakkou(1, m_stg2.GetSakukouVal());
  else if (!differ)
    m_esty.SetSakkou(1, common);
  else
    m_esty.SetSakkou(0, NO_VALUE);
}

int CCase::CheckGaisanJouken(CKikaku* specs) {
  CJoukenGaisan& conditions = m_esty.GetJoukenGaisan();
  const int standard = conditions.SekisanKijun;

  // The standards that price by soil class need one for every stratum.
  const bool needsClass = standard == 2 || standard == 4 || standard == 6 || standard == 8 || standard == 9 ||
                          (standard == 1 && conditions.KikaiKensetusyou != 0) ||
                          (standard == 3 && conditions.KikaiDobokuTanka != 0) ||
                          (standard == 7 && conditions.KikaiUtn < 2);
  if (needsClass) {
    for (int i = 0; CShape* shape = GetShape(SHAPE_STRATUM_POLY, i); ++i) {
      auto* poly = dynamic_cast<CSpTisoPoly*>(shape);
      if (poly && poly->GetPropInt(TISO_PROP_EST_CLASS) == -1) {
        AfxMessageBox("積算用土質分類が設定されていません。\n概算工事費の[条件の設定］ボタンを押して設定してください。", MB_OK);
        return 0;
      }
    }
  }

  m_stg2.ResetKikakuCount();
  const bool selected = m_stg2.GetSakukouSelect() != 0;
  CString notCovered;
  double common = NO_VALUE;
  bool first = true;
  SpecItem item;
  bool accepted = false;
  while (NextSpec(m_stg2, specs, nullptr, item, accepted)) {
    if (!accepted) return 0;
    notCovered += m_esty.CheckKouzaiType(item.diameter, item.price.KouzaiType);
    if (first) {
      common = item.drillHole;
    } else if (item.drillHole != common && !selected) {
      AfxMessageBox(CString("計算対象となっている補強材の削孔径が異なっているため概算工事費をもとめることができません。") +
                        "\n補強材の設定画面で削孔径を同じ数値にしてください。",
                    MB_OK);
      return 0;
    }
    first = false;
  }
  if (!notCovered.IsEmpty())
    return AfxMessageBox(notCovered + "\nこのまま計算しても概算工事費は空白となりますがよろしいですか？", MB_YESNO) == IDYES
               ? 1
               : 0;

  m_esty.SetSakkou(1, selected ? m_stg2.GetSakukouVal() : common);
  if (conditions.KapplerPitch == NO_VALUE && standard != 4) {
    AfxMessageBox("カップラーピッチが入力されていません。\n概算工事費を算出するためカップラーピッチを入力してください。", MB_OK);
    return 0;
  }
  if (conditions.SpacerPitch == NO_VALUE && standard != 4 && standard != 6) {
    AfxMessageBox("スペーサーピッチが入力されていません。\n概算工事費を算出するためスペーサーピッチを入力してください。", MB_OK);
    return 0;
  }
  if (!conditions.CheckIsetu()) {
    AfxMessageBox("移設工の１回当たりの施工延長が入力されていません。。\n概算工事費を算出するため１回当たりの施工延長を入力してください。",
                  MB_OK);
    return 0;
  }
  if (!CheckKikaiSakkoukei() &&
      AfxMessageBox("削孔機械が対応している削孔径ではありません。このまま計算しますか？", MB_YESNO) != IDYES)
    return 0;
  return 1;
}

int CCase::JoukenKoyomiDlgShow(CKikaku*) { return m_esty.JoukenKoyomiDlgShow(); }

void CCase::KikaiJouhouDlgShow() {
  int sources[7];
  SetSyuttenDList(sources);
  m_syuttenD = m_esty.KikaiJouhouDlgShow(m_syuttenD, sources, 0);
}

void CCase::KikaiJouhouDlgMeasuShow() {
  int sources[7];
  SetSyuttenDList(sources);
  m_esty.KikaiJouhouDlgShow(1, sources, 1);
}

int CCase::CheckKikaiSakkoukei() { return m_esty.GetJoukenGaisan().CheckKikaiSakkoukei() ? 1 : 0; }

void CCase::CopyJoukenGaisanCalc() { m_esty.GetJoukenGaisanCalc() = m_esty.GetJoukenGaisan(); }

// The four estimate views need a pattern; without one there is nothing to show.
void CCase::GaisanUtiwakeDlgShow(CHokyoPattern* p) {
  if (p) m_esty.GaisanSoukatuDlgShow(p->GetGaisanRes());
}

void CCase::GaisanErrDlgShow(CHokyoPattern* p) {
  if (p) m_esty.GaisanErrDlgShow(p->GetGaisanRes());
}

void CCase::GaisanDaysUtiwakeDlgShow(CHokyoPattern* p) {
  if (p) m_esty.GaisanDaysSoukatuDlgShow(p->GetGaisanRes());
}

void CCase::GaisanDaysErrDlgShow(CHokyoPattern* p) {
  if (p) m_esty.GaisanDaysErrDlgShow(p->GetGaisanRes());
}

void CCase::ZairyouDlgShow() { m_esty.ZairyouDlgShow(); }

void CCase::PrintGaisan(CInsAll3* print) { m_esty.PrintGaisan(print); }

CString CCase::GetPrintFormPath() { return _GetAppPath() + "PrnFiles/"; }

// ---- Facing check ----

void CCase::HanCreateTikei() {
  CHanTikei& terrain = m_han.m_Tikei;
  terrain.RemoveAll();
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) {
    const CHokyoArea* area = m_stg2.GetAreaPtrFromID(i);
    if (area && area->IsValidSetting(true))
      terrain.AddKoubai(area->Name, area->UpperPt.x, area->UpperPt.y, area->LowerPt.x, area->LowerPt.y);
  }

  CShape* ground = GetActiveShape(SHAPE_EXISTING_GROUND);
  if (!PolygonsOf(ground)) ground = GetActiveShape(SHAPE_PLANNED_GROUND);
  CShapeArray* polygons = PolygonsOf(ground);
  for (int i = 0; polygons && i < polygons->GetSize(); ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i));
    if (!poly) continue;
    terrain.AddTiso(poly->GetPropString(TISO_PROP_NAME), poly->GetPropString(TISO_PROP_SOIL_NAME),
                    poly->GetPropValue(TISO_PROP_GAMMA_T), poly->GetPropValue(TISO_PROP_GAMMA_SAT),
                    poly->GetPropValue(TISO_PROP_C), poly->GetPropValue(TISO_PROP_PHI), poly->GetPropColor());
  }

  const int repeat = m_stg1.IsRepeat();
  terrain.m_bGyaku = !repeat && IsIncludeRev() ? 1 : 0;
  terrain.m_dGyakuC = GetGyakuC(0);
  terrain.m_dGyakuFai = GetGyakuFai(0);
  terrain.m_bRepeat = repeat;
}

bool CCase::CheckHanOld(int version) {
  int& kind = m_han.m_Jouken.m_nKindHan;
  bool outdated = false;
  if (version < 1209 && kind == 10) outdated = true;
  if (version < 1031 && kind == 6) {
    kind = 0;
    outdated = true;
  }
  if (version < 1030 && kind == 5) outdated = true;
  if (version < 1005 && kind == 20) outdated = true;
  if (version < 700 && (kind == 1 || kind == 8)) outdated = true;
  if (version < 680 && kind == 4) {
    kind = 0;
    outdated = true;
  }
  if (outdated) DefKouhouInit();
  return outdated;
}

namespace {
// New facing conditions replace those in force only when nothing changed or
// the results from stage 2 may go.
CHanConfirm FacingChangeConfirm(CCase* c) {
  return [c](const CHanJouken& before, const CHanJouken& after) {
    return SameFacingConditions(before, after) || ConfirmClearAfterChange({c}, "のり面工の条件", 2);
  };
}
}  // namespace

void CCase::HanJoukenDlgShow() {
  HanCreateTikei();
  LentMyu lent(m_han.m_Jouken, m_stg2.GetMyu(false));
  // The arrangement was checked and costed with the facing conditions, and
  // the check after reinforcement judged the facing with them: new ones
  // replace them only when those results may go.
  m_han.HanJoukenDlgShow(FacingChangeConfirm(this));
}

void CCase::HanJoukenSvlDlgShow() { m_han.HanJoukenSvlDlgShow(FacingChangeConfirm(this)); }

int CCase::CheckHanJouken() {
  LentMyu lent(m_han.m_Jouken, m_stg2.GetMyu(false));
  return m_han.CheckHanJouken() ? 1 : 0;
}

void CCase::CopyHanJoukenCalc() {
  CHanJouken& calc = m_han.m_JoukenCalc;
  calc = m_han.m_Jouken;
  calc.m_dMyu = m_stg2.GetMyu(false);
  calc.m_bKasetu = m_stg1.IsKasetu();
  calc.m_bQuake = m_stg1.IsQuake();
}

int CCase::IsHanCalc(int stage, int useInput) {
  if (m_kohoType == 6) return 0;
  return m_han.IsCalc(stage == 2 ? useInput : 0) ? 1 : 0;
}

void CCase::HanResultDlgShow(CHokyoPattern* p, int caller, int flag) {
  if (!p) {
    AfxMessageBox(kNoPattern, MB_OK);
    return;
  }
  if (!p->IsHan()) {
    AfxMessageBox(kNoFacingCheck, MB_OK);
    return;
  }
  HanCreateTikei();
  m_han.HanResultDlgShow(caller, flag, IsRepeatCase(), GetRepeatStyleCase(), p->GetSuberiNum_MaxTd(),
                         p->GetHanResultArray(0), p->GetHanResultArray(1), p->GetHanResultArray(2), m_kohoType);
}

int CCase::HanResultPrintDlgShow(int selector, int option) {
  CHokyoPattern* p = GetHkPattern(selector);
  if (!p) {
    AfxMessageBox(kNoPattern, MB_OK);
    return 2;
  }
  if (!p->IsHan()) {
    AfxMessageBox(kNoFacingCheck, MB_OK);
    return 2;
  }
  p->CalcHanOne(this, selector, 0, option);
  CHanResultArray* a = p->GetHanResultArray(0);
  a->m_nStage = selector;
  return m_han.HanResultPrintDlgShow(a);
}

int CCase::HanResultPwnPrintDlgShow(CHokyoPattern* p, int option) {
  if (!IsRepeatCase()) return -1;
  if (!p) {
    AfxMessageBox(kNoPattern, MB_OK);
    return -1;
  }
  if (!p->IsHan()) {
    AfxMessageBox(kNoFacingCheck, MB_OK);
    return -1;
  }
  if (p->GetSuberiNum_MaxTRd() == -1) {
    AfxMessageBox("のり面工の結果がありません。", MB_OK);
    return -1;
  }
  p->CalcHanOne(this, 2, 0, option);
  for (int k = 0; k < 3; ++k) p->GetHanResultArray(k)->m_nStage = 2;
  int choice = -1;
  if (m_han.HanResultPwnSelectDlgShow(GetRepeatStyleCase(), p->GetHanResultArray(0), p->GetHanResultArray(1),
                                      p->GetHanResultArray(2), &choice) == 1)
    return choice;
  return -1;
}

void CCase::PrintHan(CInsAll3* print, int kind, int newJob, int stage, int option) {
  if (!print) return;
  CWaitCursor wait;
  CHokyoPattern* p = GetHkPattern(2);
  print->SetSpace(0, 0);

  // A job of its own gets its own list, which the print object borrows until
  // SetEnd; otherwise the report joins the list of the job in progress.
  std::unique_ptr<CStringArray> ownList;
  CStringArray* list = nullptr;
  if (newJob) {
    ownList = std::make_unique<CStringArray>();
    list = ownList.get();
    print->SetStart(list, GetPrintFormPath());
  } else {
    list = print->GetStringArray();
  }

  if (list) {
    list->SetSize(kPrintListSize);
    list->SetAt(1, m_genba);
    list->SetAt(2, m_name);
    list->SetAt(3, m_bikou);
  }
  // Without a list or a pattern there is nothing to report on.
  if (list && p) {
    CHanResultArray* a = p->GetHanResultArray(0);
    CHanResultArray* b = p->GetHanResultArray(1);
    CHanResultArray* c = p->GetHanResultArray(2);
    const int repeat = IsRepeatCase();
    // The facing forms write their units and powers with the markup
    // ("mm{^2}", "l{^2}"): their blocks draw it raised in whatever report
    // they are printed, the stage reports included.
    const bool soeji = print->GetSoejiFlag();
    print->SetSoejiFlag(1);
    switch (kind) {
      case 0: m_han.PrintHani(print, list, repeat, GetRepeatStyleCase(), a, b, c, option); break;
      case 1: m_han.PrintHani(print, list, repeat, GetRepeatStyleCase(), a, nullptr, nullptr, option); break;
      case 3: m_han.PrintTekkinItiran(print, list, a); break;
      case 4: m_han.PrintTekkin(print, list, a); break;
      case 5: m_han.PrintNiji(print, list, a); break;
      case 6: m_han.PrintDaikei(print, list, a); break;
      case 7: m_han.PrintRtf(print, list, a); break;
      case 8:
        if (stage == 2 && repeat)
          m_han.PrintNijiSvlQuakeAB(print, list, a, b, option);
        else if (stage == 2)
          m_han.PrintNijiSvl(print, list, a, b, c, repeat, 1, option);
        else if (stage == 3)
          m_han.PrintNijiSvl(print, list, a, b, c, repeat, 3, option);
        break;
      case 9:
        m_han.PrintNijiPwn(print, list, a, GetStg2TeikoType(), GetHikitomeType(), p->GetSuiheiKankaku());
        m_han.PrintNijiPwnNakanuke(print, list, a);
        break;
      case 10: m_han.PrintNijiHal(print, list, a, option); break;
      case 11: m_han.PrintTekkinKani(print, list, a); break;
      case 12: m_han.PrintNijiKani(print, list, a); break;
      case 13: m_han.PrintDaikeiKani(print, list, a); break;
      case 14:
        if (stage == 2 && repeat)
          m_han.PrintNijiKaniSvlQuakeAB(print, list, a, b);
        else if (stage == 2)
          m_han.PrintNijiKaniSvl(print, list, a, b, c, repeat, 1);
        else if (stage == 3)
          m_han.PrintNijiKaniSvl(print, list, a, b, c, repeat, 3);
        break;
      case 15: m_han.PrintRtfKani(print, list, a); break;
      case 16: m_han.PrintNijiKaniPwn(print, list, a); break;
      case 17: m_han.PrintNijiKaniHal(print, list, a, option); break;
      default: break;
    }
    print->SetSoejiFlag(soeji);
  }

  if (newJob) print->SetEnd();
}
