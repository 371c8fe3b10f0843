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
