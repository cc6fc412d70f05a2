// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/IcuData.h"

#include <unicode/udata.h>
#include <unicode/uvernum.h>

#include <string>

#include "tables/LocalFiles.h"
#include "tables/TextLoader.h"

namespace {

// Read through the program's own file functions (a folder with a Chinese name works) and kept for
// the life of the process, as ICU requires of common data.
bool LoadDataBesideProgram()
{
    static std::string data;
    if (!ReadFileBytes(JoinPath(ExecutableDirectory(), U_ICUDATA_NAME ".dat"), data) || data.empty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    udata_setCommonData(data.data(), &status);
    return U_SUCCESS(status);
}

}  // namespace

void PrepareIcuData()
{
    static const bool loaded = LoadDataBesideProgram();
    (void)loaded;  // without it, converters fail to open and the conversions say so as they always do
}
