// The stage-2 engine (補強材の配置: arrangement of the reinforcing members).
// It holds every setting of the arrangement design (trial ranges of spacing,
// rows, angle and length, member specification ranges, strength and
// reduction factors, the ten slope areas, the method options), the working
// state of a design run and the list of trial arrangements with their
// results.
//
// Load-case indexes of GetFsa/GetFutyaku: 0 normal, 1 earthquake,
// 2 temporary. Values not set are NO_VALUE.
#pragma once

#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_incident.h"
#include "core/stages/stg_engine_base.h"
#include "facing/check/han_area.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CCase;
class CHokyoPattern;
class CHokyoResArray;
class CKikaku;
class CKikakuHani;
class CPartsPeculiar;
class CShape;
class CSpTikei;
class KikakuPac;
class ViewInf;

// One facing-thickness candidate of a design run.
struct HanAtumiItem {
  int SizeIndex = -1;
  double Atumi = NO_VALUE;  // thickness (m)
  double Size2 = NO_VALUE;  // second size value
};

class CStg2Engine : public CStgEngineBase {
 public:
  static constexpr int AREA_COUNT = 10;

  // The thickness list, the method options, the ten areas, the material
  // ranges and the facing records; no result list; then Clear.
  CStg2Engine();
  // ResetMatName, DeleteResultAll.
  ~CStg2Engine() override;

  // ---- Base operations ----
  // The engine's record inside the case at the document version; reading a
  // short or corrupt record throws CArchiveException and leaves the engine
  // as it was.
  void Serialize(CArchive& ar) override;
  int GetStageNum() const override { return 2; }
  // Clear.
  void Init() override;
  // src must be a stage-2 engine. Copies every stored setting and appends
  // copies of src's material ranges; not the counters, the thickness list,
  // the third sort key, the result list or the facing records.
  void Copy(CStgEngineBase* src) override;
  // Deletes every arrangement of the result list and the list; empties the
  // thickness list.
  void DeleteResultAll() override;
  // DrawArea, then the selected arrangement of the result list.
  virtual void Draw(ViewInf* view, bool flag);
  using CStgEngineBase::Draw;

  // Every member to its default (see the members below), thickness list
  // emptied, method options reset, areas reset, material ranges and result
  // list deleted. Counters and HanAtusaTrial keep their values.
  void Clear();
  // A narrower copy of the settings; returns this engine.
  CStg2Engine& operator=(const CStg2Engine& src);
  // Creates the result list when there is none and fills it with copies of
  // src's arrangements, keeping their registered flags. Null src or this
  // engine itself changes nothing.
  void CopyHokyoResArray(CStg2Engine* src);
  // The result list: its count (0 without a list), then each arrangement
  // (from document version 32). Read arrangements are linked to the case and
  // numbered by their place; a count of 0 leaves no list. A failed read
  // throws CArchiveException and keeps the list that was there.
  void SerializeResult(CArchive& ar);

