/*
 * Shows the framework's message boxes and modal dialogs on Qt and counts beeps. MessageBox,
 * MessageDlg and ShowMessage each turn their arguments into a list of result codes in layout order
 * and a default index, then hand them to RunBox. RunBox answers in one of three ways. When a
 * script of answers is installed, it takes the scripted result without showing anything. Without a
 * QApplication, it prints the message to stderr and returns the default button's result. Otherwise
 * it builds a QMessageBox and runs it through ExecDialog, which keeps the application's own modal
 * loop turning.
 */
#include "platform/ui/Dialogs.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <vector>

T_IMPLEMENT_CLASS(TCommonDialog)
{
    b.Event("OnClose", &TCommonDialog::OnClose);
    b.Event("OnShow", &TCommonDialog::OnShow);
}

namespace {

// Counts every MessageBeep call, including those made while a script of answers suppresses the
// sound, so MessageBeepCount can report them.
int gBeeps = 0;

// One button of a box: its result and how Qt shows it.
struct BoxButton {
    int result;
    QMessageBox::StandardButton standard;  // NoButton: a button with its own text
    const char *text;
};

// The buttons of the framework's dialog buttons, in the order they are laid out.
constexpr BoxButton kButtons[] = {
    {mrYes, QMessageBox::Yes, "&Yes"},          {mrNo, QMessageBox::No, "&No"},
    {mrOk, QMessageBox::Ok, "OK"},              {mrCancel, QMessageBox::Cancel, "Cancel"},
    {mrAbort, QMessageBox::Abort, "&Abort"},    {mrRetry, QMessageBox::Retry, "&Retry"},
    {mrIgnore, QMessageBox::Ignore, "&Ignore"}, {mrAll, QMessageBox::NoButton, "&All"},
    {mrNoToAll, QMessageBox::NoToAll, "N&o to All"}, {mrYesToAll, QMessageBox::YesToAll, "Yes to &All"},
    {0, QMessageBox::Help, "&Help"},            {mrClose, QMessageBox::Close, "&Close"},
};

// Indexes kButtons by the button's enum value, so the table's order must match the enum's order.
const BoxButton &DialogButtonOf(TMsgDlgBtn b)
{
    return kButtons[static_cast<int>(b)];
}

// What closing the box without a button answers: Cancel, else No, else OK, else the first.
int EscapeResult(const std::vector<int> &results)
{
    // For example, results {mrYes, mrNo} give mrNo, and {mrAbort, mrRetry} give mrAbort. An empty
    // list gives mrCancel.
    for (int r : {mrCancel, mrNo, mrOk})
        for (int have : results)
            if (have == r)
                return r;
    return results.empty() ? mrCancel : results.front();
}

// Shows a box with the buttons (results in layout order) and answers the result pressed.
int RunBox(QMessageBox::Icon icon, const QString &caption, const QString &text, const std::vector<int> &results,
           int defaultIndex)
{
    const int escape = EscapeResult(results);
    if (TScriptedAnswers *script = ScriptedAnswers()) {
        // A scripted answer is accepted only if it is one of the offered results. Any other answer
        // falls back to the escape result, and it is reported as refused unless it already was the
        // escape result.
        const int answer = script->MessageShown(caption, text, escape);
        for (int r : results)
            if (r == answer)
                return answer;
        if (answer != escape)
            script->Refused(
                QStringLiteral("message \"%1\" has no button for the scripted answer %2").arg(text).arg(answer));
        return escape;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        // With no GUI to ask, the default button's result stands for the user's choice. An
        // out-of-range index yields the escape result.
        return defaultIndex >= 0 && defaultIndex < static_cast<int>(results.size())
                   ? results[static_cast<std::size_t>(defaultIndex)]
                   : escape;
    }
    // Above the dialog that raised it (the running modal form), else above the main window.
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, DialogOwnerWindow());
    std::vector<std::pair<QAbstractButton *, int>> made;
    // Buttons are added in the order of `results`. A result with no entry in kButtons gets no
    // button, so defaultIndex then counts only the buttons actually made.
    for (int r : results)
        for (const BoxButton &b : kButtons)
            if (b.result == r) {
                // A result without a Qt standard button (All) becomes a text button in the accept
                // role.
                QAbstractButton *button = b.standard != QMessageBox::NoButton
                                              ? static_cast<QAbstractButton *>(box.addButton(b.standard))
                                              : box.addButton(QString::fromLatin1(b.text), QMessageBox::AcceptRole);
                made.emplace_back(button, r);
                break;
            }
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(made.size()))
        box.setDefaultButton(static_cast<QPushButton *>(made[static_cast<std::size_t>(defaultIndex)].first));
    ExecDialog(box);
    for (const auto &[button, r] : made)
        if (box.clickedButton() == button)
            return r;
    // Closing the box without a listed button, for example with Esc or the title bar, answers the
    // escape result.
    return escape;
}

