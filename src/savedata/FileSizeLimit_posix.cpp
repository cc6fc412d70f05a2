#include "savedata/FileSizeLimit.h"

#include <csignal>

void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