  // ---- Accessors ----
  int GetUseFushoku() const { return UseFushoku; }
  void SetUseFushoku(int v) { UseFushoku = v; }
  int GetSakukouSelect() const { return SakukouSelect; }
  void SetSakukouSelect(int v) { SakukouSelect = v; }
  double GetSakukouVal() const { return SakukouVal; }
  void SetSakukouVal(double v) { SakukouVal = v; }
  double GetKyodo() const { return Kyodo; }
  void SetKyodo(double v) { Kyodo = v; }
  double GetFutyaku(int i) const { return Futyaku[i]; }
  void SetFutyaku(int i, double v) { Futyaku[i] = v; }
  int GetUseParts() const { return UseParts; }
  void SetUseParts(int v) { UseParts = v; }
  int GetPartsSelect() const { return PartsSelect; }
  void SetPartsSelect(int v) { PartsSelect = v; }
  int GetPartsHani() const { return PartsHani; }
  void SetPartsHani(int v) { PartsHani = v; }
  double GetPartsHaniY1() const { return PartsHaniY1; }
  void SetPartsHaniY1(double v) { PartsHaniY1 = v; }
  double GetPartsHaniY2() const { return PartsHaniY2; }
  void SetPartsHaniY2(double v) { PartsHaniY2 = v; }
  int GetSckId() const { return SckId; }
  void SetSckId(int v) { SckId = v; }
  double GetFsa(int i) const { return Fsa[i]; }
  void SetFsa(int i, double v) { Fsa[i] = v; }
  // raw true, or pull-out considered (GetHikinukiType 0): the stored μ;
  // otherwise 1.0.
  double GetMyu(bool raw) const { return raw || HikinukiType == 0 ? Myu : 1.0; }
  void SetMyu(double v) { Myu = v; }
  double GetRamda() const { return Ramda; }
  void SetRamda(double v) { Ramda = v; }
  int GetTypeSendan() const { return TypeSendan; }
  void SetTypeSendan(int v) { TypeSendan = v; }
  int GetAlfaType() const { return AlfaType; }
  void SetAlfaType(int v) { AlfaType = v; }
  int GetTeikoType() const { return TeikoType; }
  void SetTeikoType(int v) { TeikoType = v; }
  int GetHikitomeType() const { return HikitomeType; }
  void SetHikitomeType(int v) { HikitomeType = v; }
  int GetHikinukiType() const { return HikinukiType; }
  void SetHikinukiType(int v) { HikinukiType = v; }
  double GetFixedAlfa() const { return FixedAlfa; }
  void SetFixedAlfa(double v) { FixedAlfa = v; }
  double GetFixedAlfaCenterSlide() const { return FixedAlfaCenterSlide; }
  void SetFixedAlfaCenterSlide(double v) { FixedAlfaCenterSlide = v; }
  int GetHokyoHosei() const { return HokyoHosei; }
  void SetHokyoHosei(int v) { HokyoHosei = v; }
  int GetZeroHosei() const { return ZeroHosei; }
  void SetZeroHosei(int v) { ZeroHosei = v; }
  double GetHoseiAngle() const { return HoseiAngle; }
  void SetHoseiAngle(double v) { HoseiAngle = v; }

  CStg2Incident* GetIncident() { return &Incident; }

  // ---- Result list ----
  // True when no result list exists (an empty list gives false).
  bool IsResultEmpty() const { return ResultArray == nullptr; }
  CHokyoResArray* GetHokyoResArray() const { return ResultArray; }
  // The selected arrangement of the result list, null when none.
  CHokyoPattern* GetSelectedHkPattern() const;
  // Arrangement i of the result list; null outside the list or without one.
  CHokyoPattern* GetResultAt(int i) const;
  // 0 without a result list.
  int GetResultCount() const;
  // Forwarded to the result list; nothing (or -1, null) without one.
  void SetSelectResult(int i);
  int GetSelectResultId() const;
  CHokyoPattern* GetSelectResultPtr() const;
  // Sorts the result list by one key (1-based), ascending for order 0, with
  // the load model the key is read for.
  void SortCalcResult(int key, int order, int model);
  // SortCalcResult with SortKey[0..2].
  void SortSerial();
  // The first arrangement of the result list that is registered for the
  // next stages, null when none.
  CHokyoPattern* GetRegisteredHkPattern() const;

  // ---- Areas ----
  // Every area reset, named "範囲 %d" with i + 1 and given priority i + 1.
  void ClearAreaData();
  // Copies a into area i (0-9); other indexes do nothing.
  void SetAreaSetting(int i, CHokyoArea* a);
  // Null outside 0-9.
  CHokyoArea* GetAreaPtrFromID(int i);
  // The first area whose priority is p + 1; -1 when none.
  int GetAreaIdFromPrioryNum(int p) const;
  // Each area draws itself on the case's active planned ground (names when
  // flag).
  void DrawArea(ViewInf* view, bool flag);
  // Whether the first area of priority 1 (in index order) faces the way the
  // case's slope rises; a vertical or level area, no such area, or no case
  // gives true.
  bool CheckSlideUpper();

