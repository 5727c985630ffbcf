#pragma once

#include <QValidator>

// What the game reads as an aspect ratio besides the named ones: width and height as positive
// numbers with a colon between ("2.39:1"), or one positive decimal ("1.78"). Anything that can
// still become one of these is allowed while it is being typed; anything else is refused.
class AspectValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
