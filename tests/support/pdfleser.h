#pragma once

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace kelvora::test {

// Runs a program of poppler-utils and returns what it writes to its standard output; a failure
// to start it or a status other than 0 fails the test. Started with posix_spawn, not QProcess:
// ThreadSanitizer of clang 14 stops at the clone() with which Qt starts a process.
inline std::string ausgabeVon(const std::vector<QString> &befehl)
{
    std::vector<QByteArray> teile;
    for (const QString &t : befehl)
        teile.push_back(QFile::encodeName(t));
    std::vector<char *> argv;
    for (QByteArray &t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_adddup2(&umleitung, rohr[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int fehler = posix_spawnp(&pid, argv[0], &umleitung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    close(rohr[1]);
    std::string ausgabe;
    char puffer[65536];
    for (ssize_t n; fehler == 0 && (n = read(rohr[0], puffer, sizeof puffer)) != 0;)
        if (n > 0)
            ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = -1;
    if (fehler == 0)
        waitpid(pid, &status, 0);
    EXPECT_EQ(fehler, 0) << teile[0].constData() << " does not start";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << teile[0].constData() << ": status " << status;
    return ausgabe;
}

// The text of a PDF as pdftotext reads it, of one page (from 1) or of all (0).
inline std::string pdfText(const QString &pfad, int seite = 0)
{
    std::vector<QString> befehl {QStringLiteral("pdftotext")};
    if (seite > 0)
        befehl.insert(befehl.end(),
            {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                QString::number(seite)});
    befehl.insert(befehl.end(), {pfad, QStringLiteral("-")});
    return ausgabeVon(befehl);
}

// Page `seite` (from 1) as pdftoppm renders it at `dpi`.
inline QImage pdfSeite(const QString &pfad, int seite, int dpi)
{
    QTemporaryDir ort;
    const QString ziel = ort.filePath(QStringLiteral("seite"));
    ausgabeVon({QStringLiteral("pdftoppm"), QStringLiteral("-r"), QString::number(dpi),
        QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite),
        QStringLiteral("-png"), QStringLiteral("-singlefile"), pfad, ziel});
    return QImage(ziel + QStringLiteral(".png"));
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
