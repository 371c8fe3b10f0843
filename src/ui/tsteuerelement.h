#pragma once

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace kelvora {

// What every control has: visibility and a fixed place in its parent, in pixels.
// The control owns its Qt widget; the widget's parent must outlive the control or
// delete it first (the control notices).
class TSteuerelement
{
public:
    virtual ~TSteuerelement();
    TSteuerelement(const TSteuerelement &) = delete;
    TSteuerelement &operator=(const TSteuerelement &) = delete;

    bool visible() const;
    void setVisible(bool sichtbar);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int wert);
    void setTop(int wert);
    void setWidth(int wert);
    void setHeight(int wert);
    void setBounds(int links, int oben, int breite, int hoehe);

    // objectName for tests and tools; accessible texts for screen readers.
    void setName(const std::string &name);
    void setAccessibleName(const std::string &name);
    void setAccessibleDescription(const std::string &beschreibung);
    std::string accessibleName() const;
    std::string accessibleDescription() const;

    // How a screen reader is to hear the texts this control shows, where the speech chain
    // would misread their notation; set by the window that knows the notation. The controls
    // that show formulas (question pane, label, image) pass their texts through it.
    using TSprechform = std::function<std::string(const std::string &)>;
    void setSprechform(TSprechform form) { sprechform = std::move(form); }

    QWidget *widget() const { return w; }

protected:
    explicit TSteuerelement(QWidget *widget);

    bool hatSprechform() const { return static_cast<bool>(sprechform); }
    // The text as a screen reader is to hear it; the text itself without a spoken form.
    std::string gesprochen(const std::string &text) const
    {
        return sprechform ? sprechform(text) : text;
    }

private:
    QWidget *w;
    TSprechform sprechform;
};

} // namespace kelvora
