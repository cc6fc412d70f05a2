#include "editors/CGeneralListCtrl.h"

CGeneralListCtrl::CGeneralListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Generals), parent) {}

void CGeneralListCtrl::EditSelected()
{
    // The edit dialog is not built yet.
}
