// A copy of a case for a worker thread of the searches and design loops: the
// case's own data copied, what the application lends a case besides (its
// stage number and the facing databases) lent to the copy too, the current
// surface the same, and no window, device or movie to draw on: a worker
// calculates on it and never draws.
#pragma once

#include <memory>

class CCase;

std::unique_ptr<CCase> CopyCaseForWorker(CCase* from);
