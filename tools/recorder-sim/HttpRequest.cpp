/*
 * Turns one received request head into fields and decides which simulated endpoint it addresses.
 * Parsing splits the request line, then the query, then the headers, and last picks the endpoint
 * from the path and, for some scripts, from query values. The accessors search the stored lists on
 * each call and stop at the first match, so a repeated key counts once. Query values and the path
 * stay as sent, without percent-decoding.
 */
#include "HttpRequest.h"

namespace recsim {

namespace {

// Matching is exact and case-sensitive. Two scripts serve several endpoints and need the query:
// param.cgi goes by group, and rec_file.cgi by func, where anything but 2 counts as RecFileList.
Endpoint classify(const QByteArray& path, const HttpRequest& request)
{
    static const QByteArray prefix = "/cgi-bin/";
    if (!path.startsWith(prefix))
        return Endpoint::Unknown;
    const QByteArray name = path.mid(prefix.size());
    if (name == "z_status.cgi")
        return Endpoint::ZStatus;
    if (name == "get_init_info.cgi")
        return Endpoint::GetInitInfo;
    if (name == "param.cgi") {
        const QByteArray group = request.queryValue("group");
        if (group == "System")
            return Endpoint::ParamSystem;
        if (group == "User.Authentication")
            return Endpoint::ParamAuthentication;
        return Endpoint::Unknown;
    }
    if (name == "zstatusex.cgi")
        return Endpoint::ZStatusEx;
    if (name == "zcapabilities.cgi")
        return Endpoint::ZCapabilities;
    if (name == "getmultistreaminfo.cgi")
        return Endpoint::MultiStreamInfo;
    if (name == "notify.cgi")
        return Endpoint::Notify;
    if (name == "rec_file.cgi")
        return request.queryValue("func") == "2" ? Endpoint::RecFileDays : Endpoint::RecFileList;
    if (name == "nvrlog_xml.cgi")
        return Endpoint::NvrLog;
    if (name == "mrec.cgi")
        return Endpoint::ManualRecording;
    if (name == "getstream.cgi")
        return Endpoint::GetStream;
    if (name == "ptz.cgi")
        return Endpoint::Ptz;
    if (name == "zplay.cgi")
        return Endpoint::ZPlay;
    return Endpoint::Unknown;
}

}  // namespace

// The length includes the four terminator bytes, so a caller can cut off exactly the head; -1
// means the terminator is not in the buffer yet.
int requestHeadLength(const QByteArray& buffer)
{
    const int end = buffer.indexOf("\r\n\r\n");
    return end < 0 ? -1 : end + 4;
}

HttpRequest HttpRequest::parse(const QByteArray& head)
{
    HttpRequest request;
    request.raw = head;
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return request;
    // Trimming removes the carriage return left by splitting at line feeds. value() gives an empty
    // array for a missing part, so a request line without a target ends as Unknown.
    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    const int mark = request.target.indexOf('?');
    request.path = mark < 0 ? request.target : request.target.left(mark);
    if (mark >= 0) {
        for (const QByteArray& item : request.target.mid(mark + 1).split('&')) {
            const int eq = item.indexOf('=');
            if (eq < 0)
                request.query.append({item, QByteArray()});
            else
                request.query.append({item.left(eq), item.mid(eq + 1)});
        }
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Skips the closing empty line and lines without a name. Only the first colon splits, so a
        // value such as host:8080 keeps its port.
        if (colon <= 0)
            continue;
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // Must come after the query is filled, since classify reads it through queryValue.
    request.endpoint = classify(request.path, request);
    return request;
}

QByteArray HttpRequest::queryValue(const QByteArray& key) const
{
    for (const auto& [k, v] : query)
        if (k == key)
            return v;
    return {};
}

bool HttpRequest::hasQuery(const QByteArray& key) const
{
    for (const auto& item : query)
        if (item.first == key)
            return true;
    return false;
}

// A missing key and a value that is not wholly a number both give the fallback.
int HttpRequest::queryInt(const QByteArray& key, int fallback) const
{
    bool ok = false;
    const int value = queryValue(key).toInt(&ok);
    return ok ? value : fallback;
}

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& item : headers)
        if (item.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray HttpRequest::basicToken() const
{
    const QByteArray value = header("Authorization");
    if (!value.startsWith("Basic "))
        return {};
    QByteArray token = value.mid(6).trimmed();
    if (token.isNull())
        token = "";
    return token;
}

int HttpRequest::channel() const
{
    // A missing parameter gives 0 - 1, which is the -1 for no channel.
    if (endpoint == Endpoint::RecFileDays)
        return queryInt("channel", 0) - 1;
    if (endpoint == Endpoint::RecFileList) {
        const QByteArray p = queryValue("path");
        const int at = p.indexOf("/channel");
        if (at < 0)
            return -1;
        bool ok = false;
        const int end = p.indexOf('/', at + 8);
        // In /a/channel12/b the match is at 2, the digits run from 10 to the slash at 12, and 12
        // becomes channel 11.
        const int n = p.mid(at + 8, end < 0 ? -1 : end - at - 8).toInt(&ok);
        return ok ? n - 1 : -1;
    }
    return queryInt("ch", -1);
}

bool HttpRequest::isLibraryEndpoint() const
{
    return endpoint == Endpoint::GetStream || endpoint == Endpoint::Ptz || endpoint == Endpoint::ZPlay;
}

}  // namespace recsim
