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
// membernumbers::Faults. labelsDrawn: the drawing writes six labels at
// least (the numbers counted); keepGap: a quarter of a label's height kept
// off the lines and the other labels.
std::vector<std::string> LabelFaults(const CRecordingDC& dc, bool yUp, bool labelsDrawn, bool keepGap = true);
// Each slip letter (red "A", "B", "C") within two of its heights of a red
// line or arc of the drawing (its slip surface).
std::vector<std::string> SlipLetterFaults(const CRecordingDC& dc, bool yUp);
// The values of a search mesh (numbers with a decimal point in the values'
// font) that a line drawn after them runs through: the grid of the centres
// and the section's lines (a registered slip's own red lines, its arc and
// the radii to its centre, are not looked at).
std::vector<std::string> MeshValueFaults(const CRecordingDC& dc, bool yUp);

// A picture that records what is drawn on it (its pixels stay white).
struct RecordedPicture : ImageSurface {
  std::shared_ptr<CRecordingDC> dc = std::make_shared<CRecordingDC>();
  CBitmap blank;
  RecordedPicture(int width, int height) : blank(width, height) {}
  CDC& DC() override { return *dc; }
  CBitmap Bitmap() override { return blank; }
};
// The Qt desktop whose pictures in memory record their drawings and whose
// file question is answered with a path.
struct RecordingDesktop : plat::qt::QtDesktop {
  CString path;
  std::vector<std::shared_ptr<CRecordingDC>> drawings;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF) override {
    auto picture = std::make_unique<RecordedPicture>(width, height);
    drawings.push_back(picture->dc);
    return picture;
  }
};

}  // namespace figurelabels
