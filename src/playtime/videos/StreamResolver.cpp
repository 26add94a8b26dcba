/*
 * Runs an outside program for one video at a time and picks a playable address from its JSON
 * answer. resolve starts the program and the timer, read gathers the output, and chooseStream
 * judges it once the program has ended well. Success, failure, time-out and cancelling all meet in
 * finish, which clears the request's state before it calls back.
 */
#include "playtime/videos/StreamResolver.h"

#include "playtime/videos/VideoIds.h"
#include "support/Log.h"
#include "support/ProgramFiles.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace oskelund {
namespace {

bool playable(const QUrl& address, bool allowLoopback)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == "https")
        return true;
    const QHostAddress host(address.host());
    // No name is looked up: apart from "localhost", plain http needs a literal loopback address
    // such as 127.0.0.1.
    return allowLoopback && address.scheme() == "http" &&
           (address.host() == "localhost" || host.isLoopback());
}

bool hasPicture(const QJsonObject& stream)
{
    // A missing or null codec counts as "none", so such a stream is passed over.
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
        // At equal height the later stream wins. With 360, 720 without AAC and 1080 lines, the
        // fallback is the 720 one. A stream without a height counts as -1 and can still be chosen
        // if nothing taller fits.
        if (lines <= 720 && lines >= fallbackLines) {
            fallback = address;
            fallbackLines = lines;
        }
    }
    return best.isEmpty() ? fallback : best;
}

QString StreamResolver::keeper()
{
    for (const QString& path : programFilePlaces("oskelund-keeper")) {
        if (QFileInfo(path).isExecutable())
            return QFileInfo(path).canonicalFilePath();
    }
    return {};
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
    // No callback may run during destruction. The wait gives the keeper up to a second to end by
    // itself, since destroying a running QProcess kills it.
    m_done = nullptr;
    if (m_process) {
        m_process->disconnect(this);
        m_process->terminate();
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
    // The earlier request's callback runs here, before m_done is replaced.
    finish({});
    m_done = std::move(done);
    if (!isVideoId(id))
        return finish({});
    m_process = std::make_unique<QProcess>();
    m_process->setStandardInputFile(QProcess::nullDevice());
    // What it says of its troubles is not read, and must not pile up unread either.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // A missing keeper gives an empty program name, which QProcess reports as FailedToStart.
    m_process->setProgram(keeper());
    m_process->setArguments(QStringList{QString::number(::getpid()), m_program} + arguments(id));
    QProcess* process = m_process.get();
    connect(process, &QProcess::readyReadStandardOutput, this, &StreamResolver::read);
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        const bool ok = status == QProcess::NormalExit && code == 0;
        if (!ok)
            qCWarning(logApp) << "The stream resolver failed with" << code;
        // Takes the last output. If that exceeds the limit, read has already finished the request
        // and released m_process, hence the check below.
        read();
        if (m_process)
            finish(ok ? chooseStream(m_answer, m_allowLoopback) : QUrl());
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only this error comes without a finished signal; a crash is handled above.
        if (error == QProcess::FailedToStart) {
            qCWarning(logApp) << "The stream resolver could not be started";
            finish({});
        }
    });
    // Started before the program, so that a failure reported from within start() still stops the
    // timer.
    m_timer.start(m_timeout);
    process->start();
}

// The answer is read as it comes, so that no more of it is ever held than the longest one taken.
void StreamResolver::read()
{
    m_answer += m_process->readAllStandardOutput();
    if (m_answer.size() > longestAnswer) {
        qCWarning(logApp) << "The stream resolver said more than" << longestAnswer
                          << "bytes, and was stopped";
        finish({});
    }
}

void StreamResolver::finish(const QUrl& address)
{
    m_timer.stop();
    stopProgram();
    m_answer = QByteArray();
    // m_done is emptied before the call, so the callback runs once and may itself start a new
    // request.
    if (auto done = std::exchange(m_done, nullptr))
        done(address);
}

// Without waiting: the keeper ends the program and all it left, and is let go once it has ended itself.
void StreamResolver::stopProgram()
{
    if (!m_process)
        return;
    // This can run inside one of the process's own signals, so deletion is deferred. Disconnecting
    // keeps late output out of the next request.
    QProcess* process = m_process.release();
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning)
        return process->deleteLater();
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->terminate();
}

} // namespace oskelund
