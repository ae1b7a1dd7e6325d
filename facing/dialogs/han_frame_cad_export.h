// The export of one cast-frame facing range to the frame CAD program: the
// section, bars, stirrups, slope and first member of the range gathered into
// a record, written as an XML file, the bridge program run on it and waited
// for, the file deleted after.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CHanResultArray;
class CHanTikei;
class CXmlNode;

struct sFrameCadParam {
  double m_dSpanYoko = NO_VALUE;  // span of the horizontal beams (m)
  double m_dSpanTate = NO_VALUE;  // span of the vertical beams (m)
  double m_dB = NO_VALUE;         // beam width (mm)
  double m_dH = NO_VALUE;         // beam height (mm)
  double m_dD = NO_VALUE;         // effective depth (mm)
  CString m_strZaiKind;           // "吹付コンクリート" / "吹付モルタル"
  CString m_strZaiKikaku;         // "f'ck=18N/mm2"
  CString m_strTekkinKei;         // "13" of "D13"
  int m_nTekkinHon = 0;
  double m_dTekkinPitch = NO_VALUE;  // bar diameter + least clear spacing (mm)
  double m_dTugite = NO_VALUE;       // lap-joint length (mm)
  double m_dKaburi = NO_VALUE;       // net cover (mm)
  int m_bStirrup = 0;
  CString m_strStirrupKei;
  double m_dStirrupPitch = NO_VALUE;  // (mm)
  double m_dKoubai = NO_VALUE;        // slope gradient n of 1:n
  double m_dHakonukiD = NO_VALUE;     // box-out pipe diameter (mm)
  CString m_strZaisitu;               // first member of the range
  CString m_strKei;
  double m_dSita = NO_VALUE;     // its inclination (degrees)
  double m_dSakkou = NO_VALUE;   // its drill-hole diameter (mm)
};

class CFrameCadExport {
 public:
  // "XML作成エラー…": the message of a file that could not be written.
  static constexpr const char* kXmlErrorFormat = "XML作成エラー\n\nError: %08lx\n説明: %s\n";
  static constexpr const char* kBridgeName = "Quobrel.exe";

  virtual ~CFrameCadExport();

  // Fills the record from range index of the array (a cast-frame result);
  // false when the range is out of the array or not a cast frame.
  bool SetData(CHanResultArray* array, int index, CHanTikei* tikei);
  const sFrameCadParam& Param() const { return m_Param; }
  // Writes the record to a new file in the temporary folder; false (after a
  // message) when it could not be written.
  bool MakeXmlFile();
  void DeleteXmlFile();
  const CString& Path() const { return m_strPath; }
  // Runs the bridge program beside the application on the file and waits
  // for it; false (after a message) when it could not be started.
  bool RunBridge();
  // The whole export: data, file, bridge, the file deleted.
  static void Run(CHanResultArray* array, int index, CHanTikei* tikei);

  // The document: root "Lattiq" with Ver, Kind, Title and Category1-4.
  void WriteRoot(CXmlNode& root) const;
  // A number as the export writes it: up to 15 significant digits, no
  // trailing zeros, exponent form for very large or small values.
  static CString DoubleToText(double value);
  // The declaration line of the file.
  static constexpr const char* kDeclaration = "<?xml version='1.0' encoding='Shift_JIS'?>";

 private:
  CString m_strPath;
  sFrameCadParam m_Param;
};
