#pragma once

#include <memory>

class QSocketNotifier;

namespace kelvora {

// SIGTERM (the session ends, the system shuts down) and SIGHUP (the terminal closes) end the
// program as closing its window does, without the question about a running test: nobody may be
// there to answer it before the session kills the program. The handler only notes the signal
// and writes a byte into a pipe; the event loop reads the pipe and quits, and a long step that
// runs without the event loop (writing the PDF) asks `beendenVerlangt` and stops early.
class TSignalwache
{
public:
    TSignalwache();
    ~TSignalwache();
    TSignalwache(const TSignalwache &) = delete;
    TSignalwache &operator=(const TSignalwache &) = delete;

    // Whether a signal asked the program to end while the watch stands.
    static bool beendenVerlangt();

private:
    int lesen = -1;
    std::unique_ptr<QSocketNotifier> melder;
};

} // namespace kelvora
