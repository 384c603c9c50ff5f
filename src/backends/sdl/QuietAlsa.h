#pragma once
// While SDL looks for a sound device, alsa-lib prints its own errors to stderr when there is
// no sound card. A missing device is normal for a game, so they are kept quiet for that time.

namespace mz {

class QuietAlsa {
public:
    QuietAlsa();   // installs a silent error handler, if alsa-lib is there at all
    ~QuietAlsa();  // puts alsa-lib's own handler back
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* lib_ = nullptr;
};

}  // namespace mz
