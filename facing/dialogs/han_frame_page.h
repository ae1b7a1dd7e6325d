// What the frame pages of the facing-conditions dialog share: the working
// conditions they edit (borrowed), the frame part of them, Enter that moves
// the focus on, and the picture frames drawn with the stand-in.
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanDBWaku;

class CHanFramePage : public CDialog {
 public:
  explicit CHanFramePage(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void OnEnterKey(CWnd* focus) override;

 protected:
  CHanJoukenFrm* Frm() const { return m_pJouken ? m_pJouken->GetJoukenFrm() : nullptr; }
  // Enables or greys each control of the list.
  void EnableIds(std::initializer_list<int> ids, bool enable);
  void ShowIds(std::initializer_list<int> ids, bool show);
  // Draws the picture into its frame as the stand-in, titled by the picture's id.
  void DrawFigure(LPDRAWITEMSTRUCT dis, int bitmapId, const CString& title);

  // Section grids. The bar columns list the names of the database's bar table.
  static void FillBarLists(CSpreadSheet60& g, const CHanDBWaku* db, std::initializer_list<long> cols);
  // The grid of a bulk assignment (mode 2) is greyed green; the one of a pick
  // (mode 3) selects whole rows, all locked, starting on the current row.
  static void ShowGridForMode(CSpreadSheet60& g, int mode, long cols, long rows, int current);
  // Of the placement length (column lengthCol) and the centre cover (the next
  // column), kind 0 opens the first and 1 the second; the open one is
  // highlighted on a ticked row when asked, the shut one locked and grey.
  static void OpenPlacementColumn(CSpreadSheet60& g, long rows, long lengthCol, int kind, bool highlight);
  // The Delete key: the selected unlocked cells are emptied; check boxes keep their state.
  static void ClearSelectedCells(CSpreadSheet60& g, long cols, long rows, std::initializer_list<long> comboCols,
                                 std::initializer_list<long> checkCols);

  // A page member and the model field it shows: saving copies the member
  // into the field, loading the field into the member.
  struct PageField {
    double* page;
    double* model;
  };
  template <size_t N>
  static void ExchangeFields(const PageField (&fields)[N], bool save) {
    for (const PageField& f : fields) {
      if (save) *f.model = *f.page;
      else *f.page = *f.model;
    }
  }

  static constexpr COLORREF kSectionGreen = RGB(235, 255, 220);
  static constexpr COLORREF kSectionYellow = RGB(255, 255, 192);
  static constexpr COLORREF kSectionGrey = RGB(240, 240, 250);

  CHanJouken* m_pJouken = nullptr;
};
