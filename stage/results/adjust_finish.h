// The two ways out of the member adjustment tables, which edit the decided
// arrangement in place and hold the copy taken at opening.
#pragma once

class CCase;
class CHokyoPattern;

namespace results {
// OK: the copy goes, the edited arrangement is kept, sorted along the slope,
// with no row chosen; the view draws no load case; the project is modified.
void KeepAdjusted(CCase* c, CHokyoPattern* p, CHokyoPattern*& saved);
// Cancel: the copy becomes the decided arrangement again (the edited one is
// deleted); nothing without a copy.
void GiveBackAdjusted(CCase* c, CHokyoPattern*& saved);
// A table that goes without OK or Cancel (it failed as it ran): Cancel's
// giving back as far as it can, the copy deleted if it is still held.
void GiveBackUnfinished(CCase* c, CHokyoPattern*& saved) noexcept;
}  // namespace results
