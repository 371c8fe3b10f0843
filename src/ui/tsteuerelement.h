#pragma once

#include <string>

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
    std::string accessibleDescription() const;

    QWidget *widget() const { return w; }

protected:
    explicit TSteuerelement(QWidget *widget);

private:
    QWidget *w;
};

} // namespace kelvora
