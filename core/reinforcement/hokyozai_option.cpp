/*
 * Deletes the records first, since RemoveAll only drops their pointers.
 */
#include "core/reinforcement/hokyozai_option.h"

void CHokyozaiOptionArray::Init() {
  for (CHokyozaiOption* o : *this) delete o;
  RemoveAll();
}
