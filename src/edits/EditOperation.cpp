#include "edits/EditOperation.h"

void SEditOperation::Apply(SSaveData& data)
{
    before_.Clear();
    KeepBefore(data, before_);
    Write(data);
}
