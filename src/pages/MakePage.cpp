// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "pages/CityPage.h"
#include "pages/FieldPage.h"
#include "pages/GeneralPage.h"
#include "pages/NationPage.h"
#include "pages/PageLogic.h"
#include "pages/TeamPage.h"
#include "pages/ThingPage.h"
#include "savedata/UiText.h"

// Each of the six PageKind values gets its own page type; the function returns nullptr only for a
// value that no case names, such as an integer cast to PageKind.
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

namespace {

struct SPageNames {
    PageKind kind;
    const char* name;
    const char* caption;
};

// NamesOf indexes this table by the enumerator's value, so the rows must stay in PageKind's order:
// Generals (2) reads the third row. The Fields page is called "corps" on the command line.
constexpr SPageNames kPageNames[] = {
    {PageKind::Nations, "nations", UI_TEXT_NOOP("Pages", "国家")},
    {PageKind::Cities, "cities", UI_TEXT_NOOP("Pages", "城市")},
    {PageKind::Generals, "generals", UI_TEXT_NOOP("Pages", "武将")},
    {PageKind::Teams, "teams", UI_TEXT_NOOP("Pages", "队伍")},
    {PageKind::Fields, "corps", UI_TEXT_NOOP("Pages", "军团")},
    {PageKind::Things, "items", UI_TEXT_NOOP("Pages", "物品")},
};

const SPageNames& NamesOf(PageKind kind) { return kPageNames[static_cast<size_t>(kind)]; }

}  // namespace

const char* PageName(PageKind kind) { return NamesOf(kind).name; }

const char* PageCaption(PageKind kind) { return NamesOf(kind).caption; }

// Both the name and the caption are compared byte for byte, and the first row that matches wins,
// so "Generals" with a capital letter finds no page.
std::optional<PageKind> FindPage(std::string_view nameOrCaption)
{
    for (const SPageNames& page : kPageNames)
        if (nameOrCaption == page.name || nameOrCaption == page.caption)
            return page.kind;
    return std::nullopt;
}

// For any page that is not an SThingPage, the dynamic_cast yields null and the call does nothing.
void SetThingPageNation(SPageLogic& thingPage, std::optional<int32_t> nationId)
{
    if (auto* page = dynamic_cast<SThingPage*>(&thingPage))
        page->SetNation(nationId);
}
