// The completion notification against a fake notification service on a bus of the test's own.
#include "ui/desktop/DesktopNotifications.h"
#include "fakes/FakeNotificationServer.h"
#include "fakes/PrivateBus.h"

#include <QDBusArgument>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A moment on July 2, 2014, the day that the expected texts below show as 07/02.
LocalDateTime at(int hour, int minute) {
    return LocalDateTime::fromParts(2014, 7, 2, hour, minute, 0);
}

// The ampersand in the memo tells apart a body sent as markup, where it is escaped, from one sent
// as plain text.
const QList<CompletedEntry> Expedition{
    {QStringLiteral("遠征"), QStringLiteral("海上護衛任務 & 防空"), at(12, 0)}};
// Two entries for one notification; the empty memo of the second checks that its line ends after
// the category.
const QList<CompletedEntry> TwoEntries{{QStringLiteral("入渠"), QStringLiteral("長門"), at(12, 5)},
                                       {QStringLiteral("建造"), QString(), at(12, 6)}};

class DesktopNotificationsTest : public testing::Test {
  protected:
    DesktopNotificationsTest() {
        icon.fill(Qt::red);
        // A service that can do everything these tests need. A test that wants a simpler one
        // replaces the list before it calls serve().
        server.capabilities = {QStringLiteral("actions"), QStringLiteral("body"),
                               QStringLiteral("body-markup")};
    }
    // Kept out of the constructor so that a test can show a notification before any service is on
    // the bus.
    void serve() { ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("service")))); }
    DesktopNotifications &notifications() {
        // Created on first use, so the program's connection to the bus is made at the point a test
        // chooses, for instance after the service has appeared. The signal is connected once,
        // together with the object, so one request counts once.
        if (!notifications_) {
            notifications_ = std::make_unique<DesktopNotifications>(
                bus.connect(QStringLiteral("program")), QStringLiteral("org.norvane.Norvane"), icon);
            QObject::connect(notifications_.get(), &DesktopNotifications::showWindowRequested,
                             [this] { ++windowShown; });
        }
        return *notifications_;
    }

    PrivateBus bus;
    FakeNotificationServer server;
    QImage icon{3, 2, QImage::Format_RGBA8888};
    int windowShown = 0;
    // Declared last and so destroyed first, while the bus, the server and the counter that its
    // signal changes still exist.
    std::unique_ptr<DesktopNotifications> notifications_;
};

TEST_F(DesktopNotificationsTest, ACompletionIsOneNotifyWithTheEntriesIconAndHints) {
    serve();
    notifications().show(Expedition);
    // The call travels over the bus, so the test runs the event loop until the fake service has
    // recorded it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 1; }));
    const NotifyCall &call = server.calls[0];
    EXPECT_EQ(call.appName, QStringLiteral("Norvane"));
    // Zero asks for a new bubble, as there is none yet to replace.
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.appIcon, QString());
    EXPECT_EQ(call.summary, QStringLiteral("遠征"));
    EXPECT_EQ(call.body, QStringLiteral("海上護衛任務 &amp; 防空\n07/02 12:00:00"));
    EXPECT_EQ(call.actions, (QStringList{QStringLiteral("default"), QStringLiteral("表示")}));
    EXPECT_EQ(call.expireTimeout, -1);
    EXPECT_EQ(call.hints.keys(), (QStringList{QStringLiteral("desktop-entry"), QStringLiteral("image-data"),
                                              QStringLiteral("suppress-sound"), QStringLiteral("urgency")}));
    EXPECT_EQ(call.hints[u"desktop-entry"_qs], QVariant(QStringLiteral("org.norvane.Norvane")));
    // The type is checked as well as the value: the urgency has to travel as a single byte, and an
    // int of the same value would be a different D-Bus type.
    EXPECT_EQ(call.hints[u"urgency"_qs].metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(call.hints[u"urgency"_qs].value<uchar>(), 1);
    EXPECT_EQ(call.hints[u"suppress-sound"_qs], QVariant(true));

    const QDBusArgument image = call.hints[u"image-data"_qs].value<QDBusArgument>();
    EXPECT_EQ(image.currentSignature(), QStringLiteral("(iiibiiay)"));
    int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
    bool alpha = false;
    QByteArray pixels;
    image.beginStructure();
    // The fields must be read in the order of the signature: three integers, the boolean, two
    // integers and the byte array.
    image >> width >> height >> stride >> alpha >> bits >> channels >> pixels;
    image.endStructure();
    // The icon is 3 by 2 pixels with 4 channels of 8 bits: a row takes 3 * 4 = 12 bytes, and two
    // rows give the 24 bytes checked below.
    EXPECT_EQ((QList<int>{width, height, stride, bits, channels}), (QList<int>{3, 2, 12, 8, 4}));
    EXPECT_TRUE(alpha);
    EXPECT_EQ(pixels.size(), 24);
    // The length is given because the pixel contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(pixels.left(4), QByteArray("\xff\x00\x00\xff", 4)) << "red, opaque";
}

// A later completion takes the place of the bubble still shown instead of stacking another; the
// capabilities are asked once.
TEST_F(DesktopNotificationsTest, ALaterCompletionReplacesTheBubble) {
    serve();
    notifications().show(Expedition);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 1; }));
    notifications().show(TwoEntries);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 2; }));
    // 1 is the id of the first bubble, which the program has to remember from the reply to its
    // first call.
    EXPECT_EQ(server.calls[1].replacesId, 1u);
    EXPECT_EQ(server.calls[1].summary, QStringLiteral("入渠、建造"));
    // With several entries the summary joins the categories, and each line of the body begins with
    // its time and category. The second line ends without a trailing space, as its memo is empty.
    EXPECT_EQ(server.calls[1].body, QStringLiteral("07/02 12:05:00 入渠 長門\n07/02 12:06:00 建造"));
    EXPECT_EQ(server.capabilityQuestions, 1);
}

TEST_F(DesktopNotificationsTest, TheActionShowsTheWindowOnlyForTheBubbleShown) {
    serve();
    notifications().show(Expedition);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 1; }));
    // Two signals that must be ignored come first: one with the id of a foreign bubble, one with
    // the right id but another action. Just the third matches in both.
    server.invokeAction(99, QStringLiteral("default"));
    server.invokeAction(1, QStringLiteral("other"));
    server.invokeAction(1, QStringLiteral("default"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return windowShown == 1; }));
    // The count has already reached 1; the further 50 ms give a wrongly accepted signal time to
    // raise it before the last check.
    QTest::qWait(50);
    EXPECT_EQ(windowShown, 1);
}

// A service without actions would show a button that does nothing, or none at all; one without
// markup would show the escapes.
TEST_F(DesktopNotificationsTest, APlainServiceGetsNoActionAndPlainText) {
    server.capabilities = {QStringLiteral("body")};
    serve();
    notifications().show(Expedition);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 1; }));
    EXPECT_EQ(server.calls[0].actions, QStringList());
    EXPECT_EQ(server.calls[0].body, QStringLiteral("海上護衛任務 & 防空\n07/02 12:00:00"));
}

// No service: the entries are dropped without a word; a service that comes later is used.
TEST_F(DesktopNotificationsTest, WithoutAServiceNothingWaitsAndALaterServiceIsUsed) {
    notifications().show(Expedition);
    // Gives the first notification time to meet a bus without a service. Were the service started
    // at once, it might still receive that one.
    QTest::qWait(100);
    serve();
    notifications().show(TwoEntries);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.calls.size() == 1; }));
    // The first call the service gets is for the later entries, so the earlier notification was
    // neither kept nor sent afterwards.
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("入渠、建造"));
}

} // namespace
