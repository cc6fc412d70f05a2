// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole editor on its own copy of the demo save (tarnedit-mkdemo's world), for the tests that
// drive the main window on realistic data.

#include "AppTestSupport.h"
#include "DemoSupport.h"

// The pages and the city value the tests use most: their control ids, 金钱's grid row and word.
constexpr int kCityPage = 1112;
constexpr int kGeneralPage = 1113;
constexpr int kMoneyRow = 2;
constexpr int kMoneyWord = 136;

// The editor on its own copy of the demo save, with the demo's tables.
class SDemoEditor : public SAppHarness {
public:
    bool StartOnDemo() { return StartOnDemoFile(QStringLiteral("demo.sav")); }
    // The same on another of the demo's files ("generals.sav"), copied to Path(name).
    bool StartOnDemoFile(const QString& name)
    {
        const QString world = DemoWorld();
        if (world.isEmpty() || !QFile::copy(world + QStringLiteral("/demo/") + name, Path(name)))
            return false;
        // With the demo's TarnEdit.ini beside the tables (the switch off: the demo is a Simplified save).
        app = std::make_unique<CTarnEditApp>(TablesDir());
        app->SetIniPath(QDir(TablesDir()).filePath(QStringLiteral("TarnEdit.ini")));
        return app->InitInstance(Path(name), true);
    }
    static QString TablesDir() { return DemoWorld() + QStringLiteral("/bin"); }
    QString DemoPath() const { return Path(QStringLiteral("demo.sav")); }

    // Shows a page with these rows selected.
    CListCtrlEx& SelectOn(int pageId, const std::vector<int>& rows) const
    {
        Tabs().SetCurrentIndex(pageId - 1111);
        CListCtrlEx& page = Page(pageId);
        page.SelectRows(rows);
        return page;
    }

    fixtures::Bytes Image() const { return SerializeSave(Doc().Data()); }
    const SCityRec& City(int32_t id) const { return Doc().Data().cityTable.FindRecord(id); }
};

// The record ids (column 0) of these rows of a page.
inline std::vector<int32_t> IdsOfRows(const CListCtrlEx& page, const std::vector<int>& rows)
{
    std::vector<int32_t> ids;
    for (int row : rows)
        ids.push_back(page.GetItemInt(row, 0));
    return ids;
}
