// What an edit shows of its text, judged from its drawn pixels: a text set by code that is wider
// than the edit shows its start, a borderless edit holds a text as wide as itself whole, and an
// edit the focus has left shows its text as when code sets it, however the caret got to the end
// and however the focus went, with the selection it keeps drawn over it unless HideSelection is
// on. Also: keys an edit hears without the focus undo as one run; and the habits users bring
// from the system's edit: a double click selects a word, a read-only edit shows its caret, a
// selection keeps its caret end while the focus is away, undo keeps one step that code's text
// empties, a refused key leaves the caret, text an input method commits is typed also while Ctrl
// is held, a right click, Shift+F10 and the Menu key open the edit's own menu, and a password is
// never copied or cut.

#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/TestScript.h"

#include "StdTestApp.h"
#include "TextInk.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// ---- Habits of the system's edit -----------------------------------------------------------------

// An edit holding "12.5 ms" from code, focused in an active window, left-aligned so that a point
// on its text is easy to find; popup menus are answered by the script. The caret does not blink,
// so that what the edit shows does not depend on when it is drawn.
struct HabitForm : FocusForm {
    std::vector<std::string> failures;
    TScriptSession script;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();

    HabitForm()
    {
        script.SetFailureHandler([this](const std::string &m) { failures.push_back(m); });
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        edit->SetAlignment(taLeftJustify);
        edit->SetBounds(10, 10, 150, 18);
        edit->SetText(QStringLiteral("12.5 ms"));
        // Focused anew, so that the caret follows the flash time now set.
        other->SetFocus();
        edit->SetFocus();
        Settle();  // painted: a click finds the characters where they are shown
    }
    ~HabitForm() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    // A point of the form on the edit's text, inside the character at `index`.
    TPoint On(int index) const
    {
        const QString text = edit->Text();
        return TPoint(10 + edit->Font()->TextWidth(text.left(index)) + edit->Font()->TextWidth(text.mid(index, 1)) / 2,
                      19);
    }
    // A double click as the window system reports it to Qt, which tells it from two clicks by the
    // times they carry; the pointer comes there first, a good while after the window system's
    // clock started.
    void DoubleClick(TPoint at) const
    {
        QWidget *window = form->Window();
        const QPoint pos = form->Widget()->mapTo(window, QPoint(at.X, at.Y));
        QTest::mouseMove(window->windowHandle(), pos, 60000);
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, pos);
    }
    // A right click; the menu it opens chooses `item`.
    void RightClick(TPoint at, const QString &item) const
    {
        TestScript::ExpectPopup(item);
        TInputRouter::Click(form, at, mbRight);
    }
    void Deactivate() const
    {
        QApplication::setActiveWindow(nullptr);
        Settle([this] { return !form->Window()->isActiveWindow(); });
    }
};

struct Habit {
    const char *name;
    bool readOnly = false;
    int maxLength = 0;
    std::function<void(HabitForm &)> act;  // after "12.5 ms" was set and the edit focused
    const char *text;                      // then
    int selStart, selLength;
    bool shownAsWritable = false;  // what the edit shows is what it shows when it is not read-only
};

void PrintTo(const Habit &row, std::ostream *os)
{
    *os << row.name;
}

class EditHabit : public ::testing::TestWithParam<Habit> {};

TEST_P(EditHabit, TheEditDoesWhatTheSystemsEditDoes)
{
    const Habit &row = GetParam();
    HabitForm f;
    f.edit->SetReadOnly(row.readOnly);
    f.edit->SetMaxLength(row.maxLength);
    ASSERT_EQ(QApplication::focusWidget(), f.edit->WidgetIfCreated());
    row.act(f);
    EXPECT_EQ(f.edit->Text().toStdString(), row.text);
    EXPECT_EQ(f.edit->SelStart(), row.selStart);
    EXPECT_EQ(f.edit->SelLength(), row.selLength);
    EXPECT_EQ(f.failures, std::vector<std::string>{});
    EXPECT_EQ(TestScript::Pending(), 0) << "a menu expected never opened";
    if (row.shownAsWritable) {
        Settle();
        const QImage shown = RenderControlImage(f.edit);
        f.edit->SetReadOnly(!row.readOnly);
        const QImage writable = RenderControlImage(f.edit);
        f.edit->SetReadOnly(row.readOnly);
        f.other->SetFocus();
        Settle();
        EXPECT_FALSE(writable == RenderControlImage(f.edit)) << "the writable edit shows no caret either";
        EXPECT_TRUE(shown == writable) << "the read-only edit shows no caret";
    }
}

