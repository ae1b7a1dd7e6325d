// One design case of a project: a cross-section with its shapes, the
// construction method, the conditions and results of the four design stages,
// the reinforcement pattern and the per-case estimate and facing-check
// managers. The project holds ten in CCaseArray; everything else borrows a
// case from there.
//
// Shape kinds: 0 existing ground, 1 planned ground, 2 stratum lines, 3 slip
// surfaces, 4 water lines, 5 loads, 6 tension cracks (one array each), 7
// stratum polygons (held by the first planned ground), 99 sketches.
// Slip-surface types of GetSuberi/SetSuberi: 0-2 the stage-1 registered arcs
// A, B, C, 3-5 the stage-3 registered surfaces, 6 the representative surface.
// Pattern selectors of GetHkPattern: 2 the stage-2 selected trial (else the
// own pattern), 3 the own pattern, 4 the stage-4 working pattern.
// Load cases: 0 normal, 1 earthquake, 2 temporary.
//
// The operations are spread over several files by what they do:
// case.cpp (construction, clearing, copying), case_shapes.cpp (shape and
// slip-surface access, patterns, snapping, slope direction),
// case_strata.cpp (stratum numbering and soil-constant carry-over),
// case_persistence.cpp (the project-file record), case_draw.cpp (drawing),
// case_checks.cpp (calculation checks, names and predicates),
// case_recognition.cpp and case_derived.cpp (stratum recognition, view range,
// coordinate text, slip-angle analysis, names and time stamps),
// case_links.cpp (estimate and facing links), case_method_defaults.cpp (the
// construction-method defaults).
#pragma once

#include "core/case/slope_reduction.h"
#include "core/case/view_inf.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg3_engine.h"
#include "core/stages/stg4_engine.h"
#include "estimate/model/esty_manager.h"
#include "facing/check/han_manager.h"
#include "facing/products/han_databases_fwd.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CArchive;
class CEstyFile;
class CHokyoPattern;
class CInsAll3;
class CKikaku;
class CPartsPeculiar;
class CRepEngine;
class CSliceList;
class CSpSuberi;
class CTisoProp;
class PolyLine3D;
struct SHOWINFO;

class CCase : public CObject {
 public:
  static constexpr int SHAPE_KINDS = 7;  // kinds 0-6 held in m_shapes
  static constexpr int COMMENTS = 10;

  // Members in field order, an empty default name, Init, then no stage
  // attached, grid style 1 and not active.
  CCase();
  // Deletes the pattern, the stage-3 and representative slip surfaces; the
  // shape arrays delete their shapes.
  ~CCase() override;
  CCase(const CCase&) = delete;
  // Copy; returns this case.
  CCase& operator=(CCase& src);

  // ---- Construction and clearing ----
  // Every field marked for initialisation to its default; the engines get
  // this case; length optimisation, slope reduction, fixed ground and both
  // managers reset. Deletes nothing and leaves the shape arrays alone.
  void Init();
  // Back to a freshly built case with its default name and basic shapes.
  void ClearData();
  // keepLoads 0: one new empty load replaces the loads. Always: one new
  // sketch "No.1" replaces the sketches.
  void ClearLc(int keepLoads);
  // Drops the shapes (then the basic shapes again) and every result.
  void ClearShapeResult();
  // Drops the results of stage fromStage onward.
  void EmptyAllResult(int fromStage);

  // ---- Copying ----
  // Copies the case's data from src (callers clear the target first);
  // nothing when src is null.
  void Copy(CCase* src);
  // The search results that Copy leaves out.
  void CopyEnkoHokyoResult(CCase* src);
  // Points the copied patterns' estimate and facing objects at this case.
  void SetCareAfterCopied();

  // ---- Persistence (project file) ----
  void Serialize(CArchive& ar) override;
  virtual void Serialize10(CArchive& ar);
  virtual void Serialize7(CArchive& ar);
  void SerializeRevision(int version);
  static void SerializeStaticMember(CArchive& ar);

