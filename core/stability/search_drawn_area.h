// What a search's drawing covers of a figure, told ahead to the labels of the
// drawing: the members' numbers, written before the search is drawn over
// them, keep out of its grid and bands.
#pragma once

class CArcSetRadius;
class CRepArray;
class CRepEngine;
class ViewInf;

// Tells the labels of the drawing on the view's context (AddViewLabelArea)
// the area the grid draws: each row's runs of the centre grid's cells whose
// four corners are valid (those it outlines, the bands painted within; with
// the values shown, grown by a value's room to the right and above, where
// those of the last column and the top row stand), the restriction polygon
// when in use (painted light grey), and the same of each child search.
// Nothing without a drawing that keeps labels.
void TellSearchDrawnArea(ViewInf* view, CArcSetRadius* grid, const CRepArray* children);
// The same for the selected grid of the engine and its child searches; for
// a search of straight lines nothing (it draws no grid).
void TellSearchDrawnArea(ViewInf* view, CRepEngine* engine);
