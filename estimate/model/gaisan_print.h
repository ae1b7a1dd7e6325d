// The printed estimate as data: the form blocks placed, the value list each
// block reads and the page breaks asked for. The section printers of the
// per-case manager write into a CGaisanPrintSink; the print layer will be one
// such sink, and CGaisanPrintRecorder keeps every step for the tests.
#pragma once

#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

// The form files of the printed estimate, in the "PrnFiles" folder.
inline constexpr const char* kFormUtiwake = "GaisanUtiwake.gfm";
inline constexpr const char* kFormDaysUtiwake = "GaisanDaysUtiwake.gfm";
inline constexpr const char* kFormAsiba = "GaisanAsiba.gfm";
// Below this distance left on the page a table starts a new page before its
// next row, in the print library's units.
inline constexpr int kGaisanPageRoom = 1000;

class CGaisanPrintSink {
 public:
  virtual ~CGaisanPrintSink() = default;
  // Places one block of a form; the block reads the value list as it stands.
  virtual void SetPage(const CString& form, const CString& block, const CStringArray& list) = 0;
  // Starts a new page.
  virtual void SetReturn() = 0;
  // The distance left on the page: |page limit| - |current position|.
  virtual int RoomLeft() const = 0;
};

// Keeps every step. A page holds pageHeight units; each block takes the
// height its form and block give (blockHeight), a new page starts at 0.
class CGaisanPrintRecorder : public CGaisanPrintSink {
 public:
  struct Step {
    bool newPage = false;  // a SetReturn; the other fields are empty
    CString form;
    CString block;
    std::vector<CString> list;  // the value list as the block read it
  };

  explicit CGaisanPrintRecorder(int pageHeight = 100000, int blockHeight = 0)
      : m_pageHeight(pageHeight), m_blockHeight(blockHeight) {}

  void SetPage(const CString& form, const CString& block, const CStringArray& list) override;
  void SetReturn() override;
  int RoomLeft() const override { return m_pageHeight - m_position; }

  const std::vector<Step>& Steps() const { return m_steps; }
  // The blocks placed, as "form:block" or "|" for a new page, in order.
  std::vector<CString> Outline() const;

 private:
  int m_pageHeight;
  int m_blockHeight;
  int m_position = 0;
  std::vector<Step> m_steps;
};

class CInsAll3;

// The print job's side: each block is placed below the last one, a block
// that does not fit opens a new page, and the room left is the job's.
class CGaisanPrintJob : public CGaisanPrintSink {
 public:
  explicit CGaisanPrintJob(CInsAll3& ins) : m_ins(ins) {}
  void SetPage(const CString& form, const CString& block, const CStringArray& list) override;
  void SetReturn() override;
  int RoomLeft() const override;

 private:
  CInsAll3& m_ins;
};

// A number with a fixed number of decimals, trailing zeros (and a bare
// point) cut; empty for the blank value.
CString AdjustPointNumBlank(double value, int width, int decimals, double blank);

// A text of the estimate (a table's title, a row's name, specification or
// unit) with its unit markup "m^2", "m^3" written m², m³, as every output
// shows it (the pages, the workbook, the Word report, the viewers).
CString ShownUnitText(const CString& text);

// A text of a cost row (title, specification, unit) as a page or a workbook
// shows it: the estimate's unit markup "m^2", "m^3" as m², m³, and a whole
// bar count ("総本数 = 15.000本") without decimals; a count of part bars
// ("総本数 = 6.667本", per 10 m) keeps them.
CString ShownCostText(const CString& text);
