#pragma once

#include <QString>
#include <QStringList>

class KeyCaptureButton;
class QLabel;
class QWidget;

// What the Keyboard page shows, found by the names the page gives its widgets.

inline const QString conflictStyle = QStringLiteral("color: #d64545; font-weight: bold;");
inline const QString duplicateWarning =
    QStringLiteral("%1 is used by more than one control. The game takes the first one it reads, "
                   "so the others will not work.");
// The same for more than one key.
inline const QString duplicatesWarning =
    QStringLiteral("%1 are each used by more than one control. The game takes the first binding "
                   "of a key it reads, so the others will not work.");

// The capture button of the keyboard binding `key`, or null.
KeyCaptureButton* captureButtonFor(QWidget* page, const QString& key);

// The red line under the groups that names keys used twice, or null.
QLabel* duplicateWarningLabel(QWidget* page);

// The keys whose buttons are drawn as shared, in the schema's order.
QStringList markedKeys(QWidget* page);
