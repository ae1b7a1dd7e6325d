// The labels of a recorded figure measured against its lines: the strata
// names, slip letters and member numbers clear of the lines and of each
// other, each member's number at its own member's end (tests/desktop/
// member_numbers.h), each slip letter at its arc and each value of a search
// mesh clear of the lines drawn over it. The example's figures and
// the second project's are held to the same rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/desktop.h"
#include "platform/core/recording_dc.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/painted_recording.h"
#include "tests/documents/document_walk.h"

namespace figurelabels {

// The box a text of the recorded drawing takes (the extent rule of the
// device context: the font's cell per character), down the page.
CRect TextBox(const DrawOp& op);
// Whether the segment passes through the inside of the box (tested at a
// fine step along it).
bool Crosses(CPoint a, CPoint b, const CRect& box);
// The points along a recorded arc, down the page, as the device draws it.
std::vector<CPoint> ArcPoints(const DrawOp& op, bool yUp);
// Whether the text is a member's number (digits in the members' number font).
bool IsMemberNumber(const DrawOp& op);

// The labels of a recorded drawing (strata names and slip letters) with
// what crosses or touches them, and its member numbers held to the rules of
// membernumbers::Faults. labelsDrawn: the drawing writes four labels at
// least (the numbers counted); keepGap: a quarter of a letter's height kept
// off the lines and the other labels (none through a stratum's name, which
// stands in its own stratum). The slips' dotted radii are left to the
// letters' own rule (tests/desktop/slip_letters.h, which holds each glyph
// off every line), and a slip letter's own red line may end at it.
std::vector<std::string> LabelFaults(const CRecordingDC& dc, bool yUp, bool labelsDrawn, bool keepGap = true);
// Each slip letter (red "A", "B", "C") within two of its heights of a red
// line or arc of the drawing (its slip surface).
std::vector<std::string> SlipLetterFaults(const CRecordingDC& dc, bool yUp);
// The values of a search mesh (numbers with a decimal point in the values'
// font) that a line drawn after them runs through: the grid of the centres,
// the section's lines and the slips' arcs and radii.
std::vector<std::string> MeshValueFaults(const CRecordingDC& dc, bool yUp);
// A node of a search mesh on the device, down the page, with its value as
// written ("" when not known).
struct MeshNode {
  CPoint at;
  std::string value;
};
// The nodes of the centre grids a recording draws: the corners of their
// cells (grey outlines), values not known.
std::vector<MeshNode> GridNodes(const CRecordingDC& dc, bool yUp);
// The values of the search meshes written each on its white box (numbers
// with a decimal point in the values' font) that do not stand at their own
// node: a value's text starts at its node on its baseline, or ends there
// with a blank after it (straight lines rising to the right). With values
// given, the node must carry the value written. checked: how many values
// were looked at.
std::vector<std::string> MeshValueNodeFaults(const CRecordingDC& dc, bool yUp, const std::vector<MeshNode>& nodes,
                                             int* checked = nullptr);
// Both on a recording, the nodes being the corners of its grids: each value
// at a node, no line drawn after it through it.
std::vector<std::string> SearchValueFaults(const CRecordingDC& dc, bool yUp, int* checked = nullptr);
// The values of the search meshes of a printed page as the PDF has them
// (words of digits with a decimal point where the grids of the figures,
// drawn again on a recording context, have their values), each at a node of
// those grids: starting at it (or ending a blank before it) with the node on
// the word's baseline. checked: how many words were looked at.
std::vector<std::string> PrintedMeshValueFaults(const std::vector<documents::PdfWord>& words, int page,
                                                const CRecordingDC& figures, int* checked = nullptr);

// Where a value of a search mesh stands on the device, down the page: the
// point its text starts at (ends at, for a value with a blank after it) on
// its baseline, worked out from its alignment and its font's cell (the
// ascent four fifths of the height); each written on its white box.
struct WrittenValue {
  size_t op;         // its operation in the recording
  std::string text;  // without its blanks
  CPoint anchor;
  bool endsAtNode;
};
std::vector<WrittenValue> WrittenValues(const CRecordingDC& dc, bool yUp);

// The decimal points of a painted recording's values that do not read as
// points: in the picture's pixels the ink of the point's cell (the black
// pixels; the blue of the mesh's cells and the grey of its lines are no
// ink) is three pixels across and down at least, stands on the digits'
// baseline (no more than a third of it lower than the digits' ink reaches:
// a block half under the line reads as a comma) and is no taller than it is
// wide (a tail). checked: how many points were looked at.
// least: the fewest pixels across and down (three; two on the window's
// pixels, where the letters are 14 pixels high).
std::vector<std::string> DecimalPointFaults(PaintedRecording& picture, int* checked, int least = 3);
// Whether the font is one the values of the search meshes are written in:
// "ＭＳ ゴシック", or "ＭＳ Ｐゴシック" 14 by 7 on the window's pixels.
bool IsValueFont(const LOGFONT& font);

// A picture that records what is drawn on it and paints it, as the Word
// pictures are painted (the figures are framed on their pixels, the labels
// laid out in the picture's fonts).
struct RecordedPicture : ImageSurface {
  std::shared_ptr<PaintedRecording> dc;
  RecordedPicture(int width, int height, COLORREF fill) : dc(std::make_shared<PaintedRecording>(width, height, fill)) {}
  CDC& DC() override { return *dc; }
  CBitmap Bitmap() override { return dc->Bitmap(); }
};
// The Qt desktop whose pictures in memory record their drawings and whose
// file question is answered with a path. The drawings are all the pictures
// made, those a figure is framed on first included.
struct RecordingDesktop : plat::qt::QtDesktop {
  CString path;
  std::vector<std::shared_ptr<PaintedRecording>> drawings;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill) override {
    auto picture = std::make_unique<RecordedPicture>(width, height, fill);
    drawings.push_back(picture->dc);
    return picture;
  }
};

}  // namespace figurelabels
