/*
 * Does nothing, because Windows has no file-size limit.
 */
#include "savedata/FileSizeLimit.h"

void FailWritesPastFileSizeLimit() {}
