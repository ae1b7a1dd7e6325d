/*
 * Turns placed form blocks into recorded steps or calls on the print job, and formats the texts
 * they show. The recorder tracks its own page position, advanced by SetPage and reset by
 * SetReturn, while the job adapter forwards to the borrowed CInsAll3.
 */
#include "estimate/model/gaisan_print.h"

#include <cstdlib>
#include <regex>
#include <string>

#include "platform/core/format.h"
#include "platform/core/print_job.h"

void CGaisanPrintRecorder::SetPage(const CString& form, const CString& block, const CStringArray& list) {
  Step step;
  step.form = form;
  step.block = block;
  // Copied entry by entry, so refilling the list for the next block cannot alter this step.
  for (int i = 0; i < list.GetSize(); ++i) step.list.push_back(list[i]);
  m_steps.push_back(step);
  m_position += m_blockHeight;
}

void CGaisanPrintRecorder::SetReturn() {
  Step step;
  step.newPage = true;
  m_steps.push_back(step);
  m_position = 0;
}

std::vector<CString> CGaisanPrintRecorder::Outline() const {
  std::vector<CString> out;
  for (const Step& s : m_steps) out.push_back(s.newPage ? CString("|") : s.form + ":" + s.block);
  return out;
}

CString AdjustPointNumBlank(double value, int, int decimals, double blank) {
  if (value == blank) return CString();
  std::string text = Format("%.*f", decimals, value).str();
  // Zeros are cut only behind a point: 12.50 becomes 12.5 and 3.00 becomes 3, but 100 without
  // decimals stays 100.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.04 at one decimal prints as -0.0 and is cut to -0.
  if (text == "-0") text = "0";
  return CString(text);
}

CString ShownUnitText(const CString& text) {
  std::string t = text.str();
  auto replaceAll = [&t](const std::string& from, const std::string& to) {
    for (size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + to.size())) t.replace(at, from.size(), to);
  };
  replaceAll("^2", "²");
  replaceAll("^3", "³");
  return CString(t);
}

CString ShownCostText(const CString& text) {
  static const std::regex wholeBars("総本数 = ([0-9]+)\\.000本");
  return CString(std::regex_replace(ShownUnitText(text).str(), wholeBars, "総本数 = $1本"));
}

// The block reads the job's own list, which is the one the section printers
// fill: the list argument is that same list.
void CGaisanPrintJob::SetPage(const CString& form, const CString& block, const CStringArray&) {
  m_ins.SetPage(form, 1, block);
}

void CGaisanPrintJob::SetReturn() { m_ins.SetReturn(); }

// Magnitudes are compared, so negative coordinates work too: a limit of -2700 and a position of
// -1900 leave 800.
int CGaisanPrintJob::RoomLeft() const { return std::abs(m_ins.m_nBottom) - std::abs(m_ins.m_nPos); }
