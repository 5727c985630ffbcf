#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The questions a save may need answered before it writes the player's file, asked over
// `parent`; each names the file at `path`.
class SaveQuestions {
    Q_DECLARE_TR_FUNCTIONS(SaveQuestions)

public:
    enum class Overwrite { cancel, reload, overwrite };

    // The file on disk is not what the window shows: it could not be read when it was opened
    // (`notRead`), or another program changed it since.
    static Overwrite askToOverwrite(QWidget* parent, const QString& path, bool notRead);
    // The file's folder takes no new file, so the safe way of saving cannot be used. True when
    // the player agreed to write the file in place.
    static bool askToWriteInPlace(QWidget* parent, const QString& path);
};
