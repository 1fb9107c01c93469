// An INI file handled the way the Windows profile functions handle it: section and key names
// without regard to case, the first match wins, values trimmed; writing a key keeps every other
// line as it was. Lines are kept as the code page's bytes so unknown content survives unchanged.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class IniDocument {
  public:
    // A missing or unreadable file gives an empty document; an unreadable one says so.
    static IniDocument load(const QString &path);
    static IniDocument fromBytes(const QByteArray &bytes);

    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // True once setValue has replaced a line holding bytes that are no character of the code page:
    // saving would then lose them.
    bool dropsUndecodableBytes() const { return dropsUndecodableBytes_; }
    // True when the file exists but could not be read: saving would replace it with this empty
    // document.
    bool unreadable() const { return unreadable_; }

    QByteArray toBytes() const;
    // Replaces the file atomically; false when it cannot be written.
    bool save(const QString &path) const;

  private:
    struct Line {
        QByteArray raw;
        QString section; // set on "[section]" lines
        QString key;     // set on "key=value" lines
        QString value;
        bool undecodable = false;
    };
    static Line parse(const QByteArray &raw);
    qsizetype findSection(const QString &section) const;
    qsizetype sectionEnd(qsizetype sectionLine) const;

    QList<Line> lines_;
    bool dropsUndecodableBytes_ = false;
    bool unreadable_ = false;
};