void Type(const char *text)
{
    FocusForm::Type(QString::fromLatin1(text));
}

void Undo()
{
    TInputRouter::Key('Z', {ssCtrl});
}

// The desktop's input method composing `preedit` in the focused edit (empty: the composition ended
// with nothing committed, as Esc or a last BackSpace ends it).
void Compose(HabitForm &f, const QString &preedit)
{
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(f.edit->Widget(), &composing);
}

// The input method committing `text` to the focused edit.
void Commit(HabitForm &f, const QString &text)
{
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QApplication::sendEvent(f.edit->Widget(), &committed);
}

// What the edit's window shows, whatever the edit holds.
std::string Displayed(HabitForm &f)
{
    return static_cast<QLineEdit *>(f.edit->Widget())->displayText().toStdString();
}

// The channel name "InA" replaced by "Q" and sent; the dialog shows "Q" again on its next opening,
// the whole name selected, and the user goes to its end.
void NamedAgain(HabitForm &f)
{
    f.edit->SetText(QStringLiteral("InA"));
    f.edit->SelectAll();
    Type("Q");
    f.edit->SetText(QStringLiteral("Q"));
    f.edit->SelectAll();
    TInputRouter::Key(VK_END);
}

const Habit kHabits[] = {
    {.name = "a double click selects the word under the pointer, which typing replaces",
     .act =
         [](HabitForm &f) {
             f.DoubleClick(f.On(6));
             Type("dB");
         },
     .text = "12.5 dB",
     .selStart = 7,
     .selLength = 0},
    {.name = "a read-only edit with the focus shows its caret",
     .readOnly = true,
     .act =
         [](HabitForm &f) {
             TInputRouter::Click(f.form, f.On(6));
             TInputRouter::Key(VK_END);
             TInputRouter::Key(VK_LEFT);
             TInputRouter::Key(VK_LEFT);
         },
     .text = "12.5 ms",
     .selStart = 5,
     .selLength = 0,
     .shownAsWritable = true},
    {.name = "a selection made right to left comes back with its caret at its start",
     .act =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             Shifted(VK_LEFT, 4);
             f.other->SetFocus();
             f.edit->SetFocus();
             Shifted(VK_LEFT, 1);
         },
     .text = "12.5 ms",
     .selStart = 2,
     .selLength = 5},
    {.name = "a text set by code again empties the undo",
     .act =
         [](HabitForm &f) {
             NamedAgain(f);
             Undo();
         },
     .text = "Q",
     .selStart = 1,
     .selLength = 0},
    {.name = "undo takes back the run typed since the text was set, and a second undo brings it back",
     .act =
         [](HabitForm &f) {
             NamedAgain(f);
             Type("12");
             Undo();
             EXPECT_EQ(f.edit->Text().toStdString(), "Q");
             Undo();
         },
     .text = "Q12",
     .selStart = 3,
     .selLength = 0},
    {.name = "Backspace after typing is a step of its own",
     .act =
         [](HabitForm &) {
             TInputRouter::Key(VK_END);
             Type("00");
             TInputRouter::Key(VK_BACK);
             Undo();
         },
     .text = "12.5 ms00",
     .selStart = 9,
     .selLength = 0},
    {.name = "Alt+Backspace and Ctrl+Shift+Z undo as Ctrl+Z does, and Ctrl+Y redoes nothing",
     .act =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             Type("00");
             TInputRouter::Key(VK_BACK, {ssAlt});
             EXPECT_EQ(f.edit->Text().toStdString(), "12.5 ms");
             TInputRouter::Key('Z', {ssCtrl, ssShift});
             EXPECT_EQ(f.edit->Text().toStdString(), "12.5 ms00");
             TInputRouter::Key('Y', {ssCtrl});
         },
     .text = "12.5 ms00",
     .selStart = 9,
     .selLength = 0},
    {.name = "a caret moved by code between two typed runs ends the step in a window not active",
     .act =
         [](HabitForm &f) {
             f.edit->SetText(QStringLiteral("1.5"));
             f.edit->SetSelStart(3);
             f.Deactivate();
             Type("68");
             f.edit->SetSelStart(0);
             Type("9");
             Undo();
         },
     .text = "1.568",
     .selStart = 0,
     .selLength = 0},
    {.name = "a caret moved by code between two typed runs ends the step in the active window",
     .act =
         [](HabitForm &f) {
             f.edit->SetText(QStringLiteral("1.5"));
             f.edit->SetSelStart(3);
             Type("68");
             f.edit->SetSelStart(0);
             Type("9");
             Undo();
         },
     .text = "1.568",
     .selStart = 0,
     .selLength = 0},
    {.name = "a key refused at MaxLength leaves the caret where it was",
     .maxLength = 8,
     .act =
         [](HabitForm &f) {
             f.edit->SetText(QStringLiteral("InA"));
             TInputRouter::Key(VK_END);
             Type("123456789012");
             EXPECT_EQ(f.edit->Text().toStdString(), "InA12345");
             TInputRouter::Key(VK_BACK);
         },
     .text = "InA1234",
     .selStart = 7,
     .selLength = 0},
    {.name = "text an input method commits while Ctrl is held down is typed",
     .act =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             QWindow *window = f.form->Window()->windowHandle();
             QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
             ASSERT_LT(GetKeyState(VK_CONTROL), 0);
             QInputMethodEvent composed;
             composed.setCommitString(QString::fromUtf8("é"));
             QApplication::sendEvent(f.edit->Widget(), &composed);
             QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
         },
     .text = "12.5 msé",
     .selStart = 8,
     .selLength = 0},
    {.name = "a composition over a read-only edit's whole text, ended with nothing, leaves its value shown",
     .readOnly = true,
     .act =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             TInputRouter::Key(VK_HOME, {ssShift});
             Compose(f, QString::fromUtf8("年"));
             EXPECT_EQ(Displayed(f), "12.5 ms") << "while composing";
             Compose(f, QString());
             EXPECT_EQ(Displayed(f), "12.5 ms");
         },
     .text = "12.5 ms",
     .selStart = 0,
     .selLength = 7},
    {.name = "a composition over part of a read-only edit's text, then committed, leaves its value shown",
     .readOnly = true,
     .act =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             Shifted(VK_LEFT, 2);
             Compose(f, QStringLiteral("zhong"));
             Commit(f, QString::fromUtf8("中"));
             EXPECT_EQ(Displayed(f), "12.5 ms");
         },
     .text = "12.5 ms",
     .selStart = 5,
     .selLength = 2},
    {.name = "a right click opens the edit's own menu, whose Paste pastes",
     .act =
         [](HabitForm &f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("-"));
             TInputRouter::Key(VK_HOME);
             f.RightClick(f.On(3), QStringLiteral("Paste"));
         },
     .text = "-12.5 ms",
     .selStart = 1,
     .selLength = 0},
};

