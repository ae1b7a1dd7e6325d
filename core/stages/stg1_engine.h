// The stage-1 engine (安定解析: stability of the unreinforced slope): the
// calculation conditions, the specified-slip calculation with its entered
// analysis values and back-calculation, the repeated slip-surface search and
// the repeated back-analysis search, the registered slip surfaces A, B and C
// with their safety factors and restraining forces, the back-analysis of C
// and φ over repeated circles and the seismic-map choice of Kh.
//
// Per-load-case arrays are indexed 0 normal (常時), 1 earthquake (地震時),
// 2 temporary (仮設). Values not set are NO_VALUE.
#pragma once

#include <memory>

#include "core/stages/stg_engine_base.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CCase;
class CRepEngine;
class CRepPoint;
class CSliceList;
class CSpSuberi;
class ViewInf;

// A cohesion (kN/m2) and an internal friction angle (degrees).
class Ccf {
 public:
  Ccf() = default;
  Ccf(const Ccf&) = default;
  Ccf& operator=(const Ccf&) = default;

  double C = 0.0;
  double Fai = 0.0;
};

class CStg1Engine : public CStgEngineBase {
 public:
  static constexpr int kLoadCases = 3;
  static constexpr int kSlots = 3;  // registered surfaces A, B, C

  // Empty slots, CurABC 0, Init, result type 0 for the search engine and 1
  // for the back-analysis engine, whose key lists only results with C0 >= 0
  // and φ0 >= 0.
  CStg1Engine();
  // Frees the registered surfaces and both search engines.
  ~CStg1Engine() override;

  // ---- Base operations ----
  // Always writes the current layout. Reading takes the layout of the
  // document version; a short or corrupt record throws CArchiveException and
  // leaves the engine as it was. Below version 700 the record is the search
  // engine's alone and every other member keeps its value.
  void Serialize(CArchive& ar) override;
  // Stores the case and hands it to both search engines.
  void SetCasePtr(CCase* c) override;
  int GetStageNum() const override { return 1; }
  // Defaults of every setting; EnkoShow, GyakuShow and CurABC keep their
  // values. Ends with DeleteResultAll.
  void Init() override;
  // src must be a stage-1 engine (anything else is ignored). Copies every
  // stored member, deep copies of the registered surfaces and the search
  // engines' settings. The target should be a cleared engine.
  void Copy(CStgEngineBase* src) override;
  // Clears the results of the chosen calculation, the registered surfaces
  // with their values and the results of both search engines.
  void DeleteResultAll() override;
  using CStgEngineBase::Draw;
  // Nothing in specified-slip mode. While the result dialog of the search
  // (EnkoShow) or of the back-analysis (GyakuShow) is open, that engine's
  // results; otherwise the search mesh, its search lines (not for the
  // printer or Word), every listed surface when the key asks for it and the
  // registered surfaces, labelled when mode is 1.
  virtual void Draw(ViewInf* view, int mode);
  // Draw in two parts: all but the picked result of the open result
  // dialog, then that result (the active row's circle) over it. The second
  // draws something only while a result dialog is open (DrawsMarkAlone),
  // the first draws all the rest.
  bool DrawsMarkAlone() const { return Repeat != 0 && (EnkoShow || GyakuShow); }
  void DrawUnderMark(ViewInf* view, int mode);
  void DrawMark(ViewInf* view);
  // The text of the search results for the clipboard: one registration
  // column for method type 6 (the non-frame method), else the A, B and C
  // columns. quake adds the earthquake columns; style non-zero: straight
  // slip lines.
  virtual CString GetStrResult(int quake, int style, int methodType);

  // Only the repeated-search part of the results.
  void DeleteResultRepeatPart();
  // Exchanges load cases a and b (0-2) in every per-load-case member.
  void Swap(int a, int b);

