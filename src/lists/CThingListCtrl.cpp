#include "lists/CThingListCtrl.h"

CThingListCtrl::CThingListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Things), parent) {}

void CThingListCtrl::SetNation(int32_t nationId) { SetThingPageNation(*Page(), nationId); }

void CThingListCtrl::RefreshList() { SetItemCount(Page()->RowCount()); }
