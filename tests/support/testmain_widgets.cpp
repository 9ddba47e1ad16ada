// Test main of the widget layers: an offscreen QApplication in a fresh
// temporary home.
#include "support/runheadlesstests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return Tessaro::Test::RunHeadlessTests<QApplication>(argc, argv);
}
