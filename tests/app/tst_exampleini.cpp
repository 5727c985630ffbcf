#include "settings/IniDocument.h"
#include "settings/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// The example file seeds every new pelltide.ini, so it has to read the way the game and the
// editor expect: every known key in its own section, and values the controls can show.
class ExampleIniTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrips();
    void namesEveryKnownKeyInItsSection();
    void holdsValuesTheControlsOffer();
    void keepsWhatTheEditorDoesNotKnow();

private:
    QString m_path;
    IniDocument m_document;
};

void ExampleIniTest::initTestCase() {
    // The copy the build puts beside the executable, as it ships in the game folder.
    m_path = QFileInfo(QStringLiteral(PELLTIDE_SETTINGS_BINARY)).absolutePath() +
             QStringLiteral("/pelltide.ini.example");
    QString error;
    QVERIFY2(m_document.load(m_path, &error), qPrintable(error));
}

void ExampleIniTest::roundTrips() {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(m_document.toBytes(), file.readAll());
}

void ExampleIniTest::namesEveryKnownKeyInItsSection() {
    for (auto it = schema().index.cbegin(); it != schema().index.cend(); ++it) {
        const Setting& setting = it.value();
        const bool present =
            m_document.isSet(setting.key) || m_document.switchedOffOnlyKeys().contains(it.key());
        QVERIFY2(present, qPrintable(setting.key));
        QCOMPARE(m_document.sectionOf(setting.key), setting.section);
    }
}

void ExampleIniTest::holdsValuesTheControlsOffer() {
    for (const QString& key : m_document.activeKeys()) {
        const Setting& setting = findSetting(key);
        const QString value = m_document.value(key);
        if (!setting.choiceValues.isEmpty())
            QVERIFY2(setting.choiceValues.contains(value), qPrintable(key + " = " + value));
        if (!setting.checkText.isEmpty())
            QVERIFY2(value == "0" || value == "1", qPrintable(key + " = " + value));
    }
    // Shipped defaults match the game's own, so a first save changes nothing by itself.
    for (const Binding& binding : keyboardBindings() + controllerBindings())
        QCOMPARE(m_document.value(binding.key), binding.defaultValue);
}

void ExampleIniTest::keepsWhatTheEditorDoesNotKnow() {
    QStringList unknown;
    for (const QString& key : m_document.activeKeys() + m_document.switchedOffOnlyKeys()) {
        if (!isKnownSetting(key))
            unknown << key;
    }
    QCOMPARE(unknown, QStringList({"FRAME_GRAPH", "USER_DIR"}));
}

QTEST_GUILESS_MAIN(ExampleIniTest)
#include "tst_exampleini.moc"
