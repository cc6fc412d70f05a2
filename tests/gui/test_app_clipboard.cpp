// SPDX-License-Identifier: GPL-3.0-or-later
// 复制 and 粘贴 through the system clipboard: the selected rows as text for a spreadsheet or a
// chat, a city or a general in TarnEdit's own type for another window or process, and nothing
// pasted from a clipboard that holds anything else.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <set>

#include "ClipboardHolder.h"
#include "DemoEditor.h"
#include "edits/CopiedRecord.h"
#include "edits/PasteGenerals.h"
#include "savedata/Accessors.h"
#include "savedata/SaveReader.h"

namespace {

// The clipboard's text as a spreadsheet splits it: lines, then cells.
std::vector<QStringList> ClipboardTable()
{
    QString text = QGuiApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // as Windows hands it out
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    std::vector<QStringList> table;
    for (const QString& line : text.split(QLatin1Char('\n')))
        table.push_back(line.split(QLatin1Char('\t')));
    return table;
}

// The page as the grid shows it: the titles, then the cells of these rows.
std::vector<QStringList> ShownTable(const CListCtrlEx& page, const std::vector<int>& rows)
{
    std::vector<QStringList> table(1);
    for (int c = 0; c < page.GetColumnCount(); ++c)
        table[0] << page.ColumnTitle(c);
    for (const int row : rows) {
        table.emplace_back();
        for (int c = 0; c < page.GetColumnCount(); ++c)
            table.back() << page.model()->index(row, c).data().toString();
    }
    return table;
}

// The first row of the general page whose general carries equipment (in a save), else row 0.
int RowToCopy(const CListCtrlEx& page, const SSaveData& data)
{
    for (int row = 0; row < page.GetItemCount(); ++row) {
        int32_t kinds[4] = {};
        GetEquipmentKinds(data.generalTable, page.GetItemInt(row, 0), kinds, data.context.nameTables);
        if (kinds[0] > 0)
            return row;
    }
    return 0;
}

// tarnedit-cli diff A B: its exit code and its lines.
int CliDiff(const QString& a, const QString& b, QStringList& lines)
{
    QProcess cli;
    cli.start(QStringLiteral(TARNEDIT_BIN_DIR "/tarnedit-cli"),
              {QStringLiteral("--tables"), SDemoEditor::TablesDir(), QStringLiteral("diff"), a, b});
    if (!cli.waitForFinished(60000))
        return -1;
    lines = QString::fromUtf8(cli.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                  Qt::SkipEmptyParts);
    return cli.exitCode();
}

// What another program puts on the clipboard, put there as it would be: again until it holds it
// (under wine the clipboard service may have it open for a moment after the last change).
void PutMime(const std::function<QMimeData*()>& make)
{
    for (int attempt = 0; attempt < 30; ++attempt) {
        const QPointer<QMimeData> mime(make());
        QGuiApplication::clipboard()->setMimeData(mime.data());
        if (mime && QGuiApplication::clipboard()->mimeData() == mime.data())
            return;
        QTest::qWait(100);
    }
}

}  // namespace

class TestAppClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseScratchProfile(profileDir.path()); }
    void init() { QGuiApplication::clipboard()->clear(); }

    void aGeneralTravelsToAnotherEditor_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("save to custom-general file") << QStringLiteral("demo.sav") << QStringLiteral("generals.sav");
        QTest::newRow("custom-general file to save") << QStringLiteral("generals.sav") << QStringLiteral("demo.sav");
    }

    // One editor copies a general and is closed; another, on another file and with a view that
    // never copied anything, pastes him onto three generals. The result is a paste inside one
    // window, tarnedit-cli diff shows the three generals and nothing else, undo gives the bytes back.
    void aGeneralTravelsToAnotherEditor()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        SGeneralRec mask;
        FillPasteMask(mask);
        SGeneralRec source;
        {
            SDemoEditor first;
            QVERIFY(first.StartOnDemoFile(from));
            const SSaveData& data = first.Doc().Data();
            CListCtrlEx& page = first.SelectOn(kGeneralPage, {});
            const int row = RowToCopy(page, data);
            page.SelectRows({row});
            first.Choose(ID_EDIT_COPY);
            const int32_t id = page.GetItemInt(row, 0);
            CopyGeneral(source, data.generalTable.FindRecord(id));
            int32_t kinds[4] = {};
            GetEquipmentKinds(data.generalTable, id, kinds, data.context.nameTables);
            std::copy(kinds + 1, kinds + 4, mask.things.begin());
            QCOMPARE(kinds[0] > 0, from == QLatin1String("demo.sav"));
        }
        HandOverClipboard();  // as the first editor's process does when it ends
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kCopiedGeneralType)));

        SDemoEditor second;
        QVERIFY(second.StartOnDemoFile(to));
        const std::vector<int> rows = {1, 2, 4};
        CListCtrlEx& page = second.SelectOn(kGeneralPage, rows);
        QVERIFY(second.Action(ID_EDIT_PASTE).isEnabled());
        const std::vector<int32_t> targets = IdsOfRows(page, rows);
        const fixtures::Bytes before = second.Image();
        SSaveData expected;
        expected.context.nameTables = second.Doc().Data().context.nameTables;
        QVERIFY(ReadSave(expected, QFile::encodeName(second.Path(to)).toStdString(), false));
        SPasteGenerals(mask, source, targets, "").Apply(expected);

        second.Choose(ID_EDIT_PASTE);

        const fixtures::Bytes pasted = second.Image();
        QVERIFY(pasted == SerializeSave(expected));
        QVERIFY(pasted != before);
        QCOMPARE(second.Action(ID_EDIT_UNDO).text(), QStringLiteral("撤销 粘贴武将(&U)\tCtrl+Z"));
        const QString original = second.WriteFile(QStringLiteral("original.sav"), before);
        const QString result = second.WriteFile(QStringLiteral("pasted.sav"), pasted);
        const QString paste = second.WriteFile(QStringLiteral("expected.sav"), SerializeSave(expected));
        QStringList lines;
        QCOMPARE(CliDiff(original, result, lines), 1);
        std::set<int32_t> changed;
        for (const QString& line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QVERIFY2(fields.size() == 5 && fields[0] == QLatin1String("general"), qPrintable(line));
            changed.insert(fields[1].toInt());
        }
        QCOMPARE(changed, std::set<int32_t>(targets.begin(), targets.end()));
        QCOMPARE(CliDiff(paste, result, lines), 0);
        QVERIFY(lines.isEmpty());

        second.Choose(ID_EDIT_UNDO);
        QVERIFY(second.Image() == before);
    }

    void copiedRowsAreTabSeparatedText_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QString>("ownType");  // "": the page has none
        QTest::newRow("nations") << 1111 << std::vector<int>{0, 2} << QString();
        QTest::newRow("cities") << kCityPage << std::vector<int>{1, 3, 4} << QString::fromLatin1(kCopiedCityType);
        QTest::newRow("generals") << kGeneralPage << std::vector<int>{5} << QString::fromLatin1(kCopiedGeneralType);
        QTest::newRow("teams") << 1114 << std::vector<int>{0} << QString();
    }

    // The text parses as TSV: the titles the header shows, then the selected rows' cells as shown.
    void copiedRowsAreTabSeparatedText()
    {
        QFETCH(int, pageId);
        QFETCH(std::vector<int>, rows);
        QFETCH(QString, ownType);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        CListCtrlEx& page = editor.SelectOn(pageId, rows);
        const fixtures::Bytes before = editor.Image();

        editor.Choose(ID_EDIT_COPY);

        const std::vector<QStringList> table = ClipboardTable();
        QCOMPARE(table, ShownTable(page, rows));
        QCOMPARE(table.front().size(), page.GetColumnCount());
        const QMimeData& mime = *QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime.hasFormat(QString::fromLatin1(kCopiedCityType)), ownType == QString::fromLatin1(kCopiedCityType));
        QCOMPARE(mime.hasFormat(QString::fromLatin1(kCopiedGeneralType)),
                 ownType == QString::fromLatin1(kCopiedGeneralType));
        QCOMPARE(editor.Action(ID_EDIT_PASTE).isEnabled(), !ownType.isEmpty());
        QVERIFY(editor.Image() == before);  // copying changes nothing
        QVERIFY(!editor.Frame().isWindowModified());
    }

    void pasteStaysOffForAnythingElse_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("type");  // "": plain text; "image": a picture
        QTest::addColumn<QByteArray>("payload");
        SCopiedGeneral general;
        general.texts = {"子龙", "赵", "赵云"};
        const std::string whole = EncodeCopiedGeneral(general);
        const QByteArray good(whole.data(), static_cast<qsizetype>(whole.size()));
        QByteArray damaged = good;
        damaged[100] = static_cast<char>(damaged[100] ^ 1);
        const std::string city = EncodeCopiedCity(SCopiedCity{});
        const QString generalType = QString::fromLatin1(kCopiedGeneralType);
        QTest::newRow("plain text") << kGeneralPage << QString() << QByteArray("赵云\t100\n");
        QTest::newRow("a picture") << kGeneralPage << QStringLiteral("image") << QByteArray();
        QTest::newRow("truncated") << kGeneralPage << generalType << good.left(good.size() - 1);
        QTest::newRow("damaged") << kGeneralPage << generalType << damaged;
        QTest::newRow("empty") << kGeneralPage << generalType << QByteArray();
        QTest::newRow("a later version") << kGeneralPage << QStringLiteral("application/x-tarnedit-general-v2") << good;
        QTest::newRow("a city under the general's type")
            << kGeneralPage << generalType << QByteArray(city.data(), static_cast<qsizetype>(city.size()));
        QTest::newRow("a general on the city page") << kCityPage << generalType << good;
    }

    // Another program's copy of the page's kind enables 粘贴 at once; whatever replaces it
    // disables it again, and the command reached another way writes nothing.
    void pasteStaysOffForAnythingElse()
    {
        QFETCH(int, pageId);
        QFETCH(QString, type);
        QFETCH(QByteArray, payload);
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        editor.SelectOn(pageId, {0, 1});
        const fixtures::Bytes before = editor.Image();

        const std::string whole =
            pageId == kCityPage ? EncodeCopiedCity(SCopiedCity{}) : EncodeCopiedGeneral(SCopiedGeneral{});
        PutMime([&] {
            auto* good = new QMimeData;
            good->setData(QString::fromLatin1(pageId == kCityPage ? kCopiedCityType : kCopiedGeneralType),
                          QByteArray(whole.data(), static_cast<qsizetype>(whole.size())));
            return good;
        });
        QTRY_VERIFY(editor.Action(ID_EDIT_PASTE).isEnabled());

        PutMime([&] {
            auto* mime = new QMimeData;
            if (type.isEmpty())
                mime->setText(QString::fromUtf8(payload));
            else if (type == QLatin1String("image"))
                mime->setImageData(QImage(4, 4, QImage::Format_RGB32));
            else
                mime->setData(type, payload);
            return mime;
        });
        QTRY_VERIFY(!editor.Action(ID_EDIT_PASTE).isEnabled());

        editor.Frame().RunCommand(ID_EDIT_PASTE);
        QVERIFY(editor.Image() == before);
        QCOMPARE(editor.Doc().UndoStack().count(), 0);
    }

    // Another program holding the clipboard open (Windows): the copy cannot arrive, the player is
    // told so, and 粘贴 keeps to what the clipboard holds: the city copied before, no general.
    void aCopyTheClipboardRefusesIsTold()
    {
        SDemoEditor editor;
        QVERIFY(editor.StartOnDemo());
        editor.SelectOn(kCityPage, {1});
        editor.Choose(ID_EDIT_COPY);
        editor.SelectOn(kGeneralPage, {0});
        {
            const SClipboardHolder holder(60000);
            if (!holder.Holding())
                QSKIP("only Windows lets another program hold the clipboard open");
            editor.Choose(ID_EDIT_COPY);
        }
        QCOMPARE(editor.prompts.size(), size_t(1));
        QCOMPARE(editor.prompts[0].text, QStringLiteral("无法复制：另一个程序正在使用剪贴板。请稍后再试。"));
        QVERIFY(!editor.Action(ID_EDIT_PASTE).isEnabled());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kCopiedCityType)));

        editor.Choose(ID_EDIT_COPY);  // again, once the other program has let go
        QCOMPARE(editor.prompts.size(), size_t(1));
        QVERIFY(editor.Action(ID_EDIT_PASTE).isEnabled());
    }

private:
    QTemporaryDir profileDir;
};

QTEST_MAIN(TestAppClipboard)
#include "test_app_clipboard.moc"