  // ---- Modes ----
  int IsKasetu() const { return Model == 1 ? 1 : 0; }
  int IsQuake() const { return Quake; }
  int IsRepeat() const { return Repeat; }
  void SetRepeat(int on) { Repeat = on; }
  int GetRepeatStyle() const { return RepeatStyle; }
  void SetRepeatStyle(int style) { RepeatStyle = style; }
  bool IsRepeatEnko() const { return RepeatStyle == 0; }
  bool IsRepeatLine() const { return RepeatStyle == 1; }
  int GetCurABC() const { return CurABC; }
  void SetCurABC(int slot) { CurABC = slot; }
  bool IsGyakuKoteiC() const { return GyakuKotei == 0; }
  bool IsGyakuKoteiFai() const { return GyakuKotei == 1; }
  bool IsGyakuKoteiCFai() const { return GyakuKotei == 2; }
  // The load case without earthquake: 2 in the temporary state, else 0.
  int GetModelNK() const { return IsKasetu() ? 2 : 0; }

  // ---- Search engines ----
  CRepEngine* GetEnkoEngine() const { return EnkoEngine.get(); }
  CRepEngine* GetGyakuEngine() const { return GyakuEngine.get(); }
  bool IsResultEmptyEnko() const;
  bool IsResultEmptyGyaku() const;
  CPtrArray* GetEnkoSerial() const;
  CPtrArray* GetGyakuSerial() const;

  // ---- Registered surfaces (slot 0 A, 1 B, 2 C) ----
  // For each chosen slot: its Fs and Pr of every load case to NO_VALUE and
  // the surface deleted; with marks, the search results registered to a
  // cleared slot lose their mark.
  void ClearEnkoABC(bool a, bool b, bool c, bool marks);
  // Each output 1 when the slot holds a surface; returns the number of
  // filled slots. Outputs may be null.
  int GetEnkoSizeABC(int* a, int* b, int* c) const;
  // Null for a slot outside 0-2.
  CSpSuberi* GetEnkoABC(int slot) const;
  // The engine takes s (null allowed). With deleteOld the previous surface is
  // deleted, otherwise the caller keeps it. Slots outside 0-2 are ignored.
  void SetEnkoABC(int slot, CSpSuberi* s, bool deleteOld);

  // ---- Drawing ----
  // Every listed search result, when the search key shows them all.
  void DrawEnkoAll(ViewInf* view);
  // The registered surfaces (slot -1: all three) in their own style; with
  // labels, "A", "B", "C" in red beside them.
  void DrawEnkoABC(ViewInf* view, int slot, bool labels);
  // The letters "A", "B", "C" of the registered surfaces alone.
  void WriteEnkoLabels(ViewInf* view, int slot);
  // Result i of the sorted list (-1: the selected one) highlighted.
  void DrawEnkoSelect(ViewInf* view, int index);
  void DrawGyakuSelect(ViewInf* view, int index);
  // Draws nothing.
  void DrawGyakuShow(ViewInf* view);

  // ---- Seismic map ----
  // 1.0, 0.85, 0.7 for index 0-2; NO_VALUE otherwise.
  double GetCz() const;
  // The standard Kh0 of Kh0Index (0-5) for the case's Kh reference source;
  // NO_VALUE otherwise.
  double GetKh0() const;

  // 0 only when a back-calculation of C or φ on the specified slip surface
  // lacks its assumed safety factor; 1 otherwise.
  int IsSiteiFs0() const;

  // ---- Back-analysis of C and φ over the repeated circles ----
  // Applies the fixed strength to every listed back-analysis result, adopts
  // the largest φ (C fixed) or C (φ fixed) that any of them needs, writes it
  // back into the given values and recomputes the safety factors with it.
  void CalcGyakuCFai();
  // Position in the back-analysis list of the result that governs the
  // adopted strength; -1 when none.
  int GetGyakuMinFsID() const;
  // Position in the back-analysis list of the selected result; -1 when none
  // is selected or it is not listed.
  int GetGyakuSelectID() const;
  // Entered moments (TypeKaiseki 1): S = Mr / R and T = Md / R per load case.
  void CalcKaiseki();

  // ---- Result texts ----
  CString GetStrResultGyaku(int style) const;

  // ---- Back-calculation values ----
  // tan of GyakuFai[nqk] rounded by unit code 11; ±9e32 pass unchanged.
  // nqk 0-2.
  double GetGyakuTanFai(int nqk) const;

