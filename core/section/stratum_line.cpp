// Stratum boundary line.
#include "core/section/stratum_line.h"

CSpTisoLine::CSpTisoLine() { m_name = "地層線"; }

CSpTisoLine::~CSpTisoLine() = default;