INSTANTIATE_TEST_SUITE_P(Habits, EditHabit, ::testing::ValuesIn(kHabits), stdtest::ParamName());

// The edit's own menu: a command can be chosen only when it can act, and then does what its key
// does; an edit with a PopupMenu of its program shows that one instead.
struct MenuChoice {
    const char *name;
    std::function<void(HabitForm &)> prepare;  // after "12.5 ms" was set, the clipboard holding "0"
    const char *item;
    bool enabled;
    const char *text;       // afterwards
    const char *selected;   // afterwards
    const char *clipboard;  // afterwards
};

void PrintTo(const MenuChoice &row, std::ostream *os)
{
    *os << row.name;
}

class EditMenu : public ::testing::TestWithParam<MenuChoice> {};

TEST_P(EditMenu, OffersACommandOnlyWhenItCanAct)
{
    const MenuChoice &row = GetParam();
    HabitForm f;
    QGuiApplication::clipboard()->setText(QStringLiteral("0"));
    row.prepare(f);
    const QString before = f.edit->Text();
    int changes = 0;
    f.edit->OnChange = [&changes](TObject *) { ++changes; };
    f.RightClick(f.On(1), QString::fromLatin1(row.item));
    EXPECT_EQ(changes, f.edit->Text() == before ? 0 : 1) << "a command changes the text in one step";
    EXPECT_EQ(TestScript::Pending(), 0) << "no menu opened";
    EXPECT_TRUE(f.edit->Focused()) << "a right click leaves the focus elsewhere";
    if (row.enabled) {
        EXPECT_EQ(f.failures, std::vector<std::string>{});
    } else {
        ASSERT_EQ(f.failures.size(), 1u);
        EXPECT_NE(f.failures.front().find("cannot be chosen"), std::string::npos) << f.failures.front();
    }
    EXPECT_EQ(f.edit->Text().toStdString(), row.text);
    EXPECT_EQ(f.edit->SelText().toStdString(), row.selected);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.clipboard);
}

