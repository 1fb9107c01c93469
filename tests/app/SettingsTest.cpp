/*
 * Checks the settings file in both directions. ReadIni and readSettings turn the text of
 * norvane.ini into values, with defaults for what is missing or unusable; WriteIni and
 * writeSettings put values back and leave the other lines in place. Each test has its own
 * TestWorld, and state passes between the calls through its context and the file on disk. The
 * SettingsKeep tests add that contents the reader could not take in are copied aside before a
 * write replaces them.
 */
#include "app/Settings.h"
#include "TestWorld.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

class SettingsTest : public ::testing::Test {
  protected:
    void writeIni(const QString &text) { world.writeText(u"norvane.ini"_qs, text); }
    // ReadIni and WriteIni take a path, while readSettings and writeSettings find the file through
    // the context.
    QString ini() const { return settingsPath(world.ctx); }
    TestWorld world;
};

TEST_F(SettingsTest, MissingFileGivesDefaults) {
    readSettings(world.ctx);
    const AppSettings &s = world.ctx.settings;
    EXPECT_EQ(s.BootMode, 0);
    // The default pictures and sounds are paths in the data folder, given even though no such
    // files exist here.
    EXPECT_EQ(s.BgMain, world.path(u"bg1.jpg"_qs));
    EXPECT_EQ(s.BgMini, world.path(u"bg2.jpg"_qs));
    EXPECT_EQ(s.Wav1, world.path(u"beep1.wav"_qs));
    EXPECT_EQ(s.Wav4, world.path(u"beep4.wav"_qs));
    EXPECT_TRUE(s.UseWav);
    EXPECT_TRUE(s.AutoSet);
    EXPECT_FALSE(s.SendDSCP);
    EXPECT_FALSE(s.SendSSTP);
    EXPECT_EQ(s.PortSSTP, u"9801"_qs);
    EXPECT_EQ(s.SstpMsg, u"\\0\\s0「[NORVANEMSG]」が完了しました。\\u(・∀・)イイ！\\e"_qs);
    EXPECT_FALSE(s.OneMinuteEarly);
    EXPECT_EQ(readWindowPosition(world.ctx), WindowPosition{});
    // A missing key reads as the text ERROR, not as an empty string.
    EXPECT_EQ(ReadIni(u"LEFT"_qs, u"LOCATION"_qs, ini()), u"ERROR"_qs);
}

// Switches have a default that only one word overturns, in any case and with blanks around it:
// "no" leaves AutoSet on because only "false" turns it off, and "1" leaves SendDSCP off because
// only "true" turns it on. A value of ERROR counts as missing, and so does an empty message.
TEST_F(SettingsTest, ValueConversions) {
    world.writeText(u"mine.wav"_qs, u"x"_qs);
    // WAV1 and WAV2 name the same missing file on purpose: the first falls back to its default,
    // the second keeps the path.
    writeIni(
        u"[beep]\r\nusewav = FALSE \r\nwav1="_qs + world.path(u"gone.wav"_qs) + u"\r\nWAV2="_qs +
        world.path(u"gone.wav"_qs) + u"\r\nWAV3=ERROR\r\nWAV4="_qs + world.path(u"mine.wav"_qs) +
        u"\r\n[EVENT]\r\nautoSet=no\r\n[COM]\r\nsendDSCP=1\r\nsendSSTP=True\r\nPORTSSTP=ERROR\r\nSSTPMSG=\r\n"
        u"[NOTIFY]\r\nONEMIN=tRuE\r\n[BOOT]\r\nMODE=1.5abc\r\n"_qs);
    readSettings(world.ctx);
    const AppSettings &s = world.ctx.settings;
    EXPECT_FALSE(s.UseWav);
    EXPECT_EQ(s.Wav1, world.path(u"beep1.wav"_qs)) << "a missing sound file falls back";
    EXPECT_EQ(s.Wav2, world.path(u"gone.wav"_qs)) << "other sounds keep their value";
    EXPECT_EQ(s.Wav3, world.path(u"beep3.wav"_qs));
    EXPECT_EQ(s.Wav4, world.path(u"mine.wav"_qs));
    EXPECT_TRUE(s.AutoSet);
    EXPECT_FALSE(s.SendDSCP);
    EXPECT_TRUE(s.SendSSTP);
    EXPECT_EQ(s.PortSSTP, u"9801"_qs);
    EXPECT_EQ(s.SstpMsg, DefaultSstpMsg);
    EXPECT_TRUE(s.OneMinuteEarly);
    // The text after the number is ignored, and a half goes to the even neighbour.
    EXPECT_EQ(s.BootMode, 2) << "1.5 rounds to the even 2";
}

