#pragma once
// A fresh working directory for each test, and helpers to queue answers and read what was shown.
#include "ui/dialog_driver.h"
#include "ui/scripted_ui.h"
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
class MainWindow;
}

using testing_support::BoxLook;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the working directory.
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;
    bool exists(const std::string& name) const;

    static testing_support::ScriptedUi& ui() { return testing_support::automation(); }
    static void answer(QMessageBox::StandardButton result) { ui().boxAnswers.push_back(result); }
    static void answerInput(bool ok, std::string text = {}) { ui().inputAnswers.push_back({ok, std::move(text)}); }
    static void onDialog(std::function<void(QDialog&)> action) { ui().dialogActions.push_back(std::move(action)); }
    // The last message box shown; fails when none was.
    static const testing_support::ShownBox& lastBox();
    // Every queued answer was used.
    static void expectQueuesEmpty();

    std::string dir;

private:
    std::string previousDir_;
};

// A main window, created, in the fresh working directory; it goes before the directory does.
class MainWindowFixture : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<app::MainWindow> main;
};
