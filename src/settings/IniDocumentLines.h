#pragma once

#include "settings/IniDocument.h"

// The parsed lines of a document, the rendering of one line and where a new key goes, for the
// tests, the benchmark and the fuzzer that check the document line by line. The editor goes
// through IniDocument alone.
struct IniDocumentLines {
    static const QList<IniLine>& of(const IniDocument& document) { return document.m_lines; }
    static void render(IniLine& line) { IniDocument::renderLine(line); }
    static qsizetype insertionIndex(IniDocument& document, const QString& section) {
        return document.insertionIndex(section);
    }
};
