/*
 * Works on the case's array of shapes of one kind, using the combo box's selection as the index
 * into that array, so both must list the same shapes in the same order. Adding, renaming and
 * deleting change only the array and its active index, and FillShapeNames must run afterwards to
 * bring the combo back in step. A null case, or a case that gives no array for the kind, makes
 * each function end without a change to the shapes.
 */
#include "input/shapes/shape_list.h"

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "input/shapes/shape_name_dlg.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace inp {
void FillShapeNames(CComboBox& combo, CCase* c, int kind) {
  // Emptied before the array is looked up, so a page without a case shows no names left from an
  // earlier one.
  combo.ResetContent();
  CShapeArray* a = c ? c->GetSpArray(kind) : nullptr;
  if (!a) return;
  for (int i = 0; i < a->GetSize(); ++i) combo.AddString(a->GetAt(i)->GetName());
  combo.SetCurSel(a->GetActiveShapeId());
}

CShape* AddNamedShape(CCase* c, int kind, const CString& caption, const CString& prompt, const CString& name) {
  CShapeArray* a = c ? c->GetSpArray(kind) : nullptr;
  if (!a) return nullptr;
  CShapeNameDlg dlg;
  dlg.SetTexts(caption, prompt, name);
  if (dlg.DoModal() != IDOK) return nullptr;
  // Created only after OK, so a cancelled dialog leaves nothing to free.
  CShape* shape = CShape::CreateNewElement(kind);
  if (!shape) return nullptr;
  shape->SetName(dlg.GetName());
  a->Add(shape);
  a->SetActiveShapeId(a->GetSize() - 1);
  return shape;
}

bool RenameNamedShape(CComboBox& combo, CCase* c, int kind, const CString& caption, const CString& prompt) {
  CShapeArray* a = c ? c->GetSpArray(kind) : nullptr;
  const int sel = combo.GetCurSel();
  if (!a || sel < 0 || sel >= a->GetSize()) return false;
  CShapeNameDlg dlg;
  dlg.SetTexts(caption, prompt, combo.GetLBText(sel));
  if (dlg.DoModal() != IDOK) return false;
  a->GetAt(sel)->SetName(dlg.GetName());
  return true;
}

bool DeleteActiveShape(CCase* c, int kind, const CString& lastText, const char* question, UINT type, int yes) {
  CShapeArray* a = c ? c->GetSpArray(kind) : nullptr;
  CShape* shape = c ? c->GetActiveShape(kind) : nullptr;
  if (!a || !shape) return false;
  if (a->GetSize() <= 1) {
    AfxMessageBox(lastText, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (AfxMessageBox(Format(question, shape->GetName()), type) != yes) return false;
  for (int i = 0; i < a->GetSize(); ++i)
    if (a->GetAt(i) == shape) {
      // Taken out of the array before the delete, so the array never holds a pointer to a freed
      // shape.
      a->RemoveAt(i);
      break;
    }
  delete shape;
  a->SetActiveShapeId(a->GetSize() > 0 ? 0 : -1);
  return true;
}

bool SelectShape(CComboBox& combo, CCase* c, int kind) {
  CShapeArray* a = c ? c->GetSpArray(kind) : nullptr;
  const int sel = combo.GetCurSel();
  if (!a || sel < 0 || sel >= a->GetSize()) return false;
  a->SetActiveShapeId(sel);
  return true;
}
}  // namespace inp