void SelectFirstFour(HabitForm &)
{
    TInputRouter::Key(VK_HOME);
    Shifted(VK_RIGHT, 4);
}

const MenuChoice kMenuChoices[] = {
    {.name = "Undo with nothing to take back",
     .prepare = [](HabitForm &) {},
     .item = "Undo",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Undo of a typed run",
     .prepare =
         [](HabitForm &) {
             TInputRouter::Key(VK_END);
             Type("00");
         },
     .item = "Undo",
     .enabled = true,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Undo in a read-only edit",
     .prepare =
         [](HabitForm &f) {
             TInputRouter::Key(VK_END);
             Type("00");
             f.edit->SetReadOnly(true);
         },
     .item = "Undo",
     .enabled = false,
     .text = "12.5 ms00",
     .selected = "",
     .clipboard = "0"},
    {.name = "Undo of a Delete from the menu",
     .prepare =
         [](HabitForm &f) {
             SelectFirstFour(f);
             f.edit->ClearSelection();
         },
     .item = "Undo",
     .enabled = true,
     .text = "12.5 ms",
     .selected = "12.5",
     .clipboard = "0"},
    {.name = "Cut without a selection",
     .prepare = [](HabitForm &) { TInputRouter::Key(VK_HOME); },
     .item = "Cut",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Cut of a selection",
     .prepare = SelectFirstFour,
     .item = "Cut",
     .enabled = true,
     .text = " ms",
     .selected = "",
     .clipboard = "12.5"},
    {.name = "Cut of a password",
     .prepare =
         [](HabitForm &f) {
             f.edit->SetPasswordChar(u'*');
             SelectFirstFour(f);
         },
     .item = "Cut",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "12.5",
     .clipboard = "0"},
    {.name = "Cut in a read-only edit",
     .prepare =
         [](HabitForm &f) {
             f.edit->SetReadOnly(true);
             SelectFirstFour(f);
         },
     .item = "Cut",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "12.5",
     .clipboard = "0"},
    {.name = "Copy of a selection in a read-only edit",
     .prepare =
         [](HabitForm &f) {
             f.edit->SetReadOnly(true);
             SelectFirstFour(f);
         },
     .item = "Copy",
     .enabled = true,
     .text = "12.5 ms",
     .selected = "12.5",
     .clipboard = "12.5"},
    {.name = "Copy of a password",
     .prepare =
         [](HabitForm &f) {
             f.edit->SetPasswordChar(u'*');
             SelectFirstFour(f);
         },
     .item = "Copy",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "12.5",
     .clipboard = "0"},
    {.name = "Paste over a selection",
     .prepare = SelectFirstFour,
     .item = "Paste",
     .enabled = true,
     .text = "0 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Paste keeps to MaxLength",
     .prepare =
         [](HabitForm &f) {
             f.edit->SetMaxLength(8);
             QGuiApplication::clipboard()->setText(QStringLiteral("123"));
             TInputRouter::Key(VK_END);
         },
     .item = "Paste",
     .enabled = true,
     .text = "12.5 ms1",
     .selected = "",
     .clipboard = "123"},
    {.name = "Paste with no text on the clipboard",
     .prepare = [](HabitForm &) { QGuiApplication::clipboard()->clear(); },
     .item = "Paste",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = ""},
    {.name = "Paste in a read-only edit",
     .prepare = [](HabitForm &f) { f.edit->SetReadOnly(true); },
     .item = "Paste",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Delete of a selection",
     .prepare = SelectFirstFour,
     .item = "Delete",
     .enabled = true,
     .text = " ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Delete without a selection",
     .prepare = [](HabitForm &) { TInputRouter::Key(VK_HOME); },
     .item = "Delete",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "",
     .clipboard = "0"},
    {.name = "Select All in an edit without the focus, which the right click focuses",
     .prepare = [](HabitForm &f) { f.other->SetFocus(); },
     .item = "Select All",
     .enabled = true,
     .text = "12.5 ms",
     .selected = "12.5 ms",
     .clipboard = "0"},
    {.name = "Select All with all selected",
     .prepare = [](HabitForm &f) { f.edit->SelectAll(); },
     .item = "Select All",
     .enabled = false,
     .text = "12.5 ms",
     .selected = "12.5 ms",
     .clipboard = "0"},
    {.name = "Select All of no text",
     .prepare = [](HabitForm &f) { f.edit->SetText(QString()); },
     .item = "Select All",
     .enabled = false,
     .text = "",
     .selected = "",
     .clipboard = "0"},
    {.name = "the program's own menu of an edit with a PopupMenu",
     .prepare =
         [](HabitForm &f) {
             auto *menu = new TPopupMenu(f.form);
             auto *reset = new TMenuItem(f.form);
             reset->SetCaption(QStringLiteral("Reset"));
             reset->OnClick = [edit = f.edit](TObject *) { edit->SetText(QStringLiteral("0 ms")); };
             menu->Items()->Add(reset);
             f.edit->SetPopupMenu(menu);
         },
     .item = "Reset",
     .enabled = true,
     .text = "0 ms",
     .selected = "",
     .clipboard = "0"},
};

