// A copy of a case for a worker thread of the searches and design loops: the
// case's own data copied, what the application lends a case besides (its
// stage number and the facing databases) lent to the copy too, the current
// surface the same, and no window, device or movie to draw on: a worker
// calculates on it and never draws.
#pragma once

#include <memory>

class CCase;
class CHokyoPattern;

std::unique_ptr<CCase> CopyCaseForWorker(CCase* from);

// An arrangement pointed at case c: the case itself and the facing
// conditions its facing results read and, during a check, write (the
// databases are the application's, lent to every copy). A worker's copy of
// an arrangement is pointed at the worker's copy of the case, and an
// arrangement a worker made is pointed back at the case it is kept in.
void PointPatternAtCase(CHokyoPattern* p, CCase* c);