  // ---- Static calculation options (one set for all cases) ----
  static int IsSouMaxh() { return m_bSouMaxh; }
  static void SetSouMaxh(int v) { m_bSouMaxh = v; }
  static int IsNU0() { return m_bNU0; }
  static void SetNU0(int v) { m_bNU0 = v; }
  static int IsSikiBunbo() { return m_bSikiBunbo; }
  static void SetSikiBunbo(int v) { m_bSikiBunbo = v; }
  static double GetGammaW() { return m_gammaW; }
  static void SetGammaW(double v) { m_gammaW = v; }

  // ---- Plain fields ----
  int GetCurShapeKind() const { return m_curShapeKind; }
  void SetCurShapeKind(int k) { m_curShapeKind = k; }
  int GetCurPointId1() const { return m_curPointId1; }
  void SetCurPointId1(int i) { m_curPointId1 = i; }
  int GetCurPointId2() const { return m_curPointId2; }
  void SetCurPointId2(int i) { m_curPointId2 = i; }
  int IsModify1() const { return m_modify1; }
  void SetModify1(int v) { m_modify1 = v; }
  int IsModify2() const { return m_modify2; }
  void SetModify2(int v) { m_modify2 = v; }
  int IsActive() const { return m_active; }
  void SetActive(int v) { m_active = v; }
  int GetKohoType() const { return m_kohoType; }
  void SetKohoType(int t) { m_kohoType = t; }
  int GetSlopeUp() const { return m_slopeUp; }
  void SetSlopeUp(int v) { m_slopeUp = v; }
  int IsEnableHaraTikei() const { return m_enableHaraTikei; }
  void SetEnableHaraTikei(int v) { m_enableHaraTikei = v; }
  int GetDrawKaju() const { return m_drawKaju; }
  void SetDrawKaju(int v) { m_drawKaju = v; }
  int GetTypeFixGround() const { return m_typeFixGround; }
  void SetTypeFixGround(int v) { m_typeFixGround = v; }
  double GetDistFixGround() const { return m_distFixGround; }
  void SetDistFixGround(double v) { m_distFixGround = v; }
  int GetGridStyle() const { return m_gridStyle; }
  void SetGridStyle(int v) { m_gridStyle = v; }
  int IsAutoRange() const { return m_autoRange; }
  void SetAutoRange(int v) { m_autoRange = v; }
  double GetAutoRangeMargin() const { return m_autoRangeMargin; }
  void SetAutoRangeMargin(double v) { m_autoRangeMargin = v; }

  // Reference sources of the default values (Fsp, τp, Fsa, τc, μ, D, Kh).
  int GetSyuttenFsp() const { return m_syuttenFsp; }
  void SetSyuttenFsp(int v) { m_syuttenFsp = v; }
  int GetSyuttenTauP() const { return m_syuttenTauP; }
  void SetSyuttenTauP(int v) { m_syuttenTauP = v; }
  int GetSyuttenFsa() const { return m_syuttenFsa; }
  void SetSyuttenFsa(int v) { m_syuttenFsa = v; }
  int GetSyuttenTauC() const { return m_syuttenTauC; }
  void SetSyuttenTauC(int v) { m_syuttenTauC = v; }
  int GetSyuttenMyu() const { return m_syuttenMyu; }
  void SetSyuttenMyu(int v) { m_syuttenMyu = v; }
  int GetSyuttenD() const { return m_syuttenD; }
  void SetSyuttenD(int v) { m_syuttenD = v; }
  int GetSyuttenKh() const { return m_syuttenKh; }
  void SetSyuttenKh(int v) { m_syuttenKh = v; }

  // ---- Texts ----
  CString GetName() const { return m_name; }
  void SetName(const CString& s) { m_name = s; }
  CString GetDefName() const { return m_defName; }
  void SetDefName(const CString& s) { m_defName = s; }
  CString GetGenba() const { return m_genba; }
  void SetGenba(const CString& s) { m_genba = s; }
  CString GetBikou() const { return m_bikou; }
  void SetBikou(const CString& s) { m_bikou = s; }
  // i 0-9; an empty text outside.
  CString GetComment(int i) const;
  void SetComment(int i, const CString& s);
  CString GetLastCalc() const { return m_lastCalc; }
  void SetLastCalc(const CString& s) { m_lastCalc = s; }
  CString GetCadTitle() const { return m_cadTitle; }
  void SetCadTitle(const CString& s) { m_cadTitle = s; }

