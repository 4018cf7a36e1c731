// Bold text of the GDI+ layer is bolder than regular text at every size, in the faces that stand
// in for the forms' fonts (the splash screen writes its program name in bold Tahoma of 29 pixels).

#include "GdiPlusTestApp.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

using gdiplustest::Board;

// How much darker than white the board is in all (the sum over its pixels of 255 less the grey).
long Darkness(const Board &b)
{
    long sum = 0;
    for (int y = 0; y < b.bmp.Height(); ++y)
        for (int x = 0; x < b.bmp.Width(); ++x)
            sum += 255 - qGray(b.At(x, y));
    return sum;
}

// The darkness of `text` drawn in black in the face at `pixels` em pixels.
long DrawnDarkness(const char16_t *face, const char16_t *text, int pixels, int style)
{
    Board b(600, 80);
    GpFontFamily *family = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName(face, nullptr, &family), Ok);
    GpFont *font = nullptr;
    EXPECT_EQ(GdipCreateFont(family, static_cast<REAL>(pixels), style, UnitPixel, &font), Ok);
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(0xFF000000u, &brush);
    const GpRectF layout{4, 4, 0, 0};
    GdipDrawString(b.g, reinterpret_cast<const WCHAR *>(text), -1, font, &layout, nullptr, brush);
    GdipDeleteBrush(brush);
    GdipDeleteFont(font);
    GdipDeleteFontFamily(family);
    return Darkness(b);
}

TEST(GdiPlusBold, BoldTextCarriesMoreInkThanRegularAtEverySize)
{
    const char16_t *text = u"TROV316 DSP Processor Editor";
    for (const char16_t *face : {u"Tahoma"})
        for (int pixels : {11, 13, 16, 29}) {
            const long regular = DrawnDarkness(face, text, pixels, FontStyleRegular);
            const long bold = DrawnDarkness(face, text, pixels, FontStyleBold);
            EXPECT_GE(bold * 4, regular * 5) << QString::fromUtf16(face).toStdString() << " " << pixels << " px: bold "
                                             << bold << ", regular " << regular;
        }
}

}  // namespace
