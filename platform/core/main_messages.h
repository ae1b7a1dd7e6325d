// The messages the libraries send to the main window, by value: their
// numbers are fixed because every library sends them without seeing the
// main frame. WM_USER-based user messages and the redraw command.
#pragma once

#include "platform/core/window.h"

// WM_COMMAND: recompute the automatic drawing range and redraw the active view.
// The dialogs of the input and stage libraries call it the view redraw.
enum : UINT { ID_REDRAW_CASE = 1126, ID_REDRAW_VIEW = ID_REDRAW_CASE };
// WM_COMMAND: the menu items "印刷(&P)..." and "Word出力..." of the active view,
// which dialogs send to print or write the calculation report.
enum : UINT { ID_PRINT_REPORT = 32838, ID_WORD_REPORT = 32900 };

enum : UINT {
  UM_SET_POINT = WM_USER + 0x67,           // 1127: CDPoint*, flags
  UM_SET_SHAPE_KIND = WM_USER + 0x68,      // 1128
  UM_SET_ACTIVE_SHAPE = WM_USER + 0x69,    // 1129
  UM_SET_POINT_IDS = WM_USER + 0x6A,       // 1130
  UM_INPUT_CLOSED = WM_USER + 0x6B,        // 1131
  UM_ADD_SHAPE = WM_USER + 0x6C,           // 1132
  UM_ACTIVATE_CASE = WM_USER + 0x6E,       // 1134
  UM_SET_MODIFIED = WM_USER + 0x6F,        // 1135
  UM_SELECT_STAGE = WM_USER + 0x70,        // 1136
  UM_SHOW_FLOW = WM_USER + 0x71,           // 1137
  UM_STAGE_CHANGED = WM_USER + 0x72,       // 1138
  UM_GET_COMMAND_ID = WM_USER + 0x73,      // 1139
  UM_BACK_POINT = WM_USER + 0x74,          // 1140
  UM_SHOW_SLOPE_INPUT = WM_USER + 0x75,    // 1141
  UM_REFRESH_CASES = WM_USER + 0x76,       // 1142
  UM_UPDATE_TITLE = WM_USER + 0x78,        // 1144
  UM_REDRAW_MARK = WM_USER + 0x79,         // 1145: the view's marked result alone changed
  UM_OPEN_LEN_DLG = WM_USER + 0x7B,        // 1147
  UM_CLOSE_LEN_DLG = WM_USER + 0x7C,       // 1148
  UM_OPEN_FIXGROUND_DLG = WM_USER + 0x7D,  // 1149
  UM_CLOSE_FIXGROUND_DLG = WM_USER + 0x7E, // 1150
  UM_OPEN_RFJOUKEN_DLG = WM_USER + 0x87,   // 1159
  UM_CLOSE_RFJOUKEN_DLG = WM_USER + 0x88,  // 1160
  UM_CLOSE_MANUAL_DLG = WM_USER + 0x89,    // 1161
  UM_RESET_PRINT_RANGE = WM_USER + 0x8B,   // 1163
  UM_PRINT = WM_USER + 0x97,               // 1175
  UM_WORD = WM_USER + 0x98,                // 1176
  UM_CAD_EXPORT = WM_USER + 0xA1,          // 1185
};