// Each number is judged by itself: 40000 is above 32767 and becomes 0, while -32768, the lowest
// that fits, stays beside it.
TEST_F(SettingsTest, NumbersOutsideSixteenBitsReadAsZero) {
    writeIni(u"[LOCATION]\r\nLEFT=40000\r\nTOP=-32768\r\n[BOOT]\r\nMODE=99999\r\n"_qs);
    readSettings(world.ctx);
    EXPECT_EQ(world.ctx.settings.BootMode, 0);
    EXPECT_EQ(readWindowPosition(world.ctx), (WindowPosition{0, -32768}));
}

TEST_F(SettingsTest, ProfileLookupRules) {
    // The first section holds the key twice, and the second [COM] differs from the first only in
    // case, so a lookup that took the last match or joined the sections would fail below.
    writeIni(u"; comment\r\n[com]\r\n  portsstp =  \"9821\"  \r\nPORTSSTP=1\r\n[COM]\r\nX=second section\r\n"
             u"[Other]\r\nPORTSSTP=2\r\n"_qs);
    EXPECT_EQ(ReadIni(u"PORTSSTP"_qs, u"COM"_qs, ini()), u"9821"_qs)
        << "case-insensitive, first match, unquoted";
    EXPECT_EQ(ReadIni(u"X"_qs, u"COM"_qs, ini()), u"ERROR"_qs) << "only the first section of a name counts";
    EXPECT_EQ(ReadIni(u"none"_qs, u"nosection"_qs, ini()), u"ERROR"_qs);
}

// A value reads back with at most 254 bytes in the code page, where this kanji takes two. After
// the "a", 126 kanji make 1 + 252 = 253 bytes; one more would make 255, so the cut comes a byte
// early.
TEST_F(SettingsTest, LongValuesAreCutAtCharacterBoundary) {
    const QString ascii(300, u'a');
    const QString kanji = u"a"_qs + QString(200, u'遠'); // 1 + 400 bytes
    WriteIni(ascii, u"SSTPMSG"_qs, u"COM"_qs, ini());
    EXPECT_EQ(ReadIni(u"SSTPMSG"_qs, u"COM"_qs, ini()), QString(254, u'a'));
    WriteIni(kanji, u"SSTPMSG"_qs, u"COM"_qs, ini());
    EXPECT_EQ(ReadIni(u"SSTPMSG"_qs, u"COM"_qs, ini()), u"a"_qs + QString(126, u'遠'))
        << "253 bytes, not half a kanji";
}

// A key that is found is replaced where it stands and takes the caller's spelling. A new key goes
// after the section's last line but before the blank line that closes it, and a new section goes
// to the end of the file.
TEST_F(SettingsTest, WritingKeepsOtherLinesAndUpdatesInPlace) {
    writeIni(u"; keep me\r\n[COM]\r\nPORTSSTP=1\r\nunknown=x\r\n\r\n[Mine]\r\nk=v\r\n"_qs);
    ASSERT_TRUE(WriteIni(u"9801"_qs, u"portsstp"_qs, u"com"_qs, ini()));
    ASSERT_TRUE(WriteIni(u"True"_qs, u"sendSSTP"_qs, u"COM"_qs, ini()));
    ASSERT_TRUE(WriteIni(u"0"_qs, u"MODE"_qs, u"BOOT"_qs, ini()));
    EXPECT_EQ(world.readText(u"norvane.ini"_qs),
              u"; keep me\r\n[COM]\r\nportsstp=9801\r\nunknown=x\r\nsendSSTP=True\r\n\r\n[Mine]\r\nk=v\r\n"
              u"[BOOT]\r\nMODE=0\r\n"_qs);
}

