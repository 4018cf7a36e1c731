// What an edit shows of a text set by code, judged from its drawn pixels: a text wider than the
// edit shows its start, and a borderless edit holds a text as wide as itself whole.

#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"
#include "TextInk.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The text is drawn in a colour nothing else of an edit has.
constexpr TColor kInk = clBlue;

QImage TextInk(const QImage &picture)
{
    return textink::InkOf(picture, qRgb(0, 0, 255));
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
    const QImage whole = textink::AloneInk(text, edit->Font(), edit->Font()->Style());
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
