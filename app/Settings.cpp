/*
 * Reads and writes norvane.ini, turning its texts into typed settings and back. Each read passes
 * through the 254-byte limit and yields a marker text for a missing key, which the small helpers
 * then turn into a default. readSettings fills the settings in memory; writeSettings loads the
 * file afresh, sets the known keys in it and saves it. Both record a file that could not be read,
 * so that it is set aside before it is replaced.
 */
#include "Settings.h"

#include "core/CodePage.h"
#include "core/Helpers.h"
#include "core/IniDocument.h"
#include "data/DataFile.h"

#include <QDir>
#include <limits>

namespace {

// Stands for a missing key in the texts passed around here, so a key whose stored value is exactly
// this word counts as missing too.
const QString Missing = QStringLiteral("ERROR");
constexpr qsizetype maxValueBytes = 254;

// The profile functions hand back at most 254 bytes of the code page; never half a character.
QString cutToValueLimit(const QString &value) {
    const QByteArray bytes = toCodePage(value);
    // A value that fits is returned as it came, not after a trip through the code page, which
    // would turn characters it cannot hold into "?".
    if (bytes.size() <= maxValueBytes)
        return value;
    // Walks from the start because the second byte of a pair can look like a first byte, so the
    // cut cannot be judged from the end. With 253 single bytes followed by a pair, the pair would
    // end at 255, so the value is cut to 253 bytes.
    qsizetype end = 0;
    while (end < bytes.size()) {
        const uchar b = uchar(bytes[end]);
        const qsizetype len = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
        if (end + len > maxValueBytes)
            break;
        end += len;
    }
    return fromCodePage(QByteArrayView(bytes).first(end));
}

QString profileString(const IniDocument &doc, const QString &section, const QString &key) {
    // A key that is present but empty comes back as an empty text, not as the marker; isMissing
    // later treats both alike.
    const std::optional<QString> value = doc.value(section, key);
    return value ? cutToValueLimit(*value) : Missing;
}

// The number at the start of the text, rounded; 0 when it does not fit in 16 bits.
qint16 leadingInt16(const QString &text) {
    const std::optional<qint32> n = roundToInt32(leadingNumber(text));
    // Checked before the narrowing cast, which would wrap: 70000 becomes 0 here and not 4464.
    if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(*n);
}

bool isMissing(const QString &value) {
    return value == Missing || value.isEmpty();
}

QString existingFileOr(const QString &value, const QString &fallback) {
    // For files the program falls back on: a path that no longer leads to a file is replaced by
    // the default. The default itself is not checked.
    return isMissing(value) || !FileExists(value) ? fallback : value;
}

QString valueOr(const QString &value, const QString &fallback) {
    return isMissing(value) ? fallback : value;
}

bool trueUnlessFalse(const QString &value) {
    // The marker for a missing key is not "false", so a missing or garbled value switches the
    // setting on. falseUnlessTrue is the mirror image and leaves it off. Choosing between the two
    // is how a switch gets its default.
    return value.toLower() != u"false";
}
bool falseUnlessTrue(const QString &value) {
    return value.toLower() == u"true";
}
// Both readers ignore case, so they accept these spellings.
QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Also the name under which the file is listed in filesToKeep, so reading, writing and setting
// aside have to use this same constant.
const QString SettingsFile = QStringLiteral("norvane.ini");

// Anything but the two languages' names, a missing key included, is automatic.
DisplayLanguage displayLanguageOf(const QString &value) {
    // The comparison is case-sensitive, so "JA" reads as automatic.
    if (value == u"ja")
        return DisplayLanguage::Japanese;
    if (value == u"en")
        return DisplayLanguage::English;
    return DisplayLanguage::Automatic;
}
QString displayLanguageText(DisplayLanguage language) {
    // The texts must stay the ones displayLanguageOf recognises. "auto" needs no case there, since
    // any other text already means automatic.
    switch (language) {
    case DisplayLanguage::Japanese:
        return QStringLiteral("ja");
    case DisplayLanguage::English:
        return QStringLiteral("en");
    case DisplayLanguage::Automatic:
        break;
    }
    return QStringLiteral("auto");
}

} // namespace

const QString DefaultSstpMsg = QStringLiteral("\\0\\s0「[NORVANEMSG]」が完了しました。\\u(・∀・)イイ！\\e");

QString ReadIni(const QString &key, const QString &section, const QString &path) {
    return profileString(IniDocument::load(path), section, key);
}

bool WriteIni(const QString &value, const QString &key, const QString &section, const QString &path) {
    // The whole file is loaded and saved again for one key, which is what preserves its other
    // lines.
    IniDocument doc = IniDocument::load(path);
    doc.setValue(section, key, value);
    return doc.save(path);
}

DisplayLanguage readDisplayLanguage(const QString &dataFolder) {
    // Takes the folder and not a context, so it can run before the settings are filled.
    return displayLanguageOf(ReadIni(u"LANGUAGE"_qs, u"DISPLAY"_qs, QDir(dataFolder).filePath(SettingsFile)));
}

QString settingsPath(const AppContext &ctx) {
    return ctx.filePath(SettingsFile);
}

WindowPosition readWindowPosition(const AppContext &ctx) {
    // Both numbers come from one load of the file. The position is not part of AppSettings, so it
    // is returned here and handed back to writeSettings by the caller.
    const IniDocument doc = IniDocument::load(settingsPath(ctx));
    return {leadingInt16(profileString(doc, u"LOCATION"_qs, u"LEFT"_qs)),
            leadingInt16(profileString(doc, u"LOCATION"_qs, u"TOP"_qs))};
}

