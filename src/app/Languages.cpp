#include "app/Languages.h"

#include "app/ConsoleOut.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Fixed at build time from the catalogues embedded under :/i18n, in the same order.
const char builtInLanguages[] = PELLTIDE_BUILT_IN_LANGUAGES;

} // namespace

QString installTranslators(const QString& language) {
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // Numbers in the controls follow the interface language too (60,00 Hz in German). The INI
    // file's own numbers are read and written in the C locale whatever this is.
    QLocale::setDefault(locale);
    QCoreApplication* application = QCoreApplication::instance();

    // Qt's catalogue for the same language, from those embedded beside ours: no other is read,
    // so the standard buttons and key names are translated alike on every system.
    auto* qtTranslator = new QTranslator(application);
    if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(qtTranslator);

    auto* editorTranslator = new QTranslator(application);
    if (editorTranslator->load(locale, QStringLiteral("pelltide-settings"), QStringLiteral("_"),
                               QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(editorTranslator);
        return editorTranslator->language();
    }
    return QString();
}

int reportLanguages() {
    QTextStream& out = consoleOut();
    const QStringList codes =
        QString::fromLatin1(builtInLanguages).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (codes.isEmpty()) {
        out << "no translations are built into this binary\n";
        out.flush();
        return 0;
    }

    int failed = 0;
    for (const QString& code : codes) {
        const QString fileName = QStringLiteral("pelltide-settings_%1.qm").arg(code);
        QTranslator translator;
        const bool loaded = translator.load(QStringLiteral(":/i18n/") + fileName);
        if (loaded)
            QCoreApplication::installTranslator(&translator);
        const QString display = QCoreApplication::translate("MainWindow", "Display");
        const bool answers = display != QLatin1String("Display");
        if (loaded)
            QCoreApplication::removeTranslator(&translator);

        out << "  " << code << (loaded ? "  loaded" : "  FAILED TO LOAD");
        if (answers)
            out << "  \"Display\" -> \"" << display << "\"\n";
        else
            out << "  \"Display\" IS STILL ENGLISH\n";
        if (!loaded || !answers)
            ++failed;
    }
    if (failed == 0)
        out << "\nPASS\n";
    else
        out << "\nFAIL: " << failed << " catalogue(s) did not answer\n";
    out.flush();
    return failed;
}
