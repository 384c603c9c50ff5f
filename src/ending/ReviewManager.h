#pragma once
// Opens this game's store page, so the player can rate it.
#include "platform/Controller.h"

namespace mz {

class ReviewManager : public Controller {
public:
    void bind(Binder& b) override;
    void Request();
};

}  // namespace mz
