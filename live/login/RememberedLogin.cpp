/*
 * Moves the four remembered fields between the settings file and memory. read() fetches each key
 * as text and opens the sealed password; write() seals the password and then hands over all four
 * keys. Both directions use the same secret key file, so a password sealed under another key does
 * not open and reads as empty.
 */
#include "live/login/RememberedLogin.h"

#include "core/DebugLog.h"
#include "core/OwnSettingsNames.h"
#include "core/XmlConfig.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"

#include <string>

namespace {

constexpr const char* kGroup = "monitor_setting";
const OwnSettingsNames kRememberedLoginKeys(kGroup, {"ip_address", "port", "username", "password"});
constexpr int kAddressSize = 128;
constexpr int kPortSize = 16;
constexpr int kUserSize = 128;
// A sealed password of 16 characters is about 90 Base64 characters; the
// buffer leaves room for the longest the seal makes of 127.
constexpr int kSealedPasswordSize = 512;

// Reads into a zero-filled buffer of size bytes, then cuts it to the length reported; otherwise
// the zero bytes left over would count as part of the value.
QByteArray readKey(const char* key, int size)
{
    QByteArray value(size, '\0');
    const QByteArray file = xmlcfg_settings_file();
    const int length = xmlcfg_get_str(file.constData(), "", value.data(), size, kGroup, key);
    value.truncate(length);
    return value;
}

bool secretKey(unsigned char key[kSecretKeyFileSize]) { return loadOrCreateSecretKey(secretKeyFilePath(), key); }

QByteArray openSealed(const QByteArray& sealed)
{
    // Nothing stored is a normal case: it returns before the key file is touched and without
    // logging a failure.
    if (sealed.isEmpty())
        return QByteArray();
    unsigned char key[kSecretKeyFileSize];
    std::string password;
    if (!secretKey(key) || !openPassword(key, sealed.toStdString(), &password)) {
        DebugOutput("remembered password does not open; none is used\n");
        return QByteArray();
    }
    return QByteArray::fromStdString(password);
}

QByteArray sealForStore(const QByteArray& password)
{
    // An empty password needs no seal, so no secret key is loaded or created for it.
    if (password.isEmpty())
        return QByteArray();
    unsigned char key[kSecretKeyFileSize];
    if (!secretKey(key)) {
        DebugOutput("no secret key to seal the password; it is not remembered\n");
        return QByteArray();
    }
    return QByteArray::fromStdString(sealPassword(key, password.toStdString()));
}

}  // namespace

RememberedLogin RememberedLogin::read()
{
    RememberedLogin login;
    login.address = readKey("ip_address", kAddressSize);
    login.port = readKey("port", kPortSize);
    login.user = readKey("username", kUserSize);
    login.password = openSealed(readKey("password", kSealedPasswordSize));
    return login;
}

void RememberedLogin::write() const
{
    const QByteArray file = xmlcfg_settings_file();
    // An empty result is still written below, so that a password stored earlier does not stay
    // behind.
    const QByteArray sealed = sealForStore(password);
    // Saved beside the GUI thread: a login waits for no disk.
    xmlcfg_keep_data(file.constData(), address.constData(), kGroup, nullptr, "ip_address");
    xmlcfg_keep_data(file.constData(), port.constData(), kGroup, nullptr, "port");
    xmlcfg_keep_data(file.constData(), user.constData(), kGroup, nullptr, "username");
    xmlcfg_keep_data(file.constData(), sealed.constData(), kGroup, nullptr, "password");
}
