#include "IniDocument.h"

#include "CodePage.h"
#include "Files.h"

#include <QFile>

namespace {

// The profile functions strip tabs as well as spaces around names and values; files written by
// other programs rely on it, so this rule is the INI format's own, not trimSpaces.
QString trimProfileBlanks(const QString &s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

// The profile functions drop one pair of matching quotes around a value.
QString unquote(const QString &v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value must stay on its line.
QString oneLine(QString v) {
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

} // namespace

IniDocument::Line IniDocument::parse(const QByteArray &raw) {
    CodePageDecoder decoder;
    const QString text = trimProfileBlanks(decoder.decode(raw));
    decoder.decode("\n"); // brings out a lead byte cut off by the line's end
    Line line{raw, {}, {}, {}, decoder.hasError()};
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        line.section = trimProfileBlanks(text.mid(1, close < 0 ? -1 : close - 1));
        if (line.section.isEmpty())
            line.section = QStringLiteral(" "); // still a section line, matching no name
        return line;
    }
    const qsizetype eq = text.indexOf(u'=');
    if (eq > 0) {
        line.key = trimProfileBlanks(text.left(eq));
        line.value = unquote(trimProfileBlanks(text.mid(eq + 1)));
    }
    return line;
}

// CR LF, LF and a CR alone each end a line. No byte of a double-byte character is a CR or a LF,
// so the bytes split as the text does.
IniDocument IniDocument::fromBytes(const QByteArray &bytes) {
    IniDocument doc;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        doc.lines_.append(parse(bytes.sliced(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        doc.lines_.append(parse(bytes.sliced(start)));
    return doc;
}

IniDocument IniDocument::load(const QString &path) {
    QFile file(path);
    IniDocument unreadable;
    unreadable.unreadable_ = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return unreadable;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? fromBytes(bytes) : unreadable;
}

qsizetype IniDocument::findSection(const QString &section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (!lines_[i].section.isEmpty() && sameName(lines_[i].section, section))
            return i;
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype sectionLine) const {
    qsizetype i = sectionLine + 1;
    while (i < lines_.size() && lines_[i].section.isEmpty())
        ++i;
    return i;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype s = findSection(section);
    if (s < 0)
        return std::nullopt;
    for (qsizetype i = s + 1; i < sectionEnd(s); ++i)
        if (!lines_[i].key.isEmpty() && sameName(lines_[i].key, key))
            return lines_[i].value;
    return std::nullopt;
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const Line keyLine = parse(toCodePage(QString(key + u'=' + oneLine(value))));
    qsizetype s = findSection(section);
    if (s < 0) {
        lines_.append(parse(toCodePage(QString(u'[' + section + u']'))));
        lines_.append(keyLine);
        return;
    }
    const qsizetype end = sectionEnd(s);
    qsizetype insertAt = s + 1;
    for (qsizetype i = s + 1; i < end; ++i) {
        if (!lines_[i].key.isEmpty() && sameName(lines_[i].key, key)) {
            dropsUndecodableBytes_ = dropsUndecodableBytes_ || lines_[i].undecodable;
            lines_[i] = keyLine;
            return;
        }
        if (!lines_[i].raw.trimmed().isEmpty())
            insertAt = i + 1; // after the section's last non-blank line
    }
    lines_.insert(insertAt, keyLine);
}

QByteArray IniDocument::toBytes() const {
    QByteArray out;
    for (const Line &line : lines_)
        out += line.raw + "\r\n";
    return out;
}

bool IniDocument::save(const QString &path) const {
    return saveFileAtomically(path, toBytes());
}
