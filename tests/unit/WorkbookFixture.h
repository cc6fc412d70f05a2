// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Workbooks put together part by part, as programs other than ours write them.

#include <zip.h>

#include <map>
#include <string>

#include "CliRunner.h"

// The bytes of a zip holding these parts.
inline std::string Workbook(const std::map<std::string, std::string>& parts)
{
    const SCliSandbox box;
    const std::string path = box.Path("book.xlsx").string();
    zipFile zip = zipOpen64(path.c_str(), 0);
    for (const auto& [name, content] : parts) {
        zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1,
                              content.size() >= 0xFFFFFFFFu ? 1 : 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return ReadFileText(path);
}

// A workbook of one sheet named `name` whose <sheetData> holds `rows`, with these cell styles
// (<cellXfs> content) and number formats (<numFmts> content); `workbookPr` goes into the
// workbook's properties (date1904="1").
inline std::string OneSheetWorkbook(const std::string& name, const std::string& rows, const std::string& cellStyles = {},
                                    const std::string& numberFormats = {}, const std::string& workbookPr = {})
{
    const std::string relationships =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(</Relationships>)";
    return Workbook({
        {"xl/workbook.xml",
         R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr )" +
             workbookPr + R"(/><sheets><sheet name=")" + name + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", relationships},
        {"xl/styles.xml", "<styleSheet><numFmts>" + numberFormats + "</numFmts><cellXfs>" + cellStyles +
                              "</cellXfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"},
    });
}
