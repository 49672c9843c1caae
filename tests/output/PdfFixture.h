#pragma once

#include "ToolRun.h"

#include "output/RLPDFFilter.h"
#include "output/pdf/RLPDFNumbers.h"
#include "pages/RLMetaFile.h"
#include "platform/RLFontService.h"
#include "platform/RLPicture.h"

#include <QByteArray>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace rl::test {

// An A4 portrait store and pages of its size.
inline void setA4(TRLGraphicStorage& store)
{
    store.setOrientation(1);
    store.setPaperWidth(210);
    store.setPaperHeight(297);
}

// A blank A4 page; fill it, then hand it to the store.
inline std::unique_ptr<TRLGraphicSurface> newPage()
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(794);
    page->setHeight(1123);
    return page;
}

struct TextPlan {
    QString text;
    QString font = QStringLiteral("Helvetica");
    int size = 10;
    std::uint8_t style = 0;
    TRLMetaTextAlignment alignment = mtaLeft;
    TRect bounds{10, 20, 110, 40};
    std::uint16_t flags = 0;
};

inline TRLTextObject& addText(TRLGraphicSurface& page, const TextPlan& plan)
{
    auto& text = page.createObject<TRLTextObject>();
    text.setBounds(plan.bounds);
    text.setOrigin(QPoint(plan.bounds.left, plan.bounds.top));
    text.setText(plan.text);
    TRLMetaFont font;
    font.size = plan.size;
    font.style = plan.style;
    text.setFont(font);
    text.setFontName(plan.font);
    text.setAlignment(plan.alignment);
    text.setLayout(mtlTop);
    text.setFlags(plan.flags);
    return text;
}

// How the page measures the texts of addText, 10-point Helvetica, in page
// pixels: the text is placed from these.
struct HelveticaMeasures {
    QFont font = platform::platformFont({QStringLiteral("Helvetica"), 10, 0, 96});
    int halfBlank() const { return platform::textWidth(font, QStringLiteral(" ")) / 2; }
    int padded(const QString& text) const { return platform::textWidth(font, text + u' '); }
    int height() const { return platform::textHeight(font, {}); }
    int ascent() const { return QFontMetrics(font).ascent(); }
};

// A4 in page pixels is 1123 high; PDF's y runs upwards, in points.
inline QByteArray flippedY(int y)
{
    return pdf::realText((1123 - y) * 0.75);
}

inline TRLImageObject& addImage(TRLGraphicSurface& page, const QImage& image, const TRect& bounds)
{
    auto& object = page.createObject<TRLImageObject>();
    object.setBounds(bounds);
    object.setData(platform::encodePicture(platform::Picture{platform::Picture::Kind::Bitmap, image}));
    return object;
}

// Writes the store's pages to a PDF file in folder and returns its bytes.
inline QByteArray writePdf(TRLGraphicStorage& store, const QString& fileName,
                           TRLPDFFilter* filter = nullptr)
{
    TRLPDFFilter own;
    TRLPDFFilter& pdf = filter ? *filter : own;
    pdf.setShowProgress(false);
    pdf.setFileName(fileName);
    pdf.RunOverPages(store, 1, -1, false);
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The creation date is the moment of writing; tests compare the rest.
inline QByteArray withFixedDate(QByteArray bytes)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate\\(D:\\d{14}\\)"));
    QString text = QString::fromLatin1(bytes);
    text.replace(date, QStringLiteral("/CreationDate(D:20260101120000)"));
    return text.toLatin1();
}

}  // namespace rl::test
