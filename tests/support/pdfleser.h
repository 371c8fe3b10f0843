#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#else
#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;
#endif

#include <string>
#include <vector>

namespace kelvora::test {

// What one of poppler's programs did: whether it ended in time, its status and its output.
struct TPopplerLauf
{
    bool fertig = false;
    int status = -1;
    std::string ausgabe, fehler;
};

#ifndef _WIN32
// Started with posix_spawn, not QProcess: ThreadSanitizer of clang 14 stops at the clone() with
// which Qt starts a process. The error output goes to a file, so that no pipe fills up.
inline TPopplerLauf poppler(const QString &programm, const QStringList &argumente)
{
    TPopplerLauf lauf;
    std::vector<QByteArray> teile {QFile::encodeName(programm)};
    for (const QString &a : argumente)
        teile.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    QTemporaryDir ort;
    const QByteArray fehlerdatei = QFile::encodeName(ort.filePath(QStringLiteral("fehler")));
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0)
        return lauf;
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_adddup2(&umleitung, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(
        &umleitung, STDERR_FILENO, fehlerdatei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const bool gestartet
        = posix_spawnp(&pid, argv[0], &umleitung, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&umleitung);
    close(rohr[1]);
    char puffer[65536];
    for (ssize_t n; gestartet && (n = read(rohr[0], puffer, sizeof puffer)) != 0;)
        if (n > 0)
            lauf.ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    lauf.fertig = gestartet && waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    lauf.status = lauf.fertig ? WEXITSTATUS(status) : -1;
    QFile fehler(QString::fromLocal8Bit(fehlerdatei));
    if (fehler.open(QIODevice::ReadOnly))
        lauf.fehler = fehler.readAll().toStdString();
    return lauf;
}
#else
// Under Wine, the Linux path of a Windows one: each drive is a link in the prefix's dosdevices
// folder (the test runner names it in KELVORA_WINE_LAUFWERKE).
inline QString linuxPfad(const QString &pfad)
{
    const QString p = QDir::fromNativeSeparators(pfad);
    return qEnvironmentVariable("KELVORA_WINE_LAUFWERKE") + QStringLiteral("/")
        + p.left(2).toLower() + p.mid(2);
}

// Poppler runs on the Linux side: Wine starts a Linux program but cannot wait for it or read its
// output, so a script writes the output into files, the status last, and the test waits for that.
inline TPopplerLauf poppler(const QString &programm, const QStringList &argumente)
{
    TPopplerLauf lauf;
    if (qEnvironmentVariableIsEmpty("KELVORA_WINE_LAUFWERKE")) {
        ADD_FAILURE() << "poppler's programs are reached only from Wine";
        return lauf;
    }
    QTemporaryDir ort;
    auto wort = [](const QString &w) {
        return QStringLiteral("'")
            + QString(w).replace(QStringLiteral("'"), QStringLiteral("'\\''"))
            + QStringLiteral("'");
    };
    QString befehl = programm;
    for (const QString &a : argumente)
        befehl += QStringLiteral(" ")
            + wort(a.size() > 2 && a[1] == QLatin1Char(':') ? linuxPfad(a) : a);
    const QString aus = ort.filePath(QStringLiteral("aus")),
                  fehler = ort.filePath(QStringLiteral("fehler")),
                  status = ort.filePath(QStringLiteral("status"));
    QFile skript(ort.filePath(QStringLiteral("lauf.sh")));
    if (!skript.open(QIODevice::WriteOnly))
        return lauf;
    skript.write(
        QStringLiteral("%1 >%2 2>%3\necho $? >%4.neu\nmv %4.neu %4\n")
            .arg(befehl, wort(linuxPfad(aus)), wort(linuxPfad(fehler)), wort(linuxPfad(status)))
            .toUtf8());
    skript.close();
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {linuxPfad(skript.fileName())}))
        return lauf;
    for (QDeadlineTimer frist(30000); !QFile::exists(status) && !frist.hasExpired();)
        QThread::msleep(5);
    auto lies = [](const QString &datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    lauf.fertig = QFile::exists(status);
    lauf.status = lauf.fertig ? std::stoi(lies(status)) : -1;
    lauf.ausgabe = lies(aus);
    lauf.fehler = lies(fehler);
    return lauf;
}
#endif

// The text of a PDF as pdftotext reads it, of one page (from 1) or of all (0).
inline std::string pdfText(const QString &pfad, int seite = 0)
{
    QStringList argumente;
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
                  << QString::number(seite);
    argumente << pfad << QStringLiteral("-");
    const TPopplerLauf p = poppler(QStringLiteral("pdftotext"), argumente);
    EXPECT_TRUE(p.fertig) << "pdftotext";
    EXPECT_EQ(p.status, 0) << p.fehler;
    return p.ausgabe;
}

// The images of a PDF as pdfimages lists them, one line each with its fields single-spaced.
inline QStringList pdfBilder(const QString &pfad)
{
    const TPopplerLauf p = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pfad});
    EXPECT_TRUE(p.fertig) << "pdfimages";
    EXPECT_EQ(p.status, 0) << p.fehler;
    QStringList bilder;
    // Two lines of headings first.
    for (const QString &z : QString::fromStdString(p.ausgabe).split(u'\n').mid(2))
        if (!z.trimmed().isEmpty())
            bilder << z.simplified();
    return bilder;
}

// Page `seite` (from 1) as pdftoppm renders it at `dpi`.
inline QImage pdfSeite(const QString &pfad, int seite, int dpi)
{
    QTemporaryDir ort;
    const QString ziel = ort.filePath(QStringLiteral("seite"));
    const TPopplerLauf p = poppler(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(seite),
            QStringLiteral("-l"), QString::number(seite), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pfad, ziel});
    EXPECT_TRUE(p.fertig) << "pdftoppm";
    EXPECT_EQ(p.status, 0) << p.fehler;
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
