// The control the framework focuses also holds Qt's keyboard focus: an edit keeps its selection and
// caret while its window is activated, deactivated and activated again, and text the desktop's
// input method composes reaches it the way typed text does.

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using stdtest::Settle;

// Builds a form holding an edit and a button, shows it and waits until it is active, so every test
// starts with an active window and the edit focused. The edit's key-press handler appends each
// character it sees to keys.
struct EditForm {
    // The edit and the button are created with the form as owner. The destructor deletes only the
    // form, so the tests rely on the form taking its children with it.
    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
    TButton *button = new TButton(form);
    std::string keys;  // characters the edit's OnKeyPress saw

    EditForm()
    {
        form->SetBounds(100, 100, 300, 200);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 120, 22);
        edit->OnKeyPress = [this](TObject *, QChar &key) { keys += QString(key).toStdString(); };
        button->SetParent(form);
        button->SetBounds(10, 60, 75, 25);
        form->Show();
        // Focus is given after Show, so the edit is the framework's focused control when the
        // window becomes active.
        edit->SetFocus();
        // Waits on the activation through Settle because the tests check focus and activation
        // straight after construction.
        Settle([this] { return form->Window()->isActiveWindow(); });
    }
    ~EditForm() { delete form; }

    // The Qt widget behind the edit, which the tests compare with what QApplication reports as
    // focused.
    QWidget *EditWidget() const { return edit->WidgetIfCreated(); }
};

// Moves framework focus from the edit to the button and back, and checks after each move that Qt's
// focus widget follows. The framework and Qt must agree on the focused control at every step.
TEST(WindowFocus, TheFocusedNativeControlHoldsQtsFocusAndFollowsTheFramework)
{
    EditForm f;
    // Asserted because every later focus check depends on an active window.
    ASSERT_TRUE(f.form->Window()->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), f.EditWidget());
    f.button->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), f.button->WidgetIfCreated());
    f.edit->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), f.EditWidget());
    EXPECT_TRUE(f.edit->Focused());
}

