// The arrangement and length dialogs of stage 2 as the stage commands open
// them: the dialog of the case's construction method, modal, given the case
// and the member-spec catalogue.
#pragma once

class CCase;
class CKikaku;

namespace arrange {
// "配置条件": 11231, 11413, 11254, 11397, 11450, 11464, 11506, 11516 or 13025
// by method type; nothing above 14. 1 when a dialog ran.
int RunHaitiDlg(CCase* pCase, CKikaku* kikaku);
// "長さの条件" of the modal dialogs: 11417 (type 3), 11486 (type 8) or
// 11049; the non-frame method (6) opens its modeless window through the
// main window instead, and types above 14 open nothing (0).
int RunLenDlg(CCase* pCase, CKikaku* kikaku);
}  // namespace arrange
