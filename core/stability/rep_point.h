// The result of the stability calculation for one trial slip surface of a
// search (a child point) and, one level up, for one node of the search grid
// (a node point: one trial centre of slip circles or one start point of
// straight slip lines). Result kinds:
//   0 CRepPoint       plain search (stage 1)
//   1 CRepPointGyaku  search with back-calculation (stage 1)
//   2 CRepPointHokyo  search on the reinforced slope (stage 3)
//   3 CRepPointSekou  search during construction (stage 4)
// A node owns its children; a child owns the copy of its slip surface. The
// node's own values are those of its typical child, whose surface it then
// borrows. Values not set are NO_VALUE. Arrays indexed by case hold
// 0 normal and 1 earthquake; every getter reads case 2 as case 0.
#pragma once

#include "core/geometry/dpoint.h"
#include "core/section/suberi.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"
#include "core/geometry/block_pool.h"

class CArchive;
class CRepKey;
class CSpSuberiWork;
class ViewInf;

class CRepPoint : public CObject {
 public:
  CRepPoint();
  ~CRepPoint() override;
  CRepPoint(const CRepPoint&) = delete;
  CRepPoint& operator=(const CRepPoint&) = delete;
  // A search makes and drops thousands of plain points: they take their
  // blocks from the making thread's free list (the other kinds, larger,
  // from the heap).
  static void* operator new(std::size_t n) { return BlockPool<CRepPoint>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<CRepPoint>::Give(p, n); }

  // A new point of kind 0-3, initialised, owned by the caller; null for any
  // other kind.
  static CRepPoint* CreateRepPoint(int kind);

  virtual int WhatKind() const { return 0; }
  // Empty point: no serial, no mark, no centre, no results, no children.
  virtual void Init();
  // The point at the document version of the archive.
  void Serialize(CArchive& ar) override;
  // version: the document version of the project file. A failed read throws
  // CArchiveException and leaves the point as it was.
  virtual void Serialize(CArchive& ar, int version);
  // Centre, radius, depth, mark, serial, line record, the slip-surface
  // pointer (borrowed, not the surface) and the results; no children.
  virtual void CopyValue(const CRepPoint* src);
  // Whether the point passes the display filter of key (null: no filter).
  virtual bool IsValid(const CRepKey* key) const;
  // The slip surface in the given colour, or in its own style without one.
  virtual void Draw(ViewInf* view, const COLORREF* color);
  // Results NO_VALUE and no slip surface (an owned one is deleted).
  virtual void ClearRes();
  // Deletes every child with its slip surface. The point's own surface stays
  // unless it was borrowed from one of these children.
  virtual void RemoveAll();
  // Deep copy of src: values, children and slip surfaces.
  virtual void CopyData(const CRepPoint* src);
  // Takes the values of the child that is extreme for the key.
  virtual void SetTypicalPoint(const CRepKey* key);
  // The value of a key code (see the .cpp) for the case; NO_VALUE for a code
  // the kind has not.
  virtual double GetKeyValue(int code, int cs) const;
  // Smallest safety factor in (0, 100) among the children valid under key.
  virtual double GetFsMin(const CRepKey* key) const;
  // Indices of the children with the smallest Fs and the largest Pr, normal
  // and seismic; -1 when none.
  virtual void GetShowResFsPrID(const CRepKey* key, int& fsNormal, int& fsQuake, int& prNormal, int& prQuake) const;
  // The value of the key's contour item and case; NO_VALUE outside (0, 100)
  // for Fs, (-10000, 10000) for Pr.
  virtual double GetContourValue(const CRepKey* key) const;
  // GetContourValue as text ("%.1lf" Pr, "%.3lf" Fs); empty for NO_VALUE.
  virtual CString GetContourStr(const CRepKey* key) const;

  // Whether the slip surface rises more than 1 mm above its first arc's centre.
  bool IsOverhung() const;

  // ---- Children ----
  // Takes ownership of child; returns its index. When the list cannot grow
  // (memory run out) the child is deleted and the exception passes on, so a
  // child handed over is never left with two owners or none.
  int AddChild(CRepPoint* child);
  int GetChildSize() const { return m_children.GetSize(); }
  // Null for an index outside the list.
  CRepPoint* GetChild(int i) const;

  // ---- Slip surface ----
  CSpSuberiWork* GetSlide() const { return m_pSlide; }
  // The point takes ownership of s (a previously owned surface is deleted).
  void SetSlide(CSpSuberiWork* s);
  // The point refers to s without owning it.
  void SetSlideRef(CSpSuberiWork* s);
  bool IsSlideOwned() const { return m_bOwnSlide; }

  // ---- Values ----
  CDPoint GetPoint() const { return m_center; }
  void SetPoint(const CDPoint& p) { m_center = p; }
  double GetRadius() const { return m_radius; }
  double GetDepth() const { return m_depth; }
  double GetS(int cs) const { return m_S[Case(cs)]; }
  double GetT(int cs) const { return m_T[Case(cs)]; }
  double GetFs(int cs) const { return m_Fs[Case(cs)]; }
  double GetPr(int cs) const { return m_Pr[Case(cs)]; }
  // The required restraining force of case cs for the planned safety factor
  // fsp, worked out from the stored S and T by the formula in force
  // (CCase::IsSikiBunbo) and rounded as a stored Pr: NO_VALUE without a
  // safety factor of that case or without a positive fsp. A stored Pr is
  // this value for the Fsp in force (see RenewRequiredForces).
  double PrFor(int cs, double fsp) const;
  // Every Pr of the point and of its children becomes PrFor with fsp for
  // case 0 and fspQuake for case 1; true when one of them changed.
  bool RenewPr(double fsp, double fspQuake);
  int GetSerial() const { return m_nSerial; }
  void SetSerial(int n) { m_nSerial = n; }
  int GetABC() const { return m_nABC; }
  void SetABC(int mark) { m_nABC = mark; }

