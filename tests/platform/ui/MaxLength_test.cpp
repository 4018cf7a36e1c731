// MaxLength of an edit and of a combo box's edit part counts the bytes of the system code page
// (GBK), as the system's 8-bit edit counts them: ASCII one, é, ü and a Chinese character two, a
// character the code page lacks one (it is written as "?"). A character that does not fit whole is
// refused with a beep and changes nothing; a paste replaces the selection and is cut to its leading
// characters that fit whole; an input method's text meets the limit character by character. And
// the other rules of what a one-line box takes: a paste's first line up to a zero character, a tab
// as the blank the box shows, case mapped one character to one, a character outside the Basic Multilingual Plane whole;
// and no text dragged onto a box from elsewhere.

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using stdtest::Settle;

// An edit and an edit-style combo box whose items no typed text begins with, each counting its
// change events.
struct Boxes {
    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
    TComboBox *combo = new TComboBox(form);
    int changes = 0;

    Boxes()
    {
        form->SetBounds(100, 100, 300, 120);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 150, 22);
        combo->SetParent(form);
        combo->SetBounds(10, 50, 150, 22);
        combo->Items()->SetText(QStringLiteral("Left\nRight"));
        edit->OnChange = [this](TObject *) { ++changes; };
        combo->OnChange = [this](TObject *) { ++changes; };
        form->Show();
        Settle([this] { return form->Window()->isActiveWindow(); });
    }
    ~Boxes() { delete form; }
};

enum class Input { Typed, Pasted, Composed };

// Ctrl+V as the keyboard gives it, Ctrl let go at the end (an input method's text that comes later
// comes with no modifier held).
void Paste(TForm *form)
{
    QWindow *window = form->Window()->windowHandle();
    QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
}

struct Limit {
    const char *name;
    int maxLength = 8;
    TEditCharCase charCase = ecNormal;
    const char *start;  // set by code (UTF-8); the caret at its end
    int selected = 0;   // characters selected before the caret
    int after = 0;      // characters (UTF-16 units) that stay after the caret
    Input how;
    std::string_view input;  // UTF-8, a zero character too
    const char *text;   // afterwards
    int beeps;
};

void PrintTo(const Limit &row, std::ostream *os)
{
    *os << row.name;
}

