// The record of a case in the project file: the current layout, the two
// older layouts read from files of earlier program versions, the revisions
// applied after reading, and the class-wide options.
#include "core/case/case.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/condition_limits.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/archive.h"

namespace {

constexpr int kCurrentLayout = 1000;  // from this document version on

// A presence flag: 1 when the object follows, 0 when it does not.
bool ReadFlag(CArchive& ar) {
  std::int32_t flag = 0;
  ar >> flag;
  if (flag != 0 && flag != 1) CArchive::ThrowBadSchema("presence flag");
  return flag == 1;
}

void WriteFlag(CArchive& ar, const void* object) { ar << std::int32_t(object ? 1 : 0); }

// Reads a flagged slip surface into slot (which must be empty or is
// replaced); the new surface is owned by the slot as soon as it exists.
void LoadSlip(CArchive& ar, CSpSuberi*& slot) {
  if (!ReadFlag(ar)) return;
  delete slot;
  slot = new CSpSuberi;
  slot->Serialize(ar);
}

void StoreSlip(CArchive& ar, CSpSuberi* s) {
  WriteFlag(ar, s);
  if (s) s->Serialize(ar);
}



}  // namespace

// ---- The class-wide options ----

void CCase::SerializeStaticMember(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << std::int32_t(0) << std::int32_t(m_bNU0) << std::int32_t(m_bSikiBunbo) << std::int32_t(m_bSouMaxh)
       << m_gammaW;
    return;
  }
  // Read whole before anything changes.
  std::int32_t unused = 0, nu0 = 0, bunbo = 0, souMaxh = 0;
  double gammaW = 0;
  ar >> unused >> nu0 >> bunbo >> souMaxh >> gammaW;
  m_bNU0 = nu0;
  m_bSikiBunbo = bunbo;
  m_bSouMaxh = souMaxh;
  m_gammaW = gammaW;
}

// ---- Shared pieces of the layouts ----

void CCase::SerializePattern(CArchive& ar) {
  if (ar.IsStoring()) {
    WriteFlag(ar, m_hkPattern);
    if (m_hkPattern) m_hkPattern->Serialize(ar);
    return;
  }
  if (!ReadFlag(ar)) return;
  // The case owns the pattern from the moment it exists.
  SetHkPattern(new CHokyoPattern, true);
  m_hkPattern->SetCasePtr(this);
  m_hkPattern->Serialize(ar);
}

void CCase::SerializeEngines(CArchive& ar) {
  m_stg1.Serialize(ar);
  m_stg2.Serialize(ar);
  m_stg3.Serialize(ar);
  m_stg4.Serialize(ar);
}


// The method, the sources of its defaults (the seismic one when the layout
// has it), the texts and the comments: the head of every layout from 700 on.
void CCase::LoadHead(CArchive& ar, bool withKh) {
  m_kohoType = ar.ReadInt();
  m_syuttenFsp = ar.ReadInt();
  m_syuttenTauP = ar.ReadInt();
  m_syuttenFsa = ar.ReadInt();
  m_syuttenTauC = ar.ReadInt();
  m_syuttenMyu = ar.ReadInt();
  m_syuttenD = ar.ReadInt();
  if (withKh) m_syuttenKh = ar.ReadInt();
  ar >> m_name >> m_genba >> m_bikou;
  m_slopeUp = ar.ReadInt();
  for (CString& c : m_comment) ar >> c;
}

// The view rectangle and the grid and label pitches.
void CCase::LoadViewGrid(CArchive& ar) {
  ar >> m_view.m_left >> m_view.m_right >> m_view.m_top >> m_view.m_bottom;
  for (double* pitch : {&m_gridPitchX, &m_gridPitchY, &m_labelPitchX, &m_labelPitchY}) {
    const double stored = ar.ReadDouble();
    *pitch = HeldGridPitch(stored);
    cond_limits::ChangeLog::Note(stored, *pitch);
  }
}

// ---- The current layout ----

