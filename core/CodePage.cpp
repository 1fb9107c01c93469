#include "CodePage.h"

#include <QStringEncoder>

namespace {

constexpr const char *codePageName = "windows-31j";

// The codec substitutes its own two-byte mark for unmappable characters; redo such a text one
// character at a time so each of them becomes a single "?".
QByteArray encodeWithQuestionMarks(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder encoder(codePageName);
        const QByteArray one = encoder.encode(text.mid(i, len));
        out += encoder.hasError() ? QByteArray("?") : one;
        i += len;
    }
    return out;
}

} // namespace

QByteArray toCodePage(QStringView text) {
    QStringEncoder encoder(codePageName);
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? encodeWithQuestionMarks(text) : bytes;
}

QString fromCodePage(QByteArrayView bytes) {
    return CodePageDecoder().decode(bytes);
}

CodePageDecoder::CodePageDecoder() : decoder_(codePageName) {}
