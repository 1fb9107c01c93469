// The preferences dialog's tests of the outside programs, through the real mbrlink in the data
// folder over loopback TCP against the fake ZMemo and mascot host. The dialog answers the user
// while a test waits for its peer, and a second click meanwhile starts nothing.
#include "WindowsFixture.h"
#include "app/Settings.h"
#include "bridge/mbrlink.h"
#include "core/CodePage.h"
#include "fakes/FakeZMemo.h"
#include "fakes/RuntimeFolder.h"
#include "ui/preferences/FrmPref.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>

namespace {

// Text as the peers see it on the wire, for comparing with the raw requests they recorded.
std::string bytes(const QString &text) {
    return toCodePage(text).toStdString();
}

class PrefExchange : public WindowsFixture {
  protected:
    // The library is copied under its own file name into the data folder, where the exchanges need
    // it before the first click.
    PrefExchange() {
        const QString library = QStringLiteral(MBRLINK_PATH);
        QFile::copy(library, folder.filePath(QFileInfo(library).fileName()));
        pref.preparePref();
        pref.show();
    }

    template <typename Control> Control *control(const char *name) {
        return pref.findChild<Control *>(QString::fromLatin1(name));
    }
    QString reply(const char *name) { return control<QPlainTextEdit>(name)->toPlainText(); }

    // Called from the fake peer's thread before it answers: the user clicks the button again, and
    // the peer answers only once the dialog has handled that click (or has given up on it).
    void clickDuringTheWait(QAbstractButton *button) {
        // Makes the peer's thread wait for the dialog's: the reply is held back until the queued
        // click has been dealt with, so the second click surely falls within the exchange.
        std::promise<void> handled;
        QMetaObject::invokeMethod(
            button,
            [this, button, &handled] {
                // Read before the click, in the button's own thread. A disabled button ignores the
                // mouse, which is how the second click starts nothing.
                busyWhileWaiting = !button->isEnabled();
                QTest::mouseClick(button, Qt::LeftButton);
                handled.set_value();
            },
            Qt::QueuedConnection);
        // Ready means that the dialog ran its event loop while the peer was silent. A dialog that
        // blocks uses up the ten seconds, and the test fails instead of hanging.
        clickHandledDuringTheWait =
            handled.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }
    // The user's click, then the dialog runs on until the test's reply is shown.
    void clickThenIdle(QAbstractButton *button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // The button is enabled again when the exchange is over. The limit is longer than the ten
        // seconds the peer may hold its reply.
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 20000));
    }
    void expectIdleAgain(QAbstractButton *button) {
        EXPECT_TRUE(clickHandledDuringTheWait) << "the dialog stayed deaf while the peer was asked";
        EXPECT_TRUE(busyWhileWaiting);
        EXPECT_TRUE(button->isEnabled());
    }

    RuntimeFolder runtime;
    FrmPref pref{ctx, effects.sound, top, mini};
    bool busyWhileWaiting = false;
    // Atomic because the peer's thread writes it and the test's thread reads it.
    std::atomic<bool> clickHandledDuringTheWait = false;
};

TEST_F(PrefExchange, TheSstpTestSendsTheBoxesAsTheyStandOnceWhateverIsClickedDuringTheWait) {
    QAbstractButton *send = control<QAbstractButton>("cmdSendSSTP");
    FakePeer mascot({"sakura"}, [&](const std::string &) {
        clickDuringTheWait(send);
        return PeerReply{"SSTP/1.4 200 OK\r\nCharset: Shift_JIS\r\n\r\n"};
    });
    const AppSettings before = ctx.settings;
    // The extra letter must be dropped before connecting, or the request would not reach the
    // mascot's port.
    control<QComboBox>("cboPort")->setEditText(QString::number(mascot.port()) + QStringLiteral("x"));
    control<QLineEdit>("txtSendMes")->setText(DefaultSstpMsg);

    clickThenIdle(send);
    // Two clicks, one request.
    ASSERT_EQ(mascot.requests().size(), 1u);
    // The script as sent: the message from the box with its placeholder replaced by a sample
    // completion, converted to the code page.
    const std::string script =
        "\r\nScript: " +
        bytes(QStringLiteral("\\0\\s0「遠征/海上護衛任務」が完了しました。\\u(・∀・)イイ！\\e")) + "\r\n";
    EXPECT_NE(mascot.requests()[0].find(script), std::string::npos) << mascot.requests()[0];
    EXPECT_NE(mascot.requests()[0].find(bytes(QStringLiteral("\r\nReference1: 海上護衛任務\r\n"))),
              std::string::npos);
    // The box's plain text has a single line feed where the peer sent CRLF.
    EXPECT_EQ(reply("txtResMsg"), QStringLiteral("SSTP/1.4 200 OK\nCharset: Shift_JIS\n\n"));
    expectIdleAgain(send);
    EXPECT_EQ(ctx.settings, before) << "a test send is no confirmation";

    // Rejected and prepared again without being shown, since filling the controls is what empties
    // the reply.
    pref.reject();
    pref.preparePref();
    EXPECT_EQ(reply("txtResMsg"), QString()) << "every opening empties the reply";
}

TEST_F(PrefExchange, TheScanListsTheScriptsAndTheSendTestPostsToEachOfThem) {
    QAbstractButton *scan = control<QAbstractButton>("cmdScan");
    FakeZMemo zmemo({"TMemoManWndMutex"}, [&](const std::string &request) {
        // Only the scan's LIST request goes on to the second click; the posts of the send test are
        // answered at once.
        if (!request.starts_with("LIST"))
            return PeerReply{"200 OK"};
        clickDuringTheWait(scan);
        return PeerReply{
            "200 OK\r\nETag: E1, \x83\x81\x83\x82\r\nETag: E2, Script2\r\nConnection: close\r\n"};
    });
    control<QComboBox>("cboTarget")->setCurrentIndex(2);

    clickThenIdle(scan);
    EXPECT_EQ(zmemo.requests().size(), 1u) << "one scan for two clicks";
    QListWidget *scripts = control<QListWidget>("lstScript");
    ASSERT_EQ(scripts->count(), 2);
    // Each row joins the tag and the script's name with a tab, the name decoded from the reply's
    // code page.
    EXPECT_EQ(scripts->item(0)->text(), QStringLiteral("E1\tメモ"));
    EXPECT_EQ(scripts->item(1)->text(), QStringLiteral("E2\tScript2"));
    EXPECT_EQ(reply("txtResZMemo"),
              QStringLiteral("200 OK\nETag: E1, メモ\nETag: E2, Script2\nConnection: close\n"));
    expectIdleAgain(scan);

    clickThenIdle(control<QAbstractButton>("cmdSendTest"));
    const std::vector<std::string> requests = zmemo.requests();
    // The fake keeps counting from the scan: one LIST and then one POST for each of the two
    // scripts, in list order.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[1].starts_with("POST DSCP/1.1\r\nTargetETag: E1\r\n"));
    EXPECT_TRUE(requests[2].starts_with("POST DSCP/1.1\r\nTargetETag: E2\r\n"));
    EXPECT_NE(requests[2].find(bytes(QStringLiteral("\r\nMessage: 艦隊が帰投しました。\r\n"))),
              std::string::npos);
    // The replies are added one after the other, and the scan's own reply is gone from the box.
    EXPECT_EQ(reply("txtResZMemo"), QStringLiteral("200 OK\n200 OK\n"));

    pref.reject();
    pref.preparePref();
    // Unlike the reply box, the list is not emptied by preparePref.
    EXPECT_EQ(scripts->count(), 2) << "the scan's list stays until the program ends";
}

} // namespace
