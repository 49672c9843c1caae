#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test binary gets a QApplication: fonts, pictures and widgets need one.
// Tests run headless unless the caller chose a platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Numbers and dates follow one known locale, whatever the machine's, so
    // that expected texts can be written out as they print.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
