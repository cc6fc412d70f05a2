/*
 * Stands empty, because the system's ICU has its converter and transliterator data built in and
 * needs nothing loaded first.
 */
#include "tables/IcuData.h"

void PrepareIcuData() {}