TEST_F(SettingsTest, CrAloneEndsALineAsCrLfAndLfDo) {
    world.writeBytes(u"norvane.ini"_qs, "[COM]\rPORTSSTP=9821\r\n[BOOT]\nMODE=1\r; mine\r");
    readSettings(world.ctx);
    EXPECT_EQ(world.ctx.settings.PortSSTP, u"9821"_qs);
    EXPECT_EQ(world.ctx.settings.BootMode, 1);
    // Writing one key gives every line a CR LF end, including lines the write does not otherwise
    // touch.
    ASSERT_TRUE(WriteIni(u"True"_qs, u"sendSSTP"_qs, u"COM"_qs, ini()));
    EXPECT_EQ(world.readBytes(u"norvane.ini"_qs),
              QByteArray("[COM]\r\nPORTSSTP=9821\r\nsendSSTP=True\r\n[BOOT]\r\nMODE=1\r\n; mine\r\n"));
}

TEST_F(SettingsTest, FirstShutdownWritesSectionsInOrderAndReadsBackTheSame) {
    world.writeText(u"pic.jpg"_qs, u"x"_qs);
    readSettings(world.ctx);
    AppSettings &s = world.ctx.settings;
    s.BootMode = 1;
    s.BgMain = world.path(u"pic.jpg"_qs);
    s.UseWav = false;
    s.SendDSCP = true;
    s.PortSSTP = u"9821"_qs;
    s.SstpMsg = u"\\0メモ[NORVANEMSG]\\e"_qs;
    s.OneMinuteEarly = true;
    ASSERT_TRUE(writeSettings(world.ctx, {300, 450}));

    const QString text = world.readText(u"norvane.ini"_qs);
    QStringList sections;
    for (const QString &line : text.split(u"\r\n"_qs))
        if (line.startsWith(u'['))
            sections.append(line);
    // The order is fixed because a file created from nothing gets its sections in the order they
    // are written.
    EXPECT_EQ(sections, (QStringList{u"[LOCATION]"_qs, u"[BOOT]"_qs, u"[BACKGROUND]"_qs, u"[BEEP]"_qs,
                                     u"[EVENT]"_qs, u"[COM]"_qs, u"[NOTIFY]"_qs, u"[DISPLAY]"_qs}));
    EXPECT_TRUE(text.contains(u"USEWAV=False\r\n"_qs));
    EXPECT_TRUE(text.contains(u"sendDSCP=True\r\n"_qs));

    // A second context on the same folder starts without these settings, so what it holds after
    // reading can only have come from the file.
    TestWorld again;
    again.ctx.dataFolder = world.ctx.dataFolder;
    readSettings(again.ctx);
    EXPECT_EQ(again.ctx.settings, s);
    EXPECT_EQ(readWindowPosition(again.ctx), (WindowPosition{300, 450}));
}

