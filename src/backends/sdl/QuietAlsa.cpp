#include "backends/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace mz {

namespace {

// alsa-lib's snd_lib_error_handler_t; SDL loads the same library, so the handler is shared.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(ErrorHandler);

void silent(const char*, int, const char*, int, const char*, ...) {}

SetHandler setHandler(void* lib) {
    return lib ? reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() {
    lib_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (SetHandler set = setHandler(lib_)) set(silent);
}

QuietAlsa::~QuietAlsa() {
    if (!lib_) return;
    if (SetHandler set = setHandler(lib_)) set(nullptr);  // nullptr: alsa-lib's default
    dlclose(lib_);
}

}  // namespace mz
