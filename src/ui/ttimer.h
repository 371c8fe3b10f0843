#pragma once

#include <functional>
#include <memory>

namespace kelvora {

// A repeating timer. Enabling a running timer leaves its rhythm alone.
class TTimer
{
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    int interval() const;
    void setInterval(int ms);
    bool enabled() const;
    void setEnabled(bool an);

    std::function<void()> onTimer;

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

} // namespace kelvora
