/*
 * Holds one process-wide version number, which CTankaVerScope saves and restores.
 */
#include "estimate/model/tanka_version.h"

namespace {
int g_tankaVersion = 1100;
}  // namespace

int _talGetTankaVer() { return g_tankaVersion; }
void _talSetTankaVer(int version) { g_tankaVersion = version; }
