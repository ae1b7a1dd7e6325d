// The letters' places kept from one paint for the next (CViewLabels::
// LetterInputs, RecallLetters, KeepLetters): a view is painted again and
// again over the same section, and placing its letters costs most of the
// paint. The places are kept by all that placing them reads, byte for
// byte, so a drawing that differs in anything places them anew.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/case/view_labels.h"

namespace {

// What a letter's placement found: its box, its line's start, and whether
// it has a line.
struct Placed {
  LabelBox box;
  CPoint start;
  char leader;
};

struct Kept {
  std::string inputs;
  std::vector<Placed> placed;
};

// A few drawings' worth: the pictures of a report are each painted once or
// twice, a window's view over and over.
constexpr size_t kKeptMost = 16;
constexpr size_t kKeptBytesMost = size_t{32} << 20;

std::vector<Kept>& KeptPlaces() {
  thread_local std::vector<Kept> kept;
  return kept;
}

class Bytes {
 public:
  explicit Bytes(std::string& out) : out_(out) {}
  void Int(int64_t v) { out_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void Point(const CPoint& p) {
    Int(p.x);
    Int(p.y);
  }
  void Box(const LabelBox& b) {
    Int(b.left);
    Int(b.right);
    Int(b.top);
    Int(b.bottom);
  }
  void Points(const std::vector<CPoint>& points) {
    Int(static_cast<int64_t>(points.size()));
    for (const CPoint& p : points) Point(p);
  }
  void Lines(const std::vector<std::vector<CPoint>>& lines) {
    Int(static_cast<int64_t>(lines.size()));
    for (const std::vector<CPoint>& line : lines) Points(line);
  }
  void Text(const CString& text) {
    Int(text.GetLength());
    out_.append(text.str());
  }

 private:
  std::string& out_;
};

}  // namespace

std::string CViewLabels::LetterInputs(const std::vector<ViewSlipLetter>& letters, const std::vector<size_t>& open,
                                      const std::vector<LabelBox>& asked, int sign) const {
  std::string inputs;
  Bytes b(inputs);
  b.Int(sign);
  b.Int(m_lettersAhead ? 1 : 0);
  b.Int(m_maxMargin);
  b.Lines(m_lines);
  b.Int(static_cast<int64_t>(m_margins.size()));
  for (const int margin : m_margins) b.Int(margin);
  b.Lines(m_leaders);
  b.Lines(m_areas);
  b.Int(static_cast<int64_t>(m_sectionRuns.size()));
  for (const auto& [from, to] : m_sectionRuns) {
    b.Int(static_cast<int64_t>(from));
    b.Int(static_cast<int64_t>(to));
  }
  b.Int(static_cast<int64_t>(m_sectionFrom));
  b.Int(m_sectionDepth);
  b.Int(m_within != nullptr ? 1 : 0);
  if (m_within != nullptr) b.Points(*m_within);
  b.Int(static_cast<int64_t>(m_boxes.size()));
  for (const LabelBox& box : m_boxes) b.Box(box);
  b.Int(static_cast<int64_t>(m_written.size()));
  for (const Written& w : m_written) {
    b.Text(w.text);
    b.Point(w.asked);
    b.Point(w.placed);
    b.Int((w.number ? 1 : 0) | (w.letter ? 2 : 0) | (w.ahead ? 4 : 0) | (w.soft ? 8 : 0) | (w.leader ? 16 : 0));
    b.Point(w.leaderFrom);
    b.Point(w.leaderTo);
  }
  b.Int(static_cast<int64_t>(letters.size()));
  for (const ViewSlipLetter& l : letters) {
    b.Text(l.text);
    b.Point(l.at);
    b.Points(l.arc);
    b.Int(l.hasCentre ? 1 : 0);
    b.Point(l.centre);
    b.Int(l.align);
    b.Int(l.besidePrevious ? 1 : 0);
  }
  b.Int(static_cast<int64_t>(open.size()));
  for (const size_t k : open) {
    b.Int(static_cast<int64_t>(k));
    b.Box(asked[k]);
  }
  return inputs;
}

bool CViewLabels::RecallLetters(const std::string& inputs, const std::vector<size_t>& open,
                                std::vector<LabelBox>& boxes, std::vector<CPoint>& starts, std::vector<char>& leader) {
  std::vector<Kept>& kept = KeptPlaces();
  const auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.inputs == inputs; });
  if (it == kept.end() || it->placed.size() != open.size()) return false;
  for (size_t n = 0; n < open.size(); ++n) {
    boxes[open[n]] = it->placed[n].box;
    starts[open[n]] = it->placed[n].start;
    leader[open[n]] = it->placed[n].leader;
  }
  // The one asked for last looked at first next time.
  std::rotate(kept.begin(), it, it + 1);
  return true;
}

void CViewLabels::KeepLetters(const std::string& inputs, const std::vector<size_t>& open,
                              const std::vector<LabelBox>& boxes, const std::vector<CPoint>& starts,
                              const std::vector<char>& leader) {
  if (inputs.size() > kKeptBytesMost / 2) return;
  Kept k{inputs, {}};
  for (const size_t n : open) k.placed.push_back(Placed{boxes[n], starts[n], leader[n]});
  std::vector<Kept>& kept = KeptPlaces();
  kept.insert(kept.begin(), std::move(k));
  // The oldest forgotten beyond a few, or beyond their bytes.
  size_t bytes = 0, keep = 0;
  while (keep < kept.size() && keep < kKeptMost && bytes + kept[keep].inputs.size() <= kKeptBytesMost)
    bytes += kept[keep++].inputs.size();
  kept.resize(keep);
}

void CViewLabels::ForgetLetterPlaces() { KeptPlaces().clear(); }
