#pragma once

// Conversions between the core's UTF-8 text and colours and Qt's; for the layer and the
// windows built on Qt directly (app/, dialogs/).
#include "ui/tcolor.h"

#include <QColor>
#include <QString>
#include <string>

namespace kelvora {

inline QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ss(const QString &text)
{
    return text.toStdString();
}

// A text from the user for a place that reads markup where it finds some (a tooltip): marked
// up so that it shows exactly as typed, "<b>" and all.
inline QString klartext(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + html + QStringLiteral("</p>");
}

inline QColor qc(TColor farbe)
{
    return QColor(farbe.r, farbe.g, farbe.b);
}

inline TColor tc(QColor farbe)
{
    return {static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
        static_cast<std::uint8_t>(farbe.blue())};
}

} // namespace kelvora
