#include "lists/CNationListCtrl.h"

CNationListCtrl::CNationListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Nations), parent) {}

void CNationListCtrl::EditSelected()
{
    // The edit dialog is not built yet.
}