  // ---- Material ranges ----
  int GetKikakuHaniSize() const { return KikakuHaniList.GetSize(); }
  // Null outside the list.
  CKikakuHani* GetKikakuHani(int i) const;
  // Deletes every range.
  void ResetMatName();
  // Appends a range (kind, material, first and last nominal diameter);
  // returns its index.
  int AddMatName(const char* kind, const char* material, const char* first, const char* last);
  // The diameters of the first range of that kind and material: 1, or 0
  // with first and last left alone.
  int IsUseableMatName(const char* kind, const char* material, CString* first, CString* last) const;
  // Deletes the ranges when the first one's material may not be used with
  // the construction method; nothing without ranges.
  void CheckKohoType(int methodType, CKikaku* catalogue);
  // The steel type of range i in the catalogue; -1 when not known.
  int GetKouzaiType(CKikaku* catalogue, int i);

  // ---- Trial counts ----
  // Number of arrangement trials of the current settings for the case's
  // construction method (GetPatternSizeTotal; method 0 without a case).
  int GetPatternSize();
  // Number of values of one dimension: 0 horizontal spacing, 1 rows,
  // 2 angle, 3 length, 99 the method's own dimension (registered spacing
  // patterns or SERAC spacing rules); any other dimension 0.
  int GetPatternSize(int dim, int methodType) const;
  // Number of arrangement trials of a construction method.
  int GetPatternSizeTotal(int methodType) const;
  // The same for display: an empty dimension counts as one value.
  int GetPatternSizeTotalDummy(int methodType) const;
  // Puts every range (SH, rows, angle, L, L2) in ascending order; a range
  // with an end not set is left alone.
  void Normalize();

  // ---- Trial walk ----
  // Value i of a dimension, computed from the range (from + i * pitch, the
  // last value always the end of the range): the horizontal spacing (from
  // the spacing list, counting only positive entries, in list mode), the
  // rows, the angle (NO_VALUE when the angle is perpendicular to the face)
  // and the length (L2 or total insertion length by NagasaMode). Beyond the
  // last value NO_VALUE, for rows -1.
  double GetKankakuPtrn(int i) const;
  int GetDanPtrn(int i) const;
  double GetAnglePtrn(int i) const;
  double GetNagasaPtrn(int i) const;
  // Sets the five counters before the first trial of a specification: the
  // standard walk starts before its first length; the non-frame method and
  // the SERAC method (sub other than 0 and 1) before their first spacing;
  // the SERAC method with sub 0 or 1 before its first method-specific value.
  void ResetPattern(int methodType, int sub);
  // The next trial of the standard walk, an odometer with the length
  // innermost, then the angle, the rows and the spacing outermost. False
  // once every spacing was tried (the values handed out then are not used).
  bool GetNextPattern(double* SH, int* rows, double* alpha, double* L);

  // ---- Specification walk (needs the member-spec catalogue) ----
  // Starts the walk at the first diameter of the first material range.
  void ResetKikakuCount();
  // The next specification: the diameters of each material range in
  // catalogue order, the ranges in list order. A range whose kind, material
  // or diameter the catalogue lacks ends the walk, and a message box names
  // it; so does nothing at the normal end of the walk.
  bool GetNextKikaku(CKikaku* specs, CPartsPeculiar* parts, KikakuPac* out);
  // The number of specifications the walk hands out (ranges the catalogue
  // does not know count nothing).
  int GetKikakuPatternSizeTotal(CKikaku* specs) const;
  // The corrosion setting of the first range's material; 0 without ranges
  // or when the catalogue lacks its kind or material.
  int GetKikakuFusyoku(CKikaku* specs) const;
  // Whether the arrangement design can use the specification at the case's
  // load case: allowable tensile stress, allowable shear stress (when the
  // shear is checked), the engine's drilling diameter, the specification's
  // drilling diameter and its nominal area; the first one missing is named
  // in a message box and gives false.
  bool IsAbleToCalc(KikakuPac* spec);

  // ---- Facing thickness of an arrangement ----
  // Only with the facing check on (CHanManager::IsCalc(0)).
  void SetHanAtusa(CCase* c, CHokyoPattern* p);

