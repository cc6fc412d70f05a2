#include "lists/CCityListCtrl.h"

CCityListCtrl::CCityListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Cities), parent) {}

void CCityListCtrl::EditSelected()
{
    // The edit dialog is not built yet.
}
