#pragma once
// Text judged from drawn pixels: the framework draws text without smoothing, in one colour, so the
// pixels of that colour are the text's ink. Compare the ink of a control with the ink of the same
// text drawn alone in the same font to see whether all of it is shown.

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace textink {

// The bounding box of the pixels of a picture that hold `colour`; empty when there are none.
inline QRect BoxOf(const QImage &picture, QRgb colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels of a picture that hold `colour`, cut to their bounding box, black on white; a null
// picture when there are none.
inline QImage InkOf(const QImage &picture, QRgb colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto inked = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    const QRect box = BoxOf(image, colour);
    if (box.isEmpty())
        return {};
    QImage ink(box.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (inked(box.x() + x, box.y() + y))
                ink.setPixel(x, y, qRgb(0, 0, 0));
    return ink;
}

// How many pixels of ink InkOf found.
inline int Count(const QImage &ink)
{
    int n = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            n += ink.pixel(x, y) == qRgb(0, 0, 0);
    return n;
}

// `text` drawn alone by the framework's text output in `font` with its styles set to `style`,
// as ink.
inline QImage AloneInk(const QString &text, TFont *font, TFontStyles style)
{
    TBitmap picture(20 + 3 * font->TextWidth(text), 60);
    TCanvas *canvas = picture.Canvas();
    canvas->Font()->Assign(font);
    canvas->Font()->SetColor(clBlack);
    canvas->Font()->SetStyle(style);
    canvas->Brush()->SetColor(clWhite);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(TRect(0, 0, picture.Width(), picture.Height()));
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(10, 10, text);
    return InkOf(picture.Image(), qRgb(0, 0, 0));
}

}  // namespace textink
