// The pictures tool shoots each dialog as the user sees it once the dialog has come up: where the
// dialog focuses its text field and selects all of it, the picture shows the text selected.
// Runs inside scripts/isolated (the integration label wraps it), as the tool opens the editor's
// network link.

#include "platform/runtime/Colors.h"
#include "platform/ui/NativeControl.h"
#include "platform/ui/TextInk.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// How many pixels of the picture hold the colour.
int PixelsOf(const QImage &picture, QRgb colour)
{
    return textink::Count(textink::InkOf(picture, colour));
}

TEST(ShotsTool, DialogsThatSelectTheirFieldArePicturedWithItSelected)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess shots;
    shots.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shots.start(QStringLiteral(TROV316_SHOTS), {out.path()});
    ASSERT_TRUE(shots.waitForFinished(120000));
    ASSERT_EQ(shots.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(shots.exitCode(), 0);

    const QRgb selection = QColorOf(clHighlight).rgb();
    // The dialogs whose one field (or first field) has all its text selected when they come up.
    const char *const selecting[] = {"fmChNameList", "fmChannelName", "fmLockPassWord", "fmLockSetup", "fmStoreName"};
    for (const char *language : {"english", "chinese"})
        for (const char *dialog : selecting) {
            const QString file = QDir(out.path()).filePath(QStringLiteral("%1/dialog_%2.png").arg(language, dialog));
            const QImage picture(file);
            ASSERT_FALSE(picture.isNull()) << file.toStdString();
            EXPECT_GT(PixelsOf(picture, selection), 100) << file.toStdString();
        }
    // A dialog without a text field shows no selection.
    const QImage about(QDir(out.path()).filePath(QStringLiteral("english/dialog_fmAbout.png")));
    ASSERT_FALSE(about.isNull());
    EXPECT_EQ(PixelsOf(about, selection), 0);
}

}  // namespace
