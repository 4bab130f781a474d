// Main of the tests of windows on a small laptop's screen: the offscreen platform with the laptop's screen
// of 1366 × 768 pixels at 96 dpi as the primary screen and, to its right, a large screen of 1920 × 1080,
// unless the command line names a platform (a display of the laptop's size to look at the windows on).
#include "support/GuiTests.h"

#include <QTemporaryFile>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return test::RunGuiTests(argc, argv);
    QTemporaryFile config;
    if (!config.open()) {
        std::fprintf(stderr, "no file for the screen's configuration: %s\n",
                     qPrintable(config.errorString()));
        return 1;
    }
    // The platform adds the screens in the order of their names, and the first one added is the primary.
    config.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                                 {"name": "Monitor", "x": 1366, "y": 0, "width": 1920, "height": 1080,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    return test::RunGuiTests(argc, argv,
                             {"-platform", "offscreen:configfile=" + config.fileName().toLocal8Bit()});
}