const Limit kLimits[] = {
    {.name = "ASCII up to the limit, the next key refused",
     .start = "",
     .how = Input::Typed,
     .input = "abcdefghi",
     .text = "abcdefgh",
     .beeps = 1},
    {.name = "a key with no byte left is refused, the chosen item stays chosen",
     .maxLength = 5,
     .start = "Right",
     .how = Input::Typed,
     .input = "x",
     .text = "Right",
     .beeps = 1},
    {.name = "a two-byte character with one byte left is refused",
     .start = "abcdefg",
     .how = Input::Typed,
     .input = "ü",
     .text = "abcdefg",
     .beeps = 1},
    {.name = "a two-byte character that fits is taken, then the next key is refused",
     .start = "abcdef",
     .how = Input::Typed,
     .input = "üh",
     .text = "abcdefü",
     .beeps = 1},
    {.name = "a character the code page lacks counts one byte",
     .start = "abcde",
     .how = Input::Typed,
     .input = "üßh",
     .text = "abcdeüß",
     .beeps = 1},
    {.name = "a character over a selection that frees too little is refused, the selection kept",
     .start = "abcdefgh",
     .selected = 1,
     .how = Input::Typed,
     .input = "ü",
     .text = "abcdefgh",
     .beeps = 1},
    {.name = "a paste is cut to its leading characters that fit whole",
     .start = "abcde",
     .how = Input::Pasted,
     .input = "üéx",
     .text = "abcdeü",
     .beeps = 0},
    {.name = "a paste of which no character fits is refused",
     .start = "abcdefg",
     .how = Input::Pasted,
     .input = "üx",
     .text = "abcdefg",
     .beeps = 1},
    {.name = "an input method's text meets the limit character by character",
     .start = "InA",
     .how = Input::Composed,
     .input = "你好你好1",
     .text = "InA你好1",
     .beeps = 2},
    {.name = "a limit of four bytes takes two Chinese characters",
     .maxLength = 4,
     .start = "",
     .how = Input::Composed,
     .input = "你好吗",
     .text = "你好",
     .beeps = 1},
    {.name = "a paste over the whole text is cut to what of it fits, not to what it shares with the text",
     .maxLength = 14,
     .start = "Default Preset",
     .selected = 14,
     .how = Input::Pasted,
     .input = "My new live set",
     .text = "My new live se",
     .beeps = 0},
    {.name = "a paste over the whole text that ends as the text did keeps its beginning",
     .start = "InA",
     .selected = 3,
     .how = Input::Pasted,
     .input = "abcdefgInA",
     .text = "abcdefgI",
     .beeps = 0},
    {.name = "a Chinese paste over the whole text keeps the characters that fit whole",
     .start = "Left",
     .selected = 4,
     .how = Input::Pasted,
     .input = "你好你好t",
     .text = "你好你好",
     .beeps = 0},
    {.name = "a paste over the whole text that begins as the text did is cut, not refused",
     .start = "abcdefgh",
     .selected = 8,
     .how = Input::Pasted,
     .input = "abcdefg你好",
     .text = "abcdefg",
     .beeps = 0},
    {.name = "a paste over a selection in the middle takes the room the selection leaves",
     .maxLength = 6,
     .start = "abcdef",
     .selected = 2,
     .after = 2,
     .how = Input::Pasted,
     .input = "cXd",
     .text = "abcXef",
     .beeps = 0},
    {.name = "a paste at the caret keeps its own first characters",
     .maxLength = 5,
     .start = "abc",
     .after = 2,
     .how = Input::Pasted,
     .input = "bXYb",
     .text = "abXbc",
     .beeps = 0},
    {.name = "a paste of lines broken by CR LF gives its first line",
     .start = "In",
     .how = Input::Pasted,
     .input = "A1\r\nB2",
     .text = "InA1",
     .beeps = 0},
    {.name = "a paste of lines broken by LF gives its first line",
     .start = "In",
     .how = Input::Pasted,
     .input = "A1\nB2",
     .text = "InA1",
     .beeps = 0},
    {.name = "a pasted tab comes in as the blank the box shows",
     .start = "In",
     .how = Input::Pasted,
     .input = "A\tB",
     .text = "InA B",
     .beeps = 0},
    {.name = "a paste ends at its first zero character, as the system's clipboard text does",
     .start = "",
     .how = Input::Pasted,
     .input = std::string_view("ab\0cd", 5),
     .text = "ab",
     .beeps = 0},
    {.name = "pasted line and paragraph separators and an object replacement character come in as blanks",
     .start = "",
     .how = Input::Pasted,
     .input = "1\u20282\u20293\uFFFC4",
     .text = "1 2 3 4",
     .beeps = 0},
    {.name = "upper case maps one character to one: the sharp s stays one letter",
     .maxLength = 4,
     .charCase = ecUpperCase,
     .start = "AB",
     .how = Input::Typed,
     .input = "ßc",
     .text = "ABßC",
     .beeps = 0},
    {.name = "a typed character outside the Basic Multilingual Plane goes in whole",
     .start = "abcdefg",
     .how = Input::Typed,
     .input = "𠮷h",
     .text = "abcdefg𠮷",
     .beeps = 1},
    {.name = "a composed character outside the Basic Multilingual Plane goes in whole",
     .start = "abcdef",
     .how = Input::Composed,
     .input = "𠮷𠮷x",
     .text = "abcdef𠮷𠮷",
     .beeps = 1},
    {.name = "a paste is never cut inside a surrogate pair",
     .start = "abcdef",
     .how = Input::Pasted,
     .input = "😀😀x",
     .text = "abcdef😀😀",
     .beeps = 0},
};

// The chosen item of a combo box, and choosing the item that is `text`; an edit has no items.
int ItemIndex(TComboBox *box)
{
    return box->ItemIndex();
}

