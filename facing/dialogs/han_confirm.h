// What a facing-condition dialog asks its caller on OK before it writes:
// the conditions in force and those typed; false keeps the dialog open and
// writes nothing.
#pragma once

#include <functional>

class CHanJouken;

using CHanConfirm = std::function<bool(const CHanJouken& before, const CHanJouken& after)>;
