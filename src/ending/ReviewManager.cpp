#include "ending/ReviewManager.h"

#include <string>

#include "platform/Binder.h"
#include "platform/Services.h"

namespace mz {

void ReviewManager::bind(Binder& b) { b.handler("Request", &ReviewManager::Request); }

// The running app's identifier is the one the build gives the store page.
void ReviewManager::Request() { urlOpener().open(std::string("market://details?id=") + MZ_APP_ID); }

}  // namespace mz