int ItemIndex(TEdit *)
{
    return -1;
}

void Choose(TComboBox *box, const QString &text)
{
    box->SetItemIndex(box->FindStringExact(text));
}

void Choose(TEdit *, const QString &) {}

class MaxLength : public ::testing::TestWithParam<Limit> {
protected:
    // The row's input into `box`, focused with the row's text and selection; then what it left.
    template <class Box>
    void Check(Boxes &f, Box *box)
    {
        const Limit &row = GetParam();
        const QString start = QString::fromUtf8(row.start);
        box->SetMaxLength(row.maxLength);
        box->SetCharCase(row.charCase);
        box->SetText(start);
        Choose(box, start);
        box->SetFocus();
        const int caret = static_cast<int>(start.size()) - row.after;
        box->SetSelStart(caret - row.selected);
        box->SetSelLength(row.selected);
        const int itemIndex = ItemIndex(box);
        f.changes = 0;
        const int beeps = MessageBeepCount();
        const QString input = QString::fromUtf8(row.input.data(), static_cast<qsizetype>(row.input.size()));
        switch (row.how) {
        case Input::Typed:
            // A key each, its character in UTF-16 units as the window system gives it.
            for (qsizetype i = 0; i < input.size(); ++i) {
                const QChar ch = input[i];
                const WORD key = ch.unicode() < 0x80 && ch.isLetter() ? static_cast<WORD>(ch.toUpper().unicode()) : 0;
                TInputRouter::KeyDown(key, {});
                TInputRouter::Char(ch);
                if (ch.isHighSurrogate() && i + 1 < input.size())
                    TInputRouter::Char(input[++i]);
                TInputRouter::KeyUp(key, {});
            }
            break;
        case Input::Pasted:
            QGuiApplication::clipboard()->setText(input);
            Paste(f.form);
            break;
        case Input::Composed: {
            QInputMethodEvent composed;
            composed.setCommitString(input);
            QApplication::sendEvent(box->Widget(), &composed);
            break;
        }
        }
        EXPECT_EQ(box->Text().toStdString(), row.text);
        EXPECT_EQ(MessageBeepCount() - beeps, row.beeps);
        if (box->Text() == start) {
            EXPECT_EQ(f.changes, 0) << "nothing changed, yet a change was told";
            EXPECT_EQ(box->SelStart(), caret - row.selected) << "the caret moved";
            EXPECT_EQ(box->SelLength(), row.selected);
            EXPECT_EQ(ItemIndex(box), itemIndex);
        } else {
            EXPECT_GT(f.changes, 0);
            EXPECT_EQ(box->SelStart(), box->Text().size() - row.after) << "the caret is not after what came in";
        }
    }
};

TEST_P(MaxLength, CountsTheBytesOfTheCodePageInAnEditAndAComboBox)
{
    Boxes f;
    {
        SCOPED_TRACE("the edit");
        Check(f, f.edit);
    }
    SCOPED_TRACE("the combo box");
    Check(f, f.combo);
}

INSTANTIATE_TEST_SUITE_P(Limits, MaxLength, ::testing::ValuesIn(kLimits), stdtest::ParamName());

// A text dragged from another program and let go over a box, as the window system hands the drag
// to the box's window: the window finds no control there that takes it.
TEST(DroppedText, IsTakenByNoBox)
{
    Boxes f;
    for (TWinControl *box : {static_cast<TWinControl *>(f.edit), static_cast<TWinControl *>(f.combo)}) {
        SCOPED_TRACE(box == f.edit ? "the edit" : "the combo box");
        const QString start = box->Text();
        QWidget *window = f.form->Window();
        const QPoint at = box->Widget()->mapTo(window, QPoint(20, box->Height() / 2));
        QMimeData dragged;
        dragged.setText(QStringLiteral("xyz"));
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(window->windowHandle(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(window->windowHandle(), &drop);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_EQ(box->Text(), start);
        EXPECT_EQ(f.changes, 0);
    }
}

}  // namespace
