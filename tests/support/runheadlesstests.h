#pragma once

#include "support/headlessenvironment.h"
#include "support/leakcheckpause.h"

#include <gmock/gmock.h>

#include <memory>

namespace Tessaro::Test {

// The body of the test mains: a fresh temporary home, the offscreen Qt
// application of the given class (QGuiApplication or QApplication), every
// test, then the home removed.
template <class Application> int RunHeadlessTests(int argc, char** argv)
{
    PrepareHeadlessProcess();
    int result = 0;
    {
        auto pause = std::make_unique<LeakCheckPause>();
        Application app(argc, argv);
        pause.reset();
        ConfigureHeadlessApplication();
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    CleanUpHeadlessProcess();
    return result;
}

} // namespace Tessaro::Test
