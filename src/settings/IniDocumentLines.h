#pragma once

#include "settings/IniDocument.h"

// The parsed lines of a document and the rendering of one line, for the tests, the benchmark
// and the fuzzer that check the parser line by line. The editor goes through IniDocument alone.
struct IniDocumentLines {
    static const QList<IniLine>& of(const IniDocument& document) { return document.m_lines; }
    static void render(IniLine& line) { IniDocument::renderLine(line); }
};