  // Case index of the value arrays: 1 earthquake, anything else normal.
  static int Case(int cs) { return cs == 1 ? 1 : 0; }

  // ---- Fields ----
  int m_nSerial;       // serial number in the unfiltered result list; -1 none
  int m_nABC;          // 0, 1, 2 slip surface A, B, C; -1 not registered
  CDPoint m_center;    // the grid node
  double m_radius;
  double m_depth;      // slip depth, or average height for straight lines
  double m_S[2];
  double m_T[2];
  double m_Fs[2];
  double m_Pr[2];
  CSuberiLineInfo m_lineInfo;

 protected:
  // Values of the safety factor that the contour, the minimum and the
  // representative children use: Fs, or Fs after reinforcement.
  virtual double ResultFs(int cs) const { return m_Fs[Case(cs)]; }
  // The common part of the filter test.
  bool IsValid2(const CRepKey* key) const;
  // sense +1 seeks the smallest value of code, -1 the largest.
  void SetTypicalPoint2(const CRepKey* key, int code, double sense);

  // Reads into this fresh point; depth counts the levels of children.
  virtual void Load(CArchive& ar, int version, int depth);
  // Layouts before version 700.
  struct OldSlots {
    double fsAfter[2];
    double sr[2];
    double sh[2];
    double ss[2];
    double tau[2];
    int judge;
    double to;
  };
  virtual void Serialize7(CArchive& ar, int version, int depth);
  virtual void TakeOldSlots(const OldSlots&) {}
  // A mass whose driving sum does not move it down the slope has no safety
  // factor nor required force: files written before that rule held the
  // ratio of such a mass as one; reading drops it.
  virtual void DropStandingMassValues();

 private:
  void StoreBase(CArchive& ar, int version) const;
  void ReadChildrenOrSlide(CArchive& ar, int version, int depth);
  // Deletes an owned surface; the reference becomes null.
  void ReleaseSlide();
  // Takes over everything a scratch point has read.
  void TakeFrom(CRepPoint* tmp);

  CSpSuberiWork* m_pSlide;
  bool m_bOwnSlide;
  CTypedPtrArray<CPtrArray, CRepPoint*> m_children;
};

// Result of a search with back-calculation of cohesion and friction angle.
class CRepPointGyaku : public CRepPoint {
 public:
  CRepPointGyaku();
  int WhatKind() const override { return 1; }
  void Init() override;
  using CRepPoint::Serialize;
  void Serialize(CArchive& ar, int version) override;
  void CopyValue(const CRepPoint* src) override;
  bool IsValid(const CRepKey* key) const override;
  void ClearRes() override;
  void SetTypicalPoint(const CRepKey* key) override;
  double GetKeyValue(int code, int cs) const override;

  double GetC0() const { return m_C0; }
  double GetC() const { return m_C; }
  double GetFai0() const { return m_Fai0; }
  double GetFai() const { return m_Fai; }
  double GetTanfai0() const { return m_TanFai0; }
  double GetTanfai() const { return m_TanFai; }

  double m_C0;
  double m_C;
  double m_Fai0;      // degrees
  double m_Fai;
  double m_TanFai0;
  double m_TanFai;
  double m_SumSFixed;   // ΣS of the slices whose strength is not sought
  double m_SumT;        // ΣT of the case of the back-calculation
  double m_SumL;        // Σl of the slices whose strength is sought
  double m_SumNU;       // Σ(N - U) of the slices whose strength is sought
  double m_Spare;

 protected:
  void Load(CArchive& ar, int version, int depth) override;
  void ClearOwn();
};

// Result of a search on the reinforced slope.
class CRepPointHokyo : public CRepPoint {
 public:
  CRepPointHokyo();
  int WhatKind() const override { return 2; }
  void Init() override;
  using CRepPoint::Serialize;
  void Serialize(CArchive& ar, int version) override;
  void CopyValue(const CRepPoint* src) override;
  bool IsValid(const CRepKey* key) const override;
  void ClearRes() override;
  void SetTypicalPoint(const CRepKey* key) override;
  double GetKeyValue(int code, int cs) const override;

  double GetFsAfter(int cs) const { return m_FsAfter[Case(cs)]; }
  double GetSr(int cs) const { return m_Sr[Case(cs)]; }
  double GetSh(int cs) const { return m_Sh[Case(cs)]; }
  double GetSs(int cs) const { return m_Ss[Case(cs)]; }
  double GetTau(int cs) const { return m_Tau[Case(cs)]; }
  double GetTd(int cs) const { return m_Td[Case(cs)]; }
  int GetHanJudge() const { return m_nHanJudge; }
  double GetTo() const { return m_To; }
  // "Td なし" without a design force, else "－", "OK", "OUT" by the judgement.
  CString GetHanJudgeStr() const;

  double m_FsAfter[2];
  double m_Sr[2];
  double m_Sh[2];
  double m_Ss[2];
  double m_Tau[2];
  double m_Td[2];
  int m_nHanJudge;  // -1 not checked, 0 all facing checks pass, 1 one fails
  double m_To;      // design force of the facing check

 protected:
  double ResultFs(int cs) const override { return m_FsAfter[Case(cs)]; }
  void Load(CArchive& ar, int version, int depth) override;
  void Serialize7(CArchive& ar, int version, int depth) override;
  void TakeOldSlots(const OldSlots& s) override;
  void DropStandingMassValues() override;
  void ClearOwn();
};

// Result of a search during construction.
class CRepPointSekou : public CRepPointHokyo {
 public:
  CRepPointSekou() = default;
  int WhatKind() const override { return 3; }
};
