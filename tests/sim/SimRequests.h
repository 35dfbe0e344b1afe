/*
 * Builds complete GET requests as bytes, ready to be written to a socket. The builders join a
 * request line with the header lines from host() and auth(), which bring their own line ends, and
 * close with the empty line that ends the header block. Spelling, spacing and order of the headers
 * are part of what is sent, so "Connection:Keep-Alive" without a space is not interchangeable with
 * the spaced form. Targets and queries go in as given, without escaping.
 */
#pragma once

// The request bytes the program's raw client sends, for the example
// recorder user admin / password 1234.

#include <QByteArray>

namespace simreq {

// Callers that need other credentials pass their own token, already in Base64.
inline QByteArray auth(const QByteArray& token = "YWRtaW46MTIzNA==")
{
    return "Authorization: Basic " + token + "\r\n";
}

inline QByteArray host(quint16 port) { return "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n"; }

inline QByteArray zStatus(quint16 port, const QByteArray& token = "YWRtaW46MTIzNA==")
{
    return "GET /cgi-bin/z_status.cgi?user=admin HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port)
        + "Connection:Keep-Alive\r\n" + auth(token) + "\r\n";
}

inline QByteArray initInfo(quint16 port)
{
    return "GET /cgi-bin/get_init_info.cgi HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port)
        + "Connection: Keep-Alive\r\n" + auth() + "\r\n";
}

inline QByteArray paramSystem(quint16 port)
{
    return "GET /cgi-bin/param.cgi?action=list&group=System HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port) + auth()
        + "\r\n";
}

inline QByteArray paramAuthentication(quint16 port)
{
    return "GET /cgi-bin/param.cgi?action=list&group=User.Authentication&username=admin HTTP/1.1\r\n"
           "User-Agent: Monitor\r\n"
        + host(port) + "Connection:Keep-Alive\r\n" + auth() + "\r\n";
}

inline QByteArray masterQuery(quint16 port, const QByteArray& target)
{
    // The target is the path with its query, starting at the slash.
    return "GET " + target + " HTTP/1.1\r\nUser-Agent: Master\r\n" + host(port) + auth() + "\r\n";
}

inline QByteArray streamInfo(quint16 port)
{
    return "GET /cgi-bin/getmultistreaminfo.cgi HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port) + auth() + "\r\n";
}

inline QByteArray notify(quint16 port)
{
    return "GET /cgi-bin/notify.cgi HTTP/1.1\r\nUser-Agent: Master\r\n" + host(port) + "Connection: Keep-Alive\r\n"
        + auth() + "\r\n";
}

inline QByteArray recFile(quint16 port, const QByteArray& query)
{
    // The question mark is already here, so the query starts at its first name.
    return "GET /cgi-bin/rec_file.cgi?" + query + " HTTP/1.1\r\n" + host(port) + auth() + "\r\n";
}

inline QByteArray nvrLog(quint16 port, const QByteArray& query)
{
    // Here the query brings its own question mark, so an empty one asks for the bare path.
    return "GET /cgi-bin/nvrlog_xml.cgi" + query + " HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port) + auth()
        + "\r\n";
}

inline QByteArray nvrLog(quint16 port, int sec) { return nvrLog(port, "?sec=" + QByteArray::number(sec)); }

inline QByteArray mrec(quint16 port, const QByteArray& query)
{
    return "GET /cgi-bin/mrec.cgi?" + query + " HTTP/1.1\r\nUser-Agent: Monitor\r\n" + host(port)
        + "Connection: Keep-Alive\r\n" + auth() + "\r\n";
}

inline QByteArray mrec(quint16 port, int ch, int act)
{
    // Channel 2 with act 1 becomes "ch=2&act=1".
    return mrec(port, "ch=" + QByteArray::number(ch) + "&act=" + QByteArray::number(act));
}

// A request as the HTTP library sends it (keep-alive, preemptive Basic).
inline QByteArray library(quint16 port, const QByteArray& target)
{
    return "GET " + target + " HTTP/1.1\r\n" + host(port) + "Connection: Keep-Alive\r\n" + auth() + "\r\n";
}

}  // namespace simreq
