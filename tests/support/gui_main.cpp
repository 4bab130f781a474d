// Main of the tests of windows, on the offscreen platform's own screen.
#include "support/GuiTests.h"

int main(int argc, char** argv) {
    return test::RunGuiTests(argc, argv);
}