  // ---- Stage link ----
  void AttachCurStage(int* stage) { m_pCurStage = stage; }
  // 0 when no stage is attached.
  int GetCurStage() const { return m_pCurStage ? *m_pCurStage : 0; }
  int* GetCurStagePtr() const { return m_pCurStage; }

  // ---- View area and grid ----
  ViewInf* GetViewInf() { return &m_view; }
  double GetAreaLeft() const { return m_view.m_left; }
  double GetAreaRight() const { return m_view.m_right; }
  double GetAreaTop() const { return m_view.m_top; }
  double GetAreaBottom() const { return m_view.m_bottom; }
  void SetAreaLeft(double v) { m_view.m_left = v; }
  void SetAreaRight(double v) { m_view.m_right = v; }
  void SetAreaTop(double v) { m_view.m_top = v; }
  void SetAreaBottom(double v) { m_view.m_bottom = v; }
  double GetAreaWidth() const;
  double GetAreaHeight() const;
  void SetArea(double left, double right, double top, double bottom);
  double GetGridPitchX() const { return m_gridPitchX; }
  double GetGridPitchY() const { return m_gridPitchY; }
  double GetLabelPitchX() const { return m_labelPitchX; }
  double GetLabelPitchY() const { return m_labelPitchY; }
  void SetGrid(double pitchX, double pitchY, double labelX, double labelY);

  // ---- Stage-1 settings held in the stage-1 engine ----
  int GetModel() const { return m_stg1.Model; }
  void SetModel(int v) { m_stg1.Model = v; }
  int IsQuake() const { return m_stg1.Quake; }
  int IsQuake(int) const { return m_stg1.Quake; }
  void SetQuake(int v) { m_stg1.Quake = v; }
  double GetKh() const { return m_stg1.Kh; }
  void SetKh(double v) { m_stg1.Kh = v; }
  double GetPFs(int i) const { return m_stg1.PFs[i]; }
  void SetPFs(double v, int i) { m_stg1.PFs[i] = v; }
  int GetKeisanSiki() const { return m_stg1.KeisanSiki; }
  void SetKeisanSiki(int v) { m_stg1.KeisanSiki = v; }
  int IsSuiatu1() const { return m_stg1.Suiatu1; }
  void SetSuiatu1(int v) { m_stg1.Suiatu1 = v; }
  int GetGyakuType() const { return m_stg1.GyakuType; }
  int GetGyakuNQK() const { return m_stg1.GyakuNQK; }
  void SetGyakuType(int type, int nqk) {
    m_stg1.GyakuType = type;
    m_stg1.GyakuNQK = nqk;
  }
  double GetGyakuC(int i) const { return m_stg1.GyakuC[i]; }
  void SetGyakuC(double v, int i) { m_stg1.GyakuC[i] = v; }
  double GetGyakuFai(int i) const { return m_stg1.GyakuFai[i]; }
  void SetGyakuFai(double v, int i) { m_stg1.GyakuFai[i] = v; }
  int IsInpKaiseki() const { return m_stg1.InpKaiseki; }
  void SetInpKaiseki(int v) { m_stg1.InpKaiseki = v; }
  int GetTypeKaiseki() const { return m_stg1.TypeKaiseki; }
  void SetTypeKaiseki(int v) { m_stg1.TypeKaiseki = v; }
  double GetKaisekiS(int i) const { return m_stg1.KaisekiS[i]; }
  double GetKaisekiT(int i) const { return m_stg1.KaisekiT[i]; }
  double GetKaisekiMr(int i) const { return m_stg1.KaisekiMr[i]; }
  double GetKaisekiMd(int i) const { return m_stg1.KaisekiMd[i]; }
  double GetKaisekiR(int i) const { return m_stg1.KaisekiR[i]; }
  void SetKaisekiS(int i, double v) { m_stg1.KaisekiS[i] = v; }
  void SetKaisekiT(int i, double v) { m_stg1.KaisekiT[i] = v; }
  void SetKaisekiMr(int i, double v) { m_stg1.KaisekiMr[i] = v; }
  void SetKaisekiMd(int i, double v) { m_stg1.KaisekiMd[i] = v; }
  void SetKaisekiR(int i, double v) { m_stg1.KaisekiR[i] = v; }
  int GetRepKyoudo() const { return m_stg1.RepKyoudo; }
  void SetRepKyoudo(int v) { m_stg1.RepKyoudo = v; }
  // Specified strength 1 or 2 (i 0-1): a pointer into the engine.
  Ccf* GetFixCF(int i) { return &m_stg1.FixCF[i]; }
  void SetFixCF(int i, Ccf* cf) { m_stg1.FixCF[i] = *cf; }
  Ccf* GetRepCF() { return &m_stg1.RepCF; }
  void SetRepCF(Ccf* cf) { m_stg1.RepCF = *cf; }
  void GetRepCF(double* c, double* phi) const {
    *c = m_stg1.RepCF.C;
    *phi = m_stg1.RepCF.Fai;
  }
  void SetRepCF(double c, double phi) {
    m_stg1.RepCF.C = c;
    m_stg1.RepCF.Fai = phi;
  }
  // i the load case, j the registered arc (0 A, 1 B, 2 C).
  double GetRegFs(int i, int j) const { return m_stg1.RegFs[i][j]; }
  void SetRegFs(double v, int i, int j) { m_stg1.RegFs[i][j] = v; }
  double GetRegPr(int i, int j) const { return m_stg1.RegPr[i][j]; }
  void SetRegPr(double v, int i, int j) { m_stg1.RegPr[i][j] = v; }
  double GetSiteiFs(int i) const { return m_stg1.SiteiFs[i]; }
  void SetSiteiFs(double v, int i) { m_stg1.SiteiFs[i] = v; }
  double GetSiteiPr(int i) const { return m_stg1.SiteiPr[i]; }
  void SetSiteiPr(double v, int i) { m_stg1.SiteiPr[i] = v; }

