#pragma once

#include <functional>
#include <string>

class QAction;

namespace kelvora {

// One entry of the main menu. The action belongs to its menu.
class TMenuItem
{
public:
    explicit TMenuItem(QAction *aktion);

    std::string caption() const;
    bool enabled() const;
    void setEnabled(bool an);
    // Runs onClick as choosing the entry would, but only when it is enabled.
    void click();

    QAction *action() const { return a; }

    int Tag = 0;
    std::function<void()> onClick;

private:
    QAction *a;
};

} // namespace kelvora
