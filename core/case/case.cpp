// Construction, clearing and copying of a design case, and its plain
// accessors.
#include "core/case/case.h"

#include <cmath>
#include <memory>

#include "core/case/case_holder.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stages/hokyo_res_array.h"
#include "estimate/model/gaisan_res.h"

int CCase::m_bSouMaxh = 1;
int CCase::m_bNU0 = 1;
int CCase::m_bSikiBunbo = 0;
double CCase::m_gammaW = 10.0;

CCase::CCase() {
  Init();
  m_pCurStage = nullptr;
  m_gridStyle = 1;
  m_active = 0;
}

void CCase::TellHolders() {
  CCaseHolder::TellAll(this);
  // The lent shapes are the lender's: the case's own go with the case.
  GiveBackShapes();
}

CCase::~CCase() {
  TellHolders();
  delete m_hkPattern;
  m_hkPattern = nullptr;
  SetNullSuberiST3();
  delete m_suberiRep;
  m_suberiRep = nullptr;
  for (CShapeArray& a : m_shapes) a.SetDeleteContents(1);
  m_sketches.SetDeleteContents(1);
}

CCase& CCase::operator=(CCase& src) {
  Copy(&src);
  return *this;
}

void CCase::Init() {
  m_curShapeKind = 1;
  m_curPointId1 = 0;
  m_curPointId2 = -1;
  m_modify1 = 0;
  m_modify2 = 0;
  m_kohoType = 0;
  m_syuttenFsp = m_syuttenTauP = m_syuttenFsa = m_syuttenTauC = 0;
  m_syuttenMyu = m_syuttenD = m_syuttenKh = 0;
  m_name.Empty();
  m_genba.Empty();
  m_bikou.Empty();
  m_slopeUp = 0;
  for (CString& c : m_comment) c.Empty();
  m_lastCalc.Empty();
  m_cadTitle = "標準断面図";
  m_view.m_left = 0;
  m_view.m_right = 30;
  m_view.m_top = 30;
  m_view.m_bottom = 0;
  m_gridPitchX = m_gridPitchY = 10;
  m_labelPitchX = m_labelPitchY = 10;
  m_autoRange = 1;
  m_autoRangeMargin = 10;
  m_tmpShape = nullptr;
  m_tmpSimpleShape = nullptr;
  m_tmpPoint = nullptr;
  m_tmpPointSet = nullptr;
  m_tmpPointColor = 0;
  m_tmpPointSetColor = 0;
  m_enableHaraTikei = 0;
  m_drawKaju = -1;
  for (CSpSuberi*& s : m_suberiST3) s = nullptr;
  m_suberiRep = nullptr;
  m_hkPattern = nullptr;
  m_typeFixGround = 0;
  m_distFixGround = 1.0;

  m_stg1.SetCasePtr(this);
  m_stg2.SetCasePtr(this);
  m_stg3.SetCasePtr(this);
  m_stg4.SetCasePtr(this);
  m_optimLen.Init();
  m_slopeReduction.InitData();
  m_fixGround.DeleteAll();
  m_esty.Clear();
  m_han.Clear();
}

void CCase::ClearData() {
  TellHolders();
  delete m_hkPattern;
  m_hkPattern = nullptr;
  SetNullSuberiST3();
  delete m_suberiRep;
  m_suberiRep = nullptr;
  for (CShapeArray& a : m_shapes) a.DeleteAll();
  m_sketches.DeleteAll();
  m_stg1.Init();
  m_stg2.Init();
  m_stg3.Init();
  m_stg4.Init();
  Init();
  m_name = m_defName;
  CreateBasicShapeSet();
}

void CCase::ClearLc(int keepLoads) {
  if (keepLoads == 0) {
    m_shapes[SHAPE_LOAD].DeleteAll();
    m_shapes[SHAPE_LOAD].Add(CShape::CreateNewElement(SHAPE_LOAD));
  }
  ResetSketches();
}

