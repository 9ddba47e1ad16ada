// Test main of the widget layers: an offscreen QApplication in a fresh
// temporary home.
#include "support/headlessenvironment.h"
#include "support/leakcheckpause.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <memory>

int main(int argc, char** argv)
{
    Tessaro::Test::PrepareHeadlessProcess();
    int result = 0;
    {
        auto pause = std::make_unique<Tessaro::Test::LeakCheckPause>();
        QApplication app(argc, argv);
        pause.reset();
        Tessaro::Test::ConfigureHeadlessApplication();
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    Tessaro::Test::CleanUpHeadlessProcess();
    return result;
}