INSTANTIATE_TEST_SUITE_P(Commands, EditMenu, ::testing::ValuesIn(kMenuChoices), stdtest::ParamName());

// Stands in for the scripted answers while it lives: notes where each popup menu opens, then lets
// the script answer it.
class PopupPlaces : public TScriptedAnswers {
public:
    PopupPlaces() : inner_(ScriptedAnswers()) { SetScriptedAnswers(this); }
    ~PopupPlaces() override { SetScriptedAnswers(inner_); }
    PopupPlaces(const PopupPlaces &) = delete;
    PopupPlaces &operator=(const PopupPlaces &) = delete;

    std::vector<TPoint> places;

    bool Active() const override { return inner_->Active(); }
    TModalResult ModalFormShown(TCustomForm &form) override { return inner_->ModalFormShown(form); }
    TModalResult MessageShown(const QString &caption, const QString &text, TModalResult cancelResult) override
    {
        return inner_->MessageShown(caption, text, cancelResult);
    }
    TFileDialogAnswer FileDialogShown(const TFileDialogRequest &request) override
    {
        return inner_->FileDialogShown(request);
    }
    bool ColorDialogShown(TColor &color) override { return inner_->ColorDialogShown(color); }
    bool FontDialogShown(TFont &font) override { return inner_->FontDialogShown(font); }
    TMenuItem *PopupShown(TPopupMenu &menu) override
    {
        places.push_back(menu.PopupPoint());
        return inner_->PopupShown(menu);
    }
    void Refused(const QString &problem) override { inner_->Refused(problem); }

private:
    TScriptedAnswers *inner_;
};