  // ---- Facing ranges and thickness candidates (stg2_engine_han.cpp) ----
  // Appends the ten facing results of slip u (0-2) to p's facing set u: a
  // null entry for an area without facing, else a result of the calculation
  // conditions' kind with the area's length, rows, overhangs and spans at the
  // spacings SH and SV; name is the spec's nominal diameter, width the
  // candidate's second size (NO_VALUE or 0 without one).
  void CreateHanSpan(CCase* c, CHokyoPattern* p, int u, double SH, double SV, CString name, double width);
  // Rebuilds the thickness candidates from the input facing conditions (none
  // unless the case checks the facing in stage 2).
  void PickupHanAtusaList(CCase* c);
  // Whether every area holding members has the facing thickness that was
  // tried (HanAtusaTrial); true with the facing check off.
  bool IsMatchHanAtusa(CCase* c, CHokyoPattern* p);
  int GetHanAtumiCount() const;
  // Null outside the list.
  const HanAtumiItem* GetHanAtumi(int j) const;

  // ---- What the member rows of an arrangement ask (stg2_engine_rows.cpp) ----
  // The area (0-9) whose face holds the head of row j of p (within 0.001),
  // -1 when none; dist gets the head's distance from the area's upper end
  // (along the ground for an area on the ground line, rounded half up to
  // 0.001), NO_VALUE without an area. ground null: the case's planned ground.
  int GetHanAreaID(CCase* c, CHokyoPattern* p, int j, double* dist, CShape* ground = nullptr);
  // The facing thickness (m) at a point of the face: 0 with the facing
  // check off, else that of the last area whose face holds the point.
  double GetHanAtusa(CCase* c, CHokyoPattern* p, CDPoint* point);
  // Whether the selected head part applies to a row whose head is at
  // elevation y (1 or 0), by the range rule of the parts settings.
  int IsPartsTekiyo(double y) const;
  // The extra length a head part needs: 0.04 for part 0, 0.03 for part 1,
  // the engine's own extra length (when on) for -1, else 0.
  double GetPartsYocho(int part) const;
  // 1 when the special head part is used and is the UFO plate (part 0),
  // the navel plate (1), the flat plate (2) or the bell plate (3).
  int IsPartsUfo() const { return IsPartsSelected(0); }
  int IsPartsNavel() const { return IsPartsSelected(1); }
  int IsPartsFlat() const { return IsPartsSelected(2); }
  int IsPartsBell() const { return IsPartsSelected(3); }

  // ---- Arrangement of one trial (stg2_engine_create.cpp) ----
  // A new arrangement (owned by the caller) of n rows with specification
  // spec, horizontal spacing SH, vertical spacing SV, angle alpha (degrees;
  // ignored when the angle is perpendicular to the face) and length L,
  // placed on the areas in priority order. Null, with nothing left behind
  // but the facing records, when the rows cannot all be placed, a head
  // point or a member cannot be made, or the spacing is not usable.
  CHokyoPattern* CreatePattern(CCase* c, KikakuPac* spec, double SH, double SV, int n, double alpha, double L);
  // The vertical spacing for a horizontal spacing: the fixed one (TateMode
  // 1), else SH times TateBairitu to 0.01 (NO_VALUE for a spacing not set).
  double GetTateKankaku(double SH) const;
  // The same with the non-frame table for method type 6.
  double GetTateKankaku(long methodType, double SH) const;
  // The pitch of consecutive rows along the slope: SV, or SV / 2 for a
  // staggered arrangement of the methods that stagger their rows.
  double GetTateTidori(CCase* c, double SV) const;
  // The rows area id can take at the pitch along the slope (method 3 for
  // the SERAC method, else 0); 0 for an area or pitch that is not usable.
  int GetMaxDanOfArea(CShape* ground, int id, double pitch, int method);
  // Distance of the first row of rows from the area's lower end.
  double GetFirstHkPos(int id, CShape* ground, double pitch, int rows, int method);
  // Whether walking the face from start towards end goes back along the
  // face's vertex order.
  bool IsMoveBefore(CShape* face, CDPoint* start, CDPoint* end);
  // Shortens every member of p to the least length its anchorage needs
  // (never lengthens one).
  void OptimizingL2(CCase* c, CHokyoPattern* p);
  // Resets the ten facing records; a record whose area has a slope length
  // gets 0 members.
  void InitHanArea();
  // The least length of the length conditions: 0 unless L2Saiteki, else
  // L2min in L2 mode and Lmin in insertion-length mode.
  double GetSaiteiTyou() const;
  // A length raised to the next multiple of MarumeTani in L2 mode (a length
  // on a multiple is raised by one unit); unchanged in insertion-length
  // mode and for a unit not positive.
  double YochoMarume(double x) const;