  // ---- Forwarded to the stage-1 engine ----
  int IsRepeatCase() const { return m_stg1.IsRepeat(); }
  void SetRepeatCase(int v) { m_stg1.SetRepeat(v); }
  bool IsRepeatEnkoCase() const { return m_stg1.IsRepeatEnko(); }
  bool IsRepeatLineCase() const { return m_stg1.IsRepeatLine(); }
  int GetRepeatStyleCase() const { return m_stg1.GetRepeatStyle(); }
  void SetRepeatStyleCase(int v) { m_stg1.SetRepeatStyle(v); }
  int IsKasetu() const { return m_stg1.IsKasetu(); }
  int GetCurABC() const { return m_stg1.GetCurABC(); }
  void SetCurABC(int v) { m_stg1.SetCurABC(v); }
  double GetGyakuTanFai(int i) const { return m_stg1.GetGyakuTanFai(i); }

  // ---- Forwarded to the other engines ----
  int GetStg2TeikoType() const { return m_stg2.GetTeikoType(); }
  int GetHikitomeType() const { return m_stg2.GetHikitomeType(); }
  int GetHikinukiType() const { return m_stg2.GetHikinukiType(); }
  int IsSuiatu4() const { return m_stg4.IsSuiatu(); }
  void SetSuiatu4(int v) { m_stg4.SetSuiatu(v); }

  // ---- Forwarded to the facing manager ----
  int GetKindHan() const { return m_han.GetKindHan(); }
  int GetYokoSpan() const { return m_han.GetYokoSpan(); }
  int GetGaisanKasanOption() const { return m_han.GetGaisanKasanOption(); }
  int GetGaisanKasanJumoku() const { return m_han.GetGaisanKasanJumoku(); }
  int GetGaisanType() const { return m_han.GetGaisanType(); }
  int GetGaisanPsnType() const { return m_han.GetGaisanPsnType(); }
  double GetHariU(double a, double b) const { return m_han.GetHariU(a, b); }
  double GetHariD(double a, double b) const { return m_han.GetHariD(a, b); }
  double GetHariL(double a) const { return m_han.GetHariL(a); }
  double GetHariR(double a) const { return m_han.GetHariR(a); }