// The desktop notification's switch came after the other keys: a file written before it lacks
// the key, which means on; the key follows the last of the others.
TEST_F(SettingsTest, DesktopNotificationIsOnUnlessTheFileSaysFalse) {
    // Stands for an older file: it has the section but not the DESKTOP key.
    writeIni(u"[COM]\r\nsendDSCP=True\r\n[NOTIFY]\r\nONEMIN=True\r\n"_qs);
    readSettings(world.ctx);
    EXPECT_TRUE(world.ctx.settings.DesktopNotify);

    world.ctx.settings.DesktopNotify = false;
    ASSERT_TRUE(writeSettings(world.ctx, {}));
    // The new key must come directly after ONEMIN, in the section that is already there.
    EXPECT_TRUE(
        world.readText(u"norvane.ini"_qs).contains(u"[NOTIFY]\r\nONEMIN=True\r\nDESKTOP=False\r\n"_qs));
    readSettings(world.ctx);
    EXPECT_FALSE(world.ctx.settings.DesktopNotify);

    writeIni(u"[NOTIFY]\r\nDESKTOP=0\r\n"_qs);
    readSettings(world.ctx);
    EXPECT_TRUE(world.ctx.settings.DesktopNotify) << "only \"false\" switches it off, as for the sound";
}

// The display language came after the desktop notification: a file without it means automatic,
// and start-up reads it on its own, before the windows and the other settings.
TEST_F(SettingsTest, DisplayLanguageIsAutomaticUnlessTheFileNamesOne) {
    writeIni(u"[NOTIFY]\r\nDESKTOP=True\r\n"_qs);
    readSettings(world.ctx);
    EXPECT_EQ(world.ctx.settings.Language, DisplayLanguage::Automatic);
    // This call gets only the folder, so it works before any settings have been loaded; it must
    // agree with readSettings.
    EXPECT_EQ(readDisplayLanguage(world.ctx.dataFolder), DisplayLanguage::Automatic);

    world.ctx.settings.Language = DisplayLanguage::English;
    ASSERT_TRUE(writeSettings(world.ctx, {}));
    // endsWith also checks that the section is the last in the file.
    EXPECT_TRUE(world.readText(u"norvane.ini"_qs).endsWith(u"\r\n[DISPLAY]\r\nLANGUAGE=en\r\n"_qs));
    EXPECT_EQ(readDisplayLanguage(world.ctx.dataFolder), DisplayLanguage::English);

    // Unlike keys and switches, the language code is matched with its case: "EN" counts as
    // unknown, and an unknown code means automatic.
    const std::pair<const char16_t *, DisplayLanguage> values[] = {{u"ja", DisplayLanguage::Japanese},
                                                                   {u"auto", DisplayLanguage::Automatic},
                                                                   {u"EN", DisplayLanguage::Automatic},
                                                                   {u"fr", DisplayLanguage::Automatic}};
    for (const auto &[value, language] : values) {
        writeIni(u"[DISPLAY]\r\nLANGUAGE="_qs + QString::fromUtf16(value) + u"\r\n"_qs);
        readSettings(world.ctx);
        EXPECT_EQ(world.ctx.settings.Language, language) << QString::fromUtf16(value).toStdString();
    }
}

// Shutdown rewrites every value; one whose bytes the code page cannot decode would come back as
// other bytes, so the file is kept once before the first such write.
TEST(SettingsKeep, UndecodableValueIsKeptBeforeItIsRewritten) {
    // The bad byte stands once inside the value and once as its last byte, directly before the
    // line end.
    for (const char *value : {"/sounds/\x80.wav", "/sounds/\x82"}) {
        TestWorld world;
        // The clock is set because the copy's name carries the date and time, here
        // 20140702-090000.
        world.clock.set(at(2014, 7, 2, 9, 0));
        const QByteArray original = QByteArray("; \x80 in a comment\r\n[BEEP]\r\nWAV2=") + value + "\r\n";
        world.writeBytes(u"norvane.ini"_qs, original);
        readSettings(world.ctx);
        ASSERT_TRUE(writeSettings(world.ctx, {}));
        // The second write finds a value that decodes, since the first has replaced it, so it must
        // not make another copy.
        ASSERT_TRUE(writeSettings(world.ctx, {}));
        EXPECT_EQ(world.files(),
                  (QStringList{u"norvane.ini"_qs, u"norvane.ini.undecodable-20140702-090000"_qs}))
            << value << ": kept once; a line never rewritten keeps its bytes and needs no copy";
        EXPECT_EQ(world.readBytes(u"norvane.ini.undecodable-20140702-090000"_qs), original) << value;
        // The comment line holds a bad byte too. It must pass through as raw bytes, because
        // decoding and encoding it again would change it.
        EXPECT_TRUE(world.readBytes(u"norvane.ini"_qs).startsWith("; \x80 in a comment\r\n[BEEP]\r\n"))
            << value;
    }
}