  // ---- Design loops (stg2_engine_loop.cpp) ----
  // The settings checked before a run; the first failure is shown in a
  // message box and gives false. A stratum without τp asks whether to go on
  // as τp = 0; Yes goes on with the remaining checks.
  bool IsValidSetting(CCase* c, CKikaku* catalogue);
  // The LL method's horizontal spacings (1.2, 1.3, 1.4, 1.5, 1.7 or 2.0 m).
  bool IsValidSettingLLH(bool showMessage);
  // The design of the standard methods: one arrangement kept per trial of
  // every specification, numbered 0 .. count - 1 in the engine's new result
  // list, which is returned (also after a cancel).
  CHokyoResArray* CalcLoop(ViewInf* view, CCase* c, CKikaku* catalogue, CPartsPeculiar* parts);
  // The loops of the net and panel methods (registered spacing patterns, no
  // head parts, no required force stored) and their trial walks.
  CHokyoResArray* CalcLoopUnitNet(ViewInf* view, CCase* c, CKikaku* catalogue);
  CHokyoResArray* CalcLoopGTFrame(ViewInf* view, CCase* c, CKikaku* catalogue);
  CHokyoResArray* CalcLoopEsNet(ViewInf* view, CCase* c, CKikaku* catalogue);
  CHokyoResArray* CalcLoopEgh(ViewInf* view, CCase* c, CKikaku* catalogue);
  CHokyoResArray* CalcLoopHalu(ViewInf* view, CCase* c, CKikaku* catalogue);
  bool GetNextPatternUnitNet(int* pattern, int* rows, double* angle, double* length);
  bool GetNextPatternGTFrame(int* pattern, int* rows, double* angle, double* length);
  bool GetNextPatternEsNet(int* pattern, int* rows, double* angle, double* length);
  bool GetNextPatternEgh(int* pattern, int* rows, double* angle, double* length);
  bool GetNextPatternHalu(int* pattern, int* rows, double* angle, double* length);
  // ---- The non-frame method (stg2_engine_nonframe.cpp) ----
  // The six trial horizontal spacings (m).
  static const double NnfTrialSpacing[6];
  // NnfTableSet: 0, or for a first range of "D22" bars 1 with a drilling
  // diameter over 50 mm, else 2.
  void ApplyNnfTableSet();
  // The two (coefficient, exponent) pairs of α for the moving-layer
  // thickness L under the table set, soil and friction angle; α itself from
  // them for N (below 5, or not a number, counts as 5), and both in one.
  void GetHokyoKokaFunction(double& a1, double& b1, double& a2, double& b2, double L);
  static double GetHokyoKokaAlpha(double a1, double b1, double a2, double b2, double N);
  double GetHokyoKokaAlpha(double N, double L);
  // α cut down to a multiple of 0.5; α for a drilling diameter D over 65 mm
  // (α·65/D to 0.01), NO_VALUE kept.
  static double NnfAlphaStep(double alpha);
  static double NnfAlphaForDiameter(double alpha, double D);
  // One trial's arrangement on slip A, members lengthened (to Lmax) until
  // their pull-out covers their tension; null when it cannot be laid out.
  CHokyoPattern* CreatePatternNonFrame(CCase* c, KikakuPac* pac, double spacing, int rows, double angle, int model);
  // The standard moving-layer thickness at vertical spacing 2.0 m, or -1.
  double GetStandardIdoatu20(CCase* c, CKikaku* catalogue);
  // Rows, moving-layer thickness and α of the six trials; trial 0 current.
  void DataOptimizationNonFrame(CCase* c, CKikaku* catalogue);
  // The next of the six trials (after ResetPattern(6, 0)).
  bool GetNextPatternNonFrame(double* spacing, int* rows, double* angle);
  CHokyoResArray* CalcLoopNonFrame(ViewInf* view, CCase* c, CKikaku* catalogue);

