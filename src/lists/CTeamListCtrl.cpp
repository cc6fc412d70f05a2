#include "lists/CTeamListCtrl.h"

CTeamListCtrl::CTeamListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Teams), parent) {}

void CTeamListCtrl::EditSelected()
{
    // The edit dialog is not built yet.
}
