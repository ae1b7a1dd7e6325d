// The process-wide number of the member-spec file version last read. The old
// project layout of a nominal size consults it to pick the layout of its
// steel price list.
#pragma once

int _talGetKikakuVer();
void _talSetKikakuVer(int version);
