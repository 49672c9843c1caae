#include "app/mail/MailComposer.h"
#include "app/mail/MailTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

const QString kPortalService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kEmailInterface = u"org.freedesktop.portal.Email"_s;

// A first call may start the portal through D-Bus activation.
constexpr int kPortalStartMs = 5000;
// The portal answers once the mail program has the message, which may first
// take the user's choice of a mail program; a portal silent for longer is
// taken as busy with it, and not waited for.
constexpr int kPortalAnswerMs = 30000;

// The portal's answer to one request: 0 done, 1 cancelled by the user, 2
// failed; -1 while none has come.
class RequestAnswer : public QObject {
    Q_OBJECT
public:
    int code = -1;
    QEventLoop loop;

public slots:
    void respond(uint response, const QVariantMap&)
    {
        code = int(response);
        loop.quit();
    }
};

uint portalVersion(QDBusConnection& bus)
{
    QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << kEmailInterface << u"version"_s;
    const QDBusMessage reply = bus.call(get, QDBus::Block, kPortalStartMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

// The object path the portal will give the request (its Request interface),
// known beforehand so that the answer cannot come before we listen.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(u':') ? 1 : 0).replace(u'.', u'_');
    return u"%1/request/%2/%3"_s.arg(kPortalPath, sender, token);
}

QString parentWindow(QWidget* parent)
{
    if (!parent || QGuiApplication::platformName() != u"xcb")
        return {};
    return u"x11:%1"_s.arg(quint64(parent->window()->winId()), 0, 16);
}

}  // namespace

bool portalAnswers()
{
    // Without a session bus there is nothing to ask; trying would only start
    // the bus library's own search for one.
    const QString runtimeBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus"_s;
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFile::exists(runtimeBus)))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && portalVersion(bus) > 0;
}

ComposerOutcome composeThroughPortal(const MailDraft& draft, QWidget* parent)
{
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const uint version = portalVersion(bus);
    if (version == 0)
        return {false, u"the e-mail portal does not answer"_s};

    QFile attachment(draft.attachment);
    if (!attachment.open(QIODevice::ReadOnly))
        return {false, u"%1: %2"_s.arg(draft.attachment, attachment.errorString())};

    const QString token = u"impressao_pedido_%1"_s.arg(QRandomGenerator::global()->generate());
    QVariantMap options{
        {u"handle_token"_s, token},
        {u"subject"_s, draft.subject},
        {u"body"_s, draft.body},
        {u"attachment_fds"_s,
         QVariant::fromValue(QList<QDBusUnixFileDescriptor>{QDBusUnixFileDescriptor(attachment.handle())})},
    };
    // Several addresses came with the portal's version 3; before it, one.
    if (version >= 3)
        options.insert(u"addresses"_s, draft.to);
    else if (!draft.to.isEmpty())
        options.insert(u"address"_s, draft.to.constFirst());

    RequestAnswer answer;
    const QString path = requestPath(bus, token);
    bus.connect(kPortalService, path, u"org.freedesktop.portal.Request"_s, u"Response"_s, &answer,
                SLOT(respond(uint, QVariantMap)));
    QDBusMessage compose =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kEmailInterface, u"ComposeEmail"_s);
    compose << parentWindow(parent) << options;
    const QDBusMessage reply = bus.call(compose, QDBus::Block, kPortalStartMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        bus.disconnect(kPortalService, path, u"org.freedesktop.portal.Request"_s, u"Response"_s, &answer,
                       SLOT(respond(uint, QVariantMap)));
        return {false, u"the e-mail portal: %1"_s.arg(reply.errorMessage())};
    }
    if (answer.code < 0) {
        QTimer::singleShot(kPortalAnswerMs, &answer.loop, &QEventLoop::quit);
        answer.loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    bus.disconnect(kPortalService, path, u"org.freedesktop.portal.Request"_s, u"Response"_s, &answer,
                   SLOT(respond(uint, QVariantMap)));
    if (answer.code == 2)
        return {false, mailTexts().chosen().PortalFailed};
    // Done, cancelled by the user, or still busy: nothing to report.
    return {true, {}};
}

ComposerOutcome openComposer(const MailDraft& draft, QWidget* parent)
{
    if (portalAnswers())
        return composeThroughPortal(draft, parent);
    return composeThroughXdgEmail(draft);
}

}  // namespace rl::app::mail

#include "PortalComposer.moc"
