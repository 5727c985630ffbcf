#include "ui/controls/PadStatusLabel.h"

#include <QtTest>

class PadStatusLabelTest : public QObject {
    Q_OBJECT

private slots:
    void connectionText_data();
    void connectionText();
};

void PadStatusLabelTest::connectionText_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << QStringLiteral("No controller connected.");
    QTest::newRow("one") << QStringList{QStringLiteral("Xbox Controller")}
                         << QStringLiteral("Connected: Xbox Controller");
    QTest::newRow("two") << QStringList{QStringLiteral("PS5 Controller"),
                                        QStringLiteral("PS5 Controller")}
                         << QStringLiteral("Connected: PS5 Controller, PS5 Controller");
}

void PadStatusLabelTest::connectionText() {
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QCOMPARE(padConnectionText(names), text);
}

QTEST_MAIN(PadStatusLabelTest)
#include "tst_padstatuslabel.moc"
