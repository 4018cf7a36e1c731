// What an edit shows of its text, judged from its drawn pixels: a text set by code that is wider
// than the edit shows its start, a borderless edit holds a text as wide as itself whole, and an
// edit the focus has left shows its text as when code sets it, however the caret got to the end
// and however the focus went, with the selection it keeps drawn over it unless HideSelection is
// on. Also: keys an edit hears without the focus undo as one run.

#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"
#include "TextInk.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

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

using stdtest::Settle;

// A value box as the main window has them (borderless, centred) beside a second one, in an active
// window, the first one focused.
struct FocusForm {
    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
    TEdit *other = new TEdit(form);

    FocusForm()
    {
        form->SetBounds(100, 100, 300, 100);
        for (TEdit *e : {edit, other}) {
            e->SetParent(form);
            e->SetBorderStyle(bsNone);
            e->SetAlignment(taCenter);
            e->SetAutoSelect(false);
            e->Font()->SetColor(kInk);
        }
        other->SetBounds(10, 50, 100, 18);
        form->Show();
        edit->SetFocus();
        Settle([this] { return form->Window()->isActiveWindow(); });
    }
    ~FocusForm() { delete form; }

    // What the edit shows: the text as the user sees it (the password characters of a password).
    QString Shown(const QString &text) const
    {
        return edit->PasswordChar().isNull() ? text : QString(text.size(), edit->PasswordChar());
    }
    // The edit `narrower` pixels narrower than what it shows of `text`.
    void Fit(const QString &text, int narrower) const
    {
        edit->SetBounds(10, 10, edit->Font()->TextWidth(Shown(text)) - narrower, 18);
    }
    static void Type(const QString &text)
    {
        for (QChar ch : text)
            TInputRouter::Key(0, {}, ch);
    }
};

struct Leaving {
    const char *name;
    QChar passwordChar;
    std::function<void(FocusForm &, const QString &)> enter;  // ends with the caret after the text
    std::function<void(FocusForm &)> leave;
};

void PrintTo(const Leaving &row, std::ostream *os)
{
    *os << row.name;
}

class EditFocusLeft : public ::testing::TestWithParam<Leaving> {};

// The caret stood after a text one to three pixels wider than the edit, which scrolled it; once the
// focus has gone, the edit shows the text as it shows a text code sets, from its start, and still
// has its caret where it was.
TEST_P(EditFocusLeft, TheEditShowsItsTextAsWhenCodeSetsIt)
{
    const Leaving &row = GetParam();
    const QString text = QStringLiteral("680.000 ms");
    for (int wider = 1; wider <= 3; ++wider) {
        SCOPED_TRACE(wider);
        FocusForm f;
        f.edit->SetPasswordChar(row.passwordChar);
        f.Fit(text, wider);
        ASSERT_EQ(QApplication::focusWidget(), f.edit->WidgetIfCreated());
        row.enter(f, text);
        Settle();  // painted as the user sees it, scrolled by the caret
        ASSERT_EQ(f.edit->Text(), text);
        ASSERT_EQ(f.edit->SelStart(), text.size());
        row.leave(f);
        Settle();
        ASSERT_NE(QApplication::focusWidget(), f.edit->WidgetIfCreated());
        const QImage left = RenderControlImage(f.edit);
        EXPECT_EQ(f.edit->SelStart(), text.size()) << "the edit lost its caret with the focus";
        f.edit->SetText(QString());
        f.edit->SetText(text);
        const QImage set = RenderControlImage(f.edit);
        EXPECT_TRUE(left == set) << "the edit shows its text otherwise than when code sets it: still scrolled by the "
                                    "caret that stood at its end";
    }
}