// One way the form can lose activation and get it back; name labels the case in test output.
struct Interruption {
    const char *name;
    std::function<void(EditForm &)> run;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name instead of raw bytes.
void PrintTo(const Interruption &c, std::ostream *os)
{
    *os << c.name;
}

const Interruption kInterruptions[] = {
    {"the window activated anew",
     [](EditForm &f) {
         // Activates a window that is already active; the selection must survive even this
         // redundant activation.
         QApplication::setActiveWindow(f.form->Window());
         Settle();
     }},
    {"a switch to another program and back",
     [](EditForm &f) {
         // Deactivates the window with no other window taking over, then activates it again,
         // settling events after each step.
         QApplication::setActiveWindow(nullptr);
         Settle();
         QApplication::setActiveWindow(f.form->Window());
         Settle();
     }},
    {"a message box closing over it",
     [](EditForm &f) {
         // The box the framework's message functions run (they answer a test's script instead).
         QMessageBox box(QMessageBox::Information, "TROV316", "Password Error!!", QMessageBox::Ok, DialogOwnerWindow());
         // The box is the timer's context, so the close cannot run after the box is gone. The 50
         // ms delay lets ExecDialog enter its modal loop and then return without input.
         QTimer::singleShot(50, &box, [&box] { box.close(); });
         ExecDialog(box);
         // Activation is handed back to the form explicitly after the box closes, before anything
         // is checked.
         QApplication::setActiveWindow(f.form->Window());
         Settle();
     }},
};

class KeptSelection : public ::testing::TestWithParam<Interruption> {};

// Checks two states in turn: all four characters of "5831" selected (start 0, length 4), then a
// bare caret at 2 (length 0). Each must come through the same interruption unchanged, with Qt's
// focus still on the edit.
TEST_P(KeptSelection, TheEditKeepsItsSelectionAndCaret)
{
    EditForm f;
    f.edit->SetText("5831");
    f.edit->SelectAll();
    GetParam().run(f);
    EXPECT_EQ(f.edit->SelStart(), 0);
    EXPECT_EQ(f.edit->SelLength(), 4);
    EXPECT_EQ(QApplication::focusWidget(), f.EditWidget());

    // Setting only the start collapses the selection to a caret, as the expected length of 0
    // shows.
    f.edit->SetSelStart(2);
    GetParam().run(f);
    EXPECT_EQ(f.edit->SelStart(), 2);
    EXPECT_EQ(f.edit->SelLength(), 0);
}

// One test case per entry of kInterruptions.
INSTANTIATE_TEST_SUITE_P(Interruptions, KeptSelection, ::testing::ValuesIn(kInterruptions), stdtest::ParamName());

// Shows the form the way a dialog does: OnShow sets and selects the text, and activation comes
// afterwards. Typing "ab12" must replace the whole selection and arrive upper-cased as "AB12".
TEST(WindowFocus, TypingOverTheKeptSelectionReplacesIt)
{
    // The lock password field: four upper-case characters, its old text selected.
    // As the dialog shows: its field gets the old text selected, then the window is activated.
    EditForm f;
    // Hidden first so that the next Show runs OnShow with the handler set below.
    f.form->Hide();
    Settle();
    // With a limit of 4, the four typed characters fit only if they replace the selected "5831"
    // rather than add to it.
    f.edit->SetMaxLength(4);
    f.edit->SetCharCase(ecUpperCase);
    f.form->OnShow = [&f](TObject *) {
        f.edit->SetText("5831");
        f.form->FocusControl(f.edit);
        f.edit->SelectAll();
    };
    f.form->Show();
    Settle([&f] { return f.form->Window()->isActiveWindow(); });
    // A second Settle, with no condition, handles whatever events the activation left pending
    // before the keys arrive.
    Settle();
    // Letters are sent with their upper-case code as the key and the typed character as the text.
    // For example, 'a' goes as key 0x41 with character 'a'; digits use their own code for both.
    for (QChar ch : QStringLiteral("ab12"))
        TInputRouter::Key(ch.isLetter() ? static_cast<WORD>(ch.toUpper().unicode()) : static_cast<WORD>(ch.unicode()),
                          {}, ch);
    EXPECT_EQ(f.edit->Text(), "AB12");
}

// An input method's events, sent as Qt sends them: to the object with the focus.
void Compose(const QString &preedit, const QString &commit)
{
    // The event carries the preedit string with no attributes. Only a non-empty commit string is
    // meant to become text.
    QInputMethodEvent e(preedit, {});
    e.setCommitString(commit);
    // Sent synchronously to whatever object Qt reports as focused, so the text goes wherever focus
    // really is.
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
}

// One input-method scenario: the edit's limits, the events sent, the text the edit must end with,
// and the characters OnKeyPress must see.
struct Composition {
    const char *name;
    int maxLength;
    TEditCharCase charCase;
    std::vector<std::pair<QString, QString>> events;  // preedit, commit
    QString text;
    std::string keys;
};

void PrintTo(const Composition &c, std::ostream *os)
{
    *os << c.name;
}

// The Chinese case spreads preedit updates over two commits and ends with three characters. The
// limit case commits "ab12x": the edit keeps "AB12", while OnKeyPress still sees all five
// characters as typed. A preedit alone must change nothing.
const Composition kCompositions[] = {
    {.name = "a channel name in Chinese",
     .maxLength = 8,
     .charCase = ecNormal,
     .events = {{"zuo", ""}, {"zuosheng", ""}, {"", "左声"}, {"dao", ""}, {"", "道"}},
     .text = "左声道",
     .keys = "左声道"},
    {.name = "the length limit cuts what does not fit",
     .maxLength = 4,
     .charCase = ecUpperCase,
     .events = {{"", "ab12x"}},
     .text = "AB12",
     .keys = "ab12x"},
    {.name = "a composition still going on is no text yet",
     .maxLength = 0,
     .charCase = ecNormal,
     .events = {{"zhong", ""}},
     .text = "",
     .keys = ""},
};

class InputMethodText : public ::testing::TestWithParam<Composition> {};

TEST_P(InputMethodText, ReachesTheFocusedEditAsTypedText)
{
    const Composition &c = GetParam();
    EditForm f;
    f.edit->SetMaxLength(c.maxLength);
    f.edit->SetCharCase(c.charCase);
    // Counts OnChange calls, so the test can demand a change exactly when text arrived.
    int changes = 0;
    f.edit->OnChange = [&](TObject *) { ++changes; };
    // Asserted so that the events Compose sends reach the edit's widget and nothing else.
    ASSERT_EQ(QGuiApplication::focusObject(), f.EditWidget());
    for (const auto &[preedit, commit] : c.events)
        Compose(preedit, commit);
    EXPECT_EQ(f.edit->Text(), c.text);
    EXPECT_EQ(f.keys, c.keys);
    // OnChange must fire if and only if text is expected, and Modified must be set whenever text
    // arrived.
    EXPECT_EQ(changes > 0, !c.text.isEmpty());
    EXPECT_TRUE(f.edit->Modified() || c.text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Compositions, InputMethodText, ::testing::ValuesIn(kCompositions), stdtest::ParamName());

// A commit sent while the combo box has focus must become the combo's text, just as it does for a
// plain edit.
TEST(InputMethodText, ReachesTheEditPartOfAComboBox)
{
    EditForm f;
    auto *combo = new TComboBox(f.form);
    combo->SetParent(f.form);
    combo->SetBounds(150, 10, 120, 22);
    // The items come from newline-separated text. The committed text is none of them, so the
    // combo's text can only come from the commit.
    combo->Items()->SetText("BW -6\nLK -48");
    combo->SetFocus();
    ASSERT_EQ(QGuiApplication::focusObject(), combo->WidgetIfCreated());
    Compose("", "预设");
    EXPECT_EQ(combo->Text(), "预设");
}

}  // namespace