// A settings file that cannot be read (here a folder in its place, which even root cannot read as
// a file) loads as defaults, and the write at shutdown must not put them in its place unkept. A
// file readable again by then is copied first; one that still cannot be read is left alone.
TEST(SettingsKeep, AnUnreadableFileIsKeptBeforeItIsWrittenOverOrElseLeftAlone) {
    const QByteArray original = "; mine\r\n[COM]\r\nsendSSTP=True\r\n";
    for (const bool readableAgain : {true, false}) {
        TestWorld world;
        world.clock.set(at(2014, 7, 2, 9, 0));
        ASSERT_TRUE(QDir(world.ctx.dataFolder).mkdir(u"norvane.ini"_qs));
        // The failed read must be remembered until the write: by then the file may look normal,
        // while the settings in memory are still defaults.
        readSettings(world.ctx);
        EXPECT_FALSE(world.ctx.settings.SendSSTP);
        if (readableAgain) {
            ASSERT_TRUE(QDir(world.ctx.dataFolder).rmdir(u"norvane.ini"_qs));
            // The file now says sendSSTP=True but memory says false, so the coming write would
            // lose the user's choice without a copy.
            world.writeBytes(u"norvane.ini"_qs, original);
        }
        // Where the file still cannot be read, no copy can be made, so the write is refused and
        // reports false.
        EXPECT_EQ(writeSettings(world.ctx, {}), readableAgain);
        if (readableAgain) {
            EXPECT_EQ(world.files(),
                      (QStringList{u"norvane.ini"_qs, u"norvane.ini.unreadable-20140702-090000"_qs}));
            EXPECT_EQ(world.readBytes(u"norvane.ini.unreadable-20140702-090000"_qs), original);
            // The write goes into the user's own file, so the comment and the section order stay,
            // rather than a new file being started.
            EXPECT_TRUE(world.readBytes(u"norvane.ini"_qs).startsWith("; mine\r\n[COM]\r\n"));
        } else {
            EXPECT_TRUE(QFileInfo(settingsPath(world.ctx)).isDir()) << "nothing written in its place";
            EXPECT_EQ(world.files(), QStringList{}) << "and no copy";
        }
    }
}

TEST_F(SettingsTest, FileExistsFindsOnlyVisibleFiles) {
    world.writeText(u"a.wav"_qs, u"x"_qs);
    world.writeText(u".hidden.wav"_qs, u"x"_qs);
    EXPECT_TRUE(FileExists(world.path(u"a.wav"_qs)));
    // A backslash at the end of the path does not hide the file.
    EXPECT_TRUE(FileExists(world.path(u"a.wav"_qs) + u'\\'));
    EXPECT_FALSE(FileExists(world.path(u".hidden.wav"_qs)));
    // A folder is not a file, even though it exists; an empty path and an unknown one give false
    // too.
    EXPECT_FALSE(FileExists(world.ctx.dataFolder));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(u"/no/such/drive/x"_qs));
}

TEST_F(SettingsTest, FailedWriteLeavesFileAndReportsFalse) {
    // The write does not create the missing folder; the caller learns of the failure from the
    // result.
    EXPECT_FALSE(WriteIni(u"1"_qs, u"MODE"_qs, u"BOOT"_qs, world.path(u"missing-folder/norvane.ini"_qs)));
}