void CCase::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  // Reading replaces the shapes: stage 4 forgets the terrain it saved.
  if (ar.IsLoading()) m_stg4.ForgetTikeiBackup();
  if (ar.IsLoading() && version < kCurrentLayout) {
    Serialize10(ar);
    return;
  }
  const bool store = ar.IsStoring();

  if (store) {
    ar << std::int32_t(m_kohoType) << std::int32_t(m_syuttenFsp) << std::int32_t(m_syuttenTauP)
       << std::int32_t(m_syuttenFsa) << std::int32_t(m_syuttenTauC) << std::int32_t(m_syuttenMyu)
       << std::int32_t(m_syuttenD) << std::int32_t(m_syuttenKh);
    ar << m_name << m_genba << m_bikou;
    ar << std::int32_t(m_slopeUp);
    for (const CString& c : m_comment) ar << c;
    if (version >= 1205) ar << m_lastCalc;
    ar << m_cadTitle;
    ar << m_view.m_left << m_view.m_right << m_view.m_top << m_view.m_bottom;
    ar << m_gridPitchX << m_gridPitchY << m_labelPitchX << m_labelPitchY;
    ar << std::int32_t(m_gridStyle) << std::int32_t(m_autoRange) << std::int32_t(m_enableHaraTikei)
       << m_autoRangeMargin;
  } else {
    LoadHead(ar, true);
    if (version >= 1205) ar >> m_lastCalc;
    if (version >= 1021) ar >> m_cadTitle;
    LoadViewGrid(ar);
    m_gridStyle = ar.ReadInt();
    m_autoRange = ar.ReadInt();
    m_enableHaraTikei = ar.ReadInt();
    ar >> m_autoRangeMargin;
  }

  for (CShapeArray& a : m_shapes) a.Serialize(ar);
  if (version >= 1206)
    m_sketches.Serialize(ar);
  else if (!store)
    ResetSketches();

  for (CSpSuberi*& s : m_suberiST3) store ? StoreSlip(ar, s) : LoadSlip(ar, s);
  m_esty.Serialize(ar, version);
  m_han.Serialize(ar, version);
  SerializePattern(ar);
  SerializeEngines(ar);
  if (!store && version < 1116 && m_hkPattern) m_hkPattern->DrawHanryokuPosOld();
  m_optimLen.Serialize(ar);

  if (version >= 1002) {
    m_fixGround.Serialize(ar);
    if (store) {
      ar << std::int32_t(m_typeFixGround);
      if (version >= 1003) ar << m_distFixGround;
    } else {
      m_typeFixGround = ar.ReadInt();
      if (version >= 1003) ar >> m_distFixGround;
      // The line is kept in the file but not brought back.
      m_typeFixGround = 0;
      m_fixGround.DeleteAll();
    }
  }
  m_slopeReduction.Serialize(ar, version);
  if (store) return;

  if (m_hkPattern) m_stg2.SetHanAtusa(this, m_hkPattern);
  if (m_kohoType == 6) {
    if (version <= 1000) m_stg2.Lmax = 99.9;
    m_stg2.YochoVal = 0.17;
  }
  SerializeRevision(version);
}

// ---- Versions 740 to 999 ----

void CCase::Serialize10(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring() || version >= kCurrentLayout) {
    Serialize(ar);
    return;
  }
  if (version < 740) {
    Serialize7(ar);
    return;
  }
  LoadHead(ar, version >= 805);
  LoadViewGrid(ar);
  m_gridStyle = ar.ReadInt();
  m_autoRange = version >= 766 ? ar.ReadInt() : 0;
  m_enableHaraTikei = ar.ReadInt();
  m_autoRangeMargin = version >= 803 ? ar.ReadDouble() : 10.0;

  for (CShapeArray& a : m_shapes) a.Serialize(ar);
  ResetSketches();
  const int slips = version >= 755 ? 3 : 1;
  for (int i = 0; i < slips; ++i) LoadSlip(ar, m_suberiST3[i]);
  m_esty.Serialize(ar, version);
  m_han.Serialize(ar, version);
  SerializePattern(ar);
  SerializeEngines(ar);
  if (m_hkPattern) m_hkPattern->DrawHanryokuPosOld();
  m_optimLen.Serialize(ar);
  if (version >= 907) m_slopeReduction.Serialize(ar, version);

  if (m_hkPattern) m_stg2.SetHanAtusa(this, m_hkPattern);
  if (m_kohoType == 6) {
    if (version < 759) m_stg2.YochoVal = 0.17;
    m_stg2.Lmax = 99.9;
    m_stg2.YochoVal = 0.17;
  }
  if ((version < 760 && (m_kohoType == 2 || m_kohoType == 7)) || (version >= 760 && version <= 805 && m_kohoType == 2))
    DefKouhouInit();
  if (version < 764 && m_kohoType == 3) {
    // Files of that time could register a third slip for the SERAC method,
    // which it does not use.
    m_stg1.ClearEnkoABC(false, false, true, true);
    m_stg2.TaisyoSuberi[2] = 0;
  }
  if (version < 804) NormalizeKouhou();
  if (version <= 906 && !m_esty.CheckKoho(m_kohoType)) m_esty.SetKohoType(m_kohoType);
  SerializeRevision(version);
}

// ---- Versions below 740 ----

