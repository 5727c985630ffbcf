#pragma once

class IniDocument;

// A part of a page that shows and edits the file as a whole rather than the value of one key.
// It takes part in loading and saving as a row does: it is shown the document after every load
// and save, and writes its edits into it, after the rows, before every save.
class DocumentSection {
public:
    virtual void showDocument(const IniDocument& document) = 0;
    virtual void applyTo(IniDocument& document) const = 0;

protected:
    ~DocumentSection() = default;
};
