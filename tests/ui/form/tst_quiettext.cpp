#include "ui/form/QuietText.h"

#include <QtTest>

// Secondary text stays readable whatever the theme: it sits between the text and the window
// colours, far enough from the window to read.
class QuietTextTest : public QObject {
    Q_OBJECT

private slots:
    void readableOnLightAndDarkThemes_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(0, 0, 0) << QColor(239, 239, 239);
        QTest::newRow("dark (Breeze Dark)") << QColor(252, 252, 252) << QColor(49, 54, 59);
        QTest::newRow("dark, placeholder left light")
            << QColor(255, 255, 255) << QColor(30, 30, 30);
    }

    void readableOnLightAndDarkThemes() {
        QFETCH(QColor, text);
        QFETCH(QColor, window);
        QPalette palette;
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Window, window);
        // What themes that set no placeholder colour leave in place.
        palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));

        const QColor quiet = quietTextColour(palette, QPalette::Active);
        const int fromWindow = std::abs(quiet.lightness() - window.lightness());
        const int fromText = std::abs(quiet.lightness() - text.lightness());
        QVERIFY2(fromWindow >= 80, qPrintable(quiet.name()));
        QVERIFY2(fromText >= 60, qPrintable(quiet.name()));
    }
};

QTEST_MAIN(QuietTextTest)
#include "tst_quiettext.moc"
