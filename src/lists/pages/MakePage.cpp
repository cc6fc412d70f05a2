#include <memory>

#include "editors/pages/GeneralPage.h"
#include "lists/pages/CityPage.h"
#include "lists/pages/FieldPage.h"
#include "lists/pages/NationPage.h"
#include "lists/pages/PageLogic.h"
#include "lists/pages/TeamPage.h"
#include "lists/pages/ThingPage.h"

std::unique_ptr<SPageLogic> MakePage(PageKind kind)
{
    switch (kind) {
    case PageKind::Nations:
        return std::make_unique<SNationPage>();
    case PageKind::Cities:
        return std::make_unique<SCityPage>();
    case PageKind::Generals:
        return std::make_unique<SGeneralPage>();
    case PageKind::Teams:
        return std::make_unique<STeamPage>();
    case PageKind::Fields:
        return std::make_unique<SFieldPage>();
    case PageKind::Things:
        return std::make_unique<SThingPage>();
    }
    return nullptr;
}

void SetThingPageNation(SPageLogic& thingPage, int32_t nationId)
{
    if (auto* page = dynamic_cast<SThingPage*>(&thingPage))
        page->SetNation(nationId);
}
