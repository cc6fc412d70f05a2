/*
 * Nothing to do here: QSettings keeps its profile in a file.
 */
#include "ScratchRegistry.h"

void UseScratchUserRegistry() {}
