#pragma once
// The status line and header fields of one HTTP response, as the stream
// connections hand them to their users.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class HttpResponseHeader {
public:
    int statusCode() const { return m_statusCode; }
    QString reasonPhrase() const { return m_reason; }
    int majorVersion() const { return m_major; }
    int minorVersion() const { return m_minor; }
    bool isValid() const { return m_statusCode > 0; }

    // The first field of that name (case-insensitive), empty when absent.
    QByteArray value(const QByteArray& name) const
    {
        for (const auto& field : m_fields)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return field.second;
        return {};
    }
    bool hasKey(const QByteArray& name) const
    {
        for (const auto& field : m_fields)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    const QList<QPair<QByteArray, QByteArray>>& fields() const { return m_fields; }

    void setStatusLine(int code, const QString& reason, int major, int minor)
    {
        m_statusCode = code;
        m_reason = reason;
        m_major = major;
        m_minor = minor;
    }
    void addField(const QByteArray& name, const QByteArray& value) { m_fields.append({name, value}); }
    void clear() { *this = HttpResponseHeader(); }

private:
    int m_statusCode = 0;
    QString m_reason;
    int m_major = 1;
    int m_minor = 1;
    QList<QPair<QByteArray, QByteArray>> m_fields;
};
