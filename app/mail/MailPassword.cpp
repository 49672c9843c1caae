/*
 * Finds the SMTP password. When a password file is set, its first line is used, but only after
 * checks that it is a regular file, belongs to the effective user and is closed to group and
 * others. Otherwise the desktop's Secret Service is asked through libsecret. libsecret is opened
 * only on the first lookup, and its three functions are kept in one static SecretFunctions. Every
 * failure becomes an RLError naming the file or the store.
 */
#include "app/mail/MailSettings.h"

#include "common/RLError.h"
#include "platform/RLSharedLibrary.h"

#include <QFile>

#include <cerrno>
#include <cstring>

// GLib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

QString passwordFromFile(const MailSettings& settings)
{
    const QString& path = settings.passwordFile;
    const QByteArray name = QFile::encodeName(path);
    // stat and its checks come before the open, so a file that fails any of them is never read. A
    // mode of 0640 fails the last test and is reported as 640.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        throw RLError(u"the password file %1 cannot be read: %2"_s.arg(path, QString::fromLocal8Bit(strerror(errno))));
    if (!S_ISREG(status.st_mode))
        throw RLError(u"the password file %1 is not a regular file"_s.arg(path));
    if (status.st_uid != ::geteuid())
        throw RLError(u"the password file %1 belongs to another user"_s.arg(path));
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw RLError(u"the password file %1 is open to other users (mode %2): make it 0600 with chmod 600"_s.arg(
            path, QString::number(status.st_mode & 07777, 8)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RLError(u"the password file %1 cannot be read: %2"_s.arg(path, file.errorString()));
    // Only the first line counts. Trailing CR and LF are cut, so a file saved with Windows line
    // ends still gives the bare password.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // A file holding only a line break is empty here too.
    if (line.isEmpty())
        throw RLError(u"the password file %1 is empty"_s.arg(path));
    return QString::fromUtf8(line);
}

// Items stored with secret-tool match whatever schema name they carry.
const SecretSchema* passwordSchema()
{
    // The attribute list ends with a null name, which is how libsecret finds its end.
    static const SecretSchema schema = {
        "org.freedesktop.Secret.Generic",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SecretSchemaAttributeType(0)}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// libsecret (with GIO and libgcrypt) is opened only when a password is
// looked up, so that the programs start without it.
struct SecretFunctions {
    decltype(&secret_password_lookup_sync) lookup;
    decltype(&secret_password_free) free;
    decltype(&g_error_free) freeError;
};

SecretFunctions openedSecretLibrary()
{
    const platform::SharedLibrary library("libsecret-1.so.0", u"the secret store"_s, "libsecret-1-0");
    SecretFunctions f{};
    library.bind(f.lookup, "secret_password_lookup_sync");
    library.bind(f.free, "secret_password_free");
    library.bind(f.freeError, "g_error_free");
    return f;
}

const SecretFunctions& libsecret()
{
    // If opening the library throws, the static stays uninitialised and the next call tries again.
    static const SecretFunctions functions = openedSecretLibrary();
    return functions;
}

QString passwordFromSecretService(const MailSettings& settings)
{
    // When both variables are unset, the lookup is refused before libsecret is loaded at all.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        throw RLError(u"no password-file is set in %1 and there is no desktop session to ask the secret store"_s.arg(
            settings.file));
    const QByteArray server = settings.server.toUtf8();
    const QByteArray user = settings.user.toUtf8();
    GError* error = nullptr;
    // The attributes come as name and value pairs closed by nullptr; no cancellable is given.
    gchar* found = libsecret().lookup(passwordSchema(), nullptr, &error, "service", "impressao-pedido-smtp",
                                               "server", server.constData(), "user", user.constData(), nullptr);
    // The GError and the found string belong to the caller. Each is freed with the library's own
    // function once it has been copied into a QString.
    if (error) {
        const QString reason = QString::fromUtf8(error->message);
        libsecret().freeError(error);
        throw RLError(u"the secret store cannot be asked for the password: %1"_s.arg(reason));
    }
    // No error and no result means that no stored item matched the three attributes.
    if (!found)
        throw RLError(u"the secret store holds no password for user %1 (service impressao-pedido-smtp, server %2)"_s.arg(
            settings.user, settings.server));
    const QString password = QString::fromUtf8(found);
    libsecret().free(found);
    return password;
}

}  // namespace

QString smtpPassword(const MailSettings& settings)
{
    if (!settings.passwordFile.isEmpty())
        return passwordFromFile(settings);
    return passwordFromSecretService(settings);
}

}  // namespace rl::app::mail