const Leaving kLeavings[] = {
    {.name = "typed, then a click into another edit",
     .passwordChar = QChar(),
     .enter = [](FocusForm &, const QString &text) { FocusForm::Type(text); },
     .leave = [](FocusForm &f) { TInputRouter::Click(f.form, TPoint(20, 55)); }},
    {.name = "typed, then Tab",
     .passwordChar = QChar(),
     .enter = [](FocusForm &, const QString &text) { FocusForm::Type(text); },
     .leave = [](FocusForm &) { TInputRouter::Key(VK_TAB); }},
    {.name = "typed, then a switch to another program",
     .passwordChar = QChar(),
     .enter = [](FocusForm &, const QString &text) { FocusForm::Type(text); },
     .leave =
         [](FocusForm &f) {
             QApplication::setActiveWindow(nullptr);
             Settle([&f] { return !f.form->Window()->isActiveWindow(); });
         }},
    {.name = "set by code, End, the same text again by code, then focused elsewhere by code",
     .passwordChar = QChar(),
     .enter =
         [](FocusForm &f, const QString &text) {
             f.edit->SetText(text);
             TInputRouter::Key(VK_END);
             f.edit->SetText(text);
         },
     .leave = [](FocusForm &f) { f.other->SetFocus(); }},
    {.name = "a typed password, then a click into another edit",
     .passwordChar = u'*',
     .enter = [](FocusForm &, const QString &text) { FocusForm::Type(text); },
     .leave = [](FocusForm &f) { TInputRouter::Click(f.form, TPoint(20, 55)); }},
};

INSTANTIATE_TEST_SUITE_P(Leavings, EditFocusLeft, ::testing::ValuesIn(kLeavings), stdtest::ParamName());

// Back in the edit, a click puts the caret where it lands on the text as shown, not where it stood
// before the focus left.
TEST(EditFocusLeft, AClickBackPlacesTheCaretWhereItLands)
{
    const QString text = QStringLiteral("680.000 ms");
    FocusForm f;
    f.Fit(text, 2);
    FocusForm::Type(text);
    Settle();  // painted as the user sees it, scrolled by the caret
    f.other->SetFocus();
    Settle();
    TInputRouter::Click(f.form, TPoint(10 + f.edit->Font()->TextWidth(QStringLiteral("68")), 19));
    EXPECT_EQ(QApplication::focusWidget(), f.edit->WidgetIfCreated());
    EXPECT_EQ(f.edit->SelStart(), 2);
    EXPECT_EQ(f.edit->SelLength(), 0);
}

// The selection an edit keeps while the focus is elsewhere: drawn in the selection colours over the
// text as shown from its start when HideSelection is off, not drawn when it is on.
struct Keeping {
    const char *name;
    int widthLess;  // the edit is this much narrower than the text
    std::function<void()> select;
    int selStart, selLength;  // what the keys select
    std::function<void(FocusForm &)> leave;
};

void PrintTo(const Keeping &row, std::ostream *os)
{
    *os << row.name;
}

class EditKeptSelection : public ::testing::TestWithParam<Keeping> {};

// What an edit shows with a selection drawn over `band`, from what it shows of the same text set by
// code: within the band its ink in the highlighted text's colour, the rest in the highlight's.
QImage Highlighted(const QImage &set, const QRect &band)
{
    QImage shown = set.convertToFormat(QImage::Format_RGB32);
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            shown.setPixel(x, y,
                           (shown.pixel(x, y) & 0xFFFFFF) == (QColorOf(kInk).rgb() & 0xFFFFFF)
                               ? QColorOf(clHighlightText).rgb()
                               : QColorOf(clHighlight).rgb());
    return shown;
}

TEST_P(EditKeptSelection, IsDrawnOverTheTextFromItsStartOnlyWhenHideSelectionIsOff)
{
    const Keeping &row = GetParam();
    const QString text = QStringLiteral("680.000 ms");
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "HideSelection on" : "HideSelection off");
        FocusForm f;
        f.edit->SetHideSelection(hide);
        f.edit->SetText(text);
        f.Fit(text, row.widthLess);
        ASSERT_EQ(QApplication::focusWidget(), f.edit->WidgetIfCreated());
        row.select();
        Settle();  // painted as the user sees it, scrolled by the caret
        ASSERT_EQ(f.edit->SelStart(), row.selStart);
        ASSERT_EQ(f.edit->SelLength(), row.selLength);
        row.leave(f);
        Settle();
        ASSERT_NE(QApplication::focusWidget(), f.edit->WidgetIfCreated());
        EXPECT_EQ(f.edit->SelStart(), row.selStart) << "the edit lost its selection with the focus";
        EXPECT_EQ(f.edit->SelLength(), row.selLength) << "the edit lost its selection with the focus";
        const QImage kept = RenderControlImage(f.edit).convertToFormat(QImage::Format_RGB32);
        f.edit->SetText(QString());
        f.edit->SetText(text);
        const QImage set = RenderControlImage(f.edit).convertToFormat(QImage::Format_RGB32);
        const QRect band = textink::BoxOf(kept, QColorOf(clHighlight).rgb());
        if (hide) {
            EXPECT_TRUE(band.isEmpty()) << "a selection is drawn in an edit without the focus that hides it";
            EXPECT_TRUE(kept == set) << "the edit shows its text otherwise than when code sets it";
            continue;
        }
        ASSERT_FALSE(band.isEmpty()) << "no selection drawn in an edit without the focus that shows it";
        EXPECT_TRUE(kept == Highlighted(set, band))
            << "the edit does not show its text from the start, as code sets it, with the selection drawn over it";
        // The band holds the ink of the selected characters, all of them as far as the edit shows.
        const QImage inBand = TextInk(set.copy(band));
        const QImage selected =
            textink::AloneInk(text.mid(row.selStart, row.selLength), f.edit->Font(), f.edit->Font()->Style());
        EXPECT_TRUE(inBand == selected.copy(0, 0, inBand.width(), selected.height()))
            << "the selection is drawn over other characters than the selected ones";
    }
}

