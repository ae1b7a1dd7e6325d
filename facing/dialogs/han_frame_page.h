// What the frame pages of the facing-conditions dialog share: the working
// conditions they edit (borrowed), the frame part of them, Enter that moves
// the focus on, and the picture frames drawn with the stand-in.
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_frame.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanDBWaku;

class CHanFramePage : public CDialog {
 public:
  explicit CHanFramePage(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void OnEnterKey(CWnd* focus) override;
  // The designs of the span grid and of the beam-model grid of the frames'
  // section pages (rows as LoadSpanGrids shows them).
  static const GridDesign& SpanGridDesign();
  static const GridDesign& ModelGridDesign();

 protected:
  CHanJoukenFrm* Frm() const { return m_pJouken ? m_pJouken->GetJoukenFrm() : nullptr; }
  // The conditions design the overhangs of direction 2.
  bool Overhangs() const { return Frm() && Frm()->m_bHaridasi != 0; }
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

  // The span grid (rows: span count, span, la, lb, total) and the beam-model
  // grid (count, span, la, lb) of a frame's geometry, column 1 down the slope
  // and 2 across. Direction 2 shows and takes its own la and lb only with
  // overhangs; dashes: "－" in direction 2's cells without a value of its own.
  static void LoadSpanGrids(CSpreadSheet60& span, CSpreadSheet60& model, const CHanResFrame& g, bool overhangs,
                            bool dashes);
  static void SaveSpanGrids(CSpreadSheet60& span, CSpreadSheet60& model, CHanResFrame& g, bool overhangs);
  // A changed span-grid cell (rows 1-4) into the geometry, a changed span
  // also into the model grid; false for any other row.
  static bool TakeSpanCell(CSpreadSheet60& span, CSpreadSheet60& model, CHanResFrame& g, long col, long row);
  // The total length down the slope into the span grid's last row.
  static void ShowSpanTotal(CSpreadSheet60& span, const CHanResFrame& g);

  // The bar-design pages (cast and trapezoid frame): the count cell of a
  // row, empty without a count and red for a single bar or, outside the
  // candidate list, a count beyond the largest that fits (largest < 0: none
  // known); and a decision-grid edit of column 2 (the main bar; no pick
  // leaves it) or 3 (the count; emptied: no count) into the design, true
  // when it took one.
  static void WriteBarCount(CSpreadSheet60& g, long row, int count, int largest, bool candidate);
  static bool TakeBarDecision(CSpreadSheet60& decide, long col, int& bar, int& count);
  // A tick in column 1 of the candidate grid makes that row's design of the
  // result's list the one in force, then chosen() runs.
  template <class Result, class Chosen>
  static void BindCandidateTicks(CSpreadSheet60& cands, Result* const& result, Chosen chosen) {
    cands.Events().buttonClicked = [&result, chosen](long col, long row, short) {
      if (col != 1 || !result || row < 1 || row > result->GetAryTekkinSize()) return;
      result->SelectResTekkin(static_cast<int>(row - 1));
      chosen();
    };
  }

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

// A frame conditions page that works on the conditions and the frame database.
class CHanFrameDbPage : public CHanFramePage {
 public:
  using CHanFramePage::CHanFramePage;
  void SetData(CHanJouken* jouken, CHanDBWaku* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }

 protected:
  CHanDBWaku* m_pDB = nullptr;
};

// What the section pages of the three frames' detailed designs (1075, 1226,
// 1291) share: the span, beam-model and section grids, whether the page has
// been shown and whether a grid cell is being edited.
class CHanFrameSectionPage : public CHanFramePage {
 public:
  enum { IDC_SPAN = 5181, IDC_MODEL = 5183 };
  using CHanFramePage::CHanFramePage;
  void OnShown() { m_bShown = true; }

 protected:
  CSpreadSheet60 m_span;
  CSpreadSheet60 m_model;
  CSpreadSheet60 m_section;
  bool m_bShown = false;
  bool m_bEditing = false;
};
