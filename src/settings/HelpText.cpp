/*
 * Builds the rich text shown as a setting's help. helpHtml puts the parts in order and leaves out
 * those whose field is empty; in the expanded form it passes the documentation to docToHtml. That
 * splits the text into paragraphs and asks isPreformatted how to lay out each one.
 */
#include "settings/HelpText.h"

#include "settings/CanonicalKey.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// One line without the two spaces makes the whole paragraph flowing text. An empty line counts as
// such a line.
bool isPreformatted(const QStringList& lines) {
    return std::all_of(lines.cbegin(), lines.cend(),
                       [](const QString& line) { return line.startsWith(QLatin1String("  ")); });
}

} // namespace

QString helpHtml(const Setting& setting, bool expanded) {
    QString html;
    if (!setting.help.isEmpty())
        html +=
            QStringLiteral("<p style='margin:0 0 12px 0'>%1</p>").arg(setting.help.toHtmlEscaped());

    if (!setting.doc.isEmpty()) {
        if (!expanded) {
            // The link carries technicalLink as its target, by which a click on it can be
            // recognised.
            html += QStringLiteral("<p style='margin:0'><a href='%1'>%2</a></p>")
                        .arg(technicalLink,
                             QCoreApplication::translate("HelpText", "Technical details"));
        } else {
            // The caption credits the text to the game, so it appears only when the documentation
            // came from there.
            if (setting.docFromGame) {
                const QString caption = QCoreApplication::translate(
                    "HelpText", "The setting's own documentation, as shipped with the game:");
                html += QStringLiteral("<p style='margin:0 0 8px 0'><i>%1</i></p>")
                            .arg(caption.toHtmlEscaped());
            }
            html += docToHtml(setting.doc);
        }
    }

    if (!setting.key.isEmpty()) {
        // Both markers are filled in one step, so a "%2" inside the key stays as it is.
        const QString names =
            QCoreApplication::translate(
                "HelpText", "In pelltide.ini: <b>%1</b> &nbsp;&nbsp; As a variable: <b>%2</b>")
                .arg(setting.key.toHtmlEscaped(),
                     QStringLiteral("PELLTIDE_") + canonicalKey(setting.key));
        html += QStringLiteral("<p style='margin:16px 0 0 0'><i>%1</i></p>").arg(names);
    }
    return html;
}

QString docToHtml(const QString& doc) {
    QString html;
    const QStringList paragraphs = doc.split(QStringLiteral("\n\n"));
    for (const QString& paragraph : paragraphs) {
        if (isPreformatted(paragraph.split(QLatin1Char('\n')))) {
            // Escaping comes first: done later, it would turn the added "<br>" and "&nbsp;" into
            // visible text.
            QString block = paragraph.toHtmlEscaped();
            block.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            // Rich text collapses runs of plain spaces, which would lose the indentation and any
            // aligned columns.
            block.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
            html += QStringLiteral("<div style='margin:0 0 8px 0'>%1</div>").arg(block);
        } else {
            // Line breaks count as white space, so the lines join with single spaces.
            html += QStringLiteral("<p style='margin:0 0 8px 0'>%1</p>")
                        .arg(paragraph.simplified().toHtmlEscaped());
        }
    }
    return html;
}
