// Test main of the headless layers: an offscreen QGuiApplication in a fresh
// temporary home.
#include "support/runheadlesstests.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return Tessaro::Test::RunHeadlessTests<QGuiApplication>(argc, argv);
}
