/*
 * Turns Td into Td' and then To through a result's conditions, and passes a report section to the
 * main window by message.
 */
#include "facing/dialogs/han_syousai_edit.h"

#include "facing/check/han_jouken.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace hansyousai {

void Forces(const CHanResult* result, double Td, double* To, double* TdDash) {
  *To = NO_VALUE;
  *TdDash = NO_VALUE;
  if (!result || !result->m_pJouken || Td == NO_VALUE) return;
  *TdDash = result->m_pJouken->CalcTd_Dash(Td);
  *To = result->m_pJouken->CalcTo(*TdDash);
}

void SendOutput(UINT message, int section) {
  // Without a main window nothing is sent.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, 5, section);
}

}  // namespace hansyousai
