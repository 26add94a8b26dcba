#include "playtime/videos/StreamResolver.h"

#include "playtime/videos/VideoIds.h"
#include "support/Log.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace oskelund {
namespace {

bool playable(const QUrl& address, bool allowLoopback)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == "https")
        return true;
    const QHostAddress host(address.host());
    return allowLoopback && address.scheme() == "http" &&
           (address.host() == "localhost" || host.isLoopback());
}

bool hasPicture(const QJsonObject& stream)
{
    const QString codec = stream.value("vcodec").toString("none");
    return codec != "none" && !codec.isEmpty();
}

bool hasAac(const QJsonObject& stream)
{
    return stream.value("acodec").toString().startsWith("mp4a") ||
           stream.value("audio_ext").toString() == "aac";
}

bool hasSound(const QJsonObject& stream)
{
    const QString codec = stream.value("acodec").toString("none");
    return codec != "none" && !codec.isEmpty();
}

} // namespace

QUrl chooseStream(const QByteArray& answer, bool allowLoopback)
{
    const QJsonArray streams = QJsonDocument::fromJson(answer).object().value("formats").toArray();
    QUrl best, fallback;
    int fallbackLines = -1;
    for (const QJsonValue value : streams) {
        const QJsonObject stream = value.toObject();
        const QUrl address(stream.value("url").toString(), QUrl::StrictMode);
        const int lines = stream.value("height").toInt(-1);
        if (!playable(address, allowLoopback) || !hasPicture(stream) || !hasSound(stream))
            continue;
        // A later match replaces an earlier one.
        if (lines == 720 && hasAac(stream))
            best = address;
        if (lines <= 720 && lines >= fallbackLines) {
            fallback = address;
            fallbackLines = lines;
        }
    }
    return best.isEmpty() ? fallback : best;
}

StreamResolver::StreamResolver(QString program, bool allowLoopback, int timeout)
    : m_program(std::move(program)), m_allowLoopback(allowLoopback), m_timeout(timeout)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        qCWarning(logApp) << "The stream resolver did not answer in time";
        finish({});
    });
}

StreamResolver::~StreamResolver()
{
    m_done = nullptr;
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QStringList StreamResolver::arguments(const QString& id)
{
    return {
        "--ignore-config", "--no-update", "--no-playlist", "--no-warnings", "--dump-single-json", "--", id};
}

void StreamResolver::resolve(const QString& id, std::function<void(const QUrl&)> done)
{
    finish({});
    m_done = std::move(done);
    if (!isVideoId(id))
        return finish({});
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_program);
    m_process->setArguments(arguments(id));
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    QProcess* process = m_process.get();
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        const bool ok = status == QProcess::NormalExit && code == 0;
        if (!ok)
            qCWarning(logApp) << "The stream resolver failed with" << code;
        finish(ok ? chooseStream(process->readAllStandardOutput(), m_allowLoopback) : QUrl());
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(logApp) << "The stream resolver could not be started";
            finish({});
        }
    });
    m_timer.start(m_timeout);
    process->start();
}

void StreamResolver::finish(const QUrl& address)
{
    m_timer.stop();
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process.release()->deleteLater();
    }
    if (auto done = std::exchange(m_done, nullptr))
        done(address);
}

} // namespace oskelund
