#include "platform/RLCanvas.h"
#include "platform/RLPicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>

// Image-object Data comes from surface streams and report files: decoding
// any bytes must neither crash nor read outside them, and a decoded picture
// must draw.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's readers warn about every damaged file; the fuzzer only wants crashes.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<rl::platform::Picture> picture = rl::platform::decodePicture(bytes);
    if (!picture)
        return 0;
    QImage target(16, 16, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    rl::platform::Canvas canvas(painter);
    canvas.stretchDraw(QRect(0, 0, 16, 16), picture->image);
    return 0;
}
