/*
 * Checks the two lookups that put a controller into words: padFamilyForControllerType sorts SDL's
 * controller types into families, and padButtonLabel turns an SDL control name into the label for
 * a family. The first two tests take their rows from the matching _data slot, so a new controller
 * type or control is covered by adding a row there. The last test walks bindablePadControls()
 * instead and relies on unknown names coming back unchanged. Only SDL's constants are used; the
 * tests start no SDL subsystem.
 */
#include "input/PadButtonLabels.h"
#include "input/PadState.h"

#include <QtTest>
#include <SDL.h>

class PadButtonLabelsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test through the slot of the same name with _data added, so the
    // two have to be renamed together.
    void familyOfControllerType_data();
    void familyOfControllerType();
    void labelOfButton_data();
    void labelOfButton();
    void everyBindableControlHasALabel();
};

void PadButtonLabelsTest::familyOfControllerType_data() {
    // SDL's enum is stored as an int, hence the cast in each row. QFETCH has to ask for the same
    // type as the column, or the test aborts.
    QTest::addColumn<int>("type");
    QTest::addColumn<PadFamily>("family");
    QTest::newRow("Xbox 360") << int(SDL_CONTROLLER_TYPE_XBOX360) << PadFamily::Xbox;
    QTest::newRow("Xbox One") << int(SDL_CONTROLLER_TYPE_XBOXONE) << PadFamily::Xbox;
    QTest::newRow("PS3") << int(SDL_CONTROLLER_TYPE_PS3) << PadFamily::PlayStation;
    QTest::newRow("PS4") << int(SDL_CONTROLLER_TYPE_PS4) << PadFamily::PlayStation;
    QTest::newRow("PS5") << int(SDL_CONTROLLER_TYPE_PS5) << PadFamily::PlayStation;
    QTest::newRow("Switch Pro") << int(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO)
                                << PadFamily::Nintendo;
    QTest::newRow("Joy-Con pair") << int(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR)
                                  << PadFamily::Nintendo;
    // Types without a family of their own fall back to Generic, and that includes a real
    // controller such as the Stadia one.
    QTest::newRow("unknown") << int(SDL_CONTROLLER_TYPE_UNKNOWN) << PadFamily::Generic;
    QTest::newRow("virtual") << int(SDL_CONTROLLER_TYPE_VIRTUAL) << PadFamily::Generic;
    QTest::newRow("Stadia") << int(SDL_CONTROLLER_TYPE_GOOGLE_STADIA) << PadFamily::Generic;
}

void PadButtonLabelsTest::familyOfControllerType() {
    QFETCH(int, type);
    QFETCH(PadFamily, family);
    QCOMPARE(padFamilyForControllerType(type), family);
}

void PadButtonLabelsTest::labelOfButton_data() {
    QTest::addColumn<QString>("sdlName");
    QTest::addColumn<QString>("generic");
    QTest::addColumn<QString>("xbox");
    QTest::addColumn<QString>("playStation");
    QTest::addColumn<QString>("nintendo");
    // The SDL name serves both as the row's name in the test output and as the input, so each
    // control needs just one row for its four expected labels.
    const auto row = [](const char* sdlName, const char* generic, const char* xbox,
                        const char* playStation, const char* nintendo) {
        QTest::newRow(sdlName) << QString::fromLatin1(sdlName) << QString::fromUtf8(generic)
                               << QString::fromUtf8(xbox) << QString::fromUtf8(playStation)
                               << QString::fromUtf8(nintendo);
    };
    // Nintendo's labels follow the print: its bottom button is B and its right one A.
    row("a", "A (bottom)", "A", "Cross", "B");
    row("b", "B (right)", "B", "Circle", "A");
    row("x", "X (left)", "X", "Square", "Y");
    row("y", "Y (top)", "Y", "Triangle", "X");
    row("leftshoulder", "Left shoulder", "LB", "L1", "L");
    row("rightshoulder", "Right shoulder", "RB", "R1", "R");
    row("lefttrigger", "Left trigger", "LT", "L2", "ZL");
    row("righttrigger", "Right trigger", "RT", "R2", "ZR");
    row("back", "Back", "View", "Share", "Minus");
    row("start", "Start", "Menu", "Options", "Plus");
    row("dpup", "D-pad up", "D-pad up", "D-pad up", "D-pad up");
    // A name without a label comes back as it went in, for every family.
    // everyBindableControlHasALabel depends on this: it spots a missing label by finding the
    // output equal to the input.
    row("unheard-of", "unheard-of", "unheard-of", "unheard-of", "unheard-of");
}

void PadButtonLabelsTest::labelOfButton() {
    QFETCH(QString, sdlName);
    QFETCH(QString, generic);
    QFETCH(QString, xbox);
    QFETCH(QString, playStation);
    QFETCH(QString, nintendo);
    QCOMPARE(padButtonLabel(PadFamily::Generic, sdlName), generic);
    QCOMPARE(padButtonLabel(PadFamily::Xbox, sdlName), xbox);
    QCOMPARE(padButtonLabel(PadFamily::PlayStation, sdlName), playStation);
    QCOMPARE(padButtonLabel(PadFamily::Nintendo, sdlName), nintendo);
}

// Every control a binding may name reads as a label of its own, not as SDL's name.
void PadButtonLabelsTest::everyBindableControlHasALabel() {
    for (const QString& sdlName : bindablePadControls()) {
        // The label must differ from SDL's name in each family, so one fallback in a single family
        // is enough to fail. The message gives the control but not the family.
        for (const PadFamily family :
             {PadFamily::Generic, PadFamily::Xbox, PadFamily::PlayStation, PadFamily::Nintendo})
            QVERIFY2(padButtonLabel(family, sdlName) != sdlName, qPrintable(sdlName));
    }
}

QTEST_GUILESS_MAIN(PadButtonLabelsTest)
#include "tst_padbuttonlabels.moc"
