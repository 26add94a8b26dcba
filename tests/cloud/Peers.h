#pragma once

#include "cloud/CloudSettings.h"
#include "support/Clock.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace oskelund::test {

// Processes events until `done` holds; false if it did not within `limit`.
bool waitUntil(const std::function<bool()>& done, Duration limit = Duration(20'000));

// A program on loopback that prints "port N" once it listens, and ends with this object.
class Peer {
public:
    explicit Peer(const QStringList& arguments);
    ~Peer();

    int port() const { return m_port; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }

private:
    QProcess m_process;
    int m_port = 0;
};

// A real database on loopback holding the app's two tables, reached through a proxy that refuses any
// request whose signature botocore does not compute alike, behind a proxy that fails on request, and a
// stand-in for the identity pool.
class CloudPeers {
public:
    CloudPeers();

    // pass, refuse, stall, cut, 500, 400, garbage, alter or readdress
    void setMode(const QString& mode);
    // The settings that lead the app to these peers; requests give up after `timeout`.
    CloudSettings settings(Duration timeout = Duration(10'000)) const;
    // The same, as the "[cloud]" section of an installation's settings.
    QByteArray ini() const;
    // Read by botocore.
    QList<QJsonObject> items(const QString& table) const;
    // The user record of the e-mail as boto3 reads it, attributes as plain values; empty if there is none.
    QJsonObject user(const QString& email) const;
    // Writes a user record as the database's JSON gives it, whatever its shape.
    void putUser(const QJsonObject& item) const;

    const Peer& database() const { return m_database; }

private:
    QTemporaryDir m_folder;
    Peer m_database;
    Peer m_verifier;
    Peer m_faults;
    Peer m_identity;
};

QString peersScript();

} // namespace oskelund::test
