// The window tests run on an offscreen screen of known size, 1280 x 1024
// pixels, whose density (144 dpi, not scaled away by Qt) differs from the
// table's, so that they also show that text does not follow the screen's.
#include <gtest/gtest.h>

#include <QApplication>

#include "table/qt/fonts.h"

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARSOLO_TEST_SCREEN);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    registerTableFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
