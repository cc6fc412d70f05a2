#include "HeapTuning.h"

void KeepFreedMemoryInProcess() {}