  // ---- Embedded objects ----
  CStg1Engine* GetStg1EnginePtr() { return &m_stg1; }
  CStg2Engine* GetStg2EnginePtr() { return &m_stg2; }
  CStg3Engine* GetStg3EnginePtr() { return &m_stg3; }
  CStg4Engine* GetStg4EnginePtr() { return &m_stg4; }
  CRepEngine* GetStg1RepEng() { return m_stg1.GetEnkoEngine(); }
  CRepEngine* GetStg1RepGyakuEng() { return m_stg1.GetGyakuEngine(); }
  CRepEngine* GetStg3RepEng() { return m_stg3.GetHokyoEngine(); }
  CRepEngine* GetStg4RepEng() { return m_stg4.GetRepEngine(); }
  COptimizeLength* GetOptimLen() { return &m_optimLen; }
  CSlopeReduction* GetSlopeReduction() { return &m_slopeReduction; }
  CShape* GetFixGround() { return &m_fixGround; }
  CHanManager* GetHanManager() { return &m_han; }
  CEstyManager* GetEstyManager() { return &m_esty; }
  CShapeArray* GetSketchArray() { return &m_sketches; }

  // The application's facing databases, lent to the facing check.
  void SetHanDB(CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm, CHanDBBask* bask);
  // They are kept in the facing manager, which lends them to its results.
  CHanDBWaku* GetDBWaku() const { return m_han.m_pDBWaku; }
  CHanDBNiji* GetDBNiji() const { return m_han.m_pDBNiji; }
  CHanDBFuki* GetDBFuki() const { return m_han.m_pDBFuki; }
  CHanDBCjm* GetDBCjm() const { return m_han.m_pDBCjm; }
  CHanDBBask* GetDBBask() const { return m_han.m_pDBBask; }

  // ---- Counts ----
  // Number of shapes of kind 0-6; 0 for any other kind.
  int GetShapeCount(int kind) const;
  // Whether the stratum polygons exist.
  bool IsTisoNinsiki();

  // ---- Shapes (case_shapes.cpp) ----
  CShapeArray* GetSpArray(int kind);
  bool IsValidShapeID(int kind, int index);
  CShape* GetShape(int kind, int index);
  int GetShapeList(int kind, CShapeArray* out);
  CShape* GetActiveShape(int kind);
  CShapeArray* GetTisoPolyArray();
  CShapeArray* GetBaseTiso();
  int GetTisoPropCount();
  CTisoProp* GetTisoProp(int i);
  int GetBaseTisoPropCount();
  CTisoProp* GetBaseTisoProp(int i);
  int AddShape(int kind, const CString& name);
  void SetShape(int kind, CShape* shape, int index, bool deleteOld);
  void CreateBasicShapeSet();
  void GetKajuShapeArray(CShapeArray& out, int selector);
  void ChangeValidShape();
  static void AppendVertexZCmn(CShape* dst, CShape* src);

  // ---- Shapes lent to a stage-4 window (case_shapes.cpp) ----
  // A stage-4 results window shows its chosen step's ground and water line
  // (or the excavation preview's) in the place of the case's own, slot 0 of
  // the planned grounds and of the water lines. The case keeps its own
  // meanwhile: the lent shapes stand in that place only while the case is at
  // stage 4, and any other stage, a save or a copy reads the case's own. A
  // null shape, or a kind without a shape of its own, lends nothing of its
  // kind. The lender keeps owning what it lends and gives it back (or the
  // case does, before its shapes or the stage-4 steps go).
  void LendShapes(CShape* ground, CShape* water);
  // The case's own shapes back in their place; the lend is forgotten.
  void GiveBackShapes();
  // The place as the case's stage asks: the lent shapes at stage 4 (or with
  // no stage attached), the case's own at any other. Nothing without a lend.
  void FitLentShapes();
  bool HasLentShapes() const { return m_bLent; }
  // Whether s (not null) is one of the shapes lent now.
  bool IsLentShape(const CShape* s) const {
    return m_bLent && s && (s == m_lentShapes[0] || s == m_lentShapes[1]);
  }
  // The case's own shapes in their place for the scope's life (a save, a
  // copy, an output of another stage), then the place as the stage asks.
  class OwnShapesScope {
   public:
    explicit OwnShapesScope(CCase* c) : m_case(c) {
      if (m_case && m_case->m_bLent) m_case->PutLentShapes(false);
    }
    ~OwnShapesScope() {
      if (m_case) m_case->FitLentShapes();
    }
    OwnShapesScope(const OwnShapesScope&) = delete;
    OwnShapesScope& operator=(const OwnShapesScope&) = delete;