  // ---- Back-analysed strata flags ----
  // Grows the array to i + 1 entries when needed (new entries 0). i >= 0.
  void SetSouGyaku(int i, int flag);
  // 0 for an index outside the array.
  int GetSouGyaku(int i) const;
  // New entries are 0.
  void SetAryGyakuSouSize(int n);
  // After the strata were renumbered: entry newIndexOfOld[i] takes the old
  // entry i, every other entry becomes 0.
  void ResetSouGyakuFromReplaceTiso(CUIntArray* newIndexOfOld);
  // The names of the flagged strata of the case's base strata, joined by "、".
  CString GetStrSouGyaku() const;
  // Marks the stratum polygons (of the existing ground when it has them, else
  // of the planned ground) as back-analysed by the flags (on) or clears the
  // marks (off); the planned ground's polygons follow the existing ground's
  // by stratum id.
  void SetTisoToSouGyaku(bool on);

  // ---- Slice lists for the reports ----
  // The specified slip surface with the stage-1 conditions, and the sums of
  // the back-analysis into the list's totals.
  void SetSliceListParamSitei(CSliceList* list);
  // Search result index of the sorted list (-1: the selected one). An index
  // below -1 or past the list, or -1 without a selection, leaves the list as
  // it was.
  void SetSliceListParamEnko(CSliceList* list, int index);
  void SetSliceListParamGyaku(CSliceList* list, int index);

  // ---- Members (declaration order) ----
  int Model;
  int Quake;
  double Kh;
  double PFs[kLoadCases];
  int KeisanSiki;
  int Suiatu1;
  int Repeat;
  int RepeatStyle;
  int GyakuType;
  int GyakuNQK;
  double SiteiFs0;
  double SiteiFs[kLoadCases];
  double SiteiPr[kLoadCases];
  double GyakuC[kLoadCases];
  double GyakuFai[kLoadCases];
  int InpKaiseki;
  int TypeKaiseki;
  double KaisekiS[kLoadCases];
  double KaisekiT[kLoadCases];
  double KaisekiMr[kLoadCases];
  double KaisekiMd[kLoadCases];
  double KaisekiR[kLoadCases];
  int RepKyoudo;
  Ccf FixCF[2];
  Ccf RepCF;
  double RegFs[kLoadCases][kSlots];
  double RegPr[kLoadCases][kSlots];
  int GyakuRepeat;
  int GyakuRepNQK;
  double GyakuRepFs;
  int GyakuKotei;
  double GyakuInC;
  double GyakuInFai;
  double GyakuInTanFai;
  double GyakuOutC;
  double GyakuOutFai;
  double GyakuOutTanFai;
  double GyakuMinFs;
  CUIntArray SouGyaku;
  // The two search engines are held through owning pointers so that a read
  // can build new ones aside and swap them in only when the record is whole.
  std::unique_ptr<CRepEngine> EnkoEngine;
  std::unique_ptr<CRepEngine> GyakuEngine;
  bool EnkoShow = false;
  bool GyakuShow = false;
  CSpSuberi* EnkoABC[kSlots] = {};  // owned
  int CurABC = 0;
  int CzIndex;
  int Kh0Index;
  int KhFromMap;

 private:
  CString GetStrResultABC(int quake, int style) const;
  CString GetStrResultOne(int quake, int style) const;
  // The rows of both texts; oneColumn: the one-registration column.
  CString StrResultRows(int quake, bool oneColumn) const;
  // The back-analysis load case: 1 when GyakuRepNQK is 1, else 0.
  int GyakuCase() const { return GyakuRepNQK == 1 ? 1 : 0; }
  // The point of the search engine at index (-1 the selected one); null for
  // any other index that is not in the list.
  static CRepPoint* PointAt(CRepEngine* engine, int index);

  void Store(CArchive& ar);
  // Reads the record of the version (700 on) into this (a fresh engine).
  void LoadInto(CArchive& ar, int version);
  // Every stored member except the search engines and the surfaces.
  void CopyPlain(const CStg1Engine& src);
  // Takes over everything stored from a freshly read engine.
  void TakeRead(CStg1Engine& read);
  // The per-load-case block of the record (item 16).
  void SerializeLoadCases(CArchive& ar);
};
