#include "ui/tsignalwache.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef _WIN32
namespace kelvora {

// Windows has no SIGHUP and ends a session with window messages, which Qt answers itself.
TSignalwache::TSignalwache() = default;
TSignalwache::~TSignalwache() = default;

bool TSignalwache::beendenVerlangt()
{
    return false;
}

} // namespace kelvora
#else
#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace kelvora {

namespace {

constexpr int signale[] = {SIGTERM, SIGHUP};

// Only what is safe inside a signal handler: a lock-free atomic and write(2).
std::atomic<bool> verlangt {false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<int> schreiben {-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void fange(int)
{
    const int fehler = errno;
    verlangt.store(true);
    const char zeichen = 1;
    // A full pipe already holds a byte that wakes the event loop.
    [[maybe_unused]] const auto n = write(schreiben.load(), &zeichen, 1);
    errno = fehler;
}

void behandle(void (*behandlung)(int))
{
    struct sigaction art = {};
    art.sa_handler = behandlung;
    sigemptyset(&art.sa_mask);
    // The event loop's own waiting goes on after the handler.
    art.sa_flags = SA_RESTART;
    for (const int s : signale)
        sigaction(s, &art, nullptr);
}

} // namespace

TSignalwache::TSignalwache()
{
    assert(schreiben.load() < 0 && "one watch at a time");
    int ende[2];
    if (pipe2(ende, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    lesen = ende[0];
    schreiben.store(ende[1]);
    verlangt.store(false);
    melder = std::make_unique<QSocketNotifier>(lesen, QSocketNotifier::Read);
    QObject::connect(melder.get(), &QSocketNotifier::activated, [this] {
        char puffer[64];
        while (read(lesen, puffer, sizeof puffer) > 0) { }
        // Leaves every event loop, the modal ones too, as the last window's close would.
        QCoreApplication::exit(0);
    });
    behandle(fange);
}

TSignalwache::~TSignalwache()
{
    if (lesen < 0)
        return;
    behandle(SIG_DFL);
    melder.reset();
    close(lesen);
    close(schreiben.exchange(-1));
    verlangt.store(false);
}

bool TSignalwache::beendenVerlangt()
{
    return verlangt.load();
}

} // namespace kelvora
#endif
