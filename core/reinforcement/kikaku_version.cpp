/*
 * Holds one number, 0 until the setter first runs.
 */
#include "core/reinforcement/kikaku_version.h"

namespace {
int g_kikakuVer = 0;
}  // namespace

int _talGetKikakuVer() { return g_kikakuVer; }
void _talSetKikakuVer(int version) { g_kikakuVer = version; }
