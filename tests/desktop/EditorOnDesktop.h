#pragma once
// A test of the real editor on a desktop of its own (Desktop.h), made for each test: the tests
// start the simulated processor and the editor when they need them. On a failure the screen and
// the programs' logs stay in the test's folder, whose path is printed.

#include "desktop/Desktop.h"

#include "app/ChildProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class EditorOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        desk = std::make_unique<Desktop>(folder.path().toStdString());
        ASSERT_TRUE(desk->Ready()) << "no X server (Xvfb) here";
    }
    void TearDown() override
    {
        if (HasFailure() && desk && desk->Ready()) {
            desk->Grab(QRect(0, 0, 1400, 900)).save(QString::fromStdString(Path("screen.png")));
            std::cerr << "screen, editor and simulator logs kept in " << folder.path().toStdString() << "\n";
            folder.setAutoRemove(false);
        }
        editor.reset();
        sim.reset();
    }
    // A file in the test's folder.
    std::string Path(const char *name) const { return folder.filePath(name).toStdString(); }

    // The simulated processor on 192.168.1.101:9761, with `options`; it listens once this returns.
    void StartSimulator(std::vector<std::string> options = {})
    {
        options.insert(options.begin(), {"--tcp", "192.168.1.101:9761"});
        sim = std::make_unique<ChildProcess>(TROV_SIM_PROGRAM, options, Path("sim.log"));
        ASSERT_TRUE(Until([&] { return sim->Count("TCP 192.168.1.101:9761") > 0 || sim->Ended(); }));
    }
    // The editor on the desktop; returns at once.
    void LaunchEditor()
    {
        editor = std::make_unique<ChildProcess>(
            TROV_EDITOR_PROGRAM, std::vector<std::string>{}, Path("editor.log"),
            std::vector<std::string>{"DISPLAY=" + desk->Display(), "QT_QPA_PLATFORM=xcb",
                                     "XDG_RUNTIME_DIR=" + folder.path().toStdString(), "LC_NUMERIC=C"});
    }

    QTemporaryDir folder;
    std::unique_ptr<Desktop> desk;
    std::unique_ptr<ChildProcess> sim, editor;
};

}  // namespace desktop