void CCase::ClearShapeResult() {
  TellHolders();
  // Stage 4 keeps the planned terrain and water line it saved; they go now.
  m_stg4.ForgetTikeiBackup();
  for (CShapeArray& a : m_shapes) a.DeleteAll();
  m_sketches.DeleteAll();
  m_stg1.DeleteResultAll();
  m_stg2.DeleteResultAll();
  m_stg3.DeleteResultAll();
  m_stg4.DeleteResultAll();
  CreateBasicShapeSet();
  SetNullSuberiST3();
  delete m_suberiRep;
  m_suberiRep = nullptr;
  delete m_hkPattern;
  m_hkPattern = nullptr;
  m_han.m_Tikei.RemoveAll();
}

void CCase::EmptyAllResult(int fromStage) {
  // What a window keeps of the results (and from stage 2 on of the
  // arrangement) is let go while they are still whole.
  CCaseHolder::TellAllOfPart(this, CaseLoss{fromStage, fromStage <= 2});
  // The stage-4 steps go: no step's ground may stay in the case's place.
  if (fromStage <= 4) GiveBackShapes();
  if (fromStage <= 1) m_stg1.DeleteResultAll();
  if (fromStage <= 2) m_stg2.DeleteResultAll();
  if (fromStage <= 3) m_stg3.DeleteResultAll();
  if (fromStage <= 4) m_stg4.DeleteResultAll();
  if (fromStage <= 2) SetHkPattern(nullptr, true);
  if (fromStage <= 3) SetNullSuberiST3();
}

void CCase::ResetSketches() {
  m_sketches.DeleteAll();
  CShape* sketch = CShape::CreateNewElement(SHAPE_SKETCH);
  sketch->SetName("No.1");
  m_sketches.Add(sketch);
}

// ---- Copying ----

void CCase::Copy(CCase* src) {
  if (!src || src == this) return;
  TellHolders();
  // The copy takes the source's own shapes, never a step's it shows.
  OwnShapesScope own(src);
  m_curShapeKind = src->m_curShapeKind;
  m_kohoType = src->m_kohoType;
  m_syuttenFsp = src->m_syuttenFsp;
  m_syuttenTauP = src->m_syuttenTauP;
  m_syuttenFsa = src->m_syuttenFsa;
  m_syuttenTauC = src->m_syuttenTauC;
  m_syuttenMyu = src->m_syuttenMyu;
  m_syuttenD = src->m_syuttenD;
  m_syuttenKh = src->m_syuttenKh;
  m_name = src->m_name;
  m_genba = src->m_genba;
  m_bikou = src->m_bikou;
  m_slopeUp = src->m_slopeUp;
  for (int i = 0; i < COMMENTS; ++i) m_comment[i] = src->m_comment[i];
  m_lastCalc = src->m_lastCalc;
  m_view = src->m_view;
  m_gridPitchX = src->m_gridPitchX;
  m_gridPitchY = src->m_gridPitchY;
  m_labelPitchX = src->m_labelPitchX;
  m_labelPitchY = src->m_labelPitchY;
  m_gridStyle = src->m_gridStyle;
  m_autoRange = src->m_autoRange;
  m_autoRangeMargin = src->m_autoRangeMargin;

  // The shapes are replaced: stage 4 forgets the terrain it saved from them.
  m_stg4.ForgetTikeiBackup();
  // Each shape copies itself through its own kind, in the same order.
  auto copyShapes = [](CShapeArray& dst, CShapeArray& from) {
    dst.DeleteAll();
    for (CShape* s : from) {
      // Held until the list has taken it: a list that cannot grow loses no copy.
      std::unique_ptr<CShape> copy(s ? s->Copy() : nullptr);
      dst.Add(copy.get());
      copy.release();
    }
    dst.SetActiveShapeId(from.GetActiveShapeId());
  };
  for (int k = 0; k < SHAPE_KINDS; ++k) copyShapes(m_shapes[k], src->m_shapes[k]);
  copyShapes(m_sketches, src->m_sketches);

  m_enableHaraTikei = src->m_enableHaraTikei;
  m_drawKaju = src->m_drawKaju;
  for (int i = 0; i < 3; ++i) {
    if (src->m_suberiST3[i]) {
      delete m_suberiST3[i];
      m_suberiST3[i] = src->m_suberiST3[i]->CopySuberi();
    }
  }
  m_modify1 = src->m_modify1;
  m_modify2 = src->m_modify2;
  if (src->m_hkPattern) {
    CHokyoPattern* copy = src->m_hkPattern->CopyObject(true);
    copy->SetCasePtr(this);
    SetHkPattern(copy, true);
  }
  m_stg1.Copy(&src->m_stg1);
  m_stg2.Copy(&src->m_stg2);
  m_stg3.Copy(&src->m_stg3);
  m_stg4.Copy(&src->m_stg4);
  m_esty.Copy(&src->m_esty);
  m_han.Copy(&src->m_han);
  m_optimLen = src->m_optimLen;
  m_fixGround.CopyPoints(&src->m_fixGround);
  m_typeFixGround = src->m_typeFixGround;
  m_distFixGround = src->m_distFixGround;
}

