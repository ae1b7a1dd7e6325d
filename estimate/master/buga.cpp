/*
 * Holds what the labour-rate tables share outside the frame: the description item, the refusal
 * message, one version number per kind, and loading and saving by path. A table's own Serialize
 * runs SerializeBuga, which comes back here for the description and for refusals, and calls the
 * kind's version setter once a body has been read whole.
 */
#include "estimate/master/buga.h"

#include <string>

#include "estimate/master/buga_frame.h"
#include "estimate/master/master_file.h"
#include "platform/core/archive.h"
#include "platform/core/ui.h"

// SerializeBuga calls this as CBuga::Serialize; a plain virtual call would land in the derived
// Serialize and recurse.
int CBuga::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << Setumei;
  else
    ar >> Setumei;
  return 1;
}

namespace talcost {
// The constant 0 lets a loader show the message and fail in one return statement.
int RefuseBuga(const CString& text) {
  AfxMessageBox(text, MB_OK);
  return 0;
}
}  // namespace talcost

namespace {
// The current versions until a file of the kind is read.
int g_verI = 902, g_verK = 904, g_verR = 1100, g_verD = 904, g_verA = 902, g_verS = 906;
// The start values of K, D, A, Esn, Egh and Hal equal kVersion of their tables.
int g_verNnf = 902, g_verUtn = 1006, g_verEsn = 915, g_verEgh = 1100, g_verHal = 1208;
}  // namespace

int _talGetBugaIVer() { return g_verI; }
void _talSetBugaIVer(int v) { g_verI = v; }
int _talGetBugaKVer() { return g_verK; }
void _talSetBugaKVer(int v) { g_verK = v; }
int _talGetBugaRVer() { return g_verR; }
void _talSetBugaRVer(int v) { g_verR = v; }
int _talGetBugaDVer() { return g_verD; }
void _talSetBugaDVer(int v) { g_verD = v; }
int _talGetBugaAVer() { return g_verA; }
void _talSetBugaAVer(int v) { g_verA = v; }
int _talGetBugaSVer() { return g_verS; }
void _talSetBugaSVer(int v) { g_verS = v; }
int _talGetBugaNnfVer() { return g_verNnf; }
void _talSetBugaNnfVer(int v) { g_verNnf = v; }
int _talGetBugaUtnVer() { return g_verUtn; }
void _talSetBugaUtnVer(int v) { g_verUtn = v; }
int _talGetBugaEsnVer() { return g_verEsn; }
void _talSetBugaEsnVer(int v) { g_verEsn = v; }
int _talGetBugaEghVer() { return g_verEgh; }
void _talSetBugaEghVer(int v) { g_verEgh = v; }
int _talGetBugaHalVer() { return g_verHal; }
void _talSetBugaHalVer(int v) { g_verHal = v; }

int LoadBugaFile(const CString& path, CBuga& table) {
  // Built before the file is looked for, so it is ready whether or not it is needed.
  const CString missing = Format("%sの歩掛ファイル '%s'が見つかりませんでした。\n初期設定値を使用します。",
                                 table.TableTitle(), path);
  return talcost::LoadMasterFile(path, missing, table);
}

int SaveBugaFile(const CString& path, CBuga& table) { return talcost::SaveMasterFile(path, table); }
