#include "widgets/grids/CFieldListCtrl.h"

CFieldListCtrl::CFieldListCtrl(QWidget* parent) : CListCtrlEx(MakePage(PageKind::Fields), parent) {}
