// A stand-in for the desktop's e-mail portal, for tests on a private session
// bus: it owns org.freedesktop.portal.Desktop, records each ComposeEmail call
// in the folder given as its argument (call-N.txt, and the bytes behind each
// attachment descriptor as call-N-K.bin) and answers the request with the
// code in the file "respond" of that folder (0 when there is none).

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves version 4 of the Email interface through an adaptor; m_calls counts ComposeEmail calls
// and gives each record file its number.
class EmailPortal : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")
    Q_PROPERTY(uint version READ version)
public:
    EmailPortal(QObject* parent, QString folder) : QDBusAbstractAdaptor(parent), m_folder(std::move(folder)) {}
    uint version() const { return 4; }

public slots:
    // Qt D-Bus fills the trailing QDBusMessage with the incoming call, giving the caller's unique
    // name; each option becomes one key=value line.
    QDBusObjectPath ComposeEmail(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& call)
    {
        const int n = ++m_calls;
        QStringList lines{u"parent="_s + parentWindow};
        for (auto it = options.begin(); it != options.end(); ++it) {
            if (it.key() == u"attachment_fds")
                lines << u"attachments=%1"_s.arg(saveAttachments(n, it.value()));
            else if (it.value().canConvert<QStringList>() && it.value().typeId() == QMetaType::QStringList)
                lines << it.key() + u'=' + it.value().toStringList().join(u'|');
            else
                lines << it.key() + u'=' + QString(it.value().toString()).replace(u'\n', u"\\n"_s);
        }
        writeFile(u"call-%1.txt"_s.arg(n), lines.join(u'\n').toUtf8() + '\n');

        // The handle follows the portal's naming rule: a caller named :1.42 becomes 1_42, giving
        // /org/freedesktop/portal/desktop/request/1_42/ followed by the handle_token.
        QString sender = call.service().mid(1).replace(u'.', u'_');
        const QString handle = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(
            sender, options.value(u"handle_token"_s).toString());
        // The Response signal goes only to the caller, and it is sent before the slot returns the
        // same handle as the method's reply.
        QDBusMessage response = QDBusMessage::createTargetedSignal(call.service(), handle,
                                                                   u"org.freedesktop.portal.Request"_s, u"Response"_s);
        response << uint(respondCode()) << QVariantMap();
        QDBusConnection::sessionBus().send(response);
        return QDBusObjectPath(handle);
    }

private:
    int saveAttachments(int call, const QVariant& value)
    {
        // The fds option arrives as an unmarshalled QDBusArgument, so it is cast to the list type
        // registered in main.
        const auto fds = qdbus_cast<QList<QDBusUnixFileDescriptor>>(value.value<QDBusArgument>());
        int k = 0;
        for (const QDBusUnixFileDescriptor& fd : fds) {
            QFile file;
            QByteArray bytes;
            // dup gives QFile a descriptor of its own to close, leaving the message's descriptor
            // open.
            if (file.open(::dup(fd.fileDescriptor()), QIODevice::ReadOnly, QFile::AutoCloseHandle))
                bytes = file.readAll();
            // A file is written even when the read fails, so K still counts one per descriptor.
            writeFile(u"call-%1-%2.bin"_s.arg(call).arg(++k), bytes);
        }
        return k;
    }

    int respondCode() const
    {
        QFile file(QDir(m_folder).filePath(u"respond"_s));
        // A file holding 2 and a newline gives 2 after trimming; a missing or non-numeric file
        // gives 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
    }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile out(QDir(m_folder).filePath(name));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }

    QString m_folder;
    int m_calls = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Status 2 unless exactly one folder argument is given.
    if (argc != 2)
        return 2;
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QObject root;
    new EmailPortal(&root, QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Status 1 when the object path or the portal's well-known name cannot be taken; the adaptor
    // is exported through its parent root.
    if (!bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &root, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(u"org.freedesktop.portal.Desktop"_s))
        return 1;
    return app.exec();
}

#include "TestPortal.moc"
