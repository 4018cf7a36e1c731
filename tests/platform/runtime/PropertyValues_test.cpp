// Taking back a change of published properties that failed half way.

#include "TestComponents.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/PropertyValues.h"
#include "platform/runtime/TypInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyValues, AFailedChangeIsTakenBackToTheLastBitAndASucceededOneStays)
{
    TTestControl peer(nullptr);
    TTestControl control(nullptr);
    control.Ratio = 0.1 + 0.2;  // no 15-digit text gives it back
    control.Caption = QStringLiteral("kept");
    control.Font()->Size = 11;
    control.Peer = &peer;
    // Each step before the Align text changes a value; the unknown alSide throws EConvertError,
    // and TakeBackOnFailure restores Ratio bit for bit, Caption and the nested Font.Size, then
    // lets the exception through.
    EXPECT_THROW(TakeBackOnFailure(&control,
                                   [&] {
                                       SetFloatProp(&control, QStringLiteral("Ratio"), 0.3);
                                       SetStrProp(&control, QStringLiteral("Caption"), QStringLiteral("lost"));
                                       SetOrdProp(&control, QStringLiteral("Font.Size"), 20);
                                       // Peer is set directly and, as a reference to another
                                       // component, is not put back by the take-back.
                                       control.Peer = nullptr;
                                       SetPropValueText(&control, QStringLiteral("Align"), QStringLiteral("alSide"));
                                   }),
                 EConvertError);
    EXPECT_EQ(control.Ratio, 0.1 + 0.2);
    EXPECT_EQ(control.Caption, QStringLiteral("kept"));
    EXPECT_EQ(control.Font()->Size, 11);
    EXPECT_EQ(control.Peer, nullptr) << "a referenced component is no value of the control's";

    // On success nothing is undone and no exception escapes.
    TakeBackOnFailure(&control, [&] { SetStrProp(&control, QStringLiteral("Caption"), QStringLiteral("new")); });
    EXPECT_EQ(control.Caption, QStringLiteral("new"));
}

}  // namespace
