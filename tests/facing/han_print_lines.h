// The printed facing report read as a person reads it: the lines of every
// page (superscripts written as they print), the numbers that follow a
// formula on its line, and the chapter numbers the pages carry.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/print_job.h"

namespace hanprinttest {

// The lines of one page's text (PrintPage::Text), superscripts written as
// they print.
inline std::vector<std::string> LinesOfPage(std::string text) {
  for (const auto& [mark, shown] : {std::pair<const char*, const char*>{"{^2}", "²"}, {"{^3}", "³"}, {"{^6}", "⁶"}}) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, std::string(mark).size(), shown);
  }
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n');; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Every line of every page, in reading order.
inline std::vector<std::string> PrintedLines(const CInsAll3& print) {
  std::vector<std::string> lines;
  for (const PrintPage& page : print.GetPages()) {
    const std::vector<std::string> more = LinesOfPage(page.Text().str());
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

// The numbers of a text, left to right (superscripts are not digits).
inline std::vector<double> NumbersIn(const std::string& text) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::vector<double> out;
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
    out.push_back(std::strtod(it->str().c_str(), nullptr));
  return out;
}

// The numbers printed after the first line holding formula: those after the
// formula on its line, then those of the next `more` lines. Empty (with a
// test failure) when no line holds it.
inline std::vector<double> NumbersAfter(const std::vector<std::string>& lines, const std::string& formula,
                                        int more = 0) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t at = lines[i].find(formula);
    if (at == std::string::npos) continue;
    std::vector<double> out = NumbersIn(lines[i].substr(at + formula.size()));
    for (int k = 1; k <= more && i + k < lines.size(); ++k) {
      const std::vector<double> next = NumbersIn(lines[i + k]);
      out.insert(out.end(), next.begin(), next.end());
    }
    return out;
  }
  ADD_FAILURE() << "no printed line holds: " << formula;
  return {};
}

// The chapter numbers of the pages, in print order: the lines that open
// with "n. ".
inline std::vector<int> ChapterNumbers(const std::vector<std::string>& lines) {
  static const std::regex head(R"(^(\d+)\. \S)");
  std::vector<int> out;
  std::smatch m;
  for (const std::string& line : lines)
    if (std::regex_search(line, m, head)) out.push_back(std::atoi(m[1].str().c_str()));
  return out;
}

// Degrees and radians as a person redoes a printed formula.
inline constexpr double kPrintPi = 3.14159265358979;
inline double Deg(double degrees) { return degrees / 180.0 * kPrintPi; }
inline double ToDeg(double radians) { return radians * 180.0 / kPrintPi; }
// The multiple of step a value is cut up or down to.
inline double CutUp(double v, double step) { return std::ceil(v / step - 1e-9) * step; }
inline double CutDown(double v, double step) { return std::floor(v / step + 1e-9) * step; }

// A printed value against the one worked out again from the printed numbers
// of its formula line (each cut to its printed decimals): within twice the
// last printed digit and a little more.
inline void ExpectWorked(double printed, double worked, double digit, const std::string& what) {
  EXPECT_NEAR(printed, worked, 2.0 * digit + 0.002 * std::fabs(worked)) << what;
}

// The first line holding text, empty (with a test failure) when none does.
inline std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  ADD_FAILURE() << "no printed line holds: " << text;
  return "";
}

// A check of a frame's stress against its allowable value, one line as a
// person reads it: "σs ＝ 117.5 ≦ σsa ＝ 176 (N/mm²) ・・・ OK" as print sets
// it, "σs ＝ 117.5 N/mm2 ≦ σsa ＝ 176 N/mm2　…　OK" as Word writes it (a
// member or a wording may open the line).
struct StressCheck {
  std::string stress, relation, allowable, verdict;
  double value = 0.0, limit = 0.0;
};

// The line's check, or false when it holds none whole.
inline bool ReadStressCheck(const std::string& line, StressCheck* check) {
  static const std::string gap = "(?:\\s|　)*";
  static const std::string stress = "(σs|σc|τc|τo|τ)";
  static const std::string number = "(-?\\d+(?:\\.\\d+)?)";
  static const std::string allowable = "(σsa|σca|τca|τoa)";
  static const std::regex printed(stress + gap + "＝" + gap + number + gap + "(≦|＞)" + gap + allowable + gap + "＝" +
                                  gap + number + gap + "\\(N/mm²\\)" + gap + "・・・" + gap + "(OK|OUT)$");
  static const std::regex written(stress + " ＝ " + number + " N/mm2 (≦|＞) " + allowable + " ＝ " + number +
                                  " N/mm2　…　(OK|OUT)$");
  std::smatch m;
  if (!std::regex_search(line, m, printed) && !std::regex_search(line, m, written)) return false;
  check->stress = m[1];
  check->value = std::strtod(m[2].str().c_str(), nullptr);
  check->relation = m[3];
  check->allowable = m[4];
  check->limit = std::strtod(m[5].str().c_str(), nullptr);
  check->verdict = m[6];
  return true;
}

// The lines that judge a stress ("・・・" or "…" after one of σs, σc, τc, τo,
// τ and its equals sign).
inline std::vector<std::string> StressCheckLines(const std::vector<std::string>& lines) {
  static const std::regex judged("(σs|σc|τc|τo|τ)(?:\\s|　)*＝.*(・・・|…)");
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (std::regex_search(l, judged)) out.push_back(l);
  return out;
}

// Each judged stress line whole: its stress, the allowable value of that
// stress by its symbol and number, and the relation and verdict of the two
// numbers it shows. Returns the checks, in order.
inline std::vector<StressCheck> ExpectStressChecksWhole(const std::vector<std::string>& lines,
                                                        const std::string& what) {
  static const std::pair<const char*, const char*> kAllowable[] = {
      {"σs", "σsa"}, {"σc", "σca"}, {"τc", "τca"}, {"τ", "τca"}, {"τo", "τoa"}};
  std::vector<StressCheck> out;
  for (const std::string& line : StressCheckLines(lines)) {
    StressCheck c;
    if (!ReadStressCheck(line, &c)) {
      ADD_FAILURE() << what << ": a check line without its allowable value: " << line;
      continue;
    }
    for (const auto& [stress, allowable] : kAllowable) {
      if (c.stress == stress) {
        EXPECT_EQ(c.allowable, allowable) << what << ": " << line;
      }
    }
    const bool within = c.value <= c.limit;
    EXPECT_EQ(c.relation, within ? "≦" : "＞") << what << ": " << line;
    EXPECT_EQ(c.verdict, within ? "OK" : "OUT") << what << ": " << line;
    out.push_back(c);
  }
  return out;
}

// 1, 2, ... n.
inline std::vector<int> OneTo(size_t n) {
  std::vector<int> out;
  for (size_t i = 1; i <= n; ++i) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace hanprinttest
