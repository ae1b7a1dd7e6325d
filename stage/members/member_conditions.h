// The member design conditions of stage 2 (drilling diameter, σck, τc, Fsa,
// μ, λ, the slip inclination for β, the member's resistance, a negative
// restraining force, T1pa and the shear check) as one block of controls with
// the same ids wherever it stands: the conditions page of the default
// method's spec-and-conditions window and the modal dialog of the other
// methods. The values live in the case's stage-2 engine and reach it only
// through Save; the reference buttons fill the edits, while the sources they
// choose go into the case at once.
#pragma once

#include <vector>

#include "platform/core/dialog_template.h"

class CCase;
class CDialog;
class CStage2;
class CStg2Engine;

namespace members {

enum ConditionIds {
  IDC_SAKUKOU_STD = 11511, IDC_SAKUKOU_SITEI = 11512, IDC_SAKUKOU = 11520, IDC_REF_SAKUKOU = 11534,
  IDC_KIKAI = 11388, IDC_SCK = 11516, IDC_SCK_UNIT = 11038, IDC_REF_TAUC = 11513, IDC_TAUC = 11517,
  IDC_TAUC_LABEL = 11783, IDC_TAUC_UNIT = 11039, IDC_TAUC_Q = 11518, IDC_TAUC_Q_LABEL = 11556,
  IDC_TAUC_Q_UNIT = 11040, IDC_FSA = 11519, IDC_FSA_LABEL = 11784, IDC_REF_FSA = 8577, IDC_TAUP = 8578,
  IDC_FSA_Q = 11522, IDC_FSA_Q_LABEL = 11557, IDC_MYU_TITLE = 11620, IDC_MYU_EQ = 11621, IDC_MYU = 11523,
  IDC_REF_MYU = 11514, IDC_RAMDA = 11524, IDC_REF_RAMDA = 11515, IDC_ALFA_EACH = 11525, IDC_ALFA_MEAN = 11526,
  IDC_ALFA_DRAWN = 11527, IDC_ALFA_FIXED = 11528, IDC_FIXED_ALFA = 11521, IDC_TEIKO_BOTH = 11529,
  IDC_TEIKO_SH = 11530, IDC_TEIKO_SS = 11531, IDC_HIKITOME_AS_IS = 11532, IDC_HIKITOME_ZERO = 11533,
  IDC_NO_T1PA = 11538, IDC_T1PA_NOTE = 11625, IDC_NO_SENDAN = 11019,
};

// The design situation of a case: 2 temporary (also with earthquake), 1
// seismic, 0 normal; the engine slot of the first τc and Fsa row is 2 for a
// temporary case, else 0.
int Situation(CCase* pCase);
int FirstRowSlot(CCase* pCase);

// "極限周面摩擦抵抗": before the strata are recognised, the message and false;
// otherwise the τp table of the case, true when it was closed with OK.
bool RunTauPTable(CCase* pCase);

// The block's controls with their top-left corner at (x, y) (dialog units).
std::vector<ControlItem> ConditionControls(int x, int y);

class ConditionBlock {
 public:
  // Binds the block's buttons and radios on the dialog that holds it
  // (before the dialog is created).
  void Bind(CDialog* dlg);
  void SetDataPtr(CCase* pCase, CStg2Engine* engine, CStage2* stage) {
    m_pCase = pCase;
    m_pEngine = engine;
    m_pStage = stage;
  }
  // Loads the engine's values into the controls, with the labels and rows
  // of the case's situation.
  void Load();
  // Writes the controls into the engine in the fixed order (hidden and
  // disabled controls too); the slot of the other first-row situation stays.
  void Save();
  // The method rules of the modal dialog: the power-net method has no μ and
  // no T1pa switch (their values still load and save); the HALU method no
  // drilling-machine button.
  void ApplyMethodRules(int kohoType);
  // The reference of τc writes the temporary τc of a temporary case only
  // when the manual gives one (the modal dialog); the page writes it as given.
  void SetKeepTaucWithoutValue(bool keep) { m_bKeepTauc = keep; }

 private:
  double Value(int id) const;
  void SetValue(int id, double value);
  void Enable();
  void OnRefTauc();
  void OnRefFsa();
  void OnTauP();
  void OnRefMyu();
  void OnRefRamda();
  void OnRefSakukou();
  void OnKikai();

  CDialog* m_pDlg = nullptr;
  CCase* m_pCase = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  CStage2* m_pStage = nullptr;
  bool m_bKeepTauc = false;
};

}  // namespace members
