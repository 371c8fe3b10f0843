#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace kelvora::test {

// The text of a PDF as pdftotext reads it, of one page (from 1) or of all (0).
inline std::string pdfText(const QString &pfad, int seite = 0)
{
    QStringList argumente;
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
                  << QString::number(seite);
    argumente << pfad << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// The images of a PDF as pdfimages lists them, one line each with its fields single-spaced.
inline QStringList pdfBilder(const QString &pfad)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pfad});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdfimages";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList bilder;
    // Two lines of headings first.
    for (const QString &z : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n').mid(2))
        if (!z.trimmed().isEmpty())
            bilder << z.simplified();
    return bilder;
}

// Page `seite` (from 1) as pdftoppm renders it at `dpi`.
inline QImage pdfSeite(const QString &pfad, int seite, int dpi)
{
    QTemporaryDir ort;
    const QString ziel = ort.filePath(QStringLiteral("seite"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(seite),
            QStringLiteral("-l"), QString::number(seite), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pfad, ziel});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftoppm";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(ziel + QStringLiteral(".png"));
}

// The text with every run of blanks and line ends as one blank: where pdftotext breaks lines
// depends on the layout.
inline std::string flach(const std::string &text)
{
    std::string s;
    for (char c : text) {
        const bool leer = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (leer && (s.empty() || s.back() == ' '))
            continue;
        s += leer ? ' ' : c;
    }
    return s;
}

// How often `teil` occurs in `text`.
inline int anzahl(const std::string &text, const std::string &teil)
{
    int n = 0;
    for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

} // namespace kelvora::test
