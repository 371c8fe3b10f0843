// Built only under ThreadSanitizer, and run expecting its report: a race of ours in the picture
// packer. The pixels change under the packing thread, past the copy on write that keeps a
// picture being packed apart from the image it came from. That the sanitizer reports it while
// it leaves out Qt's own memory calls (the test build's TSAN_OPTIONS) and trusts the annotated
// hand-over to the thread pool shows that these hide Qt's inside, not our code.
#include "ui/tbild.h"

#include <QGuiApplication>
#include <QImage>

int main(int argc, char **argv)
{
    const QGuiApplication app(argc, argv);
    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const kelvora::TBild gepackt = kelvora::TBild::von(bild);
    // constBits does not detach: these are the very pixels the packer reads. One line is
    // enough; every racing access costs the sanitizer a report's search.
    auto *pixel = const_cast<uchar *>(bild.constBits());
    for (qsizetype i = 0; i < bild.bytesPerLine(); ++i)
        pixel[i] = static_cast<uchar>(i);
    return gepackt.png().empty() ? 1 : 0;
}
