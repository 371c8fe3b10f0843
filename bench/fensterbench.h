// The main of a benchmark through the real main window: the window shown and settled as on a
// desktop, then every benchmark run with it.
#pragma once

#include "app/tform1.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace kelvora::bench {

inline int laufeMitFenster(int argc, char **argv, TForm1 *&fenster)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    // Shown, maximised and painted once. A local loop: quitting the application's own would
    // close the window.
    QEventLoop warten;
    QTimer::singleShot(100, &warten, &QEventLoop::quit);
    warten.exec();
    fenster = &form;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster = nullptr;
    return 0;
}

} // namespace kelvora::bench
