/*
 * Builds replies and renders their status line. The factories start from Reply's defaults, fill a
 * header block that brings its own closing empty line, and choose through the after field what the
 * connection does next. Text and xml replies carry no Content-Length because closing the
 * connection ends the body, while command states the exact length so that another request can
 * follow on the same connection.
 */
#include "Reply.h"

namespace recsim {

QByteArray Reply::reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 506:
        return "Variant Also Negotiates";
    default:
        return "Error";
    }
}

QByteArray Reply::statusLine() const
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
}

Reply Reply::text(const QByteArray& body)
{
    Reply reply;
    reply.headers = "Content-Type: text/plain\r\nConnection: close\r\n\r\n";
    reply.body = body;
    return reply;
}

Reply Reply::xml(const QByteArray& body)
{
    Reply reply;
    reply.headers = "Content-Type: text/xml\r\nConnection: close\r\n\r\n";
    reply.body = body;
    reply.isXml = true;
    return reply;
}

Reply Reply::command(const QByteArray& body, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers = "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    reply.body = body;
    reply.after = After::KeepAlive;
    return reply;
}

Reply Reply::error(int status, bool library)
{
    Reply reply;
    reply.status = status;
    if (status == 401)
        reply.headers = "WWW-Authenticate: Basic realm=\"NVR\"\r\n";
    // Appending keeps the WWW-Authenticate line set above for 401, and either branch supplies the
    // empty line that ends the block.
    if (library) {
        reply.headers += "Content-Length: 0\r\n\r\n";
        reply.after = After::KeepAlive;
    } else {
        reply.headers += "Connection: close\r\n\r\n";
    }
    return reply;
}

}  // namespace recsim
