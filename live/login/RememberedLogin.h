#pragma once
#include <QByteArray>

// The login fields the page remembers in the settings file (group
// monitor_setting: ip_address, port, username, password). The password is
// kept only sealed with the program's secret key (see
// recorder/PasswordSeal.h); a stored value that does not open, such as a
// plain text from an old file or a changed one, counts as no password.
struct RememberedLogin {
    QByteArray address;
    QByteArray port;
    QByteArray user;
    QByteArray password;

    // Reads the four keys of the settings file; a missing or empty key
    // gives an empty field.
    static RememberedLogin read();
    // Writes all four keys at once; an empty field writes an empty key.
    // The password is sealed first; when no key is at hand to seal it, an
    // empty password is written and the failure logged.
    void write() const;
};