  // ---- The SERAC method (stg2_engine_serac.cpp) ----
  // Rows that fit at the vertical spacing v; the second form at the panel's
  // spacing (1.2 m, or the arbitrary panel's under rule 4), kept in
  // SeracEnableRows.
  int GetEnableDasetuCountSVL(CCase* c, double v);
  int GetEnableDasetuCountSVL(CCase* c);
  bool GetNextPatternSerac(int* pattern, int* rows, int* narrowed, double* angle, double* length);
  CHokyoResArray* CalcLoopSerac(ViewInf* view, CCase* c, CKikaku* catalogue);
  // The standard arrangement with the SERAC differences: method 3 rows,
  // perpendicular angles of at least 10°, members no longer than Lmax, and
  // the first (rule 0) or last (rule 1) narrowed rows at the 0.90 m spacing.
  CHokyoPattern* CreatePatternSerac(CCase* c, KikakuPac* pac, CDPoint spacings, int rows, double angle, double length,
                                    int narrowed);

  // Shows one trial arrangement in the view's window during a run.
  void DrawInLoop(ViewInf* view, CHokyoPattern* p);

  // ---- Result list text (stg2_engine_text.cpp) ----
  // The arrangements to show: with a filter on, the registered ones and
  // those passing every active filter, else all; sorted by SortKey.
  void GetResultOutFs(CCase* c, CHokyoResArray* out);
  // The tab-separated list of GetResultOutFs with its two header lines.
  CString GetStrResult(int quake, int repeat, int line, int facing, int days);

  // ---- Dialogs ----
  // The case's drilling-machine information and materials dialogs.
  void KikaiJouhouDlgShow();
  void ZairyouDlgShow();

  // ---- Members (declaration order) ----
  // Enumeration counters (working state, kept by Clear).
  int KankakuIdx = 0;
  int DanIdx = 0;
  int KakudoIdx = 0;
  int NagasaIdx = 0;
  int ExtraIdx = 0;
  int HaniIdx = 0;
  int KeiIdx = 0;
  CTypedPtrArray<CPtrArray, HanAtumiItem*> HanAtumiList;  // owned
  double HanAtusaTrial = NO_VALUE;

  double KankakuFrom;   // horizontal spacing SH range (m)
  double KankakuTo;
  double KankakuPitch;
  int KankakuNini;      // 1: SH from KankakuList ("任意設定")
  double KankakuList[5];
  int DanFrom;          // number of rows n range
  int DanTo;
  int DanPitch;
  double KakudoFrom;    // driving angle α range (degrees)
  double KakudoTo;
  double KakudoPitch;
  int KakudoChokkaku;   // 1: perpendicular to the slope face
  int UtnKatamuki;      // unit net: reduce the perpendicular angle
  double UtnKatamukiKakudo;
  double UtnKakudoMin;
  int TateMode;         // 0 SV tied to SH, 1 fixed
  double TateBairitu;
  double TateKotei;
  int NagasaMode;       // 0 total insertion length, 1 L2
  double NagasaOld;     // file layout only
  int MarumeOn;         // rounding of the total length
  double MarumeTani;
  double YochoVal;      // extra length (余長)
  int YochoOn;
  int TaisyoSuberi[3];  // registered slips A, B, C counted for L2
  int L2Saiteki;
  double LFrom;
  double LTo;
  double LPitch;
  double Lmin;
  double L2From;
  double L2To;
  double L2Pitch;
  double L2min;
  int HaitiKousei;      // non-zero: staggered arrangement (千鳥配置)
  // The slope-area dialogs' "地表面を自動設定": a typed end coordinate takes
  // the other one from the ground line. Kept while the program runs, not
  // stored in the record.
  int AutoGround = 0;
  CStg2Incident Incident;
  CHokyoArea Area[AREA_COUNT];
  CTypedPtrArray<CPtrArray, CKikakuHani*> KikakuHaniList;  // owned