// Shift+F10 and the Menu key open the menu a right click opens, below the caret; the menu's
// command acts at the caret.
TEST(EditMenuKeys, OpenTheEditsMenuBelowTheCaret)
{
    struct MenuKey {
        const char *name;
        WORD key;
        TShiftState shift;
    };
    const MenuKey keys[] = {{.name = "Shift+F10", .key = VK_F10, .shift = {ssShift}},
                            {.name = "the Menu key", .key = VK_APPS, .shift = {}}};
    for (const MenuKey &k : keys) {
        SCOPED_TRACE(k.name);
        HabitForm f;
        PopupPlaces menus;
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        TInputRouter::Key(VK_HOME);
        TInputRouter::Key(VK_RIGHT);
        TInputRouter::Key(VK_RIGHT);
        TestScript::ExpectPopup(QStringLiteral("Paste"));
        TInputRouter::Key(k.key, k.shift);
        EXPECT_EQ(TestScript::Pending(), 0) << "no menu opened";
        EXPECT_EQ(f.edit->Text().toStdString(), "12-.5 ms");
        EXPECT_EQ(f.failures, std::vector<std::string>{});
        ASSERT_EQ(menus.places.size(), 1u);
        // The caret stands after "12"; the edit's text starts at its left side, 10 pixels into the
        // form, and the edit is 18 pixels high.
        const TPoint edit = f.form->ClientToScreen(TPoint(10, 10));
        EXPECT_NEAR(menus.places[0].X, edit.X + f.edit->Font()->TextWidth(QStringLiteral("12")), 2);
        EXPECT_GT(menus.places[0].Y, edit.Y + 9) << "the menu covers the text";
        EXPECT_LE(menus.places[0].Y, edit.Y + 19) << "the menu is away from the edit";
    }
}

// The desktop's input method composes only in an edit whose text is the user's to type: neither a
// read-only edit nor a password takes one, nor an edit that refuses it, so the keys reach them as
// typed. The focused edit is asked again as soon as its answer changes.
TEST(EditInputMethod, OnlyAnEditWhoseTextIsTypedFreelyTakesAComposition)
{
    const struct {
        const char *name;
        std::function<void(TEdit *)> make;
        bool takes;
    } rows[] = {
        {"a writable edit", [](TEdit *) {}, true},
        {"a read-only edit", [](TEdit *e) { e->SetReadOnly(true); }, false},
        {"a password", [](TEdit *e) { e->SetPasswordChar(QLatin1Char('*')); }, false},
        {"an edit that refuses compositions", [](TEdit *e) { e->SetTakesComposition(false); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FocusForm f;
        ASSERT_TRUE(f.form->Window()->isActiveWindow());
        {
            const stdtest::InputMethodAsks asks(f.edit->Widget());
            row.make(f.edit);
            EXPECT_EQ(asks.Times() > 0, !row.takes) << "the focused edit was not asked again";
        }
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(f.edit->Widget(), &query);
        EXPECT_EQ(query.value(Qt::ImEnabled).toBool(), row.takes);
    }
}

// A password is never copied or cut: the keys that would do it change neither the text nor the
// clipboard, while in a plain text they do.
TEST(EditPassword, TheKeysThatCopyOrCutDoNothing)
{
    struct ClipboardKey {
        const char *name;
        WORD key;
        TShiftState shift;
        bool password;
        const char *text;       // afterwards, the first four characters selected before
        const char *clipboard;  // afterwards, "0" before
    };
    const ClipboardKey keys[] = {
        {.name = "Ctrl+X", .key = 'X', .shift = {ssCtrl}, .password = true, .text = "12.5 ms", .clipboard = "0"},
        {.name = "Shift+Delete",
         .key = VK_DELETE,
         .shift = {ssShift},
         .password = true,
         .text = "12.5 ms",
         .clipboard = "0"},
        {.name = "Ctrl+C", .key = 'C', .shift = {ssCtrl}, .password = true, .text = "12.5 ms", .clipboard = "0"},
        {.name = "Ctrl+Insert",
         .key = VK_INSERT,
         .shift = {ssCtrl},
         .password = true,
         .text = "12.5 ms",
         .clipboard = "0"},
        {.name = "Shift+Delete in a plain text",
         .key = VK_DELETE,
         .shift = {ssShift},
         .password = false,
         .text = " ms",
         .clipboard = "12.5"},
        {.name = "Ctrl+Insert in a plain text",
         .key = VK_INSERT,
         .shift = {ssCtrl},
         .password = false,
         .text = "12.5 ms",
         .clipboard = "12.5"},
    };
    for (const ClipboardKey &k : keys) {
        SCOPED_TRACE(k.name);
        HabitForm f;
        if (k.password)
            f.edit->SetPasswordChar(u'*');
        QGuiApplication::clipboard()->setText(QStringLiteral("0"));
        SelectFirstFour(f);
        TInputRouter::Key(k.key, k.shift);
        EXPECT_EQ(f.edit->Text().toStdString(), k.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), k.clipboard);
    }
}

}  // namespace
