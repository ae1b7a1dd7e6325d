// The figures of the printed reports, drawn into the picture frames of a
// page by the frame's name.
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

void CStageBase::DrawPrintPict(CDC* dc, ViewInf*) {
  if (!m_pInsAll || !dc) return;
}
