#include <memory>

#include "pages/GeneralPage.h"
#include "pages/CityPage.h"
#include "pages/FieldPage.h"
#include "pages/NationPage.h"
#include "pages/PageLogic.h"
#include "pages/TeamPage.h"
#include "pages/ThingPage.h"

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

void SetThingPageNation(SPageLogic& thingPage, std::optional<int32_t> nationId)
{
    if (auto* page = dynamic_cast<SThingPage*>(&thingPage))
        page->SetNation(nationId);
}
