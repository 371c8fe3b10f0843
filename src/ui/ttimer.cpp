/*
 * Wraps a Qt timer that starts out disabled, with an interval of one second.
 */
#include "ui/ttimer.h"

#include <QTimer>

namespace kelvora {

struct TTimer::Daten
{
    QTimer timer;
    bool an = false;
};

TTimer::TTimer()
    : d(std::make_unique<Daten>())
{
    d->timer.setInterval(1000);
    QObject::connect(&d->timer, &QTimer::timeout, [this] {
        // Looked up at each timeout, so the callback may be set or replaced later.
        if (onTimer)
            onTimer();
    });
}

TTimer::~TTimer() = default;

int TTimer::interval() const
{
    return d->timer.interval();
}
void TTimer::setInterval(int ms)
{
    d->timer.setInterval(ms);
}
bool TTimer::enabled() const
{
    return d->an;
}

// Starting a running QTimer again would begin its interval anew.
void TTimer::setEnabled(bool an)
{
    // Tracked separately: the timer may be enabled before the event loop runs.
    if (an == d->an)
        return;
    d->an = an;
    if (an)
        d->timer.start();
    else
        d->timer.stop();
}

} // namespace kelvora