void CCase::Serialize7(CArchive& ar) {
  const int version = _talGetDocVer();
  if (ar.IsStoring() || version >= 740) {
    Serialize(ar);
    return;
  }
  if (version < 700) {
    Load6(ar, version);
    return;
  }
  LoadHead(ar, false);
  LoadViewGrid(ar);
  m_gridStyle = ar.ReadInt();
  m_enableHaraTikei = ar.ReadInt();
  LoadSlip(ar, m_suberiST3[0]);
  m_esty.Serialize(ar, version);
  m_han.Serialize(ar, version);
  SerializePattern(ar);
  for (CShapeArray& a : m_shapes) a.Serialize(ar);
  SerializeEngines(ar);
  m_optimLen.Serialize(ar);

  if (m_hkPattern) m_stg2.SetHanAtusa(this, m_hkPattern);
  SerializeRevision(version);
  m_esty.SetKohoType(m_kohoType);
  m_han.SetKohoType(m_kohoType);
  m_autoRange = 0;
  m_autoRangeMargin = 10.0;
}

void CCase::Load6(CArchive& ar, int version) {
  m_stg1.Init();
  ar >> m_name;
  if (version < 554) {
    // Early files named a case "ケース No.n"; the program calls it "No.n".
    const CString prefix("ケース No.");
    if (m_name.Left(prefix.GetLength()) == prefix) m_name = CString("No.") + m_name.Mid(prefix.GetLength());
  }
  ar >> m_genba >> m_bikou;
  ar >> m_view.m_left >> m_view.m_right >> m_view.m_top >> m_view.m_bottom;
  ar.ReadInt();  // not used
  m_stg1.KeisanSiki = ar.ReadInt();
  m_stg1.Quake = ar.ReadInt();
  m_stg1.Kh = cond_limits::Read(ar, cond_limits::kKh, cond_limits::kKhUnset);
  m_stg1.PFs[0] = cond_limits::Read(ar, cond_limits::kFs, cond_limits::PlannedFs(0));
  m_stg1.PFs[1] = cond_limits::Read(ar, cond_limits::kFs, cond_limits::PlannedFs(1));
  for (int i = 0; i < 3; ++i) ar >> m_stg1.RegFs[0][i] >> m_stg1.RegFs[1][i];
  m_bSikiBunbo = ar.ReadInt();
  m_stg1.SetRepeat(ar.ReadInt());
  m_enableHaraTikei = ar.ReadInt();
  m_stg1.RepKyoudo = ar.ReadInt();
  if (version >= 101) m_stg1.Suiatu1 = ar.ReadInt();
  ar >> m_stg1.SiteiFs[0] >> m_stg1.SiteiFs[1];
  ar >> m_stg1.GyakuC[0] >> m_stg1.GyakuC[1];
  ar >> m_stg1.GyakuFai[0] >> m_stg1.GyakuFai[1];
  if (version >= 29) {
    for (Ccf& cf : m_stg1.FixCF) ar >> cf.C >> cf.Fai;
    ar >> m_stg1.RepCF.C >> m_stg1.RepCF.Fai;
  }
  if (version >= 27) {
    for (int i = 0; i < 3; ++i) ar >> m_stg1.RegPr[0][i] >> m_stg1.RegPr[1][i];
    ar >> m_stg1.SiteiPr[0] >> m_stg1.SiteiPr[1];
    m_stg1.GyakuType = ar.ReadInt();
    m_stg1.GyakuNQK = ar.ReadInt();
  }
  if (version >= 157) m_esty.Serialize(ar, version);
  if (version >= 360) m_han.Serialize(ar, version);
  for (int i = 0; i < 3; ++i) {
    if (!ReadFlag(ar)) continue;
    // Held here until it is whole, then the engine owns it.
    auto arc = std::make_unique<CSpSuberi>();
    arc->Serialize(ar);
    m_stg1.SetEnkoABC(i, arc.release(), true);
  }
  LoadSlip(ar, m_suberiST3[0]);
  SerializePattern(ar);
  if (version >= 680) {
    m_kohoType = ar.ReadInt();
    if (m_kohoType == 100) m_kohoType = 6;
    ar.ReadInt();  // not used
    m_slopeUp = ar.ReadInt();
    m_stg1.InpKaiseki = ar.ReadInt();
    ar >> m_stg1.KaisekiS[0] >> m_stg1.KaisekiS[1] >> m_stg1.KaisekiT[0] >> m_stg1.KaisekiT[1];
  }
  if (version >= 681) {
    ar >> m_stg1.KaisekiMr[0] >> m_stg1.KaisekiMr[1] >> m_stg1.KaisekiMd[0] >> m_stg1.KaisekiMd[1];
    ar >> m_stg1.KaisekiR[0] >> m_stg1.KaisekiR[1];
    m_stg1.TypeKaiseki = ar.ReadInt();
    for (CString& c : m_comment) ar >> c;
  }
  m_autoRange = 0;
  for (CShapeArray& a : m_shapes) a.Serialize(ar);
  SerializeEngines(ar);

  if (m_kohoType == 6) ConvertOldNonFrame();
  // The member series of the first range tells which method an early file
  // meant.
  CString series;
  if (CKikakuHani* first = m_stg2.GetKikakuHani(0)) {
    series = first->GetZaisitu();
    if (series.Find("SPソイルネイル") >= 0) {
      m_kohoType = 4;
    } else if (series.Find("LL補強土") >= 0) {
      m_kohoType = 2;
    } else if (series.Find("クモの巣") >= 0) {
      m_kohoType = 5;
      first->SetSyuZai("ネジ節棒鋼", "ネジ節棒鋼（SD345）");
    }
    DefSyutten();
    if (m_kohoType == 6 && series.Find("NNSロッド") >= 0) first->SetSyuZai("自穿孔ボルト", "NNSロッド");
  }
  if (m_kohoType == 1 || m_kohoType == 5 || m_kohoType == 9) m_stg2.KakudoChokkaku = 1;
  if (version >= 151) m_optimLen.Serialize(ar);

  if (version < 300) {
    EmptyAllResult(0);
    SetNullSuberiST3();
    SetHkPattern(nullptr, true);
    m_stg1.ClearEnkoABC(true, true, true, true);
  }
  if (version >= 360 && m_hkPattern) m_stg2.SetHanAtusa(this, m_hkPattern);
  if (m_han.IsCalc(0) && version <= 554) {
    SetHkPattern(nullptr, true);
    m_stg2.DeleteResultAll();
    m_stg3.DeleteResultAll();
    m_stg4.DeleteResultAll();
  }
  if (m_stg2.Reserved == 1) {
    // The case was examined in the temporary state: the values stored as
    // ordinary are those of the temporary case.
    m_stg1.Model = 1;
    m_stg1.Swap(0, 2);
    if (m_kohoType == 5) {
      m_stg1.Model = 0;
      SetHkPattern(nullptr, true);
      m_stg1.DeleteResultAll();
      m_stg2.DeleteResultAll();
      m_stg3.DeleteResultAll();
      m_stg4.DeleteResultAll();
    }
  } else {
    m_stg1.Model = 0;
  }
  SetStgEngineTiso();
  SerializeRevision(version);
  m_esty.SetKohoType(m_kohoType);
  m_esty.SetKouzaiSR(series);
  m_han.SetKohoType(m_kohoType);
  ResetSketches();
}

