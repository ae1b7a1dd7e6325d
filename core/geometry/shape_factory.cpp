// The factory that makes a shape object of a kind code.
#include <new>

#include "core/geometry/shape.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/sketch.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"

// Codes outside the table give null.
CShape* CShape::CreateNewElement(int kind) {
  // The allocations use nothrow, so null can mean lack of memory as well as an unknown code, and a
  // caller has to test the result either way. The object comes back as a raw pointer that the
  // caller must delete. Both ground codes lead to the same class, so the class alone does not tell
  // which of the two was asked for.
  switch (kind) {
    case SHAPE_PLAIN: return new (std::nothrow) CShape;
    case SHAPE_EXISTING_GROUND:
    case SHAPE_PLANNED_GROUND: return new (std::nothrow) CSpTikei;
    case SHAPE_STRATUM_LINE: return new (std::nothrow) CSpTisoLine;
    case SHAPE_SLIP: return new (std::nothrow) CSpSuberi;
    case SHAPE_WATER: return new (std::nothrow) CSpSuii;
    case SHAPE_LOAD: return new (std::nothrow) CSpKaju;
    case SHAPE_CRACK: return new (std::nothrow) CSpKiretu;
    case SHAPE_STRATUM_POLY: return new (std::nothrow) CSpTisoPoly;
    case SHAPE_SLIP_WORK: return new (std::nothrow) CSpSuberiWork;
    case SHAPE_SKETCH: return new (std::nothrow) CSpCartoon;
    default: return nullptr;
  }
}
