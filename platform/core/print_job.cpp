#include "platform/core/print_job.h"

void CInsAll3::SetSpace(int x, int y) {
  Call call;
  call.kind = Call::SPACE;
  call.x = x;
  call.y = y;
  m_calls.push_back(call);
}

void CInsAll3::SetStart(CStringArray* list, CString formFolder) {
  Call call;
  call.kind = Call::START;
  call.list = list;
  call.formFolder = formFolder;
  m_calls.push_back(call);
  m_pList = list;
  m_formFolder = formFolder;
}

void CInsAll3::SetEnd() {
  Call call;
  call.kind = Call::END;
  m_calls.push_back(call);
  m_pList = nullptr;
  m_formFolder.Empty();
}
