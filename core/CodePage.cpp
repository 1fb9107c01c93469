#include "CodePage.h"

#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <optional>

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

// The JIS forms and the Windows forms of the same characters.
constexpr std::array<std::pair<char16_t, char16_t>, 7> windowsForms{{
    {u'\u301C', u'\uFF5E'}, // WAVE DASH → FULLWIDTH TILDE
    {u'\u2016', u'\u2225'}, // DOUBLE VERTICAL LINE → PARALLEL TO
    {u'\u2212', u'\uFF0D'}, // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {u'\u2014', u'\u2015'}, // EM DASH → HORIZONTAL BAR
    {u'\u00A2', u'\uFFE0'}, // CENT SIGN → FULLWIDTH CENT SIGN
    {u'\u00A3', u'\uFFE1'}, // POUND SIGN → FULLWIDTH POUND SIGN
    {u'\u00AC', u'\uFFE2'}, // NOT SIGN → FULLWIDTH NOT SIGN
}};

std::optional<char16_t> windowsFormOf(QChar c) {
    for (const auto &[jis, windows] : windowsForms)
        if (c == jis)
            return windows;
    return std::nullopt;
}

bool hasJisForm(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return windowsFormOf(c).has_value(); });
}

QByteArray encode(QStringView text) {
    QStringEncoder encoder(codePageName);
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? encodeWithQuestionMarks(text) : bytes;
}

} // namespace

QString withWindowsForms(QStringView text) {
    QString out = text.toString();
    for (QChar &c : out)
        if (const std::optional<char16_t> windows = windowsFormOf(c))
            c = *windows;
    return out;
}

bool codePageHolds(QStringView text) {
    QStringEncoder encoder(codePageName);
    const QByteArray bytes = encoder.encode(withWindowsForms(text)); // the encoder works when read
    return !encoder.hasError();
}

QByteArray toCodePage(QStringView text) {
    // Files of 100,000 records pass through here field by field: copy only a text that needs it.
    return hasJisForm(text) ? encode(withWindowsForms(text)) : encode(text);
}

QString fromCodePage(QByteArrayView bytes) {
    return CodePageDecoder().decode(bytes);
}

CodePageDecoder::CodePageDecoder() : decoder_(codePageName) {}
