// Forms that are translucent, shaped or never activated: alpha blending, layered windows showing
// their own pixels, window regions, and windows that leave the active form alone.

#include "platform/ui/ControlsInput.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Region.h"
#include "platform/ui/Screen.h"

#include "StdTestApp.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Checks that form settings for translucency, shape and activation reach the underlying Qt window.
// Each test builds borderless or plain forms on the stack, shows them, then inspects the window:
// its opacity set from 0–255 alpha values, the translucent-background attribute and rendered
// pixels of a layered form, a screen grab taken right after UpdateLayered, the mask built from a
// rounded region, and the focus flag and active form after a click on a form that must not
// activate.
TEST(FormTranslucency, AlphaBlendAndLayeredOpacityReachTheWindow)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.Show();
    EXPECT_DOUBLE_EQ(form.Window()->windowOpacity(), 1.0);
    form.SetAlphaBlendValue(51);
    EXPECT_DOUBLE_EQ(form.Window()->windowOpacity(), 1.0);  // only with AlphaBlend on
    form.SetAlphaBlend(true);
    // 51 of 255 maps to an opacity of 0.2.
    EXPECT_NEAR(form.Window()->windowOpacity(), 0.2, 0.01);

    TForm layered(nullptr);
    layered.SetBorderStyle(bsNone);
    layered.SetLayered(true);
    layered.SetBounds(0, 0, 40, 30);
    layered.Show();
    EXPECT_TRUE(layered.Window()->testAttribute(Qt::WA_TranslucentBackground));
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(qRgba(255, 0, 0, 128));
    layered.UpdateLayered(pixels, 102);
    // The second argument sets the whole window's opacity: 102 of 255 gives 0.4, apart from the
    // per-pixel alpha.
    EXPECT_NEAR(layered.Window()->windowOpacity(), 0.4, 0.01);
    EXPECT_EQ(layered.LayeredPixels(), pixels);
    // What the window shows: its pixels, alpha and all.
    QImage shown(40, 30, QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    // Rendering onto a transparent image leaves only what the widget paints, so the pixel's alpha
    // of 128 survives.
    layered.WidgetIfCreated()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(shown.pixel(10, 10)), 128);
    EXPECT_EQ(qRed(shown.pixel(10, 10)), 255);
}

TEST(FormTranslucency, ALayeredFormShownJustNowIsOnTheScreenWhenUpdateLayeredReturns)
{
    TForm layered(nullptr);
    layered.SetBorderStyle(bsNone);
    layered.SetLayered(true);
    layered.SetPosition(poDesigned);
    layered.SetBounds(30, 20, 40, 30);
    layered.Show();
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(qRgb(0, 255, 0));
    layered.UpdateLayered(pixels, 255);
    // No message loop ran: the window system was asked for nothing but the window.
    ASSERT_TRUE(layered.Window()->windowHandle()->isExposed());
    // The grab covers the exact rectangle given to SetBounds, so the form's centre is at (20, 15)
    // in the image.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 30, 20, 40, 30).toImage();
    ASSERT_FALSE(screen.isNull());
    // The mask drops the alpha byte so only the colour is compared.
    EXPECT_EQ(screen.pixel(20, 15) & 0xFFFFFF, 0x00FF00u);
}

TEST(FormTranslucency, ARegionShapesTheTopLevelWindow)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 100, 80);
    form.Show();
    const TRegion round = TRegion::RoundRect(TRect(0, 0, 100, 80), 20, 20);
    form.SetWindowRegion(&round);
    // The corner pixel falls outside the rounded corner, so the mask leaves it out.
    EXPECT_FALSE(form.Window()->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(form.Window()->mask().contains(QPoint(50, 40)));
    form.SetWindowRegion(nullptr);
    // A null region removes the shape, and an empty mask means the whole window shows.
    EXPECT_TRUE(form.Window()->mask().isEmpty());
}

TEST(FormTranslucency, ANeverActivatedFormLeavesTheActiveFormAlone)
{
    TForm main(nullptr);
    main.Show();
    // Later checks only mean something if the main form starts out active.
    ASSERT_EQ(Screen->ActiveCustomForm(), &main);
    TForm splash(nullptr);
    splash.SetNoActivate(true);
    splash.SetBounds(10, 10, 100, 100);
    splash.Show();
    EXPECT_EQ(Screen->ActiveCustomForm(), &main);
    EXPECT_TRUE(splash.Window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // The point lies inside the splash's 100 by 100 client area.
    TInputRouter::Click(&splash, TPoint(20, 20));
    EXPECT_EQ(Screen->ActiveCustomForm(), &main);
    EXPECT_FALSE(splash.Active());
}

}  // namespace