  int UseFushoku;
  int SakukouSelect;
  double SakukouVal;
  double Kyodo;
  double Futyaku[3];
  int UseParts;
  int PartsSelect;
  int PartsHani;
  double PartsHaniY1;
  double PartsHaniY2;
  int SckId;
  double Fsa[3];
  double Myu;
  double Ramda;
  int TypeSendan;
  int AlfaType;
  int TeikoType;
  int HikitomeType;
  int HikinukiType;
  double FixedAlfa;
  double FixedAlfaCenterSlide;

  // Non-frame block.
  double NnfKokaAlpha;
  int NnfNValue;
  int NnfSoilType;
  int NnfTableSet;
  int NnfFaiIndex;
  double Lmax;
  int NnfSiteiKeisu;
  int NnfUseFixedAlfa;
  int HokyoHosei;
  int ZeroHosei = 0;  // not set by Clear
  double HoseiAngle;
  int NnfChokkaku;
  double NnfKakudo;
  double NnfIdoatu[6];
  double NnfChokkakuKakudo;
  int NnfDansuu[6];
  double NnfAlphaAdj[6];
  double NnfAlpha[6];
  double NnfCurIdoatu;
  double NnfCurAlphaAdj;
  double NnfCurAlpha;
  int NnfChanged;
  int NnfTryAll;

  int ResultFilterFs;
  int ResultFilterHan;
  int SortKey[3];
  CHokyoResArray* ResultArray = nullptr;  // owned
  // Read from files of version 103 on (the legacy temporary state), never
  // used otherwise; written as 0.
  int Reserved = 0;
  CHanArea HanArea[AREA_COUNT];

 private:
  CHokyoResArray* CalcLoopNet(ViewInf* view, CCase* c, CKikaku* catalogue, int type);
  // One step of the trial odometer: the length innermost, then the angle,
  // the rows and the spacing (or registered pattern) outermost.
  void AdvanceOdometer(int rows, int angles, int lengths);
  // The angle perpendicular to slip A (90 − its inclination by AlfaType).
  double NnfPerpendicularAngle(CCase* c);
  // Rows of the valid areas in priority order at vertical spacing v (method
  // 3 for the SERAC method, else 0).
  int RowsOnAreas(CCase* c, double v, int method);
  // Mean length from head to slip A of the members crossing it (to 0.01).
  double NnfMeanMoveLength(CCase* c, CHokyoPattern* p);
  // The pattern builder shared by the standard and SERAC methods.
  CHokyoPattern* BuildPattern(CCase* c, KikakuPac* spec, double SH, double SV, int n, double alpha, double L,
                              bool serac, int narrowed);
  // The first (rule 0) or last (rule 1) `narrowed` rows at the 0.90 m spacing.
  void NarrowSeracRows(CCase* c, CHokyoPattern* p, int narrowed);
  bool GetNextPatternNet(int type, int* pattern, int* rows, double* angle, double* length);
  // The registered spacing records (x horizontal, y vertical) of a method.
  const CDPoint* NetPatternTable(int type) const;
  // Deletes every thickness candidate and empties the list.
  void HanAtumiListInit();
  // The settings Copy takes over, without the material ranges.
  void CopySettings(const CStg2Engine& src);
  // The record without the result list, in either direction, at version.
  void SerializeSettings(CArchive& ar, int version);
  void SerializeMatNames(CArchive& ar, int version);
  // Takes over what a fresh engine read from a whole record.
  void TakeRead(CStg2Engine& read);
  int IsPartsSelected(int part) const { return UseParts && PartsSelect == part ? 1 : 0; }
  // The driving angle (degrees) perpendicular to the face at head, for a
  // face from start to end (the ground's own angle at head when the area
  // follows the ground).
  double GetChokuKaku(CDPoint start, CDPoint end, CDPoint head, int alongGround, CSpTikei* ground, CCase* c);
};
