// How much of the slip letters' rule (tests/desktop/slip_letters.h) a check
// holds the letters of a figure to.
#pragma once

namespace sliplabels {

// kNear: only each letter's middle within two of its heights of its own
// arc. kReads: each reads as its own arc's (near it and clearly nearer it
// than any other, or joined to it by a short line that crosses no line,
// arc or letter; a quarter of a letter off the other letters). kFull: the whole rule, the line's end clear of the other
// arcs, the glyph crossed by no line, a letter's height off every word.
enum class Rule { kNear, kReads, kFull };

}  // namespace sliplabels
