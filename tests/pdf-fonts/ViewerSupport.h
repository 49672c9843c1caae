#pragma once

// A PDF viewer that has none of the machine's fonts, and how close two
// renderings of a page are.

#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace rl::test {

// A fontconfig configuration with no font folder: a viewer run under it can
// draw only what the file carries (and its own built-in fallbacks).
class FontlessViewer {
public:
    FontlessViewer()
    {
        QFile config(m_dir.filePath(QStringLiteral("fonts.conf")));
        if (config.open(QIODevice::WriteOnly))
            config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                         "  <cachedir>" + m_dir.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n"
                         "</fontconfig>\n");
    }

    // Page 1 of the PDF rendered at 96 dots per inch, as the preview's pages are.
    QImage firstPage(const QString& pdf) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), m_dir.filePath(QStringLiteral("fonts.conf")));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                   QStringLiteral("-png"), pdf, prefix});
        process.waitForFinished(60000);
        return QImage(prefix + QStringLiteral(".png"));
    }

private:
    QTemporaryDir m_dir;
};

// How much of one rendering's ink the other has too: the share of dark
// pixels of `from` that have a dark pixel at most one pixel away in `in`.
// Edges of glyphs differ in their anti-aliasing between renderers; a glyph
// of another face, or one moved, does not find its ink.
inline double inkFound(const QImage& from, const QImage& in)
{
    const QImage a = from.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = in.convertToFormat(QImage::Format_Grayscale8);
    if (a.size() != b.size())
        return 0;
    qint64 ink = 0;
    qint64 found = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* row = a.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            if (row[x] >= 96)
                continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                if (y + dy < 0 || y + dy >= b.height())
                    continue;
                const uchar* other = b.constScanLine(y + dy);
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = x + dx >= 0 && x + dx < b.width() && other[x + dx] < 160;
            }
            found += near;
        }
    }
    return ink == 0 ? 1.0 : double(found) / double(ink);
}

// Both ways: ink missing from either rendering lowers it.
inline double inkAgreement(const QImage& a, const QImage& b)
{
    return std::min(inkFound(a, b), inkFound(b, a));
}

}  // namespace rl::test