void CCase::CopyEnkoHokyoResult(CCase* src) {
  if (!src || src == this) return;
  GetStg1RepEng()->CopyEnkoResult(src->GetStg1RepEng());
  GetStg1RepGyakuEng()->CopyEnkoResult(src->GetStg1RepGyakuEng());
  m_stg2.CopyHokyoResArray(&src->m_stg2);
  GetStg3RepEng()->CopyEnkoResult(src->GetStg3RepEng());
  m_stg4.CopySekouResult(&src->m_stg4);
}

namespace {

// Points one pattern's estimate at the case's estimate conditions and tables,
// and its facing results at the case's facing conditions and databases. A
// copied estimate still points at the source case's conditions, which the
// case move may clear or replace before the copy is computed again.
void RelinkPattern(CHokyoPattern* p, CCase* c) {
  if (!p) return;
  p->SetCasePtr(c);
  c->GetEstyManager()->LinkPointer(p->GetGaisanRes());
  CHanManager* han = c->GetHanManager();
  for (int k = 0; k < 3; ++k) {
    CHanResultArray* set = p->GetHanResultArray(k);
    if (!set) continue;
    set->m_pJouken = &han->m_JoukenCalc;
    for (int i = 0; i < set->GetSize(); ++i) {
      CHanResult* r = set->GetAt(i);
      if (r) r->m_pJouken = &han->m_JoukenCalc;
    }
  }
}

}  // namespace

void CCase::SetCareAfterCopied() {
  RelinkPattern(m_hkPattern, this);
  CHokyoResArray* trials = m_stg2.GetHokyoResArray();
  if (!trials) return;
  for (int i = 0; i < trials->GetSize(); ++i) {
    CHokyoPattern* p = trials->GetHokyoPtn(i);
    RelinkPattern(p, this);
    if (p && p->GetGaisanRes()) {
      // A trial estimated with its construction days keeps them.
      const int days = p->IsDays();
      p->SetGaisanJoukenSekou(this);
      p->GetGaisanRes()->Keisan(0, days);
    }
  }
}

// ---- Accessors ----

CString CCase::GetComment(int i) const {
  if (i < 0 || i >= COMMENTS) return CString();
  return m_comment[i];
}

void CCase::SetComment(int i, const CString& s) {
  if (i >= 0 && i < COMMENTS) m_comment[i] = s;
}

double CCase::GetAreaWidth() const { return std::fabs(m_view.m_right - m_view.m_left); }

double CCase::GetAreaHeight() const { return std::fabs(m_view.m_top - m_view.m_bottom); }

void CCase::SetArea(double left, double right, double top, double bottom) {
  m_view.m_left = left;
  m_view.m_right = right;
  m_view.m_top = top;
  m_view.m_bottom = bottom;
}

void CCase::SetGrid(double pitchX, double pitchY, double labelX, double labelY) {
  m_gridPitchX = pitchX;
  m_gridPitchY = pitchY;
  m_labelPitchX = labelX;
  m_labelPitchY = labelY;
}

void CCase::SetHanDB(CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm, CHanDBBask* bask) {
  m_han.m_pDBWaku = waku;
  m_han.m_pDBNiji = niji;
  m_han.m_pDBFuki = fuki;
  m_han.m_pDBCjm = cjm;
  m_han.m_pDBBask = bask;
}

int CCase::GetShapeCount(int kind) const {
  if (kind < 0 || kind >= SHAPE_KINDS) return 0;
  return m_shapes[kind].GetSize();
}

bool CCase::IsTisoNinsiki() { return GetTisoPolyArray() != nullptr; }
