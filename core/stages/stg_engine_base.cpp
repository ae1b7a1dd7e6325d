/*
 * Gives the stage engines defaults that do nothing, so a derived engine overrides just the
 * operations it has.
 */
#include "core/stages/stg_engine_base.h"

void CStgEngineBase::Serialize(CArchive&) {}

void CStgEngineBase::SetCasePtr(CCase* c) { m_pCase = c; }

int CStgEngineBase::GetStageNum() const { return -1; }

void CStgEngineBase::Init() {}

void CStgEngineBase::Copy(CStgEngineBase*) {}

void CStgEngineBase::DeleteResultAll() {}

void CStgEngineBase::Draw(ViewInf*) {}