   private:
    CCase* m_case;
  };

  // ---- What keeps a case (case.cpp) ----
  // Tells every holder (CCaseHolder) that this case's data is about to go,
  // and gives the lent shapes back.
  void TellHolders();

  // ---- Slip surfaces ----
  CSpSuberi* GetSuberi(int type);
  void SetSuberi(int type, CSpSuberi* s);
  CSpSuberi* GetSuberiST1(int i);
  void SetSuberiST1(int i, CSpSuberi* s, bool flag);
  CSpSuberi* GetSuberiST3(int type);
  void SetSuberiST3(int type, CSpSuberi* s);
  void SetNullSuberiST3();
  CSpSuberi* GetSuberiRep() const { return m_suberiRep; }
  void SetSuberiRep(CSpSuberi* s);
  // Hands the representative slip to the caller, who then owns it; the case
  // holds none afterwards.
  CSpSuberi* ReleaseSuberiRep() {
    CSpSuberi* s = m_suberiRep;
    m_suberiRep = nullptr;
    return s;
  }
  void SetSelectRepST1(int i);
  double GetDep(int type);
  void SetRepeatStrengthType(int type);

  // ---- Patterns ----
  CHokyoPattern* GetHkPattern(int selector);
  int GetHkPatternSize(int selector);
  void SetHkPattern(CHokyoPattern* p, bool deleteOld);
  void SetHanHaitiKettei(int n);

  // ---- Snapping ----
  CDPoint FindNearPoint(CDPoint* p, double& dist, int filter);
  CDPoint GetOnlineNear(CDPoint* p, double& dist, int filter);
  CDPoint FindNearPointWithHokyoPattern(CDPoint* p, double& dist, int& kind, int selector, int filter);

  // ---- Slope direction ----
  bool IsRightUpper();

  // ---- Strata (case_strata.cpp) ----
  void SetStgEngineTiso();
  void CopyTisoPropToPlan();

  // ---- Drawing (case_draw.cpp) ----
  void Draw(ViewInf* view, int stage, int mode);
  void DrawTemporary(ViewInf* view);
  void DrawGrid(ViewInf* view);
  void ChangeValidGrid();
  // A grid or label pitch as the grid dialog gives it (0.1 to 9999.9); any
  // other, NaN included, is the default 10, so that no pitch far finer
  // than the dialog's draws a hundred thousand lines and labels a paint.
  static double HeldGridPitch(double pitch);
  void DrawSliceInfo(ViewInf* view, int stage, SHOWINFO* info);
  void DrawDosituPropTable(ViewInf* view);
  void DrawStg1Engine(ViewInf* view);
  void DrawStg2Engine(ViewInf* view) {}
  void DrawStg3Engine(ViewInf* view) {}
  void DrawStg4Engine(ViewInf* view) {}

  // ---- Checks, names and predicates (case_checks.cpp) ----
  int CheckCalcStabSitei();
  int CheckCalcStabRep();
  // The planned safety factors the case's load cases are designed to are
  // set: the temporary one in the temporary state, else the normal one and,
  // with the earthquake check, the earthquake one.
  bool HasPlannedFs() const;
  static CString GetErrorText(int code);
  bool IsCanCalcKaiseki(int stage);
  void KaisekiSigmaST(CSliceList* list);
  bool IsSliceListDouitu(CSliceList* list, Ccf* cf);
  bool IsIncludeRev();
  bool IsCalcRevRelation();
  bool IsIncludeTisoti();
  bool IsIncludeSiteiti(int i);
  bool IsIncludeRevOnly();
  int IsBaseTisoTauPN();
  bool IsValidTauP(bool all);
  int IsEmptyCase();
  int IsEmptyResult();
  int IsEmptyResult(int stage);
  int GetKentouNQK(int stage);
  CString GetKohoName() const;
  int GetKohoGroup() const;
  int IsSuiatuStg();
  void UnitDataRound();

