// The stage-3 engine (補強後の安全率照査: safety factors of the slope after
// reinforcement). It holds the repeated search run over the slope with the
// adopted arrangement of members; every surface found carries its safety
// factor before and after reinforcement, the restraining force of the members
// and the facing check. The search and its record belong to the result engine.
#pragma once

#include <memory>

#include "core/stages/stg_engine_base.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;
class CCase;
class CHokyoPattern;
class CRepEngine;
class CRepMesh;
class ViewInf;

class CStg3Engine : public CStgEngineBase {
 public:
  // Init, then result type 2 (reinforced results) for the search engine.
  CStg3Engine();
  ~CStg3Engine() override;

  // ---- Base operations ----
  // Writes and reads the search engine's record at every document version.
  // A short or corrupt record throws CArchiveException and leaves the engine
  // as it was.
  void Serialize(CArchive& ar) override;
  // Stores the case and hands it to the search engine.
  void SetCasePtr(CCase* c) override;
  int GetStageNum() const override { return 3; }
  // Defaults of the search settings; the result type stays 2. Drops the
  // results.
  void Init() override;
  // src must be a stage-3 engine (anything else is ignored). Copies the
  // search settings (display key, strength kind, search geometry), not the
  // results.
  void Copy(CStgEngineBase* src) override;
  void DeleteResultAll() override;
  // The search: its mesh, its lines (not on paper or for Word), every result
  // when the display key lists them all, and the selected result.
  void Draw(ViewInf* view) override;
  // The stage-3 figure: the adopted arrangement, the stage-2 areas (names
  // with labels) and the search (its mesh with mesh). The arrangement lies
  // under the surfaces, or on top of them when every result is shown.
  // Without a case only the search is drawn.
  void Draw(ViewInf* view, bool mesh, bool labels);

  // The result text of the result dialog: tab-separated, one row per result
  // in list order. quake adds the earthquake columns; style non-zero labels
  // the geometry of straight slip lines. methodType is not used.
  virtual CString GetStrResult(int quake, int style, int methodType) const;

  // The case's adopted arrangement; null without a case.
  CHokyoPattern* GetSelectedHkPattern() const;
  // Forgets the registration under key (4 and 5 the SERAC surfaces, any
  // other key the single stage-3 surface): the case's registered surface,
  // and with marks the mark of every listed result that carries the key.
  void ClearEnkoInfo(CCase* c, long key, bool marks);

  // ---- Search engine and results ----
  CRepEngine* GetHokyoEngine() const { return HokyoEngine.get(); }
  // Null when there is no result.
  CRepMesh* GetResultMesh() const;
  // The sorted result list as it stands (not rebuilt).
  CPtrArray* GetSerialRes() const;

  // ---- Members ----
  // The search of reinforced results (result type 2); owned.
  std::unique_ptr<CRepEngine> HokyoEngine;
};
