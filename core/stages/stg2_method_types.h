// Construction-method types (CCase::GetKohoType) that the stage-2 engine
// treats apart: they have method options of their own, or trials of their own.
#pragma once

namespace stg2 {

enum MethodType {
  kMethodSerac = 3,       // SERAC method
  kMethodNonFrame = 6,    // non-frame method
  kMethodUnitNet = 8,     // unit net
  kMethodGtf = 10,        // GTF pressure plate
  kMethodEsNet = 11,      // ES net
  kMethodEagleHold = 12,  // Eagle Hold
  kMethodWood = 13,       // wood bars (bar-insertion type)
  kMethodHalu = 14        // HALU panel
};

}  // namespace stg2