  // ---- Stratum recognition and derived data (case_recognition.cpp,
  // case_derived.cpp) ----
  void SetViewAutoRange();
  // The rectangle the automatic range gives now (the ground, strata, slip,
  // water line and the search ranges, on the grid pitches, with the margin
  // below), whether or not the case uses it; false when there is nothing to
  // frame. The case's own rectangle is left as it is.
  bool GetViewAutoRange(double& left, double& top, double& right, double& bottom);
  // The world rectangle the case is drawn in, as the window shows it: the
  // automatic range when the case uses one, else its stored rectangle.
  void GetDrawingArea(ViewInf* view);
  bool CreateTisoPolyProc(int& polygonCount, int& newlyNamed);
  int CreateTisoPoly(int groundKind);
  int CreatePlanPoly();
  void UpdateKajuDrawing(int stage);
  CString GetShapeDataXY();
  void CalcSlideInfo(int slip, double& chordAngle, double& designAngle);
  void CalcSlideInfo2(int slip, double& chordAngle, double& designAngle, PolyLine3D& segments, double angleTol,
                      double minTolPercent, double minSteepPercent);
  void CalcStg2FsAfter();
  bool IsComment() const;
  void SetCommentCalcAfter(int stage, bool flag);
  CString GetSikiName(int variant) const;
  CString GetSikiTextU(int variant) const;
  CString GetGyakuName(int flag) const;
  void SetNoEffectZone();
  int IsNoEffectZone();

  // ---- Estimate and facing links (case_links.cpp) ----
  int JoukenGaisanDlgShow(CKikaku* specs, CPartsPeculiar* parts);
  void SetJoukenGaisanData(CKikaku* specs, CPartsPeculiar* parts);
  int CheckGaisanJouken(CKikaku* specs);
  int JoukenKoyomiDlgShow(CKikaku* specs);
  void KikaiJouhouDlgShow();
  void KikaiJouhouDlgMeasuShow();
  int CheckKikaiSakkoukei();
  void CopyJoukenGaisanCalc();
  void GaisanUtiwakeDlgShow(CHokyoPattern* p);
  void GaisanErrDlgShow(CHokyoPattern* p);
  void GaisanDaysUtiwakeDlgShow(CHokyoPattern* p);
  void GaisanDaysErrDlgShow(CHokyoPattern* p);
  void ZairyouDlgShow();
  void PrintGaisan(CInsAll3* print);
  static CString GetPrintFormPath();
  void HanCreateTikei();
  bool CheckHanOld(int version);
  void HanJoukenDlgShow();
  void HanJoukenSvlDlgShow();
  int CheckHanJouken();
  void CopyHanJoukenCalc();
  int IsHanCalc(int stage, int useInput);
  void HanResultDlgShow(CHokyoPattern* p, int caller, int flag);
  int HanResultPrintDlgShow(int selector, int option);
  int HanResultPwnPrintDlgShow(CHokyoPattern* p, int option);
  void PrintHan(CInsAll3* print, int kind, int newJob, int stage, int option);

  // ---- Construction-method defaults (case_method_defaults.cpp) ----
  void DefKouhou();
  void DefKouhouInit();
  void NormalizeKouhou();
  void DefKouhouRR();
  void DefSyutten();
  void SetSyuttenFspList(int* list);
  void SetSyuttenTaupList(int* list);
  void SetSyuttenFsaList(int* list);
  void SetSyuttenTaucList(int* list);
  void SetSyuttenMyuList(int* list);
  void SetSyuttenDList(int* list);
  void SetSyuttenEstyList(int* list);
  void SetSyuttenKhList(int* list);
  bool IsKohoTidoriA() const;
  CString GetKohoHaitiText(int form) const;
  void DefKouhouNEXCO();
  void DefKouhouHDN();
  void DefKouhouLLH();
  void DefKouhouSVL();
  void DefKouhouSNL();
  void DefKouhouKMN();
  void DefKouhouNNF();
  void DefKouhouPSN();
  void DefKouhouUTN();
  void DefKouhouPWN();
  void DefKouhouGTF();
  void DefKouhouESN();
  void DefKouhouEGH();
  void DefKouhouWDS();
  void DefKouhouHAL();

