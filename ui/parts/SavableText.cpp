#include "ui/parts/SavableText.h"

#include "core/CodePage.h"
#include "core/DataText.h"

#include <QValidator>

namespace {

class SavableTextValidator final : public QValidator {
  public:
    using QValidator::QValidator;

    // The line edit takes over a text changed here, with the cursor where it was: every change
    // keeps the length.
    State validate(QString &input, int &) const override {
        input = savableText(input);
        return codePageHolds(input) ? Acceptable : Invalid;
    }
};

} // namespace

void keepTextSavable(QLineEdit *box) {
    box->setValidator(new SavableTextValidator(box));
}