// Shift and `key` pressed `times` times: the selection grows by a character each time.
void Shifted(WORD key, int times)
{
    for (int i = 0; i < times; ++i)
        TInputRouter::Key(key, {ssShift});
}

const Keeping kKeepings[] = {
    {.name = "Home and three characters, then a click into another edit",
     .widthLess = -20,
     .select = [] { TInputRouter::Key(VK_HOME), Shifted(VK_RIGHT, 3); },
     .selStart = 0,
     .selLength = 3,
     .leave = [](FocusForm &f) { TInputRouter::Click(f.form, TPoint(20, 55)); }},
    {.name = "three characters inside, then Tab",
     .widthLess = -20,
     .select = [] { TInputRouter::Key(VK_HOME), TInputRouter::Key(VK_RIGHT), Shifted(VK_RIGHT, 3); },
     .selStart = 1,
     .selLength = 3,
     .leave = [](FocusForm &) { TInputRouter::Key(VK_TAB); }},
    {.name = "the last three characters, then a switch to another program",
     .widthLess = -20,
     .select = [] { TInputRouter::Key(VK_END), Shifted(VK_LEFT, 3); },
     .selStart = 7,
     .selLength = 3,
     .leave =
         [](FocusForm &f) {
             QApplication::setActiveWindow(nullptr);
             Settle([&f] { return !f.form->Window()->isActiveWindow(); });
         }},
    {.name = "from the end back to the third character of a text wider than the edit, then focused elsewhere by code",
     .widthLess = 12,
     .select = [] { TInputRouter::Key(VK_END), Shifted(VK_LEFT, 8); },
     .selStart = 2,
     .selLength = 8,
     .leave = [](FocusForm &f) { f.other->SetFocus(); }},
};

INSTANTIATE_TEST_SUITE_P(Keepings, EditKeptSelection, ::testing::ValuesIn(kKeepings), stdtest::ParamName());

// Undo takes back a typed run in one step, also when the keys came while the window was not
// active (the framework's focused edit hears them without Qt's focus).
struct Typing {
    const char *name;
    bool windowActive;
};

void PrintTo(const Typing &row, std::ostream *os)
{
    *os << row.name;
}

class EditUndo : public ::testing::TestWithParam<Typing> {};

TEST_P(EditUndo, CtrlZTakesBackATypedRunInOneStep)
{
    const Typing &row = GetParam();
    FocusForm f;
    f.edit->SetText(QStringLiteral("1.5"));
    f.edit->SetSelStart(3);
    if (!row.windowActive) {
        QApplication::setActiveWindow(nullptr);
        Settle([&f] { return !f.form->Window()->isActiveWindow(); });
        ASSERT_NE(QApplication::focusWidget(), f.edit->WidgetIfCreated());
    }
    FocusForm::Type(QStringLiteral("680"));
    ASSERT_EQ(f.edit->Text().toStdString(), "1.5680");
    TInputRouter::Key('Z', {ssCtrl});
    EXPECT_EQ(f.edit->Text().toStdString(), "1.5") << "one Ctrl+Z took back only part of the typed run";
}

constexpr Typing kTypings[] = {
    {.name = "in the active window", .windowActive = true},
    {.name = "while the window is not active", .windowActive = false},
};

INSTANTIATE_TEST_SUITE_P(Typings, EditUndo, ::testing::ValuesIn(kTypings), stdtest::ParamName());

}  // namespace