  // ---- Calculation movie (case_movie.cpp) ----
  // With the movie flag at 1 and the case's view record not in print mapping:
  // a new movie writer in the record, asked for its compressor and opened at
  // GetMovieFileName with the record's size and room for 5000 frames.
  // Otherwise the record holds no movie.
  void CreateMovie();
  // Finishes the movie and puts it in place, then deletes the record's
  // movie writer; a failure to finish (out of memory) leaves no writer and
  // the target as it was, and is thrown on to be told.
  void DestroyMovie();
  // Deletes the record's movie writer without finishing it (an open movie
  // is discarded): what a calculation's scope does on its way out, where
  // nothing may throw.
  void DiscardMovie() noexcept;
  // "<project>_<case>_第<stage>ステージ.avi" beside the project file, or
  // "無題.avi" while m_pMoviePath is unset or empty.
  CString GetMovieFileName() const;
  // The application's current project path (borrowed), set at start.
  static CString* m_pMoviePath;
  // 1: the next calculation is filmed. The calculation dialogs set it from
  // their check box "動画出力" before a run; it is neither stored nor copied.
  int m_bMovie = 0;

  // ---- Temporary drawing objects (borrowed, set by the stage dialogs) ----
  CShape* m_tmpShape = nullptr;
  CShape* m_tmpSimpleShape = nullptr;
  CDPoint* m_tmpPoint = nullptr;
  CShape* m_tmpPointSet = nullptr;
  COLORREF m_tmpPointColor = 0;
  COLORREF m_tmpPointSetColor = 0;

 private:
  // ---- Members (declaration order) ----
  int m_curShapeKind = 1;
  int m_curPointId1 = 0;
  int m_curPointId2 = -1;
  int m_active = 0;
  int m_modify1 = 0;
  int m_modify2 = 0;
  int m_kohoType = 0;
  int m_syuttenFsp = 0;
  int m_syuttenTauP = 0;
  int m_syuttenFsa = 0;
  int m_syuttenTauC = 0;
  int m_syuttenMyu = 0;
  int m_syuttenD = 0;
  int m_syuttenKh = 0;
  int* m_pCurStage = nullptr;  // borrowed
  CStg1Engine m_stg1;
  CStg2Engine m_stg2;
  CStg3Engine m_stg3;
  CStg4Engine m_stg4;
  CString m_defName;
  CString m_name;
  CString m_genba;
  CString m_bikou;
  int m_slopeUp = 0;
  CString m_comment[COMMENTS];
  CString m_lastCalc;
  CString m_cadTitle;
  ViewInf m_view;
  double m_gridPitchX = 10;
  double m_gridPitchY = 10;
  double m_labelPitchX = 10;
  double m_labelPitchY = 10;
  int m_gridStyle = 1;
  int m_autoRange = 1;
  double m_autoRangeMargin = 10;
  int m_enableHaraTikei = 0;
  CShapeArray m_shapes[SHAPE_KINDS];
  int m_drawKaju = -1;
  CShapeArray m_sketches;
  CSpSuberi* m_suberiST3[3] = {};  // owned
  CSpSuberi* m_suberiRep = nullptr;  // owned
  CHokyoPattern* m_hkPattern = nullptr;  // owned
  COptimizeLength m_optimLen;
  CSlopeReduction m_slopeReduction;
  CShape m_fixGround;
  int m_typeFixGround = 0;
  double m_distFixGround = 1.0;
  CEstyManager m_esty;
  CHanManager m_han;

  // ---- Lent shapes (see LendShapes) ----
  // Slot 0 of the planned grounds and the water lines: the lent shapes
  // (lent true) or the case's own.
  void PutLentShapes(bool lent);
  bool m_bLent = false;
  CShape* m_lentShapes[2] = {};  // borrowed from the lender
  CShape* m_ownShapes[2] = {};  // the case's own, out of place while lent

  // ---- Pieces of the stored layouts (case_persistence.cpp) ----
  void LoadHead(CArchive& ar, bool withKh);
  void LoadViewGrid(CArchive& ar);
  void SerializePattern(CArchive& ar);
  void SerializeEngines(CArchive& ar);
  // One new sketch "No.1" replaces the sketches.
  void ResetSketches();
  // The layout of files below version 700.
  void Load6(CArchive& ar, int version);
  // The non-frame settings of files below version 700.
  void ConvertOldNonFrame();

  static int m_bSouMaxh;
  static int m_bNU0;
  static int m_bSikiBunbo;
  static double m_gammaW;
};
