// The member numbers of a figure measured as the reader meets them: on a
// recording (each text's cell by the extent rule), on a printed page (the
// PDF's word boxes against the strokes the page drew) and in a picture (the
// pixels of the digits against the lines drawn). Each number stands at its
// own member's end or beyond its head, its middle clearly nearer its own
// member than any other (numbered or not), or it is joined to its end by a
// line of two text heights at most that crosses no line, text or other
// number's line; read 1, 2, 3 ... the numbers meet the members in order; no
// line runs through a number, it keeps off the other lines and labels, and
// a whole letter off a name on its line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/desktop.h"
#include "platform/core/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "tests/documents/document_walk.h"

class CCase;
class CStageManage;

namespace membernumbers {

struct Point {
  double x = 0, y = 0;
};
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Height() const { return bottom - top; }
  Point Middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
struct Segment {
  Point a, b;
};

// A figure in one unit (the recording's, points or pixels), down the page.
struct Figure {
  struct Number {
    std::string text;
    size_t index = 0;  // its member among `members`
    Box box;          // as the reader sees it (its ink in a picture)
    Box cell;         // the text's cell as the device measured it
    double height = 0;  // the height of its text (its cell)
    Segment member;   // head to end
    bool leader = false;
    Segment line;     // the line from its end to it
    std::string joined;  // the word of the page it runs into ("34", "風化砂岩3"); empty when none
  };
  std::vector<Number> numbers;
  std::vector<Segment> members;  // every member of the run, numbered or not, head to end
  std::vector<Segment> lines;  // every line drawn, the members and the numbers' lines among them
  std::vector<std::pair<std::string, Box>> labels;  // the strata names and slip letters
  std::vector<std::pair<std::string, Box>> axes;    // the frame's axis labels (upright in a picture)
};

// Each number against the rules above; where it is, and what it breaks.
std::vector<std::string> Faults(const Figure& figure);

// A figure drawn on a recording (its y axis up on paper).
Figure FromRecording(const std::vector<DrawOp>& ops, bool yUp);
// A printed page: the words of the PDF on it and what the page's context
// drew there (twips from the page's top left, y up), in points.
Figure FromPage(const std::vector<documents::PdfWord>& words, int page, const std::vector<CQtDC::Primitive>& drawn);
// A picture: what was drawn on it (with each text's extent as the context
// measured it) and its pixels, in the units drawn in (a section picture of
// the Word report is drawn at two pixels to its unit).
Figure FromPicture(const std::vector<DrawOp>& ops, const std::vector<CSize>& extents, const CBitmap& pixels,
                   double pixelsPerUnit = 1);
// The members' numbers of a figure (their count).
inline size_t Count(const Figure& f) { return f.numbers.size(); }

// A picture drawn by Qt that also records what is drawn on it, with the
// extent of each text.
class PictureDC : public CQtImageDC {
 public:
  PictureDC(int width, int height, COLORREF fill) : CQtImageDC(width, height, fill) {}
  const std::vector<DrawOp>& Ops() const { return ops_; }
  const std::vector<CSize>& Extents() const { return extents_; }  // per op (0 for all but texts)
  // The pixels to a unit of what was drawn (1 but on a picture drawn in
  // isotropic units).
  double PixelsPerUnit() const { return pixelsPerUnit_; }

 protected:
  void DoLine(CPoint from, CPoint to) override;
  void DoRectangle(const CRect& rc) override;
  void DoEllipse(const CRect& rc) override;
  void DoPolygon(const std::vector<CPoint>& pts) override;
  void DoPolyline(const std::vector<CPoint>& pts) override;
  void DoArc(const CRect& box, CPoint start, CPoint end) override;
  void DoText(CPoint at, const CString& text) override;

 private:
  void Add(DrawOp::Kind kind, std::vector<CPoint> pts, const CString& text = CString());
  std::vector<DrawOp> ops_;
  std::vector<CSize> extents_;
  double pixelsPerUnit_ = 1;
};

// The pictures a desktop made, each recording what is drawn on it.
class Pictures {
 public:
  std::unique_ptr<ImageSurface> Make(int width, int height, COLORREF fill);
  // The picture whose pixels are those given (the one a report kept, not
  // the trial drawings made to fit it); null when none.
  const PictureDC* Of(const CBitmap& bitmap) const;

 private:
  std::vector<std::shared_ptr<PictureDC>> made_;
};

// The Qt desktop whose pictures record what is drawn on them and whose
// file question is answered with a path.
struct PictureDesktop : plat::qt::QtDesktop {
  CString path;
  Pictures pictures;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill) override {
    return pictures.Make(width, height, fill);
  }
};

// The figures of Word pictures kept by a report (the recorded module's
// pictures) and made on `pictures`: their faults (Faults, and LabelFaults
// of the strata names), each with its picture's index and name, and the
// count of numbers measured. Each picture with numbers is left in
// desktop_out/ as numbers_<stem>_<index>_<name>.png.
std::vector<std::string> PictureFaults(const Pictures& pictures, const std::vector<CBitmap>& kept,
                                       const std::vector<std::string>& names, const std::string& stem, int* numbers);

// The strata names of a figure (with `letters`, the slip letters too)
// against its lines and each other: no line through a label's box or
// within a quarter of its height of it, no two labels nearer than that.
std::vector<std::string> LabelFaults(const Figure& figure, bool letters);

// The Word report of the print stage and items as ticked, written with
// pictures that record what they draw: the faults of the member numbers of
// every picture the report kept, each with its picture's index and name,
// and the count of numbers measured.
std::vector<std::string> WordPictureFaults(CStageManage& manager, CCase* c, const std::string& docx, int* numbers);

// Records what a printed page draws (its figures, through the print's
// figure hook) while it lives.
class PageRecording {
 public:
  explicit PageRecording(CDC* dc);
  ~PageRecording();
  PageRecording(const PageRecording&) = delete;
  PageRecording& operator=(const PageRecording&) = delete;
  // What was drawn since it began.
  std::vector<CQtDC::Primitive> Drawn() const;

 private:
  CQtDC* dc_;
  size_t from_ = 0;
};

// A picture of the stage's Word report (asked 960 by 600 pixels) as the
// report draws it, on the desktop's recording pictures: its pixels in
// `picture`, what was drawn (null when nothing). Stage 3 draws on its own
// slip surface (the case's third).
const PictureDC* DrawWordPicture(PictureDesktop& pictures, CStageManage& manager, CCase* c, int stage,
                                 const char* name, CBitmap& picture);
// The same on any desktop's pictures (one whose pictures record what is
// drawn on them), its pixels in `picture`.
void DrawWordPictureOn(DesktopServices& desktop, CStageManage& manager, CCase* c, int stage, const char* name,
                       CBitmap& picture);

// The member numbers of a recording (down the page with yUp false) that
// something drawn after them covers or runs through: a band or other
// filled shape over a number's box, a white box (a value's), a line across
// it; each with what and where. numbers: counts those looked at.
std::vector<std::string> CoveredNumbers(const std::vector<DrawOp>& ops, bool yUp, int* numbers);

}  // namespace membernumbers
