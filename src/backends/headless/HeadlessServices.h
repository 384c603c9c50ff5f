#pragma once
// Network for runs without a window.
#include "platform/Services.h"

namespace mz {

class HeadlessNetwork : public Network {
public:
    bool online = true;
    bool reachable() const override { return online; }
};

}  // namespace mz