QMessageBox::Icon IconOf(UINT flags)
{
    // The icon sits in bits 4 to 7 of the flags; any other value there shows no icon.
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}  // namespace

int ExecDialog(QDialog &dialog)
{
    // A dialog without a parent is given the owner window and keeps its own window flags, so it
    // opens above that window.
    if (!dialog.parentWidget())
        if (QWidget *owner = DialogOwnerWindow())
            dialog.setParent(owner, dialog.windowFlags());
    if (!Application)
        return dialog.exec();
    // With an Application, the dialog opens application-modal without blocking in exec().
    // ModalLoop runs until the dialog is hidden, and the dialog's result is read afterwards.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.open();
    Application->ModalLoop([&dialog] { return !dialog.isVisible(); });
    return dialog.result();
}

int MessageBox(const QString &text, const QString &caption, UINT flags)
{
    static const std::vector<int> kSets[] = {
        {IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO}, {IDRETRY, IDCANCEL},
    };
    // The low four bits pick the button set; a value past the table falls back to OK alone.
    const UINT set = flags & 0x0F;
    const std::vector<int> &results = set < std::size(kSets) ? kSets[set] : kSets[0];
    // Bits 8 to 11 give the default button's index, so MB_DEFBUTTON2 (0x100) gives index 1, the
    // second button.
    const int defaultIndex = static_cast<int>((flags >> 8) & 0x0F);
    return RunBox(IconOf(flags), caption, text, results, defaultIndex);
}

TModalResult MessageDlg(const QString &msg, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    static const char *const kCaptions[] = {"Warning", "Error", "Information", "Confirm"};
    static const QMessageBox::Icon kIcons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                               QMessageBox::Question, QMessageBox::NoIcon};
    // The caption is the type's name; mtCustom takes the application title instead.
    const QString caption = type == mtCustom ? ApplicationTitle() : QString::fromLatin1(kCaptions[type]);
    std::vector<int> results;
    // Scans the button enum from mbYes to mbClose. Help has result 0 and is left out, so it never
    // appears in a message dialog.
    for (int b = mbYes; b <= mbClose; ++b)
        if (buttons.Contains(static_cast<TMsgDlgBtn>(b)) && DialogButtonOf(static_cast<TMsgDlgBtn>(b)).result != 0)
            results.push_back(DialogButtonOf(static_cast<TMsgDlgBtn>(b)).result);
    return RunBox(kIcons[type], caption, msg, results, 0);
}

void ShowMessage(const QString &msg)
{
    RunBox(QMessageBox::NoIcon, ApplicationTitle(), msg, {mrOk}, 0);
}

QString ApplicationTitle()
{
    return Application ? Application->Title() : QString();
}

void MessageBeep(UINT)
{
    ++gBeeps;
    // While answers are scripted, the beep is counted but not sounded.
    if (!ScriptedAnswers())
        QApplication::beep();
}

int MessageBeepCount()
{
    return gBeeps;
}

// ---- TCommonDialog ---------------------------------------------------------------------------

TCommonDialog::TCommonDialog(TComponent *AOwner) : TComponent(AOwner) {}

void TCommonDialog::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCommonDialog::DoClose()
{
    if (OnClose)
        OnClose(this);
}
