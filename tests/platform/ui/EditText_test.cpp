// What an edit shows of a text set by code, judged from its drawn pixels: a text wider than the
// edit shows its start, and a borderless edit holds a text as wide as itself whole.

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The text is drawn in a colour nothing else of an edit has.
constexpr TColor kInk = clBlue;
constexpr QRgb kInkPixel = 0x0000FF;

// The pixels of a picture in the text's colour, cut to their bounding box (black on white).
QImage TextInk(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == kInkPixel)
                box |= QRect(x, y, 1, 1);
    QImage ink(box.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if ((image.pixel(box.x() + x, box.y() + y) & 0xFFFFFF) == kInkPixel)
                ink.setPixel(x, y, qRgb(0, 0, 0));
    return ink;
}

// The text drawn alone in the font by the framework's text output.
QImage AloneInk(const QString &text, TFont *font)
{
    TBitmap picture(20 + 2 * font->TextWidth(text), 40);
    TCanvas *canvas = picture.Canvas();
    canvas->Font()->Assign(font);
    canvas->Font()->SetColor(kInk);
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, picture.Width(), picture.Height()));
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(10, 10, text);
    return TextInk(picture.Image());
}

struct Shown {
    const char *name;
    TBorderStyle border;
    TAlignment alignment;
    int widthLess;  // the edit is this much narrower than the text
};

void PrintTo(const Shown &row, std::ostream *os)
{
    *os << row.name;
}

class EditText : public ::testing::TestWithParam<Shown> {
protected:
    EditText()
    {
        form->SetBounds(0, 0, 300, 100);
        edit->SetParent(form);
        edit->Font()->SetColor(kInk);
        form->Show();
    }
    ~EditText() override { delete form; }

    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
};

// A text set by code: the edit shows its start, cut at the edit's end when it is too wide.
TEST_P(EditText, ATextSetByCodeShowsItsStart)
{
    const Shown &row = GetParam();
    const QString text = QStringLiteral("680.000 ms");
    edit->SetBorderStyle(row.border);
    edit->SetAlignment(row.alignment);
    const int frame = row.border == bsNone ? 0 : 8;
    edit->SetBounds(10, 10, edit->Font()->TextWidth(text) + frame - row.widthLess, 21);
    edit->SetText(QStringLiteral("1"));
    edit->SetText(text);
    const QImage shown = TextInk(RenderControlImage(edit));
    const QImage whole = AloneInk(text, edit->Font());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.height(), whole.height());
    EXPECT_EQ(shown.width(), std::min(whole.width(), shown.width())) << "the edit shows more than its text";
    EXPECT_TRUE(shown == whole.copy(0, 0, shown.width(), whole.height()))
        << "an edit " << edit->Width() << " pixels wide does not show the start of \"" << text.toStdString() << "\" ("
        << shown.width() << " of " << whole.width() << " pixels shown)";
    if (row.widthLess == 0) {
        EXPECT_EQ(shown.width(), whole.width()) << "a borderless edit as wide as its text cuts it";
    }
}

constexpr Shown kShown[] = {
    {.name = "borderless_as_wide_as_the_text_centred", .border = bsNone, .alignment = taCenter, .widthLess = 0},
    {.name = "borderless_as_wide_as_the_text_left", .border = bsNone, .alignment = taLeftJustify, .widthLess = 0},
    {.name = "borderless_narrower_centred", .border = bsNone, .alignment = taCenter, .widthLess = 16},
    {.name = "borderless_narrower_right", .border = bsNone, .alignment = taRightJustify, .widthLess = 16},
    {.name = "framed_narrower_left", .border = bsSingle, .alignment = taLeftJustify, .widthLess = 16},
};

INSTANTIATE_TEST_SUITE_P(Edits, EditText, ::testing::ValuesIn(kShown), stdtest::ParamName());

}  // namespace