void readSettings(AppContext &ctx) {
    const IniDocument doc = IniDocument::load(settingsPath(ctx));
    // The settings then read as defaults, and the write at shutdown would put them in its place.
    if (doc.unreadable())
        ctx.filesToKeep.insert(SettingsFile, KeptBecause::Unreadable);
    // Every key below is read from the single document loaded above, so the settings all come from
    // the same state of the file.
    const auto read = [&](const char16_t *section, const char16_t *key) {
        return profileString(doc, QString::fromUtf16(section), QString::fromUtf16(key));
    };
    const auto inFolder = [&](const char *name) { return ctx.filePath(QString::fromLatin1(name)); };
    AppSettings &s = ctx.settings;

    // A mode outside 16 bits reads as 0, the main window: a damaged setting never stops the start-up.
    s.BootMode = leadingInt16(read(u"BOOT", u"MODE"));
    // The two pictures and the first sound must exist as files, or the default path is used.
    s.BgMain = existingFileOr(read(u"BACKGROUND", u"MAIN"), inFolder("bg1.jpg"));
    s.BgMini = existingFileOr(read(u"BACKGROUND", u"MINI"), inFolder("bg2.jpg"));
    s.Wav1 = existingFileOr(read(u"BEEP", u"WAV1"), inFolder("beep1.wav"));
    // The other three sounds keep a stored path even when no file is there; only a missing or
    // empty value gets the default.
    s.Wav2 = valueOr(read(u"BEEP", u"WAV2"), inFolder("beep2.wav"));
    s.Wav3 = valueOr(read(u"BEEP", u"WAV3"), inFolder("beep3.wav"));
    s.Wav4 = valueOr(read(u"BEEP", u"WAV4"), inFolder("beep4.wav"));
    // Switches that are on by default use trueUnlessFalse, the others falseUnlessTrue; swapping
    // them would change what a new user starts with.
    s.UseWav = trueUnlessFalse(read(u"BEEP", u"USEWAV"));
    s.AutoSet = trueUnlessFalse(read(u"EVENT", u"autoSet"));
    s.SendDSCP = falseUnlessTrue(read(u"COM", u"sendDSCP"));
    s.SendSSTP = falseUnlessTrue(read(u"COM", u"sendSSTP"));
    s.PortSSTP = valueOr(read(u"COM", u"PORTSSTP"), QStringLiteral("9801"));
    s.SstpMsg = valueOr(read(u"COM", u"SSTPMSG"), DefaultSstpMsg);
    s.OneMinuteEarly = falseUnlessTrue(read(u"NOTIFY", u"ONEMIN"));
    s.DesktopNotify = trueUnlessFalse(read(u"NOTIFY", u"DESKTOP"));
    s.Language = displayLanguageOf(read(u"DISPLAY", u"LANGUAGE"));
}

bool writeSettings(AppContext &ctx, WindowPosition position) {
    const QString path = settingsPath(ctx);
    // Loaded again and not kept from start-up, so keys and lines this program does not set are
    // carried over as they stand now.
    IniDocument doc = IniDocument::load(path);
    // Tested again because this is a separate load, which can fail even if the one in readSettings
    // succeeded.
    if (doc.unreadable())
        ctx.filesToKeep.insert(SettingsFile, KeptBecause::Unreadable);
    const auto write = [&](const char16_t *section, const char16_t *key, const QString &value) {
        doc.setValue(QString::fromUtf16(section), QString::fromUtf16(key), value);
    };
    const AppSettings &s = ctx.settings;
    // Section and key names have to match the ones used for reading, or a setting would silently
    // return to its default at the next start.
    write(u"LOCATION", u"LEFT", QString::number(position.left));
    write(u"LOCATION", u"TOP", QString::number(position.top));
    write(u"BOOT", u"MODE", QString::number(s.BootMode));
    write(u"BACKGROUND", u"MAIN", s.BgMain);
    write(u"BACKGROUND", u"MINI", s.BgMini);
    write(u"BEEP", u"WAV1", s.Wav1);
    write(u"BEEP", u"WAV2", s.Wav2);
    write(u"BEEP", u"WAV3", s.Wav3);
    write(u"BEEP", u"WAV4", s.Wav4);
    write(u"BEEP", u"USEWAV", boolText(s.UseWav));
    write(u"EVENT", u"autoSet", boolText(s.AutoSet));
    write(u"COM", u"sendDSCP", boolText(s.SendDSCP));
    write(u"COM", u"sendSSTP", boolText(s.SendSSTP));
    write(u"COM", u"PORTSSTP", s.PortSSTP);
    write(u"COM", u"SSTPMSG", s.SstpMsg);
    write(u"NOTIFY", u"ONEMIN", boolText(s.OneMinuteEarly));
    write(u"NOTIFY", u"DESKTOP", boolText(s.DesktopNotify));
    write(u"DISPLAY", u"LANGUAGE", displayLanguageText(s.Language));
    // A value rewritten over bytes the code page cannot decode would lose them. Either way the old
    // file is kept first, as a data file is, and nothing is written when it cannot be.
    if (doc.dropsUndecodableBytes() && !ctx.filesToKeep.contains(SettingsFile))
        ctx.filesToKeep.insert(SettingsFile, KeptBecause::Undecodable);
    // The order matters: when the old file cannot be set aside, the && skips the save and the file
    // stays as it was.
    return keepAsideBeforeWrite(ctx, SettingsFile) && doc.save(path);
}