void CCase::ConvertOldNonFrame() {
  CStg2Engine& s = m_stg2;
  s.SetTypeSendan(0);
  if (s.GetSakukouSelect() == 0) {
    s.SetSakukouSelect(1);
    s.SetSakukouVal(50.0);
  }
  if (s.GetAlfaType() == 1 || s.GetAlfaType() == 2) s.SetAlfaType(3);
  s.SetZeroHosei(1);
  s.SetHokyoHosei(1);
  s.SetHoseiAngle(-10.0);
  s.SetFixedAlfa(CUnitFilter::RoundUnit(s.GetFixedAlfa(), 61));
  // The areas keep their names, order and end points.
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) s.GetAreaPtrFromID(i)->DefaultDataSiteiKoho(6);
  s.L2min = 1.0;
  s.Lmax = 99.9;
  s.Lmin = 2.0;
  s.YochoOn = 1;
  s.YochoVal = 0.17;
  s.MarumeOn = 1;
  s.MarumeTani = 0.5;
  m_genba = m_bikou;
  m_bikou.Empty();
}

// ---- Revisions after every layout ----

void CCase::SerializeRevision(int version) {
  if (version < 1104) {
    double d = NO_VALUE;
    if (m_stg2.GetSakukouSelect()) {
      d = m_stg2.GetSakukouVal();
    } else {
      if (m_hkPattern && m_hkPattern->GetSize() > 0) {
        KikakuPac* spec = m_hkPattern->GetHokyozaiPtr(0)->GetKikakuPacPtr();
        d = spec ? spec->Kei.m_dSakkou : NO_VALUE;
      }
      m_stg2.SetSakukouSelect(1);
      m_stg2.SetSakukouVal(d);
    }
    if (d != NO_VALUE && m_hkPattern) {
      for (int i = 0; i < m_hkPattern->GetSize(); ++i) m_hkPattern->GetHokyozaiPtr(i)->SetSakkou(d);
      if (CHokyoResArray* trials = m_stg2.GetHokyoResArray()) trials->SetD(this, d);
    }
  }
  if (version < 1107 && m_han.m_Jouken.GetOldParts() == 1) {
    m_stg2.SetUseParts(1);
    m_stg2.SetPartsSelect(2);
    m_stg2.SetPartsHani(0);
    EmptyAllResult(2);
  }
}
